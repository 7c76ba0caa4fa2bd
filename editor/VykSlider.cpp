#include "editor/VykSlider.h"

#include <cmath>

#include "editor/ControlSupport.h"
#include "editor/EditorHooks.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"

namespace vyk {

using gui::CCoord;
using gui::CPoint;
using gui::CRect;

VykVerticalSliderLearnable::VykVerticalSliderLearnable(const CRect& size, gui::CControlListener* listener,
                                                       int32_t tag, CCoord minPos, CCoord maxPos,
                                                       gui::CBitmap* handle, gui::CBitmap* background,
                                                       int32_t frameCount, const CPoint& offset, int32_t style)
    : gui::CVerticalSlider(size, listener, tag, minPos, maxPos, handle, background, offset, style),
      frameCount(frameCount) {}

VykVerticalSliderLearnable::~VykVerticalSliderLearnable() {
    if (backdrop) backdrop->forget();
}

void VykVerticalSliderLearnable::setBackdrop(gui::CBitmap* bitmap) {
    if (bitmap == backdrop) return;
    if (bitmap) bitmap->remember();
    if (backdrop) backdrop->forget();
    backdrop = bitmap;
    setDirty(true);
}

void VykVerticalSliderLearnable::setActive(bool on) {
    if (on != active) setDirty(true);
    active = on;
}

void VykVerticalSliderLearnable::draw(gui::CDrawContext* context) {
    if (!active) return;
    const CCoord w = size.width();
    const CCoord h = size.height();
    const CRect all(0, 0, w, h);
    // Composed off screen and copied in one go, so the slider never flickers.
    gui::COffscreenContext surface(getFrame(), w, h, gui::kBlackCColor);
    DrawBackground(backdrop, &surface, all, CPoint(size.left, size.top), transparencyEnabled);
    if (pBackground) pBackground->draw(&surface, all, CPoint(w * StripIndex(value, frameCount), 0));
    if (pHandle) DrawBackground(pHandle, &surface, handleRect(), CPoint(), drawTransparentHandle);
    surface.copyFrom(context, size);
    setDirty(false);
}

double VykVerticalSliderLearnable::positionValue(CCoord y) const {
    const CCoord origin = size.top + offsetHandle.v + heightOfHandle / 2 - 1;
    const double v = double(y - origin) / double(rangeHandle);
    return (style & kBottom) ? 1.0 - v : v;
}

void VykVerticalSliderLearnable::mouse(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)buttons;  // the state comes from the context, as for every press here
    EditorHooks* editor = HooksOf(listener);
    if (editor) editor->MouseHit(this);
    if (!active || !mouseEnabled) return;
    const int32_t state = MouseState(context);
    if (state == kLearnClick || state == kLearnClickApple) {
        if (editor) editor->controlMidiSelect(tag);
        return;
    }
    if (state == kDefaultClick) {
        value = defaultValue;
        notifyIfDirty(context);
        return;
    }
    if (state != kDragClick && state != kFineDragClick) return;
    // A slider without travel has no positions to drag to.
    if (rangeHandle <= 0) return;

    const double start = value;
    const double clicked = positionValue(where.v);
    grab = 0.0;
    if (pHandle) {
        // On the handle (the zone reaches a little above it): the handle
        // keeps its distance to the pointer, in whole pixels.
        const double range = double(rangeHandle);
        const double d = clicked - start;
        if (std::fabs(d + 0.012) <= (double(pHandle->getHeight()) / range) * 0.63) {
            grab = std::round(d * range) / range;
        } else if (pageJump) {
            value = start > clicked ? 0.0f : 1.0f;
            notifyIfDirty(context);
            return;
        }
    }
    beginEdit();
    dragging = true;
    anchor = start;
    recordedState = state;
    if (!dragStep(context, state, where.v)) endDrag();
}

bool VykVerticalSliderLearnable::dragStep(gui::CDrawContext* context, int32_t state, CCoord y) {
    if (!(state & gui::kLButton)) return false;
    const bool shift = state & gui::kShift;
    // Fine movement counts from the value where Shift (or another state
    // with Shift) began.
    if (shift && state != recordedState) {
        anchor = value;
        recordedState = state;
    }
    double v = positionValue(y) - grab;
    if (shift) v = anchor + (v - anchor) / 10.0;
    // Pinned to the travel's ends; a value that is no number (from a value
    // that was none) becomes 0 rather than reach the host.
    if (!(v >= 0.0)) v = 0.0;
    if (v > 1.0) v = 1.0;
    value = float(v);
    // Without Shift the anchor follows the value, so that Shift pressed
    // later counts from where the value is then.
    if (!shift) anchor = value;
    notifyIfDirty(context);
    RunFrameIdle(this);
    // Any other button or modifier ends the drag.
    return state == kDragClick || state == kFineDragClick;
}

void VykVerticalSliderLearnable::endDrag() {
    if (!dragging) return;
    dragging = false;
    endEdit();
    if (gui::CFrame* frame = getFrame()) frame->releaseMouse(this);
}

void VykVerticalSliderLearnable::mouseMoved(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    if (!dragging) return;
    if (!dragStep(context, buttons, where.v)) endDrag();
}

void VykVerticalSliderLearnable::mouseUp(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)context;
    (void)where;
    (void)buttons;
    endDrag();
}

}  // namespace vyk
