// The furniture of the content set: every interior row's template loads from its package and
// gives a piece of its kind whose steps lie on the piece; the room's routes load and lead to the
// room's small-interior points, which then become usable jump-up points.
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "content/AssetBundleLoader.h"
#include "content/master/Master.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "furniture/FurnitureFixture.h"
#include "furniture/AnimalJumpWindow.h"
#include "furniture/AnimalMountCatTower.h"
#include "furniture/Interiors.h"
#include "pet/PetMotionFixture.h"
#include "startup/GameRegistration.h"
#include "support/TestEnvironment.h"
#include "support/Frames.h"

namespace {

using namespace Morvane;
using Type = Interior_Base::InteriotType;

std::shared_ptr<engine::TemplateAsset> LoadTemplate(const std::string& package, const std::string& name) {
    std::shared_ptr<engine::TemplateAsset> tree;
    bool done = false;
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(package, name, [&](std::shared_ptr<engine::TemplateAsset> t) {
        tree = std::move(t);
        done = true;
    });
    EXPECT_TRUE(testsupport::FramesUntil([&] { return done; }, 2000, [] { engine::Engine::Tick(); })) << "a load that never ends";
    return tree;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

class FurnitureContent : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::UseBuiltStreamingAssets();
        AssetBundleLoader::Init();
        RegisterGameTypes();  // what the running game can place
        furnituretest::ActiveRoom(1);
    }
    void TearDown() override { ResetFurniture(); }

    // An instance of the template (from the package of its name), built without an error logged.
    engine::GameObject* Load(const std::string& name, const std::string& package = "") {
        auto tree = LoadTemplate(package.empty() ? Lower(name) : package, name);
        if (!tree) return nullptr;
        engine::LogCapture log;
        engine::GameObject* object = engine::Instantiate(tree);
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << name;
        return object;
    }
};

// What each design of the interior rows is: its kind (none: a decoration) and its step count.
struct Expected {
    std::optional<Type> type;
    size_t steps;
};
const std::map<std::string, Expected>& Designs() {
    static const std::map<std::string, Expected> designs = {
        {"st_in_bed01", {Type::BED, 1}},          {"st_in_bed02", {Type::BED, 1}},
        {"st_in_basket01", {Type::BED, 1}},       {"st_in_hammock01", {Type::BED, 1}},
        {"st_in_cushion01", {Type::CUSHION, 1}},  {"st_in_cushion02", {Type::CUSHION, 1}},
        {"st_in_window01", {Type::CUSHION, 1}},   {"st_in_cattower01", {Type::CATTOWER, 4}},
        {"st_in_cattower02", {Type::CATTOWER, 5}}, {"st_in_cardboard01", {Type::CARDBOARD, 2}},
        {"st_in_cardboard02", {Type::CARDBOARD, 2}}, {"st_in_scratcher01", {Type::CATSCRATCHER, 3}},
        {"st_in_scratcher02", {Type::CATSCRATCHER, 3}}, {"st_in_hurdle01", {Type::HURDLE, 8}},
        {"st_in_jackbox01", {Type::JACKINTHEBOX, 2}}, {"st_in_treadmill01", {Type::TREADMILL, 2}},
        {"st_in_slider01", {Type::SLIDER, 4}},    {"st_in_plant01", {Type::PLANT, 1}},
        {"st_in_plant02", {Type::PLANT, 1}},      {"st_in_clock", {std::nullopt, 0}},
        {"st_in_lamp", {std::nullopt, 0}},        {"st_in_bookshelf", {std::nullopt, 0}},
        {"st_in_vase", {std::nullopt, 0}},        {"st_in_music_box", {std::nullopt, 0}},
    };
    return designs;
}

TEST_F(FurnitureContent, EveryInteriorRowLoadsAsAUsablePieceOfItsKind) {
    bool loaded = false;
    Master::Interior::Init(Language::en, "interior", [&] { loaded = true; }, false);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(Master::Interior::GetIds().size(), Designs().size());
    for (int id : Master::Interior::GetIds()) {
        const std::string name = Master::Interior::GetParam(id)->_.GetPrefabName();
        SCOPED_TRACE(name);
        auto expected = Designs().find(name);
        ASSERT_NE(expected, Designs().end());
        engine::GameObject* object = Load(name);
        ASSERT_NE(object, nullptr);
        EXPECT_NE(object->GetComponent<engine::BoxCollider>(), nullptr);
        auto* piece = object->GetComponent<Interior_Base>();
        if (!expected->second.type) {
            EXPECT_EQ(piece, nullptr);
            continue;
        }
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->MyType(), *expected->second.type);
        EXPECT_TRUE(piece->IsUsable(Animal::Cat));
        ASSERT_EQ(piece->StepSettings.size(), expected->second.steps);
        for (const auto& step : piece->StepSettings) {
            if (step.Location) {
                EXPECT_TRUE(step.Location->IsChildOf(*object->transform()));  // the instance's own points
            }
        }
        // Where the pet comes to the piece: on the floor, off the piece's middle.
        const glm::vec3 approach = piece->GetStepUpPosition(0, 1.0f);
        EXPECT_NEAR(approach.y, 0.0f, 1e-4f);
        EXPECT_GT(glm::length(glm::vec2(approach.x, approach.z)), 0.3f);
    }
}

TEST_F(FurnitureContent, PiecesCarryWhatTheirKindsRead) {
    // Cat towers climb level by level, each higher than the last.
    for (const char* name : {"st_in_cattower01", "st_in_cattower02"}) {
        auto* tower = Load(name)->GetComponent<Interior_CatTower>();
        for (int k = 1; k < tower->GetMaxStep(); ++k)
            EXPECT_GT(tower->GetStepPosition(k, 1).y, tower->GetStepPosition(k - 1, 1).y) << name << " " << k;
    }
    // The hurdle's take-off point lies between its waiting points, for ordinary and small pets.
    auto* hurdle = Load("st_in_hurdle01")->GetComponent<Interior_Hurdle>();
    for (float scale : {1.0f, 0.7f}) {
        EXPECT_GT(hurdle->GetStepUpPosition(2, scale).z, 0.5f * scale);
        EXPECT_LT(hurdle->GetStepUpPosition(4, scale).z, -0.5f * scale);
    }
    EXPECT_LT(hurdle->GetStepUpPosition(2, 0.7f).z, hurdle->GetStepUpPosition(2, 1.0f).z);
    // The slider's feet follow the pet's size by its scale entries.
    auto* slider = Load("st_in_slider01")->GetComponent<Interior_Slider>();
    engine::Engine::Tick();  // Start builds the entries
    EXPECT_NEAR(slider->GetStepUpPosition(3, 0.8f).z - slider->GetStepPosition(3, 1).z, 0.3f * 0.8f, 1e-4f);
    EXPECT_NEAR(slider->GetStepUpPosition(3, 1.2f).z - slider->GetStepPosition(3, 1).z, 0.3f * 1.15f, 1e-4f);
    // The jack-in-the-box has its lid animator and its sound; the treadmill its roller and hum.
    engine::GameObject* box = Load("st_in_jackbox01");
    auto* lid = box->GetComponent<engine::Animator>();
    ASSERT_NE(lid, nullptr);
    ASSERT_NE(lid->runtimeAnimatorController(), nullptr);
    EXPECT_NE(box->GetComponent<engine::AudioSource>(), nullptr);
    engine::Engine::Tick();
    box->GetComponent<Interior_JackintheBox>()->Open(nullptr);
    engine::Engine::Tick(0.2f);
    engine::Engine::Tick(0.5f);
    EXPECT_TRUE(lid->GetCurrentAnimatorStateInfo(0).IsName("Opened"));
    engine::GameObject* treadmill = Load("st_in_treadmill01");
    EXPECT_NE(treadmill->GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_NE(treadmill->GetComponentInChildren<engine::Animator>(), nullptr);
}

TEST_F(FurnitureContent, TheRoomsRoutesLeadToItsPointsWhichBecomeUsableJumpUpPoints) {
    engine::GameObject* groupObject = Load("Room01SmallInteriorRouteGroup", "room01_small_interior_routegroup");
    ASSERT_NE(groupObject, nullptr);
    auto* group = groupObject->GetComponent<SmallInteriorRouteGroup>();
    ASSERT_NE(group, nullptr);
    ASSERT_GT(groupObject->childCount(), 0);
    for (int i = 0; i < groupObject->childCount(); ++i) {
        auto* route = groupObject->GetChild(i)->GetComponent<SmallInteriorRoute>();
        ASSERT_NE(route, nullptr) << i;
        EXPECT_TRUE(route->IsUsed());
        ASSERT_GE(route->RouteCount(), 2) << i;
        const glm::vec3 start = route->GetRoutePoint(0);  // the walk starts in the room's active area
        EXPECT_LE(std::abs(start.x), 1.8f) << i;
        EXPECT_LE(std::abs(start.z), 2.8f) << i;
        EXPECT_EQ(route->AdjustFrontRate() > 0, route->JumpHeight() != SmallInteriorRoute::JumpType::Ground) << i;
    }

    auto locatorsTree = LoadTemplate("room01_small_interior_locators", "Room01SmallInteriorLocators");
    if (!locatorsTree) GTEST_SKIP() << "the room's small-interior points are not in the content set yet";
    auto* parent = engine::Instantiate(locatorsTree)->GetComponent<SmallInteriorLocatorParent>();
    ASSERT_NE(parent, nullptr);
    ASSERT_FALSE(parent->Locators().empty());
    // Each point has a route of its own ending just in front of it, with the jump its height needs.
    std::vector<SmallInteriorRoute*> linked;
    for (const auto& locator : parent->Locators()) {
        ASSERT_TRUE(locator);
        SmallInteriorRoute* route = group->GetInteriorRoute(locator.get());
        ASSERT_NE(route, nullptr);
        const glm::vec3 at = locator->transform()->position();
        const glm::vec3 end = route->GetRoutePoint(route->RouteCount() - 1);
        EXPECT_LT(glm::length(glm::vec2(at.x - end.x, at.z - end.z)), 0.6f) << locator->gameObject()->name();
        EXPECT_EQ(route->JumpHeight() == SmallInteriorRoute::JumpType::Ground, at.y < 0.2f) << locator->gameObject()->name();
        EXPECT_EQ(std::count(linked.begin(), linked.end(), route), 0) << locator->gameObject()->name();
        linked.push_back(route);
    }
    // The mind's furniture call makes a usable jump-up point on every point valid in the room.
    Interior_Base::CreateNoLayoutInterior(parent, group);
    for (const auto& locator : parent->Locators()) {
        SCOPED_TRACE(locator->gameObject()->name());
        auto* point = locator->GetComponent<Interior_Furniture>();
        if (!locator->IsValidGrade(0)) {  // the theme's grade
            EXPECT_EQ(point, nullptr);
            continue;
        }
        ASSERT_NE(point, nullptr);
        EXPECT_NE(point->Route(), nullptr);
        EXPECT_TRUE(point->IsUsable(Animal::Cat));
    }
}

// A small interior stands on a point as the room puts it there (a child of the point), and the
// pet comes to it from inside the room: its approach lies in the active area, nearer the middle.
TEST_F(FurnitureContent, APieceOnEachOfTheRoomsPointsIsApproachedFromInsideTheRoom) {
    engine::GameObject* locators = Load("Room01SmallInteriorLocators", "room01_small_interior_locators");
    ASSERT_NE(locators, nullptr);
    auto* parent = locators->GetComponent<SmallInteriorLocatorParent>();
    ASSERT_NE(parent, nullptr);
    ASSERT_FALSE(parent->Locators().empty());
    auto plant = LoadTemplate("st_in_plant01", "st_in_plant01");
    ASSERT_NE(plant, nullptr);
    for (const auto& locator : parent->Locators()) {
        SCOPED_TRACE(locator->gameObject()->name());
        engine::GameObject* object = engine::ObjectTree::Instantiate(*plant, locator->gameObject());
        auto* piece = object->GetComponent<Interior_Base>();
        ASSERT_NE(piece, nullptr);
        const glm::vec3 at = locator->transform()->position();
        const glm::vec3 approach = piece->GetStepUpPosition(0, 1.0f);
        EXPECT_LE(std::abs(approach.x), 1.8f);
        EXPECT_LE(std::abs(approach.z), 2.8f);
        EXPECT_LT(glm::length(glm::vec2(approach.x, approach.z)), glm::length(glm::vec2(at.x, at.z)) - 0.3f);
    }
}

// A cat handed to each loaded piece whose play is built walks up, uses it and leaves by itself,
// the piece standing as on a slot with its front towards the cat, straight ahead or off to the side
// (then the cat comes at the approach point from the side).
TEST_F(FurnitureContent, ACatPlaysEachLoadedPieceFromApproachToLeaving) {
    const struct { const char* name; float x; } rows[] = {
        {"st_in_bed01", 0},     {"st_in_bed02", 0},   {"st_in_basket01", 0},  {"st_in_hammock01", 0},
        {"st_in_cushion01", 0}, {"st_in_cushion02", 0}, {"st_in_window01", 0}, {"st_in_jackbox01", 0},
        {"st_in_jackbox01", 0.4f}, {"st_in_hurdle01", 0}, {"st_in_cattower01", 0}, {"st_in_cattower02", 0},
        {"st_in_cardboard01", 0}, {"st_in_cardboard02", 0}, {"st_in_scratcher01", 0}, {"st_in_scratcher02", 0},
        {"st_in_treadmill01", 0}, {"st_in_slider01", 0}, {"st_in_plant01", 0}, {"st_in_plant02", 0},
    };
    for (const auto& [name, x] : rows) {
        SCOPED_TRACE(testing::Message() << name << " at x " << x);
        pettest::HeadlessPet pet;
        pettest::Frames(2);
        engine::GameObject* object = Load(name);
        object->transform()->position({x, 0, 1.8f});
        const float facingCat = glm::degrees(std::atan2(-x, -1.8f));
        object->transform()->rotation(glm::angleAxis(glm::radians(facingCat), glm::vec3(0, 1, 0)));
        auto* piece = object->GetComponent<Interior_Base>();
        pet.manager->SetInterior(piece, nullptr);
        int notified = 0;
        piece->SetAutomatic([&] { ++notified; });
        const int limit = 60 * 180;
        EXPECT_LE(pettest::FramesUntil([&] { return notified > 0; }, limit), limit);
        pettest::Frames(30);
        EXPECT_EQ(notified, 1);
        EXPECT_FALSE(piece->IsMonopolized());
        engine::Object::DestroyImmediate(pet.object);
        engine::Object::DestroyImmediate(object);
    }
}


// The cat climbs to its target level and rests there; from the top it comes down in one jump,
// from a lower level one level at a time. A target above the top is clamped to the top.
TEST_F(FurnitureContent, ACatClimbsTheTowerToItsTargetAndComesDownFromTheTopInOneJump) {
    const struct { const char* name; size_t steps; int target, top, downs; const char* down; } rows[] = {
        {"st_in_cattower01", 4, 4, 4, 1, "Cat_CatTower_JumpDown4"},
        {"st_in_cattower01", 4, 3, 3, 3, "Cat_CatTower_JumpDown1"},
        {"st_in_cattower02", 5, 4, 4, 4, "Cat_CatTower_JumpDown1"},
        {"st_in_cattower01", 3, 4, 3, 1, "Cat_CatTower_JumpDown3"},  // a lower tower: up to its top
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.name << " of " << row.steps << " steps, target " << row.target);
        pettest::HeadlessPet pet;
        furnituretest::StateVisits visits{pet};
        visits.Watch(row.down);
        visits.Watch("Cat_CatTower_JumpUp1");
        pettest::Frames(2);
        engine::GameObject* object = Load(row.name);
        object->transform()->position({0, 0, 1.8f});
        object->transform()->rotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
        auto* tower = object->GetComponent<Interior_CatTower>();
        tower->StepSettings.resize(row.steps);
        pet.manager->SetInterior(tower, nullptr);
        auto* move = pet.object->GetComponent<AnimalMountCatTower>();
        ASSERT_NE(move, nullptr);
        int notified = 0;
        for (int i = 0; i < 100 && move->TargetStep() != row.target; ++i) tower->SetAutomatic([&] { ++notified; });
        ASSERT_EQ(move->TargetStep(), row.target);
        int highest = 0;
        float risen = 0.0f;
        ASSERT_LE(visits.FramesUntil([&] {
                      highest = std::max(highest, move->CurrentStep());
                      risen = std::max(risen, pet.Position().y);
                      return notified > 0;
                  }, 60 * 180),
                  60 * 180);
        EXPECT_EQ(highest, row.top);
        // The jumps carry the cat up to its top level's height, and the jumps down bring it to the floor.
        EXPECT_NEAR(risen, tower->GetStepPosition(row.top - 1, 1.0f).y, 1e-3f);
        EXPECT_NEAR(pet.Position().y, 0.0f, 1e-3f);
        EXPECT_EQ(visits.counts["Cat_CatTower_JumpUp1"], row.top);
        EXPECT_EQ(move->JumpsDown(), row.downs);
        EXPECT_EQ(visits.counts[row.down], row.downs);
        EXPECT_EQ(move->CurrentStep(), 0);
        EXPECT_FALSE(tower->IsMonopolized());
        engine::Object::DestroyImmediate(pet.object);
        engine::Object::DestroyImmediate(object);
    }
}

// The tower jumps join the heights of the towers they are for: the up-jump rises from each level's
// take-off point to the next level, the one-level down-jump drops from each level to the one below,
// and the jump from the top of a tower of N steps ("Cat_CatTower_JumpDownN", one for every step
// count) drops N levels, from the top to the floor. A jump's height is its state's upward root
// motion over the state's length.
TEST_F(FurnitureContent, EachTowerJumpsRootMotionJoinsTheLevelsItIsFor) {
    auto asset = AssetBundleLoader::LoadAsset<engine::AnimatorControllerAsset>("cat/animator", "cat");
    ASSERT_TRUE(asset && asset->controller());
    const engine::AnimatorLayerData& base = asset->controller()->Layers().front();
    // The height a state's root motion carries the cat up (negative: down).
    auto rise = [&](const std::string& state) {
        const int index = base.FindState(state);
        EXPECT_GE(index, 0) << state;
        if (index < 0) return 0.0f;
        const engine::AnimatorStateData& data = base.states[static_cast<size_t>(index)];
        EXPECT_LT(data.rootMotion.linear[1].parameter, 0) << state << ": a jump's height is fixed";
        return data.rootMotion.linear[1].constant * data.length / data.speed;
    };
    constexpr float kJoined = 1e-3f;
    int highest = 0;
    for (const char* name : {"st_in_cattower01", "st_in_cattower02"}) {
        SCOPED_TRACE(name);
        engine::GameObject* object = Load(name);
        ASSERT_NE(object, nullptr);
        auto* tower = object->GetComponent<Interior_CatTower>();
        ASSERT_NE(tower, nullptr);
        const int steps = static_cast<int>(tower->StepSettings.size());
        ASSERT_GE(steps, 2);
        highest = std::max(highest, steps);
        // Level 0 is the floor; level k + 1 is where step k's position stands.
        auto level = [&](int k) { return k == 0 ? object->transform()->position().y : tower->GetStepPosition(k - 1, 1.0f).y; };
        for (int k = 0; k < steps; ++k) {
            SCOPED_TRACE(testing::Message() << "level " << k);
            const float takeOff = tower->GetStepUpPosition(k, 1.0f).y;
            EXPECT_NEAR(takeOff, level(k), kJoined) << "the up-jump takes off on the level it leaves";
            EXPECT_NEAR(takeOff + rise("Cat_CatTower_JumpUp1"), level(k + 1), kJoined) << "and lands on the next";
            if (k == 0) continue;
            EXPECT_NEAR(tower->GetStepDownPosition(k, 1.0f).y, level(k), kJoined) << "a jump down leaves from the level";
            EXPECT_NEAR(level(k) + rise("Cat_CatTower_JumpDown1"), level(k - 1), kJoined) << "one level down";
        }
        EXPECT_NEAR(tower->GetStepDownPosition(steps, 1.0f).y, level(steps), kJoined) << "the jump from the top leaves the top";
        EXPECT_NEAR(level(steps) + rise("Cat_CatTower_JumpDown" + std::to_string(steps)), level(0), kJoined)
            << "the jump from the top lands on the floor";
        engine::Object::DestroyImmediate(object);
    }
    // A tower of fewer steps (a step count no shipped tower has yet) comes down from its top as far.
    int counts = 0;
    for (int n = 1; base.FindState("Cat_CatTower_JumpDown" + std::to_string(n)) >= 0; ++n, ++counts) {
        SCOPED_TRACE(testing::Message() << "from the top of " << n << " steps");
        EXPECT_NEAR(rise("Cat_CatTower_JumpDown" + std::to_string(n)), -n * rise("Cat_CatTower_JumpUp1"), kJoined);
    }
    EXPECT_GE(counts, highest) << "a jump down from the top for every step count up to the highest tower's";
}

// The room scenes have their windows where the window jump takes the cat: at z -6, the left one
// (positive x) and the right one (negative x) within the 1.7 to 3.3 m of their window points.
TEST_F(FurnitureContent, TheRoomScenesWindowsStandWhereTheCatJumpsIntoThem) {
    for (const char* time : {"morning", "noon", "dusk", "night"}) {
        SCOPED_TRACE(time);
        std::ifstream in(testsupport::SourceDir() + "/content/packages/scene_room01a_" + time + "/room01A_" + time +
                         ".scene.json");
        ASSERT_TRUE(in);
        const nlohmann::json scene = nlohmann::json::parse(in);
        std::map<std::string, glm::vec3> windows;
        for (const auto& object : scene["objects"]) {
            if (object.value("name", "") != "RoomRoot") continue;
            for (const auto& child : object["children"]) {
                const std::string name = child.value("name", "");
                if (name.starts_with("Window_") && child.contains("transform")) {
                    const auto& p = child["transform"]["position"];
                    windows[name] = glm::vec3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
                }
            }
        }
        ASSERT_EQ(windows.size(), 2u);
        for (const auto& [name, sign] : {std::pair<std::string, float>{"Window_Left", 1.0f}, {"Window_Right", -1.0f}}) {
            ASSERT_TRUE(windows.count(name)) << name;
            const glm::vec3 at = windows[name];
            EXPECT_EQ(at.z, AnimalJumpWindow::WINDOW_Z) << name;
            EXPECT_GE(at.x * sign, 1.7f) << name;
            EXPECT_LE(at.x * sign, 3.3f) << name;
        }
    }
}

}  // namespace
