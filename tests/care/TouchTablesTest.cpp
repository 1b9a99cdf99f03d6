// The request, stance and approach tables of touch care: lookups with their out-of-range values
// and the lotteries over a seeded random source.
#include <gtest/gtest.h>

#include <map>

#include "care/touch/TouchCommunicationTables.h"
#include "engine/Random.h"

using namespace Morvane;
using VP = TouchCommunicationVibrationPattern;

namespace {

// Fills only levels 0 and 4, so the levels between stand for missing rows. Each value is ten times
// its level plus its mood (43 is level 4, mood 3), so a wrong answer shows which cell was read.
TouchCommunicationRequestSettings Request() {
    TouchCommunicationRequestSettings s;
    s.RequestTable_Lv0 = {10, 11, 12, 13, 14};
    s.RequestTable_Lv4 = {40, 41, 42, 43, 44};
    s.ContinuationSettings = {{100.0f, VP::WEAK, 1}, {200.0f, VP::STRONG, 3}};
    return s;
}

}  // namespace

TEST(TouchRequestSettings, LookupsClampTheLevelAndGiveNeutralValuesOutsideTheRows) {
    const auto s = Request();
    // Level -3 reads level 0 and level 9 reads level 4, giving 10 and 41. Level 2 is in range but
    // has no row here, so it gives 0 and does not borrow a neighbour's row.
    struct Case { int level, mood; float value; } initial[] = {{0, 2, 12}, {-3, 0, 10}, {4, 4, 44}, {9, 1, 41}, {2, 3, 0}};
    for (const auto& c : initial) EXPECT_FLOAT_EQ(s.GetRequestInitialize(c.level, c.mood), c.value) << c.level << "/" << c.mood;

    EXPECT_EQ(s.GetContinueSettingsCount(), 2);
    EXPECT_EQ(TouchCommunicationRequestSettings{}.GetContinueSettingsCount(), 1) << "no rows still count one";

    // Count 1 is the step from row 0 to row 1: the scale is 200 / 100 = 2 and the reward 3 - 1 =
    // 2. Counts without both rows give the neutral 1 and 0.
    struct Row { int count; float scale; int reward; } rows[] = {{0, 1.0f, 0}, {1, 2.0f, 2}, {2, 1.0f, 0}, {-1, 1.0f, 0}};
    for (const auto& r : rows) {
        EXPECT_FLOAT_EQ(s.GetCommunicationScale(r.count), r.scale) << r.count;
        EXPECT_EQ(s.GetRewardLevel(r.count), r.reward) << r.count;
    }

    // The count picks the row and the amount must reach a threshold: for row 1, 9.9 is still idle
    // while 10.0 gives that row's STRONG.
    struct Vib { float amount; int count; VP pattern; } vibs[] = {
        {9.9f, 1, VP::IDLE}, {10.0f, 1, VP::STRONG}, {50.0f, 0, VP::WEAK}, {50.0f, 2, VP::IDLE}, {50.0f, -1, VP::IDLE}};
    for (const auto& v : vibs) EXPECT_EQ(s.GetOccurVibPatter(v.amount, v.count), v.pattern) << v.amount << "/" << v.count;
}

// Checks the lottery by frequency. Rates are percentages taken in turn from one draw, noise first.
// A draw that lands on noise returns STANCE_NUM, and one that no rate uses up returns -1.
TEST(TouchStanceTable, TheDrawSubtractsNoiseThenEachScaledRateAndSkipsFaceUpUnlessAllowed) {
    constexpr int kStand = static_cast<int>(StancePattern::STANCE_STAND);
    constexpr int kSit = static_cast<int>(StancePattern::STANCE_SIT);
    constexpr int kFaceUp = static_cast<int>(StancePattern::STANCE_FACEUP);
    constexpr int kIdleAction = static_cast<int>(StancePattern::STANCE_NUM);
    TouchCommunicationStanceScaleTable ones;
    for (int i = 0; i < 7; ++i) {
        ones.ChangeNoiseRate(i, 1.0f);
        for (int j = 0; j < 7; ++j) ones.ChangeStanceRate(i, j, 1.0f);
    }

    auto frequencies = [](const TouchCommunicationStanceTable& table, const TouchCommunicationStanceTable& scale,
                          int stance, bool faceup) {
        // Reseeding gives each call the same random sequence, whatever ran before. With 20000
        // draws the standard deviation is at most about 0.0035, so the 0.015 tolerance leaves more
        // than four of them.
        engine::Random::InitState(7);
        std::map<int, double> seen;
        constexpr int kDraws = 20000;
        for (int i = 0; i < kDraws; ++i) seen[table.LotteryNextStance(stance, scale, faceup)] += 1.0 / kDraws;
        return seen;
    };

    TouchCommunicationStanceTable noiseOnly;
    noiseOnly.ChangeNoiseRate(kStand, 30.0f);
    auto seen = frequencies(noiseOnly, ones, kStand, false);
    EXPECT_NEAR(seen[kIdleAction], 0.30, 0.015);
    EXPECT_NEAR(seen[-1], 0.70, 0.015);
    EXPECT_FLOAT_EQ(noiseOnly.GetStanceRemainRate(kStand), 70.0f);

    TouchCommunicationStanceTable table;
    table.ChangeNoiseRate(kSit, 10.0f);
    table.ChangeStanceRate(kSit, kStand, 20.0f);
    table.ChangeStanceRate(kSit, kFaceUp, 40.0f);
    // The remainder becomes 100 - 10 - 20 - 40 = 30.
    table.CalculationRemain(kSit);
    EXPECT_FLOAT_EQ(table.GetStanceRemainRate(kSit), 30.0f);

    seen = frequencies(table, ones, kSit, false);
    EXPECT_NEAR(seen[kIdleAction], 0.10, 0.015);
    EXPECT_NEAR(seen[kStand], 0.20, 0.015);
    // Uses count() because operator[] would insert the missing key. Stand keeps its 0.20 above, so
    // the skipped face-up share is not spread over the other stances.
    EXPECT_EQ(seen.count(kFaceUp), 0u) << "face-up is skipped unless allowed";
    seen = frequencies(table, ones, kSit, true);
    EXPECT_NEAR(seen[kFaceUp], 0.40, 0.015);

    // Stand falls to 20 * 0.5 = 10 percent and noise to 10 * 0 = 0, while face-up keeps its 40.
    TouchCommunicationStanceScaleTable halfStand = ones;
    halfStand.ChangeStanceRate(kSit, kStand, 0.5f);
    halfStand.ChangeNoiseRate(kSit, 0.0f);
    EXPECT_FLOAT_EQ(halfStand.GetStanceRemainRate(kSit), 0.0f) << "a scale table keeps no remainder";
    seen = frequencies(table, halfStand, kSit, true);
    EXPECT_EQ(seen.count(kIdleAction), 0u) << "a multiplier of 0 is never drawn";
    EXPECT_NEAR(seen[kStand], 0.10, 0.015);
    EXPECT_NEAR(seen[kFaceUp], 0.40, 0.015);

    EXPECT_EQ(table.LotteryNextStance(7, ones, true), -1);
    EXPECT_EQ(table.LotteryNextStance(-1, ones, true), -1);
    EXPECT_FLOAT_EQ(table.GetStanceStanceRate(kSit, 7), 0.0f);
    table.ChangeNoiseRate(kSit, 250.0f);
    EXPECT_FLOAT_EQ(table.GetStanceNoiseRate(kSit), 100.0f) << "noise is clamped to 0..100";
}

TEST(TouchApproachTable, ThePatternIndexIsClampedAndAnEmptyTableKeepsThePetStill) {
    TouchCommunicationApproachTable table;
    // Starts as true so that the check below proves the call writes the flag even when there is no
    // pattern.
    bool hind = true;
    EXPECT_FLOAT_EQ(table.GetApproachParameter(0, 0, hind), 0.0f) << "no pattern: no walk";
    EXPECT_FALSE(hind);

    table.ApproachPatternTable = {{{0.5f, 0.5f}, false}, {{1.0f, 2.0f}, true}, {{3.0f, 3.0f}, false}};
    // 7 and -4 lie outside the three patterns on purpose. Lv0 points at the pattern with speed 3,
    // so a wrong fall back to Lv0 would break the 0.5 expected for levels 5 and -1.
    table.ApproachTable_Lv1 = {0, 1, 2, 7, -4};
    table.ApproachTable_Lv0 = {2, 2, 2, 2, 2};
    struct Case { int level, mood; float low, high; bool hind; } cases[] = {
        {1, 0, 0.5f, 0.5f, false}, {1, 1, 1.0f, 2.0f, true}, {1, 3, 3.0f, 3.0f, false},  // 7: the last pattern
        {1, 4, 0.5f, 0.5f, false},  // -4: the first
        {5, 0, 0.5f, 0.5f, false}, {-1, 2, 0.5f, 0.5f, false},  // other levels take index 0, not Lv0
    };
    engine::Random::InitState(3);
    for (const auto& c : cases) {
        float mps = table.GetApproachParameter(c.level, c.mood, hind);
        EXPECT_GE(mps, c.low) << c.level << "/" << c.mood;
        EXPECT_LE(mps, c.high) << c.level << "/" << c.mood;
        EXPECT_EQ(hind, c.hind) << c.level << "/" << c.mood;
    }
}
