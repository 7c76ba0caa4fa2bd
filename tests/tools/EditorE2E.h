// The editor end to end, as a user meets it: `vykhost gui` on the built
// plug-in, in a window on an Xvfb of the suite's own, driven by xdotool, one
// session per test. Each step waits until the window shows its effect and
// keeps the picture in the build folder (e2e/<test>/NN-step.png); what the
// session changed comes from vykhost's report at the end and from the program
// it saves then.
#pragma once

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
#include "editor/ImageIds.h"
#include "editor/Layout.h"
#include "record/SettingsRecord.h"
#include "tests/core/TempDir.h"
#include "tests/tools/XvfbFixture.h"
#include "tools/WindowCapture.h"

#include "tests/tools/XWindows.h"  // last, for Xlib's macros

namespace vyk::test {

using Clock = std::chrono::steady_clock;

// A rectangle of the window (left, top, right, bottom), and a point in it.
using Box = vyk::layout::Rect;
using Point = vyk::layout::Point;

// The size of the editor's drawn image `id`: the image the editor shows
// when the user has no image file of that name.
inline vyk::layout::Size ImageSize(int32_t id) {
    cairo_surface_t* image = vyk::DrawBuiltinImage(id);
    if (!image) return {};
    const vyk::layout::Size size{cairo_image_surface_get_width(image), cairo_image_surface_get_height(image)};
    cairo_surface_destroy(image);
    return size;
}

// A control at `at` as large as one of the `frames` images stacked in image
// `id`, as the editor places it.
inline Box ImageBox(Point at, int32_t id, int frames = 1) { return vyk::layout::Stacked(at, ImageSize(id), frames); }

// Places on the editor's pages, in window coordinates, from the editor's
// layout and its drawn images.
using vyk::layout::kCategoryList;
using vyk::layout::kProgramList;
inline const Box kWholeWindow = ImageBox({0, 0}, vyk::kImageMainBackground);
inline const Box kSliderB = vyk::layout::ColumnSlider(1, ImageSize(vyk::kImageTube));
inline const Box kValueA = vyk::layout::ColumnField(0, vyk::layout::kValueFieldY, ImageSize(vyk::kImageValueBack));
inline const Box kLampC = vyk::layout::ColumnLamp(2, ImageSize(vyk::kImageLearnLamp));
inline const Box kLearnIndicator =
    ImageBox(vyk::layout::kLearnIndicatorAt, vyk::kImageMidiButton, vyk::layout::kLearnIndicatorFrames);
inline const Box kAboutImage =
    vyk::layout::AboutImage(ImageSize(vyk::kImageMainBackground), ImageSize(vyk::kImageAboutBox));
inline const Box kPageButton = ImageBox(vyk::layout::kPageButtonAt, vyk::kImagePageButton, vyk::layout::kButtonFrames);
inline const Box kMarkersButton = ImageBox(vyk::layout::kMarkersAt, vyk::kImageSmallButton, vyk::layout::kButtonFrames);
inline const Box kImportButton =
    ImageBox(vyk::layout::kImportAt, vyk::kImageOldPresetButton, vyk::layout::kButtonFrames);
// The legacy chooser's panel and its path field.
constexpr Box kChooserPanel{106, 41, 626, 421};
constexpr Box kChooserPath{120, 97, 612, 119};

using vyk::layout::ListRow;

// The control of module `module`'s panel for `field` (a menu, number field
// or button), where the module page shows it.
inline Box ModuleControl(int module, int32_t field) {
    using namespace vyk;
    for (const ModuleMenuRow& row : gModuleMenuTable)
        if (row.field == field)
            return ImageBox(layout::PanelPlace(module, row.x, row.y), gModuleBitmapTable[row.bitmap]);
    for (const ModuleFieldRow& row : gModuleFieldTable)
        if (row.field == field)
            return ImageBox(layout::PanelPlace(module, row.x, row.y), gModuleBitmapTable[row.bitmap]);
    for (const ModuleButtonRow& row : gModuleButtonTable)
        if (row.field == field) {
            const int32_t image = gModuleBitmapTable[row.bitmap + (field == kFieldOscOn ? module : 0)];
            return ImageBox(layout::PanelPlace(module, row.x, row.y), image, layout::kButtonFrames);
        }
    return {};
}

inline uint32_t PixelAt(cairo_surface_t* image, int x, int y) {
    const unsigned char* row =
        cairo_image_surface_get_data(image) + size_t(y) * size_t(cairo_image_surface_get_stride(image));
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

// How many pixels of `box` differ between two pictures.
inline int Differing(cairo_surface_t* a, cairo_surface_t* b, Box box) {
    int n = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) n += PixelAt(a, x, y) != PixelAt(b, x, y);
    return n;
}

// The share of `box`'s pixels that show frame `frame` of the editor's image
// `id` (frames stacked, each as high as the box).
inline double ShowsFrame(cairo_surface_t* shot, Box box, int32_t id, int frame) {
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
        ASSERT_NE(window, 0u) << "vykhost's window did not appear; vykhost said:\n" << ReadFile(dir / "report.txt");
        id = std::to_string(window);
        // Drawn: the window's black is covered.
        ASSERT_TRUE(Settle("open", [](cairo_surface_t* shot) {
            int black = 0;
            for (int y = 0; y < kWholeWindow.bottom; y += 4)
                for (int h = 0; h < kWholeWindow.right; h += 4) black += PixelAt(shot, h, y) == 0;
            return black < (kWholeWindow.right / 4) * (kWholeWindow.bottom / 4) / 10;
        }));
    }

    // A mouse move to (h, v) of the window, for xdotool.
    std::vector<std::string> At(int h, int v) const {
        return {"mousemove", "--window", id, std::to_string(h), std::to_string(v)};
    }
    std::vector<std::string> At(Point p) const { return At(p.x, p.y); }
    static std::vector<std::string> Then(std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    // Runs xdotool once for each chain of commands in `runs`.
    bool Send(const std::vector<std::vector<std::string>>& runs) {
        bool sent = true;
        for (const std::vector<std::string>& chain : runs) {
            std::vector<std::string> args{xdotool};
            args.insert(args.end(), chain.begin(), chain.end());
            const pid_t input = Spawn(args, display, "");
            sent = sent && input > 0 && Wait(input) == 0;
        }
        return sent;
    }

    // Sends `runs`, then waits until the picture has changed in `where` and
    // keeps it as the step's picture.
    bool Step(const std::string& name, const std::vector<std::vector<std::string>>& runs, Box where) {
        cairo_surface_t* before = cairo_surface_reference(last);
        const bool changed =
            Send(runs) && Settle(name, [&](cairo_surface_t* shot) { return Differing(shot, before, where) > 0; });
        cairo_surface_destroy(before);
        return changed;
    }

    // Input whose effect may be that nothing shows: sends `runs` and keeps
    // the picture once the window has been still for a while.
    bool StepStill(const std::string& name, const std::vector<std::vector<std::string>>& runs) {
        return Send(runs) && Settle(name, [](cairo_surface_t*) { return true; });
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
        return Ended();
    }
    // Waits for the session to end and answers vykhost's report.
    std::string Ended() {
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

    // Options that make vykhost play and read commands from a control file
    // of the session's own, which Command writes to.
    std::vector<std::string> PlayingHost() {
        EXPECT_TRUE(TempDir::Write(dir / "control.txt", {}));
        return {"--audio", "--control", dir / "control.txt"};
    }
    // One line for vykhost's control file: a host action, now.
    void Command(const std::string& line) {
        FILE* f = std::fopen((dir / "control.txt").c_str(), "a");
        ASSERT_TRUE(f);
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
    // Waits until vykhost's report so far holds `text`; false after fifteen
    // seconds.
    bool Reported(const std::string& text) {
        const auto deadline = Clock::now() + std::chrono::seconds(15);
        while (ReadFile(dir / "report.txt").find(text) == std::string::npos) {
            if (Clock::now() >= deadline) {
                ADD_FAILURE() << "the report did not say " << text << ":\n" << ReadFile(dir / "report.txt");
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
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

}  // namespace vyk::test
