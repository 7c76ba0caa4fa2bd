// Private requests a development host or a test may send through the
// vendor-specific opcode. No real host uses these codes; they let the test
// host reach what no host interface shows.
#pragma once

#include <cstdint>

#include "platform/vst/VstAbi.h"

namespace vyk {

constexpr int32_t effVendorSpecific = 50;
constexpr int32_t kHookIndex = vst::FourCC('V', 'y', 'k', 'T');

enum HookCommand : intptr_t {
    kHookHoldLock = 1,          // try to hold the program lock from this thread: 1 when held
    kHookReleaseLock = 2,       // release it again (same thread)
    kHookClipLightCount = 3,    // how often the clip indicator was lit
    kHookExportProgram = 4,     // write the current program as bank source to the home folder: 1
    kHookSeedNoise = 5,         // seed the engine's noise from the uint32_t at ptr, so renders repeat: 1
    kHookRenderEditor = 6,      // draw the editor into the PNG file at ptr (a path), headless if closed: 1
    kHookEditorInput = 7,       // fill the EditorInputCounts at ptr: 1 when the instance has an editor
    kHookOpenChooser = 8,       // open the legacy file chooser in the open editor: 1 when it shows
    kHookRenderModulePage = 9,  // draw the module page into the PNG file at ptr (a path), only while closed: 1
};

// Input the editor's frames have dispatched since the editor was made.
struct EditorInputCounts {
    int32_t presses;
    int32_t releases;
    int32_t moves;
    int32_t keys;
};

}  // namespace vyk
