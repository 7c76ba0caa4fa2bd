#include "core/AVyk.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/FieldUnits.h"
#include "core/InternalHooks.h"
#include "core/Numeric.h"
#include "dsp/AVykDsp.h"
#include "dsp/DspValues.h"

namespace vyk {

namespace {

void CopyRunningValues(const ourSettingsRecord& from, ourSettingsRecord& to) {
    std::memcpy(to.accPhase, from.accPhase, sizeof to.accPhase);
    std::memcpy(to.pitch, from.pitch, sizeof to.pitch);
    std::memcpy(to.numAmpIns, from.numAmpIns, sizeof to.numAmpIns);
    std::memcpy(to.numFilterPitchIns, from.numFilterPitchIns, sizeof to.numFilterPitchIns);
    std::memcpy(to.numPitchIns, from.numPitchIns, sizeof to.numPitchIns);
}

bool IsModuleOn(const ourSettingsRecord& p, int m) { return p.oscOn[m] != 0; }

// Module m sends a Mix with a positive amount to a module that is on.
bool IsMixRoute(const ourSettingsRecord& p, int m, int k) {
    const int d = p.dest[m][k];
    return IsModuleOn(p, m) && p.mod[m][k] == kModMix && p.modAmp[m][k] > 0.0f && d >= 0 && d < kNumModules &&
           IsModuleOn(p, d);
}

bool ReachesStart(const ourSettingsRecord& p, int start, int at, int depth) {
    if (depth == kNumModules) return false;
    for (int k = 0; k < kNumMods; ++k) {
        if (!IsMixRoute(p, at, k)) continue;
        const int d = p.dest[at][k];
        if (d == start || ReachesStart(p, start, d, depth + 1)) return true;
    }
    return false;
}

}  // namespace

AVyk::AVyk(vst::HostCallback host) : AudioEffectX(host, kNumPrograms, kNumSliders) {
    settingsMutex.initResult = pthread_mutex_init(&settingsMutex.mutex, nullptr);

    sliderChanged = std::make_unique<bool[]>(kNumSliders);
    sliderRandomized = std::make_unique<bool[]>(kNumSliders);
    sliderUndoValue = std::make_unique<float[]>(kNumSliders);

    presetCategories = std::make_unique<PresetCategory[]>(kNumCategories);
    programs = MakeResidentArray<ourSettingsRecord>(kNumPrograms);
    leftSynced_ = std::make_unique<LeftSynced[]>(kNumPrograms);
    CreatePresets();

    chunkHeader = std::make_unique<ChunkHeader>();
    chunkHeader->magic = kChunkMagic;
    chunkHeader->chunkVersion = kChunkVersion;
    chunkHeader->headerSize = sizeof(ChunkHeader);
    chunkHeader->recordSize = sizeof(ourSettingsRecord);
    chunkHeader->numMidiMaps = kNumSliders;
    for (int s = 0; s < kNumSliders; ++s) {
        chunkHeader->midiCC[s] = kMidiCCNone;
        chunkHeader->midiChannel[s] = 0;
    }
    // Every save writes the bytes it hands over first, so the buffer is not
    // cleared: its pages are only touched once a host saves.
    chunkBuffer = std::make_unique_for_overwrite<uint8_t[]>(size_t(bankChunkSize) + kSyncBlockMaxBytes);

    dspValues = std::make_unique<DspValues>();
    formatFlags = kFormatFlags;
    hostRate = int32_t(getsamplerate());

    // The last program is "current" so that selecting program 0 counts as a
    // change and normalises it.
    presetIndex = kNumPrograms - 1;
    currentSettings = &programs[presetIndex];
    loadpreset(0);

    tailSeconds = 0.0;
    setInitialDelay(0);
    UpdateTailSize();

    Learning = false;
    Learner = -1;
    std::srand(unsigned(std::time(nullptr)));

    setNumInputs(2);
    setNumOutputs(2);
    setUniqueID(kChunkMagic);
    programsAreChunks(true);

    initialize();
    // What a host reads once it has the instance is what it knows.
    TellHostParameterValues();
    constructed_ = true;
}

AVyk::~AVyk() {
    // The editor reads the tables below: it goes first, closing itself if a
    // host left it open.
    delete editor;
    editor = nullptr;
    dsp.reset();  // before the running state it renders into
    if (settingsMutex.initResult == 0) pthread_mutex_destroy(&settingsMutex.mutex);
}

// ---- Locks ------------------------------------------------------------------

bool AVyk::lockSettings() {
    if (settingsMutex.initResult != 0) return false;
    pthread_mutex_lock(&settingsMutex.mutex);
    return true;
}

void AVyk::unlockSettings() {
    if (settingsMutex.initResult == 0) pthread_mutex_unlock(&settingsMutex.mutex);
}

bool AVyk::OnAudioThread() const { return threadMarks_.holds(kMarkInCallback); }

ProcessingThreads::Clock::duration AVyk::ProcessingPause() const {
    // No block for a second, or for two of the host's largest when those
    // last longer. A host that processes in real time calls far more often;
    // one that processes offline on its only thread is then told.
    const double block = double(getmaxframesize()) / double(getsamplerate());
    const auto pause = std::chrono::duration<double>(std::max(1.0, 2.0 * block));
    return std::chrono::duration_cast<ProcessingThreads::Clock::duration>(pause);
}

bool AVyk::ProcessesAudio() const { return OnAudioThread() || processing_.processes(ProcessingPause()); }

void AVyk::CommitToEngine(bool wholeProgram) {
    if (!dsp) return;
    for (int m = 0; m < kNumModules; ++m) {
        if (engineRequests.delayChanged[m]) dsp->delayChanged[m] = 1;
        if (engineRequests.envFolReset[m] && dspValues)
            for (int c = 0; c < kNumChannels; ++c) dspValues->envFol[m][c] = 0.0f;
        if (engineRequests.holdReset[m] && dspValues)
            for (int c = 0; c < kNumChannels; ++c) dspValues->holdCountdown[m][c] = 0.0f;
        engineRequests.delayChanged[m] = engineRequests.envFolReset[m] = engineRequests.holdReset[m] = false;
    }
    dsp->limiterThresh = engineRequests.limiterThresh;
    if (!wholeProgram) CopyRunningValues(renderProgram, *currentSettings);
    renderProgram = *currentSettings;
    dsp->currentSettings = &renderProgram;
}

float AVyk::limiterThreshold() {
    std::lock_guard<StateLock> g(stateLock_);
    return engineRequests.limiterThresh;
}

// ---- Set-up and host calls around processing ------------------------------

void AVyk::initialize() {
    {
        ProgramSwitch lock(*this);
        if (!dsp) dsp = std::make_unique<AVykDsp>(dspValues.get());
        CheckMaxDelayLimit();
    }
    reset();
}

float AVyk::getsamplerate() const {
    const float rate = getSampleRate();
    return (rate >= kMinSampleRate && rate <= kMaxSampleRate) ? rate : kDefaultRate;
}

void AVyk::setSampleRate(float rate) {
    // No rate at all means the default; a rate no time of ours can be
    // reckoned in (a fraction of a hertz, beyond the largest, no number)
    // is refused, and the one before stays.
    if (rate <= 0.0f || (rate >= kMinSampleRate && rate <= kMaxSampleRate)) AudioEffectX::setSampleRate(rate);
}

int32_t AVyk::getmaxframesize() const {
    const int32_t size = getBlockSize();
    if (size <= 0) return 1024;
    return size > kMaxBlockFrames ? kMaxBlockFrames : size;
}

void AVyk::resume() { reset(); }

void AVyk::reset() {
    // The host does not process while it resumes; the lock makes a host that
    // does harmless all the same.
    {
        ProgramSwitch lock(*this);
        CheckMaxFrameSize();
        if (dsp) dsp->ClearBuffers();
        DspReset();
        UpdateSampleRateChange(currentSettings);
    }
    UpdateTailSize();
}

void AVyk::setBlockSize(int32_t size) {
    AudioEffectX::setBlockSize(size);
    const bool locked = lockSettings();
    CheckMaxFrameSize();
    if (locked) unlockSettings();
}

void AVyk::CheckMaxFrameSize() {
    if (!dsp) return;
    if (dsp->UpdateBufferSize(getmaxframesize())) dsp->ClearBuffers();
    if (silenceFrames_ != dsp->bufferFrames) {
        silenceFrames_ = dsp->bufferFrames;
        silence_ = std::make_unique<float[]>(size_t(silenceFrames_));
    }
}

// ---- The audio callback -----------------------------------------------------

void AVyk::processReplacing(float** inputs, float** outputs, int32_t sampleFrames) {
    const ProcessingCall call(*this);
    if (sampleFrames <= 0 || !outputs) return;
    // Once per block, before any lock: UpdateParameters below (or at the
    // next block start that gets stateLock) rewrites the tempo units.
    updateHostTempo();

    float* in[2] = {inputs ? inputs[0] : nullptr, inputs ? inputs[1] : nullptr};
    float* out[2] = {outputs[0], outputs[1]};
    if (!in[1]) in[1] = in[0];
    if (!out[1]) out[1] = out[0];
    if (!out[0]) out[0] = out[1];
    if (!out[0]) return;

    if (settingsMutex.initResult != 0 || pthread_mutex_trylock(&settingsMutex.mutex) != 0) {
        dryBlocks_.fetch_add(1, std::memory_order_relaxed);
        PassThrough(in, out, 2, uint32_t(sampleFrames));
        return;
    }

    if (stateLock_.try_lock()) {
        UpdateParameters();
        CommitToEngine(false);
        stateLock_.unlock();
    }
    bool render = dsp && dsp->bufferFrames > 0 && dsp->currentSettings;
    if (render && !in[0]) {
        // A host without input buffers: the engine still needs some to read.
        render = sampleFrames <= silenceFrames_;
        if (render) {
            std::memset(silence_.get(), 0, sizeof(float) * size_t(sampleFrames));
            in[0] = in[1] = silence_.get();
        }
    }
    if (render) dsp->DoDSPProcessing(in, out, 2, uint32_t(sampleFrames), getsamplerate(), true);
    else PassThrough(in, out, 2, uint32_t(sampleFrames));
    pthread_mutex_unlock(&settingsMutex.mutex);

    if (dsp && dsp->clipped.load(std::memory_order_relaxed) == 1 && dsp->clipShown.load(std::memory_order_relaxed) == 0)
        setClipLight();
    // Values left untold (a busy lock, a notification in progress) go now,
    // with no lock of ours held.
    if (hostValuesPending_.load()) TellHostParameterValues();
}

void AVyk::processDoubleReplacing(double** inputs, double** outputs, int32_t sampleFrames) {
    // Not offered, but the thread that calls it processes all the same.
    const ProcessingCall call(*this);
    AudioEffectX::processDoubleReplacing(inputs, outputs, sampleFrames);
}

// ---- Clip indicator -----------------------------------------------------

void AVyk::setClipLight() {
    if (dsp) dsp->clipShown.store(1, std::memory_order_relaxed);
    clipLightCalls_.fetch_add(1, std::memory_order_relaxed);
    editorNews_.post(EditorNews::kClip);
}

void AVyk::clearClipLight() {
    if (dsp) {
        dsp->clipShown.store(0, std::memory_order_relaxed);
        dsp->clipped.store(0, std::memory_order_relaxed);
    }
    editorNews_.post(EditorNews::kClip);
}

bool AVyk::clipLightOn() const { return dsp && dsp->clipShown.load(std::memory_order_relaxed) != 0; }

// ---- Tail -------------------------------------------------------------------

bool AVyk::IsThereFeedback() {
    std::lock_guard<StateLock> g(stateLock_);
    const ourSettingsRecord& p = *currentSettings;
    for (int m = 0; m < kNumModules; ++m)
        if (ReachesStart(p, m, m, 0)) return true;
    return false;
}

void AVyk::UpdateTailSize() {
    std::lock_guard<StateLock> g(stateLock_);
    const ourSettingsRecord& p = *currentSettings;
    if (IsThereFeedback()) {
        tailSeconds = 0.0;
        return;
    }
    for (int m = 0; m < kNumModules; ++m) {
        if (!IsModuleOn(p, m) || p.wave[m] < kWaveSine || p.wave[m] > kWaveNoise) continue;
        bool heard = false;
        for (int c = 0; c < kNumChannels; ++c) heard = heard || (p.chanOutBtn[m][c] != 0 && p.chanOutAmp[m][c] > 0.0f);
        for (int k = 0; k < kNumMods; ++k) heard = heard || IsMixRoute(p, m, k);
        if (heard) {
            tailSeconds = 0.0;
            return;
        }
    }
    float delaySum = 0.0f;
    for (int m = 0; m < kNumModules; ++m)
        if (IsModuleOn(p, m) && p.process[m] == kProcDelay) delaySum += p.TC[m];
    float seconds = delaySum / ProgramRate(p) + 0.5f;
    if (!(seconds > 1.5f)) seconds = 1.5f;
    tailSeconds = seconds;
}

int32_t AVyk::getTailSize() {
    UpdateTailSize();
    std::lock_guard<StateLock> g(stateLock_);
    return TruncToInt32(tailSeconds * double(getsamplerate()));
}

int32_t AVyk::getGetTailSize() { return getTailSize(); }

// ---- Identity, pins, capabilities -----------------------------------------

bool AVyk::getEffectName(char* name) {
    std::strcpy(name, "Vykarion");
    return true;
}

bool AVyk::getVendorString(char* text) {
    std::strcpy(text, "Quenlar");
    return true;
}

bool AVyk::getProductString(char* text) {
    std::strcpy(text, "Vykarion");
    return true;
}

int32_t AVyk::getVendorVersion() { return 0x00010101; }

int32_t AVyk::getPlugCategory() { return vst::kPlugCategEffect; }

int32_t AVyk::canDo(char* text) {
    if (!text) return -1;
    return (std::strcmp(text, "receiveVstEvents") == 0 || std::strcmp(text, "receiveVstMidiEvent") == 0) ? 1 : -1;
}

static bool FillPin(int32_t index, vst::VstPinProperties* p, const char* kind, const char* shortKind) {
    if (!p || index < 0 || index > 1) return false;
    std::snprintf(p->label, sizeof p->label, "Vykarion %s %d", kind, int(index + 1));
    std::snprintf(p->shortLabel, sizeof p->shortLabel, "%s %d", shortKind, int(index + 1));
    p->flags = vst::kVstPinIsActive | vst::kVstPinIsStereo;
    return true;
}

bool AVyk::getInputProperties(int32_t index, vst::VstPinProperties* p) { return FillPin(index, p, "input", "in"); }

bool AVyk::getOutputProperties(int32_t index, vst::VstPinProperties* p) { return FillPin(index, p, "output", "out"); }

// ---- Dispatcher -------------------------------------------------------------

intptr_t AVyk::dispatcher(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt) {
    // The host stops processing, said on this thread: it processes no more,
    // so the news left for later goes now, at the latest. Said on another
    // thread, it ends nothing here: a thread that processed goes on until
    // it has been idle for the pause.
    if (opcode == vst::effClose || (opcode == vst::effMainsChanged && value == 0)) processing_.leave();
    RunDeferredHostWork(opcode);
    if (opcode == effVendorSpecific && index == kHookIndex) {
        switch (value) {
        case kHookHoldLock:
            if (settingsMutex.initResult != 0 || pthread_mutex_trylock(&settingsMutex.mutex) != 0) return 0;
            hookLockHolder_.store(std::this_thread::get_id());
            return 1;
        case kHookReleaseLock:
            if (hookLockHolder_.load() != std::this_thread::get_id()) return 0;
            hookLockHolder_.store(std::thread::id());
            unlockSettings();
            return 1;
        case kHookClipLightCount: return clipLightCalls_.load(std::memory_order_relaxed);
        case kHookExportProgram: SavePresetToFile(); return 1;
        case kHookSeedNoise: {
            if (!ptr || !dsp) return 0;
            uint32_t seed;
            std::memcpy(&seed, ptr, sizeof seed);
            const bool locked = lockSettings();  // never while a block renders
            dsp->SeedNoise(seed);
            if (locked) unlockSettings();
            return 1;
        }
        case kHookRenderEditor:
        case kHookEditorInput:
        case kHookOpenChooser:
        case kHookRenderModulePage: return editor ? editor->internalRequest(value, ptr) : 0;
        default: return 0;
        }
    }
    return AudioEffectX::dispatcher(opcode, index, value, ptr, opt);
}

void AVyk::RunDeferredHostWork(int32_t opcode) {
    // Hosts deliver events from their audio threads, call back from inside
    // our callbacks, and call other opcodes between the blocks of a thread
    // that processes: none of those waits, allocates or prints for it.
    if (opcode == vst::effProcessEvents || ProcessesAudio()) return;
    if (deferredHostRefresh_.exchange(false)) CautiousVstUpdateDisplay();
    // Values the host does not know yet go from any thread that does not
    // process.
    if (hostValuesPending_.load(std::memory_order_acquire)) TellHostParameterValues();
    // With the editor open its idle, surely on the user-interface thread,
    // asks the host to show what MIDI selected. Without it the next host
    // call does, on the thread the editor last opened on when there was one.
    const std::thread::id ui = uiThread_.load(std::memory_order_relaxed);
    if (!editorShown_.load(std::memory_order_acquire) && (ui == std::thread::id() || ui == std::this_thread::get_id()))
        FlushHostWork();
    FlushDeferredMessages();
}

}  // namespace vyk
