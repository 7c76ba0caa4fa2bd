#include "core/UsableProgram.h"

#include <algorithm>
#include <cmath>

#include "core/AVyk.h"
#include "core/FieldUnits.h"
#include "core/Numeric.h"

namespace vyk {

namespace {

// A value that is no number (NaN or an infinity) takes `neutral`.
void Finite(float& v, float neutral) {
    if (!std::isfinite(v)) v = neutral;
}

template <size_t N>
void Finite(float (&values)[N], float neutral) {
    for (float& v : values) Finite(v, neutral);
}

template <size_t N, size_t K>
void Finite(float (&values)[N][K], float neutral) {
    for (auto& row : values) Finite(row, neutral);
}

}  // namespace

void MakeSliderRangeUsable(float& lo, float& hi) {
    if (!std::isfinite(lo)) lo = 0.0f;
    if (!std::isfinite(hi) || lo >= hi) {
        hi = lo == 0.0f ? 1.0f : lo > 0.0f ? ClampToFloatRange(2.0f * lo) : -lo;
        if (lo >= hi) lo = 0.5f * hi;  // the largest float: nothing lies above it
    }
    // A span beyond the floats would turn every host value into an infinity.
    if (!std::isfinite(hi - lo)) {
        lo *= 0.5f;
        hi *= 0.5f;
    }
}

void MakeProgramUsable(ourSettingsRecord& p) {
    // The values a module gets when nothing else is known: what leaves the
    // signal as it is (no offset, no bend, the power 1, no phase, no time),
    // unity levels and full modulation amounts as a new program has them,
    // and the frequency, cutoff, Q, step and interval a new choice of the
    // source or process sets.
    Finite(p.accPhase, 0.0f);
    Finite(p.chanOutAmp, 1.0f);
    Finite(p.DCoffset, 0.0f);
    Finite(p.envFolThresh, 0.0f);
    Finite(p.filterFreq, 500.0f);
    Finite(p.filterQ, 1.0f);
    Finite(p.freq, 440.0f);
    Finite(p.initPhase, 0.0f);
    Finite(p.modAmp, 1.0f);
    Finite(p.numRpts, 1.0f);
    Finite(p.phaseDist, 0.0f);
    Finite(p.pitch, 0.0f);
    Finite(p.pitchTrackInt, ProgramRate(p) * 0.02f);
    Finite(p.power, 1.0f);
    Finite(p.quant, 2.0f);
    Finite(p.TC, 0.0f);
    // The decay follows the time, as every change of the time makes it.
    for (int m = 0; m < kNumModules; ++m) Finite(p.envFolFract[m], EnvFolFract(p.TC[m]));
    Finite(p.tcUndo, kUndoNone);
    Finite(p.freqUndo, kUndoNone);

    SettingsPanel& panel = p.panel;
    Finite(panel.linkScaling, 1.0f);
    for (int s = 0; s < kNumSliders; ++s) {
        float& lo = panel.sliderMin[s];
        float& hi = panel.sliderMax[s];
        float& current = panel.sliderCurrent[s];
        if (panel.marked[s][0] == 0) {
            // Unused: nothing reads these until a link gives them new ones,
            // but loading clamps the value, which a reversed range would
            // send to the other end at every load.
            Finite(lo, 0.0f);
            Finite(hi, 0.0f);
            Finite(current, 0.0f);
            if (lo > hi) MakeSliderRangeUsable(lo, hi);
            continue;
        }
        // Repaired now, not when the host first reads the value, so what is
        // saved is what the host sees.
        MakeSliderRangeUsable(lo, hi);
        if (!std::isfinite(current)) current = current > 0.0f ? hi : lo;
    }
}

void MakeSyncSavesUsable(SyncSaves& saves) {
    for (int s = 0; s < kNumSliders; ++s) {
        float& lo = saves.min[s];
        float& hi = saves.max[s];
        float& current = saves.current[s];
        if (!HoldsSyncSave(lo) || !HoldsSyncSave(hi) || !HoldsSyncSave(current)) {
            // A part alone would land beside what the slider has in tempo
            // units: a value outside its range, or a range turned over.
            lo = hi = current = kSyncSavedNone;
            continue;
        }
        MakeSliderRangeUsable(lo, hi);
        current = std::clamp(current, lo, hi);
    }
    for (int16_t& unit : saves.hzRpts)
        if (unit != kUndoNone16 && (unit < 0 || unit > kFreqUnitTempo)) unit = kUndoNone16;
}

}  // namespace vyk
