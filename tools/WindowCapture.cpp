/*
 * Reads a window's pixels from the X server and repacks them into a cairo RGB24 surface. MaskShape
 * finds where a colour mask sits and how wide it is. Channel uses that to scale one channel to 8
 * bits. CaptureWindow applies Channel to every pixel, row by row.
 */
#include "tools/WindowCapture.h"

#include <X11/Xutil.h>

#include <cstddef>
#include <cstdint>

namespace vykhost {
namespace {

// The position of a colour mask's lowest bit and its width.
void MaskShape(unsigned long mask, int* shift, int* bits) {
    *shift = 0;
    *bits = 0;
    if (!mask) return;
    // Only reached with a non-zero mask, so both loops end.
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
    // A mask of no bits gives 0 and never divides by zero.
    if (!bits) return 0;
    const unsigned long v = (pixel & mask) >> shift;
    const unsigned long max = (1ul << bits) - 1;
    // Rounds to the nearest 8-bit value: a 5-bit mask has max 31, and v=16 gives (4080+15)/31 =
    // 132.
    return uint32_t((v * 255 + max / 2) / max);
}

}  // namespace

cairo_surface_t* CaptureWindow(Display* display, Window window, int width, int height) {
    XImage* image = XGetImage(display, window, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image) return nullptr;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
        XDestroyImage(image);
        cairo_surface_destroy(out);
        return nullptr;
    }
    // Flushing before writing the data directly, and marking it dirty after, is what cairo asks of
    // direct pixel access.
    cairo_surface_flush(out);
    unsigned char* data = cairo_image_surface_get_data(out);
    const int stride = cairo_image_surface_get_stride(out);
    for (int y = 0; y < height; ++y) {
        // Rows are found by the surface's stride, which may be wider than width*4.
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

}  // namespace vykhost
