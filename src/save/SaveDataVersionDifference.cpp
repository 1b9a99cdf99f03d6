/*
 * Brings data of the older file version to the current layout. Pet blocks are widened as they are
 * read from the stream, while the three whole-file functions leave their buffer alone and just
 * compare the version.
 */
#include "save/SaveDataVersionDifference.h"

#include "save/SaveFileFormat.h"

namespace Morvane {

Bytes SaveDataVersionDifference::AnimalSaveDataVersionDifference(int32_t fileVersion, int blockSize,
                                                                  DataStream& source) {
    if (fileVersion != SAVE_DATA_VERSION_0X21020200) {
        Bytes b = source.ReadBytes(blockSize);
        return source.Failed() ? Bytes{} : b;
    }
    // The old block is 4 bytes shorter, so reading blockSize here would take bytes that belong
    // after it.
    Bytes old = source.ReadBytes(blockSize - 4);
    if (source.Failed()) return {};
    Bytes b;
    b.reserve(static_cast<size_t>(blockSize));
    // Old bytes 0 to 27 keep their place and old byte 28 lands at 32.
    b.insert(b.end(), old.begin(), old.begin() + OLD_TAIL_OFFSET);
    b.insert(b.end(), 4, 0);
    b.insert(b.end(), old.begin() + OLD_TAIL_OFFSET, old.end());
    return b;
}

bool SaveDataVersionDifference::UserDataVersionDifference(int32_t fileVersion, Bytes&) {
    return fileVersion == SAVE_DATA_VERSION_0X21020200;
}

bool SaveDataVersionDifference::SystemDataVersionDifference(int32_t fileVersion, Bytes&) {
    return fileVersion == SAVE_DATA_VERSION_0X21020200;
}

bool SaveDataVersionDifference::VoiceDataVersionDifference(int32_t fileVersion, Bytes&) {
    return fileVersion == SAVE_DATA_VERSION_0X21020200;
}

}  // namespace Morvane
