/*
 * Four button kinds built on the GUI kit's controls, each following a press through the kit's
 * mouse, mouseMoved and mouseUp events. Every press first reports the hit to the editor's hooks
 * found through the listener. After that, a tracking flag (tracking, or undoTracking on the
 * Randomize button) marks a press in progress, so later motion and release events know whether
 * they belong to it. The release hands the mouse back to the frame and then cancels learning,
 * tells the listener of the final value, or leaves the work to the kit's kick button, depending on
 * the button.
 */
#include "editor/VykButtons.h"

#include "editor/ControlSupport.h"
#include "editor/EditorHooks.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"

namespace vyk {

using gui::CCoord;
using gui::CPoint;
using gui::CRect;

namespace {

// Either mouse button; the Randomize button's undo press goes on while either one is held.
constexpr int32_t kLeftOrRight = gui::kLButton | gui::kRButton;

// Nothing is reported when the listener has no hooks. Callers report before any mouseEnabled
// check, so a disabled button still reports its hit.
void ReportHit(gui::CControl* control, gui::CControlListener* listener) {
    if (EditorHooks* editor = HooksOf(listener)) editor->MouseHit(control);
}

}  // namespace

// ---- VykOnOffButtonSemiHidden ----

VykOnOffButtonSemiHidden::VykOnOffButtonSemiHidden(const CRect& size, gui::CControlListener* listener, int32_t tag,
                                                   gui::CBitmap* background)
    : gui::COnOffButton(size, listener, tag, background, kPreListenerUpdate) {
    // Starts dark; only the editor sets the value afterwards.
    value = 0.0f;
}

void VykOnOffButtonSemiHidden::draw(gui::CDrawContext* context) {
    // Each image is as high as the button, so image n starts n * h down the strip: with h = 20,
    // lit and pressed is drawn from 40.
    const CCoord h = size.height();
    // A value that is no number counts as lit; a dark indicator never shows
    // the pressed image.
    CCoord images = 0;
    if (!(value < 0.5f)) images = pressed ? 2 : 1;
    DrawBackground(pBackground, context, size, CPoint(0, images * h), transparencyEnabled);
    // Drawn now, so it is not redrawn until something marks it dirty again.
    setDirty(false);
}

void VykOnOffButtonSemiHidden::mouse(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)buttons;
    // Reported before the enabled check. Pressed and tracking are cleared so that an earlier press
    // which never got a release does not carry over.
    ReportHit(this, listener);
    pressed = false;
    tracking = false;
    // The button is read from the context's mouse state; the buttons argument is ignored.
    if (!mouseEnabled || !(MouseState(context) & gui::kLButton)) return;
    tracking = true;
    // Following at once shows the pressed image from the moment of the press.
    follow(where);
}

void VykOnOffButtonSemiHidden::follow(const CPoint& where) {
    // Points on the edge count as inside.
    const bool inside = size.pointInsideInclusive(where);
    // Marked dirty only when the pressed state flips, so motion inside the button does not keep it
    // redrawing.
    if (inside != pressed) setDirty(true);
    pressed = inside;
    RunFrameIdle(this);
}

void VykOnOffButtonSemiHidden::release(const CPoint& where) {
    // A release with no press in progress does nothing, so a second or stray release is ignored.
    if (!tracking) return;
    tracking = false;
    // The release point decides: a press dragged off the button and released outside leaves
    // pressed false.
    follow(where);
    // Only a release on the button unassigns; the button's value is left for the editor to change.
    if (pressed)
        if (EditorHooks* editor = HooksOf(listener)) editor->midiUnassign();
    pressed = false;
    setDirty(true);
    if (gui::CFrame* frame = getFrame()) frame->releaseMouse(this);
}

void VykOnOffButtonSemiHidden::mouseMoved(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)context;
    if (!tracking) return;
    // Motion with the left button up ends the press just as a release would.
    if (buttons & gui::kLButton) follow(where);
    else release(where);
}

void VykOnOffButtonSemiHidden::mouseUp(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)context;
    (void)buttons;
    release(where);
}

// ---- VykKickButton ----

VykKickButton::VykKickButton(const CRect& size, gui::CControlListener* listener, int32_t tag, CCoord heightOfOneImage,
                             gui::CBitmap* background, const CPoint& offset)
    : gui::CKickButton(size, listener, tag, heightOfOneImage, background, offset) {}

void VykKickButton::mouse(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    ReportHit(this, listener);
    kickPress(context, where, buttons);
}

void VykKickButton::kickPress(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    // The kit's handling without ReportHit, so a subclass that has already reported the hit does
    // not report it twice.
    gui::CKickButton::mouse(context, where, buttons);
}

// ---- VykRandomizeKickButton ----

VykRandomizeKickButton::VykRandomizeKickButton(const CRect& size, gui::CControlListener* listener, int32_t tag,
                                               CCoord heightOfOneImage, gui::CBitmap* background, const CPoint& offset)
    : VykKickButton(size, listener, tag, heightOfOneImage, background, offset) {}

void VykRandomizeKickButton::draw(gui::CDrawContext* context) {
    bounceValue();
    CPoint where = offset;
    // A nonzero value draws the second image. An undo press draws the third image only if the
    // strip is tall enough for it: with heightOfOneImage 18 and offset.v 0 it must be at least 54
    // high.
    if (value != 0.0f) {
        where.v += heightOfOneImage;
        // The undo image only where the strip has it.
        if (undoClick && pBackground && pBackground->getHeight() >= offset.v + 3 * heightOfOneImage)
            where.v += heightOfOneImage;
    }
    DrawBackground(pBackground, context, size, where, transparencyEnabled);
    setDirty(false);
}

void VykRandomizeKickButton::mouse(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    const int32_t state = MouseState(context);
    // Only an exact state counts: a right click with a modifier key held matches neither constant,
    // so it goes on as an ordinary kick press.
    undoClick = state == kUndoClick || state == kUndoClickApple;
    ReportHit(this, listener);
    undoTracking = false;
    if (!undoClick) {
        kickPress(context, where, buttons);
        return;
    }
    // A disabled button ignores the undo press, but undoClick stays as just set.
    if (!mouseEnabled) return;
    // An undo click holds a button: the press is followed until the release.
    entryState = value;
    // Paired with the endEdit in endUndo, which is reached only while undoTracking is set.
    beginEdit();
    undoTracking = true;
    followUndo(context, where);
}

void VykRandomizeKickButton::followUndo(gui::CDrawContext* context, const CPoint& where) {
    // Inside, the value flips from entryState (0 becomes 1, anything else becomes 0); outside, it
    // goes back to entryState.
    value = size.pointInsideInclusive(where) ? (entryState == 0.0f ? 1.0f : 0.0f) : entryState;
    notifyIfDirty(context);
    RunFrameIdle(this);
}

void VykRandomizeKickButton::endUndo(gui::CDrawContext* context) {
    if (!undoTracking) return;
    undoTracking = false;
    endEdit();
    // The press ends at 0 and the listener hears that value, matching a left click's 1 then 0.
    value = 0.0f;
    if (listener) listener->valueChanged(context, this);
    if (gui::CFrame* frame = getFrame()) frame->releaseMouse(this);
}

void VykRandomizeKickButton::mouseMoved(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    if (!undoTracking) {
        gui::CKickButton::mouseMoved(context, where, buttons);
        return;
    }
    // Either button held keeps the undo press going.
    if (buttons & kLeftOrRight) followUndo(context, where);
    else endUndo(context);
}

void VykRandomizeKickButton::mouseUp(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    if (!undoTracking) {
        gui::CKickButton::mouseUp(context, where, buttons);
        return;
    }
    // The release ends the undo press wherever the pointer is; the value has already followed it.
    endUndo(context);
}

// ---- VykOffButton ----

VykOffButton::VykOffButton(const CRect& size, gui::CControlListener* listener, int32_t tag, gui::CBitmap* background)
    : gui::CControl(size, listener, tag, background) {}

void VykOffButton::draw(gui::CDrawContext* context) {
    // The lit image is the lower half of the strip: a strip 40 high draws its lit image from 20.
    // Without a bitmap the offset is 0.
    const CCoord lit = pBackground ? pBackground->getHeight() / 2 : 0;
    DrawBackground(pBackground, context, size, CPoint(0, value == 0.0f ? 0 : lit), transparencyEnabled);
    setDirty(false);
}

void VykOffButton::mouse(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)where;
    (void)buttons;
    // A dark indicator ignores clicks; so do disabled ones and clicks without the left button.
    if (!mouseEnabled || !(MouseState(context) & gui::kLButton) || value == 0.0f) return;
    // The listener only ever hears 1; the editor then clears the clip light and applies the news,
    // which darkens the indicator.
    value = 1.0f;
    RunFrameIdle(this);
    if (listener) listener->valueChanged(context, this);
}

}  // namespace vyk
