// What the core hands its editor: the values a slider column, the link table
// and the host's parameter texts hold, each read in one look under the
// core's lock and handed over by value, and how a request to link a field
// ended. The editor turns these into views and boxes; it never reads the
// program itself.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/vst/VstAbi.h"
#include "record/SettingsRecord.h"

namespace vyk {

// Host parameter names, labels and displays: at most 31 characters and a
// terminator, the room hosts give them (the VST layer converts to UTF-8 and
// cuts at a character boundary within the same 31 bytes).
constexpr size_t kHostTextSize = vst::kParamStrLen + 1;
static_assert(kHostTextSize == 32);

// One slider as its column shows it.
struct SliderState {
    bool active = false;  // the slider has a master link
    float current = 0.0f;
    float min = 0.0f;
    float max = 0.0f;
    char desc[kDescLen + 1] = {};  // terminated, also for a description that fills its field
};

// The link table of the current program: per slider its link codes (the
// master first, the first 0 ends the list) and each link's ratio. Codes are
// as stored: one that names no module or number field is kept, and every
// reader passes it by (IsUsableLink).
struct LinkTable {
    int16_t marked[kNumSliders][kNumLinks] = {};
    float scaling[kNumSliders][kNumLinks] = {};

    int32_t count(int32_t slider) const { return LinkCount(marked[slider]); }
};

// What a host shows of the seven parameters besides their values.
struct ParameterTexts {
    char name[kNumSliders][kHostTextSize] = {};
    char label[kNumSliders][kHostTextSize] = {};
    bool operator==(const ParameterTexts&) const = default;
};

// How a request to link a field ended. Every result but kLinked left the
// program as it was.
enum class LinkResult : int32_t {
    kLinked,
    kNoFreeSlider,   // all seven sliders are in use
    kNoFreeLink,     // the last slider has all sixteen links
    kFromZero,       // the new master shows zero, or the slider's master is zero: no ratio
    kToZero,         // the new slave's value is zero: no ratio
    kAlreadyLinked,  // the field belongs to a slider already; unlink it first
};

// The modules a unit change is carried to: each once, in link order.
struct SlaveModules {
    int32_t count = 0;
    int32_t module[kNumModules] = {};
};

}  // namespace vyk
