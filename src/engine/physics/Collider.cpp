/*
 * Connects collider components to the physics world: each one registers itself on construction,
 * supplies a world-space shape computed afresh from its transform on every request, and passes
 * contact events on to game behaviours. An event enters through OnPhysicsEvent, is packed into a
 * Collision and goes first to the collider's own object, then to its rigid body's object. The file
 * also registers the physics components and their data fields by name.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Terrain.h"

namespace engine {
namespace {

// The largest scale factor regardless of sign, so a mirrored object still gets a positive radius.
float MaxAbs(const glm::vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

// Receivers are collected before the first call, so a component added by a handler does not hear
// the event that led to it. Collision callbacks get the full contact data, trigger callbacks just
// the other collider.
void Notify(GameObject* object, PhysicsEventType type, Collider& other, const Collision& collision) {
    if (!object) return;
    // Receivers may destroy things at once; every call re-checks that both sides still live.
    std::vector<Ref<Component>> receivers;
    // PhysicsMessages is not related to Component, so the cast looks at the object's actual class;
    // components that do not implement it drop out here.
    for (Component* c : object->GetComponents<Component>())
        if (dynamic_cast<PhysicsMessages*>(c)) receivers.emplace_back(c);
    Ref<Collider> otherRef(&other);
    for (const Ref<Component>& ref : receivers) {
        if (!ref || !otherRef) continue;
        auto* receiver = dynamic_cast<PhysicsMessages*>(ref.get());
        switch (type) {
            case PhysicsEventType::CollisionEnter: receiver->OnCollisionEnter(collision); break;
            case PhysicsEventType::CollisionStay: receiver->OnCollisionStay(collision); break;
            case PhysicsEventType::CollisionExit: receiver->OnCollisionExit(collision); break;
            case PhysicsEventType::TriggerEnter: receiver->OnTriggerEnter(other); break;
            case PhysicsEventType::TriggerStay: receiver->OnTriggerStay(other); break;
            case PhysicsEventType::TriggerExit: receiver->OnTriggerExit(other); break;
        }
    }
}

}  // namespace

GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }

Collider::Collider() { Physics::Register(static_cast<PhysicsCollider*>(this)); }

// By now the derived collider is already destroyed and its shape can no longer be asked for, so
// this is a different call from the one in OnDestroy, which runs while the object is whole.
Collider::~Collider() { Physics::Forget(static_cast<PhysicsCollider*>(this)); }

void Collider::OnDestroy() { Physics::Unregister(static_cast<PhysicsCollider*>(this)); }

bool Collider::IsActive() const { return IsAlive() && gameObject() && isActiveAndEnabled(); }

int Collider::Layer() const { return gameObject() ? gameObject()->layer() : 0; }

// Looked up on every call rather than stored, so moving the object under another parent takes
// effect at the next query.
Rigidbody* Collider::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>(true) : nullptr;
}

PhysicsBody* Collider::AttachedBody() const { return attachedRigidbody(); }

void Collider::OnPhysicsEvent(PhysicsEventType type, PhysicsCollider& other, const PhysicsContact& contact) {
    Collider* otherCollider = other.AsCollider();
    if (!otherCollider || !gameObject()) return;
    Collision collision{otherCollider, otherCollider->attachedRigidbody(), contact.point, contact.normal,
                        contact.relativeVelocity};
    // These references are taken before any handler runs, because a handler in the first Notify
    // may destroy this object, the body's object or the other collider. After that call only these
    // locals are read, not members of this collider.
    Ref<GameObject> self(gameObject());
    Rigidbody* body = attachedRigidbody();
    Ref<GameObject> bodyObject(body ? body->gameObject() : nullptr);
    Ref<Collider> otherRef(otherCollider);
    Notify(self.get(), type, *otherCollider, collision);
    // When the body sits on the collider's own object the second call is skipped, otherwise its
    // receivers would hear the event twice.
    if (otherRef && bodyObject && bodyObject.get() != self.get())
        Notify(bodyObject.get(), type, *otherCollider, collision);
}

geometry::Shape SphereCollider::WorldShape() const {
    if (!gameObject()) return geometry::Sphere{center, radius};
    // A sphere cannot become an ellipsoid, so the largest axis decides: radius 0.5 under scale (1,
    // -3, 2) gives 1.5.
    return geometry::Sphere{transform()->TransformPoint(center), radius * MaxAbs(transform()->lossyScale())};
}

geometry::Shape BoxCollider::WorldShape() const {
    if (!gameObject()) return geometry::Box{center, glm::quat(1, 0, 0, 0), size * 0.5f};
    // Half extents must not be negative, hence the abs: size (1, 2, 1) under scale (2, -1, 1)
    // gives (1, 1, 0.5).
    return geometry::Box{transform()->TransformPoint(center), transform()->rotation(),
                         glm::abs(size * 0.5f * transform()->lossyScale())};
}

geometry::Shape CapsuleCollider::WorldShape() const {
    // The direction can come from data as any integer, and it indexes the vectors below, so it is
    // forced into 0 to 2.
    int axis = std::clamp(direction, 0, 2);
    glm::vec3 scale = gameObject() ? glm::abs(transform()->lossyScale()) : glm::vec3(1.0f);
    // The radius follows the larger of the two axes across the capsule, while the height follows
    // the axis along it.
    float r = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // Half the length of the inner segment, without the round caps. Height 2 and radius 0.5 at
    // scale 1 give 0.5; widened to scale 3 across, the radius is 1.5 and the result would be -0.5,
    // so it stops at 0 and the capsule is a sphere.
    float half = std::max(height * scale[axis] * 0.5f - r, 0.0f);
    glm::vec3 dir(0.0f);
    dir[axis] = 1.0f;
    glm::vec3 c = gameObject() ? transform()->TransformPoint(center) : center;
    // Only the rotation is applied, so the direction keeps length 1 and the scale is not counted
    // twice.
    if (gameObject()) dir = transform()->rotation() * dir;
    return geometry::Capsule{c - dir * half, c + dir * half, r};
}

geometry::Shape MeshCollider::WorldShape() const {
    geometry::TriangleMesh out;
    if (!sharedMesh) return out;
    const Mesh& m = *sharedMesh;
    glm::mat4 world = gameObject() ? transform()->localToWorldMatrix() : glm::mat4(1.0f);
    // An index outside the vertex list yields the world origin instead of reading past the array.
    auto at = [&](int i) {
        return i >= 0 && i < static_cast<int>(m.vertices.size()) ? glm::vec3(world * glm::vec4(m.vertices[i], 1.0f))
                                                                  : glm::vec3(0.0f);
    };
    out.triangles.reserve(m.triangles.size() / 3);
    // One or two indices left over at the end do not make a triangle and are ignored.
    for (size_t t = 0; t + 2 < m.triangles.size(); t += 3)
        out.triangles.push_back({at(m.triangles[t]), at(m.triangles[t + 1]), at(m.triangles[t + 2])});
    return out;
}

namespace {

// The fields every collider kind shares.
template <typename T>
ComponentTypeBuilder<T> RegisterCollider(const std::string& name) {
    // The "enabled" field goes through the component's setter and getter, not straight to a
    // member. The builder is returned so that each kind can chain its own fields.
    auto builder = ComponentRegistry::Register<T>(name);
    builder.Field("isTrigger", [](T& c, const nlohmann::json& j) { c.isTrigger = j.get<bool>(); },
                  [](const T& c) { return nlohmann::json(c.isTrigger); })
        .Field("enabled", [](T& c, const nlohmann::json& j) { c.enabled(j.get<bool>()); },
               [](const T& c) { return nlohmann::json(c.enabled()); });
    return builder;
}

}  // namespace

Bounds MeshCollider::bounds() const {
    glm::vec3 origin = gameObject() ? transform()->position() : glm::vec3(0.0f);
    // Without vertices the result is an empty box at the object's position.
    if (!sharedMesh || sharedMesh->vertices.empty()) return Bounds(origin, glm::vec3(0.0f));
    glm::vec3 lo = sharedMesh->vertices[0], hi = lo;
    for (const glm::vec3& v : sharedMesh->vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    glm::mat4 world = gameObject() ? transform()->localToWorldMatrix() : glm::mat4(1.0f);
    // Starts from the transformed low corner so that the world origin is not pulled into the box.
    Bounds out = Bounds::FromMinMax(glm::vec3(world * glm::vec4(lo, 1.0f)), glm::vec3(world * glm::vec4(lo, 1.0f)));
    // Corner 0 is already in, so the loop covers the other seven; the bits of i choose high or low
    // per axis, for example 5 gives (hi.x, lo.y, hi.z). All eight are needed because a rotation
    // can make any corner the outermost. Under rotation the box encloses the mesh but may be
    // larger than the tightest fit.
    for (int i = 1; i < 8; ++i) {
        glm::vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        out.Encapsulate(glm::vec3(world * glm::vec4(corner, 1.0f)));
    }
    return out;
}

void Collider::RegisterTypes() {
    RegisterCollider<SphereCollider>("SphereCollider")
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
    RegisterCollider<BoxCollider>("BoxCollider").Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
    RegisterCollider<CapsuleCollider>("CapsuleCollider")
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    // Gets just the two shared fields; its mesh is not among the data fields and has to be
    // assigned in code.
    RegisterCollider<MeshCollider>("MeshCollider");
    RegisterCollider<TerrainCollider>("TerrainCollider");
    ComponentRegistry::Register<Terrain>("Terrain");
    ComponentRegistry::Register<ConfigurableJoint>("ConfigurableJoint");
    ComponentRegistry::Register<Rigidbody>("Rigidbody")
        .Field("mass", [](Rigidbody& r, const nlohmann::json& j) { r.mass = j.get<float>(); },
               [](const Rigidbody& r) { return nlohmann::json(r.mass); })
        .Field("drag", [](Rigidbody& r, const nlohmann::json& j) { r.drag = j.get<float>(); },
               [](const Rigidbody& r) { return nlohmann::json(r.drag); })
        .Field("useGravity", [](Rigidbody& r, const nlohmann::json& j) { r.useGravity = j.get<bool>(); },
               [](const Rigidbody& r) { return nlohmann::json(r.useGravity); })
        .Field("isKinematic", [](Rigidbody& r, const nlohmann::json& j) { r.isKinematic = j.get<bool>(); },
               [](const Rigidbody& r) { return nlohmann::json(r.isKinematic); });
}

}  // namespace engine
