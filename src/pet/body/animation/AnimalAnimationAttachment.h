#pragma once
// AnimalAnimationAttachment: the per-move add-on of the animation driver. Each move installs one
// on the pet once it has started (the driver replaces the previous one); features derive their
// own and put their set-up in OnStart, reaching the driver and the animator through the base.
// AnimalAnimationNeckAttachment turns the pet's head towards a target every frame.
// The rule: an attachment lives from its installation until the next move installs another.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"

namespace Morvane {

class AnimalAnimationCommon;

class AnimalAnimationAttachment : public engine::Behaviour {
public:
    AnimalAnimationCommon* AnimalAnimation() const { return _animalAnimation.get(); }
    engine::Animator* MyAnimator() const;

protected:
    void Start() override;
    virtual void OnStart() {}

    engine::Ref<AnimalAnimationCommon> _animalAnimation;
};

class AnimalAnimationNeckAttachment : public AnimalAnimationAttachment {
public:
    void StartNeckToMainCamera();
    void StartNeckToLocation(engine::Transform* attention);
    void StopNeck();
    // With noise the neck layer fades out while the looks go on, so the clip's own head shows.
    void SetNeckNoise(bool enable) { _neckWeightMax = enable ? 0.0f : 1.0f; }

private:
    engine::Routine LookRoutine(engine::Ref<engine::Transform> attention);

    engine::RoutineHandle _attentionRoutine;
    float _neckWeightMax = 1.0f;
};

}  // namespace Morvane
