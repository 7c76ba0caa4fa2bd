// Engine throughput: one second of 44.1 kHz stereo rendered in host blocks,
// reported as a multiple of real time ("xRT": seconds of audio per second of
// CPU), through representative patches and through every factory program
// ("Program/N name"), after which the median and the slowest program are
// printed. Two more cases: opening and closing the editor without a display,
// and the legacy chooser reading a big folder in the editor's steps.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AVyk.h"
#include "core/InternalHooks.h"
#include "dsp/AVykDsp.h"
#include "dsp/DspValues.h"
#include "editor/LegacyFileChooser.h"
#include "editor/VykEditor.h"
#include "record/SettingsRecord.h"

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
    const int16_t waves[8] = {kWaveStereoIn, kWaveSine, kWaveNoise,    kWaveSineLFO,
                              kWaveLRIn,     kWaveSaw,  kWaveTriangle, kWaveSquare};
    const int16_t procs[8] = {kProcLowPass,   kProcQuantizeFrq, kProcSampHold,   kProcDelay,
                              kProcEnvFollow, kProcPhaseShape,  kProcRaiseToPwr, kProcBandPass};
    const int16_t mods[8] = {kModMix,       kModFreqMod,  kModAmplMod,  kModPanMod,
                             kModFilterFrq, kModPhaseMod, kModDelayMod, kModRingMod};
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
    ->Arg(kWaveNoOsc)
    ->Arg(kWaveLeftIn)
    ->Arg(kWaveLRIn)
    ->Arg(kWaveStereoIn)
    ->Arg(kWaveSine)
    ->Arg(kWaveTriangle)
    ->Arg(kWaveSquare)
    ->Arg(kWaveSaw)
    ->Arg(kWaveNoise)
    ->Arg(kWaveSineLFO)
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
    ->Arg(kProcNoProcess)
    ->Arg(kProcQuantizeFrq)
    ->Arg(kProcPhaseShape)
    ->Arg(kProcLowPass)
    ->Arg(kProcDelay)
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

// ---- Factory programs, through the plug-in object as a host drives it ----

intptr_t BenchHost(vst::AEffect*, int32_t opcode, int32_t, intptr_t, void*, float) {
    return opcode == vst::audioMasterVersion ? vst::kVstVersion : 0;
}

// 44,032 frames (86 blocks of 512) per iteration: tones, a slow sweep and
// quiet noise on both channels, so that every source, filter and tracker has
// something to work on.
constexpr int32_t kHostBlock = 512;
constexpr int32_t kProgramBlocks = 86;
constexpr int32_t kProgramFrames = kHostBlock * kProgramBlocks;

struct StereoSignal {
    std::vector<float> channel[2];
};

const StereoSignal& ProgramSignal() {
    static const StereoSignal signal = [] {
        StereoSignal s;
        s.channel[0].resize(kProgramFrames);
        s.channel[1].resize(kProgramFrames);
        uint32_t lcg = 4321;
        const double twoPi = 6.283185307179586;
        for (int32_t i = 0; i < kProgramFrames; ++i) {
            const double t = double(i) / kRate;
            lcg = lcg * 1664525u + 1013904223u;
            const double noise = double(int32_t(lcg >> 8) - (1 << 23)) / double(1 << 23);
            const double sweep = std::sin(twoPi * (100.0 + 900.0 * t) * t);
            s.channel[0][size_t(i)] = float(0.3 * std::sin(twoPi * 220.0 * t) + 0.2 * sweep + 0.05 * noise);
            s.channel[1][size_t(i)] = float(0.3 * std::sin(twoPi * 330.0 * t) + 0.2 * sweep - 0.05 * noise);
        }
        return s;
    }();
    return signal;
}

// The program's name as a benchmark name: printable ASCII only.
std::string ProgramLabel(AVyk& fx, int32_t program) {
    char name[kHostTextSize] = {};
    fx.getProgramNameIndexed(-1, program, name);
    std::string label = "Program/" + std::to_string(program) + " ";
    for (const char* p = name; *p; ++p) label += (*p >= 32 && *p <= 126) ? *p : '?';
    return label;
}

void BM_Program(benchmark::State& state, int32_t program) {
    AVyk fx(&BenchHost);
    fx.setSampleRate(float(kRate));
    fx.setBlockSize(kHostBlock);
    fx.resume();
    fx.setProgram(program);
    uint32_t seed = 12345;
    fx.dispatcher(effVendorSpecific, kHookIndex, kHookSeedNoise, &seed, 0.0f);
    std::vector<float> l(kHostBlock), r(kHostBlock), ol(kHostBlock), orr(kHostBlock);
    float* in[2] = {l.data(), r.data()};
    float* out[2] = {ol.data(), orr.data()};
    const std::vector<float>& sl = ProgramSignal().channel[0];
    const std::vector<float>& sr = ProgramSignal().channel[1];
    for (auto _ : state) {
        for (int32_t b = 0; b < kProgramBlocks; ++b) {
            // The engine writes into its inputs: every block gets fresh ones.
            std::copy_n(sl.begin() + b * kHostBlock, kHostBlock, l.begin());
            std::copy_n(sr.begin() + b * kHostBlock, kHostBlock, r.begin());
            fx.processReplacing(in, out, kHostBlock);
        }
        benchmark::DoNotOptimize(ol.data());
        benchmark::DoNotOptimize(orr.data());
    }
    state.counters["xRT"] =
        benchmark::Counter(double(state.iterations()) * kProgramFrames / kRate, benchmark::Counter::kIsRate);
}

void RegisterPrograms() {
    AVyk names(&BenchHost);
    for (int32_t p = 0; p < kNumPrograms; ++p)
        benchmark::RegisterBenchmark(ProgramLabel(names, p).c_str(), BM_Program, p)->Unit(benchmark::kMillisecond);
}

// ---- The editor, headless: what a host pays to open and close it ----

void BM_EditorOpenClose(benchmark::State& state) {
    AVyk fx(&BenchHost);
    auto* editor = new VykEditor(&fx);  // the instance deletes it
    for (auto _ : state) {
        if (!editor->openHeadless()) {
            state.SkipWithError("the editor did not open");
            break;
        }
        editor->idle();
        editor->close();
    }
}
BENCHMARK(BM_EditorOpenClose)->Unit(benchmark::kMillisecond);

// The legacy chooser on a folder of 30,000 empty files and one legacy-sized
// file, read in the steps the editor's idle calls take: the time of the
// whole listing, the steps it took and the longest step.
void BM_ChooserBigFolder(benchmark::State& state) {
    char pattern[] = "/tmp/vyk-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    for (int i = 0; i < 30000; ++i) std::ofstream(folder / ("f" + std::to_string(i) + ".txt"));
    std::vector<char> legacy(4784, 0);
    legacy[1] = 3;  // the format byte
    std::ofstream(folder / "Old.pref", std::ios::binary).write(legacy.data(), std::streamsize(legacy.size()));
    using Clock = std::chrono::steady_clock;
    double longest = 0.0, steps = 0.0;
    for (auto _ : state) {
        FolderListing listing;
        int error = 0;
        if (!listing.open(folder, &error)) {
            state.SkipWithError("the folder cannot be read");
            break;
        }
        steps = 0.0;
        for (bool done = false; !done; ++steps) {
            const Clock::time_point start = Clock::now();
            done = listing.step(LegacyChooserView::kStepEntries, LegacyChooserView::kStepTime);
            longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        benchmark::DoNotOptimize(listing.entries().data());
    }
    state.counters["steps"] = steps;
    state.counters["longest_step_ms"] = longest;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ChooserBigFolder)->Unit(benchmark::kMillisecond);

// The console report, followed by the median and the slowest factory program
// of the run (the median of the repetitions when there are several).
class LibraryReporter : public benchmark::ConsoleReporter {
public:
    LibraryReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const std::string name = run.benchmark_name();
            if (name.rfind("Program/", 0) != 0) continue;
            const auto xrt = run.counters.find("xRT");
            if (xrt != run.counters.end()) results_[name].push_back(double(xrt->second));
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (results_.empty()) return;
        std::vector<std::pair<double, std::string>> programs;
        for (auto& [name, values] : results_) programs.emplace_back(Median(values), name);
        std::sort(programs.begin(), programs.end());
        std::vector<double> speeds;
        for (const auto& p : programs) speeds.push_back(p.first);
        std::printf("\nfactory programs: %zu\n", programs.size());
        std::printf("median   %9.1f xRT\n", Median(speeds));
        std::printf("slowest  %9.1f xRT  %s\n", programs.front().first, programs.front().second.c_str());
        std::printf("fastest  %9.1f xRT  %s\n", programs.back().first, programs.back().second.c_str());
        std::fflush(stdout);
    }

private:
    static double Median(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
    }
    std::map<std::string, std::vector<double>> results_;
};

}  // namespace

int main(int argc, char** argv) {
    RegisterPrograms();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    LibraryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
