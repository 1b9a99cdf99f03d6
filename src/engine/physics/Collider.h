#pragma once
// Collider components: sphere, box, capsule and mesh shapes placed by their object's transform,
// with a trigger flag and the object's layer. Each is registered with the physics world while
// it exists and takes part while it is enabled on an active object. Collision and trigger
// callbacks go to every behaviour on the collider's object (and on its rigid body's object)
// that implements PhysicsMessages, enabled or not, as the usual engine does.
// The rule: shapes scale with the transform's world scale (spheres and capsule radii by the
// largest axis involved).
#include <array>

#include "engine/Component.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"

namespace engine {

class Rigidbody;

// What a collision callback receives. Pointers are valid for the call only.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};          // from the other collider towards this one
    glm::vec3 relativeVelocity{0.0f};
    GameObject* gameObject() const;
};

// Implemented by behaviours that want collision and trigger callbacks.
class PhysicsMessages {
public:
    virtual ~PhysicsMessages() = default;
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
};

class Collider : public Behaviour, public PhysicsCollider {
public:
    Collider();
    ~Collider() override;

    bool IsActive() const override;
    int Layer() const override;
    PhysicsBody* AttachedBody() const override;
    Collider* AsCollider() override { return this; }
    void OnPhysicsEvent(PhysicsEventType type, PhysicsCollider& other, const PhysicsContact& contact) override;

    Rigidbody* attachedRigidbody() const;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
        return PhysicsCollider::Raycast(ray, hit, maxDistance);
    }

    // Registers the collider kinds with the component registry (fields for data).
    static void RegisterTypes();

protected:
    // Destroyed while whole: the other sides of its pairs hear the exit.
    void OnDestroy() override;
};

class SphereCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    geometry::Shape WorldShape() const override;
};

class BoxCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    geometry::Shape WorldShape() const override;
};

class CapsuleCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // 0 = x, 1 = y, 2 = z
    geometry::Shape WorldShape() const override;
};

// A triangle mesh surface (one-sided, never convex). The mesh may be replaced at any time, for
// example by one baked each frame from a skinned renderer.
class MeshCollider : public Collider {
public:
    MeshPtr sharedMesh;
    geometry::Shape WorldShape() const override;
    Bounds bounds() const override;  // the mesh's box, placed by the transform
};

}  // namespace engine
