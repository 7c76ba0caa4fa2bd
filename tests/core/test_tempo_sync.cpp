// Tempo sync: quantising to powers of two of the beat, syncing and giving
// back oscillator frequencies, delay and hold times and the sliders on them,
// edits while synced, normalisation with the switch on, and the tempo each
// instance takes from its host.
#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/ByteOrder.h"
#include "core/LegacyImport.h"
#include "tests/core/ChunkFiles.h"
#include "tests/core/LegacyFiles.h"
#include "tests/core/PluginFixture.h"
#include "tests/core/TempDir.h"

using namespace vyk;
using namespace vyk::test;

namespace {

constexpr int M = 2;

void SetTempo(Plugin& p, float tempo) {
    std::lock_guard<StateLock> g(p->stateLock());
    p->hostTempo = tempo;
}

struct QuantizeCase {
    float tempo, f;
    float multiple, frequency;
};

TEST(TempoSync, QuantizeToPowersOfTwoOfTheBeat) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // clang-format off
    const QuantizeCase cases[] = {
        {120, 5, 2, 4},              // 2.5 beats
        {120, 0.75f, 0.5f, 1},       // 0.375 beats
        {120, 0, 0.125f, 0.25f},     // no beats: 0.1
        {120, -0.0f, 0.125f, 0.25f},
        {120, nan, 0.125f, 0.25f},
        {120, -3, -2, -4},           // backward: the magnitude is quantised, the sign stays
        {120, -0.4f, -0.25f, -0.5f},
        {120, -2.8284f, -1, -2},
        {90, -0.4f, -0.25f, -0.375f},
        {120, 3.3333333f, 2, 4},     // 300 ms repeats
        {120, 2.8284f, 1, 2},        // just below the geometric middle of 1 and 2 beats
        {120, 2.8286f, 2, 4},        // just above it
        {120, 1000, 512, 1024},
        {90, 3, 2, 3},
        {0, 5, 2, 4},                // a tempo that is no tempo counts as 120
        {-40, 5, 2, 4},
        // Beyond the float range: the largest power of two that still has a
        // frequency (2^121 beats at 120 a minute are 2^122 Hz).
        {120, 3.4e38f, 0x1p121f, 0x1p122f},
        {120, -3.4e38f, -0x1p121f, -0x1p122f},
    };
    // clang-format on
    Plugin p;
    for (const QuantizeCase& c : cases) {
        SetTempo(p, c.tempo);
        float frequency = -1, multiple = -1;
        p->quantize(&frequency, &multiple, c.f);
        EXPECT_EQ(multiple, c.multiple) << c.tempo << " " << c.f;
        EXPECT_FLOAT_EQ(frequency, c.frequency) << c.tempo << " " << c.f;
    }
    SetTempo(p, 120);
    float frequency = 0;
    p->quantize(&frequency, nullptr, 5);
    EXPECT_EQ(frequency, 4.0f);
}

struct OscCase {
    const char* what;
    int16_t on, wave, unit;
    float freq;
    float synced;
    int16_t shownUnit;
    const char* text;
};

TEST(TempoSync, OscillatorFrequenciesSyncAndComeBack) {
    const OscCase cases[] = {
        {"sine 5 Hz", 1, kWaveSine, kFreqUnitHz, 5, 4, kFreqUnitTempo, "2.00"},
        {"sine 0.75 Hz", 1, kWaveSine, kFreqUnitHz, 0.75f, 1, kFreqUnitTempo, "0.50"},
        {"sine 0 Hz", 1, kWaveSine, kFreqUnitHz, 0, 0.25f, kFreqUnitTempo, "0.12"},
        {"sine -0.4 Hz runs backward", 1, kWaveSine, kFreqUnitHz, -0.4f, -0.5f, kFreqUnitTempo, "-0.25"},
        {"saw -20 Hz", 1, kWaveSaw, kFreqUnitHz, -20, -16, kFreqUnitTempo, "-8.00"},
        {"saw -120 BPM", 1, kWaveSaw, kFreqUnitBPM, -2, -2, kFreqUnitTempo, "-1.00"},
        {"sine -25 Hz stays", 1, kWaveSine, kFreqUnitHz, -25, -25, kFreqUnitHz, "-25.00"},
        {"triangle 20 Hz", 1, kWaveTriangle, kFreqUnitHz, 20, 16, kFreqUnitTempo, "8.00"},
        {"saw in BPM", 1, kWaveSaw, kFreqUnitBPM, 2, 2, kFreqUnitTempo, "1.00"},
        {"sine 25 Hz stays", 1, kWaveSine, kFreqUnitHz, 25, 25, kFreqUnitHz, "25.00"},
        {"noise stays", 1, kWaveNoise, kFreqUnitHz, 5, 5, kFreqUnitHz, "5.00"},
        {"module off stays", 0, kWaveSine, kFreqUnitHz, 5, 5, kFreqUnitHz, "5.00"},
    };
    Plugin p;
    for (const OscCase& c : cases) {
        ourSettingsRecord& r = p.blank();
        r.oscOn[M] = c.on;
        r.wave[M] = c.wave;
        r.freq[M] = c.freq;
        r.fBtn[M] = r.panel.kHzRptsS[M] = c.unit;
        p->TempoSync();
        EXPECT_TRUE(p->getTempoSync());
        SCOPED_TRACE(c.what);
        EXPECT_EQ(r.freq[M], c.synced);
        EXPECT_EQ(r.fBtn[M], c.shownUnit);
        EXPECT_EQ(r.panel.kHzRptsS[M], c.shownUnit);
        char text[kFieldTextSize];
        p->getParameterDisplayX(M, kFieldFreq, text);
        EXPECT_STREQ(text, c.text);

        p->TempoSyncUndo();
        EXPECT_FALSE(p->getTempoSync());
        EXPECT_EQ(r.freq[M], c.freq);
        EXPECT_EQ(r.fBtn[M], c.unit);
        EXPECT_EQ(r.panel.kHzRptsS[M], c.unit);
    }

    // A Sine LFO syncs its rate; its 40 ms delay is too short to sync.
    ourSettingsRecord& r = p.blank();
    r.oscOn[M] = 1;
    p->setParameterX(M, kFieldWave, kWaveSineLFO);
    p->TempoSync();
    EXPECT_EQ(r.freq[M], 8.0f);
    EXPECT_EQ(r.TC[M], 1764.0f);
    EXPECT_EQ(r.tcBtn[M], kTimeUnitMs);
    EXPECT_EQ(r.tcUndo[M], kUndoNone);
}

struct TimeCase {
    const char* what;
    int16_t process;
    float tc;
    float synced;
    int16_t unit;
    const char* text;
    bool delayChanged;
};

TEST(TempoSync, DelayAndHoldTimesSyncAndComeBack) {
    const TimeCase cases[] = {
        {"delay 300 ms", kProcDelay, 13230, 11025, kTimeUnitTempo, "2.0", true},
        {"delay 50 ms", kProcDelay, 2205, 2756.25f, kTimeUnitTempo, "8.0", true},
        {"hold 300 ms", kProcSampHold, 13230, 11025, kTimeUnitTempo, "2.0", false},
        {"delay 40 ms stays", kProcDelay, 1764, 1764, kTimeUnitMs, "40.0", false},
        {"delay 0 ms stays", kProcDelay, 0, 0, kTimeUnitMs, "0.0", false},
        {"delay below 0 stays", kProcDelay, -13230, -13230, kTimeUnitMs, "-300.0", false},
        {"env follower stays", kProcEnvFollow, 13230, 13230, kTimeUnitMs, "300.0", false},
    };
    Plugin p;
    for (const TimeCase& c : cases) {
        ourSettingsRecord& r = p.blank();
        r.oscOn[M] = 1;
        r.process[M] = c.process;
        r.TC[M] = c.tc;
        p->CheckMaxDelayLimit();
        p->engineRequests = EngineRequests{};
        p->TempoSync();
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(r.TC[M], c.synced);
        EXPECT_EQ(r.tcBtn[M], c.unit);
        EXPECT_EQ(p->engineRequests.delayChanged[M], c.delayChanged);
        char text[kFieldTextSize];
        p->getParameterDisplayX(M, kFieldTC, text);
        EXPECT_STREQ(text, c.text);

        p->engineRequests = EngineRequests{};
        p->TempoSyncUndo();
        EXPECT_EQ(r.TC[M], c.tc);
        EXPECT_EQ(r.tcBtn[M], kTimeUnitMs);
        EXPECT_EQ(p->engineRequests.delayChanged[M], c.delayChanged);
    }
}

TEST(TempoSync, SliderRangesAreConvertedAndRestored) {
    Plugin p;
    ourSettingsRecord& r = p.blank();
    r.oscOn[1] = r.oscOn[M] = 1;
    r.process[M] = kProcDelay;
    r.TC[M] = 13230;
    r.wave[1] = kWaveSine;
    r.freq[1] = 5;
    p->CheckMaxDelayLimit();
    SetSlider(r, 0, {{{LinkFromField(M, kFieldTC), 1.0f}}, 100, 1000, 300, "Delay Time ms."});
    SetSlider(r, 1, {{{LinkFromField(1, kFieldFreq), 1.0f}}, 1, 10, 5, "Freq Hz"});
    SetSlider(r, 2, {{{LinkFromField(1, kFieldOutAmpL), 1.0f}}, 0, 100, 50, "Output Volume"});
    const ourSettingsRecord before = r;

    p->TempoSync();
    EXPECT_FLOAT_EQ(r.panel.sliderMin[0], 0.5f);
    EXPECT_FLOAT_EQ(r.panel.sliderMax[0], 5.0f);
    EXPECT_FLOAT_EQ(r.panel.sliderCurrent[0], 2.0f);
    EXPECT_STREQ(r.panel.kDescS[0], "x Host Tempo");
    EXPECT_FLOAT_EQ(r.panel.sliderMin[1], 0.5f);
    EXPECT_FLOAT_EQ(r.panel.sliderMax[1], 5.0f);
    EXPECT_FLOAT_EQ(r.panel.sliderCurrent[1], 2.0f);
    EXPECT_STREQ(r.panel.kDescS[1], "x Host Tempo");
    EXPECT_EQ(p->syncSavedCurrent[0], 300.0f);
    EXPECT_EQ(p->syncSavedCurrent[1], 5.0f);
    EXPECT_EQ(p->syncSavedCurrent[2], kSyncSavedNone);  // not synced: nothing kept
    EXPECT_EQ(std::memcmp(p->syncSavedDesc[2], kSyncSavedDescNone, 8), 0);

    p->TempoSyncUndo();
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(r.panel.sliderMin[s], before.panel.sliderMin[s]) << s;
        EXPECT_EQ(r.panel.sliderMax[s], before.panel.sliderMax[s]) << s;
        EXPECT_EQ(r.panel.sliderCurrent[s], before.panel.sliderCurrent[s]) << s;
        EXPECT_STREQ(r.panel.kDescS[s], before.panel.kDescS[s]) << s;
    }
    EXPECT_FLOAT_EQ(r.TC[M], 13230.0f);  // written again from 300 ms
    EXPECT_EQ(r.freq[1], 5.0f);
    EXPECT_EQ(r.chanOutAmp[1][0], 0.5f);  // every slider writes its links again
}

TEST(TempoSync, SlaveLinksFollowTheirMastersModule) {
    Plugin p;
    // Master at 30 Hz: its slave at 5 Hz is left alone.
    ourSettingsRecord& r = p.blank();
    for (int m : {1, 2}) {
        r.oscOn[m] = 1;
        r.wave[m] = kWaveSine;
    }
    r.freq[1] = 30;
    r.freq[2] = 5;
    SetSlider(r, 0,
              {{{LinkFromField(1, kFieldFreq), 1.0f}, {LinkFromField(2, kFieldFreq), 0.2f}}, 1, 100, 30, "Freq Hz"});
    p->TempoSync();
    EXPECT_EQ(r.freq[1], 30.0f);
    EXPECT_EQ(r.freq[2], 5.0f);

    // Master at 5 Hz: its slave at 25 Hz goes with it.
    p.blank();
    for (int m : {1, 2}) {
        r.oscOn[m] = 1;
        r.wave[m] = kWaveSine;
    }
    r.freq[1] = 5;
    r.freq[2] = 25;
    SetSlider(r, 0,
              {{{LinkFromField(1, kFieldFreq), 1.0f}, {LinkFromField(2, kFieldFreq), 5.0f}}, 1, 10, 5, "Freq Hz"});
    p->TempoSync();
    EXPECT_EQ(r.freq[1], 4.0f);
    EXPECT_EQ(r.freq[2], 32.0f);
    EXPECT_EQ(r.fBtn[2], kFreqUnitTempo);
    EXPECT_EQ(p->syncSavedCurrent[0], 5.0f);  // the slider is saved once, for its master

    // Times the same way: a 40 ms slave of a 300 ms master syncs.
    p.blank();
    for (int m : {1, 2}) {
        r.oscOn[m] = 1;
        r.process[m] = kProcDelay;
    }
    r.TC[1] = 13230;
    r.TC[2] = 1764;
    p->CheckMaxDelayLimit();
    SetSlider(r, 0,
              {{{LinkFromField(1, kFieldTC), 1.0f}, {LinkFromField(2, kFieldTC), 0.1333f}},
               100,
               1000,
               300,
               "Delay Time ms."});
    p->TempoSync();
    EXPECT_EQ(r.TC[1], 11025.0f);
    EXPECT_EQ(r.TC[2], 1378.125f);
    EXPECT_EQ(r.tcBtn[2], kTimeUnitTempo);

    // A slave time below 0 has no repeats: it counts as none, a tenth of a
    // repeat a beat (an eighth after quantising: four seconds at 120), not as
    // a rate that runs backward. Switching off brings its unit back, and the
    // slider writes its links again.
    p.blank();
    for (int m : {1, 2}) {
        r.oscOn[m] = 1;
        r.process[m] = kProcDelay;
    }
    r.TC[1] = 13230;
    r.TC[2] = -1764;
    SetSlider(
        r, 0,
        {{{LinkFromField(1, kFieldTC), 1.0f}, {LinkFromField(2, kFieldTC), 0.0f}}, 100, 1000, 300, "Delay Time ms."});
    p->TempoSync();
    EXPECT_EQ(r.TC[2], 176400.0f);
    EXPECT_EQ(r.tcUndo[2], -1764.0f);
    p->TempoSyncUndo();
    EXPECT_EQ(r.tcBtn[2], kTimeUnitMs);
    EXPECT_EQ(r.TC[2], 0.0f);  // the slider writes its links again: 300 ms x 0

    // A slave behind a master link that points nowhere judges by its own value.
    p.blank();
    r.oscOn[2] = 1;
    r.wave[2] = kWaveSine;
    r.freq[2] = 5;
    r.panel.marked[0][0] = 30000;
    r.panel.marked[0][1] = int16_t(LinkFromField(2, kFieldFreq));
    p->TempoSync();
    EXPECT_EQ(r.freq[2], 4.0f);
}

TEST(TempoSync, EditsWhileSyncedSurviveSwitchingOff) {
    Plugin p;
    for (bool withSlider : {true, false}) {
        SCOPED_TRACE(withSlider);
        ourSettingsRecord& r = p.blank();
        r.oscOn[M] = 1;
        r.wave[M] = kWaveSine;
        r.freq[M] = 5;
        if (withSlider) SetSlider(r, 0, {{{LinkFromField(M, kFieldFreq), 1.0f}}, 1, 10, 5, "Freq Hz"});
        p->TempoSync();
        p->setParameterX(M, kFieldFreq, 4);  // four times the tempo
        EXPECT_EQ(r.freq[M], 8.0f);
        EXPECT_EQ(r.freqUndo[M], withSlider ? 8.0f : 5.0f);
        p->TempoSyncUndo();
        EXPECT_EQ(r.freq[M], withSlider ? 8.0f : 5.0f);
        EXPECT_EQ(r.fBtn[M], kFreqUnitHz);
        if (withSlider) {
            EXPECT_EQ(r.panel.sliderCurrent[0], 8.0f);
        }
    }

    // A delay time typed in tempo units comes back in ms.
    ourSettingsRecord& r = p.blank();
    r.oscOn[M] = 1;
    r.process[M] = kProcDelay;
    r.TC[M] = 13230;
    p->CheckMaxDelayLimit();
    SetSlider(r, 0, {{{LinkFromField(M, kFieldTC), 1.0f}}, 100, 1000, 300, "Delay Time ms."});
    p->TempoSync();
    p->setParameterX(M, kFieldTC, 4);
    EXPECT_EQ(r.TC[M], 5512.5f);
    EXPECT_EQ(p->syncSavedCurrent[0], 125.0f);
    p->TempoSyncUndo();
    EXPECT_EQ(r.TC[M], 5512.5f);
    EXPECT_EQ(r.panel.sliderCurrent[0], 125.0f);
    EXPECT_STREQ(r.panel.kDescS[0], "Delay Time ms.");

    // A host move while synced reaches the saves at the next block.
    p.blank();
    r.oscOn[M] = 1;
    r.wave[M] = kWaveSine;
    r.freq[M] = 5;
    SetSlider(r, 0, {{{LinkFromField(M, kFieldFreq), 1.0f}}, 1, 10, 5, "Freq Hz"});
    p->TempoSync();
    p->setParameter(0, 1.0f);  // 5 times the tempo
    p.block();
    EXPECT_EQ(r.freq[M], 10.0f);
    EXPECT_EQ(p->syncSavedCurrent[0], 10.0f);
    p->TempoSyncUndo();
    EXPECT_EQ(r.freq[M], 10.0f);
    EXPECT_EQ(r.panel.sliderCurrent[0], 10.0f);
    EXPECT_EQ(r.panel.sliderMax[0], 10.0f);
}

TEST(TempoSync, SelectionSyncsTheNewProgramAndLeavesTheOld) {
    Plugin p;
    const int32_t a = 300, b = 301;
    for (int32_t n : {a, b}) {
        ourSettingsRecord& r = p->programs[n];
        std::memset(&r, 0, sizeof r);
        FillEmptySettings(r, 44100, kFormatFlags);
        r.oscOn[0] = 1;
        r.wave[0] = kWaveSine;
        r.fBtn[0] = r.panel.kHzRptsS[0] = kFreqUnitHz;
    }
    p->programs[a].freq[0] = 5;
    p->programs[b].freq[0] = 3;
    ASSERT_TRUE(p->loadpreset(a));
    p->TempoSync();
    EXPECT_EQ(p->programs[a].freq[0], 4.0f);
    ASSERT_TRUE(p->loadpreset(b));
    EXPECT_TRUE(p->getTempoSync());
    EXPECT_EQ(p->programs[b].freq[0], 4.0f);
    EXPECT_EQ(p->programs[b].freqUndo[0], 3.0f);
    EXPECT_EQ(p->programs[a].freq[0], 4.0f);
    EXPECT_EQ(p->programs[a].freqUndo[0], 5.0f);
    p->TempoSyncUndo();
    EXPECT_EQ(p->programs[b].freq[0], 3.0f);
    ASSERT_TRUE(p->loadpreset(a));  // the old one was left synced: it comes back to its own rate
    EXPECT_EQ(p->programs[a].freq[0], 5.0f);
    EXPECT_EQ(p->programs[a].fBtn[0], kFreqUnitHz);
}

std::string FieldText(Plugin& p, int32_t m, int32_t field) {
    char text[kFieldTextSize];
    p->getParameterDisplayX(m, field, text);
    return text;
}

// The factory program "Vocal Flange": its second LFO runs backward at
// 0.4 Hz on slider B (-1 to -0.03 Hz). Synced it keeps running backward, its
// slider's range and value convert with their signs, and switching off
// brings back the rate, range and description.
TEST(TempoSync, ABackwardRateStaysBackward) {
    struct Case {
        double tempo;
        float freq, min, max;
    };
    const Case cases[] = {
        {120, -0.5f, -0.5f, -0.015f},  // -0.2 beats to -0.25
        {90, -0.375f, -2.0f / 3.0f, -0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tempo);
        Plugin p;
        p.host.answersTime = true;
        p.host.timeInfo.tempo = c.tempo;
        ASSERT_TRUE(p->loadpreset(137));
        ourSettingsRecord& r = p.program();
        ASSERT_STREQ(r.nameSav, "Vocal Flange");
        const ourSettingsRecord before = r;
        ASSERT_EQ(r.panel.marked[1][0], LinkFromField(4, kFieldFreq));
        ASSERT_FLOAT_EQ(r.freq[4], -0.4f);

        p->UpdateParameters();  // the SYNC button
        p->TempoSync();
        EXPECT_FLOAT_EQ(r.freq[4], c.freq);
        EXPECT_EQ(FieldText(p, 4, kFieldFreq), "-0.25");
        EXPECT_FLOAT_EQ(r.panel.sliderMin[1], c.min);
        EXPECT_FLOAT_EQ(r.panel.sliderMax[1], c.max);
        EXPECT_FLOAT_EQ(r.panel.sliderCurrent[1], -0.25f);
        EXPECT_STREQ(r.panel.kDescS[1], "x Host Tempo");
        const float current = r.panel.sliderCurrent[1];
        const float x = p->getParameter(1);
        EXPECT_GT(x, 0.0f);
        EXPECT_LT(x, 1.0f);
        EXPECT_EQ(r.panel.sliderCurrent[1], current);  // reading it clamped nothing
        char text[kHostTextSize];
        p->getParameterDisplay(1, text);
        EXPECT_STREQ(text, "-0.25");

        p->UpdateParameters();
        p->TempoSyncUndo();
        EXPECT_EQ(r.freq[4], before.freq[4]);
        EXPECT_EQ(r.fBtn[4], kFreqUnitHz);
        EXPECT_EQ(r.panel.sliderMin[1], before.panel.sliderMin[1]);
        EXPECT_EQ(r.panel.sliderMax[1], before.panel.sliderMax[1]);
        EXPECT_EQ(r.panel.sliderCurrent[1], before.panel.sliderCurrent[1]);
        EXPECT_STREQ(r.panel.kDescS[1], "LFO 2 hz");

        // Synced again, a host move keeps the sign all the way to the engine.
        p->TempoSync();
        p->setParameter(1, 0.5f);
        p.block();
        EXPECT_LT(r.freq[4], 0.0f);
        EXPECT_LT(p->renderProgram.freq[4], 0.0f);
    }
}

// SYNC quantises to the tempo the host told at the last block start.
TEST(TempoSync, SyncUsesTheHostTempo) {
    struct Case {
        bool answers;
        double tempo;
        float freq;
    };
    const Case cases[] = {
        {true, 90, 0.375f},  // 0.27 beats to a quarter of a beat at 90
        {true, 120, 0.5f},
        {false, 90, 0.5f},  // a host that tells no tempo: 120
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers ? c.tempo : 0.0);
        Plugin p;
        ASSERT_TRUE(p->loadpreset(129));
        ourSettingsRecord& r = p.program();
        ASSERT_STREQ(r.nameSav, "Flange 1");
        ASSERT_FLOAT_EQ(r.freq[0], 0.4f);
        p.host.answersTime = c.answers;
        p.host.timeInfo.tempo = c.tempo;
        p.block();
        p->UpdateParameters();  // the SYNC button
        p->TempoSync();
        EXPECT_FLOAT_EQ(r.freq[0], c.freq);
        EXPECT_EQ(FieldText(p, 0, kFieldFreq), "0.25");
        // Its slider now counts in the tempo too.
        EXPECT_FLOAT_EQ(r.panel.sliderCurrent[0], 0.25f);
        EXPECT_FLOAT_EQ(r.panel.sliderMax[0], float(60.0 / (c.answers ? c.tempo : 120.0)));
        EXPECT_STREQ(r.panel.kDescS[0], "x Host Tempo");
    }
}

// A new tempo rewrites the sliders whose master is in tempo units at the
// first block start that gets the program; the tempo itself is taken by
// every block, whoever holds the program.
TEST(TempoSync, ATempoChangeRewritesTempoUnitSlidersAtTheNextBlock) {
    Plugin p;
    TempoUnitProgram(p);
    ourSettingsRecord& r = p.program();
    p.host.answersTime = true;
    p.host.timeInfo.tempo = 120;
    p.block();
    EditorSpy editor(*p.fx);
    EXPECT_EQ(r.freq[1], 4.0f);
    EXPECT_EQ(r.TC[2], 11025.0f);

    {
        // An edit holds the program while the host goes to 90.
        std::atomic<bool> held{false}, done{false};
        std::thread edit([&] {
            std::lock_guard<StateLock> g(p->stateLock());
            held = true;
            while (!done) std::this_thread::yield();
        });
        while (!held) std::this_thread::yield();
        const uint32_t dry = p->dryBlockCount();
        p.host.timeInfo.tempo = 90;
        p.block();
        EXPECT_EQ(p->getHostTempo(), 90.0f);
        EXPECT_EQ(p->dryBlockCount(), dry);
        EXPECT_EQ(r.freq[1], 4.0f);
        done = true;
        edit.join();
    }
    EXPECT_EQ(editor.poll().tempo, 0);
    p.block();
    EXPECT_EQ(r.freq[1], 3.0f);    // twice 90 a minute
    EXPECT_EQ(r.TC[2], 14700.0f);  // two repeats of a beat at 90
    EXPECT_EQ(p->dsp->delayChangedPrev[2], 1);
    EXPECT_EQ(r.freq[3], 4.0f);  // on no slider: its rate stays, and shows in the new tempo
    EXPECT_EQ(FieldText(p, 1, kFieldFreq), "2.00");
    EXPECT_EQ(FieldText(p, 2, kFieldTC), "2.0");
    EXPECT_EQ(FieldText(p, 3, kFieldFreq), "2.67");
    EXPECT_EQ(editor.poll().tempo, 1);
    p.block();
    EXPECT_EQ(editor.poll().tempo, 1);  // nothing new
}

TEST(TempoSync, EachInstanceHasItsOwnTempo) {
    TransportHost hostA, hostB;
    Plugin a(44100.0f, 512, &TransportHost::Callback), b(44100.0f, 512, &TransportHost::Callback);
    hostA.attach(*a.fx);
    hostB.attach(*b.fx);
    for (Plugin* p : {&a, &b}) TempoUnitProgram(*p);
    hostA.tempo = 90;
    hostB.tempo = 150;
    // Each on its host's audio thread.
    std::thread audioA([&] { a.block(); }), audioB([&] { b.block(); });
    audioA.join();
    audioB.join();
    EXPECT_EQ(a->getHostTempo(), 90.0f);
    EXPECT_EQ(b->getHostTempo(), 150.0f);
    EXPECT_EQ(a.program().freq[1], 3.0f);
    EXPECT_EQ(b.program().freq[1], 5.0f);
    EXPECT_EQ(a->lastTempoSeen, 90.0f);
    EXPECT_EQ(b->lastTempoSeen, 150.0f);
    a.program().freq[1] = 7;
    a.block();  // the tempo did not change again
    EXPECT_EQ(a.program().freq[1], 7.0f);
}

// Whatever a host answers, every tempo unit counts with a sane tempo and no
// field gets a value that is not finite. An answer that is no tempo (none,
// 0, negative, not a number, absurd) keeps the last one the host gave: 120
// only before it gave any.
TEST(TempoSync, HostTempoKeepsTheLastSensibleAnswer) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        bool answers;
        double tempo;
        float expected;
    };
    const Case cases[] = {
        {false, 90, 120},   {true, 0, 120},           {true, 90, 90},        {false, 60, 90},
        {true, 0, 90},      {true, std::nan(""), 90}, {true, 174.5, 174.5f}, {true, -5, 174.5f},
        {true, 1000, 1000}, {true, 1000.5, 1000},     {true, 1, 1},          {true, inf, 1},
        {true, 60, 60},     {true, -inf, 60},         {true, 80, 80},        {true, 1e300, 80},
        {true, 70, 70},     {true, 1e-30, 70},        {true, 75, 75},        {true, 0.5, 75},
        {true, 110, 110},   {false, 90, 110},
    };
    Plugin p;
    TempoUnitProgram(p);
    const ourSettingsRecord& r = p.program();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tempo);
        p.host.answersTime = c.answers;
        p.host.timeInfo.tempo = c.tempo;
        p.block();
        EXPECT_EQ(p->getHostTempo(), c.expected);
        EXPECT_FLOAT_EQ(r.freq[1], c.expected * 2.0f / 60.0f);
        // At the slowest tempos the delay is as long as the delay memory allows.
        EXPECT_TRUE(std::isfinite(r.TC[2]));
        if (c.expected >= 30) {
            EXPECT_FLOAT_EQ(r.TC[2], float(44100.0 * 60.0 / (double(c.expected) * 2.0)));
        }
        EXPECT_EQ(FieldText(p, 1, kFieldFreq), "2.00");
    }
}

// A transport that stops telling its tempo after 90 (no answer, 0, NaN):
// SYNC and a selection still count at 90.
TEST(TempoSync, ATempoThatStopsBeingToldStays) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [answers, tempo] : {std::pair{false, 90.0}, std::pair{true, 0.0}, std::pair{true, nan}}) {
        SCOPED_TRACE(tempo);
        Plugin p;
        p.host.answersTime = true;
        p.host.timeInfo.tempo = 90;
        p.block();
        p.host.answersTime = answers;
        p.host.timeInfo.tempo = tempo;
        p.block();
        ASSERT_TRUE(p->loadpreset(129));
        p->UpdateParameters();  // the SYNC button
        p->TempoSync();
        EXPECT_EQ(p->getHostTempo(), 90.0f);
        EXPECT_FLOAT_EQ(p.program().freq[0], 0.375f);
        EXPECT_FLOAT_EQ(p.program().panel.sliderMax[0], 60.0f / 90.0f);
        p.block();
        EXPECT_FLOAT_EQ(p.program().freq[0], 0.375f);
    }
}

// A host that answers the time request only on its user-interface thread
// (this test's), as a host whose transport stands may: no block ever asks.
// It also notes every request that comes while the asking thread holds a
// lock of the instance's, and every one from the audio thread.
struct UiThreadHost {
    std::atomic<double> tempo{90.0};
    std::thread::id ui = std::this_thread::get_id();
    std::atomic<int> requests{0}, underLock{0}, fromElsewhere{0};

    void attach(AVyk& fx) { fx.getAeffect()->user = this; }
    static intptr_t Callback(vst::AEffect* effect, int32_t opcode, int32_t index, intptr_t value, void* ptr,
                             float opt) {
        if (opcode != vst::audioMasterGetTime) return FakeHost::Callback(effect, opcode, index, value, ptr, opt);
        auto* h = effect ? static_cast<UiThreadHost*>(effect->user) : nullptr;
        if (!h) return 0;  // not attached yet: the instance is being built
        ++h->requests;
        auto* fx = static_cast<AVykTestAccess*>(static_cast<AVyk*>(static_cast<vst::AudioEffect*>(effect->object)));
        const bool settingsFree = pthread_mutex_trylock(&fx->settingsMutex.mutex) == 0;
        if (settingsFree) pthread_mutex_unlock(&fx->settingsMutex.mutex);
        if (!settingsFree || fx->stateLock().heldByMe()) ++h->underLock;
        if (std::this_thread::get_id() != h->ui) {
            ++h->fromElsewhere;
            return 0;
        }
        thread_local vst::VstTimeInfo info;
        info = {};
        info.tempo = h->tempo.load();
        info.flags = vst::kVstTempoValid;
        return reinterpret_cast<intptr_t>(&info);
    }
};

TEST(TempoSync, SelectionRestoreAndSyncAskTheHostOffTheAudioThread) {
    // A program chunk of a program with sliders in tempo units, saved at 120.
    std::vector<uint8_t> chunk;
    {
        Plugin a;
        TempoUnitProgram(a);
        void* data = nullptr;
        const int32_t size = a->getChunk(&data, true);
        ASSERT_GT(size, 0);
        chunk.assign(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        ASSERT_EQ(a.program().freq[1], 4.0f);  // twice 120 a minute
    }

    UiThreadHost host;
    Plugin p(44100.0f, 512, &UiThreadHost::Callback);
    host.attach(*p.fx);

    // SYNC, with no block before it.
    ASSERT_TRUE(p->loadpreset(129));
    p->UpdateParameters();
    p->TempoSync();
    EXPECT_FLOAT_EQ(p.program().freq[0], 0.375f);
    EXPECT_FLOAT_EQ(p.program().panel.sliderMax[0], 60.0f / 90.0f);
    p->TempoSyncUndo();

    // A restore, then a selection: the tempo units count at 90.
    host.tempo = 120;
    ASSERT_TRUE(p->loadpreset(0));
    host.tempo = 90;
    ASSERT_EQ(p->setChunk(chunk.data(), int32_t(chunk.size()), true), 1);
    EXPECT_EQ(p.program().freq[1], 3.0f);
    EXPECT_EQ(p.program().TC[2], 14700.0f);
    p->programs[300] = p.program();
    host.tempo = 60;
    ASSERT_TRUE(p->loadpreset(300));
    EXPECT_EQ(p.program().freq[1], 2.0f);
    EXPECT_EQ(host.underLock.load(), 0);
    EXPECT_EQ(host.fromElsewhere.load(), 0);

    // Blocks on an audio thread get no answer: the tempo stays. A program
    // change delivered there selects without asking.
    std::thread audio([&] {
        p.block();
        const int asked = host.requests.load();
        SendMidi(*p.fx, 0xC0, 5);
        EXPECT_EQ(host.requests.load(), asked);
        p.block();
    });
    audio.join();
    EXPECT_EQ(p->presetIndex, 5);
    EXPECT_EQ(p->getHostTempo(), 60.0f);
    EXPECT_EQ(host.fromElsewhere.load(), 2);
    EXPECT_EQ(host.underLock.load(), 0);
}

// ---- Every program keeps its way back -------------------------------------

// What must come back after any round trip through sync: the program with
// its running values and sync's own undo fields (which switching off leaves
// as they were) put aside.
ourSettingsRecord Comparable(ourSettingsRecord r) {
    std::memset(r.accPhase, 0, sizeof r.accPhase);
    std::memset(r.pitch, 0, sizeof r.pitch);
    std::memset(r.numAmpIns, 0, sizeof r.numAmpIns);
    std::memset(r.numFilterPitchIns, 0, sizeof r.numFilterPitchIns);
    std::memset(r.numPitchIns, 0, sizeof r.numPitchIns);
    for (int m = 0; m < kNumModules; ++m) {
        r.freqUndo[m] = r.tcUndo[m] = kUndoNone;
        r.fBtnUndo[m] = r.tcBtnUndo[m] = kUndoNone16;
        // Only the envelope follower reads its decay factor; a delay's
        // follows the time the delay had when the sample rate last changed.
        if (r.process[m] != kProcEnvFollow) r.envFolFract[m] = 0;
    }
    return r;
}

// The first byte at which two programs differ, -1 when none.
int FirstDifference(const ourSettingsRecord& a, const ourSettingsRecord& b) {
    const ourSettingsRecord x = Comparable(a), y = Comparable(b);
    const auto* p = reinterpret_cast<const uint8_t*>(&x);
    const auto* q = reinterpret_cast<const uint8_t*>(&y);
    for (size_t i = 0; i < sizeof x; ++i)
        if (p[i] != q[i]) return int(i);
    return -1;
}

// A host that learns values only from what it reads when it takes the
// instance and from the automation it hears afterwards.
struct Belief {
    float value[kNumSliders] = {};
    size_t heard = 0;
    void take(Plugin& p) {
        for (int s = 0; s < kNumSliders; ++s) value[s] = p->getParameter(s);
        heard = p.host.automation.size();
    }
    void expectHeld(Plugin& p, const std::string& after) {
        for (; heard < p.host.automation.size(); ++heard) {
            const auto [index, v] = p.host.automation[heard];
            if (index >= 0 && index < kNumSliders) value[index] = v;
        }
        for (int s = 0; s < kNumSliders; ++s) EXPECT_EQ(value[s], p->getParameter(s)) << "parameter " << s << after;
    }
};

// A program chunk of the factory program, saved with SYNC on.
std::vector<uint8_t> SyncedProgramChunk(int32_t program) {
    Plugin p;
    EXPECT_TRUE(p->loadpreset(program));
    p->ToggleTempoSync();
    return Save(p.fx.get(), true);
}

ourSettingsRecord FactoryProgram(int32_t program, float tempo, float rate = 44100.0f) {
    Plugin ref(rate);
    SetTempo(ref, tempo);
    EXPECT_TRUE(ref->loadpreset(program));
    return ref.program();
}

enum class Trip { OffElsewhereThenBack, BackThenOff, ProgramChunk, BankChunk, BankLeftSynced };

const char* TripName(Trip t) {
    switch (t) {
    case Trip::OffElsewhereThenBack: return "SYNC on, other program, SYNC off, back";
    case Trip::BackThenOff: return "SYNC on, other program, back, SYNC off";
    case Trip::ProgramChunk: return "program chunk saved with SYNC on, fresh instance, SYNC off";
    case Trip::BankChunk: return "bank chunk saved with SYNC on, fresh instance, SYNC off";
    case Trip::BankLeftSynced: return "left synced, SYNC off elsewhere, bank chunk, fresh instance, back";
    }
    return "";
}

// Backwards Fragmenter (1): rates on slaves, a time master with a slave;
// Slow, Deep Chorus (24): four slave rates; Alternating Echoes (30): a time
// master with six slaves; Flange 1 (129); Vocal Flange (137): a rate that
// runs backward; Auto Freeze Pan (146): a rate entered in a unit that shows
// as hertz (2) on the slider's master.
TEST(TempoSync, EveryRoundTripGivesAProgramItsOwnRatesBack) {
    const int32_t kPrograms[] = {1, 24, 30, 129, 137, 146};
    const Trip kTrips[] = {Trip::OffElsewhereThenBack, Trip::BackThenOff, Trip::ProgramChunk, Trip::BankChunk,
                           Trip::BankLeftSynced};
    const int32_t other = 130;  // Flange 2, which syncs too
    for (const float tempo : {90.0f, 120.0f}) {
        for (const int32_t n : kPrograms) {
            const ourSettingsRecord factory = FactoryProgram(n, tempo);
            for (const Trip trip : kTrips) {
                SCOPED_TRACE(std::to_string(n) + " at " + std::to_string(int(tempo)) + ": " + TripName(trip));
                std::vector<uint8_t> chunk;
                Belief belief;
                ourSettingsRecord synced{};
                {
                    Plugin p;
                    SetTempo(p, tempo);
                    ASSERT_TRUE(p->loadpreset(n));
                    belief.take(p);
                    p->ToggleTempoSync();
                    belief.expectHeld(p, " SYNC on");
                    synced = p.program();
                    ASSERT_NE(FirstDifference(synced, factory), -1) << "nothing synced";
                    ASSERT_TRUE(p->loadpreset(other));
                    EXPECT_TRUE(p->getTempoSync());
                    switch (trip) {
                    case Trip::OffElsewhereThenBack:
                        p->ToggleTempoSync();
                        ASSERT_TRUE(p->loadpreset(n));
                        break;
                    case Trip::BackThenOff:
                        ASSERT_TRUE(p->loadpreset(n));
                        EXPECT_EQ(FirstDifference(p.program(), synced), -1) << "not as it was left";
                        p->ToggleTempoSync();
                        break;
                    case Trip::ProgramChunk:
                    case Trip::BankChunk:
                        ASSERT_TRUE(p->loadpreset(n));
                        chunk = Save(p.fx.get(), trip == Trip::ProgramChunk);
                        break;
                    case Trip::BankLeftSynced:
                        p->ToggleTempoSync();
                        chunk = Save(p.fx.get(), false);
                        break;
                    }
                    belief.expectHeld(p, " in the first instance");
                    if (chunk.empty()) {
                        EXPECT_FALSE(p->getTempoSync());
                        const int at = FirstDifference(p.program(), factory);
                        EXPECT_EQ(at, -1) << "first difference at byte " << at;
                        continue;
                    }
                }
                Plugin q;
                SetTempo(q, tempo);
                belief.heard = q.host.automation.size();
                ASSERT_EQ(q->setChunk(chunk.data(), int32_t(chunk.size()), trip == Trip::ProgramChunk), 1);
                belief.expectHeld(q, " after the restore");
                if (trip == Trip::BankLeftSynced) {
                    EXPECT_FALSE(q->getTempoSync());
                    ASSERT_TRUE(q->loadpreset(n));
                } else {
                    // Reopened as saved: it sounds the same, and SYNC shows on.
                    EXPECT_TRUE(q->getTempoSync());
                    EXPECT_EQ(FirstDifference(q.program(), synced), -1) << "not as saved";
                    q->ToggleTempoSync();
                }
                belief.expectHeld(q, " at the end");
                const int at = FirstDifference(q.program(), factory);
                EXPECT_EQ(at, -1) << "first difference at byte " << at;
            }
        }
    }
}

// Flange 1's slider A moved by the host while synced: switching off, however
// late and wherever, keeps the new rate, shown in hertz again on the
// program's own range.
TEST(TempoSync, AnEditWhileSyncedIsKeptOnEveryWayBack) {
    const ourSettingsRecord factory = FactoryProgram(129, 120);
    for (const bool viaChunk : {false, true}) {
        SCOPED_TRACE(viaChunk ? "through a program chunk" : "through another program");
        Plugin p;
        ASSERT_TRUE(p->loadpreset(129));
        p->ToggleTempoSync();
        p->setParameter(0, 0.8f);
        p.block();
        const float edited = p.program().freq[0];
        ASSERT_NE(edited, factory.freq[0]);
        std::vector<uint8_t> chunk;
        ASSERT_TRUE(p->loadpreset(130));
        if (viaChunk) {
            ASSERT_TRUE(p->loadpreset(129));
            chunk = Save(p.fx.get(), true);
        } else {
            p->ToggleTempoSync();
            ASSERT_TRUE(p->loadpreset(129));
        }
        Plugin q;
        Plugin& at = viaChunk ? q : p;
        if (viaChunk) {
            ASSERT_EQ(q->setChunk(chunk.data(), int32_t(chunk.size()), true), 1);
            q->ToggleTempoSync();
        }
        const ourSettingsRecord& r = at.program();
        EXPECT_EQ(r.freq[0], edited);
        EXPECT_EQ(r.fBtn[0], factory.fBtn[0]);
        EXPECT_EQ(r.panel.kHzRptsS[0], factory.panel.kHzRptsS[0]);
        EXPECT_EQ(r.panel.sliderCurrent[0], edited);
        EXPECT_EQ(r.panel.sliderMin[0], factory.panel.sliderMin[0]);
        EXPECT_EQ(r.panel.sliderMax[0], factory.panel.sliderMax[0]);
        EXPECT_STREQ(r.panel.kDescS[0], factory.panel.kDescS[0]);
    }
}

// Hosts send the values they stored again on reload: after the chunk, as
// they were told them or to six digits, or first of all, before they select
// the program and restore the chunk (the moves then belong to the program
// current then). None is an edit made while synced: SYNC off still gives the
// program its own rates.
TEST(TempoSync, AHostSendingItsValuesAgainIsNoEdit) {
    enum class Resend { AsTold, ToSixDigits, BeforeTheChunk };
    for (const int32_t n : {30, 129, 137}) {
        const ourSettingsRecord factory = FactoryProgram(n, 120);
        std::vector<uint8_t> chunk;
        float stored[kNumSliders];
        {
            Plugin p;
            ASSERT_TRUE(p->loadpreset(n));
            p->ToggleTempoSync();
            for (int s = 0; s < kNumSliders; ++s) stored[s] = p->getParameter(s);
            chunk = Save(p.fx.get(), false);
        }
        for (const Resend resend : {Resend::AsTold, Resend::ToSixDigits, Resend::BeforeTheChunk}) {
            SCOPED_TRACE(std::to_string(n) + " resent " + std::to_string(int(resend)));
            Plugin q;
            auto sendAll = [&] {
                for (int s = 0; s < kNumSliders; ++s)
                    q->setParameter(s, resend == Resend::ToSixDigits ? std::stof(std::to_string(stored[s]).substr(0, 8))
                                                                     : stored[s]);
            };
            if (resend == Resend::BeforeTheChunk) {
                sendAll();
                q->setProgram(n);
            }
            ASSERT_EQ(q->setChunk(chunk.data(), int32_t(chunk.size()), false), 1);
            if (resend != Resend::BeforeTheChunk) sendAll();
            q.block();
            q->ToggleTempoSync();
            const int at = FirstDifference(q.program(), factory);
            EXPECT_EQ(at, -1) << "first difference at byte " << at;
        }
    }
}

// A program left synced at one tempo comes back, or is reopened, at
// another: its sliders in tempo units count in the new tempo from the next
// block on, as the current program's do when the tempo changes.
TEST(TempoSync, AProgramBackFromElsewhereCountsInTheTempoOfNow) {
    for (const bool viaChunk : {false, true}) {
        SCOPED_TRACE(viaChunk ? "reopened from a chunk" : "selected again");
        Plugin p;
        ASSERT_TRUE(p->loadpreset(129));  // Flange 1: slider A on module 0's rate
        p->ToggleTempoSync();
        p.block();
        const float multiple = p.program().panel.sliderCurrent[0];
        ASSERT_FLOAT_EQ(p.program().freq[0], multiple * 2.0f);  // x 120 / 60
        std::vector<uint8_t> chunk = Save(p.fx.get(), true);
        Plugin q;
        Plugin& at = viaChunk ? q : p;
        if (viaChunk) {
            SetTempo(q, 90);
            ASSERT_EQ(q->setChunk(chunk.data(), int32_t(chunk.size()), true), 1);
        } else {
            ASSERT_TRUE(p->loadpreset(130));
            SetTempo(p, 90);
            p.block();
            ASSERT_TRUE(p->loadpreset(129));
        }
        EXPECT_FLOAT_EQ(at.program().freq[0], multiple * 2.0f);  // as it was left
        at.block();
        EXPECT_EQ(at.program().panel.sliderCurrent[0], multiple);
        EXPECT_FLOAT_EQ(at.program().freq[0], multiple * 1.5f);  // x 90 / 60
    }
}

// A delay synced at 44.1 kHz, saved, reopened at 48 kHz and switched off:
// the time the program had, at the new rate. Alternating Echoes (30) has its
// delay time on a slider, which writes it again at SYNC off; the delay
// times of 36, 37, 61 and 70 are on none, so only their saved time brings
// them back.
TEST(TempoSync, TheWayBackFollowsTheSampleRate) {
    for (const int32_t n : {30, 36, 37, 61, 70}) {
        SCOPED_TRACE(n);
        std::vector<uint8_t> chunk = SyncedProgramChunk(n);
        Plugin q(48000.0f);
        ASSERT_EQ(q->setChunk(chunk.data(), int32_t(chunk.size()), true), 1);
        q->ToggleTempoSync();
        const int at = FirstDifference(q.program(), FactoryProgram(n, 120, 48000.0f));
        EXPECT_EQ(at, -1) << "first difference at byte " << at;
    }
}

// A way back from a chunk gives only what a program may hold: a time unit no
// time has comes back as ms, and a slider range whose span is beyond the
// floats as one the host can move.
TEST(TempoSync, AWayBackFromAChunkGivesOnlyWhatAProgramMayHold) {
    std::vector<uint8_t> chunk = SyncedProgramChunk(30);
    ASSERT_EQ(chunk.size(), size_t(kPresetChunkSize) + kSyncBlockHeaderBytes + kSyncEntryBytes);
    const size_t unit = sizeof(ChunkHeader) + offsetof(ourSettingsRecord, tcBtnUndo) + 2 * 1;
    ASSERT_EQ(chunk[unit + 1], 1);  // module 1's delay was in ms
    chunk[unit + 1] = 9;
    // Slider A's saved range: -3.4e38 to 3.4e38.
    const size_t entry = kPresetChunkSize + kSyncBlockHeaderBytes + 4;
    const uint8_t lo[4] = {0xFF, 0x7F, 0xC9, 0x9E}, hi[4] = {0x7F, 0x7F, 0xC9, 0x9E};
    std::memcpy(&chunk[entry], lo, 4);
    std::memcpy(&chunk[entry + 4 * kNumSliders], hi, 4);
    Plugin q;
    ASSERT_EQ(q->setChunk(chunk.data(), int32_t(chunk.size()), true), 1);
    q->ToggleTempoSync();
    EXPECT_EQ(q.program().tcBtn[1], kTimeUnitMs);
    const SettingsPanel& panel = q.program().panel;
    EXPECT_TRUE(std::isfinite(panel.sliderMax[0] - panel.sliderMin[0]));
    q->setParameter(0, 0.0f);
    const float bottom = panel.sliderCurrent[0];
    q->setParameter(0, 1.0f);
    EXPECT_LT(bottom, panel.sliderCurrent[0]);
}

// A chunk saved with SYNC off is as it always was; one whose sync block is
// cut off or damaged loads as a chunk without it: the program stays as
// saved, in tempo units, with sync as the instance has it, and nothing comes
// back (as readers that know no sync block load it).
TEST(TempoSync, AChunkWithoutAUsableSyncBlockLoadsAsAlways) {
    Plugin p;
    ASSERT_TRUE(p->loadpreset(129));
    EXPECT_EQ(Save(p.fx.get(), true).size(), size_t(kPresetChunkSize));
    EXPECT_EQ(Save(p.fx.get(), false).size(), size_t(kBankChunkSize));
    p->ToggleTempoSync();
    const ourSettingsRecord synced = p.program();
    const std::vector<uint8_t> good = Save(p.fx.get(), true);
    ASSERT_EQ(good.size(), size_t(kPresetChunkSize) + kSyncBlockHeaderBytes + kSyncEntryBytes);

    const size_t block = kPresetChunkSize, entry = block + kSyncBlockHeaderBytes;
    struct Damage {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> apply;
    };
    const Damage damages[] = {
        {"cut off", [&](std::vector<uint8_t>& c) { c.resize(block); }},
        {"cut short", [&](std::vector<uint8_t>& c) { c.resize(c.size() - 1); }},
        {"another magic", [&](std::vector<uint8_t>& c) { c[block + 3] ^= 1; }},
        {"another version", [&](std::vector<uint8_t>& c) { c[block + 7] = 2; }},
        {"a size that is not its entries'", [&](std::vector<uint8_t>& c) { c[block + 11] += 1; }},
        {"more entries than it holds", [&](std::vector<uint8_t>& c) { c[block + 19] = 2; }},
        {"an entry for no record", [&](std::vector<uint8_t>& c) { c[entry + 3] = 1; }},
        {"records of the older version", [&](std::vector<uint8_t>& c) { c[7] = 0; }},
        {"a saved minimum not a number",
         [&](std::vector<uint8_t>& c) {
             const uint8_t nan[4] = {0x7F, 0xC0, 0, 0};
             std::memcpy(&c[entry + 4], nan, 4);
         }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::vector<uint8_t> chunk = good;
        d.apply(chunk);
        Plugin q;
        ASSERT_EQ(q->setChunk(chunk.data(), int32_t(chunk.size()), true), 1);
        EXPECT_FALSE(q->getTempoSync());
        EXPECT_EQ(FirstDifference(q.program(), synced), -1);
        q->ToggleTempoSync();
        q->ToggleTempoSync();
        EXPECT_EQ(q.program().fBtn[0], kFreqUnitTempo);  // stranded, as such a chunk always was
    }
}

// A program chunk of three records, each saved synced, naming the second as
// the one to take, with a sync block of an entry for each: the instance takes
// that record with its own way back, wherever it was (the last program too),
// and no other program gets one.
TEST(TempoSync, AProgramChunkOfSeveralRecordsGivesTheWayBackOfTheOneTaken) {
    const int32_t kRecords[] = {129, 130, 137};
    std::vector<std::vector<uint8_t>> saved;
    for (int32_t n : kRecords) {
        saved.push_back(SyncedProgramChunk(n));
        ASSERT_EQ(saved.back().size(), size_t(kPresetChunkSize) + kSyncBlockHeaderBytes + kSyncEntryBytes);
    }
    constexpr size_t kHeader = sizeof(ChunkHeader), kRecord = sizeof(ourSettingsRecord);
    std::vector<uint8_t> chunk(saved[0].begin(), saved[0].begin() + kHeader);
    PutBig32(&chunk[offsetof(ChunkHeader, numRecords)], 3);
    PutBig32(&chunk[offsetof(ChunkHeader, currentProgram)], 1);
    for (const auto& one : saved) chunk.insert(chunk.end(), one.begin() + kHeader, one.begin() + kHeader + kRecord);
    const size_t block = chunk.size();
    chunk.insert(chunk.end(), saved[0].begin() + kPresetChunkSize,
                 saved[0].begin() + kPresetChunkSize + kSyncBlockHeaderBytes);
    PutBig32(&chunk[block + 8], kSyncBlockHeaderBytes + 3 * kSyncEntryBytes);
    PutBig32(&chunk[block + 16], 3);
    for (uint32_t k = 0; k < 3; ++k) {
        const size_t entry = chunk.size();
        const auto from = saved[k].begin() + kPresetChunkSize + kSyncBlockHeaderBytes;
        chunk.insert(chunk.end(), from, from + kSyncEntryBytes);
        PutBig32(&chunk[entry], k);
    }
    const ourSettingsRecord factory = FactoryProgram(130, 120.0f);
    for (int32_t on : {352, 0, 5}) {
        SCOPED_TRACE("restored into an instance on program " + std::to_string(on));
        Plugin q;
        ASSERT_TRUE(q->loadpreset(on));
        std::vector<uint8_t> copy = chunk;
        ASSERT_EQ(q->setChunk(copy.data(), int32_t(copy.size()), true), 1);
        EXPECT_TRUE(q->getTempoSync());
        EXPECT_STREQ(q.program().nameSav, factory.nameSav);
        // A bank saved now holds one way back: the current program's.
        const std::vector<uint8_t> bank = Save(q.fx.get(), false);
        ASSERT_EQ(bank.size(), size_t(kBankChunkSize) + kSyncBlockHeaderBytes + kSyncEntryBytes);
        EXPECT_EQ(ReadBig32(&bank[kBankChunkSize + kSyncBlockHeaderBytes]), uint32_t(on));
        q->ToggleTempoSync();
        const int at = FirstDifference(q.program(), factory);
        EXPECT_EQ(at, -1) << "first difference at byte " << at;
    }
}

// A delay as long as the delay memory allows syncs to a time that fits it
// too, so what sync made is what a restore of its chunk keeps.
TEST(TempoSync, ASyncedDelayFitsTheDelayMemory) {
    Plugin p;
    ourSettingsRecord& r = p.blank();
    for (int m : {0, 1}) {
        r.oscOn[m] = 1;
        r.process[m] = kProcDelay;
    }
    p->CheckMaxDelayLimit();
    const float limit = float(r.maxDelaySamples - p->getmaxframesize());
    for (int m : {0, 1}) r.TC[m] = limit;  // synced, the nearest power of two of the beat is longer
    p->ToggleTempoSync();
    for (int m : {0, 1}) {
        EXPECT_EQ(r.tcBtn[m], kTimeUnitTempo);
        EXPECT_LE(r.TC[m], limit);
    }
    const std::vector<uint8_t> chunk = Save(p.fx.get(), true);
    Plugin q;
    ASSERT_EQ(q->setChunk(const_cast<uint8_t*>(chunk.data()), int32_t(chunk.size()), true), 1);
    EXPECT_EQ(FirstDifference(q.program(), p.program()), -1);
}

// ---- Programs that come in ---------------------------------------------------

constexpr int32_t kSync = -1;  // a step that presses SYNC; any other selects that program

void Steps(Plugin& p, const std::vector<int32_t>& steps) {
    for (const int32_t step : steps) {
        if (step == kSync) p->ToggleTempoSync();
        else ASSERT_TRUE(p->loadpreset(step));
    }
}

// Where two saved chunks first differ: empty when they do not.
std::string WhereApart(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    constexpr size_t kRecord = sizeof(ourSettingsRecord);
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        if (i < 44 || i >= size_t(kBankChunkSize)) return "byte " + std::to_string(i);
        return "record " + std::to_string((i - 44) / kRecord) + " byte " + std::to_string((i - 44) % kRecord);
    }
    return "";
}

// The saved chunk with the undo fields of one of its records cleared.
std::vector<uint8_t> WithoutUndoOf(std::vector<uint8_t> chunk, int32_t record) {
    const size_t at = 44 + size_t(record) * sizeof(ourSettingsRecord);
    std::fill(&chunk[at + offsetof(ourSettingsRecord, tcUndo)], &chunk[at + offsetof(ourSettingsRecord, categorySav)],
              uint8_t(0));
    return chunk;
}

// A bank moved between instances as hosts move them (a session reopened, a
// track duplicated, a preset loaded): whatever program and switch the
// restoring instance had, every record comes back as saved, and so does the
// sync block with the switch. The program the bank selects is loaded as
// every selection loads one: with SYNC off it keeps no undo fields of an
// earlier sync. A bank without a sync block (saved with SYNC off and no
// program left synced, or by an older version) leaves the switch as the
// instance has it, and only the program it selects takes it.
TEST(TempoSync, ABankComesBackAsSavedWhereverTheRestoringInstanceWas) {
    struct Setup {
        const char* what;
        std::vector<int32_t> steps;
    };
    const Setup saving[] = {
        {"on 129 with SYNC on", {129, kSync}},
        {"on 129 with SYNC on, 130 left synced", {130, kSync, 129}},
        {"on 130 with SYNC off, 129 left synced", {129, kSync, 130, kSync}},
        {"on 129 with SYNC off", {129}},
    };
    const Setup restoring[] = {
        {"a fresh instance", {}},
        {"an instance on 129", {129}},
        {"an instance on 130", {130}},
        {"an instance on 130 with SYNC on", {130, kSync}},
        {"an instance on 130 with SYNC on, 129 left synced", {129, kSync, 130}},
        {"an instance on 129 with SYNC off, 130 left synced", {130, kSync, 129, kSync}},
    };
    for (const Setup& a : saving) {
        Plugin p;
        Steps(p, a.steps);
        const std::vector<uint8_t> saved = Save(p.fx.get(), false);
        const bool withBlock = saved.size() > size_t(kBankChunkSize);
        for (const Setup& b : restoring) {
            SCOPED_TRACE(std::string(a.what) + " into " + b.what);
            Plugin q;
            Steps(q, b.steps);
            const bool wasOn = q->getTempoSync();
            ASSERT_TRUE(Restore(q, saved, false));
            const int32_t selected = p->presetIndex;
            EXPECT_EQ(q->presetIndex, selected);
            EXPECT_EQ(q->getTempoSync(), withBlock ? p->getTempoSync() : wasOn);
            std::vector<uint8_t> again = Settled(Save(q.fx.get(), false)), want = Settled(saved);
            if (q->getTempoSync() != p->getTempoSync()) {
                // The switch stayed the instance's and the selected program
                // took it: every other record as saved.
                for (std::vector<uint8_t>* c : {&again, &want}) {
                    c->resize(size_t(kBankChunkSize));
                    const auto at = c->begin() + 44 + ptrdiff_t(selected) * ptrdiff_t(sizeof(ourSettingsRecord));
                    std::fill(at, at + ptrdiff_t(sizeof(ourSettingsRecord)), uint8_t(0));
                }
            } else if (!q->getTempoSync()) {
                again = WithoutUndoOf(again, selected);
                want = WithoutUndoOf(want, selected);
            }
            EXPECT_EQ(WhereApart(again, want), "");
        }
    }
}

// The sync entry of Flange 1 (129), whose slider A is on module 0's rate,
// damaged by hand: each comes in usable, at once and when the program gets
// its own rates back, and what the instance saves then, another instance
// takes and saves unchanged. In a program chunk saved with SYNC on, in one
// whose block says SYNC off (the way back is taken at the restore), and in a
// bank that left 129 synced and is on 130 with SYNC off (taken when 129 is
// selected).
TEST(TempoSync, ADamagedSyncEntryComesInUsable) {
    constexpr size_t kMin = 4, kMax = kMin + 4 * kNumSliders, kCurrent = kMax + 4 * kNumSliders;
    constexpr size_t kUnits = kCurrent + 4 * kNumSliders + kNumSliders * kDescLen;
    constexpr float kNone = kSyncSavedNone;
    struct Damage {
        const char* what;
        std::function<void(uint8_t* entry)> apply;
    };
    auto unit = [&](int16_t v) { return [=](uint8_t* e) { WriteBig16(e + kUnits, uint16_t(v)); }; };
    auto slider = [&](float lo, float hi, float current) {
        return [=](uint8_t* e) {
            WriteBig32(e + kMin, FloatBits(lo));
            WriteBig32(e + kMax, FloatBits(hi));
            WriteBig32(e + kCurrent, FloatBits(current));
        };
    };
    const Damage damages[] = {
        {"entry unit 32767", unit(32767)},
        {"entry unit -32768", unit(-32768)},
        {"entry unit 99", unit(99)},
        {"entry unit -2", unit(-2)},
        {"3.4e38 in a range of 0 to 0", slider(0, 0, 3.4e38f)},
        {"a range of 5 to 5", slider(5, 5, 0.4f)},
        {"a reversed range", slider(1, 0.03f, 0.4f)},
        {"-3.4e38 below its range", slider(0.03f, 1, -3.4e38f)},
        {"a minimum alone", slider(0.8f, kNone, kNone)},
        {"a value alone", slider(kNone, kNone, 3.4e38f)},
    };
    enum class Form { ProgramSyncOn, ProgramSyncOff, BankLeftSynced };
    const Form forms[] = {Form::ProgramSyncOn, Form::ProgramSyncOff, Form::BankLeftSynced};

    // Every slider in use has a range the host moves over and a value in
    // it, module 0's rate a unit of the record, and what is saved now comes
    // back from another instance as saved.
    auto expectUsable = [](Plugin& q, bool program, const char* when, bool byTheButton = false) {
        SCOPED_TRACE(when);
        const ourSettingsRecord& r = q.program();
        for (int s = 0; s < kNumSliders; ++s) {
            if (!q->IsSliderActive(s)) continue;
            const float lo = r.panel.sliderMin[s], hi = r.panel.sliderMax[s], current = r.panel.sliderCurrent[s];
            EXPECT_TRUE(lo < hi && std::isfinite(hi - lo)) << "slider " << s << ": " << lo << " to " << hi;
            EXPECT_TRUE(lo <= current && current <= hi) << "slider " << s << ": " << current;
        }
        EXPECT_TRUE(r.panel.kHzRptsS[0] >= 0 && r.panel.kHzRptsS[0] <= kFreqUnitTempo) << r.panel.kHzRptsS[0];
        const std::vector<uint8_t> saved = Save(q.fx.get(), program);
        Plugin fresh;
        ASSERT_TRUE(Restore(fresh, saved, program));
        std::vector<uint8_t> again = Settled(Save(fresh.fx.get(), program)), want = Settled(saved);
        if (byTheButton) {
            // SYNC off leaves the undo fields as they were; the next load
            // clears them, as it clears them in every program.
            const int32_t current = program ? 0 : q->presetIndex;
            again = WithoutUndoOf(again, current);
            want = WithoutUndoOf(want, current);
        }
        EXPECT_EQ(WhereApart(again, want), "");
    };

    std::vector<uint8_t> programChunk = SyncedProgramChunk(129), bank;
    {
        Plugin p;
        Steps(p, {129, kSync, 130, kSync});
        bank = Save(p.fx.get(), false);
    }
    ASSERT_EQ(programChunk.size(), size_t(kPresetChunkSize) + kSyncBlockHeaderBytes + kSyncEntryBytes);
    ASSERT_EQ(bank.size(), size_t(kBankChunkSize) + kSyncBlockHeaderBytes + kSyncEntryBytes);
    for (const Form form : forms) {
        const bool program = form != Form::BankLeftSynced;
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(d.what) + (form == Form::ProgramSyncOn    ? ", program chunk"
                                                : form == Form::ProgramSyncOff ? ", program chunk, block off"
                                                                               : ", bank"));
            std::vector<uint8_t> chunk = program ? programChunk : bank;
            const size_t block = program ? size_t(kPresetChunkSize) : size_t(kBankChunkSize);
            if (form == Form::ProgramSyncOff) chunk[block + 15] = 0;
            d.apply(&chunk[block + kSyncBlockHeaderBytes]);
            Plugin q;
            ASSERT_TRUE(Restore(q, chunk, program));
            expectUsable(q, program, "restored");
            if (form == Form::ProgramSyncOff) continue;
            if (form == Form::ProgramSyncOn) q->ToggleTempoSync();
            else ASSERT_TRUE(q->loadpreset(129));
            ASSERT_FALSE(q->getTempoSync());
            EXPECT_EQ(q.program().fBtn[0], kFreqUnitHz);
            expectUsable(q, program, "given back", form == Form::ProgramSyncOn);
        }
    }
}

// A program file imported while SYNC is on replaces the program and with it
// its way back: the import is synced as any program that comes in, and SYNC
// off gives it the file's own rate (Flange 1 at 0.2 Hz in place of 0.4).
TEST(TempoSync, AnImportWhileSyncedHasItsOwnWayBack) {
    ourSettingsRecord file = FactoryProgram(129, 120);
    ASSERT_EQ(file.panel.marked[0][0], LinkFromField(0, kFieldFreq));
    file.freq[0] = file.panel.sliderCurrent[0] = 0.2f;
    TempDir dir;
    const std::string path = dir / "Slow Flange";
    ASSERT_TRUE(TempDir::Write(path, LegacyFileFrom(&file)));

    Plugin p;
    Steps(p, {129, kSync});
    ASSERT_EQ(p->LoadOldPresetFile(path.c_str()), kImportOk);
    EXPECT_EQ(p.program().fBtn[0], kFreqUnitTempo);
    p->ToggleTempoSync();
    EXPECT_EQ(p.program().fBtn[0], kFreqUnitHz);
    EXPECT_EQ(p.program().freq[0], 0.2f);
    EXPECT_EQ(p.program().panel.sliderCurrent[0], 0.2f);
}

}  // namespace
