/*
 * Drives the debug component of a pet with queued keys and engine frames, then looks at the pet's
 * current move, the log and the camera's place. Letter keys start stances, give back the mind, and
 * hang or unhang the camera; the arrows move a hung camera. Commands can take several frames, so
 * keys go through Press or Hold, which also run frames. The expected camera places come from
 * CameraLocalPosition, which has its own test against plain sines and cosines.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "debug/FreeThinkAnimalTest.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "pet/PetMindFixture.h"
#include "pet/body/motion/AnimalMoves.h"
#include "pet/mind/AnimalThinkBase.h"
#include "pet/mind/actions/AnimalSitStandActions.h"

using namespace Morvane;
using namespace pettest;

namespace {

void ExpectNear(const glm::vec3& got, const glm::vec3& want, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << what << " axis " << i;
}

TEST(FreeThinkCamera, SitsBehindItsLineOfSightRaisedByAQuarterOfTheRange) {
    // With a pitch of 15 degrees and yaw 0 the line of sight is (0, -s, c). Going back along it by
    // the range gives (0, s, -c) times the range, and a quarter of the range is added to the
    // height. At range 0.5 that is 0.5 s + 0.125 up and 0.5 c behind.
    const float s = std::sin(glm::radians(15.0f)), c = std::cos(glm::radians(15.0f));
    struct Case {
        float yaw, range;
        glm::vec3 want;
    };
    const Case cases[] = {
        {0, 1, {0, s + 0.25f, -c}},
        {0, 0.5f, {0, 0.5f * s + 0.125f, -0.5f * c}},
        {90, 1, {-c, s + 0.25f, 0}},      // a quarter turn right: the camera on the pet's left
        {180, 1.5f, {0, 1.5f * s + 0.375f, 1.5f * c}},  // half round: in front of the pet
    };
    for (const Case& k : cases)
        ExpectNear(FreeThinkAnimalTest::CameraLocalPosition(engine::Euler({15.0f, k.yaw, 0.0f}), k.range), k.want,
                   "yaw " + std::to_string(k.yaw) + " range " + std::to_string(k.range));
}

class FreeThink : public PetMotionTest {
protected:
    void SetUp() override {
        PetMotionTest::SetUp();
        camera = engine::GameObject::Create("Main Camera");
        camera->tag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->transform()->position({0, 1, -3});
        pet = std::make_unique<MindPet>("Mike");
        engine::GameObject* holder = engine::GameObject::Create("FreeThinkAnimalTest");
        // The holder is inactive while the component is added, so TargetAnimal is set before the
        // component first runs.
        holder->SetActive(false);
        test = holder->AddComponent<FreeThinkAnimalTest>();
        test->TargetAnimal = engine::Ref<engine::GameObject>(pet->object);
        holder->SetActive(true);
        Frames(3);
    }
    // The key is only queued here; the frames that follow let the component see it and give its
    // command time to finish.
    void Press(engine::KeyCode key, int frames = 2) {
        engine::Input::QueueKeyPress(key);
        Frames(frames);
    }
    void Hold(engine::KeyCode key, float seconds) {
        engine::Input::QueueKeyDown(key);
        // Counts 60 frames to a second, so half a second is 30 frames. The speeds expected below
        // rest on this.
        Frames(static_cast<int>(seconds * 60.0f));
        engine::Input::QueueKeyUp(key);
        Frames(1);
    }
    engine::Transform* Camera() const { return camera->transform(); }
    // Works the range back out of the camera's distance. At range 1 the squared length of (0, s +
    // 0.25, -c) is 1 + 0.0625 + 0.5 s, about 1.192, so the distance is about 1.092 times the
    // range. Yaw does not change the length, so this holds from every side.
    float Range() const { return glm::length(Camera()->localPosition()) / std::sqrt(1.0f + 0.25f * 0.25f + 2 * 0.25f * std::sin(glm::radians(15.0f))); }

    engine::GameObject* camera = nullptr;
    std::unique_ptr<MindPet> pet;
    FreeThinkAnimalTest* test = nullptr;
};

TEST_F(FreeThink, TheSitKeyInstallsTheSettingsStanceAndLogsItsName) {
    engine::LogCapture log;
    // Gives the pet a mind first, so that its absence after the key press means something.
    AnimalThinkBase::AttachThink(pet->object, nullptr, false);
    Press(engine::KeyCode::S, 20);
    auto* move = pet->Current<AnimalSit_Scratch>();
    ASSERT_TRUE(move) << "the default sit state is Sit_Scratch";
    EXPECT_EQ(move->ContinueCnt(), 5);
    EXPECT_FLOAT_EQ(move->Param0(), 3.0f);
    EXPECT_FALSE(pet->object->GetComponent<AnimalThinkBase>()) << "the mind is taken away first";
    EXPECT_EQ(log.Count("Mike : ChangeSitState : Sit_Scratch"), 1);

    // Another stance key replaces the running move; G gives the mind back.
    test->LieThinkState = AnimalThinkLie::ThinkState::Lieside_Lickhand;
    Press(engine::KeyCode::D, 120);
    EXPECT_EQ(log.Count("Mike : ChangeLieState : Lieside_Lickhand"), 1);
    EXPECT_FALSE(pet->Current<AnimalSit_Scratch>());
    Press(engine::KeyCode::G);
    EXPECT_TRUE(pet->object->GetComponent<AnimalThinkBase>());
}

TEST_F(FreeThink, EachStanceKeyNamesItsDispatcherAndState) {
    engine::LogCapture log;
    Press(engine::KeyCode::A, 30);
    Press(engine::KeyCode::F, 120);
    EXPECT_EQ(log.Count("Mike : ChangeStandState : MoveMeander_Slow"), 1);
    EXPECT_EQ(log.Count("Mike : ChangeSleepState : Sleep_Side"), 1);
    // K forces the reset move.
    Press(engine::KeyCode::K, 30);
    EXPECT_TRUE(pet->Current<AnimalMoveForceIdle>());
}

TEST_F(FreeThink, TheArrowsCircleAndNearTheHungCameraWithinItsRange) {
    // Without a parent the arrows do nothing.
    const glm::vec3 before = Camera()->position();
    Hold(engine::KeyCode::LeftArrow, 0.5f);
    EXPECT_EQ(Camera()->position(), before);

    // C makes the camera a child of the pet, so from here on its local position is what the arrows
    // change.
    Press(engine::KeyCode::C);
    ASSERT_EQ(Camera()->parent(), pet->object->transform());
    ExpectNear(Camera()->localPosition(), FreeThinkAnimalTest::CameraLocalPosition(engine::Euler({15, 0, 0}), 1.0f), "hung at range 1");

    Hold(engine::KeyCode::UpArrow, 3.0f);  // 0.25 a second: 0.5 after two seconds, and no nearer
    EXPECT_NEAR(Range(), 0.5f, 1e-3f);
    // Six seconds at 0.25 a second would carry the range from 0.5 to 2, so the stop at 1.5 is the
    // upper limit at work.
    Hold(engine::KeyCode::DownArrow, 6.0f);
    EXPECT_NEAR(Range(), 1.5f, 1e-3f);

    Hold(engine::KeyCode::LeftArrow, 1.0f);  // 180 degrees a second
    ExpectNear(Camera()->localPosition(), FreeThinkAnimalTest::CameraLocalPosition(engine::Euler({15, -180, 0}), 1.5f),
               "half round the pet");

    // C again while on the pet changes nothing; H unhangs it where it is; C hangs it anew at yaw 0.
    const glm::vec3 local = Camera()->localPosition();
    Press(engine::KeyCode::C);
    ExpectNear(Camera()->localPosition(), local, "C on the pet");
    // Taken before unhanging, because the local position changes its meaning once the parent is
    // gone.
    const glm::vec3 world = Camera()->position();
    Press(engine::KeyCode::H);
    EXPECT_EQ(Camera()->parent(), nullptr);
    ExpectNear(Camera()->position(), world, "the camera keeps its place");
    Hold(engine::KeyCode::UpArrow, 0.5f);
    ExpectNear(Camera()->position(), world, "no parent, no arrows");
    Press(engine::KeyCode::C);
    ExpectNear(Camera()->localPosition(), FreeThinkAnimalTest::CameraLocalPosition(engine::Euler({15, 0, 0}), 1.5f),
               "yaw 0 at the kept range");
}

TEST_F(FreeThink, ACameraUnderAnotherObjectIsPlacedFromTheFirstFrame) {
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    rig->transform()->position({5, 0, 0});
    Camera()->SetParent(rig->transform(), false);
    // No key is pressed: having a parent at the start is enough for the camera to be placed, and
    // the rig is not swapped for the pet.
    Frames(1);
    EXPECT_EQ(Camera()->parent(), rig->transform());
    ExpectNear(Camera()->localPosition(), FreeThinkAnimalTest::CameraLocalPosition(engine::Euler({15, 0, 0}), 1.0f), "under the rig");
}

TEST_F(FreeThink, KeysPressedWhileACommandWaitsAreNotSeen) {
    engine::LogCapture log;
    // Shows first that C and H work in this setup, so that the missing parent at the end can only
    // mean the later C went unseen.
    Press(engine::KeyCode::C);
    ASSERT_EQ(Camera()->parent(), pet->object->transform());
    Press(engine::KeyCode::H);
    ASSERT_EQ(Camera()->parent(), nullptr);
    // A switched-off move manager never installs the sit: the command keeps waiting, and the keys
    // pressed meanwhile go unseen.
    pet->manager->enabled(false);
    Press(engine::KeyCode::S, 5);
    Press(engine::KeyCode::C, 5);
    Press(engine::KeyCode::G, 5);
    // The name is not logged while the command still waits for its move.
    EXPECT_EQ(log.Count("ChangeSitState"), 0);
    EXPECT_EQ(Camera()->parent(), nullptr) << "C came while the sit command waited";
    EXPECT_FALSE(pet->object->GetComponent<AnimalThinkBase>()) << "G came while the sit command waited";
}

}  // namespace
