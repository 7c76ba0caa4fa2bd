// Import of a program file of the product's older generation: a big-endian
// record of its own layout with six sliders, read whole and mapped field by
// field into the current program.
#include <cstring>

#include "core/AVyk.h"
#include "core/ByteOrder.h"
#include "core/LegacyImport.h"
#include "platform/Files.h"

namespace vyk {

namespace {

// Where each field lies in a legacy file.
namespace legacy {
constexpr size_t kFlags = 14, kRate = 16;
constexpr size_t kAccPhase = 156, kChanOutAmp = 284, kChanOutBtn = 348, kDCoffset = 384, kDest = 512;
constexpr size_t kEnvFolFract = 608, kEnvFolThresh = 640, kFBtn = 672, kFilterFreq = 688, kFilterQ = 848;
constexpr size_t kFreq = 944, kInitPhase = 1040, kMaxDelaySamples = 1072, kMod = 1076, kModAmp = 1108;
constexpr size_t kNote = 1300, kNumAmpIns = 1316, kNumFilterPitchIns = 1412, kNumPitchIns = 1580;
constexpr size_t kNumRpts = 1644, kOct = 1676, kOscOn = 1692, kPhaseDist = 1772, kPitch = 1868;
constexpr size_t kPitchTrackHigh = 1996, kPitchTrackInt = 2028, kPitchTrackLow = 2060, kPower = 2092;
constexpr size_t kProcess = 2188, kQuant = 2204, kTC = 2364, kWave = 2396;
constexpr size_t kOnnS = 2412, kNoteBtnS = 2428, kFreqBtnS = 2444, kLRBtnS = 2460, kHzRptsS = 2556;
constexpr size_t kMarked = 3884, kSliderMin = 4076, kSliderMax = 4100, kSliderCurrent = 4124;
constexpr size_t kDesc = 4148, kDescWidth = 15, kComment = 4238, kCommentWidth = 158, kCommentMax = 157;
constexpr size_t kLinkScaling = 4396;
constexpr size_t kLastBuffer = 4780, kDisposedFlag = 4784, kToken = 4788;
constexpr int kSliders = 6;
}  // namespace legacy

// Reads big-endian fields of a file; a field that does not lie wholly
// inside the file is not read, and its destination keeps what it held.
class LegacyReader {
public:
    LegacyReader(const uint8_t* bytes, size_t count) : bytes_(bytes), count_(bytes ? count : 0) {}

    bool Has(size_t offset, size_t width) const { return offset <= count_ && width <= count_ - offset; }

    void Get(size_t offset, int16_t& v) const {
        if (Has(offset, 2)) v = int16_t(ReadBig16(bytes_ + offset));
    }
    void Get(size_t offset, int32_t& v) const {
        if (Has(offset, 4)) v = int32_t(ReadBig32(bytes_ + offset));
    }
    void Get(size_t offset, float& v) const {
        if (!Has(offset, 4)) return;
        const uint32_t bits = ReadBig32(bytes_ + offset);
        std::memcpy(&v, &bits, 4);
    }
    // A text of at most `width` bytes, up to its first NUL, control
    // characters made blanks, into a field of `fieldSize` bytes (always
    // terminated, the rest of the field cleared).
    void GetText(size_t offset, size_t width, size_t maxChars, char* field, size_t fieldSize) const {
        char text[legacy::kCommentWidth + 1] = {};
        const size_t avail = offset < count_ ? std::min(width, count_ - offset) : 0;
        if (avail) std::memcpy(text, bytes_ + offset, avail);
        makereadable(text, avail);
        size_t n = FieldTextLen(text, avail);
        if (n > maxChars) n = maxChars;
        if (n > fieldSize - 1) n = fieldSize - 1;
        std::memset(field, 0, fieldSize);
        std::memcpy(field, text, n);
    }

private:
    const uint8_t* bytes_;
    size_t count_;
};

}  // namespace

char* makereadable(char* text, size_t maxLen) {
    if (!text) return text;
    for (size_t i = 0; i < maxLen && text[i] != 0; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 32 || c == 127) text[i] = ' ';
    }
    return text;
}

bool IsLegacyProgramFile(const uint8_t* bytes, size_t count) {
    return bytes && count >= kLegacyMinFileBytes && IsLegacyFormat(bytes[kLegacyFormatOffset]);
}

void AVyk::LoadOldSettings(const uint8_t* bytes, size_t count) {
    using namespace legacy;
    std::lock_guard<StateLock> g(stateLock());
    ourSettingsRecord& p = *currentSettings;
    const LegacyReader in(bytes, count);

    p.version = kRecordVersion;
    p.VYKID = kVykId;
    in.Get(kFlags, p.flags);
    in.Get(kRate, p.rate);
    in.Get(kMaxDelaySamples, p.maxDelaySamples);
    in.GetText(kComment, kCommentWidth, kCommentMax, p.panel.kCommentS, sizeof p.panel.kCommentS);

    for (int m = 0; m < kNumModules; ++m) {
        const size_t m2 = 2 * size_t(m), m4 = 4 * size_t(m);
        in.Get(kDCoffset + m4, p.DCoffset[m]);
        in.Get(kEnvFolFract + m4, p.envFolFract[m]);
        in.Get(kEnvFolThresh + m4, p.envFolThresh[m]);
        in.Get(kFBtn + m2, p.fBtn[m]);
        in.Get(kFilterFreq + m4, p.filterFreq[m]);
        in.Get(kFilterQ + m4, p.filterQ[m]);
        in.Get(kFreq + m4, p.freq[m]);
        in.Get(kInitPhase + m4, p.initPhase[m]);
        in.Get(kNote + m2, p.note[m]);
        in.Get(kNumRpts + m4, p.numRpts[m]);
        in.Get(kOct + m2, p.oct[m]);
        in.Get(kOscOn + m2, p.oscOn[m]);
        in.Get(kPhaseDist + m4, p.phaseDist[m]);
        in.Get(kPitchTrackHigh + m4, p.pitchTrackHigh[m]);
        in.Get(kPitchTrackInt + m4, p.pitchTrackInt[m]);
        in.Get(kPitchTrackLow + m4, p.pitchTrackLow[m]);
        in.Get(kPower + m4, p.power[m]);
        in.Get(kProcess + m2, p.process[m]);
        in.Get(kQuant + m4, p.quant[m]);
        in.Get(kTC + m4, p.TC[m]);
        in.Get(kWave + m2, p.wave[m]);
        in.Get(kOnnS + m2, p.panel.kOnnS[m]);
        in.Get(kNoteBtnS + m2, p.panel.kNoteBtnS[m]);
        in.Get(kFreqBtnS + m2, p.panel.kFreqBtnS[m]);
        in.Get(kHzRptsS + m2, p.panel.kHzRptsS[m]);
        // The older files know no time units: their times are milliseconds.
        p.tcBtn[m] = kTimeUnitMs;
        for (int c = 0; c < 2; ++c) {
            const size_t e = 2 * size_t(m) + size_t(c);  // element (m, c) of an [8][2] array
            in.Get(kAccPhase + 4 * e, p.accPhase[m][c]);
            in.Get(kChanOutAmp + 4 * e, p.chanOutAmp[m][c]);
            in.Get(kChanOutBtn + 2 * e, p.chanOutBtn[m][c]);
            in.Get(kDest + 2 * e, p.dest[m][c]);
            in.Get(kMod + 2 * e, p.mod[m][c]);
            in.Get(kModAmp + 4 * e, p.modAmp[m][c]);
            in.Get(kNumAmpIns + 2 * e, p.numAmpIns[m][c]);
            in.Get(kNumFilterPitchIns + 2 * e, p.numFilterPitchIns[m][c]);
            in.Get(kNumPitchIns + 2 * e, p.numPitchIns[m][c]);
            in.Get(kPitch + 4 * e, p.pitch[m][c]);
            in.Get(kLRBtnS + 2 * e, p.panel.kLRBtnS[m][c]);
        }
    }

    for (int s = 0; s < kSliders; ++s) {
        const size_t s4 = 4 * size_t(s);
        in.Get(kSliderMin + s4, p.panel.sliderMin[s]);
        in.Get(kSliderMax + s4, p.panel.sliderMax[s]);
        in.Get(kSliderCurrent + s4, p.panel.sliderCurrent[s]);
        in.GetText(kDesc + kDescWidth * size_t(s), kDescWidth, kDescWidth, p.panel.kDescS[s], kDescLen);
        for (int j = 0; j < kNumLinks; ++j) {
            const size_t e = kNumLinks * size_t(s) + size_t(j);  // element (s, j) of a [6][16] array
            in.Get(kLinkScaling + 4 * e, p.panel.linkScaling[s][j]);
            in.Get(kMarked + 2 * e, p.panel.marked[s][j]);
        }
    }
    // The seventh slider did not exist: it starts unlinked and empty.
    for (int s = kSliders; s < kNumSliders; ++s) {
        std::memset(p.panel.marked[s], 0, sizeof p.panel.marked[s]);
        std::memset(p.panel.linkScaling[s], 0, sizeof p.panel.linkScaling[s]);
        std::memset(p.panel.kDescS[s], 0, sizeof p.panel.kDescS[s]);
        p.panel.sliderMin[s] = p.panel.sliderMax[s] = p.panel.sliderCurrent[s] = 0.0f;
    }

    if (count > kLegacyTrailerAfterBytes) {
        in.Get(kLastBuffer, p.lastBuffer);
        in.Get(kDisposedFlag, p.disposedFlag);
        in.Get(kToken, p.token);
    }
}

int32_t AVyk::LoadOldPresetFile(const char* path) {
    HostValues tell(*this);
    platform::FileBytes file;
    const int32_t read = platform::ReadWholeFile(path, kLegacyMaxFileBytes, &file);
    switch (read) {
    case platform::kFileOk: break;
    case platform::kFileNoMemory: return kImportNoMemory;
    case platform::kFileShortRead: return kImportShortRead;
    default: return read;
    }
    if (!IsLegacyProgramFile(file.bytes.get(), file.size)) return kImportNotLegacy;

    // The program takes the file's name before it is normalised, so what
    // normalisation reports names it, not the program it replaces.
    char name[kNameLen];
    const bool named = platform::MacRomanBaseName(path, name, sizeof name);
    {
        ProgramSwitch lock(*this);
        LeaveCurrentProgram();
        LoadOldSettings(file.bytes.get(), file.size);
        if (named) StoreFieldText(currentSettings->nameSav, kNameLen, name, kNameLen - 1);
        Incoming in;
        in.first = presetIndex;
        in.count = 1;
        ProgramsCameIn(in);
    }
    file.bytes.reset();
    PostUpdate_PresetFile();
    return kImportOk;
}

}  // namespace vyk
