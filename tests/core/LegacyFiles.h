// Legacy program files written for tests: a plausible program of the older
// generation in its big-endian layout, of any size and format byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "tests/core/RecordCodec.h"

namespace vyk::test {

// Where a legacy file keeps each number and where the record keeps it:
// file offset, record offset, element width, element count.
struct Mapping {
    const char* field;
    uint32_t file, record, width, count;
};
inline constexpr Mapping kLegacyMappings[] = {
    {"flags", 14, 8, 2, 1},
    {"rate", 16, 12, 4, 1},
    {"accPhase", 156, 16, 4, 16},
    {"chanOutAmp", 284, 80, 4, 16},
    {"chanOutBtn", 348, 144, 2, 16},
    {"DCoffset", 384, 176, 4, 8},
    {"dest", 512, 208, 2, 16},
    {"envFolFract", 608, 240, 4, 8},
    {"envFolThresh", 640, 272, 4, 8},
    {"fBtn", 672, 304, 2, 8},
    {"filterFreq", 688, 320, 4, 8},
    {"filterQ", 848, 352, 4, 8},
    {"freq", 944, 384, 4, 8},
    {"initPhase", 1040, 416, 4, 8},
    {"maxDelaySamples", 1072, 448, 4, 1},
    {"mod", 1076, 452, 2, 16},
    {"modAmp", 1108, 484, 4, 16},
    {"note", 1300, 548, 2, 8},
    {"numAmpIns", 1316, 564, 2, 16},
    {"numFilterPitchIns", 1412, 596, 2, 16},
    {"numPitchIns", 1580, 628, 2, 16},
    {"numRpts", 1644, 660, 4, 8},
    {"oct", 1676, 692, 2, 8},
    {"oscOn", 1692, 708, 2, 8},
    {"phaseDist", 1772, 724, 4, 8},
    {"pitch", 1868, 756, 4, 16},
    {"pitchTrackHigh", 1996, 820, 4, 8},
    {"pitchTrackInt", 2028, 852, 4, 8},
    {"pitchTrackLow", 2060, 884, 4, 8},
    {"power", 2092, 916, 4, 8},
    {"process", 2188, 948, 2, 8},
    {"quant", 2204, 964, 4, 8},
    {"TC", 2364, 996, 4, 8},
    {"wave", 2396, 1028, 2, 8},
    {"kOnnS", 2412, 1044, 2, 8},
    {"kNoteBtnS", 2428, 1060, 2, 8},
    {"kFreqBtnS", 2444, 1076, 2, 8},
    {"kLRBtnS", 2460, 1092, 2, 16},
    {"kHzRptsS", 2556, 1124, 2, 8},
    {"marked", 3884, 1140, 2, 96},
    {"sliderMin", 4076, 1364, 4, 6},
    {"sliderMax", 4100, 1392, 4, 6},
    {"sliderCurrent", 4124, 1420, 4, 6},
    {"linkScaling", 4396, 1832, 4, 96},
};
inline constexpr Mapping kLegacyTrailer[] = {
    {"lastBuffer", 4780, 2280, 2, 1},
    {"disposedFlag", 4784, 2284, 4, 1},
    {"token", 4788, 2288, 4, 1},
};

// A legacy file of `size` bytes holding the numbers of a record (its first
// six sliders), without texts.
inline std::vector<uint8_t> LegacyFileFrom(const void* record, size_t size = 5756, uint8_t format = 3) {
    std::vector<uint8_t> f(size, 0);
    f[1] = format;
    const uint8_t* r = static_cast<const uint8_t*>(record);
    auto copy = [&](const Mapping& m) {
        for (uint32_t i = 0; i < m.count; ++i) {
            const uint32_t at = m.file + i * m.width;
            if (at + m.width > size) return;
            uint32_t v = 0;
            std::memcpy(&v, r + m.record + i * m.width, m.width);  // little-endian host
            for (uint32_t b = 0; b < m.width; ++b) f[at + b] = uint8_t(v >> (8 * (m.width - 1 - b)));
        }
    };
    for (const Mapping& m : kLegacyMappings) copy(m);
    for (const Mapping& m : kLegacyTrailer) copy(m);
    return f;
}

// A plausible legacy program: module 0 passes the inputs through, slider 0
// drives its left output level, texts in place.
inline std::vector<uint8_t> PlausibleFile(size_t size, uint8_t format = 3) {
    std::vector<uint8_t> f(size, 0);
    auto put16 = [&](size_t at, uint16_t v) { PutBig16(&f[at], v); };
    auto put32 = [&](size_t at, uint32_t v) { PutBig32(&f[at], v); };
    auto putF = [&](size_t at, float v) {
        uint32_t b;
        std::memcpy(&b, &v, 4);
        put32(at, b);
    };
    f[1] = format;
    put16(14, 0x0300);
    put32(16, 44100);
    put32(1072, 1);
    put16(1692, 1);                                        // oscOn[0]
    put16(2396, 6);                                        // wave[0] Stereo In
    put16(2188, 1);                                        // process[0]
    put16(348, 1), put16(350, 1);                          // chanOutBtn[0][0..1]
    putF(284, 0.8f), putF(288, 0.8f);                      // chanOutAmp[0][0..1]
    put16(1076, 1), put16(1078, 1);                        // mod[0][0..1]
    for (int m = 0; m < 8; ++m) putF(2204 + 4 * m, 1.0f);  // quant
    put16(3884, 8 + 25);                                   // marked[0][0]: module 0 left level
    putF(4076, 0.0f), putF(4100, 100.0f), putF(4124, 80.0f);
    putF(4396, 1.0f);
    std::memcpy(&f[4148], "Level %", 7);
    std::memcpy(&f[4238], "An old program", 14);
    return f;
}

}  // namespace vyk::test
