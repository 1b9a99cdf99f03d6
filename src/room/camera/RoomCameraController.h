#pragma once
// A fixed room camera: a pivot turned within yaw and pitch bounds by drags, and the camera
// object dollied along its local z between 0 and the dolly distance by pinches. Its tuning
// comes from the room scene.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Component.h"

namespace Morvane {

class SwipeInput;
class PinchInOut;

class RoomCameraController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _parent;  // the pivot whose rotation is driven
    float _dollyDistance = 0.0f;
    float _yawMin = 0.0f, _yawMax = 0.0f;
    float _pitchMin = 0.0f, _pitchMax = 0.0f;
    float _moveSpeed = 0.0f;
    float _rotationSpeed = 0.0f;

    // One frame of pan, tilt and dolly; nothing before the camera has started.
    void Exec(const SwipeInput& swipe, const PinchInOut& pinch);
    void Exec(glm::vec2 dragDelta, float pinchDelta, float deltaTime);

    float Dolly() const { return _dolly; }
    float Yaw() const { return _yaw; }
    float Pitch() const { return _pitch; }

protected:
    void Start() override;

private:
    glm::quat _initRot{1, 0, 0, 0};
    float _dolly = 0.0f, _yaw = 0.0f, _pitch = 0.0f;
    bool _initialized = false;
};

}  // namespace Morvane
