// The editor base for editors built on the kit: the host's editor requests
// (rectangle, open, close, idle, keys) on top of the VST layer's AEffEditor,
// the frame, the host's edit gestures, and a way to open with no window at
// all (tests, rendering to a file).
//
// Threads: the host opens, idles and closes the editor on its user-interface
// thread, and only that thread touches views, text or the window. A
// parameter change that reaches the editor on another thread waits, as a
// value per index, for the next idle (deferParameter).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "platform/gui/CFrame.h"
#include "platform/vst/AudioEffect.h"

namespace gui {

class AEffGUIEditor : public vst::AEffEditor {
public:
    // Registers itself as the effect's editor.
    explicit AEffGUIEditor(vst::AudioEffect* effect);
    ~AEffGUIEditor() override;

    vst::AudioEffect* getEffect() const { return effect; }

    bool getRect(vst::ERect** rect) override;
    // Makes the editor's window inside the host's window `parent` (or none
    // for kHeadlessWindow). A second open first closes the first. False when
    // the window cannot be made (no display): nothing is left open.
    // Subclasses call this first and build their frame after it.
    bool open(void* parent) override;
    // Destroys the frame (if the subclass has not) and the window.
    void close() override;
    // Applies deferred parameter changes, hands the window's input to the
    // frame and runs the frame's idle pass. Subclasses call it last.
    void idle() override;

    // Opens with no window; the frame draws only into its image.
    bool openHeadless() { return open(kHeadlessWindow); }
    // Renders the editor into a PNG file: opened headless for the occasion
    // when it is closed. False when it cannot.
    bool renderToPng(const char* path);
    // Input the editor's frames have dispatched since construction.
    const InputCounts& inputCounts() const { return counts_; }
    InputCounts& inputCounts() { return counts_; }

    // Parameter news for the editor's controls (no-op here).
    virtual void setParameter(int32_t index, float value) {
        (void)index;
        (void)value;
    }
    // The host's edit gesture for a parameter.
    virtual void beginEdit(int32_t index);
    virtual void endEdit(int32_t index);
    // The frame's idle pass, for controls that wait for something.
    virtual void doIdleStuff();

    CFrame* getFrame() const { return frame.get(); }
    PlatformWindow* platformWindow() const { return window_.get(); }

    // True on the thread that opened the editor.
    bool onUiThread() const;
    // Off the user-interface thread: keeps (index, value) for the next idle,
    // which calls setParameter with it, and answers true. On it: false.
    bool deferParameter(int32_t index, float value);

protected:
    vst::ERect rect{};
    Ref<CFrame> frame;  // made by the subclass's open, released by close

private:
    void runDeferred();

    static constexpr int32_t kMaxDeferred = 64;
    std::unique_ptr<PlatformWindow> window_;
    std::atomic<std::thread::id> uiThread_{};
    std::atomic<uint64_t> deferredMask_{0};
    std::atomic<float> deferredValue_[kMaxDeferred]{};
    InputCounts counts_;
};

}  // namespace gui
