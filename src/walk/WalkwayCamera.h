#pragma once
// WalkwayCamera: moves the scene's main camera during a walk, on the walk manager's object. The
// following camera trails the pet inside a camera group turned with the route points (sharp
// corners taken as one swing once the pet has passed the point), at a distance that grows with
// the lead's reach; the player orbits the view around the pet with the two camera buttons or by
// dragging the lead control. The rest camera eases to a view of the pet's chest and then orbits
// and zooms freely with swipes and pinches. The group's heading is where the pet steers; the
// orbit turns only the camera inside the group.
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace engine {
class Camera;
}

namespace Morvane {

class PinchInOut;
class SwipeInput;
class WalkButton;
class WalkwayAnimal;
class WalkwayAnimalController;
class WalkwayRopeLead;

class WalkwayCamera : public engine::Behaviour {
public:
    static constexpr float kSharpTurn = 45.0f;  // degrees between two route points' headings
    static constexpr float kOrbitSpeed = 180.0f;

    // ---- tuning
    float CameraHeight = 1.0f;
    float CarmeraDistanceScale = 1.0f;
    float DashCameraHeight = 0.3f;
    float FreeCameraSpeed = 120.0f;
    std::string FreeCameraFocusName = "Spine2";
    glm::vec2 FreeCameraPitchLimit{10.0f, 45.0f};
    glm::vec2 FreeCameraRangeLimit{0.6f, 1.5f};
    glm::vec3 BeginFreeCameraRotation{40.0f, -30.0f, 0.0f};
    float BeginFreeCameraRange = 0.6f;

    engine::Ref<WalkButton> _walkButton;  // handed over by the pet's set-up

    void SetWalkwayAnimal(WalkwayAnimal* animal);
    engine::Routine OnSetWalkwayAnimal();
    void StartRelativeCamera(bool first);
    void StartRestCamera();
    void SetDashCamera(bool dash);

    engine::Camera* MainCamera() const { return _mainCamera.get(); }
    engine::Transform* MainCameraTransform() const { return _mainCameraTransform.get(); }
    void MainCameraTransform(engine::Transform* group) { _mainCameraTransform = group; }
    Morvane::SwipeInput* SwipeInput() const { return _swipeInput.get(); }
    void SwipeInput(Morvane::SwipeInput* input);
    Morvane::PinchInOut* PinchInput() const { return _pinchInput.get(); }
    void PinchInput(Morvane::PinchInOut* input);
    bool IsDashCamera() const { return _isDashCamera; }
    bool Initialized() const { return _initialized; }
    float OrbitAngle() const { return _orbitAngle; }
    bool IsRestCamera() const { return _isRestCamera; }
    bool IsCameraRunning() const { return _cameraControl.IsRunning(); }

    // The orbit angle after one frame: the camera buttons turn it at 180 degrees per second, the
    // lead drag (only without a button) by `dragX` x FreeCameraSpeed; kept within (-360, 360).
    float StepOrbit(float angle, bool left, bool right, bool conductHold, float dragX, float dt) const;

    static void RegisterType();

protected:
    void Start() override;

private:
    struct RouteTurn {  // the following camera's view of the route
        engine::Transform* lastPoint = nullptr;
        bool first = true;
        glm::quat current{1.0f, 0.0f, 0.0f, 0.0f}, next{1.0f, 0.0f, 0.0f, 0.0f};
        bool sharp = false;
        engine::Transform* sharpPoint = nullptr;
        glm::quat sharpStart{1.0f, 0.0f, 0.0f, 0.0f};
        float sharpFactor = 0.0f;
    };
    glm::quat RouteRotation(RouteTurn& turn, float dt) const;
    engine::Routine OnRelativeCameraCoroutine(bool first);
    engine::Routine OnRestCameraCoroutine();
    void FadeCameraButtons(bool in) const;
    void SetInputs(bool enabled) const;
    void PlaceCamera(glm::vec3 pivot, float angle) const;
    engine::Transform* CameraChild() const;

    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::Transform> _mainCameraTransform;
    engine::Ref<WalkwayAnimalController> _walkwayController;
    engine::Ref<WalkwayRopeLead> _walkwayRopeLead;
    engine::Ref<WalkwayAnimal> _walkwayAnimal;
    engine::Ref<Morvane::SwipeInput> _swipeInput;
    engine::Ref<Morvane::PinchInOut> _pinchInput;
    bool _initialized = false;
    engine::RoutineHandle _cameraControl;
    bool _isDashCamera = false;
    bool _isRestCamera = false;
    float _orbitAngle = 0.0f;
};

}  // namespace Morvane
