// The touch camera on a packed cat: the stance blend ends at the framing around the head, the
// orbit turns by the hold buttons and moves out to 1.5 times the range seen from the side, and
// the approach starts from the permitted floor area's point nearest the pet but at least the
// range away.
#include <gtest/gtest.h>

#include <cmath>

#include "TouchFixture.h"
#include "care/touch/TouchCommunicationCamera.h"
#include "engine/MathUtil.h"
#include "engine/physics/Collider.h"

using namespace Morvane;
using touchtest::Frames;
using SP = StancePattern;

namespace {

// Fixture in which the touch camera component moves the main camera: the result is read from the
// main camera's transform, the state from the component. The Head bone is the centre of the
// framing.
class TouchCamera : public touchtest::TouchCat {
protected:
    void SetUp() override {
        TouchCat::SetUp();
        cat = Cat();
        ASSERT_NE(cat, nullptr);
        main = MainCamera({0.0f, 0.5f, 1.5f});
        main->transform()->LookAt(*cat->transform());
        camera = engine::GameObject::Create("TouchCamera")->AddComponent<TouchCommunicationCamera>();
        camera->TargetTransformName = "Head";
        // A pitch of 15 degrees and a range of 0.5 m, the two numbers the framing test checks.
        camera->StanceSettings[static_cast<size_t>(SP::STANCE_STAND)] = {{15.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.5f};
        Frames(1);
        camera->SetCommunicationTarget(cat);
        head = cat->transform()->FindDeep("Head");
        ASSERT_NE(head, nullptr);
    }

    // Blends to the standing framing and lets the blend end.
    void Frame() {
        camera->SetCameraActivate(true, true);
        camera->StartChangeCameraSettings(SP::STANCE_STAND, false);
        Frames(40);
        EXPECT_TRUE(camera->IsChangingCamera()) << "a blend started with finish false waits for its end";
        // This call is what closes the blend, not the time that has passed.
        camera->EndChangeCameraSettings();
        Frames(2);
        EXPECT_FALSE(camera->IsChangingCamera());
    }

    float Distance() const { return glm::distance(main->transform()->position(), head->position()); }

    engine::GameObject* cat = nullptr;
    engine::GameObject* main = nullptr;
    engine::Transform* head = nullptr;
    TouchCommunicationCamera* camera = nullptr;
};

}  // namespace

TEST_F(TouchCamera, TheStanceBlendEndsAtTheFramingLookingAtTheHead) {
    // Taken before the blend, which moves the main camera.
    const float yaw = engine::EulerAngles(main->transform()->rotation()).y;
    Frame();
    EXPECT_NEAR(Distance(), 0.5f, 0.01f) << "the range behind the framed head";
    const glm::vec3 forward = main->transform()->forward();
    // A dot product above 0.999 allows about 2.6 degrees off the head.
    EXPECT_GT(glm::dot(forward, glm::normalize(head->position() - main->transform()->position())), 0.999f);
    EXPECT_NEAR(engine::EulerAngles(main->transform()->rotation()).x, 15.0f, 0.1f);
    // The remainder folds the difference into -180 to 180, so 359.99 and 0 count as equal.
    EXPECT_NEAR(std::remainder(camera->FreeRotationHorizontal() - yaw, 360.0f), 0.0f, 0.01f)
        << "the orbit goes on from the present view";
}

TEST_F(TouchCamera, TheOrbitTurnsByTheHoldButtonsAndMovesOutSideways) {
    Frame();
    const float start = camera->FreeRotationHorizontal();
    camera->FreeCameraLeftRotate = camera->FreeCameraRightRotate = true;
    Frames(30);
    EXPECT_NEAR(camera->FreeRotationHorizontal(), start, 1e-4f) << "both held: no turn";
    camera->FreeCameraLeftRotate = false;
    Frames(60);  // 1 s at 60 degrees a second
    const float turned = camera->FreeRotationHorizontal();
    // A frame turns the view by 1 degree, so the tolerance of 1.5 covers one frame more or less.
    EXPECT_NEAR(std::remainder(turned - start, 360.0f), -60.0f, 1.5f) << "right held turns the yaw down";
    camera->FreeCameraRightRotate = false;
    Frames(1);
    // With the view 120 degrees from the cat's heading the sine is 0.866, and the range grows to
    // 0.5 * (1 + 0.433) = 0.717 m; at a right angle it would be 0.75 m. Going forward by that
    // length from the camera must lead back to the head.
    const float side = std::sin(glm::radians(turned - engine::EulerAngles(cat->transform()->rotation()).y));
    const glm::vec3 centre = main->transform()->position() + main->transform()->forward() * 0.5f * (1.0f + std::fabs(0.5f * side));
    EXPECT_LT(glm::distance(centre, head->position()), 0.02f) << "farther by half the sine of the side angle";
}

TEST_F(TouchCamera, TheApproachStartsFromTheFloorAreaNearestThePetBeyondTheRange) {
    EXPECT_EQ(camera->GetStartCameraPosition(1.0f), main->transform()->position()) << "no floor area: the camera's place";
    // A permitted area around the pet; the camera outside it looks away from it.
    main->transform()->position({0.0f, 1.0f, -3.0f});
    // The camera looks toward negative z and the pet is toward positive z, so the result cannot
    // come from the view direction.
    main->transform()->rotation(engine::Euler({0.0f, 180.0f, 0.0f}));
    cat->transform()->position({0.0f, 0.0f, 0.0f});
    engine::GameObject* area = engine::GameObject::Create("Area");
    auto* box = area->AddComponent<engine::BoxCollider>();
    box->size = {2.0f, 1.0f, 2.0f};
    camera->CameraEnableField = box;
    Frames(1);
    // The line from z = -3 to the pet meets the box at z = -1. That point is 1 m from the pet,
    // enough for a range of 0.5.
    const glm::vec3 nearest = camera->GetStartCameraPosition(0.5f);
    EXPECT_NEAR(nearest.x, 0.0f, 1e-3f);
    EXPECT_NEAR(nearest.z, -1.0f, 1e-3f) << "the face toward the camera, straight ahead of the pet";
    EXPECT_FLOAT_EQ(nearest.y, 1.0f) << "at the camera's height";
    // Straight ahead is 1 m from the pet, too near now. Turned by 20 degrees, the ray meets the
    // face at x = 2 * tan(20) = 0.728, which is 1.24 m away. Only the floor distance counts: with
    // the camera's height the first point would already be 1.41 m off.
    const glm::vec3 farther = camera->GetStartCameraPosition(1.2f);
    EXPECT_NEAR(std::fabs(farther.x), 2.0f * std::tan(glm::radians(20.0f)), 1e-3f) << "the first ray at least 1.2 m away";
    EXPECT_NEAR(farther.z, -1.0f, 1e-3f);
    // On the floor this is 0.71 m from the pet, less than the 1 m asked for: a camera already over
    // the area keeps its place, and the range is not applied.
    main->transform()->position({0.5f, 1.0f, 0.5f});
    EXPECT_EQ(camera->GetStartCameraPosition(1.0f), main->transform()->position()) << "already above the area";
}
