// Keys as VST 2.4 hands them to an editor (effEditKeyDown / effEditKeyUp:
// the character in `index`, the virtual key in `value`, the modifiers in
// `opt`), and the same record for keys the editor's own window receives.
#pragma once

#include <cstdint>

namespace vst {

enum VirtualKey : int32_t {
    VKEY_BACK = 1,
    VKEY_TAB,
    VKEY_CLEAR,
    VKEY_RETURN,
    VKEY_PAUSE,
    VKEY_ESCAPE,
    VKEY_SPACE,
    VKEY_NEXT,
    VKEY_END,
    VKEY_HOME,
    VKEY_LEFT,
    VKEY_UP,
    VKEY_RIGHT,
    VKEY_DOWN,
    VKEY_PAGEUP,
    VKEY_PAGEDOWN,
    VKEY_SELECT,
    VKEY_PRINT,
    VKEY_ENTER,
    VKEY_SNAPSHOT,
    VKEY_INSERT,
    VKEY_DELETE,
    VKEY_HELP,
    VKEY_SHIFT = 54,
    VKEY_CONTROL = 55,
    VKEY_ALT = 56,
};

enum KeyModifier : int32_t {
    MODIFIER_SHIFT = 1,
    MODIFIER_ALTERNATE = 2,
    MODIFIER_COMMAND = 4,
    MODIFIER_CONTROL = 8,
};

// `character` is the key's Unicode character (0 for a key without one).
struct VstKeyCode {
    int32_t character = 0;
    int32_t virt = 0;
    int32_t modifier = 0;
};

}  // namespace vst
