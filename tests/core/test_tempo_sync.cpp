// Tempo sync: quantising to powers of two of the beat, syncing and giving
// back oscillator frequencies, delay and hold times and the sliders on them,
// edits while synced, normalisation with the switch on, and the tempo each
// instance takes from its host.
#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/core/PluginFixture.h"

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
    ASSERT_TRUE(p->loadpreset(a));  // normalising forgets what syncing kept
    EXPECT_EQ(p->programs[a].freq[0], 4.0f);
    EXPECT_EQ(p->programs[a].freqUndo[0], kUndoNone);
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

}  // namespace
