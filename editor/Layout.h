// Where the controls of the editor's two pages sit, in window pixels, and
// the module panels' control tables, in pixels from a panel's top left. The
// editor builds its pages from here, and the end-to-end tests find what
// they click here too. A control that is as large as its image gets its
// rectangle from the image's size through the functions below, as the
// editor computes it (integer division for stacked frames).
//
// A plain header of constants: no kit, no cairo, no X.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "editor/ImageIds.h"
#include "record/SettingsRecord.h"

namespace vyk {

namespace layout {

struct Point {
    int32_t x = 0, y = 0;
};
struct Size {
    int32_t w = 0, h = 0;
};
struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    constexpr int32_t width() const { return right - left; }
    constexpr int32_t height() const { return bottom - top; }
    constexpr Point topLeft() const { return {left, top}; }
    constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

constexpr Rect Sized(Point at, Size size) { return {at.x, at.y, at.x + size.w, at.y + size.h}; }
constexpr Point Offset(Point at, Point by) { return {at.x + by.x, at.y + by.y}; }
// A control at `at` as large as one of the `frames` images stacked from
// top to bottom in `image`.
constexpr Rect Stacked(Point at, Size image, int32_t frames = 1) { return Sized(at, {image.w, image.h / frames}); }

// ---- The window ----------------------------------------------------------------

// The window is as large as the main image; this large without it.
constexpr Size kFallbackWindow{732, 462};

// ---- The main page: slider columns ---------------------------------------------

// Column i lies kColumnPitch x i to the right of column 0 (A).
constexpr int32_t kColumnPitch = 50;
constexpr int32_t ColumnShift(int32_t column) { return kColumnPitch * column; }

// The slider's film strip holds kSliderFrames images side by side.
constexpr Point kSliderAt{384, 151};
constexpr int32_t kSliderFrames = 42;
// The learn lamp: two images stacked (learning, idle).
constexpr Point kLampAt{383, 146};
constexpr int32_t kLampFrames = 2;
// The four text fields of a column: left edge of column 0 and each row's top.
constexpr int32_t kColumnFieldX = 372;
constexpr int32_t kMaxFieldY = 84;
constexpr int32_t kValueFieldY = 115;
constexpr int32_t kMinFieldY = 334;
constexpr int32_t kDescFieldY = 365;
constexpr int32_t kDescLines = 2;

constexpr Rect ColumnSlider(int32_t column, Size strip) {
    return Sized({kSliderAt.x + ColumnShift(column), kSliderAt.y}, {strip.w / kSliderFrames, strip.h});
}
constexpr Rect ColumnLamp(int32_t column, Size lamp) {
    return Stacked({kLampAt.x + ColumnShift(column), kLampAt.y}, lamp, kLampFrames);
}
// A column's field whose row starts at `top`, as large as its background.
constexpr Rect ColumnField(int32_t column, int32_t top, Size back) {
    return Stacked({kColumnFieldX + ColumnShift(column), top}, back);
}

// ---- The main page: program browser and comment ---------------------------------

// The lists draw the main image behind them, each from its own place.
constexpr Rect kCategoryList{24, 87, 141, 443};
constexpr Rect kProgramList{160, 87, 306, 439};
constexpr int32_t kListRowHeight = 14;
constexpr Point kListTextInset{4, 3};
// Row `row` of a list (from the first row shown).
constexpr Rect ListRow(const Rect& list, int32_t row) {
    return {list.left, list.top + kListRowHeight * row, list.right, list.top + kListRowHeight * (row + 1)};
}

// The program list's arrows: idle and pressed images stacked.
constexpr Point kScrollUpAt{308, 86};
constexpr Point kScrollDownAt{308, 433};
constexpr int32_t kArrowFrames = 2;
// The scroll bar's handle travels from its top to its bottom less its height.
constexpr Rect kScrollBar{310, 94, 319, 432};

constexpr Rect kComment{376, 408, 716, 438};
constexpr int32_t kCommentLines = 2;

// ---- The top bar ---------------------------------------------------------------------

// Buttons whose image holds off and on (or idle and pressed) stacked.
constexpr int32_t kButtonFrames = 2;
constexpr Point kMarkersAt{119, 23};  // module page
constexpr Point kTempoSyncAt{277, 23};
constexpr Point kRandomizeAt{322, 23};
constexpr Point kPageButtonAt{368, 25};
constexpr Point kImportAt{24, 23};  // the legacy chooser's button
// The learn indicator: off, on, on and pressed.
constexpr Point kLearnIndicatorAt{415, 23};
constexpr int32_t kLearnIndicatorFrames = 3;
// The clip light: dark, lit.
constexpr Point kClipAt{705, 61};

// The about box: a click in its rectangle shows the about image centred
// over the window, kAboutShiftX to the right; a click on the link (from
// the image's top left) opens the home page.
constexpr Rect kAboutBox{530, 22, 640, 69};
constexpr int32_t kAboutShiftX = 30;
constexpr Rect kAboutLink{13, 76, 218, 89};
constexpr Rect AboutImage(Size window, Size about) {
    return Sized({(window.w - about.w) / 2 + kAboutShiftX, (window.h - about.h) / 2}, about);
}

// ---- The module page -------------------------------------------------------------------

// Two rows of four panels; a panel's controls sit at its top left plus the
// tables' places below.
constexpr Size kPanelSize{179, 205};
constexpr int32_t kPanelsPerRow = 4;
constexpr Point kFirstPanelAt{9, 77};
constexpr int32_t kSecondPanelRowY = 269;
constexpr Point PanelOrigin(int32_t module) {
    return {kFirstPanelAt.x + kPanelSize.w * (module % kPanelsPerRow),
            module < kPanelsPerRow ? kFirstPanelAt.y : kSecondPanelRowY};
}
constexpr Rect PanelRect(int32_t module) { return Sized(PanelOrigin(module), kPanelSize); }

}  // namespace layout

// ---- A module panel's controls -------------------------------------------------------------

// The images the panels share, loaded once per open in this order.
enum PanelBitmap : int16_t {
    kPanelEdit,
    kPanelEditMedium,
    kPanelEditSmall,
    kPanelModuleOn1,  // modules 1 to 8: the on/off button adds the module's index
    kPanelOutL = kPanelModuleOn1 + kNumModules,
    kPanelOutR,
    kPanelMenuBack,  // loaded, shown by nothing
    kPanelMenuBackDown,
    kPanelMenu,
    kPanelMenuDown,
    kPanelMenuWide,
    kPanelMenuWideDown,
    kNumPanelBitmaps
};
inline constexpr ImageId gModuleBitmapTable[] = {
    kImageEdit,       kImageEditMedium, kImageEditSmall,  ModuleOnImage(0),   ModuleOnImage(1),
    ModuleOnImage(2), ModuleOnImage(3), ModuleOnImage(4), ModuleOnImage(5),   ModuleOnImage(6),
    ModuleOnImage(7), kImageOutL,       kImageOutR,       kImageMenuBack,     kImageMenuBackDown,
    kImageMenu,       kImageMenuDown,   kImageMenuWide,   kImageMenuWideDown,
};
static_assert(std::size(gModuleBitmapTable) == kNumPanelBitmaps, "one image per panel bitmap");
static_assert(gModuleBitmapTable[kPanelOutL] == kImageOutL &&
              gModuleBitmapTable[kPanelMenuWideDown] == kImageMenuWideDown);

// The labels: captions and units, each showing its whole image.
enum ModuleLabel : int32_t {
    kLabelCutoffSlope,
    kLabelHoldTime,
    kLabelLoHiFreq,
    kLabelSemitones,
    kLabelDelayTime,
    kLabelTimeThresh,
    kLabelQHz,  // units after the second process value (Q) or the first (TC)
    kLabelTcHz,
    kLabelQMs,
    kLabelTcMs,
    kLabelQPercent,
    kLabelTcPercent,
    kLabelQ,
    kLabelPowerSt,  // the ordinal after a power's exponent: st, nd, rd, th
    kLabelPowerNd,
    kLabelPowerRd,
    kLabelPowerTh,
    kLabelFrequency,
    kLabelOscPhase,
    kLabelLfoDepth,
    kLabelInterval,
    kLabelModHeader,
    kLabelModAPercent,
    kLabelModBPercent,
    kLabelOutput,
    kLabelOutLPercent,
    kLabelOutRPercent,
    kLabelSource,
    kLabelProcess,
    kLabelModulation,
    kNumModuleLabels
};
struct ModuleLabelRow {
    int16_t x, y;
    ImageId bitmapId;
};
inline constexpr ModuleLabelRow gModuleLabelTable[] = {
    {77, 74, kImageProcLabelCutoffSlope}, {77, 73, kImageProcLabelHoldTime},  {77, 74, kImageProcLabelLoFreqHiFreq},
    {77, 74, kImageProcLabelSemitones},   {77, 74, kImageProcLabelTime},      {77, 74, kImageProcLabelTimeConThresh},
    {160, 87, kImageProcTextHz},          {110, 87, kImageProcTextHz},        {158, 87, kImageProcTextMs},
    {109, 87, kImageProcTextMs},          {159, 86, kImageProcTextPercent},   {110, 86, kImageProcTextPercent},
    {160, 87, kImageProcTextQ},           {108, 84, kImageProcTextSt},        {108, 84, kImageProcTextNd},
    {108, 84, kImageProcTextRd},          {108, 84, kImageProcTextTh},        {77, 22, kImageNoteLabelFrequency},
    {39, 53, kImagePhaseOscPhaseLabel},   {39, 53, kImagePhaseLfoModLabel},   {39, 51, kImagePhaseIntervalLabel},
    {77, 106, kImageDestModAmp},          {164, 120, kImageProcTextPercent},  {164, 138, kImageProcTextPercent},
    {3, 157, kImageOutputLabel},          {82, 158, kImageOutputTextPercent}, {155, 158, kImageOutputTextPercent},
    {8, 23, kImageMainLabelSource},       {8, 74, kImageMainLabelProcess},    {8, 107, kImageMainLabelMod},
};
static_assert(std::size(gModuleLabelTable) == kNumModuleLabels, "one row per label");

// The buttons: on/off with the module's number, the two outputs.
enum ModuleButton : int32_t { kButtonOn, kButtonL, kButtonR, kNumModuleButtons };
struct ModuleButtonRow {
    int32_t field;
    int16_t x, y;
    PanelBitmap bitmap;  // the on/off button adds the module's index
};
inline constexpr ModuleButtonRow gModuleButtonTable[] = {
    {kFieldOscOn, 4, 4, kPanelModuleOn1},
    {kFieldOutBtnL, 32, 159, kPanelOutL},
    {kFieldOutBtnR, 105, 159, kPanelOutR},
};
static_assert(std::size(gModuleButtonTable) == kNumModuleButtons, "one row per button");

// The number fields, one per number field code.
enum ModuleNumberField : int32_t {
    kFieldIndexFreq,
    kFieldIndexPhase,
    kFieldIndexTC,
    kFieldIndexQ,
    kFieldIndexModAmpA,
    kFieldIndexModAmpB,
    kFieldIndexOutL,
    kFieldIndexOutR,
    kNumModuleFields
};
struct ModuleFieldRow {
    int32_t field;
    int16_t x, y;
    PanelBitmap bitmap;
};
inline constexpr ModuleFieldRow gModuleFieldTable[] = {
    {kFieldFreq, 77, 51, kPanelEdit},
    {kFieldPhase, 5, 51, kPanelEditSmall},
    {kFieldTC, 77, 84, kPanelEditSmall},
    {kFieldQ, 127, 84, kPanelEditSmall},
    {kFieldModAmpA, 125, 117, kPanelEditMedium},
    {kFieldModAmpB, 125, 135, kPanelEditMedium},
    {kFieldOutAmpL, 42, 159, kPanelEditMedium},
    {kFieldOutAmpR, 115, 159, kPanelEditMedium},
};
static_assert(std::size(gModuleFieldTable) == kNumModuleFields, "one row per number field");
static_assert(kNumModuleFields == kNumNumberFields, "a field for each number field code");

// The pop-up menus, one per menu field code. Their items in order; "-" is
// a separator, and an item's menu value is its position from 1.
namespace menu_items {
inline constexpr const char* kSource[] = {"No Osc",    "-",     "Left In", "Right In", "L+R In",
                                          "Stereo In", "-",     "Sine",    "Triangle", "Square",
                                          "Saw",       "Noise", "-",       "Sine LFO"};
inline constexpr const char* kProcess[] = {"No Process", "-",         "Env. Follow", "PitchTrack",   "Quantize Frq",
                                           "-",          "DC Offset", "PhaseShape",  "Raise to Pwr", "-",
                                           "Delay",      "Samp/Hold", "-",           "LowPass",      "HighPass",
                                           "BandPass"};
inline constexpr const char* kModulation[] = {"No Mod",      "-",        "Ampl Mod",
                                              "Ring Mod",    "Mix",      "Pan Mod",
                                              "-",           "Freq Mod", "Delay Mod *",
                                              "S/H Mod *",   "-",        "Phase Mod *",
                                              "Power Mod *", "-",        "Filter Frq *",
                                              "Filter Q *",  "-",        "Mod A Mod",
                                              "Mod B Mod",   "-",        "* Dest Needs Corresponding Process"};
inline constexpr const char* kNote[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
inline constexpr const char* kOctave[] = {"-3", "-2", "-1", "0", "1", "2", "3", "4", "5", "6", "7", "8"};
inline constexpr const char* kFreqUnit[] = {"Hz", "Tempo", "bpm"};
inline constexpr const char* kDest[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
inline constexpr const char* kTimeUnit[] = {"ms", "Tempo"};
// The last item of each menu is the value code it stands for.
static_assert(std::size(kSource) == kWaveSineLFO && std::size(kProcess) == kProcBandPass &&
              std::size(kModulation) == kModDestHint && std::size(kDest) == kNumModules &&
              std::size(kTimeUnit) == kTimeUnitTempo && std::size(kOctave) == kOctMax - kOctMin + 1 &&
              std::size(kNote) == kNoteB + 1);
}  // namespace menu_items

enum ModuleMenu : int32_t {
    kMenuSource,
    kMenuProcess,
    kMenuModA,
    kMenuModB,
    kMenuNote,
    kMenuOctave,
    kMenuFreqUnit,
    kMenuDestA,
    kMenuDestB,
    kMenuTimeUnit,
    kNumModuleMenus
};
struct ModuleMenuRow {
    int32_t field;
    int16_t x, y;
    PanelBitmap bitmap, pressed;
    const char* const* items;
    int32_t count;
    bool centred;
};
inline constexpr ModuleMenuRow gModuleMenuTable[] = {
    {kFieldWave, 5, 32, kPanelMenuWide, kPanelMenuWideDown, menu_items::kSource, std::size(menu_items::kSource), false},
    {kFieldProcess, 5, 83, kPanelMenuWide, kPanelMenuWideDown, menu_items::kProcess, std::size(menu_items::kProcess),
     false},
    {kFieldModA, 5, 116, kPanelMenuWide, kPanelMenuWideDown, menu_items::kModulation,
     std::size(menu_items::kModulation), false},
    {kFieldModB, 5, 134, kPanelMenuWide, kPanelMenuWideDown, menu_items::kModulation,
     std::size(menu_items::kModulation), false},
    {kFieldNote, 77, 33, kPanelMenu, kPanelMenuDown, menu_items::kNote, std::size(menu_items::kNote), true},
    {kFieldOct, 124, 33, kPanelMenu, kPanelMenuDown, menu_items::kOctave, std::size(menu_items::kOctave), true},
    {kFieldHzRpts, 124, 51, kPanelMenu, kPanelMenuDown, menu_items::kFreqUnit, std::size(menu_items::kFreqUnit), false},
    {kFieldDestA, 77, 117, kPanelMenu, kPanelMenuDown, menu_items::kDest, std::size(menu_items::kDest), true},
    {kFieldDestB, 77, 135, kPanelMenu, kPanelMenuDown, menu_items::kDest, std::size(menu_items::kDest), true},
    {kFieldTcBtn, 124, 84, kPanelMenu, kPanelMenuDown, menu_items::kTimeUnit, std::size(menu_items::kTimeUnit), false},
};
static_assert(std::size(gModuleMenuTable) == kNumModuleMenus, "one row per menu");
static_assert(kNumModuleMenus == kNumMenuFields, "a menu for each menu field code");

namespace layout_checks {
// Each table row is of the kind its table holds, and its index is the one
// the enums give it.
constexpr bool RowsMatchTheirKinds() {
    for (const ModuleFieldRow& row : gModuleFieldTable)
        if (!IsNumberField(row.field)) return false;
    for (const ModuleMenuRow& row : gModuleMenuTable)
        if (!IsMenuField(row.field)) return false;
    // With as many rows as codes, distinct rows cover every code.
    for (int32_t i = 0; i < kNumModuleFields; ++i)
        for (int32_t k = 0; k < i; ++k)
            if (gModuleFieldTable[i].field == gModuleFieldTable[k].field) return false;
    for (int32_t i = 0; i < kNumModuleMenus; ++i)
        for (int32_t k = 0; k < i; ++k)
            if (gModuleMenuTable[i].field == gModuleMenuTable[k].field) return false;
    return gModuleFieldTable[kFieldIndexFreq].field == kFieldFreq && gModuleFieldTable[kFieldIndexQ].field == kFieldQ &&
           gModuleFieldTable[kFieldIndexOutR].field == kFieldOutAmpR &&
           gModuleMenuTable[kMenuSource].field == kFieldWave && gModuleMenuTable[kMenuFreqUnit].field == kFieldHzRpts &&
           gModuleMenuTable[kMenuTimeUnit].field == kFieldTcBtn && gModuleButtonTable[kButtonR].field == kFieldOutBtnR;
}
static_assert(RowsMatchTheirKinds());
}  // namespace layout_checks

// Module panel control places in the window: a row's place plus its panel's origin.
namespace layout {
constexpr Point PanelPlace(int32_t module, int16_t x, int16_t y) { return Offset(PanelOrigin(module), {x, y}); }
}  // namespace layout

}  // namespace vyk
