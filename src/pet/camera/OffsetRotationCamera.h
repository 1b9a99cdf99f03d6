#pragma once
// The per-breed orbit rig of the dress-up, stencil and voice screens: the rig sits at an offset
// from the pet and keeps its angles relative to the pet's yaw; drags turn it (pitch within the
// breed's limits), pinches move the camera along the rig's z within the breed's limits. A pose
// change between the normal and the preview pose eases over 1 / MoveSpeed seconds.
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "pet/camera/RotationCameraParameter.h"

namespace Morvane {

class SwipeInput;
class PinchInOut;
class AnimalDataAccessor;

class OffsetRotationCamera : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _target;
    int _animalType = 0;
    glm::vec2 _rotateSpeed{20.0f, 20.0f};
    glm::vec3 _offsetPos{0.0f, -0.2f, 0.0f};
    glm::vec3 _offsetRot{26.0f, 220.0f, 0.0f};
    glm::vec2 _rotXLimit{15.0f, 30.0f};
    glm::vec3 _cameraOffsetPos{0.0f, 0.0f, -1.5f};
    glm::vec2 _cameraDistanceLimit{-2.0f, -1.3f};
    bool InputEnable = true;
    const RotationCameraParameter* CameraParameter = nullptr;
    engine::Ref<SwipeInput> _swipe;
    engine::Ref<PinchInOut> _pinch;

    // Takes the main camera; the input object, when given, supplies the drag and pinch trackers.
    void Init(engine::GameObject* input);
    void SetParameter(const RotationCameraParameter& parameter, const AnimalDataAccessor& animal);
    void SetParameter(const RotationCameraParameter& parameter, int typeInAnimal);
    void SetOffset(const glm::vec3& position, const glm::vec3& angles) { _offsetPos = position, _offsetRot = angles; }
    void SetTarget(engine::GameObject* target) { _target = target; }
    void ResetCamera(bool preview);
    void StartMove(bool preview, const glm::vec3& extraRotation);
    bool IsMoving() const { return _move.IsRunning(); }
    void Terminate();

    // One frame of the rig: the drag is applied when there is one and no pinch is in progress,
    // the pinch when there is a pinch tracker.
    void Apply(std::optional<glm::vec2> dragDelta, std::optional<float> pinchDelta);

protected:
    void LateUpdate() override;

private:
    engine::Routine MoveAnimation(bool preview, glm::vec3 extraRotation);
    glm::vec3 PoseAt(const std::vector<glm::vec3>& list) const;

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _srcParent;
    engine::RoutineHandle _move;
};

}  // namespace Morvane
