// The editor's message boxes on the GUI kit: a small box drawn over the
// editor as the frame's modal view, answered with the mouse or the keys
// (Return for OK, Escape for Cancel). The box lives on the editor's own
// events, as every other view does: asking returns at once, the host keeps
// idling the editor, and the answer runs the asker's callback from the
// event that gave it.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "editor/MessageBoxes.h"
#include "platform/gui/AEffGUIEditor.h"
#include "platform/gui/CView.h"

namespace vyk {

class ModalBoxes;

// One box over the whole frame: a veil over the editor and the box in its
// middle. It takes every press and key while it is the modal view.
class MessageBoxView : public gui::CView {
public:
    // Measures and lays out its texts (Mac OS Roman; title may be null) for a
    // frame of `frameSize` with `measure`, a context of that frame. The
    // answer goes to `owner`.
    MessageBoxView(const gui::CRect& frameSize, gui::CDrawContext* measure, BoxKind kind, const char* title,
                   const char* message, const char* explanation, ModalBoxes* owner);

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = -1) override;
    void mouseMoved(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons) override;
    void mouseUp(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons) override;
    bool onKeyDown(const vst::VstKeyCode& key) override;
    bool onKeyUp(const vst::VstKeyCode& key) override;
    bool wantsKeyboard() const override { return true; }  // Return and Escape answer it

    // The button pressed (kBoxOk or kBoxCancel), 0 while unanswered.
    int16_t answer() const { return answer_; }
    BoxKind kind() const { return kind_; }
    // Where the box and its buttons are, in frame coordinates; the Cancel
    // button is empty on a box without one.
    const gui::CRect& boxRect() const { return box_; }
    const gui::CRect& okRect() const { return ok_; }
    const gui::CRect& cancelRect() const { return cancel_; }
    void forgetOwner() { owner_ = nullptr; }

private:
    // The button under `where`: kBoxOk, kBoxCancel or 0.
    int16_t buttonAt(const gui::CPoint& where) const;
    void invalidate(const gui::CRect& r);
    // Takes the answer and tells the owner; the last thing a handler does,
    // since the owner takes the box off the frame.
    void answer(int16_t button);

    ModalBoxes* owner_;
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
    ~ModalBoxes() override { dropAll(); }
    ModalBoxes(const ModalBoxes&) = delete;
    ModalBoxes& operator=(const ModalBoxes&) = delete;

    // Shows the box as the frame's modal view, or lines it up behind the box
    // on show. Answers kBoxCancel at once, showing nothing, while the editor
    // is closed, while its frame has no window to take input from
    // (headless) and headless boxes are not allowed, and when the frame is
    // too small for a box.
    void Show(BoxKind kind, const char* title, const char* message, const char* explanation,
              BoxAnswer answered) override;
    bool isShowing() const override { return view_ != nullptr || !waiting_.empty() || !asked_.empty(); }
    void dropAll() override;

    // The box on show, for whoever drives it, and how many wait behind it.
    MessageBoxView* view() const { return view_.get(); }
    size_t waiting() const { return waiting_.size(); }
    // A frame without a window has no input of its own: boxes show on it
    // only when whoever drives it (a test) answers them through the frame's
    // input.
    void setHeadlessAnswers(bool on) { headlessAnswers_ = on; }

    // From the box on show: the user answered it. The box goes, the asker's
    // callback runs, then the next box shows. The boxes the callback asks
    // for come before the ones already waiting, in the order asked: they
    // carry on the edit that was just answered.
    void boxAnswered(MessageBoxView* view);

private:
    struct Request {
        BoxKind kind;
        bool hasTitle;
        std::string title, message, explanation;  // Mac OS Roman
        BoxAnswer answered;
    };

    bool canShow() const;
    // Puts the box up; false (and nothing shown) when it cannot show.
    bool present(const Request& request);
    // Takes the box on show off the frame; a view that was modal before it
    // is modal again.
    void takeDown();
    // Shows the next waiting box that can show; the others answer Cancel.
    void showNext();

    gui::AEffGUIEditor* editor_;
    bool headlessAnswers_ = false;
    gui::Ref<MessageBoxView> view_;  // the box on show
    gui::Ref<gui::CView> before_;    // the modal view it stepped in front of
    BoxAnswer pending_;              // the callback of the box on show
    std::deque<Request> waiting_;
    bool answering_ = false;      // a callback runs
    std::vector<Request> asked_;  // what it asked for so far
};

}  // namespace vyk
