/*
 * Checks the walk manager on small scenes made by hand: the choice of a route, the collider scan,
 * the treasure lottery and the night light. StartedManager runs one tick, in which the manager
 * initialises and collects what the scene holds, so routes, colliders and the scene itself have to
 * be there before it is called.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "save/AnimalDataAccessor.h"
#include "startup/GameRegistration.h"
#include "walk/WalkwayManager.h"
#include "walk/WalkwayPointManager.h"
#include "walk/WalkwayRouteManager.h"

using namespace Morvane;

namespace {

WalkwayRouteManager* Route(int index) {
    auto* route = engine::GameObject::Create("Route" + std::to_string(index))->AddComponent<WalkwayRouteManager>();
    route->RouteIndex = index;
    return route;
}

WalkwayManager* StartedManager() {
    auto* manager = engine::GameObject::Create("WalkwayManager")->AddComponent<WalkwayManager>();
    engine::Engine::Tick();
    return manager;
}

}  // namespace

TEST(WalkwayManager, RoutesAreDrawnAmongTheRegisteredOnesAndAMissingNumberTakesTheFirst) {
    RegisterGameTypes();
    engine::Random::InitState(9);
    WalkwayRouteManager* first = Route(0);
    WalkwayRouteManager* second = Route(1);
    WalkwayRouteManager* fifth = Route(5);
    Route(-1);           // takes part in no walk
    Route(1)->StartPoint = {7.0f};  // a second route with a taken number is not registered
    WalkwayManager* manager = StartedManager();
    ASSERT_TRUE(manager->_initialized);
    EXPECT_EQ(manager->_walkwayRoute.size(), 3u);
    EXPECT_EQ(manager->ChooseRoute(1), second) << "the first one registered under a number wins";
    // A number nobody registered falls back to the first route and not to null, so a gap such as 2
    // to 4 here does no harm.
    EXPECT_EQ(manager->ChooseRoute(2), first) << "no route 2: the first registered";
    EXPECT_EQ(manager->ChooseRoute(5), fifth);
    EXPECT_EQ(manager->DrawRouteNumber(5), 5) << "a given number is kept";
    std::map<int, int> drawn;
    // -1 asks for a draw. 900 draws over three routes give about 300 each, and the fixed seed
    // keeps the counts the same on each run. The numbers drawn are those registered, 0, 1 and 5,
    // not a range from 0 to 2.
    for (int i = 0; i < 900; ++i) ++drawn[manager->DrawRouteNumber(-1)];
    ASSERT_EQ(drawn.size(), 3u) << "route 5 is drawn as well as 0 and 1";
    for (const auto& [number, count] : drawn) EXPECT_NEAR(count, 300, 60) << number;
}

TEST(WalkwayManager, TheSceneScanTakesFirstCollidersAndEveryStatueCollider) {
    RegisterGameTypes();
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->AddComponent<engine::BoxCollider>();
    ground->AddComponent<engine::SphereCollider>();  // only an object's first collider counts
    engine::GameObject* statues = engine::GameObject::Create("Statues");
    statues->AddComponent<WalkwayPointManager_Statue>();
    engine::GameObject* hidden = engine::GameObject::Create("Statue", statues);
    hidden->AddComponent<engine::BoxCollider>();
    // Of the three colliders in the scene two are taken: the ground's sphere is left out as its
    // object's second.
    hidden->SetActive(false);
    WalkwayManager* manager = StartedManager();
    // The ground's box, and the statue's box (inactive, found through the statue placer).
    ASSERT_EQ(manager->_sceneColliders.size(), 2u);
    EXPECT_EQ(manager->_sceneColliders[1]->gameObject(), hidden);
}

TEST(WalkwayManager, TheTreasureLotteryUsesThePetsWalkLevel) {
    RegisterGameTypes();
    WalkwayManager* manager = StartedManager();
    WalkwayTreasureParam row;
    // The only row of group 2, so once it is eligible the draw cannot give anything else, whatever
    // the random state.
    row.groupID = 2, row.itemID = 3, row.num = 1, row.weight = 1, row.minLevel = 3;
    manager->_walkwayTreasure.File({row});
    manager->_animalDataAccessor = std::make_shared<AnimalDataAccessor>(1);
    // Starts at 7 to show that a failed draw sets the count to 0 and does not leave the caller's
    // value.
    int num = 7;
    EXPECT_EQ(manager->LotteryTreasure(2, num), -1) << "walk level 0 is below the row's 3";
    EXPECT_EQ(num, 0);
    manager->_animalDataAccessor->Data().walkLv = 3;
    EXPECT_EQ(manager->LotteryTreasure(2, num), 3);
    EXPECT_EQ(num, 1);
    // With no record there is no level to compare, so the row's minimum of 3 is not applied.
    manager->_animalDataAccessor = nullptr;
    EXPECT_EQ(manager->LotteryTreasure(2, num), 3) << "without a record every row counts";
}

TEST(WalkwayManager, OnlyANightSceneGetsTheSpotLight) {
    RegisterGameTypes();
    for (const char* name : {"walkWay_noon", "walkWay_night"}) {
        // The loader builds nothing, so the two scenes differ in name alone and the name has to
        // decide. A new manager is started after each load.
        engine::SceneManager::RegisterScene(name, [](engine::Scene) { return true; });
        engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Single);
        WalkwayManager* manager = StartedManager();
        EXPECT_EQ(manager->CheckNeedSpotLight(), std::string(name) == "walkWay_night") << name;
    }
}
