#include "furniture/AnimalInteriorMove.h"

#include <memory>

#include "pet/mind/AnimalThinkBase.h"

namespace Morvane {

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
    auto waiting = std::make_shared<bool>(true);
    action([waiting] { *waiting = false; });
    while (*waiting) co_await engine::NextFrame();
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
    if (HasStayDeadline() || _autoTime < 0.0f) return;
    _autoDeadline = engine::Time::time() + _autoTime;
}

}  // namespace Morvane
