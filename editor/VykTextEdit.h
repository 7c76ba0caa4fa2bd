// The editor's text fields: a one-line field for numbers (slider columns and
// module panels) and a field that spreads its text over a few lines (slider
// descriptions, the program comment). Both report every press to the editor,
// start editing only on a double click, and draw nothing while inactive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/CControls.h"
#include "platform/gui/TextFit.h"

namespace vyk {

class VykTextEdit : public gui::CTextEdit {
public:
    // The style argument gives way to the double-click style.
    VykTextEdit(const gui::CRect& size, gui::CControlListener* listener, int32_t tag, gui::CBitmap* background,
                const char* text, int32_t style);

    void setActive(bool on);
    bool isActive() const { return active; }

    // The one way a number reaches the field: `text`, which the owner
    // wrote from `value` with printf's %f, and the value itself, kept as
    // the control's value. A number too wide for the field is shown from
    // the value, so that what is drawn is the value rounded once, not the
    // text rounded again; and since the control counts as changed when its
    // value does, a new value redraws the field even when its text stays.
    void setNumber(float value, const char* text);
    // A text that is no number: a marker's letters, the blank of a column
    // without a link.
    void setWords(const char* text) { gui::CTextEdit::setText(text); }

    // What the field draws of its text, and at what size, in the context it
    // is drawn in: the text at the font's own size when it fits; else, for
    // a number, fewer decimals rather than digits too small to tell apart,
    // then a pixel smaller at a time, down to kSmallestFontSize, then an
    // exponent form (FitNumber); any other text ends in an ellipsis at that
    // size. A number is shown from the field's value while the text is
    // still that value's, else (typed) from the text's own value. The text
    // itself, which editing shows, stays whole.
    gui::FittedText shownText(gui::CDrawContext* context) const;
    // The room the text has across the field, in pixels.
    gui::CCoord textRoom() const;

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = -1) override;
    void looseFocus(gui::CDrawContext* context) override;

    // On a module panel: the module (0 to 7) and the number field (0 to 7).
    int32_t module = 0;
    int32_t fieldIndex = 0;

private:
    // A text alone would be rounded again when too wide: setNumber or
    // setWords say which it is.
    using gui::CTextEdit::setText;

    bool active = true;
};

// One line of a wrapped text: characters [start, end) drawn in `rect`.
struct WrappedLine {
    int32_t start;
    int32_t end;
    gui::CRect rect;
    bool operator==(const WrappedLine&) const = default;
};

// Where a wrapping field of `lines` lines and rectangle `field` draws `text`
// (at most 255 characters are looked at), given the whole text's width in
// the field's font: the text cut at about even numbers of characters.
std::vector<WrappedLine> WrapText(const char* text, int32_t lines, const gui::CRect& field, gui::CCoord textWidth);
// The rectangle of line `line` when a field spreads a text over `count`
// lines, as WrapText places them.
gui::CRect WrapLineRect(const gui::CRect& field, int32_t count, int32_t line);

// What a wrapping field draws: its lines (UTF-8), each in its rectangle, at
// one font size.
struct WrapLayout {
    gui::CCoord fontSize = 0;
    struct Line {
        std::string text;
        gui::CRect rect;
    };
    std::vector<Line> lines;
};

class VykTextEditWrap : public gui::CTextEdit {
public:
    // `lines` below 1 counts as 1. The style argument gives way to the
    // double-click style.
    VykTextEditWrap(const gui::CRect& size, gui::CControlListener* listener, int32_t tag, int32_t lines,
                    gui::CBitmap* background, const char* text, int32_t style);

    void setActive(bool on);
    bool isActive() const { return active; }
    int32_t getLines() const { return lines; }

    // How the text is laid out, in the context it is drawn in: cut at about
    // even numbers of characters when those lines fit the field; else
    // broken between words by width; else both again a pixel smaller, down
    // to kSmallestFontSize, where a word wider than a line is cut and a text
    // that still does not fit ends its last line with an ellipsis.
    WrapLayout layOut(gui::CDrawContext* context) const;
    // The room a line has across the field, in pixels.
    gui::CCoord lineRoom() const;

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = -1) override;
    void looseFocus(gui::CDrawContext* context) override;

private:
    int32_t lines;
    bool active = true;
};

}  // namespace vyk
