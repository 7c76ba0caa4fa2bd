// The editor end to end around its two pages: Alt and the list keys as a
// window manager and a user send them, numbers typed far beyond a slider's
// range, and the notes and description fields at the length the program
// keeps.
#include <cstddef>
#include <cstring>
#include <string>

#include "tests/tools/EditorE2E.h"

namespace {

using namespace vyk::test;

using vyk::layout::ColumnField;
constexpr Box kColumns{330, 70, 732, 462};  // the slider columns and the notes
const Box kValueB = ColumnField(1, vyk::layout::kValueFieldY, ImageSize(vyk::kImageValueBack));
const Box kValueC = ColumnField(2, vyk::layout::kValueFieldY, ImageSize(vyk::kImageValueBack));
const Box kMinC = ColumnField(2, vyk::layout::kMinFieldY, ImageSize(vyk::kImageMinBack));
const Box kDescA = ColumnField(0, vyk::layout::kDescFieldY, ImageSize(vyk::kImageUnitsBack));
constexpr Box kNotes = vyk::layout::kComment;
// Module 1's source and process menus on the module page; on the main page
// they would lie over rows 1 to 6 of the category list.
const Box kModule1Source = ModuleControl(0, vyk::kFieldWave);
const Box kModule1Process = ModuleControl(0, vyk::kFieldProcess);

// A pixel at the right end of a list's row, inside its selection.
int SelectionRight(const Box& list) { return list.right - 3; }

// The record of a program chunk (after its header), and one text field of it.
std::string Record(const std::string& chunk) { return chunk.size() > 44 ? chunk.substr(44) : std::string(); }
std::string RecordText(const std::string& chunk, size_t offset, size_t width) {
    const std::string record = Record(chunk);
    if (record.size() < offset + width) return "<short chunk>";
    const char* text = record.data() + offset;
    return std::string(text, strnlen(text, width));
}

class EditorPages : public EditorEndToEnd {
protected:
    // The program as a session that does nothing saves it.
    std::string Untouched(const std::string& program) {
        const std::string saved = dir / "untouched.fxp";
        const pid_t run = Spawn({VYKHOST_PATH, "gui", VYKARION_PATH, "--program", program, "--screenshot",
                                 dir / "untouched.png", "--after", "0", "--save-program", saved},
                                display, dir / "untouched.txt");
        EXPECT_EQ(Wait(run), 0) << ReadFile(dir / "untouched.txt");
        return ReadFile(saved);
    }
    // Opens the field at `b` for typing: a double click selects its text.
    std::vector<std::string> Edit(Box b) const {
        return Then({At(b.centre()), {"click", "--repeat", "2", "--delay", "80", "1"}});
    }
    static std::vector<std::string> Type(const std::string& text) { return {"type", "--delay", "4", "--", text}; }
};

// A tap of Alt on the main page, as a window manager's shortcut sends it,
// leaves the module panels off the page: the click meant for the category
// list selects the category, and no field of the program changes.
TEST_F(EditorPages, AltOnTheMainPageLeavesTheListsInReach) {
    const std::string untouched = Untouched("3");
    Start({"--program", "3"});
    cairo_surface_t* opened = cairo_surface_reference(last);
    // Row 2, "Delay", where module 1's source menu lies on the module page.
    ASSERT_TRUE(
        Step("alt-then-category",
             {{"key", "alt"}, Then({At(kModule1Source.centre().x, ListRow(kCategoryList, 2).top + 1), {"click", "1"}})},
             kCategoryList));
    EXPECT_EQ(PixelAt(last, SelectionRight(kCategoryList), ListRow(kCategoryList, 2).top + 1),
              0x000000u);  // selected, with the focus
    EXPECT_EQ(Differing(last, opened, kModule1Process), 0);
    EXPECT_EQ(Differing(last, opened, kColumns), 0);
    // Held and let go again, then a click on "Flanger" over module 1's
    // process menu.
    ASSERT_TRUE(Step("alt-held-then-category",
                     {{"keydown", "alt"},
                      {"keyup", "alt"},
                      Then({At(kModule1Process.centre().x, ListRow(kCategoryList, 7).centre().y), {"click", "1"}})},
                     kCategoryList));
    EXPECT_EQ(PixelAt(last, SelectionRight(kCategoryList), ListRow(kCategoryList, 7).top + 1), 0x000000u);
    EXPECT_EQ(Differing(last, opened, kColumns), 0);
    cairo_surface_destroy(opened);

    const std::string report = Finish();
    EXPECT_NE(report.find("program: 3\n"), std::string::npos) << report;
    const std::string saved = ReadFile(dir / "saved.fxp");
    ASSERT_FALSE(Record(untouched).empty());
    EXPECT_TRUE(Record(saved) == Record(untouched)) << "the session changed the program";
}

// On the module page the lists are out of sight, and the arrow keys leave
// the program alone; Alt there still shows the slider markers. Back on the
// main page the keys move through the list again. The focused list's
// selection is black, the other's blue.
TEST_F(EditorPages, ArrowKeysOnTheModulePageKeepTheProgram) {
    Start({"--program", "3"});
    // A click on the current program's row gives the program list the focus.
    ASSERT_TRUE(
        Step("program-list-focused", {Then({At(ListRow(kProgramList, 3).centre()), {"click", "1"}})}, kProgramList));
    EXPECT_EQ(PixelAt(last, SelectionRight(kProgramList), ListRow(kProgramList, 3).top + 1), 0x000000u);
    EXPECT_EQ(PixelAt(last, SelectionRight(kCategoryList), kCategoryList.top + 1), 0x255889u);
    ASSERT_TRUE(Step("module-page", {Then({At(kPageButton.centre()), {"click", "1"}})}, kWholeWindow));
    cairo_surface_t* modulePage = cairo_surface_reference(last);
    ASSERT_TRUE(StepStill("down-up-down", {{"key", "Down", "Up", "Down", "Tab", "Down"}}));
    EXPECT_EQ(Differing(last, modulePage, kWholeWindow), 0);
    cairo_surface_destroy(modulePage);
    // Alt held shows the markers: column A's master field shows "A".
    ASSERT_TRUE(Step("alt-held", {{"keydown", "alt"}}, kWholeWindow));
    ASSERT_TRUE(Step("alt-released", {{"keyup", "alt"}}, kWholeWindow));
    ASSERT_TRUE(Step("main-page", {Then({At(kPageButton.centre()), {"click", "1"}})}, kProgramList));
    // The same row, still focused.
    EXPECT_EQ(PixelAt(last, SelectionRight(kProgramList), ListRow(kProgramList, 3).top + 1), 0x000000u);
    ASSERT_TRUE(Step("down-on-the-main-page", {{"key", "Down"}}, kProgramList));
    EXPECT_EQ(PixelAt(last, SelectionRight(kProgramList), ListRow(kProgramList, 4).top + 1), 0x000000u);

    const std::string report = Finish();
    EXPECT_NE(report.find("program: 4\n"), std::string::npos) << report;
}

// Typed values beyond the range, however far, are limited to it; an end of
// the range must be finite.
TEST_F(EditorPages, NumbersBeyondTheRangeAreLimited) {
    Start({"--program", "3"});  // A: 0 to 20; B: 0 to 200; C: 0 to 250
    ASSERT_TRUE(Step("value-a-1e999", {Then({Edit(kValueA), Type("1e999")}), {"key", "Return"}}, kValueA));
    ASSERT_TRUE(
        Step("value-b-nines", {Then({Edit(kValueB), Type(std::string(300, '9'))}), {"key", "Return"}}, kValueB));
    cairo_surface_t* before = cairo_surface_reference(last);
    ASSERT_TRUE(Step("min-c-typed", {Then({Edit(kMinC), Type("-1e999")})}, kMinC));
    ASSERT_TRUE(StepStill("min-c-refused", {{"key", "Return"}}));
    EXPECT_EQ(Differing(last, before, kColumns), 0);
    cairo_surface_destroy(before);
    ASSERT_TRUE(Step("value-c-minus-inf", {Then({Edit(kValueC), Type("-inf")}), {"key", "Return"}}, kValueC));

    const std::string report = Finish();
    EXPECT_EQ(Parameter(report, 0).first, "20.00") << report;
    EXPECT_NEAR(Parameter(report, 0).second, 1.0, 1e-6) << report;
    EXPECT_EQ(Parameter(report, 1).first, "200.00") << report;
    EXPECT_EQ(Parameter(report, 2).first, "0.00") << report;
    EXPECT_NEAR(Parameter(report, 2).second, 0.0, 1e-6) << report;
    const std::string saved = ReadFile(dir / "saved.fxp");
    ASSERT_GT(saved.size(), 44 + offsetof(vyk::ourSettingsRecord, panel.sliderMin) + 12);
    // Column C's minimum, big-endian: still 0.
    const size_t minC = 44 + offsetof(vyk::ourSettingsRecord, panel.sliderMin) + 2 * sizeof(float);
    EXPECT_EQ(saved.substr(minC, 4), std::string(4, '\0'));
}

// The notes field stops taking characters at the 157 the program keeps, and
// a description field at 31: typing on shows nothing new, and what showed
// is what is saved.
TEST_F(EditorPages, NotesAndDescriptionStopAtTheStoredLength) {
    std::string notes;
    while (notes.size() < 157) notes += "Notes that run on and on ";
    notes.resize(157);
    const std::string desc = "A description of 31 characters.";
    ASSERT_EQ(desc.size() + 1, 32u);
    Start({"--program", "3"});

    ASSERT_TRUE(Step("notes-typed", {Then({Edit(kNotes), Type(notes)})}, kNotes));
    cairo_surface_t* full = cairo_surface_reference(last);
    ASSERT_TRUE(StepStill("notes-typed-on", {Type(" and this is more than fits")}));
    EXPECT_EQ(Differing(last, full, kNotes), 0);
    cairo_surface_destroy(full);
    ASSERT_TRUE(Step("notes-stored", {{"key", "Return"}}, kNotes));

    ASSERT_TRUE(Step("desc-typed", {Then({Edit(kDescA), Type(desc)})}, kDescA));
    full = cairo_surface_reference(last);
    ASSERT_TRUE(StepStill("desc-typed-on", {Type("xyz12")}));
    EXPECT_EQ(Differing(last, full, kDescA), 0);
    cairo_surface_destroy(full);
    ASSERT_TRUE(Step("desc-stored", {{"key", "Return"}}, kDescA));

    Finish();
    const std::string saved = ReadFile(dir / "saved.fxp");
    EXPECT_EQ(RecordText(saved, offsetof(vyk::ourSettingsRecord, panel.kCommentS), vyk::kCommentLen), notes);
    EXPECT_EQ(RecordText(saved, offsetof(vyk::ourSettingsRecord, panel.kDescS), vyk::kDescLen), desc);
}

}  // namespace
