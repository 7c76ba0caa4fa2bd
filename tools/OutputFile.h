// The files the test host writes where its user points: a regular file (or
// a link to one, followed) is replaced whole or not at all, keeping its mode
// and owner; anything else (a device, a FIFO) is written to, never replaced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vykhost {

class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();  // an output not committed leaves the target as it was

    // Finds where `path` leads and makes the file the content goes to first:
    // a new file beside a regular target, or one in the temporary folder for
    // any other kind, which is opened for writing now (a FIFO waits for its
    // reader). False with *error naming the path and the reason.
    bool open(const std::string& path, std::string* error);

    // The file the content goes to: seekable, empty, open for reading and
    // writing; also by name, for a writer that opens it itself.
    int fd() const { return fd_; }
    const std::string& contentPath() const { return temp_; }

    // Appends `size` bytes to the content.
    bool write(const void* bytes, size_t size, std::string* error);

    // Puts the content in place: renames it over a regular target, or copies
    // it to any other. False with *error when that fails.
    bool commit(std::string* error);

private:
    void discard();
    bool fail(const std::string& why, std::string* error);
    bool cannot(int errorNumber, std::string* error);

    std::string path_;    // as the user gave it, for messages
    std::string target_;  // where the links lead
    std::string temp_;
    int fd_ = -1;
    int special_ = -1;  // the target itself when it is not a regular file
    int slot_ = -1;     // of the temporary names removed on a fatal signal
    bool existed_ = false;
    uint32_t mode_ = 0;
    uint32_t uid_ = 0, gid_ = 0;
};

// `data` to `path` through an OutputFile.
bool WriteOutputFile(const std::string& path, const std::vector<uint8_t>& data, std::string* error);

// Removes every temporary file an OutputFile still holds. Safe in a signal
// handler.
void RemoveTemporaryOutputs();

}  // namespace vykhost
