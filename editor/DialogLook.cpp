/*
 * Draws the dialog pieces (veil, panel, key, badge, field) with cairo. Each shape is drawn inside
 * a scoped Painter, which saves the cairo state, moves the origin to the draw context's offset and
 * clips to its clip rectangle; its destructor restores that state. Captions are drawn only after
 * the Painter's block closes, through the draw context and UseFont, so cairo's translation and
 * clip are already undone when the context draws text.
 */
#include "editor/DialogLook.h"

#include <cmath>

#include "editor/BuiltinImages.h"
#include "platform/gui/CairoSupport.h"

namespace vyk::look {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// The translation puts drawing in the same coordinates the draw context uses, so the rectangles
// passed in can be used unchanged.
Painter::Painter(gui::CDrawContext* context) : cr_(context->getCairo()) {
    cairo_save(cr_);
    const gui::CPoint& offset = context->getOffset();
    cairo_translate(cr_, offset.h, offset.v);
    const gui::CRect clip = context->getClipRect();
    cairo_rectangle(cr_, clip.left, clip.top, clip.width(), clip.height());
    cairo_clip(cr_);
}

Painter::~Painter() { cairo_restore(cr_); }

void Painter::colour(const gui::CColor& c, double alpha) {
    // The `alpha` argument scales the colour's own alpha; for example, 0.5 with an opaque colour
    // gives 0.5.
    cairo_set_source_rgba(cr_, c.red / 255.0, c.green / 255.0, c.blue / 255.0, alpha * c.alpha / 255.0);
}

void Painter::roundRect(double x, double y, double w, double h, double r) { RoundRect(cr_, x, y, w, h, r); }

void Painter::fill(const gui::CRect& r, double radius, const gui::CColor& c) {
    // An empty rectangle adds no path and draws nothing. A radius of zero or less draws square
    // corners.
    if (r.isEmpty()) return;
    if (radius > 0) roundRect(r.left, r.top, r.width(), r.height(), radius);
    else cairo_rectangle(cr_, r.left, r.top, r.width(), r.height());
    colour(c);
    cairo_fill(cr_);
}

// Fills the whole rectangle with the edge colour, then fills it again inset by one pixel, which
// leaves a one-pixel edge. The inner radius is one less, so 3 becomes 2, and it never goes below
// 0.
void Painter::box(const gui::CRect& r, double radius, const gui::CColor& fillColour, const gui::CColor& edge) {
    fill(r, radius, edge);
    gui::CRect inner = r;
    inner.inset(1, 1);
    fill(inner, std::fmax(radius - 1, 0.0), fillColour);
}

void Veil(gui::CDrawContext* context, const gui::CRect& r, double alpha) {
    Painter p(context);
    cairo_rectangle(p.cr(), r.left, r.top, r.width(), r.height());
    p.colour(kWindow, alpha);
    cairo_fill(p.cr());
}

void DialogPanel(gui::CDrawContext* context, const gui::CRect& r, const std::string& title) {
    {
        Painter p(context);
        // A soft shadow below and to the right.
        for (int i = 1; i <= 4; ++i) {
            p.roundRect(r.left + i, r.top + i + 1, r.width(), r.height(), 4);
            p.colour(gui::kBlackCColor, 0.09);
            cairo_fill(p.cr());
        }
        p.box(r, 3, kPanel, kAccent);
        // Returning here runs the Painter's destructor, so an untitled panel gets no strip and no
        // text.
        if (title.empty()) return;
        const gui::CRect strip(r.left + 1, r.top + 1, r.right - 1, r.top + kTitleStrip);
        p.fill(strip, 0, kWindow);
        p.fill(gui::CRect(strip.left, strip.bottom, strip.right, strip.bottom + 1), 0, kPanelEdge);
    }
    // The title is inset 12 pixels on each side and centred vertically in the strip.
    UseFont(context, 10, gui::kBoldFace);
    context->setFontColor(kCaption);
    context->drawUtf8(title, gui::CRect(r.left + 12, r.top + 1, r.right - 12, r.top + kTitleStrip), gui::kLeftText);
}

void Key(gui::CDrawContext* context, const gui::CRect& r, const char* label, bool isDefault, bool pressed) {
    {
        Painter p(context);
        p.fill(r, 3, kKeyEdge);
        gui::CColor top = isDefault ? kKeyOnTop : kKeyTop;
        gui::CColor bottom = isDefault ? kKeyOnBottom : kKeyBottom;
        // A pressed key has a flat gradient: default keys keep their bottom colour, and other keys
        // use kKeyPressed.
        if (pressed) top = bottom = isDefault ? kKeyOnBottom : kKeyPressed;
        const gui::CairoPattern g(cairo_pattern_create_linear(0, r.top + 1, 0, r.bottom - 1));
        cairo_pattern_add_color_stop_rgb(g.get(), 0, top.red / 255.0, top.green / 255.0, top.blue / 255.0);
        cairo_pattern_add_color_stop_rgb(g.get(), 1, bottom.red / 255.0, bottom.green / 255.0, bottom.blue / 255.0);
        p.roundRect(r.left + 1, r.top + 1, r.width() - 2, r.height() - 2, 2);
        cairo_set_source(p.cr(), g.get());
        cairo_fill(p.cr());
        // A one-pixel highlight under the top edge, inset 3 pixels from each side; only unpressed
        // keys get it.
        if (!pressed)
            p.fill(gui::CRect(r.left + 3, r.top + 1, r.right - 3, r.top + 2), 0, isDefault ? kAccent : kKeyLight);
    }
    UseFont(context, 11, gui::kBoldFace);
    context->setFontColor(pressed ? kAccentBright : kText);
    gui::CRect text = r;
    // The label moves down one pixel while the key is pressed.
    if (pressed) text.offset(0, 1);
    context->drawUtf8(label, text, gui::kCenterText);
}

void Badge(gui::CDrawContext* context, gui::CPoint centre, double radius, const char* letter) {
    {
        Painter p(context);
        // The outer disc has radius+1 and the inner one radius-1, which leaves a two-pixel deep
        // ring.
        cairo_arc(p.cr(), centre.h, centre.v, radius + 1, 0, 2 * kPi);
        p.colour(kAccentDeep);
        cairo_fill(p.cr());
        cairo_arc(p.cr(), centre.h, centre.v, radius - 1, 0, 2 * kPi);
        p.colour(kAccent);
        cairo_fill(p.cr());
    }
    // The letter size is 1.3 times the radius, rounded: radius 8 gives 10. The letter is centred
    // in a square of side 2 × ceil(radius).
    const auto size = gui::CCoord(std::lround(radius * 1.3));
    UseFont(context, size, gui::kBoldFace);
    context->setFontColor(kWindow);
    const auto r = gui::CCoord(std::ceil(radius));
    context->drawUtf8(letter, gui::CRect(centre.h - r, centre.v - r, centre.h + r, centre.v + r), gui::kCenterText);
}

void Field(gui::CDrawContext* context, const gui::CRect& r) {
    Painter p(context);
    p.box(r, 2, kField, kFieldEdge);
    p.fill(gui::CRect(r.left + 1, r.top + 1, r.right - 1, r.top + 2), 0, kFieldShade);
}

void UseFont(gui::CDrawContext* context, gui::CCoord size, int32_t face) {
    context->setFont(gui::kNormalFont, size, face);
}

}  // namespace vyk::look
