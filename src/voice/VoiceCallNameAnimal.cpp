/*
 * Runs the pet's side of name calling as a loop of coroutines. StartCallName fixes the two
 * standing places and starts OnStartDown, which repeats OnIdleWait until _quit is set. Each round
 * listens until OnMatch sets _isMatch, stops listening, and then draws the reactions one after
 * another. Animations go through PlayAndWait, which turns a completion callback into something a
 * coroutine can await. _currentStance and _isNear carry over between rounds and decide how the
 * next movement starts.
 */
#include "voice/VoiceCallNameAnimal.h"

#include <algorithm>
#include <cmath>

#include "content/text/TextData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"

namespace Morvane {

namespace {

using Type = EventNotifier::Type;
using Done = std::function<void()>;
using Stance = VoiceCallNameAnimal::PoseStance;
using AT = VoiceCallNameAnimal::ActionType;
using A = AnimalAnimationCommon;

// One action: the stance it needs, the animation method that plays it, and whether its parameter
// means seconds to hold or a number of repeats.
struct ActionRow {
    Stance stance;
    void (A::*play)(Done);
    bool hold;
};

// By ActionType, 0 to 16.
const ActionRow kActions[] = {
    {Stance::Stand, &A::OnSneeze, false},     {Stance::Stand, &A::OnTiltHead, false},
    {Stance::Stand, &A::OnStretch, false},    {Stance::Stand, &A::OnTouch, false},
    {Stance::Stand, &A::OnSmell, false},      {Stance::Stand, &A::OnShake, false},
    {Stance::Sit, &A::OnYawn, false},         {Stance::Sit, &A::OnScratch, false},
    {Stance::Sit, &A::OnLickbody, true},      {Stance::Sit, &A::OnLickHand, true},
    {Stance::Sitside, &A::OnGrooming, false}, {Stance::Sitside, &A::OnScratch, false},
    {Stance::Downside, &A::OnLickbody, true}, {Stance::Downside, &A::OnLickHand, true},
    {Stance::Down, &A::OnYawn, false},        {Stance::Down, &A::OnLickHand, true},
    {Stance::Sleep, &A::OnSleep, true},
};

// Action numbers are cast from JSON without a check, so the range is tested here. For example, 8
// gives the sitting OnLickbody with hold set, while 17 gives null.
const ActionRow* RowOf(AT type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(std::size(kActions)) ? &kActions[i] : nullptr;
}

bool IsSide(Stance s) { return s == Stance::Sitside || s == Stance::Downside; }

// Results are used directly as vector indices, so they must lie from 0 to n - 1.
int Pick(int n) { return engine::Random::Range(0, n); }

// The comparison is strict, so a draw of exactly 0 does not pass a rate of 0.
bool Chance(float rate) { return engine::Random::Value() < rate; }

}  // namespace

// An unknown action falls back to standing, and OnCallAction then plays nothing for it.
VoiceCallNameAnimal::PoseStance VoiceCallNameAnimal::StanceOf(ActionType type) {
    const ActionRow* row = RowOf(type);
    return row ? row->stance : PoseStance::Stand;
}

bool VoiceCallNameAnimal::IsHoldAction(ActionType type) {
    const ActionRow* row = RowOf(type);
    return row && row->hold;
}

// The place where the pet stands at this moment becomes the far position, so it must already be
// where it should wait. Callbacks and data are stored before the routine starts because the
// routine uses them.
void VoiceCallNameAnimal::StartCallName(std::shared_ptr<const VoiceCallNameParameter> parameter,
                                        AnimalDataAccessorPtr accessor, std::function<void(bool)> resultNotify,
                                        std::function<void()> quitNotify) {
    _parameter = std::move(parameter);
    _dataAccessor = std::move(accessor);
    _resultNotify = std::move(resultNotify);
    _quitNotify = std::move(quitNotify);
    _isNear = false;
    const engine::Transform* t = transform();
    _farPosition = t->position();
    // The offset is turned by the pet's rotation: at the origin with no rotation, the near
    // position is (0, 0, 0.8).
    _nearPosition = _farPosition + t->rotation() * glm::vec3(0.0f, 0.0f, kNearDistance);
    _routine = StartRoutine(OnStartDown());
}

int VoiceCallNameAnimal::Level() const { return _dataAccessor ? _dataAccessor->Data().lv : 0; }
std::string VoiceCallNameAnimal::PetName() const { return _dataAccessor ? _dataAccessor->Data().name : std::string(); }

// _listening keeps repeated calls from adding the listener twice. Removal passes a newly bound
// delegate, so it relies on delegates with the same object and method being treated as equal.
void VoiceCallNameAnimal::Listen(bool on) {
    const auto delegate = EventNotifier::WeakDelegate::Bind(this, &VoiceCallNameAnimal::OnMatch);
    if (on && !_listening) EventNotifier::AddListener(Type::Voice_OnActionMatch, delegate);
    if (!on && _listening) EventNotifier::RemoveListener(Type::Voice_OnActionMatch, delegate);
    _listening = on;
}

// Stand_Idle is the value for "no match", and any other action counts as a call. The pointer form
// of any_cast gives null for an argument of another type, which is also treated as no match
// instead of throwing.
void VoiceCallNameAnimal::OnMatch(const std::any& arg) {
    if (!_isIdle) return;
    const EActions* action = std::any_cast<EActions>(&arg);
    _isMatch = action && *action != EActions::Stand_Idle;
    if (_resultNotify) _resultNotify(_isMatch);
}

void VoiceCallNameAnimal::OnDestroy() { Listen(false); }

// A negative limit waits until the animation reports completion. With a limit, only the waiting
// ends and the animation is not stopped: at 0.25 s a frame, a limit of 1.0 gives up after four
// frames. The shared flag lets a late callback arrive after this coroutine has finished.
engine::Routine VoiceCallNameAnimal::PlayAndWait(std::function<void(std::function<void()>)> call, float limit) {
    if (!_animalAnimation || !call) co_return;
    auto done = std::make_shared<bool>(false);
    call([done] { *done = true; });
    float waited = 0.0f;
    while (!*done && (limit < 0.0f || waited < limit)) {
        waited += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

engine::Routine VoiceCallNameAnimal::PlayStance(PoseStance stance) {
    // Recorded before the animation completes, so CurrentStance() names the stance being entered.
    _currentStance = stance;
    auto play = [this, stance](Done done) {
        A& d = *_animalAnimation.get();
        switch (stance) {
            case Stance::Stand: return d.OnIdle(std::move(done));
            case Stance::Sit: return d.OnSit(std::move(done));
            case Stance::Sitside: return d.OnSitSide(std::move(done));
            case Stance::Down: return d.OnLie(0, std::move(done));
            case Stance::Downside: return d.OnLieSide(std::move(done));
            case Stance::Sleep: return d.OnSleep(std::move(done));
        }
    };
    co_await PlayAndWait(play);
}

engine::Routine VoiceCallNameAnimal::ShowMessage(const char* textId) {
    auto closed = std::make_shared<bool>(false);
    // The listener is added before the dialog is requested, so a close event cannot slip by
    // between the two steps.
    EventNotifier::AddOneListener(Type::UI_OnOutDialog, [closed](const std::any&) { *closed = true; });
    EventNotifier::Notify(Type::UI_DispPopUpDialog, TextData::Fill(TextData::GetText(textId), {PetName()}));
    auto isClosed = [closed] { return *closed; };
    co_await engine::WaitUntil(isClosed);
}

engine::Routine VoiceCallNameAnimal::OnStartDown() {
    // No call is heard until the pet has finished lying down, since listening starts in
    // OnIdleWait.
    co_await PlayStance(PoseStance::Down);
    while (!_quit) co_await OnIdleWait();
}

engine::Routine VoiceCallNameAnimal::OnCoo() {
    auto shout = [this](Done done) { _animalAnimation->OnShout(true, 0.0f, std::move(done)); };
    co_await PlayAndWait(shout, kCooWait);
}

engine::Routine VoiceCallNameAnimal::OnWalk(bool toFar) {
    // From a lying or sleeping stance the pet first plays idle to its end, so it is up before it
    // gets a speed.
    if (_currentStance == Stance::Down || _currentStance == Stance::Downside || _currentStance == Stance::Sleep) {
        auto idle = [this](Done done) { _animalAnimation->OnIdle(std::move(done)); };
        co_await PlayAndWait(idle);
    }
    _currentStance = Stance::Stand;
    const float speed = _parameter ? _parameter->GetMoveSpeed(Level(), Pick) : VoiceCallNameParameter::kDefaultSpeed;
    SetSpeedAtMps(speed);
    const glm::vec3 target = toFar ? _farPosition : _nearPosition;
    // Range and angle are measured again every frame, and the sign of cross.y gives the side to
    // turn to. The loop stops steering once the remaining distance fits the estimated stopping
    // range, and leaves the last stretch to OnWaitStopped.
    for (;;) {
        float range = 0.0f, angle = 0.0f;
        glm::vec3 cross{0.0f};
        ToTargetParameter(target, range, angle, cross);
        SetTargetDirection(angle, cross.y < 0.0f);
        if (range <= EstimateStopRange(0.0f)) {
            SetCompensationStopPosition(target);
            co_await OnWaitStopped(true);
            break;
        }
        co_await engine::NextFrame();
    }
    // Only the walk up ends by facing the camera; without a main camera the pet keeps its walking
    // direction.
    if (!toFar) {
        if (engine::Camera* camera = engine::Camera::main())
            co_await OnTurnTarget(camera->transform()->position(), kFaceCameraTolerance, nullptr);
    }
    SetTargetDirectionDirect(0.0f, 1.0f);
    // The flip is right only because the caller passes toFar equal to _isNear; any other call must
    // keep that.
    _isNear = !_isNear;
}

// The draws are separate, so one call can bring several reactions. With a _coo of 0.5 and no walk
// back, both small calls fail in a quarter of the rounds.
engine::Routine VoiceCallNameAnimal::OnIdleWait() {
    _isIdle = true;
    // Cleared before listening starts, so the match of the previous round cannot answer this one.
    _isMatch = false;
    Listen(true);
    while (!_isMatch) co_await engine::NextFrame();
    Listen(false);
    _isIdle = false;
    bool reaction = false;
    const int level = Level();
    const VoiceCallNameParameter::ActionRate rates =
        _parameter ? _parameter->GetActionRate(level) : VoiceCallNameParameter::ActionRate{};
    engine::Log::Info("rate : " + std::to_string(level) + " : " + std::to_string(rates._action) + " : " +
                      std::to_string(rates._approach) + " : " + std::to_string(rates._leave) + " : " +
                      std::to_string(rates._coo));
    if (Chance(rates._coo)) {
        reaction = true;
        engine::Log::Info("VoiceCallNameAnimal: a small call");
        co_await OnCoo();
    }
    if (Chance(_isNear ? rates._leave : rates._approach)) {
        reaction = true;
        // Kept in a local because OnWalk flips _isNear before the test below reads it.
        const bool toFar = _isNear;
        engine::Log::Info(toFar ? "VoiceCallNameAnimal: walks back" : "VoiceCallNameAnimal: walks up");
        co_await OnWalk(toFar);
        if (toFar) {
            // The message is awaited first, so the mode does not end under an open dialog. _quit
            // then stops the loop in OnStartDown, and the return skips the remaining draws.
            co_await ShowMessage("CallName_LeaveQuit");
            _quit = true;
            if (auto quit = std::exchange(_quitNotify, nullptr)) quit();
            co_return;
        }
    }
    if (Chance(rates._coo)) {
        reaction = true;
        engine::Log::Info("VoiceCallNameAnimal: a small call");
        co_await OnCoo();
    }
    // If the level has no unlocked command, control falls through, and the no-reaction message
    // follows unless something else has happened.
    if (Chance(rates._action) && _parameter) {
        if (const auto* command = _parameter->GetActionCommand(level, Pick)) {
            engine::Log::Info("VoiceCallNameAnimal: action " + std::to_string(static_cast<int>(command->_action)));
            co_await OnLotteryAction(*command);
            co_return;
        }
    }
    if (!reaction) {
        engine::Log::Info("VoiceCallNameAnimal: no reaction");
        co_await engine::WaitSeconds(kNoReactionWait);
        co_await ShowMessage("CallName_NoReaction");
    }
}

// Sitside to Downside also passes through standing, since both are side stances but differ; Sit to
// Down goes directly. An unchanged stance is simply played again.
engine::Routine VoiceCallNameAnimal::OnControlPoseStance(ActionType type) {
    const PoseStance next = StanceOf(type);
    if (next != _currentStance && (IsSide(next) || IsSide(_currentStance))) co_await PlayStance(PoseStance::Stand);
    co_await PlayStance(next);
}

engine::Routine VoiceCallNameAnimal::OnCallAction(ActionType type) {
    const ActionRow* row = RowOf(type);
    if (!row) co_return;
    auto play = [this, method = row->play](Done done) { (_animalAnimation.get()->*method)(std::move(done)); };
    co_await PlayAndWait(play);
}

engine::Routine VoiceCallNameAnimal::OnLotteryAction(VoiceCallNameParameter::ReleaseAction::ActionCommand command) {
    co_await OnControlPoseStance(command._action);
    // The hold time starts after the action has reported completion, and the stance is then played
    // again to leave the held pose.
    if (IsHoldAction(command._action)) {
        co_await OnCallAction(command._action);
        co_await engine::WaitSeconds(command._param);
        co_await OnControlPoseStance(command._action);
        co_return;
    }
    // The count is rounded down but is at least one: 2.9 plays twice, 0.5 plays once.
    const int times = std::max(1, static_cast<int>(std::floor(command._param)));
    for (int i = 0; i < times; ++i) {
        if (i > 0) co_await engine::NextFrame();
        co_await OnCallAction(command._action);
    }
}

engine::Routine VoiceCallNameAnimal::OnStopAndLeave() {
    // The loop is stopped first, so it cannot start another animation over the standing one.
    // Clearing _isIdle makes OnMatch ignore results until the listener is removed, and the leave
    // callback comes last.
    StopRoutine(_routine);
    _isIdle = false;
    if (_animalAnimation) co_await PlayStance(PoseStance::Stand);
    Listen(false);
    if (_leaveNotify) _leaveNotify();
}

}  // namespace Morvane
