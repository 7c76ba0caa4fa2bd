// How the editor reads typed numbers and writes the numbers of the slider
// columns.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdio>

namespace vyk {

// The number at the start of `text` as "%f" reads it (leading blanks
// skipped, reading stops where the number does). False for text that holds
// no number and for one that is not finite ("nan", "inf", "1e999"): such a
// number would only poison the program.
inline bool ReadTypedNumber(const char* text, float* number) {
    float v = 0.0f;
    if (!text || std::sscanf(text, "%f", &v) != 1 || !std::isfinite(v)) return false;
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
