// Files the plug-in reads on the user's request: a legacy program file read
// whole, and a file's name as Mac OS Roman text for a program name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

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

}  // namespace vyk::platform
