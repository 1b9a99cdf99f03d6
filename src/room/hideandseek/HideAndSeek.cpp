/*
 * Runs the hide-and-seek game as a state machine: Start, Load, Hide, Seek, Approach, Found, Clear,
 * Finish. HideAndSeek only forwards the room's calls to HideAndSeekFSM. From Load to Found, each
 * Init method hands the work to HideAndSeekManager with a callback that moves on through Go; Clear
 * has no such step and lasts until the exit question is answered with yes. The callbacks hold the
 * machine weakly, so they neither keep it alive nor touch it after its end. Meanwhile the room's
 * camera passes from the free camera to the approach camera and then back to the pet's rig.
 */
#include "room/hideandseek/HideAndSeek.h"

#include "content/AssetBundleLoader.h"
#include "content/GameTypes.h"
#include "content/text/TextData.h"
#include "core/EventNotifier.h"
#include "download/AssetBundleDLController.h"
#include "engine/assets/DataAssets.h"
#include "room/MenuController.h"
#include "room/RoomFSM.h"
#include "pet/camera/AnimalCameraController.h"
#include "room/hideandseek/HideAndSeekManager.h"
#include "room/hud/CaptureMenu.h"
#include "save/UserData.h"
#include "ui/PinchInOut.h"
#include "ui/SwipeInput.h"

namespace Morvane {

namespace {

using Ev = EventNotifier::Type;
using Timing = AssetBundleDownloadTiming;

// Whichever check answers has to run onFinish when the data is there, because the manager's
// template is loaded only from that callback.
AssetBundleDownloadUIResult CheckDownload(std::function<void()> onFinish) {
    // The room's check (tests replace it), else the download controller's.
    if (RoomFSM::checkDownload) return RoomFSM::checkDownload(Timing::HideAndSeek, std::move(onFinish));
    return AssetBundleDLController::CheckStartAssetBundleDownloadUI(Timing::HideAndSeek, std::move(onFinish), false);
}

}  // namespace

// ---- HideAndSeek

void HideAndSeek::Init(const HideAndSeekParameter& parameter) { _fsm = std::make_shared<HideAndSeekFSM>(parameter); }

// The machine exists only after Init; until then this and the other forwarding calls do nothing.
void HideAndSeek::Update() {
    if (_fsm) _fsm->Update();
}

void HideAndSeek::OnChangedFreeCameraCtrlMode(FreeCamera::CtrlMode mode) {
    // Only stored here; ExecSeek reads it on its next run.
    if (_fsm) _fsm->FreeCameraControlMode = mode;
}

void HideAndSeek::OnExitHideAndSeek() {
    if (_fsm) _fsm->ExitHideAndSeek();
}

void HideAndSeek::OnFoundHideAndSeek() {
    if (_fsm) _fsm->FoundAnimal();
}

// ---- HideAndSeekFSM

HideAndSeekFSM::HideAndSeekFSM(const HideAndSeekParameter& parameter)
    : FSM(this),
      FreeCameraControlMode(parameter.initCtrlMode),
      _animalIds(parameter.animalIds),
      _roomId(parameter.roomId),
      _roomGrade(parameter.roomGrade),
      _camera(parameter.camera),
      _animalCamera(parameter.animalCamera),
      _menuController(parameter.menu),
      _interiorDataList(parameter.interiorDataList),
      _onFinished(parameter.onFinished) {
    // All pets are kept, but only the first pet and the first id are used below.
    for (engine::GameObject* animal : parameter.animals) _animals.emplace_back(animal);
}

// The exit listener is held weakly: it dies with the machine.
HideAndSeekFSM::~HideAndSeekFSM() {
    // Covers a machine dropped in the middle of a phase. The two cameras are components added to
    // the room's camera object, so only they are destroyed and the object itself stays.
    if (_managerObject) engine::Object::Destroy(_managerObject.get());
    if (_freeCamera) engine::Object::Destroy(_freeCamera.get());
    if (_approachCamera) engine::Object::Destroy(_approachCamera.get());
}

std::vector<FSMHandler<HideAndSeekFSM>> HideAndSeekFSM::FSMHandlers() {
    using T = HideAndSeekFSM;
    // The names are Init, Exec or Fin followed by the state. Only Seek, Approach and Found have a
    // Fin handler, since they have a camera to remove or hand over.
    return {FSM_HANDLER(T, InitStart),    FSM_HANDLER(T, ExecStart),    FSM_HANDLER(T, InitLoad),
            FSM_HANDLER(T, ExecLoad),     FSM_HANDLER(T, InitHide),     FSM_HANDLER(T, ExecHide),
            FSM_HANDLER(T, InitSeek),     FSM_HANDLER(T, ExecSeek),     FSM_HANDLER(T, FinSeek),
            FSM_HANDLER(T, InitApproach), FSM_HANDLER(T, ExecApproach), FSM_HANDLER(T, FinApproach),
            FSM_HANDLER(T, InitFound),    FSM_HANDLER(T, ExecFound),    FSM_HANDLER(T, FinFound),
            FSM_HANDLER(T, InitClear),    FSM_HANDLER(T, ExecClear),    FSM_HANDLER(T, InitFinish),
            FSM_HANDLER(T, ExecFinish)};
}

void HideAndSeekFSM::Go(State next) {
    if (_finishRequested) return;  // leaving: a phase that ends late changes nothing
    if (next == State::Finish) _finishRequested = true;
    NextStateInt(static_cast<int>(next));
}

void HideAndSeekFSM::ExitHideAndSeek() {
    // Only asks. The answer comes back through the listener added in InitStart, and the game runs
    // on until then.
    EventNotifier::Notify(Ev::UI_DispYesNoDialog, TextData::GetText("HideAndSeek_Exit"));
}

void HideAndSeekFSM::OnYesNoDialog_Exit(const std::any& answer) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, so such an answer counts as no.
    const bool* yes = std::any_cast<bool>(&answer);
    if (yes && *yes) Go(State::Finish);
}

void HideAndSeekFSM::FoundAnimal() {
    if (_manager) _manager->FoundAnimal();
}

// Fills the first pet's name into the text. Without a pet or its record the name is empty and the
// text is still returned.
std::string HideAndSeekFSM::PetText(const char* textId) const {
    AnimalDataAccessorPtr record = _animalIds.empty() ? nullptr : UserData::GetAnimalData(_animalIds[0]);
    return TextData::Fill(TextData::GetText(textId), {record ? record->Data().name : std::string()});
}

void HideAndSeekFSM::SetPopupText(const char* textId) const {
    if (CaptureMenu* hud = _menuController ? _menuController->GetCaptureMenu() : nullptr) hud->SetHideAndSeekText(PetText(textId));
}

// The game cannot go on: the message (when it has one to show) and, once it is closed, the end.
void HideAndSeekFSM::EndWithMessage(const std::string& textId) {
    std::weak_ptr<HideAndSeekFSM> weak = weak_from_this();
    // The listener goes in before the message is sent, so the closing of the dialog cannot be
    // missed. An empty textId means that a dialog is already up and only its closing is awaited.
    EventNotifier::AddOneListener(Ev::UI_OnOutDialog, [weak](const std::any&) {
        if (auto self = weak.lock()) self->Go(State::Finish);
    });
    if (!textId.empty()) EventNotifier::Notify(Ev::UI_DispPopUpDialog, PetText(textId.c_str()));
}

// ---- Start

void HideAndSeekFSM::InitStart() {
    // Turned off so that the pet camera does not work against the free camera. PutCameraOnPetRig
    // later reads this flag to tell that the camera is still away from the rig.
    if (_animalCamera) _animalCamera->enabled(false);
    if (_camera) {
        engine::Transform* view = _camera->transform();
        view->SetParent(nullptr, true);
        _freeCamera = _camera->gameObject()->AddComponent<FreeCamera>();
        // The view has no parent by now, so this is a world pose: 0.3 above the origin and, as
        // glm::quat takes w first, without rotation.
        view->SetPositionAndRotation({0.0f, 0.3f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    if (MenuController* menu = _menuController.get()) {
        menu->ShowCameraModeGroup(menu->_cameraFreeModeGroup.get());
        // The free camera is steered by swipes alone in ExecSeek, so pinching is off until
        // InitClear.
        if (SwipeInput* swipe = menu->GetSwipeInput()) swipe->enabled(true);
        if (PinchInOut* pinch = menu->GetTouchInput()) pinch->enabled(false);
        if (menu->_cameraTitle) menu->_cameraTitle->text(TextData::GetText("Camera_Free"));
    }
    SetPopupText("HideAndSeek_SeekAnimal");
    EventNotifier::AddListener(Ev::UI_OnOutYesNoDialog,
                               EventNotifier::WeakDelegate::Bind(weak_from_this(), &HideAndSeekFSM::OnYesNoDialog_Exit));
    std::weak_ptr<HideAndSeekFSM> weak = weak_from_this();
    const AssetBundleDownloadUIResult result = CheckDownload([weak] {
        auto self = weak.lock();
        // The player may have left during the download; then the template is not loaded at all.
        if (!self || self->_finishRequested) return;
        AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(
            HideAndSeekManager::kPackage, HideAndSeekManager::kTemplate, [weak](std::shared_ptr<engine::TemplateAsset> asset) {
                if (auto self = weak.lock()) self->OnManagerLoaded(asset);
            });
    });
    // A storage shortage: the check has shown its message; the game ends once it is closed.
    if (result == AssetBundleDownloadUIResult::StorageError) EndWithMessage("");
}

void HideAndSeekFSM::OnManagerLoaded(const std::shared_ptr<engine::TemplateAsset>& asset) {
    if (_finishRequested) return;  // left while it loaded: discarded
    engine::GameObject* instance = asset ? engine::Instantiate(asset) : nullptr;
    HideAndSeekManager* manager = instance ? instance->GetComponent<HideAndSeekManager>() : nullptr;
    if (!manager) {
        // _managerObject is not set yet, so neither Finished nor the destructor would remove this
        // instance.
        if (instance) engine::Object::Destroy(instance);
        EndWithMessage(kNoHidingPlaceText);
        return;
    }
    _managerObject = instance;
    _manager = manager;
    Go(State::Load);
}

// ---- Load, Hide

void HideAndSeekFSM::InitLoad() {
    std::weak_ptr<HideAndSeekFSM> weak = weak_from_this();
    if (_manager) _manager->StartLoad(_roomId, [weak] {
        if (auto self = weak.lock()) self->Go(State::Hide);
    });
}

void HideAndSeekFSM::InitHide() {
    if (!_manager) return;
    // A missing pet or record goes on to the manager as null; the callback below then finds out
    // whether anything hid.
    engine::GameObject* animal = _animals.empty() ? nullptr : _animals[0].get();
    AnimalDataAccessorPtr record = _animalIds.empty() ? nullptr : UserData::GetAnimalData(_animalIds[0]);
    std::weak_ptr<HideAndSeekFSM> weak = weak_from_this();
    _manager->StartHide(_camera.get(), animal, record, _roomGrade, _interiorDataList, [weak] {
        auto self = weak.lock();
        // Go would drop the move anyway, but without this check the message below could still
        // appear after the player has left.
        if (!self || self->_finishRequested) return;
        // Nothing hid (no pet, or no hiding place for this level and grade): nothing to seek.
        if (!self->_manager || !self->_manager->GetRetargetTransform()) self->EndWithMessage(kNoHidingPlaceText);
        else self->Go(State::Seek);
    });
}

// ---- Seek

void HideAndSeekFSM::InitSeek() {
    std::weak_ptr<HideAndSeekFSM> weak = weak_from_this();
    if (_manager) _manager->StartSeek(_camera.get(), _menuController.get(), [weak] {
        if (auto self = weak.lock()) self->Go(State::Approach);
    });
}

void HideAndSeekFSM::ExecSeek() {
    // A differing next state means that a change is already requested, so the camera is not moved
    // any more in a phase that is about to end.
    if (NextStateInt() != StateInt() || !_freeCamera) return;
    SwipeInput* swipe = _menuController ? _menuController->GetSwipeInput() : nullptr;
    if (swipe) _freeCamera->Exec(*swipe, FreeCameraControlMode);
}

// Runs on leaving Seek and again from InitFinish. The reset makes the second call do nothing.
void HideAndSeekFSM::FinSeek() {
    if (_freeCamera) engine::Object::Destroy(_freeCamera.get());
    _freeCamera.reset();
}

// ---- Approach

void HideAndSeekFSM::InitApproach() {
    if (_camera && _manager) {
        _approachCamera = _camera->gameObject()->AddComponent<HideAndSeekApproachCamera>();
        const auto& param = _manager->ApproachCameraParam();
        // The approach aims at the transform the manager supplies for the hidden pet, with the
        // speed and the movement limits from the manager's own parameters.
        _approachCamera->Init({engine::Ref<engine::Transform>(_manager->GetRetargetTransform()), param.speed,
                               param.moveMin, param.moveMax});
    }
    if (CaptureMenu* hud = _menuController ? _menuController->GetCaptureMenu() : nullptr) hud->SetupHideAndSeekApproachMenu();
    SetPopupText("HideAndSeek_ApproachAnimal");
    std::weak_ptr<HideAndSeekFSM> weak = weak_from_this();
    if (_manager) _manager->StartApproach(_camera.get(), _menuController.get(), [weak] {
        if (auto self = weak.lock()) self->Go(State::Found);
    });
}

void HideAndSeekFSM::ExecApproach() {
    if (NextStateInt() != StateInt() || !_approachCamera) return;
    // Unlike in ExecSeek, the camera runs even without a swipe input and then receives null.
    _approachCamera->Exec(_menuController ? _menuController->GetSwipeInput() : nullptr);
}

void HideAndSeekFSM::FinApproach() {
    if (_approachCamera) engine::Object::Destroy(_approachCamera.get());
    _approachCamera.reset();
}

// ---- Found

void HideAndSeekFSM::InitFound() {
    if (CaptureMenu* hud = _menuController ? _menuController->GetCaptureMenu() : nullptr) hud->SetupHideAndSeekFoundMenu();
    SetPopupText("HideAndSeek_FindAnimal");
    std::weak_ptr<HideAndSeekFSM> weak = weak_from_this();
    if (_manager) _manager->StartFound(_camera.get(), _menuController.get(), [weak] {
        if (auto self = weak.lock()) self->Go(State::Clear);
    });
}

// Hands the camera over before Clear starts, because ExecClear steers the pet camera.
void HideAndSeekFSM::FinFound() { PutCameraOnPetRig(_manager ? _manager->GetRetargetTransform() : nullptr); }

void HideAndSeekFSM::PutCameraOnPetRig(engine::Transform* target) {
    if (!_animalCamera) return;
    // Disabled means that InitStart took the camera off the rig: it is attached again, keeping its
    // local pose as an offset from the rig. On a later call the rig is already enabled and only
    // the target changes.
    if (!_animalCamera->enabled()) {
        if (_camera) _camera->transform()->SetParent(_animalCamera->transform(), false);
        _animalCamera->enabled(true);
    }
    _animalCamera->ReTarget(target);
}

// ---- Clear

void HideAndSeekFSM::InitClear() {
    const int level = UserData::GetHideAndSeekLevel();  // the find is paid at the level before it
    if (MenuController* menu = _menuController.get()) {
        // Pinching returns together with the swipe, as ExecClear now passes the player's input to
        // the pet camera.
        if (SwipeInput* swipe = menu->GetSwipeInput()) swipe->enabled(true);
        if (PinchInOut* pinch = menu->GetTouchInput()) pinch->enabled(true);
        if (CaptureMenu* hud = menu->GetCaptureMenu()) hud->SetupHideAndSeekClearMenu();
    }
    UserData::AddHideAndSeekExp(1);
    UserData::AddAchievementCount(AchievementType::HideAndSeekClear, 1);
    // The id is -1 when the game has no pet. The level passed is the one read at the top, not the
    // one after the experience was added.
    UserData::AddPoints(_animalIds.empty() ? -1 : _animalIds[0], PointActionType::HideAndSeek, level, 0, 0, 1.0f, nullptr);
}

void HideAndSeekFSM::ExecClear() {
    if (_menuController && _animalCamera) _menuController->OnFreeCameraInput(_animalCamera.get());
}

// ---- Finish

void HideAndSeekFSM::InitFinish() {
    // Removed first, so an answer that arrives during the finish no longer reaches the machine.
    EventNotifier::RemoveListener(Ev::UI_OnOutYesNoDialog, this);
    FinSeek();  // left before the seek ended: the free camera goes too
    engine::GameObject* pet = _animals.empty() ? nullptr : _animals[0].get();
    // After a find the rig still follows the manager's transform; here it goes back to the first
    // pet itself. When the player leaves early, this call also puts the camera back on the rig.
    PutCameraOnPetRig(pet ? pet->transform() : nullptr);
    // Left before the manager was loaded: there is nothing to wind down, so the end is reported at
    // once.
    if (!_manager) {
        Finished();
        return;
    }
    std::weak_ptr<HideAndSeekFSM> weak = weak_from_this();
    _manager->StartFinish([weak] {
        if (auto self = weak.lock()) self->Finished();
    });
}

void HideAndSeekFSM::Finished() {
    // The callback may release the machine, so it is moved into a local first, and the manager's
    // object is copied too; no member is read after the call. Clearing _onFinished also keeps the
    // end from being reported twice.
    auto finished = std::move(_onFinished);
    _onFinished = nullptr;
    engine::Ref<engine::GameObject> managerObject = _managerObject;
    if (finished) finished();
    // Destroyed only after the callback, and only if the reference still holds, since the
    // destructor may have removed the object already.
    if (managerObject) engine::Object::Destroy(managerObject.get());
}

}  // namespace Morvane
