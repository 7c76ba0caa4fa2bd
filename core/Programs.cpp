// The program table and its categories, program selection, and the
// normalisation every program gets when it becomes current.
#include <strings.h>

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/AVyk.h"
#include "core/FieldUnits.h"
#include "core/Numeric.h"
#include "core/UsableProgram.h"
#include "dsp/AVykDsp.h"
#include "dsp/DspValues.h"
#include "presets/Banks.h"

namespace vyk {

namespace {

struct CategoryEntry {
    const char* name;
    BankFunction bank;
};

const CategoryEntry kLibrary[kNumCategories] = {
    {"Assorted FX", LoadAssortedFXPresets},
    {"Chorus", LoadChorusPresets},
    {"Delay", LoadDelayPresets},
    {"Envelope Follower", LoadEnvelopeFollowerPresets},
    {"Feedback", LoadFeedbackPresets},
    {"Filter Effects", LoadFilterEffectsPresets},
    {"Filter Utilities", LoadFilterUtilitiesPresets},
    {"Flanger", LoadFlangerPresets},
    {"FM", LoadFMPresets},
    {"Granular", LoadTessarilPresets},
    {"Limiter", LoadLimiterPresets},
    {"Modular Synth", LoadModularSynthPresets},
    {"Multitap", LoadMultitapPresets},
    {"Pan Effects", LoadPanEffectsPresets},
    {"Pitch Shift", LoadPitchShiftPresets},
    {"Pitch Sweep", LoadPitchSweepPresets},
    {"Pitch Track", LoadPitchTrackPresets},
    {"Random", LoadRandomPresets},
    {"Test Tones", LoadTestTonesPresets},
    {"Third Party", LoadThirdPartyPresets},
    {"Tremolo", LoadTremoloPresets},
    {"User Presets", LoadUserPresetsPresets},
    {"Utilities", LoadUtilitiesPresets},
    {"Vibrato", LoadVibratoPresets},
};

}  // namespace

// ---- Installation -----------------------------------------------------------

void AVyk::CreatePresets() {
    int32_t presetcount = 0;
    for (int32_t c = 0; c < kNumCategories; ++c)
        presetcount = CreatePresetCategory(kLibrary[c].name, c, presetcount, kLibrary[c].bank);
    for (int32_t p = presetcount; p < kNumPrograms; ++p) CreateEmptySettings(&programs[p], kNumChannels);
    for (int32_t p = 0; p < kNumPrograms; ++p) {
        for (int s = 0; s < kNumSliders; ++s)
            if (programs[p].panel.marked[s][0] == 0) programs[p].panel.kDescS[s][0] = 0;
        MakeProgramUsable(programs[p]);  // the library passes as it stands
    }
}

int32_t AVyk::CreatePresetCategory(const char* name, int32_t category, int32_t presetcount, BankFunction bank) {
    PresetCategory& entry = presetCategories[category];
    std::snprintf(entry.categoryName, sizeof entry.categoryName, "%s", name);
    entry.first = presetcount;
    int32_t next = bank(programs.get(), presetcount);
    if (next < presetcount || next > kNumPrograms) next = presetcount;  // a bank that lies writes no category
    entry.count = next - entry.first;
    return next;
}

int32_t AVyk::GetPresetCategoryIndex() {
    std::lock_guard<StateLock> g(stateLock());
    for (int32_t c = 0; c < kNumCategories; ++c) {
        const PresetCategory& e = presetCategories[c];
        if (e.first <= presetIndex && presetIndex < e.first + e.count) return c;
    }
    return -1;
}

void AVyk::CreateEmptySettings(ourSettingsRecord* record, int32_t channels) {
    (void)channels;  // every program has two channels
    FillEmptySettings(*record, hostRate, formatFlags);
    if (dspValues) {
        for (int c = 0; c < kNumChannels; ++c) {
            dspValues->outMix[c] = 0.0f;
            dspValues->numOuts[c] = 0.0f;
        }
        DspReset();
    }
}

// ---- Selection ----------------------------------------------------------------

bool AVyk::loadpreset(int32_t program, SelectedBy by) {
    if (uint32_t(program) >= uint32_t(kNumPrograms)) return false;
    // Taking settingsMutex while holding stateLock would invert the lock order.
    assert(!stateLock().heldByMe());
    if (stateLock().heldByMe()) return false;
    AskHostTempo();  // the program converts its tempo units with the song's tempo

    HostValues tell(*this);
    {
        ProgramSwitch lock(*this);
        const int32_t previous = presetIndex;
        if (program != previous) LeaveCurrentProgram();
        presetIndex = program;
        currentSettings = &programs[program];
        if (program == previous) DspReset();
        else FudgeSettingsValues();
    }
    curProgram.store(program, std::memory_order_relaxed);
    PostUpdate_Preset(by);
    return true;
}

void AVyk::setProgram(int32_t program) { loadpreset(program); }

void AVyk::ProgramsCameIn(const Incoming& in) {
    std::lock_guard<StateLock> g(stateLock());
    for (int32_t k = in.first; k < in.first + in.count; ++k) {
        // Another program in its place: the way back of the one it replaced
        // would give it rates it never had.
        leftSynced_[k].held = false;
        // Every record, not only the one that becomes current: a bank saves
        // what it holds, and the host shows what it saves.
        MakeProgramUsable(programs[k]);
    }
    TakeWaysBack(in);
    // The switch travels with the sync block; a chunk without one leaves it
    // as it is. It reaches only the program that becomes current, so no
    // other program changes with it.
    if (in.sync.found) tempoSyncOn = in.sync.syncOn;
    if (in.select >= 0) {
        presetIndex = in.select;
        currentSettings = &programs[in.select];
    }
    FudgeSettingsValues();
}

void AVyk::PostUpdate_Preset(SelectedBy by) {
    UpdateTailSize();
    // The host's own selection is not answered inside its call (a host that
    // selects again on the news would loop); the editor tells every host
    // once its edit is done; MIDI's waits for the user-interface thread.
    if (by == SelectedBy::kMidi) hostDisplayPending_.store(true, std::memory_order_release);
    else if (!editorNews_.editorIsWriting()) CautiousVstUpdateDisplay();
    editorNews_.post(EditorNews::kProgram);
}

void AVyk::PostUpdate_PresetFile() {
    editorNews_.post(EditorNews::kProgramName);
    PostUpdate_Preset();
}

void AVyk::CautiousVstUpdateDisplay() {
    // Asking the host happens off the threads that process audio: a
    // selection a host makes on one leaves it for a later host call.
    if (ProcessesAudio()) {
        deferredHostRefresh_.store(true);
        return;
    }
    char vendor[vst::kMaxVendorStrLen + 1] = "";
    if (getHostVendorString(vendor) && strcasecmp(vendor, "Ableton") == 0) updateDisplay();
}

void AVyk::UpdateHostDisplay() {
    if (ProcessesAudio()) {
        hostDisplayPending_.store(true, std::memory_order_release);
        return;
    }
    updateDisplay();
}

void AVyk::setEditorShown(bool shown) {
    uiThread_.store(std::this_thread::get_id(), std::memory_order_relaxed);
    editorShown_.store(shown, std::memory_order_release);
}

void AVyk::FlushHostWork() {
    if (ProcessesAudio()) return;
    if (hostValuesPending_.load(std::memory_order_acquire)) TellHostParameterValues();
    if (hostDisplayPending_.exchange(false, std::memory_order_acq_rel)) updateDisplay();
}

// ---- Program names ------------------------------------------------------------

void AVyk::setProgramName(char* name) {
    if (!name) return;
    const int32_t program = getProgram();
    if (uint32_t(program) >= uint32_t(kNumPrograms)) return;
    {
        std::lock_guard<StateLock> g(stateLock());
        char* dst = programs[program].nameSav;
        const size_t n = strnlen(name, kNameLen - 1);
        std::memcpy(dst, name, n);
        dst[n] = 0;
    }
    editorNews_.post(EditorNews::kProgramName);
}

void AVyk::getProgramName(char* name) {
    std::lock_guard<StateLock> g(stateLock());
    const int32_t program = getProgram();
    if (uint32_t(program) >= uint32_t(kNumPrograms)) {
        name[0] = 0;
        return;
    }
    CopyFieldText(name, vst::kMaxProgNameLen, programs[program].nameSav, kNameLen);
}

bool AVyk::getProgramNameIndexed(int32_t category, int32_t index, char* text) {
    (void)category;
    if (!text || uint32_t(index) >= uint32_t(kNumPrograms)) return false;
    std::lock_guard<StateLock> g(stateLock());
    CopyFieldText(text, vst::kMaxProgNameLen, programs[index].nameSav, kNameLen);
    return true;
}

bool AVyk::getProgramNameWhole(int32_t index, char* text, size_t size) {
    if (!text || size == 0 || uint32_t(index) >= uint32_t(kNumPrograms)) return false;
    std::lock_guard<StateLock> g(stateLock());
    CopyFieldText(text, size - 1, programs[index].nameSav, kNameLen);
    return true;
}

void AVyk::getComment(char* text, size_t size) {
    if (!text || size == 0) return;
    std::lock_guard<StateLock> g(stateLock());
    CopyFieldText(text, size - 1, currentSettings->panel.kCommentS, kCommentLen);
}

void AVyk::SetComment(const char* text) {
    if (!text) return;
    std::lock_guard<StateLock> g(stateLock());
    StoreFieldText(currentSettings->panel.kCommentS, kCommentLen, text, kCommentLen - 1);
}

PresetCategory AVyk::getPresetCategory(int32_t category) {
    PresetCategory entry{};
    if (uint32_t(category) >= uint32_t(kNumCategories)) return entry;
    std::lock_guard<StateLock> g(stateLock());
    entry = presetCategories[category];
    entry.categoryName[sizeof entry.categoryName - 1] = 0;
    return entry;
}

// ---- Normalisation ------------------------------------------------------------

void AVyk::ReportLine(const char* format, const char* name, size_t nameLen) {
    // Kept, never printed here: the line comes from inside a program switch,
    // whose locks the audio thread takes.
    std::lock_guard<StateLock> g(stateLock());
    deferredLines_.keep(format, name, nameLen);
    linesKept_.store(true);
}

void AVyk::FlushDeferredMessages() {
    // Printed with no lock of ours held that the audio thread takes: a slow
    // terminal or a logger's pipe holds up this thread only. A thread that
    // processes prints nothing, and one inside a lock leaves it for later.
    if (ProcessesAudio() || stateLock().heldByMe()) return;
    while (linesKept_.load()) {
        // One printer at a time, in order; a thread that finds one at work
        // leaves its lines to it (checked again below once it is done).
        if (!printing_.try_lock()) return;
        for (;;) {
            {
                std::lock_guard<StateLock> g(stateLock());
                linesKept_.store(false);
                deferredLines_.moveTo(linesToPrint_);
            }
            if (linesToPrint_.empty()) break;
            linesToPrint_.print(stdout);
        }
        printing_.unlock();
    }
}

namespace {

void ForgetUndoFields(ourSettingsRecord& p) {
    for (int m = 0; m < kNumModules; ++m) {
        p.freqUndo[m] = kUndoNone;
        p.tcUndo[m] = kUndoNone;
        p.tcBtnUndo[m] = kUndoNone16;
        p.fBtnUndo[m] = kUndoNone16;
    }
}

}  // namespace

void AVyk::FudgeSettingsValues() {
    std::lock_guard<StateLock> g(stateLock());
    ourSettingsRecord& p = *currentSettings;
    // A program left while synced, or restored with its sync saves, comes
    // with its way back: its record's undo fields and its slider saves stay.
    const bool wayBack = TakeSyncSavesOf(presetIndex);

    DspReset();

    const bool wasStereo = (p.flags & kStereoFormat) != 0;
    p.flags = int16_t((formatFlags & ~kOwnFlagsMask) | (p.flags & kOwnFlagsMask));

    UpdateSampleRateChange(currentSettings);
    CheckMaxDelayLimit();

    auto isTimeUnit = [](int16_t unit) { return unit == kTimeUnitMs || unit == kTimeUnitTempo; };
    if (!wayBack) ForgetUndoFields(p);
    for (int m = 0; m < kNumModules; ++m) {
        if (!isTimeUnit(p.tcBtn[m])) p.tcBtn[m] = kTimeUnitMs;
        // The unit a way back gives is one too.
        if (p.tcBtnUndo[m] != kUndoNone16 && !isTimeUnit(p.tcBtnUndo[m])) p.tcBtnUndo[m] = kTimeUnitMs;
        if (!wasStereo && p.oscOn[m] != 0) {
            if (p.wave[m] == kWaveLeftIn) p.wave[m] = kWaveStereoIn;
            if (p.chanOutBtn[m][0] == 1) {
                p.chanOutBtn[m][1] = 1;
                p.chanOutAmp[m][1] = p.chanOutAmp[m][0];
            } else {
                p.chanOutBtn[m][1] = 0;
            }
        }
        if (p.quant[m] == 0.0f) p.quant[m] = 0.05f;
    }

    for (int s = 0; s < kNumSliders; ++s) {
        sliderRandomized[s] = false;
        // Another program: what the host set of the one before is no answer.
        hostsOwn_[s].held = false;
    }

    if (!wayBack) ClearSyncSaves();
    const size_t nameLen = FieldTextLen(p.nameSav, kNameLen);
    for (int s = 0; s < kNumSliders; ++s) {
        float& current = p.panel.sliderCurrent[s];
        if (current > p.panel.sliderMax[s]) {
            current = p.panel.sliderMax[s];
            ReportLine("Vykarion: preset %.*s has sliderCurrent > sliderMax\n", p.nameSav, nameLen);
        } else if (p.panel.sliderMin[s] > current) {
            current = p.panel.sliderMin[s];
            ReportLine("Vykarion: preset %.*shas sliderCurrent < sliderMin\n", p.nameSav, nameLen);
        }
        // Each slider's curve follows its master whenever it is used (see
        // SliderCurve): nothing to choose here.
    }

    // A program that comes back synced while sync is on stays as it was
    // left, edits made while synced included. One that comes back with sync
    // off gets its own rates, and is then as every program loaded with sync
    // off: it keeps no saves, so what it saves loads again unchanged.
    if (tempoSyncOn) {
        if (!wayBack) TempoSync();
    } else {
        TempoSyncUndo();
        if (wayBack) {
            ForgetUndoFields(p);
            ClearSyncSaves();
        }
    }
}

void AVyk::UpdateSampleRateChange(ourSettingsRecord* record) {
    std::lock_guard<StateLock> g(stateLock());
    ourSettingsRecord& p = *record;
    const int32_t newRate = int32_t(getsamplerate() + 0.001f);
    hostRate = newRate;
    if (newRate == p.rate) return;
    // A program without a usable rate keeps its times and takes the host's.
    const float ratio = p.rate > 0 ? float(newRate) / float(p.rate) : 1.0f;
    p.rate = newRate;
    for (int m = 0; m < kNumModules; ++m) {
        const int16_t proc = p.process[m];
        // The longest times stop at the largest float.
        if (proc == kProcEnvFollow || proc == kProcDelay || proc == kProcSampHold) {
            p.TC[m] = ClampToFloatRange(p.TC[m] * ratio);
            // A time saved by tempo sync is in the same samples.
            if (p.tcUndo[m] != kUndoNone) p.tcUndo[m] = ClampToFloatRange(p.tcUndo[m] * ratio);
        }
        p.pitchTrackInt[m] = ClampToFloatRange(p.pitchTrackInt[m] * ratio);
        p.pitchTrackLow[m] = TruncToInt32(float(p.pitchTrackLow[m]) * ratio);
        p.pitchTrackHigh[m] = TruncToInt32(float(p.pitchTrackHigh[m]) * ratio);
        p.envFolFract[m] = EnvFolFract(p.TC[m]);
    }
}

void AVyk::CheckMaxDelayLimit() {
    std::lock_guard<StateLock> g(stateLock());
    ourSettingsRecord& p = *currentSettings;
    const int32_t length = SplitDelayMemory(p);
    const float limit = float(length) - float(getmaxframesize());
    for (int m = 0; m < kNumModules; ++m)
        if (UsesDelayLines(p, m) && p.TC[m] > limit) p.TC[m] = limit;
}

void AVyk::DspReset() {
    if (!dspValues) return;
    std::lock_guard<StateLock> g(stateLock());
    ResetRunningState(*dspValues, *currentSettings);
    if (!dsp) return;
    // The engine resets from the program as it is now.
    renderProgram = *currentSettings;
    dsp->currentSettings = &renderProgram;
    dsp->ResetEngineState();
    editorNews_.post(EditorNews::kClip);
}

}  // namespace vyk
