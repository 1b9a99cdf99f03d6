/*
 * Turns breed settings and input into a camera pose. SetParameter picks the breed's limits,
 * ResetCamera or the move routine sets the offset and angles, and LateUpdate collects the drag and
 * pinch and hands them to Apply, which writes the transforms. The routine and Apply share
 * _offsetPos and _offsetRot, so a move becomes visible through Apply. SetParameter has to run
 * before ResetCamera or StartMove, which otherwise leave the pose as it is.
 */
#include "pet/camera/OffsetRotationCamera.h"

#include <algorithm>

#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "save/AnimalDataAccessor.h"
#include "ui/PinchInOut.h"
#include "ui/SwipeInput.h"

namespace Morvane {

void OffsetRotationCamera::Init(engine::GameObject* input) {
    _camera = engine::Camera::main();
    if (_camera) {
        engine::Transform* cam = _camera->transform();
        _srcParent = cam->parent();
        cam->SetParent(transform(), false);
        _camera->fieldOfView = 60.0f;
        cam->SetLocalPositionAndRotation(_cameraOffsetPos, glm::quat(1, 0, 0, 0));
    }
    if (input) {
        _swipe = input->GetComponent<SwipeInput>();
        _pinch = input->GetComponent<PinchInOut>();
    }
}

void OffsetRotationCamera::SetParameter(const RotationCameraParameter& parameter, const AnimalDataAccessor& animal) {
    SetParameter(parameter, animal.Data().typeInAnimal);
}

void OffsetRotationCamera::SetParameter(const RotationCameraParameter& parameter, int typeInAnimal) {
    CameraParameter = &parameter;
    _animalType = typeInAnimal;
    // at() throws std::out_of_range for a breed without an entry; a negative index turns into a
    // huge size_t and throws as well.
    const size_t t = static_cast<size_t>(typeInAnimal);
    _rotateSpeed = parameter.RotateSpeed;
    _rotXLimit = parameter.RotXLimit.at(t);
    _cameraOffsetPos = {0.0f, 0.0f, parameter.Distance.at(t)};
    _cameraDistanceLimit = parameter.DistanceLimit.at(t);
}

glm::vec3 OffsetRotationCamera::PoseAt(const std::vector<glm::vec3>& list) const {
    return list.at(static_cast<size_t>(_animalType));
}

void OffsetRotationCamera::ResetCamera(bool preview) {
    // A move still running would overwrite the pose set here on its next step.
    StopRoutine(_move);
    if (!CameraParameter) return;
    _offsetPos = PoseAt(preview ? CameraParameter->PreviewPos : CameraParameter->RelativePos);
    _offsetRot = PoseAt(preview ? CameraParameter->PreviewRot : CameraParameter->RelativeRot);
}

void OffsetRotationCamera::StartMove(bool preview, const glm::vec3& extraRotation) {
    StopRoutine(_move);
    if (CameraParameter) _move = StartRoutine(MoveAnimation(preview, extraRotation));
}

engine::Routine OffsetRotationCamera::MoveAnimation(bool preview, glm::vec3 extraRotation) {
    const RotationCameraParameter& p = *CameraParameter;
    // Starting from the current offsets lets a move that replaces another continue without a jump.
    const glm::vec3 startPos = _offsetPos;
    const glm::quat startRot = engine::Euler(_offsetRot);
    const glm::vec3 goalPos = PoseAt(preview ? p.PreviewPos : p.RelativePos);
    const glm::quat goalRot = engine::Euler(extraRotation + PoseAt(preview ? p.PreviewRot : p.RelativeRot));
    float progress = 0.0f;
    while (progress < 1.0f) {
        progress += engine::Time::deltaTime() * p.MoveSpeed;
        // progress may overshoot 1, but smoothstep clamps it. With MoveSpeed 2, progress is 0.25
        // after 0.125 s and s is about 0.156.
        const float s = glm::smoothstep(0.0f, 1.0f, progress);
        // Each step is computed from the start pose, so turns that Apply adds during the move do
        // not accumulate.
        _offsetPos = glm::mix(startPos, goalPos, s);
        _offsetRot = engine::EulerAngles(glm::lerp(startRot, goalRot, s));
        co_await engine::NextFrame();
    }
    _offsetPos = goalPos;
    _offsetRot = engine::EulerAngles(goalRot);
}

void OffsetRotationCamera::LateUpdate() {
    std::optional<glm::vec2> drag;
    if (_swipe && !(_pinch && _pinch->IsInputing())) drag = _swipe->Delta();
    std::optional<float> pinch;
    if (_pinch) pinch = _pinch->Delta();
    Apply(drag, pinch);
}

void OffsetRotationCamera::Apply(std::optional<glm::vec2> drag, std::optional<float> pinch) {
    if (!_target) return;
    engine::Transform* target = _target->transform();
    transform()->position(target->position() + _offsetPos);
    if (InputEnable && drag) {
        _offsetRot.y += drag->x * _rotateSpeed.x;
        // With speed 20, limits 15 to 30 and pitch 26, a drag of -0.3 gives 32 and is held at 30.
        // The clamp runs only with a drag, so a pose outside the limits stays until then.
        _offsetRot.x = std::clamp(_offsetRot.x - drag->y * _rotateSpeed.y, _rotXLimit.x, _rotXLimit.y);
    }
    transform()->eulerAngles({_offsetRot.x, _offsetRot.y + target->eulerAngles().y, _offsetRot.z});
    if (InputEnable && pinch)
        _cameraOffsetPos.z = std::clamp(_cameraOffsetPos.z + *pinch, _cameraDistanceLimit.x, _cameraDistanceLimit.y);
    if (_camera) _camera->transform()->SetLocalPositionAndRotation(_cameraOffsetPos, glm::quat(1, 0, 0, 0));
}

void OffsetRotationCamera::Terminate() {
    // A camera still under this rig is handed back before the rig's object is destroyed; one that
    // has been moved to another parent is left there.
    if (_camera && _camera->transform()->parent() == transform()) {
        _camera->transform()->SetParent(_srcParent.get(), true);
        _camera.reset();
    }
    engine::Object::Destroy(gameObject());
}

}  // namespace Morvane
