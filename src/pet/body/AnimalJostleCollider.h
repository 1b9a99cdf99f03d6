#pragma once
// Jostling: pets that walk into each other are pushed apart softly. Each pet carries the
// "JostleManager" template (an AnimalJostleColliderManager with trigger colliders that move under
// named bones when they start). Contacts between two pets' triggers are recorded by the one
// WholeJostleColliderManager; once per frame it measures each pair's overlap on the ground plane
// and gives each pet a share of the push-out, the larger share to the pet that gives way more
// readily (lightness 1 moving, 0.3 standing); each pet applies its accumulated push once a frame.
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace Morvane {

class AnimalJostleColliderManager : public engine::Behaviour {
public:
    static constexpr float MOVING_LIGHTNESS = 1.0f;
    static constexpr float STANDING_LIGHTNESS = 0.3f;
    static constexpr float MOVE_THRESHOLD = 0.007f;  // m on x or z since the last push

    float Lightness() const { return _lightness; }
    // Per axis x and z (y is never pushed): an empty axis takes the new value, an empty new value
    // keeps the stored one, the same sign keeps the larger magnitude, opposite signs average.
    void JostleImpulse(const glm::vec3& impulse);
    std::string GetAnimalName() const;
    const glm::vec3& impulse() const { return _impulse; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> _animal;
    glm::vec3 _impulse{0.0f};
    glm::vec3 _lastPos{0.0f};
    float _lightness = 1.0f;
};

class AnimalJostleCollider : public engine::Behaviour, public engine::PhysicsMessages {
public:
    std::string JointName;  // the bone it follows

    float GetLightness() const { return _manager ? _manager->Lightness() : 1.0f; }
    void JostleImpulse(const glm::vec3& impulse) {
        if (_manager) _manager->JostleImpulse(impulse);
    }
    bool IsSameManager(const AnimalJostleColliderManager* manager) const { return _manager.get() == manager; }

    void OnTriggerEnter(engine::Collider& other) override { Record(other); }
    void OnTriggerStay(engine::Collider& other) override { Record(other); }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Record(engine::Collider& other);
    engine::Ref<AnimalJostleColliderManager> _manager;
};

class WholeJostleColliderManager : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "WholeJostleColliderManager";
    static constexpr float RAY_LENGTH = 2.0f;

    // Created on first use on a hidden object kept across scene loads.
    static WholeJostleColliderManager* Instance();
    void RegisterCollide(engine::Collider* source, engine::Collider* target);
    // The horizontal ray from sourcePos (at col's centre height) towards col's centre: the
    // distance to col's surface and its normal there; false (0, zero) without a hit within 2 m.
    static bool RayCollider(engine::Collider* col, const glm::vec3& sourcePos, float& range, glm::vec3& normal);

    size_t RecordedCount() const { return _colliderDict.size(); }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    using ColliderRef = engine::Ref<engine::Collider>;
    std::vector<ColliderRef>* ListOf(engine::Collider* collider);
    static inline engine::Ref<WholeJostleColliderManager> _instance;
    std::vector<std::pair<ColliderRef, std::vector<ColliderRef>>> _colliderDict;
};

}  // namespace Morvane
