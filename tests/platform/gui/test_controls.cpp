// The kit's controls driven by single mouse and key events, as a window
// delivers them: tracking is event-driven and every press returns at once.
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <utility>

#include "tests/platform/gui/GuiFixture.h"

namespace guitest {
namespace {

using Gesture = TestEffect::Gesture;

class Controls : public testing::Test {
protected:
    void SetUp() override {
        TestEffect::gestures.clear();
        editor = new TestEditor(&effect, 732, 462);
        ASSERT_TRUE(editor->openHeadless());
        frame = editor->getFrame();
    }
    template <typename T>
    T* add(T* view) {
        frame->addView(view);
        return view;
    }
    void click(CPoint at, uint32_t time, int32_t buttons = kLButton) {
        frame->onMouseDown(at, buttons, time);
        frame->onMouseUp(at, 0);
    }
    void key(int32_t virt, char32_t character = 0, int32_t modifier = 0) {
        vst::VstKeyCode k;
        k.virt = virt;
        k.character = int32_t(character);
        k.modifier = modifier;
        frame->onKeyDown(k);
    }
    void type(const std::u32string& text) {
        for (char32_t c : text) key(0, c);
    }

    TestEffect effect;  // deletes the editor
    TestEditor* editor = nullptr;
    CFrame* frame = nullptr;
    Recorder rec;
};

TEST_F(Controls, OnOffButtonTogglesOnEachLeftClick) {
    auto* button = add(new COnOffButton(CRect(10, 10, 30, 20), &rec, 1, nullptr));
    click({15, 15}, 0);
    click({15, 15}, 1000, kRButton);  // not a left click
    click({15, 15}, 2000);
    EXPECT_EQ(rec.values, (std::vector<float>{1.0f, 0.0f}));
    EXPECT_EQ(button->getValue(), 0.0f);
    EXPECT_EQ(TestEffect::gestures, (std::vector<Gesture>{{true, 1}, {false, 1}, {true, 1}, {false, 1}}));
}

TEST_F(Controls, KickButtonFollowsThePointerUntilTheRelease) {
    auto* kick = add(new CKickButton(CRect(10, 10, 30, 20), &rec, 2, 10, nullptr));
    frame->onMouseDown({15, 15}, kLButton, 0);
    EXPECT_EQ(kick->getValue(), 1.0f);  // the press returned with the button held
    frame->onMouseMoved({100, 100}, kLButton);
    frame->onMouseMoved({101, 100}, kLButton);  // no change, no report
    frame->onMouseMoved({30, 20}, kLButton);    // the edges count as inside
    frame->onMouseUp({30, 20}, 0);
    EXPECT_EQ(kick->getValue(), 0.0f);
    EXPECT_EQ(rec.values, (std::vector<float>{1.0f, 0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(TestEffect::gestures, (std::vector<Gesture>{{true, 2}, {false, 2}}));
}

// A slider of 100 pixels' travel, value 0 at the bottom (y 109) and 1 at
// the top (y 9): the handle's middle, less a pixel, points to the value.
TEST_F(Controls, SliderDragsFinelyWithShiftAndResetsWithCtrl) {
    auto* slider = add(new CVerticalSlider(CRect(10, 10, 30, 111), &rec, 1, 10, 110, nullptr, nullptr));
    slider->setDefaultValue(0.25f);
    frame->onMouseDown({20, 59}, kLButton, 0);
    EXPECT_NEAR(slider->getValue(), 0.5f, 1e-6);
    frame->onMouseMoved({20, 34}, kLButton);
    EXPECT_NEAR(slider->getValue(), 0.75f, 1e-6);
    frame->onModifiersChanged(kLButton | kShift);  // shift goes down: fine from here
    frame->onMouseMoved({20, 14}, kLButton | kShift);
    EXPECT_NEAR(slider->getValue(), 0.77f, 1e-6);
    frame->onModifiersChanged(kLButton);  // shift up: back to the pointer
    EXPECT_NEAR(slider->getValue(), 0.95f, 1e-6);
    frame->onMouseMoved({20, 300}, kLButton);
    EXPECT_EQ(slider->getValue(), 0.0f);
    frame->onMouseUp({20, 300}, 0);
    EXPECT_EQ(TestEffect::gestures, (std::vector<Gesture>{{true, 1}, {false, 1}}));
    EXPECT_NEAR(rec.values.back(), 0.0f, 1e-6);
    const size_t reports = rec.values.size();

    frame->onMouseMoved({20, 20}, 0);  // released: no longer tracked
    EXPECT_EQ(slider->getValue(), 0.0f);
    click({20, 50}, 1000, kLButton | kControl);
    EXPECT_EQ(slider->getValue(), 0.25f);
    EXPECT_EQ(rec.values.size(), reports + 1);
    EXPECT_EQ(TestEffect::gestures.size(), 2u);  // no gesture for the reset
    click({20, 50}, 2000, kRButton);
    click({20, 50}, 3000, kLButton | kAlt);  // only the states above do something
    EXPECT_EQ(slider->getValue(), 0.25f);
    EXPECT_EQ(TestEffect::gestures.size(), 2u);

    // Another modifier during a drag ends it, and its gesture.
    frame->onMouseDown({20, 59}, kLButton, 4000);
    frame->onModifiersChanged(kLButton | kAlt);
    EXPECT_FALSE(slider->isDragging());
    frame->onMouseMoved({20, 9}, kLButton | kAlt);
    frame->onMouseUp({20, 9}, 0);
    EXPECT_NEAR(slider->getValue(), 0.5f, 1e-6);
    EXPECT_EQ(TestEffect::gestures.size(), 4u);
}

TEST_F(Controls, SliderHandleKeepsItsDistanceToThePointer) {
    auto* handle = new CBitmap(CCoord(20), CCoord(10));
    auto* slider = add(
        new CVerticalSlider(CRect(0, 0, 20, 110), &rec, 0, 0, 100, handle, nullptr, CPoint(), CVerticalSlider::kTop));
    handle->forget();
    slider->setValue(0.5f);
    EXPECT_EQ(slider->handleRect(), CRect(0, 50, 20, 60));
    frame->onMouseDown({10, 58}, kLButton, 0);  // on the handle, below its middle
    EXPECT_NEAR(slider->getValue(), 0.5f, 1e-6);
    frame->onMouseMoved({10, 78}, kLButton);
    EXPECT_NEAR(slider->getValue(), 0.7f, 1e-6);
    frame->onMouseUp({10, 78}, 0);
}

TEST_F(Controls, OptionMenuCountsSeparatorsAndIgnoresBadValues) {
    auto* menu = add(new COptionMenu(CRect(10, 10, 80, 28), &rec, 7));
    for (const char* item : {"No Mod", "-", "Ampl Mod", "Ring Mod"}) menu->addEntry(item, -1);
    EXPECT_EQ(menu->getNbEntries(), 4);
    EXPECT_TRUE(menu->isSeparator(1));
    menu->setValue(3.0f);
    char text[256];
    EXPECT_EQ(menu->getCurrent(text), 3);
    EXPECT_STREQ(text, "Ring Mod");
    EXPECT_EQ(menu->getCurrent(nullptr, false), 2);
    for (float bad : {4.0f, 40.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        menu->setValue(bad);
        EXPECT_EQ(menu->getCurrent(), 3) << bad;
    }
    menu->disable();
    EXPECT_TRUE(menu->isDisabled());
    menu->setValue(9.0f);  // ignored: still disabled
    EXPECT_TRUE(menu->isDisabled());
    EXPECT_EQ(menu->getCurrent(), 3);
    menu->setValue(0.0f);
    EXPECT_FALSE(menu->isDisabled());
    EXPECT_TRUE(menu->setCurrent(1, false));  // the second real item
    EXPECT_EQ(menu->getCurrent(), 2);
    EXPECT_TRUE(rec.values.empty());
}

// The modulation menu of a panel near the window's bottom: 21 items must
// open inside a 462-pixel window, and clicks choose.
TEST_F(Controls, OptionMenuPopsUpInsideTheWindowAndChooses) {
    auto* menu = add(new COptionMenu(CRect(14, 420, 86, 437), &rec, 10015));
    const char* items[] = {"No Mod",      "-",        "Ampl Mod",
                           "Ring Mod",    "Mix",      "Pan Mod",
                           "-",           "Freq Mod", "Delay Mod *",
                           "S/H Mod *",   "-",        "Phase Mod *",
                           "Power Mod *", "-",        "Filter Frq *",
                           "Filter Q *",  "-",        "Mod A Mod",
                           "Mod B Mod",   "-",        "* Dest Needs Corresponding Process"};
    for (const char* item : items) menu->addEntry(item);
    ASSERT_EQ(menu->getNbEntries(), 21);

    click({20, 425}, 0);
    ASSERT_TRUE(menu->isOpen());
    const CRect box = menu->popupRect();
    EXPECT_GE(box.top, 0);
    EXPECT_LE(box.bottom, 462);
    EXPECT_LE(box.right, 732);
    const CCoord itemHeight = (box.height() - 2) / 21;
    auto itemCentre = [&](int i) { return CPoint(box.left + 20, box.top + 1 + i * itemHeight + itemHeight / 2); };

    click(itemCentre(1), 1000);  // a separator: nothing, still open
    EXPECT_TRUE(menu->isOpen());
    click(itemCentre(5), 2000);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(menu->getCurrent(), 5);
    EXPECT_EQ(rec.values, std::vector<float>{5.0f});
    EXPECT_EQ(frame->getModalView(), nullptr);

    click({20, 425}, 3000);
    click({700, 10}, 4000);  // outside: closes, no choice
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(rec.values.size(), 1u);

    // Press, drag onto an item, release.
    frame->onMouseDown({20, 425}, kLButton, 5000);
    const CPoint seven = itemCentre(7);
    frame->onMouseMoved(seven, kLButton);
    frame->onMouseUp(seven, 0);
    EXPECT_EQ(menu->getCurrent(), 7);

    // Keys: Down moves to the next item, Return chooses it.
    click({20, 425}, 6000);
    key(vst::VKEY_DOWN);
    key(vst::VKEY_RETURN);
    EXPECT_EQ(menu->getCurrent(), 8);
    click({20, 425}, 7000);
    key(vst::VKEY_ESCAPE);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(rec.values, (std::vector<float>{5.0f, 7.0f, 8.0f}));

    // A menu taken off the frame closes its pop-up and is released once.
    click({20, 425}, 8000);
    ASSERT_TRUE(menu->isOpen());
    frame->removeView(menu, false);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(frame->getModalView(), nullptr);
    EXPECT_EQ(frame->getNbViews(), 0);
    EXPECT_EQ(menu->getNbReference(), 1);
    menu->forget();
}

// An open pop-up owns every key until it closes: the arrows move the
// highlight over the separators (round the ends), a typed character
// highlights the next item starting with it, Return picks, Escape closes and
// changes nothing. The editor behind it hears of no key, down or up.
TEST_F(Controls, AnOpenMenuOwnsEveryKey) {
    auto* menu = add(new COptionMenu(CRect(14, 20, 86, 37), &rec, 10015));
    const char* items[] = {"No Mod",       "-",          "Ampl Mod", "Ring Mod", "Mix", "-", "Freq Mod",
                           "Filter Frq *", "Filter Q *", "-",        "\x80-sign"};
    for (const char* item : items) menu->addEntry(item);
    uint32_t time = 0;
    auto keys = [&](std::initializer_list<std::pair<int32_t, char32_t>> pressed) {
        click({20, 25}, time += 1000);
        EXPECT_TRUE(menu->isOpen());
        for (auto [virt, character] : pressed) {
            vst::VstKeyCode k;
            k.virt = virt;
            k.character = int32_t(character);
            EXPECT_TRUE(frame->onKeyDown(k)) << virt << " " << uint32_t(character);
            if (menu->isOpen()) {
                EXPECT_TRUE(frame->onKeyUp(k));
            }
        }
        return menu->getCurrent();
    };
    using Key = std::pair<int32_t, char32_t>;
    const Key down{vst::VKEY_DOWN, 0}, up{vst::VKEY_UP, 0}, ret{vst::VKEY_RETURN, 0}, esc{vst::VKEY_ESCAPE, 0};
    EXPECT_EQ(keys({down, down, ret}), 3);  // over the separator
    EXPECT_EQ(keys({up, up, ret}), 0);
    EXPECT_EQ(keys({up, ret}), 10);   // round the top
    EXPECT_EQ(keys({down, ret}), 0);  // and the bottom
    EXPECT_EQ(keys({Key{0, U'f'}, ret}), 6);
    EXPECT_EQ(keys({Key{0, U'F'}, Key{0, U'f'}, Key{0, U'f'}, ret}), 6);  // round the end, case aside
    EXPECT_EQ(keys({Key{0, U'x'}, Key{0, U'\u00C4'}, ret}), 10);          // Mac OS Roman's 0x80; no x
    EXPECT_EQ(keys({Key{0, U'-'}, ret}), 10);                             // a separator is no item
    EXPECT_EQ(rec.values, (std::vector<float>{3.0f, 0.0f, 10.0f, 0.0f, 6.0f, 6.0f, 10.0f, 10.0f}));
    // Escape closes it whatever was highlighted; Tab and the rest do nothing.
    EXPECT_EQ(keys({down, Key{vst::VKEY_TAB, 0}, Key{vst::VKEY_ALT, 0}, Key{0, U'm'}, esc}), 10);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(rec.values.size(), 8u);
    EXPECT_TRUE(editor->editorKeys.empty());
    // Closed, the keys are the editor's again.
    key(vst::VKEY_DOWN);
    EXPECT_EQ(editor->editorKeys, std::vector<int32_t>{vst::VKEY_DOWN});
}

TEST_F(Controls, TextEditOpensOnADoubleClickAndTakesTypedText) {
    auto* field = add(new CTextEdit(CRect(10, 10, 60, 26), &rec, 3, "5.000", nullptr, kDoubleClickStyle));
    click({20, 15}, 0);
    EXPECT_FALSE(field->isEditing());
    key(vst::VKEY_TAB);  // no field edits: the key is the editor's
    EXPECT_EQ(editor->editorKeys, std::vector<int32_t>{vst::VKEY_TAB});
    click({20, 15}, 200);
    ASSERT_TRUE(field->isEditing());
    EXPECT_EQ(frame->getFocusView(), field);
    EXPECT_EQ(field->selectionEnd() - field->selectionStart(), 5u);  // all selected
    type(U"12.5");
    EXPECT_EQ(field->editText(), U"12.5");
    key(vst::VKEY_RETURN);
    EXPECT_FALSE(field->isEditing());
    EXPECT_STREQ(field->getText(), "12.5");
    EXPECT_EQ(rec.values.size(), 1u);
    EXPECT_EQ(editor->editorKeys.size(), 1u);  // the field used its keys

    // Escape keeps the old text and tells nobody.
    click({20, 15}, 1000);
    click({20, 15}, 1100);
    type(U"99");
    key(vst::VKEY_ESCAPE);
    EXPECT_STREQ(field->getText(), "12.5");
    EXPECT_EQ(rec.values.size(), 1u);

    // Caret keys, selection and deletion; a character outside Mac OS Roman
    // shows and is stored as '?'; the degree sign is stored as 0xA1.
    click({20, 15}, 2000);
    click({20, 15}, 2100);
    type(U"abc");
    key(vst::VKEY_LEFT);
    key(vst::VKEY_LEFT);
    key(vst::VKEY_RIGHT, 0, vst::MODIFIER_SHIFT);
    type(U"X\u4E2D");
    EXPECT_EQ(field->editText(), U"aX?c");
    key(vst::VKEY_HOME);
    key(vst::VKEY_DELETE);
    key(vst::VKEY_END);
    key(vst::VKEY_BACK);
    type(U"\u00B0");
    // A click elsewhere ends editing and keeps the text.
    click({300, 300}, 3000);
    EXPECT_FALSE(field->isEditing());
    EXPECT_STREQ(field->getText(), "X?\xA1");
    EXPECT_EQ(rec.values.size(), 2u);
}

TEST_F(Controls, TextEditKeepsAtMost255Characters) {
    auto* field = add(new CTextEdit(CRect(10, 10, 60, 26), &rec, 3, nullptr));
    const std::string longText(300, 'x');
    field->setText(longText.c_str());
    EXPECT_EQ(std::strlen(field->getText()), 255u);
    click({20, 15}, 0);  // no double-click style: one click edits
    ASSERT_TRUE(field->isEditing());
    key(vst::VKEY_END);
    type(U"yz");
    EXPECT_EQ(field->editText().size(), 255u);
}

// A field whose owner keeps fewer characters takes no more than that: a
// longer text is shown whole but cut when editing begins, typing stops at
// the length, and a replaced selection makes room again.
TEST_F(Controls, TextEditStopsAtItsOwnLength) {
    auto* field = add(new CTextEdit(CRect(10, 10, 60, 26), &rec, 3, "abcdefgh"));
    field->setMaxLength(5);
    EXPECT_STREQ(field->getText(), "abcdefgh");
    click({20, 15}, 0);
    ASSERT_TRUE(field->isEditing());
    EXPECT_EQ(field->editText(), U"abcde");
    key(vst::VKEY_END);
    type(U"xy");
    EXPECT_EQ(field->editText(), U"abcde");
    key(vst::VKEY_LEFT, 0, vst::MODIFIER_SHIFT);
    key(vst::VKEY_LEFT, 0, vst::MODIFIER_SHIFT);
    type(U"XYZ");  // two characters' room: the third is refused
    EXPECT_EQ(field->editText(), U"abcXY");
    key(vst::VKEY_RETURN);
    EXPECT_STREQ(field->getText(), "abcXY");
    ASSERT_EQ(rec.values.size(), 1u);

    field->setMaxLength(-3);
    EXPECT_EQ(field->getMaxLength(), 0);
    field->setMaxLength(1000);
    EXPECT_EQ(field->getMaxLength(), CTextEdit::kMaxLength);
}

// The about box: a click shows the image as the modal view, over every
// other view; any click then hides it.
TEST_F(Controls, SplashScreenShowsItsImageModally) {
    auto* image = SolidBitmap(40, 30, CColor{255, 0, 0, 255});
    auto* splash = add(new CSplashScreen(CRect(10, 10, 20, 20), &rec, 33342, image, CRect(50, 50, 90, 80)));
    image->forget();
    add(new ProbeView(CRect(60, 60, 70, 70), CColor{0, 0, 255, 255}));
    click({15, 15}, 0);
    EXPECT_EQ(splash->getValue(), 1.0f);
    EXPECT_EQ(frame->getModalView(), splash);
    EXPECT_EQ(splash->getViewSize(), CRect(50, 50, 90, 80));
    frame->idle();
    EXPECT_EQ(Pixel(frame, 65, 65), 0xFF0000u);
    click({5, 5}, 1000);  // anywhere
    EXPECT_EQ(splash->getValue(), 0.0f);
    EXPECT_EQ(frame->getModalView(), nullptr);
    EXPECT_EQ(splash->getViewSize(), CRect(10, 10, 20, 20));
    frame->idle();
    EXPECT_EQ(Pixel(frame, 65, 65), 0x0000FFu);
    EXPECT_EQ(rec.values, (std::vector<float>{1.0f, 0.0f}));
}

TEST_F(Controls, ControlsAreDirtyUntilDrawnWithTheirValue) {
    auto* display = add(new CParamDisplay(CRect(0, 0, 40, 16)));
    frame->idle();
    EXPECT_FALSE(display->isDirty());
    display->setValue(0.5f);
    EXPECT_TRUE(display->isDirty());
    frame->idle();
    EXPECT_FALSE(display->isDirty());
    display->setValue(std::numeric_limits<float>::quiet_NaN());
    frame->idle();
    EXPECT_FALSE(display->isDirty());  // a NaN value is drawn once, not for ever
    display->setValue(3.0f);
    display->bounceValue();
    EXPECT_EQ(display->getValue(), 1.0f);
}

}  // namespace
}  // namespace guitest
