// What `vykhost gui` adds to the editor's window to act as a host that plays:
// an audio thread that processes blocks at about real-time pace and takes
// automation and MIDI for its next block, and a control channel (a file or a
// FIFO) whose lines the window's loop reads as they arrive, so that a test
// chooses the moment of each host action.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tools/HostLoader.h"

namespace vykhost {

class AudioThread {
public:
    // Blocks of `frames` frames of `input` (mono, looped; silence when
    // empty) at the plug-in's sample rate.
    AudioThread(HostedPlugin& plugin, std::vector<float> input, int32_t frames);
    ~AudioThread();
    AudioThread(const AudioThread&) = delete;
    AudioThread& operator=(const AudioThread&) = delete;

    // Resumes the plug-in and starts processing on a thread of its own.
    void start();
    // Ends the thread, then stops and suspends the plug-in.
    void stop();

    // For the thread's next block, in the order given: a parameter set from
    // the audio thread, as some hosts deliver automation, or a MIDI message
    // through the plug-in's event call there. False when too many wait.
    bool automate(int32_t index, float value);
    bool sendMidi(const MidiMessage& message);

private:
    struct Command {
        bool midi;
        int32_t index;
        float value;
        MidiMessage message;
    };
    static constexpr size_t kQueueSize = 256;

    bool push(const Command& command);
    void run();

    HostedPlugin& plugin_;
    std::vector<float> input_;
    int32_t frames_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    // One writer (the window's thread), one reader (the audio thread).
    Command queue_[kQueueSize]{};
    std::atomic<size_t> written_{0};
    std::atomic<size_t> read_{0};
};

// Lines from a file or a FIFO, read without waiting: each look hands over
// the complete lines that arrived since the last one.
class ControlChannel {
public:
    ControlChannel() = default;
    ~ControlChannel();
    ControlChannel(const ControlChannel&) = delete;
    ControlChannel& operator=(const ControlChannel&) = delete;

    // False with *error for what is neither a regular file nor a FIFO.
    bool open(const std::string& path, std::string* error);
    // Calls `line` for each complete line (without its end); a line longer
    // than kMaxLine is dropped and handed over as `tooLong` instead.
    void poll(const std::function<void(const std::string& line)>& line, const std::function<void()>& tooLong);

    static constexpr size_t kMaxLine = 4096;

private:
    int fd_ = -1;
    std::string pending_;
    bool skipping_ = false;  // inside a line that was too long
};

}  // namespace vykhost
