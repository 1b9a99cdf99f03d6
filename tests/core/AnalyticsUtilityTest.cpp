/*
 * Checks AnalyticsUtility by reading back the events that AnalyticsService wrote, not by watching
 * calls. Some operations send at once, such as the shop, level and birth events. Others add to a
 * record that is read through AnalyticsDataFile, and SendAnalyticsData turns a stored record file
 * into events. Parameters go out in events of at most ten, so the expected event shapes follow
 * from the number of fields. The state behind all this is static, and the fixture resets it around
 * each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/analytics/AnalyticsDataFile.h"
#include "core/analytics/AnalyticsUtility.h"
#include "engine/AnalyticsService.h"
#include "engine/Log.h"

using namespace Morvane;
using engine::AnalyticsService;

namespace {

class AnalyticsUtilityTest : public ::testing::Test {
protected:
    // Several tests compare the complete event list or exact counter values, so anything left by
    // an earlier test would break them.
    void SetUp() override { AnalyticsUtility::Reset(); }
    void TearDown() override { AnalyticsUtility::Reset(); }

    // name(param=value,...) per event written by the service.
    static std::vector<std::string> Sent() {
        // Parameters keep the order in which they were sent and are not sorted: birth_year comes
        // before birth_month. Values are written as JSON, so numbers appear bare.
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
    // Step one is what holds the service back. The tests that skip it can send events straight
    // away.
    AnalyticsUtility::AnalyticsInitStepOne();
    EXPECT_TRUE(log.Contains("Analytics InitStepOne."));
    EXPECT_FALSE(AnalyticsService::Enabled());
    EXPECT_FALSE(AnalyticsService::DeviceStatsEnabled());
    EXPECT_FALSE(AnalyticsService::PerformanceReportingEnabled());
    EXPECT_FALSE(AnalyticsService::InitializeOnStartup());
    // An event sent while the service is off is answered with NotInitialized and dropped. It is
    // not kept for later, which is why the list at the end holds level 4 and not level 3.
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
    // Each case gives the number of pairs and the expected size of each event: 25 pairs make 10,
    // 10 and 5, exactly 10 make a single event with no empty one after it, and 0 make none.
    const Case cases[] = {{0, {}}, {1, {1}}, {10, {10}}, {11, {10, 1}}, {25, {10, 10, 5}}};
    for (const Case& c : cases) {
        // The event file is removed along with the service reset, so that ReadEvents returns the
        // events of this case alone.
        AnalyticsService::Reset();
        std::remove(AnalyticsService::EventFilePath().c_str());
        AnalyticsUtility::Queue queue;
        for (int i = 0; i < c.pairs; ++i) queue.emplace_back("p" + std::to_string(i), std::uint32_t(i));
        AnalyticsUtility::SendLimitDataProcess("gameplay_info", queue);
        // The queue is passed by reference and emptied by sending, so a caller can't send the same
        // pairs twice.
        EXPECT_TRUE(queue.empty());
        const auto events = AnalyticsService::ReadEvents();
        // The loop below indexes c.events by event number, so a wrong number of events has to stop
        // the test here.
        ASSERT_EQ(events.size(), c.events.size()) << c.pairs;
        // Holds the number of the first pair expected in the next event. With 25 pairs it runs 0,
        // 10, 20, so the events must begin with p0, p10 and p20.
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
    // The first argument picks the event name: 2 gives the head event and 5 the body event, while
    // 6 and -1 send nothing. For toys 2 gives the disc event and 3 nothing. Three of the eight
    // calls are therefore dropped.
    AnalyticsUtility::EventClothShopBuy(2, 15, 1);
    AnalyticsUtility::EventClothShopBuy(6, 15, 1);
    AnalyticsUtility::EventClothShopBuy(-1, 15, 1);
    AnalyticsUtility::EventClothShopBuy(5, 7, 2);
    AnalyticsUtility::EventToyShopBuy(2, 40, 1);
    AnalyticsUtility::EventToyShopBuy(3, 40, 1);
    AnalyticsUtility::EventInteriorShopBuy(9, 1);
    // The item id becomes part of the parameter name and the amount is its value, so item 12
    // bought three times reads id_12=3.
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
    // Looks for the month in the form a logged pair would take, as in "(name, 11)".
    EXPECT_FALSE(log.Contains(", 11)"));
}

TEST_F(AnalyticsUtilityTest, ResultLogLevelFollowsTheResult) {
    // One integer and one float, to show that both kinds of value are printed. The print function
    // is called directly with a chosen result, so nothing is sent here.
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
        // The front text and all pairs form one log entry, with each pair on a line of its own.
        EXPECT_TRUE(log.Contains(c.level, "front\n(touch_count, 4)\n(walk_distance, 0.5)\n"));
        log.Clear();
        // Null data is allowed and leaves just the front text with its line break.
        AnalyticsUtility::PrintAnalyticsResultLog(c.result, "front", nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, "front\n");
    }
}


namespace {

// Reduces each event to its name and parameter count, which is enough to check how fields were
// split into events.
std::vector<std::pair<std::string, size_t>> EventShapes() {
    std::vector<std::pair<std::string, size_t>> out;
    for (const auto& e : AnalyticsService::ReadEvents())
        out.emplace_back(e["name"].get<std::string>(), e["parameters"].size());
    return out;
}

using Shapes = std::vector<std::pair<std::string, size_t>>;

}  // namespace

TEST_F(AnalyticsUtilityTest, CarriedOverCountersAreSentInBatchesThenTheFileIsGone) {
    AnalyticsAppData data;
    // Fields left at zero are not sent, so these three make a screen_visit event with three
    // parameters.
    data.screenVisit.main_room = 4;
    data.screenVisit.shop_toy = 1;
    data.screenVisit.other_ar_pet = 2;
    // 25 non-zero gameplay fields (the 0.0001 distance counts as data).
    data.gameplayInfo.touch_count = 1;
    data.gameplayInfo.brushing_count = 1;
    data.gameplayInfo.food_count = 1;
    data.gameplayInfo.water_count = 1;
    data.gameplayInfo.throw_toy_count = 1;
    data.gameplayInfo.feather_count = 1;
    data.gameplayInfo.feather_punch_count = 1;
    data.gameplayInfo.walk_count = 1;
    data.gameplayInfo.walk_distance = 0.0001f;
    data.gameplayInfo.flyingdisk_catch_count = 1;
    data.gameplayInfo.flyingdisk_distance = 2.5f;
    data.gameplayInfo.flyingdisk_beginner_count = 1;
    data.gameplayInfo.flyingdisk_amatuer_count = 1;
    data.gameplayInfo.flyingdisk_semiprofessional_count = 1;
    data.gameplayInfo.flyingdisk_professional_count = 1;
    data.gameplayInfo.flyingdisk_master_count = 1;
    data.gameplayInfo.flyingdisk_beginner_champion = 1;
    data.gameplayInfo.flyingdisk_amatuer_champion = 1;
    data.gameplayInfo.flyingdisk_semiprofessional_champion = 1;
    data.gameplayInfo.flyingdisk_professional_champion = 1;
    data.gameplayInfo.flyingdisk_master_champion = 1;
    data.gameplayInfo.tricks_traning_count = 1;
    data.gameplayInfo.point_get = 1;
    data.gameplayInfo.ticket_house_get = 1;
    data.gameplayInfo.ticket_dress_get = 1;
    // The temporary stream is closed at the end of this statement, so the text is fully written
    // before SendAnalyticsData opens the file.
    std::ofstream(AnalyticsDataFile::FilePath()) << data.ToJsonText();

    engine::LogCapture log;
    AnalyticsUtility::Instance().SendAnalyticsData();
    // Screen visits go out before gameplay, each group in its own events. The 25 gameplay fields
    // are split into 10, 10 and 5.
    EXPECT_EQ(EventShapes(), (Shapes{{"screen_visit", 3}, {"gameplay_info", 10}, {"gameplay_info", 10},
                                     {"gameplay_info", 5}}));
    EXPECT_FALSE(std::filesystem::exists(AnalyticsDataFile::FilePath()));
    EXPECT_TRUE(log.Contains("Analytics Dataを送信した。"));
    const auto events = AnalyticsService::ReadEvents();
    EXPECT_EQ(events[0]["parameters"]["main_room"], 4);
    // The walk distance is the ninth gameplay field set above and lands in the first gameplay
    // event, at index 1.
    EXPECT_FLOAT_EQ(events[1]["parameters"]["walk_distance"].get<float>(), 0.0001f);
}

TEST_F(AnalyticsUtilityTest, NoFileSendsNothingAndZeroOrBrokenFilesAreDeletedUnsent) {
    engine::LogCapture log;
    AnalyticsUtility::Instance().SendAnalyticsData();
    // Without a file the call returns without a log line, not even the message about sent data.
    EXPECT_EQ(log.Lines().size(), 0u);
    // A record of zeros has nothing to send, and the second text can't be parsed. Both files are
    // deleted and the usual message is logged, so that message is no proof that an event went out.
    for (const std::string& text : {AnalyticsAppData{}.ToJsonText(), std::string("{not json")}) {
        std::ofstream(AnalyticsDataFile::FilePath()) << text;
        AnalyticsUtility::Instance().SendAnalyticsData();
        EXPECT_FALSE(std::filesystem::exists(AnalyticsDataFile::FilePath()));
        EXPECT_TRUE(log.Contains("Analytics Dataを送信した。"));
    }
    EXPECT_TRUE(AnalyticsService::ReadEvents().empty());
}

TEST_F(AnalyticsUtilityTest, StartUpSwitchOnSendsTheCarriedOverCounters) {
    AnalyticsUtility::AnalyticsInitStepOne();
    AnalyticsAppData data;
    data.screenVisit.main_room = 1;
    std::ofstream(AnalyticsDataFile::FilePath()) << data.ToJsonText();
    // The service has to be switched on before the stored counters are sent. In the other order
    // the event would be refused as in the first test, and the counters lost with the file.
    AnalyticsUtility::Instance().InitializeAnalytice();
    EXPECT_EQ(EventShapes(), (Shapes{{"screen_visit", 1}}));
}

TEST_F(AnalyticsUtilityTest, AchievementReportCarriesTheFlaggedCountersThenClearsTheFlags) {
    AnalyticsUserDataAccessor fresh;
    // Set straight on the data, without an Add call that would flag it. It is still reported
    // because a new record starts with its flags set.
    fresh.Data().walk_distance = 1.5f;
    AnalyticsUtility::SendAchievementData(fresh.Data());
    // A new record reports 30 counters in three full events, although nearly all are zero. The
    // flag decides whether a counter is sent, not its value.
    EXPECT_EQ(EventShapes(), (Shapes{{"achievement", 10}, {"achievement", 10}, {"achievement", 10}}));
    // Sending clears the flags in the caller's own record, so the function needs the live data and
    // not a copy.
    EXPECT_EQ(fresh.Data().Flags, 0);
    const auto events = AnalyticsService::ReadEvents();
    EXPECT_EQ(events[0]["parameters"].begin().key(), "touch");
    EXPECT_EQ(events[0]["parameters"]["touch"], 0);
    EXPECT_FLOAT_EQ(events[0]["parameters"]["walk_distance"].get<float>(), 1.5f);
    EXPECT_FALSE(events[2]["parameters"].contains("cat_powder_get"));
    EXPECT_TRUE(events[2]["parameters"].contains("ticket_pet_consume"));

    // Nothing changed since: nothing is sent.
    AnalyticsUtility::SendAchievementData(fresh.Data());
    EXPECT_EQ(AnalyticsService::ReadEvents().size(), 3u);
    // Only a stroke and some cat powder since the last report.
    fresh.AddTouch(1);
    fresh.AddCatPowderGet(5);
    AnalyticsUtility::SendAchievementData(fresh.Data());
    const auto last = AnalyticsService::ReadEvents().back();
    // The counters that were already reported and have not changed since are left out. Touch
    // carries its total, which went from 0 to 1.
    EXPECT_EQ(last["parameters"].size(), 2u);
    EXPECT_EQ(last["parameters"]["touch"], 1);
    EXPECT_EQ(last["parameters"]["cat_powder_get"], 5);
}

TEST_F(AnalyticsUtilityTest, CounterOperationsAddToTheAppRecord) {
    AnalyticsUtility::EventScreenVisitMainRoom();
    AnalyticsUtility::EventScreenVisitMainRoom();
    AnalyticsUtility::EventScreenVisitArPet();
    AnalyticsUtility::EventGameplayInfoWalkDistance(1.25f);
    AnalyticsUtility::EventGameplayInfoWalkDistance(0.5f);
    AnalyticsUtility::EventUserInfoPointObtain(300);
    AnalyticsUtility::EventUserInfoTicketObtain(TicketType::Dress, 2);
    AnalyticsUtility::EventUserInfoTicketConsume(TicketType::Pet, 1);
    // Ticket types outside the known ones are ignored. The amount 9 would show up in the sums
    // below if it were booked on some other type.
    AnalyticsUtility::EventUserInfoTicketObtain(static_cast<TicketType>(3), 9);
    AnalyticsUtility::EventUserInfoTicketConsume(static_cast<TicketType>(-1), 9);
    const AnalyticsAppData d = AnalyticsDataFile::Snapshot();
    EXPECT_EQ(d.screenVisit.main_room, 2u);
    EXPECT_EQ(d.screenVisit.other_ar_pet, 1u);
    EXPECT_FLOAT_EQ(d.gameplayInfo.walk_distance, 1.75f);
    EXPECT_EQ(d.gameplayInfo.point_get, 300u);
    EXPECT_EQ(d.gameplayInfo.ticket_dress_get, 2u);
    EXPECT_EQ(d.gameplayInfo.ticket_pet_consume, 1u);
    // The four ticket counters that no valid call touched must stay at zero, which shows that
    // obtaining and consuming are booked apart and by type.
    EXPECT_EQ(d.gameplayInfo.ticket_house_get + d.gameplayInfo.ticket_pet_get + d.gameplayInfo.ticket_house_consume +
                  d.gameplayInfo.ticket_dress_consume,
              0u);
}
