#pragma once
// The two things the physics world simulates, seen without the object model: a collider (a
// world shape, a layer, trigger and active flags, maybe a rigid body it moves with) and a rigid
// body (position, velocity, mass, drag, gravity and kinematic switches, accumulated forces).
// Components implement them; the world only calls these interfaces.
// The rules: a collider whose IsActive() is false takes part in nothing (no ray, no contact); a
// sleeping body is skipped by the step until it is disturbed.
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Geometry.h"

namespace engine {

class PhysicsCollider;
class PhysicsBody;
struct PhysicsStep;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class PhysicsEventType { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;                // the collider component (null for other kinds)
    PhysicsCollider* physicsCollider = nullptr;  // what was hit, whatever its kind
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// What the world tells a collider about a contact: the other one, where and how hard.
struct PhysicsContact {
    PhysicsCollider* collider = nullptr;  // the other one
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // from the other collider towards this one
    glm::vec3 relativeVelocity{0.0f};
};

class PhysicsBody {
public:
    virtual ~PhysicsBody() = default;
    virtual glm::vec3 BodyPosition() const = 0;
    virtual void SetBodyPosition(const glm::vec3& position) = 0;
    // False while the body's object is inactive or destroyed: it is then not simulated.
    virtual bool BodyActive() const { return true; }

    float mass = 1.0f;
    float drag = 0.0f;
    bool useGravity = true;
    bool isKinematic = false;

    glm::vec3 velocity() const { return _velocity; }
    void velocity(const glm::vec3& v);
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const { return _sleeping; }
    // Stops the body where it is; it stays asleep until woken by a push, a velocity change, its
    // own position or colliders being changed, or a change of what it rests on.
    void Sleep();
    void WakeUp();

private:
    friend struct PhysicsStep;
    // A collider of its own or one it touched when it fell asleep, with its bounds then.
    struct Support {
        PhysicsCollider* collider;
        Bounds bounds;
    };
    glm::vec3 _velocity{0.0f};
    glm::vec3 _acceleration{0.0f};  // accumulated for the next step
    bool _sleeping = false;
    glm::vec3 _restPosition{0.0f};  // where it fell asleep
    std::vector<Support> _supports;
};

class PhysicsCollider {
public:
    virtual ~PhysicsCollider() = default;
    virtual geometry::Shape WorldShape() const = 0;
    virtual bool IsActive() const = 0;
    virtual int Layer() const = 0;
    virtual PhysicsBody* AttachedBody() const = 0;
    // The collider component behind this, if it is one.
    virtual Collider* AsCollider() { return nullptr; }
    // Collision and trigger callbacks, delivered after the step that found them.
    virtual void OnPhysicsEvent(PhysicsEventType, PhysicsCollider& /*other*/, const PhysicsContact&) {}

    bool isTrigger = false;

    // World bounds; kinds with costly shapes override it with a cheaper box.
    virtual Bounds bounds() const { return geometry::BoundsOf(WorldShape()); }
    // This collider alone, whatever its layer or trigger flag; false when inactive.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
};

}  // namespace engine
