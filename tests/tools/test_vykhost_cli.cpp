// vykhost run as a program: arguments, refusals (one line, non-zero exit,
// nothing written) and what it writes.

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sndfile.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/tools/FifoReader.h"
#include "tests/tools/fixtures/FakePlugin.h"

extern char** environ;

namespace {

struct Result {
    int exitCode = -1;  // -1: ended by a signal
    int signal = 0;     // the signal that ended it
    std::string out;
    std::string err;
};

std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& data) {
    std::ofstream f(path, std::ios::binary);
    f << data;
}

struct Audio {
    int rate = 0;
    int channels = 0;
    int format = 0;
    std::vector<float> samples;  // interleaved
    int64_t frames() const { return channels ? int64_t(samples.size()) / channels : 0; }
};

bool readWav(const std::string& path, Audio* audio) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) return false;
    audio->rate = info.samplerate;
    audio->channels = info.channels;
    audio->format = info.format;
    audio->samples.resize(size_t(info.frames) * size_t(info.channels));
    sf_readf_float(f, audio->samples.data(), info.frames);
    sf_close(f);
    return true;
}

// False when libsndfile cannot write `format`.
bool writeAudio(const std::string& path, int format, int rate, int channels, const std::vector<float>& interleaved) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) return false;
    sf_writef_float(f, interleaved.data(), sf_count_t(interleaved.size() / size_t(channels)));
    return sf_close(f) == 0;
}

void writeWav(const std::string& path, int rate, int channels, const std::vector<float>& interleaved) {
    ASSERT_TRUE(writeAudio(path, SF_FORMAT_WAV | SF_FORMAT_FLOAT, rate, channels, interleaved)) << sf_strerror(nullptr);
}

// MPEG-1 Layer III as libsndfile writes it through LAME, behind a frame
// that counts the audio (Xing at a variable rate, Info at a constant one).
// False when this libsndfile writes no MPEG.
bool writeMp3(const std::string& path, bool variableRate, int rate, const std::vector<float>& stereo) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 2;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) return false;
    int mode = variableRate ? SF_BITRATE_MODE_VARIABLE : SF_BITRATE_MODE_CONSTANT;
    sf_command(f, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    sf_writef_float(f, stereo.data(), sf_count_t(stereo.size() / 2));
    return sf_close(f) == 0;
}

// The bytes of the MPEG-1 Layer III frame whose header starts at `at` in
// `data`, or 0 where none does.
size_t mp3FrameBytes(const std::string& data, size_t at) {
    static const int kKbps[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kRates[4] = {44100, 48000, 32000, 0};
    if (at + 4 > data.size()) return 0;
    auto byte = [&](size_t i) { return static_cast<unsigned char>(data[at + i]); };
    if (byte(0) != 0xFF || (byte(1) & 0xFE) != 0xFA) return 0;  // the sync, MPEG-1, Layer III
    const int kbps = kKbps[byte(2) >> 4], rate = kRates[(byte(2) >> 2) & 3];
    return kbps == 0 || rate == 0 ? 0 : size_t(144000 * kbps / rate + ((byte(2) >> 1) & 1));
}

// `mp3` without the frame in front that counts its audio, which LAME writes
// where it can seek back to it.
std::string withoutCountingFrame(const std::string& mp3) {
    const size_t first = mp3FrameBytes(mp3, 0);
    const bool counts = std::min(mp3.find("Xing"), mp3.find("Info")) < first;
    EXPECT_TRUE(counts);
    return counts ? mp3.substr(first) : mp3;
}

// Where the MPEG frames of `data` from `at` on end after at most `count`.
size_t afterMp3Frames(const std::string& data, size_t at, int64_t count, int64_t* found = nullptr) {
    int64_t n = 0;
    for (size_t bytes; n < count && (bytes = mp3FrameBytes(data, at)) > 0 && at + bytes <= data.size(); ++n)
        at += bytes;
    if (found) *found = n;
    return at;
}

// A standard stream the run starts with closed.
constexpr int kClosed = -2;

// A file system mounted for one run alone.
struct Mount {
    std::string type;
    std::string where;
    std::string options;
};

// The exit code of a run that could not have its own mounts.
constexpr int kNoMountsOfItsOwn = 125;

// How a run starts: where its standard streams come from and go (a
// descriptor of the test's, or kClosed; by default no input, and output and
// errors into files that the result holds), how large a file it may write
// (bytes), the folder it starts in, the variables it gets besides the
// test's, the signals it starts ignoring, and file systems mounted for it
// alone, in a mount namespace of its own.
struct Streams {
    int in = -1;
    int out = -1;
    int err = -1;
    long fileLimit = -1;
    std::string folder{};
    std::vector<std::string> environment{};
    std::vector<int> ignored{};
    std::vector<Mount> mounts{};
};

class VykhostCli : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "vykhost_cli_XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir_ = pattern + "/";
        std::vector<float> ramp(1000);
        for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i + 1) / 1024.0f;
        writeWav(in(), 8000, 1, ramp);
        writeFile(path("text.so"), "just text\n");
    }

    void TearDown() override {
        for (const std::string& name : listDir())
            if (unlink(path(name).c_str()) != 0) rmdir(path(name).c_str());
        rmdir(dir_.c_str());
    }

    std::string path(const std::string& name) const { return dir_ + name; }
    std::string in() const { return path("in.wav"); }
    std::string out() const { return path("out.wav"); }

    std::set<std::string> listDir() const {
        std::set<std::string> names;
        if (DIR* d = opendir(dir_.c_str())) {
            while (dirent* e = readdir(d))
                if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) names.insert(e->d_name);
            closedir(d);
        }
        return names;
    }

    // The test host started with `args`, its temporary files in the scratch
    // folder and no core dumps.
    pid_t start(const std::vector<std::string>& args, const Streams& s = {}) {
        std::vector<std::string> words{VYKHOST_PATH};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = s.environment;
        env.push_back("TMPDIR=" + dir_);
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        // The first of a name counts.
        std::set<std::string> named;
        env.erase(std::remove_if(env.begin(), env.end(),
                                 [&](const std::string& e) { return !named.insert(e.substr(0, e.find('='))).second; }),
                  env.end());
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        const std::string outPath = path("stdout.txt"), errPath = path("stderr.txt");
        const pid_t pid = fork();
        if (pid == 0) {  // only calls that are safe after fork
            const int in = s.in != -1 ? s.in : open("/dev/null", O_RDONLY);
            const int out = s.out != -1 ? s.out : open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = s.err != -1 ? s.err : open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int streams[3] = {in, out, err};
            for (int fd = 0; fd < 3; ++fd)
                if (streams[fd] >= 0 && dup2(streams[fd], fd) < 0) _exit(126);
            for (int fd = 0; fd < 3; ++fd)
                if (streams[fd] == kClosed) close(fd);
            if (!s.mounts.empty()) {
                if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                    _exit(kNoMountsOfItsOwn);
                for (const Mount& m : s.mounts)
                    if (mount(m.type.c_str(), m.where.c_str(), m.type.c_str(), 0, m.options.c_str()) != 0)
                        _exit(kNoMountsOfItsOwn);
            }
            if (!s.folder.empty() && chdir(s.folder.c_str()) != 0) _exit(126);
            // Signals as a shell's foreground command gets them, whatever
            // the test was started from, but for those the run is to ignore.
            for (int sig = 1; sig < NSIG; ++sig) signal(sig, SIG_DFL);
            for (const int sig : s.ignored) signal(sig, SIG_IGN);
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            const rlimit files{rlim_t(s.fileLimit), rlim_t(s.fileLimit)};
            if (s.fileLimit >= 0) setrlimit(RLIMIT_FSIZE, &files);
            execve(VYKHOST_PATH, argv.data(), envp.data());
            _exit(127);
        }
        EXPECT_GT(pid, 0);
        return pid;
    }

    Result finish(pid_t pid) {
        Result r;
        int status = 0;
        if (pid <= 0 || waitpid(pid, &status, 0) != pid) return r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        r.out = readFile(path("stdout.txt"));
        r.err = readFile(path("stderr.txt"));
        unlink(path("stdout.txt").c_str());
        unlink(path("stderr.txt").c_str());
        return r;
    }

    Result run(const std::vector<std::string>& args, const Streams& s = {}) { return finish(start(args, s)); }

    // A render of the first `part` bytes of in.wav from a pipe, which waits
    // for the rest, once its output's temporary file is there; *feed is the
    // pipe's end to write the rest to. The output is out.wav unless named.
    pid_t startWaitingRender(size_t part, int* feed, Streams s = {}, const std::string& output = "") {
        int pipeEnds[2];
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;
        const std::string wav = readFile(in());
        EXPECT_EQ(write(pipeEnds[1], wav.data(), part), ssize_t(part));
        const std::set<std::string> before = listDir();
        s.in = pipeEnds[0];
        const pid_t pid = start({"render", FAKE_ok_PATH, "-", output.empty() ? out() : output}, s);
        close(pipeEnds[0]);
        *feed = pipeEnds[1];
        bool rendering = false;
        for (int i = 0; i < 1000 && !rendering; ++i) {
            for (const std::string& name : listDir()) rendering = rendering || (name[0] == '.' && !before.count(name));
            if (!rendering) usleep(10000);
        }
        EXPECT_TRUE(rendering);
        return pid;
    }

    // A run whose standard input is a pipe that carries `input` and ends,
    // written from a thread of its own; a run that reads none of it leaves
    // the thread a broken pipe, never the test a SIGPIPE.
    Result runFed(const std::vector<std::string>& args, const std::string& input, Streams s = {}) {
        int pipeEnds[2];
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
        std::thread feeder([&] {
            sigset_t pipeSignal;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
            for (size_t at = 0; at < input.size();) {
                const ssize_t n = write(pipeEnds[1], input.data() + at, input.size() - at);
                if (n <= 0) break;
                at += size_t(n);
            }
            close(pipeEnds[1]);
        });
        s.in = pipeEnds[0];
        const Result r = run(args, s);
        close(pipeEnds[0]);
        feeder.join();
        return r;
    }

    // A refusal: non-zero exit, one line on stderr naming `why`, and the
    // folder holds what it held before.
    void expectRefused(const std::vector<std::string>& args, const std::string& why) {
        const std::set<std::string> before = listDir();
        const Result r = run(args);
        std::string shown;
        for (const std::string& a : args) shown += a + " ";
        EXPECT_GT(r.exitCode, 0) << shown;
        EXPECT_EQ(r.err.rfind("vykhost: ", 0), 0u) << shown << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << shown << r.err;
        EXPECT_NE(r.err.find(why), std::string::npos) << shown << r.err;
        EXPECT_EQ(listDir(), before) << shown;
    }

    // Each command that writes a file, with its words for an output.
    struct WritingCommand {
        const char* command;
        std::function<std::vector<std::string>(const std::string&)> args;
    };
    std::vector<WritingCommand> writingCommands() const {
        const std::string ok = FAKE_ok_PATH, input = in();
        return {
            {"render",
             [=](const std::string& o) {
                 return std::vector<std::string>{"render", ok, input, o};
             }},
            {"chunk save",
             [=](const std::string& o) {
                 return std::vector<std::string>{"chunk", "save", ok, o};
             }},
            {"gen",
             [=](const std::string& o) {
                 return std::vector<std::string>{"gen", o, "--seconds", "0.1"};
             }},
        };
    }

    std::string dir_;
};

// All a descriptor reads until its writers have closed it, gathered on a
// thread of its own.
class DescriptorReader {
public:
    explicit DescriptorReader(int fd)
        : fd_(fd), thread_([this] {
              char buffer[65536];
              ssize_t n;
              while ((n = read(fd_, buffer, sizeof buffer)) > 0) data_.append(buffer, size_t(n));
          }) {}
    ~DescriptorReader() {
        if (thread_.joinable()) thread_.join();
        close(fd_);
    }
    DescriptorReader(const DescriptorReader&) = delete;
    DescriptorReader& operator=(const DescriptorReader&) = delete;
    std::string finish() {
        thread_.join();
        return data_;
    }

private:
    int fd_;
    std::string data_;
    std::thread thread_;
};

TEST_F(VykhostCli, RefusesBadArguments) {
    struct Case {
        std::vector<std::string> args;
        std::string why;
    };
    const std::string ok = FAKE_ok_PATH;
    const Case cases[] = {
        {{"frobnicate"}, "unknown command"},
        {{"info"}, "one plug-in file"},
        {{"render", ok, in()}, "PLUGIN IN.wav OUT.wav"},
        {{"render", ok, in(), out(), "--block", "0"}, "bad block size '0'"},
        {{"render", ok, in(), out(), "--block", "8193"}, "bad block size"},
        {{"render", ok, in(), out(), "--block=12x"}, "bad block size '12x'"},
        {{"render", ok, in(), out(), "--block"}, "--block needs a value"},
        {{"render", ok, in(), out(), "--rate", "999"}, "bad sample rate"},
        {{"render", ok, in(), out(), "--param", "1"}, "bad parameter '1'"},
        {{"render", ok, in(), out(), "--param", "1=1.5"}, "bad parameter"},
        {{"render", ok, in(), out(), "--param", "1=-0.1"}, "bad parameter"},
        {{"render", ok, in(), out(), "--param", "1=nan"}, "bad parameter"},
        {{"render", ok, in(), out(), "--param", "1="}, "bad parameter"},
        {{"render", ok, in(), out(), "--param", "x=0.5"}, "bad parameter"},
        {{"render", ok, in(), out(), "--param", "-1=0.5"}, "bad parameter -1 (the plug-in has parameters 0 to 1)"},
        {{"render", ok, in(), out(), "--param", "1000000000=0.5"}, "bad parameter 1000000000 (the plug-in has"},
        {{"render", ok, in(), out(), "--param", "99999999999999999999=0"}, "bad parameter 99999999999999999999 ("},
        {{"render", ok, in(), out(), "--param", "1=2"}, "bad parameter value '2' in '1=2' (0 to 1)"},
        {{"render", ok, in(), out(), "--param", "0=0.2", "--param", "0=0.9"},
         "--param gives parameter 0 twice ('0=0.2' and '0=0.9')"},
        {{"render", ok, in(), out(), "--param", "0=0.2", "--param=00=0.9"}, "gives parameter 0 twice"},
        {{"render", ok, in(), out(), "--param", "-0=0.2", "--param", "000=0.9"}, "gives parameter 0 twice"},
        {{"render", ok, in(), out(), "--volume", "3"}, "unknown option '--volume'"},
        {{"render", ok, in(), out(), "-x"}, "unknown option '-x'"},
        {{"render", ok, in(), out(), "more.wav"}, "'more.wav' is one word too many"},
        {{"render", ok, in(), out(), "--seconds", "3"}, "--seconds is not an option of render"},
        {{"render", ok, in(), out(), "--tail", "-1"}, "bad tail '-1' (0 to 600 seconds)"},
        {{"render", ok, in(), out(), "--tail", "600.5"}, "bad tail '600.5'"},
        {{"render", ok, in(), out(), "--tempo", "0"}, "bad tempo '0' (1 to 1000 beats per minute)"},
        {{"render", ok, in(), out(), "--tempo", "1000.5"}, "bad tempo '1000.5'"},
        {{"render", ok, in(), out(), "--tempo", "nan"}, "bad tempo 'nan'"},
        {{"render", ok, in(), out(), "--tempo=fast"}, "bad tempo 'fast'"},
        {{"render", ok, in(), out(), "--tempo"}, "--tempo needs a value"},
        {{"render", ok, in(), out(), "--program-chunk"}, "--program-chunk needs a value"},
        {{"chunk", "copy", ok, path("c.bin")}, "save|load"},
        {{"chunk", "save", ok, path("c.bin"), "--program", "12"}, "'12' is one word too many: chunk's --program takes"},
        {{"chunk", "save", ok, path("c.bin"), "--program=12"}, "--program takes no value ('--program=12')"},
        {{"gen", out(), "--program", "3"}, "--program is not an option of gen"},
        {{"gen", out(), "--seconds", "0"}, "bad length"},
        {{"gen", out(), "--rate", "44100.5"}, "bad sample rate"},
        {{"gen", ""}, "'': an empty name is no file name"},
        {{"gui", ok, "--save-program", ""}, "'': an empty name is no file name"},
        {{"gui"}, "one plug-in file"},
        {{"gui", ok, "--after", "100"}, "--after needs --screenshot"},
        {{"gui", ok, "--screenshot", path("s.png"), "--after", "-1"}, "bad time '-1'"},
        {{"gui", ok, "--control"}, "--control needs a value"},
        {{"gui", ok, "--audio=on"}, "--audio takes no value ('--audio=on')"},
        {{"picture", ok}, "picture takes PLUGIN OUT.png"},
        {{"picture", ok, path("p.png"), "--page", "side"}, "bad page 'side'"},
        // An option given twice would leave one of its values unheard.
        {{"render", ok, in(), out(), "--program", "1", "--program", "2"}, "--program is given twice"},
        {{"render", ok, in(), out(), "--tail=1", "--tail", "2"}, "--tail is given twice"},
        {{"chunk", "save", ok, path("c.bin"), "--program", "--program"}, "--program is given twice"},
        {{"gui", ok, "--audio", "--audio"}, "--audio is given twice"},
        // Two outputs in one file: one would be lost.
        {{"gui", ok, "--screenshot", path("s.png"), "--save-program", path("s.png")},
         "--screenshot '" + path("s.png") + "' and --save-program '" + path("s.png") + "' are one file"},
        {{"gui", ok, "--screenshot", path("s.png"), "--save-program", path("link")}, "are one file"},
        {{"gui", ok, "--screenshot", in(), "--save-program", path("in link")}, "are one file"},
        {{"gui", ok, "--screenshot", "-", "--save-program", "/dev/stdout"}, "are one file"},
    };
    ASSERT_EQ(symlink("s.png", path("link").c_str()), 0);
    ASSERT_EQ(symlink(in().c_str(), path("in link").c_str()), 0);
    for (const Case& c : cases) expectRefused(c.args, c.why);
    EXPECT_EQ(run({}).exitCode, 2);
}

TEST_F(VykhostCli, RefusesBadFilesAndPlugins) {
    struct Case {
        std::vector<std::string> args;
        const char* why;
    };
    const std::string ok = FAKE_ok_PATH;
    writeWav(path("three.wav"), 8000, 3, std::vector<float>(30, 0.0f));
    const Case cases[] = {
        {{"info", path("missing.so")}, "No such file or directory"},
        {{"info", path("text.so")}, "not a VST plug-in"},
        {{"info", FAKE_no_entry_PATH}, "no VSTPluginMain or main entry"},
        {{"render", path("missing.so"), in(), out()}, "missing.so: No such file"},
        {{"render", path("text.so"), in(), out()}, "not a VST plug-in"},
        {{"render", FAKE_bad_magic_PATH, in(), out()}, "wrong magic"},
        {{"render", ok, path("missing.wav"), out()}, "missing.wav: No such file"},
        {{"render", ok, path("text.so"), out()}, "cannot read audio"},
        {{"render", ok, dir_, out()}, "not a regular file"},
        {{"render", ok, path("three.wav"), out()}, "3 channels"},
        {{"render", ok, in(), out(), "--program", "3"}, "unknown program 3"},
        {{"render", ok, in(), out(), "--program", "-1"}, "unknown program -1"},
        {{"render", ok, in(), out(), "--program", "Nope"}, "unknown program 'Nope'"},
        {{"render", ok, in(), out(), "--param", "2=0.5"}, "bad parameter 2 (the plug-in has parameters 0 to 1)"},
        {{"render", ok, in(), out(), "--program-chunk", path("missing.bin")}, "missing.bin: No such file"},
        {{"render", ok, in(), out(), "--program-chunk", path("text.so")}, "refused the program chunk in"},
        {{"render", ok, in(), path("no/such/dir/out.wav")}, "cannot write"},
        {{"chunk", "save", FAKE_bad_chunk_PATH, path("c.bin"), "--program"}, "-12 bytes"},
        {{"chunk", "save", FAKE_bad_chunk_PATH, path("c.bin")}, "no bank chunk data"},
        {{"chunk", "load", ok, path("missing.bin")}, "No such file"},
        {{"chunk", "load", ok, path("text.so")}, "refused the bank chunk"},
        {{"gui", ok, "--screenshot", path("s.png")}, "the plug-in has no editor"},
        // Outputs are settled before the window opens (this one has none).
        {{"gui", ok, "--save-program", dir_}, "cannot write (Is a directory)"},
        {{"gui", ok, "--screenshot", path("no/such/dir/s.png")}, "s.png: cannot write (No such file or directory)"},
        {{"gui", ok, "--program", "Nope"}, "unknown program 'Nope'"},
        {{"gui", ok, "--control", path("missing.txt")}, "missing.txt: No such file"},
        {{"gui", ok, "--control", dir_}, "neither a file nor a FIFO"},
        {{"picture", ok, path("p.png")}, "not Vykarion"},
        {{"picture", ok, path("p.png"), "--program-chunk", path("missing.bin")}, "missing.bin: No such file"},
    };
    for (const Case& c : cases) expectRefused(c.args, c.why);
}

TEST_F(VykhostCli, KeepsAnExistingOutputOnError) {
    writeFile(out(), "keep me");
    expectRefused({"render", FAKE_ok_PATH, in(), out(), "--program", "Nope"}, "unknown program");
    EXPECT_EQ(readFile(out()), "keep me");
}

// Every command that writes a file, pointed at every kind of path: a file
// is replaced whole and keeps its mode, a link leads to the file that gets
// the content, a FIFO or device gets the bytes and stays what it was.
TEST_F(VykhostCli, WritesWhereTheOutputPoints) {
    const std::vector<WritingCommand> commands = writingCommands();
    // A device node in the scratch folder, never one under /dev: the null
    // device's numbers take anything, the full device's refuse every write.
    auto device = [&](const std::string& name, unsigned minor) {
        if (geteuid() != 0 || mknod(path(name).c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0) return false;
        const int fd = open(path(name).c_str(), O_WRONLY | O_CLOEXEC);  // not on a nodev mount
        if (fd >= 0) close(fd);
        return fd >= 0;
    };
    auto kind = [&](const std::string& name) {
        struct stat st {};
        return lstat(path(name).c_str(), &st) == 0 ? st.st_mode : 0u;
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        ASSERT_EQ(run(c.args(path("plain"))).exitCode, 0);
        const std::string expected = readFile(path("plain"));
        ASSERT_FALSE(expected.empty());

        writeFile(path("private"), "old");
        chmod(path("private").c_str(), 0600);
        EXPECT_EQ(run(c.args(path("private"))).exitCode, 0);
        EXPECT_EQ(readFile(path("private")), expected);
        EXPECT_EQ(kind("private"), S_IFREG | 0600u);

        writeFile(path("target"), "old");
        ASSERT_EQ(symlink("target", path("link").c_str()), 0);
        EXPECT_EQ(run(c.args(path("link"))).exitCode, 0);
        EXPECT_TRUE(S_ISLNK(kind("link")));
        EXPECT_EQ(readFile(path("target")), expected);

        ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
        vykhost::test::FifoReader reader(path("fifo"));
        EXPECT_EQ(run(c.args(path("fifo"))).exitCode, 0);
        EXPECT_EQ(reader.finish(), expected);
        EXPECT_TRUE(S_ISFIFO(kind("fifo")));

        if (device("null", 3)) {
            EXPECT_EQ(run(c.args(path("null"))).exitCode, 0);
            EXPECT_TRUE(S_ISCHR(kind("null")));
        }
        if (device("full", 7)) {
            const Result r = run(c.args(path("full")));
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.err, "vykhost: " + path("full") + ": cannot write (No space left on device)\n");
            EXPECT_TRUE(S_ISCHR(kind("full")));
        }
        const std::set<std::string> made = listDir();
        expectRefused(c.args(path("missing/out")), "missing/out: cannot write (No such file or directory)");
        for (const std::string& name : made)
            if (name != "in.wav" && name != "text.so") unlink(path(name).c_str());
    }
}

// Standard output, by each of its names and spellings, is written through
// where it stands: after what a file opened with > holds before its offset,
// after what a file opened for appending holds, into a pipe another process
// reads, into a file already deleted. The output is all it carries (the
// command's line goes to standard error), and no file appears; a standard
// output open only for reading is refused.
TEST_F(VykhostCli, WritesStandardOutputWhereItStands) {
    const struct {
        std::string name;
        std::string folder;  // where the run starts
    } spellings[] = {{"-", ""},
                     {"/dev/stdout", ""},
                     {"/dev/fd/1", ""},
                     {"/proc/self/fd/1", ""},
                     {"//dev/stdout", ""},
                     {"/dev/./stdout", ""},
                     {"stdout", "/dev"}};
    for (const WritingCommand& c : writingCommands()) {
        SCOPED_TRACE(c.command);
        ASSERT_EQ(run(c.args(path("plain"))).exitCode, 0);
        const std::string expected = readFile(path("plain"));
        writeFile(path("log"), "");
        const std::set<std::string> before = listDir();
        for (const auto& [name, folder] : spellings) {
            SCOPED_TRACE(name);
            auto expectWritten = [&](const Result& r) {
                EXPECT_EQ(r.exitCode, 0) << r.err;
                EXPECT_EQ(r.err.rfind(name + ": ", 0), 0u) << r.err;
                EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
                EXPECT_EQ(listDir(), before);
            };
            writeFile(path("log"), "hello\n");
            const int log = open(path("log").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            expectWritten(run(c.args(name), {.out = log, .folder = folder}));
            close(log);
            EXPECT_TRUE(readFile(path("log")) == "hello\n" + expected);

            writeFile(path("log"), "prefix and more\n");
            const int truncated = open(path("log").c_str(), O_WRONLY | O_CLOEXEC);
            ASSERT_EQ(lseek(truncated, 7, SEEK_SET), 7);
            expectWritten(run(c.args(name), {.out = truncated, .folder = folder}));
            close(truncated);
            EXPECT_TRUE(readFile(path("log")) == "prefix " + expected);

            int pipeEnds[2];
            ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
            DescriptorReader reader(pipeEnds[0]);
            expectWritten(run(c.args(name), {.out = pipeEnds[1], .folder = folder}));
            close(pipeEnds[1]);
            EXPECT_TRUE(reader.finish() == expected);

            const int gone = open(path("gone").c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            ASSERT_GE(gone, 0);
            unlink(path("gone").c_str());
            expectWritten(run(c.args(name), {.out = gone, .folder = folder}));
            std::string held(expected.size() + 1, '\0');
            held.resize(size_t(std::max<ssize_t>(0, pread(gone, held.data(), held.size(), 0))));
            close(gone);
            EXPECT_TRUE(held == expected);

            // Standard output that cannot be written is refused, never
            // taken for another stream.
            const int readOnly = open(path("log").c_str(), O_RDONLY | O_CLOEXEC);
            const Result r = run(c.args(name), {.out = readOnly, .folder = folder});
            close(readOnly);
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.err, "vykhost: " + name + ": cannot write (Bad file descriptor)\n");
        }
        unlink(path("plain").c_str());
        unlink(path("log").c_str());
    }
}

// Standard error, by any spelling, is written through where it stands as
// standard output is, and the command's line goes to standard output. When
// both carry the output, the command is refused in one line, which is all
// the stream then holds.
TEST_F(VykhostCli, WritesStandardErrorWhereItStands) {
    for (const WritingCommand& c : writingCommands()) {
        SCOPED_TRACE(c.command);
        ASSERT_EQ(run(c.args(path("plain"))).exitCode, 0);
        const std::string expected = readFile(path("plain"));
        for (const std::string name : {"/dev//stderr", "/dev/fd/2"}) {
            SCOPED_TRACE(name);
            writeFile(path("log"), "line 1\n");
            const int log = open(path("log").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
            Result r = run(c.args(name), {.err = log});
            close(log);
            EXPECT_EQ(r.exitCode, 0);
            EXPECT_TRUE(readFile(path("log")) == "line 1\n" + expected);
            EXPECT_EQ(r.out.rfind(name + ": ", 0), 0u) << r.out;
            EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;

            for (const std::string& both : {name, std::string("-")}) {
                const int shared = open(path("log").c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
                r = run(c.args(both), {.out = shared, .err = shared});
                close(shared);
                EXPECT_EQ(r.exitCode, 2);
                const std::string said = readFile(path("log"));
                EXPECT_EQ(said.rfind("vykhost: standard output and standard error both carry an output", 0), 0u)
                    << said;
                EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            }
        }
        unlink(path("plain").c_str());
        unlink(path("log").c_str());
    }
}

// Input from a pipe: "-" reads standard input, in every format the test can
// make, as the same file by name reads.
TEST_F(VykhostCli, RendersStandardInputInAnyFormat) {
    const struct {
        const char* name;
        int format;
    } formats[] = {
        {"wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},   {"aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_24},
        {"au", SF_FORMAT_AU | SF_FORMAT_FLOAT},      {"caf", SF_FORMAT_CAF | SF_FORMAT_PCM_16},
        {"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16}, {"voc", SF_FORMAT_VOC | SF_FORMAT_PCM_16},
        {"wve", SF_FORMAT_WVE | SF_FORMAT_ALAW},     {"htk", SF_FORMAT_HTK | SF_FORMAT_PCM_16},
        {"w64", SF_FORMAT_W64 | SF_FORMAT_PCM_16},   {"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
    };
    Audio ramp;
    ASSERT_TRUE(readWav(in(), &ramp));
    int made = 0;
    for (const auto& f : formats) {
        SCOPED_TRACE(f.name);
        const std::string file = path(std::string("in.") + f.name);
        if (!writeAudio(file, f.format, 8000, 1, ramp.samples)) continue;  // not in this libsndfile
        ++made;
        Result r = run({"render", FAKE_ok_PATH, file, path("by name.wav")});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        Audio byName;
        ASSERT_TRUE(readWav(path("by name.wav"), &byName));
        EXPECT_EQ(byName.frames(), 1100);
        r = runFed({"render", FAKE_ok_PATH, "-", out()}, readFile(file));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(readFile(out()) == readFile(path("by name.wav")));
        unlink(out().c_str());
    }
    EXPECT_GE(made, 5);
}

// An input that ends before its header says is named on standard error
// with the frames read and the frames promised, by name as through a pipe;
// one that gives none of the frames it promises fails and writes nothing.
TEST_F(VykhostCli, TellsOfAnInputCutShort) {
    std::vector<float> ramp(1000);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i + 1) / 1024.0f;
    ASSERT_TRUE(writeAudio(path("whole.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, ramp));
    const std::string whole = readFile(path("whole.wav"));
    const size_t data = whole.find("data") + 8;  // 16-bit mono: two bytes a frame
    ASSERT_EQ(whole.size(), data + 2000);
    ASSERT_EQ(run({"render", FAKE_ok_PATH, path("whole.wav"), path("whole out.wav")}).exitCode, 0);
    Audio wholeOut;
    ASSERT_TRUE(readWav(path("whole out.wav"), &wholeOut));

    const std::set<std::string> before = listDir();
    for (const bool piped : {false, true}) {
        SCOPED_TRACE(piped ? "through a pipe" : "by name");
        const std::string name = piped ? "-" : path("cut.wav");
        auto render = [&](size_t frames) {
            const std::string cut = whole.substr(0, data + 2 * frames);
            writeFile(path("cut.wav"), cut);
            return piped ? runFed({"render", FAKE_ok_PATH, "-", out()}, cut)
                         : run({"render", FAKE_ok_PATH, path("cut.wav"), out()});
        };
        Result r = render(500);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "vykhost: warning: " + name + ": 500 frames read of the 1000 its header promises\n");
        Audio cutOut;
        ASSERT_TRUE(readWav(out(), &cutOut));
        ASSERT_EQ(cutOut.frames(), 600);  // and the tail
        EXPECT_TRUE(std::equal(cutOut.samples.begin(), cutOut.samples.begin() + 2 * 501, wholeOut.samples.begin()));
        unlink(out().c_str());

        r = render(0);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "vykhost: " + name + ": 0 frames read of the 1000 its header promises\n");
        unlink(path("cut.wav").c_str());
        EXPECT_EQ(listDir(), before);
    }
}

// Inputs whose headers count no frames are read to their end: a WAV and a
// FLAC written into a pipe, whose headers mark the length unknown, and MP3s
// without the frame that counts their audio, whose lengths libsndfile
// estimates from their first frames: one of variable rate (loud, then
// quiet), one of constant rate behind a tag. Each renders every frame, by
// name and through a pipe, with no word. Cut short, each renders the frames
// it holds with no word, having promised none, or fails saying how far it
// went; a FLAC or an MP3 whose header counts its frames is named. An MP3
// that cannot be read on fails, saying how far it went, and writes nothing.
TEST_F(VykhostCli, RendersEveryFrameOfAnInput) {
    constexpr int kRate = 44100;
    constexpr int64_t kFrames = 3 * kRate;
    std::vector<float> stereo(2 * kFrames);
    uint32_t seed = 1;
    for (size_t i = 0; i < stereo.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        stereo[i] = i < stereo.size() / 15 ? float(int32_t(seed)) / 2147483648.0f : 0.001f * std::sin(float(i) / 50.0f);
    }
    auto pcm16 = [](float x) { return int16_t(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f)); };
    auto le = [](uint32_t v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xFF);
        return out;
    };

    std::string wav = "RIFF" + le(0xFFFFFFFF, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(2, 2) + le(kRate, 4) +
                      le(4 * kRate, 4) + le(4, 2) + le(16, 2) + "data" + le(0xFFFFFFFF, 4);
    for (const float x : stereo) wav += le(uint16_t(pcm16(x)), 2);

    ASSERT_TRUE(writeAudio(path("counted.flac"), SF_FORMAT_FLAC | SF_FORMAT_PCM_16, kRate, 2, stereo));
    const std::string countedFlac = readFile(path("counted.flac"));
    ASSERT_EQ(countedFlac.compare(0, 5, std::string("fLaC\0", 5)), 0);  // STREAMINFO first
    std::string streamedFlac = countedFlac;
    streamedFlac[21] = char(streamedFlac[21] & 0xF0);  // the 36 bits of its total: unknown
    streamedFlac.replace(22, 4, 4, '\0');

    ASSERT_TRUE(writeMp3(path("counted.mp3"), true, kRate, stereo)) << "libsndfile writes no MPEG here";
    const std::string countedMp3 = readFile(path("counted.mp3"));
    const std::string variableMp3 = withoutCountingFrame(countedMp3);
    int64_t variableFrames = 0;
    ASSERT_EQ(afterMp3Frames(variableMp3, 0, 1 << 30, &variableFrames), variableMp3.size());

    ASSERT_TRUE(writeMp3(path("constant.mp3"), false, kRate, stereo));
    const std::string constantAudio = withoutCountingFrame(readFile(path("constant.mp3")));
    int64_t constantFrames = 0;
    ASSERT_EQ(afterMp3Frames(constantAudio, 0, 1 << 30, &constantFrames), constantAudio.size());
    // An ID3v2 tag of 1000 bytes of padding, as many writers put in front.
    const std::string constantMp3 = std::string("ID3\3\0\0\0\0\7\x68", 10) + std::string(1000, '\0') + constantAudio;

    const struct {
        const char* name;
        const std::string& bytes;
        int64_t frames;
    } wholes[] = {
        {"streamed.wav", wav, kFrames},
        {"streamed.flac", streamedFlac, kFrames},
        {"variable.mp3", variableMp3, 1152 * variableFrames},
        {"constant.mp3", constantMp3, 1152 * constantFrames},
    };
    auto frames = [&](const std::string& file) {
        Audio a;
        EXPECT_TRUE(readWav(file, &a));
        return a.frames();
    };
    // A cut input that fails says how far it went and writes nothing.
    auto expectStoppedShort = [&](const Result& r) {
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err.rfind("vykhost: " + path("cut") + ": cannot read audio after ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(" bytes ("), std::string::npos) << r.err;
        EXPECT_NE(access(out().c_str(), F_OK), 0);
    };
    for (const auto& w : wholes) {
        SCOPED_TRACE(w.name);
        writeFile(path(w.name), w.bytes);
        for (const bool piped : {false, true}) {
            const std::vector<std::string> args{"render", FAKE_ok_PATH, piped ? "-" : path(w.name),
                                                out(),    "--tail",     "0"};
            const Result r = piped ? runFed(args, w.bytes) : run(args);
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(r.err, "") << (piped ? "through a pipe" : "by name");
            EXPECT_EQ(frames(out()), w.frames) << (piped ? "through a pipe" : "by name");
        }
        writeFile(path("cut"), w.bytes.substr(0, w.bytes.size() * 2 / 3));
        unlink(out().c_str());
        const Result r = run({"render", FAKE_ok_PATH, path("cut"), out(), "--tail", "0"});
        if (r.exitCode != 0) {
            expectStoppedShort(r);
            continue;
        }
        EXPECT_EQ(r.err, "");
        EXPECT_GT(frames(out()), w.frames / 2);
        EXPECT_LT(frames(out()), w.frames);
    }

    const struct {
        const char* name;
        const std::string& bytes;
        bool mayStopShort;  // libFLAC may lose its way in the frame cut
    } counted[] = {{"counted.flac", countedFlac, true}, {"counted.mp3", countedMp3, false}};
    for (const auto& c : counted) {
        SCOPED_TRACE(c.name);
        writeFile(path("cut"), c.bytes.substr(0, c.bytes.size() * 2 / 3));
        unlink(out().c_str());
        const Result r = run({"render", FAKE_ok_PATH, path("cut"), out(), "--tail", "0"});
        if (c.mayStopShort && r.exitCode != 0) {
            expectStoppedShort(r);
            continue;
        }
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // After any line of libsndfile's MPEG decoder, which finds the cut
        // odd too.
        const std::string said = "vykhost: warning: " + path("cut") + ": " + std::to_string(frames(out())) +
                                 " frames read of the " + std::to_string(kFrames) + " its header promises\n";
        EXPECT_TRUE(r.err.size() >= said.size() && r.err.compare(r.err.size() - said.size(), said.size(), said) == 0)
            << r.err;
    }

    // Four kilobytes of nothing after frame 20, more than the decoder looks
    // through for the next frame.
    const size_t gap = afterMp3Frames(variableMp3, 0, 20);
    writeFile(path("gap.mp3"), variableMp3.substr(0, gap) + std::string(4096, '\0') + variableMp3.substr(gap));
    unlink(out().c_str());
    const std::set<std::string> before = listDir();
    const Result r = run({"render", FAKE_ok_PATH, path("gap.mp3"), out()});
    EXPECT_EQ(r.exitCode, 1);
    const std::string said = "vykhost: " + path("gap.mp3") + ": cannot read audio after " + std::to_string(20 * 1152) +
                             " frames, having read ";
    EXPECT_EQ(r.err.rfind(said, 0), 0u) << r.err;
    EXPECT_NE(r.err.find(" of its " + std::to_string(variableMp3.size() + 4096) + " bytes ("), std::string::npos)
        << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(listDir(), before);
}

// Under /dev, as under /proc, a file is written where it stands and none is
// made: a regular file there (as /dev/stdout once became) keeps its place.
TEST_F(VykhostCli, MakesAndReplacesNothingUnderDev) {
    struct stat st {};
    if (stat("/dev/shm", &st) != 0 || !S_ISDIR(st.st_mode)) GTEST_SKIP() << "no /dev/shm";
    char name[] = "/dev/shm/vykhost-cli-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    const std::string file = name, fresh = file + ".new";
    writeFile(file, std::string(40000, 'x'));
    ASSERT_EQ(run({"gen", path("plain"), "--seconds", "0.1"}).exitCode, 0);
    struct stat was {};
    ASSERT_EQ(stat(file.c_str(), &was), 0);
    const Result r = run({"gen", file, "--seconds", "0.1"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(readFile(file) == readFile(path("plain")));
    struct stat is {};
    EXPECT_EQ(stat(file.c_str(), &is), 0);
    EXPECT_EQ(is.st_ino, was.st_ino);
    expectRefused({"gen", fresh, "--seconds", "0.1"},
                  fresh + ": cannot write (no new file is made under /dev or /proc)");
    EXPECT_NE(access(fresh.c_str(), F_OK), 0);
    unlink(file.c_str());
    unlink(fresh.c_str());
}

// Output lost to a full device is an error with one line on standard
// error: the listing a command prints as much as the file it writes, and
// the command's own line.
TEST_F(VykhostCli, FailsWhenItsOutputIsLost) {
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0) GTEST_SKIP() << "no /dev/full";
    const std::string ok = FAKE_ok_PATH, lost = "cannot write (No space left on device)\n";
    struct Case {
        std::vector<std::string> args;
        Streams streams;
        std::string said;  // what standard error starts with, when that is not the full one
    };
    const Case cases[] = {
        {{"info", ok}, {.out = full}, "vykhost: standard output: " + lost},
        {{"--help"}, {.out = full}, "vykhost: standard output: cannot write"},  // may no longer know why
        {{"gen", "-", "--seconds", "0.1"}, {.out = full}, "vykhost: -: " + lost},
        {{"chunk", "save", ok, "/dev/stdout"}, {.out = full}, "vykhost: /dev/stdout: " + lost},
        {{"gen", "-", "--seconds", "0.1"}, {.err = full}, ""},  // its line goes to standard error
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const Result r = run(c.args, c.streams);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err.rfind(c.said, 0), 0u) << r.err;
        EXPECT_LE(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    close(full);
}

// A render ended by a signal leaves no temporary file, whichever signal
// it is: sent while the render waits for the rest of its input, or sent by
// the kernel when the file outgrows the limit on file size.
TEST_F(VykhostCli, LeavesNoTemporaryFileWhenASignalEndsIt) {
    const std::string wav = readFile(in());
    const std::set<std::string> before = listDir();
    for (const int sig : {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGINT, SIGTERM,
                          SIGHUP, SIGPIPE, SIGRTMIN}) {
        SCOPED_TRACE(strsignal(sig));
        int feed = -1;
        const pid_t pid = startWaitingRender(wav.size() - 400, &feed);
        kill(pid, sig);
        const Result r = finish(pid);
        close(feed);
        EXPECT_EQ(r.signal, sig) << r.err;
        EXPECT_EQ(listDir(), before);
    }
    const Result r = run({"render", FAKE_ok_PATH, in(), out(), "--tail", "600"}, {.fileLimit = 65536});
    EXPECT_EQ(r.signal, SIGXFSZ) << r.err;
    EXPECT_EQ(listDir(), before);
}

// Signal actions found at start stay: a sampling profiler preloaded into
// the host keeps its SIGPROF handler and timer through a long render, and
// a signal ignored at start (as nohup leaves it) does not end a render.
TEST_F(VykhostCli, KeepsTheSignalActionsItFinds) {
    std::string asan = "ASAN_OPTIONS=verify_asan_link_order=0";  // a preload comes before the sanitizer
    if (const char* given = getenv("ASAN_OPTIONS")) asan += std::string(":") + given;
    const Streams profiled{.environment = {std::string("LD_PRELOAD=") + SAMPLING_PROFILER_PATH, asan}};
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"gen", "", "--seconds", "20"}, {"render", FAKE_ok_PATH, in(), ""}}) {
        SCOPED_TRACE(args[0]);
        std::vector<std::string> plain = args, sampled = args;
        std::replace(plain.begin(), plain.end(), std::string(), path("plain"));
        std::replace(sampled.begin(), sampled.end(), std::string(), path("sampled"));
        ASSERT_EQ(run(plain).exitCode, 0);
        const Result r = run(sampled, profiled);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.signal, 0);
        EXPECT_TRUE(readFile(path("sampled")) == readFile(path("plain")));
    }

    const std::string wav = readFile(in());
    int feed = -1;
    const pid_t pid = startWaitingRender(100, &feed, {.ignored = {SIGUSR1}});
    kill(pid, SIGUSR1);
    usleep(50000);
    EXPECT_EQ(write(feed, wav.data() + 100, wav.size() - 100), ssize_t(wav.size() - 100));
    close(feed);
    const Result r = finish(pid);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(readFile(out()) == readFile(path("plain")));
}

// A standard descriptor closed at start is no file of ours: with standard
// output closed, the line a plug-in prints while the output is written
// stays out of the output (and, lost, fails the command as any line lost
// does); with standard error closed, standard output still takes an
// output, its messages lost.
TEST_F(VykhostCli, NoOutputTakesAClosedStandardDescriptor) {
    ASSERT_EQ(run({"render", FAKE_chatty_PATH, in(), path("plain")}).exitCode, 0);
    Result r = run({"render", FAKE_chatty_PATH, in(), out()}, {.out = kClosed});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("vykhost: standard output: cannot write", 0), 0u) << r.err;
    EXPECT_TRUE(readFile(out()) == readFile(path("plain")));

    ASSERT_EQ(run({"gen", path("plain"), "--seconds", "0.1"}).exitCode, 0);
    const int file = open(out().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    r = run({"gen", "-", "--seconds", "0.1"}, {.out = file, .err = kClosed});
    close(file);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(readFile(out()) == readFile(path("plain")));

    // An output that names a descriptor closed at start fails before any
    // work, and no success is told.
    for (const WritingCommand& c : writingCommands()) {
        SCOPED_TRACE(c.command);
        const std::set<std::string> before = listDir();
        r = run(c.args("/dev/stderr"), {.err = kClosed});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        r = run(c.args("/dev/fd/0"), {.in = kClosed});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "vykhost: /dev/fd/0: cannot write (Bad file descriptor)\n");
        EXPECT_EQ(listDir(), before);
    }
}

// One rule tells whether two outputs meet and whether an output carries a
// standard stream: they meet in a file that keeps what it is given, whether
// it is replaced or written through. /dev/null keeps nothing, so it takes
// two outputs by any names; a file an output replaces is no place for the
// command's line, which goes to standard error.
TEST_F(VykhostCli, OneRuleForWritersThatMeet) {
    const std::string ok = FAKE_ok_PATH;
    // The fake has no editor, which gui finds once its outputs are settled.
    expectRefused({"gui", ok, "--screenshot", "/dev/null", "--save-program", "/dev/null"}, "the plug-in has no editor");
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    Result r = run({"gui", ok, "--screenshot", "-", "--save-program", "/dev/stdout"}, {.out = null});
    close(null);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("the plug-in has no editor"), std::string::npos) << r.err;

    ASSERT_EQ(run({"gen", path("plain"), "--seconds", "0.1"}).exitCode, 0);
    writeFile(out(), "old");
    const int replaced = open(out().c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    r = run({"gen", out(), "--seconds", "0.1"}, {.out = replaced});
    close(replaced);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err.rfind(out() + ": 1 channel", 0), 0u) << r.err;
    EXPECT_TRUE(readFile(out()) == readFile(path("plain")));
}

// Every name a file can have can be written: the content's temporary name
// beside it is never longer than the name.
TEST_F(VykhostCli, WritesAnOutputNameOfAnyLength) {
    ASSERT_EQ(run({"gen", path("plain"), "--seconds", "0.1"}).exitCode, 0);
    const std::string expected = readFile(path("plain"));
    for (const size_t length : {1, 2, 7, 8, 9, 254, 255}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        std::set<std::string> after = listDir();
        after.insert(name);
        const Result r = run({"gen", path(name), "--seconds", "0.1"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(readFile(path(name)) == expected);
        EXPECT_EQ(listDir(), after);
        unlink(path(name).c_str());
    }
}

// An output written through gathers its content in the temporary folder,
// as standard input from a pipe is gathered: a fault there names the
// temporary folder as such, and TMPDIR, which named it.
TEST_F(VykhostCli, NamesTheTemporaryFolderInItsFaults) {
    const std::string missing = path("missing");
    const Streams elsewhere{.environment = {"TMPDIR=" + missing}};
    const std::string said =
        "vykhost: the temporary folder " + missing + " (TMPDIR): cannot write (No such file or directory)\n";
    Result r = run({"gen", "-", "--seconds", "0.1"}, elsewhere);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, said);
    r = runFed({"render", FAKE_ok_PATH, "-", out()}, readFile(in()), elsewhere);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, said);
}

// Standard input that is a file is read where it stands, from its offset,
// as the same file by name is: it needs no room in the temporary folder,
// with TMPDIR missing or on a file system too small to hold it. Only a pipe
// is gathered there; where it cannot be, the message says so.
TEST_F(VykhostCli, ReadsStandardInputWhereItStands) {
    std::vector<float> take(2 * 44100);  // a second of stereo floats, 352 kB
    for (size_t i = 0; i < take.size(); ++i) take[i] = std::sin(float(i) / 20.0f) / 2.0f;
    writeWav(path("take.wav"), 44100, 2, take);
    ASSERT_EQ(run({"render", FAKE_ok_PATH, path("take.wav"), path("by name.wav")}).exitCode, 0);
    const std::string expected = readFile(path("by name.wav"));
    writeFile(path("after.bin"), "12345" + readFile(path("take.wav")));
    const std::string missing = path("missing"), small = path("small");
    ASSERT_EQ(mkdir(small.c_str(), 0700), 0);
    const Mount tooSmall{"tmpfs", small, "size=64k"};
    struct Case {
        const char* what;
        std::string file;
        off_t offset;
        Streams streams;
    };
    const Case cases[] = {
        {"from its offset", path("after.bin"), 5, {}},
        {"TMPDIR missing", path("take.wav"), 0, {.environment = {"TMPDIR=" + missing}}},
        {"TMPDIR too small", path("take.wav"), 0, {.environment = {"TMPDIR=" + small}, .mounts = {tooSmall}}},
    };
    bool mounted = true;
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        c.streams.in = open(c.file.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(lseek(c.streams.in, c.offset, SEEK_SET), c.offset);
        const Result r = run({"render", FAKE_ok_PATH, "-", out()}, c.streams);
        close(c.streams.in);
        if (r.exitCode == kNoMountsOfItsOwn) {
            mounted = false;
            continue;
        }
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(readFile(out()) == expected);
        unlink(out().c_str());
    }
    if (!mounted) GTEST_SKIP() << "the test cannot mount a file system for a run alone here";
    const Result r = runFed({"render", FAKE_ok_PATH, "-", out()}, readFile(path("take.wav")),
                            {.environment = {"TMPDIR=" + small}, .mounts = {tooSmall}});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "vykhost: the temporary folder " + small + " (TMPDIR): cannot write (No space left on device)\n");
}

// A name that does not lead through /proc is found and written without
// /proc mounted, as in a chroot or a small sandbox: a FIFO, a device, a
// file, and an input by name.
TEST_F(VykhostCli, WritesWithoutProc) {
    const Streams noProc{.mounts = {{"tmpfs", "/proc", "size=4k"}}};
    Result r = run({"--help"}, noProc);
    if (r.exitCode == kNoMountsOfItsOwn) GTEST_SKIP() << "the test cannot hide /proc from a run alone here";
    // A sanitizer's runtime reads /proc as the host starts.
    if (r.exitCode != 0) GTEST_SKIP() << "the host does not start without /proc: " << r.err;
    ASSERT_EQ(run({"gen", path("plain"), "--seconds", "0.1"}).exitCode, 0);
    const std::string expected = readFile(path("plain"));
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    vykhost::test::FifoReader reader(path("fifo"));
    r = run({"gen", path("fifo"), "--seconds", "0.1"}, noProc);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(reader.finish() == expected);
    r = run({"gen", "null", "--seconds", "0.1"}, {.folder = "/dev", .mounts = noProc.mounts});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    r = run({"gen", out(), "--seconds", "0.1"}, noProc);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(readFile(out()) == expected);
    r = run({"render", FAKE_ok_PATH, in(), out()}, noProc);
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// A temporary file beside an output begins with as much of the output's
// name as leaves room for its random letters (six at most, and at most half
// the name), so that one a killed run leaves shows whose it was; it is
// never longer than the name.
TEST_F(VykhostCli, NamesItsTemporaryFileAfterItsOutput) {
    const std::string wav = readFile(in());
    for (const size_t length : {2, 3, 7, 21, 255}) {
        SCOPED_TRACE(length);
        std::string name;
        for (size_t i = 0; i < length; ++i) name += char('a' + i % 26);
        const std::set<std::string> before = listDir();
        int feed = -1;
        const pid_t pid = startWaitingRender(wav.size() - 400, &feed, {}, path(name));
        kill(pid, SIGKILL);
        EXPECT_EQ(finish(pid).signal, SIGKILL);
        close(feed);
        std::vector<std::string> left;
        for (const std::string& n : listDir())
            if (!before.count(n)) left.push_back(n);
        ASSERT_EQ(left.size(), 1u);
        const std::string temp = left[0];
        unlink(path(temp).c_str());
        EXPECT_LE(temp.size(), length) << temp;
        EXPECT_EQ(temp[0], '.') << temp;
        const size_t shared =
            size_t(std::mismatch(name.begin(), name.end(), temp.begin() + 1, temp.end()).first - name.begin());
        EXPECT_GE(shared, std::max((length - 1) / 2, length > 7 ? length - 7 : 0)) << temp;
    }
}

// The plug-in dies in its second block: the partial output must not stay.
TEST_F(VykhostCli, LeavesNothingWhenThePluginCrashes) {
    const std::set<std::string> before = listDir();
    const Result r = run({"render", FAKE_abort_in_process_PATH, in(), out(), "--block", "64"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(listDir(), before);
}

TEST_F(VykhostCli, HelpNamesTheTailCap) {
    const Result r = run({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("capped at 60 seconds"), std::string::npos);
}

// The fake gives out[n] = gain * in[n - 1] on both channels, so its sound
// ends at frame 1000. The host listens on until 640000 frames of silence or
// its cap of 60 s, whichever comes first, and ends the file after frame
// 1000, or after the tail the plug-in answers (100 frames for "Unity", 0
// for "Half", more than the cap for "Café"); --tail sets the tail outright.
TEST_F(VykhostCli, RendersInputLengthPlusTail) {
    Audio input;
    ASSERT_TRUE(readWav(in(), &input));
    struct Case {
        std::vector<std::string> options;
        float gain;
        int rate;
        int64_t tail;
        const char* ended;
    };
    const char* const capped = "silent after frame 1000 up to the host's cap of 60 s";  // 640000 frames are longer
    const char* const answered = "the plug-in's tail, silent after frame 1000";
    // clang-format off
    const Case cases[] = {
        {{}, 1.0f, 8000, 100, answered},                                        // starting program "Unity"
        {{"--block", "1"}, 1.0f, 8000, 100, answered},
        {{"--block", "7", "--program", "1"}, 0.5f, 8000, 1, capped},
        {{"--program", "Half", "--block", "8192"}, 0.5f, 8000, 1, capped},
        {{"--program", "Half", "--block", "5", "--rate", "1000"}, 0.5f, 1000, 1, capped},
        {{"--program", "Half", "--rate", "44100"}, 0.5f, 44100, 1, "silent after frame 1000)"},
        {{"--program", "Café", "--rate", "1000"}, 0.25f, 1000, 60000, answered},  // capped at 60 s
        {{"--param", "0=0.125", "--param=1=0.5"}, 0.125f, 8000, 500, answered},
        {{"--program-chunk", path("half.bin")}, 0.375f, 8000, 1, capped},  // program "Half" at gain 0.375
        {{"--tempo", "90"}, 1.0f, 8000, 100, answered},
        {{"--tail", "0"}, 1.0f, 8000, 0, "as --tail asked"},                     // none at all
        {{"--program", "Half", "--tail", "0.5"}, 0.5f, 8000, 4000, "as --tail asked"},
        {{"--program", "Café", "--rate", "1000", "--tail=61"}, 0.25f, 1000, 61000, "as --tail asked"},
    };
    // clang-format on
    std::string half("FAKP", 4);
    const int32_t program = 1;
    const float gain = 0.375f;
    half.append(reinterpret_cast<const char*>(&program), 4).append(reinterpret_cast<const char*>(&gain), 4);
    writeFile(path("half.bin"), half);
    for (const Case& c : cases) {
        std::vector<std::string> args{"render", FAKE_ok_PATH, in(), out()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Result r = run(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        Audio output;
        ASSERT_TRUE(readWav(out(), &output));
        EXPECT_EQ(output.format, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
        EXPECT_EQ(output.channels, 2);
        EXPECT_EQ(output.rate, c.rate);
        ASSERT_EQ(output.frames(), 1000 + c.tail) << r.out;
        EXPECT_NE(r.out.find(" + " + std::to_string(c.tail) + " tail; " + c.ended), std::string::npos) << r.out;
        for (int64_t i = 0; i < output.frames(); ++i) {
            const float expected = i >= 1 && i <= 1000 ? c.gain * input.samples[size_t(i - 1)] : 0.0f;
            ASSERT_EQ(output.samples[size_t(2 * i)], expected) << i;
            ASSERT_EQ(output.samples[size_t(2 * i + 1)], expected) << i;
        }
        unlink(out().c_str());
    }
}

// The report's peak is the largest finite magnitude; samples that are not
// finite are counted in a warning. The long signal puts them in the eight-wide
// part of the scan and the peak in its remainder.
TEST_F(VykhostCli, ReportsPeakAndSamplesThatAreNotFinite) {
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> longSignal(44, 0.0f);
    longSignal[2] = 0.5f;
    longSignal[5] = inf;
    longSignal[9] = std::nanf("");
    longSignal[14] = -inf;  // output frame 15, the last of its eight
    longSignal[20] = -0.9375f;
    longSignal[41] = 0.96875f;  // output frame 42, past the last eight
    const struct {
        std::vector<float> signal;
        const char* peak;
    } cases[] = {
        {{0.5f, -0.75f, inf, std::nanf(""), -inf, -0.0f, 0.25f}, "peak 0.75\n"},
        {longSignal, "peak 0.96875\n"},
    };
    for (const auto& c : cases) {
        writeWav(path("odd.wav"), 44100, 1, c.signal);
        const Result r = run({"render", FAKE_ok_PATH, path("odd.wav"), out(), "--param", "1=0"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find(c.peak), std::string::npos) << r.out;
        EXPECT_EQ(r.err, "vykhost: warning: the plug-in produced 6 samples that are not finite\n");
    }
}

// Eleven frames: two groups of four and a remainder.
TEST_F(VykhostCli, StereoInputKeepsItsChannels) {
    std::vector<float> frames, expected{0.0f, 0.0f};
    for (int i = 0; i < 11; ++i) {
        frames.insert(frames.end(), {float(i + 1) / 16.0f, -float(i + 1) / 32.0f});
        expected.insert(expected.end(), {float(i + 1) / 32.0f, -float(i + 1) / 64.0f});
    }
    writeWav(path("st.wav"), 44100, 2, frames);
    // Gain 0.5 and a tail of one frame.
    const Result r = run({"render", FAKE_ok_PATH, path("st.wav"), out(), "--param", "0=0.5", "--param", "1=0.001"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Audio output;
    ASSERT_TRUE(readWav(out(), &output));
    EXPECT_EQ(output.samples, expected);
}

TEST_F(VykhostCli, SavesAndLoadsChunks) {
    for (const bool program : {false, true}) {
        std::vector<std::string> save{"chunk", "save", FAKE_ok_PATH, path("c.bin")};
        std::vector<std::string> load{"chunk", "load", FAKE_ok_PATH, path("c.bin")};
        if (program) {
            save.push_back("--program");
            load.push_back("--program");
        }
        Result r = run(save);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(readFile(path("c.bin")).size(), program ? 12u : 16u);
        EXPECT_EQ(readFile(path("c.bin")).substr(0, 4), program ? "FAKP" : "FAKB");
        r = run(load);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find("current program 0 \"Unity\""), std::string::npos) << r.out;
    }
    // A program chunk is refused as a bank.
    expectRefused({"chunk", "load", FAKE_ok_PATH, path("c.bin")}, "refused the bank chunk");
}

TEST_F(VykhostCli, InfoListsIdentityParametersAndPrograms) {
    const Result r = run({"info", FAKE_ok_PATH});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* line :
         {"effect name: Fake\n", "vendor version: 42 (0x0000002a)\n", "unique id: 'FAKE'", "inputs: 2, outputs: 2",
          "programs are chunks", "input pin 1: \"Fake in 2\"", "receiveVstMidiEvent=1 ", "tail: 100 samples",
          "parameters: 2\n", "  0  name \"Gain\"  label \"x\"  display \"1.00\"  value 1\n",
          "programs: 3 (current 0)\n", "  2  Café\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
}

TEST_F(VykhostCli, GeneratesTheSameTestSignalEveryTime) {
    ASSERT_EQ(run({"gen", path("a.wav"), "--seconds", "1.5", "--rate", "22050"}).exitCode, 0);
    ASSERT_EQ(run({"gen", path("b.wav"), "--seconds=1.5", "--rate=22050"}).exitCode, 0);
    EXPECT_EQ(readFile(path("a.wav")), readFile(path("b.wav")));
    Audio a;
    ASSERT_TRUE(readWav(path("a.wav"), &a));
    EXPECT_EQ(a.channels, 1);
    EXPECT_EQ(a.rate, 22050);
    EXPECT_EQ(a.frames(), 33075);
    float peak = 0.0f;
    for (float s : a.samples) {
        ASSERT_TRUE(std::isfinite(s));
        peak = std::max(peak, std::fabs(s));
    }
    EXPECT_GT(peak, 0.1f);
    EXPECT_LT(peak, 1.0f);
    EXPECT_EQ(a.samples.front(), 0.0f);  // faded in
}

}  // namespace
