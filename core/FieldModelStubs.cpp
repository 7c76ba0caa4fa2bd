// Placeholders for the module field model, sliders, tempo sync and MIDI
// until they land: the plug-in links, shows unlinked sliders and passes MIDI.
#include <cstring>

#include "core/AVyk.h"

namespace vyk {

void AVyk::setParameter(int32_t, float) {}
float AVyk::getParameter(int32_t) { return 0.0f; }
void AVyk::getParameterLabel(int32_t, char* label) { label[0] = 0; }
void AVyk::getParameterDisplay(int32_t, char* text) { std::strcpy(text, " "); }
void AVyk::getParameterName(int32_t, char* text) { std::strcpy(text, "---"); }
void AVyk::UpdateParameters() {}
void AVyk::TempoSync() { tempoSyncOn = true; }
void AVyk::TempoSyncUndo() { tempoSyncOn = false; }
bool AVyk::getTempoSync() { return tempoSyncOn; }
int32_t AVyk::processEvents(vst::VstEvents*) { return 1; }

}  // namespace vyk
