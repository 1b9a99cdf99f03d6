/*
 * Runs the touch mode's on-screen controls: it fades them in, connects the camera and back
 * buttons, shows the pet's card and fades everything out at the end. SetupButton finds the
 * TouchCommunication that back presses are passed to. HideAllWindow does not send the footer out
 * itself; FadeOutControls does, and FinishRoutine waits on the footer's animation before it
 * announces the end.
 */
#include "care/touch/TouchPetController.h"

#include "care/TouchCommunication.h"
#include "care/touch/TouchCommunicationCamera.h"
#include "core/AndroidBackKey.h"
#include "core/AnimationUtil.h"
#include "core/EventNotifier.h"
#include "core/WaitForFinishAnim.h"
#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/assets/ObjectTree.h"
#include "ui/LongTapButton.h"
#include "ui/SmallComponents.h"
#include "ui/menu/PetInfo.h"

namespace Morvane {

using Fade = AnimationUtil::FadeAnimStates;

void TouchPetController::Start() {
    for (auto& group : _fadeAnim) {
        // Init comes before FadeIn so that the fade starts from the group's initial state.
        AnimationUtil::ChangeFadeAnim(group.get(), Fade::Init);
        AnimationUtil::ChangeFadeAnim(group.get(), Fade::FadeIn);
    }
    AnimationUtil::ChangeFooterAnim(_approachGameGrp.get(), true);
    for (engine::Animator* group : {_camRotateGrp.get(), _operationGuide.get()}) {
        AnimationUtil::ChangeFadeAnim(group, Fade::Init);
        AnimationUtil::ChangeFadeAnim(group, Fade::FadeIn);
    }
    SetupCameraButton();
}

// The back key event is shared and outlives this object, so a handler left in it would be called
// on a destroyed controller.
void TouchPetController::OnDestroy() { BindBackKey(false); }

void TouchPetController::SetupCameraButton() {
    auto* camera = GetComponentInParent<TouchCommunicationCamera>(true);
    if (camera == nullptr) return;
    // The listeners hold a Ref rather than the raw pointer, so a button that outlives the camera
    // does nothing.
    engine::Ref<TouchCommunicationCamera> ref(camera);
    // The member pointer selects which camera flag a button drives. The flag is true from tap down
    // to tap up, so the camera can turn for as long as the button is held.
    auto wire = [ref](LongTapButton* button, bool TouchCommunicationCamera::*flag) {
        if (button == nullptr) return;
        // Clearing first keeps a second setup from doubling the listeners, but it also removes
        // those added elsewhere.
        button->onTapDown.RemoveAllListeners();
        button->onTapUp.RemoveAllListeners();
        button->onTapDown.AddListener([ref, flag] { if (ref) ref.get()->*flag = true; });
        button->onTapUp.AddListener([ref, flag] { if (ref) ref.get()->*flag = false; });
    };
    wire(_leftCamRotateButton.get(), &TouchCommunicationCamera::FreeCameraLeftRotate);
    wire(_rightCamRotateButton.get(), &TouchCommunicationCamera::FreeCameraRightRotate);
}

void TouchPetController::PetStatusFillIn(AnimalDataAccessorPtr accessor) {
    // The accessor is stored even when there is no prefab and so no card.
    _filledIn = accessor;
    if (!_petinfoPrefab) return;
    engine::GameObject* hang = _petinfoHang ? _petinfoHang->gameObject() : gameObject();
    engine::GameObject* card = engine::Instantiate(_petinfoPrefab, hang);
    if (card == nullptr) return;
    card->SetActive(true);
    // Joining _fadeAnim makes HideAllWindow fade the card out with the rest. Start fades it in
    // only if the card was added before Start ran.
    _fadeAnim.emplace_back(card);
    _petinfo = card;
    if (auto* info = card->GetComponent<PetInfo>()) info->SetAnimalStatus(accessor.get());
}

void TouchPetController::SetupButton() {
    _isSetupButton = true;
    _communication = GetComponentInParent<TouchCommunication>(true);
    TouchCommunication* communication = _communication.get();
    // On the first play the back button is hidden and the back key stays unbound, so neither leads
    // out of the mode. Without a TouchCommunication the key is still bound.
    if (communication && communication->IsFirstPlay()) {
        if (_approachBackButton) _approachBackButton->gameObject()->SetActive(false);
    } else {
        BindBackKey(true);
    }
    if (engine::Button* back = _approachBackButton.get()) {
        back->onClick.RemoveAllListeners();
        back->onClick.AddListener(engine::UIEvent<>::Handler::Bind(this, &TouchPetController::OnBackButton));
    }
    // Called last, when the back controls and _communication are already in place.
    if (communication) communication->OnApproachButton();
}

// Keeps _backKeyBound in step with the event, so that a handler is removed only if one was added.
// Remove gets a newly built handler, so the object and method must be the same as those used for
// Add.
void TouchPetController::BindBackKey(bool bind) {
    const auto handler = AndroidBackKey::Handler::Bind(this, &TouchPetController::OnBackButton);
    if (bind) AndroidBackKey::AndroidBackKeyEvent.Add(handler);
    else if (_backKeyBound) AndroidBackKey::AndroidBackKeyEvent.Remove(handler);
    _backKeyBound = bind;
}

void TouchPetController::OnBackButton() {
    // Both ways of going back end here. Unbinding the key and disabling the button before passing
    // the press on keeps a second press from being reported again.
    BindBackKey(false);
    if (_approachBackButton) _approachBackButton->interactable(false);
    if (TouchCommunication* communication = _communication.get()) communication->OnBackButton();
}

void TouchPetController::FadeOutControls() {
    AnimationUtil::ChangeFooterAnim(_approachGameGrp.get(), false);
    AnimationUtil::ChangeFadeAnim(_camRotateGrp.get(), Fade::FadeOut);
    AnimationUtil::ChangeFadeAnim(_operationGuide.get(), Fade::FadeOut);
}

void TouchPetController::SetOperationGuide(const std::string& text) {
    if (UIOperationGuide* guide = _operationGuideObj.get()) guide->SetDescription(text);
}

void TouchPetController::HideAllWindow() {
    _isHidden = true;
    Audio::PlaySE(Audio::SystemSE().cancel);
    // Covers only the groups in _fadeAnim, including the pet's card; the camera and guide groups
    // are faded by FadeOutControls.
    for (auto& group : _fadeAnim) AnimationUtil::ChangeFadeAnim(group.get(), Fade::FadeOut);
    StartRoutine(FinishRoutine());
}

engine::Routine TouchPetController::FinishRoutine() {
    WaitForDesignatedAnim wait(_approachGameGrp.get(), 0, FOOTER_OUT_STATE);
    while (wait.keepWaiting()) co_await engine::NextFrame();
    // If the footer's animator is gone, the routine ends without sending the notification.
    if (wait.animatorLost()) co_return;
    EventNotifier::Notify(EventNotifier::Type::UI_OnOutTouchPetHUD);
    engine::Log::Info("ModeFinish");
}

// _communication, _petinfo and _filledIn are not registered, because SetupButton and
// PetStatusFillIn set them at run time.
void TouchPetController::RegisterType() {
    engine::ComponentRegistry::Register<TouchPetController>("TouchPetController")
        .Field("_fadeAnim", &TouchPetController::_fadeAnim)
        .Field("_petinfoPrefab", &TouchPetController::_petinfoPrefab)
        .Field("_petinfoHang", &TouchPetController::_petinfoHang)
        .Field("_approachGameGrp", &TouchPetController::_approachGameGrp)
        .Field("_approachBackButton", &TouchPetController::_approachBackButton)
        .Field("_operationGuide", &TouchPetController::_operationGuide)
        .Field("_operationGuideObj", &TouchPetController::_operationGuideObj)
        .Field("_camRotateGrp", &TouchPetController::_camRotateGrp)
        .Field("_leftCamRotateButton", &TouchPetController::_leftCamRotateButton)
        .Field("_rightCamRotateButton", &TouchPetController::_rightCamRotateButton);
}

}  // namespace Morvane
