// The User Presets, Utilities and Vibrato banks (programs 301 to 352).
// Expected values are typed by hand from the program listings, not derived
// from the bank code. The first group reads the records as the banks write
// them; the second selects the programs in an instance and listens to them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/core/PluginFixture.h"
#include "tests/presets/BankExpectations.h"

using namespace vyk;
using namespace vyk::test;

namespace {

// ---------------------------------------------------------------------------
// The records

TEST(UserUtilitiesVibrato, NamesInOrder) {
    // clang-format off
    const char* names[] = {
        "Adjust L/R Balance", "Bipolar->Unipolar", "Correct DC Offset", "Feedback Eliminator",
        "Filter 60Hz+harmonix", "Filter 60Hz+oddHarm", "Left -> Both", "Phase Inverter", "Right -> Both",
        "Rumble Filter", "Simple Delay", "Stereo Delay", "Stereo->Difference", "Stereo->Mono",
        "Stereo->Sum&Diff", "Swap Channels", "Unipolar->Bipolar", "Zero Left Channel", "Zero Right Channel",
        "EnvFol -> Vibrato", "EnvFol -> Vibrato & Tremolo", "Filter Vibrato", "Random Vibrato",
        "Random Vibrato 2", "SharpFlat Vibrato", "Vibrato 1", "Vibrato 2",
    };
    // clang-format on
    static_assert(std::size(names) == 27);
    // Programs 301 to 325 must carry the names "Blank 1" to "Blank 25" in order: k = 0 checks
    // program 301 against "Blank 1", and k = 24 checks program 325 against "Blank 25". Text reads
    // the fixed-length name field, and the trailing stream value reports the failing program
    // number.
    for (int k = 0; k < 25; ++k)
        EXPECT_EQ(Text(P(301 + k).nameSav, kNameLen), "Blank " + std::to_string(k + 1)) << 301 + k;
    // The 27 listed names belong to consecutive programs starting at 326, so the last one,
    // "Vibrato 2", is program 352. The static_assert keeps the list length tied to that range.
    ExpectNames(326, names);
}

// The 25 blank programs are one record under 25 names.
TEST(UserUtilitiesVibrato, BlankProgramsAreOneRecord) {
    const ourSettingsRecord& first = P(301);
    for (int n = 302; n <= 325; ++n) {
        ourSettingsRecord r = P(n);
        // Only the name is allowed to differ. Copying the first record's name into the copy leaves
        // every other byte to the comparison below.
        std::memcpy(r.nameSav, first.nameSav, sizeof r.nameSav);
        // memcmp compares every byte of the record, padding included, so floats are compared bit
        // for bit. For example, 0.0f and -0.0f would count as a difference here.
        EXPECT_EQ(std::memcmp(&r, &first, sizeof r), 0) << "program " << n;
    }
    // Beyond being identical, the blank record is pinned to one empty module 0 with no source,
    // process or modulation. All other modules are off.
    EXPECT_EQ(Text(first.panel.kCommentS, kCommentLen), "Blank preset.");
    EXPECT_EQ(first.oscOn[0], 1);
    EXPECT_EQ(first.wave[0], kWaveNoOsc);
    EXPECT_EQ(first.process[0], kProcNoProcess);
    EXPECT_EQ(first.mod[0][0], kModNoMod);
    EXPECT_EQ(first.mod[0][1], kModNoMod);
    // Both output buttons of module 0 are off, which together with the empty source keeps a blank
    // program silent. This is exercised later in BlankProgramsAreSilentAndInert.
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(first.chanOutBtn[0][c], 0);
        EXPECT_TRUE(SameFloat(first.chanOutAmp[0][c], 1.0f));  // full level once routed
    }
    // Modules 1 to kNumModules - 1 must all be off; only module 0 is switched on.
    for (int m = 1; m < kNumModules; ++m) EXPECT_EQ(first.oscOn[m], 0) << m;
    EXPECT_TRUE(AllZero(first.panel.marked, sizeof first.panel.marked));  // no slider in use
}

// The expected strings keep doubled and trailing blanks exactly as stored. Examples are the two
// spaces in "louder  than" for program 326 and the trailing blank after "clips." for 335, so any
// trimming or collapsing of spaces fails here.
TEST(UserUtilitiesVibrato, CommentsKeepTheirBlanks) {
    // clang-format off
    const CommentRow cases[] = {
        {326, "Use this to adjust the left/right balance, in case one channel is louder  than the other."},
        {327, "Converts a normal bipolar (pos & neg) signal to unipolar (positive only) by doing a DC offset then "
              "scaling by half. Only for test signals, not music."},
        {330, "This comb filter puts notches at 60 Hz & each harmonic (0, 120, 180, etc.) (Delay Time = "
              "1/frequency). The result is rough due to cancellations."},
        {335, "Rumble filter. This does a good job of taking out 50/60 cycle hum. Adjust Cutoff to raise or lower "
              "filter freq. Lower Feedfwd if it clips. "},
        {336, "Simple Delay"},
        {338, "This sets both channels to the signal formed from  the difference of the left and right channels. "
              "This often reduces bass and increases reverb."},
        {339, "This sets each channel to the average of the left and right channels, scaled by Output Volume. (The "
              "result still has the original number of channels.)"},
        {340, "This sets the left channel to the sum of the left + right channels and sets the right channel to "
              "their difference (right - left)."},
        {345, "We let the amplitude envelope of the original sound modulate both the amplitude and frequency of the "
              "vibrato LFO, for an effect that breathes."},
        {346, "The signal's amplitude envelope controls the rate of an LFO which in turn controls both the tremolo "
              "and vibrato, which slow as the signal fades."},
        {347, "Vibrato-like effect that varies the filter frequency  instead of the signal's pitch."},
        {348, "Lowpass-filtered noise modulates the delay time, generating a random vibrato. Lowpass Freq controls "
              "vibrato rate; Q controls coherence."},
        {349, "Lowpass-filtered noise modulates the delay time, generating a random vibrato. Lowpass Freq controls "
              "vibrato rate; Q controls coherence."},
        {352, "Subtle vibrato. Adjust rate and depth for desired effect."},
    };
    // clang-format on
    ExpectComments(cases);
    // The stored length of program 339's comment is pinned at 150 characters. This catches
    // truncation or padding of the longest comment in this group, separately from the string
    // comparison.
    EXPECT_EQ(FieldTextLen(P(339).panel.kCommentS, kCommentLen), 150u);
}

// Which modules are on and which sliders are linked, per program.
TEST(UserUtilitiesVibrato, ModulesOnAndLinkedSliders) {
    // clang-format off
    const ModulesOnAndLinkedRow cases[] = {
        {326, "01", "01"},       {327, "0", ""},         {328, "0", "01"},      {329, "15", "0123"},
        {330, "01", "01"},       {331, "01", "01"},      {332, "0", "0"},       {333, "0145", "012"},
        {334, "0", "0"},         {335, "012", "0123"},   {336, "01", "012"},    {337, "012", "01234"},
        {338, "01", "0"},        {339, "0", "0"},        {340, "012", "01"},    {341, "01", "0"},
        {342, "0", ""},          {343, "0", "0"},        {344, "0", "0"},       {345, "0127", "0123456"},
        {346, "12367", "0123456"}, {347, "012", "012345"}, {348, "01234567", "0123456"},
        {349, "01234567", "0123456"}, {350, "01234567", "0123"}, {351, "017", "01234"}, {352, "01", "0123"},
    };
    // clang-format on
    static_assert(std::size(cases) == 27);
    // Each row gives a program, the digits of the modules that are on, and the digits of the
    // sliders with links. For example, {329, "15", "0123"} means modules 1 and 5 are on and
    // sliders 0 to 3 are linked. An empty string, as for 327, means no slider is linked at all.
    ExpectModulesOnAndLinkedSliders(cases);
}

// Module rows: source, process, modulations (type, destination, amount) and
// outputs (button, and the level where the button is on).
TEST(UserUtilitiesVibrato, ModuleRows) {
    // This short alias keeps each row on one line. In every row, the fields after the process are:
    // two (modulation type, destination module, amount) triples, then left button, left level,
    // right button and right level. So {326, 0, ...} routes the left input to the left output at
    // 0.7 and leaves the right output off.
    const int16_t no = kModNoMod;
    const ModuleRow rows[] = {
        {326, 0, kWaveLeftIn, kProcNoProcess, no, 0, 0, no, 0, 0, 1, 0.7f, 0, 0},
        {326, 1, kWaveRightIn, kProcNoProcess, no, 0, 0, no, 0, 0, 0, 0, 1, 0.7f},
        {327, 0, kWaveStereoIn, kProcDCOffset, no, 0, 0, no, 0, 0, 1, 0.5f, 1, 0.5f},
        {328, 0, kWaveStereoIn, kProcDCOffset, no, 0, 0, no, 0, 0, 1, 0.65f, 1, 0.65f},
        {329, 1, kWaveStereoIn, kProcDelay, no, 0, 0, no, 0, 0, 1, 0.71999997f, 1, 0.71999997f},
        {329, 5, kWaveSine, kProcNotUsed, kModDelayMod, 1, 0.049999997f, no, 0, 0, 0, 0, 0, 0},
        {330, 0, kWaveStereoIn, kProcNoProcess, no, 0, 0, no, 0, 0, 1, 0.75f, 1, 0.75f},
        {330, 1, kWaveStereoIn, kProcDelay, no, 0, 0, no, 0, 0, 1, -0.75f, 1, -0.75f},
        {331, 1, kWaveStereoIn, kProcDelay, no, 0, 0, no, 0, 0, 1, 0.79999995f, 1, 0.79999995f},
        {333, 0, kWaveLeftIn, kProcNoProcess, kModMix, 4, 0.7f, no, 0, 0, 0, 0, 0, 0},
        {333, 1, kWaveRightIn, kProcNoProcess, kModMix, 5, 0.7f, no, 0, 0, 0, 0, 0, 0},
        {333, 4, kWaveNoOsc, kProcNoProcess, no, 0, 0, no, 0, 0, 1, 1, 0, 0},
        {333, 5, kWaveNoOsc, kProcNoProcess, no, 0, 0, no, 0, 0, 0, 0, 1, -1},
        {334, 0, kWaveRightIn, kProcNoProcess, no, 0, 0, no, 0, 0, 1, 0.7f, 1, 0.7f},
        {335, 0, kWaveStereoIn, kProcHighPass, kModMix, 1, 2, no, 0, 0, 0, 0, 0, 0},
        {335, 1, kWaveNoOsc, kProcHighPass, kModMix, 2, 2, no, 0, 0, 0, 0, 0, 0},
        {335, 2, kWaveNoOsc, kProcHighPass, no, 0, 0, no, 0, 0, 1, 0.82f, 1, 0.82f},
        {336, 0, kWaveStereoIn, kProcDelay, no, 0, 0, no, 0, 0, 1, 0.59999996f, 1, 0.59999996f},
        {337, 0, kWaveLeftIn, kProcDelay, no, 0, 0, no, 0, 0, 1, 0.6f, 0, 0},
        {337, 2, kWaveRightIn, kProcDelay, no, 0, 0, no, 0, 0, 0, 0, 1, 0.6f},
        {338, 0, kWaveLeftIn, kProcNoProcess, kModMix, 1, -1, no, 0, 0, 0, 0, 0, 0},
        {338, 1, kWaveRightIn, kProcNoProcess, no, 0, 0, no, 0, 0, 1, 1, 1, 1},
        {339, 0, kWaveLRIn, kProcNoProcess, no, 0, 0, no, 0, 0, 1, 0.7f, 1, 0.7f},
        {340, 0, kWaveLRIn, kProcNoProcess, no, 0, 0, no, 0, 0, 1, 0.7f, 0, 0},
        {340, 1, kWaveLeftIn, kProcNoProcess, kModMix, 2, -1, no, 0, 0, 0, 0, 0, 0},
        {340, 2, kWaveRightIn, kProcNoProcess, no, 0, 0, no, 0, 0, 0, 0, 1, 1.5f},
        {341, 0, kWaveLeftIn, kProcNoProcess, no, 0, 0, no, 0, 0, 0, 0, 1, 0.7f},
        {341, 1, kWaveRightIn, kProcNoProcess, no, 0, 0, no, 0, 0, 1, 0.7f, 0, 0},
        {342, 0, kWaveStereoIn, kProcDCOffset, no, 0, 0, no, 0, 0, 1, 2, 1, 2},
        {343, 0, kWaveRightIn, kProcNoProcess, no, 0, 0, no, 0, 0, 0, 0, 1, 0.7f},
        {344, 0, kWaveLeftIn, kProcNoProcess, no, 0, 0, no, 0, 0, 1, 0.7f, 0, 0},
        {345, 0, kWaveStereoIn, kProcEnvFollow, kModFreqMod, 1, 0.25f, kModAmplMod, 1, 1, 0, 0, 0, 0},
        {345, 1, kWaveSine, kProcNoProcess, kModDelayMod, 2, 0.45f, no, 0, 0, 0, 0, 0, 0},
        {345, 2, kWaveStereoIn, kProcDelay, no, 0, 0, no, 0, 0, 1, 1.4f, 1, 1.4f},
        {345, 7, kWaveStereoIn, kProcNotUsed, no, 0, 0, no, 0, 0, 1, 0, 1, 0},
        {346, 1, kWaveSine, kProcNoProcess, kModAmplMod, 2, 0.24999997f, kModDelayMod, 2, 0.625f, 0, 0, 0, 0},
        {346, 2, kWaveStereoIn, kProcDelay, no, 0, 0, no, 0, 0, 1, 2.2f, 1, 2.2f},
        {346, 3, kWaveStereoIn, kProcEnvFollow, kModMix, 6, 1, no, 0, 0, 0, 0, 0, 0},
        {346, 6, kWaveNoOsc, kProcDCOffset, kModFreqMod, 1, 2, no, 0, 0, 0, 0, 0, 0},
        {346, 7, kWaveStereoIn, kProcNotUsed, no, 0, 0, no, 0, 0, 1, 0, 1, 0},
        {347, 0, kWaveSine, kProcNoProcess, kModFilterFrq, 1, 0.39999998f, no, 0, 0, 0, 0, 0, 0},
        {347, 1, kWaveStereoIn, kProcBandPass, no, 0, 0, no, 0, 0, 1, 0.65f, 1, 0.65f},
        {347, 2, kWaveStereoIn, kProcNoProcess, no, 0, 0, no, 0, 0, 1, 0.65f, 1, 0.65f},
        {348, 0, kWaveNoise, kProcLowPass, kModDelayMod, 1, 0.19999999f, kModDelayMod, 5, -0.19999999f, 0, 0, 0, 0},
        {348, 1, kWaveStereoIn, kProcDelay, kModMix, 2, 1, no, 0, 0, 0, 0, 0, 0},
        {348, 2, kWaveNoOsc, kProcNoProcess, no, 0, 0, no, 0, 0, 1, 2.1f, 1, 2.1f},
        {348, 3, kWaveSine, kProcNoProcess, kModAmplMod, 2, 1, no, 0, 0, 0, 0, 0, 0},
        {348, 4, kWaveStereoIn, kProcDelay, no, 0, 0, no, 0, 0, 1, 0, 1, 0},
        {348, 5, kWaveStereoIn, kProcDelay, kModMix, 6, 1, no, 0, 0, 0, 0, 0, 0},
        {348, 7, kWaveSine, kProcNoProcess, kModAmplMod, 6, 1, no, 0, 0, 0, 0, 0, 0},
        {349, 0, kWaveNoise, kProcLowPass, kModDelayMod, 1, 0.099999994f, kModDelayMod, 5, 0.099999994f, 0, 0, 0, 0},
        {349, 6, kWaveNoOsc, kProcNoProcess, no, 0, 0, no, 0, 0, 1, 2.1f, 1, 2.1f},
        {350, 0, kWaveSaw, kProcNoProcess, kModDelayMod, 1, 0.35f, no, 0, 0, 0, 0, 0, 0},
        {350, 4, kWaveSaw, kProcNoProcess, kModDelayMod, 5, -0.35f, no, 0, 0, 0, 0, 0, 0},
        {350, 6, kWaveNoOsc, kProcNoProcess, no, 0, 0, no, 0, 0, 1, 1.4f, 1, 1.4f},
        {350, 7, kWaveSine, kProcNoProcess, kModAmplMod, 6, 1, no, 0, 0, 0, 0, 0, 0},
        {351, 0, kWaveSine, kProcNoProcess, kModDelayMod, 1, 0.3f, no, 0, 0, 0, 0, 0, 0},
        {351, 1, kWaveStereoIn, kProcDelay, no, 0, 0, no, 0, 0, 1, 1.4f, 1, 1.4f},
        {351, 7, kWaveStereoIn, kProcNotUsed, no, 0, 0, no, 0, 0, 1, 0, 1, 0},
        {352, 0, kWaveSine, kProcNoProcess, kModDelayMod, 1, 0.15f, no, 0, 0, 0, 0, 0, 0},
        {352, 1, kWaveStereoIn, kProcDelay, no, 0, 0, no, 0, 0, 1, 0.7f, 1, 0.7f},
    };
    ExpectModuleRows(rows, UnusedSlots::kSkipped);
}

// Process values and delay times, bit for bit.
TEST(UserUtilitiesVibrato, ProcessValues) {
    // Each spot names a program, a module, a pointer to one per-module field of the record, and
    // the exact float stored. Delay times are in samples at 44100 Hz: program 336's 2000 ms slider
    // gives TC 88200 (2000 × 44.1), and 337's 1500 ms gives 66150.01f after float rounding. Filter
    // modules keep their cutoff in filterFreq, which the slider rows reach through kFieldTC.
    const ProcessSpot spots[] = {
        {327, 0, &ourSettingsRecord::DCoffset, 1},
        {328, 0, &ourSettingsRecord::DCoffset, -0.049999997f},
        {329, 1, &ourSettingsRecord::TC, 220.50002f},
        {330, 1, &ourSettingsRecord::TC, 736.47f},
        {331, 1, &ourSettingsRecord::TC, 366.03003f},
        {335, 0, &ourSettingsRecord::filterFreq, 90},
        {335, 1, &ourSettingsRecord::filterQ, 1},
        {335, 2, &ourSettingsRecord::filterFreq, 90},
        {335, 2, &ourSettingsRecord::filterQ, 1},
        {336, 0, &ourSettingsRecord::TC, 88200},
        {337, 0, &ourSettingsRecord::TC, 44100},
        {337, 2, &ourSettingsRecord::TC, 66150.01f},
        {342, 0, &ourSettingsRecord::DCoffset, -0.5f},
        {345, 0, &ourSettingsRecord::TC, 3087},
        {345, 0, &ourSettingsRecord::envFolFract, 0.99977547f},
        {345, 0, &ourSettingsRecord::envFolThresh, 0},
        {345, 2, &ourSettingsRecord::TC, 176.40001f},
        {346, 2, &ourSettingsRecord::TC, 35.280003f},
        {346, 3, &ourSettingsRecord::TC, 1102.4999f},
        {346, 3, &ourSettingsRecord::envFolFract, 0.99937147f},
        {346, 6, &ourSettingsRecord::DCoffset, 1},
        {347, 1, &ourSettingsRecord::filterFreq, 800},
        {347, 1, &ourSettingsRecord::filterQ, 2},
        {348, 0, &ourSettingsRecord::filterFreq, 2.9999998f},
        {348, 0, &ourSettingsRecord::filterQ, 5},
        {348, 1, &ourSettingsRecord::TC, 8820},
        {348, 4, &ourSettingsRecord::TC, 8820},
        {348, 5, &ourSettingsRecord::TC, 8820},
        {349, 0, &ourSettingsRecord::filterFreq, 5},
        {349, 0, &ourSettingsRecord::filterQ, 10},
        {350, 1, &ourSettingsRecord::TC, 176.40002f},
        {350, 5, &ourSettingsRecord::TC, 176.40002f},
        {351, 1, &ourSettingsRecord::TC, 44.100002f},
        {352, 1, &ourSettingsRecord::TC, 44.100002f},
    };
    ExpectProcessSpots(spots);
}

// Oscillators: frequency, both unit fields, note, octave and initial phase.
TEST(UserUtilitiesVibrato, Oscillators) {
    // Fields are program, module, frequency, the two unit fields, note, octave and initial phase
    // in radians. Phases 1.5707964f, 3.1415927f and 4.712389f are π/2, π and 3π/2, so program
    // 350's modules 0, 3 and 4 start a quarter and a half cycle apart.
    const OscRow oscs[] = {
        {329, 5, 4, kFreqUnitHz, 0, kNoteC, 0, 0},  // entered as Hz through the legacy unit 0
        {345, 1, 6.0000005f, kFreqUnitHz, kFreqUnitHz, kNoteA, 4, 0},
        {346, 1, 2.4999998f, kFreqUnitHz, kFreqUnitHz, kNoteA, 4, 0},
        {347, 0, 6, kFreqUnitHz, kFreqUnitHz, kNoteA, 4, 0},
        {348, 3, 3.0000002f, kFreqUnitHz, kFreqUnitHz, kNoteA, 4, 1.5707964f},
        {348, 7, 3.0000002f, kFreqUnitHz, kFreqUnitHz, kNoteA, 4, 4.712389f},
        {349, 7, 3.0000002f, kFreqUnitHz, kFreqUnitHz, kNoteA, 4, 4.712389f},
        {350, 0, 6, kFreqUnitHz, kFreqUnitHz, kNoteA, 4, 0},
        {350, 3, 6, kFreqUnitHz, kFreqUnitHz, kNoteA, 4, 1.5707964f},
        {350, 4, 6, kFreqUnitHz, kFreqUnitHz, kNoteA, 4, 3.1415927f},
        {351, 0, 6, kFreqUnitHz, kFreqUnitHz, kNoteA, 4, 0},
        {352, 0, 5.5f, kFreqUnitHz, kFreqUnitHz, kNoteA, 4, 0},
    };
    ExpectOscillators(oscs);
}

// Slider rows: description (blanks kept), range, value, and the link list
// with its scalings, ended by 0.
TEST(UserUtilitiesVibrato, SliderRows) {
    // clang-format off
    const SliderRow rows[] = {
        {326, 1, "Right Out Vol", 0, 200, 70, {{1, kFieldOutAmpR, 1}}},
        {328, 0, "DC Offset %", -100, 100, -5, {{0, kFieldTC, 1}}},
        {329, 0, "LFO Rate Hz", 0.05f, 10, 4, {{5, kFieldFreq, 1}}},
        {329, 2, "Delay Time ms.", 0, 10, 5, {{1, kFieldTC, 1}}},
        {330, 0, "Delay Time ms", 0, 40, 16.699999f, {{1, kFieldTC, 1}}},
        {330, 1, "Output Volume", 0, 200, 75,
         {{0, kFieldOutAmpL, 1}, {0, kFieldOutAmpR, 1}, {1, kFieldOutAmpL, -1}, {1, kFieldOutAmpR, -1}}},
        {331, 0, "Delay Time ms", 0, 20, 8.3f, {{1, kFieldTC, 1}}},
        {333, 0, "Left Phase", -100, 100, 100, {{4, kFieldOutAmpL, 1}}},
        {333, 1, "Right Phase", -100, 100, -100, {{5, kFieldOutAmpR, 1}}},
        {333, 2, "Output Volume", 0, 150, 70, {{0, kFieldModAmpA, 1}, {1, kFieldModAmpA, 1}}},
        {334, 0, "Output Volume", 0, 150, 70, {{0, kFieldOutAmpL, 1}, {0, kFieldOutAmpR, 1}}},
        {335, 0, "Cutoff Freq hz", 10, 200, 90, {{0, kFieldTC, 1}, {1, kFieldTC, 1}, {2, kFieldTC, 1}}},
        {335, 1, "Filter Q slope", 0.1f, 2, 1, {{0, kFieldQ, 1}, {1, kFieldQ, 1}}},
        {335, 2, "Feed- forward", 0, 200, 200, {{0, kFieldModAmpA, 1}, {1, kFieldModAmpA, 1}}},
        {336, 0, "Delay Time ms", 0, 4000, 2000, {{0, kFieldTC, 1}}},
        {337, 1, "Right Delay ms", 0, 2000, 1500, {{2, kFieldTC, 1}}},
        {337, 2, "Left Wet Mix", 0, 200, 60.000004f, {{0, kFieldOutAmpL, 1}}},
        {340, 1, "Difference Volume", 0, 200, 150, {{2, kFieldOutAmpR, 1}}},
        {341, 0, "Output Volume", 0, 200, 70, {{0, kFieldOutAmpR, 1}, {1, kFieldOutAmpL, 1}}},
        {344, 0, "Output Volume", 0, 200, 70, {{0, kFieldOutAmpL, 1}}},
        {345, 0, "LFO Freq hz", 0.5f, 20, 6.0000005f, {{1, kFieldFreq, 1}}},
        {345, 1, "LFO AM Depth", 0, 100, 25, {{0, kFieldModAmpA, 1}}},
        {345, 2, "LFO FM Depth", 0, 200, 100, {{0, kFieldModAmpB, 1}}},
        {345, 4, "Delay Time ms", 0, 8, 4, {{2, kFieldTC, 1}}},
        {346, 0, "EnvFol Time ms", 15, 50, 24.999996f, {{3, kFieldTC, 1}}},
        {346, 2, "LFO Freq Mod Depth", 0, 400, 200, {{6, kFieldModAmpA, 1}}},
        {346, 3, "Tremolo Depth", 0, 50, 24.999998f, {{1, kFieldModAmpA, 1}}},
        {346, 5, "Wet Mix", 0, 500, 220, {{2, kFieldOutAmpL, 1}, {2, kFieldOutAmpR, 1}}},
        {347, 2, "Bandpass Frq Hz", 40, 2000, 800, {{1, kFieldTC, 1}}},
        {347, 3, "Bandpass Q", 1, 4, 2, {{1, kFieldQ, 1}}},
        {347, 5, "Dry Mix", 0, 150, 65, {{2, kFieldOutAmpL, 1}, {2, kFieldOutAmpR, 1}}},
        {348, 0, "Lowpass Freq Hz", 0, 10, 2.9999998f, {{0, kFieldTC, 1}}},
        {348, 2, "Vibrato Depth", 0, 100, 20, {{0, kFieldModAmpA, 1}, {0, kFieldModAmpB, -1}}},
        {348, 5, "Wet Mix", 0, 300, 210,
         {{2, kFieldOutAmpL, 1}, {2, kFieldOutAmpR, 1}, {6, kFieldOutAmpL, 1}, {6, kFieldOutAmpR, 1}}},
        {348, 6, "Delayed Dry Mix", 0, 200, 0, {{4, kFieldOutAmpL, 1}, {4, kFieldOutAmpR, 1}}},
        {349, 1, "Lowpass Q", 1, 50, 10, {{0, kFieldQ, 1}}},
        {349, 2, "Vibrato Depth", 0, 100, 10, {{0, kFieldModAmpA, 1}, {0, kFieldModAmpB, 1}}},
        {349, 5, "Wet Mix", 0, 450, 210,
         {{2, kFieldOutAmpL, 1}, {2, kFieldOutAmpR, 1}, {6, kFieldOutAmpL, 1}, {6, kFieldOutAmpR, 1}}},
        {349, 6, "Dry Mix", 0, 200, 0, {{4, kFieldOutAmpL, 1}, {4, kFieldOutAmpR, 1}}},
        {350, 0, "LFO Freq Hz", 0, 20, 6,
         {{0, kFieldFreq, 1}, {4, kFieldFreq, 1}, {3, kFieldFreq, 1}, {7, kFieldFreq, 1}}},
        {350, 1, "Pitch Mod Depth %", 0, 100, 35, {{0, kFieldModAmpA, 1}, {4, kFieldModAmpA, -1}}},
        {350, 2, "Delay Time ms.", 1, 10, 4.0000005f, {{1, kFieldTC, 1}, {5, kFieldTC, 1}}},
        {351, 1, "Vibrato Depth", 0, 100, 30.000002f, {{0, kFieldModAmpA, 1}}},
        {351, 4, "Dry Mix", 0, 300, 0, {{7, kFieldOutAmpL, 1}, {7, kFieldOutAmpR, 1}}},
        {352, 0, "Vibrato Rate hz", 0.5f, 10, 5.5f, {{0, kFieldFreq, 1}}},
        {352, 1, "Vibrato Depth", 0, 100, 15.000001f, {{0, kFieldModAmpA, 1}}},
        {352, 3, "Output Volume", 0, 200, 70, {{1, kFieldOutAmpL, 1}, {1, kFieldOutAmpR, 1}}},
    };
    // clang-format on
    ExpectSliderRows(rows);
}

// Facts that only the prose gives: the seven off modules that "Bipolar->
// Unipolar" and "Unipolar->Bipolar" write with settings.
TEST(UserUtilitiesVibrato, ProseOnlyFacts) {
    // Both range converters use only module 0. Modules 1 to kNumModules - 1 are off, yet their
    // output buttons are on at level 1 on both channels. RangeConverters relies on this: switching
    // one of them on changes the output scaling.
    for (int n : {327, 342}) {
        const ourSettingsRecord& p = P(n);
        for (int m = 1; m < kNumModules; ++m) {
            // This attaches the program and module to every failure inside the inner loop, since
            // the checks below carry no stream context of their own.
            SCOPED_TRACE(::testing::Message() << "program " << n << " module " << m);
            EXPECT_EQ(p.oscOn[m], 0);
            EXPECT_EQ(p.wave[m], kWaveNoOsc);
            EXPECT_EQ(p.process[m], kProcNoProcess);
            EXPECT_EQ(p.mod[m][0], kModNoMod);
            EXPECT_EQ(p.mod[m][1], kModNoMod);
            // The buttons are on even though the module is off. This distinguishes these records
            // from the blank ones, whose module outputs are off at level 1.
            EXPECT_EQ(p.chanOutBtn[m][0], 1);
            EXPECT_EQ(p.chanOutBtn[m][1], 1);
            EXPECT_TRUE(SameFloat(p.chanOutAmp[m][0], 1));
            EXPECT_TRUE(SameFloat(p.chanOutAmp[m][1], 1));
        }
    }
}

// ---------------------------------------------------------------------------
// The programs selected in an instance

constexpr int kUser = 21, kUtilities = 22, kVibrato = 23;

// Where the instance put a program of these banks (its place in the library).
int32_t Slot(Plugin& p, int category, int offset) { return p->presetCategories[category].first + offset; }
// Programs map onto three categories by range: 301–325 go to User (offset 0–24), 326–344 to
// Utilities (offset 0–18), and 345–352 to Vibrato (offset 0–7). For example, 333 becomes Utilities
// offset 7 and 352 becomes Vibrato offset 7.
int32_t Slot(Plugin& p, int program) {
    if (program < 326) return Slot(p, kUser, program - 301);
    if (program < 345) return Slot(p, kUtilities, program - 326);
    return Slot(p, kVibrato, program - 345);
}

// Renders `blocks` blocks of 512 frames with inputs from `in(i)` and
// returns the last block.
struct Rendered {
    // inL and inR double as the buffers handed to processReplacing. After rendering, they hold the
    // input of the last block, sample-aligned with l and r for the expected-output checks.
    std::vector<float> l, r, inL, inR;
};
// Input is any callable taking (frame index, left&, right&). It is called once per frame to fill
// the input before each block is processed.
template <typename Input>
Rendered Render(Plugin& p, int blocks, Input in) {
    // The block length is fixed at 512 frames, independent of the block size the Plugin was built
    // with. Each block overwrites the same four buffers, so only the final one survives.
    const int n = 512;
    Rendered out{std::vector<float>(n), std::vector<float>(n), std::vector<float>(n), std::vector<float>(n)};
    float* ins[2] = {out.inL.data(), out.inR.data()};
    float* outs[2] = {out.l.data(), out.r.data()};
    // t counts frames across all blocks, so inputs that depend on it continue smoothly over block
    // boundaries. For example, the third block starts at t = 1024.
    int64_t t = 0;
    for (int b = 0; b < blocks; ++b) {
        for (int i = 0; i < n; ++i, ++t) in(t, out.inL[i], out.inR[i]);
        p->processReplacing(ins, outs, n);
    }
    return out;
}

std::string ParamName(Plugin& p, int i) {
    // The buffer is zeroed so the result is an empty string if the plugin writes nothing.
    // Conversion to std::string stops at the first NUL, so at most 63 characters can come back.
    char t[64] = {};
    p->getParameterName(i, t);
    return t;
}
std::string ParamLabel(Plugin& p, int i) {
    char t[64] = {};
    p->getParameterLabel(i, t);
    return t;
}
std::string ParamDisplay(Plugin& p, int i) {
    char t[64] = {};
    p->getParameterDisplay(i, t);
    return t;
}

TEST(UserUtilitiesVibratoSelected, SelectionClampsNothingAndKeepsSliderValues) {
    Plugin p;
    for (int n = 301; n <= 352; ++n) {
        SCOPED_TRACE(n);
        // Program 0 is selected first each time, so every selection starts from the same state
        // rather than from whatever the previous iteration left behind.
        ASSERT_TRUE(p->loadpreset(0));
        // Standard output is captured around the selection. An empty capture is what this test
        // takes to mean that selecting the program reported no clamped value.
        testing::internal::CaptureStdout();
        ASSERT_TRUE(p->loadpreset(Slot(p, n)));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        const auto& got = p.program().panel;
        const auto& want = P(n).panel;
        // Slider minimum, maximum and current values must survive selection byte for byte,
        // matching the bank record for the same program.
        EXPECT_EQ(std::memcmp(got.sliderMin, want.sliderMin, sizeof got.sliderMin), 0);
        EXPECT_EQ(std::memcmp(got.sliderMax, want.sliderMax, sizeof got.sliderMax), 0);
        EXPECT_EQ(std::memcmp(got.sliderCurrent, want.sliderCurrent, sizeof got.sliderCurrent), 0);
    }
}

// A blank program is silent whatever the input, and selecting it changes
// only what normalising sets.
TEST(UserUtilitiesVibratoSelected, BlankProgramsAreSilentAndInert) {
    // Built with 44100 and 512, matching the sample rate the delay times assume and the 512-frame
    // blocks that Render passes.
    Plugin p(44100, 512);
    // The spy collects the editor's clip indicator across all three selections and is checked only
    // once, at the end.
    EditorSpy spy(*p.fx);
    // These offsets are the first, middle and last blank programs, 301, 313 and 325, which the
    // record test showed to be identical apart from their names.
    for (int k : {0, 12, 24}) {
        SCOPED_TRACE(301 + k);
        const int32_t slot = Slot(p, kUser, k);
        ASSERT_TRUE(p->loadpreset(slot));
        // 66150 samples is 1.5 s at 44100 Hz. A blank program reports this tail even though it
        // renders nothing.
        EXPECT_EQ(p->getTailSize(), 66150);
        {
            // The program record is read under the instance's state lock, so the byte comparison
            // sees one consistent record.
            std::lock_guard<StateLock> g(p->stateLock());
            ourSettingsRecord want = P(301 + k);
            const ourSettingsRecord& got = p.program();
            // These are the fields that selection normalises in every module: time unit to
            // milliseconds, undo slots cleared, and quantisation 0.05 on modules 1 and up. The
            // expected record is edited to match before the whole-record comparison.
            for (int m = 0; m < kNumModules; ++m) {
                want.tcBtn[m] = kTimeUnitMs;
                want.tcUndo[m] = want.freqUndo[m] = kUndoNone;
                want.fBtnUndo[m] = want.tcBtnUndo[m] = kUndoNone16;
                if (m > 0) want.quant[m] = 0.05f;
            }
            // quant[0] is copied from the loaded record, so whatever value it holds drops out of
            // the comparison.
            want.quant[0] = got.quant[0];  // a leftover the program never reads
            want.maxDelaySamples = 1;
            // Apart from the edits above and maxDelaySamples set to 1, the loaded record must
            // equal the bank record byte for byte.
            EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0);
            EXPECT_EQ(got.flags, 0x0302);
        }
        // Every slider of a blank program is unused. The host sees "---" as its name, an empty
        // label, a single blank as its display, and 0 as its normalised value.
        for (int i = 0; i < kNumSliders; ++i) {
            EXPECT_EQ(ParamName(p, i), "---");
            EXPECT_EQ(ParamLabel(p, i), "");
            EXPECT_EQ(ParamDisplay(p, i), " ");
            EXPECT_EQ(p->getParameter(i), 0.0f);
        }
        // Automating a parameter changes nothing; full-scale input stays silent.
        const ourSettingsRecord before = p.program();
        for (int i = 0; i < kNumSliders; ++i) p->setParameter(i, 0.8f);
        // The left input alternates between -1 and +1 every frame and the right input holds +1,
        // both at full scale. Only the last of the four blocks is returned and checked.
        const Rendered out = Render(p, 4, [](int64_t t, float& l, float& r) {
            l = (t & 1) ? 1.0f : -1.0f;
            r = 1.0f;
        });
        for (int i = 0; i < 512; ++i) {
            // ASSERT stops at the first non-silent sample, so a failure reports one sample instead
            // of 512.
            ASSERT_EQ(out.l[i], 0.0f);
            ASSERT_EQ(out.r[i], 0.0f);
        }
        std::lock_guard<StateLock> g(p->stateLock());
        EXPECT_EQ(
            std::memcmp(p.program().panel.sliderCurrent, before.panel.sliderCurrent, sizeof before.panel.sliderCurrent),
            0);
        EXPECT_EQ(std::memcmp(p.program().chanOutAmp, before.chanOutAmp, sizeof before.chanOutAmp), 0);
    }
    // None of the three blank programs may have lit the clip indicator, even with full-scale
    // input.
    EXPECT_EQ(spy.poll().clipOn, 0);
}

// Routing programs: what each output carries for a quiet stereo input.
TEST(UserUtilitiesVibratoSelected, RoutingPrograms) {
    Plugin p(44100, 512);
    // A fixed seed makes the noise, and therefore any failing sample, repeat across runs. With
    // inputs within ±0.3, the largest gain sum below (0.75 + 0.75 in Stereo->Sum&Diff) keeps
    // outputs within ±0.45.
    std::mt19937 rng(21);
    std::uniform_real_distribution<float> quiet(-0.3f, 0.3f);  // every output stays below the limiter
    auto noise = [&](int64_t, float& l, float& r) {
        l = quiet(rng);
        r = quiet(rng);
    };
    // Each case gives each output as a linear mix of the two inputs: left = lFromL·inL +
    // lFromR·inR, and likewise for right.
    struct Case {
        int program;
        float lFromL, lFromR, rFromL, rFromR;
    };
    // clang-format off
    const Case cases[] = {
        {326, 0.7f, 0, 0, 0.7f},       // Adjust L/R Balance
        {332, 0.7f, 0, 0.7f, 0},       // Left -> Both
        {333, 0.7f, 0, 0, -0.7f},      // Phase Inverter
        {334, 0, 0.7f, 0, 0.7f},       // Right -> Both
        {338, -0.5f, 0.5f, -0.5f, 0.5f},  // Stereo->Difference
        {339, 0.35f, 0.35f, 0.35f, 0.35f},  // Stereo->Mono
        {340, 0.35f, 0.35f, -0.75f, 0.75f},  // Stereo->Sum&Diff
        {341, 0, 0.7f, 0.7f, 0},       // Swap Channels
        {343, 0, 0, 0, 0.7f},          // Zero Left Channel
        {344, 0.7f, 0, 0, 0},          // Zero Right Channel
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        ASSERT_TRUE(p->loadpreset(Slot(p, c.program)));
        const Rendered out = Render(p, 3, noise);
        for (int i = 0; i < 512; ++i) {
            // Every sample of the last block is checked against the mix. For Stereo->Sum&Diff with
            // inL = 0.2 and inR = -0.1, the right output must be -0.75·0.2 + 0.75·(-0.1) = -0.225,
            // within 1e-6.
            EXPECT_NEAR(out.l[i], c.lFromL * out.inL[i] + c.lFromR * out.inR[i], 1e-6f) << i;
            EXPECT_NEAR(out.r[i], c.rFromL * out.inL[i] + c.rFromR * out.inR[i], 1e-6f) << i;
        }
        // The zeroed channel is also checked for an exact 0.0 at one sample, which is stricter
        // than the 1e-6 tolerance above.
        if (c.program == 343) {
            EXPECT_EQ(out.l[7], 0.0f);
        }
        if (c.program == 344) {
            EXPECT_EQ(out.r[7], 0.0f);
        }
    }

    // Equal inputs cancel in Stereo->Difference.
    ASSERT_TRUE(p->loadpreset(Slot(p, 338)));
    // With identical left and right inputs, the -0.5 and +0.5 coefficients cancel, and the left
    // output must be exactly 0.0, not merely close to it.
    const Rendered same = Render(p, 2, [&](int64_t, float& l, float& r) { l = r = quiet(rng); });
    for (int i = 0; i < 512; ++i) ASSERT_EQ(same.l[i], 0.0f);

    // Phase Inverter loads with its phases at the ends of their ranges; the
    // middle of the right one silences the right output.
    ASSERT_TRUE(p->loadpreset(Slot(p, 333)));
    // Left Phase stores 100 on its -100..100 range, which normalises to 1.0. Right Phase stores
    // -100, which normalises to 0.0.
    EXPECT_EQ(p->getParameter(0), 1.0f);
    EXPECT_EQ(p->getParameter(1), 0.0f);
    // 0.5 maps to -100 + 0.5·200 = 0 on the right phase slider. Through its link, that sets module
    // 5's right output level to 0.
    p->setParameter(1, 0.5f);
    const Rendered inverted = Render(p, 2, noise);
    // The tolerance is tighter than in the routing cases because the expected value is exactly
    // zero.
    for (int i = 0; i < 512; ++i) EXPECT_NEAR(inverted.r[i], 0.0f, 1e-7f);
}

// The DC and range converters; their seven off modules stay out of the
// output until one is switched on.
TEST(UserUtilitiesVibratoSelected, RangeConverters) {
    Plugin p(44100, 512);
    EditorSpy spy(*p.fx);
    ASSERT_TRUE(p->loadpreset(Slot(p, 327)));  // Bipolar->Unipolar
    // Within each 512-frame block, the left input rises from lo to hi and the right falls from hi
    // to lo. t % 512 repeats the same ramp in every block: at i = 0 left is lo and right is hi,
    // and at i = 511 the reverse.
    auto ramp = [](float lo, float hi) {
        return [lo, hi](int64_t t, float& l, float& r) {
            l = lo + (hi - lo) * float(t % 512) / 511.0f;
            r = hi - (hi - lo) * float(t % 512) / 511.0f;
        };
    };
    Rendered out = Render(p, 2, ramp(-1.0f, 0.3f));
    for (int i = 0; i < 512; ++i) {
        // Offset +1 and level 0.5 give (in + 1)·0.5. Input -1 becomes 0, and input 0.3 becomes
        // 0.65.
        EXPECT_FLOAT_EQ(out.l[i], (out.inL[i] + 1.0f) * 0.5f) << i;
        EXPECT_FLOAT_EQ(out.r[i], (out.inR[i] + 1.0f) * 0.5f) << i;
    }
    // Module 3 is one of the off modules whose outputs are routed at level 1. Switching it on adds
    // a silent routed module, and the output halves: input 0.3 now gives 0.325 instead of 0.65.
    p->setParameterX(3, kFieldOscOn, 1);  // a silent No Osc module at level 1 now counts
    out = Render(p, 2, ramp(-1.0f, 0.3f));
    for (int i = 0; i < 512; ++i) EXPECT_FLOAT_EQ(out.l[i], (out.inL[i] + 1.0f) * 0.25f) << i;

    ASSERT_TRUE(p->loadpreset(Slot(p, 342)));  // Unipolar->Bipolar
    out = Render(p, 2, ramp(0.3f, 0.6f));
    // Offset -0.5 and level 2 give (in - 0.5)·2. Inputs from 0.3 to 0.6 map to -0.4 through 0.2,
    // well inside the limiter.
    for (int i = 0; i < 512; ++i) EXPECT_FLOAT_EQ(out.r[i], (out.inR[i] - 0.5f) * 2.0f) << i;
    EXPECT_EQ(spy.poll().clipOn, 0);
    // A full-range unipolar input reaches -1 and 1, beyond the limiter's threshold.
    out = Render(p, 2, ramp(0.0f, 1.0f));
    EXPECT_GE(spy.poll().clipOn, 1);
    for (int i = 0; i < 512; ++i) EXPECT_LE(std::fabs(out.l[i]), 1.1f);

    ASSERT_TRUE(p->loadpreset(Slot(p, 328)));  // Correct DC Offset
    // A constant 0.2 with offset -0.049999997 and level 0.65 gives about 0.0975. Sample 100 of the
    // second block is used, not the first samples after selection.
    out = Render(p, 2, [](int64_t, float& l, float& r) { l = r = 0.2f; });
    EXPECT_FLOAT_EQ(out.l[100], (0.2f - 0.049999997f) * 0.65f);
}

// Host names, labels and slider curves as the descriptions and masters give them.
TEST(UserUtilitiesVibratoSelected, HostParametersAndCurves) {
    Plugin p;
    struct Name {
        int program, index;
        const char* name;
        const char* label;
    };
    // Each expected pair splits the slider description at its last blank: "Delay Time ms." becomes
    // "Delay Time" and "ms.", and "Feed- forward" becomes "Feed-" and "forward".
    const Name names[] = {
        {329, 2, "Delay Time", "ms."}, {335, 0, "Cutoff Freq", "hz"}, {335, 2, "Feed-", "forward"},
        {332, 0, "Output", "Volume"},  {329, 3, "Output", "Volume"},  {345, 1, "LFO AM", "Depth"},
        {345, 5, "Wet", "Mix"},        {347, 3, "Bandpass", "Q"},     {350, 1, "Pitch Mod Depth", "%"},
        {350, 2, "Delay Time", "ms."}, {352, 3, "Output", "Volume"},
    };
    for (const Name& n : names) {
        ASSERT_TRUE(p->loadpreset(Slot(p, n.program)));
        EXPECT_EQ(ParamName(p, n.index), n.name) << n.program << " " << n.index;
        EXPECT_EQ(ParamLabel(p, n.index), n.label) << n.program << " " << n.index;
    }
    struct Unused {
        int program;
        const char* indices;
    };
    // Each string lists the slider indices whose descriptions are empty in that program. For
    // example, Adjust L/R Balance uses only sliders 0 and 1, so sliders 2 to 6 must look unused to
    // the host.
    const Unused unused[] = {{327, "0123456"}, {342, "0123456"}, {326, "23456"}, {335, "456"},
                             {347, "6"},       {350, "456"},     {351, "56"},    {352, "456"}};
    for (const Unused& u : unused) {
        ASSERT_TRUE(p->loadpreset(Slot(p, u.program)));
        for (const char* i = u.indices; *i; ++i) {
            // *i - '0' turns the digit character into the slider index, so '4' becomes slider 4.
            EXPECT_EQ(ParamName(p, *i - '0'), "---") << u.program << " " << *i;
            EXPECT_EQ(ParamLabel(p, *i - '0'), "") << u.program << " " << *i;
            EXPECT_EQ(ParamDisplay(p, *i - '0'), " ") << u.program << " " << *i;
        }
    }

    // Square for oscillator-frequency masters in Hz below 30, cubic for filter
    // cut-offs, linear for the rest (Feedback Eliminator's Hz slider too: its
    // entry unit is the legacy 0).
    struct Curves {
        int program;
        const char* square;
        const char* cubic;
    };
    // clang-format off
    const Curves curves[] = {
        {329, "", ""},   {335, "", "0"},  {337, "", ""},   {345, "0", ""}, {346, "1", ""},
        {347, "0", "2"}, {348, "4", "0"}, {349, "4", "0"}, {350, "0", ""}, {351, "0", ""}, {352, "0", ""},
    };
    // clang-format on
    for (const Curves& c : curves) {
        ASSERT_TRUE(p->loadpreset(Slot(p, c.program)));
        for (int s = 0; s < kNumSliders; ++s) {
            // Square is tested before cubic; a slider listed in neither string expects the linear
            // curve. For program 347, slider 0 expects square, slider 2 cubic, and the rest
            // linear. strchr on an empty list finds nothing, so 329's sliders all expect linear.
            const int32_t want = std::strchr(c.square, '0' + s)  ? kCurveSquare
                                 : std::strchr(c.cubic, '0' + s) ? kCurveCubic
                                                                 : kCurveLinear;
            EXPECT_EQ(p->getSliderCurve(s), want) << c.program << " slider " << s;
        }
    }

    ASSERT_TRUE(p->loadpreset(Slot(p, 335)));
    // The Rumble Filter cutoff uses the cubic curve on 10..200 with value 90. Its normalised value
    // is the cube root of (90 - 10) / 190.
    EXPECT_NEAR(p->getParameter(0), std::cbrt(80.0 / 190.0), 1e-6);
    p->setParameter(0, 0.5f);
    // The inverse of the cubic curve: 0.5 cubed is 0.125, and 10 + 190·0.125 = 33.75 Hz.
    EXPECT_FLOAT_EQ(p.program().panel.sliderCurrent[0], 33.75f);
    ASSERT_TRUE(p->loadpreset(Slot(p, 329)));
    // The LFO rate stays linear because of its legacy unit: (4 - 0.05) / 9.95. Setting 0.5 then
    // gives 0.05 + 0.5·9.95 = 5.025.
    EXPECT_NEAR(p->getParameter(0), 3.95 / 9.95, 1e-6);
    p->setParameter(0, 0.5f);
    EXPECT_FLOAT_EQ(p.program().panel.sliderCurrent[0], 5.025f);
    ASSERT_TRUE(p->loadpreset(Slot(p, 347)));
    // The band-pass frequency is cubic on 40..2000 with value 800, giving the cube root of 760 /
    // 1960. Slider 0 is square, so its value comes back as a square root.
    EXPECT_NEAR(p->getParameter(2), std::cbrt(760.0 / 1960.0), 1e-6);
    EXPECT_NEAR(p->getParameter(0), std::sqrt(5.5 / 11.5), 1e-6);
}

// Sliders with several links: one keeps module 2's Q, the others keep signs.
TEST(UserUtilitiesVibratoSelected, SharedSliders) {
    Plugin p;
    ASSERT_TRUE(p->loadpreset(Slot(p, 335)));  // Rumble Filter
    // The Q slider links only modules 0 and 1. Moving it to its minimum drops their Q to 0.1,
    // while module 2 keeps the 1 stored in the record.
    p->setParameter(1, 0.0f);                  // Filter Q slope to its minimum
    p.block();
    EXPECT_FLOAT_EQ(p.program().filterQ[0], 0.1f);
    EXPECT_FLOAT_EQ(p.program().filterQ[1], 0.1f);
    EXPECT_EQ(p.program().filterQ[2], 1.0f);

    ASSERT_TRUE(p->loadpreset(Slot(p, 330)));  // Filter 60Hz+harmonix
    // The Output Volume slider links module 0 at scale 1 and module 1 at scale -1. At every tested
    // position, module 1's levels must be the exact negatives of module 0's. For example, 0.3 on
    // the 0..200 range gives 60 %, so the levels are 0.6 and -0.6.
    for (float v : {0.0f, 0.3f, 1.0f}) {
        p->setParameter(1, v);
        p.block();
        for (int c = 0; c < 2; ++c) EXPECT_EQ(p.program().chanOutAmp[1][c], -p.program().chanOutAmp[0][c]) << v;
    }

    struct Depth {
        int program, slider, m1, k1, m2, k2;
        float a1, a2;
    };
    // Fields are program, slider, the first (module, modulation index) pair, the second pair, and
    // the two expected amounts. Each slider runs 0..100, so 0.5 means 50 %, giving ±0.5 according
    // to each link's scale.
    const Depth depths[] = {
        {348, 2, 0, 0, 0, 1, 0.5f, -0.5f},  // Vibrato Depth, scaled 1 and -1
        {349, 2, 0, 0, 0, 1, 0.5f, 0.5f},
        {350, 1, 0, 0, 4, 0, 0.5f, -0.5f},  // Pitch Mod Depth %
    };
    for (const Depth& d : depths) {
        ASSERT_TRUE(p->loadpreset(Slot(p, d.program)));
        p->setParameter(d.slider, 0.5f);  // 50 %
        p.block();
        EXPECT_FLOAT_EQ(p.program().modAmp[d.m1][d.k1], d.a1) << d.program;
        EXPECT_FLOAT_EQ(p.program().modAmp[d.m2][d.k2], d.a2) << d.program;
    }
}

// Delayed or filtered paths: a constant input shows the comb's notch at 0 Hz
// and the output scaling, where dry paths routed at level 0 still count.
TEST(UserUtilitiesVibratoSelected, ConstantInputThroughDelayPaths) {
    Plugin p(44100, 512);
    auto dc = [](int64_t, float& l, float& r) { l = r = 0.5f; };
    struct Case {
        int program;
        float out;
        float tolerance;
    };
    // clang-format off
    const Case cases[] = {
        {330, 0.0f, 1e-6f},    // Filter 60Hz+harmonix: (in - in delayed) x 0.75 / 2
        {331, 0.4f, 1e-6f},    // Filter 60Hz+oddHarm: (in + in delayed) x 0.8 / 2
        {345, 0.35f, 1e-5f},   // module 2 x 1.4 over 2 routed modules (the dry one at level 0)
        {348, 0.35f, 2e-3f},   // two cross-faded paths x 2.1 over 3 (the delayed dry one at 0)
        {351, 0.35f, 1e-5f},   // Vibrato 1: the same with its dry module 7
        {352, 0.35f, 1e-5f},   // Vibrato 2: one module at 0.7
    };
    // clang-format on
    for (const Case& c : cases) {
        ASSERT_TRUE(p->loadpreset(Slot(p, c.program)));
        // 100 blocks is 51200 frames, about 1.16 s at 44100 Hz. That is longer than any delay in
        // these programs, so every delay line has filled with the constant input before the last
        // sample is read.
        const Rendered out = Render(p, 100, dc);  // over a second: every delay line holds the input
        // Random Vibrato gets the loosest tolerance because its delay time is driven by filtered
        // noise. Each of the other cases is settled to the values worked in the comments above.
        EXPECT_NEAR(out.l[511], c.out, c.tolerance) << c.program;
        EXPECT_NEAR(out.r[511], c.out, c.tolerance) << c.program;
    }
    // Raising the dry path of program 345 adds the input unchanged.
    ASSERT_TRUE(p->loadpreset(Slot(p, 345)));
    // Raising the dry path gives (1.4·0.5 + 0.5) / 2 = 0.6. The wet and dry modules are still
    // shared over the same two routed modules.
    p->setParameter(6, 0.5f);  // Dry Mix 100 %
    const Rendered out = Render(p, 100, dc);
    EXPECT_NEAR(out.l[511], (1.4f * 0.5f + 0.5f) / 2, 1e-5f);
}

// Random Vibrato with its low-pass cutoff at 0 Hz: the modulator may drift,
// but the output stays finite and within the clip bounds.
TEST(UserUtilitiesVibratoSelected, RandomVibratoAtZeroCutoffStaysBounded) {
    Plugin p(44100, 512);
    std::mt19937 rng(349);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    for (int program : {348, 349}) {
        ASSERT_TRUE(p->loadpreset(Slot(p, program)));
        // Slider 0 is the low-pass cutoff on 0..10 Hz. Setting it to 0 must leave exactly 0 in
        // module 0's filterFreq, as the assertion below checks.
        p->setParameter(0, 0.0f);
        p.block();
        ASSERT_EQ(p.program().filterFreq[0], 0.0f);
        // 87 blocks of 512 frames is about 1.01 s of full-scale noise, followed by the same length
        // of silence. Render is called one block at a time, so every sample of every block is
        // checked, not only the last block.
        for (int b = 0; b < 2 * 87; ++b) {
            const bool loud = b < 87;
            const Rendered out = Render(p, 1, [&](int64_t, float& l, float& r) {
                l = loud ? noise(rng) : 0.0f;
                r = loud ? noise(rng) : 0.0f;
            });
            for (int i = 0; i < 512; ++i) {
                // Each sample must be a finite number and no larger than 1.1 in magnitude on both
                // channels. The first failure stops the loop and names the program.
                ASSERT_TRUE(std::isfinite(out.l[i]) && std::isfinite(out.r[i])) << program;
                ASSERT_LE(std::fabs(out.l[i]), 1.1f) << program;
                ASSERT_LE(std::fabs(out.r[i]), 1.1f) << program;
            }
        }
    }
}

}  // namespace
