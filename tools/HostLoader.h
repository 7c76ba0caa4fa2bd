// A minimal VST 2.4 host: loads an effect from a shared object and talks to
// it only through its entry point, its AEffect record and our host callback,
// as a real host does. Used by the command-line host and by the tests.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/vst/VstAbi.h"

namespace vykhost {

// What the effect asked of the host that a test may want to assert.
struct HostEvent {
    enum Kind : int32_t { Automate, BeginEdit, EndEdit };
    Kind kind;
    int32_t index;
    float value;  // Automate only
};

// One three-byte MIDI message at a frame offset in the next block.
struct MidiMessage {
    int32_t deltaFrames;
    uint8_t status;
    uint8_t data1;
    uint8_t data2;
};

// Limits a host sets to a plug-in's answers so that a faulty one cannot make
// it allocate without bound or loop for ever.
constexpr int32_t kMaxChannels = 64;
constexpr int32_t kMaxCount = 100000;  // programs, parameters
constexpr intptr_t kMaxChunkBytes = intptr_t(256) << 20;

// The buffers of one audio block and the pointer arrays a host passes.
class AudioBlock {
public:
    AudioBlock(int32_t inputs, int32_t outputs, int32_t frames);
    int32_t numInputs() const { return int32_t(inputPtrs_.size()); }
    int32_t numOutputs() const { return int32_t(outputPtrs_.size()); }
    int32_t capacity() const { return frames_; }
    float* input(int32_t channel) { return inputPtrs_[size_t(channel)]; }
    float* output(int32_t channel) { return outputPtrs_[size_t(channel)]; }
    float** inputs() { return inputPtrs_.data(); }
    float** outputs() { return outputPtrs_.data(); }

private:
    int32_t frames_;
    std::vector<float> storage_;
    std::vector<float*> inputPtrs_;
    std::vector<float*> outputPtrs_;
};

class HostedPlugin {
public:
    // Loads PATH and creates one effect instance. On failure returns null
    // and sets *error to one line saying why.
    static std::unique_ptr<HostedPlugin> load(const std::string& path, std::string* error);

    ~HostedPlugin();  // closes the instance (which deletes it) and unloads
    HostedPlugin(const HostedPlugin&) = delete;
    HostedPlugin& operator=(const HostedPlugin&) = delete;

    vst::AEffect* effect() const { return effect_; }
    const std::string& path() const { return path_; }

    // The raw call, for tests that pass exact-size buffers.
    intptr_t dispatch(int32_t opcode, int32_t index = 0, intptr_t value = 0, void* ptr = nullptr,
                      float opt = 0.0f) const;

    // Lifecycle.
    void open();
    void close();  // the effect deletes itself; only the destructor may follow
    bool isOpen() const { return effect_ != nullptr; }
    void setSampleRate(float rate);
    void setBlockSize(int32_t frames);
    void resume();
    void suspend();
    void startProcess();
    void stopProcess();
    float sampleRate() const { return sampleRate_.load(); }
    int32_t blockSize() const { return blockSize_.load(); }

    // Audio. processReplacing calls the effect's replacing routine as it
    // stands (for tests of odd buffers); process() runs one block of `block`,
    // through the accumulating routine on cleared outputs when the effect
    // cannot replace. The thread of the last block is the audio thread.
    bool canProcess() const;
    void processReplacing(float** inputs, float** outputs, int32_t frames) const;
    void process(AudioBlock& block, int32_t frames) const;
    // Feeds `input` (frames of channel i read from input[min(i, n - 1)], so
    // mono feeds every input) through the effect in blocks of at most
    // `block` frames, then `tailFrames` of silence. Returns numOutputs
    // channels of input length plus tail.
    std::vector<std::vector<float>> render(const std::vector<std::vector<float>>& input, int64_t tailFrames,
                                           int32_t block);

    // Parameters.
    int32_t numParams() const { return effect_->numParams; }
    void setParameter(int32_t index, float value) const;
    float getParameter(int32_t index) const;
    std::string parameterName(int32_t index) const;
    std::string parameterLabel(int32_t index) const;
    std::string parameterDisplay(int32_t index) const;

    // Programs.
    int32_t numPrograms() const { return effect_->numPrograms; }
    void setProgram(int32_t program) const;
    int32_t getProgram() const;
    void setProgramName(const std::string& name) const;  // UTF-8, cut to the 24 bytes hosts allow
    std::string programName() const;
    // False when the effect does not answer for that program.
    bool programNameIndexed(int32_t program, std::string* name, int32_t category = -1) const;

    // Chunks: bank when `program` is false. getChunk copies the effect's data;
    // it fails (with *error) when the effect answers no data or a size
    // outside 1..kMaxChunkBytes.
    bool getChunk(bool program, std::vector<uint8_t>* data, std::string* error) const;
    intptr_t setChunk(const std::vector<uint8_t>& data, bool program) const;

    intptr_t processEvents(const std::vector<MidiMessage>& messages) const;

    // Identity and capabilities.
    bool inputProperties(int32_t index, vst::VstPinProperties* out) const;
    bool outputProperties(int32_t index, vst::VstPinProperties* out) const;
    intptr_t canDo(const std::string& what) const;
    intptr_t tailSize() const;
    intptr_t vstVersion() const;
    intptr_t plugCategory() const;
    intptr_t vendorVersion() const;
    std::string effectName() const;
    std::string vendorString() const;
    std::string productString() const;

    // What the effect asked of the host. Recording takes no lock and
    // allocates nothing, so the effect may call from any thread, the audio
    // thread included; read the log only when no such call is running.
    std::vector<HostEvent> events() const;
    void clearEvents();
    int64_t droppedEvents() const { return std::max<int64_t>(0, logCount_.load() - int64_t(kLogCapacity)); }
    int64_t updateDisplayCount() const { return updateDisplays_.load(); }
    // Of those, the ones asked for on the audio thread (which a plug-in
    // should never do).
    int64_t updateDisplayOnAudioThreadCount() const { return updateDisplaysOnAudio_.load(); }
    int64_t ioChangedCount() const { return ioChanged_.load(); }
    int64_t idleCount() const { return idles_.load(); }
    // Whether audioMasterGetTime answers a 4/4 time record at the tempo
    // below (default) or null, as a host without a transport does. It is
    // answered on whatever thread asks, the audio thread included.
    void setTimeInfoEnabled(bool on) { timeInfoEnabled_.store(on); }
    // The tempo of that record in beats per minute, as given (120 unless set).
    void setTempo(double bpm) { tempo_.store(bpm); }

    // Host answers, shared with the callback.
    static constexpr const char* kVendor = "Vykarion Test Host";
    static constexpr const char* kProduct = "vykhost";
    static constexpr int32_t kVendorVersion = 1;

private:
    HostedPlugin() = default;
    static intptr_t hostCallback(vst::AEffect* effect, int32_t opcode, int32_t index, intptr_t value, void* ptr,
                                 float opt);
    intptr_t answer(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt);
    void record(HostEvent::Kind kind, int32_t index, float value);
    std::string text(int32_t opcode, int32_t index) const;
    void fillTimeInfo(vst::VstTimeInfo* info) const;

    static constexpr size_t kLogCapacity = 8192;

    std::string path_;
    void* library_ = nullptr;
    vst::AEffect* effect_ = nullptr;
    bool resumed_ = false;
    bool processing_ = false;
    std::atomic<float> sampleRate_{44100.0f};
    std::atomic<int32_t> blockSize_{512};
    std::atomic<double> tempo_{120.0};
    std::atomic<bool> timeInfoEnabled_{true};

    HostEvent log_[kLogCapacity]{};
    std::atomic<int64_t> logCount_{0};
    std::atomic<int64_t> updateDisplays_{0};
    std::atomic<int64_t> updateDisplaysOnAudio_{0};
    mutable std::atomic<std::thread::id> audioThread_{};
    std::atomic<int64_t> ioChanged_{0};
    std::atomic<int64_t> idles_{0};
};

}  // namespace vykhost
