/*
 * Tests the hosting loader against small fake plug-ins built as separate fixtures and reached
 * through their FAKE_*_PATH paths. Each fake answers a private query opcode with what it has
 * recorded, such as the rate it saw while being created, and a second private opcode makes it call
 * the host callback with arguments the test chooses. The tests use these two routes to check that
 * HostedPlugin refuses unusable files with one-line errors, answers host requests for each
 * instance separately, logs automation from many threads, renders across block edges with a tail,
 * and wraps chunks, texts and MIDI.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/tools/fixtures/FakePlugin.h"
#include "tools/HostLoader.h"

using vykhost::HostedPlugin;
using vykhost::HostEvent;

namespace {

// A failed load records a test failure with the loader's message but still returns null, so each
// caller follows it with ASSERT_TRUE before use.
std::unique_ptr<HostedPlugin> mustLoad(const char* path) {
    std::string error;
    auto plugin = HostedPlugin::load(path, &error);
    EXPECT_TRUE(plugin) << error;
    return plugin;
}

intptr_t query(const HostedPlugin& p, fake::Query q) { return p.dispatch(fake::kQueryOpcode, q); }

// Makes the effect call the host with `opcode`.
intptr_t callHost(const HostedPlugin& p, int32_t opcode, int32_t index = 0, void* ptr = nullptr, float opt = 0) {
    // The arguments go through unchanged; the fake hands them to the host callback and returns the
    // host's answer, so the result is what the host said.
    return p.dispatch(fake::kCallHostOpcode, opcode, index, ptr, opt);
}

TEST(HostLoader, RefusesWhatIsNotAUsablePlugin) {
    // The process id keeps parallel runs from sharing a file; the file holds plain text, so the
    // loader has to reject it as no plug-in.
    const std::string text = testing::TempDir() + std::to_string(getpid()) + "-vyk_not_a_plugin.so";
    FILE* f = fopen(text.c_str(), "w");
    ASSERT_TRUE(f);
    fputs("just text\n", f);
    fclose(f);

    struct Case {
        std::string path;
        const char* why;
    };
    // Each case pairs a path with a piece of the error the loader must give; every message must
    // also stay on one line.
    const Case cases[] = {
        {testing::TempDir() + std::to_string(getpid()) + "-vyk_missing.so", "No such file"},
        {testing::TempDir(), "not a regular file"},
        {text, "not a VST plug-in"},
        {FAKE_no_entry_PATH, "no VSTPluginMain or main entry"},
        {FAKE_null_effect_PATH, "created no effect"},
        {FAKE_bad_magic_PATH, "wrong magic"},
        {FAKE_huge_io_PATH, "1048576 inputs"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(HostedPlugin::load(c.path, &error)) << c.path;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.path << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    remove(text.c_str());
}

TEST(HostLoader, FindsTheOlderMainEntry) {
    auto p = mustLoad(FAKE_main_only_PATH);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->effectName(), "Fake");
    EXPECT_EQ(p->effect()->uniqueID, vst::FourCC('F', 'A', 'K', 'E'));
}

// The effect asks for the host's version and rate from inside its entry
// point, with no effect record yet.
TEST(HostLoader, AnswersCallsMadeDuringCreation) {
    auto p = mustLoad(FAKE_ok_PATH);
    ASSERT_TRUE(p);
    // No sample rate has been set yet, so 44100 is the rate the host reports by default while the
    // effect is still inside its entry point.
    EXPECT_EQ(query(*p, fake::kVersionAtCreation), 2400);
    EXPECT_EQ(query(*p, fake::kRateAtCreation), 44100);
}

TEST(HostLoader, EachInstanceHasItsOwnHost) {
    auto a = mustLoad(FAKE_ok_PATH);
    auto b = mustLoad(FAKE_ok_PATH);
    ASSERT_TRUE(a && b);
    a->setSampleRate(44100.0f);
    b->setSampleRate(96000.0f);
    b->setBlockSize(64);
    EXPECT_EQ(callHost(*a, vst::audioMasterGetSampleRate), 44100);
    EXPECT_EQ(callHost(*b, vst::audioMasterGetSampleRate), 96000);
    // Only b had its block size set, so a still reports the default of 512.
    EXPECT_EQ(callHost(*a, vst::audioMasterGetBlockSize), 512);
    EXPECT_EQ(callHost(*b, vst::audioMasterGetBlockSize), 64);
    EXPECT_EQ(query(*b, fake::kRate), 96000);
    EXPECT_EQ(query(*b, fake::kBlockSize), 64);
    // Automation from a must land in a's log alone, which shows the host state is not shared.
    callHost(*a, vst::audioMasterAutomate, 1, nullptr, 0.5f);
    EXPECT_EQ(a->events().size(), 1u);
    EXPECT_TRUE(b->events().empty());
}

TEST(HostLoader, AnswersTheHostRequests) {
    auto p = mustLoad(FAKE_ok_PATH);
    ASSERT_TRUE(p);
    EXPECT_EQ(callHost(*p, vst::audioMasterVersion), 2400);
    EXPECT_EQ(callHost(*p, vst::audioMasterGetVendorVersion), HostedPlugin::kVendorVersion);
    EXPECT_EQ(callHost(*p, vst::audioMasterCurrentId), 0);
    // Any opcode the host does not know is answered with 0.
    EXPECT_EQ(callHost(*p, 9999), 0);

    // Texts stay inside the 64 bytes the convention gives.
    const std::string longest(vst::kMaxVendorStrLen, 'x');
    for (int32_t op : {vst::audioMasterGetVendorString, vst::audioMasterGetProductString}) {
        // The buffer has 8 bytes beyond the 64 the convention allows, filled with 0x5A; the loop
        // after the call checks that none of those guard bytes were written.
        char buf[vst::kMaxVendorStrLen + 8];
        memset(buf, 0x5A, sizeof buf);
        EXPECT_EQ(callHost(*p, op, 0, buf), 1);
        EXPECT_STREQ(buf, op == vst::audioMasterGetVendorString ? "Vykarion Test Host" : "vykhost");
        for (size_t i = vst::kMaxVendorStrLen; i < sizeof buf; ++i) EXPECT_EQ(buf[i], 0x5A);
    }
    // With a null buffer the host writes nothing and answers 0.
    EXPECT_EQ(callHost(*p, vst::audioMasterGetVendorString, 0, nullptr), 0);

    struct CanDo {
        const char* what;
        intptr_t answer;
    };
    // Only exact strings count: "sendVstMidiEvents", with its extra s, gets 0, and so does the
    // empty string.
    for (const CanDo& c : {CanDo{"sendVstEvents", 1}, CanDo{"sendVstMidiEvent", 1}, CanDo{"sendVstTimeInfo", 1},
                           CanDo{"sendVstMidiEvents", 0}, CanDo{"sizeWindow", 0}, CanDo{"", 0}}) {
        std::string what(c.what);
        EXPECT_EQ(callHost(*p, vst::audioMasterCanDo, 0, what.data()), c.answer) << c.what;
    }
    EXPECT_EQ(callHost(*p, vst::audioMasterCanDo, 0, nullptr), 0);

    p->setSampleRate(48000.0f);
    // The host returns the address of its time record as an intptr_t, which is cast back to a
    // pointer here.
    auto* time = reinterpret_cast<const vst::VstTimeInfo*>(callHost(*p, vst::audioMasterGetTime));
    ASSERT_TRUE(time);
    EXPECT_EQ(time->tempo, 120.0);
    EXPECT_EQ(time->sampleRate, 48000.0);
    EXPECT_TRUE(time->flags & vst::kVstTempoValid);
    // The tempo as set, answered on the thread that asks (an audio thread),
    // in a record of that thread's own.
    p->setTempo(90.5);
    const vst::VstTimeInfo* audioTime = nullptr;
    double audioTempo = 0.0;
    // A call from another thread must get the tempo just set, in a record of its own, so its
    // address must differ from the main thread's.
    std::thread audio([&] {
        audioTime = reinterpret_cast<const vst::VstTimeInfo*>(callHost(*p, vst::audioMasterGetTime));
        if (audioTime) audioTempo = audioTime->tempo;
    });
    audio.join();
    EXPECT_EQ(audioTempo, 90.5);
    EXPECT_NE(audioTime, time);
    time = reinterpret_cast<const vst::VstTimeInfo*>(callHost(*p, vst::audioMasterGetTime));
    EXPECT_EQ(time->tempo, 90.5);
    // With time info turned off, the host answers 0, which is a null record.
    p->setTimeInfoEnabled(false);
    EXPECT_EQ(callHost(*p, vst::audioMasterGetTime), 0);

    for (int i = 0; i < 3; ++i) callHost(*p, vst::audioMasterUpdateDisplay);
    callHost(*p, vst::audioMasterIOChanged);
    EXPECT_EQ(p->updateDisplayCount(), 3);
    EXPECT_EQ(p->ioChangedCount(), 1);
}

// A display update asked for on the thread that processes audio is told
// apart from one on any other thread.
TEST(HostLoader, CountsDisplayUpdatesOnTheAudioThread) {
    auto p = mustLoad(FAKE_ok_PATH);
    ASSERT_TRUE(p);
    // The block is sized from the effect's own input and output counts, with 64 frames.
    vykhost::AudioBlock block(p->effect()->numInputs, p->effect()->numOutputs, 64);
    std::thread audio([&] {
        // The test expects process on this thread to make the update that follows count as one on
        // the audio thread; the update from the main thread below adds only to the total.
        p->process(block, 64);
        callHost(*p, vst::audioMasterUpdateDisplay);
    });
    audio.join();
    callHost(*p, vst::audioMasterUpdateDisplay);
    EXPECT_EQ(p->updateDisplayCount(), 2);
    EXPECT_EQ(p->updateDisplayOnAudioThreadCount(), 1);
}

TEST(HostLoader, RecordsAutomationAndEditGestures) {
    auto p = mustLoad(FAKE_ok_PATH);
    ASSERT_TRUE(p);
    callHost(*p, vst::audioMasterBeginEdit, 3);
    callHost(*p, vst::audioMasterAutomate, 3, nullptr, 0.25f);
    callHost(*p, vst::audioMasterEndEdit, 3);
    const std::vector<HostEvent> events = p->events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, HostEvent::BeginEdit);
    EXPECT_EQ(events[1].kind, HostEvent::Automate);
    EXPECT_EQ(events[1].index, 3);
    EXPECT_EQ(events[1].value, 0.25f);
    EXPECT_EQ(events[2].kind, HostEvent::EndEdit);
    EXPECT_EQ(events[2].index, 3);
    p->clearEvents();
    EXPECT_TRUE(p->events().empty());

    // From several threads at once nothing is lost or mixed up, and a full
    // log counts what it could not keep.
    std::vector<std::thread> threads;
    // 4 threads each send 2500 automations, 10000 in all; the log keeps 8192 of them and counts
    // the other 1808 as dropped.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&p, t] {
            for (int i = 0; i < 2500; ++i) callHost(*p, vst::audioMasterAutomate, t, nullptr, float(i));
        });
    for (auto& t : threads) t.join();
    const std::vector<HostEvent> many = p->events();
    EXPECT_EQ(many.size(), 8192u);
    EXPECT_EQ(p->droppedEvents(), 10000 - 8192);
    for (const HostEvent& e : many) {
        EXPECT_EQ(e.kind, HostEvent::Automate);
        EXPECT_TRUE(e.index >= 0 && e.index < 4);
    }
}

// out[n] = gain * in[n - 1] carries one sample across every block edge and
// into the tail; mono input feeds both channels.
TEST(HostLoader, RenderChainsBlocksAndAddsTheTail) {
    // Both fakes are run with blocks of 1, 7, 512 and 4096 frames; the largest is longer than the
    // whole signal.
    for (const char* path : {FAKE_ok_PATH, FAKE_accumulating_PATH}) {
        for (int32_t block : {1, 7, 512, 4096}) {
            auto p = mustLoad(path);
            ASSERT_TRUE(p);
            p->open();
            p->setSampleRate(44100.0f);
            p->setBlockSize(block);
            p->setProgram(1);  // gain 0.5
            p->resume();
            std::vector<float> mono(1000);
            for (size_t i = 0; i < mono.size(); ++i) mono[i] = float(i + 1);
            // A tail of 3 gives 1003 frames. Input 1..1000 at gain 0.5 comes out one frame late:
            // out[0] is 0, out[1000] is 500, and out[1001] is 0 because the input ends at frame
            // 999.
            const auto out = p->render({mono}, 3, block);
            ASSERT_EQ(out.size(), 2u);
            for (const auto& channel : out) {
                ASSERT_EQ(channel.size(), 1003u);
                EXPECT_EQ(channel[0], 0.0f);
                for (size_t i = 1; i <= 1000; ++i) ASSERT_EQ(channel[i], 0.5f * float(i)) << path << " " << block;
                EXPECT_EQ(channel[1001], 0.0f);
            }
            // The number of blocks is the ceiling of 1003 / block: 7 frames need 144 blocks, since
            // 143 × 7 is 1001, and 4096 frames need 1.
            EXPECT_EQ(query(*p, fake::kBlocks), (1003 + block - 1) / block);
        }
    }
}

TEST(HostLoader, ChunksAndTheirFaults) {
    auto p = mustLoad(FAKE_ok_PATH);
    ASSERT_TRUE(p);
    // The program chunk of program 2 is 12 bytes; restoring it while program 0 is current brings
    // back program 2.
    p->setProgram(2);
    std::vector<uint8_t> chunk;
    std::string error;
    ASSERT_TRUE(p->getChunk(true, &chunk, &error)) << error;
    EXPECT_EQ(chunk.size(), 12u);
    p->setProgram(0);
    EXPECT_EQ(p->setChunk(chunk, true), 1);
    EXPECT_EQ(p->getProgram(), 2);
    EXPECT_EQ(p->setChunk(chunk, false), 0);  // a program chunk is no bank

    auto bad = mustLoad(FAKE_bad_chunk_PATH);
    ASSERT_TRUE(bad);
    // This fake reports a chunk size of -12, and the loader's error must quote that size.
    EXPECT_FALSE(bad->getChunk(true, &chunk, &error));
    EXPECT_NE(error.find("-12 bytes"), std::string::npos) << error;
    EXPECT_FALSE(bad->getChunk(false, &chunk, &error));
    EXPECT_NE(error.find("no bank chunk data"), std::string::npos) << error;
}

TEST(HostLoader, WrapsTheEffectsAnswers) {
    auto p = mustLoad(FAKE_ok_PATH);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->vendorString(), "Vykarion Tests");
    EXPECT_EQ(p->productString(), "Fake");
    EXPECT_EQ(p->vendorVersion(), 42);
    EXPECT_EQ(p->vstVersion(), 2400);
    EXPECT_EQ(p->plugCategory(), 1);
    EXPECT_EQ(p->canDo("receiveVstMidiEvent"), 1);
    EXPECT_EQ(p->canDo("receiveVstMidiEvents"), -1);

    vst::VstPinProperties pin;
    EXPECT_TRUE(p->inputProperties(1, &pin));
    EXPECT_STREQ(pin.label, "Fake in 2");
    EXPECT_EQ(pin.flags, 3);
    // For a pin that does not exist the wrapper returns false and clears the label, so nothing
    // from the earlier call is left in the record.
    EXPECT_FALSE(p->outputProperties(2, &pin));
    EXPECT_EQ(pin.label[0], '\0');  // cleared, not left from before

    p->setParameter(0, 0.75f);
    EXPECT_EQ(p->getParameter(0), 0.75f);
    EXPECT_EQ(p->parameterName(0), "Gain");
    EXPECT_EQ(p->parameterDisplay(0), "0.75");
    EXPECT_EQ(p->parameterLabel(1), "smp");

    std::string name;
    EXPECT_TRUE(p->programNameIndexed(2, &name));
    EXPECT_EQ(name, "Caf\xC3\xA9");
    EXPECT_FALSE(p->programNameIndexed(3, &name));
    p->setProgram(1);
    EXPECT_EQ(p->programName(), "Half");

    // Each event gives a delta, a status and two data bytes. The fake reports the last event as
    // status << 16 | data1 << 8 | data2, so 0xC0 and 12 give 0xC00C00, with delta 5.
    EXPECT_EQ(p->processEvents({{0, 0xB0, 7, 100}, {5, 0xC0, 12, 0}}), 1);
    EXPECT_EQ(query(*p, fake::kMidiEvents), 2);
    EXPECT_EQ(query(*p, fake::kLastMidi), 0xC00C00);
    EXPECT_EQ(query(*p, fake::kLastDelta), 5);
    // An empty event list is still answered with 1.
    EXPECT_EQ(p->processEvents({}), 1);
}

}  // namespace
