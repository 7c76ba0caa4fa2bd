// Owners for cairo's objects, so that each one made is destroyed exactly
// once, on every path: an owner holds one reference (surfaces and patterns
// are counted by cairo itself) and drops it when it goes. And the clip to a
// region, which both the frame and the window need.
#pragma once

#include <cairo.h>

#include <memory>

namespace gui {

template <auto Destroy>
struct CairoDestroy {
    template <typename T>
    void operator()(T* object) const {
        Destroy(object);
    }
};

using CairoSurface = std::unique_ptr<cairo_surface_t, CairoDestroy<&cairo_surface_destroy>>;
using CairoContext = std::unique_ptr<cairo_t, CairoDestroy<&cairo_destroy>>;
using CairoRegion = std::unique_ptr<cairo_region_t, CairoDestroy<&cairo_region_destroy>>;
using CairoPattern = std::unique_ptr<cairo_pattern_t, CairoDestroy<&cairo_pattern_destroy>>;
using CairoFontOptions = std::unique_ptr<cairo_font_options_t, CairoDestroy<&cairo_font_options_destroy>>;

// Limits `cr`'s drawing to `region` (in its user space), on top of the clip
// it has.
inline void ClipToRegion(cairo_t* cr, const cairo_region_t* region) {
    const int n = cairo_region_num_rectangles(region);
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region, i, &r);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    }
    cairo_clip(cr);
}

}  // namespace gui
