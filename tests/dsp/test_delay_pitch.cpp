// Delay lines, pitch tracker and the block-wise path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/dsp/EngineFixture.h"

namespace vyk::test {
namespace {

// Module 0: Stereo In through Delay, routed to both outputs. With
// `sampleWise` a do-nothing Phase Mod from module 1 keeps it in the sample
// loop (Lagrange reads); otherwise it runs block-wise (whole-sample reads).
void DelayPatch(TestEngine& e, float tc, bool sampleWise) {
    e.dsp.limiterThresh = 100.0f;
    e.ClearPatch();
    e.Module(0, kWaveStereoIn, kProcDelay, true, true);
    e.prog.TC[0] = tc;
    if (sampleWise) {
        e.Module(1, kWaveSine, kProcNoProcess, false, false);
        e.Mod(1, 0, kModPhaseMod, 0, 0.0f);
    }
    e.Split();
    e.Reset();
}

std::vector<float> TestSignal(size_t frames) {
    std::vector<float> x(frames);
    for (size_t i = 0; i < frames; ++i) x[i] = 0.7f * std::sin(0.037f * float(i)) + 0.2f * std::sin(0.0031f * float(i));
    return x;
}

TEST(DelayLines, WholeNumberTimesAreExactOnBothPaths) {
    const auto x = TestSignal(3000);
    for (float tc : {0.0f, 1.0f, 100.0f, 1234.0f}) {
        for (bool sampleWise : {false, true}) {
            SCOPED_TRACE(testing::Message() << "TC " << tc << (sampleWise ? " sample-wise" : " block-wise"));
            TestEngine e;
            DelayPatch(e, tc, sampleWise);
            const auto out = e.Render(x, x, 512);
            const size_t d = size_t(tc);
            for (size_t i = 0; i < x.size(); ++i) {
                const float expect = i >= d ? x[i - d] : 0.0f;
                ASSERT_NEAR(out.l[i], expect, 2e-15f) << i;  // only the input offsets differ
            }
        }
    }
}

// Whatever the lines held is gone after a clear of the buffers or a reset,
// also when blocks ran between two clears: silence in, silence out.
TEST(DelayLines, ClearsAndResetsForgetTheLines) {
    const auto x = TestSignal(3000);
    const std::vector<float> silence(3000, 0.0f);
    enum Forget { kClear, kReset, kClearTwice };
    for (Forget forget : {kClear, kReset, kClearTwice}) {
        SCOPED_TRACE(testing::Message() << "case " << int(forget));
        TestEngine e;
        DelayPatch(e, 1000.0f, false);
        e.dsp.ClearBuffers();  // nothing written yet
        e.Render(x, x, 512);
        if (forget == kClearTwice) {
            e.dsp.ClearBuffers();
            e.Render(x, x, 512);
        }
        if (forget == kReset) e.Reset();
        else e.dsp.ClearBuffers();
        const auto out = e.Render(silence, silence, 512);
        for (size_t i = 0; i < silence.size(); ++i) {
            ASSERT_LE(std::fabs(out.l[i]), 1e-14f) << i;  // the input offsets only
            ASSERT_LE(std::fabs(out.r[i]), 1e-14f) << i;
        }
    }
}

TEST(DelayLines, LagrangeIsExactForCubicInput) {
    const size_t frames = 1200;
    auto cubic = [](double t) {
        const double u = (t - 600.0) / 600.0;
        return 0.5 * u * u * u - 0.3 * u * u + 0.2 * u - 0.1;
    };
    std::vector<float> x(frames);
    for (size_t i = 0; i < frames; ++i) x[i] = float(cubic(double(i)));
    for (float tc : {100.5f, 37.25f, 2.75f}) {
        SCOPED_TRACE(tc);
        TestEngine e;
        DelayPatch(e, tc, true);
        const auto out = e.Render(x, x, 256);
        for (size_t i = 200; i < frames; ++i) ASSERT_NEAR(out.l[i], cubic(double(i) - tc), 2e-6) << i;
    }
}

TEST(DelayLines, TimesBeyondTheLineWrap) {
    for (bool sampleWise : {false, true}) {
        SCOPED_TRACE(sampleWise);
        TestEngine e;
        DelayPatch(e, 70000.0f, sampleWise);
        e.prog.maxDelaySamples = 1 << 16;
        std::vector<float> x(75000);
        for (size_t i = 0; i < x.size(); ++i) x[i] = float(i % 4096) / 4096.0f;
        const auto out = e.Render(x, x, 4096);
        // Sample path: 70000 - 65536 = 4464 samples; block-wise: the line's
        // last index.
        const size_t d = sampleWise ? 4464 : 65535;
        for (size_t i = 70000; i < x.size(); ++i) ASSERT_NEAR(out.l[i], x[i - d], 2e-15f) << i;
        EXPECT_EQ(e.values.writeIndex, int32_t(x.size() % 65536));
    }
}

TEST(DelayLines, CrossfadeBlockAfterATimeChange) {
    const uint32_t N = 512;
    std::vector<float> ramp(3 * N);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i) * 0.0005f;
    TestEngine e;
    DelayPatch(e, 100.0f, false);
    std::vector<float> first(ramp.begin(), ramp.begin() + N);
    e.Render(first, first, N);
    EXPECT_EQ(e.dsp.blockMode[0], -1);

    e.prog.TC[0] = 200.0f;
    e.dsp.delayChanged[0] = 1;
    std::vector<float> second(ramp.begin() + N, ramp.begin() + 2 * N);
    const auto fade = e.Render(second, second, N);
    EXPECT_EQ(e.dsp.blockMode[0], 1);
    for (uint32_t n = 0; n < N; ++n) {
        const float newTap = ramp[N + n - 200], oldTap = ramp[N + n - 100];
        const float expect = (float(n) * newTap + float(N - n) * oldTap) * (1.0f / float(N));
        ASSERT_NEAR(fade.l[n], expect, 1e-6f) << n;
    }
    std::vector<float> third(ramp.begin() + 2 * N, ramp.end());
    const auto after = e.Render(third, third, N);
    EXPECT_EQ(e.dsp.blockMode[0], -1);
    for (uint32_t n = 0; n < N; ++n) ASSERT_NEAR(after.l[n], ramp[2 * N + n - 200], 2e-15f) << n;
}

TEST(DelayLines, BlockWiseFractionalTimeFollowsTheWritePosition) {
    // 10.5 samples: 10 in a block that starts at write position 0..10, 11
    // from a later start.
    const auto x = TestSignal(1024);
    TestEngine e;
    DelayPatch(e, 10.5f, false);
    const auto out = e.Render(x, x, 512);
    for (size_t i = 10; i < 512; ++i) ASSERT_NEAR(out.l[i], x[i - 10], 2e-15f) << i;
    for (size_t i = 512; i < 1024; ++i) ASSERT_NEAR(out.l[i], x[i - 11], 2e-15f) << i;
}

TEST(DelayLines, ResetClearsTheMemoryBeforeTheFirstRead) {
    TestEngine e;
    DelayPatch(e, 300.0f, true);
    e.RenderConst(0.5f, 0.5f, 2048);
    e.prog.TC[0] = 600.0f;
    e.dsp.delayChanged[0] = 1;  // a reset also takes TC as the previous time
    e.Reset();
    const auto out = e.RenderConst(0.0f, 0.0f, 512);
    for (float v : out.l) ASSERT_LT(std::fabs(v), 1e-14f);
}

TEST(Countdowns, HugeReloadsStillRunDown) {
    TestEngine e;
    e.ClearPatch();
    e.Module(0, kWaveNoOsc, kProcSampHold, true, false);
    e.prog.TC[0] = 1.0e30f;
    e.Module(1, kWaveSine, kProcPitchTrack, false, false);
    e.prog.pitchTrackInt[1] = std::numeric_limits<float>::infinity();
    e.Split();
    e.Reset();
    e.RenderSilence(1);
    EXPECT_EQ(e.values.holdCountdown[0][0], 16777216.0f);
    EXPECT_EQ(e.values.holdCountdown[1][0], 16777216.0f);
    e.RenderSilence(1);
    EXPECT_EQ(e.values.holdCountdown[0][0], 16777215.0f);
    EXPECT_EQ(e.values.holdCountdown[1][0], 16777215.0f);
}

// --- Pitch tracker ----------------------------------------------------------

void TrackerPatch(TestEngine& e, int16_t wave = kWaveLeftIn) {
    e.dsp.limiterThresh = 100.0f;
    e.ClearPatch();
    e.Module(0, wave, kProcPitchTrack, true, false);
    e.prog.pitchTrackLow[0] = 441;  // 100 Hz
    e.prog.pitchTrackHigh[0] = 22;  // 2 kHz
    e.prog.pitchTrackInt[0] = 882.0f;
    e.Split();
    e.Reset();
}

std::vector<float> Tone(double hz, size_t frames, double rate = 44100.0) {
    std::vector<float> x(frames);
    for (size_t i = 0; i < frames; ++i) x[i] = float(0.5 * std::sin(2.0 * M_PI * hz * double(i) / rate));
    return x;
}

TEST(PitchTracker, TracksKnownTones) {
    // Each tone with a lag range around its period, as a user sets the
    // lowest and highest frequency to track (a pure tone is as similar to
    // itself one period later as several periods later).
    struct Case {
        double hz;
        int32_t low, high;
    } cases[] = {{200.0, 276, 147}, {440.0, 150, 70}, {1000.0, 66, 31}};
    for (const auto& cs : cases) {
        const double hz = cs.hz;
        for (uint32_t block : {2048u, 512u}) {
            SCOPED_TRACE(testing::Message() << hz << " Hz, block " << block);
            TestEngine e(2048);
            TrackerPatch(e);
            e.prog.pitchTrackLow[0] = cs.low;
            e.prog.pitchTrackHigh[0] = cs.high;
            const auto x = Tone(hz, 44100);
            e.Render(x, x, block);
            const double period = 44100.0 / double(e.prog.pitch[0][0]);
            EXPECT_NEAR(period, 44100.0 / hz, 1.0);
        }
    }
}

TEST(PitchTracker, FifteenHertzWhileStartingUp) {
    const float fifteen = 15.0f * (1.0f / 44100.0f + 1.0f / 44100.0f);
    // One long block: every analysis up to sample 4095 reports 15 Hz.
    TestEngine e(8192);
    TrackerPatch(e);
    const auto x = Tone(440.0, 8192);
    const auto out = e.Render(x, x, 8192);
    for (size_t i = 0; i < 4415; ++i) ASSERT_EQ(out.l[i], fifteen) << i;  // analyses at 0, 883, ... 3532
    EXPECT_NE(out.l[4415], fifteen);
    // In 512-frame blocks only the first block is starting up.
    TestEngine f(512);
    TrackerPatch(f);
    const auto out2 = f.Render(x, x, 512);
    EXPECT_EQ(out2.l[882], fifteen);
    EXPECT_NE(out2.l[883], fifteen);
}

TEST(PitchTracker, OscillatorSourceReportsItsFrequency) {
    TestEngine e;
    TrackerPatch(e, kWaveSine);
    e.prog.freq[0] = 440.0f;
    const auto out = e.RenderSilence(10);
    EXPECT_EQ(e.prog.pitch[0][0], 440.0f);
    EXPECT_EQ(out.l[0], 440.0f * (1.0f / 44100.0f + 1.0f / 44100.0f));
}

TEST(PitchTracker, AnalysesFallIntervalPlusOneApart) {
    TestEngine e;
    TrackerPatch(e);
    e.RenderSilence(1);
    EXPECT_EQ(e.values.holdCountdown[0][0], 882.0f);
    e.RenderSilence(882);
    EXPECT_EQ(e.values.holdCountdown[0][0], 0.0f);
    e.RenderSilence(1);
    EXPECT_EQ(e.values.holdCountdown[0][0], 882.0f);
}

TEST(PitchTracker, LagBoundsFollowTheBlock) {
    struct Case {
        uint32_t block;
        int32_t low, high;
        int32_t window, lagMax, lagMin;
    } cases[] = {
        {512, 276, 147, 256, 256, 147}, {200, 276, 147, 100, 100, 90},
        {40, 276, 0, 20, 20, 44},       {10, 276, 147, 5, 5, 0},  // a negative shortest lag is never searched
        {1, 276, 147, 0, 0, 0},         {4096, -50, 147, 1102, 0, 0},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.block);
        TestEngine e(4096);
        TrackerPatch(e);
        e.prog.pitchTrackLow[0] = cs.low;
        e.prog.pitchTrackHigh[0] = cs.high;
        e.values.lagHistory[0][0][0] = 77;  // repeated when nothing can be searched
        const auto x = Tone(300.0, cs.block);
        e.Render(x, x, cs.block);
        EXPECT_EQ(e.dsp.pitchWindow, cs.window);
        EXPECT_EQ(e.dsp.pitchLagMax[0], cs.lagMax);
        EXPECT_EQ(e.dsp.pitchLagMin[0], cs.lagMin);
        if (cs.lagMin >= cs.lagMax) {
            EXPECT_EQ(e.values.lagHistory[0][0][0], 77);
        }
    }
}

TEST(PitchTracker, LongBlocksAtHighRatesStayInsideTheScratch) {
    for (float rate : {96000.0f, 192000.0f}) {
        TestEngine e(8192);
        e.rate = rate;
        TrackerPatch(e);
        e.prog.pitchTrackLow[0] = 0;  // the whole window
        e.prog.pitchTrackHigh[0] = 5;
        const auto x = Tone(300.0, 3 * 8192, rate);
        e.Render(x, x, 8192);
        EXPECT_EQ(e.dsp.pitchLagMax[0], std::min(int32_t(rate * 0.025f), int32_t(4096)));
        EXPECT_TRUE(std::isfinite(e.prog.pitch[0][0]) && e.prog.pitch[0][0] > 0.0f);
    }
}

TEST(PitchTracker, SilenceBeforeTheFirstWrap) {
    // Before the recording has gone round, positions before its start count
    // as silence: a tone that starts at once is still found.
    TestEngine e(2048);
    TrackerPatch(e);
    e.prog.pitchTrackLow[0] = 276;
    e.prog.pitchTrackHigh[0] = 147;
    const auto x = Tone(250.0, 2048 * 4);
    e.Render(x, x, 2048);
    EXPECT_EQ(e.values.bufferWrapped[0][0], 0);
    EXPECT_NEAR(44100.0 / e.prog.pitch[0][0], 176.4, 1.0);
}

}  // namespace
}  // namespace vyk::test
