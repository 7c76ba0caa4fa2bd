/*
 * Tests the platform file helpers: reading a whole file under a size cap, turning a path's last
 * part into Mac OS Roman, finding the user's config folder from the environment, and replacing a
 * file atomically. Each test works in its own TempDir and sets variables through ScopedEnv. System
 * failures come back as kFileErrnoBase minus the errno, beside their own codes for a non-regular
 * file, a file over the cap, no memory and a short read. None of these codes may equal 0, 99, -108
 * or -2206.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/Files.h"
#include "tests/core/ScopedEnv.h"
#include "tests/core/TempDir.h"

using namespace vyk::platform;
using vyk::test::ScopedEnv;
using vyk::test::TempDir;

TEST(ReadWholeFile, ReadsRegularFilesWhole) {
    TempDir dir;
    std::vector<uint8_t> bytes(5756);
    // i * 7 wraps modulo 256 (byte 40 holds 280 & 0xFF = 24), so the content varies and a shifted
    // or repeated stretch would fail the memcmp below.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 7);
    ASSERT_TRUE(TempDir::Write(dir / "prog", bytes));
    FileBytes f;
    ASSERT_EQ(ReadWholeFile((dir / "prog").c_str(), 1 << 20, &f), kFileOk);
    ASSERT_EQ(f.size, bytes.size());
    EXPECT_EQ(std::memcmp(f.bytes.get(), bytes.data(), bytes.size()), 0);

    ASSERT_TRUE(TempDir::Write(dir / "empty", {}));
    // The same FileBytes is reused, so this read must replace the earlier result and report size
    // 0.
    ASSERT_EQ(ReadWholeFile((dir / "empty").c_str(), 1 << 20, &f), kFileOk);
    EXPECT_EQ(f.size, 0u);

    // A link to a regular file is read like the file.
    ASSERT_EQ(symlink((dir / "prog").c_str(), (dir / "link").c_str()), 0);
    ASSERT_EQ(ReadWholeFile((dir / "link").c_str(), 1 << 20, &f), kFileOk);
    EXPECT_EQ(f.size, bytes.size());
}

TEST(ReadWholeFile, RefusesWhatIsNotAFileItMayRead) {
    TempDir dir;
    // 1001 bytes against the cap of 1000 used below: one byte over the limit must give
    // kFileTooLarge.
    ASSERT_TRUE(TempDir::Write(dir / "big", std::vector<uint8_t>(1001)));
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    struct Case {
        std::string path;
        int32_t code;
    };
    // "big/x" treats a regular file as a folder, so the system's ENOTDIR comes back encoded as
    // kFileErrnoBase - ENOTDIR.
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
        // On every failure the result holds no buffer.
        EXPECT_EQ(f.bytes, nullptr);
    }
    FileBytes f;
    // A null path is reported as EINVAL.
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
    // clang-format off
    const Case cases[] = {
        {"/home/u/Programs/Caf\xC3\xA9 90\xC2\xB0.vyk", "Caf\x8E 90\xA1.vyk"},
        {"plain name.txt", "plain name.txt"},
        {"/x/\xC3\x85ngstr\xC3\xB6m \xE2\x80\xA2 \xC3\x9F", "\x81ngstr\x9Am \xA5 \xA7"},
        {"/x/\xE6\x97\xA5\xE6\x9C\xAC.vyk", "??.vyk"},      // no Mac OS Roman form
        {"/x/\xF0\x9F\x8E\xB5 tune", "? tune"},              // outside the BMP
        {"/x/a\xFF" "b\xC3", "a?b?"},                          // not UTF-8, cut sequence
        {"/x/\xC0\xAF" "dot", "??dot"},                        // overlong form of '/'
    };
    // clang-format on
    for (const Case& c : cases) {
        char out[64];
        // Filled with 'Z' so a missing terminator would show as trailing Zs in the string compare.
        std::memset(out, 'Z', sizeof out);
        ASSERT_TRUE(MacRomanBaseName(c.path, out, sizeof out)) << c.path;
        EXPECT_STREQ(out, c.name) << c.path;
    }
}

TEST(MacRomanBaseName, BoundsAndRefusals) {
    const std::string longName(100, 'n');
    char out[64];
    ASSERT_TRUE(MacRomanBaseName(("/d/" + longName).c_str(), out, sizeof out));
    // A 64-byte buffer holds at most 63 characters plus the terminator, so the name is cut there.
    EXPECT_EQ(std::string(out), longName.substr(0, 63));
    // Multi-byte characters count as one byte each in Mac OS Roman.
    std::string accents;
    // 70 copies of é are 140 UTF-8 bytes but only 70 Mac OS Roman bytes of 0x8E, still cut to 63.
    for (int i = 0; i < 70; ++i) accents += "\xC3\xA9";
    ASSERT_TRUE(MacRomanBaseName(accents.c_str(), out, sizeof out));
    EXPECT_EQ(std::string(out), std::string(63, '\x8E'));

    std::memset(out, 'Z', sizeof out);
    EXPECT_FALSE(MacRomanBaseName("/folder/", out, sizeof out));
    EXPECT_FALSE(MacRomanBaseName("", out, sizeof out));
    EXPECT_FALSE(MacRomanBaseName(nullptr, out, sizeof out));
    // The refusals write nothing, not even a terminator.
    EXPECT_EQ(out[0], 'Z');
}

TEST(UserConfigFolder, FollowsTheBaseDirectoryRules) {
    struct Case {
        const char* xdg;  // nullptr: unset
        const char* home;
        const char* folder;
    };
    // clang-format off
    const Case cases[] = {
        {"/x/cfg", "/h", "/x/cfg/App"},
        {"/x/cfg//", "/h", "/x/cfg/App"},
        {"", "/h", "/h/.config/App"},
        {"relative/cfg", "/h/", "/h/.config/App"},  // not absolute: ignored
        {nullptr, "/h", "/h/.config/App"},
        {nullptr, nullptr, ""},  // a render server without a home
        {nullptr, "relative", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        ScopedEnv env;
        env.Set("XDG_CONFIG_HOME", c.xdg);
        env.Set("HOME", c.home);
        // With false nothing is created. XDG_CONFIG_HOME counts only when it is set, non-empty and
        // absolute, with trailing slashes dropped; otherwise HOME/.config is used, and a missing
        // or relative HOME gives an empty string.
        EXPECT_EQ(UserConfigFolder("App", false), c.folder) << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
    }
}

TEST(UserConfigFolder, MakesTheFoldersItNeedsOnly) {
    TempDir dir;
    ScopedEnv env;
    env.Set("XDG_CONFIG_HOME", dir / "config");
    ASSERT_EQ(UserConfigFolder("App", true), dir / "config/App");
    for (const char* made : {"config", "config/App"}) {
        struct stat st;
        ASSERT_EQ(stat((dir / made).c_str(), &st), 0) << made;
        // Masking with 07777 drops the file-type bits and keeps the permission bits, which must be
        // 0700.
        EXPECT_EQ(st.st_mode & 07777, 0700u) << made;  // the user's settings are the user's own
    }
    // A second call with the folders already present still returns the path.
    EXPECT_EQ(UserConfigFolder("App", true), dir / "config/App");  // there already

    // A base whose parent is missing, or that is a file: nothing is made.
    env.Set("XDG_CONFIG_HOME", dir / "missing/config");
    EXPECT_EQ(UserConfigFolder("App", true), "");
    // Only the base and the application folder are made, never the base's missing parents.
    EXPECT_NE(access((dir / "missing").c_str(), F_OK), 0);
    ASSERT_TRUE(TempDir::Write(dir / "file", {1}));
    env.Set("XDG_CONFIG_HOME", dir / "file");
    EXPECT_EQ(UserConfigFolder("App", true), "");
}

TEST(WriteFileAtomically, ReplacesTheFileWhole) {
    TempDir dir;
    const std::string path = dir / "kept";
    // A known umask makes the expected 0644 mode predictable; it is put back right after the
    // writes.
    const mode_t mask = umask(022);
    EXPECT_EQ(WriteFileAtomically(path.c_str(), "first", 5), kFileOk);
    EXPECT_EQ(WriteFileAtomically(path.c_str(), "second", 6), kFileOk);
    umask(mask);
    FileBytes f;
    ASSERT_EQ(ReadWholeFile(path.c_str(), 100, &f), kFileOk);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.bytes.get()), f.size), "second");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    // The second write replaced the first, and no temporary file is left in the folder.
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"kept"});  // nothing left beside it

    EXPECT_EQ(WriteFileAtomically((dir / "missing/kept").c_str(), "x", 1), kFileErrnoBase - ENOENT);
    // Writing to a folder's path fails with EISDIR and creates nothing.
    EXPECT_EQ(WriteFileAtomically(dir.path().c_str(), "x", 1), kFileErrnoBase - EISDIR);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"kept"});
}

// Writers in two processes, and in threads of one, replace the file again
// and again while it is read: every read finds one writer's bytes whole.
TEST(WriteFileAtomically, WritersNeverTearTheFile) {
    TempDir dir;
    const std::string path = dir / "kept";
    constexpr size_t kSize = 64 * 1024;
    constexpr int kWrites = 150;
    auto writer = [&](char fill) {
        // Each writer fills the whole file with one letter, so any mix of letters or a wrong size
        // marks a torn read.
        const std::string bytes(kSize, fill);
        for (int i = 0; i < kWrites; ++i) WriteFileAtomically(path.c_str(), bytes.data(), bytes.size());
    };
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        writer('z');
        // _exit ends the child without running the atexit handlers or flushing stdio buffers it
        // copied from the parent.
        _exit(0);
    }
    std::atomic<bool> writing{true};
    std::atomic<int> reads{0}, torn{0};
    std::thread reader([&] {
        while (writing) {
            FileBytes f;
            // Until the first write lands the file is missing, so failed reads are skipped; the
            // cap of twice the size lets an oversized file be read and counted as torn instead of
            // refused.
            if (ReadWholeFile(path.c_str(), 2 * kSize, &f) != kFileOk) continue;
            ++reads;
            const std::string got(reinterpret_cast<const char*>(f.bytes.get()), f.size);
            if (got.size() != kSize || got.find_first_not_of(got[0]) != std::string::npos) ++torn;
        }
    });
    std::vector<std::thread> writers;
    for (char fill : {'a', 'b', 'c'}) writers.emplace_back(writer, fill);
    for (std::thread& w : writers) w.join();
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The reader stops only after the three threads and the child are done, so it overlaps every
    // write.
    writing = false;
    reader.join();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // At least one read must have succeeded, or the torn count would prove nothing.
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"kept"});
}
