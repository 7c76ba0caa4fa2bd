// The keyboard end to end: text typed with keys of another layout and with
// a dead key into the program's notes and into the chooser's path, and the
// keyboard focus handed back to the window that had it whenever an edit
// ends, with and without a window manager.
#include "tests/core/LegacyFiles.h"
#include "tests/tools/EditorE2E.h"

#include <X11/keysym.h>  // after Xlib, as the fixture has it

namespace {

using namespace vyk::test;

constexpr Box kNotes = vyk::layout::kComment;
// The comment in a saved program, after the chunk's header.
constexpr size_t kNotesAt = 44 + offsetof(vyk::ourSettingsRecord, panel.kCommentS);

class KeyboardEndToEnd : public EditorEndToEnd {
protected:
    // A double click on the notes opens them for editing.
    std::vector<std::string> OpenNotes() const {
        return Then({At(kNotes.centre()), {"click", "--repeat", "2", "--delay", "80", "1"}});
    }
    std::string SavedNotes() const {
        const std::string saved = ReadFile(dir / "saved.fxp");
        if (saved.size() <= kNotesAt) return "(no program saved)";
        return std::string(saved.c_str() + kNotesAt);
    }

    // Edits the notes three times, ending the edits with Return, Escape and
    // a click elsewhere, and checks after each that the window that had the
    // keyboard focus before the edit has it again. The first edit types
    // "x", a Cyrillic letter, an e with acute accent and the same by the
    // dead key.
    void EditTheNotes(Window focusBefore) {
        const Window editor = FirstChild(x, window);
        ASSERT_NE(editor, 0u);
        SpareKeys keys(x, {XK_Cyrillic_ya, XK_eacute, XK_dead_acute});
        ASSERT_EQ(keys.bound(), 3u);

        ASSERT_TRUE(Step("notes-editing", {OpenNotes()}, kNotes));
        EXPECT_EQ(FocusHolder(x), editor) << "typing goes to the editor while the notes edit";
        ASSERT_TRUE(Step("notes-typed", {{"key", "x", "Cyrillic_ya", "eacute", "dead_acute", "e"}}, kNotes));
        ASSERT_TRUE(Step("notes-returned", {{"key", "Return"}}, kNotes));
        EXPECT_EQ(FocusHolder(x), focusBefore) << "after Return";

        ASSERT_TRUE(Step("notes-editing-again", {OpenNotes()}, kNotes));
        EXPECT_EQ(FocusHolder(x), editor);
        ASSERT_TRUE(Step("notes-escaped", {{"key", "Escape"}}, kNotes));
        EXPECT_EQ(FocusHolder(x), focusBefore) << "after Escape";

        ASSERT_TRUE(Step("notes-editing-third", {OpenNotes()}, kNotes));
        EXPECT_EQ(FocusHolder(x), editor);
        ASSERT_TRUE(Step("notes-clicked-away", {Then({At(150, 40), {"click", "1"}})}, kNotes));
        EXPECT_EQ(FocusHolder(x), focusBefore) << "after a click elsewhere";
    }
};

// No window manager: the keyboard follows the pointer (PointerRoot) until
// an edit takes it, and does again after. The typed notes are stored in
// Mac OS Roman: the Cyrillic letter, which it lacks, as "?", both e's as
// 0x8E.
TEST_F(KeyboardEndToEnd, TypedNotesAndTheFocusHandedBack) {
    Start({"--program", "3"});
    const Window before = FocusHolder(x);
    EXPECT_EQ(before, Window(PointerRoot));
    EditTheNotes(before);
    Finish();
    EXPECT_EQ(SavedNotes(), "x?\x8E\x8E");
}

// The chooser's path field: a file name with a Cyrillic letter, typed in
// part by a key of another layout, is found and imported; the program is
// named after it in Mac OS Roman ("?" for the letter). The keyboard is the
// editor's only while the path is typed.
TEST_F(KeyboardEndToEnd, TypedPathInTheChooser) {
    ASSERT_TRUE(TempDir::Write(dir / "\xD1\x8F.pref", PlausibleFile(4784)));
    Start({"--program", "3"}, {"HOME=" + dir.path()});
    SpareKeys keys(x, {XK_Cyrillic_ya});
    ASSERT_EQ(keys.bound(), 1u);
    const Window before = FocusHolder(x);
    ASSERT_TRUE(Step("chooser", {Then({At(kImportButton.centre()), {"click", "1"}})}, kChooserPanel));
    EXPECT_EQ(FocusHolder(x), before) << "the chooser's list alone does not take the keyboard";
    ASSERT_TRUE(Step("path-typed",
                     {Then({At(kChooserPath.centre()), {"click", "1", "type", dir.path() + "/"}}),
                      {"key", "Cyrillic_ya"},
                      {"type", ".pref"}},
                     kChooserPath));
    EXPECT_EQ(FocusHolder(x), FirstChild(x, window));
    ASSERT_TRUE(Step("imported", {{"key", "Return"}}, kChooserPanel));
    EXPECT_EQ(FocusHolder(x), before);
    const std::string report = Finish();
    EXPECT_NE(report.find("program name: ?.pref\n"), std::string::npos) << report;
}

// Under a window manager that frames windows and focuses them: the host's
// window has the keyboard focus before each edit and again after it.
class KeyboardUnderAWindowManager : public KeyboardEndToEnd {
protected:
    void SetUp() override {
        KeyboardEndToEnd::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const std::string openbox = FindProgram("openbox");
        if (openbox.empty()) GTEST_SKIP() << "openbox is not installed (scripts/install-deps.sh installs it)";
        manager = Spawn({openbox, "--sm-disable"}, display, "", {"HOME=" + dir.path()});
        ASSERT_GT(manager, 0);
        // Running once it frames a new window (it claims the screen before
        // it is ready for windows).
        const Window probe = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 10, 10, 0, 0, 0);
        XMapWindow(x, probe);
        XSync(x, False);
        const auto deadline = Clock::now() + std::chrono::seconds(15);
        bool framed = false;
        while (!framed && Clock::now() < deadline) {
            Window root = 0, parent = 0, *children = nullptr;
            unsigned count = 0;
            framed = XQueryTree(x, probe, &root, &parent, &children, &count) && parent != root;
            if (children) XFree(children);
            if (!framed) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        XDestroyWindow(x, probe);
        XSync(x, False);
        ASSERT_TRUE(framed) << "openbox did not start";
    }
    void TearDown() override {
        if (manager > 0) {
            kill(manager, SIGTERM);
            Wait(manager);
        }
        KeyboardEndToEnd::TearDown();
    }
    pid_t manager = -1;
};

TEST_F(KeyboardUnderAWindowManager, TheHostWindowGetsTheFocusBack) {
    Start({"--program", "3"});
    // The manager gives a new window the focus.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (FocusHolder(x) != window && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(FocusHolder(x), window);
    EditTheNotes(window);
    Finish();
    EXPECT_EQ(SavedNotes(), "x?\x8E\x8E");
}

}  // namespace
