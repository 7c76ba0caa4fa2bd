// Image labels (the module panels' captions, the MIDI-learn lamps) and the
// about box.
#pragma once

#include <cstdint>

#include "platform/gui/CControls.h"

namespace vyk {

// Shows its background: whole, or with several square images stacked
// (each as high as the label is wide) the one its value selects.
class VykLabel : public gui::CParamDisplay {
public:
    VykLabel(const gui::CRect& size, gui::CBitmap* background, int32_t frameCount = 1);

    void setValue(float value) override;
    int32_t getFrameCount() const { return frameCount; }

    void draw(gui::CDrawContext* context) override;

private:
    int32_t frameCount;
};

// The about box: a click shows its image in the display rectangle as the
// frame's modal view; while shown, a click on the link opens the address
// and any click closes the image.
class VykSplashScreen : public gui::CSplashScreen {
public:
    // `linkRect` counts from the display rectangle's top left; `url` is cut
    // to 255 characters, null for none.
    VykSplashScreen(const gui::CRect& size, gui::CControlListener* listener, int32_t tag, gui::CBitmap* background,
                    const gui::CRect& toDisplay, const gui::CPoint& offset, const gui::CRect& linkRect,
                    const char* url);

    // Where the link lies, in the same coordinates as the display rectangle.
    const gui::CRect& getLinkRect() const { return linkRect; }
    // The address, null for none.
    const char* getUrl() const { return hasUrl ? url : nullptr; }
    // The image is shown as the frame's modal view.
    bool isShown() const { return shown; }

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = -1) override;

private:
    gui::CRect linkRect;
    char url[256] = {};
    bool hasUrl = false;
    bool shown = false;
};

}  // namespace vyk
