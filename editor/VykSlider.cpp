/*
 * A vertical slider that can be switched inactive, in which case it neither draws nor takes
 * presses. It draws into an off-screen surface in three layers: a shared backdrop, one strip frame
 * chosen by its value, and the handle. Every press is reported to the editor's hooks, including
 * presses on an inactive slider. A learn click selects the slider for MIDI assignment instead of
 * moving it, and a drag click off the handle with page jumping on sends the value straight to 0 or
 * 1. Every other press goes to the base slider.
 */
#include "editor/VykSlider.h"

#include "editor/ControlSupport.h"
#include "editor/EditorHooks.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"

namespace vyk {

using gui::CCoord;
using gui::CPoint;
using gui::CRect;

VykVerticalSliderLearnable::VykVerticalSliderLearnable(const CRect& size, gui::CControlListener* listener, int32_t tag,
                                                       CCoord minPos, CCoord maxPos, gui::CBitmap* handle,
                                                       gui::CBitmap* background, int32_t frameCount,
                                                       const CPoint& offset, int32_t style)
    : gui::CVerticalSlider(size, listener, tag, minPos, maxPos, handle, background, offset, style),
      frameCount(frameCount) {}

void VykVerticalSliderLearnable::setBackdrop(gui::CBitmap* bitmap) {
    // Handing in the same bitmap again causes no redraw.
    if (bitmap == backdrop) return;
    backdrop = gui::Share(bitmap);
    setDirty(true);
}

void VykVerticalSliderLearnable::setActive(bool on) {
    // The slider is marked dirty only when its state actually changes.
    if (on != active) setDirty(true);
    active = on;
}

void VykVerticalSliderLearnable::draw(gui::CDrawContext* context) {
    // An inactive slider draws nothing and leaves its dirty flag as it was.
    if (!active) return;
    const CCoord w = size.width();
    const CCoord h = size.height();
    const CRect all(0, 0, w, h);
    // Composed off screen and copied in one go, so the slider never flickers.
    gui::COffscreenContext surface(getFrame(), w, h, gui::kBlackCColor);
    DrawBackground(backdrop, &surface, all, CPoint(size.left, size.top), transparencyEnabled);
    // Picks the strip frame from the value and frame count, with frames laid side by side one
    // slider width apart.
    if (pBackground) pBackground->draw(&surface, all, CPoint(w * StripIndex(value, frameCount), 0));
    if (pHandle) DrawBackground(pHandle, &surface, handleRect(), CPoint(), drawTransparentHandle);
    surface.copyFrom(context, size);
    setDirty(false);
}

void VykVerticalSliderLearnable::mouse(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)buttons;  // the state comes from the context, as for every press here
    EditorHooks* editor = HooksOf(listener);
    // The hit is reported before the active check, so the editor hears even about presses on an
    // inactive slider.
    if (editor) editor->MouseHit(this);
    if (!active || !mouseEnabled) return;
    const int32_t state = MouseState(context);
    if (state == kLearnClick || state == kLearnClickApple) {
        if (editor) editor->controlMidiSelect(tag);
        return;
    }
    if (pageJump && (state == kDragClick || state == kFineDragClick)) {
        const double clicked = valueAtHeight(where.v);
        if (pHandle && rangeHandle > 0 && !onHandle(clicked)) {
            // A click away from the handle jumps to 0 when it lands below the current value and to
            // 1 otherwise.
            value = double(value) > clicked ? 0.0f : 1.0f;
            notifyIfDirty(context);
            return;
        }
    }
    // Passes the state read from the context, not `buttons`.
    gui::CVerticalSlider::mouse(context, where, state);
}

}  // namespace vyk
