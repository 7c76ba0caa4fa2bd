// Conversions that stay defined whatever a chunk, a file or a host hands in.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace vyk {

// Truncation toward zero, limited to the int32 range; NaN gives 0.
inline int32_t TruncToInt32(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return int32_t(v);
}

// A computed value stored as a float: one beyond the float range (an
// overflow to an infinity included) becomes the largest float of its sign.
// Every value inside the range is converted as ever, and a NaN, which only
// a NaN that came in gives, stays one.
inline float ClampToFloatRange(double v) {
    if (v > double(FLT_MAX)) return FLT_MAX;
    if (v < -double(FLT_MAX)) return -FLT_MAX;
    return float(v);
}

// Narrowing into a 16-bit record field, limited to its range.
inline int16_t ClampToInt16(int64_t v) {
    if (v > INT16_MAX) return INT16_MAX;
    if (v < INT16_MIN) return INT16_MIN;
    return int16_t(v);
}

// Envelope-follower decay per sample for a time of `tc` samples: the
// envelope halves over that time; 0.95 for a time of 0. A time just below 0
// would make it grow beyond any float: it stops at the largest.
inline float EnvFolFract(float tc) {
    return tc == 0.0f ? 0.95f : ClampToFloatRange(std::exp(std::log(0.5) / double(tc)));
}

}  // namespace vyk
