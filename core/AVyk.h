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
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "core/EditorModel.h"
#include "core/EditorNews.h"
#include "dsp/ResidentMemory.h"
#include "platform/vst/AudioEffect.h"
#include "record/SettingsRecord.h"

namespace vyk {

class AVykDsp;
struct DspValues;

// Sample rates and block sizes the instance accepts from a host; anything
// else is treated as no rate (44100) or limited to the largest block.
constexpr float kMaxSampleRate = 384000.0f;
constexpr int32_t kMaxBlockFrames = 8192;

// Room a caller gives getParameterDisplayX: a sign, every digit of the
// largest float and the decimals fit.
constexpr size_t kFieldTextSize = 48;

struct PresetCategory {
    char categoryName[32];
    int32_t first;
    int32_t count;
};
static_assert(sizeof(PresetCategory) == 40);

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

// Result codes of the legacy import.
constexpr int32_t kImportOk = 0;
constexpr int32_t kImportNoMemory = -108;
constexpr int32_t kImportShortRead = -2206;
constexpr int32_t kImportNotLegacy = 99;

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

class AVyk : public vst::AudioEffectX {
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
    void setBlockSize(int32_t blockSize) override;
    void processReplacing(float** inputs, float** outputs, int32_t sampleFrames) override;
    void setParameter(int32_t index, float value) override;
    float getParameter(int32_t index) override;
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
    void clearClipLight();
    bool clipLightOn() const;
    // What the editor hears of: see EditorNews.
    EditorNews& editorNews() { return editorNews_; }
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
    int32_t GetPresetCategoryIndex();
    // Who selects a program decides how the host hears of it: its own
    // selections as CautiousVstUpdateDisplay says, MIDI's from its
    // user-interface thread later (see UpdateHostDisplay). The editor's own
    // (made under EditorNews::WriterScope) it tells itself.
    enum class SelectedBy { kHost, kMidi };
    bool loadpreset(int32_t program, SelectedBy by = SelectedBy::kHost);
    // Whole program name (up to 63 characters) for the editor's lists.
    bool getProgramNameWhole(int32_t index, char* text, size_t size);
    void PostUpdate_Preset(SelectedBy by = SelectedBy::kHost);
    void PostUpdate_PresetFile();
    void CautiousVstUpdateDisplay();
    // Asks the host, whichever it is, to show the program and the
    // parameters' names anew. From the user-interface thread; a call on the
    // audio thread waits for FlushHostDisplayUpdate like MIDI's.
    void UpdateHostDisplay();
    // The update that MIDI left for the user-interface thread, if any: the
    // editor's idle sends it, or with the editor closed the next host call
    // on the editor's thread other than event delivery (RunDeferredHostWork).
    // Never on the audio thread.
    void FlushHostDisplayUpdate();
    // The editor opened or closed, on the host's user-interface thread: while
    // it is open the update MIDI leaves waits for its idle; once closed, for
    // a host call on that thread.
    void setEditorShown(bool shown);

    // ---- Module field model ---------------------------------------------
    float getParameterX(int32_t module, int32_t field);
    void getParameterDisplayX(int32_t module, int32_t field, char* text);  // text: kFieldTextSize bytes
    void setParameterX(int32_t module, int32_t field, float value);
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
    bool SetSliderMin(int32_t slider, float value);
    bool SetSliderMax(int32_t slider, float value);
    bool IsSliderActive(int32_t slider);
    void UpdateParameters();
    void RandomizeSliders();
    void UndoParameterChanges();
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
    void KillAllMarkerFields();

    // ---- What the editor shows and edits --------------------------------
    // Each takes stateLock itself, for one look or one change, and raises
    // the news the change calls for (dropped as its echo while the editor
    // holds an EditorNews::WriterScope). None is for the audio thread.
    SliderState getSliderState(int32_t slider);
    // The set value of a column: limited to the slider's range, then set as
    // host automation. False for a slider above 6 or a NaN.
    bool SetSliderValue(int32_t slider, float value);
    // At most kDescLen - 1 characters; the host's name and unit follow.
    void SetSliderDesc(int32_t slider, const char* text);
    // The whole comment needs kCommentLen + 1 bytes of `text`.
    void getComment(char* text, size_t size);
    // At most kCommentLen - 1 characters. No news: only the editor shows it.
    void SetComment(const char* text);
    // An entry of the category table, its name terminated; a zero entry
    // for a category outside 0..23.
    PresetCategory getPresetCategory(int32_t category);
    // The module's frequency as stored, in hertz.
    float getStoredFreq(int32_t module);
    ParameterTexts getParameterTexts();
    LinkTable getLinkTable();
    // The shown value of the field a link names; 0 for a code that names none.
    float getValueFromLink(int32_t link);

    // Marker clicks. A field that is no number field of a module 0..7 is
    // never linked; a link code that names none is kept as stored and
    // passed by.
    // The field becomes the master of the first free slider: range 0 to
    // twice the value it shows, its default description.
    LinkResult LinkNewMaster(int32_t module, int32_t field);
    // The field becomes a slave of the last slider in use, with the ratio
    // of its value to the master's; with no slider in use, a new master.
    LinkResult LinkSlave(int32_t module, int32_t field);
    // Removes the field's link: a master takes its slider with it (the later
    // sliders move up), a slave only its link. False when it has none.
    bool UnlinkField(int32_t module, int32_t field);

    // After the user stored a new value into a number field: a slave's
    // ratio follows the value; a master's slider takes it as its value and
    // widens its range to hold it. True when the field is a master with
    // slaves: the user is asked, and the answer calls one of the two below.
    bool StoreLinkedFieldEdit(int32_t module, int32_t field);
    // The answers. The slaves follow the master by their ratios (answers the
    // slider whose slaves moved, or -1), or they keep their values and the
    // ratios follow them (not for a master of 0).
    int32_t SlavesFollowMaster(int32_t module, int32_t field);
    void RatiosFollowSlaves(int32_t module, int32_t field);
    // After a unit menu (kFieldHzRpts or kFieldTcBtn) of `module` changed:
    // true when the field whose unit it sets is a master with slaves, and so
    // the user is asked whether the slaves' modules change alike.
    bool UnitChangeReachesSlaves(int32_t module, int32_t unitField);
    // The answer yes: a time unit that changed inverts the slaves' ratios (a
    // time in tempo units is the inverse of one in ms); answers the slaves'
    // modules other than `module`, which are to get the same menu change.
    SlaveModules CarryUnitChange(int32_t module, int32_t unitField, int32_t value, int32_t oldValue);

    // ---- Tempo sync -----------------------------------------------------
    bool getTempoSync();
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
    int32_t GetLearner();
    bool IsLearning();
    void SetLearning(bool on);
    void SetLearner(int32_t slider);
    void ParamMidiSelect(int32_t slider);
    void MidiUnassign();

    // ---- Legacy import and export ---------------------------------------
    int32_t LoadOldPresetFile(const char* path);
    void LoadOldSettings(const uint8_t* bytes, size_t count);
    void SavePresetToFile();

    // ---- Threads --------------------------------------------------------
    // The instance's limiter threshold as the core last set it.
    float limiterThreshold();
    // Host refreshes that were asked for on the audio thread run from the
    // next host call on another thread (`opcode` is that call's).
    void RunDeferredHostWork(int32_t opcode);
    bool OnAudioThread() const;
    // Blocks the callback passed through because the program was busy.
    uint32_t dryBlockCount() const { return dryBlocks_.load(std::memory_order_relaxed); }
    // Prints one line on standard output, or keeps it for the next host
    // call off the audio thread, which never prints.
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
    std::unique_ptr<int32_t[]> sliderCurve;
    bool tempoSyncOn = false;
    int32_t presetIndex = 0;
    float syncSavedMin[kNumSliders] = {};
    float syncSavedMax[kNumSliders] = {};
    float syncSavedCurrent[kNumSliders] = {};
    char syncSavedDesc[kNumSliders][kDescLen] = {};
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

    // Shared steps of the field model, the sliders and tempo sync.
    void WriteSliderLinks(int32_t slider);
    void ApplyProcessDefaults(int32_t module, int16_t oldProcess);
    void RequestDelayChanged(int32_t module);
    void SaveSliderForSync(int32_t slider);
    // The host's tempo of now, asked on this thread when it is neither the
    // audio thread nor holding stateLock: before a selection, a restore or
    // switching sync on takes any lock.
    void AskHostTempo();
    // The link rules' steps; caller holds stateLock.
    int32_t MasterSliderOf(int32_t link);
    bool HasSlaves(int32_t slider);
    void StoreRatio(int32_t slider, int32_t index, float ratio);
    int32_t FollowMaster(int32_t module, int32_t field, bool slavesFollow);

    StateLock stateLock_;
    EditorNews editorNews_;
    std::atomic<std::thread::id> audioThread_{};
    std::atomic<bool> deferredHostRefresh_{false};
    std::atomic<bool> hostDisplayPending_{false};
    std::atomic<bool> editorShown_{false};
    std::atomic<std::thread::id> uiThread_{};  // where the editor last opened
    std::atomic<int32_t> clipLightCalls_{0};
    std::atomic<uint32_t> dryBlocks_{0};
    std::atomic<std::thread::id> hookLockHolder_{};
    char deferredLines_[8][160] = {};
    int deferredLineCount_ = 0;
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
    }
    ProgramSwitch(const ProgramSwitch&) = delete;
    ProgramSwitch& operator=(const ProgramSwitch&) = delete;

private:
    AVyk& fx_;
    bool locked_;
};

}  // namespace vyk
