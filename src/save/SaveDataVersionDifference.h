#pragma once
// SaveDataVersionDifference: conversion of files of the older version 0x21020200. Only the pet
// block changed: the older block lacks the 4-byte tail type at offset 28, which is inserted as
// 0 (Long). The other converters have nothing to change and report whether the file is old.
#include <cstdint>

#include "core/DataStream.h"
#include "core/SaveDataInterfaces.h"

namespace Morvane {

class SaveDataVersionDifference {
public:
    static constexpr int OLD_TAIL_OFFSET = 28;

    // The bytes of one pet block in the current layout, read from `source`; `blockSize` is the
    // pet record's current size. Reads past the end leave `source` failed (empty result).
    static Bytes AnimalSaveDataVersionDifference(int32_t fileVersion, int blockSize, DataStream& source);
    static bool UserDataVersionDifference(int32_t fileVersion, Bytes& buffer);
    static bool SystemDataVersionDifference(int32_t fileVersion, Bytes& buffer);
    static bool VoiceDataVersionDifference(int32_t fileVersion, Bytes& buffer);
};

}  // namespace Morvane
