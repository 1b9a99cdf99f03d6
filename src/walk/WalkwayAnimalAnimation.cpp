/*
 * Drives the pet's neck with routines that share one handle, so a start first stops whichever is
 * running. Each routine waits for the animation driver, sets its neck settings once, then requests
 * directions frame by frame until the driver is gone. The look-around gets its directions from
 * random draws, the camera look from the camera's position.
 */
#include "walk/WalkwayAnimalAnimation.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "pet/body/animation/AnimalAnimationCommon.h"

namespace Morvane {

namespace {

const AnimationCommonStepSettingNeck kAroundNeck{0.05f, 0.05f, 0.04f, 0.5f, 0.1f};
const AnimationCommonStepSettingNeck kCameraNeck{0.05f, 0.05f, 0.04f, 0.0f, 0.1f};

}  // namespace

void WalkwayAnimalAnimation::StartAroundNeck() {
    StopAroundNeck();
    _neckControl = StartRoutine(OnAroundNeck());
}

void WalkwayAnimalAnimation::StartCameraNeck() {
    StopAroundNeck();
    _neckControl = StartRoutine(OnCameraNeck());
}

// Ends the camera look as well, since both use this handle. The last _aroundDirection stays until
// OnAroundNeck clears it at its next start.
void WalkwayAnimalAnimation::StopAroundNeck() {
    if (_neckControl) StopRoutine(_neckControl);
    _neckControl.reset();
    _aroundLooking = false;
}

bool WalkwayAnimalAnimation::AroundDecision(int decision, int axis, float value, glm::vec3& direction) {
    if (decision >= 75) {
        direction = glm::vec3(0.0f);
        return false;
    }
    // Only the drawn axis changes; the other keeps its value, so a look can be diagonal. With x at
    // 0.7, a value of 1.2 gives -1.0; another 1.2 on x then gives 1.0.
    float& component = axis < 50 ? direction.x : direction.y;
    // From the positive side the head swings to the negative one; from the middle or the
    // negative side it swings to the positive one.
    component = component >= 0.4f ? std::max(-value, -1.0f) : std::min(value, 1.0f);
    return true;
}

engine::Routine WalkwayAnimalAnimation::OnAroundNeck() {
    while (!_animalAnimation) co_await engine::NextFrame();
    _animalAnimation->NeckStepSetting = kAroundNeck;
    _aroundDirection = glm::vec3(0.0f);
    _aroundLooking = false;
    float timer = 0.0f;
    while (AnimalAnimationCommon* driver = _animalAnimation.get()) {
        timer -= engine::Time::deltaTime();
        if (timer < 0.0f) {
            int decision = engine::Random::Range(0, 100);
            int axis = decision < 75 ? engine::Random::Range(0, 100) : 0;
            float value = decision < 75 ? engine::Random::Range(0.4f, 1.4f) : 0.0f;
            _aroundLooking = AroundDecision(decision, axis, value, _aroundDirection);
            // A neutral draw leaves the timer below zero, so the next frame draws again; a look is
            // held for 1.4 to 2.5 seconds.
            if (_aroundLooking) timer = engine::Random::Range(1.4f, 2.5f);
        }
        if (_aroundLooking) driver->DoNeck(_aroundDirection);
        co_await engine::NextFrame();
    }
}

engine::Routine WalkwayAnimalAnimation::OnCameraNeck() {
    while (!_animalAnimation) co_await engine::NextFrame();
    _animalAnimation->NeckStepSetting = kCameraNeck;
    while (AnimalAnimationCommon* driver = _animalAnimation.get()) {
        // Without a main camera this frame makes no request, but the routine goes on.
        if (engine::Camera* camera = engine::Camera::main()) {
            glm::vec2 n = driver->GetNeckParameter(camera->transform()->position());
            driver->DoNeck(glm::vec3(n.x, n.y, 0.0f));
        }
        co_await engine::NextFrame();
    }
}

}  // namespace Morvane
