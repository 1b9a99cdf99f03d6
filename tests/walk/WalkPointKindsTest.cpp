/*
 * Checks walk points one kind at a time against a pet in a LedPetWorld. A helper creates a point
 * at a position, and a second helper starts its action and advances frames until the finish
 * callback arrives. The tests then compare the pet's stamina and gratification, the user's points
 * or the point's own reach with the values from before. The first test lets the pet walk, while
 * the other two take the pet over and run the actions directly.
 */
#include <gtest/gtest.h>

#include "LedPetWorld.h"
#include "engine/Random.h"
#include "save/UserData.h"
#include "userdata/UserDataFixture.h"
#include "walk/WalkwayPointKinds.h"

using namespace Morvane;
using namespace ledpettest;

namespace {

template <class Kind>
Kind* PointAt(glm::vec3 position) {
    auto* point = engine::GameObject::Create("Point")->AddComponent<Kind>();
    point->transform()->position(position);
    return point;
}

// Runs the point's action for the pet and waits for its finish (false: it never came).
bool RunAction(WalkwayPointImpl* point, WalkwayAnimal* pet, int frames = 1200) {
    bool finished = false;
    point->StartPointAction(pet, [&finished] { finished = true; });
    return FramesUntil([&finished] { return finished; }, frames) <= frames;
}

}  // namespace

TEST(WalkwayPointKinds, AUsedPointWaitsUntilThePetIsFiveReachesAwayAndAOneUseKindForGood) {
    LedPetWorld world;
    ASSERT_TRUE(world.Walk());
    auto* recover = PointAt<WalkwayPointImpl_Recover>({0, 0, 1});
    auto* catnip = PointAt<WalkwayPointImpl_Silvervine>({0, 0, 1});
    recover->OnCompletion(world.animal);
    catnip->OnCompletion(world.animal);
    EXPECT_EQ(recover->GetIrruptionRange(), 0.0f) << "no target while the pet is near";
    const int frames = FramesUntil([&] {
        return glm::distance(world.animal->transform()->position(), recover->transform()->position()) >= 10.0f;
    }, 6000);
    ASSERT_LE(frames, 6000) << "the pet walked on";
    // The distance is read from the transforms, so one more frame gives the point an update at
    // that distance, whether it updates before or after the pet within a frame.
    Frames(1);
    EXPECT_EQ(recover->GetIrruptionRange(), 2.0f) << "usable again ten metres (five reaches of 2) away";
    EXPECT_EQ(catnip->GetIrruptionRange(), 0.0f) << "a catnip plant serves once a walk";
}

TEST(WalkwayPointKinds, TheRecoverSpotFillsStaminaAndEveryActionGrantsItsGratification) {
    LedPetWorld world;
    world.TakeOver();
    WalkwayAnimal* pet = world.animal;
    auto* recover = PointAt<WalkwayPointImpl_Recover>({0, 0, 1});
    // The start of 0.8 is chosen so that the gain of 0.5 would overshoot to 1.3, which makes the
    // cap visible.
    pet->StaminaPoint(0.8f);
    const int before = pet->GratificationPoint();
    ASSERT_TRUE(RunAction(recover, pet));
    EXPECT_FLOAT_EQ(pet->StaminaPoint(), 1.0f) << "0.8 + 0.5, capped at a full gauge";
    EXPECT_EQ(pet->GratificationPoint(), before + 1);

    auto* statue = PointAt<WalkwayPointImpl_Gratification>({0, 0, 2});
    ASSERT_TRUE(RunAction(statue, pet)) << "sit, shout and idle end";
    EXPECT_EQ(pet->GratificationPoint(), before + 2);
    auto* marking = PointAt<WalkwayPointImpl_Marking>({1, 0, 0});
    ASSERT_TRUE(RunAction(marking, pet));
    EXPECT_EQ(pet->GratificationPoint(), before + 3);
}

TEST(WalkwayPointKinds, ADigSpotFindsTreasureOnlyWhenTheDrawIsBelowItsLottery) {
    engine::Random::InitState(4);
    UserData::Init();
    LedPetWorld world;
    world.record = userdatatest::UserDataTest::FirstPet();
    world.TakeOver();
    WalkwayTreasureParam row, other;
    row.groupID = 1, row.itemID = 0, row.num = 50, row.weight = 1;
    other.groupID = 2, other.itemID = 0, other.num = 7, other.weight = 1;
    // The rows differ in group and in amount, so the points gained tell which group was drawn
    // from.
    world.walkManager->_walkwayTreasure.File({row, other});
    // Both digs grant the same gratification; only the find adds the 50 points of the spot's
    // treasure group (not of its placement group).
    int gained[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* spot = PointAt<WalkwayPointImpl_Search>({0, 0, 1});
        WalkwayPointParam param;
        // A lottery of 0 can't be undercut by a draw, so the first dig finds nothing, while 100
        // makes the second dig find its treasure.
        param.type = "TREASURE", param.lottery = i == 0 ? 0.0f : 100.0f, param.treasureGroup = 1;
        // The placement group equals the second row's group. If the spot looked up its treasure by
        // placement group, the find would add 7 instead of 50.
        param.group = 2;
        spot->SetParameters(param);
        // Read anew for each dig, so the first dig's gain doesn't leak into the second.
        const int before = UserData::GetUserData().Data().point;
        ASSERT_TRUE(RunAction(spot, world.animal));
        EXPECT_FALSE(spot->_enableTreasure) << "the spot is dug";
        gained[i] = UserData::GetUserData().Data().point - before;
    }
    // The difference cancels the gratification both digs share and leaves the 50 points of the
    // find.
    EXPECT_EQ(gained[1] - gained[0], 50);
}
