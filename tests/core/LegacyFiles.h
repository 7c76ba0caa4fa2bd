// Legacy program files written for tests: a plausible program of the older
// generation in its big-endian layout, of any size and format byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "tests/core/RecordCodec.h"

namespace vyk::test {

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
