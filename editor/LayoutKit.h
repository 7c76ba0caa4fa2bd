// The page layout (Layout.h) in the kit's types.
#pragma once

#include "editor/Layout.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/GuiTypes.h"

namespace vyk {

inline gui::CRect ToCRect(const layout::Rect& r) { return gui::CRect(r.left, r.top, r.right, r.bottom); }
inline gui::CPoint ToCPoint(layout::Point p) { return gui::CPoint(p.x, p.y); }
inline layout::Point ToPoint(const gui::CPoint& p) { return {p.h, p.v}; }
// A bitmap's size; 0 x 0 for a missing one.
inline layout::Size SizeOf(const gui::CBitmap* bitmap) {
    return bitmap ? layout::Size{bitmap->getWidth(), bitmap->getHeight()} : layout::Size{};
}

}  // namespace vyk
