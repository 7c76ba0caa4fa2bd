/*
 * Reads, names and writes files with POSIX calls and reports each failure as a negative result
 * code, where a system error e becomes kFileErrnoBase - e. Fd owns one descriptor, so every early
 * return in ReadWholeFile and WriteFileAtomically closes it. UserConfigFolder builds its path from
 * environment variables and makes folders only when asked.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/text/MacRoman.h"

namespace vyk::platform {

namespace {

// Errors outside 1 to 9999 count as 9999, so the result stays below kFileErrnoBase and never meets
// the small codes. For example, e = 5 gives -10005.
int32_t FromErrno(int e) { return kFileErrnoBase - (e > 0 && e < 10000 ? e : 9999); }

// Owns a descriptor that is closed on destruction; -1 means it owns none. It cannot be copied, so
// a descriptor is never closed twice.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now, answering close's own result (a delayed write error).
    int close() {
        const int fd = fd_;
        // Giving up ownership before closing keeps the destructor from closing again a number that
        // the system may already have handed out anew.
        fd_ = -1;
        return ::close(fd);
    }

private:
    int fd_;
};

bool IsFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeFolder(const std::string& path) {
    // EEXIST is accepted, but IsFolder then checks that the existing entry is a directory and not
    // a file of that name.
    return (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) && IsFolder(path);
}

// An absolute path from the environment without its trailing slashes ("" for
// the root), or none.
bool AbsoluteVariable(const char* name, std::string* out) {
    const char* value = std::getenv(name);
    // A missing, empty or relative value is refused. The trailing slashes are stripped so that "/"
    // becomes "" and appending "/" and a name never doubles a slash.
    if (!value || value[0] != '/') return false;
    *out = value;
    while (!out->empty() && out->back() == '/') out->pop_back();
    return true;
}

}  // namespace

int32_t ReadWholeFile(const char* path, size_t maxBytes, FileBytes* out) {
    if (!path || !out) return FromErrno(EINVAL);
    // Non-blocking open: a FIFO or device must not hang the caller before
    // it is refused below. Regular files read the same either way.
    Fd fd(::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) return FromErrno(errno);
    struct stat st;
    if (::fstat(fd.get(), &st) != 0) return FromErrno(errno);
    // This is checked on the open descriptor before any size is trusted, so the entry that is
    // checked is the one that is read.
    if (!S_ISREG(st.st_mode)) return kFileNotRegular;
    // The size cap is tested before allocating, which keeps the allocation within maxBytes.
    if (st.st_size < 0 || uint64_t(st.st_size) > maxBytes) return kFileTooLarge;
    const size_t size = size_t(st.st_size);

    // An empty file still gets one zeroed byte, so that a null pointer means only a failed
    // allocation.
    std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[size ? size : 1]());
    if (!bytes) return kFileNoMemory;
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd.get(), bytes.get() + got, size - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return FromErrno(errno);
        }
        // End of file before `size` bytes (the file shrank) stops the loop and is reported as
        // kFileShortRead.
        if (n == 0) break;
        got += size_t(n);
    }
    if (got < size) return kFileShortRead;
    out->bytes = std::move(bytes);
    out->size = size;
    return kFileOk;
}

bool MacRomanBaseName(const char* path, char* out, size_t outSize) {
    if (!path || !out || outSize == 0) return false;
    const char* slash = std::strrchr(path, '/');
    const char* base = slash ? slash + 1 : path;
    const size_t len = std::strlen(base);
    if (len == 0) return false;
    text::Utf8ToMacRoman(base, len, out, outSize);
    return true;
}

std::string UserConfigFolder(const char* app, bool create) {
    // A name that is empty or holds '/' could point outside the base folder, so it is refused.
    if (!app || !app[0] || std::strchr(app, '/')) return "";
    std::string base;
    if (!AbsoluteVariable("XDG_CONFIG_HOME", &base)) {
        if (!AbsoluteVariable("HOME", &base)) return "";  // a render server may have no home
        base += "/.config";
    }
    const std::string folder = base + "/" + app;
    // An empty base is the root and is not made. Otherwise the base and then the folder are made,
    // one level each.
    if (create && !((base.empty() || MakeFolder(base)) && MakeFolder(folder))) return "";
    return folder;
}

int32_t WriteFileAtomically(const char* path, const void* bytes, size_t size) {
    if (!path || !path[0] || (!bytes && size)) return FromErrno(EINVAL);
    // A name no other writer uses: this process's id and a number of its own.
    // O_EXCL still refuses a leftover of a process that died.
    static std::atomic<uint32_t> serial{0};
    std::string temp;
    int made = -1;
    // The atomic serial gives each thread of this process a different name. Only EEXIST moves on
    // to the next of 64 attempts, and any other open error ends at once.
    for (int attempt = 0; attempt < 64 && made < 0; ++attempt) {
        temp =
            std::string(path) + "." + std::to_string(::getpid()) + "-" + std::to_string(serial.fetch_add(1)) + ".tmp";
        made = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666);
        if (made < 0 && errno != EEXIST) return FromErrno(errno);
    }
    if (made < 0) return FromErrno(EEXIST);
    Fd fd(made);
    const auto* at = static_cast<const uint8_t*>(bytes);
    size_t left = size;
    int error = 0;
    while (left > 0 && error == 0) {
        // An EINTR failure matches no branch, so the write is retried. A zero-byte write counts as
        // EIO, so the loop cannot spin forever.
        const ssize_t n = ::write(fd.get(), at, left);
        if (n > 0) {
            at += n;
            left -= size_t(n);
        } else if (n < 0 && errno != EINTR) {
            error = errno;
        } else if (n == 0) {
            error = EIO;
        }
    }
    // An error from close is kept only when writing succeeded, because the first error is the one
    // reported.
    if (fd.close() != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), path) != 0) error = errno;
    // On any failure the temporary file is removed and the file at `path` is left as it was.
    if (error != 0) {
        ::unlink(temp.c_str());
        return FromErrno(error);
    }
    return kFileOk;
}

}  // namespace vyk::platform
