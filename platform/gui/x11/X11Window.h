// The kit's window on X11: a child window inside the host's window, its own
// connection to the display, the frame's image copied to it, and the
// window's input handed to the frame. Nothing here runs before an editor
// opens, and a display that cannot be reached is a plain failure.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/CFrame.h"

namespace gui::x11 {

// A child of the host's X11 window `parent` (its window id as a pointer), of
// the given size; null when the display or the window cannot be reached.
std::unique_ptr<PlatformWindow> CreateChildWindow(void* parent, int32_t width, int32_t height);

// Makes CreateChildWindow the kit's way to open windows.
void UseX11Windows();

// The kit's mouse-state word for an X event's state field: left 1, middle
// 2, right 4, Shift 8, Ctrl 16, Alt 32.
int32_t MouseStateOf(unsigned xState);

// A key as VST and the kit see it, from an X key symbol and state field
// alone: its character is the key symbol's own.
vst::VstKeyCode KeyCodeOf(unsigned long keySym, unsigned xState);

// The Unicode character of an X key symbol, 0 for a key without one.
char32_t KeySymCharacter(unsigned long keySym);

// The keys one key press stands for, given the text the input method read
// for it (UTF-8, any number of characters): a key the editor acts on
// (Return, Tab, arrows, Alt ...) gives itself; otherwise every typed
// character is a key of its own; a press without text, or whose text is one
// control character (Ctrl held), gives its key symbol's character.
std::vector<vst::VstKeyCode> KeysOfPress(unsigned long keySym, const std::string& text, unsigned xState);

}  // namespace gui::x11
