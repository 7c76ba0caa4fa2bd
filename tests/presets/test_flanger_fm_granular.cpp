// The Flanger, FM and Granular banks (programs 121 to 163): spot values
// typed by hand from the program listings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/presets/BankExpectations.h"

using namespace vyk;
using namespace vyk::test;

namespace {

// First program of the range these tests cover. Arrays below are sized kLast - kFirst + 1, which
// is 43, and are indexed with n - kFirst, so program 121 maps to index 0.
constexpr int kFirst = 121;
// Last program of the range. The range is inclusive, so loops run with n <= kLast.
constexpr int kLast = 163;

// Compares the bit patterns from FloatBits rather than the values. So -0.0f and 0.0f count as
// different, and a float one step away from the expected one fails. The streamed message uses the
// default six-digit precision, so two floats that differ only in the last bit can print alike, as
// "3 vs 3".
void ExpectFloat(float actual, float expected, const std::string& what) {
    EXPECT_EQ(FloatBits(actual), FloatBits(expected)) << what << ": " << actual << " vs " << expected;
}

// Goes through every program in the range and checks maxDelaySamples against a table typed per
// program. The trailing comments on each table row give the programs that row covers.
TEST(FlangerFMGranularBanks, MaxDelaySamplesAsSaved) {
    // maxDelaySamples as the programs were saved: the split's value for their
    // Delay modules, except the six programs that kept an older one.
    const int32_t kMaxDelay[kLast - kFirst + 1] = {
        262144, 262144, 262144, 262144, 262144, 262144, 262144, 262144, 262144,  // 121-129
        524288, 65536,  524288, 524288, 65536,                                   // 130-134
        262144, 262144, 262144, 262144, 262144,                                  // 135-139
        1,      524288, 1,      1,      1,      1,                               // 140-145
        524288, 524288, 524288, 262144, 524288, 524288, 524288,                  // 146-152
        524288, 524288, 65536,  65536,  65536,  65536,                           // 153-158
        262144, 262144, 262144, 65536,  131072,                                  // 159-163
    };
    // Program n reads slot n - kFirst. For example, n = 131 gives index 10, which is the 65536 on
    // the 130-134 row. Streaming n tags each failure with its program number.
    for (int n = kFirst; n <= kLast; ++n) EXPECT_EQ(P(n).maxDelaySamples, kMaxDelay[n - kFirst]) << n;
}

// Names are listed in program order, 121 first. So kNames[i] belongs to program kFirst + i.
TEST(FlangerFMGranularBanks, NamesInOrder) {
    // clang-format off
    const char* kNames[kLast - kFirst + 1] = {
        "Allpass PseudoPhaser", "Double Bifurcated Sprocket Fl.", "Echo + Flange",
        "EnvFol->ExtremeFlangeEcho", "Extreme Flange + Echo", "Extreme Flange + Echo Expl.",
        "Flange + Echo", "Flange + Echo 2", "Flange 1", "Flange 2", "FlangeVerb", "Quib Flangers",
        "Random Flange", "Submarine", "Tape Flange", "Thru-Zero Flange", "Vocal Flange", "XFlange",
        "2 to 1 Flange",
        "Car Alarm", "FM-ed Delay Mod", "Ray Gun", "Siren", "Telephone Ring", "Two-tone siren",
        "Auto Freeze Pan", "Auto Freeze Pan 2", "Capture & Loop", "DoubleFreeze", "Freeze", "Freeze Boing",
        "Freeze Boing discrete", "Freeze Boingfest", "Freeze Pan", "Granular Stretch Echo",
        "Granular Stretch Echo 2", "Granular Synth", "Granular Synth 2", "Reverse Playback 1 Sec.",
        "Reverse Playback 2 Sec.", "Reverse Stutter", "Stutter", "Stutter Pan",
    };
    // clang-format on
    ExpectNames(kFirst, kNames);
    // Program 122's name has 30 characters: "Double", "Bifurcated", "Sprocket" and "Fl." with
    // three spaces. strlen stops at the first zero byte, so a name cut short in storage would give
    // less than 30.
    EXPECT_EQ(std::strlen(P(122).nameSav), 30u);  // the longest name, stored whole
}

// Each row names its own program, and the table is not in program order (144 comes before 142).
// The strings keep double spaces and trailing spaces exactly as typed.
TEST(FlangerFMGranularBanks, CommentsKeepEveryBlank) {
    // clang-format off
    const CommentRow kComments[] = {
        {121, "Allpass PseudoPhaser"},
        {122, "Two parallel flangers with the same modulation rate and depth, but different delay times."},
        {129, "Simple flanger "},
        {131, "Flanger feeds a series of 3 interconnected delays  for a reverberant flange effect."},
        {132, "Self-modulating flanger, in which the envelope of the signal  is used to modulate the flanger "
              "delay time. "},
        {133, "A low-pass filtered noise is used to modulate the flanger delay time. "},
        {135, "Gentle tape flange.  Use for vocals, etc."},
        {137, "Double flange for vocals"},
        {140, "The negative modulation depth makes the sawtooth wave  slide down instead of up."},
        {144, "Mod Depth controls the musical interval produced by the square LFO. (For a major 3rd interval, "
              "square root of 5/4 yields 1.095 -> 9.5% mod.)"},
        {142, "Simple FM effect"},
        {149, "2 narrow granular pulses gate the audio, which is then delayed and looped. "},
        {154, "A narrow granular pulse gates the audio, which is delayed, looped & panned. (Reclick the Preset "
              "name to sample a new segment.)"},
        {158, "A narrow granular pulse gates the audio, which is then multitap delayed. Adjust the 1st 3 "
              "sliders to get different effects. E&F enable more repeats."},
        {161, "This gates the audio with multiple granular pulses,  then reverses each set of three."},
    };
    // clang-format on
    ExpectComments(kComments);
    // The longest comment of these banks (148 characters) still ends inside its field.
    EXPECT_EQ(std::strlen(P(157).panel.kCommentS), 148u);
}

// The digits in each string match the module numbers that the spot rows check as on. For example,
// program 140's rows use modules 0 and 1, and its string is "017".
TEST(FlangerFMGranularBanks, ModulesThatAreOn) {
    // clang-format off
    const ModulesOnRow kOn[] = {
        {121, "0123457"}, {122, "012567"},  {123, "012457"},  {124, "012457"},  {125, "012457"},
        {126, "012457"},  {127, "012457"},  {128, "012457"},  {129, "012"},     {130, "0127"},
        {131, "012456"},  {132, "1247"},    {133, "1247"},    {134, "012456"},  {135, "012"},
        {136, "01457"},   {137, "0124567"}, {138, "012457"},  {139, "0124567"}, {140, "017"},
        {141, "1247"},    {142, "017"},     {143, "017"},     {144, "017"},     {145, "017"},
        {146, "01267"},   {147, "01267"},   {148, "0127"},    {149, "0124567"}, {150, "0127"},
        {151, "01267"},   {152, "01267"},   {153, "01267"},   {154, "01267"},   {155, "01234567"},
        {156, "01234567"}, {157, "01234567"}, {158, "01234567"}, {159, "01234567"}, {160, "01234567"},
        {161, "0124567"}, {162, "01234567"}, {163, "01234567"},
    };
    // clang-format on
    ExpectModulesOn(kOn);
}

// One row of a module table. Source details apply to pitched oscillators;
// p1..p3 are the process's own values (TC or power or filterFreq; filterQ or
// envFolThresh; envFolFract).
struct ModuleRow {
    // Program whose record the row checks; it is passed to P.
    int program;
    // Module index into the record's per-module arrays, as in p.wave[m] and p.mod[m][j].
    int m;
    // Always compared, and it decides whether the oscillator members below are checked at all.
    int16_t wave;
    // freq through phase are compared only when wave is one that IsPitched accepts. Their defaults
    // matter only for pitched rows that leave them unset.
    float freq = 0;
    // Default 1 stands unless a row overrides it, as program 122 module 0 does with 3.
    int16_t fBtn = 1;
    int16_t hzRpts = 1;
    // Default note 9 and octave 4 hold for pitched rows that don't set them. The FM rows override
    // both, as program 140 module 0 does with note 1 and octave 0.
    int16_t note = 9;
    int16_t oct = 4;
    float phase = 0;
    // Always compared, so a row that gives no process expects kProcNoProcess stored.
    int16_t process = kProcNoProcess;
    // Meaning depends on process: TC for a delay or envelope follower, power for raise-to-power,
    // and filterFreq for low-pass.
    float p1 = 0;
    // filterQ for low-pass, envFolThresh for the envelope follower. It is ignored by the other
    // processes.
    float p2 = 0;
    // envFolFract, read only for kProcEnvFollow.
    float p3 = 0;
    // With the default kModNoMod, slot A's dest and amp are not compared.
    int16_t modA = kModNoMod;
    int16_t destA = 0;
    float ampA = 0;
    // Slot B works like slot A. Most rows leave it at kModNoMod.
    int16_t modB = kModNoMod;
    int16_t destB = 0;
    float ampB = 0;
    // nullopt expects the left output unrouted and skips its level. Any value, 0 included, expects
    // the output routed at that level. For example, program 121 module 2 has outL = 0, so
    // chanOutBtn must be 1 and chanOutAmp must be exactly 0.
    std::optional<float> outL = std::nullopt;
    // Right channel, with the same rule as outL.
    std::optional<float> outR = std::nullopt;
};

// clang-format off
const ModuleRow kModuleRows[] = {
    // Flanger
    {.program = 121, .m = 2, .wave = kWaveStereoIn, .modA = kModMix, .destA = 3, .ampA = 2, .outL = 0, .outR = 0},
    {.program = 121, .m = 4, .wave = kWaveNoOsc, .process = kProcDelay, .p1 = 793.80005f, .modA = kModMix,
     .destA = 0, .ampA = -2.7f, .modB = kModMix, .destB = 1, .ampB = 3},
    {.program = 121, .m = 7, .wave = kWaveSine, .freq = 0.25f, .modA = kModDelayMod, .destA = 4, .ampA = 0.16f,
     .modB = kModDelayMod, .destB = 5, .ampB = 0.16f},
    {.program = 122, .m = 0, .wave = kWaveSine, .freq = 0.26666668f, .fBtn = 3, .hzRpts = 3,
     .modA = kModDelayMod, .destA = 2, .ampA = 0.95f, .modB = kModDelayMod, .destB = 6, .ampB = 0.95f},
    {.program = 122, .m = 5, .wave = kWaveNoOsc, .modA = kModMix, .destA = 6, .ampA = 0.7f, .outL = 4.05f,
     .outR = 4.05f},
    {.program = 122, .m = 7, .wave = kWaveStereoIn, .process = kProcNotUsed, .outL = 0, .outR = 0},
    {.program = 123, .m = 5, .wave = kWaveNoOsc, .process = kProcDelay, .p1 = 8820, .modA = kModMix, .destA = 4,
     .ampA = 1.0005f},
    {.program = 124, .m = 0, .wave = kWaveStereoIn, .process = kProcEnvFollow, .p1 = 1323, .p2 = 0,
     .p3 = 0.9994762f, .modA = kModDelayMod, .destA = 2, .ampA = 0.5f},
    {.program = 126, .m = 2, .wave = kWaveNoOsc, .process = kProcDelay, .p1 = 12281.851f, .modA = kModMix,
     .destA = 1, .ampA = 1.1999999f, .modB = kModMix, .destB = 4, .ampB = 1},
    {.program = 128, .m = 5, .wave = kWaveNoOsc, .process = kProcDelay, .p1 = 26460.002f, .modA = kModMix,
     .destA = 4, .ampA = 1.5f},
    {.program = 132, .m = 4, .wave = kWaveStereoIn, .process = kProcEnvFollow, .p1 = 2646, .p2 = 0,
     .p3 = 0.9997381f, .modA = kModDelayMod, .destA = 2, .ampA = 0.79999995f},
    {.program = 133, .m = 4, .wave = kWaveNoise, .process = kProcLowPass, .p1 = 0.2f, .p2 = 3,
     .modA = kModDelayMod, .destA = 2, .ampA = 80},
    {.program = 134, .m = 6, .wave = kWaveNoOsc, .process = kProcDelay, .p1 = 3483.9001f, .modA = kModMix,
     .destA = 6, .ampA = -1.75f, .modB = kModMix, .destB = 3, .ampB = 1, .outL = 1, .outR = 1},
    {.program = 135, .m = 2, .wave = kWaveNoOsc, .process = kProcDelay, .p1 = 132.3f, .modA = kModMix,
     .destA = 1, .ampA = -0.24f, .outL = 1.4f, .outR = 1.4f},
    {.program = 137, .m = 0, .wave = kWaveTriangle, .freq = 0.7f, .modA = kModDelayMod, .destA = 2, .ampA = 0.6f},
    {.program = 137, .m = 4, .wave = kWaveSine, .freq = -0.39999995f, .modA = kModDelayMod, .destA = 6,
     .ampA = 0.34000003f},
    {.program = 138, .m = 0, .wave = kWaveSine, .freq = 0.5400001f, .process = kProcRaiseToPwr, .p1 = 0.1f,
     .modA = kModDelayMod, .destA = 2, .ampA = 1},
    {.program = 139, .m = 1, .wave = kWaveLeftIn, .modA = kModMix, .destA = 2, .ampA = 1, .outL = 1.12f},
    {.program = 139, .m = 5, .wave = kWaveRightIn, .modA = kModMix, .destA = 6, .ampA = 1, .outR = 1.12f},
    // FM
    {.program = 140, .m = 0, .wave = kWaveSaw, .freq = 2.6999998f, .note = 1, .oct = 0, .phase = 3.1415927f,
     .modA = kModFreqMod, .destA = 1, .ampA = -0.20999998f},
    {.program = 140, .m = 1, .wave = kWaveSine, .freq = 750, .note = 1, .oct = 6, .outL = 0.16f, .outR = 0.16f},
    {.program = 141, .m = 1, .wave = kWaveSine, .freq = 3.5f, .note = 7, .oct = -3, .modA = kModFreqMod,
     .destA = 2, .ampA = 0.25f},
    {.program = 141, .m = 2, .wave = kWaveSine, .freq = 9.999999f, .note = 0, .oct = 2, .modA = kModDelayMod,
     .destA = 4, .ampA = 0.001f},
    {.program = 141, .m = 4, .wave = kWaveStereoIn, .process = kProcDelay, .p1 = 13230.001f, .outL = 1.1999999f,
     .outR = 1.1999999f},
    {.program = 141, .m = 7, .wave = kWaveNoOsc, .process = kProcNotUsed, .outL = 0, .outR = 0},
    {.program = 142, .m = 1, .wave = kWaveSine, .freq = 1108.7f, .note = 1, .oct = 6, .outL = 0.16f, .outR = 0.16f},
    {.program = 144, .m = 0, .wave = kWaveSquare, .freq = 10, .modA = kModFreqMod, .destA = 1, .ampA = 0.0954f},
    {.program = 144, .m = 1, .wave = kWaveSine, .freq = 1000.00006f, .note = 0, .oct = 6, .outL = 0.19999999f,
     .outR = 0.19999999f},
    {.program = 145, .m = 1, .wave = kWaveSine, .freq = 700, .note = 1, .oct = 6, .process = kProcRaiseToPwr,
     .p1 = 2, .outL = 0.17999999f, .outR = 0.17999999f},
    // Granular
    {.program = 146, .m = 0, .wave = kWaveSine, .freq = 0.50000006f, .fBtn = 1, .hzRpts = 2, .phase = 1.5707964f,
     .process = kProcRaiseToPwr, .p1 = -50, .modA = kModRingMod, .destA = 1, .ampA = 1},
    {.program = 146, .m = 6, .wave = kWaveSine, .freq = 2, .process = kProcRaiseToPwr, .p1 = 0.5f,
     .modA = kModPanMod, .destA = 2, .ampA = 0.79999995f},
    {.program = 147, .m = 2, .wave = kWaveNoOsc, .process = kProcDelay, .p1 = 12485.982f, .modA = kModMix,
     .destA = 2, .ampA = 1.8444133f, .outL = 2.3999999f, .outR = 2.3999999f},
    {.program = 149, .m = 4, .wave = kWaveSine, .freq = 0.0802215f, .fBtn = 2, .hzRpts = 2, .phase = 1.3962634f,
     .process = kProcRaiseToPwr, .p1 = -50, .modA = kModRingMod, .destA = 5, .ampA = 1},
    {.program = 151, .m = 0, .wave = kWaveSine, .freq = 0.07993591f, .fBtn = 2, .hzRpts = 2, .phase = 1.5707964f,
     .process = kProcRaiseToPwr, .p1 = -50.000004f, .modA = kModRingMod, .destA = 1, .ampA = 1},
    {.program = 152, .m = 2, .wave = kWaveNoOsc, .process = kProcDelay, .p1 = 8268.751f, .modA = kModMix,
     .destA = 2, .ampA = 1.9499999f, .outL = 1.8f, .outR = 1.8f},
    {.program = 154, .m = 0, .wave = kWaveSine, .freq = 0.025557216f, .fBtn = 2, .hzRpts = 2, .phase = 1.5707964f,
     .process = kProcRaiseToPwr, .p1 = -50, .modA = kModRingMod, .destA = 1, .ampA = 1},
    {.program = 155, .m = 3, .wave = kWaveSine, .freq = 0.07977568f, .fBtn = 2, .hzRpts = 2, .phase = 0.19722219f,
     .process = kProcRaiseToPwr, .p1 = 20, .modA = kModRingMod, .destA = 7, .ampA = 1},
    {.program = 156, .m = 7, .wave = kWaveStereoIn, .process = kProcDelay, .p1 = 15876.001f, .outL = 2.5f,
     .outR = 2.5f},
    {.program = 157, .m = 0, .wave = kWaveSine, .freq = 5.304f, .process = kProcRaiseToPwr, .p1 = -5.059f,
     .modA = kModRingMod, .destA = 1, .ampA = 1},
    {.program = 157, .m = 6, .wave = kWaveNoOsc, .process = kProcDelay, .p1 = 9437.4f, .modA = kModMix, .destA = 7,
     .ampA = 1, .outL = 0, .outR = 0},
    {.program = 158, .m = 5, .wave = kWaveNoOsc, .process = kProcDelay, .p1 = 17640, .modA = kModMix, .destA = 6,
     .ampA = 1, .outR = 1.875f},
    {.program = 159, .m = 0, .wave = kWaveSaw, .freq = 1, .phase = 4.712389f, .modA = kModDelayMod, .destA = 1,
     .ampA = 1},
    {.program = 159, .m = 7, .wave = kWaveSine, .freq = 1, .phase = 3.1415927f, .modA = kModAmplMod, .destA = 6,
     .ampA = 1},
    {.program = 160, .m = 5, .wave = kWaveStereoIn, .process = kProcDelay, .p1 = 88200, .modA = kModMix,
     .destA = 6, .ampA = 1},
    {.program = 161, .m = 2, .wave = kWaveSine, .freq = 1.4999999f, .phase = 4.1887903f,
     .process = kProcRaiseToPwr, .p1 = -2.0000005f, .modA = kModRingMod, .destA = 6, .ampA = 1},
    {.program = 161, .m = 5, .wave = kWaveStereoIn, .process = kProcDelay, .p1 = 9922.5f, .outL = 1.5999999f,
     .outR = 1.5999999f},
    {.program = 162, .m = 0, .wave = kWaveSine, .freq = 1, .process = kProcRaiseToPwr, .p1 = -9.999997f,
     .modA = kModRingMod, .destA = 1, .ampA = 1},
    {.program = 163, .m = 3, .wave = kWaveSine, .freq = 1.9999999f, .process = kProcRaiseToPwr, .p1 = 0.5f,
     .modA = kModPanMod, .destA = 2, .ampA = 0.79999995f},
    {.program = 163, .m = 6, .wave = kWaveNoOsc, .process = kProcDelay, .p1 = 8820, .modA = kModMix, .destA = 7,
     .ampA = 1, .outL = 0, .outR = 0},
};
// clang-format on

bool IsPitched(int16_t wave) {
    // The waves whose freq, fBtn, kHzRptsS, note, oct and initPhase ModuleSpotValues compares.
    // Inputs, noise and kWaveNoOsc leave those members unchecked.
    return wave == kWaveSine || wave == kWaveTriangle || wave == kWaveSquare || wave == kWaveSaw ||
           wave == kWaveSineLFO;
}

// Checks each hand-typed module row against the loaded record. This covers source details, the
// parameters of the row's process, both modulation slots and both output channels.
TEST(FlangerFMGranularBanks, ModuleSpotValues) {
    // A program can have several rows, one per module checked. Modules not listed for a program
    // are not examined here.
    for (const ModuleRow& r : kModuleRows) {
        // Every failure inside this iteration carries the program and module, since the EXPECTs
        // below mostly don't print them.
        SCOPED_TRACE("program " + std::to_string(r.program) + " module " + std::to_string(r.m));
        const ourSettingsRecord& p = P(r.program);
        const int m = r.m;
        // Every listed module is expected to be on, so a row can't describe a module that is off.
        EXPECT_EQ(p.oscOn[m], 1);
        EXPECT_EQ(p.wave[m], r.wave);
        // Program 133 module 4 is noise, so its freq of 0, the default, is never compared with the
        // record.
        if (IsPitched(r.wave)) {
            ExpectFloat(p.freq[m], r.freq, "freq");
            EXPECT_EQ(p.fBtn[m], r.fBtn);
            EXPECT_EQ(p.panel.kHzRptsS[m], r.hzRpts);
            EXPECT_EQ(p.note[m], r.note);
            EXPECT_EQ(p.oct[m], r.oct);
            ExpectFloat(p.initPhase[m], r.phase, "initPhase");
        }
        // Compared before the switch, so a wrong process fails here even when the switch then
        // checks another member set.
        EXPECT_EQ(p.process[m], r.process);
        // Picks which record members p1..p3 stand for. Processes not named, such as kProcNoProcess
        // and kProcNotUsed, have no parameter checked.
        switch (r.process) {
        case kProcDelay: ExpectFloat(p.TC[m], r.p1, "TC"); break;
        case kProcRaiseToPwr: ExpectFloat(p.power[m], r.p1, "power"); break;
        // Example: program 124 module 0 expects TC 1323, envFolThresh 0 and envFolFract 0.9994762.
        case kProcEnvFollow:
            ExpectFloat(p.TC[m], r.p1, "TC");
            ExpectFloat(p.envFolThresh[m], r.p2, "envFolThresh");
            ExpectFloat(p.envFolFract[m], r.p3, "envFolFract");
            break;
        // Example: program 133 module 4 expects filterFreq 0.2 and filterQ 3.
        case kProcLowPass:
            ExpectFloat(p.filterFreq[m], r.p1, "filterFreq");
            ExpectFloat(p.filterQ[m], r.p2, "filterQ");
            break;
        default: break;
        }
        // Packs slots A and B into arrays, so index j lines up with p.mod[m][j] and the two slots
        // share one loop.
        const int16_t types[2] = {r.modA, r.modB};
        const int16_t dests[2] = {r.destA, r.destB};
        const float amps[2] = {r.ampA, r.ampB};
        for (int j = 0; j < 2; ++j) {
            EXPECT_EQ(p.mod[m][j], types[j]) << "slot " << j;
            // The slot type is always compared. For No Mod, dest and amp are skipped, so the row's
            // zero defaults are never tested for an unused slot.
            if (types[j] == kModNoMod) continue;
            EXPECT_EQ(p.dest[m][j], dests[j]) << "slot " << j;
            ExpectFloat(p.modAmp[m][j], amps[j], "modAmp " + std::to_string(j));
        }
        // An optional converts to true whenever it holds a value, even 0. The button therefore
        // expects 1 for outL = 0 and 0 only for nullopt.
        const std::optional<float> outs[2] = {r.outL, r.outR};
        for (int c = 0; c < 2; ++c) {
            // Compares the routing button for channel c; channel 0 is left, 1 is right.
            EXPECT_EQ(p.chanOutBtn[m][c], outs[c] ? 1 : 0) << "channel " << c;
            // The level is compared only when the row gives one, so unrouted channels may hold any
            // amp. Program 158 relies on this, and FactsGivenOnlyInProse checks those levels
            // itself.
            if (outs[c]) ExpectFloat(p.chanOutAmp[m][c], *outs[c], "chanOutAmp " + std::to_string(c));
        }
    }
}

// clang-format off
const SliderRow kSliderRows[] = {
    {121, 0, "Allpass Coeff", 0, 300, 270,
     {{0, kFieldModAmpA}, {1, kFieldModAmpA}, {4, kFieldModAmpA, -1}, {5, kFieldModAmpA, -1}}},
    {121, 3, "Allpass Delay ms", 0, 20, 18, {{4, kFieldTC}, {5, kFieldTC, 1.2222223f}}},
    {122, 0, "LFO Rate BPM", 4, 60, 16, {{0, kFieldFreq}}},
    {122, 2, "1st Delay Time ms", 0.1f, 5, 1.5f, {{2, kFieldTC}}},
    {122, 5, "Wet Mix", 0, 750, 405.00003f,
     {{5, kFieldOutAmpL}, {5, kFieldOutAmpR}, {6, kFieldOutAmpL}, {6, kFieldOutAmpR}}},
    {123, 0, "Flange LFO  hz", 0.02f, 1, 0.29999986f, {{0, kFieldFreq}}},
    {123, 4, "Echo Feedback", 0, 150, 100.05f, {{5, kFieldModAmpA}}},
    {128, 1, "Flange Delay ms", 0.01f, 4, 1.5f, {{2, kFieldTC}}},
    {131, 3, "Long Delay ms", 0, 100, 61, {{5, kFieldTC}, {4, kFieldTC, 1.2295082f}, {6, kFieldTC, 1.295082f}}},
    {133, 0, "Noise Cutoff Hz", 0.03f, 2, 0.2f, {{4, kFieldTC}}},
    {133, 6, "Dry Mix", 0, 200, 0, {{7, kFieldOutAmpL}, {7, kFieldOutAmpR}}},
    {134, 3, "Feedback", -175, 0, -175,
     {{2, kFieldModAmpA}, {4, kFieldModAmpA}, {5, kFieldModAmpA}, {6, kFieldModAmpA}}},
    {137, 1, "LFO 2 hz", -1, -0.03f, -0.39999995f, {{4, kFieldFreq}}},
    {137, 2, "DelayMod Depth", 0, 100, 60.000004f, {{0, kFieldModAmpA}, {4, kFieldModAmpA, 0.56666666f}}},
    {139, 4, "Wet Mix", 0, 300, 112,
     {{1, kFieldOutAmpL}, {2, kFieldOutAmpL}, {5, kFieldOutAmpR}, {6, kFieldOutAmpR}}},
    {140, 2, "Mod Depth", -100, 100, -20.999998f, {{0, kFieldModAmpA}}},
    {141, 3, "DelayMod Depth", 0, 2, 0.1f, {{2, kFieldModAmpA}}},
    {143, 3, "Raise to Power", 0, 5, 2, {{1, kFieldTC}}},
    {145, 0, "LFO Freq hz", 0.2f, 2.3999999f, 1.1999999f, {{0, kFieldFreq}}},
    {145, 3, "Power distort.", 0, 4, 2, {{1, kFieldTC}}},
    {148, 3, "Capture Rate (Hz)", 0, 2, 0.75f, {{0, kFieldFreq}}},
    {149, 0, "Power (width)", -100, 0, -50, {{0, kFieldTC}, {4, kFieldTC}}},
    {149, 3, "Init Phase1 \xA1", 0, 120, 90, {{0, kFieldPhase}}},
    {149, 4, "Init Phase2 \xA1", 0, 120, 80, {{4, kFieldPhase}}},
    {154, 2, "Feedback", 150, 199.8f, 199.8f, {{2, kFieldModAmpA}}},
    {155, 1, "Init Phase1 \xA1", 0, 90, 78.799995f, {{0, kFieldPhase}}},
    {155, 5, "Output Volume", 0, 500, 250,
     {{4, kFieldOutAmpL}, {4, kFieldOutAmpR}, {5, kFieldOutAmpL}, {5, kFieldOutAmpR}, {6, kFieldOutAmpL},
      {6, kFieldOutAmpR}, {7, kFieldOutAmpL}, {7, kFieldOutAmpR}}},
    {156, 4, "Init Phase4 \xA1", 0, 90, 11.299999f, {{3, kFieldPhase}}},
    {157, 2, "ms Time", 100, 500, 214, {{2, kFieldTC}, {4, kFieldTC}, {5, kFieldTC}, {6, kFieldTC}, {7, kFieldTC}}},
    {158, 1, "Power (width)", -20, -1, -1.9999995f, {{0, kFieldTC}}},
    {159, 0, "LFO Mod Rate hz", 0, 10, 1, {{0, kFieldFreq}, {4, kFieldFreq}, {3, kFieldFreq}, {7, kFieldFreq}}},
    {160, 1, "Delay Time ms.", 0, 4000, 2000, {{1, kFieldTC}, {5, kFieldTC}}},
    {161, 0, "Gate Rate Hz", 0.5f, 10, 1.4999999f,
     {{0, kFieldFreq}, {1, kFieldFreq}, {2, kFieldFreq}, {3, kFieldFreq}}},
    {161, 1, "Power (width)", -40, -0.0f, -2.0000005f, {{0, kFieldTC}, {1, kFieldTC}, {2, kFieldTC}, {3, kFieldTC}}},
    {161, 2, "Delay Time ms", 0, 550, 550, {{4, kFieldTC}, {5, kFieldTC, 0.4090909f}}},
    {163, 2, "ms Time", 0, 500, 200, {{2, kFieldTC}, {4, kFieldTC}, {5, kFieldTC}, {6, kFieldTC}, {7, kFieldTC}}},
    {163, 4, "Output Level 1-4", 0, 360, 240,
     {{1, kFieldOutAmpL}, {1, kFieldOutAmpR}, {2, kFieldOutAmpL}, {2, kFieldOutAmpR}, {4, kFieldOutAmpL},
      {4, kFieldOutAmpR}, {5, kFieldOutAmpL}, {5, kFieldOutAmpR}}},
};
// clang-format on

TEST(FlangerFMGranularBanks, SliderSpotValues) { ExpectSliderRows(kSliderRows); }

// A slider counts as unlinked when its first link slot, marked[s][0], is 0. The test checks both
// directions: listed pairs must be unlinked, and every other slider in the range must be linked.
TEST(FlangerFMGranularBanks, UnlinkedSliders) {
    // Pairs are (program, slider). Slider indices run from 0 up to kNumSliders - 1.
    const std::set<std::pair<int, int>> kUnlinked = {
        {124, 6}, {129, 6}, {130, 6}, {131, 6}, {132, 6}, {134, 6}, {135, 6}, {136, 6}, {139, 6}, {140, 5},
        {140, 6}, {142, 5}, {142, 6}, {143, 6}, {144, 5}, {144, 6}, {145, 6}, {150, 6}, {155, 6}, {156, 6},
        {159, 3}, {159, 4}, {159, 5}, {159, 6}, {160, 3}, {160, 4}, {160, 5}, {160, 6}, {161, 5}, {161, 6},
    };
    // Visits all 43 programs times kNumSliders sliders. For each one, the zero-first-link test
    // must agree with membership in kUnlinked.
    for (int n = kFirst; n <= kLast; ++n)
        for (int s = 0; s < kNumSliders; ++s)
            EXPECT_EQ(P(n).panel.marked[s][0] == 0, kUnlinked.count({n, s}) == 1) << "program " << n << " slider " << s;
}

// Checks values that the program listings give only in prose and not in any table. These are
// pending amplitude counts, unrouted levels, exact float bits, the degree byte and empty sliders.
TEST(FlangerFMGranularBanks, FactsGivenOnlyInProse) {
    // Pending amplitude counts of the two reverse-playback programs.
    for (int n : {159, 160})
        for (int m = 0; m < kNumModules; ++m)
            for (int c = 0; c < 2; ++c)
                EXPECT_EQ(P(n).numAmpIns[m][c], (m == 2 || m == 6) ? 1 : 0)
                    << "program " << n << " module " << m << " channel " << c;
    // Program 158 keeps 1.875 on the outputs its taps are not routed to.
    const ourSettingsRecord& p158 = P(158);
    // Pairs are (module, channel), with 0 for left and 1 for right. For example, module 5 has outR
    // = 1.875 in kModuleRows, and its left channel {5, 0} is unrouted here.
    const std::pair<int, int> kUnrouted[] = {{4, 1}, {5, 0}, {6, 1}, {7, 0}};
    // Structured bindings unpack each pair into module m and channel c.
    for (auto [m, c] : kUnrouted) {
        // The output is not routed, yet the next line expects the stored level to be 1.875. The
        // button and the level are independent members.
        EXPECT_EQ(p158.chanOutBtn[m][c], 0);
        // This level is not checked by ModuleSpotValues, which skips the level of channels a row
        // leaves as nullopt.
        ExpectFloat(p158.chanOutAmp[m][c], 1.875f, "unrouted level");
    }
    // Negative zero as a slider maximum.
    EXPECT_EQ(FloatBits(P(161).panel.sliderMax[1]), 0x80000000u);
    // signbit gives the same answer by another route and holds for any negative value, zero
    // included.
    EXPECT_TRUE(std::signbit(P(161).panel.sliderMax[1]));
    // Exact floats: the nearest float to 0.1, and 3.0000002 is not 3.
    EXPECT_EQ(FloatBits(P(122).panel.sliderMin[2]), 0x3DCCCCCDu);
    // A bit comparison tells this value from 3.0f, which is 0x40400000, one unit away.
    EXPECT_EQ(FloatBits(P(122).panel.sliderCurrent[3]), 0x40400001u);
    // The degree sign is the single byte 0xA1 ending the description.
    const char* desc = P(149).panel.kDescS[3];
    // "Init Phase1 " is 12 characters, so a length of 13 leaves room for exactly one more byte
    // before the terminator.
    EXPECT_EQ(std::strlen(desc), 13u);
    // The cast avoids sign extension. With a signed char, desc[12] would be negative and never
    // equal 0xA1.
    EXPECT_EQ(static_cast<unsigned char>(desc[12]), 0xA1);
    // Sliders left without links: nothing but an empty list.
    const std::pair<int, int> kEmpty[] = {{124, 6}, {129, 6}, {159, 6}, {140, 5}};
    // Structured bindings unpack each pair into program n and slider s.
    for (auto [n, s] : kEmpty) {
        // Binds the panel once per pair, so the three checks below read from the same record.
        const SettingsPanel& panel = P(n).panel;
        // Restates the unlinked rule for this slider; an empty list starts with 0.
        EXPECT_EQ(panel.marked[s][0], 0);
        // A zero first byte makes the description an empty string.
        EXPECT_EQ(panel.kDescS[s][0], 0);
        // A bit compare with 0 rejects -0.0f, which sliderMax[1] of program 161 shows can occur. A
        // plain == 0 would accept it.
        EXPECT_EQ(FloatBits(panel.sliderMax[s]), 0u);
    }
}

}  // namespace
