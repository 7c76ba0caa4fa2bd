#include "tools/OutputFile.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace vykhost {

namespace {

// The temporary names in use, for RemoveTemporaryOutputs: fixed buffers a
// signal handler may read. A command writes at most two outputs.
struct TempSlot {
    int folder;
    char name[NAME_MAX + 1];
    volatile sig_atomic_t used;
};
TempSlot gSlots[4];

int claimSlot(int folder, const std::string& name) {
    if (name.size() >= sizeof gSlots[0].name) return -1;
    for (int i = 0; i < int(sizeof gSlots / sizeof gSlots[0]); ++i) {
        if (gSlots[i].used) continue;
        gSlots[i].folder = folder;
        std::memcpy(gSlots[i].name, name.c_str(), name.size() + 1);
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

std::string joined(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// The folder with every link resolved as the kernel resolves them; false
// with errno set when it cannot be.
bool realFolder(const std::string& folder, std::string* real) {
    char* resolved = ::realpath(folder.empty() ? "." : folder.c_str(), nullptr);
    if (!resolved) return false;
    *real = resolved;
    std::free(resolved);
    return true;
}

bool isUnder(const std::string& real, const char* root) {
    const size_t n = std::strlen(root);
    return real.compare(0, n, root) == 0 && (real.size() == n || real[n] == '/');
}

// Whether a resolved path lies in the system's own trees, where files are
// what the kernel shows, never ours to make or replace.
bool isSystemPath(const std::string& real) { return isUnder(real, "/dev") || isUnder(real, "/proc"); }

bool isNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The descriptor of this process that `name` in the resolved folder
// `folder` is, or -1: the folder is the process's descriptor folder (or one
// of its threads') and the name a number as the kernel writes it. Its link
// is never followed: it may lead to a pipe, a socket or a deleted file,
// which have no name to write to.
int ownDescriptor(const std::string& folder, const std::string& name) {
    if (!isNumber(name) || name.size() > 9 || (name.size() > 1 && name[0] == '0')) return -1;
    std::string self;
    if (!realFolder("/proc/self", &self)) return -1;
    if (folder != self + "/fd") {
        const std::string tasks = self + "/task/";
        if (folder.compare(0, tasks.size(), tasks) != 0) return -1;
        const std::string rest = folder.substr(tasks.size());
        const size_t slash = rest.find('/');
        if (slash == std::string::npos || !isNumber(rest.substr(0, slash)) || rest.substr(slash) != "/fd") return -1;
    }
    return std::atoi(name.c_str());
}

// Whether each standard descriptor was closed when the process started.
bool gClosedAtStart[3];

// The temporary folder, for content gathered before it goes where it
// stands, opened to make files in: *folder is its path and *named says
// which folder it is, and where it was named, for messages. -1 with errno
// set.
int openTemporaryFolder(std::string* folder, std::string* named) {
    const char* tmp = std::getenv("TMPDIR");
    const bool given = tmp && tmp[0] == '/';
    *folder = given ? tmp : "/tmp";
    *named = "the temporary folder " + *folder + (given ? " (TMPDIR)" : "");
    return ::open(folder->c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

uint64_t randomBits() {
    uint64_t bits = 0;
    if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) == ssize_t(sizeof bits)) return bits;
    static uint64_t counter = 0;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    bits = uint64_t(now.tv_nsec) ^ (uint64_t(now.tv_sec) << 30) ^ (uint64_t(getpid()) << 40) ^ ++counter;
    bits *= 0x9E3779B97F4A7C15ull;
    return bits ^ (bits >> 29);
}

// `count` letters or digits drawn from `bits`.
std::string randomLetters(size_t count, uint64_t bits) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        out += kLetters[bits % (sizeof kLetters - 1)];
        bits /= sizeof kLetters - 1;
    }
    return out;
}

// A name for content gathered in the temporary folder.
std::string temporaryName(uint64_t bits) { return "vykhost-" + randomLetters(6, bits); }

// A name for the content of the file `base` beside it, never longer than
// `base`, so that every name that can be written has one, and beginning
// with `base`, so that a file a killed run leaves shows whose it was:
// hidden where there is room, then as much of `base` as leaves room for
// up to six random letters (at most half the room). "" when the draw gave
// `base` itself.
std::string besideName(const std::string& base, uint64_t bits) {
    const size_t n = base.size();
    const size_t hidden = n > 1 ? 1 : 0;
    const size_t letters = std::min<size_t>(6, std::max<size_t>(1, (n - hidden) / 2));
    const std::string name =
        std::string(hidden, '.') + base.substr(0, n - hidden - letters) + randomLetters(letters, bits);
    return name == base ? "" : name;
}

// A new file in the folder `folder` named by `pick`, open for reading and
// writing. With `keepName` its name is registered for removal on a fatal
// signal as it comes into being (*slot); otherwise it is gone at once. -1
// with errno set.
template <typename Pick>
int makeTemp(int folder, Pick pick, bool keepName, std::string* name, int* slot) {
    for (int tries = 0; tries < 1000; ++tries) {
        const std::string candidate = pick(randomBits());
        if (candidate.empty()) continue;
        // The file and its name in the slots (or its removal) come about
        // together, or a signal could end the process between them.
        sigset_t all, before;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &before);
        const int fd = ::openat(folder, candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        const int made = errno;
        if (fd >= 0) {
            if (keepName) *slot = claimSlot(folder, candidate);
            else ::unlinkat(folder, candidate.c_str(), 0);
        }
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        if (fd >= 0) {
            *name = candidate;
            return fd;
        }
        if (made != EEXIST) {
            errno = made;
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

// Whether two writers spoil each other: they write into one file that
// keeps what it is given (a character device, /dev/null or a terminal,
// keeps nothing), an existing one, whether it is replaced or written
// through, or one new name.
bool spoils(const OutputFile::Written& a, const OutputFile::Written& b) {
    return a.exists == b.exists && a.device == b.device && a.inode == b.inode && a.name == b.name && !a.character;
}

OutputFile::Written existing(const struct stat& st) { return {true, S_ISCHR(st.st_mode), st.st_dev, st.st_ino, ""}; }

std::string cannotWrite(const std::string& who, int errorNumber) {
    return who + ": cannot write (" + std::strerror(errorNumber) + ")";
}

}  // namespace

OutputFile::~OutputFile() {
    discard();
    release();
}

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
    if (!tempName_.empty()) ::unlinkat(tempFolder_, tempName_.c_str(), 0);
    tempName_.clear();
    temp_.clear();
    if (slot_ >= 0) gSlots[slot_].used = 0;
    slot_ = -1;
    if (tempFolder_ >= 0 && tempFolder_ != held_) ::close(tempFolder_);
    tempFolder_ = -1;
}

void OutputFile::release() {
    if (held_ >= 0) ::close(held_);
    held_ = -1;
}

bool OutputFile::aim(const std::string& path, std::string* error) {
    discard();
    release();
    path_ = contentName_ = path;
    kind_ = Kind::kReplace;
    descriptor_ = path == "-" ? STDOUT_FILENO : -1;
    linkOfTheSystem_ = false;
    written_ = {};
    folder_.clear();
    base_.clear();
    if (path.empty()) {
        *error = "'': an empty name is no file name";
        return false;
    }
    // Each link is followed as the kernel follows it, one at a time, to see
    // whether it leads to one of our descriptors, which the kernel would
    // open anew.
    struct stat st {};
    std::string at = path, folder, name;
    bool exists = false;
    for (int hops = 0; descriptor_ < 0; ++hops) {
        if (hops > 40) return cannot(ELOOP, error);
        name = baseOf(at);
        if (!realFolder(folderOf(at), &folder)) return cannot(errno, error);
        if (name.empty()) return cannot(EISDIR, error);
        descriptor_ = ownDescriptor(folder, name);
        if (descriptor_ >= 0) break;
        const std::string full = joined(folder, name);
        if (::lstat(full.c_str(), &st) != 0) {
            if (errno != ENOENT) return cannot(errno, error);
            break;
        }
        exists = true;
        if (!S_ISLNK(st.st_mode)) break;
        if (isUnder(folder, "/proc")) {
            // The system's own links (another process's descriptors) lead
            // where the kernel knows, which may have no name.
            if (::stat(full.c_str(), &st) != 0) return cannot(errno, error);
            linkOfTheSystem_ = true;
            break;
        }
        char link[PATH_MAX];
        const ssize_t n = ::readlink(full.c_str(), link, sizeof link);
        if (n < 0) return cannot(errno, error);
        if (size_t(n) == sizeof link) return cannot(ENAMETOOLONG, error);
        const std::string next(link, size_t(n));
        at = next[0] == '/' ? next : joined(folder, next);
        exists = false;
    }

    if (descriptor_ >= 0) {
        if (!GivenAtStart(descriptor_)) return cannot(EBADF, error);
        const int flags = ::fcntl(descriptor_, F_GETFL);
        if (flags < 0) return cannot(errno, error);
        if ((flags & O_ACCMODE) == O_RDONLY) return cannot(EBADF, error);
        held_ = ::fcntl(descriptor_, F_DUPFD_CLOEXEC, 3);
        if (held_ < 0 || ::fstat(held_, &st) != 0) return cannot(errno, error);
        kind_ = Kind::kDescriptor;
        written_ = existing(st);
        return true;
    }
    if (exists && S_ISDIR(st.st_mode)) return cannot(EISDIR, error);
    const bool system = linkOfTheSystem_ || isSystemPath(folder);
    if (!exists && system) return fail("cannot write (no new file is made under /dev or /proc)", error);
    if (exists && (!S_ISREG(st.st_mode) || system)) kind_ = Kind::kThrough;
    // The folder is held and the name looked up in it again only to open
    // it, which needs no /proc mounted; what opens must be what was found.
    folder_ = folder;
    base_ = name;
    held_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat folderStat {};
    if (held_ < 0 || ::fstat(held_, &folderStat) != 0) return cannot(errno, error);
    written_ = exists ? existing(st) : Written{false, false, folderStat.st_dev, folderStat.st_ino, base_};
    if (!exists || kind_ == Kind::kThrough) return true;
    // The replacement takes the place of the file the links lead to, as a
    // write through them would, and only where such a write may go.
    if (::faccessat(held_, base_.c_str(), W_OK, AT_EACCESS) != 0) return cannot(errno, error);
    mode_ = st.st_mode & 0777;  // never set-id bits on new content
    uid_ = st.st_uid;
    gid_ = st.st_gid;
    return true;
}

bool OutputFile::collidesWith(const OutputFile& other) const { return spoils(written_, other.written_); }

bool OutputFile::carries(int fd) const {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && spoils(written_, existing(st));
}

bool OutputFile::open(std::string* error) {
    discard();
    if (held_ < 0) return cannot(EBADF, error);
    if (kind_ == Kind::kReplace) {
        contentName_ = path_;
        tempFolder_ = held_;
        fd_ = makeTemp(
            held_, [&](uint64_t bits) { return besideName(base_, bits); }, true, &tempName_, &slot_);
        if (fd_ < 0) return cannot(errno, error);
        temp_ = joined(folder_, tempName_);
    } else {
        // The bytes go through, never a new file in the target's place: to
        // the descriptor as it stands, or to what the name led to, opened
        // now for writing. The content is gathered first, since a WAV
        // header is written last.
        if (kind_ == Kind::kDescriptor) {
            special_ = ::fcntl(held_, F_DUPFD_CLOEXEC, 3);
        } else {
            special_ =
                ::openat(held_, base_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (linkOfTheSystem_ ? 0 : O_NOFOLLOW));
            struct stat st {};
            if (special_ >= 0 &&
                (::fstat(special_, &st) != 0 || st.st_dev != written_.device || st.st_ino != written_.inode))
                return fail("cannot write (it was replaced while the command ran)", error);
        }
        if (special_ < 0) return cannot(errno, error);
        std::string folder;
        tempFolder_ = openTemporaryFolder(&folder, &contentName_);
        if (tempFolder_ >= 0) fd_ = makeTemp(tempFolder_, temporaryName, true, &tempName_, &slot_);
        if (fd_ < 0) {
            *error = cannotWrite(contentName_, errno);
            discard();
            return false;
        }
        temp_ = joined(folder, tempName_);
    }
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
            if (n < 0) {
                *error = cannotWrite(contentName_, errno);
                discard();
                return false;
            }
            if (n == 0) break;
            if (const int e = writeAll(special_, buffer, size_t(n))) return cannot(e, error);
        }
        const int closed = ::close(special_);
        special_ = -1;
        if (closed != 0) return cannot(errno, error);
        discard();
        return true;
    }
    if (written_.exists) {
        // The file stays its owner's where we may give it back (as root);
        // otherwise it becomes ours, as any editor's save makes it.
        const bool ownerKept = ::fchown(fd_, uid_, gid_) == 0;
        (void)ownerKept;
        ::fchmod(fd_, mode_);
    } else {
        // The temporary file's 0600 would make the result private; give it
        // what a new file gets.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd_, 0666 & ~mask);
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) return cannot(errno, error);
    if (::renameat(tempFolder_, tempName_.c_str(), held_, base_.c_str()) != 0) return cannot(errno, error);
    tempName_.clear();
    discard();
    return true;
}

bool OutputFile::write(const void* bytes, size_t size, std::string* error) {
    if (fd_ < 0) return cannot(EBADF, error);
    if (const int e = writeAll(fd_, static_cast<const uint8_t*>(bytes), size)) {
        *error = cannotWrite(contentName_, e);
        discard();
        return false;
    }
    return true;
}

bool KeepMessagesApart(bool outputOnStandardOutput, bool outputOnStandardError, std::string* error) {
    if (outputOnStandardOutput && outputOnStandardError) {
        *error = "standard output and standard error both carry an output, which would leave no stream for messages";
        return false;
    }
    if (!outputOnStandardOutput && !outputOnStandardError) return true;
    // The output holds a descriptor of its own, so the stream it carries
    // can take the other one's place.
    const int taken = outputOnStandardOutput ? STDOUT_FILENO : STDERR_FILENO;
    std::fflush(outputOnStandardOutput ? stdout : stderr);
    if (::dup2(taken == STDOUT_FILENO ? STDERR_FILENO : STDOUT_FILENO, taken) < 0) {
        *error = std::string(outputOnStandardOutput ? "standard output" : "standard error") +
                 ": cannot set it aside (" + std::strerror(errno) + ")";
        return false;
    }
    return true;
}

void OpenClosedStandardDescriptors() {
    static const int kModes[3] = {O_WRONLY, O_RDONLY, O_WRONLY};
    for (int fd = 0; fd < 3; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        gClosedAtStart[fd] = true;
        const int opened = ::open("/dev/null", kModes[fd] | O_NOCTTY);  // the lowest number free: fd
        if (opened > fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

bool GivenAtStart(int fd) {
    if (fd >= 0 && fd < 3 && gClosedAtStart[fd]) return false;
    // Every descriptor of the process's own is opened close-on-exec, and
    // exec closed every such one it was given.
    const int flags = ::fcntl(fd, F_GETFD);
    return flags >= 0 && !(flags & FD_CLOEXEC);
}

int GatherStandardInput(std::string* error) {
    std::string path, named, name;
    const int dir = openTemporaryFolder(&path, &named);
    int slot = -1;
    const int fd = dir < 0 ? -1 : makeTemp(dir, temporaryName, false, &name, &slot);
    const int made = errno;
    if (dir >= 0) ::close(dir);
    if (fd < 0) {
        *error = cannotWrite(named, made);
        return -1;
    }
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *error = std::string("-: cannot read (") + std::strerror(errno) + ")";
            ::close(fd);
            return -1;
        }
        if (n == 0) break;
        if (const int e = writeAll(fd, buffer, size_t(n))) {
            *error = cannotWrite(named, e);
            ::close(fd);
            return -1;
        }
    }
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        *error = cannotWrite(named, errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

void RemoveTemporaryOutputs() {
    for (TempSlot& slot : gSlots)
        if (slot.used) ::unlinkat(slot.folder, slot.name, 0);
}

}  // namespace vykhost
