// Many threads on one instance, as hosts drive it: one renders blocks while
// others automate, send MIDI, save and restore chunks and switch programs.
// Built with ThreadSanitizer in CI; in every build it checks that the audio
// callback never allocates, never waits, never emits a non-finite sample,
// and never passes a block through for writers that need not stop it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <thread>
#include <vector>

#include "tests/core/CallbackAllocations.h"
#include "tests/core/PluginFixture.h"

using namespace vyk;
using namespace vyk::test;

namespace {

double StressSeconds() {
    const char* s = std::getenv("VYK_STRESS_SECONDS");
    const double v = s ? std::atof(s) : 0.0;
    return v > 0 ? v : 1.0;
}

struct AudioLoop {
    vst::AEffect* effect;
    std::atomic<bool> stop{false};
    std::atomic<uint64_t> blocks{0};
    std::atomic<uint64_t> nonFinite{0};
    std::atomic<double> slowestMs{0};
    std::thread thread;

    explicit AudioLoop(vst::AEffect* e) : effect(e) {
        thread = std::thread([this] { Run(); });
    }
    void Run() {
        const int n = 512;
        std::vector<float> inL(n), inR(n), outL(n), outR(n);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> noise(-0.9f, 0.9f);
        float* in[2] = {inL.data(), inR.data()};
        float* out[2] = {outL.data(), outR.data()};
        while (!stop.load()) {
            for (int i = 0; i < n; ++i) {
                inL[i] = noise(rng);
                inR[i] = noise(rng);
            }
            const auto t0 = std::chrono::steady_clock::now();
            tInCallback = true;
            effect->processReplacing(effect, in, out, n);
            tInCallback = false;
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (ms > slowestMs.load()) slowestMs.store(ms);
            for (int i = 0; i < n; ++i)
                if (!std::isfinite(outL[i]) || !std::isfinite(outR[i])) nonFinite.fetch_add(1);
            blocks.fetch_add(1);
        }
    }
    void Finish() {
        stop.store(true);
        thread.join();
    }
};

// Host-style calls, each through the effect's entries as a host makes them.
void Automate(vst::AEffect* e, std::mt19937& rng) {
    std::uniform_int_distribution<int> slider(0, 6);
    std::uniform_real_distribution<float> value(0.0f, 1.0f);
    const int s = slider(rng);
    e->setParameter(e, s, value(rng));
    (void)e->getParameter(e, s);
    char text[64];
    e->dispatcher(e, vst::effGetParamDisplay, s, 0, text, 0);
    e->dispatcher(e, vst::effGetParamName, s, 0, text, 0);
}

void SendMidi(vst::AEffect* e, std::mt19937& rng, bool programChanges) {
    std::uniform_int_distribution<int> byte(0, 127);
    vst::VstMidiEvent ev{};
    ev.type = vst::kVstMidiType;
    ev.byteSize = sizeof ev;
    const bool pc = programChanges && byte(rng) < 8;
    ev.midiData[0] = char(pc ? 0xC0 : 0xB0 | (byte(rng) & 15));
    ev.midiData[1] = char(pc ? byte(rng) % 40 : byte(rng));
    ev.midiData[2] = char(byte(rng));
    vst::VstEvents list{};
    list.numEvents = 1;
    list.events[0] = reinterpret_cast<vst::VstEvent*>(&ev);
    e->dispatcher(e, vst::effProcessEvents, 0, 0, &list, 0);
}

std::vector<uint8_t> SaveChunk(vst::AEffect* e, bool program) {
    void* data = nullptr;
    const intptr_t size = e->dispatcher(e, vst::effGetChunk, program ? 1 : 0, 0, &data, 0);
    if (size <= 0 || !data) return {};
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    return std::vector<uint8_t>(bytes, bytes + size);
}

void ToggleTempoSync(AVykTestAccess& fx) { fx.ToggleTempoSync(); }

struct Writers {
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    template <typename F>
    void Add(F f) {
        const unsigned seed = unsigned(threads.size()) * 977u + 3u;
        threads.emplace_back([this, f, seed] {
            std::mt19937 rng(seed);
            while (!stop.load()) f(rng);
        });
    }
    void Finish() {
        stop.store(true);
        for (auto& t : threads) t.join();
    }
};

void RunFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// The host's transport: its tempo moves, now and then to answers no host
// should give, while the audio thread asks for it every block.
void MoveTempo(TransportHost& transport, std::mt19937& rng) {
    static const double kTempos[] = {120, 90, 174.5, 0, 60, std::nan(""), 140, 1e300, 95, -3};
    transport.tempo = kTempos[std::uniform_int_distribution<size_t>(0, std::size(kTempos) - 1)(rng)];
    transport.answers = std::uniform_int_distribution<int>(0, 15)(rng) != 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The editor's idle: its news, and the tempo units it shows.
void ReadAsTheEditor(AVyk& fx) {
    fx.editorNews().take();
    char text[kFieldTextSize];
    for (int32_t m = 0; m < kNumModules; ++m)
        for (int32_t field : {kFieldFreq, kFieldTC}) fx.getParameterDisplayX(m, field, text);
    (void)fx.getHostTempo();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The editor's marker clicks and column edits on random fields, with the
// answers of the questions they lead to, through the core's operations.
void EditLinksAsTheEditor(AVyk& fx, std::mt19937& rng) {
    static constexpr int32_t kFields[] = {kFieldFreq, kFieldPhase, kFieldTC, kFieldQ, kFieldModAmpA, kFieldOutAmpL};
    const int32_t m = std::uniform_int_distribution<int32_t>(0, kNumModules - 1)(rng);
    const int32_t f = kFields[std::uniform_int_distribution<size_t>(0, std::size(kFields) - 1)(rng)];
    const int32_t s = std::uniform_int_distribution<int32_t>(0, kNumSliders - 1)(rng);
    switch (std::uniform_int_distribution<int>(0, 7)(rng)) {
    case 0: fx.LinkNewMaster(m, f); break;
    case 1: fx.LinkSlave(m, f); break;
    case 2: fx.UnlinkField(m, f); break;
    case 3:
        fx.setParameterX(m, f, std::uniform_real_distribution<float>(0.0f, 500.0f)(rng));
        if (fx.StoreLinkedFieldEdit(m, f)) {
            if (rng() & 1) fx.SlavesFollowMaster(m, f);
            else fx.RatiosFollowSlaves(m, f);
        }
        break;
    case 4:
        if (fx.UnitChangeReachesSlaves(m, kFieldTcBtn)) {
            uint32_t changed = 0;
            fx.setParameterX(m, kFieldTcBtn, kTimeUnitTempo);
            fx.CarryUnitChange(m, kFieldTcBtn, kTimeUnitMs, &changed);
        }
        break;
    case 5: fx.SetSliderValue(s, std::uniform_real_distribution<float>(-100.0f, 1000.0f)(rng)); break;
    case 6:
        fx.SetSliderDesc(s, "Stress ms.");
        (void)fx.getSliderState(s);
        (void)fx.getLinkedFields(s);
        break;
    default:
        if (std::uniform_int_distribution<int>(0, 15)(rng) == 0) fx.KillAllMarkerFields();
        break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}

TEST(Stress, EditsNeverCostABlock) {
    TransportHost transport;
    Plugin p(44100.0f, 512, &TransportHost::Callback);
    transport.attach(*p.fx);
    vst::AEffect* e = p->getAeffect();
    ASSERT_TRUE(p->loadpreset(35));
    gCallbackAllocations.store(0);
    const uint32_t dryBefore = p->dryBlockCount();

    AudioLoop audio(e);
    Writers w;
    w.Add([e](std::mt19937& rng) { Automate(e, rng); });
    w.Add([e](std::mt19937& rng) { SendMidi(e, rng, false); });
    w.Add([e](std::mt19937&) {
        SaveChunk(e, false);
        SaveChunk(e, true);
    });
    w.Add([&p](std::mt19937&) {
        ToggleTempoSync(*p.fx);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    });
    w.Add([&transport](std::mt19937& rng) { MoveTempo(transport, rng); });
    w.Add([&p](std::mt19937&) { ReadAsTheEditor(*p.fx); });
    w.Add([&p](std::mt19937& rng) { EditLinksAsTheEditor(*p.fx, rng); });
    RunFor(StressSeconds());
    w.Finish();
    audio.Finish();

    EXPECT_GT(audio.blocks.load(), 10u);
    EXPECT_EQ(audio.nonFinite.load(), 0u);
    EXPECT_EQ(p->dryBlockCount(), dryBefore) << "a block passed through while only edits ran";
    EXPECT_EQ(gCallbackAllocations.load(), 0u);
}

TEST(Stress, EveryWriterAtOnce) {
    TransportHost transport;
    Plugin p(44100.0f, 512, &TransportHost::Callback);
    transport.attach(*p.fx);
    vst::AEffect* e = p->getAeffect();
    const std::vector<uint8_t> bank = SaveChunk(e, false);
    ASSERT_EQ(bank.size(), size_t(kBankChunkSize));
    gCallbackAllocations.store(0);

    AudioLoop audio(e);
    Writers w;
    w.Add([e](std::mt19937& rng) { Automate(e, rng); });
    w.Add([e](std::mt19937& rng) { SendMidi(e, rng, true); });
    w.Add([e](std::mt19937& rng) {
        e->dispatcher(e, vst::effSetProgram, 0, std::uniform_int_distribution<int>(0, 352)(rng), nullptr, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    w.Add([e, &bank](std::mt19937& rng) {
        std::vector<uint8_t> program = SaveChunk(e, true);
        if (std::uniform_int_distribution<int>(0, 3)(rng) == 0) {
            std::vector<uint8_t> copy = bank;
            e->dispatcher(e, vst::effSetChunk, 0, intptr_t(copy.size()), copy.data(), 0);
        } else if (!program.empty()) {
            e->dispatcher(e, vst::effSetChunk, 1, intptr_t(program.size()), program.data(), 0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    });
    w.Add([&p](std::mt19937&) {
        ToggleTempoSync(*p.fx);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    });
    w.Add([&transport](std::mt19937& rng) { MoveTempo(transport, rng); });
    w.Add([&p](std::mt19937&) { ReadAsTheEditor(*p.fx); });
    w.Add([&p](std::mt19937& rng) { EditLinksAsTheEditor(*p.fx, rng); });
    RunFor(StressSeconds());
    w.Finish();
    audio.Finish();

    EXPECT_GT(audio.blocks.load(), 10u);
    EXPECT_EQ(audio.nonFinite.load(), 0u);
    EXPECT_EQ(gCallbackAllocations.load(), 0u);
}

// Two instances on two hosts' audio threads, each host at its own moving
// tempo, synced and unsynced meanwhile: each instance ends at its own host's
// tempo, and nothing of one is shared with the other.
TEST(Stress, TwoInstancesFollowTheirOwnHostsTempo) {
    TransportHost transports[2];
    Plugin a(44100.0f, 512, &TransportHost::Callback), b(44100.0f, 512, &TransportHost::Callback);
    Plugin* plugins[2] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
        transports[i].attach(*plugins[i]->fx);
        ASSERT_TRUE((*plugins[i])->loadpreset(129));  // an oscillator and a delay to sync
    }
    gCallbackAllocations.store(0);

    AudioLoop audioA(a->getAeffect()), audioB(b->getAeffect());
    Writers w;
    for (int i = 0; i < 2; ++i) {
        TransportHost& transport = transports[i];
        Plugin& p = *plugins[i];
        w.Add([&transport](std::mt19937& rng) { MoveTempo(transport, rng); });
        w.Add([&p](std::mt19937&) {
            ToggleTempoSync(*p.fx);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        });
        w.Add([&p](std::mt19937&) { ReadAsTheEditor(*p.fx); });
    }
    RunFor(StressSeconds());
    w.Finish();
    transports[0].answers = transports[1].answers = true;
    transports[0].tempo = 90;
    transports[1].tempo = 150;
    const uint64_t seenA = audioA.blocks.load(), seenB = audioB.blocks.load();
    while (audioA.blocks.load() < seenA + 2 || audioB.blocks.load() < seenB + 2) std::this_thread::yield();
    audioA.Finish();
    audioB.Finish();

    EXPECT_EQ(a->getHostTempo(), 90.0f);
    EXPECT_EQ(b->getHostTempo(), 150.0f);
    EXPECT_EQ(audioA.nonFinite.load() + audioB.nonFinite.load(), 0u);
    EXPECT_EQ(gCallbackAllocations.load(), 0u);
}

// What a host's audio thread may not cause: lines on standard output and
// display updates, counted by whether they happen inside its calls.
struct AudioThreadWatch {
    static inline std::atomic<uint64_t> audioLines{0}, otherLines{0}, audioDisplays{0}, otherDisplays{0};

    static intptr_t Callback(vst::AEffect* effect, int32_t opcode, int32_t index, intptr_t value, void* ptr,
                             float opt) {
        switch (opcode) {
        case vst::audioMasterGetVendorString:  // the vendor whose every selection is shown anew
            std::snprintf(static_cast<char*>(ptr), 65, "%s", "Ableton");
            return 1;
        case vst::audioMasterUpdateDisplay: (tInCallback ? audioDisplays : otherDisplays).fetch_add(1); return 1;
        default: return FakeHost::Callback(effect, opcode, index, value, ptr, opt);
        }
    }
    static ssize_t Write(void*, const char* data, size_t size) {
        const auto lines = uint64_t(std::count(data, data + size, '\n'));
        (tInCallback ? audioLines : otherLines).fetch_add(lines);
        return ssize_t(size);
    }
};

// A host switches the instance off and on from its window's thread, again
// and again, while its audio thread goes on, and before each block delivers
// a MIDI program change (of a program whose loading clamps a slider and
// says so), sets a value beyond the range and asks for the program. Nothing
// inside the audio thread's calls prints, allocates or asks for a display
// update; the lines and the updates come on the host's other thread.
TEST(Stress, ASuspendFromAnotherThreadNeverReachesTheAudioThread) {
    constexpr int32_t kPrograms[2] = {17, 40};
    Plugin p(44100.0f, 512, &AudioThreadWatch::Callback);
    vst::AEffect* e = p->getAeffect();
    // Loading either program clamps slider A again, as long as the host
    // thread poisons the one not current (under stateLock, as every writer).
    auto poison = [&p, &kPrograms] {
        std::lock_guard<StateLock> g(p->stateLock());
        for (int32_t program : kPrograms) {
            SettingsPanel& panel = p->programs[program].panel;
            if (program != p->presetIndex) panel.sliderCurrent[0] = panel.sliderMax[0] + 1.0f;
        }
    };
    poison();
    e->dispatcher(e, vst::effMainsChanged, 0, 1, nullptr, 0);
    cookie_io_functions_t io{};
    io.write = &AudioThreadWatch::Write;
    std::FILE* watched = fopencookie(nullptr, "w", io);
    ASSERT_NE(watched, nullptr);
    std::setvbuf(watched, nullptr, _IONBF, 0);
    std::FILE* saved = stdout;
    stdout = watched;
    gCallbackAllocations.store(0);

    std::atomic<bool> stop{false};
    std::atomic<uint64_t> rounds{0}, switches{0};
    std::thread audio([&] {
        std::vector<float> in(512, 0.0f), outL(512), outR(512);
        float* ins[2] = {in.data(), in.data()};
        float* outs[2] = {outL.data(), outR.data()};
        for (uint64_t round = 0; !stop.load(); ++round) {
            vst::VstMidiEvent change = MidiEvent(0xC0, uint8_t(kPrograms[round % 2]));
            vst::VstEvents list{};
            list.numEvents = 1;
            list.events[0] = reinterpret_cast<vst::VstEvent*>(&change);
            tInCallback = true;
            e->dispatcher(e, vst::effProcessEvents, 0, 0, &list, 0);
            e->setParameter(e, 1, 1.5f);
            e->dispatcher(e, vst::effGetProgram, 0, 0, nullptr, 0);
            e->processReplacing(e, ins, outs, 512);
            tInCallback = false;
            rounds.fetch_add(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    std::thread window([&] {
        while (!stop.load()) {
            e->dispatcher(e, vst::effMainsChanged, 0, 0, nullptr, 0);
            poison();
            e->dispatcher(e, vst::effMainsChanged, 0, 1, nullptr, 0);
            switches.fetch_add(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    RunFor(StressSeconds());
    stop.store(true);
    audio.join();
    window.join();
    e->dispatcher(e, vst::effGetProgram, 0, 0, nullptr, 0);  // what is left, on this thread
    stdout = saved;
    std::fclose(watched);

    std::fprintf(stderr,
                 "%llu rounds of events, a value and a call before a block; %llu switches off and on; lines: %llu "
                 "inside the audio thread's calls, %llu elsewhere; display updates: %llu inside, %llu elsewhere; "
                 "allocations inside: %llu\n",
                 (unsigned long long)rounds.load(), (unsigned long long)switches.load(),
                 (unsigned long long)AudioThreadWatch::audioLines.load(),
                 (unsigned long long)AudioThreadWatch::otherLines.load(),
                 (unsigned long long)AudioThreadWatch::audioDisplays.load(),
                 (unsigned long long)AudioThreadWatch::otherDisplays.load(),
                 (unsigned long long)gCallbackAllocations.load());
    EXPECT_GT(rounds.load(), 10u);
    EXPECT_GT(switches.load(), 10u);
    EXPECT_EQ(AudioThreadWatch::audioLines.load(), 0u);
    EXPECT_EQ(AudioThreadWatch::audioDisplays.load(), 0u);
    EXPECT_EQ(gCallbackAllocations.load(), 0u);
    EXPECT_GT(AudioThreadWatch::otherLines.load(), 0u) << "no program change clamped";
    EXPECT_GT(AudioThreadWatch::otherDisplays.load(), 0u) << "no selection was shown";
}

// The callback only ever tries its locks: held elsewhere, it returns at once.
TEST(Stress, CallbackNeverWaits) {
    Plugin p;
    vst::AEffect* e = p->getAeffect();
    std::vector<float> l(512, 0.25f), r(512, -0.25f), outL(512), outR(512);
    float* in[2] = {l.data(), r.data()};
    float* out[2] = {outL.data(), outR.data()};

    auto timeBlock = [&] {
        double ms = 0;
        std::thread audio([&] {
            const auto t0 = std::chrono::steady_clock::now();
            e->processReplacing(e, in, out, 512);
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        });
        audio.join();
        return ms;
    };

    {
        // An edit holding the state lock: the block renders from its copy.
        std::lock_guard<StateLock> g(p->stateLock());
        const uint32_t dry = p->dryBlockCount();
        EXPECT_LT(timeBlock(), 200.0);
        EXPECT_EQ(p->dryBlockCount(), dry);
    }
    {
        // A program switch in progress: the block passes the input through.
        ASSERT_TRUE(p->lockSettings());
        const uint32_t dry = p->dryBlockCount();
        EXPECT_LT(timeBlock(), 200.0);
        p->unlockSettings();
        EXPECT_EQ(p->dryBlockCount(), dry + 1);
        EXPECT_EQ(outL, l);
        EXPECT_EQ(outR, r);
    }
}

}  // namespace
