// The link rules the editor's markers use, without an editor: a field made a
// new master or a slave, the requests refused, unlinking one field or all,
// a master's edit with either answer to the question, a unit change carried
// to the slaves, link codes that name nothing, and the news each change
// raises. Also what the slider columns read and write.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/core/PluginFixture.h"

using namespace vyk;
using namespace vyk::test;

namespace {

const float kInf = std::numeric_limits<float>::infinity();

// Modules 0 to 3 on: sines of 500, 250, 0 and 100 Hz, each with a delay of
// 100, 200, 50 and 10 ms.
ourSettingsRecord& Patch(Plugin& p) {
    ourSettingsRecord& r = p.blank();
    const float hz[4] = {500, 250, 0, 100};
    const float ms[4] = {100, 200, 50, 10};
    for (int m = 0; m < 4; ++m) {
        r.oscOn[m] = 1;
        r.wave[m] = kWaveSine;
        r.freq[m] = hz[m];
        r.process[m] = kProcDelay;
        r.TC[m] = ms[m] * 44.1f;
    }
    p->CheckMaxDelayLimit();
    return r;
}

// A program's link table and slider values, to compare whole.
std::string Sliders(const ourSettingsRecord& r) {
    return std::string(reinterpret_cast<const char*>(&r.panel.marked),
                       reinterpret_cast<const char*>(&r.panel.kCommentS)) +
           std::string(reinterpret_cast<const char*>(&r.panel.linkScaling), sizeof r.panel.linkScaling);
}

float Ms(Plugin& p, int32_t m) { return p->getParameterX(m, kFieldTC); }

TEST(Links, RequestsThatAreRefusedChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(ourSettingsRecord&)> setup;
        bool slave;
        int32_t module, field;
        LinkResult result;
    };
    const int32_t a = LinkFromField(0, kFieldFreq);
    // clang-format off
    const Case cases[] = {
        {"a master of 0 Hz", [](ourSettingsRecord&) {}, false, 2, kFieldFreq, LinkResult::kFromZero},
        {"a master that shows 0.00", [](ourSettingsRecord& r) { r.freq[3] = 0.004f; }, false, 3, kFieldFreq,
         LinkResult::kFromZero},
        {"a master that is no number field", [](ourSettingsRecord&) {}, false, 0, kFieldNote, LinkResult::kFromZero},
        {"a master of no module", [](ourSettingsRecord&) {}, false, 8, kFieldFreq, LinkResult::kFromZero},
        {"a master of a module far out", [](ourSettingsRecord&) {}, false, INT32_MAX, kFieldFreq,
         LinkResult::kFromZero},
        {"an eighth slider",
         [](ourSettingsRecord& r) {
             for (int s = 0; s < kNumSliders; ++s)
                 SetSlider(r, s, {{{LinkFromField(1, kFieldOutAmpL), 1}}, 0, 1, 0, ""});
         },
         false, 0, kFieldFreq, LinkResult::kNoFreeSlider},
        {"a master twice",
         [a](ourSettingsRecord& r) {
             SetSlider(r, 0, {{{a, 1}}, 0, 1000, 500, ""});
         },
         false, 0, kFieldFreq, LinkResult::kAlreadyLinked},
        {"a slave of 0 Hz",
         [a](ourSettingsRecord& r) {
             SetSlider(r, 0, {{{a, 1}}, 0, 1000, 500, ""});
         },
         true, 2, kFieldFreq, LinkResult::kToZero},
        {"a slave that is no number field",
         [a](ourSettingsRecord& r) {
             SetSlider(r, 0, {{{a, 1}}, 0, 1000, 500, ""});
         },
         true, 1, kFieldDestA, LinkResult::kToZero},
        {"a seventeenth link",
         [a](ourSettingsRecord& r) {
             SetSlider(r, 0, {{{a, 1}}, 0, 1000, 500, ""});
             for (int k = 1; k < kNumLinks; ++k)
                 r.panel.marked[0][k] = int16_t(LinkFromField(3, kFieldTC));
         },
         true, 1, kFieldFreq, LinkResult::kNoFreeLink},
        {"a slave of a master of 0",
         [](ourSettingsRecord& r) {
             SetSlider(r, 0, {{{LinkFromField(2, kFieldFreq), 1}}, -100, 100, 0, ""});
         },
         true, 1, kFieldFreq, LinkResult::kFromZero},
        {"a slave of a master that names no field",
         [](ourSettingsRecord& r) {
             SetSlider(r, 0, {{{LinkFromField(12, kFieldTC), 1}}, 0, 200, 100, ""});
         },
         true, 1, kFieldFreq, LinkResult::kFromZero},
        {"a slave that is a slave already",
         [a](ourSettingsRecord& r) {
             SetSlider(r, 0, {{{a, 1}, {LinkFromField(1, kFieldFreq), 0.5f}}, 0, 1000, 500, ""});
         },
         true, 1, kFieldFreq, LinkResult::kAlreadyLinked},
    };
    // clang-format on
    Plugin p;
    for (const Case& c : cases) {
        ourSettingsRecord& r = Patch(p);
        c.setup(r);
        const std::string before = Sliders(r);
        p->editorNews().take();
        const LinkResult got = c.slave ? p->LinkSlave(c.module, c.field) : p->LinkNewMaster(c.module, c.field);
        EXPECT_EQ(got, c.result) << c.what;
        EXPECT_EQ(Sliders(r), before) << c.what;
        EXPECT_EQ(p->editorNews().take(), 0u) << c.what;
    }
}

TEST(Links, NewMastersAndSlaves) {
    Plugin p;
    ourSettingsRecord& r = Patch(p);
    // A new master: its value in the middle of the range, its description.
    EXPECT_EQ(p->LinkNewMaster(0, kFieldFreq), LinkResult::kLinked);
    EXPECT_EQ(r.panel.marked[0][0], LinkFromField(0, kFieldFreq));
    EXPECT_EQ(r.panel.marked[0][1], 0);
    EXPECT_EQ(r.panel.linkScaling[0][0], 1.0f);
    EXPECT_EQ(r.panel.sliderMin[0], 0.0f);
    EXPECT_EQ(r.panel.sliderMax[0], 1000.0f);
    EXPECT_EQ(r.panel.sliderCurrent[0], 500.0f);
    EXPECT_STREQ(r.panel.kDescS[0], "Freq Hz");

    // A slave with the ratio of its value to the master's.
    EXPECT_EQ(p->LinkSlave(1, kFieldFreq), LinkResult::kLinked);
    EXPECT_EQ(r.panel.marked[0][1], LinkFromField(1, kFieldFreq));
    EXPECT_EQ(r.panel.linkScaling[0][1], 0.5f);
    EXPECT_EQ(r.panel.marked[0][2], 0);

    // The next master takes the first free slider; a negative value ranges
    // below 0; slaves go to the last slider in use.
    r.initPhase[3] = -90.0f * 0.017453292f;
    EXPECT_EQ(p->LinkNewMaster(3, kFieldPhase), LinkResult::kLinked);
    EXPECT_FLOAT_EQ(r.panel.sliderMin[1], -180.0f);
    EXPECT_EQ(r.panel.sliderMax[1], 0.0f);
    EXPECT_STREQ(r.panel.kDescS[1], "\xA1 InitPhase");
    EXPECT_EQ(p->LinkSlave(0, kFieldTC), LinkResult::kLinked);
    EXPECT_EQ(r.panel.marked[1][1], LinkFromField(0, kFieldTC));
    EXPECT_NEAR(r.panel.linkScaling[1][1], 100.0 / -90.0, 1e-5);

    // The sixteenth link leaves no terminator behind it.
    for (int k = 2; k < kNumLinks - 1; ++k) r.panel.marked[1][k] = int16_t(LinkFromField(7, kFieldTC));
    EXPECT_EQ(p->LinkSlave(1, kFieldTC), LinkResult::kLinked);
    EXPECT_EQ(r.panel.marked[1][kNumLinks - 1], LinkFromField(1, kFieldTC));
    EXPECT_EQ(r.panel.marked[2][0], 0);

    // With no slider in use a slave request makes a master.
    Patch(p);
    EXPECT_EQ(p->LinkSlave(3, kFieldFreq), LinkResult::kLinked);
    EXPECT_EQ(r.panel.marked[0][0], LinkFromField(3, kFieldFreq));
    EXPECT_EQ(r.panel.sliderMax[0], 200.0f);
    EXPECT_STREQ(r.panel.kDescS[0], "Freq Hz");
}

// Unlinking a master takes its slider and moves the later ones up; a slave
// loses only its link; unlinking all empties every list and keeps the rest.
TEST(Links, Unlinking) {
    Plugin p;
    ourSettingsRecord& r = Patch(p);
    for (int s = 0; s < 4; ++s)
        SetSlider(r, s,
                  {{{LinkFromField(s, kFieldTC), 1}, {LinkFromField(s, kFieldFreq), 2}, {LinkFromField(s, kFieldQ), 3}},
                   float(s),
                   100.0f + s,
                   50.0f + s,
                   ("d" + std::to_string(s)).c_str()});
    p->editorNews().take();

    EXPECT_FALSE(p->UnlinkField(4, kFieldTC));
    EXPECT_FALSE(p->UnlinkField(12, kFieldTC));
    EXPECT_TRUE(p->UnlinkField(1, kFieldTC));
    for (int s = 1; s < 3; ++s) {
        EXPECT_EQ(r.panel.marked[s][0], LinkFromField(s + 1, kFieldTC)) << s;
        EXPECT_EQ(r.panel.sliderCurrent[s], 51.0f + s) << s;
        EXPECT_EQ(r.panel.kDescS[s], "d" + std::to_string(s + 1)) << s;
    }
    EXPECT_EQ(r.panel.marked[3][0], 0);
    EXPECT_EQ(p->editorNews().take(), EditorNews::SliderBit(1) | EditorNews::SliderBit(2) | EditorNews::SliderBit(3));

    EXPECT_TRUE(p->UnlinkField(2, kFieldFreq));  // a slave of slider 1 now
    EXPECT_EQ(r.panel.marked[1][1], LinkFromField(2, kFieldQ));
    EXPECT_EQ(r.panel.linkScaling[1][1], 3.0f);
    EXPECT_EQ(r.panel.marked[1][2], 0);
    EXPECT_EQ(p->editorNews().take(), EditorNews::SliderBit(1));

    p->KillAllMarkerFields();
    for (int s = 0; s < kNumSliders; ++s)
        for (int k = 0; k < kNumLinks; ++k) EXPECT_EQ(r.panel.marked[s][k], 0);
    EXPECT_EQ(r.panel.sliderCurrent[2], 53.0f);
    EXPECT_STREQ(r.panel.kDescS[2], "d3");
    EXPECT_EQ(p->editorNews().take(), EditorNews::SliderBit(0) | EditorNews::SliderBit(1) | EditorNews::SliderBit(2));
}

// A master's edit moves its slider; with slaves it asks, and the answer
// moves the slaves by their ratios or the ratios to the slaves.
TEST(Links, AMastersEditAndTheTwoAnswers) {
    enum Answer { kNone, kFollow, kKeep };
    struct Case {
        const char* what;
        int32_t module;
        float typed;
        Answer answer;
        bool asks;
        float min, max, current;  // slider 0
        float ms1, ms2;           // the slaves' times
        float ratio1, ratio2;
    };
    const Case cases[] = {
        {"master up, slaves follow", 0, 300, kFollow, true, 50, 300, 300, 600, 150, 2, 0.5f},
        {"master up, slaves keep", 0, 300, kKeep, true, 50, 300, 300, 200, 50, 200.0f / 300, 50.0f / 300},
        {"master below the range", 0, 20, kFollow, true, 20, 200, 20, 40, 10, 2, 0.5f},
        {"master to 0, slaves keep: no ratio", 0, 0, kKeep, true, 0, 200, 0, 200, 50, 2, 0.5f},
        {"master to 0, slaves follow", 0, 0, kFollow, true, 0, 200, 0, 0, 0, 2, 0.5f},
        {"a slave's edit: its ratio follows", 1, 100, kNone, false, 50, 200, 100, 100, 50, 1, 0.5f},
    };
    Plugin p;
    for (const Case& c : cases) {
        ourSettingsRecord& r = Patch(p);
        SetSlider(
            r, 0,
            {{{LinkFromField(0, kFieldTC), 1}, {LinkFromField(1, kFieldTC), 2}, {LinkFromField(2, kFieldTC), 0.5f}},
             50,
             200,
             100,
             "Delay Time ms."});
        p->setParameterX(c.module, kFieldTC, c.typed);
        EXPECT_EQ(p->StoreLinkedFieldEdit(c.module, kFieldTC), c.asks) << c.what;
        if (c.answer == kFollow) {
            const FieldList moved = p->SlavesFollowMaster(c.module, kFieldTC);
            ASSERT_EQ(moved.count, 2) << c.what;
            EXPECT_EQ(moved.item[0].module, 1) << c.what;
            EXPECT_EQ(moved.item[1].module, 2) << c.what;
            EXPECT_EQ(moved.item[1].field, kFieldTC) << c.what;
        } else if (c.answer == kKeep) {
            p->RatiosFollowSlaves(c.module, kFieldTC);
        }
        EXPECT_FLOAT_EQ(r.panel.sliderMin[0], c.min) << c.what;
        EXPECT_FLOAT_EQ(r.panel.sliderMax[0], c.max) << c.what;
        EXPECT_FLOAT_EQ(r.panel.sliderCurrent[0], c.current) << c.what;
        EXPECT_NEAR(Ms(p, 1), c.ms1, 1e-3) << c.what;
        EXPECT_NEAR(Ms(p, 2), c.ms2, 1e-3) << c.what;
        EXPECT_FLOAT_EQ(r.panel.linkScaling[0][1], c.ratio1) << c.what;
        EXPECT_FLOAT_EQ(r.panel.linkScaling[0][2], c.ratio2) << c.what;
    }

    // A master without slaves moves its slider and asks nothing; a field on
    // no slider, and a slave under a master of 0, change nothing.
    ourSettingsRecord& r = Patch(p);
    SetSlider(r, 0, {{{LinkFromField(0, kFieldTC), 1}}, 0, 200, 100, "Delay Time ms."});
    SetSlider(r, 1, {{{LinkFromField(2, kFieldFreq), 1}, {LinkFromField(1, kFieldFreq), 4}}, -100, 100, 0, "Freq Hz"});
    p->setParameterX(0, kFieldTC, 250);
    EXPECT_FALSE(p->StoreLinkedFieldEdit(0, kFieldTC));
    EXPECT_EQ(r.panel.sliderMax[0], 250.0f);
    const std::string before = Sliders(r);
    EXPECT_FALSE(p->StoreLinkedFieldEdit(3, kFieldTC));
    EXPECT_FALSE(p->StoreLinkedFieldEdit(1, kFieldFreq));
    EXPECT_EQ(p->SlavesFollowMaster(3, kFieldTC).count, 0);
    EXPECT_EQ(Sliders(r), before);
}

// A unit change of a master reaches the modules of its slaves, each once
// and not the master's own; a time unit that changed inverts the ratios.
TEST(Links, AUnitChangeCarriedToTheSlaves) {
    Plugin p;
    ourSettingsRecord& r = Patch(p);
    SetSlider(r, 0,
              {{{LinkFromField(0, kFieldTC), 1},
                {LinkFromField(2, kFieldTC), 2},
                {LinkFromField(0, kFieldQ), 4},
                {LinkFromField(1, kFieldQ), 0},
                {LinkFromField(2, kFieldQ), 8},
                {LinkFromField(9, kFieldTC), 5}},
               0,
               200,
               100,
               "Delay Time ms."});
    SetSlider(r, 1,
              {{{LinkFromField(1, kFieldFreq), 1}, {LinkFromField(3, kFieldFreq), 0.4f}}, 0, 500, 250, "Freq Hz"});
    SetSlider(r, 2, {{{LinkFromField(3, kFieldTC), 1}, {LinkFromField(12, kFieldTC), 2}}, 0, 20, 10, "Delay Time ms."});

    struct Case {
        int32_t module, unitField;
        bool reaches;
    };
    for (const Case& c : {Case{0, kFieldTcBtn, true}, Case{1, kFieldHzRpts, true}, Case{0, kFieldHzRpts, false},
                          Case{2, kFieldTcBtn, false}, Case{3, kFieldTcBtn, false}, Case{0, kFieldWave, false},
                          Case{8, kFieldTcBtn, false}})
        EXPECT_EQ(p->UnitChangeReachesSlaves(c.module, c.unitField), c.reaches) << c.module << " " << c.unitField;

    p->setParameterX(0, kFieldTcBtn, kTimeUnitTempo);
    uint32_t changed = 0;
    const SlaveModules time = p->CarryUnitChange(0, kFieldTcBtn, kTimeUnitMs, &changed);
    EXPECT_EQ(std::vector<int32_t>(time.module, time.module + time.count), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(std::vector<int32_t>(time.oldUnit, time.oldUnit + time.count),
              (std::vector<int32_t>{kTimeUnitMs, kTimeUnitMs}));
    EXPECT_EQ(changed, 0b111u);
    const float inverted[6] = {1, 0.5f, 0.25f, 0, 0.125f, 5};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(r.panel.linkScaling[0][k], inverted[k]) << k;
    // The slaves' modules take the master's unit; module 3 is no slave of it.
    for (int m = 0; m < 4; ++m) EXPECT_EQ(r.tcBtn[m], m < 3 ? kTimeUnitTempo : kTimeUnitMs) << m;
    // Each module once per edit: the same edit reaches none again; the same
    // unit again, or a frequency unit, keeps the ratios.
    EXPECT_EQ(p->CarryUnitChange(0, kFieldTcBtn, kTimeUnitTempo, &changed).count, 0);
    uint32_t fresh = 0;
    EXPECT_EQ(p->CarryUnitChange(0, kFieldTcBtn, kTimeUnitTempo, &fresh).count, 2);
    p->setParameterX(1, kFieldHzRpts, kFreqUnitBPM);
    fresh = 0;
    const SlaveModules freq = p->CarryUnitChange(1, kFieldHzRpts, kFreqUnitHz, &fresh);
    ASSERT_EQ(freq.count, 1);
    EXPECT_EQ(freq.module[0], 3);
    EXPECT_EQ(r.panel.kHzRptsS[3], kFreqUnitBPM);
    EXPECT_EQ(r.fBtn[3], kFreqUnitBPM);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(r.panel.linkScaling[0][k], inverted[k]) << k;
    EXPECT_EQ(r.panel.linkScaling[1][1], 0.4f);
    // Module 3's own time is the master of slider 2: its slaves name no
    // module, so the change goes no further.
    EXPECT_EQ(p->CarryUnitChange(3, kFieldTcBtn, kTimeUnitMs, &fresh).count, 0);
    EXPECT_EQ(p->CarryUnitChange(2, kFieldTcBtn, kTimeUnitMs, &fresh).count, 0);
}

// Link codes that name no module or no number field, as chunks and older
// files can hold: kept as stored, passed by every rule.
TEST(Links, CodesThatNameNothingArePassedBy) {
    Plugin p;
    ourSettingsRecord& r = Patch(p);
    const auto& bad = kLinksNamingNothing;
    SetSlider(r, 0, {{{LinkFromField(0, kFieldTC), 1}}, 0, 200, 100, "Delay Time ms."});
    for (int k = 0; k < 6; ++k) {
        r.panel.marked[0][1 + k] = bad[k];
        r.panel.linkScaling[0][1 + k] = 3.0f;
    }
    SetSlider(r, 1, {{{LinkFromField(12, kFieldTC), 1}, {LinkFromField(1, kFieldTC), 2}}, 0, 200, 100, "odd"});
    const ourSettingsRecord start = r;

    p->setParameterX(0, kFieldTC, 150);
    EXPECT_FALSE(p->StoreLinkedFieldEdit(0, kFieldTC));  // no slave names a field: nothing to ask
    EXPECT_FLOAT_EQ(r.panel.sliderCurrent[0], 150.0f);
    EXPECT_EQ(p->SlavesFollowMaster(0, kFieldTC).count, 0);
    p->RatiosFollowSlaves(0, kFieldTC);
    EXPECT_FALSE(p->UnitChangeReachesSlaves(0, kFieldTcBtn));
    uint32_t changed = 0;
    EXPECT_EQ(p->CarryUnitChange(0, kFieldTcBtn, kTimeUnitMs, &changed).count, 0);
    p->setParameterX(1, kFieldTC, 300);
    EXPECT_FALSE(p->StoreLinkedFieldEdit(1, kFieldTC));  // its master names no field: no ratio
    EXPECT_EQ(p->LinkSlave(3, kFieldFreq), LinkResult::kFromZero);
    EXPECT_FALSE(p->UnlinkField(12, kFieldTC));
    EXPECT_FALSE(p->UnlinkField(0, kFieldNote));
    EXPECT_FALSE(p->UnlinkField(INT32_MIN, kFieldTC));
    EXPECT_FALSE(p->StoreLinkedFieldEdit(INT32_MAX, kFieldTC));
    EXPECT_EQ(p->getValueFromLink(bad[0]), 0.0f);
    EXPECT_EQ(p->getValueFromLink(LinkFromField(1, kFieldTC)), Ms(p, 1));

    EXPECT_EQ(std::memcmp(r.panel.marked, start.panel.marked, sizeof r.panel.marked), 0);
    EXPECT_EQ(std::memcmp(r.panel.linkScaling, start.panel.linkScaling, sizeof r.panel.linkScaling), 0);
    EXPECT_NEAR(Ms(p, 2), 50.0f, 1e-3);
    const LinkTable table = p->getLinkTable();
    EXPECT_EQ(table.count(0), 7);
    EXPECT_EQ(table.marked[0][3], 32767);
    EXPECT_EQ(table.scaling[0][6], 3.0f);
}

// Each change raises the news the editor needs, except as the editor's own
// echo: under a WriterScope nothing comes back.
TEST(Links, ChangesAreNewsButNotEchoes) {
    struct Case {
        const char* what;
        std::function<void(AVyk&)> change;
        uint32_t news;
    };
    const Case cases[] = {
        {"a new master", [](AVyk& fx) { fx.LinkNewMaster(3, kFieldFreq); }, EditorNews::SliderBit(1)},
        {"a slave", [](AVyk& fx) { fx.LinkSlave(3, kFieldFreq); }, EditorNews::SliderBit(0)},
        {"a slave unlinked", [](AVyk& fx) { fx.UnlinkField(1, kFieldFreq); }, EditorNews::SliderBit(0)},
        {"a master unlinked", [](AVyk& fx) { fx.UnlinkField(0, kFieldFreq); }, EditorNews::SliderBit(0)},
        {"all unlinked", [](AVyk& fx) { fx.KillAllMarkerFields(); }, EditorNews::SliderBit(0)},
        {"a master's edit",
         [](AVyk& fx) {
             fx.setParameterX(0, kFieldFreq, 600);
             fx.StoreLinkedFieldEdit(0, kFieldFreq);
             fx.SlavesFollowMaster(0, kFieldFreq);
         },
         EditorNews::SliderBit(0)},
        {"a description", [](AVyk& fx) { fx.SetSliderDesc(0, "Pitch Hz"); }, EditorNews::SliderBit(0)},
        {"a refused link", [](AVyk& fx) { fx.LinkNewMaster(2, kFieldFreq); }, 0},
    };
    Plugin p;
    for (bool editor : {false, true}) {
        for (const Case& c : cases) {
            ourSettingsRecord& r = Patch(p);
            SetSlider(
                r, 0,
                {{{LinkFromField(0, kFieldFreq), 1}, {LinkFromField(1, kFieldFreq), 0.5f}}, 0, 1000, 500, "Freq Hz"});
            p->editorNews().take();
            if (editor) {
                EditorNews::WriterScope own(p->editorNews());
                c.change(*p.fx);
            } else {
                c.change(*p.fx);
            }
            EXPECT_EQ(p->editorNews().take(), editor ? 0u : c.news) << c.what;
        }
    }
}

// What the columns show and store: the typed value limited to the range and
// set as automation, descriptions and the comment cut to their fields, the
// categories by value.
TEST(Links, WhatTheColumnsReadAndWrite) {
    Plugin p;
    ourSettingsRecord& r = p.blank();
    SetSlider(r, 2, {{{LinkFromField(0, kFieldOutAmpL), 1}}, 10, 20, 15, "Output Volume"});
    p.hostReads();
    struct Typed {
        float value, stored;
    };
    // The host hears a value that changed, as getParameter gives it.
    for (const Typed& t : {Typed{12.5f, 12.5f}, Typed{25, 20}, Typed{kInf, 20}, Typed{-kInf, 10}, Typed{5, 10}}) {
        const float before = p->getParameter(2);
        p.host.automation.clear();
        EXPECT_TRUE(p->SetSliderValue(2, t.value)) << t.value;
        EXPECT_EQ(r.panel.sliderCurrent[2], t.stored) << t.value;
        if (p->getParameter(2) == before) {
            EXPECT_TRUE(p.host.automation.empty()) << t.value;
            continue;
        }
        ASSERT_EQ(p.host.automation.size(), 1u) << t.value;
        EXPECT_EQ(p.host.automation[0].first, 2);
        EXPECT_EQ(p.host.automation[0].second, p->getParameter(2)) << t.value;
        EXPECT_FLOAT_EQ(p.host.automation[0].second, (t.stored - 10) / 10) << t.value;
    }
    p.host.automation.clear();
    EXPECT_FALSE(p->SetSliderValue(2, std::nanf("")));
    EXPECT_FALSE(p->SetSliderValue(7, 1));
    EXPECT_TRUE(p.host.automation.empty());
    EXPECT_EQ(r.panel.sliderCurrent[2], 10.0f);

    SliderState state = p->getSliderState(2);
    EXPECT_TRUE(state.active);
    EXPECT_EQ(state.current, 10.0f);
    EXPECT_EQ(state.min, 10.0f);
    EXPECT_EQ(state.max, 20.0f);
    EXPECT_STREQ(state.desc, "Output Volume");
    EXPECT_FALSE(p->getSliderState(3).active);
    EXPECT_FALSE(p->getSliderState(7).active);

    // A description of 40 characters keeps 31, the rest of its field clear;
    // one that fills its field unterminated reads whole.
    const std::string forty(40, 'x');
    p->SetSliderDesc(2, forty.c_str());
    EXPECT_EQ(std::string(r.panel.kDescS[2]), forty.substr(0, kDescLen - 1));
    EXPECT_EQ(r.panel.kDescS[2][kDescLen - 1], 0);
    char hostName[kHostTextSize];
    p->getParameterName(2, hostName);
    EXPECT_STREQ(p->getParameterTexts().name[2], hostName);
    std::memset(r.panel.kDescS[2], 'y', kDescLen);
    EXPECT_EQ(std::string(p->getSliderState(2).desc), std::string(kDescLen, 'y'));

    const std::string long_(200, 'c');
    p->SetComment(long_.c_str());
    char comment[kCommentLen + 1];
    p->getComment(comment, sizeof comment);
    EXPECT_EQ(std::string(comment), long_.substr(0, kCommentLen - 1));
    p->SetComment("short");
    EXPECT_STREQ(r.panel.kCommentS, "short");
    EXPECT_EQ(r.panel.kCommentS[kCommentLen - 1], 0);
    ASSERT_TRUE(p->loadpreset(225));  // a comment of 160 characters, no terminator
    p->getComment(comment, sizeof comment);
    EXPECT_EQ(std::strlen(comment), size_t(kCommentLen));

    EXPECT_STREQ(p->getPresetCategory(23).categoryName, "Vibrato");
    EXPECT_EQ(p->getPresetCategory(23).first, 345);
    for (int32_t c : {-1, kNumCategories}) {
        const PresetCategory none = p->getPresetCategory(c);
        EXPECT_EQ(none.count, 0);
        EXPECT_STREQ(none.categoryName, "");
    }
    EXPECT_EQ(p->getStoredFreq(0), p->currentSettings->freq[0]);
    EXPECT_EQ(p->getStoredFreq(8), 0.0f);
}

}  // namespace
