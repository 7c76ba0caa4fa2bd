// Every control in its states, drawn with the editor's built-in images and
// written as PNG files for review: the main page as the editor will lay it
// out, a sheet of each control's states, and the about box shown.
#include <cstdio>
#include <filesystem>
#include <string>

#include "editor/BuiltinImages.h"
#include "editor/EditorBitmaps.h"
#include "editor/LaunchWebPage.h"
#include "editor/VykButtons.h"
#include "editor/VykLabels.h"
#include "editor/VykListBox.h"
#include "editor/VykSlider.h"
#include "editor/VykTextEdit.h"
#include "tests/editor/ControlsFixture.h"

namespace vyk::test {
namespace {

// clang-format off
const char* const kCategories[24] = {
    "Assorted FX",  "Chorus",        "Delay",       "Envelope Follower", "Feedback",    "Filter Effects",
    "Filter Utilities", "Flanger",   "FM",          "Granular",          "Limiter",     "Modular Synth",
    "Multitap",     "Pan Effects",   "Pitch Shift", "Pitch Sweep",       "Pitch Track", "Random",
    "Test Tones",   "Third Party",   "Tremolo",     "User Presets",      "Utilities",   "Vibrato"};

class Review : public ControlTest {
protected:
    void TearDown() override {
        for (CBitmap* b : images)
            if (b) b->forget();
    }
    // The built-in image `id`, held until the test ends.
    CBitmap* image(int32_t id) {
        CBitmap*& slot = images[id - 128];
        if (!slot) slot = new CBitmap(DrawBuiltinImage(id));
        return slot;
    }
    CCoord W(int32_t id) { return image(id)->getWidth(); }
    CCoord H(int32_t id) { return image(id)->getHeight(); }
    void write(const char* name) {
        const std::string dir = VYK_CONTROL_REVIEW_DIR;
        std::filesystem::create_directories(dir);
        const std::string path = dir + "/" + name;
        redraw();
        ASSERT_TRUE(frame->writePng(path.c_str())) << path;
        std::printf("review image: %s\n", path.c_str());
    }
    template <typename Field>
    Field* styleField(Field* f, int32_t font) {
        f->setFont(font);
        f->setFontColor(kBlackCColor);
        f->setHoriAlign(kCenterText);
        f->setBackColor(kWhiteCColor);
        return f;
    }
    VykListBox* list(const CRect& r, int32_t tag) {
        auto* l = add(new VykListBox(r, &fake, tag, 0, image(128)));
        l->setBackOffset(r.topLeft());
        l->setFont(kNormalFontSmall);
        l->setHoriAlign(kLeftText);
        l->setFontColor(kBlackCColor);
        l->setSelectionBackColor(CColor{1, 0, 0, 255});
        l->setSelectionFontColor(kSelectedTextCColor);
        l->setTextInset(CPoint(4, 3));
        return l;
    }
    VykVerticalSliderLearnable* column(CCoord x, CCoord y, int32_t tag, float value) {
        auto* s = add(new VykVerticalSliderLearnable(CRect(x, y, x + W(129) / 42, y + H(129)), &fake, tag, y,
                                                     y + H(129), nullptr, image(129), 42, CPoint(),
                                                     CVerticalSlider::kBottom));
        s->setBackdrop(image(128));
        s->setValue(value);
        return s;
    }

    CBitmap* images[62] = {};
};
// clang-format on

TEST_F(Review, MainPage) {
    frame->setBackground(image(128));
    const char* descriptions[7] = {"Delay Time ms",           "Feedback %", "Mod Depth %", "Rate Hz", "Mix %",
                                   "Modulation Frequency Hz", "---"};
    const char* values[7] = {"250.0", "45.00", "5.000", "0.750", "100.0", "12.50", " "};
    for (int i = 0; i < 7; ++i) {
        const CCoord dx = 50 * i;
        VykVerticalSliderLearnable* s = column(384 + dx, 151, i, float(i) / 6.0f);
        auto* lamp = add(new VykLabel(CRect(383 + dx, 146, 383 + dx + W(189), 146 + H(189) / 2), image(189), 2));
        lamp->setValue(i == 3 ? 0.0f : 1.0f);  // column 3 is learning
        const bool active = i != 6;
        s->setActive(active);
        auto* value = styleField(add(new VykTextEdit(CRect(372 + dx, 115, 372 + dx + W(131), 115 + H(131)), &fake, i,
                                                     image(131), values[i], 0)),
                                 kNormalFontSmall);
        auto* minimum = styleField(add(new VykTextEdit(CRect(372 + dx, 334, 372 + dx + W(132), 334 + H(132)), &fake, i,
                                                       image(132), "0.000", 0)),
                                   kNormalFontSmall);
        auto* maximum = styleField(
            add(new VykTextEdit(CRect(372 + dx, 84, 372 + dx + W(133), 84 + H(133)), &fake, i, image(133), "500.0", 0)),
            kNormalFontSmall);
        auto* description = styleField(add(new VykTextEditWrap(CRect(372 + dx, 365, 372 + dx + W(134), 365 + H(134)),
                                                               &fake, i, 2, image(134), descriptions[i], 0)),
                                       kNormalFontSmaller);
        value->setActive(active);
        minimum->setActive(active);
        maximum->setActive(active);
        description->setActive(active);
    }
    VykListBox* categories = list(CRect(24, 87, 141, 443), 3333);
    categories->recreateList(24);
    for (int32_t i = 0; i < 24; ++i) categories->setItemText(i, kCategories[i]);
    categories->setItem(2);
    VykListBox* programs = list(CRect(160, 87, 306, 439), 3334);
    programs->setBackColor(CColor{238, 238, 238, 255});
    programs->recreateList(30);
    for (int32_t i = 0; i < 30; ++i) programs->setItemText(i, ("Echo Program " + std::to_string(i + 1)).c_str());
    programs->setItem(7);
    add(new VykKickButton(CRect(308, 86, 308 + W(136), 86 + H(136) / 2), &fake, 33335, H(136) / 2, image(136),
                          CPoint()));
    add(new VykKickButton(CRect(308, 433, 308 + W(137), 433 + H(137) / 2), &fake, 33336, H(137) / 2, image(137),
                          CPoint()));
    auto* bar = add(new VykVerticalSliderLearnable(CRect(310, 94, 319, 432), &fake, 33337, 94, 432 - H(138), image(138),
                                                   nullptr, 1, CPoint(), CVerticalSlider::kTop));
    bar->setBackdrop(image(128));
    bar->setPageJump(true);
    bar->setValue(0.4f);
    auto* comment = styleField(add(new VykTextEditWrap(CRect(376, 408, 716, 438), &fake, 33333, 2, image(128),
                                                       "A slow tape echo with a wobbling delay time; slider 4 sets "
                                                       "the wobble and slider 5 the mix of wet and dry.",
                                                       0)),
                               kNormalFontSmall);
    comment->setBackOffset(CPoint(376, 408));
    add(new VykRandomizeKickButton(CRect(322, 23, 322 + W(188), 23 + H(188) / 2), &fake, 33338, H(188) / 2, image(188),
                                   CPoint()));
    add(new COnOffButton(CRect(277, 23, 277 + W(188), 23 + H(188) / 2), &fake, 33345, image(188)));
    add(new COnOffButton(CRect(368, 25, 368 + W(148), 25 + H(148) / 2), &fake, 33344, image(148)));
    const CRect shown((W(128) - W(139)) / 2 + 30, (H(128) - H(139)) / 2, (W(128) - W(139)) / 2 + 30 + W(139),
                      (H(128) - H(139)) / 2 + H(139));
    add(new VykSplashScreen(CRect(530, 22, 640, 69), &fake, 33342, image(139), shown, CPoint(), CRect(13, 76, 218, 89),
                            kHomePageUrl));
    auto* learn =
        add(new VykOnOffButtonSemiHidden(CRect(415, 23, 415 + W(135), 23 + H(135) / 3), &fake, 33334, image(135)));
    learn->setValue(1.0f);
    auto* clip = add(new VykOffButton(CRect(705, 61, 705 + W(140), 61 + H(140) / 2), &fake, 33349, image(140)));
    clip->setValue(1.0f);
    write("main-page-controls.png");

    // The about box over it, after a click.
    click(CPoint(580, 40));
    write("main-page-about-shown.png");
    click(CPoint(10, 10));
}

// One row per control, its states from left to right.
TEST_F(Review, StatesSheet) {
    frame->setBackgroundColor(CColor{40, 44, 52, 255});
    // Sliders: 0, 0.25, 0.5, 0.75, 1, and an inactive one.
    for (int i = 0; i < 6; ++i) {
        VykVerticalSliderLearnable* s = column(10 + 40 * i, 10, i, float(i) / 4.0f);
        if (i == 5) s->setActive(false);
    }
    // Scroll bars at 0, 0.5 and 1.
    for (int i = 0; i < 3; ++i) {
        auto* bar =
            add(new VykVerticalSliderLearnable(CRect(260 + 20 * i, 10, 269 + 20 * i, 190), &fake, 33337, 10,
                                               190 - H(138), image(138), nullptr, 1, CPoint(), CVerticalSlider::kTop));
        bar->setValue(float(i) / 2.0f);
    }
    // Learn lamps off and on.
    for (int i = 0; i < 2; ++i)
        add(new VykLabel(CRect(330 + 30 * i, 10, 330 + 30 * i + W(189), 10 + H(189) / 2), image(189), 2))
            ->setValue(float(i));
    // Learn indicator: dark, lit, lit and pressed (held below).
    VykOnOffButtonSemiHidden* indicators[3];
    for (int i = 0; i < 3; ++i) {
        indicators[i] = add(new VykOnOffButtonSemiHidden(
            CRect(400 + 50 * i, 10, 400 + 50 * i + W(135), 10 + H(135) / 3), &fake, 33334, image(135)));
        indicators[i]->setValue(i == 0 ? 0.0f : 1.0f);
    }
    // Randomize idle, pressed, pressed for undo (held below); arrows idle and pressed.
    VykRandomizeKickButton* randomize[3];
    for (int i = 0; i < 3; ++i)
        randomize[i] = add(new VykRandomizeKickButton(CRect(400 + 50 * i, 50, 400 + 50 * i + W(188), 50 + H(188) / 2),
                                                      &fake, 33338, H(188) / 2, image(188), CPoint()));
    randomize[1]->setValue(1.0f);
    for (int i = 0; i < 2; ++i) {
        add(new VykKickButton(CRect(560 + 20 * i, 50, 560 + 20 * i + W(136), 50 + H(136) / 2), &fake, 33335, H(136) / 2,
                              image(136), CPoint()))
            ->setValue(float(i));
        add(new VykKickButton(CRect(560 + 20 * i, 70, 560 + 20 * i + W(137), 70 + H(137) / 2), &fake, 33336, H(137) / 2,
                              image(137), CPoint()))
            ->setValue(float(i));
    }
    // Clip indicator dark and lit.
    for (int i = 0; i < 2; ++i)
        add(new VykOffButton(CRect(620 + 40 * i, 50, 620 + 40 * i + W(140), 50 + H(140) / 2), &fake, 33349, image(140)))
            ->setValue(float(i));
    // Text fields: active, inactive, being edited; wrapping ones on one and two lines.
    for (int i = 0; i < 3; ++i) {
        auto* f = styleField(add(new VykTextEdit(CRect(400 + 60 * i, 90, 400 + 60 * i + W(131), 90 + H(131)), &fake, i,
                                                 image(131), "123.4", 0)),
                             kNormalFontSmall);
        if (i == 1) f->setActive(false);
    }
    for (int i = 0; i < 3; ++i) {
        const char* texts[3] = {"Rate Hz", "Modulation Frequency Hz", "Feedback Amount %"};
        styleField(add(new VykTextEditWrap(CRect(400 + 60 * i, 120, 400 + 60 * i + W(134), 120 + H(134)), &fake, 10 + i,
                                           2, image(134), texts[i], 0)),
                   kNormalFontSmaller);
    }
    // A list in every style: plain, shadow, raised, sunken.
    const int32_t styles[4] = {0, VykListBox::kShadowStyle, VykListBox::kRaisedStyle, VykListBox::kSunkenStyle};
    for (int i = 0; i < 4; ++i) {
        auto* l = add(new VykListBox(CRect(10 + 150 * i, 210, 150 + 150 * i, 280), &fake, 1, 5, nullptr));
        for (int32_t r = 0; r < 5; ++r) l->setItemText(r, kCategories[r]);
        l->setBackColor(CColor{238, 238, 238, 255});
        l->setFrameColor(CColor{90, 90, 90, 255});
        l->setFontColor(kBlackCColor);
        l->setSelectionBackColor(CColor{1, 0, 0, 255});
        l->setSelectionFontColor(kSelectedTextCColor);
        l->setTextInset(CPoint(4, 0));
        l->setStyle(styles[i]);
        l->setItem(1);
    }
    // Labels: a module caption (one image) and a lamp strip.
    add(new VykLabel(CRect(10, 300, 10 + W(171), 300 + H(171)), image(171)));

    // Hold the third indicator and the third Randomize (an undo press) down.
    press(CPoint(400 + 100 + 5, 15));
    write("control-states-1.png");
    release(CPoint(400 + 100 + 5, 15));
    press(CPoint(400 + 100 + 5, 55), kRButton);
    EXPECT_TRUE(randomize[2]->undoClick);
    // And edit the third text field.
    write("control-states-2.png");
    release(CPoint(400 + 100 + 5, 55));
    doubleClick(CPoint(400 + 120 + 5, 95));
    write("control-states-3.png");
}

}  // namespace
}  // namespace vyk::test
