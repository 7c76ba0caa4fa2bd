/*
 * Loads a VST 2 effect from a shared object and acts as its host. load() opens the library, takes
 * an entry point defined by the library itself and calls it with hostCallback; during that call
 * the callback finds the host through a thread-local pointer, afterwards through the effect's user
 * field. The wrappers reach the effect only through its dispatcher and function pointers. The
 * callback answers the effect's requests, recording automation and edit gestures in a fixed log
 * and counting other requests in atomics, so it takes no lock whichever thread calls. The
 * destructor stops, suspends and closes the effect before unloading the library.
 */
#include "tools/HostLoader.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vykhost {

namespace {

using Entry = vst::AEffect* (*)(vst::HostCallback);

// The effect calls the host from inside its entry point, before the host
// knows its AEffect record; the callback then finds its host here.
thread_local HostedPlugin* tlsCreating = nullptr;

// Copies `text` into a host-provided buffer of `size` bytes, terminated.
void copyText(void* dest, const char* text, size_t size) {
    // A null or zero-size destination gets nothing written.
    if (!dest || size == 0) return;
    char* d = static_cast<char*>(dest);
    // One byte stays for the terminator: with size 8 and a 20-character text, 7 bytes are copied
    // and byte 7 becomes '\0'.
    size_t n = std::min(strlen(text), size - 1);
    memcpy(d, text, n);
    d[n] = '\0';
}

// dlsym on a handle also searches the library's dependencies; an entry we
// take must be defined by the library itself.
void* ownSymbol(void* library, const char* name) {
    void* sym = dlsym(library, name);
    if (!sym) return nullptr;
    struct link_map* own = nullptr;
    // The library's own link map, to compare with that of the object defining the symbol.
    if (dlinfo(library, RTLD_DI_LINKMAP, &own) != 0 || !own) return nullptr;
    Dl_info info;
    void* extra = nullptr;
    // With RTLD_DL_LINKMAP, dladdr1 stores the defining object's link map in extra.
    if (dladdr1(sym, &info, &extra, RTLD_DL_LINKMAP) == 0) return nullptr;
    // A symbol found in a dependency, such as another library's main, is not taken.
    return static_cast<struct link_map*>(extra) == own ? sym : nullptr;
}

}  // namespace

AudioBlock::AudioBlock(int32_t inputs, int32_t outputs, int32_t frames)
    : frames_(frames), storage_(size_t(inputs + outputs) * size_t(frames)) {
    // Every channel shares one buffer: input c starts at c * frames and outputs follow the inputs,
    // so with 2 inputs and 512 frames output 1 starts at (2 + 1) * 512 = 1536.
    for (int32_t c = 0; c < inputs; ++c) inputPtrs_.push_back(storage_.data() + size_t(c) * size_t(frames));
    for (int32_t c = 0; c < outputs; ++c) outputPtrs_.push_back(storage_.data() + size_t(inputs + c) * size_t(frames));
}

std::unique_ptr<HostedPlugin> HostedPlugin::load(const std::string& path, std::string* error) {
    // Each failure returns null with the reason after the path; a host already made is destroyed
    // on that return, which unloads the library.
    auto fail = [&](const std::string& why) {
        if (error) *error = path + ": " + why;
        return nullptr;
    };
    struct stat st;
    // Checking with stat first turns a missing file into a plain system message rather than a
    // loader error.
    if (stat(path.c_str(), &st) != 0) return fail(strerror(errno));
    if (!S_ISREG(st.st_mode)) return fail("not a regular file");

    // Without a slash dlopen would search the library path instead.
    const std::string openPath = path.find('/') == std::string::npos ? "./" + path : path;
    void* library = dlopen(openPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        std::string why = reason ? reason : "cannot be loaded";
        // When the loader's message begins with the open path and ": ", that prefix is removed,
        // since fail() puts the path in front itself.
        if (why.compare(0, openPath.size() + 2, openPath + ": ") == 0) why.erase(0, openPath.size() + 2);
        return fail("not a VST plug-in (" + why + ")");
    }
    std::unique_ptr<HostedPlugin> host(new HostedPlugin);
    host->path_ = path;
    host->library_ = library;

    void* sym = ownSymbol(library, "VSTPluginMain");
    // The older entry name is tried only when VSTPluginMain is absent.
    if (!sym) sym = ownSymbol(library, "main");
    if (!sym) return fail("not a VST plug-in (no VSTPluginMain or main entry)");

    // Set only around the entry call, so callbacks made during it reach this host, and an effect
    // calling later without user set gets only the fixed answers.
    tlsCreating = host.get();
    vst::AEffect* effect = reinterpret_cast<Entry>(sym)(&hostCallback);
    tlsCreating = nullptr;
    if (!effect) return fail("the plug-in created no effect");
    if (effect->magic != vst::kEffectMagic) return fail("not a VST plug-in (its effect record has a wrong magic)");
    if (!effect->dispatcher) return fail("not a VST plug-in (its effect record has no dispatcher)");
    // From here on the callback finds this host through user rather than the thread-local pointer.
    effect->user = host.get();
    host->effect_ = effect;  // from here on the destructor closes it

    // These bounds cap what AudioBlock and callers allocate from the declared counts.
    if (effect->numInputs < 0 || effect->numInputs > kMaxChannels || effect->numOutputs < 0 ||
        effect->numOutputs > kMaxChannels)
        return fail("the plug-in declares " + std::to_string(effect->numInputs) + " inputs and " +
                    std::to_string(effect->numOutputs) + " outputs (at most " + std::to_string(kMaxChannels) +
                    " each)");
    if (effect->numPrograms < 0 || effect->numPrograms > kMaxCount || effect->numParams < 0 ||
        effect->numParams > kMaxCount)
        return fail("the plug-in declares " + std::to_string(effect->numPrograms) + " programs and " +
                    std::to_string(effect->numParams) + " parameters (at most " + std::to_string(kMaxCount) + " each)");
    return host;
}

HostedPlugin::~HostedPlugin() {
    if (effect_) {
        // The reverse of starting: processing stops before the suspend, and close comes last
        // because the effect deletes itself there.
        if (processing_) stopProcess();
        if (resumed_) suspend();
        close();
    }
    // Unloading follows close, since the effect's code lives in the library.
    if (library_) dlclose(library_);
}

intptr_t HostedPlugin::dispatch(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt) const {
    // After close every dispatch returns 0 without calling the effect.
    if (!effect_) return 0;
    return effect_->dispatcher(effect_, opcode, index, value, ptr, opt);
}

void HostedPlugin::open() { dispatch(vst::effOpen); }

void HostedPlugin::close() {
    if (!effect_) return;
    dispatch(vst::effClose);
    // Cleared because the effect is gone; resetting the flags keeps the destructor from calling
    // stopProcess or suspend on it.
    effect_ = nullptr;
    resumed_ = processing_ = false;
}

void HostedPlugin::setSampleRate(float rate) {
    // Stored before the dispatch, so an effect asking audioMasterGetSampleRate during the call
    // gets the new rate.
    sampleRate_.store(rate);
    dispatch(vst::effSetSampleRate, 0, 0, nullptr, rate);
}

void HostedPlugin::setBlockSize(int32_t frames) {
    blockSize_.store(frames);
    dispatch(vst::effSetBlockSize, 0, frames);
}

void HostedPlugin::resume() {
    // Value 1 switches the effect on, 0 (in suspend) off.
    dispatch(vst::effMainsChanged, 0, 1);
    resumed_ = true;
}

void HostedPlugin::suspend() {
    dispatch(vst::effMainsChanged, 0, 0);
    resumed_ = false;
}

void HostedPlugin::startProcess() {
    dispatch(vst::effStartProcess);
    processing_ = true;
}

void HostedPlugin::stopProcess() {
    dispatch(vst::effStopProcess);
    processing_ = false;
}

bool HostedPlugin::canProcess() const { return effect_ && (effect_->processReplacing || effect_->process); }

void HostedPlugin::processReplacing(float** inputs, float** outputs, int32_t frames) const {
    // Marks the calling thread as the audio thread for the audioMasterUpdateDisplay check.
    audioThread_.store(std::this_thread::get_id(), std::memory_order_relaxed);
    if (effect_ && effect_->processReplacing) effect_->processReplacing(effect_, inputs, outputs, frames);
}

void HostedPlugin::process(AudioBlock& block, int32_t frames) const {
    if (!effect_) return;
    audioThread_.store(std::this_thread::get_id(), std::memory_order_relaxed);
    // A request beyond the buffers is cut down: 600 frames on a 512-frame block run as 512, and a
    // negative count as 0.
    frames = std::clamp(frames, 0, block.capacity());
    // Replacing is used only when the flag is set and the routine exists; the accumulating routine
    // adds to its outputs, which is why they are zeroed first.
    const bool replacing = (effect_->flags & vst::effFlagsCanReplacing) && effect_->processReplacing;
    if (!replacing)
        for (int32_t c = 0; c < block.numOutputs(); ++c) std::fill_n(block.output(c), frames, 0.0f);
    if (replacing) effect_->processReplacing(effect_, block.inputs(), block.outputs(), frames);
    else if (effect_->process) effect_->process(effect_, block.inputs(), block.outputs(), frames);
}

std::vector<std::vector<float>> HostedPlugin::render(const std::vector<std::vector<float>>& input, int64_t tailFrames,
                                                     int32_t block) {
    if (!effect_) return {};
    // Every input channel is taken to be as long as the first.
    const int64_t inFrames = input.empty() ? 0 : int64_t(input[0].size());
    const int64_t total = inFrames + std::max<int64_t>(tailFrames, 0);
    std::vector<std::vector<float>> out(size_t(effect_->numOutputs), std::vector<float>(size_t(total)));
    block = std::max(block, 1);
    AudioBlock buf(effect_->numInputs, effect_->numOutputs, block);
    for (int64_t pos = 0; pos < total; pos += block) {
        const int32_t n = int32_t(std::min<int64_t>(block, total - pos));
        // With 1000 input frames, a 100-frame tail and blocks of 512: blocks of 512, 512 and 76
        // frames with 512, 488 and 0 live frames, so the second ends in 24 frames of silence.
        const int64_t live = std::clamp<int64_t>(inFrames - pos, 0, n);
        for (int32_t c = 0; c < buf.numInputs(); ++c) {
            float* dst = buf.input(c);
            std::fill_n(dst, n, 0.0f);
            if (live > 0) {
                // Channels beyond those given reuse the last, so a single mono channel feeds every
                // input.
                const auto& src = input[std::min(size_t(c), input.size() - 1)];
                std::copy_n(src.begin() + pos, live, dst);
            }
        }
        process(buf, n);
        for (int32_t c = 0; c < buf.numOutputs(); ++c) std::copy_n(buf.output(c), n, out[size_t(c)].begin() + pos);
    }
    return out;
}

void HostedPlugin::setParameter(int32_t index, float value) const {
    if (effect_ && effect_->setParameter) effect_->setParameter(effect_, index, value);
}

float HostedPlugin::getParameter(int32_t index) const {
    return effect_ && effect_->getParameter ? effect_->getParameter(effect_, index) : 0.0f;
}

std::string HostedPlugin::text(int32_t opcode, int32_t index) const {
    // Far more room than the convention's 8 or 24 characters: the host must
    // not be the one that overruns.
    char buf[256] = {};
    dispatch(opcode, index, 0, buf);
    // Terminated even when the effect fills all 256 bytes.
    buf[sizeof buf - 1] = '\0';
    return buf;
}

std::string HostedPlugin::parameterName(int32_t index) const { return text(vst::effGetParamName, index); }
std::string HostedPlugin::parameterLabel(int32_t index) const { return text(vst::effGetParamLabel, index); }
std::string HostedPlugin::parameterDisplay(int32_t index) const { return text(vst::effGetParamDisplay, index); }

void HostedPlugin::setProgram(int32_t program) const {
    // The program change is bracketed by the begin and end calls.
    dispatch(vst::effBeginSetProgram);
    dispatch(vst::effSetProgram, 0, program);
    dispatch(vst::effEndSetProgram);
}

int32_t HostedPlugin::getProgram() const { return int32_t(dispatch(vst::effGetProgram)); }

void HostedPlugin::setProgramName(const std::string& name) const {
    // One byte more than the name limit, so copyText cuts the name to kMaxProgNameLen bytes plus
    // the terminator.
    char buf[vst::kMaxProgNameLen + 1];
    copyText(buf, name.c_str(), sizeof buf);
    dispatch(vst::effSetProgramName, 0, 0, buf);
}

std::string HostedPlugin::programName() const { return text(vst::effGetProgramName, 0); }

bool HostedPlugin::programNameIndexed(int32_t program, std::string* name, int32_t category) const {
    char buf[256] = {};
    // The category travels in the value argument; a zero answer means the effect gave no name for
    // that program.
    const intptr_t r = dispatch(vst::effGetProgramNameIndexed, program, category, buf);
    buf[sizeof buf - 1] = '\0';
    if (name) *name = buf;
    return r != 0;
}

bool HostedPlugin::getChunk(bool program, std::vector<uint8_t>* data, std::string* error) const {
    void* ptr = nullptr;
    // The effect answers the size and stores a pointer to its own data in ptr; the data is copied
    // before any other call to the effect.
    const intptr_t size = dispatch(vst::effGetChunk, program ? 1 : 0, 0, &ptr);
    const char* what = program ? "program" : "bank";
    // Zero, negative or over 256 MiB is refused before any copy.
    if (size <= 0 || size > kMaxChunkBytes) {
        if (error)
            *error = std::string("the plug-in answered a ") + what + " chunk of " + std::to_string(size) + " bytes";
        return false;
    }
    if (!ptr) {
        if (error) *error = std::string("the plug-in answered no ") + what + " chunk data";
        return false;
    }
    const uint8_t* bytes = static_cast<const uint8_t*>(ptr);
    data->assign(bytes, bytes + size);
    return true;
}

intptr_t HostedPlugin::setChunk(const std::vector<uint8_t>& data, bool program) const {
    std::vector<uint8_t> copy(data);  // the effect gets memory it may touch
    return dispatch(vst::effSetChunk, program ? 1 : 0, intptr_t(copy.size()), copy.data());
}

intptr_t HostedPlugin::processEvents(const std::vector<MidiMessage>& messages) const {
    // The records must outlive the dispatch, since the pointer list below points into them.
    std::vector<vst::VstMidiEvent> midi(messages.size());
    for (size_t i = 0; i < messages.size(); ++i) {
        vst::VstMidiEvent& e = midi[i];
        e.type = vst::kVstMidiType;
        e.byteSize = int32_t(sizeof(vst::VstMidiEvent));
        e.deltaFrames = messages[i].deltaFrames;
        e.midiData[0] = char(messages[i].status);
        e.midiData[1] = char(messages[i].data1);
        e.midiData[2] = char(messages[i].data2);
    }
    // The record ends in as many event pointers as there are events.
    std::vector<uintptr_t> storage(offsetof(vst::VstEvents, events) / sizeof(uintptr_t) +
                                   std::max<size_t>(midi.size(), 2));
    // Pointer-width words keep the record aligned for its pointers: the header's words plus one
    // slot per event, and never fewer than two slots even with no events.
    auto* events = reinterpret_cast<vst::VstEvents*>(storage.data());
    events->numEvents = int32_t(midi.size());
    auto** list = reinterpret_cast<vst::VstEvent**>(reinterpret_cast<char*>(events) + offsetof(vst::VstEvents, events));
    for (size_t i = 0; i < midi.size(); ++i) list[i] = reinterpret_cast<vst::VstEvent*>(&midi[i]);
    // The record and its events are valid only for this call.
    return dispatch(vst::effProcessEvents, 0, 0, events);
}

bool HostedPlugin::inputProperties(int32_t index, vst::VstPinProperties* out) const {
    *out = {};
    return dispatch(vst::effGetInputProperties, index, 0, out) != 0;
}

bool HostedPlugin::outputProperties(int32_t index, vst::VstPinProperties* out) const {
    *out = {};
    return dispatch(vst::effGetOutputProperties, index, 0, out) != 0;
}

intptr_t HostedPlugin::canDo(const std::string& what) const {
    // Copied so the effect gets a writable, terminated string.
    std::string copy(what);
    return dispatch(vst::effCanDo, 0, 0, copy.data());
}

intptr_t HostedPlugin::tailSize() const { return dispatch(vst::effGetTailSize); }
intptr_t HostedPlugin::vstVersion() const { return dispatch(vst::effGetVstVersion); }
intptr_t HostedPlugin::plugCategory() const { return dispatch(vst::effGetPlugCategory); }
intptr_t HostedPlugin::vendorVersion() const { return dispatch(vst::effGetVendorVersion); }
std::string HostedPlugin::effectName() const { return text(vst::effGetEffectName, 0); }
std::string HostedPlugin::vendorString() const { return text(vst::effGetVendorString, 0); }
std::string HostedPlugin::productString() const { return text(vst::effGetProductString, 0); }

std::vector<HostEvent> HostedPlugin::events() const {
    // The count can pass the capacity: after 9000 records 8192 are returned and droppedEvents
    // reports 808.
    const int64_t n = std::min<int64_t>(logCount_.load(), int64_t(kLogCapacity));
    return std::vector<HostEvent>(log_, log_ + n);
}

void HostedPlugin::clearEvents() {
    // Resetting the count makes the next record land in slot 0 again.
    logCount_.store(0);
    updateDisplays_.store(0);
    updateDisplaysOnAudio_.store(0);
    ioChanged_.store(0);
    idles_.store(0);
}

void HostedPlugin::record(HostEvent::Kind kind, int32_t index, float value) {
    // fetch_add hands each caller its own slot without a lock; past the capacity an event is only
    // counted.
    const int64_t slot = logCount_.fetch_add(1);
    if (slot < int64_t(kLogCapacity)) log_[slot] = HostEvent{kind, index, value};
}

void HostedPlugin::fillTimeInfo(vst::VstTimeInfo* info) const {
    *info = {};
    info->sampleRate = sampleRate_.load();
    info->tempo = tempo_.load();
    // The time signature is fixed at 4/4.
    info->timeSigNumerator = 4;
    info->timeSigDenominator = 4;
    info->flags = vst::kVstTempoValid | vst::kVstPpqPosValid | vst::kVstBarsValid;
}

intptr_t HostedPlugin::hostCallback(vst::AEffect* effect, int32_t opcode, int32_t index, intptr_t value, void* ptr,
                                    float opt) {
    // The effect's user field is set only after creation; until then the thread-local pointer
    // stands for the host.
    HostedPlugin* self = effect && effect->user ? static_cast<HostedPlugin*>(effect->user) : tlsCreating;
    if (self) return self->answer(opcode, index, value, ptr, opt);
    // An unknown caller still gets the host's fixed answers.
    switch (opcode) {
    case vst::audioMasterVersion: return vst::kVstVersion;
    // Answers 1 only when a buffer was given and written.
    case vst::audioMasterGetVendorString: copyText(ptr, kVendor, vst::kMaxVendorStrLen); return ptr != nullptr;
    case vst::audioMasterGetProductString: copyText(ptr, kProduct, vst::kMaxProductStrLen); return ptr != nullptr;
    case vst::audioMasterGetVendorVersion: return kVendorVersion;
    default: return 0;
    }
}

intptr_t HostedPlugin::answer(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt) {
    (void)value;
    switch (opcode) {
    // The automated value arrives in opt.
    case vst::audioMasterAutomate: record(HostEvent::Automate, index, opt); return 0;
    case vst::audioMasterVersion: return vst::kVstVersion;
    case vst::audioMasterCurrentId: return 0;
    case vst::audioMasterIdle: idles_.fetch_add(1); return 0;
    case vst::audioMasterGetTime: {
        if (!timeInfoEnabled_.load()) return 0;
        // A record per asking thread, filled now: the audio thread never
        // reads one that a setter or another thread is writing.
        thread_local vst::VstTimeInfo info;
        fillTimeInfo(&info);
        // The thread-local record outlives the call, so the pointer stays valid for the asking
        // thread; it is refilled on each request.
        return reinterpret_cast<intptr_t>(&info);
    }
    case vst::audioMasterProcessEvents: return 0;  // no MIDI out to pass on
    // Counted and accepted with 1.
    case vst::audioMasterIOChanged: ioChanged_.fetch_add(1); return 1;
    case vst::audioMasterSizeWindow: return 0;  // no window to size
    // Answered as a whole number: 44100.0 becomes 44100, and 22050.5 becomes 22050.
    case vst::audioMasterGetSampleRate: return intptr_t(sampleRate_.load());
    case vst::audioMasterGetBlockSize: return blockSize_.load();
    case vst::audioMasterGetVendorString: copyText(ptr, kVendor, vst::kMaxVendorStrLen); return ptr != nullptr;
    case vst::audioMasterGetProductString: copyText(ptr, kProduct, vst::kMaxProductStrLen); return ptr != nullptr;
    case vst::audioMasterGetVendorVersion: return kVendorVersion;
    case vst::audioMasterCanDo: {
        if (!ptr) return 0;
        const char* what = static_cast<const char*>(ptr);
        // Only these exact names get 1; every other query gets 0.
        static const char* const kYes[] = {"sendVstEvents", "sendVstMidiEvent", "sendVstTimeInfo", "startStopProcess"};
        for (const char* yes : kYes)
            if (std::strcmp(what, yes) == 0) return 1;
        return 0;
    }
    case vst::audioMasterUpdateDisplay:
        updateDisplays_.fetch_add(1);
        // Compared with the thread that ran the most recent block; before any block this never
        // matches.
        if (audioThread_.load(std::memory_order_relaxed) == std::this_thread::get_id())
            updateDisplaysOnAudio_.fetch_add(1);
        return 1;
    case vst::audioMasterBeginEdit: record(HostEvent::BeginEdit, index, 0.0f); return 1;
    case vst::audioMasterEndEdit: record(HostEvent::EndEdit, index, 0.0f); return 1;
    default: return 0;
    }
}

}  // namespace vykhost
