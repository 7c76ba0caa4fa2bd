/*
 * Tests the import of old-format preset files. LoadOldSettings takes a byte buffer and
 * LoadOldPresetFile takes a path. The first test compares every mapped field against a big-endian
 * reading of a random file. The others check file size, format byte, trailer, file errors, text
 * cleanup, slider clearing and naming after the file. A failed import must leave the program
 * byte-identical and raise no editor news.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/LegacyImport.h"
#include "platform/Files.h"
#include "tests/core/LegacyFiles.h"
#include "tests/core/PluginFixture.h"
#include "tests/core/RecordCodec.h"
#include "tests/core/TempDir.h"

using namespace vyk;
using namespace vyk::test;

namespace {

// Reads width bytes at offset at as one big-endian number, most significant byte first, so bytes
// 0x12 0x34 with width 2 give 0x1234.
uint32_t FileWord(const std::vector<uint8_t>& f, uint32_t at, uint32_t width) {
    uint32_t v = 0;
    for (uint32_t i = 0; i < width; ++i) v = (v << 8) | f[at + i];
    return v;
}

// Reads the record's raw bytes in native order: width 2 reads a uint16_t and any other width reads
// a uint32_t. The result can then be compared with FileWord's big-endian value.
uint32_t RecordWord(const ourSettingsRecord& r, uint32_t at, uint32_t width) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&r) + at;
    if (width == 2) {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// True only when each of the mapping's count elements, width bytes apart, matches in the record
// and the file; it stops at the first mismatch.
bool MapsAsFile(const ourSettingsRecord& r, const std::vector<uint8_t>& f, const Mapping& m) {
    for (uint32_t i = 0; i < m.count; ++i)
        if (RecordWord(r, m.record + i * m.width, m.width) != FileWord(f, m.file + i * m.width, m.width)) return false;
    return true;
}

// Bundles a plugin, an editor spy on it and a temporary directory, so that a test can import a
// file and then check the news it raised.
struct Importer {
    Plugin p;
    EditorSpy spy{*p.fx};
    TempDir dir;
    // Writes the bytes under the given name and returns LoadOldPresetFile's result code for that
    // path.
    int32_t Import(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = dir / name;
        EXPECT_TRUE(TempDir::Write(path, bytes));
        return p->LoadOldPresetFile(path.c_str());
    }
};

}  // namespace

TEST(LegacyImport, EveryFieldMapsBigEndianFromItsOffset) {
    Plugin p;
    // 5756 bytes is the size at which the trailer is read, so the trailer mappings are covered
    // too.
    std::vector<uint8_t> f(5756);
    std::mt19937 rng(11);
    for (auto& b : f) b = uint8_t(rng());
    ourSettingsRecord& r = p.program();
    // Filling the record with random bytes lets the later checks tell fields the import wrote
    // apart from fields it kept.
    for (size_t i = 0; i < sizeof r; ++i) reinterpret_cast<uint8_t*>(&r)[i] = uint8_t(rng());
    const ourSettingsRecord before = r;

    p->LoadOldSettings(f.data(), f.size());
    for (const Mapping& m : kLegacyMappings) EXPECT_TRUE(MapsAsFile(r, f, m)) << m.field;
    for (const Mapping& m : kLegacyTrailer) EXPECT_TRUE(MapsAsFile(r, f, m)) << m.field;
    EXPECT_EQ(r.version, 10);
    EXPECT_EQ(r.VYKID, 314159265);
    // Not in the file: the gaps, the tempo-sync saves and the category keep
    // what the program had; every time unit becomes milliseconds.
    EXPECT_EQ(r.gapAfterVersion, before.gapAfterVersion);
    EXPECT_EQ(r.gapAfterFlags, before.gapAfterFlags);
    EXPECT_EQ(r.gapAfterLastBuffer, before.gapAfterLastBuffer);
    // Compares the 96 bytes starting at tcUndo as one block.
    EXPECT_EQ(std::memcmp(r.tcUndo, before.tcUndo, 2404 - 2308), 0);
    EXPECT_EQ(std::memcmp(r.categorySav, before.categorySav, sizeof r.categorySav), 0);
    EXPECT_EQ(std::memcmp(r.nameSav, before.nameSav, sizeof r.nameSav), 0);
    for (int m = 0; m < kNumModules; ++m) EXPECT_EQ(r.tcBtn[m], 1);
    // The seventh slider is cleared whole.
    for (int j = 0; j < kNumLinks; ++j) {
        EXPECT_EQ(r.panel.marked[6][j], 0);
        EXPECT_EQ(r.panel.linkScaling[6][j], 0.0f);
    }
    EXPECT_EQ(r.panel.sliderMin[6], 0.0f);
    EXPECT_EQ(r.panel.sliderMax[6], 0.0f);
    EXPECT_EQ(r.panel.sliderCurrent[6], 0.0f);
    EXPECT_EQ(r.panel.kDescS[6][0], 0);
}

TEST(LegacyImport, SizeAndFormatByte) {
    struct Case {
        size_t size;
        uint8_t format;
        int32_t code;
        bool trailer;
    };
    // clang-format off
    const Case cases[] = {
        {4783, 3, 99, false}, {4784, 3, 0, false}, {4784, 4, 0, false}, {5755, 4, 0, false},
        {5756, 3, 0, true},   {5756, 5, 99, false}, {4784, 0, 99, false}, {0, 3, 99, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A fresh importer per case, so one case's program or news cannot leak into the next.
        Importer im;
        ourSettingsRecord& r = im.p.program();
        r.lastBuffer = 1111;
        r.disposedFlag = 2222;
        r.token = 3333;
        const ourSettingsRecord before = r;
        // A size of 0 gives an empty file rather than a plausible one.
        std::vector<uint8_t> f = c.size ? PlausibleFile(c.size, c.format) : std::vector<uint8_t>();
        // Only files over 4792 bytes get the values 7, 8 and 9 written big-endian at 4780, 4784
        // and 4788. The 5755-byte file gets them too but expects 1111, 2222 and 3333, so only a
        // 5756-byte file has its trailer read.
        if (c.size > 4792) PutBig16(&f[4780], 7), PutBig32(&f[4784], 8), PutBig32(&f[4788], 9);
        EXPECT_EQ(im.Import("prog", f), c.code) << c.size << "/" << int(c.format);
        if (c.code != 0) {
            // A rejected file (code 99) must leave every byte of the record as it was.
            EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0) << c.size << "/" << int(c.format);
            EXPECT_EQ(im.spy.poll().names + im.spy.poll().newProgram, 0);
            continue;
        }
        EXPECT_EQ(r.lastBuffer, c.trailer ? 7 : 1111) << c.size;
        EXPECT_EQ(r.disposedFlag, c.trailer ? 8 : 2222) << c.size;
        EXPECT_EQ(r.token, c.trailer ? 9 : 3333) << c.size;
    }
}

TEST(LegacyImport, FileErrorsKeepTheProgram) {
    Importer im;
    const ourSettingsRecord before = im.p.program();
    // A missing file reports kFileErrnoBase minus ENOENT, a directory reports kFileNotRegular, and
    // a null path reports kFileErrnoBase minus EINVAL.
    EXPECT_EQ(im.p->LoadOldPresetFile((im.dir / "missing").c_str()), platform::kFileErrnoBase - ENOENT);
    EXPECT_EQ(im.p->LoadOldPresetFile(im.dir.path().c_str()), platform::kFileNotRegular);
    EXPECT_EQ(im.p->LoadOldPresetFile(nullptr), platform::kFileErrnoBase - EINVAL);
    // One byte over kLegacyMaxFileBytes is refused before anything is parsed.
    EXPECT_EQ(im.Import("huge", std::vector<uint8_t>(kLegacyMaxFileBytes + 1, 3)), platform::kFileTooLarge);
    EXPECT_EQ(std::memcmp(&im.p.program(), &before, sizeof before), 0);
    EXPECT_EQ(im.spy.poll().names + im.spy.poll().newProgram, 0);
}

TEST(LegacyImport, TextsAreBoundedAndMadeReadable) {
    Importer im;
    std::vector<uint8_t> f = PlausibleFile(4784);
    // A comment that fills its 158 bytes, with a tab, a return and Mac OS
    // Roman letters; descriptions of 15 characters without terminators.
    for (int i = 0; i < 158; ++i) f[4238 + i] = uint8_t('a' + i % 26);
    // At comment offsets 2, 3 and 5 a tab, a return and 0x7F become spaces, while the Mac OS Roman
    // byte 0x8E at offset 4 is kept.
    f[4240] = '\t';
    f[4241] = '\r';
    f[4242] = 0x8E;
    f[4243] = 0x7F;
    const char* descs[6] = {"Fifteen chars!!", "Delay Time ms.\x01", "abc", "", "\xA1\xA1\xA1", "XXXXXXXXXXXXXXX"};
    // Each description slot is 15 bytes from 4148. Zeroing it first means a shorter text ends in
    // terminators, and a 15-character text fills the slot with none.
    for (int s = 0; s < 6; ++s) {
        std::memset(&f[4148 + 15 * s], 0, 15);
        std::memcpy(&f[4148 + 15 * s], descs[s], std::strlen(descs[s]));
    }
    ASSERT_EQ(im.Import("texts", f), 0);
    const auto& panel = im.p.program().panel;

    // Only 157 of the 158 comment bytes are kept, which leaves room for the terminator.
    std::string expected(reinterpret_cast<const char*>(&f[4238]), 157);
    expected[2] = expected[3] = expected[5] = ' ';
    EXPECT_EQ(std::string(panel.kCommentS), expected);
    EXPECT_EQ(uint8_t(panel.kCommentS[4]), 0x8E);

    // The 0x01 in the second description becomes a space, and the unterminated 15-character texts
    // read back whole.
    const char* want[6] = {"Fifteen chars!!", "Delay Time ms. ", "abc", "", "\xA1\xA1\xA1", "XXXXXXXXXXXXXXX"};
    for (int s = 0; s < 6; ++s) EXPECT_STREQ(panel.kDescS[s], want[s]) << s;
}

TEST(LegacyImport, SevenSlidersBecomeSixAndTimesAreMilliseconds) {
    Importer im;
    ourSettingsRecord& r = im.p.program();
    r.panel.marked[6][0] = 8 + 25;
    std::strcpy(r.panel.kDescS[6], "Old slider");
    r.panel.sliderMax[6] = 10.0f;
    for (int m = 0; m < kNumModules; ++m) r.tcBtn[m] = 2;
    ASSERT_EQ(im.Import("six", PlausibleFile(4784)), 0);
    EXPECT_EQ(r.panel.marked[6][0], 0);
    EXPECT_EQ(r.panel.kDescS[6][0], 0);
    EXPECT_EQ(r.panel.sliderMax[6], 0.0f);
    // These values come from PlausibleFile's slider 0, which shows that the first six sliders are
    // loaded while the seventh is cleared.
    EXPECT_EQ(r.panel.marked[0][0], 33);
    EXPECT_EQ(r.panel.sliderCurrent[0], 80.0f);
    for (int m = 0; m < kNumModules; ++m) EXPECT_EQ(r.tcBtn[m], 1) << m;
    // Normalised like any loaded program.
    EXPECT_EQ(r.flags, 0x0300);
    EXPECT_EQ(r.tcUndo[0], -1.0f);
    EXPECT_EQ(r.maxDelaySamples, 1);
}

TEST(LegacyImport, ProgramIsNamedAfterItsFile) {
    struct Case {
        const char* file;
        const char* name;  // Mac OS Roman
    };
    // clang-format off
    const Case cases[] = {
        {"Caf\xC3\xA9 90\xC2\xB0.vyk", "Caf\x8E 90\xA1.vyk"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "??"},  // no Mac OS Roman form
        {"bad\xFF\xFE", "bad??"},                // not UTF-8
    };
    // clang-format on
    for (const Case& c : cases) {
        Importer im;
        // Naming the program after its file must not change which preset is selected.
        const int32_t program = im.p->presetIndex;
        ASSERT_EQ(im.Import(c.file, PlausibleFile(4784)), 0);
        EXPECT_STREQ(im.p.program().nameSav, c.name);
        EXPECT_EQ(im.p->presetIndex, program);
        // Exactly one names notice is raised, with at least one new-program notice.
        EXPECT_EQ(im.spy.poll().names, 1);
        EXPECT_GE(im.spy.poll().newProgram, 1);
    }
}

TEST(LegacyImport, ShortBuffersAreNeverReadPast) {
    // Fields that lie beyond the bytes handed in keep what they held; ASan
    // guards the reads.
    Plugin p;
    const std::vector<uint8_t> full = PlausibleFile(4784);
    // The lengths fall below 20, below 4780 and just below the full 4784, to test each bound on a
    // field.
    for (size_t n : {size_t(0), size_t(2), size_t(20), size_t(4240), size_t(4783)}) {
        // Allocates at least one byte so that new[] always returns a usable pointer; n of 0 then
        // passes nullptr.
        std::unique_ptr<uint8_t[]> bytes(new uint8_t[n ? n : 1]);
        std::memcpy(bytes.get(), full.data(), n);
        p.program().rate = 12345;
        p.program().panel.linkScaling[5][15] = 2.5f;
        p->LoadOldSettings(n ? bytes.get() : nullptr, n);
        EXPECT_EQ(p.program().rate, n >= 20 ? 44100 : 12345) << n;
        // The last scaling's bytes end at 4780: read only from a buffer that holds them.
        EXPECT_EQ(p.program().panel.linkScaling[5][15], n >= 4780 ? 0.0f : 2.5f) << n;
    }
}

TEST(LegacyImport, MakeReadable) {
    // The 0x01 after the embedded terminator checks that the call stops at the terminator even
    // though the length covers it.
    char text[] = "a\tb\x7F\x8E\xA1 c\0\x01";
    makereadable(text, sizeof text);
    // Control bytes become spaces and bytes of 0x80 and above are kept.
    EXPECT_EQ(std::memcmp(text, "a b \x8E\xA1 c\0\x01", 10), 0);
    char bounded[] = "\x01\x02\x03";
    // With a length of 2 only the first two bytes change; the third stays 0x03.
    makereadable(bounded, 2);
    EXPECT_EQ(std::memcmp(bounded, "  \x03", 3), 0);
}
