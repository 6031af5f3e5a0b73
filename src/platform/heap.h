#pragma once

namespace platform {

/// Hands the heap's free pages back to the system; left alone, the allocator keeps its high-water mark for good.
void ReleaseFreeMemory();

}  // namespace platform
