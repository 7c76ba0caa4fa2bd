// Sources: silence, host inputs, oscillators, noise and the Sine LFO, and the
// frequency stage the oscillators share (Quantize Frq, phase, PhaseShape).
#include <cmath>

#include "dsp/AVykDsp.h"
#include "dsp/DspMath.h"

namespace vyk {

using namespace dsp;

namespace {

float Triangle(float p) {
    if (p < kHalfPi) return p * kTwoOverPi;
    if (p < kPi) return (p - kHalfPi) * -kTwoOverPi + 1.0f;
    if (p < kThreeHalfPi) return (kPi - p) * kTwoOverPi;
    return ((p - kThreeHalfPi) - kHalfPi) * kTwoOverPi;
}

// Below 20 Hz hard edges; from 20 Hz every jump is a short sine segment.
float Square(float p, bool smooth) {
    if (!smooth) return p < kPi ? 1.0f : -1.0f;
    if (p < kEdgeWidth) return std::sin(p * kEdgeRate);
    if (p < k098Pi) return 1.0f;
    if (p < k102Pi) return std::sin((p - k104Pi) * kEdgeRate);
    if (p < k198Pi) return -1.0f;
    return std::sin((p - kTwoPi) * kEdgeRate);
}

float Saw(float p, bool smooth) {
    if (!smooth) return p < kPi ? p * kOneOverPi : (kTwoPi - p) * -kOneOverPi;
    if (p < k098Pi) return p * kInv098Pi;
    if (p < k102Pi) return std::sin((p - k104Pi) * kEdgeRate);
    return -((p - k102Pi) * -kInv098Pi + 1.0f);
}

}  // namespace

float AVykDsp::SourceSample(int m, int c, uint32_t n) {
    ourSettingsRecord& s = *currentSettings;
    const int16_t wave = s.wave[m];
    switch (wave) {
    case kWaveLeftIn:
    case kWaveRightIn:
    case kWaveLRIn:
    case kWaveStereoIn:
        return oscBuffer[m][c][n];
    case kWaveSine:
        return std::sin(ComputeFrequencyStuff(wave, s.process[m], m, c, phaseStep_));
    case kWaveTriangle:
        return Triangle(ComputeFrequencyStuff(wave, s.process[m], m, c, phaseStep_));
    case kWaveSquare:
        return Square(ComputeFrequencyStuff(wave, s.process[m], m, c, phaseStep_), !(s.freq[m] < 20.0f));
    case kWaveSaw:
        return Saw(ComputeFrequencyStuff(wave, s.process[m], m, c, phaseStep_), !(s.freq[m] < 20.0f));
    case kWaveNoise:
        return float(noise_.Next() - 1073741823) * 9.31322574615478515625e-10f;  // 2^-30
    case kWaveSineLFO: {
        const float p = ComputeFrequencyStuff(wave, s.process[m], m, c, phaseStep_);
        float& in = dspValues->delayModIn[m][c];
        in = float(double(in) + double(s.initPhase[m]) * std::sin(double(p)));
        return 0.0f;
    }
    default:
        // No Osc, and source values no menu offers: silence.
        return 0.0f;
    }
}

float AVykDsp::ComputeFrequencyStuff(int32_t wave, int32_t process, int32_t module, int32_t channel, float phaseScale) {
    (void)wave;  // every oscillator shares this stage
    if (!currentSettings || !dspValues || module < 0 || module >= kNumModules || channel < 0 || channel >= kNumChannels) {
        return 0.0f;
    }
    ourSettingsRecord& s = *currentSettings;
    DspValues& v = *dspValues;
    const int m = module;
    const int c = channel;

    float f;
    if (s.numPitchIns[m][c] != 0) {
        f = v.pitchFreqIn[m][c] + v.freqModIn[m][c];
        v.pitchFreqIn[m][c] = 0.0f;
        v.freqModIn[m][c] = 0.0f;
        s.numPitchIns[m][c] = 0;
    } else {
        f = s.freq[m] + v.freqModIn[m][c];
        v.freqModIn[m][c] = 0.0f;
    }

    if (process == kProcQuantizeFrq) {
        f = std::fabs(f);
        const float reference = s.freq[m] > 0.0f ? s.freq[m] : 440.0f;
        float r = f / reference;
        if (r == 0.0f) r = 0.001f;
        const float q = s.quant[m];
        // The step count stays a double: no integer conversion to overflow
        // for a tiny step or an extreme ratio.
        const double k = std::nearbyint((double(12.0f / q) * std::log(double(r))) * 1.4426950216293335);
        const float e = float(double(q * 0.083333336f) * k);
        f = float(std::pow(2.0, double(e))) * reference;
    }

    oscFreq = f;
    s.accPhase[m][c] = WrapRunningPhase(s.accPhase[m][c] + phaseScale * f);
    if (process != kProcPhaseShape) return s.accPhase[m][c];

    float a = s.phaseDist[m] + s.phaseDist[m] * v.phaseModIn[m][c];
    v.phaseModIn[m][c] = 0.0f;
    float p = s.accPhase[m][c];
    if (p < kHalfPi) p += kTwoPi;
    float shaped;
    if (a == 0.0f) {
        shaped = p;
    } else {
        float t;
        if (a > 0.0f) {
            const float u = (p - kHalfPi) * 0.25f;
            t = float(double(kTwoPi) * std::pow(std::sin(double(u)), double(0.12f)) + double(kHalfPi));
        } else {
            a = -a;
            const float u = (p - kHalfPi) * 0.25f + kThreeHalfPi;
            t = float(double(kTwoPi) * std::pow(std::sin(double(u)) + 1.0, double(0.12f)) + double(kHalfPi));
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
