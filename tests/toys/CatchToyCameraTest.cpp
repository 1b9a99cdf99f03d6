/*
 * Places a main camera, box walls and a thrower in an empty scene and checks where CatchToyCamera
 * moves the view. Most poses can be worked out by hand from the wall faces and the thrower's
 * height and pitch. The throw view is tested after a finished ready move, while the pet focus
 * starts straight from a placed view. Start and end callbacks are counted to show when a blend has
 * really arrived.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/render/Camera.h"
#include "toys/CatchToyCamera.h"
#include "toys/CatchToyDisc.h"
#include "userdata/UserDataFixture.h"
#include "ToyWorld.h"

using Morvane::CatchToyCamera;
using toytest::Frames;

namespace {

// Builds the smallest scene the camera needs. Walls and the view are added by each test before it
// starts a move; without a call to Wall the collider parent stays empty.
struct ThrowRoom {
    ThrowRoom() {
        main = engine::GameObject::Create("Main Camera");
        main->tag("MainCamera");
        main->AddComponent<engine::Camera>();
        walls = engine::GameObject::Create("CameraColliders");
        engine::GameObject* play = engine::GameObject::Create("EnjoyToyManager");
        // The expected poses take their height of 1.2 and their pitch of 10 degrees from here.
        play->transform()->SetPositionAndRotation({0, 1.2f, 0}, engine::Euler({10, 0, 0}));
        camera = play->AddComponent<CatchToyCamera>();
        camera->CameraColliders = walls;
    }
    // The size is the full extent, so a wall's face lies half its thickness from the center.
    void Wall(glm::vec3 center, glm::vec3 size) {
        engine::GameObject* wall = engine::GameObject::Create("Wall", walls);
        wall->transform()->position(center);
        wall->AddComponent<engine::BoxCollider>()->size = size;
    }
    void View(glm::vec3 position, float yaw) {
        main->transform()->SetPositionAndRotation(position, engine::Euler({0, yaw, 0}));
    }
    // Runs the ready move to its end; false when it never finished.
    bool Ready(glm::vec3& position, glm::quat& rotation) {
        bool finished = false;
        // Both callbacks write through references, so the caller's position keeps its starting
        // value unless the camera reports one. Tests start it at 99, far outside the room, to make
        // a missing report visible.
        camera->StartReadyToyThrow([&](glm::vec3 p, glm::quat r) { position = p, rotation = r; }, [&] { finished = true; });
        for (int i = 0; i < 120 && !finished; ++i) Frames(1);
        return finished;
    }
    engine::GameObject* main;
    engine::GameObject* walls;
    CatchToyCamera* camera;
};

// Comparing directions avoids comparing quaternions, where q and -q stand for the same rotation.
glm::vec3 Forward(glm::quat q) { return q * glm::vec3(0, 0, 1); }

}  // namespace

TEST(CatchToyCamera, TheReadyMoveFindsTheWallBehindTheViewAndStands02InFrontOfIt) {
    ThrowRoom room;
    room.Wall({0, 1.5f, -3.1f}, {5, 3, 0.2f});
    room.View({0, 1.5f, 1}, 0);
    Frames(1);
    glm::vec3 position(99);
    glm::quat rotation;
    ASSERT_TRUE(room.Ready(position, rotation));
    // The view looks along +z, so the first ray goes back along -z. It meets the face at -3.1 +
    // 0.1 = -3.0, and 0.2 in front of that is -2.8.
    EXPECT_NEAR(glm::distance(position, glm::vec3(0, 1.2f, -2.8f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(Forward(rotation), glm::vec3(0, 0, 1)), 0.0f, 1e-4f) << "facing out of the wall";
    glm::vec3 cam = room.main->transform()->position();
    EXPECT_NEAR(glm::distance(cam, position), 0.0f, 1e-4f) << "the blend ends at the throw location";
    EXPECT_NEAR(engine::EulerAngles(room.main->transform()->rotation()).x, 10.0f, 0.01f) << "with the thrower's pitch";
    EXPECT_EQ(room.camera->ReversePosition(), cam);
}

TEST(CatchToyCamera, AWallHitOutsideTheRoomBoundsIsIgnoredAndTheSecondRayTowardTheViewIsTried) {
    ThrowRoom room;
    room.Wall({2.7f, 1.5f, 0}, {0.2f, 3, 6});   // its face at x = 2.6: outside 2.501
    room.Wall({-2.5f, 1.5f, 0}, {0.2f, 3, 6});  // its face at x = -2.4
    room.View({-1, 1.5f, 0}, -90);              // looking at -x: the first ray goes to +x
    Frames(1);
    glm::vec3 position(99);
    glm::quat rotation;
    ASSERT_TRUE(room.Ready(position, rotation));
    // The first ray's hit at 2.6 is dropped, so the second one counts: the face at -2.4 plus 0.2
    // gives -2.2, facing +x away from that wall.
    EXPECT_NEAR(glm::distance(position, glm::vec3(-2.2f, 1.2f, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(Forward(rotation), glm::vec3(1, 0, 0)), 0.0f, 1e-4f);
}

TEST(CatchToyCamera, WithoutAWallTheReadyMoveWarnsStaysAndStillFinishes) {
    ThrowRoom bare;
    glm::vec3 position(99);
    glm::quat rotation;
    bare.View({0, 1.5f, 1}, 0);
    Frames(1);
    // The capture has to exist before the move starts, or the warning would be missed.
    engine::LogCapture log;
    glm::vec3 before = bare.main->transform()->position();
    EXPECT_TRUE(bare.Ready(position, rotation)) << "the finish comes even without a wall";
    EXPECT_EQ(bare.main->transform()->position(), before);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "EnjoyToy don't found room collider."));
}

TEST(CatchToyCamera, TheThrowYawTurnsWithTheButtonsAndStopsAt45UnlessInResetLocationMode) {
    ThrowRoom room;
    room.Wall({0, 1.5f, -3.1f}, {5, 3, 0.2f});
    room.View({0, 1.5f, 1}, 0);
    Frames(1);
    glm::vec3 position;
    glm::quat rotation;
    ASSERT_TRUE(room.Ready(position, rotation));
    bool ready = false;
    room.camera->StartToyThrowCamera([&] { ready = true; });
    // Checked without ticking a frame: the ready move has already brought the camera to the pose,
    // so the callback comes inside the call.
    EXPECT_TRUE(ready) << "already at the thrower's pose";
    // The second flag turns the yaw up and the first one turns it down.
    room.camera->_camRotCtrl = {false, true};
    Frames(60);
    EXPECT_NEAR(room.camera->ThrowYaw(), 30.0f, 0.6f) << "30 degrees per second";
    // Four more seconds would bring the yaw to 150 degrees without the limit.
    Frames(240);
    EXPECT_FLOAT_EQ(room.camera->ThrowYaw(), 45.0f);
    EXPECT_NEAR(engine::EulerAngles(room.main->transform()->rotation()).y, 45.0f, 0.01f);
    room.camera->_camRotCtrl = {true, true};
    Frames(30);
    EXPECT_FLOAT_EQ(room.camera->ThrowYaw(), 45.0f) << "both buttons turn nothing";
    room.camera->_camRotCtrl = {true, false};
    Frames(600);
    EXPECT_FLOAT_EQ(room.camera->ThrowYaw(), -45.0f);

    room.camera->SetResetLocationMode(true);
    room.camera->_camRotCtrl = {false, true};
    float last = room.camera->ThrowYaw();
    bool wrapped = false;
    // From -45 to 180 is 225 degrees, 7.5 s at 30 degrees per second, so nine seconds are enough.
    // A yaw lower than in the frame before marks the wrap.
    for (int i = 0; i < 60 * 9 && !wrapped; ++i) {
        Frames(1);
        wrapped = room.camera->ThrowYaw() < last;
        last = room.camera->ThrowYaw();
    }
    EXPECT_TRUE(wrapped) << "past 180 the yaw wraps to -180";
    // The loop updates last after it sees the wrap, so this is the yaw just past the turn.
    EXPECT_LT(last, -170.0f);
    room.camera->StopToyThrowCamera();
    EXPECT_FALSE(room.camera->IsRunningMode());
}

TEST(CatchToyCamera, OnlyAPetFocusThatReachedItsPetCallsTheEndOfFocus) {
    ThrowRoom room;
    room.View({0, 1.5f, -2}, 0);
    engine::GameObject* pet = engine::GameObject::Create("Pet");
    pet->transform()->position({0, 0, 1});
    int started = 0, ended = 0;
    room.camera->OnStartFocusAnimalCamera = [&] { ++started; };
    room.camera->OnEndFocusAnimalCamera = [&] { ++ended; };
    Frames(1);
    room.camera->StartFocusAnimalCamera(pet);
    // 30 frames leave the blend unfinished, while the 70 further down are enough to complete it.
    Frames(30);
    room.camera->StopToyThrowCamera();
    EXPECT_EQ(ended, 0) << "stopped while still blending";
    room.camera->StartFocusAnimalCamera(pet);
    Frames(70);
    EXPECT_TRUE(room.camera->IsFocusAnimalCamera());
    glm::vec3 cam = room.main->transform()->position();
    // The camera ends 0.5 and 1 away from the pet on two axes, a distance of about 1.118.
    EXPECT_NEAR(glm::distance(cam, pet->transform()->position()), glm::length(glm::vec3(0, 0.5f, 1)), 1e-3f);
    room.camera->ReverseCamera();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(started, 0) << "only a pet chasing a middle or long disc starts the disc view";
    EXPECT_FALSE(room.camera->IsFocusAnimalCamera());
}

TEST(CatchToyCamera, APetFollowingAMiddleOrLongDiscStartsTheDiscViewOnceTheFocusHasReachedIt) {
    userdatatest::BuildMaster<Master::Disc>(Morvane::Json::array(
        {{{"id", 3}, {"discType", 1}}, {{"id", 4}, {"discType", 0}}, {{"id", 5}, {"discType", 2}}}));
    struct Case {
        int discId;
        // Types 1 and 2 start the disc view and type 0 does not; id -1 has no row in the table and
        // must not start it either.
        int started;
    } cases[] = {{3, 1}, {4, 0}, {5, 1}, {-1, 0}};
    for (const auto& c : cases) {
        ThrowRoom room;
        room.View({0, 1.5f, -2}, 0);
        engine::GameObject* pet = engine::GameObject::Create("Pet");
        auto* move = pet->AddComponent<Morvane::CatchToyAnimal_FlyingDisk>();
        auto* disc = toytest::MakeToy<Morvane::CatchObjectToy_FlyingDisk>(glm::vec3(0, 0.05f, 3));
        disc->SetToyID(c.discId);
        // The camera is given only the pet, so the disc has to be reachable through the move that
        // follows it.
        move->StartFollowToy(disc, nullptr);
        int started = 0;
        room.camera->OnStartFocusAnimalCamera = [&] { ++started; };
        Frames(1);
        room.camera->StartFocusAnimalCamera(pet);
        Frames(50);
        EXPECT_EQ(started, 0) << "still blending";
        Frames(30);
        EXPECT_EQ(started, c.started) << "disc " << c.discId;
        Frames(30);
        EXPECT_EQ(started, c.started) << "only the first time";
        room.camera->StopToyThrowCamera();
        // ThrowRoom has no destructor, so its objects would outlive the case and the next room
        // would add a second object tagged as main camera.
        for (auto* o : {room.main, room.walls, room.camera->gameObject(), pet, disc->gameObject()}) engine::Object::Destroy(o);
        Frames(1);
    }
}
