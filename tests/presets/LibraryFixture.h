// The factory library as the banks write it, shared by the library-wide
// checks and the per-bank tests: the table of the 24 banks and the library
// installed once, bank by bank, into a zeroed program table.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "presets/Banks.h"

namespace vyk::test {

struct BankRow {
    const char* category;
    BankFunction load;
    int32_t first;
    int32_t count;
};

// Typed from the category table, in the order the installer calls the banks.
inline constexpr BankRow kBanks[kNumCategories] = {
    {"Assorted FX", LoadAssortedFXPresets, 0, 22},
    {"Chorus", LoadChorusPresets, 22, 8},
    {"Delay", LoadDelayPresets, 30, 24},
    {"Envelope Follower", LoadEnvelopeFollowerPresets, 54, 13},
    {"Feedback", LoadFeedbackPresets, 67, 11},
    {"Filter Effects", LoadFilterEffectsPresets, 78, 27},
    {"Filter Utilities", LoadFilterUtilitiesPresets, 105, 16},
    {"Flanger", LoadFlangerPresets, 121, 19},
    {"FM", LoadFMPresets, 140, 6},
    {"Granular", LoadTessarilPresets, 146, 18},
    {"Limiter", LoadLimiterPresets, 164, 1},
    {"Modular Synth", LoadModularSynthPresets, 165, 9},
    {"Multitap", LoadMultitapPresets, 174, 15},
    {"Pan Effects", LoadPanEffectsPresets, 189, 25},
    {"Pitch Shift", LoadPitchShiftPresets, 214, 22},
    {"Pitch Sweep", LoadPitchSweepPresets, 236, 11},
    {"Pitch Track", LoadPitchTrackPresets, 247, 11},
    {"Random", LoadRandomPresets, 258, 8},
    {"Test Tones", LoadTestTonesPresets, 266, 8},
    {"Third Party", LoadThirdPartyPresets, 274, 19},
    {"Tremolo", LoadTremoloPresets, 293, 8},
    {"User Presets", LoadUserPresetsPresets, 301, 25},
    {"Utilities", LoadUtilitiesPresets, 326, 19},
    {"Vibrato", LoadVibratoPresets, 345, 8},
};

// Every bank writes from its own first program on, so a bank that writes
// too few or too many records spoils no other bank's records here, and a
// spare record after the last one takes a record too many (the library-wide
// install check reports either).
inline const std::vector<ourSettingsRecord>& Library() {
    static const std::vector<ourSettingsRecord> table = [] {
        std::vector<ourSettingsRecord> t(kNumPrograms + 1);  // value-initialised: all zero
        for (const BankRow& b : kBanks) b.load(t.data(), b.first);
        return t;
    }();
    return table;
}

// Program n of the installed library.
inline const ourSettingsRecord& P(int n) { return Library()[size_t(n)]; }

inline bool AllZero(const void* p, size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i)
        if (b[i] != 0) return false;
    return true;
}

// The text stored in a field, up to its terminator or the field's end.
inline std::string Text(const char* field, size_t width) { return std::string(field, FieldTextLen(field, width)); }

// Bit for bit: each expected literal is the shortest text of the stored float.
inline ::testing::AssertionResult SameFloat(float actual, float expected) {
    if (FloatBits(actual) == FloatBits(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << actual << " (0x" << std::hex << FloatBits(actual) << "), want "
                                         << expected << " (0x" << FloatBits(expected) << ")";
}

}  // namespace vyk::test
