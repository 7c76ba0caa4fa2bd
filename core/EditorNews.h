// What the core tells its editor: flags, never payloads. The core raises
// them on the thread of the change (the audio thread for the clip light, a
// host or MIDI thread for parameters and program changes); the editor takes
// them in its idle pass on the user-interface thread and reads the values
// and names it needs from the core there. Nothing but these words crosses
// threads, so no text, view or window call ever runs off the editor's thread.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/ThreadMarks.h"
#include "record/SettingsRecord.h"

namespace vyk {

class EditorNews {
public:
    enum : uint32_t {
        kSliderBits = (1u << kNumSliders) - 1,  // bit s: slider s moved
        kProgram = 1u << 8,                     // another program, or this one reloaded
        kProgramName = 1u << 9,                 // a program's name changed
        kClip = 1u << 10,                       // the clip light went on or off
        kTempo = 1u << 11,                      // the host's tempo changed: tempo units show anew
    };
    static constexpr uint32_t SliderBit(int32_t slider) { return 1u << slider; }

    // Lock-free on every thread. Slider news raised while this instance's
    // editor is the writer on this thread is its own echo and dropped.
    void post(uint32_t bits) {
        if ((bits & kSliderBits) && editorIsWriting()) bits &= ~uint32_t(kSliderBits);
        if (bits & kProgram) arrivals_.fetch_add(1, std::memory_order_acq_rel);
        if (bits) news_.fetch_or(bits, std::memory_order_release);
    }
    // Everything raised since the last take; the editor's idle calls it.
    uint32_t take() { return news_.exchange(0, std::memory_order_acquire); }
    // How often kProgram was raised (a program selected, restored or
    // imported): the editor compares two readings to tell whether another
    // program arrived in between, whoever took the news.
    uint32_t programArrivals() const { return arrivals_.load(std::memory_order_acquire); }

    // True while this instance's editor holds a WriterScope on this thread
    // (or the marks cannot tell, see ThreadMarks::holds): the change being
    // made is the editor's own. Another instance's editor
    // writing on the same thread (a host that links parameters of two
    // instances) does not count.
    bool editorIsWriting() const { return writers_.holds(0); }

    // Held by the editor around its own writes into the core.
    class WriterScope {
    public:
        explicit WriterScope(EditorNews& news) : mark_(news.writers_, 0) {}

    private:
        ThreadMarks<1>::Scope mark_;
    };

private:
    ThreadMarks<1> writers_;
    std::atomic<uint32_t> news_{0};
    std::atomic<uint32_t> arrivals_{0};
};

}  // namespace vyk
