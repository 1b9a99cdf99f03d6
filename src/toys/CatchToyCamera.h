#pragma once
// CatchToyCamera: drives the main camera during throw-toy and disc play. It knows one pose above
// all, the thrower's pose: where the player stands and which way the throw goes. Its modes are
// step routines of which at most one is current: throw direction (turned by the rotate buttons),
// reverse (blend back to the thrower), receive (frame the returning pet), pet focus and toy focus
// (orbit a target) and reset location (a new throw location relative to a target); the move to a
// throw location in front of a room wall (ready) runs beside them.
// The rules: every start call stops the current mode first; the throw yaw stays within
// ± CameraRollLimit of the wall's facing except in reset-location mode; stopping a pet focus that
// had reached its pet calls OnEndFocusAnimalCamera.
#include <functional>
#include <tuple>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/physics/Collider.h"

namespace Morvane {

// Looked up below the play's template by the thrower; it has nothing of its own.
class CatchToyEffects : public engine::Behaviour {};

class CatchToyCamera : public engine::Behaviour {
public:
    using PoseNotify = std::function<void(glm::vec3 position, glm::quat rotation)>;
    using Action = std::function<void()>;

    struct CamRotCtrl {
        bool left = false;
        bool right = false;
    };

    // ---- tuning
    engine::Ref<engine::GameObject> CameraColliders;
    float CameraRollSpeed = 30.0f;
    float CameraRollLimit = 45.0f;
    glm::vec3 FocusAnimalOffset{0.0f, 0.5f, 1.0f};
    float FocusAnimalHeight = 0.3f;
    float FocusCameraRollSpeed = 120.0f;
    glm::vec2 FocusAnimalRange{1.0f, 2.0f};
    glm::vec3 ReceiveAnimalOffset{0.0f, 0.5f, 1.0f};
    float ReceiveAnimalHeight = 0.3f;

    Action OnStartFocusAnimalCamera, OnEndFocusAnimalCamera;
    CamRotCtrl _camRotCtrl;
    // Cleared by the disc thrower while a throw charges, set again when it is released.
    bool throwRollLeftStick = true;

    // ---- virtual operations
    virtual void StartReadyToyThrow(PoseNotify fixedNotify, Action finishNotify);

    void StartToyThrowCamera(Action readyNotify);
    void StopToyThrowCamera() { StopCurrent(); }
    glm::quat GetThrowRotation() const;
    void SetResetLocationMode(bool on) { _isResetLocationMode = on; }
    bool IsResetLocationMode() const { return _isResetLocationMode; }
    glm::quat FocusThrowDirectionForTarget(engine::GameObject* target, bool set);
    void StartReceiveToyCamera(engine::Transform* target, Action finishNotify);
    void StartReverseToyCamera(glm::quat reverseRot);
    void StartReverseToyCamera();
    void StartFocusAnimalCamera(engine::GameObject* pet);
    void StartFocusToyCamera(engine::GameObject* toy);
    void ReverseCamera();
    void ResetThrowLocation(engine::Transform* target, glm::vec3 positionOffset, PoseNotify notify, bool collect);
    void SetReverseFoulLocation(glm::vec3 position);
    const std::vector<engine::Ref<engine::Collider>>& GetRoomColliders();

    // ---- what the modes leave behind
    bool IsRunningMode() const { return _currentMode.IsRunning(); }
    bool IsFocusAnimalCamera() const { return _isFocusAnimalCamera; }
    // The disc menu clears it wherever its screen leaves the pet camera.
    void ClearFocusAnimalCamera() { _isFocusAnimalCamera = false; }
    float ThrowYaw() const { return _throwDirection.y; }
    glm::vec3 ReversePosition() const { return _reverseCameraPosition; }
    glm::quat ReverseRotation() const { return _reverseCameraRotation; }
    glm::quat BaseRotation() const { return _baseRotation; }

protected:
    void Start() override;

private:
    enum class Mode { None, ThrowDirection, Reverse, Receive, FocusAnimal, FocusToy, ResetLocation };

    void StopCurrent();
    void MakeCurrent(Mode mode, engine::Routine routine);
    void TakeInitialPose();
    float RotateInput() const;
    float InitialPitch() const;
    float ClampYaw(float yaw) const;
    glm::quat ThrowerRotation(float yaw) const;
    static engine::Transform* MainCamera();
    // The nearest hit of a ray on the room colliders within maxDistance; `counts` filters the hits.
    bool RaycastRoom(glm::vec3 origin, glm::vec3 direction, float maxDistance, engine::RaycastHit& hit,
                     const std::function<bool(const engine::RaycastHit&)>& counts = nullptr);
    bool IsLongDiscFollower(engine::GameObject* pet) const;

    engine::Routine OnReadyToyThrow(PoseNotify fixedNotify, Action finishNotify);
    engine::Routine OnThrowDirectionCamera(Action readyNotify);
    engine::Routine OnReverseToyCamera(bool clearMode);
    engine::Routine OnReceiveToyCamera(engine::Ref<engine::Transform> target, Action finishNotify);
    engine::Routine OnFocusAnimalCamera(engine::Ref<engine::GameObject> pet);
    engine::Routine OnFocusToyCamera(engine::Ref<engine::GameObject> toy);
    engine::Routine OnResetThrowLocation(engine::Ref<engine::Transform> target, glm::vec3 offset, PoseNotify notify,
                                         bool collect);

    bool _initialized = false;
    glm::vec3 _initPosition{0.0f};
    glm::quat _initRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::RoutineHandle _currentMode;
    Mode _mode = Mode::None;
    glm::vec3 _throwDirection{0.0f};
    glm::vec3 _reverseCameraPosition{0.0f};
    glm::quat _reverseCameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _isResetLocationMode = false;
    std::vector<engine::Ref<engine::Collider>> _roomColliders;
    bool _roomCollidersBuilt = false;
    bool _isFocusAnimalCamera = false;
    std::tuple<bool, glm::vec3, glm::quat> _resetTransform{false, glm::vec3(0.0f), glm::quat(0.0f, 0.0f, 0.0f, 0.0f)};
};

}  // namespace Morvane
