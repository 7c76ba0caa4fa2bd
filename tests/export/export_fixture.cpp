// Build step of the export test: exports a few programs the way a developer
// would, into OUTDIR/exported_programs.inc, and stores the records as they
// were in OUTDIR/exported_programs.bin for the test that compiles the
// export back into a bank.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/core/PluginFixture.h"

namespace {

intptr_t QuietHost(vst::AEffect*, int32_t opcode, int32_t, intptr_t, void*, float) {
    return opcode == vst::audioMasterVersion ? vst::kVstVersion : 0;
}

bool AppendFile(const std::string& from, FILE* to) {
    FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) return false;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) std::fwrite(buffer, 1, n, to);
    std::fclose(in);
    return true;
}

// Exports the current program into a fresh folder and returns the file.
std::string ExportOnce(vyk::AVyk& fx, const std::string& outDir, int index) {
    const std::string home = outDir + "/home" + std::to_string(index);
    if (mkdir(home.c_str(), 0700) != 0 && errno != EEXIST) return {};
    setenv("HOME", home.c_str(), 1);
    fx.SavePresetToFile();
    std::string found;
    if (DIR* d = opendir(home.c_str())) {
        while (dirent* e = readdir(d))
            if (std::strncmp(e->d_name, "preset_", 7) == 0) found = home + "/" + e->d_name;
        closedir(d);
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::string outDir = argv[1];
    vyk::AVykTestAccess fx(&QuietHost);

    std::vector<vyk::ourSettingsRecord> records;
    auto exportProgram = [&](int program, auto&& edit) {
        fx.loadpreset(program);
        edit(*fx.currentSettings);
        records.push_back(*fx.currentSettings);
        return ExportOnce(fx, outDir, int(records.size()));
    };

    std::vector<std::string> files;
    // A factory program with texts a plain strcpy statement would break.
    files.push_back(exportProgram(40, [](vyk::ourSettingsRecord& r) {
        std::strcpy(r.panel.kCommentS, "He said \"louder\" \\ twice\nthen\ttab, caf\x8E at 90\xA1");
        std::strcpy(r.panel.kDescS[0], "Mix \"wet\" \xA1");
        std::strcpy(r.nameSav, "Hard/Soft Clipping");
    }));
    // Texts that fill their whole fields, every module on, odd numbers.
    files.push_back(exportProgram(41, [](vyk::ourSettingsRecord& r) {
        std::memset(r.panel.kCommentS, 'c', sizeof r.panel.kCommentS);
        std::memset(r.nameSav, 'n', sizeof r.nameSav);
        std::memset(r.categorySav, 'k', sizeof r.categorySav);
        std::memset(r.panel.kDescS[1], '\xA1', 31);
        r.panel.kDescS[1][31] = 0;
        for (int m = 0; m < vyk::kNumModules; ++m) {
            r.oscOn[m] = 1;
            r.dest[m][1] = -1;
            r.pitchTrackLow[m] = INT32_MIN + m;
            r.accPhase[m][1] = -0.0f;
            r.pitch[m][0] = 1.0e-40f;  // subnormal
        }
        r.panel.marked[1][0] = 9;
        for (int j = 0; j < vyk::kNumLinks; ++j) {
            r.panel.marked[2][j] = int16_t(9 + 30 * (j % 8));
            r.panel.linkScaling[2][j] = 0.5f * float(j);
        }
        r.token = INT32_MIN;
        r.disposedFlag = INT32_MAX;
        r.lastBuffer = -32768;
    }));
    // A program as it is, after a load.
    files.push_back(exportProgram(60, [](vyk::ourSettingsRecord&) {}));

    const std::string inc = outDir + "/exported_programs.inc";
    FILE* out = std::fopen(inc.c_str(), "wb");
    if (!out) return 1;
    for (const std::string& f : files) {
        if (f.empty() || !AppendFile(f, out)) {
            std::fprintf(stderr, "export fixture: an export is missing\n");
            std::fclose(out);
            std::remove(inc.c_str());
            return 1;
        }
        std::remove(f.c_str());
    }
    std::fclose(out);

    const std::string bin = outDir + "/exported_programs.bin";
    FILE* raw = std::fopen(bin.c_str(), "wb");
    if (!raw) return 1;
    std::fwrite(records.data(), sizeof(vyk::ourSettingsRecord), records.size(), raw);
    std::fclose(raw);
    return 0;
}
