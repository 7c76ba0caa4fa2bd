// How X11 input becomes the kit's mouse-state word and VST keys. No display
// is needed: these are the mappings alone.
#include <array>
#include <string>
#include <vector>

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
        {Button1Mask | ShiftMask, 9},     // fine drag
        {Button1Mask | ControlMask, 17},  // reset to default
        {Button1Mask | Mod1Mask, 33},     // Alt-click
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
        // Key symbols of other scripts and the keypad, by X's own list.
        {XK_Cyrillic_ya, 0, 0, 0x44F, 0},
        {XK_Greek_OMEGA, 0, 0, 0x3A9, 0},
        {XK_Aogonek, 0, 0, 0x104, 0},  // the list's first
        {XK_Korean_Won, 0, 0, 0x20A9, 0},
        {XK_EuroSign, 0, 0, 0x20AC, 0},
        {XK_KP_7, 0, 0, '7', 0},
        {XK_KP_Multiply, 0, 0, '*', 0},
        {XK_KP_Enter, 0, vst::VKEY_ENTER, 0, 0},
        {XK_dead_acute, 0, 0, 0, 0},  // a dead key types nothing by itself
        {0x1110000, 0, 0, 0, 0},      // beyond Unicode
    };
    for (const Case& c : cases) {
        const vst::VstKeyCode key = x11::KeyCodeOf(c.sym, c.state);
        EXPECT_EQ(key.virt, c.virt) << c.sym;
        EXPECT_EQ(key.character, c.character) << c.sym;
        EXPECT_EQ(key.modifier, c.modifier) << c.sym;
    }
}

// What one key press gives, from the key symbol and the text an input
// method read for it (empty without an input method).
TEST(X11Input, KeysOfAPress) {
    struct Case {
        const char* what;
        unsigned long sym;
        std::string text;
        unsigned state;
        std::vector<std::array<int32_t, 3>> keys;  // virt, character, modifier
    } const cases[] = {
        {"Return", XK_Return, "\r", 0, {{vst::VKEY_RETURN, 0, 0}}},
        {"space", XK_space, " ", 0, {{vst::VKEY_SPACE, ' ', 0}}},
        {"Alt, the markers key", XK_Alt_L, "", 0, {{vst::VKEY_ALT, 0, 0}}},
        {"a Cyrillic letter", XK_Cyrillic_ya, "\xD1\x8F", 0, {{0, 0x44F, 0}}},
        {"the same without an input method", XK_Cyrillic_ya, "", 0, {{0, 0x44F, 0}}},
        {"composed by a dead key", XK_eacute, "\xC3\xA9", 0, {{0, 0xE9, 0}}},
        {"several characters at once", NoSymbol, "a\xE2\x82\xAC", 0, {{0, 'a', 0}, {0, 0x20AC, 0}}},
        {"Ctrl+A: the key, not its control character", XK_a, "\x01", ControlMask, {{0, 'a', vst::MODIFIER_CONTROL}}},
        {"Ctrl+2: the key, not NUL", XK_2, std::string(1, '\0'), ControlMask, {{0, '2', vst::MODIFIER_CONTROL}}},
        {"an ill-formed text", NoSymbol, "\xFF", 0, {{0, 0xFFFD, 0}}},
        {"a function key", XK_F5, "", 0, {}},
        {"nothing", NoSymbol, "", 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::array<int32_t, 3>> got;
        for (const vst::VstKeyCode& key : x11::KeysOfPress(c.sym, c.text, c.state))
            got.push_back({key.virt, key.character, key.modifier});
        EXPECT_EQ(got, c.keys) << c.what;
    }
}

}  // namespace
}  // namespace guitest
