/*
 * Tests of program selection. Craft writes a fresh program into a chosen slot under the state
 * lock, and the test then selects it with loadpreset. Each test then checks, through p.program(),
 * how selection repaired or converted that program: rate rescaling, stereo conversion, delay
 * memory, units, slider clamps, curves and phases. Other tests cover the category table,
 * out-of-range numbers, re-selecting the current program, the vendor-gated host refresh and
 * program names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tests/core/PluginFixture.h"

using namespace vyk;
using namespace vyk::test;

namespace {

// A plain stereo program in slot `slot`, edited by `edit`, ready to select.
template <typename Edit>
void Craft(Plugin& p, int32_t slot, Edit edit) {
    // The slot is rewritten under the same state lock the tests take when they edit the current
    // program directly.
    std::lock_guard<StateLock> g(p->stateLock());
    ourSettingsRecord& r = p->programs[slot];
    // Zeroing first leaves every field that FillEmptySettings and the edit do not set at zero; for
    // example, modules other than those the edit turns on stay off.
    std::memset(&r, 0, sizeof r);
    FillEmptySettings(r, 44100, kFormatFlags);
    // The crafted program carries the format flags with 0x0002 added; tests of the stereo
    // conversion replace flags in their edit.
    r.flags = int16_t(kFormatFlags | 0x0002);
    std::snprintf(r.nameSav, sizeof r.nameSav, "Crafted");
    // Each module starts in milliseconds; the unit-repair test overwrites single entries to see
    // which values are replaced.
    for (int m = 0; m < kNumModules; ++m) r.tcBtn[m] = kTimeUnitMs;
    // The edit runs last and still under the lock, so it can override anything set above.
    edit(r);
}

// The categories must tile the table without gaps: each one's first slot equals the sum of the
// counts before it, so a first category of 10 programs makes the second start at slot 10.
TEST(Programs, InstallerFillsTheTableInOrder) {
    Plugin p;
    int32_t next = 0;
    for (int c = 0; c < kNumCategories; ++c) {
        const PresetCategory& e = p->presetCategories[c];
        EXPECT_EQ(e.first, next) << e.categoryName;
        EXPECT_GE(e.count, 0);
        next += e.count;
    }
    EXPECT_LE(next, kNumPrograms);
    EXPECT_STREQ(p->presetCategories[0].categoryName, "Assorted FX");
    EXPECT_STREQ(p->presetCategories[9].categoryName, "Granular");
    EXPECT_STREQ(p->presetCategories[23].categoryName, "Vibrato");
    // Slots the banks leave free hold empty programs with empty names.
    for (int32_t k = next; k < kNumPrograms; ++k) {
        const ourSettingsRecord& r = p->programs[k];
        ASSERT_EQ(r.VYKID, kVykId) << k;
        ASSERT_EQ(r.oscOn[0], 1) << k;
        ASSERT_EQ(r.wave[0], kWaveLeftIn) << k;
        ASSERT_EQ(r.nameSav[0], 0) << k;
    }
    // No program keeps a description for a slider without links.
    for (int32_t k = 0; k < kNumPrograms; ++k)
        for (int s = 0; s < kNumSliders; ++s)
            if (p->programs[k].panel.marked[s][0] == 0) {
                ASSERT_EQ(p->programs[k].panel.kDescS[s][0], 0) << k;
            }
}

TEST(Programs, CategoryOfTheCurrentProgram) {
    Plugin p;
    for (int c = 0; c < kNumCategories; ++c) {
        const PresetCategory& e = p->presetCategories[c];
        if (e.count == 0) continue;
        // Both the first and the last slot of every non-empty category must map back to that
        // category; a slot beyond all categories gives -1.
        for (int32_t k : {e.first, e.first + e.count - 1}) {
            ASSERT_TRUE(p->loadpreset(k));
            EXPECT_EQ(p->GetPresetCategoryIndex(), c) << k;
        }
    }
    int32_t filled = 0;
    for (int c = 0; c < kNumCategories; ++c) filled += p->presetCategories[c].count;
    if (filled < kNumPrograms) {
        ASSERT_TRUE(p->loadpreset(kNumPrograms - 1));
        EXPECT_EQ(p->GetPresetCategoryIndex(), -1);
    }
}

TEST(Programs, SelectionRefusesNumbersOutsideTheTable) {
    Plugin p;
    EditorSpy spy(*p.fx);
    ASSERT_TRUE(p->loadpreset(3));
    const int before = spy.poll().newProgram;
    // Each refused number returns false and leaves the index, getProgram and currentSettings on
    // program 3, and the editor hears of no new program.
    for (int32_t bad : {353, -1, 100000, INT32_MIN}) {
        EXPECT_FALSE(p->loadpreset(bad));
        EXPECT_EQ(p->presetIndex, 3);
        EXPECT_EQ(p->getProgram(), 3);
        EXPECT_EQ(p->currentSettings, &p->programs[3]);
    }
    EXPECT_EQ(spy.poll().newProgram, before);
}

TEST(Programs, SelectingTheCurrentProgramAgainOnlyResets) {
    Plugin p;
    Craft(p, 200, [](ourSettingsRecord& r) {
        r.wave[0] = kWaveSine;
        r.initPhase[0] = 1.5708f;
        r.panel.marked[0][0] = int16_t(LinkFromField(0, kFieldOutAmpL));
        r.panel.sliderMin[0] = 0;
        r.panel.sliderMax[0] = 100;
        r.panel.sliderCurrent[0] = 50;
    });
    EditorSpy spy(*p.fx);
    p.host.vendor = "ableton";
    ASSERT_TRUE(p->loadpreset(200));
    {
        std::lock_guard<StateLock> g(p->stateLock());
        p.program().accPhase[0][0] = 2.0f;
        p.program().panel.sliderCurrent[0] = 150;  // out of range: only a full normalisation would clamp it
        // On a full load a quantize step of 0 is repaired to 0.05, so finding it still 0 shows
        // that re-selection skips that repair.
        p.program().quant[3] = 0.0f;
    }
    // The clip indicator is set so the test can see re-selection clear it and tell the editor.
    p->dsp->clipShown.store(1);
    const int refreshes = p.host.updateDisplayCalls, news = spy.poll().newProgram;
    // Empty captured output shows that no clamping line is printed for the out-of-range slider.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(p->loadpreset(200));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(p.program().accPhase[0][0], 1.5708f);
    EXPECT_EQ(p.program().accPhase[0][1], 1.5708f);
    EXPECT_EQ(p.program().panel.sliderCurrent[0], 150.0f);
    EXPECT_EQ(p.program().quant[3], 0.0f);
    EXPECT_EQ(p->dsp->clipShown.load(), 0);
    EXPECT_GE(spy.poll().clipOff, 1);
    EXPECT_EQ(spy.poll().newProgram, news + 1);
    // The lower-case vendor "ableton" still earns the one display refresh.
    EXPECT_EQ(p.host.updateDisplayCalls, refreshes + 1);
}

TEST(Programs, HostDisplayRefreshOnlyForOneVendor) {
    struct Case {
        const char* vendor;
        bool refresh;
    };
    // The vendor must match one name whole, in any letter case: a longer name, a prefix or an
    // empty string gets no refresh.
    const Case cases[] = {{"Ableton", true},       {"ABLETON", true}, {"aBleTon", true},
                          {"Ableton Live", false}, {"Ableto", false}, {"", false}};
    for (const Case& c : cases) {
        Plugin p;
        p.host.vendor = c.vendor;
        const int before = p.host.updateDisplayCalls;
        ASSERT_TRUE(p->loadpreset(7));
        EXPECT_EQ(p.host.updateDisplayCalls - before, c.refresh ? 1 : 0) << c.vendor;
    }
}

TEST(Programs, FormatFlagsAndStereoConversion) {
    Plugin p;
    Craft(p, 201, [](ourSettingsRecord& r) {
        // With 0x0007 the program is converted and gains 0x0300, giving 0x0307.
        r.flags = 0x0007;  // an old one-channel program
        r.oscOn[1] = 1;
        r.wave[0] = kWaveLeftIn;
        r.chanOutBtn[0][0] = 1;
        r.chanOutAmp[0][0] = 0.8f;
        r.chanOutBtn[0][1] = 0;
        r.wave[1] = kWaveLeftIn;
        r.chanOutBtn[1][0] = 0;
        r.chanOutBtn[1][1] = 1;
        r.wave[2] = kWaveLeftIn;  // off: not converted
        r.chanOutBtn[2][0] = 1;
        r.chanOutBtn[2][1] = 0;
    });
    // Module 0, on with the left input, becomes a stereo input and copies its left output button
    // and amplitude to the right. Module 1's right button takes its left one (0). Module 2 is off
    // and left unchanged.
    ASSERT_TRUE(p->loadpreset(201));
    const ourSettingsRecord& r = p.program();
    EXPECT_EQ(r.flags, 0x0307);
    EXPECT_EQ(r.wave[0], kWaveStereoIn);
    EXPECT_EQ(r.chanOutBtn[0][1], 1);
    EXPECT_EQ(r.chanOutAmp[0][1], 0.8f);
    EXPECT_EQ(r.chanOutBtn[1][1], 0);
    EXPECT_EQ(r.wave[2], kWaveLeftIn);
    EXPECT_EQ(r.chanOutBtn[2][1], 0);

    // Flags that already hold 0x0300 skip the conversion.
    Craft(p, 202, [](ourSettingsRecord& r) { r.flags = 0x0302; });
    ASSERT_TRUE(p->loadpreset(202));
    EXPECT_EQ(p.program().flags, 0x0302);
    EXPECT_EQ(p.program().wave[0], kWaveLeftIn);  // already stereo: left alone
}

// At 48000 the delay and envelope-follower times scale by 48000/44100, so 44100 becomes 48000,
// while the low-pass TC of 1000 is kept. The whole pitch-track lags are truncated: 200 gives
// 217.69, stored as 217, and 40 gives 43.
TEST(Programs, RescaleToTheHostRateAndBack) {
    Plugin p(48000);
    auto craft = [](ourSettingsRecord& r) {
        r.process[0] = kProcDelay;
        r.TC[0] = 44100;
        r.oscOn[1] = 1;
        r.process[1] = kProcEnvFollow;
        r.TC[1] = 441;
        r.process[2] = kProcLowPass;
        r.TC[2] = 1000;  // not a time: kept
        r.pitchTrackLow[3] = 200;
        r.pitchTrackHigh[3] = 40;
        r.pitchTrackInt[3] = 1764;
        r.TC[4] = 0;
    };
    Craft(p, 203, craft);
    ASSERT_TRUE(p->loadpreset(203));
    const ourSettingsRecord& r = p.program();
    const float ratio = 48000.0f / 44100.0f;
    EXPECT_EQ(r.rate, 48000);
    EXPECT_EQ(p->hostRate, 48000);
    EXPECT_EQ(r.TC[0], 44100.0f * ratio);
    EXPECT_EQ(r.TC[1], 441.0f * ratio);
    EXPECT_EQ(r.TC[2], 1000.0f);
    EXPECT_EQ(r.pitchTrackLow[3], 217);
    EXPECT_EQ(r.pitchTrackHigh[3], 43);
    EXPECT_EQ(r.pitchTrackInt[3], 1764.0f * ratio);
    // The envelope fraction halves over TC samples, exp(ln 0.5 / TC); module 4, with TC 0, gets
    // 0.95 instead.
    EXPECT_EQ(r.envFolFract[1], float(std::exp(std::log(0.5) / double(441.0f * ratio))));
    EXPECT_EQ(r.envFolFract[4], 0.95f);

    // Selecting it again at the same rate changes nothing.
    const ourSettingsRecord before = r;
    // Re-selecting at an unchanged rate must leave TC bit for bit as it was.
    ASSERT_TRUE(p->loadpreset(203));
    EXPECT_EQ(std::memcmp(r.TC, before.TC, sizeof r.TC), 0);

    // Back at 44100 the times return (the lags lose their fraction).
    p->setSampleRate(44100);
    p->resume();
    EXPECT_EQ(r.rate, 44100);
    EXPECT_EQ(r.TC[0], 44100.0f * ratio * (44100.0f / 48000.0f));
    EXPECT_EQ(r.pitchTrackLow[3], 199);
}

TEST(Programs, ARateOfZeroTakesTheHostRateAndKeepsTimes) {
    // A program rate of zero or below adopts the host rate without scaling, so TC stays 1000 and
    // the tail size is still positive.
    for (int32_t rate : {0, -44100}) {
        Plugin p(48000);
        Craft(p, 204, [rate](ourSettingsRecord& r) {
            r.rate = rate;
            r.process[0] = kProcDelay;
            r.TC[0] = 1000;
        });
        ASSERT_TRUE(p->loadpreset(204));
        EXPECT_EQ(p.program().rate, 48000);
        EXPECT_EQ(p.program().TC[0], 1000.0f);
        EXPECT_GT(p->getTailSize(), 0);
    }
}

TEST(Programs, DelayMemorySplit) {
    struct Case {
        const char* what;
        int delays;
        int trackers;
        int offDelays;
        int32_t length;
    };
    // Delay memory of 524288 samples is shared by the delay and pitch-track modules that are on,
    // in power-of-two pieces: one gets 524288, two get 262144 each, four get 131072, and five get
    // 65536, since 524288/5 is 104857. An off delay takes no share, and no modules gives a length
    // of 1.
    const Case cases[] = {
        {"none", 0, 0, 0, 1},
        {"one delay", 1, 0, 0, 524288},
        {"delay and tracker", 1, 1, 0, 262144},
        {"four delays", 4, 0, 0, 131072},
        {"five delays", 5, 0, 0, 65536},
        {"eight lines from four, one off", 3, 1, 1, 131072},
    };
    for (const Case& c : cases) {
        Plugin p(44100, 512);
        Craft(p, 205, [&](ourSettingsRecord& r) {
            int m = 0;
            for (int i = 0; i < c.delays; ++i, ++m) {
                r.oscOn[m] = 1;
                r.process[m] = kProcDelay;
                r.TC[m] = 300000;
            }
            for (int i = 0; i < c.trackers; ++i, ++m) {
                r.oscOn[m] = 1;
                r.process[m] = kProcPitchTrack;
            }
            for (int i = 0; i < c.offDelays; ++i, ++m) {
                r.oscOn[m] = 0;
                r.process[m] = kProcDelay;
                r.TC[m] = 300000;
            }
        });
        ASSERT_TRUE(p->loadpreset(205));
        EXPECT_EQ(p.program().maxDelaySamples, c.length) << c.what;
        if (c.delays > 0) {
            // A delay time is capped at the length minus the 512-sample block, so 300000 becomes
            // 130560 in a 131072 line.
            EXPECT_EQ(p.program().TC[0], std::min(300000.0f, float(c.length - 512))) << c.what;
        }
        if (c.offDelays > 0) {
            EXPECT_EQ(p.program().TC[c.delays + c.trackers], 300000.0f) << c.what;
        }
    }
}

TEST(Programs, UnitsUndoFieldsAndQuantizeStepAreRepaired) {
    Plugin p;
    Craft(p, 206, [](ourSettingsRecord& r) {
        // Units 0 and 7 are replaced by 1 while 2 is kept; a quantize step of 0 becomes 0.05 while
        // 3 is kept; every undo field is reset to -1.
        r.tcBtn[0] = 0;
        r.tcBtn[1] = 2;
        r.tcBtn[2] = 7;
        r.quant[0] = 0.0f;
        r.quant[1] = 3.0f;
        r.tcUndo[0] = 5;
        r.freqUndo[0] = 5;
        r.fBtnUndo[0] = 3;
        r.tcBtnUndo[0] = 2;
    });
    ASSERT_TRUE(p->loadpreset(206));
    const ourSettingsRecord& r = p.program();
    EXPECT_EQ(r.tcBtn[0], 1);
    EXPECT_EQ(r.tcBtn[1], 2);
    EXPECT_EQ(r.tcBtn[2], 1);
    EXPECT_EQ(r.quant[0], 0.05f);
    EXPECT_EQ(r.quant[1], 3.0f);
    EXPECT_EQ(r.tcUndo[0], -1.0f);
    EXPECT_EQ(r.freqUndo[0], -1.0f);
    EXPECT_EQ(r.fBtnUndo[0], -1);
    EXPECT_EQ(r.tcBtnUndo[0], -1);
    for (int s = 0; s < kNumSliders; ++s) {
        // Every slider's saved sync value and description are set to the fixed values checked
        // here.
        EXPECT_EQ(FloatBits(p->syncSavedCurrent[s]), 0xCA63710Cu);
        EXPECT_EQ(std::memcmp(p->syncSavedDesc[s], "he3fhxy", 8), 0);
    }
}

TEST(Programs, SliderValuesAreClampedWithOneLineEach) {
    Plugin p;
    // A value over its max clamps to the max and one under its min clamps to the min, each
    // printing one line; NaN fails both comparisons, so it stays NaN and prints nothing.
    Craft(p, 207, [](ourSettingsRecord& r) {
        std::snprintf(r.nameSav, sizeof r.nameSav, "Clampy");
        r.panel.sliderMin[0] = 0;
        r.panel.sliderMax[0] = 100;
        r.panel.sliderCurrent[0] = 120;
        r.panel.sliderMin[1] = 10;
        r.panel.sliderMax[1] = 20;
        r.panel.sliderCurrent[1] = 5;
        r.panel.sliderMin[2] = 0;
        r.panel.sliderMax[2] = 1;
        r.panel.sliderCurrent[2] = std::nanf("");
    });
    testing::internal::CaptureStdout();
    ASSERT_TRUE(p->loadpreset(207));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Vykarion: preset Clampy has sliderCurrent > sliderMax\n"
              "Vykarion: preset Clampyhas sliderCurrent < sliderMin\n");
    EXPECT_EQ(p.program().panel.sliderCurrent[0], 100.0f);
    EXPECT_EQ(p.program().panel.sliderCurrent[1], 10.0f);
    EXPECT_TRUE(std::isnan(p.program().panel.sliderCurrent[2]));
}

TEST(Programs, CurvesFollowTheMasterField) {
    struct Case {
        int16_t unit;
        float max;
        int32_t field;
        int16_t process;
        int32_t curve;
    };
    // The curve follows the master link's field, unit and maximum. A frequency in Hz gets square
    // up to a max of 20 and cubic at 30; BPM 300 gets square; a tempo unit or unit 0 gets linear.
    // A time on a band-pass or pitch tracker gets cubic and on a delay linear, and any other field
    // gets linear.
    const Case cases[] = {
        {kFreqUnitHz, 20, kFieldFreq, kProcNoProcess, kCurveSquare},
        {kFreqUnitHz, 30, kFieldFreq, kProcNoProcess, kCurveCubic},
        {kFreqUnitBPM, 300, kFieldFreq, kProcNoProcess, kCurveSquare},
        {kFreqUnitTempo, 4, kFieldFreq, kProcNoProcess, kCurveLinear},
        {0, 4, kFieldFreq, kProcNoProcess, kCurveLinear},
        {kFreqUnitHz, 5000, kFieldTC, kProcBandPass, kCurveCubic},
        {kFreqUnitHz, 500, kFieldTC, kProcPitchTrack, kCurveCubic},
        {kFreqUnitHz, 1000, kFieldTC, kProcDelay, kCurveLinear},
        {kFreqUnitHz, 100, kFieldModAmpA, kProcLowPass, kCurveLinear},
    };
    for (const Case& c : cases) {
        Plugin p;
        Craft(p, 208, [&](ourSettingsRecord& r) {
            r.panel.kHzRptsS[2] = c.unit;
            r.process[2] = c.process;
            r.oscOn[2] = 1;
            r.panel.marked[4][0] = int16_t(LinkFromField(2, c.field));
            r.panel.sliderMin[4] = 0;
            r.panel.sliderMax[4] = c.max;
            r.panel.sliderCurrent[4] = 0;
            r.panel.linkScaling[4][0] = 1;
        });
        ASSERT_TRUE(p->loadpreset(208));
        EXPECT_EQ(p->getSliderCurve(4), c.curve) << c.field << " " << c.unit << " " << c.max;
    }
    // A master whose module lies outside the patch keeps the linear curve.
    Plugin p;
    Craft(p, 209, [](ourSettingsRecord& r) {
        // The master link names module 9, which lies outside the patch.
        r.panel.marked[0][0] = int16_t(LinkFromField(9, kFieldFreq));
        r.panel.sliderMax[0] = 10;
    });
    ASSERT_TRUE(p->loadpreset(209));
    EXPECT_EQ(p->getSliderCurve(0), kCurveLinear);
}

TEST(Programs, EngineResetStartsPhasesFromTheProgram) {
    Plugin p;
    // Selecting restarts the sine's phase on both channels from initPhase and starts the delay
    // module's LFO at 0. It leaves the pitch tracker's accumulated phases as crafted and sets
    // resetRequest for the engine.
    Craft(p, 210, [](ourSettingsRecord& r) {
        r.wave[0] = kWaveSine;
        r.initPhase[0] = 1.5708f;
        r.oscOn[1] = 1;
        r.wave[1] = kWaveSineLFO;
        r.process[1] = kProcDelay;
        r.initPhase[1] = 0.02f;
        r.oscOn[2] = 1;
        r.process[2] = kProcPitchTrack;
        r.accPhase[2][0] = 0.3f;
        r.accPhase[2][1] = 0.4f;
        r.initPhase[2] = 2.0f;
    });
    ASSERT_TRUE(p->loadpreset(210));
    const ourSettingsRecord& r = p.program();
    EXPECT_EQ(r.accPhase[0][0], 1.5708f);
    EXPECT_EQ(r.accPhase[0][1], 1.5708f);
    EXPECT_EQ(r.accPhase[1][0], 0.0f);
    EXPECT_EQ(r.accPhase[2][0], 0.3f);
    EXPECT_EQ(r.accPhase[2][1], 0.4f);
    EXPECT_EQ(p->dspValues->resetRequest, 1);
}

TEST(Programs, ProgramNameFromTheHost) {
    Plugin p;
    EditorSpy spy(*p.fx);
    ASSERT_TRUE(p->loadpreset(12));
    // A 100-character name is cut to 63 in nameSav and the editor is told once; getProgramName
    // hands back only 24 characters.
    std::string longName(100, 'n');
    p->setProgramName(longName.data());
    EXPECT_EQ(std::strlen(p->programs[12].nameSav), 63u);
    EXPECT_EQ(spy.poll().names, 1);
    char name[25];
    p->getProgramName(name);
    EXPECT_EQ(std::string(name), std::string(24, 'n'));
}

}  // namespace
