/*
 * Declares a plain record of two counter groups that can be added together, tested for content,
 * queued as name and value pairs, and turned to and from JSON. Queueing works on one group at a
 * time, while the outer record passes merging and testing on to both. The record does no locking,
 * so code that shares one between threads must guard it.
 */
#pragma once
// AnalyticsAppData: the screen-visit and play counters counted in memory since the last merge
// into "analytics.data". Field names are fixed: they are the file's member names and the
// event parameter names. Unsigned counters wrap at 2^32; the two distances are floats.
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

namespace Morvane {

using AnalyticsValue = std::variant<uint32_t, float>;
using AnalyticsQueue = std::deque<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsAppData {
    // A counter added here also needs an entry in the matching table of the source file and a
    // larger array size there; without them it is neither merged, queued nor saved.
    struct ScreenVisit {
        uint32_t main_room = 0, communication_stroke = 0, communication_brushing = 0, communication_food = 0,
                 communication_water = 0, communication_throw_toy = 0, communication_toy_feather = 0,
                 communication_training = 0, goout_kennel = 0, goout_walk = 0, goout_frisbee = 0,
                 goout_flying_disk_beginner = 0, goout_flying_disk_amatuer = 0,
                 goout_flying_disk_semiprofessional = 0, goout_flying_disk_professional = 0,
                 goout_flying_disk_master = 0, shop_food = 0, shop_clothes = 0, shop_toy = 0, shop_interior = 0,
                 custom_dressup = 0, custom_charm_point = 0, custom_interior = 0, custom_pattern = 0,
                 custom_theme = 0, other_achievement = 0, other_option = 0, other_credit = 0, other_license = 0,
                 other_caretaker = 0, other_ar_pet = 0;

        void Combine(const ScreenVisit& other);
        bool CheckHaveData() const;
        // Clears copyData, fills it with the members that have data and returns the same object,
        // so the result lives as long as the caller's queue.
        AnalyticsQueue& GetData(AnalyticsQueue& copyData) const;
        bool operator==(const ScreenVisit&) const = default;
    };

    struct GameplayInfo {
        uint32_t touch_count = 0, brushing_count = 0, food_count = 0, water_count = 0, throw_toy_count = 0,
                 feather_count = 0, feather_punch_count = 0, walk_count = 0;
        // Goes out as the float alternative of AnalyticsValue, while the counters go out as
        // uint32_t.
        float walk_distance = 0;
        uint32_t flyingdisk_catch_count = 0;
        float flyingdisk_distance = 0;
        uint32_t flyingdisk_beginner_count = 0, flyingdisk_amatuer_count = 0,
                 flyingdisk_semiprofessional_count = 0, flyingdisk_professional_count = 0,
                 flyingdisk_master_count = 0, flyingdisk_beginner_champion = 0, flyingdisk_amatuer_champion = 0,
                 flyingdisk_semiprofessional_champion = 0, flyingdisk_professional_champion = 0,
                 flyingdisk_master_champion = 0, tricks_traning_count = 0, point_get = 0, ticket_house_get = 0,
                 ticket_dress_get = 0, ticket_pet_get = 0, point_consume = 0, ticket_house_consume = 0,
                 ticket_dress_consume = 0, ticket_pet_consume = 0, cat_powder_get = 0, cat_powder_consume = 0;

        void Combine(const GameplayInfo& other);
        bool CheckHaveData() const;
        AnalyticsQueue& GetData(AnalyticsQueue& copyData) const;
        // Compares members exactly, floats included, so a tiny distance that CheckHaveData ignores
        // still makes two records differ.
        bool operator==(const GameplayInfo&) const = default;
    };

    ScreenVisit screenVisit;
    GameplayInfo gameplayInfo;

    // Adds other to this record, group by group, and leaves other unchanged.
    void Combine(const AnalyticsAppData& other);
    bool CheckHaveData() const;
    bool operator==(const AnalyticsAppData&) const = default;

    // The JSON form of "analytics.data"; a missing member reads as 0, unknown members are ignored.
    std::string ToJsonText() const;  // indented, members in field order
    static AnalyticsAppData FromJson(const nlohmann::json& json);
};

}  // namespace Morvane
