#include "platform/text/MacRoman.h"

namespace vyk::text {

namespace {

// Bytes 0x80 to 0xFF in Apple's current mapping of Mac OS Roman. Systems
// before Mac OS 8.5 had the currency sign U+00A4 at 0xDB, where the euro sign
// stands now, and mappings of that age gave 0xBD as U+2126 (ohm) instead of
// U+03A9 (omega); the current mapping is what texts typed today mean. 0xF0,
// Apple's logo, has no standard character and maps to the private-use U+F8FF
// that Apple assigned it. The table is one to one, so every byte comes back.
constexpr char16_t kHighHalf[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1,  // 0x80 Ä Å Ç É Ñ Ö Ü á
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,  // 0x88 à â ä ã å ç é è
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,  // 0x90 ê ë í ì î ï ñ ó
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,  // 0x98 ò ô ö õ ú ù û ü
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF,  // 0xA0 † ° ¢ £ § • ¶ ß
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,  // 0xA8 ® © ™ ´ ¨ ≠ Æ Ø
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211,  // 0xB0 ∞ ± ≤ ≥ ¥ µ ∂ ∑
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,  // 0xB8 ∏ π ∫ ª º Ω æ ø
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,  // 0xC0 ¿ ¡ ¬ √ ƒ ≈ ∆ «
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,  // 0xC8 » … nbsp À Ã Õ Œ œ
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA,  // 0xD0 – — “ ” ‘ ’ ÷ ◊
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,  // 0xD8 ÿ Ÿ ⁄ € ‹ › ﬁ ﬂ
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,  // 0xE0 ‡ · ‚ „ ‰ Â Ê Á
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,  // 0xE8 Ë È Í Î Ï Ì Ó Ô
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,  // 0xF0 logo Ò Ú Û Ù ı ˆ ˜
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,  // 0xF8 ¯ ˘ ˙ ˚ ¸ ˝ ˛ ˇ
};

// The UTF-8 form of a character of the table (none is above U+FFFF).
size_t EncodeUtf8(char32_t c, char out[3]) {
    if (c < 0x80) {
        out[0] = char(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = char(0xC0 | (c >> 6));
        out[1] = char(0x80 | (c & 0x3F));
        return 2;
    }
    out[0] = char(0xE0 | (c >> 12));
    out[1] = char(0x80 | ((c >> 6) & 0x3F));
    out[2] = char(0x80 | (c & 0x3F));
    return 3;
}

}  // namespace

char32_t MacRomanToUnicode(uint8_t byte) { return byte < 0x80 ? char32_t(byte) : char32_t(kHighHalf[byte - 0x80]); }

bool UnicodeToMacRoman(char32_t c, uint8_t* byte) {
    if (c < 0x80) {
        *byte = uint8_t(c);
        return true;
    }
    for (int i = 0; i < 128; ++i)
        if (kHighHalf[i] == c) {
            *byte = uint8_t(0x80 + i);
            return true;
        }
    return false;
}

uint8_t StoredMacRoman(char32_t c) {
    uint8_t byte = '?';
    return UnicodeToMacRoman(c, &byte) ? byte : uint8_t('?');
}

Utf8Char NextUtf8(const char* s, size_t n) {
    const uint8_t lead = uint8_t(s[0]);
    if (lead < 0x80) return {lead, 1, true};
    // Length and the range the second byte must fall in: the narrow ranges
    // rule out overlong forms, surrogates and codes above U+10FFFF.
    size_t length;
    char32_t code;
    uint8_t lo = 0x80, hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return {0, 1, false};
    }
    for (size_t i = 1; i < length; ++i) {
        if (i >= n) return {0, i, false};
        const uint8_t b = uint8_t(s[i]);
        if (b < lo || b > hi) return {0, i, false};
        code = (code << 6) | (b & 0x3F);
        lo = 0x80;
        hi = 0xBF;
    }
    return {code, length, true};
}

bool IsUtf8(const char* s, size_t n) {
    for (size_t i = 0; i < n;) {
        const Utf8Char c = NextUtf8(s + i, n - i);
        if (!c.valid) return false;
        i += c.length;
    }
    return true;
}

size_t MacRomanToUtf8(const char* src, size_t srcLen, char* dst, size_t dstSize) {
    if (dstSize == 0) return 0;
    size_t used = 0;
    for (size_t i = 0; i < srcLen && src[i] != 0; ++i) {
        char bytes[3];
        const size_t k = EncodeUtf8(MacRomanToUnicode(uint8_t(src[i])), bytes);
        if (used + k > dstSize - 1) break;
        for (size_t j = 0; j < k; ++j) dst[used++] = bytes[j];
    }
    dst[used] = 0;
    return used;
}

size_t Utf8ToMacRoman(const char* src, size_t srcLen, char* dst, size_t dstSize) {
    if (dstSize == 0) return 0;
    size_t used = 0;
    // A 0 byte is no continuation byte, so a character is never read past
    // the terminator.
    for (size_t i = 0; i < srcLen && src[i] != 0 && used < dstSize - 1;) {
        const Utf8Char c = NextUtf8(src + i, srcLen - i);
        dst[used++] = char(c.valid ? StoredMacRoman(c.code) : uint8_t('?'));
        i += c.length;
    }
    dst[used] = 0;
    return used;
}

}  // namespace vyk::text
