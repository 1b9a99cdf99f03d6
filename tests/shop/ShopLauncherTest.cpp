// The shops' component base: the machine is made when the component starts (with the component,
// the main camera and a finish that reaches the component's OnFinished), ticked once per frame
// and terminated when the component is destroyed.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "shop/ShopLauncher.h"

using namespace Morvane;

namespace {

struct MachineLog {
    WaitingBehaviour* parent = nullptr;
    engine::Camera* camera = nullptr;
    std::function<void()> finish;
    int made = 0, updates = 0, terminated = 0;
};
MachineLog* gLog = nullptr;

class TestMachine {
public:
    TestMachine(WaitingBehaviour* parent, engine::Camera* camera, std::function<void()> finish) {
        ++gLog->made;
        gLog->parent = parent;
        gLog->camera = camera;
        gLog->finish = std::move(finish);
    }
    void Update() { ++gLog->updates; }
    void Terminate() { ++gLog->terminated; }
};

class TestShop : public ShopLauncher<TestMachine> {};

class ShopLauncherTest : public ::testing::Test {
protected:
    MachineLog log;
    engine::Camera* camera = nullptr;

    void SetUp() override {
        gLog = &log;
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->tag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
    }
    void TearDown() override { gLog = nullptr; }
};

TEST_F(ShopLauncherTest, MakesTicksAndTerminatesItsMachine) {
    engine::GameObject* host = engine::GameObject::Create("Shopping");
    auto* shop = host->AddComponent<TestShop>();
    EXPECT_EQ(log.made, 0) << "nothing before the component starts";
    int finished = 0;
    shop->OnFinished = [&finished] { ++finished; };  // set after adding, before the first frame

    engine::Engine::Tick();
    ASSERT_EQ(log.made, 1);
    EXPECT_EQ(log.parent, shop);
    EXPECT_EQ(log.camera, camera);
    ASSERT_NE(shop->GetFsm(), nullptr);
    const int afterStart = log.updates;
    engine::Engine::Tick();
    engine::Engine::Tick();
    EXPECT_EQ(log.updates, afterStart + 2) << "one tick per frame";

    log.finish();
    EXPECT_EQ(finished, 1);

    engine::Object::Destroy(host);
    engine::Engine::Tick();
    EXPECT_EQ(log.terminated, 1);
    EXPECT_EQ(log.made, 1);
    log.finish();  // a finish after the component has gone reaches nothing
    EXPECT_EQ(finished, 1);
}

}  // namespace
