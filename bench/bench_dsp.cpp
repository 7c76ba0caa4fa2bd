// Engine throughput: one second of 44.1 kHz stereo rendered in host blocks,
// reported as a multiple of real time ("xRT"), through representative patches.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "record/SettingsRecord.h"
#include "dsp/AVykDsp.h"
#include "dsp/DspValues.h"

namespace {

using namespace vyk;

constexpr int kRate = 44100;

struct Rig {
    ourSettingsRecord prog{};
    DspValues values{};
    std::unique_ptr<AVykDsp> dsp;
    uint32_t block;
    std::vector<float> l, r, ol, orr;

    explicit Rig(uint32_t blockFrames = 512) : dsp(std::make_unique<AVykDsp>(&values)), block(blockFrames) {
        FillEmptySettings(prog, kRate, kFormatFlags);
        dsp->currentSettings = &prog;
        dsp->SeedNoise(1);
        dsp->UpdateBufferSize(int32_t(block));
        l.resize(block);
        r.resize(block);
        ol.resize(block);
        orr.resize(block);
    }
    void Clear() {
        for (int m = 0; m < kNumModules; ++m) {
            prog.oscOn[m] = 0;
            prog.chanOutBtn[m][0] = prog.chanOutBtn[m][1] = 0;
        }
    }
    void Module(int m, int16_t wave, int16_t process) {
        prog.oscOn[m] = 1;
        prog.wave[m] = wave;
        prog.process[m] = process;
        prog.chanOutBtn[m][0] = prog.chanOutBtn[m][1] = 1;
        prog.TC[m] = process == kProcSampHold ? 40.0f : 300.5f;
        prog.filterFreq[m] = 900.0f;
        prog.filterQ[m] = 2.0f;
        prog.power[m] = 1.7f;
        prog.phaseDist[m] = 0.6f;
        prog.DCoffset[m] = 0.1f;
        prog.envFolThresh[m] = 0.2f;
        prog.pitchTrackLow[m] = 276;
        prog.pitchTrackHigh[m] = 147;
        prog.pitchTrackInt[m] = 882.0f;
        prog.initPhase[m] = prog.wave[m] == kWaveSineLFO ? 0.02f : 0.0f;
        prog.freq[m] = prog.wave[m] == kWaveSineLFO ? 5.0f : 220.0f;
    }
    // A modulation that changes nothing keeps module m in the sample loop.
    void KeepSampleWise(int m) {
        prog.oscOn[7] = 1;
        prog.wave[7] = kWaveNoOsc;
        prog.process[7] = kProcNoProcess;
        prog.mod[7][0] = kModPhaseMod;
        prog.dest[7][0] = int16_t(m);
        prog.modAmp[7][0] = 0.0f;
    }
    void Start() {
        SplitDelayMemory(prog);
        dsp->ClearBuffers();
        ResetRunningState(values, prog);
        dsp->ResetEngineState();
    }
    void RenderSecond() {
        float* in[2] = {l.data(), r.data()};
        float* out[2] = {ol.data(), orr.data()};
        for (int done = 0; done < kRate; done += int(block)) {
            const uint32_t n = uint32_t(std::min<int>(int(block), kRate - done));
            for (uint32_t i = 0; i < n; ++i) {
                const float t = float(done + int(i));
                l[i] = 0.5f * std::sin(t * 0.0314f);
                r[i] = 0.4f * std::sin(t * 0.0271f);
            }
            dsp->DoDSPProcessing(in, out, 2, n, float(kRate), true);
        }
        benchmark::DoNotOptimize(ol.data());
    }
};

void Report(benchmark::State& state) {
    state.counters["xRT"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void Run(benchmark::State& state, Rig& rig) {
    rig.Start();
    for (auto _ : state) rig.RenderSecond();
    Report(state);
}

void BM_EmptyProgram(benchmark::State& state) {
    Rig rig;
    Run(state, rig);
}
BENCHMARK(BM_EmptyProgram)->Unit(benchmark::kMillisecond);

void BM_AllEightModules(benchmark::State& state) {
    Rig rig;
    rig.Clear();
    const int16_t waves[8] = {kWaveStereoIn, kWaveSine, kWaveNoise, kWaveSineLFO, kWaveLRIn, kWaveSaw, kWaveTriangle, kWaveSquare};
    const int16_t procs[8] = {kProcLowPass, kProcQuantizeFrq, kProcSampHold, kProcDelay, kProcEnvFollow, kProcPhaseShape, kProcRaiseToPwr, kProcBandPass};
    const int16_t mods[8] = {kModMix, kModFreqMod, kModAmplMod, kModPanMod, kModFilterFrq, kModPhaseMod, kModDelayMod, kModRingMod};
    for (int m = 0; m < kNumModules; ++m) {
        rig.Module(m, waves[m], procs[m]);
        rig.prog.mod[m][0] = mods[m];
        rig.prog.dest[m][0] = int16_t((m + 1) % 8);
        rig.prog.modAmp[m][0] = 0.2f;
    }
    Run(state, rig);
}
BENCHMARK(BM_AllEightModules)->Unit(benchmark::kMillisecond);

// One module per source, no process.
void BM_Source(benchmark::State& state) {
    Rig rig;
    rig.Clear();
    const auto wave = int16_t(state.range(0));
    rig.Module(0, wave, wave == kWaveSineLFO ? kProcDelay : kProcNoProcess);
    Run(state, rig);
}
BENCHMARK(BM_Source)
    ->ArgName("wave")
    ->Arg(kWaveNoOsc)->Arg(kWaveLeftIn)->Arg(kWaveLRIn)->Arg(kWaveStereoIn)->Arg(kWaveSine)->Arg(kWaveTriangle)
    ->Arg(kWaveSquare)->Arg(kWaveSaw)->Arg(kWaveNoise)->Arg(kWaveSineLFO)
    ->Unit(benchmark::kMillisecond);

// One module per process, on a stereo input: block-wise (arg 1 = 0) or kept
// in the sample loop (arg 1 = 1).
void BM_ProcessOnInput(benchmark::State& state) {
    Rig rig;
    rig.Clear();
    rig.Module(0, kWaveStereoIn, int16_t(state.range(0)));
    if (state.range(1)) rig.KeepSampleWise(0);
    Run(state, rig);
}
BENCHMARK(BM_ProcessOnInput)
    ->ArgNames({"process", "sampleWise"})
    ->ArgsProduct({{kProcNoProcess, kProcEnvFollow, kProcDCOffset, kProcRaiseToPwr, kProcDelay, kProcSampHold,
                    kProcLowPass, kProcHighPass, kProcBandPass, kProcPitchTrack},
                   {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Processes that act in the frequency stage, on a sine oscillator.
void BM_ProcessOnSine(benchmark::State& state) {
    Rig rig;
    rig.Clear();
    rig.Module(0, kWaveSine, int16_t(state.range(0)));
    Run(state, rig);
}
BENCHMARK(BM_ProcessOnSine)
    ->ArgName("process")
    ->Arg(kProcNoProcess)->Arg(kProcQuantizeFrq)->Arg(kProcPhaseShape)->Arg(kProcLowPass)->Arg(kProcDelay)
    ->Unit(benchmark::kMillisecond);

// Pitch tracker analysing at every sample on both channels: the time per
// analysis. Arg: host block (the window is half a block, at most 1102).
void BM_PitchAnalysis(benchmark::State& state) {
    Rig rig(uint32_t(state.range(0)));
    rig.Clear();
    rig.Module(0, kWaveStereoIn, kProcPitchTrack);
    rig.prog.pitchTrackInt[0] = 0.0f;
    rig.prog.pitchTrackLow[0] = 441;
    rig.prog.pitchTrackHigh[0] = 22;
    Run(state, rig);
    state.counters["s/analysis"] = benchmark::Counter(double(state.iterations()) * 2.0 * kRate,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PitchAnalysis)->ArgName("block")->Arg(512)->Arg(4096)->Unit(benchmark::kMillisecond);

// A resonant filter ringing out into silence: the denormal range must not
// slow the engine.
void BM_FilterDecayIntoSilence(benchmark::State& state) {
    Rig rig;
    rig.Clear();
    rig.Module(0, kWaveNoOsc, kProcLowPass);
    rig.KeepSampleWise(0);
    rig.prog.filterQ[0] = 30.0f;
    rig.Start();
    for (auto _ : state) {
        state.PauseTiming();
        rig.values.filterHist[0][0][0] = rig.values.filterHist[0][0][1] = 1e-300;
        state.ResumeTiming();
        rig.RenderSecond();
    }
    Report(state);
}
BENCHMARK(BM_FilterDecayIntoSilence)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
