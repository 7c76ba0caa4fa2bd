// The editor's message boxes: every text and answer through a scripted
// answerer, the real box drawn in a headless frame and answered later by
// keys and clicks (the asker returns at once), boxes asked while one shows,
// the answer when no box can be shown, boxes dropped when the editor
// closes, the box on a window pumped by the editor's idle, and the guard
// that lets no other edit in while a box shows.
#include <sys/stat.h>

#include <memory>
#include <optional>

#include "tests/editor/DialogFixture.h"
#include "tests/platform/gui/GuiFixture.h"

namespace vyk::test {
namespace {

const char* const kLinkedCaution =
    "This (master) field is linked to other (slave) fields.\nDo you want changes in this field to affect the slave "
    "fields?";

enum class Call { kOk, kOkCancel, kMemory };

// Asks for a box as the editor's callers do; the answer, once given, lands
// in *answer.
void Ask(VykEditor* editor, Call call, const char* title, const char* message, const char* explanation,
         std::optional<int16_t>* answer) {
    auto keep = [answer](int16_t a) { *answer = a; };
    switch (call) {
    case Call::kOk: editor->ShowOkMessageBox(title, message, explanation, keep); break;
    case Call::kOkCancel: editor->ShowMessageBox(title, message, explanation, keep); break;
    case Call::kMemory: editor->NotEnoughMemoryWarning(); break;
    }
}

TEST(MessageBoxes, EveryBoxAndAnswerThroughTheAnswerer) {
    struct Case {
        Call call;
        const char* title;
        const char* message;
        const char* explanation;
        int16_t answer;
        ScriptedBoxes::Box box;
        std::optional<int16_t> result;
    };
    const Case cases[] = {
        {Call::kOk,
         "Vykarion",
         "Edit Param",
         "There was no available marker",
         1,
         {BoxKind::kOk, "Vykarion", "Edit Param", "There was no available marker"},
         1},
        {Call::kOk,
         "Vykarion",
         "Edit Param",
         "You can't link from a field whose value is zero",
         1,
         {BoxKind::kOk, "Vykarion", "Edit Param", "You can't link from a field whose value is zero"},
         1},
        {Call::kOk,
         "Vykarion",
         "Edit Param",
         "You can't link to a field whose value is zero",
         1,
         {BoxKind::kOk, "Vykarion", "Edit Param", "You can't link to a field whose value is zero"},
         1},
        {Call::kOkCancel,
         "Vykarion",
         "Caution",
         kLinkedCaution,
         1,
         {BoxKind::kOkCancel, "Vykarion", "Caution", kLinkedCaution},
         1},
        {Call::kOkCancel,
         "Vykarion",
         "Caution",
         kLinkedCaution,
         2,
         {BoxKind::kOkCancel, "Vykarion", "Caution", kLinkedCaution},
         2},
        {Call::kMemory,
         nullptr,
         nullptr,
         nullptr,
         1,
         {BoxKind::kCaution, "", "Not enough available memory to load Vykarion!",
          "You need more memory available to load the Vykarion plugin.  Try quitting another running app or "
          "installing more physical RAM."},
         std::nullopt},
    };
    EditorOnInstance p;
    ScriptedBoxes answers;
    p.editor->setMessageBoxes(&answers);
    ASSERT_TRUE(p.editor->openHeadless());
    for (const Case& c : cases) {
        answers.shown.clear();
        answers.answer(c.answer);
        std::optional<int16_t> answer;
        testing::internal::CaptureStderr();
        Ask(p.editor, c.call, c.title, c.message, c.explanation, &answer);
        // A memory caution that showed leaves no line behind.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(answer, c.result) << c.box.explanation;
        ASSERT_EQ(answers.shown.size(), 1u);
        EXPECT_EQ(answers.shown[0], c.box);
    }
    // The answerer stands in whether or not the editor is open.
    p.editor->close();
    answers.answer(1);
    std::optional<int16_t> answer;
    Ask(p.editor, Call::kOk, "Vykarion", "Edit Param", "x", &answer);
    EXPECT_EQ(answer, 1);
    p.editor->setMessageBoxes(nullptr);
    Ask(p.editor, Call::kOk, "Vykarion", "Edit Param", "x", &answer);
    EXPECT_EQ(answer, kBoxCancel);
}

// Without an answerer and without a window to take input from, no box can
// show: the answer is Cancel at once, nothing is added to the frame, and
// the memory caution leaves its line on standard error instead.
TEST(MessageBoxes, NoBoxWithoutAWayToAnswerIt) {
    EditorOnInstance p;
    std::optional<int16_t> answer;
    for (Call call : {Call::kOk, Call::kOkCancel}) {
        answer.reset();
        Ask(p.editor, call, "Vykarion", "m", "e", &answer);
        EXPECT_EQ(answer, kBoxCancel);
    }
    ASSERT_TRUE(p.editor->openHeadless());
    const int32_t views = p.frame()->getNbViews();
    for (Call call : {Call::kOk, Call::kOkCancel}) {
        answer.reset();
        Ask(p.editor, call, "Vykarion", "m", "e", &answer);
        EXPECT_EQ(answer, kBoxCancel);
    }
    testing::internal::CaptureStderr();
    p.editor->NotEnoughMemoryWarning();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Not enough available memory to load Vykarion!"),
              std::string::npos);
    EXPECT_EQ(p.frame()->getNbViews(), views);
    EXPECT_EQ(p.frame()->getModalView(), nullptr);
    EXPECT_FALSE(p.editor->modalBoxes().isShowing());
}

// A headless editor whose real boxes the test answers through the frame.
struct RealBoxes : EditorOnInstance {
    RealBoxes() {
        EXPECT_TRUE(editor->openHeadless());
        boxes().setHeadlessAnswers(true);
    }
    ModalBoxes& boxes() { return editor->modalBoxes(); }
    MessageBoxView* box() { return boxes().view(); }
};

// The real box: asking returns at once with the box up; keys and clicks
// answer it later, and only the answer runs the asker's callback.
TEST(MessageBoxes, TheRealBoxAnswersKeysAndClicksLater) {
    RealBoxes p;
    gui::CFrame* frame = p.frame();
    using Step = std::function<void(gui::CFrame&)>;
    auto key = [](int32_t virt) { return [virt](gui::CFrame& f) { Press(f, Key(virt)); }; };
    auto click = [&](auto rect) { return [&, rect](gui::CFrame& f) { Click(f, Centre((p.box()->*rect)())); }; };
    const Step pressOkDragOffRelease = [&](gui::CFrame& f) {
        f.onMouseDown(Centre(p.box()->okRect()), gui::kLButton, 0);
        f.onMouseMoved(gui::CPoint(5, 5), gui::kLButton);
        f.onMouseUp(gui::CPoint(5, 5), 0);
    };
    const Step elsewhereAndOtherKeys = [&](gui::CFrame& f) {
        Click(f, gui::CPoint(3, 3));
        Click(f, gui::CPoint(p.box()->boxRect().left + 5, p.box()->boxRect().top + 40));
        for (int32_t virt : {vst::VKEY_TAB, vst::VKEY_UP, vst::VKEY_SPACE, vst::VKEY_BACK}) Press(f, Key(virt));
        Press(f, Char(U'x'));
    };
    struct Case {
        const char* what;
        BoxKind kind;
        std::vector<Step> steps;
        std::optional<int16_t> answer;  // none: the box is still up
    };
    const Case cases[] = {
        {"Return", BoxKind::kOkCancel, {key(vst::VKEY_RETURN)}, 1},
        {"Enter", BoxKind::kOkCancel, {key(vst::VKEY_ENTER)}, 1},
        {"Escape", BoxKind::kOkCancel, {key(vst::VKEY_ESCAPE)}, 2},
        {"Escape, OK only", BoxKind::kOk, {key(vst::VKEY_ESCAPE)}, 1},
        {"Escape, caution", BoxKind::kCaution, {key(vst::VKEY_ESCAPE)}, 1},
        {"click OK", BoxKind::kOkCancel, {click(&MessageBoxView::okRect)}, 1},
        {"click Cancel", BoxKind::kOkCancel, {click(&MessageBoxView::cancelRect)}, 2},
        {"click OK, OK only", BoxKind::kOk, {click(&MessageBoxView::okRect)}, 1},
        {"other input, then Return", BoxKind::kOkCancel, {elsewhereAndOtherKeys, key(vst::VKEY_RETURN)}, 1},
        {"a press dragged off OK", BoxKind::kOkCancel, {pressOkDragOffRelease}, std::nullopt},
        {"other input only", BoxKind::kOkCancel, {elsewhereAndOtherKeys}, std::nullopt},
    };
    const int32_t views = frame->getNbViews();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int calls = 0;
        std::optional<int16_t> answer;
        p.boxes().Show(c.kind, c.kind == BoxKind::kCaution ? nullptr : "Vykarion", "m", "e", [&](int16_t a) {
            ++calls;
            answer = a;
        });
        ASSERT_NE(p.box(), nullptr);
        EXPECT_EQ(frame->getModalView(), p.box());
        EXPECT_EQ(p.box()->kind(), c.kind);
        EXPECT_EQ(p.box()->cancelRect().isEmpty(), c.kind != BoxKind::kOkCancel);
        EXPECT_FALSE(answer);
        for (const Step& step : c.steps) step(*frame);
        frame->idle();
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(calls, c.answer ? 1 : 0);
        EXPECT_EQ(p.boxes().isShowing(), !c.answer);
        // A box left up goes with the editor's next close, unanswered.
        if (!c.answer) p.boxes().dropAll();
        EXPECT_EQ(calls, c.answer ? 1 : 0);
        EXPECT_EQ(frame->getNbViews(), views);
        EXPECT_EQ(frame->getModalView(), nullptr);
    }
}

// The box is drawn over the editor and leaves no trace; review images of
// each kind go to the build folder.
TEST(MessageBoxes, TheBoxIsDrawnOverTheEditorAndGoesAgain) {
    RealBoxes p;
    gui::CFrame* frame = p.frame();
    frame->idle();
    const uint32_t corner = guitest::Pixel(frame, 2, 2);
    mkdir(VYK_DIALOG_REVIEW_DIR, 0755);
    struct Case {
        BoxKind kind;
        const char* title;
        const char* message;
        const char* explanation;
        const char* file;
    };
    const Case cases[] = {
        {BoxKind::kOkCancel, "Vykarion", "Caution", kLinkedCaution, "box-caution-question.png"},
        {BoxKind::kOk, "Vykarion", "Edit Param", "You can't link from a field whose value is zero", "box-ok.png"},
        {BoxKind::kCaution, nullptr, kMemoryWarningMessage, kMemoryWarningExplanation, "box-memory.png"},
    };
    for (const Case& c : cases) {
        std::optional<int16_t> answer;
        p.boxes().Show(c.kind, c.title, c.message, c.explanation, [&](int16_t a) { answer = a; });
        frame->idle();
        EXPECT_NE(guitest::Pixel(frame, 2, 2), corner);  // the veil darkens the editor
        const gui::CRect& box = p.box()->boxRect();
        EXPECT_EQ(guitest::Pixel(frame, box.left + 10, box.bottom - 10),
                  guitest::Rgb({0x27, 0x2b, 0x32, 255}));  // the box's panel
        EXPECT_TRUE(frame->writePng(ReviewImage(c.file).c_str()));
        Press(*frame, Key(vst::VKEY_RETURN));
        frame->idle();
        EXPECT_EQ(answer, kBoxOk);
        EXPECT_EQ(guitest::Pixel(frame, 2, 2), corner);  // and all of it goes again
    }
}

// A box shown while a text field is being edited lets neither that field
// nor anything else hear of the input it takes, the host's keys included.
TEST(MessageBoxes, NothingBehindTheBoxHearsOfItsInput) {
    RealBoxes p;
    gui::CFrame* frame = p.frame();
    guitest::Recorder heard;
    auto* field = new gui::CTextEdit(gui::CRect(10, 10, 110, 30), &heard, 1, "100");
    frame->addView(field);
    frame->setFocusView(field);
    ASSERT_TRUE(field->isEditing());
    std::optional<int16_t> answer;
    p.editor->ShowMessageBox("Vykarion", "Caution", "e", [&](int16_t a) { answer = a; });
    Click(*frame, gui::CPoint(400, 5));  // outside the field and the box
    Click(*frame, gui::CPoint(20, 20));  // on the field
    Press(*frame, Char(U'7'));
    Press(*frame, Key(vst::VKEY_TAB));
    // The host's keys go to the box as well: Alt shows no markers.
    auto hostKey = [&](int32_t virt, bool down) {
        return p.fx->dispatcher(down ? vst::effEditKeyDown : vst::effEditKeyUp, 0, virt, nullptr, 0.0f);
    };
    EXPECT_EQ(hostKey(vst::VKEY_ALT, true), 1);
    EXPECT_EQ(hostKey(vst::VKEY_ALT, false), 1);
    EXPECT_EQ(p.editor->markersButton->getValue(), 0.0f);
    EXPECT_FALSE(answer);
    EXPECT_EQ(hostKey(vst::VKEY_RETURN, true), 1);
    EXPECT_EQ(answer, kBoxOk);
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(frame->getFocusView(), field);
    EXPECT_TRUE(heard.values.empty());
    EXPECT_EQ(field->editText(), U"100");
    // After the box the field works as before.
    Click(*frame, gui::CPoint(400, 5));
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(heard.values.size(), 1u);
}

// One box at a time: a box asked for while another shows waits for its
// turn; each answer goes to its own asker. The boxes an answer asks for
// come before those already waiting.
TEST(MessageBoxes, BoxesAskedWhileOneShowsWaitTheirTurn) {
    RealBoxes p;
    gui::CFrame* frame = p.frame();
    std::vector<std::string> heard;
    auto note = [&heard](const char* who) {
        return [&heard, who](int16_t a) { heard.push_back(who + std::to_string(a)); };
    };
    p.editor->ShowMessageBox("Vykarion", "first", "e", [&](int16_t a) {
        heard.push_back("first" + std::to_string(a));
        // The answer carries on with two questions of its own.
        p.editor->ShowOkMessageBox("Vykarion", "first's own", "e", note("own"));
        p.editor->ShowMessageBox("Vykarion", "first's next", "e", note("next"));
    });
    p.editor->ShowMessageBox("Vykarion", "second", "e", note("second"));
    p.editor->ShowOkMessageBox("Vykarion", "third", "e", note("third"));
    EXPECT_EQ(p.boxes().waiting(), 2u);
    const std::vector<std::pair<int32_t, std::string>> answers = {{vst::VKEY_ESCAPE, "first2"},
                                                                  {vst::VKEY_RETURN, "own1"},
                                                                  {vst::VKEY_ESCAPE, "next2"},
                                                                  {vst::VKEY_RETURN, "second1"},
                                                                  {vst::VKEY_RETURN, "third1"}};
    std::vector<std::string> expected;
    for (const auto& [key, said] : answers) {
        ASSERT_NE(p.box(), nullptr) << said;
        EXPECT_EQ(frame->getModalView(), p.box());
        Press(*frame, Key(key));
        expected.push_back(said);
        EXPECT_EQ(heard, expected);
    }
    EXPECT_FALSE(p.boxes().isShowing());
    EXPECT_EQ(frame->getModalView(), nullptr);
}

// Closing the editor takes the box on show and the waiting ones: none of
// their callbacks runs, and the next open shows none.
TEST(MessageBoxes, ClosingDropsTheBoxesUnanswered) {
    RealBoxes p;
    int calls = 0;
    p.editor->ShowMessageBox("Vykarion", "Caution", "e", [&](int16_t) { ++calls; });
    p.editor->ShowOkMessageBox("Vykarion", "Edit Param", "e", [&](int16_t) { ++calls; });
    ASSERT_TRUE(p.boxes().isShowing());
    p.editor->close();
    EXPECT_FALSE(p.boxes().isShowing());
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(p.editor->openHeadless());
    EXPECT_EQ(p.frame()->getModalView(), nullptr);
    EXPECT_EQ(calls, 0);
}

// A click that ends a field's edit, where the edit asks a question, is spent
// on the question: it does not go on to the control under the pointer.
TEST(MessageBoxes, AClickThatLedToABoxIsSpent) {
    RealBoxes p;
    gui::CFrame* frame = p.frame();
    struct Asking : gui::CControlListener {
        VykEditor* editor;
        std::optional<int16_t> answer;
        int buttonChanges = 0;
        void valueChanged(gui::CDrawContext*, gui::CControl* control) override {
            if (control->getTag() == 1)
                editor->ShowMessageBox("Vykarion", "Caution", kLinkedCaution, [this](int16_t a) { answer = a; });
            else ++buttonChanges;
        }
    } asking;
    asking.editor = p.editor;
    auto* field = new gui::CTextEdit(gui::CRect(10, 10, 110, 30), &asking, 1, "100");
    auto* button = new gui::COnOffButton(gui::CRect(200, 10, 240, 30), &asking, 2, nullptr);
    frame->addView(field);
    frame->addView(button);
    frame->setFocusView(field);
    Click(*frame, gui::CPoint(220, 20));
    ASSERT_NE(p.box(), nullptr);
    Press(*frame, Key(vst::VKEY_ESCAPE));
    EXPECT_EQ(asking.answer, kBoxCancel);
    EXPECT_EQ(asking.buttonChanges, 0);
    EXPECT_EQ(button->getValue(), 0.0f);
    Click(*frame, gui::CPoint(220, 20));  // the next click reaches it
    EXPECT_EQ(asking.buttonChanges, 1);
}

// On a window, asking returns without touching the window: the host's
// idle calls hand the window's input to the box as to any view, and the
// box takes the typing while it shows.
class OnAWindow : public testing::Test {
protected:
    class Window : public gui::PlatformWindow {
    public:
        void present(cairo_surface_t*, const cairo_region_t*) override { ++presents; }
        void pumpEvents(gui::CFrame& frame) override {
            ++pumps;
            if (script && pumps == 3) script(frame);
        }
        void setKeyboardFocus(bool take) override { focus = take; }
        static inline std::function<void(gui::CFrame&)> script;
        static inline int pumps = 0, presents = 0;
        static inline bool focus = false;
    };
    static std::unique_ptr<gui::PlatformWindow> Make(void*, int32_t, int32_t) { return std::make_unique<Window>(); }

    void SetUp() override {
        InstallEditorResources();
        saved_ = gui::GetPlatformWindowFactory();
        gui::SetPlatformWindowFactory(&Make);
        Window::script = nullptr;
        Window::pumps = Window::presents = 0;
        Window::focus = false;
    }
    void TearDown() override { gui::SetPlatformWindowFactory(saved_); }
    gui::PlatformWindowFactory saved_ = nullptr;
};

TEST_F(OnAWindow, TheHostsIdleCallsBringTheAnswer) {
    EditorOnInstance p;
    ASSERT_TRUE(p.editor->open(reinterpret_cast<void*>(uintptr_t(0x400001))));
    static bool typingCameHere = false;
    Window::script = [](gui::CFrame& f) {
        typingCameHere = Window::focus;
        Press(f, Key(vst::VKEY_ESCAPE));
    };
    std::optional<int16_t> answer;
    p.editor->ShowMessageBox("Vykarion", "Caution", "e", [&](int16_t a) { answer = a; });
    EXPECT_EQ(Window::pumps, 0);  // asking returned at once
    EXPECT_TRUE(Window::focus);
    for (int i = 0; i < 2; ++i) p.editor->idle();
    EXPECT_FALSE(answer);
    EXPECT_GT(Window::presents, 0);  // the box was drawn meanwhile
    p.editor->idle();
    EXPECT_EQ(answer, kBoxCancel);
    EXPECT_TRUE(typingCameHere);
    EXPECT_FALSE(Window::focus);  // and goes back where it went
    EXPECT_EQ(p.frame()->getModalView(), nullptr);
}

}  // namespace
}  // namespace vyk::test
