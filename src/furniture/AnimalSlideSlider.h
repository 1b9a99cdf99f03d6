#pragma once
// AnimalSlideSlider: one visit to the slider per hand-over. A positive visit climbs the ladder,
// pauses on top and slides down; a negative one runs up the slide from its low end three to five
// times and slips back. Either way the pet then leaves by itself (the slider has no stay time).
#include "furniture/AnimalInteriorMove.h"
#include "furniture/Interiors.h"

namespace Morvane {

class AnimalSlideSlider : public AnimalInteriorMove<Interior_Slider> {
public:
    enum class SliderState : int { NONE = 0, CLIMB = 1, STAY = 2, SLIDE = 3 };

    bool DirectionFix = false;
    bool DirectionNegative = false;

    SliderState State() const { return _sliderState; }
    bool IsNegative() const { return _isNegative; }
    int Tries() const { return _tries; }

protected:
    engine::Routine OnApproach() override { return OnApproachSlider(); }
    engine::Routine OnGetOff() override { return OnLeaveSlider(); }

private:
    engine::Routine OnApproachSlider();
    engine::Routine OnPositive(bool leaving);
    engine::Routine OnNegative();
    engine::Routine OnLeaveSlider();
    int Side() const { return _isNegative ? 1 : 0; }

    SliderState _sliderState = SliderState::NONE;
    bool _isNegative = false;
    bool _inNear = false;
    int _tries = 0;
};

}  // namespace Morvane
