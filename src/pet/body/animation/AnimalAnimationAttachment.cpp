/*
 * Gives a move's add-on access to the animation driver, and keeps the pet's head on a target by
 * sending the driver a neck request every frame.
 */
#include "pet/body/animation/AnimalAnimationAttachment.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "pet/body/animation/AnimalAnimationCommon.h"

namespace Morvane {

engine::Animator* AnimalAnimationAttachment::MyAnimator() const {
    AnimalAnimationCommon* driver = _animalAnimation.get();
    return driver ? driver->MyAnimator() : nullptr;
}

void AnimalAnimationAttachment::Start() {
    _animalAnimation = GetComponent<AnimalAnimationCommon>();
    OnStart();
}

void AnimalAnimationNeckAttachment::StartNeckToMainCamera() {
    engine::Camera* camera = engine::Camera::main();
    StartNeckToLocation(camera ? camera->transform() : nullptr);
}

void AnimalAnimationNeckAttachment::StartNeckToLocation(engine::Transform* attention) {
    // Two look routines at once would have their directions averaged by the driver, so the old one
    // is stopped first.
    StopNeck();
    _attentionRoutine = StartRoutine(LookRoutine(attention));
}

void AnimalAnimationNeckAttachment::StopNeck() {
    if (_attentionRoutine) StopRoutine(_attentionRoutine);
    _attentionRoutine.reset();
}

// Waits for Start to fetch the driver, so a look may be requested earlier; a null or vanished
// target ends the routine.
engine::Routine AnimalAnimationNeckAttachment::LookRoutine(engine::Ref<engine::Transform> attention) {
    while (!_animalAnimation) co_await engine::NextFrame();
    while (true) {
        AnimalAnimationCommon* driver = _animalAnimation.get();
        if (!attention || !driver) co_return;
        glm::vec2 look = driver->GetNeckParameter(attention->position());
        driver->DoNeck(glm::vec3(look.x, look.y, 0.0f));
        // Written every frame, so SetNeckNoise takes effect during a running look.
        driver->NeckStepSetting.WeightMax = _neckWeightMax;
        co_await engine::NextFrame();
    }
}

}  // namespace Morvane
