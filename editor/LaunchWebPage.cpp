/*
 * Checks a text as an http or https address and hands it to the installed launcher, which by
 * default spawns xdg-open and leaves a detached thread to wait for it. The launcher sits in an
 * atomic pointer, so swapping it and launching may happen on different threads.
 */
#include "editor/LaunchWebPage.h"

#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>

#include <strings.h>
#include <atomic>
#include <cerrno>
#include <cstring>

// Passed to posix_spawnp so the handler inherits the host's environment.
extern char** environ;

namespace vyk {
namespace {

std::atomic<WebPageLauncher> gLauncher{&LaunchWithXdgOpen};

// Characters a URL may hold (RFC 3986: unreserved, reserved and '%').
bool IsUrlChar(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // strchr also finds the string's terminator for c == 0, so NUL is excluded explicitly.
    return std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr && c != 0;
}

// Reaps the handler when it exits, so that it leaves no zombie behind.
void* Reap(void* arg) {
    const auto pid = pid_t(reinterpret_cast<intptr_t>(arg));
    int status = 0;
    // Only an interrupted wait is retried; any other error ends the loop.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    return nullptr;
}

}  // namespace

bool IsWebAddress(const char* url) {
    if (!url) return false;
    size_t prefix = 0;
    if (strncasecmp(url, "http://", 7) == 0) prefix = 7;
    else if (strncasecmp(url, "https://", 8) == 0) prefix = 8;
    else return false;
    const size_t n = std::strlen(url);
    // A host, then a path, query or fragment.
    if (n == prefix || std::strchr("/?#", url[prefix])) return false;
    for (size_t i = 0; i < n; ++i)
        if (!IsUrlChar(static_cast<unsigned char>(url[i]))) return false;
    return true;
}

int32_t LaunchWebPage(const char* url) {
    if (!url || !url[0]) return kLaunchNoText;
    if (!IsWebAddress(url)) return kLaunchBadAddress;
    return gLauncher.load()(url);
}

WebPageLauncher SetWebPageLauncher(WebPageLauncher launcher) {
    // A null launcher restores the default, so the stored pointer is never null.
    return gLauncher.exchange(launcher ? launcher : &LaunchWithXdgOpen);
}

int32_t LaunchWithXdgOpen(const char* url) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return ENOMEM;
    // The browser gets none of the host's open files.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    char program[] = "xdg-open";
    char* argv[] = {program, const_cast<char*>(url), nullptr};
    pid_t pid = 0;
    const int status = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // A failed spawn returns its error number and starts no reaper.
    if (status != 0) return status;
    pthread_attr_t attr;
    pthread_t thread;
    if (pthread_attr_init(&attr) == 0) {
        pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
        // The pid travels inside the pointer argument through intptr_t, and Reap unpacks it the
        // same way.
        pthread_create(&thread, &attr, &Reap, reinterpret_cast<void*>(intptr_t(pid)));
        pthread_attr_destroy(&attr);
    }
    return 0;
}

}  // namespace vyk
