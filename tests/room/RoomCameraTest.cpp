/*
 * Drives the pet camera rig, the free camera, the fixed room camera and the whistle on bare
 * objects, without loading the room's scene. The rig and the whistle are checked across real
 * engine ticks, while the free and fixed cameras are stepped by calling Exec with a time step.
 * Limits are tested by pushing an input well past them and comparing the resulting pose with the
 * limit. In the rig tests PetRoom supplies a camera, a pet and an initialised rig; input is set on
 * the rig before a tick and the pose is read after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "pet/camera/AnimalCameraController.h"
#include "room/camera/FreeCamera.h"
#include "room/camera/RoomCameraController.h"
#include "room/camera/Whistle.h"
#include "core/EventNotifier.h"

using Morvane::AnimalCameraController;
using Morvane::FreeCamera;
using Morvane::RoomCameraController;

namespace {

// Folds the Euler x angle into a signed pitch so that it can be compared with limits on both sides
// of zero: 290 becomes -70, while 70 stays 70.
float Pitch(const engine::Transform* t) {
    const float x = t->eulerAngles().x;
    return x > 180.0f ? x - 360.0f : x;
}

// Ticks are a sixtieth of a second, so 60 of them make the one second that the auto mode test
// measures.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(1.0f / 60.0f);
}

// The camera and the pet must exist before the rig's Init takes them, and one tick then lets the
// rig place the camera before a test reads it. The pointers are plain references to engine
// objects; this struct frees nothing.
struct PetRoom {
    PetRoom() {
        main = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        pet = engine::GameObject::Create("Pet")->transform();
        rig = engine::GameObject::Create("AnimalCamera")->AddComponent<AnimalCameraController>();
        rig->Init(pet, main);
        Frames(1);
    }
    // World position, because the rig becomes the camera's parent and a local position could not
    // be compared with the walls.
    glm::vec3 CameraPosition() const { return main->transform()->position(); }
    engine::Camera* main;
    engine::Transform* pet;
    AnimalCameraController* rig;
};

}  // namespace

TEST(AnimalCameraController, StartsInFrontOfThePetAtTheTopPitchWithTheScaledDistance) {
    PetRoom room;
    EXPECT_FLOAT_EQ(room.rig->_distanceScale, 2.0f) << "(1 x 3 - 1) x 0.5 + 1";
    EXPECT_FLOAT_EQ(room.rig->CameraEuler().x, 20.0f);
    EXPECT_EQ(room.main->transform()->parent(), room.rig->transform());
    const glm::vec3 toCamera = room.CameraPosition() - room.pet->position();
    // A positive dot product puts the camera in the half space ahead of the pet, whatever the
    // exact angle.
    EXPECT_GT(glm::dot(toCamera, room.pet->forward()), 0.0f) << "the camera faces the pet's face";
}

// Random drags and pinches with the pet anywhere in the room, walls included: after every frame
// the camera is inside the room's bounds, the pitch inside its limits and the track value inside
// its range; a wall hit turns the rig to face the pet.
TEST(AnimalCameraController, RandomDragsKeepTheCameraInsideItsClamps) {
    PetRoom room;
    // The fixed seed repeats the same run, so a failing round can be reproduced.
    std::mt19937 rng(20261227);
    std::uniform_real_distribution<float> drag(-0.3f, 0.3f), pinch(-0.2f, 0.2f);
    // The pet's range equals the camera bounds asserted below, so a pet near an edge pushes the
    // camera, which stands away from it, against a wall.
    std::uniform_real_distribution<float> petX(-2.5f, 4.0f), petZ(-5.0f, 5.0f);
    int hits = 0;
    for (int round = 0; round < 40; ++round) {
        room.pet->position({petX(rng), 0.0f, petZ(rng)});
        room.rig->ReTarget(room.pet);
        for (int frame = 0; frame < 60; ++frame) {
            // Up to 0.3 x 20 = 6 on each axis, set anew before each tick.
            room.rig->CameraRotateDelta = -glm::vec2(drag(rng), drag(rng)) * 20.0f;
            // Adds to the value read back, which is already clamped. The range from -0.1 to 0.4 is
            // only 0.5 wide, so a few pinches of up to 0.2 run past an end.
            room.rig->TrackValue(room.rig->TrackValue() + pinch(rng));
            Frames(1);
            const glm::vec3 p = room.CameraPosition();
            // The camera's world pose is read back through its parent: allow the rounding.
            constexpr float eps = 1e-4f;
            ASSERT_GE(p.x, -2.5f - eps);
            ASSERT_LE(p.x, 4.0f + eps);
            ASSERT_GE(p.z, -5.0f - eps);
            ASSERT_LE(p.z, 5.0f + eps);
            ASSERT_LE(p.y, 1.7f + eps);
            const glm::vec3 euler = room.rig->CameraEuler();
            ASSERT_GE(euler.x, -8.0f);
            ASSERT_LE(euler.x, 20.0f);
            ASSERT_GE(room.rig->TrackValue(), -0.1f);
            ASSERT_LE(room.rig->TrackValue(), 0.4f);
            // The track value shifts a base offset of -0.8: -0.1 gives -0.9 and 0.4 gives -0.4,
            // the two limits checked next.
            const float offZ = -0.8f + room.rig->TrackValue();
            ASSERT_GE(offZ, -0.9f - 1e-6f);
            ASSERT_LE(offZ, -0.4f + 1e-6f);
            const bool wall = std::abs(p.x + 2.5f) < eps || std::abs(p.x - 4.0f) < eps ||
                              std::abs(p.z + 5.0f) < eps || std::abs(p.z - 5.0f) < eps;
            if (wall) {
                ++hits;
                const glm::vec3 t = room.pet->position();
                // Yaw from the camera to the pet in degrees, with zero along +z, hence x before z:
                // a pet straight along +x gives atan2(1, 0) = 90.
                const float expected = std::atan2(t.x - p.x, t.z - p.z) * 57.29578f;
                ASSERT_NEAR(euler.y, expected, 0.05f) << "the rig turns to the pet";
            }
        }
    }
    // Without a hit the facing check above would never have run and the test would pass without
    // proving it.
    EXPECT_GT(hits, 0) << "the walls were reached";
}

TEST(AnimalCameraController, AutoModeTurnsFiveDegreesASecondAndIgnoresDrags) {
    PetRoom room;
    room.pet->position({0.5f, 0, 0});
    room.rig->ReTarget(room.pet);
    room.rig->AutoMode(true);
    room.rig->CameraRotateDelta = {5.0f, 5.0f};
    // Read after the drag is set but before a tick, so a drag that leaked into auto mode would
    // show up in the pitch as well as the yaw.
    const glm::vec3 before = room.rig->CameraEuler();
    Frames(60);
    EXPECT_NEAR(room.rig->CameraEuler().y, before.y - 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(room.rig->CameraEuler().x, before.x);
}

TEST(AnimalCameraController, StopsMovingWhenThePetIsGoneAndTerminateGivesTheCameraBack) {
    PetRoom room;
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // The camera had no parent when Init took it, so giving it back leaves it with none.
    room.rig->Terminate();
    EXPECT_EQ(room.main->transform()->parent(), nullptr);
    EXPECT_FALSE(room.rig->enabled());
    // A new parent set between Terminate and Restart: the second Terminate must return the camera
    // here, so the parent has to be remembered at Restart and not just at Init.
    room.main->transform()->SetParent(holder->transform(), true);
    room.rig->Restart(room.pet, room.main);
    EXPECT_TRUE(room.rig->enabled());
    EXPECT_EQ(room.main->transform()->parent(), room.rig->transform());
    room.rig->Terminate();
    EXPECT_EQ(room.main->transform()->parent(), holder->transform());
    room.rig->Restart(room.pet, room.main);

    engine::Object::Destroy(room.pet->gameObject());
    Frames(1);
    // Sampled after the tick that follows the destruction, so the comparison covers only the
    // frames without a pet. The non-zero drag then gives the rig a reason to move if it still
    // followed input.
    const glm::vec3 rigAt = room.rig->transform()->position();
    room.rig->CameraRotateDelta = {1.0f, 0.0f};
    Frames(5);
    EXPECT_FALSE(room.rig->isTarget());
    EXPECT_EQ(room.rig->transform()->position(), rigAt);
}

TEST(FreeCamera, EachModeMovesOnlyItsOwnWayAndStaysInBounds) {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    FreeCamera* free = cam->AddComponent<FreeCamera>();
    cam->transform()->SetPositionAndRotation({0, 0.3f, 0}, glm::quat(1, 0, 0, 0));

    // The sideways 0.3 must have no effect in this mode. 200 steps are 3.3 seconds of input,
    // enough to reach the ceiling at 1.5.
    for (int i = 0; i < 200; ++i) free->Exec({0.3f, 0.5f}, FreeCamera::CtrlMode::VerticalMove, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(cam->transform()->position().y, 1.5f);
    EXPECT_FLOAT_EQ(cam->transform()->position().x, 0.0f);
    EXPECT_FLOAT_EQ(cam->transform()->position().z, 0.0f);
    for (int i = 0; i < 200; ++i) free->Exec({0, -0.5f}, FreeCamera::CtrlMode::VerticalMove, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(cam->transform()->position().y, 0.05f);

    // An upward drag lowers the pitch, so the camera looks up and stops at -70.
    for (int i = 0; i < 200; ++i) free->Exec({0, 0.5f}, FreeCamera::CtrlMode::Rotate, 1.0f / 60.0f);
    EXPECT_NEAR(Pitch(cam->transform()), -70.0f, 1e-3f);
    for (int i = 0; i < 200; ++i) free->Exec({0, -0.5f}, FreeCamera::CtrlMode::Rotate, 1.0f / 60.0f);
    EXPECT_NEAR(Pitch(cam->transform()), 70.0f, 1e-3f);
    EXPECT_FLOAT_EQ(cam->transform()->position().y, 0.05f) << "turning does not move";

    // Tilted 40 degrees on purpose: moving along the camera's own forward would change the height,
    // so y staying at 1 proves that the direction is flattened.
    cam->transform()->SetPositionAndRotation({0, 1, 0}, engine::Euler({40, 0, 0}));
    for (int i = 0; i < 400; ++i) free->Exec({0, 0.5f}, FreeCamera::CtrlMode::TrackMove, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(cam->transform()->position().z, 5.0f) << "moves along the level forward";
    EXPECT_FLOAT_EQ(cam->transform()->position().y, 1.0f);
}

TEST(RoomCameraController, PinchDollyAndDragTurnStayInTheirBoundsAndNothingBeforeStart) {
    engine::GameObject* pivot = engine::GameObject::Create("Pivot");
    pivot->transform()->eulerAngles({10, 30, 0});
    engine::GameObject* camObj = engine::GameObject::Create("RoomCamera", pivot);
    RoomCameraController* fixed = camObj->AddComponent<RoomCameraController>();
    fixed->_parent = pivot->transform();
    fixed->_dollyDistance = 1.2f;
    fixed->_yawMin = -15, fixed->_yawMax = 25, fixed->_pitchMin = -5, fixed->_pitchMax = 10;
    fixed->_moveSpeed = 1.0f, fixed->_rotationSpeed = 1.0f;
    // No tick has run yet, so this call must leave the yaw alone even with a full second of input.
    fixed->Exec({1, 1}, 1, 1.0f);
    EXPECT_EQ(fixed->Yaw(), 0.0f) << "not started yet";

    Frames(1);
    for (int i = 0; i < 100; ++i) fixed->Exec({1, 1}, 1, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(fixed->Dolly(), 1.2f);
    EXPECT_FLOAT_EQ(camObj->transform()->localPosition().z, 1.2f);
    EXPECT_FLOAT_EQ(fixed->Yaw(), 25.0f);
    EXPECT_FLOAT_EQ(fixed->Pitch(), -5.0f);
    // The limits are offsets from the pivot's first pose: pitch 10 - 5 = 5 and yaw 30 + 25 = 55.
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    EXPECT_NEAR(glm::abs(glm::dot(pivot->transform()->rotation(), engine::Euler({5, 55, 0}))), 1.0f, 1e-5f);
    for (int i = 0; i < 100; ++i) fixed->Exec({-1, -1}, -1, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(fixed->Dolly(), 0.0f);
    EXPECT_FLOAT_EQ(fixed->Yaw(), -15.0f);
    EXPECT_FLOAT_EQ(fixed->Pitch(), 10.0f);
}

TEST(Whistle, HiddenAtStartRestartedByTheCallButtonHiddenByTheHideEvent) {
    using Morvane::EventNotifier;
    engine::GameObject* whistle = engine::GameObject::Create("Whistle");
    whistle->AddComponent<Morvane::Whistle>();
    Frames(1);
    EXPECT_FALSE(whistle->activeSelf());
    // The whistle is inactive here, so its listener has to stay registered while the object is
    // hidden.
    EventNotifier::Notify(EventNotifier::Type::UI_OnPressedCallButton);
    EXPECT_TRUE(whistle->activeSelf());
    EventNotifier::Notify(EventNotifier::Type::UI_HideCallAnimation);
    EXPECT_FALSE(whistle->activeSelf());
}
