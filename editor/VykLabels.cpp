/*
 * Implements the image label and the about box. VykLabel draws its background whole, or, with two
 * or more frames, the stacked square image its value selects. The about box switches between two
 * states on left clicks: a click while closed sets the value to 1 and asks the frame to make the
 * box its modal view; when the frame accepts, the box grows to its display rectangle. The next
 * left click opens the link if it lies on the link, restores the kept size and gives up the modal
 * view. The listener hears of both changes through valueChanged.
 */
#include "editor/VykLabels.h"

#include <cstring>

#include "editor/ControlSupport.h"
#include "editor/EditorHooks.h"
#include "editor/LaunchWebPage.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"

namespace vyk {

using gui::CPoint;
using gui::CRect;

// ---- VykLabel ----

VykLabel::VykLabel(const CRect& size, gui::CBitmap* background, int32_t frameCount)
    : gui::CParamDisplay(size, background, 0), frameCount(frameCount) {
    value = 0.0f;
}

void VykLabel::setValue(float newValue) {
    // Only a real change marks the label for redrawing, so setting the same value again costs no
    // redraw.
    if (newValue != value) setDirty(true);
    value = newValue;
}

void VykLabel::draw(gui::CDrawContext* context) {
    CPoint from;
    // Each stacked image is as high as the label is wide, so the source point moves down by width
    // times the index; a 16-pixel-wide lamp at index 2 draws from 32.
    if (frameCount >= 2) from.v = size.width() * StripIndex(value, frameCount);
    setDirty(false);
    if (pBackground) pBackground->draw(context, size, from);
}

// ---- VykSplashScreen ----

VykSplashScreen::VykSplashScreen(const CRect& size, gui::CControlListener* listener, int32_t tag,
                                 gui::CBitmap* background, const CRect& toDisplay, const CPoint& offset,
                                 const CRect& link, const char* address)
    : gui::CSplashScreen(size, listener, tag, background, toDisplay, offset), linkRect(link) {
    // Moves the link into the display rectangle's coordinates: a link at (10, 20) over a display
    // rectangle at (100, 50) becomes (110, 70).
    linkRect.offset(toDisplay.left, toDisplay.top);
    if (address) {
        // At most 255 characters are copied, and the copy is always terminated.
        const size_t n = strnlen(address, sizeof url - 1);
        std::memcpy(url, address, n);
        url[n] = 0;
        hasUrl = true;
    }
}

void VykSplashScreen::draw(gui::CDrawContext* context) {
    // Only a box the frame took as its modal view shows the image.
    if (shown && value != 0.0f && pBackground) pBackground->draw(context, toDisplay, offset);
    setDirty(false);
}

void VykSplashScreen::mouse(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    if (EditorHooks* editor = HooksOf(listener)) editor->MouseHit(this);
    if (!mouseEnabled) return;
    // A value of -1 means the caller gave no buttons, so they are read from the context.
    if (buttons == -1) buttons = MouseState(context);
    // The listener gets modifier clicks first; a nonzero answer consumes the click.
    if ((buttons & gui::kModifierMask) && listener && listener->controlModifierClicked(context, this, buttons) != 0)
        return;
    if (!(buttons & gui::kLButton)) return;
    gui::CFrame* frame = getFrame();
    if (value == 0.0f) {
        value = 1.0f;
        // If the frame refuses the modal view, the value stays 1 without the image shown, so the
        // next left click takes the closing path.
        if (frame && frame->setModalView(this)) {
            shown = true;
            keepSize = size;
            setViewSize(toDisplay);
            setMouseableArea(toDisplay);
            if (context) draw(context);
            if (listener) listener->valueChanged(context, this);
        }
        setDirty(true);
        return;
    }
    // The click is tested against the link with inclusive edges.
    if (linkRect.pointInsideInclusive(where) && hasUrl) LaunchWebPage(url);
    value = 0.0f;
    shown = false;
    setViewSize(keepSize);
    setMouseableArea(keepSize);
    if (listener) listener->valueChanged(context, this);
    if (frame) {
        frame->setDirty(true);
        // Only its own modal state is the box's to end.
        if (frame->getModalView() == this) frame->setModalView(nullptr);
    }
    setDirty(true);
}

}  // namespace vyk
