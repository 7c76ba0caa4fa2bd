// Views and view containers. A view's rectangle is in its parent's
// coordinates; a container places its children relative to its own top left
// and keeps them in z-order (the last added is on top).
//
// Mouse input is event-driven: the frame gives a press to the topmost view
// under the pointer (`mouse`), then every motion and the release to that same
// view (`mouseMoved`, `mouseUp`) until the buttons are up. A view never loops
// waiting for the mouse.
#pragma once

#include <vector>

#include "platform/gui/CBitmap.h"
#include "platform/gui/GuiTypes.h"
#include "platform/vst/VstKeys.h"

namespace gui {

class CDrawContext;
class CFrame;

class CView : public CReferenceCounter {
public:
    explicit CView(const CRect& size);
    ~CView() override;

    virtual void draw(CDrawContext* context);
    // Redraws the part in `updateRect` (the view's parent coordinates).
    virtual void drawRect(CDrawContext* context, const CRect& updateRect);

    // A press; `where` is in the parent's coordinates; buttons -1 stands for
    // the current mouse state.
    virtual void mouse(CDrawContext* context, CPoint& where, int32_t buttons = -1);
    // After the view took a press: the pointer moved (or a modifier key
    // changed) while a button is held, and the release.
    virtual void mouseMoved(CDrawContext* context, CPoint& where, int32_t buttons);
    virtual void mouseUp(CDrawContext* context, CPoint& where, int32_t buttons);

    // Keys while the view has the frame's focus; true when used.
    virtual bool onKeyDown(const vst::VstKeyCode& key);
    virtual bool onKeyUp(const vst::VstKeyCode& key);
    virtual void takeFocus(CDrawContext* context);
    virtual void looseFocus(CDrawContext* context);
    // The view left the frame while it had the focus: drop what it was doing
    // without reporting it.
    virtual void abandonFocus() {}
    // Whether typing should reach the window while this view is the modal
    // or the focus view (it edits text, or answers keys).
    virtual bool wantsKeyboard() const { return false; }

    virtual void setDirty(bool dirty = true) { dirty_ = dirty; }
    virtual bool isDirty() const { return dirty_; }

    virtual bool hitTest(const CPoint& where, int32_t buttons = -1);

    // Called by a container when the view joins or leaves it.
    virtual bool attached(CView* parent);
    virtual bool removed(CView* parent);
    bool isAttached() const { return parent_ != nullptr; }

    // Setting the size also sets the mouseable area; the frame redraws the
    // area the view left.
    virtual void setViewSize(const CRect& rect);
    const CRect& getViewSize() const { return size; }
    void getViewSize(CRect& rect) const { rect = size; }
    void setMouseableArea(const CRect& rect) { mouseableArea = rect; }
    const CRect& getMouseableArea() const { return mouseableArea; }
    void getMouseableArea(CRect& rect) const { rect = mouseableArea; }

    virtual void setMouseEnabled(bool enabled) { mouseEnabled = enabled; }
    bool getMouseEnabled() const { return mouseEnabled; }
    virtual void setTransparency(bool on) { transparencyEnabled = on; }
    bool getTransparency() const { return transparencyEnabled; }

    // The view keeps one reference to its background.
    virtual void setBackground(CBitmap* background);
    CBitmap* getBackground() const { return pBackground.get(); }
    void setBackOffset(const CPoint& offset) { backOffset = offset; }
    const CPoint& getBackOffset() const { return backOffset; }

    // The frame the view is shown in, null while it is not attached to one.
    CFrame* getFrame() const;
    CView* getParentView() const { return parent_; }
    virtual CFrame* asFrame() { return nullptr; }
    virtual bool isContainer() const { return false; }
    // Where the view's own coordinates (its parent's) start in the frame.
    CPoint parentOrigin() const;
    // The view's rectangle in frame coordinates.
    CRect frameRect() const;

protected:
    CRect size;
    CRect mouseableArea;
    bool mouseEnabled = true;
    bool transparencyEnabled = false;
    Ref<CBitmap> pBackground;
    CPoint backOffset;

private:
    bool dirty_ = false;
    CView* parent_ = nullptr;
};

class CViewContainer : public CView {
public:
    // `frame` is the frame the container is meant for; the container and its
    // children learn their frame from where the container is attached.
    CViewContainer(const CRect& size, CFrame* frame, CBitmap* background = nullptr);
    // Releases every child.
    ~CViewContainer() override;

    // The container takes over the caller's reference to `view`.
    virtual void addView(CView* view);
    // Detaches `view`; with `withForget` its reference is released too,
    // without it the caller owns the view again and may add it elsewhere.
    virtual void removeView(CView* view, bool withForget = true);
    virtual void removeAll(bool withForget = true);
    bool isChild(const CView* view) const;
    int32_t getNbViews() const { return int32_t(children_.size()); }
    CView* getView(int32_t index) const;
    // The topmost mouse-enabled child under `where` (container coordinates).
    CView* getViewAt(const CPoint& where) const;

    void setBackgroundColor(const CColor& color) { backgroundColor_ = color; }
    const CColor& getBackgroundColor() const { return backgroundColor_; }

    void draw(CDrawContext* context) override;
    void drawRect(CDrawContext* context, const CRect& updateRect) override;
    void mouse(CDrawContext* context, CPoint& where, int32_t buttons = -1) override;
    bool isContainer() const override { return true; }

    const std::vector<CView*>& children() const { return children_; }

protected:
    // The background over `rect` (container coordinates, clipped by caller).
    virtual void drawBackgroundRect(CDrawContext* context, const CRect& rect);

private:
    std::vector<CView*> children_;
    CColor backgroundColor_ = kBlackCColor;
};

}  // namespace gui
