#pragma once
// Shared set-up of the user-data tests: a new game in memory and content tables from JSON.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/master/Master.h"
#include "content/param/GameParam.h"
#include "save/UserData.h"

namespace userdatatest {

using Morvane::Json;

// Stores one global parameter table by its asset name.
inline void StoreTable(const std::string& asset, const Json& data) {
    for (const auto& entry : Morvane::GameParam::LoadList()) {
        if (entry.asset != asset) continue;
        ASSERT_TRUE(entry.store(data)) << asset;
        return;
    }
    FAIL() << "no table " << asset;
}

template <class Kind>
void BuildMaster(const Json& rows) {
    ASSERT_TRUE(Kind::BuildFromJson(Morvane::Language::en, rows, Json::array()));
}

// The care tuning used by most tests; `extra` overrides or adds fields.
inline Json ControlTable(const Json& extra = Json::object()) {
    Json j = {{"changeFullPerHour", 0.06},
              {"changeCleanPerHour", 0.12},
              {"changeThirstyPerHour", 0.06},
              {"moodReductTouchHate", -20},
              {"moodReductByTime", 10},
              {"moodReductMinutes", 60},
              {"moodMaxValues", {0, 50, 50, 50, 0}},
              {"moodMinValues", {0, -50, -50, -50, 0}},
              {"moodExpCorrect", {0.5, 0.8, 1.0, 1.5, 2.0}},
              {"transVeryBadMinutes", 480},
              {"transVeryGoodRatio", 0.5},
              {"returnVeryGoodMinutes", 60},
              {"changeFavoriteFoodCount", 5},
              {"addCountEatFavoriteFood", {1, 1}},
              {"addCountEatFavoriteFoodStar", {0, 1}},
              {"addCountEatVeryFavoriteFood", {2, 2}},
              {"addCountEatVeryFavoriteFoodStar", {1, 1}},
              {"foodEffectValues", {0.001, 0.002}},
              {"foodEffectMinutes", {30, 60}},
              {"fullLvBorder", {0.3, 0.6, 0.9}},
              {"cleanLvBorder", {0.3, 0.6, 0.9}},
              {"thirstyLvBorder", {0.3, 0.6, 0.9}},
              {"expLimitPerDay", 100}};
    for (auto it = extra.begin(); it != extra.end(); ++it) j[it.key()] = it.value();
    return j;
}

struct UserDataTest : ::testing::Test {
    void SetUp() override { Morvane::UserData::Init(); }

    // A new game's first pet (room 0), with the new-pet values.
    static Morvane::AnimalDataAccessorPtr FirstPet() {
        auto pet = Morvane::UserData::AddAnimalData(-1);
        pet->Data().SetDefault();
        pet->Data().name = "Tama";
        pet->Data().animal = Morvane::Animal::Cat;
        return pet;
    }

    // A new pet of `animal` in a new room.
    static Morvane::AnimalDataAccessorPtr SecondPet(Morvane::Animal animal) {
        Morvane::UserData::AddRoomData(-1);
        auto pet = Morvane::UserData::AddAnimalData(static_cast<int>(Morvane::UserData::GetRoomDatas().size()) - 1);
        pet->Data().SetDefault();
        pet->Data().animal = animal;
        return pet;
    }

    // The pet reaches level `lv` and opens what that level opens.
    static void ReachLevel(const Morvane::AnimalDataAccessorPtr& pet, int lv) {
        pet->Data().lv = lv;
        pet->ReleaseContents();
    }
};

}  // namespace userdatatest
