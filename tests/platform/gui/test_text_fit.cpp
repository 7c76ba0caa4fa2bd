// The kit's fonts and fitting text to a width: the small fonts of the
// editor's fields have Helvetica's widths, a machine without such a family
// draws them in its nearest sans, and texts are shortened, wrapped and made
// smaller to fit, numbers with fewer decimals first.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/gui/GuiFixture.h"

namespace guitest {
namespace {

// Helvetica's advance widths, in thousandths of the font's size.
TEST(KitFonts, FieldFontsHaveHelveticasWidths) {
    COffscreenContext context(nullptr, 10, 10);
    const struct {
        const char* text;
        int width;
    } widths[] = {{"0", 556}, {".", 278}, {" ", 278}, {"i", 222}, {"m", 833}, {"W", 944}, {"e", 556}};
    for (int32_t font : {kNormalFontSmall, kNormalFontSmaller, kNormalFontVerySmall}) {
        SCOPED_TRACE(font);
        EXPECT_TRUE(FontFamilyInstalled(FontFamily(font))) << FontFamily(font);
        // Large, so that whole-pixel advances barely round.
        context.setFont(font, 100);
        for (const auto& w : widths) EXPECT_NEAR(context.utf8Width(w.text), w.width / 10.0, 0.5) << w.text;
    }
    // The dialogs keep the kit's own sans.
    EXPECT_STREQ(FontFamily(kNormalFont), "DejaVu Sans");
}

// Without a family of Helvetica's widths the field fonts are fontconfig's
// nearest sans, and text still draws. The fonts a process sees are set
// before its first use of fontconfig, so a process of its own shows it.
TEST(KitFonts, WithoutAHelveticaWidthFamilyTheNearestSansDraws) {
    const std::string dir = testing::TempDir() + "vyk_fonts_" + std::to_string(getpid());
    std::filesystem::create_directories(dir + "/cache");
    const std::string conf = dir + "/fonts.conf";
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig>\n"
                        << "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                        << "  <cachedir>" << dir << "/cache</cachedir>\n</fontconfig>\n";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("FONTCONFIG_FILE", conf.c_str(), 1);
            bool ok = !FontFamilyInstalled("Nimbus Sans") && !FontFamilyInstalled("Liberation Sans") &&
                      std::string(FontFamily(kNormalFontSmall)) == "sans-serif";
            COffscreenContext context(nullptr, 80, 20, kWhiteCColor);
            context.setFont(kNormalFontSmall);
            context.setFontColor(kBlackCColor);
            ok = ok && context.utf8Width("Flange") > 20;
            context.drawString("Flange", CRect(0, 0, 80, 20), false, kLeftText);
            cairo_surface_t* image = context.getSurface();
            cairo_surface_flush(image);
            const unsigned char* data = cairo_image_surface_get_data(image);
            int ink = 0;
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 80; ++x)
                    ink += (reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(image))[x] &
                            0xFF) < 128;
            std::_Exit(ok && ink > 20 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    std::filesystem::remove_all(dir);
    // The choice itself: the first family installed, else the fallback.
    EXPECT_FALSE(FontFamilyInstalled("No Such Family"));
    EXPECT_FALSE(FontFamilyInstalled(nullptr));
    EXPECT_EQ(ChooseFontFamily({"No Such Family", "DejaVu Sans"}, "sans-serif"), "DejaVu Sans");
    EXPECT_EQ(ChooseFontFamily({"No Such Family"}, "sans-serif"), "sans-serif");
}

class TextFit : public testing::Test {
protected:
    void SetUp() override { context.setFont(kNormalFontSmall); }
    double width(const std::string& text) { return context.utf8Width(text); }
    COffscreenContext context{nullptr, 10, 10};
};

TEST_F(TextFit, ElisionKeepsWhatFitsAndMarksWhatIsLeftOut) {
    const std::string name = "Extreme Flange + Echo Explosions";
    const double whole = width(name);
    struct Case {
        const char* what;
        std::string text;
        double room;
        std::string shown;
    };
    const Case ends[] = {
        {"a text that fits stays whole", name, whole, name},
        {"shortened at its end", name, width("Extreme Flange + E\u2026"), "Extreme Flange + E\u2026"},
        {"no blank before the ellipsis", name, width("Extreme Flange \u2026"), "Extreme Flange\u2026"},
        {"less room than the ellipsis", name, 1, "\u2026"},
        {"no text", "", 0, ""},
    };
    for (const Case& c : ends) EXPECT_EQ(ElideEnd(&context, c.text, c.room), c.shown) << c.what;
    const Case fronts[] = {
        {"a text that fits stays whole", name, whole, name},
        {"shortened at its front", name, width("\u2026Echo Explosions"), "\u2026Echo Explosions"},
        {"less room than the ellipsis", name, 1, "\u2026"},
    };
    for (const Case& c : fronts) EXPECT_EQ(ElideFront(&context, c.text, c.room), c.shown) << c.what;
    // Whatever the room, a shortened text fits it when the ellipsis does.
    for (double room = width(kEllipsis); room < whole; room += 7) {
        EXPECT_LE(width(ElideEnd(&context, name, room)), room) << room;
        EXPECT_LE(width(ElideFront(&context, name, room)), room) << room;
    }
}

TEST_F(TextFit, LinesBreakBetweenWordsAndInsideAWordTooWide) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* what;
        std::string text;
        double room;
        Lines lines;
    };
    const Case cases[] = {
        {"words that fit share a line", "one two three", width("one two three"), {"one two three"}},
        {"the next word goes down", "one two three", width("one two thre"), {"one two", "three"}},
        {"blanks at the break go", "one    two", width("one  "), {"one", "two"}},
        {"a line break starts a line", "one\ntwo", width("one two"), {"one", "two"}},
        {"a word wider than a line is cut", "abcdef", width("abc"), {"abc", "def"}},
        {"each line takes one character at least", "ab", 1, {"a", "b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(WrapLines(&context, c.text, c.room), c.lines) << c.what;
}

TEST(RoundDecimals, RoundsTheNumberAsWritten) {
    const struct {
        const char* number;
        size_t decimals;
        const char* rounded;
    } cases[] = {
        {"20010.0", 0, "20010"},
        {"12.345", 2, "12.35"},
        {"12.344", 2, "12.34"},
        {"2.45", 1, "2.5"},
        {"-2.45", 1, "-2.5"},
        {"9999.96", 1, "10000.0"},
        {"9999.96", 0, "10000"},
        {"-99.95", 1, "-100.0"},
        {"0.96", 0, "1"},
        {"-0.04", 1, "-0.0"},
        {"100.0", 1, "100.0"},
        {"100.0", 3, "100.0"},
        {"100", 0, "100"},
        {"1e+20", 0, "1e+20"},
        {"-", 0, "-"},
        {"A", 0, "A"},
        {"1.2.3", 0, "1.2.3"},
        {"", 0, ""},
        {"340282346638528859811704183484516925440.0", 0, "340282346638528859811704183484516925440"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundDecimals(c.number, c.decimals), c.rounded) << c.number << " " << c.decimals;
}

// A number keeps its size and loses decimals before it is drawn smaller;
// what fits at no size ends in an ellipsis at the smallest.
TEST_F(TextFit, NumbersLoseDecimalsBeforeSizeAndEndInAnEllipsisLast) {
    auto at = [&](const std::string& text, CCoord size) {
        context.setFont(kNormalFontVerySmall, size);
        return width(text);
    };
    const std::string huge = "-340282346638528859811704183484516925440.0";
    struct Case {
        const char* what;
        std::string text;
        double room;
        CCoord size;
        std::string shown;  // empty: cut, ending in an ellipsis
    };
    const Case cases[] = {
        {"fits at the largest size", "100.0", at("100.0", 9), 9, "100.0"},
        {"a decimal fewer, rounded", "12.345", at("12.35", 9), 9, "12.35"},
        {"no decimals rather than smaller", "20010.0", at("20010.0", 8) + 1, 9, "20010"},
        {"rounding adds a digit", "9999.96", at("10000", 9), 9, "10000"},
        {"a whole number too wide goes smaller", "123456.0", at("123456", 8), 8, "123456"},
        {"no text", "", 0, 9, ""},
        {"a number that fits at no size", huge, at("-12345", 8), 8, ""},
        {"a text that fits at no size", "Amplitudes", at("Amplitu", 8), 8, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FittedText fitted = FitNumber(&context, c.text, c.room, kNormalFontVerySmall, kNormalFace, 9, 8);
        EXPECT_EQ(fitted.size, c.size);
        EXPECT_EQ(context.getFontSize(), c.size);
        EXPECT_LE(width(fitted.text), c.room);
        if (!c.shown.empty() || c.text.empty()) {
            EXPECT_EQ(fitted.text, c.shown);
            continue;
        }
        // The start of the text (a number's without decimals), then the mark.
        const size_t kept = fitted.text.size() - std::strlen(kEllipsis);
        ASSERT_GT(kept, 1u) << fitted.text;
        EXPECT_EQ(fitted.text.substr(kept), kEllipsis);
        EXPECT_EQ(RoundDecimals(c.text, 0).compare(0, kept, fitted.text, 0, kept), 0) << fitted.text;
    }
}

}  // namespace
}  // namespace guitest
