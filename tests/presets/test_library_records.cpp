// Rules that every record of the factory library keeps, checked over all 353
// programs as the banks write them. A program departs from a rule only where
// its own sheet says so, and the tables below name those programs; most are
// compared as whole sets, so an exception that is no longer needed fails as
// well. The values typed from each program's sheet are in the per-bank files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/presets/LibraryFixture.h"

using namespace vyk;
using namespace vyk::test;

namespace {

using ProgramModule = std::pair<int, int>;
using ProgramSlider = std::pair<int, int>;

constexpr int32_t L(int module, int32_t field) { return LinkFromField(module, field); }

// Each bank returns its end and writes its own records and nothing else, the
// same records wherever it starts: at its place, at 0 and at the table's end
// (less one record, which a bank writing one too many would fill).
TEST(LibraryRecords, EachBankWritesOnlyItsOwnRecordsWhereverItStarts) {
    int32_t end = 0;
    for (const BankRow& b : kBanks) {
        SCOPED_TRACE(b.category);
        EXPECT_EQ(b.first, end);  // each bank starts where the one before it ends
        end = b.first + b.count;
        for (int32_t start : {b.first, 0, kNumPrograms - b.count - 1}) {
            SCOPED_TRACE(testing::Message() << "started at " << start);
            std::vector<ourSettingsRecord> t(kNumPrograms);
            ASSERT_EQ(b.load(t.data(), start), start + b.count);
            EXPECT_EQ(std::memcmp(&t[size_t(start)], &P(b.first), sizeof(ourSettingsRecord) * size_t(b.count)), 0);
            for (int32_t n = 0; n < kNumPrograms; ++n) {
                if (n < start || n >= start + b.count) {
                    EXPECT_TRUE(AllZero(&t[size_t(n)], sizeof(ourSettingsRecord))) << "record " << n;
                }
            }
        }
    }
    EXPECT_EQ(end, kNumPrograms);
}

// Double and Growing Echoes (Delay) and seven Utilities hold the format
// flags without the own bit 0x0002.
const std::set<int> kFlags0300 = {31, 41, 332, 334, 338, 340, 341, 343, 344};
// The Delay, Envelope Follower, Flanger, FM and Granular banks and programs
// 184 to 188 keep the maxDelaySamples their programs were saved with (the
// per-bank files hold the values); every other program stores 0, and
// selection works it out.
const std::pair<int, int> kSavedMaxDelay[] = {{30, 66}, {121, 163}, {184, 188}};

TEST(LibraryRecords, HeaderOfEveryRecord) {
    std::set<int> flags0300;
    for (const BankRow& b : kBanks)
        for (int n = b.first; n < b.first + b.count; ++n) {
            const ourSettingsRecord& r = P(n);
            SCOPED_TRACE(n);
            EXPECT_EQ(r.version, 10);
            EXPECT_EQ(r.VYKID, 314159265);
            EXPECT_EQ(r.rate, 44100);
            EXPECT_EQ(Text(r.categorySav, kCategoryLen), b.category);
            if (r.flags == 0x0300) {
                flags0300.insert(n);
            } else {
                EXPECT_EQ(r.flags, 0x0302);
            }
            bool saved = false;
            for (const auto& [lo, hi] : kSavedMaxDelay) saved = saved || (n >= lo && n <= hi);
            if (!saved) {
                EXPECT_EQ(r.maxDelaySamples, 0);
            }
        }
    EXPECT_EQ(flags0300, kFlags0300);
}

// Every name and comment has text; every text ends with a terminator inside
// its field and only zeros follow it. Program 225's comment is the one text
// that fills its field exactly (160 bytes, no terminator).
TEST(LibraryRecords, TextsEndInsideTheirFields) {
    std::set<std::pair<int, std::string>> filling;
    for (int n = 0; n < kNumPrograms; ++n) {
        const ourSettingsRecord& r = P(n);
        auto check = [&](const char* field, size_t width, const std::string& what) {
            const size_t len = FieldTextLen(field, width);
            if (len == width) {
                filling.insert({n, what});
            } else {
                EXPECT_TRUE(AllZero(field + len, width - len)) << what << " of program " << n;
            }
            return len;
        };
        EXPECT_GT(check(r.nameSav, kNameLen, "name"), 0u) << n;
        EXPECT_GT(check(r.panel.kCommentS, kCommentLen, "comment"), 0u) << n;
        check(r.categorySav, kCategoryLen, "category");
        for (int s = 0; s < kNumSliders; ++s) check(r.panel.kDescS[s], kDescLen, "description " + std::to_string(s));
    }
    const std::set<std::pair<int, std::string>> expected = {{225, "comment"}};
    EXPECT_EQ(filling, expected);
}

// Sliders whose lists fill all 16 places: the output sliders of the four
// VelvetChimes and slider 4 of Swirly Random.
const std::set<ProgramSlider> kFullLists = {{98, 3}, {99, 3}, {100, 3}, {101, 3}, {263, 4}};
// Surf Noise, VelvetChimes - CMaj, Filtered Noise and Additive Synthesis give
// factor 1.0 to every place after a list's last link; elsewhere it is 0.
const std::set<int> kOnesAfterTheList = {91, 100, 109, 267};
// Infinite Clipper's "Dry mix" gives module 6's right output nothing.
const std::set<std::tuple<int, int, int>> kZeroFactors = {{167, 2, 1}};
// Links into modules that are off: Rhythmic Gate 3 and 4 drive the slow
// oscillators they switch off, Reverse Stutter its module 3, and Random
// Pigeons its module 5 (selection writes it, and it stays off).
const std::set<std::tuple<int, int, int32_t>> kLinksToOffModules = {
    {11, 0, L(4, kFieldFreq)},    {11, 0, L(5, kFieldFreq)},     {11, 1, L(4, kFieldModAmpA)},
    {11, 1, L(5, kFieldModAmpA)}, {12, 0, L(5, kFieldFreq)},     {12, 1, L(5, kFieldModAmpA)},
    {161, 0, L(3, kFieldFreq)},   {161, 1, L(3, kFieldTC)},      {262, 0, L(5, kFieldFreq)},
    {262, 1, L(5, kFieldTC)},     {262, 5, L(5, kFieldOutAmpL)}, {262, 5, L(5, kFieldOutAmpR)},
};

// The linked sliders come first. A slider without links holds no link,
// factor, range, value or description. A linked one has a description, a
// master scaled 1 and a value within its range (so selection clamps
// nothing); its links are usable codes reaching modules that are on, each
// with a factor, and nothing but 0 follows the last one.
TEST(LibraryRecords, SliderLinkListsAreWellFormed) {
    std::set<ProgramSlider> full;
    std::set<std::tuple<int, int, int>> zeroFactors;
    std::set<std::tuple<int, int, int32_t>> toOffModules;
    for (int n = 0; n < kNumPrograms; ++n) {
        const ourSettingsRecord& r = P(n);
        const SettingsPanel& panel = r.panel;
        bool unlinkedBefore = false;
        for (int s = 0; s < kNumSliders; ++s) {
            SCOPED_TRACE(testing::Message() << "program " << n << " slider " << s);
            int k = 0;
            while (k < kNumLinks && panel.marked[s][k] != 0) ++k;
            if (k == 0) {
                unlinkedBefore = true;
                EXPECT_TRUE(AllZero(panel.marked[s], sizeof panel.marked[s]));
                EXPECT_TRUE(AllZero(panel.linkScaling[s], sizeof panel.linkScaling[s]));
                EXPECT_TRUE(AllZero(panel.kDescS[s], kDescLen));
                EXPECT_EQ(
                    FloatBits(panel.sliderMin[s]) | FloatBits(panel.sliderMax[s]) | FloatBits(panel.sliderCurrent[s]),
                    0u);
                continue;
            }
            EXPECT_FALSE(unlinkedBefore);
            EXPECT_GT(FieldTextLen(panel.kDescS[s], kDescLen), 0u);
            EXPECT_TRUE(SameFloat(panel.linkScaling[s][0], 1.0f));
            EXPECT_LT(panel.sliderMin[s], panel.sliderMax[s]);
            EXPECT_LE(panel.sliderMin[s], panel.sliderCurrent[s]);
            EXPECT_LE(panel.sliderCurrent[s], panel.sliderMax[s]);
            if (k == kNumLinks) full.insert({n, s});
            for (int j = 0; j < k; ++j) {
                const int32_t link = panel.marked[s][j];
                ASSERT_TRUE(IsUsableLink(link)) << link;
                if (r.oscOn[LinkModule(link)] != 1) toOffModules.insert({n, s, link});
                if (panel.linkScaling[s][j] == 0.0f) zeroFactors.insert({n, s, j});
            }
            const float rest = kOnesAfterTheList.count(n) ? 1.0f : 0.0f;
            for (int j = k; j < kNumLinks; ++j) {
                EXPECT_EQ(panel.marked[s][j], 0) << "place " << j;
                EXPECT_TRUE(SameFloat(panel.linkScaling[s][j], rest)) << "place " << j;
            }
        }
    }
    EXPECT_EQ(full, kFullLists);
    EXPECT_EQ(zeroFactors, kZeroFactors);
    EXPECT_EQ(toOffModules, kLinksToOffModules);
}

// Pending amplitude counts that the prose of their sheets gives: modules 2
// and 6 of the two Reverse Playback programs, modules 0 and 1 of program 199.
const std::set<ProgramModule> kPendingCounts = {{159, 2}, {159, 6}, {160, 2}, {160, 6}, {199, 0}, {199, 1}};

// Running values, pending counts, carried panel states, the time-unit,
// tempo-sync and undo block and the padding never belong to a factory
// record: a stale pending count would silence a module's first sample.
TEST(LibraryRecords, RunningStateAndUnwrittenFieldsStayZero) {
    std::set<ProgramModule> pending;
    for (int n = 0; n < kNumPrograms; ++n) {
        const ourSettingsRecord& r = P(n);
        SCOPED_TRACE(n);
        EXPECT_EQ(r.gapAfterVersion, 0);
        EXPECT_EQ(r.gapAfterFlags, 0);
        EXPECT_TRUE(AllZero(r.accPhase, sizeof r.accPhase));
        EXPECT_TRUE(AllZero(r.pitch, sizeof r.pitch));
        EXPECT_TRUE(AllZero(r.numFilterPitchIns, sizeof r.numFilterPitchIns));
        EXPECT_TRUE(AllZero(r.numPitchIns, sizeof r.numPitchIns));
        EXPECT_TRUE(AllZero(r.numRpts, sizeof r.numRpts));
        EXPECT_TRUE(AllZero(&r.panel, offsetof(SettingsPanel, kHzRptsS)));  // kOnnS .. kLRBtnS
        // lastBuffer, its padding, disposedFlag, token, tcBtn .. tcBtnUndo
        EXPECT_TRUE(
            AllZero(&r.lastBuffer, offsetof(ourSettingsRecord, categorySav) - offsetof(ourSettingsRecord, lastBuffer)));
        for (int m = 0; m < kNumModules; ++m)
            if (!AllZero(r.numAmpIns[m], sizeof r.numAmpIns[m])) pending.insert({n, m});
    }
    EXPECT_EQ(pending, kPendingCounts);
}

// Per-module byte ranges of the record, for the checks of whole modules.
struct PerModuleField {
    const char* name;
    size_t offset;
    size_t stride;  // bytes per module
};
#define VYK_PER_MODULE(f) \
    PerModuleField { #f, offsetof(ourSettingsRecord, f), sizeof(ourSettingsRecord::f) / kNumModules }
// clang-format off
const PerModuleField kPerModule[] = {
    VYK_PER_MODULE(accPhase),       VYK_PER_MODULE(chanOutAmp),     VYK_PER_MODULE(chanOutBtn),
    VYK_PER_MODULE(DCoffset),       VYK_PER_MODULE(dest),           VYK_PER_MODULE(envFolFract),
    VYK_PER_MODULE(envFolThresh),   VYK_PER_MODULE(fBtn),           VYK_PER_MODULE(filterFreq),
    VYK_PER_MODULE(filterQ),        VYK_PER_MODULE(freq),           VYK_PER_MODULE(initPhase),
    VYK_PER_MODULE(mod),            VYK_PER_MODULE(modAmp),         VYK_PER_MODULE(note),
    VYK_PER_MODULE(numAmpIns),      VYK_PER_MODULE(numFilterPitchIns), VYK_PER_MODULE(numPitchIns),
    VYK_PER_MODULE(numRpts),        VYK_PER_MODULE(oct),            VYK_PER_MODULE(phaseDist),
    VYK_PER_MODULE(pitch),          VYK_PER_MODULE(pitchTrackHigh), VYK_PER_MODULE(pitchTrackInt),
    VYK_PER_MODULE(pitchTrackLow),  VYK_PER_MODULE(power),          VYK_PER_MODULE(process),
    VYK_PER_MODULE(quant),          VYK_PER_MODULE(TC),             VYK_PER_MODULE(wave),
    VYK_PER_MODULE(panel.kOnnS),    VYK_PER_MODULE(panel.kNoteBtnS), VYK_PER_MODULE(panel.kFreqBtnS),
    VYK_PER_MODULE(panel.kLRBtnS),  VYK_PER_MODULE(panel.kHzRptsS), VYK_PER_MODULE(tcBtn),
    VYK_PER_MODULE(tcUndo),         VYK_PER_MODULE(freqUndo),       VYK_PER_MODULE(fBtnUndo),
    VYK_PER_MODULE(tcBtnUndo),
};
// clang-format on
#undef VYK_PER_MODULE

// Off modules that keep settings, as their sheets give them: Vocal
// Remover's 2 to 7, EnvRemover's 3, 5, 6 and 7, Filtered Noise's 5 to 7, and
// 1 to 7 of Bipolar->Unipolar and Unipolar->Bipolar.
const std::set<ProgramModule> kOffModulesWithSettings = {
    {18, 2},  {18, 3},  {18, 4},  {18, 5},  {18, 6},  {18, 7},  {62, 3},  {62, 5},  {62, 6},
    {62, 7},  {109, 5}, {109, 6}, {109, 7}, {327, 1}, {327, 2}, {327, 3}, {327, 4}, {327, 5},
    {327, 6}, {327, 7}, {342, 1}, {342, 2}, {342, 3}, {342, 4}, {342, 5}, {342, 6}, {342, 7},
};

// A module is on (1) or off (0); one that is off holds nothing but its oscOn.
TEST(LibraryRecords, ModulesThatAreOffHoldNothing) {
    std::set<ProgramModule> withSettings;
    for (int n = 0; n < kNumPrograms; ++n) {
        const ourSettingsRecord& r = P(n);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&r);
        for (int m = 0; m < kNumModules; ++m) {
            ASSERT_TRUE(r.oscOn[m] == 0 || r.oscOn[m] == 1) << "program " << n << " module " << m;
            if (r.oscOn[m] != 0) continue;
            for (const PerModuleField& f : kPerModule)
                if (!AllZero(bytes + f.offset + size_t(m) * f.stride, f.stride)) withSettings.insert({n, m});
        }
    }
    EXPECT_EQ(withSettings, kOffModulesWithSettings);
}

bool IsPitched(int16_t wave) { return (wave >= kWaveSine && wave <= kWaveSaw) || wave == kWaveSineLFO; }
bool IsFilter(int16_t proc) { return proc == kProcLowPass || proc == kProcHighPass || proc == kProcBandPass; }

uint32_t Bits(float v) { return FloatBits(v); }
uint32_t Bits(int16_t v) { return uint16_t(v); }
uint32_t Bits(int32_t v) { return uint32_t(v); }

// A member of a module that only its source or its process reads.
struct ReadMember {
    const char* name;
    uint32_t (*bits)(const ourSettingsRecord&, int m);
    bool (*reads)(int16_t wave, int16_t process);
    bool fieldThirteen;  // one of the members a time or cut-off link writes
};
#define VYK_MEMBER(f, reads, thirteen)                                                      \
    ReadMember {                                                                            \
#f, [](const ourSettingsRecord& r, int m) { return Bits(r.f[m]); }, reads, thirteen \
    }
constexpr auto kOscillator = [](int16_t wave, int16_t) { return IsPitched(wave); };
// clang-format off
const ReadMember kReadMembers[] = {
    VYK_MEMBER(freq, kOscillator, false),
    VYK_MEMBER(initPhase, kOscillator, false),
    VYK_MEMBER(fBtn, kOscillator, false),
    VYK_MEMBER(note, kOscillator, false),
    VYK_MEMBER(oct, kOscillator, false),
    VYK_MEMBER(panel.kHzRptsS, kOscillator, false),
    VYK_MEMBER(TC, [](int16_t, int16_t p) { return p == kProcDelay || p == kProcSampHold || p == kProcEnvFollow; },
               true),
    VYK_MEMBER(envFolFract, [](int16_t, int16_t p) { return p == kProcEnvFollow; }, false),
    VYK_MEMBER(envFolThresh, [](int16_t, int16_t p) { return p == kProcEnvFollow; }, false),
    VYK_MEMBER(pitchTrackInt, [](int16_t, int16_t p) { return p == kProcPitchTrack; }, false),
    VYK_MEMBER(pitchTrackLow, [](int16_t, int16_t p) { return p == kProcPitchTrack; }, false),
    VYK_MEMBER(pitchTrackHigh, [](int16_t, int16_t p) { return p == kProcPitchTrack; }, false),
    VYK_MEMBER(quant, [](int16_t, int16_t p) { return p == kProcQuantizeFrq; }, true),
    VYK_MEMBER(DCoffset, [](int16_t, int16_t p) { return p == kProcDCOffset; }, true),
    VYK_MEMBER(phaseDist, [](int16_t, int16_t p) { return p == kProcPhaseShape; }, true),
    VYK_MEMBER(power, [](int16_t, int16_t p) { return p == kProcRaiseToPwr; }, false),
    VYK_MEMBER(filterFreq, [](int16_t, int16_t p) { return IsFilter(p); }, true),
    VYK_MEMBER(filterQ, [](int16_t, int16_t p) { return IsFilter(p); }, false),
};
// clang-format on
#undef VYK_MEMBER

// Third Party programs 284 to 292 also hold what their time and cut-off
// links write beside their own member, so selecting them changes nothing.
const std::set<int> kHoldWhatFieldThirteenWrites = {284, 285, 286, 287, 288, 289, 290, 291, 292};

const std::set<int16_t> kWaves = {kWaveNoOsc,    kWaveLeftIn, kWaveRightIn, kWaveLRIn,  kWaveStereoIn, kWaveSine,
                                  kWaveTriangle, kWaveSquare, kWaveSaw,     kWaveNoise, kWaveSineLFO};
const std::set<int16_t> kProcesses = {
    kProcNotUsed,    kProcNoProcess, kProcEnvFollow, kProcPitchTrack, kProcQuantizeFrq, kProcDCOffset, kProcPhaseShape,
    kProcRaiseToPwr, kProcDelay,     kProcSampHold,  kProcLowPass,    kProcHighPass,    kProcBandPass};
const std::set<int16_t> kMods = {kModNoMod,     kModAmplMod,  kModRingMod, kModMix,      kModPanMod,
                                 kModFreqMod,   kModDelayMod, kModSHMod,   kModPhaseMod, kModPowerMod,
                                 kModFilterFrq, kModFilterQ,  kModModAMod, kModModBMod};

// A module that is on has menu values for its source, process and
// modulations; a modulation acts on a module 0..7, and "No Mod" stores
// nothing else; outputs are routed (1) or not (0). Of the members that only
// a source or a process reads, it holds those its own read, and an envelope
// follower's decay factor is the one its time gives.
TEST(LibraryRecords, ModulesThatAreOnHoldOnlyWhatTheyRead) {
    std::set<int> fieldThirteen;
    int followers = 0;
    for (int n = 0; n < kNumPrograms; ++n) {
        const ourSettingsRecord& r = P(n);
        for (int m = 0; m < kNumModules; ++m) {
            if (r.oscOn[m] == 0) continue;
            SCOPED_TRACE(testing::Message() << "program " << n << " module " << m);
            EXPECT_EQ(kWaves.count(r.wave[m]), 1u) << r.wave[m];
            EXPECT_EQ(kProcesses.count(r.process[m]), 1u) << r.process[m];
            for (int k = 0; k < kNumMods; ++k) {
                EXPECT_EQ(kMods.count(r.mod[m][k]), 1u) << r.mod[m][k];
                if (r.mod[m][k] == kModNoMod) {
                    EXPECT_EQ(r.dest[m][k], 0);
                    EXPECT_EQ(FloatBits(r.modAmp[m][k]), 0u);
                } else {
                    EXPECT_GE(r.dest[m][k], 0);
                    EXPECT_LT(r.dest[m][k], kNumModules);
                }
            }
            for (int c = 0; c < kNumChannels; ++c) EXPECT_TRUE(r.chanOutBtn[m][c] == 0 || r.chanOutBtn[m][c] == 1);
            for (const ReadMember& f : kReadMembers) {
                if (f.reads(r.wave[m], r.process[m]) || f.bits(r, m) == 0) continue;
                if (f.fieldThirteen) {
                    fieldThirteen.insert(n);
                } else {
                    ADD_FAILURE() << f.name << " is set but not read";
                }
            }
            if (r.process[m] == kProcEnvFollow) {
                ++followers;
                ASSERT_GT(r.TC[m], 0.0f);
                EXPECT_TRUE(SameFloat(r.envFolFract[m], float(std::exp(std::log(0.5) / double(r.TC[m])))));
            }
        }
    }
    EXPECT_EQ(fieldThirteen, kHoldWhatFieldThirteenWrites);
    EXPECT_GT(followers, 0);
}

}  // namespace
