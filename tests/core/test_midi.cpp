// MIDI control: the learn state machine, control changes moving learned
// sliders through their curves on any channel, program changes, and event
// lists no host should send.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "tests/core/PluginFixture.h"

using namespace vyk;
using namespace vyk::test;

namespace {

// A host's event list: a count and that many pointers (null allowed).
struct EventList {
    std::vector<intptr_t> words;
    EventList(int32_t count, const std::vector<vst::VstMidiEvent*>& events) : words(2 + events.size(), 0) {
        std::memcpy(words.data(), &count, sizeof count);
        for (size_t i = 0; i < events.size(); ++i) words[2 + i] = reinterpret_cast<intptr_t>(events[i]);
    }
    explicit EventList(std::vector<vst::VstMidiEvent*> events) : EventList(int32_t(events.size()), events) {}
    vst::VstEvents* get() { return reinterpret_cast<vst::VstEvents*>(words.data()); }
};

int32_t Send(Plugin& p, std::vector<vst::VstMidiEvent> events) {
    std::vector<vst::VstMidiEvent*> ptrs;
    for (auto& e : events) ptrs.push_back(&e);
    EventList list(ptrs);
    return p->processEvents(list.get());
}

struct LearnStep {
    const char* what;
    std::function<void(AVyk&)> act;
    bool learning;
    int32_t learner;
};

TEST(Midi, LearnStateMachine) {
    // clang-format off
    const LearnStep steps[] = {
        {"start", [](AVyk&) {}, false, -1},
        {"learn click on 2", [](AVyk& a) { a.ParamMidiSelect(2); }, true, 2},
        {"learn click on 2 again ends", [](AVyk& a) { a.ParamMidiSelect(2); }, false, -1},
        {"learn click on 5", [](AVyk& a) { a.ParamMidiSelect(5); }, true, 5},
        {"learn click on 3 moves it", [](AVyk& a) { a.ParamMidiSelect(3); }, true, 3},
        {"click outside the sliders", [](AVyk& a) { a.ParamMidiSelect(7); a.ParamMidiSelect(-1); }, true, 3},
        {"learner set", [](AVyk& a) { a.SetLearner(6); }, true, 6},
        {"learner set outside", [](AVyk& a) { a.SetLearner(7); a.SetLearner(-2); }, true, 6},
        {"learning on stays on", [](AVyk& a) { a.SetLearning(true); }, true, 6},
        {"learner none", [](AVyk& a) { a.SetLearner(-1); }, true, -1},
        {"learning off", [](AVyk& a) { a.SetLearning(false); }, false, -1},
        {"learner while off", [](AVyk& a) { a.SetLearner(2); }, false, -1},
        {"learning on starts with no learner", [](AVyk& a) { a.SetLearning(true); }, true, -1},
        {"a controller ends learning without a learner",
         [](AVyk& a) { a.HandleMidi_CC(0, 7, 100, 0); }, false, -1},
        {"learn click on 1, unassign", [](AVyk& a) { a.ParamMidiSelect(1); a.MidiUnassign(); }, false, -1},
        {"unassign while off", [](AVyk& a) { a.MidiUnassign(); }, false, -1},
    };
    // clang-format on
    Plugin p;
    for (int s = 0; s < kNumSliders; ++s) p->chunkHeader->midiCC[s] = uint8_t(30 + s);
    for (const LearnStep& step : steps) {
        step.act(*p.fx);
        EXPECT_EQ(p->IsLearning(), step.learning) << step.what;
        EXPECT_EQ(p->GetLearner(), step.learner) << step.what;
    }
    // Only the unassign with slider 1 learning touched the map.
    for (int s = 0; s < kNumSliders; ++s) {
        EXPECT_EQ(p->chunkHeader->midiCC[s], s == 1 ? kMidiCCNone : 30 + s) << s;
        EXPECT_EQ(p->chunkHeader->midiChannel[s], 0) << s;
    }
}

TEST(Midi, ControlChangesMoveLearnedSlidersThroughTheirCurves) {
    Plugin p;
    EditorSpy spy(*p.fx);
    ourSettingsRecord& r = p.blank();
    SetSlider(r, 2, {{{LinkFromField(0, kFieldTC), 1.0f}}, 20, 2000, 20, "Lowpass Freq Hz"});
    SetSlider(r, 4, {{{LinkFromField(0, kFieldQ), 1.0f}}, 0, 100, 50, "Lowpass Q"});
    r.process[0] = kProcLowPass;  // slider 2's master: the cubic curve

    p->ParamMidiSelect(2);
    EXPECT_EQ(Send(p, {MidiEvent(0xB5, 7, 127)}), 1);  // channel 5
    EXPECT_FALSE(p->IsLearning());
    EXPECT_EQ(p->chunkHeader->midiCC[2], 7);
    EXPECT_EQ(p->chunkHeader->midiChannel[2], 5);
    EXPECT_EQ(r.panel.sliderCurrent[2], 2000.0f);  // the message that ended learning moved it
    EXPECT_TRUE(p->sliderChanged[2]);
    ASSERT_FALSE(spy.poll().params.empty());
    EXPECT_EQ(spy.poll().params.back(), std::make_pair(int32_t(2), 1.0f));

    // Any channel moves it; the value goes through the cubic curve.
    Send(p, {MidiEvent(0xB9, 7, 64)});
    const float x = float(64 / 127.0);
    ASSERT_EQ(spy.poll().params.back().first, 2);
    EXPECT_NEAR(spy.params.back().second, x, 1e-6);
    EXPECT_FLOAT_EQ(r.panel.sliderCurrent[2], 20.0f + float(1980.0 * std::pow(double(x), 3.0)));
    EXPECT_NEAR(p->getParameter(2), x, 1e-6);

    // A second slider learns the same controller: both move.
    p->ParamMidiSelect(4);
    Send(p, {MidiEvent(0xB0, 7, 0)});
    EXPECT_EQ(r.panel.sliderCurrent[2], 20.0f);
    EXPECT_EQ(r.panel.sliderCurrent[4], 0.0f);
    Send(p, {MidiEvent(0xB3, 7, 127)});
    EXPECT_EQ(r.panel.sliderCurrent[4], 100.0f);
    EXPECT_EQ(p->chunkHeader->midiChannel[4], 0);

    // Controller 123 neither ends learning nor moves anything; an
    // unassigned controller moves nothing.
    p->ParamMidiSelect(5);
    const size_t told = spy.poll().params.size();
    Send(p, {MidiEvent(0xB0, kMidiCCNone, 0)});
    EXPECT_TRUE(p->IsLearning());
    EXPECT_EQ(p->GetLearner(), 5);
    p->SetLearning(false);
    Send(p, {MidiEvent(0xB0, 8, 0)});
    EXPECT_EQ(r.panel.sliderCurrent[4], 100.0f);
    EXPECT_EQ(spy.poll().params.size(), told);
    EXPECT_EQ(p->chunkHeader->midiCC[5], kMidiCCNone);

    // The host hears MIDI's moves as automation, once the list is handled:
    // last both sliders at their maximum. Selection keeps the map.
    const auto& heard = p.host.automation;
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[heard.size() - 2], std::make_pair(int32_t(2), 1.0f));
    EXPECT_EQ(heard.back(), std::make_pair(int32_t(4), 1.0f));
    ASSERT_TRUE(p->loadpreset(1));
    EXPECT_EQ(p->chunkHeader->midiCC[2], 7);
    EXPECT_EQ(p->chunkHeader->midiCC[4], 7);
}

TEST(Midi, ProgramChangesSelectPrograms0To127) {
    Plugin p;
    for (int n = 127; n >= 0; --n) {
        EXPECT_EQ(Send(p, {MidiEvent(uint8_t(0xC0 | (n % 16)), uint8_t(n))}), 1);
        EXPECT_EQ(p->presetIndex, n);
        EXPECT_EQ(p->getProgram(), n);
    }
    // Data bytes are seven bits: 0x80 | 5 is program 5.
    Send(p, {MidiEvent(0xC0, 0x85)});
    EXPECT_EQ(p->presetIndex, 5);
}

// Whatever the host, it hears of a program MIDI selected, never on the audio
// thread: with no editor open, from its next call other than event delivery.
TEST(Midi, ProgramChangeOnTheAudioThreadLeavesTheHostRefreshToAnother) {
    Plugin p;
    EditorSpy spy(*p.fx);
    std::thread audio([&] {
        tCurrentHost = &p.host;
        p.block();
        Send(p, {MidiEvent(0xC3, 17)});
        tCurrentHost = nullptr;
    });
    audio.join();
    EXPECT_EQ(p->presetIndex, 17);
    EXPECT_EQ(spy.poll().newProgram, 1);
    EXPECT_EQ(p.host.updateDisplayCalls, 0);
    vst::AEffect* e = p->getAeffect();
    vst::VstEvents none{};
    // Event delivery on a thread new to the instance, as an audio thread's.
    std::thread([&] { e->dispatcher(e, vst::effProcessEvents, 0, 0, &none, 0); }).join();
    EXPECT_EQ(p.host.updateDisplayCalls, 0);
    e->dispatcher(e, vst::effGetProgram, 0, 0, nullptr, 0);  // the next host call from its own thread
    EXPECT_EQ(p.host.updateDisplayCalls, 1);
    e->dispatcher(e, vst::effGetProgram, 0, 0, nullptr, 0);
    EXPECT_EQ(p.host.updateDisplayCalls, 1);

    // Once an editor has opened and closed, only a call on its thread.
    p->setEditorShown(true);
    p->setEditorShown(false);
    std::thread([&] { Send(p, {MidiEvent(0xC3, 18)}); }).join();
    std::thread worker([&] {
        tCurrentHost = &p.host;
        e->dispatcher(e, vst::effGetChunk, 1, 0, nullptr, 0);  // a host saving on a thread of its own
        tCurrentHost = nullptr;
    });
    worker.join();
    EXPECT_EQ(p.host.updateDisplayCalls, 1);
    e->dispatcher(e, vst::effGetProgram, 0, 0, nullptr, 0);
    EXPECT_EQ(p.host.updateDisplayCalls, 2);
}

TEST(Midi, MalformedEventListsAreSkipped) {
    Plugin p;
    ourSettingsRecord& r = p.blank();
    SetSlider(r, 0, {{{LinkFromField(0, kFieldTC), 1.0f}}, 0, 127, 0, "t"});
    p->chunkHeader->midiCC[0] = 7;
    auto moved = [&](float to) { return r.panel.sliderCurrent[0] == to; };

    EXPECT_EQ(p->processEvents(nullptr), 1);
    vst::AEffect* e = p->getAeffect();
    EXPECT_EQ(e->dispatcher(e, vst::effProcessEvents, 0, 0, nullptr, 0), 0);

    vst::VstMidiEvent cc = MidiEvent(0xB0, 7, 99);
    for (int32_t count : {0, -1, INT32_MIN}) {
        EventList list(count, {&cc});
        EXPECT_EQ(p->processEvents(list.get()), 1);
        EXPECT_TRUE(moved(0)) << count;
    }

    // Null entries, other event types and short events are passed over;
    // the good event behind them still acts.
    vst::VstMidiEvent sysex = MidiEvent(0xB0, 7, 11);
    sysex.type = 6;
    vst::VstMidiEvent shortEvent = MidiEvent(0xB0, 7, 12);
    shortEvent.byteSize = 8;
    vst::VstMidiEvent zeroSize = MidiEvent(0xB0, 7, 13);
    zeroSize.byteSize = 0;
    vst::VstMidiEvent noteOn = MidiEvent(0x90, 7, 14);
    vst::VstMidiEvent highBits = MidiEvent(0xB0, 0x87, 0x80 | 50);  // data bytes keep their low seven bits
    {
        EventList list({nullptr, &sysex, &shortEvent, nullptr, &zeroSize, &noteOn});
        p->processEvents(list.get());
        EXPECT_TRUE(moved(0));
        EventList good({nullptr, &sysex, &highBits, nullptr});
        p->processEvents(good.get());
        EXPECT_TRUE(moved(50));
    }
    vst::VstMidiEvent minimal = MidiEvent(0xB0, 7, 60);
    minimal.byteSize = int32_t(sizeof minimal) - 8;
    {
        EventList list({&minimal});
        p->processEvents(list.get());
        EXPECT_TRUE(moved(60));
    }

    // A count far beyond the list: only what a host could send is read.
    std::vector<vst::VstMidiEvent*> many(4096, nullptr);
    vst::VstMidiEvent last = MidiEvent(0xB0, 7, 70);
    many[0] = &cc;
    many[4095] = &last;
    EventList huge(INT32_MAX, many);
    EXPECT_EQ(e->dispatcher(e, vst::effProcessEvents, 0, 0, huge.get(), 0), 1);
    EXPECT_TRUE(moved(70));
}

TEST(Midi, ControllerOnAnUnlinkedSliderStillAppliesTheLimiterRule) {
    Plugin p;
    ASSERT_TRUE(p->loadpreset(164));
    p->setParameter(0, 5.0f / 75.0f);  // slider 0 at 30
    p.block();
    EXPECT_EQ(p->limiterThreshold(), 0.5f);
    p->chunkHeader->midiCC[3] = 20;
    const float before = p.program().panel.sliderCurrent[3];
    Send(p, {MidiEvent(0xB0, 20, 90)});
    EXPECT_EQ(p.program().panel.sliderCurrent[3], before);
    EXPECT_NEAR(p->limiterThreshold(), 0.3f, 1e-6);
}

}  // namespace
