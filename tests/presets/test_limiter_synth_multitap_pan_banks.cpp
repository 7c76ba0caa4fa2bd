// The Limiter, Modular Synth, Multitap and Pan Effects banks (programs 164 to
// 213). Expected values are typed by hand from the program listings, not
// derived from the bank code.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "tests/presets/BankExpectations.h"

using namespace vyk;
using namespace vyk::test;

namespace {

// The static_assert below ties the table to the 50 programs from 164 to 213 (213 − 164 + 1) at
// compile time, so a table that gains or loses a name stops compiling.
TEST(LimiterToPanBanks, NamesInOrder) {
    // clang-format off
    const char* names[] = {
        "Limiter Setup",
        "Diminished S/H", "Full-Wave Rectifier", "Infinite Clipper", "Phase Mod Alt Tones",
        "PhaseShape OverMod", "Sample/Hold Tones", "Saw Harmonics", "Square Harmonics", "Swept Aliasing",
        "Dual WaveVerb", "EchoVerb", "Mandolin Bells", "Multi-Delay Bell", "Multitap",
        "PelkVerb", "PreEchoes 1", "PreEchoes 2", "PreEchoes 3", "ShroedVerb 1",
        "ShroedVerb 2", "Train Station", "Verb 1", "Verb 2", "WaveVerb",
        "AutoPan", "BPM Pan", "Comb Pseudo-Stereo", "Comb Pseudo-Stereo 2", "Comb Pseudo-Stereo 3",
        "Comb Pseudo-Stereo 4", "CrossPan",
        "EnvFol->Pan", "EnvFol->Pan Rate", "EnvFol->Rotary", "In & Out of Phase", "Modulated AutoPan",
        "Mono Unlike Stereo",
        "M-S Decoder", "PingPong Echoes", "PingPong Echoes 2", "PitchTrack->Pan", "PsychoAcoustic Pan",
        "Random Pan",
        "Stereo Sim", "Stereo Width", "VariBand CrossPan", "VariBand CrossPan 2", "VariBand EnvFol CrossPan",
        "VariBand EnvFol CrossPan 2",
    };
    // clang-format on
    static_assert(std::size(names) == 50);
    // The array is read in order from the first program given: names[0] goes with program 164 and
    // names[49] with 213, so inserting or dropping one name shifts every later comparison.
    ExpectNames(164, names);
}

// Only some comment fields are checked: those with doubled blanks inside ("Delay Time.  A",
// "lowpass-filtered  and", "periodically  inverts") or a trailing blank (188's "'verb. "), so
// trimming or collapsing spaces in the bank text fails here. Program 175's comment is simply its
// own name.
TEST(LimiterToPanBanks, CommentsKeepTheirBlanks) {
    // clang-format off
    const CommentRow cases[] = {
        {164, "Slider controls limiter threshold for ALL presets. If your host program clips plug-ins at 100%, "
              "try 70% or so (-3 dB), because 100% will have no effect."},
        {175, "Dual WaveVerb"},
        {177, "Eight outputs are produced, each delayed by an additional Delay Time.  A bell-shaped curve weights "
              "the outputs, so the effect fades in and out."},
        {180, "This creates 4 pre-echoes, which are lowpass-filtered  and mixed together with the delayed input "
              "signal."},
        {188, "Slightly metallic 'verb. "},
        {199, "This periodically  inverts the phase of one or both channels. To keep one channel fixed, set its "
              "Rate slider to 0. Set Phases to either 100 or -100."},
        {204, "Left channel ping-pongs from left, to center, to right, back to left, and so on. Likewise for the "
              "right. Setting Feedback to 0 stops it after one cycle."},
        {213, "Two frequency bands are crosspanned at a rate which is slowly modulated by the LFO Mod Freq. The "
              "Cutoff Freq is also modulated."},
    };
    // clang-format on
    ExpectComments(cases);
}

// Which modules are on and how many sliders are linked (always the first
// ones), for every program.
TEST(LimiterToPanBanks, ModulesOnAndLinkedSliders) {
    // clang-format off
    const ModulesOnAndLinkedRow cases[] = {
        {164, "01", 1},       {165, "0127", 7},     {166, "07", 3},       {167, "012456", 3},
        {168, "0127", 7},     {169, "01237", 7},    {170, "017", 6},      {171, "017", 7},
        {172, "017", 7},      {173, "0127", 6},     {174, "01234567", 4}, {175, "01234567", 4},
        {176, "01267", 7},    {177, "01234567", 3}, {178, "01234567", 4}, {179, "01234567", 6},
        {180, "0124567", 7},  {181, "0124567", 7},  {182, "01234567", 4}, {183, "01234567", 4},
        {184, "01234567", 4}, {185, "01234567", 5}, {186, "0123456", 5},  {187, "01234567", 5},
        {188, "01234567", 5}, {189, "017", 4},      {190, "017", 5},      {191, "0145", 2},
        {192, "012", 3},      {193, "0125", 5},     {194, "01", 3},       {195, "0127", 4},
        {196, "012", 6},      {197, "01247", 6},    {198, "01234567", 7}, {199, "0123", 6},
        {200, "0127", 6},     {201, "0145", 3},     {202, "015", 2},      {203, "012", 4},
        {204, "01234567", 5}, {205, "0127", 7},     {206, "0145", 6},     {207, "0127", 6},
        {208, "0123456", 5},  {209, "01456", 2},    {210, "01267", 7},    {211, "012567", 7},
        {212, "012367", 7},   {213, "0124567", 6},
    };
    // clang-format on
    static_assert(std::size(cases) == 50);
    // Each row gives the program, the digits of the modules that are on, and how many sliders are
    // linked. Program 186's "0123456" leaves module 7 off, which ProseOnlyValues checks again
    // through oscOn[7].
    ExpectModulesOnAndLinkedSliders(cases);
}

// Module rows: source, process, both modulations and both outputs.
TEST(LimiterToPanBanks, ModuleRows) {
    // Each row reads: program, module, source, process, the first modulation (type, module index,
    // amount), the second modulation, then left output button and level and right output button
    // and level. Amounts sit at a hundredth of their linked slider. 164's slider 0 stores 70 and
    // module 1's ModAmpA is 0.7. 199's phase slider at −100 gives a ring-mod amount of −1. 183's
    // Output Volume of 50 gives module 7 levels of 0.5. 193's volume of 100 with a right scaling
    // of −1 gives module 1 a right level of −1.
    const ModuleRow rows[] = {
        {164, 0, kWaveStereoIn, kProcNoProcess, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 1, 1, 1},
        {164, 1, kWaveNoOsc, kProcNoProcess, kModModAMod, 2, 0.7f, kModNoMod, 0, 0, 0, 1, 0, 1},
        {167, 0, kWaveStereoIn, kProcNoProcess, kModMix, 1, 100, kModNoMod, 0, 0, 0, 1, 0, 1},
        {167, 1, kWaveNoOsc, kProcNoProcess, kModMix, 2, 100, kModNoMod, 0, 0, 0, 0.099999994f, 0, 0.099999994f},
        {167, 5, kWaveNoOsc, kProcRaiseToPwr, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0.099999994f, 1, 0.099999994f},
        {167, 6, kWaveStereoIn, kProcNoProcess, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0, 1, 0},
        {169, 0, kWaveSine, kProcDCOffset, kModPhaseMod, 1, 2, kModNoMod, 0, 0, 0, 1, 0, 1},
        {169, 1, kWaveSine, kProcPhaseShape, kModMix, 3, 1, kModNoMod, 0, 0, 0, 0.035f, 0, 0.035f},
        {169, 2, kWaveSine, kProcNoProcess, kModModAMod, 0, 2, kModNoMod, 0, 0, 0, 1, 0, 1},
        {169, 3, kWaveNoOsc, kProcLowPass, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0.35f, 1, 0.35f},
        {169, 7, kWaveStereoIn, kProcNotUsed, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0, 1, 0},
        {173, 0, kWaveSine, kProcNoProcess, kModSHMod, 1, 0.5f, kModNoMod, 0, 0, 0, 1, 0, 1},
        {173, 1, kWaveStereoIn, kProcSampHold, kModMix, 2, 1, kModNoMod, 0, 0, 0, 0.25f, 0, 0.25f},
        {173, 2, kWaveNoOsc, kProcLowPass, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0.79999995f, 1, 0.79999995f},
        {175, 2, kWaveStereoIn, kProcDelay, kModMix, 1, 1, kModMix, 3, 1, 1, 2.8f, 1, 2.8f},
        {175, 3, kWaveNoOsc, kProcLowPass, kModMix, 0, 2, kModMix, 2, 2, 0, 1, 0, 1},
        {175, 7, kWaveStereoIn, kProcLowPass, kModMix, 4, 2, kModMix, 6, 2, 0, 1, 0, 1},
        {176, 0, kWaveSine, kProcRaiseToPwr, kModRingMod, 1, 1, kModNoMod, 0, 0, 0, 1, 0, 1},
        {176, 2, kWaveNoOsc, kProcDelay, kModMix, 2, 1.9585601f, kModNoMod, 0, 0, 1, 1.5f, 1, 1.5f},
        {176, 6, kWaveSine, kProcRaiseToPwr, kModDelayMod, 2, 0.046396103f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {178, 0, kWaveLeftIn, kProcNoProcess, kModMix, 1, 0.75f, kModNoMod, 0, 0, 1, 1.5f, 0, 1},
        {178, 4, kWaveRightIn, kProcNoProcess, kModMix, 5, 0.75f, kModNoMod, 0, 0, 0, 1, 1, 1.5f},
        {178, 7, kWaveNoOsc, kProcDelay, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 1.5f, 0, 1},
        {179, 6, kWaveNoOsc, kProcLowPass, kModMix, 6, 1, kModMix, 0, 2, 0, -2.7459998f, 0, 7},
        {179, 7, kWaveStereoIn, kProcNoProcess, kModNoMod, 0, 0, kModNoMod, 0, 0, 0, 1, 1, 0.6f},
        {183, 3, kWaveStereoIn, kProcDelay, kModMix, 3, 0.71099997f, kModMix, 6, 5, 0, -0.7f, 0, -0.7f},
        {183, 7, kWaveNoOsc, kProcDelay, kModMix, 7, 0.29999998f, kModNoMod, 0, 0, 1, 0.5f, 1, 0.5f},
        {185, 0, kWaveSine, kProcNoProcess, kModDelayMod, 2, 0.099999994f, kModNoMod, 0, 0, 0, 0.3f, 0, 0.3f},
        {185, 4, kWaveNoOsc, kProcDelay, kModMix, 5, 1, kModMix, 1, 3, 1, 3.25f, 0, 1},
        {188, 6, kWaveNoOsc, kProcLowPass, kModMix, 7, 2, kModNoMod, 0, 0, 0, 1, 0, 1},
        {189, 0, kWaveSine, kProcNoProcess, kModPanMod, 1, 0.59999996f, kModNoMod, 0, 0, 0, 0.5f, 0, 0.5f},
        {189, 1, kWaveStereoIn, kProcNoProcess, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 1.8f, 1, 1.8f},
        {193, 1, kWaveNoOsc, kProcDelay, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 1, 1, -1},
        {193, 5, kWaveSine, kProcNotUsed, kModDelayMod, 1, 0.19999999f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {194, 1, kWaveNoOsc, kProcDelay, kModMix, 1, -0.8000001f, kModNoMod, 0, 0, 0, 1, 1, 1},
        {198, 3, kWaveNoOsc, kProcDelay, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 1.5999999f, 0, 1},
        {198, 5, kWaveSine, kProcNoProcess, kModFilterFrq, 6, 0.39999998f, kModDelayMod, 7, 0.001f, 0, 1, 0, 1},
        {199, 0, kWaveLeftIn, kProcNoProcess, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0.7f, 0, 1},
        {199, 2, kWaveSine, kProcRaiseToPwr, kModRingMod, 0, -1, kModNoMod, 0, 0, 0, 1, 0, 1},
        {201, 0, kWaveLeftIn, kProcNoProcess, kModMix, 4, 0.049999993f, kModMix, 5, 0.049999993f, 0, 0.7f, 0, 1},
        {201, 1, kWaveRightIn, kProcNoProcess, kModMix, 4, 2, kModMix, 5, -2, 0, 0, 0, 0.7f},
        {205, 0, kWaveStereoIn, kProcPitchTrack, kModMix, 1, 99, kModNoMod, 0, 0, 0, 1, 0, 1},
        {205, 1, kWaveNoOsc, kProcDCOffset, kModPanMod, 2, 1, kModNoMod, 0, 0, 0, 1, 0, 1},
        {208, 3, kWaveNoOsc, kProcDelay, kModMix, 5, 1.5f, kModMix, 6, -1.5f, 0, 1, 0, -1},
        {212, 2, kWaveSine, kProcNoProcess, kModPanMod, 0, 0.49999994f, kModPanMod, 1, -0.49999994f, 0, 1, 0, 1},
        {212, 6, kWaveStereoIn, kProcEnvFollow, kModMix, 7, 1.9999998f, kModNoMod, 0, 0, 0, 1, 0, 1},
        {212, 7, kWaveNoOsc, kProcDCOffset, kModFreqMod, 2, 0.5f, kModNoMod, 0, 0, 0, 1, 0, 1},
        {213, 5, kWaveNoOsc, kProcDCOffset, kModFilterFrq, 0, 0.29999998f, kModFilterFrq, 1, 0.29999998f, 0, 1, 0, 1},
    };
    ExpectModuleRows(rows);
}

// Process values and times, bit for bit.
TEST(LimiterToPanBanks, ProcessValues) {
    // Each spot names a program, a module and a pointer to the ourSettingsRecord member read at
    // that module's index. A link does not name its stored member directly: 169's "Lowpass Freq
    // Hz" slider links through kFieldTC, yet its 749.99994 lands in filterFreq of lowpass module
    // 3. Delay times count samples at 44.1 per millisecond. For 174, the 23 ms Delay Time times
    // the scaling 1.3478261 gives 31 ms, and 31 × 44.1 gives module 2's TC of 1367.1001.
    const ProcessSpot spots[] = {
        {165, 0, &ourSettingsRecord::TC, 3986.64f},
        {165, 1, &ourSettingsRecord::quant, 3},
        {165, 2, &ourSettingsRecord::power, 3.6f},
        {166, 0, &ourSettingsRecord::power, -0.99999994f},
        {168, 0, &ourSettingsRecord::phaseDist, 1},
        {168, 2, &ourSettingsRecord::filterFreq, 999.9999f},
        {168, 2, &ourSettingsRecord::filterQ, 1},
        {169, 0, &ourSettingsRecord::DCoffset, 1},
        {169, 3, &ourSettingsRecord::filterFreq, 749.99994f},
        {170, 0, &ourSettingsRecord::TC, 3969.0002f},
        {171, 1, &ourSettingsRecord::filterFreq, 300},
        {171, 1, &ourSettingsRecord::filterQ, 100},
        {173, 1, &ourSettingsRecord::TC, 22.050001f},
        {173, 2, &ourSettingsRecord::filterFreq, 2000.0001f},
        {174, 2, &ourSettingsRecord::TC, 1367.1001f},
        {174, 3, &ourSettingsRecord::filterQ, 0.099999994f},
        {174, 7, &ourSettingsRecord::filterFreq, 80},
        {175, 2, &ourSettingsRecord::TC, 24726.682f},
        {175, 4, &ourSettingsRecord::TC, 31744},
        {175, 5, &ourSettingsRecord::TC, 31744},
        {175, 6, &ourSettingsRecord::TC, 31744},
        {175, 7, &ourSettingsRecord::filterFreq, 86.66667f},
        {176, 0, &ourSettingsRecord::power, -50},
        {176, 2, &ourSettingsRecord::TC, 308.7f},
        {177, 7, &ourSettingsRecord::TC, 5733.0005f},
        {182, 3, &ourSettingsRecord::TC, 4211.1763f},
        {182, 7, &ourSettingsRecord::TC, 614.4022f},
        {183, 0, &ourSettingsRecord::TC, 6615.0005f},
        {183, 1, &ourSettingsRecord::TC, 7015},
        {183, 5, &ourSettingsRecord::TC, 7015},
        {185, 2, &ourSettingsRecord::TC, 573.4324f},
        {185, 4, &ourSettingsRecord::TC, 1279.1951f},
        {185, 7, &ourSettingsRecord::TC, 5336.1f},
        {196, 1, &ourSettingsRecord::TC, 1102.5f},
        {196, 1, &ourSettingsRecord::envFolFract, 0.99937147f},
        {196, 1, &ourSettingsRecord::envFolThresh, 0},
        {196, 2, &ourSettingsRecord::TC, 1102.5f},
        {197, 0, &ourSettingsRecord::envFolFract, 0.9989527f},
        {197, 4, &ourSettingsRecord::DCoffset, 1},
        {198, 0, &ourSettingsRecord::TC, 7938.0005f},
        {198, 0, &ourSettingsRecord::envFolFract, 0.9999127f},
        {199, 3, &ourSettingsRecord::power, 0.5f},
        {204, 1, &ourSettingsRecord::TC, 26460.002f},
        {205, 0, &ourSettingsRecord::pitchTrackInt, 1323},
        {205, 1, &ourSettingsRecord::DCoffset, -0.9f},
        {205, 2, &ourSettingsRecord::TC, 1323},
        {207, 0, &ourSettingsRecord::TC, 2205},
        {207, 1, &ourSettingsRecord::filterFreq, 1.9999998f},
        {211, 0, &ourSettingsRecord::filterQ, 5.005f},
        {212, 6, &ourSettingsRecord::TC, 661.5f},
        {213, 1, &ourSettingsRecord::filterFreq, 500.00803f},
    };
    // Floats are compared bit for bit, so values such as 22.050001 and 2000.0001 must keep their
    // last digit; 22.05f or 2000.0f is a different float and would fail.
    ExpectProcessSpots(spots);
    // Program 205's module 0 tracker lags are stored outside the spot table. 147 is 44100 / 300,
    // the value on the "PitchTrk  Hi hz" slider linked to module 0's Q. The low lag 294 is twice
    // that. The pitchTrackInt of 1323 above is the "PtchTrk Int ms" slider's 30 × 44.1.
    EXPECT_EQ(P(205).pitchTrackLow[0], 294);
    EXPECT_EQ(P(205).pitchTrackHigh[0], 147);
}

// Oscillators: frequency, both unit fields (legacy 0 and 2 kept), note,
// octave and initial phase.
TEST(LimiterToPanBanks, Oscillators) {
    // The last column holds phases in radians; 1.5707964, 3.1415927 and 4.712389 are π/2, π and
    // 3π/2 in single precision. A negative octave (185's −3) and a negative frequency (198's
    // −12.000001) are kept as listed.
    const OscRow oscs[] = {
        {165, 1, 440, kFreqUnitHz, kFreqUnitHz, kNoteA, 4, 0},
        {168, 1, 43.800007f, kFreqUnitHz, kFreqUnitHz, kNoteF, 1, 0},
        {169, 2, 0.31974363f, 2, 2, kNoteA, 4, 4.712389f},
        {171, 1, 130.79999f, kFreqUnitHz, kFreqUnitHz, kNoteC, 3, 0},
        {176, 0, 6, kFreqUnitHz, 2, kNoteA, 4, 1.5707964f},
        {185, 0, 2, kFreqUnitHz, kFreqUnitHz, kNoteA, -3, 0},
        {189, 0, 0.5f, kFreqUnitBPM, kFreqUnitBPM, kNoteA, 4, 0},
        {193, 5, 0.1f, kFreqUnitHz, 0, kNoteC, 0, 0},
        {198, 5, -12.000001f, kFreqUnitHz, kFreqUnitHz, kNoteA, 4, 0},
        {199, 2, 0, kFreqUnitBPM, kFreqUnitBPM, kNoteA, 4, 1.5707964f},
        {200, 0, 0.39999998f, kFreqUnitHz, kFreqUnitHz, kNoteA, 4, 3.1415927f},
        {210, 6, 0.29999998f, kFreqUnitHz, kFreqUnitHz, kNoteA, 4, 3.1415927f},
    };
    ExpectOscillators(oscs);
}

// Slider rows: description (blanks kept), range, value, and the link list
// with its scalings, terminated by 0.
TEST(LimiterToPanBanks, SliderRows) {
    // clang-format off
    const SliderRow rows[] = {
        {164, 0, "Limiter Thresh %", 25, 100, 70, {{1, kFieldModAmpA, 1}}},
        {167, 2, "Dry mix", 0, 100, 0, {{6, kFieldOutAmpL, 1}, {6, kFieldOutAmpR, 0}}},
        {169, 4, "Lowpass Freq Hz", 0, 2000, 749.99994f, {{3, kFieldTC, 1}}},
        {174, 0, "Delay Time ms", 0, 100, 23,
         {{0, kFieldTC, 1}, {1, kFieldTC, 1}, {2, kFieldTC, 1.3478261f}, {4, kFieldTC, 2.3043478f},
          {5, kFieldTC, 2.3043478f}, {6, kFieldTC, 3.173913f}}},
        {177, 1, "Wet Mix", 0, 250, 87.5f,
         {{1, kFieldOutAmpL, 1}, {1, kFieldOutAmpR, 1}, {2, kFieldOutAmpL, 1.6f}, {2, kFieldOutAmpR, 1.6f},
          {3, kFieldOutAmpL, 2}, {3, kFieldOutAmpR, 2}, {4, kFieldOutAmpL, 2}, {4, kFieldOutAmpR, 2},
          {5, kFieldOutAmpL, 1.6f}, {5, kFieldOutAmpR, 1.6f}, {6, kFieldOutAmpL, 1}, {6, kFieldOutAmpR, 1},
          {7, kFieldOutAmpL, 0.4f}, {7, kFieldOutAmpR, 0.4f}}},
        {178, 0, " Delay Time ms", 0, 200, 100,
         {{1, kFieldTC, 1}, {2, kFieldTC, 1.237f}, {3, kFieldTC, 1.39f}, {5, kFieldTC, 1.05f},
          {6, kFieldTC, 1.207f}, {7, kFieldTC, 1.37f}}},
        {178, 1, "Feed forward ", 0, 99, 75,
         {{0, kFieldModAmpA, 1}, {1, kFieldModAmpA, 1}, {2, kFieldModAmpA, 1}, {4, kFieldModAmpA, 1},
          {5, kFieldModAmpA, 1}, {6, kFieldModAmpA, 1}}},
        {182, 1, "Inter-stage gain", 0, 161.8034f, 125.00001f,
         {{0, kFieldModAmpA, 1}, {1, kFieldModAmpA, 1}, {2, kFieldModAmpA, 1}, {3, kFieldModAmpA, 1},
          {4, kFieldModAmpA, 1}, {5, kFieldModAmpA, 1}, {6, kFieldModAmpA, 1}}},
        {183, 3, "Output Volume", 0, 70, 50,
         {{7, kFieldOutAmpL, 1}, {7, kFieldOutAmpR, 1}, {6, kFieldOutAmpL, -1.4f}, {6, kFieldOutAmpR, -1.4f}}},
        {184, 2, "Feed- forward", 0, 100, 100,
         {{0, kFieldModAmpB, 1}, {1, kFieldModAmpB, 1}, {2, kFieldModAmpB, 1}, {4, kFieldModAmpB, 1},
          {3, kFieldModAmpB, 1}}},
        {188, 2, "Lowpass Q", 0, 0.19999999f, 0.099999994f, {{6, kFieldQ, 1}}},
        {193, 4, "Output Volume", 0, 200, 100,
         {{1, kFieldOutAmpL, 1}, {1, kFieldOutAmpR, -1}, {2, kFieldOutAmpL, 1}, {2, kFieldOutAmpR, 1}}},
        {199, 3, "L Phase (+/-100)", -100, 100, -100, {{2, kFieldModAmpA, 1}}},
        {205, 1, "PitchTrk  Hi hz", 150, 500, 300, {{0, kFieldQ, 1}}},
        {205, 2, "PtchTrk Int ms", 20, 50, 30, {{0, kFieldPhase, 1}}},
        {209, 1, "Output Volume", 0, 120, 60.000008f,
         {{1, kFieldOutAmpL, 1}, {1, kFieldOutAmpR, 1}, {6, kFieldOutAmpL, 1}, {6, kFieldOutAmpR, -1}}},
        {211, 4, "LFO&Filt Depth", 0, 100, 50,
         {{6, kFieldModAmpA, 1}, {5, kFieldModAmpA, 0.6f}, {5, kFieldModAmpB, 0.6f}}},
        {213, 3, "LFO&Filt Depth", 0, 100, 49.999996f,
         {{6, kFieldModAmpA, 1}, {5, kFieldModAmpA, 0.6f}, {5, kFieldModAmpB, 0.6f}}},
    };
    // clang-format on
    ExpectSliderRows(rows);
    // The limiter threshold program's master link, as the core looks for it.
    EXPECT_EQ(P(164).panel.marked[0][0], 56);
}

// Values that only the prose gives: program 199's pending Ampl/Ring counts
// and the delay-line length stored in programs 184 to 188.
TEST(LimiterToPanBanks, ProseOnlyValues) {
    const ourSettingsRecord& p199 = P(199);
    EXPECT_EQ(p199.numAmpIns[0][0], 1);
    EXPECT_EQ(p199.numAmpIns[0][1], -30720);
    EXPECT_EQ(p199.numAmpIns[1][0], 1);
    EXPECT_EQ(p199.numAmpIns[1][1], 1);
    // Only modules 0 and 1 of program 199 carry nonzero counts. Every module from 2 up to
    // kNumModules − 1 must hold zeros in both columns, and a failure prints the offending module
    // index.
    for (int m = 2; m < kNumModules; ++m) {
        EXPECT_EQ(p199.numAmpIns[m][0], 0) << m;
        EXPECT_EQ(p199.numAmpIns[m][1], 0) << m;
    }
    // Programs 184 to 187 share a delay line of 32768 samples, while 188 holds twice that, 65536.
    // The loop prints the program number on failure.
    for (int n = 184; n <= 187; ++n) EXPECT_EQ(P(n).maxDelaySamples, 32768) << n;
    EXPECT_EQ(P(188).maxDelaySamples, 65536);
    // Program 186's module 7 is off and holds nothing.
    EXPECT_EQ(P(186).oscOn[7], 0);
}

}  // namespace
