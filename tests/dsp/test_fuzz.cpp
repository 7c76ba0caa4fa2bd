// Random programs, random input and random host behaviour: the engine must
// never crash, hang, or hand the host a sample that is not finite.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "tests/dsp/EngineFixture.h"

namespace vyk::test {
namespace {

// Every random choice comes from one Mersenne Twister seeded by the caller, so any run can be
// replayed from its seed alone.
struct Fuzzer {
    std::mt19937 rng;
    explicit Fuzzer(uint32_t seed) : rng(seed) {}

    // Both bounds of Int are inclusive, so Int(0, 19) has 20 outcomes; Chance(p) is true with
    // probability p.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

    // Mostly plausible values, sometimes extreme or not a number.
    float Value(float lo, float hi) {
        // Cases 0 to 4 each come up 1 time in 20. The remaining 15 in 20, three quarters of draws,
        // stay in [lo, hi); the rest are NaN, an infinity, ±3e38, zero or anything within ±1e7.
        switch (Int(0, 19)) {
        case 0: return std::numeric_limits<float>::quiet_NaN();
        case 1: return Chance(0.5) ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
        case 2: return Chance(0.5) ? 3.0e38f : -3.0e38f;
        case 3: return 0.0f;
        case 4: return std::uniform_real_distribution<float>(-1e7f, 1e7f)(rng);
        default: return std::uniform_real_distribution<float>(lo, hi)(rng);
        }
    }
    // In 5% of draws the value comes from ±40000, which can fall outside int16_t and wraps on
    // conversion: 40000 becomes −25536.
    int16_t Code(int lo, int hi) { return Chance(0.05) ? int16_t(Int(-40000, 40000)) : int16_t(Int(lo, hi)); }

    // One record in ten is random bytes from end to end. The rest start from FillEmptySettings,
    // and every array entry the loop below assigns is drawn with ranges that reach past the usual
    // ones.
    void Program(ourSettingsRecord& p) {
        if (Chance(0.1)) {
            // Raw garbage in every byte.
            auto* bytes = reinterpret_cast<unsigned char*>(&p);
            for (size_t i = 0; i < sizeof p; ++i) bytes[i] = uint8_t(Int(0, 255));
            return;
        }
        FillEmptySettings(p, 44100, kFormatFlags);
        for (int m = 0; m < kNumModules; ++m) {
            // On 60% of the time, off 36% (0.4 × 0.9), and a small code in −3..3 the remaining 4%.
            p.oscOn[m] = Chance(0.6) ? 1 : (Chance(0.9) ? 0 : Code(-3, 3));
            p.wave[m] = Code(0, 15);
            p.process[m] = Code(0, 17);
            p.freq[m] = Value(0.0f, 2000.0f);
            p.initPhase[m] = Value(-7.0f, 7.0f);
            p.quant[m] = Value(-2.0f, 12.0f);
            p.phaseDist[m] = Value(-3.0f, 3.0f);
            p.TC[m] = Value(-100.0f, 100000.0f);
            p.DCoffset[m] = Value(-2.0f, 2.0f);
            p.power[m] = Value(-50.0f, 50.0f);
            p.filterFreq[m] = Value(-100.0f, 30000.0f);
            p.filterQ[m] = Value(-1.0f, 40.0f);
            p.envFolFract[m] = Value(0.0f, 1.2f);
            p.envFolThresh[m] = Value(-1.0f, 1.0f);
            p.pitchTrackInt[m] = Value(-10.0f, 5000.0f);
            p.pitchTrackLow[m] = Chance(0.1) ? Int(-100000, 100000) : Int(0, 2000);
            p.pitchTrackHigh[m] = Chance(0.1) ? Int(-100000, 100000) : Int(0, 500);
            for (int k = 0; k < 2; ++k) {
                p.mod[m][k] = Code(0, 22);
                p.dest[m][k] = Code(-1, 8);
                p.modAmp[m][k] = Value(-4.0f, 4.0f);
                p.chanOutBtn[m][k] = Code(0, 1);
                p.chanOutAmp[m][k] = Value(-2.0f, 2.0f);
                p.accPhase[m][k] = Value(-10.0f, 10.0f);
                p.pitch[m][k] = Value(0.0f, 2000.0f);
                p.numAmpIns[m][k] = Code(0, 2);
                p.numPitchIns[m][k] = Code(0, 2);
                p.numFilterPitchIns[m][k] = Code(0, 2);
            }
        }
        // 90% keep 44100; otherwise any rate in −100000..400000, zero and negatives included.
        p.rate = Chance(0.9) ? 44100 : Int(-100000, 400000);
        // 80% are a power of two from 2^16 to 2^20 (65536 to 1048576); the rest fall anywhere in
        // −10..3000000.
        p.maxDelaySamples = Chance(0.8) ? (1 << Int(16, 20)) : Int(-10, 3000000);
    }
};

// An ASSERT in a void helper returns from the helper only: the test records the first non-finite
// sample with its index and moves on.
void CheckFinite(const std::vector<float>& v, const char* what) {
    for (size_t i = 0; i < v.size(); ++i) ASSERT_TRUE(std::isfinite(v[i])) << what << " sample " << i;
}

TEST(Robustness, RandomProgramsAndInput) {
    const int programs = 300;
    for (int run = 0; run < programs; ++run) {
        SCOPED_TRACE(run);
        // Each run's seed is 0xC0FFEE plus the run number, which SCOPED_TRACE prints on failure.
        Fuzzer fz(0xC0FFEEu + uint32_t(run));
        // One engine in ten gets a buffer of 0 to 64 frames, zero included.
        const int32_t buffer = fz.Chance(0.1) ? fz.Int(0, 64) : fz.Int(64, 4096);
        TestEngine e(buffer);
        fz.Program(e.prog);
        // Value can return NaN, an infinity or a negative number for the threshold.
        if (fz.Chance(0.1)) e.dsp.limiterThresh = fz.Value(0.0f, 2.0f);
        // Running state of garbage, sometimes left for the engine to meet.
        const bool garbage = fz.Chance(0.1);
        // Every byte set to 0xFF makes any float in the running state a NaN bit pattern.
        if (garbage) std::memset(&e.values, 0xFF, sizeof e.values);
        // Without garbage the engine is always reset; with garbage only half the time, so about 5%
        // of runs process from the garbage state.
        if (!garbage || fz.Chance(0.5)) e.Reset();
        for (int block = 0; block < 6; ++block) {
            // One block in ten has 0 to 3 frames, so zero-length calls happen.
            const uint32_t frames = uint32_t(fz.Chance(0.1) ? fz.Int(0, 3) : fz.Int(1, 6000));
            std::vector<float> l(frames), r(frames), ol(frames, 0.0f), orr(frames, 0.0f);
            for (uint32_t i = 0; i < frames; ++i) {
                l[i] = fz.Chance(0.02) ? fz.Value(-1, 1) : std::uniform_real_distribution<float>(-1, 1)(fz.rng);
                r[i] = fz.Chance(0.02) ? fz.Value(-1, 1) : std::uniform_real_distribution<float>(-1, 1)(fz.rng);
            }
            float rate = 44100.0f;
            // 70% keep 44100, 10% each take 96000 or 8000, and 10% take a Value that may be NaN,
            // infinite, zero or negative.
            switch (fz.Int(0, 9)) {
            case 0: rate = fz.Value(1.0f, 400000.0f); break;
            case 1: rate = 96000.0f; break;
            case 2: rate = 8000.0f; break;
            default: break;
            }
            // 15% of calls pass a channel count from −1 to 5 instead of 2.
            const int32_t channels = fz.Chance(0.15) ? fz.Int(-1, 5) : 2;
            for (int m = 0; m < kNumModules; ++m) e.dsp.delayChanged[m] = fz.Chance(0.1);
            // In 10% of calls both inputs point at the left buffer.
            float* in[2] = {l.data(), fz.Chance(0.1) ? l.data() : r.data()};
            float* out[2] = {ol.data(), orr.data()};
            e.dsp.DoDSPProcessing(in, out, channels, frames, rate, fz.Chance(0.9));
            CheckFinite(ol, "left");
            CheckFinite(orr, "right");
            if (fz.Chance(0.2)) e.Reset();
        }
    }
}

}  // namespace
}  // namespace vyk::test
