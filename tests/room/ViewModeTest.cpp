/*
 * Builds a small room and drives its camera state machine, checking which state, title and camera
 * each step ends in. ViewRoom makes the main camera, two pets, the rig and three fixed cameras and
 * hands them to ViewMode; the tests then steer through the signed GoNextCamera counter or through
 * Exit. Requests take effect while frames are ticked, so Frames has to run between a request and
 * the checks on it. The main camera is one shared object that changes parent from state to state,
 * which is why several checks look at its parent.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "room/camera/ViewModeFSM.h"
#include "../ui/UITexts.h"

using Morvane::ViewMode;
using Morvane::ViewModeFSM;
using State = Morvane::ViewModeState;

namespace {

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(1.0f / 60.0f);
}

// A room with two pets, three fixed cameras and the pet rig following the second pet.
struct ViewRoom {
    ViewRoom() {
        uitest::UseTexts({{"Camera_Animal", "Follow cat"}, {"Camera_Fix", "Fixed: {0}"},
                          {"Camera_Free", "Free camera"}, {"Camera_Auto", "Auto camera"}});
        main = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        for (float x : {-1.0f, 1.0f}) {
            pets.push_back(engine::GameObject::Create("Pet"));
            pets.back()->transform()->position({x, 0, 0});
        }
        rig = engine::GameObject::Create("AnimalCamera")->AddComponent<Morvane::AnimalCameraController>();
        // The rig starts on pets[1], matching the index 1 given to ViewMode below, so both agree
        // on the followed pet from the start.
        rig->Init(pets[1]->transform(), main);
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* pivot = engine::GameObject::Create("Pivot");
            engine::GameObject* cam = engine::GameObject::Create("RoomCamera", pivot);
            cam->tag("RoomCamera");
            fixed.push_back(cam->AddComponent<Morvane::RoomCameraController>());
            fixed.back()->_parent = pivot->transform();
        }
        // The cameras and the rig get a tick of their own before ViewMode takes them over.
        Frames(1);
        view = engine::GameObject::Create("ViewControl")->AddComponent<ViewMode>();
        // The callback writes through `this`, so a ViewRoom has to stay where it was built and
        // outlive the ticks that may report to it.
        view->Init(pets, 1, main, rig, fixed, nullptr, nullptr, [this](int index) { finished.push_back(index); });
        Frames(1);
    }
    ViewModeFSM& fsm() { return *view->fsm(); }
    // Presses `n` times at once, then lets the presses be taken.
    void Press(int n) {
        fsm().GoNextCamera += n;
        // One press is taken per frame, so 2 * |n| + 1 frames leave slack for the state changes:
        // Press(3) ticks 7 frames, and Press(-1) ticks 3.
        Frames(2 * std::abs(n) + 1);
    }
    std::pair<State, std::string> Shown() { return {fsm().CurrentState(), fsm().Title()}; }

    engine::Camera* main;
    std::vector<engine::GameObject*> pets;
    Morvane::AnimalCameraController* rig;
    std::vector<Morvane::RoomCameraController*> fixed;
    ViewMode* view;
    std::vector<int> finished;
};

}  // namespace

TEST(ViewMode, NextCyclesAnimalFixedOneToThreeFreeAutoAndPreviousGoesBack) {
    ViewRoom room;
    using Shown = std::pair<State, std::string>;
    EXPECT_EQ(room.Shown(), (Shown{State::Animal, "Follow cat"}));
    const std::vector<Shown> forward{{State::Fixed, "Fixed: 1"}, {State::Fixed, "Fixed: 2"}, {State::Fixed, "Fixed: 3"},
                                     {State::Free, "Free camera"}, {State::Auto, "Auto camera"},
                                     {State::Animal, "Follow cat"}};
    for (const Shown& expected : forward) {
        room.Press(1);
        EXPECT_EQ(room.Shown(), expected);
    }
    const std::vector<Shown> backward{{State::Auto, "Auto camera"}, {State::Free, "Free camera"},
                                      {State::Fixed, "Fixed: 3"}, {State::Fixed, "Fixed: 2"},
                                      {State::Fixed, "Fixed: 1"}, {State::Animal, "Follow cat"}};
    for (const Shown& expected : backward) {
        room.Press(-1);
        EXPECT_EQ(room.Shown(), expected);
    }
}

TEST(ViewMode, TwoPressesInOneFrameAreTakenOnePerFrame) {
    ViewRoom room;
    // Set directly because Press would tick enough frames to use up both presses, hiding the step
    // in between.
    room.fsm().GoNextCamera = 2;
    Frames(1);
    EXPECT_EQ(room.fsm().NextStateInt(), static_cast<int>(State::Fixed)) << "the first press is taken";
    EXPECT_EQ(room.fsm().GoNextCamera, 1) << "the second waits for the next frame";
    Frames(1);
    // The second press moves from fixed camera 1 to 2, so the state stays Fixed and the title
    // alone shows the step.
    EXPECT_EQ(room.Shown(), (std::pair<State, std::string>{State::Fixed, "Fixed: 2"}));
    EXPECT_EQ(room.fsm().GoNextCamera, 0);
}

TEST(ViewMode, EachCameraIsShownOnlyInItsOwnState) {
    ViewRoom room;
    room.Press(1);
    EXPECT_FALSE(room.rig->enabled());
    EXPECT_TRUE(room.fixed[0]->gameObject()->activeSelf());
    EXPECT_FALSE(room.fixed[1]->gameObject()->activeSelf());
    EXPECT_EQ(room.main->transform()->parent(), room.fixed[0]->transform());
    // From the first fixed camera, three presses pass the second and third and end in Free.
    room.Press(3);
    EXPECT_EQ(room.fsm().CurrentState(), State::Free);
    for (auto* f : room.fixed) EXPECT_FALSE(f->gameObject()->activeSelf());
    // The free camera moves the main camera itself, so it must hang on nothing; a parent left over
    // from Fixed would keep carrying it along.
    EXPECT_EQ(room.main->transform()->parent(), nullptr);
    EXPECT_NE(room.main->gameObject()->GetComponent<Morvane::FreeCamera>(), nullptr);
    room.Press(1);
    EXPECT_EQ(room.fsm().CurrentState(), State::Auto);
    EXPECT_EQ(room.main->gameObject()->GetComponent<Morvane::FreeCamera>(), nullptr);
    EXPECT_EQ(room.main->transform()->parent(), room.rig->transform());
    EXPECT_TRUE(room.rig->enabled());
    const float yaw = room.rig->CameraEuler().y;
    // In Auto this input must have no effect. Sixty ticks of 1/60 s make one second, in which the
    // yaw falls by about 5; the tolerance of 0.2 is too narrow for the 3 to slip in.
    room.rig->CameraRotateDelta = {3.0f, 0.0f};
    Frames(60);
    EXPECT_NEAR(room.rig->CameraEuler().y, yaw - 5.0f, 0.2f) << "only the slow automatic turn";
}

TEST(ViewMode, LeavingFromTheFreeCameraPutsTheCameraBackOnTheRigFollowingTheFirstPet) {
    ViewRoom room;
    room.Press(4);
    ASSERT_EQ(room.fsm().CurrentState(), State::Free);
    room.fsm().Exit();
    Frames(2);
    EXPECT_EQ(room.fsm().CurrentState(), State::Finish);
    // The number is not the pet index: ViewRoom passes index 1 in both leaving tests, yet leaving
    // from Free reports 1 and from Animal 0. Comparing the whole vector also proves that the
    // callback ran once, although two frames passed.
    EXPECT_EQ(room.finished, std::vector<int>{1});
    EXPECT_TRUE(room.rig->enabled());
    EXPECT_EQ(room.main->transform()->parent(), room.rig->transform());
    EXPECT_EQ(room.main->gameObject()->GetComponent<Morvane::FreeCamera>(), nullptr);
    // Leaving from Free puts the rig back on pets[1], the pet it followed at the start.
    EXPECT_EQ(room.rig->transform()->position(), room.pets[1]->transform()->position());
}

TEST(ViewMode, LeavingFromThePetCameraReportsZero) {
    ViewRoom room;
    room.fsm().Exit();
    Frames(2);
    EXPECT_EQ(room.finished, std::vector<int>{0});
}
