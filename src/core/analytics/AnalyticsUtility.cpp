/*
 * Feeds the analytics service along two paths. Screen visits and play actions only raise app
 * counters through AnalyticsDataFile, and reach the service when a later start sends the
 * carry-over file; purchases, birth data, level-ups and the lifetime report become events at once.
 * Everything sent ends in SendCustomEvent, which converts the values to JSON and logs the result.
 * The sending methods share two buffers in the single instance without a lock, so they must not
 * run at the same time on different threads.
 */
#include "core/analytics/AnalyticsUtility.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <variant>

#include "core/analytics/AnalyticsDataFile.h"
#include "engine/Log.h"

namespace Morvane {

using engine::AnalyticsService;

namespace {

// Built by the first Instance() call and freed by Reset(), after which a reference kept from an
// earlier Instance() call dangles.
std::unique_ptr<AnalyticsUtility> g_instance;

// Parameters whose values identify the player: sent, never logged.
bool IsPersonal(const std::string& name) { return name == "birth_year" || name == "birth_month"; }

// any_cast matches the exact stored type and, in this pointer form, gives null on a mismatch
// instead of throwing. An empty value or one of an unlisted type, such as a const char*, therefore
// ends up as JSON null. Whoever boxes a parameter must pick one of these types.
nlohmann::ordered_json ToJson(const std::any& value) {
    if (const auto* v = std::any_cast<std::int32_t>(&value)) return *v;
    if (const auto* v = std::any_cast<std::uint32_t>(&value)) return *v;
    if (const auto* v = std::any_cast<float>(&value)) return *v;
    if (const auto* v = std::any_cast<double>(&value)) return *v;
    if (const auto* v = std::any_cast<std::int64_t>(&value)) return *v;
    if (const auto* v = std::any_cast<bool>(&value)) return *v;
    if (const auto* v = std::any_cast<std::string>(&value)) return *v;
    return nullptr;
}

using SV = AnalyticsAppData::ScreenVisit;
using GI = AnalyticsAppData::GameplayInfo;
using UD = AnalyticsUserData;

// Taking the field as a member pointer lets one function serve all the screens, and the increment
// runs inside Update, so under its lock. Nothing is sent from here.
void Visit(std::uint32_t SV::*field) {
    AnalyticsDataFile::Update([field](AnalyticsAppData& d) { d.screenVisit.*field += 1; });
}

// Unsigned addition, so a counter that passes 4294967295 wraps to 0. The field must not be null,
// which is why the ticket callers test theirs first.
void Count(std::uint32_t GI::*field, std::uint32_t amount = 1) {
    AnalyticsDataFile::Update([field, amount](AnalyticsAppData& d) { d.gameplayInfo.*field += amount; });
}

void Distance(float GI::*field, float amount) {
    AnalyticsDataFile::Update([field, amount](AnalyticsAppData& d) { d.gameplayInfo.*field += amount; });
}

// The ticket counter of a type; none for a type outside House, Dress, Pet.
std::uint32_t GI::*TicketField(TicketType type, bool obtained) {
    // With obtained true, House selects ticket_house_get; with false, ticket_house_consume. The
    // null after the switch tells the caller that there is nothing to count.
    switch (type) {
        case TicketType::House: return obtained ? &GI::ticket_house_get : &GI::ticket_house_consume;
        case TicketType::Dress: return obtained ? &GI::ticket_dress_get : &GI::ticket_dress_consume;
        case TicketType::Pet: return obtained ? &GI::ticket_pet_get : &GI::ticket_pet_consume;
    }
    return nullptr;
}

// The lifetime counters in record order with their flags.
struct LifetimeCounter {
    // Sent as the parameter name, so changing this text changes what the service receives.
    const char* name;
    AnalyticsUserDataFlag flag;
    // The variant keeps the field's real type, so a visit yields a uint32_t or a float, both of
    // which ToJson recognises once boxed.
    std::variant<std::uint32_t UD::*, float UD::*> field;
};

using F = AnalyticsUserDataFlag;
// The order here decides which counters share an event once the list is split. The size has to
// match the number of entries: a forgotten one still compiles and leaves a zeroed element, whose
// flag 0 passes the test in SendAchievementData and whose null name would then be turned into a
// std::string, which is undefined. A new lifetime counter needs an entry here as well as a field,
// a flag and a place in ForEachCounter.
const std::array<LifetimeCounter, 32> kLifetimeCounters{{
    {"touch", F::Touch, &UD::touch},
    {"meal", F::Meal, &UD::meal},
    {"water", F::Water, &UD::water},
    {"throw_toy", F::ThrowToy, &UD::throw_toy},
    {"feather", F::Feather, &UD::feather},
    {"feather_punch", F::FeatherPunch, &UD::feather_punch},
    {"brushing", F::Brushing, &UD::brushing},
    {"walk", F::Walk, &UD::walk},
    {"walk_distance", F::WalkDistance, &UD::walk_distance},
    {"disc_catch", F::DiscCatch, &UD::disc_catch},
    {"disc_distance", F::DiscDistance, &UD::disc_distance},
    {"disc_game_beginner", F::DiscGameBeginner, &UD::disc_game_beginner},
    {"disc_game_amatuer", F::DiscGameAmatuer, &UD::disc_game_amatuer},
    {"disc_game_semiprofessional", F::DiscGameSemiprofessional, &UD::disc_game_semiprofessional},
    {"disc_game_professional", F::DiscGameProfessional, &UD::disc_game_professional},
    {"disc_game_master", F::DiscGameMaster, &UD::disc_game_master},
    {"disc_game_beginner_champion", F::DiscGameBeginnerChampion, &UD::disc_game_beginner_champion},
    {"disc_game_amatuer_champion", F::DiscGameAmatuerChampion, &UD::disc_game_amatuer_champion},
    {"disc_game_semiprofessional_champion", F::DiscGameSemiprofessionalChampion,
     &UD::disc_game_semiprofessional_champion},
    {"disc_game_professional_champion", F::DiscGameProfessionalChampion, &UD::disc_game_professional_champion},
    {"disc_game_master_champion", F::DiscGameMasterChampion, &UD::disc_game_master_champion},
    {"tricks_traning", F::TricksTraning, &UD::tricks_traning},
    {"point_get", F::PointGet, &UD::point_get},
    {"ticket_house_get", F::TicketHouseGet, &UD::ticket_house_get},
    {"ticket_dress_get", F::TicketDressGet, &UD::ticket_dress_get},
    {"ticket_pet_get", F::TicketPetGet, &UD::ticket_pet_get},
    {"point_consume", F::PointConsume, &UD::point_consume},
    {"ticket_house_consume", F::TicketHouseConsume, &UD::ticket_house_consume},
    {"ticket_dress_consume", F::TicketDressConsume, &UD::ticket_dress_consume},
    {"ticket_pet_consume", F::TicketPetConsume, &UD::ticket_pet_consume},
    {"cat_powder_get", F::CatPowderGet, &UD::cat_powder_get},
    {"cat_powder_consume", F::CatPowderConsume, &UD::cat_powder_consume},
}};

// A string is returned bare because dump() would put it in quotes; other values use their JSON
// text, so 3 gives "3" and an unlisted type gives "null".
std::string ValueText(const std::any& value) {
    const nlohmann::ordered_json json = ToJson(value);
    return json.is_string() ? json.get<std::string>() : json.dump();
}

}  // namespace

AnalyticsUtility& AnalyticsUtility::Instance() {
    if (!g_instance) g_instance = std::make_unique<AnalyticsUtility>();
    return *g_instance;
}

void AnalyticsUtility::Reset() { g_instance.reset(); }

// Turns off the switches that InitializeAnalytice turns on again, and also the service's own
// start-up, so that the explicit ResumeInitialization there decides when it begins. This has to
// run before that method.
void AnalyticsUtility::AnalyticsInitStepOne() {
    engine::Log::Info("Analytics InitStepOne.");
    AnalyticsService::SetEnabled(false);
    AnalyticsService::SetDeviceStatsEnabled(false);
    AnalyticsService::SetPerformanceReportingEnabled(false);
    AnalyticsService::SetInitializeOnStartup(false);
}

void AnalyticsUtility::InitializeAnalytice() {
    AnalyticsService::SetEnabled(true);
    AnalyticsService::SetDeviceStatsEnabled(true);
    AnalyticsService::SetPerformanceReportingEnabled(true);
    // Called after the switches are on, so the service resumes with them already set.
    const AnalyticsService::Result result = AnalyticsService::ResumeInitialization();
    auto onOff = [](bool on) { return std::string(on ? "True" : "False"); };
    // The three states are read back from the service, so the log shows what it holds and not what
    // was asked for. The null pointer means there are no parameters to list.
    PrintAnalyticsResultLog(result,
                            "Analytics Initialize : enabled " + onOff(AnalyticsService::Enabled()) +
                                " deviceStats " + onOff(AnalyticsService::DeviceStatsEnabled()) +
                                " performance " + onOff(AnalyticsService::PerformanceReportingEnabled()),
                            nullptr);
    // Last, because the carried-over events go to the service that was resumed just above.
    SendAnalyticsData();
}

// Sends exactly the parameters it is given and does not split them, so a list that may exceed
// MAX_PARAMETERS_PER_EVENT has to go through SendLimitDataProcess. The order of the pairs is kept.
// The service's result goes to the log and not back to the caller.
void AnalyticsUtility::SendCustomEvent(const std::string& customEventName, const Parameters& data) {
    AnalyticsService::Parameters parameters;
    parameters.reserve(data.size());
    for (const auto& [name, value] : data) parameters.emplace_back(name, ToJson(value));
    const AnalyticsService::Result result = AnalyticsService::CustomEvent(customEventName, parameters);
    PrintAnalyticsResultLog(result,
                            "Analytics イベント送信：" + customEventName + " : " +
                                AnalyticsService::ResultName(result),
                            &data);
}

void AnalyticsUtility::PrintAnalyticsResultLog(AnalyticsService::Result result,
                                               const std::string& frontText, const Parameters* data) {
    // One line per parameter follows the front text: a max_level of 5 prints as "(max_level, 5)",
    // a birth year as "(birth_year, (hidden))". Hiding goes by exact name, so a new personal
    // parameter must be added to IsPersonal or its value is logged.
    std::string text = frontText + "\n";
    if (data != nullptr) {
        for (const auto& [name, value] : *data)
            text += "(" + name + ", " + (IsPersonal(name) ? std::string("(hidden)") : ValueText(value)) +
                    ")\n";
    }
    // A service that is not yet initialized counts as a warning; any other failure is an error.
    if (result == AnalyticsService::Result::Ok) engine::Log::Info(text);
    else if (result == AnalyticsService::Result::NotInitialized) engine::Log::Warning(text);
    else engine::Log::Error(text);
}

// Moves pairs from the front of the queue into _sendData and sends each full batch, so the order
// holds across events: 23 pairs go out as 10, 10 and 3. An empty queue sends no event at all.
void AnalyticsUtility::SendLimitDataProcess(const std::string& eventName, Queue& copyData) {
    Parameters& send = Instance()._sendData;
    while (!copyData.empty()) {
        // The buffer still holds the previous batch, or whatever another event left in it.
        send.clear();
        while (!copyData.empty() && send.size() < static_cast<size_t>(MAX_PARAMETERS_PER_EVENT)) {
            send.push_back(std::move(copyData.front()));
            copyData.pop_front();
        }
        SendCustomEvent(eventName, send);
    }
}

// Rewrites the typed queue into _dataCopy and passes it to the other overload. The visit boxes the
// value inside the variant; boxing the variant itself would give ToJson a type it does not know
// and send null.
void AnalyticsUtility::SendLimitDataProcess(const std::string& eventName, AnalyticsQueue& copyData) {
    Queue& boxed = Instance()._dataCopy;
    boxed.clear();
    for (auto& [name, value] : copyData)
        boxed.emplace_back(std::move(name), std::visit([](auto v) { return std::any(v); }, value));
    // The names have been moved out, so the leftover pairs are useless, and SendAnalyticsData
    // fills the same queue again for its second event.
    copyData.clear();
    SendLimitDataProcess(eventName, boxed);
}

void AnalyticsUtility::SendAnalyticsData() {
    const std::string path = AnalyticsDataFile::FilePath();
    std::error_code ec;
    // With an error code, exists() does not throw; a missing file and a failed check both end here
    // with nothing sent.
    if (!std::filesystem::exists(path, ec)) return;
    const AnalyticsAppData data = AnalyticsDataFile::ReadData(path);
    AnalyticsQueue queue;
    data.screenVisit.GetData(queue);
    // Sent before the queue is filled again, so screen and gameplay counters never share an event.
    SendLimitDataProcess("screen_visit", queue);
    data.gameplayInfo.GetData(queue);
    SendLimitDataProcess("gameplay_info", queue);
    // The deletion completes the sending: a file left behind would be read and reported again by
    // the next call. remove() returns false without an error when the file is already gone, hence
    // the two tests.
    FN_FAIL_COND(!std::filesystem::remove(path, ec) || ec,
                 "analytics carry-over file could not be deleted: " + ec.message());
    engine::Log::Info("Analytics Dataを送信した。");
}

// Copies the marked counters into _dataCopy in table order and sends them in batches. The values
// are lifetime totals, not the change since the last report. Flags of 513 (Touch 1 + WalkDistance
// 512) give one event with touch and walk_distance; a new game's flags give 30 counters in three
// events of ten; no flags give no event.
void AnalyticsUtility::SendAchievementData(AnalyticsUserData& data) {
    Queue& queue = Instance()._dataCopy;
    queue.clear();
    for (const LifetimeCounter& c : kLifetimeCounters) {
        const auto bits = static_cast<std::int64_t>(c.flag);
        if ((data.Flags & bits) != bits) continue;
        std::visit([&](auto field) { queue.emplace_back(c.name, std::any(data.*field)); }, c.field);
    }
    // The values are already copied, so clearing the marks cannot affect this report. It changes
    // the caller's record, whose totals stay as they are.
    data.Flags = static_cast<std::int64_t>(AnalyticsUserDataFlag::None);
    SendLimitDataProcess("achievement", queue);
}

void AnalyticsUtility::SaveAnalyticsData() { AnalyticsDataFile::SaveAnalyticsData(); }

// The visit methods below differ only in the field they raise. A screen's counter is chosen here
// by hand, so a new screen needs its own field in ScreenVisit and its own method.
void AnalyticsUtility::EventScreenVisitMainRoom() { Visit(&SV::main_room); }
void AnalyticsUtility::EventScreenVisitStroke() { Visit(&SV::communication_stroke); }
void AnalyticsUtility::EventScreenVisitBrushing() { Visit(&SV::communication_brushing); }
void AnalyticsUtility::EventScreenVisitFood() { Visit(&SV::communication_food); }
void AnalyticsUtility::EventScreenVisitWater() { Visit(&SV::communication_water); }
void AnalyticsUtility::EventScreenVisitThrowToy() { Visit(&SV::communication_throw_toy); }
void AnalyticsUtility::EventScreenVisitToyFeather() { Visit(&SV::communication_toy_feather); }
void AnalyticsUtility::EventScreenVisitTraining() { Visit(&SV::communication_training); }
void AnalyticsUtility::EventScreenVisitKennel() { Visit(&SV::goout_kennel); }
void AnalyticsUtility::EventScreenVisitWalk() { Visit(&SV::goout_walk); }
void AnalyticsUtility::EventScreenVisitFrisbee() { Visit(&SV::goout_frisbee); }
void AnalyticsUtility::EventScreenVisitFlyingDiskBeginner() { Visit(&SV::goout_flying_disk_beginner); }
void AnalyticsUtility::EventScreenVisitFlyingDiskAmatuer() { Visit(&SV::goout_flying_disk_amatuer); }
void AnalyticsUtility::EventScreenVisitFlyingDiskSemiprofessional() { Visit(&SV::goout_flying_disk_semiprofessional); }
void AnalyticsUtility::EventScreenVisitFlyingDiskProfessional() { Visit(&SV::goout_flying_disk_professional); }
void AnalyticsUtility::EventScreenVisitFlyingDiskMaster() { Visit(&SV::goout_flying_disk_master); }
void AnalyticsUtility::EventScreenVisitShopFood() { Visit(&SV::shop_food); }
void AnalyticsUtility::EventScreenVisitShopClothes() { Visit(&SV::shop_clothes); }
void AnalyticsUtility::EventScreenVisitShopToy() { Visit(&SV::shop_toy); }
void AnalyticsUtility::EventScreenVisitShopInterior() { Visit(&SV::shop_interior); }
void AnalyticsUtility::EventScreenVisitCustomDressup() { Visit(&SV::custom_dressup); }
void AnalyticsUtility::EventScreenVisitCharmPoint() { Visit(&SV::custom_charm_point); }
void AnalyticsUtility::EventScreenVisitCustomInterior() { Visit(&SV::custom_interior); }
void AnalyticsUtility::EventScreenVisitCustomPattern() { Visit(&SV::custom_pattern); }
void AnalyticsUtility::EventScreenVisitCustomTheme() { Visit(&SV::custom_theme); }
void AnalyticsUtility::EventScreenVisitAchievement() { Visit(&SV::other_achievement); }
void AnalyticsUtility::EventScreenVisitOption() { Visit(&SV::other_option); }
void AnalyticsUtility::EventScreenVisitCredit() { Visit(&SV::other_credit); }
void AnalyticsUtility::EventScreenVisitLicense() { Visit(&SV::other_license); }
void AnalyticsUtility::EventScreenVisitCaretaker() { Visit(&SV::other_caretaker); }
void AnalyticsUtility::EventScreenVisitArPet() { Visit(&SV::other_ar_pet); }

// These raise the app counters only. The lifetime counters of AnalyticsUserData are a separate
// store that no call here touches, so an action that belongs in both must be counted in both.
void AnalyticsUtility::EventGameplayInfoTouchCount() { Count(&GI::touch_count); }
void AnalyticsUtility::EventGameplayInfoBrushingCount() { Count(&GI::brushing_count); }
void AnalyticsUtility::EventGameplayInfoFoodCount() { Count(&GI::food_count); }
void AnalyticsUtility::EventGameplayInfoWaterCount() { Count(&GI::water_count); }
void AnalyticsUtility::EventGameplayInfoThrowToyCount() { Count(&GI::throw_toy_count); }
void AnalyticsUtility::EventGameplayInfoFeatherCount() { Count(&GI::feather_count); }
void AnalyticsUtility::EventGameplayInfoFeatherPunchCount() { Count(&GI::feather_punch_count); }
void AnalyticsUtility::EventGameplayInfoWalkCount() { Count(&GI::walk_count); }
void AnalyticsUtility::EventGameplayInfoWalkDistance(float distance) { Distance(&GI::walk_distance, distance); }
void AnalyticsUtility::EventGameplayInfoFlyingDiskCatchCount() { Count(&GI::flyingdisk_catch_count); }
void AnalyticsUtility::EventGameplayInfoFlyingDiskDistance(float distance) {
    Distance(&GI::flyingdisk_distance, distance);
}
void AnalyticsUtility::EventGameplayInfoFlyingDiskBeginnerCount() { Count(&GI::flyingdisk_beginner_count); }
void AnalyticsUtility::EventGameplayInfoFlyingDiskAmatuerCount() { Count(&GI::flyingdisk_amatuer_count); }
void AnalyticsUtility::EventGameplayInfoFlyingDiskSemiprofessionalCount() {
    Count(&GI::flyingdisk_semiprofessional_count);
}
void AnalyticsUtility::EventGameplayInfoFlyingDiskProfessionalCount() { Count(&GI::flyingdisk_professional_count); }
void AnalyticsUtility::EventGameplayInfoFlyingDiskMasterCount() { Count(&GI::flyingdisk_master_count); }
void AnalyticsUtility::EventGameplayInfoFlyingDiskBeginnerChampion() { Count(&GI::flyingdisk_beginner_champion); }
void AnalyticsUtility::EventGameplayInfoFlyingDiskAmatuerChampion() { Count(&GI::flyingdisk_amatuer_champion); }
void AnalyticsUtility::EventGameplayInfoFlyingDiskSemiprofessionalChampion() {
    Count(&GI::flyingdisk_semiprofessional_champion);
}
void AnalyticsUtility::EventGameplayInfoFlyingDiskProfessionalChampion() {
    Count(&GI::flyingdisk_professional_champion);
}
void AnalyticsUtility::EventGameplayInfoFlyingDiskMasterChampion() { Count(&GI::flyingdisk_master_champion); }
void AnalyticsUtility::EventGameplayInfoTricksTraningCount() { Count(&GI::tricks_traning_count); }
// From here the amount comes from the caller: obtaining 50 points adds 50 to point_get, and
// consuming adds to point_consume, so both totals grow and neither is a balance.
void AnalyticsUtility::EventUserInfoPointObtain(std::uint32_t point) { Count(&GI::point_get, point); }
void AnalyticsUtility::EventUserInfoPointConsume(std::uint32_t point) { Count(&GI::point_consume, point); }
void AnalyticsUtility::EventUserInfoTicketObtain(TicketType type, std::uint32_t value) {
    // A type without a counter is dropped here, before Update is called.
    if (auto field = TicketField(type, true)) Count(field, value);
}
void AnalyticsUtility::EventUserInfoTicketConsume(TicketType type, std::uint32_t value) {
    if (auto field = TicketField(type, false)) Count(field, value);
}
void AnalyticsUtility::EventUserInfoCatPowderObtain(std::uint32_t value) { Count(&GI::cat_powder_get, value); }
void AnalyticsUtility::EventUserInfoCatPowderConsume(std::uint32_t value) { Count(&GI::cat_powder_consume, value); }

// The id becomes part of the parameter name and the count its value: id 42 with count 3 sends
// "id_42" = 3. The event goes out at once and does not pass through the app counters.
void AnalyticsUtility::SendOne(const std::string& eventName, int id, int count) {
    Parameters& send = Instance()._sendData;
    send.clear();
    send.emplace_back("id_" + std::to_string(id), std::int32_t{count});
    SendCustomEvent(eventName, send);
}

void AnalyticsUtility::EventFoodShopBuy(int id, int count) { SendOne("shop_food_buy", id, count); }

void AnalyticsUtility::EventClothShopBuy(int part, int id, int count) {
    // Indexed by part, so the order must follow ClothPart: 0 is the dress event, 3 the glass
    // event, 5 the body event.
    static constexpr std::array<const char*, 6> names{
        "shop_cloth_dress_buy", "shop_cloth_skirt_buy", "shop_cloth_head_buy",
        "shop_cloth_glass_buy", "shop_cloth_neck_buy",  "shop_cloth_body_buy"};
    // Checked while still signed, since -1 cast to size_t would be a huge index. A part outside 0
    // to 5 sends nothing.
    if (part < 0 || part >= static_cast<int>(names.size())) return;
    SendOne(names[static_cast<size_t>(part)], id, count);
}

void AnalyticsUtility::EventToyShopBuy(int type, int id, int count) {
    // Same scheme in the order of ToyType: type 2 sends "shop_toy_disc_buy", and type 3 sends
    // nothing.
    static constexpr std::array<const char*, 3> names{"shop_toy_throw_buy", "shop_toy_feather_buy",
                                                      "shop_toy_disc_buy"};
    if (type < 0 || type >= static_cast<int>(names.size())) return;
    SendOne(names[static_cast<size_t>(type)], id, count);
}

void AnalyticsUtility::EventInteriorShopBuy(int id, int count) {
    SendOne("shop_interior_buy", id, count);
}

void AnalyticsUtility::EventBirthData(int year, int month) {
    Parameters& send = Instance()._sendData;
    send.clear();
    // These two names are the ones IsPersonal compares against; renaming one only here would put
    // the player's value in the log.
    send.emplace_back("birth_year", std::int32_t{year});
    send.emplace_back("birth_month", std::int32_t{month});
    SendCustomEvent("user_info", send);
}

// Uses the event name "user_info" like the birth data, but as an event of its own with one
// parameter, whose value is logged in full.
void AnalyticsUtility::EventLevelUp(int level) {
    Parameters& send = Instance()._sendData;
    send.clear();
    send.emplace_back("max_level", std::int32_t{level});
    SendCustomEvent("user_info", send);
}

}  // namespace Morvane
