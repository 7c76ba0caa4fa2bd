#include "platform/Files.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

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

// Length of the UTF-8 sequence that starts at s (at most n bytes), or 0 when
// the bytes there are not a well-formed sequence.
size_t Utf8SequenceLength(const unsigned char* s, size_t n) {
    const unsigned char c = s[0];
    size_t len;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) len = 2;
    else if (c >= 0xE0 && c <= 0xEF) len = 3;
    else if (c >= 0xF0 && c <= 0xF4) len = 4;
    else return 0;
    if (len > n) return 0;
    for (size_t i = 1; i < len; ++i)
        if ((s[i] & 0xC0) != 0x80) return 0;
    return len;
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
    size_t left = std::strlen(base);
    if (left == 0) return false;

    const size_t room = outSize - 1;
    size_t used = 0;
    const unsigned char* in = reinterpret_cast<const unsigned char*>(base);
    iconv_t cd = iconv_open("MACINTOSH", "UTF-8");
    while (left > 0 && used < room) {
        const size_t len = Utf8SequenceLength(in, left);
        bool converted = false;
        if (len == 1) {
            // Plain ASCII is the same in both; spares iconv the common case.
            out[used++] = char(in[0]);
            converted = true;
        } else if (len > 1 && cd != iconv_t(-1)) {
            char one[8];
            char* src = const_cast<char*>(reinterpret_cast<const char*>(in));
            size_t srcLeft = len;
            char* dst = one;
            size_t dstLeft = sizeof one;
            if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != size_t(-1) && srcLeft == 0 && dst - one == 1) {
                out[used++] = one[0];
                converted = true;
            }
            iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        }
        if (!converted) out[used++] = '?';
        const size_t step = len ? len : 1;
        in += step;
        left -= step;
    }
    if (cd != iconv_t(-1)) iconv_close(cd);
    out[used] = 0;
    return true;
}

}  // namespace vyk::platform
