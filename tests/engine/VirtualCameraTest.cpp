#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

VirtualCamera* MakeCamera(const std::string& name, glm::vec3 pos, float fov, int priority,
                          GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform()->position(pos);
    auto* c = o->AddComponent<VirtualCamera>();
    c->fieldOfView = fov;
    c->priority(priority);
    return c;
}

struct Rig {
    Camera* camera;
    CameraBrain* brain;
    Rig() {
        GameObject* o = GameObject::Create("Main Camera");
        o->tag("MainCamera");
        camera = o->AddComponent<Camera>();
        brain = o->AddComponent<CameraBrain>();
    }
    glm::vec3 position() const { return camera->transform()->position(); }
};

}  // namespace

TEST(CameraBrain, BlendsTheMainCameraToTheHighestPriorityWithSmoothStep) {
    Rig rig;
    VirtualCamera* a = MakeCamera("A", {0, 0, 0}, 40.0f, 10);
    Engine::Tick(0.1f);
    EXPECT_EQ(rig.brain->ActiveVirtualCamera(), a);
    EXPECT_FALSE(rig.brain->IsBlending());  // the first camera is cut to
    EXPECT_EQ(rig.camera->fieldOfView, 40.0f);

    VirtualCamera* b = MakeCamera("B", {10, 0, 0}, 60.0f, 20);
    b->transform()->rotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    Engine::Tick(0.1f);  // the switch frame: weight 0
    EXPECT_EQ(rig.brain->ActiveVirtualCamera(), b);
    EXPECT_TRUE(rig.brain->IsBlending());
    EXPECT_NEAR(rig.position().x, 0.0f, 1e-5f);
    // A quarter, half and three quarters of the 0.5 s blend follow 3t^2 - 2t^3.
    for (float w : {0.15625f, 0.5f, 0.84375f}) {
        Engine::Tick(0.125f);
        EXPECT_NEAR(rig.position().x, 10.0f * w, 1e-4f);
        EXPECT_NEAR(rig.camera->fieldOfView, 40.0f + 20.0f * w, 1e-3f);
    }
    Engine::Tick(0.125f);
    EXPECT_FALSE(rig.brain->IsBlending());
    EXPECT_NEAR(glm::distance(rig.position(), glm::vec3(10, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::degrees(glm::angle(rig.camera->transform()->rotation())), 90.0f, 1e-3f);

    // A cut definition jumps at once; disabling the live camera falls back to the next.
    rig.brain->defaultBlend = {CameraBlendStyle::Cut, 0.5f};
    b->enabled(false);
    Engine::Tick(0.1f);
    EXPECT_EQ(rig.brain->ActiveVirtualCamera(), a);
    EXPECT_NEAR(rig.position().x, 0.0f, 1e-5f);
    // Equal priorities: the one enabled last wins. An inactive object's camera is not picked.
    b->priority(10);
    b->enabled(true);
    Engine::Tick(0.1f);
    EXPECT_EQ(rig.brain->ActiveVirtualCamera(), b);
    b->gameObject()->SetActive(false);
    Engine::Tick(0.1f);
    EXPECT_EQ(rig.brain->ActiveVirtualCamera(), a);
    Object::DestroyImmediate(a->gameObject());
    Engine::Tick(0.1f);
    EXPECT_EQ(rig.brain->ActiveVirtualCamera(), nullptr);
    EXPECT_NEAR(rig.position().x, 0.0f, 1e-5f);  // the view stays where it was
}

TEST(CameraBrain, SwitchInTheMiddleOfABlendStartsFromTheCurrentView) {
    Rig rig;
    rig.brain->defaultBlend = {CameraBlendStyle::EaseInOut, 1.0f};
    MakeCamera("A", {0, 0, 0}, 60.0f, 10);
    Engine::Tick(0.0f);
    MakeCamera("B", {10, 0, 0}, 60.0f, 20);
    Engine::Tick(0.0f);
    Engine::Tick(0.5f);
    ASSERT_NEAR(rig.position().x, 5.0f, 1e-4f);
    MakeCamera("C", {5, 10, 0}, 60.0f, 30);
    Engine::Tick(0.0f);
    EXPECT_NEAR(rig.position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(rig.position().y, 0.0f, 1e-4f);
    Engine::Tick(0.5f);
    EXPECT_NEAR(rig.position().y, 5.0f, 1e-4f);
    Engine::Tick(0.5f);
    EXPECT_NEAR(rig.position().y, 10.0f, 1e-4f);
}

TEST(BlendListCamera, PlaysItsInstructionsInOrder) {
    Rig rig;
    rig.brain->defaultBlend = {CameraBlendStyle::Cut, 0.0f};
    GameObject* listObject = GameObject::Create("Blend List");
    auto* list = listObject->AddComponent<BlendListCamera>();  // priority 10
    // Children below the list are never live on their own, even with a higher priority.
    VirtualCamera* first = MakeCamera("First", {0, 0, 0}, 30.0f, 50, listObject);
    VirtualCamera* second = MakeCamera("Second", {4, 0, 0}, 50.0f, 0, listObject);
    VirtualCamera* third = MakeCamera("Third", {4, 8, 0}, 50.0f, 0);  // named only in the list
    MakeCamera("Other", {-9, 0, 0}, 60.0f, 5);
    list->instructions = {{first, {CameraBlendStyle::Cut, 0.0f}, 1.0f},
                          {second, {CameraBlendStyle::EaseInOut, 2.0f}, 3.0f},
                          {third, {CameraBlendStyle::Cut, 0.0f}, 0.0f}};
    Engine::Tick(0.0f);
    EXPECT_EQ(rig.brain->ActiveVirtualCamera(), list);
    EXPECT_EQ(list->CurrentInstruction(), 0);
    EXPECT_EQ(rig.camera->fieldOfView, 30.0f);
    Engine::Tick(1.0f);  // the hold of 1 s is over: ease into the second camera over 2 s
    EXPECT_EQ(list->CurrentInstruction(), 1);
    EXPECT_TRUE(list->IsBlending());
    EXPECT_NEAR(rig.position().x, 0.0f, 1e-5f);
    Engine::Tick(1.0f);
    EXPECT_NEAR(rig.position().x, 2.0f, 1e-4f);  // smooth-step(0.5) = 0.5
    EXPECT_NEAR(rig.camera->fieldOfView, 40.0f, 1e-3f);
    Engine::Tick(1.0f);
    EXPECT_FALSE(list->IsBlending());
    EXPECT_NEAR(rig.position().x, 4.0f, 1e-5f);
    Engine::Tick(1.0f);  // 3 s on the second: cut to the third, which holds for good
    EXPECT_EQ(list->CurrentInstruction(), 2);
    EXPECT_NEAR(rig.position().y, 8.0f, 1e-5f);
    Engine::Tick(100.0f);
    EXPECT_EQ(list->CurrentInstruction(), 2);

    // Disable, replace the instructions, enable: a cut to a snapshot of the view, then a blend
    // from there to the chosen child. Meanwhile the other camera was live for a frame.
    list->enabled(false);
    GameObject* tempObject = GameObject::Create("Temp Virtual Camera", listObject);
    auto* temp = tempObject->AddComponent<VirtualCamera>();
    temp->transform()->SetPositionAndRotation(rig.position(), rig.camera->transform()->rotation());
    temp->fieldOfView = rig.camera->fieldOfView;
    list->instructions = {{temp, {CameraBlendStyle::Cut, 0.0f}, 0.0f},
                          {first, {CameraBlendStyle::EaseInOut, 1.0f}, 0.0f}};
    Engine::Tick(0.0f);
    EXPECT_EQ(rig.brain->ActiveVirtualCamera()->name(), "Other");
    list->enabled(true);
    Engine::Tick(0.0f);
    EXPECT_EQ(rig.brain->ActiveVirtualCamera(), list);
    EXPECT_NEAR(rig.position().y, 8.0f, 1e-5f);  // on the snapshot
    Engine::Tick(0.5f);
    EXPECT_NEAR(rig.position().y, 4.0f, 1e-4f);
    Engine::Tick(0.5f);
    EXPECT_NEAR(glm::length(rig.position()), 0.0f, 1e-4f);
}

TEST(Camera, MainCameraAndProjectionsThroughTheTransform) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* other = GameObject::Create("Other Camera");
    other->AddComponent<Camera>();
    GameObject* o = GameObject::Create("Main Camera");
    o->tag("MainCamera");
    auto* cam = o->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    cam->enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    cam->enabled(true);

    o->transform()->position({0, 1, -10});
    EXPECT_EQ(cam->pixelWidth(), 1080);
    EXPECT_EQ(cam->pixelHeight(), 1920);
    glm::vec3 s = cam->WorldToScreenPoint({0, 1, 0});
    EXPECT_NEAR(s.x, 540.0f, 1e-3f);
    EXPECT_NEAR(s.y, 960.0f, 1e-3f);
    EXPECT_NEAR(s.z, 10.0f, 1e-4f);
    glm::vec3 p(1.5f, 0.25f, 3.0f);
    glm::vec3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p));
    EXPECT_NEAR(glm::distance(back, p), 0.0f, 1e-4f);
    Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint(p));
    EXPECT_NEAR(glm::length(glm::cross(p - ray.origin, ray.direction)), 0.0f, 1e-4f);
    EXPECT_NEAR(cam->WorldToViewportPoint(p).x, cam->WorldToScreenPoint(p).x / 1080.0f, 1e-5f);

    // A target texture sets the pixel size; a headless render clears it to the background.
    cam->targetTexture = std::make_shared<RenderTexture>(64, 32, 16);
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0, 0, 0, 0};
    EXPECT_EQ(cam->pixelWidth(), 64);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    cam->Render();
    EXPECT_EQ(cam->renderCount(), 1);
    EXPECT_EQ(cam->targetTexture->GetPixel(10, 10), glm::vec4(0, 0, 0, 0));
    auto* copy = other->GetComponent<Camera>();
    copy->CopyFrom(*cam);
    EXPECT_EQ(copy->targetTexture, cam->targetTexture);
    EXPECT_NE(copy->transform()->position(), cam->transform()->position());
}
