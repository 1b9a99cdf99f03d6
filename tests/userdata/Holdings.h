#pragma once
// What the player holds, slot by slot, and what a step changed: a reward test compares the whole
// change with the slots the reward names, so a gain paid into the wrong ticket kind, item id or
// counter shows as two wrong slots instead of a right total.
#include <bit>
#include <map>
#include <span>
#include <string>

#include "userdata/UserDataFixture.h"

namespace userdatatest {

// Slot name -> amount: "points", "ticket 0".."ticket 2", "catnip", "owner points", "lottery bones",
// "<list> <id>" (the count held of that id: food, toy, disc, feather, dress, skirt, head, neck, glass,
// body), "<list> <id> durability" for the toy lists, and "exp <pet id>" for every pet.
using Slots = std::map<std::string, int>;

inline Slots Held() {
    using Morvane::UserData;
    const Morvane::UserSaveData& p = UserData::GetUserData().Data();
    Slots s{{"points", p.point}, {"catnip", p.catPowder}, {"owner points", p.playerTargetExp}, {"lottery bones", p.gachaBone}};
    for (size_t i = 0; i < p.tickets.size(); ++i) s["ticket " + std::to_string(i)] = p.tickets[i];
    auto counts = [&s](const char* list, auto records) {
        for (const auto& r : records) s[std::string(list) + " " + std::to_string(r.id)] += r.count;
    };
    auto toys = [&s, &counts](const char* list, std::span<const Morvane::ToySaveData> records) {
        counts(list, records);
        for (const auto& r : records) s[std::string(list) + " " + std::to_string(r.id) + " durability"] = r.durable;
    };
    counts("food", UserData::GetFoodDataList());
    toys("toy", UserData::GetThrowToyDataList());
    toys("disc", UserData::GetDiscDataList());
    toys("feather", UserData::GetFeatherDataList());
    counts("dress", UserData::GetDressDataList());
    counts("skirt", UserData::GetSkirtDataList());
    counts("head", UserData::GetHeadAcceDataList());
    counts("neck", UserData::GetNeckAcceDataList());
    counts("glass", UserData::GetGlassAcceDataList());
    counts("body", UserData::GetBodyAcceDataList());
    for (const auto& pet : p.animalDatas)
        if (pet) s["exp " + std::to_string(pet->Id())] = pet->Data().exp;
    return s;
}

// The entries whose amount differs between the two, with the difference (an entry missing on one
// side counts as 0 there).
template <class Map>
Map Changed(const Map& before, const Map& after) {
    Map d;
    for (const auto& [key, amount] : after) {
        auto it = before.find(key);
        const int was = it == before.end() ? 0 : it->second;
        if (amount != was) d[key] = amount - was;
    }
    for (const auto& [key, amount] : before)
        if (!after.count(key) && amount != 0) d[key] = -amount;
    return d;
}

// Achievement type (by number) -> counter. The walk's distance counter holds a float's bits and is
// left out; read it with WalkedCounter().
using Counters = std::map<int, int>;

inline Counters AchievementCounters() {
    const auto& c = Morvane::UserData::GetUserData().Data().achievementCounters;
    Counters out;
    for (size_t i = 0; i < c.size(); ++i)
        if (static_cast<Morvane::AchievementType>(i) != Morvane::AchievementType::ExploreWalk) out[static_cast<int>(i)] = c[i];
    return out;
}

inline float WalkedCounter() {
    return std::bit_cast<float>(
        Morvane::UserData::GetUserData().Data().achievementCounters[static_cast<size_t>(Morvane::AchievementType::ExploreWalk)]);
}

inline int CounterOf(Morvane::AchievementType type) { return static_cast<int>(type); }

// An achievement row of every type with a target far above any test's count, so that counters count
// (a counter is held at its type's highest target, and a type without rows stays at 0) and nothing
// is cleared.
inline void CountEveryAchievement() {
    Json rows = Json::array();
    for (int type = 0; type < static_cast<int>(Morvane::AchievementType::Count); ++type)
        rows.push_back({{"id", type}, {"type", type}, {"count", 1000000}, {"playerPoint", 0}});
    BuildMaster<::Master::Achievement>(rows);
}

}  // namespace userdatatest
