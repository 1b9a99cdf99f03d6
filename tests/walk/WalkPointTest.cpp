/*
 * Checks how table rows become points along a route, and where the placed points stand, face and
 * meet the pet. The fixture builds a straight route and a point manager whose template slots are
 * filled by type. The tests then feed rows to CreatePoints and inspect the manager's children. Two
 * further tests work without that manager: one asks the point kinds for their encounter positions,
 * the other turns statues towards the route. The route must have its points before it is
 * initialized, and the game types are registered before templates are turned into objects.
 */
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/assets/DataAssets.h"
#include "engine/physics/Collider.h"
#include "startup/GameRegistration.h"
#include "walk/WalkwayPointKinds.h"
#include "walk/WalkwayPointManager.h"
#include "walk/WalkwayRouteManager.h"

using namespace Morvane;

namespace {

// A straight route along +z: points every 5 m from z = 0 to z = 100.
WalkwayRouteManager* StraightRoute() {
    engine::GameObject* root = engine::GameObject::Create("Route");
    auto* route = root->AddComponent<WalkwayRouteManager>();
    engine::GameObject* segment = engine::GameObject::Create("Segment", root);
    auto* impl = segment->AddComponent<WalkwayRouteImpl_Straight>();
    impl->RouteRange = 100.0f;
    impl->DivideInterval = 5.0f;
    // Twenty-one points with 5 m between them give twenty gaps, which matches the RouteRange of
    // 100 set above. Initialize runs last, once the segment and its points exist.
    for (int i = 0; i <= 20; ++i) engine::GameObject::Create("P", segment)->transform()->position({0, 0, 5.0f * i});
    route->Initialize();
    return route;
}

// An empty kind yields a template with no components at all, which lets a test offer the manager
// an object that carries no point.
std::shared_ptr<engine::TemplateAsset> PointTemplate(const std::string& kind) {
    nlohmann::json components = nlohmann::json::array();
    if (!kind.empty()) components.push_back({{"type", kind}});
    return std::make_shared<engine::TemplateAsset>("Point" + kind, nlohmann::json{{"name", "Point" + kind}, {"components", components}});
}

// The columns that aren't parameters here keep the defaults of WalkwayPointParam, and tests that
// need them set them on the returned row.
WalkwayPointParam Row(int group, float spawn, const std::string& type, float weight, float side = 0.0f) {
    WalkwayPointParam row;
    row.group = group, row.spawnRange = spawn, row.type = type, row.weight = weight, row.side = side;
    return row;
}

struct PointFixture : ::testing::Test {
    WalkwayPointManager* points = nullptr;
    WalkwayRouteManager* route = nullptr;
    void SetUp() override {
        // The templates name their components by string, so the types have to be registered before
        // CreatePoints can build them.
        RegisterGameTypes();
        route = StraightRoute();
        points = engine::GameObject::Create("Points")->AddComponent<WalkwayPointManager>();
        points->_routeManager = engine::Ref<WalkwayRouteManager>(route);
        points->PointObjects[static_cast<size_t>(WalkwayPointType::SILVERVINE)] = PointTemplate("WalkwayPointImpl_Silvervine");
        points->PointObjects[static_cast<size_t>(WalkwayPointType::RESTING)] = PointTemplate("WalkwayPointImpl_Resting");
        points->PointObjects[static_cast<size_t>(WalkwayPointType::PILE)] = PointTemplate("");  // no point component
    }
    // Collects the points from the manager's children in child order and skips children without a
    // point component. The size of the result therefore counts points, not objects.
    std::vector<WalkwayPointImpl*> Placed() const {
        std::vector<WalkwayPointImpl*> out;
        for (int i = 0; i < points->transform()->childCount(); ++i)
            if (auto* p = points->transform()->GetChild(i)->gameObject()->GetComponent<WalkwayPointImpl>()) out.push_back(p);
        return out;
    }
};

}  // namespace

TEST_F(PointFixture, EachGroupPlacesOneWeightedRowThatFitsTheRoute) {
    engine::Random::InitState(21);
    WalkwayPointParamSO table;
    // The weights 1 and 3 share group 4, so about 100 of the 400 runs should pick the row at 10 m
    // and about 300 the row at 20 m. Group 7 has one row, at 120 m, which never fits.
    table._param = {Row(4, 10, "SILVERVINE", 1), Row(4, 20, "RESTING", 3), Row(7, 120, "RESTING", 1)};
    std::map<float, int> counts;
    for (int i = 0; i < 400; ++i) {
        points->CreatePoints(&table);
        const auto placed = Placed();
        ASSERT_EQ(placed.size(), 1u) << "group 4 places one point, group 7 lies beyond the route's 100 m";
        // The key is the raw z coordinate, so this relies on the points standing at exactly 10 and
        // 20. A small drift would file them under other keys, and the lookups below would read 0.
        ++counts[placed[0]->transform()->position().z];
    }
    EXPECT_NEAR(static_cast<double>(counts[20.0f]) / counts[10.0f], 3.0, 0.6);
}

TEST_F(PointFixture, APointStandsAtItsDistanceAndSideFacingBackAlongTheRouteWithItsRow) {
    WalkwayPointParamSO table;
    WalkwayPointParam row = Row(0, 12, "SILVERVINE", 1, 1.5f);
    row.irruptRange = 3.0f;
    // The offset shifts the point along the route: a spawn range of 12 plus 1 gives z = 13, while
    // the side of 1.5 becomes x.
    route->PointOffset = 1.0f;
    table._param = {row, Row(1, 30, "Silvervine", 1), Row(2, 40, "PILE", 1), Row(3, 50, "BUSH", 1)};
    points->CreatePoints(&table);
    const auto placed = Placed();
    ASSERT_EQ(placed.size(), 1u) << "a kind in other letters, a template without point and an empty slot place nothing";
    engine::Transform* t = placed[0]->transform();
    EXPECT_NEAR(glm::distance(t->position(), glm::vec3(1.5f, 0, 13)), 0.0f, 1e-4f);
    EXPECT_NEAR(t->forward().z, -1.0f, 1e-4f) << "turned half round, towards the pet coming along the route";
    EXPECT_FLOAT_EQ(placed[0]->GetIrruptionRange(), 3.0f);
    EXPECT_FLOAT_EQ(placed[0]->GetIrruptionAngle(), 45.0f) << "a row's 0 keeps the point's own angle";
    ASSERT_NE(placed[0]->MyParam(), nullptr);
    // The PILE template is named "Point", so its clone would be found under this name. No frame
    // has passed since CreatePoints, so the object can't have been left for a later cleanup.
    EXPECT_EQ(engine::GameObject::Find("Point(Clone)"), nullptr) << "destroyed at once";

    points->CreatePoints(nullptr);
    EXPECT_EQ(points->transform()->childCount(), 0) << "placing anew clears the old points first";
}

// The reach and the angle each come from their own column; a 0 keeps the point's own value.
TEST_F(PointFixture, APointTakesItsReachAndAngleFromTheirOwnColumns) {
    // The last two columns are the expected results. The point's own values are a reach of 2 and
    // an angle of 45, so the second case falls back on the reach alone and the third on the angle
    // alone.
    const struct {
        float irruptRange, irruptAngle, range, angle;
    } cases[] = {{4.0f, 30.0f, 4.0f, 30.0f}, {0.0f, 30.0f, 2.0f, 30.0f}, {4.0f, 0.0f, 4.0f, 45.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.irruptRange << " / " << c.irruptAngle);
        WalkwayPointParamSO table;
        WalkwayPointParam row = Row(5, 22, "RESTING", 2, -0.5f);
        // The numeric columns get distinct values, so a value taken from the wrong column shows up
        // as a wrong reach, angle or position.
        row.irruptRange = c.irruptRange, row.irruptAngle = c.irruptAngle, row.lottery = 35.0f, row.treasureGroup = 6;
        table._param = {row};
        points->CreatePoints(&table);
        const auto placed = Placed();
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_FLOAT_EQ(placed[0]->GetIrruptionRange(), c.range);
        EXPECT_FLOAT_EQ(placed[0]->GetIrruptionAngle(), c.angle);
        EXPECT_NEAR(glm::distance(placed[0]->transform()->position(), glm::vec3(-0.5f, 0, 22)), 0.0f, 1e-4f);
    }
}

TEST_F(PointFixture, PointsAndClustersAreSnappedToTheGround) {
    auto* ground = engine::GameObject::Create("Ground")->AddComponent<engine::BoxCollider>();
    ground->size = {10, 1, 200};
    // With a length of 200 centred on z = 50, the box spans z from -50 to 150 and lies under the
    // whole route.
    ground->transform()->position({0, 1.5f, 50});  // its top at 2 m
    // The fixture initialized the route before this collider existed, so the route is initialized
    // again with the ground in the scene.
    route->Initialize();
    // A cluster is a root with a point component and a WalkwayPointGroup, plus plain children.
    // Child B sits 1 m to the side, still above the box.
    points->PointObjects[static_cast<size_t>(WalkwayPointType::TREASURE)] = std::make_shared<engine::TemplateAsset>(
        "Cluster", nlohmann::json{{"name", "Cluster"},
                                  {"components", {{{"type", "WalkwayPointImpl_Search"}}, {{"type", "WalkwayPointGroup"}}}},
                                  {"children", {{{"name", "A"}}, {{"name", "B"}, {"transform", {{"position", {1, 0, 0}}}}}}}});
    WalkwayPointParamSO table;
    table._param = {Row(0, 10, "RESTING", 1), Row(1, 20, "TREASURE", 1)};
    points->CreatePoints(&table);
    const auto placed = Placed();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_NEAR(placed[0]->transform()->position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(placed[1]->transform()->position().y, 0.0f, 1e-4f) << "a cluster's root stays";
    // Child 1 is B. It ends at the ground's height although its root stays at 0, so the children
    // are moved one by one and not along with the root.
    EXPECT_NEAR(placed[1]->transform()->GetChild(1)->position().y, 2.0f, 1e-4f) << "its children are snapped";
}

TEST(WalkwayPointImpl, EncounterPositionsOfTheKinds) {
    engine::GameObject* root = engine::GameObject::Create("Kinds");
    // The generic parameter keeps the concrete type of the point, so the kind's own methods can be
    // called on the returned pointer.
    auto place = [root](auto* kind) {
        kind->transform()->position({0, 0, 0});
        kind->transform()->rotation(engine::Euler(glm::vec3(0, 90, 0)));  // facing +x
        return kind;
    };
    auto* statue = place(engine::GameObject::Create("Statue", root)->AddComponent<WalkwayPointImpl_Gratification>());
    // The pet stands diagonally off, yet the spot lies 2.1 m straight ahead of the statue along
    // its facing.
    EXPECT_NEAR(glm::distance(statue->GetEnconterPosition({9, 0, 9}), glm::vec3(2.1f, 0, 0)), 0.0f, 1e-4f);
    auto* resting = place(engine::GameObject::Create("Resting", root)->AddComponent<WalkwayPointImpl_Resting>());
    // Here the pet's direction counts instead of the facing: a pet at z = 4 puts the spot 0.1 m
    // along +z.
    EXPECT_NEAR(glm::distance(resting->GetEnconterPosition({0, 0, 4}), glm::vec3(0, 0, 0.1f)), 0.0f, 1e-4f);
    auto* search = place(engine::GameObject::Create("Search", root)->AddComponent<WalkwayPointImpl_Search>());
    // The pet stands behind the point, and the spot follows it to x = -0.5, against the facing.
    EXPECT_NEAR(glm::distance(search->GetEnconterPosition({-4, 0, 0}), glm::vec3(-0.5f, 0, 0)), 0.0f, 1e-4f);
    auto* marking = place(engine::GameObject::Create("Marking", root)->AddComponent<WalkwayPointImpl_Marking>());
    // The pet's side decides the side of the spot: 0.25 m across, 0.1 m behind the point.
    EXPECT_NEAR(glm::distance(marking->GetEnconterPosition({0, 0, 3}), glm::vec3(-0.1f, 0, 0.25f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(marking->GetEnconterPosition({0, 0, -3}), glm::vec3(-0.1f, 0, -0.25f)), 0.0f, 1e-4f);
    auto* bush = place(engine::GameObject::Create("Bush", root)->AddComponent<WalkwayPointImpl_Avoidance>());
    // The encounter position is the point's own place, wherever the pet stands.
    EXPECT_EQ(bush->GetEnconterPosition({5, 0, 5}), glm::vec3(0.0f));
    EXPECT_TRUE(bush->IsPass());
    EXPECT_FALSE(statue->IsPass());
    EXPECT_TRUE(statue->IsAttention());
    EXPECT_TRUE(resting->IsActionable());
    EXPECT_FALSE(search->IsActionable());
}

TEST(WalkwayPointManager_Statue, AStatueIsTurnedTowardsTheRouteFromItsSide) {
    RegisterGameTypes();
    WalkwayRouteManager* route = StraightRoute();
    auto* placer = engine::GameObject::Create("Statues")->AddComponent<WalkwayPointManager_Statue>();
    placer->_walkRouteManager = engine::Ref<WalkwayRouteManager>(route);
    struct Case {
        float x;
        // A yaw of 135 degrees faces +x and -z, and 225 faces -x and -z. Each statue thus looks
        // across to the route and half back against the walking direction.
        float yaw;
    } cases[] = {{-3.0f, 135.0f}, {3.0f, 225.0f}};
    for (const auto& c : cases) {
        auto* statue = engine::GameObject::Create("Statue", placer->gameObject())->AddComponent<WalkwayPointImpl_Gratification>();
        statue->transform()->position({c.x, 0, 50});
        // Starting inactive shows that TurnTowardsRoute also switches the statue on.
        statue->gameObject()->SetActive(false);
        placer->TurnTowardsRoute(*statue);
        EXPECT_TRUE(statue->gameObject()->activeSelf());
        EXPECT_NEAR(statue->transform()->eulerAngles().y, c.yaw, 1e-3f) << c.x;
    }
}
