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
// editor's while the chooser shows.
TEST_F(KeyboardEndToEnd, TypedPathInTheChooser) {
    ASSERT_TRUE(TempDir::Write(dir / "\xD1\x8F.pref", PlausibleFile(4784)));
    Start({"--program", "3"}, {"HOME=" + dir.path()});
    SpareKeys keys(x, {XK_Cyrillic_ya});
    ASSERT_EQ(keys.bound(), 1u);
    const Window before = FocusHolder(x);
    ASSERT_TRUE(Step("chooser", {Then({At(kImportButton.centre()), {"click", "1"}})}, kChooserPanel));
    EXPECT_EQ(FocusHolder(x), FirstChild(x, window)) << "the chooser has the keyboard while it shows";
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

// A host whose toolkit keeps the keyboard on a hidden window of its own and
// puts it there again whenever the window manager focuses the host's window,
// which openbox does on every click, clicks in the editor included (Ardour,
// Audacity): the host sees every key that does not reach the editor, and
// closes on Escape.
class ToolkitHost : public KeyboardUnderAWindowManager {
protected:
    void SetUp() override {
        KeyboardUnderAWindowManager::SetUp();
        // A fault makes the host close under the test: its window's errors
        // then fail a step instead of ending the test.
        if (x) XSync(x, False);
        previousHandler = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    void TearDown() override {
        XSetErrorHandler(previousHandler);
        KeyboardUnderAWindowManager::TearDown();
    }

    // Starts the host and answers the window its toolkit keeps the keyboard
    // on, once it has it.
    Window StartHost(const std::vector<std::string>& options, const std::vector<std::string>& env) {
        std::vector<std::string> all{"--host-keys"};
        all.insert(all.end(), options.begin(), options.end());
        Start(all, env);
        if (HasFatalFailure()) return 0;
        editor = FirstChild(x, window);
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        Window focus = FocusHolder(x);
        while ((focus == editor || !Inside(focus)) && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            focus = FocusHolder(x);
        }
        EXPECT_TRUE(focus != editor && Inside(focus)) << "the host's toolkit did not take the keyboard";
        // The user's pointer over the editor, as before any click of theirs.
        EXPECT_TRUE(StepStill("pointer-over", {At(kWholeWindow.centre())}));
        return focus;
    }
    bool Inside(Window w) const {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        const bool ok = w != PointerRoot && w != 0 && XQueryTree(x, w, &root, &parent, &children, &count);
        if (children) XFree(children);
        return ok && parent == window;
    }
    static size_t HostKeys(const std::string& report) {
        size_t n = 0;
        for (size_t at = report.find("host key: "); at != std::string::npos; at = report.find("host key: ", at + 1))
            ++n;
        return n;
    }

    Window editor = 0;
    int (*previousHandler)(Display*, XErrorEvent*) = nullptr;
};

// A double and a triple click in the chooser's path field, each followed
// by typing: the typed path replaces the field's text, and none of it
// reaches the host. Once the chooser has gone the host has the keyboard.
TEST_F(ToolkitHost, MultiClicksInThePathKeepTheKeyboard) {
    ASSERT_TRUE(TempDir::Write(dir / "two.pref", PlausibleFile(4784)));
    ASSERT_TRUE(TempDir::Write(dir / "three.pref", PlausibleFile(5756, 4)));
    const Window host = StartHost({"--program", "3"}, {"HOME=" + dir.path()});
    ASSERT_FALSE(HasFatalFailure());
    struct Round {
        const char* file;
        std::string clicks;
    } const rounds[] = {{"two", "2"}, {"three", "3"}};
    for (const auto& [file, clicks] : rounds) {
        SCOPED_TRACE(clicks + " clicks");
        ASSERT_TRUE(Step("chooser", {Then({At(kImportButton.centre()), {"click", "1"}})}, kChooserPanel));
        EXPECT_EQ(FocusHolder(x), editor) << "the chooser has the keyboard while it shows";
        ASSERT_TRUE(Step("path-clicked-" + clicks,
                         {Then({At(kChooserPath.centre()), {"click", "--repeat", clicks, "--delay", "80", "1"}})},
                         kChooserPath));
        ASSERT_TRUE(Step("path-typed-" + clicks, {{"type", dir / file + ".pref"}}, kChooserPath))
            << ReadFile(dir / "report.txt");
        EXPECT_EQ(FocusHolder(x), editor);
        // Imported: the chooser goes, and the host has the keyboard again.
        ASSERT_TRUE(Step("imported-" + clicks, {{"key", "Return"}}, kChooserPanel));
        EXPECT_EQ(FocusHolder(x), host);
    }
    ASSERT_TRUE(Send({{"key", "h"}}));
    ASSERT_TRUE(Reported("host key: h\n"));
    const std::string report = Finish();
    EXPECT_NE(report.find("program name: three.pref\n"), std::string::npos) << report;
    EXPECT_EQ(HostKeys(report), 1u) << report;
}

// The import error box over the chooser, clicked on (as users do) and then
// answered with Escape: the box goes and the chooser stays; a second Escape
// closes the chooser, and only the third reaches the host, which closes.
TEST_F(ToolkitHost, EscapeOnTheBoxClosesOnlyTheBox) {
    ASSERT_TRUE(TempDir::Write(dir / "refused.pref", std::vector<uint8_t>(3000, 'x')));
    constexpr Point kFirstFile{360, 155};   // the line below ".."
    constexpr Point kBoxMessage{330, 215};  // the box's text, no button
    const Window host = StartHost({"--program", "3"}, {"HOME=" + dir.path()});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Step("chooser", {Then({At(kImportButton.centre()), {"click", "1"}})}, kChooserPanel));
    const uint32_t pathField = PixelAt(last, 600, 101);  // right of the path's text
    ASSERT_TRUE(Step("box", {Then({At(kFirstFile), {"click", "--repeat", "2", "--delay", "80", "1"}})}, kChooserPanel));
    ASSERT_TRUE(StepStill("box-clicked", {Then({At(kBoxMessage), {"click", "1"}})}));
    EXPECT_EQ(FocusHolder(x), editor) << "the box has the keyboard while it shows";
    ASSERT_TRUE(Step("box-escaped", {{"key", "Escape"}}, kChooserPanel));
    // The chooser again, its path field no longer under the box's veil.
    ASSERT_EQ(PixelAt(last, 600, 101), pathField) << "Escape on the box closed more than the box";
    ASSERT_TRUE(Step("chooser-escaped", {{"key", "Escape"}}, kChooserPanel));
    EXPECT_EQ(FocusHolder(x), host);
    ASSERT_TRUE(Send({{"key", "Escape"}}));
    const std::string report = Ended();
    EXPECT_NE(report.find("host key: Escape\n"), std::string::npos) << report;
    EXPECT_EQ(HostKeys(report), 1u) << report;
}

// An open menu owns the keyboard: Down, Down and Return pick "Right In"
// from module 3's sources (over a separator), a letter moves the highlight,
// Escape closes only the menu and a click beside closes it too; no key
// reaches the host, which has the keyboard back whenever the menu closes.
// Only the last Escape, with no menu open, is the host's, and closes it.
TEST_F(ToolkitHost, EscapeOnAnOpenMenuClosesOnlyTheMenu) {
    const Window host = StartHost({"--program", "3"}, {});
    ASSERT_FALSE(HasFatalFailure());
    const Box source = ModuleControl(2, vyk::kFieldWave);
    // The pop-up opens below the menu: 14 items of 15 pixels in a rim.
    const Box popup{source.left, source.bottom, source.left + 80, source.bottom + 2 + 14 * 15};
    auto open = [&](const std::string& name) {
        ASSERT_TRUE(Step(name, {Then({At(source.centre()), {"click", "1"}})}, popup));
        EXPECT_EQ(FocusHolder(x), editor) << name << ": the menu has the keyboard while it shows";
    };
    ASSERT_TRUE(Step("module-page", {Then({At(kPageButton.centre()), {"click", "1"}})}, kWholeWindow));
    cairo_surface_t* before = cairo_surface_reference(last);

    open("menu");
    ASSERT_TRUE(Step("menu-down-down", {{"key", "Down", "Down"}}, popup));
    ASSERT_TRUE(Step("menu-picked", {{"key", "Return"}}, popup));
    EXPECT_EQ(FocusHolder(x), host);
    EXPECT_EQ(Differing(last, before, popup), 0);
    EXPECT_GT(Differing(last, before, source), 0);  // it shows the item picked
    cairo_surface_t* picked = cairo_surface_reference(last);

    open("menu-again");
    ASSERT_TRUE(Step("menu-letter", {{"key", "s"}}, popup));
    ASSERT_TRUE(Step("menu-escaped", {{"key", "Escape"}}, popup));
    EXPECT_EQ(FocusHolder(x), host);
    EXPECT_EQ(Differing(last, picked, kWholeWindow), 0) << "Escape changed more than the menu";

    open("menu-third");
    ASSERT_TRUE(Step("menu-clicked-away", {Then({At(kWholeWindow.right - 20, 30), {"click", "1"}})}, popup));
    EXPECT_EQ(FocusHolder(x), host);
    EXPECT_EQ(Differing(last, picked, kWholeWindow), 0);
    cairo_surface_destroy(picked);
    cairo_surface_destroy(before);

    ASSERT_TRUE(Send({{"key", "Escape"}}));
    const std::string report = Ended();
    EXPECT_NE(report.find("host key: Escape\n"), std::string::npos) << report;
    EXPECT_EQ(HostKeys(report), 1u) << report;
    // Module 3's source, big-endian after the header.
    const std::string saved = ReadFile(dir / "saved.fxp");
    const size_t at = 44 + offsetof(vyk::ourSettingsRecord, wave) + 2 * sizeof(int16_t);
    ASSERT_GT(saved.size(), at + 1) << report;
    EXPECT_EQ((uint8_t(saved[at]) << 8) | uint8_t(saved[at + 1]), vyk::kWaveRightIn);
}

}  // namespace
