// Big-endian order of the numbers in host chunks and legacy program files.
// Every number travels in its own width; a swap undoes itself, so one plan
// serves reading and writing.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "record/SettingsRecord.h"

namespace vyk {

inline uint16_t SwapBig16(uint16_t v) {
    if constexpr (std::endian::native == std::endian::little) return __builtin_bswap16(v);
    return v;
}
inline uint32_t SwapBig32(uint32_t v) {
    if constexpr (std::endian::native == std::endian::little) return __builtin_bswap32(v);
    return v;
}

// Converts one 16- or 32-bit word in place between host and big-endian order.
inline void SwapWordAt(uint8_t* p, uint32_t width) {
    if (width == 2) {
        uint16_t v;
        std::memcpy(&v, p, 2);
        v = SwapBig16(v);
        std::memcpy(p, &v, 2);
    } else if (width == 4) {
        uint32_t v;
        std::memcpy(&v, p, 4);
        v = SwapBig32(v);
        std::memcpy(p, &v, 4);
    }
}

inline uint16_t ReadBig16(const uint8_t* p) { return uint16_t((uint16_t(p[0]) << 8) | p[1]); }
inline uint32_t ReadBig32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
inline void WriteBig16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}
inline void WriteBig32(uint8_t* p, uint32_t v) {
    WriteBig16(p, uint16_t(v >> 16));
    WriteBig16(p + 2, uint16_t(v));
}

// Converts the numbers of one record that lie wholly within its first
// `bytes` bytes (at most 2500). The block of time units and tempo-sync saves
// (2292..2403) is converted only when `withUnitBlock` is set: chunks of
// older versions carry it as stored.
void SwapRecordFields(uint8_t* record, size_t bytes, bool withUnitBlock);

}  // namespace vyk

namespace vyk {

// Bytes of the seven header words of a chunk; the rest of the header is
// single bytes.
constexpr size_t kChunkHeaderWordBytes = 28;

// Converts a whole chunk in place between host order and big-endian: the
// seven header words, then every record that lies within `size` bytes.
// `isBigEndian` tells the order the chunk is in now, so the sizes are read
// in the right order before they are converted. For chunks this plug-in
// builds; a header word block that overlaps its records is not converted.
void ForceDataEndian(uint8_t* chunk, size_t size, bool isBigEndian);

}  // namespace vyk
