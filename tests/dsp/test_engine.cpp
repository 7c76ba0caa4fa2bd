// Engine object, buffers, block driver, modulation counts and output stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/dsp/EngineFixture.h"

namespace vyk::test {
namespace {

// A bare engine with no settings and no buffers: holdLength and holdCounter are half a second at
// 44100 (a reset recomputes them from the program's rate), attackCoef[0] is exp(-1 / (44100 ×
// 0.001)), releaseCoef[0] is about exp(-1 / 22050), and each second coefficient is one minus the
// first.
TEST(EngineObject, NewEngineDefaults) {
    DspValues values{};
    AVykDsp dsp(&values);
    EXPECT_EQ(dsp.dspValues, &values);
    EXPECT_EQ(dsp.currentSettings, nullptr);
    EXPECT_EQ(dsp.bufferFrames, 0);
    EXPECT_FLOAT_EQ(dsp.limiterThresh, 0.7f);
    EXPECT_EQ(dsp.limiterGain, 1.0f);
    EXPECT_EQ(dsp.holdLength, 22050);
    EXPECT_EQ(dsp.holdCounter, 22050);
    EXPECT_FLOAT_EQ(dsp.clipHigh, 1.1f);
    EXPECT_FLOAT_EQ(dsp.clipLow, -1.1f);
    EXPECT_FLOAT_EQ(dsp.attackCoef[0], 0.97757941f);
    EXPECT_FLOAT_EQ(dsp.releaseCoef[0], 0.99995464f);
    EXPECT_EQ(dsp.attackCoef[1], 1.0f - dsp.attackCoef[0]);
    EXPECT_EQ(dsp.releaseCoef[1], 1.0f - dsp.releaseCoef[0]);
    for (int m = 0; m < kNumModules; ++m) EXPECT_EQ(dsp.delayModOffset[m], 0.0f);
}

TEST(EngineObject, BufferResizeAndClear) {
    DspValues values{};
    AVykDsp dsp(&values);
    dsp.ClearBuffers();  // no block buffers yet, nothing rendered: nothing to clear

    // UpdateBufferSize returns true only when the size really changes, and only a change clears
    // the delayChanged and delayChangedPrev flags, as the repeated call at 64 shows.
    EXPECT_TRUE(dsp.UpdateBufferSize(64));
    dsp.delayChanged[3] = 1;
    EXPECT_FALSE(dsp.UpdateBufferSize(64));
    EXPECT_EQ(dsp.delayChanged[3], 1);
    dsp.delayChangedPrev[2] = 1;
    EXPECT_TRUE(dsp.UpdateBufferSize(4096));
    EXPECT_EQ(dsp.delayChanged[3], 0);
    EXPECT_EQ(dsp.delayChangedPrev[2], 0);
    for (int m = 0; m < kNumModules; ++m) {
        for (int c = 0; c < kNumChannels; ++c) {
            ASSERT_NE(dsp.oscBuffer[m][c], nullptr);
            // Marks the last frame of every 4096-frame buffer, so the clear below is seen to reach
            // the whole length.
            dsp.oscBuffer[m][c][4095] = 1.0f;
        }
    }
    dsp.ClearBuffers();
    for (int m = 0; m < kNumModules; ++m) {
        for (int c = 0; c < kNumChannels; ++c) {
            for (int i = 0; i < 4096; ++i) ASSERT_EQ(dsp.oscBuffer[m][c][i], 0.0f);
        }
    }
    // Absurd sizes are held to what the engine supports.
    EXPECT_TRUE(dsp.UpdateBufferSize(-5));
    // A negative request becomes zero frames and 2^30 becomes kMaxBufferFrames; both still count
    // as a change.
    EXPECT_EQ(dsp.bufferFrames, 0);
    EXPECT_TRUE(dsp.UpdateBufferSize(1 << 30));
    EXPECT_EQ(dsp.bufferFrames, kMaxBufferFrames);
}

// A reset raises resetRequest for the next block to serve, returns writeIndex to 0 and rebuilds
// each module's running state from the program, while leaving the per-block counts and the limiter
// threshold alone.
TEST(EngineReset, RunningStateFromProgram) {
    TestEngine e;
    e.prog.wave[1] = kWaveSine;
    e.prog.initPhase[1] = 1.5708f;
    e.prog.wave[2] = kWaveSineLFO;
    e.prog.process[2] = kProcDelay;
    e.prog.initPhase[2] = 0.02f;
    e.prog.process[3] = kProcPitchTrack;
    e.prog.accPhase[3][1] = 2.5f;
    e.values.mixIn[4][1] = 1.0f;
    e.values.lagHistory[4][5][0] = 7;
    e.values.filterHist[6][1][1] = 0.5;
    e.values.numMixIns[0][0] = 3;  // per-block count: left alone
    e.values.writeIndex = 77;
    e.dsp.limiterThresh = 0.9f;
    e.dsp.clipped = 1;
    e.dsp.clipShown = 1;
    e.prog.rate = 48000;
    e.Reset();
    EXPECT_EQ(e.values.resetRequest, 1);
    EXPECT_EQ(e.values.writeIndex, 0);
    // Module 1, a Sine with no process, starts both channels at its initPhase; module 2, a Sine
    // LFO feeding Delay, starts at 0 despite its initPhase; module 3, a pitch tracker, keeps the
    // phase it had.
    EXPECT_EQ(e.prog.accPhase[1][0], 1.5708f);
    EXPECT_EQ(e.prog.accPhase[1][1], 1.5708f);
    EXPECT_EQ(e.prog.accPhase[2][0], 0.0f);
    EXPECT_EQ(e.prog.accPhase[3][1], 2.5f);
    // Mix inputs, lag history and filter history are zeroed.
    EXPECT_EQ(e.values.mixIn[4][1], 0.0f);
    EXPECT_EQ(e.values.lagHistory[4][5][0], 0);
    EXPECT_EQ(e.values.filterHist[6][1][1], 0.0);
    EXPECT_EQ(e.values.numMixIns[0][0], 3);
    EXPECT_FLOAT_EQ(e.dsp.limiterThresh, 0.9f);  // the threshold survives resets
    EXPECT_EQ(e.dsp.clipped, 0);
    EXPECT_EQ(e.dsp.clipShown, 0);
    // The hold follows prog.rate: half of 48000 is 24000, and the attack coefficient becomes
    // exp(-1 / (48000 × 0.001)).
    EXPECT_EQ(e.dsp.holdLength, 24000);
    EXPECT_EQ(e.dsp.holdCounter, 24000);
    EXPECT_EQ(e.dsp.attackCoef[0], float(std::exp(-1.0 / (48000.0 * double(0.001f)))));
}

// --- Modulation counts -----------------------------------------------------

struct CountCase {
    // Label shown by SCOPED_TRACE when a case fails.
    const char* name;
    // Builds the case's patch on a fresh engine.
    void (*build)(TestEngine&);
    // Expected values.numOuts per output channel, then the expected outScale, which is 1 /
    // numOuts, or 0 when nothing reaches that output.
    float numOuts[2];
    float outScale[2];
};

void CountsNothingRight(TestEngine& e) {
    e.ClearPatch();
    e.Module(0, kWaveLeftIn, kProcNoProcess, true, false);
}
void CountsThreeBoth(TestEngine& e) {
    e.ClearPatch();
    for (int m : {0, 3, 6}) e.Module(m, kWaveStereoIn, kProcNoProcess, true, true);
}
// Module 5 pans module 2 from a higher index.
void CountsPanByHigher(TestEngine& e) {
    e.ClearPatch();
    e.Module(2, kWaveStereoIn, kProcNoProcess, true, true);
    e.Module(5, kWaveSine, kProcNoProcess, false, false);
    e.Mod(5, 0, kModPanMod, 2, 1.0f);
}
void CountsPanByLower(TestEngine& e) {
    e.ClearPatch();
    e.Module(2, kWaveStereoIn, kProcNoProcess, true, true);
    e.Module(1, kWaveSine, kProcNoProcess, false, false);
    e.Mod(1, 0, kModPanMod, 2, 1.0f);
}
void CountsIdleRight(TestEngine& e) {
    e.ClearPatch();
    e.Module(0, kWaveStereoIn, kProcNoProcess, true, false);
    e.Module(1, kWaveStereoIn, kProcNoProcess, true, true);
}

// Each case builds a patch and recomputes the counts for two channels; nothing is rendered.
TEST(ModulationCounts, OutputCountsAndScales) {
    const CountCase cases[] = {
        {"nothing routed right", CountsNothingRight, {1, 0}, {1, 0}},
        {"three modules on both outputs", CountsThreeBoth, {3, 3}, {1.0f / 3, 1.0f / 3}},
        {"panned by a higher module counts as unpanned", CountsPanByHigher, {1, 1}, {1, 1}},
        {"panned stereo module counts 2 on each output", CountsPanByLower, {2, 2}, {0.5f, 0.5f}},
        {"idle right channel adds no count", CountsIdleRight, {2, 1}, {0.5f, 1}},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.name);
        TestEngine e;
        cs.build(e);
        // delayLength is the length of each line PrecomputeNumMods cuts from the pool (the
        // line-order test checks the spacing); these patches have no delaying module, so 1 serves.
        e.dsp.delayLength = 1;
        e.dsp.PrecomputeNumMods(2);
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(e.values.numOuts[c], cs.numOuts[c]);
            EXPECT_EQ(e.values.outScale[c], cs.outScale[c]);
        }
    }
}

// Checks how many modules feed each destination per kind of modulation, and the mixScale that
// follows from the Mix counts.
TEST(ModulationCounts, InputCountsAndMixScale) {
    TestEngine e;
    e.ClearPatch();
    e.Module(0, kWaveStereoIn, kProcNoProcess, true, true);
    e.Mod(0, 0, kModMix, 0, 1.0f);  // into itself
    e.Module(1, kWaveNoOsc, kProcNoProcess, true, true);
    e.Module(2, kWaveSine, kProcNoProcess, false, false);
    e.Mod(2, 0, kModMix, 1, 1.0f);
    e.Mod(2, 1, kModMix, 1, 1.0f);                        // No Osc fed by two Mix sources
    e.Module(3, kWaveNoOsc, kProcNoProcess, true, true);  // fed by none
    e.Module(4, kWaveSineLFO, kProcDelay, false, true);
    e.Module(5, kWaveSine, kProcPitchTrack, false, false);
    e.Mod(5, 0, kModDelayMod, 6, 1.0f);  // from a tracker
    e.Mod(5, 1, kModPowerMod, 8, 1.0f);  // destination 8: nothing
    e.Module(6, kWaveSine, kProcDelay, true, true);
    e.Module(7, kWaveSine, kProcNoProcess, true, true);
    e.Mod(7, 0, kModDelayMod, 6, 1.0f);
    e.Mod(7, 1, kModModBMod, 2, 1.0f);
    e.prog.oscOn[3] = 1;
    // Split runs before the counts because delayLength is taken from the maxDelaySamples it sets.
    e.Split();
    e.dsp.delayLength = e.prog.maxDelaySamples;
    e.dsp.PrecomputeNumMods(2);
    const auto& v = e.values;
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(v.numMixIns[0][c], 1);
        EXPECT_EQ(v.numMixIns[1][c], 2);
        EXPECT_EQ(v.numDelayModIns[4][c], 1);
        // Both Delay Mods reach module 6, but the one from module 5, a pitch tracker, counts as a
        // pitch-delay input and the one from module 7 as an ordinary one, so each count is 1.
        EXPECT_EQ(v.numPitchDelayIns[6][c], 1);
        EXPECT_EQ(v.numDelayModIns[6][c], 1);
        // Module 7's ModB Mod into module 2 is counted under module 2's modulation index 1.
        EXPECT_EQ(v.numModAmpModIns[2][c][1], 1);
    }
    // Module 0 has its own input plus one Mix (itself) and gets 0.5; module 1, No Osc, shares
    // between its two Mix sources and also gets 0.5; modules 3 and 4 have no Mix input and get 0.
    EXPECT_EQ(e.dsp.mixScale[0], 0.5f);
    EXPECT_EQ(e.dsp.mixScale[1], 0.5f);
    EXPECT_EQ(e.dsp.mixScale[3], 0.0f);
    EXPECT_EQ(e.dsp.mixScale[4], 0.0f);

    // A destination that is off takes no count.
    e.prog.oscOn[6] = 0;
    e.dsp.PrecomputeNumMods(2);
    EXPECT_EQ(v.numDelayModIns[6][0], 0);
    EXPECT_EQ(v.numPitchDelayIns[6][0], 0);
}

// Lines are cut from delayPool one after another in module order, left before right, each
// maxDelaySamples long; the pitch tracker in module 6 takes lines too, and modules with neither
// process take none.
TEST(ModulationCounts, DelayLinesInModuleAndChannelOrder) {
    TestEngine e;
    e.ClearPatch();
    e.Module(1, kWaveStereoIn, kProcDelay, true, true);
    e.Module(4, kWaveStereoIn, kProcDelay, true, false);  // idle right still gets a line
    e.Module(6, kWaveStereoIn, kProcPitchTrack, true, true);
    e.Split();
    // Three such modules make Split choose 2^17 samples a line; one module, below, gets 2^19.
    ASSERT_EQ(e.prog.maxDelaySamples, 1 << 17);
    e.dsp.delayLength = e.prog.maxDelaySamples;
    e.dsp.PrecomputeNumMods(2);
    const int order[6][2] = {{1, 0}, {1, 1}, {4, 0}, {4, 1}, {6, 0}, {6, 1}};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(e.dsp.delayLine[order[k][0]][order[k][1]], e.dsp.delayPool + k * (1 << 17));
    }
    EXPECT_EQ(e.dsp.delayLine[0][0], nullptr);
}

TEST(ModulationCounts, LinesBeyondTheDelayMemoryAreNotGiven) {
    // Five delaying modules switched on after a split made for one.
    TestEngine e;
    e.ClearPatch();
    e.Module(0, kWaveStereoIn, kProcDelay, true, true);
    e.Split();  // 2 lines of 2^19
    for (int m = 1; m < 5; ++m) e.Module(m, kWaveStereoIn, kProcDelay, true, true);
    e.prog.TC[0] = 10.0f;
    // Lines keep the length Split chose for a single module, so the pool is used up after module
    // 0's two lines.
    e.dsp.delayLength = e.prog.maxDelaySamples;
    e.dsp.PrecomputeNumMods(2);
    EXPECT_NE(e.dsp.delayLine[0][1], nullptr);
    for (int m = 1; m < 5; ++m) EXPECT_EQ(e.dsp.delayLine[m][0], nullptr);
    // It renders, and the modules without a line pass their input.
    auto out = e.RenderConst(0.25f, 0.25f, 2048);
    // Five modules share the left output at outScale 1/5, each carrying 0.25 (module 0 after its
    // 10-sample delay), so the sum is 5 × 0.25 / 5 = 0.25.
    EXPECT_FLOAT_EQ(out.l.back(), 0.25f);
}

// --- Block driver ------------------------------------------------------------

TEST(BlockDriver, InputOffsetsInPlace) {
    TestEngine e;
    std::vector<float> l(8, 0.0f), r(8, 0.0f), ol(8), orr(8);
    float* in[2] = {l.data(), r.data()};
    float* out[2] = {ol.data(), orr.data()};
    e.dsp.DoDSPProcessing(in, out, 2, 8, 44100.0f, true);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(l[i], (i % 2 == 0) ? 1.0e-15f : -1.0e-15f);
        EXPECT_EQ(r[i], l[i]);
    }
    // One buffer passed as both inputs gets the offsets twice.
    std::vector<float> both(9, 0.0f);
    float* same[2] = {both.data(), both.data()};
    e.dsp.DoDSPProcessing(same, out, 2, 8, 44100.0f, true);
    EXPECT_EQ(both[0], 1.0e-15f + 1.0e-15f);
    EXPECT_EQ(both[1], -1.0e-15f - 1.0e-15f);
    // Only the eight frames asked for are touched.
    EXPECT_EQ(both[8], 0.0f);
}

// A zero-frame call leaves the outputs alone but still serves the pending reset: it lowers
// resetRequest, zeroes the whole delay pool and sets primed.
TEST(BlockDriver, ZeroFrameBlockServesResetAndWritesNothing) {
    TestEngine e;
    // A delay line that has taken a signal, then the core's reset.
    e.ClearPatch();
    e.Module(0, kWaveStereoIn, kProcDelay, true, true);
    e.prog.TC[0] = 100.0f;
    e.Split();
    e.Reset();
    e.Render(std::vector<float>(600, 0.5f), std::vector<float>(600, 0.5f));
    // Proves the pool held signal first, so the zeroing checked below is the reset's work.
    ASSERT_TRUE(std::any_of(e.dsp.delayPool, e.dsp.delayPool + kDelayPoolSamples, [](float v) { return v != 0.0f; }));
    e.Reset();
    float l = 0, r = 0, ol = 7.0f, orr = 7.0f;
    float* in[2] = {&l, &r};
    float* out[2] = {&ol, &orr};
    e.dsp.DoDSPProcessing(in, out, 2, 0, 44100.0f, true);
    EXPECT_EQ(ol, 7.0f);
    EXPECT_EQ(orr, 7.0f);
    EXPECT_EQ(e.values.resetRequest, 0);
    EXPECT_TRUE(std::all_of(e.dsp.delayPool, e.dsp.delayPool + kDelayPoolSamples, [](float v) { return v == 0.0f; }));
    EXPECT_EQ(e.dsp.primed, 1);
}

// The settings FillEmptySettings makes send the left input to both outputs and ignore the right,
// so the 0.3 never shows; the tolerance covers only the input offsets.
TEST(BlockDriver, EmptyProgramPassesLeftInputToBothOutputs) {
    TestEngine e;
    std::vector<float> l(1000), r(1000, 0.3f);
    for (size_t i = 0; i < l.size(); ++i) l[i] = 0.5f * std::sin(0.01f * float(i));
    auto out = e.Render(l, r);
    for (size_t i = 0; i < l.size(); ++i) {
        ASSERT_NEAR(out.l[i], l[i], 2e-15) << i;
        ASSERT_EQ(out.r[i], out.l[i]) << i;
    }
}

// A patch whose output does not depend on how the host cuts its blocks.
void BuildBlockIndependentPatch(TestEngine& e) {
    e.ClearPatch();
    e.Module(0, kWaveStereoIn, kProcLowPass, true, true);
    e.prog.filterFreq[0] = 800.0f;
    e.Module(1, kWaveSine, kProcDelay, true, false);
    e.prog.freq[1] = 330.0f;
    e.prog.TC[1] = 100.0f;
    e.Module(2, kWaveNoise, kProcDCOffset, false, true);
    e.prog.DCoffset[2] = 0.1f;
    e.prog.chanOutAmp[2][1] = 0.2f;
    e.Module(3, kWaveStereoIn, kProcDelay, true, true);
    e.prog.TC[3] = 37.0f;
    e.Module(4, kWaveTriangle, kProcNoProcess, false, false);
    e.Mod(4, 0, kModAmplMod, 5, 0.5f);
    e.Module(5, kWaveLRIn, kProcSampHold, true, true);
    e.prog.TC[5] = 9.0f;
    e.Split();
    e.Reset();
}

// The reference renders 512-frame host blocks into 512-frame buffers; blocks of 1, 100 and 2048
// frames with 512-frame buffers, and 1777 with 100-frame buffers, must give identical bits, so a
// host block longer than the engine's buffer changes no sample.
TEST(BlockDriver, BlockSizesOneBufferAndLongerThanBuffers) {
    const size_t frames = 5000;
    std::vector<float> l(frames), r(frames);
    for (size_t i = 0; i < frames; ++i) {
        l[i] = 0.6f * std::sin(0.05f * float(i));
        r[i] = 0.4f * std::cos(0.031f * float(i));
    }
    TestEngine ref(512);
    BuildBlockIndependentPatch(ref);
    const auto a = ref.Render(l, r, 512);
    const struct {
        int32_t buffer;
        uint32_t block;
    } runs[] = {{512, 1}, {512, 100}, {512, 2048}, {100, 1777}};
    for (const auto& run : runs) {
        SCOPED_TRACE(testing::Message() << "buffer " << run.buffer << " block " << run.block);
        TestEngine e(run.buffer);
        BuildBlockIndependentPatch(e);
        const auto b = e.Render(l, r, run.block);
        for (size_t i = 0; i < frames; ++i) {
            ASSERT_EQ(a.l[i], b.l[i]) << i;
            ASSERT_EQ(a.r[i], b.r[i]) << i;
        }
    }
}

// Without an UpdateBufferSize call there are no block buffers and bufferFrames stays 0; each input
// then goes straight to its own output, left to left and right to right, unlike the empty program
// with buffers.
TEST(BlockDriver, NoBuffersPassesThroughSafely) {
    DspValues values{};
    AVykDsp dsp(&values);
    ourSettingsRecord prog{};
    FillEmptySettings(prog, 44100, kFormatFlags);
    prog.maxDelaySamples = 1;
    dsp.currentSettings = &prog;
    ResetRunningState(values, prog);
    dsp.ResetEngineState();
    std::vector<float> l(300, 0.25f), r(300, -0.25f), ol(300, 9.0f), orr(300, 9.0f);
    float* in[2] = {l.data(), r.data()};
    float* out[2] = {ol.data(), orr.data()};
    dsp.DoDSPProcessing(in, out, 2, 300, 44100.0f, true);
    EXPECT_EQ(ol, l);
    EXPECT_EQ(orr, r);
    // Bad channel counts and null buffers are refused.
    float* none[2] = {nullptr, nullptr};
    // Null inputs and a zero channel count only have to return; nothing is checked after them.
    dsp.DoDSPProcessing(none, out, 2, 300, 44100.0f, true);
    dsp.DoDSPProcessing(in, out, 0, 300, 44100.0f, true);
}

TEST(BlockDriver, ModulationIntoLowerModuleArrivesOneSampleLate) {
    // A step on the left input, mixed by module 0 into module 3 (higher) or
    // by module 5 into module 2 (lower); both listeners are No Osc modules
    // routed left.
    std::vector<float> l(64, 0.0f), r(64, 0.0f);
    for (size_t i = 20; i < l.size(); ++i) l[i] = 0.5f;
    for (const auto& route : {std::pair{0, 3}, std::pair{5, 2}}) {
        TestEngine e;
        e.ClearPatch();
        e.Module(route.first, kWaveLeftIn, kProcNoProcess, false, false);
        e.Mod(route.first, 0, kModMix, route.second, 1.0f);
        e.Module(route.second, kWaveNoOsc, kProcNoProcess, true, false);
        const auto out = e.Render(l, r);
        // Through module 0 into module 3 the step shows at sample 20; through module 5 into module
        // 2 it shows at 21, one sample later.
        const size_t expectFirst = route.first < route.second ? 20 : 21;
        EXPECT_LT(std::fabs(out.l[expectFirst - 1]), 1e-9f);
        EXPECT_EQ(out.l[expectFirst], 0.5f);
    }
}

// --- Output stage --------------------------------------------------------------

TEST(OutputStage, LimiterGainExampleAndHold) {
    TestEngine e;
    e.ClearPatch();
    e.Module(0, kWaveLeftIn, kProcNoProcess, true, false);
    auto out = e.RenderConst(1.0f, 0.0f, 60, 60);
    for (int i = 0; i < 53; ++i) ASSERT_EQ(out.l[i], 1.0f) << i;
    EXPECT_NEAR(out.l[53], 0.99137f, 1e-5);
    EXPECT_EQ(e.dsp.clipped, 1);
    EXPECT_EQ(out.r[10], 0.0f);  // nothing routed right

    // After the input falls silent the envelope holds, then releases.
    e.RenderConst(1.0f, 0.0f, 4000);
    // The envelope after 4000 samples of full input, kept for comparison.
    const float held = e.dsp.limiterEnv;
    e.RenderConst(0.0f, 0.0f, 22050, 1050);
    // Twenty-one blocks of 1050 make exactly the 22050-sample hold, during which the envelope does
    // not move.
    EXPECT_EQ(e.dsp.limiterEnv, held);
    e.RenderConst(0.0f, 0.0f, 1, 1);
    // One more sample starts the release: the envelope is multiplied once by releaseCoef[0].
    EXPECT_EQ(e.dsp.limiterEnv, held * e.dsp.releaseCoef[0]);
}

// Two modules on the left give outScale 1/2: 0.5 and 0.5 give 0.5, under the threshold; 3 and 3
// give 3, held at clipHigh 1.1 on the very first sample and flagged; -3 and -3 are held at clipLow
// -1.1.
TEST(OutputStage, ClipAndScaleCases) {
    struct Case {
        float dc[2];  // two No Osc + DC Offset modules routed left
        float expect;
        bool clipped;
    } cases[] = {
        {{0.5f, 0.5f}, 0.5f, false},
        {{3.0f, 3.0f}, 1.1f, true},
        {{-3.0f, -3.0f}, -1.1f, true},
    };
    for (const auto& cs : cases) {
        TestEngine e;
        e.ClearPatch();
        for (int m = 0; m < 2; ++m) {
            e.Module(m, kWaveNoOsc, kProcDCOffset, true, false);
            e.prog.DCoffset[m] = cs.dc[m];
        }
        auto out = e.RenderSilence(4);
        EXPECT_FLOAT_EQ(out.l[0], cs.expect);
        EXPECT_EQ(e.dsp.clipped, cs.clipped ? 1 : 0);
    }
}

// Module 0's DC value is the pan position for module 1, which carries 0.5 on both channels at
// outScale 0.5: at 0 each output keeps its own 0.5, giving 0.25; at 1 both halves go right, (0.5 +
// 0.5) × 0.5 = 0.5; 3 acts as 1.
TEST(OutputStage, PanPositions) {
    struct Case {
        float pan;
        float left, right;
    } cases[] = {{0.0f, 0.25f, 0.25f}, {1.0f, 0.0f, 0.5f}, {-1.0f, 0.5f, 0.0f}, {3.0f, 0.0f, 0.5f}};
    for (const auto& cs : cases) {
        TestEngine e;
        e.ClearPatch();
        e.Module(0, kWaveNoOsc, kProcDCOffset, false, false);
        e.prog.DCoffset[0] = cs.pan;
        e.Mod(0, 0, kModPanMod, 1, 1.0f);
        e.Module(1, kWaveNoOsc, kProcDCOffset, true, true);
        e.prog.DCoffset[1] = 0.5f;
        e.prog.chanOutBtn[1][1] = 1;
        auto out = e.RenderSilence(2);
        // Right channel of module 1 is panned too, so each output counts 2.
        EXPECT_FLOAT_EQ(out.l[1], cs.left) << cs.pan;
        EXPECT_FLOAT_EQ(out.r[1], cs.right) << cs.pan;
    }
    // Routed only left, panned fully right: nothing.
    TestEngine e;
    e.ClearPatch();
    e.Module(0, kWaveNoOsc, kProcDCOffset, false, false);
    e.prog.DCoffset[0] = 1.0f;
    e.Mod(0, 0, kModPanMod, 1, 1.0f);
    e.Module(1, kWaveNoOsc, kProcDCOffset, true, false);
    e.prog.DCoffset[1] = 0.5f;
    auto out = e.RenderSilence(2);
    // A module routed only left and panned fully right leaves nothing on the left output.
    EXPECT_EQ(out.l[1], 0.0f);
}

// With the last argument false the engine adds to the outputs, 1.0 + 0.25 = 1.25; with one channel
// only output 0 is written, replaced by 0.25.
TEST(OutputStage, AddingModeAndOneChannel) {
    TestEngine e;
    e.ClearPatch();
    e.Module(0, kWaveNoOsc, kProcDCOffset, true, true);
    e.prog.DCoffset[0] = 0.25f;
    std::vector<float> l(4, 0), r(4, 0), ol(4, 1.0f), orr(4, 1.0f);
    float* in[2] = {l.data(), r.data()};
    float* out[2] = {ol.data(), orr.data()};
    e.dsp.DoDSPProcessing(in, out, 2, 4, 44100.0f, false);
    EXPECT_EQ(ol[3], 1.25f);
    EXPECT_EQ(orr[3], 1.25f);
    e.dsp.DoDSPProcessing(in, out, 1, 4, 44100.0f, true);
    EXPECT_EQ(ol[3], 0.25f);
    EXPECT_EQ(orr[3], 1.25f);  // channel 1 untouched
}

// --- Non-finite values -----------------------------------------------------------

TEST(NonFinite, NaNInInputRecoversWithinASample) {
    const size_t frames = 600;
    std::vector<float> l(frames), r(frames);
    for (size_t i = 0; i < frames; ++i) l[i] = r[i] = 0.3f * std::sin(0.02f * float(i));
    auto patch = [](TestEngine& e) {
        e.ClearPatch();
        e.Module(0, kWaveStereoIn, kProcLowPass, true, true);
        e.prog.filterFreq[0] = 1000.0f;
        e.Mod(0, 0, kModMix, 0, 0.9f);  // feedback
        e.Module(1, kWaveLeftIn, kProcEnvFollow, true, true);
        e.prog.TC[1] = 100.0f;
        e.Mod(1, 0, kModFreqMod, 2, 1.0f);
        e.Module(2, kWaveSine, kProcDelay, true, true);
        e.prog.TC[2] = 10.0f;
        e.Split();
        e.Reset();
    };
    TestEngine clean;
    patch(clean);
    auto lz = l;
    lz[300] = 0.0f;
    auto rz = r;
    rz[300] = 0.0f;
    const auto ref = clean.Render(lz, rz);
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        TestEngine e;
        patch(e);
        auto lb = l;
        lb[300] = bad;
        auto rb = r;
        // The right input gets the opposite sign, so negative NaN and negative infinity are
        // covered too.
        rb[300] = -bad;
        const auto out = e.Render(lb, rb);
        for (size_t i = 0; i < frames; ++i) {
            ASSERT_TRUE(std::isfinite(out.l[i]) && std::isfinite(out.r[i])) << i;
            ASSERT_EQ(out.l[i], ref.l[i]) << i;
        }
    }
}

// Gains of 4 in Mix loops and an FM amount of 1e30 push the patch past float range; every output
// sample, the limiter envelope, the filter and follower history and the oscillator phase must stay
// finite, and clipped must be set.
TEST(NonFinite, OverflowInsideThePatchIsReset) {
    TestEngine e;
    e.ClearPatch();
    // A Mix loop that doubles every sample, through an envelope follower and
    // a filter: it overflows within a few hundred samples.
    e.Module(0, kWaveNoOsc, kProcDCOffset, true, true);
    e.prog.DCoffset[0] = 1.0f;
    e.Mod(0, 0, kModMix, 1, 4.0f);
    e.Module(1, kWaveNoOsc, kProcLowPass, true, true);
    e.Mod(1, 0, kModMix, 1, 4.0f);
    e.Mod(1, 1, kModMix, 2, 4.0f);
    e.Module(2, kWaveNoOsc, kProcEnvFollow, true, true);
    e.prog.envFolFract[2] = 1.5f;
    e.Mod(2, 0, kModMix, 3, 4.0f);
    e.Module(3, kWaveSine, kProcDelay, true, true);
    e.Mod(3, 0, kModFreqMod, 3, 1.0e30f);
    e.prog.TC[3] = 3.0f;
    e.Split();
    e.Reset();
    const auto out = e.RenderSilence(4096);
    for (size_t i = 0; i < out.l.size(); ++i) ASSERT_TRUE(std::isfinite(out.l[i]) && std::isfinite(out.r[i])) << i;
    EXPECT_EQ(e.dsp.clipped, 1);
    EXPECT_TRUE(std::isfinite(e.dsp.limiterEnv));
    for (int c = 0; c < 2; ++c) {
        EXPECT_TRUE(std::isfinite(e.values.filterHist[1][0][c]));
        EXPECT_TRUE(std::isfinite(e.values.envFol[2][c]));
        EXPECT_TRUE(std::isfinite(e.prog.accPhase[3][c]));
    }
    // Once the patch is tame again the engine sounds at once.
    e.prog.mod[0][0] = e.prog.mod[1][0] = e.prog.mod[1][1] = e.prog.mod[2][0] = e.prog.mod[3][0] = kModNoMod;
    e.prog.envFolFract[2] = 0.5f;
    e.prog.oscOn[1] = e.prog.oscOn[2] = e.prog.oscOn[3] = 0;
    // Only module 0, a DC offset of 1.0, is left on; its second sample must already be non-zero
    // and finite.
    const auto after = e.RenderSilence(2);
    EXPECT_EQ(after.l[1] != 0.0f, true);
    EXPECT_TRUE(std::isfinite(after.l[1]));
}

}  // namespace
}  // namespace vyk::test
