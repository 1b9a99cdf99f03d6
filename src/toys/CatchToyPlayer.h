#pragma once
// CatchToyPlayer: the player's side of throw-toy play. It holds the current toy at a hold point in
// front of the camera, lets the player choose a toy, charge and throw it, waits while the pets go
// for it, lets the player stroke the pet that brings it back (or take the toy), wears the toy
// down, and loops until the player leaves. The throw menu drives it through the command record
// and NextAction; the HUD shows its modes. CatchToyHand shows the stroking hand on a pet.
// The rules: the power grows from ThrowRange.x to ThrowRange.y with the time held before the
// current frame; a record at durability N breaks on its N-th throw (below 0: never); the disc
// throwers derive from this class, so the order of the virtual operations is fixed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "content/CacheLoader.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/assets/DataAssets.h"

namespace engine {
class Animator;
}

namespace Morvane {

class CatchObjectToy;
class CatchToyAnimal;
class CatchToyCamera;
class CatchToyHUD;
class EnjoyToyManager;

class CatchToyHand : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Hand;
    float StrokeValue = 35.0f;  // roll of the hand each way, in degrees

    // Shows the hand at `center` (none hides it); nothing when the center is unchanged.
    void VisibleHand(engine::Transform* center);
    // Swings the hand; `finishNotify` is asked at the end of each full swing: true goes on.
    void OnStroke(std::function<bool()> finishNotify);
    void SetHandForm(float roll);
    void CallStrokeSound();
    engine::Routine OnStrokeCoroutine(std::function<bool()> finishNotify);

    engine::Transform* CenterTransform() const { return _centerTransform.get(); }

protected:
    void Start() override;

private:
    engine::Ref<engine::Animator> _handAnimator;
    engine::Ref<engine::Transform> _centerTransform;
    bool _hasCenter = false;
    float _defaultScale = 1.0f;
    engine::RoutineHandle _strokeRoutine;
};

class CatchToyPlayer : public engine::Behaviour {
public:
    enum class NextActionType { None = 0, Select = 1, Quit = 2 };

    // What the menu writes: button flags (the thrower clears them when taken) and the thrower's
    // calls back into the menu at its phase changes.
    struct CatchToyControllerCommand {
        bool ThrowStart = false;
        bool ThrowHold = false;
        bool Stroke = false;
        bool Take = false;
        bool CameraChange = false;
        bool ForciblyPick = false;
        std::function<void()> OnPickStart;
        std::function<void()> OnPickEnd;
        std::function<void(bool isStroke)> OnStrokeStart;
        std::function<void()> OnReceiveEnd;
        std::function<void()> OnToyBreak;
    };

    static constexpr const char* HOLD_POINT_NAME = "CatchPlayerPosition";

    // ---- tuning
    glm::vec3 ThrowHoldPosition{0.0f};
    glm::vec3 StandbyPosition{0.0f};
    glm::vec3 PositivePosition{0.0f};
    glm::vec3 NegativePosition{0.0f};
    glm::vec2 ThrowRange{2.0f, 6.0f};
    float ThrowHoldMaxTime = 2.0f;
    float PositiveThrowPitch = 15.0f;
    float NegativeThrowPitch = 60.0f;
    bool IsButtonReleaseCancel = false;
    glm::vec2 ThrowAnglulerSpeed{-0.25f, 0.4f};
    float ThrowAnglulerTime = 0.15f;
    glm::vec2 ThrowAnglulerLimit{15.0f, 90.0f};
    glm::vec2 LeftTwist{15.0f, 35.0f};
    glm::vec2 RightTwist{25.0f, 45.0f};
    glm::vec2 SlideShift{-30.0f, 30.0f};
    int StrokeContinueCnt = 3;
    float CollectTime = 10.0f;
    float FocusWaitTargetTime = 3.0f;

    // ---- the menu's side
    std::optional<NextActionType> NextAction;  // no value before the first readiness
    CatchToyControllerCommand _command;
    std::function<void(bool)> ToyCameraChanged;
    bool ToyCamera() const { return _toyCamera; }
    void ToyCamera(bool value);

    // ---- virtual operations (this order is shared with the disc throwers)
    virtual void OnStart();
    virtual void RegisterDevelopmentDispText() {}
    virtual void StartToyPlayer(std::function<void()> finishNotify);
    virtual engine::Routine CreateNewCurrentToy(int toyID);
    virtual engine::Routine LoadAssetBundle(int toyID, std::function<void(std::shared_ptr<engine::TemplateAsset>)> loadNotify);
    virtual engine::Routine OnInitializeToySelect();
    virtual engine::Routine OnToySelect();
    virtual void PostToySelect() {}
    virtual void SetAnimalAttentionTransform(bool toy);
    virtual engine::Routine OnToyThrow();
    virtual engine::Routine OnThrowPhase(std::function<void(bool)> throwNotify);
    virtual engine::Routine SwingController(std::function<void(bool)> throwNotify);
    virtual void PostToyThrow(bool /*cameraReady*/) {}
    virtual engine::Routine OnWaitToyAnimal();
    virtual engine::Routine DecreaseToyDurable(std::function<void(bool)> finishNotify);
    virtual void FinishCatchToy(bool timelimit);
    virtual void CallTimeLimit();
    virtual engine::Routine OnChangeThrowLocation();

    // ---- non-virtual
    engine::Routine OnSimpleStroke(CatchToyAnimal* animal, bool isStroke, std::function<void(bool)> finishNotify);
    void SetLockedThrow(bool locked) { _lockedThrow = locked; }

    CatchObjectToy* CurrentToy() const { return _currentToy.get(); }
    engine::Transform* HoldPoint() const;
    // Why a throw pressed now starts nothing, in the player's words, with `toy` naming the toy
    // ("disc"): "the dog still has the disc; take it first" while a pet holds it (only a dog
    // carries a toy; a cat strikes it away), else "the disc is not back in your hand yet".
    // Empty while the toy is in the player's hand.
    std::string WhyNothingToThrow(std::string_view toy) const;
    float CurrentThrowRange() const { return _throwRange; }
    bool IsThrowStandby() const { return _throwStandby; }
    bool IsInitialized() const { return _initialized; }
    // Whether the first toy since StartToyPlayer has been loaded (a match counts down only then).
    bool IsToyPrepared() const { return _toyPrepared; }

    static void RegisterType();

protected:
    using TemplateNotify = std::function<void(std::shared_ptr<engine::TemplateAsset>)>;
    using CacheLoad = void (*)(CacheLoader<engine::TemplateAsset>&, int, TemplateNotify);
    // Loads the toy's template through the thrower's cache with `load`, then calls loadNotify.
    engine::Routine LoadThroughCache(CacheLoad load, int toyID, TemplateNotify loadNotify);

    void Start() override;
    void Update() override { RegisterDevelopmentDispText(); }
    void OnDestroy() override;

    engine::Ref<EnjoyToyManager> _toyManager;
    engine::Ref<CatchToyCamera> _catchToyCamera;
    engine::Ref<CatchToyHUD> _toyHUD;
    engine::Ref<CatchToyHand> _toyHand;
    engine::Ref<CatchObjectToy> _currentToy;
    engine::Ref<engine::GameObject> _throwIdleLocation;
    std::function<void()> _finishNotify;
    bool _initialized = false;
    engine::RoutineHandle _createToyCoroutine;
    bool _lockedThrow = false;
    bool _toyPrepared = false;
    bool _throwStandby = false;
    float _throwRange = 0.0f;
    float _throwTwist = 0.0f;
    bool _throwPosiNega = true;
    bool _timeLimit = false;
    bool _toyCamera = false;
    CacheLoader<engine::TemplateAsset> _toyCache;

private:
    // The selection callback of both toy choices.
    void SelectToy(int toyID);
    // The choice's wait and what follows it.
    engine::Routine RunToySelect(bool initial);
    // Without any owned toy: the menu's top state, where the player may only choose or leave.
    engine::Routine WaitWithoutToy();
    void SwitchCamera();
    void PutToyInHand(bool warp);
    void Finish();
    engine::Routine AfterWear(bool broken, bool receiveEnd);
};

}  // namespace Morvane
