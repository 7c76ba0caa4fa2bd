// The editor's vertical slider: the slider columns (a film strip of images
// side by side) and the program list's scroll bar (a handle). The mouse
// state chooses what a press does: left drags, left with Shift drags finely,
// left with Ctrl sets the default value, right starts MIDI learn.
#pragma once

#include <cstdint>

#include "platform/gui/CControls.h"

namespace vyk {

class VykVerticalSliderLearnable : public gui::CVerticalSlider {
public:
    // Mouse states a press acts on, compared whole.
    static constexpr int32_t kLearnClick = gui::kRButton;                     // 4
    static constexpr int32_t kLearnClickApple = gui::kLButton | gui::kApple;  // 65, never on Linux
    static constexpr int32_t kDefaultClick = gui::kLButton | gui::kControl;   // 17
    static constexpr int32_t kDragClick = gui::kLButton;                      // 1
    static constexpr int32_t kFineDragClick = gui::kLButton | gui::kShift;    // 9

    // `frameCount` images side by side in `background`, each as wide as the
    // slider; the handle travels from minPos to maxPos.
    VykVerticalSliderLearnable(const gui::CRect& size, gui::CControlListener* listener, int32_t tag,
                               gui::CCoord minPos, gui::CCoord maxPos, gui::CBitmap* handle, gui::CBitmap* background,
                               int32_t frameCount, const gui::CPoint& offset, int32_t style);
    ~VykVerticalSliderLearnable() override;
    VykVerticalSliderLearnable(const VykVerticalSliderLearnable&) = delete;
    VykVerticalSliderLearnable& operator=(const VykVerticalSliderLearnable&) = delete;

    // Drawn behind the slider from the slider's own position in it; the
    // slider keeps a reference.
    void setBackdrop(gui::CBitmap* backdrop);
    gui::CBitmap* getBackdrop() const { return backdrop; }
    // An inactive slider neither draws nor reacts.
    void setActive(bool on);
    bool isActive() const { return active; }
    // A press on the track beside the handle moves the value to that end.
    void setPageJump(bool on) { pageJump = on; }
    bool getPageJump() const { return pageJump; }
    int32_t getFrameCount() const { return frameCount; }
    bool isDragging() const { return dragging; }

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = -1) override;
    void mouseMoved(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons) override;
    void mouseUp(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons) override;

private:
    // The value a pointer at height y points to, not limited to 0..1.
    double positionValue(gui::CCoord y) const;
    // One step of the drag with mouse state `state` and the pointer at `y`;
    // false when the state ends the drag.
    bool dragStep(gui::CDrawContext* context, int32_t state, gui::CCoord y);
    void endDrag();

    int32_t frameCount;
    gui::CBitmap* backdrop = nullptr;
    bool active = true;
    bool pageJump = false;

    bool dragging = false;
    double grab = 0.0;    // the pointer's distance to the value, kept while dragging
    double anchor = 0.0;  // where fine movement counts from
    int32_t recordedState = 0;
};

}  // namespace vyk
