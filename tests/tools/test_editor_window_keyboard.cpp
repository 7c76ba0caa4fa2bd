// The editor's keyboard inside a host's own process, as hosts run it: a
// UTF-8 locale (vykhost keeps the "C" one), the host's own window holding
// the keyboard focus, and xdotool typing while the host idles the editor.
// Typed text goes through the input method; the focus goes back to the
// host however an edit ends.
#include <clocale>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "editor/Layout.h"
#include "record/SettingsRecord.h"
#include "tests/tools/XvfbFixture.h"
#include "tools/HostLoader.h"

#include "tests/tools/XWindows.h"  // last, for Xlib's macros

#include <X11/keysym.h>

namespace {

using vykhost::HostedPlugin;
using namespace vyk::test;

class EditorKeyboard : public XvfbTest {
protected:
    void SetUp() override {
        XvfbTest::SetUp();
        if (IsSkipped()) return;
        xdotool = FindProgram("xdotool");
        if (xdotool.empty()) GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it)";
        if (!setlocale(LC_CTYPE, "C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale";
        const char* saved = getenv("DISPLAY");
        savedDisplay = saved ? saved : "";
        hadDisplay = saved != nullptr;
        setenv("DISPLAY", display.c_str(), 1);
        x = XOpenDisplay(display.c_str());
        ASSERT_TRUE(x);
        host = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 732, 462, 0, 0, 0);
        XMapWindow(x, host);
        XSync(x, False);
        std::string error;
        plugin = HostedPlugin::load(VYKARION_PATH, &error);
        ASSERT_TRUE(plugin) << error;
        plugin->open();
        plugin->setProgram(3);
        Open();
    }
    void TearDown() override {
        if (plugin) plugin->dispatch(vst::effEditClose);
        plugin.reset();
        if (x) XCloseDisplay(x);
        setlocale(LC_CTYPE, "C");
        if (hadDisplay) setenv("DISPLAY", savedDisplay.c_str(), 1);
        else unsetenv("DISPLAY");
    }

    void Open() {
        ASSERT_EQ(plugin->dispatch(vst::effEditOpen, 0, 0, reinterpret_cast<void*>(uintptr_t(host))), 1);
        Idle(100);
        editor = EditorIn();
        ASSERT_NE(editor, 0u);
    }

    // The editor's window in the host's: the child of the editor's size.
    Window EditorIn() {
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (XQueryTree(x, host, &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count && !found; ++i) {
                XWindowAttributes a;
                if (XGetWindowAttributes(x, children[i], &a) && a.width == 732) found = children[i];
            }
        }
        if (children) XFree(children);
        return found;
    }

    // The host's idle, about 30 times a second, for `ms` milliseconds.
    void Idle(int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        do {
            plugin->dispatch(vst::effEditIdle);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        } while (std::chrono::steady_clock::now() < end);
    }

    // xdotool with `args`, the host idling meanwhile and a little after.
    void Drive(const std::vector<std::string>& args) {
        std::vector<std::string> all{xdotool};
        all.insert(all.end(), args.begin(), args.end());
        const pid_t input = Spawn(all, display, "");
        ASSERT_GT(input, 0);
        int status = 0;
        while (waitpid(input, &status, WNOHANG) == 0) Idle(0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        Idle(300);
    }

    // A double click on the notes, which opens them for editing.
    void OpenNotes() {
        Drive({"mousemove", "--window", std::to_string(host), "546", "423", "click", "--repeat", "2", "--delay", "80",
               "1"});
    }

    std::string Notes() {
        std::vector<uint8_t> chunk;
        std::string error;
        if (!plugin->getChunk(true, &chunk, &error)) return error;
        const size_t at = 44 + offsetof(vyk::ourSettingsRecord, panel.kCommentS);
        if (chunk.size() <= at) return "(short chunk)";
        return std::string(reinterpret_cast<const char*>(chunk.data()) + at);
    }

    void FocusOn(Window w) {
        XSetInputFocus(x, w, RevertToParent, CurrentTime);
        XSync(x, False);
    }

    std::string xdotool, savedDisplay;
    bool hadDisplay = false;
    Display* x = nullptr;
    Window host = 0, editor = 0;
    std::unique_ptr<HostedPlugin> plugin;
};

// Keys of another layout and a dead key, typed while the host's window has
// the focus: the input method reads them in a UTF-8 locale as in the "C"
// one, and the notes store them in Mac OS Roman ("?" for the Cyrillic
// letter, 0x8E for both e's). Return gives the host its focus back.
TEST_F(EditorKeyboard, TypedNotesInAUtf8Locale) {
    SpareKeys keys(x, {XK_Cyrillic_ya, XK_eacute, XK_dead_acute});
    ASSERT_EQ(keys.bound(), 3u);
    FocusOn(host);
    OpenNotes();
    EXPECT_EQ(FocusHolder(x), editor);
    Drive({"key", "x", "Cyrillic_ya", "eacute", "dead_acute", "e", "Return"});
    EXPECT_EQ(Notes(), "x?\x8E\x8E");
    EXPECT_EQ(FocusHolder(x), host);
    EXPECT_STREQ(setlocale(LC_CTYPE, nullptr), "C.UTF-8");  // the host's, untouched
}

// A host that names an input method server which is not running (as with
// XMODIFIERS=@im=ibus and no ibus): the editor has no input method and
// reads keys by their key symbols, Cyrillic included. A dead key then
// types nothing.
TEST_F(EditorKeyboard, TypedNotesWithoutAnInputMethod) {
    plugin->dispatch(vst::effEditClose);
    ASSERT_TRUE(XSetLocaleModifiers("@im=vyk-test-nowhere"));
    Open();
    XSetLocaleModifiers("");
    SpareKeys keys(x, {XK_Cyrillic_ya, XK_eacute, XK_dead_acute});
    ASSERT_EQ(keys.bound(), 3u);
    OpenNotes();
    Drive({"key", "x", "Cyrillic_ya", "eacute", "dead_acute", "KP_7", "Return"});
    EXPECT_EQ(Notes(), std::string("x?\x8E") + "7");
}

// However an edit ends, the window that had the focus before it has it
// again, unless the user put it elsewhere meanwhile.
TEST_F(EditorKeyboard, TheFocusGoesBackHoweverTheEditEnds) {
    // A window of the host's inside its editor window, as toolkits have
    // for their widgets, and another top-level window.
    const Window widget = XCreateSimpleWindow(x, host, 0, 0, 10, 10, 0, 0, 0);
    const Window other = XCreateSimpleWindow(x, DefaultRootWindow(x), 800, 0, 100, 100, 0, 0, 0);
    XMapWindow(x, widget);
    XMapWindow(x, other);
    XSync(x, False);
    struct Case {
        const char* how;
        Window before;              // has the focus before the edit
        std::function<void()> end;  // ends the edit
        Window after;               // has the focus after it
    } const cases[] = {
        {"Escape, after a keyboard grab meanwhile", widget,
         [&] {
             XGrabKeyboard(x, other, False, GrabModeAsync, GrabModeAsync, CurrentTime);
             XSync(x, False);
             Idle(100);
             XUngrabKeyboard(x, CurrentTime);
             XSync(x, False);
             Drive({"key", "Escape"});
         },
         widget},
        {"a click elsewhere in the editor", PointerRoot,
         [&] {
             Drive({"mousemove", "--window", std::to_string(host), "150", "40", "click", "1"});
         },
         PointerRoot},
        {"the editor closing", host,
         [&] {
             plugin->dispatch(vst::effEditClose);
             XSync(x, False);
         },
         host},
        {"Return after the focused widget went away", widget,
         [&] {
             XUnmapWindow(x, widget);
             XSync(x, False);
             Drive({"key", "Return"});
         },
         host},
        {"a click elsewhere after the user chose another window", host,
         [&] {
             FocusOn(other);
             Drive({"mousemove", "--window", std::to_string(host), "150", "40", "click", "1"});
         },
         other},
    };
    for (const Case& c : cases) {
        if (!EditorIn()) Open();
        XMapWindow(x, widget);
        FocusOn(c.before);
        OpenNotes();
        EXPECT_EQ(FocusHolder(x), editor) << c.how;
        c.end();
        EXPECT_EQ(FocusHolder(x), c.after) << c.how;
    }
}

// An open menu has the keyboard from its opening to its closing, wherever
// the pointer is, and the window that had the focus before has it again
// however the menu closes.
TEST_F(EditorKeyboard, AnOpenMenuHasTheFocusUntilItCloses) {
    const Window widget = XCreateSimpleWindow(x, host, 0, 0, 10, 10, 0, 0, 0);
    XMapWindow(x, widget);
    XSync(x, False);
    // Inside the page button and module 3's source menu.
    const vyk::layout::Point page = vyk::layout::Offset(vyk::layout::kPageButtonAt, {8, 6});
    const vyk::ModuleMenuRow& row = vyk::gModuleMenuTable[vyk::kMenuSource];
    const vyk::layout::Point source = vyk::layout::PanelPlace(2, int16_t(row.x + 8), int16_t(row.y + 6));
    // The pointer comes in, and then clicks, as a user's does.
    auto click = [&](vyk::layout::Point at) {
        Drive({"mousemove", "--window", std::to_string(host), std::to_string(at.x), std::to_string(at.y)});
        Drive({"click", "1"});
    };
    struct Case {
        const char* how;
        Window before;
        std::function<void()> close;
    } const cases[] = {
        {"Escape", widget,
         [&] {
             Drive({"key", "Escape"});
         }},
        {"an item picked with Return", PointerRoot,
         [&] {
             Drive({"key", "Return"});
         }},
        {"a click elsewhere", host,
         [&] {
             click({150, 40});
         }},
        {"a program change from the host", widget,
         [&] {
             plugin->setProgram(5);
             Idle(100);
         }},
        {"the editor closing", host,
         [&] {
             plugin->dispatch(vst::effEditClose);
             XSync(x, False);
         }},
    };
    bool modulePage = false;
    for (const Case& c : cases) {
        if (!EditorIn()) {
            Open();
            modulePage = false;
        }
        if (!modulePage) click(page);
        modulePage = true;
        FocusOn(c.before);
        click(source);
        EXPECT_EQ(FocusHolder(x), editor) << c.how;
        Drive({"mousemove", "1000", "750"});  // off the host's window
        Drive({"key", "Down", "s", "Up"});
        EXPECT_EQ(FocusHolder(x), editor) << c.how;
        c.close();
        EXPECT_EQ(FocusHolder(x), c.before) << c.how;
    }
}

}  // namespace
