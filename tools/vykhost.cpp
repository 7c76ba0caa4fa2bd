// vykhost: a command-line VST 2.4 host for testing an effect plug-in.
// Every error is one line on standard error (on standard output while an
// output is written there) and a non-zero exit; an output file is written
// under a temporary name beside it and renamed only when complete, so a
// failed run leaves nothing behind.

#include <dirent.h>
#include <fcntl.h>
#include <sndfile.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/InternalHooks.h"
#include "platform/text/MacRoman.h"
#include "tools/EditorWindow.h"
#include "tools/GuiHost.h"
#include "tools/HostLoader.h"
#include "tools/InputFile.h"
#include "tools/OutputFile.h"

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
// The longest tail render adds of its own; --tail may ask for more.
constexpr double kMaxTailSeconds = 60.0;
constexpr double kMaxAskedTailSeconds = 600.0;
// The host hears the tail out once the output has stayed at or below
// kSilence (-120 dBFS, far below anything heard) for kSilentFrames: longer
// than any echo of the factory library stays away at any rate (its delay
// lines hold up to 524288 frames), 14.5 s at 44.1 kHz.
constexpr float kSilence = 1e-6f;
constexpr int64_t kSilentFrames = 640000;
// A WAV file counts its data in 32 bits.
constexpr uint64_t kMaxWavDataBytes = 0xFFFFFFFFull - 4096;

const char* const kUsage =
    "usage: vykhost info PLUGIN\n"
    "       vykhost render PLUGIN IN.wav OUT.wav [--program N|NAME] [--program-chunk FILE] [--param I=V]...\n"
    "                      [--block N] [--rate HZ] [--tempo BPM] [--tail S]\n"
    "       vykhost chunk save|load PLUGIN FILE [--program]\n"
    "       vykhost export PLUGIN [--program N|NAME]\n"
    "       vykhost gui PLUGIN [--program N|NAME] [--screenshot OUT.png [--after MS]] [--save-program FILE]\n"
    "                          [--audio] [--control FILE] [--host-keys]\n"
    "       vykhost picture PLUGIN OUT.png [--program N|NAME] [--program-chunk FILE] [--page main|modules]\n"
    "       vykhost gen OUT.wav [--seconds S] [--rate HZ]\n";

const char* const kHelp =
    "Loads a VST 2.4 effect (.so) and drives it as a host does. An output file\n"
    "appears only when complete, keeping the mode of the file it replaces (a link\n"
    "is followed). An output is known by where its name leads, however it is\n"
    "spelt: standard output (- or /dev/stdout), standard error or another\n"
    "descriptor (/dev/fd/N) is written from where it stands, a device or a FIFO\n"
    "is written to, never replaced, and nothing is made under /dev or /proc.\n"
    "While standard output carries an output, the lines the command prints go\n"
    "to standard error, and the other way round; when both carry one, the\n"
    "command is refused. A character device (/dev/null) keeps nothing, so it\n"
    "may take two outputs, or an output and the lines.\n"
    "\n"
    "info PLUGIN\n"
    "    Identity, flags, pins, canDo answers, tail, the parameters (name, label,\n"
    "    display, value) and every program name with its number.\n"
    "\n"
    "render PLUGIN IN.wav OUT.wav [options]\n"
    "    Renders IN (any format libsndfile reads, mono or stereo; mono feeds both\n"
    "    inputs) through the plug-in in blocks and writes OUT as a 32-bit float WAV\n"
    "    of IN's length plus a tail, capped at 60 seconds. The host renders on\n"
    "    until the output has stayed at or below -120 dBFS for 640000 frames\n"
    "    (14.5 s at 44.1 kHz) and ends the file after the last frame above that,\n"
    "    though not before the tail the plug-in answers has passed. IN - reads\n"
    "    standard input: a file where it stands, a pipe gathered whole first.\n"
    "    An input that ends before the count its header states is named on\n"
    "    standard error; one that gives none of the frames it promises, or that\n"
    "    cannot be read to its end, fails.\n"
    "    --program N|NAME  select a program by number or exact name first\n"
    "                      (default: the program the plug-in starts with)\n"
    "    --program-chunk FILE  then give FILE to the plug-in as a program chunk\n"
    "                      (what chunk save --program and gui --save-program write)\n"
    "    --param I=V       set parameter I to V (0 to 1) first; may repeat for\n"
    "                      other parameters\n"
    "    --block N         block size, 1 to 8192 frames (default 512)\n"
    "    --rate HZ         sample rate told to the plug-in and written to OUT,\n"
    "                      1000 to 768000 (default: IN's rate; nothing is resampled)\n"
    "    --tempo BPM       answer the plug-in's time requests with this tempo, 1 to\n"
    "                      1000 (default: no answer, as a host without a transport)\n"
    "    --tail S          a tail of S seconds, 0 (none) to 600, whatever the\n"
    "                      plug-in answers\n"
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
    "    source to a file in the home folder, and names the file; it fails when\n"
    "    the plug-in wrote no whole file.\n"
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

// ---- output files ----

// A temporary output file must not outlive the process.
void onFatalSignal(int sig) {
    vykhost::RemoveTemporaryOutputs();
    signal(sig, SIG_DFL);
    raise(sig);
}

// Every signal whose default ends the process (SIGKILL cannot be caught),
// where the default is what the process was started with: a handler found
// at start (a profiler's) keeps running, and a signal the caller ignores
// stays ignored.
void installSignalCleanup() {
    for (int sig = 1; sig < NSIG; ++sig) {
        if (sig == SIGKILL || sig == SIGSTOP || sig == SIGCHLD || sig == SIGCONT || sig == SIGTSTP || sig == SIGTTIN ||
            sig == SIGTTOU || sig == SIGURG || sig == SIGWINCH)
            continue;
        struct sigaction found {};
        if (sigaction(sig, nullptr, &found) != 0 || found.sa_handler != SIG_DFL) continue;
        struct sigaction sa {};
        sa.sa_handler = onFatalSignal;
        sa.sa_flags = SA_RESETHAND;
        sigemptyset(&sa.sa_mask);
        sigaction(sig, &sa, nullptr);
    }
}

// A 32-bit float WAV written through an OutputFile.
class WavWriter {
public:
    explicit WavWriter(std::string path) : path_(std::move(path)) {}
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    ~WavWriter() {
        if (file_) sf_close(file_);
    }

    // The output, to aim before start().
    vykhost::OutputFile& file() { return out_; }

    // Opens the output, when it was not opened before, and begins the file.
    bool start(int rate, int channels, std::string* error) {
        if (out_.fd() < 0 && !out_.open(error)) return false;
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = channels;
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        file_ = sf_open_fd(out_.fd(), SFM_WRITE, &info, SF_FALSE);
        if (!file_) {
            *error = out_.contentName() + ": cannot write audio (" + sf_strerror(nullptr) + ")";
            return false;
        }
        // The PEAK chunk carries the time of writing; without it the same
        // render gives the same file.
        sf_command(file_, SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
        channels_ = channels;
        return true;
    }

    bool write(const float* interleaved, int64_t frames, std::string* error) {
        written_ += uint64_t(frames);
        if (written_ * uint64_t(channels_) * sizeof(float) > kMaxWavDataBytes) {
            *error = path_ + ": the output is too long for a WAV file";
            return false;
        }
        if (sf_writef_float(file_, interleaved, frames) != frames) {
            *error = out_.contentName() + ": cannot write audio (" + sf_strerror(file_) + ")";
            return false;
        }
        return true;
    }

    bool finish(std::string* error) {
        const int r = sf_close(file_);
        file_ = nullptr;
        if (r != 0) {
            *error = out_.contentName() + ": cannot write audio (" + sf_error_number(r) + ")";
            return false;
        }
        return out_.commit(error);
    }

private:
    vykhost::OutputFile out_;
    SNDFILE* file_ = nullptr;
    int channels_ = 0;
    uint64_t written_ = 0;
    std::string path_;
};

// One of a command's outputs, for aimOutputs: the file, the option or word
// that named it, and the path as given.
struct NamedOutput {
    vykhost::OutputFile* file;
    const char* what;
    const std::string* path;
};

// Finds where each of a command's outputs leads, before any work: two that
// lead to one file are refused, and the messages keep out of any standard
// stream an output is written into. 0, or the exit code of the refusal.
int aimOutputs(const std::vector<NamedOutput>& outputs) {
    std::string error;
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (!outputs[i].file->aim(*outputs[i].path, &error)) return fail(error);
        for (size_t j = 0; j < i; ++j)
            if (outputs[j].file->collidesWith(*outputs[i].file))
                return usageError(std::string(outputs[j].what) + " '" + *outputs[j].path + "' and " + outputs[i].what +
                                  " '" + *outputs[i].path + "' are one file");
    }
    bool onOutput = false, onError = false;
    for (const NamedOutput& o : outputs) {
        onOutput = onOutput || o.file->carries(STDOUT_FILENO);
        onError = onError || o.file->carries(STDERR_FILENO);
    }
    if (!vykhost::KeepMessagesApart(onOutput, onError, &error)) return usageError(error);
    return 0;
}

// A chunk file whole (not empty, at most kMaxChunkBytes), for the plug-in
// to take; false with *error saying why.
bool readChunkFile(const std::string& file, std::vector<uint8_t>* data, std::string* error) {
    auto refuse = [&](const std::string& why) {
        *error = file + ": " + why;
        return false;
    };
    const int fd = vykhost::OpenRegularFile(file, error);
    if (fd < 0) return false;
    data->clear();
    uint8_t buf[65536];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR)) {
        data->insert(data->end(), buf, buf + std::max<ssize_t>(n, 0));
        if (data->size() > size_t(vykhost::kMaxChunkBytes)) break;
    }
    close(fd);
    if (n < 0) return refuse("cannot read");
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

// The options of each command: those that take a value, then those that
// do not.
struct CommandOptions {
    const char* command;
    std::vector<std::string> valued;
    std::vector<std::string> flags;
};

const CommandOptions kCommandOptions[] = {
    {"info", {}, {}},
    {"render", {"--program", "--program-chunk", "--param", "--block", "--rate", "--tempo", "--tail"}, {}},
    {"chunk", {}, {"--program"}},
    {"export", {"--program"}, {}},
    {"gui", {"--program", "--screenshot", "--after", "--save-program", "--control"}, {"--audio", "--host-keys"}},
    {"picture", {"--program", "--program-chunk", "--page"}, {}},
    {"gen", {"--seconds", "--rate"}, {}},
};

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Positional words and options of one command. Options take their value as
// the next word or after '='.
struct Args {
    std::string command;
    std::vector<std::string> positional;
    std::vector<std::string> afterFlag;  // per positional word: the flag just before it, or ""
    std::vector<std::pair<std::string, std::string>> options;
};

// Any word that starts with '-' (but "-" alone) is an option, and only the
// command's own are taken.
bool splitArgs(const char* command, const std::vector<std::string>& words, Args* args, std::string* error) {
    const CommandOptions* own = nullptr;
    for (const CommandOptions& c : kCommandOptions)
        if (strcmp(c.command, command) == 0) own = &c;
    args->command = command;
    std::string lastFlag;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w.size() < 2 || w[0] != '-') {
            args->positional.push_back(w);
            args->afterFlag.push_back(lastFlag);
            lastFlag.clear();
            continue;
        }
        lastFlag.clear();
        const size_t eq = w.find('=');
        const std::string name = w.substr(0, eq);
        // Only --param names a different thing each time; any other option
        // given twice would leave one of its values unheard.
        if (name != "--param" && std::any_of(args->options.begin(), args->options.end(),
                                             [&](const auto& option) { return option.first == name; })) {
            *error = name + " is given twice";
            return false;
        }
        if (listed(own->flags, name)) {
            if (eq != std::string::npos) {
                *error = name + " takes no value ('" + w + "')";
                return false;
            }
            args->options.emplace_back(name, "");
            lastFlag = name;
        } else if (listed(own->valued, name)) {
            if (eq != std::string::npos) {
                args->options.emplace_back(name, w.substr(eq + 1));
            } else if (i + 1 < words.size()) {
                args->options.emplace_back(name, words[++i]);
            } else {
                *error = name + " needs a value";
                return false;
            }
        } else {
            for (const CommandOptions& c : kCommandOptions)
                if (listed(c.valued, name) || listed(c.flags, name)) {
                    *error = name + " is not an option of " + command;
                    return false;
                }
            *error = "unknown option '" + w + "'";
            return false;
        }
    }
    return true;
}

// The usage error of a command that takes `count` positional words: the
// first word too many, named, when there are more; else `usage`.
std::string wrongWords(const Args& args, size_t count, const std::string& usage) {
    if (args.positional.size() <= count) return usage;
    for (size_t i = 0; i < args.positional.size(); ++i)
        if (!args.afterFlag[i].empty())
            return "'" + args.positional[i] + "' is one word too many: " + args.command + "'s " + args.afterFlag[i] +
                   " takes no value";
    return "'" + args.positional[count] + "' is one word too many (" + usage + ")";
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
    if (!splitArgs("info", words, &args, &error)) return usageError(error);
    if (args.positional.size() != 1) return usageError(wrongWords(args, 1, "info takes one plug-in file"));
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
    std::vector<std::pair<std::string, float>> params;  // the number as given, checked once the plug-in is loaded
    int32_t block = kDefaultBlock;
    int rate = 0;                       // 0: the input file's
    std::optional<double> tempo;        // none: the time request gets no answer
    std::optional<double> tailSeconds;  // none: the plug-in's tail, or the host's
};

// The last of `n` interleaved frames in which a channel is above kSilence
// (or no number), or -1.
int32_t LastSound(const float* frames, int channels, int32_t n) {
    for (int32_t i = n - 1; i >= 0; --i)
        for (int c = 0; c < channels; ++c)
            if (!(std::fabs(frames[size_t(i) * size_t(channels) + size_t(c)]) <= kSilence)) return i;
    return -1;
}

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
    if (!splitArgs("render", words, &args, &error)) return usageError(error);
    if (args.positional.size() != 3) return usageError(wrongWords(args, 3, "render takes PLUGIN IN.wav OUT.wav"));
    const std::string& pluginPath = args.positional[0];
    const std::string& inPath = args.positional[1];
    const std::string& outPath = args.positional[2];

    RenderOptions opt;
    std::map<long long, std::string> paramsGiven;  // by number: the option as given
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
        } else if (name == "--tail") {
            double seconds;
            if (!parseNumber(value, 0.0, kMaxAskedTailSeconds, &seconds))
                return usageError("bad tail '" + value + "' (0 to " + std::to_string(int(kMaxAskedTailSeconds)) +
                                  " seconds)");
            opt.tailSeconds = seconds;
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
            if (eq == std::string::npos) return usageError("bad parameter '" + value + "' (I=V with V from 0 to 1)");
            const std::string index = value.substr(0, eq), number = value.substr(eq + 1);
            // Any whole number is an index; whether the plug-in has it is
            // known once it is loaded.
            if (index.empty() || index.find_first_not_of("0123456789", index[0] == '-' ? 1 : 0) != std::string::npos ||
                index == "-")
                return usageError("bad parameter '" + value + "' ('" + index + "' is no parameter number)");
            double v;
            if (!parseNumber(number, 0.0, 1.0, &v))
                return usageError("bad parameter value '" + number + "' in '" + value + "' (0 to 1)");
            // One value per parameter, known by its number however it is
            // written: a second would leave the first unheard. A number
            // beyond any parameter is refused once the plug-in is loaded.
            long long parameter;
            if (parseInteger(index, LLONG_MIN, LLONG_MAX, &parameter)) {
                if (const auto [first, added] = paramsGiven.emplace(parameter, value); !added)
                    return usageError("--param gives parameter " + std::to_string(parameter) + " twice ('" +
                                      first->second + "' and '" + value + "')");
            }
            opt.params.emplace_back(index, float(v));
        }
    }

    WavWriter out(outPath);
    if (const int refused = aimOutputs({{&out.file(), "OUT.wav", &outPath}})) return refused;
    vykhost::InputFile in;
    if (!in.open(inPath, &error)) return fail(error);
    std::vector<uint8_t> programChunk;
    if (opt.programChunk && !readChunkFile(*opt.programChunk, &programChunk, &error)) return fail(error);
    // The output is settled before the input is waited for, so that no
    // input is taken for an output that cannot be written.
    if (!out.file().open(&error) || !in.start(&error)) return fail(error);
    if (in.channels() < 1 || in.channels() > 2)
        return fail(inPath + ": has " + std::to_string(in.channels()) + " channels (mono or stereo only)");
    const int rate = opt.rate ? opt.rate : in.rate();
    if (rate < kMinRate || rate > kMaxRate)
        return fail(inPath + ": sample rate " + std::to_string(rate) + " Hz is outside " + std::to_string(kMinRate) +
                    " to " + std::to_string(kMaxRate) + " (use --rate)");

    auto plugin = loadPlugin(pluginPath, &error);
    if (!plugin) return fail(error);
    if (!plugin->canProcess()) return fail(pluginPath + ": the plug-in has no process routine");
    const int32_t numOutputs = plugin->effect()->numOutputs;
    if (numOutputs < 1) return fail(pluginPath + ": the plug-in has no outputs");
    std::vector<std::pair<int32_t, float>> params;
    for (const auto& [index, value] : opt.params) {
        long long n;
        if (!parseInteger(index, 0, plugin->numParams() - 1LL, &n))
            return fail("bad parameter " + index + " (the plug-in has parameters 0 to " +
                        std::to_string(plugin->numParams() - 1) + ")");
        params.emplace_back(int32_t(n), value);
    }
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
    for (const auto& [index, value] : params) plugin->setParameter(index, value);

    if (!out.start(rate, numOutputs, &error)) return fail(error);
    plugin->resume();
    plugin->startProcess();

    AudioBlock block(plugin->effect()->numInputs, numOutputs, opt.block);
    const int inChannels = in.channels();
    // The files are read and written a whole number of blocks at a time, so
    // the plug-in sees the same blocks while the host makes few system calls.
    const int32_t chunk = std::max(opt.block, kIoFrames / opt.block * opt.block);
    std::vector<float> inFrames(size_t(chunk) * size_t(inChannels));
    std::vector<float> outFrames(size_t(chunk) * size_t(numOutputs));
    // Frames processed and written so far, and the last that sounded.
    int64_t processed = 0, written = 0, lastSound = -1, nonFinite = 0;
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
    };
    // `frames` frames of input in inFrames, in blocks, to outFrames.
    auto runChunk = [&](int32_t frames) {
        for (int32_t at = 0; at < frames; at += opt.block) runBlock(at, std::min(opt.block, frames - at));
        if (const int32_t last = LastSound(outFrames.data(), numOutputs, frames); last >= 0)
            lastSound = processed + last;
        processed += frames;
    };
    // `n` interleaved frames to the file.
    auto emit = [&](const float* frames, int64_t n) {
        uint32_t over = 0;
        peak = std::max(peak, FinitePeak(frames, int32_t(n * numOutputs), &over));
        nonFinite += over;
        written += n;
        return out.write(frames, n, &error);
    };

    // Every frame the input holds, or a failure that says how far it went.
    for (;;) {
        const int64_t n = in.read(inFrames.data(), chunk, &error);
        if (n < 0) return fail(error);
        if (n == 0) break;
        runChunk(int32_t(n));
        if (!emit(outFrames.data(), n)) return fail(error);
    }
    const int64_t inputLength = processed;
    // An input that ends before its header says is told of; one that
    // promised frames and gave none is no input.
    if (inputLength < in.promised()) {
        const std::string shortBy = inPath + ": " + std::to_string(inputLength) + " frames read of the " +
                                    std::to_string(in.promised()) + " its header promises";
        if (inputLength == 0) return fail(shortBy);
        fprintf(stderr, "vykhost: warning: %s\n", printable(shortBy).c_str());
    }

    // The tail: as asked; else the host listens until the output has been
    // silent for kSilentFrames and ends the file after the last frame that
    // sounded, though not before the tail the plug-in answers now that the
    // input has gone through (which may be 0, leaving it to the host).
    const int64_t maxTail = int64_t(kMaxTailSeconds * rate);
    const bool listening = !opt.tailSeconds;
    const int64_t tailLimit = listening ? maxTail : std::llround(*opt.tailSeconds * rate);
    const int64_t leastEnd =
        inputLength + (listening ? std::clamp<int64_t>(plugin->tailSize(), 0, maxTail) : tailLimit);
    auto heardOut = [&] { return processed - (lastSound + 1) >= kSilentFrames && processed >= leastEnd; };
    // Frames processed but not written: the silence after the last sound,
    // which the file gets only if sound comes back.
    std::vector<float> held;
    std::fill(inFrames.begin(), inFrames.end(), 0.0f);
    while (processed - inputLength < tailLimit && !(listening && heardOut())) {
        const int32_t n = int32_t(std::min<int64_t>(chunk, tailLimit - (processed - inputLength)));
        runChunk(n);
        held.insert(held.end(), outFrames.begin(), outFrames.begin() + ptrdiff_t(n) * numOutputs);
        const int64_t due = std::min(std::max(lastSound + 1, leastEnd), processed) - written;
        if (due <= 0) continue;
        if (!emit(held.data(), due)) return fail(error);
        held.erase(held.begin(), held.begin() + due * numOutputs);
    }
    plugin->stopProcess();
    plugin->suspend();
    plugin.reset();

    if (!out.finish(&error)) return fail(error);
    const std::string cap = "the host's cap of " + std::to_string(int(kMaxTailSeconds)) + " s";
    const std::string silentAfter =
        lastSound < 0 ? "silent throughout" : "silent after frame " + std::to_string(lastSound);
    const std::string tailKind = !listening                                       ? "as --tail asked"
                                 : lastSound + 1 == processed                     ? "still sounding at " + cap
                                 : written > std::max(lastSound + 1, inputLength) ? "the plug-in's tail, " + silentAfter
                                 : !heardOut()                                    ? silentAfter + " up to " + cap
                                                                                  : silentAfter;
    printf("%s: %d channels, %d Hz, %lld frames (%lld input + %lld tail; %s), peak %.6g\n", printable(outPath).c_str(),
           int(numOutputs), rate, static_cast<long long>(written), static_cast<long long>(inputLength),
           static_cast<long long>(written - inputLength), tailKind.c_str(), double(peak));
    if (nonFinite > 0)
        fprintf(stderr, "vykhost: warning: the plug-in produced %lld samples that are not finite\n",
                static_cast<long long>(nonFinite));
    return 0;
}

// ---- chunk ----

int cmdChunk(const std::vector<std::string>& words) {
    Args args;
    std::string error;
    if (!splitArgs("chunk", words, &args, &error)) return usageError(error);
    if (args.positional.size() != 3 || (args.positional[0] != "save" && args.positional[0] != "load"))
        return usageError(wrongWords(args, 3, "chunk takes save|load PLUGIN FILE"));
    const bool save = args.positional[0] == "save";
    const std::string& pluginPath = args.positional[1];
    const std::string& file = args.positional[2];
    const bool program = !args.options.empty();
    const char* what = program ? "program" : "bank";

    std::vector<uint8_t> data;
    if (!save && !readChunkFile(file, &data, &error)) return fail(error);
    vykhost::OutputFile out;
    if (save)
        if (const int refused = aimOutputs({{&out, "FILE", &file}})) return refused;

    auto plugin = loadPlugin(pluginPath, &error);
    if (!plugin) return fail(error);
    if (!(plugin->effect()->flags & vst::effFlagsProgramChunks))
        return fail(pluginPath + ": the plug-in does not save its state as chunks");
    plugin->setSampleRate(44100.0f);
    plugin->setBlockSize(kDefaultBlock);

    if (save) {
        if (!plugin->getChunk(program, &data, &error)) return fail(pluginPath + ": " + error);
        if (!out.open(&error) || !out.write(data.data(), data.size(), &error) || !out.commit(&error))
            return fail(error);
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

// What runs in `action` writes to standard error, kept apart; "" when it
// cannot be kept apart.
std::string standardErrorOf(const std::function<void()>& action) {
    fflush(stderr);
    const int capture = memfd_create("vykhost-stderr", MFD_CLOEXEC);
    const int saved = capture >= 0 ? dup(STDERR_FILENO) : -1;
    if (saved < 0 || dup2(capture, STDERR_FILENO) < 0) {
        if (capture >= 0) close(capture);
        if (saved >= 0) close(saved);
        action();
        return "";
    }
    action();
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string text;
    char buffer[4096];
    ssize_t n;
    lseek(capture, 0, SEEK_SET);
    while ((n = read(capture, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0) text.append(buffer, size_t(n));
    close(capture);
    return text;
}

// Whether the export file at `path` is whole: a regular file that ends as
// every export does (the plug-in does not check its writes).
bool exportIsWhole(const std::string& path) {
    static const char kEnd[] = "presetcount++;\n\n";
    constexpr size_t kEndSize = sizeof kEnd - 1;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st;
    char end[kEndSize];
    const bool whole = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= off_t(kEndSize) &&
                       pread(fd, end, kEndSize, st.st_size - off_t(kEndSize)) == ssize_t(kEndSize) &&
                       memcmp(end, kEnd, kEndSize) == 0;
    close(fd);
    return whole;
}

// The names of the exports in the folder HOME names, where the plug-in
// writes them; false when they cannot be listed.
bool listExports(std::string* home, std::set<std::string>* names) {
    const char* env = getenv("HOME");
    if (!env || !*env) return false;  // the plug-in then asks the account, which we leave to it
    DIR* folder = opendir(env);
    if (!folder) return false;
    while (const dirent* e = readdir(folder))
        if (strncmp(e->d_name, "preset_", 7) == 0) names->insert(e->d_name);
    closedir(folder);
    *home = env;
    return true;
}

int cmdExport(const std::vector<std::string>& words) {
    Args args;
    std::string error;
    if (!splitArgs("export", words, &args, &error)) return usageError(error);
    if (args.positional.size() != 1) return usageError(wrongWords(args, 1, "export takes one plug-in file"));
    const std::string& pluginPath = args.positional[0];
    auto plugin = loadVykarion(pluginPath, "exports programs", &error);
    if (!plugin) return fail(error);
    plugin->resume();
    for (const auto& option : args.options) {
        int32_t program = -1;
        if (!findProgram(*plugin, option.second, &program, &error)) return fail(error);
        plugin->setProgram(program);
    }
    // The plug-in names the file it wrote, or the one it could not open, on
    // standard error; that is how the host knows what became of the export.
    std::string home;
    std::set<std::string> before;
    const bool listed = listExports(&home, &before);
    intptr_t taken = 0;
    const std::string said = standardErrorOf(
        [&] { taken = plugin->dispatch(vyk::effVendorSpecific, vyk::kHookIndex, vyk::kHookExportProgram); });
    static const char kWriting[] = "Writing preset to ";
    static const char kUnable[] = "Unable to open ";
    static const char kUnableEnd[] = " for writing";
    std::string written, unwritable;
    for (size_t at = 0; at < said.size();) {
        const size_t end = std::min(said.find('\n', at), said.size());
        const std::string line = said.substr(at, end - at);
        at = end + 1;
        if (line.rfind(kWriting, 0) == 0) {
            written = line.substr(sizeof kWriting - 1);
        } else if (line.rfind(kUnable, 0) == 0 && line.size() > sizeof kUnable - 1 + sizeof kUnableEnd - 1 &&
                   line.compare(line.size() - (sizeof kUnableEnd - 1), std::string::npos, kUnableEnd) == 0) {
            unwritable = line.substr(sizeof kUnable - 1, line.size() - (sizeof kUnable - 1) - (sizeof kUnableEnd - 1));
        } else {
            fprintf(stderr, "%s\n", line.c_str());  // not ours to hide
        }
    }
    if (taken != 1) return fail(pluginPath + ": the plug-in did not take the export request");
    if (!unwritable.empty()) {
        const size_t slash = unwritable.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : unwritable.substr(0, std::max<size_t>(slash, 1));
        struct stat st;
        const std::string why = stat(folder.c_str(), &st) != 0             ? folder + ": " + strerror(errno) + "; "
                                : !S_ISDIR(st.st_mode)                     ? folder + ": not a folder; "
                                : access(folder.c_str(), W_OK | X_OK) != 0 ? folder + ": " + strerror(errno) + "; "
                                                                           : "";
        return fail("the program was not exported (" + why + "the plug-in could not open " + unwritable +
                    " for writing)");
    }
    if (written.empty()) return fail(pluginPath + ": the plug-in did not say where it exported the program");
    if (!exportIsWhole(written)) {
        // A cut file is no export: the one the plug-in made goes, one that
        // was there before stays.
        const std::string name = written.substr(std::min(written.size(), home.size() + 1));
        if (listed && written.compare(0, home.size() + 1, home + "/") == 0 && name.find('/') == std::string::npos &&
            before.count(name) == 0)
            unlink(written.c_str());
        return fail(written + ": the plug-in wrote an incomplete export");
    }
    printf("exported program %d \"%s\" to %s\n", int(plugin->getProgram()), shown(plugin->programName()).c_str(),
           printable(written).c_str());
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

bool writePng(vykhost::OutputFile& out, cairo_surface_t* image, std::string* error) {
    int fd = out.fd();
    if (cairo_surface_write_to_png_stream(image, writeToFd, &fd) != CAIRO_STATUS_SUCCESS) {
        *error = out.contentName() + ": cannot write (" + strerror(errno) + ")";
        return false;
    }
    return out.commit(error);
}

int cmdGui(const std::vector<std::string>& words) {
    Args args;
    std::string error;
    if (!splitArgs("gui", words, &args, &error)) return usageError(error);
    if (args.positional.size() != 1) return usageError(wrongWords(args, 1, "gui takes one plug-in file"));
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
    vykhost::OutputFile screenshotOut, programOut;
    std::vector<NamedOutput> outputs;
    if (screenshot) outputs.push_back({&screenshotOut, "--screenshot", &*screenshot});
    if (saveProgram) outputs.push_back({&programOut, "--save-program", &*saveProgram});
    if (const int refused = aimOutputs(outputs)) return refused;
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
    // Where the session's results go is settled before it starts, so that
    // no edits are lost to an output that cannot be written.
    if (screenshot && !screenshotOut.open(&error)) return fail(error);
    if (saveProgram && !programOut.open(&error)) return fail(error);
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
        const bool written = writePng(screenshotOut, shot, &error);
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
        if (!programOut.write(data.data(), data.size(), &error) || !programOut.commit(&error)) return fail(error);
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
    if (!splitArgs("picture", words, &args, &error)) return usageError(error);
    if (args.positional.size() != 2) return usageError(wrongWords(args, 2, "picture takes PLUGIN OUT.png"));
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
    vykhost::OutputFile out;
    if (const int refused = aimOutputs({{&out, "OUT.png", &outPath}})) return refused;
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
    if (!out.open(&error)) return fail(error);
    std::string drawnTo = out.contentPath();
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
    if (!splitArgs("gen", words, &args, &error)) return usageError(error);
    if (args.positional.size() != 1) return usageError(wrongWords(args, 1, "gen takes one output file"));
    double seconds = 4.0;
    long long rate = 44100;
    for (const auto& [name, value] : args.options) {
        if (name == "--seconds" && !parseNumber(value, 0.1, 600.0, &seconds))
            return usageError("bad length '" + value + "' (0.1 to 600 seconds)");
        if (name == "--rate" && !parseInteger(value, 8000, 192000, &rate))
            return usageError("bad sample rate '" + value + "' (8000 to 192000)");
    }
    WavWriter out(args.positional[0]);
    if (const int refused = aimOutputs({{&out.file(), "OUT.wav", &args.positional[0]}})) return refused;
    const std::vector<float> signal = makeTestSignal(int(rate), seconds);
    if (!out.start(int(rate), 1, &error) || !out.write(signal.data(), int64_t(signal.size()), &error) ||
        !out.finish(&error))
        return fail(error);
    printf("%s: 1 channel, %lld Hz, %zu frames\n", printable(args.positional[0]).c_str(), rate, signal.size());
    return 0;
}

int runCommand(int argc, char** argv) {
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

// 0 when what was printed to `stream` (on descriptor `fd`) reached its
// file, else the error that kept it away (-1 when an earlier write failed
// and its reason is gone). A copy of the descriptor is closed for the
// file's own check at closing; the descriptor stays for what runs at exit.
int streamError(FILE* stream, int fd) {
    if (fflush(stream) != 0) return errno;
    if (ferror(stream)) return -1;
    const int copy = dup(fd);
    if (copy >= 0 && close(copy) != 0) return errno;
    return 0;
}

// What the command printed reached its streams whole, or the exit fails: a
// listing lost to a full disk or a closed pipe is no success.
int finishStandardStreams(int exitCode) {
    if (const int lost = streamError(stdout, STDOUT_FILENO)) {
        fprintf(stderr, "vykhost: standard output: cannot write%s%s%s\n", lost > 0 ? " (" : "",
                lost > 0 ? strerror(lost) : "", lost > 0 ? ")" : "");
        exitCode = exitCode != 0 ? exitCode : 1;
    }
    if (streamError(stderr, STDERR_FILENO) != 0 && exitCode == 0) exitCode = 1;
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    vykhost::OpenClosedStandardDescriptors();
    return finishStandardStreams(runCommand(argc, argv));
}
