// How X11 input becomes the kit's mouse-state word and VST keys. No display
// is needed: these are the mappings alone.
#include "platform/gui/x11/X11Window.h"
#include "tests/platform/gui/GuiFixture.h"

// Last: X's macros (None, Bool) would clash with the test framework's names.
#include <X11/X.h>
#include <X11/keysym.h>

namespace guitest {
namespace {

TEST(X11Input, MouseStateWord) {
    struct Case {
        unsigned state;
        int32_t word;
    } cases[] = {
        {Button1Mask, 1},
        {Button2Mask, 2},
        {Button3Mask, 4},
        {Button1Mask | ShiftMask, 9},      // fine drag
        {Button1Mask | ControlMask, 17},   // reset to default
        {Button1Mask | Mod1Mask, 33},      // Alt-click
        {Button3Mask | ControlMask, 20},
        {LockMask | Mod2Mask | Button1Mask, 1},  // Caps and Num Lock are not modifiers here
        {0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(x11::MouseStateOf(c.state), c.word) << c.state;
}

TEST(X11Input, KeysAsVstSeesThem) {
    struct Case {
        unsigned long sym;
        unsigned state;
        int32_t virt, character, modifier;
    } cases[] = {
        {XK_Tab, 0, vst::VKEY_TAB, 0, 0},
        {XK_Left, 0, vst::VKEY_LEFT, 0, 0},
        {XK_Up, 0, vst::VKEY_UP, 0, 0},
        {XK_Right, 0, vst::VKEY_RIGHT, 0, 0},
        {XK_Down, 0, vst::VKEY_DOWN, 0, 0},
        {XK_Alt_L, 0, vst::VKEY_ALT, 0, 0},
        {XK_Return, 0, vst::VKEY_RETURN, 0, 0},
        {XK_Escape, 0, vst::VKEY_ESCAPE, 0, 0},
        {XK_BackSpace, 0, vst::VKEY_BACK, 0, 0},
        {XK_space, 0, vst::VKEY_SPACE, ' ', 0},
        {XK_a, ControlMask, 0, 'a', vst::MODIFIER_CONTROL},
        {XK_A, ShiftMask, 0, 'A', vst::MODIFIER_SHIFT},
        {XK_degree, Mod1Mask, 0, 0xB0, vst::MODIFIER_ALTERNATE},
        {0x1000394, 0, 0, 0x394, 0},  // a Unicode key symbol
        {XK_F5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const vst::VstKeyCode key = x11::KeyCodeOf(c.sym, c.state);
        EXPECT_EQ(key.virt, c.virt) << c.sym;
        EXPECT_EQ(key.character, c.character) << c.sym;
        EXPECT_EQ(key.modifier, c.modifier) << c.sym;
    }
}

}  // namespace
}  // namespace guitest
