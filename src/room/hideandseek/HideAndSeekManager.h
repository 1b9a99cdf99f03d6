#pragma once
// The hide-and-seek game's long work, on the template "HideAndSeekManager" of package
// "cat/hide_and_seek": loading the room's hiding spots, hiding the pet (drawing a hide point and
// turning the camera away from it), the three detection phases (seek: the pet held in the
// middle of the view for a while; approach: the camera close to it and centred; found: the
// found button), and restoring the pet. Each Start* runs one step routine on the manager and
// calls its completion action once at the end.
//
// The rules: a hide point is drawn among the catnip favourites when there are any; a find is
// judged on the target's position taken when the phase starts; when no hiding spot qualifies for
// the level and grade (or the room has no set), no hide point is drawn and HasHidePoint says so.
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "core/WaitingBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "furniture/HidePoint.h"
#include "save/AnimalDataAccessor.h"

namespace Morvane {

class MenuController;
class SwipeInput;

// Moves the camera towards or away from the found pet by vertical drags, looking at it, inside
// a box.
class HideAndSeekApproachCamera : public engine::Behaviour {
public:
    struct Parameter {
        engine::Ref<engine::Transform> target;
        float speed = 0.0f;
        glm::vec3 moveMin{0.0f}, moveMax{0.0f};
    };

    void Init(const Parameter& parameter);
    void Exec(const SwipeInput* swipe);
    void Exec(glm::vec2 dragDelta, float deltaTime);

    engine::Ref<engine::Transform> _target;
    float _speed = 0.0f;
    glm::vec3 _moveMin{0.0f}, _moveMax{0.0f};
    bool _isInitialized = false;
};

class HideAndSeekManager : public WaitingBehaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* kPackage = "cat/hide_and_seek";
    static constexpr const char* kTemplate = "HideAndSeekManager";

    enum class ArrowState { None = 0, LSlow = 1, LFast = 2, RSlow = 3, RFast = 4 };
    struct ApproachCameraParameter {
        float speed = 0.0f;
        glm::vec3 moveMin{0.0f}, moveMax{0.0f};
    };

    // ---- tuning (the template may set other values)
    float _seekCameraAngle = 5.0f;
    float _seekCameraNearAngle = 30.0f;
    float _seekCameraTime = 1.0f;
    float _minApproachCameraDistance = 1.0f;
    float _maxApproachCameraDistance = 2.0f;
    engine::Rect _seekViewportRect{0.25f, 0.25f, 0.5f, 0.5f};
    engine::Rect _approachViewportRect{0.4f, 0.4f, 0.2f, 0.2f};
    ApproachCameraParameter _approachCameraParameter;
    float _initializeCameraAngleRange = 90.0f;

    const ApproachCameraParameter& ApproachCameraParam() const { return _approachCameraParameter; }

    // The asset name of a room's hiding-spot set ("Room01HideAndSeekLocators").
    static std::string LocatorsName(int roomId);

    void StartLoad(int roomId, Action finishNotify);
    void StartHide(engine::Camera* camera, engine::GameObject* animal, AnimalDataAccessorPtr record, int roomGrade,
                   std::vector<HideAndSeekInteriorData> interiors, Action finishNotify);
    void StartSeek(engine::Camera* camera, MenuController* menu, Action finishNotify);
    void StartApproach(engine::Camera* camera, MenuController* menu, Action finishNotify);
    void StartFound(engine::Camera* camera, MenuController* menu, Action finishNotify);
    void StartFinish(Action finishNotify);

    void FoundAnimal() { _isFoundAnimal = true; }
    bool DetectFoundInput() const { return _isFoundAnimal; }

    // Draws and creates the hide point (null when none can be made); `interiorData` is the drawn
    // interior of an interior hide point, else left empty.
    HidePointBase* LotteryHidePoint(const std::vector<HideAndSeekInteriorData>& interiors, int roomGrade,
                                    HideAndSeekInteriorData& interiorData);
    engine::Transform* GetRetargetTransform() const;

    // Signed degrees from the view axis to the position: negative on the left.
    float TargetAngle(const engine::Camera& camera, glm::vec3 position) const;
    bool DetectSeekCameraAngle(const engine::Camera& camera, glm::vec3 position) const;
    bool DetectSeekCameraViewport(const engine::Camera& camera, glm::vec3 position) const;
    bool DetecteApproachCameraDistance(const engine::Camera& camera, glm::vec3 position) const;
    bool DetectApproachCameraViewport(const engine::Camera& camera, glm::vec3 position) const;
    static bool DetectCameraViewport(const engine::Camera& camera, const engine::Rect& rect, glm::vec3 position);
    void UpdateSeekArrowState(MenuController* menu, float angle);

    // ---- state, for the game and its tests
    bool IsInitialized() const { return _isInitialized; }
    bool IsSeeking() const { return _isSeeking; }
    bool IsApproaching() const { return _isApproaching; }
    ArrowState CurrentArrowState() const { return _arrowState; }
    bool HasHidePoint() const { return static_cast<bool>(_hidePoint); }
    HidePointBase* HidePoint() const { return _hidePoint.get(); }
    const HideAndSeekInteriorData& InteriorData() const { return _interiorData; }
    engine::GameObject* Points() const { return _points.get(); }
    const std::vector<engine::Ref<HideAndSeekAnimalLocator>>& AnimalLocators() const { return _animalLocators; }

    static void RegisterType();

protected:
    void Start() override;

private:
    engine::Routine OnLoad(int roomId, Action finishNotify);
    engine::Routine OnHide(engine::Ref<engine::Camera> camera, engine::Ref<engine::GameObject> animal,
                           AnimalDataAccessorPtr record, int roomGrade, std::vector<HideAndSeekInteriorData> interiors,
                           Action finishNotify);
    // The drawn hide point hides the pet; the latch is set when it has reported.
    CallbackLatch HideWith(engine::GameObject* animal, const AnimalDataAccessorPtr& record);
    engine::Routine OnSeek(engine::Ref<engine::Camera> camera, engine::Ref<MenuController> menu, Action finishNotify);
    engine::Routine OnApproach(engine::Ref<engine::Camera> camera, engine::Ref<MenuController> menu, Action finishNotify);
    engine::Routine OnFound(engine::Ref<engine::Camera> camera, engine::Ref<MenuController> menu, Action finishNotify);
    engine::Routine OnFinish(Action finishNotify);
    HidePointBase* CreateAnimalHidePoint(int roomGrade);
    HidePointBase* CreateInteriorHidePoint(const HideAndSeekInteriorData& entry, HideAndSeekInteriorData& interiorData);
    void TurnCameraAway(engine::Camera* camera);
    bool WithinSeekAngle(float angle) const;
    // One frame of the seek or approach: the arrows follow the position; true when it lies
    // inside the seek angle.
    bool TrackTarget(const engine::Camera& camera, MenuController* menu, glm::vec3 position);
    void PlaceAttention(engine::Camera* camera, MenuController* menu, glm::vec3 position);

    bool _isInitialized = false;
    engine::RoutineHandle _hiding;  // the running load or hide
    engine::Ref<engine::GameObject> _points;
    std::vector<engine::Ref<HideAndSeekAnimalLocator>> _animalLocators;
    engine::Ref<HidePointBase> _hidePoint;
    HideAndSeekInteriorData _interiorData;
    bool _isFoundAnimal = false;
    bool _isSeeking = false;
    bool _isApproaching = false;
    ArrowState _arrowState = ArrowState::None;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace Morvane
