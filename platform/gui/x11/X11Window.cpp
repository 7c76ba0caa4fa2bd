#include "platform/gui/x11/X11Window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <cairo-xlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/gui/CairoSupport.h"
#include "platform/text/MacRoman.h"

namespace gui::x11 {
namespace {

// While we talk to the display, errors on our own connection on this thread
// are caught here (a host that destroyed its window under us, a bad window
// id); any other error goes on to the handler that was there before ours
// (see ErrorHandlerUse).
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display) : display_(display), outer_(tActive) {
        XSync(display_, False);
        tActive = this;
    }
    ~ErrorTrap() {
        XSync(display_, False);
        tActive = outer_;
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    bool failed() {
        XSync(display_, False);
        return failed_;
    }

    static int handler(Display* display, XErrorEvent* event);

private:
    static thread_local ErrorTrap* tActive;
    Display* display_;
    ErrorTrap* outer_;
    bool failed_ = false;
};

thread_local ErrorTrap* ErrorTrap::tActive = nullptr;

// X reports errors to one process-wide handler, and the default one ends
// the process. Ours is installed once while any of our windows exists and
// never swapped in and out around single calls: editors idle on several
// threads, and the host's own code runs beside them. Each window holds a
// use of it from before it is created until its connection is closed, so
// the handler is gone again before the library can be unloaded (unless
// another was installed over it meanwhile: that one stays).
class ErrorHandlerUse {
public:
    using Handler = int (*)(Display*, XErrorEvent*);
    ErrorHandlerUse() {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (uses_++ != 0) return;
        // An error on another thread may reach ours before we know the
        // handler it goes on to: it waits for that moment.
        installing_.store(true);
        const Handler old = XSetErrorHandler(&ErrorTrap::handler);
        if (old != &ErrorTrap::handler) previous_.store(old);
        installing_.store(false);
    }
    ~ErrorHandlerUse() {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (--uses_ != 0) return;
        const Handler now = XSetErrorHandler(previous_.load());
        if (now != &ErrorTrap::handler) XSetErrorHandler(now);
    }
    ErrorHandlerUse(const ErrorHandlerUse&) = delete;
    ErrorHandlerUse& operator=(const ErrorHandlerUse&) = delete;

    static Handler previous() {
        while (installing_.load()) std::this_thread::yield();
        return previous_.load();
    }

private:
    static inline std::mutex mutex_;
    static inline int uses_ = 0;
    static inline std::atomic<bool> installing_{false};
    static inline std::atomic<Handler> previous_{nullptr};
};

int ErrorTrap::handler(Display* display, XErrorEvent* event) {
    for (ErrorTrap* trap = tActive; trap; trap = trap->outer_) {
        if (trap->display_ == display) {
            trap->failed_ = true;
            return 0;
        }
    }
    const ErrorHandlerUse::Handler previous = ErrorHandlerUse::previous();
    return previous ? previous(display, event) : 0;
}

int32_t ButtonBit(unsigned button) {
    switch (button) {
    case Button1: return kLButton;
    case Button2: return kMButton;
    case Button3: return kRButton;
    default: return 0;
    }
}

int32_t KeyModifiers(unsigned state) {
    int32_t m = 0;
    if (state & ShiftMask) m |= vst::MODIFIER_SHIFT;
    if (state & Mod1Mask) m |= vst::MODIFIER_ALTERNATE;
    if (state & ControlMask) m |= vst::MODIFIER_CONTROL;
    return m;
}

// The mouse-state bit a modifier key stands for, 0 for other keys.
int32_t ModifierBit(KeySym sym) {
    switch (sym) {
    case XK_Shift_L:
    case XK_Shift_R: return kShift;
    case XK_Control_L:
    case XK_Control_R: return kControl;
    case XK_Alt_L:
    case XK_Alt_R:
    case XK_Meta_L:
    case XK_Meta_R: return kAlt;
    default: return 0;
    }
}

int32_t VirtualKey(KeySym sym) {
    switch (sym) {
    case XK_BackSpace: return vst::VKEY_BACK;
    case XK_Tab:
    case XK_ISO_Left_Tab: return vst::VKEY_TAB;
    case XK_Return: return vst::VKEY_RETURN;
    case XK_KP_Enter: return vst::VKEY_ENTER;
    case XK_Escape: return vst::VKEY_ESCAPE;
    case XK_space: return vst::VKEY_SPACE;
    case XK_End:
    case XK_KP_End: return vst::VKEY_END;
    case XK_Home:
    case XK_KP_Home: return vst::VKEY_HOME;
    case XK_Left:
    case XK_KP_Left: return vst::VKEY_LEFT;
    case XK_Up:
    case XK_KP_Up: return vst::VKEY_UP;
    case XK_Right:
    case XK_KP_Right: return vst::VKEY_RIGHT;
    case XK_Down:
    case XK_KP_Down: return vst::VKEY_DOWN;
    case XK_Page_Up: return vst::VKEY_PAGEUP;
    case XK_Page_Down: return vst::VKEY_PAGEDOWN;
    case XK_Insert: return vst::VKEY_INSERT;
    case XK_Delete:
    case XK_KP_Delete: return vst::VKEY_DELETE;
    case XK_Shift_L:
    case XK_Shift_R: return vst::VKEY_SHIFT;
    case XK_Control_L:
    case XK_Control_R: return vst::VKEY_CONTROL;
    case XK_Alt_L:
    case XK_Alt_R:
    case XK_Meta_L:
    case XK_Meta_R: return vst::VKEY_ALT;
    default: return 0;
    }
}

// Key symbols and their characters, where no rule gives them: X's own list.
struct KeySymChar {
    uint32_t sym;
    uint32_t code;
};
constexpr KeySymChar kKeySymChars[] = {
#include "KeysymUnicode.inc"
};

bool IsControlCharacter(char32_t c) { return c < 0x20 || c == 0x7F; }

// Whether this machine stores the low byte of a number first.
bool LittleEndian() {
    const uint16_t one = 1;
    uint8_t first = 0;
    std::memcpy(&first, &one, 1);
    return first == 1;
}

// The parent of `window` and the root above it; false when the window
// cannot be read (gone meanwhile).
bool ParentOf(Display* display, ::Window window, ::Window* parent, ::Window* root) {
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, root, parent, &children, &count)) return false;
    if (children) XFree(children);
    return true;
}

// Whether `inner` is `outer` or lies inside it (PointerRoot and None are no
// windows). Asks the server once per level.
bool IsWithin(Display* display, ::Window inner, ::Window outer) {
    if (inner <= PointerRoot || outer <= PointerRoot) return false;
    ::Window w = inner, parent = None, root = None;
    while (w != outer) {
        if (!ParentOf(display, w, &parent, &root) || w == root) return false;
        w = parent;
    }
    return true;
}

// The top-level window that holds `window` (the window manager's frame
// round it, when there is one); None when it cannot be read.
::Window TopLevelOf(Display* display, ::Window window) {
    ::Window w = window, parent = None, root = None;
    while (ParentOf(display, w, &parent, &root) && w != root) {
        if (parent == root) return w;
        w = parent;
    }
    return None;
}

// How long after a press the editor keeps the keyboard from the host's own
// windows: the host's toolkit passes on a focus the window manager gave it
// for the press within a few milliseconds, a busy one within a few idles.
constexpr std::chrono::milliseconds kKeepAfterPress{500};

constexpr long kEventMask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                            KeyReleaseMask | StructureNotifyMask | EnterWindowMask | LeaveWindowMask;

class X11Window final : public PlatformWindow {
public:
    X11Window(Display* display, ::Window window, ::Window parent, Visual* visual, int depth, int width, int height)
        : display_(display),
          window_(window),
          parent_(parent),
          visual_(visual),
          depth_(depth),
          width_(width),
          height_(height) {
        // The usual true-colour visual takes the frame's pixels as they are;
        // any other goes through cairo.
        if (visual->c_class == TrueColor && (depth == 24 || depth == 32) && visual->red_mask == 0xFF0000 &&
            visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF) {
            ErrorTrap trap(display_);  // the host may have destroyed its window already
            gc_ = XCreateGC(display, window, 0, nullptr);
            if (trap.failed()) alive_ = false;
        }
        openInputMethod();
    }

    ~X11Window() override {
        {
            ErrorTrap trap(display_);
            if (owesFocus_) giveFocusBack();
            if (ic_) XDestroyIC(ic_);
            if (im_) XCloseIM(im_);
            if (gc_) XFreeGC(display_, gc_);
            surface_.reset();  // before the window and the display it draws on
            if (alive_) XDestroyWindow(display_, window_);
        }
        XCloseDisplay(display_);
    }
    X11Window(const X11Window&) = delete;
    X11Window& operator=(const X11Window&) = delete;

    void present(cairo_surface_t* image, const cairo_region_t* area) override {
        if (!alive_) return;
        if (gc_ && putImage(image, area)) return;
        // Made only when needed: cairo's first surface on a connection swaps
        // the process's X error handler while it tries shared memory.
        if (!surface_) surface_.reset(cairo_xlib_surface_create(display_, window_, visual_, width_, height_));
        if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) return;
        ErrorTrap trap(display_);
        {
            const CairoContext cr(cairo_create(surface_.get()));
            ClipToRegion(cr.get(), area);
            cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
            cairo_set_source_surface(cr.get(), image, 0, 0);
            cairo_paint(cr.get());
        }
        cairo_surface_flush(surface_.get());
        if (trap.failed()) alive_ = false;
    }

    void pumpEvents(CFrame& frame) override {
        if (!alive_) return;
        const CairoRegion exposed(cairo_region_create());
        {
            ErrorTrap trap(display_);
            while (alive_ && XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                // The input method takes what it needs (a dead key, a
                // compose sequence) and hands the result back as a press.
                if (XFilterEvent(&event, None)) continue;
                handle(frame, event, exposed.get());
            }
            keepFocus();
            noteFocus();
            if (trap.failed()) alive_ = false;
        }
        if (!cairo_region_is_empty(exposed.get())) present(frame.getImage(), exposed.get());
    }

    bool isAlive() const override { return alive_; }

    // Typing goes to this window while a text field edits (or a box or the
    // chooser shows); then the focus goes back to the window that had it,
    // unless it has moved on since. The server's own answer decides both:
    // focus events arrive late (at the next idle) and are of many kinds (the
    // pointer's, grabs').
    void setKeyboardFocus(bool take) override {
        if (!alive_) return;
        wanted_ = take;
        ErrorTrap trap(display_);
        if (ic_) {
            if (take) {
                XSetICFocus(ic_);
            } else {
                XUnsetICFocus(ic_);
                // A compose sequence left half typed must not start the next edit.
                if (char* pending = Xutf8ResetIC(ic_)) XFree(pending);
            }
        }
        if (!take) {
            if (owesFocus_) giveFocusBack();
            return;
        }
        takeFocus(false);
    }

private:
    // Copies the areas of the frame's image straight to the window. cairo's
    // own way to X keeps a little memory per connection when it uses shared
    // memory, and each editor opens a connection of its own. False when the
    // image is not in a form the window takes as it is.
    bool putImage(cairo_surface_t* image, const cairo_region_t* area) {
        if (cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32) return false;
        const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
        unsigned char* data = cairo_image_surface_get_data(image);
        if (!data) return false;
        XImage* ximage = XCreateImage(display_, visual_, unsigned(depth_), ZPixmap, 0, reinterpret_cast<char*>(data),
                                      unsigned(width), unsigned(height), 32, cairo_image_surface_get_stride(image));
        if (!ximage) return false;
        const bool fits = ximage->bits_per_pixel == 32;
        if (fits) {
            // The pixels are in this machine's order; Xlib turns them round
            // for a server of the other order.
            ximage->byte_order = LittleEndian() ? LSBFirst : MSBFirst;
            ErrorTrap trap(display_);
            const int n = cairo_region_num_rectangles(area);
            for (int i = 0; i < n; ++i) {
                cairo_rectangle_int_t r;
                cairo_region_get_rectangle(area, i, &r);
                if (r.x < 0 || r.y < 0 || r.x + r.width > width || r.y + r.height > height) continue;
                XPutImage(display_, window_, gc_, ximage, r.x, r.y, r.x, r.y, unsigned(r.width), unsigned(r.height));
            }
            if (trap.failed()) alive_ = false;
        }
        ximage->data = nullptr;  // cairo's, not Xlib's to free
        XDestroyImage(ximage);
        return fits;
    }

    // Called inside an error trap. With `renew` the focus is set again even
    // when this window has it: the set is then newer than one the host's
    // toolkit may still make for the click being handled, which the server
    // therefore ignores. The window it came from stays the one it goes back
    // to.
    void takeFocus(bool renew) {
        ::Window now = None;
        int revert = RevertToParent;
        XGetInputFocus(display_, &now, &revert);
        if (now == window_ && !renew) return;
        ErrorTrap set(display_);
        XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
        if (set.failed() || now == window_ || owesFocus_) return;  // not shown (yet): typing stays where it goes
        // A window manager that focuses on click has just focused the host's
        // window holding the editor, for the click that asks for the
        // keyboard. The host's toolkit would pass the focus on to a window of
        // its own, where it was before the click; its set is older than this
        // one and the server ignores it. The focus goes back to that window.
        if (seenFocus_ != window_ && IsWithin(display_, window_, now) && IsWithin(display_, seenFocus_, now)) {
            now = seenFocus_;
            revert = seenRevert_;
        }
        previousFocus_ = now;
        previousRevert_ = revert;
        owesFocus_ = true;
    }

    // Called inside an error trap, after the window's events. A toolkit that
    // takes the focus for a press after the press was handled may carry the
    // same time as the editor's set (the server counts milliseconds), and
    // then wins: shortly after a press, the focus is taken back from a
    // window of the host's own top-level window. Another top-level window
    // keeps it: the user went there.
    void keepFocus() {
        if (!wanted_ || !owesFocus_ || std::chrono::steady_clock::now() - pressedAt_ > kKeepAfterPress) return;
        ::Window now = None;
        int revert = RevertToParent;
        XGetInputFocus(display_, &now, &revert);
        if (now != window_ && IsWithin(display_, now, TopLevelOf(display_, window_))) takeFocus(true);
    }

    // Called inside an error trap, after the window's events: where the
    // focus is while the editor does not hold it and the pointer is over it,
    // ready for a click. A reading the window manager's focus for a click
    // has overtaken names the host's window that holds the editor, which
    // takeFocus leaves as it is.
    void noteFocus() {
        if (owesFocus_ || !pointerInside_) return;
        XGetInputFocus(display_, &seenFocus_, &seenRevert_);
    }

    // Called inside an error trap.
    void giveFocusBack() {
        owesFocus_ = false;
        ::Window now = None;
        int revert = RevertToParent;
        XGetInputFocus(display_, &now, &revert);
        if (now != window_) return;  // the user put it elsewhere meanwhile
        {
            ErrorTrap back(display_);
            XSetInputFocus(display_, previousFocus_, previousRevert_, CurrentTime);
            if (!back.failed()) return;
        }
        // That window is gone or hidden: the host's window holding the
        // editor, else the pointer's window.
        ErrorTrap host(display_);
        XSetInputFocus(display_, parent_, RevertToParent, CurrentTime);
        if (host.failed()) XSetInputFocus(display_, PointerRoot, RevertToPointerRoot, CurrentTime);
    }

    // An input context on the window when the display has an input method
    // that can do without drawing anything of its own; without one, keys are
    // read by their key symbols. Neither the locale nor the locale modifiers
    // are touched: they are the host's.
    void openInputMethod() {
        ErrorTrap trap(display_);
        im_ = XOpenIM(display_, nullptr, nullptr, nullptr);
        if (!im_) return;
        XIMStyles* styles = nullptr;
        XIMStyle style = 0;
        if (!XGetIMValues(im_, XNQueryInputStyle, &styles, nullptr) && styles) {
            for (const XIMStyle wanted : {XIMPreeditNothing | XIMStatusNothing, XIMPreeditNothing | XIMStatusNone,
                                          XIMPreeditNone | XIMStatusNothing, XIMPreeditNone | XIMStatusNone})
                for (unsigned i = 0; !style && i < styles->count_styles; ++i)
                    if (styles->supported_styles[i] == wanted) style = wanted;
            XFree(styles);
        }
        if (style) ic_ = XCreateIC(im_, XNInputStyle, style, XNClientWindow, window_, XNFocusWindow, window_, nullptr);
        if (!ic_) {
            XCloseIM(im_);
            im_ = nullptr;
            return;
        }
        // An input method server that goes away takes its contexts along.
        XIMCallback gone{reinterpret_cast<XPointer>(this), &X11Window::inputMethodGone};
        XSetIMValues(im_, XNDestroyCallback, &gone, nullptr);
        long filtered = 0;
        if (!XGetICValues(ic_, XNFilterEvents, &filtered, nullptr) && (filtered & ~kEventMask))
            XSelectInput(display_, window_, kEventMask | filtered);
        if (trap.failed() && ic_) {  // an input method that fails us is none
            XDestroyIC(ic_);
            XCloseIM(im_);
            ic_ = nullptr;
            im_ = nullptr;
        }
    }

    static void inputMethodGone(XIM, XPointer self, XPointer) {
        auto* window = reinterpret_cast<X11Window*>(self);
        window->ic_ = nullptr;
        window->im_ = nullptr;
    }

    // The key symbol and the text of a key press, through the input method.
    std::string typedText(XKeyEvent& key, KeySym* sym) {
        std::string text(64, '\0');
        Status status = 0;
        int n = Xutf8LookupString(ic_, &key, text.data(), int(text.size()), sym, &status);
        if (status == XBufferOverflow && n > 0) {
            // A long commit of an input method: asked again with room for it.
            text.assign(size_t(n), '\0');
            n = Xutf8LookupString(ic_, &key, text.data(), n, sym, &status);
        }
        text.resize(status == XLookupChars || status == XLookupBoth ? size_t(std::max(n, 0)) : 0);
        if (status != XLookupKeySym && status != XLookupBoth) *sym = NoSymbol;
        return text;
    }

    void handle(CFrame& frame, XEvent& event, cairo_region_t* exposed) {
        switch (event.type) {
        case Expose: {
            const cairo_rectangle_int_t r{event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height};
            cairo_region_union_rectangle(exposed, &r);
            break;
        }
        case ButtonPress: {
            const int32_t bit = ButtonBit(event.xbutton.button);
            if (bit)
                frame.onMouseDown(CPoint(event.xbutton.x, event.xbutton.y), MouseStateOf(event.xbutton.state) | bit,
                                  uint32_t(event.xbutton.time));
            // A window manager that focuses on click focuses the host's
            // window on every press, ours included, and the host's toolkit
            // then keeps the focus on a window of its own: while the editor
            // still wants the keyboard after the press, it takes it back.
            if (wanted_) {
                takeFocus(true);
                pressedAt_ = std::chrono::steady_clock::now();
            }
            break;
        }
        case ButtonRelease: {
            const int32_t bit = ButtonBit(event.xbutton.button);
            if (bit)
                frame.onMouseUp(CPoint(event.xbutton.x, event.xbutton.y), MouseStateOf(event.xbutton.state) & ~bit);
            break;
        }
        case MotionNotify: {
            // Only the latest position of a burst matters.
            while (XCheckTypedWindowEvent(display_, window_, MotionNotify, &event)) {}
            frame.onMouseMoved(CPoint(event.xmotion.x, event.xmotion.y), MouseStateOf(event.xmotion.state));
            break;
        }
        case KeyPress:
        case KeyRelease: {
            const bool down = event.type == KeyPress;
            KeySym sym = NoSymbol;
            std::string text;
            if (down && ic_) {
                text = typedText(event.xkey, &sym);
            } else {
                char latin1[8];  // not used: the key symbol's character is read in full below
                XLookupString(&event.xkey, latin1, sizeof latin1, &sym, nullptr);
            }
            // The state field holds the modifiers before this key.
            int32_t state = MouseStateOf(event.xkey.state);
            if (const int32_t bit = ModifierBit(sym)) {
                state = down ? (state | bit) : (state & ~bit);
                frame.onModifiersChanged(state);
            }
            if (down) {
                for (const vst::VstKeyCode& key : KeysOfPress(sym, text, event.xkey.state)) frame.onKeyDown(key);
            } else if (const vst::VstKeyCode key = KeyCodeOf(sym, event.xkey.state); key.virt || key.character) {
                frame.onKeyUp(key);
            }
            break;
        }
        case EnterNotify: pointerInside_ = true; break;
        case LeaveNotify: pointerInside_ = false; break;
        case MappingNotify:
            // The keyboard was remapped (another layout, a key bound anew).
            if (event.xmapping.request != MappingPointer) XRefreshKeyboardMapping(&event.xmapping);
            break;
        case DestroyNotify:
            if (event.xdestroywindow.window == window_) alive_ = false;
            break;
        default: break;
        }
    }

    ErrorHandlerUse errorHandler_;  // until the connection is closed
    Display* display_;
    ::Window window_;
    ::Window parent_;
    Visual* visual_;
    int depth_;
    int width_;
    int height_;
    CairoSurface surface_;
    GC gc_ = nullptr;
    XIM im_ = nullptr;
    XIC ic_ = nullptr;
    bool alive_ = true;
    bool wanted_ = false;  // the frame wants typing to reach this window
    // Took the keyboard focus from previousFocus_ and owes it back.
    bool owesFocus_ = false;
    ::Window previousFocus_ = None;
    int previousRevert_ = RevertToParent;
    std::chrono::steady_clock::time_point pressedAt_;  // the last press while the keyboard was wanted
    bool pointerInside_ = false;
    // The focus as the last idle left it, while this window did not hold it.
    ::Window seenFocus_ = None;
    int seenRevert_ = RevertToParent;
};

}  // namespace

std::unique_ptr<PlatformWindow> CreateChildWindow(void* parent, int32_t width, int32_t height) {
    if (!parent || width <= 0 || height <= 0) return nullptr;
    const ErrorHandlerUse errorHandler;  // the window takes its own once it exists
    Display* display = XOpenDisplay(nullptr);
    if (!display) return nullptr;
    const ::Window parentId = ::Window(reinterpret_cast<uintptr_t>(parent));
    ::Window window = None;
    Visual* visual = nullptr;
    int depth = 0;
    bool ok = false;
    {
        ErrorTrap trap(display);
        XWindowAttributes parentAttributes;
        if (XGetWindowAttributes(display, parentId, &parentAttributes) && !trap.failed()) {
            XSetWindowAttributes attributes{};
            attributes.event_mask = kEventMask;
            attributes.background_pixmap = None;
            window = XCreateWindow(display, parentId, 0, 0, unsigned(width), unsigned(height), 0, CopyFromParent,
                                   InputOutput, CopyFromParent, CWEventMask | CWBackPixmap, &attributes);
            XWindowAttributes own;
            if (!trap.failed() && window != None && XGetWindowAttributes(display, window, &own) && !trap.failed()) {
                visual = own.visual;
                depth = own.depth;
                XMapWindow(display, window);
                ok = !trap.failed();
            }
            if (!ok && window != None) XDestroyWindow(display, window);
        }
    }
    if (!ok) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::make_unique<X11Window>(display, window, parentId, visual, depth, width, height);
}

void UseX11Windows() { SetPlatformWindowFactory(&CreateChildWindow); }

int32_t MouseStateOf(unsigned state) {
    int32_t b = 0;
    if (state & Button1Mask) b |= kLButton;
    if (state & Button2Mask) b |= kMButton;
    if (state & Button3Mask) b |= kRButton;
    if (state & ShiftMask) b |= kShift;
    if (state & ControlMask) b |= kControl;
    if (state & Mod1Mask) b |= kAlt;
    return b;
}

char32_t KeySymCharacter(unsigned long keySym) {
    if ((keySym >= 0x20 && keySym <= 0x7E) || (keySym >= 0xA0 && keySym <= 0xFF)) return char32_t(keySym);
    if ((keySym & 0xFF000000) == 0x01000000) {
        const char32_t code = char32_t(keySym & 0x00FFFFFF);
        return code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF) ? code : 0;
    }
    // The keypad's characters.
    if (keySym == XK_KP_Space) return U' ';
    if (keySym == XK_KP_Equal) return U'=';
    if (keySym >= XK_KP_Multiply && keySym <= XK_KP_9) return char32_t(keySym - XK_KP_Space);
    const auto* end = std::end(kKeySymChars);
    const auto* at = std::lower_bound(std::begin(kKeySymChars), end, keySym,
                                      [](const KeySymChar& entry, unsigned long sym) { return entry.sym < sym; });
    return at != end && at->sym == keySym ? char32_t(at->code) : 0;
}

vst::VstKeyCode KeyCodeOf(unsigned long keySym, unsigned xState) {
    vst::VstKeyCode key;
    key.virt = VirtualKey(keySym);
    key.character = key.virt && key.virt != vst::VKEY_SPACE ? 0 : int32_t(KeySymCharacter(keySym));
    key.modifier = KeyModifiers(xState);
    return key;
}

std::vector<vst::VstKeyCode> KeysOfPress(unsigned long keySym, const std::string& text, unsigned xState) {
    const vst::VstKeyCode own = KeyCodeOf(keySym, xState);
    if (own.virt) return {own};
    std::vector<vst::VstKeyCode> keys;
    for (size_t at = 0; at < text.size();) {
        const vyk::text::Utf8Char c = vyk::text::NextUtf8(text.data() + at, text.size() - at);
        vst::VstKeyCode key = own;
        key.character = int32_t(c.valid ? c.code : U'\uFFFD');
        keys.push_back(key);
        at += c.length;
    }
    // With Ctrl held the text is a control character; the key symbol says
    // which key it was.
    if (keys.size() == 1 && IsControlCharacter(char32_t(keys[0].character))) keys.clear();
    if (keys.empty() && own.character) keys.push_back(own);
    return keys;
}

}  // namespace gui::x11
