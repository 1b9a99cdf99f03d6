#pragma once
// TouchCommunication: the driver of the touch mode, a component on the root of the template
// "touch_communication"/"TouchCommunication" whose children carry the mode's other parts (body
// collision, hands, ...). The caller instantiates the template, chooses stroking or brushing and
// starts the mode with the pet, the pet's collision model and its record. The driver takes the
// pet from its mind, turns touches into hand or brush contacts on the pet's body, gives the
// rewards of a full humor gauge, raises cleanliness while brushing, and ends when the player
// presses back (or, in the guided first run, after three rewards); then it hands the pet back to
// its mind and calls the caller's finish once.
// The rules: without a pet the finish runs at once; humor results count only while the mode
// plays; the full-clean reward is given once a run; the first run ends on its third reward since
// the continuation count was last reset, however many continuation rows the tables hold.
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/assets/ObjectTree.h"
#include "save/AnimalDataAccessor.h"
#include "care/touch/TouchCommunicationTables.h"
#include "care/touch/TouchCommunicationTypes.h"
#include "pet/body/animation/AnimalAnimationCommon.h"

namespace Morvane {

class TouchCommunicationCollision;
class TouchCommunicationColliderUpdater;
class TouchCommunicationHands;
class TouchCommunicationAttachment;
class TouchCommunicationCamera;
class TouchCommunicationHumor;
class TouchCommunicationPicking;
class TouchCommunicationEffects;
class TouchCommunicationHUD;
class TouchCommunicationVibration;
class TouchCommunicationSound;
class TouchCommunicationReaction;
class TouchPetController;
class PetInfo;

// The guided first run's messages, naming the touched pet (without a record: the room's first
// in-room pet).
struct TouchGameTutorial {
    static void PlayFirstReward(std::function<void()> onFinished, const AnimalDataAccessor* touched);
    static void PlayTouchClear(std::function<void()> onFinished, const AnimalDataAccessor* touched);
    static std::string PetName(const AnimalDataAccessor* touched);
};

class TouchCommunication : public engine::Behaviour {
public:
    static constexpr const char* kName = "TouchCommunication";
    static constexpr float CLOSE_WAIT = 1.0f;           // s the closing waits for the overlay at most
    static constexpr float BRUSHING_AFTER_WAIT = 2.0f;  // s from the full-clean moment to IsAfterBrushing
    static constexpr int FIRST_RUN_REWARDS = 3;
    static constexpr float FULL_GAUGE = 100.0f;
    static constexpr float NEAR_FULL_CLEAN = 0.95f;

    float StanceTimeInterval = 4.0f;
    float StanceChangePoint = 50.0f;
    float BrushingRangeUnit = 0.05f;
    float BrushingCleanUnit = 0.5f;  // percent of cleanliness per brush unit
    // Communication point, its losses, the continuation rows (humor scale, vibration, reward level).
    std::shared_ptr<TouchCommunicationRequestSettings> RequestSettings;
    // Stance draws: untouched, touched by touch level 0..4, rate multipliers by character.
    std::shared_ptr<TouchCommunicationStanceTable> UntouchRateTable;
    std::array<std::shared_ptr<TouchCommunicationStanceTable>, 5> TouchRateTable;
    std::array<std::shared_ptr<TouchCommunicationStanceTable>, 3> TouchCharacterScaleTable;
    std::shared_ptr<TouchCommunicationApproachTable> ApproachTable;

    // inFirst: the guided first stroking of the first room visit.
    void StartCommunication(engine::GameObject* targetAnimal, std::shared_ptr<engine::TemplateAsset> collisionAnimal,
                            AnimalDataAccessorPtr accessor, std::function<void()> finish, bool inFirst);
    void SetCommunicationTarget(engine::GameObject* targetAnimal, std::shared_ptr<engine::TemplateAsset> collisionAnimal);
    void SetBrushing(bool brush);
    bool IsBrushing() const { return _isBrush; }
    void OnApproachButton();
    void OnBackButton();
    void ChangeAnimalAcceosriesDisp(bool disp);
    void FinishCommunicationTarget();

    // The humor component's report of a non-zero humor amount and the gauge after it.
    void OnChangeHumor(float amount, float total);
    void CleanAnimalBody(float amount);
    void GetCommunicationReward(int level);

    void SetCommunicationContinuationCount(int count);
    void IncreaseCommunicationContinuationCount();
    void DecreaseCommunicationPoint(float amount);
    int RewardLevel() const;

    bool IsFirstPlay() const { return _isPlayingFirst; }
    bool InFirst() const { return _isPlayingFirst; }
    bool IsFromKennel() const { return _isFromKennel; }
    void IsFromKennel(bool fromKennel) { _isFromKennel = fromKennel; }
    bool IsAfterBrushing() const { return _isAfterBrushing; }
    bool IsPlaying() const { return _isPlaying; }
    bool IsTouchPaused() const { return _pauseTouch; }
    bool IsCleanActionDue() const { return _isCleanAction; }
    float CommunicationPoint() const { return _communicationPoint; }
    int ContinuationCount() const { return _communicationCountinuationCount; }
    engine::GameObject* TargetAnimal() const { return _targetAnimal.get(); }

    // The driver and the parts on its template.
    static void RegisterType();

    // ---- stances and idle actions (TouchCommunicationStance.cpp); each routine ends at once
    // without an attachment
    void SetStanceParts(TouchCommunicationAttachment* attachment, TouchCommunicationCamera* camera,
                        TouchCommunicationHumor* humor, AnimalDataAccessorPtr accessor);
    engine::Routine ChangeStance(StancePattern stance, bool force);
    engine::Routine ToHindStance();
    engine::Routine ToIdleStance();
    engine::Routine ToSitStance();
    engine::Routine ToLieStance();
    engine::Routine ToDownStance();
    engine::Routine ToSleepStance();
    engine::Routine ToFacedupStance();
    engine::Routine OnNoiseAnimation();
    engine::Routine OnNoiseAnimation_Stand();
    engine::Routine OnNoiseAnimation_Sit();
    engine::Routine OnNoiseAnimation_Hind();
    // The first index at which a uniform draw in [0, total] minus the weights so far reaches 0; -1 if none.
    static int LotteryNoiseAnimation(const std::vector<float>& weights, float total);
    struct NoiseWeights {
        std::vector<float> weights;
        float total = 0.0f;
    };
    // The idle-action weights of a stance for the pet's record (null: none raised).
    static NoiseWeights GetNoiseWeights(StancePattern stance, const AnimalDataAccessor* accessor);
    StancePattern CurrentStance() const { return _currentStance; }
    bool IsNoiseAnimation() const { return _isNoiseAnimation; }
    // One animation call on the pet's driver, given the callback that ends its wait.
    using PetPlay = std::function<void(AnimalAnimationCommon&, AnimalAnimationCommon::Action)>;

protected:
    void Start() override;

private:
    AnimalAnimationCommon* PetAnimation() const;
    void CameraActivate(bool active, bool freeRot);
    void Reflection(bool neck, bool leg);
    engine::Routine ToUprightStance(StancePattern target, bool orbit, PetPlay play);
    engine::Routine ToLyingStance(StancePattern target);
    int DrawNoise(StancePattern stance) const;

    StancePattern _currentStance = StancePattern::STANCE_STAND;
    bool _isNoiseAnimation = false;
    engine::Ref<TouchCommunicationAttachment> _communicationAttachment;
    engine::Ref<TouchCommunicationCamera> _communicationCamera;
    engine::Ref<TouchCommunicationHumor> _communicationHumor;

    engine::Routine SetupRoutine();
    engine::Routine OnCommunicationCoroutine();
    engine::Routine WaitApproach();
    void LotteryStance(int& nextStance, bool& noise);
    engine::Routine CleanAction();
    engine::Routine CallShouted();
    void ShowOperationGuide();
    PetInfo* PetCard();
    engine::Routine BrushingAfter();
    // Touch input, advanced once per frame while the mode plays.
    engine::Routine UpdateGyroCoroutine();
    engine::Routine UpdateControllerCoroutine();
    engine::Routine UpdatePointerTouchCoroutine();
    void CountStrokeUnit(engine::Transform& hand);
    void BrushUnit(glm::vec3 position);
    void OnOutTouchPetHUD(const std::any&) { _closeHUD = true; }
    void StopInput();

    engine::Ref<TouchCommunicationCollision> _collision;
    engine::Ref<TouchCommunicationColliderUpdater> _colliderUpdater;
    engine::Ref<TouchCommunicationHands> _hands;
    engine::Ref<TouchCommunicationPicking> _picking;
    engine::Ref<TouchCommunicationEffects> _effects;
    engine::Ref<TouchCommunicationHUD> _hud;
    engine::Ref<TouchCommunicationVibration> _vibration;
    engine::Ref<TouchCommunicationSound> _sound;
    std::vector<engine::Ref<TouchCommunicationReaction>> _reactions;
    TouchPetController* PetController() const;
    engine::Ref<PetInfo> _petInfo;

    engine::Ref<engine::GameObject> _targetAnimal;
    std::shared_ptr<engine::TemplateAsset> _collisionAnimal;
    AnimalDataAccessorPtr _dataAccessor;
    std::function<void()> _finishNotify;
    float _communicationPoint = -1.0f;
    int _communicationCountinuationCount = 0;
    int _rewardsSinceReset = 0;  // rewards since the continuation count was last set to 0
    glm::vec3 _leftGyro{0.0f, 0.0f, 1.0f}, _rightGyro{0.0f, 0.0f, 1.0f};
    engine::RoutineHandle _setupRoutine, _mainRoutine, _gyroRoutine, _controllerRoutine, _touchRoutine;
    bool _initialized = false;
    bool _isBrush = false;
    bool _existTouchPoint = false;
    bool _rightStroke = false;
    bool _hasLastPosition = false;
    glm::vec3 _lastPosition{0.0f};
    float _travelledDistance = 0.0f;
    bool _isCleanAction = false;
    bool _fullCleanRewarded = false;
    bool _isPlayingFirst = false;
    bool _pauseTouch = false;
    bool _endTouchCommunication = false;
    bool _isFromKennel = false;
    bool _isAfterBrushing = false;
    bool _isPlaying = false;
    bool _closeHUD = false;
    bool _shouted = false;        // a shout is due
    float _humorInterval = 0.0f;  // positive humor since the last stance draw, unscaled by the row
    float _humorTotal = 0.0f;     // the gauge as last reported
    int _isFirstReward = 0;
};

}  // namespace Morvane
