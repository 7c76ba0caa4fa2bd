// Every control in its states, drawn with the editor's built-in images,
// checked for what it shows and written as PNG files for review: the main
// page as the editor will lay it out, a sheet of each control's states, and
// the about box shown.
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

// The main page's controls as the editor lays them out, kept for review,
// and what they draw: each column's strip at its value (an inactive column
// leaves the page bare), the learning lamp lit in its column only, the
// fields' texts (a long description on two lines), the lists' selected rows;
// the about image over the page after a click, and the page as it was once
// it goes.
TEST_F(Review, MainPage) {
    frame->setBackground(image(128));
    const char* descriptions[7] = {"Delay Time ms",           "Feedback %", "Mod Depth %", "Rate Hz", "Mix %",
                                   "Modulation Frequency Hz", "---"};
    const char* values[7] = {"250.0", "45.00", "5.000", "0.750", "100.0", "12.50", " "};
    CView* sliders[7];
    CView* lamps[7];
    CView* valueFields[7];
    CView* descriptionFields[7];
    for (int i = 0; i < 7; ++i) {
        const CCoord dx = 50 * i;
        VykVerticalSliderLearnable* s = column(384 + dx, 151, i, float(i) / 6.0f);
        auto* lamp = add(new VykLabel(CRect(383 + dx, 146, 383 + dx + W(189), 146 + H(189) / 2), image(189), 2));
        lamp->setValue(i == 3 ? 0.0f : 1.0f);  // column 3 is learning
        sliders[i] = s;
        lamps[i] = lamp;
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
        valueFields[i] = value;
        descriptionFields[i] = description;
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

    auto shows = [this](const CView* view, int32_t id, CPoint from) {
        return Differing(frame, view->frameRect(), image(id)->getSurface(), from);
    };
    auto onPage = [this](const CView* view) {
        const CRect r = view->frameRect();
        return Differing(frame, r, image(128)->getSurface(), r.topLeft());
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE("column " + std::to_string(i));
        // The lamp covers the strip's top.
        const CRect strip = sliders[i]->frameRect(), lamp = lamps[i]->frameRect();
        if (i < 6)  // frame 42 * i / 6
            EXPECT_EQ(Differing(frame, strip, image(129)->getSurface(), CPoint(W(129) / 42 * 7 * i, 0), lamp), 0);
        else EXPECT_EQ(Differing(frame, strip, image(128)->getSurface(), strip.topLeft(), lamp), 0);
        EXPECT_EQ(shows(lamps[i], 189, CPoint(0, i == 3 ? 0 : H(189) / 2)), 0);
        if (i < 6) EXPECT_GT(shows(valueFields[i], 131, CPoint()), 20);  // the value's digits
        else EXPECT_EQ(onPage(valueFields[i]), 0);
    }
    // The long description breaks into two lines.
    auto inked = [this](const CView* view, bool upper) {
        CRect half = view->frameRect();
        (upper ? half.bottom : half.top) = (half.top + half.bottom) / 2;
        return Differing(frame, half, image(134)->getSurface(),
                         CPoint(0, upper ? 0 : half.top - view->frameRect().top));
    };
    EXPECT_GT(inked(descriptionFields[5], true), 20);
    EXPECT_GT(inked(descriptionFields[5], false), 20);
    // A selected row is filled to its right end and its text drawn in the
    // selection's light colour; its neighbours are not.
    for (const VykListBox* l : {categories, programs}) {
        auto row = [l](int32_t r) { return l->frameRect().top + (r - l->scrollOffset) * l->itemHeight; };
        const CCoord right = l->frameRect().right - 3, y = row(l->selectedItem) + l->itemHeight / 2;
        EXPECT_EQ(pixel(int(right), int(y)), 0x010000u);
        EXPECT_NE(pixel(int(right), int(y - l->itemHeight)), 0x010000u);
        EXPECT_NE(pixel(int(right), int(y + l->itemHeight)), 0x010000u);
        int text = 0;
        for (CCoord x = l->frameRect().left; x < right; ++x)
            for (CCoord v = row(l->selectedItem); v < row(l->selectedItem + 1); ++v)
                text += pixel(int(x), int(v)) >= 0xC00000 && (pixel(int(x), int(v)) & 0xFF) >= 0xC0;
        EXPECT_GT(text, 10);
    }

    // The about box over the page after a click, and the page as before
    // after the next.
    cairo_surface_t* before = cairo_surface_create_similar_image(frame->getImage(), CAIRO_FORMAT_ARGB32, 732, 462);
    cairo_t* cr = cairo_create(before);
    cairo_set_source_surface(cr, frame->getImage(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    click(CPoint(580, 40));
    write("main-page-about-shown.png");
    EXPECT_EQ(Differing(frame, shown, image(139)->getSurface(), CPoint()), 0);
    EXPECT_GT(Differing(frame, CRect(0, 0, 732, 462), before, CPoint()), 0);
    click(CPoint(10, 10));
    frame->idle();  // what the box covered, drawn again
    EXPECT_EQ(Differing(frame, CRect(0, 0, 732, 462), before, CPoint()), 0);
    cairo_surface_destroy(before);
}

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
