/*
 * Drives merging, testing, queueing and JSON conversion of the two counter records from one table
 * per record. A table entry pairs a member's name with a pointer to it, and the templates loop
 * over the entries, so the same list decides what is added, reported, saved and loaded. Table
 * order is also the order of the queued values and of the written JSON members.
 */
#include "core/analytics/AnalyticsAppData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Morvane {
namespace {

using SV = AnalyticsAppData::ScreenVisit;
using GI = AnalyticsAppData::GameplayInfo;

// Describes one member of R. Exactly one of the two pointers is set in each table entry; the loops
// below rely on it, as they take a null counter to mean that distance is valid.
template <typename R>
struct Field {
    const char* name;
    uint32_t R::*counter = nullptr;
    float R::*distance = nullptr;
};

// #f turns the member name itself into the text key, so renaming a member also changes its key in
// the file and in the queue.
#define FN_U(R, f) Field<R>{#f, &R::f, nullptr}
#define FN_F(R, f) Field<R>{#f, nullptr, &R::f}

// The array size must match the number of entries: with a larger size the spare entries would have
// neither name nor pointer, and a smaller one does not compile.
const std::array<Field<SV>, 31> kScreenFields = {
    FN_U(SV, main_room), FN_U(SV, communication_stroke), FN_U(SV, communication_brushing),
    FN_U(SV, communication_food), FN_U(SV, communication_water), FN_U(SV, communication_throw_toy),
    FN_U(SV, communication_toy_feather), FN_U(SV, communication_training), FN_U(SV, goout_kennel),
    FN_U(SV, goout_walk), FN_U(SV, goout_frisbee), FN_U(SV, goout_flying_disk_beginner),
    FN_U(SV, goout_flying_disk_amatuer), FN_U(SV, goout_flying_disk_semiprofessional),
    FN_U(SV, goout_flying_disk_professional), FN_U(SV, goout_flying_disk_master), FN_U(SV, shop_food),
    FN_U(SV, shop_clothes), FN_U(SV, shop_toy), FN_U(SV, shop_interior), FN_U(SV, custom_dressup),
    FN_U(SV, custom_charm_point), FN_U(SV, custom_interior), FN_U(SV, custom_pattern), FN_U(SV, custom_theme),
    FN_U(SV, other_achievement), FN_U(SV, other_option), FN_U(SV, other_credit), FN_U(SV, other_license),
    FN_U(SV, other_caretaker), FN_U(SV, other_ar_pet),
};

const std::array<Field<GI>, 32> kGameplayFields = {
    FN_U(GI, touch_count), FN_U(GI, brushing_count), FN_U(GI, food_count), FN_U(GI, water_count),
    FN_U(GI, throw_toy_count), FN_U(GI, feather_count), FN_U(GI, feather_punch_count), FN_U(GI, walk_count),
    FN_F(GI, walk_distance), FN_U(GI, flyingdisk_catch_count), FN_F(GI, flyingdisk_distance),
    FN_U(GI, flyingdisk_beginner_count), FN_U(GI, flyingdisk_amatuer_count),
    FN_U(GI, flyingdisk_semiprofessional_count), FN_U(GI, flyingdisk_professional_count),
    FN_U(GI, flyingdisk_master_count), FN_U(GI, flyingdisk_beginner_champion),
    FN_U(GI, flyingdisk_amatuer_champion), FN_U(GI, flyingdisk_semiprofessional_champion),
    FN_U(GI, flyingdisk_professional_champion), FN_U(GI, flyingdisk_master_champion),
    FN_U(GI, tricks_traning_count), FN_U(GI, point_get), FN_U(GI, ticket_house_get), FN_U(GI, ticket_dress_get),
    FN_U(GI, ticket_pet_get), FN_U(GI, point_consume), FN_U(GI, ticket_house_consume),
    FN_U(GI, ticket_dress_consume), FN_U(GI, ticket_pet_consume), FN_U(GI, cat_powder_get),
    FN_U(GI, cat_powder_consume),
};

#undef FN_U
#undef FN_F

// A float counts as zero below 8 times the smallest positive float.
bool FloatHasData(float v) { return std::fabs(v) >= 8 * std::numeric_limits<float>::denorm_min(); }

template <typename R, size_t N>
void CombineFields(R& into, const R& other, const std::array<Field<R>, N>& fields) {
    for (const auto& f : fields) {
        // Counters add modulo 2^32: 4294967295 plus 2 gives 1.
        if (f.counter) into.*f.counter += other.*f.counter;
        else into.*f.distance += other.*f.distance;
    }
}

template <typename R, size_t N>
bool HasData(const R& r, const std::array<Field<R>, N>& fields) {
    // Stops at the first member with data. A NaN distance counts as none, since an ordered
    // comparison with NaN is false.
    for (const auto& f : fields)
        if (f.counter ? r.*f.counter != 0 : FloatHasData(r.*f.distance)) return true;
    return false;
}

template <typename R, size_t N>
AnalyticsQueue& QueueFields(const R& r, const std::array<Field<R>, N>& fields, AnalyticsQueue& q) {
    q.clear();
    for (const auto& f : fields) {
        if (f.counter && r.*f.counter != 0) q.emplace_back(f.name, AnalyticsValue(r.*f.counter));
        if (f.distance && FloatHasData(r.*f.distance)) q.emplace_back(f.name, AnalyticsValue(r.*f.distance));
    }
    return q;
}

template <typename R, size_t N>
nlohmann::ordered_json FieldsToJson(const R& r, const std::array<Field<R>, N>& fields) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& f : fields) {
        if (f.counter) j[f.name] = r.*f.counter;
        else j[f.name] = r.*f.distance;
    }
    return j;
}

template <typename R, size_t N>
R FieldsFromJson(const nlohmann::json& j, const std::array<Field<R>, N>& fields) {
    R r;
    if (!j.is_object()) return r;
    for (const auto& f : fields) {
        auto it = j.find(f.name);
        if (it == j.end()) continue;
        const nlohmann::json& value = *it;
        // The range is tested on 64 bits before narrowing, or 4294967297 would be read as 1. A
        // negative number, a fraction or a string leaves the counter at 0.
        if (f.counter && value.is_number_unsigned() && value.get<uint64_t>() <= UINT32_MAX)
            r.*f.counter = value.get<uint32_t>();
        if (f.distance && value.is_number()) {
            double v = value.get<double>();
            const double max = std::numeric_limits<float>::max();
            // Clamped as a double before the cast, because converting an out-of-range value to
            // float is undefined: 1e39 becomes the largest float, about 3.4e38.
            if (std::isfinite(v)) r.*f.distance = static_cast<float>(std::clamp(v, -max, max));
        }
    }
    return r;
}

}  // namespace

void SV::Combine(const ScreenVisit& other) { CombineFields(*this, other, kScreenFields); }
bool SV::CheckHaveData() const { return HasData(*this, kScreenFields); }
AnalyticsQueue& SV::GetData(AnalyticsQueue& copyData) const { return QueueFields(*this, kScreenFields, copyData); }

void GI::Combine(const GameplayInfo& other) { CombineFields(*this, other, kGameplayFields); }
bool GI::CheckHaveData() const { return HasData(*this, kGameplayFields); }
AnalyticsQueue& GI::GetData(AnalyticsQueue& copyData) const {
    return QueueFields(*this, kGameplayFields, copyData);
}

void AnalyticsAppData::Combine(const AnalyticsAppData& other) {
    screenVisit.Combine(other.screenVisit);
    gameplayInfo.Combine(other.gameplayInfo);
}

bool AnalyticsAppData::CheckHaveData() const { return screenVisit.CheckHaveData() || gameplayInfo.CheckHaveData(); }

std::string AnalyticsAppData::ToJsonText() const {
    // ordered_json keeps insertion order, where plain json would sort the members by name.
    nlohmann::ordered_json j;
    j["screenVisit"] = FieldsToJson(screenVisit, kScreenFields);
    j["gameplayInfo"] = FieldsToJson(gameplayInfo, kGameplayFields);
    return j.dump(4);
}

// Accepts any JSON value: a non-object, or a section that is missing or not an object, gives zeros
// instead of an error.
AnalyticsAppData AnalyticsAppData::FromJson(const nlohmann::json& json) {
    AnalyticsAppData d;
    if (!json.is_object()) return d;
    if (auto it = json.find("screenVisit"); it != json.end()) d.screenVisit = FieldsFromJson(*it, kScreenFields);
    if (auto it = json.find("gameplayInfo"); it != json.end())
        d.gameplayInfo = FieldsFromJson(*it, kGameplayFields);
    return d;
}

}  // namespace Morvane
