// Rendering must not allocate: every allocation of the process is counted
// while DoDSPProcessing runs, and while the whole audio callback runs with a
// host that tells its tempo.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "tests/core/PluginFixture.h"
#include "tests/dsp/EngineFixture.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void* CountedAlloc(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

#if !defined(__SANITIZE_ADDRESS__)
// The C allocator too (the engine takes its memory from calloc), through
// glibc's own entry points. The sanitizer build has its own allocator.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* malloc(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
}
#endif

namespace vyk::test {
namespace {

TEST(RealTime, RenderingAllocatesNothing) {
    TestEngine e(512);
    e.ClearPatch();
    // Every source and process, modulated and block-wise, with two trackers.
    const int16_t waves[8] = {kWaveStereoIn, kWaveSine, kWaveNoise, kWaveSineLFO,
                              kWaveLeftIn,   kWaveSaw,  kWaveLRIn,  kWaveSquare};
    const int16_t procs[8] = {kProcLowPass,    kProcPitchTrack, kProcSampHold, kProcDelay,
                              kProcPitchTrack, kProcPhaseShape, kProcDelay,    kProcBandPass};
    for (int m = 0; m < kNumModules; ++m) {
        e.Module(m, waves[m], procs[m], true, true);
        e.prog.TC[m] = 300.0f;
        e.Mod(m, 0, m % 2 ? kModFreqMod : kModMix, (m + 3) % 8, 0.3f);
    }
    e.Split();
    e.Reset();
    std::vector<float> l(4096, 0.1f), r(4096, -0.1f), ol(4096), orr(4096);
    float* in[2] = {l.data(), r.data()};
    float* out[2] = {ol.data(), orr.data()};
    g_allocations = 0;
    g_counting = true;
    for (uint32_t frames : {512u, 1u, 0u, 4096u, 333u}) e.dsp.DoDSPProcessing(in, out, 2, frames, 44100.0f, true);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);

#if !defined(__SANITIZE_ADDRESS__)
    // The counter does see the engine's allocations: resizing allocates.
    g_counting = true;
    e.dsp.UpdateBufferSize(1024);
    g_counting = false;
    EXPECT_GT(g_allocations.load(), 0);
#endif
}

// The callback asks the host for its tempo every block, and a new tempo
// rewrites the sliders in tempo units (an oscillator and a delay time)
// inside it: none of that allocates, whatever the host answers.
TEST(RealTime, CallbackWithAHostTempoAllocatesNothing) {
    Plugin p;
    TempoUnitProgram(p);
    const ourSettingsRecord& r = p.program();
    p.host.answersTime = true;
    std::vector<float> in(512, 0.25f), outL(512), outR(512);
    float* ins[2] = {in.data(), in.data()};
    float* outs[2] = {outL.data(), outR.data()};

    g_allocations = 0;
    g_counting = true;
    for (double tempo : {90.0, 0.0, std::nan(""), 150.0, 1e300, 60.0}) {
        p.host.timeInfo.tempo = tempo;
        p->processReplacing(ins, outs, 512);
    }
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_EQ(r.freq[1], 2.0f);  // twice 60 a minute: the last tempo was written
    EXPECT_EQ(r.TC[2], 22050.0f);
}

}  // namespace
}  // namespace vyk::test
