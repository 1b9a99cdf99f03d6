#pragma once
// The room walks: stance moves of the standing stance that lead the pet round the room box, from
// one circuit point (AnimalThinkStand::GetRoomEdgePosition) to the next in one turning direction.
// The meander walk goes in short legs, each bent by a few degrees, its targets kept inside the box;
// with sniffing on (the search walks) it keeps its nose down and stops now and then to sniff, the
// stops not counting towards its length. The straight walk turns towards each point in short
// steps and walks the rest in one leg. Both limit the heading change between legs to 30 degrees,
// end at the end of a leg once their time is up (stopping the pet and reporting), and leave at once
// when replaced (the meander first plays the idle when a sniff stop runs). A leg the pet cannot
// reach (its first leg may point anywhere, inside the pet's turning circle) is given up after
// three times its walking time and a second, so the pet never circles a point for ever.
#include <glm/vec3.hpp>

#include "pet/mind/stance/AnimalThinkStance.h"

namespace Morvane {

// What both walks share: the circuit point, the speed, the turning direction and the legs.
class AnimalRoomWalk : public AnimalThinkStance_Stand {
public:
    void SetRoomEdgePosition(bool first);

    glm::vec3 EdgePosition() const { return _edgePosition; }
    float MoveSpeed() const { return _moveSpeed; }
    bool ReverseTurnDirection() const { return _reverseTurnDirection; }
    // The target of the leg being walked (the last one once the walk has ended).
    glm::vec3 LegTarget() const { return _legTarget; }

protected:
    engine::Routine WalkLeg(glm::vec3 targetPos, float tolerance);

    glm::vec3 _edgePosition{0.0f};
    float _moveSpeed = 0.0f;
    bool _reverseTurnDirection = false;
    bool _firstMove = true;
    glm::vec3 _legTarget{0.0f};
};

class AnimalMoveTargetPosition_Meander : public AnimalRoomWalk {
public:
    // Speed in m/s before the model scale; the walk lasts continueCnt x param0 seconds (truncated);
    // with smell, param0 is the time between sniff stops.
    void SetMoveParameter(int continueCnt, float param0, float spd, bool smell);
    bool IsSuddenLeave() override { return !_isActionSmell; }
    bool IsActionSmell() const { return _isActionSmell; }

protected:
    void OnStart() override;
    engine::Routine OnStopAndLeave() override;
    engine::Routine OnWalkTarget();
    engine::Routine OnSmallAction();
    engine::Routine OnWalkSmell();

    bool _isActionSmell = false;
};

class AnimalMoveTargetPosition_Straight : public AnimalRoomWalk {
public:
    // Speed in m/s before the model scale; the walk lasts continueCnt seconds.
    void SetMoveParameter(int continueCnt, float param0, float spd);
    bool IsSuddenLeave() override { return true; }

protected:
    void OnStart() override;
    engine::Routine OnWalkTarget();
};

}  // namespace Morvane
