// The pet mind's weighted tables: preparing the shares and the stance and action draws.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/Random.h"
#include "pet/mind/FreeActionTables.h"

using namespace Morvane;
using Stance = AnimalThinkBase::StanceType;
using StandState = AnimalThinkStand::ThinkState;

namespace {

// Init runs after the last row because each share depends on the total weight; rows added
// afterwards would not be counted in it. The table comes back ready for Params() and LotteryAt().
FreeActionStance_StandParamSO StanceTable(std::initializer_list<std::pair<const char*, float>> rows) {
    FreeActionStance_StandParamSO table;
    for (const auto& [name, weight] : rows) {
        FreeActionStance_StandParam row;
        row.stance = name;
        row.weight = weight;
        table.AddParam(row);
    }
    table.Init();
    return table;
}

// Fields left out give a row that is repeated exactly once with a zero parameter, so a test names
// only what it checks.
FreeActionTable_StandParam ActionRow(const char* type, float weight, int min = 1, int max = 1, float param0 = 0.0f) {
    FreeActionTable_StandParam row;
    row.type = type;
    row.weight = weight;
    row.continueMin = min;
    row.continueMax = max;
    row.param0 = param0;
    return row;
}

}  // namespace

TEST(FreeActionTables, InitGivesPercentSharesAndZeroesRowsNamingNoMember) {
    // Only "Sit" and "Lie" name members, so the total is 1 + 3 = 4 and the shares are 1/4 = 25 and
    // 3/4 = 75. The weights 5 and 2 must be zeroed before the sum, or they would shrink both
    // shares.
    auto table = StanceTable({{"Sit", 1}, {"sit", 5}, {"Couch", 2}, {"Lie", 3}});
    const auto& rows = table.Params();
    EXPECT_FLOAT_EQ(rows[0].lottery, 25.0f);
    EXPECT_FLOAT_EQ(rows[1].weight, 0.0f);  // letter case differs: no member
    EXPECT_FLOAT_EQ(rows[1].lottery, 0.0f);
    EXPECT_FLOAT_EQ(rows[2].weight, 0.0f);
    EXPECT_FLOAT_EQ(rows[3].lottery, 75.0f);
}

TEST(FreeActionTables, StanceDrawWalksTheSharesInTableOrder) {
    auto table = StanceTable({{"Sit", 1}, {"Lie", 3}});
    struct Case {
        float r;
        Stance expected;
    };
    // The running sums are 25 and 100, and a row wins when the draw is at or below its sum: 25 is
    // still Sit, 25.5 is Lie. A draw beyond the last sum, such as 100.5, finds no row and gives
    // NUM.
    for (const Case& c : {Case{0.0f, Stance::Sit}, Case{25.0f, Stance::Sit}, Case{25.5f, Stance::Lie},
                          Case{100.0f, Stance::Lie}, Case{100.5f, Stance::NUM}})
        EXPECT_EQ(table.LotteryAt(c.r), c.expected) << c.r;
}

TEST(FreeActionTables, ADrawOfZeroTakesTheFirstMemberRowEvenWithoutWeight) {
    // "Nap" names no member and is passed over even at 0. "Sleep" has a running sum of 0, so it
    // wins a draw of exactly 0 and nothing above it; 0.5 goes on to "Stand", whose sum is 100.
    auto table = StanceTable({{"Nap", 4}, {"Sleep", 0}, {"Stand", 1}});
    EXPECT_EQ(table.LotteryAt(0.0f), Stance::Sleep);
    EXPECT_EQ(table.LotteryAt(0.5f), Stance::Stand);
}

TEST(FreeActionTables, NumIsALegalRowAndTablesWithoutWinnersDrawNothing) {
    // Each row holds 50, so 10 lands on the NUM row and 60 on Sit. A caller can't tell a drawn NUM
    // row from a draw that nobody won.
    EXPECT_EQ(StanceTable({{"NUM", 1}, {"Sit", 1}}).LotteryAt(10.0f), Stance::NUM);
    EXPECT_EQ(StanceTable({{"NUM", 1}, {"Sit", 1}}).LotteryAt(60.0f), Stance::Sit);
    // No weight at all: the shares are not numbers and no row wins, whatever the draw.
    for (float r : {0.0f, 50.0f, 100.0f}) {
        EXPECT_EQ(StanceTable({{"Sit", 0}, {"Lie", 0}}).LotteryAt(r), Stance::NUM) << r;
        // The weight 3 is zeroed with the unknown name, which leaves the same zero total as the
        // table above.
        EXPECT_EQ(StanceTable({{"Couch", 3}}).LotteryAt(r), Stance::NUM) << r;
        EXPECT_EQ(StanceTable({}).LotteryAt(r), Stance::NUM) << r;
    }
}

TEST(FreeActionTables, RandomDrawsFollowTheWeights) {
    // A fixed seed repeats the same sequence in each run, so the tolerances below can't fail by
    // chance from one run to the next.
    engine::Random::InitState(7);
    auto table = StanceTable({{"Sit", 1}, {"Lie", 3}});
    std::map<Stance, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[table.Lottery()];
    // This comes before the counts are read, since operator[] on a map inserts a missing key. A
    // size of 2 also shows that no draw ended in NUM.
    EXPECT_EQ(counts.size(), 2u);
    // Sit's share of 25 percent over 4000 draws is 1000. The standard deviation is about 27, so
    // 150 leaves wide room.
    EXPECT_NEAR(counts[Stance::Sit], 1000, 150);
    EXPECT_NEAR(counts[Stance::Lie], 3000, 150);
}

TEST(FreeActionTables, ActionDrawGivesTheCountRangeAndTheParameter) {
    engine::Random::InitState(11);
    FreeActionTable_StandParamSO table;
    table.AddParam(ActionRow("Stand_Stamp", 1, 2, 4, 1.5f));
    table.Init();
    std::set<int> counts;
    for (int i = 0; i < 200; ++i) {
        // Neither -1 is a value the row can give, so a draw that failed to write its outputs would
        // show.
        int count = -1;
        float param0 = -1;
        EXPECT_EQ(table.Lottery(count, param0), StandState::Stand_Stamp);
        EXPECT_FLOAT_EQ(param0, 1.5f);
        counts.insert(count);
    }
    // Both ends of the range 2 to 4 can come up; 200 draws make missing one of the three
    // practically impossible.
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4}));

    FreeActionTable_StandParamSO reversed;  // a maximum below the minimum repeats the minimum
    reversed.AddParam(ActionRow("Stand_Idle", 1, 3, 1));
    reversed.Init();
    int count = 0;
    float param0 = 0;
    reversed.LotteryAt(50.0f, count, param0);
    EXPECT_EQ(count, 3);
}

TEST(FreeActionTables, EachActionTableFallsBackToItsLastMemberWithNothingToRepeat) {
    // The table is taken by value, so Init prepares a copy and the caller's table stays as it was.
    // Being generic, the lambda accepts each table type with its own enumeration.
    auto check = [](auto table, auto expected, const char* name) {
        table.Init();
        // Starting both outputs at 7 proves that the fallback itself resets them to 0.
        int count = 7;
        float param0 = 7;
        EXPECT_EQ(table.LotteryAt(50.0f, count, param0), expected) << name;
        EXPECT_EQ(count, 0) << name;
        EXPECT_FLOAT_EQ(param0, 0.0f) << name;
    };
    check(FreeActionTable_StandParamSO(), StandState::Stand_Idle, "stand");
    check(FreeActionTable_AngerParamSO(), StandState::Stand_Idle, "anger");
    check(FreeActionTable_SitParamSO(), AnimalThinkSit::ThinkState::Sitside_Grooming, "sit");
    check(FreeActionTable_LieParamSO(), AnimalThinkLie::ThinkState::Lie_Idle, "lie");
    check(FreeActionTable_SleepParamSO(), AnimalThinkSleep::ThinkState::Sleep_Facedup, "sleep");

    FreeActionTable_SitParamSO onlyStrangers;  // rows naming no member never win
    FreeActionTable_SitParam row;
    // This differs from the member Sit_Idle in letter case only. Had the row won, the count would
    // be 2 and not 0.
    row.type = "sit_idle";
    row.weight = 5;
    row.continueMin = row.continueMax = 2;
    onlyStrangers.AddParam(row);
    check(onlyStrangers, AnimalThinkSit::ThinkState::Sitside_Grooming, "sit, unknown rows");
}

TEST(FreeActionTables, RowsNameTheMembersOfTheirOwnEnumeration) {
    // The same name reads differently per table: "Sit_Idle" is a sit state, not a stand state.
    FreeActionTable_SitParamSO sit;
    FreeActionTable_SitParam sitRow;
    sitRow.type = "Sit_Idle";
    sitRow.weight = 1;
    sit.AddParam(sitRow);
    sit.Init();
    int count = 0;
    float param0 = 0;
    EXPECT_EQ(sit.LotteryAt(50.0f, count, param0), AnimalThinkSit::ThinkState::Sit_Idle);

    FreeActionTable_StandParamSO stand;
    stand.AddParam(ActionRow("Sit_Idle", 1));
    stand.AddParam(ActionRow("Anger_Shout", 1));
    stand.Init();
    EXPECT_FLOAT_EQ(stand.Params()[1].lottery, 100.0f);
    // With "Sit_Idle" zeroed, "Anger_Shout" holds the full 100. If both rows counted, a draw of 1
    // would fall in the first one's 50.
    EXPECT_EQ(stand.LotteryAt(1.0f, count, param0), StandState::Anger_Shout);
}
