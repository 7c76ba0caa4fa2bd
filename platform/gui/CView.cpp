/*
 * Base view and container behaviour. A plain view draws only its background and does nothing with
 * input. A container owns its children by reference, keeps them in z-order, and draws them in its
 * own coordinates, each clipped to where it overlaps the update area. A press goes to the topmost
 * mouse-enabled child under the pointer. If that child is not a container, the frame is told that
 * it will track the mouse. Frame coordinates come from walking the parent links up to the root.
 */
#include "platform/gui/CView.h"

#include <algorithm>

#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"

namespace gui {

// ---- CView ----

CView::CView(const CRect& size) : size(size), mouseableArea(size) {}

CView::~CView() = default;

// Draws the background over the whole view rectangle, starting at backOffset, and then counts the
// view as clean. A view without a background draws nothing.
void CView::draw(CDrawContext* context) {
    if (pBackground) {
        if (transparencyEnabled) pBackground->drawTransparent(context, size, backOffset);
        else pBackground->draw(context, size, backOffset);
    }
    setDirty(false);
}

void CView::drawRect(CDrawContext* context, const CRect& updateRect) {
    (void)updateRect;
    // Ignores the update area and redraws the whole view; the caller's clip rectangle confines
    // what actually changes.
    draw(context);
}

void CView::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)context;
    (void)where;
    (void)buttons;
}

void CView::mouseMoved(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)context;
    (void)where;
    (void)buttons;
}

void CView::mouseUp(CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)context;
    (void)where;
    (void)buttons;
}

bool CView::onKeyDown(const vst::VstKeyCode& key) {
    (void)key;
    return false;
}

bool CView::onKeyUp(const vst::VstKeyCode& key) {
    (void)key;
    return false;
}

void CView::takeFocus(CDrawContext* context) { (void)context; }
void CView::looseFocus(CDrawContext* context) { (void)context; }

// Uses the mouseable area, not the view size, with its right and bottom edges excluded; `buttons`
// plays no part.
bool CView::hitTest(const CPoint& where, int32_t buttons) {
    (void)buttons;
    return mouseableArea.pointInside(where);
}

bool CView::attached(CView* parent) {
    parent_ = parent;
    return true;
}

bool CView::removed(CView* parent) {
    (void)parent;
    parent_ = nullptr;
    return true;
}

// Invalidates the old frame rectangle before `size` changes, so the area the view leaves is
// redrawn; the new area is covered by setDirty. Any separately set mouseable area is replaced by
// `rect`.
void CView::setViewSize(const CRect& rect) {
    if (rect == size) return;
    if (CFrame* frame = getFrame()) frame->invalidRect(frameRect());
    size = rect;
    mouseableArea = rect;
    setDirty(true);
}

void CView::setBackground(CBitmap* background) {
    if (background == pBackground) return;
    pBackground = Share(background);
    setDirty(true);
}

// Walks to the root of the parent chain; the result is null unless that root answers asFrame, that
// is, while the view is not in a frame.
CFrame* CView::getFrame() const {
    const CView* v = this;
    while (v->parent_) v = v->parent_;
    return const_cast<CView*>(v)->asFrame();
}

// Sums the top-left corners of every ancestor, the root included. Example: a container at (10,20)
// inside a frame at (0,0) gives (10,20), so a child sized (5,5,15,15) has the frame rectangle
// (15,25,25,35).
CPoint CView::parentOrigin() const {
    CPoint origin;
    for (const CView* p = parent_; p; p = p->parent_) origin.offset(p->size.left, p->size.top);
    return origin;
}

CRect CView::frameRect() const {
    CRect r = size;
    const CPoint origin = parentOrigin();
    return r.offset(origin.h, origin.v);
}

// ---- CViewContainer ----

CViewContainer::CViewContainer(const CRect& size, CFrame* frame, CBitmap* background) : CView(size) {
    (void)frame;
    if (background) setBackground(background);
}

CViewContainer::~CViewContainer() { removeAll(true); }

void CViewContainer::addView(CView* view) {
    // A null view, the container itself and a view already here are ignored.
    if (!view || view == this || isChild(view)) return;
    if (CView* old = view->getParentView()) {
        // A view lives in one container at a time.
        if (old->isContainer()) static_cast<CViewContainer*>(old)->removeView(view, false);
    }
    children_.push_back(view);
    view->attached(this);
    // Invalidates only after attached(): frameRect needs the new parent link.
    if (CFrame* frame = getFrame()) frame->invalidRect(view->frameRect());
    view->setDirty(true);
}

void CViewContainer::removeView(CView* view, bool withForget) {
    auto it = std::find(children_.begin(), children_.end(), view);
    if (it == children_.end()) return;
    // The frame is told while the view is still attached, so its frame rectangle and its place in
    // the frame are still known.
    if (CFrame* frame = getFrame()) {
        frame->invalidRect(view->frameRect());
        frame->viewRemoved(view);
    }
    children_.erase(it);
    view->removed(this);
    // This may delete the view, so it comes last.
    if (withForget) view->forget();
}

void CViewContainer::removeAll(bool withForget) {
    while (!children_.empty()) removeView(children_.back(), withForget);
}

bool CViewContainer::isChild(const CView* view) const {
    return std::find(children_.begin(), children_.end(), view) != children_.end();
}

CView* CViewContainer::getView(int32_t index) const {
    return index >= 0 && index < int32_t(children_.size()) ? children_[size_t(index)] : nullptr;
}

CView* CViewContainer::getViewAt(const CPoint& where) const {
    // Walks backwards because the last child added is on top.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        CView* child = *it;
        if (child->getMouseEnabled() && child->hitTest(where)) return child;
    }
    return nullptr;
}

void CViewContainer::drawBackgroundRect(CDrawContext* context, const CRect& rect) {
    if (pBackground) {
        // The background image starts at the container's top left.
        CRect dest = rect;
        // Offsets the image by the rectangle's own position, which keeps the image fixed to the
        // container's top left. Example: rect (30,10,…) with backOffset (0,0) reads the image from
        // (30,10). A transparent container without a bitmap draws nothing.
        CPoint from(rect.left + backOffset.h, rect.top + backOffset.v);
        if (transparencyEnabled) pBackground->drawTransparent(context, dest, from);
        else pBackground->draw(context, dest, from);
    } else if (!transparencyEnabled) {
        context->setFillColor(backgroundColor_);
        context->fillRect(rect);
    }
}

void CViewContainer::draw(CDrawContext* context) { drawRect(context, size); }

void CViewContainer::drawRect(CDrawContext* context, const CRect& updateRect) {
    // Example: a container at (100,50) with update (110,60,200,120) gets local (10,10,100,70).
    // Each child receives that local area, which is in its parent's coordinates.
    CRect area = updateRect;
    area.bound(size);
    if (area.isEmpty()) return;
    const CPoint keepOffset = context->getOffset();
    const CRect keepClip = context->getClipRect();
    // Children draw in the container's own coordinates.
    context->setOffset(CPoint(keepOffset.h + size.left, keepOffset.v + size.top));
    CRect local = area;
    local.offset(-size.left, -size.top);
    context->setClipRect(local);
    drawBackgroundRect(context, local);
    // A copy: a child's drawing must not be able to disturb the iteration.
    const std::vector<CView*> snapshot = children_;
    for (CView* child : snapshot) {
        if (!child->getViewSize().rectOverlap(local)) continue;
        CRect clip = child->getViewSize();
        clip.bound(local);
        context->setClipRect(clip);
        child->drawRect(context, local);
        context->setClipRect(local);
    }
    context->setOffset(keepOffset);
    context->setClipRect(keepClip);
    setDirty(false);
}

// Without a child under the pointer the press is dropped. Nested containers are not noted, so the
// innermost plain view becomes the tracked one. The child gets a copy of the point, in container
// coordinates.
void CViewContainer::mouse(CDrawContext* context, CPoint& where, int32_t buttons) {
    CPoint local = where;
    local.offset(-size.left, -size.top);
    CView* child = getViewAt(local);
    if (!child) return;
    const CPoint keepOffset = context->getOffset();
    context->setOffset(CPoint(keepOffset.h + size.left, keepOffset.v + size.top));
    if (CFrame* frame = getFrame(); frame && !child->isContainer()) frame->noteMouseView(child);
    // The child may be removed by what its press sets off; it lives until
    // its handler has returned.
    const Ref<CView> keep = Share(child);
    child->mouse(context, local, buttons);
    context->setOffset(keepOffset);
}

}  // namespace gui
