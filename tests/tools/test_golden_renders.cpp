// Golden renders: every factory program renders a fixed signal through the
// built plug-in, at 44.1 kHz in 512-frame blocks and at 48 kHz in 64-frame
// blocks, and the bits of its output must hash to the committed table. Any
// change of sound, however small, shows here; a change of the table is a
// deliberate commit that says why the sound changed.
//
// To print the table after such a change (the run still compares, and fails
// where the sound changed):
//   VYK_GOLDEN_PRINT=1 build/tests/tools/vyk_golden_tests | grep '^golden ' | cut -c8- | sort -n
// and write the result to tests/tools/golden_renders.txt.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/InternalHooks.h"
#include "tools/HostLoader.h"

using vykhost::HostedPlugin;

namespace {

constexpr int32_t kPrograms = 353;
constexpr int32_t kShards = 24;
constexpr uint32_t kNoiseSeed = 12345;

struct Setting {
    float rate;
    int32_t block;
};
constexpr Setting kSettings[2] = {{44100.0f, 512}, {48000.0f, 64}};

// One second of stereo: an impulse, seeded noise, tones, a decaying burst and
// a quarter second of silence for the tails. Everything from integer steps
// and double sines, so it is the same on every machine.
std::vector<std::vector<float>> TestSignal(float rate) {
    const int32_t n = int32_t(rate);
    std::vector<std::vector<float>> s(2, std::vector<float>(size_t(n), 0.0f));
    uint32_t lcg = 22222;
    auto noise = [&] {
        lcg = lcg * 1664525u + 1013904223u;
        return float(int32_t(lcg >> 8) - (1 << 23)) / float(1 << 23);
    };
    const double twoPi = 6.283185307179586;
    for (int32_t i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        float l = 0.0f, r = 0.0f;
        if (i == 0) {
            l = 1.0f;
            r = 0.5f;
        } else if (t < 0.25) {
            l = 0.5f * noise();
            r = 0.5f * noise();
        } else if (t < 0.6) {
            l = float(0.4 * std::sin(twoPi * 220.0 * t) + 0.2 * std::sin(twoPi * 1000.0 * t));
            r = float(0.4 * std::sin(twoPi * 330.0 * t) + 0.1 * std::sin(twoPi * 3000.0 * t));
        } else if (t < 0.75) {
            const float env = float(std::exp(-(t - 0.6) * 30.0));
            l = env * noise();
            r = env * noise();
        }
        s[0][size_t(i)] = l;
        s[1][size_t(i)] = r;
    }
    return s;
}

uint64_t HashBits(const std::vector<std::vector<float>>& out) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a, over the frames' bits in order
    for (size_t i = 0; i < out[0].size(); ++i)
        for (const auto& channel : out) {
            uint32_t bits;
            std::memcpy(&bits, &channel[i], sizeof bits);
            for (int b = 0; b < 4; ++b) {
                h ^= (bits >> (8 * b)) & 0xFF;
                h *= 1099511628211ull;
            }
        }
    return h;
}

struct Row {
    uint64_t hash[2] = {};
};

std::map<int32_t, Row> LoadTable() {
    std::map<int32_t, Row> rows;
    std::ifstream file(VYK_GOLDEN_TABLE);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream in(line);
        int32_t program;
        std::string a, b;
        if (!(in >> program >> a >> b)) continue;
        rows[program].hash[0] = std::strtoull(a.c_str(), nullptr, 16);
        rows[program].hash[1] = std::strtoull(b.c_str(), nullptr, 16);
    }
    return rows;
}

// The name as a table comment: printable ASCII only.
std::string Printable(std::string name) {
    for (char& c : name)
        if (c < 32 || c > 126) c = '?';
    return name;
}

uint64_t Render(int32_t program, const Setting& setting, const std::vector<std::vector<float>>& signal,
                std::string* name) {
    std::string error;
    std::unique_ptr<HostedPlugin> plugin = HostedPlugin::load(VYKARION_PATH, &error);
    if (!plugin) {
        ADD_FAILURE() << error;
        return 0;
    }
    plugin->open();
    plugin->setSampleRate(setting.rate);
    plugin->setBlockSize(setting.block);
    plugin->resume();
    plugin->setProgram(program);
    uint32_t seed = kNoiseSeed;
    EXPECT_EQ(plugin->dispatch(vyk::effVendorSpecific, vyk::kHookIndex, vyk::kHookSeedNoise, &seed), 1);
    *name = plugin->programName();
    return HashBits(plugin->render(signal, 0, setting.block));
}

class GoldenRenders : public testing::TestWithParam<int32_t> {};

TEST_P(GoldenRenders, OutputBitsMatchTheTable) {
    static const std::map<int32_t, Row> table = LoadTable();
    const bool print = std::getenv("VYK_GOLDEN_PRINT") != nullptr;
    const std::vector<std::vector<float>> signals[2] = {TestSignal(kSettings[0].rate), TestSignal(kSettings[1].rate)};
    for (int32_t program = GetParam(); program < kPrograms; program += kShards) {
        Row got;
        std::string name;
        for (int s = 0; s < 2; ++s) got.hash[s] = Render(program, kSettings[s], signals[s], &name);
        if (print)
            std::printf("golden %3d %016llx %016llx %s\n", program, (unsigned long long)got.hash[0],
                        (unsigned long long)got.hash[1], Printable(name).c_str());
        const auto want = table.find(program);
        if (want == table.end()) {  // the rest of the shard is still rendered, and printed
            ADD_FAILURE() << "program " << program << " is missing from the table";
            continue;
        }
        for (int s = 0; s < 2; ++s)
            EXPECT_EQ(got.hash[s], want->second.hash[s])
                << "program " << program << " \"" << Printable(name) << "\" at " << kSettings[s].rate << " Hz in "
                << kSettings[s].block << "-frame blocks sounds different";
    }
}

// Shards run in parallel under ctest; program k is in shard k mod kShards.
INSTANTIATE_TEST_SUITE_P(Library, GoldenRenders, testing::Range(0, kShards));

}  // namespace
