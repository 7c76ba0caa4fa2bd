// The editor's built-in images: sizes and strip geometry that the window
// layout relies on, opacity, and the controls they make fitting beside each
// other. Mock-ups of both pages and a contact sheet, for review, come from
// the command vyk_review_images.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/editor/ImagePlans.h"

namespace {

using namespace vyk::imagetest;

// One frame's pixels as 0xAARRGGBB words.
std::vector<uint32_t> FramePixels(cairo_surface_t* s, const Plan& p, int frame) {
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    int x0 = p.across ? p.w * frame : 0, y0 = p.across ? 0 : p.h * frame;
    std::vector<uint32_t> px;
    px.reserve(static_cast<size_t>(p.w) * p.h);
    for (int y = y0; y < y0 + p.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        px.insert(px.end(), row + x0, row + x0 + p.w);
    }
    return px;
}

int Channel(uint32_t px, int shift) { return static_cast<int>((px >> shift) & 255); }

// Pixels of strong colour (the accent or the clip red) rather than grey.
int Colourful(const std::vector<uint32_t>& px) {
    int n = 0;
    for (uint32_t v : px) {
        int r = Channel(v, 16), g = Channel(v, 8), b = Channel(v, 0);
        n += std::max({r, g, b}) - std::min({r, g, b}) > 60;
    }
    return n;
}

TEST(BuiltinImages, EveryIdHasItsPlannedSizeAndFrames) {
    ASSERT_EQ(std::size(kPlans), 62u);
    for (int32_t id = 128; id <= 189; ++id) {
        SCOPED_TRACE(id);
        const Plan& p = PlanOf(id);
        ASSERT_EQ(p.id, id);
        Image img = Load(id);
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(cairo_image_surface_get_format(img.get()), CAIRO_FORMAT_ARGB32);
        EXPECT_EQ(W(img.get()), p.across ? p.w * p.frames : p.w);
        EXPECT_EQ(H(img.get()), p.across ? p.h : p.h * p.frames);
        // Frames next to each other must differ, or a control would not
        // change its look with its value.
        for (int f = 1; f < p.frames; ++f)
            EXPECT_NE(FramePixels(img.get(), p, f - 1), FramePixels(img.get(), p, f)) << "frame " << f;
    }
}

TEST(BuiltinImages, IdsOutsideTheTableGiveNothing) {
    for (int32_t id :
         {127, 190, 0, -1, -128, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        EXPECT_EQ(DrawBuiltinImage(id), nullptr) << id;
    }
}

// Controls draw their images plainly or blended; both must look the same.
TEST(BuiltinImages, EveryImageIsOpaque) {
    for (const Plan& p : kPlans) {
        Image img = Load(p.id);
        ASSERT_NE(img, nullptr);
        int frames = p.frames;
        size_t seeThrough = 0;
        for (int f = 0; f < frames; ++f)
            for (uint32_t v : FramePixels(img.get(), p, f)) seeThrough += Channel(v, 24) != 255;
        EXPECT_EQ(seeThrough, 0u) << p.id;
    }
}

// The strip's frame k shows value k / 41: more accent the higher the value.
// Lamps, clip light and buttons light up in the frame the controls pick for "on".
TEST(BuiltinImages, FramesShowTheirValues) {
    const Plan& strip = PlanOf(129);
    Image tube = Load(129);
    ASSERT_NE(tube, nullptr);
    auto accent = [&](int frame) {
        int n = 0;
        for (uint32_t v : FramePixels(tube.get(), strip, frame)) n += Channel(v, 0) - Channel(v, 16) > 60;
        return n;
    };
    for (int k = 1; k < strip.frames; ++k) EXPECT_GT(accent(k), accent(k - 1)) << k;

    struct Lit {
        int32_t id;
        int dark, lit;
    };
    // 189: the upper image is the learning lamp (value 0); 140: dark above,
    // lit below; on/off buttons: off above, on below; 135: off, on, on + pressed.
    for (Lit l : {Lit{189, 1, 0}, Lit{140, 0, 1}, Lit{188, 0, 1}, Lit{148, 0, 1}, Lit{176, 0, 1}, Lit{184, 0, 1},
                  Lit{135, 0, 1}, Lit{135, 0, 2}}) {
        SCOPED_TRACE(l.id);
        Image img = Load(l.id);
        const Plan& p = PlanOf(l.id);
        EXPECT_GT(Colourful(FramePixels(img.get(), p, l.lit)), Colourful(FramePixels(img.get(), p, l.dark)) + 5);
    }
}

// ------------------------------------------------------------------ layout ---

::testing::AssertionResult NoOverlaps(const std::vector<Placed>& controls) {
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i].rect().Overlaps(controls[j].rect()))
                return ::testing::AssertionFailure() << controls[i].name << " overlaps " << controls[j].name;
    return ::testing::AssertionSuccess();
}

// Every combination of source group, process, power suffix, modulation rows
// and outputs: the shown controls never cover each other, stay inside the
// panel's frame and leave its group dividers whole.
TEST(BuiltinImages, PanelControlsFitTogether) {
    const Rect inner{2, 2, 177, 188};
    for (int source : {1, 3, 8, 12, 14})
        for (int process = 1; process <= 16; ++process)
            for (int exponent = 1; exponent <= 4; ++exponent)
                for (int mods = 0; mods < 4; ++mods) {
                    ModuleState s{true, source, process, mods & 1 ? 3 : 1, mods & 2 ? 8 : 1, true, true, exponent};
                    std::vector<Placed> c = PanelControls(0, s, 0, 0);
                    SCOPED_TRACE("source " + std::to_string(source) + " process " + std::to_string(process));
                    EXPECT_TRUE(NoOverlaps(c));
                    for (const Placed& p : c) {
                        EXPECT_TRUE(p.rect().Inside(inner)) << p.name;
                        for (int divider : {71, 103, 154})
                            EXPECT_FALSE(p.rect().t <= divider && divider < p.rect().b) << p.name;
                    }
                }
}

// The main page's controls sized by their images: columns, buttons and list
// arrows keep apart and inside the window; the learn lamp is centred on its
// slider; the about image and its link line fit.
TEST(BuiltinImages, MainPageControlsFitTogether) {
    std::vector<Placed> c = MainPageButtons();
    for (int i = 0; i < 7; ++i) {
        int dx = 50 * i;
        std::string n = std::to_string(i);
        c.push_back({"max " + n, 133, 372 + dx, 84});
        c.push_back({"value " + n, 131, 372 + dx, 115});
        c.push_back({"slider " + n, 129, 384 + dx, 151});
        c.push_back({"min " + n, 132, 372 + dx, 334});
        c.push_back({"desc " + n, 134, 372 + dx, 365});
    }
    c.push_back({"markers (module page)", 188, 119, 23});
    EXPECT_TRUE(NoOverlaps(c));
    const Rect window{0, 0, 732, 462};
    for (const Placed& p : c) EXPECT_TRUE(p.rect().Inside(window)) << p.name;
    EXPECT_FALSE((Rect{376, 408, 716, 438}.Overlaps(c[c.size() - 2].rect())));

    // Slider, lamp and fields share one centre line.
    Rect slider = Placed{"", 129, 384, 151}.rect(), lamp = Placed{"", 189, 383, 146}.rect();
    Rect field = Placed{"", 131, 372, 115}.rect();
    EXPECT_EQ(slider.l + slider.r, lamp.l + lamp.r);
    EXPECT_EQ(slider.l + slider.r, field.l + field.r);
    EXPECT_LE(lamp.b, slider.t + 20);  // the lamp caps the slider's unused top

    // The scroll handle runs inside the scroll bar's 9-pixel track.
    EXPECT_LE(PlanOf(138).w, 319 - 310);
    const Plan& about = PlanOf(139);
    Rect shown{(732 - about.w) / 2 + 30, (462 - about.h) / 2, 0, 0};
    shown.r = shown.l + about.w;
    shown.b = shown.t + about.h;
    EXPECT_TRUE(shown.Inside(window));
    EXPECT_TRUE((Rect{13, 76, 218, 89}.Inside(Rect{0, 0, about.w, about.h})));
}

}  // namespace
