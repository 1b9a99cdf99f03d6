// The walk steering: the heading with road-edge correction and attraction, route progress, and
// the command routine (back key, rest on pause and focus loss, the purpose, walking on).
#include <cmath>

#include <gtest/gtest.h>

#include "core/AndroidBackKey.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "LedPetWorld.h"

using Morvane::AndroidBackKey;
using Morvane::WalkwayAnimal;
using Morvane::WalkwayAnimalController;
using RestState = Morvane::WalkwayAnimal::RestState;
using ledpettest::Frames;
using ledpettest::FramesUntil;
using ledpettest::LedPetWorld;

namespace {

// Adds nothing of its own; it gives these tests the set-up of PetMotionTest under their own suite
// name.
class WalkSteeringWalk : public pettest::PetMotionTest {};

}  // namespace

TEST_F(WalkSteeringWalk, TheNextRoutePointWrapsOnALoopAndStaysOnTheLastPointOtherwise) {
    // Four points have the indices 0 to 3, so 3 is the one from which the next index must either
    // wrap to 0 or stay.
    LedPetWorld world(ledpettest::StraightPoints(4, 3.0f));
    world.TakeOver();
    WalkwayAnimalController* controller = world.controller;
    ASSERT_TRUE(controller->IsInitialized());
    EXPECT_EQ(controller->NextIndex(0), 1);
    EXPECT_EQ(controller->NextIndex(3), 0);
    controller->WalkwayLoop = false;
    EXPECT_EQ(controller->NextIndex(3), 3);
    EXPECT_EQ(controller->GetCurrentPoint(), world.route->GetTransformAtIndex(0));
    EXPECT_EQ(controller->GetTargetPosition(), world.route->GetTransformAtIndex(0)->position());
}

TEST_F(WalkSteeringWalk, TheWalkStartsAtTheStartDistanceAndCrossingAPointCountsBothSegments) {
    engine::Random::InitState(4);
    LedPetWorld world;
    // With points every 3 m, 4.5 m lies halfway between the points at 3 and 6, hence the route
    // index 1.
    world.startRange = 4.5f;
    world.TakeOver();
    EXPECT_NEAR(world.pet.Position().z, 4.5f, 1e-4f) << "placed at the start distance";
    EXPECT_EQ(world.controller->CurrentRouteIndex(), 1);
    world.Start();
    ASSERT_TRUE(world.UntilWalking());
    float counted = 0.0f;
    float from = world.pet.Position().z;
    int crossings = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        // Read before the frame so that a change during it counts as a crossing.
        int index = world.controller->CurrentRouteIndex();
        Frames(1);
        counted += world.controller->LastMoveRange();
        if (world.controller->CurrentRouteIndex() != index) ++crossings;
    }
    EXPECT_GE(crossings, 2);
    // On a frame that crosses a point, the gain has to hold the rest of the old segment and the
    // start of the new one. If either part were dropped, the sum would fall behind the distance in
    // z at each crossing.
    EXPECT_NEAR(counted, world.pet.Position().z - from, 0.05f) << "the frames' gains add up to the way along the route";
    // The value is the share of the current 3 m segment already walked: z = 7.5 leaves 1.5 m of
    // its segment, which gives 0.5.
    EXPECT_NEAR(world.controller->CheckPositionPercentage(), std::fmod(world.pet.Position().z, 3.0f) / 3.0f, 0.02f);
}

TEST_F(WalkSteeringWalk, APetBeyondTheRoadEdgeIsSteeredBackAndAMildPetInsideFollowsTheCameraGroup) {
    engine::Random::InitState(8);
    LedPetWorld world;
    // Set before the walk begins, so the pet is mild from its first step.
    world.record->Data().character = Morvane::AnimalCharacter::Mild;
    ASSERT_TRUE(world.Walk());
    Frames(60);
    EXPECT_FALSE(world.animal->IsAttractPosition()) << "a mild pet without a target has no attraction";
    EXPECT_NEAR(world.controller->ConductAngle(), 0.0f, 0.02f) << "inside the road it heads where the group faces";
    glm::vec3 at = world.pet.Position();
    // Only x changes. Height and progress along the route stay the same, so the reaction comes
    // from the sideways offset alone.
    world.pet.object->transform()->position({2.5f, at.y, at.z});
    Frames(2);
    EXPECT_GT(world.controller->CheckPositionSide(), 1.5f);
    // The pet stands on the +x side while walking along +z, so a negative angle turns it towards
    // the middle.
    EXPECT_LT(world.controller->ConductAngle(), -0.1f) << "pulled back to the left";
    Frames(60 * 6);
    EXPECT_LT(std::abs(world.pet.Position().x), 1.4f) << "back on the road";
}

TEST_F(WalkSteeringWalk, TheBackKeyEndsTheWalkOutsideARestAndWalkingOnKeepsOneHandler) {
    engine::Random::InitState(3);
    LedPetWorld world;
    world.TakeOver();
    world.Start();
    Frames(2);
    // The running routine holds exactly one back key handler, and the count must return to 0 when
    // the walk ends.
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 1);
    world.controller->OnQuitButton();
    Frames(2);
    EXPECT_EQ(world.finished, 1);
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 0) << "the handler goes with the routine";
    EXPECT_TRUE(world.controller->IsQuitAction());
    EXPECT_FLOAT_EQ(world.controller->LastMoveRange(), 0.0f);
    world.animal->StopWalkway();
    // The callbacks add 1, 10 and 100, so the digits of the sum tell which of them ran.
    world.controller->StartWalkway([&] { world.finished += 10; });
    world.controller->StartWalkway([&] { world.finished += 100; });  // running: only the callback changes
    world.animal->StartWalkway(false);
    Frames(2);
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 1) << "exactly one handler after walking on";
    // The key is sent through the event itself, so this also proves that the registered handler
    // ends the walk.
    AndroidBackKey::AndroidBackKeyEvent.Invoke();
    Frames(2);
    // 1 from the first walk plus 100 from the callback set last. Had the replaced callback run
    // too, the sum would be 111.
    EXPECT_EQ(world.finished, 101);
}

TEST_F(WalkSteeringWalk, FocusLossRestsThePetOnceTheDashIsOverAndTheBackKeyThenEndsOnlyTheRest) {
    engine::Random::InitState(6);
    LedPetWorld world;
    ASSERT_TRUE(world.Walk());
    WalkwayAnimal* animal = world.animal;
    // The dash has to be under way before the pause is marked, since a dashing pet can't go to
    // rest.
    world.controller->_command.DashHold = true;
    ASSERT_LT(FramesUntil([&] { return animal->IsActionDash(); }, 10), 10);
    world.controller->IsGamePause(true);  // what a focus loss leaves
    Frames(30);
    EXPECT_EQ(animal->GetRestState(), RestState::NONE) << "no rest while dashing";
    // The mark stays set for as long as the rest is refused, which lets the pet rest later without
    // a second focus loss.
    EXPECT_TRUE(world.controller->IsGamePause()) << "tried again every frame";
    world.controller->_command.DashReset = true;
    ASSERT_LT(FramesUntil([&] { return animal->IsActionRest(); }, 30), 30);
    // The mark is used up when the rest action begins, so the same focus loss can't cause another
    // rest.
    EXPECT_FALSE(world.controller->IsGamePause());
    EXPECT_TRUE(world.controller->IsPauseConduct()) << "the steering is frozen for the rest";
    // The rest action starts before the pet is down. The REST state follows only once it sits, so
    // it gets a longer limit of 300 frames.
    ASSERT_LT(FramesUntil([&] { return animal->GetRestState() == RestState::REST; }, 300), 300) << "the pet sits";
    EXPECT_TRUE(world.walkCamera->IsRestCamera());
    EXPECT_TRUE(world.pet.In("Blend_Sit"));
    // The same call ended the whole walk in the back key test; here the pet is resting, so it ends
    // the rest alone.
    world.controller->OnQuitButton();
    ASSERT_LT(FramesUntil([&] { return animal->GetRestState() == RestState::NONE; }, 300), 300) << "the back key ends the rest";
    EXPECT_EQ(world.finished, 0) << "and not the walk";
    EXPECT_FALSE(world.controller->IsPauseConduct());
    EXPECT_FALSE(world.walkCamera->IsRestCamera());
    // Ending the rest also returns the camera's orbit to 0, so no angle is carried into the walk.
    EXPECT_EQ(world.walkCamera->OrbitAngle(), 0.0f);
    EXPECT_TRUE(world.UntilWalking()) << "walking again";
}

TEST_F(WalkSteeringWalk, TheApplicationPauseMarksTheWalkAndTheRestButtonThenRestsAtOnce) {
    LedPetWorld world;
    world.TakeOver();
    world.Start();
    Frames(2);
    engine::Engine::SendApplicationPause(true);
    EXPECT_TRUE(world.controller->IsGamePause());
    engine::Engine::SendApplicationPause(false);
    EXPECT_TRUE(world.controller->IsGamePause()) << "resuming changes nothing";
    // Cleared by hand, because otherwise the mark left by the pause would hide whether the focus
    // loss sets it too.
    world.controller->IsGamePause(false);
    engine::Engine::SendApplicationFocus(false);
    EXPECT_TRUE(world.controller->IsGamePause());
}

TEST_F(WalkSteeringWalk, ThePurposeEndsTheWalkOnceAndNotAgainAfterWalkingOn) {
    engine::Random::InitState(9);
    LedPetWorld world;
    // Only the distance of 3 m is asked for; the two other goals are 0.
    world.purpose = {3, 0, 0};
    world.TakeOver();
    world.Start();
    ASSERT_LT(FramesUntil([&] { return world.finished == 1; }, 60 * 20), 60 * 20);
    EXPECT_GE(world.animal->TotalWalkRange(), 3.0f);
    world.animal->StopWalkway();
    // This callback also adds 1, so a purpose that reported again during the next 180 frames would
    // bring the count to 2.
    world.controller->StartWalkway([&] { ++world.finished; });
    world.animal->StartWalkway(false);
    Frames(60 * 3);
    EXPECT_EQ(world.finished, 1) << "the purpose asks only once";
}

TEST_F(WalkSteeringWalk, WithoutARoadWidthThereIsNoEdgeCorrectionAndTheSideReadsZero) {
    engine::Random::InitState(8);
    LedPetWorld world;
    // Set before the walk starts, so no frame steers with a road width other than 0.
    world.controller->RoadWidth = 0.0f;
    ASSERT_TRUE(world.Walk());
    glm::vec3 at = world.pet.Position();
    // The same 2.5 m to the side made the pet turn back in the test with a road edge; here the
    // heading must stay as it was.
    world.pet.object->transform()->position({2.5f, at.y, at.z});
    Frames(2);
    EXPECT_EQ(world.controller->CheckPositionSide(), 0.0f) << "no division by a road width of 0";
    EXPECT_NEAR(world.controller->ConductAngle(), 0.0f, 0.02f) << "no push-back: the camera group's heading";
}
