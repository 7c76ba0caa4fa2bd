// The DSP engine: renders each audio block from the current program. Its
// members are public data because the core writes several of them directly
// (current program, delay mask, limiter threshold, delay-changed flags, clip
// flags) while no block renders.
#pragma once

#include <atomic>
#include <cstdint>

#include "record/SettingsRecord.h"
#include "dsp/DspValues.h"
#include "dsp/NoiseGenerator.h"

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
    void RenderBlock(float** in, float** out, int32_t numChannels, uint32_t frames, float sampleRate,
                     bool replacing);
    void ComputeLagBounds(uint32_t frames, float sampleRate);
    bool IsIdleRight(int m) const;

    float SourceSample(int m, int c, uint32_t n);
    float ProcessSample(int m, int c, float x, uint32_t n, float& tracked);
    float EnvFollowSample(int m, int c, float x);
    float RaiseToPwrSample(int m, int c, float x);
    float SampHoldSample(int m, int c, float x);
    float FilterSample(int m, int c, float x);
    float DelaySample(int m, int c, float x, uint32_t n);
    float PitchTrackSample(int m, int c, float x, uint32_t n, float& tracked);
    float PitchAnalysis(int m, int c, uint32_t n);
    float DifferenceSum(const float* line, bool wrapped, int32_t w0, int32_t lag, int32_t stride) const;
    void WriteModulations(int m, int c, float x, float tracked);
    void RouteOutput(int m, int c, float x);
    void OutputSample(float** out, int32_t numChannels, uint32_t i, bool replacing);

    void BlockProcessModule(int m, int c, float* buf, uint32_t frames, float invRate);
    void BlockDelay(int m, int c, float* buf, uint32_t frames);

    float* bufferStore_ = nullptr;  // one allocation behind oscBuffer
    NoiseGenerator noise_;
    uint32_t lineMask_ = 0;  // index mask of the lines of this block (delayLength - 1)
    int32_t numChannels_ = kNumChannels;
    float sampleRate_ = 44100.0f;
    float invRate_ = 0.0f;
    float twiceInvRate_ = 0.0f;
    float phaseStep_ = 0.0f;
};

}  // namespace vyk
