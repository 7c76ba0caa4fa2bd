// The editor's vertical slider: the slider columns (a film strip of images
// side by side) and the program list's scroll bar (a handle). It drags as
// the kit's slider does (left drags, left with Shift drags finely, left with
// Ctrl sets the default value); a right click starts MIDI learn.
#pragma once

#include <cstdint>

#include "platform/gui/CControls.h"

namespace vyk {

class VykVerticalSliderLearnable : public gui::CVerticalSlider {
public:
    // Mouse states that start MIDI learn, compared whole; the kit's slider
    // does the rest.
    static constexpr int32_t kLearnClick = gui::kRButton;                     // 4
    static constexpr int32_t kLearnClickApple = gui::kLButton | gui::kApple;  // 65, never on Linux

    // `frameCount` images side by side in `background`, each as wide as the
    // slider; the handle travels from minPos to maxPos.
    VykVerticalSliderLearnable(const gui::CRect& size, gui::CControlListener* listener, int32_t tag, gui::CCoord minPos,
                               gui::CCoord maxPos, gui::CBitmap* handle, gui::CBitmap* background, int32_t frameCount,
                               const gui::CPoint& offset, int32_t style);

    // Drawn behind the slider from the slider's own position in it; the
    // slider keeps a reference.
    void setBackdrop(gui::CBitmap* backdrop);
    gui::CBitmap* getBackdrop() const { return backdrop.get(); }
    // An inactive slider neither draws nor reacts.
    void setActive(bool on);
    bool isActive() const { return active; }
    // A press on the track beside the handle moves the value to that end.
    void setPageJump(bool on) { pageJump = on; }
    bool getPageJump() const { return pageJump; }
    int32_t getFrameCount() const { return frameCount; }

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = -1) override;

private:
    int32_t frameCount;
    gui::Ref<gui::CBitmap> backdrop;
    bool active = true;
    bool pageJump = false;
};

}  // namespace vyk
