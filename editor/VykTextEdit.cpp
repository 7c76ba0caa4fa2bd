#include "editor/VykTextEdit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "editor/ControlSupport.h"
#include "editor/EditorHooks.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/GuiText.h"
#include "platform/gui/TextFit.h"

namespace vyk {

using gui::CPoint;
using gui::CRect;

namespace {

// White space for line breaks: ASCII blanks only.
bool IsBreakSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Whether every word of `text` (UTF-8, words between blanks) fits `room`:
// lines broken by width then break between words only.
bool WordsFit(gui::CDrawContext* context, const std::string& text, double room) {
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        if (end > start && context->utf8Width(text.substr(start, end - start)) > room) return false;
        start = end + 1;
    }
    return true;
}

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

gui::CCoord VykTextEdit::textRoom() const {
    CRect text = size;
    text.offset(textOffset.h, textOffset.v);
    text.bound(size);
    return text.width() - 2 * kTextClearance;
}

void VykTextEdit::setNumber(float number, const char* text) {
    setValue(number);
    gui::CTextEdit::setText(text);
}

gui::FittedText VykTextEdit::shownText(gui::CDrawContext* context) const {
    context->setFont(fontId, 0, txtFace);
    const gui::CCoord largest = context->getFontSize();
    const gui::CCoord smallest = std::min(largest, kSmallestFontSize);
    const std::string text = getText();
    const int32_t decimals = gui::FixedDecimals(text);
    if (decimals < 0)
        return gui::FitText(context, gui::DisplayText(getText()), textRoom(), fontId, txtFace, largest, smallest);
    // A text that is no longer the value's (typed) is its own value.
    const double number =
        gui::FixedText(double(value), decimals) == text ? double(value) : std::strtod(text.c_str(), nullptr);
    return gui::FitNumber(context, number, decimals, textRoom(), fontId, txtFace, largest, smallest);
}

void VykTextEdit::draw(gui::CDrawContext* context) {
    if (!active) return;
    if (isEditing()) {
        gui::CTextEdit::draw(context);
    } else {
        const gui::FittedText shown = shownText(context);
        setFontSize(shown.size);
        drawUtf8Text(context, shown.text);
    }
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

CRect WrapLineRect(const CRect& field, int32_t count, int32_t line) {
    // One line takes the field inside its edge and sits in its middle.
    if (count <= 1) return CRect(field.left + 1, field.top + 1, field.right - 1, field.bottom - 1);
    const int32_t h = field.height();
    // A field tall enough starts lower and draws its lines closer together.
    const bool tall = double(h) > double(count) * 3.3;
    const int32_t lineH = (h - 2) / count;
    const int32_t step = tall ? lineH - 4 : lineH;
    const int32_t top = field.top + 1 + (tall ? 3 : 0) + step * line;
    // The last line takes the pixels the even division leaves.
    const int32_t bottom = top + lineH + (line == count - 1 ? (h - 2) % count : 0);
    return CRect(field.left + 1, top, field.right - 1, bottom);
}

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

    int32_t start = 0;
    int32_t target = per;
    for (int32_t i = 0; i < k; ++i) {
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
        out.push_back({start, end, WrapLineRect(field, k, i)});
        start = end + (skip ? 1 : 0);
        target = end + per;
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

gui::CCoord VykTextEditWrap::lineRoom() const { return size.width() - 2 * kTextClearance; }

WrapLayout VykTextEditWrap::layOut(gui::CDrawContext* context) const {
    WrapLayout out;
    const char* text = getText();
    context->setFont(fontId, 0, txtFace);
    const gui::CCoord largest = context->getFontSize();
    const gui::CCoord smallest = std::min(largest, kSmallestFontSize);
    const double room = lineRoom();
    // Every blank of the even cut is a place to break by width too.
    std::string whole = gui::DisplayText(text);
    std::replace_if(whole.begin(), whole.end(), IsBreakSpace, ' ');
    std::vector<std::string> broken;
    for (gui::CCoord fontSize = largest;; --fontSize) {
        context->setFont(fontId, fontSize, txtFace);
        out.fontSize = fontSize;
        out.lines.clear();
        bool fits = true;
        for (const WrappedLine& line : WrapText(text, lines, size, context->getStringWidth(text))) {
            std::string piece = gui::DisplayText(std::string(text + line.start, text + line.end).c_str());
            fits = fits && context->utf8Width(piece) <= room;
            out.lines.push_back({std::move(piece), line.rect});
        }
        if (fits) return out;
        broken = gui::WrapLines(context, whole, room);
        if (fontSize <= smallest || (broken.size() <= size_t(lines) && WordsFit(context, whole, room))) break;
    }
    if (broken.size() > size_t(lines)) {
        // Too much for the field even this small: the last line takes the
        // rest and ends where it must.
        std::string rest = broken[size_t(lines - 1)];
        for (size_t i = size_t(lines); i < broken.size(); ++i) rest += " " + broken[i];
        broken.resize(size_t(lines - 1));
        broken.push_back(gui::ElideEnd(context, rest, room));
    }
    out.lines.clear();
    const auto count = int32_t(broken.size());
    for (int32_t i = 0; i < count; ++i) out.lines.push_back({broken[size_t(i)], WrapLineRect(size, count, i)});
    return out;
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
    const WrapLayout layout = layOut(context);
    context->setFontColor(fontColor);
    for (const WrapLayout::Line& line : layout.lines) context->drawUtf8(line.text, line.rect, horiTxtAlign);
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
