// Tests against a real X server: an Xvfb of the suite's own, and programs
// started on it (xdotool, the test host) with their output kept.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace vyk::test {

// The full path of `program` on PATH, or empty.
inline std::string FindProgram(const char* program) {
    const char* path = getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::string candidate = dir + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::string();
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Starts `args` with DISPLAY set to `display` and the "NAME=value" entries
// of `extraEnv` in place of the test's own, standard output into `outFile`
// (or nowhere); returns the process id, or -1.
inline pid_t Spawn(const std::vector<std::string>& args, const std::string& display, const std::string& outFile,
                   const std::vector<std::string>& extraEnv = {}) {
    std::vector<std::string> env{"DISPLAY=" + display};
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    auto replaced = [&env](const char* entry) {
        const char* eq = strchr(entry, '=');
        const size_t nameLength = eq ? size_t(eq - entry) + 1 : strlen(entry);
        for (const std::string& e : env)
            if (e.compare(0, nameLength, entry, nameLength) == 0) return true;
        return false;
    };
    for (char** e = environ; *e; ++e)
        if (!replaced(*e)) env.emplace_back(*e);
    std::vector<char*> envp, argv;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> words(args);
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.empty() ? "/dev/null" : outFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

inline int Wait(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class XvfbTest : public testing::Test {
protected:
    // One Xvfb for the suite, on a display it picks itself.
    static void SetUpTestSuite() {
        const std::string xvfb = FindProgram("Xvfb");
        if (xvfb.empty()) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        std::vector<std::string> words{xvfb,        "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                                       "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawn(&server, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            server = -1;
            close(fds[0]);
            return;
        }
        // Xvfb writes its display number once it accepts connections.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (poll(&p, 1, 15000) > 0) {
            char c;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (!number.empty()) display = ":" + number;
    }
    static void TearDownTestSuite() {
        if (server > 0) {
            kill(server, SIGTERM);
            Wait(server);
        }
        server = -1;
    }
    void SetUp() override {
        if (display.empty())
            GTEST_SKIP() << "Xvfb is not installed or did not start (scripts/install-deps.sh installs it)";
    }

    static inline pid_t server = -1;
    static inline std::string display;
};

}  // namespace vyk::test
