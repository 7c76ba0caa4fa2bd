// Checks that hold for every factory program, whichever bank wrote it, as
// the plug-in lists, selects and plays it. The rules of the stored records
// are in tests/presets/test_library_records.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "tests/core/PluginFixture.h"
#include "tests/presets/LibraryFixture.h"

using namespace vyk;
using namespace vyk::test;

namespace {

// Programs whose own sheets say that selecting them rewrites some linked
// fields of these modules (a slider value that does not give back the
// stored field, or a link into a module that is off or a field its process
// ignores).
struct Exemption {
    int32_t program;
    std::set<int32_t> modules;
};
// clang-format off
const Exemption kRewritten[] = {
    {11, {4, 5}}, {12, {5}},   {62, {0, 1}}, {100, {0, 1, 2, 3, 4, 5, 6, 7}},
    {161, {3}},   {163, {7}},  {175, {4, 5, 6}}, {183, {1, 2, 3, 4, 5}},
    {262, {5}},   {263, {5, 6, 7}}, {265, {1, 4, 5, 6}},
    // 263's module 3 cut-off is stored as 3261; its slider gives 3261.0002.
    {263, {3}},
};
// clang-format on
// 158's level sliders also drive the levels of outputs its modules are not
// routed to, so that routing them later is heard at the slider's level.
const Exemption kLinksToUnusedFields[] = {{11, {4, 5}}, {12, {5}},  {158, {4, 5, 6, 7}},
                                          {161, {3}},   {163, {7}}, {262, {5}}};

bool Exempt(const Exemption* list, size_t n, int32_t program, int32_t module) {
    for (size_t i = 0; i < n; ++i)
        if (list[i].program == program && list[i].modules.count(module)) return true;
    return false;
}

int32_t LibrarySize(AVykTestAccess& fx) {
    int32_t n = 0;
    for (int c = 0; c < kNumCategories; ++c) n += fx.presetCategories[c].count;
    return n;
}

bool IsPitched(int16_t wave) { return (wave >= kWaveSine && wave <= kWaveSaw) || wave == kWaveSineLFO; }

bool FieldIsUsed(const ourSettingsRecord& r, int32_t m, int32_t field) {
    if (r.oscOn[m] == 0) return false;
    const int16_t proc = r.process[m];
    const bool filter = proc == kProcLowPass || proc == kProcHighPass || proc == kProcBandPass;
    switch (field) {
    case kFieldFreq: return IsPitched(r.wave[m]);
    case kFieldPhase: return proc == kProcPitchTrack || IsPitched(r.wave[m]);
    case kFieldTC:
        return filter || proc == kProcEnvFollow || proc == kProcPitchTrack || proc == kProcQuantizeFrq ||
               proc == kProcDCOffset || proc == kProcPhaseShape || proc == kProcRaiseToPwr || proc == kProcDelay ||
               proc == kProcSampHold;
    case kFieldQ: return filter || proc == kProcEnvFollow || proc == kProcPitchTrack;
    case kFieldModAmpA: return r.mod[m][0] != kModNoMod;
    case kFieldModAmpB: return r.mod[m][1] != kModNoMod;
    case kFieldOutAmpL: return r.chanOutBtn[m][0] != 0;
    case kFieldOutAmpR: return r.chanOutBtn[m][1] != 0;
    default: return false;
    }
}

// The stored member a linked field lands in, as the module's process reads it.
std::vector<float> LinkedValues(const ourSettingsRecord& r, int32_t m, int32_t field) {
    const int16_t proc = r.process[m];
    switch (field) {
    case kFieldFreq: return {r.freq[m]};
    case kFieldPhase: return {proc == kProcPitchTrack ? r.pitchTrackInt[m] : r.initPhase[m]};
    case kFieldTC:
        switch (proc) {
        case kProcPitchTrack: return {float(r.pitchTrackLow[m])};
        case kProcQuantizeFrq: return {r.quant[m]};
        case kProcDCOffset: return {r.DCoffset[m]};
        case kProcPhaseShape: return {r.phaseDist[m]};
        case kProcRaiseToPwr: return {r.power[m]};
        case kProcLowPass:
        case kProcHighPass:
        case kProcBandPass: return {r.filterFreq[m]};
        case kProcEnvFollow: return {r.TC[m], r.envFolFract[m]};
        default: return {r.TC[m]};
        }
    case kFieldQ:
        if (proc == kProcPitchTrack) return {float(r.pitchTrackHigh[m])};
        if (proc == kProcEnvFollow) return {r.envFolThresh[m]};
        return {r.filterQ[m]};
    case kFieldModAmpA: return {r.modAmp[m][0]};
    case kFieldModAmpB: return {r.modAmp[m][1]};
    case kFieldOutAmpL: return {r.chanOutAmp[m][0]};
    case kFieldOutAmpR: return {r.chanOutAmp[m][1]};
    default: return {};
    }
}

template <typename Visit>
void ForEachLink(const ourSettingsRecord& r, Visit visit) {
    for (int s = 0; s < kNumSliders; ++s)
        for (int j = 0; j < kNumLinks && r.panel.marked[s][j] != 0; ++j) visit(s, j, int32_t(r.panel.marked[s][j]));
}

TEST(Library, CategoryEntries) {
    Plugin p;
    for (int c = 0; c < kNumCategories; ++c) {
        const PresetCategory& e = p->presetCategories[c];
        EXPECT_STREQ(e.categoryName, kBanks[c].category);
        EXPECT_EQ(e.first, kBanks[c].first) << kBanks[c].category;
        EXPECT_EQ(e.count, kBanks[c].count) << kBanks[c].category;
        for (int32_t k = e.first; k < e.first + e.count; ++k)
            EXPECT_EQ(Text(p->programs[k].categorySav, kCategoryLen), kBanks[c].category) << k;
    }
    EXPECT_EQ(LibrarySize(*p.fx), kNumPrograms);
}

TEST(Library, EveryLinkAddressesAFieldItsModuleUses) {
    Plugin p;
    for (int32_t k = 0; k < LibrarySize(*p.fx); ++k) {
        const ourSettingsRecord& r = p->programs[k];
        ForEachLink(r, [&](int s, int j, int32_t link) {
            ASSERT_TRUE(IsUsableLink(link)) << "program " << k << " slider " << s << " link " << j;
            const int32_t m = LinkModule(link);
            if (Exempt(kLinksToUnusedFields, std::size(kLinksToUnusedFields), k, m)) return;
            EXPECT_TRUE(FieldIsUsed(r, m, LinkX(link)))
                << "program " << k << " slider " << s << " link " << j << " module " << m << " field " << LinkX(link);
        });
    }
}

TEST(Library, SelectionLeavesLinkedFieldsAsStored) {
    Plugin p(44100, 512);
    ASSERT_FALSE(p->getTempoSync());
    // The records as the banks write them (the instance has already
    // normalised program 0, its starting program).
    const std::vector<ourSettingsRecord>& installed = Library();
    for (int32_t k = 0; k < kNumPrograms; ++k) {
        ASSERT_TRUE(p->loadpreset(k == 0 ? 1 : 0));  // away first, so every selection normalises
        ASSERT_TRUE(p->loadpreset(k));
        const ourSettingsRecord& before = installed[k];
        const ourSettingsRecord& after = p->programs[k];
        ForEachLink(before, [&](int s, int, int32_t link) {
            const int32_t m = LinkModule(link);
            if (Exempt(kRewritten, std::size(kRewritten), k, m)) return;
            const std::vector<float> want = LinkedValues(before, m, LinkX(link));
            const std::vector<float> got = LinkedValues(after, m, LinkX(link));
            for (size_t i = 0; i < want.size(); ++i)
                EXPECT_EQ(FloatBits(got[i]), FloatBits(want[i]))
                    << "program " << k << " slider " << s << " module " << m << " field " << LinkX(link) << " ("
                    << want[i] << " became " << got[i] << ")";
        });
    }
}

TEST(Library, EveryProgramRendersNoiseAndSilenceWithinBounds) {
    Plugin p(44100, 512);
    const int block = 512, blocks = 44100 / block + 1;
    std::vector<float> inL(block), inR(block), outL(block), outR(block);
    float* in[2] = {inL.data(), inR.data()};
    float* out[2] = {outL.data(), outR.data()};
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    for (int32_t k = 0; k < LibrarySize(*p.fx); ++k) {
        ASSERT_TRUE(p->loadpreset(k));
        for (int b = 0; b < 2 * blocks; ++b) {
            const bool loud = b < blocks;
            for (int i = 0; i < block; ++i) {
                inL[i] = loud ? noise(rng) : 0.0f;
                inR[i] = loud ? noise(rng) : 0.0f;
            }
            p->processReplacing(in, out, block);
            for (int i = 0; i < block; ++i) {
                ASSERT_TRUE(std::isfinite(outL[i]) && std::isfinite(outR[i])) << "program " << k;
                ASSERT_LE(std::fabs(outL[i]), 1.1f) << "program " << k;
                ASSERT_LE(std::fabs(outR[i]), 1.1f) << "program " << k;
            }
        }
    }
}

}  // namespace
