// Compiles exported programs as a bank function, the way factory banks are
// made, and checks that the bank rebuilds each record.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "record/SettingsRecord.h"

namespace vyk {
namespace {

using std::memcpy;
using std::strcpy;

int32_t LoadExportedPresets(ourSettingsRecord* programs, int32_t presetcount) {
    ourSettingsRecord* preset;
#include "exported_programs.inc"
    return presetcount;
}

std::vector<ourSettingsRecord> Originals() {
    std::vector<ourSettingsRecord> records;
    FILE* f = std::fopen(VYK_EXPORTED_BIN, "rb");
    if (!f) return records;
    ourSettingsRecord r;
    while (std::fread(&r, sizeof r, 1, f) == 1) records.push_back(r);
    std::fclose(f);
    return records;
}

void ClearAfterText(char* field, size_t width) {
    const size_t n = FieldTextLen(field, width);
    std::memset(field + n, 0, width - n);
}

// What an export carries of a record: everything except the fields of
// modules that are off, the range, text and links of sliders without a
// master, links past a list's end, the gaps, the time units and tempo-sync
// saves, and whatever follows a text's terminator.
ourSettingsRecord Exported(const ourSettingsRecord& in) {
    ourSettingsRecord r = in;
    for (int m = 0; m < kNumModules; ++m) {
        if (r.oscOn[m] != 0) continue;
        r.DCoffset[m] = r.envFolFract[m] = r.envFolThresh[m] = r.filterFreq[m] = r.filterQ[m] = 0;
        r.freq[m] = r.initPhase[m] = r.numRpts[m] = r.phaseDist[m] = r.pitchTrackInt[m] = 0;
        r.power[m] = r.quant[m] = r.TC[m] = 0;
        r.fBtn[m] = r.note[m] = r.oct[m] = r.process[m] = r.wave[m] = 0;
        r.panel.kOnnS[m] = r.panel.kNoteBtnS[m] = r.panel.kFreqBtnS[m] = r.panel.kHzRptsS[m] = 0;
        r.pitchTrackHigh[m] = r.pitchTrackLow[m] = 0;
        for (int c = 0; c < 2; ++c) {
            r.accPhase[m][c] = r.chanOutAmp[m][c] = r.pitch[m][c] = r.modAmp[m][c] = 0;
            r.chanOutBtn[m][c] = r.numAmpIns[m][c] = r.numFilterPitchIns[m][c] = r.numPitchIns[m][c] = 0;
            r.panel.kLRBtnS[m][c] = r.dest[m][c] = r.mod[m][c] = 0;
        }
    }
    for (int s = 0; s < kNumSliders; ++s) {
        bool ended = r.panel.marked[s][0] == 0;
        if (ended) {
            r.panel.sliderMin[s] = r.panel.sliderMax[s] = r.panel.sliderCurrent[s] = 0;
            std::memset(r.panel.kDescS[s], 0, kDescLen);
        }
        for (int j = 0; j < kNumLinks; ++j) {
            if (ended) r.panel.marked[s][j] = 0;
            if (ended || r.panel.marked[s][j] == 0) r.panel.linkScaling[s][j] = 0;
            ended = ended || r.panel.marked[s][j] == 0;
        }
        ClearAfterText(r.panel.kDescS[s], kDescLen);
    }
    r.gapAfterVersion = r.gapAfterFlags = r.gapAfterLastBuffer = 0;
    std::memset(r.tcBtn, 0, sizeof r.tcBtn);
    std::memset(r.tcUndo, 0, sizeof r.tcUndo);
    std::memset(r.freqUndo, 0, sizeof r.freqUndo);
    std::memset(r.fBtnUndo, 0, sizeof r.fBtnUndo);
    std::memset(r.tcBtnUndo, 0, sizeof r.tcBtnUndo);
    ClearAfterText(r.panel.kCommentS, kCommentLen);
    ClearAfterText(r.categorySav, kCategoryLen);
    ClearAfterText(r.nameSav, kNameLen);
    return r;
}

TEST(ExportedBank, RebuildsEveryRecord) {
    const std::vector<ourSettingsRecord> originals = Originals();
    ASSERT_EQ(originals.size(), 3u);
    std::vector<ourSettingsRecord> table(originals.size() + 1);
    std::memset(table.data(), 0, table.size() * sizeof(ourSettingsRecord));
    ASSERT_EQ(LoadExportedPresets(table.data(), 1), 4);
    for (size_t k = 0; k < originals.size(); ++k) {
        const ourSettingsRecord want = Exported(originals[k]);
        const uint8_t* a = reinterpret_cast<const uint8_t*>(&table[k + 1]);
        const uint8_t* b = reinterpret_cast<const uint8_t*>(&want);
        for (size_t i = 0; i < sizeof want; ++i) ASSERT_EQ(a[i], b[i]) << "program " << k << ", byte " << i;
    }
    // The first slot was not written.
    const ourSettingsRecord zero{};
    EXPECT_EQ(std::memcmp(&table[0], &zero, sizeof zero), 0);
}

}  // namespace
}  // namespace vyk
