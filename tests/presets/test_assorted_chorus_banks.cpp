// The Assorted FX and Chorus banks (programs 0 to 29).
// Expected values are typed by hand from the programs' documented settings,
// not derived from the bank code.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <tuple>

#include "tests/presets/BankExpectations.h"

using namespace vyk;
using namespace vyk::test;

namespace {

// Together with kLast this bounds the inclusive program range of the bank. The dry-path test walks
// every program from kFirst through kLast, and NamesInOrder passes kFirst as the number of the
// first name.
constexpr int kFirst = 0;
// This bound is inclusive, because the dry-path loop runs while n <= kLast, so program 29 is
// checked there. The name, comment and description tables each hold 30 rows, so moving this bound
// without resizing them would leave the tests covering different program ranges.
constexpr int kLast = 29;

// L is a short alias that keeps the expectation tables readable. It forwards module and field
// unchanged to LinkFromField and returns the value that panel.marked entries are compared against.
// Unlinked slots are compared against a plain 0 instead of a call to L.
constexpr int32_t L(int module, int32_t field) { return LinkFromField(module, field); }

// Names are listed in program order from kFirst. The static_assert below fixes the count at 30, so
// adding or dropping an entry fails at compile time instead of shifting every later name onto the
// wrong program.
TEST(AssortedChorusBanks, NamesInOrder) {
    // clang-format off
    const char* names[] = {
        "Alpha Double", "Backwards Fragmenter", "Backwards Fragmenter 2", "Backwards Fragmenter 3", "Boings",
        "Boings 2", "Distortion", "Grunge", "Hard/Soft Clipping", "Rhythmic Gate", "Rhythmic Gate 2",
        "Rhythmic Gate 3", "Rhythmic Gate 4", "Rhythmic Gate 5", "RoboTalk", "RoboTalk Vibrato",
        "Spectral Inverter", "Squelch", "Vocal Remover", "16mm Projector", "33 1/3 Record", "78 Record",
        "Random Chorus", "Simple Chorus", "Slow, Deep Chorus", "Thin Chorus", "3-Delay Chorus", "5-Delay Chorus",
        "5-Delay Chorus2", "5-Delay Chorus3",
    };
    // clang-format on
    static_assert(sizeof names / sizeof names[0] == 30);
    // ExpectNames is given the first program number and the whole array. Every name therefore
    // depends on its position in the list, with no program number written beside it.
    ExpectNames(kFirst, names);
}

// The comment texts are typed with their exact spacing. That includes the double blanks in
// programs 7, 20 and 21 and the trailing blanks in 7 and 22, so any trimming or collapsing of
// stored whitespace makes these rows fail.
TEST(AssortedChorusBanks, CommentsKeepTheirBlanks) {
    // Programs 1 to 3 share one comment, held once here so the three rows cannot drift apart. The
    // string is split over two adjacent literals that the compiler joins, so the blank before "=
    // 1/LFO Rate." is the last character of the first literal.
    const char* fragmenter =
        "Backwards Fragmenter, deglitched using sine-wave crossfades. To preserve pitch, DelayModDepth * Delay Time "
        "= 1/LFO Rate.";
    // This text is shared by the five Rhythmic Gate programs, 9 through 13, which all reuse it in
    // the table below.
    const char* gate = "Several overdriven sine LFOs in parallel are used to gate the signal.";
    // clang-format off
    const CommentRow cases[] = {
        {0, "A short delay used to thicken voice, etc."},
        {1, fragmenter}, {2, fragmenter}, {3, fragmenter},
        {4, "Boings caused by delay modulating a short delay inside a feedback loop. Delay Time controls the center "
            "pitch. (Based on RoboTalk)"},
        {5, "Boings caused by delay modulating a short delay inside a feedback loop. Delay Time controls the center "
            "pitch. 5th slider affects boinginess."},
        {6, "The distortion slider works backwards. The hipass vol slider mixes the undistorted highs back into the "
            "signal."},
        {7, "We split the sound into two parts, lowpass and distort each part,  then lowpass them again. "},
        {8, "Increase soft clipping by lowering EnvFol Thresh, raising SoftClip Depth, or lowering SoftClip Power. "
            "HardClip Depth controls hard clipping."},
        {9, gate}, {10, gate}, {11, gate}, {12, gate}, {13, gate},
        {14, "Robotic sound generated using a short delay loop and lots of feedback. Delay Time controls the pitch."},
        {15, "Robotic sound generated using a short delay loop and lots of feedback. Delay Time controls pitch. LFO & "
             "Depth control pitch change."},
        {16, "We Ring Modulate a signal, causing the difference freqs to cross zero, and then filter out the sum "
             "freqs. Slider A controls RingMod & filter freqs."},
        {17, "Squelched Radio Effect, followed by voice and cockpit noises."},
        {18, "Sets both channels to the diff between the left and right. If the vocal is exactly centered, it will "
             "be removed. Also enhances reverb."},
        {19, "16mm classroom projector"},
        {20, "The signal is bandpass filtered, and surface hiss, pops and clicks  are added for an LP record effect."},
        {21, "The signal is bandpass filtered, and surface hiss, pops and clicks  are added for a 78 RPM record "
             "effect."},
        {22, "A low-pass filtered noise is used to modulate the chorus's delay time. "},
        {23, "Simple Chorus"},
        {24, "Slow, deep chorus"},
        {25, "Thin Chorus"},
        {26, "3-delay chorus"},
        {27, "Wide, 5-delay chorus"},
        {28, "5-delay chorus"},
        {29, "5-delay chorus"},
    };
    // clang-format on
    static_assert(sizeof cases / sizeof cases[0] == 30);
    // Unlike the name list, each CommentRow carries its program number explicitly. A row's
    // position in the table therefore does not decide which program it is checked against.
    ExpectComments(cases);
}

// Every description, in slider order; nullptr for a slider without links.
TEST(AssortedChorusBanks, SliderDescriptionsAndUnlinkedSliders) {
    // Only rg[0] to rg[3] are copied into the cases. The desc slots they leave unwritten are
    // value-initialised to nullptr by the aggregate initialiser, so the trailing nullptr entries
    // here are not what marks sliders 4 to 6 as unlinked.
    const char* rg[] = {"Tempo BPM", "Transit. Slope", "Wet Mix", "Dry Mix", nullptr, nullptr, nullptr};
    // The same pattern is used for the three Backwards Fragmenter programs: four described
    // sliders, and the rest left null in each case.
    const char* fr[] = {"LFO Mod Rate hz", "DelayMod Depth", "Delay Time ms", "Output Volume",
                        nullptr,           nullptr,          nullptr};
    // Each row has one desc slot per slider, and any slot not written in the initialiser becomes
    // nullptr. The loop below reads nullptr as a slider that must have no links. Program 18 gives
    // only slot 0, so its sliders 1 onward are all expected to be unlinked.
    struct Case {
        int program;
        const char* desc[kNumSliders];
    };
    // clang-format off
    const Case cases[] = {
        {0, {"Left Delay ms", "Right Delay ms", "Wet Mix", "Dry Mix"}},
        {1, {fr[0], fr[1], fr[2], fr[3]}}, {2, {fr[0], fr[1], fr[2], fr[3]}}, {3, {fr[0], fr[1], fr[2], fr[3]}},
        {4, {"Delay Time ms", "Feedback", "Vibrato Rate Hz", "Vibrato Depth", "Wet Mix", "Dry Mix"}},
        {5, {"Delay Time ms", "Feedback", "Vibrato Rate Hz", "Vibrato Depth", "Raise to power", "Wet Mix", "Dry Mix"}},
        {6, {"Distor- tion", "DistRoll off hz", "HighMix Freq hz", "Lowpass Mix", "Hipass Mix", "Dry Mix"}},
        {7, {"Lowpass Freq hz", "Power Dist1", "Power Dist2", "Filter Qs", "Wet Mix", "Dry Mix"}},
        {8, {"EnvFol Time ms", "EnvFol Thresh", "SoftClip Depth", "SoftClip Power", "HardClip Depth", "Wet Mix",
             "Dry Mix"}},
        {9, {rg[0], rg[1], rg[2], rg[3]}}, {10, {rg[0], rg[1], rg[2], rg[3]}}, {11, {rg[0], rg[1], rg[2], rg[3]}},
        {12, {rg[0], rg[1], rg[2], rg[3]}}, {13, {rg[0], rg[1], rg[2], rg[3]}},
        {14, {"Delay Time ms", "Feedback", "Wet Mix", "Dry Mix"}},
        {15, {"Delay Time ms", "Feedback", "Sparkle", "LFO Freq Hz", "Delay Mod Depth %", "Wet Mix", "Dry Mix"}},
        {16, {"RingMod Freq Hz", "Q Slope", "Wet Mix", "Dry Mix"}},
        {17, {"Whine Vol.", "Engine Noise", "Voice BP", "Squelch Hold", "Output Volume"}},
        {18, {"Output Volume"}},
        {19, {"24fps flutter", "5 second wow", "Hiss", "Hum", "Gate Noise", "Output"}},
        {20, {"Click HoldTime", "Click filter hz", "Click Q", "Bandpass frq Hz", "Bandpass Q", "Wet Mix", "Dry Mix"}},
        {21, {"Click HoldTime", "Click Filter Hz", "Click Q", "Bandpass Frq Hz", "Bandpass Q", "Wet Mix", "Dry Mix"}},
        {22, {"Noise Cutoff Hz", "Filter Q Slope", "DelayMod Depth", "Neg  Feedback", "Delay Time ms", "Wet Mix",
              "Dry Mix"}},
        {23, {"LFO Freq hz", "LFO Depth", "Delay Time  ms", "Feedback", "Wet Mix", "Dry Mix"}},
        {24, {"LFO Mod Depth", "LFO Rate Hz", "LFO Time ms", "Feedback", "Wet Mix", "Dry Mix"}},
        {25, {"LFO Mod Depth", "LFO Rate Hz", "LFO Time ms", "Feedback", "Wet Mix", "Dry Mix"}},
        {26, {"Delay Time ms", "LFO Rate 1&2 hz", "LFO Rate 3 (hz)", "DelayMod 1&2", "DelayMod Depth3", "Wet Mix",
              "Dry Mix"}},
        {27, {"LFO Mod Depth", "LFO Freq Hz", "LFO Delay ms", "Wet Mix", "Dry Mix"}},
        {28, {"LFO Mod Depth", "LFO Rate Hz", "LFO Time ms", "Wet Mix", "Dry Mix"}},
        {29, {"LFO Mod Depth", "LFO Freq Hz", "LFO Time ms", "Wet Mix", "Dry Mix"}},
    };
    // clang-format on
    static_assert(sizeof cases / sizeof cases[0] == 30);
    // A non-null description must match the stored text, and the slider's first link slot must be
    // filled. A null one requires that first slot to be 0. Only slot 0 is examined, so the check
    // relies on links being stored from slot 0 upward.
    for (const Case& c : cases) {
        const SettingsPanel& panel = P(c.program).panel;
        for (int s = 0; s < kNumSliders; ++s) {
            // The trace adds the program and slider to every failure inside this iteration.
            // Without it, the EXPECTs would not say which of the 30 × kNumSliders pairs broke.
            SCOPED_TRACE(testing::Message() << "program " << c.program << " slider " << s);
            if (c.desc[s]) {
                // The stored field is read through Text with kDescLen, and the result must equal
                // the typed text exactly. Internal double blanks, as in "Neg  Feedback" and "Delay
                // Time  ms", are part of the expectation.
                EXPECT_EQ(Text(panel.kDescS[s], kDescLen), c.desc[s]);
                EXPECT_NE(panel.marked[s][0], 0);
            } else {
                EXPECT_EQ(panel.marked[s][0], 0);
            }
        }
    }
}

#define I VYK_INT_SPOT
// F is the float counterpart of I. Its arguments follow the same program, field and value order.
#define F VYK_FLOAT_SPOT

// clang-format off
const IntSpot kIntSpots[] = {
    // 0 Alpha Double
    I(0, wave[0], kWaveStereoIn), I(0, process[0], kProcNoProcess), I(0, mod[0][0], kModMix), I(0, dest[0][0], 1),
    I(0, mod[0][1], kModMix), I(0, dest[0][1], 2), I(0, wave[1], kWaveNoOsc), I(0, process[1], kProcDelay),
    I(0, mod[1][0], kModNoMod), I(0, chanOutBtn[1][0], 1), I(0, chanOutBtn[1][1], 0), I(0, chanOutBtn[2][0], 0),
    I(0, chanOutBtn[2][1], 1), I(0, oscOn[3], 0), I(0, panel.marked[0][0], L(1, kFieldTC)), I(0, panel.marked[0][1], 0),
    I(0, panel.marked[2][1], L(2, kFieldOutAmpR)), I(0, panel.marked[3][0], L(0, kFieldOutAmpL)),
    I(0, panel.marked[4][0], 0),
    // 1 Backwards Fragmenter
    I(1, wave[0], kWaveSaw), I(1, fBtn[0], kFreqUnitHz), I(1, panel.kHzRptsS[0], kFreqUnitHz), I(1, note[0], kNoteA),
    I(1, oct[0], 4), I(1, mod[0][0], kModDelayMod), I(1, dest[0][0], 1), I(1, wave[1], kWaveStereoIn),
    I(1, process[1], kProcDelay), I(1, mod[1][0], kModMix), I(1, dest[1][0], 2), I(1, chanOutBtn[1][0], 0),
    I(1, wave[2], kWaveNoOsc), I(1, chanOutBtn[2][1], 1), I(1, wave[3], kWaveSine), I(1, mod[3][0], kModAmplMod),
    I(1, dest[3][0], 2), I(1, mod[4][0], kModDelayMod), I(1, dest[4][0], 5), I(1, dest[5][0], 6),
    I(1, wave[7], kWaveSine), I(1, mod[7][0], kModAmplMod), I(1, dest[7][0], 6), I(1, mod[7][1], kModNoMod),
    I(1, panel.marked[0][1], L(4, kFieldFreq)), I(1, panel.marked[0][2], L(3, kFieldFreq)),
    I(1, panel.marked[0][3], L(7, kFieldFreq)), I(1, panel.marked[0][4], 0),
    I(1, panel.marked[1][1], L(4, kFieldModAmpA)), I(1, panel.marked[2][1], L(5, kFieldTC)),
    I(1, panel.marked[3][3], L(6, kFieldOutAmpR)),
    // 5 Boings 2
    I(5, process[0], kProcDelay), I(5, wave[0], kWaveStereoIn), I(5, dest[0][0], 1), I(5, mod[1][0], kModMix),
    I(5, dest[1][0], 0), I(5, process[2], kProcNotUsed), I(5, chanOutBtn[2][0], 1), I(5, oscOn[3], 0),
    I(5, wave[4], kWaveSine), I(5, process[4], kProcRaiseToPwr), I(5, mod[4][0], kModDelayMod), I(5, dest[4][0], 0),
    I(5, chanOutBtn[4][0], 0), I(5, chanOutBtn[4][1], 0), I(5, panel.marked[4][0], L(4, kFieldTC)),
    I(5, panel.marked[5][3], L(1, kFieldOutAmpR)), I(5, panel.marked[6][1], L(2, kFieldOutAmpR)),
    // 6 Distortion
    I(6, process[0], kProcRaiseToPwr), I(6, chanOutBtn[0][0], 0), I(6, process[1], kProcLowPass),
    I(6, wave[1], kWaveNoOsc), I(6, process[2], kProcHighPass), I(6, wave[2], kWaveStereoIn),
    I(6, process[3], kProcNotUsed), I(6, panel.marked[0][0], L(0, kFieldTC)), I(6, panel.marked[2][0], L(2, kFieldTC)),
    I(6, panel.marked[5][1], L(3, kFieldOutAmpR)), I(6, panel.marked[6][0], 0),
    // 9 Rhythmic Gate
    I(9, wave[3], kWaveSine), I(9, fBtn[3], kFreqUnitBPM), I(9, panel.kHzRptsS[3], kFreqUnitBPM),
    I(9, mod[3][0], kModMix), I(9, dest[3][0], 6), I(9, process[6], kProcRaiseToPwr), I(9, wave[6], kWaveNoOsc),
    I(9, mod[6][0], kModAmplMod), I(9, dest[6][0], 0), I(9, process[1], kProcNotUsed), I(9, oscOn[2], 0),
    I(9, panel.marked[0][0], L(3, kFieldFreq)), I(9, panel.marked[1][0], L(3, kFieldModAmpA)),
    // 18 Vocal Remover, including the settings of its modules that are off
    I(18, wave[0], kWaveLeftIn), I(18, wave[1], kWaveRightIn), I(18, oscOn[2], 0), I(18, wave[2], kWaveRightIn),
    I(18, process[2], kProcNoProcess), I(18, chanOutBtn[2][0], 0), I(18, chanOutBtn[2][1], 1),
    I(18, mod[2][1], kModNoMod), I(18, oscOn[7], 0), I(18, wave[3], kWaveNoOsc), I(18, wave[7], kWaveNoOsc),
    I(18, process[5], kProcNoProcess), I(18, mod[6][0], kModNoMod), I(18, chanOutBtn[7][1], 1),
    I(18, panel.marked[0][3], L(1, kFieldOutAmpR)), I(18, panel.marked[1][0], 0),
    // 22 Random Chorus
    I(22, oscOn[0], 0), I(22, wave[1], kWaveStereoIn), I(22, mod[1][0], kModMix), I(22, dest[1][0], 2),
    I(22, process[2], kProcDelay), I(22, mod[2][0], kModMix), I(22, dest[2][0], 1), I(22, process[3], kProcNotUsed),
    I(22, wave[4], kWaveNoise), I(22, process[4], kProcLowPass), I(22, mod[4][0], kModDelayMod), I(22, dest[4][0], 2),
    I(22, chanOutBtn[4][0], 0), I(22, panel.marked[0][0], L(4, kFieldTC)), I(22, panel.marked[1][0], L(4, kFieldQ)),
    I(22, panel.marked[3][0], L(2, kFieldModAmpA)), I(22, panel.marked[5][3], L(1, kFieldOutAmpR)),
    // 24 Slow, Deep Chorus
    I(24, wave[1], kWaveSineLFO), I(24, process[1], kProcDelay), I(24, fBtn[1], kFreqUnitHz),
    I(24, panel.kHzRptsS[7], kFreqUnitHz), I(24, mod[0][1], kModMix), I(24, dest[0][1], 2), I(24, dest[1][1], 4),
    I(24, dest[3][0], 7), I(24, mod[3][1], kModNoMod), I(24, chanOutBtn[3][0], 0), I(24, chanOutBtn[4][1], 0),
    I(24, dest[4][1], 6), I(24, dest[5][1], 0), I(24, dest[7][0], 0), I(24, dest[7][1], 3),
    I(24, panel.marked[0][4], L(7, kFieldPhase)), I(24, panel.marked[0][5], 0),
    I(24, panel.marked[3][9], L(7, kFieldModAmpB)), I(24, panel.marked[4][8], L(7, kFieldOutAmpL)),
    I(24, panel.marked[5][1], L(0, kFieldOutAmpR)), I(24, panel.marked[6][0], 0),
};
// clang-format on

// clang-format off
const FloatSpot kFloatSpots[] = {
    F(0, TC[1], 661.5f), F(0, TC[2], 1323.0f), F(0, chanOutAmp[0][1], 0.75f), F(0, chanOutAmp[1][0], 0.75f),
    F(0, chanOutAmp[2][1], 0.75f), F(0, modAmp[0][1], 1.0f), F(0, panel.sliderMax[1], 60.0f),
    F(0, panel.sliderCurrent[1], 30.0f), F(0, panel.sliderCurrent[3], 75.0f), F(0, panel.linkScaling[3][1], 1.0f),
    F(1, freq[0], 3.6f), F(1, initPhase[0], 0.0f), F(1, TC[1], 12246.57f), F(1, chanOutAmp[2][0], 1.2f),
    F(1, chanOutAmp[6][1], 1.2f), F(1, initPhase[3], 1.5707964f), F(1, initPhase[4], 3.1415927f),
    F(1, initPhase[7], 4.712389f), F(1, freq[7], 3.6f), F(1, modAmp[4][0], 1.0f), F(1, TC[5], 12246.57f),
    F(1, panel.sliderMax[0], 10.0f), F(1, panel.sliderCurrent[2], 277.69998f), F(1, panel.sliderCurrent[3], 120.00001f),
    F(5, TC[0], 661.5f), F(5, chanOutAmp[1][1], 0.39999998f), F(5, modAmp[1][0], 1.92f), F(5, chanOutAmp[2][0], 0.0f),
    F(5, freq[4], 7.9999995f), F(5, power[4], -10.0f), F(5, modAmp[4][0], 0.099999994f),
    F(5, panel.sliderMin[4], -10.0f), F(5, panel.sliderMax[4], 10.0f), F(5, panel.sliderCurrent[4], -10.0f),
    F(5, panel.sliderMax[1], 198.0f), F(5, panel.sliderCurrent[1], 192.0f), F(5, panel.sliderCurrent[6], 0.0f),
    F(6, power[0], 0.50020003f), F(6, filterFreq[1], 2500.0f), F(6, filterQ[1], 1.0f), F(6, chanOutAmp[1][0], 1.5f),
    F(6, filterFreq[2], 2999.9998f), F(6, chanOutAmp[2][1], 4.1f), F(6, chanOutAmp[3][0], 0.0f),
    F(6, panel.sliderMin[0], 0.3f), F(6, panel.sliderMin[1], 20.0f), F(6, panel.sliderMax[2], 6000.0f),
    F(6, panel.sliderMax[4], 3000.0f), F(6, panel.sliderCurrent[4], 410.0f),
    F(9, freq[3], 4.0f), F(9, initPhase[3], 3.1415927f), F(9, modAmp[3][0], 10.0f), F(9, power[6], 1.0f),
    F(9, modAmp[6][0], 1.0f), F(9, chanOutAmp[0][0], 1.4f), F(9, chanOutAmp[1][1], 0.0f),
    F(9, panel.sliderMin[0], 15.0f), F(9, panel.sliderMax[0], 480.0f), F(9, panel.sliderCurrent[0], 239.99998f),
    F(9, panel.sliderMax[1], 20000.0f), F(9, panel.sliderCurrent[1], 1000.0f),
    F(18, chanOutAmp[0][0], 2.0f), F(18, chanOutAmp[1][0], -2.0f), F(18, chanOutAmp[1][1], -2.0f),
    F(18, chanOutAmp[2][1], 1.0f), F(18, chanOutAmp[5][0], 1.0f), F(18, chanOutAmp[7][1], 1.0f),
    F(18, panel.linkScaling[0][2], -1.0f), F(18, panel.linkScaling[0][3], -1.0f), F(18, panel.sliderMax[0], 500.0f),
    F(18, panel.sliderCurrent[0], 200.0f),
    F(22, chanOutAmp[1][0], 2.415f), F(22, TC[2], 882.00006f), F(22, modAmp[2][0], -1.4f),
    F(22, chanOutAmp[2][1], 3.4499998f), F(22, filterFreq[4], 1.0000001f), F(22, filterQ[4], 1.0f),
    F(22, modAmp[4][0], 10.0f), F(22, panel.sliderMin[0], 0.001f), F(22, panel.sliderMax[2], 2000.0f),
    F(22, panel.sliderMin[3], -200.0f), F(22, panel.sliderMax[3], 0.0f), F(22, panel.sliderCurrent[3], -140.0f),
    F(22, panel.sliderCurrent[5], 345.0f), F(22, panel.linkScaling[5][2], 0.7f), F(22, panel.sliderMax[5], 450.0f),
    F(24, freq[1], 0.70000005f), F(24, initPhase[1], 0.19999999f), F(24, TC[1], 837.9001f), F(24, freq[2], 0.4f),
    F(24, TC[2], 1367.1001f), F(24, freq[5], 0.50000006f), F(24, TC[5], 1808.1002f), F(24, freq[6], 0.6f),
    F(24, TC[6], 2249.1f), F(24, freq[7], 0.37000003f), F(24, TC[7], 1278.9f), F(24, initPhase[7], 0.19999999f),
    F(24, modAmp[5][1], 0.25f), F(24, modAmp[3][0], 1.0f), F(24, chanOutAmp[0][0], 5.5f), F(24, chanOutAmp[6][1], 5.5f),
    F(24, panel.linkScaling[1][1], 0.57142854f), F(24, panel.linkScaling[1][3], 0.8571428f),
    F(24, panel.linkScaling[1][4], 0.5285714f), F(24, panel.linkScaling[2][2], 2.1578948f),
    F(24, panel.linkScaling[2][4], 1.5263158f), F(24, panel.sliderMin[1], 0.01f), F(24, panel.sliderCurrent[2], 19.0f),
    F(24, panel.sliderMax[4], 800.0f), F(24, panel.sliderCurrent[5], 550.0f),
};
// clang-format on

#undef I
#undef F

// Each table entry names a program, a field path and a value. Float values are written with the
// stored float's digits, such as 0.39999998f rather than 0.4f and 277.69998f rather than 277.7f.
TEST(AssortedChorusBanks, SpotValues) { ExpectSpots(kIntSpots, kFloatSpots); }

// The modules that are on in the fully documented programs.
TEST(AssortedChorusBanks, ModulesOn) {
    // Each string lists the modules that are on as ascending digits. For example, {18, "01"} says
    // only modules 0 and 1 of Vocal Remover are on; the next test checks what its other modules
    // keep.
    const ModulesOnRow cases[] = {{0, "012"},  {1, "01234567"}, {5, "0124"},  {6, "0123"},
                                  {9, "0136"}, {18, "01"},      {22, "1234"}, {24, "01234567"}};
    ExpectModulesOn(cases);
}

// Vocal Remover keeps the settings of its modules 2 to 7, which are off.
TEST(AssortedChorusBanks, VocalRemoverKeepsItsOffModules) {
    // Program 18 is fetched once by reference, and every check in the loop reads from this record.
    const ourSettingsRecord& r = P(18);
    // Module 2 is the exception throughout. Its source is kWaveRightIn, and its left output button
    // and left amplitude are 0. Modules 3 onward have both buttons at 1 and both amplitudes at
    // 1.0.
    for (int m = 2; m < kNumModules; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(r.oscOn[m], 0);
        EXPECT_EQ(r.wave[m], m == 2 ? kWaveRightIn : kWaveNoOsc);
        EXPECT_EQ(r.process[m], kProcNoProcess);
        EXPECT_EQ(r.mod[m][0], kModNoMod);
        EXPECT_EQ(r.mod[m][1], kModNoMod);
        EXPECT_EQ(r.chanOutBtn[m][0], m == 2 ? 0 : 1);
        EXPECT_EQ(r.chanOutBtn[m][1], 1);
        // The left amplitude goes through FloatBits and is compared against 0u for module 2.
        // Module 2 must therefore map to zero bits, not merely compare equal to 0.0f.
        EXPECT_EQ(FloatBits(r.chanOutAmp[m][0]), m == 2 ? 0u : FloatBits(1.0f));
        EXPECT_EQ(r.chanOutAmp[m][1], 1.0f);
        // dest and modAmp are checked over their whole sizeof with AllZero, so every modulation
        // slot of the module must be empty, not just the first.
        EXPECT_TRUE(AllZero(r.dest[m], sizeof r.dest[m]));
        EXPECT_TRUE(AllZero(r.modAmp[m], sizeof r.modAmp[m]));
        // OR-ing the three bit patterns lets one expectation require that freq, TC and initPhase
        // are all zero. A failure does not say which of the three was set.
        EXPECT_EQ(FloatBits(r.freq[m]) | FloatBits(r.TC[m]) | FloatBits(r.initPhase[m]), 0u);
    }
}

// Every module on kProcNotUsed is a dry path: the stereo input routed to
// both outputs at level 0, brought up by the program's "Dry Mix" slider.
TEST(AssortedChorusBanks, UnusedProcessModulesAreDryPaths) {
    // A set records each program once, even when it has several such modules. The final comparison
    // then checks exactly which programs contain a dry path.
    std::set<int> withDryPath;
    for (int n = kFirst; n <= kLast; ++n) {
        const ourSettingsRecord& p = P(n);
        for (int m = 0; m < kNumModules; ++m) {
            // Modules that are off are skipped, so an off module left on kProcNotUsed is not held
            // to the dry-path rules.
            if (!p.oscOn[m] || p.process[m] != kProcNotUsed) continue;
            SCOPED_TRACE(testing::Message() << "program " << n << " module " << m);
            withDryPath.insert(n);
            EXPECT_EQ(p.wave[m], kWaveStereoIn);
            EXPECT_EQ(p.chanOutBtn[m][0], 1);
            EXPECT_EQ(p.chanOutBtn[m][1], 1);
            // Both output levels must be zero bits, so the path is silent until the Dry Mix slider
            // raises it.
            EXPECT_EQ(FloatBits(p.chanOutAmp[m][0]) | FloatBits(p.chanOutAmp[m][1]), 0u);
            EXPECT_EQ(p.mod[m][0], kModNoMod);
            EXPECT_EQ(p.mod[m][1], kModNoMod);
            // If several sliders were described "Dry Mix", the last one would win. The value -1
            // marks that none was found.
            int drySlider = -1;
            for (int s = 0; s < kNumSliders; ++s)
                if (Text(p.panel.kDescS[s], kDescLen) == "Dry Mix") drySlider = s;
            // ASSERT ends the test here if a program has a dry path but no Dry Mix slider.
            // Otherwise the lines below would index panel arrays with -1.
            ASSERT_GE(drySlider, 0);
            // The Dry Mix slider must link exactly this module's left and right output levels, in
            // slots 0 and 1, and link slot 2 must be empty.
            EXPECT_EQ(p.panel.marked[drySlider][0], L(m, kFieldOutAmpL));
            EXPECT_EQ(p.panel.marked[drySlider][1], L(m, kFieldOutAmpR));
            EXPECT_EQ(p.panel.marked[drySlider][2], 0);
            // The slider must rest at exactly 0.0f, matching the zero output levels checked above.
            EXPECT_EQ(p.panel.sliderCurrent[drySlider], 0.0f);
        }
    }
    // Programs 4 to 16 and 20 to 22 must each contain at least one such module. Programs 0 to 3,
    // 17 to 19 and 23 to 29 must contain none.
    const std::set<int> expected = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22};
    EXPECT_EQ(withDryPath, expected);
}

// The patch of a module: source, process, modulation types and
// destinations, output buttons.
std::tuple<int, int, int, int, int, int, int, int> Patch(const ourSettingsRecord& p, int m) {
    // When slot 0 carries kModNoMod, its destination is replaced by -1, so unmodulated modules
    // compare equal whatever destination they store. Slot 1's destination is not part of the patch
    // at all.
    return {
        p.oscOn[m],  p.wave[m],          p.process[m],      p.mod[m][0], p.mod[m][0] == kModNoMod ? -1 : p.dest[m][0],
        p.mod[m][1], p.chanOutBtn[m][0], p.chanOutBtn[m][1]};
}

// Programs 2 and 3 are program 1 with other rates and times; each keeps
// DelayModDepth x Delay Time = 1 / LFO Rate, as the comment asks.
TEST(AssortedChorusBanks, FragmenterVariants) {
    // Program 1 is checked against itself, so the loop also applies the pitch rule below to
    // program 1.
    for (int n : {1, 2, 3}) {
        const ourSettingsRecord& p = P(n);
        SCOPED_TRACE(n);
        for (int m = 0; m < kNumModules; ++m) EXPECT_EQ(Patch(p, m), Patch(P(1), m)) << "module " << m;
        // Link rows are compared byte for byte with memcmp, so every slot must match program 1,
        // empty slots included.
        for (int s = 0; s < kNumSliders; ++s)
            EXPECT_EQ(std::memcmp(p.panel.marked[s], P(1).panel.marked[s], sizeof p.panel.marked[s]), 0) << s;
        // Depth is converted from percent (× 0.01) and time from ms (× 0.001). For instance, a
        // rate of 3.6 with a time of 277.7 ms gives 0.2777 × 3.6 ≈ 1.0, which holds only with a
        // depth near 100.
        const double rate = p.panel.sliderCurrent[0], depth = p.panel.sliderCurrent[1] * 0.01,
                     time = p.panel.sliderCurrent[2] * 0.001;
        // The 1e-3 tolerance absorbs rounding in stored slider values such as 277.69998.
        EXPECT_NEAR(depth * time * rate, 1.0, 1e-3);
    }
    // These two inequalities make sure programs 2 and 3 really change the rate, so a plain copy of
    // program 1 would fail.
    EXPECT_NE(P(2).freq[0], P(1).freq[0]);
    EXPECT_NE(P(3).freq[0], P(2).freq[0]);
}

// Program 4 is program 5 without the power stage (and its slider).
TEST(AssortedChorusBanks, BoingsIsBoings2WithoutThePowerStage) {
    // Program 5 is the reference. Only module 4's process is overwritten with kProcNoProcess
    // before comparing, because module 4 is program 5's kProcRaiseToPwr stage.
    for (int m = 0; m < kNumModules; ++m) {
        auto patch = Patch(P(5), m);
        if (m == 4) std::get<2>(patch) = kProcNoProcess;
        EXPECT_EQ(Patch(P(4), m), patch) << "module " << m;
    }
    // Program 4 has one linked slider fewer, so its slider 6, the place where program 5 keeps Dry
    // Mix, must have no first link.
    EXPECT_EQ(P(4).panel.marked[6][0], 0);
    // Sliders 0 to 3 map directly. Program 4's sliders 4 and 5 map to program 5's 5 and 6,
    // skipping program 5's slider 4, "Raise to power". For example, s = 4 compares with program
    // 5's slider 5. Only each slider's first link slot is compared.
    for (int s = 0; s < 6; ++s) EXPECT_EQ(P(4).panel.marked[s][0], P(5).panel.marked[s < 4 ? s : s + 1][0]) << s;
}

// Programs 10 to 13 add sine oscillators to program 9's gate, each at half
// the rate of the one before (all in BPM, all mixed into module 6 at the
// same slope); 11 and 12 keep the slowest ones switched off.
TEST(AssortedChorusBanks, RhythmicGateVariants) {
    // Each case pairs a program with the number of filled link slots expected on its slider 0,
    // counting oscillators that are switched off.
    struct Case {
        int program;
        int oscillators;
    };
    // Program 9 with a single oscillator is the base case. Programs 11 and 12 still list four
    // links, although some of those modules are off.
    for (const Case& c : {Case{9, 1}, Case{10, 2}, Case{11, 4}, Case{12, 4}, Case{13, 4}}) {
        const ourSettingsRecord& p = P(c.program);
        SCOPED_TRACE(c.program);
        // The expected scaling halves per link: 1, 0.5, 0.25, 0.125. These are powers of two and
        // exact in float, so EXPECT_EQ needs no tolerance.
        float scaling = 1.0f;
        int k = 0;
        // The loop walks slider 0's links until the first empty slot or kNumLinks. The index it
        // stops at is the count compared with c.oscillators afterwards.
        for (; k < kNumLinks && p.panel.marked[0][k] != 0; ++k) {
            const int m = LinkModule(p.panel.marked[0][k]);
            EXPECT_EQ(LinkX(p.panel.marked[0][k]), kFieldFreq);
            EXPECT_EQ(p.panel.linkScaling[0][k], scaling);
            // Slider 1 must link the Mod A amount of the same module in the same slot index, which
            // keeps the two sliders' link lists paired.
            EXPECT_EQ(p.panel.marked[1][k], L(m, kFieldModAmpA));
            scaling *= 0.5f;
            // Scaling is halved before this continue, so a switched-off oscillator still uses up
            // one halving step. Its remaining settings are not checked.
            if (!p.oscOn[m]) continue;
            EXPECT_EQ(p.wave[m], kWaveSine);
            EXPECT_EQ(p.panel.kHzRptsS[m], kFreqUnitBPM);
            EXPECT_EQ(p.fBtn[m], kFreqUnitBPM);
            EXPECT_EQ(p.mod[m][0], kModMix);
            EXPECT_EQ(p.dest[m][0], 6);
        }
        EXPECT_EQ(k, c.oscillators);
        // Module 6, the stage every oscillator mixes into, and module 0 must keep program 9's
        // patch in each variant.
        EXPECT_EQ(Patch(p, 6), Patch(P(9), 6));
        EXPECT_EQ(Patch(p, 0), Patch(P(9), 0));
    }
}

// The sweep depth of a Sine LFO delay is its field 11: programs 24, 25, 27
// and 28 link the depths of their five LFO delays there; program 29's
// "LFO Mod Depth" links the Mod A amounts of modules 1, 2, 5, 6 and 7.
TEST(AssortedChorusBanks, ChorusDepthSliders) {
    // In each listed program, slider 0 must be "LFO Mod Depth" and must link exactly five Sine LFO
    // delay modules.
    for (int n : {24, 25, 27, 28, 29}) {
        const ourSettingsRecord& p = P(n);
        SCOPED_TRACE(n);
        EXPECT_EQ(Text(p.panel.kDescS[0], kDescLen), "LFO Mod Depth");
        int k = 0;
        for (; k < kNumLinks && p.panel.marked[0][k] != 0; ++k) {
            const int m = LinkModule(p.panel.marked[0][k]);
            EXPECT_EQ(p.wave[m], kWaveSineLFO);
            EXPECT_EQ(p.process[m], kProcDelay);
            EXPECT_EQ(LinkX(p.panel.marked[0][k]), n == 29 ? kFieldModAmpA : kFieldPhase);
        }
        // Exactly five links are required, so a sixth filled slot or a missing one fails for any
        // of the five programs.
        EXPECT_EQ(k, 5);
    }
    // The list ends in 0, so the memcmp over sizeof want29 also requires the sixth link slot to be
    // empty. It also fixes the module order as 1, 2, 5, 6, 7.
    const int16_t want29[] = {L(1, kFieldModAmpA), L(2, kFieldModAmpA), L(5, kFieldModAmpA),
                              L(6, kFieldModAmpA), L(7, kFieldModAmpA), 0};
    EXPECT_EQ(std::memcmp(P(29).panel.marked[0], want29, sizeof want29), 0);
}

}  // namespace
