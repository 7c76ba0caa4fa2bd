// Images for views: loaded by id from the program's image table, from a file
// path, or drawn by the program itself; reference counted and drawn from an
// offset into the image (film strips and stacked strips).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "platform/gui/CairoSupport.h"
#include "platform/gui/GuiTypes.h"

namespace gui {

class CDrawContext;

// One entry of a program's image table: the id and the base name of its
// file (without extension).
struct BitmapName {
    int32_t id;
    const char* name;
};

// Draws image `id` in the program's own look; nullptr when it has none. The
// caller owns the returned image surface.
using ImageProvider = cairo_surface_t* (*)(int32_t id);

// Where images by id come from. Entry i of `names` is image firstId + i.
struct ResourceImages {
    int32_t firstId = 0;
    const BitmapName* names = nullptr;
    int32_t count = 0;
    std::string folder;  // the user's image files; empty for none
    ImageProvider provider = nullptr;
};

// Installs the table for every later load by id (any thread).
void SetResourceImages(const ResourceImages& images);

// The folder `folderName` beside the shared object (or program) that holds
// `addressInModule`; empty when that object cannot be found.
std::string FolderBesideModule(const void* addressInModule, const char* folderName);

class CBitmap : public CReferenceCounter {
public:
    // Loads image `resourceId` (loadFromResource); one that fails to load
    // leaves an empty 0 x 0 bitmap.
    explicit CBitmap(int32_t resourceId);
    // A transparent image of the given size.
    CBitmap(CCoord width, CCoord height);
    // Takes over `image` (a cairo image surface); null gives an empty bitmap.
    explicit CBitmap(cairo_surface_t* image);
    CBitmap();
    ~CBitmap() override;

    // Releases the image.
    virtual void dispose();
    // The image of id `id` from the table: a file named by the table in the
    // image folder (.png, .bmp, .jpg, first found), else the provider's.
    virtual bool loadFromResource(int32_t id);
    // Only the first half of loadFromResource: the user's own file for `id`.
    bool loadFromUserFile(int32_t id);
    // A PNG, BMP or JPEG file.
    virtual bool loadFromPath(const char* path);

    CCoord getWidth() const { return width_; }
    CCoord getHeight() const { return height_; }
    bool isLoaded() const { return image_ != nullptr; }
    int32_t getResourceId() const { return resourceId_; }

    // Draws the part of the image that starts at `offset` into `rect` (in the
    // context's coordinates); the image's own alpha is kept.
    virtual void draw(CDrawContext* context, const CRect& rect, const CPoint& offset = CPoint());
    // As draw, with pixels of the transparent colour left out as well.
    virtual void drawTransparent(CDrawContext* context, const CRect& rect, const CPoint& offset = CPoint());
    // As draw, the whole at the given opacity (255 opaque).
    virtual void drawAlphaBlend(CDrawContext* context, const CRect& rect, const CPoint& offset = CPoint(),
                                uint8_t alpha = 128);

    // The colour drawTransparent leaves out (magenta unless set).
    void setTransparentColor(const CColor& color);
    const CColor& getTransparentColor() const { return transparentColor_; }

    cairo_surface_t* getSurface() const { return image_.get(); }

private:
    void adopt(CairoSurface image);
    void paint(CDrawContext* context, cairo_surface_t* image, const CRect& rect, const CPoint& offset, double alpha);
    cairo_surface_t* keyedImage();

    CairoSurface image_;
    CairoSurface keyed_;  // image_ with the transparent colour cleared, made on demand
    CCoord width_ = 0;
    CCoord height_ = 0;
    int32_t resourceId_ = -1;
    CColor transparentColor_ = kMagentaCColor;
};

}  // namespace gui
