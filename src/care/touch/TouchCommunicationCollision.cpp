/*
 * Keeps a mesh collider in the pet's current pose and tests touch rays against it. One behaviour
 * instantiates the collision model below the pet, ties it to the pet's bones and rebakes it in
 * LateUpdate. The other knows nothing of the first: it polls the pet's children until a mesh
 * collider turns up, so the two can be given the pet in either order. Its routines start once both
 * Start has run and a pet is set.
 */
#include "care/touch/TouchCommunicationCollision.h"

#include "engine/MathUtil.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"

namespace Morvane {

// ---- collider updater

void TouchCommunicationColliderUpdater::Release() {
    if (_collisionObject) engine::Object::Destroy(_collisionObject.get());
    _collisionObject.reset();
    _collider.reset();
    _collisionMeshRenderer.reset();
    // LateUpdate needs this mesh as well as the collider and renderer, so a released or half-built
    // model is never baked.
    _collideMesh.reset();
}

namespace {

// The pet's own body mesh: below its geometry node, else anywhere below the root outside the
// collision model.
engine::SkinnedMeshRenderer* PetBodyRenderer(engine::GameObject& pet, const engine::GameObject& collision) {
    // If the geometry node exists, its result is final, even when no renderer is found below it.
    if (engine::Transform* geo = pet.transform()->Find(TouchCommunicationColliderUpdater::GEOMETRY_NODE))
        return geo->gameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    for (auto* renderer : pet.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        if (!renderer->transform()->IsChildOf(*collision.transform())) return renderer;
    return nullptr;
}

}  // namespace

void TouchCommunicationColliderUpdater::SetCommunicationTarget(
    engine::GameObject* pet, const std::shared_ptr<engine::TemplateAsset>& collision) {
    Release();
    // With no pet or no model the call amounts to removing the previous one.
    if (pet == nullptr || !collision) return;
    engine::GameObject* object = engine::Instantiate(collision, nullptr);
    if (object == nullptr) return;
    object->transform()->SetParent(pet->transform(), true);
    _collisionObject = object;
    _collider = object->GetComponentInChildren<engine::MeshCollider>(true);
    if (!_collider) return;
    engine::SkinnedMeshRenderer* body = PetBodyRenderer(*pet, *object);
    auto* renderer = object->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (body == nullptr || renderer == nullptr) return;
    // Bind the collision mesh to the pet's skeleton, slot by slot, by bone name.
    std::vector<engine::Ref<engine::Transform>> bones(renderer->bones.size());
    // The slot order must stay as it is, because skin weights refer to bones by index. A slot that
    // is empty or has no bone of the same name stays empty, and of several bones with one name the
    // first is taken.
    for (size_t i = 0; i < bones.size(); ++i) {
        if (!renderer->bones[i]) continue;
        const std::string& name = renderer->bones[i]->gameObject()->name();
        for (const auto& bone : body->bones) {
            if (bone && bone->gameObject()->name() == name) {
                bones[i] = bone;
                break;
            }
        }
    }
    renderer->bones = std::move(bones);
    _collisionMeshRenderer = renderer;
    _collideMesh = std::make_shared<engine::Mesh>();
}

void TouchCommunicationColliderUpdater::LateUpdate() {
    if (!_collideMesh || !_collisionMeshRenderer || !_collider) return;
    // If baking fails, the collider keeps the mesh it had.
    if (_collisionMeshRenderer->BakeMesh(*_collideMesh)) _collider->sharedMesh = _collideMesh;
}

void TouchCommunicationColliderUpdater::OnDestroy() { Release(); }

// ---- ray test

void TouchCommunicationCollision::Start() {
    // A pet set before Start was only remembered, so its routines are started here, after the
    // wall's collider has been looked up.
    if (SupportWallCollder) _wallCollider = SupportWallCollder->GetComponent<engine::Collider>();
    _initialized = true;
    if (_targetAnimal) StartTargetRoutines();
}

void TouchCommunicationCollision::SetCommunicationTarget(engine::GameObject* pet) {
    StopRoutine(_wallRoutine);
    if (pet == nullptr) return;
    _targetAnimal = pet;
    if (_initialized) StartTargetRoutines();
}

// Only the search is stopped here. SetCommunicationTarget has already stopped the wall routine,
// and before Start none has been started.
void TouchCommunicationCollision::StartTargetRoutines() {
    StopRoutine(_searchRoutine);
    _wallRoutine = StartRoutine(UpdateSupportWall());
    _searchRoutine = StartRoutine(SearchMainCollider());
}

engine::Routine TouchCommunicationCollision::UpdateSupportWall() {
    while (SupportWallCollder) {
        engine::Camera* camera = engine::Camera::main();
        if (_targetAnimal && camera) {
            SupportWallCollder->transform()->position(_targetAnimal->transform()->position());
            SupportWallCollder->transform()->rotation(camera->transform()->rotation());
        }
        co_await engine::NextFrame();
    }
}

engine::Routine TouchCommunicationCollision::SearchMainCollider() {
    // Cleared first, so that rays do not hit the former pet's collider while the new one is still
    // being searched for.
    _mainCollider.reset();
    while (_targetAnimal) {
        if (auto* collider = _targetAnimal->GetComponentInChildren<engine::MeshCollider>(true)) {
            _mainCollider = collider;
            co_return;
        }
        co_await engine::NextFrame();
    }
}

bool TouchCommunicationCollision::IsTouchCollider(const glm::vec3& rayDirection, glm::vec3& colPosition,
                                                  glm::quat& colNormal) const {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return false;
    const engine::Ray ray(camera->transform()->position(), rayDirection);
    engine::RaycastHit hit;
    if (_mainCollider && _mainCollider->Raycast(ray, hit, RAY_LENGTH)) {
        // The rotation looks along the reversed normal, into the surface.
        colNormal = engine::LookRotation(-hit.normal);
        colPosition = hit.point + SURFACE_OFFSET * hit.normal;
        return true;
    }
    // Reached only when the ray misses the body. The wall point is reported without the surface
    // offset, and control falls through to false, so the caller gets a place for the hand but no
    // touch.
    if (_wallCollider && _wallCollider->Raycast(ray, hit, RAY_LENGTH)) {
        colNormal = engine::LookRotation(-hit.normal);
        colPosition = hit.point;
    }
    return false;
}

}  // namespace Morvane
