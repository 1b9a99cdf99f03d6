// Rewards of a play, achievements, tutorials and the disc-competition victories.
#include <bit>

#include "save/SystemData.h"
#include "userdata/Holdings.h"
#include "userdata/UserDataFixture.h"

using namespace Morvane;
using namespace userdatatest;

namespace {

// Checks what a play pays in experience, money and tickets, and how achievements, tutorials and
// competition victories change the player record. Most reward tests store rows in PointTableParam,
// call AddPoints, and compare the pet, the player and the reported reward with amounts worked out
// by hand. The achievement and disc tests build master rows instead and look at counters, clear
// bits and held items. Some tests start a fresh player midway, and this accessor then finds the
// new record because it looks it up on each call.
UserSaveData& Player() { return UserData::GetUserData().Data(); }

struct Rewards : UserDataTest {
    AnimalDataAccessorPtr pet;
    void SetUp() override {
        UserDataTest::SetUp();
        // The high daily limit keeps the experience checks from being cut off.
        StoreTable("AnimalControlParam", ControlTable({{"expLimitPerDay", 100000}}));
        // The first level needs far more experience than the tests pay, so no level-up disturbs
        // the amounts. The ticket correction of 0 means that level does not change the ticket
        // chance.
        StoreTable("LevelTableParam", Json{{"exp", {1000, 1000}}, {"pointCorrect", {0.5}}, {"ticketCorrect", {0.0}}});
        pet = FirstPet();
    }
    // Builds a row found by type and param0. Values that a test leaves out are missing from the
    // row, and the rewards they control then come to nothing.
    static Json PointRow(int type, int param0, const Json& values) {
        Json row = {{"type", type}, {"param0", param0}, {"param1", 0}};
        for (auto it = values.begin(); it != values.end(); ++it) row[it.key()] = it.value();
        return row;
    }
};

}  // namespace

TEST_F(Rewards, AnActionWithoutARowOnlyReservesAnAutoSave) {
    // The row has the right type but param0 1, while the call passes 2, so both must match for a
    // row to apply.
    StoreTable("PointTableParam", Json::array({PointRow(0, 1, {{"expBase", 10}})}));
    UserSaveData before = Player().Clone();
    UserData::AddPoints(0, PointActionType::Touch, 2, 0, 0, 1.0f, nullptr);
    EXPECT_TRUE(UserData::IsReservedAutoSave());
    EXPECT_EQ(pet->Data().exp, 0);
    EXPECT_EQ(Player().point, before.point);
}

TEST_F(Rewards, WorkedExample) {
    // Personality factors 1, mood Good (factor 1.5), expBase 10, expAdd 2, 3 likes, correct 0.5:
    // 1.5 x (1 x (10 + 3 x 2)) x 0.5 = 12.
    StoreTable("PointTableParam", Json::array({PointRow(0, 0, {{"expBase", 10}, {"expAdd", 2}, {"pointBase", 3},
                                                               {"pointLvCorrection", 2}})}));
    pet->Data().mood = AnimalMood::Good;
    UserData::AddReward reward;
    UserData::AddPoints(0, PointActionType::Touch, 0, 0, 3, 0.5f, &reward);
    EXPECT_EQ(pet->Data().exp, 12);
    // Money: level correction 0.5 x 2 + 1 = 2; 2 x 3 x 1 x 0.5 = 3.
    EXPECT_EQ(Player().point, 3);
    EXPECT_EQ(reward.point, 3);
    EXPECT_EQ(reward.ticketCount, 0);
}

TEST_F(Rewards, MoneyBelowOneGivesNothingButIsReported) {
    StoreTable("PointTableParam", Json::array({PointRow(0, 0, {{"pointBase", 3}, {"pointLvCorrection", 2}})}));
    UserData::AddReward reward;
    // The preset value shows that the call overwrites the reported amount even when nothing is
    // paid.
    reward.point = 77;
    // An amount below one is dropped and not rounded up to a point.
    UserData::AddPoints(0, PointActionType::Touch, 0, 0, 0, 0.15f, &reward);  // 2 x 3 x 0.15 = 0.9
    EXPECT_EQ(Player().point, 0);
    EXPECT_EQ(reward.point, 0);
}

// The smallest reward that counts: money of exactly one point, a ticket count of one (drawn
// with a chance of one).
TEST_F(Rewards, AGainOfOneIsGiven) {
    StoreTable("PointTableParam", Json::array({PointRow(0, 0, {{"pointBase", 1}}),
                                               PointRow(1, 0, {{"ticketCount", 1}, {"ticketBase", 1.0}})}));
    struct Case {
        const char* name;
        PointActionType type;
        int point, tickets;
    };
    for (Case c : {Case{"one point", PointActionType::Touch, 1, 0}, Case{"one ticket", PointActionType::Toy, 0, 1}}) {
        UserData::Init();
        // Init replaces the player, so the pet from before must be fetched again before its id is
        // used.
        pet = FirstPet();
        UserData::AddReward reward;
        UserData::AddPoints(pet->Id(), c.type, 0, 0, 0, 1.0f, &reward);
        EXPECT_EQ(Player().point, c.point) << c.name;
        EXPECT_EQ(reward.point, c.point) << c.name;
        EXPECT_EQ(reward.ticketCount, c.tickets) << c.name;
        // The ticket kind is not fixed here, so the three kinds are added up.
        EXPECT_EQ(Player().tickets[0] + Player().tickets[1] + Player().tickets[2], c.tickets) << c.name;
    }
}

TEST_F(Rewards, TicketsAndTheCompetitionTicketKind) {
    // The factors of 3 would turn 10 experience into 30 and 4 points into 12, which makes it plain
    // below that the disc game ignores them. The ticket factor of 0 makes a certain ticket
    // impossible for a touch.
    BuildMaster<Master::AnimalPersonality>(Json::array({{{"id", 4}, {"exp", 3.0}, {"point", 3.0}, {"ticket", 0.0}}}));
    pet->Data().personal = 4;
    StoreTable("PointTableParam",
               Json::array({PointRow(0, 0, {{"ticketCount", 2}, {"ticketBase", 1.0}, {"ticketLvCorrection", 1}}),
                            PointRow(6, 1, {{"expBase", 10}, {"pointBase", 4}, {"ticketCount", 3}, {"ticketBase", 1.0}}),
                            PointRow(1, 0, {{"ticketCount", 0}, {"ticketBase", 1.0}})}));
    UserData::AddReward reward;
    UserData::AddPoints(0, PointActionType::Touch, 0, 0, 0, 1.0f, &reward);  // ticket factor 0: never drawn
    EXPECT_EQ(reward.ticketCount, 0);

    // The ticket kind for the competition is chosen before AddPoints, which then pays and reports
    // that kind.
    UserData::GameRewardTicket(TicketType::Pet);
    // The normal mood has a factor of 1 here, so the 10 experience below is the plain base value.
    pet->Data().mood = AnimalMood::Normal;
    UserData::AddPoints(0, PointActionType::DiscGame, 1, 0, 0, 1.0f, &reward);
    EXPECT_EQ(pet->Data().exp, 10);   // personality factors ignored
    EXPECT_EQ(Player().point, 4);     // no level weight: 4 x 1 x 1
    EXPECT_EQ(reward.ticketType, TicketType::Pet);
    EXPECT_EQ(reward.ticketCount, 3);
    EXPECT_EQ(Player().tickets, (std::vector<int32_t>{0, 0, 3}));

    UserData::AddReward none;
    UserData::AddPoints(0, PointActionType::Toy, 0, 0, 0, 1.0f, &none);  // ticket count 0
    EXPECT_EQ(none.ticketCount, 0);
}

TEST_F(Rewards, AToyRewardAlsoRewardsThePetOfTheActiveRoom) {
    StoreTable("PointTableParam", Json::array({PointRow(1, 0, {{"expBase", 5}}), PointRow(2, 0, {{"expBase", 2}})}));
    UserData::AddRoomData(-1);
    // The new pet lives in the room added above, so the first pet's toy play reaches a pet in
    // another room.
    auto other = UserData::AddAnimalData(1);  // now the active room's pet
    other->Data().SetDefault();
    UserData::AddPoints(0, PointActionType::Toy, 0, 0, 0, 1.0f, nullptr);
    EXPECT_EQ(pet->Data().exp, 5);
    EXPECT_EQ(other->Data().exp, 2);  // as ToyAll, which gives nothing further
    UserData::AddPoints(other->Id(), PointActionType::Toy, 0, 0, 0, 1.0f, nullptr);
    // It had 2 and gains 5. A further ToyAll reward would have made it 9.
    EXPECT_EQ(other->Data().exp, 7);  // the only pet in the room: no ToyAll
    EXPECT_EQ(pet->Data().exp, 5);
}

TEST_F(Rewards, MealResultCorrection) {
    // Result 1 appears twice and the first row wins, giving 0.5. There is no row for None, which
    // gives 0.
    StoreTable("PointFoodCorrectParam", Json::array({{{"result", 0}, {"correct", 1.0}}, {{"result", 1}, {"correct", 0.5}},
                                                     {{"result", 1}, {"correct", 0.25}}}));
    EXPECT_FLOAT_EQ(UserData::GetMealResultCorrect(AnimalMealResult::All), 1.0f);
    EXPECT_FLOAT_EQ(UserData::GetMealResultCorrect(AnimalMealResult::Part), 0.5f);
    EXPECT_FLOAT_EQ(UserData::GetMealResultCorrect(AnimalMealResult::None), 0.0f);
}

TEST_F(Rewards, AchievementThresholds) {
    // The row with id -1 has a target of 1 and would pay 999 if it were not skipped. The row of
    // type 41 is there so that finished achievements are counted at all.
    BuildMaster<Master::Achievement>(Json::array({{{"id", 1}, {"type", 1}, {"count", 10}, {"playerPoint", 5}},
                                                  {{"id", 2}, {"type", 1}, {"count", 50}, {"playerPoint", 40}},
                                                  {{"id", 40}, {"type", 41}, {"count", 100}},
                                                  {{"id", -1}, {"type", 1}, {"count", 1}, {"playerPoint", 999}}}));
    Player().achievementCounters[1] = 49;
    // Clear flags are packed by row id, 32 to a word, so id 1 is bit 1 of word 0. A cleared row
    // does not pay again, which is why the total below is 40 and not 45.
    Player().achievementClearFlags[0] = 1 << 1;  // the 10 row was cleared long ago
    // The count goes from 49 to 50 and meets the second target exactly.
    UserData::AddAchievementCount(AchievementType::Touch, 1);
    EXPECT_TRUE(UserData::IsCleardAchievement(2));
    EXPECT_EQ(Player().playerTargetExp, 40);
    EXPECT_TRUE(UserData::GetUserData().IsOnEventFlag(Bits(EventFlags::AchievementNotify)));
    EXPECT_EQ(Player().achievementCounters[41], 1);  // Finish
    EXPECT_EQ(Player().achievementCounters[1], 50);
    UserData::AddAchievementCount(AchievementType::Touch, 7);
    EXPECT_EQ(Player().achievementCounters[1], 50);  // held at the highest threshold
    EXPECT_EQ(Player().playerTargetExp, 40);

    UserData::AddAchievementCount(AchievementType::Meal, 3);  // no rows of that type
    EXPECT_EQ(Player().achievementCounters[2], 0);

    EXPECT_TRUE(UserData::DispNewAchievement(2));
    UserData::HideNewAchievement(2);
    EXPECT_FALSE(UserData::DispNewAchievement(2));
    EXPECT_FALSE(UserData::DispNewAchievement(40));  // not cleared
    UserData::HideNewAchievement(40);
    // Row 40 would be in word 1 (40 / 32). Hiding a row that is not cleared must leave no mark, or
    // its notice would be lost when it is cleared later.
    EXPECT_EQ(Player().achievementDispNewFlags[1], 0);
}

// One count that clears two rows pays each of them its own owner points and counts a finish for
// each: the counter, the finishes and the owner points each move by their own amount, and a row of
// another type or a higher target pays nothing.
TEST_F(Rewards, ACountClearingTwoRowsPaysEachRowsOwnerPointsAndCountsAFinishForEach) {
    BuildMaster<Master::Achievement>(Json::array({{{"id", 3}, {"type", 1}, {"count", 10}, {"playerPoint", 5}},
                                                  {{"id", 4}, {"type", 1}, {"count", 30}, {"playerPoint", 40}},
                                                  {{"id", 5}, {"type", 1}, {"count", 90}, {"playerPoint", 300}},
                                                  {{"id", 6}, {"type", 2}, {"count", 20}, {"playerPoint", 1000}},
                                                  {{"id", 7}, {"type", 41}, {"count", 100}}}));
    // The amounts are taken before the count, so the comparison shows the change of each entry and
    // not just a total.
    const Counters counted = AchievementCounters();
    const Slots held = Held();
    // The jump from 0 to 33 passes the targets 10 and 30 in one call and pays 5 + 40 = 45. Row 6
    // has a target below 33 but counts another type.
    UserData::AddAchievementCount(AchievementType::Touch, 33);
    EXPECT_EQ(Changed(counted, AchievementCounters()), (Counters{{CounterOf(AchievementType::Touch), 33}, {CounterOf(AchievementType::Finish), 2}}));
    EXPECT_EQ(Changed(held, Held()), (Slots{{"owner points", 45}}));
    for (auto [id, cleared] : {std::pair{3, true}, {4, true}, {5, false}, {6, false}, {7, false}})
        EXPECT_EQ(UserData::IsCleardAchievement(id), cleared) << id;
}

// A ticket gain or use is counted by the analytics of its own kind: each kind with its own amount.
TEST_F(Rewards, EachTicketKindsGainAndUseIsCountedByItsOwnKindsAnalytics) {
    // The six amounts all differ, so a gain or use booked to the wrong kind cannot go unnoticed.
    const int gains[] = {2, 3, 5};
    const uint32_t uses[] = {7, 11, 13};
    for (int kind = 0; kind < 3; ++kind) {
        UserData::GetUserData().AddTicket(kind, gains[kind]);
        UserData::AnalyticsUserData().AddTicketConsume(static_cast<TicketType>(kind), uses[kind]);
    }
    const auto& a = UserData::AnalyticsUserData().Data();
    EXPECT_EQ((std::vector<uint32_t>{a.ticket_house_get, a.ticket_dress_get, a.ticket_pet_get}), (std::vector<uint32_t>{2, 3, 5}));
    EXPECT_EQ((std::vector<uint32_t>{a.ticket_house_consume, a.ticket_dress_consume, a.ticket_pet_consume}),
              (std::vector<uint32_t>{7, 11, 13}));
    // AddTicketConsume just records the use: the held tickets stay at what was gained.
    EXPECT_EQ(Player().tickets, (std::vector<int32_t>{2, 3, 5}));
}

TEST_F(Rewards, SetTypeAndFloatTypeAchievements) {
    BuildMaster<Master::Achievement>(Json::array({{{"id", 0}, {"type", 30}, {"count", 10}},
                                                  {{"id", 33}, {"type", 36}, {"count", 100}, {"playerPoint", 7}}}));
    UserData::AddAchievementCount(AchievementType::PetLevel, 5);  // set types are not counted
    UserData::AddAchievementCount(AchievementType::ExploreWalk, 5);
    EXPECT_EQ(Player().achievementCounters[30], 0);
    EXPECT_EQ(Player().achievementCounters[36], 0);

    UserData::SetAchievementCount(AchievementType::PetLevel, 5);
    EXPECT_EQ(Player().achievementCounters[30], 5);
    UserData::SetAchievementCount(AchievementType::PetLevel, 3);  // never lowered
    EXPECT_EQ(Player().achievementCounters[30], 5);
    UserData::SetAchievementCount(AchievementType::Touch, 3);  // not a set type
    EXPECT_EQ(Player().achievementCounters[1], 0);

    UserData::AddAchivementValue(AchievementType::ExploreWalk, 12.5f);
    // This counter keeps the bits of a float in an integer slot, so it must be converted with
    // bit_cast; read as an integer it would be a meaningless number.
    EXPECT_FLOAT_EQ(std::bit_cast<float>(Player().achievementCounters[36]), 12.5f);
    UserData::AddAchivementValue(AchievementType::ExploreWalk, 100.0f);
    // 12.5 + 100 would be 112.5, but the value is held at the highest target, 100.
    EXPECT_FLOAT_EQ(std::bit_cast<float>(Player().achievementCounters[36]), 100.0f);
    EXPECT_TRUE(UserData::IsCleardAchievement(33));
    int index = 0;
    int32_t mask = 0;
    // Row 33 is in word 33 / 32 = 1 at bit 33 % 32 = 1, so the mask is 1 << 1 = 2.
    UserData::CalcAchievementBitMask(33, index, mask);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(mask, 2);
    EXPECT_EQ(Player().achievementClearFlags[1], 2);
}

TEST_F(Rewards, TutorialRepetitionBySetting) {
    // Imitates a restart: the tutorial flags are copied out before Reset and put back after Init,
    // while what the session remembered is gone.
    auto nextRun = [] {
        int32_t seen = Player().tutorialFlags;
        UserData::Reset();
        UserData::Init();
        Player().tutorialFlags = seen;
    };
    struct Case {
        int setting;
        std::vector<bool> firstRun, secondRun;
    };
    // Setting 0 shows a tutorial once ever, 1 once per run, and 2 at each request.
    for (const Case& c : {Case{0, {true, false}, {false, false}}, Case{1, {true, false}, {true, false}},
                          Case{2, {true, true}, {true, true}}}) {
        UserData::Reset();
        UserData::Init();
        // The setting lives in the system holder, not in the user data, so it still applies after
        // nextRun.
        SystemData::GetSystemSaveData().Data()._tutorialSetting = c.setting;
        std::vector<bool> first, second;
        for (int i = 0; i < 2; ++i) first.push_back(UserData::PlayTutorial(TutorialType::Toy));
        nextRun();
        for (int i = 0; i < 2; ++i) second.push_back(UserData::PlayTutorial(TutorialType::Toy));
        EXPECT_EQ(first, c.firstRun) << c.setting;
        EXPECT_EQ(second, c.secondRun) << c.setting;
        EXPECT_EQ(Player().tutorialFlags, static_cast<int32_t>(TutorialType::Toy));
    }
    EXPECT_FALSE(UserData::IsReservedAutoSave());
}

TEST_F(Rewards, FirstVictories) {
    // Valid competition indexes run from 0 to 4; others are refused.
    EXPECT_FALSE(UserData::AddFirstVictoryFlag(5));
    EXPECT_FALSE(UserData::AddFirstVictoryFlag(-1));
    EXPECT_TRUE(UserData::AddFirstVictoryFlag(4));
    EXPECT_TRUE(UserData::GetUserData().IsOnEventFlag(Bits(EventFlags::FirstVictoryMaster)));
    // Winning the last competition does not open a further disc game step, while winning the first
    // one does below.
    EXPECT_EQ(Player().discGameLv, 0);

    // Two bits are set so that the check can tell clearing just the disc game's notice from
    // clearing them all.
    Player().contentReleaseNotifyFlag = Bits(ContentReleaseFlag::DiscGame) | Bits(ContentReleaseFlag::Toy);
    EXPECT_TRUE(UserData::AddFirstVictoryFlag(0));
    EXPECT_EQ(Player().discGameLv, 1);
    EXPECT_EQ(Player().contentReleaseNotifyFlag, Bits(ContentReleaseFlag::Toy));
    EXPECT_TRUE(UserData::IsReservedAutoSave());
    // A repeated victory is refused, so the disc game step cannot be raised twice by the same
    // competition.
    EXPECT_FALSE(UserData::AddFirstVictoryFlag(0));
    EXPECT_EQ(Player().discGameLv, 1);
}

TEST_F(Rewards, VictoryDiscs) {
    BuildMaster<Master::Disc>(Json::array({{{"id", 21}, {"durable", 6}}, {{"id", 22}, {"durable", 9}}}));
    UserData::DoAutoSave();
    // An index outside the known competitions returns -1; competition 0 gives disc 21 and
    // competition 1 gives disc 22.
    EXPECT_EQ(UserData::AppendGameVictoryDisc(-1), -1);
    EXPECT_EQ(UserData::AppendGameVictoryDisc(5), -1);
    EXPECT_EQ(UserData::AppendGameVictoryDisc(0), 21);
    // The first disc takes its durability of 6 from the master row.
    EXPECT_EQ(UserData::GetDiscDataList()[0], ToySaveData(21, 1, 6, 4));
    UserData::SetDiscData(ToySaveData(21, 1, 2, 4));  // worn
    EXPECT_EQ(UserData::AppendGameVictoryDisc(0), 21);
    EXPECT_EQ(UserData::GetDiscDataList()[0], ToySaveData(21, 2, 2, 4));  // durability kept
    // An entry with a count of 0 is treated like a first disc: the count becomes 1 and the
    // durability is filled up to the master's 9.
    UserData::SetDiscData(ToySaveData(22, 0, 0, 0));
    UserData::AppendGameVictoryDisc(1);
    EXPECT_EQ(UserData::GetDiscDataList()[1], ToySaveData(22, 1, 9, 4));
    UserData::SetDiscData(ToySaveData(22, 99, 9, 4));
    UserData::AppendGameVictoryDisc(1);
    // The count is held at 99, so a further victory adds nothing.
    EXPECT_EQ(UserData::GetDiscDataList()[1].count, 99);
}
