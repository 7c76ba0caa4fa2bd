/*
 * Runs a plug-in's audio on a thread of its own and reads a test's control lines without ever
 * blocking the window's loop. The window's thread pushes automation and MIDI into a one-writer,
 * one-reader ring that the audio thread drains after each block: parameters are set at once, and
 * MIDI is gathered into one event call before the next block. start() resumes the plug-in before
 * the thread's first block, and stop() joins the thread before stopping and suspending it, so no
 * lifecycle call meets a block in flight.
 */
#include "tools/GuiHost.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

namespace vykhost {

// ---- the audio thread ----

AudioThread::AudioThread(HostedPlugin& plugin, std::vector<float> input, int32_t frames)
    : plugin_(plugin), input_(std::move(input)), frames_(std::max(frames, 1)) {}

AudioThread::~AudioThread() { stop(); }

void AudioThread::start() {
    // A second start while running does nothing.
    if (thread_.joinable()) return;
    plugin_.resume();
    plugin_.startProcess();
    stop_.store(false);
    thread_ = std::thread([this] { run(); });
}

void AudioThread::stop() {
    if (!thread_.joinable()) return;
    // Joining first means no block is still running when stopProcess and suspend are dispatched.
    stop_.store(true);
    thread_.join();
    plugin_.stopProcess();
    plugin_.suspend();
}

bool AudioThread::automate(int32_t index, float value) { return push(Command{false, index, value, {}}); }

bool AudioThread::sendMidi(const MidiMessage& message) { return push(Command{true, 0, 0.0f, message}); }

bool AudioThread::push(const Command& command) {
    const size_t at = written_.load(std::memory_order_relaxed);
    // Both counters only grow, and their difference is how many commands wait: with 256 slots,
    // written 300 and read 44 means full, so the command is refused rather than overwriting one
    // not yet applied.
    if (at - read_.load(std::memory_order_acquire) >= kQueueSize) return false;
    queue_[at % kQueueSize] = command;
    // Release publishes the slot's contents before the new count, matching the acquire load in
    // run().
    written_.store(at + 1, std::memory_order_release);
    return true;
}

void AudioThread::run() {
    const vst::AEffect* effect = plugin_.effect();
    AudioBlock block(effect->numInputs, effect->numOutputs, frames_);
    std::vector<MidiMessage> midi;
    midi.reserve(kQueueSize);
    const float rate = plugin_.sampleRate() > 0.0f ? plugin_.sampleRate() : 44100.0f;
    // For 512 frames at 44100 Hz the period is about 11.6 ms.
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(double(frames_) / double(rate)));
    auto next = std::chrono::steady_clock::now();
    size_t at = 0;
    for (;;) {
        for (int32_t c = 0; c < block.numInputs(); ++c) {
            float* in = block.input(c);
            for (int32_t i = 0; i < frames_; ++i)
                in[i] = input_.empty() ? 0.0f : input_[(at + size_t(i)) % input_.size()];
        }
        // The looped position carries across blocks: 1000 samples in 512-frame blocks start at 0,
        // 512, then 24.
        at = input_.empty() ? 0 : (at + size_t(frames_)) % input_.size();
        plugin_.process(block, frames_);

        // About real time: a block's worth of waiting; after a stall the
        // pace starts afresh rather than catching up in a burst.
        next += period;
        const auto now = std::chrono::steady_clock::now();
        // At 11.6 ms a period, falling more than about 46 ms behind resets the schedule to now.
        if (now > next + 4 * period) next = now;
        std::this_thread::sleep_until(next);
        // The flag is seen only after the sleep, so stop() waits up to about one period plus one
        // block.
        if (stop_.load()) break;

        // What arrived for the next block: automation, then the events.
        const size_t end = written_.load(std::memory_order_acquire);
        for (size_t i = read_.load(std::memory_order_relaxed); i != end; ++i) {
            const Command& command = queue_[i % kQueueSize];
            if (command.midi) midi.push_back(command.message);
            else plugin_.setParameter(command.index, command.value);
        }
        // Release lets push() reuse these slots only after they have been read.
        read_.store(end, std::memory_order_release);
        if (!midi.empty()) {
            plugin_.processEvents(midi);
            midi.clear();
        }
    }
}

// ---- the control channel ----

ControlChannel::~ControlChannel() {
    if (fd_ >= 0) ::close(fd_);
}

bool ControlChannel::open(const std::string& path, std::string* error) {
    // Without waiting: a FIFO that no one writes yet opens at once.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        *error = path + ": " + strerror(errno);
        return false;
    }
    struct stat st;
    // A directory or device is refused and the descriptor closed, so a later poll returns at once.
    if (fstat(fd_, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode))) {
        *error = path + ": neither a file nor a FIFO";
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    return true;
}

void ControlChannel::poll(const std::function<void(const std::string& line)>& line,
                          const std::function<void()>& tooLong) {
    if (fd_ < 0) return;
    // A bounded look: the window's loop never waits on the channel.
    char buf[16384];
    // At most four reads of 16 KiB per poll bound the time spent even when a writer floods the
    // channel.
    for (int reads = 0; reads < 4; ++reads) {
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // A FIFO with no data yet (EAGAIN) also stops here; what arrives later is read by the next
        // poll.
        if (n <= 0) break;  // nothing more now (a file's end, or no writer)
        for (ssize_t i = 0; i < n; ++i) {
            const char c = buf[i];
            if (c == '\n') {
                if (skipping_) tooLong();
                else line(pending_);
                // A line without its newline stays in pending_ across polls until the newline
                // arrives.
                pending_.clear();
                skipping_ = false;
            } else if (!skipping_) {
                if (pending_.size() < kMaxLine) {
                    pending_ += c;
                } else {
                    // The overlong line's text is dropped and the rest skipped up to its newline,
                    // which then reports tooLong once for the whole line.
                    pending_.clear();
                    skipping_ = true;
                }
            }
        }
    }
}

}  // namespace vykhost
