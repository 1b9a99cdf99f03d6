#pragma once
// CatToyFeatherCamera: the camera of feather play, on the root of the feather template. It puts
// the main camera under a rig of its own ("Camera Parent"), moves the rig to a start point on the
// floor area where the camera may stand and keeps it looking at the cat while the cat walks up,
// and then holds the rig in front of the cat in one of three stances: standby, tempt (closer as
// the cat gets excited) and avoidance (while the cat strikes). The rod hangs from the same rig.
// The rules: a stance change blends at the speed of its pair (slowly only from avoidance back to
// standby); when the component goes, the main camera is handed back with the rig's pose.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/physics/Collider.h"

namespace Morvane {

class CatToyFeatherCamera : public engine::Behaviour {
public:
    enum class CameraStance { STANCE_STANDBY = 0, STANCE_TEMPT = 1, STANCE_AVOIDANCE = 2 };
    static constexpr const char* RIG_NAME = "Camera Parent";
    static constexpr const char* LOOK_TARGET_NAME = "Spine3";
    static constexpr int kSweepRays = 39;
    static constexpr float kRayDistance = 5.0f;

    // ---- tuning (offsets in the cat's frame, scaled by the cat's scale; Euler angles in degrees)
    glm::vec3 StandbyPosition{0.0f, 0.25f, -0.6f};
    glm::vec3 StandbyRotation{6.0f, 0.0f, 0.0f};
    glm::vec3 TemptPosition{0.0f, 0.2f, -0.39f};
    glm::vec3 TemptRotation{0.0f, 0.0f, 0.0f};
    glm::vec3 AvoidancePosition{0.0f, 0.2f, -0.36f};
    glm::vec3 AvoidanceRotation{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Collider> CameraEnableField;
    glm::vec3 CameraPositionOffset{0.0f};

    CameraStance _nextStance = CameraStance::STANCE_STANDBY;

    void Initialize();
    void SetFeatherAnimal(engine::GameObject* animal) { _targetAnimal = animal; }
    float GetStandbyRange() const;
    glm::vec3 StartApproachCamera();
    glm::vec3 GetStartCameraPosition(float range);
    void StartFeatherCamera();
    void ChangeCameraStanceStandby() { _nextStance = CameraStance::STANCE_STANDBY; }
    void ChangeCameraStanceTempt() { _nextStance = CameraStance::STANCE_TEMPT; }
    void ChangeCameraStanceAvoidance() { _nextStance = CameraStance::STANCE_AVOIDANCE; }
    void SetTemptValue(float value);

    engine::Transform* MainCameraParent() const { return _rig ? _rig->transform() : nullptr; }
    CameraStance CurrentStance() const { return _cameraStance; }
    float TemptValue() const { return _temptValue; }
    float BlendSpeed() const { return _blendSpeed; }
    // The blend speed per second of a stance change.
    static float StanceBlendSpeed(CameraStance from, CameraStance to);
    // The rig offset of a stance (tempt: between the tempt and the avoidance offset by the tempt value).
    glm::vec3 StanceOffset(CameraStance stance) const;

    static void RegisterType();

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine OnApproachCamera(glm::vec3 target);
    engine::Routine OnFeatherCamera();
    bool FieldRay(glm::vec3 origin, glm::vec3 direction, engine::RaycastHit& hit) const;
    // The counted hit nearest the cat of one sweep (a ray per yaw step about `baseYaw`).
    bool Sweep(glm::vec3 origin, float baseYaw, glm::vec3 axis, float range, glm::vec3& best) const;
    float HorizontalDistanceToAnimal(glm::vec3 p) const;
    glm::quat StanceRotation(CameraStance stance) const;

    engine::Ref<engine::GameObject> _targetAnimal;
    engine::Ref<engine::GameObject> _rig;
    engine::Ref<engine::Transform> _mainCamera;
    CameraStance _cameraStance = CameraStance::STANCE_STANDBY;
    float _temptValue = 0.0f;
    float _blendSpeed = 0.0f;
    engine::RoutineHandle _apporoachCamera;
    engine::RoutineHandle _featherCamera;
};

}  // namespace Morvane
