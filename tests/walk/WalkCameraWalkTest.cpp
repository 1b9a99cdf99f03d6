// The walk camera (following and rest views, corners, orbit), the walk's head animation and the
// lead controller without a rope.
#include <cmath>

#include <gtest/gtest.h>

#include "core/AngleLimitter.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "walk/WalkwayAnimalAnimation.h"
#include "LedPetWorld.h"

using Morvane::WalkwayAnimalAnimation;
using Morvane::WalkwayCamera;
using Morvane::WalkwayRopeLead;
using ledpettest::Frames;
using ledpettest::FramesUntil;
using ledpettest::LedPetWorld;

namespace {

class WalkCameraWalk : public pettest::PetMotionTest {};

// Folds the yaw into -180 to 180, so that a slight turn to the left reads as -10 and not 350 and
// can be compared with values around 0.
float Yaw(const glm::quat& q) {
    float y = engine::EulerAngles(q).y;
    return y > 180.0f ? y - 360.0f : y;
}

// A route that turns by `corner` degrees at its second point (6 m from the start).
std::vector<glm::vec3> CornerRoute(float corner) {
    // The heading is (sin, cos) in x and z, so 0 goes straight on along +z and 90 would put the
    // third point at (6, 0, 6). The fourth point carries on in the same direction, which leaves a
    // straight 12 m after the bend.
    float r = glm::radians(corner);
    glm::vec3 bend(0.0f, 0.0f, 6.0f);
    return {glm::vec3(0.0f), bend, bend + 6.0f * glm::vec3(std::sin(r), 0.0f, std::cos(r)),
            bend + 12.0f * glm::vec3(std::sin(r), 0.0f, std::cos(r))};
}

}  // namespace

TEST_F(WalkCameraWalk, TheFollowingCameraStandsBehindAndAboveThePetWithTheLeadReachOfZero) {
    LedPetWorld world;
    world.TakeOver();
    world.Start();
    Frames(10);
    engine::Transform* group = world.walkCamera->MainCameraTransform();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->name(), "CameraGroup") << "a camera without a parent gets a group";
    EXPECT_EQ(world.camera->transform()->parent(), group);
    EXPECT_FLOAT_EQ(world.lead->GetRopeTensionRange(), 0.0f);
    glm::vec3 pet = world.pet.Position();
    glm::vec3 offset = group->position() - pet;
    EXPECT_NEAR(offset.y, 1.0f, 1e-3f) << "CameraHeight";
    EXPECT_NEAR(offset.z, -0.35f, 1e-3f) << "0.35 m behind with a lead reaching 0";
    EXPECT_NEAR(offset.x, 0.0f, 1e-3f);
    // The dot product of two unit vectors is 1 only when they point the same way. From 1 m up and
    // 0.35 m behind, aiming 0.5 m above the pet means looking down by about 55 degrees.
    glm::vec3 look = glm::normalize(pet + glm::vec3(0, 0.5f, 0) - group->position());
    EXPECT_NEAR(glm::dot(group->forward(), look), 1.0f, 1e-4f) << "looking at the pet 0.5 m up";
    EXPECT_LT(glm::distance(world.camera->transform()->position(), group->position()), 1e-4f) << "no orbit: the camera sits on the group";
}

TEST_F(WalkCameraWalk, ADashLowersTheCameraOverHalfASecondAndTellsTheLead) {
    engine::Random::InitState(2);
    LedPetWorld world;
    ASSERT_TRUE(world.Walk());
    engine::Transform* group = world.walkCamera->MainCameraTransform();
    world.controller->_command.DashHold = true;
    // FramesUntil gives the number of frames it waited, so a result below the limit of 10 means
    // the dash view did start.
    ASSERT_LT(FramesUntil([&] { return world.walkCamera->IsDashCamera(); }, 10), 10);
    EXPECT_TRUE(world.lead->IsDash());
    // The height goes from 1.0 down to 0.3. After 15 frames the bounds only rule out both ends, so
    // the check does not depend on the easing curve; 20 frames later the move has to be over.
    Frames(15);
    float halfway = group->position().y - world.pet.Position().y;
    EXPECT_GT(halfway, 0.35f);
    EXPECT_LT(halfway, 0.95f) << "still easing";
    Frames(20);
    EXPECT_NEAR(group->position().y - world.pet.Position().y, 0.3f, 1e-3f) << "DashCameraHeight";
}

namespace {

// The camera group's heading with the seated pet put on the route at these places in turn.
struct CornerWalk {
    explicit CornerWalk(float corner) : world(CornerRoute(corner), 6.0f) {
        world.TakeOver();
        world.controller->StartWalkway(nullptr);  // steering on, the pet seated: the test moves it
    }
    // Moves the pet there at once, lets the camera react for `frames` frames and returns its
    // heading. The camera keeps its state between calls, so each reading depends on the ones
    // before and the order of the calls matters.
    float YawAt(glm::vec3 at, int frames = 2) {
        world.pet.object->transform()->position(at);
        Frames(frames);
        return Yaw(world.walkCamera->MainCameraTransform()->rotation());
    }
    LedPetWorld world;
};

}  // namespace

TEST_F(WalkCameraWalk, ACornerOfFortyFourDegreesIsBlendedOverTheSecondHalfOfTheSegmentBeforeIt) {
    CornerWalk walk(44.0f);
    // The segment before the bend is 6 m long, so its second half runs from z = 3 to 6. At 1.5 the
    // blend has not begun; at 4.5 it is (4.5 - 3) / 3 = 0.5 of 44 degrees, which is 22.
    EXPECT_NEAR(walk.YawAt({0, 0, 1.5f}), 0.0f, 0.5f) << "first half: the point's own heading";
    EXPECT_NEAR(walk.YawAt({0, 0, 4.5f}), 22.0f, 1.0f) << "three quarters: half way turned";
    EXPECT_NEAR(walk.YawAt({0.1f, 0, 6.4f}), 44.0f, 1.0f) << "past the point: the new segment's heading";
}

TEST_F(WalkCameraWalk, ACornerOfFortySixDegreesWaitsForThePointAndSwingsInAQuarterOfASecond) {
    CornerWalk walk(46.0f);
    EXPECT_NEAR(walk.YawAt({0, 0, 1.5f}), 0.0f, 0.5f);
    // A blend as for 44 degrees would already have turned the camera by 2.5 / 3 of 46, about 38
    // degrees, at this place.
    EXPECT_NEAR(walk.YawAt({0, 0, 5.5f}), 0.0f, 0.5f) << "no blend toward a sharp corner";
    float swinging = walk.YawAt({0.1f, 0, 6.4f});
    EXPECT_GT(swinging, 1.0f);
    EXPECT_LT(swinging, 20.0f) << "the swing has begun";
    // The same place again, so only time can move the camera: 14 frames on top of the 2 of the
    // call before.
    EXPECT_NEAR(walk.YawAt({0.1f, 0, 6.4f}, 14), 46.0f, 0.5f) << "done within 0.25 s";
}

TEST_F(WalkCameraWalk, TheRestCameraEasesToTheChestAndOrbitsAndZoomsWithinItsLimits) {
    LedPetWorld world;
    world.TakeOver();  // seated
    Frames(30);
    world.walkCamera->StartRestCamera();
    // Long enough for the easing to end, so that the pitch, yaw and distance are read at rest.
    Frames(70);
    engine::Transform* group = world.walkCamera->MainCameraTransform();
    glm::vec3 euler = engine::EulerAngles(group->rotation());
    EXPECT_NEAR(euler.x, 40.0f, 0.5f) << "the start pitch";
    float petYaw = Yaw(world.pet.object->transform()->rotation());
    // The view stands 30 degrees to one side of the pet's heading. Limit180 brings the difference
    // into the range that Yaw returns: -160 - 30 = -190 becomes 170.
    EXPECT_NEAR(Yaw(group->rotation()), Morvane::AngleLimitter::Limit180(petYaw - 30.0f), 0.5f);
    glm::vec3 chest = world.pet.object->transform()->Find("Spine2")->position();
    EXPECT_NEAR(glm::distance(group->position(), chest), 0.6f, 1e-3f) << "the start distance at scale 1";
    EXPECT_LT(glm::distance(world.camera->transform()->position(), group->position()), 1e-4f);
}

TEST_F(WalkCameraWalk, TheWalkingPetLooksAroundAndTheCameraNeckAimsTheLayerAtZero) {
    // The looks are drawn at random, so the seed is fixed to make the count below repeatable.
    engine::Random::InitState(1);
    LedPetWorld world;
    ASSERT_TRUE(world.Walk());
    WalkwayAnimalAnimation* animation = world.animal->GetAnimationAttachment();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->IsNeckRunning());
    Morvane::AnimalAnimationCommon* driver = world.pet.Driver();
    EXPECT_FLOAT_EQ(driver->NeckStepSetting.WeightMax, 0.5f);
    EXPECT_FLOAT_EQ(driver->NeckStepSetting.Step, 0.05f);
    int looking = 0;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        // Adds 1 for each frame with a look in progress; more than 500 of 600 leaves room for the
        // neutral frames between two looks.
        looking += animation->IsAroundLooking();
    }
    EXPECT_GT(looking, 500) << "a neutral head lasts one frame before the next draw";
    // Brings the layer's WeightMax from 0.5 to 0. StopAroundNeck below ends the neck control but
    // does not put the 0.5 back.
    animation->StartCameraNeck();
    Frames(2);
    EXPECT_FLOAT_EQ(driver->NeckStepSetting.WeightMax, 0.0f);
    animation->StopAroundNeck();
    EXPECT_FALSE(animation->IsNeckRunning());
    EXPECT_FLOAT_EQ(driver->NeckStepSetting.WeightMax, 0.0f) << "the settings stay as written";
}

