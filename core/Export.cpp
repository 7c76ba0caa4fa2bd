// Program export: the current program as the statements a factory bank
// function is made of, written to a file in the home folder. A developer
// facility; nothing in normal use calls it.
#include "core/Export.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "core/AVyk.h"

namespace vyk {

namespace {

// One part of the file name from a record text: no path separator, no "..",
// no control characters.
std::string NamePart(const char* field, size_t width) {
    const size_t n = FieldTextLen(field, width);
    std::string part;
    part.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(field[i]);
        // Each separator, control byte or DEL becomes '_', and so does a dot that directly follows
        // a dot, which rules out "..". For example "a/b" gives "a_b", and "..." gives "._."
        // because the third dot follows the '_' and not a dot.
        if (c == '/' || c < 32 || c == 127 || (c == '.' && !part.empty() && part.back() == '.')) part += '_';
        else part += char(c);
    }
    return part;
}

// A record text as the body of a string literal that compiles back to the
// same bytes: quotes and backslashes escaped, every byte outside printable
// ASCII as a three-digit octal escape.
void WriteLiteralBody(std::FILE* out, const char* field, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(field[i]);
        // Fixed three-digit octal escapes end after exactly three digits, so a digit that follows
        // in the text can't be read as part of the escape. For example byte 0xE9 then '1' is
        // written as \3511.
        if (c == '"' || c == '\\') std::fprintf(out, "\\%c", c);
        else if (c < 32 || c >= 127) std::fprintf(out, "\\%03o", unsigned(c));
        else std::fputc(c, out);
    }
}

// strcpy of the text; a text that fills its whole field has no terminator
// to copy, so it is written as a memcpy of the field's width.
void WriteText(std::FILE* out, const char* target, const char* field, size_t width) {
    const size_t n = FieldTextLen(field, width);
    // If the text is shorter than its field, the statement is strcpy. If it fills the field, it is
    // memcpy with the width. For example "Bass" in an 8-byte field gives strcpy(target, "Bass"),
    // while an 8-byte text gives memcpy(target, "…", 8).
    std::fprintf(out, n < width ? "strcpy(%s, \"" : "memcpy(%s, \"", target);
    WriteLiteralBody(out, field, n);
    if (n < width) std::fputs("\");\n", out);
    else std::fprintf(out, "\", %zu);\n", width);
}

// "b2f(b0, b1, b2, b3);\n": the float's bits, most significant byte first.
struct FloatText {
    // The longest text, "b2f(255, 255, 255, 255);\n", is 25 characters plus the terminator, so 40
    // bytes always fits.
    char text[40];
    explicit FloatText(float f) {
        // The float is written as its four bytes, not as a decimal. For example b = 0x3F800000
        // gives "b2f(63, 128, 0, 0);\n".
        const uint32_t b = FloatBits(f);
        std::snprintf(text, sizeof text, "b2f(%i, %i, %i, %i);\n", int(b >> 24), int((b >> 16) & 0xFF),
                      int((b >> 8) & 0xFF), int(b & 0xFF));
    }
};

bool HomeFolder(std::string* home) {
    // An empty HOME counts as no HOME, so a path never starts with a bare "/preset_".
    const char* env = std::getenv("HOME");
    if (env && *env) {
        *home = env;
        return true;
    }
    // No HOME in the environment: the account's home folder.
    struct passwd pw;
    struct passwd* found = nullptr;
    char buffer[4096];
    // The passwd strings live in the 4096-byte buffer. An entry that doesn't fit makes the call
    // fail, and the function then reports no home folder.
    if (getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir && *found->pw_dir) {
        *home = found->pw_dir;
        return true;
    }
    return false;
}

}  // namespace

bool FormExportPath(char* path, size_t size, const char* home, const char* category, size_t categoryWidth,
                    const char* name, size_t nameWidth, long seconds) {
    const std::string cat = NamePart(category, categoryWidth);
    const std::string nam = NamePart(name, nameWidth);
    // For example home "/u", category "Lead" and name "a/b" at second 1700 give
    // "/u/preset_Lead_a_b_1700.c".
    const int n = std::snprintf(path, size, "%s/preset_%s_%s_%li.c", home, cat.c_str(), nam.c_str(), seconds);
    // A negative result is an output error. A result of size or more means snprintf cut the path
    // short, so the path is not used.
    return n > 0 && size_t(n) < size;
}

void WriteProgramSource(std::FILE* out, const ourSettingsRecord& p) {
    std::fputs("#pragma mark --------------------- INSERT NAME ---------------------\n", out);
    // The statements assume the receiving function declares preset, programs and presetcount. Each
    // exported program fills the next slot and then moves the count on.
    std::fputs("preset = &(programs[presetcount]);\n", out);
    std::fprintf(out, "preset->version = %i;\n", int(p.version));
    std::fprintf(out, "preset->VYKID = %li;\n", long(p.VYKID));
    std::fprintf(out, "preset->flags = %i;\n", int(p.flags));
    std::fprintf(out, "preset->rate = %li;\n", long(p.rate));
    std::fprintf(out, "preset->maxDelaySamples = %li;\n", long(p.maxDelaySamples));
    WriteText(out, "preset->panel.kCommentS", p.panel.kCommentS, sizeof p.panel.kCommentS);

    for (int m = 0; m < kNumModules; ++m) {
        std::fprintf(out, "preset->oscOn[%i] = %i;\n", m, int(p.oscOn[m]));
        // A module that is off gets only its oscOn statement. None of its other fields are
        // written.
        if (p.oscOn[m] == 0) continue;
        std::fprintf(out, "preset->DCoffset[%i] = %s", m, FloatText(p.DCoffset[m]).text);
        std::fprintf(out, "preset->envFolFract[%i] = %s", m, FloatText(p.envFolFract[m]).text);
        std::fprintf(out, "preset->envFolThresh[%i] = %s", m, FloatText(p.envFolThresh[m]).text);
        std::fprintf(out, "preset->filterFreq[%i] = %s", m, FloatText(p.filterFreq[m]).text);
        std::fprintf(out, "preset->filterQ[%i] = %s", m, FloatText(p.filterQ[m]).text);
        std::fprintf(out, "preset->freq[%i] = %s", m, FloatText(p.freq[m]).text);
        std::fprintf(out, "preset->initPhase[%i] = %s", m, FloatText(p.initPhase[m]).text);
        std::fprintf(out, "preset->numRpts[%i] = %s", m, FloatText(p.numRpts[m]).text);
        std::fprintf(out, "preset->phaseDist[%i] = %s", m, FloatText(p.phaseDist[m]).text);
        std::fprintf(out, "preset->pitchTrackInt[%i] =%s", m, FloatText(p.pitchTrackInt[m]).text);
        std::fprintf(out, "preset->power[%i] = %s", m, FloatText(p.power[m]).text);
        std::fprintf(out, "preset->quant[%i] = %s", m, FloatText(p.quant[m]).text);
        std::fprintf(out, "preset->TC[%i] = %s", m, FloatText(p.TC[m]).text);
        std::fprintf(out, "preset->fBtn[%i] = %i;\n", m, int(p.fBtn[m]));
        std::fprintf(out, "preset->note[%i] = %i;\n", m, int(p.note[m]));
        std::fprintf(out, "preset->oct[%i] = %i;\n", m, int(p.oct[m]));
        std::fprintf(out, "preset->process[%i] = %i;\n", m, int(p.process[m]));
        std::fprintf(out, "preset->wave[%i] = %i;\n", m, int(p.wave[m]));
        std::fprintf(out, "preset->panel.kOnnS[%i] = %i;\n", m, int(p.panel.kOnnS[m]));
        std::fprintf(out, "preset->panel.kNoteBtnS[%i] = %i;\n", m, int(p.panel.kNoteBtnS[m]));
        std::fprintf(out, "preset->panel.kFreqBtnS[%i] = %i;\n", m, int(p.panel.kFreqBtnS[m]));
        std::fprintf(out, "preset->panel.kHzRptsS[%i] = %i;\n", m, int(p.panel.kHzRptsS[m]));
        std::fprintf(out, "preset->pitchTrackHigh[%i] = %li;\n", m, long(p.pitchTrackHigh[m]));
        std::fprintf(out, "preset->pitchTrackLow[%i] = %li;\n", m, long(p.pitchTrackLow[m]));
        // The second index runs over two channels, matching the A/B and L/R pairs of the record.
        for (int c = 0; c < 2; ++c) {
            std::fprintf(out, "preset->accPhase[%i][%i] = %s", m, c, FloatText(p.accPhase[m][c]).text);
            std::fprintf(out, "preset->chanOutAmp[%i][%i] = %s", m, c, FloatText(p.chanOutAmp[m][c]).text);
            std::fprintf(out, "preset->pitch[%i][%i] = %s", m, c, FloatText(p.pitch[m][c]).text);
            std::fprintf(out, "preset->chanOutBtn[%i][%i] = %i;\n", m, c, int(p.chanOutBtn[m][c]));
            std::fprintf(out, "preset->numAmpIns[%i][%i] = %i;\n", m, c, int(p.numAmpIns[m][c]));
            std::fprintf(out, "preset->numFilterPitchIns[%i][%i] = %i;\n", m, c, int(p.numFilterPitchIns[m][c]));
            std::fprintf(out, "preset->numPitchIns[%i][%i] = %i;\n", m, c, int(p.numPitchIns[m][c]));
            std::fprintf(out, "preset->panel.kLRBtnS[%i][%i] = %i;\n", m, c, int(p.panel.kLRBtnS[m][c]));
            std::fprintf(out, "preset->dest[%i][%i] = %i;\n", m, c, int(p.dest[m][c]));
            std::fprintf(out, "preset->mod[%i][%i] = %i;\n", m, c, int(p.mod[m][c]));
            std::fprintf(out, "preset->modAmp[%i][%i] = %s", m, c, FloatText(p.modAmp[m][c]).text);
        }
    }

    for (int s = 0; s < kNumSliders; ++s) {
        // A slider whose first link is 0 has no links, so only that terminating zero is written
        // for it.
        if (p.panel.marked[s][0] == 0) {
            std::fprintf(out, "preset->panel.marked[%i][0] = 0;\n", s);
            continue;
        }
        std::fprintf(out, "preset->panel.sliderMin[%i] = %s", s, FloatText(p.panel.sliderMin[s]).text);
        std::fprintf(out, "preset->panel.sliderMax[%i] = %s", s, FloatText(p.panel.sliderMax[s]).text);
        std::fprintf(out, "preset->panel.sliderCurrent[%i] = %s", s, FloatText(p.panel.sliderCurrent[s]).text);
        char target[40];
        std::snprintf(target, sizeof target, "preset->panel.kDescS[%i]", s);
        WriteText(out, target, p.panel.kDescS[s], sizeof p.panel.kDescS[s]);
        // Links are written up to and including the first zero, which ends the list. No
        // linkScaling is written for that zero, matching the break in WriteSliderLinks.
        for (int j = 0; j < kNumLinks; ++j) {
            std::fprintf(out, "preset->panel.marked[%i][%i] = %i;\n", s, j, int(p.panel.marked[s][j]));
            if (p.panel.marked[s][j] == 0) break;
            std::fprintf(out, "preset->panel.linkScaling[%i][%i] = %s", s, j,
                         FloatText(p.panel.linkScaling[s][j]).text);
        }
    }

    std::fprintf(out, "preset->lastBuffer = %i;\n", int(p.lastBuffer));
    std::fprintf(out, "preset->disposedFlag = %li;\n", long(p.disposedFlag));
    std::fprintf(out, "preset->token = %li;\n", long(p.token));
    WriteText(out, "preset->categorySav", p.categorySav, sizeof p.categorySav);
    WriteText(out, "preset->nameSav", p.nameSav, sizeof p.nameSav);
    std::fputs("presetcount++;\n\n", out);
}

void AVyk::SavePresetToFile() {
    ourSettingsRecord program;
    {
        // The program is copied under the state lock, so the file is written from one consistent
        // snapshot without holding the lock during disk I/O.
        std::lock_guard<StateLock> g(stateLock());
        program = *currentSettings;
    }

    std::string home;
    const bool haveHome = HomeFolder(&home);
    char path[kExportPathSize];
    std::FILE* out = nullptr;
    // The name carries the current second. Two exports of the same program in one second share a
    // path, and "w" replaces the earlier file.
    if (haveHome && FormExportPath(path, sizeof path, home.c_str(), program.categorySav, sizeof program.categorySav,
                                   program.nameSav, sizeof program.nameSav, long(std::time(nullptr))))
        out = std::fopen(path, "w");
    // This is reached when there is no home folder, when the path didn't fit, or when fopen
    // refused it. The retry replaces the program's name with a fixed one and keeps the category.
    if (!out) {
        const char fallbackName[] = "preset_name";
        const bool fits =
            FormExportPath(path, sizeof path, haveHome ? home.c_str() : "~", program.categorySav,
                           sizeof program.categorySav, fallbackName, sizeof fallbackName, long(std::time(nullptr)));
        if (haveHome && fits) out = std::fopen(path, "w");
        if (!out) {
            // When the path didn't fit, this prints the text that snprintf cut short.
            std::fprintf(stderr, "Unable to open %s for writing\n", path);
            return;
        }
    }
    std::fprintf(stderr, "Writing preset to %s\n", path);
    // The snapshot is written after the path is announced on stderr. The live program is not
    // touched from here on.
    WriteProgramSource(out, program);
    std::fclose(out);
}

}  // namespace vyk
