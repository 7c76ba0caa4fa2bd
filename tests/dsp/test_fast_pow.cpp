// Raise to Pwr's fast path against the library's pow, bit for bit: its
// kernels within the error bounds the margin is built on, millions of
// ordinary and extreme inputs, and results that land exactly on a rounding
// boundary of float.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>

#include "dsp/DspMath.h"
#include "dsp/FastPow.h"

namespace vyk::test {
namespace {

using dsp::PowTables;

constexpr double kUnit = 0x1p-53;

const PowTables& Tables() {
    static const auto tables = std::make_unique<PowTables>();
    return *tables;
}

// What the engine computes without the fast path.
float Exact(float x, double magnitude, bool modulated, double mod, bool negativeSetting) {
    const double e = modulated ? std::pow(magnitude, mod) : magnitude;
    return dsp::RaiseToPower(x, e, negativeSetting, [](double a, double b) { return std::pow(a, b); });
}

struct Tally {
    long calls = 0;
    long fallbacks = 0;
    long mismatches = 0;
};

// One input through both paths; a mismatch is reported once per table row.
bool Check(Tally& tally, float x, double magnitude, bool modulated, double mod, bool negativeSetting) {
    float fast = 0.0f;
    // As the engine asks: the exponent only for a usable magnitude.
    double e = magnitude;
    if (modulated)
        e = magnitude > 0.0 && magnitude < HUGE_VAL ? dsp::FastExponent(Tables(), std::log2(magnitude), mod) : NAN;
    const bool taken = dsp::FastRaiseToPower(Tables(), x, e, negativeSetting, fast);
    ++tally.calls;
    if (!taken) {
        ++tally.fallbacks;
        return false;
    }
    const float exact = Exact(x, magnitude, modulated, mod, negativeSetting);
    if (std::bit_cast<uint32_t>(fast) == std::bit_cast<uint32_t>(exact)) return true;
    if (tally.mismatches++ == 0) {
        ADD_FAILURE() << std::hexfloat << "x " << x << " magnitude " << magnitude << " modulated " << modulated
                      << " mod " << mod << " negative " << negativeSetting << ": fast " << fast << ", exact " << exact;
    }
    return true;
}

// The two kernels against long double references: the margin rests on
// these bounds (11 and 5 units of 2^-53, see FastPow.h).
TEST(FastPow, KernelsStayWithinTheirErrorBounds) {
    if (std::numeric_limits<long double>::digits < 64) GTEST_SKIP() << "needs an extended long double";
    const PowTables& t = Tables();
    double worstLog = 0.0;
    auto log2At = [&](uint32_t ix) {
        const long double exact = std::log2((long double)std::bit_cast<float>(ix));
        if (exact == 0.0L) return;
        const long double err = std::fabs(((long double)dsp::Log2Kernel(t, ix) - exact) / exact);
        worstLog = std::max(worstLog, double(err) / kUnit);
    };
    // Every float around 1 (where the result is tiny and cancellation
    // would show), every table interval's ends, and a stride through all
    // normal floats below 2.
    for (uint32_t ix = 0x3f800000u - (1u << 18); ix < 0x3f800000u + (1u << 18); ++ix) log2At(ix);
    for (uint32_t i = 0; i <= uint32_t(PowTables::kLogSize); ++i)
        for (uint32_t k : {0u, 1u << 23, 20u << 23, 100u << 23})
            for (int d = -2; d <= 2; ++d)
                log2At(PowTables::kLogOffset - k + (i << (23 - PowTables::kLogBits)) + uint32_t(d));
    for (uint32_t ix = 0x00800000u; ix < 0x40000000u; ix += 997u) log2At(ix);
    EXPECT_LE(worstLog, 11.0);

    double worstExp = 0.0;
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> wide(-160.0, 160.0), narrow(-1.0, 1.0);
    for (int n = 0; n < 2000000; ++n) {
        const double v = (n & 1) ? wide(rng) : narrow(rng);
        const long double exact = std::exp2((long double)v);
        worstExp = std::max(worstExp, double(std::fabs(((long double)dsp::Exp2Kernel(t, v) - exact) / exact)) / kUnit);
    }
    // The reduction's edges: halfway between table points.
    for (int k = -160 * 128; k <= 160 * 128; ++k) {
        for (double d : {-0x1p-40, 0.0, 0x1p-40}) {
            const double v = (k + 0.5) / 128.0 + d;
            const long double exact = std::exp2((long double)v);
            worstExp =
                std::max(worstExp, double(std::fabs(((long double)dsp::Exp2Kernel(t, v) - exact) / exact)) / kUnit);
        }
    }
    EXPECT_LE(worstExp, 5.0);
}

// Random inputs by regime, both with and without power modulation.
TEST(FastPow, MatchesTheLibraryBitForBit) {
    enum class Xs { kAudio, kEveryBinade, kJustBelowOne };
    struct Regime {
        const char* name;
        long count;
        Xs xs;
        double magnitudeLo, magnitudeHi, modLo, modHi;
        // The fast path must pay off where it can. Most fallbacks outside
        // the last two rows are results below the normal floats.
        double maxFallbackRate;
    } regimes[] = {
        {"audio samples, everyday powers", 3000000, Xs::kAudio, 0.05, 6.0, -2.0, 2.0, 5e-3},
        {"audio samples, wide modulation", 2000000, Xs::kAudio, 0.1, 8.0, -12.0, 12.0, 0.05},
        {"every binade of x", 2000000, Xs::kEveryBinade, 0.01, 10.0, -4.0, 4.0, 0.05},
        {"x just below 1, huge exponents", 1000000, Xs::kJustBelowOne, 2.0, 9.0, -10.0, 10.0, 1e-2},
        {"powers near 1", 1000000, Xs::kAudio, 0.999, 1.001, -3.0, 3.0, 1e-3},
        {"exponents beyond the fast range", 500000, Xs::kAudio, 1e-6, 1e6, -40.0, 40.0, 1.0},
    };
    std::mt19937_64 rng(2024);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto bits = [&](uint32_t lo, uint32_t hi) { return std::uniform_int_distribution<uint32_t>(lo, hi)(rng); };
    for (const Regime& g : regimes) {
        SCOPED_TRACE(g.name);
        Tally modulated, plain;
        for (long n = 0; n < g.count; ++n) {
            float x = 0.0f;
            switch (g.xs) {
            case Xs::kAudio: x = float(uniform(-1.2, 1.2)); break;
            case Xs::kEveryBinade:
                x = std::bit_cast<float>(bits(0x00800000u, 0x3f7fffffu) | (n & 1 ? 0x80000000u : 0u));
                break;
            case Xs::kJustBelowOne: x = std::bit_cast<float>(bits(0x3f800000u - 4096u, 0x3f7fffffu)); break;
            }
            const double magnitude = double(float(std::exp(uniform(std::log(g.magnitudeLo), std::log(g.magnitudeHi)))));
            const double mod = double(float(uniform(g.modLo, g.modHi)));
            const bool negativeSetting = (n & 2) != 0;
            Check(modulated, x, magnitude, true, mod, negativeSetting);
            Check(plain, x, magnitude, false, 0.0, negativeSetting);
        }
        EXPECT_EQ(modulated.mismatches + plain.mismatches, 0);
        EXPECT_LE(double(modulated.fallbacks) / double(modulated.calls), g.maxFallbackRate);
        EXPECT_LE(double(plain.fallbacks) / double(plain.calls), g.maxFallbackRate);
    }
}

// Consecutive floats through one power: every rounding situation of the
// result's last bit comes by, including values a hair from a midpoint.
TEST(FastPow, ConsecutiveFloatsThroughOnePower) {
    struct Sweep {
        float magnitude, mod;
        uint32_t firstX;
    } sweeps[] = {
        {3.6f, -0.3f, 0x3f000000u},       {0.3f, -0.6f, 0x3e000000u}, {4.2f, 1.7f, 0x3f700000u},
        {0.2f, 0.45f, 0x3c000000u},       {1.7f, 1.0f, 0x3f400000u},  {4.2f, -7.5f, 0x3a000000u},
        {2.0f, 1.0f, 0x20000000u - 500u},  // squares across the smallest normal float
    };
    for (const Sweep& s : sweeps) {
        SCOPED_TRACE(s.magnitude);
        Tally tally;
        for (uint32_t ix = s.firstX; ix < s.firstX + 1500000u; ++ix) {
            const float x = std::bit_cast<float>(ix);
            Check(tally, x, s.magnitude, true, s.mod, false);
            Check(tally, -x, s.magnitude, false, 0.0, true);
        }
        EXPECT_EQ(tally.mismatches, 0);
        EXPECT_LE(double(tally.fallbacks) / double(tally.calls), 1e-3);
    }
}

// Powers of two and three of a short float are exact doubles, and with an
// odd 25-bit significand they are exactly a midpoint between two floats:
// float() rounds them to even. The fast path cannot see which way, so it
// must leave every one of them to the library.
TEST(FastPow, ExactMidpointsGoToTheLibrary) {
    struct Power {
        double magnitude;
        bool modulated;
        double mod;
        int degree;  // the exponent these give exactly
    } powers[] = {
        {2.0, false, 0.0, 2}, {2.0, true, 1.0, 2}, {4.0, true, 0.5, 2},   {0.25, true, -0.5, 2},
        {3.0, false, 0.0, 3}, {9.0, true, 0.5, 3}, {1.5, false, 0.0, -1},  // -1: x = m^2, result m^3
    };
    for (const Power& p : powers) {
        SCOPED_TRACE(p.magnitude);
        Tally tally;
        long midpoints = 0;
        for (uint32_t n = 1; n < (1u << 13); n += 2) {
            for (int shift : {13, 20, 60}) {
                double x = 0.0, result = 0.0;
                if (p.degree == 2) {
                    x = std::ldexp(double(n), -shift);
                    result = x * x;
                } else {
                    if (n >= 512u) break;
                    const double m = std::ldexp(double(n), -shift / 2);
                    x = p.degree == 3 ? m : m * m;
                    result = m * m * m;
                }
                if (!(x < 1.0) || x != double(float(x))) continue;
                // An odd significand of exactly 25 bits: a float midpoint.
                int exponent = 0;
                const double significand = std::frexp(result, &exponent);
                const double scaled = std::ldexp(significand, 25);
                const bool midpoint = scaled == std::floor(scaled) && std::fmod(scaled, 2.0) == 1.0;
                if (midpoint) ++midpoints;
                for (float sx : {float(x), -float(x)}) {
                    const bool taken = Check(tally, sx, p.magnitude, p.modulated, p.mod, sx < 0.0f);
                    if (midpoint) {
                        EXPECT_FALSE(taken) << std::hexfloat << sx;
                    }
                }
            }
        }
        EXPECT_GT(midpoints, 50);
        EXPECT_EQ(tally.mismatches, 0);
    }
}

// Zeros, NaN, infinities, subnormals, samples at or beyond 1, and settings
// or modulations at the edges: the fast path either matches or declines.
TEST(FastPow, SpecialInputsMatchOrFallBack) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float denorm = std::numeric_limits<float>::denorm_min();
    const float xs[] = {
        0.0f,           -0.0f,           nan,  -nan,  inf,  -inf,  denorm, -denorm, 1e-39f,     1e-30f,
        1.1754942e-38f, 1.17549435e-38f, 0.5f, -0.5f, 1.0f, -1.0f, 3.0f,   -3e38f,  1.0000001f, 0.99999994f};
    const double magnitudes[] = {0.0, 1e-45, 1e-30, 0.01, 0.5, 1.0, 1.0000001, 2.0, 7.3, 1e30, 3.4e38, HUGE_VAL, NAN};
    const double mods[] = {0.0, -0.0, 1e-40, 1.0, -1.0, 15.9, -16.5, 200.0, -200.0, HUGE_VAL, -HUGE_VAL, NAN};
    Tally tally;
    for (float x : xs) {
        for (double magnitude : magnitudes) {
            for (bool negativeSetting : {false, true}) {
                Check(tally, x, magnitude, false, 0.0, negativeSetting);
                for (double mod : mods) Check(tally, x, magnitude, true, mod, negativeSetting);
            }
        }
    }
    EXPECT_EQ(tally.mismatches, 0);
    // Zeros, NaN and samples at or beyond 1 never need the library.
    float y = 0.5f;
    ASSERT_TRUE(dsp::FastRaiseToPower(Tables(), -0.0f, 8.0, false, y));
    EXPECT_EQ(std::bit_cast<uint32_t>(y), std::bit_cast<uint32_t>(-0.0f));
    ASSERT_TRUE(dsp::FastRaiseToPower(Tables(), -inf, 1e-9, false, y));
    EXPECT_EQ(y, -1.0f);
    ASSERT_TRUE(dsp::FastRaiseToPower(Tables(), nan, 2.0, false, y));
    EXPECT_TRUE(std::isnan(y));
}

}  // namespace
}  // namespace vyk::test
