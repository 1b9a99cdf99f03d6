// The room's common content as the room loads it: the additive scene "RoomCommon" with its
// "RoomCamera"-tagged fixed cameras, which the camera view mode cycles through, and the camera's
// contact volume "camera_collider"/"CameraCollider", and the pets' places "spawn_points"/"SpawnPoints".
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/AssetBundleLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Transform.h"
#include "engine/assets/ObjectTree.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "room/RoomScene.h"
#include "room/RoomTypes.h"
#include "pet/body/PetBodyTypes.h"
#include "pet/camera/CameraCollider.h"
#include "room/camera/ViewModeFSM.h"
#include "ui/UICommon.h"
#include "../ui/UITexts.h"
#include "support/Frames.h"
#include "support/TestEnvironment.h"

using namespace Morvane;

namespace {

// Runs exactly n frames of 1/60 s each, so a test states how much time a component gets before its
// result is checked. Nothing runs for n = 0.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(1.0f / 60.0f);
}

// Asks the condition once more after the loop, so the result is the state at the end, whether the
// wait ended early or ran out at 2000. The condition must therefore stand being called again after
// it has held.
bool Until(const std::function<bool()>& done) {
    testsupport::FramesUntil(done, 2000, [] { engine::Engine::Tick(); });
    return done();
}

class RoomCommonContent : public ::testing::Test {
protected:
    // The streaming folder is chosen before the loader starts, and the types are registered before
    // a test loads a scene or template that names them. If the manifest does not arrive, the fatal
    // check ends SetUp and gtest skips the test body.
    void SetUp() override {
        testsupport::UseBuiltStreamingAssets();
        AssetBundleLoader::Init();
        ASSERT_TRUE(Until([] { return AssetBundleLoader::IsLoadedManifest(); }));
        UICommon::RegisterTypes();
        engine::Collider::RegisterTypes();
        RegisterRoomTypes();
        RegisterRoomSceneTypes();
        RegisterPetBodyTypes();  // the camera's contact volume
    }

    // As the room does once "RoomCommon" has loaded: every tagged stand switched on, its camera
    // taken and switched off until the view mode shows it.
    static std::vector<RoomCameraController*> LoadRoomCameras() {
        bool loaded = false;
        AssetBundleLoader::LoadSceneAsync("RoomCommon", [&](const std::string&) { loaded = true; }, true);
        EXPECT_TRUE(Until([&] { return loaded; }));
        std::vector<RoomCameraController*> out;
        for (engine::GameObject* stand : engine::GameObject::FindGameObjectsWithTag("RoomCamera")) {
            stand->SetActive(true);
            auto* camera = stand->GetComponentInChildren<RoomCameraController>(true);
            // A function that returns a value cannot use ASSERT, so a stand without a camera is
            // recorded here and skipped. The list then comes out shorter, and the callers' check
            // for three cameras stops the test before it indexes into it.
            EXPECT_NE(camera, nullptr) << stand->name();
            if (!camera) continue;
            camera->gameObject()->SetActive(false);
            out.push_back(camera);
        }
        return out;
    }
};

TEST_F(RoomCommonContent, ThreeFixedCamerasStandInsideTheRoomAndLookAtThePetsArea) {
    std::vector<RoomCameraController*> cameras = LoadRoomCameras();
    ASSERT_EQ(cameras.size(), 3u);
    for (RoomCameraController* c : cameras) {
        ASSERT_TRUE(c->_parent) << c->gameObject()->name();
        EXPECT_EQ(c->transform()->parent(), c->_parent.get());
        EXPECT_GT(c->_dollyDistance, 0.0f);
        EXPECT_LT(c->_yawMin, c->_yawMax);
        EXPECT_LT(c->_pitchMin, c->_pitchMax);
        const glm::vec3 p = c->transform()->position();
        // The limits are the room's extent in world units. Height has only an upper limit here,
        // and the position is printed because a failed combined condition would not show which
        // part broke.
        EXPECT_TRUE(p.x > -2.5f && p.x < 4.0f && p.z > -5.0f && p.z < 5.0f && p.y < 1.7f) << p.x << " " << p.y << " " << p.z;
        // Facing the middle, and a full dolly stays in the room.
        const glm::vec3 toMiddle = glm::normalize(glm::vec3(0.0f, 0.3f, 0.0f) - p);
        // For two unit vectors the dot product is the cosine of the angle between them, so 0.99
        // allows the camera to look about 8 degrees past the middle.
        EXPECT_GT(glm::dot(c->transform()->forward(), toMiddle), 0.99f);
        const glm::vec3 far = p + c->transform()->forward() * c->_dollyDistance;
        EXPECT_TRUE(far.x > -2.5f && far.x < 4.0f && far.z > -5.0f && far.z < 5.0f) << far.x << " " << far.z;
    }
}

TEST_F(RoomCommonContent, TheViewModeCyclesThroughTheLoadedCameras) {
    // Title() is compared as filled text, so the pattern for fixed cameras needs its {0}: the
    // first camera must read "Fixed: 1", counting from one while the list counts from zero.
    uitest::UseTexts({{"Camera_Animal", "Follow cat"}, {"Camera_Fix", "Fixed: {0}"}, {"Camera_Free", "Free camera"},
                      {"Camera_Auto", "Auto camera"}});
    std::vector<RoomCameraController*> cameras = LoadRoomCameras();
    ASSERT_EQ(cameras.size(), 3u);
    auto* main = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    std::vector<engine::GameObject*> pets = {engine::GameObject::Create("Pet")};
    auto* rig = engine::GameObject::Create("AnimalCamera")->AddComponent<AnimalCameraController>();
    rig->Init(pets[0]->transform(), main);
    Frames(1);
    auto* view = engine::GameObject::Create("ViewControl")->AddComponent<ViewMode>();
    view->Init(pets, 0, main, rig, cameras, nullptr, nullptr, [](int) {});
    Frames(1);
    for (size_t i = 0; i < cameras.size(); ++i) {
        // Each pass asks for one step and gives it three frames. The first step already lands on
        // camera 0, so the mode before it is not a fixed camera.
        view->fsm()->GoNextCamera += 1;
        Frames(3);
        EXPECT_EQ(view->fsm()->Title(), "Fixed: " + std::to_string(i + 1));
        // The main camera is shown through the fixed camera by becoming its child, while that
        // camera's object is the one switched on. Checking all of them in each pass catches a
        // previous camera that was left on.
        EXPECT_EQ(main->transform()->parent(), cameras[i]->transform());
        for (size_t j = 0; j < cameras.size(); ++j) EXPECT_EQ(cameras[j]->gameObject()->activeSelf(), i == j);
    }
    // With three cameras this is the fourth step: it goes past the end of the list to the free
    // camera and must switch the last fixed camera off.
    view->fsm()->GoNextCamera += 1;
    Frames(3);
    EXPECT_EQ(view->fsm()->Title(), "Free camera");
    for (RoomCameraController* c : cameras) EXPECT_FALSE(c->gameObject()->activeSelf());
}

TEST_F(RoomCommonContent, TheCameraColliderIsATriggerThatFollowsItsParent) {
    auto tree = AssetBundleLoader::LoadAsset<engine::TemplateAsset>("camera_collider", "CameraCollider");
    ASSERT_NE(tree, nullptr);
    engine::GameObject* object = engine::Instantiate(tree);
    auto* collider = object->GetComponent<CameraCollider>();
    ASSERT_NE(collider, nullptr);
    auto* sphere = object->GetComponent<engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->isTrigger);
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->transform()->position({1.0f, 1.2f, -2.0f});
    collider->Parent(camera->transform());
    Frames(1);
    // The comparison is exact and comes after a single frame, so an offset from the parent or a
    // gradual approach would fail it.
    EXPECT_EQ(object->transform()->position(), glm::vec3(1.0f, 1.2f, -2.0f));
}

TEST_F(RoomCommonContent, ThreeSpawnPointsStandInsideThePetsArea) {
    auto tree = AssetBundleLoader::LoadAsset<engine::TemplateAsset>("spawn_points", "SpawnPoints");
    ASSERT_NE(tree, nullptr);
    auto* points = engine::Instantiate(tree)->GetComponent<SpawnPoints>();
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->Points().size(), 3u);
    for (const auto& point : points->Points()) {
        ASSERT_TRUE(point);
        const glm::vec3 p = point->transform()->position();
        // Height must be exactly zero, while x and z may lie on the limits themselves.
        EXPECT_TRUE(std::fabs(p.x) <= 1.8f && std::fabs(p.z) <= 2.8f && p.y == 0.0f) << point->name();
    }
    // Points left together at the origin would pass the range check above, so two of them are also
    // compared with each other.
    EXPECT_NE(points->Points()[0]->transform()->position(), points->Points()[1]->transform()->position());
}

}  // namespace
