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

CCoord FittingFontSize(CDrawContext* context, const std::string& text, double width, int32_t fontId, int32_t face,
                       CCoord largest, CCoord smallest) {
    CCoord size = largest;
    for (; size > smallest; --size) {
        context->setFont(fontId, size, face);
        if (context->utf8Width(text) <= width) return size;
    }
    context->setFont(fontId, smallest, face);
    return smallest;
}

}  // namespace gui
