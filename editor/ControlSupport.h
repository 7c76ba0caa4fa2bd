// Small rules the editor's own controls share.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/CView.h"

namespace vyk {

// Pixels a text keeps free from each side of its field: the field's edge
// line and one of air, so that no letter touches the edge.
constexpr gui::CCoord kTextClearance = 2;

// The smallest size a text of the editor is drawn at: smaller, its letters
// and digits are no longer easy to tell apart.
constexpr gui::CCoord kSmallestFontSize = 8;

// The image an image strip of `count` images shows for `value`: count x value
// taken to the nearest whole number (halves away from zero), at most
// count - 1. A value below 0 or not a number shows the first image, so that
// no strip is ever drawn from outside itself.
inline int32_t StripIndex(float value, int32_t count) {
    if (count < 2) return 0;
    const double scaled = double(count) * double(value);
    if (!(scaled >= 0.0)) return 0;
    if (scaled >= double(count - 1)) return count - 1;
    return int32_t(std::lround(scaled));
}

// The mouse state word as the frame last saw it (0 without a context).
inline int32_t MouseState(gui::CDrawContext* context) { return context ? context->getMouseButtons() : 0; }

// Redraws what is dirty now, as the controls do while they follow the mouse.
inline void RunFrameIdle(gui::CView* view) {
    if (gui::CFrame* frame = view->getFrame()) frame->idle();
}

// Draws `bitmap` from `offset` into `rect`, transparently or plainly.
inline void DrawBackground(gui::CBitmap* bitmap, gui::CDrawContext* context, const gui::CRect& rect,
                           const gui::CPoint& offset, bool transparent) {
    if (!bitmap) return;
    if (transparent) bitmap->drawTransparent(context, rect, offset);
    else bitmap->draw(context, rect, offset);
}

}  // namespace vyk
