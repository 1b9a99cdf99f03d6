#pragma once
// AnimalCatScratcher: the cat walks to the front of the post and either pauses there with its
// head raised or walks round to a side with its head turned to the post, then stands up and
// scratches; on leaving it drops back to all fours, sits a moment and goes back into the room.
#include "furniture/AnimalInteriorMove.h"
#include "furniture/Interiors.h"

namespace Morvane {

class AnimalCatScratcher : public AnimalInteriorMove<Interior_CatScratcher> {
public:
    static constexpr float STAY_MIN = 10.0f;
    static constexpr float STAY_MAX = 15.0f;
    static constexpr float ATTENTION_HEIGHT = 0.3f;  // the cat looks at this point above the post

    bool ActionFix = false;
    bool AroundScratcher = false;

    void SetAutomatic(std::function<void()> autoNotify) override { SetAutomaticStay(std::move(autoNotify), STAY_MIN, STAY_MAX); }
    bool IsScratch() const { return _isScratch; }
    bool IsAround() const { return _isAround; }

protected:
    void OnSetInterior() override;
    engine::Routine OnApproach() override { return OnApproachScratcher(); }
    engine::Routine OnGetOff() override { return OnLeaveScratcher(); }

private:
    engine::Routine OnApproachScratcher();
    engine::Routine OnStayScratcher();
    engine::Routine OnAttention(glm::vec3 post);
    engine::Routine OnLeaveScratcher();
    void StopAttention();

    engine::RoutineHandle _attetionCoroutine;
    bool _isScratch = false;
    bool _isAround = false;
};

}  // namespace Morvane
