#pragma once
// RoomDataAccessor: one room of the player record: its theme, four large-interior slots, three
// pattern slots, the placed small interiors and the catnip points. Parallel arrays read from a
// file give as many entries as their shortest array; fixed arrays must hold exactly their size.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "content/master/RoomParams.h"
#include "core/DataStream.h"
#include "save/FavoritePoint.h"

namespace Morvane {

class AnimalDataAccessor;

constexpr int SAVE_INTERIOR_CNT = 4;
constexpr int SAVE_ROOM_PATTERN_CNT = 3;
constexpr int DEFAULT_ROOM_ID = 1;

// The pattern slots are the pattern rows' kinds (rug, floor, wallpaper).
using RoomPatternType = ::RoomPatternType;

struct SmallInteriorParam {
    int32_t type = 0;   // 0 on the room, 1 on an interior
    int32_t index = 0;  // slot
    int32_t id = 0;     // item
    bool operator==(const SmallInteriorParam&) const = default;
};

class RoomDataAccessor {
public:
    // One default pattern row of a theme layout: {pattern type, pattern id}.
    struct DefaultPattern {
        int type;
        int id;
    };
    // The theme's default pattern rows in table order; given by the content tables.
    using DefaultPatternSource = std::function<std::vector<DefaultPattern>(int roomDataId)>;
    static void SetDefaultPatternSource(DefaultPatternSource source);
    static void ResetDefaultPatternSource();

    RoomDataAccessor();
    RoomDataAccessor(int id, int sortNumber, int animalId);

    void ResetData();
    void SetDefaultRoomPatternIds();
    void ClearSmallInterior() { smallInteriorParams.clear(); }
    void ClearFavoritePoint() { favoritePointParams.clear(); }
    // The record of the room's pet; null when the room is empty or the pet is gone.
    std::shared_ptr<AnimalDataAccessor> InRoomAnimalData() const;

    void WriteBytes(DataStream& s) const;
    // False when the room's fixed arrays have the wrong size or the stream ran out.
    bool ReadBytes(DataStream& s);
    bool operator==(const RoomDataAccessor&) const = default;

    int32_t id = 0;
    int32_t sortNumber = 0;
    int32_t inRoomAnimalID = -1;
    std::array<int32_t, SAVE_INTERIOR_CNT> interiorIds{};
    int32_t roomDataId = DEFAULT_ROOM_ID;
    std::array<int32_t, SAVE_ROOM_PATTERN_CNT> roomPatternIds{};
    std::vector<SmallInteriorParam> smallInteriorParams;
    std::vector<FavoritePoint::SaveData> favoritePointParams;
};

using RoomDataAccessorPtr = std::shared_ptr<RoomDataAccessor>;

}  // namespace Morvane
