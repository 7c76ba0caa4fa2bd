// Every program that comes in (a program chunk, a bank chunk, a legacy file,
// the factory table) is made usable once: finite floats, slider ranges the
// host's values move, and a program that comes back from a save as it was.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/UsableProgram.h"
#include "tests/core/ChunkFiles.h"
#include "tests/core/LegacyFiles.h"
#include "tests/core/PluginFixture.h"
#include "tests/core/RecordCodec.h"
#include "tests/core/TempDir.h"
#include "tests/presets/LibraryFixture.h"

using namespace vyk;
using namespace vyk::test;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kDenormal = 1e-40f;

bool SameBits(const ourSettingsRecord& a, const ourSettingsRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A program that keeps every process busy: each module on with its own
// source and process, modulations between them, and seven sliders on the
// three curves with slaves.
ourSettingsRecord BusyProgram() {
    Plugin p;
    ourSettingsRecord& r = p.blank();
    AVyk& fx = *p.fx;
    const int16_t waves[kNumModules] = {kWaveStereoIn, kWaveSine, kWaveSaw,      kWaveSineLFO,
                                        kWaveNoise,    kWaveLRIn, kWaveTriangle, kWaveStereoIn};
    const int16_t processes[kNumModules] = {kProcEnvFollow, kProcPitchTrack, kProcQuantizeFrq, kProcDelay,
                                            kProcSampHold,  kProcPhaseShape, kProcRaiseToPwr,  kProcBandPass};
    const int16_t mods[kNumModules] = {kModAmplMod, kModFreqMod,  kModPhaseMod,  kModDelayMod,
                                       kModSHMod,   kModPowerMod, kModFilterFrq, kModMix};
    for (int m = 0; m < kNumModules; ++m) {
        fx.setParameterX(m, kFieldOscOn, 1);
        fx.setParameterX(m, kFieldWave, waves[m]);
        fx.setParameterX(m, kFieldProcess, processes[m]);
        fx.setParameterX(m, kFieldModA, mods[m]);
        fx.setParameterX(m, kFieldDestA, float((m + 1) % kNumModules + 1));
    }
    fx.setParameterX(6, kFieldHzRpts, kFreqUnitBPM);
    SetSlider(r, 0,
              {{{LinkFromField(1, kFieldFreq), 1.0f}, {LinkFromField(2, kFieldFreq), 0.5f}}, 20, 2000, 220, "Freq Hz"});
    SetSlider(r, 1, {{{LinkFromField(7, kFieldTC), 1.0f}}, 100, 5000, 800, "Bandpass Freq Hz"});
    SetSlider(r, 2,
              {{{LinkFromField(3, kFieldTC), 1.0f}, {LinkFromField(4, kFieldTC), 2.0f}}, 1, 500, 40, "Delay Time ms."});
    SetSlider(r, 3, {{{LinkFromField(0, kFieldQ), 1.0f}}, 0, 100, 10, "EnvFol Thresh %"});
    SetSlider(r, 4, {{{LinkFromField(1, kFieldModAmpA), 1.0f}}, 0, 200, 100, "% Mod Amp"});
    SetSlider(r, 5,
              {{{LinkFromField(7, kFieldOutAmpL), 1.0f}, {LinkFromField(7, kFieldOutAmpR), 1.0f}},
               0,
               100,
               80,
               "Output Volume"});
    SetSlider(r, 6, {{{LinkFromField(6, kFieldFreq), 1.0f}}, 60, 600, 120, "BPM"});
    std::snprintf(r.nameSav, sizeof r.nameSav, "Busy");
    return r;
}

// What a host and the editor see of the current program.
struct Seen {
    float parameter[kNumSliders] = {};
    std::string hostText[kNumSliders];
    ModuleFields modules[kNumModules];
};

Seen Look(Plugin& p) {
    Seen seen;
    for (int s = 0; s < kNumSliders; ++s) {
        seen.parameter[s] = p->getParameter(s);
        char name[kHostTextSize], label[kHostTextSize], display[kHostTextSize];
        p->getParameterName(s, name);
        p->getParameterLabel(s, label);
        p->getParameterDisplay(s, display);
        seen.hostText[s] = std::string(name) + "|" + label + "|" + display;
    }
    for (int m = 0; m < kNumModules; ++m) seen.modules[m] = p->getModuleFields(m);
    return seen;
}

// No text of the look reads as a number that is none.
std::string NoNumberTexts(const Seen& seen) {
    std::string bad;
    auto check = [&](const std::string& text) {
        if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos) bad += text + " ";
    };
    for (const std::string& t : seen.hostText) check(t);
    for (const ModuleFields& f : seen.modules)
        for (const auto& text : f.text) check(text);
    return bad;
}

// Two looks the same: the same parameter values, bit for bit, and texts.
void ExpectSameLook(const Seen& a, const Seen& b) {
    for (int s = 0; s < kNumSliders; ++s) {
        EXPECT_EQ(FloatBits(a.parameter[s]), FloatBits(b.parameter[s])) << "parameter " << s;
        EXPECT_EQ(a.hostText[s], b.hostText[s]) << "parameter " << s;
    }
    for (int m = 0; m < kNumModules; ++m)
        for (int32_t f = 1; f < kNumFieldCodes; ++f) {
            EXPECT_STREQ(a.modules[m].text[f], b.modules[m].text[f]) << "module " << m << " field " << f;
            EXPECT_EQ(FloatBits(a.modules[m].value[f]), FloatBits(b.modules[m].value[f]))
                << "module " << m << " field " << f;
        }
}

constexpr float kHostRate = 48000.0f;  // not the programs' 44100: every load rescales

// What must hold of an instance that has just taken a program: finite
// floats (every record of the table after a bank), no "nan" or "inf" shown,
// a save that another instance takes and saves again unchanged with the
// same values and texts, every slider in use moved by the host over its
// range, and finite audio throughout.
void ExpectUsable(Plugin& p, bool bank) {
    if (bank) {
        for (int k = 0; k < kNumPrograms; ++k) ASSERT_EQ(NonFiniteFloats(&p->programs[k]), "") << "program " << k;
    }
    ASSERT_EQ(NonFiniteFloats(&p.program()), "");
    const Seen seen = Look(p);
    EXPECT_EQ(NoNumberTexts(seen), "");

    const std::vector<uint8_t> saved = Save(p.fx.get(), !bank);
    {
        Plugin fresh(kHostRate);
        ASSERT_TRUE(Restore(fresh, saved, !bank));
        EXPECT_TRUE(Settled(Save(fresh.fx.get(), !bank)) == Settled(saved)) << "save, restore, save";
        ExpectSameLook(seen, Look(fresh));
    }

    for (int b = 0; b < 4; ++b) ASSERT_TRUE(FiniteBlock(p));
    for (int s = 0; s < kNumSliders; ++s) {
        if (!p->IsSliderActive(s)) continue;
        // A host value within a millionth of the slider's own moves nothing.
        p->setParameter(s, 0.0f);
        const float low = p.program().panel.sliderCurrent[s];
        EXPECT_NEAR(p->getParameter(s), 0.0f, 1e-6f) << "slider " << s;
        ASSERT_TRUE(FiniteBlock(p));
        p->setParameter(s, 1.0f);
        const float high = p.program().panel.sliderCurrent[s];
        EXPECT_NEAR(p->getParameter(s), 1.0f, 1e-5f) << "slider " << s;
        EXPECT_GT(high, low) << "slider " << s;
        ASSERT_TRUE(FiniteBlock(p));
    }
    EXPECT_EQ(NonFiniteFloats(&p.program()), "") << "after the host's moves";
    EXPECT_EQ(NoNumberTexts(Look(p)), "") << "after the host's moves";
}

// The record with every element of one float field set to `value`.
ourSettingsRecord WithField(ourSettingsRecord r, const FloatField& field, float value) {
    for (uint32_t i = 0; i < field.count; ++i) SetFloatAt(&r, field.offset + 4 * i, value);
    return r;
}

const Mapping* LegacyMappingOf(const char* field) {
    for (const Mapping& m : kLegacyMappings)
        if (std::strcmp(m.field, field) == 0) return &m;
    return nullptr;
}

// Standard output as it was captured, without the slider clamp lines the
// hostile programs give (a failure's report stays).
void EchoCapturedOutput() {
    const std::string out = testing::internal::GetCapturedStdout();
    size_t at = 0;
    while (at < out.size()) {
        size_t end = out.find('\n', at);
        end = end == std::string::npos ? out.size() : end + 1;
        if (out.compare(at, 16, "Vykarion: preset") != 0) std::fwrite(out.data() + at, 1, end - at, stdout);
        at = end;
    }
}

std::string Describe(const FloatField& field, float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%s = %g", field.name, double(value));
    return text;
}

// Each hostile value over each float field, every element of it, handed to
// `take` (standard output, where clamped slider values are reported, shown
// only for what is not such a line).
void ForEachHostileField(const std::function<void(const FloatField&, float)>& take) {
    const float hostile[] = {kNaN, kInf, -kInf, FLT_MAX, -FLT_MAX, kDenormal, -kDenormal};
    for (const FloatField& field : FloatFields()) {
        for (float value : hostile) {
            SCOPED_TRACE(Describe(field, value));
            testing::internal::CaptureStdout();
            take(field, value);
            EchoCapturedOutput();
        }
    }
}

}  // namespace

TEST(UsableProgram, TheLibraryAndAnEmptyProgramPassUnchanged) {
    for (int k = 0; k < kNumPrograms; ++k) {
        ourSettingsRecord r = P(k);
        MakeProgramUsable(r);
        ASSERT_TRUE(SameBits(r, P(k))) << "program " << k;
    }
    ourSettingsRecord empty{};
    FillEmptySettings(empty, 44100, kFormatFlags);
    ourSettingsRecord r = empty;
    MakeProgramUsable(r);
    EXPECT_TRUE(SameBits(r, empty));
    const ourSettingsRecord busy = BusyProgram();
    r = busy;
    MakeProgramUsable(r);
    EXPECT_TRUE(SameBits(r, busy));
}

TEST(UsableProgram, SliderRanges) {
    struct Case {
        float lo, hi, wantLo, wantHi;
    };
    const float big = 3.4e38f;
    const Case cases[] = {
        {20, 2000, 20, 2000},  // usable: as it is
        {-FLT_MAX, 0, -FLT_MAX, 0},
        {5, 5, 5, 10},  // empty or reversed: opened upward from the minimum
        {0, 0, 0, 1},
        {-4, -9, -4, 4},
        {kNaN, 10, 0, 10},  // a minimum that is no number: 0
        {-kInf, 10, 0, 10},
        {kInf, 10, 0, 10},
        {3, kNaN, 3, 6},  // a maximum that is none: as an empty range
        {3, kInf, 3, 6},
        {-3, -kInf, -3, 3},
        {kNaN, kNaN, 0, 1},
        {FLT_MAX, 0, FLT_MAX / 2, FLT_MAX},  // nothing above the largest float
        {2e38f, 1, 2e38f, FLT_MAX},
        {-big, big, -big / 2, big / 2},  // a span beyond the floats: halved
        {-FLT_MAX, -FLT_MAX, -FLT_MAX / 2, FLT_MAX / 2},
        {-1e38f, 3e38f, -0.5e38f, 1.5e38f},
    };
    for (const Case& c : cases) {
        float lo = c.lo, hi = c.hi;
        MakeSliderRangeUsable(lo, hi);
        EXPECT_EQ(lo, c.wantLo) << c.lo << " .. " << c.hi;
        EXPECT_EQ(hi, c.wantHi) << c.lo << " .. " << c.hi;
        EXPECT_TRUE(lo < hi && std::isfinite(hi - lo)) << c.lo << " .. " << c.hi;
    }
}

// The value each float field takes when it comes in as no number. Slider
// values go to the nearest end of the repaired range; a slider not in use
// gets zeros.
TEST(UsableProgram, EachFieldTakesItsChosenValue) {
    ourSettingsRecord r = BusyProgram();
    r.rate = 48000;
    r.TC[2] = 480.0f;
    for (const FloatField& f : FloatFields()) {
        if (std::strncmp(f.name, "slider", 6) == 0 || std::strcmp(f.name, "TC") == 0) continue;
        for (uint32_t i = 0; i < f.count; ++i) SetFloatAt(&r, f.offset + 4 * i, i % 2 ? -kInf : kNaN);
    }
    r.panel.marked[5][0] = r.panel.marked[6][0] = 0;  // sliders 5 and 6 unused
    for (int s = 0; s < kNumSliders; ++s) r.panel.sliderMax[s] = kNaN;
    r.panel.sliderCurrent[0] = kInf;
    r.panel.sliderCurrent[1] = -kInf;
    r.panel.sliderCurrent[2] = kNaN;
    r.panel.sliderMin[5] = 10.0f;
    r.panel.sliderMin[6] = r.panel.sliderCurrent[6] = kNaN;
    r.TC[1] = kInf;
    MakeProgramUsable(r);

    struct Expect {
        const char* field;
        float value;
    };
    const Expect expect[] = {
        {"accPhase", 0},
        {"chanOutAmp", 1},
        {"DCoffset", 0},
        {"envFolThresh", 0},
        {"filterFreq", 500},
        {"filterQ", 1},
        {"freq", 440},
        {"initPhase", 0},
        {"modAmp", 1},
        {"numRpts", 1},
        {"phaseDist", 0},
        {"pitch", 0},
        {"power", 1},
        {"quant", 2},
        {"tcUndo", -1},
        {"freqUndo", -1},
        {"pitchTrackInt", 960.0f},
        {"linkScaling", 1},
    };
    for (const Expect& e : expect) {
        for (const FloatField& f : FloatFields()) {
            if (std::strcmp(f.name, e.field) != 0) continue;
            for (uint32_t i = 0; i < f.count; ++i)
                EXPECT_EQ(FloatAt(&r, f.offset + 4 * i), e.value) << f.name << "[" << i << "]";
        }
    }
    // The decay follows the time: 0.95 for no time, else the time's halving.
    EXPECT_EQ(r.TC[1], 0.0f);
    EXPECT_EQ(r.envFolFract[1], 0.95f);
    EXPECT_EQ(r.envFolFract[2], float(std::exp(std::log(0.5) / 480.0)));
    // Ranges opened from their minima, values at their nearest ends.
    EXPECT_EQ(r.panel.sliderMax[0], 40.0f);
    EXPECT_EQ(r.panel.sliderCurrent[0], 40.0f);
    EXPECT_EQ(r.panel.sliderMax[1], 200.0f);
    EXPECT_EQ(r.panel.sliderCurrent[1], 100.0f);
    EXPECT_EQ(r.panel.sliderCurrent[2], 1.0f);
    EXPECT_EQ(r.panel.sliderMax[3], 1.0f);
    EXPECT_EQ(r.panel.sliderCurrent[3], 10.0f);
    // An unused slider: zeros for what is no number; a reversed range, which
    // each load's clamp would send to its other end, opened as any other.
    EXPECT_EQ(r.panel.sliderMin[5], 10.0f);
    EXPECT_EQ(r.panel.sliderMax[5], 20.0f);
    EXPECT_EQ(r.panel.sliderCurrent[5], 80.0f);
    EXPECT_EQ(r.panel.sliderMin[6], 0.0f);
    EXPECT_EQ(r.panel.sliderMax[6], 0.0f);
    EXPECT_EQ(r.panel.sliderCurrent[6], 0.0f);
}

TEST(UsableProgram, HostileValuesInAProgramChunk) {
    const ourSettingsRecord busy = BusyProgram();
    ForEachHostileField([&](const FloatField& field, float value) {
        const ourSettingsRecord r = WithField(busy, field, value);
        Plugin p(kHostRate);
        ASSERT_TRUE(Restore(p, MakeChunk(Header{}, {&r}), true));
        ExpectUsable(p, false);
    });
}

// Every program of the library holds the value.
TEST(UsableProgram, HostileValuesInABankChunk) {
    ForEachHostileField([&](const FloatField& field, float value) {
        std::vector<ourSettingsRecord> table(Library().begin(), Library().begin() + kNumPrograms);
        std::vector<const ourSettingsRecord*> records;
        for (ourSettingsRecord& r : table) {
            r = WithField(r, field, value);
            records.push_back(&r);
        }
        Header h;
        h.numRecords = kNumPrograms;
        h.currentProgram = 33;
        Plugin p(kHostRate);
        ASSERT_TRUE(Restore(p, MakeChunk(h, records), false));
        ASSERT_EQ(p->presetIndex, 33);
        ExpectUsable(p, true);
    });
}

TEST(UsableProgram, HostileValuesInALegacyFile) {
    const ourSettingsRecord busy = BusyProgram();
    TempDir dir;
    ForEachHostileField([&](const FloatField& field, float value) {
        const Mapping* m = LegacyMappingOf(field.name);
        if (!m) return;  // the older files do not have it
        std::vector<uint8_t> file = LegacyFileFrom(&busy);
        for (uint32_t i = 0; i < m->count; ++i) PutBig32(&file[m->file + 4 * i], FloatBits(value));
        const std::string path = dir / "hostile.prg";
        ASSERT_TRUE(TempDir::Write(path, file));
        Plugin p(kHostRate);
        ASSERT_EQ(p->LoadOldPresetFile(path.c_str()), kImportOk);
        ExpectUsable(p, false);
    });
}

// Bytes that pass the legacy check and nothing else: the first import is
// already what a program chunk saves and restores, in this instance and in
// a fresh one.
TEST(UsableProgram, ImportedRandomBytesComeBackAsSaved) {
    TempDir dir;
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        std::vector<uint8_t> file(kLegacyMinFileBytes);
        std::mt19937 rng(seed);
        for (uint8_t& b : file) b = uint8_t(rng());
        file[1] = 3;
        const std::string path = dir / "noise.prg";
        ASSERT_TRUE(TempDir::Write(path, file));

        testing::internal::CaptureStdout();
        Plugin p(kHostRate);
        ASSERT_EQ(p->LoadOldPresetFile(path.c_str()), kImportOk);
        const ourSettingsRecord imported = p.program();
        const Seen seen = Look(p);
        EXPECT_TRUE(SameBits(p.program(), imported)) << "reading the parameters repaired something";
        const std::vector<uint8_t> saved = Save(p.fx.get(), true);
        ASSERT_TRUE(Restore(p, saved, true));
        EXPECT_EQ(Settled(Save(p.fx.get(), true)), Settled(saved));
        ExpectSameLook(seen, Look(p));
        Plugin fresh(kHostRate);
        ASSERT_TRUE(Restore(fresh, saved, true));
        EXPECT_EQ(Settled(Save(fresh.fx.get(), true)), Settled(saved));
        ExpectSameLook(seen, Look(fresh));
        EchoCapturedOutput();
    }
}

// The clamp line of an imported program names that program, not the one
// the import replaced.
TEST(UsableProgram, ImportReportsUnderTheFilesName) {
    ourSettingsRecord r = BusyProgram();
    r.panel.sliderCurrent[0] = 5000.0f;  // above its maximum of 2000
    TempDir dir;
    const std::string path = dir / "Loud Sweep.prg";
    ASSERT_TRUE(TempDir::Write(path, LegacyFileFrom(&r)));
    Plugin p;
    ASSERT_TRUE(p->loadpreset(0));
    const std::string before = p.program().nameSav;
    testing::internal::CaptureStdout();
    ASSERT_EQ(p->LoadOldPresetFile(path.c_str()), kImportOk);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Vykarion: preset Loud Sweep.prg has sliderCurrent > sliderMax\n") << "before: " << before;
    EXPECT_EQ(p.program().panel.sliderCurrent[0], 2000.0f);
}

// A range whose span is beyond the floats: the host's values still move the
// slider over it, and what it shows follows.
TEST(UsableProgram, RangeWiderThanTheFloatsMovesWithTheHost) {
    Plugin source;
    ourSettingsRecord r = source->programs[0];
    r.panel.sliderMin[0] = -3.4e38f;
    r.panel.sliderMax[0] = 3.4e38f;
    Plugin p;
    ASSERT_TRUE(Restore(p, MakeChunk(Header{}, {&r}), true));
    std::vector<std::string> shown;
    for (float x : {0.0f, 0.5f, 1.0f}) {
        p->setParameter(0, x);
        EXPECT_NEAR(p->getParameter(0), x, 1e-6f);
        char text[kHostTextSize];
        p->getParameterDisplay(0, text);
        shown.push_back(text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"-1.70e+38", "0.00", "1.70e+38"}));
}
