// Mac OS Roman <-> UTF-8: the table, cutting at character boundaries, and
// UTF-8 that is not well formed.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "platform/text/MacRoman.h"

namespace {

using namespace vyk::text;

std::string ToUtf8(const std::string& mac, size_t dstSize = 1024) {
    std::string out(dstSize + 8, 'Z');
    const size_t n = MacRomanToUtf8(mac.data(), mac.size(), out.data(), dstSize);
    EXPECT_EQ(out[n], '\0');
    EXPECT_EQ(out[dstSize], 'Z') << "wrote past the buffer";
    return out.substr(0, n);
}

std::string ToMacRoman(const std::string& utf8, size_t dstSize = 1024) {
    std::string out(dstSize + 8, 'Z');
    const size_t n = Utf8ToMacRoman(utf8.data(), utf8.size(), out.data(), dstSize);
    EXPECT_EQ(out[n], '\0');
    EXPECT_EQ(out[dstSize], 'Z') << "wrote past the buffer";
    return out.substr(0, n);
}

// Bytes 0x80 to 0xFF, typed as the characters they are (the modern mapping:
// euro sign at 0xDB, omega at 0xBD, Apple's private-use logo at 0xF0).
const char* const kHighHalf =
    "ÄÅÇÉÑÖÜáàâäãåçéè"
    "êëíìîïñóòôöõúùûü"
    "†°¢£§•¶ß®©™´¨≠ÆØ"
    "∞±≤≥¥µ∂∑∏π∫ªºΩæø"
    "¿¡¬√ƒ≈∆«»…\u00A0ÀÃÕŒœ"
    "–—“”‘’÷◊ÿŸ⁄€‹›ﬁﬂ"
    "‡·‚„‰ÂÊÁËÈÍÎÏÌÓÔ"
    "\uF8FFÒÚÛÙıˆ˜¯˘˙˚¸˝˛ˇ";

TEST(MacRoman, EveryByteRoundTrips) {
    std::string high;
    for (int b = 0x80; b <= 0xFF; ++b) high += char(b);
    EXPECT_EQ(ToUtf8(high), kHighHalf);
    EXPECT_EQ(ToMacRoman(kHighHalf), high);

    std::set<char32_t> seen;
    for (int b = 1; b <= 0xFF; ++b) {
        const std::string one(1, char(b));
        const std::string utf8 = ToUtf8(one);
        ASSERT_TRUE(IsUtf8(utf8.data(), utf8.size())) << b;
        const Utf8Char c = NextUtf8(utf8.data(), utf8.size());
        ASSERT_TRUE(c.valid) << b;
        EXPECT_EQ(c.length, utf8.size()) << b;
        EXPECT_EQ(uint32_t(c.code), uint32_t(MacRomanToUnicode(uint8_t(b)))) << b;
        if (b < 0x80) {
            EXPECT_EQ(utf8, one) << b;
        }
        EXPECT_EQ(ToMacRoman(utf8), one) << b;
        uint8_t back = 0;
        ASSERT_TRUE(UnicodeToMacRoman(c.code, &back)) << b;
        EXPECT_EQ(back, b);
        EXPECT_TRUE(seen.insert(c.code).second) << "two bytes share U+" << std::hex << uint32_t(c.code);
    }
    EXPECT_EQ(uint32_t(MacRomanToUnicode(0)), 0u);
    EXPECT_EQ(ToUtf8("\xA1 InitPhase"), "\xC2\xB0 InitPhase");
    EXPECT_EQ(ToUtf8("\xDB"), "\xE2\x82\xAC");
}

TEST(MacRoman, CutsAtCharacterBoundaries) {
    struct Case {
        std::string mac;
        size_t dstSize;
        std::string utf8;
    };
    // clang-format off
    const Case cases[] = {
        {"a\xA1", 4, "a\xC2\xB0"},
        {"a\xA1", 3, "a"},                // the degree sign needs two bytes
        {"\xDB\xDB", 6, "\xE2\x82\xAC"},   // one euro sign of three bytes fits, not two
        {"\xDB", 3, ""},
        {"abc", 1, ""},
        {"abc", 3, "ab"},
        {std::string(31, '\xA1'), 32, [] { std::string s; for (int i = 0; i < 15; ++i) s += "\xC2\xB0"; return s; }()},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(ToUtf8(c.mac, c.dstSize), c.utf8) << c.mac << " in " << c.dstSize;

    // The source ends at its terminator or at its length, whichever is first.
    char out[16];
    EXPECT_EQ(MacRomanToUtf8("ab\0cd", 5, out, sizeof out), 2u);
    EXPECT_STREQ(out, "ab");
    const char unterminated[3] = {'x', '\xA1', 'y'};
    EXPECT_EQ(MacRomanToUtf8(unterminated, 2, out, sizeof out), 3u);
    EXPECT_STREQ(out, "x\xC2\xB0");
    std::memset(out, 'Z', sizeof out);
    EXPECT_EQ(MacRomanToUtf8("abc", 3, out, 0), 0u);
    EXPECT_EQ(Utf8ToMacRoman("abc", 3, out, 0), 0u);
    EXPECT_EQ(out[0], 'Z');

    // Towards Mac OS Roman the room counts characters, whatever their UTF-8 length.
    EXPECT_EQ(ToMacRoman("\xC3\xA9\xE2\x82\xAC"
                         "abc",
                         4),
              "\x8E\xDB"
              "a");
}

TEST(MacRoman, FromUtf8EveryBadStretchBecomesOneQuestionMark) {
    struct Case {
        std::string utf8;
        std::string mac;
    };
    // clang-format off
    const Case cases[] = {
        {"Caf\xC3\xA9 \xD0\xB6", "Caf\x8E ?"},          // é has a byte, ж has none
        {"\xF0\x9F\x8E\xB5 tune", "? tune"},             // outside the BMP
        {"\xC2\xA4", "?"},                               // the currency sign 0xDB once stood for
        {"\x80" "a", "?a"},                              // stray continuation byte
        {"a\xC3", "a?"},                                 // cut at the end
        {"\xE2\x82" "x", "?x"},                          // cut before a plain character
        {"\xF0\x9F\x8E", "?"},                           // cut four-byte character
        {"\xC0\xAF", "??"},                              // overlong '/'
        {"\xE0\x80\xAF", "???"},                         // overlong, three bytes
        {"\xED\xA0\x80", "???"},                         // a surrogate
        {"\xF4\x90\x80\x80", "????"},                    // above U+10FFFF
        {"\xF5\xFF\xFE", "???"},                         // never lead bytes
        {"\xC3\xA9\xC3", "\x8E?"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(ToMacRoman(c.utf8), c.mac) << c.utf8;
    for (const char* bad : {"\x80", "a\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_FALSE(IsUtf8(bad, std::strlen(bad))) << bad;
    for (const char* good : {"", "plain", "Caf\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x8E\xB5", "\xF4\x8F\xBF\xBF"})
        EXPECT_TRUE(IsUtf8(good, std::strlen(good))) << good;

    // A text cut inside a character by its length, not its terminator.
    char out[8];
    EXPECT_EQ(Utf8ToMacRoman("\xC3\xA9", 1, out, sizeof out), 1u);
    EXPECT_STREQ(out, "?");
}

}  // namespace
