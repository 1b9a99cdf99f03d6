#pragma once
// TouchCommunicationAttachment: the animation attachment the pet wears while it is stroked or
// brushed. It turns the touch reactions into body language over the stance animation: a body
// twist (the animator floats "TouchBodyLR", "TouchBodyUD", "TouchBodyFB", leaning by how far the
// stroke has travelled since it began), a gaze at the camera that returns 3 s after the last neck
// request, neck / face / tail requests passed on to the animation driver, and a shout turn.
// The rule: while an idle action ("noise" animation) plays every request is ignored and the twist
// and the gaze are frozen.
// TouchCommunicationAnime holds the pet while it is stroked and installs the attachment;
// TouchCommunicationApproach walks the pet up to the player.
#include <functional>

#include <glm/vec3.hpp>

#include "pet/body/animation/AnimalAnimationAttachment.h"
#include "pet/body/animation/AnimalAnimationCommon.h"
#include "pet/body/motion/AnimalMoveCommon.h"

namespace Morvane {

class TouchCommunicationAttachment : public AnimalAnimationAttachment {
public:
    AnimationCommonStepSetting TwistStepSetting{0.1f, 0.1f};
    bool OculogyricCamera = true;

    void DoNeck(glm::vec3 direction);
    void DoTwist(glm::vec3 direction);
    void DoFeeling(float face, float tail);
    void SetPlayNoiseAnimation(bool noise);
    void SetReactionReflection(bool neck, bool leg);
    void SetStrokeBody(bool stroke) { _strokeBody = stroke; }
    void OnShout(std::function<void()> finishNotify);

    bool IsNoiseAnimation() const { return _isNoiseAnimation; }
    bool IsNeckControl() const { return _isNeckControl; }
    bool IsLegupControl() const { return _isLegupControl; }
    bool IsShouting() const { return _shouting; }
    glm::vec3 TwistValue() const { return _twistValue; }
    int ControlTwist() const { return _controlTwist; }

    bool _strokeBody = false;

protected:
    void OnStart() override;

private:
    engine::Routine TwistRoutine();
    engine::Routine OculogiricRoutine();
    engine::Routine ShoutRoutine(std::function<void()> finishNotify);

    engine::RoutineHandle _oculogiricControl;
    engine::RoutineHandle _twistControl;
    bool _oculogiricFlag = false;
    bool _isNoiseAnimation = false;
    bool _isNeckControl = true;
    bool _isLegupControl = true;
    int _controlTwist = 0;
    glm::vec3 _twistValue{0.0f};
    bool _shouting = false;
};

class TouchCommunicationAnime : public AnimalMoveCommon {
public:
    void AnimationAttachment() override { OnAnimationAttachment<TouchCommunicationAttachment>(); }
    TouchCommunicationAttachment* GetAnimationAttachment() const;
};

class TouchCommunicationApproach : public AnimalMoveCommon {
public:
    // Walks at mps toward targetPos (a pounce brakes hard within nearRange; otherwise the pet stops
    // where its stop estimate plus nearRange reaches the target), turns to the main camera, then
    // calls finishNotify. A speed of 0 or less only waits until the pet stands still.
    engine::Routine OnStartApproach(glm::vec3 targetPos, bool pounce, float mps, float nearRange,
                                    std::function<void()> finishNotify);
    void StartApproach(glm::vec3 targetPos, bool pounce, float mps, float nearRange,
                       std::function<void()> finishNotify);
};

void RegisterTouchCommunicationAnimationTypes();

}  // namespace Morvane
