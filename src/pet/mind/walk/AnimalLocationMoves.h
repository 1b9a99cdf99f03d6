#pragma once
// Two moves that tie the pet to a place; neither ends by itself.
// - AnimalAttentionLocation: the pet stands idle, its head following a target object through the
//   neck attachment, and turns its body on the spot whenever the target lies more than 45
//   degrees off its facing.
// - AnimalApproachLocation: the pet walks at 0.4 to 0.7 m/s to a point, is slid onto it once it
//   has halted, and then every 7 to 15 s sniffs, nudges, shouts or does nothing, at random.
// Setting the same target or point again changes nothing; a new one restarts the routine.
#include <glm/vec3.hpp>

#include "engine/Transform.h"
#include "pet/body/motion/AnimalMoveCommon.h"

namespace Morvane {

class AnimalAttentionLocation : public AnimalMoveCommon {
public:
    void SetAttentionLocation(engine::Transform* attention);
    void AnimationAttachment() override { OnAnimationAttachment<AnimalAnimationNeckAttachment>(); }

    engine::Transform* AttentionLocation() const { return _attentionLocation.get(); }
    bool IsAttending() const { return _moveRoutine.IsRunning(); }

protected:
    engine::Routine OnAttentionLocation();

    engine::Ref<engine::Transform> _attentionLocation;
};

class AnimalApproachLocation : public AnimalMoveCommon {
public:
    enum class TouchActionType : int { IDLE = 0, SMELL, TOUCH, SHOUT, NUM };

    void SetApproachLocation(glm::vec3 approach);
    static TouchActionType LotteryTouchActionType();

    glm::vec3 ApproachLocation() const { return _approachLocation; }
    bool IsApproaching() const { return _moveRoutine.IsRunning(); }

protected:
    engine::Routine OnStopAndLeave() override;
    engine::Routine OnApproachLocation();
    engine::Routine Play(std::function<void(AnimalAnimationCommon&, AnimalAnimationCommon::Action)> call);

    glm::vec3 _approachLocation{0.0f};
};

}  // namespace Morvane
