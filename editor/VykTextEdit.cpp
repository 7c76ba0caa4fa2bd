#include "editor/VykTextEdit.h"

#include <cstring>

#include "editor/ControlSupport.h"
#include "editor/EditorHooks.h"
#include "platform/gui/CDrawContext.h"

namespace vyk {

using gui::CPoint;
using gui::CRect;

namespace {

// White space for line breaks: ASCII blanks only.
bool IsBreakSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

// ---- VykTextEdit ----

VykTextEdit::VykTextEdit(const CRect& size, gui::CControlListener* listener, int32_t tag, gui::CBitmap* background,
                         const char* text, int32_t style)
    : gui::CTextEdit(size, listener, tag, text, background, style) {
    setStyle(gui::kDoubleClickStyle);
    value = 0.0f;
}

void VykTextEdit::setActive(bool on) {
    if (on != active) setDirty(true);
    active = on;
}

void VykTextEdit::draw(gui::CDrawContext* context) {
    if (!active) return;
    gui::CTextEdit::draw(context);
    setDirty(false);
}

void VykTextEdit::mouse(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    EditorHooks* editor = HooksOf(listener);
    if (editor) editor->MouseHit(this);
    if (!active) return;
    // A marker click links or unlinks the field and does nothing else.
    if (editor && editor->MouseModHit(this, MouseState(context), tag)) return;
    gui::CTextEdit::mouse(context, where, buttons);
}

void VykTextEdit::looseFocus(gui::CDrawContext* context) {
    gui::CTextEdit::looseFocus(context);
    // The next edit again needs a double click.
    setStyle(gui::kDoubleClickStyle);
}

// ---- the wrap rule ----

std::vector<WrappedLine> WrapText(const char* text, int32_t lines, const CRect& field, gui::CCoord textWidth) {
    std::vector<WrappedLine> out;
    if (!text) return out;
    if (lines < 1) lines = 1;
    const int32_t n = int32_t(strnlen(text, gui::CTextEdit::kMaxLength));
    // Short texts, and texts that fit with room to spare, take one line.
    int32_t k = lines;
    if (n <= 8 || double(field.width()) * 0.81 > double(textWidth)) k = 1;
    // More lines than characters would leave no characters per line; one
    // each keeps every cut moving forward.
    const int32_t per = n / k > 0 ? n / k : 1;
    const int32_t h = field.height();
    const bool tall = double(h) > double(k) * 3.3;
    const int32_t lineH = (h - 2) / k;
    const int32_t rest = (h - 2) % k;

    CRect line(field.left + 1, field.top + 1 + (tall ? 3 : 0), field.right - 1, 0);
    line.bottom = line.top + lineH;
    const int32_t step = tall ? lineH - 4 : lineH;

    int32_t start = 0;
    int32_t target = per;
    for (int32_t i = 0; i < k; ++i) {
        if (i == k - 1) line.bottom += rest;
        if (start >= n) break;
        int32_t end = n;
        bool skip = false;
        if (i != k - 1 && target <= n) {
            // The nearest blank to the even cut, looking right before left.
            int32_t fwd = target;
            int32_t back = target;
            for (;;) {
                if (back <= start && fwd >= n) {
                    end = target;
                    break;
                }
                if (fwd < n && IsBreakSpace(text[fwd])) {
                    end = fwd;
                    skip = true;
                    break;
                }
                if (IsBreakSpace(text[back])) {
                    end = back;
                    skip = true;
                    break;
                }
                if (back > start) --back;
                if (fwd < n) ++fwd;
            }
        }
        out.push_back({start, end, line});
        start = end + (skip ? 1 : 0);
        target = end + per;
        line.offset(0, step);
    }
    return out;
}

// ---- VykTextEditWrap ----

VykTextEditWrap::VykTextEditWrap(const CRect& size, gui::CControlListener* listener, int32_t tag, int32_t lines,
                                 gui::CBitmap* background, const char* text, int32_t style)
    : gui::CTextEdit(size, listener, tag, text, background, style), lines(lines < 1 ? 1 : lines) {
    setStyle(gui::kDoubleClickStyle);
}

void VykTextEditWrap::setActive(bool on) {
    if (on != active) setDirty(true);
    active = on;
}

void VykTextEditWrap::draw(gui::CDrawContext* context) {
    if (isEditing()) {
        // While edited the field is the kit's one-line editor.
        gui::CTextEdit::draw(context);
        setDirty(false);
        return;
    }
    if (!active) return;
    DrawBackground(pBackground, context, size, backOffset, transparencyEnabled);
    const char* text = getText();
    context->setFont(fontId, 0, txtFace);
    const gui::CCoord width = context->getStringWidth(text);
    context->setFontColor(fontColor);
    char piece[gui::CTextEdit::kMaxLength + 1];
    for (const WrappedLine& line : WrapText(text, lines, size, width)) {
        const size_t count = size_t(line.end - line.start);
        std::memcpy(piece, text + line.start, count);
        piece[count] = 0;
        context->drawString(piece, line.rect, false, horiTxtAlign);
    }
    setDirty(false);
}

void VykTextEditWrap::mouse(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    if (EditorHooks* editor = HooksOf(listener)) editor->MouseHit(this);
    if (active) gui::CTextEdit::mouse(context, where, buttons);
}

void VykTextEditWrap::looseFocus(gui::CDrawContext* context) {
    gui::CTextEdit::looseFocus(context);
    setStyle(gui::kDoubleClickStyle);
}

}  // namespace vyk
