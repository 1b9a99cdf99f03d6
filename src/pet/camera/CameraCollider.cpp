/*
 * Copies position only, so the volume keeps its own rotation, and passes the alpha to a pet
 * through the marker component on the touched object.
 */
#include "pet/camera/CameraCollider.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "pet/body/AnimalController.h"

namespace Morvane {

void CameraCollider::Update() {
    if (_parent) transform()->position(_parent->position());
}

void CameraCollider::SetTargetAlpha(engine::Collider& other, float alpha) {
    auto* target = other.gameObject()->GetComponent<CameraColliderTarget>();
    if (target && target->_animalController) target->_animalController->SetAlpha(alpha);
}

}  // namespace Morvane
