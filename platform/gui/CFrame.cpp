/*
 * Implements the frame at the root of the view tree. It owns one ARGB image the size of its area
 * and a single draw context on that image, and every view draws through that context. Damage comes
 * from invalidRect rectangles and from views marked dirty. redraw merges both, repaints the region
 * with the modal view on top, clears every dirty flag, and presents the result along with whatever
 * was drawn outside a pass (the touched region). A press goes to the modal view or down the
 * container tree; the view noted as the mouse view then gets the moves and the release until
 * tracking ends. Keys go to the modal view, else the focus view, else the editor.
 */
#include "platform/gui/CFrame.h"

#include <atomic>
#include <cstdlib>

#include "platform/gui/AEffGUIEditor.h"
#include "platform/gui/CDrawContext.h"

namespace gui {
namespace {

// Only its address is used: a window value that is not null but names no real window.
char gHeadlessToken;
// Atomic so that the factory can be stored on one thread and read on another.
std::atomic<PlatformWindowFactory> gWindowFactory{nullptr};

// A second press counts as a double click within this time and distance.
constexpr uint32_t kDoubleClickMs = 400;
constexpr CCoord kDoubleClickSlop = 4;
// The button bits of the state word without the modifiers. They tell a change of buttons apart
// from a change of modifiers only.
constexpr int32_t kAnyButton = kLButton | kMButton | kRButton;

// True when inner is outer or lies anywhere below it, found by walking inner's parents; a null
// inner gives false.
bool Contains(const CView* outer, const CView* inner) {
    for (const CView* v = inner; v; v = v->getParentView())
        if (v == outer) return true;
    return false;
}

}  // namespace

void* const kHeadlessWindow = &gHeadlessToken;

void SetPlatformWindowFactory(PlatformWindowFactory factory) { gWindowFactory.store(factory); }
PlatformWindowFactory GetPlatformWindowFactory() { return gWindowFactory.load(); }

// The frame's own rectangle starts at (0, 0) whatever frameSize's position is, so frame
// coordinates equal image coordinates. A headless window gets no platform window, so present shows
// nothing. The whole area starts damaged, so the first redraw paints everything.
CFrame::CFrame(const CRect& frameSize, void* systemWindow, AEffGUIEditor* editor)
    : CViewContainer(CRect(0, 0, frameSize.width(), frameSize.height()), nullptr),
      systemWindow_(systemWindow),
      editor_(editor) {
    if (editor && systemWindow && systemWindow != kHeadlessWindow) window_ = editor->platformWindow();
    image_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max<CCoord>(size.width(), 1),
                                            std::max<CCoord>(size.height(), 1)));
    context_ = std::make_unique<CDrawContext>(this, image_.get());
    damage_.reset(cairo_region_create());
    touched_.reset(cairo_region_create());
    context_->setTouchedRegion(touched_.get());
    invalidRect(size);
}

// Tracking ends and the modal pointer is cleared first. focus_ is cleared before abandonFocus, so
// anything the view calls back while abandoning focus sees no focus.
CFrame::~CFrame() {
    endTracking();
    modal_ = nullptr;
    if (CView* focus = focus_) {
        focus_ = nullptr;
        focus->abandonFocus();
    }
    // Gestures a view began and could not end: the host must not be left
    // waiting for them.
    while (!openEdits_.empty()) endEdit(openEdits_.back());
    removeAll(true);
}

// ---- drawing ----

void CFrame::invalidRect(const CRect& rect) {
    // The rectangle is cut to the frame first; for example, (-10, 0, 20, 20) on a 100 by 100 frame
    // adds (0, 0, 20, 20).
    CRect r = rect;
    r.bound(size);
    if (r.isEmpty()) return;
    const cairo_rectangle_int_t c{r.left, r.top, r.width(), r.height()};
    cairo_region_union_rectangle(damage_.get(), &c);
}

// Clearing does nothing: damage is emptied only by redraw.
void CFrame::setDirty(bool dirty) {
    if (dirty) invalidRect(size);
}

// View sizes are relative to the parent, so origin is the parent's position in the frame, and a
// container passes origin plus its own top-left to its children. The frame itself adds nothing and
// passes origin unchanged. Example: a dirty child at (5, 5, 15, 15) inside a container at (10, 20)
// adds (15, 25, 25, 35).
void CFrame::collectDamage(CView* view, const CPoint& origin, cairo_region_t* region) {
    if (view != this && view->isDirty()) {
        CRect r = view->getViewSize();
        r.offset(origin.h, origin.v);
        r.bound(size);
        if (!r.isEmpty()) {
            const cairo_rectangle_int_t c{r.left, r.top, r.width(), r.height()};
            cairo_region_union_rectangle(region, &c);
        }
    }
    if (!view->isContainer()) return;
    const CRect& s = view->getViewSize();
    const CPoint inner = view == this ? origin : CPoint(origin.h + s.left, origin.v + s.top);
    for (CView* child : static_cast<CViewContainer*>(view)->children()) collectDamage(child, inner, region);
}

// Run after drawing, so the views drawn in this pass are not collected again by the next redraw.
void CFrame::cleanAll(CView* view) {
    if (view != this) view->setDirty(false);
    if (!view->isContainer()) return;
    for (CView* child : static_cast<CViewContainer*>(view)->children()) cleanAll(child);
}

// cairo is clipped to the region itself, while the views are asked to draw its extents. The
// touched region is detached during the pass, so the views' drawing is not recorded again; redraw
// presents the region itself. drawing_ makes any nested redraw return at once.
void CFrame::drawRegion(cairo_region_t* region) {
    if (cairo_region_is_empty(region)) return;
    drawing_ = true;
    cairo_t* cr = context_->getCairo();
    cairo_save(cr);
    ClipToRegion(cr, region);
    cairo_rectangle_int_t e;
    cairo_region_get_extents(region, &e);
    const CRect extents(e.x, e.y, e.x + e.width, e.y + e.height);
    context_->setTouchedRegion(nullptr);
    context_->setOffset(CPoint());
    context_->resetClipRect();
    CViewContainer::drawRect(context_.get(), extents);
    // The modal view is drawn last, over everything.
    if (modal_ && modal_->getFrame() == this && modal_->frameRect().rectOverlap(extents)) {
        // The modal view draws in its parent's coordinates, clipped to its own rectangle;
        // afterwards the offset and clip go back to frame coordinates.
        context_->setOffset(modal_->parentOrigin());
        context_->setClipRect(modal_->getViewSize());
        modal_->drawRect(context_.get(), modal_->getViewSize());
        context_->setOffset(CPoint());
        context_->resetClipRect();
    }
    cairo_restore(cr);
    context_->setTouchedRegion(touched_.get());
    drawing_ = false;
}

void CFrame::redraw(bool show) {
    if (drawing_) return;
    const CairoRegion region(cairo_region_copy(damage_.get()));
    collectDamage(this, CPoint(), region.get());
    // Damage is emptied before drawing, so invalidRect calls made by views while they draw stay in
    // damage_ for the next redraw.
    cairo_region_subtract(damage_.get(), damage_.get());
    drawRegion(region.get());
    cleanAll(this);
    if (show) {
        cairo_region_union(region.get(), touched_.get());
        present(region.get());
    }
    // The touched region is emptied even when show is false, so drawing made outside a pass is
    // then not presented later.
    cairo_region_subtract(touched_.get(), touched_.get());
}

void CFrame::idle() { redraw(true); }

// Repaints the whole image without presenting it. Because the damage and touched regions are
// consumed, a later idle presents only what changes after this call.
void CFrame::redrawAll() {
    invalidRect(size);
    redraw(false);
}

// Nothing is sent without a window (a headless frame) or for an empty region. The flush makes
// cairo finish its pending drawing before the window reads the image.
void CFrame::present(const cairo_region_t* region) {
    if (!window_ || cairo_region_is_empty(region)) return;
    cairo_surface_flush(image_.get());
    window_->present(image_.get(), region);
}

// Shows drawing made through contextFor outside a redraw pass, then forgets it. Each input handler
// ends with this call.
void CFrame::presentTouched() {
    if (cairo_region_is_empty(touched_.get())) return;
    present(touched_.get());
    cairo_region_subtract(touched_.get(), touched_.get());
}

// Writes the image as drawn so far. Returns false for a null path or any cairo error.
bool CFrame::writePng(const char* path) {
    if (!path) return false;
    cairo_surface_flush(image_.get());
    return cairo_surface_write_to_png(image_.get(), path) == CAIRO_STATUS_SUCCESS;
}

// ---- modal view, focus, gestures ----

bool CFrame::setModalView(CView* view) {
    // Only one modal view at a time: a different view is refused while one is shown, but the
    // current view or null is always accepted. modalsShown_ counts each newly shown view, which
    // lets onMouseDown notice a box opened while focus was being taken away.
    if (view && modal_ && modal_ != view) return false;
    if (modal_) invalidRect(modal_->frameRect());
    if (view && view != modal_) ++modalsShown_;
    modal_ = view;
    if (view) invalidRect(view->frameRect());
    return true;
}

// Every view shares the frame's one context. This call points it at the view's parent origin and
// removes any clip. The touched region stays attached, so drawing done here is shown by
// presentTouched.
CDrawContext* CFrame::contextFor(const CView* view) {
    context_->setOffset(view->parentOrigin());
    context_->resetClipRect();
    return context_.get();
}

// focus_ changes before looseFocus is called. takeFocus is skipped if the old view's looseFocus
// moved the focus elsewhere in the meantime.
void CFrame::setFocusView(CView* view) {
    if (view == focus_) return;
    CView* old = focus_;
    focus_ = view;
    if (old) old->looseFocus(contextFor(old));
    if (view && focus_ == view) view->takeFocus(contextFor(view));
    presentTouched();
}

void CFrame::setKeyboardFocusWanted(bool wanted) {
    if (window_) window_->setKeyboardFocus(wanted);
}

// Keyboard focus is wanted while the modal view or the focus view wants keys.
void CFrame::updateKeyboardFocusWanted() {
    setKeyboardFocusWanted((modal_ && modal_->wantsKeyboard()) || (focus_ && focus_->wantsKeyboard()));
}

// Open gestures are kept as a stack, so any left open can be closed on teardown or when the
// tracked view is removed; the same tag may be open more than once.
bool CFrame::beginEdit(int32_t tag) {
    openEdits_.push_back(tag);
    if (editor_) editor_->beginEdit(tag);
    return true;
}

// Removes the most recent matching entry; the editor is told even when none matched. Example: with
// the stack 3, 7, 3, endEdit(3) leaves 3, 7.
bool CFrame::endEdit(int32_t tag) {
    for (auto it = openEdits_.end(); it != openEdits_.begin();) {
        if (*--it == tag) {
            openEdits_.erase(it);
            break;
        }
    }
    if (editor_) editor_->endEdit(tag);
    return true;
}

// Drops every pointer into the removed subtree. The modal pointer is simply cleared, and the focus
// view gets abandonFocus rather than looseFocus. Removing the tracked view ends tracking and
// closes every open gesture, not only that view's.
void CFrame::viewRemoved(CView* view) {
    if (modal_ && Contains(view, modal_)) modal_ = nullptr;
    if (focus_ && Contains(view, focus_)) {
        CView* focus = focus_;
        focus_ = nullptr;
        focus->abandonFocus();
        updateKeyboardFocusWanted();  // a modal view may still want it
    }
    if (mouseView_ && Contains(view, mouseView_)) {
        endTracking();
        while (!openEdits_.empty()) endEdit(openEdits_.back());
    }
}

// ---- input ----

void CFrame::noteMouseView(CView* view) {
    // mouseView_ holds a Ref, so the tracked view stays alive until tracking ends.
    if (view == mouseView_) return;
    endTracking();
    mouseView_ = Share(view);
}

void CFrame::endTracking() { mouseView_ = nullptr; }

void CFrame::releaseMouse(CView* view) {
    if (view && view == mouseView_) endTracking();
}

void CFrame::onMouseDown(const CPoint& where, int32_t buttons, uint32_t timeMs) {
    // Every press is counted, including one that only changes the state during a drag.
    ++counts_.presses;
    if (editor_) ++editor_->inputCounts().presses;
    where_ = where;
    // Another button during a drag only changes the tracked state.
    if (mouseView_ && mouseView_->getFrame() == this) {
        onModifiersChanged(buttons);
        return;
    }
    buttons_ = buttons;
    const int32_t pressed = buttons & kAnyButton;
    // A press repeats the last one when it uses the same buttons within 400 ms and 4 pixels of it.
    // clickCount_ keeps rising through a run, while doubleClick_ alternates: presses 1 to 4 give
    // double clicks on 2 and 4 only.
    const bool again = lastPressValid_ && pressed == lastPressButton_ && timeMs - lastPressTime_ <= kDoubleClickMs &&
                       std::abs(where.h - lastPressWhere_.h) <= kDoubleClickSlop &&
                       std::abs(where.v - lastPressWhere_.v) <= kDoubleClickSlop;
    clickCount_ = again ? clickCount_ + 1 : 1;
    doubleClick_ = again && !lastWasDouble_;
    lastWasDouble_ = doubleClick_;
    lastPressValid_ = true;
    lastPressTime_ = timeMs;
    lastPressButton_ = pressed;
    lastPressWhere_ = where;

    // Earlier tracking ends before dispatch; in this function, only the modal branch notes a mouse
    // view.
    endTracking();
    // A click outside the view with the focus ends its editing first, unless
    // a modal view takes the click. Ending the edit may ask the user
    // something in a modal box of its own; the click that led there is then
    // spent.
    if (focus_ && !modal_ && !focus_->frameRect().pointInside(where)) {
        const uint32_t modals = modalsShown_;
        setFocusView(nullptr);
        if (modalsShown_ != modals) {
            presentTouched();
            return;
        }
    }

    // The modal view takes every press, inside it or not, in its parent's coordinates. It becomes
    // the mouse view, so the moves and release follow it. Otherwise the press goes through the
    // container in frame coordinates, with no offset and no clip.
    if (modal_) {
        CView* modal = modal_;
        CDrawContext* context = contextFor(modal);
        CPoint local = where;
        const CPoint origin = modal->parentOrigin();
        local.offset(-origin.h, -origin.v);
        noteMouseView(modal);
        const Ref<CView> keep = Share(modal);
        modal->mouse(context, local, buttons);
    } else {
        context_->setOffset(CPoint());
        context_->resetClipRect();
        CPoint p = where;
        CViewContainer::mouse(context_.get(), p, buttons);
    }
    presentTouched();
}

void CFrame::onMouseMoved(const CPoint& where, int32_t buttons) {
    ++counts_.moves;
    if (editor_) ++editor_->inputCounts().moves;
    buttons_ = buttons;
    where_ = where;
    // A local reference keeps the view alive through its handler, even if tracking ends during it.
    // A view that has left this frame ends the tracking instead of hearing the move.
    const Ref<CView> view = mouseView_;
    if (!view) return;
    if (view->getFrame() != this) {
        endTracking();
        return;
    }
    CPoint local = where;
    const CPoint origin = view->parentOrigin();
    local.offset(-origin.h, -origin.v);
    view->mouseMoved(contextFor(view), local, buttons);
    presentTouched();
}

void CFrame::onModifiersChanged(int32_t buttons) {
    // Unchanged state sends nothing; a change reaches the tracked view as a move at the last known
    // position.
    if (buttons == buttons_) return;
    buttons_ = buttons;
    const Ref<CView> view = mouseView_;
    if (!view || view->getFrame() != this) return;
    CPoint local = where_;
    const CPoint origin = view->parentOrigin();
    local.offset(-origin.h, -origin.v);
    view->mouseMoved(contextFor(view), local, buttons);
    presentTouched();
}

void CFrame::onMouseUp(const CPoint& where, int32_t buttons) {
    ++counts_.releases;
    if (editor_) ++editor_->inputCounts().releases;
    where_ = where;
    // With no tracked view, a release only records the state.
    if (!mouseView_) {
        buttons_ = buttons;
        return;
    }
    if (buttons & kAnyButton) {
        // Other buttons are still held: only the state changed.
        onModifiersChanged(buttons);
        return;
    }
    buttons_ = buttons;
    // The tracking ends before the release is told; the view lives until
    // it has heard of it.
    const Ref<CView> view = std::move(mouseView_);
    if (view->getFrame() == this) {
        CPoint local = where;
        const CPoint origin = view->parentOrigin();
        local.offset(-origin.h, -origin.v);
        view->mouseUp(contextFor(view), local, buttons);
    }
    presentTouched();
}

bool CFrame::onKeyDown(const vst::VstKeyCode& key) {
    ++counts_.keys;
    if (editor_) ++editor_->inputCounts().keys;
    bool used = false;
    // The modal view, else the focus view, gets the key first. If it declines, or there is
    // neither, the editor gets a copy, because its onKeyDown takes a non-const key.
    if (const Ref<CView> target = Share(modal_ ? modal_ : focus_)) used = target->onKeyDown(key);
    if (!used && editor_) {
        vst::VstKeyCode copy = key;
        used = editor_->onKeyDown(copy);
    }
    presentTouched();
    return used;
}

bool CFrame::onKeyUp(const vst::VstKeyCode& key) {
    // The same routing as onKeyDown, but releases are not counted.
    bool used = false;
    if (const Ref<CView> target = Share(modal_ ? modal_ : focus_)) used = target->onKeyUp(key);
    if (!used && editor_) {
        vst::VstKeyCode copy = key;
        used = editor_->onKeyUp(copy);
    }
    presentTouched();
    return used;
}

}  // namespace gui
