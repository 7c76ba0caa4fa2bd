// Shared pieces of the tests of the message boxes and the legacy file
// chooser: an instance with its editor open headless, keys and clicks, and
// where review images go.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editor/EditorBitmaps.h"
#include "editor/ModalBoxes.h"
#include "editor/VykEditor.h"
#include "tests/core/PluginFixture.h"
#include "tests/editor/ScriptedBoxes.h"

namespace vyk::test {

struct EditorOnInstance : Plugin {
    VykEditor* editor;  // the instance deletes it
    EditorOnInstance() : editor(new VykEditor(fx.get())) { InstallEditorResources(); }
    gui::CFrame* frame() const { return editor->getFrame(); }
};

inline vst::VstKeyCode Key(int32_t virt, int32_t modifier = 0) {
    vst::VstKeyCode key;
    key.virt = virt;
    key.modifier = modifier;
    return key;
}

inline vst::VstKeyCode Char(char32_t c) {
    vst::VstKeyCode key;
    key.character = int32_t(c);
    return key;
}

inline gui::CPoint Centre(const gui::CRect& r) { return gui::CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

// A left click at `where`; `timeMs` tells double clicks apart.
inline void Click(gui::CFrame& frame, const gui::CPoint& where, uint32_t timeMs = 0) {
    frame.onMouseDown(where, gui::kLButton, timeMs);
    frame.onMouseUp(where, 0);
}

inline void Press(gui::CFrame& frame, const vst::VstKeyCode& key) {
    frame.onKeyDown(key);
    frame.onKeyUp(key);
}

// Where review images of the dialogs go (the build folder).
inline std::string ReviewImage(const std::string& name) { return std::string(VYK_DIALOG_REVIEW_DIR) + "/" + name; }

}  // namespace vyk::test
