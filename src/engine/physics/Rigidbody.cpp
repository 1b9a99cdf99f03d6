/*
 * Bridges a component to the physics world: construction registers it, destruction unregisters it,
 * and its position is read from and written to the object's transform.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/GameObject.h"

namespace engine {

Rigidbody::Rigidbody() { Physics::Register(static_cast<PhysicsBody*>(this)); }

Rigidbody::~Rigidbody() { Physics::Unregister(static_cast<PhysicsBody*>(this)); }

// Without an object the body reads as at the origin.
glm::vec3 Rigidbody::BodyPosition() const { return gameObject() ? transform()->position() : glm::vec3(0.0f); }

void Rigidbody::SetBodyPosition(const glm::vec3& p) {
    if (gameObject()) transform()->position(p);
}

bool Rigidbody::BodyActive() const { return IsAlive() && gameObject() && gameObject()->activeInHierarchy(); }

}  // namespace engine
