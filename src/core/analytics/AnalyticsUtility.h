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
