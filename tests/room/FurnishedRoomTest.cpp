// The first theme's room as the game loads it: a returning player's files booted through the
// title into the room, with a furnished room record (large interiors, patterns, catnip, a small
// interior on a point).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include <glm/gtc/quaternion.hpp>

#include "debug/BootPlayer.h"
#include "debug/PreparedSave.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SystemInfo.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "content/AssetBundleLoader.h"
#include "furniture/AnimalMountCatTower.h"
#include "furniture/AnimalTreadmill.h"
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
#include "support/Frames.h"

using namespace Morvane;

namespace {

RoomFSM* Fsm() {
    auto* o = engine::GameObject::Find(RoomController::kName);
    auto* room = o ? o->GetComponent<RoomController>() : nullptr;
    return room ? room->Fsm() : nullptr;
}

// The first test's room: a bed (catnip-marked), a hurdle and a cushion, and a plant on the
// second point.
void BedHurdleAndCushion(RoomDataAccessor& room) {
    room.interiorIds = {1, -1, 14, 3};                              // bed, empty, hurdle, cushion
    room.roomPatternIds = {2, 7, 12};                               // carpet 2, floor 3 (carpet-like), wallpaper 4
    room.smallInteriorParams = {{0, 1, 16}};                        // a plant on the room's second point
    room.favoritePointParams = {{0, 0, FavoritePoint::Now() + 3600}};  // catnip on the bed
}

// Boots a returning player through the title into the first theme's room, furnished by
// `furnish` once the files are read and before the room loads; true once in Free.
bool BootIntoFurnishedRoom(BootPlayer& player, const std::function<void(RoomDataAccessor&)>& furnish) {
    engine::SystemInfo::SetSystemLanguage(engine::SystemLanguage::English);
    engine::Clock::SetLocalOffset(std::chrono::minutes(0));
    engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 6, 1, 13, 0, 0, 0, 1}));
    RegisterGameTypes();
    AppSystem::Initialize();
    if (!PreparedSave().Write()) return false;
    engine::Engine::Reset();
    engine::Animator::Reset();
    AssetBundleLoader::Reset();

    auto frame = [&] {
        player.Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    };
    auto framesUntil = [&](auto done) { return testsupport::FramesUntil(done, 4000, frame); };
    bool furnished = false;
    player.onStep = [&](const std::string&) {
        RoomDataAccessorPtr room = UserData::GetUserData().GetActiveRoom();
        if (furnished || !room || Fsm()) return;
        furnished = true;
        furnish(*room);
    };
    BootPlayer::Boot();
    if (!player.PlayToTitleFinish() || !furnished) return false;
    player.onStep = nullptr;
    return framesUntil([] { return Fsm() && Fsm()->CurrentState() == RoomFSM::States::Free; });
}

// Boots into the room with the random engine seeded, frames of 1/30 s from then on; the room's
// cat, or null when the boot failed.
engine::GameObject* LeftToItsMind(BootPlayer& player, uint32_t seed, const std::function<void(RoomDataAccessor&)>& furnish) {
    engine::Random::InitState(seed);
    player.frameSeconds = 1.0f / 30.0f;
    if (!BootIntoFurnishedRoom(player, furnish) || AnimalUtils::_inRoomAnimals.empty()) return nullptr;
    return AnimalUtils::_inRoomAnimals[0].get();
}

}  // namespace

TEST(FurnishedRoom, TheFirstThemesRoomLoadsFurnishedWithItsCat) {
    BootPlayer player;
    ASSERT_TRUE(BootIntoFurnishedRoom(player, BedHurdleAndCushion));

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

// Left to its own mind in the running room, the cat takes a piece, goes to use it, and is released
// to its next stance after its stay: no piece keeps it for ever.
TEST(FurnishedRoom, TheCatsMindTakesAPieceAndIsReleasedAfterItsStay) {
    BootPlayer player;
    engine::GameObject* cat = LeftToItsMind(player, 20261228, BedHurdleAndCushion);
    ASSERT_TRUE(cat);
    auto* mind = cat->GetComponent<AnimalThinkBase>();
    ASSERT_TRUE(mind);
    auto framesFor = [&](float seconds, auto done) {
        for (int i = 0; i < static_cast<int>(seconds * 30.0f) && !done(); ++i) player.Frame();
        return done();
    };
    auto taken = [&] { return mind->CurrentInterior() && mind->CurrentInterior()->IsMonopolized(); };

    // Within ten minutes of game time the mind draws the interior stance and takes a piece.
    ASSERT_TRUE(framesFor(600.0f, taken));
    engine::Ref<Interior_Base> piece = mind->CurrentInterior();
    EXPECT_EQ(mind->CurrentStance(), AnimalThinkBase::StanceType::Interior);
    // The piece's behaviour on the cat uses it, taking the cat away from where it was, and lets
    // it go after its stay.
    const glm::vec3 start = cat->transform()->position();
    float travelled = 0.0f;
    bool usedByTheCat = true;
    ASSERT_TRUE(framesFor(300.0f, [&] {
        if (!piece) return true;
        if (piece->IsMonopolized()) usedByTheCat = usedByTheCat && piece->IsUsedBy(cat);
        travelled = std::max(travelled, glm::length(cat->transform()->position() - start));
        return !piece->IsMonopolized();
    }));
    ASSERT_TRUE(piece);
    EXPECT_TRUE(usedByTheCat);
    EXPECT_GT(travelled, 1.0f);
    // Released, the mind goes on: it leaves the interior stance or takes a piece again.
    EXPECT_TRUE(framesFor(300.0f, [&] { return mind->CurrentStance() != AnimalThinkBase::StanceType::Interior || taken(); }));
    BootPlayer::Shutdown();
}

// A room holding a cat tower and a treadmill, both catnip-marked.
void TowerAndTreadmill(RoomDataAccessor& room) {
    room.interiorIds = {5, -1, 10, -1};  // cat tower, empty, treadmill, empty
    room.favoritePointParams = {{0, 0, FavoritePoint::Now() + 3600}, {0, 2, FavoritePoint::Now() + 3600}};
}

// Left to its own mind, the cat climbs the tower and runs on the treadmill within ten minutes of
// game time (with this seed; the room also offers its windows and furniture points).
TEST(FurnishedRoom, TheCatUsesTheTowerAndTheTreadmillOnItsOwn) {
    BootPlayer player;
    engine::GameObject* cat = LeftToItsMind(player, 2, TowerAndTreadmill);
    ASSERT_TRUE(cat);
    int highest = 0;
    bool ran = false;
    for (int i = 0; i < 600 * 30 && !(highest >= 3 && ran); ++i) {
        player.Frame();
        if (auto* tower = cat->GetComponent<AnimalMountCatTower>()) highest = std::max(highest, tower->CurrentStep());
        if (auto* treadmill = cat->GetComponent<AnimalTreadmill>()) ran = ran || treadmill->IsHeld();
    }
    EXPECT_GE(highest, 3);
    EXPECT_TRUE(ran);
    BootPlayer::Shutdown();
}
