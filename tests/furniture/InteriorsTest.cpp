// The furniture contract: who may use each kind, the step points, the routes to the furniture
// points and the run-time interiors.
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "content/master/Master.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "furniture/Interiors.h"
#include "save/UserData.h"
#include "furniture/FurnitureFixture.h"
#include "pet/PetMotionFixture.h"

namespace {

using namespace Morvane;
using Type = Interior_Base::InteriotType;

using furnituretest::ActiveRoom;

// Checks furniture rules mostly on bare objects: Piece makes an object with one component, Point
// makes the locations and route points, and ExpectNear compares the positions computed from them.
// A step setting holds a location, an up offset and a down offset, in that order, and the expected
// values follow from these and the pet's scale. Rules that depend on the room need ActiveRoom
// first, and whatever is built in Start or runs on time needs engine ticks before it can be
// checked.
template <class T>
T* Piece(glm::vec3 at = glm::vec3(0.0f), float yawDegrees = 0.0f) {
    auto* object = engine::GameObject::Create("Piece");
    object->transform()->position(at);
    object->transform()->rotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
    return object->AddComponent<T>();
}

// Under a route, the order in which points are created is their order on the route, so the last
// one made is its end.
engine::Transform* Point(glm::vec3 at, engine::GameObject* parent = nullptr) {
    auto* object = engine::GameObject::Create("Point", parent);
    object->transform()->position(at);
    return object->transform();
}

void ExpectNear(glm::vec3 got, glm::vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

class Furniture : public ::testing::Test {
protected:
    void SetUp() override { RegisterFurnitureTypes(); }
};

TEST_F(Furniture, UsabilityPerKindAndAnimal) {
    // The window's answer depends on the active room, so the room is set before the rows are
    // checked.
    ActiveRoom(1);
    struct Row {
        Interior_Base* piece;
        Type type;
        bool cat, dog;
    };
    const Row rows[] = {
        {Piece<Interior_Cage>(), Type::CAGE, false, false},
        {Piece<Interior_Cardboard>(), Type::CARDBOARD, true, false},
        {Piece<Interior_CatScratcher>(), Type::CATSCRATCHER, true, false},
        {Piece<Interior_CatTower>(), Type::CATTOWER, true, false},
        {Piece<Interior_Hurdle>(), Type::HURDLE, true, true},
        {Piece<Interior_JackintheBox>(), Type::JACKINTHEBOX, true, true},
        {Piece<Interior_MountBed>(), Type::BED, true, true},
        {Piece<Interior_MountCushion>(), Type::CUSHION, true, true},
        {Piece<Interior_Slider>(), Type::SLIDER, true, true},
        {Piece<Interior_SmellPlant>(), Type::PLANT, true, true},
        {Piece<Interior_Treadmill>(), Type::TREADMILL, true, true},
        {Piece<Interior_Window>(), Type::WINDOW, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        EXPECT_EQ(row.piece->MyType(), row.type);
        EXPECT_EQ(row.piece->IsUsable(Animal::Cat), row.cat);
        EXPECT_EQ(row.piece->IsUsable(Animal::Dog), row.dog);
        // Once one pet has the piece it is closed to both animals, whatever its kind allows.
        row.piece->Monopolized(true);
        EXPECT_FALSE(row.piece->IsUsable(Animal::Cat));
        EXPECT_FALSE(row.piece->IsUsable(Animal::Dog));
    }
    ActiveRoom(4);  // the room without windows
    EXPECT_FALSE(Piece<Interior_Window>()->IsUsable(Animal::Cat));
}

// The conditions are added one at a time, so each refusal has a single cause.
TEST_F(Furniture, FurniturePointIsUsableOnlyFreeAndOnAUsedRoute) {
    auto* point = Piece<Interior_Furniture>();
    EXPECT_FALSE(point->IsUsable(Animal::Cat));  // no locator
    auto* locator = point->gameObject()->AddComponent<SmallInteriorLocator>();
    EXPECT_FALSE(point->IsUsable(Animal::Cat));  // no route
    auto* route = engine::GameObject::Create("Route")->AddComponent<SmallInteriorRoute>();
    point->LinkRoute(route);
    EXPECT_TRUE(point->IsUsable(Animal::Dog));
    locator->_hasInteriorId = 3;  // a small piece stands on it
    EXPECT_FALSE(point->IsUsable(Animal::Cat));
    // The locator is freed first; otherwise the next refusal could still come from the small piece
    // standing on it.
    locator->ClearHasInterior();
    route->_isUsed = false;
    EXPECT_FALSE(point->IsUsable(Animal::Cat));
}

TEST_F(Furniture, BaseStepPositions) {
    auto* piece = Piece<Interior_JackintheBox>(glm::vec3(1, 0, 1), 90.0f);  // forward (0,0,1) turns to (1,0,0)
    // The second location is neither turned nor a child of the piece, so the results show that
    // offsets turn with the piece: (0,1,1) becomes (1,1,0), which at scale 0.5 added to (5,1,5)
    // gives (5.5,1.5,5).
    piece->StepSettings = {{nullptr, {0, 0, 1}, {0, 0, 2}}, {Point({5, 1, 5}), {0, 1, 1}, {0, 0, -1}}};
    ExpectNear(piece->GetStepPosition(0, 2.0f), {1, 0, 1});      // no location: the piece itself
    ExpectNear(piece->GetStepPosition(7, 2.0f), {5, 1, 5});      // clamped to the last step
    ExpectNear(piece->GetStepUpPosition(0, 2.0f), {3, 0, 1});    // rotated offset x scale
    ExpectNear(piece->GetStepPosition(-1, 2.0f), {3, 0, 1});     // below 0: the up point of step 0
    ExpectNear(piece->GetStepUpPosition(1, 0.5f), {5.5f, 1.5f, 5});
    ExpectNear(piece->GetStepDownPosition(2, 1.0f), {4, 1, 5});  // landing from step 2: setting 1
    ExpectNear(piece->GetStepDownPosition(0, 1.0f), {3, 0, 1});  // clamped to setting 0
    // Two settings give a highest step of 2, one above the last index, which is why a landing from
    // step 2 reads setting 1.
    EXPECT_EQ(piece->GetMaxStep(), 2);
    EXPECT_FALSE(piece->IsTopStep(1));
    EXPECT_TRUE(piece->IsTopStep(2));
}

TEST_F(Furniture, HurdleSmallPetsUseTheLaterSteps) {
    auto* hurdle = Piece<Interior_Hurdle>();
    // Each location's z equals its index, so the z of a result tells which setting was read.
    for (int i = 0; i < 8; ++i) hurdle->StepSettings.push_back({Point({0, 0, float(i)}), {1, 1, 1}, {0, 0, 0}});
    // Below a scale of 0.8 step 3 moves on by three to 6; at exactly 0.8 it stays.
    ExpectNear(hurdle->GetStepPosition(3, 0.79f), {0, 0, 6});
    ExpectNear(hurdle->GetStepPosition(3, 0.8f), {0, 0, 3});
    ExpectNear(hurdle->GetStepPosition(1, 0.5f), {0, 0, 1});
    ExpectNear(hurdle->GetStepPosition(5, 0.5f), {0, 0, 5});  // beyond 4 never shifts
    // On a shifted step the whole offset is scaled: setting 7 plus half of (1,1,1) gives z 7.5 and
    // also halves x and y. The unshifted steps below keep x and y whole.
    ExpectNear(hurdle->GetStepUpPosition(4, 0.5f), {0.5f, 0.5f, 7.5f});
    ExpectNear(hurdle->GetStepUpPosition(4, 1.0f), {1, 1, 5});
    ExpectNear(hurdle->GetStepUpPosition(1, 2.0f), {1, 1, 3});  // only the forward part scales
    ExpectNear(hurdle->GetStepUpPosition(0, 0.5f), {1, 1, 0.5f});
}

TEST_F(Furniture, SliderScaleEntries) {
    auto* slider = Piece<Interior_Slider>();
    slider->StepSettings = {{nullptr, {1, 1, 1}, {}}, {Point({0, 0, 4}), {0, 0, 1}, {}}};
    // An entry holds a step, a pet scale and the factor for the forward offset. The second entry
    // repeats the key of the first and would give z 9 instead of 7 if it won.
    slider->SliderScales = {{1, 1.0f, 3.0f}, {1, 1.0f, 5.0f}, {0, 0.5f, 2.0f}};
    // The entries have to be set before this tick, because the table is built from them in Start.
    engine::Engine::Tick(1.0f / 60.0f);  // Start builds the table
    ExpectNear(slider->GetStepUpPosition(1, 0.995f), {0, 0, 7});  // first matching entry wins
    ExpectNear(slider->GetStepUpPosition(1, 1.005f), {0, 0, 7});
    // A scale may differ slightly from its entry: 0.005 still matches, 0.02 does not. The pet's
    // own scale is then the factor, 4 + 1.02 = 5.02.
    ExpectNear(slider->GetStepUpPosition(1, 1.02f), {0, 0, 5.02f});  // no match: the base rule
    ExpectNear(slider->GetStepUpPosition(0, 0.5f), {1, 1, 2});        // only z takes the range scale
}

TEST_F(Furniture, FurniturePointSteps) {
    auto* point = Piece<Interior_Furniture>(glm::vec3(2, 0, 0), 90.0f);
    ExpectNear(point->GetStepPosition(3, 1.0f), {2, 0, 0});
    // Half a metre forward, turned by 90 degrees, goes along x: 2 + 0.5.
    ExpectNear(point->GetStepUpPosition(0, 1.0f), {2.5f, 0, 0});  // no route: 0.5 m in front
    EXPECT_EQ(point->GetMaxStep(), 1);
    EXPECT_FALSE(point->IsTopStep(0));
    EXPECT_TRUE(point->IsTopStep(1));
    auto* route = engine::GameObject::Create("Route")->AddComponent<SmallInteriorRoute>();
    Point({0, 0, 1}, route->gameObject());
    Point({0, 0, 2}, route->gameObject());
    point->LinkRoute(route);
    // With a route the position comes from its points and no longer from the piece: index 1 is the
    // second point, and index 9 is clamped to the last.
    ExpectNear(point->GetStepUpPosition(1, 1.0f), {0, 0, 2});
    ExpectNear(point->GetStepDownPosition(9, 1.0f), {0, 0, 2});
    EXPECT_EQ(point->GetMaxStep(), 2);
    EXPECT_TRUE(point->IsTopStep(2));
}

TEST_F(Furniture, RouteGroupLinksTheNearestRouteEndLaterOnTies) {
    auto* group = engine::GameObject::Create("Group")->AddComponent<SmallInteriorRouteGroup>();
    auto route = [&](std::vector<glm::vec3> points) {
        auto* r = engine::GameObject::Create("Route", group->gameObject())->AddComponent<SmallInteriorRoute>();
        for (glm::vec3 p : points) Point(p, r->gameObject());
        return r;
    };
    // Starts right on the locator but ends 5 m away, so it would win if the first point of a route
    // counted.
    auto* far = route({{0, 0, 0}, {5, 0, 0}});
    auto* first = route({{9, 0, 9}, {1, 3, 0}});
    auto* second = route({{-1, -2, 0}});
    // A child without a route component has to be passed over in the search.
    engine::GameObject::Create("NotARoute", group->gameObject());
    auto* locator = Piece<SmallInteriorLocator>();
    // Both ends lie 1 m away on the floor, (1,3,0) and (-1,-2,0), and the later child takes the
    // tie.
    EXPECT_EQ(group->GetInteriorRoute(locator), second);  // 1 m like `first`, heights ignored
    EXPECT_EQ(group->GetInteriorRoute(nullptr), nullptr);
    (void)far;
    (void)first;

    // The capture has to exist before the call that logs. A route without points answers with its
    // own position.
    engine::LogCapture log;
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<SmallInteriorRoute>();
    empty->transform()->position({4, 0, 4});
    ExpectNear(empty->GetRoutePoint(0), {4, 0, 4});
    EXPECT_TRUE(log.Contains("ルートが存在しない"));
}

TEST_F(Furniture, RunTimeWindowsAndFurniturePoints) {
    ActiveRoom(1, 1);
    Interior_Base::CreateNoLayoutInterior(nullptr, nullptr);
    engine::GameObject* holder = engine::GameObject::Find("NoLayoutInterior");
    ASSERT_NE(holder, nullptr);
    auto windows = holder->GetComponents<Interior_Window>();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_FALSE(windows[0]->IsRight());
    EXPECT_TRUE(windows[1]->IsRight());
    Interior_Base::CreateNoLayoutInterior(nullptr, nullptr);
    EXPECT_EQ(holder->GetComponents<Interior_Window>().size(), 2u);
    // Only the right window is removed, and at once, so the next call finds the left one and has
    // to add the side that is missing rather than start over.
    engine::Object::DestroyImmediate(windows[1]);
    Interior_Base::CreateNoLayoutInterior(nullptr, nullptr);
    ASSERT_EQ(holder->GetComponents<Interior_Window>().size(), 2u);
    EXPECT_TRUE(holder->GetComponents<Interior_Window>()[1]->IsRight());  // the missing side

    auto room = [] {
        auto* parent = engine::GameObject::Create("Locators")->AddComponent<SmallInteriorLocatorParent>();
        auto* valid = Piece<SmallInteriorLocator>();
        // Clearing _inB below excludes this locator, and the null entry beside it must be skipped
        // without stopping the loop.
        auto* otherGrade = Piece<SmallInteriorLocator>();
        otherGrade->_inB = false;
        parent->Locators({valid, nullptr, otherGrade});
        return parent;
    };
    auto* group = engine::GameObject::Create("Group")->AddComponent<SmallInteriorRouteGroup>();
    auto* route = engine::GameObject::Create("Route", group->gameObject())->AddComponent<SmallInteriorRoute>();
    Point({0, 0, 1}, route->gameObject());

    auto* parent = room();
    // Without a group there is no route to link, so the locators stay bare even though the parent
    // is given.
    Interior_Base::CreateNoLayoutInterior(parent, nullptr);  // no group: windows only
    EXPECT_EQ(parent->Locators()[0]->GetComponent<Interior_Furniture>(), nullptr);
    Interior_Base::CreateNoLayoutInterior(parent, group);
    auto* point = parent->Locators()[0]->GetComponent<Interior_Furniture>();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->Route(), route);
    EXPECT_EQ(parent->Locators()[2]->GetComponent<Interior_Furniture>(), nullptr);
    EXPECT_EQ(Interior_Base::_furnitureRoomID, 11);
    // A repeated call must not add a second point to a locator that already has one.
    Interior_Base::CreateNoLayoutInterior(parent, group);
    EXPECT_EQ(parent->Locators()[0]->GetComponents<Interior_Furniture>().size(), 1u);

    // The same theme loaded again (fresh locators) gets its points too.
    auto* reloaded = room();
    // The room is still the same here, so the remembered room id alone cannot decide whether
    // points are needed; these new locators have none.
    Interior_Base::CreateNoLayoutInterior(reloaded, group);
    EXPECT_NE(reloaded->Locators()[0]->GetComponent<Interior_Furniture>(), nullptr);
    EXPECT_NE(Interior_Base::GetNoLayoutInterior<Interior_Window>(), nullptr);
}

TEST_F(Furniture, JackintheBoxClosesFiveSecondsAfterOpenAlsoAfterADisable) {
    auto* box = Piece<Interior_JackintheBox>();
    EXPECT_EQ(box->OpenTime, glm::vec2(10, 15));
    // The open time is drawn from the range in OpenTime, so several draws are checked against both
    // ends.
    for (int i = 0; i < 20; ++i) {
        float t = box->GetOpenTime();
        EXPECT_GE(t, 10.0f);
        EXPECT_LE(t, 15.0f);
    }
    auto* animator = box->gameObject()->AddComponent<engine::Animator>();
    (void)animator;
    // Lets the box start, with its animator already attached, before it is opened.
    engine::Engine::Tick(1.0f / 60.0f);
    int closed = 0;
    box->Open([&] { ++closed; });
    // Half of the closing time: 150 of 300 frames at 60 a second.
    pettest::Frames(150);
    box->enabled(false);
    // If the time ran on while disabled, 150 + 300 frames would be well past the 300 at which it
    // closes.
    pettest::Frames(300);  // stopped while disabled
    EXPECT_EQ(closed, 0);
    box->enabled(true);
    int frames = pettest::FramesUntil([&] { return closed > 0; }, 400);
    // About 150 frames are left after enabling. A start from the beginning would take about 300,
    // and a box that never closed would run into the limit of 400; both fail the upper bound.
    EXPECT_GE(frames, 140);
    EXPECT_LE(frames, 152);
    EXPECT_FALSE(box->IsAutoClosing());
    // A few more frames show that the close action is called once and not again.
    pettest::Frames(10);
    EXPECT_EQ(closed, 1);
}

TEST_F(Furniture, BedSideIsOneMetreBesideTheCentre) {
    // Turned by 90 degrees, the bed's sideways axis lies along z, so the two possible points are
    // (1,0,0) and (1,0,2) and x stays 1.
    auto* bed = Piece<Interior_MountBed>(glm::vec3(1, 0, 1), 90.0f);
    bool left = false, right = false;
    for (int i = 0; i < 64; ++i) {
        glm::vec3 p = bed->GetBedHorizontal();
        EXPECT_NEAR(p.x, 1.0f, 1e-4f);
        EXPECT_NEAR(std::fabs(p.z - 1.0f), 1.0f, 1e-4f);
        (p.z < 1.0f ? right : left) = true;  // right of a piece turned 90 degrees is -z
    }
    // The side is drawn at random, so both have to turn up within the 64 draws.
    EXPECT_TRUE(left && right);
}

}  // namespace
