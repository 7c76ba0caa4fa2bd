// The module page on a real instance: which controls a panel shows for a
// module's state, each field's edit through its control, tempo sync, the
// markers with their slave links (answers scripted), including link codes
// no editor makes, and what the page draws for several programs.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "editor/Layout.h"
#include "editor/VykModule.h"
#include "tests/editor/EditorFixture.h"

namespace vyk::test {
namespace {

using Names = std::set<std::string>;

Names Parse(const std::string& words) {
    Names names;
    std::istringstream in(words);
    for (std::string w; in >> w;) names.insert(w);
    return names;
}

std::string Join(const Names& names) {
    std::string out;
    for (const std::string& n : names) out += n + " ";
    return out;
}

class ModulePage : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        p.blank();
        click(Centre(editor->mainPageButton));
        ASSERT_FALSE(editor->isMainPageShown());
    }
    VykModule* panel(int32_t m) { return editor->modules[m]; }
    ourSettingsRecord& rec() { return p.program(); }

    // The panel's controls in the frame by name: "m<field>" menus,
    // "f<field>" number fields, "b<field>" buttons, "l<index>" labels.
    std::vector<std::pair<std::string, gui::CView*>> Controls(int32_t m) {
        std::vector<std::pair<std::string, gui::CView*>> shown;
        auto take = [&](const std::string& name, gui::CView* view) {
            if (frame->isChild(view)) shown.emplace_back(name, view);
        };
        for (const ModuleMenuRow& row : gModuleMenuTable)
            take("m" + std::to_string(row.field), panel(m)->menu(row.field));
        for (const ModuleFieldRow& row : gModuleFieldTable)
            take("f" + std::to_string(row.field), panel(m)->numberField(row.field));
        for (const ModuleButtonRow& row : gModuleButtonTable)
            take("b" + std::to_string(row.field), panel(m)->button(row.field));
        for (int32_t l = 0; l < kNumModuleLabels; ++l) take("l" + std::to_string(l), panel(m)->label(l));
        return shown;
    }
    Names Attached(int32_t m) {
        Names names;
        for (const auto& [name, view] : Controls(m)) names.insert(name);
        return names;
    }
    int Differing(const gui::CRect& box, cairo_surface_t* image, CPoint from, const gui::CRect& skip = {}) {
        return guitest::Differing(frame, box, image, from, skip);
    }

    // A module of the current program as the tests want it; the page then
    // shows the program anew.
    void module(int32_t m, int16_t on, int16_t wave, int16_t process) {
        std::lock_guard<StateLock> lock(p->stateLock());
        ourSettingsRecord& r = rec();
        r.oscOn[m] = on;
        r.wave[m] = wave;
        r.process[m] = process;
    }
    void refresh() { editor->updateNewProgram(); }

    // Chooses item `value` (from 1) of a panel's menu with two clicks.
    void choose(gui::COptionMenu* menu, int32_t value) {
        click(Centre(menu));
        ASSERT_TRUE(menu->isOpen());
        const gui::CRect box = menu->popupRect();
        const int32_t h = (box.height() - 2) / menu->getNbEntries();
        click(CPoint(box.left + 12, box.top + 1 + (value - 1) * h + h / 2));
        EXPECT_FALSE(menu->isOpen());
    }
    std::string Shown(int32_t m, int32_t field) { return Text(panel(m)->numberField(field)); }
    std::string CoreText(int32_t m, int32_t field) {
        char text[kFieldTextSize];
        p->getParameterDisplayX(m, field, text);
        return text;
    }
    // What a menu shows: "-" in its disabled look, else its item's text.
    static std::string MenuText(const gui::COptionMenu* menu) {
        if (menu->isDisabled()) return "-";
        char text[256];
        menu->getCurrent(text);
        return text;
    }
};

// The controls a panel attaches for each kind of module, and close()
// followed by open() attaching the same again.
TEST_F(ModulePage, PanelsShowWhatTheModuleUses) {
    const std::string base = "b1 b23 b24 l24 l27 l28 l29 m2 m3 m15 m16 ";
    const std::string frequency = "f8 m5 m6 m9 l17 ";
    struct Case {
        const char* what;
        int16_t on, wave, process, modA, modB, outL, outR;
        float power;
        std::string shown;
    };
    // clang-format off
    const Case cases[] = {
        {"off", 0, kWaveSine, kProcDelay, kModMix, kModMix, 1, 1, 2.0f, "b1"},
        {"no source", 1, kWaveNoOsc, kProcNoProcess, kModNoMod, kModNoMod, 0, 0, 2.0f, base},
        {"sine to the left", 1, kWaveSine, kProcNoProcess, kModNoMod, kModNoMod, 1, 0, 2.0f,
         base + frequency + "f11 l18 f25 l25"},
        {"sine LFO and delay", 1, kWaveSineLFO, kProcDelay, kModNoMod, kModNoMod, 0, 0, 2.0f,
         base + frequency + "f11 l19 f13 m27 l4"},
        {"noise, pitch track, right", 1, kWaveNoise, kProcPitchTrack, kModNoMod, kModNoMod, 0, 1, 2.0f,
         base + "f11 l20 f13 f14 l2 l7 l6 f26 l26"},
        {"the source comes first", 1, kWaveSaw, kProcPitchTrack, kModNoMod, kModNoMod, 0, 0, 2.0f,
         base + frequency + "f11 l18 f13 f14 l2 l7 l6"},
        {"input, follower, Mod A", 1, kWaveLeftIn, kProcEnvFollow, kModAmplMod, kModNoMod, 0, 0, 2.0f,
         base + "f13 f14 l5 l9 l10 m17 f18 l22 l21"},
        {"Mod B only", 1, kWaveStereoIn, kProcNoProcess, kModNoMod, kModFreqMod, 0, 0, 2.0f,
         base + "m20 f21 l23 l21"},
        {"sample and hold", 1, kWaveNoOsc, kProcSampHold, kModNoMod, kModNoMod, 0, 0, 2.0f, base + "f13 m27 l1"},
        {"band pass", 1, kWaveNoOsc, kProcBandPass, kModNoMod, kModNoMod, 0, 0, 2.0f, base + "f13 f14 l0 l7 l12"},
        {"DC offset", 1, kWaveNoOsc, kProcDCOffset, kModNoMod, kModNoMod, 0, 0, 2.0f, base + "f13 l11"},
        {"power 2nd", 1, kWaveNoOsc, kProcRaiseToPwr, kModNoMod, kModNoMod, 0, 0, 2.0f, base + "f13 l14"},
        {"power 3rd", 1, kWaveNoOsc, kProcRaiseToPwr, kModNoMod, kModNoMod, 0, 0, -3.0f, base + "f13 l15"},
        {"power 1st", 1, kWaveNoOsc, kProcRaiseToPwr, kModNoMod, kModNoMod, 0, 0, 1.0f, base + "f13 l13"},
        {"power 2.5th", 1, kWaveNoOsc, kProcRaiseToPwr, kModNoMod, kModNoMod, 0, 0, 2.5f, base + "f13 l16"},
        {"power 0th", 1, kWaveNoOsc, kProcRaiseToPwr, kModNoMod, kModNoMod, 0, 0, 0.0f, base + "f13 l16"},
        {"process not used", 1, kWaveNoOsc, kProcNotUsed, kModNoMod, kModNoMod, 0, 0, 2.0f, base},
    };
    // clang-format on
    for (const Case& c : cases) {
        module(0, c.on, c.wave, c.process);
        {
            std::lock_guard<StateLock> lock(p->stateLock());
            rec().mod[0][0] = c.modA;
            rec().mod[0][1] = c.modB;
            rec().chanOutBtn[0][0] = c.outL;
            rec().chanOutBtn[0][1] = c.outR;
            rec().power[0] = c.power;
        }
        refresh();
        EXPECT_EQ(Join(Attached(0)), Join(Parse(c.shown))) << c.what;
        panel(0)->close();
        EXPECT_TRUE(Attached(0).empty()) << c.what;
        panel(0)->open();
        EXPECT_EQ(Join(Attached(0)), Join(Parse(c.shown))) << c.what << " after close and open";
    }
    EXPECT_EQ(MenuText(panel(0)->menu(kFieldProcess)), "No Process");
    // The whole editor closed and opened again shows the same.
    const Names before = Attached(0);
    editor->close();
    reopen();
    click(Centre(editor->mainPageButton));
    EXPECT_EQ(Join(Attached(0)), Join(before));
    // Every other module of the blank program is off: its button only.
    for (int32_t m = 1; m < kNumModules; ++m) EXPECT_EQ(Join(Attached(m)), "b1 ") << m;
}

// Each field's edit through its control reaches the core and the panel
// shows again what the core stored.
TEST_F(ModulePage, EditsReachTheCoreAndComeBack) {
    module(0, 1, kWaveLeftIn, kProcNoProcess);
    refresh();
    VykModule* m0 = panel(0);

    choose(m0->menu(kFieldWave), kWaveSineLFO);
    EXPECT_EQ(rec().wave[0], kWaveSineLFO);
    EXPECT_EQ(rec().process[0], kProcDelay);
    EXPECT_EQ(m0->getParameterX(kFieldProcess), kProcDelay);
    EXPECT_TRUE(frame->isChild(m0->label(19)));
    EXPECT_EQ(Shown(0, kFieldTC), CoreText(0, kFieldTC));
    EXPECT_EQ(Shown(0, kFieldPhase), CoreText(0, kFieldPhase));
    EXPECT_EQ(Shown(0, kFieldFreq), CoreText(0, kFieldFreq));

    choose(m0->menu(kFieldProcess), kProcLowPass);
    EXPECT_EQ(rec().process[0], kProcLowPass);
    EXPECT_EQ(Shown(0, kFieldTC), "500.0");
    EXPECT_EQ(Shown(0, kFieldQ), "1.0");

    // The explanatory last item is no modulation type.
    choose(m0->menu(kFieldModA), kModDestHint);
    EXPECT_EQ(rec().mod[0][0], kModNoMod);
    EXPECT_EQ(MenuText(m0->menu(kFieldModA)), "No Mod");
    choose(m0->menu(kFieldModB), kModFreqMod);
    EXPECT_EQ(rec().mod[0][1], kModFreqMod);
    EXPECT_EQ(Shown(0, kFieldModAmpB), CoreText(0, kFieldModAmpB));
    choose(m0->menu(kFieldDestB), 5);
    EXPECT_EQ(rec().dest[0][1], 4);

    // Note and octave put the frequency on a note; a typed one takes it off.
    choose(m0->menu(kFieldWave), kWaveSine);
    choose(m0->menu(kFieldNote), 1);  // C
    choose(m0->menu(kFieldOct), 8);   // 4
    EXPECT_EQ(rec().note[0], kNoteC);
    EXPECT_EQ(rec().oct[0], 4);
    EXPECT_EQ(Shown(0, kFieldFreq), "261.63");
    type(m0->numberField(kFieldFreq), "12.345");
    EXPECT_FLOAT_EQ(rec().freq[0], 12.345f);
    EXPECT_EQ(Shown(0, kFieldFreq), "12.35");
    EXPECT_EQ(MenuText(m0->menu(kFieldNote)), "-");
    EXPECT_EQ(MenuText(m0->menu(kFieldOct)), "-");
    // Units: Tempo stores 4, bpm 3; the menu shows the stored unit, also on
    // a note and after a page change.
    choose(m0->menu(kFieldHzRpts), 2);
    EXPECT_EQ(rec().fBtn[0], kFreqUnitTempo);
    EXPECT_EQ(MenuText(m0->menu(kFieldHzRpts)), "Tempo");
    choose(m0->menu(kFieldHzRpts), 3);
    EXPECT_EQ(rec().fBtn[0], kFreqUnitBPM);
    EXPECT_EQ(Shown(0, kFieldFreq), CoreText(0, kFieldFreq));
    choose(m0->menu(kFieldNote), 10);  // A
    EXPECT_EQ(MenuText(m0->menu(kFieldHzRpts)), "bpm");
    editor->SetPanelControls();
    EXPECT_EQ(MenuText(m0->menu(kFieldHzRpts)), "bpm");
    EXPECT_EQ(MenuText(m0->menu(kFieldNote)), "A");
    EXPECT_EQ(Shown(0, kFieldFreq), CoreText(0, kFieldFreq));
    EXPECT_NEAR(std::atof(Shown(0, kFieldFreq).c_str()), 26400.0, 0.02);  // 440 Hz in beats per minute

    // Typing: what is no number, or not finite, is refused.
    const std::string phase = Shown(0, kFieldPhase);
    for (const char* typed : {"abc", "nan", "inf", "1e999"}) {
        type(m0->numberField(kFieldPhase), typed);
        EXPECT_EQ(Shown(0, kFieldPhase), phase) << typed;
    }
    type(m0->numberField(kFieldPhase), "45");
    EXPECT_EQ(Shown(0, kFieldPhase), "45.0");

    // Times and their unit.
    choose(m0->menu(kFieldProcess), kProcDelay);
    type(m0->numberField(kFieldTC), "250");
    EXPECT_EQ(Shown(0, kFieldTC), "250.0");
    choose(m0->menu(kFieldTcBtn), 2);
    EXPECT_EQ(rec().tcBtn[0], kTimeUnitTempo);
    EXPECT_EQ(Shown(0, kFieldTC), CoreText(0, kFieldTC));
    EXPECT_EQ(MenuText(m0->menu(kFieldTcBtn)), "Tempo");

    // Output buttons and the on/off button.
    click(Centre(m0->button(kFieldOutBtnL)));
    EXPECT_EQ(rec().chanOutBtn[0][0], 0);
    EXPECT_FALSE(frame->isChild(m0->numberField(kFieldOutAmpL)));
    type(m0->numberField(kFieldOutAmpR), "55");
    EXPECT_FLOAT_EQ(rec().chanOutAmp[0][1], 0.55f);
    click(Centre(m0->button(kFieldOscOn)));
    EXPECT_EQ(rec().oscOn[0], 0);
    EXPECT_EQ(Join(Attached(0)), "b1 ");
    click(Centre(m0->button(kFieldOscOn)));
    EXPECT_EQ(rec().oscOn[0], 1);
    EXPECT_TRUE(frame->isChild(m0->menu(kFieldWave)));

    // A tag past the eighth module is no module edit.
    gui::COnOffButton stray(gui::CRect(0, 0, 1, 1), editor, kTagModuleBase + 801, nullptr);
    stray.setValue(1.0f);
    editor->valueChanged(nullptr, &stray);
}

// An open menu owns the keys the host hands over, down and up: the arrows
// and Return pick an item, Escape closes only the menu, a typed letter
// moves to an item, and Alt shows no markers. Once the menu is closed the
// keys are the host's again; a program change from the host closes it.
TEST_F(ModulePage, AnOpenMenuOwnsTheHostsKeys) {
    module(2, 1, kWaveNoOsc, kProcNoProcess);
    refresh();
    gui::COptionMenu* source = panel(2)->menu(kFieldWave);
    auto open = [&] {
        click(Centre(source));
        ASSERT_TRUE(source->isOpen());
    };
    open();
    for (int32_t virt : {vst::VKEY_DOWN, vst::VKEY_DOWN, vst::VKEY_ALT}) {
        EXPECT_TRUE(hostKey(virt));
        EXPECT_TRUE(hostKey(virt, 0, false));
    }
    EXPECT_EQ(editor->markersButton->getValue(), 0.0f);
    EXPECT_TRUE(hostKey(vst::VKEY_RETURN));
    EXPECT_FALSE(source->isOpen());
    EXPECT_EQ(rec().wave[2], kWaveRightIn);  // the separator skipped

    open();
    EXPECT_TRUE(hostKey(0, 's'));  // "Stereo In", the next with an s
    EXPECT_TRUE(hostKey(vst::VKEY_ESCAPE));
    EXPECT_FALSE(source->isOpen());
    EXPECT_EQ(rec().wave[2], kWaveRightIn);
    EXPECT_EQ(MenuText(source), "Right In");
    EXPECT_FALSE(hostKey(vst::VKEY_ESCAPE));  // the host's: it may close its dialog

    open();
    EXPECT_TRUE(hostKey(0, 's'));
    EXPECT_TRUE(hostKey(vst::VKEY_RETURN));
    EXPECT_EQ(rec().wave[2], kWaveStereoIn);

    open();
    p->setProgram(5);
    editor->idle();
    EXPECT_FALSE(source->isOpen());
    EXPECT_EQ(frame->getModalView(), nullptr);
    EXPECT_FALSE(hostKey(vst::VKEY_ESCAPE));
    open();
    const gui::Ref<gui::COptionMenu> kept = gui::Share(source);
    editor->close();  // closes it with the page
    EXPECT_FALSE(kept->isOpen());
    EXPECT_EQ(kept->getNbReference(), 1);  // nothing else holds it
}

// Sliders the host or MIDI moves show on the module page at the next idle:
// the fields linked to them, and the note and octave of a frequency. The
// markers' letters stay, and a field being edited keeps what is typed.
TEST_F(ModulePage, FieldsFollowSlidersMovedByTheHostOrMidi) {
    module(0, 1, kWaveSine, kProcDelay);
    {
        std::lock_guard<StateLock> lock(p->stateLock());
        rec().freq[0] = 100.0f;
        rec().note[0] = kNoteC;
        rec().oct[0] = 4;
        rec().TC[0] = 44100.0f * 0.05f;
        // 0 to twice middle C (Hz), the delay time half of it (ms).
        SetSlider(rec(), 0,
                  {{{LinkFromField(0, kFieldFreq), 1.0f}, {LinkFromField(0, kFieldTC), 0.5f}},
                   0.0f,
                   523.2509765625f,
                   100.0f,
                   "Freq Hz"});
        p->chunkHeader->midiCC[0] = 7;
    }
    refresh();
    VykModule* m0 = panel(0);
    EXPECT_EQ(Shown(0, kFieldFreq), "100.00");

    // Half way in hertz: the slider runs on the cubic curve.
    const float middleC = std::cbrt(0.5f);
    p->setParameter(0, middleC);
    EXPECT_EQ(Shown(0, kFieldFreq), "100.00");  // until the next idle
    editor->idle();
    EXPECT_EQ(Shown(0, kFieldFreq), "261.63");
    EXPECT_EQ(MenuText(m0->menu(kFieldNote)), "C");
    EXPECT_EQ(MenuText(m0->menu(kFieldOct)), "4");
    EXPECT_EQ(Shown(0, kFieldTC), CoreText(0, kFieldTC));
    EXPECT_EQ(Shown(0, kFieldTC), "130.8");

    SendMidi(*p.fx, 0xB0, 7, 127);
    editor->idle();
    EXPECT_EQ(Shown(0, kFieldFreq), "523.25");
    EXPECT_EQ(MenuText(m0->menu(kFieldNote)), "-");
    EXPECT_EQ(Shown(0, kFieldTC), "261.6");

    // Letters while the markers show; the values when they go.
    click(Centre(editor->markersButton));
    p->setParameter(0, middleC);
    editor->idle();
    EXPECT_EQ(Shown(0, kFieldFreq), "A");
    EXPECT_EQ(Shown(0, kFieldTC), "A'");
    click(Centre(editor->markersButton));
    EXPECT_EQ(Shown(0, kFieldFreq), "261.63");

    // A field being edited: the typing stays and is what Return stores.
    doubleClick(Centre(m0->numberField(kFieldTC)));
    ASSERT_TRUE(m0->numberField(kFieldTC)->isEditing());
    for (char c : std::string("77")) windowKey(0, c);
    p->setParameter(0, 1.0f);
    editor->idle();
    EXPECT_EQ(Shown(0, kFieldFreq), "523.25");
    EXPECT_TRUE(m0->numberField(kFieldTC)->isEditing());
    EXPECT_EQ(m0->numberField(kFieldTC)->editText(), U"77");
    windowKey(vst::VKEY_RETURN);
    EXPECT_EQ(Shown(0, kFieldTC), "77.0");
}

// The tempo-sync button of the module page switches the core both ways;
// the panels of the modules that are on show the new units and values.
TEST_F(ModulePage, TempoSyncShowsOnThePanels) {
    module(0, 1, kWaveSine, kProcDelay);
    {
        std::lock_guard<StateLock> lock(p->stateLock());
        rec().freq[0] = 3.0f;
        rec().TC[0] = 44100.0f * 0.5f;
    }
    refresh();
    click(Centre(editor->tempoSyncMirror));
    EXPECT_TRUE(p->getTempoSync());
    EXPECT_EQ(editor->tempoSyncButton->getValue(), 1.0f);
    EXPECT_EQ(MenuText(panel(0)->menu(kFieldHzRpts)), "Tempo");
    EXPECT_EQ(MenuText(panel(0)->menu(kFieldTcBtn)), "Tempo");
    EXPECT_EQ(Shown(0, kFieldFreq), CoreText(0, kFieldFreq));
    EXPECT_EQ(Shown(0, kFieldTC), CoreText(0, kFieldTC));
    click(Centre(editor->tempoSyncMirror));
    EXPECT_FALSE(p->getTempoSync());
    EXPECT_EQ(MenuText(panel(0)->menu(kFieldHzRpts)), "Hz");
    EXPECT_EQ(MenuText(panel(0)->menu(kFieldTcBtn)), "ms");
    EXPECT_EQ(Shown(0, kFieldTC), "500.0");
}

// The host's tempo changes while the page is open: the fields in tempo
// units show the new tempo at the next idle. A field on no slider keeps its
// rate and shows it in the new tempo; a slider's master in tempo units keeps
// its multiple and gets the new rate.
TEST_F(ModulePage, ATempoChangeShowsAtTheNextIdle) {
    module(0, 1, kWaveSine, kProcNoProcess);
    module(1, 1, kWaveNoOsc, kProcDelay);
    module(2, 1, kWaveSine, kProcNoProcess);
    {
        std::lock_guard<StateLock> lock(p->stateLock());
        ourSettingsRecord& r = rec();
        for (int32_t m : {0, 2}) {
            r.fBtn[m] = r.panel.kHzRptsS[m] = kFreqUnitTempo;
            r.freq[m] = 4.0f;
        }
        r.tcBtn[1] = kTimeUnitTempo;
        r.TC[1] = 11025.0f;
        p->CheckMaxDelayLimit();
        SetSlider(r, 0, {{{LinkFromField(2, kFieldFreq), 1.0f}}, 0, 4, 2, "x Host Tempo"});
    }
    refresh();
    p.host.answersTime = true;
    p.host.timeInfo.tempo = 120;
    p.block();
    editor->idle();
    EXPECT_EQ(Shown(0, kFieldFreq), "2.00");
    EXPECT_EQ(Shown(1, kFieldTC), "2.0");
    EXPECT_EQ(Shown(2, kFieldFreq), "2.00");

    p.host.timeInfo.tempo = 90;
    p.block();
    editor->idle();
    EXPECT_EQ(Shown(0, kFieldFreq), "2.67");
    EXPECT_EQ(Shown(1, kFieldTC), "2.7");
    EXPECT_EQ(Shown(2, kFieldFreq), "2.00");
    EXPECT_EQ(rec().freq[2], 3.0f);
    EXPECT_EQ(MenuText(panel(0)->menu(kFieldHzRpts)), "Tempo");

    const std::string dir = VYK_PAGE_REVIEW_DIR;
    std::filesystem::create_directories(dir);
    frame->redrawAll();
    EXPECT_TRUE(frame->writePng((dir + "/module-page-tempo-90.png").c_str()));
}

class Markers : public ModulePage {
protected:
    void SetUp() override {
        ModulePage::SetUp();
        // Four sines of 500, 250, 0 and 100 Hz, all phases 0.
        const float freqs[4] = {500.0f, 250.0f, 0.0f, 100.0f};
        for (int32_t m = 0; m < 4; ++m) {
            module(m, 1, kWaveSine, kProcNoProcess);
            std::lock_guard<StateLock> lock(p->stateLock());
            rec().freq[m] = freqs[m];
            rec().fBtn[m] = rec().panel.kHzRptsS[m] = kFreqUnitHz;
            rec().chanOutBtn[m][0] = rec().chanOutBtn[m][1] = 1;
            rec().chanOutAmp[m][0] = rec().chanOutAmp[m][1] = 1.0f;
        }
        refresh();
    }
    gui::CView* at(int32_t m, int32_t field) { return panel(m)->numberField(field); }
    void hit(int32_t m, int32_t field, int32_t modifiers = 0) {
        click(Centre(at(m, field)), gui::kLButton | modifiers);
    }
    int16_t link(int32_t s, int32_t k) { return rec().panel.marked[s][k]; }
    void showMarkers() {
        if (editor->markersButton->getValue() == 0.0f) click(Centre(editor->markersButton));
    }
    // Modules 0 to 2 delay their left input by the given times, in ms.
    void threeDelays(float ms0, float ms1, float ms2) {
        for (int32_t m = 0; m < 3; ++m) module(m, 1, kWaveLeftIn, kProcDelay);
        std::lock_guard<StateLock> lock(p->stateLock());
        const float ms[3] = {ms0, ms1, ms2};
        for (int32_t m = 0; m < 3; ++m) {
            rec().TC[m] = ms[m] * 44.1f;
            rec().tcBtn[m] = kTimeUnitMs;
        }
    }
    // Delays of 100, 200 and 50 ms: slider A with module 0's time its
    // master, the others its slaves at ratios 2 and 0.5.
    void linkThreeDelays() {
        threeDelays(100.0f, 200.0f, 50.0f);
        {
            std::lock_guard<StateLock> lock(p->stateLock());
            SetSlider(rec(), 0,
                      {{{LinkFromField(0, kFieldTC), 1.0f},
                        {LinkFromField(1, kFieldTC), 2.0f},
                        {LinkFromField(2, kFieldTC), 0.5f}},
                       0.0f,
                       200.0f,
                       100.0f,
                       "Delay Time ms."});
        }
        refresh();
    }
};

TEST_F(Markers, ClicksMakeExtendAndRemoveSliders) {
    hit(0, kFieldFreq);  // markers hidden, no alt: nothing
    EXPECT_EQ(link(0, 0), 0);
    EXPECT_EQ(Shown(0, kFieldFreq), "500.00");

    showMarkers();
    hit(0, kFieldFreq);
    EXPECT_EQ(link(0, 0), LinkFromField(0, kFieldFreq));
    EXPECT_FLOAT_EQ(rec().panel.sliderMin[0], 0.0f);
    EXPECT_FLOAT_EQ(rec().panel.sliderMax[0], 1000.0f);
    EXPECT_FLOAT_EQ(rec().panel.sliderCurrent[0], 500.0f);
    EXPECT_STREQ(rec().panel.kDescS[0], "Freq Hz");
    EXPECT_EQ(Shown(0, kFieldFreq), "A");

    hit(1, kFieldFreq, gui::kShift);
    EXPECT_EQ(link(0, 1), LinkFromField(1, kFieldFreq));
    EXPECT_FLOAT_EQ(rec().panel.linkScaling[0][1], 0.5f);
    EXPECT_EQ(Shown(1, kFieldFreq), "A'");

    boxes.script({});
    hit(2, kFieldFreq, gui::kShift);  // a value of 0 is no slave
    hit(2, kFieldFreq);               // nor a master: it shows "0.00"
    hit(0, kFieldPhase);              // "0.0"
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"Edit Param: You can't link to a field whose value is zero",
                                                       "Edit Param: You can't link from a field whose value is zero",
                                                       "Edit Param: You can't link from a field whose value is zero"}));
    EXPECT_EQ(link(0, 2), 0);
    EXPECT_EQ(link(1, 0), 0);

    // A slave's click removes only its link; it shows its value again.
    hit(1, kFieldFreq);
    EXPECT_EQ(link(0, 1), 0);
    EXPECT_EQ(Shown(1, kFieldFreq), "250.00");

    // Seven sliders in use: no marker for an eighth.
    const int32_t levels[6][2] = {{0, kFieldOutAmpL}, {0, kFieldOutAmpR}, {1, kFieldOutAmpL},
                                  {1, kFieldOutAmpR}, {2, kFieldOutAmpL}, {2, kFieldOutAmpR}};
    for (const auto& [m, f] : levels) hit(m, f);
    EXPECT_TRUE(p->IsSliderActive(6));
    EXPECT_EQ(Shown(2, kFieldOutAmpR), "G");
    boxes.script({});
    hit(3, kFieldFreq);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Edit Param: There was no available marker"});

    // A master's click takes its slider; the later ones move up.
    hit(0, kFieldFreq);
    EXPECT_EQ(link(0, 0), LinkFromField(0, kFieldOutAmpL));
    EXPECT_FALSE(p->IsSliderActive(6));
    EXPECT_EQ(Shown(0, kFieldOutAmpL), "A");
    EXPECT_EQ(Shown(0, kFieldFreq), "500.00");

    // A control-click takes every link.
    hit(3, kFieldFreq, gui::kControl);
    EXPECT_FALSE(p->IsSliderActive(0));
    EXPECT_EQ(Shown(0, kFieldOutAmpL), "100.0");

    // A shift-click with no slider in use makes one as a plain click does.
    hit(3, kFieldFreq, gui::kShift);
    EXPECT_EQ(link(0, 0), LinkFromField(3, kFieldFreq));
    EXPECT_FLOAT_EQ(rec().panel.sliderMax[0], 200.0f);
    EXPECT_STREQ(rec().panel.kDescS[0], "Freq Hz");

    // With the master at 0 a slave has no ratio: refused.
    {
        std::lock_guard<StateLock> lock(p->stateLock());
        rec().freq[3] = 0.0f;
    }
    boxes.script({});
    hit(1, kFieldFreq, gui::kShift);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Edit Param: You can't link from a field whose value is zero"});
    EXPECT_EQ(link(0, 1), 0);

    // Markers hidden again: the values come back; Alt acts without them.
    click(Centre(editor->markersButton));
    EXPECT_EQ(Shown(3, kFieldFreq), "0.00");
    hit(1, kFieldOutAmpL, gui::kAlt);
    EXPECT_EQ(link(1, 0), LinkFromField(1, kFieldOutAmpL));
    EXPECT_STREQ(rec().panel.kDescS[1], "Output Volume");
    // A field without a default description gives an empty one.
    module(1, 1, kWaveSine, kProcDCOffset);
    refresh();
    EXPECT_EQ(p->getDefaultSliderDesc(1, kFieldQ), nullptr);
    {
        std::lock_guard<StateLock> lock(p->stateLock());
        rec().filterQ[1] = 0.3f;
    }
    editor->MarkerHit(3, 1, false, false, true, false, 0);  // the Q field of module 1, hidden for DC Offset
    EXPECT_EQ(link(2, 0), LinkFromField(1, kFieldQ));
    EXPECT_STREQ(rec().panel.kDescS[2], "");
}

// A master's edit moves its slider and, when the user agrees, its slaves in
// proportion; otherwise the ratios follow. The answer is remembered while
// the same master is edited again.
TEST_F(Markers, SlavesFollowTheirMaster) {
    linkThreeDelays();
    boxes.script({kBoxOk});
    type(at(0, kFieldTC), "300");
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, BoxKind::kOkCancel);
    EXPECT_EQ(boxes.texts()[0],
              "Caution: This (master) field is linked to other (slave) fields.\nDo you want changes in "
              "this field to affect the slave fields?");
    EXPECT_FLOAT_EQ(rec().panel.sliderMax[0], 300.0f);
    EXPECT_FLOAT_EQ(rec().panel.sliderCurrent[0], 300.0f);
    EXPECT_EQ(Shown(1, kFieldTC), "600.0");
    EXPECT_EQ(Shown(2, kFieldTC), "150.0");
    type(at(0, kFieldTC), "250");  // the same master again: no question
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(Shown(1, kFieldTC), "500.0");

    // A slave's edit changes its ratio; the next master edit asks again.
    type(at(1, kFieldTC), "100");
    EXPECT_FLOAT_EQ(rec().panel.linkScaling[0][1], 0.4f);
    boxes.script({kBoxCancel});
    type(at(0, kFieldTC), "200");
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(Shown(1, kFieldTC), "100.0");
    EXPECT_FLOAT_EQ(rec().panel.linkScaling[0][1], 0.5f);
    EXPECT_FLOAT_EQ(rec().panel.linkScaling[0][2], 0.625f);
    // A master of 0 leaves the ratios, and so does a slave edit under it.
    type(at(0, kFieldTC), "0");
    type(at(1, kFieldTC), "30");
    EXPECT_FLOAT_EQ(rec().panel.linkScaling[0][1], 0.5f);
    EXPECT_FLOAT_EQ(rec().panel.linkScaling[0][2], 0.625f);
    for (int32_t s = 0; s < kNumSliders; ++s)
        for (int32_t k = 0; k < kNumLinks; ++k) EXPECT_TRUE(std::isfinite(rec().panel.linkScaling[s][k]));

    // The answer is the editor's for this program only: a program change and
    // a new open forget it.
    boxes.script({kBoxOk, kBoxOk, kBoxOk});
    type(at(0, kFieldTC), "100");
    type(at(0, kFieldTC), "120");
    EXPECT_EQ(boxes.shown.size(), 1u);
    p->setProgram(p->getProgram());
    editor->idle();
    type(at(0, kFieldTC), "140");
    EXPECT_EQ(boxes.shown.size(), 2u);
    editor->close();
    reopen();
    click(Centre(editor->mainPageButton));
    type(at(0, kFieldTC), "160");
    EXPECT_EQ(boxes.shown.size(), 3u);
}

// A unit change of a master's module carries to the slaves' modules when
// the user agrees; a time's ratio inverts between ms and the tempo unit.
// Links that lead round end after each module changed once.
TEST_F(Markers, UnitChangesCarryToSlaves) {
    threeDelays(100.0f, 100.0f, 100.0f);
    {
        std::lock_guard<StateLock> lock(p->stateLock());
        SetSlider(rec(), 0,
                  {{{LinkFromField(0, kFieldTC), 1.0f}, {LinkFromField(1, kFieldTC), 2.0f}},
                   0.0f,
                   200.0f,
                   100.0f,
                   "Delay Time ms."});
    }
    refresh();
    boxes.script({kBoxOk});
    choose(panel(0)->menu(kFieldTcBtn), 2);
    EXPECT_EQ(rec().tcBtn[0], kTimeUnitTempo);
    EXPECT_EQ(rec().tcBtn[1], kTimeUnitTempo);
    EXPECT_EQ(rec().tcBtn[2], kTimeUnitMs);
    EXPECT_FLOAT_EQ(rec().panel.linkScaling[0][1], 0.5f);
    EXPECT_EQ(MenuText(panel(1)->menu(kFieldTcBtn)), "Tempo");
    choose(panel(0)->menu(kFieldTcBtn), 2);  // the same unit: no ratio changes
    EXPECT_FLOAT_EQ(rec().panel.linkScaling[0][1], 0.5f);
    EXPECT_EQ(boxes.shown.size(), 1u);

    // Two masters whose slaves sit in each other's module.
    {
        std::lock_guard<StateLock> lock(p->stateLock());
        for (int32_t m = 0; m < 3; ++m) rec().tcBtn[m] = kTimeUnitMs;
        SetSlider(rec(), 0,
                  {{{LinkFromField(0, kFieldTC), 1.0f}, {LinkFromField(1, kFieldQ), 1.0f}},
                   0.0f,
                   200.0f,
                   100.0f,
                   "Delay Time ms."});
        SetSlider(rec(), 1,
                  {{{LinkFromField(1, kFieldTC), 1.0f}, {LinkFromField(0, kFieldQ), 1.0f}},
                   0.0f,
                   200.0f,
                   100.0f,
                   "Delay Time ms."});
    }
    refresh();
    boxes.script(std::vector<int16_t>(20, kBoxOk));
    choose(panel(0)->menu(kFieldTcBtn), 2);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(rec().tcBtn[0], kTimeUnitTempo);
    EXPECT_EQ(rec().tcBtn[1], kTimeUnitTempo);
    // Cancel changes nothing.
    boxes.script({kBoxCancel});
    choose(panel(1)->menu(kFieldTcBtn), 1);
    EXPECT_EQ(rec().tcBtn[1], kTimeUnitMs);
    EXPECT_EQ(rec().tcBtn[0], kTimeUnitTempo);
}

// With markers shown (the button, or Alt held) a click on a number field is
// a marker click only: a double click leaves the program as one click does
// and opens no editing.
TEST_F(Markers, ADoubleClickIsOneMarkerClick) {
    {
        std::lock_guard<StateLock> lock(p->stateLock());
        SetSlider(rec(), 0,
                  {{{LinkFromField(0, kFieldFreq), 1.0f}, {LinkFromField(1, kFieldFreq), 0.5f}},
                   0.0f,
                   1000.0f,
                   500.0f,
                   "Freq Hz"});
    }
    refresh();
    const ourSettingsRecord start = rec();
    // Clicks of the case's kind on a field, the second press 100 ms after
    // the first when `twice`.
    auto clicks = [&](bool alt, int32_t m, int32_t field, bool twice) {
        {
            std::lock_guard<StateLock> lock(p->stateLock());
            rec() = start;
        }
        refresh();
        if (!alt) showMarkers();
        boxes.script({});
        const int32_t buttons = gui::kLButton | (alt ? gui::kAlt : 0);
        press(Centre(at(m, field)), buttons);
        release(Centre(at(m, field)));
        if (twice) {
            time += 100;
            frame->onMouseDown(Centre(at(m, field)), buttons, time);
            release(Centre(at(m, field)));
        }
        EXPECT_FALSE(panel(m)->numberField(field)->isEditing());
        return std::make_pair(rec(), boxes.texts());
    };
    struct Case {
        const char* what;
        int32_t module, field;
    };
    const Case cases[] = {
        {"the linked master: its slider goes, slaves and all", 0, kFieldFreq},
        {"a slave: its link goes", 1, kFieldFreq},
        {"an unlinked field: a new slider", 3, kFieldFreq},
        {"a field of 0: one box", 2, kFieldFreq},
    };
    for (bool alt : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (alt ? ", Alt held" : ", the markers button"));
            const auto [once, onceBoxes] = clicks(alt, c.module, c.field, false);
            // One click changed the program, or showed a box instead.
            EXPECT_NE(std::memcmp(&once, &start, sizeof start) == 0, onceBoxes.empty());
            const auto [twice, twiceBoxes] = clicks(alt, c.module, c.field, true);
            EXPECT_EQ(std::memcmp(&twice, &once, sizeof once), 0);
            EXPECT_EQ(twiceBoxes, onceBoxes);
        }
    }
    // Markers hidden and no Alt: a double click opens editing as before.
    ASSERT_EQ(editor->markersButton->getValue(), 0.0f);
    doubleClick(Centre(at(3, kFieldFreq)));
    EXPECT_TRUE(panel(3)->numberField(kFieldFreq)->isEditing());
}

// The "Caution" question does not hold the edit up: the master's value and
// range are stored at once, the slaves follow when the answer comes. An
// answer that comes after another program arrived changes nothing, and
// closing the editor drops the question.
TEST_F(Markers, TheCautionAnswerFinishesTheEditWhenItComes) {
    linkThreeDelays();
    boxes.hold = true;
    type(at(0, kFieldTC), "300");
    ASSERT_EQ(boxes.held.size(), 1u);
    EXPECT_FLOAT_EQ(rec().panel.sliderMax[0], 300.0f);
    EXPECT_FLOAT_EQ(rec().panel.sliderCurrent[0], 300.0f);
    EXPECT_EQ(Shown(1, kFieldTC), "200.0");
    // No other edit gets in while the question is up.
    const float third = rec().TC[2];
    type(at(2, kFieldTC), "75");
    EXPECT_EQ(rec().TC[2], third);
    ASSERT_TRUE(boxes.reply(kBoxOk));
    EXPECT_EQ(Shown(1, kFieldTC), "600.0");
    EXPECT_EQ(Shown(2, kFieldTC), "150.0");
    type(at(0, kFieldTC), "250");  // the same master again: the answer is remembered
    EXPECT_TRUE(boxes.held.empty());
    EXPECT_EQ(Shown(1, kFieldTC), "500.0");

    // Another program arrives while the question is up: the host restores
    // the program as it was before the edit, and the editor has not even
    // idled since. The answer writes nothing into it, and is not remembered
    // for it: the master's next edit asks again.
    type(at(1, kFieldTC), "400");  // a slave's edit: the next master edit asks
    void* data = nullptr;
    const int32_t size = p->getChunk(&data, true);
    ASSERT_GT(size, 0);
    std::vector<uint8_t> chunk(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    type(at(0, kFieldTC), "100");
    ASSERT_EQ(boxes.held.size(), 1u);
    ASSERT_EQ(p->setChunk(chunk.data(), size, true), 1);
    const ourSettingsRecord restored = rec();
    ASSERT_TRUE(boxes.reply(kBoxOk));
    EXPECT_EQ(std::memcmp(&rec(), &restored, sizeof restored), 0);
    editor->idle();
    type(at(0, kFieldTC), "110");
    EXPECT_EQ(boxes.held.size(), 1u);
    ASSERT_TRUE(boxes.reply(kBoxOk));

    // Closing the editor drops the question unanswered.
    type(at(1, kFieldTC), "300");
    type(at(0, kFieldTC), "120");
    ASSERT_EQ(boxes.held.size(), 1u);
    const ourSettingsRecord before = rec();
    editor->close();
    EXPECT_EQ(boxes.dropped, 1);
    EXPECT_FALSE(boxes.reply(kBoxOk));
    EXPECT_EQ(std::memcmp(&rec(), &before, sizeof before), 0);
}

// A unit change carried along masters that are each other's slaves asks
// one question at a time, each when the last was answered, and ends.
TEST_F(Markers, AChainOfUnitChangesAsksOneQuestionAtATime) {
    threeDelays(100.0f, 100.0f, 100.0f);
    {
        std::lock_guard<StateLock> lock(p->stateLock());
        SetSlider(rec(), 0,
                  {{{LinkFromField(0, kFieldTC), 1.0f}, {LinkFromField(1, kFieldQ), 1.0f}},
                   0.0f,
                   200.0f,
                   100.0f,
                   "Delay Time ms."});
        SetSlider(
            rec(), 1,
            {{{LinkFromField(1, kFieldTC), 1.0f}, {LinkFromField(2, kFieldQ), 1.0f}, {LinkFromField(0, kFieldQ), 1.0f}},
             0.0f,
             200.0f,
             100.0f,
             "Delay Time ms."});
        SetSlider(rec(), 2,
                  {{{LinkFromField(2, kFieldTC), 1.0f}, {LinkFromField(1, kFieldQ), 1.0f}},
                   0.0f,
                   200.0f,
                   100.0f,
                   "Delay Time ms."});
    }
    refresh();
    boxes.hold = true;
    boxes.script({});
    choose(panel(0)->menu(kFieldTcBtn), 2);
    const int16_t units[3][3] = {{kTimeUnitTempo, kTimeUnitMs, kTimeUnitMs},
                                 {kTimeUnitTempo, kTimeUnitTempo, kTimeUnitMs},
                                 {kTimeUnitTempo, kTimeUnitTempo, kTimeUnitTempo}};
    for (size_t step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(boxes.shown.size(), step + 1);
        EXPECT_EQ(boxes.held.size(), 1u);
        for (int32_t m = 0; m < 3; ++m) EXPECT_EQ(rec().tcBtn[m], units[step][m]) << m;
        ASSERT_TRUE(boxes.reply(kBoxOk));
    }
    EXPECT_TRUE(boxes.held.empty());
    EXPECT_EQ(boxes.shown.size(), 3u);
    // The remembered answer is for the field the user edited, not for the
    // last one asked about: module 2's master asks again.
    choose(panel(2)->menu(kFieldTcBtn), 1);
    EXPECT_EQ(boxes.held.size(), 1u);
    EXPECT_EQ(boxes.shown.size(), 4u);
}

// Link codes no editor makes, restored from a chunk: every marker
// operation passes them by and changes nothing through them.
TEST_F(Markers, LinkCodesFromAChunkThatNameNoFieldAreIgnored) {
    module(0, 1, kWaveLeftIn, kProcDelay);
    module(1, 1, kWaveLeftIn, kProcDelay);
    const auto& bad = kLinksNamingNothing;
    {
        std::lock_guard<StateLock> lock(p->stateLock());
        rec().TC[0] = rec().TC[1] = 4410.0f;
        rec().chanOutBtn[1][0] = 1;
        rec().chanOutAmp[1][0] = 1.0f;
        SetSlider(rec(), 0, {{{LinkFromField(0, kFieldTC), 1.0f}}, 0.0f, 200.0f, 100.0f, "Delay Time ms."});
        for (int k = 0; k < 6; ++k) {
            rec().panel.marked[0][1 + k] = bad[k];
            rec().panel.linkScaling[0][1 + k] = 3.0f;
        }
        SetSlider(rec(), 1,
                  {{{LinkFromField(12, kFieldTC), 1.0f}, {LinkFromField(1, kFieldTC), 2.0f}},
                   0.0f,
                   200.0f,
                   100.0f,
                   "Delay Time ms."});
    }
    void* data = nullptr;
    const int32_t size = p->getChunk(&data, true);
    ASSERT_GT(size, 0);
    const std::vector<uint8_t> chunk(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    p.blank();
    ASSERT_EQ(p->setChunk(const_cast<uint8_t*>(chunk.data()), size, true), 1);
    editor->idle();
    ASSERT_EQ(link(0, 1), bad[0]);
    const ourSettingsRecord before = rec();

    boxes.script(std::vector<int16_t>(10, kBoxOk));
    showMarkers();
    EXPECT_EQ(Shown(0, kFieldTC), "A");
    EXPECT_EQ(Shown(1, kFieldTC), "B'");
    click(Centre(editor->markersButton));
    type(at(0, kFieldTC), "150");            // the master's slaves name no field
    choose(panel(0)->menu(kFieldTcBtn), 2);  // nor for a unit change
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(rec().tcBtn[1], kTimeUnitMs);
    hit(1, kFieldOutAmpL, gui::kShift | gui::kAlt);  // slider 1's master names no field: no ratio
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Edit Param: You can't link from a field whose value is zero"});
    EXPECT_EQ(std::memcmp(rec().panel.marked, before.panel.marked, sizeof before.panel.marked), 0);
    for (int k = 1; k < 7; ++k) EXPECT_EQ(rec().panel.linkScaling[0][k], 3.0f);
    EXPECT_EQ(rec().TC[1], before.TC[1]);
    // The slave that names a field is removed by its click as usual.
    hit(1, kFieldTC, gui::kAlt);
    EXPECT_EQ(link(1, 1), 0);
    EXPECT_EQ(link(1, 0), LinkFromField(12, kFieldTC));
}

// The module page of several programs drawn one after another on one
// frame (each kept for review): every panel's bar shows whether its module
// is on; the panel of a module that is off shows nothing else, only the
// page's own background, whatever the program before showed there; in the
// panel of a module that is on, every control it attaches is drawn, and its
// source menu names the source.
TEST_F(ModulePage, EachProgramDrawsItsPanels) {
    const std::string dir = VYK_PAGE_REVIEW_DIR;
    std::filesystem::create_directories(dir);
    int panelsOff = 0, panelsOn = 0;
    for (int32_t program : {0, 84, 130, 165, 236, 266, 0}) {
        p->setProgram(program);
        editor->idle();  // draws what changed, as on screen
        char path[512];
        std::snprintf(path, sizeof path, "%s/module-page-%03d.png", dir.c_str(), int(program));
        EXPECT_TRUE(frame->writePng(path)) << path;
        cairo_surface_t* back = frame->getBackground()->getSurface();
        for (int32_t m = 0; m < kNumModules; ++m) {
            SCOPED_TRACE("program " + std::to_string(program) + " module " + std::to_string(m + 1));
            const bool on = rec().oscOn[m] != 0;
            const gui::COnOffButton* onOff = panel(m)->button(kFieldOscOn);
            const gui::CRect bar = onOff->frameRect();
            EXPECT_EQ(Differing(bar, onOff->getBackground()->getSurface(), CPoint(0, on ? bar.height() : 0)), 0);
            // The panel as framed in the background: its rectangle reaches
            // into the panel below.
            const layout::Point at = layout::PanelOrigin(m);
            const gui::CRect panelRect(at.x, at.y, at.x + layout::kPanelSize.w, at.y + 190);
            if (!on) {
                ++panelsOff;
                EXPECT_EQ(Differing(panelRect, back, panelRect.topLeft(), bar), 0);
                continue;
            }
            ++panelsOn;
            for (const auto& [name, view] : Controls(m)) {
                const gui::CRect r = view->frameRect();
                EXPECT_GT(Differing(r, back, r.topLeft()), 0) << name << " is not drawn";
            }
            const gui::COptionMenu* source = panel(m)->menu(kFieldWave);
            EXPECT_GT(Differing(source->frameRect(), source->getBackground()->getSurface(), CPoint()), 20)
                << "the source menu shows no name";
        }
    }
    EXPECT_GT(panelsOff, 0);
    EXPECT_GT(panelsOn, 0);
}

// Every number of every factory program's module page as its field draws
// it: never below the smallest size, inside the field, the number the field
// holds to the digits shown. Among them the cutoffs once drawn so small
// that "20010.0" read as "200100": they keep the field's own size, as the
// page's other numbers do, and lose their decimals.
TEST_F(ModulePage, EveryFactoryNumberReadsAsItsValue) {
    gui::COffscreenContext context(frame, 10, 10);
    struct Named {
        int32_t program, module;  // the module as the page numbers it
        const char* held;
        const char* shown;
    };
    const Named named[] = {
        {6, 2, "2500.0", "2500"},    {55, 6, "20010.0", "20010"},  {49, 2, "10000.0", "10000"},
        {51, 3, "10000.0", "10000"}, {114, 8, "12800.0", "12800"}, {263, 3, "3668.0", "3668"},
    };
    int shown = 0;
    size_t found = 0;
    for (int32_t program = 0; program < kNumPrograms; ++program) {
        p->setProgram(program);
        editor->idle();
        for (int32_t m = 0; m < kNumModules; ++m)
            for (const ModuleFieldRow& row : gModuleFieldTable) {
                VykTextEdit* field = panel(m)->numberField(row.field);
                if (!frame->isChild(field)) continue;
                ++shown;
                const std::string held = Text(field);
                SCOPED_TRACE("program " + std::to_string(program) + " module " + std::to_string(m + 1) + " field " +
                             std::to_string(row.field) + ": " + held);
                EXPECT_EQ(held, CoreText(m, row.field));
                const gui::FittedText fitted = ExpectShowsItsNumber(field, &context, p->getParameterX(m, row.field));
                for (const Named& n : named) {
                    if (n.program != program || n.module != m + 1 || row.field != kFieldTC) continue;
                    ++found;
                    EXPECT_EQ(held, n.held);
                    EXPECT_EQ(fitted.text, n.shown);
                    EXPECT_EQ(fitted.size, gui::gStandardFontSize[field->getFont()]);
                }
            }
    }
    EXPECT_GT(shown, 2000);
    EXPECT_EQ(found, std::size(named));
}

// A number the page shows is the value the core holds rounded once,
// however it got there: from a program chunk, moved there by a slider,
// typed. A number too big for its field shows its size in exponent form;
// the field holds its text whole, and editing shows it whole.
TEST_F(ModulePage, ANumberShowsTheValueItHoldsRoundedOnce) {
    gui::COffscreenContext context(frame, 10, 10);
    auto showsHeld = [&](int32_t m, int32_t field) {
        return ExpectShowsItsNumber(panel(m)->numberField(field), &context, p->getParameterX(m, field)).text;
    };

    // Module 6's cutoff from a program chunk: its text "1234.5", drawn
    // "1234", not that text rounded again.
    module(5, 1, kWaveNoOsc, kProcLowPass);
    {
        std::lock_guard<StateLock> lock(p->stateLock());
        rec().filterFreq[5] = 1234.49f;
    }
    void* data = nullptr;
    const int32_t size = p->getChunk(&data, true);
    ASSERT_EQ(size, kPresetChunkSize);
    std::vector<uint8_t> chunk(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    p.blank();
    ASSERT_EQ(p->setChunk(chunk.data(), size, true), 1);
    editor->idle();
    ASSERT_TRUE(frame->isChild(panel(5)->numberField(kFieldTC)));
    EXPECT_EQ(Shown(5, kFieldTC), "1234.5");
    EXPECT_EQ(showsHeld(5, kFieldTC), "1234");
    EXPECT_EQ(panel(5)->numberField(kFieldTC)->getFontSize(), 9);

    // Module 1's threshold swept by slider B through its fractions: each
    // is its value rounded once, those just under a half among them.
    module(0, 1, kWaveLeftIn, kProcEnvFollow);
    {
        std::lock_guard<StateLock> lock(p->stateLock());
        SetSlider(rec(), 1, {{{LinkFromField(0, kFieldQ), 1.0f}}, 1000.0f, 1100.0f, 1000.0f, "Thresh %"});
    }
    refresh();
    int underAHalf = 0;
    for (int step = 0; step <= 400; ++step) {
        p->setParameter(1, float(step) / 400.0f);
        editor->idle();
        const double held = p->getParameterX(0, kFieldQ);
        SCOPED_TRACE(held);
        ASSERT_EQ(Shown(0, kFieldQ), CoreText(0, kFieldQ));
        showsHeld(0, kFieldQ);
        const double fraction = held - std::floor(held);
        underAHalf += fraction >= 0.45 && fraction < 0.5;
    }
    EXPECT_GT(underAHalf, 5);

    // Typed: a phase and a cutoff whose whole digits fit at no size.
    module(1, 1, kWaveSine, kProcLowPass);
    refresh();
    const struct {
        int32_t field;
        const char* typed;
    } typed[] = {{kFieldPhase, "100000"}, {kFieldPhase, "-123456"}, {kFieldTC, "3.4e38"}, {kFieldTC, "-3.4e38"}};
    for (const auto& t : typed) {
        SCOPED_TRACE(t.typed);
        VykTextEdit* field = panel(1)->numberField(t.field);
        type(field, t.typed);
        editor->idle();
        const std::string held = Text(field);
        EXPECT_EQ(held, CoreText(1, t.field));
        EXPECT_NEAR(std::strtod(held.c_str(), nullptr), std::strtod(t.typed, nullptr), 1e32);
        const std::string shown = showsHeld(1, t.field);
        EXPECT_NE(shown.find('e'), std::string::npos) << shown;
        doubleClick(Centre(field));
        ASSERT_TRUE(field->isEditing());
        EXPECT_EQ(field->editText(), std::u32string(held.begin(), held.end()));
        windowKey(vst::VKEY_ESCAPE);
        EXPECT_FALSE(field->isEditing());
    }
}

// Every way a module field is given its number draws it at the idle that
// follows as the whole page drawn afresh draws it: a program selected, a
// slider moved by the host or by MIDI, a value typed, the frequency field
// with its note. Values with one text (1234.47 and 1234.53 both "1234.5")
// round apart in a narrow field, and each is drawn rounded once.
TEST_F(ModulePage, EveryWayANumberArrivesIsDrawnRoundedOnce) {
    gui::COffscreenContext context(frame, 10, 10);
    auto drawn = [&](int32_t m, int32_t field) {
        return drawnNumber(panel(m)->numberField(field), &context, [&] { return p->getParameterX(m, field); });
    };

    // Module 6's cutoff (30 pixels); module 5's frequency (44 pixels).
    module(5, 1, kWaveNoOsc, kProcLowPass);
    module(4, 1, kWaveSine, kProcLowPass);
    {
        std::lock_guard<StateLock> lock(p->stateLock());
        rec().filterFreq[5] = 1000.0f;
        rec().freq[4] = 1000.0f;
        // Slider E drives the cutoff from 1234.47 to 1234.53.
        SetSlider(rec(), 4, {{{LinkFromField(5, kFieldTC), 1.0f}}, 1234.47f, 1234.53f, 1234.47f, "Cutoff Hz"});
        p->chunkHeader->midiCC[4] = 7;
    }
    refresh();
    ASSERT_EQ(drawn(5, kFieldTC), "1000");

    // Programs selected: two copies of this one with their own cutoffs,
    // where slider E stands.
    for (int32_t n : {1, 2}) {
        std::lock_guard<StateLock> lock(p->stateLock());
        p->programs[n] = rec();
        p->programs[n].filterFreq[5] = p->programs[n].panel.sliderCurrent[4] = n == 1 ? 1234.53f : 1234.47f;
    }
    p->setProgram(1);
    EXPECT_EQ(drawn(5, kFieldTC), "1235");
    p->setProgram(2);
    EXPECT_EQ(Shown(5, kFieldTC), "1234.5");
    EXPECT_EQ(drawn(5, kFieldTC), "1234");

    // Slider E moved by the host, then by MIDI.
    const struct {
        bool midi;
        float to;
        const char* shown;
    } moves[] = {{false, 1.0f, "1235"}, {false, 0.0f, "1234"}, {true, 1.0f, "1235"}, {true, 0.0f, "1234"}};
    for (const auto& move : moves) {
        if (move.midi) SendMidi(*p.fx, 0xB0, 7, uint8_t(move.to * 127.0f));
        else p->setParameter(4, move.to);
        EXPECT_EQ(Shown(5, kFieldTC), "1234.5");
        EXPECT_EQ(drawn(5, kFieldTC), move.shown) << (move.midi ? "MIDI " : "host ") << move.to;
    }

    // Typed.
    type(panel(5)->numberField(kFieldTC), "1234.53");
    EXPECT_EQ(drawn(5, kFieldTC), "1235");
    type(panel(5)->numberField(kFieldTC), "1234.47");
    EXPECT_EQ(drawn(5, kFieldTC), "1234");

    // The frequency: two values written "123456.45" that round apart.
    for (const auto& [hz, shown] : {std::pair{123456.4453125f, "123456.4"}, std::pair{123456.453125f, "123456.5"}}) {
        type(panel(4)->numberField(kFieldFreq), std::to_string(hz));
        EXPECT_EQ(Shown(4, kFieldFreq), "123456.45");
        EXPECT_EQ(drawn(4, kFieldFreq), shown);
    }
}

}  // namespace
}  // namespace vyk::test
