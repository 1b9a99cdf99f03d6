/*
 * Fills the figures from glibc's mallinfo2, counting separately mapped blocks as both reserved and
 * allocated but not as heap.
 */
#include "engine/MemoryStats.h"

#include <malloc.h>

namespace engine {

MemoryStats MemoryStats::Current() {
    const struct mallinfo2 info = mallinfo2();
    MemoryStats m;
    m.reserved = info.arena + info.hblkhd;
    m.allocated = info.uordblks + info.hblkhd;
    m.unusedReserved = info.fordblks;
    m.heapSize = info.arena;
    m.heapUsed = info.uordblks;
    return m;
}

}  // namespace engine
