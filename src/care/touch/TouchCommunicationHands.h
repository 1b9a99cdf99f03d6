#pragma once
// TouchCommunicationHands: the two hand models and two brush models of the touch mode. It places
// them where the touch rays met the pet, shows the hand (or the brush, in brush mode) of the side
// that strokes, hides the others, and fires the hands' animator triggers. The rule: a state
// change to the current state does nothing, and only an active model is a valid hand transform
// (none while idle).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

namespace Morvane {

class TouchCommunicationHands : public engine::Behaviour {
public:
    enum class HandType { HAND_IDLE = 0, HAND_NORMAL = 1, HAND_TICKLING = 2, HAND_PICKING = 3, HAND_SHOUTED = 4, HAND_NONE = 5 };

    engine::Ref<engine::GameObject> LeftHand, RightHand, LeftBrush, RightBrush;

    void SetCommunicationTarget(engine::GameObject* pet);
    void GetHandTransform(engine::Transform*& left, engine::Transform*& right) const;
    bool GetValidHandTransform(engine::Transform*& transform) const;
    glm::vec3 SetLeftHandForm(const glm::vec3& pos, const glm::quat& rot, const glm::vec3& ofs, bool pick);
    glm::vec3 SetRightHandForm(const glm::vec3& pos, const glm::quat& rot, const glm::vec3& ofs, bool pick);

    void OnIdle(bool both);
    void OnStrokeNormal(bool right);
    void OnTickling(bool right);
    void OnPicking();
    void OnShouted(bool both);
    void OnNone();
    void SetBrush(bool brush);
    bool IsBrush() const { return _isBrush; }
    HandType CurrentHandType() const { return _currentHandType; }

protected:
    void Start() override;

private:
    bool ChangeHandType(HandType type);
    void Show(bool leftHand, bool rightHand, bool leftBrush, bool rightBrush);
    void ShowSides(bool left, bool right);
    static void ChangeAnimaState(engine::Animator* animator, const char* trigger);
    void Trigger(const char* trigger);
    glm::vec3 SetHandForm(engine::GameObject* hand, engine::GameObject* brush, const glm::vec3& pos,
                          const glm::quat& rot, const glm::vec3& ofs, bool pick, const glm::vec3& pickTwist);

    engine::Ref<engine::Animator> _leftAnimator, _rightAnimator;
    HandType _currentHandType = HandType::HAND_NONE;
    int _currentTicking = 0;
    bool _isBrush = false;
};

}  // namespace Morvane
