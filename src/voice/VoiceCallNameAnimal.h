#pragma once
// VoiceCallNameAnimal: the pet during name calling. It lies down at its place and waits; each
// recognised voice (any stored voice matched, not only its name) is a call, reported to the mode,
// and the pet reacts by chance with the odds of its level: a small call, a walk up to the player
// (0.8 m ahead of its place) or back to its place, a second small call, then one of the actions
// its level has unlocked. With no reaction the player is told, after 2 s, that it did not react.
// Walking back to its place ends the mode once the player has closed the message.
// The rules: results are heard only while the pet waits; "no match" keeps it waiting and is
// reported as a failed call; passing into or out of a side stance goes through standing.
#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "core/EventNotifier.h"
#include "engine/Routine.h"
#include "pet/body/motion/AnimalMoveCommon.h"
#include "save/AnimalDataAccessor.h"
#include "voice/VoiceCallNameParameter.h"

namespace Morvane {

class VoiceCallNameAnimal : public AnimalMoveCommon {
public:
    enum class PoseStance { Stand = 0, Sit = 1, Sitside = 2, Down = 3, Downside = 4, Sleep = 5 };
    using ActionType = VoiceCallNameParameter::ReleaseAction::ActionType;

    static constexpr float kNearDistance = 0.8f;
    static constexpr float kCooWait = 1.0f;
    static constexpr float kNoReactionWait = 2.0f;
    static constexpr float kFaceCameraTolerance = 5.0f;

    void StartCallName(std::shared_ptr<const VoiceCallNameParameter> parameter, AnimalDataAccessorPtr accessor,
                       std::function<void(bool)> resultNotify, std::function<void()> quitNotify);

    static PoseStance StanceOf(ActionType type);
    // Whether `_param` is the seconds the action is held (else a repeat count).
    static bool IsHoldAction(ActionType type);

    bool IsNear() const { return _isNear; }
    bool IsIdle() const { return _isIdle; }
    PoseStance CurrentStance() const { return _currentStance; }
    glm::vec3 FarPosition() const { return _farPosition; }
    glm::vec3 NearPosition() const { return _nearPosition; }

    bool IsSuddenLeave() override { return false; }
    engine::Routine OnStopAndLeave() override;

protected:
    void OnDestroy() override;

private:
    void OnMatch(const std::any& arg);
    void Listen(bool on);
    int Level() const;
    std::string PetName() const;

    engine::Routine OnStartDown();
    engine::Routine OnIdleWait();
    engine::Routine OnCoo();
    engine::Routine OnWalk(bool toFar);
    engine::Routine OnControlPoseStance(ActionType type);
    engine::Routine OnLotteryAction(VoiceCallNameParameter::ReleaseAction::ActionCommand command);
    engine::Routine OnCallAction(ActionType type);
    engine::Routine PlayStance(PoseStance stance);
    engine::Routine PlayAndWait(std::function<void(std::function<void()>)> call, float limit = -1.0f);
    engine::Routine ShowMessage(const char* textId);

    std::shared_ptr<const VoiceCallNameParameter> _parameter;
    AnimalDataAccessorPtr _dataAccessor;
    glm::vec3 _farPosition{0.0f};
    glm::vec3 _nearPosition{0.0f};
    std::function<void(bool)> _resultNotify;
    std::function<void()> _quitNotify;
    bool _isIdle = false;
    bool _isMatch = false;
    bool _isNear = false;
    bool _listening = false;
    bool _quit = false;
    PoseStance _currentStance = PoseStance::Stand;
    engine::RoutineHandle _routine;
};

}  // namespace Morvane
