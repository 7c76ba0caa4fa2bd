// What the editor's own controls ask of the editor besides the listener's
// valueChanged. A control reaches these through its listener, which is the
// editor; a listener that is not an editor gets no such calls.
#pragma once

#include <cstdint>

#include "platform/gui/CControls.h"

namespace vyk {

class EditorHooks {
public:
    virtual ~EditorHooks() = default;

    // The mouse went down on `control`: it takes the keyboard focus.
    virtual void MouseHit(gui::CControl* control) = 0;
    // A press on a module panel's number field, with the mouse state read at
    // the press: the modifier keys link or unlink the field to a slider.
    // True when the press was a marker click, which opens no editing.
    virtual bool MouseModHit(gui::CControl* control, int32_t buttons, int32_t tag) = 0;
    // A list's scroll offset changed; `sender` is the control that moved it
    // (the scroll bar), null otherwise.
    virtual void UpdatePresetsScrollbar(int32_t offset, int32_t maxOffset, void* sender) = 0;
    // A learn click on slider column `column`.
    virtual void controlMidiSelect(int32_t column) = 0;
    // A click released on the learn indicator: learning is cancelled.
    virtual void midiUnassign() = 0;
};

// The editor behind a control's listener, or null.
inline EditorHooks* HooksOf(gui::CControlListener* listener) { return dynamic_cast<EditorHooks*>(listener); }

}  // namespace vyk
