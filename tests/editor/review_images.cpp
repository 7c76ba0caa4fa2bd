// vyk_review_images [FOLDER]: draws the editor's built-in images for a
// person to judge, into FOLDER (by default editor-images in the build
// folder): a contact sheet of every image, and mock-ups of both pages
// composed from the images where the layouts place them, with sample texts.
// It checks nothing; the image tests do.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "platform/gui/CDrawContext.h"
#include "tests/editor/ImagePlans.h"

namespace {

using namespace vyk::imagetest;

// Set once by main before any drawing; WritePng joins it with each file name, so it must be filled
// before the first picture is written.
std::string gFolder;  // where the pictures go

// Draws one frame of a strip image at (x, y). For a strip laid across, frame k starts at w times
// k. For example, frame 2 of a strip with 20-pixel frames puts the source at x − 40, and the clip
// keeps only its pixels 40 to 59.
void Blit(cairo_t* cr, cairo_surface_t* img, const Plan& p, int frame, double x, double y) {
    int sx = p.across ? p.w * frame : 0, sy = p.across ? 0 : p.h * frame;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, p.w, p.h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, img, x - sx, y - sy);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Text as the editor's fields draw it: in the kit's field font, black unless
// told.
void Say(cairo_t* cr, const std::string& s, Rect r, int align, double size, double rgb = 0, int dy = 1) {
    cairo_select_font_face(cr, gui::FontFamily(gui::kNormalFontSmall), CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // A non-zero align centres the text by its advance width; zero sets it 3 pixels in from the
    // left.
    double x = align ? r.l + (r.r - r.l - e.x_advance) / 2 : r.l + 3;
    // The baseline sits 0.36 of the font size below the rect's middle, plus dy. For a rect from 90
    // to 101 at size 10 with dy −1: 95.5 + 3.6 − 1 = 98.1, which rounds to 98.
    double y = (r.t + r.b) / 2.0 + size * 0.36 + dy;
    cairo_set_source_rgb(cr, rgb, rgb, rgb);
    cairo_move_to(cr, std::round(x), std::round(y));
    cairo_show_text(cr, s.c_str());
}

// Two-line fields break their text near the middle blank; eight characters
// or fewer stay on one line.
void SayWrapped(cairo_t* cr, const std::string& s, Rect r, double size) {
    // The cut is the last blank at or before half the length plus one. "Delay Time ms." (14
    // characters) searches up to index 8 and cuts at 5, giving "Delay" over "Time ms.". "Feedback
    // %" has no blank up to index 6, so it stays on one line.
    size_t cut = s.size() <= 8 ? std::string::npos : s.rfind(' ', s.size() / 2 + 1);
    if (cut == std::string::npos) return Say(cr, s, r, 1, size);
    // The two line rects overlap by 4 pixels; each only places a baseline, so the lines sit 10
    // pixels apart.
    Say(cr, s.substr(0, cut), {r.l, r.t + 4, r.r, r.t + 18}, 1, size);
    Say(cr, s.substr(cut + 1), {r.l, r.t + 14, r.r, r.t + 28}, 1, size);
}

// Draws Placed controls onto one context and loads each image id only the first time it is asked
// for.
class Composer {
public:
    explicit Composer(cairo_t* cr) : cr_(cr) {}
    // The pointer stays owned by the cache, so it is valid only as long as this Composer.
    cairo_surface_t* Get(int32_t id) {
        auto& slot = cache_[id];
        if (!slot) slot = Load(id);
        return slot.get();
    }
    // Draws the control's frame from its plan, then its text, if any, inside the control's rect.
    void Put(const Placed& p, double textSize = 9) {
        Blit(cr_, Get(p.id), PlanOf(p.id), p.frame, p.x, p.y);
        if (!p.text.empty()) Say(cr_, p.text, p.rect(), p.align, textSize);
    }

private:
    cairo_t* cr_;
    std::map<int32_t, Image> cache_;
};

// On failure this reports the path on stderr and returns false, so main can exit with 1 while the
// other pictures are still written.
bool WritePng(cairo_surface_t* s, const std::string& name) {
    const std::string path = gFolder + "/" + name;
    if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("review image: %s\n", path.c_str());
    return true;
}

bool MainPageMockup() {
    Image page(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 732, 462));
    cairo_t* cr = cairo_create(page.get());
    Composer put(cr);
    put.Put({"bg", 128, 0, 0});
    for (Placed p : MainPageButtons()) {
        if (p.id == 135 || p.id == 140) p.frame = 1;  // learning; clipped
        put.Put(p);
    }
    put.Put({"import", 141, 24, 23, 0});
    static const char* kCategories[] = {"Ambience", "Chorus",   "Delay", "Distortion", "Dynamics", "EQ / Filter",
                                        "Envelope", "Flanger",  "FM",    "Granular",   "Limiter",  "Modulation",
                                        "Multitap", "Noise",    "Pan",   "Phaser",     "Pitch",    "Resonator",
                                        "Reverb",   "Ring Mod", "Synth", "Tremolo",    "Vocal",    "Weird"};
    for (int row = 0; row < 24; ++row) {
        Rect r{24, 87 + 14 * row, 141, 101 + 14 * row};
        // The selected row gets a fill, then its name is drawn again in the light colour over the
        // black one. Say with these numbers puts the black text at (r.l + 4, r.t + 11), where the
        // light text lands exactly.
        bool sel = row == 2;
        if (sel) {
            cairo_rectangle(cr, r.l, r.t, r.r - r.l, 14);
            cairo_set_source_rgb(cr, 1 / 255.0, 0, 0);
            cairo_fill(cr);
        }
        cairo_set_source_rgb(cr, 0, 0, 0);
        Say(cr, kCategories[row], {r.l + 1, r.t + 3, r.r, r.t + 14}, 0, 10, 0, -1);
        if (sel) {
            cairo_select_font_face(cr, gui::FontFamily(gui::kNormalFontSmall), CAIRO_FONT_SLANT_NORMAL,
                                   CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_source_rgb(cr, 212 / 255.0, 236 / 255.0, 1);
            cairo_move_to(cr, r.l + 4, r.t + 11);
            cairo_show_text(cr, kCategories[row]);
        }
    }
    // 25 program rows, one more than the categories. Row 4 is drawn selected on a black fill.
    for (int row = 0; row < 25; ++row) {
        Rect r{160, 87 + 14 * row, 306, 101 + 14 * row};
        std::string name = "Echo Program " + std::to_string(row + 1);
        if (row == 4) {
            cairo_rectangle(cr, r.l, r.t, r.r - r.l, 14);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 212 / 255.0, 236 / 255.0, 1);
            cairo_move_to(cr, r.l + 4, r.t + 11);
            cairo_show_text(cr, name.c_str());
        } else {
            Say(cr, name, {r.l + 1, r.t + 3, r.r, r.t + 14}, 0, 10, 0, -1);
        }
    }
    put.Put({"scroll handle", 138, 310, 94 + 60});
    static const char* kDescs[] = {"Delay Time ms.", "Feedback %", "Lowpass Freq Hz", "Mix", "x Host Tempo"};
    for (int i = 0; i < 5; ++i) {  // columns F and G stay inactive
        int dx = 50 * i;
        // Each column shows a fraction of 1000. For example, i = 0 gives v = 1/6, shown as
        // "166.7".
        double v = (i + 1) / 6.0;
        char value[16];
        std::snprintf(value, sizeof value, "%.1f", 1000 * v);
        put.Put({"max", 133, 372 + dx, 84, 0, "1000.0"}, 10);
        put.Put({"value", 131, 372 + dx, 115, 0, value}, 10);
        // The slider frame is 42 times v, rounded. For i = 4 that is 35. The cap at 41 keeps the
        // index on the strip's last frame.
        put.Put({"slider", 129, 384 + dx, 151, std::min(41, static_cast<int>(std::lround(42 * v)))});
        put.Put({"min", 132, 372 + dx, 334, 0, "0.000"}, 10);
        Placed desc{"desc", 134, 372 + dx, 365};
        put.Put(desc);
        SayWrapped(cr, kDescs[i], desc.rect(), 9);
    }
    // Seven lamps, one per column. Column 2 shows frame 0 and the rest frame 1.
    for (int i = 0; i < 7; ++i) put.Put({"lamp", 189, 383 + 50 * i, 146, i == 2 ? 0 : 1});
    SayWrapped(cr, "Long tape echo with a darkening feedback path; slider B sets the repeats.", {376, 408, 716, 438},
               10);
    cairo_destroy(cr);
    // The same surface is reused below for the about picture, so this first file must be written
    // before the about image is drawn over it.
    const bool page1 = WritePng(page.get(), "main-page-mockup.png");

    // The about image shown over the page, as a click on the title shows it.
    cr = cairo_create(page.get());
    cairo_set_source_rgba(cr, 0, 0, 0, 0.0);
    const Plan& about = PlanOf(vyk::kImageAboutBox);
    const Plan& window = PlanOf(vyk::kImageMainBackground);
    // The about image goes where the layout's AboutImage places it for the main background's size.
    const vyk::layout::Rect shown = vyk::layout::AboutImage({window.w, window.h}, {about.w, about.h});
    Blit(cr, put.Get(vyk::kImageAboutBox), about, 0, shown.left, shown.top);
    cairo_destroy(cr);
    // Both files are written even if the first failed, because WritePng runs before page1 is
    // tested.
    return WritePng(page.get(), "main-page-about-mockup.png") && page1;
}

bool ModulePageMockup() {
    Image page(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 732, 462));
    cairo_t* cr = cairo_create(page.get());
    Composer put(cr);
    put.Put({"bg", 149, 0, 0});
    put.Put({"markers", 188, 119, 23, 0});
    put.Put({"sync", 188, 277, 23, 1});
    put.Put({"page", 148, 368, 25, 1});
    put.Put({"clip", 140, 705, 61, 0});
    // clang-format off
    const ModuleState kStates[8] = {
        {true, 8, 14, 3, 1, true, true, 1},  {true, 6, 11, 1, 8, true, false, 1},
        {true, 11, 9, 1, 1, true, true, 2},  {true, 12, 12, 3, 9, false, true, 1},
        {true, 3, 3, 4, 1, true, true, 1},   {true, 10, 4, 8, 3, true, true, 1},
        {true, 14, 11, 3, 1, true, true, 1}, {false, 1, 1, 1, 1, false, false, 1}};
    // clang-format on
    for (int m = 0; m < 8; ++m)
        for (const Placed& p :
             PanelControls(m, kStates[m], vyk::layout::PanelOrigin(m).x, vyk::layout::PanelOrigin(m).y))
            put.Put(p);
    cairo_destroy(cr);
    return WritePng(page.get(), "module-page-mockup.png");
}

// All images on a neutral grey, each under its id; small ones twice as large
// (pixel for pixel) so their detail can be judged.
bool ContactSheet() {
    const int sheetW = 1500, pad = 14, caption = 12;
    struct Cell {
        int32_t id;
        Image img;
        int scale, x, y;
    };
    std::vector<Cell> cells;
    int x = pad, y = pad, rowH = 0;
    // These are the 62 ids the plan table holds. A missing image ends the sheet at once, and no
    // file is written.
    for (int32_t id = 128; id <= 189; ++id) {
        Image img = Load(id);
        if (!img) {
            std::fprintf(stderr, "image %d is not drawn\n", int(id));
            return false;
        }
        // Only images whose doubled size fits within 520 by 240 are doubled. For example, 100 by
        // 50 becomes 200 by 100, and the cell is 112 tall with its caption.
        int scale = W(img.get()) * 2 <= 520 && H(img.get()) * 2 <= 240 ? 2 : 1;
        int w = W(img.get()) * scale, h = H(img.get()) * scale + caption;
        // A cell that would pass the right margin starts a new row below the tallest cell of the
        // row before.
        if (x + w > sheetW - pad) {
            x = pad;
            y += rowH + pad;
            rowH = 0;
        }
        cells.push_back({id, std::move(img), scale, x, y});
        // Each cell takes at least 30 pixels of width, so the caption never overruns a very narrow
        // image.
        x += std::max(w, 30) + pad;
        rowH = std::max(rowH, h);
    }
    // The sheet's height is known only after every cell has been placed.
    Image sheet(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheetW, y + rowH + pad));
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    cairo_paint(cr);
    for (const Cell& c : cells) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 10);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, c.x, c.y + 9);
        cairo_show_text(cr, std::to_string(c.id).c_str());
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y + caption);
        cairo_scale(cr, c.scale, c.scale);
        cairo_set_source_surface(cr, c.img.get(), 0, 0);
        // Nearest filtering keeps each doubled pixel a sharp 2 by 2 block.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return WritePng(sheet.get(), "contact-sheet.png");
}

}  // namespace

int main(int argc, char** argv) {
    // More than one argument is a usage error, with exit code 2.
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [FOLDER]\n", argv[0]);
        return 2;
    }
    gFolder = argc == 2 ? argv[1] : VYK_IMAGE_REVIEW_DIR;
    std::error_code error;
    // The error_code form does not throw. A folder that cannot be made shows up as a failed write.
    std::filesystem::create_directories(gFolder, error);
    // All three pictures are drawn, whatever the earlier ones returned. The exit code is 1 if any
    // of them failed.
    const bool sheet = ContactSheet(), main = MainPageMockup(), modules = ModulePageMockup();
    return sheet && main && modules ? 0 : 1;
}
