// The editor's built-in images: sizes and strip geometry that the window
// layout relies on, opacity, the controls they make fitting beside each other,
// and PNGs for review (a contact sheet and mock-ups of both pages).
#include "editor/BuiltinImages.h"
#include "editor/Layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using vyk::DrawBuiltinImage;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Image = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

Image Load(int32_t id) { return Image(DrawBuiltinImage(id)); }

int W(cairo_surface_t* s) { return cairo_image_surface_get_width(s); }
int H(cairo_surface_t* s) { return cairo_image_surface_get_height(s); }

// Every image as the layout uses it: frame size, frame count, and whether the
// frames lie side by side (the slider strip) or stacked.
struct Plan {
    int32_t id;
    int w, h, frames;
    bool across;
};

// clang-format off
const Plan kPlans[] = {
    {128, 732, 462, 1, false}, {129, 22, 176, 42, true}, {130, 22, 9, 1, false},
    {131, 46, 16, 1, false},   {132, 46, 16, 1, false},  {133, 46, 16, 1, false},
    {134, 46, 30, 1, false},   {135, 42, 18, 3, false},  {136, 13, 8, 2, false},
    {137, 13, 8, 2, false},    {138, 9, 28, 1, false},   {139, 248, 100, 1, false},
    {140, 19, 11, 2, false},   {141, 46, 18, 2, false},  {142, 72, 17, 1, false},
    {143, 72, 17, 1, false},   {144, 47, 17, 1, false},  {145, 47, 17, 1, false},
    {146, 732, 462, 1, false}, {147, 44, 16, 1, false},  {148, 44, 16, 2, false},
    {149, 732, 462, 1, false}, {150, 100, 10, 1, false}, {151, 100, 11, 1, false},
    {152, 100, 10, 1, false},  {153, 100, 10, 1, false}, {154, 100, 10, 1, false},
    {155, 100, 10, 1, false},  {156, 16, 12, 1, false},  {157, 16, 12, 1, false},
    {158, 12, 12, 1, false},   {159, 12, 12, 1, false},  {160, 16, 16, 1, false},
    {161, 16, 16, 1, false},   {162, 16, 16, 1, false},  {163, 16, 16, 1, false},
    {164, 100, 11, 1, false},  {165, 36, 14, 1, false},  {166, 36, 14, 1, false},
    {167, 36, 16, 1, false},   {168, 100, 11, 1, false}, {169, 28, 18, 1, false},
    {170, 12, 16, 1, false},   {171, 66, 9, 1, false},   {172, 66, 9, 1, false},
    {173, 66, 9, 1, false},    {174, 38, 16, 1, false},  {175, 30, 16, 1, false},
    {176, 171, 16, 2, false},  {177, 171, 16, 2, false}, {178, 171, 16, 2, false},
    {179, 171, 16, 2, false},  {180, 171, 16, 2, false}, {181, 171, 16, 2, false},
    {182, 171, 16, 2, false},  {183, 171, 16, 2, false}, {184, 10, 16, 2, false},
    {185, 10, 16, 2, false},   {186, 72, 17, 1, false},  {187, 72, 17, 1, false},
    {188, 42, 18, 2, false},   {189, 24, 24, 2, false},
};
// clang-format on

const Plan& PlanOf(int32_t id) {
    for (const Plan& p : kPlans)
        if (p.id == id) return p;
    static const Plan kNone{};
    return kNone;
}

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

struct Rect {
    int l, t, r, b;
    bool Overlaps(const Rect& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
    bool Inside(const Rect& o) const { return l >= o.l && t >= o.t && r <= o.r && b <= o.b; }
};

// A control placed with one frame of an image.
struct Placed {
    std::string name;
    int32_t id;
    int x, y;
    int frame = 0;
    std::string text = {};  // sample text drawn over it in the mock-ups
    int align = 1;          // 0 left, 1 centre
    Rect rect() const {
        const Plan& p = PlanOf(id);
        return {x, y, x + p.w, y + p.h};
    }
};

// The module panel's controls, from the editor's layout (positions
// relative to the panel's top-left).
struct At {
    int x, y;
    int32_t id;
};
At PanelLabel(int i) {
    const vyk::ModuleLabelRow& row = vyk::gModuleLabelTable[i];
    return {row.x, row.y, row.bitmapId};
}
At PanelField(int i) {
    const vyk::ModuleFieldRow& row = vyk::gModuleFieldTable[i];
    return {row.x, row.y, vyk::gModuleBitmapTable[row.bitmap]};
}
At PanelMenu(int i) {
    const vyk::ModuleMenuRow& row = vyk::gModuleMenuTable[i];
    return {row.x, row.y, vyk::gModuleBitmapTable[row.bitmap]};
}

// What a panel shows for a module state, by the panel's show rules.
struct ModuleState {
    bool on;
    int source, process, modA, modB;
    bool left, right;
    int exponent;
};

std::vector<Placed> PanelControls(int module, const ModuleState& s, int px, int py) {
    std::vector<Placed> out;
    auto label = [&](int i) {
        const At at = PanelLabel(i);
        out.push_back({"label " + std::to_string(i), at.id, px + at.x, py + at.y});
    };
    auto field = [&](int i, const char* text) {
        const At at = PanelField(i);
        out.push_back({"field " + std::to_string(i), at.id, px + at.x, py + at.y, 0, text});
    };
    auto menu = [&](int i, const char* text) {
        const At at = PanelMenu(i);
        out.push_back({"menu " + std::to_string(i), at.id, px + at.x, py + at.y, 0, text,
                       vyk::gModuleMenuTable[i].centred ? 1 : 0});
    };
    out.push_back({"on/off", 176 + module, px + 4, py + 4, s.on ? 1 : 0});
    if (!s.on) return out;
    static const char* kSources[] = {"",     "No Osc",   "-",      "Left In", "Right In", "L+R In", "Stereo In", "-",
                                     "Sine", "Triangle", "Square", "Saw",     "Noise",    "-",      "Sine LFO"};
    static const char* kProcesses[] = {
        "",          "No Process", "-",          "Env. Follow",  "PitchTrack", "Quantize Frq",
        "-",         "DC Offset",  "PhaseShape", "Raise to Pwr", "-",          "Delay",
        "Samp/Hold", "-",          "LowPass",    "HighPass",     "BandPass"};
    static const char* kMods[] = {"",    "No Mod",  "-", "Ampl Mod", "Ring Mod",
                                  "Mix", "Pan Mod", "-", "Freq Mod", "Delay Mod *"};
    for (int i : {27, 28, 29}) label(i);
    menu(0, kSources[s.source]);
    bool osc = (s.source >= 8 && s.source <= 11) || s.source == 14;
    if (osc) {
        field(0, "440.00");
        menu(4, "A");
        menu(5, "4");
        menu(6, "Hz");
        label(17);
    }
    if (s.source == 14) {
        field(1, "2.0");
        label(19);
    } else if (osc) {
        field(1, "90.0");
        label(18);
    } else if (s.process == 4) {
        field(1, "20.0");
        label(20);
    }
    menu(1, kProcesses[s.process]);
    if (s.process != 1) {
        field(2, "1000");
        int p = s.process;
        if (p == 3 || p == 4 || p == 14 || p == 15 || p == 16) field(3, "0.70");
        if (p == 11 || p == 12) menu(9, "ms");
        static const std::map<int, std::vector<int>> kRows = {
            {3, {5, 9, 10}}, {4, {2, 7, 6}}, {5, {3}},         {7, {11}},        {8, {11}},
            {11, {4}},       {12, {1}},      {14, {0, 7, 12}}, {15, {0, 7, 12}}, {16, {0, 7, 12}}};
        auto row = kRows.find(p);
        if (row != kRows.end())
            for (int i : row->second) label(i);
        if (p == 9) label(s.exponent == 1 ? 13 : s.exponent == 2 ? 14 : s.exponent == 3 ? 15 : 16);
    }
    menu(2, kMods[s.modA]);
    menu(3, kMods[s.modB]);
    if (s.modA != 1) {
        menu(7, "2");
        field(4, "50.0");
        label(22);
    }
    if (s.modB != 1) {
        menu(8, "5");
        field(5, "25.0");
        label(23);
    }
    if (s.modA != 1 || s.modB != 1) label(21);
    out.push_back({"L", 184, px + 32, py + 159, s.left ? 1 : 0});
    out.push_back({"R", 185, px + 105, py + 159, s.right ? 1 : 0});
    label(24);
    if (s.left) {
        label(25);
        field(6, "100.0");
    }
    if (s.right) {
        label(26);
        field(7, "80.0");
    }
    return out;
}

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

std::vector<Placed> MainPageButtons() {
    return {{"sync", 188, 277, 23}, {"randomize", 188, 322, 23}, {"page", 148, 368, 25},       {"learn", 135, 415, 23},
            {"clip", 140, 705, 61}, {"arrow up", 136, 308, 86},  {"arrow down", 137, 308, 433}};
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

// --------------------------------------------------------------- mock-ups ---

std::string ReviewDir() {
    std::string dir = VYK_IMAGE_REVIEW_DIR;
    std::filesystem::create_directories(dir);
    return dir;
}

void Blit(cairo_t* cr, cairo_surface_t* img, const Plan& p, int frame, double x, double y) {
    int sx = p.across ? p.w * frame : 0, sy = p.across ? 0 : p.h * frame;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, p.w, p.h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, img, x - sx, y - sy);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Text as the editor's fields draw it: DejaVu Sans, black unless told.
void Say(cairo_t* cr, const std::string& s, Rect r, int align, double size, double rgb = 0, int dy = 1) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    double x = align ? r.l + (r.r - r.l - e.x_advance) / 2 : r.l + 3;
    double y = (r.t + r.b) / 2.0 + size * 0.36 + dy;
    cairo_set_source_rgb(cr, rgb, rgb, rgb);
    cairo_move_to(cr, std::round(x), std::round(y));
    cairo_show_text(cr, s.c_str());
}

// Two-line fields break their text near the middle blank; eight characters
// or fewer stay on one line.
void SayWrapped(cairo_t* cr, const std::string& s, Rect r, double size) {
    size_t cut = s.size() <= 8 ? std::string::npos : s.rfind(' ', s.size() / 2 + 1);
    if (cut == std::string::npos) return Say(cr, s, r, 1, size);
    Say(cr, s.substr(0, cut), {r.l, r.t + 4, r.r, r.t + 18}, 1, size);
    Say(cr, s.substr(cut + 1), {r.l, r.t + 14, r.r, r.t + 28}, 1, size);
}

class Composer {
public:
    explicit Composer(cairo_t* cr) : cr_(cr) {}
    cairo_surface_t* Get(int32_t id) {
        auto& slot = cache_[id];
        if (!slot) slot = Load(id);
        return slot.get();
    }
    void Put(const Placed& p, double textSize = 9) {
        Blit(cr_, Get(p.id), PlanOf(p.id), p.frame, p.x, p.y);
        if (!p.text.empty()) Say(cr_, p.text, p.rect(), p.align, textSize);
    }

private:
    cairo_t* cr_;
    std::map<int32_t, Image> cache_;
};

void WritePng(cairo_surface_t* s, const std::string& name) {
    std::string path = ReviewDir() + "/" + name;
    ASSERT_EQ(cairo_surface_write_to_png(s, path.c_str()), CAIRO_STATUS_SUCCESS) << path;
    std::printf("review image: %s\n", path.c_str());
}

TEST(BuiltinImages, MainPageMockup) {
    Image page(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 732, 462));
    cairo_t* cr = cairo_create(page.get());
    Composer put(cr);
    put.Put({"bg", 128, 0, 0});
    for (Placed p : MainPageButtons()) {
        if (p.id == 135 || p.id == 140) p.frame = 1;  // learning; clipped
        put.Put(p);
    }
    put.Put({"import", 141, 24, 23, 0});
    static const char* kCategories[] = {"Ambience", "Chorus",   "Delay", "Distortion", "Dynamics", "EQ / Filter",
                                        "Envelope", "Flanger",  "FM",    "Granular",   "Limiter",  "Modulation",
                                        "Multitap", "Noise",    "Pan",   "Phaser",     "Pitch",    "Resonator",
                                        "Reverb",   "Ring Mod", "Synth", "Tremolo",    "Vocal",    "Weird"};
    for (int row = 0; row < 24; ++row) {
        Rect r{24, 87 + 14 * row, 141, 101 + 14 * row};
        bool sel = row == 2;
        if (sel) {
            cairo_rectangle(cr, r.l, r.t, r.r - r.l, 14);
            cairo_set_source_rgb(cr, 1 / 255.0, 0, 0);
            cairo_fill(cr);
        }
        cairo_set_source_rgb(cr, 0, 0, 0);
        Say(cr, kCategories[row], {r.l + 1, r.t + 3, r.r, r.t + 14}, 0, 10, 0, -1);
        if (sel) {
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_source_rgb(cr, 212 / 255.0, 236 / 255.0, 1);
            cairo_move_to(cr, r.l + 4, r.t + 11);
            cairo_show_text(cr, kCategories[row]);
        }
    }
    for (int row = 0; row < 25; ++row) {
        Rect r{160, 87 + 14 * row, 306, 101 + 14 * row};
        std::string name = "Echo Program " + std::to_string(row + 1);
        if (row == 4) {
            cairo_rectangle(cr, r.l, r.t, r.r - r.l, 14);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 212 / 255.0, 236 / 255.0, 1);
            cairo_move_to(cr, r.l + 4, r.t + 11);
            cairo_show_text(cr, name.c_str());
        } else {
            Say(cr, name, {r.l + 1, r.t + 3, r.r, r.t + 14}, 0, 10, 0, -1);
        }
    }
    put.Put({"scroll handle", 138, 310, 94 + 60});
    static const char* kDescs[] = {"Delay Time ms.", "Feedback %", "Lowpass Freq Hz", "Mix", "x Host Tempo"};
    for (int i = 0; i < 5; ++i) {  // columns F and G stay inactive
        int dx = 50 * i;
        double v = (i + 1) / 6.0;
        char value[16];
        std::snprintf(value, sizeof value, "%.1f", 1000 * v);
        put.Put({"max", 133, 372 + dx, 84, 0, "1000.0"}, 10);
        put.Put({"value", 131, 372 + dx, 115, 0, value}, 10);
        put.Put({"slider", 129, 384 + dx, 151, std::min(41, static_cast<int>(std::lround(42 * v)))});
        put.Put({"min", 132, 372 + dx, 334, 0, "0.000"}, 10);
        Placed desc{"desc", 134, 372 + dx, 365};
        put.Put(desc);
        SayWrapped(cr, kDescs[i], desc.rect(), 9);
    }
    for (int i = 0; i < 7; ++i) put.Put({"lamp", 189, 383 + 50 * i, 146, i == 2 ? 0 : 1});
    SayWrapped(cr, "Long tape echo with a darkening feedback path; slider B sets the repeats.", {376, 408, 716, 438},
               10);
    cairo_destroy(cr);
    WritePng(page.get(), "main-page-mockup.png");

    // The about image shown over the page, as a click on the title shows it.
    cr = cairo_create(page.get());
    cairo_set_source_rgba(cr, 0, 0, 0, 0.0);
    const Plan& about = PlanOf(vyk::kImageAboutBox);
    const Plan& window = PlanOf(vyk::kImageMainBackground);
    const vyk::layout::Rect shown = vyk::layout::AboutImage({window.w, window.h}, {about.w, about.h});
    Blit(cr, put.Get(vyk::kImageAboutBox), about, 0, shown.left, shown.top);
    cairo_destroy(cr);
    WritePng(page.get(), "main-page-about-mockup.png");
}

TEST(BuiltinImages, ModulePageMockup) {
    Image page(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 732, 462));
    cairo_t* cr = cairo_create(page.get());
    Composer put(cr);
    put.Put({"bg", 149, 0, 0});
    put.Put({"markers", 188, 119, 23, 0});
    put.Put({"sync", 188, 277, 23, 1});
    put.Put({"page", 148, 368, 25, 1});
    put.Put({"clip", 140, 705, 61, 0});
    // clang-format off
    const ModuleState kStates[8] = {
        {true, 8, 14, 3, 1, true, true, 1},  {true, 6, 11, 1, 8, true, false, 1},
        {true, 11, 9, 1, 1, true, true, 2},  {true, 12, 12, 3, 9, false, true, 1},
        {true, 3, 3, 4, 1, true, true, 1},   {true, 10, 4, 8, 3, true, true, 1},
        {true, 14, 11, 3, 1, true, true, 1}, {false, 1, 1, 1, 1, false, false, 1}};
    for (int m = 0; m < 8; ++m)
        for (const Placed& p :
             PanelControls(m, kStates[m], vyk::layout::PanelOrigin(m).x, vyk::layout::PanelOrigin(m).y))
            put.Put(p);
    cairo_destroy(cr);
    WritePng(page.get(), "module-page-mockup.png");
}

// All images on a neutral grey, each under its id; small ones twice as large
// (pixel for pixel) so their detail can be judged.
TEST(BuiltinImages, ContactSheet) {
    const int sheetW = 1500, pad = 14, caption = 12;
    struct Cell {
        int32_t id;
        Image img;
        int scale, x, y;
    };
    // clang-format on
    std::vector<Cell> cells;
    int x = pad, y = pad, rowH = 0;
    for (int32_t id = 128; id <= 189; ++id) {
        Image img = Load(id);
        ASSERT_NE(img, nullptr);
        int scale = W(img.get()) * 2 <= 520 && H(img.get()) * 2 <= 240 ? 2 : 1;
        int w = W(img.get()) * scale, h = H(img.get()) * scale + caption;
        if (x + w > sheetW - pad) {
            x = pad;
            y += rowH + pad;
            rowH = 0;
        }
        cells.push_back({id, std::move(img), scale, x, y});
        x += std::max(w, 30) + pad;
        rowH = std::max(rowH, h);
    }
    Image sheet(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheetW, y + rowH + pad));
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_paint(cr);
    for (const Cell& c : cells) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 10);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, c.x, c.y + 9);
        cairo_show_text(cr, std::to_string(c.id).c_str());
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y + caption);
        cairo_scale(cr, c.scale, c.scale);
        cairo_set_source_surface(cr, c.img.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    WritePng(sheet.get(), "contact-sheet.png");
}

}  // namespace
