// The first theme's room as the game loads it: a returning player's files booted through the
// title into the room, with a furnished room record (large interiors, patterns, catnip, a small
// interior on a point).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <glm/gtc/quaternion.hpp>

#include "debug/BootPlayer.h"
#include "debug/PreparedSave.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SystemInfo.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "content/AssetBundleLoader.h"
#include "furniture/Interiors.h"
#include "pet/body/AnimalUtils.h"
#include "pet/mind/AnimalThinkBase.h"
#include "room/RoomController.h"
#include "room/RoomFSM.h"
#include "save/FavoritePoint.h"
#include "save/UserData.h"
#include "startup/AppSystem.h"
#include "startup/GameRegistration.h"
#include "support/TestEnvironment.h"
#include "ui/BackgroundWork.h"

using namespace Morvane;

namespace {

RoomFSM* Fsm() {
    auto* o = engine::GameObject::Find(RoomController::kName);
    auto* room = o ? o->GetComponent<RoomController>() : nullptr;
    return room ? room->Fsm() : nullptr;
}

}  // namespace

TEST(FurnishedRoom, TheFirstThemesRoomLoadsFurnishedWithItsCat) {
    engine::SystemInfo::SetSystemLanguage(engine::SystemLanguage::English);
    engine::Clock::SetLocalOffset(std::chrono::minutes(0));
    engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 6, 1, 13, 0, 0, 0, 1}));
    RegisterGameTypes();
    AppSystem::Initialize();
    ASSERT_TRUE(PreparedSave().Write());
    engine::Engine::Reset();
    engine::Animator::Reset();
    AssetBundleLoader::Reset();

    BootPlayer player;
    auto frame = [&] {
        player.Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    };
    auto framesUntil = [&](auto done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        for (int i = 0; i < 4000 && !done() && std::chrono::steady_clock::now() < deadline;) {
            frame();
            if (!BackgroundWorkPending()) ++i;
        }
        return done();
    };
    // Once the files are read, and before the room loads, the room record is furnished.
    bool furnished = false;
    player.onStep = [&](const std::string&) {
        RoomDataAccessorPtr room = UserData::GetUserData().GetActiveRoom();
        if (furnished || !room || Fsm()) return;
        furnished = true;
        room->interiorIds = {1, -1, 14, 3};                              // bed, empty, hurdle, cushion
        room->roomPatternIds = {2, 7, 12};                               // carpet 2, floor 3 (carpet-like), wallpaper 4
        room->smallInteriorParams = {{0, 1, 16}};                        // a plant on the room's second point
        room->favoritePointParams = {{0, 0, FavoritePoint::Now() + 3600}};  // catnip on the bed
    };
    BootPlayer::Boot();
    ASSERT_TRUE(player.PlayToTitleFinish());
    ASSERT_TRUE(furnished);
    ASSERT_TRUE(framesUntil([] { return Fsm() && Fsm()->CurrentState() == RoomFSM::States::Free; }));

    RoomFSM* fsm = Fsm();
    const auto& interiors = fsm->interiorList();
    ASSERT_TRUE(interiors[0] && interiors[2] && interiors[3]);
    EXPECT_FALSE(interiors[1]);
    // The bed stands on the first slot's marker, turned as it is.
    EXPECT_LT(glm::length(interiors[0]->transform()->position() - glm::vec3(-1.4f, 0.0f, 2.4f)), 1e-4f);
    EXPECT_GT(std::abs(glm::dot(interiors[0]->transform()->rotation(), glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)))),
              1.0f - 1e-4f);
    EXPECT_TRUE(interiors[0]->GetComponent<Interior_MountBed>());

    engine::GameObject* floor = engine::GameObject::Find("RoomRoot/Floor_carpet");
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->GetComponent<engine::Renderer>()->sharedMaterial()->name(), "room01_floor03_carpet");
    EXPECT_EQ(engine::GameObject::Find("RoomRoot/Wall")->GetComponent<engine::Renderer>()->sharedMaterial()->name(), "room01_wall04");
    EXPECT_EQ(engine::GameObject::Find("RoomRoot/Carpet")->GetComponent<engine::Renderer>()->sharedMaterial()->name(), "room01_carpet02");

    ASSERT_EQ(fsm->smallInteriorObjectParams().size(), 1u);
    engine::GameObject* plant = fsm->smallInteriorObjectParams()[0].obj.get();
    ASSERT_TRUE(plant);
    auto* point = plant->parent()->GetComponent<SmallInteriorLocator>();
    ASSERT_TRUE(point);
    EXPECT_EQ(point->HasInteriorId(), 16);
    EXPECT_EQ(point->gameObject()->name(), "SmallInteriorLocator_01");

    ASSERT_FALSE(AnimalUtils::_inRoomAnimals.empty());
    engine::GameObject* cat = AnimalUtils::_inRoomAnimals[0].get();
    ASSERT_TRUE(cat);
    auto* mind = cat->GetComponent<AnimalThinkBase>();
    ASSERT_TRUE(mind);
    mind->AccumulationInterior();
    const auto& candidates = mind->InteriorList();
    auto* bed = interiors[0]->GetComponent<Interior_Base>();
    EXPECT_EQ(std::count(candidates.begin(), candidates.end(), bed), 2);  // catnip counts twice
    auto* hurdle = interiors[2]->GetComponent<Interior_Base>();
    EXPECT_EQ(std::count(candidates.begin(), candidates.end(), hurdle), 1);
    BootPlayer::Shutdown();
}
