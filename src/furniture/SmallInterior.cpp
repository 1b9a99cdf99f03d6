/*
 * Answers which theme grades a placement point accepts, switches the point's camera object and
 * finds the walking route that leads to a point. The points of a route are the child transforms of
 * its SmallInteriorRoute, in child order. The routes are in turn direct children of the group that
 * searches them.
 */
#include "furniture/SmallInterior.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace Morvane {

bool SmallInteriorLocator::IsValidGrade(int grade) const {
    switch (grade) {
        case 0: return _inA;
        case 1: return _inB;
        case 2: return _inC;
        default: return false;
    }
}

void SmallInteriorLocator::SetCameraActive(bool flag) {
    _camActive = flag;
    if (_vcam) _vcam->gameObject()->SetActive(flag);
}

void SmallInteriorLocator::Start() {
    if (_vcam) _vcam->gameObject()->SetActive(_camActive);
}

int SmallInteriorRoute::RouteCount() const { return transform()->childCount(); }

// A step outside the route is clamped to its first or last point: with 4 points, step 9 gives
// point 3. A route without points answers its own position.
glm::vec3 SmallInteriorRoute::GetRoutePoint(int step) const {
    const int count = RouteCount();
    if (count <= 0) {
        engine::Log::Warning("ルートが存在しない");
        return transform()->position();
    }
    return transform()->GetChild(std::clamp(step, 0, count - 1))->position();
}

SmallInteriorRoute* SmallInteriorRouteGroup::GetInteriorRoute(const SmallInteriorLocator* locator) const {
    if (!locator) return nullptr;
    const glm::vec3 target = locator->transform()->position();
    SmallInteriorRoute* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* route = transform()->GetChild(i)->gameObject()->GetComponent<SmallInteriorRoute>();
        if (!route) continue;
        glm::vec3 end = route->GetRoutePoint(route->RouteCount() - 1);
        // Height is left out, so a raised point still matches the route that ends beneath it.
        const float dx = end.x - target.x, dz = end.z - target.z;
        const float distance = std::sqrt(dx * dx + dz * dz);
        if (!best || distance <= bestDistance) {  // on a tie the later route wins
            best = route;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace Morvane
