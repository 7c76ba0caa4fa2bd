#include "tools/EditorWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace vykhost {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kIdleMs = 33;
constexpr int kMaxSide = 4096;

int64_t MsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// The position of a colour mask's lowest bit and its width.
void MaskShape(unsigned long mask, int* shift, int* bits) {
    *shift = 0;
    *bits = 0;
    if (!mask) return;
    while (!(mask & 1)) {
        mask >>= 1;
        ++*shift;
    }
    while (mask & 1) {
        mask >>= 1;
        ++*bits;
    }
}

uint32_t Channel(unsigned long pixel, unsigned long mask) {
    int shift, bits;
    MaskShape(mask, &shift, &bits);
    if (!bits) return 0;
    const unsigned long v = (pixel & mask) >> shift;
    const unsigned long max = (1ul << bits) - 1;
    return uint32_t((v * 255 + max / 2) / max);
}

// The window's pixels as they are on the screen now.
cairo_surface_t* Capture(Display* display, Window window, int width, int height) {
    XImage* image = XGetImage(display, window, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image) return nullptr;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
        XDestroyImage(image);
        cairo_surface_destroy(out);
        return nullptr;
    }
    cairo_surface_flush(out);
    unsigned char* data = cairo_image_surface_get_data(out);
    const int stride = cairo_image_surface_get_stride(out);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            row[x] = (Channel(p, image->red_mask) << 16) | (Channel(p, image->green_mask) << 8) |
                     Channel(p, image->blue_mask);
        }
    }
    cairo_surface_mark_dirty(out);
    XDestroyImage(image);
    return out;
}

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
                     std::string* error) {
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
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, unsigned(width),
                                              unsigned(height), 0, BlackPixel(display, screen),
                                              BlackPixel(display, screen));
    XStoreName(display, window, title.c_str());
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = PMinSize | PMaxSize;
    hints->min_width = hints->max_width = width;
    hints->min_height = hints->max_height = height;
    XSetWMNormalHints(display, window, hints);
    XFree(hints);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deleteWindow, 1);
    XSelectInput(display, window, StructureNotifyMask);
    XMapWindow(display, window);
    XSync(display, False);
    WaitForMap(display, window);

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

    const Clock::time_point start = Clock::now();
    bool running = true;
    bool destroyed = false;
    while (running) {
        plugin.dispatch(vst::effEditIdle);
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage && Atom(event.xclient.data.l[0]) == deleteWindow) running = false;
            if (event.type == DestroyNotify && event.xdestroywindow.window == window) running = !(destroyed = true);
        }
        if (running && afterMs >= 0 && MsSince(start) >= afterMs) {
            XSync(display, False);
            if (shot) *shot = Capture(display, window, width, height);
            running = false;
        }
        if (running) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, kIdleMs);
        }
    }

    plugin.dispatch(vst::effEditClose);
    if (!destroyed) XDestroyWindow(display, window);
    XCloseDisplay(display);
    if (afterMs >= 0 && shot && !*shot) {
        *error = "cannot capture the window";
        return false;
    }
    return true;
}

}  // namespace vykhost
