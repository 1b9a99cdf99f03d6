#pragma once
// The appeal one-shot actions: a move that keeps the pet in one pose and plays one small action
// after another, each drawn from the weights its installer hands over, with a pause of 0.5 to
// 1.0 s (and a frame) between them, until it is replaced. It never ends by itself and never
// reports an end. Asked to leave, a member plays its leave sequence (the standing member leaves at
// once unless a held action runs); every routine of the move ends at its next look at
// `_leaveAction`.
#include <vector>

#include "pet/body/animation/AnimalAnimationCommon.h"
#include "pet/body/motion/AnimalMoveCommon.h"

namespace Morvane {

class AnimalFreeOneshotAction : public AnimalMoveCommon {
public:
    using Action = AnimalAnimationCommon::Action;
    using DriverCall = std::function<void(AnimalAnimationCommon&, Action)>;

    void SetActionWeights(const std::vector<float>& weights);
    int LotteryRandomActionAsIndex() const;
    virtual int GetActionTypeNum() { return 0; }
    virtual float GetLoopInterval();
    virtual void PlayOneshot(Action finishNotify);

    const std::vector<float>& ActionWeights() const { return _actionWeights; }
    float TotalWeight() const { return _totalWeight; }
    bool LeaveAction() const { return _leaveAction; }

protected:
    void OnStart() override;
    engine::Routine OnOneshotAction();

    // Makes the call and waits frame by frame until the driver has reported it.
    engine::Routine Play(DriverCall call);
    engine::Routine WaitForDriver();
    // The cycle every member runs: its pose call, then (once weights exist) one drawn action.
    engine::Routine ForAction(DriverCall pose, Action finishNotify);
    // The drawn action of the given type; calls finishNotify when it is over.
    virtual engine::Routine RunAction(int type, Action finishNotify);
    // A held action: `isAction` from the call through the hold, then `back`; finishNotify only
    // when no leave came in between.
    engine::Routine Held(bool& isAction, DriverCall action, float holdMin, float holdMax, DriverCall back,
                         Action finishNotify);
    // The leave sequences: `_leaveAction` set, each call awaited in turn, then the leave callback.
    engine::Routine LeaveWith(std::vector<DriverCall> calls);

    std::vector<float> _actionWeights;  // empty until SetActionWeights
    float _totalWeight = 0.0f;
    bool _leaveAction = false;
};

class AnimalFreeOneshotAction_Stand : public AnimalFreeOneshotAction {
public:
    enum class ActionType : int { IDLE = 0, SHAKE, STRETCH, TILTHEAD, TAIL, SPIN, SNEEZE, HOWL, STAMP, NUM };

    bool IsSuddenLeave() override { return !_isAction; }
    int GetActionTypeNum() override { return static_cast<int>(ActionType::NUM); }
    void PlayOneshot(Action finishNotify) override;
    ActionType LotteryRandomAction() const { return static_cast<ActionType>(LotteryRandomActionAsIndex()); }
    bool IsAction() const { return _isAction; }

protected:
    engine::Routine OnStopAndLeave() override;
    engine::Routine OnIdleForAction(Action finishNotify);
    engine::Routine RunAction(int type, Action finishNotify) override;
    engine::Routine TailWag(Action finishNotify);

    bool _isAction = false;
};

class AnimalFreeOneshotAction_Sit : public AnimalFreeOneshotAction {
public:
    enum class ActionType : int { IDLE = 0, SCRATCH, YAWN, BEG, PAW, PAWOTHER, NUM };

    bool IsSuddenLeave() override { return false; }
    int GetActionTypeNum() override { return static_cast<int>(ActionType::NUM); }
    void PlayOneshot(Action finishNotify) override;
    ActionType LotteryRandomAction() const { return static_cast<ActionType>(LotteryRandomActionAsIndex()); }
    bool IsAction() const { return _isAction; }

protected:
    engine::Routine OnStopAndLeave() override;
    engine::Routine OnSitForAction(Action finishNotify);
    engine::Routine RunAction(int type, Action finishNotify) override;

    bool _isAction = false;
};

class AnimalFreeOneshotAction_Lie : public AnimalFreeOneshotAction {
public:
    enum class ActionType : int { IDLE = 0, YAWN, NUM };

    int GetActionTypeNum() override { return static_cast<int>(ActionType::NUM); }
    void PlayOneshot(Action finishNotify) override;
    ActionType LotteryRandomAction() const { return static_cast<ActionType>(LotteryRandomActionAsIndex()); }

protected:
    engine::Routine OnStopAndLeave() override;
    engine::Routine OnLieForAction(Action finishNotify);
    engine::Routine RunAction(int type, Action finishNotify) override;
};

class AnimalFreeOneshotAction_Sleep : public AnimalFreeOneshotAction {
public:
    enum class ActionType : int { IDLE = 0, NUM };

    int GetActionTypeNum() override { return static_cast<int>(ActionType::NUM); }
    void PlayOneshot(Action finishNotify) override;
    ActionType LotteryRandomAction() const { return static_cast<ActionType>(LotteryRandomActionAsIndex()); }

protected:
    engine::Routine OnStopAndLeave() override;
    engine::Routine OnSleepForAction(Action finishNotify);
};

class AnimalFreeOneshotAction_Facedup : public AnimalFreeOneshotAction {
public:
    enum class ActionType : int { IDLE = 0, NUM };

    int GetActionTypeNum() override { return static_cast<int>(ActionType::NUM); }
    void PlayOneshot(Action finishNotify) override;
    ActionType LotteryRandomAction() const { return static_cast<ActionType>(LotteryRandomActionAsIndex()); }

protected:
    engine::Routine OnStopAndLeave() override;
    engine::Routine OnFacedupForAction(Action finishNotify);
};

class AnimalFreeOneshotAction_IdleExcite : public AnimalFreeOneshotAction {
public:
    enum class ActionType : int { IDLE = 0, SHOUT, NUM };

    int GetActionTypeNum() override { return static_cast<int>(ActionType::NUM); }
    void PlayOneshot(Action finishNotify) override;
    ActionType LotteryRandomAction() const { return static_cast<ActionType>(LotteryRandomActionAsIndex()); }

protected:
    engine::Routine OnStopAndLeave() override;
    engine::Routine OnIdleExciteForAction(Action finishNotify);
    engine::Routine RunAction(int type, Action finishNotify) override;
    engine::Routine ShoutSeries(Action finishNotify);
};

}  // namespace Morvane
