// The editor's message boxes on the GUI kit: a small box drawn over the
// editor as the frame's modal view, answered with the mouse or the keys
// (Return for OK, Escape for Cancel), and a loop of its own on the
// user-interface thread that pumps the editor window's input and redraws
// until the box is answered.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/MessageBoxes.h"
#include "platform/gui/AEffGUIEditor.h"
#include "platform/gui/CView.h"

namespace vyk {

// One box over the whole frame: a veil over the editor and the box in its
// middle. It takes every press and key while it is the modal view.
class MessageBoxView : public gui::CView {
public:
    // Measures and lays out its texts (Mac OS Roman; title may be null) for a
    // frame of `frameSize` with `measure`, a context of that frame.
    MessageBoxView(const gui::CRect& frameSize, gui::CDrawContext* measure, BoxKind kind, const char* title,
                   const char* message, const char* explanation);

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = -1) override;
    void mouseMoved(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons) override;
    void mouseUp(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons) override;
    bool onKeyDown(const vst::VstKeyCode& key) override;
    bool onKeyUp(const vst::VstKeyCode& key) override;

    // The button pressed (kBoxOk or kBoxCancel), 0 while unanswered.
    int16_t answer() const { return answer_; }
    BoxKind kind() const { return kind_; }
    // Where the box and its buttons are, in frame coordinates; the Cancel
    // button is empty on a box without one.
    const gui::CRect& boxRect() const { return box_; }
    const gui::CRect& okRect() const { return ok_; }
    const gui::CRect& cancelRect() const { return cancel_; }

private:
    // The button under `where`: kBoxOk, kBoxCancel or 0.
    int16_t buttonAt(const gui::CPoint& where) const;
    void invalidate(const gui::CRect& r);

    BoxKind kind_;
    std::string title_;  // UTF-8, as every text below
    std::vector<std::string> message_;
    std::vector<std::string> explanation_;
    gui::CRect box_;
    gui::CRect ok_;
    gui::CRect cancel_;
    gui::CCoord textTop_ = 0;
    int16_t answer_ = 0;
    int16_t pressed_ = 0;  // the button the mouse went down on
    bool inside_ = false;  // the pointer is still on it
};

class ModalBoxes : public MessageBoxes {
public:
    explicit ModalBoxes(gui::AEffGUIEditor* editor) : editor_(editor) {}

    // Answers kBoxCancel at once, showing nothing, while the editor is
    // closed, while its frame has no window to take input from (headless)
    // and no headless input is set, when the frame is too small for a box,
    // and while another box is showing. Otherwise shows the box until it is
    // answered; a window that goes away, or an editor that closes, meanwhile
    // answers kBoxCancel.
    int16_t Show(BoxKind kind, const char* title, const char* message, const char* explanation) override;

    bool isShowing() const { return view_ != nullptr; }
    // The box on show, for whoever drives it.
    MessageBoxView* view() const { return view_; }

    // A frame without a window has no input of its own. This hands it some,
    // once in each turn of the box's loop while the box shows; false ends
    // the box with kBoxCancel.
    using HeadlessInput = std::function<bool(gui::CFrame& frame)>;
    void setHeadlessInput(HeadlessInput input) { headlessInput_ = std::move(input); }

private:
    int16_t run(gui::CFrame* frame, gui::PlatformWindow* window);

    gui::AEffGUIEditor* editor_;
    HeadlessInput headlessInput_;
    MessageBoxView* view_ = nullptr;
};

}  // namespace vyk
