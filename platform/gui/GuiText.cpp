/*
 * Converts text between Mac OS Roman and UTF-8 for cairo. Per-character mapping goes to the text
 * library; UTF-8 encoding is done here. Unknown bytes and control characters are replaced with
 * U+FFFD, so cairo only ever sees well-formed, printable text.
 */
#include "platform/gui/GuiText.h"

#include <cstdint>
#include <cstring>

#include "platform/text/MacRoman.h"

namespace gui {

std::string Utf8Of(char32_t c) {
    std::string out;
    // Picks the encoded length by range. Example: U+00E9 is below 0x800, giving 0xC3 0xA9.
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

char32_t MacRomanChar(unsigned char byte) { return vyk::text::MacRomanToUnicode(byte); }

std::string DisplayText(const char* macRoman) {
    if (!macRoman) return std::string();
    const size_t length = std::strlen(macRoman);
    // Each Mac OS Roman character takes at most three bytes in UTF-8.
    std::string out(3 * length + 1, '\0');
    // Shrinks the worst-case buffer to the byte count the converter returns.
    out.resize(vyk::text::MacRomanToUtf8(macRoman, length, out.data(), out.size()));
    return out;
}

std::string DisplayBytes(const char* bytes, size_t length) {
    std::string out;
    if (!bytes) return out;
    out.reserve(length);
    for (size_t at = 0; at < length;) {
        const vyk::text::Utf8Char c = vyk::text::NextUtf8(bytes + at, length - at);
        // Each invalid sequence and each control character becomes one three-byte U+FFFD, so the
        // output may outgrow the reserved length.
        if (c.valid && IsTextChar(c.code)) out.append(bytes + at, c.length);
        else out += Utf8Of(U'\uFFFD');
        at += c.length;
    }
    return out;
}

bool IsTextChar(char32_t c) {
    // Excludes the C0 controls, DEL, the C1 range 0x80–0x9F, surrogates, and anything past
    // U+10FFFF.
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
}

char TypedCharToMacRoman(char32_t c) { return char(vyk::text::StoredMacRoman(c)); }

}  // namespace gui
