// The record's byte layout written out independently of the plug-in's code,
// for tests that check bytes the plug-in writes or reads: every field's
// offset, element width (1 for text and gaps) and element count.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vyk::test {

struct LayoutField {
    uint32_t offset;
    uint32_t width;
    uint32_t count;
};

inline const std::vector<LayoutField>& RecordLayout() {
    static const std::vector<LayoutField> layout = {
        {0, 2, 1},      {2, 1, 2},      {4, 4, 1},    {8, 2, 1},     {10, 1, 2},    {12, 4, 1},     {16, 4, 16},
        {80, 4, 16},    {144, 2, 16},   {176, 4, 8},  {208, 2, 16},  {240, 4, 8},   {272, 4, 8},    {304, 2, 8},
        {320, 4, 8},    {352, 4, 8},    {384, 4, 8},  {416, 4, 8},   {448, 4, 1},   {452, 2, 16},   {484, 4, 16},
        {548, 2, 8},    {564, 2, 16},   {596, 2, 16}, {628, 2, 16},  {660, 4, 8},   {692, 2, 8},    {708, 2, 8},
        {724, 4, 8},    {756, 4, 16},   {820, 4, 8},  {852, 4, 8},   {884, 4, 8},   {916, 4, 8},    {948, 2, 8},
        {964, 4, 8},    {996, 4, 8},    {1028, 2, 8}, {1044, 2, 8},  {1060, 2, 8},  {1076, 2, 8},   {1092, 2, 16},
        {1124, 2, 8},   {1140, 2, 112}, {1364, 4, 7}, {1392, 4, 7},  {1420, 4, 7},  {1448, 1, 224}, {1672, 1, 160},
        {1832, 4, 112}, {2280, 2, 1},   {2282, 1, 2}, {2284, 4, 1},  {2288, 4, 1},  {2292, 2, 8},   {2308, 4, 8},
        {2340, 4, 8},   {2372, 2, 8},   {2388, 2, 8}, {2404, 1, 32}, {2436, 1, 64},
    };
    return layout;
}

// The float fields of the record: name, offset and element count.
struct FloatField {
    const char* name;
    uint32_t offset;
    uint32_t count;
};

inline const std::vector<FloatField>& FloatFields() {
    static const std::vector<FloatField> fields = {
        {"accPhase", 16, 16},
        {"chanOutAmp", 80, 16},
        {"DCoffset", 176, 8},
        {"envFolFract", 240, 8},
        {"envFolThresh", 272, 8},
        {"filterFreq", 320, 8},
        {"filterQ", 352, 8},
        {"freq", 384, 8},
        {"initPhase", 416, 8},
        {"modAmp", 484, 16},
        {"numRpts", 660, 8},
        {"phaseDist", 724, 8},
        {"pitch", 756, 16},
        {"pitchTrackInt", 852, 8},
        {"power", 916, 8},
        {"quant", 964, 8},
        {"TC", 996, 8},
        {"sliderMin", 1364, 7},
        {"sliderMax", 1392, 7},
        {"sliderCurrent", 1420, 7},
        {"linkScaling", 1832, 112},
        {"tcUndo", 2308, 8},
        {"freqUndo", 2340, 8},
    };
    return fields;
}

inline float FloatAt(const void* record, uint32_t offset) {
    float v;
    std::memcpy(&v, static_cast<const uint8_t*>(record) + offset, 4);
    return v;
}

inline void SetFloatAt(void* record, uint32_t offset, float v) {
    std::memcpy(static_cast<uint8_t*>(record) + offset, &v, 4);
}

// The floats of a host-order record that are not finite, named for a
// failure message; empty when there are none.
inline std::string NonFiniteFloats(const void* record) {
    std::string bad;
    for (const FloatField& f : FloatFields())
        for (uint32_t i = 0; i < f.count; ++i)
            if (!std::isfinite(FloatAt(record, f.offset + 4 * i)))
                bad += std::string(f.name) + "[" + std::to_string(i) + "] ";
    return bad;
}

// The values the engine writes while it renders (phases, tracked pitches,
// pending counts): offset and length in bytes.
inline constexpr uint32_t kRunningValues[][2] = {{16, 64}, {564, 96}, {756, 64}};

// The time units and tempo-sync saves: converted only in newer chunks.
inline bool InUnitBlock(uint32_t offset) { return offset >= 2292 && offset < 2404; }

// Host-order record bytes to the chunk's big-endian form (on this
// little-endian target also the way back). Only the first `bytes` bytes are
// taken.
inline std::vector<uint8_t> EncodeBig(const void* record, size_t bytes = 2500, bool unitBlock = true) {
    const uint8_t* in = static_cast<const uint8_t*>(record);
    std::vector<uint8_t> out(in, in + bytes);
    for (const LayoutField& f : RecordLayout()) {
        if (f.width == 1 || (!unitBlock && InUnitBlock(f.offset))) continue;
        for (uint32_t i = 0; i < f.count; ++i) {
            const uint32_t at = f.offset + i * f.width;
            if (at + f.width > bytes) break;
            if (f.width == 2) {
                uint16_t v;
                std::memcpy(&v, in + at, 2);
                out[at] = uint8_t(v >> 8);
                out[at + 1] = uint8_t(v);
            } else {
                uint32_t v;
                std::memcpy(&v, in + at, 4);
                for (int b = 0; b < 4; ++b) out[at + b] = uint8_t(v >> (24 - 8 * b));
            }
        }
    }
    return out;
}

inline void PutBig32(uint8_t* p, uint32_t v) {
    for (int b = 0; b < 4; ++b) p[b] = uint8_t(v >> (24 - 8 * b));
}
inline void PutBig16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}

}  // namespace vyk::test
