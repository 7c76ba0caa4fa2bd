// The per-sample processes: envelope follower, DC offset, power law,
// sample-and-hold, the two-pole filters, the delay line and the pitch tracker.
#include <algorithm>
#include <cmath>

#include "dsp/AVykDsp.h"
#include "dsp/DspMath.h"

namespace vyk {

using namespace dsp;

float AVykDsp::ProcessSample(int m, int c, float x, uint32_t n, float& tracked) {
    const ourSettingsRecord& s = *currentSettings;
    switch (s.process[m]) {
    case kProcEnvFollow: return EnvFollowSample(m, c, x);
    case kProcPitchTrack: return PitchTrackSample(m, c, x, n, tracked);
    case kProcDCOffset: return x + s.DCoffset[m];
    case kProcRaiseToPwr: return RaiseToPwrSample(m, c, x);
    case kProcDelay: return DelaySample(m, c, x, n);
    case kProcSampHold: return SampHoldSample(m, c, x);
    case kProcLowPass:
    case kProcHighPass:
    case kProcBandPass: return FilterSample(m, c, x);
    default:
        // No Process, Quantize Frq and PhaseShape (their work is in the
        // frequency stage) and values no menu offers pass the sample.
        return x;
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
    double e = magnitude;
    if (v.numPowerIns[m][c] != 0) {
        e = std::pow(magnitude, double(v.powerModIn[m][c]));
        v.powerModIn[m][c] = 0.0f;
    }
    return RaiseToPower(x, e, s.power[m] < 0.0f);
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

float AVykDsp::FilterSample(int m, int c, float x) {
    const ourSettingsRecord& s = *currentSettings;
    DspValues& v = *dspValues;
    const int16_t process = s.process[m];
    FilterCoefs k;
    if (filtCountdown[m][c] > 0) {
        filtCountdown[m][c] -= 1;
        k = {filtA1[m][c], filtA2[m][c], filtGain[m][c], filtInvQ[m][c]};
    } else {
        const float base = s.numFilterPitchIns[m][c] != 0 ? v.filterPitchIn[m][c] : s.filterFreq[m];
        k = ComputeFilterCoefs(process, base + v.filterFreqModIn[m][c], s.filterQ[m] + v.filterQModIn[m][c], invRate_);
        filtA1[m][c] = k.a1;
        filtA2[m][c] = k.a2;
        filtGain[m][c] = k.gain;
        if (process == kProcBandPass) filtInvQ[m][c] = k.invQ;
        filtCountdown[m][c] = 160;
    }
    bool reset = false;
    const float y = FilterStep(process, k, v.filterHist[m][0][c], v.filterHist[m][1][c], x, reset);
    if (reset) filtCountdown[m][c] = 0;  // recompute at once: the coefficients may be the cause
    v.filterFreqModIn[m][c] = 0.0f;
    v.filterQModIn[m][c] = 0.0f;
    v.filterPitchIn[m][c] = 0.0f;
    currentSettings->numFilterPitchIns[m][c] = 0;
    return y;
}

float AVykDsp::DelaySample(int m, int c, float x, uint32_t n) {
    const ourSettingsRecord& s = *currentSettings;
    DspValues& v = *dspValues;
    float* line = delayLine[m][c];
    if (!line) return x;
    const uint32_t mask = lineMask_;
    // Only finite samples enter the memory: a line feeding back must not
    // carry a NaN round forever.
    line[uint32_t(v.writeIndex) & mask] = FiniteOrZero(x);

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
    const int32_t w = v.writeIndex;
    const float s0 = line[uint32_t(w - (i + 2)) & mask];
    const float s1 = line[uint32_t(w - (i + 1)) & mask];
    const float s2 = line[uint32_t(w - i) & mask];
    const float s3 = line[uint32_t(w - (i - 1)) & mask];
    const float d = float(i + 2) - t;
    const float t0 = ((((d - 1.0f) * s0) * (d - 2.0f)) * (d - 3.0f)) * -0.16666667f;
    const float t1 = (((d * s1) * (d - 2.0f)) * (d - 3.0f)) * 0.5f;
    const float t2 = ((d - 3.0f) * ((d * s2) * (d - 1.0f))) * -0.5f;
    const float t3 = ((d - 2.0f) * ((d - 1.0f) * (d * s3))) * 0.16666667f;
    return ((t0 + t1) + t2) + t3;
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
        case kWaveSineLFO: f = FiniteOrZero(oscFreq); break;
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

int32_t MedianOf3(int32_t a, int32_t b, int32_t c) {
    return std::max(std::min(a, b), std::min(std::max(a, b), c));
}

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
