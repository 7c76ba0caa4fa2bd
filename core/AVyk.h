// The plug-in object: program table, sliders and host parameters, the module
// field model, tempo sync, MIDI, host chunks, legacy import and export, and
// the audio callback that drives the engine.
//
// Threads. Hosts call in from their user-interface threads, their audio
// thread and sometimes worker threads; the editor runs on the UI thread.
// Two locks keep them apart:
//
// - `settingsMutex` (a POSIX mutex) is held, blocking, only by what swaps or
//   rewrites the current program wholesale: program selection, chunk restore,
//   legacy import, and the host's resume / block-size calls. The audio
//   callback only tries it; while it is busy the block passes audio through.
//
// - `stateLock` (recursive) guards everything else a non-audio thread reads
//   or writes: the program table, the slider state, the MIDI map, tempo sync
//   and the requests the core makes of the engine. Every writer that is not
//   a wholesale swap (parameters, MIDI control changes, editor edits,
//   Randomize, tempo sync, chunk save) takes only this lock, for a short,
//   bounded time.
//
// The engine never reads the shared program: it renders from `renderProgram`,
// a private copy. At the start of each block the callback, holding
// settingsMutex, *tries* stateLock; when it gets it, it applies pending
// slider changes (UpdateParameters), hands the engine the core's requests and
// refreshes the copy (the engine's running values travel the other way).
// When an edit holds stateLock at that moment the block still renders, from
// the copy it has: the edit arrives one block later, never half-written, and
// never at the cost of a dry block. A wholesale change holds both locks
// through a `ProgramSwitch`, which refreshes the copy before it releases, so
// no block ever sees a half-switched program.
//
// The host's tempo is read by the callback at the start of each block,
// before it tries either lock (hosts answer the time request on the audio
// thread), and kept in an atomic; the tempo units follow it at the first
// block start that gets stateLock. A program selection, a chunk restore and
// switching sync on also ask, on their own thread before any lock, so they
// convert with the song's tempo while no block runs.
//
// Lock order: settingsMutex before stateLock. Nothing that holds stateLock
// may take settingsMutex (`loadpreset` asserts it).
//
// "On the audio thread" means inside a processing call of this instance (a
// block, in either precision, or an event list) on this thread
// (`OnAudioThread`), whatever thread that is: a host may process and select
// programs on one thread. A thread that processes audio for the instance
// (`ProcessesAudio`: inside those calls, or between the calls of a thread
// that makes them, until it has been idle for a pause) never waits,
// allocates or prints for the plug-in's news: nothing is printed there and
// the host is asked for no display update; those wait for a call from
// another thread, the editor's idle, or that thread's own stop (mains off or
// close on it, or its next call after a pause). A suspend from another
// thread ends nothing: the audio thread may go on meanwhile. Parameter
// values are told there all the same, what MIDI changed from inside
// processEvents, as plug-ins tell the values they change while processing:
// read without waiting for a lock and without allocating (see
// TellHostParameterValues).
//
// The host's own value of a parameter is its answer (getParameter returns
// it, nothing is told back) until the plug-in itself moves that slider: the
// slider's curve may read it back a little apart, or not at all (an unused
// slider, coarse steps), and a host that heard that would take it for a move.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "core/DeferredLines.h"
#include "core/EditorModel.h"
#include "core/EditorNews.h"
#include "core/LegacyImport.h"
#include "core/ProcessingThreads.h"
#include "core/ThreadMarks.h"
#include "dsp/ResidentMemory.h"
#include "platform/vst/AudioEffect.h"
#include "record/SettingsRecord.h"

namespace vyk {

class AVykDsp;
struct DspValues;

// Sample rates and block sizes the instance accepts from a host. A rate of
// 0 or less is no rate (44100); any other outside the range is refused. A
// block beyond the largest is limited to it.
constexpr float kMinSampleRate = 1.0f;
constexpr float kMaxSampleRate = 384000.0f;
constexpr int32_t kMaxBlockFrames = 8192;

// The 44-byte header of a host chunk, in host order in memory. Its MIDI
// arrays are the instance's live controller map.
struct ChunkHeader {
    int32_t magic;
    int32_t chunkVersion;
    uint32_t headerSize;
    int32_t numRecords;
    uint32_t recordSize;
    int32_t currentProgram;
    int32_t numMidiMaps;
    uint8_t midiCC[kNumSliders];
    uint8_t midiChannel[kNumSliders];
    uint8_t randomByte;
    uint8_t spare;
};
static_assert(sizeof(ChunkHeader) == 44);
static_assert(offsetof(ChunkHeader, midiCC) == 28);
static_assert(offsetof(ChunkHeader, midiChannel) == 35);
static_assert(offsetof(ChunkHeader, randomByte) == 42);

constexpr int32_t kChunkMagic = vst::FourCC('V', 'Y', 'K', 'p');
constexpr int32_t kChunkVersion = 0x00010101;
constexpr int32_t kPresetChunkSize = 44 + 2500;
constexpr int32_t kBankChunkSize = 44 + kNumPrograms * 2500;

// What switching tempo sync off gives a program back beyond the saves in its
// record: the sliders whose masters it synced, and the unit each synced
// frequency was entered in. The instance keeps one set for the current
// program and one for every program that was left while synced.
struct SyncSaves {
    float min[kNumSliders];
    float max[kNumSliders];
    float current[kNumSliders];
    char desc[kNumSliders][kDescLen];
    int16_t hzRpts[kNumModules];  // kHzRptsS before syncing; kUndoNone16 for none
    float tempo;                  // the tempo its fields in tempo units were written at
};

// A chunk of an instance with tempo sync on, or of a bank holding programs
// left synced, carries after its records a block of the sync state, which
// readers that do not know it pass over: 'VYKs', its version, its size in
// bytes, flags (bit 0: sync on), the count of entries, then per entry the
// record's index in the chunk and its SyncSaves, all big-endian.
constexpr int32_t kSyncBlockMagic = vst::FourCC('V', 'Y', 'K', 's');
constexpr int32_t kSyncBlockVersion = 1;
constexpr uint32_t kSyncBlockHeaderBytes = 20;
constexpr uint32_t kSyncEntryBytes = 4 + 3 * 4 * kNumSliders + kNumSliders * kDescLen + 2 * kNumModules + 4;
static_assert(kSyncEntryBytes == 332);
constexpr uint32_t kSyncBlockMaxBytes = kSyncBlockHeaderBytes + kNumPrograms * kSyncEntryBytes;

// A chunk's sync block as found: only one that fits the chunk whole and whose
// every entry names one of its records and holds finite values counts;
// anything else is none, and the chunk loads as one without.
struct SyncBlock {
    bool found = false;
    const uint8_t* entries = nullptr;
    uint32_t count = 0;
    bool syncOn = false;
};

// What the core asks of the engine between blocks; handed over at the next
// block start (or at once by a settingsMutex holder).
struct EngineRequests {
    bool delayChanged[kNumModules] = {};
    bool envFolReset[kNumModules] = {};
    bool holdReset[kNumModules] = {};
    float limiterThresh = 0.7f;  // the instance's threshold as last set
};

// Recursive lock that knows its owner, so lock-order mistakes are caught.
class StateLock {
public:
    void lock() {
        m_.lock();
        owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
        ++depth_;
    }
    bool try_lock() {
        if (!m_.try_lock()) return false;
        owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
        ++depth_;
        return true;
    }
    void unlock() {
        if (--depth_ == 0) owner_.store(std::thread::id(), std::memory_order_relaxed);
        m_.unlock();
    }
    bool heldByMe() const { return owner_.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

private:
    std::recursive_mutex m_;
    std::atomic<std::thread::id> owner_{};
    int depth_ = 0;
};

// The link table of the current program as stored: per slider its link
// codes (the master first, the first 0 ends the list) and each link's
// ratio. A code that names no module or number field is kept, and every
// reader passes it by (IsUsableLink).
struct LinkTable {
    int16_t marked[kNumSliders][kNumLinks] = {};
    float scaling[kNumSliders][kNumLinks] = {};

    int32_t count(int32_t slider) const { return LinkCount(marked[slider]); }
};

class AVyk : public vst::AudioEffectX, public EditorModel {
public:
    explicit AVyk(vst::HostCallback host);
    ~AVyk() override;
    // One instance owns its tables, its engine and its mutex: never copied.
    AVyk(const AVyk&) = delete;
    AVyk& operator=(const AVyk&) = delete;
    AVyk(AVyk&&) = delete;
    AVyk& operator=(AVyk&&) = delete;

    // ---- Host interface -------------------------------------------------
    void resume() override;
    void setSampleRate(float rate) override;
    void setBlockSize(int32_t blockSize) override;
    void processReplacing(float** inputs, float** outputs, int32_t sampleFrames) override;
    void processDoubleReplacing(double** inputs, double** outputs, int32_t sampleFrames) override;
    // The host's own move: what the host believes of the parameter now.
    void setParameter(int32_t index, float value) override;
    float getParameter(int32_t index) override;
    // A move the host is to record (the editor's slider, typed values,
    // Randomize): the host hears the value getParameter then returns.
    void setParameterAutomated(int32_t index, float value) override;
    void setProgram(int32_t program) override;
    void setProgramName(char* name) override;
    void getProgramName(char* name) override;  // at most 24 characters
    void getParameterLabel(int32_t index, char* label) override;
    void getParameterDisplay(int32_t index, char* text) override;
    void getParameterName(int32_t index, char* text) override;
    int32_t getChunk(void** data, bool isPreset) override;
    int32_t setChunk(void* data, int32_t byteSize, bool isPreset) override;
    bool getProgramNameIndexed(int32_t category, int32_t index, char* text) override;  // at most 24
    bool getInputProperties(int32_t index, vst::VstPinProperties* properties) override;
    bool getOutputProperties(int32_t index, vst::VstPinProperties* properties) override;
    int32_t processEvents(vst::VstEvents* events) override;
    int32_t getGetTailSize() override;
    bool getEffectName(char* name) override;
    bool getVendorString(char* text) override;
    bool getProductString(char* text) override;
    int32_t getVendorVersion() override;
    int32_t canDo(char* text) override;
    int32_t getPlugCategory() override;
    intptr_t dispatcher(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt) override;
    virtual int32_t getTailSize();

    // ---- Shell ----------------------------------------------------------
    void initialize();
    void reset();
    void CheckMaxFrameSize();
    float getsamplerate() const;
    int32_t getmaxframesize() const;
    void setClipLight();
    void clearClipLight() override;
    bool clipLightOn() const override;
    // What the editor hears of: see EditorNews.
    EditorNews& editorNews() override { return editorNews_; }
    bool IsThereFeedback();
    void UpdateTailSize();

    // ---- Settings record ------------------------------------------------
    void CreateEmptySettings(ourSettingsRecord* record, int32_t channels);

    // ---- Normalisation and engine reset ---------------------------------
    void FudgeSettingsValues();
    void UpdateSampleRateChange(ourSettingsRecord* record);
    void CheckMaxDelayLimit();
    void DspReset();

    // ---- Program table, categories, selection ---------------------------
    void CreatePresets();
    int32_t CreatePresetCategory(const char* name, int32_t category, int32_t presetcount, BankFunction bank);
    int32_t GetPresetCategoryIndex() override;
    // Who selects a program decides how the host is asked to show it anew:
    // for its own selections as CautiousVstUpdateDisplay says, for MIDI's
    // from its user-interface thread later (see UpdateHostDisplay). The
    // editor's own (made under its EditorNews::WriterScope) it asks itself.
    // The parameter values are told alike (TellHostParameterValues).
    enum class SelectedBy { kHost, kMidi };
    bool loadpreset(int32_t program, SelectedBy by = SelectedBy::kHost);
    // Whole program name (up to 63 characters) for the editor's lists.
    bool getProgramNameWhole(int32_t index, char* text, size_t size) override;
    void PostUpdate_Preset(SelectedBy by = SelectedBy::kHost);
    void PostUpdate_PresetFile();
    void CautiousVstUpdateDisplay();
    // Asks the host, whichever it is, to show the program and the
    // parameters' names anew. From the user-interface thread; a call on a
    // thread that processes audio waits for FlushHostWork like MIDI's.
    void UpdateHostDisplay() override;
    // What was left for the user-interface thread, if any: the display
    // update MIDI asked for and parameter values the host does not know yet
    // (left by a notification in progress or a busy lock). The editor's
    // idle sends it, or with the editor closed the next host call on the
    // editor's thread other than event delivery (RunDeferredHostWork); the
    // values also go at the end of the next block and at a host call on
    // any thread that does not process. Never on a thread that processes
    // audio.
    void FlushHostWork() override;
    // The editor opened or closed, on the host's user-interface thread: while
    // it is open the update MIDI leaves waits for its idle; once closed, for
    // a host call on that thread.
    void setEditorShown(bool shown) override;
    // Tells the host each parameter value that differs from what it was
    // last told or last set itself (audioMasterAutomate, with what
    // getParameter returns), each read just before it is told, with no lock
    // of ours held while the host hears it. On a thread that processes audio
    // it only tries stateLock and leaves what it cannot read for the next
    // block.
    // One thread tells at a time: a change made meanwhile (also by the host
    // from inside the notification) is told by the teller's next pass, a
    // few passes at most, the rest at the next block, idle or host call.
    // Under stateLock it only leaves the values for later.
    void TellHostParameterValues();

    // ---- Module field model ---------------------------------------------
    float getParameterX(int32_t module, int32_t field) override;
    void getParameterDisplayX(int32_t module, int32_t field, char* text) override;  // text: kFieldTextSize bytes
    void setParameterX(int32_t module, int32_t field, float value) override;
    ModuleFields getModuleFields(int32_t module) override;
    void MyChgInField(int32_t module, int32_t link, int32_t field, float value);
    void MyChgInField(int32_t link, float value);
    void MyChgInPopUp(int32_t module, int32_t field, int32_t value);
    void KillLinksToMenuFields(int32_t module, int32_t kind, int32_t oldValue);
    float getFreqFromOctNote(int32_t module);
    float getFreq(int32_t module);
    float getPhase(int32_t module);
    float getTC(int32_t module);
    float getQ(int32_t module);
    void AdjustLimiterThreshold();

    // ---- Sliders, links, host parameters --------------------------------
    void setparameter(int32_t slider, float value);
    float getparameter(int32_t slider);
    float ExpandSliderValue(int32_t slider, float value);
    float ContractSliderValue(int32_t slider, float value);
    float AdjustSliderMinMaxCurrent(int32_t slider, float value, bool widen);
    bool SetSliderMin(int32_t slider, float value) override;
    bool SetSliderMax(int32_t slider, float value) override;
    bool IsSliderActive(int32_t slider) override;
    // The slider's curve as its program asks for it now (see SliderCurve).
    int32_t getSliderCurve(int32_t slider);
    void UpdateParameters();
    void RandomizeSliders() override;
    void UndoParameterChanges() override;
    void UpdateSliderValues(int32_t oldUnit, int32_t newUnit, int32_t module, int32_t field);
    int32_t getOscFromLink(int32_t link) const { return LinkModule(link); }
    int32_t getLinkXFromLink(int32_t link) const { return LinkX(link); }
    int32_t getFieldFromOsc(int32_t module, int32_t field) const { return LinkFromField(module, field); }
    int32_t getNextEmptyLink(int32_t slider);
    int32_t getNextEmptySlider();
    int32_t getLastSlider();
    int32_t getSliderFromLink(int32_t link);
    void IsMasterOrSlaveField(int32_t module, int32_t field, int32_t* slider, bool* isSlave, bool* isMaster);
    void markSlider(int32_t slider, int32_t link, float value);
    const char* getDefaultSliderDesc(int32_t module, int32_t field);
    void DeleteSliderField(int32_t slider, int32_t link);
    void DeleteLinkAndMoveOthersOver(int32_t slider, int32_t link);
    void DeleteSliderAndMoveOthersOver(int32_t slider);
    void KillAllMarkerFields() override;

    // ---- What the editor shows and edits (EditorModel) -------------------
    // Each takes stateLock itself, for one look or one change, and raises
    // the news the change calls for (dropped as its echo while the editor
    // holds an EditorNews::WriterScope); a change tells the host the values
    // it changed. None is for the audio thread.
    SliderState getSliderState(int32_t slider) override;
    bool SetSliderValue(int32_t slider, float value) override;
    void SetSliderDesc(int32_t slider, const char* text) override;
    void getComment(char* text, size_t size) override;
    void SetComment(const char* text) override;
    PresetCategory getPresetCategory(int32_t category) override;
    // The module's frequency as stored, in hertz.
    float getStoredFreq(int32_t module);
    ParameterTexts getParameterTexts() override;
    // The shown value of the field a link names; 0 for a code that names none.
    float getValueFromLink(int32_t link);
    FieldList getLinkedFields(int32_t slider) override;
    LinkResult LinkNewMaster(int32_t module, int32_t field) override;
    LinkResult LinkSlave(int32_t module, int32_t field) override;
    bool UnlinkField(int32_t module, int32_t field) override;
    bool StoreLinkedFieldEdit(int32_t module, int32_t field) override;
    FieldList SlavesFollowMaster(int32_t module, int32_t field) override;
    void RatiosFollowSlaves(int32_t module, int32_t field) override;
    bool UnitChangeReachesSlaves(int32_t module, int32_t unitField) override;
    SlaveModules CarryUnitChange(int32_t module, int32_t unitField, int32_t oldUnit, uint32_t* changed) override;
    void ToggleTempoSync() override;

    // ---- Tempo sync -----------------------------------------------------
    bool getTempoSync() override;
    float getHostTempo();
    // Asks the host for its tempo; no lock, no allocation (audio thread).
    void updateHostTempo();
    void quantize(float* frequency, float* multiple, float f);
    void TempoSync();
    void TempoSyncUndo();
    void UpdateTempoSyncUndoValues(int32_t slider, int32_t field, int32_t module);

    // ---- Host chunks ----------------------------------------------------
    int32_t savesettings(void** data, bool isPreset);
    bool restoresettings(const void* data, uint32_t byteSize, bool isPreset);

    // ---- MIDI -----------------------------------------------------------
    void HandleMidi_CC(uint8_t channel, uint8_t controller, uint8_t value, int32_t deltaFrames);
    void HandleMidi_ProgramChange(uint8_t channel, uint8_t program);
    int32_t GetLearner() override;
    bool IsLearning() override;
    void SetLearning(bool on) override;
    void SetLearner(int32_t slider);
    void ParamMidiSelect(int32_t slider) override;
    void MidiUnassign() override;

    // ---- Legacy import and export ---------------------------------------
    int32_t LoadOldPresetFile(const char* path) override;
    void LoadOldSettings(const uint8_t* bytes, size_t count);
    void SavePresetToFile();

    // ---- Threads --------------------------------------------------------
    // The instance's limiter threshold as the core last set it.
    float limiterThreshold();
    // Host refreshes and lines left by a thread that processes audio run
    // from the next host call on a thread that does not (`opcode` is that
    // call's): one that never processed, one idle for the pause, or one the
    // host stops processing on (mains off, close).
    void RunDeferredHostWork(int32_t opcode);
    // Inside a processing call on this thread (or, unsure, perhaps).
    bool OnAudioThread() const;
    // This thread processes audio for the instance: on the audio thread, or
    // between the processing calls of a thread that makes them, until it
    // has been idle for the pause or the host stops processing on it (see
    // ProcessingThreads).
    bool ProcessesAudio() const;
    ProcessingThreads::Clock::duration ProcessingPause() const;
    // Blocks the callback passed through because the program was busy.
    uint32_t dryBlockCount() const { return dryBlocks_.load(std::memory_order_relaxed); }
    // Keeps one line for standard output. It is printed once no lock of
    // ours is held, by the thread that made it (as a program switch ends)
    // unless that thread processes audio, which never prints: then by a
    // later call from another.
    void ReportLine(const char* format, const char* name, size_t nameLen);
    void FlushDeferredMessages();

private:
    // Tests reach the state below through one type of their own that derives
    // from this class; nothing else outside the class touches it.
    friend struct AVykTestAccess;
    friend class ProgramSwitch;

    StateLock& stateLock() { return stateLock_; }
    bool lockSettings();  // blocking; false when the mutex does not exist
    void unlockSettings();
    // Hands the core's engine requests and the current program to the
    // engine. Caller holds settingsMutex (or the callback's try) and stateLock.
    void CommitToEngine(bool wholeProgram);

    // The current program (programs[presetIndex]) and the category table.
    ourSettingsRecord* currentSettings = nullptr;
    std::unique_ptr<PresetCategory[]> presetCategories;

    std::unique_ptr<ChunkHeader> chunkHeader;
    std::unique_ptr<uint8_t[]> chunkBuffer;
    int32_t presetChunkSize = kPresetChunkSize;
    int32_t bankChunkSize = kBankChunkSize;
    std::unique_ptr<AVykDsp> dsp;
    int16_t formatFlags = kFormatFlags;
    int32_t hostRate = 44100;
    ResidentArray<ourSettingsRecord> programs;
    std::unique_ptr<DspValues> dspValues;
    std::unique_ptr<bool[]> sliderChanged;
    std::unique_ptr<bool[]> sliderRandomized;
    std::unique_ptr<float[]> sliderUndoValue;
    bool tempoSyncOn = false;
    int32_t presetIndex = 0;
    float syncSavedMin[kNumSliders] = {};
    float syncSavedMax[kNumSliders] = {};
    float syncSavedCurrent[kNumSliders] = {};
    char syncSavedDesc[kNumSliders][kDescLen] = {};
    int16_t syncSavedHzRpts[kNumModules] = {};
    // Per program: it was left while synced (or restored so), and these are
    // the saves its way back needs with the undo fields of its record
    // (stateLock). Not used for the current program, whose saves are above.
    struct LeftSynced {
        bool held = false;
        SyncSaves saves{};
    };
    std::unique_ptr<LeftSynced[]> leftSynced_;
    bool Learning = false;
    int32_t Learner = -1;
    double tailSeconds = 0.0;
    struct {
        pthread_mutex_t mutex;
        int initResult = -1;
    } settingsMutex;
    // The host's last sane answer, written by the audio callback and by the
    // threads that select, restore or switch sync on; read by every thread.
    // A TempoOperation reads it once for all it computes.
    std::atomic<float> hostTempo{120.0f};
    float lastTempoSeen = 120.0f;  // stateLock; what UpdateParameters last wrote the tempo units for

    EngineRequests engineRequests;
    ourSettingsRecord renderProgram{};

    // One operation, one tempo: holds stateLock and fixes the tempo every
    // conversion inside it uses. The outermost one reads the host tempo
    // once; those nested in it (on the same thread, under the same lock)
    // share that reading, whatever the audio thread stores meanwhile.
    class TempoOperation {
    public:
        explicit TempoOperation(AVyk& fx);
        ~TempoOperation();
        TempoOperation(const TempoOperation&) = delete;
        TempoOperation& operator=(const TempoOperation&) = delete;
        float tempo() const { return fx_.operationTempo_; }

    private:
        AVyk& fx_;
        std::lock_guard<StateLock> lock_;
    };
    float operationTempo_ = 120.0f;  // stateLock
    int32_t operationDepth_ = 0;     // stateLock

    // Held by every operation that may change a parameter's value or what
    // it means (a program, a range, a unit, a link, MIDI's event list): when
    // the outermost one of this instance on a thread ends, the host hears of
    // every value it does not know (TellHostParameterValues). Another
    // instance's operations on the same thread are their own.
    class HostValues {
    public:
        explicit HostValues(AVyk& fx) : fx_(fx), mark_(fx.threadMarks_, kMarkHostValues) {}
        ~HostValues();
        HostValues(const HostValues&) = delete;
        HostValues& operator=(const HostValues&) = delete;

    private:
        AVyk& fx_;
        ThreadMarks<2>::Scope mark_;
    };
    // Held by every processing call of the host (a block in either
    // precision, an event list), whatever way it leaves: inside it the
    // thread is on the audio thread, and from its end the thread processes
    // until it has been idle for the pause. The pause is counted from the
    // end, so a call the host held up (its time request, its automation
    // handler) does not pass for one.
    class ProcessingCall {
    public:
        explicit ProcessingCall(AVyk& fx) : fx_(fx), inCallback_(fx.threadMarks_, kMarkInCallback) {}
        ~ProcessingCall() { fx_.processing_.mark(fx_.ProcessingPause()); }
        ProcessingCall(const ProcessingCall&) = delete;
        ProcessingCall& operator=(const ProcessingCall&) = delete;

    private:
        AVyk& fx_;
        ThreadMarks<2>::Scope inCallback_;  // lowered once the end is marked
    };
    float PeekParameter(int32_t slider);
    // What the host's own value of a slider rests on: while the slider's
    // master, curve, range and value are as the host's move left them, that
    // value is the host's answer.
    struct SliderPrint {
        int16_t master = 0;
        int32_t curve = 0;
        float min = 0.0f, max = 0.0f, current = 0.0f;
        bool operator==(const SliderPrint& other) const;
    };
    struct HostsOwn {
        bool held = false;
        float value = 0.0f;
        SliderPrint print;
    };
    SliderPrint PrintOf(int32_t slider);
    // The slider's normalised value as the host reads it: the host's own
    // value while it holds (which it forgets once the slider moved), else
    // `own` (caller holds stateLock).
    float HostsAnswer(int32_t slider, float own);
    // The slider's own normalised value as getParameter computes it, without
    // the repairs that stores (caller holds stateLock).
    float PeekSliderValue(int32_t slider);
    // One pass over the seven values; false when stateLock was busy on the
    // audio thread.
    bool TellHostPass(bool audio);
    // What the host was last told of each parameter, or set it to itself
    // (stateLock).
    float hostKnows_[kNumSliders] = {};
    // The host's own value of each parameter while it is the answer
    // (stateLock).
    HostsOwn hostsOwn_[kNumSliders];
    std::atomic<bool> hostValuesPending_{false};
    std::atomic<bool> tellingHost_{false};  // a thread is telling the host now
    // The slider whose value the teller is handing the host now (-1: none),
    // the value and the teller's thread; and the sliders to tell again
    // because the host set them from another thread meanwhile.
    std::atomic<int32_t> tellingSlider_{-1};
    std::atomic<float> tellingValue_{0.0f};
    std::atomic<std::thread::id> tellingThread_{};
    std::atomic<bool> retell_[kNumSliders] = {};
    // Until the constructor ends no host has the instance: nothing is told.
    bool constructed_ = false;
    // The link table as stored (for tests; the editor reads getLinkedFields).
    LinkTable getLinkTable();

    // Shared steps of the field model, the sliders and tempo sync.
    void WriteSliderLinks(int32_t slider);
    void ApplyProcessDefaults(int32_t module, int16_t oldProcess);
    void RequestDelayChanged(int32_t module);
    void SaveSliderForSync(int32_t slider);
    // The current program's sync saves as nothing saved; into and out of a
    // set (caller holds stateLock).
    void ClearSyncSaves();
    void StoreSyncSaves(SyncSaves& to) const;
    void LoadSyncSaves(const SyncSaves& from);
    // The current program stops being current, or is overwritten: the slider
    // moves still pending were made on it and reach its fields now, and it
    // keeps its way back when sync is on. The program becoming current
    // takes its own way back, if it has one (true).
    void LeaveCurrentProgram();
    bool TakeSyncSavesOf(int32_t program);
    // What came in from outside: records written over programs[first] ..
    // programs[first + count - 1] (the chunk's record `chunkFirst` over
    // `first`), the sync block that came with them, and the program to
    // make current (-1: the current one stays).
    struct Incoming {
        int32_t first = 0;
        int32_t count = 0;
        int64_t chunkFirst = 0;
        SyncBlock sync;
        int32_t select = -1;
    };
    // The one way in for every program from outside (a program or bank
    // chunk, a legacy file), under a ProgramSwitch, after LeaveCurrentProgram
    // and once the records are written: the programs overwritten lose their
    // ways back, every record passes the gate (MakeProgramUsable), the block
    // gives the ways back it holds (through the gate too) and the switch,
    // and then the program to select becomes current and takes the switch.
    // No other program changes.
    void ProgramsCameIn(const Incoming& in);
    void TakeWaysBack(const Incoming& in);
    // The slider's master is shown in tempo units, so its fields follow the
    // tempo (caller holds stateLock).
    bool FollowsTempo(int32_t slider) const;
    // Chunk save of the sync block (see kSyncBlockMagic).
    uint32_t WriteSyncBlock(uint8_t* at, bool isPreset);
    // The host's tempo of now, asked on this thread when it is neither the
    // audio thread nor holding stateLock: before a selection, a restore or
    // switching sync on takes any lock.
    void AskHostTempo();
    // The link rules' steps; caller holds stateLock.
    int32_t MasterSliderOf(int32_t link);
    bool HasSlaves(int32_t slider);
    void StoreRatio(int32_t slider, int32_t index, float ratio);
    FieldList FollowMaster(int32_t module, int32_t field, bool slavesFollow);

    StateLock stateLock_;
    EditorNews editorNews_;
    // Per thread: inside a processing call of this instance (ProcessingCall);
    // inside an operation that tells the host (HostValues).
    enum { kMarkInCallback, kMarkHostValues };
    ThreadMarks<2> threadMarks_;
    ProcessingThreads processing_;
    std::atomic<bool> deferredHostRefresh_{false};
    std::atomic<bool> hostDisplayPending_{false};
    std::atomic<bool> editorShown_{false};
    std::atomic<std::thread::id> uiThread_{};  // where the editor last opened
    std::atomic<int32_t> clipLightCalls_{0};
    std::atomic<uint32_t> dryBlocks_{0};
    std::atomic<std::thread::id> hookLockHolder_{};
    // The slider-clamp lines: kept under stateLock, moved out and printed
    // by one thread at a time with no lock held the audio thread takes.
    DeferredLines deferredLines_;  // stateLock
    DeferredLines linesToPrint_;   // printing_
    std::mutex printing_;
    std::atomic<bool> linesKept_{false};
    // Scratch the callback uses for a missing host input, sized with the
    // engine's buffers so the callback never allocates.
    std::unique_ptr<float[]> silence_;
    int32_t silenceFrames_ = 0;
};

// Held for a wholesale change of the current program: takes settingsMutex
// (when it exists) and stateLock in that order, and before it lets audio in
// again hands the result to the engine, so no block sees half of it.
class ProgramSwitch {
public:
    explicit ProgramSwitch(AVyk& fx) : fx_(fx), locked_(fx.lockSettings()) { fx_.stateLock().lock(); }
    ~ProgramSwitch() {
        fx_.CommitToEngine(true);
        fx_.stateLock().unlock();
        if (locked_) fx_.unlockSettings();
        // What normalising reported, now that audio may run again.
        fx_.FlushDeferredMessages();
    }
    ProgramSwitch(const ProgramSwitch&) = delete;
    ProgramSwitch& operator=(const ProgramSwitch&) = delete;

private:
    AVyk& fx_;
    bool locked_;
};

}  // namespace vyk
