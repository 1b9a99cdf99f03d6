#pragma once
// AnimalEnterCardboard: the cat walks up to the box (sometimes circling it first), looks
// around, jumps in and turns to face out, then changes between standing, sitting (with a lick),
// sleeping and lying down; its stay ends only at a time-out in the standing pose after its
// deadline. On leaving it sits up, looks into the box, jumps out and sometimes stretches.
#include "furniture/AnimalInteriorMove.h"
#include "furniture/Interiors.h"

namespace Morvane {

class AnimalEnterCardboard : public AnimalInteriorMove<Interior_Cardboard> {
public:
    static constexpr float STAY_MIN = 45.0f;
    static constexpr float STAY_MAX = 60.0f;
    enum Pose : int { STAND = 0, SIT = 1, SLEEP = 2, LIE = 3 };

    bool ApproachFix = false;
    bool AroundFix = false;
    bool StayFix = false;
    int StayPattern = 0;
    bool ExitFix = false;
    bool StretchFix = false;

    void SetAutomatic(std::function<void()> autoNotify) override { SetAutomaticStay(std::move(autoNotify), STAY_MIN, STAY_MAX); }
    // A pose draw (StayPattern when fixed), 0 to 3.
    int DrawPose() const;
    bool IsEnter() const { return _isEnter; }
    bool IsAction() const { return _isAction; }
    int CurrentPose() const { return _pose; }

protected:
    engine::Routine OnApproach() override { return OnApproachCardboard(); }
    engine::Routine OnGetOff() override { return OnLeaveCardboard(); }

private:
    using Action = AnimalAnimationCommon::Action;

    engine::Routine OnApproachCardboard();
    engine::Routine OnPopIn(bool fixed);
    engine::Routine OnAround();
    engine::Routine OnStay();
    engine::Routine PlayPose(int pose, bool sitUp);
    engine::Routine OnLeaveCardboard();
    glm::vec3 Front() const { return _currentInterior->GetStepUpPosition(0, 1.0f); }

    bool _isEnter = false;
    bool _isAction = false;
    int _pose = STAND;
};

}  // namespace Morvane
