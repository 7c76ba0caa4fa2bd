// Engine object, buffers, resets, the block driver, the per-block counts,
// modulation writes and the output stage.
#include "dsp/AVykDsp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

#include "dsp/DspMath.h"
#include "dsp/ResidentMemory.h"

#if defined(__SSE__) || defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace vyk {

using namespace dsp;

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

// Per module and channel: the block buffer, and the reads of a fixed delay.
constexpr size_t kBlockBuffers = 2 * kNumModules * kNumChannels;

// Engine memory comes zeroed from the C allocator: a failed allocation is a
// null pointer the engine checks, never an exception.
float* AllocZeroed(size_t count) { return static_cast<float*>(std::calloc(count, sizeof(float))); }

constexpr size_t kPoolBytes = sizeof(float) * size_t(kDelayPoolSamples);

// +1e-15 on even samples, -1e-15 on odd ones (x - y and x + (-y) are the
// same operation), four at a time where SSE2 is.
void AddDenormalOffsets(float* p, uint32_t frames) {
    constexpr float kOffset = 1.0e-15f;
    uint32_t i = 0;
#if VYK_DSP_SSE2
    const __m128 offsets = _mm_setr_ps(kOffset, -kOffset, kOffset, -kOffset);
    for (; i + 4 <= frames; i += 4) _mm_storeu_ps(p + i, _mm_add_ps(_mm_loadu_ps(p + i), offsets));
#endif
    for (; i < frames; ++i) p[i] += (i & 1u) ? -kOffset : kOffset;
}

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
    delayPool = static_cast<float*>(AllocResident(kPoolBytes));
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
    FreeResident(delayPool, kPoolBytes);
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
        bufferStore_ = AllocZeroed(size_t(maxFrames) * kBlockBuffers);
        // Without buffers the engine passes audio through until a later
        // resize succeeds.
        if (bufferStore_) bufferFrames = maxFrames;
    }
    for (int m = 0; m < kNumModules; ++m) {
        for (int c = 0; c < kNumChannels; ++c) {
            const size_t index = size_t(m) * kNumChannels + size_t(c);
            const size_t preReadIndex = index + size_t(kNumModules) * kNumChannels;
            oscBuffer[m][c] = bufferStore_ ? bufferStore_ + index * size_t(maxFrames) : nullptr;
            preRead_[m][c] = bufferStore_ ? bufferStore_ + preReadIndex * size_t(maxFrames) : nullptr;
        }
    }
    std::memset(delayChanged, 0, sizeof delayChanged);
    std::memset(delayChangedPrev, 0, sizeof delayChangedPrev);
    return true;
}

void AVykDsp::ClearBuffers() {
    if (bufferStore_ && bufferFrames >= 1) {
        std::memset(bufferStore_, 0, sizeof(float) * size_t(bufferFrames) * kBlockBuffers);
    }
    ClearDelayPool();
}

// The pool stays all zeros until a block renders into it, so a clear before
// then changes nothing: a host that resets several times while it starts up
// does not pay for touching 4 MB of fresh pages each time.
void AVykDsp::ClearDelayPool() {
    if (!delayPool || !poolTouched_) return;
    std::memset(delayPool, 0, sizeof(float) * kDelayPoolSamples);
    poolTouched_ = false;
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
    for (int32_t ch = 0; ch < numChannels; ++ch) AddDenormalOffsets(in[ch], frames);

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
        ClearDelayPool();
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
    for (int m = 0; m < kNumModules; ++m)
        for (int c = 0; c < kNumChannels; ++c) poolTouched_ = poolTouched_ || delayLine[m][c] != nullptr;
    BlockProcessSomeOscs(frames, numChannels, in, sampleRate);
    writePos = float(uint32_t(v.writeIndex) & lineMask_);
    BuildPlan(frames);

    RenderSamples(out, frames, replacing);

    for (int m = 0; m < kNumModules; ++m) prevDelayTime[m] = s.TC[m] + delayModOffset[m];
    primed = 1;
}

// The sample loop over the block's plan, with the limiter's state in locals.
void AVykDsp::RenderSamples(float** out, uint32_t frames, bool replacing) {
    DspValues& v = *dspValues;
    OutputState o{limiterEnv, limiterPeak, limiterGain, limiterOut, holdCounter, false, {chanOut[0], chanOut[1]}};
    for (uint32_t n = 0; n < frames; ++n) {
        framesLeft = int32_t(frames - n);
        for (int i = 0; i < planCount_; ++i) {
            const ModulePlan& p = plan_[i];
            (this->*p.kernel)(p, n, o.clipped);
            if (numChannels_ == 2) {
                Store2(v.panIn[p.m], Splat2(0.0f));
            } else {
                v.panIn[p.m][0] = 0.0f;
            }
        }
        if (numChannels_ == 2) {
            OutputSample(BothChannels{}, o, out, n, replacing);
        } else {
            OutputSample(OneChannel{0}, o, out, n, replacing);
        }
        v.writeIndex += 1;
        writePos += 1.0f;
        if (v.writeIndex > delayLength - 1) {
            v.writeIndex -= delayLength;
            writePos = float(v.writeIndex);
        }
    }
    limiterEnv = o.env;
    limiterPeak = o.peak;
    limiterGain = o.gain;
    limiterOut = o.out;
    holdCounter = o.hold;
    chanOut[0] = o.chanOut[0];
    chanOut[1] = o.chanOut[1];
    if (o.clipped) clipped.store(1, std::memory_order_relaxed);
}

// The block's plan: for each module that is on, in order, what its sample
// path does, read once from the program and the counts of this block. A
// module that is off only has its pan input cleared, as its place in the
// first sample would.
void AVykDsp::BuildPlan(uint32_t frames) {
    const ourSettingsRecord& s = *currentSettings;
    DspValues& v = *dspValues;
    planCount_ = 0;
    for (int m = 0; m < kNumModules; ++m) {
        if (s.oscOn[m] == 0) {
            if (frames > 0)
                for (int c = 0; c < numChannels_; ++c) v.panIn[m][c] = 0.0f;
            continue;
        }
        ModulePlan& p = plan_[planCount_++];
        p = ModulePlan{};
        p.m = m;
        p.pair = numChannels_ == 2 && !IsIdleRight(m);
        p.mixScale.SetAll(mixScale[m]);
        p.blockWise = blockMode[m] == -1;
        p.wave = s.wave[m];
        p.process = s.process[m];
        p.smoothEdges = !(s.freq[m] < 20.0f);
        p.fromTracker = s.process[m] == kProcPitchTrack;
        const int evaluated = p.pair ? 2 : 1;
        for (int c = 0; c < numChannels_; ++c) {
            p.routed.Set(c, s.chanOutBtn[m][c] != 0);
            p.level.Set(c, s.chanOutAmp[m][c]);
            if (c >= evaluated) continue;
            p.mix.Set(c, v.numMixIns[m][c] != 0);
            p.panCount[c] = float(v.numPanIns[m][c]);
            p.anyMix = p.anyMix || p.mix[c];
            p.anyRouted = p.anyRouted || p.routed[c];
            p.anyPanned = p.anyPanned || v.numPanIns[m][c] != 0;
        }
        for (int k = 0; k < kNumMods; ++k)
            if (PlanWrite(p, k, p.write[p.writeCount])) ++p.writeCount;
        if (p.process == kProcDelay && !p.blockWise)
            for (int c = 0; c < evaluated; ++c) PlanDelay(p, c, frames);
        p.kernel = KernelFor(p);
    }
    for (int c = 0; c < numChannels_; ++c) outScale_.Set(c, v.outScale[c]);
}

// The kernels: one sample path per channel set, source family and process
// family, so that a module's sample takes one call and no dispatch on what
// the block already knows.
template <class Ch, size_t... K>
constexpr AVykDsp::KernelTable AVykDsp::MakeKernels(std::index_sequence<K...>) {
    return {&AVykDsp::RenderModule<Ch, SourceKind(K / kProcessKinds), ProcessKind(K % kProcessKinds)>...};
}

AVykDsp::Kernel AVykDsp::KernelFor(const ModulePlan& p) {
    static constexpr KernelTable kOne = MakeKernels<OneChannel>(std::make_index_sequence<kKernels>{});
    static constexpr KernelTable kBoth = MakeKernels<BothChannels>(std::make_index_sequence<kKernels>{});

    SourceKind source = SourceKind::kSilent;
    switch (p.wave) {
    case kWaveLeftIn:
    case kWaveRightIn:
    case kWaveLRIn:
    case kWaveStereoIn: source = SourceKind::kInput; break;
    case kWaveSine:
    case kWaveTriangle:
    case kWaveSquare:
    case kWaveSaw: source = SourceKind::kOscillator; break;
    case kWaveNoise: source = SourceKind::kNoise; break;
    case kWaveSineLFO: source = SourceKind::kSineLFO; break;
    default: break;
    }
    ProcessKind process = ProcessKind::kPass;
    if (!p.blockWise) {
        switch (p.process) {
        case kProcDelay: process = ProcessKind::kDelay; break;
        case kProcLowPass:
        case kProcHighPass:
        case kProcBandPass: process = ProcessKind::kFilter; break;
        case kProcEnvFollow:
        case kProcPitchTrack:
        case kProcDCOffset:
        case kProcRaiseToPwr:
        case kProcSampHold: process = ProcessKind::kOther; break;
        default: break;
        }
    }
    return (p.pair ? kBoth : kOne)[size_t(source) * kProcessKinds + size_t(process)];
}

// Where Mod A (k 0) or Mod B (k 1) of module p.m writes, and how; false
// when it neither writes nor takes an amount input.
bool AVykDsp::PlanWrite(const ModulePlan& p, int k, WritePlan& w) {
    ourSettingsRecord& s = *currentSettings;
    DspValues& v = *dspValues;
    const int m = p.m;
    w = WritePlan{};
    w.k = k;
    w.amount.SetAll(s.modAmp[m][k]);
    for (int c = 0; c < (p.pair ? 2 : 1); ++c) w.amountModulated.Set(c, v.numModAmpModIns[m][c][k] != 0);
    const int d = s.dest[m][k];
    if (d < 0 || d >= kNumModules || s.oscOn[d] != 1) return w.amountModulated.Any();
    auto add = [&](float* target, WriteKind kind = WriteKind::kAdd, float scale = 1.0f) {
        w.kind = kind;
        w.target = target;
        w.scale = scale;
    };
    switch (s.mod[m][k]) {
    case kModAmplMod:
    case kModRingMod:
        add(v.ampIn[d], s.mod[m][k] == kModAmplMod ? WriteKind::kAmpl : WriteKind::kRing);
        w.count = s.numAmpIns[d];
        break;
    case kModMix: add(v.mixIn[d]); break;
    case kModPanMod: add(v.panIn[d]); break;
    case kModFreqMod:
        if (p.fromTracker) {
            add(v.pitchFreqIn[d], WriteKind::kTracked);
            w.count = s.numPitchIns[d];
        } else {
            add(v.freqModIn[d], WriteKind::kAddScaled, s.freq[d]);
        }
        break;
    case kModDelayMod:
    case kModSHMod:
        if (p.fromTracker) {
            add(v.pitchDelayIn[d], WriteKind::kTrackPeriod);
        } else {
            add(v.delayModIn[d]);
        }
        break;
    case kModPhaseMod: add(v.phaseModIn[d]); break;
    case kModPowerMod: add(v.powerModIn[d]); break;
    case kModFilterFrq:
        if (p.fromTracker) {
            add(v.filterPitchIn[d], WriteKind::kTracked);
            w.count = s.numFilterPitchIns[d];
        } else {
            add(v.filterFreqModIn[d], WriteKind::kAddScaled, s.filterFreq[d]);
        }
        break;
    case kModFilterQ: add(v.filterQModIn[d], WriteKind::kAddScaled, s.filterQ[d]); break;
    case kModModAMod:
    case kModModBMod: add(&v.modAmpModIn[d][0][s.mod[m][k] == kModModAMod ? 0 : 1], WriteKind::kAddAmount); break;
    default: break;
    }
    return w.kind != WriteKind::kNone || w.amountModulated.Any();
}

// One module's sample on the channels of Ch: source, pending Mix and
// amplitude inputs, process, modulation writes, output routing.
template <class Ch, AVykDsp::SourceKind S, AVykDsp::ProcessKind P>
void AVykDsp::RenderModule(const ModulePlan& p, uint32_t n, bool& clippedHere) {
    using F = typename Ch::F;
    const Ch ch{};  // channel 0 when one channel is evaluated
    ourSettingsRecord& s = *currentSettings;
    DspValues& v = *dspValues;
    const int m = p.m;
    F x = SourceSample<S>(ch, p, n);
    if (p.anyMix) {
        const typename Ch::M mixed = ch.Mask(p.mix);
        const F in = ch.Load(v.mixIn[m]);
        x = Ch::Select(mixed, (x + in) * ch.Load(p.mixScale), x);
        ch.Store(v.mixIn[m], Ch::Select(mixed, Ch::Splat(0.0f), in));
    }
    if (ch.AnyNonZero(s.numAmpIns[m])) {
        const typename Ch::M pending = ch.NonZero(s.numAmpIns[m]);
        const F in = ch.Load(v.ampIn[m]);
        x = Ch::Select(pending, x * in, x);
        ch.Store(v.ampIn[m], Ch::Select(pending, Ch::Splat(0.0f), in));
        ch.Clear(s.numAmpIns[m]);
    }
    F tracked = Ch::Splat(0.0f);
    x = ProcessSample<P>(ch, p, x, n, tracked);
    // A sample that overflowed or is not a number goes no further: it would
    // latch in feedback routes (a Mix into itself) and must not reach the
    // host.
    const typename Ch::M finite = Ch::Finite(x);
    if (!Ch::All(finite)) {
        x = Ch::KeepOrZero(finite, x);
        clippedHere = true;
    }
    if (p.writeCount > 0) WriteModulations(ch, p, x, tracked);
    RouteOutput(ch, p, x);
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

template <class Ch>
void AVykDsp::WriteModulations(Ch ch, const ModulePlan& p, typename Ch::F x, typename Ch::F tracked) {
    using F = typename Ch::F;
    DspValues& v = *dspValues;
    for (int i = 0; i < p.writeCount; ++i) {
        const WritePlan& w = p.write[i];
        // The amount, and a Mod A Mod / Mod B Mod input taken even when
        // the output writes nothing.
        F a = ch.Load(w.amount);
        if (w.amountModulated.Any()) {
            const typename Ch::M modulated = ch.Mask(w.amountModulated);
            float* in = &v.modAmpModIn[p.m][0][w.k];
            const F amountIn = ch.LoadStrided(in, kNumMods);
            a = Ch::Select(modulated, a + a * amountIn, a);
            ch.StoreStrided(in, kNumMods, Ch::Select(modulated, Ch::Splat(0.0f), amountIn));
        }
        if (w.kind == WriteKind::kAdd) {  // by far the most common: Mix, Delay Mod, Pan ...
            ch.Store(w.target, ch.Load(w.target) + a * x);
            continue;
        }
        switch (w.kind) {
        case WriteKind::kNone:
        case WriteKind::kAdd: break;
        case WriteKind::kAddAmount:
            ch.StoreStrided(w.target, kNumMods, ch.LoadStrided(w.target, kNumMods) + a * x);
            break;
        case WriteKind::kAddScaled: ch.Store(w.target, ch.Load(w.target) + (a * x) * Ch::Splat(w.scale)); break;
        case WriteKind::kAmpl:
        case WriteKind::kRing: {
            // The first factor of a sample replaces, later ones multiply.
            const typename Ch::M pending = ch.NonZero(w.count);
            const F in = ch.Load(w.target);
            const F factor = w.kind == WriteKind::kAmpl
                                 ? Ch::Select(pending, ((a * x) * Ch::Splat(0.5f) + Ch::Splat(0.5f)) * in,
                                              (a * x) * Ch::Splat(0.5f) + Ch::Splat(0.5f))
                                 : Ch::Select(pending, a * (x * in), a * x);
            ch.Store(w.target, factor);
            for (int lane = 0; lane < Ch::kLanes; ++lane) SaturatingIncrement(w.count[ch.Channel(lane)]);
            break;
        }
        case WriteKind::kTracked:
            ch.Store(w.target, ch.Load(w.target) + a * tracked);
            for (int lane = 0; lane < Ch::kLanes; ++lane) SaturatingIncrement(w.count[ch.Channel(lane)]);
            break;
        case WriteKind::kTrackPeriod:
            for (int lane = 0; lane < Ch::kLanes; ++lane) {
                const float f = Ch::Get(tracked, lane);
                if (f != 0.0f) w.target[ch.Channel(lane)] += (Ch::Get(a, lane) * sampleRate_) / f;
            }
            break;
        }
    }
}

template <class Ch>
void AVykDsp::RouteOutput(Ch ch, const ModulePlan& p, typename Ch::F x) {
    DspValues& v = *dspValues;
    if (!p.anyPanned) {
        if (!p.anyRouted) return;
        const typename Ch::F sum = ch.Load(v.outMix) + x * ch.Load(p.level);
        ch.Store(v.outMix, Ch::Select(ch.Mask(p.routed), sum, ch.Load(v.outMix)));
        return;
    }
    // Panned: each channel in turn, so that every output sum takes the left
    // channel's share before the right one's.
    for (int lane = 0; lane < Ch::kLanes; ++lane) {
        const int c = ch.Channel(lane);
        const float y = p.routed[c] ? Ch::Get(x, lane) * p.level[c] : 0.0f;
        if (p.panCount[c] == 0.0f) {
            if (p.routed[c]) v.outMix[c] += y;
            continue;
        }
        const float pan = (v.panIn[p.m][c] / p.panCount[c]) * 0.5f + 0.5f;
        float share[kNumChannels];
        if (pan > 1.0f) {
            share[0] = 0.0f;
            share[1] = y;
        } else if (pan < 0.0f) {
            share[0] = y;
            share[1] = 0.0f;
        } else {
            share[0] = (1.0f - pan) * y;
            share[1] = pan * y;
        }
        for (int k = 0; k < numChannels_; ++k) {
            if (p.routed[k]) v.outMix[k] += share[k];
        }
    }
}

// The output stage of sample i on the channels of Ch: scale, limiter, clip,
// store. The limiter's state stays in `o` through the block.
template <class Ch>
void AVykDsp::OutputSample(Ch ch, OutputState& o, float** out, uint32_t i, bool replacing) {
    using F = typename Ch::F;
    DspValues& v = *dspValues;
    F sum = ch.Load(v.outMix) * ch.Load(outScale_);
    ch.Store(v.outMix, Ch::Splat(0.0f));
    // An overflowed sum never enters the limiter or the host.
    const typename Ch::M finite = Ch::Finite(sum);
    if (!Ch::All(finite)) {
        sum = Ch::KeepOrZero(finite, sum);
        o.clipped = true;
    }
    const float peak = Ch::MaxAbs(sum);
    o.peak = peak;
    if (peak > o.env) {
        o.env = o.env * attackCoef[0] + peak * attackCoef[1];
        o.hold = holdLength;
    } else if (o.hold <= 0) {
        o.env = o.env * releaseCoef[0];
    } else {
        o.hold -= 1;
    }
    if (!std::isfinite(o.env)) o.env = 0.0f;
    if (o.env > limiterThresh) {
        o.gain = limiterThresh / o.env;
        o.clipped = true;
    } else {
        o.gain = 1.0f;
    }
    F y = sum * Ch::Splat(o.gain);
    const typename Ch::M high = Ch::Greater(y, clipHigh);
    const typename Ch::M low = Ch::Less(y, clipLow);
    if (Ch::Any(high | low)) {
        y = Ch::Select(high, Ch::Splat(clipHigh), Ch::Select(low, Ch::Splat(clipLow), y));
        o.clipped = true;
    }
    // A damaged threshold (NaN) must not leak either.
    const typename Ch::M finiteOut = Ch::Finite(y);
    if (!Ch::All(finiteOut)) {
        y = Ch::KeepOrZero(finiteOut, y);
        o.clipped = true;
    }
    for (int lane = 0; lane < Ch::kLanes; ++lane) {
        const int c = ch.Channel(lane);
        const float value = Ch::Get(y, lane);
        if (replacing) {
            out[c][i] = value;
        } else {
            out[c][i] += value;
        }
        o.chanOut[c] = Ch::Get(sum, lane);
        o.out = value;
    }
}

}  // namespace vyk
