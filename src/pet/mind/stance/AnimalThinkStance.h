#pragma once
// The stance moves: everything a pet does on its own is a move that stops the pet, brings it into
// one stance (the entry action), acts in it, reports its end to whoever installed it, and on
// leaving returns the pet to the standing idle, unless it was marked as keeping the stance for
// the next move (SetSameStance), when it leaves at once. The small actions and the room walks
// derive from the stance classes and replace only the acting part.
// The rule: a move asked to leave before it has finished never reports its end.
#include <functional>
#include <vector>

#include "pet/body/animation/AnimalAnimationCommon.h"
#include "pet/body/motion/AnimalMoveCommon.h"

namespace Morvane {

class AnimalThinkStanceBase : public AnimalMoveCommon {
public:
    using Action = AnimalAnimationCommon::Action;
    // One call of the animation driver that reports its completion through the given callback.
    using DriverCall = std::function<void(AnimalAnimationCommon&, Action)>;

    virtual void SetParameter(int count, float param0);
    void RegisterThinkFinish(std::function<void()> finishNotify) { _finishNotify = std::move(finishNotify); }
    void CallThinkFinish();
    void SetSameStance() { _sameStance = true; }
    bool IsSuddenLeave() override { return _sameStance; }

    int ContinueCnt() const { return _continueCnt; }
    float Param0() const { return _param0; }
    bool SameStance() const { return _sameStance; }

protected:
    engine::Routine OnStopAndLeave() override;

    // Makes the call and waits frame by frame until it has reported completion (first waiting
    // for the driver when the pet has none yet).
    engine::Routine Play(DriverCall call);
    engine::Routine WaitForDriver();
    // The stance classes' own acting part: hold the stance `_continueCnt` seconds.
    engine::Routine HoldStance();
    // The small actions' loop: while repetitions are left, `action`, a pause of `_param0` seconds,
    // one repetition less and one frame.
    engine::Routine Repeat(std::function<engine::Routine()> action);
    engine::Routine RepeatPlay(DriverCall call);
    // A held action: the action pose is on (`isAction`) from the call through a hold drawn in
    // [holdMin, holdMax] seconds, then `back` returns to the plain stance.
    engine::Routine HeldAction(bool& isAction, DriverCall action, float holdMin, float holdMax, DriverCall back);
    // The leave of a held-action member: back to the plain stance when the action pose is on,
    // then at once when marked, else through the standing idle.
    engine::Routine LeaveFromAction(bool& isAction, DriverCall back);
    // The end of the enter routine: clear it and report.
    void FinishThink();

    bool _sameStance = false;
    int _continueCnt = 1;
    float _param0 = 1.0f;
    std::function<void()> _finishNotify;
};

class AnimalThinkStance_Stand : public AnimalThinkStanceBase {
protected:
    void OnStart() override;
    engine::Routine OnStandAction();
    virtual engine::Routine OnStandActionInternal() { return HoldStance(); }
};

class AnimalThinkStance_StandExcite : public AnimalThinkStanceBase {
protected:
    void OnStart() override;
    engine::Routine OnStandction();
    virtual engine::Routine OnStandActionInternal() { return HoldStance(); }
};

class AnimalThinkStance_Sit : public AnimalThinkStanceBase {
protected:
    void OnStart() override;
    engine::Routine OnSitAction();
    virtual engine::Routine OnSitActionInternal() { return HoldStance(); }
};

class AnimalThinkStance_Sitside : public AnimalThinkStanceBase {
protected:
    void OnStart() override;
    engine::Routine OnSitAction();
    virtual engine::Routine OnSitActionInternal() { return HoldStance(); }
};

class AnimalThinkStance_Lie : public AnimalThinkStanceBase {
protected:
    void OnStart() override;
    // The whole enter routine: stop, lie down (pose "DownA"), act, report.
    virtual engine::Routine OnLieAction();
    virtual engine::Routine OnLieActionInternal() { return HoldStance(); }
    // Stops the pet, plays the entry steps one after the other, acts and reports.
    engine::Routine LieWith(std::vector<DriverCall> entry);
};

class AnimalThinkStance_Lieside : public AnimalThinkStanceBase {
protected:
    void OnStart() override;
    engine::Routine OnLieAction();
    virtual engine::Routine OnLieActionInternal() { return HoldStance(); }
};

// No entry action and no stop: the sleep lasts `_param0` x `_continueCnt` seconds.
class AnimalThinkStance_Sleep : public AnimalThinkStanceBase {
protected:
    void OnStart() override;
    virtual engine::Routine OnSleepAction();
    engine::Routine SleepFor();
};

// Lies down in pose "DownC".
class AnimalThinkStance_DownC_Idle : public AnimalThinkStance_Lie {
protected:
    engine::Routine OnLieAction() override;
};

// Lies down in pose "DownC" and shouts once before the hold.
class AnimalThinkStance_DownC_Shout : public AnimalThinkStance_Lie {
protected:
    engine::Routine OnLieAction() override;
};

}  // namespace Morvane
