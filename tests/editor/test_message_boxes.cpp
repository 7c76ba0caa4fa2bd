// The editor's message boxes: every text and answer through a scripted
// answerer, the real box drawn in a headless frame and answered by scripted
// keys and clicks, the answer when no box can be shown, the box's own loop
// on a window (and a window that goes away), and the guard that lets no
// other edit in while a box shows.
#include <sys/stat.h>

#include <memory>

#include "tests/editor/DialogFixture.h"
#include "tests/platform/gui/GuiFixture.h"

namespace vyk::test {
namespace {

const char* const kLinkedCaution =
    "This (master) field is linked to other (slave) fields.\nDo you want changes in this field to affect the slave "
    "fields?";

enum class Call { kOk, kOkCancel, kMemory };

int16_t Ask(VykEditor* editor, Call call, const char* title, const char* message, const char* explanation) {
    switch (call) {
    case Call::kOk: return editor->ShowOkMessageBox(title, message, explanation);
    case Call::kOkCancel: return editor->ShowMessageBox(title, message, explanation);
    case Call::kMemory: editor->NotEnoughMemoryWarning(); return 0;
    }
    return 0;
}

TEST(MessageBoxes, EveryBoxAndAnswerThroughTheAnswerer) {
    struct Case {
        Call call;
        const char* title;
        const char* message;
        const char* explanation;
        int16_t answer;
        ScriptedBoxes::Box box;
        int16_t result;
    };
    const Case cases[] = {
        {Call::kOk, "Vykarion", "Edit Param", "There was no available marker", 1,
         {BoxKind::kOk, "Vykarion", "Edit Param", "There was no available marker"}, 1},
        {Call::kOk, "Vykarion", "Edit Param", "You can't link from a field whose value is zero", 1,
         {BoxKind::kOk, "Vykarion", "Edit Param", "You can't link from a field whose value is zero"}, 1},
        {Call::kOk, "Vykarion", "Edit Param", "You can't link to a field whose value is zero", 1,
         {BoxKind::kOk, "Vykarion", "Edit Param", "You can't link to a field whose value is zero"}, 1},
        {Call::kOkCancel, "Vykarion", "Caution", kLinkedCaution, 1,
         {BoxKind::kOkCancel, "Vykarion", "Caution", kLinkedCaution}, 1},
        {Call::kOkCancel, "Vykarion", "Caution", kLinkedCaution, 2,
         {BoxKind::kOkCancel, "Vykarion", "Caution", kLinkedCaution}, 2},
        {Call::kMemory, nullptr, nullptr, nullptr, 1,
         {BoxKind::kCaution, "", "Not enough available memory to load Vykarion!",
          "You need more memory available to load the Vykarion plugin.  Try quitting another running app or "
          "installing more physical RAM."},
         0},
    };
    EditorOnInstance p;
    ScriptedBoxes answers;
    p.editor->setMessageBoxes(&answers);
    ASSERT_TRUE(p.editor->openHeadless());
    for (const Case& c : cases) {
        answers.shown.clear();
        answers.answer(c.answer);
        EXPECT_EQ(Ask(p.editor, c.call, c.title, c.message, c.explanation), c.result) << c.box.explanation;
        ASSERT_EQ(answers.shown.size(), 1u);
        EXPECT_EQ(answers.shown[0], c.box);
    }
    // The answerer stands in whether or not the editor is open.
    p.editor->close();
    answers.answer(1);
    EXPECT_EQ(p.editor->ShowOkMessageBox("Vykarion", "Edit Param", "x"), 1);
    p.editor->setMessageBoxes(nullptr);
    EXPECT_EQ(p.editor->ShowOkMessageBox("Vykarion", "Edit Param", "x"), kBoxCancel);
}

// Without an answerer and without a window to take input from, no box can
// show: the answer is Cancel, nothing is added to the frame, and the
// memory caution leaves its line on standard error instead.
TEST(MessageBoxes, NoBoxWithoutAWayToAnswerIt) {
    EditorOnInstance p;
    for (Call call : {Call::kOk, Call::kOkCancel}) EXPECT_EQ(Ask(p.editor, call, "Vykarion", "m", "e"), kBoxCancel);
    ASSERT_TRUE(p.editor->openHeadless());
    const int32_t views = p.frame()->getNbViews();
    for (Call call : {Call::kOk, Call::kOkCancel}) EXPECT_EQ(Ask(p.editor, call, "Vykarion", "m", "e"), kBoxCancel);
    testing::internal::CaptureStderr();
    p.editor->NotEnoughMemoryWarning();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Not enough available memory to load Vykarion!"),
              std::string::npos);
    EXPECT_EQ(p.frame()->getNbViews(), views);
    EXPECT_EQ(p.frame()->getModalView(), nullptr);
    EXPECT_FALSE(p.editor->modalBoxes().isShowing());
}

// The real box, answered by keys and clicks.
TEST(MessageBoxes, TheRealBoxAnswersKeysAndClicks) {
    EditorOnInstance p;
    ASSERT_TRUE(p.editor->openHeadless());
    gui::CFrame* frame = p.frame();
    ModalBoxes& boxes = p.editor->modalBoxes();
    auto box = [&] { return boxes.view(); };
    auto key = [](int32_t virt) { return [virt](gui::CFrame& f) { Press(f, Key(virt)); }; };
    auto click = [&](auto rect) { return [&, rect](gui::CFrame& f) { Click(f, Centre((box()->*rect)())); }; };
    const Step pressOkDragOffRelease = [&](gui::CFrame& f) {
        f.onMouseDown(Centre(box()->okRect()), gui::kLButton, 0);
        f.onMouseMoved(gui::CPoint(5, 5), gui::kLButton);
        f.onMouseUp(gui::CPoint(5, 5), 0);
    };
    const Step elsewhereAndOtherKeys = [&](gui::CFrame& f) {
        Click(f, gui::CPoint(3, 3));
        Click(f, gui::CPoint(box()->boxRect().left + 5, box()->boxRect().top + 40));
        for (int32_t virt : {vst::VKEY_TAB, vst::VKEY_UP, vst::VKEY_SPACE, vst::VKEY_BACK}) Press(f, Key(virt));
        Press(f, Char(U'x'));
    };
    struct Case {
        const char* what;
        BoxKind kind;
        std::vector<Step> steps;
        int16_t answer;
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
        {"a press dragged off OK", BoxKind::kOkCancel, {pressOkDragOffRelease}, 2},
        {"nothing", BoxKind::kOkCancel, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool sawBox = false;
        std::vector<Step> steps{[&](gui::CFrame& f) {
            sawBox = box() && f.getModalView() == box() && box()->kind() == c.kind;
            EXPECT_EQ(box()->cancelRect().isEmpty(), c.kind != BoxKind::kOkCancel);
        }};
        steps.insert(steps.end(), c.steps.begin(), c.steps.end());
        boxes.setHeadlessInput(Steps(steps));
        const int32_t views = frame->getNbViews();
        const int16_t answer = c.kind == BoxKind::kCaution ? boxes.Show(c.kind, nullptr, "m", "e")
                               : c.kind == BoxKind::kOk    ? p.editor->ShowOkMessageBox("Vykarion", "Edit Param", "e")
                                                           : p.editor->ShowMessageBox("Vykarion", "Caution", "e");
        EXPECT_EQ(answer, c.answer);
        EXPECT_TRUE(sawBox);
        EXPECT_EQ(frame->getNbViews(), views);
        EXPECT_EQ(frame->getModalView(), nullptr);
        EXPECT_FALSE(boxes.isShowing());
    }
}

// The box is drawn over the editor and leaves no trace; review images of
// each kind go to the build folder.
TEST(MessageBoxes, TheBoxIsDrawnOverTheEditorAndGoesAgain) {
    EditorOnInstance p;
    ASSERT_TRUE(p.editor->openHeadless());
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
        uint32_t veiled = 0, middle = 0;
        p.editor->modalBoxes().setHeadlessInput(Steps({[&](gui::CFrame& f) {
            f.idle();
            veiled = guitest::Pixel(&f, 2, 2);
            const gui::CRect& box = p.editor->modalBoxes().view()->boxRect();
            middle = guitest::Pixel(&f, box.left + 10, box.bottom - 10);
            EXPECT_TRUE(f.writePng(ReviewImage(c.file).c_str()));
            Press(f, Key(vst::VKEY_RETURN));
        }}));
        EXPECT_EQ(p.editor->modalBoxes().Show(c.kind, c.title, c.message, c.explanation), kBoxOk);
        EXPECT_NE(veiled, corner);                       // the veil darkens the editor
        EXPECT_EQ(middle, guitest::Rgb({0x27, 0x2b, 0x32, 255}));  // the box's panel
        EXPECT_EQ(guitest::Pixel(frame, 2, 2), corner);  // and all of it goes again
    }
}

// A box shown while a text field is being edited lets neither that field
// nor anything else hear of the input it takes.
TEST(MessageBoxes, NothingBehindTheBoxHearsOfItsInput) {
    EditorOnInstance p;
    ASSERT_TRUE(p.editor->openHeadless());
    gui::CFrame* frame = p.frame();
    guitest::Recorder heard;
    auto* field = new gui::CTextEdit(gui::CRect(10, 10, 110, 30), &heard, 1, "100");
    frame->addView(field);
    frame->setFocusView(field);
    ASSERT_TRUE(field->isEditing());
    p.editor->modalBoxes().setHeadlessInput(Steps({[&](gui::CFrame& f) {
        // A second box while this one shows is refused at once.
        EXPECT_EQ(p.editor->ShowOkMessageBox("Vykarion", "again", "e"), kBoxCancel);
        Click(f, gui::CPoint(400, 5));  // outside the field and the box
        Click(f, gui::CPoint(20, 20));  // on the field
        Press(f, Char(U'7'));
        Press(f, Key(vst::VKEY_TAB));
        Press(f, Key(vst::VKEY_RETURN));
    }}));
    EXPECT_EQ(p.editor->ShowMessageBox("Vykarion", "Caution", "e"), kBoxOk);
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(frame->getFocusView(), field);
    EXPECT_TRUE(heard.values.empty());
    EXPECT_EQ(field->editText(), U"100");
    // After the box the field works as before.
    Click(*frame, gui::CPoint(400, 5));
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(heard.values.size(), 1u);
}

// A click that ends a field's edit, where the edit asks a question, is spent
// on the question: it does not go on to the control under the pointer.
TEST(MessageBoxes, AClickThatLedToABoxIsSpent) {
    EditorOnInstance p;
    ASSERT_TRUE(p.editor->openHeadless());
    gui::CFrame* frame = p.frame();
    struct Asking : gui::CControlListener {
        VykEditor* editor;
        int16_t answer = 0;
        int buttonChanges = 0;
        void valueChanged(gui::CDrawContext*, gui::CControl* control) override {
            if (control->getTag() == 1) answer = editor->ShowMessageBox("Vykarion", "Caution", kLinkedCaution);
            else ++buttonChanges;
        }
    } asking;
    asking.editor = p.editor;
    auto* field = new gui::CTextEdit(gui::CRect(10, 10, 110, 30), &asking, 1, "100");
    auto* button = new gui::COnOffButton(gui::CRect(200, 10, 240, 30), &asking, 2, nullptr);
    frame->addView(field);
    frame->addView(button);
    frame->setFocusView(field);
    p.editor->modalBoxes().setHeadlessInput(Steps({[](gui::CFrame& f) {
        f.onMouseUp(gui::CPoint(220, 20), 0);  // the release of the click that ended the edit
        Press(f, Key(vst::VKEY_ESCAPE));
    }}));
    Click(*frame, gui::CPoint(220, 20));
    EXPECT_EQ(asking.answer, kBoxCancel);
    EXPECT_EQ(asking.buttonChanges, 0);
    EXPECT_EQ(button->getValue(), 0.0f);
    Click(*frame, gui::CPoint(220, 20));  // the next click reaches it
    EXPECT_EQ(asking.buttonChanges, 1);
}

// On a window, the box's loop pumps the window's input until an answer, and
// gives up with Cancel when the window goes away.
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
        bool isAlive() const override { return pumps < dieAfter; }
        static inline std::function<void(gui::CFrame&)> script;
        static inline int pumps = 0, presents = 0, dieAfter = 1000;
        static inline bool focus = false;
    };
    static std::unique_ptr<gui::PlatformWindow> Make(void*, int32_t, int32_t) { return std::make_unique<Window>(); }

    void SetUp() override {
        InstallEditorResources();
        saved_ = gui::GetPlatformWindowFactory();
        gui::SetPlatformWindowFactory(&Make);
        Window::script = nullptr;
        Window::pumps = Window::presents = 0;
        Window::dieAfter = 1000;
    }
    void TearDown() override { gui::SetPlatformWindowFactory(saved_); }
    gui::PlatformWindowFactory saved_ = nullptr;
};

TEST_F(OnAWindow, TheLoopPumpsTheWindowUntilAnAnswer) {
    EditorOnInstance p;
    ASSERT_TRUE(p.editor->open(reinterpret_cast<void*>(uintptr_t(0x400001))));
    static bool typingCameHere = false;
    Window::script = [](gui::CFrame& f) {
        typingCameHere = Window::focus;
        Press(f, Key(vst::VKEY_ESCAPE));
    };
    EXPECT_EQ(p.editor->ShowMessageBox("Vykarion", "Caution", "e"), kBoxCancel);
    EXPECT_EQ(Window::pumps, 3);
    EXPECT_TRUE(typingCameHere);
    EXPECT_GT(Window::presents, 0);
    EXPECT_FALSE(Window::focus);  // and goes back where it went
    EXPECT_EQ(p.frame()->getModalView(), nullptr);

    Window::pumps = 0;
    Window::script = [](gui::CFrame& f) { Press(f, Key(vst::VKEY_RETURN)); };
    EXPECT_EQ(p.editor->ShowOkMessageBox("Vykarion", "Edit Param", "e"), kBoxOk);
}

TEST_F(OnAWindow, AWindowThatGoesAwayAnswersCancel) {
    EditorOnInstance p;
    ASSERT_TRUE(p.editor->open(reinterpret_cast<void*>(uintptr_t(0x400001))));
    Window::dieAfter = 5;
    EXPECT_EQ(p.editor->ShowOkMessageBox("Vykarion", "Edit Param", "e"), kBoxCancel);
    EXPECT_EQ(Window::pumps, 5);
    EXPECT_EQ(p.frame()->getModalView(), nullptr);
    EXPECT_FALSE(p.editor->modalBoxes().isShowing());
}

}  // namespace
}  // namespace vyk::test
