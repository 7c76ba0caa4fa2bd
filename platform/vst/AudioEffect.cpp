/*
 * Bridges the host's C entry points to the effect object. The constructor fills the AEffect struct
 * with static entry functions and a back pointer, and each entry finds the object through that
 * pointer and forwards the call to it. AudioEffect::dispatcher checks indices, pointers and ranges
 * before calling the virtual hooks. AudioEffectX::dispatcher handles the 2.x opcodes and passes
 * every other opcode down to the base dispatcher. Texts cross through CopyToHost and TextFromHost,
 * which convert between Mac OS Roman and UTF-8, and host services go out through callHost.
 */
#include "platform/vst/AudioEffect.h"

#include <cmath>
#include <cstring>

#include "platform/text/MacRoman.h"

namespace vst {
namespace {

// A null AEffect or a null object pointer gives null, and every entry then does nothing, returning
// 0 or 0.0f.
AudioEffect* Self(AEffect* e) { return e ? static_cast<AudioEffect*>(e->object) : nullptr; }

intptr_t DispatchEntry(AEffect* e, int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt) {
    AudioEffect* self = Self(e);
    if (!self) return 0;
    // close() runs through the dispatcher while the object is still alive; the instance is then
    // deleted here, so nothing after this line may use self.
    if (opcode == effClose) {
        self->dispatcher(opcode, index, value, ptr, opt);
        delete self;
        return 1;
    }
    return self->dispatcher(opcode, index, value, ptr, opt);
}

void ProcessReplacingEntry(AEffect* e, float** in, float** out, int32_t frames) {
    if (AudioEffect* self = Self(e)) self->processReplacing(in, out, frames);
}

// Old hosts may still call the accumulating entry; the effect always
// replaces, which is what every 2.4 host asks for.
void ProcessEntry(AEffect* e, float** in, float** out, int32_t frames) { ProcessReplacingEntry(e, in, out, frames); }

void ProcessDoubleEntry(AEffect* e, double** in, double** out, int32_t frames) {
    if (AudioEffect* self = Self(e)) self->processDoubleReplacing(in, out, frames);
}

void SetParameterEntry(AEffect* e, int32_t index, float value) {
    if (AudioEffect* self = Self(e)) self->setParameter(index, value);
}

float GetParameterEntry(AEffect* e, int32_t index) {
    AudioEffect* self = Self(e);
    return self ? self->getParameter(index) : 0.0f;
}

// The plug-in's texts are Mac OS Roman; hosts read UTF-8. The plug-in writes
// into a scratch buffer of generous size; the host gets the text in UTF-8,
// whole characters only, in at most `maxBytes` bytes and a terminator, the
// room its buffer is guaranteed to have. A fill that reports failure writes
// nothing.
template <typename Fill>
bool CopyToHost(void* dst, int maxBytes, Fill fill) {
    // Zeroed so that a fill which writes nothing still yields an empty text, and conversion never
    // reads past these 256 bytes even without a terminator.
    char scratch[256] = {};
    if (!fill(scratch)) return false;
    // dstSize is maxBytes + 1: the text plus the terminator. With maxBytes 4, "Café" needs 5 UTF-8
    // bytes, so the host gets "Caf" and a terminator, never half of é.
    vyk::text::MacRomanToUtf8(scratch, sizeof scratch, static_cast<char*>(dst), size_t(maxBytes) + 1);
    return true;
}

// A text from the host, in UTF-8, as the plug-in's Mac OS Roman. Reading
// stops at the host's terminator or once `out` is full, whichever is first.
void TextFromHost(const void* src, char (&out)[256]) {
    // SIZE_MAX leaves the host's terminator, or `out` filling at 255 characters, as the only
    // limits on reading.
    vyk::text::Utf8ToMacRoman(static_cast<const char*>(src), SIZE_MAX, out, sizeof out);
}

}  // namespace

// The counts start at one input and two outputs, and the flags start with replacing on. The
// plug-in's constructor may change these through the setters.
AudioEffect::AudioEffect(HostCallback master, int32_t programs, int32_t params)
    : audioMaster(master), numPrograms(programs), numParams(params) {
    cEffect.magic = kEffectMagic;
    cEffect.dispatcher = DispatchEntry;
    cEffect.process = ProcessEntry;
    cEffect.setParameter = SetParameterEntry;
    cEffect.getParameter = GetParameterEntry;
    cEffect.numPrograms = programs;
    cEffect.numParams = params;
    cEffect.numInputs = 1;
    cEffect.numOutputs = 2;
    cEffect.ioRatio = 1.0f;
    // Self reads this back pointer on every host call.
    cEffect.object = this;
    cEffect.version = 1;
    cEffect.processReplacing = ProcessReplacingEntry;
    cEffect.processDoubleReplacing = ProcessDoubleEntry;
    cEffect.flags = effFlagsCanReplacing;
}

AudioEffect::~AudioEffect() {
    delete editor;
    editor = nullptr;
}

// Fills each non-null output channel, for numOutputs channels, with zeros; the inputs are never
// read.
void AudioEffect::processDoubleReplacing(double** /*inputs*/, double** outputs, int32_t sampleFrames) {
    if (!outputs || sampleFrames <= 0) return;
    for (int32_t c = 0; c < cEffect.numOutputs; ++c)
        if (outputs[c]) std::memset(outputs[c], 0, sizeof(double) * size_t(sampleFrames));
}

void AudioEffect::programsAreChunks(bool on) {
    // Only the one flag bit changes; the other flags keep their values.
    if (on) cEffect.flags |= effFlagsProgramChunks;
    else cEffect.flags &= ~effFlagsProgramChunks;
}

void AudioEffect::canProcessReplacing(bool on) {
    if (on) cEffect.flags |= effFlagsCanReplacing;
    else cEffect.flags &= ~effFlagsCanReplacing;
}

void AudioEffect::setEditor(AEffEditor* e) {
    // The effect owns the editor from here on, since its destructor deletes it.
    editor = e;
    if (e) cEffect.flags |= effFlagsHasEditor;
    else cEffect.flags &= ~effFlagsHasEditor;
}

intptr_t AudioEffect::callHost(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt) {
    // Without a host callback, every host service gets 0.
    return audioMaster ? audioMaster(&cEffect, opcode, index, value, ptr, opt) : 0;
}

void AudioEffect::setParameterAutomated(int32_t index, float value) {
    // The object holds the new value before the host is told of it.
    setParameter(index, value);
    callHost(audioMasterAutomate, index, 0, nullptr, value);
}

intptr_t AudioEffect::dispatcher(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt) {
    // Computed once and shared by the three parameter-text opcodes.
    const bool paramIndexOk = index >= 0 && index < numParams;
    switch (opcode) {
    case effOpen: open(); return 0;
    case effClose: close(); return 0;
    case effSetProgram:
        // A program number outside 0 to numPrograms - 1 is ignored.
        if (value >= 0 && value < numPrograms) setProgram(int32_t(value));
        return 0;
    case effGetProgram: return getProgram();
    case effSetProgramName:
        if (ptr) {
            char name[256];
            TextFromHost(ptr, name);
            setProgramName(name);
        }
        return 0;
    case effGetProgramName:
        if (ptr)
            CopyToHost(ptr, kMaxProgNameLen, [&](char* s) {
                getProgramName(s);
                return true;
            });
        return 0;
    case effGetParamLabel:
        if (ptr && paramIndexOk)
            CopyToHost(ptr, kParamStrLen, [&](char* s) {
                getParameterLabel(index, s);
                return true;
            });
        return 0;
    case effGetParamDisplay:
        if (ptr && paramIndexOk)
            CopyToHost(ptr, kParamStrLen, [&](char* s) {
                getParameterDisplay(index, s);
                return true;
            });
        return 0;
    case effGetParamName:
        if (ptr && paramIndexOk)
            CopyToHost(ptr, kParamStrLen, [&](char* s) {
                getParameterName(index, s);
                return true;
            });
        return 0;
    case effSetSampleRate: setSampleRate(opt); return 0;
    // Clamps the host's intptr_t into int32_t range; for example, -5 becomes 0.
    case effSetBlockSize: setBlockSize(value < 0 ? 0 : value > INT32_MAX ? INT32_MAX : int32_t(value)); return 0;
    case effMainsChanged:
        // A nonzero value switches the effect on, and zero switches it off.
        if (value) resume();
        else suspend();
        return 0;
    case effEditGetRect:
        if (editor && ptr) return editor->getRect(static_cast<ERect**>(ptr)) ? 1 : 0;
        // Without an editor, the host's pointer is set to null so that it reads no rectangle.
        if (ptr) *static_cast<ERect**>(ptr) = nullptr;
        return 0;
    case effEditOpen: return editor ? (editor->open(ptr) ? 1 : 0) : 0;
    case effEditClose:
        if (editor) editor->close();
        return 0;
    case effEditIdle:
        if (editor) editor->idle();
        return 0;
    case effGetChunk:
        if (!ptr) return 0;
        // A nonzero index asks for a single preset rather than the whole bank.
        return getChunk(static_cast<void**>(ptr), index != 0);
    case effSetChunk:
        // A size that is zero, negative or too large for int32_t is refused before setChunk sees
        // it.
        if (!ptr || value <= 0 || value > INT32_MAX) return 0;
        return setChunk(ptr, int32_t(value), index != 0);
    default: return 0;
    }
}

intptr_t AudioEffectX::dispatcher(int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt) {
    switch (opcode) {
    case effProcessEvents: return ptr ? processEvents(static_cast<VstEvents*>(ptr)) : 0;
    case effCanBeAutomated: return canParameterBeAutomated(index) ? 1 : 0;
    case effGetProgramNameIndexed:
        if (!ptr) return 0;
        // Returns 1 only when the fill reports success; on false, nothing reaches the host's
        // buffer.
        return CopyToHost(ptr, kMaxProgNameLen,
                          [&](char* s) { return getProgramNameIndexed(int32_t(value), index, s); })
                   ? 1
                   : 0;
    case effGetInputProperties:
        return ptr ? (getInputProperties(index, static_cast<VstPinProperties*>(ptr)) ? 1 : 0) : 0;
    case effGetOutputProperties:
        return ptr ? (getOutputProperties(index, static_cast<VstPinProperties*>(ptr)) ? 1 : 0) : 0;
    case effGetPlugCategory: return getPlugCategory();
    case effSetBypass: return setBypass(value != 0) ? 1 : 0;
    case effGetEffectName:
        if (!ptr) return 0;
        return CopyToHost(ptr, kMaxEffectNameLen, [&](char* s) { return getEffectName(s); }) ? 1 : 0;
    case effGetVendorString:
        if (!ptr) return 0;
        return CopyToHost(ptr, kMaxVendorStrLen, [&](char* s) { return getVendorString(s); }) ? 1 : 0;
    case effGetProductString:
        if (!ptr) return 0;
        return CopyToHost(ptr, kMaxProductStrLen, [&](char* s) { return getProductString(s); }) ? 1 : 0;
    case effGetVendorVersion: return getVendorVersion();
    case effCanDo: {
        if (!ptr) return 0;
        // Hosts pass a short C text; never read past what a sane one could hold.
        char text[64];
        // Copies at most 63 bytes, so a longer text reaches canDo cut to its first 63 bytes.
        const size_t n = strnlen(static_cast<const char*>(ptr), sizeof text - 1);
        std::memcpy(text, ptr, n);
        text[n] = 0;
        return canDo(text);
    }
    case effGetTailSize: return getGetTailSize();
    case effGetVstVersion: return getVstVersion();
    case effEditKeyDown:
    case effEditKeyUp: {
        if (!editor) return 0;
        VstKeyCode key;
        key.character = index;
        // A virtual key outside 0 to 255 becomes 0.
        key.virt = value < 0 || value > 255 ? 0 : int32_t(value);
        // The modifier comes from a float: NaN, negative values and values of 256 or more give 0,
        // and 3.7 gives 3.
        key.modifier = std::isfinite(opt) && opt >= 0.0f && opt < 256.0f ? int32_t(opt) : 0;
        const bool used = opcode == effEditKeyDown ? editor->onKeyDown(key) : editor->onKeyUp(key);
        return used ? 1 : 0;
    }
    case effStartProcess: return startProcess();
    case effStopProcess: return stopProcess();
    default: return AudioEffect::dispatcher(opcode, index, value, ptr, opt);
    }
}

int32_t AudioEffectX::getMasterVersion() {
    // A host that answers 0, or no host at all, is taken as version 1.
    const intptr_t v = callHost(audioMasterVersion);
    return v ? int32_t(v) : 1;
}

bool AudioEffectX::getHostVendorString(char* text) {
    // Hosts write up to 64 characters; a careless one may write more, so it
    // writes into room of our own first.
    char scratch[256] = {};
    // The host writes into zeroed scratch, so if it writes nothing, `text` ends up empty.
    const bool ok = callHost(audioMasterGetVendorString, 0, 0, scratch) != 0;
    // Cuts any overlong answer to kMaxVendorStrLen bytes. The copy below runs even when the call
    // fails.
    scratch[kMaxVendorStrLen] = 0;
    std::memcpy(text, scratch, size_t(kMaxVendorStrLen) + 1);
    return ok;
}

bool AudioEffectX::updateDisplay() { return callHost(audioMasterUpdateDisplay) != 0; }

VstTimeInfo* AudioEffectX::getTimeInfo(int32_t filter) {
    // The host answers with a pointer cast to intptr_t; 0 becomes a null pointer.
    return reinterpret_cast<VstTimeInfo*>(callHost(audioMasterGetTime, 0, filter));
}

// True when the host answers nonzero; endEdit below works the same way.
bool AudioEffectX::beginEdit(int32_t index) { return callHost(audioMasterBeginEdit, index) != 0; }
bool AudioEffectX::endEdit(int32_t index) { return callHost(audioMasterEndEdit, index) != 0; }

}  // namespace vst
