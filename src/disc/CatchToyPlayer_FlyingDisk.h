#pragma once
// CatchToyPlayer_FlyingDisk: the player's side of disc play. It holds the chosen disc in the
// hand, turns a press-and-hold into a straight throw of growing power, hands the throw to its
// FlyingDiskManager, waits for the dog to bring the disc back (or collects it by force), lets the
// player stroke the dog or take the disc, pays the practice reward, wears the disc down and asks
// before ending play. CatchToyPlayer_FlyingDiskAuto is a competition opponent's thrower: random
// power, side turn and curve, a new disc every three to five throws, no rewards and no wear.
// The rules: the power goes from ThrowRange.x to ThrowRange.y over ThrowHoldMaxTime of holding;
// a disc that lies still CollectTime seconds is collected by force; a foul ends the waiting at
// once; only a throw that was not FAILED offers the stroke; time-up ends play without the
// question.
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "toys/CatchObjectToy.h"
#include "toys/CatchToyPlayer.h"

namespace Morvane {

class CatchToyAnimal;
class FlyingDiskManager;

class CatchToyPlayer_FlyingDisk : public CatchToyPlayer {
public:
    struct CatchToyControllerCommand_FlyingDisk {
        std::function<void()> OnFoul;
        std::function<void()> OnFinishDialog;
        std::function<void()> OnFinishDialogBack;
    };

    CatchToyControllerCommand_FlyingDisk _commandDisk;

    bool IsFoul() const { return _currentToy && _currentToy->IsFoul(); }
    bool IsTimeLimit() const { return _timeLimit; }

    // ---- overrides, in the base's order
    void OnStart() override;
    void StartToyPlayer(std::function<void()> finishNotify) override;
    engine::Routine LoadAssetBundle(int toyID, std::function<void(std::shared_ptr<engine::TemplateAsset>)> loadNotify) override;
    void SetAnimalAttentionTransform(bool toy) override;
    engine::Routine OnThrowPhase(std::function<void(bool)> throwNotify) override;
    void PostToyThrow(bool cameraReady) override;
    engine::Routine OnWaitToyAnimal() override;
    void FinishCatchToy(bool timelimit) override;
    void CallTimeLimit() override;
    virtual glm::quat GetThrowRotation();

    void SetRewardState();
    engine::Routine OnFoulProcess();
    FlyingDiskManager* Manager() const { return _flyingDiskManager.get(); }

    static void RegisterType();

protected:
    void PutDiscInHand();
    void ReleaseCacheAndFinish();
    // The wear of one throw; true when the disc broke (`empty`: none of it is left).
    bool WearDisc(bool& empty);
    // Hands the throw to the manager and waits while a dog holds the disc, until the dog is back
    // (`returned`), a foul, or CollectTime seconds after the disc came to the ground.
    engine::Routine ThrowAndWait(engine::Ref<engine::GameObject>& returned);
    // One log line per throw: the lottery's grade, whether it fouled, and whether the dog caught
    // it, or could not have (`outOfReach`: the catch point lay beyond the chase's reach).
    static void LogThrowOutcome(CatchObjectToy& toy, CatchObjectToy::RESULTTYPE graded, CatchToyAnimal* pet, bool outOfReach);
    // The start of both throwers' wait: without a manager the next throw starts at once and
    // `thrown` is false; otherwise the current disc is thrown and waited for, and a disc no dog
    // holds is taken back (the foul's routine, else collected by force).
    engine::Routine ThrowAndSettle(engine::Ref<CatchObjectToy>& toy, engine::Ref<engine::GameObject>& returned, bool& thrown);

    engine::Ref<FlyingDiskManager> _flyingDiskManager;
    float _resetStandbyLocation = 1.0f;
};

class CatchToyPlayer_FlyingDiskAuto : public CatchToyPlayer_FlyingDisk {
public:
    static constexpr float DOG_READY_WAIT = 5.0f;  // the longest a throw waits for the dog to stand at its place
    glm::vec2 NextThrowInterval{1.0f, 2.0f};
    glm::vec2 ThrowSideAngle{-10.0f, 10.0f};

    void OnStart() override;
    void StartToyPlayer(std::function<void()> finishNotify) override;
    engine::Routine OnToyThrow() override;
    engine::Routine OnWaitToyAnimal() override;
    glm::quat GetThrowRotation() override;

    engine::Routine ReadyThrowToy(int diskId);
    // Loads every disc of the match's list into the cache, so that a change of disc in the match
    // seldom waits on a load.
    engine::Routine PreloadGameDisks();
    int RemainSameDisk() const { return _remainSameDisk; }

    static void RegisterType();

private:
    int DrawDiskId() const;

    float _currentSideAngle = 0.0f;
    int _remainSameDisk = 3;
};

// The sound hooks of the competition's countdown animation.
class DiscCountdownAnimationEvent : public engine::Behaviour {
public:
    void CountdownStart();
    void PlayStart();
};

}  // namespace Morvane
