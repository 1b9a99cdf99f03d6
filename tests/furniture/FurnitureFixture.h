#pragma once
// Shared set-up of the furniture tests: an active room with a theme of the given room id.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/master/Master.h"
#include "save/UserData.h"

namespace furnituretest {

// A room whose active theme has the given room id and grade (theme id 10 + roomId).
inline void ActiveRoom(int roomId, int grade = 0) {
    using namespace Morvane;
    const int id = 10 + roomId;
    nlohmann::json rows = nlohmann::json::array({{{"id", id}, {"name", "t"}, {"roomId", roomId}, {"grade", grade}}});
    ASSERT_TRUE(Master::RoomTheme::BuildFromJson(Language::en, rows, nlohmann::json::array({{{"id", "t"}}})));
    if (UserData::GetRoomDatas().empty()) {
        ASSERT_TRUE(UserData::AddAnimalData(-1));
    }
    UserData::GetRoomData(0)->roomDataId = id;
}

}  // namespace furnituretest
