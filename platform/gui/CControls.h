// The kit's controls: a value in 0..1 reported to a listener, and the
// buttons, slider, displays, text field, pop-up menu and splash screen built
// on it. Every control's mouse handling is event-driven (see CView.h).
#pragma once

#include <string>
#include <vector>

#include "platform/gui/CView.h"

namespace gui {

class CControl;
class CDrawContext;
class CMenuOverlay;

class CControlListener {
public:
    virtual ~CControlListener() = default;
    virtual void valueChanged(CDrawContext* context, CControl* control) = 0;
    // A click with a modifier key; a non-zero answer means the listener
    // handled it and the control does nothing more.
    virtual int32_t controlModifierClicked(CDrawContext* context, CControl* control, int32_t button) {
        (void)context;
        (void)control;
        (void)button;
        return 0;
    }
};

class CControl : public CView {
public:
    CControl(const CRect& size, CControlListener* listener = nullptr, int32_t tag = 0, CBitmap* background = nullptr);

    virtual void setValue(float value) { this->value = value; }
    virtual float getValue() const { return value; }
    virtual void setMin(float v) { vmin = v; }
    float getMin() const { return vmin; }
    virtual void setMax(float v) { vmax = v; }
    float getMax() const { return vmax; }
    virtual void setDefaultValue(float v) { defaultValue = v; }
    float getDefaultValue() const { return defaultValue; }
    // Brings the value back into min..max.
    virtual void bounceValue();

    virtual void setTag(int32_t t) { tag = t; }
    int32_t getTag() const { return tag; }
    void setListener(CControlListener* l) { listener = l; }
    CControlListener* getListener() const { return listener; }

    // Dirty when marked, or when the value differs from the one last drawn.
    bool isDirty() const override;
    void setDirty(bool dirty = true) override;

    // The host's edit gesture for this control's tag.
    virtual void beginEdit();
    virtual void endEdit();

    // Ctrl with the left button sets the default value and tells the
    // listener; true when it did.
    virtual bool checkDefaultValue(CDrawContext* context, int32_t buttons);

protected:
    // The buttons as given, or the current mouse state for -1.
    static int32_t resolveButtons(CDrawContext* context, int32_t buttons);
    // Tells the listener when the control is dirty.
    void notifyIfDirty(CDrawContext* context);

    CControlListener* listener;
    int32_t tag;
    float value = 0.0f;
    float oldValue = 1.0f;
    float defaultValue = 0.5f;
    float vmin = 0.0f;
    float vmax = 1.0f;
};

// Two images stacked vertically, off above on; each click toggles.
class COnOffButton : public CControl {
public:
    enum Style : int32_t { kPreListenerUpdate = 0, kPostListenerUpdate = 1 };
    COnOffButton(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
                 int32_t style = kPreListenerUpdate);
    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, int32_t buttons = -1) override;
    int32_t getStyle() const { return style; }
    void setStyle(int32_t s) { style = s; }

protected:
    int32_t style;
};

// A momentary button: 1 while pressed with the pointer inside, 0 at the
// release; the listener hears each change and the release.
class CKickButton : public CControl {
public:
    CKickButton(const CRect& size, CControlListener* listener, int32_t tag, CCoord heightOfOneImage,
                CBitmap* background, const CPoint& offset = CPoint());
    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, int32_t buttons = -1) override;
    void mouseMoved(CDrawContext* context, CPoint& where, int32_t buttons) override;
    void mouseUp(CDrawContext* context, CPoint& where, int32_t buttons) override;
    CCoord getHeightOfOneImage() const { return heightOfOneImage; }
    const CPoint& getOffset() const { return offset; }

protected:
    CCoord heightOfOneImage;
    CPoint offset;
    float entryState = 0.0f;
    bool tracking = false;
};

// A vertical slider: a background (or film strip, drawn by subclasses), an
// optional handle travelling between two positions. Style kBottom puts
// value 0 at the bottom, kTop at the top.
//
// The mouse state of a press, compared whole, chooses what it does: the left
// button drags, with Shift finely (the value goes a zoomFactor-th of the way
// from where it was when Shift went down to the pointer), Ctrl with the left
// button sets the default value. Any other button or modifier during a drag
// ends it. A press on the handle keeps the handle's distance to the pointer.
// A drag is one edit gesture of the host.
class CVerticalSlider : public CControl {
public:
    enum Style : int32_t { kLeft = 8, kRight = 16, kTop = 32, kBottom = 64 };
    static constexpr int32_t kDragClick = kLButton;
    static constexpr int32_t kFineDragClick = kLButton | kShift;
    static constexpr int32_t kDefaultClick = kLButton | kControl;

    // minPos and maxPos are the handle's travel in the parent's coordinates.
    CVerticalSlider(const CRect& size, CControlListener* listener, int32_t tag, CCoord minPos, CCoord maxPos,
                    CBitmap* handle, CBitmap* background, const CPoint& offset = CPoint(), int32_t style = kBottom);

    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, int32_t buttons = -1) override;
    void mouseMoved(CDrawContext* context, CPoint& where, int32_t buttons) override;
    void mouseUp(CDrawContext* context, CPoint& where, int32_t buttons) override;

    void setHandle(CBitmap* handle);
    CBitmap* getHandle() const { return pHandle.get(); }
    void setOffsetHandle(const CPoint& p) { offsetHandle = p; }
    const CPoint& getOffsetHandle() const { return offsetHandle; }
    const CPoint& getOffset() const { return offset; }
    void setDrawTransparentHandle(bool on) { drawTransparentHandle = on; }
    bool getDrawTransparentHandle() const { return drawTransparentHandle; }
    void setFreeClick(bool on) { freeClick = on; }
    bool getFreeClick() const { return freeClick; }
    void setZoomFactor(float f) { zoomFactor = f; }
    float getZoomFactor() const { return zoomFactor; }
    int32_t getStyle() const { return style; }
    bool isDragging() const { return dragging; }

    // The travel of the handle's top, in pixels.
    CCoord getHandleRange() const { return rangeHandle; }
    // The handle's highest top and lowest bottom, relative to the control.
    CCoord getMinHandlePos() const { return offsetHandle.v + minPos; }
    CCoord getMaxHandlePos() const { return offsetHandle.v + maxPos + heightOfHandle; }
    CCoord getHandleWidth() const { return widthOfHandle; }
    CCoord getHandleHeight() const { return heightOfHandle; }
    // The handle's rectangle for the current value, relative to the control.
    CRect handleRect() const;
    // The value a pointer at height `y` (parent coordinates) points to, not
    // limited to 0..1: the handle's middle, less a pixel, points to the value.
    double valueAtHeight(CCoord y) const;
    // Whether a press that points to `clicked` (a valueAtHeight) is on the
    // handle; the zone reaches a little above it. False without a handle.
    bool onHandle(double clicked) const;

protected:
    // A drag for a press with mouse state `state` at `where`; nothing for a
    // slider without travel.
    void beginDrag(CDrawContext* context, const CPoint& where, int32_t state);
    // One step of the drag with mouse state `state` and the pointer at `y`;
    // false when the state ends the drag.
    bool dragStep(CDrawContext* context, int32_t state, CCoord y);
    void endDrag();

    CPoint offset;
    CPoint offsetHandle;
    Ref<CBitmap> pHandle;
    CCoord widthOfHandle = 1;
    CCoord heightOfHandle = 1;
    CCoord minPos;  // relative to the control's top
    CCoord maxPos;
    CCoord rangeHandle;
    int32_t style;
    bool drawTransparentHandle = true;
    bool freeClick = true;
    float zoomFactor = 10.0f;

    bool dragging = false;
    double grab = 0.0;    // the pointer's distance to the value, kept while dragging
    double anchor = 0.0;  // where fine movement counts from
    int32_t recordedState = 0;
};

// Style bits of displays, text fields and menus.
enum CParamDisplayStyle : int32_t {
    kShadowText = 4,
    kNoFrame = 64,
    k3DIn = 128,
    k3DOut = 256,
    kNoTextStyle = 2048,
    kNoDrawStyle = 4096,
    kDoubleClickStyle = 8192,
};

// Shows the value (or a text) with a font, colours, alignment and offset.
class CParamDisplay : public CControl {
public:
    using StringConvert = void (*)(float value, char* string);  // string: 256 bytes

    CParamDisplay(const CRect& size, CBitmap* background = nullptr, int32_t style = 0);
    void draw(CDrawContext* context) override;

    virtual void setFont(int32_t fontId);
    int32_t getFont() const { return fontId; }
    // The size the text is drawn at, in pixels; 0 (the start) for the
    // font's own size.
    void setFontSize(CCoord size);
    CCoord getFontSize() const { return fontSize; }
    virtual void setFontColor(const CColor& c);
    const CColor& getFontColor() const { return fontColor; }
    virtual void setBackColor(const CColor& c);
    const CColor& getBackColor() const { return backColor; }
    virtual void setFrameColor(const CColor& c);
    const CColor& getFrameColor() const { return frameColor; }
    virtual void setShadowColor(const CColor& c);
    const CColor& getShadowColor() const { return shadowColor; }
    virtual void setHoriAlign(CHoriTxtAlign align);
    CHoriTxtAlign getHoriAlign() const { return horiTxtAlign; }
    virtual void setStyle(int32_t s);
    int32_t getStyle() const { return style; }
    virtual void setTxtFace(int32_t face);
    int32_t getTxtFace() const { return txtFace; }
    virtual void setTextTransparency(bool on) { textTransparency = on; }
    bool getTextTransparency() const { return textTransparency; }
    // Moves the text by this much from the control's top left.
    virtual void setTextOffset(const CPoint& p);
    const CPoint& getTextOffset() const { return textOffset; }
    void setStringConvert(StringConvert convert) { stringConvert = convert; }

protected:
    // Background, frame or bevel, then `string` (Mac OS Roman) by the style.
    virtual void drawText(CDrawContext* context, const char* string, CBitmap* newBack = nullptr);
    // The same for a text that is UTF-8 already.
    void drawUtf8Text(CDrawContext* context, const std::string& text, CBitmap* newBack = nullptr);

    CHoriTxtAlign horiTxtAlign = kCenterText;
    int32_t style;
    int32_t fontId = kNormalFontSmall;
    CCoord fontSize = 0;
    int32_t txtFace = kNormalFace;
    CColor fontColor = kWhiteCColor;
    CColor backColor = kBlackCColor;
    CColor frameColor = kBlackCColor;
    CColor shadowColor = kRedCColor;
    CPoint textOffset;
    bool textTransparency = true;
    StringConvert stringConvert = nullptr;
};

// A text of up to 255 characters that the user edits in place: caret,
// selection, the usual keys; Return (or a click elsewhere) ends editing and
// tells the listener, Escape ends it and keeps the old text.
class CTextEdit : public CParamDisplay {
public:
    static constexpr int kMaxLength = 255;

    CTextEdit(const CRect& size, CControlListener* listener, int32_t tag, const char* text = nullptr,
              CBitmap* background = nullptr, int32_t style = 0);

    // Mac OS Roman; cut to 255 characters.
    virtual void setText(const char* text);
    // Copies the text into `out` (at least 256 bytes).
    virtual void getText(char* out) const;
    const char* getText() const { return text_; }
    // How many characters editing takes (0 to 255, 255 from the start): a
    // field whose owner keeps fewer stops there, so what the user typed is
    // what is kept. A longer text set from outside is shown whole and cut
    // when editing begins.
    void setMaxLength(int32_t chars);
    int32_t getMaxLength() const { return maxLength_; }

    void draw(CDrawContext* context) override;
    // Opens editing (with kDoubleClickStyle only on a double click); while
    // editing, places the caret and selects by dragging.
    void mouse(CDrawContext* context, CPoint& where, int32_t buttons = -1) override;
    void mouseMoved(CDrawContext* context, CPoint& where, int32_t buttons) override;
    void mouseUp(CDrawContext* context, CPoint& where, int32_t buttons) override;
    bool onKeyDown(const vst::VstKeyCode& key) override;
    void takeFocus(CDrawContext* context) override;
    // Ends editing: the edited text becomes the text and the listener is
    // told (not after Escape).
    void looseFocus(CDrawContext* context) override;
    void abandonFocus() override;

    bool isEditing() const { return editing_; }
    bool wantsKeyboard() const override { return editing_; }
    // While editing: the typed text (UTF-32), the caret and the selection.
    const std::u32string& editText() const { return edit_; }
    size_t caret() const { return caret_; }
    size_t selectionStart() const { return std::min(anchor_, caret_); }
    size_t selectionEnd() const { return std::max(anchor_, caret_); }

protected:
    // The field as it looks while edited.
    virtual void drawEditField(CDrawContext* context);

private:
    void beginEditing();
    void replaceSelection(const std::u32string& with);
    size_t indexAt(CDrawContext* context, CCoord x);
    std::string utf8(size_t from, size_t to) const;
    CRect editRect() const;

    char text_[kMaxLength + 1] = {};
    int32_t maxLength_ = kMaxLength;
    bool editing_ = false;
    bool cancelled_ = false;
    bool selecting_ = false;
    std::u32string edit_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
    double scroll_ = 0.0;       // pixels of the edited text scrolled out on the left
    double textOriginX_ = 0.0;  // where the edited text starts, as last drawn
};

// A pop-up menu: a list of items (an item "-" is a separator line that
// still counts as an item); the value is the index of the chosen item. The
// pop-up opens as an overlay inside the frame, placed so that it fits.
class COptionMenu : public CParamDisplay {
public:
    COptionMenu(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background = nullptr,
                CBitmap* bgWhenClick = nullptr, int32_t style = 0);
    ~COptionMenu() override;

    // Appends (index -1 or past the end) or inserts an item (Mac OS Roman).
    virtual bool addEntry(const char* text, int32_t index = -1);
    virtual bool removeEntry(int32_t index);
    virtual bool removeAllEntry();
    int32_t getNbEntries() const { return int32_t(entries_.size()); }
    // Copies item `index` into `out` (256 bytes); false when there is none.
    bool getEntry(int32_t index, char* out) const;
    bool isSeparator(int32_t index) const;
    // The current item's index (without `countSeparator`, separators before
    // it are not counted); its text into `out` when given.
    int32_t getCurrent(char* out = nullptr, bool countSeparator = true) const;
    bool setCurrent(int32_t index, bool countSeparator = true);

    // Selects item `value`; an index outside the items is ignored. Ends the
    // disabled look.
    void setValue(float value) override;
    // Shows "-" in place of the item until the next value.
    void disable();
    bool isDisabled() const { return disabled_; }

    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, int32_t buttons = -1) override;
    void mouseMoved(CDrawContext* context, CPoint& where, int32_t buttons) override;
    void mouseUp(CDrawContext* context, CPoint& where, int32_t buttons) override;

    // A menu that leaves its container closes its pop-up unchosen.
    bool removed(CView* parent) override;

    // Opens the pop-up; false when the frame cannot show it.
    bool popup();
    bool isOpen() const { return overlay_ != nullptr; }
    // Where the pop-up is (frame coordinates) while open.
    CRect popupRect() const;
    // Kit internals: the overlay chose an item (or -1) and closes.
    void popupFinished(CDrawContext* context, int32_t index);

private:
    friend class CMenuOverlay;
    std::vector<std::string> entries_;
    int32_t current_ = 0;
    bool disabled_ = false;
    Ref<CBitmap> bgWhenClick_;
    CMenuOverlay* overlay_ = nullptr;
    bool draggedOut_ = false;  // the pointer left the menu since the press
};

// Shows its image in the display rectangle while its value is not 0, as the
// frame's modal view; the next click hides it again.
class CSplashScreen : public CControl {
public:
    CSplashScreen(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
                  const CRect& toDisplay, const CPoint& offset = CPoint());
    void draw(CDrawContext* context) override;
    void mouse(CDrawContext* context, CPoint& where, int32_t buttons = -1) override;
    void unSplash();
    const CRect& getDisplayRect() const { return toDisplay; }

protected:
    CRect toDisplay;
    CRect keepSize;
    CPoint offset;
};

}  // namespace gui
