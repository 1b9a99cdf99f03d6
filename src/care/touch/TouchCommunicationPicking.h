#pragma once
// TouchCommunicationPicking: taking hold of the pet by both cheeks. Every frame the touch mode
// asks which cheeks are within reach of the hands; a picking started with StartPicking holds the
// cheek bones where the caller's functions put them (from the finger drag) after the animation,
// and EndPicking lets them go back to their rest pose. Nothing in the game starts a picking yet:
// the touch mode only keeps the candidates and ends a picking when the player leaves.
// The rule: while a picking runs the candidates stay as they were, and the touch mode does no
// other touch handling.
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace Morvane {

class TouchCommunicationPicking : public engine::Behaviour {
public:
    // Maps a rest position and a range vector (world space) to where the target is held.
    using PickNotify = std::function<glm::vec3(const glm::vec3& rest, const glm::vec3& range)>;
    static constexpr float CHEEK_RANGE = 0.07f;  // m, along z

    std::string LeftCheekName, RightCheekName;
    float PickingRange = 0.08f;  // m

    void SetCommunicationTarget(engine::GameObject* pet);
    void IsCheek(engine::Transform* left, engine::Transform* right, bool handheld);
    void CheckPickingTarget(engine::Transform* left, engine::Transform* right, bool handheld) {
        IsCheek(left, right, handheld);
    }
    bool IsPickingTarget() const { return _isPickCheek != 0; }
    // right: the left cheek is in reach; left: the right cheek is (the hands are crossed).
    void GetPickingCheekHand(bool& left, bool& right) const;
    void StartPicking(PickNotify leftNotify, PickNotify rightNotify);
    void EndPicking() { _pickingNow = false; }
    bool IsPickingNow() const { return _pickingNow; }
    int PickCheek() const { return _isPickCheek; }
    engine::Transform* LeftCheekTarget() const { return _leftCheekTarget.get(); }
    engine::Transform* RightCheekTarget() const { return _rightCheekTarget.get(); }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void FindCheeks();
    engine::Routine PickingCheek(PickNotify leftNotify, PickNotify rightNotify);

    engine::Ref<engine::Transform> _leftCheekTarget, _rightCheekTarget;
    engine::Ref<engine::GameObject> _targetAnimal;
    glm::vec3 _leftCheekPosition{0.0f}, _rightCheekPosition{0.0f};
    int _isPickCheek = 0;  // 1 left cheek, 2 right cheek, 3 both
    bool _pickingNow = false;
    bool _initialized = false;
};

}  // namespace Morvane
