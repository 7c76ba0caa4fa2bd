// Sliders as host parameters: curves, range repair, host texts, link writes
// at the next block, deletion, Randomize and undo, unit changes of masters,
// the "Limiter Setup" rule, and link codes that point nowhere.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/core/PluginFixture.h"

using namespace vyk;
using namespace vyk::test;

namespace {

// Non-finite inputs, used to show that slider code refuses or repairs them.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// One row: a curve, a slider range, a host value x in 0..1, and the slider value x must give.
struct CurveCase {
    int32_t curve;
    float min, max, x, value;
};

// Each curve maps host x to min + f(x)·(max − min), with f(x) = x, x² or x³. So 20 + 0.25·1980 =
// 515, 0 + 0.5625·4 = 2.25, 20 + 0.125·1980 = 267.5 and −10 + 0.008·20 = −9.84. getParameter must
// invert each one to within 1e-6.
TEST(Sliders, CurvesMapBothWays) {
    // clang-format off
    const CurveCase cases[] = {
        {kCurveLinear, 0, 100, 0.3f, 30},
        {kCurveLinear, -50, 50, 0, -50},
        {kCurveLinear, -50, 50, 1, 50},
        {kCurveSquare, 20, 2000, 0.5f, 515},
        {kCurveSquare, 0, 4, 0.75f, 2.25f},
        {kCurveCubic, 20, 2000, 0.5f, 267.5f},
        {kCurveCubic, -10, 10, 0.2f, -9.84f},
        {kCurveCubic, 20, 20000, 1, 20000},
    };
    // clang-format on
    Plugin p;
    for (const CurveCase& c : cases) {
        ourSettingsRecord& r = p.blank();
        // From the middle of the range, so that every case moves the slider.
        SetSlider(r, 4, {{{CurveMaster(r, c.curve), 1.0f}}, c.min, c.max, (c.min + c.max) / 2, "t"});
        // The curve comes from the slider's master link, which CurveMaster builds for the wanted
        // curve.
        ASSERT_EQ(p->getSliderCurve(4), c.curve);
        p->setParameter(4, c.x);
        EXPECT_FLOAT_EQ(r.panel.sliderCurrent[4], c.value) << c.curve << " " << c.x;
        EXPECT_NEAR(p->getParameter(4), c.x, 1e-6) << c.curve << " " << c.x;
        EXPECT_TRUE(p->sliderChanged[4]);
    }
    // The worked example is exact both ways.
    ourSettingsRecord& r = p.blank();
    SetSlider(r, 0, {{{CurveMaster(r, kCurveCubic), 1.0f}}, 20, 2000, 20, "t"});
    p->setParameter(0, 0.5f);
    // Both 267.5 and 0.5 are exact in float, so EXPECT_EQ is used here instead of a tolerance.
    EXPECT_EQ(r.panel.sliderCurrent[0], 267.5f);
    EXPECT_EQ(p->getParameter(0), 0.5f);
    // Slider numbers beyond the seven pass through unchanged.
    EXPECT_EQ(p->ExpandSliderValue(7, 0.25f), 0.25f);
    EXPECT_EQ(p->ContractSliderValue(-1, 42.0f), 42.0f);
}

TEST(Sliders, HostValuesAreLimitedAndRefused) {
    Plugin p;
    EditorSpy spy(*p.fx);
    ourSettingsRecord& r = p.blank();
    SetSlider(r, 1, {{{LinkFromField(0, kFieldTC), 1.0f}}, 10, 20, 15, "t"});

    // Host values outside 0..1 are clamped. 1.7 stores the maximum 20 and −0.2 the minimum 10, and
    // the editor is sent the clamped 1.0 and 0.0. spy.params keeps growing across polls, so its
    // size counts every message ever sent.
    p->setParameter(1, 1.7f);
    EXPECT_EQ(r.panel.sliderCurrent[1], 20.0f);
    spy.poll();
    p->setParameter(1, -0.2f);
    EXPECT_EQ(r.panel.sliderCurrent[1], 10.0f);
    ASSERT_EQ(spy.poll().params.size(), 2u);
    EXPECT_EQ(spy.params[0], std::make_pair(int32_t(1), 1.0f));
    EXPECT_EQ(spy.params[1], std::make_pair(int32_t(1), 0.0f));

    // Not a number: nothing stored, nothing told.
    p->sliderChanged[1] = false;
    // NaN and both infinities are dropped before any store or notice; the two earlier messages are
    // still the only ones.
    for (float v : {kNaN, kInf, -kInf}) p->setParameter(1, v);
    EXPECT_EQ(r.panel.sliderCurrent[1], 10.0f);
    EXPECT_FALSE(p->sliderChanged[1]);
    EXPECT_EQ(spy.poll().params.size(), 2u);

    // Indices outside the seven.
    const ourSettingsRecord before = r;
    // 7, −1 and 1 << 30 lie outside the seven sliders. Setting them leaves the record unchanged
    // byte for byte, and reading them gives 0.
    for (int32_t index : {7, -1, 1 << 30}) {
        p->setParameter(index, 0.5f);
        EXPECT_EQ(p->getParameter(index), 0.0f);
    }
    EXPECT_EQ(std::memcmp(&before, &r, sizeof r), 0);

    // An unlinked slider keeps its value but the editor still hears of it;
    // the host reads back what it set, though the slider's own is 0.
    r.panel.sliderCurrent[5] = 3;
    p->setParameter(5, 0.9f);
    EXPECT_EQ(r.panel.sliderCurrent[5], 3.0f);
    EXPECT_FALSE(p->sliderChanged[5]);
    EXPECT_EQ(spy.poll().params.back(), std::make_pair(int32_t(5), 0.9f));
    EXPECT_EQ(p->getParameter(5), 0.9f);
    // getParameter returns what the host last set, while getparameter returns the slider's own
    // mapped value.
    EXPECT_EQ(p->getparameter(5), 0.0f);
}

// The editor's own slider writes come back to it as no news (it shows what
// it wrote at once); the same write from the host, or from another thread
// while the editor writes, is news.
TEST(Sliders, EditorWritesAreNotEchoed) {
    Plugin p;
    ourSettingsRecord& r = p.blank();
    SetSlider(r, 3, {{{LinkFromField(0, kFieldTC), 1.0f}}, 0, 100, 50, "t"});
    p->editorNews().take();
    {
        // Inside WriterScope, this thread's slider writes raise no editor bit. The host thread's
        // write to slider 4 and the posted kProgram still do.
        EditorNews::WriterScope editing(p->editorNews());
        p->setParameterAutomated(3, 0.25f);
        std::thread host([&] { p->setParameter(4, 0.5f); });
        host.join();
        p->editorNews().post(EditorNews::kProgram);  // other news still passes
    }
    // 0.25 on the 0..100 range is 25.
    EXPECT_EQ(r.panel.sliderCurrent[3], 25.0f);
    EXPECT_EQ(p->editorNews().take(), EditorNews::SliderBit(4) | EditorNews::kProgram);
    p->setParameter(3, 0.75f);
    // Outside the scope, the same slider write is news. take() clears the bits, so the next take
    // gives 0.
    EXPECT_EQ(p->editorNews().take(), EditorNews::SliderBit(3));
    EXPECT_EQ(p->editorNews().take(), 0u);
}

// A slider's stored range and value, what they must become once getParameter has read them, and
// the host value it returns.
struct RangeCase {
    const char* what;
    float min, max, current;
    float newMin, newMax, newCurrent, host;
};

// getParameter repairs the range as it reads. 5..5 opens to 5..10, 0..0 to 0..1, and a reversed
// −4..−9 becomes −4..4. A value outside the range is clamped to the nearer end. A NaN minimum
// becomes 0, so 5 on 0..10 reads 0.5. An infinite maximum leaves 0..1 with the value clamped to 1.
// With all three broken, the slider is reset to 0 on 0..1.
TEST(Sliders, ReadingRepairsTheRange) {
    // clang-format off
    const RangeCase cases[] = {
        {"empty positive", 5, 5, 5, 5, 10, 5, 0},
        {"empty at 0", 0, 0, 0, 0, 1, 0, 0},
        {"reversed negative", -4, -9, -4, -4, 4, -4, 0},
        {"value above", 0, 100, 150, 0, 100, 100, 1},
        {"value below", 10, 100, 5, 10, 100, 10, 0},
        {"minimum not a number", kNaN, 10, 5, 0, 10, 5, 0.5f},
        {"maximum infinite", 0, kInf, 5, 0, 1, 1, 1},
        {"all broken", -kInf, kNaN, kNaN, 0, 1, 0, 0},
    };
    // clang-format on
    Plugin p;
    for (const RangeCase& c : cases) {
        ourSettingsRecord& r = p.blank();
        SetSlider(r, 2, {{{LinkFromField(0, kFieldTC), 1.0f}}, c.min, c.max, c.current, "t"});
        EXPECT_EQ(p->getParameter(2), c.host) << c.what;
        EXPECT_EQ(r.panel.sliderMin[2], c.newMin) << c.what;
        EXPECT_EQ(r.panel.sliderMax[2], c.newMax) << c.what;
        EXPECT_EQ(r.panel.sliderCurrent[2], c.newCurrent) << c.what;
    }
    // A range too wide for a float still gives the host a number, and a
    // move that cannot land on one stores nothing.
    for (int32_t curve : {kCurveLinear, kCurveSquare, kCurveCubic}) {
        ourSettingsRecord& r = p.blank();
        // Here max − min is 6e38, beyond the largest float. Yet for every curve the host value
        // must lie in 0..1, and each move must store a finite value.
        SetSlider(r, 2, {{{CurveMaster(r, curve), 1.0f}}, -3e38f, 3e38f, 1e38f, "t"});
        const float x = p->getParameter(2);
        EXPECT_TRUE(x >= 0.0f && x <= 1.0f) << curve;
        for (float v : {0.0f, 0.5f, 1.0f}) {
            p->setParameter(2, v);
            EXPECT_TRUE(std::isfinite(r.panel.sliderCurrent[2])) << curve << " " << v;
        }
        // With both ends NaN, a move finds no value to store, and 0.25 stays.
        r.panel.sliderMin[2] = kNaN;
        r.panel.sliderMax[2] = kNaN;
        r.panel.sliderCurrent[2] = 0.25f;
        p->setParameter(2, 0.5f);
        EXPECT_EQ(r.panel.sliderCurrent[2], 0.25f) << curve;
        // The slider's own value reads as 0.25 would on a 0..1 range under each curve: 0.25 for
        // linear, its square root 0.5 for square, and its cube root for cubic.
        EXPECT_EQ(p->getparameter(2), curve == kCurveLinear   ? 0.25f
                                      : curve == kCurveSquare ? 0.5f
                                                              : float(std::pow(0.25, 1.0 / 3)));
        EXPECT_EQ(p->getParameter(2), 0.5f) << "the host's own value, " << curve;
    }
}

TEST(Sliders, RangeEndsFromTheEditor) {
    Plugin p;
    ourSettingsRecord& r = p.blank();
    SetSlider(r, 3, {{{LinkFromField(0, kFieldTC), 1.0f}}, 10, 100, 50, "t"});
    p.hostReads();
    // automation collects the (slider, host value) pairs that the plugin reports to the host.
    auto& automation = p.host.automation;

    // Refused: a maximum under the minimum 10, a minimum over the maximum 100, ends that are not
    // finite, and slider 7. An unchanged end returns true but reports nothing.
    EXPECT_FALSE(p->SetSliderMax(3, 5));  // below the minimum
    EXPECT_FALSE(p->SetSliderMin(3, 101));
    EXPECT_FALSE(p->SetSliderMax(3, kNaN));
    EXPECT_FALSE(p->SetSliderMin(3, -kInf));
    EXPECT_FALSE(p->SetSliderMax(7, 50));
    EXPECT_TRUE(p->SetSliderMax(3, 100));  // the same: nothing to do
    EXPECT_TRUE(automation.empty());
    EXPECT_EQ(r.panel.sliderMax[3], 100.0f);

    // Narrowing the range to 10..40 pulls the value 50 down to 40, the top of the range, so the
    // host hears 1.0.
    EXPECT_TRUE(p->SetSliderMax(3, 40));
    EXPECT_EQ(r.panel.sliderMax[3], 40.0f);
    EXPECT_EQ(r.panel.sliderCurrent[3], 40.0f);
    ASSERT_EQ(automation.size(), 1u);
    EXPECT_EQ(automation[0], std::make_pair(int32_t(3), 1.0f));

    // Raising the minimum to 20 leaves 40 in place, still the top of the range, so 1.0 again.
    EXPECT_TRUE(p->SetSliderMin(3, 20));
    EXPECT_EQ(r.panel.sliderMin[3], 20.0f);
    EXPECT_EQ(r.panel.sliderCurrent[3], 40.0f);
    EXPECT_EQ(automation.back(), std::make_pair(int32_t(3), 1.0f));

    // A maximum equal to the minimum is taken, then opened to twice it.
    EXPECT_TRUE(p->SetSliderMax(3, 20));
    EXPECT_EQ(r.panel.sliderMax[3], 40.0f);
    // The value follows the maximum down to 20 before the range opens to 20..40. It therefore sits
    // at the bottom, and the host hears 0.
    EXPECT_EQ(r.panel.sliderCurrent[3], 20.0f);
    EXPECT_EQ(automation.back(), std::make_pair(int32_t(3), 0.0f));
}

// A description, and the name and label the host must get from it.
struct TextCase {
    const char* desc;
    const char* name;
    const char* label;
};

TEST(Sliders, HostNamesAndLabelsSplitTheDescription) {
    // The label is the text after the last space and the name the text before it. A text with no
    // space, or whose only space is its first character, is all name, with a label of one space. A
    // trailing space leaves an empty label.
    const TextCase cases[] = {
        {"Delay Time ms.", "Delay Time", "ms."},
        {"x Host Tempo", "x Host", "Tempo"},
        {"BPM", "BPM", " "},
        {"Ends ", "Ends", ""},
        {" Lead", " Lead", " "},
        {"", "", " "},
        {"a b c", "a b", "c"},
        {"\xA1 InitPhase", "\xA1", "InitPhase"},
    };
    Plugin p;
    for (const TextCase& c : cases) {
        ourSettingsRecord& r = p.blank();
        SetSlider(r, 6, {{{LinkFromField(0, kFieldTC), 1.0f}}, 0, 10, 5, c.desc});
        char name[64], label[64];
        // Both buffers are prefilled with 'x', so a missing terminator would show.
        std::memset(name, 'x', sizeof name);
        std::memset(label, 'x', sizeof label);
        p->getParameterName(6, name);
        p->getParameterLabel(6, label);
        EXPECT_STREQ(name, c.name) << c.desc;
        EXPECT_STREQ(label, c.label) << c.desc;
    }

    // A description that fills its field has no terminator: never read past
    // it, never hand out more than 31 characters.
    ourSettingsRecord& r = p.blank();
    SetSlider(r, 0, {{{LinkFromField(0, kFieldTC), 1.0f}}, 0, 10, 5, ""});
    // From this 32-letter text, the name keeps only the first 31 characters.
    std::memcpy(r.panel.kDescS[0], "abcdefghijklmnopqrstuvwxyzABCDEF", kDescLen);
    std::memset(r.panel.kDescS[1], 'Q', kDescLen);  // an overrun would show
    char text[64];
    p->getParameterName(0, text);
    EXPECT_STREQ(text, "abcdefghijklmnopqrstuvwxyzABCDE");
    // Here the space is the sixth character, so the label is the 26 characters after it, up to the
    // field's end.
    std::memcpy(r.panel.kDescS[0], "abcde fghijklmnopqrstuvwxyzABCDE", kDescLen);
    p->getParameterLabel(0, text);
    EXPECT_STREQ(text, "fghijklmnopqrstuvwxyzABCDE");

    // Unlinked: "---", no label, a blank value.
    p->getParameterName(1, text);
    EXPECT_STREQ(text, "---");
    p->getParameterLabel(1, text);
    EXPECT_STREQ(text, "");
    p->getParameterDisplay(1, text);
    EXPECT_STREQ(text, " ");

    // Values to the hundredth up to a billion, beyond it in powers of ten;
    // one that is no number shows (and becomes) the end of the range that
    // getParameter gives it.
    const std::pair<float, const char*> shown[] = {
        {12.345f, "12.35"}, {-0.4f, "-0.40"},      {999999936.0f, "999999936.00"}, {-999999936.0f, "-999999936.00"},
        {1e9f, "1.00e+09"}, {-3e38f, "-3.00e+38"}, {3.4028235e38f, "3.40e+38"},    {kNaN, "0.00"},
        {kInf, "10.00"},    {-kInf, "0.00"},
    };
    // Range and value are set anew on each pass.
    for (const auto& [value, want] : shown) {
        r.panel.sliderMin[0] = 0;
        r.panel.sliderMax[0] = 10;
        r.panel.sliderCurrent[0] = value;
        p->getParameterDisplay(0, text);
        EXPECT_STREQ(text, want) << value;
    }
    // The last value shown, −inf, was replaced by the range's minimum 0.
    EXPECT_EQ(r.panel.sliderCurrent[0], 0.0f);

    // Through the host's dispatcher: whole, in UTF-8.
    std::memcpy(r.panel.kDescS[0], "Delay Time ms.", 15);
    vst::AEffect* e = p->getAeffect();
    char host[40];
    std::memset(host, 0x5A, sizeof host);
    e->dispatcher(e, vst::effGetParamName, 0, 0, host, 0);
    EXPECT_STREQ(host, "Delay Time");
    // "Delay Time" is ten characters, so its terminator sits at host[10], and host[11] must still
    // hold the fill.
    EXPECT_EQ(uint8_t(host[11]), 0x5A);
}

// Slider 0 drives one link of each number field, with inert codes between.
TEST(Sliders, LinksAreWrittenWithTheirScalingAtTheNextBlock) {
    Plugin p;
    ourSettingsRecord& r = p.blank();
    for (int m = 0; m < kNumModules; ++m) r.oscOn[m] = 1;
    r.process[0] = kProcDelay;
    r.process[2] = kProcLowPass;
    r.wave[3] = kWaveSine;
    r.panel.kHzRptsS[3] = kFreqUnitBPM;
    r.wave[5] = kWaveSine;
    p->CheckMaxDelayLimit();
    SetSlider(r, 0,
              {{{LinkFromField(0, kFieldTC), 1.0f},
                {LinkFromField(1, kFieldOutAmpL), 0.5f},
                {30000, 3.0f},
                {LinkFromField(2, kFieldQ), 0.01f},
                {-5, 1.0f},
                {LinkFromField(3, kFieldFreq), 2.0f},
                {LinkFromField(7, 29), 1.0f},
                {LinkFromField(4, kFieldModAmpA), 1.0f},
                {LinkFromField(5, kFieldPhase), 1.0f},
                {LinkFromField(6, kFieldModAmpB), 1.0f},
                {LinkFromField(7, kFieldOutAmpR), 1.0f},
                {LinkFromField(1, kFieldNote), 1.0f}},
               0,
               100,
               10,
               "Delay Time ms."});
    // expected is a full copy of the record, compared byte for byte, so any write beyond those
    // listed below fails.
    ourSettingsRecord expected = r;

    // Host 0.5 on 0..100 stores 50 at once.
    p->setParameter(0, 0.5f);
    expected.panel.sliderCurrent[0] = 50;
    // Nothing reaches the fields before the block.
    EXPECT_EQ(std::memcmp(&expected, &r, sizeof r), 0);
    EXPECT_TRUE(p->sliderChanged[0]);

    p.block();
    EXPECT_FALSE(p->sliderChanged[0]);
    // Module 0's TC link writes 50 ms as 50 × 44.1 = 2205 samples. The same 50, scaled per field,
    // goes into filterFreq, DCoffset, phaseDist and quant.
    expected.TC[0] = 2205;
    expected.filterFreq[0] = 50;
    expected.DCoffset[0] = expected.phaseDist[0] = 50 * 0.01f;
    expected.quant[0] = 50;
    // The scaled values: 50 × 0.5 = 25 % gives 0.25; 50 × 0.01 gives a Q of 0.5; 50 × 2 = 100 BPM
    // gives 100/60 Hz; 50 % gives 0.5; and 50 degrees is multiplied by the radians per degree.
    expected.chanOutAmp[1][0] = 0.25f;
    expected.filterQ[2] = 0.5f;
    expected.fBtn[3] = kFreqUnitBPM;
    expected.freq[3] = 100 * (1.0f / 60.0f);
    expected.modAmp[4][0] = 0.5f;
    expected.initPhase[5] = 50 * 0.017453292f;
    expected.modAmp[6][1] = 0.5f;
    // The codes 30000 and −5, module 7's field 29 and module 1's Note link leave no mark in the
    // comparison.
    expected.chanOutAmp[7][1] = 0.5f;
    // Running values are the engine's.
    std::memcpy(expected.accPhase, r.accPhase, sizeof r.accPhase);
    std::memcpy(expected.pitch, r.pitch, sizeof r.pitch);
    std::memcpy(expected.numAmpIns, r.numAmpIns, sizeof r.numAmpIns);
    std::memcpy(expected.numFilterPitchIns, r.numFilterPitchIns, sizeof r.numFilterPitchIns);
    std::memcpy(expected.numPitchIns, r.numPitchIns, sizeof r.numPitchIns);
    EXPECT_EQ(std::memcmp(&expected, &r, sizeof r), 0);
    EXPECT_FLOAT_EQ(r.freq[3], 1.6666666f);
    EXPECT_EQ(p->dsp->delayChangedPrev[0], 1);  // the block crossfaded to the new time
    EXPECT_EQ(p->renderProgram.TC[0], 2205.0f);

    // An unchanged slider writes nothing at the next block.
    r.TC[0] = 9;
    p.block();
    EXPECT_EQ(r.TC[0], 9.0f);
}

TEST(Sliders, DeletionMovesTheTableNotTheInstanceState) {
    Plugin p;
    ourSettingsRecord& r = p.blank();
    // Masters on cutoffs (cubic) and delay times (linear): each slider's
    // curve moves with it, as it follows its master.
    const int16_t processes[5] = {kProcLowPass, kProcDelay, kProcLowPass, kProcDelay, kProcLowPass};
    for (int s = 0; s < 5; ++s) {
        r.process[s] = processes[s];
        const std::string desc = "Slider " + std::to_string(s);
        SetSlider(r, s,
                  {{{LinkFromField(s, kFieldTC), 1.0f}, {LinkFromField(s, kFieldQ), 0.5f + float(s)}},
                   float(s),
                   float(10 * s + 10),
                   float(s + 1),
                   desc.c_str()});
    }
    // The MIDI assignments live in chunkHeader, not in the program, and must stay on their slots
    // when sliders move.
    for (int s = 0; s < kNumSliders; ++s) {
        p->chunkHeader->midiCC[s] = uint8_t(20 + s);
        p->chunkHeader->midiChannel[s] = uint8_t(s);
    }

    // Deleting slider 2's master removes slider 2 whole. Sliders 3 and 4 move down into 2 and 3,
    // taking their links, scalings, ranges and descriptions, and slot 4 is left empty.
    p->DeleteSliderField(2, LinkFromField(2, kFieldTC));
    for (int s = 2; s < 4; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(r.panel.marked[s][0], LinkFromField(s + 1, kFieldTC));
        EXPECT_EQ(r.panel.marked[s][1], LinkFromField(s + 1, kFieldQ));
        EXPECT_EQ(r.panel.linkScaling[s][1], 0.5f + float(s + 1));
        EXPECT_EQ(r.panel.sliderMin[s], float(s + 1));
        EXPECT_EQ(r.panel.sliderMax[s], float(10 * s + 20));
        EXPECT_EQ(r.panel.sliderCurrent[s], float(s + 2));
        EXPECT_EQ(std::string(r.panel.kDescS[s]), "Slider " + std::to_string(s + 1));
    }
    EXPECT_EQ(r.panel.marked[4][0], 0);
    EXPECT_EQ(r.panel.marked[4][1], 0);
    EXPECT_EQ(r.panel.marked[1][0], LinkFromField(1, kFieldTC));
    EXPECT_EQ(p->getNextEmptySlider(), 4);
    EXPECT_EQ(p->getLastSlider(), 3);
    // Curves follow the moved masters: slot 2 now holds a delay (linear), slot 3 a lowpass
    // (cubic), and the empty slots read linear.
    const int32_t curves[kNumSliders] = {kCurveCubic,  kCurveLinear, kCurveLinear, kCurveCubic,
                                         kCurveLinear, kCurveLinear, kCurveLinear};
    for (int s = 0; s < kNumSliders; ++s) {
        EXPECT_EQ(p->getSliderCurve(s), curves[s]) << s;
        EXPECT_EQ(p->chunkHeader->midiCC[s], 20 + s) << s;
        EXPECT_EQ(p->chunkHeader->midiChannel[s], s) << s;
    }

    // Deleting a slave closes the gap; the last place ends up empty.
    for (int k = 0; k < kNumLinks; ++k) {
        // Every link place is filled with module k % 8 and field OutAmpL + k / 8, with scaling k.
        r.panel.marked[0][k] = int16_t(LinkFromField(k % 8, kFieldOutAmpL + k / 8));
        r.panel.linkScaling[0][k] = float(k);
    }
    // Place 3 is removed. From place 3 on, each place now holds what was one further along.
    p->DeleteSliderField(0, LinkFromField(3, kFieldOutAmpL));
    for (int k = 0; k < kNumLinks - 1; ++k) {
        const int from = k < 3 ? k : k + 1;
        EXPECT_EQ(r.panel.marked[0][k], LinkFromField(from % 8, kFieldOutAmpL + from / 8)) << k;
        EXPECT_EQ(r.panel.linkScaling[0][k], float(from)) << k;
    }
    EXPECT_EQ(r.panel.marked[0][15], 0);
    EXPECT_EQ(r.panel.linkScaling[0][15], 0.0f);
    EXPECT_EQ(p->getNextEmptyLink(0), 15);
    const ourSettingsRecord before = r;
    p->DeleteLinkAndMoveOthersOver(0, 9999);  // not in the list
    EXPECT_EQ(std::memcmp(&before, &r, sizeof r), 0);

    // KillAllMarkerFields empties every link list but leaves the ranges alone. With no links left,
    // both slot queries answer 0.
    p->KillAllMarkerFields();
    for (int s = 0; s < kNumSliders; ++s)
        for (int k = 0; k < kNumLinks; ++k) EXPECT_EQ(r.panel.marked[s][k], 0);
    EXPECT_EQ(r.panel.sliderMax[1], 20.0f);
    EXPECT_EQ(p->getLastSlider(), 0);
    EXPECT_EQ(p->getNextEmptySlider(), 0);
}

TEST(Sliders, LinkQueries) {
    Plugin p;
    ourSettingsRecord& r = p.blank();
    // b is the second link of slider 0 and the only link of slider 1. The searches below report
    // slider 0, the first slider that holds it.
    const int32_t a = LinkFromField(2, kFieldTC), b = LinkFromField(3, kFieldFreq), c = LinkFromField(4, kFieldQ);
    SetSlider(r, 0, {{{a, 1.0f}, {b, 1.0f}}, 0, 1, 0, "x"});
    SetSlider(r, 1, {{{b, 1.0f}}, 0, 1, 0, "x"});  // b is a slave of slider 0 first
    SetSlider(r, 2, {{{c, 1.0f}}, 0, 1, 0, "x"});
    // Slider 3's list is full, holding one link repeated.
    for (int k = 0; k < kNumLinks; ++k) r.panel.marked[3][k] = int16_t(LinkFromField(5, kFieldOutAmpL));

    struct Case {
        int32_t module, field, slider;
        bool slave, master;
    };
    // clang-format off
    const Case cases[] = {
        {2, kFieldTC, 0, false, true},
        {3, kFieldFreq, 0, true, false},
        {4, kFieldQ, 2, false, true},
        {5, kFieldOutAmpL, 3, false, true},
        {6, kFieldTC, 3, false, false},
    };
    // clang-format on
    for (const Case& k : cases) {
        // s and both flags start at values the call must overwrite; s is checked only when a flag
        // is set.
        int32_t s = 99;
        bool slave = true, master = true;
        p->IsMasterOrSlaveField(k.module, k.field, &s, &slave, &master);
        EXPECT_EQ(slave, k.slave) << k.module;
        EXPECT_EQ(master, k.master) << k.module;
        if (slave || master) {
            EXPECT_EQ(s, k.slider) << k.module;
        }
    }
    EXPECT_EQ(p->getSliderFromLink(b), 0);
    EXPECT_EQ(p->getSliderFromLink(c), 2);
    EXPECT_EQ(p->getSliderFromLink(LinkFromField(7, kFieldQ)), -1);
    EXPECT_EQ(p->getSliderFromLink(0), -1);
    // Slider 0 has two links, so its next free place is 2. Slider 3 is full and slider 7 does not
    // exist, so both give −1.
    EXPECT_EQ(p->getNextEmptyLink(0), 2);
    EXPECT_EQ(p->getNextEmptyLink(3), -1);
    EXPECT_EQ(p->getNextEmptyLink(7), -1);
    EXPECT_EQ(p->getNextEmptySlider(), 4);
    EXPECT_EQ(p->getLastSlider(), 3);
    // Filling slots 4..6 leaves no empty slider, and the last one used is 6.
    for (int s = 4; s < kNumSliders; ++s) SetSlider(r, s, {{{c, 1.0f}}, 0, 1, 0, "x"});
    EXPECT_EQ(p->getNextEmptySlider(), -1);
    EXPECT_EQ(p->getLastSlider(), 6);
    EXPECT_EQ(p->getOscFromLink(LinkFromField(6, kFieldModAmpB)), 6);
    EXPECT_EQ(p->getLinkXFromLink(LinkFromField(6, kFieldModAmpB)), kFieldModAmpB);
    // Module 6's ModAmpB field is numbered 8 + 30 × 6 + 21 = 209.
    EXPECT_EQ(p->getFieldFromOsc(6, kFieldModAmpB), 8 + 30 * 6 + 21);
}

TEST(Sliders, MarkSliderAndDefaultDescriptions) {
    Plugin p;
    ourSettingsRecord& r = p.blank();
    struct Mark {
        float value, min, max;
    };
    // markSlider makes the link slider 1's only link, with scaling 1, and builds a range around
    // the value. −3 gives −6..0, 0 gives −100..100 and 5 gives 0..10. At ±3e38, whose double would
    // overflow, the far end becomes ±FLT_MAX.
    for (const Mark& m :
         {Mark{-3, -6, 0}, Mark{0, -100, 100}, Mark{5, 0, 10}, Mark{3e38f, 0, FLT_MAX}, Mark{-3e38f, -FLT_MAX, 0}}) {
        // Place 1 is set before each call to show that markSlider clears the rest of the list.
        r.panel.marked[1][1] = 77;
        p->markSlider(1, LinkFromField(2, kFieldTC), m.value);
        EXPECT_EQ(r.panel.marked[1][0], LinkFromField(2, kFieldTC));
        EXPECT_EQ(r.panel.marked[1][1], 0);
        EXPECT_EQ(r.panel.linkScaling[1][0], 1.0f);
        EXPECT_EQ(r.panel.sliderMin[1], m.min);
        EXPECT_EQ(r.panel.sliderMax[1], m.max);
        EXPECT_EQ(r.panel.sliderCurrent[1], m.value);
    }

    struct Desc {
        void (*setup)(ourSettingsRecord&);
        int32_t field;
        const char* desc;
    };
    // clang-format off
    const Desc cases[] = {
        {[](ourSettingsRecord& q) { q.fBtn[2] = 3; }, kFieldFreq, "BPM"},
        {[](ourSettingsRecord& q) { q.fBtn[2] = 4; }, kFieldFreq, "x Host Tempo"},
        {[](ourSettingsRecord& q) { q.fBtn[2] = 0; }, kFieldFreq, "Freq Hz"},
        {[](ourSettingsRecord& q) { q.process[2] = kProcPitchTrack; }, kFieldPhase, "PitchTrk Int ms"},
        {[](ourSettingsRecord& q) { q.wave[2] = kWaveSineLFO; }, kFieldPhase, "LFO Mod Depth %"},
        {[](ourSettingsRecord&) {}, kFieldPhase, "\xA1 InitPhase"},
        {[](ourSettingsRecord& q) { q.process[2] = kProcEnvFollow; }, kFieldTC, "EnvFol Time ms"},
        {[](ourSettingsRecord& q) { q.process[2] = kProcPitchTrack; }, kFieldTC, "PitchTrk Lo Hz"},
        {[](ourSettingsRecord& q) { q.process[2] = kProcQuantizeFrq; }, kFieldTC, "Quant Semitone"},
        {[](ourSettingsRecord& q) { q.process[2] = kProcDCOffset; }, kFieldTC, "DC Offset %"},
        {[](ourSettingsRecord& q) { q.process[2] = kProcPhaseShape; }, kFieldTC, "Phase Shape %"},
        {[](ourSettingsRecord& q) { q.process[2] = kProcRaiseToPwr; }, kFieldTC, "Raise to power"},
        {[](ourSettingsRecord& q) { q.process[2] = kProcDelay; }, kFieldTC, "Delay Time ms."},
        {[](ourSettingsRecord& q) { q.process[2] = kProcDelay; q.tcBtn[2] = 2; }, kFieldTC, "x Host Tempo"},
        {[](ourSettingsRecord& q) { q.process[2] = kProcDelay; q.tcBtn[2] = 5; }, kFieldTC, nullptr},
        {[](ourSettingsRecord& q) { q.process[2] = kProcSampHold; }, kFieldTC, "S/H Time ms"},
        {[](ourSettingsRecord& q) { q.process[2] = kProcSampHold; q.tcBtn[2] = 2; }, kFieldTC, "S/H x Tempo"},
        {[](ourSettingsRecord& q) { q.process[2] = kProcHighPass; }, kFieldTC, "Highpass Freq Hz"},
        {[](ourSettingsRecord&) {}, kFieldTC, nullptr},
        {[](ourSettingsRecord& q) { q.process[2] = kProcEnvFollow; }, kFieldQ, "EnvFol Thresh %"},
        {[](ourSettingsRecord& q) { q.process[2] = kProcPitchTrack; }, kFieldQ, "PitchTrk Hi Hz"},
        {[](ourSettingsRecord& q) { q.process[2] = kProcBandPass; }, kFieldQ, "Bandpass Q"},
        {[](ourSettingsRecord& q) { q.process[2] = kProcDelay; }, kFieldQ, nullptr},
        {[](ourSettingsRecord&) {}, kFieldModAmpB, "% Mod Amp"},
        {[](ourSettingsRecord&) {}, kFieldOutAmpL, "Output Volume"},
        {[](ourSettingsRecord&) {}, kFieldOscOn, nullptr},
    };
    // clang-format on
    for (const Desc& d : cases) {
        d.setup(p.blank());
        const char* got = p->getDefaultSliderDesc(2, d.field);
        if (!d.desc) {
            EXPECT_EQ(got, nullptr) << d.field;
        } else {
            ASSERT_NE(got, nullptr) << d.desc;
            EXPECT_STREQ(got, d.desc);
            // Every default text fits in 31 characters.
            EXPECT_LE(std::strlen(got), 31u);
        }
    }
}

TEST(Sliders, RandomizeWithAFixedSeedAndUndo) {
    Plugin p;
    ourSettingsRecord& r = p.blank();
    SetSlider(r, 0, {{{LinkFromField(0, kFieldTC), 1.0f}}, 0, 100, 10, "t"});
    SetSlider(r, 1,
              {{{LinkFromField(0, kFieldOutAmpL), 1.0f}, {LinkFromField(0, kFieldOutAmpR), 1.0f}}, 0, 100, 70, "v"});
    SetSlider(r, 2, {{{CurveMaster(r, kCurveSquare), 1.0f}, {LinkFromField(1, kFieldFreq), 1.0f}}, 0, 200, 50, "f"});
    SetSlider(r, 3, {{{30000, 1.0f}}, 0, 100, 30, "inert"});
    SetSlider(r, 4, {{{LinkFromField(2, kFieldModAmpA), 1.0f}}, 0, 100, 40, "m"});
    const float before[] = {10, 70, 50, 30, 40};
    p.hostReads();

    // Reseeding with 4242 expects the plugin to draw one rand() per randomized slider, in slider
    // order. The expected host values are therefore rand() / 2^31 for sliders 0, 2 and 4.
    std::srand(4242);
    std::vector<std::pair<int32_t, float>> expected;
    for (int32_t s : {0, 2, 4}) expected.emplace_back(s, float(double(std::rand()) / 2147483648.0));
    std::srand(4242);
    p->RandomizeSliders();

    // The host hears each random value as getParameter gives it back.
    ASSERT_EQ(p.host.automation.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(p.host.automation[i].first, expected[i].first);
        EXPECT_NEAR(p.host.automation[i].second, expected[i].second, 1e-6);
        EXPECT_EQ(p.host.automation[i].second, p->getParameter(expected[i].first));
    }
    // Only sliders 0, 2 and 4 are marked. Slider 1, which drives output amplitudes, and slider 3,
    // with an inert code, keep 70 and 30.
    for (int s = 0; s < kNumSliders; ++s) EXPECT_EQ(p->sliderRandomized[s], s == 0 || s == 2 || s == 4) << s;
    EXPECT_EQ(r.panel.sliderCurrent[1], 70.0f);
    EXPECT_EQ(r.panel.sliderCurrent[3], 30.0f);
    // Slider 2 uses the square curve on 0..200, so its value is 200·x².
    EXPECT_FLOAT_EQ(r.panel.sliderCurrent[2], 200.0f * expected[1].second * expected[1].second);
    const float random[] = {r.panel.sliderCurrent[0], r.panel.sliderCurrent[2], r.panel.sliderCurrent[4]};

    p.host.automation.clear();
    // Undo restores every value from before Randomize and tells the host each one; slider 0's 10
    // on 0..100 is 0.1.
    p->UndoParameterChanges();
    ASSERT_EQ(p.host.automation.size(), 3u);
    EXPECT_EQ(p.host.automation[0], std::make_pair(int32_t(0), 0.1f));
    for (int s : {0, 1, 2, 3, 4}) EXPECT_FLOAT_EQ(r.panel.sliderCurrent[s], before[s]) << s;

    p->UndoParameterChanges();  // and back again
    EXPECT_FLOAT_EQ(r.panel.sliderCurrent[0], random[0]);
    EXPECT_FLOAT_EQ(r.panel.sliderCurrent[2], random[1]);
    EXPECT_FLOAT_EQ(r.panel.sliderCurrent[4], random[2]);

    // Selecting a program clears the marks: undo has nothing left to do.
    p->loadpreset(1);
    p.host.automation.clear();
    p->UndoParameterChanges();
    EXPECT_TRUE(p.host.automation.empty());
}

// The module's process, the master field, the units before and after, the stored Hz or samples,
// the slider range before, and the range, value and description after.
struct UnitCase {
    const char* what;
    int32_t process;  // of module M
    int32_t field;    // the master: 8 or 13
    int32_t oldUnit, newUnit;
    float stored;  // freq (Hz) or TC (samples)
    float min, max;
    float newMin, newMax, newCurrent;
    const char* desc;
};

TEST(Sliders, MasterUnitChangesConvertTheRange) {
    constexpr int M = 2;
    // Freq units here are 1 Hz, 3 BPM and 4 tempo multiples, and TC units are 1 ms and 2 tempo. 2
    // Hz is 120 BPM, and one tempo unit is 2 Hz. With old unit 0 the ends are not converted; the
    // maximum only widens to the current 120 BPM. 13230 samples is 300 ms at 44100.
    const UnitCase cases[] = {
        {"BPM to Hz", kProcNoProcess, kFieldFreq, 3, 1, 2, 60, 240, 1, 4, 2, "Hz"},
        {"Hz to BPM", kProcNoProcess, kFieldFreq, 1, 3, 2, 1, 4, 60, 240, 120, "BPM"},
        {"Hz to tempo", kProcNoProcess, kFieldFreq, 1, 4, 2, 1, 4, 0.5f, 2, 1, "x Host Tempo"},
        {"tempo to Hz", kProcNoProcess, kFieldFreq, 4, 1, 2, 0.5f, 2, 1, 4, 2, "Hz"},
        {"tempo to BPM", kProcNoProcess, kFieldFreq, 4, 3, 2, 0.5f, 2, 60, 240, 120, "BPM"},
        {"BPM to tempo", kProcNoProcess, kFieldFreq, 3, 4, 2, 60, 240, 0.5f, 2, 1, "x Host Tempo"},
        {"old unit 0 converts nothing but widens", kProcNoProcess, kFieldFreq, 0, 3, 2, 1, 4, 1, 120, 120, "old"},
        {"delay ms to tempo", kProcDelay, kFieldTC, 1, 2, 13230, 100, 1000, 0.5f, 5, 5.0f / 3.0f, "x Host Tempo"},
        {"delay tempo to ms", kProcDelay, kFieldTC, 2, 1, 13230, 0.5f, 5, 100, 1000, 300, "Delay Time ms."},
        {"hold tempo to ms", kProcSampHold, kFieldTC, 2, 1, 13230, 0.5f, 5, 100, 1000, 300, "Delay Time ms."},
        {"ms to tempo from 0", kProcDelay, kFieldTC, 1, 2, 13230, 0, 0, 5.0f / 3.0f, 40, 5.0f / 3.0f, "x Host Tempo"},
    };
    Plugin p;
    for (const UnitCase& c : cases) {
        ourSettingsRecord& r = p.blank();
        r.oscOn[M] = 1;
        r.wave[M] = kWaveSine;
        r.process[M] = int16_t(c.process);
        if (c.field == kFieldFreq) {
            r.freq[M] = c.stored;
            r.fBtn[M] = r.panel.kHzRptsS[M] = int16_t(c.oldUnit);
        } else {
            r.TC[M] = c.stored;
            r.tcBtn[M] = int16_t(c.oldUnit);
        }
        SetSlider(r, 1, {{{LinkFromField(M, c.field), 1.0f}}, c.min, c.max, c.min, "old"});
        // The unit change goes through setParameterX on the module's unit field. That converts the
        // master slider's range and value and replaces its description.
        p->setParameterX(M, c.field == kFieldFreq ? kFieldHzRpts : kFieldTcBtn, float(c.newUnit));
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(r.panel.sliderMin[1], c.newMin);
        EXPECT_FLOAT_EQ(r.panel.sliderMax[1], c.newMax);
        EXPECT_FLOAT_EQ(r.panel.sliderCurrent[1], c.newCurrent);
        EXPECT_STREQ(r.panel.kDescS[1], c.desc);
        if (c.field == kFieldFreq) {
            EXPECT_EQ(r.freq[M], c.stored);  // the unit shows, the Hz stay
        }
    }

    // A field that is only a slave converts nothing.
    ourSettingsRecord& r = p.blank();
    // Module M's frequency is only a slave of slider 0, whose master is module 5's TC.
    r.fBtn[M] = r.panel.kHzRptsS[M] = kFreqUnitBPM;
    r.freq[M] = 2;
    SetSlider(r, 0, {{{LinkFromField(5, kFieldTC), 1.0f}, {LinkFromField(M, kFieldFreq), 1.0f}}, 60, 240, 60, "BPM"});
    p->setParameterX(M, kFieldHzRpts, kFreqUnitHz);
    EXPECT_EQ(r.panel.sliderMin[0], 60.0f);
    EXPECT_STREQ(r.panel.kDescS[0], "BPM");
}

// The factory program "Limiter Setup": slider 0 sets the instance's limiter
// threshold at once, limited to 0.5..1.0 by its link at the next block.
TEST(Sliders, LimiterSetupProgram) {
    Plugin p;
    // The steps below show slider 0 on 25..100, so host x gives 25 + 75x, and the threshold set at
    // once is that value / 100.
    const int32_t lp = 164;
    ASSERT_TRUE(p->loadpreset(lp));
    ASSERT_STREQ(p.program().nameSav, "Limiter Setup");
    EXPECT_EQ(p->limiterThreshold(), 0.7f);
    EXPECT_EQ(p->getSliderCurve(0), kCurveLinear);

    struct Step {
        float host;
        float atOnce, afterBlock;
    };
    // Host 0 gives 25: a threshold of 0.25 at once, then 0.5 after the block's link clamp. Host 1
    // gives 100, so 1.0. Host 0.6 gives 70, so 0.7.
    for (const Step& s : {Step{0, 0.25f, 0.5f}, Step{1, 1.0f, 1.0f}, Step{0.6f, 0.7f, 0.7f}}) {
        p->setParameter(0, s.host);
        EXPECT_FLOAT_EQ(p->limiterThreshold(), s.atOnce) << s.host;
        p.block();
        EXPECT_FLOAT_EQ(p->limiterThreshold(), s.afterBlock) << s.host;
    }

    // Slider 0 at 30, then an unlinked slider moves: 0.3 and it stays.
    p->setParameter(0, 5.0f / 75.0f);
    p.block();
    EXPECT_EQ(p->limiterThreshold(), 0.5f);
    // Any slider write re-applies slider 0's 30, giving 0.3; the next block leaves it, since
    // slider 0 itself did not change.
    p->setParameter(3, 0.9f);
    EXPECT_NEAR(p->limiterThreshold(), 0.3f, 1e-6);
    p.block();
    EXPECT_NEAR(p->limiterThreshold(), 0.3f, 1e-6);

    // The threshold belongs to the instance: other programs keep it, and
    // selecting "Limiter Setup" again applies its slider.
    ASSERT_TRUE(p->loadpreset(0));
    // Selecting program 0 neither resets the threshold nor applies that program's own slider 0.
    EXPECT_NEAR(p->limiterThreshold(), 0.3f, 1e-6);
    p->setParameter(0, 0.0f);
    EXPECT_NEAR(p->limiterThreshold(), 0.3f, 1e-6);
    ASSERT_TRUE(p->loadpreset(lp));
    // Selecting program 164 again writes slider 0's link, so its 30 is clamped to 0.5.
    EXPECT_EQ(p->limiterThreshold(), 0.5f);
    ASSERT_TRUE(p->loadpreset(lp));  // re-selection only resets the engine
    EXPECT_EQ(p->limiterThreshold(), 0.5f);

    // With tempo sync on, selection writes no link, so nothing changes.
    ASSERT_TRUE(p->loadpreset(0));
    p->TempoSync();
    // The stored slider 0 is set to 90 directly while tempo sync is on; 0.9 only arrives after
    // TempoSyncUndo.
    p->programs[lp].panel.sliderCurrent[0] = 90;
    ASSERT_TRUE(p->loadpreset(lp));
    EXPECT_EQ(p->limiterThreshold(), 0.5f);
    p->TempoSyncUndo();
    EXPECT_FLOAT_EQ(p->limiterThreshold(), 0.9f);

    // The rule needs the name's first 13 characters in any case and
    // module 1's Mod A Mod.
    std::snprintf(p.program().nameSav, kNameLen, "LIMITER SETUP (mine)");
    p->setParameter(0, 1.0f);
    EXPECT_EQ(p->limiterThreshold(), 1.0f);
    // "Limiter Setu" is one character short, so host 0 leaves the threshold at 1.0.
    std::snprintf(p.program().nameSav, kNameLen, "Limiter Setu");
    p->setParameter(0, 0.0f);
    EXPECT_EQ(p->limiterThreshold(), 1.0f);
    std::snprintf(p.program().nameSav, kNameLen, "Limiter Setup");
    // Changing module 1's Mod A to ModB Mod stops the rule, even with the full name.
    p->setParameterX(1, kFieldModA, kModModBMod);
    p->setParameter(3, 0.0f);
    EXPECT_EQ(p->limiterThreshold(), 1.0f);
}

// A program chunk of "Limiter Setup" applies its slider 0 when restored with
// tempo sync off, and leaves the threshold alone with it on.
TEST(Sliders, LimiterSetupThroughAChunkRestore) {
    Plugin p;
    ASSERT_TRUE(p->loadpreset(164));
    p.program().panel.sliderCurrent[0] = 90;
    void* data = nullptr;
    // With true, getChunk saves the current program alone, kPresetChunkSize bytes, which are
    // copied out before anything changes.
    const int32_t size = p->getChunk(&data, true);
    ASSERT_EQ(size, kPresetChunkSize);
    const std::vector<uint8_t> chunk(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);

    for (bool sync : {false, true}) {
        SCOPED_TRACE(sync);
        // 0.6 puts slider 0 at 70, which the block turns into 0.7.
        p->setParameter(0, 0.6f);  // slider 0 at 70
        p.block();
        ASSERT_FLOAT_EQ(p->limiterThreshold(), 0.7f);
        if (sync) p->TempoSync();
        std::vector<uint8_t> copy = chunk;
        // Each pass restores from a fresh copy of the saved bytes. Slider 0 comes back as 90
        // either way, but 0.9 reaches the threshold only with tempo sync off.
        ASSERT_EQ(p->setChunk(copy.data(), size, true), 1);
        EXPECT_EQ(p.program().panel.sliderCurrent[0], 90.0f);
        EXPECT_FLOAT_EQ(p->limiterThreshold(), sync ? 0.7f : 0.9f);
        if (sync) p->TempoSyncUndo();
    }
}

// Link codes as chunks and legacy files may bring them: kept, never acting,
// never indexing outside the record.
TEST(Sliders, LinkCodesThatPointNowhereAreInert) {
    Plugin p;
    ourSettingsRecord& r = p.blank();
    r.oscOn[1] = 1;
    r.wave[1] = kWaveSine;
    r.freq[1] = 5;
    r.process[1] = kProcDelay;
    r.TC[1] = 44100;
    p->CheckMaxDelayLimit();
    // A mix of codes the plugin must keep but never act on, among them negative and very large
    // ones and ones naming module 8 or field 29.
    const int16_t codes[] = {30000,
                             -5,
                             8,
                             LinkFromField(7, 29),
                             LinkFromField(8, kFieldFreq),
                             9999,
                             -30000,
                             LinkFromField(0, 0),
                             LinkFromField(3, kFieldNoteBtn)};
    for (size_t k = 0; k < std::size(codes); ++k) r.panel.marked[0][k] = codes[k];
    r.panel.sliderMin[0] = 0;
    r.panel.sliderMax[0] = 100;
    r.panel.sliderCurrent[0] = 50;
    std::snprintf(r.panel.kDescS[0], kDescLen, "Odd ones");
    // Slider 1's master is inert, while its second link is module 1's frequency, which a write can
    // still reach.
    r.panel.marked[1][0] = 30000;
    r.panel.marked[1][1] = LinkFromField(1, kFieldFreq);  // a slave of module 1 behind an inert master
    r.panel.linkScaling[1][1] = 1;
    r.panel.sliderMax[1] = 100;
    r.panel.sliderCurrent[1] = 5;
    // The codes arrive the way hosts bring them: in a program chunk.
    {
        // The program is saved as a chunk, its links are wiped, and it is restored, so the codes
        // the rest of the test sees came through setChunk.
        void* data = nullptr;
        const int32_t size = p->getChunk(&data, true);
        std::vector<uint8_t> chunk(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        std::memset(r.panel.marked, 0, sizeof r.panel.marked);
        ASSERT_EQ(p->setChunk(chunk.data(), size, true), 1);
        ASSERT_EQ(r.panel.marked[0][0], 30000);
    }

    // A byte copy of all programs. othersUnchanged compares every program except the current one,
    // which starts at byte presetIndex × sizeof(ourSettingsRecord).
    std::vector<uint8_t> others(reinterpret_cast<const uint8_t*>(p->programs.get()),
                                reinterpret_cast<const uint8_t*>(p->programs.get() + kNumPrograms));
    const size_t at = size_t(p->presetIndex) * sizeof(ourSettingsRecord);
    auto othersUnchanged = [&] {
        const uint8_t* now = reinterpret_cast<const uint8_t*>(p->programs.get());
        return std::memcmp(now, others.data(), at) == 0 &&
               std::memcmp(now + at + sizeof(ourSettingsRecord), others.data() + at + sizeof(ourSettingsRecord),
                           others.size() - at - sizeof(ourSettingsRecord)) == 0;
    };

    // Every path that reads or writes links is run over these codes: host sets and reads, blocks,
    // Randomize and undo, tempo sync and undo, unit and source changes on each module, and direct
    // field writes with inert codes.
    for (int s = 0; s < kNumSliders; ++s) p->setParameter(s, 0.25f);
    char text[64];
    for (int s = 0; s < kNumSliders; ++s) {
        p->getParameterName(s, text);
        p->getParameterDisplay(s, text);
        EXPECT_GE(p->getParameter(s), 0.0f);
    }
    p.block();
    p->RandomizeSliders();
    p->UndoParameterChanges();
    p->TempoSync();
    p->TempoSyncUndo();
    p.block();
    for (int m = 0; m < kNumModules; ++m) {
        p->setParameterX(m, kFieldHzRpts, kFreqUnitBPM);
        p->setParameterX(m, kFieldTcBtn, kTimeUnitTempo);
        p->setParameterX(m, kFieldModA, kModMix);
        p->setParameterX(m, kFieldWave, kWaveSaw);
    }
    p->MyChgInField(30000, 5.0f);
    p->MyChgInField(-5, 5.0f);

    EXPECT_TRUE(othersUnchanged());
    for (size_t k = 0; k < std::size(codes); ++k) EXPECT_EQ(r.panel.marked[0][k], codes[k]) << k;
    // Host 0.25 on 0..100 put slider 1 at 25, and the block wrote that 25 to module 1's frequency.
    EXPECT_EQ(r.freq[1], 25.0f);         // the usable slave followed its slider...
    EXPECT_EQ(r.panel.marked[1][0], 0);  // ...and went with the source change
    // No inert code marked any module's delay as changed.
    for (int m = 0; m < kNumModules; ++m) EXPECT_FALSE(p->engineRequests.delayChanged[m]);
}

}  // namespace
