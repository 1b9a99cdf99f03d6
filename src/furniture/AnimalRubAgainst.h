#pragma once
// AnimalRubAgainst: the pet walks round to a spot at one end of the cage's front, sidles along
// it and rubs its flank against the cage again and again, then goes back into the room. The
// cage stands at a fixed place of the room, so every point is in room coordinates round it.
// The mind never offers the cage (it is never usable); a feature may install the move directly.
#include "furniture/AnimalInteriorMove.h"
#include "furniture/Interiors.h"

namespace Morvane {

class AnimalRubAgainst : public AnimalInteriorMove<Interior_Cage> {
public:
    enum class RubLocationType : int { Type_Front = 0, Type_SideLeft = 1, Type_SideRight = 2 };
    static constexpr float STAY_MIN = 5.0f;
    static constexpr float STAY_MAX = 10.0f;
    static inline const glm::vec3 CAGE_CENTRE{0.0f, 0.0f, -5.2f};

    bool LocationFix = false;
    bool DirectionRight = false;

    void SetAutomatic(std::function<void()> autoNotify) override { SetAutomaticStay(std::move(autoNotify), STAY_MIN, STAY_MAX); }
    float GetMoveDirectionLimit() override { return _isDirectionLimit ? 0.49f : 1.0f; }
    glm::vec3 CagePosition() const { return _cagePosition; }
    bool IsRubAction() const { return _isRubAction; }
    bool IsRubSideRight() const { return _RubSideRight; }
    int Rubs() const { return _rubs; }

protected:
    void OnSetInterior() override;
    engine::Routine OnApproach() override { return OnApproachCage(); }
    engine::Routine OnGetOff() override;

private:
    engine::Routine OnApproachCage();
    engine::Routine OnRub();

    glm::vec3 _cagePosition{0.0f};
    bool _RubSideRight = false;
    RubLocationType _rubLocationType = RubLocationType::Type_Front;
    bool _nearCage = false;
    bool _isDirectionLimit = false;
    bool _isRubAction = false;
    int _rubs = 0;
};

}  // namespace Morvane
