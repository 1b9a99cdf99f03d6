#pragma once
// A rigid body: moves its object's transform under gravity, forces and drag at every physics
// step, and carries the colliders on its object and below it. Rotation is not simulated; the
// angular values are kept for the code that reads and writes them.
// The rule: a kinematic body is moved only by code, and moving bodies collide with it as with a
// static collider.
#include "engine/Component.h"
#include "engine/physics/Physics.h"

namespace engine {

class Rigidbody : public Component, public PhysicsBody {
public:
    Rigidbody();
    ~Rigidbody() override;

    glm::vec3 BodyPosition() const override;
    void SetBodyPosition(const glm::vec3& position) override;
    bool BodyActive() const override;

    glm::vec3 position() const { return BodyPosition(); }
    void MovePosition(const glm::vec3& p) { SetBodyPosition(p); }

    glm::vec3 angularVelocity{0.0f};
    glm::vec3 inertiaTensor{1.0f};
};

}  // namespace engine
