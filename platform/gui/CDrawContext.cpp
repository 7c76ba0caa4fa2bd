/*
 * Implements the cairo-backed drawing context. Each drawing call wraps its cairo work in a Scope,
 * which saves cairo's state, applies the stored clip and translates by the offset, then restores
 * it. So the colours, line width and font kept on the context are the only state carried from one
 * call to the next. setFont only records id, size and face, and applyFont passes them to cairo
 * just before text is measured or drawn. Each operation reports the rectangle it covered to touch,
 * which adds it in surface coordinates, cut to the clip, to a region the owner may have installed.
 * The offscreen subclass owns its own image and copies it into another context through that
 * context's drawImage.
 */
#include "platform/gui/CDrawContext.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <memory>

#include "platform/gui/CFrame.h"
#include "platform/gui/GuiText.h"

namespace gui {

// Sizes in pixels of the fonts by id; the editor's fonts 4 to 6 are the
// small texts of its fields and menus.
const int32_t gStandardFontSize[kNumStandardFonts] = {12, 18, 14, 12, 10, 9, 9, 12};

namespace {

// The kit's own sans: its larger fonts, which the dialogs use.
constexpr const char* kKitFamily = "DejaVu Sans";

// The small fonts of the editor's fields, lists and menus.
bool IsFieldFont(int32_t fontId) {
    return fontId == kNormalFontSmall || fontId == kNormalFontSmaller || fontId == kNormalFontVerySmall;
}

}  // namespace

// Asks fontconfig to list the fonts matching a pattern that holds only the family, with only the
// family property in the result. A null family counts as not installed. Each fontconfig object is
// owned by a unique_ptr with its destroy function, so every return path releases what was built.
bool FontFamilyInstalled(const char* family) {
    if (!family) return false;
    const std::unique_ptr<FcPattern, void (*)(FcPattern*)> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, reinterpret_cast<const FcChar8*>(family), nullptr),
        FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, void (*)(FcObjectSet*)> objects(FcObjectSetBuild(FC_FAMILY, nullptr),
                                                                       FcObjectSetDestroy);
    // If building the pattern or object set fails, the family counts as not installed.
    if (!pattern || !objects) return false;
    const std::unique_ptr<FcFontSet, void (*)(FcFontSet*)> fonts(FcFontList(nullptr, pattern.get(), objects.get()),
                                                                 FcFontSetDestroy);
    return fonts && fonts->nfont > 0;
}

// Families are tried in the order given; a null entry is passed over because FontFamilyInstalled
// returns false for it. The result is a std::string, so it outlives the argument list.
std::string ChooseFontFamily(std::initializer_list<const char*> wanted, const char* fallback) {
    for (const char* family : wanted)
        if (FontFamilyInstalled(family)) return family;
    return fallback;
}

const char* FontFamily(int32_t fontId) {
    // The editor's fields, lists and menus were laid out for Helvetica at 10
    // and 9 pixels: a family with Helvetica's widths, else fontconfig's
    // nearest sans. Liberation Sans first: its ascent and descent also keep
    // every text on the line it had. Chosen once: the fonts installed do not
    // change while the process runs.
    static const std::string field = ChooseFontFamily({"Liberation Sans", "Nimbus Sans"}, "sans-serif");
    // Example: kNormalFontSmall gets the chosen field family; kNormalFont, and any id that is not
    // a field font, gets the kit family.
    return IsFieldFont(fontId) ? field.c_str() : kKitFamily;
}

// The clip is applied before the translate because clip_ is already in surface coordinates
// (setClipRect added the offset), while the drawing that follows uses context coordinates.
// cairo_save pairs with the restore in the destructor, so a source, fill rule, line setting or
// font set inside a scope does not reach the next call.
CDrawContext::Scope::Scope(CDrawContext* context) : cr_(context->cr_.get()) {
    cairo_save(cr_);
    if (context->hasClip_) {
        const CRect& c = context->clip_;
        cairo_rectangle(cr_, c.left, c.top, c.width(), c.height());
        cairo_clip(cr_);
    }
    cairo_translate(cr_, context->offset_.h, context->offset_.v);
}

CDrawContext::Scope::~Scope() { cairo_restore(cr_); }

// cairo_surface_reference adds a reference for the CairoSurface to own, so the caller's own
// reference is left as it was.
CDrawContext::CDrawContext(CFrame* frame, cairo_surface_t* surface)
    : CDrawContext(frame, CairoSurface(cairo_surface_reference(surface))) {}

// Grey antialiasing and slight hinting are set once here; hint metrics change per text in
// applyFont. The setFont call only records the default font, and nothing reaches cairo until text
// is drawn or measured.
CDrawContext::CDrawContext(CFrame* frame, CairoSurface surface)
    : frame_(frame), surface_(std::move(surface)), cr_(cairo_create(surface_.get())) {
    cairo_font_options_set_antialias(fontOptions_.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(fontOptions_.get(), CAIRO_HINT_STYLE_SLIGHT);
    setFont(kNormalFont);
}

CDrawContext::~CDrawContext() = default;

// The clip is converted with the offset current at this call, so a later setOffset does not move
// it. Example: offset (100, 50) and clip (0, 0, 20, 10) store (100, 50, 120, 60).
void CDrawContext::setClipRect(const CRect& clip) {
    clip_ = clip;
    clip_.offset(offset_.h, offset_.v);
    hasClip_ = true;
}

// Without a clip, the whole image surface is reported. In both cases the result is shifted back by
// the current offset into context coordinates.
CRect CDrawContext::getClipRect() const {
    CRect r = hasClip_ ? clip_
                       : CRect(0, 0, cairo_image_surface_get_width(surface_.get()),
                               cairo_image_surface_get_height(surface_.get()));
    return r.offset(-offset_.h, -offset_.v);
}

void CDrawContext::resetClipRect() { hasClip_ = false; }

// Does nothing unless a region was installed. The rectangle is moved to surface coordinates and
// cut to the clip, so an operation that the clip hid entirely adds nothing.
void CDrawContext::touch(CRect rect) {
    if (!touched_) return;
    rect.offset(offset_.h, offset_.v);
    if (hasClip_) rect.bound(clip_);
    if (rect.isEmpty()) return;
    const cairo_rectangle_int_t r{rect.left, rect.top, rect.width(), rect.height()};
    cairo_region_union_rectangle(touched_, &r);
}

// Channels are stored as 0 to 255, and cairo takes 0 to 1; for example, red 128 becomes about
// 0.502.
void CDrawContext::setSource(const CColor& color) {
    cairo_set_source_rgba(cr_.get(), color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0);
}

// An id outside the table falls back to kNormalFontSmall, so gStandardFontSize is never indexed
// out of range. A size of 0 or less takes the id's table size; for example, setFont(-1) gives
// kNormalFontSmall at its standard size.
void CDrawContext::setFont(int32_t fontId, CCoord size, int32_t face) {
    if (fontId < 0 || fontId >= kNumStandardFonts) fontId = kNormalFontSmall;
    fontId_ = fontId;
    fontSize_ = size > 0 ? size : gStandardFontSize[fontId];
    fontFace_ = face;
}

void CDrawContext::applyFont() {
    // Advances in whole pixels keep a text crisp at its font's own size; a
    // field text drawn smaller to fit takes its true advances, as whole
    // pixels would squeeze its letters together (at 8 pixels every digit
    // would get 4).
    const bool shrunk = IsFieldFont(fontId_) && fontSize_ < gStandardFontSize[fontId_];
    cairo_font_options_set_hint_metrics(fontOptions_.get(), shrunk ? CAIRO_HINT_METRICS_OFF : CAIRO_HINT_METRICS_ON);
    // fontOptions_ is one shared object, so it is set on cairo again each time, after the
    // hint-metrics change.
    cairo_set_font_options(cr_.get(), fontOptions_.get());
    // The face bits are independent: kItalicFace together with kBoldFace gives bold italic.
    cairo_select_font_face(cr_.get(), FontFamily(fontId_),
                           (fontFace_ & kItalicFace) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           (fontFace_ & kBoldFace) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_.get(), fontSize_);
}

void CDrawContext::fillRect(const CRect& rect) {
    if (rect.isEmpty()) return;
    Scope scope(this);
    setSource(fillColor_);
    cairo_rectangle(cr_.get(), rect.left, rect.top, rect.width(), rect.height());
    cairo_fill(cr_.get());
    touch(rect);
}

// A rectangle no wider or taller than two line widths has no inside, so it is filled solid in the
// frame colour by borrowing fillRect and then restoring the fill colour. Otherwise the outer and
// inner rectangles are filled with the even-odd rule, which leaves a band lineWidth_ wide inside
// the edges. For example, 10 by 6 at width 1 leaves 8 by 4 unpainted.
void CDrawContext::drawRect(const CRect& rect) {
    if (rect.isEmpty()) return;
    const CCoord w = lineWidth_;
    if (rect.width() <= 2 * w || rect.height() <= 2 * w) {
        const CColor keep = fillColor_;
        fillColor_ = frameColor_;
        fillRect(rect);
        fillColor_ = keep;
        return;
    }
    Scope scope(this);
    setSource(frameColor_);
    cairo_rectangle(cr_.get(), rect.left, rect.top, rect.width(), rect.height());
    cairo_rectangle(cr_.get(), rect.left + w, rect.top + w, rect.width() - 2 * w, rect.height() - 2 * w);
    cairo_set_fill_rule(cr_.get(), CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr_.get());
    touch(rect);
}

// The pen moves even when nothing is drawn, so a lineTo to the current point acts as a plain move.
// Horizontal and vertical lines are filled as pixel-aligned rectangles lineWidth_ thick, below or
// to the right of the line. Any other line is stroked through pixel centres (the +0.5) with butt
// caps, and its touched area is a bounding box padded by the width.
void CDrawContext::lineTo(const CPoint& point) {
    const CPoint from = pen_;
    pen_ = point;
    if (from == point) return;
    const CCoord w = lineWidth_;
    CRect covered;
    Scope scope(this);
    setSource(frameColor_);
    if (from.v == point.v) {
        // The start pixel is covered but the end pixel is not, in either direction. From 2 to 5, x
        // 2 to 5 is filled (pixels 2, 3, 4); from 5 to 2, x 3 to 6 is filled (pixels 3, 4, 5).
        const CCoord x0 = point.h > from.h ? from.h : point.h + 1;
        const CCoord x1 = point.h > from.h ? point.h : from.h + 1;
        covered = CRect(x0, from.v, x1, from.v + w);
        cairo_rectangle(cr_.get(), covered.left, covered.top, covered.width(), covered.height());
        cairo_fill(cr_.get());
    } else if (from.h == point.h) {
        const CCoord y0 = point.v > from.v ? from.v : point.v + 1;
        const CCoord y1 = point.v > from.v ? point.v : from.v + 1;
        covered = CRect(from.h, y0, from.h + w, y1);
        cairo_rectangle(cr_.get(), covered.left, covered.top, covered.width(), covered.height());
        cairo_fill(cr_.get());
    } else {
        cairo_set_line_width(cr_.get(), w);
        cairo_set_line_cap(cr_.get(), CAIRO_LINE_CAP_BUTT);
        cairo_move_to(cr_.get(), from.h + 0.5, from.v + 0.5);
        cairo_line_to(cr_.get(), point.h + 0.5, point.v + 0.5);
        cairo_stroke(cr_.get());
        covered = CRect(std::min(from.h, point.h) - w, std::min(from.v, point.v) - w, std::max(from.h, point.h) + w + 1,
                        std::max(from.v, point.v) + w + 1);
    }
    touch(covered);
}

// The clip keeps the image inside rect. The source is placed so that image point `offset` lands on
// rect's top-left: with rect at (10, 20) and offset (4, 0), the image origin sits at (6, 20).
// Nearest filtering keeps pixels sharp, and an alpha of 1 or more paints fully opaque.
void CDrawContext::drawImage(cairo_surface_t* image, const CRect& rect, const CPoint& offset, double alpha) {
    if (!image || rect.isEmpty()) return;
    Scope scope(this);
    cairo_rectangle(cr_.get(), rect.left, rect.top, rect.width(), rect.height());
    cairo_clip(cr_.get());
    cairo_set_source_surface(cr_.get(), image, rect.left - offset.h, rect.top - offset.v);
    cairo_pattern_set_filter(cairo_get_source(cr_.get()), CAIRO_FILTER_NEAREST);
    if (alpha >= 1.0) cairo_paint(cr_.get());
    else cairo_paint_with_alpha(cr_.get(), alpha);
    touch(rect);
}

// The font is applied inside the scope, so cairo's font settings are restored afterwards. The
// baseline centres the font's ascent plus descent, not the text's own ink, so texts side by side
// share a baseline whatever their letters. Example: height 20, ascent 11 and descent 3 give top +
// 3 + 11 = top + 14. Both coordinates are rounded to whole pixels.
void CDrawContext::drawUtf8(const std::string& text, const CRect& rect, CHoriTxtAlign align) {
    if (text.empty() || rect.isEmpty()) return;
    Scope scope(this);
    cairo_rectangle(cr_.get(), rect.left, rect.top, rect.width(), rect.height());
    cairo_clip(cr_.get());
    applyFont();
    cairo_font_extents_t font;
    cairo_font_extents(cr_.get(), &font);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_.get(), text.c_str(), &extents);
    // A text wider than its rectangle shows its start, whatever the
    // alignment: a number cut on the left would read as another number.
    double x = rect.left;
    // Example: a width of 100 and an advance of 40 start centred text at left + 30 and
    // right-aligned text at right - 40.
    if (extents.x_advance > rect.width()) x = rect.left;
    else if (align == kCenterText) x = rect.left + (rect.width() - extents.x_advance) / 2.0;
    else if (align == kRightText) x = rect.right - extents.x_advance;
    const double baseline = rect.top + (rect.height() - (font.ascent + font.descent)) / 2.0 + font.ascent;
    setSource(fontColor_);
    cairo_move_to(cr_.get(), std::round(x), std::round(baseline));
    cairo_show_text(cr_.get(), text.c_str());
    touch(rect);
}

// The opaque fill comes before the null check, so a null text with opaque still fills the
// rectangle. getStringWidth passes its text through the same DisplayText call, so measuring and
// drawing see the same string.
void CDrawContext::drawString(const char* text, const CRect& rect, bool opaque, CHoriTxtAlign align) {
    if (opaque) fillRect(rect);
    if (!text) return;
    drawUtf8(DisplayText(text), rect, align);
}

// The measurement runs under save and restore because applyFont changes cairo's font and font
// options, which would otherwise carry over into later drawing.
double CDrawContext::utf8Width(const std::string& text) {
    if (text.empty()) return 0.0;
    cairo_save(cr_.get());
    applyFont();
    cairo_text_extents_t extents;
    cairo_text_extents(cr_.get(), text.c_str(), &extents);
    cairo_restore(cr_.get());
    // Advances come in 64ths of a pixel; their sum as a double carries
    // noise (141.00000000000003) that would make a text that fits not fit.
    return std::round(extents.x_advance * 64.0) / 64.0;
}

// Rounds to the nearest whole pixel with halves going up, so 40.5 becomes 41. A null text measures
// 0.
CCoord CDrawContext::getStringWidth(const char* text) {
    return text ? CCoord(std::lround(utf8Width(DisplayText(text)))) : 0;
}

// Uses the font's extents rather than any text's, so it is the same height that drawUtf8 centres.
double CDrawContext::fontHeight() {
    cairo_save(cr_.get());
    applyFont();
    cairo_font_extents_t font;
    cairo_font_extents(cr_.get(), &font);
    cairo_restore(cr_.get());
    return font.ascent + font.descent;
}

int32_t CDrawContext::getMouseButtons() const { return frame_ ? frame_->getMouseButtons() : 0; }

// The frame's position is shifted by the offset into this context's coordinates. Without a frame,
// the result is (0, 0) shifted the same way.
void CDrawContext::getMouseLocation(CPoint& point) const {
    point = frame_ ? frame_->getMouseLocation() : CPoint();
    point.offset(-offset_.h, -offset_.v);
}

// cairo gets at least 1 by 1 pixels, while width_ and height_ keep the sizes as asked. The
// background is painted by borrowing fillRect, and the fill colour is then put back to its
// default.
COffscreenContext::COffscreenContext(CFrame* frame, CCoord width, CCoord height, const CColor& background)
    : CDrawContext(frame, CairoSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max<CCoord>(width, 1),
                                                                  std::max<CCoord>(height, 1)))),
      width_(width),
      height_(height) {
    const CColor keep = fillColor_;
    fillColor_ = background;
    fillRect(CRect(0, 0, width, height));
    fillColor_ = keep;
}

COffscreenContext::~COffscreenContext() = default;

// Flushing makes pending drawing land in this image before it becomes a source. The copy then goes
// through dest's drawImage, so dest's offset, clip and touched region apply.
void COffscreenContext::copyFrom(CDrawContext* dest, const CRect& destRect, const CPoint& srcOffset) {
    if (!dest) return;
    cairo_surface_flush(surface_.get());
    dest->drawImage(surface_.get(), destRect, srcOffset, 1.0);
}

}  // namespace gui
