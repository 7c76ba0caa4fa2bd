// The list box driven as the editor drives it: selection by the editor, the
// keys and the mouse, scrolling and its news to the editor, row texts, and
// how rows are drawn (pixel probes).
#include <cstring>
#include <functional>
#include <string>

#include "editor/VykListBox.h"
#include "tests/editor/ControlsFixture.h"

namespace vyk::test {
namespace {

// The program list's place on the main page: 352 pixels high, 25 rows of 14.
const CRect kProgramList(160, 87, 306, 439);

class ListBox : public ControlTest {
protected:
    VykListBox* makeList(int32_t rows, const CRect& r = kProgramList) {
        auto* list = add(new VykListBox(r, &fake, 3334, rows, nullptr));
        for (int32_t i = 0; i < rows; ++i) list->setItemText(i, ("Program " + std::to_string(i)).c_str());
        return list;
    }
};

TEST_F(ListBox, StartsEmptyWithRowsOfFourteenPixels) {
    VykListBox* list = makeList(30);
    EXPECT_EQ(list->itemCount, 30);
    EXPECT_EQ(list->listHeight, 352);
    EXPECT_EQ(list->itemHeight, 14);
    EXPECT_EQ(list->visibleItems, 25);
    EXPECT_EQ(list->maxOffset(), 5);
    EXPECT_EQ(list->selectedItem, -1);
    EXPECT_EQ(list->scrollOffset, 0);
    EXPECT_STREQ(list->getItemText(29), "Program 29");
    EXPECT_EQ(list->getItemText(30), nullptr);
    list->setItemHeight(0);  // refused: a row needs a height
    EXPECT_EQ(list->visibleItems, 25);
    list->setItemHeight(20);
    EXPECT_EQ(list->visibleItems, 17);
}

// One list of 30 rows with 25 shown, driven through a script; each step
// gives what the editor hears of it.
TEST_F(ListBox, SelectionScrollsIntoViewAndTellsTheEditorOnlyOfNewOffsets) {
    enum Op { kSetItem, kNext, kPrev, kScroll, kScrollBySender, kRecreate };
    struct Step {
        Op op;
        int32_t arg;
        bool answer;  // of kNext and kPrev
        int32_t selected, offset;
        Calls calls;
    };
    // clang-format off
    const Step steps[] = {
        {kPrev, 0, true, 29, 5, {"scroll 5 5"}},  // nothing selected: the last row
        {kSetItem, 2, false, 2, 2, {"scroll 2 5"}},
        {kSetItem, 2, false, 2, 2, {}},
        {kSetItem, 29, false, 29, 5, {"scroll 5 5"}},
        {kNext, 0, false, 29, 5, {}},  // at the last row
        {kSetItem, 30, false, 29, 5, {}},  // past the rows: ignored
        {kSetItem, 26, false, 26, 5, {}},  // in view: no scrolling
        {kSetItem, -1, false, -1, 5, {}},  // none selected, the offset stays
        {kNext, 0, true, 0, 0, {"scroll 0 5"}},  // nothing selected: the first row
        {kPrev, 0, false, 0, 0, {}},  // at the first row
        {kScrollBySender, 40, false, 0, 5, {"scroll 5 5 sender"}},  // limited to 5
        {kScroll, -1, false, 0, 5, {}},
        {kScroll, 5, false, 0, 5, {}},
        {kScroll, 3, false, 0, 3, {"scroll 3 5"}},
        {kNext, 0, true, 1, 1, {"scroll 1 5"}},
        {kRecreate, 30, false, -1, 0, {}},  // the editor is not told
        {kRecreate, 10, false, -1, 0, {}},
        {kScrollBySender, 3, false, -1, 0, {}},  // fewer rows than fit: never scrolls
        {kSetItem, 9, false, 9, 0, {}},
        {kRecreate, 0, false, -1, 0, {}},
        {kNext, 0, false, -1, 0, {}},
        {kPrev, 0, false, -1, 0, {}},
    };
    // clang-format on
    VykListBox* list = makeList(30);
    int sender = 0;
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        fake.clear();
        bool answer = false;
        switch (s.op) {
        case kSetItem: list->setItem(s.arg); break;
        case kNext: answer = list->selectNextItem(); break;
        case kPrev: answer = list->selectPrevItem(); break;
        case kScroll: list->setScrollOffset(s.arg, nullptr); break;
        case kScrollBySender: list->setScrollOffset(s.arg, &sender); break;
        case kRecreate: list->recreateList(s.arg); break;
        }
        EXPECT_EQ(answer, s.answer) << "step " << i;
        EXPECT_EQ(list->selectedItem, s.selected) << "step " << i;
        EXPECT_EQ(list->scrollOffset, s.offset) << "step " << i;
        EXPECT_EQ(fake.calls, s.calls) << "step " << i;
    }
}

TEST_F(ListBox, OnlyChangesMarkItForRedrawing) {
    VykListBox* list = makeList(30);
    const std::function<void()> same[] = {
        [&] { list->setItem(-1); },
        [&] { list->setFont(kNormalFont); },
        [&] { list->setFontColor(kWhiteCColor); },
        [&] { list->setSelectionFontColor(kWhiteCColor); },
        [&] { list->setBackColor(kBlackCColor); },
        [&] { list->setFrameColor(kBlackCColor); },
        [&] { list->setShadowColor(kRedCColor); },
        [&] { list->setHoriAlign(kLeftText); },
        [&] { list->setStyle(0); },
        [&] { list->setTxtFace(kNormalFace); },
        [&] { list->setTextInset(CPoint(0, 0)); },
        [&] { list->setScrollOffset(0, nullptr); },
        [&] { list->setTextTransparency(false); },  // never marks
        [&] { list->setItemHeight(14); },           // never marks
    };
    for (size_t i = 0; i < std::size(same); ++i) {
        list->setDirty(false);
        same[i]();
        EXPECT_FALSE(list->isDirty()) << i;
    }
    const std::function<void()> changed[] = {
        [&] { list->setItem(3); },
        [&] { list->setFont(kNormalFontSmall); },
        [&] {
            list->setFontColor(CColor{255, 255, 255, 254});
        },  // alpha counts
        [&] { list->setSelectionFontColor(kRedCColor); },
        [&] {
            list->setBackColor(CColor{1, 0, 0, 255});
        },
        [&] {
            list->setSelectionBackColor(CColor{1, 0, 0, 255});
        },
        [&] { list->setFrameColor(kWhiteCColor); },
        [&] { list->setShadowColor(kBlackCColor); },
        [&] { list->setHoriAlign(kCenterText); },
        [&] { list->setStyle(4); },
        [&] { list->setTxtFace(kBoldFace); },
        [&] { list->setTextInset(CPoint(4, 3)); },
        [&] { list->setItemText(0, "x"); },
        [&] { list->recreateList(3); },
    };
    for (size_t i = 0; i < std::size(changed); ++i) {
        list->setDirty(false);
        changed[i]();
        EXPECT_TRUE(list->isDirty()) << i;
    }
}

TEST_F(ListBox, RowsHoldAtMost255CharactersAndIgnoreBadIndices) {
    VykListBox* list = makeList(3);
    const std::string longText(300, 'x');
    list->setItemText(0, longText.c_str());
    EXPECT_EQ(std::string(list->getItemText(0)), longText.substr(0, 255));
    list->setItemText(0, std::string(255, 'y').c_str());
    EXPECT_EQ(std::strlen(list->getItemText(0)), 255u);
    list->setItemText(0, "Short");
    EXPECT_STREQ(list->getItemText(0), "Short");
    list->setItemText(0, nullptr);
    list->setItemText(-1, "bad");
    list->setItemText(3, "bad");
    EXPECT_STREQ(list->getItemText(0), "Short");
    EXPECT_STREQ(list->getItemText(1), "Program 1");
    EXPECT_STREQ(list->getItemText(2), "Program 2");
    list->recreateList(2);
    EXPECT_STREQ(list->getItemText(0), "");
    list->recreateList(-4);  // no rows
    EXPECT_EQ(list->itemCount, 0);
    EXPECT_EQ(list->getItemText(0), nullptr);
}

// A list that cannot have its rows shows none and still takes clicks.
class StarvedList : public VykListBox {
public:
    using VykListBox::VykListBox;

protected:
    Row* newRows(int32_t) override { return nullptr; }
};

TEST_F(ListBox, WithoutRowStorageItShowsNoRowsAndStaysUsable) {
    auto* list = add(new StarvedList(kProgramList, &fake, 3334, 0, nullptr));
    list->recreateList(30);
    EXPECT_EQ(list->itemCount, 0);
    list->setItemText(0, "Program");
    EXPECT_EQ(list->getItemText(0), nullptr);
    list->setItem(0);
    EXPECT_FALSE(list->selectNextItem());
    EXPECT_FALSE(list->selectPrevItem());
    list->setScrollOffset(3, nullptr);
    EXPECT_EQ(list->selectedItem, -1);
    EXPECT_EQ(list->scrollOffset, 0);
    EXPECT_TRUE(fake.calls.empty());
    click(CPoint(200, 100));
    EXPECT_EQ(fake.calls, (Calls{"hit", "changed 0"}));
    redraw();
    EXPECT_EQ(pixel(200, 100), 0x000000u);  // the list's plain black
}

TEST_F(ListBox, ClicksSelectTheRowUnderThePointer) {
    VykListBox* list = makeList(30);
    click(CPoint(200, 87 + 3 * 14 + 5));
    EXPECT_EQ(list->selectedItem, 3);
    EXPECT_EQ(fake.calls, (Calls{"hit", "changed 0"}));
    ASSERT_EQ(fake.hits.size(), 1u);
    EXPECT_EQ(fake.hits[0], list);

    // Scrolled by 5: the first row shown is row 5. Any button selects.
    list->setScrollOffset(5, nullptr);
    fake.clear();
    click(CPoint(200, 88), kRButton);
    EXPECT_EQ(list->selectedItem, 5);
    EXPECT_EQ(fake.calls, (Calls{"hit", "changed 0"}));

    // The two pixels below the 25th row belong to a 26th: clicking there
    // selects it and scrolls it into view.
    list->setScrollOffset(0, nullptr);
    fake.clear();
    click(CPoint(200, 87 + 350));
    EXPECT_EQ(list->selectedItem, 25);
    EXPECT_EQ(list->scrollOffset, 1);
    EXPECT_EQ(fake.calls, (Calls{"hit", "scroll 1 5", "changed 0"}));

    // A mouse-disabled list only reports the hit.
    list->setMouseEnabled(false);
    fake.clear();
    CPoint where(200, 100);
    list->mouse(frame->getContext(), where, kLButton);
    EXPECT_EQ(fake.calls, Calls{"hit"});
    EXPECT_EQ(list->selectedItem, 25);
}

TEST_F(ListBox, AClickBelowTheLastRowKeepsTheSelectionAndStillCallsTheListener) {
    VykListBox* list = makeList(3);
    list->setItem(1);
    fake.clear();
    click(CPoint(200, 87 + 10 * 14));
    EXPECT_EQ(list->selectedItem, 1);
    EXPECT_EQ(fake.calls, (Calls{"hit", "changed 0"}));
}

// ---- drawing ----

const CColor kBack{0, 0, 200, 255};
const CColor kFrameLine{0, 200, 0, 255};
const CColor kSelBack{200, 0, 0, 255};
const CColor kFont{255, 255, 255, 255};
const CColor kSelFont{255, 255, 0, 255};
const CColor kShadow{255, 0, 255, 255};

// Rows of 14 at y 20, 34, 48, 62; four fit.
const CRect kSmall(20, 20, 120, 76);

class ListDrawing : public ListBox {
protected:
    VykListBox* styled(int32_t rows, const char* text = "IIII") {
        auto* list = add(new VykListBox(kSmall, &fake, 1, rows, nullptr));
        for (int32_t i = 0; i < rows; ++i) list->setItemText(i, text);
        list->setBackColor(kBack);
        list->setFrameColor(kFrameLine);
        list->setSelectionBackColor(kSelBack);
        list->setFontColor(kFont);
        list->setSelectionFontColor(kSelFont);
        list->setShadowColor(kShadow);
        return list;
    }
    // Whether text in colour `ink` was drawn over `back` in `area`: some
    // pixel lies at least halfway from `back` to `ink`, on the line between
    // them (the text is smoothed, so few pixels are pure).
    bool has(const CRect& area, const CColor& ink, const CColor& back = kBack) {
        const double d[3] = {double(ink.red - back.red), double(ink.green - back.green), double(ink.blue - back.blue)};
        const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const uint32_t p = pixel(x, y);
                const double q[3] = {double(int(p >> 16) - back.red), double(int((p >> 8) & 255) - back.green),
                                     double(int(p & 255) - back.blue)};
                const double a = (q[0] * d[0] + q[1] * d[1] + q[2] * d[2]) / dd;
                double off = 0.0;
                for (int i = 0; i < 3; ++i) off += (q[i] - a * d[i]) * (q[i] - a * d[i]);
                if (a >= 0.5 && off <= 30.0 * 30.0) return true;
            }
        return false;
    }
    // The leftmost column of `area` with a pixel other than `back`.
    int firstInk(const CRect& area, uint32_t back) {
        for (int x = area.left; x < area.right; ++x)
            for (int y = area.top; y < area.bottom; ++y)
                if (pixel(x, y) != back) return x;
        return -1;
    }
};

TEST_F(ListDrawing, RowsInTheirColours) {
    VykListBox* list = styled(3);
    list->setItem(1);
    redraw();
    EXPECT_EQ(pixel(20, 20), Rgb(kFrameLine));  // the outline
    EXPECT_EQ(pixel(119, 75), Rgb(kFrameLine));
    EXPECT_EQ(pixel(110, 27), Rgb(kBack));     // row 0 beside its text
    EXPECT_EQ(pixel(110, 34), Rgb(kSelBack));  // row 1, selected, from its top
    EXPECT_EQ(pixel(110, 47), Rgb(kSelBack));  // to its bottom
    EXPECT_EQ(pixel(110, 48), Rgb(kBack));     // row 2
    EXPECT_EQ(pixel(110, 70), Rgb(kBack));     // below the last row
    EXPECT_TRUE(has(CRect(21, 21, 60, 34), kFont));
    EXPECT_FALSE(has(CRect(21, 21, 60, 34), kSelFont));
    EXPECT_FALSE(has(CRect(21, 34, 60, 48), kFont, kSelBack));
    EXPECT_TRUE(has(CRect(21, 34, 60, 48), kSelFont, kSelBack));
    EXPECT_FALSE(has(CRect(21, 21, 119, 75), kShadow));

    // The smaller font's rows start a pixel higher.
    list->setFont(kNormalFontSmaller);
    redraw();
    EXPECT_EQ(pixel(110, 33), Rgb(kSelBack));
    EXPECT_EQ(pixel(110, 47), Rgb(kSelBack));
    EXPECT_EQ(pixel(110, 48), Rgb(kBack));
}

// A name too long for its row ends in an ellipsis before the list's edge;
// a name that fits is drawn whole, however close it comes.
TEST_F(ListDrawing, ANameTooLongEndsInAnEllipsisInsideTheList) {
    VykListBox* list = styled(3);
    list->setFont(kNormalFontSmall);
    list->setTextInset(CPoint(4, 3));
    COffscreenContext context(frame, 10, 10);
    context.setFont(kNormalFontSmall);
    const std::string fits = "Double Bifurcated";
    ASSERT_LT(context.utf8Width(fits), list->textRoom());
    std::string exact = fits;  // as wide as the room, or a letter short of it
    while (context.utf8Width(exact + "l") <= list->textRoom()) exact += "l";
    const std::string tooLong = "Double Bifurcated Sprocket Flanger";
    ASSERT_GT(context.utf8Width(tooLong), list->textRoom());
    list->setItemText(0, fits.c_str());
    list->setItemText(1, exact.c_str());
    list->setItemText(2, tooLong.c_str());
    EXPECT_EQ(list->shownText(&context, 0), fits);
    EXPECT_EQ(list->shownText(&context, 1), exact);
    const std::string shown = list->shownText(&context, 2);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
    EXPECT_EQ(tooLong.compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0) << shown;
    EXPECT_LE(context.utf8Width(shown), list->textRoom());
    // Drawn: no letter in the list's last column, where the edge's air is.
    redraw();
    for (int32_t row = 0; row < 3; ++row) {
        const CRect rect(kSmall.right - 1, kSmall.top + 14 * row + 1, kSmall.right, kSmall.top + 14 * row + 13);
        EXPECT_FALSE(has(rect, kFont)) << row;
    }
    EXPECT_TRUE(has(CRect(100, 48, 118, 62), kFont));  // the ellipsis
}

TEST_F(ListDrawing, ShadowInsetNoTextAndNoDraw) {
    VykListBox* list = styled(2);
    list->setStyle(VykListBox::kShadowStyle);
    redraw();
    EXPECT_TRUE(has(CRect(21, 21, 60, 48), kShadow));

    list->setStyle(0);
    redraw();
    const int plain = firstInk(CRect(21, 22, 119, 33), Rgb(kBack));
    list->setTextInset(CPoint(4, 0));
    redraw();
    EXPECT_EQ(firstInk(CRect(21, 22, 119, 33), Rgb(kBack)), plain + 4);

    list->setItem(0);
    list->setStyle(VykListBox::kNoTextStyle);
    redraw();
    EXPECT_FALSE(has(CRect(21, 35, 119, 75), kFont));
    EXPECT_FALSE(has(CRect(21, 21, 119, 34), kSelFont, kSelBack));
    EXPECT_EQ(pixel(110, 25), Rgb(kSelBack));  // the selection still shows

    list->setStyle(VykListBox::kNoDrawStyle);
    redraw();
    EXPECT_EQ(pixel(20, 20), Rgb(kGreyBack));  // the frame's own background
    EXPECT_EQ(pixel(110, 25), Rgb(kGreyBack));
    EXPECT_FALSE(list->isDirty());
}

// Bevelled rows: no outline; the top and left edges of every row light
// (raised, in the frame colour) or dark (sunken, in the back colour), the
// bottom edge of the last row the other way round.
TEST_F(ListDrawing, BevelledRows) {
    VykListBox* list = styled(2);
    list->setStyle(VykListBox::kRaisedStyle);
    redraw();
    EXPECT_EQ(pixel(60, 20), Rgb(kFrameLine));  // row 0's top
    EXPECT_EQ(pixel(20, 40), Rgb(kFrameLine));  // row 1's left
    EXPECT_EQ(pixel(60, 34), Rgb(kFrameLine));  // row 1's top
    EXPECT_EQ(pixel(60, 48), Rgb(kBack));       // row 1's bottom
    EXPECT_EQ(pixel(119, 70), Rgb(kBack));      // no outline
    list->setStyle(VykListBox::kSunkenStyle);
    redraw();
    EXPECT_EQ(pixel(60, 20), Rgb(kBack));
    EXPECT_EQ(pixel(20, 40), Rgb(kBack));
    EXPECT_EQ(pixel(60, 48), Rgb(kFrameLine));
}

TEST_F(ListDrawing, BackgroundImageFromTheListsOwnOffset) {
    CBitmap* back = StripBitmap(100, 100, {kRedCColor, kGreenCColor}, true);
    auto* list = add(new VykListBox(kSmall, &fake, 1, 0, back));
    back->forget();
    list->setBackOffset(CPoint(100, 0));
    redraw();
    EXPECT_EQ(pixel(20, 20), Rgb(kGreenCColor));
    EXPECT_EQ(pixel(119, 75), Rgb(kGreenCColor));
    list->setTransparency(true);  // the image, keyed, still shows
    redraw();
    EXPECT_EQ(pixel(60, 60), Rgb(kGreenCColor));
}

}  // namespace
}  // namespace vyk::test
