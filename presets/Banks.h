// The factory library: one function per category, called in this order by
// the installer. Each fills consecutive records from programs[presetcount]
// on and returns presetcount plus the number of programs it wrote.
#pragma once

#include <cstdint>

#include "record/SettingsRecord.h"

namespace vyk {

// The flags of a factory record: the format flags and own bit 0x0002, which
// the core carries and never reads. A few programs hold kFormatFlags alone.
constexpr int16_t kFactoryFlags = kFormatFlags | 0x0002;

int32_t LoadAssortedFXPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadChorusPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadDelayPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadEnvelopeFollowerPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadFeedbackPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadFilterEffectsPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadFilterUtilitiesPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadFlangerPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadFMPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadTessarilPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadLimiterPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadModularSynthPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadMultitapPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadPanEffectsPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadPitchShiftPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadPitchSweepPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadPitchTrackPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadRandomPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadTestTonesPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadThirdPartyPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadTremoloPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadUserPresetsPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadUtilitiesPresets(ourSettingsRecord* programs, int32_t presetcount);
int32_t LoadVibratoPresets(ourSettingsRecord* programs, int32_t presetcount);

}  // namespace vyk
