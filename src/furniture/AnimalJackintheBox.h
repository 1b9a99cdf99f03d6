#pragma once
// AnimalJackintheBox: the pet walks to the front of the box and watches it while the music box
// plays, with a small action now and then; when the lid springs open it may be startled, gets
// excited, shouts (a dog) or threatens (a cat), and leaves once the lid has closed again.
#include "furniture/AnimalInteriorMove.h"
#include "furniture/Interiors.h"

namespace Morvane {

class AnimalJackintheBox : public AnimalInteriorMove<Interior_JackintheBox> {
public:
    bool SurprisedFix = false;
    bool Surprised = false;

protected:
    void OnSetInterior() override;
    engine::Routine OnGetOff() override { co_return; }
    engine::Routine OnApproach() override { return OnApproachJackintheBox(); }

private:
    engine::Routine OnLeaveJackintheBox();
    engine::Routine OnApproachJackintheBox();
    engine::Routine OnStayFrontJackintheBox();
    engine::Routine OnOpenjackintheBox(float time);
    engine::Routine OnAttentionJackintheBox(glm::vec3 attention);
    engine::Routine OnIdleThen(std::function<void(AnimalAnimationCommon::Action)> action);
    void StopAttention();
    void RestartAttention();

    int _aroundIndex = 0;
    engine::RoutineHandle _attetionCoroutine;
    glm::vec3 _attention{0.0f};
};

}  // namespace Morvane
