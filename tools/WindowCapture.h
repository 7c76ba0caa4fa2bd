// A window's pixels as the X server shows them, for the test host's
// screenshots and for tests that watch a window from outside.
#pragma once

#include <X11/Xlib.h>
#include <cairo.h>

namespace vykhost {

// The top-left width x height of `window` as an RGB24 image (the caller
// destroys it), or null when the server gives none.
cairo_surface_t* CaptureWindow(Display* display, Window window, int width, int height);

}  // namespace vykhost
