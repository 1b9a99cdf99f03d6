/*
 * Pushes overlapping pets apart on the ground plane. A trigger contact enters through Record,
 * which drops contacts inside one pet and hands the rest to the single WholeJostleColliderManager
 * as a collider pair. That manager's LateUpdate casts a ray each way between the two centres,
 * derives the overlap and sends each side its share through AnimalJostleCollider to the pet's own
 * AnimalJostleColliderManager, which merges the pushes and moves the pet. The pair list is emptied
 * every frame, so a lasting contact has to be reported again by OnTriggerStay.
 */
#include "pet/body/AnimalJostleCollider.h"

#include <algorithm>
#include <cmath>

#include "core/ObjectSort.h"
#include "engine/render/Renderer.h"

namespace Morvane {
namespace {

// Zero means "no push yet", so two pushes that average out to zero leave the axis open for the
// next one. The result depends on order: 0.02 then 0.05 gives 0.05, and a following -0.03 gives
// 0.01.
float Accumulate(float stored, float added) {
    if (stored == 0.0f) return added;
    if (added == 0.0f) return stored;
    if ((stored > 0.0f) == (added > 0.0f)) return std::abs(added) > std::abs(stored) ? added : stored;
    return (stored + added) * 0.5f;
}

AnimalJostleCollider* JostleOf(engine::Collider* collider) {
    return collider ? collider->gameObject()->GetComponent<AnimalJostleCollider>() : nullptr;
}

}  // namespace

// ---- each pet's manager --------------------------------------------------------------------------

void AnimalJostleColliderManager::Awake() {
    // The pet is the direct parent of this object; without one, LateUpdate only discards the
    // pushes.
    engine::Transform* parent = transform()->parent();
    _animal = engine::Ref<engine::GameObject>(parent ? parent->gameObject() : nullptr);
}

void AnimalJostleColliderManager::JostleImpulse(const glm::vec3& impulse) {
    _impulse.x = Accumulate(_impulse.x, impulse.x);
    _impulse.z = Accumulate(_impulse.z, impulse.z);
}

std::string AnimalJostleColliderManager::GetAnimalName() const { return _animal ? _animal->name() : ""; }

void AnimalJostleColliderManager::LateUpdate() {
    if (_animal) {
        engine::Transform* pet = _animal->transform();
        glm::vec3 position = pet->position();
        // _lastPos was taken after the previous push, so being pushed does not itself count as
        // moving. It starts at the origin, so a pet placed elsewhere counts as moving on its first
        // frame.
        bool moved = std::abs(position.x - _lastPos.x) >= MOVE_THRESHOLD || std::abs(position.z - _lastPos.z) >= MOVE_THRESHOLD;
        _lightness = moved ? MOVING_LIGHTNESS : STANDING_LIGHTNESS;
        pet->position(position + _impulse);
        _lastPos = pet->position();
    }
    // Cleared even without a pet, so old pushes never pile up.
    _impulse = glm::vec3(0.0f);
}

// ---- one collider --------------------------------------------------------------------------------

void AnimalJostleCollider::Start() {
    // Creates the shared manager now, so it exists before the first contact is recorded.
    WholeJostleColliderManager::Instance();
    engine::Transform* parent = transform()->parent();
    // The manager and the pet are found through the original parent, so both must be read before
    // SetParent below moves this object under the bone.
    _manager = engine::Ref<AnimalJostleColliderManager>(parent ? parent->gameObject()->GetComponent<AnimalJostleColliderManager>() : nullptr);
    engine::Transform* pet = parent ? parent->parent() : nullptr;
    engine::Transform* bone = pet ? TransformSearch::SearchTransformFromNameInChildren(pet, JointName) : nullptr;
    if (!bone) {
        gameObject()->SetActive(false);
        return;
    }
    transform()->SetParent(bone, false);
}

void AnimalJostleCollider::OnEnable() {
    for (auto* renderer : gameObject()->GetComponents<engine::MeshRenderer>()) renderer->enabled(false);
}

// Only trigger against trigger counts, and both must belong to different managers. The pair is
// registered with this object's first trigger, whichever of its colliders was touched.
void AnimalJostleCollider::Record(engine::Collider& other) {
    AnimalJostleCollider* theirs = JostleOf(&other);
    if (!theirs || !other.isTrigger || theirs->IsSameManager(_manager.get())) return;
    for (auto* own : gameObject()->GetComponents<engine::Collider>())
        if (own->isTrigger) return WholeJostleColliderManager::Instance()->RegisterCollide(own, &other);
}

// ---- the whole game's manager --------------------------------------------------------------------

WholeJostleColliderManager* WholeJostleColliderManager::Instance() {
    if (!_instance) {
        auto* object = engine::GameObject::Create(OBJECT_NAME);
        engine::Object::DontDestroyOnLoad(object);
        _instance = engine::Ref<WholeJostleColliderManager>(object->AddComponent<WholeJostleColliderManager>());
    }
    return _instance.get();
}

void WholeJostleColliderManager::OnDestroy() { _colliderDict.clear(); }

std::vector<WholeJostleColliderManager::ColliderRef>* WholeJostleColliderManager::ListOf(engine::Collider* collider) {
    for (auto& [key, list] : _colliderDict)
        if (key.get() == collider) return &list;
    return nullptr;
}

// Both sides may report the same contact. After A reports B, B has no list of its own, so its
// report goes to A's list, where B is already present, and the pair stays single.
void WholeJostleColliderManager::RegisterCollide(engine::Collider* source, engine::Collider* target) {
    auto addUnlessPresent = [](std::vector<ColliderRef>& list, engine::Collider* c) {
        if (std::none_of(list.begin(), list.end(), [c](const ColliderRef& r) { return r.get() == c; })) list.emplace_back(c);
    };
    if (auto* list = ListOf(source)) return addUnlessPresent(*list, target);
    if (auto* list = ListOf(target)) return addUnlessPresent(*list, source);
    _colliderDict.emplace_back(ColliderRef(source), std::vector<ColliderRef>{ColliderRef(target)});
}

bool WholeJostleColliderManager::RayCollider(engine::Collider* col, const glm::vec3& sourcePos, float& range,
                                             glm::vec3& normal) {
    range = 0.0f;
    normal = glm::vec3(0.0f);
    glm::vec3 centre = col->bounds().center;
    glm::vec3 direction(centre.x - sourcePos.x, 0.0f, centre.z - sourcePos.z);
    // With one centre straight above the other there is no horizontal direction to cast along.
    if (direction.x == 0.0f && direction.z == 0.0f) return false;
    engine::RaycastHit hit;
    if (!col->Raycast(engine::Ray(glm::vec3(sourcePos.x, centre.y, sourcePos.z), direction), hit, RAY_LENGTH)) return false;
    range = hit.distance;
    normal = hit.normal;
    return true;
}

// Each ray runs from one centre to the other collider's near surface. With radii 0.3 and 0.25 and
// centres 0.5 apart, rB is 0.25 and rA is 0.2, so the overlap is 0.5 - 0.45 = 0.05. A negative
// value is the gap between them.
void WholeJostleColliderManager::LateUpdate() {
    for (auto& [a, list] : _colliderDict) {
        AnimalJostleCollider* jostleA = JostleOf(a.get());
        if (!jostleA) continue;
        for (const ColliderRef& b : list) {
            AnimalJostleCollider* jostleB = JostleOf(b.get());
            if (!jostleB) continue;
            glm::vec3 centreA = a->bounds().center, centreB = b->bounds().center;
            float distance = std::hypot(centreA.x - centreB.x, centreA.z - centreB.z);
            float rB = 0, rA = 0;
            glm::vec3 nB, nA;
            if (!RayCollider(b.get(), centreA, rB, nB) || !RayCollider(a.get(), centreB, rA, nA)) continue;
            float overlap = distance - (rB + rA);
            if (overlap <= 0.0f) continue;
            float lA = jostleA->GetLightness(), lB = jostleB->GetLightness();
            // Moving A (1.0) against standing B (0.3) gives A 1 / 1.3, about 0.77 of the overlap,
            // and B the other 0.23.
            float share = lA + lB > 0.0f ? lA / (lA + lB) : 0.5f;
            // nB is the normal on B's surface facing A, so it points A away from B; nA does the
            // same for B.
            jostleA->JostleImpulse(glm::vec3(nB.x * overlap * share, 0.0f, nB.z * overlap * share));
            jostleB->JostleImpulse(glm::vec3(nA.x * overlap * (1.0f - share), 0.0f, nA.z * overlap * (1.0f - share)));
        }
    }
    _colliderDict.clear();
}

}  // namespace Morvane
