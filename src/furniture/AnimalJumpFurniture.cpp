/*
 * Moves the pet along a route by one index, _currentPath, which counts up while mounting and back
 * down while leaving, so a visit broken off part way returns from the point it had reached.
 * _isMounted decides whether leaving begins with a jump down. Both directions share Jump, which
 * picks the animation and the landing correction from the route's height. The offset for the
 * upward correction has to be measured at the take-off spot before the jump starts.
 */
#include "furniture/AnimalJumpFurniture.h"

#include "furniture/AnimalAnimationFurnitureAttachment.h"

namespace Morvane {

using Type = SmallInteriorRoute::JumpType;
using Direction = SmallInteriorRoute::JumpDirection;

void AnimalJumpFurniture::AnimationAttachment() { OnAnimationAttachment<AnimalAnimationFurnitureAttachment>(); }

void AnimalJumpFurniture::OnSetInterior() {
    StopAround();
    StopRoutine(_moveRoutine);
    StartMove(OnLeaveFurniture());
}

// A missing piece or route counts as Ground, which makes Jump return at once; any other result
// therefore proves that both pointers are set.
Type AnimalJumpFurniture::Height() const {
    SmallInteriorRoute* route = _currentInterior ? _currentInterior->Route() : nullptr;
    return route ? route->JumpHeight() : Type::Ground;
}

// One jump by the route's height, its landing corrected by the attachment once its state has
// been reached; ends when the jump's state has been left.
engine::Routine AnimalJumpFurniture::Jump(bool up) {
    const Type height = Height();
    if (height == Type::Ground) co_return;
    SmallInteriorRoute* route = _currentInterior->Route();
    const glm::vec3 offset = _jumpOffset;
    const float rate = route->AdjustFrontRate();
    auto* attachment = dynamic_cast<AnimalAnimationFurnitureAttachment*>(AnimalAnimationAttachment());
    // Captures copies, since the animation calls it later, during the jump. Without a furniture
    // attachment it does nothing and the jump plays uncorrected.
    auto adjust = [attachment, up, height, offset, rate] {
        if (!attachment) return;
        if (height == Type::High) {
            if (up) attachment->JumpupWindow(offset, rate);
            else attachment->JumpdownWindow();
        } else {
            if (up) attachment->JumpupCatTower(offset, rate);
            else attachment->JumpdownCatTower();
        }
    };
    const Direction dir = route->JumpDir();
    // Right gives 1, Left gives -1 and a straight jump 0; only the high jump up uses it.
    const float leftRight = dir == Direction::Right ? 1.0f : dir == Direction::Left ? -1.0f : 0.0f;
    co_await PlayAction([this, up, height, adjust, leftRight](Action done) {
        if (height == Type::High) {
            if (up) _animalAnimation->OnCatWindowUp(leftRight, adjust, done);
            else _animalAnimation->OnCatWindowDown(adjust, done);
        } else {
            if (up) _animalAnimation->OnCatTowerUp(adjust, done);
            else _animalAnimation->OnCatTowerDown(1, adjust, done);
        }
    });
}

engine::Routine AnimalJumpFurniture::OnMountFurniture() {
    co_await WaitDriver();
    glm::vec3 p = StepUp(_currentPath);
    StopAround();
    co_await WalkToStop(p, 0.5f);
    // Leaves _currentPath equal to the step count: with three steps the pet walks to 0, 1 and 2,
    // and the index ends at 3.
    for (++_currentPath; _currentPath < _currentInterior->GetMaxStep(); ++_currentPath)
        co_await WalkToStop(StepUp(_currentPath), 0.5f);
    const glm::vec3 top = _currentInterior->GetStepPosition(0, ModelScale());
    // Taken after the walk has stopped, as it is the distance still to be covered from where the
    // pet really stands.
    _jumpOffset = top - transform()->position();
    co_await OnTurnTarget(top, 5.0f, nullptr);
    // Set before the jump, so that a leave arriving in the middle of it still takes the way down.
    _isMounted = true;
    const Type height = Height();
    const bool turn = height == Type::Low ||
                      (height == Type::High && _currentInterior->Route()->JumpDir() == Direction::Straight);
    co_await Jump(true);
    // Past the route's end the route gives its last point, the take-off spot.
    if (turn) co_await OnTurnTarget(StepUp(_currentPath), 5.0f, nullptr);
    StartMove(OnStay());
}

engine::Routine AnimalJumpFurniture::OnLeaveFurniture() {
    co_await WaitDriver();
    StopAround();
    if (_isMounted) {
        co_await PlayAction([this](Action done) { _animalAnimation->OnIdle(done); });
        _isMounted = false;
        co_await Jump(false);
        // This extra step back makes up for the index standing one past the last point after
        // mounting. With three steps, 3 becomes 2 here and 1 below: the pet lands by point 2,
        // walks to 1 and then to 0.
        --_currentPath;
    }
    --_currentPath;
    if (_currentInterior) {
        co_await WalkToStop(StepUp(_currentPath), 0.5f);
        while (--_currentPath >= 0) co_await WalkToStop(_currentInterior->GetStepDownPosition(_currentPath, ModelScale()), 0.5f);
    }
    co_await OnBacktoActiveArea(BACK_SPEED);
    Release();
}

}  // namespace Morvane
