// The seven slider columns of the main page and the comment: what they show
// of the current program, what typing into them stores, MIDI learn and the
// clip indicators.
#include "editor/EditorText.h"
#include "editor/VykButtons.h"
#include "editor/VykEditor.h"
#include "editor/VykLabels.h"
#include "editor/VykSlider.h"
#include "editor/VykTextEdit.h"

namespace vyk {

// Maps a text kind and a column to its field. The comment field ignores the column. Other kinds
// need a column from 0 to kNumSliders-1, and an unknown kind or an out-of-range column gives null,
// which each caller here treats as nothing to do.
gui::CTextEdit* VykEditor::columnField(int32_t kind, int32_t column) const {
    if (kind == kTextComment) return commentField;
    if (column < 0 || column >= kNumSliders) return nullptr;
    switch (kind) {
    case kTextValue: return valueFields[column];
    case kTextMin: return minFields[column];
    case kTextMax: return maxFields[column];
    case kTextDesc: return descFields[column];
    default: return nullptr;
    }
}

// Matches the control against this column's controls by identity, reading the arrays unchecked, so
// `column` must be a valid slider index. A slider move is stored inside a writer scope and then
// shown through setParameter.
void VykEditor::dispatchColumn(gui::CControl* control, int32_t column) {
    if (control == sliders[column]) {
        const float value = control->getValue();
        {
            EditorNews::WriterScope own(model->editorNews());
            effect->setParameterAutomated(column, value);
        }
        setParameter(column, value);
    } else if (control == valueFields[column]) {
        processDisplayText(kTextValue, column);
    } else if (control == minFields[column]) {
        processDisplayText(kTextMin, column);
    } else if (control == maxFields[column]) {
        processDisplayText(kTextMax, column);
    } else if (control == descFields[column]) {
        processDisplayText(kTextDesc, column);
    }
}

void VykEditor::setParameter(int32_t index, float value) {
    if (!live() || index < 0 || index >= kNumSliders || !model->IsSliderActive(index)) return;
    sliders[index]->setValue(value);
    sliders[index]->setDirty(true);
    updateDisplayText(kTextValue, index);
}

void VykEditor::arrangeSliders() {
    if (!live()) return;
    for (int32_t i = 0; i < kNumSliders; ++i) {
        updateDisplayText(kTextMin, i);
        updateDisplayText(kTextMax, i);
        updateDisplayText(kTextDesc, i);
        updateDisplayText(kTextValue, i);
        // setParameter skips inactive columns, so their slider keeps its last position while the
        // loop deactivates it below.
        setParameter(i, effect->getParameter(i));
        const bool active = model->IsSliderActive(i);
        sliders[i]->setActive(active);
        valueFields[i]->setActive(active);
        minFields[i]->setActive(active);
        maxFields[i]->setActive(active);
        descFields[i]->setActive(active);
    }
    updateDisplayText(kTextComment, 0);
}

void VykEditor::updateDisplayText(int32_t kind, int32_t column) {
    if (!live()) return;
    gui::CTextEdit* field = columnField(kind, column);
    if (!field) return;
    // Starts as a single space, which is what a description field or an inactive number field
    // shows when nothing else is copied in.
    char text[kCommentLen + 1] = " ";
    if (kind == kTextComment) {
        model->getComment(text, sizeof text);
        field->setFontColor(gui::kBlackCColor);
        field->setTxtFace(gui::kNormalFace);
        field->setText(text);
        return;
    }
    const SliderState slider = model->getSliderState(column);
    if (kind == kTextDesc) {
        if (slider.active) CopyFieldText(text, kDescLen, slider.desc, kDescLen);
        field->setText(text);
        return;
    }
    // The value, minimum and maximum fields (VykTextEdit): a number with its
    // value, which a field too narrow for the text shows; a column without
    // a link shows none.
    auto* numberField = static_cast<VykTextEdit*>(field);
    if (!slider.active) {
        numberField->setWords(text);
        return;
    }
    const float number = kind == kTextValue ? slider.current : kind == kTextMin ? slider.min : slider.max;
    FormatColumnNumber(number, text, sizeof text);
    numberField->setNumber(number, text);
}

void VykEditor::processDisplayText(int32_t kind, int32_t column) {
    gui::CTextEdit* field = columnField(kind, column);
    if (!field) return;
    char text[gui::CTextEdit::kMaxLength + 1];
    field->getText(text);
    float number = 0.0f;
    switch (kind) {
    case kTextValue:
        // Beyond the range, however far (an infinity too): the core takes
        // the range's end.
        if (ReadTypedBoundless(text, &number)) {
            {
                EditorNews::WriterScope own(model->editorNews());
                model->SetSliderValue(column, number);
            }
            // Reads the stored value back, so the slider and field show what the core kept rather
            // than the typed text.
            setParameter(column, effect->getParameter(column));
        }
        break;
    case kTextMin:
    case kTextMax:
        // Text that does not read as a number stores nothing, and the final updateDisplayText puts
        // the stored end back in the field.
        if (ReadTypedNumber(text, &number)) {
            {
                EditorNews::WriterScope own(model->editorNews());
                if (kind == kTextMin) model->SetSliderMin(column, number);
                else model->SetSliderMax(column, number);
            }
            // A new end can pull the value in.
            setParameter(column, effect->getParameter(column));
        }
        break;
    case kTextDesc: {
        // Cuts the typed text at kDescChars bytes before storing it, so the field then shows
        // exactly what was kept.
        text[kDescChars] = 0;
        {
            EditorNews::WriterScope own(model->editorNews());
            model->SetSliderDesc(column, text);
        }
        field->setText(text);
        break;
    }
    case kTextComment: {
        text[kCommentChars] = 0;
        model->SetComment(text);
        field->setText(text);
        break;
    }
    default: break;
    }
    // Every kind ends by rewriting the field from the stored state, which replaces rejected or
    // trimmed input with what the model holds.
    updateDisplayText(kind, column);
}

// ---- MIDI learn and the clip light ------------------------------------------------

void VykEditor::controlMidiSelect(int32_t column) {
    // Sets every lamp to 1 and then sets only the model's current learner to 0. For example, a
    // click on column 2 that makes 2 the learner leaves lamp 2 at 0; if another learner or none
    // results, every lamp stays at 1.
    model->ParamMidiSelect(column);
    for (VykLabel* lamp : learnLeds)
        if (lamp) lamp->setValue(1.0f);
    const int32_t learner = model->GetLearner();
    if (learner == column && column >= 0 && column < kNumSliders && learnLeds[column])
        learnLeds[column]->setValue(0.0f);
}

void VykEditor::midiUnassign() { model->MidiUnassign(); }

void VykEditor::setClipLight(int32_t on) {
    // With either indicator missing, neither one changes, so the pair is set together or not at
    // all; any nonzero `on` lights both.
    if (!clipIndicator || !clipIndicatorMirror) return;
    const float value = on ? 1.0f : 0.0f;
    clipIndicator->setValue(value);
    clipIndicatorMirror->setValue(value);
}

}  // namespace vyk
