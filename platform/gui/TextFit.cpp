#include "platform/gui/TextFit.h"

#include "platform/gui/CDrawContext.h"
#include "platform/text/MacRoman.h"

namespace gui {

std::vector<size_t> CharLengths(const std::string& text) {
    std::vector<size_t> out;
    for (size_t at = 0; at < text.size();) {
        const size_t n = vyk::text::NextUtf8(text.data() + at, text.size() - at).length;
        out.push_back(n);
        at += n;
    }
    return out;
}

std::vector<std::string> WrapLines(CDrawContext* context, const std::string& text, double width) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        const size_t first = lines.size();
        std::string line;
        size_t at = 0;
        while (at < paragraph.size()) {
            // The next word with the blanks before it.
            size_t wordEnd = paragraph.find(' ', paragraph.find_first_not_of(' ', at));
            if (wordEnd == std::string::npos) wordEnd = paragraph.size();
            const std::string piece = paragraph.substr(at, wordEnd - at);
            if (context->utf8Width(line + piece) <= width) {
                line += piece;
                at = wordEnd;
                continue;
            }
            if (!line.empty()) {
                lines.push_back(line);
                line.clear();
                at = paragraph.find_first_not_of(' ', at);
                if (at == std::string::npos) at = paragraph.size();
                continue;
            }
            // A word wider than a line: as many characters as fit, at least one.
            size_t taken = 0;
            for (size_t n : CharLengths(piece)) {
                if (taken > 0 && context->utf8Width(piece.substr(0, taken + n)) > width) break;
                taken += n;
            }
            lines.push_back(piece.substr(0, taken));
            at += taken;
        }
        if (!line.empty() || lines.size() == first) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string ElideFront(CDrawContext* context, const std::string& text, double width) {
    if (context->utf8Width(text) <= width) return text;
    size_t from = 0;
    for (size_t n : CharLengths(text)) {
        from += n;
        const std::string tail = kEllipsis + text.substr(from);
        if (context->utf8Width(tail) <= width || from >= text.size()) return tail;
    }
    return kEllipsis;
}

std::string ElideEnd(CDrawContext* context, const std::string& text, double width) {
    if (context->utf8Width(text) <= width) return text;
    const std::vector<size_t> lengths = CharLengths(text);
    size_t to = text.size();
    for (auto n = lengths.rbegin(); n != lengths.rend(); ++n) {
        to -= *n;
        // No blank before the ellipsis: "Echo…", not "Echo …".
        size_t kept = to;
        while (kept > 0 && text[kept - 1] == ' ') --kept;
        const std::string head = text.substr(0, kept) + kEllipsis;
        if (context->utf8Width(head) <= width || kept == 0) return head;
    }
    return kEllipsis;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the point of a decimal number stands (the text's length for a number
// without one); npos for any other text.
size_t DecimalPoint(const std::string& text) {
    const size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    size_t at = first;
    while (at < text.size() && IsDigit(text[at])) ++at;
    if (at == first) return std::string::npos;
    const size_t point = at;
    if (at == text.size()) return point;
    if (text[at] != '.') return std::string::npos;
    for (++at; at < text.size(); ++at)
        if (!IsDigit(text[at])) return std::string::npos;
    return point;
}

}  // namespace

std::string RoundDecimals(const std::string& number, size_t decimals) {
    const size_t point = DecimalPoint(number);
    if (point == std::string::npos || point + 1 + decimals >= number.size()) return number;
    const size_t first = number[0] == '-' ? 1 : 0;
    // The digits kept, without the point, rounded on the first one dropped.
    std::string digits = number.substr(first, point - first) + number.substr(point + 1, decimals);
    if (number[point + 1 + decimals] >= '5') {
        size_t at = digits.size();
        while (at > 0 && digits[at - 1] == '9') digits[--at] = '0';
        if (at == 0) digits.insert(digits.begin(), '1');  // 9.96 -> 10.0: a digit more
        else ++digits[at - 1];
    }
    std::string out = number.substr(0, first) + digits.substr(0, digits.size() - decimals);
    if (decimals > 0) out += "." + digits.substr(digits.size() - decimals);
    return out;
}

FittedText FitNumber(CDrawContext* context, const std::string& text, double width, int32_t fontId, int32_t face,
                     CCoord largest, CCoord smallest) {
    const size_t point = DecimalPoint(text);
    const size_t decimals = point < text.size() ? text.size() - point - 1 : 0;
    CCoord size = largest;
    for (;; --size) {
        context->setFont(fontId, size, face);
        for (size_t kept = decimals + 1; kept-- > 0;) {
            std::string shown = RoundDecimals(text, kept);
            if (context->utf8Width(shown) <= width) return {size, std::move(shown)};
        }
        if (size <= smallest) break;
    }
    // Cut, a number must not read as a shorter one: the ellipsis says so.
    return {size, ElideEnd(context, RoundDecimals(text, 0), width)};
}

}  // namespace gui
