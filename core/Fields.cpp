// The module field model: the one way to read, show and change a single
// field of a module of the current program. Values cross it in the units the
// editor shows (Hz, BPM, tempo multiples, ms, %, degrees, semitones, menu
// values) and are stored in what the engine reads (samples, fractions,
// radians, Hz). The constants are single precision on purpose: they decide
// the last bit of every linked field.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/AVyk.h"
#include "core/FieldUnits.h"
#include "core/Numeric.h"

namespace vyk {

namespace {

// Bit m set for each module that owns delay lines.
uint32_t DelayLineSet(const ourSettingsRecord& p) {
    uint32_t set = 0;
    for (int m = 0; m < kNumModules; ++m)
        if (UsesDelayLines(p, m)) set |= 1u << m;
    return set;
}

// A PitchTrack lag in samples shown as a frequency (integer quotient). A lag
// of 0 or below has no frequency; it shows 0.
float LagToHz(const ourSettingsRecord& p, int32_t lag) {
    return lag > 0 ? float(ProgramRateInt(p) / lag) : 0.0f;  // NOLINT(bugprone-integer-division)
}

}  // namespace

void AVyk::RequestDelayChanged(int32_t module) {
    if (dsp && IsValidModule(module)) engineRequests.delayChanged[module] = true;
}

// ---- Reading ------------------------------------------------------------------

float AVyk::getFreq(int32_t m) {
    if (!IsValidModule(m)) return 0.0f;
    TempoOperation op(*this);
    const ourSettingsRecord& p = *currentSettings;
    // The fastest rates show as the largest float.
    switch (p.fBtn[m]) {
    case kFreqUnitBPM: return ClampToFloatRange(p.freq[m] * 60.0f);
    case kFreqUnitTempo: return ClampToFloatRange(p.freq[m] * 60.0f / op.tempo());
    default: return p.freq[m];
    }
}

float AVyk::getPhase(int32_t m) {
    if (!IsValidModule(m)) return 0.0f;
    std::lock_guard<StateLock> g(stateLock());
    const ourSettingsRecord& p = *currentSettings;
    // Shown values stop at the largest float, as stored ones do.
    if (p.process[m] == kProcPitchTrack) return ClampToFloatRange(p.pitchTrackInt[m] / (ProgramRate(p) * 0.001f));
    if (p.wave[m] == kWaveSineLFO) return ClampToFloatRange(p.initPhase[m] * 100.0f);
    return ClampToFloatRange(p.initPhase[m] / 0.017453292f);
}

float AVyk::getTC(int32_t m) {
    if (!IsValidModule(m)) return 0.0f;
    TempoOperation op(*this);
    const ourSettingsRecord& p = *currentSettings;
    switch (p.process[m]) {
    case kProcPitchTrack: return LagToHz(p, p.pitchTrackLow[m]);
    case kProcQuantizeFrq: return p.quant[m];
    case kProcDCOffset: return ClampToFloatRange(p.DCoffset[m] * 100.0f);
    case kProcPhaseShape: return ClampToFloatRange(p.phaseDist[m] * 100.0f);
    case kProcRaiseToPwr: return p.power[m];
    case kProcLowPass:
    case kProcHighPass:
    case kProcBandPass: return p.filterFreq[m];
    case kProcDelay:
    case kProcSampHold:
        if (p.tcBtn[m] == kTimeUnitTempo) return SamplesToTempoMultiple(p, op.tempo(), p.TC[m]);
        return SamplesToMs(p, p.TC[m]);
    default: return SamplesToMs(p, p.TC[m]);
    }
}

float AVyk::getQ(int32_t m) {
    if (!IsValidModule(m)) return 0.0f;
    std::lock_guard<StateLock> g(stateLock());
    const ourSettingsRecord& p = *currentSettings;
    if (p.process[m] == kProcPitchTrack) return LagToHz(p, p.pitchTrackHigh[m]);
    if (p.process[m] == kProcEnvFollow) return ClampToFloatRange(p.envFolThresh[m] * 100.0f);
    return p.filterQ[m];
}

float AVyk::getStoredFreq(int32_t m) {
    if (!IsValidModule(m)) return 0.0f;
    std::lock_guard<StateLock> g(stateLock());
    return currentSettings->freq[m];
}

float AVyk::getFreqFromOctNote(int32_t m) {
    if (!IsValidModule(m)) return 0.0f;
    std::lock_guard<StateLock> g(stateLock());
    const ourSettingsRecord& p = *currentSettings;
    const float exponent = float(p.note[m]) / 12.0f + float(p.oct[m]) - 4.0f;
    return float(261.62548828125 * std::pow(2.0, double(exponent)));
}

float AVyk::getParameterX(int32_t module, int32_t field) {
    if (!IsValidModule(module)) return 0.0f;
    std::lock_guard<StateLock> g(stateLock());
    const ourSettingsRecord& p = *currentSettings;
    const int m = module;
    switch (field) {
    case kFieldOscOn: return p.oscOn[m];
    case kFieldWave: return p.wave[m];
    case kFieldProcess: return p.process[m];
    case kFieldNoteBtn: return p.panel.kNoteBtnS[m];
    case kFieldNote: return float(p.note[m] + 1);
    case kFieldOct: return float(p.oct[m] + 4);
    case kFieldFreqBtn:
    case kFieldHzRpts: return p.fBtn[m];
    case kFieldFreq: return getFreq(m);
    case kFieldPhase: return getPhase(m);
    case kFieldTC: return getTC(m);
    case kFieldQ: return getQ(m);
    case kFieldModA: return p.mod[m][0];
    case kFieldModB: return p.mod[m][1];
    case kFieldDestA: return p.dest[m][0];
    case kFieldDestB: return p.dest[m][1];
    case kFieldModAmpA: return ClampToFloatRange(p.modAmp[m][0] * 100.0f);
    case kFieldModAmpB: return ClampToFloatRange(p.modAmp[m][1] * 100.0f);
    case kFieldOutBtnL: return p.chanOutBtn[m][0];
    case kFieldOutBtnR: return p.chanOutBtn[m][1];
    case kFieldOutAmpL: return ClampToFloatRange(p.chanOutAmp[m][0] * 100.0f);
    case kFieldOutAmpR: return ClampToFloatRange(p.chanOutAmp[m][1] * 100.0f);
    case kFieldTcBtn: return p.tcBtn[m];
    default: return 0.0f;
    }
}

void AVyk::getParameterDisplayX(int32_t module, int32_t field, char* text) {
    if (!text) return;
    text[0] = 0;
    if (!IsValidModule(module)) return;
    std::lock_guard<StateLock> g(stateLock());
    if (field == kFieldFreq) {
        std::snprintf(text, kFieldTextSize, "%.2f", double(getFreq(module)));
        return;
    }
    if (IsNumberField(field)) {
        std::snprintf(text, kFieldTextSize, "%.1f", double(getParameterX(module, field)));
        return;
    }
    switch (field) {
    case kFieldDestA:
    case kFieldDestB:
    case kFieldOutBtnL:
    case kFieldOutBtnR: std::snprintf(text, kFieldTextSize, "%i", int(getParameterX(module, field))); break;
    default: break;
    }
}

ModuleFields AVyk::getModuleFields(int32_t module) {
    ModuleFields fields;
    if (!IsValidModule(module)) return fields;
    TempoOperation op(*this);  // one look, one tempo
    // Slider moves not yet written reach their fields, as the next block
    // would write them.
    UpdateParameters();
    for (int32_t field = 1; field < kNumFieldCodes; ++field) {
        fields.value[field] = getParameterX(module, field);
        getParameterDisplayX(module, field, fields.text[field]);
    }
    fields.storedFreq = currentSettings->freq[module];
    fields.noteFreq = getFreqFromOctNote(module);
    return fields;
}

// ---- Writing ------------------------------------------------------------------

void AVyk::setParameterX(int32_t module, int32_t field, float value) {
    // A typed value that is not a number stores nothing.
    if (!IsValidModule(module) || !std::isfinite(value)) return;
    HostValues tell(*this);    // a unit or a source can change a slider
    TempoOperation op(*this);  // the field and the sync saves convert with one tempo
    ourSettingsRecord& p = *currentSettings;
    const int m = module;
    const int32_t v = TruncToInt32(value);
    switch (field) {
    case kFieldOscOn: {
        const uint32_t delaySet = DelayLineSet(p);
        p.oscOn[m] = ClampToInt16(v);
        // Another delay line must not overrun the delay memory.
        if (DelayLineSet(p) != delaySet) CheckMaxDelayLimit();
        return;
    }
    case kFieldFreqBtn: p.fBtn[m] = p.panel.kHzRptsS[m] = ClampToInt16(v); return;
    case kFieldHzRpts:
        p.fBtn[m] = ClampToInt16(v);
        MyChgInPopUp(m, kFieldHzRpts, v);
        p.panel.kHzRptsS[m] = ClampToInt16(v);
        return;
    case kFieldOutBtnL:
    case kFieldOutBtnR: p.chanOutBtn[m][field - kFieldOutBtnL] = ClampToInt16(v); break;
    default:
        if (IsMenuField(field)) {
            MyChgInPopUp(m, field, v);
            return;
        }
        break;
    }
    MyChgInField(m, field, field, value);
    if (field == kFieldFreq || field == kFieldTC) {
        int32_t slider = -1;
        bool isSlave = false, isMaster = false;
        IsMasterOrSlaveField(m, field, &slider, &isSlave, &isMaster);
        if (isMaster) UpdateTempoSyncUndoValues(slider, field, m);
    }
}

void AVyk::MyChgInField(int32_t link, float value) {
    // Codes from chunks and legacy files are kept, but only a usable one acts.
    if (!IsUsableLink(link)) return;
    MyChgInField(LinkModule(link), link, LinkX(link), value);
}

void AVyk::MyChgInField(int32_t module, int32_t /*link*/, int32_t field, float value) {
    if (!IsValidModule(module) || !std::isfinite(value)) return;
    TempoOperation op(*this);
    ourSettingsRecord& p = *currentSettings;
    const int m = module;
    const float rate = ProgramRate(p);
    const float tempo = op.tempo();
    const int16_t process = p.process[m];

    switch (field) {
    case kFieldFreq:
        switch (p.panel.kHzRptsS[m]) {
        case kFreqUnitBPM:
            p.fBtn[m] = kFreqUnitBPM;
            p.freq[m] = value * (1.0f / 60.0f);
            break;
        case kFreqUnitTempo:
            p.fBtn[m] = kFreqUnitTempo;
            p.freq[m] = ClampToFloatRange(tempo * value / 60.0f);
            break;
        case 0:
        case kFreqUnitHz:
        case 2:
            p.fBtn[m] = kFreqUnitHz;
            p.freq[m] = value;
            break;
        default: break;  // a unit no menu offers: nothing to convert with
        }
        break;

    case kFieldPhase:
        if (process == kProcPitchTrack) {
            if (value > 500.0f) p.pitchTrackInt[m] = rate * 0.5f;
            else if (value > 0.0f) p.pitchTrackInt[m] = value * 0.001f * rate;
            else p.pitchTrackInt[m] = rate * 0.04f;
        } else if (p.wave[m] == kWaveSineLFO) {
            p.initPhase[m] = value * 0.01f;
        } else {
            p.initPhase[m] = value * 0.017453292f;
        }
        break;

    case kFieldTC: {
        // A time beyond any float (the tiniest multiple of the tempo, the
        // largest number of ms) stores the largest float; a delay's is then
        // limited to the delay memory.
        const bool timed = process == kProcDelay || process == kProcSampHold;
        if (timed && p.tcBtn[m] == kTimeUnitTempo)
            p.TC[m] =
                value <= 0.0f ? rate * 50.0f : ClampToFloatRange(double(rate) * 60.0 / (double(tempo) * double(value)));
        else p.TC[m] = ClampToFloatRange(value * 0.001f * rate);
        if (process == kProcDelay) RequestDelayChanged(m);
        if ((timed || process == kProcEnvFollow) && p.TC[m] < 0.0f) p.TC[m] = 0.0f;

        float shared = value;
        switch (process) {
        case kProcPitchTrack:
            p.pitchTrackLow[m] = value <= 0.0f ? ProgramRateInt(p) : TruncToInt32(rate / value + 0.5f);
            if (shared < 0.0f) shared = 0.0f;
            break;
        case kProcRaiseToPwr: p.power[m] = value; break;
        case kProcDelay: CheckMaxDelayLimit(); break;
        case kProcEnvFollow:
            if (dsp) engineRequests.envFolReset[m] = true;
            p.envFolFract[m] = EnvFolFract(p.TC[m]);
            break;
        default: break;
        }
        // One entry leaves the same number in every process's member, so a
        // later process change starts from it.
        p.filterFreq[m] = shared;
        p.DCoffset[m] = shared * 0.01f;
        p.phaseDist[m] = shared * 0.01f;
        p.quant[m] = shared == 0.0f ? 0.05f : shared;
        if (dsp) engineRequests.holdReset[m] = true;
        break;
    }

    case kFieldQ:
        if (process == kProcEnvFollow) p.envFolThresh[m] = value < 0.0f ? 0.0f : value * 0.01f;
        else if (process == kProcPitchTrack)
            p.pitchTrackHigh[m] = value < 0.0f    ? ProgramRateInt(p) / 400
                                  : value == 0.0f ? 10
                                                  : TruncToInt32(rate / value);
        else p.filterQ[m] = value > 0.0f ? value : 0.01f;
        break;

    case kFieldModAmpA:
    case kFieldModAmpB: {
        const int k = field == kFieldModAmpA ? 0 : 1;
        p.modAmp[m][k] = value * 0.01f;
        if (p.mod[m][k] == kModDelayMod) RequestDelayChanged(p.dest[m][k]);  // destinations 0..7 only
        else if (k == 0 && p.mod[m][k] == kModModAMod) AdjustLimiterThreshold();
        break;
    }

    case kFieldOutAmpL:
    case kFieldOutAmpR: p.chanOutAmp[m][field - kFieldOutAmpL] = value * 0.01f; break;

    default: break;  // not a number field
    }
}

// A slider's value, times each link's factor, into every linked field.
void AVyk::WriteSliderLinks(int32_t slider) {
    if (!IsValidSlider(slider)) return;
    std::lock_guard<StateLock> g(stateLock());
    const SettingsPanel& panel = currentSettings->panel;
    const float current = panel.sliderCurrent[slider];
    for (int k = 0; k < kNumLinks; ++k) {
        const int32_t link = panel.marked[slider][k];
        if (link == 0) break;
        if (!IsUsableLink(link)) continue;  // stored, but drives nothing
        MyChgInField(LinkModule(link), link, LinkX(link), current * panel.linkScaling[slider][k]);
    }
}

void AVyk::ApplyProcessDefaults(int32_t m, int16_t oldProcess) {
    ourSettingsRecord& p = *currentSettings;
    const float rate = ProgramRate(p);
    switch (p.process[m]) {
    case kProcEnvFollow:
        p.TC[m] = rate * 0.015f;
        p.envFolFract[m] = EnvFolFract(p.TC[m]);
        p.envFolThresh[m] = 0.0f;
        break;
    case kProcPitchTrack:
        p.pitchTrackInt[m] = rate * 0.02f;
        CheckMaxDelayLimit();
        p.pitchTrackLow[m] = ProgramRateInt(p) / 100;
        p.pitchTrackHigh[m] = ProgramRateInt(p) / 300;
        break;
    case kProcQuantizeFrq: p.quant[m] = 2.0f; break;
    case kProcDCOffset: p.DCoffset[m] = 0.0f; break;
    case kProcPhaseShape: p.phaseDist[m] = 0.5f; break;
    case kProcRaiseToPwr: p.power[m] = 2.0f; break;
    case kProcDelay:
        p.TC[m] = rate * 0.04f;
        CheckMaxDelayLimit();
        break;
    case kProcSampHold: p.TC[m] = rate * 0.08f; break;
    case kProcLowPass:
    case kProcHighPass:
    case kProcBandPass:
        if (!IsFilterProcess(oldProcess)) {
            p.filterFreq[m] = 500.0f;
            p.filterQ[m] = 1.0f;
        }
        break;
    default: break;
    }
}

void AVyk::MyChgInPopUp(int32_t module, int32_t field, int32_t value) {
    if (!IsValidModule(module)) return;
    std::lock_guard<StateLock> g(stateLock());
    ourSettingsRecord& p = *currentSettings;
    const int m = module;
    const int16_t v = ClampToInt16(value);
    const uint32_t delaySet = DelayLineSet(p);

    switch (field) {
    case kFieldWave: {
        const int16_t old = p.wave[m];
        p.wave[m] = v;
        KillLinksToMenuFields(m, 0, old);
        if (v >= kWaveSine && v <= kWaveSaw && old == kWaveNoOsc) {
            p.oct[m] = kOctRef;
            p.note[m] = kNoteA;
            p.freq[m] = 440.0f;
        }
        if (v == kWaveSineLFO) {
            p.process[m] = kProcDelay;
            p.TC[m] = ProgramRate(p) * 0.04f;
            p.initPhase[m] = 0.02f;
            p.freq[m] = 6.0f;
            CheckMaxDelayLimit();
        }
        break;
    }
    case kFieldProcess: {
        const int16_t old = p.process[m];
        p.process[m] = v;
        KillLinksToMenuFields(m, 1, old);
        ApplyProcessDefaults(m, old);
        break;
    }
    // Note and octave come from 12-item menus; anything else would give a
    // frequency beyond any float.
    case kFieldNote:
        if (value < 1 || value > 12) return;
        p.note[m] = int16_t(value - 1);
        p.freq[m] = getFreqFromOctNote(m);
        break;
    case kFieldOct:
        if (value < 1 || value > 12) return;
        p.oct[m] = int16_t(value - 4);
        p.freq[m] = getFreqFromOctNote(m);
        break;
    case kFieldHzRpts: UpdateSliderValues(p.panel.kHzRptsS[m], value, m, kFieldFreq); break;
    case kFieldModA:
    case kFieldModB: {
        const int k = field == kFieldModA ? 0 : 1;
        p.mod[m][k] = v;
        KillLinksToMenuFields(m, 2 + k, -1);
        p.modAmp[m][k] = 1.0f;
        break;
    }
    case kFieldDestA: p.dest[m][0] = ClampToInt16(int64_t(value) - 1); break;
    case kFieldDestB: p.dest[m][1] = ClampToInt16(int64_t(value) - 1); break;
    case kFieldTcBtn: {
        const int16_t old = p.tcBtn[m];
        p.tcBtn[m] = v;
        UpdateSliderValues(old, v, m, kFieldTC);
        break;
    }
    default: return;
    }
    // A source or process change that adds or removes delay lines splits the
    // delay memory again.
    if (DelayLineSet(p) != delaySet) CheckMaxDelayLimit();
}

void AVyk::KillLinksToMenuFields(int32_t module, int32_t kind, int32_t oldValue) {
    if (!IsValidModule(module)) return;
    std::lock_guard<StateLock> g(stateLock());
    ourSettingsRecord& p = *currentSettings;
    const bool lfoInvolved = p.wave[module] == kWaveSineLFO || oldValue == kWaveSineLFO;
    const bool filterToFilter = IsFilterProcess(oldValue) && IsFilterProcess(p.process[module]);

    auto meaningless = [&](int32_t f) {
        switch (kind) {
        case 0: return f == kFieldFreq || f == kFieldPhase || (f == kFieldTC && lfoInvolved);
        case 1: return (f == kFieldPhase || f == kFieldTC || f == kFieldQ) && !filterToFilter;
        case 2: return f == kFieldModAmpA;
        case 3: return f == kFieldModAmpB;
        default: return false;
        }
    };

    // Downward, so a slider that moves up has been looked at already.
    for (int s = kNumSliders - 1; s >= 0; --s) {
        bool kill = false;
        for (int k = 0; k < kNumLinks && !kill; ++k) {
            const int32_t link = p.panel.marked[s][k];
            if (link == 0) break;
            kill = IsUsableLink(link) && LinkModule(link) == module && meaningless(LinkX(link));
        }
        if (kill) DeleteSliderAndMoveOthersOver(s);
    }
}

void AVyk::AdjustLimiterThreshold() {
    std::lock_guard<StateLock> g(stateLock());
    const ourSettingsRecord& p = *currentSettings;
    if (!dsp || !IsLimiterSetup(p)) return;
    float threshold = p.modAmp[1][0];
    if (!(threshold >= 0.5f)) threshold = 0.5f;  // a stored NaN counts as the floor
    else if (threshold > 1.0f) threshold = 1.0f;
    engineRequests.limiterThresh = threshold;
}

}  // namespace vyk
