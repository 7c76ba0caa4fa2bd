// Arithmetic the sample loop and the block-wise path share, written once so
// both give the same samples. Every float/double mix here is deliberate: the
// engine must reproduce its reference arithmetic bit for bit.
#pragma once

#include <cmath>
#include <cstdint>

#include "record/SettingsRecord.h"

namespace vyk::dsp {

// Single-precision constants of the oscillators.
constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kThreeHalfPi = 4.712389f;
constexpr float kTwoOverPi = 0.63661975f;
constexpr float kOneOverPi = 0.31830987f;
constexpr float kEdgeWidth = 0.06283186f;  // 2 pi / 100
constexpr float k098Pi = 3.0787609f;
constexpr float k102Pi = 3.2044246f;
constexpr float k104Pi = 3.2672563f;
constexpr float k198Pi = 6.2203536f;
constexpr float kInv098Pi = 0.324806f;
constexpr float kEdgeRate = 25.0f;

// Triangle of a phase in [0, 2 pi): 0 at 0, 1 at pi/2, -1 at 3 pi/2.
inline float Triangle(float p) {
    if (p < kHalfPi) return p * kTwoOverPi;
    if (p < kPi) return (p - kHalfPi) * -kTwoOverPi + 1.0f;
    if (p < kThreeHalfPi) return (kPi - p) * kTwoOverPi;
    return ((p - kThreeHalfPi) - kHalfPi) * kTwoOverPi;
}

// A phase this far out of [0, 2 pi) is first brought back with one fmod step,
// so that the wrap loops below run a handful of times at most: a huge or
// infinite frequency step must not stall or hang the audio thread. A phase
// that is not a number starts again at 0.
inline float ReduceFarPhase(float p) {
    constexpr float kFar = 64.0f * kTwoPi;
    if (p > -kFar && p < kFar) return p;
    if (!std::isfinite(p)) return 0.0f;
    return std::fmod(p, kTwoPi);
}

// Running phase: up from below 0 first, then down from 2 pi and above.
inline float WrapRunningPhase(float p) {
    p = ReduceFarPhase(p);
    while (p < 0.0f) p += kTwoPi;
    while (p >= kTwoPi) p -= kTwoPi;
    return p;
}

// Shaped phase: down first, then up (a tiny negative value ends at 2 pi).
inline float WrapShapedPhase(float s) {
    s = ReduceFarPhase(s);
    while (s >= kTwoPi) s -= kTwoPi;
    while (s < 0.0f) s += kTwoPi;
    return s;
}

// Truncation toward zero as a plain cast does, but defined for every input:
// NaN gives 0 and values beyond +-2^30 stop there, so that index arithmetic
// on the result (adding a few, subtracting from a write index) cannot
// overflow. Every line is at most 2^20 long, so masking gives the same slot
// for any value the cast itself could represent.
constexpr float kIndexLimit = 1073741824.0f;  // 2^30
inline int32_t TruncIndex(float v) {
    if (std::isnan(v)) return 0;
    if (v >= kIndexLimit) return int32_t(1) << 30;
    if (v <= -kIndexLimit) return -(int32_t(1) << 30);
    return static_cast<int32_t>(v);
}
inline float ClampIndexRange(float v) {
    if (std::isnan(v)) return 0.0f;
    if (v > kIndexLimit) return kIndexLimit;
    if (v < -kIndexLimit) return -kIndexLimit;
    return v;
}

// Countdowns (Samp/Hold, pitch-analysis interval) are floats decremented by 1
// per sample. Below 2^24 that step is exact; above 2^25 it would no longer
// change the value and the countdown would never end. A negative or
// non-numeric reload is 0.
constexpr float kMaxCountdown = 16777216.0f;  // 2^24 samples, over 5 minutes at 48 kHz
inline float ReloadCountdown(float v) {
    if (!(v > 0.0f)) return 0.0f;
    return v > kMaxCountdown ? kMaxCountdown : v;
}

inline float FiniteOrZero(float v) { return std::isfinite(v) ? v : 0.0f; }

// Envelope follower with its fourth-power expansion below the threshold.
// The envelope is recursive, so one that overflowed starts again from 0.
inline float EnvFollowStep(float& env, float x, float fract, float scale, float thresh) {
    float e = fract * env + std::fabs(x);
    if (!std::isfinite(e)) e = 0.0f;
    env = e;
    float y = e * scale;
    if (thresh > std::fabs(y)) {
        const float r = y / thresh;
        const float r2 = r * r;
        y = (thresh * r2) * r2;
    }
    return (y + y) - 1.0f;
}

// Raise to Pwr: odd symmetry for a non-negative power setting; a negative
// setting folds negative samples up. Powers in double (`pow` is the library
// power function or a memo of it), result in [-1, 1].
template <class Pow>
inline float RaiseToPower(float x, double exponent, bool negativeSetting, Pow pow) {
    float y = x;
    if (x > 0.0f) {
        y = float(pow(double(x), exponent));
    } else if (x < 0.0f) {
        const float mag = float(pow(-double(x), exponent));
        y = negativeSetting ? mag : -mag;
    }
    if (y > 1.0f) y = 1.0f;
    if (y < -1.0f) y = -1.0f;
    return y;
}

// Third-order Lagrange interpolation at the position d from four taps, the
// oldest first: the products and the order of the sum are the reference's.
// (The weights cannot be formed first: each product chain starts with the
// tap.) Vector forms elsewhere do these very operations lane by lane.
constexpr float kLagrangeWeight[4] = {-0.16666667f, 0.5f, -0.5f, 0.16666667f};
inline float LagrangeRead(float s0, float s1, float s2, float s3, float d) {
    const float t0 = ((((d - 1.0f) * s0) * (d - 2.0f)) * (d - 3.0f)) * kLagrangeWeight[0];
    const float t1 = (((d * s1) * (d - 2.0f)) * (d - 3.0f)) * kLagrangeWeight[1];
    const float t2 = ((d - 3.0f) * ((d * s2) * (d - 1.0f))) * kLagrangeWeight[2];
    const float t3 = ((d - 2.0f) * ((d - 1.0f) * (d * s3))) * kLagrangeWeight[3];
    return ((t0 + t1) + t2) + t3;
}

// Two-pole filter coefficients, shared by LowPass, HighPass and BandPass.
struct FilterCoefs {
    double a1;
    double a2;
    double gain;
    double invQ;
};

inline FilterCoefs ComputeFilterCoefs(int16_t process, float cutoffHz, float q, float invRate) {
    double v = double(cutoffHz * invRate);
    if (v < 0.0) v = -v;
    const double qd = double(q);
    const double invQ = (qd >= 0.01) ? 1.0 / qd : 100.0;
    const double w = v * double(kPi);
    FilterCoefs k;
    k.a1 = (2.0 * std::cos(2.0 * w)) * std::exp(-w * invQ);
    k.a2 = std::exp(-2.0 * w * invQ);
    k.invQ = invQ;
    if (process == kProcLowPass) {
        k.gain = (1.0 - k.a1) + k.a2;
    } else if (process == kProcHighPass) {
        k.gain = std::cos(w);
    } else {
        const double g = (1.0 - k.a1) + k.a2;
        k.gain = std::sqrt(g > 0.0 ? g : 0.0) * std::cos(w);
    }
    return k;
}

// One filter sample. y1/y2 are the last two outputs. A history that is no
// longer finite is cleared (the caller also recomputes the coefficients) so
// the filter recovers at once instead of ringing NaN forever.
inline float FilterStep(int16_t process, const FilterCoefs& k, double& y1, double& y2, float x, bool& reset) {
    const double y = (y1 * k.a1 - k.a2 * y2) + double(x) * k.gain;
    if (!std::isfinite(y)) {
        y1 = 0.0;
        y2 = 0.0;
        reset = true;
        return 0.0f;
    }
    double out;
    if (process == kProcLowPass) {
        out = 0.5 * y;
    } else if (process == kProcHighPass) {
        out = 0.5 * ((y2 + y) - 2.0 * y1);
    } else {
        out = ((y - y1) + (y - y1)) * k.invQ;
    }
    y2 = y1;
    y1 = y;
    return float(out);
}

}  // namespace vyk::dsp
