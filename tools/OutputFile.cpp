#include "tools/OutputFile.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vykhost {

namespace {

// The temporary names in use, for RemoveTemporaryOutputs: fixed buffers a
// signal handler may read. A command writes at most two outputs.
struct TempSlot {
    char path[PATH_MAX];
    volatile sig_atomic_t used;
};
TempSlot gSlots[4];

// Standard output as it was before SetStandardOutputAside, or -1.
int gStandardOutput = -1;

int claimSlot(const std::string& path) {
    if (path.size() >= sizeof gSlots[0].path) return -1;
    for (int i = 0; i < int(sizeof gSlots / sizeof gSlots[0]); ++i) {
        if (gSlots[i].used) continue;
        std::memcpy(gSlots[i].path, path.c_str(), path.size() + 1);
        std::atomic_signal_fence(std::memory_order_release);  // the name before the mark
        gSlots[i].used = 1;
        return i;
    }
    return -1;
}

// 0, or the error that stopped the writing.
int writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        data += n;
        size -= size_t(n);
    }
    return 0;
}

// The folder part of `path` with its slash ("" for a bare name), and the rest.
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string baseOf(const std::string& path) { return path.substr(folderOf(path).size()); }

// The folder with every link resolved; false with errno set when it cannot
// be.
bool realFolder(const std::string& folder, std::string* real) {
    char* resolved = ::realpath(folder.empty() ? "." : folder.c_str(), nullptr);
    if (!resolved) return false;
    *real = resolved;
    std::free(resolved);
    return true;
}

// Whether a resolved path lies in the system's own trees, where files are
// what the kernel shows, never ours to make or replace.
bool isSystemPath(const std::string& real) {
    for (const char* root : {"/dev", "/proc"}) {
        const size_t n = std::strlen(root);
        if (real.compare(0, n, root) == 0 && (real.size() == n || real[n] == '/')) return true;
    }
    return false;
}

// The descriptor of this process that `at` names, or -1: the standard
// names, /dev/fd/N, /proc/self/fd/N, or N in any path to the process's
// descriptor folder. Its link is never followed: it may lead to a pipe, a
// socket or a deleted file, which have no name to write to.
int ownDescriptor(const std::string& at) {
    static const struct {
        const char* name;
        int fd;
    } kStandard[] = {{"/dev/stdin", 0}, {"/dev/stdout", 1}, {"/dev/stderr", 2}};
    for (const auto& s : kStandard)
        if (at == s.name) return s.fd;
    const std::string base = baseOf(at);
    if (base.empty() || base.size() > 9 || base.find_first_not_of("0123456789") != std::string::npos) return -1;
    const std::string folder = folderOf(at);
    if (folder != "/dev/fd/" && folder != "/proc/self/fd/") {
        std::string real, own, ownThread;
        if (!realFolder(folder, &real) || !realFolder("/proc/self/fd", &own)) return -1;
        if (real != own && !(realFolder("/proc/thread-self/fd", &ownThread) && real == ownThread)) return -1;
    }
    return std::atoi(base.c_str());
}

// Where a descriptor of ours leads now: standard output set aside is the
// output's, not the messages'.
int liveDescriptor(int fd) { return fd == STDOUT_FILENO && gStandardOutput >= 0 ? gStandardOutput : fd; }

}  // namespace

OutputFile::~OutputFile() { discard(); }

bool OutputFile::fail(const std::string& why, std::string* error) {
    *error = path_ + ": " + why;
    discard();
    return false;
}

bool OutputFile::cannot(int errorNumber, std::string* error) {
    return fail(std::string("cannot write (") + std::strerror(errorNumber) + ")", error);
}

void OutputFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    if (special_ >= 0) ::close(special_);
    fd_ = special_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    if (slot_ >= 0) gSlots[slot_].used = 0;
    slot_ = -1;
}

bool OutputFile::aim(const std::string& path, std::string* error) {
    discard();
    path_ = path;
    kind_ = Kind::kReplace;
    descriptor_ = path == "-" ? STDOUT_FILENO : -1;
    exists_ = false;
    newName_.clear();
    struct stat st {};
    std::string at = path;
    for (int hops = 0; descriptor_ < 0; ++hops) {
        descriptor_ = ownDescriptor(at);
        if (descriptor_ >= 0) break;
        if (::lstat(at.c_str(), &st) != 0) {
            if (errno != ENOENT) return cannot(errno, error);
            break;
        }
        exists_ = true;
        if (!S_ISLNK(st.st_mode)) break;
        std::string real;
        if (!realFolder(folderOf(at), &real)) return cannot(errno, error);
        if (isSystemPath(real)) {
            // The system's own links (another process's descriptors) lead
            // where the kernel knows, which may have no name.
            if (::stat(at.c_str(), &st) != 0) return cannot(errno, error);
            break;
        }
        if (hops == 40) return cannot(ELOOP, error);
        char link[PATH_MAX];
        const ssize_t n = ::readlink(at.c_str(), link, sizeof link);
        if (n < 0) return cannot(errno, error);
        if (size_t(n) == sizeof link) return cannot(ENAMETOOLONG, error);
        const std::string next(link, size_t(n));
        at = next[0] == '/' ? next : folderOf(at) + next;
        exists_ = false;
    }
    target_ = at;

    if (descriptor_ >= 0) {
        const int fd = liveDescriptor(descriptor_);
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0) return cannot(errno, error);
        if ((flags & O_ACCMODE) == O_RDONLY) return cannot(EBADF, error);
        if (::fstat(fd, &st) != 0) return cannot(errno, error);
        kind_ = Kind::kDescriptor;
        exists_ = true;
        device_ = st.st_dev;
        inode_ = st.st_ino;
        return true;
    }
    if (exists_ && S_ISDIR(st.st_mode)) return cannot(EISDIR, error);
    const std::string base = baseOf(target_);
    if (base.empty()) return fail("not a file name", error);
    std::string folder;
    if (!realFolder(folderOf(target_), &folder)) return cannot(errno, error);
    const bool system = isSystemPath(folder);
    if (!exists_) {
        if (system) return fail("cannot write (no new file is made under /dev or /proc)", error);
        newName_ = folder + "/" + base;
        return true;
    }
    device_ = st.st_dev;
    inode_ = st.st_ino;
    if (!S_ISREG(st.st_mode) || system) {
        kind_ = Kind::kThrough;
        return true;
    }
    // The replacement takes the place of the file the links lead to, as a
    // write through them would, and only where such a write may go.
    if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) return cannot(errno, error);
    mode_ = st.st_mode & 0777;  // never set-id bits on new content
    uid_ = st.st_uid;
    gid_ = st.st_gid;
    return true;
}

bool OutputFile::sameFileAs(const OutputFile& other) const {
    if (exists_ != other.exists_) return false;
    return exists_ ? device_ == other.device_ && inode_ == other.inode_ : newName_ == other.newName_;
}

bool OutputFile::isStandardOutput() const {
    struct stat st {};
    return exists_ && ::fstat(liveDescriptor(STDOUT_FILENO), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_;
}

bool OutputFile::open(std::string* error) {
    discard();
    std::string pattern;
    if (kind_ == Kind::kReplace) {
        pattern = folderOf(target_) + "." + baseOf(target_) + ".XXXXXX";
    } else {
        // The bytes go through, never a new file in the target's place. The
        // content is gathered first, since a WAV header is written last.
        special_ = kind_ == Kind::kDescriptor ? ::fcntl(liveDescriptor(descriptor_), F_DUPFD_CLOEXEC, 3)
                                              : ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (special_ < 0) return cannot(errno, error);
        const char* tmp = std::getenv("TMPDIR");
        pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/vykhost-XXXXXX";
    }
    // The file and its name in the slots come into being together, or a
    // signal could end the process between them.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &before);
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    const int made = errno;
    if (fd_ >= 0) {
        temp_ = pattern;
        slot_ = claimSlot(temp_);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (fd_ < 0) return cannot(made, error);
    if (slot_ < 0) return fail("too many outputs at once", error);
    return true;
}

bool OutputFile::commit(std::string* error) {
    if (fd_ < 0) return cannot(EBADF, error);
    if (special_ >= 0) {
        // A regular file named under /dev or /proc is written over, as the
        // shell's > would; a descriptor is written from where it stands
        // (appending, when it was opened so).
        struct stat st {};
        if (kind_ == Kind::kThrough && ::fstat(special_, &st) == 0 && S_ISREG(st.st_mode) &&
            ::ftruncate(special_, 0) != 0)
            return cannot(errno, error);
        if (::lseek(fd_, 0, SEEK_SET) != 0) return cannot(errno, error);
        uint8_t buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return cannot(errno, error);
            if (n == 0) break;
            if (const int e = writeAll(special_, buffer, size_t(n))) return cannot(e, error);
        }
        const int closed = ::close(special_);
        special_ = -1;
        if (closed != 0) return cannot(errno, error);
        discard();
        return true;
    }
    if (exists_) {
        // The file stays its owner's where we may give it back (as root);
        // otherwise it becomes ours, as any editor's save makes it.
        const bool ownerKept = ::fchown(fd_, uid_, gid_) == 0;
        (void)ownerKept;
        ::fchmod(fd_, mode_);
    } else {
        // mkstemp's 0600 would make the result private; give it what a new
        // file gets.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd_, 0666 & ~mask);
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) return cannot(errno, error);
    if (::rename(temp_.c_str(), target_.c_str()) != 0) return cannot(errno, error);
    temp_.clear();
    discard();
    return true;
}

bool OutputFile::write(const void* bytes, size_t size, std::string* error) {
    if (fd_ < 0) return cannot(EBADF, error);
    if (const int e = writeAll(fd_, static_cast<const uint8_t*>(bytes), size)) return cannot(e, error);
    return true;
}

bool SetStandardOutputAside(std::string* error) {
    if (gStandardOutput >= 0) return true;
    std::fflush(stdout);
    const int saved = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (saved < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        *error = std::string("standard output: cannot set it aside (") + std::strerror(errno) + ")";
        if (saved >= 0) ::close(saved);
        return false;
    }
    gStandardOutput = saved;
    return true;
}

void RemoveTemporaryOutputs() {
    for (TempSlot& slot : gSlots)
        if (slot.used) ::unlink(slot.path);
}

}  // namespace vykhost
