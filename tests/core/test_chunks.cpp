#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/core/ChunkFiles.h"
#include "tests/core/PluginFixture.h"
#include "tests/core/RecordCodec.h"

using namespace vyk;
using namespace vyk::test;

namespace {

constexpr size_t kRecord = sizeof(ourSettingsRecord);

void FillRandom(void* at, size_t n, uint32_t seed) {
    std::mt19937 rng(seed);
    uint8_t* p = static_cast<uint8_t*>(at);
    for (size_t i = 0; i < n; ++i) p[i] = uint8_t(rng());
}

// A program the normalisation leaves as it is, with texts and numbers that
// show any byte out of place.
void MakeDistinctProgram(Plugin& p, int32_t program) {
    ASSERT_TRUE(p->loadpreset(program));
    ourSettingsRecord& r = p.program();
    r.gapAfterVersion = int16_t(0xABCD);
    r.numRpts[3] = 1.0f;
    r.dest[2][1] = -1;
    r.pitchTrackLow[4] = 0x01020304;
    std::memcpy(r.panel.kCommentS, "Quote \" and \xA1 degree", 21);
    r.token = -123456789;
    r.disposedFlag = 0x7F00FF01;
}

bool SameRecord(const ourSettingsRecord& a, const ourSettingsRecord& b) { return std::memcmp(&a, &b, kRecord) == 0; }

}  // namespace

TEST(ChunkSave, ProgramChunkBytesMatchTheLayout) {
    Plugin p;
    ourSettingsRecord& r = p.program();
    FillRandom(&r, kRecord, 7);
    ourSettingsRecord expected = r;
    expected.version = 10;

    const std::vector<uint8_t> c = Save(p.fx.get(), true);
    ASSERT_EQ(c.size(), 2544u);
    const uint8_t head[28] = {'V', 'Y', 'K', 'p', 0, 1,    1, 1, 0, 0, 0, 44, 0, 0,
                              0,   1,   0,   0,   9, 0xC4, 0, 0, 0, 0, 0, 0,  0, 7};
    EXPECT_EQ(std::memcmp(c.data(), head, 28), 0);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(c[28 + i], 123);
        EXPECT_EQ(c[35 + i], 0);
    }
    EXPECT_EQ(c[42] & ~0xB7, 0);
    EXPECT_TRUE(SameRecord(r, expected)) << "save changes nothing but the version";
    EXPECT_EQ(std::vector<uint8_t>(c.begin() + 44, c.end()), EncodeBig(&expected));
    // The two documented spots: version 10 as 00 0A, then the gap as stored.
    EXPECT_EQ(c[44], 0x00);
    EXPECT_EQ(c[45], 0x0A);
    EXPECT_EQ(std::memcmp(&c[46], &expected.gapAfterVersion, 2), 0);
}

TEST(ChunkSave, BankChunkCarriesEveryRecordAndTheCurrentProgram) {
    Plugin p;
    ASSERT_TRUE(p->loadpreset(7));
    p->chunkHeader->midiCC[2] = 7;
    p->chunkHeader->midiChannel[2] = 5;
    const std::vector<uint8_t> c = Save(p.fx.get(), false);
    ASSERT_EQ(c.size(), 882544u);
    const uint8_t words[16] = {0, 0, 1, 0x61, 0, 0, 9, 0xC4, 0, 0, 0, 7, 0, 0, 0, 7};  // 353, 2500, 7, 7
    EXPECT_EQ(std::memcmp(&c[12], words, 16), 0);
    EXPECT_EQ(c[28 + 2], 7);
    EXPECT_EQ(c[35 + 2], 5);
    for (int k = 0; k < kNumPrograms; ++k) {
        EXPECT_EQ(p->programs[k].version, 10);
        const std::vector<uint8_t> big = EncodeBig(&p->programs[k]);
        ASSERT_EQ(std::memcmp(&c[44 + size_t(k) * kRecord], big.data(), kRecord), 0) << "record " << k;
    }
}

TEST(ChunkSave, NullAddressWritesNothingAndAnswersZero) {
    Plugin p;
    std::memset(p->chunkBuffer.get(), 0x5A, 64);
    EXPECT_EQ(p->getChunk(nullptr, true), 0);
    EXPECT_EQ(p->getChunk(nullptr, false), 0);
    vst::AEffect* e = p->getAeffect();
    EXPECT_EQ(e->dispatcher(e, vst::effGetChunk, 1, 0, nullptr, 0), 0);
    EXPECT_EQ(p->chunkBuffer[0], 0x5A);
}

TEST(ChunkSave, TwoSavesDifferOnlyInTheRandomByte) {
    Plugin p;
    for (bool program : {true, false}) {
        std::vector<uint8_t> a = Save(p.fx.get(), program);
        std::vector<uint8_t> b = Save(p.fx.get(), program);
        ASSERT_EQ(a.size(), b.size());
        a[42] = b[42] = 0;
        EXPECT_EQ(a, b);
    }
}

TEST(ChunkRoundTrip, BankIntoAnotherInstance) {
    Plugin a;
    MakeDistinctProgram(a, 5);
    for (int k = 0; k < kNumPrograms; ++k)
        if (k != 5) FillRandom(&a->programs[k], kRecord, 100 + k);  // NaN patterns and all
    a->chunkHeader->midiCC[4] = 64;
    a->chunkHeader->midiChannel[4] = 15;
    const std::vector<uint8_t> chunk = Save(a.fx.get(), false);

    Plugin b;
    EditorSpy spy(*b.fx);
    ASSERT_TRUE(b->loadpreset(5));  // the restore normalises b's current program
    const int before = spy.poll().newProgram;
    ASSERT_TRUE(Restore(b, chunk, false));
    EXPECT_EQ(b->presetIndex, 5);
    EXPECT_EQ(b->getProgram(), 5);
    EXPECT_TRUE(SameRecord(a->programs[5], b->programs[5])) << "a sane program comes over as it is";
    for (int k = 0; k < kNumPrograms; ++k) ASSERT_EQ(NonFiniteFloats(&b->programs[k]), "") << "record " << k;
    EXPECT_EQ(std::memcmp(a->chunkHeader->midiCC, b->chunkHeader->midiCC, 7), 0);
    EXPECT_EQ(std::memcmp(a->chunkHeader->midiChannel, b->chunkHeader->midiChannel, 7), 0);
    EXPECT_GT(spy.poll().newProgram, before);

    // What b took, it hands on unchanged: a third instance gets the same table.
    Plugin c;
    ASSERT_TRUE(c->loadpreset(5));  // as b, so the restore normalises the same program
    ASSERT_TRUE(Restore(c, Save(b.fx.get(), false), false));
    for (int k = 0; k < kNumPrograms; ++k) ASSERT_TRUE(SameRecord(b->programs[k], c->programs[k])) << "record " << k;
}

TEST(ChunkRoundTrip, ProgramIntoAnotherInstanceKeepsItsNumber) {
    Plugin a;
    MakeDistinctProgram(a, 122);
    const std::vector<uint8_t> chunk = Save(a.fx.get(), true);

    Plugin b;
    ASSERT_TRUE(b->loadpreset(10));
    const ourSettingsRecord other = b->programs[11];
    ASSERT_TRUE(Restore(b, chunk, true));
    EXPECT_EQ(b->presetIndex, 10);
    EXPECT_TRUE(SameRecord(b->programs[10], a->programs[122]));
    EXPECT_TRUE(SameRecord(b->programs[11], other));
    // And what b saves is what a saved, up to the random byte.
    std::vector<uint8_t> again = Save(b.fx.get(), true);
    std::vector<uint8_t> first = chunk;
    again[42] = first[42] = 0;
    EXPECT_EQ(again, first);
}

TEST(ChunkRestore, RefusalsChangeNothing) {
    Plugin p;
    ASSERT_TRUE(p->loadpreset(3));
    const ourSettingsRecord incoming = p->programs[40];
    Header good;
    const std::vector<uint8_t> valid = MakeChunk(good, {&incoming});

    struct Case {
        const char* what;
        std::vector<uint8_t> chunk;
    };
    std::vector<Case> cases;
    cases.push_back({"27 bytes", std::vector<uint8_t>(valid.begin(), valid.begin() + 27)});
    {
        Header h = good;
        h.magic = 0x56594B71;
        cases.push_back({"wrong magic", MakeChunk(h, {&incoming})});
    }
    {
        Header h = good;
        h.headerSize = 45;
        cases.push_back({"header size 45", MakeChunk(h, {&incoming})});
    }
    cases.push_back({"last byte of the record missing", std::vector<uint8_t>(valid.begin(), valid.end() - 1)});
    {
        Header h = good;
        h.numRecords = 0;
        cases.push_back({"no records, shorter than the header size", MakeChunk(h, {}, 40)});
    }
    {
        // The selected record lies far beyond the chunk: offsets near 2^63
        // must neither wrap nor be read.
        Header h = good;
        h.numRecords = INT32_MAX;
        h.currentProgram = INT32_MAX - 1;
        h.recordSize = 0xFFFFFFFFu;
        cases.push_back({"record beyond the chunk", MakeChunk(h, {&incoming}, 2544)});
    }

    const std::vector<uint8_t> saved = Save(p.fx.get(), false);
    for (const Case& c : cases) {
        for (bool program : {true, false}) {
            EXPECT_FALSE(Restore(p, c.chunk, program)) << c.what;
            EXPECT_EQ(p->presetIndex, 3);
            std::vector<uint8_t> now = Save(p.fx.get(), false);
            now[42] = saved[42];
            ASSERT_EQ(now, saved) << c.what;
        }
    }
    uint8_t byte = 0;
    EXPECT_EQ(p->setChunk(nullptr, 2544, true), 0);
    EXPECT_EQ(p->setChunk(&byte, 0, true), 0);
    EXPECT_EQ(p->setChunk(&byte, -5, false), 0);
}

TEST(ChunkRestore, HeaderVariantsTheFormatAllows) {
    Plugin src;
    const ourSettingsRecord r0 = src->programs[20], r1 = src->programs[21], r2 = src->programs[22];
    struct Case {
        const char* what;
        uint32_t headerSize, recordSize;
        int32_t numRecords, currentProgram;
        int expectRecord;  // which of r0, r1, r2 becomes the current program
    };
    const Case cases[] = {
        {"header size 40", 40, 2500, 1, 0, 0},
        {"three records, the third selected", 44, 2500, 3, 2, 2},
        {"selection beyond the records takes the first", 44, 2500, 3, 3, 0},
        {"negative selection takes the first", 44, 2500, 3, -1, 0},
        {"records 3000 bytes apart", 44, 3000, 3, 1, 1},
    };
    for (const Case& c : cases) {
        Plugin p;
        ASSERT_TRUE(p->loadpreset(20));  // r0 is already normalised here
        ASSERT_TRUE(p->loadpreset(9));
        Header h;
        h.headerSize = c.headerSize;
        h.recordSize = c.recordSize;
        h.numRecords = c.numRecords;
        h.currentProgram = c.currentProgram;
        ASSERT_TRUE(Restore(p, MakeChunk(h, {&r0, &r1, &r2}), true)) << c.what;
        const ourSettingsRecord& want = c.expectRecord == 0 ? r0 : c.expectRecord == 1 ? r1 : r2;
        EXPECT_EQ(std::memcmp(p.program().nameSav, want.nameSav, kNameLen), 0) << c.what;
        EXPECT_EQ(p.program().rate, 44100) << c.what;
        EXPECT_EQ(std::memcmp(p.program().panel.marked, want.panel.marked, sizeof want.panel.marked), 0) << c.what;
        EXPECT_EQ(p->presetIndex, 9);
    }
}

TEST(ChunkRestore, BankCountsAndSelection) {
    Plugin src;
    std::vector<ourSettingsRecord> table(src->programs.get(), src->programs.get() + kNumPrograms);
    for (auto& r : table) std::memcpy(r.nameSav, "restored", 9);
    std::vector<const ourSettingsRecord*> all;
    for (auto& r : table) all.push_back(&r);

    struct Case {
        const char* what;
        int32_t numRecords, currentProgram;
        size_t recordsInChunk;
        int replaced;      // programs 0 .. replaced-1 carry the chunk's records
        int32_t selected;  // current program afterwards
    };
    const Case cases[] = {
        {"400 records claimed, 353 present", 400, 12, 353, 353, 12},
        {"10 records", 10, 4, 10, 10, 4},
        {"selection 353 keeps the program", 353, 353, 353, 353, 30},
        {"selection -1 keeps the program", 353, -1, 353, 353, 30},
        {"no records", 0, 2, 0, 0, 2},
        {"negative count", -4, 2, 0, 0, 2},
    };
    for (const Case& c : cases) {
        Plugin p;
        ASSERT_TRUE(p->loadpreset(30));
        Header h;
        h.numRecords = c.numRecords;
        h.currentProgram = c.currentProgram;
        std::vector<const ourSettingsRecord*> records(all.begin(), all.begin() + c.recordsInChunk);
        ASSERT_TRUE(Restore(p, MakeChunk(h, records), false)) << c.what;
        EXPECT_EQ(p->presetIndex, c.selected) << c.what;
        for (int k = 0; k < kNumPrograms; ++k) {
            const bool fromChunk = std::strcmp(p->programs[k].nameSav, "restored") == 0;
            ASSERT_EQ(fromChunk, k < c.replaced) << c.what << ", program " << k;
        }
        // The map always comes over: 1..7 and 8..14 from the header above.
        EXPECT_EQ(p->chunkHeader->midiCC[6], 7) << c.what;
        EXPECT_EQ(p->chunkHeader->midiChannel[0], 8) << c.what;
    }
}

TEST(ChunkRestore, PartialRecordsKeepTheRest) {
    Plugin p;
    ASSERT_TRUE(p->loadpreset(50));
    const ourSettingsRecord before = p.program();
    ourSettingsRecord incoming = p->programs[60];
    incoming.rate = 44100;
    Header h;
    h.recordSize = 14;  // version, gap, VYKID, flags, gap and half of rate
    incoming.version = 77;
    incoming.VYKID = 0x11223344;
    ASSERT_TRUE(Restore(p, MakeChunk(h, {&incoming}), true));
    EXPECT_EQ(p.program().version, 77);
    EXPECT_EQ(p.program().VYKID, 0x11223344);
    // Bytes 14.. keep the program's own: the name, the modules, the rate.
    EXPECT_EQ(std::memcmp(p.program().nameSav, before.nameSav, kNameLen), 0);
    EXPECT_EQ(std::memcmp(p.program().oscOn, before.oscOn, sizeof before.oscOn), 0);
    EXPECT_EQ(p.program().rate, before.rate);
}

TEST(ChunkRestore, OlderVersionCarriesTheUnitBlockAsStored) {
    Plugin p;
    ourSettingsRecord incoming = p->programs[33];
    for (int m = 0; m < kNumModules; ++m) incoming.tcBtn[m] = 2;
    Header h;
    h.version = 0x00010100;
    std::vector<uint8_t> chunk = MakeChunk(h, {&incoming});
    // Stored as is: the host-order bytes 02 00 arrive unconverted and read
    // as 2, a valid unit that normalisation keeps.
    ASSERT_TRUE(Restore(p, chunk, true));
    for (int m = 0; m < kNumModules; ++m) EXPECT_EQ(p.program().tcBtn[m], 2);

    // In a current chunk the same bytes are big-endian 0x0200: no unit, so
    // normalisation makes it milliseconds; the undo fields are cleared.
    h.version = 0x00010101;
    chunk = MakeChunk(h, {&incoming});
    for (int m = 0; m < kNumModules; ++m) std::memcpy(&chunk[44 + 2292 + 2 * m], &incoming.tcBtn[m], 2);
    ASSERT_TRUE(Restore(p, chunk, true));
    for (int m = 0; m < kNumModules; ++m) {
        EXPECT_EQ(p.program().tcBtn[m], 1);
        EXPECT_EQ(p.program().tcUndo[m], -1.0f);
        EXPECT_EQ(p.program().fBtnUndo[m], -1);
    }
}

TEST(ChunkRestore, ControllerMapEntries) {
    struct Case {
        int32_t numMidiMaps;
        size_t size;  // 0: a whole program chunk
        uint8_t cc[7], channel[7];
    };
    const uint8_t keep = 99;
    const Case cases[] = {
        // map bytes 28.. are 1, 2, 3 ...: controllers from 28, channels from 28 + n
        {7, 0, {1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}},
        {5, 0, {1, 2, 3, 4, 5, keep, keep}, {6, 7, 8, 9, 10, keep, keep}},
        {9, 0, {1, 2, 3, 4, 5, 6, 7}, {10, 11, 12, 13, 14, 0, 0}},
        {0, 0, {keep, keep, keep, keep, keep, keep, keep}, {keep, keep, keep, keep, keep, keep, keep}},
        {INT32_MAX, 0, {keep, keep, keep, keep, keep, keep, keep}, {keep, keep, keep, keep, keep, keep, keep}},
        // numMidiMaps 7 in a chunk that ends at byte 40: entries 5 and 6 have
        // their channel bytes beyond the end.
        {7, 40, {1, 2, 3, 4, 5, keep, keep}, {8, 9, 10, 11, 12, keep, keep}},
    };
    for (const Case& c : cases) {
        Plugin p;
        std::memset(p->chunkHeader->midiCC, keep, 7);
        std::memset(p->chunkHeader->midiChannel, keep, 7);
        Header h;
        h.numMidiMaps = c.numMidiMaps;
        h.numRecords = c.size ? 0 : 1;
        h.headerSize = c.size ? 28 : 44;
        const ourSettingsRecord r = p.program();
        std::vector<uint8_t> chunk = c.size ? MakeChunk(h, {}, c.size) : MakeChunk(h, {&r});
        ASSERT_TRUE(Restore(p, chunk, true)) << c.numMidiMaps;
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(p->chunkHeader->midiCC[i], c.cc[i]) << c.numMidiMaps << " entry " << i;
            EXPECT_EQ(p->chunkHeader->midiChannel[i], c.channel[i]) << c.numMidiMaps << " entry " << i;
        }
    }
}

TEST(ChunkRestore, ValuesAreStoredAsTheyCome) {
    // Codes no editor would write still travel back unchanged: link codes
    // outside every module, destinations far out of range.
    Plugin a;
    ASSERT_TRUE(a->loadpreset(0));
    ourSettingsRecord& r = a->programs[200];
    r.panel.marked[6][3] = 32000;
    r.panel.marked[5][1] = -7;
    r.dest[1][0] = 17286;
    const std::vector<uint8_t> chunk = Save(a.fx.get(), false);

    Plugin b;
    ASSERT_TRUE(Restore(b, chunk, false));
    EXPECT_TRUE(SameRecord(b->programs[200], a->programs[200]));
}

namespace {

// Every float of the current program and of the instance's sync saves is
// finite, and no host text of a value reads "inf" or "nan".
void ExpectAllFinite(Plugin& p, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(NonFiniteFloats(&p.program()), "");
    for (int s = 0; s < kNumSliders; ++s) {
        EXPECT_TRUE(std::isfinite(p->syncSavedMin[s]) && std::isfinite(p->syncSavedMax[s]) &&
                    std::isfinite(p->syncSavedCurrent[s]))
            << "slider " << s;
        char text[kHostTextSize];
        p->getParameterDisplay(s, text);
        const std::string shown = text;
        EXPECT_EQ(shown.find("inf"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("nan"), std::string::npos) << shown;
        EXPECT_LE(shown.size(), 12u) << shown;
        const float x = p->getParameter(s);
        EXPECT_TRUE(x >= 0.0f && x <= 1.0f) << "slider " << s;
    }
}

struct HostileCase {
    const char* what;
    int32_t program;
    int32_t slider;  // the slider the host moves
    // Makes a copy of the factory program hostile, as a chunk brings it.
    std::function<void(ourSettingsRecord&)> inChunk;
    // Makes the loaded factory program hostile through the editor's range
    // ends and unit menus, for the host's moves to carry the values.
    std::function<void(AVyk&)> throughEditor;
};

const HostileCase kHostileCases[] = {
    {"hold of the tiniest multiples of the tempo", 17, 3,
     [](ourSettingsRecord& r) {
         r.panel.sliderCurrent[3] = 1.17549435e-38f;
         r.panel.sliderMin[3] = 0.0f;
         r.panel.sliderMax[3] = 1e-37f;
         for (int m = 0; m < kNumModules; ++m) r.tcBtn[m] = kTimeUnitTempo;
     },
     [](AVyk& fx) {
         for (int m = 0; m < kNumModules; ++m) fx.setParameterX(m, kFieldTcBtn, kTimeUnitTempo);
         fx.SetSliderMin(3, 0.0f);
         fx.SetSliderMax(3, 1e-37f);
     }},
    {"rate of the lowest float in tempo units", 189, 0,
     [](ourSettingsRecord& r) {
         r.panel.sliderCurrent[0] = r.panel.sliderMin[0] = -3.4e38f;
         r.fBtn[0] = r.panel.kHzRptsS[0] = kFreqUnitTempo;
     },
     [](AVyk& fx) {
         fx.setParameterX(0, kFieldHzRpts, kFreqUnitTempo);
         fx.SetSliderMin(0, -3.4e38f);
     }},
    {"rate link scaled by the largest float", 189, 0,
     [](ourSettingsRecord& r) {
         r.panel.linkScaling[0][0] = 3.4e38f;
         r.panel.sliderMin[0] = 0.0f;
         r.panel.sliderMax[0] = 1.0f;
         r.fBtn[0] = r.panel.kHzRptsS[0] = kFreqUnitTempo;
     },
     nullptr},
};

}  // namespace

// Finite values at the ends of the float range, from a chunk or carried by
// the host's moves, never turn into infinities: not on load, not when the
// host moves a slider, not with SYNC on or off, not after a save and reload.
TEST(ChunkRestore, ExtremeFiniteValuesStayFinite) {
    for (const HostileCase& c : kHostileCases) {
        SCOPED_TRACE(c.what);
        Plugin source;
        ourSettingsRecord record = source->programs[c.program];
        c.inChunk(record);
        Plugin p;
        p.host.answersTime = true;
        p.host.timeInfo.tempo = 120;
        ASSERT_TRUE(Restore(p, MakeChunk(Header{}, {&record}), true));
        ExpectAllFinite(p, "loaded");
        for (float x : {0.0f, 0.001f, 0.5f, 1.0f}) {
            p->setParameter(c.slider, x);
            for (int b = 0; b < 8; ++b) EXPECT_TRUE(FiniteBlock(p)) << x;
            ExpectAllFinite(p, "moved");
        }
        p->TempoSync();
        EXPECT_TRUE(FiniteBlock(p));
        ExpectAllFinite(p, "synced");
        p->setParameter(c.slider, 0.0f);
        p.block();
        p->TempoSyncUndo();
        ExpectAllFinite(p, "sync off");

        Plugin again;
        ASSERT_TRUE(Restore(again, Save(p.fx.get(), true), true));
        ExpectAllFinite(again, "saved and reloaded");

        if (!c.throughEditor) continue;
        Plugin edited;
        ASSERT_TRUE(edited->loadpreset(c.program));
        c.throughEditor(*edited.fx);
        for (float x : {0.0f, 0.1f, 1.0f}) {
            edited->setParameter(c.slider, x);
            edited.block();
            ExpectAllFinite(edited, "edited and moved");
        }
    }
}
