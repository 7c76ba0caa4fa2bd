// The DSP engine: renders each audio block from the current program. Its
// members are public data because the core writes several of them directly
// (current program, delay mask, limiter threshold, delay-changed flags, clip
// flags) while no block renders.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "dsp/DspValues.h"
#include "dsp/FastPow.h"
#include "dsp/Lanes.h"
#include "dsp/NoiseGenerator.h"
#include "record/SettingsRecord.h"

namespace vyk {

constexpr int32_t kDelayPoolSamples = 1 << 20;  // shared by every delay line
// Block buffers are never sized beyond this; a longer host block is rendered
// in pieces. It also bounds the pitch tracker's window (half a block).
constexpr int32_t kMaxBufferFrames = 1 << 16;
constexpr int32_t kAmdfScratchSize = kMaxBufferFrames / 2 + 1;

// The delay-memory split: the pool is shared out among the program's delay
// lines (two per module that delays or tracks pitch) in equal power-of-two
// lengths that always fit. Stores the length in maxDelaySamples (1 without
// lines) and answers it.
int32_t SplitDelayMemory(ourSettingsRecord& p);

// Copies each channel's input to its output (nothing to do in place); a
// missing input gives silence.
void PassThrough(float* const in[], float* const out[], int32_t numChannels, uint32_t frames);

class AVykDsp {
public:
    explicit AVykDsp(DspValues* values);
    ~AVykDsp();
    AVykDsp(const AVykDsp&) = delete;
    AVykDsp& operator=(const AVykDsp&) = delete;

    // Resizes the 16 block buffers; false when the capacity is already
    // maxFrames (capped at kMaxBufferFrames, at least 0).
    bool UpdateBufferSize(int32_t maxFrames);
    // Zeroes the block buffers and the whole delay memory.
    void ClearBuffers();
    // Renders one block. Audio thread only; allocates nothing, takes no lock.
    void DoDSPProcessing(float** in, float** out, int32_t numChannels, uint32_t frames, float sampleRate,
                         bool replacing);
    void PrecomputeNumMods(int32_t numChannels);
    void BlockProcessSomeOscs(uint32_t frames, int32_t numChannels, float** inputs, float sampleRate);
    float ComputeFrequencyStuff(int32_t wave, int32_t process, int32_t module, int32_t channel, float phaseScale);

    // The engine's part of the core's reset, on `currentSettings`: previous
    // delay times, limiter coefficients and hold from the program's rate,
    // limiter envelope, clip flags.
    void ResetEngineState();
    // Fixes the noise sequence (the constructor seeds it with the time).
    void SeedNoise(uint32_t seed) { noise_.Seed(seed); }

    // The engine masks every line access with delayLength - 1 of the block,
    // derived from the program's maxDelaySamples, so a line of length 1 only
    // ever touches its own sample whatever the program holds.
    float* delayPool = nullptr;
    float* amdfScratch = nullptr;
    float* oscBuffer[kNumModules][kNumChannels] = {};
    int32_t blockMode[kNumModules] = {};
    float envFolScale[kNumModules] = {};
    int32_t bufferFrames = 0;
    int32_t delayLength = 1;
    float delayLastIndex = 0.0f;
    float writePos = 0.0f;
    int32_t pitchLagMin[kNumModules] = {};
    int32_t pitchLagMax[kNumModules] = {};
    std::atomic<int32_t> clipped{0};
    std::atomic<int32_t> clipShown{0};
    float oscFreq = 0.0f;
    float* delayLine[kNumModules][kNumChannels] = {};
    float mixScale[kNumModules] = {};
    double filtA1[kNumModules][kNumChannels] = {};
    double filtA2[kNumModules][kNumChannels] = {};
    double filtGain[kNumModules][kNumChannels] = {};
    double filtInvQ[kNumModules][kNumChannels] = {};
    int32_t filtCountdown[kNumModules][kNumChannels] = {};
    int32_t pitchWindow = 0;
    ourSettingsRecord* currentSettings = nullptr;
    DspValues* dspValues = nullptr;
    int32_t primed = 0;
    float limiterThresh = 0.7f;
    float attackTime = 0.001f;
    float releaseTime = 0.5f;
    float attackCoef[2] = {};
    float releaseCoef[2] = {};
    float clipHigh = 1.1f;
    float clipLow = -1.1f;
    float limiterEnv = 0.0f;
    float limiterPeak = 0.0f;
    float limiterGain = 1.0f;
    float limiterOut = 0.0f;
    float chanOut[kNumChannels] = {};
    int32_t holdLength = 22050;
    int32_t holdCounter = 22050;
    float prevDelayTime[kNumModules] = {};
    float delayModOffset[kNumModules] = {};
    uint8_t delayChanged[kNumModules] = {};
    uint8_t delayChangedPrev[kNumModules] = {};
    float invFrames = 1.0f;
    int32_t framesLeft = 0;

private:
    void ClearDelayPool();
    bool poolTouched_ = false;  // a block has had delay lines in the pool since its last clear
    // What one modulation output of a module writes in every sample of the
    // block, worked out at the block head.
    enum class WriteKind : uint8_t {
        kNone,         // no write (no type, or the destination is off or out of range)
        kAmpl,         // Ampl Mod into the pending factor, with its live count
        kRing,         // Ring Mod, the same
        kAdd,          // target += a x
        kAddAmount,    // the same into a Mod A / Mod B Mod input (channels two floats apart)
        kAddScaled,    // target += (a x) scale: Freq Mod, Filter Frq, Filter Q
        kTracked,      // from a PitchTrack module: target += a f, with its live count
        kTrackPeriod,  // from a PitchTrack module: target += (a rate) / f
    };
    struct WritePlan {
        dsp::LaneValues amount;          // modAmp in every lane
        dsp::LaneFlags amountModulated;  // a Mod A / Mod B Mod input is counted
        int k = 0;                       // Mod A (0) or Mod B (1)
        WriteKind kind = WriteKind::kNone;
        float scale = 1.0f;
        float* target = nullptr;   // the destination's input for channel 0
        int16_t* count = nullptr;  // the destination's live count (kAmpl, kRing, kTracked)
    };
    // A Delay module channel: its line and, when nothing moves its time in
    // this block, the time's taps and fraction, fixed for the block.
    struct DelayPlan {
        float* line = nullptr;
        bool fixed = false;
        int32_t taps = 0;                // the integer part of the time
        float fraction = 0.0f;           // (taps + 2) - time
        const float* preRead = nullptr;  // every read of the block, done before the sample loop
    };
    // The sample path of one module, compiled for its channels, the family
    // of its source and the family of its process (see KernelFor).
    struct ModulePlan;
    using Kernel = void (AVykDsp::*)(const ModulePlan& p, uint32_t n, bool& clippedHere);
    enum class SourceKind : uint8_t { kSilent, kInput, kOscillator, kNoise, kSineLFO };
    enum class ProcessKind : uint8_t { kPass, kDelay, kFilter, kOther };
    static constexpr size_t kSourceKinds = 5;
    static constexpr size_t kProcessKinds = 4;
    static constexpr size_t kKernels = kSourceKinds * kProcessKinds;
    using KernelTable = std::array<Kernel, kKernels>;

    // Everything about one module that holds for the whole block.
    struct ModulePlan {
        Kernel kernel = nullptr;
        int m = 0;
        bool pair = false;       // both channels evaluated, side by side
        bool blockWise = false;  // the source already holds the processed sample
        int16_t wave = 0;
        int16_t process = 0;
        bool smoothEdges = false;  // Square and Saw at 20 Hz and above
        dsp::LaneFlags mix;
        dsp::LaneValues mixScale;
        bool anyMix = false;
        bool fromTracker = false;
        int writeCount = 0;  // the outputs that write or take an amount input, Mod A first
        WritePlan write[kNumMods];
        dsp::LaneFlags routed;
        dsp::LaneValues level;
        float panCount[kNumChannels] = {};  // Pan Mod inputs as a float, 0 when unpanned
        bool anyRouted = false;
        bool anyPanned = false;
        DelayPlan delay[kNumChannels];
    };
    // One-entry memo of a library function per module, keyed by the bits of
    // its arguments: both channels of a module usually ask for the same value.
    struct Memo {
        uint64_t key[2] = {};
        double value = 0.0;
        bool valid = false;
    };
    // Limiter and clip state kept in locals through the sample loop and
    // written back to the members once per block.
    struct OutputState {
        float env, peak, gain, out;
        int32_t hold;
        bool clipped;
        float chanOut[kNumChannels];
    };

    void RenderBlock(float** in, float** out, int32_t numChannels, uint32_t frames, float sampleRate, bool replacing);
    void ComputeLagBounds(uint32_t frames, float sampleRate);
    bool IsIdleRight(int m) const;
    void BuildPlan(uint32_t frames);
    bool PlanWrite(const ModulePlan& p, int k, WritePlan& w);
    void PlanDelay(ModulePlan& p, int c, uint32_t frames);

    void RenderSamples(float** out, uint32_t frames, bool replacing);
    static Kernel KernelFor(const ModulePlan& p);
    template <class Ch, size_t... K>
    static constexpr KernelTable MakeKernels(std::index_sequence<K...>);
    template <class Ch, SourceKind S, ProcessKind P>
    VYK_FLATTEN void RenderModule(const ModulePlan& p, uint32_t n, bool& clippedHere);
    template <SourceKind S, class Ch>
    typename Ch::F SourceSample(Ch ch, const ModulePlan& p, uint32_t n);
    template <class Ch>
    typename Ch::F FrequencyStage(Ch ch, int m, int32_t process, float phaseScale);
    float PhaseShape(int m, int c, float phase);
    float QuantizeFrequency(int m, float f);
    template <ProcessKind P, class Ch>
    typename Ch::F ProcessSample(Ch ch, const ModulePlan& p, typename Ch::F x, uint32_t n, typename Ch::F& tracked);
    template <class Ch>
    typename Ch::F FilterSample(Ch ch, const ModulePlan& p, typename Ch::F x);
    template <class Ch>
    void WriteModulations(Ch ch, const ModulePlan& p, typename Ch::F x, typename Ch::F tracked);
    template <class Ch>
    void RouteOutput(Ch ch, const ModulePlan& p, typename Ch::F x);
    template <class Ch>
    void OutputSample(Ch ch, OutputState& o, float** out, uint32_t i, bool replacing);

    float EnvFollowSample(int m, int c, float x);
    float RaiseToPwrSample(int m, int c, float x);
    float SampHoldSample(int m, int c, float x);
    void RecomputeFilter(int m, int c);
    float DelaySample(const ModulePlan& p, int c, float x, uint32_t n);
    float PitchTrackSample(int m, int c, float x, uint32_t n, float& tracked);
    float PitchAnalysis(int m, int c, uint32_t n);
    float DifferenceSum(const float* line, bool wrapped, int32_t w0, int32_t lag, int32_t stride) const;

    double MemoSin(int m, double x);
    float MemoSinf(int m, float x);
    double MemoPow(int m, double x, double e);
    double MemoLog2(int m, double x);
    double MemoFastExponent(int m, double magnitude, double mod);

    void BlockProcessModule(int m, int c, float* buf, uint32_t frames, float invRate);
    void BlockDelay(int m, int c, float* buf, uint32_t frames);

    float* bufferStore_ = nullptr;                    // one allocation behind oscBuffer and preRead_
    float* preRead_[kNumModules][kNumChannels] = {};  // reads of fixed long delays, per block
    NoiseGenerator noise_;
    uint32_t lineMask_ = 0;  // index mask of the lines of this block (delayLength - 1)
    int32_t numChannels_ = kNumChannels;
    float sampleRate_ = 44100.0f;
    float invRate_ = 0.0f;
    float twiceInvRate_ = 0.0f;
    float phaseStep_ = 0.0f;
    float oscFreqOf_[kNumChannels] = {};  // each channel's effective frequency of this sample
    ModulePlan plan_[kNumModules];
    int planCount_ = 0;
    dsp::LaneValues outScale_;
    Memo sinMemo_[kNumModules];
    Memo sinfMemo_[kNumModules];
    Memo powMemo_[kNumModules];
    Memo log2Memo_[kNumModules];
    Memo exponentMemo_[kNumModules];
    dsp::PowTables powTables_;  // Raise to Pwr's fast path
};

}  // namespace vyk
