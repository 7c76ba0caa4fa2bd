// Top-level windows of other programs on the test's X server: finding one
// by its title once its editor is in it, and asking it to close as a window
// manager's close button does; the keyboard focus, and keys bound anew. Include it last: Xlib's macros (None, Bool,
// Status) would clash with headers after it.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace vyk::test {

// The viewable window named `title` among the children of `parent`, that
// holds a window of its own (the editor is open in it), looking `depth`
// levels down; 0 if there is none.
inline Window FindNamedChild(Display* x, Window parent, const char* title, int depth) {
    Window root, above, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(x, parent, &root, &above, &children, &count)) return 0;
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
        if (!found && depth > 1) found = FindNamedChild(x, children[i], title, depth - 1);
    }
    if (children) XFree(children);
    return found;
}

// The viewable top-level window named `title` that holds a window of its
// own (the editor is open in it), waiting up to ten seconds for it; 0 if
// none appears. A window manager that frames its windows puts it one level
// further down.
inline Window FindWindow(Display* x, const char* title) {
    // Windows of other programs may go away while they are looked at.
    XSync(x, False);
    int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Window found = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!found && std::chrono::steady_clock::now() < deadline) {
        found = FindNamedChild(x, DefaultRootWindow(x), title, 2);
        if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    XSync(x, False);
    XSetErrorHandler(previous);
    return found;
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

// The window that has the keyboard focus (PointerRoot and None included).
inline Window FocusHolder(Display* x) {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(x, &focus, &revert);
    return focus;
}

// The first window inside `host` (an editor's own window), 0 for none.
inline Window FirstChild(Display* x, Window host) {
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    Window child = 0;
    if (XQueryTree(x, host, &root, &parent, &children, &count) && count > 0) child = children[0];
    if (children) XFree(children);
    return child;
}

// Key symbols the keyboard lacks, bound to keycodes that have none, as
// switching to another layout does while programs run; unbound again at the
// end. xdotool then types them by those keys.
class SpareKeys {
public:
    SpareKeys(Display* x, const std::vector<KeySym>& syms) : x_(x) {
        int first = 0, last = 0;
        XDisplayKeycodes(x, &first, &last);
        int perCode = 0;
        KeySym* map = XGetKeyboardMapping(x, KeyCode(first), last - first + 1, &perCode);
        for (int code = last; map && code >= first && codes_.size() < syms.size(); --code) {
            const KeySym* row = map + (code - first) * perCode;
            if (std::all_of(row, row + perCode, [](KeySym s) { return s == NoSymbol; })) codes_.push_back(code);
        }
        if (map) XFree(map);
        for (size_t i = 0; i < codes_.size(); ++i) {
            KeySym sym = syms[i];
            XChangeKeyboardMapping(x, codes_[i], 1, &sym, 1);
        }
        XSync(x, False);
    }
    ~SpareKeys() {
        KeySym none = NoSymbol;
        for (const int code : codes_) XChangeKeyboardMapping(x_, code, 1, &none, 1);
        XSync(x_, False);
    }
    SpareKeys(const SpareKeys&) = delete;
    SpareKeys& operator=(const SpareKeys&) = delete;
    size_t bound() const { return codes_.size(); }

private:
    Display* x_;
    std::vector<int> codes_;
};

}  // namespace vyk::test
