// Slider links made on the module page: the markers (a slider's letter in
// each number field it drives), clicks that make, extend and remove sliders
// and slaves, and the slaves following an edit of their master's field or
// of its unit. The rules are the core's; the editor asks the user where a
// rule needs an answer and shows what the core then holds.
#include <functional>

#include "editor/VykEditor.h"
#include "editor/VykModule.h"
#include "editor/VykTextEdit.h"

namespace vyk {

namespace {

constexpr const char* kBoxTitle = "Vykarion";
constexpr const char* kEditParam = "Edit Param";
constexpr const char* kNoMarker = "There was no available marker";
constexpr const char* kFromZero = "You can't link from a field whose value is zero";
constexpr const char* kToZero = "You can't link to a field whose value is zero";
constexpr const char* kCaution = "Caution";
constexpr const char* kCautionText =
    "This (master) field is linked to other (slave) fields.\nDo you want changes in this field to affect the slave "
    "fields?";

// A field of a module, as the "Caution" answers remember it.
constexpr int32_t FieldKey(int32_t module, int32_t field) { return kModuleTagStride * module + field; }

const char* const kMasterLetters[kNumSliders] = {"A", "B", "C", "D", "E", "F", "G"};
const char* const kSlaveLetters[kNumSliders] = {"A'", "B'", "C'", "D'", "E'", "F'", "G'"};

// The box a link request that failed shows; null for none.
const char* LinkRefusal(LinkResult result) {
    switch (result) {
    case LinkResult::kNoFreeSlider:
    case LinkResult::kNoFreeLink: return kNoMarker;
    case LinkResult::kFromZero: return kFromZero;
    case LinkResult::kToZero: return kToZero;
    default: return nullptr;
    }
}

}  // namespace

void VykEditor::forgetCautionAnswers() {
    scaleCaution = CautionMemory();
    popupCaution = CautionMemory();
}

BoxAnswer VykEditor::forThisProgram(std::function<void(int16_t answer)> act) {
    // The box does not hold the host: while it waits for the user, the host,
    // MIDI or a chunk may bring another program, or the editor may close. An
    // answer that comes after another program arrived is dropped unheard (it
    // was about a program that is no longer there), and one for a closed
    // editor never comes (closing drops the boxes).
    const uint32_t asked = model->editorNews().programArrivals();
    return [this, asked, act = std::move(act)](int16_t answer) {
        if (live() && model->editorNews().programArrivals() == asked) act(answer);
    };
}

void VykEditor::askCaution(CautionMemory& memory, int32_t key, std::function<void(bool agreed)> then) {
    if (key == memory.key) {
        then(memory.agreed);
        return;
    }
    ShowMessageBox(kBoxTitle, kCaution, kCautionText,
                   forThisProgram([&memory, key, then = std::move(then)](int16_t answer) {
                       memory.agreed = answer == kBoxOk;
                       memory.key = key;
                       then(memory.agreed);
                   }));
}

// ---- the letters --------------------------------------------------------------------

void VykEditor::MyDisplayMarker(int32_t slider) {
    if (slider < 0 || slider >= kNumSliders) return;
    const FieldList linked = model->getLinkedFields(slider);
    for (int32_t i = 0; i < linked.count; ++i) {
        const FieldRef& f = linked.item[i];
        if (VykModule* panel = modules[f.module])
            panel->setMarkerX(f.field, f.master ? kMasterLetters[slider] : kSlaveLetters[slider]);
    }
}

void VykEditor::SetSliderMarkers() {
    for (int32_t s = 0; s < kNumSliders; ++s) MyDisplayMarker(s);
}

// ---- clicks on number fields ----------------------------------------------------------

bool VykEditor::MouseModHit(gui::CControl* control, int32_t buttons, int32_t tag) {
    auto* field = dynamic_cast<VykTextEdit*>(control);
    if (!field || !(buttons & gui::kLButton)) return false;
    const bool alt = buttons & gui::kAlt;
    if (!markersShown(alt)) return false;
    // With markers shown a click is a marker click and nothing more: the
    // second press of a double click neither undoes the first (a master's
    // slider gone and made anew, without its slaves) nor opens editing.
    if (frame && frame->isDoubleClick()) return true;
    MarkerHit(field->fieldIndex, field->module, false, buttons & gui::kShift, alt, buttons & gui::kControl, tag);
    return true;
}

bool VykEditor::markersShown(bool alt) const {
    return !mainPageShown && ((markersButton && markersButton->getValue() != 0.0f) || alt);
}

void VykEditor::MarkerHit(int32_t fieldIndex, int32_t module, bool clearAll, bool shift, bool alt, bool control,
                          int32_t tag) {
    (void)tag;
    if (!markersShown(alt) || module < 0 || module >= kNumModules) return;
    const int32_t field = VykModule::tagToLinkX(fieldIndex);
    // The editor's own change: it shows it below, and hears no news of it.
    EditorNews::WriterScope own(model->editorNews());

    if (clearAll || control) {
        model->KillAllMarkerFields();
        updateActivePanelControls();
        return;
    }
    if (model->UnlinkField(module, field)) {
        updateActivePanelControls();
        SetSliderMarkers();
        return;
    }
    const LinkResult result = shift ? model->LinkSlave(module, field) : model->LinkNewMaster(module, field);
    if (result == LinkResult::kLinked) SetSliderMarkers();
    else if (const char* refusal = LinkRefusal(result)) ShowOkMessageBox(kBoxTitle, kEditParam, refusal);
}

// ---- slaves following their master ------------------------------------------------------

void VykEditor::scaleMarkedSlaves(int32_t module, int32_t field) {
    if (mainPageShown) return;
    const int32_t key = FieldKey(module, field);
    bool ask;
    {
        EditorNews::WriterScope own(model->editorNews());
        ask = model->StoreLinkedFieldEdit(module, field);
    }
    if (!ask) {
        scaleCaution.key = key;
        return;
    }
    // The edit finishes when the answer comes; the master's value and range
    // are stored already.
    askCaution(scaleCaution, key, [this, module, field, key](bool agreed) {
        followMaster(module, field, agreed);
        scaleCaution.key = key;
    });
}

void VykEditor::followMaster(int32_t module, int32_t field, bool agreed) {
    EditorNews::WriterScope own(model->editorNews());
    if (!agreed) {
        model->RatiosFollowSlaves(module, field);
        return;
    }
    const FieldList moved = model->SlavesFollowMaster(module, field);
    for (int32_t i = 0; i < moved.count; ++i) updateModuleDisplayX(moved.item[i].module, moved.item[i].field);
}

void VykEditor::changeSlavePopups(int32_t module, int32_t field, int32_t oldUnit) {
    if ((field != kFieldHzRpts && field != kFieldTcBtn) || mainPageShown) return;
    if (module < 0 || module >= kNumModules) return;
    const int32_t key = FieldKey(module, field);
    // One user edit changes each module's unit at most once, however the
    // links between masters and slaves lead round. A slave that is itself a
    // master asks its own question; the questions come one at a time, and
    // after the last the remembered answer is for the field the user edited.
    if (unitChangeDepth == 0) {
        unitChangedModules = 1u << module;
        unitChainOrigin = key;
    }
    if (!model->UnitChangeReachesSlaves(module, field)) {
        popupCaution.key = unitChainOrigin;
        return;
    }
    askCaution(popupCaution, key, [this, module, field, oldUnit](bool agreed) {
        if (agreed) carryUnitChange(module, field, oldUnit);
        popupCaution.key = unitChainOrigin;
    });
}

void VykEditor::carryUnitChange(int32_t module, int32_t field, int32_t oldUnit) {
    SlaveModules slaves;
    {
        EditorNews::WriterScope own(model->editorNews());
        slaves = model->CarryUnitChange(module, field, oldUnit, &unitChangedModules);
    }
    ++unitChangeDepth;
    for (int32_t i = 0; i < slaves.count; ++i) {
        // Each module shows its new unit, and a module whose own field is a
        // master with slaves asks its own question.
        SetPanelControls(slaves.module[i]);
        changeSlavePopups(slaves.module[i], field, slaves.oldUnit[i]);
    }
    --unitChangeDepth;
}

}  // namespace vyk
