// The editor's own buttons: the MIDI-learn indicator, the program list's
// arrows, the Randomize button (whose right click undoes) and the clip
// indicator. Each follows the mouse by the kit's press, motion and release
// events.
#pragma once

#include <cstdint>

#include "platform/gui/CControls.h"

namespace vyk {

// The learn indicator: three images stacked, each as high as the button
// (dark, lit, lit and pressed). A click released on it cancels learning; its
// value is the editor's to set.
class VykOnOffButtonSemiHidden : public gui::COnOffButton {
public:
    VykOnOffButtonSemiHidden(const gui::CRect& size, gui::CControlListener* listener, int32_t tag,
                             gui::CBitmap* background);

    bool isPressed() const { return pressed; }

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = -1) override;
    void mouseMoved(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons) override;
    void mouseUp(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons) override;

private:
    void follow(const gui::CPoint& where);
    void release(const gui::CPoint& where);

    bool pressed = false;
    bool tracking = false;
};

// A kick button that reports its press to the editor.
class VykKickButton : public gui::CKickButton {
public:
    VykKickButton(const gui::CRect& size, gui::CControlListener* listener, int32_t tag, gui::CCoord heightOfOneImage,
                  gui::CBitmap* background, const gui::CPoint& offset);

    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = -1) override;

protected:
    // The kit's press handling, without the report to the editor.
    void kickPress(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons);
};

// The Randomize button: a left click gives 1 then 0; a right click does the
// same with `undoClick` set, which the editor reads to undo instead. Its
// images are stacked: idle, pressed, and (when the image holds it) pressed
// for undo; without that third image an undo press shows the pressed one.
class VykRandomizeKickButton : public VykKickButton {
public:
    static constexpr int32_t kUndoClick = gui::kRButton;                     // 4
    static constexpr int32_t kUndoClickApple = gui::kLButton | gui::kApple;  // 65, never on Linux

    VykRandomizeKickButton(const gui::CRect& size, gui::CControlListener* listener, int32_t tag,
                           gui::CCoord heightOfOneImage, gui::CBitmap* background, const gui::CPoint& offset);

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = -1) override;
    void mouseMoved(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons) override;
    void mouseUp(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons) override;

    // The last press was an undo click; so until the next press.
    bool undoClick = false;

private:
    void followUndo(gui::CDrawContext* context, const gui::CPoint& where);
    void endUndo(gui::CDrawContext* context);

    bool undoTracking = false;
};

// The clip indicator: two images stacked (dark above, lit below). Only a
// left click on the lit indicator does anything: the listener hears of it.
class VykOffButton : public gui::CControl {
public:
    VykOffButton(const gui::CRect& size, gui::CControlListener* listener, int32_t tag, gui::CBitmap* background);

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = -1) override;
};

}  // namespace vyk
