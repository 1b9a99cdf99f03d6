// The pet's care rules: exp and levels, mood by action and over time, the care values over time
// with the corrections of the play in progress, food favourites and the daily AR count.
#include <bit>
#include <cmath>

#include "engine/Log.h"
#include "save/AnimalDataAccessor.h"
#include "userdata/UserDataFixture.h"

using namespace Morvane;
using namespace userdatatest;

namespace {

// Counts what the pet shows to the player. The constructor points the PetCareEffects hooks at this
// object, so a fresh one made before the call under test starts from zero and takes over from an
// earlier one.
struct Effects {
    int happy = 0, full = 0, levelUps = 0;
    std::vector<int> expGains;
    Effects() {
        // A card other than Happy lands in full, so the mood tests read full as the very good
        // card.
        PetCareEffects::dispStateEffect = [this](PetCareEffects::Card c) {
            (c == PetCareEffects::Card::Happy ? happy : full)++;
        };
        // Keeps the gain of each call, so the list checks both how often the effect played and
        // with what amount.
        PetCareEffects::playExpEffect = [this](int, int gain) { expGains.push_back(gain); };
        PetCareEffects::startLevelUpEffect = [this] { ++levelUps; };
    }
};

// A pet on known tables. The level table holds the exp needed to leave a level: 10 for level 1, 20
// for level 2, 30 for level 3. Level 4 therefore has no entry and is the top.
struct CareRules : UserDataTest {
    AnimalDataAccessorPtr pet;
    void SetUp() override {
        UserDataTest::SetUp();
        StoreTable("AnimalControlParam", ControlTable());
        StoreTable("LevelTableParam", Json{{"exp", {10, 20, 30}}});
        pet = FirstPet();
    }
    // The pet's own record, not a copy: tests write a starting state straight into it and read the
    // result from it.
    AnimalSaveData& d() { return pet->Data(); }
};

}  // namespace

TEST_F(CareRules, NewPetValues) {
    EXPECT_EQ(d().mood, AnimalMood::Normal);
    EXPECT_EQ(d().lv, 1);
    EXPECT_FLOAT_EQ(d().full, 0.8f);
    EXPECT_FLOAT_EQ(d().clean, 1.0f);
    // Compared by bits because EXPECT_FLOAT_EQ accepts neighbouring floats and would also pass for
    // 0.2 itself.
    EXPECT_EQ(std::bit_cast<uint32_t>(d().thrirsty), 0x3E4CCCCCu);  // one step below 0.2
    EXPECT_LT(d().thrirsty, 0.2f);
    EXPECT_EQ(d().ARactionCount, 1);
    EXPECT_EQ(d().accesories, (std::array<int32_t, 6>{-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(d().stencilData.ShapeIndex, -1);
    // 1 - 0.19999999 lies above the 0.6 border and at or below 0.9.
    EXPECT_EQ(pet->InvertThirstyLv(), 2);
    EXPECT_FALSE(pet->IsThirsty());
}

TEST_F(CareRules, CareLevelsCountTheBordersBelowTheValue) {
    struct Case {
        float value;
        int level;
    };
    // The borders are 0.3, 0.6 and 0.9, and a value equal to one does not count as above it: 0.3
    // gives level 0, 0.31 gives level 1 and 0.9 still gives level 2.
    for (Case c : {Case{0.0f, 0}, {0.3f, 0}, {0.31f, 1}, {0.6f, 1}, {0.9f, 2}, {0.95f, 3}}) {
        d().full = c.value;
        d().clean = c.value;
        EXPECT_EQ(pet->FullLv(), c.level) << c.value;
        EXPECT_EQ(pet->CleanLv(), c.level) << c.value;
    }
    // Thirst is read inverted: 1 - thirst against the borders.
    for (Case c : {Case{1.0f, 0}, {0.5f, 1}, {0.2f, 2}, {0.05f, 3}}) {
        d().thrirsty = c.value;
        EXPECT_EQ(pet->InvertThirstyLv(), c.level) << c.value;
    }
    // Both needs are set to level 0: full 0.2 is under the first border, and thirst 0.9 reads as
    // 0.1.
    d().full = 0.2f;
    EXPECT_TRUE(pet->IsHunger());
    d().thrirsty = 0.9f;
    EXPECT_TRUE(pet->IsThirsty());
}

TEST_F(CareRules, ExpAndLevelUps) {
    struct Case {
        const char* name;
        // expLimit is the exp already gained towards the daily cap of 100, not what is left of it.
        // At 80 a gain of 50 is cut to 20: 10 of it finish level 1, the other 10 stay as exp in
        // level 2, and the effect shows 20.
        int lv, exp, expLimit, add;
        int wantLv, wantExp, wantLimit, wantLevelUps;
        std::vector<int> wantExpEffects;
    };
    // In the two-level row 8 + 25 = 33 pays 10 for level 1 and 20 for level 2, leaving 3 in level
    // 3, with a single level-up effect. At the top of the table and at level 0 the gain still
    // counts towards the cap, but exp stays 0 and no effect plays.
    const Case cases[] = {
        {"inside a level", 1, 0, 0, 5, 1, 5, 5, 0, {5}},
        {"a gain of one", 1, 0, 0, 1, 1, 1, 1, 0, {1}},
        {"exactly a level's exp", 1, 0, 0, 10, 2, 0, 10, 1, {10}},
        {"exactly up to the daily cap", 1, 0, 95, 5, 1, 5, 100, 0, {5}},
        {"two levels, one effect", 1, 8, 0, 25, 3, 3, 25, 1, {25}},
        {"daily cap cuts the gain", 1, 0, 80, 50, 2, 10, 100, 1, {20}},
        {"limit over", 1, 0, 100, 5, 1, 0, 100, 0, {}},
        {"negative gain", 1, 3, 0, -5, 1, 3, 0, 0, {}},
        {"top of the table", 4, 0, 0, 5, 4, 0, 5, 0, {}},
        {"a record not yet filled (level 0)", 0, 0, 0, 5, 0, 0, 5, 0, {}},
    };
    for (const Case& c : cases) {
        Effects fx;
        d().lv = c.lv, d().exp = c.exp, d().expLimit = c.expLimit;
        pet->AddExp(c.add);
        EXPECT_EQ(d().lv, c.wantLv) << c.name;
        EXPECT_EQ(d().exp, c.wantExp) << c.name;
        EXPECT_EQ(d().expLimit, c.wantLimit) << c.name;
        EXPECT_EQ(fx.levelUps, c.wantLevelUps) << c.name;
        EXPECT_EQ(fx.expGains, c.wantExpEffects) << c.name;
    }
}

TEST_F(CareRules, LevelTableEntryZeroHoldsExpAtZero) {
    // Level 2 has an entry here, but it is 0. Unlike a level past the end of the table, the exp
    // effect still plays with the full gain, while exp stays 0 and the ratio reads as full instead
    // of dividing by zero.
    StoreTable("LevelTableParam", Json{{"exp", {10, 0}}});
    Effects fx;
    d().lv = 2;
    pet->AddExp(7);
    EXPECT_EQ(d().lv, 2);
    EXPECT_EQ(d().exp, 0);
    EXPECT_EQ(fx.expGains, std::vector<int>{7});
    EXPECT_FLOAT_EQ(pet->ExpRatio(), 1.0f);
    // Level 1 needs 10, so 5 exp is half of it.
    d().lv = 1, d().exp = 5;
    EXPECT_FLOAT_EQ(pet->ExpRatio(), 0.5f);
}

TEST_F(CareRules, EachLevelGainedSetsThePetLevelAchievement) {
    // The rows ask for levels 2 and 3, so a single gain that passes through both must clear both,
    // and their points add up to 10 + 20 = 30.
    BuildMaster<Master::Achievement>(Json::array({{{"id", 3}, {"type", 30}, {"count", 2}, {"playerPoint", 10}},
                                                  {{"id", 4}, {"type", 30}, {"count", 3}, {"playerPoint", 20}}}));
    engine::LogCapture log;
    // The gain pays exactly 10 and 20, so the pet ends on level 3 with nothing left over.
    pet->AddExp(30);  // 1 -> 2 -> 3
    EXPECT_EQ(d().lv, 3);
    EXPECT_TRUE(UserData::IsCleardAchievement(3));
    EXPECT_TRUE(UserData::IsCleardAchievement(4));
    EXPECT_EQ(UserData::GetUserData().Data().playerTargetExp, 30);
    // The counter holds the level reached, 3, and not the number of level-ups, which is 2 and
    // shows in the log lines below.
    EXPECT_EQ(UserData::GetUserData().Data().achievementCounters[30], 3);
    EXPECT_EQ(log.Count("Tama Lv Up to "), 2);
    EXPECT_TRUE(UserData::IsReservedAutoSave());
}

TEST_F(CareRules, MoodValueSteps) {
    struct Case {
        const char* name;
        AnimalMood mood;
        float val, add, ratio;
        AnimalMood wantMood;
        float wantVal;
        int happy, full;
    };
    using M = AnimalMood;
    // Reaching the edge of the range, here 50 or -50, is enough to change the mood, and the value
    // restarts at 0 with the excess dropped: 45 + 10 gives Good at 0, not at 5. Bad stops at its
    // floor and Good at its top instead. Good turns very good only on a further gain made while
    // already at 50, and then only if the draw allows it.
    const Case cases[] = {
        {"inside, rising", M::Normal, 0, 10, 0.5f, M::Normal, 10, 1, 0},
        {"inside, falling", M::Normal, 10, -5, 0.5f, M::Normal, 5, 0, 0},
        {"up a step", M::Normal, 45, 10, 0.5f, M::Good, 0, 1, 0},
        {"down a step", M::Normal, -45, -10, 0.5f, M::Bad, 0, 0, 0},
        {"up a step at the top exactly", M::Normal, 40, 10, 0.5f, M::Good, 0, 1, 0},
        {"down a step at the floor exactly", M::Normal, -40, -10, 0.5f, M::Bad, 0, 0, 0},
        {"bad keeps its floor", M::Bad, -45, -10, 0.5f, M::Bad, -50, 0, 0},
        {"bad reaches its floor exactly", M::Bad, -40, -10, 0.5f, M::Bad, -50, 0, 0},
        {"bad rises", M::Bad, 45, 10, 0.5f, M::Normal, 0, 1, 0},
        {"good reaches its top", M::Good, 45, 10, 1.0f, M::Good, 50, 0, 0},
        {"good reaches its top exactly", M::Good, 40, 10, 1.0f, M::Good, 50, 0, 0},
        {"good at the top turns very good", M::Good, 50, 10, 1.0f, M::VeryGood, 0, 0, 1},
        {"good at the top, draw not below", M::Good, 50, 10, 0.0f, M::Good, 50, 0, 0},
        {"very bad does not move", M::VeryBad, 0, 30, 0.5f, M::VeryBad, 0, 0, 0},
        {"very good does not move", M::VeryGood, 0, -30, 0.5f, M::VeryGood, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A ratio of 1 or 0 fixes the outcome of the random draw. The rows with 0.5 never come to
        // the draw, so their ratio does not matter.
        StoreTable("AnimalControlParam", ControlTable({{"transVeryGoodRatio", c.ratio}}));
        Effects fx;
        // The timer starts at 7 so that its reset on entering very good can be seen.
        d().mood = c.mood, d().moodVal = c.val, d().moodTimer = 7;
        pet->AddMoodValue(c.add);
        EXPECT_EQ(d().mood, c.wantMood) << c.name;
        EXPECT_FLOAT_EQ(d().moodVal, c.wantVal) << c.name;
        EXPECT_EQ(fx.happy, c.happy) << c.name;
        EXPECT_EQ(fx.full, c.full) << c.name;
        // A pet that was already very good is left out, since its timer does not restart.
        if (c.wantMood == M::VeryGood && c.mood == M::Good) {
            EXPECT_EQ(d().moodTimer, 0) << c.name;
        }
    }
}

TEST_F(CareRules, MoodTableShorterThanTheMoodWarnsAndChangesNothing) {
    // Two entries leave none for Normal, so its maximum reads as -1, as the warning shows, while
    // its minimum of -50 is still found.
    StoreTable("AnimalControlParam", ControlTable({{"moodMaxValues", {0, 50}}}));
    engine::LogCapture log;
    d().moodVal = 3;
    pet->AddMoodValue(10);
    EXPECT_FLOAT_EQ(d().moodVal, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "MoodParam Internal Value is Invalid. Max:-1 Min:-50"));
}

TEST_F(CareRules, MoodByAction) {
    // A row is found by type and param0. The three care lists are indexed by the pet's care level,
    // and a level past the end of a list adds nothing.
    StoreTable("MoodTableParam", Json::array({{{"type", 0},
                                               {"param0", 0},
                                               {"basePoint", 3},
                                               {"likePoint", 2},
                                               {"full", {0, 1, 2}},
                                               {"thirsty", {0, 0, 5}},
                                               {"clean", {1, 2, 4}}}}));
    BuildMaster<Master::AnimalPersonality>(Json::array({{{"id", 7}, {"mood", 1.5}}}));
    d().personal = 7;
    // full 0.8 -> level 2 (2), thirst 0.2 -> level 2 (5), clean 1 -> level 3 (outside: 0),
    // base 3, likes 2 x 2: 14 x 1.5 x 0.5 = 10.5, cut to 10.
    pet->AddMoodByAction(PointActionType::Touch, 0, 2, 0.5f);
    EXPECT_FLOAT_EQ(d().moodVal, 10);

    pet->AddMoodByAction(PointActionType::Touch, 1, 2, 1.0f);  // no row for param0 1
    EXPECT_FLOAT_EQ(d().moodVal, 10);

    Effects fx;
    // AddMoodValue alone cannot move a very bad pet, but an action can: it goes to Normal at 0 and
    // shows the happy card, even though param0 5 has no row and the old value was -3.
    d().mood = AnimalMood::VeryBad, d().moodVal = -3;
    pet->AddMoodByAction(PointActionType::Touch, 5, 0, 1.0f);
    EXPECT_EQ(d().mood, AnimalMood::Normal);
    EXPECT_FLOAT_EQ(d().moodVal, 0);
    EXPECT_EQ(fx.happy, 1);

    d().moodVal = 0;
    // Costs 20, which from 0 stays inside Normal's range, so the value shows the whole loss.
    pet->TouchHatePosition();
    EXPECT_FLOAT_EQ(d().moodVal, -20);
}

TEST_F(CareRules, CareValuesOverTimeFollowThePlayInProgress) {
    // The row's type matches Walk and its factors multiply the change per minute. In 60 minutes
    // full normally falls by 0.06, clean by 0.12 and thirst rises by 0.06; walking makes that
    // 0.12, 0.06 and 0.18, so thirst goes from 0.2 to 0.38. None and Touch have no row and keep
    // the plain rates.
    StoreTable("ContentsCorrectParam", Json::array({{{"type", 7}, {"full", 2.0}, {"thirsty", 3.0}, {"clean", 0.5}}}));
    struct Case {
        PointActionType playing;
        float full, clean, thirst;
    };
    for (Case c : {Case{PointActionType::None, 0.74f, 0.88f, 0.26f}, Case{PointActionType::Touch, 0.74f, 0.88f, 0.26f},
                   Case{PointActionType::Walk, 0.68f, 0.94f, 0.38f}}) {
        // Starts over for each play, as the losses would otherwise add up.
        d().SetDefault();
        d().thrirsty = 0.2f;
        UserData::PlayingAction(c.playing);
        pet->CalcTimeParam(60, false);
        EXPECT_NEAR(d().full, c.full, 1e-5) << static_cast<int>(c.playing);
        EXPECT_NEAR(d().clean, c.clean, 1e-5) << static_cast<int>(c.playing);
        EXPECT_NEAR(d().thrirsty, c.thirst, 1e-5) << static_cast<int>(c.playing);
    }
}

TEST_F(CareRules, FoodCorrectionsActForTheirMinutesThenEnd) {
    BuildMaster<Master::AnimalPersonality>(Json::array({{{"id", 2}, {"full", 2.0}, {"clean", 1.0}, {"thirsty", 1.0}}}));
    d().personal = 2;
    // The dry correction takes its value per minute off clean and the wet one off thirst, each for
    // as many minutes as it has left. Of the 60 minutes the dry one covers 30 and ends; the wet
    // one covers all 60 and keeps 30.
    d().dryFoodCorrectMinutes = 30, d().dryFoodCorrectValue = 0.001f;
    d().wetFoodCorrectMinutes = 90, d().wetFoodCorrectValue = 0.001f;
    d().thrirsty = 0.5f;
    pet->CalcTimeParam(60, false);
    EXPECT_NEAR(d().full, 0.8f - 0.12f, 1e-5);          // personality factor 2
    EXPECT_NEAR(d().clean, 1.0f - 0.12f - 0.03f, 1e-5);  // 30 of the 60 minutes corrected
    EXPECT_NEAR(d().thrirsty, 0.5f + 0.06f - 0.06f, 1e-5);
    EXPECT_EQ(d().dryFoodCorrectMinutes, 0);
    EXPECT_EQ(d().wetFoodCorrectMinutes, 30);
    EXPECT_TRUE(UserData::IsReservedAutoSave());
}

TEST_F(CareRules, TimeBelowOneMinuteChangesNothing) {
    AnimalSaveData before = d();
    pet->CalcTimeParam(0, true);
    // A negative time counts as no time, so the values never run backwards.
    pet->CalcTimeParam(-5, true);
    EXPECT_EQ(d(), before);
    pet->CalcTimeParam(1, true);  // one minute is the smallest step that counts
    EXPECT_NEAR(d().full, 0.8f - 0.001f, 1e-6);
}

TEST_F(CareRules, CalcTimeParamFromStartAppliesTheDifferenceOnce) {
    // The argument is the total of minutes since the start, not a step. The pet remembers the last
    // total and applies the difference, so 0, 3, 3 costs three minutes once and the repeated 3
    // costs nothing.
    pet->CalcTimeParamFromStart(0);
    EXPECT_FLOAT_EQ(d().full, 0.8f);  // the first call only records
    pet->CalcTimeParamFromStart(3);
    EXPECT_NEAR(d().full, 0.8f - 3 * 0.001f, 1e-6);
    pet->CalcTimeParamFromStart(3);
    EXPECT_NEAR(d().full, 0.8f - 3 * 0.001f, 1e-6);
}

TEST_F(CareRules, MoodOverTime) {
    struct Case {
        const char* name;
        AnimalMood mood;
        float val;
        int timer;
        int64_t minutes;
        bool atStart;
        AnimalMood wantMood;
        float wantVal;
        int wantTimer;
    };
    using M = AnimalMood;
    // Bad turns very bad only from its floor, at the start of the play and after at least 480
    // minutes. Very good adds the minutes to its timer and ends at 60: 10 + 30 = 40 stays, 50 + 10
    // = 60 returns to Normal with the timer back at 0.
    const Case cases[] = {
        {"bad at its floor turns very bad at start", M::Bad, -50, 0, 600, true, M::VeryBad, 0, 0},
        {"the same later in the play stays bad", M::Bad, -50, 0, 600, false, M::Bad, -50, 0},
        {"too short an absence stays bad", M::Bad, -50, 0, 479, true, M::Bad, -50, 0},
        {"exactly the very-bad minutes", M::Bad, -50, 0, 480, true, M::VeryBad, 0, 0},
        {"very good returns to normal", M::VeryGood, 0, 50, 30, false, M::Normal, 0, 0},
        {"very good counts its minutes", M::VeryGood, 0, 10, 30, false, M::VeryGood, 0, 40},
        {"very good returns exactly at its minutes", M::VeryGood, 0, 50, 10, false, M::Normal, 0, 0},
        {"very bad stays", M::VeryBad, 0, 0, 600, true, M::VeryBad, 0, 0},
        // A value at or above the mood's minimum is not lowered by time.
        {"normal keeps its value", M::Normal, 20, 0, 1000, true, M::Normal, 20, 0},
        // A value below the minimum is pulled back: normal falls to bad.
        {"out-of-range value is pulled back", M::Normal, -80, 0, 100, false, M::Bad, 0, 0},
    };
    for (const Case& c : cases) {
        // Just the mood fields are set again for each row; the care values keep running down from
        // row to row and are not checked here.
        d().mood = c.mood, d().moodVal = c.val, d().moodTimer = c.timer;
        pet->CalcTimeParam(c.minutes, c.atStart);
        EXPECT_EQ(d().mood, c.wantMood) << c.name;
        EXPECT_FLOAT_EQ(d().moodVal, c.wantVal) << c.name;
        EXPECT_EQ(d().moodTimer, c.wantTimer) << c.name;
    }
}

TEST_F(CareRules, MoodOverTimeEndsWithUnusableReductionSettings) {
    // A reduction step or interval of zero or less can never bring the value back into range, so
    // time must leave the mood alone.
    for (Json extra : {Json{{"moodReductByTime", 0}}, Json{{"moodReductByTime", -10}}, Json{{"moodReductMinutes", 0}},
                       Json{{"moodReductMinutes", -60}}}) {
        StoreTable("AnimalControlParam", ControlTable(extra));
        // -80 lies below Normal's minimum, so there is something to pull back; with usable
        // settings the same start falls to Bad.
        d().mood = AnimalMood::Normal, d().moodVal = -80;
        pet->CalcTimeParam(100, false);  // returns: the loop cannot spin
        EXPECT_EQ(d().mood, AnimalMood::Normal) << extra.dump();
        EXPECT_FLOAT_EQ(d().moodVal, -80) << extra.dump();
    }
    // A table without the mood's maximum refuses every change: the rounds end at once however
    // small a step the remaining minutes would take.
    StoreTable("AnimalControlParam", ControlTable({{"moodMaxValues", Json::array()}}));
    // Just below the minimum of -50, so the pull-back still applies although almost nothing is
    // missing.
    d().mood = AnimalMood::Normal, d().moodVal = -50.00001f;
    // Built as a 64-bit value, because shifting a plain 32-bit int by 40 is undefined.
    pet->CalcTimeParam(int64_t{1} << 40, false);
    EXPECT_EQ(d().mood, AnimalMood::Normal);
}

TEST_F(CareRules, EatFoodFavouritesAndCorrections) {
    BuildMaster<Master::Food>(Json::array({{{"id", 1}, {"dryWet", 0}, {"materialType", 0}, {"categoryId", 1}},
                                           {{"id", 2}, {"dryWet", 1}, {"materialType", 2}, {"categoryId", 2}},
                                           {{"id", 3}, {"dryWet", 1}, {"materialType", 0}, {"categoryId", 2}}}));
    // Wet and fish are each worth one point: food 2 has both, food 3 is wet only, and food 1 has
    // neither.
    d().favoriteFoodDryWet = FoodDryWet::Wet;
    d().favoriteFoodMaterial = FoodMaterialType::Fish;
    EXPECT_EQ(pet->FoodFavorite(1), 0);
    EXPECT_EQ(pet->FoodFavorite(2), 2);
    EXPECT_EQ(pet->FoodFavorite(3), 1);

    d().full = 0.1f;
    // Fills the pet up from 0.1 and starts the dry correction. Food 1 is no favourite, so the
    // count stays at 0.
    pet->EatFood(1);
    EXPECT_FLOAT_EQ(d().full, 1.0f);
    EXPECT_EQ(d().dryFoodCorrectMinutes, 30);
    EXPECT_FLOAT_EQ(d().dryFoodCorrectValue, 0.001f);
    EXPECT_EQ(d().favoriteFoodCount, 0);

    pet->EatFood(3);  // favourite: 1..1 + star[1] 1
    EXPECT_EQ(d().wetFoodCorrectMinutes, 60);
    EXPECT_FLOAT_EQ(d().wetFoodCorrectValue, 0.002f);
    EXPECT_EQ(d().favoriteFoodCount, 2);
    EXPECT_EQ(d().eventFlag, 0);

    // The count was 2 and gains 3. Reaching 5 picks a new favourite and starts the count again
    // from 0.
    pet->EatFood(2);  // very favourite: 2..2 + star[1] 1 = 5, reaches the change count
    EXPECT_EQ(d().favoriteFoodCount, 0);
    EXPECT_EQ(d().eventFlag & 1, 0);  // cleared with the new favourite

    // The favourite was just drawn anew, so it is put back to make food 2 a sure match. Starting
    // from 0, the count now stops at 3, short of a change, and the event bit stays set.
    d().favoriteFoodDryWet = FoodDryWet::Wet, d().favoriteFoodMaterial = FoodMaterialType::Fish;
    pet->EatFood(2);
    EXPECT_EQ(d().favoriteFoodCount, 3);
    EXPECT_EQ(d().eventFlag & 1, 1);
}

TEST_F(CareRules, ARActionCountByLevel) {
    // The pairs stand on both sides of the steps: level 1 gives 1, levels 2 to 5 give 2, 6 to 10
    // give 3, 11 to 20 give 4, and 21 gives 5.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {5, 2}, {6, 3}, {10, 3}, {11, 4}, {20, 4}, {21, 5}};
    for (auto [lv, count] : cases) {
        d().lv = lv;
        // Emptied first, because a new pet already has 1 and a reset that did nothing would pass
        // at level 1.
        d().ARactionCount = 0;
        UserData::GetUserData().ResetAnimalARactionCount();
        EXPECT_EQ(d().ARactionCount, count) << lv;
    }
}
