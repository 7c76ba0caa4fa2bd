// Fuzzes chunk restore the way a host drives it: the block goes in through
// the effect's dispatcher as a program or bank chunk, then the host saves,
// reads the parameters and renders a block. The first input byte picks
// program (bit 0) or bank, and whether to save the bank too (bit 1).
//
// Whatever the plug-in took, what it saves holds only finite floats, no text
// it shows reads "nan" or "inf", and another instance that restores the save
// saves it again unchanged (the random byte and the engine's running values
// aside).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/AVyk.h"
#include "tests/core/RecordCodec.h"

namespace {

intptr_t QuietHost(vst::AEffect*, int32_t opcode, int32_t, intptr_t, void*, float) {
    return opcode == vst::audioMasterVersion ? vst::kVstVersion : 0;
}

constexpr int32_t kFrames = 64;
constexpr size_t kHeader = 44;
constexpr size_t kRecord = sizeof(vyk::ourSettingsRecord);
vyk::AVyk* gFx = nullptr;
vst::AEffect* gEffect = nullptr;
vyk::AVyk* gEchoFx = nullptr;  // takes what gFx saves

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

vyk::AVyk* NewInstance() {
    auto* fx = new vyk::AVyk(&QuietHost);
    fx->setSampleRate(44100.0f);
    fx->setBlockSize(kFrames);
    fx->resume();
    return fx;
}

// The chunk the instance saves now, copied out of its buffer: the header
// and the records, then the tempo-sync block when there is one.
std::vector<uint8_t> Saved(vst::AEffect* e, bool program) {
    void* data = nullptr;
    const intptr_t size = e->dispatcher(e, vst::effGetChunk, program ? 1 : 0, 0, &data, 0.0f);
    const intptr_t records = program ? vyk::kPresetChunkSize : vyk::kBankChunkSize;
    Check(size >= records && size <= records + intptr_t(vyk::kSyncBlockMaxBytes) && data);
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    return std::vector<uint8_t>(bytes, bytes + size);
}

// The end of a saved chunk's records.
size_t RecordsEnd(bool program) { return kHeader + (program ? 1 : size_t(vyk::kNumPrograms)) * kRecord; }

// Every float of every record of a saved (big-endian) chunk is finite.
bool AllFinite(const std::vector<uint8_t>& chunk, bool program) {
    for (size_t at = kHeader; at < RecordsEnd(program); at += kRecord)
        for (const vyk::test::FloatField& f : vyk::test::FloatFields())
            for (uint32_t i = 0; i < f.count; ++i) {
                const uint8_t* b = &chunk[at + f.offset + 4 * i];
                const float v = vyk::b2f(b[0], b[1], b[2], b[3]);
                if (!std::isfinite(v)) return false;
            }
    return true;
}

// What two saves of the same program may differ in cleared.
std::vector<uint8_t> Settled(std::vector<uint8_t> chunk, bool program) {
    chunk[42] = 0;
    for (size_t at = kHeader; at < RecordsEnd(program); at += kRecord)
        for (const auto& range : vyk::test::kRunningValues) std::memset(&chunk[at + range[0]], 0, range[1]);
    return chunk;
}

// True when `echo`, restoring what the instance saved, saves it again,
// whatever program it was on.
bool SavesTheSame(vyk::AVyk* echo, const std::vector<uint8_t>& saved, bool program) {
    vst::AEffect* x = echo->getAeffect();
    std::vector<uint8_t> block = saved;
    Check(x->dispatcher(x, vst::effSetChunk, program ? 1 : 0, intptr_t(block.size()), block.data(), 0.0f) == 1);
    return Settled(Saved(x, program), program) == Settled(saved, program);
}

// The save goes into another instance and must come out as it went in. The
// echo that lives for the whole run is quick; only when it differs (what it
// keeps of earlier inputs may differ too) a fresh instance decides.
void CheckFixedPoint(vst::AEffect* e, bool program) {
    const std::vector<uint8_t> saved = Saved(e, program);
    Check(AllFinite(saved, program));
    if (SavesTheSame(gEchoFx, saved, program)) return;
    vyk::AVyk* fresh = NewInstance();
    const bool same = SavesTheSame(fresh, saved, program);
    delete fresh;
    Check(same);
}

bool ShowsANumber(const char* text) { return !std::strstr(text, "nan") && !std::strstr(text, "inf"); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gFx = NewInstance();
    gEffect = gFx->getAeffect();
    gEchoFx = NewInstance();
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

    CheckFixedPoint(e, true);
    if (data[0] & 2) CheckFixedPoint(e, false);

    char text[256];
    for (int32_t i = 0; i < vyk::kNumSliders; ++i) {
        const float value = e->getParameter(e, i);
        Check(value >= 0.0f && value <= 1.0f);
        e->dispatcher(e, vst::effGetParamName, i, 0, text, 0.0f);
        e->dispatcher(e, vst::effGetParamLabel, i, 0, text, 0.0f);
        e->dispatcher(e, vst::effGetParamDisplay, i, 0, text, 0.0f);
        Check(ShowsANumber(text));
    }
    for (int32_t m = 0; m < vyk::kNumModules; ++m) {
        const vyk::ModuleFields fields = gFx->getModuleFields(m);
        for (const auto& shown : fields.text) Check(ShowsANumber(shown));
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
