// A program, its running state and an engine wired the way the core wires
// them, with helpers to build small patches and render them.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "dsp/AVykDsp.h"
#include "dsp/DspValues.h"
#include "record/SettingsRecord.h"

namespace vyk::test {

struct Rendered {
    std::vector<float> l, r;
};

struct TestEngine {
    ourSettingsRecord prog{};
    DspValues values{};
    AVykDsp dsp{&values};
    float rate = 44100.0f;

    explicit TestEngine(int32_t bufferFrames = 512) {
        FillEmptySettings(prog, 44100, kFormatFlags);
        prog.flags = kFormatFlags;
        dsp.currentSettings = &prog;
        dsp.SeedNoise(12345);
        Split();
        dsp.UpdateBufferSize(bufferFrames);
        dsp.ClearBuffers();
        Reset();
    }

    // What the core's reset does to the engine.
    void Reset() {
        ResetRunningState(values, prog);
        dsp.ResetEngineState();
    }

    void Split() { SplitDelayMemory(prog); }

    // Every module off and unrouted, modulations off.
    void ClearPatch() {
        for (int m = 0; m < kNumModules; ++m) {
            prog.oscOn[m] = 0;
            prog.chanOutBtn[m][0] = prog.chanOutBtn[m][1] = 0;
            prog.mod[m][0] = prog.mod[m][1] = kModNoMod;
        }
    }

    void Module(int m, int16_t wave, int16_t process, bool outL, bool outR) {
        prog.oscOn[m] = 1;
        prog.wave[m] = wave;
        prog.process[m] = process;
        prog.chanOutBtn[m][0] = outL ? 1 : 0;
        prog.chanOutBtn[m][1] = outR ? 1 : 0;
        prog.chanOutAmp[m][0] = prog.chanOutAmp[m][1] = 1.0f;
    }

    void Mod(int m, int k, int16_t type, int dest, float amount) {
        prog.mod[m][k] = type;
        prog.dest[m][k] = int16_t(dest);
        prog.modAmp[m][k] = amount;
    }

    // Renders the inputs in host blocks of `block` frames (the copies are
    // rendered; the engine writes its offsets into them).
    Rendered Render(std::vector<float> l, std::vector<float> r, uint32_t block = 512, int32_t channels = 2) {
        Rendered out;
        out.l.assign(l.size(), 0.0f);
        out.r.assign(l.size(), 0.0f);
        for (size_t pos = 0; pos < l.size(); pos += block) {
            const uint32_t n = uint32_t(std::min<size_t>(block, l.size() - pos));
            float* in[2] = {l.data() + pos, r.data() + pos};
            float* o[2] = {out.l.data() + pos, out.r.data() + pos};
            dsp.DoDSPProcessing(in, o, channels, n, rate, true);
        }
        return out;
    }

    Rendered RenderConst(float l, float r, size_t frames, uint32_t block = 512) {
        return Render(std::vector<float>(frames, l), std::vector<float>(frames, r), block);
    }

    Rendered RenderSilence(size_t frames, uint32_t block = 512) { return RenderConst(0.0f, 0.0f, frames, block); }
};

}  // namespace vyk::test
