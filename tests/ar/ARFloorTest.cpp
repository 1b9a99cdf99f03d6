// The AR floor: planes coming and going, the radar's choice of a floor point, the pet placed
// facing the camera, and the light taken from the camera image.
#include <gtest/gtest.h>

#include "ar/ARFloor.h"
#include "ar/ARRecordingController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ar/ARPlanes.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/Screen.h"
#include "pet/body/AnimalController.h"
#include "pet/body/AnimalUtils.h"
#include "support/TestEnvironment.h"

using namespace Morvane;

namespace {

// Runs n frames at 60 per second. Starts and destructions requested by a test show their effect
// only after a frame, so the tests call this before checking.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(1.0f / 60.0f);
}

// Rounds to a thousandth so that vectors can be compared exactly. A -0 left by the rounding still
// equals 0.
glm::vec3 Near(const glm::vec3& v) { return glm::round(v * 1000.0f) / 1000.0f; }

// Sets up one pet, a hidden shadow, a camera and the floor manager, with no plane yet. The pet
// counts as shown when its body renderer is enabled, not when its object is active.
class Floor : public ::testing::Test {
protected:
    engine::GameObject* pet = nullptr;
    engine::SkinnedMeshRenderer* body = nullptr;  // shown while the pet is
    engine::GameObject* shadow = nullptr;
    engine::GameObject* cameraObject = nullptr;
    ARFloorManager* floor = nullptr;
    engine::ARPlaneManager* planes = nullptr;

    void SetUp() override {
        RegisterARFloorTypes();
        pet = engine::GameObject::Create("Pet");
        body = pet->AddComponent<engine::SkinnedMeshRenderer>();
        pet->AddComponent<AnimalController>();
        AnimalUtils::_inRoomAnimals = {pet};
        shadow = engine::GameObject::Create("Shadow");
        // Hidden at first, so a visible shadow later proves that placing the pet switched it on.
        shadow->SetActive(false);
        cameraObject = engine::GameObject::Create("AR Camera");
        cameraObject->AddComponent<engine::Camera>();
        engine::GameObject* system = engine::GameObject::Create("ARSystem");
        floor = system->AddComponent<ARFloorManager>();
        floor->ARShadow = shadow;
        floor->ARCamera = cameraObject->transform();
        planes = engine::GameObject::Create("AR Session")->AddComponent<engine::ARPlaneManager>();
        Frames(1);  // the pet's body starts
    }
    // The list is static and outlives the fixture, so a pet left in it would reach the next test.
    void TearDown() override { AnimalUtils::_inRoomAnimals.clear(); }

    // A plane object as the AR facility makes it, carrying the floor script.
    ARFloorScript* PlaneObject() {
        // The script reports itself to the floor manager when it starts, which the frame after
        // this brings about.
        auto* script = engine::GameObject::Create("Plane")->AddComponent<ARFloorScript>();
        Frames(1);
        return script;
    }
};

TEST_F(Floor, PlanesAreCountedOnceAndLosingTheLastHidesThePetUntilItIsPlacedAgain) {
    ARFloorScript* a = PlaneObject();
    ARFloorScript* b = PlaneObject();
    // The script already reported itself on starting, so this second report must not add an entry.
    floor->addFloor(a);  // reported twice
    EXPECT_EQ(floor->floorList.size(), 2u);
    engine::GameObject* unknown = engine::GameObject::Create("Unknown");
    unknown->SetActive(false);  // never started, so never reported
    // Removing a script that is not in the list must leave the two counted planes alone.
    floor->subFloor(unknown->AddComponent<ARFloorScript>());
    EXPECT_EQ(floor->floorList.size(), 2u);

    floor->toFloorAnimal(glm::vec3(0, -1, 2), glm::vec3(0, 1, 0));
    EXPECT_TRUE(body->enabled());
    EXPECT_TRUE(shadow->activeSelf());
    engine::Object::Destroy(a->gameObject());
    Frames(1);
    EXPECT_TRUE(body->enabled());  // one plane is left
    engine::Object::Destroy(b->gameObject());
    Frames(1);
    EXPECT_FALSE(body->enabled());
    EXPECT_FALSE(shadow->activeSelf());
    // isAnimal says that the pet is meant to be visible and survives the loss of the planes, while
    // the renderer and the shadow show what is on screen.
    EXPECT_TRUE(floor->isAnimal);
    // The wish is already true, so the call finds no change to make. Only a new placement brings
    // the pet back.
    floor->setAbleAnimal(true);  // still meant to be visible: nothing changes
    EXPECT_FALSE(body->enabled());
    floor->toFloorAnimal(glm::vec3(0, -1, 2), glm::vec3(0, 1, 0));
    EXPECT_TRUE(body->enabled());
    EXPECT_TRUE(shadow->activeSelf());
}

TEST_F(Floor, ThePlaneObjectsFollowTheFacilitysPlanes) {
    const int id = engine::ARPlanes::Add(glm::vec3(0, -1, 2), glm::vec3(0, 1, 0));
    Frames(1);
    EXPECT_EQ(planes->trackables().size(), 1u);
    // The first removal succeeds and the second reports false, because the id is already gone. The
    // manager's list catches up in the next frame.
    EXPECT_TRUE(engine::ARPlanes::Remove(id));
    EXPECT_FALSE(engine::ARPlanes::Remove(id));
    Frames(1);
    EXPECT_TRUE(planes->trackables().empty());
}

TEST_F(Floor, ThePetFacesTheCameraAlongThePlaneAndTheShadowFollowsIt) {
    cameraObject->transform()->position(glm::vec3(0, 1, 0));
    // From the pet to the camera is (0, 1, -2). Dropping the part along the normal leaves (0, 0,
    // -2), which gives the forward (0, 0, -1).
    floor->toFloorAnimal(glm::vec3(0, 0, 2), glm::vec3(0, 1, 0));  // camera 1 above, 2 away
    EXPECT_EQ(Near(floor->getAnimalForward()), glm::vec3(0, 0, -1));
    EXPECT_EQ(Near(shadow->transform()->position()), glm::vec3(0, 0, 2));
    // Moves the pet without the floor manager, so the shadow can follow only through its per-frame
    // update.
    pet->transform()->position(glm::vec3(1, 0, 2));
    Frames(1);
    EXPECT_EQ(Near(shadow->transform()->position()), glm::vec3(1, 0, 2));

    struct Case {
        glm::vec3 toCamera, normal, expected;
    };
    // Points along x, which none of the projected cases can give, so a kept direction is easy to
    // tell apart.
    const glm::vec3 keep(1, 0, 0);
    // Both parts are the square root of 0.5, which gives the slanted directions length 1 at 45
    // degrees.
    const float s = std::sqrt(0.5f);
    for (const Case& c : {Case{{0, s, -s}, {0, 1, 0}, {0, 0, -1}},     // above the floor
                          Case{{0, -s, -s}, {0, 1, 0}, {0, 0, 1}},     // below it: reversed
                          Case{{0, 0, -1}, {0, 1, 0}, {0, 0, -1}},     // in the plane itself
                          Case{{0, 1, 0}, {0, 1, 0}, keep}}) {         // straight above: kept
        // For the last case nothing is left after the projection, so there is no direction to take
        // and the previous one must come back.
        const glm::vec3 f = ARFloorManager::FacingOnPlane(c.toCamera, c.normal, keep);
        EXPECT_EQ(Near(f), c.expected) << c.toCamera.y << " " << c.toCamera.z;
    }
}

TEST_F(Floor, TheRadarOffersTheFirstFloorPointAtLeastAMetreAwayAndForgetsItWhenThePointIsGone) {
    engine::Screen::SetSize(1080, 1920);
    // At 30 degrees the centre ray drops 0.5 m per metre, so floors 0.4 and 0.75 below are met at
    // 0.8 and 1.5. The planes are centred near those spots, about 0.7 and 1.3 ahead.
    cameraObject->transform()->eulerAngles(glm::vec3(30, 0, 0));  // looking down 30 degrees
    auto* raycast = cameraObject->AddComponent<engine::ARRaycastManager>();
    engine::GameObject* player = engine::GameObject::Create("ARPlayer", cameraObject);
    auto* controller = engine::GameObject::Create("AR")->AddComponent<ARRecordingController>();
    controller->raycastManager = raycast;
    controller->ARPlayer = player;
    controller->floorManager = floor;
    controller->nowState = ARRecordingController::state::rader;  // the radar tests every frame
    // Along the centre ray, a floor 0.4 below meets it 0.8 away and one 0.75 below 1.5 away.
    const int nearFloor = engine::ARPlanes::Add(glm::vec3(0, -0.4f, 0.7f), glm::vec3(0, 1, 0));
    controller->checkRader();
    EXPECT_FALSE(controller->isRader);
    const int farFloor = engine::ARPlanes::Add(glm::vec3(0, -0.75f, 1.3f), glm::vec3(0, 1, 0));
    controller->checkRader();
    // Both floors are hit and listed nearest first; the one too close stays in the list and is
    // merely not chosen.
    ASSERT_EQ(controller->raycastHitList.size(), 2u);
    EXPECT_NEAR(controller->raycastHitList[0].distance, 0.8f, 0.001f);
    EXPECT_TRUE(controller->isRader);
    // Index 0 is only 0.8 away, under the metre required, so the target is the second hit.
    EXPECT_EQ(controller->raycastTarget, 1);
    EXPECT_NEAR(controller->raycastHitList[1].pose.position.y, -0.75f, 0.001f);
    EXPECT_EQ(Near(controller->raycastHitList[1].pose.up()), glm::vec3(0, 1, 0));

    // The point goes while the button waits: the press places nothing.
    controller->isLock = false;
    controller->onRaderButton();
    engine::ARPlanes::Remove(farFloor);
    // Forty frames are about 0.67 seconds, during which the pending press meets a radar without
    // its target.
    Frames(40);
    EXPECT_EQ(controller->nowState, ARRecordingController::state::rader);
    EXPECT_FALSE(floor->isAnimal);
    // The near floor is still hit but is too close to be offered, so the list is not empty
    // although isRader is false.
    EXPECT_EQ(controller->raycastHitList.size(), 1u);
    EXPECT_FALSE(controller->isRader);
    // The planes belong to the facility and not to a scene object, so this one would otherwise
    // remain for later tests.
    engine::ARPlanes::Remove(nearFloor);
}

TEST(LightAdjustment, TheCentreOfTheCameraImageSetsTheAmbientLightFromOneToThree) {
    auto* light = engine::GameObject::Create("Light")->AddComponent<LightAdjustment>();
    light->cameraTexture = std::make_shared<engine::RenderTexture>(1080, 1920, 24);
    // The intensity is 1 + 2 times the grey value: 0.5 gives 2, 1 gives 3 and 0 gives 1.
    for (auto [grey, intensity] : {std::pair(0.5f, 2.0f), std::pair(1.0f, 3.0f), std::pair(0.0f, 1.0f)}) {
        light->cameraTexture->Fill(glm::vec4(grey, grey, grey, 1.0f));
        light->autoAdjustment();
        EXPECT_NEAR(engine::RenderSettings::ambientIntensity(), intensity, 1e-4f) << grey;
    }
    // Only the centred 240 x 240 square counts; the luminance weighs green most.
    light->cameraTexture->Fill(glm::vec4(0.0f));
    // The square starts at (1080 - 240) / 2 = 420 across and (1920 - 240) / 2 = 840 up. It covers
    // 1/36 of the image, so averaging the whole picture would give a far smaller value than the
    // one expected.
    for (int y = 840; y < 1080; ++y)
        for (int x = 420; x < 660; ++x) light->cameraTexture->SetPixel(x, y, glm::vec4(0, 1, 0, 1));
    light->autoAdjustment();
    // Pure green at full strength leaves just the green weight of the luminance.
    EXPECT_NEAR(light->_volume, 0.587f, 1e-4f);
    // Unlimited, 7 would give 1 + 2 * 7 = 15; the result has to stop at 3.
    light->setLightVolume(7.0f);
    EXPECT_NEAR(engine::RenderSettings::ambientIntensity(), 3.0f, 1e-4f);
}

}  // namespace
