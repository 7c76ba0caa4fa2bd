// Module edits from the editor: tempo sync. The module panels follow.
#include "core/AVyk.h"
#include "editor/VykEditor.h"

namespace vyk {

void VykEditor::dispatchModule(gui::CControl* control, int32_t tag) {
    (void)control;
    (void)tag;
}

void VykEditor::MouseModHit(gui::CControl* control, int32_t buttons, int32_t tag) {
    (void)control;
    (void)buttons;
    (void)tag;
}

void VykEditor::SetPanelControls() { UpdateParameters(); }

void VykEditor::SetSliderMarkers() {}

void VykEditor::refreshModulePanels() {}

void VykEditor::forgetCautionAnswers() {}

bool VykEditor::getTempoSync() { return plugin->getTempoSync(); }

void VykEditor::UpdateParameters() { plugin->UpdateParameters(); }

void VykEditor::tempoSync() { plugin->TempoSync(); }

void VykEditor::tempoSyncUndo() { plugin->TempoSyncUndo(); }

void VykEditor::DoSyncButton() {
    UpdateParameters();
    if (getTempoSync()) tempoSyncUndo();
    else tempoSync();
    // Both buttons show the switch as the core now has it.
    const float synced = getTempoSync() ? 1.0f : 0.0f;
    if (tempoSyncButton) tempoSyncButton->setValue(synced);
    if (tempoSyncMirror) tempoSyncMirror->setValue(synced);
    arrangeSliders();
}

}  // namespace vyk
