#pragma once
// TouchCommunicationHands: the two hand models and two brush models of the touch mode. It places
// them where the touch rays met the pet, shows the hand (or the brush, in brush mode) of the side
// that strokes, hides the others, and fires the hands' animator triggers. The rule: a state
// change to the current state does nothing, and only an active model is a valid hand transform
// (none while idle). The models' materials of StandardDepthShader are copied per model when the
// component starts, so the models turn half transparent (idle) or opaque on their own.
#include <array>
#include <map>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"

namespace Morvane {

class TouchCommunicationHands : public engine::Behaviour {
public:
    enum class HandType { HAND_IDLE = 0, HAND_NORMAL = 1, HAND_TICKLING = 2, HAND_PICKING = 3, HAND_SHOUTED = 4, HAND_NONE = 5 };

    static constexpr float TRANSLUCENT_ALPHA = 0.5f;

    engine::Ref<engine::GameObject> LeftHand, RightHand, LeftBrush, RightBrush;
    std::string StandardDepthShader;  // the shader whose materials are copied per model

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
    // The model's own material copies (none for a model without materials of the shader).
    const std::vector<engine::MaterialPtr>& DepthMaterials(const engine::GameObject* model) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::array<engine::GameObject*, 4> Models() const { return {LeftHand.get(), RightHand.get(), LeftBrush.get(), RightBrush.get()}; }
    bool ChangeHandType(HandType type);
    void Show(bool leftHand, bool rightHand, bool leftBrush, bool rightBrush);
    void ShowSides(bool left, bool right);
    static void ChangeAnimaState(engine::Animator* animator, const char* trigger);
    void Trigger(const char* trigger);
    void CreateMaterials();
    void ChangeOpaqueTranslucent(const engine::GameObject* model, bool opaque);
    void ChangeAllOpaqueTranslucent(bool opaque);
    glm::vec3 SetHandForm(engine::GameObject* hand, engine::GameObject* brush, const glm::vec3& pos,
                          const glm::quat& rot, const glm::vec3& ofs, bool pick, const glm::vec3& pickTwist);

    engine::Ref<engine::Animator> _leftAnimator, _rightAnimator;
    std::map<const engine::GameObject*, std::vector<engine::MaterialPtr>> _handDepthMaterials;
    HandType _currentHandType = HandType::HAND_NONE;
    int _currentTicking = 0;
    bool _isBrush = false;
};

}  // namespace Morvane
