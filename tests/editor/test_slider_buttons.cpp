// The learnable slider and the editor's buttons under scripted mouse events:
// what each mouse state does, the drag's numbers, the host's edit gestures,
// and which image each state shows (pixel probes).
#include <cmath>
#include <limits>

#include "editor/VykButtons.h"
#include "editor/VykSlider.h"
#include "tests/editor/ControlsFixture.h"

namespace vyk::test {
namespace {

// A column-like slider: 100 pixels of travel, value 0 at the bottom. With
// no handle a pointer at height y points to 1 - (y - 9) / 100, so value v
// lies at y = 109 - 100 v.
const CRect kColumn(10, 10, 30, 111);
// Rounds to whole pixels, so At(0.5) is 59 and At(0.7) is 39, which the slider reads back as
// exactly 0.5 and 0.7.
constexpr CCoord At(double v) { return CCoord(std::lround(109.0 - 100.0 * v)); }
// The tag also shows up in the learn call, as "learn 3".
constexpr int32_t kColumnTag = 3;

class Slider : public ControlTest {
protected:
    // Builds a column slider over kColumn with no handle and 42 strip frames unless told
    // otherwise, starting at the given value; clearing the dirty flag lets later redraws and dirty
    // checks start from a drawn state.
    VykVerticalSliderLearnable* column(float value, CBitmap* strip = nullptr, int32_t frames = 42) {
        auto* s = add(new VykVerticalSliderLearnable(kColumn, &fake, kColumnTag, 10, 110, nullptr, strip, frames,
                                                     CPoint(), CVerticalSlider::kBottom));
        s->setValue(value);
        s->setDirty(false);
        return s;
    }
    // Expected host gestures for the column slider, true for each begin and false for each end, in
    // order.
    std::vector<Gesture> gestures(std::initializer_list<bool> begins) {
        std::vector<Gesture> out;
        for (bool b : begins) out.push_back({b, kColumnTag});
        return out;
    }
};

TEST_F(Slider, FilmStripImageIsTheRoundedValueTimes42AtMost41) {
    std::vector<CColor> colours;
    for (int i = 0; i < 42; ++i) colours.push_back(IndexColour(i));
    // One frame per index colour, each as tall as the slider's 101 pixels, so the sampled pixel
    // shows which frame was drawn.
    CBitmap* strip = StripBitmap(20, 101, colours, true);
    VykVerticalSliderLearnable* s = column(0.0f, strip);
    strip->forget();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Traced: 0.0119 x 42 = 0.4998 rounds to 0 but 0.012 x 42 = 0.504 rounds to 1; 0.97 x 42 =
    // 40.74 gives 41, and 1.0 or 1.5 (42, 63) are capped at 41; below zero and not a number both
    // show the first frame.
    const struct {
        float value;
        int index;
    } cases[] = {{0.0f, 0},   {0.0119f, 0}, {0.012f, 1}, {0.5f, 21}, {0.96f, 40},
                 {0.97f, 41}, {1.0f, 41},   {1.5f, 41},  {-0.2f, 0}, {nan, 0}};
    for (const auto& c : cases) {
        s->setValue(c.value);
        redraw();
        // The point (20, 60) lies inside the column, so the probe sees whichever frame the value
        // picked.
        EXPECT_EQ(pixel(20, 60), Rgb(IndexColour(c.index))) << c.value;
    }
}

TEST_F(Slider, BackdropFromTheSlidersPlaceThenHandleByStyle) {
    CBitmap* backdrop = StripBitmap(10, 200, {kRedCColor, kGreenCColor, kBlueCColor}, true);
    VykVerticalSliderLearnable* s = column(0.0f, nullptr, 1);
    s->setBackdrop(backdrop);
    backdrop->forget();  // the slider keeps its own reference
    redraw();
    // The slider spans x 10 to 30, yet the backdrop shows green at 12 and blue at 25. It is cut at
    // the slider's place in the frame, not drawn from the slider's own left edge.
    EXPECT_EQ(pixel(12, 50), Rgb(kGreenCColor));
    EXPECT_EQ(pixel(25, 50), Rgb(kBlueCColor));
    s->setBackdrop(nullptr);
    redraw();
    EXPECT_EQ(pixel(12, 50), 0x000000u);  // an empty slider is black

    CBitmap* handle = SolidBitmap(20, 10, kYellowCColor);
    for (int32_t style : {CVerticalSlider::kTop, CVerticalSlider::kBottom}) {
        // A 20 x 10 yellow handle over 100 pixels of travel from 0 to 100. Value 0.25 puts its top
        // 25 pixels down for kTop, and 25 pixels up from 100, at 75, for kBottom.
        auto* bar = add(new VykVerticalSliderLearnable(CRect(100, 0, 120, 110), &fake, 1, 0, 100, handle, nullptr, 1,
                                                       CPoint(), style));
        bar->setValue(0.25f);
        redraw();
        const int top = style == CVerticalSlider::kTop ? 25 : 75;  // value 0 at the top or at the bottom
        // Probes just above, on the first and last rows, and just below prove the handle is
        // exactly 10 pixels tall at that spot.
        EXPECT_EQ(pixel(110, top - 1), 0x000000u) << style;
        EXPECT_EQ(pixel(110, top), Rgb(kYellowCColor)) << style;
        EXPECT_EQ(pixel(110, top + 9), Rgb(kYellowCColor)) << style;
        EXPECT_EQ(pixel(110, top + 10), 0x000000u) << style;
        // Removed so the bar drawn for the next style is the only one in that spot.
        frame->removeView(bar);
    }
    handle->forget();
}

TEST_F(Slider, DragFollowsThePointerAndClampsWithinOneGesture) {
    VykVerticalSliderLearnable* s = column(0.2f);
    // With no handle, the press jumps straight to the pointer's value and starts the drag.
    press(CPoint(20, At(0.5)));
    EXPECT_NEAR(s->getValue(), 0.5f, 1e-6);
    EXPECT_TRUE(s->isDragging());
    move(CPoint(20, At(0.7)));
    EXPECT_NEAR(s->getValue(), 0.7f, 1e-6);
    move(CPoint(25, At(0.7)));  // no change in value: nobody is told
    // y 300 reads as 1 - 291 / 100 = -1.91, clamped to 0; y -50 reads as 1.59, clamped to 1.
    move(CPoint(20, 300));
    EXPECT_EQ(s->getValue(), 0.0f);
    move(CPoint(20, -50));
    EXPECT_EQ(s->getValue(), 1.0f);
    release(CPoint(20, -50));
    EXPECT_FALSE(s->isDragging());
    move(CPoint(20, At(0.5)), 0);  // released: no longer follows
    EXPECT_EQ(s->getValue(), 1.0f);
    // One report for each change: 0.5, 0.7, 0 and 1. The hit is reported before any value, and a
    // single begin and end wraps the whole drag.
    ASSERT_EQ(fake.values.size(), 4u);
    EXPECT_NEAR(fake.values[0], 0.5f, 1e-6);
    EXPECT_NEAR(fake.values[1], 0.7f, 1e-6);
    EXPECT_EQ(fake.values[2], 0.0f);
    EXPECT_EQ(fake.values[3], 1.0f);
    EXPECT_EQ(fake.calls.front(), "hit");
    EXPECT_EQ(editor->gestures, gestures({true, false}));
}

// Shift-press at 0.2 with the pointer at 0.7 gives 0.25; 0.2 of travel
// more adds 0.02; letting go of Shift moves the value to the pointer.
TEST_F(Slider, ShiftDragsATenthOfTheWayFromWhereShiftBegan) {
    VykVerticalSliderLearnable* s = column(0.2f);
    press(CPoint(20, At(0.7)), kLButton | kShift);
    EXPECT_NEAR(s->getValue(), 0.25f, 1e-6);
    move(CPoint(20, At(0.9)), kLButton | kShift);
    EXPECT_NEAR(s->getValue(), 0.27f, 1e-6);
    frame->onModifiersChanged(kLButton);
    EXPECT_NEAR(s->getValue(), 0.9f, 1e-6);
    // Shift again mid-drag: fine movement from the value it found.
    frame->onModifiersChanged(kLButton | kShift);
    EXPECT_NEAR(s->getValue(), 0.9f, 1e-6);
    move(CPoint(20, At(0.4)), kLButton | kShift);
    // From 0.9 the pointer falls half the travel, to 0.4, and a tenth of that, 0.05, gives 0.85.
    EXPECT_NEAR(s->getValue(), 0.85f, 1e-6);
    move(CPoint(20, 1000), kLButton | kShift);  // far below: 0.85 - 0.1 x 9.76, pinned
    EXPECT_EQ(s->getValue(), 0.0f);
    release(CPoint(20, 1000));
    EXPECT_EQ(editor->gestures, gestures({true, false}));
    // The five reports are 0.25, 0.27, 0.9, 0.85 and 0.
    EXPECT_EQ(fake.values.size(), 5u);  // the unchanged step told nobody
}

TEST_F(Slider, AnyOtherButtonOrModifierEndsTheDrag) {
    // Control and Alt arrive as modifier changes, and the right and middle buttons as a second
    // mouse-down with the left still held. Either way the drag stops at once.
    for (int32_t extra : {kControl, kAlt, kRButton, kMButton}) {
        fake.clear();
        editor->gestures.clear();
        VykVerticalSliderLearnable* s = column(0.2f);
        press(CPoint(20, At(0.5)));
        move(CPoint(20, At(0.6)));
        if (extra & (kRButton | kMButton)) frame->onMouseDown(CPoint(20, At(0.7)), kLButton | extra, time + 10);
        else frame->onModifiersChanged(kLButton | extra);
        EXPECT_FALSE(s->isDragging()) << extra;
        move(CPoint(20, At(0.9)), kLButton | extra);
        release(CPoint(20, At(0.9)));
        // Once the drag has ended, the move to 0.9 no longer moves the value, so it stays near
        // 0.6, below 0.75.
        EXPECT_LT(s->getValue(), 0.75f) << extra;
        // Ending the drag closes the gesture once; the later release adds no second end.
        EXPECT_EQ(editor->gestures, gestures({true, false})) << extra;
        frame->removeView(s);
    }
}

// Each mouse state of a press, compared whole: learn, default, or nothing.
TEST_F(Slider, MouseStatesChooseLearnDefaultOrNothing) {
    // Every press lands at 0.1, far from the value 0.6, so any case that moved the value would
    // show it. Right, or left with Apple, asks to learn tag 3; left with Control sets the default;
    // each other mix only reports the hit.
    const struct {
        int32_t state;
        float value;
        Calls calls;
    } cases[] = {
        {kRButton, 0.6f, {"hit", "learn 3"}},
        {kLButton | kApple, 0.6f, {"hit", "learn 3"}},
        {kRButton | kShift, 0.6f, {"hit"}},
        {kLButton | kControl, 0.3f, {"hit", "changed 0.3"}},
        {kMButton, 0.6f, {"hit"}},
        {kLButton | kAlt, 0.6f, {"hit"}},
        {kLButton | kShift | kControl, 0.6f, {"hit"}},
        {kLButton | kMButton, 0.6f, {"hit"}},
        {kLButton | kRButton, 0.6f, {"hit"}},
    };
    for (const auto& c : cases) {
        fake.clear();
        VykVerticalSliderLearnable* s = column(0.6f);
        s->setDefaultValue(0.3f);
        click(CPoint(20, At(0.1)), c.state);
        EXPECT_NEAR(s->getValue(), c.value, 1e-6) << c.state;
        EXPECT_EQ(fake.calls, c.calls) << c.state;
        frame->removeView(s);
    }
    // None of these presses opens a host gesture, learn and default included.
    EXPECT_TRUE(editor->gestures.empty());

    // The default when it is the value already: nobody is told.
    fake.clear();
    column(0.5f);
    click(CPoint(20, At(0.1)), kLButton | kControl);
    EXPECT_EQ(fake.calls, Calls{"hit"});
}

TEST_F(Slider, InactiveSliderOnlyReportsTheHitAndDrawsNothing) {
    CBitmap* strip = StripBitmap(20, 101, std::vector<CColor>(42, kRedCColor), true);
    VykVerticalSliderLearnable* s = column(0.4f, strip);
    strip->forget();
    // Turning the slider off marks it dirty, so it will be redrawn.
    s->setActive(false);
    EXPECT_TRUE(s->isDirty());
    // Plain, right and Control clicks alike reach only the hit report, and the value stays 0.4.
    for (int32_t state : {int32_t(kLButton), int32_t(kRButton), kLButton | kControl}) click(CPoint(20, At(0.9)), state);
    EXPECT_EQ(fake.calls, (Calls{"hit", "hit", "hit"}));
    EXPECT_NEAR(s->getValue(), 0.4f, 1e-6);
    redraw();
    // While inactive, the column shows the grey background instead of its red strip frame.
    EXPECT_EQ(pixel(20, 60), Rgb(kGreyBack));
    s->setActive(true);
    redraw();
    EXPECT_EQ(pixel(20, 60), Rgb(kRedCColor));
    s->setMouseEnabled(false);
    fake.clear();
    CPoint where(20, At(0.9));
    // Calling mouse directly, past the frame, shows the slider still reports the hit with the
    // mouse disabled.
    s->mouse(frame->getContext(), where, kLButton);
    EXPECT_EQ(fake.calls, Calls{"hit"});
}

// The program list's scroll bar as the main page places it: handle 9 x 28,
// travel 310 from y 94, value 0 at the top, page jumps on.
class ScrollBar : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        CBitmap* handle = SolidBitmap(9, 28, kYellowCColor);
        // Travel runs from 94 to 432 - 28 = 404, which is 310 pixels, so the bottom of the handle
        // can reach the bottom of the bar.
        bar = add(new VykVerticalSliderLearnable(CRect(310, 94, 319, 432), &fake, 33337, 94, 432 - 28, handle, nullptr,
                                                 1, CPoint(), CVerticalSlider::kTop));
        handle->forget();
        bar->setPageJump(true);
        // At 0.5 the handle top sits 155 pixels down, at 249.
        bar->setValue(0.5f);
        bar->setDirty(false);
    }
    // handleRect is relative to the view, so the view's top is added to get frame coordinates.
    CCoord handleTop() const { return bar->getViewSize().top + bar->handleRect().top; }
    VykVerticalSliderLearnable* bar = nullptr;
};

TEST_F(ScrollBar, ClicksBesideTheHandleJumpToTheEnds) {
    EXPECT_EQ(handleTop(), 94 + 155);
    // y 120 is above the handle, and y 277 is the first row below its 28 rows, 249 to 276. Each
    // click jumps to an end and reports the hit and the new value, without a gesture.
    click(CPoint(314, 120));  // above the handle
    EXPECT_EQ(bar->getValue(), 0.0f);
    bar->setValue(0.5f);
    click(CPoint(314, 277));  // just below it
    EXPECT_EQ(bar->getValue(), 1.0f);
    EXPECT_EQ(fake.calls, (Calls{"hit", "changed 0", "hit", "changed 1"}));
    EXPECT_TRUE(editor->gestures.empty());

    // Without page jumps a press beside the handle drags from there.
    bar->setPageJump(false);
    bar->setValue(0.5f);
    click(CPoint(314, 120));
    // The pointer is 120 - 94 = 26 pixels into the travel, and the value lands at 13 / 310, 13
    // pixels short of that. This drag press opens and closes a gesture.
    EXPECT_NEAR(bar->getValue(), 13.0f / 310.0f, 1e-6);
    EXPECT_EQ(editor->gestures, (std::vector<Gesture>{{true, 33337}, {false, 33337}}));
}

// The handle is hit from 8 pixels above its top to one above its bottom
// (|d + 0.012| <= 28 / 310 x 0.63): a press there does not move it, and a
// drag moves it by as many pixels as the pointer.
TEST_F(ScrollBar, TheHandleKeepsItsDistanceToThePointer) {
    EXPECT_EQ(handleTop(), 249);
    // Probes the zone's top (241), the handle top, mid-handle and the zone's last row (275). Each
    // press leaves the value at 0.5 and reports only the hit.
    for (CCoord y : {241, 249, 263, 275}) {
        bar->setValue(0.5f);
        bar->setDirty(false);  // as drawn
        fake.clear();
        press(CPoint(314, y));
        EXPECT_EQ(bar->getValue(), 0.5f) << y;
        EXPECT_EQ(fake.calls, Calls{"hit"}) << y;
        move(CPoint(314, y + 20));
        // The travel is 310 pixels for a range of 1, so 20 pixels of pointer movement move the
        // handle top by exactly 20.
        EXPECT_EQ(handleTop(), 249 + 20) << y;
        move(CPoint(314, y - 100));
        EXPECT_EQ(handleTop(), 249 - 100) << y;
        release(CPoint(314, y - 100));
    }
    redraw();
    // The last drag left the handle top at 149, and drawing shows it there.
    EXPECT_EQ(pixel(314, 149), Rgb(kYellowCColor));
    // Just outside the zone: page jumps.
    for (const auto& [y, to] : {std::pair{240, 0.0f}, std::pair{276, 1.0f}}) {
        bar->setValue(0.5f);
        click(CPoint(314, y));
        EXPECT_EQ(bar->getValue(), to) << y;
    }
}

// ---- the learn indicator ----

const CRect kIndicator(415, 23, 457, 41);

class LearnIndicator : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // Three frames: red for dark, green for lit, and blue when lit and pressed.
        CBitmap* images = StripBitmap(42, 18, {kRedCColor, kGreenCColor, kBlueCColor});
        button = add(new VykOnOffButtonSemiHidden(kIndicator, &fake, 33334, images));
        images->forget();
    }
    uint32_t shown() {
        redraw();
        // The point (430, 30) lies inside kIndicator.
        return pixel(430, 30);
    }
    VykOnOffButtonSemiHidden* button = nullptr;
};

TEST_F(LearnIndicator, ThreeImagesByValueAndPress) {
    EXPECT_EQ(button->getValue(), 0.0f);
    EXPECT_EQ(shown(), Rgb(kRedCColor));
    press(CPoint(430, 30));
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(shown(), Rgb(kRedCColor));  // dark never shows the pressed image
    button->setValue(1.0f);
    // Lit while held shows the third, pressed image.
    EXPECT_EQ(shown(), Rgb(kBlueCColor));
    move(CPoint(500, 30));
    EXPECT_FALSE(button->isPressed());
    // Moving off while held unpresses it, which shows plain lit.
    EXPECT_EQ(shown(), Rgb(kGreenCColor));
    release(CPoint(500, 30));
    button->setValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(shown(), Rgb(kGreenCColor));  // not a number counts as lit
    button->setValue(0.49f);
    // 0.49 counts as dark.
    EXPECT_EQ(shown(), Rgb(kRedCColor));
}

TEST_F(LearnIndicator, AReleaseInsideCancelsLearning) {
    struct Script {
        const char* what;
        std::vector<CPoint> moves;
        CPoint releaseAt;
        Calls calls;
    };
    // Only a release inside, edges included, reports "unassign"; the value stays 0 in every
    // script.
    const Script scripts[] = {
        {"press and release inside", {}, {430, 30}, {"hit", "unassign"}},
        {"press, move off, release off", {{500, 30}}, {500, 30}, {"hit"}},
        {"move off and back", {{500, 30}, {440, 35}}, {440, 35}, {"hit", "unassign"}},
        {"release on the bottom right edge", {}, {457, 41}, {"hit", "unassign"}},
        {"release just past it", {}, {458, 41}, {"hit"}},
    };
    for (const Script& s : scripts) {
        fake.clear();
        press(CPoint(430, 30));
        for (const CPoint& p : s.moves) move(p);
        release(s.releaseAt);
        EXPECT_EQ(fake.calls, s.calls) << s.what;
        // After each script the button is no longer pressed, ready for the next.
        EXPECT_FALSE(button->isPressed()) << s.what;
        EXPECT_EQ(button->getValue(), 0.0f) << s.what;
    }
    fake.clear();
    click(CPoint(430, 30), kRButton);  // only the left button presses it
    EXPECT_EQ(fake.calls, Calls{"hit"});
}

// ---- kick buttons ----

class Buttons : public ControlTest {};

TEST_F(Buttons, KickButtonReportsTheHitThenOneThenZero) {
    CBitmap* images = StripBitmap(13, 8, {kRedCColor, kGreenCColor});
    // Two frames: red at rest and green while held.
    auto* arrow = add(new VykKickButton(CRect(308, 86, 321, 94), &fake, 33335, 8, images, CPoint()));
    images->forget();
    press(CPoint(312, 90));
    redraw();
    EXPECT_EQ(pixel(312, 90), Rgb(kGreenCColor));
    release(CPoint(312, 90));
    redraw();
    EXPECT_EQ(pixel(312, 90), Rgb(kRedCColor));
    // The press reports the hit and 1, and the release reports 0. Both sit inside one begin and
    // end gesture, and the value returns to 0.
    EXPECT_EQ(fake.calls, (Calls{"hit", "changed 1", "changed 0"}));
    EXPECT_EQ(editor->gestures, (std::vector<Gesture>{{true, 33335}, {false, 33335}}));
    EXPECT_EQ(arrow->getValue(), 0.0f);
    fake.clear();
    // A right click only reports the hit.
    click(CPoint(312, 90), kRButton);
    EXPECT_EQ(fake.calls, Calls{"hit"});
}

class Randomize : public ControlTest {
protected:
    // Builds the button on a strip of the given colours, one frame each.
    VykRandomizeKickButton* make(const std::vector<CColor>& colours) {
        CBitmap* images = StripBitmap(42, 18, colours);
        auto* b = add(new VykRandomizeKickButton(CRect(322, 23, 364, 41), &fake, 33338, 18, images, CPoint()));
        images->forget();
        return b;
    }
    uint32_t shown() {
        redraw();
        return pixel(340, 30);
    }
};

TEST_F(Randomize, LeftClickRandomizesAndRightClickUndoes) {
    VykRandomizeKickButton* b = make({kRedCColor, kGreenCColor});
    EXPECT_FALSE(b->undoClick);
    const struct {
        int32_t state;
        bool undo;
    } cases[] = {{kLButton, false}, {kRButton, true}, {kLButton | kApple, true}, {kLButton, false}};
    for (const auto& c : cases) {
        fake.clear();
        editor->gestures.clear();
        press(CPoint(340, 30), c.state);
        EXPECT_EQ(b->undoClick, c.undo) << c.state;
        EXPECT_EQ(shown(), Rgb(kGreenCColor)) << c.state;  // held: the pressed image
        release(CPoint(340, 30));
        EXPECT_EQ(shown(), Rgb(kRedCColor)) << c.state;
        // Randomize and undo report the same way: the hit, 1 on the press, 0 on the release, and
        // one gesture.
        EXPECT_EQ(fake.calls, (Calls{"hit", "changed 1", "changed 0"})) << c.state;
        EXPECT_EQ(editor->gestures, (std::vector<Gesture>{{true, 33338}, {false, 33338}})) << c.state;
        EXPECT_EQ(b->undoClick, c.undo) << c.state;  // until the next press
    }
}

TEST_F(Randomize, UndoPressFollowsThePointerWithEitherButtonHeld) {
    VykRandomizeKickButton* b = make({kRedCColor, kGreenCColor, kBlueCColor});
    // An undo press on a three-frame strip shows the third image.
    press(CPoint(340, 30), kRButton);
    EXPECT_EQ(shown(), Rgb(kBlueCColor));  // a strip with a third image shows it
    move(CPoint(500, 30), kRButton);
    EXPECT_EQ(b->getValue(), 0.0f);
    move(CPoint(364, 41), kRButton);  // the edges count as inside
    EXPECT_EQ(b->getValue(), 1.0f);
    // Pressing the left button too and then lifting the right keeps the press going, since a
    // button is still held.
    frame->onMouseDown(CPoint(364, 41), kRButton | kLButton, time + 10);
    frame->onMouseUp(CPoint(364, 41), kLButton);  // the right button up, the left held: still pressed
    EXPECT_EQ(b->getValue(), 1.0f);
    move(CPoint(500, 30), kLButton);
    EXPECT_EQ(b->getValue(), 0.0f);
    move(CPoint(340, 30), kLButton);
    release(CPoint(340, 30));
    EXPECT_EQ(b->getValue(), 0.0f);
    EXPECT_TRUE(b->undoClick);
    // Seven reports: the hit, 1 on the press, then 0 and 1 for each trip off and back, and 0 on
    // the release. Switching buttons opens no new gesture.
    EXPECT_EQ(fake.calls, (Calls{"hit", "changed 1", "changed 0", "changed 1", "changed 0", "changed 1", "changed 0"}));
    EXPECT_EQ(editor->gestures, (std::vector<Gesture>{{true, 33338}, {false, 33338}}));
}

// ---- the clip indicator ----

TEST_F(Buttons, ClipIndicatorReactsOnlyWhileLitToTheLeftButton) {
    // Two frames: black when dark and red when lit.
    CBitmap* images = StripBitmap(26, 12, {kBlackCColor, kRedCColor});
    auto* clip = add(new VykOffButton(CRect(705, 61, 731, 73), &fake, 33349, images));
    images->forget();
    redraw();
    EXPECT_EQ(pixel(710, 65), 0x000000u);
    click(CPoint(710, 65));
    EXPECT_TRUE(fake.calls.empty());  // dark: nothing, nobody called
    clip->setValue(1.0f);
    redraw();
    EXPECT_EQ(pixel(710, 65), Rgb(kRedCColor));
    click(CPoint(710, 65), kRButton);
    click(CPoint(710, 65), kMButton);
    EXPECT_TRUE(fake.calls.empty());
    click(CPoint(710, 65));
    // When lit, only a left click acts: it reports the value 1 with no hit report and opens no
    // gesture.
    EXPECT_EQ(fake.calls, Calls{"changed 1"});
    EXPECT_TRUE(editor->gestures.empty());
}

}  // namespace
}  // namespace vyk::test
