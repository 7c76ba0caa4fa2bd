// Placeholder until the engine lands: the interface the core drives.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/SettingsRecord.h"
#include "dsp/DspValues.h"

namespace vyk {

class AVykDsp {
public:
    explicit AVykDsp(DspValues* values) : dspValues(values) {}
    ~AVykDsp();
    bool UpdateBufferSize(int32_t maxFrames);
    void ClearBuffers();
    void DoDSPProcessing(float** in, float** out, int32_t numChannels, uint32_t frames, float sampleRate,
                         bool replacing);
    void ResetEngineState();

    float* oscBuffer[kNumModules][kNumChannels] = {};
    int32_t bufferFrames = 0;
    std::atomic<int32_t> clipped{0};
    std::atomic<int32_t> clipShown{0};
    uint32_t delayMask = 1;
    ourSettingsRecord* currentSettings = nullptr;
    DspValues* dspValues;
    float limiterThresh = 0.7f;
    uint8_t delayChanged[kNumModules] = {};
};

}  // namespace vyk
