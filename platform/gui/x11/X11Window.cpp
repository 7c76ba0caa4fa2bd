#include "platform/gui/x11/X11Window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <cairo-xlib.h>

#include <atomic>
#include <cstring>

namespace gui::x11 {
namespace {

// X reports errors to one process-wide handler, and the default one ends
// the process. While we talk to the display, errors on our own connection
// are caught here (a host that destroyed its window under us, a bad window
// id); errors of other connections go on to the handler that was there.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display) : display_(display), outer_(tActive) {
        XSync(display_, False);
        tActive = this;
        previous_ = XSetErrorHandler(&ErrorTrap::handler);
    }
    ~ErrorTrap() {
        XSync(display_, False);
        XSetErrorHandler(previous_);
        tActive = outer_;
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    bool failed() {
        XSync(display_, False);
        return failed_;
    }

private:
    static int handler(Display* display, XErrorEvent* event) {
        for (ErrorTrap* trap = tActive; trap; trap = trap->outer_) {
            if (trap->display_ == display) {
                trap->failed_ = true;
                return 0;
            }
        }
        ErrorTrap* innermost = tActive;
        return innermost && innermost->previous_ ? innermost->previous_(display, event) : 0;
    }

    static thread_local ErrorTrap* tActive;
    Display* display_;
    ErrorTrap* outer_;
    int (*previous_)(Display*, XErrorEvent*) = nullptr;
    bool failed_ = false;
};

thread_local ErrorTrap* ErrorTrap::tActive = nullptr;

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

// The Unicode character of a key symbol, 0 for keys without one.
char32_t KeyCharacter(KeySym sym) {
    if ((sym >= 0x20 && sym <= 0x7E) || (sym >= 0xA0 && sym <= 0xFF)) return char32_t(sym);
    if ((sym & 0xFF000000) == 0x01000000) return char32_t(sym & 0x00FFFFFF);
    if (sym == XK_EuroSign) return U'\u20AC';
    return 0;
}

// Whether this machine stores the low byte of a number first.
bool LittleEndian() {
    const uint16_t one = 1;
    uint8_t first = 0;
    std::memcpy(&first, &one, 1);
    return first == 1;
}

class X11Window final : public PlatformWindow {
public:
    X11Window(Display* display, ::Window window, Visual* visual, int depth, int width, int height)
        : display_(display), window_(window), visual_(visual), depth_(depth) {
        surface_ = cairo_xlib_surface_create(display, window, visual, width, height);
        // The usual true-colour visual takes the frame's pixels as they are;
        // any other goes through cairo.
        if (visual->c_class == TrueColor && (depth == 24 || depth == 32) && visual->red_mask == 0xFF0000 &&
            visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF) {
            ErrorTrap trap(display_);  // the host may have destroyed its window already
            gc_ = XCreateGC(display, window, 0, nullptr);
            if (trap.failed()) alive_ = false;
        }
    }

    ~X11Window() override {
        {
            ErrorTrap trap(display_);
            if (haveFocus_) giveFocusBack();
            if (gc_) XFreeGC(display_, gc_);
            cairo_surface_destroy(surface_);
            if (alive_) XDestroyWindow(display_, window_);
        }
        XCloseDisplay(display_);
    }
    X11Window(const X11Window&) = delete;
    X11Window& operator=(const X11Window&) = delete;

    void present(cairo_surface_t* image, const cairo_region_t* area) override {
        if (!alive_) return;
        if (gc_ && putImage(image, area)) return;
        if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return;
        ErrorTrap trap(display_);
        cairo_t* cr = cairo_create(surface_);
        const int n = cairo_region_num_rectangles(area);
        for (int i = 0; i < n; ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(area, i, &r);
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        }
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface_);
        if (trap.failed()) alive_ = false;
    }

    void pumpEvents(CFrame& frame) override {
        if (!alive_) return;
        cairo_region_t* exposed = cairo_region_create();
        {
            ErrorTrap trap(display_);
            while (alive_ && XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                handle(frame, event, exposed);
            }
            if (trap.failed()) alive_ = false;
        }
        if (!cairo_region_is_empty(exposed)) present(frame.getImage(), exposed);
        cairo_region_destroy(exposed);
    }

    bool isAlive() const override { return alive_; }

    void setKeyboardFocus(bool take) override {
        if (!alive_ || take == haveFocus_) return;
        ErrorTrap trap(display_);
        if (take) {
            int revert = 0;
            XGetInputFocus(display_, &previousFocus_, &revert);
            XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
            haveFocus_ = true;
        } else {
            giveFocusBack();
        }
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

    void giveFocusBack() {
        haveFocus_ = false;
        if (previousFocus_ != None && previousFocus_ != PointerRoot && previousFocus_ != window_)
            XSetInputFocus(display_, previousFocus_, RevertToParent, CurrentTime);
        else
            XSetInputFocus(display_, PointerRoot, RevertToPointerRoot, CurrentTime);
    }

    void handle(CFrame& frame, XEvent& event, cairo_region_t* exposed) {
        switch (event.type) {
        case Expose: {
            const cairo_rectangle_int_t r{event.xexpose.x, event.xexpose.y, event.xexpose.width,
                                          event.xexpose.height};
            cairo_region_union_rectangle(exposed, &r);
            break;
        }
        case ButtonPress: {
            const int32_t bit = ButtonBit(event.xbutton.button);
            if (bit)
                frame.onMouseDown(CPoint(event.xbutton.x, event.xbutton.y), MouseStateOf(event.xbutton.state) | bit,
                                  uint32_t(event.xbutton.time));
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
            while (XCheckTypedWindowEvent(display_, window_, MotionNotify, &event)) {
            }
            frame.onMouseMoved(CPoint(event.xmotion.x, event.xmotion.y), MouseStateOf(event.xmotion.state));
            break;
        }
        case KeyPress:
        case KeyRelease: {
            char text[16];
            KeySym sym = NoSymbol;
            XLookupString(&event.xkey, text, sizeof text, &sym, nullptr);
            const bool down = event.type == KeyPress;
            // The state field holds the modifiers before this key.
            int32_t state = MouseStateOf(event.xkey.state);
            if (const int32_t bit = ModifierBit(sym)) {
                state = down ? (state | bit) : (state & ~bit);
                frame.onModifiersChanged(state);
            }
            const vst::VstKeyCode key = KeyCodeOf(sym, event.xkey.state);
            if (key.virt || key.character) {
                if (down) frame.onKeyDown(key);
                else frame.onKeyUp(key);
            }
            break;
        }
        case FocusOut:
            if (event.xfocus.window == window_ && event.xfocus.mode == NotifyNormal) haveFocus_ = false;
            break;
        case DestroyNotify:
            if (event.xdestroywindow.window == window_) alive_ = false;
            break;
        default: break;
        }
    }

    Display* display_;
    ::Window window_;
    Visual* visual_;
    int depth_;
    GC gc_ = nullptr;
    cairo_surface_t* surface_ = nullptr;
    bool alive_ = true;
    bool haveFocus_ = false;
    ::Window previousFocus_ = None;
};

}  // namespace

std::unique_ptr<PlatformWindow> CreateChildWindow(void* parent, int32_t width, int32_t height) {
    if (!parent || width <= 0 || height <= 0) return nullptr;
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
            attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                                    KeyPressMask | KeyReleaseMask | FocusChangeMask | StructureNotifyMask;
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
    return std::make_unique<X11Window>(display, window, visual, depth, width, height);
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

vst::VstKeyCode KeyCodeOf(unsigned long keySym, unsigned xState) {
    vst::VstKeyCode key;
    key.virt = VirtualKey(keySym);
    key.character = key.virt && key.virt != vst::VKEY_SPACE ? 0 : int32_t(KeyCharacter(keySym));
    key.modifier = KeyModifiers(xState);
    return key;
}

}  // namespace gui::x11
