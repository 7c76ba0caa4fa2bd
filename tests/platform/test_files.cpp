#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "tests/core/TempDir.h"

using namespace vyk::platform;
using vyk::test::TempDir;

TEST(ReadWholeFile, ReadsRegularFilesWhole) {
    TempDir dir;
    std::vector<uint8_t> bytes(5756);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 7);
    ASSERT_TRUE(TempDir::Write(dir / "prog", bytes));
    FileBytes f;
    ASSERT_EQ(ReadWholeFile((dir / "prog").c_str(), 1 << 20, &f), kFileOk);
    ASSERT_EQ(f.size, bytes.size());
    EXPECT_EQ(std::memcmp(f.bytes.get(), bytes.data(), bytes.size()), 0);

    ASSERT_TRUE(TempDir::Write(dir / "empty", {}));
    ASSERT_EQ(ReadWholeFile((dir / "empty").c_str(), 1 << 20, &f), kFileOk);
    EXPECT_EQ(f.size, 0u);

    // A link to a regular file is read like the file.
    ASSERT_EQ(symlink((dir / "prog").c_str(), (dir / "link").c_str()), 0);
    ASSERT_EQ(ReadWholeFile((dir / "link").c_str(), 1 << 20, &f), kFileOk);
    EXPECT_EQ(f.size, bytes.size());
}

TEST(ReadWholeFile, RefusesWhatIsNotAFileItMayRead) {
    TempDir dir;
    ASSERT_TRUE(TempDir::Write(dir / "big", std::vector<uint8_t>(1001)));
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    struct Case {
        std::string path;
        int32_t code;
    };
    const Case cases[] = {
        {dir / "missing", kFileErrnoBase - ENOENT},
        {dir.path(), kFileNotRegular},
        {dir / "fifo", kFileNotRegular},  // must not wait for a writer
        {"/dev/zero", kFileNotRegular},
        {dir / "big", kFileTooLarge},
        {dir / "big/x", kFileErrnoBase - ENOTDIR},
    };
    for (const Case& c : cases) {
        FileBytes f;
        EXPECT_EQ(ReadWholeFile(c.path.c_str(), 1000, &f), c.code) << c.path;
        EXPECT_EQ(f.bytes, nullptr);
    }
    FileBytes f;
    EXPECT_EQ(ReadWholeFile(nullptr, 1000, &f), kFileErrnoBase - EINVAL);
    // The codes never meet the importer's own.
    for (int32_t code : {int32_t(kFileNotRegular), int32_t(kFileTooLarge), int32_t(kFileNoMemory),
                         int32_t(kFileShortRead), int32_t(kFileErrnoBase - 1), int32_t(kFileErrnoBase - 4095)})
        for (int32_t own : {0, 99, -108, -2206}) EXPECT_NE(code, own);
}

TEST(MacRomanBaseName, ConvertsTheLastPathPart) {
    struct Case {
        const char* path;
        const char* name;
    };
    const Case cases[] = {
        {"/home/u/Programs/Caf\xC3\xA9 90\xC2\xB0.vyk", "Caf\x8E 90\xA1.vyk"},
        {"plain name.txt", "plain name.txt"},
        {"/x/\xC3\x85ngstr\xC3\xB6m \xE2\x80\xA2 \xC3\x9F", "\x81ngstr\x9Am \xA5 \xA7"},
        {"/x/\xE6\x97\xA5\xE6\x9C\xAC.vyk", "??.vyk"},      // no Mac OS Roman form
        {"/x/\xF0\x9F\x8E\xB5 tune", "? tune"},              // outside the BMP
        {"/x/a\xFF" "b\xC3", "a?b?"},                          // not UTF-8, cut sequence
        {"/x/\xC0\xAF" "dot", "??dot"},                        // overlong form of '/'
    };
    for (const Case& c : cases) {
        char out[64];
        std::memset(out, 'Z', sizeof out);
        ASSERT_TRUE(MacRomanBaseName(c.path, out, sizeof out)) << c.path;
        EXPECT_STREQ(out, c.name) << c.path;
    }
}

TEST(MacRomanBaseName, BoundsAndRefusals) {
    const std::string longName(100, 'n');
    char out[64];
    ASSERT_TRUE(MacRomanBaseName(("/d/" + longName).c_str(), out, sizeof out));
    EXPECT_EQ(std::string(out), longName.substr(0, 63));
    // Multi-byte characters count as one byte each in Mac OS Roman.
    std::string accents;
    for (int i = 0; i < 70; ++i) accents += "\xC3\xA9";
    ASSERT_TRUE(MacRomanBaseName(accents.c_str(), out, sizeof out));
    EXPECT_EQ(std::string(out), std::string(63, '\x8E'));

    std::memset(out, 'Z', sizeof out);
    EXPECT_FALSE(MacRomanBaseName("/folder/", out, sizeof out));
    EXPECT_FALSE(MacRomanBaseName("", out, sizeof out));
    EXPECT_FALSE(MacRomanBaseName(nullptr, out, sizeof out));
    EXPECT_EQ(out[0], 'Z');
}
