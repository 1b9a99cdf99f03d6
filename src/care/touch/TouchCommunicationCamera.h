#pragma once
// TouchCommunicationCamera: moves the scene's main camera while a pet is stroked. It frames the
// pet while it walks up (the approach framing), blends to each stance's framing when the stance
// changes, and in between circles the pet at that framing's distance, turned by the overlay's two
// hold buttons. There is no camera rig: the main camera's transform is written directly.
// The rules: at most one change routine (approach or stance blend) runs, and the orbit is idle
// while one runs or the camera is inactive; every offset and range is multiplied by the framed
// transform's scale, so a small pet is framed closer.
#include <array>
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "care/touch/TouchCommunicationTypes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"

namespace Morvane {

class TouchCommunicationCamera : public engine::Behaviour {
public:
    struct StanceSetting {
        glm::vec3 CameraRotation{0.0f};              // Euler degrees, added to the orbit yaw
        glm::vec3 CameraOffset{0.0f, 0.25f, 0.0f};   // orbit centre from the framed transform, in its yaw frame
        float CameraRange = 0.6f;                    // camera distance behind the orbit centre
    };

    std::array<StanceSetting, 7> StanceSettings{};  // by StancePattern
    std::string TargetTransformName;
    float ChangingTime = 0.5f;
    float CameraRollSpeed = 60.0f;  // degrees per second while a hold button is held
    engine::Ref<engine::Collider> CameraEnableField;
    bool FreeCameraLeftRotate = false;
    bool FreeCameraRightRotate = false;

    void SetCommunicationTarget(engine::GameObject* pet);
    // The point the pet walks to; the camera travels there and keeps looking at the pet.
    glm::vec3 StartApproachCamera(StancePattern stance, float range);
    float GetCameraRelativeRange(StancePattern stance) const;
    float GetCameraRelativeRange() const { return _relativeRange; }
    void SetCameraSettings(StancePattern stance);
    void StartChangeCameraSettings(StancePattern stance, bool finish);
    void EndChangeCameraSettings() { _finishedChangeCamera = true; }
    void StartResetCameraSettings();
    bool IsChangingCamera() const { return _changeRoutine.IsRunning(); }
    void ResetRotationHorizontal();
    void SetCameraActivate(bool active, bool freeRot);

    bool IsActiveCamera() const { return _activeCamera; }
    bool IsFreeRotateCamera() const { return _freeRotateCamera; }
    StancePattern ChangeStance() const { return _changeStance; }
    bool IsFinishedChangeCamera() const { return _finishedChangeCamera; }
    float FreeRotationHorizontal() const { return _freeRotationHorizontal; }
    float GetTargetScale() const;
    // The start point of the approach: the camera's own position, or a point of the permitted
    // floor area nearest to the pet but at least `range` from it.
    glm::vec3 GetStartCameraPosition(float range) const;

    static void RegisterType();

private:
    const StanceSetting& Setting(StancePattern stance) const;
    engine::Routine OnApproachCamera(StancePattern stance, glm::vec3 targetPos, float range);
    engine::Routine OnChangeCameraSettings();
    engine::Routine FreeCameraRotate();
    glm::vec3 PetPosition() const;
    void StopChange() { StopRoutine(_changeRoutine); }

    engine::Ref<engine::GameObject> _targetAnimal;
    engine::Ref<engine::Transform> _targetTransform;
    glm::vec3 _relativeRotation{0.0f};
    glm::vec3 _relativeOffset{0.0f};
    float _relativeRange = 0.0f;
    glm::vec3 _targetLastPosition{0.0f};
    glm::quat _targetLastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _targetPosition{0.0f};
    float _freeRotationHorizontal = 0.0f;
    engine::RoutineHandle _changeRoutine, _orbitRoutine;
    bool _finishedChangeCamera = true;
    bool _activeCamera = false;
    bool _freeRotateCamera = false;
    StancePattern _changeStance = StancePattern::STANCE_NUM;
};

}  // namespace Morvane
