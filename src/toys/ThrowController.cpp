/*
 * Turns taps, holds and back-key presses on the throw menu into flags on the thrower's command
 * record and its NextAction, and fades the button groups as the thrower calls back. A round runs
 * from OnTopThrow through the hold in OnThrowPress and OnThrowRelease, then pick-up and receive,
 * until OnReceiveEnd leads back to InitThrowState for another throw. The inherited _state gates
 * the handlers: the top buttons need Parent, the list Window, the throw Game. The Init methods
 * change groups and back keys but not _state, so their callers or SwitchToyList must set it.
 */
#include "toys/ThrowController.h"

#include "content/master/ItemParams.h"
#include "content/master/Master.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "core/sound/PlayerNotice.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/ui/PointerEvents.h"
#include "save/UserData.h"
#include "toys/CatchToyCamera.h"
#include "toys/CatchToyPlayer.h"
#include "ui/menu/MenuWindowBase.h"

namespace Morvane {

namespace {

using Fade = AnimationUtil::FadeAnimStates;
using Handler = AndroidBackKey::Handler;

// Stands on a panel shown where the throw area was while the toy is away: a swipe begun on it,
// or on a button of it, reaches `onSwipe` (a tap on a button stays that button's).
class SwipeOnPanel : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IDragHandler {
public:
    std::function<void()> onSwipe;
    // Acts at the start of a drag, so one swipe gives one notice however far the finger then
    // moves.
    void OnBeginDrag(engine::PointerEventData&) override {
        if (onSwipe) onSwipe();
    }
    void OnDrag(engine::PointerEventData&) override {}
};

}  // namespace

// ---- start

void ThrowController::Start() {
    StartToyMenu(_buttonParent.get(), Call(&ThrowController::OnWindowDecide), Call(&ThrowController::OnWindowBack));
    _catchToyPlayer = engine::Ref<CatchToyPlayer>(FindInParents<CatchToyPlayer>(gameObject()));
    if (_catchToyPlayer) {
        // The record is emptied before BindButtons fills in its callbacks; the other way round,
        // this line would wipe them. It also drops flags left over from earlier play.
        _catchToyPlayer->_command = CatchToyPlayer::CatchToyControllerCommand{};
    }
    SetText(_topThrowText.get(), "Throw_Throw");
    SetText(_forciblyPickText.get(), "Throw_ForciblyPick");
    SetText(_strokText.get(), "Throw_Strok");
    SetText(_takeText.get(), "Throw_Take");
    if (_operationGuide) _operationGuide->SetDescription(TextData::GetText("ThrowGuide"));
    // With the toy camera on, the label is FRIENDS_CAMERA_TEXT_ID; with it off, or with no thrower
    // found, FIX_CAMERA_TEXT_ID. OnToyCameraChanged keeps the same pairing.
    SetText(_pickCameraText.get(),
            _catchToyPlayer && _catchToyPlayer->ToyCamera() ? FRIENDS_CAMERA_TEXT_ID : FIX_CAMERA_TEXT_ID);
    BindButtons();
    engine::Ref<ThrowController> self(this);
    // During pick-up and receive these panels stand in for the throw button, so a swipe there
    // still gets an answer. The result of SayWhenNothingToThrow is not needed here.
    for (engine::GameObject* panel : {_pickButtonGroup.get(), _receiveButtonGroup.get()})
        if (panel) panel->AddComponent<SwipeOnPanel>()->onSwipe = [self] {
            if (self) self->SayWhenNothingToThrow();
        };
    // All five groups are first put in their initial state; only the top and camera groups then
    // fade in. The throw, pick and receive groups wait for their own phase.
    for (engine::GameObject* group : {_topButtonGroup.get(), _throwButtonGroup.get(), _pickButtonGroup.get(),
                                      _receiveButtonGroup.get(), _camRotateGrp.get()})
        AnimationUtil::ChangeFadeAnim(group, Fade::Init);
    FadeGroup(_topButtonGroup.get(), true);
    ShowCameraButtons(true);
}

// The back-key event outlives this menu, so handlers bound to this object have to leave it here.
// SetBackKey covers three of them; OnForciblyPick is added on its own in OnThrowRelease and so is
// removed on its own.
void ThrowController::OnDestroy() {
    SetBackKey(false, false, false);
    AndroidBackKey::AndroidBackKeyEvent -= Handler::Bind(this, &ThrowController::OnForciblyPick);
    MenuCommon::OnDestroy();
}

// ---- the toy list

std::span<const ToySaveData> ThrowController::OwnedToys() const { return UserData::GetThrowToyDataList(); }

// An id without a master row gives nullopt, and InitIconList then leaves that toy out of the list.
std::optional<ToyMenuCommon::ToyRow> ThrowController::Row(int id) const {
    auto row = Master::ThrowToy::GetParam(id);
    if (!row) return std::nullopt;
    const ThrowToyParam& toy = row->_;
    return ToyRow{toy.feature, toy.sortPrio, toy.name, toy.description, ToLower(toy.GetIconSpriteName())};
}

// ---- states

bool ThrowController::TopReady() const {
    // Also vouches for the pointer: OnSelect and OnTopBack use _catchToyPlayer without a further
    // check once this returns true.
    return _state == State::Parent && _catchToyPlayer && _catchToyPlayer->NextAction == CatchToyPlayer::NextActionType::None;
}

void ThrowController::ShowCameraButtons(bool show) { FadeGroup(_camRotateGrp.get(), show); }

// The flags stand for the top, window and throw handlers in that order. For example, (false, true,
// false) leaves the back key to OnWindowBack. The forced pick-up handler is not among them.
void ThrowController::SetBackKey(bool top, bool window, bool throwing) {
    SetBackKeys(&ThrowController::OnTopBack, top, &ThrowController::OnWindowBack, window, &ThrowController::OnThrowBack, throwing);
}

// Leaves _state alone. OnThrowBack sets Parent beforehand, while after FadeWindow the state is
// still Window until SwitchFade(true) runs.
void ThrowController::InitTopState() {
    FadeGroup(_topButtonGroup.get(), true);
    FadeGroup(_throwButtonGroup.get(), false);
    ShowCameraButtons(true);
    SetBackKey(true, false, false);
}

// Entered both from the top menu and from the thrower's OnReceiveEnd. The second way is why it
// fades out the receive group and brings back the back button and back key that OnThrowPress took
// away.
void ThrowController::InitThrowState() {
    FadeGroup(_topButtonGroup.get(), false);
    FadeGroup(_throwButtonGroup.get(), true);
    FadeGroup(_receiveButtonGroup.get(), false);
    ShowCameraButtons(true);
    if (_throwBackButton) {
        AnimationUtil::ChangeFadeAnim(_throwBackButton->gameObject(), Fade::FadeIn);
        _throwBackButton->interactable(true);
    }
    SetBackKey(false, false, true);
}

// Clears a ForciblyPick left from the previous throw, so that this pick-up does not start out
// already forced. The camera turn buttons are shown only when the toy camera is on.
void ThrowController::InitPickState() {
    if (_catchToyPlayer) _catchToyPlayer->_command.ForciblyPick = false;
    FadeGroup(_throwButtonGroup.get(), false);
    FadeGroup(_pickButtonGroup.get(), true);
    FadeGroup(_petInfoParent.get(), false);
    if (_catchToyPlayer && _catchToyPlayer->ToyCamera()) ShowCameraButtons(true);
}

// Runs from the thrower's OnPickEnd and also directly from OnForciblyPick, so the pick controls go
// away at once on a forced pick-up.
void ThrowController::EndPickState() {
    FadeGroup(_pickButtonGroup.get(), false);
    ShowCameraButtons(false);
    FadeGroup(_petInfoParent.get(), true);
}

void ThrowController::InitReceiveState() {
    FadeGroup(_pickButtonGroup.get(), false);
    FadeGroup(_receiveButtonGroup.get(), true);
    ShowCameraButtons(false);
}

// Common end of deciding and cancelling in the list. The top buttons return here; the listeners of
// the event learn that the list is to close.
void ThrowController::FadeWindow() {
    InitTopState();
    EventNotifier::Notify(EventNotifier::Type::UI_OnFadeThrowMenu);
}

// Finish is set first, so the button handlers that test _state do nothing during the fade.
// Stopping an earlier routine keeps a second call from running two fades and sending the end event
// twice.
void ThrowController::FinishThrowMode() {
    ChangeState(State::Finish);
    PlayMenuSE("cancel");
    SetBackKey(false, false, false);
    StopRoutine(_finishRoutine);
    _finishRoutine = StartRoutine(FinishModeCoroutine());
}

// Not a coroutine itself: the camera buttons fade as soon as it is called, and the waiting is done
// by the routine it hands back.
engine::Routine ThrowController::FinishModeCoroutine() {
    ShowCameraButtons(false);
    return FadeOutMenu({_buttonParent}, _buttonParent, EventNotifier::Type::UI_OnOutThrowUI);
}

// ---- buttons

void ThrowController::BindButtons() {
    engine::Ref<ThrowController> self(this);
    auto call = [this](void (ThrowController::*method)()) { return Call(method); };
    Bind(_topThrowButton.get(), call(&ThrowController::OnTopThrow));
    Bind(_selectButton.get(), call(&ThrowController::OnSelect));
    Bind(_topBackButton.get(), call(&ThrowController::OnTopBack));
    Bind(_throwBackButton.get(), call(&ThrowController::OnThrowBack));
    Bind(_forciblyPick.get(), call(&ThrowController::OnForciblyPick));
    Bind(_pickCameraChangeLeft.get(), call(&ThrowController::OnPickCamera));
    Bind(_pickCameraChangeRight.get(), call(&ThrowController::OnPickCamera));
    // The stroke and take actions may each have several buttons; every one in the list gets the
    // same handler.
    for (const auto& b : _strokButton) Bind(b.get(), call(&ThrowController::OnStroke));
    for (const auto& b : _takeButton) Bind(b.get(), call(&ThrowController::OnTake));
    BindHold(_throwRangeButton.get(), call(&ThrowController::OnThrowPress), call(&ThrowController::OnThrowRelease));
    if (CatchToyCamera* camera = FindInParents<CatchToyCamera>(gameObject())) BindCameraButtons(camera);
    // Without a thrower the buttons are bound all the same; their handlers check the pointer
    // themselves. Only the callbacks below need the thrower.
    if (!_catchToyPlayer) return;
    // A reference, so that the callbacks land in the thrower's own record and not in a copy.
    CatchToyPlayer::CatchToyControllerCommand& command = _catchToyPlayer->_command;
    command.OnPickStart = call(&ThrowController::InitPickState);
    command.OnPickEnd = call(&ThrowController::EndPickState);
    command.OnStrokeStart = [self](bool) {
        if (self) self->InitReceiveState();
    };
    command.OnReceiveEnd = call(&ThrowController::InitThrowState);
    command.OnToyBreak = call(&ThrowController::OnToyBreak);
    _catchToyPlayer->ToyCameraChanged = [self](bool on) {
        if (self) self->OnToyCameraChanged(on);
    };
}

void ThrowController::BindCameraButtons(CatchToyCamera* camera) {
    // Both focus callbacks are emptied, so the camera's focus changes call nothing in this menu.
    camera->OnStartFocusAnimalCamera = nullptr;
    camera->OnEndFocusAnimalCamera = nullptr;
    BindCameraTurn(_leftCamRotateButton.get(), _rightCamRotateButton.get(), camera);
}

void ThrowController::OnTopThrow() {
    if (!TopReady()) return;
    ChangeState(State::Game);
    InitThrowState();
    PlayMenuSE("next");
}

void ThrowController::OnSelect() {
    if (!TopReady()) return;
    ChangeState(State::Window);
    // From here TopReady is false until NextAction is None again, which stops a second top button
    // from replacing this request.
    _catchToyPlayer->NextAction = CatchToyPlayer::NextActionType::Select;
    FadeGroup(_topButtonGroup.get(), false);
    ShowCameraButtons(false);
    SetBackKey(false, true, false);
    PlayMenuSE("next");
}

void ThrowController::OnTopBack() {
    if (!TopReady()) return;
    // _state stays Parent; it is NextAction that blocks the top buttons while the thrower handles
    // the request.
    _catchToyPlayer->NextAction = CatchToyPlayer::NextActionType::Quit;
    SetBackKey(false, false, false);
}

void ThrowController::OnWindowDecide() {
    if (_state != State::Window || !_menuWindow) return;
    _menuWindow->ExecDoNotDecide();
    PlayMenuSE("decide");
    FadeWindow();
}

void ThrowController::OnWindowBack() {
    if (_state != State::Window) return;
    PlayMenuSE("cancel");
    FadeWindow();
}

// A press while the toy is away ends before any flag is set. Otherwise ThrowStart marks the press
// and ThrowHold lasts until OnThrowRelease. Both ways back, the button and the back key, are shut
// off so the player cannot leave in mid-throw; InitThrowState restores them.
void ThrowController::OnThrowPress() {
    if (_state != State::Game || !_catchToyPlayer) return;
    if (SayWhenNothingToThrow()) return;
    _catchToyPlayer->_command.ThrowStart = true;
    _catchToyPlayer->_command.ThrowHold = true;
    if (_throwBackButton) {
        AnimationUtil::ChangeFadeAnim(_throwBackButton->gameObject(), Fade::FadeOut);
        _throwBackButton->interactable(false);
    }
    AndroidBackKey::AndroidBackKeyEvent -= Handler::Bind(this, &ThrowController::OnThrowBack);
}

bool ThrowController::SayWhenNothingToThrow() {
    // The terminal has no other way to show that a swipe while the toy is away throws nothing.
    if (_state != State::Game || !_catchToyPlayer) return false;
    // An empty reason means a throw can go ahead: nothing is announced and false is returned. Any
    // other text is shown to the player and returns true, which makes OnThrowPress stop.
    const std::string why = _catchToyPlayer->WhyNothingToThrow("toy");
    if (!why.empty()) PlayerNotice::Ignored(why);
    return !why.empty();
}

void ThrowController::OnThrowRelease() {
    if (_state != State::Game || !_catchToyPlayer) return;
    // Only the hold ends here; ThrowStart is left as it is. The back key now asks for a forced
    // pick-up.
    _catchToyPlayer->_command.ThrowHold = false;
    AndroidBackKey::AndroidBackKeyEvent += Handler::Bind(this, &ThrowController::OnForciblyPick);
}

void ThrowController::OnThrowBack() {
    if (_state != State::Game) return;
    ChangeState(State::Parent);
    InitTopState();
    PlayMenuSE("back");
}

// Takes its own handler off the back key after use. The flag is cleared again by InitPickState at
// the next pick-up.
void ThrowController::OnForciblyPick() {
    if (_state != State::Game || !_catchToyPlayer) return;
    _catchToyPlayer->_command.ForciblyPick = true;
    EndPickState();
    AndroidBackKey::AndroidBackKeyEvent -= Handler::Bind(this, &ThrowController::OnForciblyPick);
}

// Only asks for the change; the label and turn buttons follow in OnToyCameraChanged, once the
// thrower reports it.
void ThrowController::OnPickCamera() {
    if (_state != State::Game || !_catchToyPlayer) return;
    const bool requested = !_catchToyPlayer->ToyCamera();
    if (requested != _catchToyPlayer->ToyCamera()) _catchToyPlayer->_command.CameraChange = true;
    PlayMenuSE("next");
}

void ThrowController::OnStroke() {
    if (_state != State::Game || !_catchToyPlayer) return;
    _catchToyPlayer->_command.Stroke = true;
    // The choice is hidden right after a stroke. OnTake leaves the group showing, and
    // InitThrowState fades it out when receiving ends.
    FadeGroup(_receiveButtonGroup.get(), false);
}

void ThrowController::OnTake() {
    if (_state != State::Game || !_catchToyPlayer) return;
    _catchToyPlayer->_command.Take = true;
}

void ThrowController::OnToyCameraChanged(bool on) {
    ShowCameraButtons(on);
    SetText(_pickCameraText.get(), on ? FRIENDS_CAMERA_TEXT_ID : FIX_CAMERA_TEXT_ID);
}

// Hides the throw controls without touching _state, which moves on when SwitchFade is called.
void ThrowController::OnToyBreak() {
    FadeGroup(_throwButtonGroup.get(), false);
    ShowCameraButtons(false);
}

// ---- registration

void ThrowController::RegisterType() {
    using T = ThrowController;
    // The field names are the keys by which template data finds the members, so renaming one means
    // changing the templates too. Shared fields such as _selectButton come through ToyMenuCommon.
    engine::ComponentRegistry::Register<T>("ThrowController")
        .Extends<ToyMenuCommon>()
        .Field("_topThrowButton", &T::_topThrowButton)
        .Field("_topThrowText", &T::_topThrowText)
        .Field("_throwButtonGroup", &T::_throwButtonGroup)
        .Field("_throwRangeButton", &T::_throwRangeButton)
        .Field("_operationGuide", &T::_operationGuide)
        .Field("_throwBackButton", &T::_throwBackButton)
        .Field("_pickButtonGroup", &T::_pickButtonGroup)
        .Field("_pickButtonBG", &T::_pickButtonBG)
        .Field("_forciblyPick", &T::_forciblyPick)
        .Field("_forciblyPickText", &T::_forciblyPickText)
        .Field("_pickCameraChangeLeft", &T::_pickCameraChangeLeft)
        .Field("_pickCameraChangeRight", &T::_pickCameraChangeRight)
        .Field("_pickCameraText", &T::_pickCameraText)
        .Field("_receiveButtonGroup", &T::_receiveButtonGroup)
        .Field("_strokButton", &T::_strokButton)
        .Field("_strokText", &T::_strokText)
        .Field("_takeButton", &T::_takeButton)
        .Field("_takeText", &T::_takeText)
        .Field("_camRotateGrp", &T::_camRotateGrp)
        .Field("_leftCamRotateButton", &T::_leftCamRotateButton)
        .Field("_rightCamRotateButton", &T::_rightCamRotateButton);
    engine::ComponentRegistry::Register<ThrowMenuIcon>("ThrowMenuIcon").Extends<ToyMenuIcon>();
}

}  // namespace Morvane
