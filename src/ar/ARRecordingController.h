#pragma once
// The AR screen: aim at the floor with the radar until a plane is found far enough away, place
// the pet there, then the select panel: photos and videos (saved to the gallery through the
// capture service), the pet looking at the camera, a voice command, a random trick, furniture
// around the pet, the radar again, or back to the room.
//
// States: init until `setup`, then `rader` (aiming) and `select` (the pet stands). Every button
// waits 0.5 s (`buttonAnimWaitTime`) before it acts, with the screen locked meanwhile; a locked
// screen refuses every button but the force placement and the two trick buttons. The back key
// has the back button's handler whenever that button is live, and none while a video records.
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "ar/ARAssetUI.h"
#include "ar/ARFloor.h"
#include "ar/Recording.h"
#include "content/EActions.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ar/ARPlanes.h"
#include "engine/render/Renderer.h"
#include "pet/body/motion/AnimalMoveCommon.h"
#include "save/AnimalDataAccessor.h"

namespace Morvane {


class ARRecordingController : public engine::Behaviour {
public:
    enum class state { init = 0, rader = 1, select = 2 };
    enum class mode { photo = 0, recording = 1 };
    static constexpr float kMinDistance = 1.0f;  // a floor point nearer the player is not offered
    static constexpr int kHitMask = engine::ARTrackableType::Planes;
    static constexpr float kLookMin = 5.0f, kLookMax = 7.0f;
    static constexpr float kActionButtonWait = 5.0f;
    static inline const glm::vec3 kForcePosition{0.0f, -0.5f, 2.0f};

    // Scene data.
    engine::Ref<RecordingController> recorder;
    engine::Ref<engine::ARRaycastManager> raycastManager;
    engine::Ref<ARFloorManager> floorManager;
    engine::Ref<LightAdjustment> lightAdjustment;
    engine::Ref<engine::GameObject> ARPlayer;
    engine::Ref<CRecordingCamera> recordingCamera;

    engine::Ref<ARAssetUI> ui;
    float buttonAnimWaitTime = 0.5f;
    state nowState = state::init;
    mode nowMode = mode::photo;
    bool isLock = true;
    bool isRader = false;
    glm::vec2 centerPoint{0.0f};
    int raycastTarget = 0;
    std::vector<engine::ARRaycastHit> raycastHitList;
    bool isCountdown = false, isVoice = false;
    int targetInterior = -1;
    std::vector<std::shared_ptr<ARInteriorIconParam>> interiorParamList;
    int actionCount = 0;
    std::vector<EActions> ActionList;
    std::function<void(bool)> finishPopup;
    std::vector<engine::Ref<engine::Renderer>> Meshes;
    std::vector<int> oldLayers;
    engine::Ref<AnimalMoveCommon> _currentMove;
    bool _isTutorialPlayed = false;

    void setup(ARAssetUI* assetUI);

    // Buttons.
    void onRaderButton();
    void forceAnimal();
    void toAnimalButton();
    void toPhotoButton();
    void toRecordingButton();
    void onPhotoButton();
    void onRecordingButton();
    void onPopupButton(bool isEnter, bool isCM);
    void toBackButton();
    // Pet actions.
    void toLookButton();
    void toVoiceButton();
    void toActionButton();
    void toMissButton();
    void toInteriorButton();
    void OnChangeSelectTarget(int id, bool selected);
    void OnFadeOut();

    void changeState(state value);
    void changeMode(mode value);
    void changeValue(int index);
    void openPopup(bool ok, RecordingController::Answer answer);
    void closePopup(bool isEnter);
    void checkRader();
    void setRaderButtonAble(bool b);
    void setupAnimal();
    void endAnimal();
    void setupInteriorList();
    void setActionList();

    // The pet: the first the home room keeps, and its record.
    static engine::GameObject* Pet();
    static AnimalDataAccessorPtr PetRecord();
    bool LookRunning() const { return _lookRoutine.IsRunning(); }

    static void RegisterType();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine RaderRoutine();
    engine::Routine waitTime(float seconds, std::function<void()> action);
    engine::Routine waitFrame(std::function<void()> action);
    void ButtonWait(std::function<void()> action);
    void EnsureRaderRoutine();
    void PlaceAt(const glm::vec3& position, const glm::vec3& up);
    void ShowBack(bool shown);
    void SetBackKey(bool registered);
    void EnterSelectPanel();
    void PlayARTutorial(TutorialType type, std::function<void()> then);
    // The gallery-write permission question; refused or denied unlocks the screen.
    void AskGallery(std::function<void()> granted);
    void StartVideo();
    void OnVideoFinished(bool ok, RecordingController::Answer answer);
    void UpdateActionControls();
    void RecordMove(AnimalMoveCommon* move) { _currentMove = move; }
    engine::Routine OnLookRoutine();
    engine::Routine waitCountDown();
    engine::Routine waitButtonActive();
    void startVoice();
    void endVoice();
    void UseVoiceMove(std::function<void()> then);
    void StopLook();

    engine::RoutineHandle updateRoutine;
    engine::RoutineHandle _lookRoutine;
    bool _backKeyRegistered = false;
    int _voiceStopListener = 0;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

void RegisterARSceneTypes();

}  // namespace Morvane
