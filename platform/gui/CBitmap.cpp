/*
 * Loads the editor's images into cairo image surfaces. An image comes from a user folder of files
 * named by the resource table, or else from a provider function whose drawn images are cached per
 * id. PNG files are decoded by cairo, and BMP and JPEG files by stb_image, converted to
 * premultiplied ARGB32. A CBitmap owns one surface plus a copy, made on demand, with its
 * transparent colour keyed out. gResources and gDrawn are shared under one mutex.
 */
#include "platform/gui/CBitmap.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "platform/gui/CDrawContext.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace gui {
namespace {

// Larger images are refused rather than allocated: no editor image comes
// near, and a file dropped in by mistake must not exhaust memory.
constexpr int kMaxImageSide = 8192;
// Image files larger than this are not read.
constexpr long kMaxImageFileBytes = 64L << 20;

// This one mutex guards both gResources and gDrawn.
std::mutex gResourcesMutex;
ResourceImages gResources;
// Images drawn by the provider, drawn once and shared (immutable) while the
// kit is loaded. Bitmaps hold references of their own, so the cache lets go
// of its references when the kit is unloaded or the program ends.
std::map<int32_t, CairoSurface> gDrawn;

// This accepts only image surfaces without an error status and with each side from 1 to
// kMaxImageSide.
bool UsableImage(cairo_surface_t* image) {
    return image && cairo_surface_status(image) == CAIRO_STATUS_SUCCESS &&
           cairo_surface_get_type(image) == CAIRO_SURFACE_TYPE_IMAGE && cairo_image_surface_get_width(image) > 0 &&
           cairo_image_surface_get_height(image) > 0 && cairo_image_surface_get_width(image) <= kMaxImageSide &&
           cairo_image_surface_get_height(image) <= kMaxImageSide;
}

bool IsRegularFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ReadWholeFile(const char* path, std::vector<unsigned char>* data) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(f) : -1;
    // An empty file, or one over kMaxImageFileBytes, is refused before any buffer is sized, and a
    // short fread also fails.
    ok = ok && size > 0 && size <= kMaxImageFileBytes && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        data->resize(size_t(size));
        ok = std::fread(data->data(), 1, data->size(), f) == data->size();
    }
    std::fclose(f);
    return ok;
}

// RGBA bytes as cairo's premultiplied ARGB32.
CairoSurface ImageFromRgba(const unsigned char* rgba, int width, int height) {
    CairoSurface image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    // The flush comes before the pixel data is touched directly, and mark_dirty afterwards, as
    // cairo requires.
    cairo_surface_flush(image.get());
    unsigned char* dst = cairo_image_surface_get_data(image.get());
    const int stride = cairo_image_surface_get_stride(image.get());
    for (int y = 0; y < height; ++y) {
        // Rows are addressed by cairo's stride, which may be wider than width * 4.
        auto* row = reinterpret_cast<uint32_t*>(dst + size_t(y) * size_t(stride));
        const unsigned char* src = rgba + size_t(y) * size_t(width) * 4;
        for (int x = 0; x < width; ++x, src += 4) {
            const uint32_t a = src[3];
            // Premultiplying rounds to the nearest value. For example, red 255 at alpha 128 gives
            // (32640 + 127) / 255 = 128.
            const uint32_t r = (src[0] * a + 127) / 255;
            const uint32_t g = (src[1] * a + 127) / 255;
            const uint32_t b = (src[2] * a + 127) / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(image.get());
    return image;
}

CairoSurface LoadPng(const char* path) {
    CairoSurface image(cairo_image_surface_create_from_png(path));
    // A failed PNG load yields a surface with an error status, and that surface is dropped here.
    if (!UsableImage(image.get())) image.reset();
    return image;
}

CairoSurface LoadWithStb(const char* path) {
    std::vector<unsigned char> data;
    if (!ReadWholeFile(path, &data)) return nullptr;
    int width = 0, height = 0, channels = 0;
    // The header alone is checked first, so an oversized image is refused before it is decoded.
    if (!stbi_info_from_memory(data.data(), int(data.size()), &width, &height, &channels) || width <= 0 ||
        height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
        return nullptr;
    // Asking for 4 channels gives RGBA whatever the file stores.
    unsigned char* rgba = stbi_load_from_memory(data.data(), int(data.size()), &width, &height, &channels, 4);
    if (!rgba) return nullptr;
    CairoSurface image = ImageFromRgba(rgba, width, height);
    stbi_image_free(rgba);
    return image;
}

// A PNG is recognised by its first 8 bytes and not by its extension.
bool HasPngSignature(const char* path) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char head[8] = {};
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    const size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    return n == sizeof head && std::memcmp(head, kSignature, sizeof head) == 0;
}

// The provider's image of `id`, drawn on first request; a new reference.
CairoSurface DrawnImage(int32_t id, ImageProvider provider) {
    std::lock_guard<std::mutex> lock(gResourcesMutex);
    auto it = gDrawn.find(id);
    if (it == gDrawn.end()) {
        CairoSurface image(provider(id));
        if (!UsableImage(image.get())) image.reset();
        // A failed drawing is cached as null too, so the provider is asked only once for each id.
        it = gDrawn.emplace(id, std::move(image)).first;
    }
    // Each caller gets its own reference, and the cache keeps one of its own.
    return CairoSurface(it->second ? cairo_surface_reference(it->second.get()) : nullptr);
}

}  // namespace

void SetResourceImages(const ResourceImages& images) {
    std::lock_guard<std::mutex> lock(gResourcesMutex);
    // The drawn images are dropped only when the provider changes, and setting the same provider
    // again keeps them.
    if (images.provider != gResources.provider) gDrawn.clear();
    gResources = images;
}

std::string FolderBesideModule(const void* addressInModule, const char* folderName) {
    Dl_info info{};
    // dladdr gives the path of the module holding the address. A path without '/' yields the
    // folder ".".
    if (!dladdr(addressInModule, &info) || !info.dli_fname || !info.dli_fname[0]) return std::string();
    std::string path(info.dli_fname);
    const size_t slash = path.rfind('/');
    path = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    return path + "/" + folderName;
}

CBitmap::CBitmap() = default;

CBitmap::CBitmap(int32_t resourceId) { loadFromResource(resourceId); }

CBitmap::CBitmap(CCoord width, CCoord height) {
    // Out-of-range sizes leave the bitmap empty.
    if (width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide)
        adopt(CairoSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)));
}

CBitmap::CBitmap(cairo_surface_t* image) {
    // The surface is owned here even when it is unusable, so it is released either way.
    CairoSurface owned(image);
    if (UsableImage(owned.get())) adopt(std::move(owned));
}

CBitmap::~CBitmap() = default;

void CBitmap::dispose() {
    keyed_.reset();
    image_.reset();
    width_ = height_ = 0;
}

void CBitmap::adopt(CairoSurface image) {
    // dispose also drops the keyed copy, so a copy of an old image never outlives it.
    dispose();
    if (!image || cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return;
    image_ = std::move(image);
    width_ = cairo_image_surface_get_width(image_.get());
    height_ = cairo_image_surface_get_height(image_.get());
}

namespace {

ResourceImages CurrentResources() {
    std::lock_guard<std::mutex> lock(gResourcesMutex);
    return gResources;
}

bool InTable(const ResourceImages& resources, int32_t id) {
    const int32_t index = id - resources.firstId;
    return resources.names && index >= 0 && index < resources.count;
}

}  // namespace

bool CBitmap::loadFromUserFile(int32_t id) {
    dispose();
    // The id is recorded even when loading fails.
    resourceId_ = id;
    const ResourceImages resources = CurrentResources();
    if (!InTable(resources, id)) return false;
    // The first of the three types that exists.
    const char* name = resources.names[id - resources.firstId].name;
    if (resources.folder.empty() || !name) return false;
    // The extensions are tried in this order, and the first regular file found decides the
    // outcome.
    for (const char* extension : {".png", ".bmp", ".jpg"}) {
        const std::string path = resources.folder + "/" + name + extension;
        if (!IsRegularFile(path)) continue;
        if (loadFromPath(path.c_str())) return true;
        break;  // found but unreadable: the drawn image stands in
    }
    return false;
}

bool CBitmap::loadFromResource(int32_t id) {
    // A user file takes precedence; failing that, the provider's drawn image is used.
    if (loadFromUserFile(id)) return true;
    const ResourceImages resources = CurrentResources();
    if (!InTable(resources, id) || !resources.provider) return false;
    CairoSurface image = DrawnImage(id, resources.provider);
    if (!image) return false;
    adopt(std::move(image));
    return image_ != nullptr;
}

bool CBitmap::loadFromPath(const char* path) {
    dispose();
    if (!path || !IsRegularFile(path)) return false;
    CairoSurface image = HasPngSignature(path) ? LoadPng(path) : LoadWithStb(path);
    if (!image) return false;
    adopt(std::move(image));
    return image_ != nullptr;
}

void CBitmap::setTransparentColor(const CColor& color) {
    // Setting the same colour keeps the cached keyed copy, and any change discards it.
    if (color == transparentColor_) return;
    transparentColor_ = color;
    keyed_.reset();
}

cairo_surface_t* CBitmap::keyedImage() {
    // This answers the cached copy, or the plain image (or null) when there is no image to key.
    if (keyed_ || !image_) return keyed_ ? keyed_.get() : image_.get();
    CairoSurface copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_));
    // If the copy cannot be made, the unkeyed image is drawn instead.
    if (cairo_surface_status(copy.get()) != CAIRO_STATUS_SUCCESS) return image_.get();
    {
        const CairoContext cr(cairo_create(copy.get()));
        // The SOURCE operator copies pixels exactly, alpha included.
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr.get(), image_.get(), 0, 0);
        cairo_paint(cr.get());
    }
    cairo_surface_flush(copy.get());
    // The key is packed as 0xRRGGBB. For example, red 255, green 0, blue 255 gives 0xFF00FF.
    const uint32_t key = (uint32_t(transparentColor_.red) << 16) | (uint32_t(transparentColor_.green) << 8) |
                         uint32_t(transparentColor_.blue);
    unsigned char* data = cairo_image_surface_get_data(copy.get());
    const int stride = cairo_image_surface_get_stride(copy.get());
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        // Only fully opaque pixels are compared, because in premultiplied ARGB those alone hold
        // their exact colour. A match becomes fully transparent.
        for (int x = 0; x < width_; ++x)
            if ((row[x] >> 24) == 0xFF && (row[x] & 0xFFFFFF) == key) row[x] = 0;
    }
    cairo_surface_mark_dirty(copy.get());
    keyed_ = std::move(copy);
    return keyed_.get();
}

void CBitmap::paint(CDrawContext* context, cairo_surface_t* image, const CRect& rect, const CPoint& offset,
                    double alpha) {
    // A null context, a null image or an empty rectangle draws nothing.
    if (!context || !image || rect.isEmpty()) return;
    context->drawImage(image, rect, offset, alpha);
}

void CBitmap::draw(CDrawContext* context, const CRect& rect, const CPoint& offset) {
    paint(context, image_.get(), rect, offset, 1.0);
}

void CBitmap::drawTransparent(CDrawContext* context, const CRect& rect, const CPoint& offset) {
    paint(context, keyedImage(), rect, offset, 1.0);
}

void CBitmap::drawAlphaBlend(CDrawContext* context, const CRect& rect, const CPoint& offset, uint8_t alpha) {
    // The 0 to 255 alpha is scaled to 0 to 1. For example, 128 gives about 0.502.
    paint(context, image_.get(), rect, offset, alpha / 255.0);
}

}  // namespace gui
