// Conversions that stay defined whatever a chunk, a file or a host hands in.
#pragma once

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

}  // namespace vyk
