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
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/InternalHooks.h"
#include "tools/HostLoader.h"

using vykhost::HostedPlugin;

namespace {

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

struct Table {
    std::map<int32_t, Row> rows;
    std::vector<std::string> faults;  // lines that are no row, and repeated programs
};

// A hash of 16 hexadecimal digits, nothing else.
bool ReadHash(const std::string& text, uint64_t* hash) {
    if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != std::string::npos) return false;
    *hash = std::strtoull(text.c_str(), nullptr, 16);
    return true;
}

Table LoadTable() {
    Table table;
    std::ifstream file(VYK_GOLDEN_TABLE);
    if (!file) table.faults.push_back("cannot read " VYK_GOLDEN_TABLE);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        std::istringstream in(line);
        int32_t program;
        std::string a, b;
        Row row;
        if (!(in >> program >> a >> b) || !ReadHash(a, &row.hash[0]) || !ReadHash(b, &row.hash[1])) {
            table.faults.push_back("line " + std::to_string(number) + " is no row: " + line);
        } else if (!table.rows.emplace(program, row).second) {
            table.faults.push_back("line " + std::to_string(number) + " repeats program " + std::to_string(program));
        }
    }
    return table;
}

// How many programs the built plug-in has; 0 when it cannot be loaded.
int32_t PluginPrograms() {
    std::string error;
    const std::unique_ptr<HostedPlugin> plugin = HostedPlugin::load(VYKARION_PATH, &error);
    EXPECT_TRUE(plugin) << error;
    return plugin ? plugin->numPrograms() : 0;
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
    static const std::map<int32_t, Row> table = LoadTable().rows;
    const bool print = std::getenv("VYK_GOLDEN_PRINT") != nullptr;
    const std::vector<std::vector<float>> signals[2] = {TestSignal(kSettings[0].rate), TestSignal(kSettings[1].rate)};
    // Every program the plug-in has, however many there are.
    static const int32_t programs = PluginPrograms();
    for (int32_t program = GetParam(); program < programs; program += kShards) {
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

// The table holds one row for each program of the library and nothing
// else: a program it lacks, a row for one the plug-in does not have, a
// repeated row or a line that reads as no row fails here at once, without
// rendering anything.
TEST(GoldenTable, OneRowForEachProgram) {
    const Table table = LoadTable();
    for (const std::string& fault : table.faults) ADD_FAILURE() << fault;
    const int32_t programs = PluginPrograms();
    EXPECT_GT(programs, 0);
    for (int32_t program = 0; program < programs; ++program)
        EXPECT_TRUE(table.rows.count(program)) << "program " << program << " is missing from the table";
    for (const auto& [program, row] : table.rows)
        EXPECT_TRUE(program >= 0 && program < programs) << "the plug-in has no program " << program;
}

}  // namespace
