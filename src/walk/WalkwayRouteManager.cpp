/*
 * Turns a distance along a chain of segments into a place and a rotation, and finds route points
 * by index or by nearness. Initialize gathers the segments and colliders and has to run first,
 * because until then the lists are empty and the queries find no points. A distance lookup walks
 * the segments in order, spends their lengths and the gaps between them, and hands the rest to one
 * segment. That segment settles its two ends itself and leaves the stretch between them to the
 * virtual GetRoutePointInternal of its kind.
 */
#include "walk/WalkwayRouteManager.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Morvane {
namespace {

// position + rotation applied to (side, 0, forward), the rotation of `t`.
void PlaceFrom(const engine::Transform& t, float side, float forward, glm::vec3& position, glm::quat& rotation) {
    // The offset is turned by the full rotation, so on a tilted point both side and forward follow
    // the tilt. The rotation is written first because the position is computed from it.
    rotation = t.rotation();
    position = t.position() + rotation * glm::vec3(side, 0.0f, forward);
}

}  // namespace

// Height is ignored: (0, 5, 0) and (3, 1, 4) are 5 apart.
float HorizontalDistance(const glm::vec3& a, const glm::vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

void AdjustGroundTransform(engine::Transform& target, const std::vector<engine::Ref<engine::Collider>>& colliders) {
    // Relative to the target the three rays cover +10 to -10, then -10 to -30, then +30 to +10.
    // The order matters: for one collider, ground 2 m below is taken before a surface 15 m above.
    static constexpr float kStartHeights[] = {10.0f, -10.0f, 30.0f};
    // The target moves only after the loop, so every ray starts from the same original place.
    const glm::vec3 place = target.position();
    bool found = false;
    glm::vec3 highest{0.0f};
    for (const auto& collider : colliders) {
        if (!collider) continue;
        for (float height : kStartHeights) {
            engine::RaycastHit hit;
            if (!collider->Raycast(engine::Ray(place + glm::vec3(0.0f, height, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f)), hit,
                                   20.0f))
                continue;
            // Between colliders the higher hit wins. The flag marks the first hit, since comparing
            // with the initial zero would lose ground that lies below height 0.
            if (!found || hit.point.y > highest.y) highest = hit.point;
            found = true;
            // Leaves only the heights loop: a collider gives its first hit, and the next collider
            // is still tried.
            break;
        }
    }
    if (found) target.position(highest);
    else engine::Log::Warning(target.gameObject()->name() + " : 地面にぶつかりませんでした");
}

// ---- segments -------------------------------------------------------------------------------------

int WalkwayRouteImpl::GetRoutePointInternal(float range, float side, glm::vec3& position, glm::quat& rotation) {
    // Treats the whole segment as one straight line from its own object, which is why the index is
    // always 0.
    PlaceFrom(*transform(), side, range, position, rotation);
    return 0;
}

int WalkwayRouteImpl::GetRouteNum() const { return transform()->childCount(); }

engine::Transform* WalkwayRouteImpl::GetRouteTransform(int index) const {
    const int n = GetRouteNum();
    if (n == 0) return transform();
    // The remainder in C++ keeps the sign of the index, so n is added and the remainder taken
    // again. With 4 points, -1 becomes 3 and 4 becomes 0.
    return transform()->GetChild(((index % n) + n) % n);
}

int WalkwayRouteImpl::GetRoutePoint(float range, float side, glm::vec3& position, glm::quat& rotation) {
    const int n = GetRouteNum();
    if (n == 0) {
        PlaceFrom(*transform(), side, range, position, rotation);
        return 0;
    }
    // Tested before the far end, so a range of 0 gives the first point even in a segment of length
    // 0.
    if (range <= 0.0f) {
        PlaceFrom(*GetRouteTransform(0), side, 0.0f, position, rotation);
        return 0;
    }
    // The end is pinned to the last point and only the side offset is applied. The result n is one
    // more than the last index, which in the route's count is the first point of the next segment.
    if (range >= GetRouteRange()) {
        PlaceFrom(*GetRouteTransform(n - 1), side, 0.0f, position, rotation);
        return n;
    }
    return GetRoutePointInternal(range, side, position, rotation);
}

void WalkwayRouteImpl::AdjustGround() {
    engine::Transform* parent = transform()->parent();
    // The route must be the direct parent and already initialized. With an empty collider list
    // each point would stay put and log the warning.
    auto* manager = parent ? parent->gameObject()->GetComponent<WalkwayRouteManager>() : nullptr;
    if (manager == nullptr) return;
    for (int i = 0; i < GetRouteNum(); ++i) AdjustGroundTransform(*transform()->GetChild(i), manager->GetGroundColliders());
}

void WalkwayRouteImpl::AdjustRotate() {
    const int n = GetRouteNum();
    // The index i + 1 wraps, so the last point is turned towards the first.
    for (int i = 0; i < n; ++i) transform()->GetChild(i)->LookAt(GetRouteTransform(i + 1)->position(), glm::vec3(0, 1, 0));
}

int WalkwayRouteImpl_Even::GetRoutePointInternal(float range, float side, glm::vec3& position, glm::quat& rotation) {
    const float interval = Interval();
    // With an interval of 3, a range of 7 gives point 2 and 1 m beyond it. An interval that is not
    // positive would break the division, so everything is then measured from point 0.
    const int i = interval > 0.0f ? static_cast<int>(std::floor(range / interval)) : 0;
    PlaceFrom(*GetRouteTransform(i), side, range - static_cast<float>(i) * interval, position, rotation);
    return i;
}

void WalkwayRouteImpl_Terrain::InitializeRange() {
    // The points are measured once; moving them afterwards does not change the stored distances.
    if (_initializedRange) return;
    _realRouteRangeList.clear();
    float total = 0.0f;
    for (int i = 0; i < GetRouteNum(); ++i) {
        // Full 3D distance, so slopes count. Points 2 m and then 3 m apart give the list 0, 2, 5.
        if (i > 0) total += glm::distance(GetRouteTransform(i - 1)->position(), GetRouteTransform(i)->position());
        _realRouteRangeList.push_back(total);
    }
    _initializedRange = true;
}

float WalkwayRouteImpl_Terrain::GetRouteRange() {
    InitializeRange();
    return _realRouteRangeList.empty() ? 0.0f : _realRouteRangeList.back();
}

int WalkwayRouteImpl_Terrain::GetRoutePointInternal(float range, float side, glm::vec3& position, glm::quat& rotation) {
    InitializeRange();
    const auto& list = _realRouteRangeList;
    const int count = static_cast<int>(list.size());
    if (count == 0) return WalkwayRouteImpl::GetRoutePointInternal(range, side, position, rotation);
    // Keeps the search inside the list when this is called without the end cases of GetRoutePoint.
    range = std::clamp(range, 0.0f, GetRouteRange());
    int low = 0, high = count - 1, mid = 0;
    for (int probe = 0; probe < count && low <= high; ++probe) {
        mid = (low + high) / 2;
        // Looks for the last entry not above the range. In 0, 2, 5 a range of 3 stops at index 1,
        // leaving 1 m to go. The test for the last index comes first so that mid + 1 is never read
        // past the end.
        if (range < list[mid]) high = mid - 1;
        else if (mid == count - 1 || range < list[mid + 1]) break;
        else low = mid + 1;
    }
    PlaceFrom(*GetRouteTransform(mid), side, range - list[mid], position, rotation);
    return mid;
}

// ---- the route -----------------------------------------------------------------------------------

void WalkwayRouteManager::Initialize() {
    // Both lists are emptied first, so a repeated call rebuilds them instead of adding duplicates.
    _groundColliders.clear();
    engine::GameObject::ForEachObject(
        [this](engine::GameObject* object) {
            if (auto* collider = object->GetComponent<engine::Collider>()) _groundColliders.emplace_back(collider);
            return true;
        },
        false);
    _routeImpls.clear();
    // The order found here is the order of the route, as every lookup goes through the list from
    // front to back. Segments that are inactive or disabled now are left out.
    for (WalkwayRouteImpl* impl : gameObject()->GetComponentsInChildren<WalkwayRouteImpl>(false))
        if (impl->isActiveAndEnabled()) _routeImpls.emplace_back(impl);
    _totalRange = 0.0f;
    // Asking for the length makes a terrain segment measure its points, so these must be in place
    // by now.
    for (const auto& impl : _routeImpls) _totalRange += impl->GetRouteRange();
    _initialized = true;
}

float WalkwayRouteManager::GetRouteStartRange(int index) const {
    // An empty list has no start distance to give: the walk starts at the route's beginning.
    if (StartPoint.empty()) return 0.0f;
    const int count = static_cast<int>(StartPoint.size());
    // The drawn index must stay below count, so this relies on Range excluding its upper bound.
    if (index < 0) return StartPoint[engine::Random::Range(0, count)];
    return StartPoint[std::min(index, count - 1)];
}

int WalkwayRouteManager::GetRoutePointNum() const {
    int total = 0;
    for (const auto& impl : _routeImpls)
        if (impl) total += impl->GetRouteNum();
    return total;
}

engine::Transform* WalkwayRouteManager::GetTransformAtIndex(int index) const {
    engine::Transform* last = nullptr;
    if (index >= 0) {
        for (const auto& impl : _routeImpls) {
            // Skipping empty segments keeps n - 1 from becoming -1 below.
            if (!impl || impl->GetRouteNum() == 0) continue;
            const int n = impl->GetRouteNum();
            if (index < n) return impl->GetRouteTransform(index);
            last = impl->GetRouteTransform(n - 1);
            // Makes the index relative to the next segment: after one of 3 points, index 5 becomes
            // 2.
            index -= n;
        }
    } else {
        for (const auto& impl : _routeImpls)
            if (impl && impl->GetRouteNum() > 0) last = impl->GetRouteTransform(impl->GetRouteNum() - 1);
    }
    return last ? last : transform();
}

int WalkwayRouteManager::GetRoutePoint(float range, float side, glm::vec3& position, glm::quat& rotation) const {
    int count = 0;
    engine::Transform* previousEnd = nullptr;
    for (const auto& impl : _routeImpls) {
        if (!impl || impl->GetRouteNum() == 0) continue;
        const float length = impl->GetRouteRange();
        // A range equal to the length stays here and is answered by the segment's own end case.
        // With two 9 m segments and a 2 m gap, 10 leaves 1 m, which falls in the gap, while 12
        // ends 1 m into the second.
        if (range > length) {
            previousEnd = impl->GetRouteTransform(impl->GetRouteNum() - 1);
            count += impl->GetRouteNum();
            range -= length;
            continue;
        }
        // Null for the first segment with points, which therefore has no gap before it.
        if (previousEnd != nullptr) {
            const float gap = HorizontalDistance(previousEnd->position(), impl->GetRouteTransform(0)->position());
            if (range < gap) {
                // Inside the gap the place runs on along the last point's forward axis, and the
                // index is already that of the next segment's first point.
                PlaceFrom(*previousEnd, side, range, position, rotation);
                return count;
            }
            range -= gap;
        }
        return count + impl->GetRoutePoint(range, side, position, rotation);
    }
    return count;
}

int WalkwayRouteManager::GetNearPoint(const glm::vec3& point, glm::vec3& position, glm::quat& rotation) const {
    engine::Transform* best = nullptr;
    int bestIndex = 0;
    float bestDistance = 0.0f;
    int offset = 0;
    for (const auto& impl : _routeImpls) {
        if (!impl) continue;
        const int n = impl->GetRouteNum();
        for (int i = 0; i < n; ++i) {
            engine::Transform* t = impl->GetRouteTransform(i);
            const float d = HorizontalDistance(t->position(), point);
            // The null test lets the first point win at whatever distance; the strict comparison
            // then keeps the earlier of two equals.
            if (best == nullptr || d < bestDistance) {
                best = t;
                bestDistance = d;
                bestIndex = offset + i;
            }
        }
        // Turns the index within a segment into one over the whole route, as GetTransformAtIndex
        // expects.
        offset += n;
    }
    if (best == nullptr) return 0;
    position = best->position();
    rotation = best->rotation();
    return bestIndex;
}

void WalkwayRouteManager::RegisterTypes() {
    using engine::ComponentRegistry;
    // WalkwayRouteImpl_Even is not registered: its Interval is pure virtual, so it cannot be
    // created.
    ComponentRegistry::Register<WalkwayRouteManager>("WalkwayRouteManager")
        .Field("RouteIndex", &WalkwayRouteManager::RouteIndex)
        .Field("StartPoint", &WalkwayRouteManager::StartPoint)
        .Field("PointOffset", &WalkwayRouteManager::PointOffset);
    ComponentRegistry::Register<WalkwayRouteImpl>("WalkwayRouteImpl");
    ComponentRegistry::Register<WalkwayRouteImpl_Straight>("WalkwayRouteImpl_Straight")
        .Field("RouteRange", &WalkwayRouteImpl_Straight::RouteRange)
        .Field("DivideInterval", &WalkwayRouteImpl_Straight::DivideInterval);
    ComponentRegistry::Register<WalkwayRouteImpl_Curve>("WalkwayRouteImpl_Curve")
        .Field("RouteRadius", &WalkwayRouteImpl_Curve::RouteRadius)
        .Field("RouteMaxAngle", &WalkwayRouteImpl_Curve::RouteMaxAngle)
        .Field("RoundDivideCount", &WalkwayRouteImpl_Curve::RoundDivideCount)
        .Field("PointInterval", &WalkwayRouteImpl_Curve::PointInterval);
    // RouteRange is only a stored setting here, since GetRouteRange answers with the measured
    // length of the points.
    ComponentRegistry::Register<WalkwayRouteImpl_Terrain>("WalkwayRouteImpl_Terrain")
        .Field("PathInterval", &WalkwayRouteImpl_Terrain::PathInterval)
        .Field("EnableAlpha", &WalkwayRouteImpl_Terrain::EnableAlpha)
        .Field("AdjustWorldCenter", &WalkwayRouteImpl_Terrain::AdjustWorldCenter)
        .Field("RouteRange", &WalkwayRouteImpl_Terrain::RouteRange);
}

}  // namespace Morvane
