// How the editor's message boxes and its file chooser look: the editor
// images' palette (dark slate panels, light fields, one azure accent), a
// panel with its title strip, keys with a word on them, badges, and the
// kit's fonts at the sizes the boxes use.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gui/CDrawContext.h"
#include "platform/gui/GuiTypes.h"

namespace vyk::look {

// The palette of the editor's images.
constexpr gui::CColor kWindow{0x1b, 0x1e, 0x23, 255};
constexpr gui::CColor kPanel{0x27, 0x2b, 0x32, 255};
constexpr gui::CColor kPanelEdge{0x36, 0x3c, 0x46, 255};
constexpr gui::CColor kText{0xea, 0xee, 0xf3, 255};
constexpr gui::CColor kCaption{0x9b, 0xa5, 0xb2, 255};
constexpr gui::CColor kUnit{0xc3, 0xca, 0xd3, 255};
constexpr gui::CColor kDim{0x4a, 0x51, 0x5c, 255};
constexpr gui::CColor kField{0xe8, 0xec, 0xf1, 255};
constexpr gui::CColor kFieldShade{0xc8, 0xcf, 0xd8, 255};
constexpr gui::CColor kFieldEdge{0x0f, 0x11, 0x14, 255};
constexpr gui::CColor kFieldText{0x10, 0x12, 0x16, 255};
constexpr gui::CColor kFieldDimText{0x6b, 0x74, 0x80, 255};
constexpr gui::CColor kAccent{0x4d, 0xa3, 0xff, 255};
constexpr gui::CColor kAccentBright{0xa9, 0xd3, 0xff, 255};
constexpr gui::CColor kAccentDeep{0x1d, 0x46, 0x70, 255};
constexpr gui::CColor kKeyTop{0x3f, 0x46, 0x50, 255};
constexpr gui::CColor kKeyBottom{0x32, 0x38, 0x40, 255};
constexpr gui::CColor kKeyPressed{0x2a, 0x2f, 0x36, 255};
constexpr gui::CColor kKeyEdge{0x10, 0x12, 0x15, 255};
constexpr gui::CColor kKeyLight{0x52, 0x5a, 0x66, 255};
constexpr gui::CColor kKeyOnTop{0x2f, 0x6a, 0xa6, 255};
constexpr gui::CColor kKeyOnBottom{0x25, 0x58, 0x89, 255};

// Height of a panel's title strip.
constexpr gui::CCoord kTitleStrip = 22;

// Draws with cairo in the context's coordinates, inside its clip; undone
// when it ends.
class Painter {
public:
    explicit Painter(gui::CDrawContext* context);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    cairo_t* cr() const { return cr_; }
    void colour(const gui::CColor& c, double alpha = 1.0);
    void roundRect(double x, double y, double w, double h, double r);
    void fill(const gui::CRect& r, double radius, const gui::CColor& c);
    // A filled box with a one-pixel edge on its outer pixels.
    void box(const gui::CRect& r, double radius, const gui::CColor& fill, const gui::CColor& edge);

private:
    cairo_t* cr_;
};

// Covers `r` with the window's colour at `alpha`, to set a modal panel off
// from the editor behind it.
void Veil(gui::CDrawContext* context, const gui::CRect& r, double alpha);

// A panel with an azure edge; with a title, a strip across its top holds it
// (UTF-8).
void DialogPanel(gui::CDrawContext* context, const gui::CRect& r, const std::string& title);

// A key with a word on it (UTF-8); the default key takes the accent.
void Key(gui::CDrawContext* context, const gui::CRect& r, const char* label, bool isDefault, bool pressed);

// A round badge with a letter (UTF-8) in the accent.
void Badge(gui::CDrawContext* context, gui::CPoint centre, double radius, const char* letter);

// A light field with a dark edge, as the editor's text fields have.
void Field(gui::CDrawContext* context, const gui::CRect& r);

// The context's font for the given size and face.
void UseFont(gui::CDrawContext* context, gui::CCoord size, int32_t face = gui::kNormalFace);

}  // namespace vyk::look
