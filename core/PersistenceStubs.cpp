// Placeholders for host chunks until they land.
#include "core/AVyk.h"

namespace vyk {

int32_t AVyk::getChunk(void**, bool) { return 0; }
int32_t AVyk::setChunk(void*, int32_t, bool) { return 0; }

}  // namespace vyk
