// Engine object, buffers, resets, the block driver, the per-block counts,
// modulation writes and the output stage.
#include "dsp/AVykDsp.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <cstdlib>

#include "dsp/DspMath.h"

#if defined(__SSE__) || defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace vyk {

namespace {

// Flush-to-zero and denormals-are-zero for the length of one block, so that
// decaying envelopes, filters and the limiter's release never fall into the
// slow denormal range. The caller's mode is restored afterwards.
struct DenormalGuard {
#if defined(__SSE__) || defined(__x86_64__)
    unsigned saved;
    DenormalGuard() : saved(_mm_getcsr()) { _mm_setcsr(saved | 0x8040u); }
    ~DenormalGuard() { _mm_setcsr(saved); }
    DenormalGuard(const DenormalGuard&) = delete;
    DenormalGuard& operator=(const DenormalGuard&) = delete;
#endif
};

// The line length of a block: the program's maxDelaySamples as a power of
// two within the delay memory. A stored value that is not one (a damaged
// chunk) is taken down to the power of two below it, so a line never leaves
// the memory and a mask always addresses exactly its own line.
int32_t ValidLineLength(int32_t stored) {
    if (stored < 1) return 1;
    if (stored >= kDelayPoolSamples) return kDelayPoolSamples;
    int32_t len = 1;
    while (len * 2 <= stored) len *= 2;
    return len;
}

// Engine memory comes zeroed from the C allocator: a failed allocation is a
// null pointer the engine checks, never an exception.
float* AllocZeroed(size_t count) { return static_cast<float*>(std::calloc(count, sizeof(float))); }

inline void SaturatingIncrement(int16_t& count) {
    if (count < INT16_MAX) ++count;
}

}  // namespace

void ResetRunningState(DspValues& v, ourSettingsRecord& s) {
    v.resetRequest = 1;
    v.writeIndex = 0;
    for (int m = 0; m < kNumModules; ++m) {
        for (int c = 0; c < kNumChannels; ++c) {
            if (s.process[m] != kProcPitchTrack) {
                s.accPhase[m][c] = (s.wave[m] == kWaveSineLFO && s.process[m] == kProcDelay) ? 0.0f : s.initPhase[m];
            }
            v.filterHist[m][0][c] = 0.0;
            v.filterHist[m][1][c] = 0.0;
            v.delayModIn[m][c] = 0.0f;
            v.mixIn[m][c] = 0.0f;
            v.ampIn[m][c] = 0.0f;
            v.pitchDelayIn[m][c] = 0.0f;
            v.bufferWrapped[m][c] = 0;
            v.envFol[m][c] = 0.0f;
            v.filterFreqModIn[m][c] = 0.0f;
            v.filterPitchIn[m][c] = 0.0f;
            v.filterQModIn[m][c] = 0.0f;
            v.freqModIn[m][c] = 0.0f;
            v.panIn[m][c] = 0.0f;
            v.phaseModIn[m][c] = 0.0f;
            v.pitchFreqIn[m][c] = 0.0f;
            v.powerModIn[m][c] = 0.0f;
            v.heldValue[m][c] = 0.0f;
            v.holdCountdown[m][c] = 0.0f;
            for (auto& h : v.lagHistory) h[m][c] = 0;
            for (auto& h : v.pitchHistory) h[m][c] = 0;
            for (auto& h : v.periodHistory) h[m][c] = 0;
            v.modAmpModIn[m][c][0] = 0.0f;
            v.modAmpModIn[m][c][1] = 0.0f;
        }
    }
    v.outMix[0] = 0.0f;
    v.outMix[1] = 0.0f;
}

AVykDsp::AVykDsp(DspValues* values) : noise_(uint32_t(std::time(nullptr))) {
    dspValues = values;
    // Zeroed although every reset clears it: a block rendered before the
    // first reset must not read garbage.
    delayPool = AllocZeroed(kDelayPoolSamples);
    amdfScratch = AllocZeroed(kAmdfScratchSize);
    attackCoef[0] = float(std::exp(-1.0 / (44100.0 * double(attackTime))));
    attackCoef[1] = 1.0f - attackCoef[0];
    releaseCoef[0] = float(std::exp(-1.0 / (44100.0 * double(releaseTime))));
    releaseCoef[1] = 1.0f - releaseCoef[0];
    for (int m = 0; m < kNumModules; ++m) {
        envFolScale[m] = 1.0f;
        for (int c = 0; c < kNumChannels; ++c) filtInvQ[m][c] = 1.0;
    }
}

AVykDsp::~AVykDsp() {
    std::free(delayPool);
    std::free(amdfScratch);
    std::free(bufferStore_);
    delayPool = nullptr;
    amdfScratch = nullptr;
    bufferStore_ = nullptr;
    for (auto& row : oscBuffer) row[0] = row[1] = nullptr;
    for (auto& row : delayLine) row[0] = row[1] = nullptr;
}

bool AVykDsp::UpdateBufferSize(int32_t maxFrames) {
    maxFrames = std::clamp(maxFrames, int32_t(0), kMaxBufferFrames);
    if (bufferFrames == maxFrames) return false;
    std::free(bufferStore_);
    bufferStore_ = nullptr;
    bufferFrames = 0;
    if (maxFrames > 0) {
        bufferStore_ = AllocZeroed(size_t(maxFrames) * kNumModules * kNumChannels);
        // Without buffers the engine passes audio through until a later
        // resize succeeds.
        if (bufferStore_) bufferFrames = maxFrames;
    }
    for (int m = 0; m < kNumModules; ++m) {
        for (int c = 0; c < kNumChannels; ++c) {
            oscBuffer[m][c] = bufferStore_ ? bufferStore_ + size_t(m * kNumChannels + c) * size_t(maxFrames) : nullptr;
        }
    }
    std::memset(delayChanged, 0, sizeof delayChanged);
    std::memset(delayChangedPrev, 0, sizeof delayChangedPrev);
    return true;
}

void AVykDsp::ClearBuffers() {
    if (bufferStore_ && bufferFrames >= 1) {
        std::memset(bufferStore_, 0, sizeof(float) * size_t(bufferFrames) * kNumModules * kNumChannels);
    }
    if (delayPool) std::memset(delayPool, 0, sizeof(float) * kDelayPoolSamples);
}

void AVykDsp::ResetEngineState() {
    if (currentSettings) {
        const ourSettingsRecord& s = *currentSettings;
        for (int m = 0; m < kNumModules; ++m) prevDelayTime[m] = s.TC[m];
        // A rate of 0 (or a damaged negative one) keeps the coefficients: a
        // negative rate would make the envelope grow without bound.
        if (s.rate > 0) {
            if (attackTime != 0.0f) attackCoef[0] = float(std::exp(-1.0 / (double(s.rate) * double(attackTime))));
            if (releaseTime != 0.0f) releaseCoef[0] = float(std::exp(-1.0 / (double(s.rate) * double(releaseTime))));
        }
        attackCoef[1] = 1.0f - attackCoef[0];
        releaseCoef[1] = 1.0f - releaseCoef[0];
        holdLength = int32_t(float(s.rate) * 0.5f);
    }
    limiterEnv = 0.0f;
    holdCounter = holdLength;
    clipShown.store(0, std::memory_order_relaxed);
    clipped.store(0, std::memory_order_relaxed);
}

int32_t SplitDelayMemory(ourSettingsRecord& p) {
    int lines = 0;
    for (int m = 0; m < kNumModules; ++m)
        if (UsesDelayLines(p, m)) lines += kNumChannels;
    int32_t length = 1;
    if (lines > 0) {
        length = kDelayPoolSamples;
        while (length * lines > kDelayPoolSamples) length /= 2;
    }
    p.maxDelaySamples = length;
    return length;
}

void PassThrough(float* const in[], float* const out[], int32_t numChannels, uint32_t frames) {
    for (int32_t c = 0; c < numChannels; ++c) {
        if (!out[c]) continue;
        if (!in[c]) std::memset(out[c], 0, sizeof(float) * frames);
        else if (in[c] != out[c]) std::memmove(out[c], in[c], sizeof(float) * frames);
    }
}

void AVykDsp::DoDSPProcessing(float** in, float** out, int32_t numChannels, uint32_t frames, float sampleRate,
                              bool replacing) {
    if (!in || !out || numChannels < 1) return;
    numChannels = std::min(numChannels, int32_t(kNumChannels));
    for (int32_t c = 0; c < numChannels; ++c) {
        if (!in[c] || !out[c]) return;
    }
    if (!(sampleRate > 0.0f) || !std::isfinite(sampleRate)) sampleRate = 44100.0f;
    if (!currentSettings || !dspValues || (bufferFrames <= 0 && frames > 0)) {
        if (replacing) PassThrough(in, out, numChannels, frames);
        return;
    }
    DenormalGuard denormalGuard;

    // Anti-denormal offsets, in place in the host's buffers, counted over the
    // whole host block even when it is rendered in pieces.
    for (int32_t ch = 0; ch < numChannels; ++ch) {
        float* p = in[ch];
        for (uint32_t i = 0; i < frames; ++i) {
            if (i & 1u) {
                p[i] -= 1.0e-15f;
            } else {
                p[i] += 1.0e-15f;
            }
        }
    }

    // A host block longer than the buffers is rendered in pieces that fit.
    uint32_t done = 0;
    do {
        const uint32_t piece = std::min(frames - done, uint32_t(bufferFrames));
        float* inPiece[kNumChannels];
        float* outPiece[kNumChannels];
        for (int32_t c = 0; c < numChannels; ++c) {
            inPiece[c] = in[c] + done;
            outPiece[c] = out[c] + done;
        }
        RenderBlock(inPiece, outPiece, numChannels, piece, sampleRate, replacing);
        done += piece;
    } while (done < frames);
}

void AVykDsp::ComputeLagBounds(uint32_t frames, float sampleRate) {
    const ourSettingsRecord& s = *currentSettings;
    pitchWindow = dsp::TruncIndex(sampleRate * 0.025f);
    const int32_t half = int32_t(frames / 2);
    if (pitchWindow > half) pitchWindow = half;
    const int32_t oneMs = dsp::TruncIndex(sampleRate * 0.001f);
    for (int m = 0; m < kNumModules; ++m) {
        if (s.process[m] != kProcPitchTrack) continue;
        int32_t lagMax = s.pitchTrackLow[m] != 0 ? std::min(s.pitchTrackLow[m], pitchWindow) : pitchWindow;
        // No lag below 0 is ever searched (a damaged negative lowest
        // frequency, or a very short block).
        lagMax = std::max(lagMax, int32_t(0));
        int32_t lagMin;
        if (s.pitchTrackHigh[m] == 0) {
            lagMin = oneMs;
        } else {
            lagMin = s.pitchTrackHigh[m];
            if (lagMin <= 4) {
                lagMin = 5;
            } else if (lagMin > lagMax) {
                lagMin = lagMax - 10;
            }
        }
        pitchLagMax[m] = lagMax;
        pitchLagMin[m] = std::max(lagMin, int32_t(0));
    }
}

bool AVykDsp::IsIdleRight(int m) const {
    const ourSettingsRecord& s = *currentSettings;
    return s.chanOutBtn[m][1] == 0 && s.mod[m][0] == kModNoMod && s.mod[m][1] == kModNoMod;
}

void AVykDsp::RenderBlock(float** in, float** out, int32_t numChannels, uint32_t frames, float sampleRate,
                          bool replacing) {
    ourSettingsRecord& s = *currentSettings;
    DspValues& v = *dspValues;

    numChannels_ = numChannels;
    sampleRate_ = sampleRate;
    invRate_ = 1.0f / sampleRate;
    twiceInvRate_ = invRate_ + invRate_;
    phaseStep_ = invRate_ * dsp::kTwoPi;
    if (frames != 0) invFrames = 1.0f / float(frames);

    if (v.resetRequest == 1) {
        v.resetRequest = 0;
        primed = 0;
        if (delayPool) std::memset(delayPool, 0, sizeof(float) * kDelayPoolSamples);
        for (int m = 0; m < kNumModules; ++m) prevDelayTime[m] = s.TC[m];
    }
    for (int m = 0; m < kNumModules; ++m) {
        delayChangedPrev[m] = delayChanged[m];
        delayChanged[m] = 0;
    }
    ComputeLagBounds(frames, sampleRate);

    delayLength = ValidLineLength(s.maxDelaySamples);
    delayLastIndex = float(delayLength - 1);
    lineMask_ = uint32_t(delayLength - 1);
    // After the lines shrank without a reset the shared index may lie beyond
    // them; every access is masked, so masking it here changes no slot.
    if (v.writeIndex < 0 || v.writeIndex >= delayLength) v.writeIndex = int32_t(uint32_t(v.writeIndex) & lineMask_);

    PrecomputeNumMods(numChannels);
    BlockProcessSomeOscs(frames, numChannels, in, sampleRate);
    writePos = float(uint32_t(v.writeIndex) & lineMask_);

    for (uint32_t n = 0; n < frames; ++n) {
        framesLeft = int32_t(frames - n);
        for (int m = 0; m < kNumModules; ++m) {
            if (s.oscOn[m] != 0) {
                const bool idleRight = IsIdleRight(m);
                for (int c = 0; c < numChannels; ++c) {
                    if (c >= 1 && idleRight) continue;
                    float x = SourceSample(m, c, n);
                    if (v.numMixIns[m][c] != 0) {
                        x = (x + v.mixIn[m][c]) * mixScale[m];
                        v.mixIn[m][c] = 0.0f;
                    }
                    if (s.numAmpIns[m][c] != 0) {
                        x = x * v.ampIn[m][c];
                        v.ampIn[m][c] = 0.0f;
                        s.numAmpIns[m][c] = 0;
                    }
                    float tracked = 0.0f;
                    if (blockMode[m] != -1) x = ProcessSample(m, c, x, n, tracked);
                    // A sample that overflowed or is not a number goes no
                    // further: it would latch in feedback routes (a Mix into
                    // itself) and must not reach the host.
                    if (!std::isfinite(x)) {
                        x = 0.0f;
                        clipped.store(1, std::memory_order_relaxed);
                    }
                    WriteModulations(m, c, x, tracked);
                    RouteOutput(m, c, x);
                }
            }
            for (int c = 0; c < numChannels; ++c) v.panIn[m][c] = 0.0f;
        }
        OutputSample(out, numChannels, n, replacing);
        v.writeIndex += 1;
        writePos += 1.0f;
        if (v.writeIndex > delayLength - 1) {
            v.writeIndex -= delayLength;
            writePos = float(v.writeIndex);
        }
    }

    for (int m = 0; m < kNumModules; ++m) prevDelayTime[m] = s.TC[m] + delayModOffset[m];
    primed = 1;
}

void AVykDsp::PrecomputeNumMods(int32_t numChannels) {
    if (!currentSettings || !dspValues) return;
    const ourSettingsRecord& s = *currentSettings;
    DspValues& v = *dspValues;
    numChannels = std::clamp(numChannels, int32_t(1), int32_t(kNumChannels));

    for (int c = 0; c < numChannels; ++c) v.numOuts[c] = 0.0f;
    for (int m = 0; m < kNumModules; ++m) {
        for (int c = 0; c < numChannels; ++c) {
            v.numMixIns[m][c] = 0;
            v.numDelayModIns[m][c] = 0;
            v.numPitchDelayIns[m][c] = 0;
            v.numPanIns[m][c] = 0;
            v.numPowerIns[m][c] = 0;
            v.numModAmpModIns[m][c][0] = 0;
            v.numModAmpModIns[m][c][1] = 0;
            filtCountdown[m][c] = 0;
            filtInvQ[m][c] = 1.0;
            filtA1[m][c] = 0.0;
            filtA2[m][c] = 0.0;
            filtGain[m][c] = 0.0;
        }
    }

    int64_t line = -1;
    for (int m = 0; m < kNumModules; ++m) {
        if (s.oscOn[m] == 0) continue;
        if (s.process[m] == kProcEnvFollow) envFolScale[m] = s.TC[m] < 1.0f ? 1.0f : 1.0f / s.TC[m];
        const bool idleRight = IsIdleRight(m);
        for (int c = 0; c < numChannels; ++c) {
            if (!(c >= 1 && idleRight)) {
                if (s.wave[m] == kWaveSineLFO) v.numDelayModIns[m][c] += 1;
                for (int k = 0; k < kNumMods; ++k) {
                    const int d = s.dest[m][k];
                    if (d < 0 || d >= kNumModules || s.oscOn[d] != 1) continue;
                    switch (s.mod[m][k]) {
                    case kModMix: v.numMixIns[d][c] += 1; break;
                    case kModPanMod: v.numPanIns[d][c] += 1; break;
                    case kModDelayMod:
                    case kModSHMod:
                        if (s.process[m] == kProcPitchTrack) {
                            v.numPitchDelayIns[d][c] += 1;
                        } else {
                            v.numDelayModIns[d][c] += 1;
                        }
                        break;
                    case kModPowerMod: v.numPowerIns[d][c] += 1; break;
                    case kModModAMod: v.numModAmpModIns[d][c][0] += 1; break;
                    case kModModBMod: v.numModAmpModIns[d][c][1] += 1; break;
                    default: break;
                    }
                }
                if (v.numPanIns[m][c] == 0) {
                    if (s.chanOutBtn[m][c] != 0) v.numOuts[c] += 1.0f;
                } else {
                    for (int k = 0; k < numChannels; ++k) {
                        if (s.chanOutBtn[m][k] != 0) v.numOuts[k] += 1.0f;
                    }
                }
            }
            // Lines are cut from the delay memory in order; one that would
            // reach past its end (a module turned into a delaying one without
            // a new split) gets none, and its channel passes through.
            if (s.process[m] == kProcDelay || s.process[m] == kProcPitchTrack) {
                ++line;
                const bool fits = delayPool && (line + 1) * int64_t(delayLength) <= kDelayPoolSamples;
                delayLine[m][c] = fits ? delayPool + line * delayLength : nullptr;
            } else {
                delayLine[m][c] = nullptr;
            }
        }
        float sources = (s.wave[m] == kWaveNoOsc || s.wave[m] == kWaveSineLFO) ? 0.0f : 1.0f;
        for (int j = 0; j < kNumModules; ++j) {
            if (s.oscOn[j] == 0) continue;
            for (int k = 0; k < kNumMods; ++k) {
                if (s.mod[j][k] == kModMix && s.dest[j][k] == m) sources += 1.0f;
            }
        }
        mixScale[m] = sources == 0.0f ? 0.0f : 1.0f / sources;
    }

    for (int c = 0; c < numChannels; ++c) v.outScale[c] = v.numOuts[c] > 0.0f ? 1.0f / v.numOuts[c] : 0.0f;
}

void AVykDsp::WriteModulations(int m, int c, float x, float tracked) {
    ourSettingsRecord& s = *currentSettings;
    DspValues& v = *dspValues;
    const bool fromTracker = s.process[m] == kProcPitchTrack;
    for (int k = 0; k < kNumMods; ++k) {
        float a = s.modAmp[m][k];
        if (v.numModAmpModIns[m][c][k] != 0) {
            a = a + a * v.modAmpModIn[m][c][k];
            v.modAmpModIn[m][c][k] = 0.0f;
        }
        const int d = s.dest[m][k];
        if (d < 0 || d >= kNumModules || s.oscOn[d] != 1) continue;
        const float val = a * x;
        switch (s.mod[m][k]) {
        case kModAmplMod: {
            const float g = (a * x) * 0.5f + 0.5f;
            v.ampIn[d][c] = s.numAmpIns[d][c] == 0 ? g : g * v.ampIn[d][c];
            SaturatingIncrement(s.numAmpIns[d][c]);
            break;
        }
        case kModRingMod:
            v.ampIn[d][c] = s.numAmpIns[d][c] == 0 ? a * x : a * (x * v.ampIn[d][c]);
            SaturatingIncrement(s.numAmpIns[d][c]);
            break;
        case kModMix: v.mixIn[d][c] += val; break;
        case kModPanMod: v.panIn[d][c] += val; break;
        case kModFreqMod:
            if (fromTracker) {
                v.pitchFreqIn[d][c] += a * tracked;
                SaturatingIncrement(s.numPitchIns[d][c]);
            } else {
                v.freqModIn[d][c] += val * s.freq[d];
            }
            break;
        case kModDelayMod:
        case kModSHMod:
            if (fromTracker) {
                if (tracked != 0.0f) v.pitchDelayIn[d][c] += (a * sampleRate_) / tracked;
            } else {
                v.delayModIn[d][c] += val;
            }
            break;
        case kModPhaseMod: v.phaseModIn[d][c] += val; break;
        case kModPowerMod: v.powerModIn[d][c] += val; break;
        case kModFilterFrq:
            if (fromTracker) {
                v.filterPitchIn[d][c] += a * tracked;
                SaturatingIncrement(s.numFilterPitchIns[d][c]);
            } else {
                v.filterFreqModIn[d][c] += val * s.filterFreq[d];
            }
            break;
        case kModFilterQ: v.filterQModIn[d][c] += val * s.filterQ[d]; break;
        case kModModAMod: v.modAmpModIn[d][c][0] += val; break;
        case kModModBMod: v.modAmpModIn[d][c][1] += val; break;
        default: break;
        }
    }
}

void AVykDsp::RouteOutput(int m, int c, float x) {
    const ourSettingsRecord& s = *currentSettings;
    DspValues& v = *dspValues;
    const bool routed = s.chanOutBtn[m][c] != 0;
    const float y = routed ? x * s.chanOutAmp[m][c] : 0.0f;
    const int16_t n = v.numPanIns[m][c];
    if (n == 0) {
        if (routed) v.outMix[c] += y;
        return;
    }
    const float p = (v.panIn[m][c] / float(n)) * 0.5f + 0.5f;
    float share[kNumChannels];
    if (p > 1.0f) {
        share[0] = 0.0f;
        share[1] = y;
    } else if (p < 0.0f) {
        share[0] = y;
        share[1] = 0.0f;
    } else {
        share[0] = (1.0f - p) * y;
        share[1] = p * y;
    }
    for (int k = 0; k < numChannels_; ++k) {
        if (s.chanOutBtn[m][k] != 0) v.outMix[k] += share[k];
    }
}

void AVykDsp::OutputSample(float** out, int32_t numChannels, uint32_t i, bool replacing) {
    DspValues& v = *dspValues;
    limiterPeak = 0.0f;
    for (int c = 0; c < numChannels; ++c) {
        chanOut[c] = v.outMix[c] * v.outScale[c];
        // An overflowed sum never enters the limiter or the host.
        if (!std::isfinite(chanOut[c])) {
            chanOut[c] = 0.0f;
            clipped.store(1, std::memory_order_relaxed);
        }
    }
    for (int c = 0; c < numChannels; ++c) {
        if (std::fabs(chanOut[c]) > limiterPeak) limiterPeak = std::fabs(chanOut[c]);
    }
    if (limiterPeak > limiterEnv) {
        limiterEnv = limiterEnv * attackCoef[0] + limiterPeak * attackCoef[1];
        holdCounter = holdLength;
    } else if (holdCounter <= 0) {
        limiterEnv = limiterEnv * releaseCoef[0];
    } else {
        holdCounter -= 1;
    }
    if (!std::isfinite(limiterEnv)) limiterEnv = 0.0f;
    if (limiterEnv > limiterThresh) {
        limiterGain = limiterThresh / limiterEnv;
        clipped.store(1, std::memory_order_relaxed);
    } else {
        limiterGain = 1.0f;
    }
    for (int c = 0; c < numChannels; ++c) {
        limiterOut = chanOut[c] * limiterGain;
        if (limiterOut > clipHigh) {
            limiterOut = clipHigh;
            clipped.store(1, std::memory_order_relaxed);
        } else if (limiterOut < clipLow) {
            limiterOut = clipLow;
            clipped.store(1, std::memory_order_relaxed);
        }
        // A damaged threshold (NaN) must not leak either.
        if (!std::isfinite(limiterOut)) {
            limiterOut = 0.0f;
            clipped.store(1, std::memory_order_relaxed);
        }
        if (replacing) {
            out[c][i] = limiterOut;
        } else {
            out[c][i] += limiterOut;
        }
        v.outMix[c] = 0.0f;
    }
}

}  // namespace vyk
