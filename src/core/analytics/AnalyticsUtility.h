#pragma once
// The game's usage reporting on the platform analytics service: immediate events (purchases,
// the player's birth year and month, level-ups), the carried-over app counters sent at
// start-up, and the daily report of the changed lifetime counters. Every event carries at most
// MAX_PARAMETERS_PER_EVENT parameters; longer lists go out as several events of the same name.
//
// The rule that matters: personal values (the birth year and month) are sent but never written
// to the log; the result line shows them hidden.
#include <any>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/analytics/AnalyticsAppData.h"
#include "core/analytics/AnalyticsUserData.h"
#include "engine/AnalyticsService.h"

namespace Morvane {

class AnalyticsUtility {
public:
    static constexpr int MAX_PARAMETERS_PER_EVENT = 10;

    // Parameters in insertion order; values are boxed int32, uint32 or float.
    using Parameters = std::vector<std::pair<std::string, std::any>>;
    using Queue = std::deque<std::pair<std::string, std::any>>;

    // Part names of the clothes shop and the toy shop, as the shops number them.
    enum class ClothPart : int { Dress = 0, Skirt = 1, Head = 2, Glass = 3, Neck = 4, Body = 5 };
    enum class ToyType : int { Throw = 0, Feather = 1, Disc = 2 };

    static AnalyticsUtility& Instance();

    // Before the first scene: hold the service back.
    static void AnalyticsInitStepOne();
    // When the first scene's controller starts: switch the service on and send what the last
    // run carried over.
    void InitializeAnalytice();

    static void SendCustomEvent(const std::string& customEventName, const Parameters& data);
    static void PrintAnalyticsResultLog(engine::AnalyticsService::Result result,
                                        const std::string& frontText, const Parameters* data);
    // Sends the queued pairs as events of at most ten parameters; the queue ends empty.
    static void SendLimitDataProcess(const std::string& eventName, Queue& copyData);
    static void SendLimitDataProcess(const std::string& eventName, AnalyticsQueue& copyData);

    // Sends the counters carried over in "analytics.data" and deletes the file.
    void SendAnalyticsData();
    // Reports the lifetime counters whose flag is set (also zeros) as "achievement" and clears
    // the flags.
    static void SendAchievementData(AnalyticsUserData& data);
    // The merge of the app counters into "analytics.data" (the save writer's thread).
    static void SaveAnalyticsData();

    // App counters: screen visits, +1 each.
    static void EventScreenVisitMainRoom();
    static void EventScreenVisitStroke();
    static void EventScreenVisitBrushing();
    static void EventScreenVisitFood();
    static void EventScreenVisitWater();
    static void EventScreenVisitThrowToy();
    static void EventScreenVisitToyFeather();
    static void EventScreenVisitTraining();
    static void EventScreenVisitKennel();
    static void EventScreenVisitWalk();
    static void EventScreenVisitFrisbee();
    static void EventScreenVisitFlyingDiskBeginner();
    static void EventScreenVisitFlyingDiskAmatuer();
    static void EventScreenVisitFlyingDiskSemiprofessional();
    static void EventScreenVisitFlyingDiskProfessional();
    static void EventScreenVisitFlyingDiskMaster();
    static void EventScreenVisitShopFood();
    static void EventScreenVisitShopClothes();
    static void EventScreenVisitShopToy();
    static void EventScreenVisitShopInterior();
    static void EventScreenVisitCustomDressup();
    static void EventScreenVisitCharmPoint();
    static void EventScreenVisitCustomInterior();
    static void EventScreenVisitCustomPattern();
    static void EventScreenVisitCustomTheme();
    static void EventScreenVisitAchievement();
    static void EventScreenVisitOption();
    static void EventScreenVisitCredit();
    static void EventScreenVisitLicense();
    static void EventScreenVisitCaretaker();
    static void EventScreenVisitArPet();

    // App counters: play actions.
    static void EventGameplayInfoTouchCount();
    static void EventGameplayInfoBrushingCount();
    static void EventGameplayInfoFoodCount();
    static void EventGameplayInfoWaterCount();
    static void EventGameplayInfoThrowToyCount();
    static void EventGameplayInfoFeatherCount();
    static void EventGameplayInfoFeatherPunchCount();
    static void EventGameplayInfoWalkCount();
    static void EventGameplayInfoWalkDistance(float distance);
    static void EventGameplayInfoFlyingDiskCatchCount();
    static void EventGameplayInfoFlyingDiskDistance(float distance);
    static void EventGameplayInfoFlyingDiskBeginnerCount();
    static void EventGameplayInfoFlyingDiskAmatuerCount();
    static void EventGameplayInfoFlyingDiskSemiprofessionalCount();
    static void EventGameplayInfoFlyingDiskProfessionalCount();
    static void EventGameplayInfoFlyingDiskMasterCount();
    static void EventGameplayInfoFlyingDiskBeginnerChampion();
    static void EventGameplayInfoFlyingDiskAmatuerChampion();
    static void EventGameplayInfoFlyingDiskSemiprofessionalChampion();
    static void EventGameplayInfoFlyingDiskProfessionalChampion();
    static void EventGameplayInfoFlyingDiskMasterChampion();
    static void EventGameplayInfoTricksTraningCount();
    static void EventUserInfoPointObtain(std::uint32_t point);
    static void EventUserInfoTicketObtain(TicketType type, std::uint32_t value);
    static void EventUserInfoPointConsume(std::uint32_t point);
    static void EventUserInfoTicketConsume(TicketType type, std::uint32_t value);
    static void EventUserInfoCatPowderObtain(std::uint32_t value);
    static void EventUserInfoCatPowderConsume(std::uint32_t value);

    static void EventFoodShopBuy(int id, int count);
    static void EventClothShopBuy(int part, int id, int count);
    static void EventToyShopBuy(int type, int id, int count);
    static void EventInteriorShopBuy(int id, int count);
    static void EventBirthData(int year, int month);
    static void EventLevelUp(int level);

    // Back to a fresh instance (tests).
    static void Reset();

private:
    // One "id_<id>" = count parameter.
    static void SendOne(const std::string& eventName, int id, int count);

    Parameters _sendData;
    Queue _dataCopy;
};

}  // namespace Morvane
