#pragma once
// AnimalMountCatTower: the cat climbs the tower level by level to a target level, rests there
// looking around, and when its time is up climbs down (from the top in one jump, from a lower
// level one level at a time) and walks back into the room. One climbing routine compares the
// level the cat is on with its target and runs one jump up, one jump down or a rest at a time;
// whatever ends or redirects the climb only changes the target, which never passes the top.
#include "furniture/AnimalInteriorMove.h"
#include "furniture/Interiors.h"

namespace Morvane {

class AnimalMountCatTower : public AnimalInteriorMove<Interior_CatTower> {
public:
    static constexpr float REST_MIN = 45.0f;
    static constexpr float REST_MAX = 60.0f;

    void SetAutomatic(std::function<void()> autoNotify) override;
    void MountStepUp() { _stepChange = 1; }
    void MountStepDown() { _stepChange = -1; }
    int CurrentStep() const { return _currentStep; }
    int TargetStep() const { return _targetStep; }
    bool IsStay() const { return _isStay; }
    int JumpsDown() const { return _jumpsDown; }

protected:
    void OnSetInterior() override;
    engine::Routine OnApproach() override { return OnMountTower(); }

private:
    using Action = AnimalAnimationCommon::Action;

    engine::Routine OnMountTower();
    engine::Routine OnJumpUp();
    engine::Routine OnStayTower();
    engine::Routine OnJumpDown();
    bool IsManual() const { return _autoTime < 0.0f; }
    glm::vec3 Step(int step) const { return _currentInterior->GetStepPosition(step, 1.0f); }

    int _currentStep = 0;
    int _targetStep = 0;
    int _stepChange = 0;
    bool _isStay = false;
    int _jumpsDown = 0;
};

}  // namespace Morvane
