// The editor end to end in a host that plays: vykhost's audio thread runs
// while the editor is open, and the test makes the host act (automation,
// MIDI, a restored chunk) through vykhost's control file at moments of its
// choosing.
#include "tests/tools/EditorE2E.h"

namespace {

using namespace vyk::test;

// The frequency fields of modules 1, 4, 5 and 8, which program 3's first
// slider drives (module 1's is the master).
const Box kFrequencies[] = {ModuleControl(0, vyk::kFieldFreq), ModuleControl(3, vyk::kFieldFreq),
                            ModuleControl(4, vyk::kFieldFreq), ModuleControl(7, vyk::kFieldFreq)};
const Box kAllFrequencies{kFrequencies[0].left, kFrequencies[0].top, kFrequencies[3].right, kFrequencies[3].bottom};

// The module page of program 3 follows its first slider when the host moves
// it, from the audio thread and from its own, without a page switch.
TEST_F(EditorEndToEnd, TheModulePageFollowsTheHost) {
    Start(Then({{"--program", "3"}, PlayingHost()}));
    ASSERT_TRUE(Step("module-page", {Then({At(kPageButton.centre()), {"click", "1"}})}, kPageButton));
    cairo_surface_t* opened = cairo_surface_reference(last);

    // Lines the host refuses (each named on standard error) change nothing.
    for (const std::string& bad :
         {std::string("bogus"), std::string("automate 7 0.5"), std::string("param 0 1.5"), std::string("param 0"),
          std::string("midi program 128"), std::string("midi cc 7 1 17"), std::string("chunk bank"),
          std::string("chunk program ") + (dir / "missing.fxp"), std::string(5000, 'x')})
        Command(bad);
    Command("automate 0 1");
    ASSERT_TRUE(Settle("automated", [&](cairo_surface_t* shot) {
        for (Box field : kFrequencies)
            if (Differing(shot, opened, field) == 0) return false;
        return true;
    }));
    // Back to where it was, from the host's own thread: the fields show
    // what they showed at first.
    Command("param 0 0.632456");
    ASSERT_TRUE(Step("set-back", {}, kAllFrequencies));
    for (Box field : kFrequencies) EXPECT_EQ(Differing(last, opened, field), 0);
    cairo_surface_destroy(opened);

    const std::string report = Finish();
    EXPECT_EQ(Parameter(report, 0).first, "8.00") << report;
}

// A program chunk that the host restores with the editor open renames the
// current program; its row shows the new name at once. The host made the
// change and hears nothing back of it.
TEST_F(EditorEndToEnd, ARestoredChunkRenamesItsRow) {
    const std::string chunk = dir / "chunk.fxp";
    const pid_t save = Spawn({VYKHOST_PATH, "chunk", "save", VYKARION_PATH, chunk, "--program"}, display, "");
    ASSERT_EQ(Wait(save), 0);
    std::string bytes = ReadFile(chunk);
    ASSERT_EQ(bytes.size(), 2544u);
    const size_t name = 44 + offsetof(vyk::ourSettingsRecord, nameSav);
    bytes.replace(name, vyk::kNameLen, std::string("Restored By The Host").append(vyk::kNameLen - 20, '\0'));
    ASSERT_TRUE(TempDir::Write(chunk, std::vector<uint8_t>(bytes.begin(), bytes.end())));

    Start(Then({{"--program", "3"}, PlayingHost()}));
    Command("chunk program " + chunk);
    ASSERT_TRUE(Step("restored", {}, ListRow(kProgramList, 3)));

    const std::string report = Finish();
    EXPECT_NE(report.find("program: 3\nprogram name: Restored By The Host\n"), std::string::npos) << report;
    EXPECT_NE(report.find("display updates: 0 (0 on the audio thread)"), std::string::npos) << report;
}

// The host hears of each program the editor picks, of each MIDI selects and
// of a slider made with the markers: one display update each, from the
// editor's thread, none from the audio thread.
TEST_F(EditorEndToEnd, TheHostHearsOfProgramChanges) {
    Start(Then({{"--program", "3"}, PlayingHost()}));
    ASSERT_TRUE(Step("picked", {Then({At(ListRow(kProgramList, 6).centre()), {"click", "1"}})}, kProgramList));
    Command("report");
    ASSERT_TRUE(Reported("display updates: 1 (0 on the audio thread)"));

    Command("midi program 17");
    ASSERT_TRUE(Step("midi-program", {}, kProgramList));
    Command("report");
    ASSERT_TRUE(Reported("display updates: 2 (0 on the audio thread)"));

    // Program 17's second module: its slope, 1.0, linked to no slider, becomes
    // the master of a new one.
    ASSERT_TRUE(Step("module-page", {Then({At(kPageButton.centre()), {"click", "1"}})}, kPageButton));
    ASSERT_TRUE(Step("markers", {Then({At(kMarkersButton.centre()), {"click", "1"}})}, kMarkersButton));
    const Box slope = ModuleControl(1, vyk::kFieldQ);
    ASSERT_TRUE(Step("slider-made", {Then({At(slope.centre()), {"click", "1"}})}, slope));
    Command("report");
    ASSERT_TRUE(Reported("display updates: 3 (0 on the audio thread)"));

    const std::string report = Finish();
    EXPECT_NE(report.find("program: 17\n"), std::string::npos) << report;
    EXPECT_NE(report.find("  5  name \"Highpass\"  label \"Q\""), std::string::npos) << report;
}

}  // namespace
