#pragma once
// FlyingDiskManager: disc play for one thrower and the dogs that chase that thrower's disc. It
// takes the pets over from their minds and places them, keeps one current dog (the one that
// chases the next throw; the others wait at their standby places), grades each throw before the
// disc leaves the hand, starts the flight and the chase, turns each catch into points, HUD output
// and sounds, moves the throw location (reset-location mode) and handles fouls, and at the end
// hands the pets back. FlyingDiskAnimalLocation is its marker of the pets' start places.
// The rules: a cat takes no part (hidden, never current, no disc move); a play without a thrower
// or without a dog ends at once through the finish callback; a throw is FAILED without a
// current dog, settings or success table; a catch scores only when the throw is neither FAILED
// nor a foul, double when EXCELLENT.
#include <functional>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "content/master/ItemParams.h"
#include "content/master/ProgressParams.h"
#include "disc/DiscSuccessCollectionParam.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/assets/DataAssets.h"
#include "save/AnimalDataAccessor.h"
#include "scene/FlyingDiskClassSettings.h"
#include "toys/CatchObjectToy.h"
#include "toys/EnjoyToyManager.h"

namespace Morvane {

class CatchToyAnimal_FlyingDisk;
class CatchToyCamera;
class CatchToyHUD;
class CatchToyPlayer_FlyingDisk;

class FlyingDiskAnimalLocation : public engine::Behaviour {
public:
    // Child [index] of the marker, the index clamped to the children; none without children.
    engine::Transform* GetLocation(int index) const;
    static void Place(engine::GameObject* pet, const engine::Transform* location);
};

class FlyingDiskManager : public engine::Behaviour {
public:
    using Result = CatchObjectToy::RESULTTYPE;
    using ThrowNotify = std::function<void(engine::GameObject* pet, bool)>;
    using CatchNotify = std::function<void(FlyingDiskManager*, int points)>;
    using FinishNotify = std::function<void(FlyingDiskManager*)>;
    using AddedNotify = std::function<void()>;

    static constexpr const char* ATTENTION_NAME = "AttentionTarget";
    static constexpr int CATCH_POINTS[FlyingDiskClassSettings::CLASS_COUNT] = {5, 10, 20, 30, 50};

    // ---- tuning (the template's values)
    std::shared_ptr<engine::TableAsset> ClassSettings;
    std::shared_ptr<engine::TableAsset> SuccessCollections;
    float AnimalRelativeRange = 1.0f;
    float FoulRange = 15.0f;
    float WarningFoulRange = 10.0f;

    // ---- the grading rules
    static Result SuccessType(const FlyingDiskClassSettings* settings, const DiscSuccessCollectionParamSO* table,
                              int diskLevel, float baseRange, float roll);
    static int CatchPoints(const FlyingDiskClassSettings* settings, float caughtRange, Result result);
    // Where a thrower stands after a foul at `point`: on the same bearing from the origin, at
    // most 0.2 m inside the foul circle, at height 0.
    static glm::vec3 FoulReturnPoint(glm::vec3 point, float foulRange);

    // ---- set-up and start
    void AddFlyingDiskAnimal(engine::GameObject* animal, AnimalDataAccessorPtr accessor, AddedNotify onAdded);
    void AddFlyingDiskAnimal(const CatchToyAnimalData& data, AddedNotify onAdded);
    void AddFlyingDiskAnimal(const std::vector<CatchToyAnimalData>& data, AddedNotify onAdded);
    void AddFlyingDiskAnimal(const std::vector<CatchToyAnimalData>& data);
    void StartFlyingDisk(bool game, CatchNotify catchNotify, FinishNotify finishNotify);
    void StartFlyingDisk(bool game, FinishNotify finishNotify);
    void SetResetLocationMode(bool enable);
    void SetGameTutiroal(bool tutorial) { _gameTutorial = tutorial; }
    void RegisterManualQuit(std::function<void()> callback) { _manualQuit = std::move(callback); }
    void CallManualQuit() {
        if (_manualQuit) _manualQuit();
    }
    void StartGameToyPlayer();
    void CallTimeLimit();
    int GetAnimalCount() const { return static_cast<int>(_toyAnimals.size()); }
    void SetEnemyParameter(const DiscGameDogsParam* row, int level);
    void SetGameDiskIds(std::vector<int> ids) { _gameLotteryDiskIds = std::move(ids); }
    const std::vector<int>& GameDiskIds() const { return _gameLotteryDiskIds; }
    int GetDefaultGameDiskID() const { return _gameLotteryDiskIds.empty() ? 0 : _gameLotteryDiskIds.front(); }
    int LotteryGameDiskID() const;

    // ---- pets and places
    glm::vec3 GetCurrentAnimalBasePosition(glm::vec3 pos, glm::quat rot, float scale) const;
    void ChangeFocusAnimal(int amount);
    void ChangePrevFocusAnimal() { ChangeFocusAnimal(-1); }
    void ChangeNextFocusAnimal() { ChangeFocusAnimal(1); }
    void SetStandbyPositionToAnimals();
    void SetStandbyPositionToAnimals(glm::vec3 pos, glm::quat rot);
    void SetAttentionTransformToAnimals(engine::Transform* attention);

    // ---- throws
    void ThrowToy(CatchObjectToy* toy, float power, ThrowNotify finishNotify);
    Result CalculationSuccessType(float range) const;
    void CallCatchedEvent(engine::GameObject* animal, CatchObjectToy* toy);
    void FoulProcess(CatchObjectToy* toy, std::function<void()> finishNotify);
    void WarningFoulPosition(CatchObjectToy* toy);
    // The player's pets take their standby places by the throw place the view returns to.
    void PlaceAnimalsAtReverseLocation();
    void ForceCollectToy(CatchObjectToy* toy);
    void FixedResetLocation();

    // ---- the competition's results
    // Each competitor back at its place, the current dog sitting, the held disc gone; the camera
    // (only a manager with one) at the dog's place + camPos x max(dog scale, 3), turned camRot.
    void SetGameReward(glm::vec3 camPos, glm::quat camRot);
    // The winner howls and then sits; another rank shouts once. A trophy goes under the dog,
    // keeping its position and rotation values as local ones.
    void PlayResultReward(int rank, engine::GameObject* trophyObject);

    // ---- properties
    CatchToyHUD* ToyHUD() const { return _toyHUD.get(); }
    bool IsReadyStart() const { return _isReadyStart; }
    bool IsResetLocation() const { return _isResetLocation; }
    bool IsGame() const { return _isGame; }
    void OpeningDirection(bool value) { _openingDirection = value; }
    CatchToyAnimal_FlyingDisk* CurrentAnimal() const { return _currentAnimal.get(); }
    // Whether the current pet stands at its base place (a computer thrower waits for it).
    bool IsCurrentAnimalAtBase() const;
    // Whether the thrower has loaded its first disc (the match counts down only then).
    bool IsThrowerPrepared() const;
    int CurrentIndex() const { return _currentIndex; }
    engine::GameObject* BaseAttention() const { return _baseAttention.get(); }
    const FlyingDiskClassSettings* Settings() const { return _classSettings.get(); }
    const DiscSuccessCollectionParamSO* SuccessTable() const { return _successTable.get(); }
    // The disc move of a pet object (none for a hidden cat).
    static CatchToyAnimal_FlyingDisk* DiscMove(engine::GameObject* pet);

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool IsComputerThrower() const;
    bool IsCatRecord(size_t index) const;
    void CreateAttentionTarget(glm::vec3 position);
    void ParentAttentionTarget();
    void MainCameraPose(glm::vec3& pos, glm::quat& rot) const;
    void TurnAndMoveTo(glm::vec3 point);

    engine::Routine OnAddFlyingDiskAnimal(engine::Ref<engine::GameObject> target, AnimalDataAccessorPtr record,
                                          AddedNotify onAdded);
    engine::Routine ReadyThrowToy(bool game);
    engine::Routine OnResetLocationProcess(engine::Ref<CatchObjectToy> toy);
    engine::Routine OnFoulProcess(engine::Ref<CatchObjectToy> toy, std::function<void()> finishNotify);
    engine::Routine FinishSetlement(bool game);
    engine::Routine OnGameAnimalHowl(engine::Ref<engine::GameObject> pet);

    std::vector<engine::Ref<engine::GameObject>> _toyAnimals;
    std::vector<AnimalDataAccessorPtr> _toyAccessor;
    int _infoIDs = 0;
    engine::Ref<CatchToyHUD> _toyHUD;
    engine::Ref<CatchToyCamera> _catchToyCamera;
    engine::Ref<CatchToyPlayer_FlyingDisk> _catchToyPlayer;
    engine::Ref<FlyingDiskAnimalLocation> _flyingdiskLocation;
    std::shared_ptr<FlyingDiskClassSettings> _classSettings;
    std::shared_ptr<DiscSuccessCollectionParamSO> _successTable;
    bool _initialized = false;
    engine::Ref<engine::GameObject> _baseAttention;
    CatchNotify _catchNotify;
    FinishNotify _finishNotify;
    std::function<void()> _manualQuit;
    glm::vec3 _basePosition{0.0f};
    engine::Ref<CatchToyAnimal_FlyingDisk> _currentAnimal;
    int _currentIndex = -1;
    bool _gameTutorial = false;
    bool _isReadyStart = false;
    bool _isResetLocation = true;
    glm::vec3 _resetLocationPosition{0.0f};
    bool _forceCollectToy = false;
    bool _isGame = false;
    bool _timeLimit = false;
    bool _openingDirection = false;
    glm::vec3 _initializePosition{0.0f};
    glm::quat _initializeRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::shared_ptr<const DiscGameDogsParam> _gameParam;
    int _gameDiskLevel = 15;
    std::vector<int> _gameLotteryDiskIds;
};

}  // namespace Morvane
