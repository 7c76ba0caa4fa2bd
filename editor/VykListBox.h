// The editor's scrolling list of text rows with one selected row: the
// category list and the program list of the main page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gui/CControls.h"

namespace vyk {

class VykListBox : public gui::CControl {
public:
    // Style bits (the kit's display bits where they mean the same).
    static constexpr int32_t kShadowStyle = gui::kShadowText;  // text over a shadow
    static constexpr int32_t kSunkenStyle = gui::k3DIn;        // each row bevelled in
    static constexpr int32_t kRaisedStyle = gui::k3DOut;       // each row bevelled out
    static constexpr int32_t kNoTextStyle = gui::kNoTextStyle;
    static constexpr int32_t kNoDrawStyle = gui::kNoDrawStyle;

    // A row holds a text of up to kRowChars characters; longer ones are cut.
    static constexpr int32_t kRowChars = 255;

    VykListBox(const gui::CRect& size, gui::CControlListener* listener, int32_t tag, int32_t numItems,
               gui::CBitmap* background);

    // Discards every row and makes `numItems` empty ones (none when the rows
    // cannot be had); no selection, offset 0, the editor not told.
    void recreateList(int32_t numItems);
    void setItemText(int32_t index, const char* text);
    const char* getItemText(int32_t index) const;
    // A positive row height; others are refused.
    void setItemHeight(int32_t height);
    void setTextInset(const gui::CPoint& inset);

    // Selects row `index` (negative: none) and scrolls it into view.
    void setItem(int32_t index);
    // Scrolls so that row `offset` is the first shown; `sender` goes to the
    // editor with the news.
    void setScrollOffset(int32_t offset, void* sender);
    bool selectNextItem();
    bool selectPrevItem();
    // The largest scroll offset: the rows that do not fit.
    int32_t maxOffset() const;

    void setFont(int32_t fontId);
    void setSelectionFontColor(const gui::CColor& color);
    void setFontColor(const gui::CColor& color);
    void setBackColor(const gui::CColor& color);
    void setSelectionBackColor(const gui::CColor& color);
    void setFrameColor(const gui::CColor& color);
    void setShadowColor(const gui::CColor& color);
    void setHoriAlign(gui::CHoriTxtAlign align);
    void setStyle(int32_t style);
    void setTxtFace(int32_t face);
    void setTextTransparency(bool transparent) { textTransparency = transparent; }

    // Row `row`'s text as drawn (UTF-8), in the row's font, which it sets in
    // the context: whole when it fits between the text inset and the list's
    // right edge, else ended with an ellipsis where it still does.
    std::string shownText(gui::CDrawContext* context, int32_t row) const;
    // The room a row's text has, in pixels.
    gui::CCoord textRoom() const;

    void draw(gui::CDrawContext* context) override;
    void mouse(gui::CDrawContext* context, gui::CPoint& where, int32_t buttons = -1) override;

    // Read by the editor.
    int32_t itemCount = 0;
    int32_t selectedItem = -1;
    int32_t listHeight;
    int32_t itemHeight = 14;
    int32_t visibleItems = 0;
    int32_t scrollOffset = 0;

protected:
    struct Row {
        char text[kRowChars + 1];
    };
    // Storage for `count` rows, null when it cannot be had.
    virtual Row* newRows(int32_t count);

private:
    void select(int32_t row);
    void drawRow(gui::CDrawContext* context, const gui::CRect& rect, int32_t row, bool selected);
    template <typename T>
    void change(T& member, const T& value) {
        if (!(member == value)) setDirty(true);
        member = value;
    }

    std::unique_ptr<Row[]> items;
    gui::CPoint textInset;
    gui::CHoriTxtAlign horiTxtAlign = gui::kLeftText;
    int32_t style = 0;
    int32_t fontID = gui::kNormalFont;
    int32_t txtFace = gui::kNormalFace;
    gui::CColor fontColor = gui::kWhiteCColor;
    gui::CColor selectionFontColor = gui::kWhiteCColor;
    gui::CColor backColor = gui::kBlackCColor;
    gui::CColor selectionBackColor = gui::kBlackCColor;
    gui::CColor frameColor = gui::kBlackCColor;
    gui::CColor shadowColor = gui::kRedCColor;
    bool textTransparency = true;
};

}  // namespace vyk
