// Sources: silence, host inputs, oscillators, noise and the Sine LFO, and the
// frequency stage the oscillators share (Quantize Frq, phase, PhaseShape).
#include <cmath>

#include "dsp/AVykDsp.h"
#include "dsp/DspMath.h"

namespace vyk {

using namespace dsp;

// ---- Memos of library functions -------------------------------------------

namespace {

// A one-entry memo: `compute` runs only when the keys differ from the last
// call's (the two channels of a module usually ask for the same value).
template <class M, class F>
double Remembered(M& memo, uint64_t key0, uint64_t key1, F compute) {
    if (!memo.valid || memo.key[0] != key0 || memo.key[1] != key1) {
        memo.key[0] = key0;
        memo.key[1] = key1;
        memo.value = compute();
        memo.valid = true;
    }
    return memo.value;
}

}  // namespace

float AVykDsp::MemoSinf(int m, float x) {
    return float(Remembered(sinfMemo_[m], BitsOf(x), 0, [x] { return double(std::sin(x)); }));
}

double AVykDsp::MemoSin(int m, double x) {
    return Remembered(sinMemo_[m], BitsOf(x), 0, [x] { return std::sin(x); });
}

double AVykDsp::MemoPow(int m, double x, double e) {
    return Remembered(powMemo_[m], BitsOf(x), BitsOf(e), [x, e] { return std::pow(x, e); });
}

double AVykDsp::MemoLog2(int m, double x) {
    return Remembered(log2Memo_[m], BitsOf(x), 0, [x] { return std::log2(x); });
}

// Raise to Pwr's fast exponent (NaN where it has none).
double AVykDsp::MemoFastExponent(int m, double magnitude, double mod) {
    return Remembered(exponentMemo_[m], BitsOf(magnitude), BitsOf(mod), [&] {
        return magnitude > 0.0 && magnitude < HUGE_VAL ? FastExponent(powTables_, MemoLog2(m, magnitude), mod) : NAN;
    });
}

// ---- Sources ----------------------------------------------------------------

template <AVykDsp::SourceKind S, class Ch>
typename Ch::F AVykDsp::SourceSample(Ch ch, const ModulePlan& p, uint32_t n) {
    using F = typename Ch::F;
    const int m = p.m;
    if constexpr (S == SourceKind::kSilent) {
        // No Osc, and source values no menu offers.
        return Ch::Splat(0.0f);
    } else if constexpr (S == SourceKind::kInput) {
        return ch.Map([&](int c, int) { return oscBuffer[m][c][n]; });
    } else if constexpr (S == SourceKind::kNoise) {
        // One draw per channel, left first.
        return ch.Map([&](int, int) {
            return float(noise_.Next() - 1073741823) * 9.31322574615478515625e-10f;  // 2^-30
        });
    } else if constexpr (S == SourceKind::kSineLFO) {
        // Modulates the module's own delay time: depth x sin(phase), summed in
        // double precision into the delay-modulation input.
        const F phase = FrequencyStage(ch, m, p.process, phaseStep_);
        float* in = dspValues->delayModIn[m];
        const typename Ch::D sine = ch.MapD([&](int, int lane) { return MemoSin(m, double(Ch::Get(phase, lane))); });
        ch.Store(in, Ch::Narrow(Ch::Widen(ch.Load(in)) + Ch::Splat(double(currentSettings->initPhase[m])) * sine));
        return Ch::Splat(0.0f);
    } else {
        const F phase = FrequencyStage(ch, m, p.process, phaseStep_);
        switch (p.wave) {
        case kWaveSine: return ch.Map([&](int, int lane) { return MemoSinf(m, Ch::Get(phase, lane)); });
        case kWaveTriangle: return ch.Map([&](int, int lane) { return Triangle(Ch::Get(phase, lane)); });
        case kWaveSquare:
            // Below 20 Hz hard edges; from 20 Hz every jump is a short sine segment.
            return ch.Map([&](int, int lane) {
                const float q = Ch::Get(phase, lane);
                if (!p.smoothEdges) return q < kPi ? 1.0f : -1.0f;
                if (q < kEdgeWidth) return MemoSinf(m, q * kEdgeRate);
                if (q < k098Pi) return 1.0f;
                if (q < k102Pi) return MemoSinf(m, (q - k104Pi) * kEdgeRate);
                if (q < k198Pi) return -1.0f;
                return MemoSinf(m, (q - kTwoPi) * kEdgeRate);
            });
        default:  // kWaveSaw
            return ch.Map([&](int, int lane) {
                const float q = Ch::Get(phase, lane);
                if (!p.smoothEdges) return q < kPi ? q * kOneOverPi : (kTwoPi - q) * -kOneOverPi;
                if (q < k098Pi) return q * kInv098Pi;
                if (q < k102Pi) return MemoSinf(m, (q - k104Pi) * kEdgeRate);
                return -((q - k102Pi) * -kInv098Pi + 1.0f);
            });
        }
    }
}

// ---- Frequency stage ------------------------------------------------------

float AVykDsp::ComputeFrequencyStuff(int32_t wave, int32_t process, int32_t module, int32_t channel, float phaseScale) {
    (void)wave;  // every oscillator shares this stage
    if (!currentSettings || !dspValues || module < 0 || module >= kNumModules || channel < 0 ||
        channel >= kNumChannels) {
        return 0.0f;
    }
    return FrequencyStage(OneChannel{channel}, module, process, phaseScale);
}

template <class Ch>
typename Ch::F AVykDsp::FrequencyStage(Ch ch, int m, int32_t process, float phaseScale) {
    using F = typename Ch::F;
    ourSettingsRecord& s = *currentSettings;
    DspValues& v = *dspValues;

    // Frequencies sent by a PitchTrack module replace the module's own for
    // this sample; the Freq Mod input adds to either.
    F f = Ch::Splat(s.freq[m]) + ch.Load(v.freqModIn[m]);
    if (ch.AnyNonZero(s.numPitchIns[m])) {
        const typename Ch::M tracked = ch.NonZero(s.numPitchIns[m]);
        f = Ch::Select(tracked, ch.Load(v.pitchFreqIn[m]) + ch.Load(v.freqModIn[m]), f);
        ch.Store(v.pitchFreqIn[m], Ch::Select(tracked, Ch::Splat(0.0f), ch.Load(v.pitchFreqIn[m])));
        ch.Clear(s.numPitchIns[m]);
    }
    ch.Store(v.freqModIn[m], Ch::Splat(0.0f));

    if (process == kProcQuantizeFrq) f = ch.Map([&](int, int lane) { return QuantizeFrequency(m, Ch::Get(f, lane)); });

    for (int lane = 0; lane < Ch::kLanes; ++lane) oscFreqOf_[ch.Channel(lane)] = Ch::Get(f, lane);
    oscFreq = Ch::Get(f, Ch::kLanes - 1);

    F phase = ch.Load(s.accPhase[m]) + Ch::Splat(phaseScale) * f;
    // A phase already in [0, 2 pi) is what the wrap would return (NaN is not in it).
    if (!Ch::All(Ch::Within(phase, 0.0f, kTwoPi)))
        phase = ch.Map([&](int, int lane) { return WrapRunningPhase(Ch::Get(phase, lane)); });
    ch.Store(s.accPhase[m], phase);
    if (process != kProcPhaseShape) return phase;
    return ch.Map([&](int c, int lane) { return PhaseShape(m, c, Ch::Get(phase, lane)); });
}

// Snaps f to the grid of `quant` semitones anchored at the module's own
// frequency (440 Hz when that is 0 or negative).
float AVykDsp::QuantizeFrequency(int m, float f) {
    const ourSettingsRecord& s = *currentSettings;
    f = std::fabs(f);
    const float reference = s.freq[m] > 0.0f ? s.freq[m] : 440.0f;
    float r = f / reference;
    if (r == 0.0f) r = 0.001f;
    const float q = s.quant[m];
    // The step count stays a double: no integer conversion to overflow for a
    // tiny step or an extreme ratio.
    const double k = std::nearbyint((double(12.0f / q) * std::log(double(r))) * 1.4426950216293335);
    const float e = float(double(q * 0.083333336f) * k);
    return float(MemoPow(m, 2.0, double(e))) * reference;
}

// PhaseShape: bends the running phase p of channel c; accPhase keeps the
// unbent phase.
float AVykDsp::PhaseShape(int m, int c, float phase) {
    const ourSettingsRecord& s = *currentSettings;
    DspValues& v = *dspValues;
    float a = s.phaseDist[m] + s.phaseDist[m] * v.phaseModIn[m][c];
    v.phaseModIn[m][c] = 0.0f;
    float p = phase;
    if (p < kHalfPi) p += kTwoPi;
    float shaped;
    if (a == 0.0f) {
        shaped = p;
    } else {
        float t;
        if (a > 0.0f) {
            const float u = (p - kHalfPi) * 0.25f;
            t = float(double(kTwoPi) * MemoPow(m, MemoSin(m, double(u)), double(0.12f)) + double(kHalfPi));
        } else {
            a = -a;
            const float u = (p - kHalfPi) * 0.25f + kThreeHalfPi;
            t = float(double(kTwoPi) * MemoPow(m, MemoSin(m, double(u)) + 1.0, double(0.12f)) + double(kHalfPi));
        }
        if (a == 1.0f) {
            shaped = t;
        } else if (a < 1.0f) {
            shaped = (1.0f - a) * p + a * t;
        } else {
            shaped = a * t;
        }
    }
    return WrapShapedPhase(shaped);
}

}  // namespace vyk
