#include "tools/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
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

// Follows `path` through its links to the file they lead to, which need not
// exist (*st then untouched, *exists false). 0, or the error.
int followLinks(const std::string& path, std::string* target, struct stat* st, bool* exists) {
    std::string at = path;
    for (int hops = 0;; ++hops) {
        if (::lstat(at.c_str(), st) != 0) {
            if (errno != ENOENT) return errno;
            *exists = false;
            break;
        }
        if (!S_ISLNK(st->st_mode)) {
            *exists = true;
            break;
        }
        if (hops == 40) return ELOOP;
        char link[PATH_MAX];
        const ssize_t n = ::readlink(at.c_str(), link, sizeof link);
        if (n < 0) return errno;
        if (size_t(n) == sizeof link) return ENAMETOOLONG;
        const size_t slash = at.rfind('/');
        const std::string folder = slash == std::string::npos ? "" : at.substr(0, slash + 1);
        at = link[0] == '/' ? std::string(link, size_t(n)) : folder + std::string(link, size_t(n));
    }
    *target = at;
    return 0;
}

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

bool OutputFile::open(const std::string& path, std::string* error) {
    discard();
    path_ = path;
    struct stat st {};
    bool exists = false;
    if (const int e = followLinks(path, &target_, &st, &exists)) return cannot(e, error);
    if (exists && S_ISDIR(st.st_mode)) return cannot(EISDIR, error);
    const size_t slash = target_.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    if (base.empty()) return fail("not a file name", error);

    existed_ = exists;
    std::string pattern;
    if (exists && !S_ISREG(st.st_mode)) {
        // A device or FIFO gets the bytes, never a new file in its place. The
        // content is gathered first, since a WAV header is written last.
        special_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (special_ < 0) return cannot(errno, error);
        const char* tmp = std::getenv("TMPDIR");
        pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/vykhost-XXXXXX";
    } else {
        // The replacement takes the place of the file the links lead to, as
        // a write through them would, and only where such a write may go.
        if (exists && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) return cannot(errno, error);
        mode_ = st.st_mode & 0777;  // never set-id bits on new content
        uid_ = st.st_uid;
        gid_ = st.st_gid;
        pattern = folder + "." + base + ".XXXXXX";
    }
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) return cannot(errno, error);
    temp_ = pattern;
    slot_ = claimSlot(temp_);
    if (slot_ < 0) return fail("too many outputs at once", error);
    return true;
}

bool OutputFile::commit(std::string* error) {
    if (fd_ < 0) return cannot(EBADF, error);
    if (special_ >= 0) {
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
    if (existed_) {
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

bool WriteOutputFile(const std::string& path, const std::vector<uint8_t>& data, std::string* error) {
    OutputFile out;
    return out.open(path, error) && out.write(data.data(), data.size(), error) && out.commit(error);
}

void RemoveTemporaryOutputs() {
    for (TempSlot& slot : gSlots)
        if (slot.used) ::unlink(slot.path);
}

}  // namespace vykhost
