// The plug-in's editor: its window rectangle, open, close and idle, the
// frame on the host's window with the main page's background, and the page
// images. The pages' controls build on this.
#pragma once

#include <cstdint>
#include <memory>

#include "editor/MessageBoxes.h"
#include "platform/gui/Gui.h"

namespace vyk {

class AVyk;
class ModalBoxes;
class OldPresetChooser;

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

    // Boxes over the editor, answered before they return: OK only (answers
    // 1), OK and Cancel (1 for OK, 2 for Cancel); 2 when no box can be shown.
    int16_t ShowOkMessageBox(const char* title, const char* message, const char* explanation);
    int16_t ShowMessageBox(const char* title, const char* message, const char* explanation);
    // The caution shown when the main image has no size.
    void NotEnoughMemoryWarning();
    // Opens the legacy file chooser, or brings the open one to the front
    // (answers kChooserAlreadyOpen then); see LegacyFileChooser.h.
    int32_t CreateOldPresetFileChooser();
    // Closes the chooser if one is open.
    void OldPresetFileOpenDialogFinished();

    // Where the boxes go: the real ones over the editor, or an answerer a
    // test puts in their place (null: the real ones again).
    void setMessageBoxes(MessageBoxes* boxes) { boxes_ = boxes; }
    MessageBoxes& messageBoxes();
    ModalBoxes& modalBoxes() { return *modalBoxes_; }
    OldPresetChooser& oldPresetChooser() { return *oldPresetDialog; }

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
    std::unique_ptr<ModalBoxes> modalBoxes_;
    MessageBoxes* boxes_ = nullptr;
    std::unique_ptr<OldPresetChooser> oldPresetDialog;
};

}  // namespace vyk
