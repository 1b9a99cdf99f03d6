#pragma once
// AnimalThinkStand: the standing dispatcher's think states and the room walk box. The floor is a
// box centred on the scene origin, sides along x and depth along z, shared by every pet of the
// scene; GetRoomEdgePosition gives the next target of a walk round its edge: across to the
// nearest edge lane from inside, along a lane at an edge, on to the next corner in a corner,
// turning one way round the room or (reverse) the other.
// As a dispatcher it installs the move of a standing think state (AnimalThinkDispatch.h).
#include <functional>

#include <glm/vec3.hpp>

#include "content/AnimalEnums.h"

namespace engine {
class GameObject;
}

namespace Morvane {

class AnimalThinkStanceBase;

// Hears the move a dispatcher installed once the move manager has created it (none for no pet).
using ThinkFinishNotify = std::function<void(AnimalThinkStanceBase*)>;

class AnimalThinkStand {
public:
    enum class ThinkState : int {
        MoveMeander_Slow = 0, MoveMeander_Standard, MoveMeander_Quick, MoveStraight_Slow, MoveStraight_Standard,
        MoveStraight_Quick, MoveSearch_Slow, MoveSearch_Standard, MoveSearch_Quick, Stand_SmellGround,
        Stand_Stretch, Stand_Shake, Stand_Stamp, Stand_Sneeze, Stand_Touch, Stand_SpinLeft, Stand_SpinRight,
        Stand_TiltHead, Stand_VoiceTilt, Stand_VoiceDown, Anger_Threat, Anger_Shout, Stand_Idle
    };

    static bool IsChange(ThinkState state, Animal species);
    // Marks the current move when the state keeps the standing stance and installs the state's move.
    static void ChangeStandThinkAnimal(engine::GameObject* pet, ThinkState state, int continueCnt, float param0,
                                       ThinkFinishNotify finishNotify);
    template <class MoveClass>
    static void ChangeStandThinkAnimal(engine::GameObject* pet, int continueCnt, float param0,
                                       ThinkFinishNotify finishNotify);
    // The walks: speed drawn from the state's band (0.5 m/s for a state of another group).
    static void ChangeStandThinkAnimal_MoveMeander(engine::GameObject* pet, ThinkState state, int continueCnt,
                                                   float param0, ThinkFinishNotify finishNotify);
    static void ChangeStandThinkAnimal_MoveStraight(engine::GameObject* pet, ThinkState state, int continueCnt,
                                                    float param0, ThinkFinishNotify finishNotify);
    static void ChangeStandThinkAnimal_MoveSearch(engine::GameObject* pet, ThinkState state, int continueCnt,
                                                  float param0, ThinkFinishNotify finishNotify);
    static float WalkSpeed(ThinkState state, ThinkState slow, ThinkState standard, ThinkState quick);

    // side x 0.2 and depth x 0.2 for the random offsets, side - 0.2 and depth - 0.2 for the limits.
    static void SetRoomEdgeSize(float side, float depth);
    // The default box, the one of SetRoomEdgeSize(2, 3).
    static void ResetRoomEdgeSize();
    // The next target of a room walk (y always 0). `first` draws `reverse`; later calls keep it.
    static glm::vec3 GetRoomEdgePosition(const glm::vec3& currnetPos, bool& reverse, bool first);

    static float forwSize() { return _forwSize; }
    static float sideSize() { return _sideSize; }
    static float forwMax() { return _forwMax; }
    static float sideMax() { return _sideMax; }

private:
    static inline float _forwSize = 0.6f;  // half-range of the random offset along z
    static inline float _sideSize = 0.4f;  // half-range of the random offset along x
    static inline float _forwMax = 2.8f;   // outer limit along z, both ways from 0
    static inline float _sideMax = 1.8f;   // outer limit along x, both ways from 0
};
static_assert(static_cast<int>(AnimalThinkStand::ThinkState::Stand_Idle) == 22);

}  // namespace Morvane
