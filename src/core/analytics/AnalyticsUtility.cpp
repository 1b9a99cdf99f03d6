#include "core/analytics/AnalyticsUtility.h"

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Log.h"

namespace Morvane {

using engine::AnalyticsService;

namespace {

std::unique_ptr<AnalyticsUtility> g_instance;

// Parameters whose values identify the player: sent, never logged.
bool IsPersonal(const std::string& name) { return name == "birth_year" || name == "birth_month"; }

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
    const AnalyticsService::Result result = AnalyticsService::ResumeInitialization();
    auto onOff = [](bool on) { return std::string(on ? "True" : "False"); };
    PrintAnalyticsResultLog(result,
                            "Analytics Initialize : enabled " + onOff(AnalyticsService::Enabled()) +
                                " deviceStats " + onOff(AnalyticsService::DeviceStatsEnabled()) +
                                " performance " + onOff(AnalyticsService::PerformanceReportingEnabled()),
                            nullptr);
}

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
    std::string text = frontText + "\n";
    if (data != nullptr) {
        for (const auto& [name, value] : *data)
            text += "(" + name + ", " + (IsPersonal(name) ? std::string("(hidden)") : ValueText(value)) +
                    ")\n";
    }
    if (result == AnalyticsService::Result::Ok) engine::Log::Info(text);
    else if (result == AnalyticsService::Result::NotInitialized) engine::Log::Warning(text);
    else engine::Log::Error(text);
}

void AnalyticsUtility::SendLimitDataProcess(const std::string& eventName, Queue& copyData) {
    Parameters& send = Instance()._sendData;
    while (!copyData.empty()) {
        send.clear();
        while (!copyData.empty() && send.size() < static_cast<size_t>(MAX_PARAMETERS_PER_EVENT)) {
            send.push_back(std::move(copyData.front()));
            copyData.pop_front();
        }
        SendCustomEvent(eventName, send);
    }
}

void AnalyticsUtility::SendOne(const std::string& eventName, int id, int count) {
    Parameters& send = Instance()._sendData;
    send.clear();
    send.emplace_back("id_" + std::to_string(id), std::int32_t{count});
    SendCustomEvent(eventName, send);
}

void AnalyticsUtility::EventFoodShopBuy(int id, int count) { SendOne("shop_food_buy", id, count); }

void AnalyticsUtility::EventClothShopBuy(int part, int id, int count) {
    static constexpr std::array<const char*, 6> names{
        "shop_cloth_dress_buy", "shop_cloth_skirt_buy", "shop_cloth_head_buy",
        "shop_cloth_glass_buy", "shop_cloth_neck_buy",  "shop_cloth_body_buy"};
    if (part < 0 || part >= static_cast<int>(names.size())) return;
    SendOne(names[static_cast<size_t>(part)], id, count);
}

void AnalyticsUtility::EventToyShopBuy(int type, int id, int count) {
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
    send.emplace_back("birth_year", std::int32_t{year});
    send.emplace_back("birth_month", std::int32_t{month});
    SendCustomEvent("user_info", send);
}

void AnalyticsUtility::EventLevelUp(int level) {
    Parameters& send = Instance()._sendData;
    send.clear();
    send.emplace_back("max_level", std::int32_t{level});
    SendCustomEvent("user_info", send);
}

}  // namespace Morvane
