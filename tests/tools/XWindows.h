// Top-level windows of other programs on the test's X server: finding one
// by its title once its editor is in it, and asking it to close as a window
// manager's close button does. Include it last: Xlib's macros (None, Bool,
// Status) would clash with headers after it.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace vyk::test {

// The viewable top-level window named `title` that holds a window of its
// own (the editor is open in it), waiting up to ten seconds for it; 0 if
// none appears.
inline Window FindWindow(Display* x, const char* title) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count && !found; ++i) {
                char* name = nullptr;
                XWindowAttributes a;
                if (XFetchName(x, children[i], &name) && name && strcmp(name, title) == 0 &&
                    XGetWindowAttributes(x, children[i], &a) && a.map_state == IsViewable) {
                    unsigned n = 0;
                    Window r, p, *inner = nullptr;
                    if (XQueryTree(x, children[i], &r, &p, &inner, &n) && n > 0) found = children[i];
                    if (inner) XFree(inner);
                }
                if (name) XFree(name);
            }
            if (children) XFree(children);
        }
        if (found) return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

// Sends `window` the request to close that a window manager sends when the
// user closes it (WM_DELETE_WINDOW).
inline void RequestClose(Display* x, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x, window, False, NoEventMask, &event);
    XFlush(x);
}

}  // namespace vyk::test
