/*
 * Shows the catnip window and passes its buttons on through actions that the owner sets. Awake
 * binds the buttons, Init fills the texts and fades the window in, and Update refreshes the rest
 * time from _limitSeconds, so a new limit only has to be handed to UpdateValues. _state gates each
 * click handler and PopUp, which keeps clicks made during a fade from acting twice. Return is
 * final: no method here leaves it, and WaitClosed reports the end through OnClosed.
 */
#include "room/decoration/UIMatatabiController.h"

#include <algorithm>
#include <cstdio>

#include "content/text/TextData.h"
#include "core/AnimationUtil.h"
#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "progress/tutorial/Tutorial.h"
#include "save/FavoritePoint.h"
#include "save/UserData.h"

namespace Morvane {

using Fade = AnimationUtil::FadeAnimStates;

namespace {
void SetText(engine::Text* text, std::string value) {
    if (text) text->text(std::move(value));
}
void Bind(engine::Button* button, void (UIMatatabiController::*handler)(), UIMatatabiController* self) {
    if (button) button->onClick.AddListener(engine::Delegate<>::Bind(self, handler));
}
// Calling an empty std::function throws, so an action the owner left unset is skipped here.
void Call(const std::function<void()>& action) {
    if (action) action();
}
}  // namespace

void UIMatatabiController::Awake() {
    Bind(_prevButton.get(), &UIMatatabiController::OnClickPrevFunc, this);
    Bind(_nextButton.get(), &UIMatatabiController::OnClickNextFunc, this);
    Bind(_useButton.get(), &UIMatatabiController::OnClickUseFunc, this);
    Bind(_returnButton.get(), &UIMatatabiController::OnClickReturnFunc, this);
    Bind(_popupOkButton.get(), &UIMatatabiController::OnClickPopupOKFunc, this);
}

void UIMatatabiController::Init(int count, int64_t limit) {
    UpdateValues(count, limit);
    // The popup gets its Init state here as well but stays out of FadeMain; PopUp alone brings it
    // in.
    for (auto* anim : {_mainWindowAnim.get(), _popupWindowAnim.get(), _backButtonAnim.get(), _locationIndexAnim.get()})
        AnimationUtil::ChangeFadeAnim(anim, Fade::Init);
    if (UserData::PlayTutorial(TutorialType::CatPowder)) {
        // The tutorial may outlast the window, so the callback checks the reference before fading
        // in. Until it runs, the main window stays in its Init fade.
        engine::Ref<UIMatatabiController> self(this);
        Tutorial::Play(TutorialType::CatPowder, [self] {
            if (self) self->FadeMain(true);
        }, {}, "Button_Minus_HowToPlay");
    } else {
        FadeMain(true);
    }
    if (_particle) _particle->Stop();
    SetText(_okText.get(), TextData::GetText("OK"));
    SetText(_decideText.get(), TextData::GetText("Window_Decide"));
    SetText(_nextText.get(), TextData::GetText("NextInterior"));
    SetText(_prevText.get(), TextData::GetText("PrevInterior"));
    SetText(_restTimeLabelText.get(), TextData::GetText("MatatabiRestTime"));
    const int64_t now = FavoritePoint::Now();
    engine::Log::Info("now : " + std::to_string(now));
    engine::Log::Info("utc : " + std::to_string(now));
    ShowRestTime();
}

// The limit is a point in time on the clock of FavoritePoint::Now(), in seconds, not a duration:
// with a limit of 1000 and a clock at 940, the window shows 00:01:00.
void UIMatatabiController::UpdateValues(int count, int64_t limit) {
    SetText(_countText.get(), TextData::Fill("×{0}", {std::to_string(count)}));
    _limitSeconds = limit;
}

void UIMatatabiController::SetLocationIndexText(int index, int count) {
    SetText(_locationIndexText.get(), std::to_string(index + 1) + "/" + std::to_string(count));
}

// Expects a rest of 0 or more, which ShowRestTime ensures. For 93784 seconds: 93784 / 3600 = 26
// hours, 1563 % 60 = 3 minutes, 93784 % 60 = 4 seconds, giving "26:03:04".
std::string UIMatatabiController::RestTimeText(int64_t rest) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(rest / 3600),
                  static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
    return buffer;
}

void UIMatatabiController::Update() { ShowRestTime(); }

void UIMatatabiController::ShowRestTime() {
    // A limit already passed counts as 0, so the text never goes negative.
    const int64_t rest = std::max<int64_t>(_limitSeconds - FavoritePoint::Now(), 0);
    // Update comes here every frame, but the text is rebuilt only when the second changes.
    // _restTime starts at -1, which no clamped value equals, so the first call always writes, even
    // for 0.
    if (rest == _restTime) return;
    _restTime = rest;
    SetText(_restTimeText.get(), RestTimeText(rest));
}

void UIMatatabiController::FadeMain(bool in) {
    const Fade fade = in ? Fade::FadeIn : Fade::FadeOut;
    for (auto* anim : {_mainWindowAnim.get(), _backButtonAnim.get(), _locationIndexAnim.get()})
        AnimationUtil::ChangeFadeAnim(anim, fade);
}

void UIMatatabiController::PopUp(const std::string& text) {
    // A popup asked for while one is open, or while the window closes, is dropped and does not
    // replace the text shown.
    if (_state != State::Window) return;
    _state = State::Popup;
    SetText(_popupText.get(), text);
    AnimationUtil::ChangeFadeAnim(_popupWindowAnim.get(), Fade::FadeIn);
    FadeMain(false);
    Audio::PlaySE(Audio::SystemSE().openDialog);
}

void UIMatatabiController::OnClickPopupOKFunc() {
    if (_state != State::Popup) return;
    // The state and both fades are set before the action runs, so an action that calls PopUp again
    // finds the window ready for it.
    _state = State::Window;
    FadeMain(true);
    AnimationUtil::ChangeFadeAnim(_popupWindowAnim.get(), Fade::FadeOut);
    Call(OnClickPopupOK);
    Audio::PlaySE(Audio::SystemSE().decide);
}

void UIMatatabiController::OnClickUseFunc() {
    if (_state != State::Window) return;
    // The state stays Window unless the action itself calls PopUp, for instance to refuse the use.
    Call(OnClickUse);
    Audio::PlaySE(Audio::SystemSE().decide);
}

void UIMatatabiController::OnClickPrevFunc() {
    if (_state != State::Window) return;
    Call(OnClickPrev);
    Audio::PlaySE(Audio::SystemSE().selectInChild);
}

void UIMatatabiController::OnClickNextFunc() {
    if (_state != State::Window) return;
    Call(OnClickNext);
    Audio::PlaySE(Audio::SystemSE().selectInChild);
}

void UIMatatabiController::OnClickReturnFunc() {
    if (_state != State::Window) return;
    // Set first, so a second click on return, or on any other button, is ignored while the window
    // fades out.
    _state = State::Return;
    FadeMain(false);
    Call(OnClickReturn);
    StartRoutine(WaitClosed());
    Audio::PlaySE(Audio::SystemSE().cancel);
}

engine::Routine UIMatatabiController::WaitClosed() {
    co_await engine::NextFrame();  // the fade-out is taken on the animator's next update
    // The loop also ends when the animator is gone, so OnClosed still runs. It relies on
    // FadeMain(false) having been called before: without a fade-out the animator could stay idle
    // and the wait would not end.
    while (_mainWindowAnim && _mainWindowAnim->GetCurrentAnimatorStateInfo(0).IsName("ui_menu_group_idle"))
        co_await engine::NextFrame();
    Call(OnClosed);
}

void UIMatatabiController::RegisterType() {
    using C = UIMatatabiController;
    // Each string repeats its member's name. The actions and the running values are not listed, as
    // code sets them.
    engine::ComponentRegistry::Register<C>("UIMatatabiController")
        .Field("_mainWindowAnim", &C::_mainWindowAnim)
        .Field("_popupWindowAnim", &C::_popupWindowAnim)
        .Field("_backButtonAnim", &C::_backButtonAnim)
        .Field("_locationIndexAnim", &C::_locationIndexAnim)
        .Field("_okText", &C::_okText)
        .Field("_decideText", &C::_decideText)
        .Field("_nextText", &C::_nextText)
        .Field("_prevText", &C::_prevText)
        .Field("_restTimeLabelText", &C::_restTimeLabelText)
        .Field("_restTimeText", &C::_restTimeText)
        .Field("_popupText", &C::_popupText)
        .Field("_countText", &C::_countText)
        .Field("_locationIndexText", &C::_locationIndexText)
        .Field("_particle", &C::_particle)
        .Field("_prevButton", &C::_prevButton)
        .Field("_nextButton", &C::_nextButton)
        .Field("_useButton", &C::_useButton)
        .Field("_returnButton", &C::_returnButton)
        .Field("_popupOkButton", &C::_popupOkButton);
}

}  // namespace Morvane
