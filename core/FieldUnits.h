// Unit arithmetic shared by the module field model, the sliders and tempo
// sync: what a record's rate and the instance tempo count as, and the shown
// forms of a time in samples.
#pragma once

#include <strings.h>

#include <cmath>
#include <cstdint>

#include "core/Numeric.h"
#include "record/SettingsRecord.h"

namespace vyk {

constexpr float kDefaultRate = 44100.0f;
constexpr float kDefaultTempo = 120.0f;
// The tempos a host may give. An answer outside them (0, negative, not a
// number, absurd) is no tempo; the instance counts at 120 until the host has
// given one.
constexpr double kMinTempo = 1.0;
constexpr double kMaxTempo = 1000.0;

// A record without a usable rate counts at 44100, as a host without one does.
inline float ProgramRate(const ourSettingsRecord& p) { return p.rate > 0 ? float(p.rate) : kDefaultRate; }
inline int32_t ProgramRateInt(const ourSettingsRecord& p) { return p.rate > 0 ? p.rate : int32_t(kDefaultRate); }

inline bool IsSaneTempo(double tempo) { return tempo >= kMinTempo && tempo <= kMaxTempo; }

// Every tempo unit uses this; a tempo outside the sane range is 120.
inline float EffectiveTempo(double tempo) { return IsSaneTempo(tempo) ? float(tempo) : kDefaultTempo; }

// A slider save of tempo sync holds a value unless it is the marker for
// none (compared as an integer, as it has always been).
inline bool HoldsSyncSave(float saved) { return TruncToInt32(saved) != int32_t(kSyncSavedNone); }

// A time in samples shown in milliseconds; the longest times end at the
// largest float.
inline float SamplesToMs(const ourSettingsRecord& p, float tc) {
    return ClampToFloatRange(tc * 1000.0f / ProgramRate(p));
}

// A time in samples shown as repeats per beat: rate x 60 / (T x TC). A time
// of 0 would be endless repeats; it shows 0. The shortest times end at the
// largest float.
inline float SamplesToTempoMultiple(const ourSettingsRecord& p, float tempo, float tc) {
    const float beats = tempo * tc;
    return beats == 0.0f ? 0.0f : ClampToFloatRange(ProgramRate(p) * 60.0f / beats);
}

// The program that sets the instance's limiter threshold.
inline bool IsLimiterSetup(const ourSettingsRecord& p) { return strncasecmp(p.nameSav, "Limiter Setup", 13) == 0; }

inline bool IsFilterProcess(int32_t process) {
    return process == kProcLowPass || process == kProcHighPass || process == kProcBandPass;
}

inline bool IsValidModule(int32_t module) { return uint32_t(module) < uint32_t(kNumModules); }
inline bool IsValidSlider(int32_t slider) { return uint32_t(slider) < uint32_t(kNumSliders); }

}  // namespace vyk
