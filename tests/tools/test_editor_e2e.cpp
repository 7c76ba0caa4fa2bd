// The editor end to end: a session on both pages and an import through the
// chooser.
#include "tests/core/LegacyFiles.h"
#include "tests/tools/EditorE2E.h"

namespace {

using namespace vyk::test;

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

    // Row 6 of the program list.
    ASSERT_TRUE(Step("program-row", {Then({At(ListRow(kProgramList, 6).centre()), {"click", "1"}})}, kProgramList));
    // Column B's slider: a press beside the handle takes the value to the
    // pointer, which then drags it up to 49 pixels below the slider's top.
    const int sliderB = kSliderB.centre().x;
    ASSERT_TRUE(Step("slider-drag",
                     {Then({At(sliderB, kSliderB.top + 149),
                            {"mousedown", "1", "sleep", "0.1"},
                            At(sliderB, kSliderB.top + 109),
                            At(sliderB, kSliderB.top + 49),
                            {"sleep", "0.1", "mouseup", "1"}})},
                     kSliderB));
    // Column A's value, typed after a double click.
    ASSERT_TRUE(Step("typed-value",
                     {Then({At(kValueA.centre()), {"click", "--repeat", "2", "--delay", "80", "1", "type", "0.8"}}),
                      {"key", "Return"}},
                     kValueA));
    // A right click on column C's slider: its lamp and the learn indicator
    // light up; a click on the indicator ends learning.
    const Box sliderC = vyk::layout::ColumnSlider(2, ImageSize(vyk::kImageTube));
    ASSERT_TRUE(Step("learn", {Then({At(sliderC.centre()), {"click", "3"}})}, kLampC));
    EXPECT_GT(ShowsFrame(last, kLampC, vyk::kImageLearnLamp, 0), 0.9);
    EXPECT_GT(ShowsFrame(last, kLearnIndicator, vyk::kImageMidiButton, 1), 0.9);
    ASSERT_TRUE(Step("learn-cancelled", {Then({At(kLearnIndicator.centre()), {"click", "1"}})}, kLampC));
    EXPECT_GT(ShowsFrame(last, kLampC, vyk::kImageLearnLamp, 1), 0.9);
    EXPECT_GT(ShowsFrame(last, kLearnIndicator, vyk::kImageMidiButton, 0), 0.9);

    // The about box, closed by a click beside its link: nothing launched.
    cairo_surface_t* mainPage = cairo_surface_reference(last);
    const Point aboutBox = vyk::layout::kAboutBox.centre();
    ASSERT_TRUE(Step("about", {Then({At(aboutBox), {"click", "1"}})}, kAboutImage));
    ASSERT_TRUE(
        Step("about-closed", {Then({At(kAboutImage.left + 28, kAboutImage.top + 19), {"click", "1"}})}, kAboutImage));
    EXPECT_EQ(Differing(last, mainPage, kWholeWindow), 0);
    // Opened again and closed by a click on its link: the address goes to
    // the launcher.
    ASSERT_TRUE(Step("about-again", {Then({At(aboutBox), {"click", "1"}})}, kAboutImage));
    const Point link = vyk::layout::kAboutLink.centre();
    ASSERT_TRUE(Step("about-link", {Then({At(kAboutImage.left + link.x, kAboutImage.top + link.y), {"click", "1"}})},
                     kAboutImage));
    EXPECT_EQ(Differing(last, mainPage, kWholeWindow), 0);
    cairo_surface_destroy(mainPage);

    // The module page; module 4's process menu, its item "LowPass". No
    // slider is linked to that module's process, so the sliders stay put.
    // The kit's pop-up opens below the menu, 89 pixels wide, with one row
    // of 15 pixels per item inside a 1-pixel rim.
    constexpr int kPopupRow = 15;
    const Box process = ModuleControl(3, vyk::kFieldProcess);
    const Box popup{process.left, process.bottom, process.left + 89, process.bottom + 2 + 16 * kPopupRow};
    const int lowPass = popup.top + 1 + (vyk::kProcLowPass - 1) * kPopupRow + kPopupRow / 2;
    ASSERT_TRUE(Step("module-page", {Then({At(kPageButton.centre()), {"click", "1"}})}, kWholeWindow));
    ASSERT_TRUE(Step("menu-open", {Then({At(process.centre()), {"click", "1"}})}, popup));
    ASSERT_TRUE(Step("menu-chosen", {Then({At(process.left + 12, lowPass), {"click", "1"}})}, popup));
    ASSERT_TRUE(Step("main-page", {Then({At(kPageButton.centre()), {"click", "1"}})}, kProgramList));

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
    ASSERT_TRUE(Step("chooser", {Then({At(kImportButton.centre()), {"click", "1"}})}, kChooserPanel));
    // A file the import refuses: a box says so, the chooser stays.
    ASSERT_TRUE(Step("bad-path-typed", {Then({At(kChooserPath.centre()), {"click", "1", "type", dir / "Broken.pref"}})},
                     kChooserPath));
    ASSERT_TRUE(Step("refused", {{"key", "Return"}}, kChooserPanel));
    ASSERT_TRUE(Step("refusal-answered", {{"key", "Return"}}, kChooserPanel));
    ASSERT_TRUE(Step("path-typed", {Then({At(kChooserPath.centre()), {"click", "1", "type", dir / "Old Echo.pref"}})},
                     kChooserPath));
    ASSERT_TRUE(Step("imported", {{"key", "Return"}}, kChooserPanel));

    const std::string report = Finish();
    EXPECT_NE(report.find("program: 3\n"), std::string::npos) << report;
    EXPECT_NE(report.find("program name: Old Echo.pref\n"), std::string::npos) << report;
}

}  // namespace
