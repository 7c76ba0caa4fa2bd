// Helpers of the legacy program import.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vyk {

// Result codes of the legacy import.
constexpr int32_t kImportOk = 0;
constexpr int32_t kImportNoMemory = -108;
constexpr int32_t kImportShortRead = -2206;
constexpr int32_t kImportNotLegacy = 99;

// Sizes that tell a legacy program file: anything shorter is not one; only
// a file longer than the trailer bound carries lastBuffer, disposedFlag and
// token. The cap keeps a wrong pick from being read whole.
constexpr size_t kLegacyMinFileBytes = 4784;
constexpr size_t kLegacyTrailerAfterBytes = 5755;
constexpr size_t kLegacyMaxFileBytes = 1u << 20;

// Turns control characters (1..31, 127) into blanks, up to the first NUL or
// maxLen characters; characters above 127 stay. Returns text.
char* makereadable(char* text, size_t maxLen);

// Byte 1 tells the format (3 or 4); the file must hold the whole program.
constexpr size_t kLegacyFormatOffset = 1;
constexpr bool IsLegacyFormat(uint8_t formatByte) { return formatByte == 3 || formatByte == 4; }
bool IsLegacyProgramFile(const uint8_t* bytes, size_t count);

}  // namespace vyk
