#include "presets/Banks.h"

namespace vyk {

// Not yet in the library: writes nothing.
int32_t LoadLimiterPresets(ourSettingsRecord* programs, int32_t presetcount) {
    (void)programs;
    return presetcount;
}

}  // namespace vyk
