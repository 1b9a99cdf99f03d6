#pragma once
// VoiceRecognitionAnimal: the pet move that performs each action announced on Voice_OnActionMatch
// (a recognised spoken command, or an action button of AR mode). A command first brings the pet
// into its action's base pose (stand, sit, lie ...), then plays the action; some actions go on
// for 5 seconds before the pet settles back into the base pose, and the stretch on the back
// wiggles the body until the next command.
// Installing it: AnimalMoveManager::ChangeAnimalMove<VoiceRecognitionAnimal>, then, once the start
// callback has delivered the move, SetVoiceRecognitionAnimal() (once). Leaving it (any later
// ChangeAnimalMove) plays the idle pose, stops listening and hands the pet on.
// The rules: one command at a time - a command announced while the pose change or the action
// plays is dropped, one announced during a 5-second loop or the wiggle interrupts it; passing
// between the excited or side-sitting stance and any other goes through the standing idle; the
// base pose is replayed even when the stance does not change. An action without an entry in
// the action table (Stand_ExciteIdle and any value outside 0..34) stands the pet idle and plays
// nothing more.
#include <functional>

#include "content/EActions.h"
#include "core/EventNotifier.h"
#include "engine/Routine.h"
#include "pet/body/motion/AnimalMoveCommon.h"

namespace Morvane {

class VoiceRecognitionAnimal : public AnimalMoveCommon {
public:
    enum class PoseStance { Stand = 0, Excite = 1, Sit = 2, Sitside = 3, Down = 4, DownC = 5, Sleep = 6, Facedup = 7 };
    enum class FollowUp { None, Loop, Wiggle };

    static constexpr float kLoopSeconds = 5.0f;
    static constexpr float kWiggleSpeedMin = 1.5f;
    static constexpr float kWiggleSpeedMax = 2.0f;
    static constexpr float kWiggleTurn = 0.9f;

    // The action table: the stance an action needs (Stand outside 0..34) and what follows it.
    static PoseStance StanceOf(EActions action);
    static FollowUp FollowUpOf(EActions action);

    // Begins listening to Voice_OnActionMatch and the command cycles.
    void SetVoiceRecognitionAnimal();

    PoseStance CurrentStance() const { return _currentStance; }
    EActions TargetAction() const { return _targetAction; }
    bool IsLoopingAction() const { return _isLoopingAction; }
    bool IsListening() const { return _listening; }

    bool IsSuddenLeave() override { return false; }
    engine::Routine OnStopAndLeave() override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnMatch(const std::any& arg);
    void StopListening();

    engine::Routine OnUpdateActionAnimal();
    engine::Routine OnControlPoseStance(EActions action);
    engine::Routine OnCallAction(EActions action);
    engine::Routine OnLoopAction(float time);
    engine::Routine OnLoopFinish();
    engine::Routine OnSleepBodyAction();
    engine::Routine PlayBasePose(PoseStance stance);
    // Plays one driver call (given the completion callback) and waits for its completion.
    engine::Routine PlayAndWait(std::function<void(std::function<void()>)> call);

    PoseStance _currentStance = PoseStance::Stand;
    EActions _targetAction = EActions::None;
    FollowUp _pendingFollowUp = FollowUp::None;
    engine::RoutineHandle _additionUpdate;
    std::function<void()> _additionFinish;
    bool _isLoopingAction = false;
    bool _listening = false;
    engine::RoutineHandle _cycle;
};

}  // namespace Morvane
