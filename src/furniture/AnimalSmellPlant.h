#pragma once
// AnimalSmellPlant: the pet walks to the plant and, for its stay, alternates between sniffing
// it and a seated pause in front of it.
#include "furniture/AnimalInteriorMove.h"
#include "furniture/Interiors.h"

namespace Morvane {

class AnimalSmellPlant : public AnimalInteriorMove<Interior_SmellPlant> {
public:
    static constexpr float STAY_MIN = 10.0f;
    static constexpr float STAY_MAX = 15.0f;

    bool ActionFix = false;
    bool ActionSmell = false;

    void SetAutomatic(std::function<void()> autoNotify) override { SetAutomaticStay(std::move(autoNotify), STAY_MIN, STAY_MAX); }
    bool IsStay() const { return _isStay; }

protected:
    engine::Routine OnApproach() override { return OnApproachPlant(); }
    engine::Routine OnGetOff() override { return OnLeavePlant(); }

private:
    engine::Routine OnApproachPlant();
    engine::Routine OnStayPlant();
    engine::Routine OnLeavePlant();

    bool _isStay = false;
};

}  // namespace Morvane
