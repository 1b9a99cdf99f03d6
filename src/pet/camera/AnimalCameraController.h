#pragma once
// The pet-follow orbit rig of the room and of the kennel's detail view. The rig object sits on
// the pet and turns by its angles; the main camera is its child at the scaled offset. After
// every frame's updates the camera is kept inside the room (world x and z bounds, a ceiling);
// when a wall bound stops it, the rig's yaw is turned so that the camera looks at the pet from
// where it was stopped.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/render/Camera.h"

namespace Morvane {

class SwipeInput;
class PinchInOut;

class AnimalCameraController : public engine::Behaviour {
public:
    float _limitXMin = -8.0f, _limitXMax = 20.0f;
    glm::vec3 _offset{0.0f, 0.15f, -0.8f};
    float _distanceFactor = 3.0f;
    float _distanceScale = 1.0f;
    float _rotSpeed = 100.0f;
    glm::vec3 _limitMin{-2.5f, -5.0f, -0.1f};  // x: world x, y: world z, z: TrackValue
    glm::vec3 _limitMax{4.0f, 5.0f, 0.4f};
    float _limitUpper = 1.7f;
    float _dolly = 1.0f;
    float _autoRotSpeed = 0.05f;

    struct RotateCtrl {
        bool left = false, right = false;
    };
    RotateCtrl CameraRotateCtrl;
    glm::vec2 CameraRotateDelta{0.0f};

    void Init(engine::Transform* target, engine::Camera* camera);
    void Restart(engine::Transform* target, engine::Camera* camera);
    void ReTarget(engine::Transform* target);
    void Terminate();
    void PauseUpdate() { _pauseUpdate = true; }
    void ResumeUpdate() { _pauseUpdate = false; }
    void AutoMode(bool on) { _autoMode = on; }

    float TrackValue() const { return _trackValue; }
    void TrackValue(float value);
    bool isTarget() const { return _isTarget; }
    engine::Transform* target() const { return _target.get(); }
    const glm::vec3& CameraEuler() const { return _cameraEuler; }
    engine::Camera* camera() const { return _camera.get(); }

    void CalcCameraParams();
    // Puts the main camera where the current angles and track place it.
    void UpdateCameraTrans();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Initialize();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _camParent;
    glm::vec3 _cameraEuler{0.0f};
    bool _pauseUpdate = false;
    bool _autoMode = false;
    bool _isTarget = false;
    float _trackValue = 0.0f;
};

// Feeds the rig from the camera input area: the drag turns it (not while a pinch is in progress,
// when the turn is zero), the pinch moves it along its track. Missing trackers count as idle.
void FeedPetCamera(AnimalCameraController* camera, const SwipeInput* swipe, const PinchInOut* pinch);

}  // namespace Morvane
