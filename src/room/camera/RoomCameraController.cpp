/*
 * Adds up drag and pinch input into clamped yaw, pitch and dolly values and writes them to the
 * pivot and the camera's local z. Start must have stored the pivot's rotation first.
 */
#include "room/camera/RoomCameraController.h"

#include <algorithm>

#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/PinchInOut.h"
#include "ui/SwipeInput.h"

namespace Morvane {

void RoomCameraController::Start() {
    if (_parent) _initRot = _parent->rotation();
    _initialized = true;
}

void RoomCameraController::Exec(const SwipeInput& swipe, const PinchInOut& pinch) {
    Exec(swipe.Delta(), pinch.Delta(), engine::Time::deltaTime());
}

void RoomCameraController::Exec(glm::vec2 d, float pinchDelta, float dt) {
    if (!_initialized) return;
    _dolly = std::clamp(_dolly + _moveSpeed * (pinchDelta * _moveSpeed * 10.0f) * dt, 0.0f, _dollyDistance);
    _yaw = std::clamp(_yaw + d.x * _rotationSpeed * dt * 30.0f, _yawMin, _yawMax);
    _pitch = std::clamp(_pitch - d.y * _rotationSpeed * dt * 30.0f, _pitchMin, _pitchMax);
    glm::vec3 local = transform()->localPosition();
    local.z = _dolly;
    transform()->localPosition(local);
    // The angles are added to the stored start rotation, not the current one, so the running
    // totals are not applied again each frame.
    if (_parent) _parent->eulerAngles(engine::EulerAngles(_initRot) + glm::vec3(_pitch, _yaw, 0.0f));
}

}  // namespace Morvane
