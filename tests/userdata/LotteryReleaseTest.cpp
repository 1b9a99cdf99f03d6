// The coat-colour lottery and the content release by pet level.
#include <algorithm>
#include <map>
#include <set>

#include "content/param/AnimalColorSetting.h"
#include "engine/Random.h"
#include "save/UserContents.h"
#include "userdata/UserDataFixture.h"

using namespace Morvane;
using namespace userdatatest;

namespace {

// Checks which coat colours the lottery may draw and what opens as a pet's level rises. The
// lottery tests register colour counts per breed, fix the random seed where the outcome depends on
// it, and compare the drawn colours with the owned ones. The release tests store a table of level
// steps, raise a pet with ReachLevel, and read the steps, flags and item lists from the player
// record and the pet. This accessor returns a reference to the live record, so tests also use it
// to prepare state.
UserSaveData& Player() { return UserData::GetUserData().Data(); }

// Registers a colour setting for every cat breed; breed b has colours[b] colours.
void CatColours(const std::vector<int>& colours) {
    // The static list shares ownership of the settings, so they outlive this helper while a test
    // draws from them; clearing it gives up those of the previous call.
    static std::vector<std::shared_ptr<AnimalColorSetting>> keep;
    keep.clear();
    for (int breed = 0; breed < static_cast<int>(colours.size()); ++breed) {
        auto setting = std::make_shared<AnimalColorSetting>();
        setting->_animal = Animal::Cat;
        setting->_animalType = breed;
        setting->_colorList.resize(static_cast<size_t>(colours[static_cast<size_t>(breed)]));
        // Enabling comes last, when animal, breed and colour count are already filled in.
        setting->OnEnable();
        keep.push_back(setting);
    }
}

using Colour = std::pair<int, int>;  // breed, colour index

// A set ignores order and hides repeats, so a test that must rule out a colour drawn twice also
// checks a list size. The animal kind is not compared.
std::set<Colour> AsSet(const std::vector<AnimalColorSaveData>& list) {
    std::set<Colour> out;
    for (const auto& c : list) out.insert({c._type_in_animal, c._color_index});
    return out;
}

// The tests give breeds 4 to 7 colours as well, so a draw that strayed into a closed breed would
// show.
const std::set<int> kOpenBreeds = {0, 1, 2, 3};

}  // namespace

using Lottery = UserDataTest;

TEST_F(Lottery, FirstDrawIsOneColourOfAnOpenBreed) {
    CatColours({3, 2, 4, 1, 5, 5, 5, 5});
    // Before the first draw the result is null, not an empty list.
    EXPECT_EQ(UserData::FirstAnimalColorLotteryResult(), nullptr);
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        UserData::LotteryAnimalColorFirst(1);
        const auto* result = UserData::FirstAnimalColorLotteryResult();
        ASSERT_NE(result, nullptr);
        ASSERT_EQ(result->size(), 1u);
        const auto& c = (*result)[0];
        EXPECT_EQ(c._animal, Animal::Cat);
        EXPECT_TRUE(kOpenBreeds.count(c._type_in_animal)) << seed;
        EXPECT_TRUE(c.IsNew());
    }
}

TEST_F(Lottery, BreedsAreEquallyLikelyWhateverTheirColourCount) {
    // The open breeds have 26 colours in all. A draw that picked evenly among colours would give
    // breed 0 about 800 / 26 = 31 hits and breed 1 about 369, both far outside the limits below.
    CatColours({1, 12, 1, 12, 5, 5, 5, 5});
    std::map<int, int> perBreed;
    for (uint32_t seed = 1; seed <= 800; ++seed) {
        engine::Random::InitState(seed);
        perBreed[UserData::LotteryAnimalColorInner(1, nullptr)[0]._type_in_animal]++;
    }
    for (int breed : kOpenBreeds) {
        EXPECT_GT(perBreed[breed], 140) << breed;  // 200 expected each
        EXPECT_LT(perBreed[breed], 260) << breed;
    }
}

TEST_F(Lottery, DrawsEveryColourNotOwnedOnceThenStops) {
    CatColours({2, 2, 1, 3, 9, 9, 9, 9});
    // The open breeds offer 2 + 2 + 1 + 3 = 8 colours and the two owned cat colours leave 6. The
    // dog entry has the numbers of cat colour {1, 0} but must not block it.
    std::vector<AnimalColorSaveData> owned = {{Animal::Cat, 0, 1}, {Animal::Cat, 3, 0}, {Animal::Dog, 1, 0}};
    // Asking for 50 returns the 6 that remain: the draw ends when the colours run out instead of
    // repeating one.
    auto drawn = UserData::LotteryAnimalColorInner(50, &owned);
    EXPECT_EQ(drawn.size(), 6u);
    EXPECT_EQ(AsSet(drawn), (std::set<Colour>{{0, 0}, {1, 0}, {1, 1}, {2, 0}, {3, 1}, {3, 2}}));
    EXPECT_TRUE(UserData::LotteryAnimalColorInner(0, nullptr).empty());
}

TEST_F(Lottery, InGameDrawsUpToTheBonesAndStoresThem) {
    CatColours({2, 1, 0, 0, 3, 3, 3, 3});
    UserData::SetAnimalColorData({Animal::Cat, 0, 0});
    // Three colours exist in the open breeds and one is owned, so two can be drawn. Three bones
    // pay for those two and one bone is left.
    Player().gachaBone = 3;
    auto drawn = UserData::LotteryAndSaveAnimalColorInGame();
    EXPECT_EQ(AsSet(drawn), (std::set<Colour>{{0, 1}, {1, 0}}));
    EXPECT_EQ(Player().gachaBone, 1);
    EXPECT_EQ(UserData::GetAnimalColorDataList().size(), 3u);
    EXPECT_FALSE(UserData::IsReservedAutoSave());

    Player().gachaBone = 0;
    EXPECT_TRUE(UserData::LotteryAndSaveAnimalColorInGame().empty());
    EXPECT_EQ(UserData::GetAnimalColorDataList().size(), 3u);
}

TEST_F(Lottery, StoringAndMarkingColours) {
    UserData::SetAnimalColorData({Animal::Cat, 2, 1});
    AnimalColorSaveData seen(Animal::Cat, 2, 1);
    seen.SetNewDisable();
    // Animal, breed and colour index together identify an entry. A match is overwritten in place,
    // including its new mark, so the list does not grow.
    UserData::SetAnimalColorData(seen);  // same colour: replaced
    UserData::SetAnimalColorData({Animal::Dog, 2, 1});  // another animal: appended
    ASSERT_EQ(UserData::GetAnimalColorDataList().size(), 2u);
    EXPECT_FALSE(UserData::GetAnimalColorDataList()[0].IsNew());
    UserData::SetAnimalColorNewOff(Animal::Dog, 2, 1);
    UserData::SetAnimalColorNewOff(Animal::Dog, 5, 5);  // none: nothing
    EXPECT_FALSE(UserData::GetAnimalColorDataList()[1].IsNew());
}

namespace {

struct Release : UserDataTest {
    AnimalDataAccessorPtr cat;
    void SetUp() override {
        UserDataTest::SetUp();
        // Target 0 is for both kinds, 1 for dogs and 2 for cats. The position in a "lv" list is
        // the step number. Per-pet steps keep the index of the step reached (toy at level 5 gives
        // 1), while the steps for the whole game count from one (discGame at level 3 gives 1).
        StoreTable("ContentRelease", Json{
            {"touch", {{"target", 0}, {"lv", {1, 3}}}},
            {"toy", {{"target", 0}, {"lv", {2, 5, 8}}}},
            {"walk", {{"target", 1}, {"lv", {2}}}},
            {"feather", {{"target", 2}, {"lv", {3}}}},
            {"performance", {{"target", 0}, {"list", {{{"lv", 2}, {"performance", 5}}}}}},
            {"discGame", {{"target", 0}, {"lv", {3}}}},
            {"foodShopDog", {{"target", 1}, {"lv", {3}}}},
            {"foodShopCat", {{"target", 2}, {"lv", {3, 6}}}},
            {"interiaShop", {{"target", 0}, {"lv", {4, 7}}}},
            {"houseTheme", {{"target", 0}, {"list", {{{"lv", 4}, {"theme", 2}}, {{"lv", 4}, {"theme", 8}}}}}},
        });
        // Foods 1 and 4 fit a cat's first shop step; food 2 differs just in its target animal and
        // food 3 just in its category.
        BuildMaster<Master::Food>(Json::array({{{"id", 1}, {"targetAnimal", 1}, {"categoryId", 1}},
                                               {{"id", 2}, {"targetAnimal", 0}, {"categoryId", 1}},
                                               {{"id", 3}, {"targetAnimal", 1}, {"categoryId", 2}},
                                               {{"id", 4}, {"targetAnimal", 1}, {"categoryId", 1}}}));
        BuildMaster<Master::Interior>(Json::array({{{"id", 10}, {"lv", 1}}, {{"id", 11}, {"lv", 2}}}));
        // Theme 3 belongs to room 4, so a mix-up of theme id and room id would show. Pattern 6
        // belongs to room 3, which no step opens.
        BuildMaster<Master::RoomTheme>(Json::array({{{"id", 1}, {"roomId", 1}}, {{"id", 2}, {"roomId", 2}},
                                                    {{"id", 3}, {"roomId", 4}}}));
        BuildMaster<Master::RoomPattern>(Json::array({{{"id", 5}, {"roomId", 2}}, {{"id", 6}, {"roomId", 3}}}));
        cat = FirstPet();
    }
    bool Released(ContentReleaseFlag f) { return (Player().contentReleaseFlag & Bits(f)) != 0; }
    // A set bit means the release has been announced. A new release clears the bit so that the
    // notice is still to come.
    bool Noticed(ContentReleaseFlag f) { return (Player().contentReleaseNotifyFlag & Bits(f)) != 0; }
};

std::vector<int> Ids(std::span<const FoodSaveData> list) {
    std::vector<int> ids;
    for (const auto& f : list) ids.push_back(f.id);
    return ids;
}

}  // namespace

TEST_F(Release, PerPetStepsAndTricks) {
    ReachLevel(cat, 2);
    EXPECT_EQ(cat->Data().toyLv, 0);
    EXPECT_TRUE(Released(ContentReleaseFlag::Toy));
    EXPECT_FALSE(Released(ContentReleaseFlag::Walk));  // a dog's step
    // The value 5 combines tricks 1 and 4, and each is announced separately: marking 1 leaves 4
    // pending.
    EXPECT_EQ(cat->Data().performanceFlag, 5);
    EXPECT_TRUE(cat->IsReleasePerformanceNotifyYet(1));
    cat->AddReleasePerformanceNotify(1);
    EXPECT_FALSE(cat->IsReleasePerformanceNotifyYet(1));
    EXPECT_TRUE(cat->IsReleasePerformanceNotifyYet(4));

    ReachLevel(cat, 3);
    EXPECT_EQ(cat->Data().touchLv, 1);
    EXPECT_EQ(cat->Data().featherLv, 0);
    EXPECT_TRUE(Released(ContentReleaseFlag::Feather));

    // The flags are cleared so that a flag set again by the later toy step would be seen.
    Player().contentReleaseFlag = 0;
    ReachLevel(cat, 5);
    EXPECT_EQ(cat->Data().toyLv, 1);  // a later step: no flag
    EXPECT_FALSE(Released(ContentReleaseFlag::Toy));
}

TEST_F(Release, ShopsOpenWhenACatPassesTheBestLevel) {
    // Food 4 is stored before food 1, so the order checked below also shows that owned entries
    // keep their places.
    UserData::SetFoodData(FoodSaveData(4, 2, static_cast<int32_t>(ItemFlags::IsBuyable)));  // owned, buyable
    UserData::SetFoodData(FoodSaveData(1, 1, 0));                                        // owned, not buyable
    // All bits start as announced, so a bit found clear afterwards was cleared by the release.
    Player().contentReleaseNotifyFlag = ~0;
    ReachLevel(cat, 3);
    EXPECT_EQ(Player().contentReleaseLvCat, 3);
    EXPECT_EQ(Player().discGameLv, 1);
    EXPECT_TRUE(Released(ContentReleaseFlag::DiscGame));
    EXPECT_FALSE(Noticed(ContentReleaseFlag::DiscGame));  // to be announced
    EXPECT_EQ(Player().foodShopCatLv, 1);
    EXPECT_EQ(Player().foodShopDogLv, 0);  // a dog's shop
    EXPECT_TRUE(Released(ContentReleaseFlag::FoodShopCat) && Released(ContentReleaseFlag::FoodShopOpen));
    EXPECT_FALSE(Noticed(ContentReleaseFlag::FoodShopOpen));
    EXPECT_TRUE(UserData::GetUserData().IsOnEventFlag(Bits(EventFlags::MenuInfoFoodShop)));
    // Cat food of category 1, in table order: 1 gains IsBuyable and IsNew, 4 stays as it was.
    EXPECT_EQ(Ids(UserData::GetFoodDataList()), (std::vector<int>{4, 1}));
    EXPECT_EQ(UserData::GetFoodDataList()[0], FoodSaveData(4, 2, 2));
    // Flags 3 are IsBuyable (2) plus IsNew (1), and the owned count of 1 is kept.
    EXPECT_EQ(UserData::GetFoodDataList()[1], FoodSaveData(1, 1, 3));

    // A second cat at the same level releases nothing for the whole game.
    Player().contentReleaseFlag = 0;
    auto second = SecondPet(Animal::Cat);
    // Level 3 only equals the best cat level already stored, and the steps for the whole game need
    // a level above it.
    ReachLevel(second, 3);
    EXPECT_EQ(Player().discGameLv, 1);
    EXPECT_FALSE(Released(ContentReleaseFlag::DiscGame));
    EXPECT_EQ(second->Data().touchLv, 1);  // its own steps still open
}

TEST_F(Release, InteriorStepsAndThemes) {
    ReachLevel(cat, 4);
    EXPECT_EQ(Player().interiorsShopLv, 1);
    EXPECT_TRUE(Released(ContentReleaseFlag::Interia) && Released(ContentReleaseFlag::InteriorShopOpen));
    // The first shop step brings the interior with lv 1; the one with lv 2 waits for the second
    // step at level 7.
    ASSERT_EQ(UserData::GetInteriorDataList().size(), 1u);
    EXPECT_EQ(UserData::GetInteriorDataList()[0], InteriorSaveData(10, 0, 3));
    // Nordic (room 2) and Japanese (room 4): their themes, then their patterns.
    ASSERT_EQ(UserData::GetRoomThemeDataList().size(), 2u);
    EXPECT_EQ(UserData::GetRoomThemeDataList()[0], RoomSaveData(2, 3));
    EXPECT_EQ(UserData::GetRoomThemeDataList()[1], RoomSaveData(3, 3));
    ASSERT_EQ(UserData::GetRoomPatternDataList().size(), 1u);
    EXPECT_EQ(UserData::GetRoomPatternDataList()[0], RoomSaveData(5, 3));
    EXPECT_TRUE(Released(ContentReleaseFlag::House));
    EXPECT_TRUE(UserData::GetUserData().IsOnEventFlag(Bits(EventFlags::MenuInfoRoomTheme) |
                                                      Bits(EventFlags::MenuInfoRoomPattern)));

    Player().contentReleaseNotifyFlag = ~0;
    ReachLevel(cat, 7);
    EXPECT_EQ(Player().interiorsShopLv, 2);
    EXPECT_FALSE(Noticed(ContentReleaseFlag::Interia));
    EXPECT_TRUE(Noticed(ContentReleaseFlag::InteriorShopOpen));  // opened once only
    EXPECT_EQ(UserData::GetInteriorDataList().size(), 2u);
}

TEST_F(Release, BothTargetsCompareTheBestLevelOfEitherKind) {
    Player().contentReleaseLvCat = 8;
    auto dog = SecondPet(Animal::Dog);
    ReachLevel(dog, 5);
    EXPECT_EQ(Player().contentReleaseLvDog, 5);
    // The higher of the two best levels is compared, here the cat's 8, and a step opens on an
    // equal level, not on one already passed: 8 is not in {4, 7}.
    EXPECT_EQ(Player().interiorsShopLv, 0);  // compares 8: no step
    StoreTable("ContentRelease", Json{{"interiaShop", {{"target", 0}, {"lv", {8}}}}});
    // Level 6 beats the dog's best of 5, so the check runs again; it still compares 8, which now
    // matches the step.
    ReachLevel(dog, 6);
    EXPECT_EQ(Player().interiorsShopLv, 1);
}

TEST_F(Release, LevelUpsRunTheRelease) {
    StoreTable("AnimalControlParam", ControlTable());
    StoreTable("LevelTableParam", Json{{"exp", {10, 10, 10}}});
    // A counter stays at 0 for a type without rows, so this row lets the level counter move; its
    // target of 99 is not reached.
    BuildMaster<Master::Achievement>(Json::array({{{"id", 0}, {"type", 29}, {"count", 99}}}));
    // At 10 per level, 30 experience gives three levels in one call. The steps for levels 2 and 3
    // must open too, not just those of the final level 4.
    cat->AddExp(30);
    EXPECT_EQ(cat->Data().lv, 4);
    EXPECT_EQ(cat->Data().toyLv, 0);
    EXPECT_EQ(Player().discGameLv, 1);
    EXPECT_EQ(Player().interiorsShopLv, 1);
    EXPECT_EQ(Player().achievementCounters[29], 4);  // AnimalLvMax
}
