/*
 * Checks how a distance along a walk route turns into a position and a point index, and how points
 * are dropped onto the ground. Small routes are built from segment objects whose children are the
 * points, then initialized and asked by distance, by index or by nearness. The main route has a
 * gap between its two segments, because the distances around a gap are where a result is easiest
 * to get wrong. The last test snaps single transforms onto box colliders without a route.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "walk/WalkwayRouteManager.h"

using namespace Morvane;

namespace {

// A segment below `route` at `origin`, facing +z, with points every `interval` metres.
WalkwayRouteImpl_Straight* Straight(engine::GameObject* route, glm::vec3 origin, int points, float interval) {
    engine::GameObject* segment = engine::GameObject::Create("Segment", route);
    auto* impl = segment->AddComponent<WalkwayRouteImpl_Straight>();
    impl->DivideInterval = interval;
    // A segment with n points has n - 1 gaps, so three points at 3 m measure 6 m.
    impl->RouteRange = interval * static_cast<float>(points - 1);
    for (int i = 0; i < points; ++i)
        engine::GameObject::Create("Point" + std::to_string(i), segment)
            ->transform()
            ->position(origin + glm::vec3(0, 0, interval * static_cast<float>(i)));
    return impl;
}

// The route of the edge cases: points at z 0, 3, 6, then (after a 4 m gap) at z 10, 13.
WalkwayRouteManager* TwoSegmentRoute() {
    engine::GameObject* root = engine::GameObject::Create("Route");
    auto* route = root->AddComponent<WalkwayRouteManager>();
    // The segments measure 6 m and 3 m, which gives the total of 9. The 4 m between z = 6 and z =
    // 10 counts in neither.
    Straight(root, {0, 0, 0}, 3, 3.0f);
    Straight(root, {0, 0, 10}, 2, 3.0f);
    route->Initialize();
    return route;
}

void Box(glm::vec3 center, glm::vec3 size) {
    auto* box = engine::GameObject::Create("Ground")->AddComponent<engine::BoxCollider>();
    box->transform()->position(center);
    box->size = size;
}

}  // namespace

TEST(WalkwayRouteManager, APlaceAlongTheRouteFollowsItsSegmentsAndSpendsAGapOnlyInTheSegmentAfterIt) {
    WalkwayRouteManager* route = TwoSegmentRoute();
    EXPECT_FLOAT_EQ(route->GetTotalRange(), 9.0f) << "the gap is not part of the length";
    EXPECT_EQ(route->GetRoutePointNum(), 5);
    struct Case {
        float range, side;
        glm::vec3 position;
        int result;
    } cases[] = {
        {-1.0f, 0.0f, {0, 0, 0}, 0},   {0.0f, 0.5f, {0.5f, 0, 0}, 0}, {4.0f, -1.0f, {-1, 0, 4}, 1},
        {6.0f, 0.0f, {0, 0, 6}, 3},    // the segment's length itself: its last point, the index after it
        {8.0f, 0.0f, {0, 0, 8}, 3},    // in the gap: along the previous segment's last point
        {9.0f, 0.0f, {0, 0, 9}, 3},    // still in the gap, the gap not yet spent
    };
    for (const auto& c : cases) {
        // The start value of 99 lies far from each expected position, so a call that wrote nothing
        // would fail the comparison.
        glm::vec3 position(99.0f);
        glm::quat rotation(1, 0, 0, 0);
        EXPECT_EQ(route->GetRoutePoint(c.range, c.side, position, rotation), c.result) << c.range;
        EXPECT_NEAR(glm::distance(position, c.position), 0.0f, 1e-4f) << c.range;
    }
    // Past the end the outputs must be left alone, so callers have to test the returned index
    // against the point count before they use the position.
    glm::vec3 untouched(7.0f);
    glm::quat rotation(1, 0, 0, 0);
    EXPECT_EQ(route->GetRoutePoint(9.5f, 0.0f, untouched, rotation), 5) << "past the end: the point count";
    EXPECT_EQ(untouched, glm::vec3(7.0f));
}

TEST(WalkwayRouteManager, IndexLookupsAndTheNearestPointKeepToTheRoutesOrder) {
    WalkwayRouteManager* route = TwoSegmentRoute();
    EXPECT_FLOAT_EQ(route->GetTransformAtIndex(3)->position().z, 10.0f);
    // An index outside the list, negative ones included, gives the last point and not the first.
    for (int index : {-1, 5, 100}) EXPECT_FLOAT_EQ(route->GetTransformAtIndex(index)->position().z, 13.0f) << index;
    glm::vec3 position;
    glm::quat rotation;
    // z = 1.5 is halfway between the points at 0 and 3, and the offsets in x and y are the same
    // for both.
    EXPECT_EQ(route->GetNearPoint({5.0f, 3.0f, 1.5f}, position, rotation), 0) << "a tie keeps the earlier point";
    EXPECT_EQ(route->GetNearPoint({0.0f, 0.0f, 12.0f}, position, rotation), 4);
    EXPECT_FLOAT_EQ(position.z, 13.0f);
}

TEST(WalkwayRouteManager, StartDistancesAreTakenByIndexOrDrawn) {
    engine::Random::InitState(5);
    WalkwayRouteManager* route = TwoSegmentRoute();
    EXPECT_FLOAT_EQ(route->GetRouteStartRange(0), 0.0f) << "no start points: the route's beginning";
    route->StartPoint = {5.0f, 10.0f, 15.0f};
    EXPECT_FLOAT_EQ(route->GetRouteStartRange(1), 10.0f);
    // An index beyond the list takes the last start distance.
    EXPECT_FLOAT_EQ(route->GetRouteStartRange(5), 15.0f);
    int counts[3] = {};
    // Dividing by 5 and subtracting 1 maps the start distances 5, 10 and 15 to the slots 0, 1 and
    // 2. An even draw puts about 200 of the 600 in each.
    for (int i = 0; i < 600; ++i) ++counts[static_cast<int>(route->GetRouteStartRange(-1) / 5.0f) - 1];
    for (int c : counts) EXPECT_NEAR(c, 200, 50);
}

TEST(WalkwayRouteImpl, TheThreeSegmentKindsMeasureTheirLength) {
    engine::GameObject* root = engine::GameObject::Create("Route");
    auto* curve = engine::GameObject::Create("Curve", root)->AddComponent<WalkwayRouteImpl_Curve>();
    curve->PointInterval = 1.0f;
    curve->RoundDivideCount = 4;
    // The curve's length comes from its settings, 4 divisions of 1 m, as no child points are
    // created here.
    EXPECT_FLOAT_EQ(curve->GetRouteRange(), 4.0f);

    auto* single = engine::GameObject::Create("Single", root)->AddComponent<WalkwayRouteImpl_Terrain>();
    engine::GameObject::Create("P", single->gameObject())->transform()->position({3, 0, 3});
    EXPECT_FLOAT_EQ(single->GetRouteRange(), 0.0f) << "one point has no length";

    auto* terrain = engine::GameObject::Create("Terrain", root)->AddComponent<WalkwayRouteImpl_Terrain>();
    // The uneven spacing of 2 m and 3 m shows that the length is summed from the points
    // themselves.
    for (float z : {0.0f, 2.0f, 5.0f}) engine::GameObject::Create("P", terrain->gameObject())->transform()->position({0, 0, z});
    EXPECT_FLOAT_EQ(terrain->GetRouteRange(), 5.0f);
    glm::vec3 position;
    glm::quat rotation;
    // 3 m lies 1 m past the second point, so the index is 1. The index names the point behind the
    // position, not the nearest one.
    EXPECT_EQ(terrain->GetRoutePoint(3.0f, 0.0f, position, rotation), 1);
    EXPECT_NEAR(position.z, 3.0f, 1e-4f);
    EXPECT_EQ(terrain->GetRoutePoint(2.0f, 0.0f, position, rotation), 1) << "exactly on a point: that point";
    EXPECT_EQ(terrain->GetRoutePoint(1.9f, 0.0f, position, rotation), 0);
}

TEST(AdjustGroundTransform, TheHighestHitOverEveryColliderWinsFromThirtyMetresEitherWay) {
    Box({0, -0.5f, 0}, {10, 1, 10});  // top at 0
    Box({2, 0.5f, 0}, {1, 1, 1});     // top at 1, only under x = 2
    std::vector<engine::Ref<engine::Collider>> colliders;
    for (auto* c : engine::Object::FindObjectsOfType<engine::Collider>()) colliders.emplace_back(c);
    struct Case {
        glm::vec3 from;
        float height;
    } cases[] = {{{0, 5, 0}, 0.0f}, {{0, -15, 0}, 0.0f}, {{0, 25, 0}, 0.0f}, {{2, 3, 0}, 1.0f}};
    for (const auto& c : cases) {
        engine::GameObject* point = engine::GameObject::Create("Point");
        point->transform()->position(c.from);
        AdjustGroundTransform(*point->transform(), colliders);
        EXPECT_NEAR(point->transform()->position().y, c.height, 1e-4f) << c.from.y;
    }
    // The capture has to exist before the call, or the warning would be missed.
    engine::LogCapture log;
    engine::GameObject* far = engine::GameObject::Create("FarPoint");
    // x = 50 is outside both boxes. Without a hit the transform stays where it is, and the warning
    // names the object.
    far->transform()->position({50, 2, 0});
    AdjustGroundTransform(*far->transform(), colliders);
    EXPECT_EQ(far->transform()->position(), glm::vec3(50, 2, 0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "FarPoint : 地面にぶつかりませんでした"));
}
