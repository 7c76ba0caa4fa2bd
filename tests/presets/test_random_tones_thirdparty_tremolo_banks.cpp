// The Random, Test Tones, Third Party and Tremolo banks (programs 258 to
// 300). Expected values are typed by hand from the program listings, not
// derived from the bank code.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "presets/Banks.h"
#include "record/SettingsRecord.h"
#include "tests/core/PluginFixture.h"

using namespace vyk;
using namespace vyk::test;

namespace {

// One row per bank: where its programs start and how many it writes; first + count is the end
// position the loader must return, and the four rows together cover programs 258 to 300.
struct Bank {
    const char* category;
    BankFunction load;
    int32_t first;
    int32_t count;
    // Matches the slot each bank takes in the installed library's presetCategories (17 to 20); the
    // selection tests below index those slots directly.
    int32_t categoryIndex;
};

// The ranges are contiguous: 258+8 = 266, 266+8 = 274, 274+19 = 293 and 293+8 = 301, so the four
// banks fill exactly 43 programs with no gap or overlap.
const Bank kBanks[] = {
    {"Random", LoadRandomPresets, 258, 8, 17},
    {"Test Tones", LoadTestTonesPresets, 266, 8, 18},
    {"Third Party", LoadThirdPartyPresets, 274, 19, 19},
    {"Tremolo", LoadTremoloPresets, 293, 8, 20},
};

// Compares raw bytes, so padding bytes count too; a record the loaders never touch must stay
// all-zero to pass.
bool IsZero(const void* p, size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i)
        if (b[i] != 0) return false;
    return true;
}

// Cuts the fixed-width field to the length FieldTextLen reports, so the expected strings must
// match that many characters exactly, inner and trailing blanks included.
std::string Text(const char* field, size_t width) { return std::string(field, FieldTextLen(field, width)); }

// The four banks installed at their places in a zeroed table.
class RandomToTremoloBanks : public ::testing::Test {
protected:
    // Builds one full-size table for every TEST_F in the suite and runs each loader at its own
    // start, so program n sits at index n. Tests only read it afterwards.
    static void SetUpTestSuite() {
        table = new std::vector<ourSettingsRecord>(kNumPrograms);
        for (const Bank& b : kBanks) b.load(table->data(), b.first);
    }
    // Runs once after the last test of the suite; resetting the pointer keeps a later use from
    // reaching freed memory.
    static void TearDownTestSuite() {
        delete table;
        table = nullptr;
    }
    // Indexes by program number with no bounds check, so n must lie below kNumPrograms.
    static const ourSettingsRecord& P(int n) { return (*table)[n]; }
    // Shared by all tests of the fixture and written only in SetUpTestSuite.
    static std::vector<ourSettingsRecord>* table;
};
std::vector<ourSettingsRecord>* RandomToTremoloBanks::table = nullptr;

::testing::AssertionResult SameFloat(float actual, float expected) {
    // Compares bit patterns, which is stricter than an epsilon or ULP match: 0.0 and -0.0 differ.
    // So every expected literal below, such as 1.1999999f, is the exact stored float.
    if (FloatBits(actual) == FloatBits(expected)) return ::testing::AssertionSuccess();
    // Prints each value both in decimal and as hex bits, because two floats can print the same in
    // decimal yet differ in their last bit.
    return ::testing::AssertionFailure() << "got " << actual << " (0x" << std::hex << FloatBits(actual)
                                         << "), want " << expected << " (0x" << FloatBits(expected) << ")";
}

// Each bank returns its end, writes only its own records, and writes the
// same records wherever it starts.
TEST(RandomToTremoloBanksInstall, ReturnsEndAndWritesOnlyItsOwnRecords) {
    // Each bank is checked on its own fresh tables, so no bank's writes can hide another's.
    for (const Bank& b : kBanks) {
        // Puts the category name in every failure message from this iteration.
        SCOPED_TRACE(b.category);
        // Freshly zeroed full table, so any record the loader writes shows up as nonzero.
        std::vector<ourSettingsRecord> atHome(kNumPrograms);
        // The return is the index just past the last record written; for Third Party that is 274 +
        // 19 = 293.
        EXPECT_EQ(b.load(atHome.data(), b.first), b.first + b.count);
        for (int n = 0; n < kNumPrograms; ++n) {
            const bool own = n >= b.first && n < b.first + b.count;
            // A record must be nonzero exactly when it lies in the bank's own range, so this also
            // fails if a program of the bank is left entirely blank.
            EXPECT_EQ(IsZero(&atHome[n], sizeof(ourSettingsRecord)), !own) << "record " << n;
        }

        // One spare record past count acts as a sentinel that catches a write beyond the bank's
        // end.
        std::vector<ourSettingsRecord> atZero(b.count + 1);
        // Loaded at 0, the return must be count; this shows the end is computed from the start and
        // is not a fixed number.
        EXPECT_EQ(b.load(atZero.data(), 0), b.count);
        // The sentinel record must still be zero after the load.
        EXPECT_TRUE(IsZero(&atZero[b.count], sizeof(ourSettingsRecord)));
        // Byte-for-byte equality with the home load proves the content does not depend on the
        // start index.
        for (int k = 0; k < b.count; ++k)
            EXPECT_EQ(std::memcmp(&atZero[k], &atHome[b.first + k], sizeof(ourSettingsRecord)), 0)
                << "program " << b.first + k;
    }
}

// Covers all 43 programs at once, both the name text and the category of every record.
TEST_F(RandomToTremoloBanks, NamesAndCategoriesInOrder) {
    // Listed in program order, from 258 to 300.
    const char* names[] = {
        "Fluttery Filters", "Intruder Alert", "Overtones", "Random Bleeps", "Random Pigeons", "Swirly Random",
        "Swirly Random 2", "Swirly Random 3",
        "Add 50/60-cycle Hum", "Additive Synthesis", "Click Track", "Guitar Tuning", "Polyrhythmic Click Track",
        "Sine Wave Sweep", "Tone Generator", "White Noise",
        "Cop Radio", "Evil Triplets", "Extreme Wow&Flutter", "FlangerHell", "GrittyDelays", "HyPeR WaRp",
        "Tessaril 6", "Tessaril Sine", "PA Effect", "Paraboost EQ", "PTrk -> RM -> DDL", "Radio Prometheus",
        "Ring Worm", "Spasms", "Subtle Boings", "Super Flanger", "The Blech", "The Cauldron", "WeirdChorus",
        "CrossPan Tremolo", "EnvFol->AM&FM Trm", "Pan Tremolo", "RingMod Tremolo", "Squareish Tremolo",
        "Tremolo 1", "Triangle Tremolo", "60's Tremolo",
    };
    // Fails the build if a name is added or dropped: 8 + 8 + 19 + 8 = 43.
    static_assert(std::size(names) == 43);
    // Entry k belongs to program 258 + k.
    for (int k = 0; k < 43; ++k) EXPECT_EQ(Text(P(258 + k).nameSav, kNameLen), names[k]) << "program " << 258 + k;
    // Each record's category text must be its bank's category string.
    for (const Bank& b : kBanks)
        for (int n = b.first; n < b.first + b.count; ++n)
            EXPECT_EQ(Text(P(n).categorySav, kCategoryLen), b.category) << "program " << n;
}

// Spot checks on selected comments; the doubled blanks in 260, 271, 274 and 279 and the trailing
// blank in 277 must all survive in the stored text.
TEST_F(RandomToTremoloBanks, CommentsKeepTheirBlanks) {
    // A program number and its exact expected comment.
    struct Case { int program; const char* comment; };
    const Case cases[] = {
        {258, "Fluttery Filters"},
        {260, "We Sample/Hold modulate a lowpass filter which is  filtering a sawtooth wave."},
        {262, "Pigeon-like random preset"},
        {266, "This adds 50 or 60 cycle hum, with optional harmonics."},
        {267, "Slider A controls the frequency of the fundamental tone. The remaining sliders control the relative "
              "amplitudes of various harmonics."},
        {270, "Experiment with polyrhythms. 1st slider controls the overall rate. Use remaining sliders to turn "
              "multiples of that rate on or off."},
        {271, "This does an upward sine wave sweep from 0 hz to  twice the specified Carrier frequency."},
        {274, "The distortion slider works backwards.  The high mix & hipass vol sliders mix the undistorted highs "
              "back into the signal."},
        {277, "Flanger with feedback and echo. "},
        {279, "WaRpEd  Pitch Shifting & LFO Modulation"},
        {282, "Adjust delay time for faster or slower slap.  Add some feedback if desired."},
        {286, "The signal's amplitude envelope modulates a lowpass filter, and there's some ring modulation.."},
        {287, "Saw LFO modulates delay inside a feedback loop, causing distortion, robotic and flanging effects."},
        {294, "We track the amplitude envelope and use the result to amplitude- and frequency-modulate the tremolo, "
              "for a less regular, more natural effect."},
        {297, "The tremolo is generated by a sine-wave LFO that is squared off by raising it to a power and smoothed "
              "with a lowpass filter."},
        {300, "60's Tremolo"},
    };
    // Each comment is cut to kCommentLen through Text before it is compared.
    for (const Case& c : cases)
        EXPECT_EQ(Text(P(c.program).panel.kCommentS, kCommentLen), c.comment) << "program " << c.program;
}

// Which modules are on and how many sliders are linked (always the first
// ones) in every program; the others have no link, range or description.
TEST_F(RandomToTremoloBanks, ModulesOnAndLinkedSliders) {
    // on lists the digits of the modules that must be on; linked is how many leading sliders carry
    // a link.
    struct Case { int program; const char* on; int linked; };
    // For example, {266, "01", 4} requires modules 0 and 1 on, every other module off, and sliders
    // 0 to 3 linked.
    const Case cases[] = {
        {258, "01234567", 6}, {259, "0124567", 2},  {260, "017", 7},      {261, "01234567", 7},
        {262, "0123467", 7},  {263, "01234567", 6}, {264, "2367", 7},     {265, "01234567", 5},
        {266, "01", 4},       {267, "01234567", 6}, {268, "01247", 6},    {269, "0124567", 7},
        {270, "012347", 7},   {271, "01", 4},       {272, "0123", 6},     {273, "0", 1},
        {274, "0127", 6},     {275, "01247", 7},    {276, "0127", 7},     {277, "012457", 7},
        {278, "012347", 6},   {279, "01247", 7},    {280, "0127", 7},     {281, "0127", 7},
        {282, "0127", 6},     {283, "01", 4},       {284, "01245", 6},    {285, "01234567", 6},
        {286, "12567", 6},    {287, "01247", 7},    {288, "0147", 6},     {289, "01247", 7},
        {290, "023", 6},      {291, "0124", 7},     {292, "0127", 6},     {293, "0127", 4},
        {294, "0127", 7},     {295, "017", 4},      {296, "01245", 7},    {297, "027", 5},
        {298, "012", 4},      {299, "012", 4},      {300, "012", 4},
    };
    // One row per program in the four banks, so no program can be left out.
    static_assert(std::size(cases) == 43);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const ourSettingsRecord& p = P(c.program);
        // A module's on flag must be exactly 1 when its digit appears in the string and 0
        // otherwise; for 264, "2367" requires modules 0, 1, 4 and 5 off.
        for (int m = 0; m < kNumModules; ++m)
            EXPECT_EQ(p.oscOn[m], std::strchr(c.on, '0' + m) ? 1 : 0) << "module " << m;
        for (int s = 0; s < kNumSliders; ++s) {
            SCOPED_TRACE(s);
            // Linked sliders come first, so slider s is linked exactly when s < linked.
            if (s < c.linked) {
                // A linked slider needs a nonzero first link code and a non-empty description.
                EXPECT_NE(p.panel.marked[s][0], 0);
                EXPECT_GT(FieldTextLen(p.panel.kDescS[s], kDescLen), 0u);
            } else {
                // An unlinked slider must have no link codes, no scalings and no description
                // bytes.
                EXPECT_TRUE(IsZero(p.panel.marked[s], sizeof p.panel.marked[s]));
                EXPECT_TRUE(IsZero(p.panel.linkScaling[s], sizeof p.panel.linkScaling[s]));
                EXPECT_TRUE(IsZero(p.panel.kDescS[s], kDescLen));
                // ORing the bit patterns gives zero only when min, max and current are all +0.0; a
                // -0.0 would fail here.
                EXPECT_EQ(FloatBits(p.panel.sliderMin[s]) | FloatBits(p.panel.sliderMax[s]) |
                              FloatBits(p.panel.sliderCurrent[s]),
                          0u);
            }
        }
    }
}

// Module rows: source, process, both modulations and both outputs (an
// unrouted output holds no level).
TEST_F(RandomToTremoloBanks, ModuleRows) {
    // The expected module state: two modulation slots (kind, destination, amount) and the left and
    // right output button and level.
    struct Row {
        int program, module;
        int16_t wave, process;
        int16_t modA; int16_t destA; float ampA;
        int16_t modB; int16_t destB; float ampB;
        int16_t onL; float ampL; int16_t onR; float ampR;
    };
    // Short alias for an empty modulation slot, which also carries destination 0 and amount 0.
    const int16_t N = kModNoMod;
    // Sample rows, not every module. An unrouted output holds level 0, as in 258 module 0 right.
    // Amounts can also fall outside 0 to 1, for example 10 in 268 and -1 in 285.
    const Row rows[] = {
        {258, 0, kWaveStereoIn, kProcHighPass, kModPowerMod, 6, 0.96f, kModFreqMod, 2, 0.9f, 1, 1.1999999f, 0, 0},
        {258, 4, kWaveStereoIn, kProcBandPass, kModFreqMod, 1, 0.48f, kModAmplMod, 6, 0.39999998f, 0, 0, 1, 2.3999999f},
        {258, 7, kWaveLRIn, kProcDelay, kModMix, 5, 0.59f, kModMix, 1, 0.57f, 0, 0, 1, 2.3999999f},
        {259, 5, kWaveSaw, kProcLowPass, kModFilterFrq, 2, 0.38f, kModFreqMod, 6, 0.96999997f, 1, 0.53999996f, 0, 0},
        {259, 7, kWaveStereoIn, kProcNotUsed, N, 0, 0, N, 0, 0, 1, 0, 1, 0},
        {260, 0, kWaveSine, kProcSampHold, kModAmplMod, 1, 0.35999998f, kModFilterFrq, 1, 0.62f, 0, 0, 0, 0},
        {260, 1, kWaveSaw, kProcLowPass, kModMix, 0, 0.55f, N, 0, 0, 1, 0.39999998f, 1, 0.39999998f},
        {261, 0, kWaveSaw, kProcLowPass, kModDelayMod, 6, 0.36999995f, kModDelayMod, 6, 0.9799999f, 1, 0.32999998f, 1,
         0.32999998f},
        {261, 5, kWaveLeftIn, kProcRaiseToPwr, kModRingMod, 2, 0.49999994f, kModFreqMod, 1, 0.47f, 0, 0, 0, 0},
        {262, 1, kWaveTriangle, kProcDelay, kModFreqMod, 5, 0.52f, kModSHMod, 3, 0.44000003f, 0, 0, 0, 0},
        {262, 6, kWaveStereoIn, kProcPitchTrack, kModFilterFrq, 5, 0.85999995f, kModMix, 7, 0.52f, 1, 0.96f, 1, 0.96f},
        {263, 3, kWaveSquare, kProcLowPass, kModAmplMod, 0, 0.64f, kModSHMod, 7, 0.75f, 1, 0.25f, 1, 0.25f},
        {263, 7, kWaveSaw, kProcSampHold, kModPanMod, 5, 0.53999996f, kModMix, 1, 0.53f, 1, 0.25f, 0, 0},
        {264, 2, kWaveSquare, kProcPhaseShape, kModAmplMod, 1, 0.9f, kModRingMod, 6, 0.89f, 1, 0.106999986f, 1,
         0.106999986f},
        {264, 7, kWaveSine, kProcSampHold, N, 0, 0, kModFreqMod, 2, 0.63f, 1, 0.106999986f, 1, 0.106999986f},
        {265, 2, kWaveLeftIn, kProcEnvFollow, kModPowerMod, 5, 0.83f, kModPowerMod, 1, 0.47f, 1, 1, 0, 0},
        {265, 5, kWaveSquare, kProcRaiseToPwr, kModPowerMod, 4, 0.91999996f, kModPowerMod, 4, 0.41f, 1, 0.25f, 1, 0.25f},
        {266, 0, kWaveStereoIn, kProcNoProcess, N, 0, 0, N, 0, 0, 1, 1.2f, 1, 1.2f},
        {267, 5, kWaveSine, kProcNoProcess, N, 0, 0, N, 0, 0, 1, 0.061999995f, 1, 0.061999995f},
        {268, 0, kWaveSaw, kProcPhaseShape, kModMix, 1, 1, N, 0, 0, 0, 0, 0, 0},
        {268, 2, kWaveNoOsc, kProcHighPass, kModMix, 4, 10, N, 0, 0, 0, 0, 0, 0},
        {268, 4, kWaveNoOsc, kProcRaiseToPwr, N, 0, 0, N, 0, 0, 1, 0.5f, 1, 0.5f},
        {268, 7, kWaveStereoIn, kProcNotUsed, N, 0, 0, N, 0, 0, 1, 0, 1, 0},
        {269, 0, kWaveSine, kProcRaiseToPwr, N, 0, 0, N, 0, 0, 1, 1.75f, 1, 1.75f},
        {270, 0, kWaveSaw, kProcHighPass, kModMix, 7, 0, N, 0, 0, 0, 0, 0, 0},
        {270, 1, kWaveSaw, kProcHighPass, kModMix, 7, 9.999999f, N, 0, 0, 0, 0, 0, 0},
        {270, 7, kWaveNoOsc, kProcRaiseToPwr, N, 0, 0, N, 0, 0, 1, 0.5f, 1, 0.5f},
        {271, 0, kWaveSaw, kProcNoProcess, kModFreqMod, 1, 1, N, 0, 0, 0, 0, 0, 0},
        {271, 1, kWaveSine, kProcNoProcess, N, 0, 0, N, 0, 0, 1, 0.099999994f, 1, 0.099999994f},
        {272, 2, kWaveSquare, kProcQuantizeFrq, N, 0, 0, N, 0, 0, 1, 0, 1, 0},
        {273, 0, kWaveNoise, kProcNoProcess, N, 0, 0, N, 0, 0, 1, 0.099999994f, 1, 0.099999994f},
        {274, 0, kWaveStereoIn, kProcRaiseToPwr, kModMix, 1, 1, N, 0, 0, 0, 0, 0, 0},
        {274, 2, kWaveStereoIn, kProcHighPass, N, 0, 0, N, 0, 0, 1, 3, 1, 3},
        {275, 0, kWaveTriangle, kProcDelay, kModDelayMod, 1, 0.576f, N, 0, 0, 0, 0, 0, 0},
        {275, 4, kWaveStereoIn, kProcDelay, kModModAMod, 0, 0, N, 0, 0, 1, 1.3299999f, 1, 1.3299999f},
        {277, 1, kWaveStereoIn, kProcNoProcess, kModMix, 2, 1.05364f, kModMix, 4, 1, 0, 0, 0, 0},
        {277, 5, kWaveNoOsc, kProcDelay, kModMix, 4, 1.1999999f, N, 0, 0, 0, 0, 0, 0},
        {278, 4, kWaveNoOsc, kProcDelay, kModMix, 5, 1, kModMix, 1, 3.072f, 1, 1.3299999f, 1, 1.3299999f},
        {279, 4, kWaveStereoIn, kProcEnvFollow, kModRingMod, 0, 0.303f, N, 0, 0, 1, 0.49866667f, 1, 0.49866667f},
        {280, 2, kWaveNoOsc, kProcDelay, kModMix, 1, 0.48749998f, N, 0, 0, 1, 3.4704373f, 1, 3.4704373f},
        {281, 7, kWaveStereoIn, kProcNoProcess, N, 0, 0, N, 0, 0, 1, 0, 1, 0},
        {282, 1, kWaveNoOsc, kProcDelay, kModMix, 1, 0.099999994f, N, 0, 0, 1, 1.8f, 1, 1.8f},
        {283, 0, kWaveStereoIn, kProcNoProcess, N, 0, 0, N, 0, 0, 1, 0.31f, 1, 0.31f},
        {284, 5, kWaveStereoIn, kProcDelay, N, 0, 0, N, 0, 0, 1, 0.23219998f, 1, 0.23219998f},
        {285, 4, kWaveStereoIn, kProcEnvFollow, kModPowerMod, 3, -1, N, 0, 0, 0, 0, 0, 0},
        {285, 7, kWaveNoOsc, kProcLowPass, N, 0, 0, N, 0, 0, 1, 17, 1, 17},
        {286, 1, kWaveStereoIn, kProcEnvFollow, kModFilterFrq, 2, 1, N, 0, 0, 0, 0, 0, 0},
        {287, 2, kWaveNoOsc, kProcNoProcess, kModMix, 1, 1.4789999f, N, 0, 0, 1, 0.75f, 1, 0.75f},
        {288, 1, kWaveNoOsc, kProcNoProcess, kModMix, 0, 0.719f, N, 0, 0, 1, 1.35f, 1, 1.35f},
        {289, 4, kWaveStereoIn, kProcEnvFollow, kModModAMod, 0, 1, N, 0, 0, 0, 0, 0, 0},
        {290, 3, kWaveNoise, kProcBandPass, N, 0, 0, N, 0, 0, 1, 0.14f, 1, 0.14f},
        {291, 2, kWaveStereoIn, kProcBandPass, kModMix, 1, 6.8159995f, N, 0, 0, 1, 0.75f, 1, 0.59999996f},
        {292, 2, kWaveNoOsc, kProcDelay, kModMix, 1, 1.6082001f, N, 0, 0, 1, 0.97999996f, 1, 0.97999996f},
        {293, 0, kWaveSine, kProcNoProcess, kModPanMod, 1, 1, kModPanMod, 2, -1, 0, 0, 0, 0},
        {293, 1, kWaveLeftIn, kProcNoProcess, N, 0, 0, N, 0, 0, 1, 2.1f, 1, 2.1f},
        {293, 2, kWaveRightIn, kProcNoProcess, N, 0, 0, N, 0, 0, 1, 2.1f, 1, 2.1f},
        {294, 0, kWaveStereoIn, kProcEnvFollow, kModAmplMod, 1, 0.39999998f, kModFreqMod, 1, 0.29999998f, 0, 0, 0, 0},
        {296, 0, kWaveSine, kProcDCOffset, kModPowerMod, 1, 0.5f, N, 0, 0, 0, 0, 0, 0},
        {296, 2, kWaveStereoIn, kProcNoProcess, N, 0, 0, N, 0, 0, 1, 0.7f, 1, 0.7f},
        {296, 5, kWaveSine, kProcNoProcess, kModModAMod, 1, 0.5f, N, 0, 0, 0, 0, 0, 0},
        {299, 0, kWaveTriangle, kProcNoProcess, kModAmplMod, 1, 0.3f, N, 0, 0, 0, 0, 0, 0},
        {300, 1, kWaveStereoIn, kProcNoProcess, N, 0, 0, N, 0, 0, 1, 1.9f, 1, 1.9f},
    };
    // Each row is checked on its own, and the trace names its program and module.
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "program " << r.program << " module " << r.module);
        const ourSettingsRecord& p = P(r.program);
        const int m = r.module;
        // Every module listed here must be on, including those with kProcNotUsed, such as 259
        // module 7.
        EXPECT_EQ(p.oscOn[m], 1);
        EXPECT_EQ(p.wave[m], r.wave);
        EXPECT_EQ(p.process[m], r.process);
        EXPECT_EQ(p.mod[m][0], r.modA);
        EXPECT_EQ(p.dest[m][0], r.destA);
        // Modulation amounts and output levels are compared bit for bit, not within a tolerance.
        EXPECT_TRUE(SameFloat(p.modAmp[m][0], r.ampA));
        EXPECT_EQ(p.mod[m][1], r.modB);
        EXPECT_EQ(p.dest[m][1], r.destB);
        EXPECT_TRUE(SameFloat(p.modAmp[m][1], r.ampB));
        EXPECT_EQ(p.chanOutBtn[m][0], r.onL);
        EXPECT_TRUE(SameFloat(p.chanOutAmp[m][0], r.ampL));
        EXPECT_EQ(p.chanOutBtn[m][1], r.onR);
        EXPECT_TRUE(SameFloat(p.chanOutAmp[m][1], r.ampR));
    }
}

// Process values and times, bit for bit.
TEST_F(RandomToTremoloBanks, ProcessValues) {
    using Field = float (ourSettingsRecord::*)[kNumModules];
    // Points at one per-module float array of the record, so one table can check fields of several
    // kinds.
    struct Spot { int program, module; Field field; float value; };
    // Short names for the members that recur most often in the table below.
    const Field TC = &ourSettingsRecord::TC, FF = &ourSettingsRecord::filterFreq, FQ = &ourSettingsRecord::filterQ,
                PW = &ourSettingsRecord::power, EF = &ourSettingsRecord::envFolFract,
                ET = &ourSettingsRecord::envFolThresh;
    // Values reached through sliders equal the slider's current value times its scaling, for
    // example 258 module 0 cut-off 87.4 from slider 3 (87.4 × 1).
    const Spot spots[] = {
        {258, 0, FF, 87.4f},        {258, 0, FQ, 20},
        {258, 1, &ourSettingsRecord::DCoffset, -0.13f},
        {258, 2, &ourSettingsRecord::phaseDist, 0.31f},
        {258, 3, FQ, 4.9275365f},   {258, 5, TC, 2116.8f},       {258, 7, TC, 5380.2f},
        {259, 1, &ourSettingsRecord::DCoffset, 0.83f},
        {259, 6, &ourSettingsRecord::phaseDist, 0.84999996f},
        {260, 0, TC, 3250.1702f},   {260, 1, FF, 961},           {260, 1, FQ, 35},
        {261, 0, FF, 3721.0005f},   {261, 0, FQ, 84.5f},         {261, 2, TC, 10848.601f},
        {261, 3, TC, 3558.8704f},   {261, 4, PW, 0.25188917f},   {261, 5, PW, -3.52f},
        {262, 0, TC, 1190.7001f},   {262, 0, EF, 0.999418f},     {262, 0, ET, 0.02f},
        {262, 6, &ourSettingsRecord::pitchTrackInt, 1367.1001f},
        {262, 7, &ourSettingsRecord::DCoffset, -0.63f},
        {263, 3, FF, 3261},         {263, 3, FQ, 81},            {263, 1, TC, 4233.6f},
        {263, 5, &ourSettingsRecord::phaseDist, -1},
        {264, 2, &ourSettingsRecord::phaseDist, -0.8099999f},    {264, 6, TC, 8996.4f},
        {265, 2, TC, 7100.1006f},   {265, 2, EF, 0.99990237f},   {265, 2, ET, 0.04f},
        {265, 1, PW, 3.6299999f},   {265, 4, PW, -0.24875621f},  {265, 5, PW, 0.29761904f},
        {265, 6, PW, 4.15f},        {265, 7, FQ, 86.5f},
        {266, 1, PW, 0.5f},
        {268, 0, &ourSettingsRecord::phaseDist, 1.5f},           {268, 1, PW, 50},
        {268, 2, FF, 600},          {268, 2, FQ, 12},            {268, 4, PW, 1},
        {269, 1, PW, 1.1999999f},   {269, 2, PW, 1.0999999f},
        {270, 4, FF, 1000},         {270, 4, FQ, 12},
        {272, 3, &ourSettingsRecord::quant, 1},
        {274, 0, PW, 0.1f},         {274, 1, FF, 843.9999f},
        {275, 0, TC, 6495.93f},     {275, 1, TC, 2522.5203f},    {275, 4, TC, 6548.8506f},
        {276, 1, TC, 1684.6201f},   {277, 2, TC, 81.6732f},      {277, 5, TC, 10337.04f},
        {278, 3, FF, 1231.9999f},   {278, 4, TC, 2833.2551f},
        {279, 4, TC, 4449.691f},    {279, 4, EF, 0.99984425f},   {279, 4, ET, 0.099999994f},
        {281, 0, TC, 1764.0001f},   {281, 2, TC, 1525.86f},      {282, 0, PW, 1.1f},
        {282, 1, TC, 6615.0005f},   {283, 1, FF, 1000},          {283, 1, FQ, 1.0353f},
        {284, 0, &ourSettingsRecord::pitchTrackInt, 11091.15f},  {284, 5, TC, 9261},
        {285, 3, PW, 0.7f},         {285, 4, TC, 661.5f},        {285, 4, EF, 0.9989527f},
        {285, 7, FF, 5999.9995f},   {286, 2, FF, 2984.0002f},    {286, 2, FQ, 4.5f},
        {287, 4, TC, 20815.201f},   {287, 4, EF, 0.9999667f},    {288, 0, TC, 255.78001f},
        {289, 0, TC, 8687.7f},      {289, 1, TC, 234.61201f},    {289, 2, TC, 371.8379f},
        {289, 4, ET, 0.103999995f}, {290, 2, EF, 0.9994762f},    {290, 3, FF, 2999.9998f},
        {291, 2, FF, 556},          {291, 2, FQ, 8},             {291, 4, TC, 1764.0001f},
        {292, 2, TC, 617.4f},
        {294, 0, TC, 3969.0002f},   {294, 0, EF, 0.99982536f},
        {296, 0, &ourSettingsRecord::DCoffset, 1},               {296, 1, PW, 10},
        {297, 0, PW, 0.50000006f},
    };
    // (record.*field) selects the array; [module] then picks the module's entry.
    for (const Spot& s : spots)
        EXPECT_TRUE(SameFloat((P(s.program).*s.field)[s.module], s.value))
            << "program " << s.program << " module " << s.module;
    // The pitch-track bounds are integer fields, so they are compared exactly with EXPECT_EQ.
    EXPECT_EQ(P(262).pitchTrackLow[6], 386);
    EXPECT_EQ(P(262).pitchTrackHigh[6], 171);
    EXPECT_EQ(P(284).pitchTrackLow[0], 172);
    EXPECT_EQ(P(284).pitchTrackHigh[0], 86);
}

// Oscillators: frequency, both unit fields (legacy 0 and 2 kept), note,
// octave and initial phase.
TEST_F(RandomToTremoloBanks, Oscillators) {
    // The expected oscillator state: both the fBtn unit and the panel's kHzRptsS unit, note,
    // octave and starting phase.
    struct Osc { int program, module; int16_t wave; float freq; int16_t fBtn, hzRpts, note, oct; float phase; };
    // Short names for the unit codes; literal 0 and 2 in the rows are the stored legacy units.
    const int16_t Hz = kFreqUnitHz, Bpm = kFreqUnitBPM;
    // The two unit fields can disagree: 259 module 5 stores fBtn 0 with kHzRptsS in Hz, while 263
    // modules 5 and 7 store 2 in both.
    const Osc oscs[] = {
        {258, 1, kWaveSaw, 11.299999f, Hz, Hz, kNoteE, -2, 0},
        {259, 0, kWaveTriangle, 741, Hz, Hz, kNoteASharp, 2, 0},
        {259, 5, kWaveSaw, 2.8905807f, 0, Hz, kNoteFSharp, -3, 0},
        {259, 6, kWaveSaw, 932.3274f, 0, Hz, kNoteASharp, 5, 0},
        {261, 3, kWaveSine, 5274, Hz, Hz, kNoteE, 8, 0},
        {262, 1, kWaveTriangle, 5.9999995f, Hz, Hz, kNoteC, 3, 0},
        {263, 5, kWaveTriangle, 10.910837f, 2, 2, kNoteGSharp, 4, 0},
        {263, 7, kWaveSaw, 26.314373f, 2, 2, kNoteD, 4, 0},
        {264, 2, kWaveSquare, 999.00006f, Hz, Hz, kNoteC, 5, 0},
        {265, 4, kWaveTriangle, 7039.998f, 0, Hz, kNoteA, 8, 0},
        {265, 7, kWaveSaw, 51.913074f, 0, Hz, kNoteGSharp, 1, 0},
        {267, 6, kWaveSine, 700, Hz, Hz, kNoteC, 4, 0},
        {267, 7, kWaveSine, 800, Hz, Hz, kNoteA, 4, 0},
        {268, 0, kWaveSaw, 1.6666667f, Bpm, Bpm, kNoteA, 4, 0},
        {269, 1, kWaveSine, 109.99997f, 0, Hz, kNoteA, 2, 0},
        {269, 6, kWaveSine, 329.6275f, 0, Hz, kNoteE, 4, 0},
        {270, 2, kWaveSaw, 3.0000005f, Bpm, Bpm, kNoteA, 4, 3.1415927f},
        {270, 4, kWaveSaw, 5.000001f, Bpm, Bpm, kNoteA, 4, 3.1415927f},
        {271, 0, kWaveSaw, 1, Hz, Hz, kNoteA, 4, 3.1415927f},
        {272, 1, kWaveTriangle, 440, Hz, Hz, kNoteA, 4, 0},
        {275, 0, kWaveTriangle, 2.8999999f, Hz, Hz, kNoteA, -3, 2.565634f},
        {276, 0, kWaveSine, 0.79999995f, Hz, Hz, kNoteA, -3, 1.4137167f},
        {279, 0, kWaveSine, 3.0000002f, Hz, Hz, kNoteA, -3, 1.3177236f},
        {280, 0, kWaveSaw, 0.8500001f, Hz, Hz, kNoteA, 4, 0},
        {281, 0, kWaveSine, 1.3000001f, Hz, Hz, kNoteA, 4, 0.034906585f},
        {286, 5, kWaveTriangle, 5.1f, Hz, Hz, kNoteFSharp, -1, 0},
        {288, 4, kWaveSine, 8.004001f, Hz, Hz, kNoteA, 4, 0},
        {289, 0, kWaveSaw, 0.7f, Hz, Hz, kNoteA, -3, 0.09599311f},
        {291, 4, kWaveSaw, 6.4f, Hz, Hz, kNoteA, 4, 0.05235988f},
        {292, 0, kWaveTriangle, 0.99999994f, Hz, Hz, kNoteA, 4, 0},
        {296, 5, kWaveSine, 0.49999997f, Hz, Hz, kNoteA, 4, 0},
        {299, 0, kWaveTriangle, 6, Hz, Hz, kNoteA, 4, 0},
    };
    // Each oscillator row is checked on its own, and the trace names its program and module.
    for (const Osc& o : oscs) {
        SCOPED_TRACE(::testing::Message() << "program " << o.program << " module " << o.module);
        const ourSettingsRecord& p = P(o.program);
        EXPECT_EQ(p.wave[o.module], o.wave);
        EXPECT_TRUE(SameFloat(p.freq[o.module], o.freq));
        EXPECT_EQ(p.fBtn[o.module], o.fBtn);
        // The panel keeps its own unit copy, so it is checked separately from fBtn.
        EXPECT_EQ(p.panel.kHzRptsS[o.module], o.hzRpts);
        EXPECT_EQ(p.note[o.module], o.note);
        EXPECT_EQ(p.oct[o.module], o.oct);
        EXPECT_TRUE(SameFloat(p.initPhase[o.module], o.phase));
    }
}

// Slider rows: description (blanks and the 0xA1 degree sign kept), range,
// value, and the link list with its scalings, ended by 0 unless all 16
// entries are used.
TEST_F(RandomToTremoloBanks, SliderRows) {
    // One link: target module, field code and the factor applied to the slider value.
    struct Link { int module, field; float scaling; };
    // A vector is used because link lists run from 1 to 16 entries.
    struct Row { int program, slider; const char* desc; float min, max, current; std::vector<Link> links; };
    // Short names for the field codes a link can target.
    const int F = kFieldFreq, PH = kFieldPhase, T = kFieldTC, Q = kFieldQ, A = kFieldModAmpA, B = kFieldModAmpB,
              L = kFieldOutAmpL, R = kFieldOutAmpR;
    // Worked check: 258 slider 2 at 11.299999 with scaling 1 gives module 1 the frequency
    // 11.299999 found in the Oscillators table, and 262 slider 0 at 5.9999995 × 65.5 is the module
    // 5 frequency tested after selection.
    const Row rows[] = {
        {258, 2, "LFO Freq Hz", 0.5f, 22.6f, 11.299999f, {{1, F, 1}, {2, F, 1.7345133f}}},
        {258, 3, "Filter Freq Hz", 4, 200, 87.4f, {{0, T, 1}, {3, T, 24.13223f}, {4, T, 29.314049f}}},
        {259, 1, "Dry Mix", 0, 300, 0, {{7, L, 1}, {7, R, 1}}},
        {260, 2, "S/H  Time ms", 0, 100, 73.7f, {{0, T, 1}}},
        {261, 4, "OtherMod Depths", 0, 150, 62.999996f,
         {{1, A, 1}, {1, B, 0.96825397f}, {2, A, 1.3174603f}, {2, B, 1.2222222f}, {4, A, 0.6507937f},
          {4, B, 1.0952381f}, {5, A, 0.7936508f}, {5, B, 0.74603176f}, {7, A, 0.8888889f}, {7, B, 1.031746f},
          {3, A, 1.4285715f}, {3, B, 1.3492063f}}},
        {262, 0, "Freqs Hz", 2, 100, 5.9999995f,
         {{1, F, 1}, {4, F, 105.5f}, {5, F, 65.5f}, {3, F, 58.2f}, {7, F, 1.1666666f}}},
        {262, 3, "FreqMod Depth", 0, 172, 41,
         {{7, B, 1}, {6, A, 2.097561f}, {1, A, 1.2682927f}, {1, B, 1.0731708f}, {4, A, 1.8536586f}}},
        {263, 4, "Mod Depth", 0, 100, 52,
         {{0, A, 1}, {0, B, 1.3846154f}, {1, A, 0.9807692f}, {1, B, 1.3461539f}, {2, A, 0.90384614f},
          {2, B, 1.1346154f}, {4, A, 1}, {4, B, 0.8076923f}, {5, A, 0.6923077f}, {5, B, 1.5769231f},
          {6, A, 1.4230769f}, {6, B, 1.0384616f}, {7, A, 1.0384616f}, {7, B, 1.0192307f}, {3, A, 1.2307693f},
          {3, B, 1.4423077f}}},
        {264, 4, "Phase Shape", -200, 0, -80.99999f, {{2, T, 1}}},
        {265, 0, "Raise to Power", -1, 1, -0.2f, {{4, T, 1}, {1, T, -18}, {5, T, -1.5f}, {6, T, -20.999998f}}},
        {265, 1, "Highpass FreqHz", 10, 2500, 1265, {{7, T, 1}}},
        {266, 1, "Power Distort%", 0, 10, 0.5f, {{1, T, 1}}},
        {266, 3, "Dry Mix", 0, 200, 120.00001f, {{0, L, 1}, {0, R, 1}}},
        {267, 4, "4,6,8 Vol", 0, 300, 25,
         {{3, L, 1}, {3, R, 1}, {5, L, 0.248f}, {5, R, 0.248f}, {7, L, 0.063999996f}, {7, R, 0.063999996f}}},
        {268, 0, "BeatsPer Minute", 30, 300, 100, {{0, F, 1}}},
        {268, 2, "Lowpass freq Hz", 60, 1200, 600, {{2, T, 1}}},
        {270, 0, "Base BPM", 0, 120, 59.999996f,
         {{0, F, 1}, {1, F, 2}, {2, F, 3.0000005f}, {3, F, 4}, {4, F, 5.000001f}}},
        {270, 2, "2x Level", 0, 2000, 999.99994f, {{1, A, 1}}},
        {272, 1, "Quant Semitones", 0, 12, 1, {{0, T, 1}, {1, T, 1}, {2, T, 1}, {3, T, 1}}},
        {273, 0, "Output Volume", 0, 50, 10, {{0, L, 1}, {0, R, 1}}},
        {274, 0, "Distor- tion", 0, 1, 0.1f, {{0, T, 1}}},
        {275, 2, "\xA1 InitPhase", 0, 500, 147, {{0, PH, 1}}},
        {275, 3, "ms Time", 0, 500, 148.5f, {{4, T, 1}, {0, T, 0.9919192f}, {1, T, 0.38518518f}}},
        {275, 4, "Evilness", 0, 10, 0, {{4, A, 1}}},
        {276, 4, "\xA1 InitPhase", 0, 500, 81, {{0, PH, 1}}},
        {279, 5, "Wet Mix", 0, 333, 187,
         {{1, L, 1}, {1, R, 1}, {2, L, 1}, {2, R, 1}, {4, L, 0.26666668f}, {4, R, 0.26666668f}}},
        {280, 3, "Feed- Forward", 0, 50, 41.6f, {{1, A, 1}}},
        {283, 1, "Filter Q Width", 1, 20, 1.0353f, {{1, Q, 1}}},
        {284, 0, "PitchTrk Lo Hz", 50, 500, 257, {{0, T, 1}}},
        {284, 2, "Tracker Time ms", 20, 500, 251.5f, {{0, PH, 1}}},
        {284, 4, "Wet Mix", 0, 180, 90, {{2, L, 1}, {5, L, 0.258f}, {5, R, 0.258f}, {2, R, 1}}},
        {285, 2, "LowPass Freq Hz", 50, 12000, 1799.9999f,
         {{0, T, 1}, {2, T, 1.3333334f}, {1, T, 1.6666666f}, {7, T, 3.3333333f}}},
        {285, 3, "Filter Q Slope", 1, 4, 2, {{0, Q, 1}, {1, Q, 0.5f}, {2, Q, 0.75f}, {6, Q, 0.5f}, {7, Q, 0.5f}}},
        {289, 1, "Feed- forward", 0, 123.3f, 123.3f, {{1, A, 1}}},
        {289, 3, "Delay time ms", 0, 20, 5.32f, {{1, T, 1}, {2, T, 1.5849055f}}},
        {290, 1, "Filter Q Slope", 1, 10, 1, {{3, Q, 1}}},
        {291, 5, "Wet Mix", 0, 200, 75, {{1, L, 1}, {2, L, 1}, {2, R, 0.8f}, {1, R, 1}}},
        {292, 0, "LFO Freq  hz", 0.2f, 10, 0.99999994f, {{0, F, 1}}},
        {293, 1, "Mod Depth", 0, 100, 100, {{0, A, 1}}},
        {294, 4, "EnvFol Time ms", 0, 180, 90, {{0, T, 1}}},
        {296, 5, "RM Freq Hz", 0.1f, 2, 0.49999997f, {{5, F, 1}}},
        {297, 1, "Shape (power)", 0.2f, 1, 0.50000006f, {{0, T, 1}}},
        {299, 0, "Tremolo Depth %", 0, 100, 30.000002f, {{0, A, 1}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "program " << r.program << " slider " << r.slider);
        const auto& panel = P(r.program).panel;
        const int s = r.slider;
        EXPECT_EQ(Text(panel.kDescS[s], kDescLen), r.desc);
        EXPECT_TRUE(SameFloat(panel.sliderMin[s], r.min));
        EXPECT_TRUE(SameFloat(panel.sliderMax[s], r.max));
        EXPECT_TRUE(SameFloat(panel.sliderCurrent[s], r.current));
        // This ASSERT ends the whole test, not just the row, if a row lists more links than a
        // slider can hold.
        ASSERT_LE(r.links.size(), size_t(kNumLinks));
        for (size_t j = 0; j < r.links.size(); ++j) {
            // A link's stored code packs module and field as 8 + 30 × module + field, so module 0
            // codes start at 8 and module 7 codes at 218.
            EXPECT_EQ(panel.marked[s][j], 8 + 30 * r.links[j].module + r.links[j].field) << "link " << j;
            EXPECT_TRUE(SameFloat(panel.linkScaling[s][j], r.links[j].scaling)) << "link " << j;
        }
        // 263 slider 4 uses all 16 entries, so it has no terminator to check; any shorter list
        // must have code 0 right after its last link.
        if (r.links.size() < size_t(kNumLinks)) {
            EXPECT_EQ(panel.marked[s][r.links.size()], 0);
        }
    }
}

// What only the prose tells: program 267 fills every unused link slot of
// its six sliders with code 0 and factor 1; no slider of the four banks
// stands outside its range.
TEST_F(RandomToTremoloBanks, ProseOnlyValues) {
    // Program 267's panel, checked for filler the row tables above do not cover.
    const auto& p267 = P(267).panel;
    // Link-list lengths of sliders 0 to 5; slider 4's 6 matches the six links in its SliderRows
    // row.
    const int lengths[6] = {8, 2, 2, 2, 6, 4};
    for (int s = 0; s < 6; ++s)
        for (int j = lengths[s]; j < kNumLinks; ++j) {
            // Every slot after a list's end holds code 0, not just the first one.
            EXPECT_EQ(p267.marked[s][j], 0) << s << "/" << j;
            // The unused factor is 1, not 0, so these bytes are not all zero.
            EXPECT_TRUE(SameFloat(p267.linkScaling[s][j], 1)) << s << "/" << j;
        }
    // Slider 6 is the first unlinked slider of 267 (linked = 6), and its scalings stay zero.
    EXPECT_TRUE(IsZero(p267.linkScaling[6], sizeof p267.linkScaling[6]));

    // Checks every slider of every program; unlinked sliders pass because their zeros satisfy 0 ≤
    // 0 ≤ 0. A NaN anywhere would fail both comparisons.
    for (int n = 258; n <= 300; ++n)
        for (int s = 0; s < kNumSliders; ++s) {
            const auto& panel = P(n).panel;
            EXPECT_LE(panel.sliderMin[s], panel.sliderCurrent[s]) << n << " slider " << s;
            EXPECT_LE(panel.sliderCurrent[s], panel.sliderMax[s]) << n << " slider " << s;
        }
}

// Programs 284 to 292 also hold what a field-13 link writes beside its own
// field (the time in samples and the shared cut-off, offset, shape and step
// members), so selecting one of them with tempo sync off changes no module
// setting. Found through the installed library, wherever the banks start.
TEST(RandomToTremoloBanksSelected, ThirdPartyFromPTrkHoldsWhatItsSlidersWrite) {
    // A full plugin whose installed library holds the banks, built with 44100, the rate the TC
    // products below assume.
    Plugin p(44100, 512);
    // The expectations hold only with tempo sync off, so the test stops here if the default is on.
    ASSERT_FALSE(p->getTempoSync());
    // Slot 19 is Third Party, so +10 is PTrk -> RM -> DDL (284 when the banks sit at their home
    // places); looking it up keeps the test independent of where the banks were installed.
    const int32_t first = p->presetCategories[19].first + 10;
    // Spot values of the shared members, by the core's arithmetic.
    const ourSettingsRecord& r284 = p->programs[first];
    // 257 is slider 0's current value in 284, and the link writes it to the cut-off and step
    // members unchanged.
    EXPECT_TRUE(SameFloat(r284.filterFreq[0], 257));
    EXPECT_TRUE(SameFloat(r284.quant[0], 257));
    // The same 257 is also stored as the offset ×0.01 and as the time ×0.001 ms-to-seconds ×44100
    // samples, about 11333.7, each evaluated in float.
    EXPECT_TRUE(SameFloat(r284.DCoffset[0], 257 * 0.01f));
    EXPECT_TRUE(SameFloat(r284.TC[0], 257 * 0.001f * 44100));
    // first + 3 is program 287, whose module 1 cut-off and module 4 shape are checked the same
    // way.
    const ourSettingsRecord& r287 = p->programs[first + 3];
    EXPECT_TRUE(SameFloat(r287.filterFreq[1], 45.3f));
    EXPECT_TRUE(SameFloat(r287.phaseDist[4], 472 * 0.01f));

    // Nine programs, 284 to 292.
    for (int32_t n = first; n < first + 9; ++n) {
        SCOPED_TRACE(n);
        // Copied before selection because loadpreset writes into the same programs entry that
        // after refers to.
        const ourSettingsRecord before = p->programs[n];
        // Selection must succeed for each program before its fields are compared.
        ASSERT_TRUE(p->loadpreset(n));
        const ourSettingsRecord& after = p->programs[n];
        for (int m = 0; m < kNumModules; ++m) {
            // Off modules are skipped; selection may still write into them, as Random Pigeons
            // shows in the next test.
            if (before.oscOn[m] == 0) continue;
            SCOPED_TRACE(m);
            using Field = float (ourSettingsRecord::*)[kNumModules];
            // Each listed float member must keep its exact bits; a single rounding difference in a
            // stored product would fail here.
            for (Field f : {&ourSettingsRecord::DCoffset, &ourSettingsRecord::envFolFract,
                            &ourSettingsRecord::envFolThresh, &ourSettingsRecord::filterFreq,
                            &ourSettingsRecord::filterQ, &ourSettingsRecord::freq, &ourSettingsRecord::initPhase,
                            &ourSettingsRecord::phaseDist, &ourSettingsRecord::pitchTrackInt,
                            &ourSettingsRecord::power, &ourSettingsRecord::TC})
                EXPECT_EQ(FloatBits((after.*f)[m]), FloatBits((before.*f)[m]));
            // Selection turns a step of 0 into 0.05; a stored step stays.
            EXPECT_EQ(FloatBits(after.quant[m]), FloatBits(before.quant[m] == 0 ? 0.05f : before.quant[m]));
            // Unit and pitch-track integers must also survive selection unchanged.
            EXPECT_EQ(after.fBtn[m], before.fBtn[m]);
            EXPECT_EQ(after.pitchTrackLow[m], before.pitchTrackLow[m]);
            EXPECT_EQ(after.pitchTrackHigh[m], before.pitchTrackHigh[m]);
            // Both modulation amounts and both output levels are checked for each module.
            for (int k = 0; k < 2; ++k) {
                EXPECT_EQ(FloatBits(after.modAmp[m][k]), FloatBits(before.modAmp[m][k]));
                EXPECT_EQ(FloatBits(after.chanOutAmp[m][k]), FloatBits(before.chanOutAmp[m][k]));
            }
        }
    }
}

// The stored values that the listings say selection replaces (tempo sync
// off) become the single-precision slider products.
TEST(RandomToTremoloBanksSelected, SelectionWritesTheProductsWhereTheListingsDiffer) {
    // A separate plugin, so nothing selected in the previous test can carry over.
    Plugin p(44100, 512);
    ASSERT_FALSE(p->getTempoSync());
    // First program of the Random category; +4, +5 and +7 below are 262, 263 and 265 at home.
    const int32_t random = p->presetCategories[17].first;

    // Random Pigeons: the off module 5 receives frequency, field-13 value and
    // levels (393 Hz, 572 and 96 %) and stays off.
    ASSERT_TRUE(p->loadpreset(random + 4));
    // Reference into the library entry that loadpreset just rewrote.
    const ourSettingsRecord& r262 = p->programs[random + 4];
    // Selection fills the off module's fields but does not switch it on.
    EXPECT_EQ(r262.oscOn[5], 0);
    // Slider 0 (5.9999995) times its module 5 scaling 65.5, evaluated in float; the NEAR check
    // below confirms the result is about 393.
    EXPECT_TRUE(SameFloat(r262.freq[5], 5.9999995f * 65.5f));
    EXPECT_NEAR(r262.freq[5], 393, 0.01);
    // Float product of a slider value and its scaling, which lands near 572.
    EXPECT_TRUE(SameFloat(r262.filterFreq[5], 1504 * 0.38031915f));
    EXPECT_NEAR(r262.filterFreq[5], 572, 0.01);
    // The 96 % level is stored as 96 × 0.01f on both channels.
    EXPECT_TRUE(SameFloat(r262.chanOutAmp[5][0], 96 * 0.01f));
    EXPECT_TRUE(SameFloat(r262.chanOutAmp[5][1], 96 * 0.01f));

    // Swirly Random: modules 5 to 7 run at the products of slider 0 in hertz,
    // and module 3's cut-off becomes 3261.0002.
    ASSERT_TRUE(p->loadpreset(random + 5));
    // Reference into the library entry that loadpreset just rewrote for program 263.
    const ourSettingsRecord& r263 = p->programs[random + 5];
    // Slider 0's 975 times the scalings for modules 5, 6 and 7, computed in float as the core
    // does.
    const float freqs[3] = {975 * 0.034871794f, 975 * 0.09025641f, 975 * 0.08410256f};
    const float approx[3] = {34, 88, 82};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(SameFloat(r263.freq[5 + k], freqs[k])) << 5 + k;
        EXPECT_NEAR(r263.freq[5 + k], approx[k], 0.01) << 5 + k;
        // The stored legacy unit 2 in fBtn is replaced by Hz, while the panel unit keeps its
        // stored 2.
        EXPECT_EQ(r263.fBtn[5 + k], kFreqUnitHz) << 5 + k;
        EXPECT_EQ(r263.panel.kHzRptsS[5 + k], 2) << 5 + k;
    }
    // The product 803 × 4.0610213f must differ from the 3261 stored in the bank (see
    // ProcessValues), so this shows selection really rewrote the field.
    EXPECT_TRUE(SameFloat(r263.filterFreq[3], 803 * 4.0610213f));
    EXPECT_NE(r263.filterFreq[3], 3261.0f);

    // Swirly Random 3: the exponents become -0.2 times 1, -18, -1.5 and
    // -20.999998.
    ASSERT_TRUE(p->loadpreset(random + 7));
    // Reference into the library entry that loadpreset just rewrote for program 265.
    const ourSettingsRecord& r265 = p->programs[random + 7];
    // Slider 0 at -0.2 with the scalings 1, -18, -1.5 and -20.999998 from its SliderRows entry.
    EXPECT_TRUE(SameFloat(r265.power[4], -0.2f));
    EXPECT_TRUE(SameFloat(r265.power[1], -0.2f * -18));
    EXPECT_TRUE(SameFloat(r265.power[5], -0.2f * -1.5f));
    EXPECT_TRUE(SameFloat(r265.power[6], -0.2f * -20.999998f));
    // The legacy unit 0 that no link rewrites stays.
    EXPECT_EQ(r265.fBtn[4], 0);
    // Modules 4 and 7 keep the stored unit 0 because no link of this program writes that field.
    EXPECT_EQ(r265.fBtn[7], 0);
}

}  // namespace
