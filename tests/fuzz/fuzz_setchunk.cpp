// Fuzzes chunk restore the way a host drives it: the block goes in through
// the effect's dispatcher as a program or bank chunk, then the host saves,
// reads the parameters and renders a block. The first input byte picks
// program (bit 0) or bank, and whether to save the bank too (bit 1).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/AVyk.h"

namespace {

intptr_t QuietHost(vst::AEffect*, int32_t opcode, int32_t, intptr_t, void*, float) {
    return opcode == vst::audioMasterVersion ? vst::kVstVersion : 0;
}

constexpr int32_t kFrames = 64;
vst::AEffect* gEffect = nullptr;

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vst::AudioEffect* fx = new vyk::AVyk(&QuietHost);  // lives for the whole run
    fx->setSampleRate(44100.0f);
    fx->setBlockSize(kFrames);
    fx->resume();
    gEffect = fx->getAeffect();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    vst::AEffect* e = gEffect;
    const bool program = (data[0] & 1) != 0;
    // The host's block, exactly as long as the host says.
    std::vector<uint8_t> chunk(data + 1, data + size);
    const std::vector<uint8_t> original = chunk;
    e->dispatcher(e, vst::effSetChunk, program ? 1 : 0, intptr_t(chunk.size()), chunk.data(), 0.0f);
    Check(chunk == original);

    void* saved = nullptr;
    Check(e->dispatcher(e, vst::effGetChunk, 1, 0, &saved, 0.0f) == vyk::kPresetChunkSize && saved);
    if (data[0] & 2) Check(e->dispatcher(e, vst::effGetChunk, 0, 0, &saved, 0.0f) == vyk::kBankChunkSize);

    char text[256];
    for (int32_t i = 0; i < vyk::kNumSliders; ++i) {
        Check(std::isfinite(e->getParameter(e, i)));
        e->dispatcher(e, vst::effGetParamName, i, 0, text, 0.0f);
        e->dispatcher(e, vst::effGetParamLabel, i, 0, text, 0.0f);
        e->dispatcher(e, vst::effGetParamDisplay, i, 0, text, 0.0f);
    }
    e->dispatcher(e, vst::effGetProgramName, 0, 0, text, 0.0f);
    e->dispatcher(e, vst::effGetTailSize, 0, 0, nullptr, 0.0f);

    static float in[2][kFrames], out[2][kFrames];
    for (int i = 0; i < kFrames; ++i) in[0][i] = in[1][i] = 0.25f * std::sin(0.1f * float(i));
    float* ins[2] = {in[0], in[1]};
    float* outs[2] = {out[0], out[1]};
    e->processReplacing(e, ins, outs, kFrames);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < kFrames; ++i) Check(std::isfinite(out[c][i]));
    return 0;
}
