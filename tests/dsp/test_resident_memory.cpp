// The large tables' memory: zeroed, writable to its last byte, released by
// its owner, at sizes around the page and huge-page boundaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "dsp/ResidentMemory.h"

namespace vyk {
namespace {

TEST(ResidentMemory, ZeroedAndWritableAtEverySize) {
    const size_t kHuge = size_t(2) << 20;
    for (size_t bytes :
         {size_t(0), size_t(1), size_t(4095), size_t(4097), size_t(882500), kHuge - 1, kHuge, kHuge + 1, 2 * kHuge}) {
        SCOPED_TRACE(bytes);
        auto* p = static_cast<uint8_t*>(AllocResident(bytes));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
        EXPECT_TRUE(std::all_of(p, p + bytes, [](uint8_t b) { return b == 0; }));
        if (bytes > 0) {
            p[0] = 1;
            p[bytes - 1] = 2;
            EXPECT_EQ(p[bytes - 1], 2);
        }
        FreeResident(p, bytes);
    }
    FreeResident(nullptr, 100);  // nothing to release
}

TEST(ResidentMemory, ArraysOwnTheirRecords) {
    struct Record {
        int32_t a;
        float b[3];
    };
    auto table = MakeResidentArray<Record>(353);
    ASSERT_NE(table.get(), nullptr);
    EXPECT_EQ(table[352].a, 0);
    table[352].b[2] = 1.5f;
    EXPECT_EQ(table.get_deleter().count, 353u);
    table.reset();  // the deleter gives back the span it was made with
    EXPECT_EQ(table.get(), nullptr);
}

}  // namespace
}  // namespace vyk
