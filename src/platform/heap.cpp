/*
 * Asks glibc to trim its heap, leaving no padding on top.
 */
#include "platform/heap.h"

#include <malloc.h>

namespace platform {

void ReleaseFreeMemory() { malloc_trim(0); }

}  // namespace platform
