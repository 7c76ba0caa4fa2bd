// The Pitch Shift, Pitch Sweep and Pitch Track banks (programs 214 to 257).
// Expected values are typed by hand from the program listings, not derived
// from the bank code. The checks at the end select programs in a plug-in
// instance: what a host is shown, and a stored amount a slider rewrites.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "tests/core/PluginFixture.h"
#include "tests/presets/BankExpectations.h"

using namespace vyk;
using namespace vyk::test;

namespace {

// The Pitch Shift, Pitch Sweep and Pitch Track programs run from kFirst to kLast, inclusive. The
// names and on/linked tables assert their sizes against kLast − kFirst + 1, which is 44, so a
// table that gains or loses a row stops compiling.
constexpr int kFirst = 214;
constexpr int kLast = 257;

// Names are listed in program order from 214. The two 25-character names, 236 "Crystal Gliss
// Alternating" and 239 "Gliss Down + Filter Sweep", are stored whole in the bank even though a
// host is given 24.
TEST(PitchBanks, NamesInOrder) {
    // clang-format off
    const char* names[] = {
        "Alternate Octaves", "Alternating SharpFlat", "Fear", "Tessaril", "Tessaril 2", "Tessaril 3",
        "Tessaril 4", "Munchkin Chorus", "Phattener", "Pitch +/-100 cents", "Pitch 0 <-> +1 octave",
        "Pitch 0 <-> -1 octave", "PitchShift Down", "PitchShift Up", "PitchShift +/- 1 octave",
        "Stereo Pan/Detune", "Stereo Pan/Detune 2", "SubOctave Generator", "Thick Detune", "Twelve-String",
        "Twelve-String 2", "Voice Disguiser",
        "Crystal Gliss Alternating", "Crystal Gliss Down", "Crystal Gliss Up", "Gliss Down + Filter Sweep",
        "Gliss Up + Filter Sweep", "Pitch Panic", "PitchSweep DownUp", "PitchSweep UpDown",
        "PitchSweep UpDown 2", "Stereo Pan Sweep", "Warped Speech",
        "Calliope", "PitchTrack Bandpass", "PitchTrack Whistle", "PitchTrack Whistle 2",
        "PitchTrack Whistle + Vib", "PitchTrack->RingMod", "PitchTrack->SitarDrone", "Pitch Wah",
        "Slide Whistle", "Theremin", "Theremin+EnvFol",
    };
    // clang-format on
    static_assert(std::size(names) == kLast - kFirst + 1);
    // As in the other bank tests, names[0] is compared with program kFirst and each later entry
    // with the next program.
    ExpectNames(kFirst, names);
    // Two names are longer than the 24 characters a host is given.
    EXPECT_EQ(FieldTextLen(P(236).nameSav, kNameLen), 25u);
    // FieldTextLen counts the text inside the kNameLen field, so 25 shows that the last letter is
    // stored. The cut to 24 happens only on the host side, which HostNamesUnitsAndValues checks.
    EXPECT_EQ(FieldTextLen(P(239).nameSav, kNameLen), 25u);
}

// Each sampled comment is compared in full, including doubled blanks ("deglitching.  LFO", "pitch
// to  shift") and 253's trailing blank. Programs that share a text are listed and compared
// separately: 214 and 236, 216 and 226, 255 and 257.
TEST(PitchBanks, CommentsKeepTheirBlanks) {
    // clang-format off
    const CommentRow cases[] = {
        {214, "Up & down pitch shifts with deglitching.  LFO Mod Rate and Delay Mod Depth parameters adjust "
              "pitch."},
        {216, "Pitch shift down, with deglitching.  LFO Mod Rate and Delay Mod Depth parameters adjust pitch."},
        {223, "Pitch shift, approx. +/- 100 cents. Use slider A to adjust pitch.  (Pitch Shift = 1 - 2 x delay "
              "time (Sec.) x LFO rate x interval (cents) / 100)"},
        {224, "Pitch shift, +1 octave maximum. Use slider C to adjust pitch.  (Pitch Shift = 1 - 2 x delay time "
              "(Sec.) x LFO rate x interval (cents) / 100)"},
        {226, "Pitch shift down, with deglitching.  LFO Mod Rate and Delay Mod Depth parameters adjust pitch."},
        {227, "Pitch shift up, with deglitching. LFO Mod Rate and Delay Mod Depth parameters adjust pitch."},
        {231, "Left channel is the original; right channel is an octave lower.  Deglitched by using a sine wave "
              "to cross-pan the outputs."},
        {233, "For acoustic guitar: adds a rapidly-plucked note an octave up.  The LFO Freq, LFO Mod Depth and "
              "Delay parameters affect pitch."},
        {235, "Shift voice up or down in pitch. Raising slider 2 lowers pitch."},
        {236, "Up & down pitch shifts with deglitching.  LFO Mod Rate and Delay Mod Depth parameters adjust "
              "pitch."},
        {237, "A sawtooth wave modulates the delay time, causing the pitch to  shift down each time it goes "
              "through the feedback loop."},
        {239, "This combines a downward pitch-change loop with a  slow filter sweep in the feedback path."},
        {241, "Channels get cross-faded left and right while the pitches are  swept in opposite directions."},
        {244, "A sine-wave LFO modulates a delay, resulting in an upward,  then downward pitch sweep."},
        {246, "A sine-wave LFO modulates a delay, resulting in slow pitch changes a la Harrowmere."},
        {251, "We pitch-track the input, raise the pitch 2 octaves (FilterFrq Scale= 400),  sweep the noise "
              "filter freq and add vibrato, resulting in a musical saw."},
        {253, "Resonant delay gives voice or instrumentals a sitar-like drone. Pitch Tracker modulates Delay "
              "Time, which in turn controls the drone pitch. "},
        {254, "Pitch Wah. The signal's frequency envelope controls a lowpass filter's  cutoff frequency."},
        {255, "We pitch track the input and frequency modulate a slightly distorted  sine wave. Envelope Follower "
              "controls the amplitude."},
        {257, "We pitch track the input and frequency modulate a slightly distorted  sine wave. Envelope Follower "
              "controls the amplitude."},
    };
    // clang-format on
    ExpectComments(cases);
}

// Program 225's comment is exactly the 160 bytes of its field, with no
// terminator; the scalings that follow the field are not part of it.
TEST(PitchBanks, CommentThatFillsItsField) {
    // The two literal pieces join with no blank between "1 " and "- 2", giving one run that ends
    // with "/ 100" as its 160th byte.
    const char expected[] =
        "Pitch shift, -1 octave maximum. Use slider C to adjust pitch. (120 = 1 octave down) (Pitch Shift = 1 "
        "- 2 x delay time (Sec.) x LFO rate x interval (cents) / 100";
    // sizeof counts the literal's terminating zero, hence the − 1. The assert fixes the expected
    // text to exactly kCommentLen bytes at compile time.
    static_assert(sizeof expected - 1 == kCommentLen);
    const ourSettingsRecord& p = P(225);
    // A result equal to the whole field length means no zero byte occurs anywhere inside the
    // field.
    EXPECT_EQ(FieldTextLen(p.panel.kCommentS, kCommentLen), size_t(kCommentLen));
    // The comparison uses memcmp with an explicit length because the field has no terminator; a
    // string comparison would read on into the bytes that follow.
    EXPECT_EQ(std::memcmp(p.panel.kCommentS, expected, kCommentLen), 0);
    // Offset 155 of a 160-byte text leaves the last five bytes, so this proves the field's final
    // byte is the '0' of "100".
    EXPECT_EQ(Text(p.panel.kCommentS, kCommentLen).substr(155), "/ 100");
    // Slider 0's first scaling follows the field directly.
    EXPECT_TRUE(SameFloat(p.panel.linkScaling[0][0], 1));
}

// The table of slider descriptions decides: derived programs whose
// descriptions differ from their base program's, the degree sign as the
// single byte 0xA1, and runs of blanks.
TEST(PitchBanks, SliderDescriptions) {
    // Each case lists every kNumSliders description of one program, with "" where a slider has
    // none. Programs with near-identical layouts are checked side by side because their wording
    // differs: 229 and 230 differ in "LFO Freq Hz" against "LFO Rate Hz" and in "Delayed Dry Mix"
    // against "Dry Mix".
    struct Case {
        int program;
        const char* desc[kNumSliders];
    };
    // clang-format off
    const Case cases[] = {
        {215, {"LFO Freq Hz", "Pitch Mod Depth %", "Delay Time ms.", "Output Volume", "", "", ""}},
        {217, {"LFO Freq hz", "DelayMod Depth", "Delay Time ms", "Feed- Forward", "Feedback", "Wet Mix",
               "Dry Mix"}},
        {223, {"PitchShft Cents", "LFO Rate", "Delay Time ms", "Output Volume", "", "", ""}},
        {224, {"DelayMod Depth", "LFO Rate", "Shift 120=oct", "Output Volume", "", "", ""}},
        {228, {"LFO Mod Rate hz", "Pitch Control", "Output Volume", "", "", "", ""}},
        {230, {"LFO Rate Hz", "PitchMod Depth", "PanMod Depth", "Delay Time ms", "Wet Mix", "Dry Mix", ""}},
        {229, {"LFO Freq Hz", "PitchMod Depth", "PanMod Depth", "Delay Time ms", "Wet Mix", "Delayed Dry Mix",
               ""}},
        {231, {"Xfade Rate hz", "Pitch Shift", "SubOct (R) Mix", "Dry (L) Mix", "", "", ""}},
        {232, {"LFO Mod Rate hz", "Pos Mod Depth", "Neg Mod Depth", "Delay Time ms", "Wet Mix", "Dry Mix", ""}},
        {233, {"LFO Freq hz", "LFO Mod Depth", "Delay 1 ms", "Delay 2 ms", "Wet Mix", "Dry Mix", ""}},
        {235, {"LFO Mod Rate hz", "Pitch Control", "Output Volume", "", "", "", ""}},
        {236, {"LFO Mod Rate hz", "DelayMod Depth", "Delay Time ms", "Feedback %", "Output Volume", "", ""}},
        {239, {"Saw LFO Rate hz", "Delay Time hz", "DelayMod Depth", "Bandpass Frq hz", "Feedback", "Wet Mix",
               "Dry Mix"}},
        {242, {"LFO Init Phase\xA1", "Delay ModDepth", "Delay Time ms", "LFO Rate Hz", "Wet Mix", "Dry Mix", ""}},
        {245, {"LFO Rate Hz", "PitchMod Depth", "PanMod Depth", "Delay Time ms", "Wet Mix", "Dry Mix", ""}},
        {246, {"DelayMod Hz", "Delay Time ms", "DelayMod Depth", "Wet Mix", "Dry Mix", "", ""}},
        {247, {"PitchTrk Lo  Hz", "PitchTrk Hi  Hz", "PitchTrk Int ms", "Pitch Scale", "Tone Volume",
               "Noise Volume", "Dry Mix"}},
        {248, {"PitchTrk Lo  Hz", "PitchTrk Hi  Hz", "FilterFrq Scale", "Filter Q", "Wet Mix", "Dry Mix", ""}},
        {250, {"PitchTrk Lo  hz", "PitchTrk Hi  hz", "FilterFrq Scale", "Filter Q", "Wet Mix", "Dry Mix", ""}},
        {252, {"PitchTrk Lo hz", "PitchTrk Hi hz", "PitchTrk Int ms", "Freq Mod Depth", "Wet Mix", "Dry Mix",
               ""}},
        {253, {"Delay Time ms", "Feedback", "DelayMod Depth", "Wet Mix", "Dry Mix", "", ""}},
        {254, {"Filter Q", "Delay Mod Depth", "Wet Mix", "Dry Mix", "", "", ""}},
        {255, {"PitchTrk Lo  Hz", "PitchTrk Hi  Hz", "Pitch Scale %", "Power Distort", "Tone Volume",
               "Noise Volume", "Dry Mix"}},
        {256, {"PitchTrk Lo hz", "PitchTrk Hi hz", "PitchTrk Int ms", "Pitch Scale %", "Vibrato Depth", "Wet Mix",
               "Dry Mix"}},
        {257, {"PitchTrk Lo  Hz", "PitchTrk Hi  Hz", "PitchTrk Int ms", "Pitch Scale %", "Vibrato Depth",
               "Output Volume", ""}},
    };
    // clang-format on
    for (const Case& c : cases)
        for (int s = 0; s < kNumSliders; ++s)
            EXPECT_EQ(Text(P(c.program).panel.kDescS[s], kDescLen), c.desc[s])
                << "program " << c.program << " slider " << s;
    // Programs 242 to 244 end slider 0's description with the single byte 0xA1 after "LFO Init
    // Phase". Fourteen text characters plus that byte give the length 15. The byte is read through
    // unsigned char so the comparison with 0xA1 holds whether char is signed or not.
    for (int n : {242, 243, 244}) {
        const char* d = P(n).panel.kDescS[0];
        EXPECT_EQ(FieldTextLen(d, kDescLen), 15u) << n;
        EXPECT_EQ(std::memcmp(d, "LFO Init Phase", 14), 0) << n;
        EXPECT_EQ(static_cast<unsigned char>(d[14]), 0xA1) << n;
    }
}

// Which modules are on and how many sliders are linked (always the first
// ones).
TEST(PitchBanks, ModulesOnAndLinkedSliders) {
    // clang-format off
    const ModulesOnAndLinkedRow cases[] = {
        {214, "01234567", 3}, {215, "01234567", 4}, {216, "01234567", 3}, {217, "0127", 7},
        {218, "0127", 7},     {219, "0127", 7},     {220, "0127", 7},     {221, "0124", 6},
        {222, "01234567", 3}, {223, "01234567", 4}, {224, "01234567", 4}, {225, "01234567", 4},
        {226, "01234567", 3}, {227, "01234567", 3}, {228, "01234567", 3}, {229, "01457", 6},
        {230, "01457", 6},    {231, "01234567", 4}, {232, "0124", 6},     {233, "0124", 6},
        {234, "01234567", 3}, {235, "01234567", 3},
        {236, "01234567", 5}, {237, "0127", 7},     {238, "0127", 7},     {239, "012457", 7},
        {240, "012457", 7},   {241, "01457", 6},    {242, "017", 6},      {243, "017", 6},
        {244, "017", 6},      {245, "01457", 6},    {246, "017", 5},
        {247, "01247", 7},    {248, "012", 6},      {249, "012", 6},      {250, "012", 6},
        {251, "0145", 7},     {252, "0124", 6},     {253, "012", 5},      {254, "012", 4},
        {255, "0124567", 7},  {256, "0124567", 7},  {257, "01234567", 6},
    };
    // clang-format on
    static_assert(std::size(cases) == kLast - kFirst + 1);
    // Linked counts in this range run from 3 to 7. Program 236's count of 5 is why its slider 5
    // shows "---" to a host in HostNamesUnitsAndValues.
    ExpectModulesOnAndLinkedSliders(cases);
}

// Module rows: source, process, both modulations and both outputs. A level
// of 0 with the button off is a dash in the listings.
TEST(PitchBanks, ModuleRows) {
    // clang-format off
    const ModuleRow rows[] = {
        {214, 0, kWaveSaw, kProcNoProcess, kModDelayMod, 1, -1, kModNoMod, 0, 0, 0, 0, 0, 0},
        {214, 4, kWaveSaw, kProcNoProcess, kModDelayMod, 5, 0.5f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {214, 6, kWaveNoOsc, kProcNoProcess, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 1.4f, 1, 1.4f},
        {215, 2, kWaveNoOsc, kProcNoProcess, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 1.3f, 1, 1.3f},
        {215, 4, kWaveSaw, kProcNoProcess, kModDelayMod, 5, -0.39999998f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {216, 0, kWaveSaw, kProcNoProcess, kModDelayMod, 1, 0.29999998f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {216, 5, kWaveStereoIn, kProcDelay, kModMix, 6, 1, kModNoMod, 0, 0, 0, 0, 0, 0},
        {217, 2, kWaveNoOsc, kProcDelay, kModMix, 1, -0.4998f, kModNoMod, 0, 0, 1, 2.25f, 1, 2.25f},
        {217, 7, kWaveStereoIn, kProcNotUsed, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0, 1, 0},
        {218, 0, kWaveTriangle, kProcNoProcess, kModDelayMod, 2, 0.304f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {218, 1, kWaveStereoIn, kProcNoProcess, kModMix, 2, 1.446f, kModNoMod, 0, 0, 1, 2.1f, 1, 2.1f},
        {218, 2, kWaveNoOsc, kProcDelay, kModMix, 1, -0.78199995f, kModNoMod, 0, 0, 1, 2.1f, 1, 2.1f},
        {219, 0, kWaveTriangle, kProcNoProcess, kModDelayMod, 2, 0.35399997f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {219, 2, kWaveNoOsc, kProcDelay, kModMix, 1, -0.75f, kModNoMod, 0, 0, 1, 2.25f, 1, 2.25f},
        {220, 0, kWaveSaw, kProcNoProcess, kModDelayMod, 2, 1, kModNoMod, 0, 0, 0, 0, 0, 0},
        {220, 1, kWaveStereoIn, kProcNoProcess, kModMix, 2, 0.532f, kModNoMod, 0, 0, 1, 2.25f, 1, 2.25f},
        {220, 2, kWaveNoOsc, kProcDelay, kModMix, 1, 1.023f, kModNoMod, 0, 0, 1, 2.892031f, 1, 2.892031f},
        {221, 0, kWaveSaw, kProcNoProcess, kModDelayMod, 1, 0.25f, kModDelayMod, 2, -0.25f, 0, 0, 0, 0},
        {221, 4, kWaveStereoIn, kProcDelay, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0.79999995f, 1, 0.79999995f},
        {222, 0, kWaveSaw, kProcNoProcess, kModDelayMod, 1, 0.01f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {222, 2, kWaveNoOsc, kProcNoProcess, kModNoMod, 0, 0, kModNoMod, 0, 0, 0, 0, 1, 2},
        {222, 3, kWaveSine, kProcNoProcess, kModPanMod, 2, 1, kModPanMod, 6, -1, 0, 0, 0, 0},
        {222, 7, kWaveLeftIn, kProcDelay, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0.65f, 0, 0},
        {223, 0, kWaveSaw, kProcNoProcess, kModDelayMod, 1, 1, kModNoMod, 0, 0, 0, 0, 0, 0},
        {224, 4, kWaveSaw, kProcNoProcess, kModDelayMod, 5, -1, kModNoMod, 0, 0, 0, 0, 0, 0},
        {224, 6, kWaveNoOsc, kProcNoProcess, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 1.3f, 1, 1.3f},
        {225, 7, kWaveSine, kProcNoProcess, kModAmplMod, 6, 1, kModNoMod, 0, 0, 0, 0, 0, 0},
        {226, 4, kWaveSaw, kProcNoProcess, kModDelayMod, 5, 0.6f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {227, 0, kWaveSaw, kProcNoProcess, kModDelayMod, 1, -0.39999995f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {228, 0, kWaveSaw, kProcNoProcess, kModDelayMod, 1, 0.5f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {229, 0, kWaveTriangle, kProcNoProcess, kModDelayMod, 1, 0.25f, kModPanMod, 1, 1, 0, 0, 0, 0},
        {229, 1, kWaveLeftIn, kProcDelay, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 2.1f, 1, 2.1f},
        {229, 7, kWaveStereoIn, kProcDelay, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0, 1, 0},
        {230, 4, kWaveSine, kProcNoProcess, kModDelayMod, 5, 0.5f, kModPanMod, 5, 1, 0, 0, 0, 0},
        {230, 5, kWaveRightIn, kProcDelay, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 2.1f, 1, 2.1f},
        {231, 0, kWaveSaw, kProcNoProcess, kModDelayMod, 1, 0.41699997f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {231, 6, kWaveNoOsc, kProcNoProcess, kModNoMod, 0, 0, kModNoMod, 0, 0, 0, 0, 1, 2.15f},
        {231, 7, kWaveLeftIn, kProcDelay, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0.7f, 0, 0},
        {232, 0, kWaveSaw, kProcNoProcess, kModDelayMod, 1, 0.79999995f, kModDelayMod, 2, -0.79999995f,
         0, 0, 0, 0},
        {232, 1, kWaveStereoIn, kProcDelay, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0.84999996f, 1, 0.84999996f},
        {232, 4, kWaveStereoIn, kProcNoProcess, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0.84999996f, 1,
         0.84999996f},
        {233, 0, kWaveSaw, kProcNoProcess, kModDelayMod, 1, -0.25f, kModDelayMod, 2, -0.25f, 0, 0, 0, 0},
        {233, 4, kWaveStereoIn, kProcDelay, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0.79999995f, 1, 0.79999995f},
        {234, 1, kWaveRightIn, kProcDelay, kModMix, 2, 1, kModNoMod, 0, 0, 0, 0, 0, 0},
        {234, 4, kWaveSaw, kProcNoProcess, kModDelayMod, 5, -0.83299994f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {234, 7, kWaveLeftIn, kProcDelay, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0.7f, 0, 0},
        {235, 0, kWaveSaw, kProcNoProcess, kModDelayMod, 1, 0.96f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {236, 2, kWaveNoOsc, kProcNoProcess, kModMix, 1, 3.5f, kModNoMod, 0, 0, 1, 0.55f, 1, 0.55f},
        {236, 4, kWaveSaw, kProcNoProcess, kModDelayMod, 5, 0.065f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {236, 7, kWaveSine, kProcNoProcess, kModAmplMod, 6, 1, kModNoMod, 0, 0, 0, 0, 0, 0},
        {237, 1, kWaveStereoIn, kProcNoProcess, kModMix, 2, 1, kModNoMod, 0, 0, 1, 0.65999997f, 1, 0.65999997f},
        {237, 2, kWaveNoOsc, kProcDelay, kModMix, 2, 1.5f, kModNoMod, 0, 0, 1, 1.88f, 1, 1.88f},
        {238, 0, kWaveSaw, kProcNoProcess, kModDelayMod, 2, -0.7999999f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {238, 2, kWaveNoOsc, kProcDelay, kModMix, 2, 1.5f, kModNoMod, 0, 0, 1, 1.88f, 1, 1.88f},
        {239, 2, kWaveNoOsc, kProcDelay, kModMix, 4, 1, kModNoMod, 0, 0, 0, 0, 0, 0},
        {239, 4, kWaveNoOsc, kProcBandPass, kModMix, 2, 1, kModNoMod, 0, 0, 1, 0.525f, 1, 0.525f},
        {239, 5, kWaveSine, kProcNoProcess, kModFilterFrq, 4, 0.79999995f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {240, 0, kWaveSaw, kProcNoProcess, kModDelayMod, 2, -0.70000005f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {240, 1, kWaveStereoIn, kProcNoProcess, kModMix, 2, 1, kModNoMod, 0, 0, 1, 0.175f, 1, 0.175f},
        {240, 4, kWaveNoOsc, kProcBandPass, kModMix, 2, 1, kModNoMod, 0, 0, 1, 0.5f, 1, 0.5f},
        {241, 0, kWaveSine, kProcNoProcess, kModDelayMod, 1, 0.25f, kModPanMod, 1, 1, 0, 0, 0, 0},
        {241, 7, kWaveStereoIn, kProcDelay, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0, 1, 0},
        {242, 0, kWaveSine, kProcNoProcess, kModDelayMod, 1, 1, kModNoMod, 0, 0, 0, 0, 0, 0},
        {243, 1, kWaveStereoIn, kProcDelay, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 1.4f, 1, 1.4f},
        {245, 0, kWaveSine, kProcNoProcess, kModDelayMod, 1, 0.5f, kModPanMod, 1, 1, 0, 0, 0, 0},
        {245, 4, kWaveSine, kProcNoProcess, kModDelayMod, 5, 0.5f, kModPanMod, 5, 1, 0, 0, 0, 0},
        {245, 7, kWaveStereoIn, kProcNotUsed, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0, 1, 0},
        {246, 0, kWaveSine, kProcNoProcess, kModDelayMod, 1, -0.32999998f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {246, 1, kWaveStereoIn, kProcDelay, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 1.05f, 1, 1.05f},
        {247, 0, kWaveLRIn, kProcPitchTrack, kModFreqMod, 1, 2, kModFilterFrq, 4, 2, 0, 0, 0, 0},
        {247, 1, kWaveSine, kProcQuantizeFrq, kModMix, 2, 1, kModNoMod, 0, 0, 0, 0, 0, 0},
        {247, 2, kWaveNoOsc, kProcRaiseToPwr, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0.29999998f, 1, 0.29999998f},
        {247, 4, kWaveNoise, kProcBandPass, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 8.4f, 1, 8.4f},
        {248, 0, kWaveStereoIn, kProcPitchTrack, kModFilterFrq, 1, 4, kModNoMod, 0, 0, 0, 0, 0, 0},
        {248, 1, kWaveStereoIn, kProcBandPass, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 1.25f, 1, 1.25f},
        {248, 2, kWaveStereoIn, kProcNoProcess, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0.5f, 1, 0.5f},
        {249, 1, kWaveNoise, kProcBandPass, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 5.6f, 1, 1.4f},
        {249, 2, kWaveStereoIn, kProcDelay, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0.33249998f, 1, 1.3299999f},
        {250, 1, kWaveNoise, kProcBandPass, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 4, 1, 4},
        {250, 2, kWaveStereoIn, kProcDelay, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 1, 1, 1},
        {251, 1, kWaveNoise, kProcBandPass, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 4.0000005f, 1, 4.0000005f},
        {251, 4, kWaveSine, kProcNoProcess, kModFilterFrq, 1, 0.099999994f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {251, 5, kWaveStereoIn, kProcDelay, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 1.1999999f, 1, 1.1999999f},
        {252, 1, kWaveSine, kProcNoProcess, kModRingMod, 2, 1, kModNoMod, 0, 0, 0, 0, 0, 0},
        {252, 4, kWaveStereoIn, kProcNoProcess, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0.39999998f, 1, 0.39999998f},
        {253, 0, kWaveStereoIn, kProcNoProcess, kModMix, 1, 0.14999999f, kModNoMod, 0, 0, 1, 0.9f, 1, 0.9f},
        {253, 1, kWaveNoOsc, kProcDelay, kModMix, 1, 1.9799999f, kModNoMod, 0, 0, 1, 0.9f, 1, 0.9f},
        {253, 2, kWaveStereoIn, kProcPitchTrack, kModDelayMod, 1, 0.9f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {254, 0, kWaveStereoIn, kProcPitchTrack, kModFilterFrq, 1, 6, kModNoMod, 0, 0, 0, 0, 0, 0},
        {254, 1, kWaveStereoIn, kProcLowPass, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 1.5f, 1, 1.5f},
        {254, 2, kWaveStereoIn, kProcNoProcess, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0.15f, 1, 0.15f},
        {255, 0, kWaveLRIn, kProcPitchTrack, kModFreqMod, 1, 4, kModFilterFrq, 2, 4, 0, 0, 0, 0},
        {255, 1, kWaveSine, kProcRaiseToPwr, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 1.05f, 1, 1.05f},
        {255, 4, kWaveSine, kProcNoProcess, kModFreqMod, 1, 0.01f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {255, 5, kWaveLRIn, kProcDelay, kModMix, 6, 1, kModNoMod, 0, 0, 0, 0, 0, 0},
        {255, 6, kWaveNoOsc, kProcEnvFollow, kModAmplMod, 1, 1, kModAmplMod, 2, 1, 0, 0, 0, 0},
        {256, 2, kWaveSine, kProcPhaseShape, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0.39999998f, 1, 0.39999998f},
        {256, 5, kWaveStereoIn, kProcPitchTrack, kModFreqMod, 2, 0.5f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {256, 6, kWaveSine, kProcNoProcess, kModFreqMod, 2, 0.06f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {256, 7, kWaveStereoIn, kProcNoProcess, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 0, 1, 0},
        {257, 1, kWaveLRIn, kProcPitchTrack, kModFreqMod, 2, 0.5f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {257, 2, kWaveSine, kProcPhaseShape, kModNoMod, 0, 0, kModNoMod, 0, 0, 1, 1, 1, 1},
        {257, 3, kWaveLRIn, kProcDelay, kModMix, 7, 1, kModNoMod, 0, 0, 0, 0, 0, 0},
        {257, 6, kWaveSine, kProcNoProcess, kModFreqMod, 2, 0.049999997f, kModNoMod, 0, 0, 0, 0, 0, 0},
        {257, 7, kWaveNoOsc, kProcEnvFollow, kModAmplMod, 2, 1, kModNoMod, 0, 0, 0, 0, 0, 0},
    };
    // clang-format on
    ExpectModuleRows(rows);
}

// Process values and times, bit for bit.
TEST(PitchBanks, ProcessValues) {
    // These are short names for pointers to per-module members. Delay times and tracker intervals
    // are milliseconds times 44.1: 215's 40 ms gives 1764.0001, 223's 14.9 ms gives 657.09, and
    // 233's 249 and 251 ms give 10980.9 and 11069.101. Link scalings multiply first. For 257, the
    // 25 ms interval gives 1102.5 for module 0; × 1.2, 1.4 and 1.7 give 1323.0001, 1543.5 and
    // 1874.25 for modules 1, 4 and 5; and × 4.8 gives 120 ms, which is 5292.0005 in module 3's TC.
    const ModuleField TC = &ourSettingsRecord::TC, ffreq = &ourSettingsRecord::filterFreq,
                      fq = &ourSettingsRecord::filterQ, trackInt = &ourSettingsRecord::pitchTrackInt;
    // clang-format off
    const ProcessSpot spots[] = {
        {214, 1, TC, 5512.5f},           {215, 5, TC, 1764.0001f},        {216, 5, TC, 11025},
        {217, 2, TC, 6174},              {218, 2, TC, 3938.13f},          {219, 2, TC, 4692.2397f},
        {220, 2, TC, 5710.95f},          {221, 4, TC, 8820},              {222, 7, TC, 11025},
        {222, 1, TC, 11025},             {223, 1, TC, 657.09f},           {224, 5, TC, 2646},
        {225, 1, TC, 5292},              {226, 5, TC, 3674.8533f},        {228, 1, TC, 5512.5f},
        {229, 7, TC, 441.00003f},        {230, 1, TC, 110.25001f},        {230, 7, TC, 110.25001f},
        {231, 5, TC, 8820},              {232, 1, TC, 661.5f},            {232, 2, TC, 661.5f},
        {233, 1, TC, 10980.9f},          {233, 2, TC, 11069.101f},        {233, 4, TC, 11025},
        {235, 5, TC, 2205},              {236, 1, TC, 13230.001f},        {237, 2, TC, 6615.0005f},
        {238, 2, TC, 5512.5f},           {239, 2, TC, 11025},             {239, 4, ffreq, 1000.00006f},
        {239, 4, fq, 1},                 {240, 4, ffreq, 1000.00006f},    {241, 7, TC, 11025},
        {242, 1, TC, 24255},             {245, 5, TC, 11025},             {246, 1, TC, 661.5f},
        {247, 0, trackInt, 3528.0002f},  {247, 1, &ourSettingsRecord::quant, 1},
        {247, 2, &ourSettingsRecord::power, 0.39999998f},                 {247, 4, ffreq, 500},
        {247, 4, fq, 100},               {248, 0, trackInt, 1102.5f},     {248, 1, ffreq, 1},
        {248, 1, fq, 5},                 {249, 0, trackInt, 882.00006f},  {249, 1, ffreq, 500},
        {249, 1, fq, 170},               {249, 2, TC, 2646},              {250, 1, fq, 170},
        {250, 2, TC, 2646},              {251, 1, fq, 170},               {251, 5, TC, 2646},
        {252, 0, trackInt, 882.00006f},  {253, 1, TC, 17.640001f},        {253, 2, trackInt, 882.00006f},
        {254, 1, ffreq, 50},             {254, 1, fq, 1.8f},              {255, 1, &ourSettingsRecord::power, 0.75f},
        {255, 2, ffreq, 200},            {255, 2, fq, 150},               {255, 5, TC, 1764.0001f},
        {255, 6, TC, 661.5f},            {255, 6, &ourSettingsRecord::envFolThresh, 0.099999994f},
        {255, 6, &ourSettingsRecord::envFolFract, 0.9989527f},
        {256, 0, trackInt, 1368.864f},   {256, 1, trackInt, 1633.8057f},  {256, 4, trackInt, 1898.747f},
        {256, 5, trackInt, 2340.3162f},  {256, 2, &ourSettingsRecord::phaseDist, 0.099999994f},
        {257, 0, trackInt, 1102.5f},     {257, 1, trackInt, 1323.0001f},  {257, 4, trackInt, 1543.5f},
        {257, 5, trackInt, 1874.25f},    {257, 2, &ourSettingsRecord::phaseDist, 0.099999994f},
        {257, 3, TC, 5292.0005f},        {257, 7, TC, 661.5f},
        {257, 7, &ourSettingsRecord::envFolThresh, 0.099999994f},
        {257, 7, &ourSettingsRecord::envFolFract, 0.9989527f},
    };
    // clang-format on
    ExpectProcessSpots(spots);

    // Every tracker searches lags from 147 samples; one goes down to 100 Hz.
    struct Lags {
        int program, module;
        int32_t low, high;
    };
    // Lags are counted in samples, with 441 standing for 100 Hz. 147 is 44100 / 300, the value
    // stored on the "PitchTrk Hi" sliders that link to the tracker's Q. 276 is 44100 / 160 = 275.6
    // rounded up, matching the 160 on 252's and 257's "PitchTrk Lo" slider. Program 254 alone
    // stores 441.
    const Lags lags[] = {{247, 0, 276, 147}, {248, 0, 276, 147}, {252, 0, 276, 147}, {253, 2, 276, 147},
                         {254, 0, 441, 147}, {255, 0, 276, 147}, {256, 1, 276, 147}, {257, 5, 276, 147}};
    // Each failure prints the program so a wrong low or high lag can be traced to its row.
    for (const Lags& l : lags) {
        EXPECT_EQ(P(l.program).pitchTrackLow[l.module], l.low) << l.program;
        EXPECT_EQ(P(l.program).pitchTrackHigh[l.module], l.high) << l.program;
    }
}

// Oscillators: frequency, both unit fields, note, octave and initial phase.
// The tone oscillators of the Pitch Track bank store the unit 0 in fBtn.
TEST(PitchBanks, Oscillators) {
    // clang-format off
    const OscRow oscs[] = {
        {214, 0, kWaveSaw, 2, 1, 0},                      {214, 7, kWaveSine, 2, 1, 4.712389f},
        {215, 3, kWaveSine, 0.99999994f, 1, 1.5707964f},  {216, 3, kWaveSine, 5, 1, 1.5707964f},
        {218, 0, kWaveTriangle, 0.5f, 1, 0},              {219, 0, kWaveTriangle, 1.0999999f, 1, 0},
        {220, 0, kWaveSaw, 0.7f, 1, 0},                   {222, 3, kWaveSine, 2, 1, 1.5707964f},
        {222, 4, kWaveSaw, 2, 1, 3.1415927f},             {223, 0, kWaveSaw, -2, 1, 0},
        {223, 7, kWaveSine, -2, 1, 4.712389f},            {224, 3, kWaveSine, 4.2f, 1, 1.5707964f},
        {226, 7, kWaveSine, 5, 1, 4.712389f},             {227, 4, kWaveSaw, 1.9999998f, 1, 3.1415927f},
        {228, 4, kWaveSaw, 4.0000005f, 1, 3.1415927f},    {229, 4, kWaveTriangle, 0.49999997f, 1, 3.1415927f},
        {230, 0, kWaveSine, 0.5f, 1, 0},                  {230, 4, kWaveSine, 0.5f, 1, 3.1415927f},
        {231, 3, kWaveSine, 3, 1, 1.5707964f},            {232, 0, kWaveSaw, 0.5f, 1, 0},
        {233, 0, kWaveSaw, 8, 1, 0},                      {235, 3, kWaveSine, 6.0000005f, 1, 1.5707964f},
        {236, 7, kWaveSine, 0.4f, 1, 4.712389f},          {238, 0, kWaveSaw, 0.19999999f, 1, 0},
        {239, 5, kWaveSine, -0.15f, 1, 0},                {240, 5, kWaveSine, 0.14999999f, 1, 0},
        {242, 0, kWaveSine, 0.2f, 1, 3.1415927f},         {243, 0, kWaveSine, 0.2f, 1, 0},
        {244, 0, kWaveSine, 0.3f, 1, 5.497787f},          {245, 4, kWaveSine, 0.5f, 1, 3.1415927f},
        {246, 0, kWaveSine, 2, 1, 0},                     {247, 1, kWaveSine, 439.99988f, 0, 0},
        {251, 4, kWaveSine, 6, 1, 0},                     {252, 1, kWaveSine, 1, 1, 0},
        {255, 1, kWaveSine, 439.99988f, 0, 0},            {255, 4, kWaveSine, 6, 1, 0},
        {256, 2, kWaveSine, 439.99988f, 0, 0},            {257, 2, kWaveSine, 439.99988f, 0, 0},
        {257, 6, kWaveSine, 6, 1, 0},
    };
    // clang-format on
    ExpectOscillators(oscs);
}

// Slider rows: description, range, value, and the link list with its
// scalings, terminated by 0.
TEST(PitchBanks, SliderRows) {
    // These are short names for link fields; each link reads as module, field, scaling. For 214, a
    // DelayMod Depth of −100 gives module 0 an amount of −1 and, through −0.5, module 4 an amount
    // of 0.5. For 222, an Output Volume of 65 gives module 7 a left level of 0.65, and 65 ×
    // 3.0769231 = 200 gives module 2 a right level of 2. A T link lands wherever the target module
    // keeps its main value: 239's Bandpass Frq goes to filterFreq and 255's Power Distort goes to
    // power.
    const int F = kFieldFreq, Ph = kFieldPhase, T = kFieldTC, Q = kFieldQ, A = kFieldModAmpA, B = kFieldModAmpB,
              L = kFieldOutAmpL, R = kFieldOutAmpR;
    // clang-format off
    const SliderRow rows[] = {
        {214, 0, "LFO Mod Rate hz", 0.5f, 10, 2, {{0, F, 1}, {4, F, 1}, {3, F, 1}, {7, F, 1}}},
        {214, 1, "DelayMod Depth", -100, 0, -100, {{0, A, 1}, {4, A, -0.5f}}},
        {214, 2, "Output Volume", 0, 300, 140, {{2, L, 1}, {2, R, 1}, {6, L, 1}, {6, R, 1}}},
        {215, 1, "Pitch Mod Depth %", 0, 100, 40, {{0, A, 1}, {4, A, -1}}},
        {215, 2, "Delay Time ms.", 1, 100, 40, {{1, T, 1}, {5, T, 1}}},
        {216, 0, "LFO Mod Rate hz", 0.5f, 10, 5, {{0, F, 1}, {4, F, 1}, {3, F, 1}, {7, F, 1}}},
        {216, 1, "DelayMod Depth", 0, 35, 30, {{0, A, 1}, {4, A, 1}}},
        {217, 3, "Feed- Forward", 0, 120, 100, {{1, A, 1}}},
        {217, 4, "Feedback", -70, 0, -49.98f, {{2, A, 1}}},
        {218, 3, "Feed- Forward", 0, 150, 144.6f, {{1, A, 1}}},
        {218, 4, "Feedback", -100, 0, -78.2f, {{2, A, 1}}},
        {218, 5, "Wet Mix", 0, 750, 210, {{1, L, 1}, {1, R, 1}, {2, L, 1}, {2, R, 1}}},
        {218, 6, "Dry Mix", 0, 375, 0, {{7, L, 1}, {7, R, 1}}},
        {219, 0, "LFO Freq hz", 0.3f, 3, 1.0999999f, {{0, F, 1}}},
        {219, 2, "Delay Time ms", 0, 250, 106.399994f, {{2, T, 1}}},
        {220, 1, "DelayMod Depth", 0, 200, 100, {{0, A, 1}}},
        {220, 4, "Feedback", 0, 120, 102.3f, {{2, A, 1}}},
        {220, 5, "Wet Mix", 0, 450, 225, {{1, L, 1}, {1, R, 1}, {2, L, 1.2853471f}, {2, R, 1.2853471f}}},
        {221, 2, "Neg ModDepth", -100, 0, -25, {{0, B, 1}}},
        {222, 0, "Xfade Rate hz", 0.2f, 4, 2, {{0, F, 1}, {4, F, 1}, {3, F, 1}}},
        {222, 1, "Pitch Shift", 0, 3, 1, {{0, A, 1}, {4, A, 1}}},
        {222, 2, "Output Volume", 0, 150, 65, {{7, L, 1}, {2, R, 3.0769231f}, {6, R, 3.0769231f}}},
        {223, 0, "PitchShft Cents", -100, 100, 100, {{0, A, 1}, {4, A, 1}}},
        {223, 1, "LFO Rate", -4, -0.5f, -2, {{0, F, 1}, {4, F, 1}, {3, F, 1}, {7, F, 1}}},
        {223, 2, "Delay Time ms", 0, 30, 14.9f, {{1, T, 1}, {5, T, 1}}},
        {223, 3, "Output Volume", 0, 250, 140, {{2, L, 1}, {2, R, 1}, {6, L, 1}, {6, R, 1}}},
        {224, 0, "DelayMod Depth", -200, 0, -100, {{0, A, 1}, {4, A, 1}}},
        {224, 2, "Shift 120=oct", 0, 120, 60, {{1, T, 1}, {5, T, 1}}},
        {224, 3, "Output Volume", 0, 250, 130, {{2, L, 1}, {2, R, 1}, {6, L, 1}, {6, R, 1}}},
        {225, 1, "LFO Rate", 0.5f, 8, 4.2f, {{0, F, 1}, {4, F, 1}, {3, F, 1}, {7, F, 1}}},
        {226, 0, "LFO Mod Rate hz", 0.2f, 10, 5, {{0, F, 1}, {4, F, 1}, {3, F, 1}, {7, F, 1}}},
        {226, 1, "DelayMod Depth", 0, 100, 60.000004f, {{0, A, 1}, {4, A, 1}}},
        {227, 1, "DelayMod Depth", -100, 0, -39.999996f, {{0, A, 1}, {4, A, 1}}},
        {228, 0, "LFO Mod Rate hz", 0.2f, 10, 4.0000005f, {{0, F, 1}, {4, F, 1}, {3, F, 1}, {7, F, 1}}},
        {228, 1, "Pitch Control", -100, 50, 50, {{0, A, 1}, {4, A, 1}}},
        {229, 3, "Delay Time ms", 0, 10, 10, {{1, T, 1}, {5, T, 1}, {7, T, 1}}},
        {229, 5, "Delayed Dry Mix", 0, 420, 0, {{7, L, 1}, {7, R, 1}}},
        {230, 0, "LFO Rate Hz", 0.1f, 1, 0.5f, {{0, F, 1}, {4, F, 1}}},
        {230, 1, "PitchMod Depth", 0, 100, 50, {{0, A, 1}, {4, A, 1}}},
        {230, 3, "Delay Time ms", 0, 5, 2.5f, {{1, T, 1}, {5, T, 1}, {7, T, 1}}},
        {230, 5, "Dry Mix", 0, 420, 0, {{7, L, 1}, {7, R, 1}}},
        {231, 1, "Pitch Shift", 0, 83.399994f, 41.699997f, {{0, A, 1}, {4, A, 1}}},
        {231, 2, "SubOct (R) Mix", 0, 400, 215.00002f, {{2, R, 1}, {6, R, 1}}},
        {231, 3, "Dry (L) Mix", 0, 400, 70, {{7, L, 1}}},
        {232, 0, "LFO Mod Rate hz", 0.1f, 1, 0.5f, {{0, F, 1}}},
        {232, 1, "Pos Mod Depth", 0, 200, 80, {{0, A, 1}}},
        {232, 2, "Neg Mod Depth", -200, 0, -80, {{0, B, 1}}},
        {232, 3, "Delay Time ms", 0, 30, 15, {{1, T, 1}, {2, T, 1}}},
        {232, 4, "Wet Mix", 0, 150, 85, {{1, L, 1}, {1, R, 1}, {2, L, 1}, {2, R, 1}}},
        {232, 5, "Dry Mix", 0, 150, 85, {{4, L, 1}, {4, R, 1}}},
        {233, 0, "LFO Freq hz", 1, 20, 8, {{0, F, 1}}},
        {233, 1, "LFO Mod Depth", -100, 0, -25, {{0, A, 1}, {0, B, 1}}},
        {233, 2, "Delay 1 ms", 0, 500, 249, {{1, T, 1}}},
        {233, 3, "Delay 2 ms", 0, 500, 251, {{2, T, 1}}},
        {233, 5, "Dry Mix", 0, 200, 80, {{4, L, 1}, {4, R, 1}}},
        {234, 1, "Pitch Shift", -100, 0, -83.299995f, {{0, A, 1}, {4, A, 1}}},
        {234, 2, "Output Volume", 0, 200, 70, {{7, L, 1}, {2, R, 2}, {6, R, 2}}},
        {235, 0, "LFO Mod Rate hz", 0.2f, 10, 6.0000005f, {{0, F, 1}, {4, F, 1}, {3, F, 1}, {7, F, 1}}},
        {235, 1, "Pitch Control", -64, 96, 96, {{0, A, 1}, {4, A, 1}}},
        {236, 1, "DelayMod Depth", -20, 0, -13, {{0, A, 1}, {4, A, -0.5f}}},
        {236, 3, "Feedback %", 0, 350, 350, {{2, A, 1}, {6, A, 1}}},
        {238, 1, "Delay Time ms", 0, 250, 125, {{2, T, 1}}},
        {238, 2, "DelayMod Depth", -200, 0, -79.99999f, {{0, A, 1}}},
        {238, 4, "Wet Mix 1", 0, 450, 188, {{2, L, 1}, {2, R, 1}}},
        {238, 5, "Wet Mix 2", 0, 450, 66, {{1, L, 1}, {1, R, 1}}},
        {239, 1, "Delay Time hz", 150, 500, 250, {{2, T, 1}}},
        {239, 3, "Bandpass Frq hz", 30, 2000, 1000.00006f, {{4, T, 1}}},
        {239, 5, "Wet Mix", 0, 150, 52.5f, {{4, L, 1}, {4, R, 1}, {1, L, 0.35f}, {1, R, 0.35f}}},
        {240, 2, "DelayMod Depth", -200, 0, -70.00001f, {{0, A, 1}}},
        {240, 5, "Wet Mix", 0, 150, 50, {{4, L, 1}, {4, R, 1}, {1, L, 0.35f}, {1, R, 0.35f}}},
        {241, 3, "Delay Time ms", 0, 500, 250, {{1, T, 1}, {5, T, 1}, {7, T, 1}}},
        {242, 0, "LFO Init Phase\xA1", 0, 360, 180, {{0, Ph, 1}}},
        {242, 2, "Delay Time ms", 0, 550, 550, {{1, T, 1}}},
        {242, 3, "LFO Rate Hz", 0.05f, 0.4f, 0.2f, {{0, F, 1}}},
        {243, 2, "LFO Rate Hz", 0.05f, 0.4f, 0.2f, {{0, F, 1}}},
        {243, 3, "Delay Time ms", 0, 1100, 550, {{1, T, 1}}},
        {244, 0, "LFO Init Phase\xA1", 0, 360, 315, {{0, Ph, 1}}},
        {244, 2, "LFO Rate Hz", 0.05f, 0.6f, 0.3f, {{0, F, 1}}},
        {245, 0, "LFO Rate Hz", 0.1f, 1, 0.5f, {{0, F, 1}, {4, F, 1}}},
        {245, 1, "PitchMod Depth", 0, 100, 50, {{0, A, 1}, {4, A, 1}}},
        {245, 3, "Delay Time ms", 0, 500, 250, {{1, T, 1}, {5, T, 1}}},
        {245, 4, "Wet Mix", 0, 420, 210, {{1, L, 1}, {1, R, 1}, {5, L, 1}, {5, R, 1}}},
        {245, 5, "Dry Mix", 0, 420, 0, {{7, L, 1}, {7, R, 1}}},
        {246, 2, "DelayMod Depth", -66, 0, -33, {{0, A, 1}}},
        {247, 2, "PitchTrk Int ms", 20, 160, 80, {{0, Ph, 1}}},
        {247, 3, "Pitch Scale", 0, 400, 200, {{0, A, 1}, {0, B, 1}}},
        {248, 1, "PitchTrk Hi  Hz", 150, 500, 300, {{0, Q, 1}}},
        {248, 3, "Filter Q", 1, 10, 5, {{1, Q, 1}}},
        {248, 4, "Wet Mix", 0, 250, 125, {{1, L, 1}, {1, R, 1}}},
        {248, 5, "Dry Mix", 0, 250, 50, {{2, L, 1}, {2, R, 1}}},
        {249, 4, "Wet Mix", 0, 1000, 560, {{1, L, 1}, {1, R, 0.25f}}},
        {249, 5, "Dry Mix", 0, 1000, 133, {{2, R, 1}, {2, L, 0.25f}}},
        {250, 2, "FilterFrq Scale", 0, 500, 400, {{0, A, 1}}},
        {250, 4, "Wet Mix", 0, 600, 400, {{1, L, 1}, {1, R, 1}}},
        {250, 5, "Dry Mix", 0, 600, 100, {{2, L, 1}, {2, R, 1}}},
        {251, 4, "Vibrato Depth", 0, 20, 10, {{4, A, 1}}},
        {251, 5, "Wet Mix", 0, 800, 400.00006f, {{1, L, 1}, {1, R, 1}}},
        {252, 0, "PitchTrk Lo hz", 50, 500, 160, {{0, T, 1}}},
        {252, 2, "PitchTrk Int ms", 15, 50, 20, {{0, Ph, 1}}},
        {253, 1, "Feedback", -90, 198, 198, {{1, A, 1}}},
        {253, 2, "DelayMod Depth", 0, 200, 90, {{2, A, 1}}},
        {254, 1, "Delay Mod Depth", 0, 800, 600, {{0, A, 1}}},
        {254, 3, "Dry Mix", 0, 400, 15.000001f, {{2, L, 1}, {2, R, 1}}},
        {255, 3, "Power Distort", 0.4f, 2, 0.75f, {{1, T, 1}}},
        {255, 5, "Noise Volume", 0, 1500, 840, {{2, L, 1}, {2, R, 1}}},
        {256, 1, "PitchTrk Hi hz", 150, 2000, 300, {{0, Q, 1}, {1, Q, 1}, {4, Q, 1}, {5, Q, 1}}},
        {256, 2, "PitchTrk Int ms", 20, 100, 31.04f,
         {{0, Ph, 1}, {1, Ph, 1.1935484f}, {4, Ph, 1.3870968f}, {5, Ph, 1.7096775f}}},
        {257, 0, "PitchTrk Lo  Hz", 50, 500, 160, {{0, T, 1}, {1, T, 1}, {4, T, 1}, {5, T, 1}}},
        {257, 2, "PitchTrk Int ms", 20, 60, 25,
         {{0, Ph, 1}, {1, Ph, 1.2f}, {4, Ph, 1.4f}, {5, Ph, 1.7f}, {3, T, 4.8f}}},
        {257, 4, "Vibrato Depth", 0, 10, 5, {{6, A, 1}}},
        {257, 5, "Output Volume", 0, 200, 100, {{2, L, 1}, {2, R, 1}}},
    };
    // clang-format on
    ExpectSliderRows(rows);
}

// ---- In use: the programs selected in a plug-in instance --------------------

// Program 257 stores its vibrato amount as 0.049999997 beside a slider value
// of 5 (percent): what 5 x 0.01 gives in single precision. Selecting the
// program and moving the slider to that value both write it back unchanged.
TEST(PitchBanksInUse, TheThereminVibratoAmountSurvivesItsSlider) {
    // The bank data is checked before any plug-in exists, so a failure here points at the stored
    // program rather than at slider handling.
    ASSERT_TRUE(SameFloat(P(257).modAmp[6][0], 0.049999997f));
    ASSERT_TRUE(SameFloat(P(257).panel.sliderCurrent[4], 5));

    test::Plugin p(44100, 64);
    ASSERT_TRUE(p->loadpreset(257));  // selection writes every slider's links
    EXPECT_TRUE(SameFloat(p.program().modAmp[6][0], 0.049999997f));
    // On the linear 0 to 10 curve, 0.2 moves the slider to 2. That makes the later return to 0.5 a
    // real change that sets sliderChanged.
    p->setParameter(4, 0.2f);
    // The block applies the move to 2 before the slider is sent back.
    p.block();
    p->setParameter(4, 0.5f);  // back: linear curve over 0..10, the value 5
    EXPECT_TRUE(SameFloat(p.program().panel.sliderCurrent[4], 5));
    // The flag raised by setParameter stays set until a block runs; the next block clears it.
    ASSERT_TRUE(p->sliderChanged[4]);
    p.block();
    EXPECT_FALSE(p->sliderChanged[4]);
    // After the block reapplies the link, the amount equals the bank's stored float, because 5 ×
    // 0.01 in single precision gives exactly 0.049999997.
    EXPECT_TRUE(SameFloat(p.program().modAmp[6][0], 0.049999997f));
    // The vibrato slider still drives the amount.
    p->setParameter(4, 1.0f);
    // The top of the range must reach the amount as 10 × 0.01f, showing the link still writes
    // after the round trip.
    p.block();
    EXPECT_TRUE(SameFloat(p.program().modAmp[6][0], 10 * 0.01f));
}

// What a host is shown: program names cut to 24 characters, parameter names
// and units split at the description's last blank, and the parameter value
// of sliders whose curve is linear (a phase, a delay time).
TEST(PitchBanksInUse, HostNamesUnitsAndValues) {
    // The text buffer has room for any program name, parameter name or label read below.
    test::Plugin p;
    char text[64];
    // The name is asked for by index. The stored 25-character "Crystal Gliss Alternating" comes
    // back as its first 24 characters, and 239 likewise loses its final 'p'.
    ASSERT_TRUE(p->getProgramNameIndexed(0, 236, text));
    EXPECT_STREQ(text, "Crystal Gliss Alternatin");
    ASSERT_TRUE(p->getProgramNameIndexed(0, 239, text));
    EXPECT_STREQ(text, "Gliss Down + Filter Swee");

    struct Split {
        int program, slider;
        const char* name;
        const char* unit;
    };
    // clang-format off
    const Split splits[] = {
        {217, 3, "Feed-", "Forward"},     {217, 4, "Feedback", " "},        {227, 1, "DelayMod", "Depth"},
        {215, 2, "Delay Time", "ms."},    {224, 2, "Shift", "120=oct"},     {234, 1, "Pitch", "Shift"},
        {235, 1, "Pitch", "Control"},     {231, 2, "SubOct (R)", "Mix"},    {237, 4, "Wet Mix", "1"},
        {243, 1, "Delay", "ModDepth"},    {243, 0, "LFO Init", "Phase\xA1"}, {247, 0, "PitchTrk Lo ", "Hz"},
        {249, 1, "PitchTrk Hi ", "hz"},   {252, 0, "PitchTrk Lo", "hz"},    {247, 3, "Pitch", "Scale"},
        {255, 2, "Pitch Scale", "%"},     {252, 3, "Freq Mod", "Depth"},    {253, 1, "Feedback", " "},
        {236, 5, "---", ""},
    };
    // clang-format on
    for (const Split& c : splits) {
        SCOPED_TRACE(::testing::Message() << "program " << c.program << " slider " << c.slider);
        // Each split is read after selecting its program, because names and labels come from the
        // current program's slider descriptions.
        ASSERT_TRUE(p->loadpreset(c.program));
        // The name is the text before the description's last blank and the unit the text after it.
        // "PitchTrk Lo  Hz" keeps one of its two blanks on the name side. A description with no
        // blank, such as "Feedback", yields a unit of one blank. Program 236's slider 5, past its
        // five linked sliders and with an empty description, reads "---" with an empty unit.
        p->getParameterName(c.slider, text);
        EXPECT_STREQ(text, c.name);
        p->getParameterLabel(c.slider, text);
        EXPECT_STREQ(text, c.unit);
    }

    struct Value {
        int program, slider;
        float value;
    };
    // Each value is the slider's position on its linear range. 242's phase of 180 in 0..360 gives
    // 0.5, and 244's 315 gives 0.875, which is also the 7π/4 (5.497787) stored as its oscillator
    // phase. 242's delay of 550 in 0..550 gives 1, and 243's 550 in 0..1100 gives 0.5.
    const Value values[] = {{243, 0, 0}, {242, 0, 0.5f}, {244, 0, 0.875f}, {242, 2, 1}, {243, 3, 0.5f}};
    for (const Value& v : values) {
        ASSERT_TRUE(p->loadpreset(v.program));
        // EXPECT_FLOAT_EQ tolerates a few units in the last place, unlike the bit-exact SameFloat
        // used for stored bank values.
        EXPECT_FLOAT_EQ(p->getParameter(v.slider), v.value) << "program " << v.program << " slider " << v.slider;
    }
}

}  // namespace
