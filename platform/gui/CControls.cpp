/*
 * Implements the editor's controls: a base control, an on/off button, a momentary button, a
 * vertical slider with fine dragging, a text display, an editable text field, a pop-up option menu
 * and a splash screen. Mouse and key events from the frame change a control's `value`; the
 * listener hears of it through valueChanged, often between beginEdit and endEdit, which reach the
 * frame under the control's tag. A control counts as dirty while `value` differs from the value
 * recorded by its last setDirty(false), which each draw calls. The option menu opens a
 * CMenuOverlay as the frame's modal view; the overlay holds a reference to the menu, the menu a
 * plain pointer back, and popupFinished ends the pair. The text field keeps its text as Mac OS
 * Roman bytes and edits a UTF-32 copy between takeFocus and looseFocus.
 */
#include "platform/gui/CControls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/GuiText.h"

namespace gui {
namespace {

// Two values count as the same when they are equal or both not numbers, so
// that a NaN value does not keep a control dirty for ever.
bool SameValue(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// A null bitmap draws nothing. `offset` picks the part of the image to show, so one strip of
// stacked images serves every state of a control.
void DrawBitmap(CBitmap* bitmap, CDrawContext* context, const CRect& rect, const CPoint& offset, bool transparent) {
    if (!bitmap) return;
    if (transparent) bitmap->drawTransparent(context, rect, offset);
    else bitmap->draw(context, rect, offset);
}

// -1 means "ask the context for the buttons now held"; with no context that gives 0, which every
// caller below reads as no left button and ignores.
int32_t ResolveButtons(CDrawContext* context, int32_t buttons) {
    return buttons == -1 ? (context ? context->getMouseButtons() : 0) : buttons;
}

// Lets the frame run its idle pass at once, inside the mouse handling; a view not in a frame skips
// it.
void RunIdle(CView* view) {
    if (CFrame* frame = view->getFrame()) frame->idle();
}

}  // namespace

// ---- CControl ----

CControl::CControl(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background)
    : CView(size), listener(listener), tag(tag) {
    // Starts the control clean as to its value, since isDirty compares `value` against `oldValue`.
    oldValue = value;
    if (background) setBackground(background);
}

// Clamps into [vmin, vmax]; a NaN value passes through unchanged, because both comparisons are
// false for it.
void CControl::bounceValue() {
    if (value > vmax) value = vmax;
    else if (value < vmin) value = vmin;
}

// Dirty when the view is, or when the value has moved since the last draw: value 0.5 against
// oldValue 0.4 stays dirty until setDirty(false).
bool CControl::isDirty() const { return CView::isDirty() || !SameValue(value, oldValue); }

void CControl::setDirty(bool dirty) {
    CView::setDirty(dirty);
    // Only clearing records the drawn value; setDirty(true) keeps the old one, so a pending value
    // change is not lost.
    if (!dirty) oldValue = value;
}

void CControl::beginEdit() {
    // No frame, no edit notice; each call is meant to be matched by endEdit.
    if (CFrame* frame = getFrame()) frame->beginEdit(tag);
}

void CControl::endEdit() {
    if (CFrame* frame = getFrame()) frame->endEdit(tag);
}

// Only Control with the left button and no other state bit resets; returning true tells the caller
// the click is used up.
bool CControl::checkDefaultValue(CDrawContext* context, int32_t buttons) {
    if (buttons != (kControl | kLButton)) return false;
    value = defaultValue;
    // The listener hears only when isDirty reports, which also counts a redraw already pending.
    notifyIfDirty(context);
    return true;
}

int32_t CControl::resolveButtons(CDrawContext* context, int32_t buttons) { return ResolveButtons(context, buttons); }

// No beginEdit or endEdit here; callers that need them wrap this themselves.
void CControl::notifyIfDirty(CDrawContext* context) {
    if (listener && isDirty()) listener->valueChanged(context, this);
}

// ---- COnOffButton ----

COnOffButton::COnOffButton(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
                           int32_t style)
    : CControl(size, listener, tag, background), style(style) {}

// The background holds two images stacked: off in the top half, on in the bottom. A 40-pixel-high
// bitmap with any non-zero value is drawn from offset (0, 20).
void COnOffButton::draw(CDrawContext* context) {
    const CCoord off = (value != 0.0f && pBackground) ? pBackground->getHeight() / 2 : 0;
    DrawBitmap(pBackground, context, size, CPoint(0, off), transparencyEnabled);
    setDirty(false);
}

void COnOffButton::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)where;
    // A disabled button ignores the click without telling anyone.
    if (!mouseEnabled) return;
    const int32_t b = resolveButtons(context, buttons);
    if (!(b & kLButton)) return;
    // A click with a modifier goes to the listener first; a non-zero answer means it took the
    // click and the value stays.
    if (listener && (b & kModifierMask) && listener->controlModifierClicked(context, this, b) != 0) return;
    // int32_t truncates, so a value of 0.7 counts as off and becomes 1.
    value = int32_t(value) != 0 ? 0.0f : 1.0f;
    // The style decides whether the frame idles before the listener hears of the new value or
    // after it.
    if (style == kPreListenerUpdate) RunIdle(this);
    if (listener) {
        beginEdit();
        listener->valueChanged(context, this);
        endEdit();
    }
    if (style == kPostListenerUpdate) RunIdle(this);
}

// ---- CKickButton ----

CKickButton::CKickButton(const CRect& size, CControlListener* listener, int32_t tag, CCoord heightOfOneImage,
                         CBitmap* background, const CPoint& offset)
    : CControl(size, listener, tag, background), heightOfOneImage(heightOfOneImage), offset(offset) {}

// The pressed image sits heightOfOneImage below `offset` in the strip.
void CKickButton::draw(CDrawContext* context) {
    CPoint where = offset;
    if (value != 0.0f) where.v += heightOfOneImage;
    DrawBitmap(pBackground, context, size, where, transparencyEnabled);
    setDirty(false);
}

void CKickButton::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    if (!mouseEnabled) return;
    const int32_t b = resolveButtons(context, buttons);
    if (!(b & kLButton)) return;
    // The value at press is kept so that dragging off the button shows it as it was.
    entryState = value;
    tracking = true;
    // The edit opened here is closed in mouseUp.
    beginEdit();
    // Runs one move step at once, so the button shows pressed on the press itself.
    mouseMoved(context, where, b);
}

// Only works after mouse started tracking; a move with the left button no longer held is handled
// as the release.
void CKickButton::mouseMoved(CDrawContext* context, CPoint& where, int32_t buttons) {
    if (!tracking) return;
    if (!(buttons & kLButton)) {
        mouseUp(context, where, buttons);
        return;
    }
    // Inside the button (edges included) the value is the opposite of the press-time state,
    // outside it returns to that state: from 0, inside gives 1 and outside 0.
    value = size.pointInsideInclusive(where) ? (entryState != 0.0f ? 0.0f : 1.0f) : entryState;
    notifyIfDirty(context);
    RunIdle(this);
}

// The release always ends at 0 and always tells the listener, wherever the pointer is, then closes
// the edit and lets go of the mouse.
void CKickButton::mouseUp(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)where;
    (void)buttons;
    if (!tracking) return;
    tracking = false;
    value = 0.0f;
    if (listener) listener->valueChanged(context, this);
    endEdit();
    if (CFrame* frame = getFrame()) frame->releaseMouse(this);
}

// ---- CVerticalSlider ----

CVerticalSlider::CVerticalSlider(const CRect& size, CControlListener* listener, int32_t tag, CCoord minPosition,
                                 CCoord maxPosition, CBitmap* handle, CBitmap* background, const CPoint& offset,
                                 int32_t style)
    : CControl(size, listener, tag, background),
      offset(offset),
      minPos(minPosition - size.top),
      maxPos(maxPosition - size.top),
      rangeHandle(maxPosition - minPosition),
      style(style) {
    // minPos and maxPos are relative to the view's top: size.top 100 with positions 110 and 190
    // gives 10, 90 and a travel of 80 pixels.
    setHandle(handle);
}

void CVerticalSlider::setHandle(CBitmap* handle) {
    // Share takes a reference on the new handle; a null handle counts as 1 x 1 so the geometry
    // below stays defined.
    pHandle = Share(handle);
    widthOfHandle = handle ? handle->getWidth() : 1;
    heightOfHandle = handle ? handle->getHeight() : 1;
    setDirty(true);
}

// The handle's rect relative to the view's top-left; kTop puts value 0 at the top, otherwise value
// 0 is at the bottom. With travel 80, value 0.25, kTop, offsetHandle.v 10 and a 12-pixel handle,
// top is 30 and bottom 42, both then held between getMinHandlePos and getMaxHandlePos.
CRect CVerticalSlider::handleRect() const {
    const float p = (style & kTop) ? value : 1.0f - value;
    CRect r;
    r.left = offsetHandle.h;
    r.right = r.left + widthOfHandle;
    r.top = CCoord(p * float(rangeHandle)) + offsetHandle.v;
    if (r.top < getMinHandlePos()) r.top = getMinHandlePos();
    r.bottom = r.top + heightOfHandle;
    if (r.bottom > getMaxHandlePos()) r.bottom = getMaxHandlePos();
    return r;
}

// Maps a pointer height to a value, unclamped; a slider without travel keeps its value.
double CVerticalSlider::valueAtHeight(CCoord y) const {
    if (rangeHandle <= 0) return value;
    // The origin lies half a handle below the top of travel. size.top 100, offsetHandle.v 0,
    // minPos 10 and a 12-pixel handle give 115, so y 155 with travel 80 gives 0.5.
    const CCoord origin = size.top + offsetHandle.v + minPos + heightOfHandle / 2 - 1;
    const double v = double(y - origin) / double(rangeHandle);
    return (style & kBottom) ? 1.0 - v : v;
}

// A click within 0.63 handle heights of the current value (in value units, shifted by 0.012)
// counts as on the handle: a 12-pixel handle over 80 pixels allows about 0.0945.
bool CVerticalSlider::onHandle(double clicked) const {
    if (!pHandle || rangeHandle <= 0) return false;
    const double range = double(rangeHandle);
    return std::fabs(clicked - double(value) + 0.012) <= (double(pHandle->getHeight()) / range) * 0.63;
}

void CVerticalSlider::draw(CDrawContext* context) {
    // The background first, then the handle over it, moved from view-relative to the view's own
    // coordinates.
    DrawBitmap(pBackground, context, size, offset, transparencyEnabled);
    if (pHandle) {
        CRect r = handleRect();
        r.offset(size.left, size.top);
        DrawBitmap(pHandle, context, r, CPoint(), drawTransparentHandle);
    }
    setDirty(false);
}

void CVerticalSlider::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    if (!mouseEnabled) return;
    const int32_t state = resolveButtons(context, buttons);
    // Control-click resets to the default instead of dragging.
    if (checkDefaultValue(context, state)) return;
    // Only the exact states kDragClick and kFineDragClick start a drag; any other button mix is
    // ignored.
    if (state == kDragClick || state == kFineDragClick) beginDrag(context, where, state);
}

void CVerticalSlider::beginDrag(CDrawContext* context, const CPoint& where, int32_t state) {
    // A slider without travel has no positions to drag to.
    if (rangeHandle <= 0) return;
    const double start = value;
    const double clicked = valueAtHeight(where.v);
    // Zero makes the handle jump under the pointer when the click misses it.
    grab = 0.0;
    if (onHandle(clicked)) {
        // The handle keeps its distance to the pointer, in whole pixels.
        const double range = double(rangeHandle);
        // clicked 0.55, value 0.5 and travel 80 give 4 pixels, so grab is 0.05 and the value does
        // not jump.
        grab = std::round((clicked - start) * range) / range;
    }
    beginEdit();
    dragging = true;
    anchor = start;
    recordedState = state;
    // When the first step does not continue the drag, endDrag closes the edit opened just above.
    if (!dragStep(context, state, where.v)) endDrag();
}

// Returns whether the drag goes on: a released left button returns false before touching the
// value, and any state other than the two drag states stops it after this step.
bool CVerticalSlider::dragStep(CDrawContext* context, int32_t state, CCoord y) {
    if (!(state & kLButton)) return false;
    const bool shift = state & kShift;
    // Fine movement counts from the value where Shift (or another state
    // with Shift) began.
    if (shift && state != recordedState) {
        anchor = value;
        recordedState = state;
    }
    double v = valueAtHeight(y) - grab;
    // Anchor 0.5, pointer at 0.7 and a zoomFactor of 10 give 0.52; a zoomFactor of 0 or less
    // counts as 1.
    if (shift) v = anchor + (v - anchor) / (zoomFactor > 0.0f ? double(zoomFactor) : 1.0);
    // Pinned to the travel's ends; a value that is no number (from a value
    // that was none) becomes 0 rather than reach the host.
    if (!(v >= 0.0)) v = 0.0;
    if (v > 1.0) v = 1.0;
    value = float(v);
    // Without Shift the anchor follows the value, so that Shift pressed
    // later counts from where the value is then.
    if (!shift) anchor = value;
    notifyIfDirty(context);
    RunIdle(this);
    // The frame idles on each step so the handle follows the pointer during the drag.
    return state == kDragClick || state == kFineDragClick;
}

void CVerticalSlider::endDrag() {
    // Safe to call twice: only the first call after a drag closes the edit and releases the mouse.
    if (!dragging) return;
    dragging = false;
    endEdit();
    if (CFrame* frame = getFrame()) frame->releaseMouse(this);
}

// Moves outside a drag are ignored.
void CVerticalSlider::mouseMoved(CDrawContext* context, CPoint& where, int32_t buttons) {
    if (!dragging) return;
    if (!dragStep(context, buttons, where.v)) endDrag();
}

void CVerticalSlider::mouseUp(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)context;
    (void)where;
    (void)buttons;
    endDrag();
}

// ---- CParamDisplay ----

CParamDisplay::CParamDisplay(const CRect& size, CBitmap* background, int32_t style)
    : CControl(size, nullptr, 0, background), style(style) {}

// A converter writes into a 256-byte buffer and is cut at 255 bytes; without one the value shows
// with two decimals, 0.5 as "0.50".
void CParamDisplay::draw(CDrawContext* context) {
    char string[256];
    if (stringConvert) {
        string[0] = 0;
        stringConvert(value, string);
        string[255] = 0;
    } else {
        std::snprintf(string, sizeof string, "%2.2f", double(value));
    }
    drawText(context, string);
}

void CParamDisplay::drawText(CDrawContext* context, const char* string, CBitmap* newBack) {
    // DisplayText turns the byte string into the UTF-8 that drawUtf8Text draws.
    drawUtf8Text(context, DisplayText(string), newBack);
}

void CParamDisplay::drawUtf8Text(CDrawContext* context, const std::string& text, CBitmap* newBack) {
    // Cleared first, so a display with kNoDrawStyle also counts as drawn.
    setDirty(false);
    if (style & kNoDrawStyle) return;
    // `newBack` replaces the background for this draw only; without any bitmap the back is filled
    // unless transparency is on, and framed unless a 3D or kNoFrame style is set.
    if (CBitmap* back = newBack ? newBack : pBackground) {
        DrawBitmap(back, context, size, backOffset, transparencyEnabled);
    } else if (!transparencyEnabled) {
        context->setFillColor(backColor);
        context->fillRect(size);
        if (!(style & (k3DIn | k3DOut | kNoFrame))) {
            context->setFrameColor(frameColor);
            context->drawRect(size);
        }
    }
    if (style & (k3DIn | k3DOut)) {
        // Light top and left edges and dark bottom and right ones, or the
        // other way round.
        const CRect r(size.left, size.top, size.right - 1, size.bottom - 1);
        context->setLineWidth(1);
        // k3DIn draws the top and left edges in backColor and the others in frameColor; k3DOut
        // swaps them.
        context->setFrameColor((style & k3DIn) ? backColor : frameColor);
        context->moveTo(CPoint(r.left, r.bottom));
        context->lineTo(CPoint(r.left, r.top));
        context->lineTo(CPoint(r.right + 1, r.top));
        context->setFrameColor((style & k3DIn) ? frameColor : backColor);
        context->moveTo(CPoint(r.right, r.top + 1));
        context->lineTo(CPoint(r.right, r.bottom));
        context->lineTo(CPoint(r.left, r.bottom));
    }
    if (style & kNoTextStyle) return;
    context->setFont(fontId, fontSize, txtFace);
    CRect textRect = size;
    // textOffset moves the text, and the result is cut back to the view's bounds.
    textRect.offset(textOffset.h, textOffset.v);
    textRect.bound(size);
    if (style & kShadowText) {
        CRect shadow = textRect;
        // The shadow is drawn first, one pixel right and down, so the text lands on top of it.
        shadow.offset(1, 1);
        shadow.bound(size);
        context->setFontColor(shadowColor);
        context->drawUtf8(text, shadow, horiTxtAlign);
    }
    context->setFontColor(fontColor);
    if (!textTransparency) {
        context->setFillColor(backColor);
        context->fillRect(textRect);
    }
    context->drawUtf8(text, textRect, horiTxtAlign);
}

// Each setter below marks the view dirty only on a real change, then stores the new value.
void CParamDisplay::setFont(int32_t id) {
    if (id != fontId) setDirty(true);
    fontId = id;
}
void CParamDisplay::setFontSize(CCoord size) {
    if (size != fontSize) setDirty(true);
    fontSize = size;
}
void CParamDisplay::setFontColor(const CColor& c) {
    if (!(c == fontColor)) setDirty(true);
    fontColor = c;
}
void CParamDisplay::setBackColor(const CColor& c) {
    if (!(c == backColor)) setDirty(true);
    backColor = c;
}
void CParamDisplay::setFrameColor(const CColor& c) {
    if (!(c == frameColor)) setDirty(true);
    frameColor = c;
}
void CParamDisplay::setShadowColor(const CColor& c) {
    if (!(c == shadowColor)) setDirty(true);
    shadowColor = c;
}
void CParamDisplay::setHoriAlign(CHoriTxtAlign align) {
    if (align != horiTxtAlign) setDirty(true);
    horiTxtAlign = align;
}
void CParamDisplay::setStyle(int32_t s) {
    if (s != style) setDirty(true);
    style = s;
}
void CParamDisplay::setTxtFace(int32_t face) {
    if (face != txtFace) setDirty(true);
    txtFace = face;
}
void CParamDisplay::setTextOffset(const CPoint& p) {
    if (!(p == textOffset)) setDirty(true);
    textOffset = p;
}

// ---- CTextEdit ----

CTextEdit::CTextEdit(const CRect& size, CControlListener* listener, int32_t tag, const char* text, CBitmap* background,
                     int32_t style)
    : CParamDisplay(size, background, style) {
    // Set after the base constructor, which passes no listener and tag 0.
    this->listener = listener;
    this->tag = tag;
    setText(text);
}

void CTextEdit::setText(const char* text) {
    char next[kMaxLength + 1] = {};
    // At most kMaxLength bytes are taken into a zeroed buffer, so longer text is cut and a null
    // text gives an empty one.
    if (text) std::memcpy(next, text, strnlen(text, kMaxLength));
    // Redraw only when the text really differs.
    if (std::strcmp(next, text_) != 0) setDirty(true);
    std::memcpy(text_, next, sizeof text_);
}

void CTextEdit::getText(char* out) const {
    // Copies the whole buffer with its terminator, so `out` must hold as many bytes as `text_`.
    if (out) std::memcpy(out, text_, sizeof text_);
}

// Limits typing only: beginEditing and replaceSelection respect it, setText does not.
void CTextEdit::setMaxLength(int32_t chars) { maxLength_ = std::clamp<int32_t>(chars, 0, kMaxLength); }

void CTextEdit::draw(CDrawContext* context) {
    // While editing the field draws its own box, caret and selection; otherwise it draws like a
    // display.
    if (editing_) {
        drawEditField(context);
        setDirty(false);
    } else {
        drawText(context, text_);
    }
}

CRect CTextEdit::editRect() const {
    CRect r = size;
    // The edit area keeps two pixels clear left and right and one top and bottom.
    r.inset(2, 1);
    return r;
}

std::string CTextEdit::utf8(size_t from, size_t to) const {
    std::string out;
    // Code points [from, to) as UTF-8; a `to` past the end is cut at the end.
    for (size_t i = from; i < to && i < edit_.size(); ++i) out += Utf8Of(edit_[i]);
    return out;
}

void CTextEdit::drawEditField(CDrawContext* context) {
    context->setFillColor(kWhiteCColor);
    context->fillRect(size);
    context->setFrameColor(CColor{70, 70, 70, 255});
    context->drawRect(size);
    const CRect inner = editRect();
    if (inner.isEmpty()) return;
    context->setFont(fontId, 0, txtFace);

    // Scroll so that the caret stays in view; a text that fits keeps the
    // field's alignment.
    const double textWidth = context->utf8Width(utf8(0, edit_.size()));
    const double caretX = context->utf8Width(utf8(0, caret_));
    const double room = inner.width() - 2;
    double x0;
    if (textWidth <= room) {
        scroll_ = 0.0;
        x0 = inner.left + 1;
        if (horiTxtAlign == kCenterText) x0 += (room - textWidth) / 2.0;
        else if (horiTxtAlign == kRightText) x0 += room - textWidth;
    } else {
        if (caretX - scroll_ > room) scroll_ = caretX - room;
        if (caretX - scroll_ < 0.0) scroll_ = caretX;
        // Never scrolls past the end, so no blank room shows after the text.
        if (scroll_ > textWidth - room) scroll_ = textWidth - room;
        x0 = inner.left + 1 - scroll_;
    }
    // Remembered for indexAt, which turns a click back into a caret position from the last drawn
    // layout.
    textOriginX_ = x0;

    // The clip is narrowed to the edit area for this draw and restored exactly as it was
    // afterwards.
    const bool hadClip = context->hasClipRect();
    const CRect keepClip = context->getClipRect();
    CRect clip = inner;
    clip.bound(keepClip);
    context->setClipRect(clip);

    // A line is the font height plus 2, capped at the field's height and centred in it.
    const double lineHeight = std::min<double>(context->fontHeight() + 2.0, inner.height());
    const CCoord top = inner.top + CCoord((inner.height() - lineHeight) / 2.0);
    const CCoord bottom = top + CCoord(std::ceil(lineHeight));
    if (selectionStart() != selectionEnd()) {
        const double a = x0 + context->utf8Width(utf8(0, selectionStart()));
        const double b = x0 + context->utf8Width(utf8(0, selectionEnd()));
        context->setFillColor(CColor{170, 205, 250, 255});
        context->fillRect(CRect(CCoord(std::floor(a)), top, CCoord(std::ceil(b)), bottom));
    }
    context->setFontColor(kBlackCColor);
    // The text rect is as wide as the text plus 4, so it is never cut short; left alignment
    // because x0 already holds the field's alignment.
    const CCoord left = CCoord(std::floor(x0));
    context->drawUtf8(utf8(0, edit_.size()), CRect(left, inner.top, left + CCoord(textWidth) + 4, inner.bottom),
                      kLeftText);
    // The caret is a one-pixel bar at the rounded caret position.
    const CCoord cx = CCoord(std::lround(x0 + caretX));
    context->setFillColor(kBlackCColor);
    context->fillRect(CRect(cx, top, cx + 1, bottom));

    if (hadClip) context->setClipRect(keepClip);
    else context->resetClipRect();
}

// Measures the text up to each of the size() + 1 gaps and returns the one nearest to x; without a
// context the caret stays where it is.
size_t CTextEdit::indexAt(CDrawContext* context, CCoord x) {
    if (!context) return caret_;
    context->setFont(fontId, 0, txtFace);
    size_t best = 0;
    double bestDistance = 1e30;
    for (size_t i = 0; i <= edit_.size(); ++i) {
        const double d = std::fabs(textOriginX_ + context->utf8Width(utf8(0, i)) - double(x));
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void CTextEdit::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    const int32_t b = resolveButtons(context, buttons);
    if (!(b & kLButton)) return;
    CFrame* frame = getFrame();
    if (editing_) {
        // A double click while editing selects everything.
        if (frame && frame->isDoubleClick()) {
            anchor_ = 0;
            caret_ = edit_.size();
        } else {
            caret_ = indexAt(context, where.h);
            // Shift-click extends the selection from the anchor; a plain click collapses it at the
            // caret.
            if (!(b & kShift)) anchor_ = caret_;
            selecting_ = true;
        }
        setDirty(true);
        return;
    }
    // With kDoubleClickStyle a single click does not start editing.
    if ((style & kDoubleClickStyle) && !(frame && frame->isDoubleClick())) return;
    // With a frame, focus goes through the frame's focus view; without one the field starts
    // editing by itself.
    if (frame) frame->setFocusView(this);
    else takeFocus(context);
}

void CTextEdit::mouseMoved(CDrawContext* context, CPoint& where, int32_t buttons) {
    if (!selecting_ || !editing_) return;
    // A move with the button released ends the drag selection without moving the caret.
    if (!(buttons & kLButton)) {
        selecting_ = false;
        return;
    }
    // Dragging moves only the caret; the anchor stays where the press set it.
    const size_t at = indexAt(context, where.h);
    if (at != caret_) {
        caret_ = at;
        setDirty(true);
    }
}

void CTextEdit::mouseUp(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)context;
    (void)where;
    (void)buttons;
    // Ends a drag selection; the selection itself stays.
    selecting_ = false;
}

// Decodes the Mac OS Roman bytes into code points, at most maxLength_ of them, and selects them
// all.
void CTextEdit::beginEditing() {
    edit_.clear();
    for (const char* p = text_; *p && edit_.size() < size_t(maxLength_); ++p)
        edit_ += MacRomanChar(static_cast<unsigned char>(*p));
    anchor_ = 0;
    caret_ = edit_.size();
    scroll_ = 0.0;
    editing_ = true;
    cancelled_ = false;
    selecting_ = false;
}

void CTextEdit::takeFocus(CDrawContext* context) {
    (void)context;
    beginEditing();
    // Asks the frame for key events while editing.
    if (CFrame* frame = getFrame()) frame->setKeyboardFocusWanted(true);
    setDirty(true);
}

// Ends editing: commits the edited text unless Escape cancelled it, gives up the frame's focus and
// tells the listener only on a commit.
void CTextEdit::looseFocus(CDrawContext* context) {
    if (!editing_) return;
    editing_ = false;
    selecting_ = false;
    // Read and reset here, so the next editing session starts uncancelled.
    const bool cancelled = cancelled_;
    cancelled_ = false;
    if (!cancelled) {
        char next[kMaxLength + 1] = {};
        size_t n = 0;
        for (char32_t c : edit_)
            if (n < size_t(kMaxLength) && c != 0) next[n++] = TypedCharToMacRoman(c);
        std::memcpy(text_, next, sizeof text_);
    }
    edit_.clear();
    CFrame* frame = getFrame();
    if (frame) {
        frame->setKeyboardFocusWanted(false);
        // Clears the frame's focus view only when it is still this field.
        if (frame->getFocusView() == this) frame->setFocusView(nullptr);
    }
    setDirty(true);
    if (!cancelled && listener) listener->valueChanged(context, this);
}

// Ends editing without storing the text, telling the listener or touching the frame's focus.
void CTextEdit::abandonFocus() {
    editing_ = false;
    cancelled_ = false;
    selecting_ = false;
    edit_.clear();
    setDirty(true);
}

// Deletes the selection and inserts as much of `with` as maxLength_ leaves room for: maxLength_ 5,
// "abc" and "xyz" give "abcxy". Caret and anchor then meet after the insert.
void CTextEdit::replaceSelection(const std::u32string& with) {
    const size_t from = selectionStart();
    edit_.erase(from, selectionEnd() - from);
    std::u32string insert = with;
    const size_t room = edit_.size() < size_t(maxLength_) ? size_t(maxLength_) - edit_.size() : 0;
    if (insert.size() > room) insert.resize(room);
    edit_.insert(from, insert);
    caret_ = anchor_ = from + insert.size();
}

bool CTextEdit::onKeyDown(const vst::VstKeyCode& key) {
    // Keys go elsewhere while not editing; once editing, every key is taken.
    if (!editing_) return false;
    const bool shift = key.modifier & vst::MODIFIER_SHIFT;
    const bool control = key.modifier & (vst::MODIFIER_CONTROL | vst::MODIFIER_COMMAND);
    // Return, Enter and Tab commit, Escape cancels; when the field is the frame's focus view, the
    // frame ends the focus, else looseFocus runs here.
    auto finish = [this](bool cancel) {
        cancelled_ = cancel;
        CFrame* frame = getFrame();
        if (frame && frame->getFocusView() == this) frame->setFocusView(nullptr);
        else looseFocus(frame ? frame->getContext() : nullptr);
    };
    // With Shift the anchor stays put, so moves extend the selection.
    auto moveTo = [&](size_t at) {
        caret_ = at;
        if (!shift) anchor_ = at;
    };
    switch (key.virt) {
    case vst::VKEY_RETURN:
    case vst::VKEY_ENTER:
    case vst::VKEY_TAB: finish(false); return true;
    case vst::VKEY_ESCAPE: finish(true); return true;
    case vst::VKEY_LEFT:
        // Left with a selection and no Shift collapses to its start rather than moving.
        if (!shift && selectionStart() != selectionEnd()) moveTo(selectionStart());
        else moveTo(caret_ > 0 ? caret_ - 1 : 0);
        break;
    case vst::VKEY_RIGHT:
        if (!shift && selectionStart() != selectionEnd()) moveTo(selectionEnd());
        else moveTo(std::min(caret_ + 1, edit_.size()));
        break;
    case vst::VKEY_HOME:
    // The field has one line, so Up and Down act like Home and End.
    case vst::VKEY_UP: moveTo(0); break;
    case vst::VKEY_END:
    case vst::VKEY_DOWN: moveTo(edit_.size()); break;
    case vst::VKEY_BACK:
        // With nothing selected, Backspace first selects the character before the caret so
        // replaceSelection deletes it; at the start nothing is deleted.
        if (selectionStart() == selectionEnd() && caret_ > 0) anchor_ = caret_ - 1;
        replaceSelection(std::u32string());
        break;
    case vst::VKEY_DELETE:
        if (selectionStart() == selectionEnd() && caret_ < edit_.size()) anchor_ = caret_ + 1;
        replaceSelection(std::u32string());
        break;
    default: {
        const char32_t c = char32_t(key.character);
        // With Control or Command only A does anything (select all); other shortcuts are still
        // taken and ignored.
        if (control) {
            if (c == 'a' || c == 'A') {
                anchor_ = 0;
                caret_ = edit_.size();
            }
            break;
        }
        // The field shows a character as it will be stored: one that Mac
        // OS Roman lacks as '?'.
        if (key.virt == vst::VKEY_SPACE) replaceSelection(U" ");
        else if (IsTextChar(c)) replaceSelection(std::u32string(1, MacRomanChar(uint8_t(TypedCharToMacRoman(c)))));
        break;
    }
    }
    setDirty(true);
    return true;
}

// ---- COptionMenu and its pop-up ----

// The open pop-up: the item list in `box_`, placed inside the frame, shown
// as the frame's modal view so that a click anywhere reaches it.
class CMenuOverlay : public CView {
public:
    CMenuOverlay(const CRect& frameSize, COptionMenu* menu, CDrawContext* measure);
    ~CMenuOverlay() override;
    CMenuOverlay(const CMenuOverlay&) = delete;
    CMenuOverlay& operator=(const CMenuOverlay&) = delete;

    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, int32_t buttons = -1) override;
    void mouseMoved(CDrawContext* context, CPoint& where, int32_t buttons) override;
    void mouseUp(CDrawContext* context, CPoint& where, int32_t buttons) override;
    // Every key is the pop-up's while it shows: the arrows move the
    // highlight, Return picks, Escape closes, a typed character highlights
    // the next item that starts with it. None reaches the editor or the host.
    bool onKeyDown(const vst::VstKeyCode& key) override;
    bool onKeyUp(const vst::VstKeyCode& key) override;
    bool wantsKeyboard() const override { return true; }

    // The item under `where` (frame coordinates), -1 for none.
    int32_t itemAt(const CPoint& where) const;
    void hover(const CPoint& where);
    int32_t hovered() const { return hovered_; }
    const CRect& box() const { return box_; }
    CRect itemRect(int32_t index) const;

private:
    bool selectable(int32_t index) const { return index >= 0 && !menu_->isSeparator(index); }
    void highlight(int32_t index);
    void step(int32_t direction);
    // The next selectable item after the highlighted one (round the end)
    // whose text starts with `c`, case aside; false when none does.
    bool jumpTo(char32_t c);

    Ref<COptionMenu> menu_;  // the menu lives while its pop-up does
    // The list's rect in frame coordinates.
    CRect box_;
    CCoord itemHeight_ = 15;
    // The highlighted item; -1 for none.
    int32_t hovered_ = -1;
    // The item under the last press inside the list, so that only a press and release within it
    // chooses; -1 for none.
    int32_t pressed_ = -1;
};

// Measures every item with the frame's context: a row is the font size plus 6 (at least 12), the
// width is the widest text plus 28, at least the menu's own width and at most the frame's.
CMenuOverlay::CMenuOverlay(const CRect& frameSize, COptionMenu* menu, CDrawContext* measure)
    : CView(frameSize), menu_(Share(menu)) {
    const int32_t n = menu_->getNbEntries();
    measure->setFont(menu_->getFont());
    itemHeight_ = std::max<CCoord>(measure->getFontSize() + 6, 12);
    CCoord width = 0;
    for (int32_t i = 0; i < n; ++i)
        width = std::max(width, measure->getStringWidth(menu_->entries_[size_t(i)].c_str()));
    const CRect anchor = menu_->frameRect();
    width = std::max(width + 28, anchor.width());
    const CCoord frameW = frameSize.width();
    const CCoord frameH = frameSize.height();
    // A list taller than the window squeezes its rows to (frameH - 2) / n.
    if (n * itemHeight_ + 2 > frameH) itemHeight_ = std::max<CCoord>(1, (frameH - 2) / std::max<int32_t>(n, 1));
    const CCoord height = n * itemHeight_ + 2;
    width = std::min(width, frameW);
    CCoord left = anchor.left;
    if (left + width > frameW) left = frameW - width;
    if (left < 0) left = 0;
    // Below the menu, else above it, else shifted to fit the window.
    CCoord top = anchor.bottom;
    // Example: anchor bottom 250, list 100 high, frame 300 high: 350 is too low, so the list opens
    // above the menu at anchor.top - 100.
    if (top + height > frameH) top = anchor.top - height;
    if (top < 0) top = std::max<CCoord>(0, frameH - height);
    box_ = CRect(left, top, left + width, top + height);
    // Only the list is the view; as the modal view it hears of clicks
    // outside it all the same.
    size = mouseableArea = box_;
    // Highlighting starts on the current item, unless the menu is disabled or that item is a
    // separator.
    hovered_ = menu_->isDisabled() ? -1 : menu_->getCurrent();
    if (!selectable(hovered_)) hovered_ = -1;
}

CMenuOverlay::~CMenuOverlay() {
    // Clears the menu's pointer only when it still names this pop-up, so the menu never keeps a
    // pointer to a destroyed one.
    if (menu_->overlay_ == this) menu_->overlay_ = nullptr;
}

CRect CMenuOverlay::itemRect(int32_t index) const {
    // Rows start one pixel inside the border and are itemHeight_ tall.
    const CCoord top = box_.top + 1 + index * itemHeight_;
    return CRect(box_.left + 1, top, box_.right - 1, top + itemHeight_);
}

int32_t CMenuOverlay::itemAt(const CPoint& where) const {
    if (!box_.pointInside(where) || where.v < box_.top + 1) return -1;
    // box top 50, rows of 15 and y 82 give (82 - 50 - 1) / 15, item 2; a point below the last row
    // gives -1.
    const int32_t index = (where.v - box_.top - 1) / itemHeight_;
    return index < menu_->getNbEntries() ? index : -1;
}

void CMenuOverlay::hover(const CPoint& where) {
    const int32_t index = itemAt(where);
    // Separators and empty space clear the highlight.
    highlight(selectable(index) ? index : -1);
}

void CMenuOverlay::draw(CDrawContext* context) {
    context->setFillColor(CColor{250, 250, 250, 255});
    context->fillRect(box_);
    context->setFrameColor(CColor{80, 80, 80, 255});
    context->drawRect(box_);
    context->setFont(menu_->getFont());
    // A disabled menu marks no item as current.
    const int32_t current = menu_->isDisabled() ? -1 : menu_->getCurrent();
    for (int32_t i = 0; i < menu_->getNbEntries(); ++i) {
        const CRect r = itemRect(i);
        if (menu_->isSeparator(i)) {
            context->setFrameColor(CColor{190, 190, 190, 255});
            // A separator is a grey line across the middle of its row, four pixels in from each
            // side.
            const CCoord y = r.top + r.height() / 2;
            context->moveTo(CPoint(r.left + 4, y));
            context->lineTo(CPoint(r.right - 4, y));
            continue;
        }
        const bool lit = i == hovered_;
        if (lit) {
            context->setFillColor(CColor{45, 95, 165, 255});
            context->fillRect(r);
        }
        const CColor ink = lit ? kWhiteCColor : kBlackCColor;
        context->setFontColor(ink);
        if (i == current) {
            // The mark comes from the kit's own sans, which has it whatever
            // family the menu's font is.
            context->setFont(kSystemFont, context->getFontSize());
            context->drawUtf8("\u2713", CRect(r.left + 3, r.top, r.left + 15, r.bottom), kLeftText);
            context->setFont(menu_->getFont());
        }
        context->drawString(menu_->entries_[size_t(i)].c_str(), CRect(r.left + 16, r.top, r.right - 4, r.bottom), false,
                            kLeftText);
    }
    setDirty(false);
}

// A press outside the list closes it without a choice; a press inside only records the item, and
// the choice comes on release.
void CMenuOverlay::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    const int32_t b = ResolveButtons(context, buttons);
    if (!box_.pointInside(where)) {
        menu_->popupFinished(context, -1);
        return;
    }
    if (!(b & kLButton)) return;
    hover(where);
    pressed_ = hovered_;
}

void CMenuOverlay::mouseMoved(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)context;
    (void)buttons;
    hover(where);
}

void CMenuOverlay::mouseUp(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)buttons;
    hover(where);
    // Chooses only when the press was on an item and the release is on one too.
    if (pressed_ >= 0 && hovered_ >= 0) menu_->popupFinished(context, hovered_);
    pressed_ = -1;
}

void CMenuOverlay::highlight(int32_t index) {
    // Redraws only when the highlight really changes.
    if (index == hovered_) return;
    hovered_ = index;
    setDirty(true);
}

// Walks round the list, skipping separators: with 4 items, item 3 and +1 go to 0. From no
// highlight Down starts at the first item and Up at the last; after n tries with nothing
// selectable nothing changes.
void CMenuOverlay::step(int32_t direction) {
    const int32_t n = menu_->getNbEntries();
    int32_t i = hovered_;
    for (int32_t tries = 0; tries < n; ++tries) {
        i = i < 0 ? (direction > 0 ? 0 : n - 1) : (i + direction + n) % n;
        if (selectable(i)) {
            highlight(i);
            return;
        }
    }
}

bool CMenuOverlay::jumpTo(char32_t c) {
    // Only A to Z are folded; any other letter must match exactly.
    auto folded = [](char32_t x) { return x >= U'A' && x <= U'Z' ? x - U'A' + U'a' : x; };
    const int32_t n = menu_->getNbEntries();
    for (int32_t k = 1; k <= n; ++k) {
        // The search starts after the highlighted item: with 5 items and item 2 lit it tries 3, 4,
        // 0, 1, then 2.
        const int32_t i = ((hovered_ < 0 ? -1 : hovered_) + k) % n;
        const std::string& text = menu_->entries_[size_t(i)];
        if (selectable(i) && !text.empty() && folded(MacRomanChar(static_cast<unsigned char>(text[0]))) == folded(c)) {
            highlight(i);
            return true;
        }
    }
    return false;
}

bool CMenuOverlay::onKeyDown(const vst::VstKeyCode& key) {
    CFrame* frame = getFrame();
    CDrawContext* context = frame ? frame->getContext() : nullptr;
    switch (key.virt) {
    case vst::VKEY_UP: step(-1); break;
    case vst::VKEY_DOWN: step(+1); break;
    case vst::VKEY_RETURN:
    case vst::VKEY_ENTER:
        if (hovered_ >= 0) menu_->popupFinished(context, hovered_);
        break;
    case vst::VKEY_ESCAPE: menu_->popupFinished(context, -1); break;
    // A key without a virtual code is a typed character; spaces and control characters are
    // ignored.
    case 0:
        if (key.character > int32_t(U' ')) jumpTo(char32_t(key.character));
        break;
    default: break;
    }
    // Always true, so no key passes the pop-up.
    return true;
}

// Key releases are swallowed too.
bool CMenuOverlay::onKeyUp(const vst::VstKeyCode& key) {
    (void)key;
    return true;
}

COptionMenu::COptionMenu(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
                         CBitmap* bgWhenClick, int32_t style)
    : CParamDisplay(size, background, style), bgWhenClick_(Share(bgWhenClick)) {
    // Set here, since the display constructor passes no listener and tag 0.
    this->listener = listener;
    this->tag = tag;
}

COptionMenu::~COptionMenu() = default;

bool COptionMenu::addEntry(const char* text, int32_t index) {
    // The text is cut at 255 bytes and null gives an empty entry.
    std::string entry(text ? text : "", text ? strnlen(text, 255) : 0);
    // An index out of range appends; otherwise the entry goes before the item at `index`.
    if (index < 0 || index >= getNbEntries()) entries_.push_back(entry);
    else entries_.insert(entries_.begin() + index, entry);
    setDirty(true);
    return true;
}

bool COptionMenu::removeEntry(int32_t index) {
    if (index < 0 || index >= getNbEntries()) return false;
    entries_.erase(entries_.begin() + index);
    // The current item is kept inside the shorter list, at the last item.
    if (current_ >= getNbEntries()) current_ = std::max(0, getNbEntries() - 1);
    setDirty(true);
    return true;
}

bool COptionMenu::removeAllEntry() {
    entries_.clear();
    current_ = 0;
    // With no entries the value falls back to 0.
    value = 0.0f;
    setDirty(true);
    return true;
}

bool COptionMenu::getEntry(int32_t index, char* out) const {
    if (index < 0 || index >= getNbEntries()) return false;
    // `out` must hold the entry and its terminator, up to 256 bytes.
    if (out) std::memcpy(out, entries_[size_t(index)].c_str(), entries_[size_t(index)].size() + 1);
    return true;
}

bool COptionMenu::isSeparator(int32_t index) const {
    // An entry of exactly "-" is a separator.
    return index >= 0 && index < getNbEntries() && entries_[size_t(index)] == "-";
}

int32_t COptionMenu::getCurrent(char* out, bool countSeparator) const {
    if (out) {
        out[0] = 0;
        getEntry(current_, out);
    }
    if (countSeparator) return current_;
    // Without separators counted, those before the current item are subtracted: entries A, -, B
    // with B current give 1.
    int32_t index = current_;
    for (int32_t i = 0; i < current_ && i < getNbEntries(); ++i)
        if (isSeparator(i)) --index;
    return index;
}

bool COptionMenu::setCurrent(int32_t index, bool countSeparator) {
    if (!countSeparator) {
        // The index-th item that is not a separator.
        for (int32_t i = 0, seen = 0; i < getNbEntries(); ++i) {
            if (isSeparator(i)) continue;
            if (seen++ == index) {
                index = i;
                break;
            }
            // An index past the last non-separator item fails.
            if (i == getNbEntries() - 1) return false;
        }
    }
    if (index < 0 || index >= getNbEntries()) return false;
    // setValue range-checks and stores it.
    setValue(float(index));
    return true;
}

void COptionMenu::setValue(float v) {
    // Truncates, so 1.7 picks item 1; the value change itself shows through isDirty.
    if (!(v >= 0.0f) || v >= float(getNbEntries())) return;  // NaN, negative or past the end
    current_ = int32_t(v);
    value = float(current_);
    // Picking an item enables a disabled menu again.
    if (disabled_) {
        disabled_ = false;
        setDirty(true);
    }
}

// A disabled menu shows "-" in place of its current item.
void COptionMenu::disable() {
    if (!disabled_) setDirty(true);
    disabled_ = true;
}

void COptionMenu::draw(CDrawContext* context) {
    const char* text = disabled_ ? "-" : (current_ < getNbEntries() ? entries_[size_t(current_)].c_str() : "");
    // bgWhenClick_ is used while the pop-up is open.
    drawText(context, text, overlay_ ? bgWhenClick_.get() : nullptr);
}

void COptionMenu::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)where;
    if (!mouseEnabled) return;
    const int32_t b = resolveButtons(context, buttons);
    if (!(b & kLButton)) return;
    // As with the on/off button, a listener that takes a modifier click keeps the menu closed.
    if (listener && (b & kModifierMask) && listener->controlModifierClicked(context, this, b) != 0) return;
    popup();
}

// The menu that got the press keeps getting the drag; the point is moved into frame coordinates by
// parentOrigin to match the pop-up.
void COptionMenu::mouseMoved(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)context;
    (void)buttons;
    if (!overlay_) return;
    const CPoint origin = parentOrigin();
    overlay_->hover(CPoint(where.h + origin.h, where.v + origin.v));
    // Leaving the menu's own rect turns the press into press-drag-release.
    if (!size.pointInside(where)) draggedOut_ = true;
}

void COptionMenu::mouseUp(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)buttons;
    if (!overlay_) return;
    const CPoint origin = parentOrigin();
    const CPoint at(where.h + origin.h, where.v + origin.v);
    // Press, drag onto an item and release chooses it; a plain click leaves
    // the pop-up open for the next click.
    if (draggedOut_ && overlay_->itemAt(at) >= 0) {
        overlay_->hover(at);
        if (overlay_->hovered() >= 0) popupFinished(context, overlay_->hovered());
    }
    draggedOut_ = false;
}

bool COptionMenu::popup() {
    CFrame* frame = getFrame();
    // No pop-up without a frame, while one is open, or for a menu without entries.
    if (!frame || overlay_ || entries_.empty()) return false;
    // Made with the whole frame's size; the constructor shrinks it to the list.
    auto* overlay = new CMenuOverlay(frame->getViewSize(), this, frame->getContext());
    frame->addView(overlay);
    // When the frame refuses the modal view, the pop-up is taken out again and nothing opens.
    if (!frame->setModalView(overlay)) {
        frame->removeView(overlay, true);
        return false;
    }
    overlay_ = overlay;
    draggedOut_ = false;
    // The keyboard is the pop-up's until it closes, wherever the pointer is.
    frame->updateKeyboardFocusWanted();
    setDirty(true);
    return true;
}

bool COptionMenu::removed(CView* parent) {
    // Taking the menu out of its view closes an open pop-up without a choice.
    CParamDisplay::removed(parent);
    if (overlay_) popupFinished(nullptr, -1);
    return true;
}

// An empty rect while closed.
CRect COptionMenu::popupRect() const { return overlay_ ? overlay_->box() : CRect(); }

// Closes the pop-up; a valid non-separator index is chosen and the listener hears of it even when
// it is already the current one, while -1 only closes.
void COptionMenu::popupFinished(CDrawContext* context, int32_t index) {
    CMenuOverlay* overlay = overlay_;
    if (!overlay) return;
    // The pop-up's reference goes with it, and the listener may let go of
    // the menu too: it lives until this returns.
    const Ref<COptionMenu> keep = Share(this);
    // Cleared first, so the overlay's destructor and any call back into this method see the pop-up
    // closed.
    overlay_ = nullptr;
    if (CFrame* frame = overlay->getFrame()) {
        frame->setModalView(nullptr);
        frame->removeView(overlay, true);
        // Typing goes back where it went before the pop-up opened.
        frame->updateKeyboardFocusWanted();
    }
    setDirty(true);
    if (index >= 0 && index < getNbEntries() && !isSeparator(index)) {
        setValue(float(index));
        if (listener) {
            beginEdit();
            listener->valueChanged(context, this);
            endEdit();
        }
    }
}

// ---- CSplashScreen ----

CSplashScreen::CSplashScreen(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
                             const CRect& toDisplay, const CPoint& offset)
    : CControl(size, listener, tag, background), toDisplay(toDisplay), keepSize(size), offset(offset) {}

// Draws only while shown, over toDisplay rather than the view's own rect.
void CSplashScreen::draw(CDrawContext* context) {
    if (value != 0.0f && pBackground) DrawBitmap(pBackground, context, toDisplay, offset, transparencyEnabled);
    setDirty(false);
}

void CSplashScreen::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)where;
    if (!mouseEnabled) return;
    const int32_t b = resolveButtons(context, buttons);
    if (!(b & kLButton)) return;
    CFrame* frame = getFrame();
    // Each click toggles between shown and hidden.
    value = value != 0.0f ? 0.0f : 1.0f;
    if (value != 0.0f) {
        // Shown only when the frame takes it as modal view: the view then grows to toDisplay,
        // keeping its size for later, and the listener is told.
        if (frame && frame->setModalView(this)) {
            keepSize = size;
            setViewSize(toDisplay);
            setMouseableArea(toDisplay);
            if (listener) listener->valueChanged(context, this);
        }
    } else {
        // Hiding restores the kept size, tells the listener and marks the whole frame dirty, so
        // the area the splash covered is redrawn.
        setViewSize(keepSize);
        setMouseableArea(keepSize);
        if (listener) listener->valueChanged(context, this);
        if (frame) {
            frame->setDirty(true);
            frame->setModalView(nullptr);
        }
    }
    setDirty(true);
}

// Hides from code: the listener is not told, and the modal view is cleared only when it is still
// this splash.
void CSplashScreen::unSplash() {
    if (value == 0.0f) return;
    value = 0.0f;
    setViewSize(keepSize);
    setMouseableArea(keepSize);
    if (CFrame* frame = getFrame()) {
        frame->setDirty(true);
        if (frame->getModalView() == this) frame->setModalView(nullptr);
    }
    setDirty(true);
}

}  // namespace gui
