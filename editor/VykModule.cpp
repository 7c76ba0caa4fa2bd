#include "editor/VykModule.h"

#include <cmath>
#include <cstring>

#include "core/AVyk.h"
#include "core/Numeric.h"
#include "editor/VykEditor.h"
#include "editor/VykLabels.h"
#include "editor/VykTextEdit.h"

namespace vyk {

using gui::CCoord;
using gui::CPoint;
using gui::CRect;

namespace {

const char* const kSourceItems[] = {"No Osc", "-",        "Left In", "Right In", "L+R In", "Stereo In", "-",
                                    "Sine",   "Triangle", "Square",  "Saw",      "Noise",  "-",         "Sine LFO"};
const char* const kProcessItems[] = {"No Process", "-",     "Env. Follow",  "PitchTrack", "Quantize Frq", "-",
                                     "DC Offset",  "PhaseShape", "Raise to Pwr", "-",       "Delay",        "Samp/Hold",
                                     "-",          "LowPass",    "HighPass",     "BandPass"};
const char* const kModulationItems[] = {"No Mod",       "-",           "Ampl Mod",    "Ring Mod", "Mix",
                                        "Pan Mod",      "-",           "Freq Mod",    "Delay Mod *", "S/H Mod *",
                                        "-",            "Phase Mod *", "Power Mod *", "-",        "Filter Frq *",
                                        "Filter Q *",   "-",           "Mod A Mod",   "Mod B Mod", "-",
                                        "* Dest Needs Corresponding Process"};
const char* const kNoteItems[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
const char* const kOctaveItems[] = {"-3", "-2", "-1", "0", "1", "2", "3", "4", "5", "6", "7", "8"};
const char* const kFreqUnitItems[] = {"Hz", "Tempo", "bpm"};
const char* const kDestItems[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
const char* const kTimeUnitItems[] = {"ms", "Tempo"};

template <size_t N>
constexpr int32_t Count(const char* const (&)[N]) {
    return int32_t(N);
}

// Menu indices by field code.
constexpr int32_t kMenuSource = 0, kMenuProcess = 1, kMenuModA = 2, kMenuModB = 3, kMenuNote = 4, kMenuOctave = 5,
                  kMenuFreqUnit = 6, kMenuDestA = 7, kMenuDestB = 8, kMenuTimeUnit = 9;
// Number-field indices.
constexpr int32_t kFieldIndexFreq = 0, kFieldIndexPhase = 1, kFieldIndexTC = 2, kFieldIndexQ = 3,
                  kFieldIndexModAmpA = 4, kFieldIndexModAmpB = 5, kFieldIndexOutL = 6, kFieldIndexOutR = 7;
// Button indices.
constexpr int32_t kButtonOn = 0, kButtonL = 1, kButtonR = 2;
// Labels the rules name.
constexpr int32_t kLabelFrequency = 17, kLabelOscPhase = 18, kLabelLfoDepth = 19, kLabelInterval = 20,
                  kLabelModHeader = 21, kLabelModAPercent = 22, kLabelModBPercent = 23, kLabelOutput = 24,
                  kLabelOutLPercent = 25, kLabelOutRPercent = 26;

bool IsTonalSource(int32_t s) { return s >= kWaveSine && s <= kWaveSaw; }

}  // namespace

const ModuleMenuRow gModuleMenuTable[kNumModuleMenus] = {
    {kFieldWave, 5, 32, 17, 18, kSourceItems, Count(kSourceItems), false},
    {kFieldProcess, 5, 83, 17, 18, kProcessItems, Count(kProcessItems), false},
    {kFieldModA, 5, 116, 17, 18, kModulationItems, Count(kModulationItems), false},
    {kFieldModB, 5, 134, 17, 18, kModulationItems, Count(kModulationItems), false},
    {kFieldNote, 77, 33, 15, 16, kNoteItems, Count(kNoteItems), true},
    {kFieldOct, 124, 33, 15, 16, kOctaveItems, Count(kOctaveItems), true},
    {kFieldHzRpts, 124, 51, 15, 16, kFreqUnitItems, Count(kFreqUnitItems), false},
    {kFieldDestA, 77, 117, 15, 16, kDestItems, Count(kDestItems), true},
    {kFieldDestB, 77, 135, 15, 16, kDestItems, Count(kDestItems), true},
    {kFieldTcBtn, 124, 84, 15, 16, kTimeUnitItems, Count(kTimeUnitItems), false},
};

const ModuleFieldRow gModuleFieldTable[kNumModuleFields] = {
    {kFieldFreq, 77, 51, 0},     {kFieldPhase, 5, 51, 2},      {kFieldTC, 77, 84, 2},       {kFieldQ, 127, 84, 2},
    {kFieldModAmpA, 125, 117, 1}, {kFieldModAmpB, 125, 135, 1}, {kFieldOutAmpL, 42, 159, 1}, {kFieldOutAmpR, 115, 159, 1},
};

const ModuleButtonRow gModuleButtonTable[kNumModuleButtons] = {
    {kFieldOscOn, 4, 4, 3},
    {kFieldOutBtnL, 32, 159, 11},
    {kFieldOutBtnR, 105, 159, 12},
};

const ModuleLabelRow gModuleLabelTable[kNumModuleLabels] = {
    {77, 74, 150},  {77, 73, 151},  {77, 74, 152},  {77, 74, 153},  {77, 74, 154},  {77, 74, 155},
    {160, 87, 156}, {110, 87, 156}, {158, 87, 157}, {109, 87, 157}, {159, 86, 158}, {110, 86, 158},
    {160, 87, 159}, {108, 84, 160}, {108, 84, 161}, {108, 84, 162}, {108, 84, 163}, {77, 22, 164},
    {39, 53, 165},  {39, 53, 166},  {39, 51, 167},  {77, 106, 168}, {164, 120, 158}, {164, 138, 158},
    {3, 157, 169},  {82, 158, 170}, {155, 158, 170}, {8, 23, 171},  {8, 74, 172},   {8, 107, 173},
};

const int32_t gModuleBitmapTable[kNumPanelBitmaps] = {147, 174, 175, 176, 177, 178, 179, 180, 181, 182,
                                                      183, 184, 185, 142, 143, 144, 145, 186, 187};

const int8_t gProcessLabelTable[17][3] = {
    {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {5, 9, 10},   {2, 7, 6},    {3, -1, -1},
    {-1, -1, -1}, {11, -1, -1}, {11, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {4, -1, -1},
    {1, -1, -1},  {-1, -1, -1}, {0, 7, 12},   {0, 7, 12},   {0, 7, 12},
};

const int32_t gModuleRefreshFields[13] = {1, 3, 2, 7, 6, 5, 23, 24, 17, 20, 15, 16, 27};
const int32_t gModuleDisplayFields[8] = {8, 11, 13, 14, 25, 26, 18, 21};

int32_t getMenuValue(const gui::COptionMenu* menu) { return menu ? menu->getCurrent(nullptr, true) + 1 : 0; }

void setMenuValue(gui::COptionMenu* menu, int32_t value) {
    if (!menu) return;
    if (value == 0) menu->disable();
    else menu->setValue(float(value - 1));  // the menu ignores an item it does not have
}

// ---- construction -------------------------------------------------------------

VykModule::VykModule(const CRect& panelSize, gui::CControlListener* listener, int32_t tag, int32_t index,
                     gui::CFrame* panelFrame, const CPoint& offset, const gui::Ref<gui::CBitmap>* labelBitmaps,
                     const gui::Ref<gui::CBitmap>* buttonBitmaps)
    : editor(dynamic_cast<VykEditor*>(listener)), frame(panelFrame), size(panelSize), moduleId(index) {
    auto at = [&offset](int32_t x, int32_t y, const gui::CBitmap* bitmap, CCoord heightDivisor) {
        const CCoord w = bitmap ? bitmap->getWidth() : 0;
        const CCoord h = bitmap ? bitmap->getHeight() / heightDivisor : 0;
        return CRect(CPoint(offset.h + x, offset.v + y), w, h);
    };
    for (int32_t i = 0; i < kNumModuleLabels; ++i) {
        const ModuleLabelRow& row = gModuleLabelTable[i];
        labels[i] = gui::MakeRef<VykLabel>(at(row.x, row.y, labelBitmaps[i], 1), labelBitmaps[i]);
    }
    for (int32_t i = 0; i < kNumModuleButtons; ++i) {
        const ModuleButtonRow& row = gModuleButtonTable[i];
        gui::CBitmap* bitmap = buttonBitmaps[row.bitmap + (i == kButtonOn ? moduleId : 0)];
        buttons[i] = gui::MakeRef<gui::COnOffButton>(at(row.x, row.y, bitmap, 2), listener, tag + row.field, bitmap, 0);
    }
    for (int32_t i = 0; i < kNumModuleFields; ++i) {
        const ModuleFieldRow& row = gModuleFieldTable[i];
        gui::CBitmap* bitmap = buttonBitmaps[row.bitmap];
        auto* field = new VykTextEdit(at(row.x, row.y, bitmap, 1), listener, tag + row.field, bitmap, "100", 0);
        field->module = moduleId;
        field->fieldIndex = i;
        field->setTextOffset(CPoint(0, 1));
        field->setFont(gui::kNormalFontVerySmall);
        field->setFontColor(gui::kBlackCColor);
        field->setBackColor(gui::kGreyCColor);
        fields[i] = gui::Adopt(field);
    }
    for (int32_t i = 0; i < kNumModuleMenus; ++i) {
        const ModuleMenuRow& row = gModuleMenuTable[i];
        gui::CBitmap* bitmap = buttonBitmaps[row.bitmap];
        auto* menu = new gui::COptionMenu(at(row.x, row.y, bitmap, 1), listener, tag + row.field, bitmap,
                                          buttonBitmaps[row.pressed], 0);
        for (int32_t k = 0; k < row.count; ++k) menu->addEntry(row.items[k], -1);
        menu->setHoriAlign(row.centred ? gui::kCenterText : gui::kLeftText);
        menu->setTextOffset(row.centred ? CPoint(0, 1) : CPoint(3, 1));
        menu->setFontColor(gui::kBlackCColor);
        menu->setFont(gui::kNormalFontVerySmall);
        menus[i] = gui::Adopt(menu);
    }
}

VykModule::~VykModule() {
    // A container that holds a control holds a reference of its own, and
    // lets go of it here; the panel's references go with its holders.
    auto detach = [](gui::CControl* control) {
        if (gui::CView* parent = control ? control->getParentView() : nullptr; parent && parent->isContainer())
            static_cast<gui::CViewContainer*>(parent)->removeView(control, true);
    };
    for (gui::CControl* c : menus) detach(c);
    for (gui::CControl* c : fields) detach(c);
    for (gui::CControl* c : buttons) detach(c);
    for (gui::CControl* c : labels) detach(c);
}

// ---- attaching --------------------------------------------------------------------

bool VykModule::shown(const gui::CControl* control) const { return control && frame && frame->isChild(control); }

void VykModule::ShowModuleControl(gui::CControl* control) {
    // Only an open panel lends controls to the frame: a refresh of a closed
    // one (Alt on the main page, a program change) would put them over the
    // main page, live.
    if (!opened || !control || !frame || frame->isChild(control)) return;
    // The frame takes a reference of its own, beside the panel's.
    frame->addView(gui::Share(control).release());
    control->setDirty(true);
}

void VykModule::HideModuleControl(gui::CControl* control) {
    if (!control || !frame) return;
    if (frame->isChild(control)) frame->removeView(control, true);
    frame->setUpdateRect(size);
}

void VykModule::show(gui::CControl* control, bool on) {
    if (on) ShowModuleControl(control);
    else HideModuleControl(control);
}

// ---- the show and hide rules ----------------------------------------------------------

int32_t VykModule::getValue() const { return buttons[kButtonOn] ? TruncToInt32(buttons[kButtonOn]->getValue()) : 0; }

void VykModule::addRemoveMain() {
    const bool on = isOn();
    for (int32_t l : {27, 28, 29}) show(labels[l], on);
}

void VykModule::addRemoveWave() {
    const bool on = isOn();
    show(menus[kMenuSource], on);
    const int32_t s = getMenuValue(menus[kMenuSource]);
    const bool frequency = on && (IsTonalSource(s) || s == kWaveSineLFO);
    show(fields[kFieldIndexFreq], frequency);
    show(menus[kMenuNote], frequency);
    show(menus[kMenuOctave], frequency);
    show(menus[kMenuFreqUnit], frequency);
    show(labels[kLabelFrequency], frequency);
}

void VykModule::removePhase() {
    HideModuleControl(fields[kFieldIndexPhase]);
    for (int32_t l : {kLabelInterval, kLabelOscPhase, kLabelLfoDepth}) HideModuleControl(labels[l]);
}

void VykModule::addPhase(int32_t label) {
    ShowModuleControl(fields[kFieldIndexPhase]);
    if (label >= 0 && label < kNumModuleLabels) ShowModuleControl(labels[label]);
}

void VykModule::addRemovePhase() {
    removePhase();
    if (!isOn()) return;
    const int32_t s = getMenuValue(menus[kMenuSource]);
    if (s == kWaveSineLFO) addPhase(kLabelLfoDepth);
    else if (IsTonalSource(s)) addPhase(kLabelOscPhase);
    else if (getMenuValue(menus[kMenuProcess]) == kProcPitchTrack) addPhase(kLabelInterval);
}

void VykModule::addRemoveProcess() {
    const bool on = isOn();
    const int32_t p = getMenuValue(menus[kMenuProcess]);
    show(menus[kMenuProcess], on);
    for (const auto& row : gProcessLabelTable)
        for (int8_t l : row)
            if (l >= 0) HideModuleControl(labels[l]);
    if (!on || p == kProcNoProcess) {
        HideModuleControl(fields[kFieldIndexTC]);
        HideModuleControl(fields[kFieldIndexQ]);
        HideModuleControl(menus[kMenuTimeUnit]);
        return;
    }
    ShowModuleControl(fields[kFieldIndexTC]);
    show(fields[kFieldIndexQ], p == kProcEnvFollow || p == kProcPitchTrack || p == kProcLowPass ||
                                   p == kProcHighPass || p == kProcBandPass);
    show(menus[kMenuTimeUnit], p == kProcDelay || p == kProcSampHold);
    if (p >= 0 && p < 17)
        for (int8_t l : gProcessLabelTable[p])
            if (l >= 0) ShowModuleControl(labels[l]);
}

void VykModule::addRemovePower() {
    for (int32_t l = 13; l <= 16; ++l) HideModuleControl(labels[l]);
    if (!isOn() || getMenuValue(menus[kMenuProcess]) != kProcRaiseToPwr || !editor) return;
    // The ordinal after the exponent: 1st, 2nd, 3rd, and "th" for the rest.
    const float e = std::fabs(editor->plugin->getParameterX(moduleId, kFieldTC));
    ShowModuleControl(labels[e == 1.0f ? 13 : e == 2.0f ? 14 : e == 3.0f ? 15 : 16]);
}

void VykModule::addRemoveModHeader() {
    show(labels[kLabelModHeader], isOn() && (getMenuValue(menus[kMenuModA]) != kModNoMod ||
                                             getMenuValue(menus[kMenuModB]) != kModNoMod));
}

void VykModule::addRemoveMod(int32_t field) {
    const bool on = isOn();
    show(menus[kMenuModA], on);
    show(menus[kMenuModB], on);
    if (!on) {
        for (gui::CControl* c : {static_cast<gui::CControl*>(menus[kMenuDestA]), static_cast<gui::CControl*>(menus[kMenuDestB]),
                                 static_cast<gui::CControl*>(fields[kFieldIndexModAmpA]),
                                 static_cast<gui::CControl*>(fields[kFieldIndexModAmpB]),
                                 static_cast<gui::CControl*>(labels[kLabelModAPercent]),
                                 static_cast<gui::CControl*>(labels[kLabelModBPercent])})
            HideModuleControl(c);
        return;
    }
    const bool a = field == kFieldModA;
    const bool used = getMenuValue(menus[a ? kMenuModA : kMenuModB]) != kModNoMod;
    show(menus[a ? kMenuDestA : kMenuDestB], used);
    show(fields[a ? kFieldIndexModAmpA : kFieldIndexModAmpB], used);
    show(labels[a ? kLabelModAPercent : kLabelModBPercent], used);
    addRemoveModHeader();
}

void VykModule::addRemoveOutput() {
    const bool on = isOn();
    show(buttons[kButtonL], on);
    show(buttons[kButtonR], on);
    show(labels[kLabelOutput], on);
    const bool left = on && TruncToInt32(buttons[kButtonL]->getValue()) != 0;
    const bool right = on && TruncToInt32(buttons[kButtonR]->getValue()) != 0;
    show(labels[kLabelOutLPercent], left);
    show(fields[kFieldIndexOutL], left);
    show(labels[kLabelOutRPercent], right);
    show(fields[kFieldIndexOutR], right);
}

void VykModule::setOn() {
    buttons[kButtonOn]->setValue(1.0f);
    addRemoveMain();
    addRemoveWave();
    addRemoveProcess();
    addRemovePhase();
    addRemovePower();
    addRemoveMod(kFieldModA);
    addRemoveMod(kFieldModB);
    addRemoveOutput();
}

void VykModule::setOff() {
    buttons[kButtonOn]->setValue(0.0f);
    for (gui::CControl* c : labels) HideModuleControl(c);
    for (gui::CControl* c : fields) HideModuleControl(c);
    for (gui::CControl* c : menus) HideModuleControl(c);
    HideModuleControl(buttons[kButtonL]);
    HideModuleControl(buttons[kButtonR]);
}

void VykModule::open() {
    opened = true;
    ShowModuleControl(buttons[kButtonOn]);
    if (getValue() == 0) setOff();
    else setOn();
}

void VykModule::close() {
    opened = false;
    for (gui::CControl* c : fields) HideModuleControl(c);
    for (gui::CControl* c : buttons) HideModuleControl(c);
    for (gui::CControl* c : menus) HideModuleControl(c);
    for (gui::CControl* c : labels) HideModuleControl(c);
}

// ---- values in and out ------------------------------------------------------------------

void VykModule::setOnX(int32_t value) { buttons[kButtonOn]->setValue(float(value)); }

void VykModule::setWaveX(int32_t value) {
    setMenuValue(menus[kMenuSource], value);
    addRemoveWave();
    addRemovePhase();
}

void VykModule::setProcessX(int32_t value) {
    setMenuValue(menus[kMenuProcess], value < 1 ? 1 : value > 16 ? 16 : value);
    addRemoveProcess();
    addRemovePhase();
    addRemovePower();
}

void VykModule::setFreqBtnX(int32_t unit) {
    setMenuValue(menus[kMenuFreqUnit], unit == kFreqUnitBPM ? 3 : unit == kFreqUnitTempo ? 2 : 1);
}

void VykModule::setDestX(int32_t field, int32_t value) {
    setMenuValue(menus[field == kFieldDestA ? kMenuDestA : kMenuDestB], value >= 0 && value < kNumModules ? value + 1 : 1);
}

void VykModule::setParameterX(int32_t field, float value) {
    const int32_t v = TruncToInt32(value);
    switch (field) {
    case kFieldOscOn: setOnX(v); break;
    case kFieldWave: setWaveX(v); break;
    case kFieldProcess: setProcessX(v); break;
    case kFieldNote: setMenuValue(menus[kMenuNote], v); break;
    case kFieldOct: setMenuValue(menus[kMenuOctave], v); break;
    case kFieldFreqBtn: setFreqBtnX(v); break;
    case kFieldHzRpts: setMenuValue(menus[kMenuFreqUnit], v); break;
    case kFieldModA:
    case kFieldModB:
        setMenuValue(menus[field == kFieldModA ? kMenuModA : kMenuModB], v);
        addRemoveMod(field);
        break;
    case kFieldDestA:
    case kFieldDestB: setDestX(field, v); break;
    case kFieldOutBtnL:
    case kFieldOutBtnR:
        buttons[field == kFieldOutBtnL ? kButtonL : kButtonR]->setValue(float(v));
        addRemoveOutput();
        break;
    case kFieldTcBtn: setMenuValue(menus[kMenuTimeUnit], value == 0.0f ? 1 : v); break;
    default: break;
    }
}

int32_t VykModule::getParameterX(int32_t field) const {
    switch (field) {
    case kFieldProcess:
    case kFieldNote:
    case kFieldOct:
    case kFieldModA:
    case kFieldModB: return getMenuValue(menus[tagFromLinkX(field)]);
    case kFieldOutBtnL:
    case kFieldOutBtnR: return TruncToInt32(buttons[tagFromLinkX(field)]->getValue());
    default: return 0;
    }
}

void VykModule::setParameterDisplayX(int32_t field, const char* text) {
    if (IsNumberField(field)) fields[tagFromLinkX(field)]->setText(text);
}

void VykModule::getParameterDisplayX(int32_t field, char* text) const {
    if (!text) return;
    text[0] = 0;
    if (IsNumberField(field)) fields[tagFromLinkX(field)]->getText(text);
}

gui::COptionMenu* VykModule::menu(int32_t field) const {
    for (int32_t i = 0; i < kNumModuleMenus; ++i)
        if (gModuleMenuTable[i].field == field) return menus[i];
    return nullptr;
}

VykTextEdit* VykModule::numberField(int32_t field) const {
    return IsNumberField(field) ? fields[tagFromLinkX(field)] : nullptr;
}

gui::COnOffButton* VykModule::button(int32_t field) const {
    for (int32_t i = 0; i < kNumModuleButtons; ++i)
        if (gModuleButtonTable[i].field == field) return buttons[i];
    return nullptr;
}

int32_t VykModule::tagFromLinkX(int32_t field) {
    for (int32_t i = 0; i < kNumModuleMenus; ++i)
        if (gModuleMenuTable[i].field == field) return i;
    for (int32_t i = 0; i < kNumModuleFields; ++i)
        if (gModuleFieldTable[i].field == field) return i;
    for (int32_t i = 0; i < kNumModuleButtons; ++i)
        if (gModuleButtonTable[i].field == field) return i;
    return 0;
}

int32_t VykModule::tagToLinkX(int32_t index) {
    return index >= 0 && index < kNumModuleFields ? gModuleFieldTable[index].field : 0;
}

}  // namespace vyk
