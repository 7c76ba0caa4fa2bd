// The editor in real X11 windows, on an Xvfb server of the test's own:
// vykhost's window with a screenshot, scripted clicks and keys reaching the
// frame, and the editor opened inside a host's window over and over.
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/InternalHooks.h"
#include "editor/BuiltinImages.h"
#include "editor/Layout.h"
#include "tests/tools/XvfbFixture.h"
#include "tools/HostLoader.h"

#include "tests/tools/XWindows.h"  // last, for Xlib's macros

namespace {

using vykhost::HostedPlugin;
using namespace vyk::test;

// The pixel at (x, y) of an image as 0xRRGGBB.
uint32_t Pixel(cairo_surface_t* image, int x, int y) {
    cairo_surface_flush(image);
    const unsigned char* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

class EditorWindow : public XvfbTest {
protected:
    // The editor as the test hook draws it, headless, on `program`.
    static cairo_surface_t* HookRendering(int32_t program) {
        std::string error;
        auto plugin = HostedPlugin::load(VYKARION_PATH, &error);
        if (!plugin) return nullptr;
        plugin->open();
        plugin->setProgram(program);
        const std::string path = testing::TempDir() + std::to_string(getpid()) + "-vyk_editor_reference.png";
        plugin->dispatch(vyk::effVendorSpecific, vyk::kHookIndex, vyk::kHookRenderEditor,
                         const_cast<char*>(path.c_str()));
        cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
        unlink(path.c_str());
        return image;
    }
};

// vykhost's window shows the editor's main page at its rectangle's size,
// pixel for pixel as the editor draws itself.
TEST_F(EditorWindow, ScreenshotShowsTheMainPage) {
    const std::string shot = testing::TempDir() + std::to_string(getpid()) + "-vyk_editor_shot.png";
    const std::string log = testing::TempDir() + std::to_string(getpid()) + "-vyk_editor_shot.txt";
    const pid_t pid = Spawn(
        {VYKHOST_PATH, "gui", VYKARION_PATH, "--program", "3", "--screenshot", shot, "--after", "1500"}, display, log);
    ASSERT_GT(pid, 0);
    ASSERT_EQ(Wait(pid), 0) << ReadFile(log);
    EXPECT_NE(ReadFile(log).find("732x462 screenshot"), std::string::npos) << ReadFile(log);

    cairo_surface_t* window = cairo_image_surface_create_from_png(shot.c_str());
    cairo_surface_t* reference = HookRendering(3);
    ASSERT_EQ(cairo_surface_status(window), CAIRO_STATUS_SUCCESS);
    ASSERT_TRUE(reference && cairo_surface_status(reference) == CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(window), 732);
    ASSERT_EQ(cairo_image_surface_get_height(window), 462);
    ASSERT_EQ(cairo_image_surface_get_width(reference), 732);
    int differing = 0;
    for (int y = 0; y < 462; ++y) {
        const auto* a = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(window) +
                                                          y * cairo_image_surface_get_stride(window));
        const auto* b = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(reference) +
                                                          y * cairo_image_surface_get_stride(reference));
        for (int x = 0; x < 732; ++x) differing += (a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF);
    }
    EXPECT_EQ(differing, 0);
    cairo_surface_destroy(window);
    cairo_surface_destroy(reference);
    unlink(shot.c_str());
    unlink(log.c_str());
}

TEST_F(EditorWindow, ScriptedClicksAndKeysReachTheFrame) {
    const std::string xdotool = FindProgram("xdotool");
    if (xdotool.empty()) GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it)";
    const std::string shot = testing::TempDir() + std::to_string(getpid()) + "-vyk_editor_input.png";
    const std::string log = testing::TempDir() + std::to_string(getpid()) + "-vyk_editor_input.txt";
    const pid_t host =
        Spawn({VYKHOST_PATH, "gui", VYKARION_PATH, "--screenshot", shot, "--after", "5000"}, display, log);
    ASSERT_GT(host, 0);
    Display* x = XOpenDisplay(display.c_str());
    ASSERT_TRUE(x);
    const Window window = FindWindow(x, "Vykarion - vykhost");
    XCloseDisplay(x);
    ASSERT_NE(window, 0u) << "vykhost's window did not appear";
    const pid_t input =
        Spawn({xdotool, "mousemove", "--window", std::to_string(window), "200", "150", "click", "1", "click", "3",
               "mousemove", "--window", std::to_string(window), "400", "300", "key", "a", "Tab", "Escape"},
              display, "");
    ASSERT_GT(input, 0);
    EXPECT_EQ(Wait(input), 0);
    ASSERT_EQ(Wait(host), 0) << ReadFile(log);
    int presses = -1, releases = -1, moves = -1, keys = -1;
    const std::string out = ReadFile(log);
    const size_t at = out.find("editor input: ");
    ASSERT_NE(at, std::string::npos) << out;
    ASSERT_EQ(sscanf(out.c_str() + at, "editor input: %d presses, %d releases, %d moves, %d keys", &presses, &releases,
                     &moves, &keys),
              4)
        << out;
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 2);
    EXPECT_GE(moves, 1);
    EXPECT_EQ(keys, 3);
    unlink(shot.c_str());
    unlink(log.c_str());
}

// Scripted clicks: a row of the program list selects that program, and the
// page button shows the module page with its eight panels.
TEST_F(EditorWindow, ClicksSelectAProgramAndShowTheModulePage) {
    const std::string xdotool = FindProgram("xdotool");
    if (xdotool.empty()) GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it)";
    const std::string shot = testing::TempDir() + std::to_string(getpid()) + "-vyk_editor_row.png";
    const std::string log = testing::TempDir() + std::to_string(getpid()) + "-vyk_editor_row.txt";
    const pid_t host = Spawn(
        {VYKHOST_PATH, "gui", VYKARION_PATH, "--program", "3", "--screenshot", shot, "--after", "4000"}, display, log);
    ASSERT_GT(host, 0);
    Display* x = XOpenDisplay(display.c_str());
    ASSERT_TRUE(x);
    const Window window = FindWindow(x, "Vykarion - vykhost");
    XCloseDisplay(x);
    ASSERT_NE(window, 0u) << "vykhost's window did not appear";
    // Row 6 of the program list (rows of 14 pixels from y = 87), then the
    // page button at (368, 25).
    const std::string id = std::to_string(window);
    const pid_t input = Spawn({xdotool, "mousemove", "--window", id, "200", "178", "click", "1", "sleep", "0.3",
                               "mousemove", "--window", id, "390", "32", "click", "1"},
                              display, "");
    ASSERT_GT(input, 0);
    EXPECT_EQ(Wait(input), 0);
    ASSERT_EQ(Wait(host), 0) << ReadFile(log);
    EXPECT_NE(ReadFile(log).find("program: 6\n"), std::string::npos) << ReadFile(log);

    // Each panel's header is its module's on/off button, off or on.
    cairo_surface_t* image = cairo_image_surface_create_from_png(shot.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    for (int m = 0; m < vyk::kNumModules; ++m) {
        cairo_surface_t* button = vyk::DrawBuiltinImage(vyk::ModuleOnImage(m));
        ASSERT_TRUE(button);
        const int w = cairo_image_surface_get_width(button), h = cairo_image_surface_get_height(button) / 2;
        const vyk::ModuleButtonRow& on = vyk::gModuleButtonTable[vyk::kButtonOn];
        const vyk::layout::Point at = vyk::layout::PanelPlace(m, on.x, on.y);
        const int left = at.x, top = at.y;
        int matchOff = 0, matchOn = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const uint32_t shown = Pixel(image, left + x, top + y);
                matchOff += shown == Pixel(button, x, y);
                matchOn += shown == Pixel(button, x, y + h);
            }
        }
        // Text may be hinted otherwise in the host's process: the rest of
        // the button decides.
        EXPECT_GE(std::max(matchOff, matchOn), w * h * 9 / 10) << "panel " << m;
        cairo_surface_destroy(button);
    }
    cairo_surface_destroy(image);
    unlink(shot.c_str());
    unlink(log.c_str());
}

// Opened in a host's window: a bad window id is refused, a second open
// replaces the first, a close leaves nothing in the host's window, and a
// host that destroys its window first does not bring the editor down.
TEST_F(EditorWindow, OpensAndClosesInsideAHostWindow) {
    const char* saved = getenv("DISPLAY");
    const std::string savedDisplay = saved ? saved : "";
    setenv("DISPLAY", display.c_str(), 1);
    std::string error;
    auto plugin = HostedPlugin::load(VYKARION_PATH, &error);
    ASSERT_TRUE(plugin) << error;
    plugin->open();
    Display* x = XOpenDisplay(display.c_str());
    ASSERT_TRUE(x);
    auto children = [x](Window w) {
        Window root, parent, *list = nullptr;
        unsigned n = 0;
        XQueryTree(x, w, &root, &parent, &list, &n);
        if (list) XFree(list);
        return n;
    };
    auto makeHostWindow = [x]() {
        const Window w = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 732, 462, 0, 0, 0);
        XMapWindow(x, w);
        XSync(x, False);
        return w;
    };
    EXPECT_EQ(plugin->dispatch(vst::effEditOpen, 0, 0, reinterpret_cast<void*>(uintptr_t(0x7FFFFF))), 0);

    const Window host = makeHostWindow();
    void* const parent = reinterpret_cast<void*>(uintptr_t(host));
    for (int round = 0; round < 10; ++round) {
        ASSERT_EQ(plugin->dispatch(vst::effEditOpen, 0, 0, parent), 1);
        plugin->dispatch(vst::effEditIdle);
        if (round % 3 == 0) {
            ASSERT_EQ(plugin->dispatch(vst::effEditOpen, 0, 0, parent), 1);  // again, without a close
        }
        plugin->dispatch(vst::effEditIdle);
        XSync(x, False);
        EXPECT_EQ(children(host), 1u) << round;
        plugin->dispatch(vst::effEditClose);
        XSync(x, False);
        EXPECT_EQ(children(host), 0u) << round;
    }

    const Window doomed = makeHostWindow();
    ASSERT_EQ(plugin->dispatch(vst::effEditOpen, 0, 0, reinterpret_cast<void*>(uintptr_t(doomed))), 1);
    XDestroyWindow(x, doomed);
    XSync(x, False);
    for (int i = 0; i < 3; ++i) plugin->dispatch(vst::effEditIdle);
    plugin->dispatch(vst::effEditClose);
    ASSERT_EQ(plugin->dispatch(vst::effEditOpen, 0, 0, parent), 1);  // still fine afterwards
    plugin->dispatch(vst::effEditIdle);
    plugin->dispatch(vst::effEditClose);

    XDestroyWindow(x, host);
    XCloseDisplay(x);
    plugin.reset();
    if (saved) setenv("DISPLAY", savedDisplay.c_str(), 1);
    else unsetenv("DISPLAY");
}

// vykhost draws either page without any display, for the README's pictures.
TEST(EditorPicture, BothPagesWithoutADisplay) {
    const std::string dir = testing::TempDir();
    cairo_surface_t* pages[2] = {};
    const char* names[2] = {"main", "modules"};
    for (int i = 0; i < 2; ++i) {
        const std::string png = dir + "vyk_picture_" + names[i] + ".png";
        const std::string log = dir + "vyk_picture.txt";
        const pid_t pid =
            Spawn({VYKHOST_PATH, "picture", VYKARION_PATH, png, "--program", "129", "--page", names[i]}, "", log);
        ASSERT_GT(pid, 0);
        ASSERT_EQ(Wait(pid), 0) << ReadFile(log);
        EXPECT_NE(ReadFile(log).find("program 129 \"Flange 1\""), std::string::npos) << ReadFile(log);
        pages[i] = cairo_image_surface_create_from_png(png.c_str());
        ASSERT_EQ(cairo_surface_status(pages[i]), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(pages[i]), 732);
        EXPECT_EQ(cairo_image_surface_get_height(pages[i]), 462);
        unlink(png.c_str());
        unlink(log.c_str());
    }
    // The module page's first panel header is where the main page lists
    // categories.
    EXPECT_NE(Pixel(pages[0], 100, 90), Pixel(pages[1], 100, 90));
    for (cairo_surface_t* page : pages) cairo_surface_destroy(page);
}

// A program chunk with values that are no number draws as the same chunk
// with the values the plug-in puts in their place, not as "nan" or "inf".
TEST(EditorPicture, AChunkOfValuesThatAreNoNumberShowsTheirRepairs) {
    std::string error;
    auto plugin = HostedPlugin::load(VYKARION_PATH, &error);
    ASSERT_TRUE(plugin) << error;
    plugin->open();
    plugin->setProgram(33);
    std::vector<uint8_t> chunk;
    ASSERT_TRUE(plugin->getChunk(true, &chunk, &error)) << error;
    plugin.reset();
    ASSERT_EQ(chunk.size(), 2544u);
    auto put = [](std::vector<uint8_t>& c, size_t recordOffset, float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        for (int b = 0; b < 4; ++b) c[44 + recordOffset + size_t(b)] = uint8_t(bits >> (24 - 8 * b));
    };
    std::vector<uint8_t> hostile = chunk, repaired = chunk;
    put(hostile, 416 + 4 * 6, std::numeric_limits<float>::quiet_NaN());  // module 7's phase
    put(repaired, 416 + 4 * 6, 0.0f);
    put(hostile, 484 + 4 * 2, -std::numeric_limits<float>::infinity());  // module 2's Mod A amount
    put(repaired, 484 + 4 * 2, 1.0f);

    const std::string dir = testing::TempDir();
    cairo_surface_t* pictures[2] = {};
    const std::vector<uint8_t>* chunks[2] = {&hostile, &repaired};
    for (int i = 0; i < 2; ++i) {
        const std::string file = dir + "vyk_chunk_" + std::to_string(i) + ".fxp";
        const std::string png = dir + "vyk_chunk_" + std::to_string(i) + ".png";
        const std::string log = dir + "vyk_chunk.txt";
        std::FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_TRUE(f);
        ASSERT_EQ(std::fwrite(chunks[i]->data(), 1, chunks[i]->size(), f), chunks[i]->size());
        std::fclose(f);
        const pid_t pid =
            Spawn({VYKHOST_PATH, "picture", VYKARION_PATH, png, "--program-chunk", file, "--page", "modules"}, "", log);
        ASSERT_GT(pid, 0);
        ASSERT_EQ(Wait(pid), 0) << ReadFile(log);
        pictures[i] = cairo_image_surface_create_from_png(png.c_str());
        ASSERT_EQ(cairo_surface_status(pictures[i]), CAIRO_STATUS_SUCCESS);
        unlink(file.c_str());
        unlink(png.c_str());
        unlink(log.c_str());
    }
    const int stride = cairo_image_surface_get_stride(pictures[0]);
    const int height = cairo_image_surface_get_height(pictures[0]);
    ASSERT_EQ(stride, cairo_image_surface_get_stride(pictures[1]));
    ASSERT_EQ(height, cairo_image_surface_get_height(pictures[1]));
    EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(pictures[0]), cairo_image_surface_get_data(pictures[1]),
                          size_t(stride) * size_t(height)),
              0);
    for (cairo_surface_t* picture : pictures) cairo_surface_destroy(picture);
}

// A hundred instances in one process, each opening its editor in a host's
// window, closing it and opening it again: nothing stays behind, neither
// memory (the sanitizer build's leak check) nor a connection to the server.
TEST_F(EditorWindow, AHundredEditorsOpenCloseOpen) {
    const char* saved = getenv("DISPLAY");
    const std::string savedDisplay = saved ? saved : "";
    setenv("DISPLAY", display.c_str(), 1);
    Display* x = XOpenDisplay(display.c_str());
    ASSERT_TRUE(x);
    const Window host = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 732, 462, 0, 0, 0);
    XMapWindow(x, host);
    XSync(x, False);
    void* const parent = reinterpret_cast<void*>(uintptr_t(host));
    auto openFiles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    const auto filesBefore = openFiles();
    for (int instance = 0; instance < 100; ++instance) {
        std::string error;
        auto plugin = HostedPlugin::load(VYKARION_PATH, &error);
        ASSERT_TRUE(plugin) << error;
        plugin->open();
        for (int round = 0; round < 2; ++round) {
            ASSERT_EQ(plugin->dispatch(vst::effEditOpen, 0, 0, parent), 1) << instance;
            plugin->dispatch(vst::effEditIdle);
            plugin->dispatch(vst::effEditClose);
        }
        ASSERT_EQ(plugin->dispatch(vst::effEditOpen, 0, 0, parent), 1) << instance;
        plugin->dispatch(vst::effEditIdle);
        // Left open: the instance's end closes it.
    }
    EXPECT_EQ(openFiles(), filesBefore);
    XDestroyWindow(x, host);
    XCloseDisplay(x);
    if (saved) setenv("DISPLAY", savedDisplay.c_str(), 1);
    else unsetenv("DISPLAY");
}

// Two instances' editors, each opened and idled on a thread of its own, while
// the host's own connection reports errors on its thread: every error of the
// host's reaches the host's handler, and that handler is the one in place
// once the editors have closed.
TEST_F(EditorWindow, EditorsOnTwoThreadsKeepTheHostsErrorHandler) {
    const char* saved = getenv("DISPLAY");
    const std::string savedDisplay = saved ? saved : "";
    setenv("DISPLAY", display.c_str(), 1);
    static std::atomic<int> hostErrors{0};
    hostErrors = 0;
    const XErrorHandler hostHandler = [](Display*, XErrorEvent*) {
        ++hostErrors;
        return 0;
    };
    const XErrorHandler before = XSetErrorHandler(hostHandler);
    Display* x = XOpenDisplay(display.c_str());
    ASSERT_TRUE(x);

    std::unique_ptr<HostedPlugin> plugins[2];
    for (auto& plugin : plugins) {
        std::string error;
        plugin = HostedPlugin::load(VYKARION_PATH, &error);
        ASSERT_TRUE(plugin) << error;
        plugin->open();
    }
    // The editors open and close one at a time (libX11's input-method set-up
    // run on two threads at once now and then leaks a few bytes, which the
    // sanitizer build reports) and idle side by side.
    std::mutex openClose;
    std::atomic<int> running{2};
    std::vector<std::thread> editors;
    for (auto& plugin : plugins) {
        editors.emplace_back([&] {
            Display* own = XOpenDisplay(display.c_str());
            if (own) {
                const Window host = XCreateSimpleWindow(own, DefaultRootWindow(own), 0, 0, 732, 462, 0, 0, 0);
                XMapWindow(own, host);
                XSync(own, False);
                std::unique_lock<std::mutex> one(openClose);
                if (plugin->dispatch(vst::effEditOpen, 0, 0, reinterpret_cast<void*>(uintptr_t(host))) == 1) {
                    one.unlock();
                    for (int idle = 0; idle < 300; ++idle) plugin->dispatch(vst::effEditIdle);
                    one.lock();
                    plugin->dispatch(vst::effEditClose);
                }
                one.unlock();
                XDestroyWindow(own, host);
                XCloseDisplay(own);
            }
            --running;
        });
    }
    int provoked = 0;
    while (running.load() > 0) {
        XMapWindow(x, Window(0x7FFFFF));  // no such window: an error of the host's own
        XSync(x, False);
        ++provoked;
    }
    for (std::thread& t : editors) t.join();
    XMapWindow(x, Window(0x7FFFFF));
    XSync(x, False);
    ++provoked;
    EXPECT_EQ(hostErrors.load(), provoked);
    const XErrorHandler after = XSetErrorHandler(before);
    EXPECT_EQ(after, hostHandler);
    XCloseDisplay(x);
    for (auto& plugin : plugins) plugin.reset();
    if (saved) setenv("DISPLAY", savedDisplay.c_str(), 1);
    else unsetenv("DISPLAY");
}

}  // namespace
