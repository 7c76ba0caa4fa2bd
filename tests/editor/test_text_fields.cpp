// The text fields: the wrap rule as a table, the press reports to the
// editor, editing on a double click only, inactive fields, and what a field
// draws of a text too wide for it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "editor/VykTextEdit.h"
#include "platform/text/MacRoman.h"
#include "tests/editor/ControlsFixture.h"
#include "tests/editor/NumberReading.h"

namespace vyk::test {
namespace {

// 31 characters with blanks at 4, 12, 17 and 24.
std::string ThirtyOne() {
    std::string t(31, 'x');
    for (int i : {4, 12, 17, 24}) t[size_t(i)] = ' ';
    return t;
}

// n characters 'x' with `c` at each of `at`.
std::string WithAt(size_t n, std::initializer_list<size_t> at, char c) {
    std::string t(n, 'x');
    for (size_t i : at) t[i] = c;
    return t;
}

TEST(WrapText, LinesByTheRule) {
    // The comment field's shape: 2 lines in 30 pixels; lines start 4 below
    // the top, 14 high, 10 apart; one line takes the field inside its edge.
    const CRect comment(0, 0, 100, 30);
    const CRect first(1, 4, 99, 18), second(1, 14, 99, 28);
    struct Case {
        const char* what;
        std::string text;
        int32_t lines;
        CRect field;
        CCoord width;
        std::vector<WrappedLine> expected;
    };
    // clang-format off
    const Case cases[] = {
        {"8 characters or fewer take one line, however wide", "Freq Hz", 2, comment, 500, {{0, 7, CRect(1, 1, 99, 29)}}},
        {"narrow enough for one line", std::string(20, 'x'), 2, comment, 80, {{0, 20, CRect(1, 1, 99, 29)}}},
        {"0.81 of the width is not greater than 81", std::string(20, 'x'), 2, comment, 81,
         {{0, 10, first}, {10, 20, second}}},
        {"the blank two to the right wins over the one three to the left", ThirtyOne(), 2, comment, 200,
         {{0, 17, first}, {18, 31, second}}},
        {"without blanks the cut is even", std::string(20, 'x'), 2, comment, 200, {{0, 10, first}, {10, 20, second}}},
        {"a tab is a blank", WithAt(20, {11}, '\t'), 2, comment, 200, {{0, 11, first}, {12, 20, second}}},
        {"a carriage return is a blank", WithAt(20, {8}, '\r'), 2, comment, 200, {{0, 8, first}, {9, 20, second}}},
        {"no byte above 127 is a blank", WithAt(20, {10}, char(0xCA)), 2, comment, 200,
         {{0, 10, first}, {10, 20, second}}},
        {"right before left at equal distance", WithAt(20, {9, 11}, ' '), 2,
         comment, 200, {{0, 11, first}, {12, 20, second}}},
        {"a blank at the end can leave lines empty", "aaaaaaaaa ", 3, comment, 200,
         {{0, 9, CRect(1, 4, 99, 13)}}},
        {"short fields are not tall: lines 2 high, the rest on the last", std::string(30, 'x'), 3,
         CRect(0, 0, 100, 9), 200,
         {{0, 10, CRect(1, 1, 99, 3)}, {10, 20, CRect(1, 3, 99, 5)}, {20, 30, CRect(1, 5, 99, 8)}}},
        {"two lines in 6 pixels are not tall", std::string(20, 'x'), 2, CRect(10, 20, 60, 26), 200,
         {{0, 10, CRect(11, 21, 59, 23)}, {10, 20, CRect(11, 23, 59, 25)}}},
        {"the description field: 46 x 30", "Delay Time ms", 2, CRect(372, 365, 418, 395), 60,
         {{0, 5, CRect(373, 369, 417, 383)}, {6, 13, CRect(373, 379, 417, 393)}}},
        {"no lines counts as one", std::string(20, 'x'), 0, comment, 200, {{0, 20, CRect(1, 1, 99, 29)}}},
        {"no text, no lines", "", 2, comment, 0, {}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(WrapText(c.text.c_str(), c.lines, c.field, c.width), c.expected) << c.what;
    EXPECT_TRUE(WrapText(nullptr, 2, comment, 0).empty());
    // A longer text than a field holds is looked at up to 255 characters.
    const std::string longText(300, 'x');
    const auto cut = WrapText(longText.c_str(), 2, comment, 2000);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[1].end, 255);
}

const CRect kField(100, 100, 146, 116);

class TextFields : public ControlTest {};

TEST_F(TextFields, OneLineFieldReportsEveryPressWithTheMouseState) {
    auto* field = add(new VykTextEdit(kField, &fake, 5, nullptr, "5.000", 0));
    EXPECT_EQ(field->getStyle(), kDoubleClickStyle);
    EXPECT_EQ(field->getValue(), 0.0f);
    EXPECT_EQ(field->module, 0);
    EXPECT_EQ(field->fieldIndex, 0);
    EXPECT_TRUE(field->isActive());

    click(CPoint(110, 105));
    click(CPoint(110, 105), kLButton | kShift);
    EXPECT_FALSE(field->isEditing());  // a single click only takes the focus
    EXPECT_EQ(fake.calls, (Calls{"hit", "modhit 1 5", "hit", "modhit 9 5"}));

    fake.clear();
    doubleClick(CPoint(110, 105));
    ASSERT_TRUE(field->isEditing());
    EXPECT_EQ(fake.calls, (Calls{"hit", "modhit 1 5", "hit", "modhit 1 5"}));
    field->setStyle(0);  // whatever the style became meanwhile
    fake.clear();
    key(vst::VKEY_RETURN);
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(fake.calls, Calls{"changed 0"});
    EXPECT_EQ(field->getStyle(), kDoubleClickStyle);
    click(CPoint(110, 105));
    EXPECT_FALSE(field->isEditing());  // again only a double click edits

    // A press the editor takes as a marker click goes no further: not even
    // a double click opens editing.
    fake.markerClicks = true;
    fake.clear();
    doubleClick(CPoint(110, 105));
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(fake.calls, (Calls{"hit", "modhit 1 5", "hit", "modhit 1 5"}));
}

TEST_F(TextFields, InactiveFieldsOnlyReportTheHitAndDrawNothing) {
    auto* field = add(new VykTextEdit(kField, &fake, 5, nullptr, "5.000", 0));
    field->setBackColor(kWhiteCColor);
    auto* wrap = add(new VykTextEditWrap(CRect(200, 100, 246, 130), &fake, 33333, 2, nullptr, "Comment", 0));
    wrap->setBackColor(kWhiteCColor);
    CBitmap* white = SolidBitmap(46, 30, kWhiteCColor);
    wrap->setBackground(white);
    white->forget();
    redraw();
    EXPECT_EQ(pixel(101, 101), 0xFFFFFFu);
    EXPECT_EQ(pixel(201, 101), 0xFFFFFFu);

    field->setDirty(false);
    field->setActive(false);
    EXPECT_TRUE(field->isDirty());
    wrap->setActive(false);
    redraw();
    EXPECT_EQ(pixel(101, 101), Rgb(kGreyBack));
    EXPECT_EQ(pixel(201, 101), Rgb(kGreyBack));

    doubleClick(CPoint(110, 105));
    doubleClick(CPoint(210, 105));
    EXPECT_FALSE(field->isEditing());
    EXPECT_FALSE(wrap->isEditing());
    EXPECT_EQ(fake.calls, (Calls{"hit", "hit", "hit", "hit"}));
}

TEST_F(TextFields, WrappingFieldEditsOnADoubleClickWithoutModifierReports) {
    auto* wrap = add(new VykTextEditWrap(CRect(200, 100, 246, 130), &fake, 2, -3, nullptr, "Depth %", 4));
    EXPECT_EQ(wrap->getLines(), 1);
    EXPECT_EQ(wrap->getStyle(), kDoubleClickStyle);
    click(CPoint(210, 105), kLButton | kShift);
    EXPECT_FALSE(wrap->isEditing());
    EXPECT_EQ(fake.calls, Calls{"hit"});
    doubleClick(CPoint(210, 105));
    ASSERT_TRUE(wrap->isEditing());
    redraw();
    EXPECT_EQ(pixel(200, 100), 0x464646u);  // the editor's frame line
    wrap->setStyle(0);
    click(CPoint(10, 10));  // elsewhere: editing ends
    EXPECT_FALSE(wrap->isEditing());
    EXPECT_EQ(wrap->getStyle(), kDoubleClickStyle);
    EXPECT_EQ(fake.calls.back(), "changed 0");
}

// `text` without its blanks.
std::string Letters(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// What a wrapping field draws: the even cut while its lines fit; else lines
// broken by width; else either a pixel smaller, down to the smallest size,
// where a text that still does not fit ends in an ellipsis. Every line fits
// the field, in the place the even cut gives a line of that many.
TEST_F(TextFields, WrappingFieldShowsItsWholeTextInsideIt) {
    COffscreenContext context(frame, 10, 10);
    auto width = [&](const std::string& text, int32_t font, CCoord size) {
        context.setFont(font, size);
        return context.utf8Width(text);
    };
    // A slider description's field (9 pixels) and the comment's (10).
    const CRect desc(372, 365, 418, 395), comment(376, 408, 716, 438);
    // Narrow letters before the even cut, wide ones after: the cut leaves
    // the second line too wide, a break by width does not.
    const std::string leaning = "iiii iiii iiii iiii WWW WWW";
    const CRect narrow(0, 0, CCoord(width("iiii WWW WWW", kNormalFontSmall, 10)) + 3, 30);
    ASSERT_LE(width("iiii iiii iiii iiii", kNormalFontSmall, 10), narrow.width() - 4);
    using Lines = std::vector<std::string>;
    struct Case {
        const char* what;
        CRect field;
        int32_t font;
        std::string text;
        CCoord size;
        Lines lines;  // none: past the smallest size
    };
    const std::string overlong = "Extraordinarily Long Description of a Slider";
    // clang-format off
    const Case cases[] = {
        {"short: one line", desc, kNormalFontSmaller, "Hz", 9, {"Hz"}},
        {"the even cut fits", desc, kNormalFontSmaller, "Delay Time ms", 9, {"Delay", "Time ms"}},
        {"the even cut fits the comment", comment, kNormalFontSmall,
         "Pitch Shift Flanger with extreme feedback, plus echo explosions.", 10,
         {"Pitch Shift Flanger with extreme", "feedback, plus echo explosions."}},
        {"broken by width", narrow, kNormalFontSmall, leaning, 10, {"iiii iiii iiii iiii", "WWW WWW"}},
        {"a pixel smaller", desc, kNormalFontSmaller, "Mix Amplitudes", 8, {"Mix", "Amplitudes"}},
        {"a pixel smaller rather than a word cut", desc, kNormalFontSmaller, "SampHold Depth", 8,
         {"SampHold", "Depth"}},
        {"a word too wide at the smallest size is cut", desc, kNormalFontSmaller, "WWWWWWWW", 8, {"WWWWW", "WWW"}},
        {"too long even at the smallest size", desc, kNormalFontSmaller, overlong, 8, {}},
        {"no text", desc, kNormalFontSmaller, "", 9, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VykTextEditWrap field(c.field, &fake, 0, 2, nullptr, c.text.c_str(), 0);
        field.setFont(c.font);
        const WrapLayout layout = field.layOut(&context);
        EXPECT_EQ(layout.fontSize, c.size);
        Lines lines;
        for (const WrapLayout::Line& line : layout.lines) lines.push_back(line.text);
        const auto count = int32_t(lines.size());
        for (int32_t i = 0; i < count; ++i) {
            EXPECT_LE(width(lines[size_t(i)], c.font, layout.fontSize), field.lineRoom()) << lines[size_t(i)];
            EXPECT_EQ(layout.lines[size_t(i)].rect, WrapLineRect(c.field, count, i)) << i;
        }
        if (!c.lines.empty() || c.text.empty()) {
            EXPECT_EQ(lines, c.lines);
            continue;
        }
        // The text from its start, the second line ending in an ellipsis.
        ASSERT_EQ(lines.size(), 2u);
        ASSERT_GE(lines[1].size(), 3u);
        EXPECT_EQ(lines[1].substr(lines[1].size() - 3), "\u2026");
        EXPECT_EQ(Letters(c.text).rfind(Letters(lines[0] + lines[1].substr(0, lines[1].size() - 3)), 0), 0u);
    }
}

// Number fields, each with the kit's own field below it to draw what it
// should show: a module panel's number fields (9 pixels, the text a pixel
// low) and a slider column's (10 pixels).
class NumberFields : public ControlTest {
protected:
    struct Kind {
        CCoord width;
        int32_t font;
        VykTextEdit* field;
        CTextEdit* plain;
        // The kit's field draws `shown` (UTF-8) at `size`.
        void shows(const char* shown, CCoord size) const {
            char macRoman[64];
            text::Utf8ToMacRoman(shown, std::strlen(shown), macRoman, sizeof macRoman);
            plain->setText(macRoman);
            plain->setFontSize(size);
        }
    };
    Kind make(CCoord width, int32_t font) {
        at += 60;
        auto* field = add(new VykTextEdit(CRect(at, 100, at + width, 116), &fake, 5, nullptr, "", 0));
        auto* plain = add(new CTextEdit(CRect(at, 130, at + width, 146), nullptr, 0));
        for (CTextEdit* f : {static_cast<CTextEdit*>(field), plain}) {
            f->setFont(font);
            f->setTextOffset(CPoint(0, font == kNormalFontVerySmall ? 1 : 0));
            f->setBackColor(kWhiteCColor);
            f->setFrameColor(kWhiteCColor);
            f->setFontColor(kBlackCColor);
        }
        return Kind{width, font, field, plain};
    }
    std::vector<uint32_t> image(const CRect& area) {
        std::vector<uint32_t> pixels;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) pixels.push_back(pixel(x, y));
        return pixels;
    }

private:
    CCoord at = 40;
};

// A number field too narrow for its number, drawn: the number keeps the
// font's own size with fewer decimals, then is drawn smaller, never below
// the smallest size, then shows its size in exponent form; what fits in no
// form shows no digits. Every form is the value the field holds rounded
// once, whatever its text was rounded to, and a value whose text is not
// zero never shows as zero. Only the drawing shortens: the field keeps its
// text, and editing shows it whole.
TEST_F(NumberFields, ANumberTooWideShowsTheValueItHoldsRoundedOnce) {
    COffscreenContext context(frame, 10, 10);
    const Kind small = make(30, kNormalFontVerySmall);  // phase, process values
    const Kind freq = make(44, kNormalFontVerySmall);   // frequency
    const Kind column = make(46, kNormalFontSmall);     // slider value, minimum, maximum
    EXPECT_EQ(small.field->textRoom(), 26);
    // A column field too narrow for "0.004" at any size.
    const Kind narrow = make(23, kNormalFontSmall);
    context.setFont(kNormalFontSmall, 8);
    ASSERT_GT(context.utf8Width("0.004"), narrow.field->textRoom());
    const Kind tiny = make(14, kNormalFontVerySmall);  // room for no form
    const struct {
        const Kind& kind;
        float held;
        int decimals;  // of the field's own text
        CCoord size;
        const char* shown;
    } cases[] = {
        {small, 100.0f, 1, 9, "100.0"},         {small, -100.0f, 1, 9, "-100.0"},
        {small, 2500.0f, 1, 9, "2500"},         {small, 20010.0f, 1, 9, "20010"},
        {small, 1234.49f, 1, 9, "1234"},  // its text "1234.5"
        {small, 1234.5f, 1, 9, "1234"},   // a half: to the even digit
        {small, -2500.46f, 1, 9, "-2500"},      {small, 9999.96f, 1, 9, "10000"},
        {small, 123456.445f, 1, 9, "1.2e5"},    {small, 100000.0f, 1, 9, "1.0e5"},
        {small, -123456.0f, 1, 9, "-1.2e5"},    {freq, 123456.445f, 2, 9, "123456.4"},  // its text "123456.45"
        {freq, 123456792.0f, 2, 9, "1.2346e8"}, {freq, 3.4e38f, 2, 9, "3.400e38"},
        {column, 123456.461f, 1, 10, "123456"}, {column, 3.4e38f, 1, 10, "3.40e38"},
        {narrow, 0.004f, 3, 9, "4e-3"},         {tiny, 100000.0f, 1, 8, "\u2026"},
    };
    for (const auto& c : cases) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", c.decimals, double(c.held));
        char held[64];
        std::snprintf(held, sizeof held, "%.9g", double(c.held));
        SCOPED_TRACE(std::string(held) + " as " + text + " in " + std::to_string(c.kind.width) + " pixels");
        VykTextEdit* field = c.kind.field;
        field->setNumber(c.held, text);
        c.kind.shows(c.shown, c.size);
        redraw();
        const FittedText shown = field->shownText(&context);
        EXPECT_EQ(shown.text, c.shown);
        EXPECT_EQ(shown.size, c.size);
        EXPECT_EQ(field->getFontSize(), c.size);  // drawn at it
        EXPECT_STREQ(field->getText(), text);
        if (c.kind.field != tiny.field) {
            EXPECT_TRUE(ReadsAs(shown.text, double(c.held)));
            EXPECT_FALSE(ReadsAsZero(shown.text));
        }
        // Ink, and none on the field's two outer columns on either side.
        const CRect r = field->frameRect();
        const std::vector<uint32_t> drawn = image(r);
        int ink = 0, outside = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            const bool dark = (drawn[i] & 0xFF) < 160;
            const auto x = int(i % size_t(r.width()));
            ink += dark;
            outside += dark && (x < 2 || x >= r.width() - 2);
        }
        EXPECT_GT(ink, 1);  // the ellipsis alone has little
        EXPECT_EQ(outside, 0);
        EXPECT_EQ(drawn, image(c.kind.plain->frameRect()));
    }
    // A text typed later is shown from its own digits.
    doubleClick(CPoint(110, 105));
    ASSERT_TRUE(small.field->isEditing());
    for (char c : std::string("20010.0")) key(0, c);
    key(vst::VKEY_RETURN);
    EXPECT_STREQ(small.field->getText(), "20010.0");
    EXPECT_EQ(small.field->shownText(&context).text, "20010");
    doubleClick(CPoint(110, 105));
    ASSERT_TRUE(small.field->isEditing());
    EXPECT_EQ(small.field->editText(), U"20010.0");
}

// A field redraws whenever what it draws changes, its value included: two
// values with one text can round to two shown numbers, and the second is
// drawn at the frame's next idle, which draws only what counts as changed.
TEST_F(NumberFields, ANewValueWithTheSameTextIsDrawn) {
    const Kind small = make(30, kNormalFontVerySmall);
    const Kind column = make(46, kNormalFontSmall);
    redraw();
    const struct {
        const Kind& kind;
        const char* text;
        float held;
        const char* shown;
    } steps[] = {
        {small, "1234.5", 1234.47f, "1234"},        {small, "1234.5", 1234.53f, "1235"},
        {small, "1234.5", 1234.47f, "1234"},        {column, "123050.5", 123050.47f, "123050"},
        {column, "123050.5", 123050.53f, "123051"}, {column, "123050.5", 123050.47f, "123050"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.text) + " shown as " + s.shown);
        s.kind.field->setNumber(s.held, s.text);
        EXPECT_TRUE(s.kind.field->isDirty());
        frame->idle();
        EXPECT_FALSE(s.kind.field->isDirty());
        s.kind.shows(s.shown, s.kind.field->getFontSize());
        frame->idle();
        EXPECT_EQ(image(s.kind.field->frameRect()), image(s.kind.plain->frameRect()));
    }
}

// Text rows with ink (pixels darker than mid grey) in `area`.
std::vector<int> InkRows(CFrame* frame, const CRect& area) {
    std::vector<int> rows;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if ((Pixel(frame, x, y) & 0xFF) < 128) {
                rows.push_back(y);
                break;
            }
    return rows;
}

// Two lines fill the field; one line sits in its middle, in the slider
// descriptions' font and in the comment's.
TEST_F(TextFields, WrappingFieldDrawsTwoLinesOrOneInTheMiddle) {
    const CRect r(372, 365, 418, 395);
    CBitmap* white = SolidBitmap(46, 30, kWhiteCColor);
    auto* wrap = add(new VykTextEditWrap(r, &fake, 0, 2, white, "Modulation Depth %", 0));
    white->forget();
    wrap->setFont(kNormalFontSmaller);
    wrap->setFontColor(kBlackCColor);
    redraw();
    const std::vector<int> two = InkRows(frame, r);
    ASSERT_FALSE(two.empty());
    // Ink in the upper line's band and in the lower one's.
    EXPECT_LT(two.front(), 375);
    EXPECT_GT(two.back(), 385);
    const double middle = (r.top + r.bottom - 1) / 2.0;
    for (int32_t font : {kNormalFontSmaller, kNormalFontSmall}) {
        SCOPED_TRACE(font);
        wrap->setFont(font);
        wrap->setText("Wet Mix");  // no letter reaches below the line
        redraw();
        const std::vector<int> one = InkRows(frame, r);
        ASSERT_FALSE(one.empty());
        EXPECT_NEAR((one.front() + one.back()) / 2.0, middle, 1.0);
    }
}

}  // namespace
}  // namespace vyk::test
