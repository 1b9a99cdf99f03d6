// The player's disc thrower on a bare play object: the throw phase from the menu's commands.
#include <optional>

#include <gtest/gtest.h>

#include "disc/CatchToyPlayer_FlyingDisk.h"
#include "disc/FlyingDiskManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "toys/CatchToyCamera.h"
#include "toys/CatchToyHUD.h"

namespace {

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(1.0f / 60.0f);
}

struct Thrower {
    Thrower() {
        engine::GameObject* main = engine::GameObject::Create("Main Camera");
        main->tag("MainCamera");
        main->AddComponent<engine::Camera>();
        engine::GameObject* play = engine::GameObject::Create("FlyingDiskManager");
        play->AddComponent<Morvane::FlyingDiskManager>();
        camera = play->AddComponent<Morvane::CatchToyCamera>();
        player = play->AddComponent<Morvane::CatchToyPlayer_FlyingDisk>();
        engine::GameObject::Create("HUD", play)->AddComponent<Morvane::CatchToyHUD>();
        Frames(1);
    }
    // Starts one throw phase; its answer arrives in `thrown`.
    void Phase() {
        thrown.reset();
        player->StartRoutine(player->OnThrowPhase([this](bool t) { thrown = t; }));
    }
    Morvane::CatchToyCamera* camera;
    Morvane::CatchToyPlayer_FlyingDisk* player;
    std::optional<bool> thrown;
};

}  // namespace

// The camera may be turned with the stick except while a throw charges; the power grows with the
// time the throw is held.
TEST(DiscThrower, AChargingThrowHoldsTheCameraRollAndTheReleaseGivesItBack) {
    Thrower t;
    t.camera->throwRollLeftStick = false;
    t.Phase();  // no throw asked for
    EXPECT_EQ(t.thrown, false);
    EXPECT_TRUE(t.camera->throwRollLeftStick);

    t.player->_command.ThrowStart = true;
    t.player->_command.ThrowHold = true;
    t.Phase();
    EXPECT_FALSE(t.player->_command.ThrowStart);
    EXPECT_FALSE(t.camera->throwRollLeftStick);
    Frames(60);  // held a second
    EXPECT_FALSE(t.thrown.has_value());
    EXPECT_FALSE(t.camera->throwRollLeftStick);
    EXPECT_NEAR(t.player->CurrentThrowRange(), 4.0f, 0.1f);
    t.player->_command.ThrowHold = false;
    Frames(2);
    EXPECT_EQ(t.thrown, true);
    EXPECT_TRUE(t.camera->throwRollLeftStick);
}
