// The editor end to end, as a user meets it: `vykhost gui` on the built
// plug-in, in a window on an Xvfb of the suite's own, driven by xdotool, one
// session per test. Each step waits until the window shows its effect and
// keeps the picture in the build folder (e2e/<test>/NN-step.png); what the
// session changed comes from vykhost's report at the end and from the program
// it saves then.
#include <cairo.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "editor/BuiltinImages.h"
#include "record/SettingsRecord.h"
#include "tests/core/LegacyFiles.h"
#include "tests/core/TempDir.h"
#include "tests/tools/XvfbFixture.h"
#include "tools/WindowCapture.h"

#include "tests/tools/XWindows.h"  // last, for Xlib's macros

namespace {

using namespace vyk::test;
using Clock = std::chrono::steady_clock;

struct Box {
    int left, top, right, bottom;
};

// Places on the editor's pages, in window coordinates.
constexpr Box kProgramList{160, 87, 306, 439};
constexpr Box kSliderB{434, 151, 456, 327};
constexpr Box kValueA{372, 115, 418, 131};
constexpr Box kLampC{483, 146, 507, 170};
constexpr Box kLearnIndicator{415, 23, 457, 41};
constexpr Box kAboutImage{272, 181, 520, 281};
constexpr Box kChooserPanel{106, 41, 626, 421};
constexpr Box kChooserPath{120, 97, 612, 119};
constexpr Box kWholeWindow{0, 0, 732, 462};

uint32_t PixelAt(cairo_surface_t* image, int x, int y) {
    const unsigned char* row =
        cairo_image_surface_get_data(image) + size_t(y) * size_t(cairo_image_surface_get_stride(image));
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

// How many pixels of `box` differ between two pictures.
int Differing(cairo_surface_t* a, cairo_surface_t* b, Box box) {
    int n = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            n += PixelAt(a, x, y) != PixelAt(b, x, y);
    return n;
}

// The share of `box`'s pixels that show frame `frame` of the editor's image
// `id` (frames stacked, each as high as the box).
double ShowsFrame(cairo_surface_t* shot, Box box, int32_t id, int frame) {
    cairo_surface_t* image = vyk::DrawBuiltinImage(id);
    if (!image) return 0.0;
    cairo_surface_flush(image);
    const int w = box.right - box.left, h = box.bottom - box.top;
    int same = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            same += PixelAt(shot, box.left + x, box.top + y) == PixelAt(image, x, frame * h + y);
    cairo_surface_destroy(image);
    return double(same) / double(w * h);
}

class EditorEndToEnd : public XvfbTest {
protected:
    void SetUp() override {
        XvfbTest::SetUp();
        if (IsSkipped()) return;
        xdotool = FindProgram("xdotool");
        if (xdotool.empty()) GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it)";
        x = XOpenDisplay(display.c_str());
        ASSERT_TRUE(x);
        shots = std::string(VYK_E2E_DIR) + "/" + testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(shots);  // no pictures of an earlier run
        std::filesystem::create_directories(shots);
    }
    void TearDown() override {
        if (host > 0) {  // a session that did not end: ours to stop
            kill(host, SIGKILL);
            Wait(host);
        }
        if (last) cairo_surface_destroy(last);
        if (x) XCloseDisplay(x);
    }

    // Starts `vykhost gui` with `options` and waits for its first picture.
    void Start(const std::vector<std::string>& options, const std::vector<std::string>& env = {}) {
        std::vector<std::string> args{VYKHOST_PATH, "gui", VYKARION_PATH, "--save-program", dir / "saved.fxp"};
        args.insert(args.end(), options.begin(), options.end());
        host = Spawn(args, display, dir / "report.txt", env);
        ASSERT_GT(host, 0);
        window = FindWindow(x, "Vykarion - vykhost");
        ASSERT_NE(window, 0u) << "vykhost's window did not appear";
        id = std::to_string(window);
        // Drawn: the window's black is covered.
        ASSERT_TRUE(Settle("open", [](cairo_surface_t* shot) {
            int black = 0;
            for (int y = 0; y < kWholeWindow.bottom; y += 4)
                for (int h = 0; h < kWholeWindow.right; h += 4)
                    black += PixelAt(shot, h, y) == 0;
            return black < (kWholeWindow.right / 4) * (kWholeWindow.bottom / 4) / 10;
        }));
    }

    // A mouse move to (h, v) of the window, for xdotool.
    std::vector<std::string> At(int h, int v) const {
        return {"mousemove", "--window", id, std::to_string(h), std::to_string(v)};
    }
    static std::vector<std::string> Then(std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    // Runs xdotool once for each chain of commands in `runs`, then waits
    // until the picture has changed in `where` and keeps it as the step's
    // picture.
    bool Step(const std::string& name, const std::vector<std::vector<std::string>>& runs, Box where) {
        cairo_surface_t* before = cairo_surface_reference(last);
        bool sent = true;
        for (const std::vector<std::string>& chain : runs) {
            std::vector<std::string> args{xdotool};
            args.insert(args.end(), chain.begin(), chain.end());
            const pid_t input = Spawn(args, display, "");
            sent = sent && input > 0 && Wait(input) == 0;
        }
        const bool changed =
            sent && Settle(name, [&](cairo_surface_t* shot) { return Differing(shot, before, where) > 0; });
        cairo_surface_destroy(before);
        return changed;
    }

    // Captures the window until `ready` holds for a picture that then stays
    // the same for a few of the host's idle passes; keeps it as
    // NN-name.png. False after fifteen seconds.
    bool Settle(const std::string& name, const std::function<bool(cairo_surface_t*)>& ready) {
        const auto deadline = Clock::now() + std::chrono::seconds(15);
        cairo_surface_t* candidate = nullptr;
        auto since = Clock::now();
        bool done = false;
        while (!done && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            cairo_surface_t* shot = vykhost::CaptureWindow(x, window, kWholeWindow.right, kWholeWindow.bottom);
            if (!shot) continue;
            if (candidate && Differing(shot, candidate, kWholeWindow) == 0) {
                done = Clock::now() - since >= std::chrono::milliseconds(200);
                cairo_surface_destroy(shot);
                continue;
            }
            if (candidate) cairo_surface_destroy(candidate);
            candidate = nullptr;
            if (ready(shot)) {
                candidate = shot;
                since = Clock::now();
            } else {
                cairo_surface_destroy(shot);
            }
        }
        if (!done) {
            if (candidate) cairo_surface_destroy(candidate);
            ADD_FAILURE() << "step " << name << ": the window did not show it";
            return false;
        }
        if (last) cairo_surface_destroy(last);
        last = candidate;
        char file[32];
        std::snprintf(file, sizeof file, "%02d-", ++steps);
        cairo_surface_write_to_png(last, (shots + "/" + file + name + ".png").c_str());
        return true;
    }

    // Closes the window as a user does and answers vykhost's report.
    std::string Finish() {
        RequestClose(x, window);
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        int status = 0;
        while (waitpid(host, &status, WNOHANG) == 0 && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (Clock::now() >= deadline) return "vykhost did not end";
        host = -1;
        const std::string report = ReadFile(dir / "report.txt");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;
        return report;
    }

    // The line of parameter `index` in the report: (display, value).
    static std::pair<std::string, double> Parameter(const std::string& report, int index) {
        const std::string start = "\n  " + std::to_string(index) + "  name ";
        const size_t at = report.find(start);
        if (at == std::string::npos) return {"", NAN};
        const size_t display = report.find("display \"", at) + 9;
        const size_t end = report.find('"', display);
        const size_t value = report.find("value ", end) + 6;
        return {report.substr(display, end - display), std::atof(report.c_str() + value)};
    }

    TempDir dir;
    std::string xdotool, shots, id;
    Display* x = nullptr;
    Window window = 0;
    pid_t host = -1;
    cairo_surface_t* last = nullptr;
    int steps = 0;
};

// One session on the main page and the module page: a program row, a slider
// drag, a typed value, MIDI learn started and cancelled, the about box
// closed by a click beside and by a click on its link, a module's menu.
TEST_F(EditorEndToEnd, MainAndModulePages) {
    // The about box's link starts a stand-in for the desktop's browser
    // launcher that only notes the address.
    const std::string bin = dir / "bin";
    mkdir(bin.c_str(), 0755);
    const std::string launched = dir / "launched.txt";
    const std::string stub = "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + launched + "'\n";
    ASSERT_TRUE(TempDir::Write(bin + "/xdg-open", std::vector<uint8_t>(stub.begin(), stub.end())));
    chmod((bin + "/xdg-open").c_str(), 0755);
    const char* path = getenv("PATH");
    Start({"--program", "3"}, {"PATH=" + bin + ":" + (path ? path : "/usr/bin:/bin")});

    // Row 6 of the program list (rows of 14 pixels from y = 87).
    ASSERT_TRUE(Step("program-row", {Then({At(200, 178), {"click", "1"}})}, kProgramList));
    // Column B's slider: a press beside the handle takes the value to the
    // pointer, which then drags it up to y = 200.
    ASSERT_TRUE(Step("slider-drag",
                     {Then({At(445, 300),
                            {"mousedown", "1", "sleep", "0.1"},
                            At(445, 260),
                            At(445, 200),
                            {"sleep", "0.1", "mouseup", "1"}})},
                     kSliderB));
    // Column A's value, typed after a double click.
    ASSERT_TRUE(
        Step("typed-value",
             {Then({At(395, 123), {"click", "--repeat", "2", "--delay", "80", "1", "type", "0.8"}}), {"key", "Return"}},
             kValueA));
    // A right click on column C's slider: its lamp and the learn indicator
    // light up; a click on the indicator ends learning.
    ASSERT_TRUE(Step("learn", {Then({At(495, 240), {"click", "3"}})}, kLampC));
    EXPECT_GT(ShowsFrame(last, kLampC, 189, 0), 0.9);
    EXPECT_GT(ShowsFrame(last, kLearnIndicator, 135, 1), 0.9);
    ASSERT_TRUE(Step("learn-cancelled", {Then({At(436, 32), {"click", "1"}})}, kLampC));
    EXPECT_GT(ShowsFrame(last, kLampC, 189, 1), 0.9);
    EXPECT_GT(ShowsFrame(last, kLearnIndicator, 135, 0), 0.9);

    // The about box, closed by a click beside its link: nothing launched.
    cairo_surface_t* mainPage = cairo_surface_reference(last);
    ASSERT_TRUE(Step("about", {Then({At(585, 45), {"click", "1"}})}, kAboutImage));
    ASSERT_TRUE(Step("about-closed", {Then({At(300, 200), {"click", "1"}})}, kAboutImage));
    EXPECT_EQ(Differing(last, mainPage, kWholeWindow), 0);
    // Opened again and closed by a click on its link: the address goes to
    // the launcher.
    ASSERT_TRUE(Step("about-again", {Then({At(585, 45), {"click", "1"}})}, kAboutImage));
    ASSERT_TRUE(Step("about-link", {Then({At(387, 263), {"click", "1"}})}, kAboutImage));
    EXPECT_EQ(Differing(last, mainPage, kWholeWindow), 0);
    cairo_surface_destroy(mainPage);

    // The module page; module 4's process menu, its item "LowPass". No
    // slider is linked to that module's process, so the sliders stay put.
    ASSERT_TRUE(Step("module-page", {Then({At(390, 32), {"click", "1"}})}, kWholeWindow));
    ASSERT_TRUE(Step("menu-open", {Then({At(587, 168), {"click", "1"}})}, Box{551, 177, 640, 419}));
    ASSERT_TRUE(Step("menu-chosen", {Then({At(563, 380), {"click", "1"}})}, Box{551, 177, 640, 419}));
    ASSERT_TRUE(Step("main-page", {Then({At(390, 32), {"click", "1"}})}, kProgramList));

    const std::string report = Finish();
    EXPECT_NE(report.find("program: 6\n"), std::string::npos) << report;
    // The drag left column B where the pointer let go: 50 of the slider's
    // 176 pixels below its top.
    EXPECT_NEAR(Parameter(report, 1).second, 1.0 - 50.0 / 176.0, 0.01) << report;
    EXPECT_EQ(Parameter(report, 0).first, "0.80") << report;
    // Learning moved nothing.
    EXPECT_NEAR(Parameter(report, 2).second, 0.792815, 1e-6) << report;

    const std::string saved = ReadFile(dir / "saved.fxp");
    // Module 4's process, big-endian after the header.
    const size_t at = 44 + offsetof(vyk::ourSettingsRecord, process) + 3 * sizeof(int16_t);
    ASSERT_GT(saved.size(), at + 1) << report;
    EXPECT_EQ((uint8_t(saved[at]) << 8) | uint8_t(saved[at + 1]), vyk::kProcLowPass);

    // The launcher was started once, for the link, with the home page.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (ReadFile(launched).empty() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ReadFile(launched), "https://vykarion.example/\n");
}

// A legacy program file imported through the chooser: the IMPORT button,
// the file's path typed into the path field, Return.
TEST_F(EditorEndToEnd, ImportThroughTheChooser) {
    ASSERT_TRUE(TempDir::Write(dir / "Old Echo.pref", PlausibleFile(4784)));
    // The chooser starts in the home folder: the test's own.
    Start({"--program", "3"}, {"HOME=" + dir.path()});
    ASSERT_TRUE(TempDir::Write(dir / "Broken.pref", std::vector<uint8_t>(100, 0x5A)));
    ASSERT_TRUE(Step("chooser", {Then({At(47, 32), {"click", "1"}})}, kChooserPanel));
    // A file the import refuses: a box says so, the chooser stays.
    ASSERT_TRUE(
        Step("bad-path-typed", {Then({At(366, 108), {"click", "1", "type", dir / "Broken.pref"}})}, kChooserPath));
    ASSERT_TRUE(Step("refused", {{"key", "Return"}}, kChooserPanel));
    ASSERT_TRUE(Step("refusal-answered", {{"key", "Return"}}, kChooserPanel));
    ASSERT_TRUE(
        Step("path-typed", {Then({At(366, 108), {"click", "1", "type", dir / "Old Echo.pref"}})}, kChooserPath));
    ASSERT_TRUE(Step("imported", {{"key", "Return"}}, kChooserPanel));

    const std::string report = Finish();
    EXPECT_NE(report.find("program: 3\n"), std::string::npos) << report;
    EXPECT_NE(report.find("program name: Old Echo.pref\n"), std::string::npos) << report;
}

}  // namespace
