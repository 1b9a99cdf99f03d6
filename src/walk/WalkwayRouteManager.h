#pragma once
// A walk route: a chain of segments, each a row of route points (the segment object's children,
// in child order). The route answers where a distance along it lies (with a sideways offset, to
// the right of the point measured from), which route point has an index counted over the whole
// route, and which route point is nearest to a place. The gaps between segments are not part of
// the total length; a gap is spent only by a distance that falls into the segment after it.
// Route points face their successors, so between two points a place runs straight along the
// earlier point's forward axis.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"

namespace Morvane {

class WalkwayRouteImpl : public engine::Behaviour {
public:
    virtual float GetRouteRange() { return 0.0f; }
    // The place `range` metres into the segment, `side` metres to the right; returns the index of
    // the route point it was measured from.
    virtual int GetRoutePointInternal(float range, float side, glm::vec3& position, glm::quat& rotation);

    int GetRouteNum() const;
    // Child `index` modulo the point count; the segment itself when it has no points.
    engine::Transform* GetRouteTransform(int index) const;
    // The segment lookup with its end cases; a place at or past the end returns the point count.
    int GetRoutePoint(float range, float side, glm::vec3& position, glm::quat& rotation);

    // Layout operations on the route points (nothing in a walk calls them).
    void AdjustGround();
    void AdjustRotate();
};

// Evenly spaced points, `interval` metres apart (shared by the straight and the curved segment).
class WalkwayRouteImpl_Even : public WalkwayRouteImpl {
public:
    int GetRoutePointInternal(float range, float side, glm::vec3& position, glm::quat& rotation) override;

protected:
    virtual float Interval() const = 0;
};

class WalkwayRouteImpl_Straight : public WalkwayRouteImpl_Even {
public:
    float RouteRange = 3.0f;
    float DivideInterval = 3.0f;
    float GetRouteRange() override { return RouteRange; }

protected:
    float Interval() const override { return DivideInterval; }
};

class WalkwayRouteImpl_Curve : public WalkwayRouteImpl_Even {
public:
    float RouteRadius = 1.0f;      // layout only
    float RouteMaxAngle = 360.0f;  // layout only
    int RoundDivideCount = 72;
    float PointInterval = 0.0f;  // a curved segment needs a positive value from the scene
    float GetRouteRange() override { return PointInterval * static_cast<float>(RoundDivideCount); }

protected:
    float Interval() const override { return PointInterval; }
};

class WalkwayRouteImpl_Terrain : public WalkwayRouteImpl {
public:
    // Layout configuration; not read while walking.
    float PathInterval = 2.0f;
    float EnableAlpha = 0.5f;
    bool AdjustWorldCenter = true;
    float RouteRange = 200.0f;

    float GetRouteRange() override;
    int GetRoutePointInternal(float range, float side, glm::vec3& position, glm::quat& rotation) override;

    std::vector<float> _realRouteRangeList;  // distance from point 0 to each point along the polyline
    bool _initializedRange = false;

private:
    void InitializeRange();
};

class WalkwayRouteManager : public engine::Behaviour {
public:
    int RouteIndex = -1;  // a negative number takes part in no walk
    std::vector<float> StartPoint;
    float PointOffset = 0.0f;

    bool IsInitialized() const { return _initialized; }
    float GetTotalRange() const { return _totalRange; }
    const std::vector<engine::Ref<engine::Collider>>& GetGroundColliders() const { return _groundColliders; }
    // The start distance at `index` of StartPoint: a negative index draws one, a large one takes
    // the last; 0 when the list is empty.
    float GetRouteStartRange(int index) const;
    int GetRoutePointNum() const;
    // Counted over the whole route; out of range (either way) gives the last route point, and with
    // no points the route's own object.
    engine::Transform* GetTransformAtIndex(int index) const;
    // Past the end of the route nothing is written and the total point count is returned.
    int GetRoutePoint(float range, float side, glm::vec3& position, glm::quat& rotation) const;
    // The nearest route point in the ground plane (ties keep the earlier one); 0 and nothing
    // written without points.
    int GetNearPoint(const glm::vec3& point, glm::vec3& position, glm::quat& rotation) const;

    // Collects the segments and the scene's colliders (done when the component starts).
    void Initialize();

    static void RegisterTypes();

    std::vector<engine::Ref<engine::Collider>> _groundColliders;
    std::vector<engine::Ref<WalkwayRouteImpl>> _routeImpls;
    float _totalRange = 0.0f;
    bool _initialized = false;

protected:
    void Start() override { Initialize(); }
};

// Snaps `target` to the highest ground hit among `colliders`: per collider a 20 m ray straight
// down from 10 m above, then from 10 m below, then from 30 m above. Without a hit it stays and
// the warning "<name> : 地面にぶつかりませんでした" is logged.
void AdjustGroundTransform(engine::Transform& target, const std::vector<engine::Ref<engine::Collider>>& colliders);

// The horizontal (x, z) distance between two places.
float HorizontalDistance(const glm::vec3& a, const glm::vec3& b);

}  // namespace Morvane
