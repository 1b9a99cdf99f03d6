#pragma once
// AnimalInteriorMove: the base of every pet move that uses a piece of furniture. It keeps the
// piece in use and the piece to go to next, and replaces the manager's way of leaving: LeaveMove
// only drops the next piece, and the behaviour's own leave routine takes the pet off the piece,
// walks it back into the room's active area, frees the piece and then reports that it has left.
// The rules: a piece this move drops is always released (also one still waiting as the next
// piece), and a stay time is turned into a deadline once, so a repeated SetAutomatic never makes
// the pet compare a duration with the clock.
#include <cmath>
#include <functional>

#include <glm/vec3.hpp>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "pet/body/motion/AnimalMoveCommon.h"
#include "save/AnimalDataAccessor.h"

namespace Morvane {

// The part of the furniture move that does not depend on the interior class.
class AnimalInteriorMoveBase : public AnimalMoveCommon {
public:
    static constexpr float ACTIVE_AREA_X = 1.8f;
    static constexpr float ACTIVE_AREA_Z = 2.8f;
    static constexpr float BACK_SPEED = 0.5f;

    // Whether the pet carries its mind (by default: an AnimalThinkBase on it); tests may replace it.
    static inline std::function<bool(const engine::GameObject*)> hasMind;

    static bool InActiveArea(glm::vec3 p) {
        return std::fabs(p.x) <= ACTIVE_AREA_X && std::fabs(p.z) <= ACTIVE_AREA_Z;
    }

    void SetAnimalAccessor(AnimalDataAccessorPtr accessor) { _animalAccessor = std::move(accessor); }
    // The base move's circling walk, except that an arrival callback answering with another point
    // keeps the pet circling about the point it was aiming at (the answer is not used).
    engine::Routine OnAroundTarget(glm::vec3 targetPos, glm::vec3 stepPos, float moveSpeed, float toleranceAngle,
                                   float toleranceRange, std::function<glm::vec3(glm::vec3)> arrivalNotify) override {
        return CircleAround(targetPos, stepPos, moveSpeed, toleranceAngle, toleranceRange, std::move(arrivalNotify),
                            AroundRebase::ToAimPoint);
    }
    virtual void SetAutomatic(std::function<void()> autoNotify) { _autoNotify = std::move(autoNotify); }
    virtual engine::Routine OnBacktoActiveArea(float moveSpeed);

    // A stay: SetAutomatic draws the duration, the use begins the deadline once.
    bool HasStayDeadline() const { return _autoDeadline >= 0.0f; }
    bool IsStayOver() const { return HasStayDeadline() && engine::Time::time() >= _autoDeadline; }

protected:
    // Starts `routine` as the behaviour routine. A routine that handed over to the next one
    // within its first step (a leave that found the pet in the active area already) has made that
    // one the behaviour routine itself, which is kept.
    void StartMove(engine::Routine routine) {
        engine::RoutineHandle started = StartRoutine(std::move(routine));
        if (started.IsRunning()) _moveRoutine = started;
    }
    // Waits frame by frame until the animation driver exists.
    engine::Routine WaitDriver();
    // Plays a driver action and waits until its state has been reached.
    engine::Routine PlayAction(std::function<void(AnimalAnimationCommon::Action)> action);
    // Plays a driver action when the pet has a driver (nothing otherwise).
    engine::Routine PlayIfDriver(std::function<void(AnimalAnimationCommon::Action)> action);
    // Sends the neck request `direction` every frame for `seconds`.
    engine::Routine HoldNeck(glm::vec3 direction, float seconds);
    // Counts `seconds` down by the frame time, starting in this frame.
    static engine::Routine WaitCountdown(float seconds);
    bool IsCat() const { return !_animalAccessor || _animalAccessor->Data().animal == Animal::Cat; }
    // The unsigned angle in degrees between the pet's facing and the direction to `point`.
    float AngleTo(glm::vec3 point) const;
    // A float drawn uniformly in [-1, 1] is below 0 (even odds).
    static bool CoinToss() { return engine::Random::Range(-1.0f, 1.0f) < 0.0f; }
    // Walks to `point` at `speed` with the stop compensation there.
    engine::Routine WalkToStop(glm::vec3 point, float speed);

    // The neck layer's maximum weight: saved (and set to 0) by a use that turns the head itself,
    // and given back only after it was saved.
    void SaveNeck();
    void RestoreNeck();
    // The look-around of a pet resting up on a piece: every 0.5 to 2.5 s, at even odds each, a
    // new horizontal look (size min(u, 1), u from hMin to 1.2, side hSign, or alternating in sign
    // with alternateH) and a new vertical one (size min(u, 1), u from 0.5 to 1.2, alternating in
    // sign, the first one down). StartAround replaces a running one.
    void StartAround(float hMin, float hSign, bool alternateH);
    void StopAround();

    bool PetHasMind() const;
    // Stores the notify and draws a stay of [min, max] s, unless a stay is already running.
    void SetAutomaticStay(std::function<void()> autoNotify, float min, float max);
    void BeginStay();

    AnimalDataAccessorPtr _animalAccessor;
    std::function<void()> _autoNotify;
    engine::RoutineHandle _aroundCoroutine;
    float _revertWeightMax = 0.0f;
    bool _neckSaved = false;
    float _autoTime = -1.0f;
    float _autoDeadline = -1.0f;

private:
    engine::Routine OnAroundGirth(float hMin, float hSign, bool alternateH);
};

template <class InteriorClass>
class AnimalInteriorMove : public AnimalInteriorMoveBase {
public:
    InteriorClass* CurrentInterior() const { return _currentInterior.get(); }
    InteriorClass* NextInterior() const { return _nextInterior.get(); }

    void SetInterior(InteriorClass* interior) {
        if (interior && interior == _currentInterior.get()) return;
        if (_nextInterior && _nextInterior.get() != interior) _nextInterior->Monopolized(false);
        _nextInterior = interior;
        if (interior) interior->Monopolized(true);
        OnSetInterior();
    }

    void LeaveMove(std::function<void()> leaveNotify) override {
        _leaveNotify = std::move(leaveNotify);
        SetInterior(nullptr);
    }

    void ForceIdle() override {
        StopRoutine(_moveRoutine);
        if (_currentInterior) {
            _currentInterior->ForceStop();
            _currentInterior->Monopolized(false);
        }
        if (_nextInterior) _nextInterior->Monopolized(false);
        _currentInterior = nullptr;
        _nextInterior = nullptr;
        AnimalMoveCommon::ForceIdle();
    }

protected:
    void OnDestroy() override {
        // A move removed without leaving (the manager's forced change) frees what it holds.
        if (_nextInterior) _nextInterior->Monopolized(false);
        AnimalInteriorMoveBase::OnDestroy();
    }

    // The furniture convention: restart the leave routine, which also starts the approach.
    virtual void OnSetInterior() {
        StopRoutine(_moveRoutine);
        StartMove(LeaveRoutine());
    }
    // Takes the pet off and away from the current piece (nothing by default).
    virtual engine::Routine OnGetOff() { co_return; }
    // Walks to the current piece and uses it; ends by calling LeaveMove(_autoNotify) when done.
    virtual engine::Routine OnApproach() { co_return; }

    engine::Routine LeaveRoutine() {
        if (_currentInterior) co_await OnGetOff();
        co_await OnBacktoActiveArea(BACK_SPEED);
        Release();
    }

    // The end of every leave: free the current piece, go on to the next one or report the leave.
    void Release() {
        if (_currentInterior) _currentInterior->Monopolized(false);
        _currentInterior = _nextInterior;
        _nextInterior = nullptr;
        if (_currentInterior) {
            StartMove(OnApproach());
        } else {
            _moveRoutine = {};
            if (auto notify = _leaveNotify) notify();
        }
    }

    // Leaves by itself with the mind's notify (the end of a use).
    void LeaveByItself() { LeaveMove(_autoNotify); }

    engine::Ref<InteriorClass> _currentInterior;
    engine::Ref<InteriorClass> _nextInterior;
};

}  // namespace Morvane
