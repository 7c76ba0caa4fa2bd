// Zeroed memory for the large tables of an instance (the delay memory, the
// program table), resident from the start.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

namespace vyk {

// On Linux it is asked for in huge pages: one page fault per 2 MiB instead of
// one per 4 KiB, which is most of an instance's start-up. Every page is
// touched here, on the caller's thread, so that the audio thread never meets
// a first touch. Null when the system has no memory.
void* AllocResident(size_t bytes);
void FreeResident(void* memory, size_t bytes);

// `count` zeroed objects of a type whose all-zero bytes are a valid value,
// owned like make_unique's arrays; throws std::bad_alloc as make_unique does.
template <typename T>
struct ResidentDeleter {
    size_t count = 0;
    void operator()(T* p) const { FreeResident(p, sizeof(T) * count); }
};
template <typename T>
using ResidentArray = std::unique_ptr<T[], ResidentDeleter<T>>;

template <typename T>
ResidentArray<T> MakeResidentArray(size_t count) {
    // No constructor or destructor is run on the records.
    static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>);
    void* memory = AllocResident(sizeof(T) * count);
    if (!memory) throw std::bad_alloc();
    return ResidentArray<T>(static_cast<T*>(memory), ResidentDeleter<T>{count});
}

}  // namespace vyk
