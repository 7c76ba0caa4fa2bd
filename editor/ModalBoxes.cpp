/*
 * Implements the editor's message boxes as a modal view drawn over the frame, one at a time.
 * MessageBoxView lays out and draws a single box, follows the mouse and keys on its buttons, and
 * reports its one answer to its ModalBoxes owner through boxAnswered. ModalBoxes queues requests
 * in waiting_ while a box shows and presents the next one after each answer. Requests made from
 * inside an answer callback are held in asked_ and go ahead of the older waiting ones. A view that
 * was modal before a box is stepped aside in before_ and given back when the box comes down.
 */
#include "editor/ModalBoxes.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "editor/DialogLook.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/GuiText.h"
#include "platform/gui/TextFit.h"

namespace vyk {

namespace {

using gui::CCoord;
using gui::CPoint;
using gui::CRect;

constexpr CCoord kMaxWidth = 380;
constexpr CCoord kMinWidth = 220;
constexpr CCoord kMinHeight = 110;
constexpr CCoord kMargin = 8;  // kept free around the box inside the frame
constexpr CCoord kPad = 16;
constexpr CCoord kBadgeRadius = 14;
constexpr CCoord kTextLeft = 62;  // from the box's left edge
constexpr CCoord kMessageFont = 12;
constexpr CCoord kMessageLine = 16;
constexpr CCoord kExplanationFont = 11;
constexpr CCoord kExplanationLine = 15;
constexpr CCoord kGap = 6;
constexpr CCoord kButtonW = 76;
constexpr CCoord kButtonH = 24;
constexpr CCoord kButtonGap = 10;
constexpr CCoord kBottomPad = 14;
// The frame draws its modal view twice, once among its children and once on
// top; twice this veil dims the editor by about 45 per cent.
constexpr double kVeilAlpha = 0.26;

// A null text becomes an empty string; any other text is converted from Mac OS Roman with
// gui::DisplayText for drawing.
std::string Utf8(const char* macRoman) { return macRoman ? gui::DisplayText(macRoman) : std::string(); }

}  // namespace

// ---- MessageBoxView ----

MessageBoxView::MessageBoxView(const CRect& frameSize, gui::CDrawContext* measure, BoxKind kind, const char* title,
                               const char* message, const char* explanation, ModalBoxes* owner)
    : gui::CView(frameSize), owner_(owner), kind_(kind), title_(Utf8(title)) {
    // The frame's width less both margins, capped at kMaxWidth and never negative. A 300-wide
    // frame gives 284, and a 500-wide frame gives 380.
    const CCoord width = std::clamp<CCoord>(frameSize.width() - 2 * kMargin, 0, kMaxWidth);
    // The text column runs from past the badge to kPad short of the right edge. A 380-wide box
    // gives 380 - 62 - 16 = 302.
    const double textWidth = width - kTextLeft - kPad;
    look::UseFont(measure, kMessageFont, gui::kBoldFace);
    message_ = gui::WrapLines(measure, Utf8(message), textWidth);
    look::UseFont(measure, kExplanationFont);
    // An empty explanation leaves explanation_ empty, so neither the gap nor any explanation lines
    // are counted below.
    if (explanation && *explanation) explanation_ = gui::WrapLines(measure, Utf8(explanation), textWidth);

    // The title strip is reserved only when a non-empty title was given.
    const CCoord top = title_.empty() ? 0 : look::kTitleStrip;
    CCoord textHeight = CCoord(message_.size()) * kMessageLine;
    if (!explanation_.empty()) textHeight += kGap + CCoord(explanation_.size()) * kExplanationLine;
    // The text area is at least as tall as the badge beside it.
    textHeight = std::max<CCoord>(textHeight, 2 * kBadgeRadius);
    // 18 is the space between the texts and the buttons. With no title and one message line, the
    // text is raised to 28, giving 0 + 16 + 28 + 18 + 24 + 14 = 100. A frame too short for that
    // cuts the box down, and draw then clips the texts.
    CCoord height = top + kPad + textHeight + 18 + kButtonH + kBottomPad;
    height = std::min<CCoord>(height, frameSize.height() - 2 * kMargin);

    const CCoord left = frameSize.left + (frameSize.width() - width) / 2;
    const CCoord boxTop = frameSize.top + (frameSize.height() - height) / 2;
    box_ = CRect(left, boxTop, left + width, boxTop + height);
    textTop_ = box_.top + top + kPad;
    // OK sits at the bottom right. Cancel is placed left of it only for kOkCancel; otherwise
    // cancel_ stays empty, which buttonAt and draw test.
    ok_ = CRect(box_.right - kPad - kButtonW, box_.bottom - kBottomPad - kButtonH, box_.right - kPad,
                box_.bottom - kBottomPad);
    if (kind_ == BoxKind::kOkCancel)
        cancel_ = CRect(ok_.left - kButtonGap - kButtonW, ok_.top, ok_.left - kButtonGap, ok_.bottom);
}

void MessageBoxView::draw(gui::CDrawContext* context) {
    look::Veil(context, size, kVeilAlpha);
    look::DialogPanel(context, box_, title_);
    look::Badge(context, CPoint(box_.left + kPad + kBadgeRadius, textTop_ + kBadgeRadius), kBadgeRadius,
                kind_ == BoxKind::kCaution ? "!" : "i");

    // The texts stay above the buttons whatever their length.
    const CRect textArea(box_.left + kTextLeft, textTop_, box_.right - kPad, ok_.top - 8);
    // The context's clip is saved here and restored after the texts, so the drawing that follows
    // is not held to the text area.
    const bool hadClip = context->hasClipRect();
    const CRect keepClip = context->getClipRect();
    CRect clip = textArea;
    // Intersecting with the existing clip keeps the texts inside whatever the frame already
    // allowed.
    clip.bound(keepClip);
    context->setClipRect(clip);
    CCoord y = textTop_;
    look::UseFont(context, kMessageFont, gui::kBoldFace);
    context->setFontColor(look::kText);
    for (const std::string& line : message_) {
        context->drawUtf8(line, CRect(textArea.left, y, textArea.right, y + kMessageLine), gui::kLeftText);
        y += kMessageLine;
    }
    y += kGap;
    look::UseFont(context, kExplanationFont);
    context->setFontColor(look::kUnit);
    for (const std::string& line : explanation_) {
        context->drawUtf8(line, CRect(textArea.left, y, textArea.right, y + kExplanationLine), gui::kLeftText);
        y += kExplanationLine;
    }
    if (hadClip) context->setClipRect(keepClip);
    else context->resetClipRect();

    // A button is drawn pressed only while the mouse went down on it and the pointer is still over
    // it.
    look::Key(context, ok_, "OK", true, pressed_ == kBoxOk && inside_);
    if (!cancel_.isEmpty()) look::Key(context, cancel_, "Cancel", false, pressed_ == kBoxCancel && inside_);
    setDirty(false);
}

int16_t MessageBoxView::buttonAt(const CPoint& where) const {
    if (ok_.pointInside(where)) return kBoxOk;
    if (!cancel_.isEmpty() && cancel_.pointInside(where)) return kBoxCancel;
    return 0;
}

void MessageBoxView::invalidate(const CRect& r) {
    if (gui::CFrame* frame = getFrame()) {
        CRect inFrame = r;
        const CPoint origin = parentOrigin();
        frame->invalidRect(inFrame.offset(origin.h, origin.v));
    }
}

void MessageBoxView::mouse(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    // A buttons value of -1 means the state is read from the context, or taken as none without
    // one.
    const int32_t b = buttons == -1 ? (context ? context->getMouseButtons() : 0) : buttons;
    // Once the box is answered, or when the left button is not down, presses are ignored.
    if (answer_ || !(b & gui::kLButton)) return;
    pressed_ = buttonAt(where);
    inside_ = pressed_ != 0;
    if (pressed_) invalidate(pressed_ == kBoxOk ? ok_ : cancel_);
}

void MessageBoxView::mouseMoved(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)context;
    (void)buttons;
    if (!pressed_) return;
    // The pressed look is redrawn only when the pointer crosses into or out of the button it went
    // down on.
    const bool inside = buttonAt(where) == pressed_;
    if (inside != inside_) {
        inside_ = inside;
        invalidate(pressed_ == kBoxOk ? ok_ : cancel_);
    }
}

void MessageBoxView::mouseUp(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)context;
    (void)buttons;
    if (!pressed_) return;
    // A release away from the pressed button ends the press without answering.
    const int16_t released = buttonAt(where) == pressed_ ? pressed_ : 0;
    invalidate(pressed_ == kBoxOk ? ok_ : cancel_);
    pressed_ = 0;
    inside_ = false;
    if (released) answer(released);
}

bool MessageBoxView::onKeyDown(const vst::VstKeyCode& key) {
    switch (key.virt) {
    case vst::VKEY_RETURN:
    case vst::VKEY_ENTER: answer(kBoxOk); break;
    // A box with one button has nothing to cancel: Escape closes it as OK.
    case vst::VKEY_ESCAPE: answer(kind_ == BoxKind::kOkCancel ? kBoxCancel : kBoxOk); break;
    default: break;
    }
    // Every other key stops here: nothing behind the box hears of it.
    return true;
}

// answer_ stays nonzero after the first answer, so further clicks and keys never reach the owner
// again.
void MessageBoxView::answer(int16_t button) {
    if (answer_) return;
    answer_ = button;
    if (owner_) owner_->boxAnswered(this);
}

bool MessageBoxView::onKeyUp(const vst::VstKeyCode& key) {
    (void)key;
    return true;
}

// ---- ModalBoxes ----

bool ModalBoxes::canShow() const {
    if (!editor_ || !editor_->isOpen()) return false;
    gui::CFrame* frame = editor_->getFrame();
    // Without a platform window a box can show only when headlessAnswers_ is set.
    if (!frame || !frame->isOpen() || (!editor_->platformWindow() && !headlessAnswers_)) return false;
    const CRect& area = frame->getViewSize();
    // The frame must fit the smallest box with its margins: at least 236 by 126.
    return area.width() >= kMinWidth + 2 * kMargin && area.height() >= kMinHeight + 2 * kMargin;
}

void ModalBoxes::Show(BoxKind kind, const char* title, const char* message, const char* explanation,
                      BoxAnswer answered) {
    // hasTitle keeps a null title apart from an empty one, since the strings themselves cannot be
    // null.
    Request request{kind,
                    title != nullptr,
                    title ? title : "",
                    message ? message : "",
                    explanation ? explanation : "",
                    std::move(answered)};
    // While an answer callback runs, new requests wait in asked_; boxAnswered moves them ahead of
    // the older waiting ones afterwards.
    if (answering_) {
        asked_.push_back(std::move(request));
        return;
    }
    if (view_) {
        waiting_.push_back(std::move(request));
        return;
    }
    // A box that cannot be presented answers kBoxCancel at once.
    if (!present(request) && request.answered) request.answered(kBoxCancel);
}

bool ModalBoxes::present(const Request& request) {
    if (!canShow()) return false;
    gui::CFrame* frame = editor_->getFrame();
    // A view that is modal already (the file chooser, a menu) steps back
    // while the box shows, and comes back after it.
    before_ = gui::Share(frame->getModalView());
    // The earlier modal view is cleared before the box becomes the modal view.
    if (before_) frame->setModalView(nullptr);
    auto* view = new MessageBoxView(frame->getViewSize(), frame->getContext(), request.kind,
                                    request.hasTitle ? request.title.c_str() : nullptr, request.message.c_str(),
                                    request.explanation.c_str(), this);
    view_ = gui::Share(view);  // ours, besides the frame's
    frame->addView(view);
    frame->setModalView(view);
    frame->updateKeyboardFocusWanted();  // Return and Escape answer it, wherever the pointer is
    pending_ = request.answered;
    return true;
}

void ModalBoxes::takeDown() {
    const gui::Ref<MessageBoxView> view = std::move(view_);
    const gui::Ref<gui::CView> before = std::move(before_);
    // Once cut off from its owner, the view's late events can no longer reach boxAnswered.
    view->forgetOwner();
    if (gui::CFrame* frame = view->getFrame()) {
        if (frame->getModalView() == view) frame->setModalView(nullptr);
        frame->removeView(view, true);
        // The earlier modal view comes back only if it is still in this frame and no other view
        // became modal meanwhile.
        if (before && before->getFrame() == frame && !frame->getModalView()) frame->setModalView(before);
        // Only the frame the editor shows has a window to give typing back to.
        if (frame == editor_->getFrame()) frame->updateKeyboardFocusWanted();
    }
}

void ModalBoxes::showNext() {
    // Each request that cannot be presented is answered with kBoxCancel, and the loop moves on to
    // the next one.
    while (!view_ && !waiting_.empty()) {
        Request next = std::move(waiting_.front());
        waiting_.pop_front();
        if (!present(next) && next.answered) next.answered(kBoxCancel);
    }
}

void ModalBoxes::boxAnswered(MessageBoxView* view) {
    // An answer from a view that is no longer the current box is ignored.
    if (!view || view != view_) return;
    const int16_t answer = view->answer();
    // The callback is moved out and the box taken down before it runs, so the callback may ask for
    // a new box.
    BoxAnswer then = std::move(pending_);
    pending_ = nullptr;
    takeDown();
    answering_ = true;
    if (then) then(answer);
    answering_ = false;
    // Boxes asked for by the callback are inserted in their order ahead of the earlier waiting
    // ones, then the next box is shown.
    waiting_.insert(waiting_.begin(), std::make_move_iterator(asked_.begin()), std::make_move_iterator(asked_.end()));
    asked_.clear();
    showNext();
}

// Nothing is answered here: the waiting requests and the pending callback are dropped without
// running.
void ModalBoxes::dropAll() {
    waiting_.clear();
    asked_.clear();
    pending_ = nullptr;
    if (view_) takeDown();
}

}  // namespace vyk
