/*
 * Builds one module panel's controls from the layout tables and attaches or detaches them in the
 * editor's frame according to the module's current values. The constructor creates every label,
 * button, number field and menu, but attaches none of them. open() sets `opened` and then runs
 * setOn or setOff. Each addRemove rule reads the menus and buttons through getMenuValue and isOn
 * and shows or hides the controls that depend on them. The editor's setParameterX calls write a
 * value first and then rerun only the rules that read it. close() clears `opened` and detaches
 * everything, and ShowModuleControl refuses to attach anything while `opened` is false.
 */
#include "editor/VykModule.h"

#include <cmath>
#include <cstring>

#include "core/Numeric.h"
#include "editor/LayoutKit.h"
#include "editor/VykEditor.h"
#include "editor/VykLabels.h"
#include "editor/VykTextEdit.h"

namespace vyk {

using gui::CCoord;
using gui::CPoint;
using gui::CRect;

namespace {

// Treats every source value from kWaveSine through kWaveSaw, inclusive, as tonal, so it depends on
// those values forming one unbroken run. Callers test the sine LFO separately.
bool IsTonalSource(int32_t s) { return s >= kWaveSine && s <= kWaveSaw; }

}  // namespace

// Indexed by the process menu's value, which counts from 1 with separators included, so row 0 is
// never selected by a real item. addRemoveProcess first hides every label named anywhere in the
// table and then shows the current row's labels. Raise to Pwr names nothing here because
// addRemovePower chooses its ordinal label.
const int8_t gProcessLabelTable[kNumProcessValues][kLabelsPerProcess] = {
    {-1, -1, -1},                                    // 0, not used
    {-1, -1, -1},                                    // No Process: never shown
    {-1, -1, -1},                                    // separator
    {kLabelTimeThresh, kLabelTcMs, kLabelQPercent},  // Env. Follow
    {kLabelLoHiFreq, kLabelTcHz, kLabelQHz},         // PitchTrack
    {kLabelSemitones, -1, -1},                       // Quantize Frq
    {-1, -1, -1},                                    // separator
    {kLabelTcPercent, -1, -1},                       // DC Offset
    {kLabelTcPercent, -1, -1},                       // PhaseShape
    {-1, -1, -1},                                    // Raise to Pwr: the ordinal, by the exponent
    {-1, -1, -1},                                    // separator
    {kLabelDelayTime, -1, -1},                       // Delay
    {kLabelHoldTime, -1, -1},                        // Samp/Hold
    {-1, -1, -1},                                    // separator
    {kLabelCutoffSlope, kLabelTcHz, kLabelQ},        // LowPass
    {kLabelCutoffSlope, kLabelTcHz, kLabelQ},        // HighPass
    {kLabelCutoffSlope, kLabelTcHz, kLabelQ},        // BandPass
};

// Adds 1 to the current index, so the first item reads 1 and index 2 reads 3. A null menu reads 0,
// a value no item can produce.
int32_t getMenuValue(const gui::COptionMenu* menu) { return menu ? menu->getCurrent(nullptr, true) + 1 : 0; }

void setMenuValue(gui::COptionMenu* menu, int32_t value) {
    if (!menu) return;
    // Value 0 disables the menu instead of selecting an item. Any other value maps back to index
    // value-1, the inverse of getMenuValue, so 4 selects index 3.
    if (value == 0) menu->disable();
    else menu->setValue(float(value - 1));  // the menu ignores an item it does not have
}

// ---- construction -------------------------------------------------------------

VykModule::VykModule(const CRect& panelSize, gui::CControlListener* listener, int32_t tag, int32_t index,
                     gui::CFrame* panelFrame, const CPoint& offset, const gui::Ref<gui::CBitmap>* labelBitmaps,
                     const gui::Ref<gui::CBitmap>* buttonBitmaps)
    : editor(dynamic_cast<VykEditor*>(listener)), frame(panelFrame), size(panelSize), moduleId(index) {
    // A control at (x, y) of the panel, as large as one of `frames` images
    // stacked in its bitmap.
    auto at = [&offset](int16_t x, int16_t y, const gui::CBitmap* bitmap, int32_t frames) {
        // The rectangle starts at the panel offset plus (x, y) and is the size of one of the
        // `frames` images stacked in the bitmap.
        return ToCRect(layout::Stacked(layout::Offset(ToPoint(offset), {x, y}), SizeOf(bitmap), frames));
    };
    // Creates one label per table row, taking bitmap i from the label bitmaps, which must
    // therefore come in label order.
    for (int32_t i = 0; i < kNumModuleLabels; ++i) {
        const ModuleLabelRow& row = gModuleLabelTable[i];
        labels[i] = gui::MakeRef<VykLabel>(at(row.x, row.y, labelBitmaps[i], 1), labelBitmaps[i]);
    }
    for (int32_t i = 0; i < kNumModuleButtons; ++i) {
        const ModuleButtonRow& row = gModuleButtonTable[i];
        // The On button uses the bitmap moduleId entries past its row's bitmap, so each module's
        // button has its own image. The button bitmaps must therefore include those extra entries.
        gui::CBitmap* bitmap = buttonBitmaps[row.bitmap + (i == kButtonOn ? moduleId : 0)];
        // Each control's tag is the panel's tag base plus its field code, which is how the
        // listener tells the field and the panel apart.
        buttons[i] = gui::MakeRef<gui::COnOffButton>(at(row.x, row.y, bitmap, layout::kButtonFrames), listener,
                                                     tag + row.field, bitmap, 0);
    }
    for (int32_t i = 0; i < kNumModuleFields; ++i) {
        const ModuleFieldRow& row = gModuleFieldTable[i];
        gui::CBitmap* bitmap = buttonBitmaps[row.bitmap];
        // Every number field starts out showing "100" until the editor writes in the core's text.
        auto* field = new VykTextEdit(at(row.x, row.y, bitmap, 1), listener, tag + row.field, bitmap, "100", 0);
        field->module = moduleId;
        field->fieldIndex = i;
        field->setTextOffset(CPoint(0, 1));
        field->setFont(gui::kNormalFontVerySmall);
        field->setFontColor(gui::kBlackCColor);
        field->setBackColor(gui::kGreyCColor);
        // Adopt takes over the reference returned by new, so the panel holds exactly one reference
        // per field.
        fields[i] = gui::Adopt(field);
    }
    for (int32_t i = 0; i < kNumModuleMenus; ++i) {
        const ModuleMenuRow& row = gModuleMenuTable[i];
        gui::CBitmap* bitmap = buttonBitmaps[row.bitmap];
        auto* menu = new gui::COptionMenu(at(row.x, row.y, bitmap, 1), listener, tag + row.field, bitmap,
                                          buttonBitmaps[row.pressed], 0);
        // Adds only the first row.count entries of the row's item list.
        for (int32_t k = 0; k < row.count; ++k) menu->addEntry(row.items[k], -1);
        menu->setHoriAlign(row.centred ? gui::kCenterText : gui::kLeftText);
        // Centred menus get a one-pixel drop only, while left-aligned menus are also inset 3
        // pixels from the left edge.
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
        // Skips null entries, controls that are not attached, and controls whose parent is not a
        // container.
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

// A control that is already in the frame is skipped, so repeated refreshes never give the frame a
// second reference to it.
void VykModule::ShowModuleControl(gui::CControl* control) {
    // Only an open panel lends controls to the frame: a refresh of a closed
    // one (Alt on the main page, a program change) would put them over the
    // main page, live.
    if (!opened || !control || !frame || frame->isChild(control)) return;
    // The frame takes a reference of its own, beside the panel's.
    frame->addView(gui::Share(control).release());
    // Marks the control dirty so that it draws once attached.
    control->setDirty(true);
}

// Works whether or not the panel is open, which lets close() detach controls after clearing
// `opened`.
void VykModule::HideModuleControl(gui::CControl* control) {
    if (!control || !frame) return;
    if (frame->isChild(control)) frame->removeView(control, true);
    // Requests a redraw of the panel's whole area even when nothing was removed.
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
    // The section heading labels appear only while the module is on.
    for (int32_t l : {kLabelSource, kLabelProcess, kLabelModulation}) show(labels[l], on);
}

void VykModule::addRemoveWave() {
    const bool on = isOn();
    show(menus[kMenuSource], on);
    const int32_t s = getMenuValue(menus[kMenuSource]);
    // The frequency field, note, octave, unit menu and label appear only for a tonal source or the
    // sine LFO, and only while the module is on.
    const bool frequency = on && (IsTonalSource(s) || s == kWaveSineLFO);
    show(fields[kFieldIndexFreq], frequency);
    show(menus[kMenuNote], frequency);
    show(menus[kMenuOctave], frequency);
    show(menus[kMenuFreqUnit], frequency);
    show(labels[kLabelFrequency], frequency);
}

void VykModule::removePhase() {
    // Hides the phase field and all three labels it can carry, so addRemovePhase starts from
    // nothing and shows at most one of them.
    HideModuleControl(fields[kFieldIndexPhase]);
    for (int32_t l : {kLabelInterval, kLabelOscPhase, kLabelLfoDepth}) HideModuleControl(labels[l]);
}

void VykModule::addPhase(int32_t label) {
    ShowModuleControl(fields[kFieldIndexPhase]);
    // A label index out of range shows the field alone.
    if (label >= 0 && label < kNumModuleLabels) ShowModuleControl(labels[label]);
}

void VykModule::addRemovePhase() {
    removePhase();
    if (!isOn()) return;
    const int32_t s = getMenuValue(menus[kMenuSource]);
    // The first matching case wins: the sine LFO shows depth, a tonal source shows oscillator
    // phase, and any other source shows the field as an interval only when the process is
    // PitchTrack.
    if (s == kWaveSineLFO) addPhase(kLabelLfoDepth);
    else if (IsTonalSource(s)) addPhase(kLabelOscPhase);
    else if (getMenuValue(menus[kMenuProcess]) == kProcPitchTrack) addPhase(kLabelInterval);
}

void VykModule::addRemoveProcess() {
    const bool on = isOn();
    const int32_t p = getMenuValue(menus[kMenuProcess]);
    show(menus[kMenuProcess], on);
    // Clears every label that any process can show before adding the current process's labels.
    for (const auto& row : gProcessLabelTable)
        for (int8_t l : row)
            if (l >= 0) HideModuleControl(labels[l]);
    // When the module is off or has No Process, the time-constant field, Q field and time-unit
    // menu are all hidden.
    if (!on || p == kProcNoProcess) {
        HideModuleControl(fields[kFieldIndexTC]);
        HideModuleControl(fields[kFieldIndexQ]);
        HideModuleControl(menus[kMenuTimeUnit]);
        return;
    }
    ShowModuleControl(fields[kFieldIndexTC]);
    // Q appears only for the follower, the pitch tracker and the three filters.
    show(fields[kFieldIndexQ],
         p == kProcEnvFollow || p == kProcPitchTrack || p == kProcLowPass || p == kProcHighPass || p == kProcBandPass);
    // The time-unit menu appears only for Delay and Samp/Hold.
    show(menus[kMenuTimeUnit], p == kProcDelay || p == kProcSampHold);
    // Bounds the table lookup. A null menu gives p = 0, whose row names nothing.
    if (p >= 0 && p < kNumProcessValues)
        for (int8_t l : gProcessLabelTable[p])
            if (l >= 0) ShowModuleControl(labels[l]);
}

void VykModule::addRemovePower() {
    // Relies on the four ordinal labels having consecutive indices from kLabelPowerSt through
    // kLabelPowerTh.
    for (int32_t l = kLabelPowerSt; l <= kLabelPowerTh; ++l) HideModuleControl(labels[l]);
    // Also returns when the listener was not a VykEditor, since the exponent comes from the
    // editor's model.
    if (!isOn() || getMenuValue(menus[kMenuProcess]) != kProcRaiseToPwr || !editor) return;
    // The ordinal after the exponent: 1st, 2nd, 3rd, and "th" for the rest.
    const float e = std::fabs(editor->model->getParameterX(moduleId, kFieldTC));
    // Compares exactly against the absolute exponent, so -2 shows the "nd" label and 2.5 shows
    // "th".
    ShowModuleControl(labels[e == 1.0f   ? kLabelPowerSt
                             : e == 2.0f ? kLabelPowerNd
                             : e == 3.0f ? kLabelPowerRd
                                         : kLabelPowerTh]);
}

void VykModule::addRemoveModHeader() {
    // The header shows while either modulation menu is set to something other than no modulation.
    show(labels[kLabelModHeader],
         isOn() && (getMenuValue(menus[kMenuModA]) != kModNoMod || getMenuValue(menus[kMenuModB]) != kModNoMod));
}

// Shows the modulation menus whenever the module is on, but updates only the destination, amount
// and percent label of the side named by `field`. kFieldModA selects side A and any other code
// selects side B, so setOn calls this once per side.
void VykModule::addRemoveMod(int32_t field) {
    const bool on = isOn();
    show(menus[kMenuModA], on);
    show(menus[kMenuModB], on);
    if (!on) {
        // When off, both sides' destination menus, amount fields and percent labels are hidden
        // together.
        for (gui::CControl* c :
             {static_cast<gui::CControl*>(menus[kMenuDestA]), static_cast<gui::CControl*>(menus[kMenuDestB]),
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
    // Because of `on &&`, the button values are read only while the module is on.
    const bool left = on && TruncToInt32(buttons[kButtonL]->getValue()) != 0;
    const bool right = on && TruncToInt32(buttons[kButtonR]->getValue()) != 0;
    show(labels[kLabelOutLPercent], left);
    show(fields[kFieldIndexOutL], left);
    show(labels[kLabelOutRPercent], right);
    show(fields[kFieldIndexOutR], right);
}

void VykModule::setOn() {
    // Sets the button first because every rule below reads isOn().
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
    // The On button stays attached so the module can be switched back on.
    HideModuleControl(buttons[kButtonL]);
    HideModuleControl(buttons[kButtonR]);
}

void VykModule::open() {
    // Must be set before ShowModuleControl, which attaches nothing while the panel is closed.
    opened = true;
    ShowModuleControl(buttons[kButtonOn]);
    // Chooses the rule set from the On button's value already written by the editor.
    if (getValue() == 0) setOff();
    else setOn();
}

void VykModule::close() {
    // Cleared first so that no rule run afterwards can reattach a control, and the loops below
    // detach every control, the On button included.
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
    // Both rules read the source menu, so they must run after it is set.
    addRemoveWave();
    addRemovePhase();
}

void VykModule::setProcessX(int32_t value) {
    // Clamps the value into the No Process to BandPass range, so 0 becomes No Process and anything
    // past BandPass becomes BandPass. Separator values inside the range are passed through
    // unchanged.
    setMenuValue(menus[kMenuProcess], value < kProcNoProcess  ? kProcNoProcess
                                      : value > kProcBandPass ? kProcBandPass
                                                              : value);
    // The process affects its own controls, the PitchTrack interval in the phase rule, and the
    // Raise to Pwr ordinal.
    addRemoveProcess();
    addRemovePhase();
    addRemovePower();
}

void VykModule::setFreqBtnX(int32_t unit) {
    // BPM maps to item 3, tempo to item 2, and any other unit to item 1.
    setMenuValue(menus[kMenuFreqUnit], unit == kFreqUnitBPM ? 3 : unit == kFreqUnitTempo ? 2 : 1);
}

void VykModule::setDestX(int32_t field, int32_t value) {
    // A destination is a module index starting at 0, shown as item index + 1, so module 2 selects
    // item 3. Any value outside the module range selects item 1.
    setMenuValue(menus[field == kFieldDestA ? kMenuDestA : kMenuDestB],
                 value >= 0 && value < kNumModules ? value + 1 : 1);
}

void VykModule::setParameterX(int32_t field, float value) {
    const int32_t v = TruncToInt32(value);
    switch (field) {
    case kFieldOscOn: setOnX(v); break;
    case kFieldWave: setWaveX(v); break;
    case kFieldProcess: setProcessX(v); break;
    // Note, octave and unit values are written without rerunning any rule, since no rule reads
    // them.
    case kFieldNote: setMenuValue(menus[kMenuNote], v); break;
    case kFieldOct: setMenuValue(menus[kMenuOctave], v); break;
    case kFieldFreqBtn: setFreqBtnX(v); break;
    // This writes the same menu as kFieldFreqBtn, but as a raw item value with no unit mapping.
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
    // A time unit of exactly 0 selects item 1 rather than disabling the menu.
    case kFieldTcBtn: setMenuValue(menus[kMenuTimeUnit], value == 0.0f ? 1 : v); break;
    // Number fields arrive through setParameterDisplayX instead, and unknown codes are ignored.
    default: break;
    }
}

int32_t VykModule::getParameterX(int32_t field) const {
    switch (field) {
    case kFieldProcess:
    case kFieldNote:
    case kFieldOct:
    case kFieldModA:
    // Relies on each field code appearing only in its own control's table, because tagFromLinkX
    // returns the first match, searching menus, then number fields, then buttons.
    case kFieldModB: return getMenuValue(menus[tagFromLinkX(field)]);
    case kFieldOutBtnL:
    case kFieldOutBtnR: return TruncToInt32(buttons[tagFromLinkX(field)]->getValue());
    // Codes not listed here read 0, including the source, frequency unit, destinations and time
    // unit.
    default: return 0;
    }
}

void VykModule::setParameterDisplayX(int32_t field, const char* text, float value) {
    if (IsNumberField(field)) fields[tagFromLinkX(field)]->setNumber(value, text);
}

void VykModule::setMarkerX(int32_t field, const char* letters) {
    if (IsNumberField(field)) fields[tagFromLinkX(field)]->setWords(letters);
}

void VykModule::getParameterDisplayX(int32_t field, char* text) const {
    if (!text) return;
    // Cleared first so that any field code that is not a number field yields an empty text.
    text[0] = 0;
    if (IsNumberField(field)) fields[tagFromLinkX(field)]->getText(text);
}

gui::COptionMenu* VykModule::menu(int32_t field) const {
    for (int32_t i = 0; i < kNumModuleMenus; ++i)
        if (gModuleMenuTable[i].field == field) return menus[i];
    // Gives null when no menu row carries the code.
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

// Returns the control's position within its table. An unknown code also gives 0, the same as the
// first row of any table.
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
    // Maps a number-field index back to its field code, giving 0 when the index is out of range.
    return index >= 0 && index < kNumModuleFields ? gModuleFieldTable[index].field : 0;
}

}  // namespace vyk
