// Placeholder until the engine lands: only the running state the core touches.
#pragma once

#include <cstdint>

#include "core/SettingsRecord.h"

namespace vyk {

struct DspValues {
    int16_t resetRequest;
    int32_t writeIndex;
    float outMix[2];
    float numOuts[2];
    float envFol[kNumModules][kNumChannels];
    float holdCountdown[kNumModules][kNumChannels];
};

void ResetRunningState(DspValues& values, ourSettingsRecord& program);

}  // namespace vyk
