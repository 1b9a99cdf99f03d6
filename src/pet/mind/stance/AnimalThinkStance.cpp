/*
 * Runs the life of a stance move: OnStart launches an enter routine that stops the pet, plays the
 * entry pose, awaits the acting part and reports through FinishThink. Driver calls go through
 * Play, which turns a completion callback into something a routine can await. Subclasses usually
 * replace only the acting part and build it from Repeat, RepeatPlay or HeldAction. `_continueCnt`
 * changes meaning with the part in use: seconds in HoldStance, repetitions in Repeat, a factor in
 * SleepFor.
 */
#include "pet/mind/stance/AnimalThinkStance.h"

#include <memory>

#include "engine/Log.h"
#include "engine/Random.h"

namespace Morvane {

// ---- the common base ----------------------------------------------------------------------

void AnimalThinkStanceBase::SetParameter(int count, float param0) {
    _continueCnt = count;
    _param0 = param0;
}

void AnimalThinkStanceBase::CallThinkFinish() {
    if (!_finishNotify) return;
    engine::Log::Info("CallThinkFinish");
    _finishNotify();
}

void AnimalThinkStanceBase::FinishThink() {
    // The handle is cleared before the report, so code run by the callback no longer finds an
    // enter routine on this move.
    _moveRoutine.reset();
    CallThinkFinish();
}

engine::Routine AnimalThinkStanceBase::WaitForDriver() {
    while (!_animalAnimation) {
        // The lookup comes after the frame, so a driver that is already known costs no wait.
        co_await engine::NextFrame();
        _animalAnimation = GetComponent<AnimalAnimationCommon>();
    }
}

engine::Routine AnimalThinkStanceBase::Play(DriverCall call) {
    co_await WaitForDriver();
    // The callback may come after this routine has gone, so it only clears a shared flag.
    auto waiting = std::make_shared<bool>(true);
    // A callback made during the call itself is fine, as the loop then waits no frame. There is no
    // timeout, so a call that never reports keeps the routine here.
    call(*_animalAnimation, [waiting] { *waiting = false; });
    while (*waiting) co_await engine::NextFrame();
}

engine::Routine AnimalThinkStanceBase::HoldStance() { co_await engine::WaitSeconds(_continueCnt); }

engine::Routine AnimalThinkStanceBase::Repeat(std::function<engine::Routine()> action) {
    // A count of 0 or less skips the action altogether. The count is used up as it goes and drops
    // only after the pause: 3 with `_param0` 0.5 gives three actions and 1.5 s of pauses, and
    // leaves 0 behind.
    while (_continueCnt > 0) {
        co_await action();
        co_await engine::WaitSeconds(_param0);
        --_continueCnt;
        co_await engine::NextFrame();
    }
}

engine::Routine AnimalThinkStanceBase::RepeatPlay(DriverCall call) {
    // The call is captured by copy because this function returns before the loop runs, and each
    // repetition needs it again.
    return Repeat([this, call] { return Play(call); });
}

engine::Routine AnimalThinkStanceBase::HeldAction(bool& isAction, DriverCall action, float holdMin, float holdMax,
                                                  DriverCall back) {
    // The flag is held by reference across many frames, so it must be a member of the move and not
    // a local.
    isAction = true;
    co_await Play(std::move(action));
    co_await engine::WaitSeconds(engine::Random::Range(holdMin, holdMax));
    // Cleared before the return step plays, so a leave arriving during that step does not play it
    // a second time.
    isAction = false;
    co_await Play(std::move(back));
}

engine::Routine AnimalThinkStanceBase::OnStopAndLeave() {
    co_await WaitForDriver();
    co_await Play(&AnimalAnimationCommon::OnIdle);
    if (_leaveNotify) _leaveNotify();
}

engine::Routine AnimalThinkStanceBase::LeaveFromAction(bool& isAction, DriverCall back) {
    co_await WaitForDriver();
    // An unmarked move in its action pose plays `back`, then the idle; a marked one plays `back`
    // only. Outside the pose, an unmarked move plays just the idle and a marked one nothing. The
    // leave callback comes last in each case.
    if (isAction) {
        isAction = false;
        co_await Play(std::move(back));
    }
    if (!_sameStance) co_await Play(&AnimalAnimationCommon::OnIdle);
    if (_leaveNotify) _leaveNotify();
}

// ---- the stance classes -------------------------------------------------------------------

void AnimalThinkStance_Stand::OnStart() { _moveRoutine = StartRoutine(OnStandAction()); }

engine::Routine AnimalThinkStance_Stand::OnStandAction() {
    co_await OnWaitStopped(true);
    co_await Play(&AnimalAnimationCommon::OnIdle);
    // The report waits for the acting part, so a routine dropped during it never reaches
    // FinishThink.
    co_await OnStandActionInternal();
    FinishThink();
}

void AnimalThinkStance_StandExcite::OnStart() { _moveRoutine = StartRoutine(OnStandction()); }

engine::Routine AnimalThinkStance_StandExcite::OnStandction() {
    co_await OnWaitStopped(true);
    co_await Play(&AnimalAnimationCommon::OnIdleExcite);
    co_await OnStandActionInternal();
    FinishThink();
}

void AnimalThinkStance_Sit::OnStart() { _moveRoutine = StartRoutine(OnSitAction()); }

engine::Routine AnimalThinkStance_Sit::OnSitAction() {
    co_await OnWaitStopped(true);
    co_await Play(&AnimalAnimationCommon::OnSit);
    co_await OnSitActionInternal();
    FinishThink();
}

void AnimalThinkStance_Sitside::OnStart() { _moveRoutine = StartRoutine(OnSitAction()); }

engine::Routine AnimalThinkStance_Sitside::OnSitAction() {
    co_await OnWaitStopped(true);
    co_await Play(&AnimalAnimationCommon::OnSitSide);
    co_await OnSitActionInternal();
    FinishThink();
}

void AnimalThinkStance_Lie::OnStart() { _moveRoutine = StartRoutine(OnLieAction()); }

// The steps are taken by value so that they live in the routine's frame across the waits; each is
// played once and can be moved from.
engine::Routine AnimalThinkStance_Lie::LieWith(std::vector<DriverCall> entry) {
    co_await OnWaitStopped(true);
    for (DriverCall& step : entry) co_await Play(std::move(step));
    co_await OnLieActionInternal();
    FinishThink();
}

engine::Routine AnimalThinkStance_Lie::OnLieAction() {
    return LieWith({[](AnimalAnimationCommon& d, Action done) { d.OnLie(0, std::move(done)); }});
}

engine::Routine AnimalThinkStance_DownC_Idle::OnLieAction() {
    return LieWith({[](AnimalAnimationCommon& d, Action done) { d.OnLie(2, std::move(done)); }});
}

engine::Routine AnimalThinkStance_DownC_Shout::OnLieAction() {
    // The shout is an entry step, so it is over before the hold starts counting.
    return LieWith({[](AnimalAnimationCommon& d, Action done) { d.OnLie(2, std::move(done)); },
                    [](AnimalAnimationCommon& d, Action done) { d.OnShout(false, 0.0f, std::move(done)); }});
}

void AnimalThinkStance_Lieside::OnStart() { _moveRoutine = StartRoutine(OnLieAction()); }

engine::Routine AnimalThinkStance_Lieside::OnLieAction() {
    co_await OnWaitStopped(true);
    co_await Play(&AnimalAnimationCommon::OnLieSide);
    co_await OnLieActionInternal();
    FinishThink();
}

void AnimalThinkStance_Sleep::OnStart() { _moveRoutine = StartRoutine(OnSleepAction()); }

// With `_param0` 2.5 and a count of 4 the sleep lasts 10 s; a 0 in either leaves no sleep time.
engine::Routine AnimalThinkStance_Sleep::SleepFor() { co_await engine::WaitSeconds(_param0 * _continueCnt); }

// An override replaces the report as well, so it has to end with FinishThink itself.
engine::Routine AnimalThinkStance_Sleep::OnSleepAction() {
    co_await SleepFor();
    FinishThink();
}

}  // namespace Morvane
