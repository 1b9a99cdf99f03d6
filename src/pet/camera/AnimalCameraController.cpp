/*
 * Keeps a camera orbiting a target through a parent rig. Update turns input into angles and
 * UpdateCameraTrans places the rig on the target and the camera at its local offset; LateUpdate
 * then clamps the camera's world position and may write a new yaw, from which the next Update
 * continues. Init supplies the target and camera that Start needs to attach the camera. Terminate
 * hands the camera back to its former parent and disables the rig, after which Restart can take it
 * again.
 */
#include "pet/camera/AnimalCameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/PinchInOut.h"
#include "ui/SwipeInput.h"

namespace Morvane {

void AnimalCameraController::Init(engine::Transform* target, engine::Camera* camera) {
    _camera = camera;
    _target = target;
    _isTarget = true;
    _autoMode = false;
}

void AnimalCameraController::Start() {
    // The parent is recorded before Initialize moves the camera under the rig, so that Terminate
    // can restore it.
    if (_camera) _camParent = _camera->transform()->parent();
    Initialize();
}

void AnimalCameraController::Initialize() {
    if (!_camera) return;
    _camera->transform()->SetParent(transform(), true);
    CalcCameraParams();
    _camera->transform()->localRotation(glm::quat(1, 0, 0, 0));
}

void AnimalCameraController::Restart(engine::Transform* target, engine::Camera* camera) {
    // A running rig already holds the camera; going on would record the rig itself as the parent
    // to return to.
    if (enabled()) return;
    enabled(true);
    _pauseUpdate = false;
    _camera = camera;
    _target = target;
    _isTarget = true;
    _dolly = 1.0f;
    if (_camera) _camParent = _camera->transform()->parent();
    Initialize();
}

void AnimalCameraController::ReTarget(engine::Transform* target) {
    _target = target;
    _isTarget = true;
    CalcCameraParams();
    if (_camera) _camera->transform()->localRotation(glm::quat(1, 0, 0, 0));
}

void AnimalCameraController::Terminate() {
    if (_camera) _camera->transform()->SetParent(_camParent.get(), true);
    enabled(false);
    _pauseUpdate = false;
}

void AnimalCameraController::TrackValue(float value) {
    _trackValue = std::clamp(value, _limitMin.z, _limitMax.z);
}

void AnimalCameraController::CalcCameraParams() {
    if (!_target) return;
    // Half of the size change reaches the distance: with factor 3, a target scale of 1 gives 2 and
    // 0.5 gives 1.25.
    _distanceScale = (_target->localScale().x * _distanceFactor - 1.0f) * 0.5f + 1.0f;
    // The rig faces against the target's forward direction and the camera's default offset is
    // behind the rig, so the view starts in front of the pet. A target looking straight up or down
    // has no flat direction and gets yaw 0.
    glm::vec3 back = -_target->forward();
    back.y = 0.0f;
    const float yaw = glm::length(back) > 1e-6f ? engine::EulerAngles(engine::LookRotation(back)).y : 0.0f;
    _cameraEuler = {_limitXMax, yaw, 0.0f};
    UpdateCameraTrans();
}

void AnimalCameraController::Update() {
    glm::vec2 input;
    if (_autoMode) {
        input = {_autoRotSpeed, 0.0f};
    } else {
        // Left and right held together cancel out, and the drag is added to them.
        input.x = CameraRotateDelta.x - (CameraRotateCtrl.left ? 1.0f : 0.0f) + (CameraRotateCtrl.right ? 1.0f : 0.0f);
        input.y = CameraRotateDelta.y;
    }
    const float dt = engine::Time::deltaTime();
    _cameraEuler.y -= input.x * _rotSpeed * dt;
    _cameraEuler.x = std::clamp(_cameraEuler.x + input.y * _rotSpeed * dt, _limitXMin, _limitXMax);
    UpdateCameraTrans();
}

void AnimalCameraController::UpdateCameraTrans() {
    if (!_isTarget) return;
    if (!_target) {
        _isTarget = false;
        return;
    }
    transform()->SetPositionAndRotation(_target->position(), engine::Euler(_cameraEuler));
    // During a pause the rig still follows and turns, but the camera's local position is not
    // rewritten.
    if (!_pauseUpdate && _camera)
        _camera->transform()->localPosition(glm::vec3(_offset.x, _offset.y, _offset.z + _trackValue) * _distanceScale * _dolly);
}

void AnimalCameraController::LateUpdate() {
    if (!_camera || !_isTarget || !_target) return;
    engine::Transform* cam = _camera->transform();
    const glm::vec3 p = cam->position();
    const float x = std::clamp(p.x, _limitMin.x, _limitMax.x);
    const float z = std::clamp(p.z, _limitMin.y, _limitMax.y);
    // Touching the ceiling does not count as a hit, so it lowers the camera without turning the
    // yaw.
    const bool hit = x != p.x || z != p.z;
    if (!_pauseUpdate) {
        cam->position({x, std::min(p.y, _limitUpper), z});
        cam->localRotation(glm::quat(1, 0, 0, 0));
    }
    if (hit) {
        const glm::vec3 t = _target->position();
        // Yaw from the stopped camera to the target, in degrees: a camera at x 4, z 0 and a target
        // at x 3, z 0 give -90.
        _cameraEuler.y = std::atan2(t.x - x, t.z - z) * 57.29578f;
    }
}

void AnimalCameraController::OnDestroy() { engine::Log::Info("destroy animal camera"); }

void FeedPetCamera(AnimalCameraController* camera, const SwipeInput* swipe, const PinchInOut* pinch) {
    if (!camera) return;
    const bool pinching = pinch && pinch->IsInputing();
    camera->CameraRotateDelta = swipe && !pinching ? -swipe->Delta() * 20.0f : glm::vec2(0.0f);
    // The setter clamps the sum, so pinching beyond an end of the track does not build up.
    if (pinch) camera->TrackValue(camera->TrackValue() + pinch->Delta());
}

}  // namespace Morvane
