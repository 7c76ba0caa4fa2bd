/*
 * Checks the exporter that turns a program record into C source statements, and the builder of the
 * export file's path. Source captures WriteProgramSource output in memory, and Lines and Count
 * take it apart for exact or partial matches. ExportWithHome runs SavePresetToFile under a chosen
 * or missing HOME and returns what it printed to stderr, while EnvGuard puts HOME back afterwards.
 * The tests cover the exact text of a minimal record, statement order inside a module, slider link
 * lists, text escaping, path sanitizing and its length limit, and the files written on disk.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core/Export.h"
#include "tests/core/PluginFixture.h"
#include "tests/core/TempDir.h"

using namespace vyk;
using namespace vyk::test;

namespace {

// open_memstream grows a malloc'd buffer whose pointer and size are final only after fclose
// flushes it, so the string is built after closing and the buffer is then released with free.
std::string Source(const ourSettingsRecord& r) {
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    WriteProgramSource(out, r);
    std::fclose(out);
    // Building from (text, size) keeps every written byte, even ones past an embedded NUL.
    std::string s(text, size);
    std::free(text);
    return s;
}

// Splits on newlines and drops them; a trailing newline adds no empty last line, so "a\nb\n" gives
// {"a", "b"}.
std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> lines;
    std::istringstream in(s);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

size_t Count(const std::string& s, const std::string& what) {
    size_t n = 0;
    // Restarting at at + 1 counts overlapping matches: "aa" occurs twice in "aaa".
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

// Zero-initialized apart from the header, so every module is off, every slider has no link and
// every text is empty; AnEmptyProgramExactly relies on this to predict the whole output.
ourSettingsRecord EmptyRecord() {
    ourSettingsRecord r{};
    r.version = 10;
    r.VYKID = 314159265;
    r.flags = 0x0302;
    r.rate = 44100;
    r.maxDelaySamples = 1;
    return r;
}

// Restores an environment variable when the test ends.
struct EnvGuard {
    std::string name, old;
    bool had;
    // Whether the variable existed is kept apart from its value, so an unset variable is unset
    // again rather than set to an empty string.
    explicit EnvGuard(const char* n) : name(n) {
        const char* v = std::getenv(n);
        had = v != nullptr;
        if (had) old = v;
    }
    ~EnvGuard() {
        if (had) setenv(name.c_str(), old.c_str(), 1);
        else unsetenv(name.c_str());
    }
};

// HOME is set for the single export and then restored by the guard when the function returns,
// after the captured text has been read. A null home exercises the path taken when HOME is
// missing.
std::string ExportWithHome(Plugin& p, const char* home) {
    EnvGuard guard("HOME");
    if (home) setenv("HOME", home, 1);
    else unsetenv("HOME");
    testing::internal::CaptureStderr();
    p->SavePresetToFile();
    return testing::internal::GetCapturedStderr();
}

}  // namespace

// The expected text shows that a module whose oscOn is 0 writes only its oscOn line, and a slider
// with no links writes only marked[s][0] = 0. flags 0x0302 is printed in decimal as 770.
TEST(ExportSource, AnEmptyProgramExactly) {
    ourSettingsRecord r = EmptyRecord();
    std::strcpy(r.categorySav, "Utilities");
    std::strcpy(r.nameSav, "Nothing");
    std::string want =
        "#pragma mark --------------------- INSERT NAME ---------------------\n"
        "preset = &(programs[presetcount]);\n"
        "preset->version = 10;\n"
        "preset->VYKID = 314159265;\n"
        "preset->flags = 770;\n"
        "preset->rate = 44100;\n"
        "preset->maxDelaySamples = 1;\n"
        "strcpy(preset->panel.kCommentS, \"\");\n";
    // There are eight module lines for modules 0 to 7, then seven slider lines for sliders 0 to 6.
    for (int m = 0; m < 8; ++m) want += "preset->oscOn[" + std::to_string(m) + "] = 0;\n";
    for (int s = 0; s < 7; ++s) want += "preset->panel.marked[" + std::to_string(s) + "][0] = 0;\n";
    want +=
        "preset->lastBuffer = 0;\n"
        "preset->disposedFlag = 0;\n"
        "preset->token = 0;\n"
        "strcpy(preset->categorySav, \"Utilities\");\n"
        "strcpy(preset->nameSav, \"Nothing\");\n"
        "presetcount++;\n\n";
    EXPECT_EQ(Source(r), want);
}

// A module that is on writes its full block: floats as b2f with their four bytes, most significant
// first, so 1.0f (0x3F800000) becomes 63, 128, 0, 0. Integers print in decimal, including the
// INT32_MIN and INT32_MAX extremes.
TEST(ExportSource, ModuleStatementsInOrder) {
    ourSettingsRecord r = EmptyRecord();
    r.oscOn[2] = 1;
    r.DCoffset[2] = 0.8f;
    r.envFolFract[2] = -1.0f;
    r.pitchTrackInt[2] = 1.0f;
    r.dest[2][1] = -1;
    r.pitchTrackLow[2] = INT32_MIN;
    r.pitchTrackHigh[2] = INT32_MAX;
    const std::vector<std::string> lines = Lines(Source(r));
    const std::vector<std::string> module2 = {
        "preset->oscOn[2] = 1;",
        "preset->DCoffset[2] = b2f(63, 76, 204, 205);",
        "preset->envFolFract[2] = b2f(191, 128, 0, 0);",
        "preset->envFolThresh[2] = b2f(0, 0, 0, 0);",
        "preset->filterFreq[2] = b2f(0, 0, 0, 0);",
        "preset->filterQ[2] = b2f(0, 0, 0, 0);",
        "preset->freq[2] = b2f(0, 0, 0, 0);",
        "preset->initPhase[2] = b2f(0, 0, 0, 0);",
        "preset->numRpts[2] = b2f(0, 0, 0, 0);",
        "preset->phaseDist[2] = b2f(0, 0, 0, 0);",
        "preset->pitchTrackInt[2] =b2f(63, 128, 0, 0);",
        "preset->power[2] = b2f(0, 0, 0, 0);",
        "preset->quant[2] = b2f(0, 0, 0, 0);",
        "preset->TC[2] = b2f(0, 0, 0, 0);",
        "preset->fBtn[2] = 0;",
        "preset->note[2] = 0;",
        "preset->oct[2] = 0;",
        "preset->process[2] = 0;",
        "preset->wave[2] = 0;",
        "preset->panel.kOnnS[2] = 0;",
        "preset->panel.kNoteBtnS[2] = 0;",
        "preset->panel.kFreqBtnS[2] = 0;",
        "preset->panel.kHzRptsS[2] = 0;",
        "preset->pitchTrackHigh[2] = 2147483647;",
        "preset->pitchTrackLow[2] = -2147483648;",
        "preset->accPhase[2][0] = b2f(0, 0, 0, 0);",
        "preset->chanOutAmp[2][0] = b2f(0, 0, 0, 0);",
        "preset->pitch[2][0] = b2f(0, 0, 0, 0);",
        "preset->chanOutBtn[2][0] = 0;",
        "preset->numAmpIns[2][0] = 0;",
        "preset->numFilterPitchIns[2][0] = 0;",
        "preset->numPitchIns[2][0] = 0;",
        "preset->panel.kLRBtnS[2][0] = 0;",
        "preset->dest[2][0] = 0;",
        "preset->mod[2][0] = 0;",
        "preset->modAmp[2][0] = b2f(0, 0, 0, 0);",
        "preset->accPhase[2][1] = b2f(0, 0, 0, 0);",
        "preset->chanOutAmp[2][1] = b2f(0, 0, 0, 0);",
        "preset->pitch[2][1] = b2f(0, 0, 0, 0);",
        "preset->chanOutBtn[2][1] = 0;",
        "preset->numAmpIns[2][1] = 0;",
        "preset->numFilterPitchIns[2][1] = 0;",
        "preset->numPitchIns[2][1] = 0;",
        "preset->panel.kLRBtnS[2][1] = 0;",
        "preset->dest[2][1] = -1;",
        "preset->mod[2][1] = 0;",
        "preset->modAmp[2][1] = b2f(0, 0, 0, 0);",
        "preset->oscOn[3] = 0;",
    };
    // The block must start at module 2's oscOn line and match line for line, which checks the
    // order of the statements and also that module 3's line follows straight after.
    const auto at = std::find(lines.begin(), lines.end(), module2[0]);
    ASSERT_NE(at, lines.end());
    // Guards the slice below against running past the end of the output.
    ASSERT_GE(size_t(lines.end() - at), module2.size());
    EXPECT_EQ(std::vector<std::string>(at, at + ptrdiff_t(module2.size())), module2);
}

// Slider 0 fills all 16 link slots, so none of its entries is a zero end marker. Slider 1 has
// three links followed by one zero entry, so it has 4 marked lines but only 3 linkScaling lines.
// Slider 2 has no links and writes only its zero entry.
TEST(ExportSource, SliderLinkLists) {
    ourSettingsRecord r = EmptyRecord();
    for (int j = 0; j < 16; ++j) {
        r.panel.marked[0][j] = int16_t(9 + j);
        r.panel.linkScaling[0][j] = 1.0f;
    }
    for (int j = 0; j < 3; ++j) r.panel.marked[1][j] = int16_t(16 + 30 * j);
    r.panel.sliderMax[1] = 0.8f;
    std::strcpy(r.panel.kDescS[1], "Delay Time ms.");
    const std::string s = Source(r);
    EXPECT_EQ(Count(s, "preset->panel.marked[0]["), 16u);
    EXPECT_EQ(Count(s, "preset->panel.linkScaling[0]["), 16u);
    EXPECT_EQ(Count(s, "preset->panel.marked[1]["), 4u);
    EXPECT_EQ(Count(s, "preset->panel.linkScaling[1]["), 3u);
    EXPECT_NE(s.find("preset->panel.marked[1][3] = 0;\n"), std::string::npos);
    // Within a slider, the max, current value and description come before its link list.
    EXPECT_NE(s.find("preset->panel.sliderMax[1] = b2f(63, 76, 204, 205);\n"
                     "preset->panel.sliderCurrent[1] = b2f(0, 0, 0, 0);\n"
                     "strcpy(preset->panel.kDescS[1], \"Delay Time ms.\");\n"
                     "preset->panel.marked[1][0] = 16;\n"),
              std::string::npos);
    EXPECT_NE(s.find("preset->panel.marked[2][0] = 0;\n"), std::string::npos);
    EXPECT_EQ(Count(s, "preset->panel.marked[2]["), 1u);
}

// Quotes and backslashes are escaped, and control bytes and bytes above 0x7F become three-digit
// octal escapes: newline is \012, tab is \011, and 0x8E (142 = 2*64 + 1*8 + 6) is \216.
TEST(ExportSource, TextsBecomeLiteralsOfTheSameBytes) {
    ourSettingsRecord r = EmptyRecord();
    std::strcpy(r.panel.kCommentS, "Say \"hi\" \\ back\nnext\t\x8E\xA1 done");
    // A name that fills its whole field is written with memcpy and an explicit length of 64. A
    // text that has a NUL is written with strcpy and ends at that NUL, so "garbage" does not
    // appear.
    std::memset(r.nameSav, 'N', sizeof r.nameSav);  // fills its field: no terminator
    std::memcpy(r.categorySav, "Cat\0garbage", 11);
    const std::string s = Source(r);
    EXPECT_NE(s.find("strcpy(preset->panel.kCommentS, \"Say \\\"hi\\\" \\\\ back\\012next\\011\\216\\241 done\");\n"),
              std::string::npos);
    EXPECT_NE(s.find("memcpy(preset->nameSav, \"" + std::string(64, 'N') + "\", 64);\n"), std::string::npos);
    EXPECT_NE(s.find("strcpy(preset->categorySav, \"Cat\");\n"), std::string::npos);
}

// Paths take the form home/preset_<category>_<name>_<number>.c. Slashes and the control bytes
// 0x01, 0x7F and newline become '_', while spaces and bytes above 0x7F stay. A dot is never
// written next to another dot, so ".." becomes "._" and "..." becomes "._.", and no ".." component
// can appear.
TEST(ExportPath, PartsCannotLeaveTheHomeFolder) {
    struct Case {
        const char* category;
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {"Assorted FX", "Hard/Soft Clipping", "/h/preset_Assorted FX_Hard_Soft Clipping_42.c"},
        {"..", "../../etc/passwd", "/h/preset_.__.__.__etc_passwd_42.c"},
        {"A\nB", "x\x01y\x7F", "/h/preset_A_B_x_y__42.c"},
        {"Caf\x8E", "...", "/h/preset_Caf\x8E_._._42.c"},
    };
    for (const Case& c : cases) {
        char path[kExportPathSize];
        ASSERT_TRUE(FormExportPath(path, sizeof path, "/h", c.category, std::strlen(c.category), c.name,
                                   std::strlen(c.name), 42));
        EXPECT_STREQ(path, c.path);
    }
    // The record texts are read no further than their fields.
    const char field[4] = {'a', 'b', 'c', 'd'};
    char path[kExportPathSize];
    // The explicit lengths limit the read: a category length of 2 takes "ab", and a name length of
    // 4 takes the whole unterminated array.
    ASSERT_TRUE(FormExportPath(path, sizeof path, "/h", field, 2, field, 4, 7));
    EXPECT_STREQ(path, "/h/preset_ab_abcd_7.c");
    // A path that does not fit is not used.
    const std::string home(240, 'h');
    // A 240-character home plus the rest of the name exceeds kExportPathSize, so the function
    // returns false instead of a cut-off path.
    EXPECT_FALSE(FormExportPath(path, sizeof path, home.c_str(), "Cat", 3, "Name", 4, 1700000000));
}

// Exporting preset 0 into an empty temporary home must create exactly one file whose name starts
// with the sanitized parts. The stderr line names its full path, and the file begins with the same
// header line as the source output.
TEST(ExportFile, WritesIntoTheHomeFolder) {
    Plugin p;
    ASSERT_TRUE(p->loadpreset(0));
    std::strcpy(p.program().categorySav, "Assorted FX");
    std::strcpy(p.program().nameSav, "Hard/Soft Clipping");
    TempDir home;
    const std::string err = ExportWithHome(p, home.path().c_str());
    const std::vector<std::string> files = home.Files();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].rfind("preset_Assorted FX_Hard_Soft Clipping_", 0), 0u) << files[0];
    EXPECT_EQ(err, "Writing preset to " + (home / files[0]) + "\n");

    FILE* f = std::fopen((home / files[0]).c_str(), "r");
    ASSERT_NE(f, nullptr);
    char line[128] = {};
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    std::fclose(f);
    EXPECT_STREQ(line, "#pragma mark --------------------- INSERT NAME ---------------------\n");
}

// A 63-character name under a 150-character directory makes the full path too long, so the export
// keeps the category but uses "preset_name" in place of the name.
TEST(ExportFile, FallsBackToAGenericNameThenGivesUp) {
    Plugin p;
    ASSERT_TRUE(p->loadpreset(0));
    std::strcpy(p.program().categorySav, "Assorted FX");
    std::memset(p.program().nameSav, 'n', 63);
    p.program().nameSav[63] = 0;

    // A home folder whose path leaves room for "preset_name" only.
    TempDir base;
    // The deep directory is made by hand and listed with readdir, skipping the "." and ".."
    // entries.
    const std::string deep = base / std::string(150, 'd');
    ASSERT_EQ(mkdir(deep.c_str(), 0700), 0);
    std::string err = ExportWithHome(p, deep.c_str());
    std::vector<std::string> files;
    if (DIR* d = opendir(deep.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') files.push_back(e->d_name);
        closedir(d);
    }
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].rfind("preset_Assorted FX_preset_name_", 0), 0u) << files[0];
    EXPECT_EQ(err, "Writing preset to " + deep + "/" + files[0] + "\n");

    // No folder at all: one message, no file.
    err = ExportWithHome(p, "/nonexistent-vyk-home");
    // A home that does not exist gives a single "Unable to open" message. Only the prefix and the
    // 15-character ".c for writing\n" ending are checked, because the number in between is not
    // fixed.
    EXPECT_EQ(err.rfind("Unable to open /nonexistent-vyk-home/preset_Assorted FX_preset_name_", 0), 0u) << err;
    EXPECT_EQ(err.substr(err.size() - 15), ".c for writing\n");
}

// With HOME unset, the file goes into the passwd entry's directory for the current user. The test
// is skipped when that directory cannot be written to.
TEST(ExportFile, WithoutHomeUsesTheAccountsFolder) {
    Plugin p;
    ASSERT_TRUE(p->loadpreset(1));
    const std::string err = ExportWithHome(p, nullptr);
    struct passwd* pw = getpwuid(getuid());
    ASSERT_NE(pw, nullptr);
    const std::string prefix = std::string("Writing preset to ") + pw->pw_dir + "/preset_";
    if (err.rfind("Unable to open", 0) == 0) GTEST_SKIP() << "account folder not writable: " << err;
    ASSERT_EQ(err.rfind(prefix, 0), 0u) << err;
    // 18 is the length of "Writing preset to " and the extra 1 drops the newline, which leaves the
    // path; the file is removed so the test leaves nothing behind.
    const std::string path = err.substr(18, err.size() - 19);
    EXPECT_EQ(unlink(path.c_str()), 0) << path;
}

TEST(ExportFile, DeveloperHookExportsTheCurrentProgram) {
    Plugin p;
    ASSERT_TRUE(p->loadpreset(2));
    TempDir home;
    EnvGuard guard("HOME");
    setenv("HOME", home.path().c_str(), 1);
    vst::AEffect* e = p->getAeffect();
    testing::internal::CaptureStderr();
    // Opcode 50 with the code 'VykT' and index 4 exports the current program and returns 1, which
    // the single file in home confirms.
    EXPECT_EQ(e->dispatcher(e, 50, vst::FourCC('V', 'y', 'k', 'T'), 4, nullptr, 0), 1);
    // The captured message is read only to end the capture, and is thrown away.
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(home.Files().size(), 1u);
}
