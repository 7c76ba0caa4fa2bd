// The editor opened headless on a real instance of the plug-in, driven with
// mouse and key events at its controls' places, and a message-box answerer
// the tests script.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/AVyk.h"
#include "editor/ControlSupport.h"
#include "editor/EditorBitmaps.h"
#include "editor/VykButtons.h"
#include "editor/VykEditor.h"
#include "editor/VykLabels.h"
#include "editor/VykListBox.h"
#include "editor/VykSlider.h"
#include "editor/VykTextEdit.h"
#include "tests/core/PluginFixture.h"
#include "tests/editor/NumberReading.h"
#include "tests/editor/ScriptedBoxes.h"
#include "tests/platform/gui/GuiFixture.h"

namespace vyk::test {

using gui::CPoint;

inline gui::FittedText ExpectShowsItsNumber(VykTextEdit* field, gui::CDrawContext* context, double held);

class EditorTest : public testing::Test {
protected:
    void SetUp() override {
        InstallEditorResources();
        editor = new VykEditor(p.fx.get());
        editor->setMessageBoxes(&boxes);
        reopen();
    }
    void reopen() {
        ASSERT_TRUE(editor->openHeadless());
        frame = editor->getFrame();
        editor->idle();
    }

    // The middle of a view, in frame coordinates.
    static CPoint Centre(const gui::CView* view) {
        const gui::CRect r = view->frameRect();
        return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // Row `row` of a list as shown now.
    static CPoint Row(const VykListBox* list, int32_t row) {
        const gui::CRect r = list->frameRect();
        return CPoint(r.left + 20, r.top + (row - list->scrollOffset) * list->itemHeight + list->itemHeight / 2);
    }

    // Each press a second after the last, so none makes a double click.
    void press(CPoint at, int32_t buttons = gui::kLButton) {
        time += 1000;
        frame->onMouseDown(at, buttons, time);
    }
    void move(CPoint at, int32_t buttons = gui::kLButton) { frame->onMouseMoved(at, buttons); }
    void release(CPoint at) { frame->onMouseUp(at, 0); }
    void click(CPoint at, int32_t buttons = gui::kLButton) {
        press(at, buttons);
        release(at);
    }
    void doubleClick(CPoint at) {
        click(at);
        time += 100;
        frame->onMouseDown(at, gui::kLButton, time);
        frame->onMouseUp(at, 0);
    }
    // A key of the editor's own window.
    bool windowKey(int32_t virt, int32_t character = 0, bool down = true) {
        vst::VstKeyCode key;
        key.virt = virt;
        key.character = character;
        return down ? frame->onKeyDown(key) : frame->onKeyUp(key);
    }
    // A key the host hands over.
    bool hostKey(int32_t virt, int32_t character = 0, bool down = true) {
        return p->dispatcher(down ? vst::effEditKeyDown : vst::effEditKeyUp, character, virt, nullptr, 0.0f) == 1;
    }
    // Edits a text field as a user does: a double click selects its text,
    // the typing replaces it and Return ends the edit.
    void type(gui::CView* field, const std::string& text) {
        doubleClick(Centre(field));
        for (char c : text) windowKey(0, static_cast<unsigned char>(c));
        windowKey(vst::VKEY_RETURN);
    }
    static std::string Text(const gui::CTextEdit* field) { return field->getText(); }

    // What a number field shows after the editor's idle, which draws only
    // what counts as changed: checked to be what the page drawn anew shows,
    // and the value the core holds then, `held()`, to the digits shown.
    std::string drawnNumber(VykTextEdit* field, gui::CDrawContext* context, const std::function<double()>& held) {
        editor->idle();
        auto grab = [&] {
            std::vector<uint32_t> pixels;
            const gui::CRect r = field->frameRect();
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x) pixels.push_back(guitest::Pixel(frame, x, y));
            return pixels;
        };
        const std::vector<uint32_t> atIdle = grab();
        frame->redrawAll();
        EXPECT_TRUE(atIdle == grab()) << "a stale drawing of " << Text(field);
        return ExpectShowsItsNumber(field, context, held()).text;
    }

    ScriptedBoxes boxes;  // outlives the editor
    Plugin p;
    VykEditor* editor = nullptr;  // the instance deletes it
    gui::CFrame* frame = nullptr;
    uint32_t time = 0;
};

// What a number field draws, checked in `context`: at the size it was last
// drawn at, no smaller than the editor's smallest, inside its room, the
// value it holds, `held`, to the digits shown, and not zero unless its own
// text is.
inline gui::FittedText ExpectShowsItsNumber(VykTextEdit* field, gui::CDrawContext* context, double held) {
    const std::string own = field->getText();
    const gui::FittedText fitted = field->shownText(context);
    EXPECT_EQ(field->getFontSize(), fitted.size) << own;
    EXPECT_GE(fitted.size, kSmallestFontSize) << own;
    context->setFont(field->getFont(), fitted.size);
    EXPECT_LE(context->utf8Width(fitted.text), field->textRoom()) << own;
    EXPECT_TRUE(ReadsAs(fitted.text, held)) << own << " shown as " << fitted.text;
    EXPECT_EQ(ReadsAsZero(fitted.text), ReadsAsZero(own)) << own << " shown as " << fitted.text;
    return fitted;
}

}  // namespace vyk::test
