// The legacy chooser end to end: a folder too large to list at once or
// whole, and the folder an import came from remembered for the next session.
#include <fcntl.h>
#include <unistd.h>

#include "tests/core/LegacyFiles.h"
#include "tests/tools/EditorE2E.h"

namespace {

using namespace vyk::test;

// The chooser's list, its second line (rows of 18 pixels from y = 128),
// the legacy badge at that line's start, and the badge of the status line's
// legend, which shows once the folder is read.
constexpr Box kChooserList{120, 127, 599, 371};
constexpr Box kSecondLine{121, 146, 598, 164};
constexpr Box kSecondLineBadge{124, 147, 141, 163};
constexpr Box kLegendBadge{119, 387, 136, 404};
constexpr uint32_t kSelectedRow = 0x1d4670;
constexpr uint32_t kListField = 0xe8ecf1;
constexpr uint32_t kBadge = 0x4da3ff;

int Count(cairo_surface_t* shot, Box box, uint32_t colour, bool same) {
    int n = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) n += (PixelAt(shot, x, y) == colour) == same;
    return n;
}

// 30,000 files and one legacy program file among them, whose name sorts
// last: the chooser opens at once, fills in while the host idles on, and
// ends with the legacy file right under ".." on its first screen. Chosen
// there, it is imported.
TEST_F(EditorEndToEnd, AHugeFolderListsItsLegacyFileFirst) {
    const std::string huge = dir / "huge";
    ASSERT_EQ(mkdir(huge.c_str(), 0755), 0);
    ASSERT_TRUE(TempDir::Write(huge + "/zz Old Echo.pref", PlausibleFile(4784)));
    for (int i = 0; i < 30000; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "/f%05d", i);
        const int fd = open((huge + name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        close(fd);
    }
    // The chooser starts in the home folder: the huge one here.
    Start({"--program", "3"}, {"HOME=" + huge, "XDG_CONFIG_HOME=" + dir / "config"});
    ASSERT_TRUE(Send({Then({At(kImportButton.centre()), {"click", "1"}})}));
    ASSERT_TRUE(
        Settle("chooser-read", [](cairo_surface_t* shot) { return Count(shot, kLegendBadge, kBadge, true) > 20; }));
    EXPECT_GT(Count(last, kSecondLineBadge, kBadge, true), 20);
    EXPECT_GT(Count(last, kSecondLine, kListField, false), 150);  // the badge and the name
    ASSERT_TRUE(Step("selected", {{"key", "Down", "Down"}}, kChooserList));
    EXPECT_EQ(PixelAt(last, 560, 155), kSelectedRow);
    ASSERT_TRUE(Step("imported", {{"key", "Return"}}, kChooserPanel));

    const std::string report = Finish();
    EXPECT_NE(report.find("program name: zz Old Echo.pref\n"), std::string::npos) << report;
}

// A file imported through the chooser of one session: the chooser of the
// next session (another instance of the same user) opens in its folder.
TEST_F(EditorEndToEnd, TheNextSessionStartsWhereTheLastImportCameFrom) {
    const std::string home = dir / "home", presets = dir / "presets";
    ASSERT_EQ(mkdir(home.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(presets.c_str(), 0755), 0);
    ASSERT_TRUE(TempDir::Write(presets + "/Old Echo.pref", PlausibleFile(4784)));
    const std::vector<std::string> env{"HOME=" + home, "XDG_CONFIG_HOME=" + dir / "config"};

    Start({"--program", "3"}, env);
    ASSERT_TRUE(Step("chooser", {Then({At(kImportButton.centre()), {"click", "1"}})}, kChooserPanel));
    ASSERT_TRUE(Step("path-typed",
                     {Then({At(kChooserPath.centre()), {"click", "1", "type", presets + "/Old Echo.pref"}})},
                     kChooserPath));
    ASSERT_TRUE(Step("imported", {{"key", "Return"}}, kChooserPanel));
    std::string report = Finish();
    EXPECT_NE(report.find("program name: Old Echo.pref\n"), std::string::npos) << report;
    EXPECT_EQ(ReadFile(dir / "config/Vykarion/legacy-preset-folder"), presets + "\n");

    // The next session; a new file waits beside the first one.
    ASSERT_TRUE(TempDir::Write(presets + "/Another.pref", PlausibleFile(5756, 4)));
    Start({"--program", "3"}, env);
    ASSERT_TRUE(Step("next-chooser", {Then({At(kImportButton.centre()), {"click", "1"}})}, kChooserPanel));
    // Its lines: "..", "Another.pref", "Old Echo.pref".
    ASSERT_TRUE(Step("next-selected", {{"key", "Down", "Down"}}, kChooserList));
    ASSERT_TRUE(Step("next-imported", {{"key", "Return"}}, kChooserPanel));
    report = Finish();
    EXPECT_NE(report.find("program name: Another.pref\n"), std::string::npos) << report;
}

}  // namespace
