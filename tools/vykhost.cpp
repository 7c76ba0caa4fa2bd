// vykhost: a command-line VST 2.4 host for testing an effect plug-in.
// Every error is one line on standard error and a non-zero exit; an output
// file is written under a temporary name beside it and renamed only when
// complete, so a failed run leaves nothing behind.

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/InternalHooks.h"
#include "platform/text/MacRoman.h"
#include "tools/EditorWindow.h"
#include "tools/GuiHost.h"
#include "tools/HostLoader.h"

namespace {

using vykhost::AudioBlock;
using vykhost::HostedPlugin;

constexpr int32_t kDefaultBlock = 512;
constexpr int32_t kMaxBlock = 8192;
constexpr int32_t kIoFrames = 4096;  // frames per file read and write in render: few calls, few pages
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 768000;
constexpr double kMinTempo = 1.0;  // beats per minute
constexpr double kMaxTempo = 1000.0;
constexpr double kMaxTailSeconds = 60.0;
// A WAV file counts its data in 32 bits.
constexpr uint64_t kMaxWavDataBytes = 0xFFFFFFFFull - 4096;

const char* const kUsage =
    "usage: vykhost info PLUGIN\n"
    "       vykhost render PLUGIN IN.wav OUT.wav [--program N|NAME] [--program-chunk FILE] [--param I=V]...\n"
    "                      [--block N] [--rate HZ] [--tempo BPM]\n"
    "       vykhost chunk save|load PLUGIN FILE [--program]\n"
    "       vykhost export PLUGIN [--program N|NAME]\n"
    "       vykhost gui PLUGIN [--program N|NAME] [--screenshot OUT.png [--after MS]] [--save-program FILE]\n"
    "                          [--audio] [--control FILE] [--host-keys]\n"
    "       vykhost picture PLUGIN OUT.png [--program N|NAME] [--program-chunk FILE] [--page main|modules]\n"
    "       vykhost gen OUT.wav [--seconds S] [--rate HZ]\n";

const char* const kHelp =
    "Loads a VST 2.4 effect (.so) and drives it as a host does.\n"
    "\n"
    "info PLUGIN\n"
    "    Identity, flags, pins, canDo answers, tail, the parameters (name, label,\n"
    "    display, value) and every program name with its number.\n"
    "\n"
    "render PLUGIN IN.wav OUT.wav [options]\n"
    "    Renders IN (any format libsndfile reads, mono or stereo; mono feeds both\n"
    "    inputs) through the plug-in in blocks and writes OUT as a 32-bit float WAV\n"
    "    of IN's length plus the plug-in's tail. The tail is the plug-in's answer\n"
    "    after the input has been rendered, capped at 60 seconds; an answer of 0\n"
    "    adds no tail.\n"
    "    --program N|NAME  select a program by number or exact name first\n"
    "                      (default: the program the plug-in starts with)\n"
    "    --program-chunk FILE  then give FILE to the plug-in as a program chunk\n"
    "                      (what chunk save --program and gui --save-program write)\n"
    "    --param I=V       set parameter I to V (0 to 1) first; may repeat\n"
    "    --block N         block size, 1 to 8192 frames (default 512)\n"
    "    --rate HZ         sample rate told to the plug-in and written to OUT,\n"
    "                      1000 to 768000 (default: IN's rate; nothing is resampled)\n"
    "    --tempo BPM       answer the plug-in's time requests with this tempo, 1 to\n"
    "                      1000 (default: no answer, as a host without a transport)\n"
    "\n"
    "chunk save PLUGIN FILE [--program]\n"
    "    Writes the plug-in's bank chunk (or with --program the current program's\n"
    "    chunk) of a new instance to FILE.\n"
    "chunk load PLUGIN FILE [--program]\n"
    "    Gives FILE to a new instance as a bank (or program) chunk and reports the\n"
    "    plug-in's answer and the program it then has.\n"
    "\n"
    "export PLUGIN [--program N|NAME]\n"
    "    Development aid for Vykarion only: selects the program (default: the one\n"
    "    the plug-in starts with) and has the plug-in write it as factory-bank\n"
    "    source to a file in the home folder; the plug-in names the file on\n"
    "    standard error.\n"
    "\n"
    "gui PLUGIN [options]\n"
    "    Opens the plug-in's editor in a window of its own on the X display and\n"
    "    keeps it running (no audio unless --audio) until the window is closed.\n"
    "    At the end it prints the program the session ended on, its name and\n"
    "    the parameters as info lists them, and how many idle calls the editor\n"
    "    had (the longest one in milliseconds).\n"
    "    --program N|NAME  select a program first\n"
    "    --screenshot OUT  capture the window after MS milliseconds (default\n"
    "                      1000), write it to OUT as a PNG and end\n"
    "    --after MS        when to capture, 0 to 600000\n"
    "    --save-program FILE  at the end, write the current program's chunk to\n"
    "                      FILE (as chunk save --program does), edits included\n"
    "    --audio           play while the editor is open, as a host does: an\n"
    "                      audio thread processes gen's test signal, looped, in\n"
    "                      blocks of 512 frames at about real-time pace\n"
    "    --control FILE    read commands from FILE (a file or a FIFO) as they\n"
    "                      arrive while the window is open, one per line:\n"
    "        param I V            set parameter I to V (0 to 1) from the\n"
    "                             window's thread\n"
    "        automate I V         the same from the audio thread, before its\n"
    "                             next block (needs --audio)\n"
    "        midi cc C V [CH]     a MIDI control change (C and V 0 to 127,\n"
    "                             channel 1 to 16, default 1) through the audio\n"
    "                             thread's events (needs --audio)\n"
    "        midi program N [CH]  a MIDI program change, N 0 to 127, likewise\n"
    "        chunk program FILE   restore a program chunk from FILE (the rest\n"
    "        chunk bank FILE      of the line) or a bank chunk, from the\n"
    "                             window's thread\n"
    "        report               print the display updates so far\n"
    "                      Blank lines and lines starting with # are skipped; a\n"
    "                      bad line is named on standard error and skipped.\n"
    "    --host-keys       the window keeps the keyboard as a toolkit's window\n"
    "                      does: when the window manager gives it the focus, a\n"
    "                      hidden window of its own takes it, so keys are the\n"
    "                      host's until the editor takes the focus; each key the\n"
    "                      host gets is printed (\"host key: NAME\") and Escape\n"
    "                      closes the window, as a host's plug-in dialog does\n"
    "    With --audio or --control the report at the end also counts the display\n"
    "    updates the plug-in asked for and those asked for on the audio thread.\n"
    "\n"
    "picture PLUGIN OUT.png [--program N|NAME] [--program-chunk FILE] [--page main|modules]\n"
    "    Vykarion only: draws its editor without any display, as the window\n"
    "    would show it on opening, into OUT as a PNG: the main page (default) or\n"
    "    the module page, of the program chosen (default: the one the plug-in\n"
    "    starts with), after FILE was given to it as a program chunk if asked.\n"
    "\n"
    "gen OUT.wav [--seconds S] [--rate HZ]\n"
    "    Writes a mono test signal of plucked tones and noise bursts, S seconds\n"
    "    (0.1 to 600, default 4) at HZ (8000 to 192000, default 44100).\n";

// ---- messages ----

// Shown text may come from files or from the plug-in: no control characters.
std::string printable(const std::string& text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return out;
}

int fail(const std::string& message) {
    fprintf(stderr, "vykhost: %s\n", printable(message).c_str());
    return 1;
}

int usageError(const std::string& message) {
    fprintf(stderr, "vykhost: %s (vykhost --help for usage)\n", printable(message).c_str());
    return 2;
}

// ---- output files that appear only when complete ----

// The one temporary file of this process, removed if a signal ends it.
char gTempPath[4096];
volatile sig_atomic_t gTempActive = 0;
struct sigaction gOldActions[NSIG];

void onFatalSignal(int sig, siginfo_t* info, void* context) {
    if (gTempActive) unlink(gTempPath);
    const struct sigaction& old = gOldActions[sig];
    if ((old.sa_flags & SA_SIGINFO) && old.sa_sigaction) {
        old.sa_sigaction(sig, info, context);
    } else if (old.sa_handler != SIG_DFL && old.sa_handler != SIG_IGN) {
        old.sa_handler(sig);
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

void installSignalCleanup() {
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction sa {};
        sa.sa_sigaction = onFatalSignal;
        sa.sa_flags = SA_SIGINFO | SA_RESETHAND;
        sigemptyset(&sa.sa_mask);
        sigaction(sig, &sa, &gOldActions[sig]);
        if (!(gOldActions[sig].sa_flags & SA_SIGINFO) && gOldActions[sig].sa_handler == SIG_IGN)
            sigaction(sig, &gOldActions[sig], nullptr);  // keep what the caller ignores ignored
    }
}

class TempOutput {
public:
    TempOutput() = default;
    TempOutput(const TempOutput&) = delete;
    TempOutput& operator=(const TempOutput&) = delete;
    ~TempOutput() {
        if (fd_ >= 0) ::close(fd_);
        if (!temp_.empty()) discard();
    }

    bool create(const std::string& target, std::string* error) {
        target_ = target;
        const size_t slash = target.rfind('/');
        const std::string dir = slash == std::string::npos ? "" : target.substr(0, slash + 1);
        const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
        if (base.empty()) {
            *error = target + ": not a file name";
            return false;
        }
        std::string pattern = dir + "." + base + ".XXXXXX";
        if (pattern.size() >= sizeof gTempPath) {
            *error = target + ": name too long";
            return false;
        }
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        fd_ = mkstemp(name.data());
        if (fd_ < 0) {
            *error = target + ": cannot write (" + strerror(errno) + ")";
            return false;
        }
        temp_ = name.data();
        memcpy(gTempPath, temp_.c_str(), temp_.size() + 1);
        gTempActive = 1;
        return true;
    }

    int fd() const { return fd_; }
    // The temporary file's name, for a writer that opens it by name.
    const std::string& path() const { return temp_; }

    bool commit(std::string* error) {
        // mkstemp's 0600 would make the result private; give it what a new
        // file gets.
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd_, 0666 & ~mask);
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        if (!closed || rename(temp_.c_str(), target_.c_str()) != 0) {
            *error = target_ + ": cannot write (" + strerror(errno) + ")";
            discard();
            return false;
        }
        temp_.clear();
        gTempActive = 0;
        return true;
    }

private:
    void discard() {
        gTempActive = 0;
        unlink(temp_.c_str());
        temp_.clear();
    }

    std::string target_;
    std::string temp_;
    int fd_ = -1;
};

// A 32-bit float WAV written through a TempOutput.
class WavWriter {
public:
    WavWriter() = default;
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    ~WavWriter() {
        if (file_) sf_close(file_);
    }

    bool open(const std::string& path, int rate, int channels, std::string* error) {
        if (!temp_.create(path, error)) return false;
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = channels;
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        file_ = sf_open_fd(temp_.fd(), SFM_WRITE, &info, SF_FALSE);
        if (!file_) {
            *error = path + ": cannot write audio (" + sf_strerror(nullptr) + ")";
            return false;
        }
        // The PEAK chunk carries the time of writing; without it the same
        // render gives the same file.
        sf_command(file_, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
        channels_ = channels;
        path_ = path;
        return true;
    }

    bool write(const float* interleaved, int64_t frames, std::string* error) {
        written_ += uint64_t(frames);
        if (written_ * uint64_t(channels_) * sizeof(float) > kMaxWavDataBytes) {
            *error = path_ + ": the output is too long for a WAV file";
            return false;
        }
        if (sf_writef_float(file_, interleaved, frames) != frames) {
            *error = path_ + ": cannot write audio (" + sf_strerror(file_) + ")";
            return false;
        }
        return true;
    }

    bool finish(std::string* error) {
        const int r = sf_close(file_);
        file_ = nullptr;
        if (r != 0) {
            *error = path_ + ": cannot write audio (" + sf_error_number(r) + ")";
            return false;
        }
        return temp_.commit(error);
    }

private:
    TempOutput temp_;
    SNDFILE* file_ = nullptr;
    int channels_ = 0;
    uint64_t written_ = 0;
    std::string path_;
};

bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& data, std::string* error) {
    TempOutput out;
    if (!out.create(path, error)) return false;
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(out.fd(), data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            *error = path + ": cannot write (" + strerror(errno) + ")";
            return false;
        }
        done += size_t(n);
    }
    return out.commit(error);
}

// A regular file that exists, or why not.
bool checkInputFile(const std::string& path, std::string* error) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        *error = path + ": " + strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        *error = path + ": not a regular file";
        return false;
    }
    return true;
}

// A chunk file whole (not empty, at most kMaxChunkBytes), for the plug-in
// to take; false with *error saying why.
bool readChunkFile(const std::string& file, std::vector<uint8_t>* data, std::string* error) {
    auto refuse = [&](const std::string& why) {
        *error = file + ": " + why;
        return false;
    };
    if (!checkInputFile(file, error)) return false;
    FILE* f = fopen(file.c_str(), "rb");
    if (!f) return refuse(strerror(errno));
    data->clear();
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
        data->insert(data->end(), buf, buf + n);
        if (data->size() > size_t(vykhost::kMaxChunkBytes)) break;
    }
    const bool bad = ferror(f);
    fclose(f);
    if (bad) return refuse("cannot read");
    if (data->empty()) return refuse("empty file");
    if (data->size() > size_t(vykhost::kMaxChunkBytes))
        return refuse("larger than " + std::to_string(vykhost::kMaxChunkBytes >> 20) + " MiB");
    return true;
}

// ---- arguments ----

bool parseInteger(const std::string& text, long long min, long long max, long long* out) {
    if (text.empty() || isspace(static_cast<unsigned char>(text[0]))) return false;
    errno = 0;
    char* end = nullptr;
    const long long v = strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < min || v > max) return false;
    *out = v;
    return true;
}

bool parseNumber(const std::string& text, double min, double max, double* out) {
    if (text.empty() || isspace(static_cast<unsigned char>(text[0]))) return false;
    errno = 0;
    char* end = nullptr;
    const double v = strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(v) || v < min || v > max) return false;
    *out = v;
    return true;
}

// Positional words and --options of one subcommand. Options take their
// value as the next word or after '='.
struct Args {
    std::vector<std::string> positional;
    std::vector<std::pair<std::string, std::string>> options;
};

// `valued` lists the options that take a value, `flags` those that do not.
bool splitArgs(const std::vector<std::string>& words, const std::vector<std::string>& valued,
               const std::vector<std::string>& flags, Args* args, std::string* error) {
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w.size() < 2 || w.compare(0, 2, "--") != 0) {
            args->positional.push_back(w);
            continue;
        }
        const size_t eq = w.find('=');
        const std::string name = w.substr(0, eq);
        if (std::find(flags.begin(), flags.end(), name) != flags.end() && eq == std::string::npos) {
            args->options.emplace_back(name, "");
        } else if (std::find(valued.begin(), valued.end(), name) != valued.end()) {
            if (eq != std::string::npos) {
                args->options.emplace_back(name, w.substr(eq + 1));
            } else if (i + 1 < words.size()) {
                args->options.emplace_back(name, words[++i]);
            } else {
                *error = name + " needs a value";
                return false;
            }
        } else {
            *error = "unknown option '" + w + "'";
            return false;
        }
    }
    return true;
}

std::unique_ptr<HostedPlugin> loadPlugin(const std::string& path, std::string* error) {
    auto plugin = HostedPlugin::load(path, error);
    if (plugin) {
        plugin->open();
    }
    return plugin;
}

// Vykarion loaded for one of its private requests (export, picture), ready
// at 44.1 kHz: another plug-in may read the same request numbers as
// something else, so it is refused with `why` ("exports programs").
std::unique_ptr<HostedPlugin> loadVykarion(const std::string& path, const char* why, std::string* error) {
    auto plugin = loadPlugin(path, error);
    if (!plugin) return nullptr;
    if (plugin->effect()->uniqueID != vst::FourCC('V', 'Y', 'K', 'p')) {
        *error = path + ": not Vykarion; only Vykarion " + why;
        return nullptr;
    }
    plugin->setSampleRate(44100.0f);
    plugin->setBlockSize(kDefaultBlock);
    return plugin;
}

// A plug-in's texts are UTF-8, as every Linux host reads them; a stretch of
// bytes that is not shows as '?'.
std::string shown(const std::string& pluginText) {
    std::string out;
    for (size_t i = 0; i < pluginText.size();) {
        const vyk::text::Utf8Char c = vyk::text::NextUtf8(pluginText.data() + i, pluginText.size() - i);
        if (c.valid) out.append(pluginText, i, c.length);
        else out += '?';
        i += c.length;
    }
    return printable(out);
}

// ---- info ----

std::string fourCC(int32_t id) {
    std::string s;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = char((uint32_t(id) >> shift) & 0xFF);
        s += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    return s;
}

std::string flagNames(int32_t flags) {
    struct Flag {
        int32_t bit;
        const char* name;
    };
    static const Flag kFlags[] = {{vst::effFlagsHasEditor, "has editor"},
                                  {vst::effFlagsCanReplacing, "can replacing"},
                                  {vst::effFlagsProgramChunks, "programs are chunks"},
                                  {vst::effFlagsIsSynth, "is synth"},
                                  {vst::effFlagsNoSoundInStop, "no sound in stop"},
                                  {vst::effFlagsCanDoubleReplacing, "can double replacing"}};
    std::string out;
    for (const Flag& f : kFlags) {
        if (!(flags & f.bit)) continue;
        if (!out.empty()) out += ", ";
        out += f.name;
    }
    return out;
}

void printParameters(const HostedPlugin& plugin) {
    printf("parameters: %d\n", int(plugin.numParams()));
    for (int32_t i = 0; i < plugin.numParams(); ++i)
        printf("  %d  name \"%s\"  label \"%s\"  display \"%s\"  value %.6g\n", int(i),
               shown(plugin.parameterName(i)).c_str(), shown(plugin.parameterLabel(i)).c_str(),
               shown(plugin.parameterDisplay(i)).c_str(), double(plugin.getParameter(i)));
}

int cmdInfo(const std::vector<std::string>& words) {
    Args args;
    std::string error;
    if (!splitArgs(words, {}, {}, &args, &error)) return usageError(error);
    if (args.positional.size() != 1) return usageError("info takes one plug-in file");
    auto plugin = loadPlugin(args.positional[0], &error);
    if (!plugin) return fail(error);
    plugin->setSampleRate(44100.0f);
    plugin->setBlockSize(kDefaultBlock);
    const vst::AEffect* e = plugin->effect();

    printf("file: %s\n", printable(plugin->path()).c_str());
    printf("effect name: %s\n", shown(plugin->effectName()).c_str());
    printf("vendor: %s\n", shown(plugin->vendorString()).c_str());
    printf("product: %s\n", shown(plugin->productString()).c_str());
    const intptr_t vendorVersion = plugin->vendorVersion();
    printf("vendor version: %ld (0x%08lx)\n", long(vendorVersion), static_cast<unsigned long>(vendorVersion));
    printf("unique id: '%s' (0x%08x)\n", fourCC(e->uniqueID).c_str(), static_cast<unsigned>(e->uniqueID));
    printf("effect version: %d\n", int(e->version));
    printf("VST version: %ld\n", long(plugin->vstVersion()));
    const intptr_t category = plugin->plugCategory();
    printf("category: %ld%s\n", long(category), category == vst::kPlugCategEffect ? " (effect)" : "");
    printf("inputs: %d, outputs: %d, initial delay: %d\n", int(e->numInputs), int(e->numOutputs), int(e->initialDelay));
    printf("flags: 0x%x (%s)\n", static_cast<unsigned>(e->flags), flagNames(e->flags).c_str());

    for (int out = 0; out < 2; ++out) {
        const int32_t count = out ? e->numOutputs : e->numInputs;
        for (int32_t i = 0; i < count; ++i) {
            vst::VstPinProperties pin;
            const bool ok = out ? plugin->outputProperties(i, &pin) : plugin->inputProperties(i, &pin);
            pin.label[sizeof pin.label - 1] = '\0';
            const std::string shortLabel(pin.shortLabel, strnlen(pin.shortLabel, sizeof pin.shortLabel));
            if (ok)
                printf("%s pin %d: \"%s\" \"%s\" flags %d\n", out ? "output" : "input", int(i),
                       shown(pin.label).c_str(), shown(shortLabel).c_str(), int(pin.flags));
            else printf("%s pin %d: no properties\n", out ? "output" : "input", int(i));
        }
    }

    static const char* const kCanDo[] = {"receiveVstEvents",   "receiveVstMidiEvent",
                                         "receiveVstTimeInfo", "sendVstEvents",
                                         "sendVstMidiEvent",   "offline",
                                         "midiProgramNames",   "bypass"};
    printf("canDo:");
    for (const char* what : kCanDo) printf(" %s=%ld", what, long(plugin->canDo(what)));
    printf("\n");
    printf("tail: %ld samples at 44100 Hz\n", long(plugin->tailSize()));

    printParameters(*plugin);

    printf("programs: %d (current %d)\n", int(plugin->numPrograms()), int(plugin->getProgram()));
    for (int32_t p = 0; p < plugin->numPrograms(); ++p) {
        std::string name;
        if (plugin->programNameIndexed(p, &name)) printf("  %d  %s\n", int(p), shown(name).c_str());
        else printf("  %d  (no name)\n", int(p));
    }
    return 0;
}

// ---- render ----

// One channel out of interleaved frames `stride` floats apart, and back.
void Gather(const float* src, int stride, float* dst, int32_t n) {
    for (int32_t i = 0; i < n; ++i) dst[i] = src[size_t(i) * size_t(stride)];
}

void Scatter(const float* src, float* dst, int stride, int32_t n) {
    for (int32_t i = 0; i < n; ++i) dst[size_t(i) * size_t(stride)] = src[i];
}

// Stereo frames into two channels and back, the usual case: four frames at
// a time where SSE2 is.
void Deinterleave(const float* frames, float* left, float* right, int32_t n) {
    int32_t i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        const __m128 a = _mm_loadu_ps(frames + 2 * i);
        const __m128 b = _mm_loadu_ps(frames + 2 * i + 4);
        _mm_storeu_ps(left + i, _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
        _mm_storeu_ps(right + i, _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
    }
#endif
    for (; i < n; ++i) {
        left[i] = frames[2 * i];
        right[i] = frames[2 * i + 1];
    }
}

void Interleave(const float* left, const float* right, float* frames, int32_t n) {
    int32_t i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        const __m128 l = _mm_loadu_ps(left + i);
        const __m128 r = _mm_loadu_ps(right + i);
        _mm_storeu_ps(frames + 2 * i, _mm_unpacklo_ps(l, r));
        _mm_storeu_ps(frames + 2 * i + 4, _mm_unpackhi_ps(l, r));
    }
#endif
    for (; i < n; ++i) {
        frames[2 * i] = left[i];
        frames[2 * i + 1] = right[i];
    }
}

// The largest finite magnitude of `n` samples; *over counts the others. The
// magnitudes' bits order like the magnitudes, and every pattern from
// infinity's up is not finite: integer lanes of eight that the compiler
// vectorises, where float max and isfinite would not.
float FinitePeak(const float* src, int32_t n, uint32_t* over) {
    constexpr int kLanes = 8;
    uint32_t largest[kLanes] = {}, count[kLanes] = {};
    auto take = [&](int lane, float x) {
        uint32_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        bits &= 0x7FFFFFFFu;
        const uint32_t notFinite = bits >= 0x7F800000u;
        count[lane] += notFinite;
        largest[lane] = std::max(largest[lane], bits & (notFinite - 1u));
    };
    int32_t i = 0;
    for (; i + kLanes <= n; i += kLanes)
        for (int lane = 0; lane < kLanes; ++lane) take(lane, src[i + lane]);
    for (; i < n; ++i) take(0, src[i]);
    for (int lane = 1; lane < kLanes; ++lane) {
        largest[0] = std::max(largest[0], largest[lane]);
        count[0] += count[lane];
    }
    *over = count[0];
    float magnitude;
    std::memcpy(&magnitude, &largest[0], sizeof magnitude);
    return magnitude;
}

struct RenderOptions {
    std::optional<std::string> program;
    std::optional<std::string> programChunk;
    std::vector<std::pair<int32_t, float>> params;
    int32_t block = kDefaultBlock;
    int rate = 0;                 // 0: the input file's
    std::optional<double> tempo;  // none: the time request gets no answer
};

// A program number, or the first program whose name is exactly `wanted`.
bool findProgram(const HostedPlugin& plugin, const std::string& wanted, int32_t* program, std::string* error) {
    long long number;
    if (parseInteger(wanted, 0, plugin.numPrograms() - 1LL, &number)) {
        *program = int32_t(number);
        return true;
    }
    if (parseInteger(wanted, -(1LL << 62), 1LL << 62, &number)) {
        *error = "unknown program " + wanted + " (the plug-in has programs 0 to " +
                 std::to_string(plugin.numPrograms() - 1) + ")";
        return false;
    }
    for (int32_t p = 0; p < plugin.numPrograms(); ++p) {
        std::string name;
        if (plugin.programNameIndexed(p, &name) && name == wanted) {
            *program = p;
            return true;
        }
    }
    *error = "unknown program '" + wanted + "'";
    return false;
}

int cmdRender(const std::vector<std::string>& words) {
    Args args;
    std::string error;
    if (!splitArgs(words, {"--program", "--program-chunk", "--param", "--block", "--rate", "--tempo"}, {}, &args,
                   &error))
        return usageError(error);
    if (args.positional.size() != 3) return usageError("render takes PLUGIN IN.wav OUT.wav");
    const std::string& pluginPath = args.positional[0];
    const std::string& inPath = args.positional[1];
    const std::string& outPath = args.positional[2];

    RenderOptions opt;
    for (const auto& [name, value] : args.options) {
        long long n;
        if (name == "--program") {
            opt.program = value;
        } else if (name == "--program-chunk") {
            opt.programChunk = value;
        } else if (name == "--tempo") {
            double bpm;
            if (!parseNumber(value, kMinTempo, kMaxTempo, &bpm))
                return usageError("bad tempo '" + value + "' (" + std::to_string(int(kMinTempo)) + " to " +
                                  std::to_string(int(kMaxTempo)) + " beats per minute)");
            opt.tempo = bpm;
        } else if (name == "--block") {
            if (!parseInteger(value, 1, kMaxBlock, &n))
                return usageError("bad block size '" + value + "' (1 to " + std::to_string(kMaxBlock) + ")");
            opt.block = int32_t(n);
        } else if (name == "--rate") {
            if (!parseInteger(value, kMinRate, kMaxRate, &n))
                return usageError("bad sample rate '" + value + "' (" + std::to_string(kMinRate) + " to " +
                                  std::to_string(kMaxRate) + ")");
            opt.rate = int(n);
        } else if (name == "--param") {
            const size_t eq = value.find('=');
            double v;
            if (eq == std::string::npos || !parseInteger(value.substr(0, eq), 0, vykhost::kMaxCount, &n) ||
                !parseNumber(value.substr(eq + 1), 0.0, 1.0, &v))
                return usageError("bad parameter '" + value + "' (I=V with V from 0 to 1)");
            opt.params.emplace_back(int32_t(n), float(v));
        }
    }

    if (!checkInputFile(inPath, &error)) return fail(error);
    std::vector<uint8_t> programChunk;
    if (opt.programChunk && !readChunkFile(*opt.programChunk, &programChunk, &error)) return fail(error);
    SF_INFO inInfo{};
    SNDFILE* in = sf_open(inPath.c_str(), SFM_READ, &inInfo);
    if (!in) return fail(inPath + ": cannot read audio (" + sf_strerror(nullptr) + ")");
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> inGuard(in, sf_close);
    if (inInfo.channels < 1 || inInfo.channels > 2)
        return fail(inPath + ": has " + std::to_string(inInfo.channels) + " channels (mono or stereo only)");
    const int rate = opt.rate ? opt.rate : inInfo.samplerate;
    if (rate < kMinRate || rate > kMaxRate)
        return fail(inPath + ": sample rate " + std::to_string(rate) + " Hz is outside " + std::to_string(kMinRate) +
                    " to " + std::to_string(kMaxRate) + " (use --rate)");

    auto plugin = loadPlugin(pluginPath, &error);
    if (!plugin) return fail(error);
    if (!plugin->canProcess()) return fail(pluginPath + ": the plug-in has no process routine");
    const int32_t numOutputs = plugin->effect()->numOutputs;
    if (numOutputs < 1) return fail(pluginPath + ": the plug-in has no outputs");
    for (const auto& [index, value] : opt.params)
        if (index >= plugin->numParams())
            return fail("bad parameter " + std::to_string(index) + " (the plug-in has parameters 0 to " +
                        std::to_string(plugin->numParams() - 1) + ")");
    int32_t program = -1;
    if (opt.program && !findProgram(*plugin, *opt.program, &program, &error)) return fail(error);

    // A host with a transport tells its tempo; without --tempo the time
    // request gets no answer.
    plugin->setTimeInfoEnabled(opt.tempo.has_value());
    if (opt.tempo) plugin->setTempo(*opt.tempo);
    plugin->setSampleRate(float(rate));
    plugin->setBlockSize(opt.block);
    if (program >= 0) plugin->setProgram(program);
    if (opt.programChunk && plugin->setChunk(programChunk, true) == 0)
        return fail(pluginPath + ": the plug-in refused the program chunk in " + *opt.programChunk);
    for (const auto& [index, value] : opt.params) plugin->setParameter(index, value);
    plugin->resume();
    plugin->startProcess();

    WavWriter out;
    if (!out.open(outPath, rate, numOutputs, &error)) return fail(error);

    AudioBlock block(plugin->effect()->numInputs, numOutputs, opt.block);
    const int inChannels = inInfo.channels;
    // The files are read and written a whole number of blocks at a time, so
    // the plug-in sees the same blocks while the host makes few system calls.
    const int32_t chunk = std::max(opt.block, kIoFrames / opt.block * opt.block);
    std::vector<float> inFrames(size_t(chunk) * size_t(inChannels));
    std::vector<float> outFrames(size_t(chunk) * size_t(numOutputs));
    int64_t inputLength = 0, tailLength = 0, nonFinite = 0;
    float peak = 0.0f;

    // One block: `n` frames of interleaved input at frame `at` of inFrames,
    // its output to the same frames of outFrames.
    auto runBlock = [&](int32_t at, int32_t n) {
        const float* src = inFrames.data() + size_t(at) * size_t(inChannels);
        if (inChannels == 2 && block.numInputs() == 2) {
            Deinterleave(src, block.input(0), block.input(1), n);
        } else {
            for (int32_t c = 0; c < block.numInputs(); ++c)
                Gather(src + std::min(int(c), inChannels - 1), inChannels, block.input(c), n);
        }
        plugin->process(block, n);
        float* dst = outFrames.data() + size_t(at) * size_t(numOutputs);
        if (numOutputs == 2) {
            Interleave(block.output(0), block.output(1), dst, n);
        } else {
            for (int32_t c = 0; c < numOutputs; ++c) Scatter(block.output(c), dst + c, numOutputs, n);
        }
        for (int32_t c = 0; c < numOutputs; ++c) {
            uint32_t over = 0;
            peak = std::max(peak, FinitePeak(block.output(c), n, &over));
            nonFinite += over;
        }
    };
    // `frames` frames of input in inFrames, in blocks, then written.
    auto runChunk = [&](int32_t frames) -> bool {
        for (int32_t at = 0; at < frames; at += opt.block) runBlock(at, std::min(opt.block, frames - at));
        return out.write(outFrames.data(), frames, &error);
    };

    for (;;) {
        const sf_count_t n = sf_readf_float(in, inFrames.data(), chunk);
        if (n <= 0) break;
        if (!runChunk(int32_t(n))) return fail(error);
        inputLength += n;
    }
    if (sf_error(in) != SF_ERR_NO_ERROR) return fail(inPath + ": cannot read audio (" + sf_strerror(in) + ")");

    // The tail as the plug-in sees it now that the input has gone through.
    const int64_t maxTail = int64_t(kMaxTailSeconds * rate);
    tailLength = std::clamp<int64_t>(plugin->tailSize(), 0, maxTail);
    std::fill(inFrames.begin(), inFrames.end(), 0.0f);
    for (int64_t done = 0; done < tailLength;) {
        const int32_t n = int32_t(std::min<int64_t>(chunk, tailLength - done));
        if (!runChunk(n)) return fail(error);
        done += n;
    }
    plugin->stopProcess();
    plugin->suspend();
    plugin.reset();

    if (!out.finish(&error)) return fail(error);
    printf("%s: %d channels, %d Hz, %lld frames (%lld input + %lld tail), peak %.6g\n", printable(outPath).c_str(),
           int(numOutputs), rate, static_cast<long long>(inputLength) + static_cast<long long>(tailLength),
           static_cast<long long>(inputLength), static_cast<long long>(tailLength), double(peak));
    if (nonFinite > 0)
        fprintf(stderr, "vykhost: warning: the plug-in produced %lld samples that are not finite\n",
                static_cast<long long>(nonFinite));
    return 0;
}

// ---- chunk ----

int cmdChunk(const std::vector<std::string>& words) {
    Args args;
    std::string error;
    if (!splitArgs(words, {}, {"--program"}, &args, &error)) return usageError(error);
    if (args.positional.size() != 3 || (args.positional[0] != "save" && args.positional[0] != "load"))
        return usageError("chunk takes save|load PLUGIN FILE");
    const bool save = args.positional[0] == "save";
    const std::string& pluginPath = args.positional[1];
    const std::string& file = args.positional[2];
    const bool program = !args.options.empty();
    const char* what = program ? "program" : "bank";

    std::vector<uint8_t> data;
    if (!save && !readChunkFile(file, &data, &error)) return fail(error);

    auto plugin = loadPlugin(pluginPath, &error);
    if (!plugin) return fail(error);
    if (!(plugin->effect()->flags & vst::effFlagsProgramChunks))
        return fail(pluginPath + ": the plug-in does not save its state as chunks");
    plugin->setSampleRate(44100.0f);
    plugin->setBlockSize(kDefaultBlock);

    if (save) {
        if (!plugin->getChunk(program, &data, &error)) return fail(pluginPath + ": " + error);
        if (!writeFileAtomically(file, data, &error)) return fail(error);
        printf("%s: %s chunk of %zu bytes\n", printable(file).c_str(), what, data.size());
        return 0;
    }
    const intptr_t answer = plugin->setChunk(data, program);
    if (answer == 0) return fail(pluginPath + ": the plug-in refused the " + what + " chunk in " + file);
    printf("%s: %s chunk of %zu bytes taken; current program %d \"%s\"\n", printable(file).c_str(), what, data.size(),
           int(plugin->getProgram()), shown(plugin->programName()).c_str());
    return 0;
}

// ---- export ----

int cmdExport(const std::vector<std::string>& words) {
    Args args;
    std::string error;
    if (!splitArgs(words, {"--program"}, {}, &args, &error)) return usageError(error);
    if (args.positional.size() != 1) return usageError("export takes one plug-in file");
    const std::string& pluginPath = args.positional[0];
    auto plugin = loadVykarion(pluginPath, "exports programs", &error);
    if (!plugin) return fail(error);
    plugin->resume();
    for (const auto& option : args.options) {
        int32_t program = -1;
        if (!findProgram(*plugin, option.second, &program, &error)) return fail(error);
        plugin->setProgram(program);
    }
    if (plugin->dispatch(vyk::effVendorSpecific, vyk::kHookIndex, vyk::kHookExportProgram) != 1)
        return fail(pluginPath + ": the plug-in did not take the export request");
    printf("exported program %d \"%s\"\n", int(plugin->getProgram()), shown(plugin->programName()).c_str());
    return 0;
}

// ---- gui ----

std::vector<float> makeTestSignal(int rate, double seconds);

void printDisplayUpdates(const HostedPlugin& plugin) {
    printf("display updates: %lld (%lld on the audio thread)\n", static_cast<long long>(plugin.updateDisplayCount()),
           static_cast<long long>(plugin.updateDisplayOnAudioThreadCount()));
    fflush(stdout);
}

// The rest of `text` after its first `count` words, without the blanks
// around it.
std::string afterWords(const std::string& text, int count) {
    size_t at = 0;
    for (int i = 0; i < count; ++i) {
        at = text.find_first_not_of(" \t", at);
        at = at == std::string::npos ? at : text.find_first_of(" \t", at);
    }
    const size_t from = at == std::string::npos ? at : text.find_first_not_of(" \t", at);
    if (from == std::string::npos) return "";
    return text.substr(from, text.find_last_not_of(" \t") + 1 - from);
}

// One line of --control: what a host does, at a moment its user chooses.
// A line it cannot do is named on standard error and changes nothing.
void runControlLine(HostedPlugin& plugin, vykhost::AudioThread* audio, std::string text, long number) {
    auto refuse = [number](const std::string& why) {
        fprintf(stderr, "vykhost: control line %ld: %s\n", number, printable(why).c_str());
    };
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty() || words[0][0] == '#') return;
    const std::string& verb = words[0];

    if (verb == "param" || verb == "automate") {
        long long index = -1;
        double value = 0.0;
        if (words.size() != 3 || !parseInteger(words[1], 0, plugin.numParams() - 1, &index) ||
            !parseNumber(words[2], 0.0, 1.0, &value))
            return refuse(verb + " takes a parameter number and a value from 0 to 1");
        if (verb == "param") return plugin.setParameter(int32_t(index), float(value));
        if (!audio) return refuse("automate needs --audio");
        if (!audio->automate(int32_t(index), float(value))) refuse("the audio thread has too much waiting");
        return;
    }
    if (verb == "midi") {
        const bool cc = words.size() >= 2 && words[1] == "cc";
        const bool programChange = words.size() >= 2 && words[1] == "program";
        const size_t data = cc ? 2 : 1;  // data bytes after the kind
        long long d[2] = {0, 0};
        long long channel = 1;
        bool ok = (cc || programChange) && words.size() >= 2 + data && words.size() <= 3 + data;
        for (size_t i = 0; ok && i < data; ++i) ok = parseInteger(words[2 + i], 0, 127, &d[i]);
        if (ok && words.size() == 3 + data) ok = parseInteger(words.back(), 1, 16, &channel);
        if (!ok) return refuse("midi takes cc C V [CH] or program N [CH] (0 to 127, channel 1 to 16)");
        if (!audio) return refuse("midi needs --audio");
        const vykhost::MidiMessage message{0, uint8_t((cc ? 0xB0 : 0xC0) | (channel - 1)), uint8_t(d[0]),
                                           uint8_t(d[1])};
        if (!audio->sendMidi(message)) refuse("the audio thread has too much waiting");
        return;
    }
    if (verb == "chunk") {
        const bool program = words.size() >= 2 && words[1] == "program";
        const std::string file = afterWords(text, 2);
        if ((!program && (words.size() < 2 || words[1] != "bank")) || file.empty())
            return refuse("chunk takes program FILE or bank FILE");
        if (!(plugin.effect()->flags & vst::effFlagsProgramChunks))
            return refuse("the plug-in does not save its state as chunks");
        std::vector<uint8_t> data;
        std::string error;
        if (!readChunkFile(file, &data, &error)) return refuse(error);
        const char* what = program ? "program" : "bank";
        if (plugin.setChunk(data, program) == 0)
            return refuse(std::string("the plug-in refused the ") + what + " chunk in " + file);
        printf("control: %s chunk of %zu bytes from %s taken\n", what, data.size(), printable(file).c_str());
        fflush(stdout);
        return;
    }
    if (verb == "report" && words.size() == 1) return printDisplayUpdates(plugin);
    refuse("unknown command '" + text + "'");
}

cairo_status_t writeToFd(void* closure, const unsigned char* data, unsigned int length) {
    const int fd = *static_cast<int*>(closure);
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return CAIRO_STATUS_WRITE_ERROR;
        data += n;
        length -= unsigned(n);
    }
    return CAIRO_STATUS_SUCCESS;
}

bool writePng(const std::string& path, cairo_surface_t* image, std::string* error) {
    TempOutput out;
    if (!out.create(path, error)) return false;
    int fd = out.fd();
    if (cairo_surface_write_to_png_stream(image, writeToFd, &fd) != CAIRO_STATUS_SUCCESS) {
        *error = path + ": cannot write (" + strerror(errno) + ")";
        return false;
    }
    return out.commit(error);
}

int cmdGui(const std::vector<std::string>& words) {
    Args args;
    std::string error;
    if (!splitArgs(words, {"--program", "--screenshot", "--after", "--save-program", "--control"},
                   {"--audio", "--host-keys"}, &args, &error))
        return usageError(error);
    if (args.positional.size() != 1) return usageError("gui takes one plug-in file");
    std::optional<std::string> program, screenshot, saveProgram, control;
    long long afterMs = -1;
    bool playing = false, hostKeys = false;
    for (const auto& [name, value] : args.options) {
        if (name == "--program") program = value;
        if (name == "--screenshot") screenshot = value;
        if (name == "--host-keys") hostKeys = true;
        if (name == "--save-program") saveProgram = value;
        if (name == "--control") control = value;
        if (name == "--audio") playing = true;
        if (name == "--after" && !parseInteger(value, 0, 600000, &afterMs))
            return usageError("bad time '" + value + "' (0 to 600000 milliseconds)");
    }
    if (afterMs >= 0 && !screenshot) return usageError("--after needs --screenshot");
    if (screenshot && afterMs < 0) afterMs = 1000;
    vykhost::ControlChannel channel;
    if (control && !channel.open(*control, &error)) return fail(error);

    const std::string& pluginPath = args.positional[0];
    auto plugin = loadPlugin(pluginPath, &error);
    if (!plugin) return fail(error);
    plugin->setSampleRate(44100.0f);
    plugin->setBlockSize(kDefaultBlock);
    if (program) {
        int32_t number = -1;
        if (!findProgram(*plugin, *program, &number, &error)) return fail(error);
        plugin->setProgram(number);
    }
    // The audio plays before the editor opens and until it has closed, as
    // in a host whose transport runs.
    std::unique_ptr<vykhost::AudioThread> audio;
    if (playing) {
        audio = std::make_unique<vykhost::AudioThread>(*plugin, makeTestSignal(44100, 4.0), kDefaultBlock);
        audio->start();
    }
    long lineNumber = 0;
    std::function<void()> eachPass;
    if (control)
        eachPass = [&] {
            channel.poll([&](const std::string& line) { runControlLine(*plugin, audio.get(), line, ++lineNumber); },
                         [&] {
                             fprintf(stderr, "vykhost: control line %ld: longer than %zu bytes\n", ++lineNumber,
                                     vykhost::ControlChannel::kMaxLine);
                         });
        };
    const std::string name = plugin->effectName();
    const std::string title = (name.empty() ? std::string("Editor") : shown(name)) + " - vykhost";
    cairo_surface_t* shot = nullptr;
    vykhost::IdleStats idles;
    std::function<void(const std::string&)> hostKey;
    if (hostKeys)
        hostKey = [](const std::string& key) {
            printf("host key: %s\n", key.c_str());
            fflush(stdout);
        };
    const bool ran =
        RunEditorWindow(*plugin, title, int(afterMs), screenshot ? &shot : nullptr, &error, &idles, eachPass, hostKey);
    if (audio) audio->stop();
    if (!ran) return fail(error);
    if (shot) {
        const int w = cairo_image_surface_get_width(shot), h = cairo_image_surface_get_height(shot);
        const bool written = writePng(*screenshot, shot, &error);
        cairo_surface_destroy(shot);
        if (!written) return fail(error);
        printf("%s: %dx%d screenshot\n", printable(*screenshot).c_str(), w, h);
    }
    // Where the session left the plug-in: the editor may have chosen another
    // program, renamed it or changed its sliders.
    printf("program: %d\n", int(plugin->getProgram()));
    printf("program name: %s\n", shown(plugin->programName()).c_str());
    printParameters(*plugin);
    if (saveProgram) {
        std::vector<uint8_t> data;
        if (!plugin->getChunk(true, &data, &error)) return fail(pluginPath + ": " + error);
        if (!writeFileAtomically(*saveProgram, data, &error)) return fail(error);
        printf("%s: program chunk of %zu bytes\n", printable(*saveProgram).c_str(), data.size());
    }
    // What reached the editor, for Vykarion (the request is its own).
    vyk::EditorInputCounts counts{};
    if (plugin->effect()->uniqueID == vst::FourCC('V', 'Y', 'K', 'p') &&
        plugin->dispatch(vyk::effVendorSpecific, vyk::kHookIndex, vyk::kHookEditorInput, &counts) == 1)
        printf("editor input: %d presses, %d releases, %d moves, %d keys\n", int(counts.presses), int(counts.releases),
               int(counts.moves), int(counts.keys));
    printf("editor idle: %lld calls, longest %lld ms\n", static_cast<long long>(idles.calls),
           static_cast<long long>(idles.longestMs));
    if (playing || control) printDisplayUpdates(*plugin);
    return 0;
}

// ---- picture ----

int cmdPicture(const std::vector<std::string>& words) {
    Args args;
    std::string error;
    if (!splitArgs(words, {"--program", "--program-chunk", "--page"}, {}, &args, &error)) return usageError(error);
    if (args.positional.size() != 2) return usageError("picture takes PLUGIN OUT.png");
    std::optional<std::string> program, programChunkFile;
    bool modulePage = false;
    for (const auto& [name, value] : args.options) {
        if (name == "--program") program = value;
        if (name == "--program-chunk") programChunkFile = value;
        if (name == "--page") {
            if (value != "main" && value != "modules") return usageError("bad page '" + value + "' (main or modules)");
            modulePage = value == "modules";
        }
    }
    const std::string& pluginPath = args.positional[0];
    const std::string& outPath = args.positional[1];
    std::vector<uint8_t> programChunk;
    if (programChunkFile && !readChunkFile(*programChunkFile, &programChunk, &error)) return fail(error);
    auto plugin = loadVykarion(pluginPath, "draws its editor without a display", &error);
    if (!plugin) return fail(error);
    if (program) {
        int32_t number = -1;
        if (!findProgram(*plugin, *program, &number, &error)) return fail(error);
        plugin->setProgram(number);
    }
    if (programChunkFile && plugin->setChunk(programChunk, true) == 0)
        return fail(pluginPath + ": the plug-in refused the program chunk in " + *programChunkFile);
    TempOutput out;
    if (!out.create(outPath, &error)) return fail(error);
    std::string drawnTo = out.path();
    if (plugin->dispatch(vyk::effVendorSpecific, vyk::kHookIndex,
                         modulePage ? vyk::kHookRenderModulePage : vyk::kHookRenderEditor, drawnTo.data()) != 1)
        return fail(pluginPath + ": the plug-in could not draw its editor");
    if (!out.commit(&error)) return fail(error);
    printf("%s: the %s page of program %d \"%s\"\n", printable(outPath).c_str(), modulePage ? "module" : "main",
           int(plugin->getProgram()), shown(plugin->programName()).c_str());
    return 0;
}

// ---- gen ----

// Plucked strings (Karplus-Strong) and decaying noise bursts, the same
// samples on every run.
std::vector<float> makeTestSignal(int rate, double seconds) {
    const int64_t frames = int64_t(std::llround(seconds * rate));
    std::vector<float> out(size_t(frames), 0.0f);
    uint32_t seed = 0x2545F491u;
    auto noise = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return float(int32_t(seed)) / 2147483648.0f;
    };

    static const double kNotes[] = {220.0, 261.63, 329.63, 440.0, 392.0, 329.63, 293.66, 196.0};
    const int64_t noteFrames = rate / 2;
    std::vector<float> string;
    size_t at = 0;
    for (int64_t i = 0; i < frames; ++i) {
        if (i % noteFrames == 0) {
            const double f = kNotes[size_t(i / noteFrames) % (sizeof kNotes / sizeof kNotes[0])];
            string.assign(size_t(std::max<long>(2, std::lround(rate / f))), 0.0f);
            for (float& s : string) s = noise();
            at = 0;
        }
        const size_t next = (at + 1) % string.size();
        const float y = string[at];
        string[at] = 0.498f * (y + string[next]);
        at = next;
        out[size_t(i)] = 0.5f * y;
    }

    // A 40 ms burst three quarters into every second.
    const int64_t burst = rate * 40 / 1000;
    for (int64_t start = rate * 3 / 4; start < frames; start += rate)
        for (int64_t i = 0; i < burst && start + i < frames; ++i)
            out[size_t(start + i)] += 0.4f * std::exp(-float(i) / (0.01f * float(rate))) * noise();

    // Short fades so that the signal starts and ends without a click.
    const int64_t fade = std::min<int64_t>(rate / 200, frames / 2);
    for (int64_t i = 0; i < fade; ++i) {
        const float g = float(i) / float(fade);
        out[size_t(i)] *= g;
        out[size_t(frames - 1 - i)] *= g;
    }
    return out;
}

int cmdGen(const std::vector<std::string>& words) {
    Args args;
    std::string error;
    if (!splitArgs(words, {"--seconds", "--rate"}, {}, &args, &error)) return usageError(error);
    if (args.positional.size() != 1) return usageError("gen takes one output file");
    double seconds = 4.0;
    long long rate = 44100;
    for (const auto& [name, value] : args.options) {
        if (name == "--seconds" && !parseNumber(value, 0.1, 600.0, &seconds))
            return usageError("bad length '" + value + "' (0.1 to 600 seconds)");
        if (name == "--rate" && !parseInteger(value, 8000, 192000, &rate))
            return usageError("bad sample rate '" + value + "' (8000 to 192000)");
    }
    const std::vector<float> signal = makeTestSignal(int(rate), seconds);
    WavWriter out;
    if (!out.open(args.positional[0], int(rate), 1, &error) ||
        !out.write(signal.data(), int64_t(signal.size()), &error) || !out.finish(&error))
        return fail(error);
    printf("%s: 1 channel, %lld Hz, %zu frames\n", printable(args.positional[0]).c_str(), rate, signal.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fputs(kUsage, stderr);
        return 2;
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        fputs(kUsage, stdout);
        fputs("\n", stdout);
        fputs(kHelp, stdout);
        return 0;
    }
    installSignalCleanup();
    const std::vector<std::string> words(argv + 2, argv + argc);
    if (command == "info") return cmdInfo(words);
    if (command == "render") return cmdRender(words);
    if (command == "chunk") return cmdChunk(words);
    if (command == "export") return cmdExport(words);
    if (command == "gen") return cmdGen(words);
    if (command == "gui") return cmdGui(words);
    if (command == "picture") return cmdPicture(words);
    return usageError("unknown command '" + command + "'");
}
