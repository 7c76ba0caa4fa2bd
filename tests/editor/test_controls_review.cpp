// Every control in its states, drawn with the editor's built-in images,
// checked for what it shows and written as PNG files for review: a sheet of
// each control's states. The editor's own page is drawn and checked by the
// page tests (test_main_page.cpp).
#include <cstdio>
#include <filesystem>
#include <string>

#include "editor/BuiltinImages.h"
#include "editor/EditorBitmaps.h"
#include "editor/VykButtons.h"
#include "editor/VykLabels.h"
#include "editor/VykListBox.h"
#include "editor/VykSlider.h"
#include "editor/VykTextEdit.h"
#include "tests/editor/ControlsFixture.h"

namespace vyk::test {
namespace {

using guitest::Differing;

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

// One row per control, its states from left to right, kept for review; the
// learn lamps and indicators show the image of their state, a list in every
// style its selected row, and a field being edited differs from the same
// field at rest.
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
    CView* lamps[2];
    for (int i = 0; i < 2; ++i) {
        auto* lamp = add(new VykLabel(CRect(330 + 30 * i, 10, 330 + 30 * i + W(189), 10 + H(189) / 2), image(189), 2));
        lamp->setValue(float(i));
        lamps[i] = lamp;
    }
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
    CView* fields[3];
    for (int i = 0; i < 3; ++i) {
        auto* f = styleField(add(new VykTextEdit(CRect(400 + 60 * i, 90, 400 + 60 * i + W(131), 90 + H(131)), &fake, i,
                                                 image(131), "123.4", 0)),
                             kNormalFontSmall);
        if (i == 1) f->setActive(false);
        fields[i] = f;
    }
    for (int i = 0; i < 3; ++i) {
        const char* texts[3] = {"Rate Hz", "Modulation Frequency Hz", "Feedback Amount %"};
        styleField(add(new VykTextEditWrap(CRect(400 + 60 * i, 120, 400 + 60 * i + W(134), 120 + H(134)), &fake, 10 + i,
                                           2, image(134), texts[i], 0)),
                   kNormalFontSmaller);
    }
    // A list in every style: plain, shadow, raised, sunken.
    const int32_t styles[4] = {0, VykListBox::kShadowStyle, VykListBox::kRaisedStyle, VykListBox::kSunkenStyle};
    VykListBox* lists[4];
    for (int i = 0; i < 4; ++i) {
        auto* l = lists[i] = add(new VykListBox(CRect(10 + 150 * i, 210, 150 + 150 * i, 280), &fake, 1, 5, nullptr));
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
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Differing(frame, lamps[i]->frameRect(), image(189)->getSurface(), CPoint(0, i * H(189) / 2)), 0);
    for (int i = 0; i < 3; ++i)  // dark, lit, lit and held
        EXPECT_EQ(Differing(frame, indicators[i]->frameRect(), image(135)->getSurface(), CPoint(0, i * H(135) / 3)), 0);
    for (const VykListBox* l : lists) {
        const CRect r = l->frameRect();
        const int right = int(r.right) - 3, row = int(r.top) + l->itemHeight / 2;
        EXPECT_NE(pixel(right, row), 0x010000u);
        EXPECT_EQ(pixel(right, row + l->itemHeight), 0x010000u);
        EXPECT_NE(pixel(right, row + 2 * l->itemHeight), 0x010000u);
    }
    // The third field at rest looks as the first.
    const CRect edited = fields[2]->frameRect();
    EXPECT_EQ(Differing(frame, edited, frame->getImage(), fields[0]->frameRect().topLeft()), 0);
    release(CPoint(400 + 100 + 5, 15));
    press(CPoint(400 + 100 + 5, 55), kRButton);
    EXPECT_TRUE(randomize[2]->undoClick);
    // And edit the third text field.
    write("control-states-2.png");
    release(CPoint(400 + 100 + 5, 55));
    doubleClick(CPoint(400 + 120 + 5, 95));
    write("control-states-3.png");
    EXPECT_GT(Differing(frame, edited, frame->getImage(), fields[0]->frameRect().topLeft()), 20);
}

}  // namespace
}  // namespace vyk::test
