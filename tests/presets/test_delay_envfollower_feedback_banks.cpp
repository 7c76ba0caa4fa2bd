// The Delay, Envelope Follower and Feedback banks (programs 30 to 77).
// Expected values are typed by hand from the programs' documented settings,
// not derived from the bank code.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/presets/BankExpectations.h"

using namespace vyk;
using namespace vyk::test;

namespace {

// Names run from program 30 to 77 in order. The static_assert fixes 48 entries, which is exactly
// the span 30 to 77, so a missing name fails to compile.
TEST(DelayEnvFollowerFeedbackBanks, NamesInOrder) {
    // clang-format off
    const char* names[] = {
        "Alternating Echoes", "Double", "OrvanSlapback", "Faster&FasterEchoes", "FasterEchoes 1",
        "FasterEchoes 2", "FasterEchoes 3", "FasterEchoes 4", "FasterEchoes 5", "FasterEchoes 6",
        "Four-Part Round", "Growing Echoes", "Tarno Echo", "DobrelSlapback", "MultiEchoes",
        "Random Double", "Slapback", "Slapbacks", "Slow Echoes", "Zemtronics", "Wider&Wider Delay",
        "Yodeling in the Canyon", "2 to 1 Echoes", "3 vs 2 Echoes",
        "Ampl Env -> Freq Env", "De-clipper", "De-esser", "Drums Gate Bass", "EnvFol -> Comb Filter",
        "EnvFol -> Pitch Shift", "EnvFol -> Ring Mod", "EnvFol->RingMod 2", "EnvRemover", "Lisper",
        "Noise Gate", "Simple Compressor", "Subliminablizer",
        "Alt Feedback", "Echo/Feedback 1", "Echo/Feedback 2", "Echo/Feedback 3",
        "Echo/Feedback Vibrato", "EnvFol->Feedback", "EnvFol->Feedback2", "EnvFol->Feedback3",
        "Sitar Drone", "Sitar Drone Sweep", "Sitar Drone Vibrato",
    };
    // clang-format on
    static_assert(sizeof names / sizeof names[0] == 48);
    // The first program number is written as 30 directly, since this file has no kFirst constant.
    // Each name's program is 30 plus its index.
    ExpectNames(30, names);
}

// Only a sample of programs is listed, each with its own number, so no count is asserted. Spacing
// is exact, including the double blanks in 46, 56 and 65 and the trailing blank after "signal." in
// 45.
TEST(DelayEnvFollowerFeedbackBanks, CommentsKeepTheirBlanks) {
    // clang-format off
    const CommentRow cases[] = {
        {30, "A series of echoes get closer and closer together and alternate from left to right."},
        {41, "Slow echo feeds back, gets louder each time. Feedback parameter controls how fast the echoes "
             "build up. Make sure the Limiter threshold is <= 70%"},
        {45, "A low-pass filtered noise is used to modulate the delay time of a delayed version of the "
             "original signal. "},
        {46, "50's-style slapback echo. Adjust delay time for faster or slower slap.  Add some feedback if "
             "desired."},
        {48, "Slow Echo"},
        {56, "An envelope follower detects 's' sounds  from the highpassed speech input. The resulting "
             "signal is used to lowpass the input and attenuate sibilants."},
        {65, "A gentle dynamic compressor. Raise to power -5 for maximum compression.  (The Limiter may "
             "compete with the Compressor...)"},
        {66, "Put spoken voice on the left, music on the right. Tracks the music's level & drops the level "
             "of the voice whenever the music gets soft."},
        {69, "Echo loop in which the signal goes through a slowly-swept bandpass filter each time through, "
             "simulating recording tape feedback with a moving mic."},
        {77, "Resonant delay gives voice or instrumentals a sitar-like drone. Delay Time controls the drone "
             "pitch. Scale back delay input to avoid clipping."},
    };
    // clang-format on
    ExpectComments(cases);
}

// Modules that are on, and the number of linked sliders (the unlinked ones
// always trail), per program.
TEST(DelayEnvFollowerFeedbackBanks, ModulesOnAndLinkedSliders) {
    // clang-format off
    const ModulesOnAndLinkedRow cases[] = {
        {30, "01234567", 3}, {31, "012", 4}, {32, "0126", 6}, {33, "126", 6}, {34, "012356", 7},
        {35, "012456", 7}, {36, "012456", 7}, {37, "012456", 7}, {38, "01234567", 7}, {39, "012356", 7},
        {40, "0123", 3}, {41, "01", 5}, {42, "01234567", 6}, {43, "0124", 6}, {44, "0124", 6},
        {45, "124", 6}, {46, "01", 4}, {47, "01", 4}, {48, "01", 4}, {49, "012", 6}, {50, "012", 6},
        {51, "012", 5}, {52, "012", 6}, {53, "012", 6},
        {54, "012", 6}, {55, "012457", 7}, {56, "01237", 7}, {57, "0126", 4}, {58, "0123", 6},
        {59, "0123", 7}, {60, "0124", 5}, {61, "01234", 7}, {62, "0124", 4}, {63, "01237", 7},
        {64, "0124", 4}, {65, "01245", 3}, {66, "012", 3},
        {67, "0123", 6}, {68, "0124", 7}, {69, "0124", 7}, {70, "0124", 7}, {71, "0124", 7},
        {72, "0123", 7}, {73, "0123", 7}, {74, "0123", 7}, {75, "01", 4}, {76, "012", 6}, {77, "012", 6},
    };
    // clang-format on
    static_assert(sizeof cases / sizeof cases[0] == 48);
    // Each row gives the program, its modules that are on as ascending digits, and how many
    // sliders are linked. For example, {33, "126", 6} and {45, "124", 6} both have module 0 off,
    // and {65, "01245", 3} has only three linked sliders.
    ExpectModulesOnAndLinkedSliders(cases);
}

// Output routing by module (L and R masks of modules that are on and
// routed), which sets each output's divisor.
TEST(DelayEnvFollowerFeedbackBanks, RoutedModules) {
    // Each case gives a program and the expected left and right masks, written as module digits in
    // ascending order.
    struct Case {
        // The program number is also streamed into failure messages, since there is no
        // SCOPED_TRACE here.
        int program;
        // These are the digits of the modules that are on and have their left output button set.
        const char* left;
        // These are the digits of the modules that are on and have their right output button set.
        const char* right;
    };
    // clang-format off
    const Case cases[] = {
        {30, "01357", "02467"}, {31, "01", "02"}, {34, "23", "23"}, {40, "0123", "0123"},
        {44, "014", "024"}, {49, "02", "02"}, {55, "57", "57"}, {57, "6", "0"}, {58, "123", "123"},
        {61, "234", "234"}, {62, "2", "2"}, {66, "02", "02"}, {67, "123", "123"}, {70, "02", "02"},
        {72, "123", "123"}, {75, "01", "01"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Only the two output buttons and oscOn are read from the record. Amplitudes, even zero
        // ones, do not affect the masks.
        const ourSettingsRecord& r = P(c.program);
        // Both strings start empty and grow one digit per routed module. A program with nothing
        // routed to a side would yield "".
        std::string left, right;
        // Modules are visited in index order, which is why every expected mask is written in
        // ascending digits.
        for (int m = 0; m < kNumModules; ++m) {
            // Modules that are off are skipped even when their buttons are set. Program 62's off
            // module 7 has both buttons at 1 in the spot table, yet 7 appears in neither mask.
            if (!r.oscOn[m]) continue;
            // Each module becomes one character, '0' + m. This stays a single decimal digit only
            // while module indices are below 10.
            if (r.chanOutBtn[m][0]) left += char('0' + m);
            // For program 57 this yields left "6" and right "0": module 6 has its right button
            // cleared and module 0 its left, which matches the spot table entries for that
            // program.
            if (r.chanOutBtn[m][1]) right += char('0' + m);
        }
        // The std::string is compared with the expected C string by content, and the program
        // number is appended to any failure message.
        EXPECT_EQ(left, c.left) << c.program;
        // The right mask is checked separately, so a program can fail on one side only, as the
        // asymmetric program 30 ("01357" against "02467") would show.
        EXPECT_EQ(right, c.right) << c.program;
    }
}

#define I VYK_INT_SPOT
// F is the float counterpart. Both macros are scoped to the two spot tables by the #undef lines
// that follow them.
#define F VYK_FLOAT_SPOT

// clang-format off
const IntSpot kIntSpots[] = {
    // Delay
    I(30, maxDelaySamples, 32768),
    I(30, mod[6][0], kModMix), I(30, dest[6][0], 7), I(30, mod[7][0], kModNoMod),
    I(30, chanOutBtn[3][1], 0), I(30, chanOutBtn[7][1], 1),
    I(30, panel.marked[0][3], 8 + 30 * 4 + 13), I(30, panel.marked[0][7], 0),
    I(30, panel.marked[1][7], 8 + 30 * 7 + 26), I(30, panel.marked[2][1], 8 + 0 + 26),
    I(31, maxDelaySamples, 262144), I(31, mod[0][1], kModMix), I(31, dest[0][1], 2),
    I(32, maxDelaySamples, 262144), I(32, process[1], kProcLowPass), I(32, process[2], kProcHighPass),
    I(32, wave[1], kWaveStereoIn), I(32, dest[6][0], 1), I(32, panel.marked[0][0], 8 + 30 * 2 + 13),
    I(33, wave[6], kWaveTriangle), I(33, process[6], kProcSampHold), I(33, mod[6][0], kModDelayMod),
    I(33, fBtn[6], kFreqUnitHz), I(33, panel.kHzRptsS[6], kFreqUnitHz), I(33, note[6], 9), I(33, oct[6], 4),
    I(33, panel.marked[0][1], 8 + 30 * 6 + 13), I(33, dest[2][0], 2),
    I(34, process[0], kProcRaiseToPwr), I(34, mod[0][0], kModRingMod), I(34, process[3], kProcNotUsed),
    I(34, wave[3], kWaveStereoIn), I(34, chanOutBtn[3][0], 1), I(34, wave[6], kWaveSaw),
    I(34, panel.marked[3][0], 8 + 0 + 13), I(34, panel.marked[2][0], 8 + 30 * 6 + 8),
    I(37, wave[6], kWaveTriangle),
    I(38, mod[3][0], kModFreqMod), I(38, dest[3][0], 0), I(38, mod[3][1], kModFreqMod), I(38, dest[3][1], 6),
    I(38, mod[7][0], kModPowerMod),
    I(39, process[3], kProcNotUsed),
    I(40, maxDelaySamples, 131072), I(40, chanOutBtn[0][1], 1), I(40, panel.marked[1][3], 8 + 30 * 3 + 26),
    I(40, panel.marked[2][0], 8 + 0 + 26),
    I(41, maxDelaySamples, 524288), I(41, dest[1][0], 1),
    I(42, wave[0], kWaveLeftIn), I(42, wave[4], kWaveRightIn), I(42, dest[6][0], 4),
    I(42, panel.marked[1][1], 8 + 30 * 4 + 13),
    I(44, mod[4][1], kModMix), I(44, dest[4][1], 2), I(44, panel.marked[4][3], 8 + 30 * 4 + 26),
    I(45, maxDelaySamples, 524288), I(45, wave[4], kWaveNoise), I(45, process[4], kProcLowPass),
    I(45, mod[4][0], kModDelayMod), I(45, panel.marked[1][0], 8 + 30 * 4 + 14),
    I(46, mod[1][0], kModMix), I(46, dest[1][0], 1),
    I(48, panel.marked[2][0], 8 + 30 + 26), I(48, panel.marked[2][1], 8 + 30 + 25),
    I(49, maxDelaySamples, 524288), I(49, chanOutBtn[1][0], 0), I(49, panel.marked[1][1], 8 + 60 + 18),
    I(50, wave[1], kWaveLeftIn), I(50, wave[2], kWaveRightIn), I(50, panel.marked[4][1], 8 + 60 + 26),
    // Envelope Follower
    I(54, maxDelaySamples, 1), I(54, process[0], kProcEnvFollow), I(54, mod[0][0], kModFreqMod),
    I(54, mod[0][1], kModAmplMod), I(54, dest[0][1], 1), I(54, wave[1], kWaveSine),
    I(55, maxDelaySamples, 524288), I(55, process[1], kProcDCOffset), I(55, mod[2][0], kModFilterFrq),
    I(55, dest[2][0], 5), I(55, process[7], kProcNotUsed), I(55, panel.marked[0][1], 8 + 120 + 13),
    I(55, panel.marked[1][0], 8 + 0 + 14),
    I(57, maxDelaySamples, 1), I(57, chanOutBtn[6][1], 0), I(57, chanOutBtn[0][0], 0),
    I(57, panel.marked[2][0], 8 + 180 + 25),
    I(58, mod[1][1], kModMix), I(58, dest[1][1], 2), I(58, mod[0][0], kModDelayMod),
    I(60, maxDelaySamples, 1), I(60, mod[1][0], kModRingMod),
    I(61, process[4], kProcSampHold), I(61, mod[4][0], kModNoMod), I(61, mod[4][1], kModFreqMod),
    I(61, dest[4][1], 1), I(61, panel.marked[3][0], 8 + 120 + 21),
    I(62, maxDelaySamples, 49152), I(62, panel.marked[0][1], 8 + 30 + 13), I(62, panel.marked[2][0], 8 + 120 + 13),
    I(62, wave[3], kWaveLeftIn), I(62, process[3], kProcNoProcess), I(62, chanOutBtn[3][0], 0),
    I(62, chanOutBtn[3][1], 1), I(62, wave[5], kWaveStereoIn), I(62, process[5], kProcNoProcess),
    I(62, chanOutBtn[5][0], 0), I(62, wave[6], kWaveSaw), I(62, fBtn[6], kFreqUnitHz), I(62, note[6], 9),
    I(62, oct[6], 4), I(62, panel.kHzRptsS[6], kFreqUnitHz), I(62, mod[6][0], kModMix), I(62, dest[6][0], 4),
    I(62, mod[6][1], kModNoMod), I(62, wave[7], kWaveNoOsc), I(62, chanOutBtn[7][0], 1),
    I(62, chanOutBtn[7][1], 1), I(62, mod[7][0], kModNoMod),
    I(64, maxDelaySamples, 262144), I(64, mod[2][0], kModRingMod), I(64, dest[2][0], 4),
    I(65, maxDelaySamples, 262144), I(65, mod[1][1], kModMix), I(65, dest[1][1], 3), I(65, oscOn[3], 0),
    I(66, maxDelaySamples, 1), I(66, wave[1], kWaveRightIn), I(66, wave[2], kWaveLeftIn),
    // Feedback
    I(67, wave[0], kWaveSquare), I(67, oct[0], -3), I(67, note[0], 9), I(67, process[3], kProcNotUsed),
    I(67, mod[0][0], kModDelayMod), I(67, panel.marked[4][3], 8 + 60 + 26),
    I(68, process[2], kProcBandPass), I(68, wave[2], kWaveStereoIn), I(68, mod[4][0], kModFilterFrq),
    I(68, panel.marked[5][2], 8 + 30 + 26), I(68, panel.marked[5][3], 8 + 30 + 25),
    I(70, process[0], kProcDelay), I(70, chanOutBtn[1][0], 0), I(70, panel.marked[6][1], 8 + 0 + 26),
    I(72, mod[0][0], kModModAMod), I(72, dest[0][0], 2), I(72, panel.marked[3][0], 8 + 0 + 14),
    I(74, mod[0][0], kModDelayMod), I(74, dest[0][0], 1),
    I(76, fBtn[2], kFreqUnitBPM), I(76, panel.kHzRptsS[2], kFreqUnitBPM), I(76, process[2], kProcRaiseToPwr),
    I(76, panel.marked[2][0], 8 + 60 + 8),
    I(77, fBtn[2], kFreqUnitHz), I(77, panel.kHzRptsS[2], kFreqUnitHz),
};
// clang-format on

// clang-format off
const FloatSpot kFloatSpots[] = {
    // Delay
    F(30, TC[1], 30870.002f), F(30, TC[6], 5456.9336f), F(30, chanOutAmp[3][0], 0.9392116f),
    F(30, chanOutAmp[7][0], 0.4903294f), F(30, chanOutAmp[7][1], 0.4901f), F(30, chanOutAmp[0][1], 2.6f),
    F(30, panel.linkScaling[0][3], 0.35355714f), F(30, panel.linkScaling[1][7], 0.377f),
    F(30, panel.linkScaling[1][6], 0.3771765f), F(30, panel.sliderCurrent[1], 130.0f),
    F(31, TC[1], 661.5f), F(31, TC[2], 1323.0f), F(31, chanOutAmp[0][0], 0.79999995f),
    F(31, panel.sliderMax[1], 60.0f), F(31, panel.sliderCurrent[1], 30.0f),
    F(32, filterFreq[1], 4000.0f), F(32, filterQ[1], 1.0f), F(32, filterFreq[2], 20.0f),
    F(32, TC[6], 4189.5005f), F(32, modAmp[6][0], 0.19999999f), F(32, modAmp[1][0], 2.0f),
    F(32, panel.sliderMin[1], 10.0f), F(32, panel.sliderMax[1], 10000.0f),
    F(33, freq[6], 0.14999996f), F(33, initPhase[6], 1.5707964f), F(33, TC[6], 11025.0f),
    F(33, modAmp[6][0], 0.9f), F(33, modAmp[2][0], 1.9499999f), F(33, panel.sliderMax[3], 199.0f),
    F(33, panel.sliderCurrent[3], 195.0f), F(33, panel.sliderMin[1], 0.01f),
    F(34, freq[0], 5.0f), F(34, power[0], -20.0f), F(34, freq[6], -1.0f), F(34, chanOutAmp[3][1], 0.0f),
    F(34, modAmp[5][0], 1.1f), F(34, panel.sliderCurrent[5], 120.00001f), F(34, panel.sliderMin[2], -1.0f),
    F(35, freq[0], 0.49999997f), F(35, initPhase[0], 0.0f), F(35, TC[2], 13230.001f),
    F(35, modAmp[6][0], 0.29999998f), F(35, panel.sliderCurrent[6], 19.999998f),
    F(36, power[0], -50.0f), F(36, TC[4], 4410.0f), F(36, chanOutAmp[4][0], 0.19999999f),
    F(37, freq[6], -0.5f), F(37, chanOutAmp[2][1], 1.1999999f),
    F(38, freq[0], 0.50000006f), F(38, modAmp[3][0], 0.14999999f), F(38, modAmp[6][0], 0.099999994f),
    F(38, freq[7], 0.2f),
    F(39, TC[2], 4411.764f), F(39, panel.sliderCurrent[4], 100.04f), F(39, panel.sliderMin[4], 30.0f),
    F(39, modAmp[2][0], 1.35f), F(39, modAmp[5][0], 1.5f), F(39, chanOutAmp[2][0], 0.39999998f),
    F(40, TC[3], 110250.0f), F(40, chanOutAmp[0][1], 0.0f), F(40, chanOutAmp[1][1], 1.5f),
    F(40, panel.sliderMax[0], 2900.0f), F(40, panel.sliderMin[0], 100.0f),
    F(41, modAmp[0][0], 0.7f), F(41, modAmp[1][0], 2.4f), F(41, TC[1], 35280.0f),
    F(41, panel.sliderCurrent[2], 240.00002f),
    F(42, TC[0], 6615.0005f), F(42, TC[4], 6659.1006f), F(42, TC[6], 4233.6f), F(42, filterQ[5], 1.5f),
    F(42, modAmp[3][0], 0.59999996f), F(42, modAmp[6][0], 0.39999998f), F(42, chanOutAmp[7][0], 1.17f),
    F(42, panel.linkScaling[1][1], 1.0066667f), F(42, panel.linkScaling[2][1], 1.0105263f),
    F(42, panel.sliderCurrent[5], 116.99999f),
    F(43, TC[0], 3528.0002f), F(43, chanOutAmp[4][1], 1.3199999f),
    F(44, TC[1], 9084.601f), F(44, TC[2], 7276.5005f), F(44, TC[4], 10914.751f),
    F(44, chanOutAmp[1][0], 2.6699998f), F(44, modAmp[2][0], 0.26f), F(44, panel.sliderCurrent[2], 247.5f),
    F(45, filterFreq[4], 0.9999999f), F(45, modAmp[4][0], 10.0f), F(45, TC[2], 3087.0f),
    F(45, panel.sliderMin[0], 0.3f), F(45, panel.sliderMax[2], 2000.0f),
    F(46, modAmp[1][0], 0.0f), F(46, chanOutAmp[1][0], 0.825f), F(46, panel.sliderCurrent[3], 120.00001f),
    F(47, modAmp[1][0], 1.3f),
    F(48, TC[1], 19404.002f), F(48, panel.sliderCurrent[2], 100.00001f),
    F(49, TC[1], 441000.0f), F(49, filterFreq[2], 2500.0002f), F(49, filterQ[2], 0.5f),
    F(49, modAmp[0][0], 3.0f), F(49, panel.sliderMax[0], 11500.0f), F(49, panel.sliderMin[3], 0.1f),
    F(50, modAmp[1][0], 0.38008997f), F(50, TC[2], 16378.74f), F(50, panel.sliderCurrent[2], 38.009f),
    F(51, TC[1], 32761.89f), F(51, filterFreq[2], 10000.0f), F(51, panel.sliderCurrent[0], 742.89996f),
    F(52, TC[1], 8189.37f), F(52, modAmp[1][0], 0.42f), F(52, chanOutAmp[0][0], 1.12f),
    F(53, TC[1], 10919.16f), F(53, panel.sliderCurrent[0], 247.59999f),
    // Envelope Follower
    F(54, TC[0], 1323.0f), F(54, envFolFract[0], 0.9994762f), F(54, envFolThresh[0], 0.0f),
    F(54, modAmp[0][0], 0.75f), F(54, freq[1], 440.0f), F(54, power[1], 0.8f),
    F(54, panel.sliderMax[3], 1.5999999f), F(54, panel.sliderMin[0], 0.2f),
    F(55, envFolThresh[0], 0.9800001f), F(55, DCoffset[1], 1.0f), F(55, modAmp[1][0], 1.5f),
    F(55, modAmp[2][0], -0.93f), F(55, filterFreq[5], 20010.0f), F(55, filterQ[5], 0.01f),
    F(55, chanOutAmp[5][0], 3.3999999f), F(55, modAmp[4][0], 0.79999995f),
    F(55, panel.sliderCurrent[1], 98.00001f), F(55, panel.sliderMax[4], 40000.0f),
    F(56, modAmp[0][0], 10.0f), F(56, envFolFract[1], 0.9998428f), F(56, modAmp[1][0], -1.0f),
    F(56, TC[2], 2205.0f), F(56, filterFreq[3], 3000.0f), F(56, chanOutAmp[3][1], 2.0f),
    F(57, TC[2], 442.1025f), F(57, envFolFract[2], 0.9984334f), F(57, modAmp[1][0], 5.0f),
    F(57, chanOutAmp[0][1], 0.3f), F(57, panel.sliderCurrent[0], 10.025f),
    F(57, panel.sliderCurrent[2], 30.000002f),
    F(58, TC[0], 3969.882f), F(58, envFolFract[0], 0.9998254f), F(58, modAmp[0][0], 0.83399993f),
    F(58, TC[2], 92.60999f), F(58, modAmp[2][0], 2.0832f), F(58, panel.sliderCurrent[3], 208.32f),
    F(58, panel.sliderCurrent[2], 83.399994f), F(58, panel.sliderCurrent[0], 90.02f),
    F(59, TC[0], 3969.0002f), F(59, envFolFract[0], 0.99982536f), F(59, filterFreq[1], 3.0f),
    F(59, panel.sliderMin[3], -200.0f), F(59, chanOutAmp[2][0], 1.4f),
    F(60, TC[0], 22050.0f), F(60, envFolFract[0], 0.9999686f), F(60, freq[1], 300.0f),
    F(60, chanOutAmp[2][0], 0.29999998f), F(60, panel.sliderMin[2], 6.0f),
    F(61, TC[0], 12789.001f), F(61, envFolFract[0], 0.9999458f), F(61, freq[1], 1130.0001f),
    F(61, modAmp[1][0], 2.32f), F(61, TC[4], 13362.3f), F(61, modAmp[4][1], 4.87f),
    F(61, panel.sliderMin[1], -100.0f), F(61, panel.sliderCurrent[5], 60.000004f),
    F(62, TC[0], 2205.0f), F(62, TC[1], 2205.0f), F(62, envFolFract[0], 0.9996857f),
    F(62, panel.sliderCurrent[0], 50.03f), F(62, modAmp[0][0], -1.5f), F(62, DCoffset[4], -0.5f),
    F(62, chanOutAmp[2][0], 1.1f), F(62, chanOutAmp[3][1], 0.25f), F(62, freq[6], 0.0f),
    F(62, initPhase[6], 3.1415927f), F(62, modAmp[6][0], 1.0f), F(62, chanOutAmp[7][0], 1.0f),
    F(62, chanOutAmp[7][1], 1.0f), F(62, panel.sliderMin[1], -500.0f),
    F(63, chanOutAmp[3][0], 2.4f), F(63, panel.sliderCurrent[5], 240.00002f),
    F(64, envFolThresh[0], 0.049999997f), F(64, modAmp[1][0], 15.0f), F(64, power[2], 1.0f),
    F(64, TC[4], 1543.5f), F(64, panel.linkScaling[0][1], 1.1666666f), F(64, chanOutAmp[4][0], 0.65f),
    F(65, power[5], -5.0f), F(65, modAmp[4][0], 0.5f), F(65, modAmp[0][0], -1.0f),
    F(65, modAmp[1][1], 1.0f), F(65, panel.sliderMin[0], 0.02f), F(65, panel.sliderMax[1], -1.0f),
    F(66, chanOutAmp[2][0], 0.19999999f), F(66, chanOutAmp[0][1], 1.3f), F(66, envFolFract[1], 0.9996857f),
    // Feedback
    F(67, freq[0], 0.7f), F(67, initPhase[0], 0.0f), F(67, TC[1], 396.90002f), F(67, modAmp[1][0], 1.132f),
    F(67, chanOutAmp[1][0], 0.32999998f), F(67, chanOutAmp[3][0], 0.0f), F(67, panel.sliderMax[2], 155.0f),
    F(68, freq[4], 0.3008f), F(68, filterFreq[2], 500.0f), F(68, chanOutAmp[0][0], 0.093f),
    F(68, chanOutAmp[2][1], 0.14999999f), F(68, modAmp[4][0], 0.79999995f), F(68, panel.sliderMin[2], 250.0f),
    F(68, panel.linkScaling[5][2], 0.62f), F(68, panel.sliderCurrent[6], 9.3f),
    F(69, filterFreq[2], 499.99997f), F(69, chanOutAmp[2][1], 0.6299999f), F(69, modAmp[1][0], 0.5f),
    F(69, panel.linkScaling[5][1], 0.9999998f), F(69, panel.sliderMax[2], 350.0f),
    F(70, chanOutAmp[0][1], -0.79999995f), F(70, chanOutAmp[2][0], 0.79999995f),
    F(70, modAmp[2][0], 2.8999999f), F(70, freq[4], 0.25f), F(70, panel.linkScaling[5][1], -1.0f),
    F(70, panel.linkScaling[6][1], -1.0f),
    F(71, TC[1], 17640.0f), F(71, freq[4], 5.000002f), F(71, modAmp[4][0], 0.59999996f),
    F(71, panel.sliderCurrent[6], 40.3f), F(71, panel.sliderMax[3], 20.0f),
    F(72, TC[0], 221.29382f), F(72, envFolFract[0], 0.99687266f), F(72, modAmp[0][0], 2.8999999f),
    F(72, TC[1], 1323.0001f), F(72, chanOutAmp[1][0], 1.7199999f), F(72, panel.sliderCurrent[2], 5.018f),
    F(72, panel.sliderCurrent[0], 30.000002f),
    F(73, envFolThresh[0], 0.747f), F(73, modAmp[0][0], 2.8f), F(73, TC[1], 2103.57f),
    F(73, panel.sliderCurrent[0], 47.699997f), F(73, panel.sliderCurrent[3], 74.7f),
    F(74, TC[0], 2205.0f), F(74, envFolFract[0], 0.9996857f), F(74, modAmp[0][0], 0.3f),
    F(74, modAmp[2][0], 1.6999999f),
    F(75, TC[1], 308.7f), F(75, modAmp[0][0], 0.14999999f), F(75, modAmp[1][0], 1.9799999f),
    F(75, chanOutAmp[1][1], 1.5999999f), F(75, panel.sliderMin[1], 150.0f),
    F(76, freq[2], 0.049999997f), F(76, TC[1], 441.00003f), F(76, modAmp[2][0], 0.5f),
    F(76, panel.sliderCurrent[2], 2.9999998f),
    F(77, freq[2], 3.9999998f), F(77, modAmp[2][0], 0.01f), F(77, chanOutAmp[1][0], 1.8f),
    F(77, panel.sliderMax[4], 300.0f),
};
// clang-format on

#undef I
#undef F

// Each table entry names a program, a field path and a value. Float values carry the stored
// float's digits, such as 0.79999995f and 442.1025f, rather than rounded ones.
TEST(DelayEnvFollowerFeedbackBanks, SpotValues) { ExpectSpots(kIntSpots, kFloatSpots); }

// Each TextRow gives a program, a slider index and the exact description. Blanks and punctuation
// count: program 41's slider 1 ends in a blank ("Input Level "), and program 40's slider 0 ends in
// a period, unlike program 30's.
TEST(DelayEnvFollowerFeedbackBanks, SliderDescriptionsKeepTheirBlanks) {
    // clang-format off
    const TextRow cases[] = {
        {30, 0, "Delay Time ms"}, {31, 1, "Right Delay ms"}, {32, 0, "Lowpass Freq Hz"},
        {33, 2, "DelayMod Depth"}, {34, 3, "Power (width)"}, {34, 2, "DelayMod LFO Hz"},
        {40, 0, "Delay Time ms."}, {40, 2, "Mix 2"}, {41, 1, "Input Level "}, {41, 2, "Feedback"},
        {44, 0, "ms Delay Time 1"}, {45, 1, "Filter Q Slope"}, {49, 3, "Lowpass Q"},
        {50, 2, "Left Feedback"}, {51, 0, "Delay time ms"},
        {54, 1, "Freq Mod Depth"}, {55, 2, "Fudge Factor"}, {56, 0, "Highpass Freq Hz"},
        {57, 3, "Right Out Amp"}, {59, 3, "DelayMod Depth %"}, {59, 4, "Delay Time ms."},
        {60, 2, "Carrier Freq hz"}, {61, 0, "AM Depth"}, {65, 0, "Time const. ms."},
        {65, 1, "Raise to power"}, {66, 0, "Voice Level"},
        {67, 3, "Square Rate Hz"}, {68, 1, "Lowpass Freq hz"}, {69, 1, "Bandpass Frq hz"},
        {70, 1, "Bandpass Frq Hz"}, {72, 4, "Env->FB Depth"}, {76, 2, "LFO Rate BPM"},
        {76, 3, "Delay Mod Depth"}, {77, 2, "LFO Freq Hz"},
    };
    // clang-format on
    ExpectTexts(cases);
}

}  // namespace
