// What a host believes of the parameters. Some hosts learn a value only from
// what they set themselves and from audioMasterAutomate: after every change
// the plug-in makes on its own (a program, a chunk, tempo sync, a unit, a
// range, a link, MIDI), the host must hear each value that moved, with no
// lock of ours held; what MIDI changed it hears from inside the call that
// delivered it, which neither allocates nor waits. A host may call back
// from inside what it hears. And a parameter value means the same slider
// value before and after the program is saved and loaded again.
//
// Own binary: it replaces the global allocation functions to count what the
// plug-in allocates inside the calls of the host's audio thread.
#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

#include "tests/core/CallbackAllocations.h"
#include "tests/core/ChunkFiles.h"
#include "tests/core/LegacyFiles.h"
#include "tests/core/PluginFixture.h"
#include "tests/core/TempDir.h"

using namespace vyk;
using namespace vyk::test;

namespace {

// The host's own code, run from inside a call of the plug-in's: what it
// allocates is not the plug-in's.
class HostCode {
public:
    HostCode() : was_(tInCallback) { tInCallback = false; }
    ~HostCode() { tInCallback = was_; }
    HostCode(const HostCode&) = delete;
    HostCode& operator=(const HostCode&) = delete;

private:
    bool was_;
};

// Believes each parameter is the last value it set or heard, and notes
// whether it heard inside a call of its audio thread and whether the
// plug-in held a lock then.
struct BelievingHost {
    AVykTestAccess* fx = nullptr;
    float belief[kNumSliders] = {};
    int heard = 0;
    int heardOnAudio = 0;
    int heardUnderLock = 0;
    bool echo = false;  // sets each value it hears straight back, as some hosts do
    // Takes in what it heard only after its own reaction to it, as a host
    // that queues it for another thread does.
    bool takesInLate = false;
    std::atomic<int> displays{0};  // display updates asked for, on any thread
    // How long it takes to answer the time request a block makes.
    std::atomic<int> timeAnswerMs{0};
    // What the host does from inside a notification, and when the plug-in
    // asks its name (a program selection does).
    std::function<void(int32_t index, float value)> inside;
    std::function<void()> whenAskedItsName;

    void attach(AVykTestAccess* effect) {
        fx = effect;
        fx->getAeffect()->user = this;
        set();
    }
    // The host sets every parameter to what it believes (a session reload).
    void set() {
        for (int s = 0; s < kNumSliders; ++s) belief[s] = fx->getParameter(s);
    }
    // The host sets one parameter itself.
    void sets(int32_t index, float value) {
        belief[index] = value;
        fx->setParameter(index, value);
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
        if (h && h->fx && opcode == vst::audioMasterGetVendorString && h->whenAskedItsName) {
            HostCode own;
            h->whenAskedItsName();
        }
        if (h && opcode == vst::audioMasterUpdateDisplay) ++h->displays;
        if (h && opcode == vst::audioMasterGetTime && h->timeAnswerMs.load() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(h->timeAnswerMs.load()));
        if (opcode != vst::audioMasterAutomate || !h || !h->fx)
            return FakeHost::Callback(effect, opcode, index, value, ptr, opt);
        ++h->heard;
        if (tInCallback) ++h->heardOnAudio;
        bool locked = h->fx->stateLock().heldByMe();
        if (pthread_mutex_trylock(&h->fx->settingsMutex.mutex) == 0) pthread_mutex_unlock(&h->fx->settingsMutex.mutex);
        else locked = true;
        if (locked) ++h->heardUnderLock;
        const bool known = index >= 0 && index < kNumSliders;
        if (known && !h->takesInLate) h->belief[index] = opt;
        HostCode own;
        if (h->echo) h->fx->setParameter(index, opt);
        if (h->inside) h->inside(index, opt);
        if (known && h->takesInLate) h->belief[index] = opt;
        return 1;
    }
};

struct HostedPlugin {
    BelievingHost host;
    Plugin p{44100.0f, 512, &BelievingHost::Callback};
    HostedPlugin() { host.attach(p.fx.get()); }
    AVykTestAccess* operator->() { return p.fx.get(); }
    intptr_t dispatch(int32_t opcode, int32_t index = 0, intptr_t value = 0, void* ptr = nullptr) {
        vst::AEffect* e = p->getAeffect();
        return e->dispatcher(e, opcode, index, value, ptr, 0.0f);
    }
    // What every case ends with: the host believes what the plug-in holds,
    // and heard it with no lock of ours held.
    void expectBelievesWhatIsHeld(const std::string& after) {
        host.expectBelievesWhatIsHeld(after);
        EXPECT_EQ(host.heardUnderLock, 0) << after;
    }
};

// The calls of a host's audio thread, through the plug-in's entries: a block,
// and an event list of one MIDI message. Nothing they do may allocate.
struct AudioCalls {
    std::vector<float> in = std::vector<float>(64, 0.0f), outL = in, outR = in;

    void block(AVyk& fx) {
        float* ins[2] = {in.data(), in.data()};
        float* outs[2] = {outL.data(), outR.data()};
        vst::AEffect* e = fx.getAeffect();
        tInCallback = true;
        e->processReplacing(e, ins, outs, 64);
        tInCallback = false;
    }
    void doubleBlock(AVyk& fx) {
        std::vector<double> dIn(in.size(), 0.0), dOutL(in.size()), dOutR(in.size());
        double* ins[2] = {dIn.data(), dIn.data()};
        double* outs[2] = {dOutL.data(), dOutR.data()};
        vst::AEffect* e = fx.getAeffect();
        tInCallback = true;
        e->processDoubleReplacing(e, ins, outs, 64);
        tInCallback = false;
    }
    void midi(AVyk& fx, uint8_t status, uint8_t d1, uint8_t d2 = 0) {
        vst::VstMidiEvent event = MidiEvent(status, d1, d2);
        intptr_t list[3] = {1, 0, reinterpret_cast<intptr_t>(&event)};
        vst::AEffect* e = fx.getAeffect();
        tInCallback = true;
        e->dispatcher(e, vst::effProcessEvents, 0, 0, list, 0.0f);
        tInCallback = false;
    }
};

// Runs `f` on a thread of its own, as a host's audio thread.
void OnAudioThread(const std::function<void()>& f) { std::thread(f).join(); }

// Another thread of the host's holds the instance's lock (as a parameter
// read from its user-interface thread does) until released, five seconds at
// most: a call that waits for the lock returns only once it is let go.
class LockHeldElsewhere {
public:
    explicit LockHeldElsewhere(AVykTestAccess& fx) : fx_(fx), thread_([this] { hold(); }) {
        while (!held_.load()) std::this_thread::yield();
    }
    ~LockHeldElsewhere() { release(); }
    LockHeldElsewhere(const LockHeldElsewhere&) = delete;
    LockHeldElsewhere& operator=(const LockHeldElsewhere&) = delete;
    // Still held: what this thread called meanwhile did not wait for it.
    bool stillHeld() const { return !let_go_.load(); }
    void release() {
        release_.store(true);
        if (thread_.joinable()) thread_.join();
    }

private:
    void hold() {
        fx_.stateLock().lock();
        held_.store(true);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!release_.load() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        let_go_.store(true);
        fx_.stateLock().unlock();
    }

    AVykTestAccess& fx_;
    std::atomic<bool> held_{false}, release_{false}, let_go_{false};
    std::thread thread_;  // last: it starts with everything above made
};

// Calls a host makes between its blocks on a thread that processes, while
// another of its threads holds the instance's lock: false when one waited.
bool CallsBetweenBlocksDoNotWait(HostedPlugin& hp) {
    LockHeldElsewhere busy(*hp.p.fx);
    tInCallback = true;
    hp.dispatch(vst::effGetProgram);
    hp.dispatch(vst::effEditIdle);
    hp.dispatch(vst::effGetVstVersion);
    tInCallback = false;
    return busy.stillHeld();
}

// The master field of a slider, as the program has it now.
FieldRef Master(AVyk& fx, int32_t slider) {
    const FieldList fields = fx.getLinkedFields(slider);
    return fields.count > 0 && fields.item[0].master ? fields.item[0] : FieldRef{-1, 0, false};
}

// Each test starts counting afresh.
class HostValues : public testing::Test {
protected:
    void SetUp() override { gCallbackAllocations.store(0); }
    void TearDown() override {
        EXPECT_EQ(gCallbackAllocations.load(), 0u) << "allocations inside the audio thread's calls";
    }
};

}  // namespace

// Every change the host did not make itself reaches it, in a host that
// listens to nothing but audioMasterAutomate; the host's own program and
// chunk included, and once more while the host echoes every value back.
TEST_F(HostValues, EveryChangeReachesAHostThatOnlyListensToAutomation) {
    TempDir dir;
    const std::string legacy = dir / "Old One";
    ASSERT_TRUE(TempDir::Write(legacy, PlausibleFile(6000)));
    std::vector<uint8_t> programChunk, bankChunk;
    {
        Plugin other;
        other->setProgram(250);
        programChunk = Save(other.fx.get(), true);
        other->setProgram(40);
        bankChunk = Save(other.fx.get(), false);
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
             EditorNews::WriterScope own(fx.editorNews());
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

// What MIDI changes the host hears from inside the event call that made it,
// once the list is handled: a host that makes no other call (no idle, no
// dispatcher call) believes what the plug-in holds. A program change and a
// learned controller's move, before the first block and after it.
TEST_F(HostValues, MidiIsHeardFromInsideTheEventCall) {
    for (bool blockFirst : {false, true}) {
        const std::string when = blockFirst ? " after a block" : " before any block";
        HostedPlugin hp;
        hp->ParamMidiSelect(0);  // slider A learns the next controller
        AudioCalls audio;
        OnAudioThread([&] {
            if (blockFirst) audio.block(*hp.p.fx);
            audio.midi(*hp.p.fx, 0xC0, 31);
            EXPECT_EQ(hp->getProgram(), 31);
            hp.expectBelievesWhatIsHeld("program change 31" + when);
            const int heard = hp.host.heard;
            audio.midi(*hp.p.fx, 0xB3, 20, 120);  // learned, and moves slider A
            EXPECT_EQ(hp->chunkHeader->midiCC[0], 20);
            hp.expectBelievesWhatIsHeld("controller 20" + when);
            EXPECT_EQ(hp.host.heard, heard + 1) << "slider A alone";
            audio.midi(*hp.p.fx, 0xB0, 20, 7);
            hp.expectBelievesWhatIsHeld("controller 20 again" + when);
            audio.block(*hp.p.fx);
        });
        EXPECT_EQ(hp.host.heard, hp.host.heardOnAudio) << "all of it from inside the audio thread's calls";
        EXPECT_GT(hp.host.heard, 0);
    }
}

// The audio thread never waits to tell: with stateLock taken by another
// thread while it tells (here: the host's own, once it heard the first
// value), the event call returns, and the values it could not read go with
// the next block.
TEST_F(HostValues, TheAudioThreadNeverWaitsToTell) {
    HostedPlugin hp;
    std::atomic<int> phase{0};  // 1: take the lock, 2: it is taken, 3: let it go
    std::atomic<bool> released{false};
    std::thread other([&] {
        while (phase.load() == 0) std::this_thread::yield();
        if (phase.load() != 1) return;  // the host heard nothing
        hp->stateLock().lock();
        phase.store(2);
        // A call that waits for the lock gets it after five seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (phase.load() != 3 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        released.store(true);
        hp->stateLock().unlock();
    });
    hp.host.inside = [&](int32_t, float) {
        if (phase.load() != 0) return;
        phase.store(1);
        while (phase.load() != 2) std::this_thread::yield();
    };
    AudioCalls audio;
    bool returnedWhileHeld = false;
    OnAudioThread([&] {
        audio.midi(*hp.p.fx, 0xC0, 102);
        returnedWhileHeld = phase.load() == 2 && !released.load();
    });
    phase.store(3);
    other.join();
    EXPECT_TRUE(returnedWhileHeld) << "the event call waited for the lock";
    EXPECT_TRUE(hp.host.anyStale()) << "a value was read under another thread's lock";
    hp.host.inside = nullptr;
    OnAudioThread([&] { audio.block(*hp.p.fx); });
    hp.expectBelievesWhatIsHeld("the next block");
}

// The host's own value is what it believes, also on a slider the program
// does not use: nothing is told back from inside setParameter, and the next
// change that leaves another value tells it.
TEST_F(HostValues, TheHostsOwnValueIsWhatItBelieves) {
    HostedPlugin hp;
    hp->setProgram(0);
    ASSERT_FALSE(hp->IsSliderActive(6));
    const int heard = hp.host.heard;
    hp.host.sets(6, 0.95f);
    for (int s = 0; s < 6; ++s) hp.host.sets(s, 0.3f);
    hp->FlushHostWork();
    EXPECT_EQ(hp.host.heard, heard);
    hp->setProgram(102);
    hp.expectBelievesWhatIsHeld("program 102");
    hp->setProgram(0);
    hp.host.sets(6, 0.95f);
    hp->setProgram(0);  // the same program again: only the engine resets
    hp.expectBelievesWhatIsHeld("program 0 again");
}

// A host that calls back from inside a notification: it sets the value back,
// another value, a program chunk or another program. The plug-in's next
// values are read after what the host did, what the host changed is told
// after the notification, never from inside it again, and a host that
// answers every notification with another program holds the call only for
// a bounded number of notifications.
TEST_F(HostValues, AHostThatCallsBackFromInsideTheNotification) {
    std::vector<uint8_t> chunk;
    {
        Plugin other;
        other->setProgram(250);
        chunk = Save(other.fx.get(), true);
    }
    struct Reaction {
        const char* what;
        bool everyTime;  // else only inside the first notification
        std::function<void(HostedPlugin&, int32_t index, float value)> act;
    };
    const Reaction reactions[] = {
        {"the same value", true, [](HostedPlugin& hp, int32_t s, float v) { hp.host.sets(s, v); }},
        {"another parameter", false, [](HostedPlugin& hp, int32_t, float) { hp.host.sets(3, 0.1f); }},
        {"a program chunk", false,
         [&chunk](HostedPlugin& hp, int32_t, float) {
             std::vector<uint8_t> copy = chunk;
             EXPECT_EQ(hp.dispatch(vst::effSetChunk, 1, intptr_t(copy.size()), copy.data()), 1);
         }},
        {"another program", false, [](HostedPlugin& hp, int32_t, float) { hp.dispatch(vst::effSetProgram, 0, 77); }},
        {"another program every time", true,
         [](HostedPlugin& hp, int32_t, float) {
             hp.dispatch(vst::effSetProgram, 0, hp->getProgram() == 77 ? 78 : 77);
         }},
    };
    for (bool midi : {false, true}) {
        for (const Reaction& r : reactions) {
            const std::string what = std::string(r.what) + (midi ? " (MIDI's program)" : " (the host's program)");
            HostedPlugin hp;
            hp->setProgram(0);
            bool first = true;
            hp.host.inside = [&](int32_t s, float v) {
                if (r.everyTime || first) r.act(hp, s, v);
                first = false;
            };
            const int heard = hp.host.heard;
            AudioCalls audio;
            if (midi) OnAudioThread([&] { audio.midi(*hp.p.fx, 0xC0, 33); });
            else hp.dispatch(vst::effSetProgram, 0, 33);
            EXPECT_LT(hp.host.heard - heard, 50) << what;
            hp.host.inside = nullptr;
            if (r.everyTime && hp.host.anyStale()) hp.dispatch(vst::effGetProgram);  // the host's next call
            hp.expectBelievesWhatIsHeld(what);
        }
    }
}

// A host that processes and selects programs on one thread (an offline
// renderer) hears the values of the program it selects.
TEST_F(HostValues, OneThreadProcessesAndSelectsPrograms) {
    HostedPlugin hp;
    AudioCalls audio;
    audio.block(*hp.p.fx);
    hp.dispatch(vst::effSetProgram, 0, 102);
    hp.expectBelievesWhatIsHeld("program 102 after a block on the same thread");
    hp.dispatch(vst::effEditIdle);
    hp.dispatch(vst::effGetProgram);
    audio.block(*hp.p.fx);
    hp.expectBelievesWhatIsHeld("idle and a block");
    EXPECT_EQ(hp.host.heardOnAudio, 0);
}

// Two instances in one host on one thread, the host passing each value A
// tells on to B (a parameter link): B's editor shows it (it is not taken for
// B's editor's own), and B tells the host its own changes also while A is in
// the middle of one (here the host selects B's program when A asks its name
// in a program change).
TEST_F(HostValues, TwoInstancesOnOneThreadKeepTheirOwn) {
    HostedPlugin a, b;
    a->setProgram(129);
    b->setProgram(129);
    b.host.set();
    ASSERT_TRUE(b->IsSliderActive(2));
    a.host.inside = [&](int32_t s, float v) { b.host.sets(s, v); };
    EditorSpy bEditor(*b.p.fx);
    {
        EditorNews::WriterScope own(a->editorNews());  // A's editor moves slider C
        a->setParameterAutomated(2, 0.7f);
    }
    a.expectBelievesWhatIsHeld("A's editor");
    b.expectBelievesWhatIsHeld("A's value passed on");
    ASSERT_FALSE(bEditor.poll().params.empty());
    EXPECT_EQ(bEditor.params.back(), std::make_pair(int32_t(2), b->getParameter(2))) << "B's editor follows";

    a.host.inside = nullptr;
    bool asked = false;
    a.host.whenAskedItsName = [&] {
        if (!asked) b.dispatch(vst::effSetProgram, 0, 40);
        asked = true;
    };
    a.dispatch(vst::effSetProgram, 0, 41);
    EXPECT_EQ(b->getProgram(), 40);
    a.expectBelievesWhatIsHeld("A's program");
    b.expectBelievesWhatIsHeld("B's program, chosen while A selected");
}

// A host that sets back the value it was just told leaves the stored slider
// value as it is and writes no link again: the told value of a cubic curve
// read back is not always the same slider value to the last bit.
TEST_F(HostValues, AnEchoMovesNothing) {
    HostedPlugin hp;
    hp.host.echo = true;
    ourSettingsRecord& r = hp.p.blank();
    r.oscOn[1] = 1;
    r.process[1] = kProcLowPass;
    SetSlider(r, 0, {{{LinkFromField(1, kFieldTC), 1.0f}}, 20, 2000, 20, "Lowpass Freq Hz"});
    ASSERT_EQ(hp->getSliderCurve(0), kCurveCubic);
    AudioCalls audio;
    for (int i = 0; i <= 16; ++i) {
        const float value = 20.0f + 1980.0f * float(i) / 16.0f;
        audio.block(*hp.p.fx);  // the links written, nothing pending
        r.panel.sliderCurrent[0] = value;
        const int heard = hp.host.heard;
        hp->setProgram(hp->getProgram());  // the same program: its values told
        ASSERT_GT(hp.host.heard, heard) << i;
        EXPECT_EQ(r.panel.sliderCurrent[0], value) << i;
        EXPECT_FALSE(hp->sliderChanged[0]) << i;
        hp.expectBelievesWhatIsHeld("value " + std::to_string(i));
    }
}

// A slider's curve follows its master as it is now, whatever changed it, and
// the host hears the value the change gave it.
TEST_F(HostValues, TheCurveFollowsTheMasterAfterEveryChange) {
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
TEST_F(HostValues, AParameterMeansTheSameAfterASaveAndReload) {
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
        const std::vector<uint8_t> chunk = Save(a.fx.get(), true);

        Plugin b;
        ASSERT_EQ(b->setChunk(const_cast<uint8_t*>(chunk.data()), int32_t(chunk.size()), true), 1);
        for (int s = 0; s < kNumSliders; ++s)
            EXPECT_FLOAT_EQ(b->getParameter(s), before[s]) << "program " << c.program << " parameter " << s;
    }
}

// Slider G and a slave whose ratio is not 1: a marker click fills the last
// slider, the slave follows its master by its ratio, and the letters and
// the host see slider G.
TEST_F(HostValues, SliderGAndAScaledSlave) {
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

// What the host sets is the plug-in's answer until the plug-in itself moves
// that slider: a table of values over every slider of programs whose
// sliders read back other values (7: curves that round, A on coarse steps;
// 12: E and F unused; 81 and 129: cubic and square curves), each set
// followed by an event list and a block on the audio thread and an idle,
// is never told back, and getParameter returns each value as it was set.
TEST_F(HostValues, TheHostsOwnValuesAreNeverToldBack) {
    std::vector<float> values = {0.0f, 0.001f, 1.0f, 0.5000004f};
    for (int i = 1; i < 100; ++i) values.push_back(float(i) / 100.0f);
    const vst::VstMidiEvent noteOff = MidiEvent(0x80, 60, 0);
    for (int32_t program : {7, 12, 81, 129}) {
        HostedPlugin hp;
        hp->setProgram(program);
        const int heard = hp.host.heard;
        AudioCalls audio;
        for (int32_t s = 0; s < kNumSliders; ++s) {
            for (float value : values) {
                hp.host.sets(s, value);
                OnAudioThread([&] {
                    audio.midi(*hp.p.fx, uint8_t(noteOff.midiData[0]), uint8_t(noteOff.midiData[1]));
                    audio.block(*hp.p.fx);
                });
                hp.dispatch(vst::effEditIdle);
                ASSERT_EQ(hp->getParameter(s), value) << "program " << program << " slider " << s;
            }
        }
        EXPECT_EQ(hp.host.heard, heard) << "program " << program;
        hp.expectBelievesWhatIsHeld("program " + std::to_string(program));
    }
}

// After the host set every slider, a move the plug-in makes itself is told,
// and each slider it moved answers its own value again; the others keep the
// host's where only one slider moved.
TEST_F(HostValues, AMoveOfThePluginsOwnAfterTheHostsIsTold) {
    std::vector<uint8_t> chunk;
    {
        Plugin other;
        other->setProgram(250);
        chunk = Save(other.fx.get(), true);
    }
    constexpr uint32_t kAll = EditorNews::kSliderBits;
    constexpr uint32_t kUsedBefore = 1u << 31;  // the sliders in use before the move
    struct Move {
        const char* what;
        std::function<void(HostedPlugin&)> make;
        uint32_t own;     // sliders that answer their own value afterwards
        bool othersKept;  // and the rest still the host's
    };
    const auto midi = [](HostedPlugin& hp, uint8_t status, uint8_t d1, uint8_t d2) {
        OnAudioThread([&] { AudioCalls().midi(*hp.p.fx, status, d1, d2); });
    };
    // Flange 1 (129): slider A is a sine's rate in Hz.
    const Move moves[] = {
        {"a learned controller",
         [&](HostedPlugin& hp) {
             hp->ParamMidiSelect(0);
             midi(hp, 0xB0, 20, 100);
         },
         EditorNews::SliderBit(0), true},
        {"the editor's slider",
         [](HostedPlugin& hp) {
             EditorNews::WriterScope own(hp->editorNews());
             hp->setParameterAutomated(1, 0.3f);
         },
         EditorNews::SliderBit(1), true},
        {"a typed maximum", [](HostedPlugin& hp) { hp->SetSliderMax(0, 2 * hp->getSliderState(0).max); },
         EditorNews::SliderBit(0), true},
        {"a master's unit",
         [](HostedPlugin& hp) {
             const FieldRef a = Master(*hp.p.fx, 0);
             hp->setParameterX(a.module, kFieldHzRpts, kFreqUnitBPM);
         },
         EditorNews::SliderBit(0), true},
        {"SYNC on", [](HostedPlugin& hp) { hp->ToggleTempoSync(); }, EditorNews::SliderBit(0), false},
        {"Randomize", [](HostedPlugin& hp) { hp->RandomizeSliders(); }, 0, false},
        {"a master removed",
         [](HostedPlugin& hp) {
             const FieldRef a = Master(*hp.p.fx, 0);
             EXPECT_TRUE(hp->UnlinkField(a.module, a.field));
         },
         kUsedBefore, true},
        {"MIDI's program", [&](HostedPlugin& hp) { midi(hp, 0xC0, 31, 0); }, kAll, false},
        {"the host's program", [](HostedPlugin& hp) { hp.dispatch(vst::effSetProgram, 0, 81); }, kAll, false},
        {"a program chunk",
         [&chunk](HostedPlugin& hp) {
             std::vector<uint8_t> copy = chunk;
             EXPECT_EQ(hp.dispatch(vst::effSetChunk, 1, intptr_t(copy.size()), copy.data()), 1);
         },
         kAll, false},
    };
    for (const Move& move : moves) {
        HostedPlugin hp;
        hp->setProgram(129);
        float set[kNumSliders];
        for (int32_t s = 0; s < kNumSliders; ++s) {
            // A value the slider does not read back, where there is one, so
            // that its own value tells itself apart.
            set[s] = 0.123457f + 0.1f * float(s);
            hp.host.sets(s, set[s]);
            for (int tries = 0; tries < 100 && hp->getparameter(s) == set[s]; ++tries) hp.host.sets(s, set[s] += 1e-4f);
        }
        ASSERT_NE(set[0], hp->getparameter(0)) << "slider A reads the host's value back";
        const int heard = hp.host.heard;
        uint32_t own = move.own;
        if (own == kUsedBefore) {
            own = 0;
            for (int32_t s = 0; s < kNumSliders; ++s)
                if (hp->IsSliderActive(s)) own |= EditorNews::SliderBit(s);
        }
        move.make(hp);
        for (int32_t s = 0; s < kNumSliders; ++s)
            if (hp->sliderRandomized[s]) own |= EditorNews::SliderBit(s);
        ASSERT_NE(own, 0u) << move.what;
        EXPECT_GT(hp.host.heard, heard) << move.what;
        hp.expectBelievesWhatIsHeld(move.what);
        for (int32_t s = 0; s < kNumSliders; ++s) {
            if (own & EditorNews::SliderBit(s)) {
                EXPECT_EQ(hp->getParameter(s), hp->getparameter(s)) << move.what << ", slider " << s;
            } else if (move.othersKept) {
                EXPECT_EQ(hp->getParameter(s), set[s]) << move.what << ", slider " << s;
            }
        }
    }
}

// A host that does everything on one thread (an offline renderer) processes
// blocks, and between them delivers a MIDI program change, selects a
// program itself and asks other things while another of its threads holds
// the instance's lock. Nothing on that thread waits, allocates or prints
// for the plug-in's news while it processes; it hears each value at once,
// and the display update and the slider-clamp lines when it stops
// processing (mains off, close, or its next call after a pause), or at a
// call from another of its threads.
TEST_F(HostValues, AThreadThatProcessesNeverWaitsForOurNews) {
    enum class Stop { kMainsOff, kClose, kPause, kOtherThread };
    for (Stop stop : {Stop::kMainsOff, Stop::kClose, Stop::kPause, Stop::kOtherThread}) {
        const std::string how = stop == Stop::kMainsOff ? "mains off"
                                : stop == Stop::kClose  ? "close"
                                : stop == Stop::kPause  ? "a pause"
                                                        : "another thread's call";
        HostedPlugin hp;  // this thread is the host's only one
        // Programs whose loading clamps slider A and says so.
        for (int32_t program : {17, 40}) {
            SettingsPanel& panel = hp->programs[program].panel;
            ASSERT_NE(panel.marked[0][0], 0) << program;
            panel.sliderCurrent[0] = panel.sliderMax[0] + 1.0f;
        }
        AudioCalls audio;
        hp.dispatch(vst::effMainsChanged, 0, 1);
        const int displays = hp.p.host.updateDisplayCalls;
        testing::internal::CaptureStdout();
        audio.block(*hp.p.fx);
        audio.midi(*hp.p.fx, 0xC0, 17);
        EXPECT_EQ(hp->getProgram(), 17);
        hp.expectBelievesWhatIsHeld("MIDI's program (" + how + ")");
        EXPECT_TRUE(CallsBetweenBlocksDoNotWait(hp)) << "a call between blocks waited for the lock (" << how << ")";
        audio.block(*hp.p.fx);
        tInCallback = true;
        hp.dispatch(vst::effSetProgram, 0, 40);
        tInCallback = false;
        hp.expectBelievesWhatIsHeld("the host's own program (" + how + ")");
        audio.block(*hp.p.fx);
        hp.dispatch(vst::effGetProgram);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << how;
        EXPECT_EQ(hp.p.host.updateDisplayCalls, displays) << how;

        testing::internal::CaptureStdout();
        switch (stop) {
        case Stop::kMainsOff: hp.dispatch(vst::effMainsChanged, 0, 0); break;
        case Stop::kClose: hp->dispatcher(vst::effClose, 0, 0, nullptr, 0.0f); break;  // the instance stays ours
        case Stop::kPause:
            std::this_thread::sleep_for(std::chrono::milliseconds(1200));
            hp.dispatch(vst::effGetProgram);
            break;
        case Stop::kOtherThread:
            std::thread([&] {
                tCurrentHost = &hp.p.host;  // the same host on its other thread
                hp.dispatch(vst::effGetProgram);
                tCurrentHost = nullptr;
            }).join();
            break;
        }
        const std::string lines = testing::internal::GetCapturedStdout();
        EXPECT_NE(lines.find("preset " + std::string(hp->programs[17].nameSav) + " has sliderCurrent > sliderMax"),
                  std::string::npos)
            << how << ": " << lines;
        EXPECT_NE(lines.find("preset " + std::string(hp->programs[40].nameSav) + " has sliderCurrent > sliderMax"),
                  std::string::npos)
            << how << ": " << lines;
        EXPECT_EQ(hp.p.host.updateDisplayCalls, displays + 1) << "MIDI's program shown anew (" << how << ")";
        hp.expectBelievesWhatIsHeld(how);
    }
}

namespace {

// Threads that take turns, one after the other, in the order of their
// numbers: each runs `turn(thread, round)` when its turn comes.
void TakeTurns(int threads, int rounds, const std::function<void(int thread, int round)>& turn) {
    std::vector<std::unique_ptr<std::binary_semaphore>> go;
    for (int t = 0; t <= threads; ++t) go.push_back(std::make_unique<std::binary_semaphore>(0));
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int round = 0; round < rounds; ++round) {
                go[size_t(t)]->acquire();
                turn(t, round);
                go[size_t(t + 1)]->release();
            }
        });
    for (int round = 0; round < rounds; ++round) {
        go[0]->release();
        go[size_t(threads)]->acquire();
    }
    for (std::thread& t : pool) t.join();
}

// Loading the program clamps slider A and says so in one line.
void ClampsSliderA(AVykTestAccess& fx, int32_t program) {
    SettingsPanel& panel = fx.programs[program].panel;
    panel.sliderCurrent[0] = panel.sliderMax[0] + 1.0f;
}

std::string ClampLine(AVykTestAccess& fx, int32_t program) {
    return "Vykarion: preset " + std::string(fx.programs[program].nameSav) + " has sliderCurrent > sliderMax\n";
}

}  // namespace

// A host that runs the instance's blocks on a pool of 400 process threads,
// taking turns with blocks of 64 frames, and calls on each between its
// blocks; on some of them a MIDI program change, calls while another thread
// holds the instance's lock, and a program of its own whose loading clamps a
// slider. No thread of the pool waits, allocates or prints for the
// plug-in's news, or asks for a display update; every line and the update
// come, in order, at the next call from a thread that does not process.
TEST_F(HostValues, APoolOfProcessThreadsNeverWaitsForOurNews) {
    constexpr int kThreads = 400, kRounds = 3, kEvery = 40;
    HostedPlugin hp;
    hp.dispatch(vst::effMainsChanged, 0, 1);
    const int displays = hp.host.displays.load();
    std::string expected;
    int waited = 0;
    testing::internal::CaptureStdout();
    TakeTurns(kThreads, kRounds, [&](int thread, int round) {
        AudioCalls audio;
        // Between this thread's blocks, after every other thread's.
        if (round > 0 && thread % kEvery == 0) {
            const int32_t program = (thread / kEvery + round) % 2 ? 17 : 40;
            ClampsSliderA(*hp.p.fx, program);
            expected += ClampLine(*hp.p.fx, program);
            audio.midi(*hp.p.fx, 0xC0, uint8_t(program == 17 ? 40 : 17));
            if (!CallsBetweenBlocksDoNotWait(hp)) ++waited;
            tInCallback = true;
            hp.dispatch(vst::effSetProgram, 0, program);
            tInCallback = false;
        } else if (round > 0) {
            tInCallback = true;
            hp.dispatch(vst::effGetProgram);
            tInCallback = false;
        }
        audio.block(*hp.p.fx);
    });
    EXPECT_EQ(waited, 0) << "calls between blocks waited for the lock";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "printed on a process thread";
    EXPECT_EQ(hp.host.displays.load(), displays) << "a display update asked for on a process thread";
    hp.expectBelievesWhatIsHeld("the pool's programs");

    testing::internal::CaptureStdout();
    hp.dispatch(vst::effGetProgram);  // this thread processes nothing
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
    EXPECT_EQ(hp.host.displays.load(), displays + 1) << "MIDI's programs shown anew";
}

// The table of process threads itself, smaller than the threads that use
// it: 300 threads taking turns count as processing between their blocks,
// whether they have room or not; once they paused, none counts. Thousands
// of short-lived threads, as a host that replaces its audio threads makes,
// count as well while each runs.
TEST(ProcessingThreadsTable, EveryThreadThatProcessesCountsHoweverManyThereAre) {
    using namespace std::chrono_literals;
    std::atomic<int> notCounted{0};
    {
        ProcessingThreads table(64);
        TakeTurns(300, 3, [&](int, int round) {
            if (round > 0 && !table.processes(10s)) ++notCounted;
            table.mark(10s);
            if (!table.processes(10s)) ++notCounted;
        });
        EXPECT_EQ(notCounted.load(), 0);
    }
    {
        ProcessingThreads table(64);
        TakeTurns(300, 2, [&](int, int) { table.mark(20ms); });
        std::this_thread::sleep_for(50ms);
        TakeTurns(300, 1, [&](int, int) { EXPECT_FALSE(table.processes(20ms)) << "a thread that paused"; });
    }
    {
        // With room for all, a thread that never processed does not count.
        ProcessingThreads table(64);
        TakeTurns(10, 2, [&](int, int) { table.mark(10s); });
        EXPECT_FALSE(table.processes(10s));
    }
    {
        ProcessingThreads table(64);
        for (int i = 0; i < 3000; ++i)
            std::thread([&] {
                table.mark(5ms);
                if (!table.processes(5ms)) ++notCounted;
            }).join();
        EXPECT_EQ(notCounted.load(), 0) << "short-lived threads";
    }
}

// A thread stops counting when it has been idle for the pause or says
// itself that it stopped; what any other thread says ends nothing for it
// (a host switches the instance off from its window's thread while its
// audio threads go on). Ten threads taking turns, with room for all.
TEST(ProcessingThreadsTable, OnlyTheThreadItselfOrThePauseEndsItsProcessing) {
    using namespace std::chrono_literals;
    ProcessingThreads table(64);
    TakeTurns(10, 5, [&](int thread, int round) {
        switch (round) {
        case 0: table.mark(10s); break;
        case 1:
            if (thread == 0) std::thread([&] { table.leave(); }).join();  // never processed
            if (thread % 2 == 0) table.leave();
            break;
        case 2: EXPECT_EQ(table.processes(10s), thread % 2 != 0) << "thread " << thread; break;
        case 3: table.leave(); break;
        default: EXPECT_FALSE(table.processes(10s)) << "thread " << thread << " left"; break;
        }
    });
}

// A slot changes hands: in a table of one, a thread that stopped (idle for
// the pause, or by its own say) passes its slot to a new one, which counts
// while the first, still alive, does not. Then sixteen threads claim at once
// in a table of two, each leaving now and then: each counts right after its
// call, and no slot is left stuck: once all paused, a new thread takes one.
TEST(ProcessingThreadsTable, SlotsChangeHandsWhoeverClaimsAndLeaves) {
    using namespace std::chrono_literals;
    for (bool leaves : {false, true}) {
        const std::string how = leaves ? "left" : "paused";
        ProcessingThreads table(1);
        std::binary_semaphore stopped{0}, taken{0};
        bool oldCounts = true, newCounts = false;
        std::thread old([&] {
            table.mark(20ms);
            if (leaves) table.leave();
            stopped.release();
            taken.acquire();
            oldCounts = table.processes(20ms);
        });
        stopped.acquire();
        if (!leaves) std::this_thread::sleep_for(30ms);
        std::thread([&] {
            table.mark(20ms);
            newCounts = table.processes(20ms);
        }).join();
        taken.release();
        old.join();
        EXPECT_TRUE(newCounts) << how;
        EXPECT_FALSE(oldCounts) << how;
        EXPECT_FALSE(table.processes(20ms)) << how << ": a thread that never processed";
    }

    constexpr int kThreads = 16, kCalls = 400;
    ProcessingThreads table(2);
    std::atomic<int> ready{0}, notCounted{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            ++ready;
            while (ready.load() < kThreads) std::this_thread::yield();
            for (int call = 0; call < kCalls; ++call) {
                table.mark(10s);
                if (!table.processes(10s)) ++notCounted;
                if (call % 3 == 0) table.leave();
            }
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(notCounted.load(), 0);
    std::this_thread::sleep_for(30ms);
    bool counted = false;
    std::thread([&] {
        table.mark(20ms);
        counted = table.processes(20ms);
    }).join();
    EXPECT_TRUE(counted);
    EXPECT_FALSE(table.processes(20ms)) << "the newcomer found no slot";
}

// A thread renews its slot just as a new thread finds it paused and claims
// it (a table of one slot): the newcomer has it, and the owner, whose
// renewal finds the slot gone, is not left believing it renewed: it counts
// as processing all the same.
TEST(ProcessingThreadsTable, AClaimNeverTakesTheSlotOfAnOwnerThatRenews) {
    using namespace std::chrono_literals;
    ProcessingThreads table(1);
    struct Steal {
        ProcessingThreads* table;
        bool done = false;
        bool newcomerCounted = false;
    } steal{&table};
    table.mark(20ms);
    std::this_thread::sleep_for(30ms);  // paused: its slot may be claimed
    table.setRenewHook(
        [](void* arg) {
            auto* s = static_cast<Steal*>(arg);
            if (s->done) return;
            s->done = true;
            std::thread([s] {
                s->table->mark(20ms);
                s->newcomerCounted = s->table->processes(20ms);
            }).join();
        },
        &steal);
    table.mark(20ms);
    table.setRenewHook(nullptr, nullptr);
    ASSERT_TRUE(steal.done);
    EXPECT_TRUE(steal.newcomerCounted);
    EXPECT_TRUE(table.processes(20ms)) << "the owner that renewed";
}

// Scopes held on more threads at once than the table of marks has room for:
// each thread that holds a callback's mark is known to hold it.
TEST(ThreadMarksTable, EveryThreadInsideACallbackIsKnownHoweverManyAtOnce) {
    constexpr int kThreads = 40;
    ThreadMarks<1> marks;
    std::atomic<int> holding{0}, unknown{0};
    std::atomic<bool> letGo{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            const ThreadMarks<1>::Scope scope(marks, 0);
            ++holding;
            while (holding.load() < kThreads) std::this_thread::yield();
            if (!marks.holds(0)) ++unknown;
            while (!letGo.load()) std::this_thread::yield();
        });
    while (holding.load() < kThreads) std::this_thread::yield();
    letGo.store(true);
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(unknown.load(), 0);
    std::thread([&] { EXPECT_FALSE(marks.holds(0)) << "once every scope ended"; }).join();
}

// A thread enters a callback while every slot of the table is held by
// threads inside scopes of the other kind, so its callback's mark has no
// slot; one of them leaves, and the thread, still inside its callback, opens
// a scope of the other kind that takes the freed slot. It holds the
// callback's mark throughout, and neither mark once its scopes ended.
TEST(ThreadMarksTable, AMarkWithoutASlotIsNotHiddenByALaterScopeOfAnotherKind) {
    enum { kCallback, kOther };
    constexpr int kHolders = 16;  // the table's room
    ThreadMarks<2> marks;
    std::atomic<int> holding{0};
    std::atomic<int> leave{0};  // how many holders may leave
    std::vector<std::thread> holders;
    for (int t = 0; t < kHolders; ++t)
        holders.emplace_back([&, t] {
            const ThreadMarks<2>::Scope scope(marks, kOther);
            ++holding;
            while (leave.load() <= t) std::this_thread::yield();
        });
    while (holding.load() < kHolders) std::this_thread::yield();
    std::thread([&] {
        {
            const ThreadMarks<2>::Scope callback(marks, kCallback);
            EXPECT_TRUE(marks.holds(kCallback)) << "without a slot";
            leave.store(1);
            holders[0].join();
            {
                const ThreadMarks<2>::Scope other(marks, kOther);
                EXPECT_TRUE(marks.holds(kOther));
                EXPECT_TRUE(marks.holds(kCallback)) << "inside a scope of the other kind that has a slot";
            }
            EXPECT_TRUE(marks.holds(kCallback)) << "once that scope ended";
        }
        leave.store(kHolders);
        for (size_t t = 1; t < holders.size(); ++t) holders[t].join();
        EXPECT_FALSE(marks.holds(kCallback)) << "once every scope ended";
        EXPECT_FALSE(marks.holds(kOther)) << "once every scope ended";
    }).join();
}

// The host sets a slider from one thread while the plug-in tells it that
// slider's value from another (a learned controller on the audio thread, the
// editor's slider): a host that takes in what it heard after its own set
// believed the value told, for good. The slider's value is told again after
// the host's set; a set of the very value told needs no second telling.
TEST_F(HostValues, ASetCrossingATellingIsToldAgain) {
    struct Case {
        const char* what;
        bool audio;
        float set;  // < 0: the value being told
    };
    const Case cases[] = {
        {"a learned controller", true, 0.123f},
        {"the editor's slider", false, 0.123f},
        {"the value told, set back", true, -1.0f},
    };
    for (const Case& c : cases) {
        HostedPlugin hp;
        hp->setProgram(129);
        hp->ParamMidiSelect(0);
        hp.host.takesInLate = true;
        bool crossed = false;
        hp.host.inside = [&](int32_t s, float v) {
            if (s != 0 || crossed) return;
            crossed = true;
            std::thread([&] { hp.host.sets(0, c.set < 0 ? v : c.set); }).join();
        };
        const int heard = hp.host.heard;
        if (c.audio) OnAudioThread([&] { AudioCalls().midi(*hp.p.fx, 0xB0, 20, 100); });
        else hp->setParameterAutomated(0, 0.787f);
        ASSERT_TRUE(crossed) << c.what;
        hp.expectBelievesWhatIsHeld(c.what);
        EXPECT_EQ(hp.host.heard - heard, c.set < 0 ? 1 : 2) << c.what;
        if (c.set >= 0) {
            EXPECT_EQ(hp->getParameter(0), c.set) << c.what;
        }
    }
}

// A value whose telling found the lock busy on the audio thread (another
// thread took it as the host heard the first of two values), and then audio
// stops: the next call from any thread that does not process tells it,
// whichever thread opened the editor and whether it is open.
TEST_F(HostValues, AValueLeftUntoldGoesAtTheNextCallOfAnyOtherThread) {
    enum class Editor { kNever, kOpenElsewhere, kClosedElsewhere };
    for (Editor editor : {Editor::kNever, Editor::kOpenElsewhere, Editor::kClosedElsewhere}) {
        const std::string what = editor == Editor::kNever           ? "no editor"
                                 : editor == Editor::kOpenElsewhere ? "editor open on another thread"
                                                                    : "editor closed on another thread";
        HostedPlugin hp;
        hp->setProgram(129);
        ASSERT_TRUE(hp->IsSliderActive(0) && hp->IsSliderActive(1));
        hp->chunkHeader->midiCC[0] = hp->chunkHeader->midiCC[1] = 20;  // both follow controller 20
        if (editor != Editor::kNever)
            std::thread([&] {
                hp->setEditorShown(true);
                if (editor == Editor::kClosedElsewhere) hp->setEditorShown(false);
            }).join();
        std::unique_ptr<LockHeldElsewhere> busy;
        hp.host.inside = [&](int32_t, float) {
            if (!busy) busy = std::make_unique<LockHeldElsewhere>(*hp.p.fx);
        };
        OnAudioThread([&] {
            AudioCalls audio;
            audio.block(*hp.p.fx);
            audio.midi(*hp.p.fx, 0xB0, 20, 100);
        });
        ASSERT_TRUE(busy) << what;
        busy.reset();
        hp.host.inside = nullptr;
        ASSERT_TRUE(hp.host.anyStale()) << what << ": read under another thread's lock";
        hp.dispatch(vst::effGetVstVersion);  // this thread never processed
        hp.expectBelievesWhatIsHeld(what);
    }
}

// Lines the loading of programs owes while a thread processes: every one
// arrives, in order, at a call from another thread (three MIDI program
// changes of programs that clamp all seven sliders); past the room kept
// for them, the rest are counted in one line.
TEST_F(HostValues, EveryDeferredLineArrivesInOrder) {
    for (int changes : {3, 90}) {
        HostedPlugin hp;
        std::vector<std::string> lines;
        testing::internal::CaptureStdout();
        OnAudioThread([&] {
            AudioCalls audio;
            audio.block(*hp.p.fx);
            for (int i = 0; i < changes; ++i) {
                const int32_t program = 20 + i % 3;
                for (int s = 0; s < kNumSliders; ++s) {
                    SettingsPanel& panel = hp->programs[program].panel;
                    panel.sliderCurrent[s] = panel.sliderMax[s] + 1.0f;
                    lines.push_back(ClampLine(*hp.p.fx, program));
                }
                audio.midi(*hp.p.fx, 0xC0, uint8_t(program));
            }
        });
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        testing::internal::CaptureStdout();
        hp.dispatch(vst::effGetProgram);  // this thread never processed
        const std::string got = testing::internal::GetCapturedStdout();
        if (lines.size() > DeferredLines::kLines) {
            const size_t dropped = lines.size() - DeferredLines::kLines;
            lines.resize(DeferredLines::kLines);
            lines.push_back("Vykarion: " + std::to_string(dropped) + " more such lines not printed\n");
        }
        std::string want;
        for (const std::string& line : lines) want += line;
        EXPECT_TRUE(got == want) << changes << " program changes: " << std::count(got.begin(), got.end(), '\n')
                                 << " lines, not " << lines.size() << "; first apart at byte "
                                 << std::mismatch(got.begin(), got.end(), want.begin(), want.end()).first - got.begin();
    }
}

// A host value that is no number moves nothing, is no answer, and reaches
// no host: the next telling gives the host the slider's value, the one it
// set before where that held.
TEST_F(HostValues, AValueThatIsNoNumberIsAnsweredWithTheSlidersOwn) {
    const float kNaN = std::numeric_limits<float>::quiet_NaN(), kInf = std::numeric_limits<float>::infinity();
    for (float bad : {kNaN, kInf, -kInf}) {
        for (bool hostsOwnFirst : {false, true}) {
            const std::string what = std::to_string(bad) + (hostsOwnFirst ? " after the host's own 0.3" : "");
            HostedPlugin hp;
            hp->setProgram(129);
            if (hostsOwnFirst) hp.host.sets(0, 0.3f);
            const float before = hp->getParameter(0);
            const float current = hp->programs[129].panel.sliderCurrent[0];
            hp.host.sets(0, bad);
            EXPECT_EQ(hp->programs[129].panel.sliderCurrent[0], current) << what;
            EXPECT_EQ(hp->getParameter(0), before) << what;
            const int heard = hp.host.heard;
            OnAudioThread([&] { AudioCalls().block(*hp.p.fx); });
            hp.expectBelievesWhatIsHeld(what);
            EXPECT_EQ(hp.host.heard, heard + 1) << what;
        }
    }
}

// A processing call the host holds up longer than the pause is no pause:
// a block whose time request takes 1.1 s, an event list whose automation
// takes as long. Between it and the next block, the thread still processes,
// so it neither prints, nor allocates, nor asks for a display update.
TEST_F(HostValues, ACallTheHostHoldsUpIsNoPause) {
    for (bool events : {false, true}) {
        const std::string what = events ? "an event list held up" : "a block held up";
        HostedPlugin hp;
        ClampsSliderA(*hp.p.fx, 17);
        ClampsSliderA(*hp.p.fx, 40);
        hp.dispatch(vst::effMainsChanged, 0, 1);
        const int displays = hp.host.displays.load();
        testing::internal::CaptureStdout();
        OnAudioThread([&] {
            AudioCalls audio;
            audio.block(*hp.p.fx);
            if (events) {
                bool heldUp = false;
                hp.host.inside = [&](int32_t, float) {
                    if (!heldUp) std::this_thread::sleep_for(std::chrono::milliseconds(1100));
                    heldUp = true;
                };
                audio.midi(*hp.p.fx, 0xC0, 17);
                hp.host.inside = nullptr;
                EXPECT_TRUE(heldUp) << what;
            } else {
                hp.host.timeAnswerMs.store(1100);
                audio.block(*hp.p.fx);
                hp.host.timeAnswerMs.store(0);
                audio.midi(*hp.p.fx, 0xC0, 17);
            }
            tInCallback = true;
            hp.dispatch(vst::effSetProgram, 0, 40);
            hp.dispatch(vst::effGetProgram);
            tInCallback = false;
        });
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << what;
        EXPECT_EQ(hp.host.displays.load(), displays) << what;

        testing::internal::CaptureStdout();
        hp.dispatch(vst::effGetProgram);  // this thread never processed
        EXPECT_EQ(testing::internal::GetCapturedStdout(), ClampLine(*hp.p.fx, 17) + ClampLine(*hp.p.fx, 40)) << what;
        EXPECT_EQ(hp.host.displays.load(), displays + 1) << what;
    }
}

// The host switches the instance off and on from another of its threads
// between two processing calls of its audio thread, which goes on: before
// its next block it delivers a MIDI program change, sets a value beyond the
// range and asks for the program. Whichever call it made before (a block, a
// block in double precision, an event list), none of these prints,
// allocates or asks for a display update; all of it comes at a call from a
// thread that does not process.
TEST_F(HostValues, ASuspendFromAnotherThreadLeavesTheAudioThreadProcessing) {
    enum class Call { kBlock, kDoubleBlock, kEvents };
    for (Call call : {Call::kBlock, Call::kDoubleBlock, Call::kEvents}) {
        const std::string what = call == Call::kBlock         ? "after a block"
                                 : call == Call::kDoubleBlock ? "after a block in double precision"
                                                              : "after an event list";
        HostedPlugin hp;
        ClampsSliderA(*hp.p.fx, 17);
        hp.dispatch(vst::effMainsChanged, 0, 1);
        const int displays = hp.host.displays.load();
        std::binary_semaphore called{0}, switched{0};
        testing::internal::CaptureStdout();
        std::thread audioThread([&] {
            AudioCalls audio;
            switch (call) {
            case Call::kBlock: audio.block(*hp.p.fx); break;
            case Call::kDoubleBlock: audio.doubleBlock(*hp.p.fx); break;
            case Call::kEvents: audio.midi(*hp.p.fx, 0xB0, 1, 0); break;
            }
            called.release();
            switched.acquire();
            audio.midi(*hp.p.fx, 0xC0, 17);
            tInCallback = true;
            hp.host.sets(1, 1.5f);
            hp.dispatch(vst::effGetProgram);
            tInCallback = false;
            audio.block(*hp.p.fx);
        });
        called.acquire();
        hp.dispatch(vst::effMainsChanged, 0, 0);
        hp.dispatch(vst::effMainsChanged, 0, 1);
        switched.release();
        audioThread.join();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << what;
        EXPECT_EQ(hp.host.displays.load(), displays) << what;
        EXPECT_EQ(gCallbackAllocations.load(), 0u) << what;

        testing::internal::CaptureStdout();
        hp.dispatch(vst::effGetProgram);  // this thread never processed
        EXPECT_EQ(testing::internal::GetCapturedStdout(), ClampLine(*hp.p.fx, 17)) << what;
        EXPECT_EQ(hp.host.displays.load(), displays + 1) << what;
        hp.expectBelievesWhatIsHeld(what);
    }
}

// A rate no time can be reckoned in is refused and the rate before stays;
// a rate of 0 or less is no rate, and 44100 is used. Blocks at the rate kept
// tell their thread as processing, so it prints nothing between them.
TEST_F(HostValues, ARateNoTimeCanBeReckonedInIsRefused) {
    const float kNaN = std::numeric_limits<float>::quiet_NaN(), kInf = std::numeric_limits<float>::infinity();
    struct Case {
        float rate;
        float kept;
    };
    for (const Case& c : {Case{1e-30f, 48000.0f}, Case{0.5f, 48000.0f}, Case{kNaN, 48000.0f}, Case{kInf, 48000.0f},
                          Case{1e9f, 48000.0f}, Case{1.0f, 1.0f}, Case{384000.0f, 384000.0f}, Case{0.0f, 44100.0f},
                          Case{-96000.0f, 44100.0f}}) {
        const std::string what = "rate " + std::to_string(c.rate);
        HostedPlugin hp;
        ClampsSliderA(*hp.p.fx, 17);
        vst::AEffect* e = hp->getAeffect();
        e->dispatcher(e, vst::effSetSampleRate, 0, 0, nullptr, 48000.0f);
        e->dispatcher(e, vst::effSetSampleRate, 0, 0, nullptr, c.rate);
        hp.dispatch(vst::effMainsChanged, 0, 1);
        EXPECT_EQ(hp->getsamplerate(), c.kept) << what;
        testing::internal::CaptureStdout();
        OnAudioThread([&] {
            AudioCalls audio;
            audio.block(*hp.p.fx);
            tInCallback = true;
            hp.dispatch(vst::effSetProgram, 0, 17);
            tInCallback = false;
            audio.block(*hp.p.fx);
        });
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << what;
        for (float sample : AudioCalls().outL) EXPECT_TRUE(std::isfinite(sample)) << what;
    }
}

// A host value beyond 0..1 moves the slider to the end of its range, and the
// host hears that end at the next block, or at its next call, as it hears
// the slider's value after a value that is no number.
TEST_F(HostValues, AValueBeyondTheRangeIsAnsweredWithTheSlidersEnd) {
    for (float beyond : {1.5f, -0.25f, 1e9f}) {
        for (bool block : {true, false}) {
            const std::string what = std::to_string(beyond) + (block ? ", then a block" : ", then a call");
            HostedPlugin hp;
            hp->setProgram(129);
            const int heard = hp.host.heard;
            hp.host.sets(0, beyond);
            EXPECT_EQ(hp->getParameter(0), beyond > 1.0f ? 1.0f : 0.0f) << what;
            if (block) OnAudioThread([&] { AudioCalls().block(*hp.p.fx); });
            else hp.dispatch(vst::effGetProgram);
            hp.expectBelievesWhatIsHeld(what);
            EXPECT_EQ(hp.host.heard, heard + 1) << what;
        }
    }
}

namespace {

// Standard output as a slow terminal or a stalled logger's pipe: a write
// waits until the test lets it go (five seconds at most).
class HeldStdout {
public:
    HeldStdout() : saved_(stdout) {
        cookie_io_functions_t io{};
        io.write = &Write;
        stream_ = fopencookie(this, "w", io);
        std::setvbuf(stream_, nullptr, _IONBF, 0);
        stdout = stream_;
    }
    ~HeldStdout() { restore(); }
    HeldStdout(const HeldStdout&) = delete;
    HeldStdout& operator=(const HeldStdout&) = delete;

    bool waitUntilWriting() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!writing_.load() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        return writing_.load();
    }
    bool stillHeld() const { return !released_.load(); }
    void release() { released_.store(true); }
    // Standard output as it was; what was written.
    std::string restore() {
        release();
        if (stream_) {
            stdout = saved_;
            std::fclose(stream_);
            stream_ = nullptr;
        }
        return text_;
    }

private:
    static ssize_t Write(void* cookie, const char* data, size_t size) {
        auto* self = static_cast<HeldStdout*>(cookie);
        self->writing_.store(true);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!self->released_.load() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        self->text_.append(data, size);  // one writer: the stream's own lock
        return ssize_t(size);
    }

    std::FILE* saved_;
    std::FILE* stream_ = nullptr;
    std::atomic<bool> writing_{false}, released_{false};
    std::string text_;
};

}  // namespace

// While a line is being printed, on standard output that does not take it
// (a slow terminal), the audio thread's MIDI control change and block go on:
// a line the host's own program selection prints, and lines kept while a
// thread processed, printed at another thread's call.
TEST_F(HostValues, TheAudioThreadNeverWaitsOnOurPrinting) {
    for (bool keptWhileProcessing : {false, true}) {
        const std::string what = keptWhileProcessing ? "lines kept while processing" : "the host's selection";
        HostedPlugin hp;
        ClampsSliderA(*hp.p.fx, 17);
        hp->chunkHeader->midiCC[1] = 21;
        hp.dispatch(vst::effMainsChanged, 0, 1);
        // The thread that kept the line lives on, so no later thread has its id.
        std::atomic<bool> kept{false}, end{false};
        std::thread processor([&] {
            if (keptWhileProcessing) {
                AudioCalls audio;
                audio.block(*hp.p.fx);
                audio.midi(*hp.p.fx, 0xC0, 17);
            }
            kept.store(true);
            while (!end.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        while (!kept.load()) std::this_thread::yield();
        const uint32_t dry = hp->dryBlockCount();
        bool writing = false, heldThroughout = false;
        std::atomic<bool> audioDone{false};
        std::string printed;
        {
            HeldStdout out;
            std::thread ui([&] {
                tCurrentHost = &hp.p.host;
                if (keptWhileProcessing) hp.dispatch(vst::effGetProgram);
                else hp->setProgram(17);
                tCurrentHost = nullptr;
            });
            writing = out.waitUntilWriting();
            std::thread audio([&] {
                AudioCalls calls;
                calls.midi(*hp.p.fx, 0xB0, 21, 64);
                calls.block(*hp.p.fx);
                audioDone.store(true);
            });
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (!audioDone.load() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            heldThroughout = audioDone.load() && out.stillHeld();
            out.release();
            audio.join();
            ui.join();
            printed = out.restore();
        }
        end.store(true);
        processor.join();
        EXPECT_TRUE(writing) << what;
        EXPECT_TRUE(heldThroughout) << what << ": the audio thread waited for the print";
        EXPECT_EQ(hp->dryBlockCount(), dry) << what << ": a block passed audio through";
        EXPECT_EQ(printed, ClampLine(*hp.p.fx, 17)) << what;
    }
}
