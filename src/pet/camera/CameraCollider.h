#pragma once
// The camera's contact volume: it follows its parent's position each frame and hides a pet
// whose volume (marked by CameraColliderTarget) it is inside, showing it again on leaving.
#include "engine/Component.h"
#include "engine/physics/Collider.h"

namespace Morvane {

class AnimalController;

class CameraColliderTarget : public engine::Behaviour {
public:
    engine::Ref<AnimalController> _animalController;  // set in the pet template
};

class CameraCollider : public engine::Behaviour, public engine::PhysicsMessages {
public:
    void Parent(engine::Transform* parent) { _parent = parent; }

    void OnTriggerEnter(engine::Collider& other) override { SetTargetAlpha(other, 0.0f); }
    void OnTriggerExit(engine::Collider& other) override { SetTargetAlpha(other, 1.0f); }

protected:
    void Update() override;

private:
    static void SetTargetAlpha(engine::Collider& other, float alpha);
    engine::Ref<engine::Transform> _parent;
};

}  // namespace Morvane
