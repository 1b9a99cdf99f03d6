#include <gtest/gtest.h>

#include "core/analytics/AnalyticsUtility.h"
#include "engine/AnalyticsService.h"
#include "engine/Log.h"

using namespace Morvane;
using engine::AnalyticsService;

namespace {

class AnalyticsUtilityTest : public ::testing::Test {
protected:
    void SetUp() override { AnalyticsUtility::Reset(); }
    void TearDown() override { AnalyticsUtility::Reset(); }

    // name(param=value,...) per event written by the service.
    static std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (const auto& e : AnalyticsService::ReadEvents()) {
            std::string line = e["name"].get<std::string>() + "(";
            bool first = true;
            for (const auto& [k, v] : e["parameters"].items()) {
                line += (first ? "" : ",") + k + "=" + v.dump();
                first = false;
            }
            out.push_back(line + ")");
        }
        return out;
    }
};

}  // namespace

TEST_F(AnalyticsUtilityTest, ServiceIsHeldBackUntilTheFirstControllerStarts) {
    engine::LogCapture log;
    AnalyticsUtility::AnalyticsInitStepOne();
    EXPECT_TRUE(log.Contains("Analytics InitStepOne."));
    EXPECT_FALSE(AnalyticsService::Enabled());
    EXPECT_FALSE(AnalyticsService::DeviceStatsEnabled());
    EXPECT_FALSE(AnalyticsService::PerformanceReportingEnabled());
    EXPECT_FALSE(AnalyticsService::InitializeOnStartup());
    AnalyticsUtility::EventLevelUp(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "user_info : NotInitialized"));
    EXPECT_TRUE(Sent().empty());

    AnalyticsUtility::Instance().InitializeAnalytice();
    EXPECT_TRUE(AnalyticsService::Enabled() && AnalyticsService::DeviceStatsEnabled() &&
                AnalyticsService::PerformanceReportingEnabled() && AnalyticsService::Initialized());
    AnalyticsUtility::EventLevelUp(4);
    EXPECT_EQ(Sent(), std::vector<std::string>{"user_info(max_level=4)"});
}

TEST_F(AnalyticsUtilityTest, BatchesOfAtMostTenParameters) {
    struct Case {
        int pairs;
        std::vector<size_t> events;
    };
    const Case cases[] = {{0, {}}, {1, {1}}, {10, {10}}, {11, {10, 1}}, {25, {10, 10, 5}}};
    for (const Case& c : cases) {
        AnalyticsService::Reset();
        std::remove(AnalyticsService::EventFilePath().c_str());
        AnalyticsUtility::Queue queue;
        for (int i = 0; i < c.pairs; ++i) queue.emplace_back("p" + std::to_string(i), std::uint32_t(i));
        AnalyticsUtility::SendLimitDataProcess("gameplay_info", queue);
        EXPECT_TRUE(queue.empty());
        const auto events = AnalyticsService::ReadEvents();
        ASSERT_EQ(events.size(), c.events.size()) << c.pairs;
        int next = 0;
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i]["parameters"].size(), c.events[i]);
            // Queue order is kept across the events.
            EXPECT_EQ(events[i]["parameters"].begin().key(), "p" + std::to_string(next));
            next += static_cast<int>(c.events[i]);
        }
    }
}

TEST_F(AnalyticsUtilityTest, ShopEventsByPartAndType) {
    AnalyticsUtility::EventFoodShopBuy(12, 3);
    AnalyticsUtility::EventClothShopBuy(2, 15, 1);
    AnalyticsUtility::EventClothShopBuy(6, 15, 1);
    AnalyticsUtility::EventClothShopBuy(-1, 15, 1);
    AnalyticsUtility::EventClothShopBuy(5, 7, 2);
    AnalyticsUtility::EventToyShopBuy(2, 40, 1);
    AnalyticsUtility::EventToyShopBuy(3, 40, 1);
    AnalyticsUtility::EventInteriorShopBuy(9, 1);
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "shop_food_buy(id_12=3)", "shop_cloth_head_buy(id_15=1)",
                          "shop_cloth_body_buy(id_7=2)", "shop_toy_disc_buy(id_40=1)",
                          "shop_interior_buy(id_9=1)"}));
}

TEST_F(AnalyticsUtilityTest, BirthDataIsSentButNeverLogged) {
    engine::LogCapture log;
    AnalyticsUtility::EventBirthData(1987, 11);
    EXPECT_EQ(Sent(), std::vector<std::string>{"user_info(birth_year=1987,birth_month=11)"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Analytics イベント送信：user_info : Ok"));
    EXPECT_TRUE(log.Contains("(birth_year, (hidden))"));
    EXPECT_FALSE(log.Contains("1987"));
    EXPECT_FALSE(log.Contains(", 11)"));
}

TEST_F(AnalyticsUtilityTest, ResultLogLevelFollowsTheResult) {
    const AnalyticsUtility::Parameters data{{"touch_count", std::uint32_t{4}}, {"walk_distance", 0.5f}};
    struct Case {
        AnalyticsService::Result result;
        engine::LogLevel level;
    };
    for (const Case& c : {Case{AnalyticsService::Result::Ok, engine::LogLevel::Info},
                          Case{AnalyticsService::Result::NotInitialized, engine::LogLevel::Warning},
                          Case{AnalyticsService::Result::TooManyParameters, engine::LogLevel::Error}}) {
        engine::LogCapture log;
        AnalyticsUtility::PrintAnalyticsResultLog(c.result, "front", &data);
        EXPECT_TRUE(log.Contains(c.level, "front\n(touch_count, 4)\n(walk_distance, 0.5)\n"));
        log.Clear();
        AnalyticsUtility::PrintAnalyticsResultLog(c.result, "front", nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, "front\n");
    }
}
