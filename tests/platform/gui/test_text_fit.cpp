// The kit's fonts and fitting text to a width: the small fonts of the
// editor's fields have Helvetica's widths, a machine without such a family
// draws them in its nearest sans, and texts are shortened, wrapped and made
// smaller to fit, numbers with fewer decimals first and in exponent form
// last.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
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
    // The width of `text` in a module panel field's font at `size`.
    double at(const std::string& text, CCoord size) {
        context.setFont(kNormalFontVerySmall, size);
        return width(text);
    }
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

TEST(NumberForms, FixedAndExponentTextsAsANumberFieldWritesThem) {
    const struct {
        const char* text;
        int32_t decimals;
    } fixed[] = {
        {"100.0", 1}, {"-0.250", 3}, {"20010", 0},  {"-5", 0},   {"1e+20", -1}, {"-", -1},
        {"1.", -1},   {".5", -1},    {"1.2.3", -1}, {"nan", -1}, {" 1.0", -1},  {"", -1},
    };
    for (const auto& c : fixed) EXPECT_EQ(FixedDecimals(c.text), c.decimals) << c.text;
    // The value rounded once: 2.675 is held as 2.67499999..., and 0.125
    // as itself, a half, which goes to the even digit.
    EXPECT_EQ(FixedText(2.675, 3), "2.675");
    EXPECT_EQ(FixedText(2.675, 2), "2.67");
    EXPECT_EQ(FixedText(0.125, 2), "0.12");
    EXPECT_EQ(FixedText(-9999.96, 0), "-10000");
    EXPECT_EQ(FixedText(3.4e38, 1).size(), 41u);
    const struct {
        double value;
        int32_t digits;
        const char* text;
    } exponents[] = {
        {123456.0, 2, "1.2e5"}, {-123456.0, 2, "-1.2e5"}, {3.4e38, 2, "3.4e38"}, {0.004, 1, "4e-3"},
        {99999.0, 2, "1.0e5"},  {100000.0, 1, "1e5"},     {1.5, 0, "2e0"},       {-2.5e-12, 3, "-2.50e-12"},
    };
    for (const auto& c : exponents) EXPECT_EQ(ExponentText(c.value, c.digits), c.text) << c.value;
}

// A number keeps its size and loses decimals, each time its value rounded
// once, before it is drawn smaller; a number whose whole digits fit at no
// size shows its size in exponent form; what fits in no form shows no
// digits at all.
TEST_F(TextFit, NumbersLoseDecimalsThenSizeThenTakeTheExponentForm) {
    struct Case {
        const char* what;
        double value;
        int32_t decimals;
        double room;
        CCoord size;
        std::string shown;
    };
    const Case cases[] = {
        {"fits at the largest size", 100.0, 1, at("100.0", 9), 9, "100.0"},
        {"a decimal fewer, from the value", 2.675, 3, at("2.68", 9), 9, "2.67"},
        {"no decimals, from the value", double(1234.49f), 1, at("1234.5", 9) - 1, 9, "1234"},
        {"no decimals rather than smaller", 20010.0, 1, at("20010.0", 8) + 1, 9, "20010"},
        {"rounding adds a digit", 9999.96, 2, at("10000", 9), 9, "10000"},
        {"a whole number too wide goes smaller", 123456.0, 1, at("123456", 8), 8, "123456"},
        {"too wide at every size: its size shows", 123456.0, 1, at("1.2e5", 9), 9, "1.2e5"},
        {"and its sign", -123456.0, 1, at("-1.2e5", 9), 9, "-1.2e5"},
        {"the most digits that fit", double(3.4e38f), 1, at("3.400e38", 9), 9, "3.400e38"},
        {"smaller when it must", 100000.0, 1, at("1e5", 8), 8, "1e5"},
        {"no room for any form", 100000.0, 1, at("1e5", 8) - 1, 8, kEllipsis},
        {"a value shown as zero may lose its decimals", -0.0001, 3, at("-0", 9), 9, "-0"},
        {"zero without room", 0.0, 0, 0, 8, kEllipsis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FittedText fitted =
            FitNumber(&context, c.value, c.decimals, c.room, kNormalFontVerySmall, kNormalFace, 9, 8);
        EXPECT_EQ(fitted.text, c.shown);
        EXPECT_EQ(fitted.size, c.size);
        EXPECT_EQ(context.getFontSize(), c.size);
        if (fitted.text != kEllipsis) {
            EXPECT_LE(width(fitted.text), c.room);
        }
    }
    // A value its own text shows as not zero never loses decimals down to
    // zero: in room for "0.00" but not "0.004" it takes the exponent form.
    const struct {
        double value;
        const char* zero;
        const char* own;
        const char* shown;
    } small[] = {{0.004, "0.00", "0.004", "4e-3"}, {-0.004, "-0.00", "-0.004", "-4e-3"}};
    for (const auto& c : small) {
        const double room = std::max(at(c.zero, 9), at(c.shown, 9));
        ASSERT_GT(at(c.own, 8), room);
        const FittedText fitted = FitNumber(&context, c.value, 3, room, kNormalFontVerySmall, kNormalFace, 9, 8);
        EXPECT_EQ(fitted.text, c.shown);
    }
}

// What fits at no size, in a text that is no number, ends in an ellipsis
// at the smallest size.
TEST_F(TextFit, TextsAreDrawnSmallerThenCut) {
    const struct {
        const char* text;
        double room;
        CCoord size;
        const char* shown;
    } cases[] = {
        {"A'", at("A'", 9), 9, "A'"},
        {"Amplitudes", at("Amplitudes", 8), 8, "Amplitudes"},
        {"Amplitudes", at("Amplitu\u2026", 8), 8, "Amplitu\u2026"},
    };
    for (const auto& c : cases) {
        const FittedText fitted = FitText(&context, c.text, c.room, kNormalFontVerySmall, kNormalFace, 9, 8);
        EXPECT_EQ(fitted.text, c.shown) << c.room;
        EXPECT_EQ(fitted.size, c.size) << c.room;
    }
}

}  // namespace
}  // namespace guitest
