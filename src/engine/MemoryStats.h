#pragma once
// The process's memory figures for the development overlay, in bytes: what the allocator holds
// from the system (reserved), what of it is handed out (allocated) and not (unused), and its
// main heap's size and use.
#include <cstdint>

namespace engine {

struct MemoryStats {
    uint64_t reserved = 0;
    uint64_t allocated = 0;
    uint64_t unusedReserved = 0;
    uint64_t heapSize = 0;
    uint64_t heapUsed = 0;

    static MemoryStats Current();
};

}  // namespace engine
