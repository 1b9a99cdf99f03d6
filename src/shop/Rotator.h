#pragma once
// Rotator: the preview's turntable. Each frame the accumulated turn grows by RotSpeed degrees per
// second, and the target takes its parent's rotation turned by that much about the vertical axis
// through the target's local point -Offset, which stays where it is. The accumulated turn is kept
// when the target changes, so a new model starts at the current angle.
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace Morvane {

class Rotator : public engine::Behaviour {
public:
    static constexpr float ROT_DEFAULT = -45.0f;

    void RotSpeed(float speed) { _rotSpeed = speed; }
    float RotSpeed() const { return _rotSpeed; }
    void Offset(const glm::vec3& offset) { _offset = offset; }
    const glm::vec3& Offset() const { return _offset; }
    float AddVal() const { return _addVal; }
    // The pose is applied at once.
    void SetRotateTarget(engine::Transform* target);

protected:
    void Update() override;

private:
    void UpdatePose();

    float _rotSpeed = ROT_DEFAULT;
    float _addVal = 0.0f;
    engine::Ref<engine::Transform> _targetTrans;
    glm::vec3 _offset{0.0f};
};

}  // namespace Morvane
