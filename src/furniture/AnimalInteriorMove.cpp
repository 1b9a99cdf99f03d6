/*
 * Supplies the steps that furniture moves are built from: walking back to the active area, waiting
 * for driver actions, neck control, the look-around and the stay timer. Most are routines that a
 * behaviour awaits inside its own, while the look-around runs beside it under its own handle and
 * must be stopped with StopAround.
 */
#include "furniture/AnimalInteriorMove.h"

#include <algorithm>
#include <memory>

#include "pet/mind/AnimalThinkBase.h"

namespace Morvane {

// The random point only gives a direction: the walk ends as soon as the pet is inside the area,
// not at the point. A pet already inside, or one without a mind, finishes without waiting a frame,
// so the leave can complete within its first step.
engine::Routine AnimalInteriorMoveBase::OnBacktoActiveArea(float moveSpeed) {
    if (!PetHasMind()) co_return;
    const glm::vec3 target(engine::Random::Range(-ACTIVE_AREA_X, ACTIVE_AREA_X), 0.0f,
                           engine::Random::Range(-ACTIVE_AREA_Z, ACTIVE_AREA_Z));
    SetSpeedAtMps(moveSpeed);
    while (PetHasMind()) {
        float range, angle;
        glm::vec3 cross;
        ToTargetParameter(target, range, angle, cross);
        SetTargetDirection(angle, cross.y < 0.0f);
        if (InActiveArea(transform()->position())) co_return;
        co_await engine::NextFrame();
    }
}

bool AnimalInteriorMoveBase::PetHasMind() const {
    if (hasMind) return hasMind(gameObject());
    return gameObject()->GetComponent<AnimalThinkBase>() != nullptr;
}

engine::Routine AnimalInteriorMoveBase::WaitDriver() {
    while (!_animalAnimation) co_await engine::NextFrame();
}

engine::Routine AnimalInteriorMoveBase::PlayAction(std::function<void(AnimalAnimationCommon::Action)> action) {
    // Shared with the callback, which may still fire after this routine has been stopped and its
    // locals are gone. If it fires at once, no frame is waited.
    auto waiting = std::make_shared<bool>(true);
    action([waiting] { *waiting = false; });
    while (*waiting) co_await engine::NextFrame();
}

engine::Routine AnimalInteriorMoveBase::PlayIfDriver(std::function<void(AnimalAnimationCommon::Action)> action) {
    if (_animalAnimation) co_await PlayAction(std::move(action));
}

engine::Routine AnimalInteriorMoveBase::HoldNeck(glm::vec3 direction, float seconds) {
    while (seconds > 0.0f) {
        if (_animalAnimation) _animalAnimation->DoNeck(direction);
        seconds -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

float AnimalInteriorMoveBase::AngleTo(glm::vec3 point) const {
    float range, angle;
    glm::vec3 cross;
    ToTargetParameter(point, range, angle, cross);
    return angle;
}

engine::Routine AnimalInteriorMoveBase::WalkToStop(glm::vec3 point, float speed) {
    SetCompensationStopPosition(point);
    co_await OnMoveTarget(point, speed, 0.0f, nullptr);
}

// Needs a RestoreNeck before the next save; a second save in a row would store the 0 set here as
// the weight to give back.
void AnimalInteriorMoveBase::SaveNeck() {
    if (!_animalAnimation) return;
    _revertWeightMax = _animalAnimation->NeckStepSetting.WeightMax;
    _neckSaved = true;
    _animalAnimation->NeckStepSetting.WeightMax = 0.0f;
}

void AnimalInteriorMoveBase::RestoreNeck() {
    if (_neckSaved && _animalAnimation) _animalAnimation->NeckStepSetting.WeightMax = _revertWeightMax;
    _neckSaved = false;
}

void AnimalInteriorMoveBase::StartAround(float hMin, float hSign, bool alternateH) {
    StopAround();
    _aroundCoroutine = StartRoutine(OnAroundGirth(hMin, hSign, alternateH));
}

void AnimalInteriorMoveBase::StopAround() {
    // The routine is stopped before the neck weight is restored, since it is the one that saved
    // it.
    if (_aroundCoroutine.IsRunning() || _aroundCoroutine.IsParked()) StopRoutine(_aroundCoroutine);
    _aroundCoroutine.reset();
    RestoreNeck();
}

engine::Routine AnimalInteriorMoveBase::OnAroundGirth(float hMin, float hSign, bool alternateH) {
    co_await WaitDriver();
    SaveNeck();
    auto next = [](float previous, float min) {
        // Capping at 1 makes full looks common: with min 0.5, draws from 1.0 to 1.2 all give 1,
        // about 29% of them. A previous value of 0 counts as positive, so the first result is
        // negative.
        const float size = std::min(engine::Random::Range(min, 1.2f), 1.0f);
        return previous < 0.0f ? size : -size;
    };
    float h = 0.0f;
    float v = 0.0f;
    float timer = engine::Random::Range(0.5f, 2.5f);
    while (true) {
        timer -= engine::Time::deltaTime();
        if (timer <= 0.0f) {
            if (CoinToss()) h = alternateH ? next(h, hMin) : hSign * std::min(engine::Random::Range(hMin, 1.2f), 1.0f);
            if (CoinToss()) v = next(v, 0.5f);
            timer = engine::Random::Range(0.5f, 2.5f);
        }
        if (_animalAnimation) _animalAnimation->DoNeck(glm::vec3(h, v, 0.0f));
        co_await engine::NextFrame();
    }
}

engine::Routine AnimalInteriorMoveBase::WaitCountdown(float seconds) {
    while (true) {
        seconds -= engine::Time::deltaTime();
        if (seconds <= 0.0f) co_return;
        co_await engine::NextFrame();
    }
}

void AnimalInteriorMoveBase::SetAutomaticStay(std::function<void()> autoNotify, float min, float max) {
    _autoNotify = std::move(autoNotify);
    if (HasStayDeadline()) return;  // a stay is running: keep its deadline
    _autoTime = engine::Random::Range(min, max);
}

void AnimalInteriorMoveBase::BeginStay() {
    // Does nothing when no time was drawn (_autoTime is still -1) or a deadline exists. A draw of
    // 12.5 begun at clock time 100 ends at 112.5.
    if (HasStayDeadline() || _autoTime < 0.0f) return;
    _autoDeadline = engine::Time::time() + _autoTime;
}

}  // namespace Morvane
