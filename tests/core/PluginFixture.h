// An instance of the plug-in object driven directly, with a host callback
// that answers like a plain host and records what the plug-in asks of it.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/AVyk.h"

namespace vyk::test {

struct FakeHost {
    float sampleRate = 44100.0f;
    std::string vendor = "Test Host";
    int updateDisplayCalls = 0;
    std::vector<std::pair<int32_t, float>> automation;

    static intptr_t Callback(vst::AEffect* effect, int32_t opcode, int32_t index, intptr_t value, void* ptr,
                             float opt);
};

// The host of the instance being constructed or used on this thread.
inline thread_local FakeHost* tCurrentHost = nullptr;

inline intptr_t FakeHost::Callback(vst::AEffect*, int32_t opcode, int32_t index, intptr_t, void* ptr, float opt) {
    FakeHost* h = tCurrentHost;
    switch (opcode) {
    case vst::audioMasterVersion: return vst::kVstVersion;
    case vst::audioMasterGetVendorString:
        if (!h) return 0;
        std::snprintf(static_cast<char*>(ptr), 65, "%s", h->vendor.c_str());
        return 1;
    case vst::audioMasterUpdateDisplay:
        if (h) ++h->updateDisplayCalls;
        return 1;
    case vst::audioMasterAutomate:
        if (h) h->automation.emplace_back(index, opt);
        return 1;
    default: return 0;
    }
}

struct EditorSpy : EditorLink {
    int clipOn = 0, clipOff = 0, newProgram = 0, names = 0;
    std::vector<std::pair<int32_t, float>> params;
    void setParameter(int32_t index, float value) override { params.emplace_back(index, value); }
    void setClipLight(int32_t on) override { (on ? clipOn : clipOff)++; }
    void updateNewProgram() override { ++newProgram; }
    void updateProgramName(int32_t, const char*) override { ++names; }
};

struct Plugin {
    FakeHost host;
    std::unique_ptr<AVyk> fx;
    explicit Plugin(float rate = 44100.0f, int32_t block = 512) {
        host.sampleRate = rate;
        tCurrentHost = &host;
        fx = std::make_unique<AVyk>(&FakeHost::Callback);
        fx->setSampleRate(rate);
        fx->setBlockSize(block);
        fx->resume();
    }
    ~Plugin() {
        fx.reset();
        tCurrentHost = nullptr;
    }
    AVyk* operator->() { return fx.get(); }
    ourSettingsRecord& program() { return *fx->currentSettings; }
};

}  // namespace vyk::test
