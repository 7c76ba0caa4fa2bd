// The program browser of the main page: the category and program lists,
// their scroll bar, the keyboard focus between them and the keys.
#include "editor/EditorBitmaps.h"
#include "editor/VykEditor.h"
#include "editor/VykListBox.h"
#include "editor/VykSlider.h"

namespace vyk {

PresetCategory VykEditor::category(int32_t c) const { return model->getPresetCategory(c); }

void VykEditor::selectProgramOfSelectedRow() {
    const int32_t c = categoryList ? categoryList->selectedItem : -1;
    const int32_t row = presetList ? presetList->selectedItem : -1;
    // Without a row the current program is selected again (an engine reset).
    const int32_t program = c >= 0 && row >= 0 ? category(c).first + row : effect->getProgram();
    {
        UserEdit edit(*this);
        EditorNews::WriterScope own(model->editorNews());
        effect->setProgram(program);
    }
    applyPendingNews();
}

void VykEditor::UpdatePresetsScrollbar(int32_t offset, int32_t maxOffset, void* sender) {
    if (!presetScrollbar || presetScrollbar == sender || maxOffset <= 0) return;
    presetScrollbar->setValue(float(offset) / float(maxOffset));
    presetScrollbar->setDirty(true);
}

void VykEditor::updatePresetList() {
    if (!categoryList || !presetList) return;
    const int32_t c = categoryList->selectedItem;
    if (c < 0 || c >= kNumCategories) return;
    const PresetCategory entry = category(c);
    presetList->recreateList(entry.count);
    char name[kNameLen];
    for (int32_t r = 0; r < presetList->itemCount; ++r) {
        if (!model->getProgramNameWhole(entry.first + r, name, sizeof name)) name[0] = 0;
        presetList->setItemText(r, name);
    }
    if (presetScrollbar) {
        presetScrollbar->setValue(0.0f);
        presetScrollbar->setActive(presetList->itemCount > presetList->visibleItems);
    }
    if (c == model->GetPresetCategoryIndex()) presetList->setItem(effect->getProgram() - entry.first);
}

void VykEditor::updateNewProgram() {
    if (!live()) return;
    forgetCautionAnswers();
    if (!mainPageShown) refreshModulePanels();
    showTempoSync();  // a restored chunk brings its own switch
    arrangeSliders();
    if (!categoryList || !presetList) return;
    const int32_t before = categoryList->selectedItem;
    categoryList->setItem(model->GetPresetCategoryIndex());
    const int32_t c = categoryList->selectedItem;
    if (c == before && presetList->itemCount >= 1 && c >= 0) {
        presetList->setItem(effect->getProgram() - category(c).first);
    } else if (c == before && c < 0 && presetList->itemCount >= 1) {
        // No category to show the program in: the list stays as it is.
    } else {
        updatePresetList();
    }
}

void VykEditor::updateProgramName(int32_t program, const char* name) {
    if (!live() || !categoryList || !presetList || !name) return;
    const int32_t c = categoryList->selectedItem;
    if (c < 0) return;
    const PresetCategory entry = category(c);
    if (program < entry.first || program >= entry.first + entry.count) return;
    presetList->setItemText(program - entry.first, name);
}

// ---- focus and keys -----------------------------------------------------------------

void VykEditor::SetFocusedItem(gui::CControl* control) {
    if (control == focusedControl) return;
    if (live() && categoryList && presetList) {
        const bool categories = control == categoryList;
        const bool programs = control == presetList;
        categoryList->setSelectionBackColor(categories ? kFocusedSelectionCColor : kUnfocusedSelectionCColor);
        presetList->setSelectionBackColor(programs ? kFocusedSelectionCColor : kUnfocusedSelectionCColor);
    }
    focusedControl = control;
}

void VykEditor::MouseHit(gui::CControl* control) { SetFocusedItem(control); }

bool VykEditor::offerKeyToFrame(const vst::VstKeyCode& key, bool down) {
    // A key the host hands over reaches a field being edited or an open
    // menu first, as a key of the editor's own window does; those views turn
    // down every key they have no use for.
    gui::CView* view = frame->getModalView() ? frame->getModalView() : frame->getFocusView();
    // It lives until it has answered, whatever the key sets off.
    const gui::Ref<gui::CView> target = gui::Share(view);
    if (!target) return false;
    return down ? target->onKeyDown(key) : target->onKeyUp(key);
}

bool VykEditor::onKeyDown(vst::VstKeyCode& key) {
    if (!live()) return false;
    UserEdit edit(*this);
    if (offerKeyToFrame(key, true)) return true;
    switch (key.virt) {
    case vst::VKEY_TAB: return ProcessKeyEvent(kKeyOtherList);
    case vst::VKEY_LEFT: return ProcessKeyEvent(kKeyFocusCategories);
    case vst::VKEY_UP: return ProcessKeyEvent(kKeyPreviousRow);
    case vst::VKEY_RIGHT: return ProcessKeyEvent(kKeyFocusPrograms);
    case vst::VKEY_DOWN: return ProcessKeyEvent(kKeyNextRow);
    case vst::VKEY_ALT:
        if (!markersButton || markersButton->getValue() != 0.0f) return false;
        markersButton->setValue(1.0f);
        SetSliderMarkers();
        return true;
    default: return false;
    }
}

bool VykEditor::onKeyUp(vst::VstKeyCode& key) {
    if (!live()) return false;
    UserEdit edit(*this);
    if (offerKeyToFrame(key, false)) return true;
    if (key.virt != vst::VKEY_ALT || !markersButton || markersButton->getValue() == 0.0f) return false;
    markersButton->setValue(0.0f);
    SetPanelControls();
    return true;
}

bool VykEditor::ProcessKeyEvent(VykKeyEvent event) {
    // The lists are out of sight on the module page: a key there would
    // change the program unseen.
    if (!categoryList || !presetList || !mainPageShown) return false;
    const bool categoriesFocused = focusedControl == categoryList;
    const bool programsFocused = focusedControl == presetList;
    switch (event) {
    case kKeyFocusCategories:
        if (!programsFocused) return false;
        SetFocusedItem(categoryList);
        return true;
    case kKeyFocusPrograms:
        if (!categoriesFocused) return false;
        SetFocusedItem(presetList);
        if (presetList->selectedItem < 0) {
            presetList->setItem(0);
            selectProgramOfSelectedRow();
        }
        return true;
    case kKeyPreviousRow:
    case kKeyNextRow: {
        if (!categoriesFocused && !programsFocused) return false;
        VykListBox* list = categoriesFocused ? categoryList : presetList;
        const bool moved = event == kKeyPreviousRow ? list->selectPrevItem() : list->selectNextItem();
        if (moved) {
            if (categoriesFocused) updatePresetList();
            else selectProgramOfSelectedRow();
        }
        return true;
    }
    case kKeyOtherList: SetFocusedItem(categoriesFocused ? presetList : categoryList); return true;
    default: return false;
    }
}

}  // namespace vyk
