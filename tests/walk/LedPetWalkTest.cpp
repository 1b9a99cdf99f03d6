// The led pet: tension phases, the late heading, dash, stamina and tiredness, the bookkeeping of
// distance, gratification and rewards, and the ground under its feet.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/Time.h"
#include "userdata/UserDataFixture.h"
#include "walk/WalkwayAnimalAnimation.h"
#include "walk/WalkwayPointImpl.h"
#include "LedPetWorld.h"

using Morvane::WalkwayAnimal;
using Tension = Morvane::WalkwayAnimal::WalkTension;
using ledpettest::Frames;
using ledpettest::FramesUntil;
using ledpettest::LedPetWorld;

namespace {

// Runs the led pet in a headless walk built by LedPetWorld and checks what comes out over
// simulated time. A test either walks, with frames moving the pet and button presses written
// straight into the controller's command, or only takes the pet over and feeds distance and time
// by hand for exact sums. World data such as the record and the purpose must be set before the
// take-over, which hands them to the pet. Tests whose course depends on random draws seed the
// generator before the world is built.
class LedPetWalk : public pettest::PetMotionTest {};

}  // namespace

TEST_F(LedPetWalk, TheMoveSitsTheCatAfterTheTakeOverAndFindsItsFeetTheCameraAndTheGround) {
    LedPetWorld world;
    world.TakeOver();
    WalkwayAnimal* animal = world.animal;
    ASSERT_NE(animal, nullptr);
    Frames(60);
    EXPECT_TRUE(animal->IsQuitSit()) << "the pet waits seated until the walk starts";
    EXPECT_TRUE(world.pet.In("Blend_Sit")) << "sitting";
    ASSERT_EQ(animal->FrontFoots().size(), 2u);
    ASSERT_EQ(animal->BackFoots().size(), 2u);
    for (const auto& foot : animal->FrontFoots()) EXPECT_TRUE(foot);
    for (const auto& foot : animal->BackFoots()) EXPECT_TRUE(foot);
    EXPECT_NE(animal->GetAnimationAttachment(), nullptr) << "the walk's own animation attachment is installed";
    EXPECT_EQ(animal->MainCameraTransform(), world.walkCamera->MainCameraTransform());
    EXPECT_NE(animal->MainCameraTransform(), nullptr);
    EXPECT_EQ(animal->MainCamera(), engine::Camera::main());
    EXPECT_TRUE(animal->IsMale());
    // The pet was given a pointer to the world's own list at the take-over, so that list shows
    // what was added. The floor is in it from the start, and neither call may make it longer.
    animal->AddSceneCollider(world.floorCollider);
    animal->AddSceneCollider(nullptr);
    EXPECT_EQ(world.colliders.size(), 1u) << "a listed or missing collider is not added again";
}

TEST_F(LedPetWalk, WalkingFollowsTheRouteCountsTheDistanceAndGivesOnePointPerTenMetres) {
    engine::Random::InitState(11);
    LedPetWorld world;
    ASSERT_TRUE(world.Walk());
    // 30 s at 0.75 m/s is at most about 22 m of calm walking, well inside the default route of 30
    // points 3 m apart, so its end plays no part.
    Frames(60 * 30);
    WalkwayAnimal* animal = world.animal;
    EXPECT_GT(animal->TotalWalkRange(), 10.0f) << "half a minute at 0.75 m/s, minus the tension phases";
    // The default route runs from the origin straight along +z, which makes the pet's z the
    // distance walked.
    EXPECT_NEAR(animal->TotalWalkRange(), world.pet.Position().z, 1.0f) << "route distance is the distance walked along it";
    EXPECT_LT(std::abs(world.pet.Position().x), 1.5f) << "the pet stays on the road";
    // The cast cuts off the started unit: 19.9 m gives 1 point, not 2.
    EXPECT_EQ(animal->GratificationPoint(), static_cast<int>(animal->TotalWalkRange() / 10.0f))
        << "one point per 10 m of walking";
    EXPECT_NEAR(world.pet.Position().y, 0.0f, 0.02f) << "on the floor";
}

TEST_F(LedPetWalk, EveryTensionPhaseLastsOneTimerAndIsFollowedByACalmOne) {
    engine::Random::InitState(5);
    LedPetWorld world;
    ASSERT_TRUE(world.Walk());
    // Neighbouring frames with the same tension are merged, so two entries in a row always differ,
    // and a pull that turned straight into a lag would show up as such.
    std::vector<std::pair<Tension, int>> phases;  // tension and its length in frames
    for (int frame = 0; frame < 60 * 600; ++frame) {
        Tension t = world.animal->GetWalkTension();
        if (phases.empty() || phases.back().first != t) phases.push_back({t, 0});
        ++phases.back().second;
        Frames(1);
    }
    int pulls = 0, lags = 0;
    // The first and last phases are left out because the sampling may cut them short. The bound
    // also guarantees that the entry after each checked phase exists.
    for (size_t i = 1; i + 1 < phases.size(); ++i) {
        if (phases[i].first == Tension::NORMAL) continue;
        (phases[i].first == Tension::HIGH ? pulls : lags)++;
        EXPECT_EQ(phases[i + 1].first, Tension::NORMAL) << "phase " << i;
        // The limits are 3 s and 5 s in frames, 180 and 300, with a little slack because a phase
        // is sampled once per frame.
        EXPECT_GE(phases[i].second, 3 * 60 - 1) << "a pull or lag lasts 3 to 5 s";
        EXPECT_LE(phases[i].second, 5 * 60 + 2);
    }
    EXPECT_GT(pulls, 0) << "ten minutes of walking see the pet pull";
    EXPECT_GT(lags, 0) << "and lag";
}

TEST_F(LedPetWalk, DashingSpendsTheGaugeInTenSecondsThenThePetIsTiredAndRecoversAtHalfRate) {
    engine::Random::InitState(2);
    LedPetWorld world;
    ASSERT_TRUE(world.Walk());
    WalkwayAnimal* animal = world.animal;
    // The dash needs a calm pet, since a press during a pull only calms it and starts no dash.
    ASSERT_EQ(animal->GetWalkTension(), Tension::NORMAL);
    std::vector<float> seen;
    animal->OnStaminaChanged = [&](float v) { seen.push_back(v); };
    // The hold stays set while the gauge runs down, so it is the empty gauge and not a release
    // that ends the dash.
    world.controller->_command.DashHold = true;
    ASSERT_LT(FramesUntil([&] { return animal->IsActionDash(); }, 10), 10);
    int frames = FramesUntil([&] { return animal->StaminaPoint() == 0.0f; }, 60 * 12);
    EXPECT_NEAR(frames, 60 * 10, 3) << "10 % of the gauge per second";
    EXPECT_GT(animal->DashRange(), 10.0f) << "dashing at 1.7 m/s";
    ASSERT_LT(FramesUntil([&] { return !animal->IsActionDash(); }, 30), 30) << "no stamina, no further dash";
    // The release comes after the dash has already ended, so the button is no longer held during
    // the recovery.
    world.controller->_command.DashReset = true;
    EXPECT_TRUE(animal->IsStateTired());
    EXPECT_FALSE(animal->IsDashAction());
    Frames(60);
    EXPECT_NEAR(animal->StaminaPoint(), 0.0f, 0.01f) << "recovery waits a second after the dash";
    // With the one-second wait already over, 4 s at 5 % per second give 0.2.
    Frames(60 * 4);
    EXPECT_NEAR(animal->StaminaPoint(), 0.2f, 0.02f) << "tired: 5 % per second";
    // About 5 of the 10 tired seconds have passed in the two waits above, which leaves 5 s, or 300
    // frames.
    int tired = FramesUntil([&] { return !animal->IsStateTired(); }, 60 * 10);
    EXPECT_NEAR(tired, 60 * 5, 3) << "tired for 10 s after the dash";
    // The gain is measured from here because the gauge already holds what it recovered while the
    // pet was tired.
    float before = animal->StaminaPoint();
    Frames(60);
    EXPECT_NEAR(animal->StaminaPoint() - before, 0.1f, 0.01f) << "rested from tiredness: 10 % per second";
    EXPECT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.back(), animal->StaminaPoint()) << "every change is announced";
}

TEST_F(LedPetWalk, ADashEndedBeforeTheGaugeIsEmptyNeverTiresThePet) {
    engine::Random::InitState(2);
    LedPetWorld world;
    ASSERT_TRUE(world.Walk());
    WalkwayAnimal* animal = world.animal;
    world.controller->_command.DashHold = true;
    // Five seconds at 10 % per second spend half the gauge, so the pet is released well before it
    // would tire.
    Frames(60 * 5);
    world.controller->_command.DashReset = true;
    Frames(30);
    EXPECT_FALSE(animal->IsActionDash());
    EXPECT_FALSE(animal->IsStateTired());
    // Half a second after the release the recovery is still waiting, so the gauge stands where the
    // dash left it.
    EXPECT_NEAR(animal->StaminaPoint(), 0.5f, 0.03f);
    // The rest of the wait takes about 0.5 s, and the 2.5 s left add about 0.25. The check at 0.6
    // leaves ample room.
    Frames(60 * 3);
    EXPECT_GT(animal->StaminaPoint(), 0.6f) << "recovering at 10 % per second after the wait";
}

TEST_F(LedPetWalk, ADashPressWhileThePetPullsOnlyCalmsItAndNoDashStartsUntilTheButtonIsPressedAgain) {
    engine::Random::InitState(2);
    LedPetWorld world;
    ASSERT_TRUE(world.Walk());
    WalkwayAnimal* animal = world.animal;
    // A point far ahead, targeted by a pet that is sure to run at it, makes it pull.
    engine::GameObject* far = engine::GameObject::Create("Point");
    // 80 m lies within the 87 m of the default route and far enough ahead that the pet cannot
    // reach it during the test.
    far->transform()->position({0.0f, 0.0f, 80.0f});
    auto* point = far->AddComponent<Morvane::WalkwayPointImpl>();
    // A chance of 1 takes the random draw out of the decision to run at the point.
    animal->InterruptRun = 1.0f;
    animal->SetIrruptionTarget(point);
    Frames(2);
    ASSERT_EQ(animal->GetWalkTension(), Tension::HIGH);
    EXPECT_TRUE(world.lead->IsLongTension()) << "the lead goes long with the pull";
    // The pull moves at the dash speed although the player started no dash.
    EXPECT_FLOAT_EQ(animal->GetWalkSpeed(), animal->DashSpeed);
    world.controller->_command.DashHold = true;
    // Half a second of holding covers both effects: the pull ends, and the stop state then keeps
    // the same press from turning into a dash.
    Frames(30);
    EXPECT_EQ(animal->GetWalkTension(), Tension::NORMAL) << "the press calms the pet";
    EXPECT_FALSE(world.lead->IsLongTension());
    EXPECT_TRUE(animal->IsStopTension());
    EXPECT_FALSE(animal->IsActionDash()) << "holding on starts no dash";
    // The release clears the stop state; without it the next hold would still count as the old
    // press.
    world.controller->_command.DashReset = true;
    Frames(2);
    EXPECT_FALSE(animal->IsStopTension());
    world.controller->_command.DashHold = true;
    EXPECT_LT(FramesUntil([&] { return animal->IsActionDash(); }, 10), 10) << "a new press dashes";
}

// No frame runs after the take-over, so only the steps given by hand move the distance and the
// demerit time.
TEST_F(LedPetWalk, DirtStopsGratificationForItsTimeWhileTheCountersRunOn) {
    Morvane::UserData::Init();
    LedPetWorld world;
    world.TakeOver();
    WalkwayAnimal* animal = world.animal;
    world.record->Data().clean = 1.0f;
    animal->DirtyAnimalBody(0.25f, true);
    EXPECT_FLOAT_EQ(world.record->Data().clean, 0.75f);
    EXPECT_FLOAT_EQ(animal->RemainDirtyDemeritTime(), animal->DirtyDemeritTime);
    // 15 m passes the 10 m mark during the demerit. That point is lost and not paid later.
    animal->BookkeepingStep(15.0f, 0.1f);
    animal->IncreaseGratificationPoint(3);
    EXPECT_EQ(animal->GratificationPoint(), 0) << "nothing during the demerit";
    // A step without distance runs the demerit out and leaves the walked total at 15 m.
    animal->BookkeepingStep(0.0f, 10.0f);
    EXPECT_FLOAT_EQ(animal->RemainDirtyDemeritTime(), 0.0f);
    animal->BookkeepingStep(4.0f, 0.1f);
    EXPECT_EQ(animal->GratificationPoint(), 0) << "the counter ran on during the demerit: 19 m walked";
    // 19 + 2 = 21 m passes the 20 m mark, so exactly one point is given and the lost one does not
    // come with it.
    animal->BookkeepingStep(2.0f, 0.1f);
    EXPECT_EQ(animal->GratificationPoint(), 1) << "the next point comes one unit later, at 20 m";
    animal->DirtyAnimalBody(0.0f, true);
    EXPECT_FLOAT_EQ(animal->RemainDirtyDemeritTime(), 0.0f) << "no dirt, no demerit";
}

TEST_F(LedPetWalk, RewardsGoToThePetOnceForTheDistanceAndPerGratificationPointWithAMoodStepPerFive) {
    Morvane::UserData::Init();
    using userdatatest::StoreTable;
    using Morvane::Json;
    // The high limits and the factors of 1 keep caps and corrections out of the sums, so exp and
    // mood can be read straight from the base values below.
    StoreTable("AnimalControlParam", userdatatest::ControlTable({{"expLimitPerDay", 100000}, {"moodExpCorrect", {1, 1, 1, 1, 1}}}));
    StoreTable("LevelTableParam", Json{{"exp", {100000, 100000}}, {"pointCorrect", {0.0}}, {"ticketCorrect", {0.0}}});
    auto row = [](int param0, int exp) { return Json{{"type", 7}, {"param0", param0}, {"param1", 0}, {"expBase", exp}, {"expAdd", 0}}; };
    // Each row pays a different power of ten, so the exp total tells which rows paid and how
    // often. Here 101 means the distance row once and the gratification row once, and the rows of
    // 1000 and 10000 never appear.
    StoreTable("PointTableParam", Json::array({row(0, 1), row(1, 100), row(2, 1000), row(3, 10000)}));
    StoreTable("MoodTableParam", Json::array({Json{{"type", 7}, {"param0", 0}, {"basePoint", 1}},
                                              Json{{"type", 7}, {"param0", 1}, {"basePoint", 10}}}));
    auto record = userdatatest::UserDataTest::FirstPet();
    // Mood and exp start from known values because the checks below compare totals, not gains.
    record->Data().mood = Morvane::AnimalMood::Normal;
    record->Data().moodVal = 0;
    record->Data().exp = 0;
    LedPetWorld world;
    // The world's own record is replaced before the take-over, which passes the record and the
    // purpose on to the pet.
    world.record = record;
    world.purpose = {5, 0, 0};
    world.TakeOver();
    WalkwayAnimal* animal = world.animal;
    animal->BookkeepingStep(6.0f, 0.1f);
    EXPECT_EQ(record->Data().exp, 100) << "the distance purpose";
    EXPECT_FLOAT_EQ(record->Data().moodVal, 10.0f);
    // 12 m in all passes the 10 m mark once. The purpose of 5 m was paid on the first step and is
    // not paid again.
    animal->BookkeepingStep(6.0f, 0.1f);
    EXPECT_EQ(record->Data().exp, 101) << "no second distance reward; one gratification point at 10 m";
    animal->IncreaseGratificationPoint(3);
    EXPECT_EQ(record->Data().exp, 104) << "the amount is the correction factor";
    EXPECT_FLOAT_EQ(record->Data().moodVal, 10.0f) << "4 points: no multiple of 5 passed";
    animal->IncreaseGratificationPoint(2);
    EXPECT_FLOAT_EQ(record->Data().moodVal, 11.0f) << "4 + 2 passes 5";
    // The points fall from 6 to 5. Landing on a multiple of 5 from above gives no mood step.
    animal->IncreaseGratificationPoint(-1);
    EXPECT_EQ(record->Data().exp, 106) << "a loss pays nothing";
    EXPECT_FLOAT_EQ(record->Data().moodVal, 11.0f) << "and takes no mood";
    // The gain starts exactly on 5, whose step was already paid, so only reaching 10 counts.
    animal->IncreaseGratificationPoint(5);
    EXPECT_FLOAT_EQ(record->Data().moodVal, 12.0f) << "5 + 5 passes 10 once";
}

TEST_F(LedPetWalk, TheBodyFollowsTheSlopeUnderItsFeetAndKeepsItsHeightWithoutGround) {
    LedPetWorld world;
    world.TakeOver();
    WalkwayAnimal* animal = world.animal;
    Frames(60);  // seated: the pose is kept
    // A ramp rising toward the front feet: front hit 0.03 m above the back one over 0.3 m.
    world.floor->transform()->rotation(engine::Euler({-std::atan2(0.03f, 0.3f) * 57.29578f, 0.0f, 0.0f}));
    // The floor box is 1 m high, so a centre at -0.5 puts its top at about 0, under the feet.
    world.floor->transform()->position({0.0f, -0.5f, 0.0f});
    glm::vec3 before = world.pet.Position();
    // The ramp is already in place, so it is the seated state alone that keeps the height.
    animal->FollowGround();
    EXPECT_FLOAT_EQ(world.pet.Position().y, before.y) << "a seated pet keeps its height";
    world.Start();
    // The slope is followed only once the pet has stood up, so the check has to wait for it.
    ASSERT_LT(FramesUntil([&] { return !animal->IsQuitSit(); }, 120), 120) << "stood up";
    animal->FollowGround();
    float pitch = engine::EulerAngles(world.pet.object->transform()->rotation()).x;
    // The angle can come back as 354.3 instead of -5.7, so it is brought into the signed range
    // before the comparison.
    if (pitch > 180.0f) pitch -= 360.0f;
    EXPECT_NEAR(pitch, -std::atan2(0.03f, 0.3f) * 57.29578f, 0.5f) << "nose up by the slope";
    // The pet reads this same list through its pointer, so emptying it takes the ground away at
    // once.
    world.colliders.clear();
    glm::vec3 at = world.pet.Position();
    // Lifting the pet by 0.4 m makes a pull down to the old floor visible, which an unmoved pet
    // would not show.
    world.pet.object->transform()->position(at + glm::vec3(0.0f, 0.4f, 0.0f));
    animal->FollowGround();
    EXPECT_FLOAT_EQ(world.pet.Position().y, at.y + 0.4f) << "without ground colliders the height stays";
}
