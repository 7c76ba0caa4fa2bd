// The legacy file chooser and a message box in a real X11 window of the
// built plug-in, on an Xvfb of the suite's own: keys typed with xdotool pick
// files, a refused file's box is answered while the host goes on idling the
// editor, a good file is imported, and a box whose window goes away holds
// nothing up. Screenshots of the chooser and of the box go to the build
// folder.
#include <cairo.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/InternalHooks.h"
#include "tests/core/LegacyFiles.h"
#include "tests/core/TempDir.h"
#include "tests/tools/XvfbFixture.h"
#include "tools/HostLoader.h"

// Last: Xlib's macros (None, Bool, Status) would clash with the headers above.
#include <X11/Xlib.h>

namespace {

using vykhost::HostedPlugin;
using namespace vyk::test;

// cairo keeps its font caches for the life of the process; empty them at the
// end so that the leak checker sees only our own leaks (fontconfig's are
// suppressed).
class FontCaches : public ::testing::Environment {
public:
    void TearDown() override { cairo_debug_reset_static_data(); }
};
const auto* const kFontCaches = ::testing::AddGlobalTestEnvironment(new FontCaches);

class DialogsWindow : public XvfbTest {
protected:
    void SetUp() override {
        XvfbTest::SetUp();
        if (IsSkipped()) return;
        if (FindProgram("xdotool").empty()) GTEST_SKIP() << "xdotool is not installed";
        // The chooser starts in the home folder: the test's own folder here.
        TempDir::Write(dir / "Old Echo.pref", PlausibleFile(4784));
        TempDir::Write(dir / "broken.pref", PlausibleFile(4783));
        keep("HOME", dir.path().c_str());
        // No folder remembered from another import: the chooser starts at home.
        keep("XDG_CONFIG_HOME", (dir / "config").c_str());
        keep("DISPLAY", display.c_str());
        std::string error;
        plugin = HostedPlugin::load(VYKARION_PATH, &error);
        ASSERT_TRUE(plugin) << error;
        plugin->open();
        x = XOpenDisplay(display.c_str());
        ASSERT_TRUE(x);
        host = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 732, 462, 0, 0, 0);
        XMapWindow(x, host);
        XSync(x, False);
        ASSERT_EQ(plugin->dispatch(vst::effEditOpen, 0, 0, reinterpret_cast<void*>(uintptr_t(host))), 1);
        plugin->dispatch(vst::effEditIdle);
    }
    void TearDown() override {
        if (plugin) {
            plugin->dispatch(vst::effEditClose);
            plugin.reset();
        }
        if (x) XCloseDisplay(x);
        for (auto& [name, value] : saved) {
            if (value.second) setenv(name.c_str(), value.first.c_str(), 1);
            else unsetenv(name.c_str());
        }
    }
    void keep(const char* name, const char* value) {
        const char* old = getenv(name);
        saved.emplace_back(name, std::make_pair(std::string(old ? old : ""), old != nullptr));
        setenv(name, value, 1);
    }

    // Runs `script` in a shell on the display while idling the editor as a
    // host would; answers the script's exit code, -1 after `seconds`.
    int IdleWhile(const std::string& script, int seconds) {
        const pid_t pid = Spawn({"/bin/sh", "-c", script}, display, "");
        if (pid <= 0) return -1;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                Wait(pid);
                return -1;
            }
            const auto idleStart = std::chrono::steady_clock::now();
            plugin->dispatch(vst::effEditIdle);
            longestIdle = std::max(longestIdle, std::chrono::steady_clock::now() - idleStart);
            ++idles;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        for (int i = 0; i < 5; ++i) plugin->dispatch(vst::effEditIdle);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string programName() {
        char name[64] = {};
        plugin->dispatch(vst::effGetProgramName, 0, 0, name);
        return name;
    }

    TempDir dir;
    // The longest idle call, and how many ran: a box must hold none of them.
    std::chrono::steady_clock::duration longestIdle{};
    int idles = 0;
    std::unique_ptr<HostedPlugin> plugin;
    Display* x = nullptr;
    Window host = 0;
    std::vector<std::pair<std::string, std::pair<std::string, bool>>> saved;
};

TEST_F(DialogsWindow, PickARefusedFileThenAGoodOne) {
    const std::string before = programName();
    ASSERT_EQ(plugin->dispatch(vyk::effVendorSpecific, vyk::kHookIndex, vyk::kHookOpenChooser), 1);
    const std::string shots = VYK_DIALOG_REVIEW_DIR;
    mkdir(shots.c_str(), 0755);
    const std::string window = std::to_string(host);
    const bool haveImport = !FindProgram("import").empty();
    auto shot = [&](const char* name) {
        return haveImport ? "import -window " + window + " '" + shots + "/" + name + "'; " : std::string();
    };
    // The lines: "..", "Old Echo.pref" (the legacy file first), then
    // "broken.pref". The refused file's box stays up for two seconds before
    // Return answers it.
    const std::string script = "set -e; sleep 1; " + shot("window-chooser.png") +
                               "xdotool key Down Down Down Return; sleep 2; " + shot("window-box.png") +
                               "xdotool key Return; sleep 0.5; xdotool key Up Return; sleep 0.5";
    ASSERT_EQ(IdleWhile(script, 30), 0);
    // The host idled all along, each call far shorter than the box's two
    // seconds on show.
    EXPECT_GT(idles, 60);
    EXPECT_LT(longestIdle, std::chrono::seconds(1));
    EXPECT_NE(programName(), before);
    EXPECT_EQ(programName(), "Old Echo.pref");
    // The chooser closed after the import: another can open.
    EXPECT_EQ(plugin->dispatch(vyk::effVendorSpecific, vyk::kHookIndex, vyk::kHookOpenChooser), 1);
    if (!haveImport) return;
    cairo_surface_t* chooser = cairo_image_surface_create_from_png((shots + "/window-chooser.png").c_str());
    cairo_surface_t* box = cairo_image_surface_create_from_png((shots + "/window-box.png").c_str());
    EXPECT_EQ(cairo_surface_status(chooser), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_surface_status(box), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(box), 732);
    cairo_surface_destroy(chooser);
    cairo_surface_destroy(box);
}

TEST_F(DialogsWindow, ABoxWhoseWindowGoesAwayHoldsNothing) {
    const std::string before = programName();
    ASSERT_EQ(plugin->dispatch(vyk::effVendorSpecific, vyk::kHookIndex, vyk::kHookOpenChooser), 1);
    // The box for the refused file shows, then the host destroys its window.
    const auto start = std::chrono::steady_clock::now();
    const std::string script = "sleep 1; xdotool key Down Down Down Return; sleep 3";  // "broken.pref"
    std::thread destroyer([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        Display* other = XOpenDisplay(display.c_str());
        if (!other) return;
        XDestroyWindow(other, host);
        XCloseDisplay(other);
    });
    EXPECT_EQ(IdleWhile(script, 30), 0);
    destroyer.join();
    // The host went on idling the editor before and after the window went.
    EXPECT_LT(longestIdle, std::chrono::seconds(1));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // Closing takes the unanswered box with it; nothing was imported.
    plugin->dispatch(vst::effEditClose);
    EXPECT_EQ(programName(), before);
    // And the editor opens again on another window.
    const Window again = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 732, 462, 0, 0, 0);
    XMapWindow(x, again);
    XSync(x, False);
    ASSERT_EQ(plugin->dispatch(vst::effEditOpen, 0, 0, reinterpret_cast<void*>(uintptr_t(again))), 1);
    plugin->dispatch(vst::effEditIdle);
    host = again;
}

}  // namespace
