#include "editor/VykEditor.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "core/AVyk.h"
#include "core/InternalHooks.h"
#include "editor/BuiltinImages.h"
#include "editor/EditorBitmaps.h"
#include "editor/LegacyFileChooser.h"
#include "editor/ModalBoxes.h"

namespace vyk {

namespace {

constexpr int16_t kFallbackWidth = 732;
constexpr int16_t kFallbackHeight = 462;

}  // namespace

VykEditor::VykEditor(AVyk* effect)
    : gui::AEffGUIEditor(effect),
      plugin(effect),
      modalBoxes_(std::make_unique<ModalBoxes>(this)),
      oldPresetDialog(std::make_unique<OldPresetChooser>(
          this, [this](const char* path) { return plugin->LoadOldPresetFile(path); },
          [this]() -> MessageBoxes& { return messageBoxes(); })) {
    InstallEditorResources();
    // The window is as large as the main image, 732 x 462 without it. The
    // drawn image's size is known without drawing it: drawing here would start
    // the font machinery in every process that only scans or renders.
    gui::CBitmap* background = new gui::CBitmap();
    const bool own = background->loadFromUserFile(128);
    rect.top = rect.left = 0;
    rect.right = int16_t(std::min<gui::CCoord>(own ? background->getWidth() : kBuiltinPageWidth, INT16_MAX));
    rect.bottom = int16_t(std::min<gui::CCoord>(own ? background->getHeight() : kBuiltinPageHeight, INT16_MAX));
    if (rect.right < 1) rect.right = kFallbackWidth;
    if (rect.bottom < 1) rect.bottom = kFallbackHeight;
    background->forget();
}

VykEditor::~VykEditor() {
    if (isOpen()) close();
}

gui::CBitmap* VykEditor::pageBitmap(int32_t id) const {
    for (int32_t i = 0; i < kNumPageBitmaps; ++i)
        if (kPageBitmapIds[i] == id) return pageBitmaps[i];
    return nullptr;
}

bool VykEditor::open(void* window) {
    if (!gui::AEffGUIEditor::open(window)) return false;
    // News from before this open are in what the pages read now.
    plugin->editorNews().take();
    for (int32_t i = 0; i < kNumPageBitmaps; ++i)
        if (!pageBitmaps[i]) pageBitmaps[i] = new gui::CBitmap(kPageBitmapIds[i]);

    gui::CBitmap* background = pageBitmap(128);
    if (background->getWidth() == 0 || background->getHeight() == 0) NotEnoughMemoryWarning();
    frame = new gui::CFrame(gui::CRect(0, 0, background->getWidth(), background->getHeight()), window, this);
    frame->setBackground(background);
    mainPageShown = true;
    return true;
}

void VykEditor::close() {
    mainPageShown = false;
    gui::AEffGUIEditor::close();
    for (gui::CBitmap*& bitmap : pageBitmaps) {
        if (bitmap) bitmap->forget();
        bitmap = nullptr;
    }
    OldPresetFileOpenDialogFinished();
}

void VykEditor::idle() {
    if (frame && frame->isOpen()) applyNews(plugin->editorNews().take());
    gui::AEffGUIEditor::idle();
}

void VykEditor::applyNews(uint32_t news) {
    // The pages' controls follow the core here, on the user-interface thread.
    (void)news;
}

void VykEditor::valueChanged(gui::CDrawContext* context, gui::CControl* control) {
    (void)context;
    // A box in the middle of an edit lets no other edit in.
    if (modalBoxes_->isShowing()) return;
    if (control) control->setDirty(true);
}

MessageBoxes& VykEditor::messageBoxes() { return boxes_ ? *boxes_ : *modalBoxes_; }

int16_t VykEditor::ShowOkMessageBox(const char* title, const char* message, const char* explanation) {
    return messageBoxes().Show(BoxKind::kOk, title, message, explanation);
}

int16_t VykEditor::ShowMessageBox(const char* title, const char* message, const char* explanation) {
    return messageBoxes().Show(BoxKind::kOkCancel, title, message, explanation);
}

void VykEditor::NotEnoughMemoryWarning() {
    // Without a frame of some size no box can show; the line on standard
    // error then stands for it.
    if (messageBoxes().Show(BoxKind::kCaution, nullptr, kMemoryWarningMessage, kMemoryWarningExplanation) != kBoxOk)
        std::fprintf(stderr, "Vykarion: %s\n", kMemoryWarningMessage);
}

int32_t VykEditor::CreateOldPresetFileChooser() { return oldPresetDialog->Open(); }

void VykEditor::OldPresetFileOpenDialogFinished() { oldPresetDialog->Close(); }

intptr_t VykEditor::internalRequest(intptr_t command, void* ptr) {
    switch (command) {
    case kHookRenderEditor: return renderToPng(static_cast<const char*>(ptr)) ? 1 : 0;
    case kHookEditorInput: {
        if (!ptr) return 0;
        const gui::InputCounts& counts = inputCounts();
        auto* out = static_cast<EditorInputCounts*>(ptr);
        out->presses = counts.presses;
        out->releases = counts.releases;
        out->moves = counts.moves;
        out->keys = counts.keys;
        return 1;
    }
    case kHookOpenChooser: {
        const int32_t status = CreateOldPresetFileChooser();
        return status == kChooserOpened || status == kChooserAlreadyOpen ? 1 : 0;
    }
    default: return 0;
    }
}

}  // namespace vyk
