/*
 * Poses a target from its parent's current rotation and position plus the accumulated turn, never
 * from its own last pose, so errors do not build up.
 */
#include "shop/Rotator.h"

#include "engine/MathUtil.h"
#include "engine/Time.h"

namespace Morvane {

void Rotator::SetRotateTarget(engine::Transform* target) {
    _targetTrans = engine::Ref<engine::Transform>(target);
    UpdatePose();
}

void Rotator::Update() {
    _addVal += _rotSpeed * engine::Time::deltaTime();
    UpdatePose();
}

void Rotator::UpdatePose() {
    if (!_targetTrans || !_targetTrans->parent()) return;
    engine::Transform* parent = _targetTrans->parent();
    glm::vec3 e = parent->eulerAngles();
    glm::quat q = engine::Euler({e.x, e.y + _addVal, e.z});
    _targetTrans->rotation(q);
    // The pivot's world position is position - q * _offset, which reduces to the parent's terms
    // alone, without _addVal.
    _targetTrans->position(parent->position() + q * _offset - parent->rotation() * _offset);
}

}  // namespace Morvane
