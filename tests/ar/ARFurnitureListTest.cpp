// The AR screen's furniture list: the small interiors the player holds from a count of one, each
// with its own row's sort order and the copies the active room already shows.
#include <gtest/gtest.h>

#include "ar/ARRecordingController.h"
#include "content/master/Master.h"
#include "engine/GameObject.h"
#include "save/UserData.h"

using namespace Morvane;

TEST(ARFurnitureList, ListsTheSmallInteriorsHeldFromACountOfOneWithTheirRowsSortOrder) {
    ASSERT_TRUE(Master::Interior::BuildFromJson(Language::en,
                                                Json::array({{{"id", 30}, {"type", 3}, {"sortPrio", 9}},
                                                             {{"id", 31}, {"type", 3}, {"sortPrio", 7}},
                                                             {{"id", 32}, {"type", 3}, {"sortPrio", 3}},
                                                             {{"id", 33}, {"type", 1}, {"sortPrio", 5}}}),
                                                Json::array()));
    AnimalDataAccessorPtr pet = UserData::AddAnimalData(-1);
    ASSERT_TRUE(pet);
    constexpr int32_t kBuyable = static_cast<int32_t>(ItemFlags::IsBuyable);
    for (const InteriorSaveData& held : {InteriorSaveData(30, 0, kBuyable), InteriorSaveData(31, 1, kBuyable),
                                         InteriorSaveData(32, 1, kBuyable), InteriorSaveData(33, 1, kBuyable),
                                         InteriorSaveData(34, 1, kBuyable)})  // 30: none left; 33: a bed; 34: no row
        UserData::SetInteriorData(held);
    UserData::GetUserData().GetActiveRoom()->smallInteriorParams.push_back({0, 0, 32});  // 32 stands in the room

    auto* controller = engine::GameObject::Create("AR")->AddComponent<ARRecordingController>();
    controller->setupInteriorList();
    const struct {
        int id, count, sortPrio;
    } expected[] = {{31, -1, 7}, {32, -2, 3}};
    ASSERT_EQ(controller->interiorParamList.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(controller->interiorParamList[i]->id, expected[i].id);
        EXPECT_EQ(controller->interiorParamList[i]->count, expected[i].count);
        EXPECT_EQ(controller->interiorParamList[i]->sortPrio, expected[i].sortPrio);
    }
}
