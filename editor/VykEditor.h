// The plug-in's editor: its window rectangle, open, close and idle, the
// frame on the host's window with the main page's background, and the page
// images. The pages' controls build on this.
#pragma once

#include <cstdint>

#include "platform/gui/Gui.h"

namespace vyk {

class AVyk;

class VykEditor : public gui::AEffGUIEditor, public gui::CControlListener {
public:
    // Registers itself as `effect`'s editor.
    explicit VykEditor(AVyk* effect);
    ~VykEditor() override;

    bool open(void* window) override;
    void close() override;
    void idle() override;
    void valueChanged(gui::CDrawContext* context, gui::CControl* control) override;
    intptr_t internalRequest(intptr_t command, void* ptr) override;

    // The caution shown when the main image has no size.
    void NotEnoughMemoryWarning();

    // A page image by id while the editor is open, else null.
    gui::CBitmap* pageBitmap(int32_t id) const;
    bool isMainPageShown() const { return mainPageShown; }

    AVyk* plugin;

private:
    // The page images in the order open loads them.
    static constexpr int32_t kPageBitmapIds[] = {129, 131, 132, 133, 149, 146, 148, 134, 135,
                                                 140, 141, 188, 189, 136, 137, 138, 139, 128};
    static constexpr int32_t kNumPageBitmaps = int32_t(sizeof kPageBitmapIds / sizeof kPageBitmapIds[0]);

    void applyNews(uint32_t news);

    gui::CBitmap* pageBitmaps[kNumPageBitmaps] = {};
    bool mainPageShown = false;
};

}  // namespace vyk
