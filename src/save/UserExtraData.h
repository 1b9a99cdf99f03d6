#pragma once
// UserExtraData: block 1 of the user file, the three clock buffers of the time rules: the next
// day boundary (handoverContext), the clock at the last time-based care update of the previous
// play (timeSnapShot) and the clock when the save was created (initSnapShot). 24 bytes. A block
// shorter than 24 bytes is damaged; a missing buffer is left out when written.
#include "core/DataStream.h"
#include "core/SaveDataInterfaces.h"

namespace Morvane {

struct UserExtraData {
    static constexpr int SIZE = 24;

    Bytes handoverContext;
    Bytes timeSnapShot;
    Bytes initSnapShot;

    // New game: the boundary is today's local midnight, both snapshots are now.
    void Init();
    Bytes GetBytes(int = 0) const;
    int GetSize() const { return SIZE; }
    bool SetBytes(int load_version, std::span<const uint8_t> buf, int size, int offset);
    UserExtraData Clone() const { return *this; }
};

}  // namespace Morvane
