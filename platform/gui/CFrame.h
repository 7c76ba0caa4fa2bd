// The frame: the root container of an editor's views, drawn double-buffered
// into an image of its own. Views mark themselves dirty; the frame's idle
// pass redraws the damaged region, in z-order and clipped to it, and then
// shows it in the window (when there is one). Input arrives here from the
// window system or from a test, as single events.
#pragma once

#include <cairo.h>

#include <memory>
#include <vector>

#include "platform/gui/CView.h"
#include "platform/gui/CairoSupport.h"

namespace gui {

class AEffGUIEditor;
class CDrawContext;

// A native window the frame shows its image in; made by the window system's
// part of the kit, so that the rest builds and runs without a display.
class PlatformWindow {
public:
    virtual ~PlatformWindow() = default;
    // Copies `area` of the frame's image to the screen.
    virtual void present(cairo_surface_t* image, const cairo_region_t* area) = 0;
    // Hands pending input of the window to the frame.
    virtual void pumpEvents(CFrame& frame) = 0;
    // Typing goes to this window (true) or back to where it went before.
    virtual void setKeyboardFocus(bool take) = 0;
    // False once the window is gone (destroyed under the editor): a loop
    // that waits for its input must stop waiting.
    virtual bool isAlive() const { return true; }
};

// Makes a window of the given size inside the host's window `parent`; null
// when that is impossible (no display, a bad window).
using PlatformWindowFactory = std::unique_ptr<PlatformWindow> (*)(void* parent, int32_t width, int32_t height);
void SetPlatformWindowFactory(PlatformWindowFactory factory);
PlatformWindowFactory GetPlatformWindowFactory();

// Stands for "no window": a frame made on it is open and draws only into its
// own image (tests, rendering to files).
extern void* const kHeadlessWindow;

// How much input a frame has dispatched, for tests of the whole chain.
struct InputCounts {
    int32_t presses = 0;
    int32_t releases = 0;
    int32_t moves = 0;
    int32_t keys = 0;
};

class CFrame : public CViewContainer {
public:
    // `systemWindow` is the host's window (or kHeadlessWindow); the frame
    // shows itself in the editor's platform window when it has one.
    CFrame(const CRect& size, void* systemWindow, AEffGUIEditor* editor);
    // Releases every view.
    ~CFrame() override;

    bool isOpen() const { return systemWindow_ != nullptr; }
    AEffGUIEditor* getEditor() const { return editor_; }
    CFrame* asFrame() override { return this; }

    // Redraws what is damaged and shows it.
    void idle();
    void doIdleStuff() { idle(); }

    // While set, the modal view receives every press and key, and a press
    // leaves the focus view alone; false when another modal view is set
    // already. Null ends it.
    bool setModalView(CView* view);
    CView* getModalView() const { return modal_; }

    // The view that keys go to; the old one loses the focus first.
    void setFocusView(CView* view);
    CView* getFocusView() const { return focus_; }
    // Whether typing should reach this frame's window (a text field edits).
    void setKeyboardFocusWanted(bool wanted);
    // The keyboard as the modal and focus views now want it (an open menu,
    // a box or the chooser owns it while it shows): called by whoever sets
    // or ends a modal view, and by the frame when the focus view leaves. The
    // window takes typing from the host, or gives it back where it went
    // before.
    void updateKeyboardFocusWanted();

    // The next idle pass redraws at least this rectangle (frame coordinates).
    void setUpdateRect(const CRect& rect) { invalidRect(rect); }
    void invalidRect(const CRect& rect);
    // Marks the whole frame for redrawing.
    void setDirty(bool dirty = true) override;

    // The host's edit gesture for a control's tag, through the editor.
    bool beginEdit(int32_t tag);
    bool endEdit(int32_t tag);

    // Input in frame coordinates; `buttons` is the mouse-state word after
    // the event; `timeMs` orders presses for double clicks.
    void onMouseDown(const CPoint& where, int32_t buttons, uint32_t timeMs);
    void onMouseMoved(const CPoint& where, int32_t buttons);
    void onMouseUp(const CPoint& where, int32_t buttons);
    // Keys from the frame's own window: the modal or focus view first, then
    // the editor's key handling. True when used.
    bool onKeyDown(const vst::VstKeyCode& key) override;
    bool onKeyUp(const vst::VstKeyCode& key) override;
    // The mouse state changed without motion (a modifier key): the view that
    // tracks the mouse hears of it.
    void onModifiersChanged(int32_t buttons);

    int32_t getMouseButtons() const { return buttons_; }
    const CPoint& getMouseLocation() const { return where_; }
    // Whether the press being handled is the second of a double click.
    bool isDoubleClick() const { return doubleClick_; }
    // How many quick presses in a row the one being handled makes: 1 for a
    // single click, 2 for a double, 3 for a triple click ...
    int32_t clickCount() const { return clickCount_; }
    // The view that took the press now being tracked, if any.
    CView* getMouseView() const { return mouseView_.get(); }
    // Stops sending the tracked view motion and release (it ended the drag).
    void releaseMouse(CView* view);

    const InputCounts& inputCounts() const { return counts_; }

    // The frame's image (ARGB32, the frame's size) and a context on it.
    cairo_surface_t* getImage() const { return image_.get(); }
    CDrawContext* getContext() const { return context_.get(); }
    // Redraws everything now, without showing it.
    void redrawAll();
    // Writes the frame's image as a PNG file; false on failure.
    bool writePng(const char* path);

    // Kit internals: a view leaves the frame (before it is detached), and a
    // container hands a press to a view that will get motion and release.
    void viewRemoved(CView* view);
    void noteMouseView(CView* view);

private:
    void redraw(bool show);
    void drawRegion(cairo_region_t* region);
    void collectDamage(CView* view, const CPoint& origin, cairo_region_t* region);
    void cleanAll(CView* view);
    void present(const cairo_region_t* region);
    void presentTouched();
    // Sets the context up for a view whose coordinates start at `origin`.
    CDrawContext* contextFor(const CView* view);
    void endTracking();

    void* systemWindow_;
    AEffGUIEditor* editor_;
    PlatformWindow* window_ = nullptr;
    CairoSurface image_;
    std::unique_ptr<CDrawContext> context_;
    CairoRegion damage_;
    CairoRegion touched_;
    CView* modal_ = nullptr;
    CView* focus_ = nullptr;
    Ref<CView> mouseView_;  // the view being tracked
    int32_t buttons_ = 0;
    CPoint where_;
    bool doubleClick_ = false;
    bool lastPressValid_ = false;
    bool lastWasDouble_ = false;
    int32_t clickCount_ = 0;
    uint32_t lastPressTime_ = 0;
    int32_t lastPressButton_ = 0;
    CPoint lastPressWhere_;
    bool drawing_ = false;
    uint32_t modalsShown_ = 0;  // modal views set so far
    InputCounts counts_;
    std::vector<int32_t> openEdits_;  // gestures begun and not yet ended
};

}  // namespace gui
