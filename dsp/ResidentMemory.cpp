#include "dsp/ResidentMemory.h"

#include <cstdint>
#include <cstdlib>

// The address sanitizer keeps the ordinary allocation, whose guard zones
// catch a read or write that reaches past a table.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VYK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VYK_ASAN 1
#endif
#if defined(__linux__) && !defined(VYK_ASAN)
#define VYK_HUGE_PAGES 1
#include <sys/mman.h>
#endif

namespace vyk {

namespace {

#ifdef VYK_HUGE_PAGES
constexpr size_t kHugePage = size_t(2) << 20;

// Whole huge pages, so that the kernel can back all of the mapping with them.
size_t MappedBytes(size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }
#endif

}  // namespace

void* AllocResident(size_t bytes) {
    if (bytes == 0) bytes = 1;
#ifdef VYK_HUGE_PAGES
    const size_t mapped = MappedBytes(bytes);
    // One huge page more than needed, to cut an aligned span out of it.
    const size_t span = mapped + kHugePage;
    void* map = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) return nullptr;
    const uintptr_t start = reinterpret_cast<uintptr_t>(map);
    const uintptr_t aligned = (start + kHugePage - 1) & ~uintptr_t(kHugePage - 1);
    if (aligned > start) munmap(map, aligned - start);
    const uintptr_t end = aligned + mapped;
    if (start + span > end) munmap(reinterpret_cast<void*>(end), start + span - end);
    auto* memory = reinterpret_cast<char*>(aligned);
    madvise(memory, mapped, MADV_HUGEPAGE);  // a hint: without huge pages it works all the same
    // Only the pages asked for: without huge pages the rest is never touched.
    for (size_t at = 0; at < bytes; at += 4096) memory[at] = 0;  // fresh anonymous memory is zero
    return memory;
#else
    return std::calloc(bytes, 1);
#endif
}

void FreeResident(void* memory, size_t bytes) {
    if (!memory) return;
#ifdef VYK_HUGE_PAGES
    munmap(memory, MappedBytes(bytes == 0 ? 1 : bytes));
#else
    (void)bytes;
    std::free(memory);
#endif
}

}  // namespace vyk
