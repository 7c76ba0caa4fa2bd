// Host chunks written and read for tests: a header from its layout with
// records encoded behind it, and the plug-in's save and restore as a host
// calls them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "tests/core/PluginFixture.h"
#include "tests/core/RecordCodec.h"

namespace vyk::test {

inline std::vector<uint8_t> Save(AVyk* fx, bool program) {
    void* data = nullptr;
    const int32_t size = fx->getChunk(&data, program);
    EXPECT_GT(size, 0);
    if (size <= 0 || !data) return {};
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    return std::vector<uint8_t>(bytes, bytes + size);
}

// A chunk header written from its layout: seven big-endian words, then the
// controller map, the random byte and the spare byte.
struct Header {
    uint32_t magic = 0x56594B70;  // 'VYKp'
    uint32_t version = 0x00010101;
    uint32_t headerSize = 44;
    int32_t numRecords = 1;
    uint32_t recordSize = 2500;
    int32_t currentProgram = 0;
    int32_t numMidiMaps = 7;
    uint8_t map[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 0};
};

// Header, then `records` (host order) encoded at headerSize + k x recordSize;
// the chunk is `total` bytes (0: just long enough).
inline std::vector<uint8_t> MakeChunk(const Header& h, const std::vector<const ourSettingsRecord*>& records,
                                      size_t total = 0) {
    constexpr size_t kRecord = sizeof(ourSettingsRecord);
    const uint32_t per = h.recordSize < kRecord ? h.recordSize : uint32_t(kRecord);
    size_t need = 44;
    for (size_t k = 0; k < records.size(); ++k) need = std::max(need, h.headerSize + k * h.recordSize + per);
    std::vector<uint8_t> c(total ? total : need, 0xEE);
    const uint32_t words[7] = {h.magic,
                               h.version,
                               h.headerSize,
                               uint32_t(h.numRecords),
                               h.recordSize,
                               uint32_t(h.currentProgram),
                               uint32_t(h.numMidiMaps)};
    for (int i = 0; i < 7; ++i) PutBig32(&c[4 * i], words[i]);
    for (int i = 0; i < 16 && 28 + i < int(c.size()); ++i) c[28 + i] = h.map[i];
    for (size_t k = 0; k < records.size(); ++k) {
        const std::vector<uint8_t> big = EncodeBig(records[k], per, h.version > 0x00010100);
        const size_t at = h.headerSize + k * h.recordSize;
        for (size_t i = 0; i < big.size() && at + i < c.size(); ++i) c[at + i] = big[i];
    }
    return c;
}

// A saved chunk with what may differ between two saves of the same programs
// cleared: the random byte and the values the engine writes into each record
// while it runs. What follows the records (the sync block) stays.
inline std::vector<uint8_t> Settled(std::vector<uint8_t> chunk) {
    if (chunk.size() < 44) return chunk;
    chunk[42] = 0;
    const uint32_t records =
        (uint32_t(chunk[12]) << 24) | (uint32_t(chunk[13]) << 16) | (uint32_t(chunk[14]) << 8) | uint32_t(chunk[15]);
    const size_t kRecord = sizeof(ourSettingsRecord);
    for (size_t k = 0, at = 44; k < records && at + kRecord <= chunk.size(); ++k, at += kRecord)
        for (const auto& range : kRunningValues) std::memset(&chunk[at + range[0]], 0, range[1]);
    return chunk;
}

// The chunk through the effect's dispatcher, as a host hands it over; true
// when the plug-in took it. The host's block must come back unwritten.
inline bool Restore(Plugin& p, const std::vector<uint8_t>& chunk, bool program) {
    std::vector<uint8_t> copy = chunk;
    vst::AEffect* e = p->getAeffect();
    const intptr_t r = e->dispatcher(e, vst::effSetChunk, program ? 1 : 0, intptr_t(copy.size()), copy.data(), 0);
    EXPECT_EQ(copy, chunk) << "the host's block was written";
    return r == 1;
}

}  // namespace vyk::test
