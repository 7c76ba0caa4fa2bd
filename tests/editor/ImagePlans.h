// The editor's built-in images as the page layouts use them (each one's
// frame size, frame count and strip direction), and the controls of a
// module panel and of the main page placed with them: shared by the image
// tests and by the command that draws mock-ups of the pages for review.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/BuiltinImages.h"
#include "editor/Layout.h"

namespace vyk::imagetest {

using vyk::DrawBuiltinImage;

// Lets an Image own a surface from DrawBuiltinImage and destroy it through cairo when the pointer
// goes, so no test calls cairo_surface_destroy itself.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Image = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Wraps the surface drawn for `id` in an Image, which from then on owns it.
inline Image Load(int32_t id) { return Image(DrawBuiltinImage(id)); }

// Width and height of a surface in pixels, as cairo reports them.
inline int W(cairo_surface_t* s) { return cairo_image_surface_get_width(s); }
inline int H(cairo_surface_t* s) { return cairo_image_surface_get_height(s); }

// Every image as the layout uses it: frame size, frame count, and whether the
// frames lie side by side (the slider strip) or stacked.
struct Plan {
    // The built-in image's id, as looked up by PlanOf.
    int32_t id;
    // The size of one frame, not of the whole strip; Placed::rect uses w and h as they are, so a
    // placed control covers exactly one frame.
    int w, h, frames;
    bool across;
};

// clang-format off
inline const Plan kPlans[] = {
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

inline const Plan& PlanOf(int32_t id) {
    // Linear search by value, so the order of kPlans does not matter; if an id appeared twice, the
    // first entry would win.
    for (const Plan& p : kPlans)
        if (p.id == id) return p;
    // An id missing from the table gets an all-zero plan, so Placed::rect gives an empty rectangle
    // at the control's corner.
    static const Plan kNone{};
    return kNone;
}

// Edges with r and b exclusive: Overlaps is strict, so two rectangles that only touch, where one's
// r equals the other's l, do not overlap.
struct Rect {
    int l, t, r, b;
    bool Overlaps(const Rect& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
    // Shared edges are allowed here, so a rectangle equal to `o` counts as inside it.
    bool Inside(const Rect& o) const { return l >= o.l && t >= o.t && r <= o.r && b <= o.b; }
};

// A control placed with one frame of an image.
struct Placed {
    // Built from the control's kind and table index, such as "field 2" or "menu 7".
    std::string name;
    int32_t id;
    int x, y;
    // Which frame of the strip is shown; only the on/off, L and R switches set it, to 1 when on.
    int frame = 0;
    std::string text = {};  // sample text drawn over it in the mock-ups
    int align = 1;          // 0 left, 1 centre
    // For example, id 135 at (10, 20) gives {10, 20, 52, 38} from its 42 by 18 frame.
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
// A label row carries its image id itself, while field and menu rows hold an index that
// gModuleBitmapTable maps to an id; `i` must lie within the row table.
inline At PanelLabel(int i) {
    const vyk::ModuleLabelRow& row = vyk::gModuleLabelTable[i];
    return {row.x, row.y, row.bitmapId};
}
inline At PanelField(int i) {
    const vyk::ModuleFieldRow& row = vyk::gModuleFieldTable[i];
    return {row.x, row.y, vyk::gModuleBitmapTable[row.bitmap]};
}
inline At PanelMenu(int i) {
    const vyk::ModuleMenuRow& row = vyk::gModuleMenuTable[i];
    return {row.x, row.y, vyk::gModuleBitmapTable[row.bitmap]};
}

// What a panel shows for a module state, by the panel's show rules.
struct ModuleState {
    // source, process, modA and modB index kSources, kProcesses and kMods, so each must be in
    // range; the value 1 is each list's "No ..." entry, which the show rules treat as absent.
    bool on;
    int source, process, modA, modB;
    bool left, right;
    int exponent;
};

// `px`, `py` is the panel's top-left on the page, added to every table position; the result lists
// the controls in the order the rules below add them.
inline std::vector<Placed> PanelControls(int module, const ModuleState& s, int px, int py) {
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
    // The switch's image is 176 + module, so module 0 uses 176; when off, the panel holds only
    // this switch.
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
    // True for Sine through Saw (8 to 11) and for Sine LFO (14); these show a frequency field with
    // its note, octave and unit menus.
    bool osc = (s.source >= 8 && s.source <= 11) || s.source == 14;
    if (osc) {
        field(0, "440.00");
        menu(4, "A");
        menu(5, "4");
        menu(6, "Hz");
        label(17);
    }
    // Field 1 is shared: Sine LFO shows "2.0" with label 19, other oscillators "90.0" with label
    // 18, and a non-oscillator source with process 4 shows "20.0" with label 20; otherwise no
    // field 1.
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
    // "No Process" hides every process control; kRows gives extra labels per process, and
    // processes absent from it, such as 9, get none from it.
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
        // Exponent 1 picks label 13, 2 picks 14, 3 picks 15 and any other value 16.
        if (p == 9) label(s.exponent == 1 ? 13 : s.exponent == 2 ? 14 : s.exponent == 3 ? 15 : 16);
    }
    menu(2, kMods[s.modA]);
    menu(3, kMods[s.modB]);
    // Each modulation slot that is not "No Mod" shows its own menu, field and label.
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
    // Label 21 is added once however many slots are on.
    if (s.modA != 1 || s.modB != 1) label(21);
    // L and R are shown whenever the panel is on; their level fields and labels appear only when
    // the flag is set.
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

// Page coordinates, each at frame 0; sync and randomize use the same image, 188.
inline std::vector<Placed> MainPageButtons() {
    return {{"sync", 188, 277, 23}, {"randomize", 188, 322, 23}, {"page", 148, 368, 25},       {"learn", 135, 415, 23},
            {"clip", 140, 705, 61}, {"arrow up", 136, 308, 86},  {"arrow down", 137, 308, 433}};
}

}  // namespace vyk::imagetest
