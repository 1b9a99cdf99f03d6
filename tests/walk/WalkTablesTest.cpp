/*
 * Checks the weighted draws and name lookup behind walks through fixed cases and through counts
 * over many random draws. The exact tests feed a chosen r or level and compare the row that comes
 * back. The statistical tests seed engine::Random first, so their counts repeat from run to run,
 * then compare them with the expected share within a tolerance. Tables are filled directly in the
 * tests, so no content files are read.
 */
#include <array>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "walk/WalkwayParams.h"
#include "walk/WalkwayPointType.h"

using namespace Morvane;

namespace {

// Level bounds left at 0 mean no limit on that side, so a row built without them counts at any
// level.
WalkwayTreasureParam Row(int group, int item, int num, int weight, int minLevel = 0, int maxLevel = 0) {
    WalkwayTreasureParam row;
    row.groupID = group, row.itemID = item, row.num = num, row.weight = weight, row.minLevel = minLevel,
    row.maxLevel = maxLevel;
    return row;
}

}  // namespace

TEST(WalkwayDraw, SubtractsWeightsInOrderAndTakesTheFirstRowReachingZero) {
    const std::vector<float> weights = {1.0f, 3.0f, 0.0f};
    struct Case {
        float r;
        int row;
    } cases[] = {{0.0f, 0}, {1.0f, 0}, {1.01f, 1}, {4.0f, 1}, {4.5f, -1}};
    for (const auto& c : cases) EXPECT_EQ(WalkwayDraw::Pick(weights, c.r), c.row) << c.r;
    // A row weighted 0 is taken only when it is reached with r already 0.
    EXPECT_EQ(WalkwayDraw::Pick({0.0f, 2.0f}, 0.0f), 0);
    EXPECT_EQ(WalkwayDraw::Pick({0.0f, 2.0f}, 0.5f), 1);
    EXPECT_EQ(WalkwayDraw::Pick({}, 0.0f), -1);
}

TEST(WalkwayPurposeParamSO, EveryRowIsAboutEquallyLikelyAndOneRowAlwaysWins) {
    engine::Random::InitState(7);
    WalkwayPurposeParamSO table;
    EXPECT_EQ(table.Lottery(), nullptr);
    table._param = {{100, 1, 1}};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(table.Lottery()->range, 100);
    // The two other fields differ between the rows while the expected counts stay equal: they must
    // not act as weights.
    table._param = {{100, 0, 0}, {200, 1, 0}, {300, 0, 1}};
    std::array<int, 3> counts{};
    // Ranges 100, 200 and 300 become the indexes 0, 1 and 2.
    for (int i = 0; i < 3000; ++i) ++counts[static_cast<size_t>(table.Lottery()->range / 100 - 1)];
    for (int c : counts) EXPECT_NEAR(c, 1000, 120);
}

// Both bounds are inclusive: 2..4 accepts level 4 and refuses level 1.
TEST(WalkwayTreasureTable, LevelBoundsDecideWhichRowsCount) {
    struct Case {
        int minLevel, maxLevel, walkLv;
        bool eligible;
    } cases[] = {{3, 0, 2, false}, {3, 0, 3, true}, {3, 0, 30, true}, {0, 0, 0, true}, {0, 0, 99, true},
                 {0, 5, 5, true},  {0, 5, 6, false}, {2, 4, 1, false}, {2, 4, 4, true}};
    for (const auto& c : cases)
        EXPECT_EQ(Row(0, 0, 1, 1, c.minLevel, c.maxLevel).IsEligible(c.walkLv), c.eligible)
            << c.minLevel << ".." << c.maxLevel << " at " << c.walkLv;
}

TEST(WalkwayTreasureTable, DrawsByWeightWithinTheGroupAndYieldsNothingWithoutAnEligibleRow) {
    engine::Random::InitState(11);
    WalkwayTreasureTable table;
    // Starts at a non-zero value, so the check for 0 shows that a failed draw overwrites it.
    int num = 5;
    EXPECT_EQ(table.Lottery(1, 0, num), -1);
    EXPECT_EQ(num, 0) << "an empty table yields nothing";

    table.File({Row(1, 0, 100, 1), Row(1, 2, 1, 3), Row(2, 3, 1, 1, 5, 0)});
    std::array<int, 4> counts{};
    for (int i = 0; i < 4000; ++i) {
        const int item = table.Lottery(1, 1, num);
        // ASSERT rather than EXPECT, since item indexes counts below and a -1 would land outside
        // the array.
        ASSERT_TRUE(item == 0 || item == 2);
        EXPECT_EQ(num, item == 0 ? 100 : 1);
        ++counts[static_cast<size_t>(item)];
    }
    EXPECT_NEAR(static_cast<double>(counts[2]) / counts[0], 3.0, 0.35) << "weights 1 and 3";

    num = 9;
    EXPECT_EQ(table.Lottery(2, 4, num), -1) << "every row of the group above the pet's level";
    EXPECT_EQ(num, 0);
    EXPECT_EQ(table.Lottery(2, 5, num), 3);
    EXPECT_EQ(table.Lottery(2, std::nullopt, num), 3) << "without a pet record every row counts";
}

// Group 9 has no rows at all, unlike a group whose rows are all above the level, which yields -1.
// Groups 1 and 4 should each get about 200 of the 400 draws; 120 leaves room for chance.
TEST(WalkwayTreasureTable, AMissingGroupDrawsFromARandomGroup) {
    engine::Random::InitState(3);
    WalkwayTreasureTable table;
    table.File({Row(1, 0, 10, 1), Row(4, 3, 2, 1)});
    std::array<int, 4> counts{};
    int num = 0;
    for (int i = 0; i < 400; ++i) ++counts[static_cast<size_t>(table.Lottery(9, 0, num))];
    EXPECT_GT(counts[0], 120);
    EXPECT_GT(counts[3], 120);
}

// 10 is the answer for a name that matches no member.
TEST(WalkwayPointType, KindsAreMatchedByTheirExactMemberName) {
    EXPECT_EQ(WalkwayPointTypeIndex("SILVERVINE"), 7);
    EXPECT_EQ(WalkwayPointTypeIndex("RESTING"), 8);
    EXPECT_EQ(WalkwayPointTypeIndex("NONE"), 0);
    EXPECT_EQ(WalkwayPointTypeIndex("Resting"), 10) << "letter case counts";
    EXPECT_EQ(WalkwayPointTypeIndex(""), 10);
}
