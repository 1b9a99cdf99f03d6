/*
 * Runs the AR screen as two states: a radar that looks for a spot to put the pet, and a selection
 * panel with photo, video and pet actions. A routine casts a ray each frame while the radar is on;
 * pressing the radar button places the pet and moves to the panel. Button presses mostly pass
 * through a short wait that holds isLock, the flag handlers test before acting. A finished capture
 * opens a question whose answer goes back to the recorder. The pet is taken from its mind in setup
 * and given back when the screen is left.
 */
#include "ar/ARRecordingController.h"

#include <algorithm>

#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "core/NativeUtility.h"
#include "core/PermissionUtility.h"
#include "core/sound/Audio.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/animation/Animator.h"
#include "engine/physics/LayerMask.h"
#include "pet/body/AnimalUtils.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/body/motion/AnimalMoves.h"
#include "pet/mind/AnimalThinkBase.h"
#include "progress/tutorial/Tutorial.h"
#include "scene/SceneManagement.h"
#include "save/UserData.h"

namespace Morvane {

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class C>
void Show(const engine::Ref<C>& c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
void SetBool(const engine::Ref<engine::Animator>& anim, const char* name, bool value) {
    if (anim) anim->SetBool(name, value);
}
void PlaySE(const AudioSettingSO::Clip& clip) { Audio::PlaySE(clip); }
// Old listeners are removed first, so running setup again does not make a button act twice.
template <class F>
void Bind(const engine::Ref<engine::Button>& button, F action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace

// The first animal in the room, or null. The pointer is not owned; fetch it again after a wait or
// in a callback.
engine::GameObject* ARRecordingController::Pet() {
    return AnimalUtils::_inRoomAnimals.empty() ? nullptr : AnimalUtils::_inRoomAnimals[0].get();
}

// Saved data of the first in-room id, or null. It belongs to the animal from Pet() only as long as
// both lists begin with the same one.
AnimalDataAccessorPtr ARRecordingController::PetRecord() {
    const std::vector<int> ids = UserData::GetInRoomAnimalIds();
    return ids.empty() ? nullptr : UserData::GetAnimalData(ids[0]);
}

// ---- creation and set-up

void ARRecordingController::Awake() {
    // The radar's ray goes through the middle of the screen: 1080 by 1920 gives (540, 960). It is
    // computed once, from the size at this moment.
    centerPoint = glm::vec2(0.5f * engine::Screen::width(), 0.5f * engine::Screen::height());
    setupInteriorList();
}

void ARRecordingController::OnEnable() { EnsureRaderRoutine(); }

void ARRecordingController::OnDisable() { StopRoutine(updateRoutine); }

// The back key event and the notifier outlive this object, so both registrations have to be taken
// back here.
void ARRecordingController::OnDestroy() {
    SetBackKey(false);
    if (_voiceStopListener) EventNotifier::RemoveListener(EventNotifier::Type::UI_OnStopRecorgingRequested, this);
}

// Called from OnEnable and from setup, in either order; the running test keeps it to one loop.
void ARRecordingController::EnsureRaderRoutine() {
    if (!updateRoutine.IsRunning() && isActiveAndEnabled()) updateRoutine = StartRoutine(RaderRoutine());
}

// The loop keeps running in the other state and merely skips the check, so changeState need not
// start or stop it.
engine::Routine ARRecordingController::RaderRoutine() {
    while (true) {
        co_await engine::NextFrame();
        if (nowState == state::rader) checkRader();
    }
}

void ARRecordingController::setup(ARAssetUI* assetUI) {
    ui = assetUI;
    if (!ui) return;
    PlayARTutorial(TutorialType::ARPet, nullptr);
    setupAnimal();
    Bind(ui->rader.raderButton, [this] { onRaderButton(); });
    for (const auto& t : ui->rader.goOutText)
        if (t) t->text(TextData::GetText("ArPet_GoOut"));
    Bind(ui->select.animalButton, [this] { toAnimalButton(); });
    Bind(ui->select.photoButton, [this] { toPhotoButton(); });
    Bind(ui->select.recordingButton, [this] { toRecordingButton(); });
    Bind(ui->select.lookButton, [this] { toLookButton(); });
    Bind(ui->photo.photoButton, [this] { onPhotoButton(); });
    Bind(ui->recording.recordingButton, [this] { onRecordingButton(); });
    Bind(ui->popup.cancelButton, [this] { onPopupButton(false, false); });
    Bind(ui->popup.enterButton_normal, [this] { onPopupButton(true, false); });
    Bind(ui->popup.enterButton_cm, [this] { onPopupButton(true, false); });
    if (ui->popup.description) ui->popup.description->text(TextData::GetText("ArPet_SaveDescription"));
    for (const auto& t : ui->popup.textYes)
        if (t) t->text(TextData::GetText("ArPet_SaveYes"));
    if (ui->popup.textNo) ui->popup.textNo->text(TextData::GetText("ArPet_SaveNo"));
    Show(ui->voice.CountDown, false);
    Show(ui->voice.WaveAnim, false);
    Show(ui->voice.micGage, false);
    Bind(ui->item.itemButton, [this] { toInteriorButton(); });
    setActionList();
    Bind(ui->action.actionButton, [this] { toActionButton(); });
    Bind(ui->action.missButton, [this] { toMissButton(); });
    if (engine::Dropdown* sizes = ui->SizeDropdown.get()) {
        sizes->options.clear();
        // The position in the dropdown is the recording type's number, which changeValue passes on
        // unchanged, so the options must stay in this order.
        for (int i = 0; i < RecordingUtil::getRecordingSizeLength(); ++i) {
            const glm::ivec2 size(RecordingUtil::getRecordingSize(static_cast<RecordingUtil::RecordingType>(i)));
            sizes->options.push_back(std::to_string(size.x) + "x" + std::to_string(size.y));
        }
        // Sets the shown entry without raising a change, so filling the list does not resize the
        // camera.
        sizes->SetValueWithoutNotify(0);
        sizes->RefreshShownValue();
        sizes->onValueChanged.RemoveAllListeners();
        sizes->onValueChanged.AddListener([this](int index) { changeValue(index); });
    }
    Bind(ui->backButton, [this] { toBackButton(); });
    SetBackKey(true);
    EnsureRaderRoutine();
    isLock = false;
    changeState(state::rader);
    changeMode(mode::photo);
    SetBool(ui->select.selectAnim, "In", false);
}

// Without a tutorial to play, the follow-up runs at once, before this returns; otherwise it is
// handed to the tutorial.
void ARRecordingController::PlayARTutorial(TutorialType type, std::function<void()> then) {
    if (!UserData::PlayTutorial(type)) {
        if (then) then();
        return;
    }
    Tutorial::Play(type, std::move(then), {}, "Button_Minus_HowToPlay");
}

void ARRecordingController::setupAnimal() {
    if (AnimalUtils::_inRoomAnimals.empty()) return;
    engine::GameObject* pet = Pet();
    Meshes.clear();
    oldLayers.clear();
    const int layer = engine::LayerMask::NameToLayer(ARAnimalInterior::kLayer);
    if (pet)
        for (auto* renderer : pet->GetComponentsInChildren<engine::Renderer>(false)) {
            // Meshes and oldLayers are filled in step, and endAnimal pairs them by index. The old
            // layer has to be read before it is replaced. If the AR layer does not exist, the pair
            // is still stored and the layer is left alone.
            Meshes.emplace_back(renderer);
            oldLayers.push_back(renderer->gameObject()->layer());
            if (layer >= 0) renderer->gameObject()->layer(layer);
        }
    if (!pet) return;
    // The mind would otherwise go on choosing moves against those this screen asks for; endAnimal
    // attaches it again.
    AnimalThinkBase::DetachThink(pet);
    engine::Ref<ARRecordingController> self(this);
    // The plain idle is asked for only once the forced one has been handed over, and both are
    // recorded as the current move.
    AnimalMoveManager::GetMoveManager(pet)->ChangeAnimalMoveForce<AnimalMoveForceIdle>([self](AnimalMoveForceIdle* move) {
        if (!self) return;
        self->RecordMove(move);
        if (engine::GameObject* p = Pet())
            AnimalMoveManager::GetMoveManager(p)->ChangeAnimalMove<AnimalMoveIdle>([self](AnimalMoveIdle* idle) {
                if (self) self->RecordMove(idle);
            });
    });
}

void ARRecordingController::endAnimal() {
    engine::GameObject* pet = Pet();
    if (!pet) return;
    if (auto* animator = pet->GetComponentInChildren<engine::Animator>(true)) animator->Play("Idle", 0);
    // Nothing was collected by setupAnimal, so there are no layers to restore and the mind is not
    // attached again.
    if (Meshes.empty()) return;
    for (size_t i = 0; i < Meshes.size() && i < oldLayers.size(); ++i)
        if (Meshes[i]) Meshes[i]->gameObject()->layer(oldLayers[i]);
    // The look routine must end first, or it could still change the move after the mind has taken
    // over.
    StopLook();
    AnimalMoveManager::GetMoveManager(pet)->ChangeAnimalMoveForce<AnimalMoveForceIdle>([](AnimalMoveForceIdle*) {
        if (engine::GameObject* p = Pet()) AnimalThinkBase::AttachThink(p, PetRecord(), false);
    });
}

// ---- waits, states, modes

engine::Routine ARRecordingController::waitTime(float seconds, std::function<void()> action) {
    isLock = true;
    co_await engine::WaitSeconds(seconds);
    isLock = false;
    if (action) action();
}

engine::Routine ARRecordingController::waitFrame(std::function<void()> action) {
    isLock = true;
    co_await engine::NextFrame();
    isLock = false;
    if (action) action();
}

void ARRecordingController::ButtonWait(std::function<void()> action) {
    StartRoutine(waitTime(buttonAnimWaitTime, std::move(action)));
}

void ARRecordingController::ShowBack(bool shown) {
    if (ui) Show(ui->backButton, shown);
}

void ARRecordingController::SetBackKey(bool registered) {
    // Ignores a repeated value, so the many callers need not know whether the key is registered.
    if (registered == _backKeyRegistered) return;
    _backKeyRegistered = registered;
    auto handler = AndroidBackKey::Handler::Bind(this, &ARRecordingController::toBackButton);
    if (registered) AndroidBackKey::AndroidBackKeyEvent += handler;
    else AndroidBackKey::AndroidBackKeyEvent -= handler;
}

void ARRecordingController::EnterSelectPanel() {
    ShowBack(true);
    SetBackKey(true);
    if (ui) SetBool(ui->select.selectAnim, "In", true);
}

// Leaves the old state first and enters the new one after, so going from select to radar hides the
// back button and then shows it again. Without the UI neither the state nor the display changes.
void ARRecordingController::changeState(state value) {
    if (!ui) return;
    if (nowState == state::select) {
        ShowBack(false);
        SetBackKey(false);
        SetBool(ui->select.selectAnim, "In", false);
    } else if (nowState == state::rader) {
        SetBool(ui->rader.raderAnim, "Disabled", true);
    }
    nowState = value;
    if (value == state::select) {
        // While the tutorial plays, the panel, the back button and the back key stay off; its end
        // callback brings them in. The flag keeps it to one showing in the life of this object.
        if (!_isTutorialPlayed && UserData::PlayTutorial(TutorialType::ARPet2)) {
            _isTutorialPlayed = true;
            engine::Ref<ARRecordingController> self(this);
            Tutorial::Play(TutorialType::ARPet2, [self] {
                if (self) self->EnterSelectPanel();
            }, {}, "Button_Minus_HowToPlay");
        } else {
            EnterSelectPanel();
        }
    } else if (value == state::rader) {
        ShowBack(true);
        SetBackKey(true);
        SetBool(ui->rader.raderAnim, "Disabled", false);
    }
}

void ARRecordingController::changeMode(mode value) {
    nowMode = value;
    if (!ui) return;
    // The panel offers the mode that is not active: in photo mode it shows the button for
    // recording, and the other way round.
    const bool photo = value == mode::photo;
    Show(ui->select.photoButton, !photo);
    Show(ui->select.recordingButton, photo);
    Show(ui->photo.parent.get(), photo);
    Show(ui->recording.parent.get(), !photo);
}

void ARRecordingController::changeValue(int index) {
    // Neither resize call is given a size, so the type has to be set before them.
    RecordingUtil::changeRecordingType(index);
    if (recordingCamera) recordingCamera->resizeCamera();
    if (ui && ui->recordingUI) ui->recordingUI->resize();
}

// ---- radar and placement

void ARRecordingController::setRaderButtonAble(bool b) {
    isRader = b;
    if (ui) SetBool(ui->rader.raderAnim, "On", b);
}

// Takes the first hit at least kMinDistance from the player and keeps its index. If hit 0 is too
// near and hit 1 far enough, raycastTarget becomes 1. With no such hit the index stays as it was,
// but isRader turns off and onRaderButton then refuses. The animator is only touched when the
// result changes.
void ARRecordingController::checkRader() {
    if (raycastManager) raycastManager->Raycast(centerPoint, raycastHitList, kHitMask);
    else raycastHitList.clear();
    const glm::vec3 player = ARPlayer ? ARPlayer->transform()->position() : glm::vec3(0.0f);
    for (size_t i = 0; i < raycastHitList.size(); ++i) {
        if (glm::distance(raycastHitList[i].pose.position, player) < kMinDistance) continue;
        raycastTarget = static_cast<int>(i);
        if (!isRader) setRaderButtonAble(true);
        return;
    }
    if (isRader) setRaderButtonAble(false);
}

void ARRecordingController::PlaceAt(const glm::vec3& position, const glm::vec3& up) {
    // The pet is placed before the furniture, which takes its direction from the placed pet.
    if (floorManager) floorManager->toFloorAnimal(position, up);
    if (ui && ui->ARInterior && floorManager) ui->ARInterior->setPosition(position, floorManager->getAnimalForward());
    if (ui) Show(ui->voice.micButton, true);
    changeState(state::select);
}

void ARRecordingController::onRaderButton() {
    if (!isRader || isLock) return;
    if (ui && ui->rader.raderButtonAnim) ui->rader.raderButtonAnim->SetTrigger("Pressed");
    ButtonWait([this] {
        // The radar goes on during the wait, so the list may have changed since the press. If
        // target 2 was chosen and only one hit is left, the press does nothing.
        if (raycastTarget >= static_cast<int>(raycastHitList.size())) return;
        if (lightAdjustment) lightAdjustment->autoAdjustment();
        const engine::ARPose pose = raycastHitList[raycastTarget].pose;
        PlaceAt(pose.position, pose.up());
    });
}

void ARRecordingController::forceAnimal() {
    // Places the pet at a fixed position, standing upright, without needing a radar hit.
    ButtonWait([this] { PlaceAt(kForcePosition, glm::vec3(0.0f, 1.0f, 0.0f)); });
}

void ARRecordingController::toAnimalButton() {
    if (isLock) return;
    ButtonWait([this] {
        if (ui && ui->ARInterior) {
            // The reference keeps the hiding callback independent of the UI, which may be gone
            // when the furniture has finished.
            engine::Ref<engine::GameObject> anchor(ui->ARInterior->gameObject());
            ui->ARInterior->FinishInterior([anchor] { Show(anchor.get(), false); });
        }
        if (floorManager) floorManager->setAbleAnimal(false);
        if (ui) Show(ui->voice.micButton, false);
        changeState(state::rader);
    });
}

void ARRecordingController::toPhotoButton() {
    if (isLock) return;
    ButtonWait([this] { changeMode(mode::photo); });
}

void ARRecordingController::toRecordingButton() {
    if (isLock) return;
    ButtonWait([this] { changeMode(mode::recording); });
}

// ---- capture

void ARRecordingController::onPhotoButton() {
    if (isLock || !ui || ui->popup.isPopup) return;
    ButtonWait([this] {
        // Runs after the button's wait, which has released the lock, so ending here leaves the
        // screen usable.
        if (!NativeUtility::CheckStorageSize(true)) return;
        engine::Ref<ARRecordingController> self(this);
        AskGallery([self] {
                if (!self || !self->recorder) return;
                // Locked again from the shot to the recorder's callback, so that no second shot or
                // mode change comes between.
                self->isLock = true;
                PlaySE(Audio::SystemSE().snd_se_0026);
                self->recorder->StartPhoto([self](bool ok, RecordingController::Answer answer) {
                    if (!self || !self->ui) return;
                    // The screen stays locked through the question's own wait when it opens.
                    const bool wasOpen = self->ui->popup.isPopup;
                    self->openPopup(ok, std::move(answer));
                    // openPopup starts its own wait, and thus releases the lock, only when it
                    // really opens. After a failed shot or with a question already open it returns
                    // early, so the lock is released here.
                    if (!ok || wasOpen) self->isLock = false;
                });
        });
    });
}

void ARRecordingController::AskGallery(std::function<void()> granted) {
    PermissionUtility* permission = PermissionUtility::Instance();
    FN_FAIL_COND(!permission, "ARRecordingController: no permission utility");
    engine::Ref<ARRecordingController> self(this);
    permission->PermissionDialog(PermissionType::PhotoLibrary, "Permission_Photo_AR", "Permission_Photo_AR_Setting",
                                 std::move(granted), [self] {
                                     if (self) self->isLock = false;
                                 });
}

void ARRecordingController::onRecordingButton() {
    if (isLock || !ui || ui->popup.isPopup || !recorder) return;
    // The same button stops a running video. isRecording stays set here; OnVideoFinished clears it
    // when the recorder reports the result.
    if (ui->recording.isRecording) {
        PlaySE(Audio::SystemSE().snd_se_0037);
        recorder->endCamera();
        return;
    }
    if (!NativeUtility::CheckStorageSize(true)) {
        PlaySE(Audio::SystemSE().snd_se_0036);
        return;
    }
    engine::Ref<ARRecordingController> self(this);
    AskGallery([self] {
        if (self) self->StartVideo();
    });
}

void ARRecordingController::StartVideo() {
    // Tested again because the permission answer can come later than the press that asked for it.
    if (!ui || !recorder || ui->recording.isRecording) return;
    PlaySE(Audio::SystemSE().snd_se_0036);
    ui->recording.isRecording = true;
    // A new size would resize the camera in the middle of the recording. OnVideoFinished enables
    // the choice again, along with the back button and key.
    if (ui->SizeDropdown) ui->SizeDropdown->interactable(false);
    ShowBack(false);
    SetBackKey(false);
    Show(ui->recording.recordingImage, false);
    engine::Ref<ARRecordingController> self(this);
    recorder->StartCamera([self](bool ok, RecordingController::Answer answer) {
        if (self) self->OnVideoFinished(ok, std::move(answer));
    });
}

void ARRecordingController::OnVideoFinished(bool ok, RecordingController::Answer answer) {
    if (!ui) return;
    isLock = true;
    ui->recording.isRecording = false;
    if (ui->SizeDropdown) ui->SizeDropdown->interactable(true);
    ShowBack(true);
    SetBackKey(true);
    Show(ui->recording.recordingImage, true);
    // Read before openPopup, which sets the flag itself; afterwards a newly opened question could
    // not be told from an older one.
    const bool wasOpen = ui->popup.isPopup;
    openPopup(ok, std::move(answer));
    if (!ok || wasOpen) isLock = false;
}

void ARRecordingController::openPopup(bool ok, RecordingController::Answer answer) {
    if (!ok || !ui || ui->popup.isPopup) return;
    ui->popup.isPopup = true;
    // Kept until closePopup calls it with the user's choice. A failed capture or a second question
    // returns above without storing its answer.
    finishPopup = std::move(answer);
    SetBool(ui->popup.popupAnim, "In", true);
    Show(ui->popup.enterButton_normal, false);
    Show(ui->popup.enterButton_cm, true);
    // No action follows; the wait only locks the screen while the question comes in, so its
    // buttons do not react too early.
    ButtonWait(nullptr);
}

void ARRecordingController::onPopupButton(bool isEnter, bool) {
    if (!ui || !ui->popup.isPopup || isLock) return;
    PlaySE(isEnter ? Audio::SystemSE().decide : Audio::SystemSE().cancel);
    ButtonWait([this, isEnter] { closePopup(isEnter); });
}

void ARRecordingController::closePopup(bool isEnter) {
    if (!ui || !ui->popup.isPopup) return;
    ui->popup.isPopup = false;
    // Taken out of the member and the member cleared before the call, so an answer runs once. The
    // explicit null is needed because a moved-from std::function may still hold something.
    auto answer = std::move(finishPopup);
    finishPopup = nullptr;
    if (answer) answer(isEnter);
    SetBool(ui->popup.popupAnim, "In", false);
}

// ---- leaving

void ARRecordingController::toBackButton() {
    if (isLock) return;
    PlaySE(Audio::SystemSE().back);
    // Removed at once, so a second press of the key is not even received during the wait.
    SetBackKey(false);
    ButtonWait([this] {
        // A question still open is answered "no": its capture is discarded, not left on disk.
        if (ui && ui->popup.isPopup) closePopup(false);
        endAnimal();
        // The wait has just released the lock; it is set again and not released here, so no button
        // acts while the room scene loads.
        isLock = true;
        SceneManagement::LoadRoomScene(std::any{});
    });
}

}  // namespace Morvane
