// Counts what is allocated while a thread is inside a call of the plug-in
// that must not allocate (`tInCallback` set around it): the global
// allocation functions replaced. Include it in one file of a test binary of
// its own.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace vyk::test {

inline thread_local bool tInCallback = false;
inline std::atomic<uint64_t> gCallbackAllocations{0};

}  // namespace vyk::test

void* operator new(std::size_t n) {
    if (vyk::test::tInCallback) vyk::test::gCallbackAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
// The forms that return null rather than throw, so that every delete below
// frees what came from here (the sanitizer build checks the pairs).
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (vyk::test::tInCallback) vyk::test::gCallbackAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
