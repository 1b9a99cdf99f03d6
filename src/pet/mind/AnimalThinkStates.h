#pragma once
// The think states of the four stance dispatchers: the concrete actions a pet can take in a
// stance. The weighted action tables name their rows by these member names, so the spelling is
// part of the content format; ThinkStateNames<E>() lists the names in value order.
#include <array>
#include <span>
#include <string_view>

#include "pet/mind/AnimalThinkStand.h"

namespace Morvane {

static_assert(static_cast<int>(AnimalThinkStand::ThinkState::Stand_Idle) == 22);

// The sit, lie and sleep dispatchers (AnimalThinkDispatch.h), alike the standing one: IsChange
// says whether a state suits the species (the cat-only states need a cat), the dispatch marks the
// current move when the next keeps its stance (not for sleep) and installs the state's move.
class AnimalThinkSit {
public:
    enum class ThinkState : int {
        Sit_Idle = 0, Sit_Beg, Sit_Paw, Sit_PawOther, Sit_Lickbody, Sit_LickHand, Sit_Scratch, Sit_Shout, Sit_Yawn,
        Sitside_Scratch, Sitside_Grooming
    };

    static bool IsChange(ThinkState state, Animal species);
    static void ChangeSitThinkAnimal(engine::GameObject* pet, ThinkState state, int continueCnt, float param0,
                                     ThinkFinishNotify finishNotify);
    template <class MoveClass>
    static void ChangeSitThinkAnimal(engine::GameObject* pet, int continueCnt, float param0,
                                     ThinkFinishNotify finishNotify);
};
static_assert(static_cast<int>(AnimalThinkSit::ThinkState::Sitside_Grooming) == 10);

class AnimalThinkLie {
public:
    enum class ThinkState : int { Lieside_Lickbody = 0, Lieside_Lickhand, Lieside_FacedUp, Lieside_FacedUpStretch, Lie_Idle };

    static bool IsChange(ThinkState state, Animal species);
    static void ChangeLieThinkAnimal(engine::GameObject* pet, ThinkState state, int continueCnt, float param0,
                                     ThinkFinishNotify finishNotify);
    // The installer of every lie move, the down lie included.
    template <class MoveClass>
    static void ChangeLiesideThinkAnimal(engine::GameObject* pet, int continueCnt, float param0,
                                         ThinkFinishNotify finishNotify);
};
static_assert(static_cast<int>(AnimalThinkLie::ThinkState::Lie_Idle) == 4);

class AnimalThinkSleep {
public:
    enum class ThinkState : int { Sleep_Side = 0, Sleep_Facedup };

    static bool IsChange(ThinkState, Animal) { return true; }
    static void ChangeSleepThinkAnimal(engine::GameObject* pet, ThinkState state, int continueCnt, float param0,
                                       ThinkFinishNotify finishNotify);
    template <class MoveClass>
    static void ChangeSleepThinkAnimal(engine::GameObject* pet, int continueCnt, float param0,
                                       ThinkFinishNotify finishNotify);
};
static_assert(static_cast<int>(AnimalThinkSleep::ThinkState::Sleep_Facedup) == 1);

// The member names of a think-state (or stance) enumeration, index = value.
template <class E>
std::span<const std::string_view> ThinkStateNames();

template <>
inline std::span<const std::string_view> ThinkStateNames<AnimalThinkStand::ThinkState>() {
    static constexpr std::array<std::string_view, 23> names = {
        "MoveMeander_Slow", "MoveMeander_Standard", "MoveMeander_Quick", "MoveStraight_Slow", "MoveStraight_Standard",
        "MoveStraight_Quick", "MoveSearch_Slow", "MoveSearch_Standard", "MoveSearch_Quick", "Stand_SmellGround",
        "Stand_Stretch", "Stand_Shake", "Stand_Stamp", "Stand_Sneeze", "Stand_Touch", "Stand_SpinLeft",
        "Stand_SpinRight", "Stand_TiltHead", "Stand_VoiceTilt", "Stand_VoiceDown", "Anger_Threat", "Anger_Shout",
        "Stand_Idle"};
    return names;
}

template <>
inline std::span<const std::string_view> ThinkStateNames<AnimalThinkSit::ThinkState>() {
    static constexpr std::array<std::string_view, 11> names = {
        "Sit_Idle", "Sit_Beg", "Sit_Paw", "Sit_PawOther", "Sit_Lickbody", "Sit_LickHand", "Sit_Scratch",
        "Sit_Shout", "Sit_Yawn", "Sitside_Scratch", "Sitside_Grooming"};
    return names;
}

template <>
inline std::span<const std::string_view> ThinkStateNames<AnimalThinkLie::ThinkState>() {
    static constexpr std::array<std::string_view, 5> names = {"Lieside_Lickbody", "Lieside_Lickhand", "Lieside_FacedUp",
                                                              "Lieside_FacedUpStretch", "Lie_Idle"};
    return names;
}

template <>
inline std::span<const std::string_view> ThinkStateNames<AnimalThinkSleep::ThinkState>() {
    static constexpr std::array<std::string_view, 2> names = {"Sleep_Side", "Sleep_Facedup"};
    return names;
}

}  // namespace Morvane
