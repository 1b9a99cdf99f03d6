// The shipped care tables against the rules that read them: every care level a rule names is one
// a pet can have, the mood table has an entry for each of those levels, the mood limits let a pet
// pass through every mood, and the level table reaches every level the releases name.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "care/meal/EatFoodAnimal.h"
#include "care/meal/EatFoodContainer.h"
#include "care/meal/WaterRefill.h"
#include "content/param/GameParam.h"
#include "engine/Random.h"
#include "save/AnimalDataAccessor.h"
#include "save/UserData.h"
#include "support/TestEnvironment.h"

using namespace Morvane;

namespace {

Json ShippedTable(const GameParam::LoadEntry& entry) {
    std::ifstream in(testsupport::SourceDir() + "/content/packages/" + entry.package + "/" + entry.asset + ".table.json");
    EXPECT_TRUE(in.good()) << entry.package << "/" << entry.asset;
    std::stringstream s;
    s << in.rdbuf();
    return Json::parse(s.str(), nullptr, false);
}

struct ShippedCare : ::testing::Test {
    AnimalDataAccessorPtr pet;

    void SetUp() override {
        for (const auto& entry : GameParam::LoadList())
            ASSERT_TRUE(entry.store(ShippedTable(entry))) << entry.package << "/" << entry.asset;
        UserData::Init();
        pet = UserData::AddAnimalData(-1);
        ASSERT_TRUE(pet);
        pet->Data().SetDefault();
        pet->Data().name = "Mike";
        pet->Data().animal = Animal::Cat;
    }
    AnimalSaveData& d() { return pet->Data(); }
    static const AnimalControlParamSO& Control() { return *GameParam::AnimalControlParam(); }

    // The levels a care value in 0..1 can give against a border array.
    static std::set<int> Reachable(const std::vector<float>& borders) {
        std::set<int> levels;
        for (int i = 0; i <= 1000; ++i) levels.insert(AnimalControlParamSO::GetLevel(static_cast<float>(i) / 1000.0f, borders));
        return levels;
    }
};

// The gauges have five pictures and the meal's share table rows for levels 0 to 4: every one of
// them must be a level that a care value can have.
TEST_F(ShippedCare, EachCareLevelFromHungryToFullIsReachable) {
    const std::set<int> all = {0, 1, 2, 3, 4};
    EXPECT_EQ(Reachable(Control().fullLvBorder), all);
    EXPECT_EQ(Reachable(Control().thirstyLvBorder), all);
    EXPECT_EQ(Reachable(Control().cleanLvBorder), all);
    // The share table ends in "full, eats nothing": the level a pet has right after a meal.
    d().full = 1.0f;
    EXPECT_EQ(EatFoodAnimal::ShareFor(pet->FullLv(), FoodFavorite::VeryFavorite).share, 0.0f);
}

// A new pet can be fed and given water; a meal makes it full, so the next meal passes it by, and
// water drunk to the last drop makes it not thirsty, so the next water passes it by.
TEST_F(ShippedCare, ANewPetEatsAndDrinksUntilItIsFullAndNotThirsty) {
    EXPECT_LE(pet->FullLv(), EatFoodContainer::FULL_LEVEL);
    EXPECT_LE(pet->InvertThirstyLv(), WaterRefillContainer::THIRST_LEVEL);
    EXPECT_FALSE(pet->IsHunger());
    EXPECT_FALSE(pet->IsThirsty());
    d().full = 1.0f;  // what eating does
    EXPECT_GT(pet->FullLv(), EatFoodContainer::FULL_LEVEL);
    d().thrirsty = 0.0f;  // what drinking does
    EXPECT_GT(pet->InvertThirstyLv(), WaterRefillContainer::THIRST_LEVEL);
}

// The care tutorials come once a value has fallen to level 1: a new pet is above it, and a day
// left alone brings fullness and thirst down to it, a few days cleanliness; a starving pet is
// hungry and thirsty.
TEST_F(ShippedCare, TheCareTutorialsWaitUntilAValueHasFallenToLevelOne) {
    EXPECT_GT(pet->FullLv(), 1);
    EXPECT_GT(pet->InvertThirstyLv(), 1);
    EXPECT_GT(pet->CleanLv(), 1);
    pet->CalcTimeParam(24 * 60, true);
    EXPECT_LE(pet->FullLv(), 1);
    EXPECT_LE(pet->InvertThirstyLv(), 1);
    pet->CalcTimeParam(3 * 24 * 60, true);
    EXPECT_LE(pet->CleanLv(), 1);
    EXPECT_TRUE(pet->IsHunger());
    EXPECT_TRUE(pet->IsThirsty());
}

// A meal's after-effect (per minute, for the food category's minutes) moves the care value it acts
// on by less than one level.
TEST_F(ShippedCare, AMealsAfterEffectMovesACareValueByLessThanALevel) {
    const auto& values = Control().foodEffectValues;
    const auto& minutes = Control().foodEffectMinutes;
    ASSERT_EQ(values.size(), minutes.size());
    for (size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "category " << i + 1);
        EXPECT_GT(values[i], 0.0f);
        d().full = d().clean = 0.5f, d().thrirsty = 0.5f;
        d().dryFoodCorrectMinutes = d().wetFoodCorrectMinutes = minutes[i];
        d().dryFoodCorrectValue = d().wetFoodCorrectValue = values[i];
        pet->CalcTimeParam(minutes[i], false);
        EXPECT_GE(pet->CleanLv(), 1);
        EXPECT_LE(pet->InvertThirstyLv(), 3);
    }
}

// Each mood row holds one entry per care level: none is left unread and no level adds nothing.
TEST_F(ShippedCare, MoodRowsHoldOneEntryPerCareLevel) {
    const auto* rows = GameParam::MoodTableParam();
    ASSERT_TRUE(rows && !rows->empty());
    const size_t full = Control().fullLvBorder.size() + 1, thirsty = Control().thirstyLvBorder.size() + 1,
                 clean = Control().cleanLvBorder.size() + 1;
    for (const auto& row : *rows) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(row.type) << " param0 " << row.param0);
        EXPECT_EQ(row.full.size(), full);
        EXPECT_EQ(row.thirsty.size(), thirsty);
        EXPECT_EQ(row.clean.size(), clean);
    }
}

// A stroked pet climbs from Normal through Good to VeryGood and keeps its mood while time passes;
// touches where it hates them take it down to Bad, and a day away from Bad makes it VeryBad.
TEST_F(ShippedCare, APetPassesThroughEveryMood) {
    engine::Random::InitState(7);
    ASSERT_EQ(d().mood, AnimalMood::Normal);
    std::set<AnimalMood> seen = {d().mood};
    for (int i = 0; i < 200 && d().mood != AnimalMood::VeryGood; ++i) {
        pet->AddMoodByAction(PointActionType::Touch, 0, 1, 1.0f);
        seen.insert(d().mood);
        pet->CalcTimeParam(1, false);  // the room's care update between two strokes
        seen.insert(d().mood);
        if (d().mood < AnimalMood::Normal) break;
    }
    EXPECT_EQ(seen, (std::set<AnimalMood>{AnimalMood::Normal, AnimalMood::Good, AnimalMood::VeryGood}));

    d().mood = AnimalMood::Normal, d().moodVal = 0;
    for (int i = 0; i < 200 && d().mood != AnimalMood::Bad; ++i) pet->TouchHatePosition();
    EXPECT_EQ(d().mood, AnimalMood::Bad);
    pet->CalcTimeParam(Control().transVeryBadMinutes, true);
    EXPECT_EQ(d().mood, AnimalMood::VeryBad);
}

// Every level at which something opens is one a pet reaches, and the way to the top level has a
// positive need at each step.
TEST_F(ShippedCare, TheLevelTableReachesEveryReleaseLevel) {
    const auto& exp = GameParam::LevelTable()->exp;
    const auto end = std::find(exp.begin(), exp.end(), 0);
    ASSERT_NE(end, exp.end());
    const int top = static_cast<int>(end - exp.begin()) + 1;
    for (auto it = exp.begin(); it != end; ++it) EXPECT_GT(*it, 0);
    const ContentReleaseSO& release = *GameParam::ContentRelease();
    int highest = 0;
    for (const LvContent* content : {&release.touch, &release.toy, &release.walk, &release.disc, &release.feather,
                                     &release.discGame, &release.foodShopDog, &release.foodShopCat, &release.toyShopDog,
                                     &release.toyShopCat, &release.dressShop, &release.accesoryShop, &release.interiaShop})
        for (int lv : content->lv) highest = std::max(highest, lv);
    for (const auto& p : release.performance.list) highest = std::max(highest, p.lv);
    for (const auto& t : release.houseTheme.list) highest = std::max(highest, t.lv);
    for (const auto& k : release.kennel.list) highest = std::max(highest, k.lv);
    EXPECT_GT(highest, 1);
    EXPECT_LE(highest, top);

    // A day's exp after another carries a pet to the top, which holds it there with no exp.
    d().lv = 1;
    for (int day = 0; day < 1000 && d().lv < top; ++day) {
        d().expLimit = 0;
        pet->AddExp(Control().expLimitPerDay);
    }
    d().expLimit = 0;
    pet->AddExp(Control().expLimitPerDay);
    EXPECT_EQ(d().lv, top);
    EXPECT_EQ(d().exp, 0);
}

}  // namespace
