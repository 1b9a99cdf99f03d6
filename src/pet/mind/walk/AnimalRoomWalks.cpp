/*
 * Leads the pet round the room in legs until a time limit is reached. SetRoomEdgePosition picks
 * the circuit point, the walk routine chooses a leg target towards it, and WalkLeg walks that leg
 * or gives it up. When a leg was aimed at the circuit point itself, the next point is fetched.
 * Meander legs are short and bent to a random side, and may be broken by sniff stops; the straight
 * walk takes short steps while it has to turn. OnStart must fetch the first point before it starts
 * the walk routine, which reads it.
 */
#include "pet/mind/walk/AnimalRoomWalks.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/glm.hpp>

#include "engine/Random.h"
#include "engine/Time.h"
#include "pet/mind/AnimalThinkStand.h"

namespace Morvane {

namespace {

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

// Rotated about the vertical axis; a positive angle turns to the right (clockwise from above).
glm::vec3 Rotated(glm::vec3 v, float degrees) {
    // Forward (0, 0, 1) turned by 90 gives (1, 0, 0), in line with Facing, where yaw 0 is +z and
    // yaw 90 is +x.
    float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

glm::vec3 Facing(const engine::Transform& t) {
    float yaw = glm::radians(t.eulerAngles().y);
    return {std::sin(yaw), 0.0f, std::cos(yaw)};
}

float AngleBetween(glm::vec3 a, glm::vec3 b) {
    float d = glm::length(a) * glm::length(b);
    // A zero vector has no direction and counts as no turn; the clamp below keeps rounding from
    // pushing acos out of its domain.
    if (d < 1e-12f) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / d, -1.0f, 1.0f)));
}

// When the heading changes by more than 30 degrees, the facing turned by 30 towards `dir`'s side.
glm::vec3 LimitHeading(glm::vec3 facing, glm::vec3 dir) {
    if (AngleBetween(facing, dir) <= 30.0f) return dir;
    return Rotated(facing, glm::cross(facing, dir).y < 0.0f ? -30.0f : 30.0f);
}

glm::vec3 ClampToRoom(glm::vec3 p) {
    p.x = std::clamp(p.x, -AnimalThinkStand::sideMax(), AnimalThinkStand::sideMax());
    p.z = std::clamp(p.z, -AnimalThinkStand::forwMax(), AnimalThinkStand::forwMax());
    return p;
}

float Now() { return engine::Time::time(); }

}  // namespace

// ---- both walks ---------------------------------------------------------------------------

void AnimalRoomWalk::SetRoomEdgePosition(bool first) {
    // Later points follow from the previous circuit point, not from where the pet happens to be.
    glm::vec3 from = first ? transform()->position() : _edgePosition;
    _edgePosition = AnimalThinkStand::GetRoomEdgePosition(from, _reverseTurnDirection, first);
}

engine::Routine AnimalRoomWalk::WalkLeg(glm::vec3 targetPos, float tolerance) {
    _legTarget = targetPos;
    float length = glm::length(Flat(targetPos - transform()->position()));
    // A 2 m leg at 0.5 m/s gets 3 * 2 / 0.5 + 1 = 13 s; the 0.1 floor guards the division.
    float giveUp = Now() + 3.0f * length / std::max(_moveSpeed, 0.1f) + 1.0f;
    engine::RoutineHandle leg = StartRoutine(OnMoveTarget(targetPos, _moveSpeed, tolerance, nullptr));
    while (leg.IsRunning() && Now() < giveUp) co_await engine::NextFrame();
    if (leg.IsRunning()) StopRoutine(leg);
}

// ---- meander ------------------------------------------------------------------------------

void AnimalMoveTargetPosition_Meander::SetMoveParameter(int continueCnt, float param0, float spd, bool smell) {
    _moveSpeed = ModelScale() * spd;
    SetParameter(continueCnt, param0);
    // Replaces the plain count after SetParameter: 5 times 2.5 s gives 12.
    _continueCnt = static_cast<int>(static_cast<float>(continueCnt) * param0);
    // Zero switches sniffing off, as OnStart and OnWalkTarget both test for it.
    if (!smell) _param0 = 0.0f;
}

void AnimalMoveTargetPosition_Meander::OnStart() {
    SetRoomEdgePosition(true);
    _moveRoutine = StartRoutine(OnWalkTarget());
    if (_param0 > 0.0f) StartRoutine(OnWalkSmell());
}

engine::Routine AnimalMoveTargetPosition_Meander::OnWalkTarget() {
    const float speedScale = _moveSpeed;
    const float widthScale = std::max(speedScale, 1.0f) / ModelScale();
    const float walkWidth[2] = {0.4f * widthScale, 0.5f * widthScale};
    // Faster walks bend less: at model scale 1, a speed of 2 gives legs of 0.8 to 1.0 m bent by
    // 2.5 to 3.5 degrees, while 0.5 gives 0.4 to 0.5 m and 10 to 14 degrees.
    const float meanderWidth[2] = {5.0f / speedScale, 7.0f / speedScale};
    float finishTime = Now() + static_cast<float>(_continueCnt);
    float nextSmell = _param0 > 0.0f ? Now() + _param0 : -1.0f;
    _firstMove = true;

    while (Now() < finishTime) {
        glm::vec3 position = transform()->position();
        glm::vec3 v = Flat(_edgePosition - position);
        glm::vec3 targetPos = _edgePosition;
        float d = engine::Random::Range(walkWidth[0], walkWidth[1]);
        // Within one leg of the circuit point the pet heads straight for it, without a bend.
        if (glm::length(v) / d > 1.0f) {
            float bend = engine::Random::Range(meanderWidth[0], meanderWidth[1]);
            float sign = engine::Random::Range(-1.0f, 1.0f) < 0.0f ? -1.0f : 1.0f;
            glm::vec3 dir = Rotated(glm::normalize(v), sign * bend);
            if (!_firstMove) dir = LimitHeading(Facing(*transform()), dir);
            targetPos = ClampToRoom(position + dir * d);
        }
        co_await WalkLeg(targetPos, speedScale * 0.07f);

        if (nextSmell > 0.0f && Now() > nextSmell) {
            float startTime = Now();
            co_await OnSmallAction();
            nextSmell = Now() + _param0;
            finishTime += Now() - startTime;  // sniffing does not count towards the walk
        }
        _firstMove = false;
        // Tests the leg's target, not the pet's position, so a leg that was given up also moves
        // the circuit on.
        if (glm::length(targetPos - _edgePosition) < 0.05f) SetRoomEdgePosition(false);
        co_await engine::NextFrame();
    }
    co_await OnWaitStopped(true);
    FinishThink();
}

engine::Routine AnimalMoveTargetPosition_Meander::OnSmallAction() {
    co_await OnWaitStopped(true);
    co_await WaitForDriver();
    // One flag for both calls, as the stop lasts its drawn time rather than the sniff.
    auto waiting = std::make_shared<bool>(true);
    // While set, IsSuddenLeave refuses and OnWalkSmell leaves the neck to the sniff.
    _isActionSmell = true;
    _animalAnimation->OnSmell([waiting] { *waiting = false; });
    co_await engine::WaitSeconds(engine::Random::Range(2.5f, 3.5f));
    _isActionSmell = false;
    *waiting = true;
    _animalAnimation->OnIdle([waiting] { *waiting = false; });
    while (*waiting) co_await engine::NextFrame();
}

engine::Routine AnimalMoveTargetPosition_Meander::OnWalkSmell() {
    while (true) {
        if (!_isActionSmell && _animalAnimation) _animalAnimation->DoNeck(glm::vec3(0.0f, 1.0f, 0.0f));
        co_await engine::NextFrame();
    }
}

engine::Routine AnimalMoveTargetPosition_Meander::OnStopAndLeave() {
    co_await WaitForDriver();
    // Cleared here because leaving may cut a sniff stop short before it clears the flag itself.
    _isActionSmell = false;
    co_await Play(&AnimalAnimationCommon::OnIdle);
    if (_leaveNotify) _leaveNotify();
}

// ---- straight -----------------------------------------------------------------------------

void AnimalMoveTargetPosition_Straight::SetMoveParameter(int continueCnt, float param0, float spd) {
    _moveSpeed = ModelScale() * spd;
    SetParameter(continueCnt, param0);
}

void AnimalMoveTargetPosition_Straight::OnStart() {
    SetRoomEdgePosition(true);
    _moveRoutine = StartRoutine(OnWalkTarget());
}

engine::Routine AnimalMoveTargetPosition_Straight::OnWalkTarget() {
    const float speedScale = _moveSpeed;
    const float finishTime = Now() + static_cast<float>(_continueCnt);
    _firstMove = true;

    while (Now() < finishTime) {
        glm::vec3 position = transform()->position();
        glm::vec3 targetPos = _edgePosition;
        glm::vec3 v = Flat(_edgePosition - position);
        glm::vec3 dir = glm::length(v) > 0.0f ? glm::normalize(v) : v;
        glm::vec3 facing = Facing(*transform());
        // A point 90 degrees to the side is approached through steps turned by 30 each, their
        // length in metres being half the speed.
        if (!_firstMove && AngleBetween(facing, dir) > 30.0f)
            targetPos = position + LimitHeading(facing, dir) * (speedScale * 0.5f);
        targetPos = ClampToRoom(targetPos);
        co_await WalkLeg(targetPos, speedScale * 0.05f);

        _firstMove = false;
        if (glm::length(targetPos - _edgePosition) < 0.05f) SetRoomEdgePosition(false);
        co_await engine::NextFrame();
    }
    co_await OnWaitStopped(true);
    FinishThink();
}

}  // namespace Morvane
