// Module edits from the module panels: each edit is stored through the
// core's field model, which alone converts, defaults and limits; the panel
// then shows again what the core stored, and the slider links follow. The
// same refreshes rebuild whole panels for a program, a page or tempo sync.
#include <cmath>

#include "core/Numeric.h"
#include "editor/EditorText.h"
#include "editor/VykButtons.h"
#include "editor/VykEditor.h"
#include "editor/VykModule.h"

namespace vyk {

void VykEditor::dispatchModule(gui::CControl* control, int32_t tag) {
    const int32_t module = (tag - kTagModuleBase) / 100;
    const int32_t field = (tag - kTagModuleBase) % 100;
    int32_t value = TruncToInt32(control->getValue());
    // A menu control counts its items from 0.
    if (IsMenuField(field)) value += 1;
    // The explanatory last item of a modulation menu is no type.
    if ((field == kFieldModA || field == kFieldModB) && value == kModDestHint) {
        if (modules[module]) modules[module]->setParameterX(field, 1.0f);
        value = kModNoMod;
    }
    SetModuleParameter(module, field, value);
}

int32_t VykEditor::menuOptionToHzRptsX(int32_t item) {
    return item == 2 ? kFreqUnitTempo : item == 3 ? kFreqUnitBPM : kFreqUnitHz;
}

int32_t VykEditor::HzRptsXToMenuOption(int32_t unit) { return unit == kFreqUnitTempo ? 2 : unit; }

void VykEditor::SetModuleParameter(int32_t module, int32_t field, int32_t value) {
    if (module < 0 || module >= kNumModules || !modules[module]) return;
    VykModule* panel = modules[module];
    const int32_t m = module;
    switch (field) {
    case kFieldOscOn:
        // Through the core, which also splits the delay memory anew when
        // the module brings delay lines or takes them away.
        model->setParameterX(m, kFieldOscOn, value != 0 ? 1.0f : 0.0f);
        if (value != 0) panel->setOn();
        else panel->setOff();
        break;
    case kFieldWave:
        model->setParameterX(m, kFieldWave, float(value));
        // A Sine LFO switches the process to Delay.
        if (TruncToInt32(model->getParameterX(m, kFieldWave)) == kWaveSineLFO)
            panel->setParameterX(kFieldProcess, float(kProcDelay));
        updateModuleDisplayX(m, kFieldPhase);
        updateModuleDisplayX(m, kFieldTC);
        panel->setParameterX(kFieldWave, float(value));
        updateModuleFrequencyDisplay(m);
        break;
    case kFieldProcess:
        model->setParameterX(m, kFieldProcess, float(value));
        panel->setParameterX(kFieldProcess, float(value));
        updateModuleDisplayX(m, kFieldTC);
        updateModuleDisplayX(m, kFieldQ);
        updateModuleDisplayX(m, kFieldPhase);
        break;
    case kFieldNote:
    case kFieldOct:
        model->setParameterX(m, field, float(value));
        updateModuleParameterX(m, field == kFieldNote ? kFieldOct : kFieldNote);
        updateModuleDisplayX(m, kFieldFreq);
        scaleMarkedSlaves(m, kFieldFreq);
        break;
    case kFieldFreq:
        processModuleText(m, kFieldFreq);
        scaleMarkedSlaves(m, kFieldFreq);
        // A typed frequency lies on no note.
        panel->setParameterX(kFieldOct, 0.0f);
        panel->setParameterX(kFieldNote, 0.0f);
        break;
    case kFieldHzRpts: {
        const int32_t oldUnit = TruncToInt32(model->getParameterX(m, kFieldHzRpts));
        model->setParameterX(m, kFieldHzRpts, float(menuOptionToHzRptsX(value)));
        updateModuleDisplayX(m, kFieldFreq);
        updateModuleParameterX(m, kFieldHzRpts);
        changeSlavePopups(m, kFieldHzRpts, oldUnit);
        break;
    }
    case kFieldModA:
    case kFieldModB:
        model->setParameterX(m, field, float(value));
        panel->setParameterX(field, float(value));
        // The core starts a new modulation at its full amount.
        updateModuleDisplayX(m, field == kFieldModA ? kFieldModAmpA : kFieldModAmpB);
        break;
    case kFieldDestA:
    case kFieldDestB:
        model->setParameterX(m, field, float(value));
        scaleMarkedSlaves(m, field);
        break;
    case kFieldOutBtnL:
    case kFieldOutBtnR: {
        const int32_t on = panel->getParameterX(field);
        model->setParameterX(m, field, float(on));
        panel->setParameterX(field, float(on));
        break;
    }
    case kFieldTcBtn: {
        const int32_t oldUnit = TruncToInt32(model->getParameterX(m, kFieldTcBtn));
        model->setParameterX(m, kFieldTcBtn, float(value));
        updateModuleDisplayX(m, kFieldTC);
        updateModuleParameterX(m, kFieldTcBtn);
        changeSlavePopups(m, kFieldTcBtn, oldUnit);
        break;
    }
    default:
        // The number fields but the frequency.
        if (IsNumberField(field)) {
            processModuleText(m, field);
            scaleMarkedSlaves(m, field);
            if (field == kFieldTC && panel->getParameterX(kFieldProcess) == kProcRaiseToPwr) panel->addRemovePower();
        }
        break;
    }
}

namespace {

// A menu or button shows the value the field model reads, the unit menu
// its item.
void ShowValue(VykModule* panel, int32_t field, float value) {
    if (field == kFieldHzRpts) value = float(VykEditor::HzRptsXToMenuOption(TruncToInt32(value)));
    panel->setParameterX(field, value);
}

// The frequency field, with the note and octave menus when the frequency
// lies on a note (and "-" when it does not).
void ShowFrequency(VykModule* panel, const ModuleFields& fields) {
    if (std::fabs(fields.storedFreq - fields.noteFreq) < 0.001f) {
        // The unit menu shows the stored unit, also for a frequency on a note.
        for (int32_t field : {kFieldFreqBtn, kFieldOct, kFieldNote}) ShowValue(panel, field, fields.value[field]);
    } else {
        panel->setParameterX(kFieldOct, 0.0f);
        panel->setParameterX(kFieldNote, 0.0f);
    }
    panel->setParameterDisplayX(kFieldFreq, fields.text[kFieldFreq], fields.value[kFieldFreq]);
}

}  // namespace

void VykEditor::updateModuleParameterX(int32_t module, int32_t field) {
    if (module < 0 || module >= kNumModules || !modules[module]) return;
    ShowValue(modules[module], field, model->getParameterX(module, field));
}

void VykEditor::updateModuleDisplayX(int32_t module, int32_t field) {
    if (module < 0 || module >= kNumModules || !modules[module]) return;
    char text[kFieldTextSize];
    model->getParameterDisplayX(module, field, text);
    modules[module]->setParameterDisplayX(field, text, model->getParameterX(module, field));
}

void VykEditor::updateModuleFrequencyDisplay(int32_t module) {
    if (module < 0 || module >= kNumModules || !modules[module]) return;
    ShowFrequency(modules[module], model->getModuleFields(module));
}

void VykEditor::processModuleText(int32_t module, int32_t field) {
    if (module < 0 || module >= kNumModules || !modules[module]) return;
    char text[gui::CTextEdit::kMaxLength + 1];
    modules[module]->getParameterDisplayX(field, text);
    float number = 0.0f;
    if (ReadTypedNumber(text, &number)) model->setParameterX(module, field, number);
    // The field ends with the core's own text for what it stored.
    updateModuleDisplayX(module, field);
}

void VykEditor::showModuleFields(int32_t module, const ModuleFields& fields) {
    VykModule* panel = modules[module];
    for (int32_t field : gModuleRefreshFields) ShowValue(panel, field, fields.value[field]);
    for (int32_t field : gModuleDisplayFields)
        panel->setParameterDisplayX(field, fields.text[field], fields.value[field]);
    ShowFrequency(panel, fields);
}

void VykEditor::SetPanelControls(int32_t module) {
    if (module < 0 || module >= kNumModules || !modules[module]) return;
    // Slider moves not yet written reach their fields first.
    showModuleFields(module, model->getModuleFields(module));
}

void VykEditor::SetPanelControls() {
    for (int32_t m = 0; m < kNumModules; ++m) SetPanelControls(m);
}

void VykEditor::showSliderFields(uint32_t sliders) {
    // While the markers show, the linked fields show letters, which stay.
    if (!sliders || !live() || (markersButton && markersButton->getValue() != 0.0f)) return;
    // The fields of each module the moved sliders drive.
    uint32_t fieldsOf[kNumModules] = {};
    for (int32_t s = 0; s < kNumSliders; ++s) {
        if (!(sliders & EditorNews::SliderBit(s))) continue;
        const FieldList linked = model->getLinkedFields(s);
        for (int32_t i = 0; i < linked.count; ++i) fieldsOf[linked.item[i].module] |= 1u << linked.item[i].field;
    }
    for (int32_t m = 0; m < kNumModules; ++m) {
        if (!fieldsOf[m] || !modules[m]) continue;
        // The moves reach their fields now rather than at the next block.
        const ModuleFields fields = model->getModuleFields(m);
        for (int32_t field : gModuleDisplayFields) {
            if (!(fieldsOf[m] & (1u << field))) continue;
            // A field the user is editing keeps what is typed: the text
            // changes underneath, which Escape then shows.
            if (field == kFieldFreq) {
                ShowFrequency(modules[m], fields);  // the note and octave follow
            } else {
                modules[m]->setParameterDisplayX(field, fields.text[field], fields.value[field]);
                if (field == kFieldTC && modules[m]->getParameterX(kFieldProcess) == kProcRaiseToPwr)
                    modules[m]->addRemovePower();
            }
        }
    }
}

void VykEditor::updateActivePanelControls() {
    for (int32_t m = 0; m < kNumModules; ++m) {
        if (!modules[m]) continue;
        const ModuleFields fields = model->getModuleFields(m);
        if (TruncToInt32(fields.value[kFieldOscOn]) == 1) showModuleFields(m, fields);
    }
}

void VykEditor::refreshModulePanels() {
    if (markersButton) markersButton->setValue(0.0f);
    for (VykModule* module : modules)
        if (module) module->close();
    SetPanelControls();
    for (int32_t m = 0; m < kNumModules; ++m) {
        if (!modules[m]) continue;
        modules[m]->open();
        if (TruncToInt32(model->getParameterX(m, kFieldOscOn)) != 0) modules[m]->setOn();
        else modules[m]->setOff();
    }
    if (frame) frame->setDirty(true);
}

// ---- tempo sync -------------------------------------------------------------------

bool VykEditor::getTempoSync() { return model->getTempoSync(); }

void VykEditor::DoSyncButton() {
    model->ToggleTempoSync();
    if (!mainPageShown) updateActivePanelControls();
    showTempoSync();
    arrangeSliders();
}

void VykEditor::showTempoSync() {
    // Both buttons show the switch as the core now has it.
    const float synced = getTempoSync() ? 1.0f : 0.0f;
    if (tempoSyncButton) tempoSyncButton->setValue(synced);
    if (tempoSyncMirror) tempoSyncMirror->setValue(synced);
}

}  // namespace vyk
