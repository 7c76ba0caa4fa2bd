// The legacy file chooser: what a folder shows and marks, in which order
// (and what a huge one leaves out, and how a big one fills in over the
// editor's idle calls), paths by their text, the import's refusals in
// words, one chooser per editor that closes with the editor, navigation by
// mouse and keys, files imported end to end (or refused, changing nothing),
// and the folder remembered from one instance to the next.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/LegacyImport.h"
#include "editor/LegacyFileChooser.h"
#include "platform/Files.h"
#include "tests/core/LegacyFiles.h"
#include "tests/core/ScopedEnv.h"
#include "tests/core/TempDir.h"
#include "tests/editor/DialogFixture.h"

namespace vyk::test {
namespace {

std::vector<std::pair<std::string, int>> Listing(const std::vector<FolderEntry>& entries) {
    std::vector<std::pair<std::string, int>> out;
    // 0 "..", 1 folder, 2 file, 3 legacy file
    for (const FolderEntry& e : entries)
        out.emplace_back(e.name, e.kind == FolderEntry::kParent   ? 0
                                 : e.kind == FolderEntry::kFolder ? 1
                                 : e.legacy                       ? 3
                                                                  : 2);
    return out;
}

// A folder with something of every kind the chooser meets.
struct Tree {
    TempDir dir;
    Tree() {
        mkdir((dir / "b-folder").c_str(), 0755);
        mkdir((dir / "A-folder").c_str(), 0755);
        mkdir((dir / ".hidden-folder").c_str(), 0755);
        TempDir::Write(dir / "A-folder/inner.pref", PlausibleFile(4784));
        TempDir::Write(dir / ".hidden.pref", PlausibleFile(4784));
        TempDir::Write(dir / "legacy.pref", PlausibleFile(4784));
        TempDir::Write(dir / "legacy4.pref", PlausibleFile(5756, 4));
        TempDir::Write(dir / "short", PlausibleFile(4783));
        TempDir::Write(dir / "wrongbyte", PlausibleFile(4784, 5));
        TempDir::Write(dir / "bad\xFF name.pref", PlausibleFile(4784));
        TempDir::Write(dir / "Caf\xC3\xA9.txt", {'h', 'i'});
        symlink((dir / "A-folder").c_str(), (dir / "link-to-folder").c_str());
        symlink((dir / "legacy.pref").c_str(), (dir / "link-to-legacy").c_str());
        symlink((dir / "nowhere").c_str(), (dir / "dangling").c_str());
        mkfifo((dir / "pipe").c_str(), 0644);
    }
};

// The way up, then what the chooser is for, then where else to look.
TEST(LegacyChooser, LegacyFilesFirstThenFoldersThenTheRest) {
    Tree t;
    std::vector<FolderEntry> entries;
    int error = -1;
    FolderCut cut{99, false};
    ASSERT_TRUE(ListFolder(t.dir.path(), &entries, &error, &cut));
    const std::vector<std::pair<std::string, int>> expected = {
        {"..", 0},
        {"bad\xFF name.pref", 3},
        {"legacy.pref", 3},
        {"legacy4.pref", 3},
        {"A-folder", 1},
        {"b-folder", 1},
        {"link-to-folder", 1},  // a link to a folder is a folder
        {"Caf\xC3\xA9.txt", 2},
        {"link-to-legacy", 2},  // shown, but not looked into
        {"short", 2},
        {"wrongbyte", 2},
    };
    EXPECT_EQ(Listing(entries), expected);
    EXPECT_EQ(cut.notShown, 0u);
    EXPECT_TRUE(cut.scannedAll);
    EXPECT_TRUE(LooksLikeLegacyFile(t.dir / "legacy.pref"));
    EXPECT_FALSE(LooksLikeLegacyFile(t.dir / "link-to-legacy"));
    EXPECT_FALSE(LooksLikeLegacyFile(t.dir / "pipe"));

    ASSERT_TRUE(ListFolder("/", &entries, &error));
    EXPECT_TRUE(entries.empty() || entries[0].kind != FolderEntry::kParent);
    EXPECT_FALSE(ListFolder(t.dir / "nowhere", &entries, &error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_FALSE(ListFolder(t.dir / "legacy.pref", &entries, &error));
    EXPECT_EQ(error, ENOTDIR);
}

// More entries than a listing keeps: it keeps the legacy files, then the
// folders, then the first other files by name, and counts the rest.
TEST(LegacyChooser, AHugeFolderKeepsItsLegacyFilesAndCountsTheRest) {
    TempDir dir;
    ASSERT_TRUE(TempDir::Write(dir / "z-legacy.pref", PlausibleFile(4784)));
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(TempDir::Write(dir / ("a" + std::to_string(i)), {1}));
    mkdir((dir / "m-folder").c_str(), 0755);
    std::vector<FolderEntry> entries;
    int error = 0;
    FolderCut cut;
    ASSERT_TRUE(ListFolder(dir.path(), &entries, &error, &cut, FolderLimits{4, 1000}));
    const std::vector<std::pair<std::string, int>> expected = {
        {"..", 0}, {"z-legacy.pref", 3}, {"m-folder", 1}, {"a0", 2}, {"a1", 2}};
    EXPECT_EQ(Listing(entries), expected);
    EXPECT_EQ(cut.notShown, 7u);
    EXPECT_TRUE(cut.scannedAll);
    // A folder larger than a listing looks at: what it saw, and that there
    // is more.
    ASSERT_TRUE(ListFolder(dir.path(), &entries, &error, &cut, FolderLimits{4, 6}));
    EXPECT_EQ(entries.size(), 5u);
    EXPECT_EQ(cut.notShown, 2u);
    EXPECT_FALSE(cut.scannedAll);

    struct Case {
        FolderCut cut;
        const char* line;
    };
    const Case cases[] = {
        {{0, true}, ""},
        {{1, true}, "1 more entry is not shown"},
        {{999, true}, "999 more entries are not shown"},
        {{10001, true}, "10,001 more entries are not shown"},
        {{1234567, false}, "More than 1,234,567 entries are not shown"},
        {{0, false}, "More entries are not shown"},
    };
    for (const Case& c : cases) EXPECT_EQ(NotShownLine(c.cut), c.line) << c.cut.notShown;
}

TEST(LegacyChooser, PathsResolveByTheirText) {
    const char* home = std::getenv("HOME");
    const std::string keep = home ? home : "";
    setenv("HOME", "/home/someone/", 1);
    struct Case {
        const char* folder;
        const char* path;
        const char* resolved;
    };
    // clang-format off
    const Case cases[] = {
        {"/a/b", "c", "/a/b/c"},           {"/a/b", "../c", "/a/c"},       {"/a/b", "", "/a/b"},
        {"/a/b", "/x//y/./z/..", "/x/y"},  {"/", "..", "/"},               {"/a", "../../..", "/"},
        {"/a/b", "~", "/home/someone"},    {"/a", "~/q/", "/home/someone/q"},
        {"/a", "~user", "/a/~user"},       {"/a", "x\xFF/y", "/a/x\xFF/y"},  // bytes stay bytes
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.folder, c.path), c.resolved) << c.folder << " " << c.path;
    EXPECT_EQ(ParentFolder("/a/b"), "/a");
    EXPECT_EQ(ParentFolder("/a"), "/");
    EXPECT_EQ(ParentFolder("/"), "/");
    if (home) setenv("HOME", keep.c_str(), 1);
    else unsetenv("HOME");
}

TEST(LegacyChooser, RefusalsInPlainWords) {
    struct Case {
        int32_t code;
        const char* says;
    };
    const Case cases[] = {
        {kImportNotLegacy, "not a legacy Vykarion preset file"},
        {kImportNoMemory, "not enough memory"},
        {kImportShortRead, "could not be read to its end"},
        {platform::kFileNotRegular, "not a folder or a device"},
        {platform::kFileTooLarge, "far too large"},
        {platform::kFileErrnoBase - ENOENT, "could not be read: it does not exist"},
        {platform::kFileErrnoBase - EACCES, "could not be read: permission denied"},
        {platform::kFileErrnoBase - EXDEV, "could not be read: system error 18"},
        {12345, "failed with code 12345"},
    };
    for (const Case& c : cases) {
        std::string message, explanation;
        ImportErrorTexts(c.code, "Old \x8E.pref", &message, &explanation);
        EXPECT_EQ(message, "Could not import \xD2Old \x8E.pref\xD3");
        EXPECT_NE(explanation.find(c.says), std::string::npos) << explanation;
        EXPECT_NE(explanation.find("\nThe current program was not changed."), std::string::npos);
    }
}

// An instance with its editor open headless, boxes answered by a script,
// and the chooser starting in the test's folder.
struct Chooser : EditorOnInstance {
    Tree tree;
    ScriptedBoxes answers;
    ScopedEnv env;  // the remembered folder goes to the test's own folder
    Chooser() {
        env.Set("XDG_CONFIG_HOME", tree.dir / "config");
        editor->setMessageBoxes(&answers);
        editor->oldPresetChooser().setLastFolder(tree.dir.path());
        EXPECT_TRUE(editor->openHeadless());
    }
    // The answerer goes before the instance, whose editor's close drops the
    // boxes it holds.
    ~Chooser() { editor->setMessageBoxes(nullptr); }
    LegacyChooserView* view() { return editor->oldPresetChooser().view(); }
    int32_t line(const std::string& name) {
        const auto& e = view()->entries();
        for (size_t i = 0; i < e.size(); ++i)
            if (e[i].name == name) return int32_t(i);
        ADD_FAILURE() << "no line " << name;
        return -1;
    }
    // A double click on a line (brought into view first).
    void doubleClick(const std::string& name) {
        const int32_t i = line(name);
        view()->select(i);
        const gui::CPoint at = Centre(view()->lineRect(i));
        Click(*frame(), at, time += 1000);
        Click(*frame(), at, time += 100);
    }
    uint32_t time = 0;
};

TEST(LegacyChooser, OneAtATimeAndClosedWithTheEditor) {
    Chooser c;
    EXPECT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserOpened);
    LegacyChooserView* view = c.view();
    ASSERT_TRUE(view);
    EXPECT_EQ(c.frame()->getModalView(), view);
    EXPECT_EQ(view->folder(), c.tree.dir.path());
    // Something covers it; a second request answers so and brings it forward.
    c.frame()->setModalView(nullptr);
    c.frame()->addView(new gui::CView(gui::CRect(0, 0, 10, 10)));
    EXPECT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserAlreadyOpen);
    EXPECT_EQ(c.view(), view);
    EXPECT_EQ(c.frame()->getView(c.frame()->getNbViews() - 1), view);
    EXPECT_EQ(c.frame()->getModalView(), view);
    int choosers = 0;
    for (gui::CView* v : c.frame()->children()) choosers += dynamic_cast<LegacyChooserView*>(v) != nullptr;
    EXPECT_EQ(choosers, 1);

    // Closing the editor closes the chooser; nothing of it stays.
    view->remember();
    c.editor->close();
    EXPECT_FALSE(c.editor->oldPresetChooser().isOpen());
    EXPECT_EQ(view->getFrame(), nullptr);
    EXPECT_EQ(view->getNbReference(), 1);  // the test's own
    view->forget();
    c.editor->OldPresetFileOpenDialogFinished();  // nothing to close twice
    EXPECT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserCannotShow);
    ASSERT_TRUE(c.editor->openHeadless());
    EXPECT_FALSE(c.editor->oldPresetChooser().isOpen());
    EXPECT_EQ(c.frame()->getModalView(), nullptr);
    // Another modal view (an open menu) leaves no room for it.
    auto* menu = new gui::CView(gui::CRect(0, 0, 10, 10));
    c.frame()->addView(menu);
    c.frame()->setModalView(menu);
    EXPECT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserCannotShow);
    c.frame()->setModalView(nullptr);
    EXPECT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserOpened);
    c.editor->OldPresetFileOpenDialogFinished();
    EXPECT_FALSE(c.editor->oldPresetChooser().isOpen());
    EXPECT_EQ(c.frame()->getModalView(), nullptr);
}

TEST(LegacyChooser, NavigatesByMouseAndKeys) {
    Chooser c;
    ASSERT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserOpened);
    const std::string root = c.tree.dir.path();
    // Into a folder and up again with double clicks; the folder left is
    // selected.
    c.doubleClick("A-folder");
    EXPECT_EQ(c.view()->folder(), root + "/A-folder");
    EXPECT_EQ(Listing(c.view()->entries()), (std::vector<std::pair<std::string, int>>{{"..", 0}, {"inner.pref", 3}}));
    c.doubleClick("..");
    EXPECT_EQ(c.view()->folder(), root);
    EXPECT_EQ(c.view()->selection(), c.line("A-folder"));
    // A single click selects and the path field follows.
    Click(*c.frame(), Centre(c.view()->lineRect(c.line("legacy.pref"))), c.time += 1000);
    EXPECT_EQ(c.view()->pathText(), root + "/legacy.pref");
    // Keys: down to the next folder, Return enters it, Backspace goes up.
    c.view()->select(c.line("A-folder"));
    Press(*c.frame(), Key(vst::VKEY_DOWN));
    EXPECT_EQ(c.view()->selection(), c.line("b-folder"));
    Press(*c.frame(), Key(vst::VKEY_RETURN));
    EXPECT_EQ(c.view()->folder(), root + "/b-folder");
    Press(*c.frame(), Key(vst::VKEY_BACK));
    EXPECT_EQ(c.view()->folder(), root);
    // A link to a folder is entered by its own name; up leads back here.
    c.view()->select(c.line("link-to-folder"));
    Press(*c.frame(), Key(vst::VKEY_RETURN));
    EXPECT_EQ(c.view()->folder(), root + "/link-to-folder");
    EXPECT_EQ(c.view()->entries().size(), 2u);
    Press(*c.frame(), Key(vst::VKEY_UP));
    Press(*c.frame(), Key(vst::VKEY_HOME));
    Press(*c.frame(), Key(vst::VKEY_RETURN));
    EXPECT_EQ(c.view()->folder(), root);
    // A path typed into the field: all of it is replaced by typing.
    Click(*c.frame(), Centre(c.view()->pathRect()), c.time += 1000);
    ASSERT_TRUE(c.view()->isEditingPath());
    for (char32_t ch : std::u32string(U"b-folder/../A-folder")) Press(*c.frame(), Char(ch));
    EXPECT_EQ(c.view()->pathText(), "b-folder/../A-folder");
    Press(*c.frame(), Key(vst::VKEY_RETURN));
    EXPECT_EQ(c.view()->folder(), root + "/A-folder");
    EXPECT_FALSE(c.view()->isEditingPath());
    // A path that leads nowhere is reported and kept for mending.
    Press(*c.frame(), Key(vst::VKEY_TAB));
    for (char32_t ch : std::u32string(U"nowhere")) Press(*c.frame(), Char(ch));
    Press(*c.frame(), Key(vst::VKEY_RETURN));
    EXPECT_TRUE(c.view()->isEditingPath());
    EXPECT_NE(c.view()->status().find("does not exist"), std::string::npos) << c.view()->status();
    Press(*c.frame(), Key(vst::VKEY_ESCAPE));  // leaves the field, not the chooser
    EXPECT_FALSE(c.view()->isEditingPath());
    ASSERT_TRUE(c.editor->oldPresetChooser().isOpen());
    // In the field being edited a single click places the caret; a double
    // and a triple click take the whole path, which typing then replaces.
    const gui::CPoint fieldStart(c.view()->pathRect().left + 7, Centre(c.view()->pathRect()).v);
    for (const int clicks : {1, 2, 3}) {
        Press(*c.frame(), Key(vst::VKEY_TAB));
        ASSERT_TRUE(c.view()->isEditingPath());
        const std::string before = c.view()->pathText();
        c.time += 1000;
        for (int i = 0; i < clicks; ++i) Click(*c.frame(), fieldStart, c.time += 100);
        Press(*c.frame(), Char(U'x'));
        EXPECT_EQ(c.view()->pathText(), clicks == 1 ? "x" + before : "x") << clicks << " clicks";
        Press(*c.frame(), Key(vst::VKEY_ESCAPE));
    }
    // Escape cancels the chooser; the next one starts where this one was.
    Press(*c.frame(), Key(vst::VKEY_ESCAPE));
    EXPECT_FALSE(c.editor->oldPresetChooser().isOpen());
    EXPECT_EQ(c.frame()->getModalView(), nullptr);
    EXPECT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserOpened);
    EXPECT_EQ(c.view()->folder(), root + "/A-folder");
    // Cancel does the same by the mouse; a folder that went away gives way
    // to the nearest one above it.
    Click(*c.frame(), Centre(c.view()->cancelRect()));
    EXPECT_FALSE(c.editor->oldPresetChooser().isOpen());
    c.editor->oldPresetChooser().setLastFolder(root + "/gone/deeper");
    EXPECT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserOpened);
    EXPECT_EQ(c.view()->folder(), root);
    EXPECT_TRUE(c.answers.shown.empty());
}

TEST(LegacyChooser, LongFoldersScroll) {
    Chooser c;
    mkdir((c.tree.dir / "many").c_str(), 0755);
    for (int i = 0; i < 100; ++i) TempDir::Write(c.tree.dir / ("many/f" + std::to_string(1000 + i)), {1});
    c.editor->oldPresetChooser().setLastFolder(c.tree.dir / "many");
    ASSERT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserOpened);
    LegacyChooserView* v = c.view();
    ASSERT_EQ(v->entries().size(), 101u);
    const int32_t shown = v->linesShown();
    ASSERT_GT(shown, 5);
    ASSERT_FALSE(v->thumbRect().isEmpty());
    Press(*c.frame(), Key(vst::VKEY_END));
    EXPECT_EQ(v->selection(), 100);
    EXPECT_EQ(v->firstShown(), 101 - shown);
    EXPECT_FALSE(v->lineRect(100).isEmpty());
    // The thumb dragged to the top shows the first lines.
    const gui::CPoint grab = Centre(v->thumbRect());
    c.frame()->onMouseDown(grab, gui::kLButton, 0);
    c.frame()->onMouseMoved(gui::CPoint(grab.h, v->trackRect().top - 50), gui::kLButton);
    c.frame()->onMouseUp(gui::CPoint(grab.h, v->trackRect().top - 50), 0);
    EXPECT_EQ(v->firstShown(), 0);
    // A click below the thumb moves a page down.
    Click(*c.frame(), gui::CPoint(grab.h, v->trackRect().bottom - 2), 5000);
    EXPECT_EQ(v->firstShown(), shown);
    Press(*c.frame(), Key(vst::VKEY_PAGEUP));  // from line 100
    EXPECT_EQ(v->selection(), 100 - shown);
}

// Empty files "f00000" ... in `folder`.
void MakeFiles(const std::string& folder, int count) {
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "/f%05d", i);
        const int fd = open((folder + name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        close(fd);
    }
}

// The descriptors this process has open.
int OpenDescriptors() {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) n += entry.is_symlink() ? 1 : 0;
    return n;
}

// A listing read in steps: no step reads more than it is given, a step
// whose time is up ends at its first look at the clock, and what the steps
// end with is what a listing read at once gives.
TEST(LegacyChooser, AListingInStepsEndsAsOneReadAtOnce) {
    TempDir dir;
    ASSERT_TRUE(TempDir::Write(dir / "m-legacy.pref", PlausibleFile(4784)));
    mkdir((dir / "folder").c_str(), 0755);
    MakeFiles(dir.path(), 600);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(TempDir::Write(dir / (".hidden" + std::to_string(i)), {1}));
    const FolderLimits limits{500, 1000};
    std::vector<FolderEntry> whole;
    int error = 0;
    FolderCut cut;
    ASSERT_TRUE(ListFolder(dir.path(), &whole, &error, &cut, limits));
    ASSERT_EQ(whole.size(), 501u);
    EXPECT_EQ(whole[1].name, "m-legacy.pref");
    EXPECT_EQ(whole[2].name, "folder");
    EXPECT_EQ(whole.back().name, "f00497");
    EXPECT_EQ(cut.notShown, 102u);

    FolderListing listing;
    ASSERT_TRUE(listing.open(dir.path(), &error, limits));
    EXPECT_FALSE(listing.step(100000, std::chrono::nanoseconds(0)));
    EXPECT_EQ(listing.read(), FolderListing::kClockEvery);
    for (size_t before = listing.read(); !listing.step(7); before = listing.read()) {
        ASSERT_LE(listing.read() - before, 7u);
        // The way up stays first, a legacy file comes right after it.
        ASSERT_EQ(listing.entries()[0].kind, FolderEntry::kParent);
        for (size_t i = 2; i < listing.entries().size(); ++i) ASSERT_FALSE(listing.entries()[i].legacy) << i;
    }
    EXPECT_EQ(listing.read(), 624u);  // with "." and ".."
    EXPECT_EQ(Listing(listing.entries()), Listing(whole));
    EXPECT_EQ(listing.cut().notShown, cut.notShown);
    EXPECT_TRUE(listing.cut().scannedAll);
}

// A folder too big to read in one of the editor's idle calls: the chooser
// shows what it has read and says that it is reading, reads on a bounded
// step per idle call, and ends with the legacy file on its first screen;
// the line after its entries says how many are not shown, and cannot be
// chosen.
TEST(LegacyChooser, AHugeFolderFillsInAndShowsItsLegacyFileFirst) {
    Chooser c;
    const std::string huge = c.tree.dir / "huge";
    mkdir(huge.c_str(), 0755);
    ASSERT_TRUE(TempDir::Write(huge + "/zz-legacy.pref", PlausibleFile(4784)));
    mkdir((huge + "/sub").c_str(), 0755);
    MakeFiles(huge, 20005);
    c.editor->oldPresetChooser().setLastFolder(huge);
    ASSERT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserOpened);
    LegacyChooserView* v = c.view();
    ASSERT_TRUE(v->isListing());
    EXPECT_LE(v->listing().read(), LegacyChooserView::kStepEntries);
    EXPECT_EQ(v->noteLine(), "Reading the folder\u2026");
    c.frame()->idle();
    mkdir(VYK_DIALOG_REVIEW_DIR, 0755);
    EXPECT_TRUE(c.frame()->writePng(ReviewImage("chooser-huge-folder-reading.png").c_str()));
    int calls = 1;
    for (size_t before = v->listing().read(); v->isListing() && calls < 1000; ++calls) {
        c.editor->idle();
        ASSERT_LE(v->listing().read() - before, LegacyChooserView::kStepEntries);
        before = v->listing().read();
    }
    EXPECT_FALSE(v->isListing());
    EXPECT_GE(calls, 5);  // 20,009 entries, at most 4,096 a call
    // "..", the legacy file, the folder, the first 19,998 other files.
    ASSERT_EQ(v->entries().size(), 20001u);
    EXPECT_EQ(v->entries()[1].name, "zz-legacy.pref");
    EXPECT_TRUE(v->entries()[1].legacy);
    EXPECT_EQ(v->firstShown(), 0);
    EXPECT_FALSE(v->lineRect(1).isEmpty());
    EXPECT_EQ(v->entries()[2].name, "sub");
    EXPECT_EQ(v->entries()[20000].name, "f19997");
    EXPECT_EQ(NotShownLine(v->cut()), "7 more entries are not shown");
    c.frame()->idle();
    EXPECT_TRUE(c.frame()->writePng(ReviewImage("chooser-huge-folder.png").c_str()));

    Press(*c.frame(), Key(vst::VKEY_END));
    EXPECT_EQ(v->selection(), 20000);
    const gui::CRect note = v->lineRect(20001);
    ASSERT_FALSE(note.isEmpty());
    EXPECT_EQ(note.top, v->lineRect(20000).bottom);
    EXPECT_EQ(v->firstShown() + v->linesShown(), 20002);
    Press(*c.frame(), Key(vst::VKEY_DOWN));
    Click(*c.frame(), Centre(note), 1000);
    Click(*c.frame(), Centre(note), 1100);
    EXPECT_EQ(v->selection(), 20000);
    EXPECT_TRUE(c.editor->oldPresetChooser().isOpen());
    // The legacy file is there to be chosen, second from the top.
    Press(*c.frame(), Key(vst::VKEY_HOME));
    Press(*c.frame(), Key(vst::VKEY_DOWN));
    Press(*c.frame(), Key(vst::VKEY_RETURN));
    EXPECT_FALSE(c.editor->oldPresetChooser().isOpen());
    EXPECT_STREQ(c.program().nameSav, "zz-legacy.pref");
}

// While a big folder fills in, what the user picked stays picked on its
// line of the screen (so that the second click of a double click finds
// it); going up, the folder left is selected once it is read; closing the
// chooser mid-way closes the folder.
TEST(LegacyChooser, WhatTheUserPicksStaysWhileTheFolderFillsIn) {
    Chooser c;
    const std::string huge = c.tree.dir / "huge";
    mkdir(huge.c_str(), 0755);
    MakeFiles(huge, 12000);
    mkdir((huge + "/zz-sub").c_str(), 0755);
    for (const char* name : {"/a.pref", "/m.pref", "/z.pref"})
        ASSERT_TRUE(TempDir::Write(huge + name, PlausibleFile(4784)));
    c.editor->oldPresetChooser().setLastFolder(huge);
    ASSERT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserOpened);
    LegacyChooserView* v = c.view();
    ASSERT_TRUE(v->isListing());
    // The last line of the first screen, whatever it is by now.
    const int32_t picked = v->linesShown() - 1;
    ASSERT_LT(picked, int32_t(v->entries().size()));
    const gui::CRect line = v->lineRect(picked);
    Click(*c.frame(), Centre(line), 1000);
    const std::string name = v->entries()[size_t(picked)].name;
    while (v->isListing()) c.editor->idle();
    ASSERT_GE(v->selection(), 0);
    EXPECT_EQ(v->entries()[size_t(v->selection())].name, name);
    EXPECT_EQ(v->lineRect(v->selection()).top, line.top);
    // Into the folder and up again: the folder left is selected, wherever
    // the listing finds it.
    c.view()->select(c.line("zz-sub"));
    Press(*c.frame(), Key(vst::VKEY_RETURN));
    ASSERT_EQ(v->folder(), huge + "/zz-sub");
    Press(*c.frame(), Key(vst::VKEY_BACK));
    ASSERT_EQ(v->folder(), huge);
    while (v->isListing()) c.editor->idle();
    EXPECT_EQ(v->selection(), 4);  // after "..", the three legacy files
    EXPECT_EQ(v->entries()[4].name, "zz-sub");

    // Closed mid-way, with the view still held: nothing of the folder stays
    // open.
    Press(*c.frame(), Key(vst::VKEY_ESCAPE));
    const int open = OpenDescriptors();
    ASSERT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserOpened);
    v = c.view();
    ASSERT_TRUE(v->isListing());
    EXPECT_EQ(OpenDescriptors(), open + 1);
    v->remember();
    c.editor->OldPresetFileOpenDialogFinished();
    EXPECT_FALSE(v->isListing());
    EXPECT_EQ(OpenDescriptors(), open);
    EXPECT_EQ(NotShownLine(v->cut()).rfind("More", 0), 0u) << NotShownLine(v->cut());
    v->forget();
}

// A window that notes whether typing should reach it, and runs a script
// (once) on its next input.
struct Window : gui::PlatformWindow {
    void present(cairo_surface_t*, const cairo_region_t*) override {}
    void pumpEvents(gui::CFrame& frame) override {
        if (!script) return;
        const std::function<void(gui::CFrame&)> run = script;
        script = nullptr;
        run(frame);
    }
    void setKeyboardFocus(bool take) override { typing = take; }
    static inline bool typing = false;
    static inline std::function<void(gui::CFrame&)> script;
};

// On a window, the chooser owns the keyboard from its opening to its
// closing, its path field edited or not, and a box over it keeps it:
// Return and Escape answer them, never the host.
TEST(LegacyChooser, OwnsTheKeyboardWhileItShows) {
    InstallEditorResources();  // before the window stand-in: it installs the real windows
    const gui::PlatformWindowFactory saved = gui::GetPlatformWindowFactory();
    gui::SetPlatformWindowFactory(
        [](void*, int32_t, int32_t) -> std::unique_ptr<gui::PlatformWindow> { return std::make_unique<Window>(); });
    {
        Chooser c;
        c.editor->setMessageBoxes(nullptr);  // the real box, answered through the window
        ASSERT_TRUE(c.editor->open(reinterpret_cast<void*>(uintptr_t(0x400001))));
        ASSERT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserOpened);
        EXPECT_TRUE(Window::typing);
        Click(*c.frame(), Centre(c.view()->pathRect()), 1000);
        EXPECT_TRUE(Window::typing);
        Press(*c.frame(), Key(vst::VKEY_ESCAPE));  // leaves the field
        EXPECT_FALSE(c.view()->isEditingPath());
        EXPECT_TRUE(Window::typing);
        Press(*c.frame(), Key(vst::VKEY_TAB));  // back into it
        for (char32_t ch : std::u32string(U"short")) Press(*c.frame(), Char(ch));
        Press(*c.frame(), Key(vst::VKEY_RETURN));  // refused: a box over the chooser says so
        EXPECT_TRUE(Window::typing);
        Window::script = [](gui::CFrame& f) { Press(f, Key(vst::VKEY_RETURN)); };
        c.editor->idle();  // the host's idle hands over the window's keys: the box is answered
        EXPECT_TRUE(c.editor->oldPresetChooser().isOpen());
        EXPECT_TRUE(Window::typing);
        c.editor->OldPresetFileOpenDialogFinished();  // closed while the field edits
        EXPECT_FALSE(Window::typing);
        ASSERT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserOpened);
        EXPECT_TRUE(Window::typing);
        Press(*c.frame(), Key(vst::VKEY_ESCAPE));  // from the list: closes it
        EXPECT_FALSE(c.editor->oldPresetChooser().isOpen());
        EXPECT_FALSE(Window::typing);
    }
    gui::SetPlatformWindowFactory(saved);
}

// A legacy file chosen in the chooser is imported as any import does it;
// the chooser closes.
TEST(LegacyChooser, ImportsTheChosenFile) {
    Chooser c;
    Plugin reference;
    ASSERT_EQ(reference->LoadOldPresetFile((c.tree.dir / "legacy.pref").c_str()), kImportOk);
    ASSERT_NE(std::memcmp(&c.program(), &reference.program(), sizeof(ourSettingsRecord)), 0);
    EditorSpy spy(*c.fx);

    ASSERT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserOpened);
    Click(*c.frame(), Centre(c.view()->lineRect(c.line("legacy.pref"))));
    Click(*c.frame(), Centre(c.view()->openRect()), 5000);
    EXPECT_FALSE(c.editor->oldPresetChooser().isOpen());
    EXPECT_EQ(c.frame()->getModalView(), nullptr);
    EXPECT_TRUE(c.answers.shown.empty());
    EXPECT_EQ(std::memcmp(&c.program(), &reference.program(), sizeof(ourSettingsRecord)), 0);
    EXPECT_STREQ(c.program().nameSav, "legacy.pref");
    EXPECT_STREQ(c.program().panel.kCommentS, "An old program");
    EXPECT_EQ(spy.poll().names, 1);
    EXPECT_EQ(c.editor->oldPresetChooser().lastFolder(), c.tree.dir.path());

    // By the keyboard, a file in a folder below, whose name is not UTF-8.
    ASSERT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserOpened);
    c.doubleClick("bad\xFF name.pref");
    EXPECT_FALSE(c.editor->oldPresetChooser().isOpen());
    EXPECT_STREQ(c.program().nameSav, "bad? name.pref");
}

// Files the import refuses: a box says why, the program stays as it was,
// and the chooser stays open for another pick.
TEST(LegacyChooser, ARefusedFileChangesNothing) {
    Chooser c;
    const ourSettingsRecord before = c.program();
    ASSERT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserOpened);
    struct Case {
        const char* name;
        const char* says;
    };
    const Case cases[] = {
        {"short", "not a legacy Vykarion preset file"},
        {"wrongbyte", "not a legacy Vykarion preset file"},
        {"Caf\xC3\xA9.txt", "not a legacy Vykarion preset file"},
    };
    for (const Case& k : cases) {
        c.answers.shown.clear();
        c.view()->select(c.line(k.name));
        Press(*c.frame(), Key(vst::VKEY_RETURN));
        ASSERT_EQ(c.answers.shown.size(), 1u) << k.name;
        const ScriptedBoxes::Box& box = c.answers.shown[0];
        EXPECT_EQ(box.kind, BoxKind::kOk);
        EXPECT_EQ(box.title, "Vykarion");
        EXPECT_NE(box.explanation.find(k.says), std::string::npos) << box.explanation;
        EXPECT_TRUE(c.editor->oldPresetChooser().isOpen());
    }
    EXPECT_EQ(c.answers.shown[0].message,
              "Could not import \xD2"
              "Caf\x8E.txt\xD3");
    // A path typed to something that is not a file at all.
    Click(*c.frame(), Centre(c.view()->pathRect()));
    for (char32_t ch : std::u32string(U"pipe")) Press(*c.frame(), Char(ch));
    Press(*c.frame(), Key(vst::VKEY_RETURN));
    ASSERT_EQ(c.answers.shown.size(), 2u);
    EXPECT_NE(c.answers.shown[1].explanation.find("not a folder or a device"), std::string::npos);
    EXPECT_EQ(std::memcmp(&c.program(), &before, sizeof before), 0);
    EXPECT_EQ(c.frame()->getModalView(), c.view());
}

// The real box over the chooser: the chooser steps back while the box
// shows and is the modal view again after it. Review images of the chooser
// and of the box over it go to the build folder.
TEST(LegacyChooser, TheRealBoxOverTheChooser) {
    Chooser c;
    c.editor->setMessageBoxes(nullptr);
    mkdir(VYK_DIALOG_REVIEW_DIR, 0755);
    ASSERT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserOpened);
    c.view()->select(c.line("legacy4.pref"));
    c.frame()->idle();
    EXPECT_TRUE(c.frame()->writePng(ReviewImage("chooser.png").c_str()));
    c.editor->modalBoxes().setHeadlessAnswers(true);
    c.view()->select(c.line("short"));
    Press(*c.frame(), Key(vst::VKEY_RETURN));
    ASSERT_NE(c.editor->modalBoxes().view(), nullptr);
    EXPECT_EQ(c.frame()->getModalView(), c.editor->modalBoxes().view());
    c.frame()->idle();
    EXPECT_TRUE(c.frame()->writePng(ReviewImage("chooser-refused.png").c_str()));
    Press(*c.frame(), Key(vst::VKEY_RETURN));
    EXPECT_FALSE(c.editor->modalBoxes().isShowing());
    EXPECT_EQ(c.frame()->getModalView(), c.view());
    // Typing in the path field, for review.
    Click(*c.frame(), Centre(c.view()->pathRect()));
    Press(*c.frame(), Key(vst::VKEY_END));
    for (char32_t ch : std::u32string(U"/Caf\u00E9 \u65E5\u672C")) Press(*c.frame(), Char(ch));
    c.frame()->idle();
    EXPECT_TRUE(c.frame()->writePng(ReviewImage("chooser-typing.png").c_str()));
}

// What is kept as the remembered folder was written by anyone: only the
// absolute path of an existing folder is taken.
TEST(LegacyChooser, TheRememberedFolderIsTakenOnlyWhenItIsAFolder) {
    TempDir dir;
    ScopedEnv env;
    env.Set("XDG_CONFIG_HOME", dir / "config");
    const std::string kept = dir / "config/Vykarion/legacy-preset-folder";
    EXPECT_EQ(RememberedFolder(), "");  // nothing kept yet
    const mode_t mask = umask(022);
    RememberFolder(dir.path());
    umask(mask);
    EXPECT_EQ(RememberedFolder(), dir.path());
    struct stat st;
    ASSERT_EQ(stat(kept.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);

    mkdir((dir / "a\nb").c_str(), 0755);
    struct Case {
        std::string text;
        std::string taken;
    };
    const Case cases[] = {
        {dir.path(), dir.path()},  // without its line end
        {dir / "config/../config/Vykarion//\n", dir / "config/Vykarion"},
        {dir / "a\nb\n", dir / "a\nb"},  // a line end inside a name stays
        {"", ""},
        {"\n", ""},
        {"relative/path\n", ""},
        {dir / "missing\n", ""},
        {kept + "\n", ""},  // a file, not a folder
        {dir.path() + std::string("\0/x\n", 4), ""},
        {"/" + std::string(5000, 'a') + "\n", ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(TempDir::Write(kept, std::vector<uint8_t>(c.text.begin(), c.text.end())));
        EXPECT_EQ(RememberedFolder(), c.taken) << c.text;
    }
    // A folder remembered is read back as it was given.
    RememberFolder(dir / "a\nb");
    EXPECT_EQ(RememberedFolder(), dir / "a\nb");

    // No home, no configuration folder: nothing is kept, nothing goes wrong.
    env.Set("XDG_CONFIG_HOME", nullptr);
    env.Set("HOME", nullptr);
    RememberFolder(dir.path());
    EXPECT_EQ(RememberedFolder(), "");
}

// The folder of an import is where the next chooser starts, in another
// instance too; a configuration folder that cannot be written changes
// nothing of the import.
TEST(LegacyChooser, TheNextInstanceStartsWhereTheLastImportCameFrom) {
    Chooser c;
    const std::string root = c.tree.dir.path();
    ASSERT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserOpened);
    c.doubleClick("A-folder");
    c.doubleClick("inner.pref");
    ASSERT_FALSE(c.editor->oldPresetChooser().isOpen());

    EditorOnInstance other;
    ASSERT_TRUE(other.editor->openHeadless());
    ASSERT_EQ(other.editor->CreateOldPresetFileChooser(), kChooserOpened);
    LegacyChooserView* view = other.editor->oldPresetChooser().view();
    EXPECT_EQ(view->folder(), root + "/A-folder");
    // A path typed to a file of another folder: that folder is remembered.
    Click(*other.frame(), Centre(view->pathRect()));
    for (char c32 : root + "/legacy.pref") Press(*other.frame(), Char(char32_t(uint8_t(c32))));
    Press(*other.frame(), Key(vst::VKEY_RETURN));
    ASSERT_FALSE(other.editor->oldPresetChooser().isOpen());
    EXPECT_STREQ(other.program().nameSav, "legacy.pref");
    EXPECT_EQ(RememberedFolder(), root);
    EXPECT_EQ(other.editor->oldPresetChooser().lastFolder(), root);

    c.env.Set("XDG_CONFIG_HOME", root + "/legacy.pref");  // a file: no folder can be made there
    ASSERT_EQ(c.editor->CreateOldPresetFileChooser(), kChooserOpened);
    EXPECT_EQ(c.view()->folder(), root + "/A-folder");  // its own last folder
    c.doubleClick("inner.pref");
    EXPECT_FALSE(c.editor->oldPresetChooser().isOpen());
    EXPECT_TRUE(c.answers.shown.empty());
    EXPECT_STREQ(c.program().nameSav, "inner.pref");
}

}  // namespace
}  // namespace vyk::test
