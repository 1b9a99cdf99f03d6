#pragma once
// The pet's body as the touch mode sees it. TouchCommunicationColliderUpdater attaches the breed's
// collision model under the pet, binds its skinned mesh to the pet's skeleton and rebakes that
// pose into a mesh collider after every frame, so the next frame's rays meet the pose on screen.
// TouchCommunicationCollision casts the camera ray along a touch direction against that body
// collider and, on a miss, against a support wall that stands at the pet facing like the camera.
// The rule: only a body hit counts as a touch; a wall hit still reports where the hand rests, and
// a ray that misses both leaves the caller's position and rotation as they were.
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/assets/ObjectTree.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Morvane {

class TouchCommunicationColliderUpdater : public engine::Behaviour {
public:
    // The geometry node of every pet template; pets whose body renderer sits elsewhere are
    // searched from the root.
    static constexpr const char* GEOMETRY_NODE = "DogGeo";

    void SetCommunicationTarget(engine::GameObject* pet, const std::shared_ptr<engine::TemplateAsset>& collision);
    engine::MeshCollider* BodyCollider() const { return _collider.get(); }
    engine::GameObject* CollisionObject() const { return _collisionObject.get(); }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Release();

    engine::Ref<engine::GameObject> _collisionObject;
    engine::Ref<engine::MeshCollider> _collider;
    engine::Ref<engine::SkinnedMeshRenderer> _collisionMeshRenderer;
    engine::MeshPtr _collideMesh;
};

class TouchCommunicationCollision : public engine::Behaviour {
public:
    static constexpr float RAY_LENGTH = 5.0f;       // m
    static constexpr float SURFACE_OFFSET = 0.01f;  // a body hit is reported this far out of the surface

    engine::Ref<engine::GameObject> SupportWallCollder;

    void SetCommunicationTarget(engine::GameObject* pet);
    // colPosition and colNormal are written only on a hit (body or wall); true for a body hit.
    bool IsTouchCollider(const glm::vec3& rayDirection, glm::vec3& colPosition, glm::quat& colNormal) const;
    engine::MeshCollider* MainCollider() const { return _mainCollider.get(); }

protected:
    void Start() override;

private:
    void StartTargetRoutines();
    engine::Routine UpdateSupportWall();
    engine::Routine SearchMainCollider();

    engine::Ref<engine::Collider> _wallCollider;
    engine::Ref<engine::MeshCollider> _mainCollider;
    engine::Ref<engine::GameObject> _targetAnimal;
    engine::RoutineHandle _wallRoutine, _searchRoutine;
    bool _initialized = false;
};

}  // namespace Morvane
