/*
 * Implements a list of text rows whose selection and scroll offset move together. Every selection
 * change goes through select, which scrolls just far enough to show the selected row. When the
 * offset changes, select and setScrollOffset tell the editor hooks, so the preset scrollbar
 * follows both clicks and keys. Drawing paints the background, then at most visibleItems rows
 * starting at scrollOffset. Each row's text is shortened at its end to fit the width.
 */
#include "editor/VykListBox.h"

#include <cstring>
#include <new>

#include "editor/ControlSupport.h"
#include "editor/EditorHooks.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/GuiText.h"
#include "platform/gui/TextFit.h"

namespace vyk {

using gui::CColor;
using gui::CPoint;
using gui::CRect;

VykListBox::VykListBox(const CRect& size, gui::CControlListener* listener, int32_t tag, int32_t numItems,
                       gui::CBitmap* background)
    : gui::CControl(size, listener, tag, background), listHeight(size.height()) {
    // The visible row count uses integer division, so a partial row is not counted: a list 100
    // pixels high shows 7 rows of 14.
    recreateList(numItems);
    itemHeight = 14;
    visibleItems = listHeight / itemHeight;
}

// With nothrow, a failed allocation gives null instead of an exception, and recreateList then
// leaves the list empty.
VykListBox::Row* VykListBox::newRows(int32_t count) { return new (std::nothrow) Row[size_t(count)]; }

// The old rows go first. On a zero or negative count, or on a failed allocation, itemCount stays
// 0. The selection is always cleared and the scroll reset.
void VykListBox::recreateList(int32_t numItems) {
    items.reset();
    itemCount = 0;
    if (numItems > 0) {
        items.reset(newRows(numItems));
        if (items) {
            itemCount = numItems;
            for (int32_t i = 0; i < itemCount; ++i) items[size_t(i)].text[0] = 0;
        }
    }
    selectedItem = -1;
    scrollOffset = 0;
    setDirty(true);
}

void VykListBox::setItemText(int32_t index, const char* text) {
    if (index < 0 || index >= itemCount || !text) return;
    char* row = items[size_t(index)].text;
    // The copy is cut to kRowChars characters and terminated after them.
    const size_t n = strnlen(text, kRowChars);
    std::memcpy(row, text, n);
    row[n] = 0;
    setDirty(true);
}

const char* VykListBox::getItemText(int32_t index) const {
    // An index out of range gives null, and shownText draws that row empty.
    return index >= 0 && index < itemCount ? items[size_t(index)].text : nullptr;
}

void VykListBox::setItemHeight(int32_t height) {
    // A height of zero or less is ignored, which keeps the division below from dividing by zero;
    // the scroll offset is not clamped again here.
    if (height <= 0) return;
    itemHeight = height;
    visibleItems = listHeight / itemHeight;
}

void VykListBox::setTextInset(const CPoint& inset) { change(textInset, inset); }

int32_t VykListBox::maxOffset() const {
    // The offset that shows the last row at the bottom: with 20 items and 7 visible rows it is 13.
    // A list shorter than its window gives 0.
    const int32_t most = itemCount - visibleItems;
    return most < 0 ? 0 : most;
}

// The one selection rule of clicks, keys and the editor.
void VykListBox::select(int32_t row) {
    const int32_t previousItem = selectedItem;
    const int32_t previousOffset = scrollOffset;
    selectedItem = row;
    // A row of -1 clears the selection and keeps the offset. A row above the window becomes the
    // top row; a row below becomes the bottom one: with 7 visible rows and offset 0, row 9 gives
    // offset 3.
    if (row >= 0) {
        if (row < scrollOffset) scrollOffset = row;
        else if (row >= scrollOffset + visibleItems) scrollOffset = row - visibleItems + 1;
    }
    if (selectedItem == previousItem && scrollOffset == previousOffset) return;
    setDirty(true);
    // The scrollbar hears only of offset changes, with a null sender.
    if (scrollOffset != previousOffset)
        if (EditorHooks* editor = HooksOf(listener)) editor->UpdatePresetsScrollbar(scrollOffset, maxOffset(), nullptr);
}

void VykListBox::setItem(int32_t index) {
    // An index past the end is ignored and keeps the current selection.
    if (index < 0) select(-1);
    else if (index < itemCount) select(index);
}

bool VykListBox::selectNextItem() {
    // With no selection, moving down starts at the first row and moving up (below) at the last.
    // Neither direction wraps: at the end the method returns false and changes nothing.
    const int32_t next = selectedItem < 0 ? 0 : selectedItem + 1;
    if (next >= itemCount) return false;
    select(next);
    return true;
}

bool VykListBox::selectPrevItem() {
    const int32_t previous = selectedItem < 0 ? itemCount - 1 : selectedItem - 1;
    if (previous < 0) return false;
    select(previous);
    return true;
}

void VykListBox::setScrollOffset(int32_t offset, void* sender) {
    // A negative offset is ignored and one past maxOffset is clamped, so a drag past the end
    // settles on the last full window.
    if (offset < 0) return;
    const int32_t most = maxOffset();
    if (offset > most) offset = most;
    if (offset == scrollOffset) return;
    scrollOffset = offset;
    setDirty(true);
    if (EditorHooks* editor = HooksOf(listener)) editor->UpdatePresetsScrollbar(offset, most, sender);
}

void VykListBox::setFont(int32_t fontId) { change(fontID, fontId); }
void VykListBox::setSelectionFontColor(const CColor& color) { change(selectionFontColor, color); }
void VykListBox::setFontColor(const CColor& color) { change(fontColor, color); }
void VykListBox::setBackColor(const CColor& color) { change(backColor, color); }
void VykListBox::setSelectionBackColor(const CColor& color) { change(selectionBackColor, color); }
void VykListBox::setFrameColor(const CColor& color) { change(frameColor, color); }
void VykListBox::setShadowColor(const CColor& color) { change(shadowColor, color); }
void VykListBox::setHoriAlign(gui::CHoriTxtAlign align) { change(horiTxtAlign, align); }
void VykListBox::setStyle(int32_t newStyle) { change(style, newStyle); }
void VykListBox::setTxtFace(int32_t face) { change(txtFace, face); }

void VykListBox::mouse(gui::CDrawContext* context, CPoint& where, int32_t buttons) {
    (void)buttons;  // every press selects once, whatever the buttons
    if (EditorHooks* editor = HooksOf(listener)) editor->MouseHit(this);
    if (!mouseEnabled) return;
    // Maps the click's height to a row: with the top at 100, rows of 14 and offset 5, a click at
    // 130 gives 30 / 14 = 2, so row 7.
    const int32_t row = (where.v - size.top) / itemHeight + scrollOffset;
    // A click below the last row keeps the selection.
    if (row >= 0 && row < itemCount) select(row);
    // The listener is told even when the click fell outside the rows.
    if (listener) listener->valueChanged(context, this);
}

void VykListBox::draw(gui::CDrawContext* context) {
    // A list with kNoDrawStyle paints nothing but is still marked clean.
    if (style & kNoDrawStyle) {
        setDirty(false);
        return;
    }
    if (pBackground) {
        DrawBackground(pBackground, context, size, backOffset, transparencyEnabled);
    } else if (!transparencyEnabled) {
        context->setFillColor(backColor);
        context->fillRect(size);
        // Sunken and raised lists skip the outer frame because drawRow draws each row's edges.
        if (!(style & (kSunkenStyle | kRaisedStyle))) {
            context->setFrameColor(frameColor);
            context->drawRect(size);
        }
    }
    CRect row(size.left, size.top, size.right, size.top + itemHeight);
    // The smaller font sits one pixel higher in its rows.
    if (fontID == gui::kNormalFontSmaller) row.top -= 1;
    if (scrollOffset < itemCount && visibleItems >= 1) {
        // Stops at the last item or after visibleItems rows, whichever comes first.
        for (int32_t i = scrollOffset; i < itemCount && i - scrollOffset < visibleItems; ++i) {
            const bool selected = i == selectedItem;
            if (selected) {
                context->setFillColor(selectionBackColor);
                context->fillRect(row);
            }
            drawRow(context, row, i, selected);
            row.top += itemHeight;
            row.bottom += itemHeight;
        }
    }
    setDirty(false);
}

void VykListBox::drawRow(gui::CDrawContext* context, const CRect& rect, int32_t row, bool selected) {
    // The left and top edges take one colour and the right and bottom edges the other; sunken and
    // raised swap the two.
    if (style & (kSunkenStyle | kRaisedStyle)) {
        const bool sunken = style & kSunkenStyle;
        context->setLineWidth(1);
        context->setFrameColor(sunken ? backColor : frameColor);
        context->moveTo(CPoint(rect.left, rect.bottom));
        context->lineTo(CPoint(rect.left, rect.top));
        context->lineTo(CPoint(rect.right + 1, rect.top));
        context->setFrameColor(sunken ? frameColor : backColor);
        context->moveTo(CPoint(rect.right, rect.top + 1));
        context->lineTo(CPoint(rect.right, rect.bottom));
        context->lineTo(CPoint(rect.left, rect.bottom));
    }
    if (style & kNoTextStyle) {
        setDirty(false);
        return;
    }
    CRect text = rect;
    text.left += textInset.h;
    text.top += textInset.v;
    const std::string shown = shownText(context, row);
    // The shadow is drawn one pixel down and right before the text, so the text lies over it.
    if (style & kShadowStyle) {
        CRect shadow = text;
        shadow.offset(1, 1);
        context->setFontColor(shadowColor);
        context->drawUtf8(shown, shadow, horiTxtAlign);
    }
    context->setFontColor(selected ? selectionFontColor : fontColor);
    // An opaque row is filled behind its text in the row's own back colour.
    if (!textTransparency) {
        context->setFillColor(selected ? selectionBackColor : backColor);
        context->fillRect(text);
    }
    context->drawUtf8(shown, text, horiTxtAlign);
    setDirty(false);
}

// The list's edge lies just outside its rectangle: a pixel of air keeps the
// last letter off it.
gui::CCoord VykListBox::textRoom() const { return size.width() - textInset.h - 1; }

std::string VykListBox::shownText(gui::CDrawContext* context, int32_t row) const {
    // The font is set before eliding, so the text is measured in the font it is drawn with.
    context->setFont(fontID, 0, gui::kNormalFace);
    const char* text = getItemText(row);
    return text ? gui::ElideEnd(context, gui::DisplayText(text), textRoom()) : std::string();
}

}  // namespace vyk
