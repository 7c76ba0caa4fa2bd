// MIDI from the host: control changes move sliders through the learnable
// controller map (kept in the chunk header, so it travels with every chunk),
// program changes select programs 0 to 127.
#include <cstddef>

#include "core/AVyk.h"
#include "core/FieldUnits.h"

namespace vyk {

namespace {

// No host sends more in one block; a count beyond it is not trusted.
constexpr int32_t kMaxEventsPerList = 4096;
// A MIDI event carries its three bytes at this offset into the generic
// event's data.
constexpr size_t kMidiDataInEvent = offsetof(vst::VstMidiEvent, midiData) - offsetof(vst::VstEvent, data);
constexpr int32_t kMidiEventBytes = int32_t(sizeof(vst::VstMidiEvent)) - 2 * int32_t(sizeof(int32_t));

}  // namespace

// Runs on the thread that delivers events, often the audio thread: a control
// change holds stateLock only for itself, and a program change selects with
// no lock of ours held. What the list changed reaches the host from inside
// this call once the list is handled, recorded as automation where the host
// records (see TellHostParameterValues).
int32_t AVyk::processEvents(vst::VstEvents* events) {
    const ProcessingCall call(*this);
    if (!events || events->numEvents <= 0) return 1;
    const HostValues tell(*this);
    const int32_t count = events->numEvents < kMaxEventsPerList ? events->numEvents : kMaxEventsPerList;
    vst::VstEvent* const* list = events->events;
    for (int32_t i = 0; i < count; ++i) {
        const vst::VstEvent* e = list[i];
        if (!e || e->type != vst::kVstMidiType || e->byteSize < kMidiEventBytes) continue;
        const char* midi = e->data + kMidiDataInEvent;
        const uint8_t status = uint8_t(midi[0]);
        const uint8_t d1 = uint8_t(midi[1]) & 0x7F;
        const uint8_t d2 = uint8_t(midi[2]) & 0x7F;
        switch (status & 0xF0) {
        case 0xB0: HandleMidi_CC(status & 0x0F, d1, d2, e->deltaFrames); break;
        case 0xC0: HandleMidi_ProgramChange(status & 0x0F, d1); break;
        default: break;
        }
    }
    return 1;
}

void AVyk::HandleMidi_CC(uint8_t channel, uint8_t controller, uint8_t value, int32_t /*deltaFrames*/) {
    if (controller == kMidiCCNone) return;  // the map's "none" never moves anything
    bool move[kNumSliders] = {};
    {
        std::lock_guard<StateLock> g(stateLock());
        if (Learning) {
            if (IsValidSlider(Learner)) {
                chunkHeader->midiCC[Learner] = controller;
                chunkHeader->midiChannel[Learner] = channel;
            }
            Learning = false;
            Learner = -1;
        }
        // Any channel: the channel is only remembered.
        for (int s = 0; s < kNumSliders; ++s) move[s] = chunkHeader->midiCC[s] == controller;
    }
    const float x = float(value / 127.0);
    for (int s = 0; s < kNumSliders; ++s)
        if (move[s]) setparameter(s, x);
}

void AVyk::HandleMidi_ProgramChange(uint8_t /*channel*/, uint8_t program) { loadpreset(program, SelectedBy::kMidi); }

int32_t AVyk::GetLearner() {
    std::lock_guard<StateLock> g(stateLock());
    return Learner;
}

bool AVyk::IsLearning() {
    std::lock_guard<StateLock> g(stateLock());
    return Learning;
}

void AVyk::SetLearning(bool on) {
    std::lock_guard<StateLock> g(stateLock());
    if (!(Learning && on)) Learner = -1;
    Learning = on;
}

void AVyk::SetLearner(int32_t slider) {
    if (slider < -1 || slider >= kNumSliders) return;
    std::lock_guard<StateLock> g(stateLock());
    Learner = Learning ? slider : -1;
}

void AVyk::ParamMidiSelect(int32_t slider) {
    if (!IsValidSlider(slider)) return;
    std::lock_guard<StateLock> g(stateLock());
    if (!Learning) {
        Learning = true;
        Learner = slider;
    } else if (Learner == slider) {
        Learning = false;
        Learner = -1;
    } else {
        Learner = slider;
    }
}

void AVyk::MidiUnassign() {
    std::lock_guard<StateLock> g(stateLock());
    if (!Learning) return;
    if (IsValidSlider(Learner)) {
        chunkHeader->midiCC[Learner] = kMidiCCNone;
        chunkHeader->midiChannel[Learner] = 0;
    }
    Learning = false;
    Learner = -1;
}

}  // namespace vyk
