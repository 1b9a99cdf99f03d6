#pragma once
// AnimalTreadmill: the pet walks round to the treadmill's entry side, jumps onto the belt and
// walks or runs on it in place, its speed swelling and easing between 0.9 and 1.1 times its
// gait's speed while it creeps a little forwards and backwards; after its stay it slows down,
// walks off the belt's end, jumps down and goes back into the room.
#include "furniture/AnimalInteriorMove.h"
#include "furniture/Interiors.h"

namespace Morvane {

class AnimalTreadmill : public AnimalInteriorMove<Interior_Treadmill> {
public:
    static constexpr float STAY_MIN = 45.0f;
    static constexpr float STAY_MAX = 60.0f;
    static constexpr float CREEP = 0.15f;       // how far the aim leaves the centre (divided by scale)
    static constexpr float CREEP_STEP = 0.001f;  // how far the held position follows it per frame

    bool RunTypeFix = false;
    bool Running = false;

    void SetAutomatic(std::function<void()> autoNotify) override { SetAutomaticStay(std::move(autoNotify), STAY_MIN, STAY_MAX); }
    void ForceIdle() override;
    bool IsRun() const { return _isRun; }
    bool IsHeld() const { return _runKeep; }
    // The gait's speed at model scale 1 (the machine's belt speed).
    float GaitSpeed(bool running) const { return running ? _runSpeed : _walkSpeed; }

protected:
    engine::Routine OnApproach() override { return OnApproachTreadmill(); }
    engine::Routine OnGetOff() override { return OnLeaveTreadmill(); }
    void OnLateUpdate() override;

private:
    engine::Routine OnApproachTreadmill();
    engine::Routine OnKeepRunning();
    engine::Routine OnLeaveTreadmill();
    glm::vec3 Step(int step) const { return _currentInterior->GetStepPosition(step, GetFrontRangeScale()); }
    glm::vec3 StepUp(int step) const { return _currentInterior->GetStepUpPosition(step, GetFrontRangeScale()); }

    bool _isRun = false;
    glm::vec3 _keepPosition{0.0f};
    float _runSpeed = 1.5f;
    float _walkSpeed = 0.78f;
    bool _runKeep = false;
    bool _inNear = false;
};

}  // namespace Morvane
