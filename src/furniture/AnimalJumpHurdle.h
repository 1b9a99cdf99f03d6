#pragma once
// AnimalJumpHurdle: the pet walks round to the hurdle's start side, then jumps it back and forth
// (face it, wait, run up, jump, walk to the landing side's waiting point, turn), and after its
// play time walks off to the exit point of the side it is on.
#include "furniture/AnimalInteriorMove.h"
#include "furniture/Interiors.h"

namespace Morvane {

class AnimalJumpHurdle : public AnimalInteriorMove<Interior_Hurdle> {
public:
    static constexpr float PLAY_MIN = 15.0f;
    static constexpr float PLAY_MAX = 20.0f;

    void SetAutomatic(std::function<void()> autoNotify) override { SetAutomaticStay(std::move(autoNotify), PLAY_MIN, PLAY_MAX); }
    int CurrentIndex() const { return _currentIndex; }
    int Jumps() const { return _jumps; }

protected:
    void OnSetInterior() override;
    engine::Routine OnApproach() override { return OnApproachHurdle(); }

private:
    engine::Routine OnApproachHurdle();
    engine::Routine OnJumpHurdle(int next);
    engine::Routine OnJumpHurdleInternal();
    engine::Routine OnLeaveHurdle();
    glm::vec3 Step(int step) const { return _currentInterior->GetStepPosition(step, ModelScale()); }
    glm::vec3 StepUp(int step) const { return _currentInterior->GetStepUpPosition(step, ModelScale()); }

    bool _isJump = false;
    int _currentIndex = 0;
    bool _inNear = false;
    int _jumps = 0;
};

}  // namespace Morvane
