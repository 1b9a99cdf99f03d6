/*
 * Connects the feather menu's buttons, drag area and back key to the feather play's command
 * record. OnTopPlay sets Play and OnPlayStarted shows the play controls; OnPlayBack or OnToyBreak
 * clears Play, and OnPlayEnded brings the top buttons back. The list takes a similar detour:
 * OnSelect and CloseWindow only ask, and SwitchFade changes _state. Between a request and its
 * answer the back key may already belong to the next part, but its handler does nothing until
 * _state matches.
 */
#include "toys/ToyFeatherController.h"

#include "content/master/ItemParams.h"
#include "content/master/Master.h"
#include "core/AndroidBackKey.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "save/UserData.h"
#include "toys/CatToyFeather.h"
#include "ui/SwipeInput.h"

namespace Morvane {

namespace {
using Fade = AnimationUtil::FadeAnimStates;
using Handler = AndroidBackKey::Handler;
}  // namespace

// ---- start

void ToyFeatherController::Start() {
    // This menu fades _gameButton as its block, where the throw menu uses _buttonParent;
    // SwitchFade has to pass the same one.
    StartToyMenu(_gameButton.get(), Call(&ToyFeatherController::OnWindowDecide), Call(&ToyFeatherController::OnWindowBack));
    _catToyFeather = FindInParents<CatToyFeather>(gameObject());
    // The label has no field of its own: it is looked up below the button, with inactive children
    // included.
    if (_topPlayButton) SetText(_topPlayButton->gameObject()->GetComponentInChildren<engine::Text>(true), PLAY_TEXT_ID);
    BindButtons();
    // Both groups start from their initial state, and only the top one fades in; the play group
    // waits for OnPlayStarted.
    for (engine::GameObject* group : {_topButtonGroup.get(), _playButtonGroup.get()}) AnimationUtil::ChangeFadeAnim(group, Fade::Init);
    FadeGroup(_topButtonGroup.get(), true);
}

void ToyFeatherController::OnDestroy() {
    SetBackKey(false, false, false);
    MenuCommon::OnDestroy();
}

void ToyFeatherController::BindButtons() {
    Bind(_topPlayButton.get(), Call(&ToyFeatherController::OnTopPlay));
    Bind(_selectButton.get(), Call(&ToyFeatherController::OnSelect));
    Bind(_topBackButton.get(), Call(&ToyFeatherController::OnTopBack));
    Bind(_playBackButton.get(), Call(&ToyFeatherController::OnPlayBack));
    if (_playRange) {
        auto drag = Call(&ToyFeatherController::OnDrag);
        auto release = Call(&ToyFeatherController::OnRelease);
        // Touching down and moving run the same handler. The event data is ignored because OnDrag
        // reads the positions from _playRange itself.
        _playRange->OnTapDown = [drag](const PointerEventData&) { drag(); };
        _playRange->OnSwipe = [drag](const PointerEventData&) { drag(); };
        _playRange->OnTapUp = [release](const PointerEventData&) { release(); };
    }
    // OnPlayStart and OnPlayEnd are not set here: the handlers that change Play set them just
    // before doing so.
    if (!_catToyFeather) return;
    _catToyFeather->OnTutorialFinish(Call(&ToyFeatherController::OnTutorialFinish));
    _catToyFeather->_command.OnToyBreak = Call(&ToyFeatherController::OnToyBreak);
}

// Each call settles all three handlers, so (false, false, true) leaves only OnPlayBack. The
// handlers are bound afresh every time, so removal relies on two handlers for the same object and
// method counting as equal.
void ToyFeatherController::SetBackKey(bool top, bool window, bool play) {
    auto& key = AndroidBackKey::AndroidBackKeyEvent;
    const Handler topHandler = Handler::Bind(this, &ToyFeatherController::OnTopBack);
    const Handler windowHandler = Handler::Bind(this, &ToyFeatherController::OnWindowBack);
    const Handler playHandler = Handler::Bind(this, &ToyFeatherController::OnPlayBack);
    if (top) key += topHandler;
    else key -= topHandler;
    if (window) key += windowHandler;
    else key -= windowHandler;
    if (play) key += playHandler;
    else key -= playHandler;
}

// ---- the feather list

std::span<const ToySaveData> ToyFeatherController::OwnedToys() const { return UserData::GetFeatherDataList(); }

// A feather unknown to the master data gives nullopt and does not appear in the list.
std::optional<ToyMenuCommon::ToyRow> ToyFeatherController::Row(int id) const {
    auto row = Master::Feather::GetParam(id);
    if (!row) return std::nullopt;
    const FeatherParam& feather = row->_;
    return ToyRow{feather.feature, feather.sortPrio, feather.name, feather.description, ToLower(feather.GetIconSpriteName())};
}

void ToyFeatherController::ShowSelected(const ToyIconParam* icon) {
    ToyMenuCommon::ShowSelected(icon);
    // The durability number shows for a feather that can break, and as "0" for none.
    engine::Transform* parent = _buttonDurable ? _buttonDurable->transform()->parent() : nullptr;
    // Switches the number's parent object, so what surrounds the number goes with it. A durable of
    // -1 hides it, while 0 still shows it.
    if (parent) parent->gameObject()->SetActive(!icon || icon->durable >= 0);
}

// True closes the list and returns to the top buttons, false opens it. This is where _state
// changes between Parent and Window.
void ToyFeatherController::SwitchFade(bool fade) {
    SwitchToyList(fade, _gameButton.get());
    PlayMenuSE(fade ? "cancel" : "decide");
}

// ---- the end

void ToyFeatherController::FinishMode() {
    // The state goes first so that handlers testing for Parent, Window or Game ignore late taps.
    // An earlier finish routine is stopped, so the end event is not sent twice.
    ChangeState(State::Finish);
    PlayMenuSE("cancel");
    SetBackKey(false, false, false);
    StopRoutine(_finishRoutine);
    _finishRoutine = StartRoutine(FinishModeCoroutine());
}

// The button block awaited is faded too, so that the wait ends.
engine::Routine ToyFeatherController::FinishModeCoroutine() {
    // Waits on _buttonParent, or on _gameButton if the template has none. Either one is in the
    // list of blocks to fade.
    return FadeOutMenu({_gameButton, _buttonParent}, _buttonParent ? _buttonParent : _gameButton,
                       EventNotifier::Type::UI_OnOutToyFeatherUI);
}

// ---- buttons and the play's callbacks

void ToyFeatherController::OnTopPlay() {
    if (_state != State::Parent || !_catToyFeather) return;
    ChangeState(State::Game);
    FadeGroup(_topButtonGroup.get(), false);
    CatToyFeather::CatchToyFeatherCommand& command = _catToyFeather->_command;
    // The callback is in place before Play is raised, so the play cannot start without it. Until
    // OnPlayStarted the back key still holds OnTopBack, which ignores it because _state is now
    // Game.
    command.OnPlayStart = Call(&ToyFeatherController::OnPlayStarted);
    command.Play = true;
    PlayMenuSE("next");
}

void ToyFeatherController::OnSelect() {
    if (_state != State::Parent || !_catToyFeather) return;
    // _state stays Parent here and becomes Window only through SwitchFade(false); until then
    // OnWindowBack does nothing.
    _catToyFeather->_command.Select = true;
    SetBackKey(false, true, false);
}

void ToyFeatherController::OnTopBack() {
    if (_state != State::Parent || !_catToyFeather) return;
    _catToyFeather->_command.Quit = true;
    SetBackKey(false, false, false);
}

// Gives the back key to the top part and announces the close. _state is still Window until
// SwitchFade(true).
void ToyFeatherController::CloseWindow() {
    SetBackKey(true, false, false);
    EventNotifier::Notify(EventNotifier::Type::UI_OnFadeToyFeatherMenu);
}

void ToyFeatherController::OnWindowDecide() {
    if (_state != State::Window || !_menuWindow) return;
    _menuWindow->ExecDoNotDecide();
    CloseWindow();
}

void ToyFeatherController::OnWindowBack() {
    if (_state != State::Window) return;
    CloseWindow();
}

// The play controls fade at once, but the top buttons wait for OnPlayEnded, since the play may
// need time to stop. OnPlayEnd is set before Play is cleared for the same reason as in OnTopPlay.
void ToyFeatherController::OnPlayBack() {
    if (_state != State::Game || !_catToyFeather) return;
    SetBackKey(true, false, false);
    ChangeState(State::Parent);
    FadeGroup(_playButtonGroup.get(), false);
    CatToyFeather::CatchToyFeatherCommand& command = _catToyFeather->_command;
    command.OnPlayEnd = Call(&ToyFeatherController::OnPlayEnded);
    command.Play = false;
}

void ToyFeatherController::OnDrag() {
    if (!_catToyFeather || !_playRange) return;
    // The offset runs from where the touch began, not from the last move, so a still finger keeps
    // the feather where it is. A start of (100, 100) and a current point of (150, 80) give (50,
    // -20) times 1.2, or (60, -24).
    _catToyFeather->_command.FeatherPosition = (_playRange->CurrentPosition() - _playRange->StartPosition()) * kDragScale;
}

void ToyFeatherController::OnRelease() {
    if (_catToyFeather) _catToyFeather->_command.FeatherPosition = glm::vec2(0.0f);
}

void ToyFeatherController::OnPlayStarted() {
    FadeGroup(_playButtonGroup.get(), true);
    // Replaces whichever handler was left from the top part; from here the back key ends the play.
    SetBackKey(false, false, true);
}

void ToyFeatherController::OnPlayEnded() { FadeGroup(_topButtonGroup.get(), true); }

// A broken feather stops the play; the feather list follows, and the top buttons come back
// once the play has seen the play stop.
void ToyFeatherController::OnToyBreak() {
    FadeGroup(_playButtonGroup.get(), false);
    // The back key is set for the list that follows. _state is still Game, so OnWindowBack has no
    // effect until the list opens.
    SetBackKey(false, true, false);
    if (!_catToyFeather) return;
    CatToyFeather::CatchToyFeatherCommand& command = _catToyFeather->_command;
    command.OnPlayEnd = Call(&ToyFeatherController::OnPlayEnded);
    command.Play = false;
}

void ToyFeatherController::OnTutorialFinish() { SetBackKey(true, false, false); }

// ---- registration

void ToyFeatherController::RegisterType() {
    using T = ToyFeatherController;
    // These names tie template data to the members and must change together with it.
    // ToyFeatherIcon adds no fields and uses those of ToyMenuIcon.
    engine::ComponentRegistry::Register<T>("ToyFeatherController")
        .Extends<ToyMenuCommon>()
        .Field("_gameButton", &T::_gameButton)
        .Field("_topPlayButton", &T::_topPlayButton)
        .Field("_playButtonGroup", &T::_playButtonGroup)
        .Field("_playRange", &T::_playRange)
        .Field("_playBackButton", &T::_playBackButton);
    engine::ComponentRegistry::Register<ToyFeatherIcon>("ToyFeatherIcon").Extends<ToyMenuIcon>();
}

}  // namespace Morvane
