#include "tools/InputFile.h"

#include <fcntl.h>
#include <mpg123.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iterator>

#include "tools/OutputFile.h"

namespace vykhost {

namespace {

// The bytes of the input as its one open file holds them, for the readers.
struct Bytes {
    int fd = -1;
    int64_t base = 0;    // where the input starts in the file
    int64_t length = 0;  // from there, or as long as a reader is told
    int64_t at = 0;      // where the reader stands
    int error = 0;       // of a read that failed
};

int64_t seekIn(Bytes* b, int64_t offset, int whence) {
    const int64_t from = whence == SEEK_CUR ? b->at : whence == SEEK_END ? b->length : 0;
    if (from + offset < 0) {
        errno = EINVAL;
        return -1;
    }
    b->at = from + offset;
    return b->at;
}

// A read past the input's end (or the end of the file, when the reader is
// told the input is longer) finds nothing and leaves the reader at the
// length it was told, so that a reader walking the file stops there.
int64_t readIn(Bytes* b, void* out, int64_t count) {
    count = std::clamp<int64_t>(b->length - b->at, 0, count);
    ssize_t n;
    do n = ::pread(b->fd, out, size_t(count), off_t(b->base + b->at));
    while (n < 0 && errno == EINTR);
    if (n < 0) {
        b->error = errno;
        return -1;
    }
    if (n == 0 && count > 0) b->at = b->length;
    b->at += n;
    return n;
}

// The same bytes for libsndfile, and for libmpg123.
sf_count_t soundLength(void* data) { return static_cast<Bytes*>(data)->length; }
sf_count_t soundSeek(sf_count_t offset, int whence, void* data) {
    return seekIn(static_cast<Bytes*>(data), offset, whence);
}
// libsndfile takes a failed read for the end; InputFile::read sees the
// error.
sf_count_t soundRead(void* out, sf_count_t count, void* data) {
    return std::max<int64_t>(0, readIn(static_cast<Bytes*>(data), out, count));
}
sf_count_t soundTell(void* data) { return static_cast<Bytes*>(data)->at; }
SF_VIRTUAL_IO gSoundIo{soundLength, soundSeek, soundRead, nullptr, soundTell};

mpg123_ssize_t mpegRead(void* handle, void* out, size_t count) {
    return readIn(static_cast<Bytes*>(handle), out, int64_t(count));
}
off_t mpegSeek(void* handle, off_t offset, int whence) { return seekIn(static_cast<Bytes*>(handle), offset, whence); }

// What a header states as the count of its audio, or -1 when it states
// none. The reader is asked for its count as if the input were `longest`
// bytes long, the longest its header's sizes can describe, and then far
// longer: a count the header states stays the same, while an estimate
// follows the length. A count that needs more than `longest` (as a
// streamed WAV's sizes of 0xFFFFFFFF do) and SF_COUNT_MAX (a FLAC stream's
// unknown total) mark a length that is not known.
int64_t statedCount(int64_t longest, const std::function<int64_t(int64_t)>& countIfLong) {
    const int64_t count = countIfLong(longest);
    return count >= 0 && count < SF_COUNT_MAX && count == countIfLong(int64_t(1) << 41) ? count : -1;
}

// The longest input a header of the kind `format` can describe, for the
// kinds whose header counts their audio, or 0.
int64_t longestDescribed(int format) {
    static const int k32[] = {SF_FORMAT_WAV, SF_FORMAT_WAVEX, SF_FORMAT_AIFF, SF_FORMAT_AU};
    static const int k64[] = {SF_FORMAT_RF64, SF_FORMAT_W64, SF_FORMAT_CAF, SF_FORMAT_FLAC, SF_FORMAT_MPEG};
    const int kind = format & SF_FORMAT_TYPEMASK;
    if (std::find(std::begin(k32), std::end(k32), kind) != std::end(k32)) return (int64_t(1) << 32) + 8;
    if (std::find(std::begin(k64), std::end(k64), kind) != std::end(k64)) return int64_t(1) << 40;
    return 0;
}

// A format libsndfile knows by a file name's extension alone, there being
// no header: it would look at the name, which an open file does not carry.
bool formatOfExtension(const std::string& path, SF_INFO* info) {
    static const struct {
        const char* extension;
        int format;
        int rate;
    } kHeaderless[] = {
        {"vox", SF_FORMAT_RAW | SF_FORMAT_VOX_ADPCM, 8000},  {"vox8", SF_FORMAT_RAW | SF_FORMAT_VOX_ADPCM, 8000},
        {"vox6", SF_FORMAT_RAW | SF_FORMAT_VOX_ADPCM, 6000}, {"gsm", SF_FORMAT_RAW | SF_FORMAT_GSM610, 8000},
        {"au", SF_FORMAT_RAW | SF_FORMAT_ULAW, 8000},        {"snd", SF_FORMAT_RAW | SF_FORMAT_ULAW, 8000},
    };
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
    std::string extension = path.substr(dot + 1);
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& h : kHeaderless) {
        if (extension != h.extension) continue;
        *info = SF_INFO{};
        info->format = h.format;
        info->samplerate = h.rate;
        info->channels = 1;
        return true;
    }
    return false;
}

}  // namespace

int OpenRegularFile(const std::string& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat st {};
    const bool regular = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (regular) return fd;
    *error = path + ": " + (fd < 0 ? std::strerror(errno) : "not a regular file");
    if (fd >= 0) ::close(fd);
    return -1;
}

struct InputFile::Decoder {
    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() {
        if (sound) sf_close(sound);
        if (mpeg) mpg123_delete(mpeg);
        if (fd >= 0) ::close(fd);
    }
    int fd = -1;
    Bytes bytes;
    SNDFILE* sound = nullptr;
    mpg123_handle* mpeg = nullptr;
};

InputFile::InputFile() : decoder_(std::make_unique<Decoder>()) {}
InputFile::~InputFile() = default;

bool InputFile::refuse(const std::string& why, std::string* error) const {
    *error = name_ + ": " + why;
    return false;
}

std::string InputFile::stoppedShort(const std::string& decoderSays) const {
    const Bytes& bytes = decoder_->bytes;
    const std::string why = bytes.error != 0 ? std::strerror(bytes.error) : decoderSays;
    const int64_t percent = bytes.length > 0 ? bytes.at * 100 / bytes.length : 100;
    return name_ + ": cannot read audio after " + std::to_string(framesRead_) + " frames, having read " +
           std::to_string(bytes.at) + " of its " + std::to_string(bytes.length) + " bytes (" + std::to_string(percent) +
           "%): " + why;
}

bool InputFile::open(const std::string& path, std::string* error) {
    Bytes& bytes = decoder_->bytes;
    name_ = path;
    byName_ = path != "-";
    struct stat st {};
    if (byName_) {
        decoder_->fd = OpenRegularFile(path, error);
        if (decoder_->fd < 0) return false;
        if (::fstat(decoder_->fd, &st) != 0) return refuse(std::strerror(errno), error);
        bytes = {decoder_->fd, 0, st.st_size, 0, 0};
        return true;
    }
    if (!GivenAtStart(STDIN_FILENO) || ::fstat(STDIN_FILENO, &st) != 0)
        return refuse("cannot read (" + std::string(std::strerror(EBADF)) + ")", error);
    // A file is read where it stands; what passes once (a pipe, a socket, a
    // terminal) is gathered; a device has no length, and reads as empty.
    gather_ = S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) || ::isatty(STDIN_FILENO);
    if (gather_) return true;
    decoder_->fd = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    if (decoder_->fd < 0) return refuse("cannot read (" + std::string(std::strerror(errno)) + ")", error);
    const int64_t offset = S_ISREG(st.st_mode) ? std::max<int64_t>(0, ::lseek(STDIN_FILENO, 0, SEEK_CUR)) : 0;
    bytes = {decoder_->fd, offset, std::max<int64_t>(0, st.st_size - offset), 0, 0};
    return true;
}

bool InputFile::start(std::string* error) {
    Bytes& bytes = decoder_->bytes;
    if (gather_) {
        decoder_->fd = GatherStandardInput(error);
        struct stat st {};
        if (decoder_->fd < 0) return false;
        if (::fstat(decoder_->fd, &st) != 0) return refuse(std::strerror(errno), error);
        bytes = {decoder_->fd, 0, st.st_size, 0, 0};
    }
    SF_INFO info{};
    decoder_->sound = sf_open_virtual(&gSoundIo, SFM_READ, &info, &bytes);
    if (!decoder_->sound && byName_ && sf_error(nullptr) == SF_ERR_UNRECOGNISED_FORMAT &&
        formatOfExtension(name_, &info)) {
        bytes.at = 0;
        decoder_->sound = sf_open_virtual(&gSoundIo, SFM_READ, &info, &bytes);
    }
    if (!decoder_->sound)
        return refuse(bytes.error != 0 ? "cannot read (" + std::string(std::strerror(bytes.error)) + ")"
                                       : "cannot read audio (" + std::string(sf_strerror(nullptr)) + ")",
                      error);
    channels_ = info.channels;
    rate_ = info.samplerate;
    const int64_t longest = std::max(longestDescribed(info.format), bytes.length);

    if ((info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_MPEG) {
        if (longestDescribed(info.format) > 0)
            promised_ = statedCount(longest, [&](int64_t told) -> int64_t {
                Bytes probe{bytes.fd, bytes.base, told, 0, 0};
                SF_INFO probed{};
                SNDFILE* file = sf_open_virtual(&gSoundIo, SFM_READ, &probed, &probe);
                if (!file) return -1;
                sf_close(file);
                return probed.frames;
            });
        return true;
    }

    // MPEG is decoded here to its end, with the same settings as
    // libsndfile's: the rate as it is, floats, the encoder's delay and
    // padding taken away where a header tells them.
    sf_close(decoder_->sound);
    decoder_->sound = nullptr;
    bytes.at = 0;
    static const bool kReady = mpg123_init() == MPG123_OK;
    int made = kReady ? MPG123_OK : MPG123_ERR;
    decoder_->mpeg = mpg123_new(nullptr, &made);
    mpg123_handle* mpeg = decoder_->mpeg;
    long rate = 0;
    int encoding = 0;
    if (!mpeg || mpg123_param(mpeg, MPG123_REMOVE_FLAGS, MPG123_AUTO_RESAMPLE, 0.0) != MPG123_OK ||
        mpg123_param(mpeg, MPG123_ADD_FLAGS, MPG123_FORCE_FLOAT | MPG123_GAPLESS | MPG123_QUIET, 0.0) != MPG123_OK ||
        mpg123_replace_reader_handle(mpeg, mpegRead, mpegSeek, nullptr) != MPG123_OK ||
        mpg123_open_handle(mpeg, &bytes) != MPG123_OK ||
        mpg123_getformat(mpeg, &rate, &channels_, &encoding) != MPG123_OK)
        return refuse(
            "cannot read audio (" + std::string(mpeg ? mpg123_strerror(mpeg) : mpg123_plain_strerror(made)) + ")",
            error);
    if (encoding != MPG123_ENC_FLOAT_32) return refuse("cannot read audio (no float decoding)", error);
    rate_ = int(rate);
    promised_ = statedCount(longest, [&](int64_t told) -> int64_t {
        mpg123_set_filesize(mpeg, off_t(told));
        return mpg123_length(mpeg);
    });
    mpg123_set_filesize(mpeg, off_t(bytes.length));
    return true;
}

int64_t InputFile::read(float* interleaved, int64_t frames, std::string* error) {
    Bytes& bytes = decoder_->bytes;
    if (decoder_->sound) {
        const sf_count_t n = sf_readf_float(decoder_->sound, interleaved, frames);
        if (n > 0) {
            framesRead_ += n;
            return n;
        }
        if (bytes.error != 0 || sf_error(decoder_->sound) != SF_ERR_NO_ERROR) {
            *error = stoppedShort(sf_strerror(decoder_->sound));
            return -1;
        }
        return 0;
    }
    if (!decoder_->mpeg) {
        *error = stoppedShort("it is not open");
        return -1;
    }
    const size_t frameBytes = size_t(channels_) * sizeof(float);
    for (;;) {
        size_t done = 0;
        const int result = mpg123_read(decoder_->mpeg, interleaved, size_t(frames) * frameBytes, &done);
        const int64_t n = int64_t(done / frameBytes);
        framesRead_ += n;
        if (result == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0, encoding = 0;
            mpg123_getformat(decoder_->mpeg, &rate, &channels, &encoding);
            if (rate != rate_ || channels != channels_ || encoding != MPG123_ENC_FLOAT_32) {
                *error = stoppedShort("the stream changes its rate or channels there");
                return -1;
            }
        } else if (result != MPG123_OK && result != MPG123_DONE) {
            *error = stoppedShort(mpg123_strerror(decoder_->mpeg));
            return -1;
        }
        if (n > 0 || result == MPG123_DONE) return n;
    }
}

}  // namespace vykhost
