// The files the test host writes where its user points. What an output is
// gets decided once, by where its name leads as the kernel follows it (any
// spelling, relative names, links), and what the decision found is held
// open from then on: a descriptor's copy, or the folder the name led to, in
// which only the last part of the name is looked up again, to open the file
// found there, which must still be that file. No /proc is needed where the
// name does not lead through it.
// - A regular file, or a new name, is replaced whole or not at all, keeping
//   the mode and owner of the file it replaces.
// - One of the process's own descriptors ("-", /dev/stdout, /dev/fd/N, ...)
//   is written through from where it stands, appending when it was opened
//   so; it is never truncated or replaced.
// - A device, a FIFO, another process's descriptor or a file under /dev or
//   /proc is written through; nothing there is ever replaced or made.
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

    // Finds where `path` leads and holds it, changing nothing. False with
    // *error naming the path and the reason.
    bool aim(const std::string& path, std::string* error);

    // Whether two aimed outputs would spoil each other, and whether the
    // aimed output would spoil what the stream descriptor `fd` writes: one
    // rule for both, in `spoils`.
    bool collidesWith(const OutputFile& other) const;
    bool carries(int fd) const;

    // Makes the file the content goes to first: a new file beside a file to
    // replace, or one in the temporary folder for any other kind, whose
    // target is opened for writing now (a FIFO waits for its reader). False
    // with *error naming the path, or the temporary folder, and the reason.
    bool open(std::string* error);

    // The file the content goes to: seekable, empty, open for reading and
    // writing; also by name, for a writer that opens it itself.
    int fd() const { return fd_; }
    const std::string& contentPath() const { return temp_; }
    // Whom a failure to write the content concerns: the output, or the
    // temporary folder the content of an output written through is
    // gathered in.
    const std::string& contentName() const { return contentName_; }

    // Appends `size` bytes to the content.
    bool write(const void* bytes, size_t size, std::string* error);

    // Puts the content in place: renames it over a file to replace, or
    // copies it to any other target. False with *error when that fails.
    bool commit(std::string* error);

    // What a writer writes into: an existing file by its identity, whether
    // it is replaced or written through, or a new name by its folder's
    // identity and the name.
    struct Written {
        bool exists = false;
        bool character = false;  // a character device, which keeps nothing
        dev_t device = 0;
        ino_t inode = 0;
        std::string name;  // of a new file
    };

private:
    enum class Kind { kReplace, kThrough, kDescriptor };

    void discard();
    void release();
    bool fail(const std::string& why, std::string* error);
    bool cannot(int errorNumber, std::string* error);

    std::string path_;  // as the user gave it, for messages
    Kind kind_ = Kind::kReplace;
    int descriptor_ = -1;  // of this process, for kDescriptor
    // What the name led to, held: the folder of the file (neither opened
    // for any use), or a copy of the descriptor.
    int held_ = -1;
    std::string folder_;            // that folder
    std::string base_;              // the file's name in it
    bool linkOfTheSystem_ = false;  // the name is a link under /proc, which only the kernel follows
    Written written_;
    std::string temp_;      // the content's path
    std::string tempName_;  // its name in tempFolder_
    std::string contentName_;
    int tempFolder_ = -1;
    int fd_ = -1;
    int special_ = -1;  // the target opened, when it is written through
    int slot_ = -1;     // of the temporary names removed on a fatal signal
    uint32_t mode_ = 0;
    uint32_t uid_ = 0, gid_ = 0;
};

// Keeps the command's messages out of the streams its outputs are written
// into: while standard output carries an output, what is printed there goes
// to standard error, and while standard error does, its lines go to
// standard output. False with *error when both carry one.
bool KeepMessagesApart(bool outputOnStandardOutput, bool outputOnStandardError, std::string* error);

// Opens each standard descriptor that is closed on /dev/null, so that no
// file of ours takes its number: 0 and 1 for the other direction, so that
// using them fails as on a closed descriptor, and 2 for writing, so that
// the messages are lost as every tool loses them. Call it first.
void OpenClosedStandardDescriptors();

// Whether `fd` is a descriptor the process was given when it started: not
// one closed then, which holds /dev/null since, nor one of its own.
bool GivenAtStart(int fd);

// All standard input from where it stands, gathered in a file in the
// temporary folder whose name is already gone: seekable and at its start.
// -1 with *error naming standard input ("-") or the temporary folder.
int GatherStandardInput(std::string* error);

// Removes every temporary file an OutputFile still holds. Safe in a signal
// handler.
void RemoveTemporaryOutputs();

}  // namespace vykhost
