/*
 * Drives two camera rigs in a bare scene, tick by tick, and reads their poses back. The orbit rig
 * takes over the main camera in Init, picks one breed's row of limits in SetParameter, is placed
 * by ResetCamera and then takes drags and pinches through Apply or a timed move through StartMove.
 * Terminate hands the camera back. The controller test sorts target and camera pairs round the
 * origin, steps through them with ChangeCamera and lets the engine's blend settle before it
 * compares positions.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/Transform.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"
#include "pet/camera/OffsetRotationCamera.h"
#include "room/camera/VirtualCameraController.h"

using Morvane::OffsetRotationCamera;
using Morvane::RotationCameraParameter;
using Morvane::VirtualCameraController;

namespace {

// The fixed step lets a duration be counted in frames: 30 frames are half a second.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(1.0f / 60.0f);
}

// Has to exist before a rig's Init(nullptr), which makes this camera its child.
engine::Camera* MainCamera() {
    engine::GameObject* main = engine::GameObject::Create("Main Camera");
    main->tag("MainCamera");
    return main->AddComponent<engine::Camera>();
}

// Index i in every list belongs to breed i, so the lists must stay equally long. Limits are {min,
// max}, and distances are negative: for breed 1, -2.0 is the farthest and -1.2 the nearest.
RotationCameraParameter TwoBreeds() {
    RotationCameraParameter p;
    p.RelativePos = {{0, 0.1f, 0}, {0, 0.2f, 0}};
    p.PreviewPos = {{0, 0.5f, 0}, {0, 0.6f, 0}};
    p.RelativeRot = {{20, 180, 0}, {22, 180, 0}};
    p.PreviewRot = {{10, 90, 0}, {12, 90, 0}};
    p.RotXLimit = {{0, 10}, {5, 40}};
    p.Distance = {-1.0f, -1.6f};
    p.DistanceLimit = {{-1.5f, -0.5f}, {-2.0f, -1.2f}};
    return p;
}

}  // namespace

TEST(OffsetRotationCamera, DragsAndPinchesStayInsideTheBreedsLimits) {
    engine::Camera* main = MainCamera();
    engine::GameObject* pet = engine::GameObject::Create("Pet");
    auto* rig = engine::GameObject::Create("OffsetRotationCamera")->AddComponent<OffsetRotationCamera>();
    rig->Init(nullptr);
    EXPECT_EQ(main->transform()->parent(), rig->transform());
    EXPECT_EQ(main->fieldOfView, 60.0f);
    const RotationCameraParameter p = TwoBreeds();
    rig->SetParameter(p, 1);
    rig->SetTarget(pet);
    rig->ResetCamera(false);
    // A hundred steps are far more than the range needs, so the pose must end on breed 1's limits:
    // pitch 40 and distance -1.2 here, 5 and -2.0 on the way back.
    for (int i = 0; i < 100; ++i) rig->Apply(glm::vec2(0.1f, -1.0f), 0.3f);
    EXPECT_FLOAT_EQ(rig->_offsetRot.x, 40.0f);
    EXPECT_FLOAT_EQ(main->transform()->localPosition().z, -1.2f);
    for (int i = 0; i < 100; ++i) rig->Apply(glm::vec2(0.1f, 1.0f), -0.3f);
    EXPECT_FLOAT_EQ(rig->_offsetRot.x, 5.0f);
    EXPECT_FLOAT_EQ(main->transform()->localPosition().z, -2.0f);
    rig->Apply(std::nullopt, std::nullopt);
    EXPECT_FLOAT_EQ(rig->_offsetRot.x, 5.0f) << "no drag while pinching";
    rig->InputEnable = false;
    // This input points away from both limits reached above, so unchanged values show that it was
    // ignored.
    rig->Apply(glm::vec2(0.0f, -1.0f), 0.3f);
    EXPECT_FLOAT_EQ(rig->_offsetRot.x, 5.0f);
    EXPECT_FLOAT_EQ(main->transform()->localPosition().z, -2.0f);

    rig->Terminate();
    EXPECT_EQ(main->transform()->parent(), nullptr);
}

// A move lasts 1 / MoveSpeed seconds, here 30 frames. 27 frames (0.45 s) are still inside it, 33
// (0.55 s) are past it.
TEST(OffsetRotationCamera, APoseChangeTakesOneOverMoveSpeedSeconds) {
    MainCamera();
    auto* rig = engine::GameObject::Create("OffsetRotationCamera")->AddComponent<OffsetRotationCamera>();
    rig->Init(nullptr);
    const RotationCameraParameter p = TwoBreeds();
    rig->SetParameter(p, 0);
    rig->ResetCamera(false);
    rig->StartMove(true, {0, 0, 0});
    Frames(27);
    EXPECT_TRUE(rig->IsMoving()) << "0.5 s at MoveSpeed 2";
    EXPECT_GT(rig->_offsetPos.y, 0.1f);
    Frames(6);
    EXPECT_FALSE(rig->IsMoving());
    EXPECT_FLOAT_EQ(rig->_offsetPos.y, 0.5f);
    EXPECT_NEAR(rig->_offsetRot.y, 90.0f, 1e-3f);
}

// The order runs (-x,-z), (-x,+z), (+x,+z), (+x,-z), which gives indices 3, 2, 1, 0. The returned
// numbers index the lists passed to Init, not the place in the sorted order.
TEST(VirtualCameraController, OrdersTheCamerasByQuadrantAndWrapsRound) {
    MainCamera();
    engine::GameObject* list = engine::GameObject::Create("BlendList");
    auto* controller = list->AddComponent<VirtualCameraController>();
    controller->_blendList = list->AddComponent<engine::BlendListCamera>();
    // One target per quadrant, none given in display order.
    const std::vector<glm::vec3> at{{1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}};
    std::vector<engine::Transform*> targets;
    std::vector<engine::VirtualCamera*> cameras;
    engine::GameObject* holder = engine::GameObject::Create("Locators");
    for (const glm::vec3& p : at) {
        engine::GameObject* t = engine::GameObject::Create("Target");
        t->transform()->position(p);
        targets.push_back(t->transform());
        engine::GameObject* c = engine::GameObject::Create("Framing", holder);
        c->transform()->position(p + glm::vec3(0, 1, 0));
        cameras.push_back(c->AddComponent<engine::VirtualCamera>());
    }
    controller->Init(targets, cameras);
    EXPECT_EQ(controller->SortedIndexList(), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(cameras[0]->transform()->parent(), list->transform());
    EXPECT_EQ(controller->GetLocatorIndex(), 3);
    EXPECT_EQ(controller->ChangeCamera(-1), 0) << "wraps back to the last";
    EXPECT_EQ(controller->ChangeCamera(1), 3) << "and forward to the first";
    EXPECT_EQ(controller->ChangeCamera(1), 2);
    // One second lets the blends end, so the brain's output can be compared with camera 2's own
    // position.
    Frames(60);
    auto* brain = engine::Camera::main()->gameObject()->GetComponent<engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_NEAR(glm::distance(brain->OutputState().position, at[2] + glm::vec3(0, 1, 0)), 0.0f, 1e-4f);

    // Destroyed at once, so the cameras' return to their old parent can be checked without a tick.
    engine::Object::DestroyImmediate(list);
    EXPECT_EQ(cameras[0]->transform()->parent(), holder->transform());
    EXPECT_FALSE(cameras[0]->gameObject()->activeSelf());
}
