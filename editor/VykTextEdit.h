// The editor's text fields: a one-line field for numbers (slider columns and
// module panels) and a field that spreads its text over a few lines (slider
// descriptions, the program comment). Both report every press to the editor,
// start editing only on a double click, and draw nothing while inactive.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gui/CControls.h"

namespace vyk {

class VykTextEdit : public gui::CTextEdit {
public:
    // The style argument gives way to the double-click style.
    VykTextEdit(const gui::CRect& size, gui::CControlListener* listener, int32_t tag, gui::CBitmap* background,
                const char* text, int32_t style);

    void setActive(bool on);
    bool isActive() const { return active; }

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = -1) override;
    void looseFocus(gui::CDrawContext* context) override;

    // On a module panel: the module (0 to 7) and the number field (0 to 7).
    int32_t module = 0;
    int32_t fieldIndex = 0;

private:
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
// the field's font.
std::vector<WrappedLine> WrapText(const char* text, int32_t lines, const gui::CRect& field, gui::CCoord textWidth);

class VykTextEditWrap : public gui::CTextEdit {
public:
    // `lines` below 1 counts as 1. The style argument gives way to the
    // double-click style.
    VykTextEditWrap(const gui::CRect& size, gui::CControlListener* listener, int32_t tag, int32_t lines,
                    gui::CBitmap* background, const char* text, int32_t style);

    void setActive(bool on);
    bool isActive() const { return active; }
    int32_t getLines() const { return lines; }

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = -1) override;
    void looseFocus(gui::CDrawContext* context) override;

private:
    int32_t lines;
    bool active = true;
};

}  // namespace vyk
