// The Filter Effects (78..104) and Filter Utilities (105..120) banks.
// Expected values are typed from the program sheets, not taken from the
// bank code, so a slip on either side shows up here.
#include <gtest/gtest.h>

#include <iomanip>
#include <iterator>

#include "tests/presets/BankExpectations.h"

using namespace vyk;
using namespace vyk::test;

namespace {

// First program number covered here. Every Fact below names its program by absolute number inside
// this range, not as an offset from this constant.
constexpr int kFirst = 78;  // Filter Effects 78..104, Filter Utilities 105..120
// One past the last program, 120, so kEnd - kFirst counts the programs covered: 121 - 78 = 43, the
// 27 Filter Effects plus the 16 Filter Utilities. Moving either bound changes the size that the
// static_assert in the name test demands.
constexpr int kEnd = 121;

// A link as the sheets write it: module.field.
constexpr int16_t L(int module, int field) { return int16_t(8 + 30 * module + field); }

// The names run in program order: 27 Filter Effects entries ending at "Wind Noise", then 16 Filter
// Utilities entries starting at "Bandpass". Spelling, capitals, spaces and punctuation such as
// "S/H", "Cdim7" and " - AMaj" are all part of the expected text, so an entry must be copied
// character for character. A name moved within the list checks it against a different program.
TEST(FilterBanks, NamesInBankOrder) {
    // clang-format off
    const char* const names[] = {
        "Auto-Wah", "Boo Hoo Wah", "Bullhorn", "Chopper", "Dual Swept Lowpass", "EnvFol Wah",
        "Four-Fold Wah", "Fuddizer", "Megaphone", "Psychoacoustic Bass Boost", "Quad Swept Lowpass",
        "Random S/H Filter", "S/H Mod FilterBlips", "Surf Noise", "Swept Bandpass", "Swept Lowpass",
        "Swept 4-Pole Lowpass", "Triggered Wah", "Triggered Wah + Dist", "UFO Descending",
        "VelvetChimes - AMaj", "VelvetChimes - Cdim7", "VelvetChimes - CMaj", "VelvetChimes - Octs",
        "Water Drips", "Winchester Wah", "Wind Noise",
        "Bandpass", "BS Filter", "Cardboard Tube", "DC Offset Filter", "Filtered Noise", "Highpass",
        "Lowpass", "Notch Filter", "Phone Bandwidth", "Pseudo-Stereo", "Simple Graphic EQ",
        "Simple Noise Reduction", "Single-End Noise Reduction", "Vocal Pop Remover", "Whisper",
        "Wind Noise Filter",
    };
    // clang-format on
    static_assert(std::size(names) == kEnd - kFirst);
    // Receives the first program number together with the array. The static_assert just above
    // makes the array hold exactly one name per program from 78 to 120, so a dropped or extra
    // entry fails at compile time instead of shifting every later name onto the wrong program.
    ExpectNames(kFirst, names);
}

// ---------------------------------------------------------------------------
// Texts

TEST(FilterBanks, TextsKeepTheirBlanksExactly) {
    // Each row is a program number, a slider index and the exact expected text, where index -1
    // picks the program comment instead of a slider label. The doubled blanks, as in "filter's
    // cutoff" and "envelope  tails", and the trailing blanks, as in "Second-order bandpass filter.
    // " and "Filter Q ", are expected text. Trimming or collapsing spaces here makes these rows
    // fail. Rows need not follow program order: 96 and 89 come after 120. Labels such as "BndPass
    // ModDpth" for 91 and "Bndpass ModDpth" for 104 differ only in one letter's case, and each is
    // checked as written.
    const TextRow cases[] = {
        // slider -1: the comment
        {78, -1,
         "Auto-Wah. A triangle wave controls a lowpass filter's  cutoff frequency, along with the amount of "
         "distortion."},
        {89, -1,
         "Sample/hold white noise and use the result to lowpass filter the input. Try syncing the S/H time to a "
         "multiple of the music tempo (for example, triplets)."},
        {97, -1, "Bandpassed white noise controlled by a fast sine wave  and a slow descending sawtooth."},
        {102, -1,
         "Watery resonant filter plops whose timing and frequency are controlled by sampling and holding white noise"},
        {105, -1, "Second-order bandpass filter. "},
        {117, -1,
         "Simple single-ended noise reduction. When the amplitude envelope  tails off, we lower the cutoff of a "
         "bandpass filter."},
        {118, -1,
         "Remove vocal pops ('P's and 'B's, etc.).  Highpass filters the signal to get rid of the strong low frequency "
         "burst."},
        {120, -1, "A simple filter for removing low-frequency wind noise. "},
        {96, 2, "Filter Q "},
        {89, 1, "Filter Freq Mod Depth"},
        {91, 3, "BndPass ModDpth"},
        {104, 3, "Bndpass ModDpth"},
        {106, 0, "% BS Reduction"},
        {107, 1, "Feedback"},
        {108, 0, "Cutoff Freq hz"},
        {115, 5, "3.2 kHz & above"},
        {119, 0, "Lowpass Freq Hz"},
        {119, 2, "Hipass Freq Hz"},
    };
    // Takes the whole table in one call, so a new text case is only another row in the array
    // above.
    ExpectTexts(cases);
}

// ---------------------------------------------------------------------------
// Stored values

struct Fact {
    // Program number, printed first in a failure message so the failing preset is easy to find.
    int program;
    // Text of the checked member path, made by the macro's stringizing, for example
    // "panel.marked[0][0]". It only labels failures and plays no part in the comparison.
    const char* field;
    // Value read from the program, widened to double so that integer, enum and float fields all go
    // through one comparison type.
    double got;
    // Expected value, also widened to double. Float literals with an f suffix widen exactly, so
    // each check demands the stored float bit for bit. Writing the same digits without the suffix,
    // such as 1.5000002 as a double, would not equal the widened float, and the check would fail.
    double want;
};
// Builds one Fact from a program number, a member path and the expected value. The #field operator
// makes the label, and the expression P(program).field supplies the value. The field argument is
// pasted in as text, so it may be any member path with indexes, such as panel.linkScaling[3][6],
// but it must not hold a top-level comma. Enum constants such as kWaveTriangle and results of L
// convert to double like plain numbers.
#define AT(program, field, want) \
    Fact { program, #field, double(P(program).field), double(want) }

// Probes each Filter Effects preset at a few chosen fields and compares each one with exact
// equality and no tolerance. L packs a link as 8 + 30 * module + field, so L(0, 8) is 8, L(1, 25)
// is 63 and L(4, 18) is 146. A 0 in panel.marked is an unused link slot. For program 88, the
// slider shows 5 BPM while freq[0] stores 5 / 60 = 0.0833 Hz. Failures print at nine significant
// digits, enough to tell any two distinct floats apart.
TEST(FilterBanks, FilterEffectsSpotValues) {
    // clang-format off
    const Fact facts[] = {
        // 78 Auto-Wah
        AT(78, oscOn[0], 1), AT(78, wave[0], kWaveTriangle), AT(78, freq[0], 1.5000002f),
        AT(78, fBtn[0], kFreqUnitHz), AT(78, panel.kHzRptsS[0], kFreqUnitHz), AT(78, note[0], kNoteA), AT(78, oct[0], 4),
        AT(78, process[0], kProcNoProcess), AT(78, mod[0][0], kModFilterFrq), AT(78, dest[0][0], 1), AT(78, modAmp[0][0], 0.5f),
        AT(78, mod[0][1], kModPowerMod), AT(78, dest[0][1], 2), AT(78, modAmp[0][1], 0.5f),
        AT(78, chanOutBtn[0][0], 0), AT(78, chanOutAmp[0][0], 0.5f), AT(78, chanOutAmp[0][1], 0.5f),
        AT(78, wave[1], kWaveNoOsc), AT(78, process[1], kProcLowPass), AT(78, filterFreq[1], 1000.0f), AT(78, filterQ[1], 5.0f),
        AT(78, chanOutBtn[1][1], 1), AT(78, chanOutAmp[1][1], 1.12f), AT(78, chanOutAmp[2][0], 0.42f),
        AT(78, oscOn[3], 0), AT(78, process[4], kProcRaiseToPwr), AT(78, power[4], 1.4f), AT(78, mod[4][0], kModMix),
        AT(78, dest[4][0], 1), AT(78, mod[4][1], kModNoMod), AT(78, chanOutAmp[4][0], 1.0f),
        AT(78, panel.sliderMin[0], 0.1f), AT(78, panel.sliderMax[0], 10.0f), AT(78, panel.sliderCurrent[0], 1.5000002f),
        AT(78, panel.marked[0][0], L(0, 8)), AT(78, panel.marked[0][1], 0), AT(78, panel.linkScaling[0][0], 1.0f),
        AT(78, panel.marked[4][0], L(1, 25)), AT(78, panel.marked[4][1], L(1, 26)), AT(78, panel.marked[4][2], 0),
        AT(78, panel.sliderCurrent[5], 42.0f), AT(78, panel.marked[6][0], 0),
        // 79 Boo Hoo Wah
        AT(79, process[0], kProcEnvFollow), AT(79, TC[0], 15435.001f), AT(79, envFolFract[0], 0.9999551f),
        AT(79, envFolThresh[0], 0.0f), AT(79, filterQ[1], 1.8f), AT(79, panel.sliderCurrent[5], 30.000002f),
        AT(79, panel.marked[2][0], L(0, 13)), AT(79, panel.sliderMin[2], 50.0f), AT(79, panel.sliderMax[2], 500.0f),
        // 80 Bullhorn: feedback loop and a dry route at level 0
        AT(80, filterFreq[1], 601.0301f), AT(80, filterFreq[2], 1499.9999f), AT(80, chanOutAmp[2][1], 7.0f),
        AT(80, process[4], kProcDelay), AT(80, TC[4], 882.00006f), AT(80, dest[4][0], 1), AT(80, modAmp[4][0], 0.8000001f),
        AT(80, chanOutAmp[4][0], 5.2f), AT(80, wave[7], kWaveStereoIn), AT(80, process[7], kProcNotUsed),
        AT(80, chanOutBtn[7][0], 1), AT(80, chanOutBtn[7][1], 1), AT(80, chanOutAmp[7][0], 0.0f),
        AT(80, panel.sliderCurrent[4], 80.00001f), AT(80, panel.marked[4][0], L(4, 18)), AT(80, panel.marked[6][1], L(7, 26)),
        // 81 Chopper
        AT(81, wave[0], kWaveSine), AT(81, freq[0], 10.0f), AT(81, note[0], kNoteCSharp), AT(81, oct[0], 0),
        AT(81, mod[0][1], kModPanMod), AT(81, dest[0][1], 1), AT(81, modAmp[0][1], 1.0f),
        AT(81, wave[1], kWaveNoise), AT(81, process[1], kProcBandPass), AT(81, filterFreq[1], 500.00003f), AT(81, filterQ[1], 10.01f),
        AT(81, freq[4], 0.5f), AT(81, mod[4][0], kModModAMod), AT(81, dest[4][0], 0), AT(81, modAmp[4][0], 0.099999994f),
        AT(81, process[7], kProcNoProcess), AT(81, chanOutAmp[7][1], 0.0f), AT(81, chanOutBtn[7][1], 1),
        AT(81, panel.sliderMin[0], 0.06f), AT(81, panel.sliderMax[1], 200.0f),
        // 86 Megaphone
        AT(86, power[0], 0.9f), AT(86, filterFreq[1], 500.00003f), AT(86, TC[2], 6615.0005f), AT(86, modAmp[2][0], 0.02f),
        AT(86, filterFreq[5], 700.00006f), AT(86, TC[6], 1323.0f), AT(86, chanOutAmp[6][0], 2.2f),
        AT(86, panel.linkScaling[1][1], 1.4f), AT(86, panel.linkScaling[3][1], 0.2f),
        AT(86, panel.marked[5][4], L(2, 25)), AT(86, panel.linkScaling[5][4], 0.5f), AT(86, panel.marked[5][8], 0),
        // 87 Psychoacoustic Bass Boost: "off" without a level stores 0
        AT(87, TC[0], 44.100002f), AT(87, chanOutAmp[0][0], 0.79999995f), AT(87, filterFreq[1], 120.00001f),
        AT(87, chanOutBtn[1][0], 0), AT(87, chanOutAmp[1][0], 0.0f), AT(87, chanOutAmp[1][1], 0.0f),
        AT(87, chanOutAmp[2][0], 14.069758f), AT(87, power[2], 0.7f), AT(87, panel.sliderMin[2], 0.6f),
        // 88 Quad Swept Lowpass: rate shown in BPM, stored in Hz
        AT(88, freq[0], 0.08333334f), AT(88, fBtn[0], kFreqUnitBPM), AT(88, panel.kHzRptsS[0], kFreqUnitBPM),
        AT(88, fBtn[4], kFreqUnitBPM), AT(88, panel.kHzRptsS[4], kFreqUnitBPM), AT(88, chanOutAmp[0][1], 0.5f),
        AT(88, chanOutAmp[4][1], 1.0f), AT(88, filterQ[6], 9.999999f), AT(88, chanOutAmp[3][0], 0.84999996f),
        AT(88, panel.sliderMin[0], 0.59999996f), AT(88, panel.sliderCurrent[0], 5.0000005f),
        AT(88, panel.marked[0][1], L(4, 8)), AT(88, panel.sliderCurrent[1], 60.000004f),
        AT(88, panel.marked[2][3], L(6, 13)), AT(88, panel.linkScaling[2][3], 4.0f), AT(88, panel.marked[4][7], L(6, 26)),
        // 89 Random S/H Filter
        AT(89, wave[0], kWaveNoise), AT(89, process[0], kProcSampHold), AT(89, TC[0], 7056.001f), AT(89, dest[0][0], 4),
        AT(89, filterFreq[4], 30.0f), AT(89, filterQ[4], 0.7f), AT(89, modAmp[4][0], 0.59999996f), AT(89, chanOutAmp[4][0], 0.0f),
        AT(89, panel.sliderCurrent[0], 160.00002f), AT(89, panel.sliderCurrent[1], 59.999996f),
        // 90 S/H Mod FilterBlips
        AT(90, wave[4], kWaveSaw), AT(90, freq[4], 8.199999f), AT(90, note[4], kNoteC), AT(90, oct[4], -1),
        AT(90, TC[4], 2205.0f), AT(90, modAmp[4][1], 0.8999999f), AT(90, chanOutAmp[1][0], 0.02f), AT(90, power[3], 1.0f),
        AT(90, chanOutAmp[6][1], 1.1999999f), AT(90, panel.sliderCurrent[1], 89.99999f), AT(90, panel.sliderCurrent[4], 15.000001f),
        // 91 Surf Noise: links out of module order, factor 1.0 after each list
        AT(91, initPhase[1], 0.0f), AT(91, initPhase[3], 4.0317106f), AT(91, initPhase[5], 0.7679449f), AT(91, initPhase[7], 2.146755f),
        AT(91, mod[7][1], kModFreqMod), AT(91, dest[7][1], 1), AT(91, modAmp[7][1], 0.79999995f), AT(91, modAmp[7][0], 0.5f),
        AT(91, panel.marked[0][0], L(4, 13)), AT(91, panel.marked[0][3], L(6, 13)), AT(91, panel.linkScaling[0][3], 0.6666667f),
        AT(91, panel.marked[0][4], 0), AT(91, panel.linkScaling[0][4], 1.0f), AT(91, panel.linkScaling[0][15], 1.0f),
        AT(91, panel.marked[2][0], L(7, 8)), AT(91, panel.linkScaling[2][2], 0.2f),
        AT(91, panel.marked[3][0], L(1, 21)), AT(91, panel.marked[3][6], L(7, 18)), AT(91, panel.linkScaling[3][6], 0.5555556f),
        AT(91, panel.linkScaling[3][7], 0.8888889f), AT(91, panel.linkScaling[3][8], 1.0f), AT(91, panel.linkScaling[4][15], 1.0f),
        AT(91, panel.marked[5][0], 0), AT(91, panel.linkScaling[5][0], 0.0f),
        // 92 to 97
        AT(92, initPhase[0], 3.1415927f), AT(92, panel.sliderMin[0], 0.05f), AT(92, panel.sliderMax[1], 95.0f),
        AT(93, freq[0], 0.19999999f), AT(93, process[1], kProcLowPass), AT(93, chanOutAmp[1][0], 0.79999995f),
        AT(94, filterFreq[1], 999.99994f), AT(94, dest[1][0], 5), AT(94, chanOutAmp[5][0], 1.2f),
        AT(95, TC[2], 1764.0001f), AT(95, envFolFract[0], 0.99960715f), AT(95, filterFreq[1], 2499.9998f),
        AT(95, panel.marked[3][1], L(2, 13)),
        AT(96, mod[0][0], kModPowerMod), AT(96, dest[0][0], 1), AT(96, modAmp[0][0], 0.95f), AT(96, mod[0][1], kModFilterFrq),
        AT(96, dest[0][1], 2), AT(96, envFolFract[0], 0.9994762f), AT(96, process[3], kProcNotUsed),
        AT(97, wave[1], kWaveSaw), AT(97, initPhase[1], 3.1415927f), AT(97, modAmp[1][0], -0.5f), AT(97, note[1], kNoteCSharp),
        AT(97, oct[1], 6), AT(97, freq[0], 11.999999f), AT(97, panel.sliderMax[2], 0.39999998f),
        // 98 to 101 VelvetChimes
        AT(98, filterFreq[1], 493.89996f), AT(98, filterFreq[6], 830.6f), AT(98, dest[3][0], 3), AT(98, modAmp[3][0], 0.85025f),
        AT(98, panel.marked[0][3], L(4, 13)), AT(98, panel.linkScaling[0][3], 1.498409f),
        AT(98, panel.marked[0][6], L(3, 13)), AT(98, panel.linkScaling[0][6], 1.3347727f), AT(98, panel.marked[0][8], 0),
        AT(98, panel.linkScaling[0][8], 0.0f), AT(98, panel.sliderCurrent[2], 85.025f),
        AT(98, panel.marked[3][15], L(7, 26)), AT(98, panel.marked[3][12], L(3, 25)),
        AT(99, panel.marked[0][3], L(3, 13)), AT(99, panel.linkScaling[0][4], 2.0003824f), AT(99, modAmp[5][0], 0.88011f),
        AT(99, panel.marked[1][6], L(3, 14)),
        AT(100, modAmp[0][0], 0.84999996f), AT(100, modAmp[7][0], 0.84999996f), AT(100, panel.sliderCurrent[2], 85.041f),
        AT(100, chanOutAmp[4][1], 20.0f), AT(100, panel.linkScaling[0][7], 2.0003824f), AT(100, panel.linkScaling[0][8], 1.0f),
        AT(100, panel.linkScaling[2][15], 1.0f), AT(100, panel.marked[3][15], L(7, 26)),
        AT(101, filterFreq[7], 7040.0f), AT(101, panel.linkScaling[0][7], 128.0f), AT(101, panel.sliderMax[0], 500.0f),
        // 102 to 104
        AT(102, mod[0][0], kModSHMod), AT(102, dest[0][0], 1), AT(102, chanOutAmp[0][0], 0.19999999f),
        AT(102, TC[1], 5292.0f), AT(102, mod[1][1], kModFilterFrq), AT(102, modAmp[1][1], 0.9f),
        AT(102, filterFreq[2], 1000.00006f), AT(102, filterQ[2], 180.0f), AT(102, modAmp[2][0], 10.0f),
        AT(103, TC[0], 882.00006f), AT(103, envFolFract[0], 0.9992144f), AT(103, power[5], 1.1999999f),
        AT(103, modAmp[4][1], 0.099999994f), AT(103, panel.linkScaling[0][1], 0.8571428f),
        AT(103, panel.linkScaling[2][1], 0.11111111f), AT(103, panel.linkScaling[3][1], 2.6666667f),
        AT(104, filterQ[2], 4.666667f), AT(104, filterQ[4], 7.0f), AT(104, chanOutAmp[6][1], 2.0f),
        AT(104, panel.sliderMin[2], 0.2f), AT(104, panel.linkScaling[0][4], 0.0f),
    };
    // clang-format on
    for (const Fact& f : facts)
        EXPECT_EQ(f.got, f.want) << f.program << " " << f.field << std::setprecision(9) << ": " << f.got << " vs "
                                 << f.want;
}

// Uses the same spot-check scheme for the Filter Utilities bank, programs 105 to 120. Several
// entries check modules that are off or do no processing but still keep channel buttons and
// levels, like the chanOutAmp of 1.0 on program 109's off modules. Levels can be negative, as in
// program 106's -1.0 outputs. L encodes links here too: L(1, 14) is 52 and L(2, 13) is 81. AT is
// undefined right after this test, so the macro does not outlive these two tests.
TEST(FilterBanks, FilterUtilitiesSpotValues) {
    // clang-format off
    const Fact facts[] = {
        // 105 Bandpass
        AT(105, filterFreq[0], 500.00003f), AT(105, chanOutAmp[0][0], 0.84f), AT(105, process[1], kProcNotUsed),
        AT(105, chanOutBtn[1][0], 1), AT(105, panel.sliderMax[2], 300.0f), AT(105, panel.sliderCurrent[2], 84.0f),
        // 106 BS Filter: a single slider
        AT(106, chanOutAmp[1][0], -1.0f), AT(106, chanOutAmp[1][1], -1.0f), AT(106, process[1], kProcNoProcess),
        AT(106, panel.marked[0][1], L(0, 26)), AT(106, panel.marked[0][2], 0), AT(106, panel.marked[1][0], 0),
        // 107 Cardboard Tube: negative feedback amount
        AT(107, process[0], kProcNoProcess), AT(107, chanOutBtn[0][0], 1), AT(107, chanOutAmp[0][0], 0.0f),
        AT(107, TC[1], 141.12f), AT(107, modAmp[1][0], -1.0f), AT(107, chanOutAmp[1][1], 0.66699994f),
        AT(107, mod[2][1], kModMix), AT(107, dest[2][1], 6), AT(107, filterFreq[6], 349.99997f), AT(107, filterQ[6], 0.1f),
        AT(107, panel.sliderMin[1], -120.0f), AT(107, panel.sliderMax[1], 0.0f), AT(107, panel.sliderCurrent[1], -100.0f),
        AT(107, panel.sliderCurrent[0], 3.1999998f), AT(107, panel.marked[5][0], L(0, 25)),
        // 108 DC Offset Filter: slider 1 reaches two of the three stages
        AT(108, modAmp[0][0], 2.0f), AT(108, chanOutAmp[2][0], 1.1999999f),
        AT(108, panel.marked[1][1], L(1, 14)), AT(108, panel.marked[1][2], 0), AT(108, panel.marked[0][2], L(2, 13)),
        // 109 Filtered Noise: off modules with settings, factor 1.0 in every slot
        AT(109, wave[0], kWaveNoise), AT(109, dest[0][1], 2), AT(109, chanOutBtn[0][0], 1), AT(109, chanOutAmp[0][0], 0.0f),
        AT(109, chanOutAmp[3][1], 0.79999995f), AT(109, chanOutBtn[4][0], 0), AT(109, chanOutAmp[4][0], 1.0f),
        AT(109, oscOn[5], 0), AT(109, wave[5], kWaveNoOsc), AT(109, process[5], kProcNoProcess),
        AT(109, mod[5][0], kModNoMod), AT(109, mod[5][1], kModNoMod), AT(109, chanOutBtn[5][1], 1), AT(109, chanOutAmp[5][1], 1.0f),
        AT(109, oscOn[7], 0), AT(109, wave[7], kWaveNoOsc), AT(109, chanOutBtn[7][0], 1), AT(109, chanOutAmp[7][0], 1.0f),
        AT(109, panel.marked[0][3], 0), AT(109, panel.linkScaling[0][3], 1.0f), AT(109, panel.linkScaling[0][15], 1.0f),
        AT(109, panel.linkScaling[5][2], 1.0f), AT(109, panel.linkScaling[5][15], 1.0f), AT(109, panel.marked[6][0], 0),
        AT(109, panel.linkScaling[6][0], 0.0f), AT(109, panel.sliderMax[4], 160.0f),
        // 110, 111
        AT(110, process[0], kProcHighPass), AT(110, filterFreq[0], 499.99997f), AT(110, filterQ[0], 0.99999994f),
        AT(110, chanOutAmp[0][1], 2.2f), AT(110, panel.sliderMin[1], 0.1f),
        AT(111, process[0], kProcLowPass), AT(111, filterFreq[0], 500.00003f), AT(111, chanOutAmp[0][0], 2.6f),
        AT(111, panel.sliderMin[0], 20.0f), AT(111, panel.linkScaling[0][1], 0.0f),
        // 112 Notch Filter
        AT(112, mod[3][1], kModMix), AT(112, dest[3][1], 5), AT(112, modAmp[3][1], 2.5f), AT(112, chanOutAmp[4][0], 2.0f),
        AT(112, chanOutAmp[7][1], 9.5f), AT(112, panel.sliderMin[1], 0.956f),
        AT(112, panel.marked[2][9], L(5, 21)), AT(112, panel.marked[2][10], L(3, 18)), AT(112, panel.marked[2][11], L(3, 21)),
        AT(112, panel.marked[2][12], 0), AT(112, panel.marked[0][6], L(3, 13)),
        // 113 Phone Bandwidth
        AT(113, filterFreq[0], 1805.0f), AT(113, filterFreq[1], 2999.9998f), AT(113, filterFreq[2], 2400.0002f),
        AT(113, filterQ[1], 0.75f), AT(113, filterQ[2], 1.125f), AT(113, chanOutAmp[1][0], 2.5f),
        AT(113, panel.marked[1][0], L(2, 13)), AT(113, panel.marked[2][0], L(1, 13)),
        AT(113, panel.marked[3][1], L(2, 14)), AT(113, panel.linkScaling[3][1], 0.75f),
        AT(113, panel.marked[3][2], L(1, 14)), AT(113, panel.linkScaling[3][2], 0.5f),
        // 114 Pseudo-Stereo: one routed channel per module
        AT(114, chanOutBtn[0][0], 1), AT(114, chanOutBtn[0][1], 0), AT(114, chanOutAmp[0][1], 2.0f),
        AT(114, chanOutBtn[7][0], 0), AT(114, chanOutAmp[7][0], 2.0f), AT(114, chanOutAmp[7][1], 1.15f),
        AT(114, filterFreq[7], 12800.0f), AT(114, panel.linkScaling[0][7], 128.0f), AT(114, panel.sliderMin[0], 4.0f),
        AT(114, panel.marked[2][1], L(1, 26)), AT(114, panel.marked[2][6], L(6, 25)),
        // 115 Simple Graphic EQ
        AT(115, process[0], kProcLowPass), AT(115, process[7], kProcBandPass), AT(115, filterQ[5], 2.0f),
        AT(115, panel.marked[5][5], L(7, 26)),
        // 116, 117
        AT(116, TC[0], 220.50002f), AT(116, envFolFract[0], 0.9968614f), AT(116, chanOutBtn[0][0], 0),
        AT(116, chanOutAmp[0][1], 0.5f), AT(116, modAmp[0][0], 0.9f), AT(116, filterQ[1], 0.25f),
        AT(116, chanOutAmp[1][0], 1.35f), AT(116, panel.sliderMin[3], 0.1f),
        AT(117, panel.marked[1][0], L(0, 14)), AT(117, panel.sliderMax[4], 2.0f), AT(117, panel.sliderMin[3], 100.0f),
        // 118 to 120
        AT(118, chanOutAmp[0][0], 1.5999999f), AT(118, process[1], kProcNotUsed), AT(118, chanOutAmp[1][1], 0.0f),
        AT(119, wave[1], kWaveNoOsc), AT(119, filterFreq[1], 5000.0005f), AT(119, chanOutAmp[0][0], 2.5f),
        AT(119, chanOutAmp[1][0], 5.0f), AT(119, oscOn[7], 1), AT(119, process[7], kProcNotUsed),
        AT(119, panel.marked[0][0], L(0, 13)), AT(119, panel.marked[2][0], L(1, 13)), AT(119, panel.sliderCurrent[2], 5000.0005f),
        AT(120, oscOn[0], 0), AT(120, oscOn[1], 0), AT(120, oscOn[2], 1), AT(120, oscOn[3], 0), AT(120, oscOn[4], 0),
        AT(120, oscOn[5], 0), AT(120, oscOn[6], 0), AT(120, oscOn[7], 0),
        AT(120, process[2], kProcHighPass), AT(120, filterFreq[2], 150.0f),
        AT(120, filterQ[2], 1.0f), AT(120, chanOutAmp[2][1], 1.0f), AT(120, panel.marked[1][0], L(2, 14)),
        AT(120, panel.sliderMax[0], 500.0f), AT(120, panel.marked[2][1], L(2, 26)), AT(120, panel.marked[3][0], 0),
    };
    // clang-format on
    for (const Fact& f : facts)
        EXPECT_EQ(f.got, f.want) << f.program << " " << f.field << std::setprecision(9) << ": " << f.got << " vs "
                                 << f.want;
}
#undef AT

}  // namespace
