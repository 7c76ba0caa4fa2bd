#include "editor/BuiltinImages.h"

#include "editor/Layout.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "platform/gui/CairoSupport.h"

// The editor's own look: a dark panel, light input fields that carry the
// controls' black text, one azure accent for everything that is "on", and red
// for the clip light only. Every image is opaque, so a control may draw it
// plainly or blended and look the same.
//
// Sizes (pixels; "n x" = frames stacked top to bottom unless marked "across").
// Control rectangles come from the window layout; the image sizes make them.
//
//  id       image                      size            why
//  128,146  main page background       732 x 462       window size; lists, scroll gutter, comment
//                                                      field, idle slider columns, title in the
//                                                      about box's rect (530,22)-(640,69)
//  129      slider film strip          42 across of    slider rect (384+50i, 151) 22 x 176, centred
//                                      22 x 176        under the 46-wide column fields at 372+50i;
//                                                      frame 0 = value 0
//  130      slider handle (unused)     22 x 9
//  131-133  value/min/max field back   46 x 16         fields at x 372+50i, pitch 50
//  134      description field back     46 x 30         365..395, comment starts at 408
//  135      learn indicator            3 x 42 x 18     at (415,23): off, on, on + pressed
//  136,137  list arrows                2 x 13 x 8      (308,86) and (308,433) around the scroll
//                                                      bar (310..319, 94..432)
//  138      scroll bar handle          9 x 28          scroll bar is 9 wide
//  139      about image                248 x 100       link line (13,76)-(218,89); shown centred
//                                                      (+30 in x) over the window
//  140      clip light                 2 x 19 x 11     at (705,61): dark, lit; ends on the slider
//                                                      panel's right edge (724), above its top (73)
//  141      legacy import button       2 x 46 x 18     idle, pressed
//  142,143  menu back, pressed         72 x 17         no control shows them
//  144,145  small menu, pressed        47 x 17         menus at x 77 and 124 (47 apart); 17 high
//                                                      leaves a pixel between stacked rows
//  147      frequency field            44 x 16         (77,51); unit menu at 124
//  148      page button                2 x 44 x 16     at (368,25); learn indicator at 415
//  149      module page background     732 x 462       eight panels at (9+179k, 77/269), each
//                                                      framed 179 x 190 (the 205-high rects
//                                                      overlap by 13 and pass the window's
//                                                      bottom; their controls end 176 down)
//  150-173  panel captions and units   see kLabels     sized to the gaps between panel controls
//  174      amount/level field         38 x 16         (125,117): per-cent label at 164
//  175      phase/process field        30 x 16         (5,51): label at 39; (77,84): unit at 108
//  176-183  module on/off, 1-8         2 x 171 x 16    (4,4): the panel's header row
//  184,185  output L, R                2 x 10 x 16     (32,159)/(105,159): level field at +10
//  186,187  wide menu, pressed         72 x 17         menus at x 5; next control at 77
//  188      small button               2 x 42 x 18     sync 277, Randomize 322 (45 apart),
//                                                      markers 119; captions are in the page
//                                                      backgrounds since three buttons share it
//  189      learn lamp                 2 x 24 x 24     at (383+50i, 146): centred on the slider,
//                                                      covers its top 19 rows; upper = learning

namespace vyk {
namespace {

constexpr int kWindowW = kBuiltinPageWidth;
constexpr int kWindowH = kBuiltinPageHeight;
constexpr double kPi = 3.14159265358979323846;

}  // namespace

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::fmin(r, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

namespace {

// ---------------------------------------------------------------- colours ---

struct Rgb {
    double r, g, b;
};

constexpr Rgb Hex(uint32_t v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }

constexpr Rgb kWindow = Hex(0x1b1e23);
constexpr Rgb kPanel = Hex(0x272b32);
constexpr Rgb kPanelEdge = Hex(0x363c46);
constexpr Rgb kDivider = Hex(0x30353e);
constexpr Rgb kWell = Hex(0x15171b);
constexpr Rgb kWellEdge = Hex(0x0d0e11);
constexpr Rgb kText = Hex(0xeaeef3);
constexpr Rgb kCaption = Hex(0x9ba5b2);
constexpr Rgb kUnit = Hex(0xc3cad3);
constexpr Rgb kDim = Hex(0x4a515c);
constexpr Rgb kField = Hex(0xe8ecf1);
constexpr Rgb kFieldShade = Hex(0xc8cfd8);
constexpr Rgb kFieldEdge = Hex(0x0f1114);
constexpr Rgb kStripe = Hex(0xdfe4ea);
constexpr Rgb kIdleSlot = Hex(0x2c3139);
constexpr Rgb kIdleSlotEdge = Hex(0x363c46);
constexpr Rgb kAccent = Hex(0x4da3ff);
constexpr Rgb kAccentBright = Hex(0xa9d3ff);
constexpr Rgb kAccentDeep = Hex(0x1d4670);
constexpr Rgb kLedOff = Hex(0x1f2c3a);
constexpr Rgb kKeyTop = Hex(0x3f4650);
constexpr Rgb kKeyBottom = Hex(0x323840);
constexpr Rgb kKeyPressed = Hex(0x2a2f36);
constexpr Rgb kKeyEdge = Hex(0x101215);
constexpr Rgb kKeyLight = Hex(0x525a66);
constexpr Rgb kKeyOnTop = Hex(0x2f6aa6);
constexpr Rgb kKeyOnBottom = Hex(0x255889);
constexpr Rgb kClip = Hex(0xff4b3e);
constexpr Rgb kClipDark = Hex(0x3b2423);

// ------------------------------------------------------------- primitives ---

void Colour(cairo_t* cr, Rgb c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void Fill(cairo_t* cr, double x, double y, double w, double h, double r, Rgb c) {
    RoundRect(cr, x, y, w, h, r);
    Colour(cr, c);
    cairo_fill(cr);
}

// A filled box with a one-pixel edge lying on its outer pixels.
void Box(cairo_t* cr, double x, double y, double w, double h, double r, Rgb fill, Rgb edge) {
    Fill(cr, x, y, w, h, r, edge);
    Fill(cr, x + 1, y + 1, w - 2, h - 2, std::fmax(r - 1, 0.0), fill);
}

void GradientBox(cairo_t* cr, double x, double y, double w, double h, double r, Rgb top, Rgb bottom) {
    const gui::CairoPattern p(cairo_pattern_create_linear(0, y, 0, y + h));
    cairo_pattern_add_color_stop_rgb(p.get(), 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p.get(), 1, bottom.r, bottom.g, bottom.b);
    RoundRect(cr, x, y, w, h, r);
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
}

void HLine(cairo_t* cr, double x0, double x1, double y, Rgb c) {
    cairo_rectangle(cr, x0, y, x1 - x0, 1);
    Colour(cr, c);
    cairo_fill(cr);
}

// ------------------------------------------------------------------- text ---

enum class Align { kLeft, kCentre, kRight };

struct Font {
    double size;
    bool bold;
    double tracking;  // extra pixels between characters; whole pixels keep the spacing even
};

constexpr Font kCaptionFont{7.0, true, 1};
constexpr Font kHeaderFont{7.0, true, 1};
constexpr Font kUnitFont{9.0, false, 0.0};
constexpr Font kKeyFont{7.5, true, 1};

void UseFont(cairo_t* cr, Font f) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           f.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, f.size);
}

// Calls each(piece) for every UTF-8 character of s.
template <class Each>
void ForEachChar(const char* s, Each each) {
    char piece[5];
    while (*s) {
        size_t n = 1;
        while (n < 4 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
        std::memcpy(piece, s, n);
        piece[n] = 0;
        each(piece);
        s += n;
    }
}

double TextWidth(cairo_t* cr, const char* s, Font f) {
    UseFont(cr, f);
    double w = 0;
    int count = 0;
    ForEachChar(s, [&](const char* piece) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, piece, &e);
        w += e.x_advance;
        ++count;
    });
    return count ? w + f.tracking * (count - 1) : 0;
}

// Draws s on the baseline, placed in the span [x, x + width) by align.
void Text(cairo_t* cr, const char* s, double x, double baseline, double width, Align align, Font f, Rgb c) {
    double w = TextWidth(cr, s, f);
    double pen = align == Align::kLeft ? x : align == Align::kCentre ? x + (width - w) / 2 : x + width - w;
    pen = std::round(pen);
    Colour(cr, c);
    ForEachChar(s, [&](const char* piece) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, piece, &e);
        cairo_move_to(cr, pen, baseline);
        cairo_show_text(cr, piece);
        pen += e.x_advance + f.tracking;
    });
}

// ------------------------------------------------------------- components ---

// A raised key: dark rim, face gradient, a light line along the top edge.
// Pressed keys sit flat; "on" keys take the accent.
void Key(cairo_t* cr, double x, double y, double w, double h, bool pressed, bool on) {
    Fill(cr, x, y, w, h, 3, kKeyEdge);
    Rgb top = on ? kKeyOnTop : kKeyTop;
    Rgb bottom = on ? kKeyOnBottom : kKeyBottom;
    if (pressed) top = bottom = on ? kKeyOnBottom : kKeyPressed;
    GradientBox(cr, x + 1, y + 1, w - 2, h - 2, 2, top, bottom);
    if (!pressed) HLine(cr, x + 3, x + w - 3, y + 1, on ? kAccent : kKeyLight);
}

// A round light with a soft glow when lit.
void Led(cairo_t* cr, double cx, double cy, double r, bool lit, Rgb on = kAccent) {
    if (lit) {
        const gui::CairoPattern glow(cairo_pattern_create_radial(cx, cy, r * 0.5, cx, cy, r * 2.2));
        cairo_pattern_add_color_stop_rgba(glow.get(), 0, on.r, on.g, on.b, 0.55);
        cairo_pattern_add_color_stop_rgba(glow.get(), 1, on.r, on.g, on.b, 0);
        cairo_arc(cr, cx, cy, r * 2.2, 0, 2 * kPi);
        cairo_set_source(cr, glow.get());
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, r + 1, 0, 2 * kPi);
    Colour(cr, kWellEdge);
    cairo_fill(cr);
    const gui::CairoPattern p(cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r));
    Rgb core = lit ? kAccentBright : Hex(0x33465a);
    Rgb rim = lit ? on : kLedOff;
    cairo_pattern_add_color_stop_rgb(p.get(), 0, core.r, core.g, core.b);
    cairo_pattern_add_color_stop_rgb(p.get(), 1, rim.r, rim.g, rim.b);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
}

// A short light bar, the lamp of the small buttons.
void LedBar(cairo_t* cr, double cx, double cy, double w, bool lit) {
    if (lit) {
        Colour(cr, kAccent, 0.35);
        RoundRect(cr, cx - w / 2 - 2, cy - 3.5, w + 4, 7, 3.5);
        cairo_fill(cr);
    }
    Fill(cr, cx - w / 2 - 1, cy - 2.5, w + 2, 5, 2.5, kWellEdge);
    Fill(cr, cx - w / 2, cy - 1.5, w, 3, 1.5, lit ? kAccentBright : kLedOff);
}

// A light input field for black text.
void Field(cairo_t* cr, double x, double y, double w, double h) {
    Box(cr, x, y, w, h, 2, kField, kFieldEdge);
    HLine(cr, x + 1, x + w - 1, y + 1, kFieldShade);
}

// The dim outline a column shows where a field sits while it is inactive.
void IdleSlot(cairo_t* cr, double x, double y, double w, double h) { Box(cr, x, y, w, h, 2, kIdleSlot, kIdleSlotEdge); }

void Panel(cairo_t* cr, double x, double y, double w, double h) { Box(cr, x, y, w, h, 6, kPanel, kPanelEdge); }

// Calls draw(cr, frame) for each of n frames, each w x h, stacked downwards or
// side by side, and hands back the image (nullptr when cairo could not make it).
template <class Draw>
cairo_surface_t* Frames(int w, int h, int n, bool across, Draw draw) {
    gui::CairoSurface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, across ? w * n : w, across ? h : h * n));
    bool ok = false;
    {
        const gui::CairoContext context(cairo_create(s.get()));
        cairo_t* cr = context.get();
        const gui::CairoFontOptions fo(cairo_font_options_create());
        cairo_font_options_set_antialias(fo.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(fo.get(), CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(fo.get(), CAIRO_HINT_METRICS_ON);
        cairo_set_font_options(cr, fo.get());
        for (int i = 0; i < n; ++i) {
            cairo_save(cr);
            cairo_translate(cr, across ? w * i : 0, across ? 0 : h * i);
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_clip(cr);
            draw(cr, i);
            cairo_restore(cr);
        }
        ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    }
    cairo_surface_flush(s.get());
    if (!ok || cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return s.release();
}

template <class Draw>
cairo_surface_t* Single(int w, int h, Draw draw) {
    return Frames(w, h, 1, false, [&](cairo_t* cr, int) { draw(cr); });
}

// ---------------------------------------------------------------- sliders ---

constexpr int kTubeW = 22;
constexpr int kTubeH = 176;
constexpr int kTubeFrames = 42;
constexpr double kTrackTop = 24;  // the learn lamp covers rows 0-19
constexpr double kTrackBottom = 170;

// One slider image: ticks, the track, and for an active slider the fill up to
// `level` (0-1) and the thumb. level < 0 draws the idle placeholder.
void Tube(cairo_t* cr, double level) {
    bool idle = level < 0;
    cairo_rectangle(cr, 0, 0, kTubeW, kTubeH);
    Colour(cr, kPanel);
    cairo_fill(cr);
    for (int t = 0; t <= 10; ++t) {
        double y = std::round(kTrackBottom - t * (kTrackBottom - kTrackTop) / 10);
        double len = t % 5 == 0 ? 4 : 2.5;
        Rgb c = idle ? kDivider : t % 5 == 0 ? Hex(0x5a626e) : Hex(0x444b56);
        cairo_rectangle(cr, 6 - len, y, len, 1);
        cairo_rectangle(cr, 16, y, len, 1);
        Colour(cr, c);
        cairo_fill(cr);
    }
    Box(cr, 7, kTrackTop - 3, 8, kTrackBottom - kTrackTop + 7, 4, idle ? kIdleSlot : kWell,
        idle ? kIdleSlotEdge : kWellEdge);
    if (idle) return;
    double y = std::round(kTrackBottom - level * (kTrackBottom - kTrackTop));
    if (kTrackBottom + 2 - y > 1) {
        const gui::CairoPattern p(cairo_pattern_create_linear(0, kTrackBottom, 0, kTrackTop));
        cairo_pattern_add_color_stop_rgb(p.get(), 0, kAccentDeep.r, kAccentDeep.g, kAccentDeep.b);
        cairo_pattern_add_color_stop_rgb(p.get(), 1, kAccent.r, kAccent.g, kAccent.b);
        RoundRect(cr, 9, y, 4, kTrackBottom + 2 - y, 2);
        cairo_set_source(cr, p.get());
        cairo_fill(cr);
    }
    Box(cr, 3, y - 2, 16, 5, 1.5, Hex(0xdfe5ec), kKeyEdge);
    HLine(cr, 6, 16, y, kAccent);
}

// The learn lamp sits on the slider's top as its cap.
void Lamp(cairo_t* cr, bool learning) {
    cairo_rectangle(cr, 0, 0, 24, 24);
    Colour(cr, kPanel);
    cairo_fill(cr);
    cairo_arc(cr, 12, 12, 8, 0, 2 * kPi);
    Colour(cr, kWell);
    cairo_fill(cr);
    Led(cr, 12, 12, 4.5, learning);
}

// ------------------------------------------------------------ backgrounds ---

enum Page { kMainPage = 1, kModulePage = 2 };

// Captions under the buttons whose image carries no text, and the title.
void TopBar(cairo_t* cr, int page) {
    struct Caption {
        int x, w, pages;
        const char* text;
    };
    static const Caption kCaptions[] = {
        {layout::kMarkersAt.x, 42, kModulePage, "MARKERS"},
        {layout::kTempoSyncAt.x, 42, kMainPage | kModulePage, "SYNC"},
        {layout::kRandomizeAt.x, 42, kMainPage, "RANDOM"},
        {layout::kPageButtonAt.x, 44, kMainPage | kModulePage, "MODULES"},
        {layout::kLearnIndicatorAt.x, 42, kMainPage, "LEARN"},
    };
    for (const Caption& c : kCaptions)
        if (c.pages & page) Text(cr, c.text, c.x - 8, 52, c.w + 16, Align::kCentre, kCaptionFont, kCaption);
    // Title, in the about box's rectangle (530,22)-(640,69).
    Text(cr, "VYKARION", 530, 43, 110, Align::kCentre, {17, true, 2}, kText);
    Fill(cr, 567, 49, 36, 2, 1, kAccent);
    Text(cr, "MULTI-EFFECT", 530, 62, 110, Align::kCentre, kCaptionFont, kCaption);
    // The clip light at (705,61), lined up with the slider panel's right edge.
    Text(cr, "CLIP", 640, 70, 61, Align::kRight, kCaptionFont, kCaption);
}

// A list's pane, striped at the lists' 14-pixel row pitch.
void ListPane(cairo_t* cr, int x, int y, int w, int h) {
    Box(cr, x - 1, y - 1, w + 2, h + 2, 2, kField, kFieldEdge);
    for (int row = 1; row * 14 < h; row += 2) {
        cairo_rectangle(cr, x, y + row * 14, w, std::fmin(14, h - row * 14));
        Colour(cr, kStripe);
        cairo_fill(cr);
    }
}

cairo_surface_t* MainBackground() {
    return Single(kWindowW, kWindowH, [](cairo_t* cr) {
        Colour(cr, kWindow);
        cairo_paint(cr);
        TopBar(cr, kMainPage);

        // Program browser: category list, program list with arrows and scroll bar.
        Panel(cr, 12, 73, 316, 379);
        Text(cr, "CATEGORY", 26, 83, 100, Align::kLeft, kCaptionFont, kCaption);
        Text(cr, "PROGRAM", 162, 83, 100, Align::kLeft, kCaptionFont, kCaption);
        for (const layout::Rect& list : {layout::kCategoryList, layout::kProgramList})
            ListPane(cr, list.left, list.top, list.width(), list.height());
        Box(cr, 308, 86, 13, 355, 3, kWell, kWellEdge);

        // Slider columns A-G and the comment.
        Panel(cr, 332, 73, 392, 379);
        struct Row {
            const char* text;
            double baseline;
        };
        static const Row kRows[] = {{"MAX", 95},  {"VALUE", 126}, {"LEARN", 161},
                                    {"MIN", 345}, {"NAME", 383},  {"NOTES", 426}};
        for (const Row& r : kRows) Text(cr, r.text, 334, r.baseline, 34, Align::kRight, kCaptionFont, kCaption);
        for (int i = 0; i < kNumSliders; ++i) {
            int x = layout::kColumnFieldX + layout::ColumnShift(i);
            char letter[2] = {static_cast<char>('A' + i), 0};
            Text(cr, letter, x, 82, 46, Align::kCentre, {8.5, true, 0}, kAccent);
            IdleSlot(cr, x, layout::kMaxFieldY, 46, 16);
            IdleSlot(cr, x, layout::kValueFieldY, 46, 16);
            IdleSlot(cr, x, layout::kMinFieldY, 46, 16);
            IdleSlot(cr, x, layout::kDescFieldY, 46, 30);
            cairo_save(cr);
            cairo_translate(cr, layout::kSliderAt.x + layout::ColumnShift(i), layout::kSliderAt.y);
            Tube(cr, -1);
            cairo_restore(cr);
        }
        const layout::Rect& notes = layout::kComment;
        Field(cr, notes.left, notes.top, notes.width(), notes.height());
    });
}

// Module panels: where the eight panels sit, and the rows between their
// control groups (source, process, modulation, output).
cairo_surface_t* ModuleBackground() {
    return Single(kWindowW, kWindowH, [](cairo_t* cr) {
        Colour(cr, kWindow);
        cairo_paint(cr);
        TopBar(cr, kModulePage);
        for (int m = 0; m < kNumModules; ++m) {
            const int x = layout::PanelOrigin(m).x, y = layout::PanelOrigin(m).y;
            Panel(cr, x + 1, y + 1, 177, 188);
            for (int d : {71, 103, 154}) HLine(cr, x + 6, x + 173, y + d, kDivider);
        }
    });
}

// ----------------------------------------------------------------- labels ---

struct Style {
    Font font;
    Rgb colour;
    double indent;
};
constexpr Style kHeaderStyle{kHeaderFont, kText, 0};
constexpr Style kCaptionStyle{kCaptionFont, kCaption, 0};
constexpr Style kUnitStyle{kUnitFont, kUnit, 1};
constexpr Style kSmallUnitStyle{{8, false, 0}, kUnit, 1};

// A module panel label: up to two texts at their own x (the second over the
// second field of a pair), on a shared baseline.
struct Label {
    int32_t id;
    int w, h;
    double baseline;
    Style style;
    const char* text;
    const char* text2;
    int x2;
};

// Baselines line up with the panel's other labels and with the text of the
// field beside a unit (fields draw their text with its baseline 12 below
// their top).
constexpr Label kLabels[] = {
    {kImageProcLabelCutoffSlope, 100, 10, 8, kCaptionStyle, "CUTOFF", "SLOPE", 50},
    {kImageProcLabelHoldTime, 100, 11, 9, kCaptionStyle, "HOLD TIME", nullptr, 0},
    {kImageProcLabelLoFreqHiFreq, 100, 10, 8, kCaptionStyle, "LO FREQ", "HI FREQ", 50},
    {kImageProcLabelSemitones, 100, 10, 8, kCaptionStyle, "SEMITONES", nullptr, 0},
    {kImageProcLabelTime, 100, 10, 8, kCaptionStyle, "DELAY TIME", nullptr, 0},
    {kImageProcLabelTimeConThresh, 100, 10, 8, kCaptionStyle, "TIME", "THRESH", 50},
    {kImageProcTextHz, 16, 12, 9, kUnitStyle, "Hz", nullptr, 0},
    {kImageProcTextMs, 16, 12, 9, kUnitStyle, "ms", nullptr, 0},
    {kImageProcTextPercent, 12, 12, 10, kUnitStyle, "%", nullptr, 0},
    {kImageProcTextQ, 12, 12, 9, kUnitStyle, "Q", nullptr, 0},
    {kImageProcTextSt, 16, 16, 12, kUnitStyle, "st", nullptr, 0},
    {kImageProcTextNd, 16, 16, 12, kUnitStyle, "nd", nullptr, 0},
    {kImageProcTextRd, 16, 16, 12, kUnitStyle, "rd", nullptr, 0},
    {kImageProcTextTh, 16, 16, 12, kUnitStyle, "th", nullptr, 0},
    {kImageNoteLabelFrequency, 100, 11, 9, kCaptionStyle, "FREQUENCY", nullptr, 0},
    {kImagePhaseOscPhaseLabel, 36, 14, 10, kSmallUnitStyle, "\u00b0 Phase", nullptr, 0},
    {kImagePhaseLfoModLabel, 36, 14, 10, kSmallUnitStyle, "% Depth", nullptr, 0},
    {kImagePhaseIntervalLabel, 36, 16, 12, kSmallUnitStyle, "ms Int.", nullptr, 0},
    {kImageDestModAmp, 100, 11, 9, kCaptionStyle, "DEST", "AMOUNT", 48},
    {kImageOutputLabel, 28, 18, 14, kHeaderStyle, "OUT", nullptr, 0},
    {kImageOutputTextPercent, 12, 16, 13, kUnitStyle, "%", nullptr, 0},
    {kImageMainLabelSource, 66, 9, 8, kHeaderStyle, "SOURCE", nullptr, 0},
    {kImageMainLabelProcess, 66, 9, 8, kHeaderStyle, "PROCESS", nullptr, 0},
    {kImageMainLabelMod, 66, 9, 8, kHeaderStyle, "MODULATION", nullptr, 0},
};

cairo_surface_t* LabelImage(const Label& l) {
    return Single(l.w, l.h, [&](cairo_t* cr) {
        Colour(cr, kPanel);
        cairo_paint(cr);
        const Style& st = l.style;
        Text(cr, l.text, st.indent, l.baseline, l.w, Align::kLeft, st.font, st.colour);
        if (l.text2) Text(cr, l.text2, l.x2, l.baseline, l.w - l.x2, Align::kLeft, st.font, st.colour);
    });
}

// ---------------------------------------------------------------- buttons ---

// A key with a lamp. Two frames: off, on (latched down and lit). Three
// frames: off, lit, lit and held down.
cairo_surface_t* LampKey(int w, int h, int frames) {
    return Frames(w, h, frames, false, [=](cairo_t* cr, int state) {
        bool down = state == frames - 1 && state > 0;
        Colour(cr, kWindow);
        cairo_paint(cr);
        Key(cr, 0, 0, w, h, down, false);
        LedBar(cr, w / 2.0, h / 2.0 + (down ? 0.5 : 0), 16, state > 0);
    });
}

// A key with a word on it: idle, pressed.
cairo_surface_t* TextKey(int w, int h, const char* text) {
    return Frames(w, h, 2, false, [=](cairo_t* cr, int pressed) {
        Colour(cr, kWindow);
        cairo_paint(cr);
        Key(cr, 0, 0, w, h, pressed, false);
        Text(cr, text, 0, h / 2.0 + 3.5 + pressed, w, Align::kCentre, kKeyFont, pressed ? kAccentBright : kText);
    });
}

// A module's on/off button: the panel's header row.
cairo_surface_t* ModuleKey(int module) {
    return Frames(171, 16, 2, false, [=](cairo_t* cr, int on) {
        Colour(cr, kPanel);
        cairo_paint(cr);
        Key(cr, 0, 0, 171, 16, false, on);
        Led(cr, 10, 8, 2.5, on, kAccentBright);
        char text[16] = "MODULE 0";
        text[7] = static_cast<char>('1' + module);
        Text(cr, text, 20, 11.5, 100, Align::kLeft, kKeyFont, on ? kText : kCaption);
        Text(cr, on ? "ON" : "OFF", 120, 11.5, 44, Align::kRight, kCaptionFont, on ? kAccentBright : kDim);
    });
}

// A module's output button, L or R.
cairo_surface_t* OutputKey(const char* letter) {
    return Frames(10, 16, 2, false, [=](cairo_t* cr, int on) {
        Colour(cr, kPanel);
        cairo_paint(cr);
        Key(cr, 0, 0, 10, 16, false, on);
        Text(cr, letter, 0, 11.5, 10, Align::kCentre, {8, true, 0}, on ? kText : kCaption);
    });
}

// The clip light: a red lamp whose caption is in the page backgrounds.
cairo_surface_t* ClipLight() {
    return Frames(19, 11, 2, false, [](cairo_t* cr, int lit) {
        Colour(cr, kWindow);
        cairo_paint(cr);
        Fill(cr, 0, 0, 19, 11, 5.5, kWellEdge);
        GradientBox(cr, 1, 1, 17, 9, 4.5, lit ? Hex(0xff8a7a) : Hex(0x4a2a28), lit ? kClip : kClipDark);
    });
}

// The program list's arrows: idle, pressed.
cairo_surface_t* Arrow(bool up) {
    return Frames(13, 8, 2, false, [=](cairo_t* cr, int pressed) {
        Colour(cr, kWell);
        cairo_paint(cr);
        double tip = up ? 2 : 6, base = up ? 6 : 2;
        cairo_move_to(cr, 6.5, tip);
        cairo_line_to(cr, 10.5, base);
        cairo_line_to(cr, 2.5, base);
        cairo_close_path(cr);
        Colour(cr, pressed ? kAccent : kCaption);
        cairo_fill(cr);
    });
}

cairo_surface_t* ScrollHandle() {
    return Single(9, 28, [](cairo_t* cr) {
        Colour(cr, kWell);
        cairo_paint(cr);
        Box(cr, 1, 0, 7, 28, 3, Hex(0x7d8693), kWellEdge);
        for (int y : {11, 14, 17}) HLine(cr, 3, 6, y, Hex(0x5a626e));
    });
}

cairo_surface_t* FieldBack(int w, int h) {
    return Single(w, h, [=](cairo_t* cr) {
        Colour(cr, kPanel);
        cairo_paint(cr);
        Field(cr, 0, 0, w, h);
    });
}

// A menu's closed look: a field with a drop arrow; pressed shows the accent.
cairo_surface_t* MenuBack(int w, int h, bool pressed) {
    return Single(w, h, [=](cairo_t* cr) {
        Colour(cr, kPanel);
        cairo_paint(cr);
        Box(cr, 0, 0, w, h, 2, pressed ? Hex(0xd4e6fa) : kField, pressed ? kAccent : kFieldEdge);
        if (!pressed) HLine(cr, 1, w - 1, 1, kFieldShade);
        double cx = w - 6.5, cy = h / 2.0 + 0.5;
        cairo_move_to(cr, cx - 3, cy - 1.5);
        cairo_line_to(cr, cx + 3, cy - 1.5);
        cairo_line_to(cr, cx, cy + 2);
        cairo_close_path(cr);
        Colour(cr, pressed ? kAccentDeep : Hex(0x5a626e));
        cairo_fill(cr);
    });
}

cairo_surface_t* SliderHandle() {
    return Single(kTubeW, 9, [](cairo_t* cr) {
        Colour(cr, kPanel);
        cairo_paint(cr);
        Box(cr, 1, 1, kTubeW - 2, 7, 2, Hex(0xdfe5ec), kKeyEdge);
        HLine(cr, 4, kTubeW - 4, 4, kAccent);
    });
}

cairo_surface_t* SliderStrip() {
    return Frames(kTubeW, kTubeH, kTubeFrames, true, [](cairo_t* cr, int k) { Tube(cr, k / double(kTubeFrames - 1)); });
}

cairo_surface_t* LearnLamp() {
    return Frames(24, 24, 2, false, [](cairo_t* cr, int idle) { Lamp(cr, !idle); });
}

cairo_surface_t* AboutImage() {
    return Single(248, 100, [](cairo_t* cr) {
        Box(cr, 0, 0, 248, 100, 0, kPanel, kAccent);
        Text(cr, "VYKARION", 13, 34, 200, Align::kLeft, {22, true, 2}, kText);
        Fill(cr, 14, 41, 44, 2, 1, kAccent);
        Text(cr, "Modular multi-effect", 13, 56, 220, Align::kLeft, {9.5, false, 0}, kUnit);
        Text(cr, "VST 2.4 plug-in for Linux", 13, 68, 220, Align::kLeft, {8, false, 0}, kCaption);
        // The link line: the box opens this address on a click in (13,76)-(218,89).
        Text(cr, "vykarion.example/", 13, 86, 205, Align::kLeft, {9.5, true, 0}, kAccent);
        double w = TextWidth(cr, "vykarion.example/", {9.5, true, 0});
        HLine(cr, 13, 13 + std::round(w), 88, kAccentDeep);
        Text(cr, "click to close", 0, 97, 240, Align::kRight, {6.5, false, 0}, kDim);
    });
}

}  // namespace

cairo_surface_t* DrawBuiltinImage(int32_t id) {
    for (const Label& l : kLabels)
        if (l.id == id) return LabelImage(l);
    switch (id) {
    case kImageMainBackground:
    case kImageMainPageBackground: return MainBackground();
    case kImageTube: return SliderStrip();
    case kImageSliderHandle: return SliderHandle();
    case kImageValueBack:
    case kImageMinBack:
    case kImageMaxBack: return FieldBack(46, 16);
    case kImageUnitsBack: return FieldBack(46, 30);
    case kImageMidiButton: return LampKey(42, 18, 3);
    case kImageArrowUp: return Arrow(true);
    case kImageArrowDown: return Arrow(false);
    case kImageScrollHandle: return ScrollHandle();
    case kImageAboutBox: return AboutImage();
    case kImageClipButton: return ClipLight();
    case kImageOldPresetButton: return TextKey(46, 18, "IMPORT");
    case kImageMenuBack:
    case kImageMenuBackDown: return MenuBack(72, 17, id == kImageMenuBackDown);
    case kImageMenu:
    case kImageMenuDown: return MenuBack(47, 17, id == kImageMenuDown);
    case kImageEdit: return FieldBack(44, 16);
    case kImagePageButton: return LampKey(44, 16, 2);
    case kImageModulePageBackground: return ModuleBackground();
    case kImageEditMedium: return FieldBack(38, 16);
    case kImageEditSmall: return FieldBack(30, 16);
    case kImageOutL: return OutputKey("L");
    case kImageOutR: return OutputKey("R");
    case kImageMenuWide:
    case kImageMenuWideDown: return MenuBack(72, 17, id == kImageMenuWideDown);
    case kImageSmallButton: return LampKey(42, 18, 2);
    case kImageLearnLamp: return LearnLamp();
    default: break;
    }
    if (id >= kImageModuleOn1 && id <= kImageModuleOn8) return ModuleKey(id - kImageModuleOn1);
    return nullptr;
}

}  // namespace vyk
