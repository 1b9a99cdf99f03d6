/*
 * Supplies the defaults for event points: the pet's standing place and the attention place are the
 * point's own position, and the action finishes at once. StartPointAction and OnCompletion run the
 * virtual action and reactivation as routines, so overrides can spread over frames.
 */
#include "walk/WalkwayPointImpl.h"

#include "engine/GameObject.h"
#include "walk/WalkwayRouteManager.h"

namespace Morvane {

glm::vec3 WalkwayPointImpl::GetEnconterPosition(const glm::vec3&) { return transform()->position(); }

glm::vec3 WalkwayPointImpl::GetAttentionPosition() { return transform()->position(); }

void WalkwayPointImpl::SetParameters(const WalkwayPointParam& row) {
    _myParam = row;
    _hasParam = true;
    if (row.irruptRange > 0.0f) IrruptionRange = row.irruptRange;
    if (row.irruptAngle > 0.0f) IrruptionAngle = row.irruptAngle;
}

void WalkwayPointImpl::StartPointAction(WalkwayAnimal* pet, Action finishNotify) {
    StartRoutine(OnPointAction(pet, std::move(finishNotify)));
}

engine::Routine WalkwayPointImpl::OnPointAction(WalkwayAnimal*, Action finishNotify) {
    if (finishNotify) finishNotify();
    co_return;
}

void WalkwayPointImpl::OnCompletion(WalkwayAnimal* pet) { StartRoutine(OnReactivePoint(pet)); }

glm::vec3 WalkwayPointImpl::TowardsPet(const glm::vec3& current, float distance) const {
    const glm::vec3 p = transform()->position();
    const glm::vec3 towards = current - p;
    const float length = glm::length(towards);
    // A pet exactly on the point gives no direction, and dividing by the zero length must be
    // avoided.
    if (length <= 0.0f) return p;
    // With the point at the origin, current at (4, 0, 0) and distance 1, this gives (1, 0, 0).
    return p + towards / length * distance;
}

}  // namespace Morvane
