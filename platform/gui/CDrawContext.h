// Drawing with cairo in the kit's terms: fill and frame colours, rectangles,
// lines, fonts and strings. A context draws into one surface; its offset
// places the coordinates of the view that draws (its parent's) on that
// surface, and an optional clip rectangle limits every operation.
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <string>

#include "platform/gui/CairoSupport.h"
#include "platform/gui/GuiTypes.h"

namespace gui {

class CFrame;

// Whether fontconfig has a font of that family (its own name, not a
// substitute).
bool FontFamilyInstalled(const char* family);
// The first of `wanted` that is installed, else `fallback`.
std::string ChooseFontFamily(std::initializer_list<const char*> wanted, const char* fallback);
// The family the kit draws font `fontId` in.
const char* FontFamily(int32_t fontId);

class CDrawContext {
public:
    // Draws into `surface` (kept referenced while the context lives).
    CDrawContext(CFrame* frame, cairo_surface_t* surface);
    virtual ~CDrawContext();
    CDrawContext(const CDrawContext&) = delete;
    CDrawContext& operator=(const CDrawContext&) = delete;

    CFrame* getFrame() const { return frame_; }
    cairo_surface_t* getSurface() const { return surface_.get(); }
    cairo_t* getCairo() const { return cr_.get(); }

    // Where the context's point (0, 0) lies on the surface.
    void setOffset(const CPoint& offset) { offset_ = offset; }
    const CPoint& getOffset() const { return offset_; }

    // Operations draw only inside the clip rectangle (context coordinates).
    void setClipRect(const CRect& clip);
    CRect getClipRect() const;
    bool hasClipRect() const { return hasClip_; }
    void resetClipRect();

    void setFillColor(const CColor& color) { fillColor_ = color; }
    const CColor& getFillColor() const { return fillColor_; }
    void setFrameColor(const CColor& color) { frameColor_ = color; }
    const CColor& getFrameColor() const { return frameColor_; }
    void setLineWidth(CCoord width) { lineWidth_ = width < 1 ? 1 : width; }
    CCoord getLineWidth() const { return lineWidth_; }

    // Font by id at that id's standard size unless `size` is given.
    void setFont(int32_t fontId, CCoord size = 0, int32_t face = kNormalFace);
    int32_t getFont() const { return fontId_; }
    CCoord getFontSize() const { return fontSize_; }
    int32_t getFontFace() const { return fontFace_; }
    void setFontColor(const CColor& color) { fontColor_ = color; }
    const CColor& getFontColor() const { return fontColor_; }

    // The rectangle's pixels in the fill colour.
    void fillRect(const CRect& rect);
    // A one-pixel outline just inside the rectangle, in the frame colour.
    void drawRect(const CRect& rect);
    // Lines in the frame colour; a line covers its start but not its end
    // point, so joined lines draw no pixel twice.
    void moveTo(const CPoint& point) { pen_ = point; }
    void lineTo(const CPoint& point);
    const CPoint& getPenPosition() const { return pen_; }

    // The part of `image` from `offset` on, into `rect`, at opacity `alpha`.
    void drawImage(cairo_surface_t* image, const CRect& rect, const CPoint& offset, double alpha = 1.0);

    // Mac OS Roman text, vertically centred in `rect`, clipped to it (a text
    // wider than `rect` starts at its left edge); with `opaque` the
    // rectangle is first filled in the fill colour.
    void drawString(const char* text, const CRect& rect, bool opaque = false, CHoriTxtAlign align = kCenterText);
    CCoord getStringWidth(const char* text);
    // The same for text that is UTF-8 already (the kit's own editing).
    void drawUtf8(const std::string& text, const CRect& rect, CHoriTxtAlign align);
    double utf8Width(const std::string& text);
    // The font's ascent plus descent, in pixels.
    double fontHeight();

    // The mouse state word (kLButton ... kAlt) and the pointer position in
    // context coordinates, as the frame last saw them.
    int32_t getMouseButtons() const;
    void getMouseLocation(CPoint& point) const;

    // Areas of the surface this context drew on (surface coordinates) are
    // added here when set; the frame uses it to show drawings made outside
    // its redraw pass.
    void setTouchedRegion(cairo_region_t* region) { touched_ = region; }

protected:
    // Draws into `surface`, whose reference the context takes over.
    CDrawContext(CFrame* frame, CairoSurface surface);

    // Saves cairo's state, moves to the offset and clips; restores when done.
    class Scope {
    public:
        explicit Scope(CDrawContext* context);
        ~Scope();

    private:
        cairo_t* cr_;
    };
    void touch(CRect rect);
    void applyFont();
    void setSource(const CColor& color);

    CFrame* frame_;
    CairoSurface surface_;
    CairoContext cr_;
    CairoFontOptions fontOptions_{cairo_font_options_create()};
    CPoint offset_;
    bool hasClip_ = false;
    CRect clip_;  // surface coordinates
    CColor fillColor_ = kWhiteCColor;
    CColor frameColor_ = kBlackCColor;
    CColor fontColor_ = kWhiteCColor;
    CCoord lineWidth_ = 1;
    int32_t fontId_ = kNormalFont;
    CCoord fontSize_ = 12;
    int32_t fontFace_ = kNormalFace;
    CPoint pen_;
    cairo_region_t* touched_ = nullptr;
};

// A context on an image of its own, to draw off screen and copy in one go.
class COffscreenContext : public CDrawContext {
public:
    COffscreenContext(CFrame* frame, CCoord width, CCoord height, const CColor& background = kBlackCColor);
    ~COffscreenContext() override;

    CCoord getWidth() const { return width_; }
    CCoord getHeight() const { return height_; }
    // Copies this image, from `srcOffset` on, into `destRect` of `dest`.
    void copyFrom(CDrawContext* dest, const CRect& destRect, const CPoint& srcOffset = CPoint());

private:
    CCoord width_;
    CCoord height_;
};

}  // namespace gui
