#include "dsp/AVykDsp.h"

#include <cstring>

namespace vyk {

void ResetRunningState(DspValues& values, ourSettingsRecord& program) {
    values.resetRequest = 1;
    values.writeIndex = 0;
    for (int m = 0; m < kNumModules; ++m)
        for (int c = 0; c < kNumChannels; ++c) {
            if (program.process[m] != kProcPitchTrack)
                program.accPhase[m][c] =
                    (program.wave[m] == kWaveSineLFO && program.process[m] == kProcDelay) ? 0.0f : program.initPhase[m];
            values.envFol[m][c] = 0;
            values.holdCountdown[m][c] = 0;
        }
    values.outMix[0] = values.outMix[1] = 0;
}

AVykDsp::~AVykDsp() {
    for (auto& row : oscBuffer)
        for (float*& b : row) delete[] b;
}

bool AVykDsp::UpdateBufferSize(int32_t maxFrames) {
    if (bufferFrames == maxFrames) return false;
    bufferFrames = maxFrames;
    for (auto& row : oscBuffer)
        for (float*& b : row) {
            delete[] b;
            b = new float[size_t(maxFrames)];
        }
    std::memset(delayChanged, 0, sizeof delayChanged);
    return true;
}

void AVykDsp::ClearBuffers() {
    for (auto& row : oscBuffer)
        for (float* b : row)
            if (b && bufferFrames > 0) std::memset(b, 0, sizeof(float) * size_t(bufferFrames));
}

// Passes the input through until the engine lands.
void AVykDsp::DoDSPProcessing(float** in, float** out, int32_t numChannels, uint32_t frames, float, bool) {
    for (int32_t c = 0; c < numChannels; ++c)
        if (in[c] != out[c]) std::memmove(out[c], in[c], sizeof(float) * frames);
}

void AVykDsp::ResetEngineState() {
    clipShown.store(0, std::memory_order_relaxed);
    clipped.store(0, std::memory_order_relaxed);
}

}  // namespace vyk
