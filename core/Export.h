// Export of one program as source statements for a factory bank function.
#pragma once

#include <cstddef>
#include <cstdio>

#include "record/SettingsRecord.h"

namespace vyk {

// Paths of export files fit this buffer; a longer one is not used.
constexpr size_t kExportPathSize = 256;

// Writes the statements that rebuild `program` field by field, from the
// header lines to "presetcount++;" and a blank line.
void WriteProgramSource(std::FILE* out, const ourSettingsRecord& program);

// "<home>/preset_<category>_<name>_<seconds>.c" with the two record texts
// made safe as parts of one file name. False when it does not fit `size`.
bool FormExportPath(char* path, size_t size, const char* home, const char* category, size_t categoryWidth,
                    const char* name, size_t nameWidth, long seconds);

}  // namespace vyk
