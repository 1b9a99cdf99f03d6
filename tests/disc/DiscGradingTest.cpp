/*
 * Checks how a throw is graded and what a catch is worth. A distance is first turned into a class
 * by the bounds in the settings; for the lottery that class and the disc's level pick a bonus from
 * the table, which is added to the roll, and the sum is held against the two grade thresholds. For
 * a catch the class of its distance sets the points and the grade may double them. The functions
 * under test get settings, table and roll as arguments, so no scene, random source or shared state
 * is involved and the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "content/param/ParamSO.h"
#include "disc/DiscSuccessCollectionParam.h"
#include "disc/FlyingDiskManager.h"
#include "scene/FlyingDiskClassSettings.h"

using Morvane::DiscSuccessCollectionParam;
using Morvane::DiscSuccessCollectionParamSO;
using Morvane::FlyingDiskClassSettings;
using Morvane::FlyingDiskManager;
using Class = FlyingDiskClassSettings::FlyingDiskClass;
using Result = Morvane::CatchObjectToy::RESULTTYPE;

namespace {

// Four bounds make five classes: below 4, from 4, from 6, from 8, and from 10 upwards. The grade
// thresholds are left at their defaults of 75 and 125, on which the numbers in the tests below
// rest.
FlyingDiskClassSettings Ladder() {
    FlyingDiskClassSettings s;
    s.ClassRange = {4.0f, 6.0f, 8.0f, 10.0f};
    return s;
}

// Rows for disc levels 1 and 2; the second level gets larger bonuses.
DiscSuccessCollectionParamSO Table() {
    // One inner list per disc level, its five bonuses in class order from beginner to master.
    DiscSuccessCollectionParamSO t;
    t._param = {{0.0f, 5.0f, 10.0f, 25.0f, 40.0f}, {10.0f, 15.0f, 20.0f, 35.0f, 50.0f}};
    return t;
}

}  // namespace

// Each bound is the lowest distance of the class above it, so 5.99 is still amateur and 6.0 is
// semi-professional. A negative distance falls into the lowest class.
TEST(DiscClasses, TheLadderGivesEachBoundToTheHigherClass) {
    const FlyingDiskClassSettings s = Ladder();
    const struct {
        float range;
        Class expected;
    } cases[] = {{0.0f, Class::BEGINNER},         {3.99f, Class::BEGINNER},     {4.0f, Class::AMATUER},
                 {5.99f, Class::AMATUER},         {6.0f, Class::SEMIPROFESSIONAL}, {8.0f, Class::PROFESSIONAL},
                 {9.99f, Class::PROFESSIONAL},    {10.0f, Class::MASTER},       {50.0f, Class::MASTER},
                 {-1.0f, Class::BEGINNER}};
    for (const auto& c : cases) EXPECT_EQ(s.GetClass(c.range), c.expected) << c.range;
}

TEST(DiscClasses, TheGradeThresholdsAreInclusiveAndTheSettingsReadFromTheirTable) {
    FlyingDiskClassSettings s;
    EXPECT_EQ(s.CheckResultType(125.0f), FlyingDiskClassSettings::RESULT_EXCELLENT);
    EXPECT_EQ(s.CheckResultType(124.9f), FlyingDiskClassSettings::RESULT_SUCCESS);
    EXPECT_EQ(s.CheckResultType(75.0f), FlyingDiskClassSettings::RESULT_SUCCESS);
    EXPECT_EQ(s.CheckResultType(74.9f), FlyingDiskClassSettings::RESULT_FAILED);

    // The table's bounds differ from those of Ladder, which proves that they were read: 7.0 is the
    // third bound here and gives professional, where Ladder would give semi-professional.
    auto read = Morvane::ReadTableAsset<FlyingDiskClassSettings>(
        Morvane::Json{{"ClassRange", {3, 5, 7, 9}}, {"SuccessValue", 60}}, "FlyingDiskClassSettings");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetClass(7.0f), Class::PROFESSIONAL);
    EXPECT_FLOAT_EQ(read->SuccessValue, 60.0f);
    EXPECT_FLOAT_EQ(read->ExcellentValue, 125.0f) << "a value the table leaves out keeps its default";
    auto rows = Morvane::ReadTableAsset<DiscSuccessCollectionParamSO>(
        Morvane::Json::array({{{"beginner", 1}, {"master", 9}}}), "DiscSuccessCollectionParam");
    ASSERT_TRUE(rows);
    EXPECT_FLOAT_EQ(rows->Params()[0].Bonus(Class::MASTER), 9.0f);
    EXPECT_FLOAT_EQ(rows->Params()[0].Bonus(static_cast<Class>(7)), 0.0f) << "a class outside the ladder has no bonus";
}

// Level n reads row n - 1, held within the table at both ends. For level 2 at range 1.0 that is
// row 1 with the beginner bonus 10, and a roll of 65 makes 75, which just succeeds.
TEST(DiscClasses, TheSuccessLotteryAddsTheLevelRowsBonusForTheThrowsClassToTheRoll) {
    const FlyingDiskClassSettings s = Ladder();
    const DiscSuccessCollectionParamSO t = Table();
    const struct {
        int level;
        float range, roll;
        Result expected;
    } cases[] = {
        {1, 1.0f, 75.0f, Result::SUCCESS},     // bonus 0: a roll of 75 succeeds
        {1, 1.0f, 74.0f, Result::FAILED},
        {1, 1.0f, 100.0f, Result::SUCCESS},    // ... and nothing is excellent
        {1, 8.0f, 100.0f, Result::EXCELLENT},  // a base range on ClassRange[2] takes the professional bonus (25)
        {1, 7.99f, 100.0f, Result::SUCCESS},   // just below it the semipro bonus (10)
        {0, 8.0f, 100.0f, Result::EXCELLENT},  // level 0 and below use row 0
        {-3, 1.0f, 74.0f, Result::FAILED},
        {2, 1.0f, 65.0f, Result::SUCCESS},     // level 2: row 1 (bonus 10)
        {9, 10.0f, 75.0f, Result::EXCELLENT},  // beyond the table: the last row (master 50)
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlyingDiskManager::SuccessType(&s, &t, c.level, c.range, c.roll), c.expected)
            << "level " << c.level << " range " << c.range << " roll " << c.roll;
    // With both parameters present this throw would reach 100 + 40 = 140 and be excellent, so the
    // failure comes from the missing one alone.
    EXPECT_EQ(FlyingDiskManager::SuccessType(nullptr, &t, 1, 10.0f, 100.0f), Result::FAILED);
    EXPECT_EQ(FlyingDiskManager::SuccessType(&s, nullptr, 1, 10.0f, 100.0f), Result::FAILED);
    // A table without rows has no last row to fall back on, so the level cannot be held within it
    // and the throw fails.
    const DiscSuccessCollectionParamSO empty;
    EXPECT_EQ(FlyingDiskManager::SuccessType(&s, &empty, 1, 10.0f, 100.0f), Result::FAILED);
}

// Each class reads its own column: with every bonus of the row different, a roll that reaches the
// excellent grade exactly with the class's bonus falls short with any smaller one, and half a
// point less stays a success unless a larger one is read.
TEST(DiscClasses, EachThrowClassTakesTheBonusOfItsOwnColumn) {
    // The bounds are the same for both levels: the first row's cases stand exactly on them, most
    // of the second row's just below.
    const FlyingDiskClassSettings s = Ladder();
    auto rows = Morvane::ReadTableAsset<DiscSuccessCollectionParamSO>(
        Morvane::Json::array({{{"beginner", 3}, {"amatuer", 7}, {"semipro", 12}, {"professional", 18}, {"master", 27}},
                              {{"beginner", 31}, {"amatuer", 36}, {"semipro", 42}, {"professional", 45}, {"master", 49}}}),
        "DiscSuccessCollectionParam");
    ASSERT_TRUE(rows);
    const struct {
        int level;
        float range;  // a throw of this base range
        float bonus;
    } cases[] = {{1, 0.0f, 3.0f},  {1, 4.0f, 7.0f},  {1, 6.0f, 12.0f}, {1, 8.0f, 18.0f}, {1, 10.0f, 27.0f},
                 {2, 3.9f, 31.0f}, {2, 5.9f, 36.0f}, {2, 7.9f, 42.0f}, {2, 9.9f, 45.0f}, {3, 10.0f, 49.0f}};
    // For class beginner at level 1 the bonus is 3: a roll of 122 makes 125 and is excellent,
    // 121.5 is a success, 72 makes 75 and still succeeds, and 71.5 fails. Rolls above 100 are
    // passed on purpose, since the function does not cap them.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " range " << c.range);
        const float exact = s.ExcellentValue - c.bonus;
        EXPECT_EQ(FlyingDiskManager::SuccessType(&s, &*rows, c.level, c.range, exact), Result::EXCELLENT);
        EXPECT_EQ(FlyingDiskManager::SuccessType(&s, &*rows, c.level, c.range, exact - 0.5f), Result::SUCCESS);
        const float least = s.SuccessValue - c.bonus;
        EXPECT_EQ(FlyingDiskManager::SuccessType(&s, &*rows, c.level, c.range, least), Result::SUCCESS);
        EXPECT_EQ(FlyingDiskManager::SuccessType(&s, &*rows, c.level, c.range, least - 0.5f), Result::FAILED);
    }
}

// The classes are worth 5, 10, 20, 30 and 50 points from beginner to master. A catch at 8.0 is
// professional, so an excellent one gives 2 * 30 = 60.
TEST(DiscClasses, ACatchScoresItsDistanceClassDoubledWhenExcellent) {
    const FlyingDiskClassSettings s = Ladder();
    const struct {
        float caught;
        Result result;
        int points;
    } cases[] = {{3.0f, Result::SUCCESS, 5},     {3.0f, Result::EXCELLENT, 10}, {4.0f, Result::SUCCESS, 10},
                 {6.5f, Result::SUCCESS, 20},    {8.0f, Result::EXCELLENT, 60}, {10.0f, Result::SUCCESS, 50},
                 {10.0f, Result::EXCELLENT, 100}};
    for (const auto& c : cases) EXPECT_EQ(FlyingDiskManager::CatchPoints(&s, c.caught, c.result), c.points) << c.caught;
    EXPECT_EQ(FlyingDiskManager::CatchPoints(nullptr, 10.0f, Result::EXCELLENT), 0) << "no settings, no points";
}
