// Bitmaps (loading by id and by path, drawing from offsets), the off-screen
// context, and the text boundary between Mac OS Roman and cairo.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/platform/gui/GuiFixture.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#endif
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace guitest {
namespace {

namespace fs = std::filesystem;

// Returns a headless frame with a black background, so any pixel that nothing draws reads as 0.
// The unique_ptr's deleter calls forget() instead of delete, which leaves the release to the
// frame's reference count.
std::unique_ptr<CFrame, void (*)(CFrame*)> MakeFrame(CCoord w = 100, CCoord h = 100) {
    auto* frame = new CFrame(CRect(0, 0, w, h), kHeadlessWindow, nullptr);
    frame->setBackgroundColor(kBlackCColor);
    return {frame, [](CFrame* f) { f->forget(); }};
}

// Decodes one well-formed UTF-8 character; length 0 for anything else.
char32_t DecodeUtf8(const std::string& s, size_t* length) {
    // The bytes are read as unsigned so that the comparisons with 0x80 and the masks below work
    // even where char is signed.
    const auto* u = reinterpret_cast<const unsigned char*>(s.data());
    *length = 0;
    if (s.empty()) return 0;
    if (u[0] < 0x80) return *length = 1, u[0];
    // The lead byte gives the length: 110xxxxx means 2, 1110xxxx means 3, 11110xxx means 4. A
    // continuation byte or 0xF8 and above gives 0. For example, 0xC3 & 0xE0 is 0xC0, so n is 2.
    int n = (u[0] & 0xE0) == 0xC0 ? 2 : (u[0] & 0xF0) == 0xE0 ? 3 : (u[0] & 0xF8) == 0xF0 ? 4 : 0;
    // A string shorter than the length its lead byte announces is rejected, with length left at 0.
    if (!n || s.size() < size_t(n)) return 0;
    // The mask 0x7F >> n keeps the lead byte's payload bits (0x1F for 2 bytes, 0x0F for 3, 0x07
    // for 4). For C3 A9, c starts at 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9.
    char32_t c = u[0] & (0x7F >> n);
    for (int i = 1; i < n; ++i) {
        if ((u[i] & 0xC0) != 0x80) return 0;
        c = (c << 6) | (u[i] & 0x3F);
    }
    // kMin is indexed by length and rejects overlong forms: C0 AF decodes to 0x2F, which is below
    // 0x80. Surrogates and values past U+10FFFF are refused as well. Only the first character is
    // decoded, so the caller compares length with the whole size.
    static const char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMin[n] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
    *length = size_t(n);
    return c;
}

// For each byte from 1 to 255, DisplayText must give exactly one UTF-8 character, and
// TypedCharToMacRoman must map that character back to the same byte. Byte 0 is skipped because it
// would end the C string.
TEST(GuiText, MacRomanRoundTripsThroughUtf8) {
    std::string all;
    for (int b = 1; b < 256; ++b) {
        const char in[2] = {char(b), 0};
        all += in;
        const std::string utf8 = DisplayText(in);
        size_t length = 0;
        const char32_t c = DecodeUtf8(utf8, &length);
        // ASSERT stops at the first failing byte, since mapping back a character that did not
        // decode would prove nothing.
        ASSERT_EQ(length, utf8.size()) << b;  // exactly one well-formed character
        EXPECT_EQ(static_cast<unsigned char>(TypedCharToMacRoman(c)), b);
    }
    EXPECT_EQ(DisplayText("\xA1 InitPhase"), "\u00B0 InitPhase");
    EXPECT_EQ(DisplayText(nullptr), "");
    // Typed characters the set lacks are stored as '?', as texts from hosts are.
    EXPECT_EQ(TypedCharToMacRoman(U'\u4E2D'), '?');
    EXPECT_EQ(TypedCharToMacRoman(U'\u044F'), '?');
    // The euro sign is one of the characters the set has, stored as 0xDB.
    EXPECT_EQ(static_cast<unsigned char>(TypedCharToMacRoman(U'\u20AC')), 0xDB);
}

// Bytes of any kind, such as file names, show as well-formed UTF-8: their
// UTF-8 characters as they are, everything else as U+FFFD; cairo takes all
// of it.
TEST(GuiText, BytesOfAnyKindShowSafely) {
    struct Case {
        std::string bytes, shown;
    };
    // clang-format off
    const Case cases[] = {
        {"plain.pref", "plain.pref"},
        {"Caf\xC3\xA9 \xE6\x97\xA5\xF0\x9F\x8E\xB9", "Caf\u00E9 \u65E5\U0001F3B9"},
        {"bad\xFF\xFE" "end", "bad\uFFFD\uFFFDend"},
        {"cut\xE6\x97", "cut\uFFFD"},              // a character cut short: one stretch
        {"\xC0\xAFover", "\uFFFD\uFFFDover"},      // an overlong form
        {"\xED\xA0\x80s", "\uFFFD\uFFFD\uFFFDs"},  // a surrogate
        {"line\nfeed\x7F\xC2\x85", "line\uFFFDfeed\uFFFD\uFFFD"},  // controls
        {std::string("nul\0in", 6), "nul\uFFFDin"},
    };
    // clang-format on
    auto frame = MakeFrame();
    // Each shown string is also drawn. Cairo's error state is sticky, so checking its status once
    // after the loop covers every case.
    for (const Case& c : cases) {
        // The explicit size lets the embedded NUL in the last case count as a byte.
        const std::string shown = DisplayBytes(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(shown, c.shown) << c.bytes;
        frame->getContext()->drawUtf8(shown, CRect(0, 0, 100, 20), kLeftText);
    }
    EXPECT_EQ(DisplayBytes(nullptr, 3), "");
    EXPECT_EQ(cairo_status(frame->getContext()->getCairo()), CAIRO_STATUS_SUCCESS);
}

// Every byte value drawn as text leaves the context usable: nothing invalid
// reached cairo.
TEST(GuiText, NoTextPutsTheContextIntoAnErrorState) {
    auto frame = MakeFrame();
    CDrawContext* context = frame->getContext();
    std::string all;
    for (int b = 1; b < 256; ++b) all += char(b);
    context->setFontColor(kWhiteCColor);
    // The font ids run from -1 to kNumStandardFonts inclusive, so one id below and one past the
    // standard range are also drawn with bold italic.
    for (int font = -1; font <= kNumStandardFonts; ++font) {
        context->setFont(font, 0, kBoldFace | kItalicFace);
        context->drawString(all.c_str(), CRect(0, 0, 100, 20));
        EXPECT_GT(context->getStringWidth("\xA1"), 0);
    }
    EXPECT_EQ(cairo_status(context->getCairo()), CAIRO_STATUS_SUCCESS);
    // A fill after all the text proves the context still draws. Pixel compares as 0xRRGGBB.
    context->setFillColor(CColor{255, 0, 0, 255});
    context->fillRect(CRect(50, 50, 60, 60));
    EXPECT_EQ(Pixel(frame.get(), 55, 55), 0xFF0000u);
}

// A strip of four 5 x 5 frames side by side, and two stacked.
TEST(Bitmaps, DrawFromAnOffsetIntoTheImage) {
    auto frame = MakeFrame();
    CDrawContext* context = frame->getContext();
    const CColor colours[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    // The strip, 20 by 5, holds four 5-by-5 frames side by side. The stack, 5 by 10, holds the
    // first two colours one above the other.
    auto* strip = new CBitmap(CCoord(20), CCoord(5));
    auto* stack = new CBitmap(CCoord(5), CCoord(10));
    for (int i = 0; i < 4; ++i) {
        cairo_t* cr = cairo_create(strip->getSurface());
        cairo_set_source_rgb(cr, colours[i].red / 255.0, colours[i].green / 255.0, colours[i].blue / 255.0);
        cairo_rectangle(cr, 5 * i, 0, 5, 5);
        cairo_fill(cr);
        cairo_destroy(cr);
        // Only colours 0 and 1 go into the stack.
        if (i >= 2) continue;
        cr = cairo_create(stack->getSurface());
        cairo_set_source_rgb(cr, colours[i].red / 255.0, colours[i].green / 255.0, colours[i].blue / 255.0);
        cairo_rectangle(cr, 0, 5 * i, 5, 5);
        cairo_fill(cr);
        cairo_destroy(cr);
    }
    for (int i = 0; i < 4; ++i) {
        // The offset (5i, 0) picks frame i, drawn into destinations 10 pixels apart. For i = 2,
        // offset (10, 0) puts blue at x 20 to 25.
        strip->draw(context, CRect(10 * i, 0, 10 * i + 5, 5), CPoint(5 * i, 0));
        EXPECT_EQ(Pixel(frame.get(), 10 * i + 2, 2), Rgb(colours[i])) << i;
    }
    // The offset (0, 5) selects the second stacked frame, green, for y 20 to 25.
    stack->draw(context, CRect(0, 20, 5, 25), CPoint(0, 5));
    EXPECT_EQ(Pixel(frame.get(), 2, 22), Rgb(colours[1]));
    // Past the image's edge nothing is drawn.
    strip->draw(context, CRect(60, 60, 70, 65), CPoint(15, 0));
    EXPECT_EQ(Pixel(frame.get(), 62, 62), Rgb(colours[3]));
    EXPECT_EQ(Pixel(frame.get(), 67, 62), 0u);

    // Transparent drawing leaves out the key colour.
    auto* keyed = SolidBitmap(4, 4, kMagentaCColor);
    context->setFillColor(kWhiteCColor);
    context->fillRect(CRect(80, 80, 84, 84));
    // With drawTransparent, the magenta key leaves the white fill beneath it. The plain draw that
    // follows paints magenta.
    keyed->drawTransparent(context, CRect(80, 80, 84, 84));
    EXPECT_EQ(Pixel(frame.get(), 81, 81), 0xFFFFFFu);
    keyed->draw(context, CRect(80, 80, 84, 84));
    EXPECT_EQ(Pixel(frame.get(), 81, 81), 0xFF00FFu);
    keyed->forget();
    strip->forget();
    stack->forget();
}

TEST(Bitmaps, OffscreenContextCopiesIntoAnother) {
    auto frame = MakeFrame();
    // The offscreen is 10 by 10 and starts blue; its right half is then filled red.
    COffscreenContext offscreen(frame.get(), 10, 10, CColor{0, 0, 255, 255});
    offscreen.setFillColor(CColor{255, 0, 0, 255});
    offscreen.fillRect(CRect(5, 0, 10, 10));
    // The whole offscreen lands in the 10-by-10 destination: blue at x 22, red at x 27.
    offscreen.copyFrom(frame->getContext(), CRect(20, 20, 30, 30));
    EXPECT_EQ(Pixel(frame.get(), 22, 25), 0x0000FFu);
    EXPECT_EQ(Pixel(frame.get(), 27, 25), 0xFF0000u);
    // With offset (5, 0), the 5-wide destination takes columns 5 to 10 of the offscreen, which are
    // all red.
    offscreen.copyFrom(frame->getContext(), CRect(40, 40, 45, 50), CPoint(5, 0));
    EXPECT_EQ(Pixel(frame.get(), 42, 45), 0xFF0000u);
}

// ---- loading ----

int gProviderCalls = 0;

// Counts every call. It gives no surface for id 205 and a 9-by-9 ARGB surface for any other id.
cairo_surface_t* TestProvider(int32_t id) {
    ++gProviderCalls;
    if (id == 205) return nullptr;
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 9, 9);
}

// With firstId 200 and count 6, these entries cover ids 200 to 205; each name is a file's base
// name without its extension.
const BitmapName kNames[] = {{200, "alpha"}, {201, "beta"},   {202, "gamma"},
                             {203, "delta"}, {204, "broken"}, {205, "epsilon"}};

class BitmapLoading : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/vyk-gui-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        dir = pattern;
        writePng("alpha.png", 3, 2);
        writeStb("alpha.jpg", 5, 5);
        writeStb("beta.bmp", 4, 3);
        writeStb("beta.jpg", 6, 6);
        writeStb("gamma.jpg", 7, 2);
        // This file has a PNG extension but text for content, so loading it fails.
        std::ofstream(dir / "broken.png") << "not an image at all";
        ResourceImages images;
        images.firstId = 200;
        images.names = kNames;
        images.count = 6;
        images.folder = dir.string();
        images.provider = &TestProvider;
        SetResourceImages(images);
        gProviderCalls = 0;
    }
    void TearDown() override {
        // A default ResourceImages clears the table so later tests see no resources.
        SetResourceImages(ResourceImages());
        fs::remove_all(dir);
    }
    void writePng(const char* name, int w, int h) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        ASSERT_EQ(cairo_surface_write_to_png(s, (dir / name).c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(s);
    }
    void writeStb(const char* name, int w, int h) {
        std::vector<unsigned char> rgb(size_t(w * h * 3), 0x80);
        const std::string path = (dir / name).string();
        // The extension picks the writer: JPEG at quality 90 for ".jpg", BMP otherwise.
        const bool jpg = path.substr(path.size() - 4) == ".jpg";
        ASSERT_TRUE(jpg ? stbi_write_jpg(path.c_str(), w, h, 3, rgb.data(), 90)
                        : stbi_write_bmp(path.c_str(), w, h, 3, rgb.data()));
    }
    fs::path dir;
};

// The expected sizes show the search order for a name: PNG, then BMP, then JPEG. The provider is
// used only when no file loads.
TEST_F(BitmapLoading, FilesByNameInTheirOrderThenTheDrawnImage) {
    struct Case {
        int32_t id;
        CCoord w, h;
        bool loaded;
    } cases[] = {
        {200, 3, 2, true},                                          // PNG before JPEG
        {201, 4, 3, true},                                          // BMP before JPEG
        {202, 7, 2, true},                                          // JPEG alone
        {203, 9, 9, true},                                          // no file: drawn
        {204, 9, 9, true},                                          // a file that does not load: drawn
        {205, 0, 0, false},                                         // neither
        {199, 0, 0, false}, {206, 0, 0, false}, {-1, 0, 0, false},  // outside the table
    };
    for (const Case& c : cases) {
        auto* bitmap = new CBitmap(c.id);
        EXPECT_EQ(bitmap->getWidth(), c.w) << c.id;
        EXPECT_EQ(bitmap->getHeight(), c.h) << c.id;
        EXPECT_EQ(bitmap->isLoaded(), c.loaded) << c.id;
        // Loading the same id again on the bitmap must agree with what the constructor got.
        EXPECT_EQ(bitmap->loadFromResource(c.id), c.loaded) << c.id;
        bitmap->forget();
    }
    // Drawn once per id, then shared.
    EXPECT_EQ(gProviderCalls, 3);
}

TEST_F(BitmapLoading, PathsOfEachKind) {
    CBitmap bitmap;
    struct Case {
        const char* name;
        bool ok;
        CCoord w;
    } cases[] = {{"alpha.png", true, 3},   {"beta.bmp", true, 4},     {"gamma.jpg", true, 7},
                 {"broken.png", false, 0}, {"missing.png", false, 0}, {"", false, 0}};
    // One bitmap is reused across cases, and a failed load leaves width 0. After gamma.jpg (7
    // wide), broken.png gives 0, so a failure drops the previous image.
    for (const Case& c : cases) {
        EXPECT_EQ(bitmap.loadFromPath((dir / c.name).c_str()), c.ok) << c.name;
        EXPECT_EQ(bitmap.getWidth(), c.w) << c.name;
    }
    EXPECT_FALSE(bitmap.loadFromPath(nullptr));
}

TEST(Bitmaps, FolderBesideTheModule) {
    // The address of a function in this test binary identifies the module. The result must be a
    // folder named "images" inside an existing directory.
    const std::string folder = FolderBesideModule(reinterpret_cast<const void*>(&TestProvider), "images");
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(fs::path(folder).filename(), "images");
    EXPECT_TRUE(fs::is_directory(fs::path(folder).parent_path()));
}

}  // namespace
}  // namespace guitest
