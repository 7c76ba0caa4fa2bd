// The test host's window for a plug-in's editor: a top-level X11 window the
// editor opens in, idled about 30 times a second until the window is closed
// or, for a screenshot, until a given time has passed.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

#include "tools/HostLoader.h"

namespace vykhost {

// How the window's idle calls went: a host's whole window waits while the
// editor's idle runs.
struct IdleStats {
    int64_t calls = 0;
    int64_t longestMs = 0;
};

// Runs the editor of `plugin` in a window titled `title`. With afterMs of 0
// or more, captures the window after that many milliseconds into *shot (the
// caller destroys it) and ends; with -1, runs until the user closes the
// window. False with *error when the display, the window or the editor
// cannot be opened. The idle calls are counted into *idles when given;
// `eachPass`, when given, runs on the window's thread after every idle of
// the editor.
//
// With `hostKey` the window keeps the keyboard as a toolkit's window does:
// when the window manager offers it the focus (WM_TAKE_FOCUS) it puts the
// focus on a hidden window of its own, whose keys are the host's: each is
// handed to `hostKey` by its key symbol's name, and Escape closes the
// window, as a host's plug-in dialog does.
bool RunEditorWindow(HostedPlugin& plugin, const std::string& title, int afterMs, cairo_surface_t** shot,
                     std::string* error, IdleStats* idles = nullptr, const std::function<void()>& eachPass = {},
                     const std::function<void(const std::string&)>& hostKey = {});

}  // namespace vykhost
