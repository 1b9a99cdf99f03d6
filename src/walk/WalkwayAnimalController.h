#pragma once
// WalkwayAnimalController: the walk's steering, on the walk manager's object. Two step routines
// run while the pet walks. The conduct routine tracks where the pet is on the route (segment,
// sideways offset, progress), reports the route distance gained each frame and computes the
// steering angle the pet follows: the camera group's heading, pulled back toward the road when
// the pet drifts beyond 90 % of the road width and bent toward an attraction (a wander angle or
// a targeted event point). The command routine turns the player's presses, taps, the back key and
// app pause or focus loss into calls on the pet, and reports the end of the walk (quit, or the
// purpose reached for the first time) to the manager.
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace Morvane {

class WalkwayAnimal;
class WalkwayHUD;
class WalkwayRopeLead;
class WalkwayRouteManager;

class WalkwayAnimalController : public engine::Behaviour {
public:
    // The player's pending commands: the walk buttons and the back key write them, the command
    // routine reads and clears them.
    struct WalkControllerCommand {
        float Conduct = 0.0f;   // lead drag x 2.5; nobody reads it
        bool ConductHold = false;
        bool Action = false;
        bool DashHold = false;
        bool DashReset = false;
        bool Rest = false;
        bool Quit = false;
        glm::vec2 inputDelta{0.0f};
        bool ScreenTap = false;
        glm::vec2 ScreenTapPosition{0.0f};
    };
    // Declared with the steering and not used.
    struct DelayConduct {
        float time = 0.0f;
        glm::vec3 conduct{0.0f};
    };

    static constexpr float kConductLimit = 0.399f;  // largest steering angle, a fraction of 180 degrees
    static constexpr float kEdgeShare = 0.9f;       // share of the road width inside which no push-back acts

    // ---- tuning
    bool WalkwayLoop = true;
    float RoadWidth = 1.5f;
    float ConductMax = 40.0f;
    float DashConductMax = 20.0f;

    WalkControllerCommand _command;
    std::function<void(float)> DisplayConduct;  // set by the walk buttons; never raised here

    void SetWalkwayAnimal(WalkwayAnimal* animal);
    void SetWalkwayRoute(WalkwayRouteManager* route, float startRange);
    void StartWalkway(std::function<void()> finishNotify);
    engine::Routine OnSetWalkwayAnimal();
    engine::Routine OnInitializeRoute();

    bool IsInitialized() const;
    engine::Transform* GetCurrentPoint() const;
    engine::Transform* GetNextPoint() const;
    glm::vec3 GetTargetPosition() const;
    void PauseConduct();
    void ResumeConduct();
    void OnQuitButton() { _command.Quit = true; }

    WalkwayAnimal* GetWalkwayAnimal() const { return _walkwayAnimal.get(); }
    WalkControllerCommand& Command() { return _command; }
    float ConductAngle() const { return _conductAngle; }
    float CheckPositionSide() const { return _checkPositionSide; }
    float CheckPositionPercentage() const { return _checkPositionPercentage; }
    float LastMoveRange() const { return _lastMoveRange; }
    engine::Transform* MainCameraTransform() const;
    bool IsGamePause() const { return _isGamePause; }
    void IsGamePause(bool pause) { _isGamePause = pause; }
    bool IsPauseConduct() const { return _pauseConduct; }
    bool IsQuitAction() const { return _quitAction; }
    int CurrentRouteIndex() const { return _currentRouteIndex; }

    int NextIndex(int index) const;
    // The heading the pet steers toward, in degrees: `heading` bent by the attraction offset
    // `attract` (degrees) and pushed back toward the road when the sideways offset `side`
    // (metres) passes 90 % of the road width; `rate` is the correction factor.
    float CorrectHeading(float heading, float attract, float side, float rate) const;
    // The steering angle (a fraction of 180 degrees, negative to the left) that turns `forward`
    // toward the heading `heading` (degrees), clamped to +-kConductLimit.
    static float ConductFromHeading(glm::vec3 forward, float heading);

    static void RegisterType();

    engine::Ref<WalkwayRouteManager> _walkwayRouteManager;
    engine::Ref<WalkwayAnimal> _walkwayAnimal;
    float _startRouteRange = 0.0f;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    struct Segment {
        engine::Ref<engine::Transform> current, next;
        glm::vec3 vector{0.0f};  // horizontal, current to next
        float length = 0.0f;
        glm::quat inverse{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 localOrigin{0.0f};
    };
    void SetupSegment();
    glm::vec3 LocalPosition(glm::vec3 position) const;
    float SegmentProgress(glm::vec3 local) const;
    float AttractOffset(glm::vec3 petPosition) const;
    // One frame of the conduct routine; `q0` is the segment progress of the frame before.
    void ConductStep(float& q0);
    engine::Routine ConductControl();
    engine::Routine ActionControl();
    // One frame of commands; false when the walk is to end.
    bool CommandStep();
    void EndAction();

    bool _initialized = false;
    int _currentRouteIndex = 0;
    int _maxRouteIndex = 0;
    float _conductAngle = 0.0f;
    float _checkPositionSide = 0.0f;
    float _checkPositionPercentage = 0.0f;
    float _lastMoveRange = 0.0f;
    bool _pauseConduct = false;
    float _pauseCameraYaw = 0.0f;
    bool _quitPurpose = true;
    bool _quitAction = false;
    bool _isGamePause = false;
    bool _backKeyRegistered = false;
    Segment _segment;
    engine::Ref<WalkwayHUD> _walkwayHUD;
    engine::Ref<WalkwayRopeLead> _walkwayLead;
    std::function<void()> _finishNotify;
};

}  // namespace Morvane
