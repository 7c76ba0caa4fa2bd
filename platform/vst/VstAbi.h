// The binary interface between a VST 2.4 host and an effect on x86-64 Linux:
// the records and numbers both sides must agree on. Written from the
// interface's published behaviour; sizes and offsets are pinned below.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vst {

// Declared ahead so the function pointer types below can name it as their first argument before
// the record itself is laid out.
struct AEffect;

using HostCallback = intptr_t (*)(AEffect* effect, int32_t opcode, int32_t index, intptr_t value, void* ptr, float opt);
using DispatcherProc = intptr_t (*)(AEffect* effect, int32_t opcode, int32_t index, intptr_t value, void* ptr,
                                    float opt);
using ProcessProc = void (*)(AEffect* effect, float** inputs, float** outputs, int32_t sampleFrames);
using ProcessDoubleProc = void (*)(AEffect* effect, double** inputs, double** outputs, int32_t sampleFrames);
using SetParameterProc = void (*)(AEffect* effect, int32_t index, float parameter);
using GetParameterProc = float (*)(AEffect* effect, int32_t index);

// Packs four characters into one 32-bit value with the first character in the most significant
// byte. Each character passes through uint8_t first, so a char above 127 is not sign-extended into
// the higher bytes.
constexpr int32_t FourCC(char a, char b, char c, char d) {
    return int32_t((uint32_t(uint8_t(a)) << 24) | (uint32_t(uint8_t(b)) << 16) | (uint32_t(uint8_t(c)) << 8) |
                   uint32_t(uint8_t(d)));
}

// The value an effect places in AEffect::magic, made from the four characters shown.
constexpr int32_t kEffectMagic = FourCC('V', 's', 't', 'P');

// Laid out field for field as the host reads it. Any change of order, type or size moves the
// offsets the assertions below pin.
struct AEffect {
    int32_t magic;
    DispatcherProc dispatcher;
    ProcessProc process;  // deprecated accumulating process
    SetParameterProc setParameter;
    GetParameterProc getParameter;
    int32_t numPrograms;
    int32_t numParams;
    int32_t numInputs;
    int32_t numOutputs;
    int32_t flags;
    intptr_t resvd1;
    intptr_t resvd2;
    int32_t initialDelay;
    int32_t realQualities;
    int32_t offQualities;
    float ioRatio;
    void* object;
    void* user;
    int32_t uniqueID;
    int32_t version;
    ProcessProc processReplacing;
    ProcessDoubleProc processDoubleReplacing;
    char future[56];
};
// The 4-byte magic is padded to 8 so the first function pointer sits on an 8-byte boundary.
static_assert(offsetof(AEffect, dispatcher) == 8);
// Four 8-byte pointers starting at 8 end at 40, where the int32 counts begin.
static_assert(offsetof(AEffect, numPrograms) == 40);
// numPrograms, numParams, numInputs and numOutputs take 4 bytes each, so flags lands at 40 + 16 =
// 56.
static_assert(offsetof(AEffect, flags) == 56);
// flags ends at 60, and intptr_t needs 8-byte alignment, so 4 bytes of padding put resvd1 at 64.
static_assert(offsetof(AEffect, resvd1) == 64);
// Two 8-byte reserves starting at 64 end at 80.
static_assert(offsetof(AEffect, initialDelay) == 80);
// The three int32 fields fill 80 to 92, and the float follows without padding.
static_assert(offsetof(AEffect, ioRatio) == 92);
// ioRatio ends at 96, which is already 8-aligned, so object needs no padding.
static_assert(offsetof(AEffect, object) == 96);
static_assert(offsetof(AEffect, uniqueID) == 112);
// object and user fill 96 to 112, and uniqueID and version fill 112 to 120.
static_assert(offsetof(AEffect, processReplacing) == 120);
static_assert(offsetof(AEffect, processDoubleReplacing) == 128);
// The double-precision pointer ends at 136, and the 56-byte future block brings the total to 192.
static_assert(sizeof(AEffect) == 192);

// Single-bit values, so several combine in AEffect::flags with bitwise OR.
enum EffectFlags : int32_t {
    effFlagsHasEditor = 1 << 0,
    effFlagsCanReplacing = 1 << 4,
    effFlagsProgramChunks = 1 << 5,
    effFlagsIsSynth = 1 << 8,
    effFlagsNoSoundInStop = 1 << 9,
    effFlagsCanDoubleReplacing = 1 << 12,
};

// Requests from the host to the effect.
enum EffectOpcode : int32_t {
    effOpen = 0,
    effClose = 1,
    effSetProgram = 2,
    effGetProgram = 3,
    effSetProgramName = 4,
    effGetProgramName = 5,
    effGetParamLabel = 6,
    effGetParamDisplay = 7,
    effGetParamName = 8,
    // The numbering skips values such as 9 and 16 to 18. Each enumerator carries an explicit
    // number and must keep it, not follow on from the one before.
    effSetSampleRate = 10,
    effSetBlockSize = 11,
    effMainsChanged = 12,
    effEditGetRect = 13,
    effEditOpen = 14,
    effEditClose = 15,
    effEditIdle = 19,
    effGetChunk = 23,
    effSetChunk = 24,
    effProcessEvents = 25,
    effCanBeAutomated = 26,
    effString2Parameter = 27,
    effGetProgramNameIndexed = 29,
    effGetInputProperties = 33,
    effGetOutputProperties = 34,
    effGetPlugCategory = 35,
    effSetBypass = 44,
    effGetEffectName = 45,
    effGetVendorString = 47,
    effGetProductString = 48,
    effGetVendorVersion = 49,
    effCanDo = 51,
    effGetTailSize = 52,
    effGetVstVersion = 58,
    effEditKeyDown = 59,
    effEditKeyUp = 60,
    effBeginSetProgram = 67,
    effEndSetProgram = 68,
    effStartProcess = 71,
    effStopProcess = 72,
};

// Requests from the effect to the host.
enum HostOpcode : int32_t {
    audioMasterAutomate = 0,
    audioMasterVersion = 1,
    audioMasterCurrentId = 2,
    audioMasterIdle = 3,
    audioMasterGetTime = 7,
    audioMasterProcessEvents = 8,
    audioMasterIOChanged = 13,
    audioMasterSizeWindow = 15,
    audioMasterGetSampleRate = 16,
    audioMasterGetBlockSize = 17,
    audioMasterGetVendorString = 32,
    audioMasterGetProductString = 33,
    audioMasterGetVendorVersion = 34,
    audioMasterCanDo = 37,
    audioMasterUpdateDisplay = 42,
    audioMasterBeginEdit = 43,
    audioMasterEndEdit = 44,
};

// Text lengths a host provides room for (plus the terminator), in bytes of
// UTF-8, the encoding hosts on Linux read and write.
constexpr int kMaxProgNameLen = 24;
// The interface documents 8 for parameter names, labels and displays, but no
// Linux host gives that little room: hosts read up to 31 bytes and a
// terminator, the length plug-ins built with the common frameworks write.
constexpr int kMaxParamStrLen = 8;
constexpr int kParamStrLen = 31;
constexpr int kMaxVendorStrLen = 64;
constexpr int kMaxProductStrLen = 64;
constexpr int kMaxEffectNameLen = 32;

constexpr int32_t kPlugCategEffect = 1;

// The field order is top, left, bottom, right. Four int16 fields make 8 bytes with no padding.
struct ERect {
    int16_t top;
    int16_t left;
    int16_t bottom;
    int16_t right;
};
static_assert(sizeof(ERect) == 8);

enum VstEventType : int32_t { kVstMidiType = 1 };

// The common header that each VstEvents entry points to. type tells which specific 32-byte layout,
// such as VstMidiEvent, the record holds.
struct VstEvent {
    int32_t type;
    int32_t byteSize;  // size of the event after this and the previous field
    int32_t deltaFrames;
    int32_t flags;
    char data[16];
};
static_assert(sizeof(VstEvent) == 32);

// Shares its first four fields with VstEvent, so an event whose type is kVstMidiType can be read
// through this layout.
struct VstMidiEvent {
    int32_t type;
    int32_t byteSize;
    int32_t deltaFrames;
    int32_t flags;
    int32_t noteLength;
    int32_t noteOffset;
    char midiData[4];
    char detune;
    char noteOffVelocity;
    char reserved1;
    char reserved2;
};
static_assert(sizeof(VstMidiEvent) == 32);
// Six int32 fields precede the MIDI bytes: 6 × 4 = 24.
static_assert(offsetof(VstMidiEvent, midiData) == 24);

// numEvents is padded to 8 bytes so that reserved and the pointer array keep pointer alignment.
struct VstEvents {
    int32_t numEvents;
    intptr_t reserved;
    // The array is declared with 2 entries only to give the type a size. Any loop over it must be
    // bounded by numEvents, not by this array's length.
    VstEvent* events[2];  // in fact numEvents entries
};
static_assert(offsetof(VstEvents, reserved) == 8);
static_assert(offsetof(VstEvents, events) == 16);

enum VstPinFlags : int32_t {
    kVstPinIsActive = 1 << 0,
    kVstPinIsStereo = 1 << 1,
};

// A 64-byte label, two int32 fields ending at 72, an 8-byte short label ending at 80, and 48
// reserved bytes make 128.
struct VstPinProperties {
    char label[64];
    int32_t flags;
    int32_t arrangementType;
    char shortLabel[8];
    char future[48];
};
static_assert(offsetof(VstPinProperties, flags) == 64);
static_assert(offsetof(VstPinProperties, shortLabel) == 72);
static_assert(sizeof(VstPinProperties) == 128);

// Eight doubles take 64 bytes and six int32 fields take 24 more, for 88. tempo is the fifth
// double, at 4 × 8 = 32.
struct VstTimeInfo {
    double samplePos;
    double sampleRate;
    double nanoSeconds;
    double ppqPos;
    double tempo;
    double barStartPos;
    double cycleStartPos;
    double cycleEndPos;
    int32_t timeSigNumerator;
    int32_t timeSigDenominator;
    int32_t smpteOffset;
    int32_t smpteFrameRate;
    int32_t samplesToNextClock;
    int32_t flags;
};
static_assert(offsetof(VstTimeInfo, tempo) == 32);
static_assert(sizeof(VstTimeInfo) == 88);

enum VstTimeInfoFlags : int32_t {
    kVstPpqPosValid = 1 << 9,
    kVstTempoValid = 1 << 10,
    kVstBarsValid = 1 << 11,
};

// Version 2.4 expressed as 2400.
constexpr int32_t kVstVersion = 2400;

}  // namespace vst
