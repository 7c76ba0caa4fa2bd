// The core's news from other threads while the editor idles on its own:
// MIDI program changes and automation from a host thread, clipping blocks
// from an audio thread. Every view change happens in idle on the editor's
// thread; run under ThreadSanitizer this shows there is no race.
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "tests/editor/EditorFixture.h"

namespace vyk::test {
namespace {

using EditorThreads = EditorTest;

TEST_F(EditorThreads, OtherThreadsNewsArrivesAtTheNextIdle) {
    // Learn controller 7 for slider 0, so that control changes move it.
    editor->controlMidiSelect(0);
    SendMidi(*p.fx, 0xB0, 7, 0);
    std::atomic<bool> stop{false}, hostDone{false};
    std::thread audio([&] {
        std::vector<float> in(128, 0.95f), outL(128), outR(128);
        float* ins[2] = {in.data(), in.data()};
        float* outs[2] = {outL.data(), outR.data()};
        // A block every few milliseconds, as a host's audio thread renders.
        while (!stop.load()) {
            p->processReplacing(ins, outs, 128);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    std::thread host([&] {
        for (int i = 0; i < 200; ++i) {
            SendMidi(*p.fx, 0xC0, uint8_t(i % 120), 0);
            SendMidi(*p.fx, 0xB0, 7, uint8_t(i % 128));
            p->setParameter(1, float(i % 10) / 10.0f);
            if (i % 50 == 0) p->clearClipLight();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        SendMidi(*p.fx, 0xC0, 84, 0);
        hostDone.store(true);
    });
    // The user switches pages now and then while the news comes in.
    for (int i = 0; i < 64 || !hostDone.load(); ++i) {
        editor->idle();
        if (i % 16 == 15) click(Centre(editor->isMainPageShown() ? editor->mainPageButton : editor->modulePageButton));
    }
    host.join();
    stop.store(true);
    audio.join();
    editor->idle();
    if (!editor->isMainPageShown()) click(Centre(editor->modulePageButton));

    // Whatever came last is what the pages show.
    EXPECT_EQ(p->getProgram(), 84);
    const int32_t c = p->GetPresetCategoryIndex();
    EXPECT_EQ(editor->categoryList->selectedItem, c);
    EXPECT_EQ(editor->presetList->selectedItem, 84 - p->presetCategories[c].first);
    for (int32_t s = 0; s < kNumSliders; ++s) {
        EXPECT_EQ(editor->sliders[s]->isActive(), p->IsSliderActive(s)) << s;
        if (p->IsSliderActive(s)) {
            EXPECT_FLOAT_EQ(editor->sliders[s]->getValue(), p->getParameter(s)) << s;
        }
    }
    EXPECT_EQ(editor->clipIndicator->getValue(), p->clipLightOn() ? 1.0f : 0.0f);
}

}  // namespace
}  // namespace vyk::test
