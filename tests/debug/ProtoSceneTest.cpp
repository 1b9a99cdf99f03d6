/*
 * Checks the scripts of the prototype scene: the character controller, the orbit camera, the coat
 * changer and some small helpers. ProtoFixture supplies a tagged camera and a model whose animator
 * is parsed from JSON. Input is queued first and reaches the scripts only when frames are ticked,
 * so the queue calls come before Frames(). The two pure calculations, stick to direction and zoom,
 * are tested without a scene.
 */
#include <gtest/gtest.h>

#include "core/DevelopmentInfo.h"
#include "debug/ClipAnimation.h"
#include "debug/ProtoPetController.h"
#include "debug/ProtoSceneScripts.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Material.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/TestEnvironment.h"

using namespace Morvane;

namespace {

// Frames have a fixed length, so the tests can turn counts into time: 60 frames are one second.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(1.0f / 60.0f);
}

TEST(ProtoPetController, TheStickTurnsWithTheCameraAndSteersByTheAngleToTheModelsForward) {
    struct Case {
        const char* what;
        float h, v;
        glm::vec3 camera, model;
        float speed, direction;
    };
    // The direction is the signed angle to the model's forward divided by 180 degrees, positive to
    // the right: 90 degrees give 0.5 and a diagonal of 45 gives 0.25. The camera tilted down by
    // -0.5 shows that its pitch is left out. Speed is the stick's length clamped to 1. For the
    // tiny deflection it is still reported, as 0.005 * sqrt(2) = 0.00707, but the direction is 0.
    const Case cases[] = {
        {"right (h -1) with both facing forward", -1, 0, {0, 0, 1}, {0, 0, 1}, 1, 0.5f},
        {"left (h 1)", 1, 0, {0, 0, 1}, {0, 0, 1}, 1, -0.5f},
        {"ahead with the camera facing right", 0, 1, {1, -0.5f, 0}, {0, 0, 1}, 1, 0.5f},
        {"back", 0, -1, {0, 0, 1}, {0, 0, 1}, 1, 1},
        {"a deflection of 0.01 or less", -0.005f, 0.005f, {0, 0, 1}, {0, 0, 1}, 0.00707f, 0},
        {"a diagonal is clamped to 1", -1, 1, {0, 0, 1}, {0, 0, 1}, 1, 0.25f},
    };
    for (const Case& c : cases) {
        // No case expects -1, so an output that is left unwritten fails.
        float speed = -1, direction = -1;
        ProtoCharacterController::StickToWorld(c.h, c.v, c.camera, c.model, speed, direction);
        EXPECT_NEAR(speed, c.speed, 1e-4f) << c.what;
        EXPECT_NEAR(direction, c.direction, 1e-4f) << c.what;
    }
}

// Holds just what the tests need: the parameters the controller writes, a Shout state reachable
// from any state by its trigger, and an additive neck layer at index 1 that starts with weight 0.
// The Shout clip is 0.5 s long, which the clip test counts on.
std::shared_ptr<const engine::AnimatorController> ProtoAnimator() {
    return engine::AnimatorController::Parse(R"({"parameters": [
        {"name": "Speed", "type": "float"}, {"name": "Direction", "type": "float"},
        {"name": "NeckHorizontal", "type": "float"}, {"name": "NeckVertical", "type": "float"},
        {"name": "TurnDirection", "type": "float"}, {"name": "JumpHeight", "type": "float"},
        {"name": "LeftRight", "type": "float"}, {"name": "Shout", "type": "trigger"},
        {"name": "JumpHigh", "type": "trigger"}, {"name": "JumpLow", "type": "trigger"}, {"name": "TouchObj", "type": "trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
          {"name": "Idle", "loop": true, "clips": [{"name": "Idle0000", "length": 2}]},
          {"name": "Shout", "clips": [{"name": "Shout0000", "length": 0.5}]}],
        "transitions": [{"from": "any", "to": "Shout", "conditions": [{"parameter": "Shout"}]}]},
        {"name": "Neck", "weight": 0, "blending": "additive", "defaultState": "Neck", "states": [{"name": "Neck", "loop": true}]}]})",
                                             "proto");
}

struct ProtoFixture : ::testing::Test {
    void SetUp() override {
        camera = engine::GameObject::Create("Main Camera");
        // Makes this the main camera, the one scripts can look up without a reference.
        camera->tag("MainCamera");
        camera->AddComponent<engine::Camera>();
        // Level with the point (0, 1, 0) and 3 units behind it, looking along +z. The orbit and
        // drag tests compute with this distance.
        camera->transform()->position({0, 1, -3});
        model = engine::GameObject::Create("Model");
        animator = model->AddComponent<engine::Animator>();
        // Keeps the clips from moving the model, so its transform changes only through the scripts
        // under test.
        animator->applyRootMotion(false);
        animator->runtimeAnimatorController(ProtoAnimator());
    }
    void Hold(engine::KeyCode key, int frames) {
        engine::Input::QueueKeyDown(key);
        Frames(frames);
        engine::Input::QueueKeyUp(key);
        Frames(1);
    }
    engine::GameObject* camera = nullptr;
    engine::GameObject* model = nullptr;
    engine::Animator* animator = nullptr;
};

using ProtoController = ProtoFixture;

TEST_F(ProtoController, TheArrowsDriveTheAnimatorsLocomotionAndTheButtonsItsTriggers) {
    auto* controller = model->AddComponent<ProtoCharacterController>();
    controller->animator = engine::Ref<engine::Animator>(animator);
    controller->myTransform = engine::Ref<engine::Transform>(model->transform());
    // Gives the script a frame to start and one to update before its first writes are read.
    Frames(2);
    EXPECT_FLOAT_EQ(animator->GetFloat("TurnDirection"), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("JumpHeight"), 1.0f);

    // Right on the pad (Horizontal -1): the stick points to the world right, 90 degrees from the
    // model's forward, and locomotion gets speed 1 and direction 20 x 0.5.
    engine::Input::QueueKeyDown(engine::KeyCode::RightArrow);
    // The animator floats approach their targets gradually. Two seconds let them settle, and they
    // are compared with a tolerance, while the controller's own fields are exact.
    Frames(120);
    EXPECT_FLOAT_EQ(controller->speed, 1.0f);
    EXPECT_FLOAT_EQ(controller->direction, 0.5f);
    EXPECT_FLOAT_EQ(controller->horizontal, 1.0f);
    EXPECT_NEAR(animator->GetFloat("Speed"), 1.0f, 1e-3f);
    EXPECT_NEAR(animator->GetFloat("Direction"), 10.0f, 1e-2f);
    // LPress held: locomotion is left as it is.
    engine::Input::QueueKeyUp(engine::KeyCode::RightArrow);
    // Tab acts as LPress. The arrow is let go in the same frame, so the stick is already at rest
    // while Speed stays near 1: the controller is not writing it.
    engine::Input::QueueKeyDown(engine::KeyCode::Tab);
    Frames(30);
    EXPECT_NEAR(animator->GetFloat("Speed"), 1.0f, 1e-3f);
    engine::Input::QueueKeyUp(engine::KeyCode::Tab);
    // With Tab released the resting stick gets through again, and Speed has two seconds to fall to
    // 0.
    Frames(120);
    EXPECT_NEAR(animator->GetFloat("Speed"), 0.0f, 1e-3f);

    // The right stick turns the neck layer on and the neck floats follow it.
    engine::Input::QueueKeyDown(engine::KeyCode::W);
    Frames(120);
    // The layer starts with weight 0 in the controller data, so a weight of 1 must come from the
    // script.
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
    EXPECT_NEAR(animator->GetFloat("NeckVertical"), -1.0f, 1e-3f);
    engine::Input::QueueKeyUp(engine::KeyCode::W);
    Frames(1);

    engine::Input::QueueKeyPress(engine::KeyCode::Space);  // Fire1: "Shout"
    // Leaves time for the key to be read, the trigger set and the transition taken, yet stays well
    // inside the 30 frames the Shout clip lasts.
    Frames(3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Shout"));

    // In speed test mode the given value replaces the stick's and is written without smoothing, so
    // one frame is enough for an exact match.
    controller->isSpeedTest = true;
    controller->speedTest = 0.42f;
    Frames(1);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.42f);
}

TEST(ProtoCamera, TheZoomKeepsTheCameraOffTheFocus) {
    const glm::vec3 focus(0, 1, 0), camera(0, 1, -4);
    EXPECT_FALSE(ProtoCameraController::Zoomed(camera, focus, 1.0f - 1.0f)) << "a full wheel step would reach the focus";
    EXPECT_EQ(*ProtoCameraController::Zoomed(camera, focus, 1.0f - 0.5f), glm::vec3(0, 1, -2)) << "half a step halves the distance";
    EXPECT_EQ(*ProtoCameraController::Zoomed(camera, focus, 1.0f + 100.0f / 200.0f), glm::vec3(0, 1, -6)) << "a right drag of 100 up";
    EXPECT_FALSE(ProtoCameraController::Zoomed({0, 1, -0.011f}, focus, 0.9f)) << "0.0099 is too near";
}

using ProtoCameraScene = ProtoFixture;

TEST_F(ProtoCameraScene, OnlyWithAltHeldTheWheelZoomsAndTheLeftButtonTurnsRoundTheFocus) {
    auto* orbit = camera->AddComponent<ProtoCameraController>();
    // Set before the first frame, because the script builds its pivot from the focus when it
    // starts.
    orbit->focus = {0, 1, 0};
    Frames(1);
    engine::GameObject* pivot = engine::GameObject::Find("CameraFocusObject");
    ASSERT_TRUE(pivot);
    // The camera hangs under the pivot, so turning the pivot carries it round the focus at a
    // constant distance.
    EXPECT_EQ(camera->transform()->parent(), pivot->transform());
    EXPECT_NEAR(glm::distance(camera->transform()->position(), orbit->focus), 3.0f, 1e-4f);

    // This scroll must be used up by its own frame. If it were kept until Alt goes down, the
    // distance below would not be 1.5.
    engine::Input::QueueMouseScroll(0.5f);
    Frames(1);
    EXPECT_NEAR(glm::distance(camera->transform()->position(), orbit->focus), 3.0f, 1e-4f) << "no Alt, no zoom";
    engine::Input::QueueKeyDown(engine::KeyCode::LeftAlt);
    // The factor is 1 - 0.5, so the distance goes from 3 to 1.5.
    engine::Input::QueueMouseScroll(0.5f);
    Frames(1);
    EXPECT_NEAR(glm::distance(camera->transform()->position(), orbit->focus), 1.5f, 1e-4f);

    // A left drag of 50 px to the right turns the focus object 10 degrees about its up axis.
    const float yaw = pivot->transform()->localEulerAngles().y;
    // The pointer is placed before the button goes down, so the first frame has no drag of its
    // own. The next 50 px at 0.2 degrees each make 10 degrees; Alt is still held from above.
    engine::Input::QueueMouseMove({100, 100});
    engine::Input::QueueMouseButton(0, true);
    Frames(1);
    engine::Input::QueueMouseMove({150, 100});
    Frames(1);
    EXPECT_NEAR(pivot->transform()->localEulerAngles().y, yaw + 10.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(camera->transform()->position(), orbit->focus), 1.5f, 1e-4f) << "it circles the focus";
}

using ProtoTextures = ProtoFixture;

TEST_F(ProtoTextures, TheTwoKeysStepThroughTheCoatsRoundTheList) {
    // The changer tells body and fur apart by the material names, so these names matter.
    auto body = std::make_shared<engine::Material>("Shiba_Base", "Pet");
    auto fur = std::make_shared<engine::Material>("Shiba_Fur", "Pet");
    model->AddComponent<engine::MeshRenderer>()->sharedMaterials({body, fur});
    auto* changer = model->AddComponent<ProtoTextureChanger>();
    changer->myObj = engine::Ref<engine::GameObject>(model);
    for (const char* name : {"Coat1", "Coat2", "Coat3"}) changer->textures.push_back(std::make_shared<engine::Texture>(name, 1, 1));
    // Set before the first frame, so the starting coat and dirt are applied together.
    changer->dirtyValue = 0.25f;
    Frames(1);
    ASSERT_TRUE(changer->BodyMaterial() && changer->FurMaterial()) << "the renderer's own copies, by name";
    EXPECT_EQ(changer->texName, "Coat1");
    EXPECT_EQ(changer->BodyMaterial()->GetTextureObject("_MainTex"), changer->textures[0]);
    EXPECT_FLOAT_EQ(changer->FurMaterial()->GetFloat("_Dirty"), 0.25f);
    EXPECT_FALSE(body->GetTextureObject("_MainTex")) << "the shared material is left alone";

    // Stepping wraps at both ends: from index 0 down to 2, and from 2 up to 0.
    engine::Input::QueueKeyPress(engine::KeyCode::DownArrow);  // "down" from the first: the third
    Frames(2);
    EXPECT_EQ(changer->texName, "Coat3");
    EXPECT_EQ(changer->FurMaterial()->GetTextureObject("_MainTex"), changer->textures[2]);
    engine::Input::QueueKeyPress(engine::KeyCode::UpArrow);  // "up" from the last: the first
    Frames(2);
    EXPECT_EQ(changer->texName, "Coat1");
    changer->texNum = 7;
    // Works as a one-time request: the script clears it once the jump is made. Unlike the keys, a
    // jump does not wrap, so 7 ends at index 2 of a three-coat list.
    changer->jumpToTexNum = true;
    Frames(1);
    EXPECT_EQ(changer->texName, "Coat3") << "clamped into the list";
    EXPECT_FALSE(changer->jumpToTexNum);
}

using ProtoSmallScripts = ProtoFixture;

TEST_F(ProtoSmallScripts, RotateSpinsAndTheClipHoldsAtItsLengthInTheOverlay) {
    auto* spin = model->AddComponent<Rotate>();
    Frames(60);
    // Euler angles read back within 0 to 360, so a turn of -100 degrees shows as 260.
    EXPECT_NEAR(model->transform()->localEulerAngles().y, 360.0f - 100.0f, 0.5f) << "100 degrees a second, to the left";
    // Stopped so that the model does not keep turning during the clip checks.
    spin->enabled(false);

    // Brings up the overlay, which the clip's time is read from further down.
    DevelopmentInfo::Disp(true, false);
    auto* clip = model->AddComponent<ClipAnimation>();
    clip->_animator = engine::Ref<engine::Animator>(animator);
    clip->_animClip = "Shout0000";
    EXPECT_TRUE(clip->Play());
    // 15 frames are 0.25 s, half of the clip's 0.5 s.
    Frames(15);
    EXPECT_NEAR(clip->_playable->GetTime(), 0.25, 0.02);
    // Unlimited, the time would now be 1.25 s. It has to stand at exactly the clip's length, and
    // paused.
    Frames(60);
    EXPECT_DOUBLE_EQ(clip->_playable->GetTime(), 0.5);
    EXPECT_TRUE(clip->_playable->IsPaused());
    ASSERT_TRUE(DevelopmentInfo::Instance());
    // One more frame lets the overlay show the held time.
    Frames(1);
    EXPECT_NE(DevelopmentInfo::Instance()->debugText()->text().find("0.500"), std::string::npos)
        << DevelopmentInfo::Instance()->debugText()->text();

    clip->_loop = true;
    // The clip was paused at its end, so setting the loop flag alone would not move it. Its time
    // then runs on past 0.5 and does not start again from 0.
    clip->_playable->Play();
    Frames(30);
    EXPECT_GT(clip->_playable->GetTime(), 0.5) << "a looping clip runs on";
    // A name the animator does not have makes Play() return false.
    clip->_animClip = "NoSuchClip";
    EXPECT_FALSE(clip->Play());
}

// The two modes are static and exclude each other, so a key press switches them for both objects.
// The last mouse position belongs to the single object.
TEST_F(ProtoSmallScripts, MouseDragModesAreSharedAndWSelectsTranslateEKeyRotate) {
    auto* a = model->AddComponent<MouseDrag>();
    auto* b = engine::GameObject::Create("Other")->AddComponent<MouseDrag>();
    Frames(1);
    EXPECT_TRUE(MouseDrag::Translate);
    engine::Input::QueueKeyPress(engine::KeyCode::E);
    Frames(2);
    EXPECT_TRUE(MouseDrag::Rotate);
    EXPECT_FALSE(MouseDrag::Translate);
    engine::Input::QueueKeyPress(engine::KeyCode::W);
    Frames(2);
    EXPECT_TRUE(MouseDrag::Translate);
    // Positions are stored as fractions of the screen. This is the middle of a 1080 by 1920
    // screen, so both parts are 0.5.
    engine::Input::QueueMouseMove({540, 960});
    Frames(1);
    EXPECT_NEAR(a->LastMousePosition.x, 0.5f, 1e-4f);
    EXPECT_NEAR(b->LastMousePosition.y, 0.5f, 1e-4f);

    // Dragged in translate mode, the object follows the point under the mouse at its depth.
    model->transform()->position({0, 1, 0});
    // Called directly, without picking the object by a click. The model lies on the camera's axis,
    // 3 units ahead, so the screen's middle at that depth is its own position and it must not
    // move.
    a->OnMouseDrag();
    EXPECT_NEAR(glm::distance(model->transform()->position(), glm::vec3(0, 1, 0)), 0.0f, 1e-3f)
        << "the mouse is over the object's own point";
}

}  // namespace
