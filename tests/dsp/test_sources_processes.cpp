// Sources, frequency stage, sample processes and modulation routing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "tests/dsp/EngineFixture.h"

namespace vyk::test {
namespace {

// The float values nearest 2π and π. Phase checks compare against exactly this 2π.
constexpr float kTwoPiF = 6.2831855f;
constexpr float kPiF = 3.1415927f;

// --- Sources -----------------------------------------------------------------

TEST(Sources, WaveformsAtFixedPhases) {
    // At a vanishing phase step the oscillator sits at its initial phase.
    struct Case {
        // Expected output of a module's first sample at the given frequency and initial phase.
        int16_t wave;
        float freq, phase, expect;
    } cases[] = {
        {kWaveSine, 440.0f, kPiF / 2, 1.0f},
        {kWaveTriangle, 440.0f, 0.0f, 0.0f},
        {kWaveTriangle, 440.0f, 1.5707964f, 1.0f},
        {kWaveTriangle, 440.0f, kPiF, 0.0f},
        {kWaveTriangle, 440.0f, 4.712389f, -1.0f},
        {kWaveSquare, 19.9f, 3.1f, 1.0f},
        {kWaveSquare, 19.9f, 3.2f, -1.0f},
        {kWaveSquare, 20.0f, 1.0f, 1.0f},
        {kWaveSquare, 20.0f, kPiF, 0.0f},  // halfway down the edge
        {kWaveSquare, 20.0f, 5.0f, -1.0f},
        {kWaveSaw, 19.9f, kPiF / 2, 0.5f},
        {kWaveSaw, 19.9f, 3.0f * kPiF / 2, -0.5f},
        {kWaveSaw, 20.0f, kPiF / 2, 0.5102042f},
        {kWaveSaw, 20.0f, kPiF, 0.0f},
        {kWaveSaw, 20.0f, 3.0f * kPiF / 2, -0.5102042f},
    };
    // At e.rate = 1e30 a 440 Hz step is about 440 / 1e30 × 2π ≈ 2.8e-27 radians, which is lost
    // when it is added to the phase. The rows at 19.9 and 20 Hz pin the square and saw on both
    // sides of a change in shape: at 20 Hz the square reads 0 at π and the saw's quarter-phase
    // value exceeds 0.5.
    for (const auto& cs : cases) {
        SCOPED_TRACE(testing::Message() << "wave " << cs.wave << " freq " << cs.freq << " phase " << cs.phase);
        TestEngine e;
        e.rate = 1.0e30f;
        e.ClearPatch();
        e.Module(0, cs.wave, kProcNoProcess, true, false);
        e.prog.freq[0] = cs.freq;
        e.prog.initPhase[0] = cs.phase;
        e.Reset();
        auto out = e.RenderSilence(1);
        EXPECT_NEAR(out.l[0], cs.expect, 1e-5);
    }
}

// 441 Hz over 44100 samples is one second, so exactly 441 cycles. The limiter threshold of 10 sits
// well above the ±1 waveforms.
TEST(Sources, FirstSampleAndPeriods) {
    for (int16_t wave : {kWaveSine, kWaveTriangle, kWaveSquare, kWaveSaw}) {
        SCOPED_TRACE(wave);
        TestEngine e;
        e.dsp.limiterThresh = 10.0f;
        e.ClearPatch();
        e.Module(0, wave, kProcNoProcess, true, false);
        e.prog.freq[0] = 441.0f;
        e.prog.initPhase[0] = 0.0f;
        e.Reset();
        auto out = e.RenderSilence(44100);
        if (wave == kWaveSine) {
            // The phase advances before the first sample is taken.
            EXPECT_EQ(out.l[0], std::sin((1.0f / 44100.0f * kTwoPiF) * 441.0f));
        }
        int rising = 0;
        // Counts upward crossings, where a sample ≤ 0 is followed by one > 0. This allows ±1 for
        // where the first cycle starts.
        for (size_t i = 1; i < out.l.size(); ++i) rising += (out.l[i - 1] <= 0.0f && out.l[i] > 0.0f);
        EXPECT_NEAR(rising, 441, 1);
        // After a full second the stored phase of both channels must still lie in [0, 2π).
        for (int c = 0; c < 2; ++c) {
            EXPECT_GE(e.prog.accPhase[0][c], 0.0f);
            EXPECT_LT(e.prog.accPhase[0][c], kTwoPiF);
        }
    }
}

// The list includes NaN. Even then the stored phase must land in range and every output must be
// finite. A phaseDist of 1e20 drives the phase-shape stage to its extreme.
TEST(Sources, PhaseWrapsForAnyStep) {
    // Backwards, enormous and infinite steps all end inside [0, 2 pi) at once.
    for (float f :
         {-500.0f, -3.0e7f, 1.0e30f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(f);
        TestEngine e;
        e.ClearPatch();
        e.Module(0, kWaveSaw, kProcPhaseShape, true, true);
        e.prog.freq[0] = f;
        e.prog.phaseDist[0] = 1.0e20f;
        e.Reset();
        auto out = e.RenderSilence(700);
        for (int c = 0; c < 2; ++c) {
            EXPECT_GE(e.prog.accPhase[0][c], 0.0f);
            EXPECT_LT(e.prog.accPhase[0][c], kTwoPiF);
        }
        for (float x : out.l) ASSERT_TRUE(std::isfinite(x));
    }
}

// For each seed the generator must return the same first 2000 values as the C library's srand and
// rand. Seeds 0 and ones with the top bit set are included.
TEST(Sources, NoiseMatchesTheLibrarySequence) {
    for (uint32_t seed : {0u, 1u, 42u, 0x80000001u, 0xFFFFFFFFu}) {
        NoiseGenerator g(seed);
        srand(seed);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(g.Next(), rand()) << seed << " draw " << i;
    }
}

// A uniform signal on [−1, 1] has mean 0 and mean square 1/3. 200000 samples keep both within the
// 0.01 tolerance.
TEST(Sources, NoiseStatistics) {
    TestEngine e;
    e.dsp.limiterThresh = 10.0f;
    e.ClearPatch();
    e.Module(0, kWaveNoise, kProcNoProcess, true, true);
    e.dsp.SeedNoise(777);
    auto out = e.RenderSilence(200000);
    NoiseGenerator g(777);
    // The left channel takes the first draw and the right the next, both from seed 777. A draw of
    // 2147483647 maps to (2147483647 − 1073741823) × 2^-30 = 1.0 exactly.
    EXPECT_EQ(out.l[0], float(g.Next() - 1073741823) * 0x1p-30f);
    EXPECT_EQ(out.r[0], float(g.Next() - 1073741823) * 0x1p-30f);
    double sum = 0, sq = 0, cross = 0;
    for (size_t i = 0; i < out.l.size(); ++i) {
        ASSERT_LE(std::fabs(out.l[i]), 1.0f);
        sum += out.l[i];
        sq += double(out.l[i]) * out.l[i];
        cross += double(out.l[i]) * out.r[i];
    }
    const double n = double(out.l.size());
    EXPECT_NEAR(sum / n, 0.0, 0.01);
    EXPECT_NEAR(sq / n, 1.0 / 3.0, 0.01);
    EXPECT_NEAR(cross / n, 0.0, 0.01);  // the channels draw separately
}

TEST(Sources, SineLfoFeedsItsOwnDelay) {
    TestEngine e;
    e.ClearPatch();
    e.Module(0, kWaveSineLFO, kProcDelay, true, true);
    e.prog.freq[0] = 6.0f;
    e.prog.initPhase[0] = 0.02f;
    e.prog.TC[0] = 1764.0f;
    e.Split();
    e.Reset();
    float lo = 1e9f, hi = -1e9f;
    for (int b = 0; b < 20; ++b) {
        auto out = e.RenderSilence(512);
        EXPECT_LT(std::fabs(out.l[0]), 1e-9f);
        lo = std::min(lo, e.dsp.delayModOffset[0]);
        hi = std::max(hi, e.dsp.delayModOffset[0]);
    }
    EXPECT_NEAR(1764.0f + lo, 1728.72f, 0.5f);
    EXPECT_NEAR(1764.0f + hi, 1799.28f, 0.5f);
}

// --- Frequency stage ----------------------------------------------------------

TEST(FrequencyStage, QuantizeFrq) {
    // Expected oscFreq after the module's frequency plus freqModIn is quantized in steps of quant
    // semitones from 440 Hz.
    struct Case {
        float freq, quant, modIn, expect;
    } cases[] = {
        {440.0f, 2.0f, 60.0f, 493.8833f},    // 500 Hz snaps to 440 x 2^(2/12)
        {0.0f, 2.0f, 500.0f, 493.8833f},     // 0 Hz quantizes against 440
        {440.0f, 2.0f, -940.0f, 493.8833f},  // a negative frequency is taken as its size
        {0.0f, 1.0f, 0.0f, 0.4296875f},      // ratio 0 stands in as 0.001: 2^-10 x 440
        {440.0f, 12.0f, 400.0f, 880.0f},
    };
    // In the first row 440 + 60 = 500 Hz lies between 440 × 2^(2/12) ≈ 493.88 and 440 × 2^(4/12) ≈
    // 554.37, and the nearer one wins. In the last row 840 Hz, with octave steps, rounds to 880
    // rather than 440. freqModIn is written after Reset so that the first rendered sample reads
    // it.
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.expect);
        TestEngine e;
        e.ClearPatch();
        e.Module(0, kWaveSine, kProcQuantizeFrq, true, false);
        e.prog.freq[0] = cs.freq;
        e.prog.quant[0] = cs.quant;
        e.Reset();
        e.values.freqModIn[0][0] = cs.modIn;
        e.RenderSilence(1);
        EXPECT_NEAR(e.dsp.oscFreq, cs.expect, 1e-3f);
    }
}

// ComputeFrequencyStuff is called directly with freq 0, so the stored phase does not advance and
// the return value is the shaped phase alone. Amount 1 maps 3π/2 to 7.598, beyond 2π, so the
// result wraps to about 1.315. The 0.5 row is the unwrapped midpoint, (4.712 + 7.598) / 2 ≈ 6.155,
// which needs no wrap.
TEST(FrequencyStage, PhaseShapeWorkedNumbers) {
    struct Case {
        float amount, phase, expect;
    } cases[] = {
        {0.0f, 4.712389f, 4.712389f},
        {1.0f, 4.712389f, 7.598f - kTwoPiF},
        {-1.0f, 4.712389f, 6.993f - kTwoPiF},
        {2.0f, 4.712389f, 2 * 7.598f - 2 * kTwoPiF},
        {0.5f, 4.712389f, 0.5f * 4.712389f + 0.5f * 7.598f},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.amount);
        TestEngine e;
        e.prog.freq[0] = 0.0f;
        e.prog.phaseDist[0] = cs.amount;
        e.prog.accPhase[0][0] = cs.phase;
        const float s = e.dsp.ComputeFrequencyStuff(kWaveSine, kProcPhaseShape, 0, 0, 1.0f / 44100.0f * kTwoPiF);
        EXPECT_NEAR(s, cs.expect, 2e-3f);
        EXPECT_EQ(e.prog.accPhase[0][0], cs.phase);  // the running phase stays unshaped
    }
    // Phase Mod scales the amount: 0.5 x (1 + 1) acts as 1.
    TestEngine e;
    // phaseModIn adds to the amount and is cleared once it has been used, so one input affects
    // only one computation.
    e.prog.freq[0] = 0.0f;
    e.prog.phaseDist[0] = 0.5f;
    e.prog.accPhase[0][0] = 4.712389f;
    e.values.phaseModIn[0][0] = 1.0f;
    EXPECT_NEAR(e.dsp.ComputeFrequencyStuff(kWaveSine, kProcPhaseShape, 0, 0, 0.0f), 7.598f - kTwoPiF, 2e-3f);
    EXPECT_EQ(e.values.phaseModIn[0][0], 0.0f);
}

// --- Processes ------------------------------------------------------------------

// Module 0 takes the stereo input through `process`; with `sampleWise` a
// do-nothing Phase Mod from module 1 keeps it off the block-wise path.
void ProcessPatch(TestEngine& e, int16_t process, bool sampleWise) {
    // A limiter threshold of 100 sits far above every input these tests send.
    e.dsp.limiterThresh = 100.0f;
    e.ClearPatch();
    e.Module(0, kWaveStereoIn, process, true, true);
    // Module 1 is neither output nor audible. Its Phase Mod route, with amount 0, exists only to
    // change how module 0 is processed.
    if (sampleWise) {
        e.Module(1, kWaveSine, kProcNoProcess, false, false);
        e.Mod(1, 0, kModPhaseMod, 0, 0.0f);
    }
    e.Split();
}

// DCoffset, power and TC all take the same param, so whichever process a row selects reads its own
// field. Power rows show that a negative power gives |x|^2 = 0.25 for either sign of x, and that
// inputs beyond ±1 clamp. Envelope rows read the envelope y as 2y − 1, so silence gives −1.
TEST(Processes, FormulaTable) {
    struct Case {
        const char* name;
        int16_t process;
        float param;
        float in;
        size_t at;
        float expect;
    } cases[] = {
        {"dc offset", kProcDCOffset, 0.25f, 0.5f, 3, 0.75f},
        {"power 2 positive", kProcRaiseToPwr, 2.0f, 0.5f, 3, 0.25f},
        {"power 2 negative", kProcRaiseToPwr, 2.0f, -0.5f, 3, -0.25f},
        {"power -2 folds", kProcRaiseToPwr, -2.0f, -0.5f, 3, 0.25f},
        {"power -2 positive", kProcRaiseToPwr, -2.0f, 0.5f, 3, 0.25f},
        {"power clamps high", kProcRaiseToPwr, 2.0f, 2.0f, 3, 1.0f},
        {"power clamps low", kProcRaiseToPwr, 2.0f, -2.0f, 3, -1.0f},
        {"power -2 clamps folded", kProcRaiseToPwr, -2.0f, -2.0f, 3, 1.0f},
        {"env follow first sample", kProcEnvFollow, 100.0f, 0.5f, 0, -0.99f},
        {"env follow settles", kProcEnvFollow, 100.0f, 0.5f, 2000, -0.5f},
        {"env follow silence", kProcEnvFollow, 100.0f, 0.0f, 100, -1.0f},
    };
    for (bool sampleWise : {false, true}) {
        for (const auto& cs : cases) {
            SCOPED_TRACE(testing::Message() << cs.name << (sampleWise ? " sample-wise" : " block-wise"));
            TestEngine e;
            ProcessPatch(e, cs.process, sampleWise);
            e.prog.DCoffset[0] = cs.param;
            e.prog.power[0] = cs.param;
            e.prog.TC[0] = cs.param;
            e.prog.envFolFract[0] = 0.98f;
            e.Reset();
            auto out = e.RenderConst(cs.in, cs.in, cs.at + 1);
            // blockMode confirms which path ran: 1 with the Phase Mod route present, −1 without
            // it.
            EXPECT_EQ(e.dsp.blockMode[0], sampleWise ? 1 : -1);
            EXPECT_NEAR(out.l[cs.at], cs.expect, 1e-5f);
        }
    }
}

TEST(Processes, EnvFollowThresholdExpands) {
    TestEngine e;
    ProcessPatch(e, kProcEnvFollow, false);
    e.prog.TC[0] = 100.0f;
    e.prog.envFolFract[0] = 0.0f;
    e.prog.envFolThresh[0] = 0.5f;
    e.Reset();
    auto out = e.RenderConst(25.0f, 25.0f, 2);  // y = 0.25 below 0.5: 0.5 x 0.5^4
    // 2 × 0.03125 − 1 = −0.9375.
    EXPECT_FLOAT_EQ(out.l[1], 2 * 0.03125f - 1);
}

// A power modulation raises the setting to the modulator's value: 40^0 = 1, so the input passes
// unchanged as 0.5^1 = 0.5.
TEST(Processes, PowerModOfZeroActsAsExponentOne) {
    TestEngine e;
    ProcessPatch(e, kProcRaiseToPwr, false);
    e.prog.power[0] = 40.0f;
    e.Module(1, kWaveNoOsc, kProcNoProcess, false, false);
    e.Mod(1, 0, kModPowerMod, 0, 1.0f);
    e.Reset();
    auto out = e.RenderConst(0.5f, 0.5f, 4);
    EXPECT_EQ(out.l[3], 0.5f);
}

// The same 3000 samples go through both paths in 512-frame blocks, and every output sample must
// match bit for bit. The left input is a product of a fast and a slow sine, and the right a
// cosine.
TEST(Processes, BlockWiseAndSampleWiseAgree) {
    std::vector<float> l(3000), r(3000);
    for (size_t i = 0; i < l.size(); ++i) {
        l[i] = 0.8f * std::sin(0.013f * float(i)) * std::sin(0.0007f * float(i));
        r[i] = 0.5f * std::cos(0.21f * float(i));
    }
    for (int16_t process : {kProcEnvFollow, kProcDCOffset, kProcRaiseToPwr, kProcSampHold, kProcLowPass, kProcHighPass,
                            kProcBandPass, kProcNoProcess, kProcQuantizeFrq}) {
        SCOPED_TRACE(process);
        Rendered got[2];
        for (int sampleWise = 0; sampleWise < 2; ++sampleWise) {
            TestEngine e;
            ProcessPatch(e, process, sampleWise != 0);
            // A short hold of 7 gives many hold windows inside each block; every other process
            // uses TC 50.
            e.prog.TC[0] = process == kProcSampHold ? 7.0f : 50.0f;
            e.prog.envFolThresh[0] = 0.3f;
            e.prog.power[0] = -1.5f;
            e.prog.DCoffset[0] = -0.1f;
            e.prog.filterFreq[0] = 700.0f;
            e.prog.filterQ[0] = 3.0f;
            e.Reset();
            got[sampleWise] = e.Render(l, r, 512);
        }
        for (size_t i = 0; i < l.size(); ++i) {
            ASSERT_EQ(got[0].l[i], got[1].l[i]) << i;
            ASSERT_EQ(got[0].r[i], got[1].r[i]) << i;
        }
    }
}

TEST(Processes, SampHoldTiming) {
    std::vector<float> ramp(400), zero(400, 0.0f);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.001f * float(i + 1);
    struct Case {
        bool sampleWise;
        float tc;
    } cases[] = {{true, 100.0f}, {false, 100.0f}, {false, 3.0f}, {true, 3.0f}};
    for (const auto& cs : cases) {
        SCOPED_TRACE(testing::Message() << cs.tc << (cs.sampleWise ? " sample-wise" : " block-wise"));
        TestEngine e;
        ProcessPatch(e, kProcSampHold, cs.sampleWise);
        e.prog.TC[0] = cs.tc;
        e.Reset();
        auto out = e.Render(ramp, zero);
        const size_t period = size_t(cs.tc) + 1;  // a new sample every TC + 1
        // i − i % period is the first sample of the current hold window. With TC 3 the period is
        // 4, so output 6 repeats ramp[4] = 0.005. The ramp never reaches zero, so a stale zero
        // cannot pass.
        for (size_t i = 0; i < ramp.size(); ++i) ASSERT_EQ(out.l[i], ramp[i - i % period]) << i;
    }
}

// Direct form of a two-pole resonator with the published design formulas,
// in double precision throughout.
std::vector<double> ReferenceFilter(int16_t process, double fc, double q, double rate, const std::vector<double>& x) {
    // w = π|fc / rate|, the poles sit at angle 2w with radius exp(−w/Q), and any Q below 0.01
    // counts as 1/Q = 100. With fc = 0 this gives w = 0, r = 1, a1 = 2 and a2 = 1, and a low-pass
    // b of 1 − 2 + 1 = 0.
    const double w = std::fabs(fc / rate) * M_PI;
    const double invQ = q >= 0.01 ? 1.0 / q : 100.0;
    const double r = std::exp(-w * invQ);
    const double a1 = 2.0 * r * std::cos(2.0 * w);
    const double a2 = r * r;
    double b;
    if (process == kProcLowPass) b = 1.0 - a1 + a2;
    else if (process == kProcHighPass) b = std::cos(w);
    else b = std::sqrt(std::max(0.0, 1.0 - a1 + a2)) * std::cos(w);
    std::vector<double> y(x.size());
    double y1 = 0, y2 = 0;
    for (size_t n = 0; n < x.size(); ++n) {
        const double yn = a1 * y1 - a2 * y2 + b * x[n];
        // Halving the low-pass output gives a DC gain of one half: at steady state yn equals x,
        // because b = 1 − a1 + a2. The band-pass output scales the difference of successive states
        // by 2/Q.
        if (process == kProcLowPass) y[n] = yn / 2;
        else if (process == kProcHighPass) y[n] = (yn + y2) / 2 - y1;
        else y[n] = 2.0 * (yn - y1) * invQ;
        y2 = y1;
        y1 = yn;
    }
    return y;
}

TEST(Filters, ImpulseResponsesMatchReference) {
    // Blocks of 256 frames also place block ends inside the 700-frame response.
    const size_t frames = 700;  // spans block ends and the 161-sample recompute
    std::vector<float> impulse(frames, 0.0f);
    impulse[0] = 0.25f;  // small enough that no response reaches the clip
    std::vector<double> impulseD(frames, 0.0);
    impulseD[0] = 0.25;
    struct Case {
        int16_t process;
        float fc, q;
    } cases[] = {{kProcLowPass, 1000.0f, 0.707f}, {kProcLowPass, 40.0f, 1.0f},    {kProcHighPass, 2500.0f, 2.0f},
                 {kProcBandPass, 440.0f, 10.0f},  {kProcBandPass, 5000.0f, 0.5f}, {kProcLowPass, 300.0f, 0.001f}};
    for (const auto& cs : cases) {
        const auto ref = ReferenceFilter(cs.process, cs.fc, cs.q, 44100.0, impulseD);
        for (bool sampleWise : {false, true}) {
            SCOPED_TRACE(testing::Message() << "process " << cs.process << " fc " << cs.fc << " q " << cs.q
                                            << (sampleWise ? " sample-wise" : " block-wise"));
            TestEngine e;
            ProcessPatch(e, cs.process, sampleWise);
            e.prog.filterFreq[0] = cs.fc;
            e.prog.filterQ[0] = cs.q;
            e.Reset();
            auto out = e.Render(impulse, impulse, 256);
            for (size_t i = 0; i < frames; ++i) ASSERT_NEAR(out.l[i], ref[i], 2e-6) << i;
        }
    }
}

TEST(Filters, DcGainsAndDegenerateSettings) {
    auto run = [](int16_t process, float fc, float q, float in, size_t frames) {
        TestEngine e;
        ProcessPatch(e, process, true);
        e.prog.filterFreq[0] = fc;
        e.prog.filterQ[0] = q;
        e.Reset();
        return e.RenderConst(in, in, frames).l;
    };
    // 0.4 through the low-pass's DC gain of one half gives 0.2; the high-pass removes DC entirely.
    EXPECT_NEAR(run(kProcLowPass, 500.0f, 0.7f, 0.4f, 20000).back(), 0.2f, 1e-5f);  // DC gain one half
    EXPECT_NEAR(run(kProcHighPass, 500.0f, 0.7f, 0.4f, 20000).back(), 0.0f, 1e-5f);
    // A negative cutoff must act as its magnitude, and a negative Q as the 0.001 floor, with
    // identical output.
    EXPECT_EQ(run(kProcBandPass, -800.0f, 2.0f, 0.3f, 900), run(kProcBandPass, 800.0f, 2.0f, 0.3f, 900));
    EXPECT_EQ(run(kProcLowPass, 800.0f, -4.0f, 0.3f, 900), run(kProcLowPass, 800.0f, 0.001f, 0.3f, 900));

    TestEngine e;
    ProcessPatch(e, kProcLowPass, true);
    e.prog.filterFreq[0] = 0.0f;
    e.Reset();
    e.RenderConst(0.3f, 0.3f, 3);
    // These are the fc = 0 coefficients that the reference's formulas give.
    EXPECT_EQ(e.dsp.filtA1[0][0], 2.0);
    EXPECT_EQ(e.dsp.filtA2[0][0], 1.0);
    EXPECT_EQ(e.dsp.filtGain[0][0], 0.0);
}

// --- Modulation routing --------------------------------------------------------

struct RouteCase {
    // One modulation type, sent from a module fed the left input to module 1 as set up by dest.
    const char* name;
    int16_t type;
    float amount;
    void (*dest)(TestEngine&);  // builds module 1 (and 3 if needed)
    float effect;               // left output some samples after the step; NaN: not checked
};

// Destination builders: each one sets up module 1 so that the route's effect appears in the left
// output.
void DestRightIn(TestEngine& e) { e.Module(1, kWaveRightIn, kProcNoProcess, true, false); }
void DestRightInBoth(TestEngine& e) { e.Module(1, kWaveRightIn, kProcNoProcess, true, true); }
void DestNoOsc(TestEngine& e) { e.Module(1, kWaveNoOsc, kProcNoProcess, true, false); }
void DestSine(TestEngine& e) {
    e.Module(1, kWaveSine, kProcNoProcess, true, false);
    e.prog.freq[1] = 441.0f;
}
void DestSineDelay(TestEngine& e) {
    DestSine(e);
    e.prog.process[1] = kProcDelay;
    e.prog.TC[1] = 20.0f;
}
void DestSineShape(TestEngine& e) {
    DestSine(e);
    e.prog.process[1] = kProcPhaseShape;
    e.prog.phaseDist[1] = 0.5f;
}
void DestPower(TestEngine& e) {
    e.Module(1, kWaveRightIn, kProcRaiseToPwr, true, false);
    e.prog.power[1] = 2.0f;
}
// Module 1 receives a Mix from module 3 in route slot k. Modulating that route's amount is what
// the test observes.
void DestModAmount(TestEngine& e, int k) {
    e.Module(1, kWaveRightIn, kProcNoProcess, false, false);
    e.Mod(1, k, kModMix, 3, 1.0f);
    e.Module(3, kWaveNoOsc, kProcNoProcess, true, false);
}
void DestModA(TestEngine& e) { DestModAmount(e, 0); }
void DestModB(TestEngine& e) { DestModAmount(e, 1); }

// Each type is rendered once with silence and once with a step at sample 40, and the first
// differing sample is found. Module 0 comes before the destination, module 1, so the step shows at
// sample 40; module 2 comes after it, so one sample later. In the Power Mod row the step gives 2^1
// = 2, so the right input 0.5 becomes 0.25.
TEST(ModulationRouting, EffectAndTimingOfEachType) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const RouteCase cases[] = {
        {"Ampl Mod", kModAmplMod, 1.0f, DestRightIn, 0.5f},
        {"Ring Mod", kModRingMod, 1.0f, DestRightIn, 0.5f},
        {"Mix", kModMix, 1.0f, DestNoOsc, 1.0f},
        {"Pan Mod", kModPanMod, 1.0f, DestRightInBoth, 0.0f},
        {"Freq Mod", kModFreqMod, 1.0f, DestSine, nan},
        {"Delay Mod", kModDelayMod, 1.0f, DestSineDelay, nan},
        {"Phase Mod", kModPhaseMod, 1.0f, DestSineShape, nan},
        {"Power Mod", kModPowerMod, 1.0f, DestPower, 0.25f},
        {"Mod A Mod", kModModAMod, 1.0f, DestModA, 1.0f},
        {"Mod B Mod", kModModBMod, 1.0f, DestModB, 1.0f},
    };
    const size_t step = 40, frames = 64;
    std::vector<float> stepIn(frames, 0.0f), silent(frames, 0.0f), right(frames, 0.5f);
    for (size_t i = step; i < frames; ++i) stepIn[i] = 1.0f;
    for (const auto& cs : cases) {
        for (int modulator : {0, 2}) {
            SCOPED_TRACE(testing::Message() << cs.name << " from module " << modulator);
            Rendered got[2];
            for (int withStep = 0; withStep < 2; ++withStep) {
                TestEngine e;
                e.dsp.limiterThresh = 100.0f;
                e.ClearPatch();
                e.Module(modulator, kWaveLeftIn, kProcNoProcess, false, false);
                e.Mod(modulator, 0, cs.type, 1, cs.amount);
                cs.dest(e);
                e.Split();
                e.Reset();
                got[withStep] = e.Render(withStep ? stepIn : silent, right, 64);
            }
            size_t first = frames;
            for (size_t i = 0; i < frames && first == frames; ++i) {
                if (got[0].l[i] != got[1].l[i]) first = i;
            }
            EXPECT_EQ(first, modulator < 1 ? step : step + 1);
            if (!std::isnan(cs.effect)) {
                EXPECT_NEAR(got[1].l[frames - 4], cs.effect, 1e-6f);
            }
        }
    }
}

// The filter of module 1 recomputes every 161 samples, at samples 161, 322 and so on. A step that
// starts exactly at 161 from module 0 shows at once; module 2's value arrives a sample late and
// only acts from 322.
TEST(ModulationRouting, FilterInputsReachOnlyRecomputingSamples) {
    for (auto type : {kModFilterFrq, kModFilterQ}) {
        for (int modulator : {0, 2}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " from module " << modulator);
            const size_t step = 161, frames = 512;
            std::vector<float> stepIn(frames, 0.0f), silent(frames, 0.0f), right(frames);
            for (size_t i = step; i < frames; ++i) stepIn[i] = 1.0f;
            for (size_t i = 0; i < frames; ++i) right[i] = 0.5f * std::sin(0.1f * float(i));
            Rendered got[2];
            for (int withStep = 0; withStep < 2; ++withStep) {
                TestEngine e;
                e.ClearPatch();
                e.Module(modulator, kWaveLeftIn, kProcNoProcess, false, false);
                e.Mod(modulator, 0, type, 1, 1.0f);
                e.Module(1, kWaveRightIn, kProcLowPass, true, false);
                e.prog.filterFreq[1] = 1000.0f;
                e.prog.filterQ[1] = 2.0f;
                e.Reset();
                got[withStep] = e.Render(withStep ? stepIn : silent, right, 512);
            }
            size_t first = frames;
            for (size_t i = 0; i < frames && first == frames; ++i) {
                if (got[0].l[i] != got[1].l[i]) first = i;
            }
            // A late input misses the recomputing sample and waits for the next.
            EXPECT_EQ(first, modulator < 1 ? 161u : 322u);
        }
    }
}

// Module 0 has no oscillator, so its output is just DCoffset, a constant 1 sent as S&H Mod. This
// stretches a hold of 4 to 4 × (1 + 1) + 1 = 9 samples.
TEST(ModulationRouting, SampHoldModStretchesTheHold) {
    TestEngine e;
    e.ClearPatch();
    e.Module(0, kWaveNoOsc, kProcDCOffset, false, false);
    e.prog.DCoffset[0] = 1.0f;
    e.Mod(0, 0, kModSHMod, 1, 1.0f);
    e.Module(1, kWaveRightIn, kProcSampHold, true, false);
    e.prog.TC[1] = 4.0f;
    e.Reset();
    std::vector<float> ramp(60), zero(60, 0.0f);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.01f * float(i + 1);
    auto out = e.Render(zero, ramp);
    for (size_t i = 0; i < ramp.size(); ++i) ASSERT_EQ(out.l[i], ramp[i - i % 9]) << i;  // 4 x (1 + 1) + 1
}

// The tracker sends 2 × 220 = 440 Hz as Freq Mod and its period, 44100 / 220 ≈ 200.4545 samples,
// as Delay Mod to module 2.
TEST(ModulationRouting, TrackerSendsFrequencyAndPeriod) {
    TestEngine e;
    e.ClearPatch();
    e.Module(0, kWaveSine, kProcPitchTrack, false, false);
    e.prog.freq[0] = 220.0f;
    e.Mod(0, 0, kModFreqMod, 1, 2.0f);
    e.Mod(0, 1, kModDelayMod, 2, 1.0f);
    e.Module(1, kWaveSine, kProcNoProcess, true, false);  // right channel idle
    e.prog.freq[1] = 1000.0f;
    e.Module(2, kWaveNoOsc, kProcDelay, true, false);
    e.prog.TC[2] = 50.0f;
    e.Split();
    e.Reset();
    e.RenderSilence(1);
    EXPECT_EQ(e.dsp.oscFreq, 440.0f);
    EXPECT_NEAR(e.dsp.delayModOffset[2], 200.4545f, 1e-3f);
    // A tracked frequency of 0 adds nothing.
    e.prog.freq[0] = 0.0f;
    e.Reset();
    e.RenderSilence(1);
    EXPECT_EQ(e.dsp.delayModOffset[2], 0.0f);
}

// Out-of-range destinations and module 1, which is switched off, must all leave every mixIn slot
// at zero. The output is then module 0's offset alone.
TEST(ModulationRouting, InvalidDestinationsWriteNothing) {
    for (int dest : {8, -1, 17286, 1}) {
        TestEngine e;
        e.ClearPatch();
        e.Module(0, kWaveNoOsc, kProcDCOffset, true, false);
        e.prog.DCoffset[0] = 0.5f;
        e.Mod(0, 0, kModMix, dest, 1.0f);
        e.Mod(0, 1, kModRingMod, dest, 1.0f);
        // module 1 stays off
        auto out = e.RenderSilence(8);
        EXPECT_EQ(out.l[7], 0.5f);
        for (int m = 0; m < kNumModules; ++m) EXPECT_EQ(e.values.mixIn[m][0], 0.0f);
    }
}

}  // namespace
}  // namespace vyk::test
