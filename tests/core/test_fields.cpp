// The module field model: reads and texts in shown units, number-field
// writes, menu choices with their defaults and slider deletions, the delay
// memory split after on/source/process changes, and the limiter rule.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "tests/core/PluginFixture.h"

using namespace vyk;
using namespace vyk::test;

namespace {

using Setup = std::function<void(ourSettingsRecord&)>;

// One read expectation: a setup applied to a blank program, the field code to read, and the
// expected number and display text, which is "" for fields that have no text.
struct ReadCase {
    const char* what;
    Setup setup;
    int32_t field;
    float value;
    const char* text;
};

// Module 3 of an empty program, edited per case.
constexpr int M = 3;

// Worked conversions from the cases: BPM freq 2 reads 120 (times 60); an 882-sample pitch interval
// at 44100 reads 20 ms; TC 1102.5 reads 25 ms; a pitch lag of 441 samples reads 100 Hz and one of
// 147 reads 300 Hz. In the tempo time unit, TC 11025 reads 2 and TC 5512.5 reads 4, that is 22050
// / TC. Even with rate 0, 441 samples still read as 10 ms.
TEST(FieldModel, ReadsAndTextsOfEveryCode) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // clang-format off
    const ReadCase cases[] = {
        {"on", [](auto& r) { r.oscOn[M] = 1; }, kFieldOscOn, 1, ""},
        {"source", [](auto& r) { r.wave[M] = kWaveTriangle; }, kFieldWave, 9, ""},
        {"process", [](auto& r) { r.process[M] = kProcDelay; }, kFieldProcess, 11, ""},
        {"note button", [](auto& r) { r.panel.kNoteBtnS[M] = 1; }, kFieldNoteBtn, 1, ""},
        {"note", [](auto& r) { r.note[M] = kNoteA; }, kFieldNote, 10, ""},
        {"octave", [](auto& r) { r.oct[M] = -3; }, kFieldOct, 1, ""},
        {"unit button", [](auto& r) { r.fBtn[M] = kFreqUnitBPM; }, kFieldFreqBtn, 3, ""},
        {"freq in BPM", [](auto& r) { r.fBtn[M] = kFreqUnitBPM; r.freq[M] = 2; }, kFieldFreq, 120, "120.00"},
        {"freq in tempo", [](auto& r) { r.fBtn[M] = kFreqUnitTempo; r.freq[M] = 4; }, kFieldFreq, 2, "2.00"},
        {"freq unit 0 is Hz", [](auto& r) { r.fBtn[M] = 0; r.freq[M] = 5.5f; }, kFieldFreq, 5.5f, "5.50"},
        {"freq unit 2 is Hz", [](auto& r) { r.fBtn[M] = 2; r.freq[M] = 7; }, kFieldFreq, 7, "7.00"},
        {"unit", [](auto& r) { r.fBtn[M] = kFreqUnitTempo; }, kFieldHzRpts, 4, ""},
        {"pitch interval ms", [](auto& r) { r.process[M] = kProcPitchTrack; r.pitchTrackInt[M] = 882; },
         kFieldPhase, 20, "20.0"},
        {"LFO depth %", [](auto& r) { r.wave[M] = kWaveSineLFO; r.initPhase[M] = 0.02f; }, kFieldPhase, 2, "2.0"},
        {"phase degrees", [](auto& r) { r.wave[M] = kWaveSine; r.initPhase[M] = 1.5707964f; }, kFieldPhase, 90,
         "90.0"},
        {"pitch lowest Hz", [](auto& r) { r.process[M] = kProcPitchTrack; r.pitchTrackLow[M] = 441; }, kFieldTC,
         100, "100.0"},
        {"pitch lag 0 shows 0", [](auto& r) { r.process[M] = kProcPitchTrack; r.pitchTrackLow[M] = 0; }, kFieldTC,
         0, "0.0"},
        {"pitch lag negative shows 0", [](auto& r) { r.process[M] = kProcPitchTrack; r.pitchTrackLow[M] = -7; },
         kFieldTC, 0, "0.0"},
        {"quant", [](auto& r) { r.process[M] = kProcQuantizeFrq; r.quant[M] = 2; }, kFieldTC, 2, "2.0"},
        {"DC offset %", [](auto& r) { r.process[M] = kProcDCOffset; r.DCoffset[M] = 0.25f; }, kFieldTC, 25, "25.0"},
        {"phase shape %", [](auto& r) { r.process[M] = kProcPhaseShape; r.phaseDist[M] = 0.5f; }, kFieldTC, 50,
         "50.0"},
        {"power", [](auto& r) { r.process[M] = kProcRaiseToPwr; r.power[M] = 3; }, kFieldTC, 3, "3.0"},
        {"delay ms", [](auto& r) { r.process[M] = kProcDelay; r.TC[M] = 1102.5f; }, kFieldTC, 25, "25.0"},
        {"delay tempo", [](auto& r) { r.process[M] = kProcDelay; r.tcBtn[M] = 2; r.TC[M] = 11025; }, kFieldTC, 2,
         "2.0"},
        {"hold tempo", [](auto& r) { r.process[M] = kProcSampHold; r.tcBtn[M] = 2; r.TC[M] = 5512.5f; }, kFieldTC,
         4, "4.0"},
        {"delay tempo of time 0 shows 0", [](auto& r) { r.process[M] = kProcDelay; r.tcBtn[M] = 2; r.TC[M] = 0; },
         kFieldTC, 0, "0.0"},
        {"filter cutoff", [](auto& r) { r.process[M] = kProcBandPass; r.filterFreq[M] = 500; }, kFieldTC, 500,
         "500.0"},
        {"env time ms", [](auto& r) { r.process[M] = kProcEnvFollow; r.TC[M] = 661.5f; }, kFieldTC, 15, "15.0"},
        {"no process ms", [](auto& r) { r.process[M] = kProcNotUsed; r.TC[M] = 441; }, kFieldTC, 10, "10.0"},
        {"ms at rate 0", [](auto& r) { r.rate = 0; r.TC[M] = 441; }, kFieldTC, 10, "10.0"},
        {"pitch highest Hz", [](auto& r) { r.process[M] = kProcPitchTrack; r.pitchTrackHigh[M] = 147; }, kFieldQ,
         300, "300.0"},
        {"pitch high lag 0", [](auto& r) { r.process[M] = kProcPitchTrack; r.pitchTrackHigh[M] = 0; }, kFieldQ, 0,
         "0.0"},
        {"env threshold %", [](auto& r) { r.process[M] = kProcEnvFollow; r.envFolThresh[M] = 0.1f; }, kFieldQ, 10,
         "10.0"},
        {"filter Q", [](auto& r) { r.process[M] = kProcLowPass; r.filterQ[M] = 2; }, kFieldQ, 2, "2.0"},
        {"Mod A type", [](auto& r) { r.mod[M][0] = kModMix; }, kFieldModA, 5, ""},
        {"Mod B type", [](auto& r) { r.mod[M][1] = kModFilterQ; }, kFieldModB, 16, ""},
        {"Mod A dest", [](auto& r) { r.dest[M][0] = 6; }, kFieldDestA, 6, "6"},
        {"Mod B dest as stored", [](auto& r) { r.dest[M][1] = 17286; }, kFieldDestB, 17286, "17286"},
        {"Mod A amount", [](auto& r) { r.modAmp[M][0] = 0.5f; }, kFieldModAmpA, 50, "50.0"},
        {"Mod B amount", [](auto& r) { r.modAmp[M][1] = 1.25f; }, kFieldModAmpB, 125, "125.0"},
        {"left button", [](auto& r) { r.chanOutBtn[M][0] = 1; }, kFieldOutBtnL, 1, "1"},
        {"right button", [](auto& r) { r.chanOutBtn[M][1] = 0; }, kFieldOutBtnR, 0, "0"},
        {"left level", [](auto& r) { r.chanOutAmp[M][0] = 0.5f; }, kFieldOutAmpL, 50, "50.0"},
        {"right level", [](auto& r) { r.chanOutAmp[M][1] = 0.25f; }, kFieldOutAmpR, 25, "25.0"},
        {"time unit", [](auto& r) { r.tcBtn[M] = 2; }, kFieldTcBtn, 2, ""},
    };
    // clang-format on
    Plugin p;
    for (const ReadCase& c : cases) {
        // blank() resets the program and returns it, so each case starts from the same record with
        // only its setup applied.
        c.setup(p.blank());
        EXPECT_FLOAT_EQ(p->getParameterX(M, c.field), c.value) << c.what;
        char text[kFieldTextSize];
        // Filling the buffer with 'x' means a field with no text must actively write the
        // terminator for "" to match.
        std::memset(text, 'x', sizeof text);
        p->getParameterDisplayX(M, c.field, text);
        EXPECT_STREQ(text, c.text) << c.what;
    }

    // Codes that name nothing, and modules outside the patch.
    p.blank();
    // Codes that name no field read 0 and give empty text.
    for (int32_t field : {0, 10, 12, 19, 22, 28, 29, -1, 30000}) {
        EXPECT_EQ(p->getParameterX(M, field), 0.0f) << field;
        char text[kFieldTextSize] = "x";
        p->getParameterDisplayX(M, field, text);
        EXPECT_STREQ(text, "") << field;
    }
    // Modules outside 0 to 7 read 0 and give empty text instead of indexing past the arrays.
    for (int32_t module : {-1, 8, 1000}) {
        EXPECT_EQ(p->getParameterX(module, kFieldOscOn), 0.0f);
        char text[kFieldTextSize] = "x";
        p->getParameterDisplayX(module, kFieldFreq, text);
        EXPECT_STREQ(text, "");
    }

    // The longest text any float makes fits the documented room.
    p.blank().freq[M] = -std::numeric_limits<float>::max();
    char text[kFieldTextSize];
    p->getParameterDisplayX(M, kFieldFreq, text);
    // -FLT_MAX has 39 integer digits, so with the sign and ".00" its text is 43 characters, the
    // longest any float gives; it must fit in kFieldTextSize.
    EXPECT_EQ(std::strlen(text), 43u);
    p.blank().filterQ[M] = nan;
    p->getParameterDisplayX(M, kFieldQ, text);
    EXPECT_LT(std::strlen(text), kFieldTextSize);
}

// One write expectation: check receives the program and the engine requests raised by the write.
struct WriteCase {
    const char* what;
    Setup setup;
    int32_t field;
    float value;
    std::function<void(const ourSettingsRecord&, const EngineRequests&)> check;
};

// Worked units: BPM 120 stores freq 2, and the unit comes from kHzRptsS. A tempo entry of 2 stores
// 4. An unknown unit 7 leaves freq at the blank 440. Pitch interval 250 ms stores 11025 samples,
// above 500 stores 22050, and 0 stores 1764. An env time t stores envFolFract = exp(ln 0.5 / TC),
// so the level halves over TC samples. Pitch lowest Hz stores a lag of 44100 / Hz, so 100 gives
// 441, while 0 or less gives 44100 and quant 0.05. Entries whose conversion passes the float range
// store ±FLT_MAX.
TEST(FieldModel, NumberFieldWritesConvertUnits) {
    // clang-format off
    const WriteCase cases[] = {
        {"BPM entry", [](auto& r) { r.panel.kHzRptsS[M] = 3; }, kFieldFreq, 120,
         [](auto& r, auto&) { EXPECT_FLOAT_EQ(r.freq[M], 2.0f); EXPECT_EQ(r.fBtn[M], 3); }},
        {"tempo entry", [](auto& r) { r.panel.kHzRptsS[M] = 4; }, kFieldFreq, 2,
         [](auto& r, auto&) { EXPECT_EQ(r.freq[M], 4.0f); EXPECT_EQ(r.fBtn[M], 4); }},
        {"old Hz unit", [](auto& r) { r.panel.kHzRptsS[M] = 2; r.fBtn[M] = 2; }, kFieldFreq, 5,
         [](auto& r, auto&) { EXPECT_EQ(r.freq[M], 5.0f); EXPECT_EQ(r.fBtn[M], 1); }},
        {"unknown unit stores nothing", [](auto& r) { r.panel.kHzRptsS[M] = 7; r.fBtn[M] = 7; }, kFieldFreq, 5,
         [](auto& r, auto&) { EXPECT_EQ(r.freq[M], 440.0f); EXPECT_EQ(r.fBtn[M], 7); }},
        {"pitch interval above 500", [](auto& r) { r.process[M] = kProcPitchTrack; }, kFieldPhase, 600,
         [](auto& r, auto&) { EXPECT_EQ(r.pitchTrackInt[M], 22050.0f); }},
        {"pitch interval", [](auto& r) { r.process[M] = kProcPitchTrack; }, kFieldPhase, 250,
         [](auto& r, auto&) { EXPECT_EQ(r.pitchTrackInt[M], 11025.0f); }},
        {"pitch interval 0", [](auto& r) { r.process[M] = kProcPitchTrack; }, kFieldPhase, 0,
         [](auto& r, auto&) { EXPECT_EQ(r.pitchTrackInt[M], 1764.0f); }},
        {"LFO depth", [](auto& r) { r.wave[M] = kWaveSineLFO; }, kFieldPhase, 2,
         [](auto& r, auto&) { EXPECT_EQ(r.initPhase[M], 2.0f * 0.01f); }},
        {"phase degrees", [](auto& r) { r.wave[M] = kWaveSine; }, kFieldPhase, 90,
         [](auto& r, auto&) { EXPECT_FLOAT_EQ(r.initPhase[M], 1.5707964f); }},
        {"delay 25 ms fills every process member", [](auto& r) { r.process[M] = kProcDelay; }, kFieldTC, 25,
         [](auto& r, auto& q) {
             // A time entry also writes the typed value, scaled where needed, into filterFreq,
             // DCoffset, phaseDist and quant, whichever process is chosen.
             EXPECT_EQ(r.TC[M], 1102.5f);
             EXPECT_TRUE(q.delayChanged[M]);
             EXPECT_TRUE(q.holdReset[M]);
             EXPECT_EQ(r.filterFreq[M], 25.0f);
             EXPECT_EQ(r.DCoffset[M], 25.0f * 0.01f);
             EXPECT_EQ(r.phaseDist[M], 25.0f * 0.01f);
             EXPECT_EQ(r.quant[M], 25.0f);
         }},
        {"env time below 0", [](auto& r) { r.process[M] = kProcEnvFollow; r.envFolFract[M] = 0.5f; }, kFieldTC, -3,
         [](auto& r, auto& q) {
             // A negative env time stores TC 0 and a fixed fraction of 0.95 instead of dividing by
             // zero.
             EXPECT_EQ(r.TC[M], 0.0f);
             EXPECT_EQ(r.envFolFract[M], 0.95f);
             EXPECT_TRUE(q.envFolReset[M]);
             EXPECT_FALSE(q.delayChanged[M]);
         }},
        {"env time", [](auto& r) { r.process[M] = kProcEnvFollow; }, kFieldTC, 15,
         [](auto& r, auto&) { EXPECT_EQ(r.envFolFract[M], float(std::exp(std::log(0.5) / double(r.TC[M])))); }},
        {"hold in tempo, 0", [](auto& r) { r.process[M] = kProcSampHold; r.tcBtn[M] = 2; }, kFieldTC, 0,
         [](auto& r, auto&) { EXPECT_EQ(r.TC[M], 2205000.0f); }},
        {"hold in tempo, 2 per beat", [](auto& r) { r.process[M] = kProcSampHold; r.tcBtn[M] = 2; }, kFieldTC, 2,
         [](auto& r, auto& q) { EXPECT_EQ(r.TC[M], 11025.0f); EXPECT_FALSE(q.delayChanged[M]); }},
        {"filter in tempo unit stays ms", [](auto& r) { r.process[M] = kProcLowPass; r.tcBtn[M] = 2; }, kFieldTC,
         1000, [](auto& r, auto&) { EXPECT_EQ(r.filterFreq[M], 1000.0f); EXPECT_EQ(r.TC[M], 44100.0f); }},
        // Entries whose conversion leaves the float range store its end.
        {"hold in tempo, the tiniest multiple", [](auto& r) { r.process[M] = kProcSampHold; r.tcBtn[M] = 2; },
         kFieldTC, 1.17549435e-38f, [](auto& r, auto&) { EXPECT_EQ(r.TC[M], FLT_MAX); }},
        {"filter time of the largest float", [](auto& r) { r.process[M] = kProcLowPass; }, kFieldTC, -3.4e38f,
         [](auto& r, auto&) { EXPECT_EQ(r.TC[M], -FLT_MAX); EXPECT_EQ(r.filterFreq[M], -3.4e38f); }},
        {"tempo entry of the largest float", [](auto& r) { r.panel.kHzRptsS[M] = 4; }, kFieldFreq, 3e38f,
         [](auto& r, auto&) { EXPECT_EQ(r.freq[M], FLT_MAX); EXPECT_EQ(r.fBtn[M], 4); }},
        {"tempo entry of the lowest float", [](auto& r) { r.panel.kHzRptsS[M] = 4; }, kFieldFreq, -3e38f,
         [](auto& r, auto&) { EXPECT_EQ(r.freq[M], -FLT_MAX); }},
        {"pitch lowest 0", [](auto& r) { r.process[M] = kProcPitchTrack; }, kFieldTC, 0,
         [](auto& r, auto&) { EXPECT_EQ(r.pitchTrackLow[M], 44100); EXPECT_EQ(r.quant[M], 0.05f); }},
        {"pitch lowest negative counts as 0", [](auto& r) { r.process[M] = kProcPitchTrack; }, kFieldTC, -5,
         [](auto& r, auto&) {
             // The typed value itself goes into filterFreq, so a negative entry stores 0 there
             // too.
             EXPECT_EQ(r.pitchTrackLow[M], 44100);
             EXPECT_EQ(r.filterFreq[M], 0.0f);
             EXPECT_EQ(r.quant[M], 0.05f);
         }},
        {"pitch lowest 100 Hz", [](auto& r) { r.process[M] = kProcPitchTrack; }, kFieldTC, 100,
         [](auto& r, auto&) { EXPECT_EQ(r.pitchTrackLow[M], 441); }},
        {"pitch lowest beyond any lag", [](auto& r) { r.process[M] = kProcPitchTrack; }, kFieldTC, 1e30f,
         [](auto& r, auto&) { EXPECT_EQ(r.pitchTrackLow[M], 0); }},
        {"power", [](auto& r) { r.process[M] = kProcRaiseToPwr; }, kFieldTC, 3,
         [](auto& r, auto&) { EXPECT_EQ(r.power[M], 3.0f); }},
        {"pitch highest negative", [](auto& r) { r.process[M] = kProcPitchTrack; }, kFieldQ, -5,
         [](auto& r, auto&) { EXPECT_EQ(r.pitchTrackHigh[M], 110); }},
        {"pitch highest 0", [](auto& r) { r.process[M] = kProcPitchTrack; }, kFieldQ, 0,
         [](auto& r, auto&) { EXPECT_EQ(r.pitchTrackHigh[M], 10); }},
        {"pitch highest 441", [](auto& r) { r.process[M] = kProcPitchTrack; }, kFieldQ, 441,
         [](auto& r, auto&) { EXPECT_EQ(r.pitchTrackHigh[M], 100); }},
        {"env threshold", [](auto& r) { r.process[M] = kProcEnvFollow; }, kFieldQ, 10,
         [](auto& r, auto&) { EXPECT_EQ(r.envFolThresh[M], 10.0f * 0.01f); }},
        {"env threshold negative", [](auto& r) { r.process[M] = kProcEnvFollow; r.envFolThresh[M] = 1; }, kFieldQ,
         -1, [](auto& r, auto&) { EXPECT_EQ(r.envFolThresh[M], 0.0f); }},
        {"filter Q 0", [](auto& r) { r.process[M] = kProcLowPass; }, kFieldQ, 0,
         [](auto& r, auto&) { EXPECT_EQ(r.filterQ[M], 0.01f); }},
        {"Mod A delay amount", [](auto& r) { r.mod[M][0] = kModDelayMod; r.dest[M][0] = 5; }, kFieldModAmpA, 50,
         [](auto& r, auto& q) { EXPECT_EQ(r.modAmp[M][0], 0.5f); EXPECT_TRUE(q.delayChanged[5]); }},
        {"Mod B delay amount", [](auto& r) { r.mod[M][1] = kModDelayMod; r.dest[M][1] = 2; }, kFieldModAmpB, 150,
         [](auto& r, auto& q) { EXPECT_EQ(r.modAmp[M][1], 150.0f * 0.01f); EXPECT_TRUE(q.delayChanged[2]); }},
        {"delay amount to a destination outside", [](auto& r) { r.mod[M][0] = kModDelayMod; r.dest[M][0] = 17286; },
         kFieldModAmpA, 50, [](auto& r, auto&) { EXPECT_EQ(r.modAmp[M][0], 0.5f); }},
        {"delay amount to a negative destination", [](auto& r) { r.mod[M][1] = kModDelayMod; r.dest[M][1] = -1; },
         kFieldModAmpB, 50, [](auto& r, auto&) { EXPECT_EQ(r.modAmp[M][1], 0.5f); }},
        {"left level", [](auto&) {}, kFieldOutAmpL, 80,
         [](auto& r, auto&) { EXPECT_FLOAT_EQ(r.chanOutAmp[M][0], 0.8f); }},
        {"right level", [](auto&) {}, kFieldOutAmpR, 5,
         [](auto& r, auto&) { EXPECT_FLOAT_EQ(r.chanOutAmp[M][1], 0.05f); }},
        {"right button", [](auto&) {}, kFieldOutBtnR, 0.9f, [](auto& r, auto&) { EXPECT_EQ(r.chanOutBtn[M][1], 0); }},
    };
    // clang-format on
    Plugin p;
    for (const WriteCase& c : cases) {
        c.setup(p.blank());
        // Requests are cleared before each write so that the check sees only the flags from this
        // write.
        p->engineRequests = EngineRequests{};
        p->setParameterX(M, c.field, c.value);
        SCOPED_TRACE(c.what);
        c.check(p.program(), p->engineRequests);
        // A delay-modulation amount flags the destination module (5 or 2 in these cases) rather
        // than module M. A destination outside the patch, such as 17286 or -1, flags nothing.
        for (int m = 0; m < kNumModules; ++m) {
            if (m != M && m != 5 && m != 2) {
                EXPECT_FALSE(p->engineRequests.delayChanged[m]);
            }
        }
    }

    // The texts read back what was typed.
    p.blank().panel.kHzRptsS[M] = 3;
    p->setParameterX(M, kFieldFreq, 120);
    char text[kFieldTextSize];
    p->getParameterDisplayX(M, kFieldFreq, text);
    EXPECT_STREQ(text, "120.00");
}

// NaN and ±infinity in every code from 0 to 29, writes to modules outside the patch, and note or
// octave values outside their menus must leave the record byte-identical to the copy taken before.
TEST(FieldModel, RefusedValuesStoreNothing) {
    Plugin p;
    p.blank().process[M] = kProcDelay;
    const ourSettingsRecord before = p.program();
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int32_t field = 0; field < 30; ++field)
        for (float v : {nan, inf, -inf}) p->setParameterX(M, field, v);
    for (int32_t module : {-1, 8, 100000}) {
        p->setParameterX(module, kFieldTC, 5);
        p->MyChgInPopUp(module, kFieldProcess, kProcLowPass);
        p->MyChgInField(module, 0, kFieldFreq, 5);
    }
    // Note and octave outside their menus.
    for (int32_t v : {0, 13, -100, 40000}) {
        p->setParameterX(M, kFieldNote, float(v));
        p->setParameterX(M, kFieldOct, float(v));
    }
    EXPECT_EQ(std::memcmp(&before, &p.program(), sizeof before), 0);
}

// Menu values are clamped to the int16 range before they are stored, and a destination menu value
// v is stored as v - 1, so 4 becomes 3.
TEST(FieldModel, HugeMenuValuesAreLimitedTo16Bits) {
    Plugin p;
    p.blank();
    p->setParameterX(M, kFieldWave, 3e9f);
    EXPECT_EQ(p.program().wave[M], INT16_MAX);
    p->setParameterX(M, kFieldDestA, -3e9f);
    EXPECT_EQ(p.program().dest[M][0], INT16_MIN);
    p->setParameterX(M, kFieldDestB, 4);
    EXPECT_EQ(p.program().dest[M][1], 3);
}

// Octave menu value v stores v - 4, so 8 gives 4 and 1 gives -3. Note value v stores v - 1. The
// frequency is computed from C, so A4 is 439.99988, not 440. Octave -3 is 7 octaves below 4, which
// is 1/128 of the A4 value.
TEST(FieldModel, NoteAndOctave) {
    Plugin p;
    p.blank();
    p->setParameterX(M, kFieldOct, 8);   // octave 4
    p->setParameterX(M, kFieldNote, 1);  // C
    EXPECT_EQ(p.program().oct[M], 4);
    EXPECT_EQ(p.program().note[M], 0);
    EXPECT_EQ(p.program().freq[M], 261.62548828125f);
    p->setParameterX(M, kFieldNote, 10);  // A
    EXPECT_FLOAT_EQ(p.program().freq[M], 439.99988f);
    EXPECT_NE(p.program().freq[M], 440.0f);
    EXPECT_EQ(p->getFreqFromOctNote(M), p.program().freq[M]);
    p->setParameterX(M, kFieldOct, 1);  // octave -3
    EXPECT_EQ(p.program().oct[M], -3);
    EXPECT_FLOAT_EQ(p.program().freq[M], 439.99988f / 128.0f);
}

struct MenuCase {
    const char* what;
    Setup setup;
    int32_t field;
    int32_t value;
    std::function<void(const ourSettingsRecord&)> check;
};

// Each case checks the defaults that a menu choice writes. Sine after No Osc resets to A4 at 440.
// Sine LFO also switches the process to Delay with TC 1764, depth 0.02 and freq 6. Choosing Delay
// again still resets its time. LowPass resets the filter values when it follows a non-filter
// process, but not after another filter. A new Mod type resets its amount to 1.
TEST(FieldModel, MenuChoicesAndTheirDefaults) {
    // clang-format off
    const MenuCase cases[] = {
        {"Sine after No Osc", [](auto& r) { r.wave[M] = kWaveNoOsc; r.freq[M] = 3; r.oct[M] = 1; r.note[M] = 2; },
         kFieldWave, kWaveSine,
         [](auto& r) { EXPECT_EQ(r.freq[M], 440.0f); EXPECT_EQ(r.oct[M], 4); EXPECT_EQ(r.note[M], kNoteA); }},
        {"Saw after Sine keeps the frequency", [](auto& r) { r.wave[M] = kWaveSine; r.freq[M] = 3; }, kFieldWave,
         kWaveSaw, [](auto& r) { EXPECT_EQ(r.wave[M], kWaveSaw); EXPECT_EQ(r.freq[M], 3.0f); }},
        {"Sine LFO", [](auto& r) { r.wave[M] = kWaveSine; r.process[M] = kProcLowPass; }, kFieldWave, kWaveSineLFO,
         [](auto& r) {
             EXPECT_EQ(r.process[M], kProcDelay);
             EXPECT_EQ(r.TC[M], 1764.0f);
             EXPECT_EQ(r.initPhase[M], 0.02f);
             EXPECT_EQ(r.freq[M], 6.0f);
         }},
        {"Env. Follow", [](auto&) {}, kFieldProcess, kProcEnvFollow,
         [](auto& r) {
             EXPECT_EQ(r.TC[M], 661.5f);
             EXPECT_EQ(r.envFolFract[M], float(std::exp(std::log(0.5) / 661.5)));
             EXPECT_EQ(r.envFolThresh[M], 0.0f);
         }},
        {"PitchTrack", [](auto&) {}, kFieldProcess, kProcPitchTrack,
         [](auto& r) {
             EXPECT_EQ(r.pitchTrackInt[M], 882.0f);
             EXPECT_EQ(r.pitchTrackLow[M], 441);
             EXPECT_EQ(r.pitchTrackHigh[M], 147);
         }},
        {"Quantize", [](auto&) {}, kFieldProcess, kProcQuantizeFrq, [](auto& r) { EXPECT_EQ(r.quant[M], 2.0f); }},
        {"DC Offset", [](auto& r) { r.DCoffset[M] = 1; }, kFieldProcess, kProcDCOffset,
         [](auto& r) { EXPECT_EQ(r.DCoffset[M], 0.0f); }},
        {"PhaseShape", [](auto&) {}, kFieldProcess, kProcPhaseShape, [](auto& r) { EXPECT_EQ(r.phaseDist[M], 0.5f); }},
        {"Raise to Pwr", [](auto&) {}, kFieldProcess, kProcRaiseToPwr, [](auto& r) { EXPECT_EQ(r.power[M], 2.0f); }},
        {"Delay", [](auto&) {}, kFieldProcess, kProcDelay, [](auto& r) { EXPECT_EQ(r.TC[M], 1764.0f); }},
        {"Delay again resets the time", [](auto& r) { r.process[M] = kProcDelay; r.TC[M] = 9; }, kFieldProcess,
         kProcDelay, [](auto& r) { EXPECT_EQ(r.TC[M], 1764.0f); }},
        {"Samp/Hold", [](auto&) {}, kFieldProcess, kProcSampHold, [](auto& r) { EXPECT_EQ(r.TC[M], 3528.0f); }},
        {"LowPass after Delay", [](auto& r) { r.process[M] = kProcDelay; r.filterFreq[M] = 9; r.filterQ[M] = 9; },
         kFieldProcess, kProcLowPass,
         [](auto& r) { EXPECT_EQ(r.filterFreq[M], 500.0f); EXPECT_EQ(r.filterQ[M], 1.0f); }},
        {"BandPass after LowPass keeps", [](auto& r) { r.process[M] = kProcLowPass; r.filterFreq[M] = 9; r.filterQ[M] = 3; },
         kFieldProcess, kProcBandPass,
         [](auto& r) { EXPECT_EQ(r.filterFreq[M], 9.0f); EXPECT_EQ(r.filterQ[M], 3.0f); }},
        {"Mod A type resets its amount", [](auto& r) { r.modAmp[M][0] = 0.2f; }, kFieldModA, kModRingMod,
         [](auto& r) { EXPECT_EQ(r.mod[M][0], kModRingMod); EXPECT_EQ(r.modAmp[M][0], 1.0f); }},
        {"Mod B type resets its amount", [](auto& r) { r.modAmp[M][1] = 0.2f; }, kFieldModB, kModMix,
         [](auto& r) { EXPECT_EQ(r.mod[M][1], kModMix); EXPECT_EQ(r.modAmp[M][1], 1.0f); }},
        {"Mod A destination", [](auto&) {}, kFieldDestA, 8, [](auto& r) { EXPECT_EQ(r.dest[M][0], 7); }},
        {"time unit", [](auto&) {}, kFieldTcBtn, kTimeUnitTempo, [](auto& r) { EXPECT_EQ(r.tcBtn[M], 2); }},
        {"unit button sets both", [](auto&) {}, kFieldFreqBtn, kFreqUnitBPM,
         [](auto& r) { EXPECT_EQ(r.fBtn[M], 3); EXPECT_EQ(r.panel.kHzRptsS[M], 3); }},
        {"unit menu sets both", [](auto&) {}, kFieldHzRpts, kFreqUnitTempo,
         [](auto& r) { EXPECT_EQ(r.fBtn[M], 4); EXPECT_EQ(r.panel.kHzRptsS[M], 4); }},
    };
    // clang-format on
    Plugin p;
    for (const MenuCase& c : cases) {
        c.setup(p.blank());
        p->setParameterX(M, c.field, float(c.value));
        SCOPED_TRACE(c.what);
        c.check(p.program());
    }
}

// Which sliders of module M a menu change deletes.
struct KillCase {
    const char* what;
    Setup setup;
    int32_t field;
    int32_t value;
    std::vector<int32_t> linkedFields;  // one slider per field, in order
    std::vector<int32_t> survivors;     // masters' fields left, in order
};

// Slider s is linked to the s-th field in all. After the change, the surviving sliders are moved
// to the front in their original order and the remaining slots read 0. A source change deletes the
// Freq and Phase sliders; switching to or from Sine LFO also deletes TC; a process change deletes
// Phase, TC and Q; filter to filter deletes none; a Mod type deletes only its own amount.
TEST(FieldModel, MenuChangesDeleteSlidersOfMeaninglessFields) {
    const std::vector<int32_t> all = {kFieldFreq,    kFieldPhase,   kFieldTC,     kFieldQ,
                                      kFieldModAmpA, kFieldModAmpB, kFieldOutAmpL};
    // clang-format off
    const KillCase cases[] = {
        {"source change", [](auto& r) { r.wave[M] = kWaveSine; }, kFieldWave, kWaveSaw, all,
         {kFieldTC, kFieldQ, kFieldModAmpA, kFieldModAmpB, kFieldOutAmpL}},
        {"Sine LFO also the time", [](auto& r) { r.wave[M] = kWaveSine; }, kFieldWave, kWaveSineLFO, all,
         {kFieldQ, kFieldModAmpA, kFieldModAmpB, kFieldOutAmpL}},
        {"away from Sine LFO also the time", [](auto& r) { r.wave[M] = kWaveSineLFO; }, kFieldWave, kWaveSine, all,
         {kFieldQ, kFieldModAmpA, kFieldModAmpB, kFieldOutAmpL}},
        {"process change", [](auto& r) { r.process[M] = kProcDelay; }, kFieldProcess, kProcLowPass, all,
         {kFieldFreq, kFieldModAmpA, kFieldModAmpB, kFieldOutAmpL}},
        {"same process chosen again", [](auto& r) { r.process[M] = kProcDelay; }, kFieldProcess, kProcDelay, all,
         {kFieldFreq, kFieldModAmpA, kFieldModAmpB, kFieldOutAmpL}},
        {"filter to filter", [](auto& r) { r.process[M] = kProcLowPass; }, kFieldProcess, kProcBandPass, all, all},
        {"Mod A type", [](auto&) {}, kFieldModA, kModMix, all,
         {kFieldFreq, kFieldPhase, kFieldTC, kFieldQ, kFieldModAmpB, kFieldOutAmpL}},
        {"Mod B type", [](auto&) {}, kFieldModB, kModMix, all,
         {kFieldFreq, kFieldPhase, kFieldTC, kFieldQ, kFieldModAmpA, kFieldOutAmpL}},
    };
    // clang-format on
    Plugin p;
    for (const KillCase& c : cases) {
        ourSettingsRecord& r = p.blank();
        c.setup(r);
        for (size_t s = 0; s < c.linkedFields.size(); ++s)
            SetSlider(r, int(s), {{{LinkFromField(M, c.linkedFields[s]), 1.0f}}, 0, 100, float(s), "x"});
        p->setParameterX(M, c.field, float(c.value));
        SCOPED_TRACE(c.what);
        for (int s = 0; s < kNumSliders; ++s) {
            if (size_t(s) < c.survivors.size()) {
                EXPECT_EQ(r.panel.marked[s][0], LinkFromField(M, c.survivors[s])) << s;
            } else {
                EXPECT_EQ(r.panel.marked[s][0], 0) << s;
            }
        }
    }

    // A slave link is enough, and sliders of other modules stay.
    ourSettingsRecord& r = p.blank();
    SetSlider(r, 0, {{{LinkFromField(1, kFieldTC), 1.0f}}, 0, 100, 10, "a"});
    SetSlider(r, 1, {{{LinkFromField(2, kFieldTC), 1.0f}, {LinkFromField(M, kFieldPhase), 2.0f}}, 0, 100, 20, "b"});
    SetSlider(r, 2, {{{LinkFromField(4, kFieldTC), 1.0f}}, 0, 100, 30, "c"});
    SetSlider(r, 3, {{{LinkFromField(5, kFieldTC), 1.0f}}, 0, 100, 40, "d"});
    p->setParameterX(M, kFieldProcess, kProcDelay);
    EXPECT_EQ(r.panel.marked[0][0], LinkFromField(1, kFieldTC));
    // Sliders 2 and 3 each move up one slot and carry their current value and description with
    // them; the freed last slot is cleared.
    EXPECT_EQ(r.panel.marked[1][0], LinkFromField(4, kFieldTC));
    EXPECT_EQ(r.panel.sliderCurrent[1], 30.0f);
    EXPECT_STREQ(r.panel.kDescS[1], "c");
    EXPECT_EQ(r.panel.marked[2][0], LinkFromField(5, kFieldTC));
    EXPECT_EQ(r.panel.marked[3][0], 0);
}

// Modules 1 to 3 are set to Delay with TC 600000, which is longer than any length reached here, so
// every step must also shorten the times. With none of them on, the limit starts at 1.
TEST(FieldModel, DelayMemorySplitFollowsModulesSwitchedAndChanged) {
    Plugin p;
    ourSettingsRecord& r = p.blank();
    for (int m = 1; m < 4; ++m) {
        r.oscOn[m] = 0;
        r.process[m] = kProcDelay;
        r.TC[m] = 600000;
    }
    p->CheckMaxDelayLimit();
    ASSERT_EQ(r.maxDelaySamples, 1);

    struct Step {
        const char* what;
        int32_t module, field, value;
        int32_t length;
    };
    // Each step expects a new maxDelaySamples: the length shrinks as more modules that are on
    // delay or track pitch, and grows back as they stop. A module switched to Sine LFO while it is
    // off leaves the length unchanged.
    const Step steps[] = {
        {"module 1 on", 1, kFieldOscOn, 1, 524288},
        {"module 2 on", 2, kFieldOscOn, 1, 262144},
        {"module 3 on", 3, kFieldOscOn, 1, 131072},
        {"module 3 filters", 3, kFieldProcess, kProcLowPass, 262144},
        {"module 0 tracks pitch", 0, kFieldProcess, kProcPitchTrack, 131072},
        {"module 4 Sine LFO while off", 4, kFieldWave, kWaveSineLFO, 131072},
        {"module 4 on", 4, kFieldOscOn, 1, 131072},
        {"module 2 off", 2, kFieldOscOn, 0, 131072},
        {"module 1 off", 1, kFieldOscOn, 0, 262144},
        {"module 0 source only", 0, kFieldWave, kWaveSine, 262144},
        {"module 0 stops tracking", 0, kFieldProcess, kProcNoProcess, 524288},
    };
    for (const Step& s : steps) {
        p->setParameterX(s.module, s.field, float(s.value));
        EXPECT_EQ(r.maxDelaySamples, s.length) << s.what;
        for (int m = 0; m < kNumModules; ++m) {
            if (UsesDelayLines(r, m)) {
                // Every module that uses delay lines must keep its time at least 512 samples below
                // the limit after each step.
                EXPECT_LE(r.TC[m], float(r.maxDelaySamples - 512)) << s.what << " " << m;
            }
        }
    }
}

// While the program is named "Limiter Setup", the limiter threshold follows module 1's Mod A
// amount clamped to 0.5 to 1.0: 30 gives 0.5, 120 gives 1.0 and 80 gives 0.8.
TEST(FieldModel, LimiterSetupAmountEdits) {
    Plugin p;
    ASSERT_TRUE(p->loadpreset(164));
    ASSERT_STREQ(p.program().nameSav, "Limiter Setup");
    EXPECT_FLOAT_EQ(p->limiterThreshold(), 0.7f);
    p->setParameterX(1, kFieldModAmpA, 30);
    EXPECT_EQ(p->limiterThreshold(), 0.5f);
    EXPECT_EQ(p.program().modAmp[1][0], 30.0f * 0.01f);  // the stored amount is not limited
    p->setParameterX(1, kFieldModAmpA, 120);
    EXPECT_EQ(p->limiterThreshold(), 1.0f);
    p->setParameterX(1, kFieldModAmpA, 80);
    EXPECT_FLOAT_EQ(p->limiterThreshold(), 0.8f);

    // Whichever module's Mod A Mod amount is edited, module 1's amount counts.
    p.program().mod[4][0] = kModModAMod;
    // Editing module 4's Mod A amount, here of type kModModAMod, reapplies the rule with module
    // 1's amount, so the threshold stays at 0.8.
    p->setParameterX(4, kFieldModAmpA, 55);
    EXPECT_FLOAT_EQ(p->limiterThreshold(), 0.8f);
    p->setParameterX(4, kFieldModAmpB, 55);  // Mod B: no rule

    // The name match ignores case and accepts extra text after it, while the shorter "Limiter
    // Setu" does not match and leaves the threshold at 0.6.
    std::snprintf(p.program().nameSav, kNameLen, "lIMITER sETUP and more");
    p->setParameterX(1, kFieldModAmpA, 60);
    EXPECT_FLOAT_EQ(p->limiterThreshold(), 0.6f);

    std::snprintf(p.program().nameSav, kNameLen, "Limiter Setu");
    p->setParameterX(1, kFieldModAmpA, 90);
    EXPECT_FLOAT_EQ(p->limiterThreshold(), 0.6f);

    // A stored amount that is not a number gives the floor, never NaN.
    std::snprintf(p.program().nameSav, kNameLen, "Limiter Setup");
    p.program().modAmp[1][0] = std::numeric_limits<float>::quiet_NaN();
    // A NaN amount fails every comparison, so the clamp must be written to fall to the 0.5 floor
    // instead of passing NaN through.
    p->AdjustLimiterThreshold();
    EXPECT_EQ(p->limiterThreshold(), 0.5f);
}

}  // namespace
