// Running state of the engine that survives from block to block and that the
// core resets (program selection, chunk restore, legacy import, resume). The
// core owns one per instance; the engine only uses it.
#pragma once

#include <cstdint>

#include "record/SettingsRecord.h"

namespace vyk {

struct DspValues {
    int16_t resetRequest;                              // 1: next block clears the delay memory
    float delayModIn[kNumModules][kNumChannels];       // Delay Mod / S/H Mod (and own Sine LFO) input
    float mixIn[kNumModules][kNumChannels];            // Mix input
    float outMix[kNumChannels];                        // routed sum of the current sample
    float ampIn[kNumModules][kNumChannels];            // pending Ampl Mod / Ring Mod factor
    int32_t writeIndex;                                // write position shared by every delay line
    float pitchDelayIn[kNumModules][kNumChannels];     // period sent by PitchTrack modules
    int16_t bufferWrapped[kNumModules][kNumChannels];  // PitchTrack recording went round once
    float envFol[kNumModules][kNumChannels];           // envelope follower state
    float filterFreqModIn[kNumModules][kNumChannels];
    float filterPitchIn[kNumModules][kNumChannels];  // cutoff sent by PitchTrack modules
    float filterQModIn[kNumModules][kNumChannels];
    float freqModIn[kNumModules][kNumChannels];  // Freq Mod input in Hz
    float modAmpModIn[kNumModules][kNumChannels][kNumMods];
    int16_t numDelayModIns[kNumModules][kNumChannels];  // per-block counts from here ...
    int16_t numPitchDelayIns[kNumModules][kNumChannels];
    int16_t numMixIns[kNumModules][kNumChannels];
    int16_t numModAmpModIns[kNumModules][kNumChannels][kNumMods];
    float numOuts[kNumChannels];
    float outScale[kNumChannels];
    int16_t numPanIns[kNumModules][kNumChannels];
    int16_t numPowerIns[kNumModules][kNumChannels];  // ... to here
    float panIn[kNumModules][kNumChannels];
    float phaseModIn[kNumModules][kNumChannels];
    float pitchFreqIn[kNumModules][kNumChannels];  // frequency sent by PitchTrack modules
    float powerModIn[kNumModules][kNumChannels];
    float heldValue[kNumModules][kNumChannels];        // Samp/Hold
    float holdCountdown[kNumModules][kNumChannels];    // Samp/Hold and PitchTrack interval
    int32_t lagHistory[5][kNumModules][kNumChannels];  // newest first
    int32_t pitchHistory[3][kNumModules][kNumChannels];
    int32_t periodHistory[3][kNumModules][kNumChannels];
    double filterHist[kNumModules][2][kNumChannels];  // [m][age][c]: age 0 is y[n-1], 1 is y[n-2]
};

static_assert(sizeof(float) == 4 && sizeof(double) == 8, "engine state assumes IEEE widths");

// The engine-side part of the core's reset: the reset request, the shared
// write index, the oscillator phases and every accumulator and history, from
// the given program. The per-block counts are left alone (every block
// rebuilds them).
void ResetRunningState(DspValues& values, ourSettingsRecord& program);

}  // namespace vyk
