// The checks behind the per-bank tables. Each bank test types its expected
// values by hand from the program sheets, as rows of the types below, and
// hands the table to the matching Expect function; a failure names the
// program and the module, slider or link it concerns.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/presets/LibraryFixture.h"

namespace vyk::test {

// ---- Texts

// The names of the programs from `first` on, in bank order.
inline void ExpectNames(int first, std::span<const char* const> names) {
    for (size_t k = 0; k < names.size(); ++k) {
        const int n = first + int(k);
        EXPECT_EQ(Text(P(n).nameSav, kNameLen), names[k]) << "program " << n;
    }
}

struct CommentRow {
    int program;
    const char* comment;
};

inline void ExpectComments(std::span<const CommentRow> rows) {
    for (const CommentRow& r : rows)
        EXPECT_EQ(Text(P(r.program).panel.kCommentS, kCommentLen), r.comment) << "program " << r.program;
}

// A slider's description; slider -1 stands for the program's comment.
struct TextRow {
    int program;
    int slider;
    const char* text;
};

inline void ExpectTexts(std::span<const TextRow> rows) {
    for (const TextRow& r : rows) {
        const SettingsPanel& panel = P(r.program).panel;
        const std::string got =
            r.slider < 0 ? Text(panel.kCommentS, kCommentLen) : Text(panel.kDescS[r.slider], kDescLen);
        EXPECT_EQ(got, r.text) << "program " << r.program << " slider " << r.slider;
    }
}

// ---- Modules that are on, sliders that are linked

// Modules as a list of digits: "0127" is modules 0, 1, 2 and 7.
inline void ExpectModulesOn(const ourSettingsRecord& p, const char* on) {
    for (int m = 0; m < kNumModules; ++m) EXPECT_EQ(p.oscOn[m], std::strchr(on, '0' + m) ? 1 : 0) << "module " << m;
}

struct ModulesOnRow {
    int program;
    const char* on;
};

inline void ExpectModulesOn(std::span<const ModulesOnRow> rows) {
    for (const ModulesOnRow& r : rows) {
        SCOPED_TRACE(::testing::Message() << "program " << r.program);
        ExpectModulesOn(P(r.program), r.on);
    }
}

// The sliders that have links: the first n of them, or those a list of
// digits names ("0123"; "" for none).
class LinkedSliders {
public:
    LinkedSliders(int firstN) : firstN_(firstN) {}
    LinkedSliders(const char* list) : list_(list) {}
    bool Has(int s) const { return list_ ? std::strchr(list_, '0' + s) != nullptr : s < firstN_; }

private:
    int firstN_ = 0;
    const char* list_ = nullptr;
};

struct ModulesOnAndLinkedRow {
    int program;
    const char* on;
    LinkedSliders linked;
};

inline void ExpectModulesOnAndLinkedSliders(std::span<const ModulesOnAndLinkedRow> rows) {
    for (const ModulesOnAndLinkedRow& r : rows) {
        SCOPED_TRACE(::testing::Message() << "program " << r.program);
        const ourSettingsRecord& p = P(r.program);
        ExpectModulesOn(p, r.on);
        for (int s = 0; s < kNumSliders; ++s) EXPECT_EQ(p.panel.marked[s][0] != 0, r.linked.Has(s)) << "slider " << s;
    }
}

// ---- Modules

// A module that is on: source, process, both modulations (type,
// destination, amount) and both outputs (button, level).
struct ModuleRow {
    int program, module;
    int16_t wave, process;
    int16_t modA;
    int16_t destA;
    float ampA;
    int16_t modB;
    int16_t destB;
    float ampB;
    int16_t onL;
    float ampL;
    int16_t onR;
    float ampR;
};

// kSkipped: for a modulation of No Mod only the type is checked, for an
// output whose button is off only the button (the sheets leave the rest
// out).
enum class UnusedSlots { kChecked, kSkipped };

inline void ExpectModuleRows(std::span<const ModuleRow> rows, UnusedSlots unused = UnusedSlots::kChecked) {
    const bool all = unused == UnusedSlots::kChecked;
    for (const ModuleRow& r : rows) {
        SCOPED_TRACE(::testing::Message() << "program " << r.program << " module " << r.module);
        const ourSettingsRecord& p = P(r.program);
        const int m = r.module;
        EXPECT_EQ(p.oscOn[m], 1);
        EXPECT_EQ(p.wave[m], r.wave);
        EXPECT_EQ(p.process[m], r.process);
        const int16_t mods[2] = {r.modA, r.modB}, dests[2] = {r.destA, r.destB};
        const float amps[2] = {r.ampA, r.ampB};
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(p.mod[m][k], mods[k]) << "modulation " << k;
            if (all || mods[k] != kModNoMod) {
                EXPECT_EQ(p.dest[m][k], dests[k]) << "modulation " << k;
                EXPECT_TRUE(SameFloat(p.modAmp[m][k], amps[k])) << "modulation " << k;
            }
        }
        const int16_t ons[2] = {r.onL, r.onR};
        const float levels[2] = {r.ampL, r.ampR};
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(p.chanOutBtn[m][c], ons[c]) << "channel " << c;
            if (all || ons[c]) {
                EXPECT_TRUE(SameFloat(p.chanOutAmp[m][c], levels[c])) << "channel " << c;
            }
        }
    }
}

// One per-module float of a program (a time, a cut-off, a power...), bit
// for bit.
using ModuleField = float (ourSettingsRecord::*)[kNumModules];

struct ProcessSpot {
    int program, module;
    ModuleField field;
    float value;
};

inline void ExpectProcessSpots(std::span<const ProcessSpot> spots) {
    for (const ProcessSpot& s : spots)
        EXPECT_TRUE(SameFloat((P(s.program).*s.field)[s.module], s.value))
            << "program " << s.program << " module " << s.module;
}

// An oscillator: frequency, both unit fields, note, octave and initial
// phase, and the source where a table gives it. The sheets come in three
// shapes; the short one is an oscillator shown in Hz with its note left at
// A4.
struct OscRow {
    OscRow(int program, int module, float freq, int16_t fBtn, int16_t hzRpts, int16_t note, int16_t oct, float phase)
        : program(program),
          module(module),
          freq(freq),
          fBtn(fBtn),
          hzRpts(hzRpts),
          note(note),
          oct(oct),
          phase(phase) {}
    OscRow(int program, int module, int16_t wave, float freq, int16_t fBtn, int16_t hzRpts, int16_t note, int16_t oct,
           float phase)
        : OscRow(program, module, freq, fBtn, hzRpts, note, oct, phase) {
        this->wave = wave;
    }
    OscRow(int program, int module, int16_t wave, float freq, int16_t fBtn, float phase)
        : OscRow(program, module, wave, freq, fBtn, kFreqUnitHz, kNoteA, 4, phase) {}

    int program, module;
    std::optional<int16_t> wave;
    float freq;
    int16_t fBtn, hzRpts, note, oct;
    float phase;
};

inline void ExpectOscillators(std::span<const OscRow> rows) {
    for (const OscRow& o : rows) {
        SCOPED_TRACE(::testing::Message() << "program " << o.program << " module " << o.module);
        const ourSettingsRecord& p = P(o.program);
        const int m = o.module;
        if (o.wave) {
            EXPECT_EQ(p.wave[m], *o.wave);
        }
        EXPECT_TRUE(SameFloat(p.freq[m], o.freq)) << "freq";
        EXPECT_EQ(p.fBtn[m], o.fBtn);
        EXPECT_EQ(p.panel.kHzRptsS[m], o.hzRpts);
        EXPECT_EQ(p.note[m], o.note);
        EXPECT_EQ(p.oct[m], o.oct);
        EXPECT_TRUE(SameFloat(p.initPhase[m], o.phase)) << "initPhase";
    }
}

// ---- Sliders

// A link as the sheets write it: module, field code and scaling.
struct SliderLink {
    int module;
    int32_t field;
    float scaling = 1;
};

// A slider: description (blanks kept), range, value and its link list,
// which ends with a 0 unless it fills all entries.
struct SliderRow {
    int program, slider;
    const char* desc;
    float min, max, current;
    std::vector<SliderLink> links;
};

inline void ExpectSliderRows(std::span<const SliderRow> rows) {
    for (const SliderRow& r : rows) {
        SCOPED_TRACE(::testing::Message() << "program " << r.program << " slider " << r.slider);
        const SettingsPanel& panel = P(r.program).panel;
        const int s = r.slider;
        EXPECT_EQ(Text(panel.kDescS[s], kDescLen), r.desc);
        EXPECT_TRUE(SameFloat(panel.sliderMin[s], r.min)) << "min";
        EXPECT_TRUE(SameFloat(panel.sliderMax[s], r.max)) << "max";
        EXPECT_TRUE(SameFloat(panel.sliderCurrent[s], r.current)) << "current";
        const size_t n = r.links.size();
        ASSERT_LE(n, size_t(kNumLinks));
        for (size_t j = 0; j < n; ++j) {
            EXPECT_EQ(panel.marked[s][j], 8 + 30 * r.links[j].module + r.links[j].field) << "link " << j;
            EXPECT_TRUE(SameFloat(panel.linkScaling[s][j], r.links[j].scaling)) << "link " << j;
        }
        if (n < size_t(kNumLinks)) {
            EXPECT_EQ(panel.marked[s][n], 0) << "the list must end after " << n << " links";
        }
    }
}

// ---- Any stored value, named by its expression

struct IntSpot {
    int program;
    const char* what;
    int32_t (*get)(const ourSettingsRecord&);
    int32_t want;
};
struct FloatSpot {
    int program;
    const char* what;
    float (*get)(const ourSettingsRecord&);
    float want;
};

// Table rows: VYK_INT_SPOT(program, wave[0], kWaveSine) reads r.wave[0].
#define VYK_INT_SPOT(n, expr, want)                                                \
    {                                                                              \
        n, #expr, [](const ourSettingsRecord& r) { return int32_t(r.expr); }, want \
    }
#define VYK_FLOAT_SPOT(n, expr, want)                                     \
    {                                                                     \
        n, #expr, [](const ourSettingsRecord& r) { return r.expr; }, want \
    }

inline void ExpectSpots(std::span<const IntSpot> ints, std::span<const FloatSpot> floats) {
    for (const IntSpot& s : ints) EXPECT_EQ(s.get(P(s.program)), s.want) << "program " << s.program << " " << s.what;
    // Bit for bit: each literal is the shortest text of the stored float.
    for (const FloatSpot& s : floats)
        EXPECT_EQ(FloatBits(s.get(P(s.program))), FloatBits(s.want))
            << "program " << s.program << " " << s.what << " = " << s.get(P(s.program));
}

}  // namespace vyk::test
