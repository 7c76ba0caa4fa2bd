/*
 * Connects the host's editor calls to the kit's frame and the platform window. open records the
 * calling thread as the user-interface thread and makes a window unless it is headless. idle
 * applies deferred parameter values, pumps the window's events into the frame and runs the frame's
 * idle pass. Changes that arrive on other threads wait in a bitmask and one atomic value per index
 * until runDeferred consumes them.
 */
#include "platform/gui/AEffGUIEditor.h"

namespace gui {

AEffGUIEditor::AEffGUIEditor(vst::AudioEffect* effect) : vst::AEffEditor(effect) {
    if (effect) effect->setEditor(this);
}

AEffGUIEditor::~AEffGUIEditor() {
    // The frame goes before the window it shows in.
    frame = nullptr;
    window_.reset();
}

bool AEffGUIEditor::getRect(vst::ERect** r) {
    if (!r) return false;
    *r = &rect;
    return true;
}

bool AEffGUIEditor::open(void* parent) {
    if (isOpen()) close();
    if (!parent) return false;
    // The thread id is stored first, so deferParameter can tell this thread from others even while
    // the window is being made.
    uiThread_.store(std::this_thread::get_id());
    if (parent != kHeadlessWindow) {
        const PlatformWindowFactory factory = GetPlatformWindowFactory();
        if (!factory) return false;
        window_ = factory(parent, rect.right - rect.left, rect.bottom - rect.top);
        if (!window_) return false;
    }
    systemWindow = parent;
    return true;
}

void AEffGUIEditor::close() {
    frame = nullptr;
    window_.reset();
    systemWindow = nullptr;
}

void AEffGUIEditor::idle() {
    // Deferred values are drained on every idle, including while the editor is closed.
    runDeferred();
    if (!isOpen()) return;
    if (window_ && frame) window_->pumpEvents(*frame);
    if (frame) frame->idle();
}

bool AEffGUIEditor::renderToPng(const char* path) {
    if (!path) return false;
    if (isOpen()) {
        // The window's image as last drawn; its own thread keeps it current.
        return frame && frame->writePng(path);
    }
    // The headless render opens, draws once through idle, writes the image and closes again.
    if (!openHeadless()) return false;
    idle();
    const bool written = frame && frame->writePng(path);
    close();
    return written;
}

void AEffGUIEditor::beginEdit(int32_t index) {
    // Only the effect's parameters have gestures a host understands.
    if (effect && index >= 0 && index < effect->getAeffect()->numParams)
        effect->callHost(vst::audioMasterBeginEdit, index);
}

void AEffGUIEditor::endEdit(int32_t index) {
    if (effect && index >= 0 && index < effect->getAeffect()->numParams)
        effect->callHost(vst::audioMasterEndEdit, index);
}

void AEffGUIEditor::doIdleStuff() {
    if (frame) frame->idle();
}

bool AEffGUIEditor::onUiThread() const { return uiThread_.load() == std::this_thread::get_id(); }

bool AEffGUIEditor::deferParameter(int32_t index, float value) {
    if (onUiThread()) return false;
    // An index outside 0 to 63 is dropped, yet the call still answers true.
    if (index >= 0 && index < kMaxDeferred) {
        deferredValue_[index].store(value, std::memory_order_relaxed);
        // The release store pairs with the acquire exchange in runDeferred, so the reader sees the
        // value. A later value for the same index replaces the earlier one, so only the last is
        // applied.
        deferredMask_.fetch_or(uint64_t(1) << index, std::memory_order_release);
    }
    return true;
}

void AEffGUIEditor::runDeferred() {
    // The exchange takes and clears every bit at once, and a change arriving afterwards waits for
    // the next idle. For example, mask 0b101 calls setParameter(0, …) and then setParameter(2, …).
    uint64_t mask = deferredMask_.exchange(0, std::memory_order_acquire);
    for (int32_t i = 0; mask; ++i, mask >>= 1)
        if (mask & 1) setParameter(i, deferredValue_[i].load(std::memory_order_relaxed));
}

}  // namespace gui
