// The legacy chooser end to end: a folder too large to list whole, and the
// folder an import came from remembered for the next session.
#include <fcntl.h>
#include <unistd.h>

#include "tests/core/LegacyFiles.h"
#include "tests/tools/EditorE2E.h"

namespace {

using namespace vyk::test;

// The chooser's list and two of its lines (rows of 18 pixels from y = 128):
// the last two of the thirteen it shows.
constexpr Box kChooserList{120, 127, 599, 371};
constexpr Box kNextToLastLine{121, 326, 598, 344};
constexpr Box kLastLine{121, 344, 598, 362};
constexpr uint32_t kSelectedRow = 0x1d4670;
constexpr uint32_t kListField = 0xe8ecf1;

int CountOther(cairo_surface_t* shot, Box box, uint32_t colour) {
    int n = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) n += PixelAt(shot, x, y) != colour;
    return n;
}

// 30,000 files and one legacy program file among them, whose name sorts
// last: the chooser lists it, and the line below it says how many entries
// it does not show. Chosen there, it is imported.
TEST_F(EditorEndToEnd, AHugeFolderListsItsLegacyFile) {
    const std::string huge = dir / "huge";
    ASSERT_EQ(mkdir(huge.c_str(), 0755), 0);
    // Made first: in the order the folder gives its names, it comes last.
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
    ASSERT_TRUE(Step("chooser", {Then({At(kImportButton.centre()), {"click", "1"}})}, kChooserPanel));
    ASSERT_TRUE(Step("list-end", {{"key", "End"}}, kChooserList));
    // The legacy file is the last entry, selected; the line after it is the
    // one that says what is not shown.
    EXPECT_EQ(PixelAt(last, 560, 335), kSelectedRow);
    EXPECT_GT(CountOther(last, kNextToLastLine, kSelectedRow), 100);  // its badge and name
    EXPECT_GT(CountOther(last, kLastLine, kListField), 200);          // the words
    EXPECT_EQ(PixelAt(last, 560, 353), kListField);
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
