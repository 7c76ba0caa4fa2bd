// The editor base: opening on a window (through a stand-in for the window
// system), opening headless, closing, idling, parameter news from other
// threads, edit gestures and rendering to a file.
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <thread>

#include "tests/platform/gui/GuiFixture.h"

namespace guitest {
namespace {

// A window that records what it is asked to show and hands the frame the
// input a test scripted for it.
class FakeWindow : public PlatformWindow {
public:
    FakeWindow() { ++alive; }
    ~FakeWindow() override { --alive; }
    void present(cairo_surface_t*, const cairo_region_t* area) override {
        cairo_rectangle_int_t e;
        cairo_region_get_extents(area, &e);
        presented.push_back(CRect(e.x, e.y, e.x + e.width, e.y + e.height));
    }
    void pumpEvents(CFrame& frame) override {
        if (script) script(frame);
        script = nullptr;
    }
    void setKeyboardFocus(bool take) override { focus = take; }

    static inline int alive = 0;
    static inline std::vector<CRect> presented;
    static inline std::function<void(CFrame&)> script;
    static inline bool focus = false;
    static inline bool refuse = false;
};

std::unique_ptr<PlatformWindow> MakeFakeWindow(void*, int32_t, int32_t) {
    if (FakeWindow::refuse) return nullptr;
    return std::make_unique<FakeWindow>();
}

void* const kSomeWindow = reinterpret_cast<void*>(uintptr_t(0x2A00001));

class EditorBase : public testing::Test {
protected:
    void SetUp() override {
        TestEffect::gestures.clear();
        FakeWindow::presented.clear();
        FakeWindow::refuse = false;
        SetPlatformWindowFactory(&MakeFakeWindow);
        editor = new TestEditor(&effect);
    }
    void TearDown() override { SetPlatformWindowFactory(nullptr); }
    TestEffect effect;  // deletes the editor
    TestEditor* editor;
};

TEST_F(EditorBase, RegistersWithTheEffect) {
    EXPECT_EQ(effect.getEditor(), editor);
    EXPECT_TRUE(effect.getAeffect()->flags & vst::effFlagsHasEditor);
    vst::ERect* rect = nullptr;
    EXPECT_EQ(effect.dispatcher(vst::effEditGetRect, 0, 0, &rect, 0.0f), 1);
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->right, 200);
    EXPECT_EQ(rect->bottom, 150);
}

// No window, no window system, or a window that cannot be made: a clean
// refusal that leaves the editor closed and able to open later.
TEST_F(EditorBase, OpenFailsCleanly) {
    EXPECT_FALSE(editor->open(nullptr));
    FakeWindow::refuse = true;
    EXPECT_EQ(effect.dispatcher(vst::effEditOpen, 0, 0, kSomeWindow, 0.0f), 0);
    SetPlatformWindowFactory(nullptr);
    EXPECT_FALSE(editor->open(kSomeWindow));
    EXPECT_FALSE(editor->isOpen());
    EXPECT_EQ(editor->getFrame(), nullptr);
    EXPECT_EQ(FakeWindow::alive, 0);
    effect.dispatcher(vst::effEditIdle, 0, 0, nullptr, 0.0f);  // harmless while closed
    effect.dispatcher(vst::effEditClose, 0, 0, nullptr, 0.0f);

    SetPlatformWindowFactory(&MakeFakeWindow);
    FakeWindow::refuse = false;
    EXPECT_EQ(effect.dispatcher(vst::effEditOpen, 0, 0, kSomeWindow, 0.0f), 1);
    EXPECT_TRUE(editor->isOpen());
    EXPECT_TRUE(editor->getFrame()->isOpen());
    EXPECT_EQ(FakeWindow::alive, 1);
}

TEST_F(EditorBase, OpeningAgainClosesTheFirstAndLoopsLeaveNothing) {
    int made = 0, destroyed = 0;
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(i % 2 ? editor->openHeadless() : editor->open(kSomeWindow));
        EXPECT_EQ(FakeWindow::alive, i % 2 ? 0 : 1);
        editor->getFrame()->addView(new ProbeView(CRect(0, 0, 10, 10), kRedCColor, &destroyed));
        ++made;
        editor->idle();
        if (i % 3 == 0) editor->close();
    }
    editor->close();
    EXPECT_EQ(editor->opens, 50);
    EXPECT_EQ(destroyed, made);
    EXPECT_EQ(FakeWindow::alive, 0);
    EXPECT_FALSE(editor->isOpen());
}

// Idle hands the window's input to the frame and shows what was redrawn.
TEST_F(EditorBase, IdlePumpsInputAndShowsTheDamage) {
    ASSERT_TRUE(editor->open(kSomeWindow));
    auto* view = new ProbeView(CRect(20, 30, 40, 50), kRedCColor);
    editor->getFrame()->addView(view);
    editor->idle();
    ASSERT_FALSE(FakeWindow::presented.empty());
    EXPECT_EQ(FakeWindow::presented.back(), CRect(0, 0, 200, 150));  // all of it at first

    FakeWindow::presented.clear();
    FakeWindow::script = [](CFrame& frame) {
        frame.onMouseDown(CPoint(25, 35), kLButton, 0);
        frame.onMouseUp(CPoint(25, 35), 0);
        vst::VstKeyCode key;
        key.virt = vst::VKEY_UP;
        frame.onKeyDown(key);
    };
    view->setDirty(true);
    editor->idle();
    EXPECT_EQ(view->presses, 1);
    EXPECT_EQ(editor->editorKeys, std::vector<int32_t>{vst::VKEY_UP});
    EXPECT_EQ(FakeWindow::presented, std::vector<CRect>{CRect(20, 30, 40, 50)});
    EXPECT_EQ(editor->inputCounts().presses, 1);
    EXPECT_EQ(editor->inputCounts().releases, 1);
    EXPECT_EQ(editor->inputCounts().keys, 1);

    // A text field that edits asks for the keyboard, and gives it back.
    auto* field = new CTextEdit(CRect(50, 50, 100, 66), nullptr, 0, "x");
    editor->getFrame()->addView(field);
    editor->getFrame()->onMouseDown(CPoint(60, 55), kLButton, 1000);
    editor->getFrame()->onMouseUp(CPoint(60, 55), 0);
    EXPECT_TRUE(FakeWindow::focus);
    editor->getFrame()->onMouseDown(CPoint(150, 120), kLButton, 2000);
    editor->getFrame()->onMouseUp(CPoint(150, 120), 0);
    EXPECT_FALSE(FakeWindow::focus);
    // So does a field that leaves the frame while it edits.
    editor->getFrame()->onMouseDown(CPoint(60, 55), kLButton, 3000);
    editor->getFrame()->onMouseUp(CPoint(60, 55), 0);
    EXPECT_TRUE(FakeWindow::focus);
    editor->getFrame()->removeView(field, true);
    EXPECT_FALSE(FakeWindow::focus);
}

// An open menu takes the keyboard from the host wherever the pointer is,
// and gives it back however it closes: an item picked, Escape, a click
// elsewhere, the menu taken off the frame (a program change hides the
// panel's menus).
TEST_F(EditorBase, AnOpenMenuHasTheKeyboardUntilItCloses) {
    ASSERT_TRUE(editor->open(kSomeWindow));
    CFrame* frame = editor->getFrame();
    FakeWindow::focus = false;
    auto* menu = new COptionMenu(CRect(10, 10, 60, 25), nullptr, 0);
    for (const char* item : {"one", "-", "two"}) menu->addEntry(item);
    frame->addView(menu);
    uint32_t time = 0;
    auto press = [frame](int32_t virt) {
        vst::VstKeyCode key;
        key.virt = virt;
        frame->onKeyDown(key);
    };
    const std::pair<const char*, std::function<void()>> closings[] = {
        {"Return", [&] { press(vst::VKEY_RETURN); }},
        {"Escape", [&] { press(vst::VKEY_ESCAPE); }},
        {"a click elsewhere",
         [&] {
             frame->onMouseDown(CPoint(150, 120), kLButton, time += 1000);
             frame->onMouseUp(CPoint(150, 120), 0);
         }},
        {"the menu leaving the frame", [&] { frame->removeView(menu, false); }},
    };
    for (const auto& [how, close] : closings) {
        if (!menu->isAttached()) frame->addView(menu);
        frame->onMouseDown(CPoint(20, 15), kLButton, time += 1000);
        frame->onMouseUp(CPoint(20, 15), 0);
        ASSERT_TRUE(menu->isOpen()) << how;
        EXPECT_TRUE(FakeWindow::focus) << how;
        press(vst::VKEY_DOWN);
        EXPECT_TRUE(FakeWindow::focus) << how;
        close();
        EXPECT_FALSE(menu->isOpen()) << how;
        EXPECT_FALSE(FakeWindow::focus) << how;
    }
    menu->forget();  // the frame let it go when it left
    EXPECT_TRUE(editor->editorKeys.empty());
}

// Parameter news from another thread wait for the next idle on the
// editor's own thread; only the latest value of each index is applied.
TEST_F(EditorBase, ParameterNewsFromOtherThreadsWaitForIdle) {
    ASSERT_TRUE(editor->openHeadless());
    std::thread other([this] {
        editor->setParameter(1, 0.5f);
        editor->setParameter(1, 0.7f);
        editor->setParameter(2, 0.1f);
        editor->setParameter(-1, 0.1f);
        editor->setParameter(1000, 0.1f);
    });
    other.join();
    EXPECT_TRUE(editor->applied.empty());
    editor->idle();
    using Applied = std::vector<std::pair<int32_t, float>>;
    EXPECT_EQ(editor->applied, (Applied{{1, 0.7f}, {2, 0.1f}}));
    editor->setParameter(0, 0.3f);  // on the editor's thread: at once
    EXPECT_EQ(editor->applied.back(), (std::pair<int32_t, float>{0, 0.3f}));
}

TEST_F(EditorBase, GesturesReachTheHostForParametersOnly) {
    ASSERT_TRUE(editor->openHeadless());
    CFrame* frame = editor->getFrame();
    for (int32_t tag : {1, 3, -1, 33344}) {
        frame->beginEdit(tag);
        frame->endEdit(tag);
    }
    using Gesture = TestEffect::Gesture;
    EXPECT_EQ(TestEffect::gestures, (std::vector<Gesture>{{true, 1}, {false, 1}}));
    // A gesture still open when the frame goes is ended.
    frame->beginEdit(2);
    editor->close();
    EXPECT_EQ(TestEffect::gestures.back(), (Gesture{false, 2}));
}

TEST_F(EditorBase, RendersToAPngOpenOrClosed) {
    const std::string path = testing::TempDir() + std::to_string(getpid()) + "-vyk-editor-base.png";
    ASSERT_TRUE(editor->renderToPng(path.c_str()));
    EXPECT_FALSE(editor->isOpen());  // opened for the occasion only
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 200);
    EXPECT_EQ(cairo_image_surface_get_height(png), 150);
    cairo_surface_destroy(png);
    ASSERT_TRUE(editor->openHeadless());
    EXPECT_TRUE(editor->renderToPng(path.c_str()));
    EXPECT_TRUE(editor->isOpen());
    EXPECT_FALSE(editor->renderToPng("/nonexistent-dir/x.png"));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace guitest
