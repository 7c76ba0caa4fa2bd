// Shared pieces of the editor's control tests: an editor stand-in that
// records every call a control makes of it, a headless frame to put controls
// in, and scripted mouse events.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/EditorHooks.h"
#include "tests/platform/gui/GuiFixture.h"

namespace vyk::test {

using namespace gui;
using guitest::Pixel;
using guitest::Rgb;
using guitest::SolidBitmap;
using guitest::TestEditor;
using guitest::TestEffect;
using Gesture = TestEffect::Gesture;

// The editor as the controls see it: each call is recorded in order as a
// line of text, each value change with the control's value.
class FakeEditor : public CControlListener, public EditorHooks {
public:
    void valueChanged(CDrawContext*, CControl* control) override {
        values.push_back(control->getValue());
        calls.push_back("changed " + Number(control->getValue()));
    }
    int32_t controlModifierClicked(CDrawContext*, CControl*, int32_t button) override {
        calls.push_back("modifier " + std::to_string(button));
        return modifierAnswer;
    }
    void MouseHit(CControl* control) override {
        hits.push_back(control);
        calls.push_back("hit");
    }
    bool MouseModHit(CControl*, int32_t buttons, int32_t tag) override {
        calls.push_back("modhit " + std::to_string(buttons) + " " + std::to_string(tag));
        return markerClicks;
    }
    void UpdatePresetsScrollbar(int32_t offset, int32_t maxOffset, void* sender) override {
        calls.push_back("scroll " + std::to_string(offset) + " " + std::to_string(maxOffset) +
                        (sender ? " sender" : ""));
    }
    void controlMidiSelect(int32_t column) override { calls.push_back("learn " + std::to_string(column)); }
    void midiUnassign() override { calls.push_back("unassign"); }

    void clear() {
        calls.clear();
        values.clear();
        hits.clear();
    }
    static std::string Number(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", double(v));
        return text;
    }

    std::vector<std::string> calls;
    std::vector<float> values;
    std::vector<CControl*> hits;
    int32_t modifierAnswer = 0;
    bool markerClicks = false;  // what MouseModHit answers
};

using Calls = std::vector<std::string>;

// A test editor that records the edit gestures of every tag (the kit sends
// the host only those of the effect's parameters).
class RecordingEditor : public TestEditor {
public:
    using TestEditor::TestEditor;
    void beginEdit(int32_t index) override {
        gestures.push_back({true, index});
        TestEditor::beginEdit(index);
    }
    void endEdit(int32_t index) override {
        gestures.push_back({false, index});
        TestEditor::endEdit(index);
    }
    std::vector<Gesture> gestures;
};

// A headless editor frame of the main page's size with a grey background.
class ControlTest : public testing::Test {
protected:
    void SetUp() override {
        editor = new RecordingEditor(&effect, 732, 462);
        ASSERT_TRUE(editor->openHeadless());
        frame = editor->getFrame();
    }
    template <typename T>
    T* add(T* view) {
        frame->addView(view);
        return view;
    }
    // Presses and releases in one place; each click a second after the last,
    // so that no two make a double click by accident.
    void click(CPoint at, int32_t buttons = kLButton) {
        press(at, buttons);
        frame->onMouseUp(at, 0);
    }
    void press(CPoint at, int32_t buttons = kLButton) {
        time += 1000;
        frame->onMouseDown(at, buttons, time);
    }
    void doubleClick(CPoint at) {
        click(at);
        time += 100;
        frame->onMouseDown(at, kLButton, time);
        frame->onMouseUp(at, 0);
    }
    void move(CPoint at, int32_t buttons = kLButton) { frame->onMouseMoved(at, buttons); }
    void release(CPoint at, int32_t buttons = 0) { frame->onMouseUp(at, buttons); }
    // A key of the window.
    bool key(int32_t virt, int32_t character = 0) {
        vst::VstKeyCode code;
        code.virt = virt;
        code.character = character;
        return frame->onKeyDown(code);
    }
    uint32_t pixel(int x, int y) { return Pixel(frame, x, y); }
    void redraw() { frame->redrawAll(); }

    FakeEditor fake;    // outlives the controls
    TestEffect effect;  // deletes the editor, and with it the frame
    RecordingEditor* editor = nullptr;
    CFrame* frame = nullptr;
    uint32_t time = 0;
};

// A bitmap of `count` solid images of w x h, stacked downwards (or side by
// side with `across`), image i in colours[i].
inline CBitmap* StripBitmap(int w, int h, const std::vector<CColor>& colours, bool across = false) {
    const int count = int(colours.size());
    auto* bitmap = new CBitmap(CCoord(across ? w * count : w), CCoord(across ? h : h * count));
    cairo_t* cr = cairo_create(bitmap->getSurface());
    for (int i = 0; i < count; ++i) {
        const CColor& c = colours[size_t(i)];
        cairo_set_source_rgba(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
        cairo_rectangle(cr, across ? w * i : 0, across ? 0 : h * i, w, h);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_mark_dirty(bitmap->getSurface());
    return bitmap;
}

// A distinct opaque colour for image i of a strip.
inline CColor IndexColour(int i) { return CColor{uint8_t(10 + i * 5), uint8_t(200 - i * 3), uint8_t(i * 6), 255}; }

constexpr CColor kGreyBack{127, 127, 127, 255};

}  // namespace vyk::test
