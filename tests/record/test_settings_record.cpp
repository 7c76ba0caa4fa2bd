/*
 * Tests for the settings record's header: they pin the record's byte layout, check that b2f
 * assembles a float bit for bit, and check what FillEmptySettings writes and which bytes it leaves
 * alone. They also check the numeric code tables, the number-field and menu-field predicates, the
 * decoding of link codes into module and field, and the bounded length of fixed-width text fields.
 * Each test feeds literal inputs to the header's functions and constants and compares the results
 * with hand-computed expectations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

#include "record/SettingsRecord.h"

using namespace vyk;

namespace {

// Offsets measured on a live object, independently of offsetof, for the
// fields whose place a chunk or a legacy reader depends on most.
TEST(SettingsRecord, FieldsSitAtTheirBytes) {
    ourSettingsRecord rec{};
    const char* base = reinterpret_cast<const char*>(&rec);
    struct Case {
        const void* field;
        ptrdiff_t offset;
        size_t size;
    };
    const Case cases[] = {
        {&rec.VYKID, 4, 4},
        {&rec.rate, 12, 4},
        {&rec.chanOutBtn, 144, 32},
        {&rec.maxDelaySamples, 448, 4},
        {&rec.wave, 1028, 16},
        {&rec.panel, 1044, 1236},
        {&rec.panel.marked, 1140, 224},
        {&rec.panel.kDescS, 1448, 224},
        {&rec.panel.kCommentS, 1672, 160},
        {&rec.panel.linkScaling, 1832, 448},
        {&rec.lastBuffer, 2280, 2},
        {&rec.tcBtn, 2292, 16},
        {&rec.tcBtnUndo, 2388, 16},
        {&rec.categorySav, 2404, 32},
        {&rec.nameSav, 2436, 64},
    };
    // Each offset is the field's address minus the record's base address on a real object, so
    // padding or reordering in the declaration shows up here; the size is printed only to label a
    // failure.
    for (const Case& c : cases) EXPECT_EQ(static_cast<const char*>(c.field) - base, c.offset) << "size " << c.size;
    EXPECT_EQ(sizeof rec, 2500u);
    // The last field must end exactly at the record's end: 2436 + 64 = 2500, so there is no tail
    // padding.
    EXPECT_EQ(sizeof rec.nameSav + 2436u, 2500u);
    // linkScaling must end where lastBuffer begins: 1832 + 448 = 2280.
    EXPECT_EQ(sizeof rec.panel.linkScaling + 1832u, 2280u);
}

TEST(SettingsRecord, B2fIsABitCopy) {
    struct Case {
        uint8_t b[4];
        uint32_t bits;
    };
    const Case cases[] = {
        {{0x43, 0xDC, 0x00, 0x00}, 0x43DC0000},  // 440
        {{0x43, 0xDB, 0xFF, 0xFC}, 0x43DBFFFC},  // 439.99988
        {{0x3F, 0x80, 0x00, 0x00}, 0x3F800000},  // 1
        {{0x80, 0x00, 0x00, 0x00}, 0x80000000},  // -0
        {{0x00, 0x00, 0x00, 0x01}, 0x00000001},  // smallest denormal
        {{0x7F, 0xC0, 0x00, 0x01}, 0x7FC00001},  // a NaN payload survives
        {{0xCA, 0x63, 0x71, 0x0C}, 0xCA63710C},  // the "nothing saved" sentinel
    };
    // Comparing bit patterns rather than floats is what lets the NaN case pass, since NaN never
    // equals itself. It also keeps -0 apart from +0, and only then does the payload check mean
    // anything.
    for (const Case& c : cases) EXPECT_EQ(FloatBits(b2f(c.b[0], c.b[1], c.b[2], c.b[3])), c.bits);
    EXPECT_EQ(b2f(0x43, 0xDC, 0x00, 0x00), 440.0f);
    EXPECT_EQ(b2f(0x43, 0xDB, 0xFF, 0xFC), 439.99988f);
    const float negZero = b2f(0x80, 0, 0, 0);
    // -0 compares equal to +0, so the sign needs its own signbit check.
    EXPECT_EQ(negZero, 0.0f);
    EXPECT_TRUE(std::signbit(negZero));
    EXPECT_EQ(FloatBits(kSyncSavedNone), 0xCA63710Cu);
}

TEST(SettingsRecord, EmptyProgramDefaults) {
    ourSettingsRecord rec;
    // Filling with 0xAB before the call marks every byte, so any field FillEmptySettings skips can
    // be caught by comparing with `before`.
    std::memset(&rec, 0xAB, sizeof rec);
    const ourSettingsRecord before = rec;
    FillEmptySettings(rec, 48000, int16_t(kFormatFlags | 0x0005));

    EXPECT_EQ(rec.version, 10);
    EXPECT_EQ(rec.VYKID, 314159265);
    EXPECT_EQ(rec.rate, 48000);
    // The flags argument is not stored as given: the result is 0x0300 whatever low bits were
    // passed.
    EXPECT_EQ(rec.flags, 0x0300);
    for (int m = 0; m < kNumModules; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(rec.oscOn[m], m == 0 ? 1 : 0);
        EXPECT_EQ(rec.wave[m], kWaveLeftIn);
        EXPECT_EQ(rec.process[m], kProcNoProcess);
        EXPECT_EQ(rec.envFolFract[m], 0.98f);
        EXPECT_EQ(rec.fBtn[m], kFreqUnitHz);
        EXPECT_EQ(rec.filterFreq[m], 40.0f);
        EXPECT_EQ(rec.filterQ[m], 1.0f);
        EXPECT_EQ(rec.freq[m], 440.0f);
        EXPECT_EQ(rec.note[m], kNoteA);
        EXPECT_EQ(rec.oct[m], 4);
        EXPECT_EQ(rec.numRpts[m], 1.0f);
        EXPECT_EQ(rec.pitchTrackHigh[m], 40);
        EXPECT_EQ(rec.pitchTrackLow[m], 200);
        // The interval scales with the rate: 48000 × 0.04 = 1920.
        EXPECT_EQ(rec.pitchTrackInt[m], 48000.0f * 0.04f);
        EXPECT_EQ(rec.power[m], 40.0f);
        EXPECT_EQ(rec.quant[m], 1.0f);
        EXPECT_EQ(rec.TC[m], 0.0f);
        EXPECT_EQ(rec.DCoffset[m], 0.0f);
        EXPECT_EQ(rec.envFolThresh[m], 0.0f);
        EXPECT_EQ(rec.initPhase[m], 0.0f);
        EXPECT_EQ(rec.phaseDist[m], 0.0f);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(rec.mod[m][k], kModNoMod);
            EXPECT_EQ(rec.modAmp[m][k], 1.0f);
            // Each module's destinations point to the next module, and module 7 points back to 0.
            EXPECT_EQ(rec.dest[m][k], m == 7 ? 0 : m + 1);
            EXPECT_EQ(rec.chanOutBtn[m][k], 1);
            EXPECT_EQ(rec.chanOutAmp[m][k], 1.0f);
            EXPECT_EQ(rec.accPhase[m][k], 0.0f);
            EXPECT_EQ(rec.pitch[m][k], 0.0f);
            EXPECT_EQ(rec.numAmpIns[m][k], 0);
            EXPECT_EQ(rec.numFilterPitchIns[m][k], 0);
        }
    }
    for (int s = 0; s < kNumSliders; ++s)
        for (int j = 0; j < kNumLinks; ++j) EXPECT_EQ(rec.panel.marked[s][j], 0);

    // Fields an empty program does not define keep their bytes.
    EXPECT_EQ(rec.maxDelaySamples, before.maxDelaySamples);
    EXPECT_EQ(0, std::memcmp(rec.numPitchIns, before.numPitchIns, sizeof rec.numPitchIns));
    // Everything from tcBtn (byte 2292) to the end, 208 bytes, must be left untouched.
    EXPECT_EQ(0, std::memcmp(rec.tcBtn, before.tcBtn, 2500 - offsetof(ourSettingsRecord, tcBtn)));
    // The panel from sliderMin up to lastBuffer is untouched too; only panel.marked is cleared.
    EXPECT_EQ(0, std::memcmp(rec.panel.sliderMin, before.panel.sliderMin,
                             offsetof(ourSettingsRecord, lastBuffer) - offsetof(ourSettingsRecord, panel.sliderMin)));
    EXPECT_EQ(rec.lastBuffer, before.lastBuffer);
    EXPECT_EQ(rec.token, before.token);
}

TEST(SettingsRecord, CodeTables) {
    // Menu values count the separator lines, so the gaps are easy to mistype.
    const int waves[][2] = {{kWaveNoOsc, 1},    {kWaveLeftIn, 3}, {kWaveRightIn, 4},  {kWaveLRIn, 5},
                            {kWaveStereoIn, 6}, {kWaveSine, 8},   {kWaveTriangle, 9}, {kWaveSquare, 10},
                            {kWaveSaw, 11},     {kWaveNoise, 12}, {kWaveSineLFO, 14}};
    for (auto& w : waves) EXPECT_EQ(w[0], w[1]);
    const int procs[][2] = {{kProcNotUsed, 0},     {kProcNoProcess, 1}, {kProcEnvFollow, 3},  {kProcPitchTrack, 4},
                            {kProcQuantizeFrq, 5}, {kProcDCOffset, 7},  {kProcPhaseShape, 8}, {kProcRaiseToPwr, 9},
                            {kProcDelay, 11},      {kProcSampHold, 12}, {kProcLowPass, 14},   {kProcHighPass, 15},
                            {kProcBandPass, 16}};
    for (auto& p : procs) EXPECT_EQ(p[0], p[1]);
    const int mods[][2] = {{kModNoMod, 1},     {kModAmplMod, 3},   {kModRingMod, 4},    {kModMix, 5},
                           {kModPanMod, 6},    {kModFreqMod, 8},   {kModDelayMod, 9},   {kModSHMod, 10},
                           {kModPhaseMod, 12}, {kModPowerMod, 13}, {kModFilterFrq, 15}, {kModFilterQ, 16},
                           {kModModAMod, 18},  {kModModBMod, 19},  {kModDestHint, 21}};
    for (auto& m : mods) EXPECT_EQ(m[0], m[1]);
    const int fields[][2] = {{kFieldOscOn, 1},    {kFieldFreqBtn, 7}, {kFieldFreq, 8},     {kFieldHzRpts, 9},
                             {kFieldPhase, 11},   {kFieldTC, 13},     {kFieldQ, 14},       {kFieldDestA, 17},
                             {kFieldModAmpA, 18}, {kFieldDestB, 20},  {kFieldModAmpB, 21}, {kFieldOutBtnL, 23},
                             {kFieldOutAmpR, 26}, {kFieldTcBtn, 27}};
    for (auto& f : fields) EXPECT_EQ(f[0], f[1]);
    // The number fields (typed, and the only ones links drive) and the menu
    // fields (a menu's item from 1); every other code is neither.
    const std::set<int32_t> numbers{8, 11, 13, 14, 18, 21, 25, 26};
    const std::set<int32_t> menus{2, 3, 5, 6, 9, 15, 16, 17, 20, 27};
    // The range runs one past each end of the codes, so -1 and codes above 27 must be neither kind
    // of field.
    for (int32_t code = -1; code <= 31; ++code) {
        EXPECT_EQ(IsNumberField(code), numbers.count(code) == 1) << code;
        EXPECT_EQ(IsMenuField(code), menus.count(code) == 1) << code;
    }
    EXPECT_EQ(kFreqUnitHz, 1);
    EXPECT_EQ(kFreqUnitBPM, 3);
    EXPECT_EQ(kFreqUnitTempo, 4);
    EXPECT_EQ(kCurveLinear, 0);
    EXPECT_EQ(kCurveCubic, 1);
    EXPECT_EQ(kCurveSquare, 2);
    EXPECT_EQ(kMidiCCNone, 123);
    // Eight bytes are compared, so the terminating zero after the seven characters must match as
    // well.
    EXPECT_EQ(std::memcmp(kSyncSavedDescNone, "he3fhxy", 8), 0);
}

TEST(SettingsRecord, LinkCodes) {
    struct Case {
        int link, module, field;
        bool usable;
    };
    // clang-format off
    const Case cases[] = {
        {16, 0, kFieldFreq, true},       // 30 x 0 + 16
        {21, 0, kFieldTC, true},
        {30 * 7 + 34, 7, kFieldOutAmpR, true},
        {9, 0, kFieldOscOn, false},      // valid code, but not a number field
        {247, 7, 29, false},             // highest valid code names no field
        {30000, 999, 22, false},         // beyond the modules
    };
    // clang-format on
    for (const Case& c : cases) {
        // The cases fit link = 8 + 30 × module + field. For example, 244 = 8 + 210 + 26 gives
        // module 7 and kFieldOutAmpR, and 30000 = 8 + 29970 + 22 gives module 999 and field 22.
        EXPECT_EQ(LinkModule(c.link), c.module) << c.link;
        EXPECT_EQ(LinkX(c.link), c.field) << c.link;
        // A link is usable only when it decodes to a module in range and a number field; a valid
        // code alone is not enough.
        EXPECT_EQ(IsUsableLink(c.link), c.usable) << c.link;
    }
    // Module 3 and kFieldQ (14) encode to 8 + 30 × 3 + 14 = 112.
    EXPECT_EQ(LinkFromField(3, kFieldQ), 8 + 90 + 14);
    EXPECT_FALSE(IsUsableLink(0));
    EXPECT_FALSE(IsUsableLink(-22));  // would be module 0 by truncation
}

TEST(SettingsRecord, FieldTextIsBoundedByItsWidth) {
    char full[4] = {'a', 'b', 'c', 'd'};
    char shortText[4] = {'a', 'b', 0, 'x'};
    // With no zero byte the length is the full width, so the text fills all 4 bytes.
    EXPECT_EQ(FieldTextLen(full, 4), 4u);
    // The length stops at the first zero; the 'x' after it is not counted.
    EXPECT_EQ(FieldTextLen(shortText, 4), 2u);
}

}  // namespace
