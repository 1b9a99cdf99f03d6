/*
 * Each frame the object is placed at the bone's x and z but at the target's own height, so the
 * bone's rise and fall does not shake whatever hangs on it.
 */
#include "pet/body/motion/ChaseAnimal.h"

#include "core/ObjectSort.h"

namespace Morvane {

void ChaseAnimal::Target(engine::Transform* target) {
    _target = target;
    _targetBone = target ? TransformSearch::SearchTransformFromNameInChildren(target, "Spine3") : nullptr;
}

void ChaseAnimal::Update() {
    engine::Transform* bone = _targetBone.get();
    engine::Transform* target = _target.get();
    if (!bone || !target) return;
    glm::vec3 b = bone->position();
    transform()->position(glm::vec3(b.x, target->position().y, b.z) + _offset);
    transform()->eulerAngles(target->eulerAngles() + _eulerOffset);
}

}  // namespace Morvane
