// Files the plug-in reads on the user's request: a legacy program file read
// whole, and a file's name as Mac OS Roman text for a program name; and the
// small files it keeps in the user's configuration folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace vyk::platform {

// Result codes. All negative and far from the importer's own codes (0, 99,
// -108, -2206), so a caller can pass them on unchanged.
enum : int32_t {
    kFileOk = 0,
    kFileNotRegular = -9001,  // a directory, a device, a pipe ...
    kFileTooLarge = -9002,    // above the caller's cap
    kFileNoMemory = -9003,
    kFileShortRead = -9004,   // fewer bytes than the file's size
    kFileErrnoBase = -10000,  // a system error e is reported as kFileErrnoBase - e
};

struct FileBytes {
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
};

// Reads a regular file whole. Never blocks on a pipe or device and never
// allocates more than maxBytes.
int32_t ReadWholeFile(const char* path, size_t maxBytes, FileBytes* out);

// The base name of a path (after its last '/'), converted from UTF-8 to Mac
// OS Roman into out: at most outSize - 1 bytes and a terminator. A character
// that has no Mac OS Roman form, and each stretch of bytes that is not UTF-8,
// becomes '?'.
// False (out untouched) when the path has no base name.
bool MacRomanBaseName(const char* path, char* out, size_t outSize);

// The user's configuration folder of the program `app`:
// $XDG_CONFIG_HOME/app, else $HOME/.config/app (a variable that is empty or
// not an absolute path counts as unset). With `create`, the folder and the
// base above it are made (mode 0700) where missing; the base's own parent
// must exist. "" when there is none, or it cannot be made.
std::string UserConfigFolder(const char* app, bool create);

// Replaces the file `path` with `size` bytes: they go to a new file beside
// it, which is then renamed over it, so that a reader, or another writer of
// this or another process, never meets a part-written file: the last rename
// wins. The file's mode is 0666 less the umask, as for any file a user
// saves. kFileOk, or the system's error.
int32_t WriteFileAtomically(const char* path, const void* bytes, size_t size);

}  // namespace vyk::platform
