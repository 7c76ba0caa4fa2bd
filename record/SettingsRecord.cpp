/*
 * Resets one program record to the empty-program defaults: header fields first, then each module's
 * per-module, per-mod and per-channel fields, then the slider link lists.
 */
#include "record/SettingsRecord.h"

namespace vyk {

void FillEmptySettings(ourSettingsRecord& rec, int32_t hostRate, int16_t formatFlags) {
    rec.version = kRecordVersion;
    rec.VYKID = kVykId;
    rec.rate = hostRate;
    // Drops the low three bits of the caller's flags, so 0x0307 is stored as 0x0300.
    rec.flags = int16_t(formatFlags & ~kOwnFlagsMask);
    for (int m = 0; m < kNumModules; ++m) {
        rec.DCoffset[m] = 0.0f;
        rec.envFolThresh[m] = 0.0f;
        rec.initPhase[m] = 0.0f;
        rec.phaseDist[m] = 0.0f;
        rec.TC[m] = 0.0f;
        rec.envFolFract[m] = 0.98f;
        rec.fBtn[m] = kFreqUnitHz;
        rec.filterFreq[m] = 40.0f;
        rec.filterQ[m] = 1.0f;
        rec.freq[m] = 440.0f;
        rec.note[m] = kNoteA;
        rec.numRpts[m] = 1.0f;
        rec.oct[m] = 4;
        // Only module 0 starts switched on.
        rec.oscOn[m] = (m == 0) ? 1 : 0;
        rec.pitchTrackHigh[m] = 40;
        // Scales with the host rate: 44100 gives 1764.
        rec.pitchTrackInt[m] = float(hostRate) * 0.04f;
        rec.pitchTrackLow[m] = 200;
        rec.power[m] = 40.0f;
        rec.process[m] = kProcNoProcess;
        rec.quant[m] = 1.0f;
        rec.wave[m] = kWaveLeftIn;
        for (int k = 0; k < kNumMods; ++k) {
            rec.mod[m][k] = kModNoMod;
            rec.modAmp[m][k] = 1.0f;
            // Each modulation targets the next module; the last module (7) wraps to 0.
            rec.dest[m][k] = int16_t(m == kNumModules - 1 ? 0 : m + 1);
        }
        for (int c = 0; c < kNumChannels; ++c) {
            rec.accPhase[m][c] = 0.0f;
            rec.pitch[m][c] = 0.0f;
            rec.numAmpIns[m][c] = 0;
            rec.numFilterPitchIns[m][c] = 0;
            rec.chanOutBtn[m][c] = 1;
            rec.chanOutAmp[m][c] = 1.0f;
        }
    }
    // A leading 0 ends a link list, so every slider starts with no links.
    std::memset(rec.panel.marked, 0, sizeof rec.panel.marked);
}

}  // namespace vyk
