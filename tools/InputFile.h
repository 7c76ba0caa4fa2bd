// The audio file render reads, beside the OutputFile it writes. It is
// opened once, by name or as standard input, and everything known of it
// comes from that one open file: its format, what its header promises, its
// frames and its length.
// - A name must lead to a regular file.
// - Standard input that is a regular file is read where it stands, from its
//   offset on; a pipe, a socket or a terminal is gathered whole in the
//   temporary folder first, so that every format reads as by name.
// - libsndfile reads every format it knows but MPEG, which libmpg123 decodes
//   to its end: without a length header libsndfile stops at its estimate.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vykhost {

// A file named as an input, opened once for reading: a regular file, never
// waited for as a FIFO would be. -1 with *error naming the path and why.
int OpenRegularFile(const std::string& path, std::string* error);

class InputFile {
public:
    InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    // Opens `path` ("-": standard input), waiting for none of its content.
    // False with *error naming the path and the reason.
    bool open(const std::string& path, std::string* error);

    // Reads the header, gathering standard input first where it must. False
    // with *error.
    bool start(std::string* error);

    int channels() const { return channels_; }
    int rate() const { return rate_; }

    // The frames the header states as the count of its audio; -1 when it
    // states none (a mark of unknown length or an estimate is none).
    int64_t promised() const { return promised_; }

    // Up to `frames` interleaved frames: how many, 0 at the input's end, or
    // -1 with *error naming the frames read and how much of the input was
    // read for them.
    int64_t read(float* interleaved, int64_t frames, std::string* error);

private:
    struct Decoder;

    bool refuse(const std::string& why, std::string* error) const;
    std::string stoppedShort(const std::string& decoderSays) const;

    std::string name_;  // as the user gave it, for messages
    bool byName_ = false;
    bool gather_ = false;  // standard input that must be gathered first
    std::unique_ptr<Decoder> decoder_;
    int channels_ = 0;
    int rate_ = 0;
    int64_t promised_ = -1;
    int64_t framesRead_ = 0;
};

}  // namespace vykhost
