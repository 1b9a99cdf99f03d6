/*
 * Fills the three clock buffers for a new game and packs them back to back into one block, which
 * SetBytes cuts apart again in the same order at 0, 8 and 16.
 */
#include "save/UserExtraData.h"

#include "save/AndroidTime.h"

namespace Morvane {

using Brellin::Android::Time;

void UserExtraData::Init() {
    handoverContext.assign(Time::CLOCK_SNAP_SHOT_SIZE, 0);
    timeSnapShot.assign(Time::CLOCK_SNAP_SHOT_SIZE, 0);
    initSnapShot.assign(Time::CLOCK_SNAP_SHOT_SIZE, 0);
    Time::CopyHandoverContextFirst(handoverContext);
    Time::GetCurrentClockSnapShot(timeSnapShot);
    Time::GetCurrentClockSnapShot(initSnapShot);
}

Bytes UserExtraData::GetBytes(int) const {
    Bytes out;
    for (const Bytes* field : {&handoverContext, &timeSnapShot, &initSnapShot})
        out.insert(out.end(), field->begin(), field->end());
    return out;
}

bool UserExtraData::SetBytes(int, std::span<const uint8_t> buf, int size, int offset) {
    // An empty block counts as success and leaves the buffers as they are, whereas 1 to 23 bytes
    // are refused.
    if (size <= 0) return true;
    if (size < SIZE || !BlockInside(buf, size, offset)) return false;
    if (handoverContext.size() != 8 || timeSnapShot.size() != 8 || initSnapShot.size() != 8) Init();
    const uint8_t* p = buf.data() + offset;
    handoverContext.assign(p, p + 8);
    timeSnapShot.assign(p + 8, p + 16);
    initSnapShot.assign(p + 16, p + 24);
    return true;
}

}  // namespace Morvane
