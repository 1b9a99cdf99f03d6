// What interrupts the led pet's walking: the run to an event point and the reaction around the
// point's action with the purpose counts, calls and their answers, the rest and its end by a stop,
// and the services the point kinds call.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "save/UserData.h"
#include "userdata/Holdings.h"
#include "userdata/UserDataFixture.h"
#include "startup/GameRegistration.h"
#include "walk/WalkController.h"
#include "walk/WalkwayHUD.h"
#include "walk/WalkwayPointImpl.h"
#include "LedPetWorld.h"

using Morvane::WalkwayAnimal;
using Morvane::WalkwayPointImpl;
using Morvane::WalkwayPointType;
using RestState = Morvane::WalkwayAnimal::RestState;
using Tension = Morvane::WalkwayAnimal::WalkTension;
using ledpettest::Frames;
using ledpettest::FramesUntil;
using ledpettest::LedPetWorld;
using userdatatest::Changed;
using userdatatest::Counters;
using userdatatest::Held;
using userdatatest::CounterOf;
using userdatatest::Slots;

namespace {

// Helpers for putting event points in the pet's way. Both work on a pet that is already in its
// world, and ReactTo needs one that is walking, since it is the frames that carry the pet to the
// point.
class LedPetPoints : public pettest::PetMotionTest {
protected:
    // A point of `type` on the route `ahead` metres in front of the pet.
    static WalkwayPointImpl* PointAhead(LedPetWorld& world, WalkwayPointType type, float ahead) {
        engine::GameObject* object = engine::GameObject::Create("Point");
        // The route runs along z, so the point lies straight ahead of where the pet is now, not of
        // where the walk began.
        object->transform()->position(world.pet.Position() + glm::vec3(0.0f, 0.0f, ahead));
        auto* point = object->AddComponent<WalkwayPointImpl>();
        point->MyPointType = type;
        return point;
    }
    // Walks until the reaction around `point` has come and gone; false when it never did.
    static bool ReactTo(LedPetWorld& world, WalkwayPointImpl* point) {
        // Setting the target is what makes the pet run to the point; creating the point alone does
        // not.
        world.animal->SetIrruptionTarget(point);
        // FramesUntil returns the number of frames it took, and a value above the limit means the
        // condition never held. The pet gets 20 seconds to reach the point and start the reaction,
        // then 5 seconds to finish it.
        if (FramesUntil([&] { return world.animal->IsIrruption(); }, 60 * 20) > 60 * 20) return false;
        return FramesUntil([&] { return !world.animal->IsIrruption(); }, 60 * 5) <= 60 * 5;
    }
};

}  // namespace

TEST_F(LedPetPoints, ATargetedPointPullsThePetToItAndItsUseCountsTowardThePurposeUpToThePurpose) {
    engine::Random::InitState(7);
    LedPetWorld world;
    // The columns are walking range, search count and marking count, so this purpose asks for a
    // single marking point and nothing else.
    world.purpose = {0, 0, 1};
    ASSERT_TRUE(world.Walk());
    WalkwayAnimal* animal = world.animal;
    // Makes the run towards a new target certain, so the tension check below does not hang on a
    // random draw.
    animal->InterruptRun = 1.0f;
    WalkwayPointImpl* resting = PointAhead(world, WalkwayPointType::RESTING, 3.0f);
    animal->SetIrruptionTarget(resting);
    EXPECT_TRUE(animal->IsAttractPosition()) << "a target attracts any pet";
    EXPECT_TRUE(animal->EnableFinishAction());
    // The tension changes when the pet is updated, not when the target is set, so one frame has to
    // pass.
    Frames(1);
    EXPECT_EQ(animal->GetWalkTension(), Tension::HIGH) << "sure to run at a new target";
    ASSERT_TRUE(ReactTo(world, resting));
    EXPECT_EQ(animal->MarkingIrruptionCount(), 1);
    EXPECT_EQ(animal->GetIrruptionTarget(), nullptr) << "the used point is dropped";
    EXPECT_EQ(animal->GetWalkTension(), Tension::NORMAL) << "calm again at the point";
    EXPECT_NEAR(glm::distance(world.pet.Position(), resting->transform()->position()), 0.0f, 0.6f) << "it reached the point";
    EXPECT_GT(animal->IrruptionTime(), 0.0f);
    EXPECT_TRUE(animal->IsAchievedPurpose());
    // A second resting point when the count already stands at its target of 1: the reaction still
    // plays, but the count stays at 1 and does not become 2.
    WalkwayPointImpl* again = PointAhead(world, WalkwayPointType::RESTING, 3.0f);
    ASSERT_TRUE(ReactTo(world, again));
    EXPECT_EQ(animal->MarkingIrruptionCount(), 1) << "never above the purpose";
    WalkwayPointImpl* statue = PointAhead(world, WalkwayPointType::STATUE, 3.0f);
    ASSERT_TRUE(ReactTo(world, statue));
    EXPECT_EQ(animal->SearchIrruptionCount(), 0) << "other kinds count nothing";
    EXPECT_TRUE(world.UntilWalking()) << "walking on after the reaction";
}

// A purpose with a different target in each column: resting points count toward the marking
// target and catnip toward the search target, each stopping at its own, and the purpose is reached
// exactly when the last count reaches its target.
TEST_F(LedPetPoints, EachPointKindCountsTowardItsOwnTargetAndThePurposeIsReachedOnTheLastOne) {
    engine::Random::InitState(7);
    LedPetWorld world;
    // Range 1, search 3 and marking 2. The targets differ so that a count checked against the
    // wrong column would show.
    world.purpose = {1, 3, 2};
    ASSERT_TRUE(world.Walk());
    WalkwayAnimal* animal = world.animal;
    animal->InterruptRun = 1.0f;
    // The third resting point leaves marking at its target of 2. The fifth step brings search to 2
    // of 3, so the purpose is still open, and the sixth completes it.
    const struct {
        WalkwayPointType kind;
        int search, marking;
        bool reached;
    } steps[] = {
        {WalkwayPointType::RESTING, 0, 1, false},    {WalkwayPointType::RESTING, 0, 2, false},
        {WalkwayPointType::RESTING, 0, 2, false},    {WalkwayPointType::SILVERVINE, 1, 2, false},
        {WalkwayPointType::SILVERVINE, 2, 2, false}, {WalkwayPointType::SILVERVINE, 3, 2, true},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        // ReactTo returns once the reaction is over, so each new point is placed 3 m ahead of
        // where the last one left the pet.
        ASSERT_TRUE(ReactTo(world, PointAhead(world, steps[i].kind, 3.0f)));
        EXPECT_EQ(animal->SearchIrruptionCount(), steps[i].search);
        EXPECT_EQ(animal->MarkingIrruptionCount(), steps[i].marking);
        // The range target of 1 is met from the first step on, so only the two counts decide when
        // the purpose is reached.
        EXPECT_GE(animal->TotalWalkRange(), 1.0f);
        EXPECT_EQ(animal->IsAchievedPurpose(), steps[i].reached);
    }
}

TEST_F(LedPetPoints, TheFinishButtonDropsATargetOnlyWhenThereIsOneAndATapIsKeptForThePlacement) {
    LedPetWorld world;
    world.TakeOver();
    WalkwayAnimal* animal = world.animal;
    // No frame runs in this test, so the pet never gets to the bush and only the request flags
    // change.
    WalkwayPointImpl* point = PointAhead(world, WalkwayPointType::BUSH, 10.0f);
    // The point exists but is not yet the pet's target, so the button has nothing to drop.
    animal->CallFinishActionControl();
    EXPECT_FALSE(animal->IsFinishIrruption()) << "nothing to drop";
    animal->SetIrruptionTarget(point);
    animal->CallFinishActionControl();
    EXPECT_TRUE(animal->IsFinishIrruption());
    // Dropping a target and finishing an action are separate requests; the button raises only the
    // first one here.
    EXPECT_FALSE(animal->IsFinishAction());
    animal->ClearFinishIrruption();
    EXPECT_FALSE(animal->IsFinishIrruption());
    animal->SetIndicateTarget({120.0f, 340.0f});
    EXPECT_TRUE(animal->IsIndicateTarget());
    // The tapped position is kept as given, with 0 filled in for z.
    EXPECT_EQ(animal->IndicateTargetPoint(), glm::vec3(120.0f, 340.0f, 0.0f));
    animal->ClearIndicateTarget();
    EXPECT_FALSE(animal->IsIndicateTarget());
}

TEST_F(LedPetPoints, ACallBeforeThePetIsWillingOnlyRestartsThePauseAndAWillingPetTurnsAndShouts) {
    // Willingness is drawn at random, so the seed keeps the waiting times of this test the same on
    // each run.
    engine::Random::InitState(12);
    LedPetWorld world;
    ASSERT_TRUE(world.Walk());
    WalkwayAnimal* animal = world.animal;
    // While this timer is above zero the pet is not yet willing to answer.
    ASSERT_GT(animal->JoyfulTime(), 0.0f);
    ASSERT_TRUE(animal->IsAddressAction());
    animal->CallActionControl();
    EXPECT_FALSE(animal->IsAddressCamera()) << "not willing yet: refused";
    // Even a refused call sets the pause back to its full 5 seconds, so calling too early makes
    // the player wait longer.
    EXPECT_FLOAT_EQ(animal->AdressInterval(), 5.0f) << "the call pause restarts";
    EXPECT_FLOAT_EQ(animal->GetAddressIntervalPercent(), 1.0f);
    // One second of the five passes: (5 - 1) / 5 = 0.8.
    Frames(60);
    EXPECT_NEAR(animal->GetAddressIntervalPercent(), 0.8f, 0.01f);
    // Wait out both timers, then call.
    ASSERT_LT(FramesUntil([&] { return animal->JoyfulTime() <= 0.0f && animal->AdressInterval() <= 0.0f; }, 60 * 25), 60 * 25);
    // Read just before the call, so points earned during the long wait are not mistaken for the
    // answer's point.
    int before = animal->GratificationPoint();
    animal->CallActionControl();
    EXPECT_TRUE(animal->IsAddressCamera()) << "willing: it turns to the camera";
    // The point and the new willingness are checked only after the pet has turned away from the
    // camera again, when the answer is over.
    ASSERT_LT(FramesUntil([&] { return !animal->IsAddressCamera(); }, 60 * 10), 60 * 10);
    EXPECT_EQ(animal->GratificationPoint(), before + 1) << "the answer is worth a point";
    EXPECT_GT(animal->JoyfulTime(), 9.0f) << "willingness drawn anew";
    EXPECT_TRUE(world.UntilWalking()) << "and it walks on";
}

TEST_F(LedPetPoints, ARestingPetShoutsAtACallAndAStopEndsTheRestWithTheFollowingCamera) {
    engine::Random::InitState(4);
    LedPetWorld world;
    ASSERT_TRUE(world.Walk());
    WalkwayAnimal* animal = world.animal;
    animal->CallRestActionControl(false);
    // The pet does not rest at once: it first passes through STOPWAIT and gets up to 300 frames to
    // settle into REST.
    EXPECT_EQ(animal->GetRestState(), RestState::STOPWAIT);
    ASSERT_LT(FramesUntil([&] { return animal->GetRestState() == RestState::REST; }, 300), 300);
    EXPECT_FALSE(animal->IsStateTired());
    int before = animal->GratificationPoint();
    // This test waits out neither of the call timers first, unlike the walking pet above; the rest
    // state is reached and the call follows directly.
    animal->CallActionControl();
    // Two and a half seconds for the shout to play and its point to be added.
    Frames(150);
    EXPECT_EQ(animal->GratificationPoint(), before + 1) << "the seated pet answers the call";
    float rested = animal->RestTime();
    Frames(60);
    // RestTime counts seconds, so 60 frames add about 1.0, and the shout before did not stop the
    // clock.
    EXPECT_NEAR(animal->RestTime() - rested, 1.0f, 0.02f);
    animal->StopWalkway();
    // Checked without a frame in between: StopWalkway itself leaves the rest and takes the camera
    // out of its rest mode.
    EXPECT_EQ(animal->GetRestState(), RestState::NONE) << "a stop ends the rest at once";
    EXPECT_FALSE(world.walkCamera->IsRestCamera());
    EXPECT_TRUE(animal->IsQuitWaltway());
    EXPECT_FALSE(animal->IsDashAction());
    EXPECT_FALSE(animal->IsRestAction()) << "no rest while the walk is stopped";
    // Asking for a rest with the other argument is refused as well once the walk is stopped.
    animal->CallRestActionControl(true);
    EXPECT_EQ(animal->GetRestState(), RestState::NONE);
}

TEST_F(LedPetPoints, PointServicesRefillStaminaDirtyThePetAndHandOutCatPowder) {
    Morvane::UserData::Init();
    LedPetWorld world;
    // The world's pet uses the first pet's record from the user data, so the cleanliness changed
    // below can be read back from that record.
    world.record = userdatatest::UserDataTest::FirstPet();
    world.TakeOver();
    WalkwayAnimal* animal = world.animal;
    // The same name sets and reads the gauge: 0.3 + 0.5 gives 0.8, and another 0.5 would give 1.3
    // but stops at 1.
    animal->StaminaPoint(0.3f);
    animal->StaminaRecover(0.5f);
    EXPECT_FLOAT_EQ(animal->StaminaPoint(), 0.8f);
    animal->StaminaRecover(0.5f);
    EXPECT_FLOAT_EQ(animal->StaminaPoint(), 1.0f) << "never above a full gauge";
    int powder = Morvane::UserData::GetUserData().Data().catPowder;
    animal->GetCatPowder();
    EXPECT_EQ(Morvane::UserData::GetUserData().Data().catPowder, powder + 1);
    world.record->Data().clean = 0.9f;
    // The amount is taken off the cleanliness, 0.9 - 0.4 = 0.5. The false leaves the demerit timer
    // at zero.
    animal->DirtyAnimalBody(0.4f, false);
    EXPECT_FLOAT_EQ(world.record->Data().clean, 0.5f);
    EXPECT_FLOAT_EQ(animal->RemainDirtyDemeritTime(), 0.0f) << "dirt without a demerit";
    EXPECT_FLOAT_EQ(animal->GetTreasureCollection(), 0.0f) << "no personality row loaded";
    animal->GetTreasure(0);  // no manager's lottery without its tables: nothing
    // Still only the one powder from GetCatPowder: a treasure without its tables adds nothing.
    EXPECT_EQ(Morvane::UserData::GetUserData().Data().catPowder, powder + 1);
}

TEST_F(LedPetPoints, AStopDuringARestGivesTheDashButtonBackForWalkingOn) {
    // The HUD template below names its components by type, so the types have to be registered
    // before it is instantiated.
    Morvane::RegisterGameTypes();
    engine::Random::InitState(4);
    LedPetWorld world;
    engine::GameObject* hudObject = engine::GameObject::Create("WalkwayHUD", world.manager);
    auto* hud = hudObject->AddComponent<Morvane::WalkwayHUD>();
    // The smallest HUD that serves the test: a WalkButton whose dashButton refers to the child
    // "Dash", and the WalkController through which the test reaches it.
    hud->WalkwayHUDObject = std::make_shared<engine::TemplateAsset>(
        "UIWalk",
        nlohmann::json{{"name", "UIWalk"},
                       {"components", nlohmann::json::array({{{"type", "WalkButton"}, {"fields", {{"dashButton", {{"$ref", "Dash"}}}}}},
                                                             {{"type", "WalkController"}}})},
                       {"children", nlohmann::json::array({{{"name", "Dash"}, {"components", {{{"type", "LongTapButton"}}}}}})}});
    // The HUD makes its controller from the template while frames run, so the controller is looked
    // up only afterwards.
    Frames(2);
    ASSERT_NE(hud->WalkHUDController(), nullptr);
    Morvane::WalkButton* buttons = hud->WalkHUDController()->GetWalkButton();
    ASSERT_NE(buttons, nullptr);
    ASSERT_TRUE(buttons->dashButton);
    ASSERT_TRUE(world.Walk());
    WalkwayAnimal* animal = world.animal;
    animal->CallRestActionControl(false);
    // The button is switched off by the call itself, before the pet has even come to a stop.
    EXPECT_FALSE(buttons->dashButton->interactable()) << "the rest hides the controls";
    ASSERT_LT(FramesUntil([&] { return animal->GetRestState() == RestState::REST; }, 300), 300);
    animal->StopWalkway();  // the purpose reached or the quit while resting
    // The stop gives the button back immediately. If it stayed off, the player could walk on but
    // not dash.
    EXPECT_TRUE(buttons->dashButton->interactable()) << "back for walking on";
    // Walking on takes both calls, one for the pet and one for the controller that leads the walk.
    animal->StartWalkway(false);
    world.controller->StartWalkway(nullptr);
    EXPECT_TRUE(world.UntilWalking());
}

// Each treasure item goes into its own slot with the row's count: item 0 the points, items 1 to 3
// the three ticket kinds in order; catnip into its own.
TEST_F(LedPetPoints, ATreasureIsPaidIntoTheSlotItsItemNamesWithTheRowsCount) {
    Morvane::UserData::Init();
    LedPetWorld world;
    world.record = userdatatest::UserDataTest::FirstPet();
    world.TakeOver();
    WalkwayAnimal* animal = world.animal;
    // Each count is different, so a treasure paid into a neighbouring slot, or with another row's
    // count, cannot pass by chance.
    const struct {
        int item, num;
        Slots paid;
    } cases[] = {{0, 40, {{"points", 40}}}, {1, 2, {{"ticket 0", 2}}}, {2, 3, {{"ticket 1", 3}}}, {3, 4, {{"ticket 2", 4}}}};
    std::vector<Morvane::WalkwayTreasureParam> rows;
    for (int group = 0; group < static_cast<int>(std::size(cases)); ++group)
        rows.push_back({.groupID = group, .itemID = cases[group].item, .num = cases[group].num, .weight = 1});
    // Each group holds a single row, so the weighted draw has only one candidate and the test
    // needs no random seed.
    world.walkManager->_walkwayTreasure.File(rows);
    for (int group = 0; group < static_cast<int>(std::size(cases)); ++group) {
        // Taken again for each treasure, so the comparison shows that one payment alone. Changed
        // lists the slots that differ, so a payment into a second slot would fail too.
        const Slots before = Held();
        animal->GetTreasure(group);
        EXPECT_EQ(Changed(before, Held()), cases[group].paid) << "item " << cases[group].item;
    }
    const Slots before = Held();
    animal->GetCatPowder();
    EXPECT_EQ(Changed(before, Held()), (Slots{{"catnip", 1}}));
}

// Each purpose pays its own walk row when it is reached (catnip points row 2, resting points row 3,
// the distance row 1), and the walk's end adds each count to its own counter: purposes of one
// catnip point and two resting points give counts that differ.
TEST_F(LedPetPoints, EachPurposePaysItsOwnRowAndTheEndCountsEachKindOfPointInItsOwnCounter) {
    engine::Random::InitState(7);
    Morvane::UserData::Init();
    userdatatest::CountEveryAchievement();
    // param0 is the row number that a purpose looks up among the Walk rows, and pointBase is what
    // it pays.
    auto row = [](int param0, int points) {
        return Morvane::Json{{"type", static_cast<int>(Morvane::PointActionType::Walk)}, {"param0", param0}, {"param1", 0},
                    {"pointBase", points}};
    };
    // The amounts 13, 7 and 11 differ, so the points received tell which row was paid.
    userdatatest::StoreTable("PointTableParam", Morvane::Json::array({row(0, 0), row(1, 13), row(2, 7), row(3, 11)}));
    LedPetWorld world;
    world.record = userdatatest::UserDataTest::FirstPet();
    // A range of 1000 keeps the distance purpose out of reach while the points are visited, so it
    // cannot pay in the middle of those checks.
    world.purpose = {1000, 1, 2};
    ASSERT_TRUE(world.Walk());
    WalkwayAnimal* animal = world.animal;
    animal->InterruptRun = 1.0f;

    Slots before = Held();
    ASSERT_TRUE(ReactTo(world, PointAhead(world, WalkwayPointType::SILVERVINE, 3.0f)));
    EXPECT_EQ(Changed(before, Held()), (Slots{{"points", 7}})) << "the one catnip point reached its purpose";
    before = Held();
    ASSERT_TRUE(ReactTo(world, PointAhead(world, WalkwayPointType::RESTING, 3.0f)));
    EXPECT_EQ(Changed(before, Held()), Slots{}) << "one resting point of two";
    ASSERT_TRUE(ReactTo(world, PointAhead(world, WalkwayPointType::RESTING, 3.0f)));
    // The second resting point meets the target of 2, and row 3 pays once; the first one paid
    // nothing.
    EXPECT_EQ(Changed(before, Held()), (Slots{{"points", 11}}));

    // The distance purpose a few metres beyond what was walked, reached by the next step.
    animal->_walkwayPurpose.range = static_cast<int>(animal->WalkPurposeWalk()) + 5;
    before = Held();
    // The new range lies at most 5 beyond the distance walked, so a step of 10 is sure to pass it.
    // With 12.4 walked, for example, the range becomes 17 and the step would lead to 22.4.
    animal->BookkeepingStep(10.0f, 0.01f);
    EXPECT_EQ(Changed(before, Held()), (Slots{{"points", 13}}));
    const float walked = animal->WalkPurposeWalk();
    // The walked distance stops at the range and does not keep the surplus of the step.
    EXPECT_FLOAT_EQ(walked, static_cast<float>(animal->_walkwayPurpose.range));

    // Read after the purposes were paid and before the walk ends, so the difference is what
    // FinishWalkway adds.
    const Counters counted = userdatatest::AchievementCounters();
    animal->FinishWalkway();
    EXPECT_EQ(Changed(counted, userdatatest::AchievementCounters()),
              (Counters{{CounterOf(Morvane::AchievementType::ExploreGetCatPowder), 1}, {CounterOf(Morvane::AchievementType::ExploreResting), 2}}));
    // The distance has a counter of its own, which receives the capped distance rather than the
    // full length of the last step.
    EXPECT_FLOAT_EQ(userdatatest::WalkedCounter(), walked);
}
