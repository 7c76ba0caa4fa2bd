/*
 * Measures UTF-8 text in a draw context's current font and shapes it to a width. CharLengths gives
 * the byte length of each character, so WrapLines, ElideFront and ElideEnd cut only between whole
 * characters. FixedText and ExponentText format numbers through snprintf. FitNumber and FitText
 * step the font size down from largest to smallest and call setFont before each measurement, so
 * the context is left at the size they return.
 */
#include "platform/gui/TextFit.h"

#include <algorithm>
#include <cstdio>

#include "platform/gui/CDrawContext.h"
#include "platform/text/MacRoman.h"

namespace gui {

std::vector<size_t> CharLengths(const std::string& text) {
    std::vector<size_t> out;
    for (size_t at = 0; at < text.size();) {
        // The loop advances by each character's byte length, so it ends only if NextUtf8 reports
        // at least one byte while input remains.
        const size_t n = vyk::text::NextUtf8(text.data() + at, text.size() - at).length;
        out.push_back(n);
        at += n;
    }
    return out;
}

std::vector<std::string> WrapLines(CDrawContext* context, const std::string& text, double width) {
    std::vector<std::string> lines;
    size_t start = 0;
    // `<=` makes a trailing '\n' give one last empty line, and empty text give one empty line: for
    // "a\n" the paragraphs are "a" and "".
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
                // Blanks at the start of the next line are dropped; the piece that did not fit is
                // tried again on the new line.
                at = paragraph.find_first_not_of(' ', at);
                if (at == std::string::npos) at = paragraph.size();
                continue;
            }
            // A word wider than a line: as many characters as fit, at least one.
            size_t taken = 0;
            for (size_t n : CharLengths(piece)) {
                // The `taken > 0` test keeps the first character even when it alone is wider than
                // `width`, so `at` always advances.
                if (taken > 0 && context->utf8Width(piece.substr(0, taken + n)) > width) break;
                taken += n;
            }
            lines.push_back(piece.substr(0, taken));
            at += taken;
        }
        // `first` is the line count before this paragraph; an empty paragraph still yields one
        // empty line.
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
        // Each pass drops one more leading character; once nothing is left, the ellipsis alone is
        // returned even if it is wider than `width`.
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
        // `kept == 0` returns the ellipsis alone when nothing fits.
        if (context->utf8Width(head) <= width || kept == 0) return head;
    }
    return kEllipsis;
}

int32_t FixedDecimals(const std::string& text) {
    auto digits = [&text](size_t from) {
        size_t at = from;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at - from;
    };
    // For "-12.50": first=1, whole=2, point=3, then two decimals ending at size 6, giving 2. "12."
    // and "-" both give -1.
    const size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    const size_t whole = digits(first);
    const size_t point = first + whole;
    if (whole == 0) return -1;
    if (point == text.size()) return 0;
    if (text[point] != '.') return -1;
    const size_t decimals = digits(point + 1);
    if (decimals == 0 || point + 1 + decimals != text.size()) return -1;
    return int32_t(decimals);
}

std::string FixedText(double value, int32_t decimals) {
    decimals = std::max<int32_t>(decimals, 0);
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    if (length <= 0) return {};
    std::string text(size_t(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, value);
    return text;
}

std::string ExponentText(double value, int32_t digits) {
    char text[64];
    // %e puts one digit before the point, so precision is digits-1; digits are clamped to 1..40.
    std::snprintf(text, sizeof text, "%.*e", std::clamp<int32_t>(digits, 1, 40) - 1, value);
    // printf's exponent has a sign and at least two digits: "1.2e+05".
    std::string out = text;
    const size_t e = out.find('e');
    if (e == std::string::npos) return out;  // not a finite number
    const bool negative = out[e + 1] == '-';
    size_t from = e + 2;
    while (from + 1 < out.size() && out[from] == '0') ++from;
    return out.substr(0, e + 1) + (negative ? "-" : "") + out.substr(from);
}

namespace {

bool ShowsNonzero(const std::string& number) { return number.find_first_of("123456789") != std::string::npos; }

// The significant digits of a number's text: from its first digit that is
// not 0 to its last.
int32_t SignificantDigits(const std::string& number) {
    const size_t first = number.find_first_of("123456789");
    if (first == std::string::npos) return 0;
    int32_t count = 0;
    // Trailing zeros count, but '.' and '-' do not: "0.0120" gives 3.
    for (size_t at = first; at < number.size(); ++at) count += number[at] >= '0' && number[at] <= '9';
    return count;
}

}  // namespace

FittedText FitNumber(CDrawContext* context, double value, int32_t decimals, double width, int32_t fontId, int32_t face,
                     CCoord largest, CCoord smallest) {
    decimals = std::max<int32_t>(decimals, 0);
    const std::string own = FixedText(value, decimals);
    const bool nonzero = ShowsNonzero(own);
    CCoord size = largest;
    for (;; --size) {
        context->setFont(fontId, size, face);
        // At each size, the decimals are tried from the most down to none.
        for (int32_t kept = decimals; kept >= 0; --kept) {
            std::string shown = FixedText(value, kept);
            // Fewer decimals can only round further toward zero: for 0.004 with 3 decimals,
            // "0.004" is tried, then "0.00" stops this size.
            if (nonzero && !ShowsNonzero(shown)) break;  // fewer decimals read as zero
            if (context->utf8Width(shown) <= width) return {size, std::move(shown)};
        }
        // If largest is not above smallest, only largest is tried.
        if (size <= smallest) break;
    }
    // Its first digits would read as a smaller number: the exponent keeps
    // the size in view.
    // A double has no more than 17 digits of its own.
    if (const int32_t digits = std::min(SignificantDigits(own), 17); digits > 0) {
        for (size = largest;; --size) {
            context->setFont(fontId, size, face);
            for (int32_t kept = digits; kept >= 1; --kept) {
                std::string shown = ExponentText(value, kept);
                if (context->utf8Width(shown) <= width) return {size, std::move(shown)};
            }
            if (size <= smallest) break;
        }
    }
    // No digits at all rather than digits that read as another number.
    return {size, kEllipsis};
}

FittedText FitText(CDrawContext* context, const std::string& text, double width, int32_t fontId, int32_t face,
                   CCoord largest, CCoord smallest) {
    CCoord size = largest;
    for (;; --size) {
        context->setFont(fontId, size, face);
        if (context->utf8Width(text) <= width) return {size, text};
        if (size <= smallest) break;
    }
    // The loop left `smallest` set, so ElideEnd measures at that size.
    return {size, ElideEnd(context, text, width)};
}

}  // namespace gui
