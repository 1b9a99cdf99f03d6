#pragma once
// AnimalJumpFurniture: the pet walks a furniture point's route, jumps up onto the point (the low
// or the high jump, as the route says, its landing corrected by the furniture attachment), stays
// there, then jumps down and walks the route back into the room.
#include "furniture/AnimalPerch.h"
#include "furniture/Interiors.h"

namespace Morvane {

class AnimalJumpFurniture : public AnimalPerch<Interior_Furniture> {
public:
    void AnimationAttachment() override;
    bool IsMounted() const { return _isMounted; }
    int CurrentPath() const { return _currentPath; }

protected:
    void OnSetInterior() override;
    engine::Routine OnApproach() override { return OnMountFurniture(); }

private:
    engine::Routine OnMountFurniture();
    engine::Routine OnLeaveFurniture();
    engine::Routine Jump(bool up);
    SmallInteriorRoute::JumpType Height() const;
    glm::vec3 StepUp(int step) const { return _currentInterior->GetStepUpPosition(step, ModelScale()); }

    bool _isMounted = false;
    int _currentPath = 0;
    glm::vec3 _jumpOffset{0.0f};
};

}  // namespace Morvane
