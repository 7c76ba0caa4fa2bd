// An instance of the plug-in object driven directly, with a host callback
// that answers like a plain host and records what the plug-in asks of it.
#pragma once

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/AVyk.h"
#include "dsp/AVykDsp.h"
#include "dsp/DspValues.h"
#include "presets/Banks.h"

namespace vyk::test {

struct FakeHost {
    float sampleRate = 44100.0f;
    std::string vendor = "Test Host";
    int updateDisplayCalls = 0;
    std::vector<std::pair<int32_t, float>> automation;
    // Edit gestures and automation in order: (opcode, parameter index).
    std::vector<std::pair<int32_t, int32_t>> edits;
    bool answersTime = false;
    vst::VstTimeInfo timeInfo{};

    static intptr_t Callback(vst::AEffect* effect, int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt);
};

// The host of the instance being constructed or used on this thread.
inline thread_local FakeHost* tCurrentHost = nullptr;

// A host whose transport runs: it answers each instance's time request with
// the tempo it keeps for that instance (attach() ties them), on whatever
// thread asks, as hosts answer on the audio thread, in a record of the
// asking thread's own. Everything else it answers as FakeHost.
struct TransportHost {
    std::atomic<double> tempo{120.0};
    std::atomic<bool> answers{true};

    void attach(AVyk& fx) { fx.getAeffect()->user = this; }
    static intptr_t Callback(vst::AEffect* effect, int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt);
};

inline intptr_t FakeHost::Callback(vst::AEffect*, int32_t opcode, int32_t index, intptr_t, void* ptr, float opt) {
    FakeHost* h = tCurrentHost;
    switch (opcode) {
    case vst::audioMasterVersion: return vst::kVstVersion;
    case vst::audioMasterGetVendorString:
        if (!h) return 0;
        std::snprintf(static_cast<char*>(ptr), 65, "%s", h->vendor.c_str());
        return 1;
    case vst::audioMasterUpdateDisplay:
        if (h) ++h->updateDisplayCalls;
        return 1;
    case vst::audioMasterAutomate:
        if (h) {
            h->automation.emplace_back(index, opt);
            h->edits.emplace_back(opcode, index);
        }
        return 1;
    case vst::audioMasterBeginEdit:
    case vst::audioMasterEndEdit:
        if (h) h->edits.emplace_back(opcode, index);
        return 1;
    case vst::audioMasterGetTime: return (h && h->answersTime) ? reinterpret_cast<intptr_t>(&h->timeInfo) : 0;
    default: return 0;
    }
}

inline intptr_t TransportHost::Callback(vst::AEffect* effect, int32_t opcode, int32_t index, intptr_t value, void* ptr,
                                        float opt) {
    if (opcode != vst::audioMasterGetTime) return FakeHost::Callback(effect, opcode, index, value, ptr, opt);
    const auto* h = effect ? static_cast<const TransportHost*>(effect->user) : nullptr;
    if (!h || !h->answers.load()) return 0;
    thread_local vst::VstTimeInfo info;
    info = {};
    info.tempo = h->tempo.load();
    info.flags = vst::kVstTempoValid;
    return reinterpret_cast<intptr_t>(&info);
}

// Reads the editor news of an instance as an editor's idle pass would and
// counts them; news raised before the spy existed is dropped.
struct EditorSpy {
    AVyk& fx;
    int clipOn = 0, clipOff = 0, newProgram = 0, names = 0, tempo = 0;
    std::vector<std::pair<int32_t, float>> params;  // slider, value read back
    explicit EditorSpy(AVyk& effect) : fx(effect) { fx.editorNews().take(); }
    EditorSpy& poll() {
        const uint32_t news = fx.editorNews().take();
        for (int32_t s = 0; s < kNumSliders; ++s)
            if (news & EditorNews::SliderBit(s)) params.emplace_back(s, fx.getParameter(s));
        if (news & EditorNews::kClip) (fx.clipLightOn() ? clipOn : clipOff)++;
        if (news & EditorNews::kProgram) ++newProgram;
        if (news & EditorNews::kProgramName) ++names;
        if (news & EditorNews::kTempo) ++tempo;
        return *this;
    }
};

// A three-byte MIDI event as a host passes it.
inline vst::VstMidiEvent MidiEvent(uint8_t status, uint8_t d1, uint8_t d2 = 0) {
    vst::VstMidiEvent e{};
    e.type = vst::kVstMidiType;
    e.byteSize = sizeof e;
    e.midiData[0] = char(status);
    e.midiData[1] = char(d1);
    e.midiData[2] = char(d2);
    return e;
}

// One MIDI event through processEvents, in a host's list of one.
inline int32_t SendMidi(AVyk& fx, uint8_t status, uint8_t d1, uint8_t d2 = 0) {
    vst::VstMidiEvent e = MidiEvent(status, d1, d2);
    intptr_t words[3] = {1, 0, reinterpret_cast<intptr_t>(&e)};
    return fx.processEvents(reinterpret_cast<vst::VstEvents*>(words));
}

}  // namespace vyk::test

namespace vyk {

// The plug-in with its private state open to tests: the one way in.
struct AVykTestAccess : AVyk {
    using AVyk::AVyk;
    using AVyk::bankChunkSize;
    using AVyk::chunkBuffer;
    using AVyk::chunkHeader;
    using AVyk::currentSettings;
    using AVyk::dsp;
    using AVyk::dspValues;
    using AVyk::engineRequests;
    using AVyk::formatFlags;
    using AVyk::getLinkTable;
    using AVyk::hostKnows_;
    using AVyk::hostRate;
    using AVyk::hostTempo;
    using AVyk::lastTempoSeen;
    using AVyk::Learner;
    using AVyk::Learning;
    using AVyk::lockSettings;
    using AVyk::presetCategories;
    using AVyk::presetChunkSize;
    using AVyk::presetIndex;
    using AVyk::programs;
    using AVyk::renderProgram;
    using AVyk::settingsMutex;
    using AVyk::sliderChanged;
    using AVyk::sliderRandomized;
    using AVyk::sliderUndoValue;
    using AVyk::stateLock;
    using AVyk::syncSavedCurrent;
    using AVyk::syncSavedDesc;
    using AVyk::syncSavedMax;
    using AVyk::syncSavedMin;
    using AVyk::tailSeconds;
    using AVyk::tempoSyncOn;
    using AVyk::unlockSettings;
};

}  // namespace vyk

namespace vyk::test {

struct Plugin {
    FakeHost host;
    std::unique_ptr<AVykTestAccess> fx;
    explicit Plugin(float rate = 44100.0f, int32_t block = 512, vst::HostCallback callback = &FakeHost::Callback) {
        host.sampleRate = rate;
        tCurrentHost = &host;
        fx = std::make_unique<AVykTestAccess>(callback);
        fx->setSampleRate(rate);
        fx->setBlockSize(block);
        fx->resume();
    }
    ~Plugin() {
        fx.reset();
        tCurrentHost = nullptr;
    }
    AVykTestAccess* operator->() { return fx.get(); }
    ourSettingsRecord& program() { return *fx->currentSettings; }

    // The current program turned into an empty program at 44100 Hz: only
    // module 0 on, Left In to both outputs, no sliders; the per-slider state
    // as normalising it would leave it.
    ourSettingsRecord& blank() {
        std::lock_guard<StateLock> g(fx->stateLock());
        for (int s = 0; s < kNumSliders; ++s) fx->sliderChanged[s] = fx->sliderRandomized[s] = false;
        ourSettingsRecord& r = program();
        std::memset(&r, 0, sizeof r);
        FillEmptySettings(r, 44100, kFormatFlags);
        for (int m = 0; m < kNumModules; ++m) {
            r.tcBtn[m] = kTimeUnitMs;
            r.panel.kHzRptsS[m] = kFreqUnitHz;
            r.freqUndo[m] = r.tcUndo[m] = kUndoNone;
            r.fBtnUndo[m] = r.tcBtnUndo[m] = kUndoNone16;
        }
        r.maxDelaySamples = 1;
        std::snprintf(r.nameSav, sizeof r.nameSav, "Test");
        return r;
    }

    // The host reads every parameter, as hosts do once a program is set up:
    // what it knows is what a program written here directly holds.
    void hostReads() {
        for (int s = 0; s < kNumSliders; ++s) fx->hostKnows_[s] = fx->getParameter(s);
    }

    // One audio block of silence on this thread.
    void block(int32_t frames = 64) {
        const size_t n = frames > 0 ? size_t(frames) : 1;
        std::vector<float> in(n, 0.0f), outL(n, 0.0f), outR(n, 0.0f);
        float* ins[2] = {in.data(), in.data()};
        float* outs[2] = {outL.data(), outR.data()};
        fx->processReplacing(ins, outs, frames);
    }
};

// One block of a tone through the instance; true when every output sample is
// finite.
inline bool FiniteBlock(Plugin& p) {
    constexpr int32_t kFrames = 256;
    std::vector<float> in(kFrames), outL(kFrames), outR(kFrames);
    for (int32_t i = 0; i < kFrames; ++i) in[size_t(i)] = float(0.5 * std::sin(0.05 * i));
    float* ins[2] = {in.data(), in.data()};
    float* outs[2] = {outL.data(), outR.data()};
    p->processReplacing(ins, outs, kFrames);
    for (int32_t i = 0; i < kFrames; ++i)
        if (!std::isfinite(outL[size_t(i)]) || !std::isfinite(outR[size_t(i)])) return false;
    return true;
}

// A slider of the current program: its links (master first) with their
// factors, range, value and description.
struct SliderDef {
    std::vector<std::pair<int32_t, float>> links;
    float min, max, current;
    const char* desc;
};

// Link codes that name no module or no number field, as chunks and older
// program files can hold them.
// clang-format off
inline constexpr int16_t kLinksNamingNothing[] = {int16_t(LinkFromField(9, kFieldTC)),
                                                  int16_t(LinkFromField(0, kFieldNote)),
                                                  32767,
                                                  -5,
                                                  int16_t(LinkFromField(0, 29)),
                                                  7};
// clang-format on

// A master link on `curve` (a slider's curve follows its master): module 7's
// delay time (linear), its cutoff as a low-pass (cubic) or its frequency in
// BPM (square).
inline int32_t CurveMaster(ourSettingsRecord& r, int32_t curve) {
    switch (curve) {
    case kCurveCubic: r.process[7] = kProcLowPass; return LinkFromField(7, kFieldTC);
    case kCurveSquare: r.panel.kHzRptsS[7] = kFreqUnitBPM; return LinkFromField(7, kFieldFreq);
    default: r.process[7] = kProcDelay; return LinkFromField(7, kFieldTC);
    }
}

inline void SetSlider(ourSettingsRecord& r, int s, const SliderDef& def) {
    std::memset(r.panel.marked[s], 0, sizeof r.panel.marked[s]);
    for (size_t k = 0; k < def.links.size(); ++k) {
        r.panel.marked[s][k] = int16_t(def.links[k].first);
        r.panel.linkScaling[s][k] = def.links[k].second;
    }
    r.panel.sliderMin[s] = def.min;
    r.panel.sliderMax[s] = def.max;
    r.panel.sliderCurrent[s] = def.current;
    std::snprintf(r.panel.kDescS[s], kDescLen, "%s", def.desc);
}

// Module 1 a sine at twice the tempo and module 2 a delay of two repeats a
// beat, each the master of a slider in tempo units; module 3 a sine in tempo
// units on no slider.
inline void TempoUnitProgram(Plugin& p) {
    ourSettingsRecord& r = p.blank();
    for (int m : {1, 2, 3}) r.oscOn[m] = 1;
    for (int m : {1, 3}) {
        r.wave[m] = kWaveSine;
        r.fBtn[m] = r.panel.kHzRptsS[m] = kFreqUnitTempo;
        r.freq[m] = 4;
    }
    r.process[2] = kProcDelay;
    r.tcBtn[2] = kTimeUnitTempo;
    r.TC[2] = 11025;
    p->CheckMaxDelayLimit();
    SetSlider(r, 0, {{{LinkFromField(1, kFieldFreq), 1.0f}}, 0, 4, 2, "x Host Tempo"});
    SetSlider(r, 1, {{{LinkFromField(2, kFieldTC), 1.0f}}, 0.5f, 8, 2, "x Host Tempo"});
}

}  // namespace vyk::test
