/*
 * Plays a pet's free animations in a loop while it stays in one stance. OnOneshotAction calls
 * PlayOneshot, waits for its completion, pauses and repeats; a stance's PlayOneshot starts a
 * routine that goes through ForAction, which takes the pose, draws an action by weight and runs
 * it. Play turns the driver's completion callbacks into steps a routine can await. The routines
 * share _leaveAction, which LeaveWith sets before it plays the closing poses. SetActionWeights has
 * to supply the weights, since ForAction holds the pose until there are some.
 */
#include "pet/mind/actions/AnimalFreeOneshotAction.h"

#include <algorithm>
#include <memory>

#include "engine/Random.h"
#include "engine/Time.h"

namespace Morvane {

namespace {

using Action = AnimalAnimationCommon::Action;

void Idle(AnimalAnimationCommon& d, Action done) { d.OnIdle(std::move(done)); }
void Sit(AnimalAnimationCommon& d, Action done) { d.OnSit(std::move(done)); }

// An empty std::function throws when called, so a caller may leave the completion out.
void Finish(const Action& finishNotify) {
    if (finishNotify) finishNotify();
}

}  // namespace

// ---- the common loop ----------------------------------------------------------------------

void AnimalFreeOneshotAction::OnStart() { StartRoutine(OnOneshotAction()); }

// Fits the list to the stance's number of actions: missing weights become 0 and surplus ones are
// ignored. With three actions, {2, 1} is stored as {2, 1, 0} with a total of 3. Even an empty
// argument fills the list with zeros, which is enough to end the wait in ForAction.
void AnimalFreeOneshotAction::SetActionWeights(const std::vector<float>& weights) {
    // A negative count would turn into a huge size_t, so it is raised to 0 first.
    const size_t num = static_cast<size_t>(std::max(GetActionTypeNum(), 0));
    if (_actionWeights.size() != num) _actionWeights.assign(num, 0.0f);
    _totalWeight = 0.0f;
    for (size_t i = 0; i < num; ++i) {
        _actionWeights[i] = i < weights.size() ? weights[i] : 0.0f;
        _totalWeight += _actionWeights[i];
    }
}

// Subtracts the weights in order from a draw up to their total; the index at which r reaches 0 or
// below wins. With {2, 1, 0} and r = 2.5, r goes to 0.5 and then -0.5, giving index 1. The index
// is later cast to the stance's ActionType, so the weights must follow that enumeration's order.
int AnimalFreeOneshotAction::LotteryRandomActionAsIndex() const {
    float r = engine::Random::Range(0.0f, _totalWeight);
    for (size_t i = 0; i < _actionWeights.size(); ++i) {
        r -= _actionWeights[i];
        if (r <= 0.0f) return static_cast<int>(i);
    }
    // Reached with an empty list, or when rounding leaves r just above 0 after the last weight.
    return 0;
}

float AnimalFreeOneshotAction::GetLoopInterval() { return engine::Random::Range(0.5f, 1.0f); }

// A stance without its own version completes at once, so the loop only runs through its pauses.
void AnimalFreeOneshotAction::PlayOneshot(Action finishNotify) { Finish(finishNotify); }

// Looks the driver up again each frame until it is found; when it is already known, this ends
// without waiting a frame.
engine::Routine AnimalFreeOneshotAction::WaitForDriver() {
    while (!_animalAnimation) {
        co_await engine::NextFrame();
        _animalAnimation = GetComponent<AnimalAnimationCommon>();
    }
}

engine::Routine AnimalFreeOneshotAction::OnOneshotAction() {
    co_await WaitForDriver();
    while (!_leaveAction) {
        // The flag is shared with the callback, so a completion that arrives after this routine is
        // gone still writes to live memory.
        auto waiting = std::make_shared<bool>(true);
        PlayOneshot([waiting] { *waiting = false; });
        while (*waiting) co_await engine::NextFrame();
        // Leaving may have begun during the action, so this check spares the pause and another
        // round.
        if (_leaveAction) co_return;
        co_await engine::WaitSeconds(GetLoopInterval());
        co_await engine::NextFrame();
    }
}

// Starts one driver call and waits until the driver reports it done; a call that completes
// immediately costs no frame. It does not look at _leaveAction, which is what lets LeaveWith use
// it for the closing poses. `call` is taken by value because the routine outlives the caller's
// argument.
engine::Routine AnimalFreeOneshotAction::Play(DriverCall call) {
    co_await WaitForDriver();
    auto waiting = std::make_shared<bool>(true);
    call(*_animalAnimation, [waiting] { *waiting = false; });
    while (*waiting) co_await engine::NextFrame();
}

// The pose must be finished before an action is drawn, because the actions start from it. The
// weights are read only after that, so a change made while the pose plays still counts.
engine::Routine AnimalFreeOneshotAction::ForAction(DriverCall pose, Action finishNotify) {
    co_await Play(std::move(pose));
    while (!_leaveAction && _actionWeights.empty()) co_await engine::NextFrame();
    if (_leaveAction) co_return;
    co_await RunAction(LotteryRandomActionAsIndex(), std::move(finishNotify));
}

// The default for a stance with no actions of its own: completes at once, whatever was drawn. The
// co_return is what makes this function a routine.
engine::Routine AnimalFreeOneshotAction::RunAction(int, Action finishNotify) {
    Finish(finishNotify);
    co_return;
}

// Plays an action, holds it for a random time between holdMin and holdMax seconds, then plays
// `back` and completes. Once leaving has begun it returns early, without `back` or the completion,
// because LeaveWith plays its own poses. isAction is a reference used across waits, so it must
// outlive the routine; the callers pass a member.
engine::Routine AnimalFreeOneshotAction::Held(bool& isAction, DriverCall action, float holdMin, float holdMax,
                                              DriverCall back, Action finishNotify) {
    isAction = true;
    co_await Play(std::move(action));
    if (_leaveAction) co_return;
    co_await engine::WaitSeconds(engine::Random::Range(holdMin, holdMax));
    if (_leaveAction) co_return;
    // Cleared before the way back, so the flag covers the action and its hold but not the return
    // to the pose.
    isAction = false;
    co_await Play(std::move(back));
    Finish(finishNotify);
}

// Plays the given poses one after another and then tells the listener. The flag is set first so
// that the loop and any hold stop at their next check instead of starting new animations over
// these poses. The vector is taken by value to stay alive across the waits.
engine::Routine AnimalFreeOneshotAction::LeaveWith(std::vector<DriverCall> calls) {
    _leaveAction = true;
    for (DriverCall& call : calls) co_await Play(std::move(call));
    if (_leaveNotify) _leaveNotify();
}

// ---- standing -----------------------------------------------------------------------------

void AnimalFreeOneshotAction_Stand::PlayOneshot(Action finishNotify) {
    StartRoutine(OnIdleForAction(std::move(finishNotify)));
}

// Not a coroutine itself: it hands back ForAction's routine with standing idle as the pose.
engine::Routine AnimalFreeOneshotAction_Stand::OnIdleForAction(Action finishNotify) {
    return ForAction(Idle, std::move(finishNotify));
}

engine::Routine AnimalFreeOneshotAction_Stand::RunAction(int type, Action finishNotify) {
    // An immediate action hands its completion straight to the caller.
    auto now = [&](void (AnimalAnimationCommon::*call)(Action)) { (_animalAnimation.get()->*call)(finishNotify); };
    // The immediate actions leave the completion to the driver, so this routine ends before their
    // animation does; the held ones and the tail are awaited and complete here.
    switch (static_cast<ActionType>(type)) {
        case ActionType::SHAKE: now(&AnimalAnimationCommon::OnShake); break;
        case ActionType::STRETCH: now(&AnimalAnimationCommon::OnStretch); break;
        case ActionType::TILTHEAD: now(&AnimalAnimationCommon::OnTiltHead); break;
        case ActionType::SNEEZE: now(&AnimalAnimationCommon::OnSneeze); break;
        case ActionType::TAIL: co_await TailWag(std::move(finishNotify)); break;
        case ActionType::SPIN: {
            // Picks the spin direction from the sign of the draw; the lambda copies it, as the
            // call is made later, inside Play.
            bool reverse = engine::Random::Range(-1.0f, 1.0f) < 0.0f;
            co_await Held(_isAction, [reverse](AnimalAnimationCommon& d, Action done) { d.OnSpin(reverse, std::move(done)); },
                          1.5f, 2.5f, Idle, std::move(finishNotify));
            break;
        }
        case ActionType::HOWL:
            co_await Held(_isAction, &AnimalAnimationCommon::OnHowl, 2.0f, 3.0f, Idle, std::move(finishNotify));
            break;
        case ActionType::STAMP:
            co_await Held(_isAction, &AnimalAnimationCommon::OnStamp, 3.0f, 4.0f, Idle, std::move(finishNotify));
            break;
        default: Finish(finishNotify); break;
    }
}

// Wags for 5 to 7 seconds by driving the tail anew each frame and taking the frame time off what
// is left. Unlike Held, it also completes when leaving cuts it short.
engine::Routine AnimalFreeOneshotAction_Stand::TailWag(Action finishNotify) {
    for (float left = engine::Random::Range(5.0f, 7.0f); left > 0.0f && !_leaveAction;
         left -= engine::Time::deltaTime()) {
        if (_animalAnimation) _animalAnimation->DoTail(1.0f);
        co_await engine::NextFrame();
    }
    Finish(finishNotify);
}

// A plain function, so _isAction is cleared at the call itself. This matters after an interrupted
// Held, which leaves the flag set.
engine::Routine AnimalFreeOneshotAction_Stand::OnStopAndLeave() {
    _isAction = false;
    return LeaveWith({Idle});
}

// ---- seated -------------------------------------------------------------------------------

void AnimalFreeOneshotAction_Sit::PlayOneshot(Action finishNotify) {
    StartRoutine(OnSitForAction(std::move(finishNotify)));
}

engine::Routine AnimalFreeOneshotAction_Sit::OnSitForAction(Action finishNotify) {
    return ForAction(Sit, std::move(finishNotify));
}

// Scratch and yawn hand the completion to the driver; begging and the two paw actions are held for
// 3 to 4 seconds and then return to the sitting pose.
engine::Routine AnimalFreeOneshotAction_Sit::RunAction(int type, Action finishNotify) {
    switch (static_cast<ActionType>(type)) {
        case ActionType::SCRATCH: _animalAnimation->OnScratch(std::move(finishNotify)); break;
        case ActionType::YAWN: _animalAnimation->OnYawn(std::move(finishNotify)); break;
        case ActionType::BEG:
            co_await Held(_isAction, &AnimalAnimationCommon::OnSitBeg, 3.0f, 4.0f, Sit, std::move(finishNotify));
            break;
        case ActionType::PAW:
            co_await Held(_isAction, &AnimalAnimationCommon::OnPaw, 3.0f, 4.0f, Sit, std::move(finishNotify));
            break;
        case ActionType::PAWOTHER:
            co_await Held(_isAction, &AnimalAnimationCommon::OnPawOther, 3.0f, 4.0f, Sit, std::move(finishNotify));
            break;
        default: Finish(finishNotify); break;
    }
}

engine::Routine AnimalFreeOneshotAction_Sit::OnStopAndLeave() {
    _isAction = false;
    // Goes back to the plain sit before standing up, so a held beg or paw is ended first.
    return LeaveWith({Sit, Idle});
}

// ---- lying, sleeping, face up, excited ----------------------------------------------------

void AnimalFreeOneshotAction_Lie::PlayOneshot(Action finishNotify) {
    StartRoutine(OnLieForAction(std::move(finishNotify)));
}

engine::Routine AnimalFreeOneshotAction_Lie::OnLieForAction(Action finishNotify) {
    return ForAction([](AnimalAnimationCommon& d, Action done) { d.OnLie(0, std::move(done)); }, std::move(finishNotify));
}

// Yawning is the one action lying down; another index completes at once and leaves the pet in its
// pose until the next round.
engine::Routine AnimalFreeOneshotAction_Lie::RunAction(int type, Action finishNotify) {
    if (static_cast<ActionType>(type) == ActionType::YAWN) _animalAnimation->OnYawn(std::move(finishNotify));
    else Finish(finishNotify);
    co_return;
}

engine::Routine AnimalFreeOneshotAction_Lie::OnStopAndLeave() { return LeaveWith({Idle}); }

void AnimalFreeOneshotAction_Sleep::PlayOneshot(Action finishNotify) {
    StartRoutine(OnSleepForAction(std::move(finishNotify)));
}

engine::Routine AnimalFreeOneshotAction_Sleep::OnSleepForAction(Action finishNotify) {
    // The driver method serves directly as the pose, since it takes just the completion.
    return ForAction(&AnimalAnimationCommon::OnSleep, std::move(finishNotify));
}

engine::Routine AnimalFreeOneshotAction_Sleep::OnStopAndLeave() { return LeaveWith({Idle}); }

void AnimalFreeOneshotAction_Facedup::PlayOneshot(Action finishNotify) {
    StartRoutine(OnFacedupForAction(std::move(finishNotify)));
}

engine::Routine AnimalFreeOneshotAction_Facedup::OnFacedupForAction(Action finishNotify) {
    return ForAction(&AnimalAnimationCommon::OnFacedup, std::move(finishNotify));
}

engine::Routine AnimalFreeOneshotAction_Facedup::OnStopAndLeave() { return LeaveWith({Idle}); }

void AnimalFreeOneshotAction_IdleExcite::PlayOneshot(Action finishNotify) {
    StartRoutine(OnIdleExciteForAction(std::move(finishNotify)));
}

engine::Routine AnimalFreeOneshotAction_IdleExcite::OnIdleExciteForAction(Action finishNotify) {
    return ForAction(&AnimalAnimationCommon::OnIdleExcite, std::move(finishNotify));
}

// Only SHOUT has an animation here; another index completes at once.
engine::Routine AnimalFreeOneshotAction_IdleExcite::RunAction(int type, Action finishNotify) {
    if (static_cast<ActionType>(type) == ActionType::SHOUT) co_await ShoutSeries(std::move(finishNotify));
    else Finish(finishNotify);
}

engine::Routine AnimalFreeOneshotAction_IdleExcite::ShoutSeries(Action finishNotify) {
    co_await engine::WaitSeconds(engine::Random::Range(1.0f, 2.0f));
    // The integer Range leaves out 8, so 3 to 7 shouts are drawn. With 3, shouts play at counts 3,
    // 2 and 1, and the check at 0 ends the loop.
    for (int count = engine::Random::Range(3, 8);; --count) {
        if (count <= 0 || _leaveAction) break;
        co_await Play([](AnimalAnimationCommon& d, Action done) { d.OnShout(false, 0.0f, std::move(done)); });
        // Leaves by break, not co_return, so the completion below is still called when leaving
        // interrupts the series.
        if (_leaveAction) break;
        co_await engine::WaitSeconds(engine::Random::Range(0.2f, 0.3f));
        co_await engine::NextFrame();
    }
    Finish(finishNotify);
}

engine::Routine AnimalFreeOneshotAction_IdleExcite::OnStopAndLeave() { return LeaveWith({Idle}); }

}  // namespace Morvane
