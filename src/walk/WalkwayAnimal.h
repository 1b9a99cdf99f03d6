#pragma once
// WalkwayAnimal: the led pet during a walk, the one move the walk manager forces onto the pet.
// It walks the pet along the route toward the steering angle of WalkwayAnimalController (taken
// 0.15 s late), adds life of its own (phases of pulling ahead or lagging behind on the lead, a
// slowly changing wander angle), lets the player dash while stamina lasts (tired when it runs
// out), keeps the body on the ground under its feet, counts distances and times, pays the
// distance purpose and the gratification points, and feeds the HUD. It also rests, answers
// calls, runs to event points and reacts to them (WalkwayAnimalRest.cpp), and offers the
// services the point kinds call (treasure, catnip powder, dirt, stamina, effects, marker).
// The rule: one move routine at a time runs in `_takeMoveTarget` (walking, stop-and-sit, rest,
// call or point reaction); replacing it always stops the old one first.
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "pet/body/motion/AnimalMoveCommon.h"
#include "save/AnimalDataAccessor.h"
#include "walk/WalkwayParams.h"

namespace engine {
class Camera;
}

namespace Morvane {

class WalkwayAnimalAnimation;
class WalkwayAnimalController;
class WalkwayCamera;
class WalkwayEffects;
class WalkwayHUD;
class WalkwayManager;
class WalkwayPointImpl;
class WalkwayRopeLead;

class WalkwayAnimal : public AnimalMoveCommon {
public:
    enum class WalkTension : int { NORMAL = 0, HIGH = 1, LOW = 2 };
    enum class RestState : int { NONE = 0, STOPWAIT = 1, RESTTRANS = 2, REST = 3, RESTFINISH = 4, STANDWAIT = 5 };
    struct DelayConduct {
        float time = 0.0f;   // frame clock when the entry was taken
        float angle = 0.0f;  // a target direction: a signed fraction of 180 degrees
    };
    using SceneColliders = std::vector<engine::Ref<engine::Collider>>;

    static constexpr float kConductDelay = 0.15f;  // seconds the pet follows the steering late
    static constexpr float kDashRequestTime = 0.15f;
    static constexpr float kSideTurnLimit = 0.65f;  // |side| beyond which a start or call turns first

    // ---- tuning (the manager overwrites all but the foot names)
    std::vector<std::string> FrontFootName{"LeftHandMiddle1", "RightHandMiddle1"};
    std::vector<std::string> BackFootName{"LeftFootMiddle1", "RightFootMiddle1"};
    float WalkSpeed = 0.75f;
    float DashSpeed = 1.7f;
    float InterruptRun = 0.5f;
    float StaminaConsumeRate = 10.0f;
    float StaminaRecoverRate = 10.0f;
    float StanimaRecoverRest = 2.0f;
    float StaminaRecoverWait = 1.0f;
    float TiredTime = 10.0f;
    float StaminaRecoverInterrupt = 50.0f;  // a tuning value nothing reads
    glm::vec2 JoyfulTimeReset{10.0f, 20.0f};
    glm::vec2 AdressIntervalReset{5.0f, 5.0f};
    float GratificationUnit_Walk = 10.0f;
    float GratificationUnit_Dash = 10.0f;
    float GratificationUnit_Rest = 10.0f;
    float DirtyDemeritTime = 10.0f;

    WalkwayPurposeParam _walkwayPurpose;            // the manager writes it
    std::function<void(float)> OnStaminaChanged;  // raised whenever StaminaPoint is set

    // Installs the walk's own animation attachment once the move has started (the move manager).
    void AnimationAttachment() override;

    // ---- the walk manager, in this order
    void SetWalkwayAnimal(WalkwayManager* manager, AnimalDataAccessorPtr accessor, SceneColliders* sceneColliders);
    void SetWalkwayTargetValues(const WalkwayPurposeParam& purpose) { _walkwayPurpose = purpose; }
    void StartWalkway(bool first);
    void StopWalkway();
    void FinishWalkway();

    // ---- the point placement
    void AddSceneCollider(engine::Collider* col);
    void SetIrruptionTarget(WalkwayPointImpl* target);
    WalkwayPointImpl* GetIrruptionTarget() const { return _irruptionTarget.get(); }
    void SetIndicateTarget(glm::vec2 position);
    void ClearIndicateTarget() { _isIndicateTarget = false; }
    void ClearDiscovery() { _isDiscovery = false; }
    void ClearFinishAction() { _isFinishAction = false; }
    void ClearFinishIrruption() { _isFinishIrruption = false; }

    // ---- the steering
    bool IsAttractPosition() const;
    glm::vec3 GetAttractPosition(glm::vec3 dir) const;
    void CallDashActionControl();
    void ResetDashActionControl() { _stopTension = false; }
    bool IsAchievedPurpose() const;
    bool IsRestAction() const;
    void CallRestActionControl(bool buttonAnime);
    void CallFinishActionControl();
    void CallDiscoveryActionControl() {}  // the discovery hooks are inert
    bool EnableDiscoveryAction() const { return false; }

    // ---- services for the point kinds
    void IncreaseGratificationPoint(int amount);
    WalkwayAnimalAnimation* GetAnimationAttachment() const;
    void GetTreasure(int groupID);
    void GetCatPowder();
    void StaminaRecover(float amount);
    void DirtyAnimalBody(float amount, bool demerit);
    void CallDigSmoke(bool play);
    float GetTreasureCollection() const;
    void SetAttentionVisible(bool visible);
    void UpdateAttentionPosition(WalkwayPointImpl* point);

    // ---- calls (offered for a call control; no walk code invokes CallActionControl)
    void CallActionControl();
    bool IsAddressAction() const;
    float GetAddressIntervalPercent() const;

    float GetWalkSpeed() const;
    bool IsDashAction() const;
    bool EnableFinishAction() const;

    // ---- state
    const WalkwayPurposeParam& WalkwayPurpose() const { return _walkwayPurpose; }
    bool IsMale() const;
    bool IsStateTired() const { return _isStateTired; }
    bool IsActionDash() const { return _isActionDash; }
    RestState GetRestState() const { return _restState; }
    bool IsActionRest() const { return _restState != RestState::NONE; }
    WalkTension GetWalkTension() const { return _walkTension; }
    bool IsStopTension() const { return _stopTension; }
    float ActionDashTime() const { return _actionDashTime; }
    float TotalTime() const { return _totalTime; }
    float TotalWalkRange() const { return _totalWalkRange; }
    float WalkPurposeWalk() const { return _walkPurposeWalk; }
    float DashRange() const { return _dashRange; }
    float RestTime() const { return _restTime; }
    float IrruptionTime() const { return _irruptionTime; }
    int GratificationPoint() const { return _gratificationPoint; }
    float StaminaPoint() const { return _staminaPoint; }
    void StaminaPoint(float value);
    float JoyfulTime() const { return _joyfulTime; }
    float AdressInterval() const { return _addressInterval; }
    float AddressIntervalMax() const { return _addressIntervalMax; }
    float RemainDirtyDemeritTime() const { return _remainDirtyDemeritTime; }
    bool IsQuitWaltway() const { return _quitWalkway; }
    bool IsQuitSit() const { return _quitSit; }
    bool IsIrruption() const { return _isIrruption; }
    bool IsAddressCamera() const { return _isAddressCamera; }
    int SearchIrruptionCount() const { return _searchIrruptionCount; }
    int MarkingIrruptionCount() const { return _markingIrruptionCount; }
    glm::quat AttarctAxis() const { return _attarctAxis; }
    engine::Camera* MainCamera() const;
    engine::Transform* MainCameraTransform() const;
    bool IsIndicateTarget() const { return _isIndicateTarget; }
    glm::vec3 IndicateTargetPoint() const { return _indicateTargetPoint; }
    bool IsDiscovery() const { return _isDiscovery; }
    bool IsFinishAction() const { return _isFinishAction; }
    bool IsFinishIrruption() const { return _isFinishIrruption; }
    // The manager's collider list; none once the manager is gone (the list is one of its fields).
    const SceneColliders* GetSceneColliders() const { return _walkwayManager ? _sceneColliders : nullptr; }
    const std::vector<engine::Ref<engine::Transform>>& FrontFoots() const { return _frontFoots; }
    const std::vector<engine::Ref<engine::Transform>>& BackFoots() const { return _backFoots; }
    bool IsMoveRoutineRunning() const { return _takeMoveTarget.IsRunning(); }

    // ---- the per-frame steps (the routines and Update run them; public for their tests)
    // The tension decision when the tension timer has run out: the new tension from the
    // current and remembered ones, tiredness and the two draws in [0, 100).
    static WalkTension NextTension(WalkTension current, WalkTension remembered, bool tired, int draw, int secondDraw);
    // This frame's direction from the delay list at `now`; then `conduct` is appended.
    float TakeDelayedDirection(float now, float conduct);
    const std::vector<DelayConduct>& DelayList() const { return _delayConduct; }
    // One frame of the dash routine: the dash, the tiredness and the stamina.
    void DashStateStep(float dt);
    // One frame of bookkeeping: `gained` metres of route, `dt` seconds.
    void BookkeepingStep(float gained, float dt);
    // The ground following, late in the frame.
    void FollowGround();

protected:
    void OnLateUpdate() override;
    void Update() override;

private:
    void ChangeMoveTarget(engine::Routine routine);
    void SetTension(WalkTension tension);  // and the lead's tension to match
    void ResetTensionTimer();
    engine::Routine OnSetWalkwayAnimal();
    engine::Routine OnStopAndSit();
    engine::Routine OnTakeWalkway();
    engine::Routine OnDashStateControl();
    void WalkStep(float dt, bool& enteredWalkStart);
    void StartTurn();
    void PayDistancePurpose();
    void AddPointsWalk(int param0, float correct);
    void MoodByWalk(int param0);
    void RefreshHUD();

    // rest, calls, point actions (WalkwayAnimalRest.cpp)
    engine::Routine OnRestAction();
    engine::Routine OnIrruptionTarget();
    void IrruptionWatchStep();
    engine::Routine OnReactionInterruption();
    engine::Routine OnTakeAddressCamera();
    engine::Routine OnWaitAddressCallCamera();
    engine::Routine PlayAndWait(void (AnimalAnimationCommon::*action)(std::function<void()>));
    void StartWalkingRoutine();  // walking, or stop-and-sit when the walk is stopped
    void CountPurpose(WalkwayPointImpl* point);
    void ResetAddressTimers();
    void StopNeck();

    // references
    AnimalDataAccessorPtr _dataAccessor;
    engine::Ref<WalkwayManager> _walkwayManager;
    engine::Ref<WalkwayHUD> _walkwayHUD;
    engine::Ref<WalkwayAnimalController> _walkwayController;
    engine::Ref<WalkwayCamera> _walkwayCamera;
    engine::Ref<WalkwayRopeLead> _walkwayRopeLead;
    engine::Ref<WalkwayEffects> _walkwayEffects;
    SceneColliders* _sceneColliders = nullptr;
    std::vector<engine::Ref<engine::Transform>> _frontFoots, _backFoots;

    // walk state
    engine::RoutineHandle _takeMoveTarget;
    WalkTension _walkTension = WalkTension::NORMAL;
    WalkTension _rememberedTension = WalkTension::NORMAL;
    float _tensionTimer = 0.0f;
    float _wanderTimer = 0.0f;
    bool _stopTension = false;
    float _actionDashTime = 0.0f;
    bool _isActionDash = false;
    bool _isStateTired = false;
    float _tiredTimer = 0.0f;
    float _recoverWait = 0.0f;
    float _staminaPoint = 1.0f;
    glm::quat _attarctAxis{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<DelayConduct> _delayConduct;
    bool _startDelay = false;
    bool _quitWalkway = false, _quitSit = false;
    bool _isIrruption = false;
    engine::Ref<WalkwayPointImpl> _irruptionTarget;
    RestState _restState = RestState::NONE;
    bool _isAddressCamera = false, _isAddressAction = false;
    float _totalTime = 0.0f;
    float _totalWalkRange = 0.0f;
    float _walkPurposeWalk = 0.0f;
    float _dashRange = 0.0f;
    float _restTime = 0.0f;
    float _irruptionTime = 0.0f;
    int _searchIrruptionCount = 0, _markingIrruptionCount = 0;
    float _nextGratificationWalk = 0.0f, _nextGratificationDash = 0.0f, _nextGratificationRest = 0.0f;
    int _gratificationPoint = 0;
    float _remainDirtyDemeritTime = 0.0f;
    float _joyfulTime = 0.0f, _addressInterval = 0.0f, _addressIntervalMax = 0.0f;
    glm::vec3 _lastPosition{0.0f};
    bool _isIndicateTarget = false;
    glm::vec3 _indicateTargetPoint{0.0f};
    bool _isDiscovery = false, _isFinishAction = false, _isFinishIrruption = false;
    engine::Ref<WalkwayPointImpl> _seenIrruption;  // the point watch's last seen target
    glm::vec3 _seenIrruptionPosition{0.0f};
};

}  // namespace Morvane
