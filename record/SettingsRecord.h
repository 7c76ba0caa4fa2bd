// One program: the fixed 2500-byte record every part of the plug-in shares.
// The byte layout is what host chunks, legacy imports and the factory banks
// depend on, so every offset is pinned with static_assert below.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace vyk {

// Dimensions.
constexpr int kNumModules = 8;
constexpr int kNumChannels = 2;
constexpr int kNumMods = 2;
constexpr int kNumSliders = 7;
constexpr int kNumLinks = 16;
constexpr int kNumPrograms = 353;
constexpr int kNumCategories = 24;

constexpr int kDescLen = 32;
constexpr int kCommentLen = 160;
constexpr int kCategoryLen = 32;
constexpr int kNameLen = 64;

// Sources (`wave`): menu values, separators at 2, 7 and 13.
enum : int16_t {
    kWaveNoOsc = 1,
    kWaveLeftIn = 3,
    kWaveRightIn = 4,
    kWaveLRIn = 5,
    kWaveStereoIn = 6,
    kWaveSine = 8,
    kWaveTriangle = 9,
    kWaveSquare = 10,
    kWaveSaw = 11,
    kWaveNoise = 12,
    kWaveSineLFO = 14,
};

// Processes (`process`): menu values, separators at 2, 6, 10 and 13.
enum : int16_t {
    kProcNotUsed = 0,
    kProcNoProcess = 1,
    kProcEnvFollow = 3,
    kProcPitchTrack = 4,
    kProcQuantizeFrq = 5,
    kProcDCOffset = 7,
    kProcPhaseShape = 8,
    kProcRaiseToPwr = 9,
    kProcDelay = 11,
    kProcSampHold = 12,
    kProcLowPass = 14,
    kProcHighPass = 15,
    kProcBandPass = 16,
};
constexpr int kNumProcessValues = kProcBandPass + 1;  // 0 to 16

// Modulation types (`mod`): menu values, separators at 2, 7, 11, 14, 17 and 20.
enum : int16_t {
    kModNoMod = 1,
    kModAmplMod = 3,
    kModRingMod = 4,
    kModMix = 5,
    kModPanMod = 6,
    kModFreqMod = 8,
    kModDelayMod = 9,
    kModSHMod = 10,
    kModPhaseMod = 12,
    kModPowerMod = 13,
    kModFilterFrq = 15,
    kModFilterQ = 16,
    kModModAMod = 18,
    kModModBMod = 19,
    kModDestHint = 21,  // menu hint only; never stored
};

// Notes (`note`, stored 0..11).
enum : int16_t {
    kNoteC = 0,
    kNoteCSharp,
    kNoteD,
    kNoteDSharp,
    kNoteE,
    kNoteF,
    kNoteFSharp,
    kNoteG,
    kNoteGSharp,
    kNoteA,
    kNoteASharp,
    kNoteB,
};

// Octaves (`oct`).
constexpr int16_t kOctMin = -3;
constexpr int16_t kOctMax = 8;
constexpr int16_t kOctRef = 4;

// Frequency units (`fBtn`, `panel.kHzRptsS`). 0 and 2 act as Hz.
enum : int16_t {
    kFreqUnitHz = 1,
    kFreqUnitBPM = 3,
    kFreqUnitTempo = 4,
};

// Time units (`tcBtn`).
enum : int16_t {
    kTimeUnitMs = 1,
    kTimeUnitTempo = 2,
};

// Module field codes. 0, 10, 12, 19, 22 and anything above 27 name nothing.
enum : int32_t {
    kFieldOscOn = 1,
    kFieldWave = 2,
    kFieldProcess = 3,
    kFieldNoteBtn = 4,
    kFieldNote = 5,
    kFieldOct = 6,
    kFieldFreqBtn = 7,
    kFieldFreq = 8,
    kFieldHzRpts = 9,
    kFieldPhase = 11,
    kFieldTC = 13,
    kFieldQ = 14,
    kFieldModA = 15,
    kFieldModB = 16,
    kFieldDestA = 17,
    kFieldModAmpA = 18,
    kFieldDestB = 20,
    kFieldModAmpB = 21,
    kFieldOutBtnL = 23,
    kFieldOutBtnR = 24,
    kFieldOutAmpL = 25,
    kFieldOutAmpR = 26,
    kFieldTcBtn = 27,
};

// The number fields: typed as numbers, and the only fields a slider link
// may drive.
inline constexpr int32_t kNumberFields[] = {kFieldFreq,    kFieldPhase,   kFieldTC,      kFieldQ,
                                            kFieldModAmpA, kFieldModAmpB, kFieldOutAmpL, kFieldOutAmpR};
constexpr int kNumNumberFields = int(std::size(kNumberFields));
// The menu fields: their value is the position of a menu's item from 1.
inline constexpr int32_t kMenuFields[] = {kFieldWave, kFieldProcess, kFieldNote,  kFieldOct,   kFieldHzRpts,
                                          kFieldModA, kFieldModB,    kFieldDestA, kFieldDestB, kFieldTcBtn};
constexpr int kNumMenuFields = int(std::size(kMenuFields));

constexpr bool IsNumberField(int32_t field) {
    for (int32_t f : kNumberFields)
        if (f == field) return true;
    return false;
}
constexpr bool IsMenuField(int32_t field) {
    for (int32_t f : kMenuFields)
        if (f == field) return true;
    return false;
}

// Link codes: 8 + 30 x module + field; 0 ends a slider's list.
constexpr int32_t kLinkBase = 8;
constexpr int32_t kLinkStride = 30;
constexpr int32_t LinkFromField(int32_t module, int32_t field) { return kLinkBase + kLinkStride * module + field; }
constexpr int32_t LinkModule(int32_t link) { return (link - kLinkBase) / kLinkStride; }
constexpr int32_t LinkX(int32_t link) { return (link - kLinkBase) % kLinkStride; }
// A link that may act: module 0..7 and a field links can address. Anything
// else (codes from chunks or legacy files) is kept as stored but inert.
constexpr bool IsUsableLink(int32_t link) {
    return link >= kLinkBase && link < kLinkBase + kLinkStride * kNumModules && IsNumberField(LinkX(link));
}

// Slider curves (per slider number, owned by the plug-in object).
enum : int32_t {
    kCurveLinear = 0,
    kCurveCubic = 1,
    kCurveSquare = 2,
};

// Sentinels.
constexpr float kUndoNone = -1.0f;
constexpr int16_t kUndoNone16 = -1;
constexpr float kSyncSavedNone = -3726403.0f;  // bits 0xCA63710C
constexpr char kSyncSavedDescNone[8] = {'h', 'e', '3', 'f', 'h', 'x', 'y', '\0'};
constexpr uint8_t kMidiCCNone = 123;

// Format flags.
constexpr int16_t kOwnFlagsMask = 0x0007;
constexpr int16_t kFormatFlags = 0x0300;
constexpr int16_t kStereoFormat = 0x0100;

constexpr int16_t kRecordVersion = 10;
constexpr int32_t kVykId = 314159265;

struct ourSettingsRecord {
    int16_t version;
    int16_t gapAfterVersion;
    int32_t VYKID;
    int16_t flags;
    int16_t gapAfterFlags;
    int32_t rate;
    float accPhase[kNumModules][kNumChannels];
    float chanOutAmp[kNumModules][kNumChannels];
    int16_t chanOutBtn[kNumModules][kNumChannels];
    float DCoffset[kNumModules];
    int16_t dest[kNumModules][kNumMods];
    float envFolFract[kNumModules];
    float envFolThresh[kNumModules];
    int16_t fBtn[kNumModules];
    float filterFreq[kNumModules];
    float filterQ[kNumModules];
    float freq[kNumModules];
    float initPhase[kNumModules];
    int32_t maxDelaySamples;
    int16_t mod[kNumModules][kNumMods];
    float modAmp[kNumModules][kNumMods];
    int16_t note[kNumModules];
    int16_t numAmpIns[kNumModules][kNumChannels];
    int16_t numFilterPitchIns[kNumModules][kNumChannels];
    int16_t numPitchIns[kNumModules][kNumChannels];
    float numRpts[kNumModules];
    int16_t oct[kNumModules];
    int16_t oscOn[kNumModules];
    float phaseDist[kNumModules];
    float pitch[kNumModules][kNumChannels];
    int32_t pitchTrackHigh[kNumModules];
    float pitchTrackInt[kNumModules];
    int32_t pitchTrackLow[kNumModules];
    float power[kNumModules];
    int16_t process[kNumModules];
    float quant[kNumModules];
    float TC[kNumModules];
    int16_t wave[kNumModules];
    struct {
        int16_t kOnnS[kNumModules];
        int16_t kNoteBtnS[kNumModules];
        int16_t kFreqBtnS[kNumModules];
        int16_t kLRBtnS[kNumModules][kNumChannels];
        int16_t kHzRptsS[kNumModules];
        int16_t marked[kNumSliders][kNumLinks];
        float sliderMin[kNumSliders];
        float sliderMax[kNumSliders];
        float sliderCurrent[kNumSliders];
        char kDescS[kNumSliders][kDescLen];
        char kCommentS[kCommentLen];
        float linkScaling[kNumSliders][kNumLinks];
    } panel;
    int16_t lastBuffer;
    int16_t gapAfterLastBuffer;
    int32_t disposedFlag;
    int32_t token;
    int16_t tcBtn[kNumModules];
    float tcUndo[kNumModules];
    float freqUndo[kNumModules];
    int16_t fBtnUndo[kNumModules];
    int16_t tcBtnUndo[kNumModules];
    char categorySav[kCategoryLen];
    char nameSav[kNameLen];
};

using SettingsPanel = decltype(ourSettingsRecord::panel);

#define VYK_AT(field, off) static_assert(offsetof(ourSettingsRecord, field) == (off), #field)
static_assert(sizeof(ourSettingsRecord) == 2500, "record size");
static_assert(sizeof(SettingsPanel) == 1236, "panel size");
VYK_AT(version, 0);
VYK_AT(gapAfterVersion, 2);
VYK_AT(VYKID, 4);
VYK_AT(flags, 8);
VYK_AT(gapAfterFlags, 10);
VYK_AT(rate, 12);
VYK_AT(accPhase, 16);
VYK_AT(chanOutAmp, 80);
VYK_AT(chanOutBtn, 144);
VYK_AT(DCoffset, 176);
VYK_AT(dest, 208);
VYK_AT(envFolFract, 240);
VYK_AT(envFolThresh, 272);
VYK_AT(fBtn, 304);
VYK_AT(filterFreq, 320);
VYK_AT(filterQ, 352);
VYK_AT(freq, 384);
VYK_AT(initPhase, 416);
VYK_AT(maxDelaySamples, 448);
VYK_AT(mod, 452);
VYK_AT(modAmp, 484);
VYK_AT(note, 548);
VYK_AT(numAmpIns, 564);
VYK_AT(numFilterPitchIns, 596);
VYK_AT(numPitchIns, 628);
VYK_AT(numRpts, 660);
VYK_AT(oct, 692);
VYK_AT(oscOn, 708);
VYK_AT(phaseDist, 724);
VYK_AT(pitch, 756);
VYK_AT(pitchTrackHigh, 820);
VYK_AT(pitchTrackInt, 852);
VYK_AT(pitchTrackLow, 884);
VYK_AT(power, 916);
VYK_AT(process, 948);
VYK_AT(quant, 964);
VYK_AT(TC, 996);
VYK_AT(wave, 1028);
VYK_AT(panel, 1044);
VYK_AT(panel.kOnnS, 1044);
VYK_AT(panel.kNoteBtnS, 1060);
VYK_AT(panel.kFreqBtnS, 1076);
VYK_AT(panel.kLRBtnS, 1092);
VYK_AT(panel.kHzRptsS, 1124);
VYK_AT(panel.marked, 1140);
VYK_AT(panel.sliderMin, 1364);
VYK_AT(panel.sliderMax, 1392);
VYK_AT(panel.sliderCurrent, 1420);
VYK_AT(panel.kDescS, 1448);
VYK_AT(panel.kCommentS, 1672);
VYK_AT(panel.linkScaling, 1832);
VYK_AT(lastBuffer, 2280);
VYK_AT(gapAfterLastBuffer, 2282);
VYK_AT(disposedFlag, 2284);
VYK_AT(token, 2288);
VYK_AT(tcBtn, 2292);
VYK_AT(tcUndo, 2308);
VYK_AT(freqUndo, 2340);
VYK_AT(fBtnUndo, 2372);
VYK_AT(tcBtnUndo, 2388);
VYK_AT(categorySav, 2404);
VYK_AT(nameSav, 2436);
#undef VYK_AT

// The float whose bit pattern is b0 b1 b2 b3, most significant byte first.
// A bit copy, so every factory value is exact on any host.
inline float b2f(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
    const uint32_t bits = (uint32_t(b0) << 24) | (uint32_t(b1) << 16) | (uint32_t(b2) << 8) | uint32_t(b3);
    return std::bit_cast<float>(bits);
}

inline uint32_t FloatBits(float f) { return std::bit_cast<uint32_t>(f); }

// Length of a text stored in a fixed field: a text that fills its field has
// no terminator, so every reader stops at the field's width.
inline size_t FieldTextLen(const char* field, size_t width) {
    const void* nul = std::memchr(field, 0, width);
    return nul ? size_t(static_cast<const char*>(nul) - field) : width;
}

// A factory bank: fills consecutive records from programs[presetcount] on
// and answers presetcount plus the number it wrote.
using BankFunction = int32_t (*)(ourSettingsRecord* programs, int32_t presetcount);

// Module m owns two delay lines: it is on and delays or tracks pitch.
inline bool UsesDelayLines(const ourSettingsRecord& p, int m) {
    return p.oscOn[m] != 0 && (p.process[m] == kProcDelay || p.process[m] == kProcPitchTrack);
}

// Copies a record text into a caller's buffer: at most maxChars characters
// and a terminator, never past the record field.
inline void CopyFieldText(char* dst, size_t maxChars, const char* field, size_t width) {
    size_t n = FieldTextLen(field, width);
    if (n > maxChars) n = maxChars;
    std::memcpy(dst, field, n);
    dst[n] = 0;
}

// Stores a text into a record field: at most `chars` characters of it, the
// rest of the field cleared, so a text cut short is still terminated.
inline void StoreFieldText(char* field, size_t width, const char* text, size_t chars) {
    std::memset(field, 0, width);
    if (text) std::memcpy(field, text, strnlen(text, chars < width ? chars : width));
}

// Entries of a slider's link list up to its first 0.
inline int32_t LinkCount(const int16_t (&links)[kNumLinks]) {
    int32_t n = 0;
    while (n < kNumLinks && links[n] != 0) ++n;
    return n;
}

// Fills a record with the defaults of an empty program. Writes only the
// fields an empty program defines; everything else keeps what it held.
void FillEmptySettings(ourSettingsRecord& rec, int32_t hostRate, int16_t formatFlags);

}  // namespace vyk
