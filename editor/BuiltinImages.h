#pragma once
// The editor's images, drawn in code so that the plug-in needs no files beside
// it. A user's own image files, when present, take their place (the loader
// tries those first).
#include <cairo.h>
#include <cstdint>

#include "editor/ImageIds.h"

namespace vyk {

// Draws image `id` (kFirstImageId to kLastImageId) in the editor's own look;
// nullptr for any other id.
// The caller owns the returned ARGB32 image surface (cairo_surface_destroy).
cairo_surface_t* DrawBuiltinImage(int32_t id);

// Adds a rectangle with corners rounded to radius r (at most half its
// shorter side) to the current path: the corner shape of every drawn panel,
// field and box.
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);

// The size of the drawn page backgrounds (128, 146, 149): the window's.
constexpr int32_t kBuiltinPageWidth = 732;
constexpr int32_t kBuiltinPageHeight = 462;

}  // namespace vyk
