// The 3D preview: the render-to-texture camera, item models loaded from their packages, shown
// stripped on the preview layer and turned by the turntable, stale results dropped, the live-pet
// rig, what Terminate leaves behind, and the preview content of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "content/AssetBundleLoader.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Paths.h"
#include "engine/Screen.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/PostProcess.h"
#include "engine/render/Renderer.h"
#include "pet/body/AnimalController.h"
#include "shop/ShopOverrideDisplay.h"
#include "startup/GameRegistration.h"
#include "support/PackageFixture.h"
#include "support/TestEnvironment.h"
#include "support/Frames.h"

using namespace Morvane;
using engine::GameObject;
using nlohmann::json;

namespace {

// A behaviour an item model may carry at its root; the preview must not keep it.
class ItemBehaviour : public engine::Behaviour {};

// An absolute tolerance for each component, wide enough for float error from matrices and Euler
// conversions at the small distances used here.
constexpr float kEps = 1e-4f;

// Compares x, y and z one by one and does not wrap angles: 359.9999 against 0 fails, so Euler
// expectations must use the same range as the value read.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
    EXPECT_NEAR(a.z, b.z, kEps);
}

// Runs whole engine frames until the predicate holds. Reaching the limit does not fail a test by
// itself, so callers wrap the result in ASSERT_TRUE or EXPECT_TRUE.
template <class Pred>
bool FramesUntil(Pred done, int limit = 2000) {
    return testsupport::FramesUntil(done, limit, [] { engine::Engine::Tick(); });
}

// Matches the full name, so a copy made from a template has to be asked for with its "(Clone)"
// ending. Objects waiting for a deferred destroy may still be found, which is why most callers run
// a frame first.
int CountObjects(const std::string& name) {
    int count = 0;
    GameObject::ForEachObject(
        [&](GameObject* o) {
            count += o->name() == name ? 1 : 0;
            return true;
        },
        true);
    return count;
}

// One node of a template tree as JSON. Callers add "components" and "children" to the returned
// object when the node needs them.
json Pose(const std::string& name, glm::vec3 position, glm::vec3 euler) {
    return {{"name", name},
            {"transform", {{"position", {position.x, position.y, position.z}}, {"euler", {euler.x, euler.y, euler.z}}}}};
}

// An item model: its root carries rendering, a collider and a behaviour, away from the origin;
// a child carries a renderer and a collider, a second child nothing.
const json kNoProbes = {{"lightProbeUsage", "Off"}, {"reflectionProbeUsage", "Off"}};

// Each model gets the same tree and differs only in its root name, so the tests can tell which one
// is shown by name alone.
json Model(const std::string& name) {
    // The root's own pose is deliberately not neutral: finding the model at the placement later
    // proves that (3, 4, 5) was replaced and not added.
    json root = Pose(name, {3, 4, 5}, {0, 90, 0});
    // Probe use starts as Off on these renderers, so a test that reads BlendProbes knows the
    // display has set it.
    root["components"] = {{{"type", "MeshRenderer"}, {"fields", kNoProbes}},
                          {{"type", "MeshFilter"}},
                          {{"type", "BoxCollider"}},
                          {{"type", "ItemBehaviour"}}};
    json part = Pose("Part", {0, 0.1f, 0}, {0, 0, 0});
    part["components"] = {{{"type", "MeshRenderer"}, {"fields", kNoProbes}}, {{"type", "BoxCollider"}}};
    // "Empty" has no renderer and shows that the layer change skips such objects.
    root["children"] = {part, {{"name", "Empty"}}};
    return root;
}

// Item packages laid out in a test folder: camera pose "cam", placement "pos", models "obj_a"
// .. "obj_c", a model "bare" without a root renderer.
class Preview : public ::testing::Test {
protected:
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::RawImage> rawImage;
    // A test may terminate, replace or reset this display; TearDown deals with all three.
    std::unique_ptr<ShopOverrideDisplay> display;
    // Both poses are written into the templates and also used as the expected values, so they can
    // be changed here alone.
    const glm::vec3 cameraPose{0.0f, 0.2f, -0.5f};
    const glm::vec3 placement{0.0f, -0.1f, 0.0f};

    // Types are registered and the packages and manifest written before the loader's Init, and the
    // main camera and raw image exist before the display is initialised.
    void SetUp() override {
        RegisterGameTypes();
        // The model's JSON names this type. It has to be registered so that the component can be
        // created, otherwise the stripping test would have nothing to strip.
        engine::ComponentRegistry::Register<ItemBehaviour>("ItemBehaviour");
        engine::Paths::SetStreamingAssetsPath(testsupport::TestFolder() + "/streaming");
        std::string builtIn = testsupport::TestFolder() + "/streaming/AssetBundles/Android";
        std::filesystem::create_directories(builtIn);
        std::map<std::string, std::vector<std::string>> manifest;
        // Writes a package holding one template of the same name and enters it in the manifest. A
        // failing ASSERT returns from the lambda only: the test is marked failed, but SetUp goes
        // on.
        auto write = [&](const std::string& package, const json& tree) {
            ASSERT_TRUE(testsupport::WriteTestPackage(builtIn, package, {{package, engine::AssetKind::Template, tree.dump()}}));
            manifest[package] = {};
        };
        write("cam", Pose("cam", cameraPose, {10, 0, 0}));
        write("pos", Pose("pos", placement, {0, 0, 0}));
        for (const char* name : {"obj_a", "obj_b", "obj_c"}) write(name, Model(name));
        json bare = Pose("bare", {0, 0, 0}, {0, 0, 0});
        bare["children"] = {{{"name", "Left"}, {"components", {{{"type", "MeshRenderer"}, {"fields", kNoProbes}}}}},
                            {{"name", "Right"}, {"components", {{{"type", "MeshRenderer"}, {"fields", kNoProbes}}}}}};
        write("bare", bare);
        // Written without the helper because here the asset's name differs from its package's
        // name.
        ASSERT_TRUE(testsupport::WriteTestPackage(
            builtIn, "shop_post_process",
            {{"ShopPost-process Volume", engine::AssetKind::Template, json{{"name", "Volume"}}.dump()}}));
        manifest["shop_post_process"] = {};
        ASSERT_TRUE(testsupport::WriteTestManifest(builtIn, manifest));
        AssetBundleLoader::Init();

        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag("MainCamera");
        mainCamera = engine::Ref<engine::Camera>(cam->AddComponent<engine::Camera>());
        // The preview camera is expected at depth 1, so the two depths can be told apart.
        mainCamera->depth = 2.0f;
        rawImage = engine::Ref<engine::RawImage>(GameObject::Create("AnimalRenderImage")->AddComponent<engine::RawImage>());
        // Off at the start, so that the first test can see the display switch it on.
        rawImage->enabled(false);
        // No camera is handed over, yet the tests expect the main camera to be switched off: the
        // display has to find it by itself.
        display = std::make_unique<ShopOverrideDisplay>(nullptr, nullptr);
        display->Init(rawImage.get());
    }

    void TearDown() override {
        // Some tests have already called Terminate on this display, so a second call must be
        // harmless.
        if (display) display->Terminate();
    }

    // Starts a load and waits for that very model. The previous model stays up while the next one
    // loads, so a non-null check alone would return the old one; id and name are compared too. On
    // a timeout the result may be null or the old model, and callers check for null before using
    // it.
    GameObject* ShowAndWait(int id, const std::string& object) {
        display->Disp3DObject(id, object, "cam", "pos");
        EXPECT_TRUE(FramesUntil([&] { return display->ShownObject() != nullptr && display->TargetId() == id &&
                                             display->ShownObject()->name() == object + "(Clone)"; }));
        return display->ShownObject();
    }
    engine::Camera* PreviewCamera() const { return display->Override()->BgCamera(); }
    static int PreviewLayer() { return engine::LayerMask::NameToLayer("ShopObject"); }
};

}  // namespace

TEST(PreviewTexture, IsTheShorterSideByOneAndAHalfOfItRoundedHalfToEven) {
    // Worked cases: 1081 x 1.5 = 1621.5 goes up to the even 1622, while 1083 x 1.5 = 1624.5 goes
    // down to the even 1624, where plain half-up rounding would give 1625. The first two cases
    // show that portrait and landscape give the same size.
    struct Case {
        int w, h, tw, th;
    } cases[] = {{1080, 1920, 1080, 1620}, {1920, 1080, 1080, 1620}, {1081, 1920, 1081, 1622}, {1083, 2000, 1083, 1624},
                 {1, 1, 1, 2}};
    for (const auto& c : cases) {
        glm::ivec2 size = OverrideDisplay::TextureSize(c.w, c.h);
        EXPECT_EQ(size, glm::ivec2(c.tw, c.th)) << c.w << "x" << c.h;
    }
}

TEST_F(Preview, TheFirstModelSwitchesTheMainCameraForThePreviewCamera) {
    // The expected texture size below, 1080 x 1620, follows from this screen size, so the
    // assumption is checked first.
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::height(), 1920);
    GameObject* model = ShowAndWait(1, "obj_a");
    ASSERT_NE(model, nullptr);

    // The whole object is switched off, not just its camera component, so anything else on it
    // stops as well.
    EXPECT_FALSE(mainCamera->gameObject()->activeSelf());
    engine::Camera* camera = PreviewCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject()->name(), "OverrideCamera");
    EXPECT_NE(camera->gameObject()->GetComponent<engine::AudioListener>(), nullptr);
    EXPECT_FLOAT_EQ(camera->depth, 1.0f);
    // The mask is a bit set while the layer is an index, hence the shift. With this single bit the
    // camera draws nothing but the preview layer.
    EXPECT_EQ(camera->cullingMask, 1 << PreviewLayer());
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.01f);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
    // Alpha is 0, and the ARGB32 target can store it, so the texture stays transparent where no
    // model is drawn.
    EXPECT_EQ(camera->backgroundColor, glm::vec4(0.333f, 0.227f, 0.122f, 0.0f));
    EXPECT_FALSE(camera->allowHDR);
    ASSERT_NE(camera->targetTexture, nullptr);
    EXPECT_EQ(camera->targetTexture->width(), 1080);
    EXPECT_EQ(camera->targetTexture->height(), 1620);
    EXPECT_EQ(camera->targetTexture->depth(), 16);
    EXPECT_EQ(camera->targetTexture->format(), engine::TextureFormat::ARGB32);
    EXPECT_TRUE(rawImage->enabled());
    // Compares the object and not just its size: the image must show the very texture the camera
    // draws into.
    EXPECT_EQ(rawImage->texture, camera->targetTexture);
    EXPECT_EQ(CountObjects("ShopSceneController"), 1);

    // The camera takes the camera-pose template's pose, the model sits at the placement's origin.
    ExpectNear(camera->transform()->position(), cameraPose);
    ExpectNear(engine::EulerAngles(camera->transform()->rotation()), {10, 0, 0});
    EXPECT_EQ(model->transform()->parent()->gameObject()->name(), "pos(Clone)");
    ExpectNear(model->transform()->position(), placement);
    GameObject* root = GameObject::Find(ShopOverrideDisplay::OBJECT_PARENT_NAME);
    ASSERT_NE(root, nullptr);
    // Two levels up, because the camera hangs under the copy of the pose template and the model
    // under the copy of the placement, with both copies under the display root.
    EXPECT_EQ(camera->transform()->parent()->parent(), root->transform());
    EXPECT_EQ(model->transform()->parent()->parent(), root->transform());
}

TEST_F(Preview, TheShownCopyKeepsOnlyItsRenderingAtTheRootAndGoesOnThePreviewLayer) {
    GameObject* model = ShowAndWait(1, "obj_a");
    ASSERT_NE(model, nullptr);
    // Asking for the base type also finds the BoxCollider that the template puts on the root.
    EXPECT_EQ(model->GetComponent<engine::Collider>(), nullptr);
    EXPECT_EQ(model->GetComponent<ItemBehaviour>(), nullptr);
    EXPECT_NE(model->GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_NE(model->GetComponent<engine::MeshFilter>(), nullptr);
    GameObject* part = model->transform()->Find("Part")->gameObject();
    // Stripping stops at the root, so a child keeps its collider.
    EXPECT_NE(part->GetComponent<engine::Collider>(), nullptr);
    EXPECT_EQ(model->layer(), PreviewLayer());
    EXPECT_EQ(part->layer(), PreviewLayer());
    EXPECT_EQ(model->transform()->Find("Empty")->gameObject()->layer(), 0);  // no renderer
    // The placement copy has no renderer, so it stays on the default layer although the model
    // below it moves.
    EXPECT_EQ(model->transform()->parent()->gameObject()->layer(), 0);
}

TEST_F(Preview, ProbesAreBlendedOnTheRootRendererOrElseOnEveryRenderer) {
    GameObject* model = ShowAndWait(1, "obj_a");
    ASSERT_NE(model, nullptr);
    auto* root = model->GetComponent<engine::Renderer>();
    EXPECT_EQ(root->lightProbeUsage, engine::ProbeUsage::BlendProbes);
    EXPECT_EQ(root->reflectionProbeUsage, engine::ProbeUsage::BlendProbes);
    auto* part = model->transform()->Find("Part")->gameObject()->GetComponent<engine::Renderer>();
    // The root has a renderer, so the display stops there and the child keeps the Off from its
    // template.
    EXPECT_EQ(part->lightProbeUsage, engine::ProbeUsage::Off);

    // Without a root renderer the display falls back to the renderers in the children, and both
    // must be changed.
    GameObject* bare = ShowAndWait(2, "bare");
    ASSERT_NE(bare, nullptr);
    auto renderers = bare->GetComponentsInChildren<engine::Renderer>(true);
    ASSERT_EQ(renderers.size(), 2u);
    for (auto* renderer : renderers) {
        EXPECT_EQ(renderer->lightProbeUsage, engine::ProbeUsage::BlendProbes);
        EXPECT_EQ(renderer->reflectionProbeUsage, engine::ProbeUsage::BlendProbes);
        EXPECT_EQ(renderer->gameObject()->layer(), PreviewLayer());
    }
}

TEST_F(Preview, MovingOverThreeItemsQuicklyShowsOnlyTheLast) {
    engine::LogCapture log;
    // No frame runs between the three calls, so the target id is already 3 when the first two
    // results are handled.
    display->Disp3DObject(1, "obj_a", "cam", "pos");
    display->Disp3DObject(2, "obj_b", "cam", "pos");
    display->Disp3DObject(3, "obj_c", "cam", "pos");
    ASSERT_TRUE(FramesUntil([&] { return display->ShownObject() != nullptr; }));
    // Extra frames give a late result the chance to replace the shown model wrongly.
    for (int i = 0; i < 5; ++i) engine::Engine::Tick();
    EXPECT_EQ(display->ShownObject()->name(), "obj_c(Clone)");
    // One message for each dropped result, here ids 1 and 2.
    EXPECT_EQ(log.Count("Already Changed Id"), 2);
    EXPECT_EQ(CountObjects("obj_a(Clone)") + CountObjects("obj_b(Clone)"), 0);
    EXPECT_EQ(CountObjects("ShopSceneController"), 1);
}

TEST_F(Preview, HidingWhileTheModelLoadsLeavesThePreviewEmpty) {
    engine::LogCapture log;
    display->Disp3DObject(1, "obj_a", "cam", "pos");
    // Hiding sets the target id back to -1, so the result for id 1 no longer matches when it
    // arrives and is dropped.
    display->HideObject();
    ASSERT_TRUE(FramesUntil([&] { return log.Contains("Already Changed Id"); }));
    for (int i = 0; i < 5; ++i) engine::Engine::Tick();
    EXPECT_EQ(display->ShownObject(), nullptr);
    EXPECT_EQ(CountObjects("obj_a(Clone)"), 0);
    EXPECT_EQ(display->TargetId(), -1);

    // Once shown, hiding removes the model; a cached item comes back within the call.
    ShowAndWait(2, "obj_b");
    display->HideObject();
    // The hidden copy is gone after this frame at the latest, so it is counted only afterwards.
    engine::Engine::Tick();
    EXPECT_EQ(CountObjects("obj_b(Clone)"), 0);
    display->Disp3DObject(2, "obj_b", "cam", "pos");
    // Checked with no frame in between: a model that is already loaded has to be shown inside the
    // call itself.
    ASSERT_NE(display->ShownObject(), nullptr);
    EXPECT_EQ(display->ShownObject()->name(), "obj_b(Clone)");
    engine::Engine::Tick();
    // Showing and hiding again must not pile up copies of the camera pose or the placement.
    EXPECT_EQ(CountObjects("cam(Clone)"), 1);
    EXPECT_EQ(CountObjects("pos(Clone)"), 1);
}

TEST_F(Preview, TheModelTurnsAtMinus45DegreesPerSecondAndKeepsTheAngleForTheNext) {
    GameObject* model = ShowAndWait(1, "obj_a");
    ASSERT_NE(model, nullptr);
    Rotator* rotator = display->GetRotator();
    ASSERT_NE(rotator, nullptr);
    EXPECT_FLOAT_EQ(rotator->RotSpeed(), -45.0f);
    // Read after the wait, because the turntable may already have turned during the loading
    // frames.
    float start = rotator->AddVal();
    // 60 frames of 1/60 s make one second, so the angle changes by -45 degrees.
    for (int i = 0; i < 60; ++i) engine::Engine::Tick(1.0f / 60.0f);
    EXPECT_NEAR(rotator->AddVal() - start, -45.0f, 1e-3f);
    // The rotator's sum runs on without wrapping, while the Euler angle is compared in 0 to 360: a
    // sum of -45 has to read as 315.
    EXPECT_NEAR(engine::EulerAngles(model->transform()->rotation()).y, engine::WrapDegrees360(rotator->AddVal()), 1e-3f);
    ExpectNear(model->transform()->position(), placement);  // a zero offset turns it about its origin

    GameObject* next = ShowAndWait(2, "obj_b");
    ASSERT_NE(next, nullptr);
    // The new model starts at the running angle and not at zero, so changing items does not make
    // the turntable jump.
    EXPECT_NEAR(engine::EulerAngles(next->transform()->rotation()).y, engine::WrapDegrees360(rotator->AddVal()), 1e-3f);
    display->RotSpeed(0.0f);
    EXPECT_FLOAT_EQ(rotator->RotSpeed(), 0.0f);
}

TEST_F(Preview, AnOffsetTurnsTheModelAboutItsLocalPointMinusTheOffset) {
    // Set before the first model is requested; the display has to pass it on to the rotator.
    display->RotOffset({0.0f, 0.0f, -0.135f});  // the feather
    GameObject* model = ShowAndWait(1, "obj_a");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(display->GetRotator()->Offset(), glm::vec3(0.0f, 0.0f, -0.135f));
    // The pivot is the negated offset: -(0, 0, -0.135) gives (0, 0, 0.135) in the model's own
    // space.
    const glm::vec3 pivot{0.0f, 0.0f, 0.135f};
    glm::vec3 fixed = model->transform()->TransformPoint(pivot);
    // Holds at whatever angle the loading frames have left, because the pivot is the one point
    // that does not move.
    ExpectNear(fixed, placement + glm::vec3(0.0f, 0.0f, 0.135f));
    // 45 frames of 1/30 s are 1.5 s, a turn of 67.5 degrees, with the pivot checked after each
    // frame.
    for (int i = 0; i < 45; ++i) {
        engine::Engine::Tick(1.0f / 30.0f);
        ExpectNear(model->transform()->TransformPoint(pivot), fixed);
    }
    // The origin runs on a circle of radius 0.135. A turn of 67.5 degrees alone moves it 2 x 0.135
    // x sin(33.75), about 0.15, which is above the limit of 0.1.
    EXPECT_GT(glm::length(model->transform()->position() - placement), 0.1f);  // its origin has moved
}

TEST_F(Preview, TerminateBringsBackTheMainCameraAndDropsLaterResults) {
    ShowAndWait(1, "obj_a");
    display->Disp3DObject(2, "obj_b", "cam", "pos");  // still loading at Terminate
    display->Terminate();
    // Enough frames for the pending load to report back and for deferred destroys to finish before
    // objects are counted.
    for (int i = 0; i < 20; ++i) engine::Engine::Tick();
    EXPECT_TRUE(mainCamera->gameObject()->activeSelf());
    EXPECT_EQ(engine::Camera::main(), mainCamera.get());
    for (const char* name : {"OverrideCamera", "ShopDisplayObjectParent", "ShopSceneController", "cam(Clone)", "pos(Clone)",
                             "obj_a(Clone)", "obj_b(Clone)"})
        EXPECT_EQ(CountObjects(name), 0) << name;
    // Terminate is final for a display. Showing something again takes a new one, as the next step
    // does.
    EXPECT_FALSE(display->Override()->Activate(nullptr));  // not built again

    // A display destroyed while its load runs is not reached by the result.
    display = std::make_unique<ShopOverrideDisplay>(nullptr, mainCamera.get());
    display->Init(rawImage.get());
    display->Disp3DObject(3, "obj_c", "cam", "pos");
    display->Terminate();
    // Destroys the display while its load may still be running, so the result must not use it. It
    // also leaves the pointer null, which TearDown checks for.
    display.reset();
    for (int i = 0; i < 20; ++i) engine::Engine::Tick();
    EXPECT_EQ(CountObjects("obj_c(Clone)"), 0);
}

TEST_F(Preview, TheMarkerIsRemovedAtOnceOnRequest) {
    display->Disp3DObject(1, "obj_a", "cam", "pos");
    // The marker exists as soon as the call returns, before any frame and before the model has
    // loaded.
    ASSERT_EQ(CountObjects("ShopSceneController"), 1);
    display->ForceTerminateShopSceneController();
    // No frame is run first, so a deferred destroy would fail here.
    EXPECT_EQ(CountObjects("ShopSceneController"), 0);
}

TEST_F(Preview, AMissingTemplateShowsNothingAndKeepsThePreviousModel) {
    GameObject* model = ShowAndWait(1, "obj_a");
    ASSERT_NE(model, nullptr);
    // Capturing starts after the first model is up, so only messages from the failing request are
    // searched.
    engine::LogCapture log;
    display->Disp3DObject(2, "obj_none", "cam", "pos");
    ASSERT_TRUE(FramesUntil([&] { return log.Contains(engine::LogLevel::Warning, "missing"); }));
    // The same pointer, so the old copy was left in place and not removed and built again.
    EXPECT_EQ(display->ShownObject(), model);
}

TEST_F(Preview, ChangeLayerReachesAPetThroughItsControllerAndElseTheRenderers) {
    const int layer = PreviewLayer();
    GameObject* pet = GameObject::Create("Pet");
    GameObject* body = GameObject::Create("Body", pet);
    body->AddComponent<engine::SkinnedMeshRenderer>();
    GameObject* prop = GameObject::Create("Prop", pet);
    prop->AddComponent<engine::MeshRenderer>();
    pet->AddComponent<AnimalController>();
    engine::Engine::Tick();  // the controller starts
    // With false only selected objects move: for a pet the ones its controller knows, for anything
    // else the ones with a renderer.
    OverrideDisplay::ChangeLayer(pet, false);
    EXPECT_EQ(body->layer(), layer);
    EXPECT_EQ(prop->layer(), 0);  // not the pet's body or an accessory
    EXPECT_EQ(pet->layer(), 0);

    GameObject* plain = GameObject::Create("Plain");
    GameObject* child = GameObject::Create("Child", plain);
    GameObject* leaf = GameObject::Create("Leaf", child);
    leaf->AddComponent<engine::MeshRenderer>();
    // Switched off on purpose: the search for renderers must reach inactive objects too.
    leaf->SetActive(false);
    OverrideDisplay::ChangeLayer(plain, false);
    EXPECT_EQ(plain->layer(), 0);
    EXPECT_EQ(child->layer(), 0);
    EXPECT_EQ(leaf->layer(), layer);

    // This overload takes the layer as a number. With true it moves the whole tree, whether or not
    // an object has a renderer.
    OverrideDisplay::ChangeLayer(plain, 4, true);
    for (GameObject* o : {plain, child, leaf}) EXPECT_EQ(o->layer(), 4) << o->name();
    // With true the controller is no longer the filter, so the prop that was left out above moves
    // as well.
    OverrideDisplay::ChangeLayer(pet, true);
    for (GameObject* o : {pet, body, prop}) EXPECT_EQ(o->layer(), layer) << o->name();
}

TEST_F(Preview, ThePetRigIsBuiltOnTheFirstCallOnlyAndFollowsTheChaser) {
    display->Terminate();
    auto dog = std::make_unique<DogOverrideDisplay>(nullptr, nullptr);
    GameObject* chaser = GameObject::Create("AnimalChaser");
    // Away from the origin and turned, so the zero local pose checked below proves that the rig is
    // attached to the chaser and not merely placed in the world.
    chaser->transform()->SetPositionAndRotation({1, 0, 2}, engine::Euler({0, 220, 0}));
    dog->Init(rawImage.get());
    // Both calls come before the rig exists and must not be stored: the rig's angles are still
    // zero after it is built.
    dog->AddCameraRot({0, 30, 0});  // before the rig: nothing
    dog->SetCameraRot({0, 30, 0});
    // The chaser has to be set before the next call, because that call builds the rig and picks
    // its parent.
    dog->Chaser(chaser->transform());
    dog->Disp3DObject(0, "", "", "");
    EXPECT_FALSE(mainCamera->gameObject()->activeSelf());

    engine::Camera* camera = dog->BgCamera();
    ASSERT_NE(camera, nullptr);
    GameObject* rig = dog->CameraParent();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->name(), "CameraParent");
    EXPECT_EQ(rig->transform()->parent(), chaser->transform());
    ExpectNear(rig->transform()->localPosition(), {0, 0, 0});
    ExpectNear(rig->transform()->localEulerAngles(), {0, 0, 0});
    EXPECT_EQ(camera->transform()->parent(), rig->transform());
    // The pose is local to the rig, 1.25 behind and 0.38 above it, so turning the rig swings the
    // camera around the pet.
    ExpectNear(camera->transform()->localPosition(), {0.0f, 0.38f, -1.25f});
    ExpectNear(camera->transform()->localEulerAngles(), {10, 0, 0});
    // The pet preview has no turntable; its view is turned through the camera rig instead.
    EXPECT_EQ(dog->GetRotator(), nullptr);
    EXPECT_EQ(CountObjects("ShopSceneController"), 0);

    dog->Disp3DObject(0, "", "", "");  // changes nothing
    EXPECT_EQ(dog->BgCamera(), camera);
    EXPECT_EQ(dog->CameraParent(), rig);
    EXPECT_EQ(CountObjects("CameraParent"), 1);
    EXPECT_EQ(CountObjects("OverrideCamera"), 1);

    dog->AddCameraRot({0, 30, 0});
    dog->AddCameraRot({0, 30, 0});
    // Adding accumulates, 30 + 30 = 60, while the set below replaces the sum with 15.
    ExpectNear(rig->transform()->localEulerAngles(), {0, 60, 0});
    dog->SetCameraRot({0, 15, 0});
    ExpectNear(rig->transform()->localEulerAngles(), {0, 15, 0});

    dog->Terminate();
    engine::Engine::Tick();
    EXPECT_TRUE(mainCamera->gameObject()->activeSelf());
    // The rig hangs under the chaser and not under the display root, so removing the root alone
    // would leave it behind. The chaser belongs to the caller and must survive.
    EXPECT_EQ(CountObjects("CameraParent"), 0);
    EXPECT_EQ(CountObjects("OverrideCamera"), 0);
    EXPECT_EQ(CountObjects("AnimalChaser"), 1);
}

TEST_F(Preview, WithoutAChaserThePetRigStaysUnderTheDisplayRoot) {
    display->Terminate();
    DogOverrideDisplay dog(nullptr, mainCamera.get());
    dog.Init(rawImage.get());
    dog.Disp3DObject(0, "", "", "");
    ASSERT_NE(dog.CameraParent(), nullptr);
    EXPECT_EQ(dog.CameraParent()->transform()->parent()->gameObject()->name(), "ShopDisplayObjectParent");
    // A world position this time: it equals the camera's local offset because nothing above it is
    // moved or turned.
    ExpectNear(dog.BgCamera()->transform()->position(), {0.0f, 0.38f, -1.25f});
    // TearDown only covers the fixture's display, so this local one is closed by hand.
    dog.Terminate();
}

// The post-processing volume comes from the game's own content.
TEST(PreviewPostProcess, TheCameraGetsTheShopVolumeAndItsLayer) {
    testsupport::UseBuiltStreamingAssets();
    RegisterGameTypes();
    AssetBundleLoader::Init();
    OverrideDisplay display(nullptr, nullptr);  // no raw image, no camera: still builds
    // True means that this call built the camera; the second call finds it built and reports
    // false.
    ASSERT_TRUE(display.Activate(nullptr));
    EXPECT_FALSE(display.Activate(nullptr));
    engine::GameObject* camera = display.BgCamera()->gameObject();
    // The volume's package is loaded after Activate has returned, so the layer component appears
    // some frames later.
    ASSERT_TRUE(FramesUntil([&] { return camera->GetComponent<engine::PostProcessLayer>() != nullptr; }));
    auto* layer = camera->GetComponent<engine::PostProcessLayer>();
    // The component takes a bit mask, while the object's layer further down is an index; both must
    // name the same layer.
    EXPECT_EQ(layer->volumeLayer, engine::LayerMask::GetMask({"ShopPostProcess"}));
    EXPECT_EQ(layer->volumeTrigger.get(), camera->transform());
    EXPECT_TRUE(layer->IsInitialized());
    engine::Transform* volume = camera->transform()->Find("ShopPost-process Volume(Clone)");
    ASSERT_NE(volume, nullptr);
    EXPECT_NE(volume->gameObject()->GetComponent<engine::PostProcessVolume>(), nullptr);
    EXPECT_EQ(volume->gameObject()->layer(), engine::LayerMask::NameToLayer("ShopPostProcess"));
    display.Terminate();
}

// Every item kind's camera pose and placement are in the game's content, and each camera looks
// down at its placement from in front of it.
TEST(PreviewContent, EveryItemKindHasACameraPoseLookingAtItsPlacement) {
    testsupport::UseBuiltStreamingAssets();
    RegisterGameTypes();
    AssetBundleLoader::Init();
    auto interiors = AssetBundleLoader::LoadAsset<engine::TableAsset>("master", "InteriorParam");
    ASSERT_NE(interiors, nullptr);
    std::vector<std::string> stems{"food_dry", "food_wet", "toy_ball", "toy_bone", "toy_ria", "toy_disc"};
    for (const auto& row : interiors->data()) {
        std::string stem = "interior_" + row.at("design").get<std::string>();
        // Rows may share a design, so each stem is added once and its content checked once.
        if (std::find(stems.begin(), stems.end(), stem) == stems.end()) stems.push_back(stem);
    }
    for (const auto& stem : stems) {
        auto camera = AssetBundleLoader::LoadAsset<engine::TemplateAsset>(stem + "_camera", stem + "_camera");
        auto position = AssetBundleLoader::LoadAsset<engine::TemplateAsset>(stem + "_position", stem + "_position");
        ASSERT_NE(camera, nullptr) << stem;
        ASSERT_NE(position, nullptr) << stem;
        GameObject* cam = engine::Instantiate(camera);
        GameObject* place = engine::Instantiate(position);
        // Needs two different positions: equal ones would give no valid direction, and the
        // comparison below would fail.
        glm::vec3 toPlacement = glm::normalize(place->transform()->position() - cam->transform()->position());
        // The dot product of two unit vectors is the cosine of the angle between them, so a value
        // above cos(20°), about 0.94, means the placement lies within 20 degrees of the view axis.
        EXPECT_GT(glm::dot(cam->transform()->forward(), toPlacement), std::cos(glm::radians(20.0f))) << stem;
        // A negative y in the forward direction means that the camera is tilted downwards.
        EXPECT_LT(cam->transform()->forward().y, 0.0f) << stem;
        // No frames run in this loop, so a deferred destroy would let the copies of all kinds pile
        // up.
        engine::Object::DestroyImmediate(cam);
        engine::Object::DestroyImmediate(place);
    }
}
