// Raise to Pwr without the library's pow where that provably gives the same
// float. The sound is defined by float(pow(|x|, E)) with E = pow(magnitude,
// mod) under power modulation: two library powers per sample and channel.
// Here |x|^E is approximated in double through table-driven log2 and exp2
// with a proven relative error. A float result is taken from it only when
// the whole error interval lies between two rounding boundaries of float
// (midpoints between adjacent floats), so the library's own result, which
// also lies in that interval, rounds to the same float. Otherwise, and for
// every case outside the analysed ranges, the caller computes exactly.
//
// Error budget (relative, in units of u = 2^-53; the library's pow, log2
// and exp2 are taken at 1 ulp = 2u, though they are documented near 0.5):
//   log2 kernel, r = z invc - 1 exact, |r| <= 2^-9, degree 6:     11 u
//   exp2 kernel, f exact, |f| <= 2^-8, degree 5, table 2u:          5 u
//   L = log2(magnitude) 2u; u = mod L rounded: |du| <= 3u |u|
//   E = exp2(u): 3 ln2 |u| u + 5 u, at most 72 u for |u| <= 32
//   t = E log2|x| rounded: |dt| <= (72 + 11 + 1) u |t|
//   the library's E (2u) moves its result by 2 ln2 |t| u; its pow and
//   our exp2 add 2u + 5u
// For |t| <= 126.1 (a normal float result) the sum stays below 2^-40; the
// result is used only 2^-38 or more from a midpoint.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace vyk::dsp {

struct PowTables {
    static constexpr int kLogBits = 8;
    static constexpr int kLogSize = 1 << kLogBits;
    static constexpr int kExpBits = 7;
    static constexpr int kExpSize = 1 << kExpBits;
    // Float bits where the log2 reduction starts: z runs over [0.70, 1.40)
    // and 1.0 lies in the middle of its interval (which gets invc = 1).
    static constexpr uint32_t kLogOffset = 0x3f334000u;

    double invc[kLogSize];  // about 1/z over the interval, multiples of 2^-28
    double logc[kLogSize];  // -log2(invc)
    double exp2[kExpSize];  // 2^(j/128)

    PowTables() {
        for (int i = 0; i < kLogSize; ++i) {
            const double lo = double(std::bit_cast<float>(kLogOffset + (uint32_t(i) << (23 - kLogBits))));
            const double hi = double(std::bit_cast<float>(kLogOffset + (uint32_t(i + 1) << (23 - kLogBits))));
            // 29 significant bits at most: z invc is exact for a float z.
            const double c = (lo <= 1.0 && 1.0 < hi) ? 1.0 : std::nearbyint(0x1p28 * (2.0 / (lo + hi))) * 0x1p-28;
            invc[i] = c;
            logc[i] = -std::log2(c);
        }
        for (int j = 0; j < kExpSize; ++j) exp2[j] = std::exp2(double(j) / kExpSize);
    }
};

// log2 of a positive normal float given by its bits, relative error <= 11u.
inline double Log2Kernel(const PowTables& T, uint32_t ix) {
    const uint32_t tmp = ix - PowTables::kLogOffset;
    const int i = int((tmp >> (23 - PowTables::kLogBits)) & (PowTables::kLogSize - 1));
    const int k = int32_t(tmp) >> 23;
    const double z = double(std::bit_cast<float>(ix - (tmp & 0xff800000u)));
    const double r = z * T.invc[i] - 1.0;  // exact
    const double r2 = r * r;
    const double q =
        ((0x1.71547652b82fep+0 + r * -0x1.71547652b82fep-1) + r2 * (0x1.ec709dc3a03fdp-2 + r * -0x1.71547652b82fep-2)) +
        (r2 * r2) * (0x1.2776c50ef9bfep-2 + r * -0x1.ec709dc3a03fdp-3);
    return (double(k) + T.logc[i]) + r * q;
}

// 2^v for |v| <= 160, relative error <= 5u; the result is a normal double.
inline double Exp2Kernel(const PowTables& T, double v) {
    constexpr double kShift = 0x1.8p52;
    const double shifted = v * PowTables::kExpSize + kShift;
    const int64_t ki = int64_t(std::bit_cast<uint64_t>(shifted)) - int64_t(std::bit_cast<uint64_t>(kShift));
    const double kd = shifted - kShift;
    const double f = v - kd * (1.0 / PowTables::kExpSize);  // exact, |f| <= 2^-8
    const double f2 = f * f;
    const double q =
        ((0x1.62e42fefa39efp-1 + f * 0x1.ebfbdff82c58fp-3) + f2 * (0x1.c6b08d704a0c0p-5 + f * 0x1.3b2ab6fba4e77p-7)) +
        (f2 * f2) * 0x1.5d87fe78a6731p-10;
    const double scale = std::bit_cast<double>(uint64_t(1023 + (ki >> PowTables::kExpBits)) << 52);
    return (T.exp2[ki & (PowTables::kExpSize - 1)] * (1.0 + f * q)) * scale;
}

// E = pow(magnitude, mod) approximated as 2^(mod log2Magnitude), where
// log2Magnitude is the library's log2 of a positive finite magnitude; NaN
// where the bounds above do not hold (E itself may then be NaN).
inline double FastExponent(const PowTables& T, double log2Magnitude, double mod) {
    const double u = mod * log2Magnitude;
    if (!(std::fabs(u) <= 32.0)) return NAN;
    return Exp2Kernel(T, u);
}

// RaiseToPower(x, e, negativeSetting, pow) where e is the exact exponent
// (the magnitude) or FastExponent's. False when the caller must compute
// exactly; y is then left alone.
inline bool FastRaiseToPower(const PowTables& T, float x, double e, bool negativeSetting, float& y) {
    if (!(e > 0.0 && e < HUGE_VAL)) return false;
    if (!(x > 0.0f || x < 0.0f)) {  // 0 and NaN pass unchanged
        y = x;
        return true;
    }
    const bool up = x > 0.0f || negativeSetting;
    const uint32_t ix = std::bit_cast<uint32_t>(x) & 0x7fffffffu;
    if (ix >= 0x3f800000u) {  // |x| >= 1 and E >= 0: at least 1 before the clamp
        y = up ? 1.0f : -1.0f;
        return true;
    }
    if (ix < 0x00800000u) return false;  // subnormal

    const double t = e * Log2Kernel(T, ix);
    float mag = 0.0f;
    // Below 2^-151 (with room for the error) the float is +0.
    if (!(t < -151.0)) {
        if (!(t >= -126.0)) return false;  // a subnormal float
        const double p = Exp2Kernel(T, t);
        const uint64_t bits = std::bit_cast<uint64_t>(p);
        // A normal float, and not within 2^-36 of the smallest: where tiny
        // results flush to zero (tininess may be judged before rounding),
        // both paths must still agree.
        if (bits <= (uint64_t(1023 - 126) << 52) + (uint64_t(1) << 16)) return false;
        // Double bits below the float's last one: 2^28 is the midpoint. More
        // than 2^15 from it keeps every value within 2^-38 of p on one side.
        const int64_t low = int64_t(bits & ((uint64_t(1) << 29) - 1)) - (int64_t(1) << 28);
        if (low <= (int64_t(1) << 15) && low >= -(int64_t(1) << 15)) return false;
        mag = float(p);  // at most 1 as t <= 0, so the clamp has nothing to do
    }
    y = up ? mag : -mag;
    return true;
}

}  // namespace vyk::dsp
