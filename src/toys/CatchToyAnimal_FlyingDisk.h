#pragma once
// CatchToyAnimal_FlyingDisk: a dog's move during disc play. It waits at its standby or base place
// looking at the thrower, runs under the disc while it climbs, times a jump or a pounce from the
// jump tables so that its mouth meets the disc at the flight's catch point, catches it (or
// strikes it away on a failed throw or a foul), falls back on the ground chase when the disc
// lands first, carries it back, and stands where it is on a foul.
// The rules: from the throw on the dog runs for the flight's catch point, its pace planned every
// frame; the follow and catch-run speeds never exceed 3 m/s and never go below 0; the dog
// jumps as soon as the time left to the catch point is within its jump time; the pets' jostle
// colliders are off from set-up until FinishCatchToy; a pet without a record (a competition
// opponent) earns nothing and counts no analytics.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "pet/body/motion/ShibaDogDatas.h"
#include "toys/CatchToyAnimal.h"

struct DiscParam;

namespace Morvane {

class CatchObjectToy_FlyingDisk;

class CatchToyAnimal_FlyingDisk : public CatchToyAnimal {
public:
    static constexpr float MAX_FOLLOW_SPEED = 3.0f;
    static constexpr float TURN_ROUND_ANGLE = 90.0f;    // a standing dog with the disc this far aside turns on the spot
    static constexpr float TURNED_ROUND_ANGLE = 30.0f;  // until it faces the disc this closely
    static constexpr float TURN_ROUND_MPS = 0.3f;       // and is not running faster than this
    static constexpr float BASE_FACING_ANGLE = 10.0f;  // a pet that missed its base faces it this closely first
    static constexpr float BASE_REACHED_RANGE = 0.2f;  // a pet this near its base place stands there
    static constexpr float BASE_CIRCLING_RANGE = 0.5f; // a pet this near a base it cannot steer into turns to it
    static constexpr float TAKE_OFF_MARGIN = 0.17f;    // the jump starts this much nearer than its reach
    static constexpr float JUMP_STRETCH = 0.4f;        // a jump reaches this much further for a catch point beyond it
    static constexpr float MOUTH_REACH_AHEAD = 0.4f;   // the mouth takes a disc this near ahead of it
    static constexpr float MOUTH_REACH_ASIDE = 0.2f;   // and this near beside or behind it

    std::function<void()> OnFailedCatch;

    // ---- overrides, in the base's order
    using CatchToyAnimal::SetCatchToyAnimal;
    void SetCatchToyAnimal(AnimalDataAccessorPtr accessor, int infoid, glm::vec3 basePosition) override;
    void FinishCatchToy(bool game) override;
    void SetBasePosition(glm::vec3 basePosition) override;
    float GetBackBasePositionMps() override;
    float GetBasePositionCheckRange() override { return 0.0f; }
    bool IsIdleStampAction() override { return false; }
    engine::Routine MoveBasePositionCoroutine() override;
    engine::Routine FollowCurrentObjectCoroutine() override;
    engine::Routine CatchCurrentObjectCoroutine() override;
    bool IsReLottery() override { return false; }
    using CatchToyAnimal::DecideCatchToy;
    void DecideCatchToy(CatchObjectToy* toy, PetNotify returnStartNotify, ReturnFinishNotify returnFinishNotify) override;
    int GetAnimalType() override;
    // While it runs for the disc in the air the dog keeps its pace through sharp turns (the
    // walk's slowdown to a crawl would leave it too late to turn round and reach the catch point).
    float GetWalkTurnAngle() override { return _isChasing ? 1.0f : AnimalMoveCommon::GetWalkTurnAngle(); }

    // The disc rewards of one received throw (the disc's row): points and mood for a pet with a
    // record; the throw's side (posi_nega) does not change them.
    void GiveReward(const DiscParam& disc, bool posi_nega, bool stroke, bool current);

    // ---- own operations
    void SetGameParameter(int level, int animalType) {
        _gameDiskLevel = level;
        _gameAnimalType = animalType;
    }
    void SetResetLocationMode(bool mode) { _resetLocationMode = mode; }
    bool ResetLocationMode() const { return _resetLocationMode; }
    void SetStandbyPosition(glm::vec3 pos, glm::quat rot);
    int GetDiskLevel() const;
    static float LimitFollowSpeed(float speed) { return std::clamp(speed, 0.0f, MAX_FOLLOW_SPEED); }
    // The jump (or, when no jump row reaches the catch point, the pounce) for the disc's estimate.
    ShibaDogDatas::JumpData GetJumpTrigger(bool& pounce) const;
    // The same for a catch point `height` above the pet's ground.
    ShibaDogDatas::JumpData JumpFor(float height, bool& pounce) const;
    // A run speed that covers `distance` in `timeLeft` (the most when no time is left).
    static float CatchRunSpeed(float distance, float timeLeft);
    // Whether the chase can bring the mouth to the flying disc's catch point in time from where
    // the dog stands now: at most the top speed until the jump must start (a frame late at
    // worst), then the jump's reach with its stretch, the mouth's reach and however the nose
    // swings round as the dog turns. A throw beyond that is missed however the dog runs.
    bool ChaseReaches(const CatchObjectToy_FlyingDisk& disc) const;
    // The mouth's height during a jump, above the pet's ground: the pose itself is not animated
    // here, so the mouth is carried from its rest height `rest` to the jump's catch height
    // `catchHeight`, which it reaches at the catch moment (`jumpTime`) and then keeps.
    static float JumpMouthHeight(float rest, float catchHeight, float elapsed, float jumpTime);
    // How far a jump has carried the mouth towards its catch point, 0 at the take-off, 1 from
    // the catch moment on.
    static float JumpProgress(float elapsed, float jumpTime);
    // The modelled mouth of one jump: from the nose at the take-off it is carried along the
    // take-off heading by the jump's reach and up to its catch height, both reached at the catch
    // moment (the jump table's range and height of the row the jump was chosen from).
    struct JumpPath {
        glm::vec3 nose;
        glm::vec3 heading;
        float ground;
        float reach;
        float catchHeight;
        glm::vec3 Mouth(float elapsed, float catchMoment) const;
    };
    // A disc at `disc` is within the mouth's reach at `mouth` for a pet facing `forward`: 0.4 m
    // across when it lies ahead (within 45 degrees), 0.2 m otherwise, and 8 cm in height.
    static bool InReach(glm::vec3 disc, glm::vec3 mouth, glm::vec3 forward);
    // Whether the disc came within reach of the mouth while both moved from their last places
    // (the way is searched in steps, so that no frame length carries the disc past the mouth).
    static bool SweptInReach(glm::vec3 discFrom, glm::vec3 discTo, glm::vec3 mouthFrom, glm::vec3 mouthTo, glm::vec3 forward);

    CatchObjectToy* followToy() const { return FollowToy(); }
    glm::vec3 BasePosition() const { return _basePosition; }
    glm::vec3 StandbyOffset() const { return _standbyPosition; }
    bool IsCarrying() const { return _returnToy; }
    // Standing at its base place with nothing in its mouth.
    bool IsAtBase() const;
    bool IsActionRunning() const { return _actionCoroutine.IsRunning(); }

    static void RegisterType();

protected:
    engine::Routine JumpCoroutine(bool high, float highValue, float jumpTime, float speed);
    engine::Routine OnFoulStop();
    engine::Routine TurnRoundToDisc(engine::Ref<CatchObjectToy> toy);
    // Turns round on the spot towards the point `target` gives each frame, when it lies more than
    // TURN_ROUND_ANGLE aside; ends when `target` gives none.
    engine::Routine TurnRoundTo(std::function<bool(glm::vec3&)> target);
    engine::Routine OnSetStandbyPosition();
    engine::Routine CheckJostleOff();

private:
    CatchObjectToy_FlyingDisk* Disc() const;
    // Where and when the dog is to meet the toy: a disc's catch point and the time left to it
    // (also while it still climbs), the estimate of any other toy.
    glm::vec3 MeetingPoint(CatchObjectToy& toy) const;
    float MeetingTime(CatchObjectToy& toy) const;
    // Steers for `point` at the pace that reaches the jump's take-off there when `timeLeft` is
    // down to the jump's time; returns the angle to the point.
    float RunFor(glm::vec3 point, float timeLeft);
    float FlySpeedFactor() const;
    void NeckTimer(float& timer);
    void SetJostleColliders(bool enabled);

    glm::vec3 _standbyPosition{0.0f};
    bool _resetLocationMode = true;
    int _gameDiskLevel = 15;
    int _gameAnimalType = 6;
    float _jumpCatchHeight = 0.0f;  // the running jump's catch height above the ground (scaled)
    float _jumpReach = 0.0f;        // and its reach along the take-off heading (scaled)
    bool _baseOvershot = false;     // the last return ended away from the base place
    bool _isChasing = false;        // following or running for the airborne disc
    std::vector<engine::Ref<engine::Collider>> _jostleColliders;
};

}  // namespace Morvane
