#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "platform/text/MacRoman.h"

namespace vyk::platform {

namespace {

int32_t FromErrno(int e) { return kFileErrnoBase - (e > 0 && e < 10000 ? e : 9999); }

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

int32_t ReadWholeFile(const char* path, size_t maxBytes, FileBytes* out) {
    if (!path || !out) return FromErrno(EINVAL);
    // Non-blocking open: a FIFO or device must not hang the caller before
    // it is refused below. Regular files read the same either way.
    Fd fd(::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) return FromErrno(errno);
    struct stat st;
    if (::fstat(fd.get(), &st) != 0) return FromErrno(errno);
    if (!S_ISREG(st.st_mode)) return kFileNotRegular;
    if (st.st_size < 0 || uint64_t(st.st_size) > maxBytes) return kFileTooLarge;
    const size_t size = size_t(st.st_size);

    std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[size ? size : 1]());
    if (!bytes) return kFileNoMemory;
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd.get(), bytes.get() + got, size - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return FromErrno(errno);
        }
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

}  // namespace vyk::platform
