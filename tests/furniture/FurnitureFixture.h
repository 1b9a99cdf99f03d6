#pragma once
// Shared set-up of the furniture tests: an active room with a theme of the given room id.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "content/master/Master.h"
#include "pet/PetMotionFixture.h"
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


// Counts the entries into base-layer states of a pet's animator, frame by frame.
struct StateVisits {
    pettest::HeadlessPet& pet;
    std::map<std::string, int> counts;
    std::map<std::string, bool> inside;
    void Watch(const std::string& state) {
        counts[state] = 0;
        inside[state] = false;
    }
    void Look() {
        for (auto& [state, count] : counts) {
            const bool now = pet.animator->GetCurrentAnimatorStateInfo(0).IsName(state);
            if (now && !inside[state]) ++count;
            inside[state] = now;
        }
    }
    // Ticks frames, looking at each, until `done` holds (see pettest::FramesUntil).
    template <class F>
    int FramesUntil(F done, int limit) {
        return pettest::FramesUntil([&] {
            Look();
            return done();
        }, limit);
    }
};

}  // namespace furnituretest
