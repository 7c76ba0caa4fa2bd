// The plug-in's only exported entries, and the composition of the core with
// its editor.
#include <new>

#include "core/AVyk.h"
#include "editor/VykEditor.h"

// The core and its editor: the editor registers itself with the effect (and
// so sets the "has editor" flag) before the host sees the effect. Nothing
// here touches a display; that waits for the host to open the editor.
vst::AudioEffect* createEffectInstance(vst::HostCallback audioMaster) {
    auto* effect = new vyk::AVyk(audioMaster);
    try {
        new vyk::VykEditor(effect);
    } catch (...) {
        delete effect;
        throw;
    }
    return effect;
}

namespace {

vst::AEffect* CreateEffect(vst::HostCallback audioMaster) {
    if (!audioMaster || audioMaster(nullptr, vst::audioMasterVersion, 0, 0, nullptr, 0.0f) == 0) return nullptr;
    try {
        vst::AudioEffect* effect = createEffectInstance(audioMaster);
        return effect ? effect->getAeffect() : nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;  // the host reports a plug-in that failed to load
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) vst::AEffect* VSTPluginMain(vst::HostCallback audioMaster) {
    return CreateEffect(audioMaster);
}

// Older Linux hosts look only for an entry named "main".
extern "C" __attribute__((visibility("default"))) vst::AEffect* VykLegacyMain(vst::HostCallback audioMaster) __asm__(
    "main");
extern "C" vst::AEffect* VykLegacyMain(vst::HostCallback audioMaster) { return CreateEffect(audioMaster); }
