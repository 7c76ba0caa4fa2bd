/*
 * Opens a plug-in's editor inside a fixed-size X11 window and runs it until the window is closed
 * or destroyed, Escape is pressed, or a set time passes. RunEditorWindow asks the plug-in for its
 * size, creates and maps a host window, waits for the map, then hands the window to the editor and
 * resizes it if the size changed on opening. Each pass of the loop calls the editor's idle, drains
 * X events, runs the caller's callback, and may capture the window once afterMs has passed. When
 * hostKey is given, a one-pixel input-only child holds the focus so that key presses reach the
 * host.
 */
#include "tools/EditorWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "tools/WindowCapture.h"

namespace vykhost {
namespace {

using Clock = std::chrono::steady_clock;
// Longest wait on the X connection between passes, so idle runs about 30 times a second when no
// events arrive.
constexpr int kIdleMs = 33;
// Caps each side reported by effEditGetRect.
constexpr int kMaxSide = 4096;

int64_t MsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// While installed, this handler swallows every X error.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// Puts the keyboard focus on `window` as of `time`, as a toolkit does when
// the window manager offers its window the focus; a window that cannot take
// it now (unmapped, or the offer is stale) is no error.
void FocusAsOffered(Display* display, Window window, Time time) {
    // The first sync sends earlier requests so their errors go to the previous handler; the second
    // collects any error from XSetInputFocus while IgnoreErrors is installed.
    XSync(display, False);
    int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(&IgnoreErrors);
    XSetInputFocus(display, window, RevertToParent, time);
    XSync(display, False);
    XSetErrorHandler(previous);
}

// Waits up to 2000 ms for MapNotify, which StructureNotifyMask selects, polling in 20 ms steps; on
// timeout it returns silently.
void WaitForMap(Display* display, Window window) {
    const Clock::time_point start = Clock::now();
    while (MsSince(start) < 2000) {
        XEvent event;
        if (XCheckTypedWindowEvent(display, window, MapNotify, &event)) return;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 20);
    }
}

}  // namespace

bool RunEditorWindow(HostedPlugin& plugin, const std::string& title, int afterMs, cairo_surface_t** shot,
                     std::string* error, IdleStats* idles, const std::function<void()>& eachPass,
                     const std::function<void(const std::string&)>& hostKey) {
    if (shot) *shot = nullptr;
    if (!(plugin.effect()->flags & vst::effFlagsHasEditor)) {
        *error = plugin.path() + ": the plug-in has no editor";
        return false;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        *error = "cannot open the X display (is DISPLAY set?)";
        return false;
    }

    // Falls back to 400x300 when there is no rect or it is empty; for example, left 0 and right
    // 5000 give a width of 4096.
    auto editorSize = [&plugin](int* width, int* height) {
        vst::ERect* rect = nullptr;
        plugin.dispatch(vst::effEditGetRect, 0, 0, &rect);
        *width = 400;
        *height = 300;
        if (rect && rect->right > rect->left && rect->bottom > rect->top) {
            *width = std::min(rect->right - rect->left, kMaxSide);
            *height = std::min(rect->bottom - rect->top, kMaxSide);
        }
    };
    int width, height;
    editorSize(&width, &height);

    const int screen = DefaultScreen(display);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, unsigned(width), unsigned(height), 0,
                            BlackPixel(display, screen), BlackPixel(display, screen));
    XStoreName(display, window, title.c_str());
    XSizeHints* hints = XAllocSizeHints();
    // Equal minimum and maximum sizes ask the window manager to keep the window from being
    // resized.
    hints->flags = PMinSize | PMaxSize;
    hints->min_width = hints->max_width = width;
    hints->min_height = hints->max_height = height;
    XSetWMNormalHints(display, window, hints);
    XFree(hints);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    const Atom takeFocus = XInternAtom(display, "WM_TAKE_FOCUS", False);
    Atom protocols[] = {deleteWindow, takeFocus};
    // WM_TAKE_FOCUS is announced only when hostKey is set, since only then is there a keys window
    // to focus.
    XSetWMProtocols(display, window, protocols, hostKey ? 2 : 1);
    XSelectInput(display, window, StructureNotifyMask);
    if (hostKey) {
        XWMHints* wm = XAllocWMHints();
        wm->flags = InputHint;
        wm->input = True;
        XSetWMHints(display, window, wm);
        XFree(wm);
    }
    XMapWindow(display, window);
    XSync(display, False);
    // The editor is opened only after the window is mapped, or after the wait times out.
    WaitForMap(display, window);

    // The window id goes to the editor as a pointer-sized parent handle; a zero result means
    // failure, and the window and display are released before returning.
    if (plugin.dispatch(vst::effEditOpen, 0, 0, reinterpret_cast<void*>(uintptr_t(window))) == 0) {
        XDestroyWindow(display, window);
        XCloseDisplay(display);
        *error = plugin.path() + ": the plug-in could not open its editor";
        return false;
    }
    // Some editors know their size only once open.
    int openWidth, openHeight;
    editorSize(&openWidth, &openHeight);
    if (openWidth != width || openHeight != height) {
        width = openWidth;
        height = openHeight;
        XResizeWindow(display, window, unsigned(width), unsigned(height));
    }

    // The toolkit's way: a window of one pixel, out of sight and under no
    // pointer, holds the focus, so that every key is the host's until the
    // editor takes the focus itself. Made after the editor's window, which
    // stays the first one inside the host's.
    Window keys = None;
    if (hostKey) {
        XSetWindowAttributes attributes{};
        attributes.event_mask = KeyPressMask;
        // At -1,-1 with a size of 1x1, the child lies outside the parent's visible area.
        keys = XCreateWindow(display, window, -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent, CWEventMask, &attributes);
        XMapWindow(display, keys);
    }

    const Clock::time_point start = Clock::now();
    bool running = true;
    bool destroyed = false;
    while (running) {
        const Clock::time_point idleStart = Clock::now();
        plugin.dispatch(vst::effEditIdle);
        if (idles) {
            ++idles->calls;
            // longestMs keeps the slowest single idle call over the whole run.
            idles->longestMs = std::max<int64_t>(idles->longestMs, MsSince(idleStart));
        }
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage && Atom(event.xclient.data.l[0]) == deleteWindow) running = false;
            if (event.type == ClientMessage && keys != None && Atom(event.xclient.data.l[0]) == takeFocus)
                FocusAsOffered(display, keys, Time(event.xclient.data.l[1]));
            if (event.type == KeyPress && event.xkey.window == keys) {
                KeySym sym = NoSymbol;
                char text[8];
                // Only sym is used; the key name comes from XKeysymToString, or "?" if it has
                // none.
                XLookupString(&event.xkey, text, sizeof text, &sym, nullptr);
                const char* name = XKeysymToString(sym);
                hostKey(name ? name : "?");
                if (sym == XK_Escape) running = false;
            }
            // Marks the window as gone and stops the loop, so it is not destroyed a second time
            // after the loop.
            if (event.type == DestroyNotify && event.xdestroywindow.window == window) running = !(destroyed = true);
        }
        if (running && eachPass) eachPass();
        // A negative afterMs turns capture off, and afterMs 0 captures after the first pass; XSync
        // lets the drawing finish before the capture.
        if (running && afterMs >= 0 && MsSince(start) >= afterMs) {
            XSync(display, False);
            if (shot) *shot = CaptureWindow(display, window, width, height);
            running = false;
        }
        if (running) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, kIdleMs);
        }
    }

    // effEditClose is sent on every exit from the loop, before the window is destroyed.
    plugin.dispatch(vst::effEditClose);
    if (!destroyed) XDestroyWindow(display, window);
    XCloseDisplay(display);
    // When a capture was due and a shot pointer was given, a null shot counts as a failure,
    // including one never taken because the window closed first.
    if (afterMs >= 0 && shot && !*shot) {
        *error = "cannot capture the window";
        return false;
    }
    return true;
}

}  // namespace vykhost
