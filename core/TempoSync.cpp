// Tempo sync: slow oscillators and long delay and hold times of the current
// program locked to power-of-two multiples of the beat, shown in multiples of
// the tempo; switching it off gives back the units, slider ranges and
// descriptions from before. The module saves sit in the record; the slider
// saves and the entry units (SyncSaves) belong to the instance, which keeps
// them for every program left while synced, and chunks carry them in their
// sync block. A program that comes back with its way back (selected again,
// or restored from a chunk saved so) keeps it, so switching sync off always
// gives it its own rates; any other load clears the record's saves before
// the program is synced anew.
#include <cmath>
#include <cstring>

#include "core/AVyk.h"
#include "core/FieldUnits.h"
#include "core/Numeric.h"

namespace vyk {

namespace {

constexpr int32_t kTimeInfoFlags = 0x0E00;  // position in quarters, tempo, bar start

bool IsTempoSource(int16_t wave) { return (wave >= kWaveSine && wave <= kWaveSaw) || wave == kWaveSineLFO; }

bool HoldsDescription(const char* saved) {
    return std::memcmp(saved, kSyncSavedDescNone, sizeof kSyncSavedDescNone) != 0;
}

// The frequency of a multiple of the beat.
float BeatsToHz(double multiple, float tempo) { return float(multiple) * tempo * (1.0f / 60.0f); }

}  // namespace

bool AVyk::getTempoSync() {
    std::lock_guard<StateLock> g(stateLock());
    return tempoSyncOn;
}

AVyk::TempoOperation::TempoOperation(AVyk& fx) : fx_(fx), lock_(fx.stateLock_) {
    if (fx_.operationDepth_++ == 0) fx_.operationTempo_ = EffectiveTempo(fx_.hostTempo.load(std::memory_order_relaxed));
}

AVyk::TempoOperation::~TempoOperation() { --fx_.operationDepth_; }

float AVyk::getHostTempo() { return EffectiveTempo(hostTempo.load(std::memory_order_relaxed)); }

void AVyk::updateHostTempo() {
    // The record belongs to the host and is read at once, on the thread that
    // asked. No answer, or a tempo no song has, is no news: the tempo stays
    // the one the host gave last (120 before it gave any), so a host that
    // stops telling while its transport stands does not move synced rates.
    const vst::VstTimeInfo* info = getTimeInfo(kTimeInfoFlags);
    if (info && IsSaneTempo(info->tempo)) hostTempo.store(float(info->tempo), std::memory_order_relaxed);
}

void AVyk::AskHostTempo() {
    // Hosts answer on their user-interface threads too, also while no block
    // runs (a transport that stands). Never under a lock of ours, and not on
    // the audio thread, whose blocks ask anyway; and no host has the
    // instance before its constructor ends.
    if (!constructed_ || OnAudioThread() || stateLock().heldByMe()) return;
    updateHostTempo();
}

void AVyk::quantize(float* frequency, float* multiple, float f) {
    TempoOperation op(*this);
    const float tempo = op.tempo();
    const float beats = f * 60.0f / tempo;
    // The magnitude goes to the nearest power of two (halves to the even
    // exponent) and a rate keeps its sign, so one that runs backward still
    // does. No rate at all (0, or not a number) counts as a tenth of a beat.
    double b = std::fabs(double(beats));
    if (!(b > 0.0)) b = 0.1;
    double q = std::pow(2.0, std::nearbyint(std::log(b) / std::log(2.0)));
    if (q > 0x1p127 || !std::isfinite(BeatsToHz(q, tempo))) {
        // Beyond the float range: the largest power of two whose frequency
        // is still a float.
        q = 0x1p127;
        while (!std::isfinite(BeatsToHz(q, tempo))) q /= 2.0;
    }
    if (beats < 0.0f) q = -q;
    if (multiple) *multiple = float(q);
    if (frequency) *frequency = BeatsToHz(q, tempo);
}

void AVyk::ClearSyncSaves() {
    for (int s = 0; s < kNumSliders; ++s) {
        syncSavedMin[s] = syncSavedMax[s] = syncSavedCurrent[s] = kSyncSavedNone;
        std::memcpy(syncSavedDesc[s], kSyncSavedDescNone, sizeof kSyncSavedDescNone);
    }
    for (int m = 0; m < kNumModules; ++m) syncSavedHzRpts[m] = kUndoNone16;
}

void AVyk::StoreSyncSaves(SyncSaves& to) const {
    std::memcpy(to.min, syncSavedMin, sizeof to.min);
    std::memcpy(to.max, syncSavedMax, sizeof to.max);
    std::memcpy(to.current, syncSavedCurrent, sizeof to.current);
    std::memcpy(to.desc, syncSavedDesc, sizeof to.desc);
    std::memcpy(to.hzRpts, syncSavedHzRpts, sizeof to.hzRpts);
    to.tempo = lastTempoSeen;
}

void AVyk::LoadSyncSaves(const SyncSaves& from) {
    std::memcpy(syncSavedMin, from.min, sizeof syncSavedMin);
    std::memcpy(syncSavedMax, from.max, sizeof syncSavedMax);
    std::memcpy(syncSavedCurrent, from.current, sizeof syncSavedCurrent);
    std::memcpy(syncSavedDesc, from.desc, sizeof syncSavedDesc);
    std::memcpy(syncSavedHzRpts, from.hzRpts, sizeof syncSavedHzRpts);
    // Its sliders in tempo units count in the tempo they were written at:
    // the next block writes them again if the tempo is another by now.
    lastTempoSeen = EffectiveTempo(from.tempo);
}

void AVyk::LeaveCurrentProgram() {
    UpdateParameters();
    LeftSynced& left = leftSynced_[presetIndex];
    left.held = tempoSyncOn;
    if (left.held) StoreSyncSaves(left.saves);
}

bool AVyk::TakeSyncSavesOf(int32_t program) {
    LeftSynced& left = leftSynced_[program];
    const bool held = left.held;
    if (held) LoadSyncSaves(left.saves);
    left.held = false;  // the current program's saves are the instance's own
    return held;
}

void AVyk::SaveSliderForSync(int32_t s) {
    const SettingsPanel& panel = currentSettings->panel;
    syncSavedMin[s] = panel.sliderMin[s];
    syncSavedMax[s] = panel.sliderMax[s];
    syncSavedCurrent[s] = panel.sliderCurrent[s];
    std::memcpy(syncSavedDesc[s], panel.kDescS[s], kDescLen);
}

void AVyk::TempoSync() {
    AskHostTempo();            // switched on by the editor: the song's tempo of now
    TempoOperation op(*this);  // every module syncs to the same beat
    ourSettingsRecord& p = *currentSettings;
    const float rate = ProgramRate(p);
    tempoSyncOn = true;
    ClearSyncSaves();

    // The value that decides whether a field syncs: its own, or, for a
    // slave, the one of its master's module.
    auto reference = [&](const float* values, int m, int32_t field, int32_t* slider, bool* isMaster) {
        bool isSlave = false;
        IsMasterOrSlaveField(m, field, slider, &isSlave, isMaster);
        if (isSlave) {
            const int32_t master = p.panel.marked[*slider][0];
            if (IsUsableLink(master)) return values[LinkModule(master)];
        }
        return values[m];
    };

    for (int m = 0; m < kNumModules; ++m) {
        p.freqUndo[m] = kUndoNone;
        p.tcUndo[m] = kUndoNone;
        p.tcBtnUndo[m] = kUndoNone16;
        if (p.oscOn[m] == 0) continue;

        int32_t s = -1;
        bool isMaster = false;
        // A slow rate, forward or backward.
        if (IsTempoSource(p.wave[m]) && std::fabs(reference(p.freq, m, kFieldFreq, &s, &isMaster)) <= 20.0f) {
            p.freqUndo[m] = p.freq[m];
            p.fBtnUndo[m] = p.fBtn[m];
            // The entry unit can differ from the shown one (0 and 2 show as
            // hertz) and decides the slider's curve: it comes back as it was.
            syncSavedHzRpts[m] = p.panel.kHzRptsS[m];
            if (isMaster) SaveSliderForSync(s);
            p.fBtn[m] = kFreqUnitTempo;
            quantize(&p.freq[m], nullptr, p.freq[m]);
            UpdateSliderValues(p.panel.kHzRptsS[m], kFreqUnitTempo, m, kFieldFreq);
            p.panel.kHzRptsS[m] = kFreqUnitTempo;
        }

        if ((p.process[m] == kProcDelay || p.process[m] == kProcSampHold) &&
            reference(p.TC, m, kFieldTC, &s, &isMaster) >= rate * 0.05f) {
            if (isMaster) SaveSliderForSync(s);
            p.tcBtnUndo[m] = p.tcBtn[m];
            p.tcUndo[m] = p.TC[m];
            p.tcBtn[m] = kTimeUnitTempo;
            const float repeats = p.TC[m] == 0.0f ? rate : rate / p.TC[m];
            // A time below 0 has no repeats: it counts as none (a tenth of a
            // beat), not as a rate that runs backward.
            float synced;
            quantize(&synced, nullptr, repeats > 0.0f ? repeats : 0.0f);
            p.TC[m] = synced == 0.0f ? rate : ClampToFloatRange(rate / synced);
            if (p.process[m] == kProcDelay) {
                // A synced delay fits the delay memory as a typed one does,
                // and its slider shows the time it got.
                CheckMaxDelayLimit();
                RequestDelayChanged(m);
            }
            UpdateSliderValues(p.tcBtnUndo[m], kTimeUnitTempo, m, kFieldTC);
        }
    }
}

void AVyk::TempoSyncUndo() {
    TempoOperation op(*this);  // every slider write below converts with one tempo
    ourSettingsRecord& p = *currentSettings;
    tempoSyncOn = false;
    for (int m = 0; m < kNumModules; ++m) {
        if (p.oscOn[m] == 0) continue;
        if (p.freqUndo[m] != kUndoNone) p.freq[m] = p.freqUndo[m];
        if (p.fBtnUndo[m] != kUndoNone16) {
            p.fBtn[m] = p.fBtnUndo[m];
            p.panel.kHzRptsS[m] = syncSavedHzRpts[m] != kUndoNone16 ? syncSavedHzRpts[m] : p.fBtnUndo[m];
        }
        if (p.tcUndo[m] != kUndoNone) {
            p.TC[m] = p.tcUndo[m];
            if (p.process[m] == kProcDelay) RequestDelayChanged(m);
        }
        if (p.tcBtnUndo[m] != kUndoNone16) p.tcBtn[m] = p.tcBtnUndo[m];
    }
    SettingsPanel& panel = p.panel;
    for (int s = 0; s < kNumSliders; ++s) {
        if (HoldsSyncSave(syncSavedMin[s])) panel.sliderMin[s] = syncSavedMin[s];
        if (HoldsSyncSave(syncSavedMax[s])) panel.sliderMax[s] = syncSavedMax[s];
        if (HoldsSyncSave(syncSavedCurrent[s])) panel.sliderCurrent[s] = syncSavedCurrent[s];
        if (HoldsDescription(syncSavedDesc[s])) std::memcpy(panel.kDescS[s], syncSavedDesc[s], kDescLen);
        // Every slider writes its links again, so the fields follow the
        // sliders from the next block on.
        if (panel.marked[s][0] != 0) WriteSliderLinks(s);
    }
}

void AVyk::ToggleTempoSync() {
    HostValues tell(*this);  // ranges and values of synced sliders move
    AskHostTempo();          // before the lock: sync to the song's tempo of now
    TempoOperation op(*this);
    // What the sliders show is what gets synced, or brought back.
    UpdateParameters();
    if (tempoSyncOn) TempoSyncUndo();
    else TempoSync();
}

void AVyk::UpdateTempoSyncUndoValues(int32_t s, int32_t field, int32_t m) {
    if (!IsValidSlider(s) || !IsValidModule(m)) return;
    TempoOperation op(*this);
    if (!tempoSyncOn || !HoldsSyncSave(syncSavedCurrent[s])) return;
    ourSettingsRecord& p = *currentSettings;
    // Changes made while synced survive switching sync off, in the unit the
    // field had before.
    if (field == kFieldFreq) {
        if (p.fBtnUndo[m] == kFreqUnitHz) syncSavedCurrent[s] = p.freq[m];
        else if (p.fBtnUndo[m] == kFreqUnitBPM) syncSavedCurrent[s] = ClampToFloatRange(60.0f * p.freq[m]);
        p.freqUndo[m] = p.freq[m];
    } else if (field == kFieldTC) {
        syncSavedCurrent[s] =
            p.tcBtnUndo[m] == kTimeUnitMs ? SamplesToMs(p, p.TC[m]) : SamplesToTempoMultiple(p, op.tempo(), p.TC[m]);
        p.tcUndo[m] = p.TC[m];
    }
}

}  // namespace vyk
