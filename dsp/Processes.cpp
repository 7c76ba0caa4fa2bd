// The per-sample processes: envelope follower, DC offset, power law,
// sample-and-hold, the two-pole filters, the delay line and the pitch tracker.
#include <algorithm>
#include <cmath>

#include "dsp/AVykDsp.h"
#include "dsp/DspMath.h"
#include "dsp/FastPow.h"

namespace vyk {

using namespace dsp;

template <AVykDsp::ProcessKind P, class Ch>
typename Ch::F AVykDsp::ProcessSample(Ch ch, const ModulePlan& p, typename Ch::F x, uint32_t n,
                                      typename Ch::F& tracked) {
    const int m = p.m;
    if constexpr (P == ProcessKind::kPass) {
        // No Process, Quantize Frq and PhaseShape (their work is in the
        // frequency stage), values no menu offers, and a module processed
        // block-wise.
        return x;
    } else if constexpr (P == ProcessKind::kDelay) {
        return ch.Map([&](int c, int lane) { return DelaySample(p, c, Ch::Get(x, lane), n); });
    } else if constexpr (P == ProcessKind::kFilter) {
        return FilterSample(ch, p, x);
    } else {
        switch (p.process) {
        case kProcEnvFollow: return ch.Map([&](int c, int lane) { return EnvFollowSample(m, c, Ch::Get(x, lane)); });
        case kProcPitchTrack: {
            float f[kNumChannels] = {};
            const typename Ch::F y =
                ch.Map([&](int c, int lane) { return PitchTrackSample(m, c, Ch::Get(x, lane), n, f[lane]); });
            tracked = ch.Map([&](int, int lane) { return f[lane]; });
            return y;
        }
        case kProcDCOffset: return x + Ch::Splat(currentSettings->DCoffset[m]);
        case kProcRaiseToPwr: return ch.Map([&](int c, int lane) { return RaiseToPwrSample(m, c, Ch::Get(x, lane)); });
        default:  // kProcSampHold
            return ch.Map([&](int c, int lane) { return SampHoldSample(m, c, Ch::Get(x, lane)); });
        }
    }
}

float AVykDsp::EnvFollowSample(int m, int c, float x) {
    const ourSettingsRecord& s = *currentSettings;
    return EnvFollowStep(dspValues->envFol[m][c], x, s.envFolFract[m], envFolScale[m], s.envFolThresh[m]);
}

float AVykDsp::RaiseToPwrSample(int m, int c, float x) {
    const ourSettingsRecord& s = *currentSettings;
    DspValues& v = *dspValues;
    const double magnitude = std::fabs(double(s.power[m]));
    const bool negativeSetting = s.power[m] < 0.0f;
    const bool modulated = v.numPowerIns[m][c] != 0;
    double mod = 0.0;
    if (modulated) {
        mod = double(v.powerModIn[m][c]);
        v.powerModIn[m][c] = 0.0f;
    }
    float y;
    const double e = modulated ? MemoFastExponent(m, magnitude, mod) : magnitude;
    if (FastRaiseToPower(powTables_, x, e, negativeSetting, y)) return y;
    const double exact = modulated ? std::pow(magnitude, mod) : magnitude;
    return RaiseToPower(x, exact, negativeSetting, [&](double a, double b) { return MemoPow(m, a, b); });
}

float AVykDsp::SampHoldSample(int m, int c, float x) {
    const ourSettingsRecord& s = *currentSettings;
    DspValues& v = *dspValues;
    if (v.holdCountdown[m][c] >= 0.5f) {
        v.holdCountdown[m][c] -= 1.0f;
        v.delayModIn[m][c] = 0.0f;
        v.pitchDelayIn[m][c] = 0.0f;
        return v.heldValue[m][c];
    }
    v.heldValue[m][c] = FiniteOrZero(x);
    float d = 0.0f;
    if (v.numDelayModIns[m][c] != 0) {
        d = s.TC[m] * v.delayModIn[m][c];
        v.delayModIn[m][c] = 0.0f;
    }
    if (v.numPitchDelayIns[m][c] == 0) {
        v.holdCountdown[m][c] = ReloadCountdown(s.TC[m] + d);
    } else {
        v.holdCountdown[m][c] = ReloadCountdown(d + v.pitchDelayIn[m][c]);
        v.pitchDelayIn[m][c] = 0.0f;
    }
    return x;
}

// ---- Filters ----------------------------------------------------------------

// The coefficients from the cutoff and Q as modulated in this sample.
void AVykDsp::RecomputeFilter(int m, int c) {
    const ourSettingsRecord& s = *currentSettings;
    const DspValues& v = *dspValues;
    const int16_t process = s.process[m];
    const float base = s.numFilterPitchIns[m][c] != 0 ? v.filterPitchIn[m][c] : s.filterFreq[m];
    const FilterCoefs k =
        ComputeFilterCoefs(process, base + v.filterFreqModIn[m][c], s.filterQ[m] + v.filterQModIn[m][c], invRate_);
    filtA1[m][c] = k.a1;
    filtA2[m][c] = k.a2;
    filtGain[m][c] = k.gain;
    if (process == kProcBandPass) filtInvQ[m][c] = k.invQ;
    filtCountdown[m][c] = 160;
}

template <class Ch>
typename Ch::F AVykDsp::FilterSample(Ch ch, const ModulePlan& p, typename Ch::F x) {
    using D = typename Ch::D;
    const int m = p.m;
    DspValues& v = *dspValues;
    for (int lane = 0; lane < Ch::kLanes; ++lane) {
        const int c = ch.Channel(lane);
        if (filtCountdown[m][c] > 0) {
            filtCountdown[m][c] -= 1;
        } else {
            RecomputeFilter(m, c);
        }
    }
    // FilterStep's arithmetic on both channels at once.
    const D y1 = ch.Load(v.filterHist[m][0]);
    const D y2 = ch.Load(v.filterHist[m][1]);
    const D y = (y1 * ch.Load(filtA1[m]) - ch.Load(filtA2[m]) * y2) + Ch::Widen(x) * ch.Load(filtGain[m]);
    typename Ch::F out;
    if (Ch::All(Ch::Finite(y))) {
        D o;
        if (p.process == kProcLowPass) {
            o = Ch::Splat(0.5) * y;
        } else if (p.process == kProcHighPass) {
            o = Ch::Splat(0.5) * ((y2 + y) - Ch::Splat(2.0) * y1);
        } else {
            o = ((y - y1) + (y - y1)) * ch.Load(filtInvQ[m]);
        }
        ch.Store(v.filterHist[m][1], y1);
        ch.Store(v.filterHist[m][0], y);
        out = Ch::Narrow(o);
    } else {
        // An overflowed history: the one-channel step clears it, and the
        // coefficients (which may be the cause) are recomputed at once.
        out = ch.Map([&](int c, int lane) {
            const FilterCoefs k{filtA1[m][c], filtA2[m][c], filtGain[m][c], filtInvQ[m][c]};
            bool reset = false;
            const float r =
                FilterStep(p.process, k, v.filterHist[m][0][c], v.filterHist[m][1][c], Ch::Get(x, lane), reset);
            if (reset) filtCountdown[m][c] = 0;
            return r;
        });
    }
    // Only the modulation present in a recomputing sample reaches the filter.
    ch.Store(v.filterFreqModIn[m], Ch::Splat(0.0f));
    ch.Store(v.filterQModIn[m], Ch::Splat(0.0f));
    ch.Store(v.filterPitchIn[m], Ch::Splat(0.0f));
    ch.Clear(currentSettings->numFilterPitchIns[m]);
    return out;
}

// ---- Delay ------------------------------------------------------------------

namespace {

// A Lagrange read i samples back: the taps at i + 2, i + 1, i and i - 1
// samples behind the write index w, oldest first.
inline float LagrangeTaps(const float* line, uint32_t mask, int32_t w, int32_t i, float d) {
    const uint32_t first = uint32_t(w - (i + 2)) & mask;
#if VYK_DSP_SSE2
    // The four product chains in the four lanes, then the sum in order.
    __m128 taps;
    if (mask >= 3 && first <= mask - 3) {
        taps = _mm_loadu_ps(line + first);
    } else {
        taps = _mm_setr_ps(line[first], line[(first + 1) & mask], line[(first + 2) & mask], line[(first + 3) & mask]);
    }
    const __m128 dv = _mm_set1_ps(d);
    __m128 t = _mm_mul_ps(_mm_sub_ps(dv, _mm_setr_ps(1.0f, 0.0f, 0.0f, 0.0f)), taps);
    t = _mm_mul_ps(t, _mm_sub_ps(dv, _mm_setr_ps(2.0f, 2.0f, 1.0f, 1.0f)));
    t = _mm_mul_ps(t, _mm_sub_ps(dv, _mm_setr_ps(3.0f, 3.0f, 3.0f, 2.0f)));
    t = _mm_mul_ps(t, _mm_loadu_ps(kLagrangeWeight));
    __m128 sum = _mm_add_ss(t, _mm_shuffle_ps(t, t, 1));
    sum = _mm_add_ss(sum, _mm_shuffle_ps(t, t, 2));
    sum = _mm_add_ss(sum, _mm_shuffle_ps(t, t, 3));
    return _mm_cvtss_f32(sum);
#else
    return LagrangeRead(line[first], line[(first + 1) & mask], line[(first + 2) & mask], line[(first + 3) & mask], d);
#endif
}

// The reads of a fixed delay for a whole block: the taps of sample n start
// at first + n. Four samples at a time where the taps do not wrap.
void PreReadDelay(const float* line, uint32_t mask, uint32_t first, float d, float* out, uint32_t frames) {
    uint32_t n = 0;
#if VYK_DSP_SSE2
    if (mask >= 3 && first <= mask - 3) {
        const uint32_t contiguous = std::min(frames, mask - 3 - first + 1);  // samples whose taps do not wrap
        const __m128 dv = _mm_set1_ps(d);
        const __m128 d1 = _mm_set1_ps(d - 1.0f);
        const __m128 d2 = _mm_set1_ps(d - 2.0f);
        const __m128 d3 = _mm_set1_ps(d - 3.0f);
        const __m128 w0 = _mm_set1_ps(kLagrangeWeight[0]);
        const __m128 w1 = _mm_set1_ps(kLagrangeWeight[1]);
        const __m128 w2 = _mm_set1_ps(kLagrangeWeight[2]);
        const __m128 w3 = _mm_set1_ps(kLagrangeWeight[3]);
        for (; n + 4 <= contiguous; n += 4) {
            const float* s = line + first + n;
            const __m128 t0 = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(_mm_mul_ps(d1, _mm_loadu_ps(s)), d2), d3), w0);
            const __m128 t1 = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(dv, _mm_loadu_ps(s + 1)), d2), d3);
            const __m128 t2 = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(dv, _mm_loadu_ps(s + 2)), d1), d3);
            const __m128 t3 = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(dv, _mm_loadu_ps(s + 3)), d1), d2);
            const __m128 sum =
                _mm_add_ps(_mm_add_ps(_mm_add_ps(t0, _mm_mul_ps(t1, w1)), _mm_mul_ps(t2, w2)), _mm_mul_ps(t3, w3));
            _mm_storeu_ps(out + n, sum);
        }
    }
#endif
    for (; n < frames; ++n) {
        const uint32_t p = first + n;
        out[n] = LagrangeRead(line[p & mask], line[(p + 1) & mask], line[(p + 2) & mask], line[(p + 3) & mask], d);
    }
}

}  // namespace

// Per block: a Delay channel whose time nothing moves reads at fixed taps;
// when none of them reaches a sample written in this block (the delay is
// longer than the block), every read is done here, before the sample loop.
void AVykDsp::PlanDelay(ModulePlan& p, int c, uint32_t frames) {
    const int m = p.m;
    const DspValues& v = *dspValues;
    DelayPlan& d = p.delay[c];
    d = DelayPlan{};
    d.line = delayLine[m][c];
    if (!d.line) return;
    d.fixed = v.numDelayModIns[m][c] == 0 && v.numPitchDelayIns[m][c] == 0 && !delayChangedPrev[m];
    if (!d.fixed) return;
    const float offset = 0.0f + 0.0f;  // neither modulation input: the sample path's a + b
    const float t = ClampIndexRange(currentSettings->TC[m] + offset);
    d.taps = TruncIndex(t);
    d.fraction = float(d.taps + 2) - t;
    if (frames == 0 || !preRead_[m][c]) return;
    for (int32_t back = d.taps - 1; back <= d.taps + 2; ++back) {
        if ((uint32_t(back) & lineMask_) < frames) return;
    }
    const uint32_t w0 = uint32_t(v.writeIndex) & lineMask_;
    PreReadDelay(d.line, lineMask_, (w0 - uint32_t(d.taps + 2)) & lineMask_, d.fraction, preRead_[m][c], frames);
    d.preRead = preRead_[m][c];
}

float AVykDsp::DelaySample(const ModulePlan& p, int c, float x, uint32_t n) {
    const DelayPlan& plan = p.delay[c];
    float* line = plan.line;
    if (!line) return x;
    const int m = p.m;
    const uint32_t mask = lineMask_;
    DspValues& v = *dspValues;
    const int32_t w = v.writeIndex;
    // Only finite samples enter the memory: a line feeding back must not
    // carry a NaN round forever.
    line[uint32_t(w) & mask] = FiniteOrZero(x);
    if (plan.fixed) {
        delayModOffset[m] = 0.0f;
        if (plan.preRead) return plan.preRead[n];
        return LagrangeTaps(line, mask, w, plan.taps, plan.fraction);
    }

    const ourSettingsRecord& s = *currentSettings;
    float a = 0.0f;
    if (v.numDelayModIns[m][c] != 0) {
        a = s.TC[m] * v.delayModIn[m][c];
        v.delayModIn[m][c] = 0.0f;
    }
    float b = 0.0f;
    if (v.numPitchDelayIns[m][c] != 0) {
        b = v.pitchDelayIn[m][c];
        v.pitchDelayIn[m][c] = 0.0f;
    }
    delayModOffset[m] = a + b;
    const float t = ClampIndexRange(s.TC[m] + delayModOffset[m]);

    if (delayChangedPrev[m]) {
        const uint32_t newPos = uint32_t(TruncIndex(writePos - t)) & mask;
        const uint32_t oldPos = uint32_t(TruncIndex(writePos - prevDelayTime[m])) & mask;
        return (float(n) * line[newPos] + float(framesLeft) * line[oldPos]) * invFrames;
    }
    const int32_t i = TruncIndex(t);
    return LagrangeTaps(line, mask, w, i, float(i + 2) - t);
}

float AVykDsp::PitchTrackSample(int m, int c, float x, uint32_t n, float& tracked) {
    ourSettingsRecord& s = *currentSettings;
    DspValues& v = *dspValues;
    float* line = delayLine[m][c];
    if (!line) {
        // No recording: the sample passes; modulations keep sending the last
        // tracked frequency.
        tracked = s.pitch[m][c];
        return x;
    }
    line[uint32_t(v.writeIndex) & lineMask_] = FiniteOrZero(x);
    if (v.writeIndex == delayLength - 1) v.bufferWrapped[m][c] = 1;

    float f;
    if (v.holdCountdown[m][c] > 0.0f) {
        v.holdCountdown[m][c] -= 1.0f;
        f = s.pitch[m][c];
        v.pitchDelayIn[m][c] = 0.0f;
        v.delayModIn[m][c] = 0.0f;
    } else {
        switch (s.wave[m]) {
        case kWaveNoise:
        case kWaveLeftIn:
        case kWaveRightIn:
        case kWaveLRIn:
        case kWaveStereoIn: f = PitchAnalysis(m, c, n); break;
        case kWaveSine:
        case kWaveTriangle:
        case kWaveSquare:
        case kWaveSaw:
        case kWaveSineLFO: f = FiniteOrZero(oscFreqOf_[c]); break;
        default: f = 0.0f; break;  // no signal of its own to analyse: nothing tracked
        }
        const float interval = s.pitchTrackInt[m];
        float countdown;
        if (v.numPitchDelayIns[m][c] == 0) {
            countdown = interval;
            if (v.numDelayModIns[m][c] != 0) {
                countdown = (interval * v.delayModIn[m][c]) + interval;
                v.delayModIn[m][c] = 0.0f;
            }
        } else if (v.numDelayModIns[m][c] == 0) {
            countdown = v.pitchDelayIn[m][c];
            v.pitchDelayIn[m][c] = 0.0f;
        } else {
            countdown = interval + ((interval * v.delayModIn[m][c]) + v.pitchDelayIn[m][c]);
            v.delayModIn[m][c] = 0.0f;
            v.pitchDelayIn[m][c] = 0.0f;
        }
        v.holdCountdown[m][c] = ReloadCountdown(countdown);
        s.pitch[m][c] = f;
    }
    tracked = f;
    return f * twiceInvRate_;
}

// Sum of |sample(p) - sample(p - lag)| over the window, every stride-th
// sample, oldest first. Positions before the ring's start are silence until
// the recording has wrapped, then the ring's far end.
float AVykDsp::DifferenceSum(const float* line, bool wrapped, int32_t w0, int32_t lag, int32_t stride) const {
    const int32_t window = pitchWindow;
    const int32_t first = w0 - window;
    float sum = 0.0f;
    if (first - lag >= 0) {
        for (int32_t j = 0; j <= window; j += stride) {
            sum += std::fabs(line[first + j] - line[first + j - lag]);
        }
        return sum;
    }
    auto at = [&](int32_t p) -> float {
        if (p >= 0) return line[p];
        return wrapped ? line[uint32_t(p) & lineMask_] : 0.0f;
    };
    for (int32_t j = 0; j <= window; j += stride) {
        sum += std::fabs(at(first + j) - at(first + j - lag));
    }
    return sum;
}

namespace {

int32_t MedianOf5(const int32_t (&h)[5][kNumModules][kNumChannels], int m, int c) {
    int32_t v[5];
    for (int a = 0; a < 5; ++a) v[a] = h[a][m][c];
    std::sort(v, v + 5);
    return v[2];
}

int32_t MedianOf3(int32_t a, int32_t b, int32_t c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); }

}  // namespace

float AVykDsp::PitchAnalysis(int m, int c, uint32_t n) {
    DspValues& v = *dspValues;
    const float* line = delayLine[m][c];
    const bool wrapped = v.bufferWrapped[m][c] != 0;
    const int32_t w0 = int32_t(uint32_t(v.writeIndex) & lineMask_);
    const int32_t lagMin = pitchLagMin[m];
    const int32_t lagMax = pitchLagMax[m];
    constexpr float kNone = 2147483648.0f;

    // Coarse search: every fourth lag over every fourth sample; the three
    // smallest sums are kept, best first, a tie going to the shorter lag.
    float bestSum[3] = {kNone, kNone, kNone};
    int32_t bestLag[3] = {-1, -1, -1};
    for (int32_t k = lagMin; k < lagMax; k += 4) {
        const float sum = DifferenceSum(line, wrapped, w0, k, 4);
        if (k < kAmdfScratchSize) amdfScratch[k] = sum;
        int slot = 3;
        while (slot > 0 && sum < bestSum[slot - 1]) --slot;
        if (slot < 3) {
            for (int r = 2; r > slot; --r) {
                bestSum[r] = bestSum[r - 1];
                bestLag[r] = bestLag[r - 1];
            }
            bestSum[slot] = sum;
            bestLag[slot] = k;
        }
    }

    // Fine search around each candidate at full resolution. Without any
    // candidate (empty lag range, or sums that never fall below the bound)
    // the previous lag is repeated.
    int32_t result = bestLag[0] >= 0 ? bestLag[0] : v.lagHistory[0][m][c];
    float bestFine = kNone;
    for (int r = 0; r < 3; ++r) {
        const int32_t q = bestLag[r];
        if (q < 0) break;
        const int32_t end = std::min(q + 3, lagMax);
        for (int32_t k = std::max(q - 2, lagMin); k < end; ++k) {
            const float sum = DifferenceSum(line, wrapped, w0, k, 1);
            if (k < kAmdfScratchSize) amdfScratch[k] = sum;
            if (sum < bestFine) {
                bestFine = sum;
                result = k;
            }
        }
    }

    for (int a = 4; a > 0; --a) v.lagHistory[a][m][c] = v.lagHistory[a - 1][m][c];
    v.lagHistory[0][m][c] = result;
    const int32_t m5 = MedianOf5(v.lagHistory, m, c);

    for (int a = 2; a > 0; --a) v.pitchHistory[a][m][c] = v.pitchHistory[a - 1][m][c];
    v.pitchHistory[0][m][c] = m5;
    const int32_t m3 = MedianOf3(v.pitchHistory[0][m][c], v.pitchHistory[1][m][c], v.pitchHistory[2][m][c]);

    int32_t(&ph)[3][kNumModules][kNumChannels] = v.periodHistory;
    if (ph[1][m][c] < lagMin) ph[1][m][c] = lagMax;
    ph[2][m][c] = ph[1][m][c];
    if (ph[0][m][c] < lagMin) ph[0][m][c] = lagMax;
    ph[1][m][c] = ph[0][m][c];
    ph[0][m][c] = m3;

    const int64_t periodSum = int64_t(ph[0][m][c]) + 2 * int64_t(ph[1][m][c]) + int64_t(ph[2][m][c]);
    const float period = float(periodSum) * 0.25f;
    float f = period == 0.0f ? 15.0f : sampleRate_ / period;
    if (primed == 0 && n <= 4095) f = 15.0f;
    return f;
}

}  // namespace vyk
