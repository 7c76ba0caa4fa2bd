// What a host believes of the parameters. Some hosts learn a value only from
// what they set themselves and from audioMasterAutomate: after every change
// the plug-in makes on its own (a program, a chunk, tempo sync, a unit, a
// range, a link), the host must hear each value that moved, off the audio
// thread and with no lock of ours held. And a parameter value means the same
// slider value before and after the program is saved and loaded again.
#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/core/LegacyFiles.h"
#include "tests/core/PluginFixture.h"
#include "tests/core/TempDir.h"

using namespace vyk;
using namespace vyk::test;

namespace {

// Believes each parameter is the last value it set or heard, and notes on
// which thread it heard and whether the plug-in held a lock then.
struct BelievingHost {
    AVykTestAccess* fx = nullptr;
    float belief[kNumSliders] = {};
    int heard = 0;
    int heardOnAudio = 0;
    int heardUnderLock = 0;
    std::thread::id audio;
    bool echo = false;  // sets each value it hears straight back, as some hosts do

    void attach(AVykTestAccess* effect) {
        fx = effect;
        fx->getAeffect()->user = this;
        set();
    }
    // The host sets every parameter to what it believes (a session reload).
    void set() {
        for (int s = 0; s < kNumSliders; ++s) belief[s] = fx->getParameter(s);
    }
    void expectBelievesWhatIsHeld(const std::string& after) const {
        for (int s = 0; s < kNumSliders; ++s)
            EXPECT_EQ(belief[s], fx->getParameter(s)) << "parameter " << s << " after " << after;
    }
    bool anyStale() const {
        for (int s = 0; s < kNumSliders; ++s)
            if (belief[s] != fx->getParameter(s)) return true;
        return false;
    }

    static intptr_t Callback(vst::AEffect* effect, int32_t opcode, int32_t index, intptr_t value, void* ptr,
                             float opt) {
        auto* h = effect ? static_cast<BelievingHost*>(effect->user) : nullptr;
        if (opcode != vst::audioMasterAutomate || !h || !h->fx)
            return FakeHost::Callback(effect, opcode, index, value, ptr, opt);
        ++h->heard;
        if (std::this_thread::get_id() == h->audio) ++h->heardOnAudio;
        bool locked = h->fx->stateLock().heldByMe();
        if (pthread_mutex_trylock(&h->fx->settingsMutex.mutex) == 0) pthread_mutex_unlock(&h->fx->settingsMutex.mutex);
        else locked = true;
        if (locked) ++h->heardUnderLock;
        if (index >= 0 && index < kNumSliders) h->belief[index] = opt;
        if (h->echo) h->fx->setParameter(index, opt);
        return 1;
    }
};

struct HostedPlugin {
    BelievingHost host;
    Plugin p{44100.0f, 512, &BelievingHost::Callback};
    HostedPlugin() { host.attach(p.fx.get()); }
    AVykTestAccess* operator->() { return p.fx.get(); }
};

// The master field of a slider, as the program has it now.
FieldRef Master(AVyk& fx, int32_t slider) {
    const FieldList fields = fx.getLinkedFields(slider);
    return fields.count > 0 && fields.item[0].master ? fields.item[0] : FieldRef{-1, 0, false};
}

std::vector<uint8_t> Save(AVyk& fx, bool program) {
    void* data = nullptr;
    const int32_t size = fx.getChunk(&data, program);
    const auto* bytes = static_cast<const uint8_t*>(data);
    return size > 0 && bytes ? std::vector<uint8_t>(bytes, bytes + size) : std::vector<uint8_t>();
}

}  // namespace

// Every change the host did not make itself reaches it, in a host that
// listens to nothing but audioMasterAutomate; the host's own program and
// chunk included, and once more while the host echoes every value back.
TEST(HostValues, EveryChangeReachesAHostThatOnlyListensToAutomation) {
    TempDir dir;
    const std::string legacy = dir / "Old One";
    ASSERT_TRUE(TempDir::Write(legacy, PlausibleFile(6000)));
    std::vector<uint8_t> programChunk, bankChunk;
    {
        Plugin other;
        other->setProgram(250);
        programChunk = Save(*other.fx, true);
        other->setProgram(40);
        bankChunk = Save(*other.fx, false);
    }

    struct Step {
        const char* what;
        std::function<void(AVykTestAccess&)> change;
    };
    // Flange 1 (129): slider A is a sine's rate in Hz, below 30 Hz.
    const Step steps[] = {
        {"the host's program", [](AVykTestAccess& fx) { fx.setProgram(3); }},
        {"a program picked in the editor",
         [](AVykTestAccess& fx) {
             EditorNews::WriterScope own;
             fx.setProgram(129);
         }},
        {"SYNC on", [](AVykTestAccess& fx) { fx.ToggleTempoSync(); }},
        {"a typed maximum", [](AVykTestAccess& fx) { fx.SetSliderMax(0, 2 * fx.getSliderState(0).max); }},
        {"SYNC off", [](AVykTestAccess& fx) { fx.ToggleTempoSync(); }},
        {"a master's unit to BPM",
         [](AVykTestAccess& fx) {
             const FieldRef a = Master(fx, 0);
             fx.setParameterX(a.module, kFieldHzRpts, kFreqUnitBPM);
         }},
        {"a master's unit to the tempo",
         [](AVykTestAccess& fx) {
             const FieldRef a = Master(fx, 0);
             fx.setParameterX(a.module, kFieldHzRpts, kFreqUnitTempo);
         }},
        {"a marker click that removes a master",
         [](AVykTestAccess& fx) {
             const FieldRef a = Master(fx, 0);
             EXPECT_TRUE(fx.UnlinkField(a.module, a.field));
         }},
        {"a marker click that makes a master",
         [](AVykTestAccess& fx) {
             for (int32_t field : kNumberFields)
                 for (int32_t m = 0; m < kNumModules; ++m)
                     if (fx.LinkNewMaster(m, field) == LinkResult::kLinked) return;
             ADD_FAILURE() << "no field to link";
         }},
        {"a master's edit that the slaves follow",
         [](AVykTestAccess& fx) {
             fx.setParameterX(7, kFieldOutAmpL, 50);
             EXPECT_EQ(fx.LinkSlave(7, kFieldOutAmpL), LinkResult::kLinked);
             const int32_t last = fx.getLastSlider();
             const FieldRef a = Master(fx, last);
             fx.setParameterX(a.module, a.field, 3 * fx.getParameterX(a.module, a.field));
             EXPECT_TRUE(fx.StoreLinkedFieldEdit(a.module, a.field));
             EXPECT_GT(fx.SlavesFollowMaster(a.module, a.field).count, 0);
         }},
        {"every link removed", [](AVykTestAccess& fx) { fx.KillAllMarkerFields(); }},
        {"an import", [&legacy](AVykTestAccess& fx) { EXPECT_EQ(fx.LoadOldPresetFile(legacy.c_str()), kImportOk); }},
        {"a program chunk", [&](AVykTestAccess& fx) { EXPECT_EQ(fx.setChunk(programChunk.data(), 2544, true), 1); }},
        {"a bank chunk",
         [&](AVykTestAccess& fx) { EXPECT_EQ(fx.setChunk(bankChunk.data(), int32_t(bankChunk.size()), false), 1); }},
        {"Randomize", [](AVykTestAccess& fx) { fx.RandomizeSliders(); }},
        {"its undo", [](AVykTestAccess& fx) { fx.UndoParameterChanges(); }},
    };
    for (bool echo : {false, true}) {
        HostedPlugin hp;
        hp.host.echo = echo;
        for (const Step& step : steps) {
            const std::string what = std::string(step.what) + (echo ? " (echoed)" : "");
            const int heard = hp.host.heard;
            float before[kNumSliders];
            for (int s = 0; s < kNumSliders; ++s) before[s] = hp->getParameter(s);
            step.change(*hp.p.fx);
            hp.host.expectBelievesWhatIsHeld(what);
            // A step that moves a value is heard; one that moves none is not.
            bool moved = false;
            for (int s = 0; s < kNumSliders; ++s) moved = moved || hp->getParameter(s) != before[s];
            EXPECT_EQ(hp.host.heard > heard, moved) << what;
        }
        EXPECT_EQ(hp.host.heardOnAudio, 0);
        EXPECT_EQ(hp.host.heardUnderLock, 0);
    }
}

// A program MIDI selects on the audio thread is heard from the next host call
// on another thread, or the editor's idle; never on the audio thread, also
// when events come before the first block.
TEST(HostValues, MidisProgramIsHeardOffTheAudioThread) {
    for (int run = 0; run < 4; ++run) {
        const bool byDispatcher = run & 1, blockFirst = run & 2;
        HostedPlugin hp;
        std::thread audio([&] {
            hp.host.audio = std::this_thread::get_id();
            if (blockFirst) hp.p.block();
            SendMidi(*hp.p.fx, 0xC3, 17);
            hp.p.block();
        });
        audio.join();
        EXPECT_EQ(hp->getProgram(), 17);
        EXPECT_EQ(hp.host.heard, 0);
        EXPECT_TRUE(hp.host.anyStale());
        if (byDispatcher) hp->dispatcher(vst::effGetProgram, 0, 0, nullptr, 0.0f);
        else hp->FlushHostWork();
        hp.host.expectBelievesWhatIsHeld("MIDI's program");
        EXPECT_EQ(hp.host.heardOnAudio, 0);
        EXPECT_EQ(hp.host.heardUnderLock, 0);
    }
}

// What the host sets itself it is not told again; a host value that moves
// nothing (the same slider value) is not echoed.
TEST(HostValues, TheHostsOwnValuesAreNotToldBack) {
    HostedPlugin hp;
    hp->setProgram(129);
    const int heard = hp.host.heard;
    for (int s = 0; s < kNumSliders; ++s) {
        hp->setParameter(s, 0.3f);
        hp.host.belief[s] = 0.3f;
    }
    hp->FlushHostWork();
    hp->setProgram(129);  // the same program again: only the engine resets
    EXPECT_EQ(hp.host.heard, heard);
}

// A slider's curve follows its master as it is now, whatever changed it, and
// the host hears the value the change gave it.
TEST(HostValues, TheCurveFollowsTheMasterAfterEveryChange) {
    struct Case {
        const char* what;
        std::function<void(AVykTestAccess&)> change;
        int32_t slider;
        int32_t curve;
    };
    // Slider 0: module 0's sine of 10 Hz on a range to 20 Hz (square);
    // slider 1: module 1's low-pass cutoff (cubic).
    auto setUp = [](HostedPlugin& hp) {
        ourSettingsRecord& r = hp.p.blank();
        for (int m : {0, 1}) r.oscOn[m] = 1;
        r.wave[0] = kWaveSine;
        r.freq[0] = 10;
        r.process[1] = kProcLowPass;
        r.filterFreq[1] = 500;
        SetSlider(r, 0, {{{LinkFromField(0, kFieldFreq), 1.0f}}, 0, 20, 10, "Freq Hz"});
        SetSlider(r, 1, {{{LinkFromField(1, kFieldTC), 1.0f}}, 20, 2000, 500, "Lowpass Freq Hz"});
        hp.host.set();
    };
    // clang-format off
    const Case cases[] = {
        {"as loaded", [](AVykTestAccess&) {}, 0, kCurveSquare},
        {"a maximum of 30 Hz", [](AVykTestAccess& fx) { fx.SetSliderMax(0, 30); }, 0, kCurveCubic},
        {"BPM", [](AVykTestAccess& fx) { fx.setParameterX(0, kFieldHzRpts, kFreqUnitBPM); }, 0, kCurveSquare},
        {"tempo units", [](AVykTestAccess& fx) { fx.setParameterX(0, kFieldHzRpts, kFreqUnitTempo); }, 0, kCurveLinear},
        {"SYNC on", [](AVykTestAccess& fx) { fx.ToggleTempoSync(); }, 0, kCurveLinear},
        {"SYNC on and off", [](AVykTestAccess& fx) { fx.ToggleTempoSync(); fx.ToggleTempoSync(); }, 0, kCurveSquare},
        {"a high-pass", [](AVykTestAccess& fx) { fx.setParameterX(1, kFieldProcess, kProcHighPass); }, 1, kCurveCubic},
        {"slider 0 unlinked: the cutoff moves up",
         [](AVykTestAccess& fx) { fx.UnlinkField(0, kFieldFreq); }, 0, kCurveCubic},
        {"slider 0 unlinked: nothing behind", [](AVykTestAccess& fx) { fx.UnlinkField(0, kFieldFreq); }, 1,
         kCurveLinear},
        {"the sine's rate a new master", [](AVykTestAccess& fx) { fx.KillAllMarkerFields(); fx.LinkNewMaster(0, kFieldFreq); },
         0, kCurveSquare},
    };
    // clang-format on
    for (const Case& c : cases) {
        HostedPlugin hp;
        setUp(hp);
        c.change(*hp.p.fx);
        EXPECT_EQ(hp->getSliderCurve(c.slider), c.curve) << c.what;
        hp.host.expectBelievesWhatIsHeld(c.what);
    }
}

// A value a host recorded means the same after a save and a reload: SYNC on
// (then a unit change, then a new maximum), the program chunk loaded into a
// fresh instance gives every parameter the same value.
TEST(HostValues, AParameterMeansTheSameAfterASaveAndReload) {
    struct Case {
        int32_t program;
        std::function<void(AVykTestAccess&)> more;
    };
    const std::function<void(AVykTestAccess&)> nothing = [](AVykTestAccess&) {};
    const std::function<void(AVykTestAccess&)> unit = [](AVykTestAccess& fx) {
        const FieldRef a = Master(fx, 0);
        fx.setParameterX(a.module, kFieldHzRpts, kFreqUnitHz);
    };
    const std::function<void(AVykTestAccess&)> maximum = [](AVykTestAccess& fx) {
        fx.SetSliderMax(0, fx.getSliderState(0).max * 8);
    };
    for (const Case& c : {Case{81, nothing}, Case{129, nothing}, Case{129, unit}, Case{81, maximum}}) {
        Plugin a;
        a->setProgram(c.program);
        a->ToggleTempoSync();
        c.more(*a.fx);
        float before[kNumSliders];
        for (int s = 0; s < kNumSliders; ++s) before[s] = a->getParameter(s);
        const std::vector<uint8_t> chunk = Save(*a.fx, true);

        Plugin b;
        ASSERT_EQ(b->setChunk(const_cast<uint8_t*>(chunk.data()), int32_t(chunk.size()), true), 1);
        for (int s = 0; s < kNumSliders; ++s)
            EXPECT_FLOAT_EQ(b->getParameter(s), before[s]) << "program " << c.program << " parameter " << s;
    }
}

// Slider G and a slave whose ratio is not 1: a marker click fills the last
// slider, the slave follows its master by its ratio, and the letters and
// the host see slider G.
TEST(HostValues, SliderGAndAScaledSlave) {
    HostedPlugin hp;
    ourSettingsRecord& r = hp.p.blank();
    for (int m = 0; m < 3; ++m) {
        r.oscOn[m] = 1;
        r.chanOutAmp[m][0] = 0.2f * float(m + 1);  // 20 %, 40 %, 60 %
    }
    for (int s = 0; s < kNumSliders - 1; ++s) SetSlider(r, s, {{{LinkFromField(3, kFieldOutAmpL), 1}}, 0, 1, 0, "x"});
    hp.host.set();
    ASSERT_EQ(hp->LinkNewMaster(0, kFieldOutAmpL), LinkResult::kLinked);
    ASSERT_EQ(hp->LinkSlave(2, kFieldOutAmpL), LinkResult::kLinked);
    EXPECT_EQ(r.panel.marked[6][0], LinkFromField(0, kFieldOutAmpL));
    EXPECT_FLOAT_EQ(r.panel.linkScaling[6][1], 3.0f);
    const FieldList g = hp->getLinkedFields(6);
    ASSERT_EQ(g.count, 2);
    EXPECT_TRUE(g.item[0].master);
    EXPECT_EQ(g.item[1].module, 2);
    EXPECT_FALSE(g.item[1].master);
    hp.host.expectBelievesWhatIsHeld("slider G made");
    EXPECT_EQ(hp->LinkNewMaster(1, kFieldOutAmpL), LinkResult::kNoFreeSlider);

    hp->setParameter(6, 0.25f);  // 0 to 40 %: 10 %
    hp.host.belief[6] = 0.25f;
    std::thread([&] { hp.p.block(); }).join();  // the host's audio thread
    EXPECT_FLOAT_EQ(r.chanOutAmp[0][0], 0.1f);
    EXPECT_FLOAT_EQ(r.chanOutAmp[2][0], 0.3f);

    EXPECT_TRUE(hp->UnlinkField(0, kFieldOutAmpL));
    EXPECT_EQ(r.panel.marked[6][0], 0);
    EXPECT_EQ(hp->getParameter(6), 0.0f);
    hp.host.expectBelievesWhatIsHeld("slider G removed");
}
