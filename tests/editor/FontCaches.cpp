// cairo and fontconfig keep their font caches for the life of the process;
// the tests that draw text empty them as the process ends (also when it only
// lists its tests, which may already have drawn), so that the leak checker
// sees only our own leaks.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

namespace {

struct FontCaches {
    FontCaches() = default;
    FontCaches(const FontCaches&) = delete;
    FontCaches& operator=(const FontCaches&) = delete;
    ~FontCaches() {
        cairo_debug_reset_static_data();
        FcFini();
    }
};
const FontCaches kFontCaches;

}  // namespace
