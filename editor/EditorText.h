// How the editor reads typed numbers and writes the numbers of the slider
// columns, and how much of a typed text it keeps.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdio>

#include "record/SettingsRecord.h"

namespace vyk {

// The characters of a slider description and of the comment that the
// program keeps, and so that their fields take.
constexpr size_t kDescChars = kDescLen - 1;        // 31
constexpr size_t kCommentChars = kCommentLen - 3;  // 157

// The number at the start of `text` as "%f" reads it (leading blanks
// skipped, reading stops where the number does); a number beyond a float's
// range reads as an infinity ("inf", "1e999"). False for text that holds no
// number and for NaN. For a value that is limited to a range afterwards.
inline bool ReadTypedBoundless(const char* text, float* number) {
    float v = 0.0f;
    if (!text || std::sscanf(text, "%f", &v) != 1 || std::isnan(v)) return false;
    *number = v;
    return true;
}

// As ReadTypedBoundless, but false for an infinity too: a number stored as
// it stands must be finite, or it would poison the program.
inline bool ReadTypedNumber(const char* text, float* number) {
    float v = 0.0f;
    if (!ReadTypedBoundless(text, &v) || std::isinf(v)) return false;
    *number = v;
    return true;
}

// A column's value, minimum or maximum: three decimals below 10, two below
// 100, one from 100 on (and for what is no number), by the magnitude of the
// stored value.
inline void FormatColumnNumber(float value, char* text, size_t size) {
    const float magnitude = std::fabs(value);
    const char* format = magnitude < 10.0f ? "%.3f" : magnitude < 100.0f ? "%.2f" : "%.1f";
    std::snprintf(text, size, format, double(value));
}

}  // namespace vyk
