// The files the test host writes where its user points. A regular file (or
// a link chain ending in one) is replaced whole or not at all, keeping its
// mode and owner. Standard output ("-"), the process's own descriptors
// (/dev/stdout, /dev/fd/N, /proc/self/fd/N), devices, FIFOs and anything
// under /dev or /proc are written through where they stand: nothing there is
// ever replaced or made.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace vykhost {

class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();  // an output not committed leaves the target as it was

    // Finds where `path` leads, changing nothing. False with *error naming
    // the path and the reason.
    bool aim(const std::string& path, std::string* error);

    // Whether two aimed outputs lead to one file.
    bool sameFileAs(const OutputFile& other) const;

    // Whether the aimed output is the file standard output writes to.
    bool isStandardOutput() const;

    // Makes the file the content goes to first: a new file beside a file to
    // replace, or one in the temporary folder for any other kind, whose
    // target is opened for writing now (a FIFO waits for its reader). False
    // with *error naming the path and the reason.
    bool open(std::string* error);

    // The file the content goes to: seekable, empty, open for reading and
    // writing; also by name, for a writer that opens it itself.
    int fd() const { return fd_; }
    const std::string& contentPath() const { return temp_; }

    // Appends `size` bytes to the content.
    bool write(const void* bytes, size_t size, std::string* error);

    // Puts the content in place: renames it over a file to replace, or
    // copies it to any other target. False with *error when that fails.
    bool commit(std::string* error);

private:
    enum class Kind { kReplace, kThrough, kDescriptor };

    void discard();
    bool fail(const std::string& why, std::string* error);
    bool cannot(int errorNumber, std::string* error);

    std::string path_;    // as the user gave it, for messages
    std::string target_;  // where the links lead
    Kind kind_ = Kind::kReplace;
    int descriptor_ = -1;  // of this process, for kDescriptor
    // What the output is: the file's identity when it exists, else the
    // name it will have.
    bool exists_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::string newName_;
    std::string temp_;
    int fd_ = -1;
    int special_ = -1;  // the target opened, when it is written through
    int slot_ = -1;     // of the temporary names removed on a fatal signal
    uint32_t mode_ = 0;
    uint32_t uid_ = 0, gid_ = 0;
};

// From now on, what the process prints to standard output goes to standard
// error, and an output aimed at standard output gets the output alone. False
// with *error when that cannot be done.
bool SetStandardOutputAside(std::string* error);

// Removes every temporary file an OutputFile still holds. Safe in a signal
// handler.
void RemoveTemporaryOutputs();

}  // namespace vykhost
