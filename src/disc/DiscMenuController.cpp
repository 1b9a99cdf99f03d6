/*
 * Drives the disc-throwing menu in two modes, free play and the competition. SelectDiskClass has
 * to run before Start, which reads the mode and class to set up cards, clock and reward. Start
 * also looks among the parents for the player, the camera and the game manager. From then on
 * _state decides which presses count, and most of them only write a flag or a NextAction for the
 * player to act on. Answers come back through the callbacks set in BindButtons, which switch the
 * button groups. Back-key handlers are added and removed along with those groups.
 */
#include "disc/DiscMenuController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "content/master/Master.h"
#include "content/param/GameParam.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "core/sound/PlayerNotice.h"
#include "disc/CatchToyPlayer_FlyingDisk.h"
#include "disc/FlyingDiskGameManager.h"
#include "disc/FlyingDiskManager.h"
#include "disc/RewardWindow.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "save/UserData.h"
#include "toys/CatchToyAnimal_FlyingDisk.h"
#include "toys/CatchToyCamera.h"
#include "ui/menu/MenuWindowBase.h"

namespace Morvane {

namespace {

using Fade = AnimationUtil::FadeAnimStates;
using Handler = AndroidBackKey::Handler;
using Next = CatchToyPlayer::NextActionType;

}  // namespace

// ---- formats

std::string DiscMenuController::FormatDistance(float metres) {
    // Two decimals, so 7.5 gives "7.50m". snprintf stays within the buffer and cuts off a longer
    // text.
    char text[32];
    std::snprintf(text, sizeof text, "%.2fm", metres);
    return text;
}

std::string DiscMenuController::FormatTime(float seconds) {
    // The time is rounded to whole milliseconds once, before it is split, so the parts cannot
    // disagree: 59.9996 s becomes 60000 ms and reads "1:00.000", not "0:60.000". Negative times
    // count as zero, and minutes are not limited to two digits.
    const long long ms = std::llround(static_cast<double>(std::max(seconds, 0.0f)) * 1000.0);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld.%03lld", ms / 60000, (ms / 1000) % 60, ms % 1000);
    return text;
}

// Ranks start at 0 for the highest score, and no two competitors share one. Each takes the first
// free place in the sorted list that holds its score, so on a tie the lower index ranks better.
// With three competitors, points 50, 80, 50 sort to 80, 50, 50 and give ranks 1, 0, 2.
std::array<int, DiscMenuController::COMPETITORS> DiscMenuController::CheckRank(const std::array<int, COMPETITORS>& points) {
    std::array<int, COMPETITORS> sorted = points;
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    std::array<bool, COMPETITORS> used{};
    std::array<int, COMPETITORS> ranks{};
    for (int i = 0; i < COMPETITORS; ++i)
        for (int r = 0; r < COMPETITORS; ++r)
            if (!used[r] && sorted[r] == points[i]) {
                // Marking the place as taken is what splits a tie; without it both 50s in the
                // example would get rank 1.
                used[r] = true;
                ranks[i] = r;
                break;
            }
    return ranks;
}

// ---- the disc list

std::span<const ToySaveData> DiscMenuController::OwnedToys() const { return UserData::GetDiscDataList(); }

std::optional<ToyMenuCommon::ToyRow> DiscMenuController::Row(int id) const {
    auto row = Master::Disc::GetParam(id);
    if (!row) return std::nullopt;
    return ToyRow{ToyFeature::Simple, row->_.sortPrio, row->_.name, row->_.description, row->_.GetIconSpriteName()};
}

bool DiscMenuController::InDiscTab(const ToyIconParam& p, int tab) {
    const auto* disc = dynamic_cast<const DiscIconParam*>(&p);
    // An icon that carries no disc type can only appear on tab 0.
    return disc ? InDiscTab(disc->type, tab) : tab == 0;
}

bool DiscMenuController::InTab(const ToyIconParam& p, int tab) const { return InDiscTab(p, tab); }

std::shared_ptr<DiscMenuController::DiscIconParam> DiscMenuController::DiscIcon(const MenuCommonBase& menu, int id, int count,
                                                                                int durable) {
    auto row = Master::Disc::GetParam(id);
    // Callers must test the result, since an id the master does not know gives null.
    if (!row) return nullptr;
    auto p = std::make_shared<DiscIconParam>();
    p->id = id;
    p->count = count;
    p->durable = durable;
    p->type = row->_.discType;
    p->sortPrio = row->_.sortPrio;
    p->name = row->_.name;
    p->description = row->_.description;
    p->sprite = menu.GetSprite(row->_.GetIconSpriteName());
    return p;
}

void DiscMenuController::ListOwnedDiscs(const MenuCommonBase& menu, IconList& list) {
    // Save entries with a count of zero are passed over. The function adds to the end of the list
    // and leaves clearing to the caller.
    for (const ToySaveData& owned : UserData::GetDiscDataList())
        if (owned.count >= 1)
            if (auto p = DiscIcon(menu, owned.id, owned.count, owned.durable)) list.push_back(p);
}

void DiscMenuController::InitIconList() {
    if (Convention) {
        // The competition's discs are listed once, from the class's rows.
        if (!_iconParamList.empty()) return;
        // With no parameter table the list stays empty, and the check above then lets a later call
        // try again.
        if (const auto* rows = GameParam::DiscGameParam())
            for (const auto& row : *rows) {
                if (row.lv != static_cast<int>(_discClass)) continue;
                for (int id : row.MenuDiscIds()) {
                    auto disc = Master::Disc::GetParam(id);
                    // Each competition disc is listed with a count of 1 and the durability from
                    // the master, whatever the player owns. An unknown id gets durability 0 here,
                    // but DiscIcon then returns null and nothing is added.
                    if (auto p = DiscIcon(*this, id, 1, disc ? disc->_.durable : 0)) _iconParamList.push_back(p);
                }
            }
        return;
    }
    _iconParamList.clear();
    ListOwnedDiscs(*this, _iconParamList);
}

// ---- start

void DiscMenuController::Start() {
    // The template binds only the text; the object to fade is its parent, so that whatever else
    // sits under that parent goes with it. The distance and the added score are found the same
    // way.
    _timeLimit = _timeLimitText ? engine::Ref<engine::GameObject>(_timeLimitText->transform()->parent()->gameObject()) : nullptr;
    _addScore = _addScoreText ? engine::Ref<engine::Animator>(
                                    _addScoreText->transform()->parent()->gameObject()->GetComponent<engine::Animator>())
                              : nullptr;
    if (Convention) {
        // The clock and the score cards fade in and out with the menu.
        if (_timeLimit) _fadeAnim.push_back(_timeLimit);
        for (const auto& card : _petInfoPoint)
            if (card) _fadeAnim.push_back(engine::Ref<engine::GameObject>(card->gameObject()));
    }
    StartToyMenu(_gameButton.get(), Call(&DiscMenuController::OnWindowDecide), Call(&DiscMenuController::OnWindowBackButton),
                 _firstSelectedId);
    _distance = _distanceText ? engine::Ref<engine::GameObject>(_distanceText->transform()->parent()->gameObject()) : nullptr;
    if (Convention) {
        StartConvention();
    } else {
        // Free play has no rivals to compare with, so the score cards are switched off and the
        // clock is put in its initial state.
        for (const auto& card : _petInfoPoint)
            if (card) card->gameObject()->SetActive(false);
        AnimationUtil::ChangeFadeAnim(_timeLimit.get(), Fade::Init);
    }
    if (_countDown) _countDown->gameObject()->SetActive(false);
    AnimationUtil::ChangeFadeAnim(_addScore.get(), Fade::Init);
    AnimationUtil::ChangeFadeAnim(_distance.get(), Fade::Init);
    AnimationUtil::ChangeFadeAnim(_timeUp.get(), Fade::Init);
    AnimationUtil::ChangeFadeAnim(_grade.get(), Fade::Init);
    for (const auto& reward : {_rewardObj, _rewardObj2nd, _rewardObj3rd}) {
        AnimationUtil::ChangeFadeAnim(reward.get(), Fade::Init);
        // The reward windows join the same fade list as the clock and the cards, but in both
        // modes.
        if (reward) _fadeAnim.push_back(reward);
    }
    // Stops at the shorter of the two lists, so a template with fewer labels than result types
    // still works.
    for (size_t i = 0; i < _resultTypeText.size() && i < RESULT_TYPE.size(); ++i) SetText(_resultTypeText[i].get(), RESULT_TYPE[i]);
    SetText(_textTimeup.get(), "DiscGame_TimeUp");
    SetText(_textStart.get(), "DiscGame_Start");
    SetText(_topThrowText.get(), "Disc_Throw");
    SetText(_strokText.get(), "Throw_Strok");
    SetText(_takeText.get(), "Throw_Take");
    if (_operationGuide) _operationGuide->SetDescription(TextData::GetText("ThrowGuide"));

    // isGame tells whether the menu sits below a game manager, while Convention is a flag set from
    // outside. They are separate: isGame picks the flow of buttons and dialogs, Convention the
    // disc list, the cards and the final event.
    _gameManager = engine::Ref<FlyingDiskGameManager>(FindInParents<FlyingDiskGameManager>(gameObject()));
    isGame = static_cast<bool>(_gameManager);
    _catchToyPlayer = engine::Ref<CatchToyPlayer_FlyingDisk>(FindInParents<CatchToyPlayer_FlyingDisk>(gameObject()));
    if (_catchToyPlayer) {
        // Fresh commands drop presses and callbacks left on the player by an earlier menu. This
        // has to come before BindButtons, which writes the new callbacks into these same structs.
        _catchToyPlayer->_command = CatchToyPlayer::CatchToyControllerCommand{};
        _catchToyPlayer->_commandDisk = CatchToyPlayer_FlyingDisk::CatchToyControllerCommand_FlyingDisk{};
    }
    _catchToyCamera = engine::Ref<CatchToyCamera>(FindInParents<CatchToyCamera>(gameObject()));
    for (engine::GameObject* group : {_topButtonGroup.get(), _throwButtonGroup.get(), _receiveButtonGroup.get(),
                                      _resultButtonGroup.get(), _camRotateGrp.get()})
        AnimationUtil::ChangeFadeAnim(group, Fade::Init);
    // Needs the player, the camera and the manager to be looked up already, because the callbacks
    // are attached to them.
    BindButtons();
    if (isGame) {
        // The competition's displays come in when the countdown ends.
        for (const auto& card : _petInfoPoint)
            if (card) AnimationUtil::ChangeFadeAnim(card->gameObject(), Fade::Init);
        AnimationUtil::ChangeFadeAnim(_distance.get(), Fade::Init);
        AnimationUtil::ChangeFadeAnim(_timeLimit.get(), Fade::Init);
        AnimationUtil::ChangeFadeAnim(_camRotateGrp.get(), Fade::Init);
        // Under a game manager the top screen is not opened. The menu waits for the countdown, and
        // Update then goes straight to the throw controls.
        return;
    }
    ShowCameraButtons(true);
    InitTopState();
}

void DiscMenuController::StartConvention() {
    ChangeState(State::CountDown);
    for (size_t i = 0; i < _petInfoPoint.size() && i < _point.size(); ++i) {
        if (!_petInfoPoint[i]) continue;
        // Points and names handed over before Start are held in _point and _petName, and reach the
        // cards here.
        _petInfoPoint[i]->SetPoint(_point[i]);
        _petInfoPoint[i]->SetName(_petName[i]);
    }
    // The prize is the disc whose id is the class number plus CONVENTION_DISC_ID. If the master
    // has no such row, _rewardParam is left as it was.
    if (auto row = Master::Disc::GetParam(static_cast<int>(_discClass) + CONVENTION_DISC_ID)) {
        _rewardParam.id = row->_.id;
        _rewardParam.name = row->_.name;
        _rewardParam.type = row->_.discType;
        _rewardParam.sprite = GetSprite(row->_.GetIconSpriteName());
    }
    auto window = [](const engine::Ref<engine::GameObject>& object) {
        return engine::Ref<RewardWindow>(object ? object->GetComponent<RewardWindow>() : nullptr);
    };
    // Each of these may end up null, when the object or its component is absent; DispReward tests
    // for that.
    _rewardWindow = window(_rewardObj);
    _rewardWindow2nd = window(_rewardObj2nd);
    _rewardWindow3rd = window(_rewardObj3rd);
}

void DiscMenuController::Update() {
    // Does nothing except while the countdown object is active in state CountDown. Switching the
    // object off and leaving that state below makes the rest run once per countdown.
    if (_state != State::CountDown || !_countDown || !_countDown->gameObject()->activeSelf()) return;
    if (!_countDown->GetCurrentAnimatorStateInfo(0).IsName(COUNTDOWN_END_STATE)) return;
    _countDown->gameObject()->SetActive(false);
    EventNotifier::Notify(EventNotifier::Type::UI_CompCountDownDiscMenu);
    ChangeState(State::Game);
    // Set by hand after the change of state, so that the state to go back to is Parent and not
    // CountDown.
    _prevState = State::Parent;
    for (const auto& card : _petInfoPoint)
        if (card) FadeGroup(card->gameObject(), true);
    FadeGroup(_timeLimit.get(), true);
    InitThrowState();
}

void DiscMenuController::OnDestroy() {
    SetBackKey(false, false, false);
    // SetBackKey covers the top, window and throw handlers only, so the result handler is taken
    // off separately. The event is shared and outlives this menu; a handler left on it would be
    // called on a destroyed object.
    AndroidBackKey::AndroidBackKeyEvent -= Handler::Bind(this, &DiscMenuController::OnResultButton);
    MenuCommon::OnDestroy();
}

// ---- states

bool DiscMenuController::TopReady() const {
    // A NextAction still waiting blocks further presses, so a quick second tap cannot replace the
    // first. A true result also proves that the player exists, which is why OnSelect and
    // OnTopBackButton use it without a test.
    return _state == State::Parent && _catchToyPlayer && _catchToyPlayer->NextAction == Next::None;
}

bool DiscMenuController::Foul() const { return _catchToyPlayer && _catchToyPlayer->IsFoul(); }

// State Result overrides the request: once it is reached, asking to show the buttons hides them.
void DiscMenuController::ShowCameraButtons(bool show) { FadeGroup(_camRotateGrp.get(), show && _state != State::Result); }

void DiscMenuController::ClearCameraFocus() {
    if (_catchToyCamera) _catchToyCamera->ClearFocusAnimalCamera();
}

void DiscMenuController::SetBackKey(bool top, bool window, bool throwing) {
    SetBackKeys(&DiscMenuController::OnTopBackButton, top, &DiscMenuController::OnWindowBackButton, window,
                &DiscMenuController::OnThrowBackButton, throwing);
}

void DiscMenuController::InitTopState() {
    // After the time limit the top screen must not come back, so neither the groups nor the back
    // key are touched.
    if (_catchToyPlayer && _catchToyPlayer->IsTimeLimit()) return;
    FadeGroup(_topButtonGroup.get(), true);
    FadeGroup(_throwButtonGroup.get(), false);
    FadeGroup(_distance.get(), false);
    ShowCameraButtons(true);
    SetBackKey(true, false, false);
}

// Entered from the top screen, after the countdown, when a receive ends and when a finish dialog
// is dismissed in the competition. It therefore sets every group itself and does not rely on what
// was visible before.
void DiscMenuController::InitThrowState() {
    ClearCameraFocus();
    FadeGroup(_topButtonGroup.get(), false);
    FadeGroup(_throwButtonGroup.get(), true);
    FadeGroup(_receiveButtonGroup.get(), false);
    FadeGroup(_distance.get(), true);
    ShowCameraButtons(true);
    // OnThrowPress fades this button out and disables it; here it becomes usable again for the
    // next throw.
    if (_throwBackButton) {
        AnimationUtil::ChangeFadeAnim(_throwBackButton->gameObject(), Fade::FadeIn);
        _throwBackButton->interactable(true);
    }
    AnimationUtil::ChangeFadeAnim(_operationGuideGroup.get(), Fade::FadeIn);
    // A receive may end after time is up. The throw handler was removed at that point and must not
    // be registered again over the result.
    if (_state != State::Result) SetBackKey(false, false, true);
}

// Hides the play controls but leaves the back key alone; OnSelect and OnFinishDialog change the
// handlers themselves.
void DiscMenuController::InitWindowState() {
    ClearCameraFocus();
    FadeGroup(_topButtonGroup.get(), false);
    FadeGroup(_throwButtonGroup.get(), false);
    FadeGroup(_receiveButtonGroup.get(), false);
    ShowCameraButtons(false);
}

void DiscMenuController::InitReceiveState(bool stroke) {
    FadeGroup(_receiveButtonGroup.get(), true);
    ShowCameraButtons(false);
    // Without a stroke on offer only the stroke buttons go; the take buttons stay as they are in
    // the group.
    for (const auto& b : _strokButton)
        if (b) b->gameObject()->SetActive(stroke);
}

// True closes the list and false opens it. Opening is accepted from Game or Parent and closing
// only from Window, so a repeated or late call changes nothing.
void DiscMenuController::SwitchFade(bool fade) {
    if (!fade) {
        if (_state != State::Game && _state != State::Parent) return;
        SwitchToyList(false, _gameButton.get());
        InitWindowState();
    } else {
        if (_state != State::Window) return;
        SwitchToyList(true, _gameButton.get());
        InitTopState();
    }
}

// The result comes in two steps. DispTimeUp calls with true, which clears the play controls and
// their back keys; later the manager's OnResultExit calls with false, which brings in the result
// button and its back key. Until the second step the back key has no result handler to reach.
void DiscMenuController::InitResultState(bool waitTimeup) {
    auto& key = AndroidBackKey::AndroidBackKeyEvent;
    if (waitTimeup) {
        ClearCameraFocus();
        FadeGroup(_topButtonGroup.get(), false);
        FadeGroup(_throwButtonGroup.get(), false);
        FadeGroup(_receiveButtonGroup.get(), false);
        ShowCameraButtons(false);
        ChangeFade(Fade::FadeOut);
        key -= Handler::Bind(this, &DiscMenuController::OnTopBackButton);
        key -= Handler::Bind(this, &DiscMenuController::OnThrowBackButton);
        return;
    }
    FadeGroup(_resultButtonGroup.get(), true);
    key += Handler::Bind(this, &DiscMenuController::OnResultButton);
}

// Only announces the wish to close the list. The state stays Window until SwitchFade(true) is
// called.
void DiscMenuController::FadeWindow() { EventNotifier::Notify(EventNotifier::Type::UI_OnFadeDiscMenu); }

// ---- displays

void DiscMenuController::SetDistance(float metres) {
    if (_distanceText) _distanceText->text(FormatDistance(metres));
}

void DiscMenuController::DispResultType(CatchObjectToy::RESULTTYPE result) {
    _catchResult = result;
    const size_t index = static_cast<size_t>(result);
    if (index < _resultType.size() && _resultType[index]) _resultType[index]->SetTrigger(AnimationUtil::PARAM_In);
    // Stopping the earlier routine restarts the display time; otherwise the older one would fade
    // the banner out while the new result is still due to show.
    StopRoutine(_greatRoutine);
    _greatRoutine = StartRoutine(DispGreatCoroutine());
}

namespace {
// A null animator rests in no state, so ShowBriefly, given an empty group, just waits out its time
// and changes nothing.
bool Rests(const engine::Animator* a, const char* state) { return a && a->GetCurrentAnimatorStateInfo(0).IsName(state); }

// A banner group in for `seconds`, then out again.
engine::Routine ShowBriefly(engine::Ref<engine::Animator> group, float seconds) {
    // Fades in only from the resting out state. When a restarted routine finds the banner still
    // showing, it skips this and simply keeps it up for longer.
    if (Rests(group.get(), DiscMenuController::OUT_IDLE_STATE)) AnimationUtil::ChangeFadeAnim(group.get(), Fade::FadeIn);
    while (Rests(group.get(), DiscMenuController::OUT_IDLE_STATE)) co_await engine::NextFrame();
    // The time runs from the moment the banner has left its out state, not from the call.
    const float until = engine::Time::time() + seconds;
    while (engine::Time::time() < until) co_await engine::NextFrame();
    // Fades out only when the banner rests fully shown, so a group that something else is already
    // fading is not triggered again.
    if (Rests(group.get(), DiscMenuController::IDLE_STATE)) AnimationUtil::ChangeFadeAnim(group.get(), Fade::FadeOut);
}
}  // namespace

engine::Routine DiscMenuController::DispGreatCoroutine() {
    return ShowBriefly(engine::Ref<engine::Animator>(_grade ? _grade->GetComponent<engine::Animator>() : nullptr),
                       DISP_GREAT_TIME);
}

engine::Routine DiscMenuController::DispAddPointCoroutine() { return ShowBriefly(_addScore, DISP_ADDPOINT_TIME); }

// ---- the competition's displays

void DiscMenuController::SelectDiskClass(FlyingDiskClassSettings::FlyingDiskClass gameClass) {
    // Stores the choice and nothing more; once Start has run, calling this no longer sets up the
    // cards or the reward.
    Convention = true;
    _discClass = gameClass;
}

void DiscMenuController::SetPetName(int competitor, const std::string& name) {
    if (competitor < 0 || competitor >= COMPETITORS) return;
    // The name is kept even when there is no card for it yet, so that StartConvention can fill the
    // card in.
    _petName[static_cast<size_t>(competitor)] = name;
    if (competitor < static_cast<int>(_petInfoPoint.size()) && _petInfoPoint[static_cast<size_t>(competitor)])
        _petInfoPoint[static_cast<size_t>(competitor)]->SetName(name);
}

void DiscMenuController::StartCountDown() {
    // Activating the object is also what lets Update begin to watch for the countdown's end.
    if (_countDown) _countDown->gameObject()->SetActive(true);
}

void DiscMenuController::SetTimer(float seconds) {
    if (_timeLimitText) _timeLimitText->text(FormatTime(seconds));
}

// Takes the new total, not the points gained. An index outside the competitors is ignored, and a
// missing card still has its total stored and ranked.
void DiscMenuController::SetPoint(int competitor, int total) {
    if (competitor < 0 || competitor >= COMPETITORS) return;
    const size_t i = static_cast<size_t>(competitor);
    PetInfoPoint* card = i < _petInfoPoint.size() ? _petInfoPoint[i].get() : nullptr;
    if (card) card->SetPoint(total);
    // The total has to be stored before the ranks are worked out, because UpdateRanks reads _point
    // and not the cards.
    _point[i] = total;
    UpdateRanks();
    // Competitor 0 alone gets the added-score banner and has its score uncovered; for the others
    // the work ends here.
    if (competitor != 0) return;
    if (card) card->HideScore(false);
    // The banner shows the difference from the last total: going from 10 to 30 reads "+20". This
    // is why _prevScore is updated only at the end.
    if (_addScoreText) _addScoreText->text("+" + std::to_string(total - _prevScore));
    StopRoutine(_addPointRoutine);
    _addPointRoutine = StartRoutine(DispAddPointCoroutine());
    _prevScore = total;
}

void DiscMenuController::UpdateRanks() {
    // One changed total can move every competitor, so all cards are ranked anew. The cast relies
    // on PetInfoPoint::Rank counting from 0 for first place.
    const std::array<int, COMPETITORS> ranks = CheckRank(_point);
    for (size_t i = 0; i < _petInfoPoint.size() && i < ranks.size(); ++i)
        if (_petInfoPoint[i]) _petInfoPoint[i]->SetRank(static_cast<PetInfoPoint::Rank>(ranks[i]));
}

void DiscMenuController::HiddenPoint() {
    for (size_t i = 0; i < _petInfoPoint.size(); ++i) {
        if (!_petInfoPoint[i]) continue;
        // Competitor 0 keeps its score in view, but the rank is hidden on every card, since even
        // its own rank would hint at how the others stand. DispResult uncovers both.
        if (i > 0) _petInfoPoint[i]->HideScore(true);
        _petInfoPoint[i]->HideRank(true);
    }
}

void DiscMenuController::DispResult() {
    // The time-up banner is faded only if it rests fully shown; one that is already out is left
    // alone.
    if (_timeUp && Rests(_timeUp->GetComponent<engine::Animator>(), IDLE_STATE)) FadeGroup(_timeUp.get(), false);
    for (const auto& card : _petInfoPoint) {
        if (!card) continue;
        card->HideScore(false);
        card->HideRank(false);
    }
}

// True raises the time-up banner and takes the play controls away. False clears the clock, the
// banner, the distance and the menu's buttons. Either call leaves the state at Result, which
// OnResultButton needs.
void DiscMenuController::DispTimeUp(bool show) {
    if (show) {
        FadeGroup(_timeUp.get(), true);
        ChangeState(State::Result);
        InitResultState(true);
        return;
    }
    ChangeState(State::Result);
    for (engine::GameObject* group : {_timeLimit.get(), _timeUp.get(), _distance.get()}) FadeGroup(group, false);
    AnimationUtil::ChangeFadeAnim(_gameButton.get(), Fade::FadeOut);
    AnimationUtil::ChangeFadeAnim(_buttonParent.get(), Fade::FadeOut);
}

void DiscMenuController::DispReward(const AnimalDataAccessorPtr& accessor, int rank, std::function<void()> shownNotify) {
    // All three windows must exist, even though one call uses a single window. The notice is still
    // sent when they do not, so a caller waiting for it can go on.
    if (!_rewardWindow || !_rewardWindow2nd || !_rewardWindow3rd) {
        if (shownNotify) shownNotify();
        return;
    }
    switch (rank) {
        case 0:
            // Rank 0 is first place and the only one shown with the prize disc; ranks 1 and 2 pass
            // an empty name and no sprite.
            _rewardWindow->SetReward(_discClass, accessor, 0, _rewardParam.name, _rewardParam.sprite, std::move(shownNotify));
            break;
        case 1: _rewardWindow2nd->SetReward(_discClass, accessor, 1, "", nullptr, std::move(shownNotify)); break;
        case 2: _rewardWindow3rd->SetReward(_discClass, accessor, 2, "", nullptr, std::move(shownNotify)); break;
        default:
            // A rank outside 0 to 2 shows no window, but still notifies at once.
            if (shownNotify) shownNotify();
            break;
    }
}

// ---- the end

void DiscMenuController::FinishThrowMode() {
    // The back key goes first, so that a press during the fade-out cannot reach the top, window or
    // throw handlers.
    SetBackKey(false, false, false);
    ChangeState(State::Finish);
    PlayMenuSE("cancel");
    StopRoutine(_finishRoutine);
    _finishRoutine = StartRoutine(FinishModeCoroutine());
}

engine::Routine DiscMenuController::FinishModeCoroutine() {
    // The mode decides which event reports the menu out, so listeners can tell the competition's
    // end from free play's.
    return FadeOutMenu({_gameButton}, _buttonParent,
                       Convention ? EventNotifier::Type::UI_OnOutDiscConventionUI : EventNotifier::Type::UI_OnOutDiscUI);
}

// ---- buttons and callbacks

void DiscMenuController::BindButtons() {
    // The callbacks below are stored in other objects and may be called after this menu is gone,
    // so the lambdas hold a Ref and test it before use.
    engine::Ref<DiscMenuController> self(this);
    auto call = [this](void (DiscMenuController::*method)()) { return Call(method); };
    Bind(_topThrowButton.get(), call(&DiscMenuController::OnTopThrow));
    Bind(_selectButton.get(), call(&DiscMenuController::OnSelect));
    Bind(_topBackButton.get(), call(&DiscMenuController::OnTopBackButton));
    Bind(_throwBackButton.get(), call(&DiscMenuController::OnThrowBackButton));
    for (const auto& b : _strokButton) Bind(b.get(), call(&DiscMenuController::OnStroke));
    for (const auto& b : _takeButton) Bind(b.get(), call(&DiscMenuController::OnTake));
    // Throwing needs both edges of the touch: the press starts the throw and the release lets go.
    BindHold(_throwRangeButton.get(), call(&DiscMenuController::OnThrowPress), call(&DiscMenuController::OnThrowRelease));
    Bind(_resultBackButton.get(), call(&DiscMenuController::OnResultButton));
    BindCameraButtons();
    if (_gameManager) _gameManager->GetCommand().OnResultExit = [self] {
        if (self) self->InitResultState(false);
    };
    // Without a player the buttons stay bound; the handlers that need one check for it themselves.
    if (!_catchToyPlayer) return;
    CatchToyPlayer::CatchToyControllerCommand& command = _catchToyPlayer->_command;
    command.OnStrokeStart = [self](bool stroke) {
        if (self) self->InitReceiveState(stroke);
    };
    // The end of a receive leads straight back to the throw controls, while a broken toy hides all
    // the controls.
    command.OnReceiveEnd = call(&DiscMenuController::InitThrowState);
    command.OnToyBreak = call(&DiscMenuController::InitWindowState);
    auto& disc = _catchToyPlayer->_commandDisk;
    disc.OnFoul = call(&DiscMenuController::OnFoulEvent);
    disc.OnFinishDialog = call(&DiscMenuController::OnFinishDialog);
    disc.OnFinishDialogBack = call(&DiscMenuController::OnFinishDialogBack);
}

void DiscMenuController::BindCameraButtons() {
    engine::Ref<DiscMenuController> self(this);
    // The condition is checked through the callback, so turning the camera is refused during the
    // countdown and allowed once it is over.
    BindCameraTurn(_leftCamRotateButton.get(), _rightCamRotateButton.get(), _catchToyCamera.get(),
                   [self] { return self && self->_state != State::CountDown; });
    if (!_catchToyCamera) return;
    _catchToyCamera->OnStartFocusAnimalCamera = [self] {
        // After a foul the buttons stay hidden, as OnFoulEvent left them, even if the camera
        // starts to focus on the animal.
        if (self && !self->Foul()) self->ShowCameraButtons(true);
    };
    _catchToyCamera->OnEndFocusAnimalCamera = [self] {
        if (self) self->ShowCameraButtons(false);
    };
}

void DiscMenuController::OnTopThrow() {
    if (!TopReady()) return;
    ChangeState(State::Game);
    InitThrowState();
    PlayMenuSE("next");
}

void DiscMenuController::OnSelect() {
    if (!TopReady()) return;
    // Only a request to the player; the list opens when SwitchFade(false) is called.
    _catchToyPlayer->NextAction = Next::Select;
    PlayMenuSE("next");
    // The handlers are swapped here because opening the list does not touch the back key. Until
    // the state is Window, OnWindowBackButton ignores the press.
    AndroidBackKey::AndroidBackKeyEvent -= Handler::Bind(this, &DiscMenuController::OnTopBackButton);
    AndroidBackKey::AndroidBackKeyEvent += Handler::Bind(this, &DiscMenuController::OnWindowBackButton);
}

void DiscMenuController::OnTopBackButton() {
    if (!TopReady()) return;
    _catchToyPlayer->NextAction = Next::Quit;
}

void DiscMenuController::OnWindowDecide() {
    if (_state != State::Window || !_menuWindow) return;
    // The window takes the choice before the fade is announced, so listeners to the event come
    // after it.
    _menuWindow->ExecDoNotDecide();
    FadeWindow();
    PlayMenuSE("decide");
}

void DiscMenuController::OnWindowBackButton() {
    if (_state != State::Window) return;
    FadeWindow();
    PlayMenuSE("cancel");
}

void DiscMenuController::OnThrowPress() {
    if (_state != State::Game || !_catchToyPlayer) return;
    // Asked before the throw flags are set, so the answer describes the player as it was before
    // this press. The press is passed on either way.
    SayWhenNothingToThrow();
    _catchToyPlayer->_command.ThrowStart = true;
    _catchToyPlayer->_command.ThrowHold = true;
    // During a throw the way back is closed twice, on the button and on the back key.
    // InitThrowState opens both again.
    if (_throwBackButton) {
        AnimationUtil::ChangeFadeAnim(_throwBackButton->gameObject(), Fade::FadeOut);
        _throwBackButton->interactable(false);
    }
    AndroidBackKey::AndroidBackKeyEvent -= Handler::Bind(this, &DiscMenuController::OnThrowBackButton);
}

void DiscMenuController::SayWhenNothingToThrow() const {
    // The throw area stays as it is while the disc is away; a press then starts no throw, and the
    // player is told why (the terminal has no other way to show it).
    const std::string why = _catchToyPlayer->WhyNothingToThrow("disc");
    if (!why.empty()) PlayerNotice::Ignored(why);
}

void DiscMenuController::OnThrowRelease() {
    if (_state != State::Game || !_catchToyPlayer) return;
    // The release is told by the hold flag alone; ThrowStart is not cleared here.
    _catchToyPlayer->_command.ThrowHold = false;
    ShowCameraButtons(false);
    AnimationUtil::ChangeFadeAnim(_operationGuideGroup.get(), Fade::FadeOut);
}

void DiscMenuController::OnThrowBackButton() {
    if (_state != State::Game) return;
    // Under a game manager, back asks the player to quit and the state stays Game. In free play it
    // only returns to the top screen.
    if (isGame) {
        if (_catchToyPlayer) _catchToyPlayer->NextAction = Next::Quit;
        return;
    }
    ChangeState(State::Parent);
    InitTopState();
    PlayMenuSE("back");
}

void DiscMenuController::OnResultButton() {
    if (_state != State::Result) return;
    // The manager is told to exit by a flag, and the handler goes with it, so later back presses
    // no longer come here.
    if (_gameManager) _gameManager->GetCommand().Exit = true;
    AndroidBackKey::AndroidBackKeyEvent -= Handler::Bind(this, &DiscMenuController::OnResultButton);
}

void DiscMenuController::OnStroke() {
    if (_state != State::Game || !_catchToyPlayer) return;
    _catchToyPlayer->_command.Stroke = true;
    // The receive buttons go out as soon as a stroke is chosen; InitReceiveState brings them back
    // when the next one is offered. OnTake leaves them until the receive ends.
    FadeGroup(_receiveButtonGroup.get(), false);
}

void DiscMenuController::OnTake() {
    if (_state != State::Game || !_catchToyPlayer) return;
    _catchToyPlayer->_command.Take = true;
}

void DiscMenuController::OnFoulEvent() {
    ClearCameraFocus();
    ShowCameraButtons(false);
}

void DiscMenuController::OnFinishDialog() {
    // With the controls hidden and both handlers removed, the back key can no longer quit or go
    // back behind the dialog.
    InitWindowState();
    AndroidBackKey::AndroidBackKeyEvent -= Handler::Bind(this, &DiscMenuController::OnTopBackButton);
    AndroidBackKey::AndroidBackKeyEvent -= Handler::Bind(this, &DiscMenuController::OnThrowBackButton);
}

void DiscMenuController::OnFinishDialogBack() {
    // Each branch also registers its own back-key handler again, which undoes the removal in
    // OnFinishDialog.
    if (isGame) InitThrowState();
    else InitTopState();
}

// ---- registration

void DiscMenuController::RegisterType() {
    using T = DiscMenuController;
    // The strings are the names the fields are registered under, so renaming a member must leave
    // its string alone. _timeLimit, _distance and _addScore are not listed because Start derives
    // them from the text fields.
    engine::ComponentRegistry::Register<T>("DiscMenuController")
        .Extends<ToyMenuCommon>()
        .Field("_gameButton", &T::_gameButton)
        .Field("Convention", &T::Convention)
        .Field("_distanceText", &T::_distanceText)
        .Field("_grade", &T::_grade)
        .Field("_resultType", &T::_resultType)
        .Field("_resultTypeText", &T::_resultTypeText)
        .Field("_topThrowButton", &T::_topThrowButton)
        .Field("_topThrowText", &T::_topThrowText)
        .Field("_throwButtonGroup", &T::_throwButtonGroup)
        .Field("_throwRangeButton", &T::_throwRangeButton)
        .Field("_operationGuideGroup", &T::_operationGuideGroup)
        .Field("_operationGuide", &T::_operationGuide)
        .Field("_throwBackButton", &T::_throwBackButton)
        .Field("_receiveButtonGroup", &T::_receiveButtonGroup)
        .Field("_strokButton", &T::_strokButton)
        .Field("_strokText", &T::_strokText)
        .Field("_takeButton", &T::_takeButton)
        .Field("_takeText", &T::_takeText)
        .Field("_resultButtonGroup", &T::_resultButtonGroup)
        .Field("_resultBackButton", &T::_resultBackButton)
        .Field("_camRotateGrp", &T::_camRotateGrp)
        .Field("_leftCamRotateButton", &T::_leftCamRotateButton)
        .Field("_rightCamRotateButton", &T::_rightCamRotateButton)
        .Field("_countDown", &T::_countDown)
        .Field("_addScoreText", &T::_addScoreText)
        .Field("_timeLimitText", &T::_timeLimitText)
        .Field("_timeUp", &T::_timeUp)
        .Field("_rewardObj", &T::_rewardObj)
        .Field("_rewardObj2nd", &T::_rewardObj2nd)
        .Field("_rewardObj3rd", &T::_rewardObj3rd)
        .Field("_petInfoPoint", &T::_petInfoPoint)
        .Field("_textTimeup", &T::_textTimeup)
        .Field("_textStart", &T::_textStart);
    engine::ComponentRegistry::Register<DiscMenuIcon>("DiscMenuIcon").Extends<ToyMenuIcon>();
}

}  // namespace Morvane
