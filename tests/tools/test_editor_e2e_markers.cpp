// Markers and message boxes end to end, in program 1, whose slider A has
// module 1's frequency as master and the frequencies of modules 4, 5 and 8
// as slaves, and whose slider C has module 2's delay time as master and
// module 6's as slave. With markers shown a double click is one marker
// click; a box leaves the host idling while it waits, and its answer
// finishes the edit that asked.
#include <cstdint>
#include <cstring>
#include <thread>

#include "tests/tools/EditorE2E.h"

namespace {

using namespace vyk::test;

// Module page places, in window coordinates: the eight panels as far as the
// window shows them, and three number fields.
const Box kModulePanels{vyk::layout::PanelRect(0).left, vyk::layout::PanelRect(0).top,
                        vyk::layout::PanelRect(vyk::kNumModules - 1).right, kWholeWindow.bottom - 1};
const Point kModule1Freq = ModuleControl(0, vyk::kFieldFreq).centre();    // the master of slider A
const Point kModule1Phase = ModuleControl(0, vyk::kFieldPhase).centre();  // shows 0.0
const Point kModule2Delay = ModuleControl(1, vyk::kFieldTC).centre();     // the master of slider C
// The OK button of a one-line "Edit Param" box.
constexpr Point kEditParamOk{502, 269};

// The program record of a saved program chunk (after its 44-byte header).
std::vector<uint8_t> SavedRecord(const std::string& path) {
    const std::string bytes = ReadFile(path);
    return bytes.size() > 44 ? std::vector<uint8_t>(bytes.begin() + 44, bytes.end()) : std::vector<uint8_t>();
}

// A big-endian number of the record at `offset`.
float Float(const std::vector<uint8_t>& record, size_t offset) {
    if (offset + 4 > record.size()) return NAN;
    const uint32_t bits = uint32_t(record[offset]) << 24 | uint32_t(record[offset + 1]) << 16 |
                          uint32_t(record[offset + 2]) << 8 | uint32_t(record[offset + 3]);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}
int16_t Int16(const std::vector<uint8_t>& record, size_t offset) {
    if (offset + 2 > record.size()) return -1;
    return int16_t(uint16_t(record[offset]) << 8 | record[offset + 1]);
}

size_t FreqAt(int m) { return offsetof(vyk::ourSettingsRecord, freq) + 4 * size_t(m); }
size_t TimeAt(int m) { return offsetof(vyk::ourSettingsRecord, TC) + 4 * size_t(m); }
size_t LinkAt(int s, int k) { return offsetof(vyk::ourSettingsRecord, panel.marked) + 2 * size_t(16 * s + k); }
size_t RatioAt(int s, int k) { return offsetof(vyk::ourSettingsRecord, panel.linkScaling) + 4 * size_t(16 * s + k); }

class MarkersEndToEnd : public EditorEndToEnd {
protected:
    std::vector<std::string> Click(Point at, int times = 1) const {
        return Then({At(at), {"click", "--repeat", std::to_string(times), "--delay", "80", "1"}});
    }
    void ModulePage() {
        ASSERT_TRUE(Step("module-page", {Then({At(kPageButton.centre()), {"click", "1"}})}, kWholeWindow));
    }

    // vykhost's count of idle calls and the longest one (ms), -1 unknown.
    static std::pair<long long, long long> Idles(const std::string& report) {
        long long calls = -1, longest = -1;
        const size_t at = report.find("editor idle: ");
        if (at != std::string::npos)
            std::sscanf(report.c_str() + at, "editor idle: %lld calls, longest %lld ms", &calls, &longest);
        return {calls, longest};
    }
};

// One session on program 1's module page: markers shown with the button or
// with Alt held, then one click or a double click on slider A's master.
// The program saved at the end, and the picture after the clicks.
struct Clicked {
    std::vector<uint8_t> record;
    cairo_surface_t* picture = nullptr;
};

TEST_F(MarkersEndToEnd, ADoubleClickWithMarkersShownIsOneClick) {
    auto session = [&](bool alt, int times) {
        const std::string how = std::string(alt ? "alt-" : "button-") + (times == 1 ? "click" : "double-click");
        Clicked out;
        Start({"--program", "1"});
        ModulePage();
        if (alt) {
            EXPECT_TRUE(Step(how + "-alt-down", {Then({At(400, 60), {"keydown", "alt"}})}, kModulePanels));
            EXPECT_TRUE(Step(how, {Click(kModule1Freq, times)}, kModulePanels));
            EXPECT_TRUE(Step(how + "-alt-up", {{"keyup", "alt"}}, kModulePanels));
        } else {
            EXPECT_TRUE(Step(how + "-markers", {Then({At(kMarkersButton.centre()), {"click", "1"}})}, kModulePanels));
            EXPECT_TRUE(Step(how, {Click(kModule1Freq, times)}, kModulePanels));
        }
        out.picture = cairo_surface_reference(last);
        Finish();
        out.record = SavedRecord(dir / "saved.fxp");
        return out;
    };
    Clicked once = session(false, 1);
    Clicked twice = session(false, 2);
    Clicked altOnce = session(true, 1);
    Clicked altTwice = session(true, 2);
    ASSERT_FALSE(once.record.empty());
    // One click took slider A with its slaves; the sliders after it moved
    // up: module 2's delay time now leads slider B.
    EXPECT_EQ(Int16(once.record, LinkAt(1, 0)), vyk::LinkFromField(1, vyk::kFieldTC));
    for (const Clicked* c : {&twice, &altOnce, &altTwice}) EXPECT_TRUE(c->record == once.record);
    // A double click shows what one click shows: no field opened for typing.
    EXPECT_EQ(Differing(twice.picture, once.picture, kWholeWindow), 0);
    EXPECT_EQ(Differing(altTwice.picture, altOnce.picture, kWholeWindow), 0);
    for (Clicked* c : {&once, &twice, &altOnce, &altTwice}) cairo_surface_destroy(c->picture);
}

// Boxes over the editor while the host idles it: the zero-value box,
// answered by a click on OK after two seconds on show; the "Caution"
// question after a master's edit, answered with Return (the slaves follow)
// and with Escape (they keep their values and the ratio follows).
TEST_F(MarkersEndToEnd, ABoxWaitsForItsAnswerWhileTheHostIdles) {
    Start({"--program", "1"});
    ModulePage();
    ASSERT_TRUE(Step("markers", {Then({At(kMarkersButton.centre()), {"click", "1"}})}, kMarkersButton));
    ASSERT_TRUE(Step("zero-box", {Click(kModule1Phase)}, kWholeWindow));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_TRUE(Step("zero-box-ok", {Click(kEditParamOk)}, kWholeWindow));
    ASSERT_TRUE(Step("markers-off", {Then({At(kMarkersButton.centre()), {"click", "1"}})}, kMarkersButton));

    ASSERT_TRUE(Step(
        "master-typed",
        {Then({At(kModule1Freq), {"click", "--repeat", "2", "--delay", "80", "1", "type", "5"}}), {"key", "Return"}},
        kWholeWindow));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_TRUE(Step("caution-return", {{"key", "Return"}}, kWholeWindow));
    ASSERT_TRUE(Step(
        "delay-typed",
        {Then({At(kModule2Delay), {"click", "--repeat", "2", "--delay", "80", "1", "type", "100"}}), {"key", "Return"}},
        kWholeWindow));
    ASSERT_TRUE(Step("caution-escape", {{"key", "Escape"}}, kWholeWindow));

    const std::string report = Finish();
    // The host went on idling all along: many calls, none near the three
    // seconds the boxes stayed up.
    const auto [calls, longest] = Idles(report);
    EXPECT_GT(calls, 60) << report;
    EXPECT_GE(longest, 0) << report;
    EXPECT_LT(longest, 1000) << report;

    const std::vector<uint8_t> saved = SavedRecord(dir / "saved.fxp");
    ASSERT_FALSE(saved.empty());
    // The zero-value field made no slider.
    EXPECT_EQ(Int16(saved, LinkAt(4, 0)), 0);
    // OK: the master and its three slaves at 5 Hz.
    for (int m : {0, 3, 4, 7}) EXPECT_FLOAT_EQ(Float(saved, FreqAt(m)), 5.0f) << m;
    // Cancel: the master at 100 ms, the slave as it was, its ratio follows.
    EXPECT_NEAR(Float(saved, TimeAt(1)), 100.0f * 44.1f, 0.01f);
    EXPECT_NEAR(Float(saved, TimeAt(5)) / 44.1f, 277.7f, 0.1f);
    EXPECT_NEAR(Float(saved, RatioAt(2, 1)), Float(saved, TimeAt(5)) / Float(saved, TimeAt(1)), 1e-4f);
}

}  // namespace
