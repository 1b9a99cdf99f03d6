/*
 * Maps a think state to the move that plays it, with one dispatch for each of stand, sit, lie and
 * sleep. A dispatch first turns away a null pet, then (except for sleep) marks the current move if
 * it already belongs to the wanted stance, and last installs the new move. The finish callback
 * travels along the whole way and receives the installed walk, or null when there is no pet or no
 * move manager. IsChange answers separately whether a species may use a state; the dispatches do
 * not consult it.
 */
#include "pet/mind/AnimalThinkDispatch.h"

#include "engine/Random.h"
#include "pet/mind/actions/AnimalLieSleepActions.h"
#include "pet/mind/actions/AnimalSitStandActions.h"
#include "pet/mind/walk/AnimalRoomWalks.h"

namespace Morvane {

namespace {

// The same-stance mark: the current move, when it is a `Probe` (or derived from one), will leave
// without first returning to the standing idle. True when it was found.
template <class Probe>
bool MarkSameStance(engine::GameObject* pet) {
    // With no current move the cast yields null as well, so the result is false and nothing is
    // marked.
    auto* current = dynamic_cast<Probe*>(AnimalMoveCommon::CurrentMove(pet));
    if (current) current->SetSameStance();
    return current != nullptr;
}

// Marks a current `Probe` and installs `MoveClass`: the dispatch of one ordinary state.
template <class MoveClass, class Probe, class Install>
void MarkAndInstall(engine::GameObject* pet, int continueCnt, float param0, ThinkFinishNotify finishNotify,
                    Install install) {
    // The mark has to come before the install, which replaces the current move; afterwards the
    // lookup would no longer find the move that is leaving. The result is ignored, because the new
    // move is installed whether or not the stance matched.
    MarkSameStance<Probe>(pet);
    // The move class appears in no argument and cannot be deduced, so the lambda's call operator
    // is named with it explicitly.
    install.template operator()<MoveClass>(pet, continueCnt, param0, std::move(finishNotify));
}

// For the idle states: the variant stance when the current move is one, else the plain stance.
template <class Variant, class Plain, class Install>
void InstallIdle(engine::GameObject* pet, int continueCnt, float param0, ThinkFinishNotify finishNotify,
                 Install install) {
    // The probe both tests and marks: a pet already in the variant keeps it instead of being
    // switched to the plain stance.
    if (MarkSameStance<Variant>(pet)) {
        install.template operator()<Variant>(pet, continueCnt, param0, std::move(finishNotify));
    } else {
        // A pet coming from some other stance matches neither probe, stays unmarked and so returns
        // to the standing idle before it takes the plain stance.
        MarkSameStance<Plain>(pet);
        install.template operator()<Plain>(pet, continueCnt, param0, std::move(finishNotify));
    }
}

// Step 1 of every dispatch: no pet, no move (the caller hears none).
bool NoPet(engine::GameObject* pet, const ThinkFinishNotify& finishNotify) {
    if (pet) return false;
    // Reporting null lets a caller that waits for its move learn that none will come. An empty
    // callback is skipped, since calling an empty std::function throws.
    if (finishNotify) finishNotify(nullptr);
    return true;
}

bool IsCat(Animal species) { return species == Animal::Cat; }

}  // namespace

// ---- stand --------------------------------------------------------------------------------

bool AnimalThinkStand::IsChange(ThinkState, Animal) { return true; }

// The caller passes the three states of its own walk family, so one function serves meander,
// search and straight. MoveSearch_Quick, for example, matches quick in the search call and draws
// from 1.3 to 1.5. A state outside the given three gets the fixed 0.5.
float AnimalThinkStand::WalkSpeed(ThinkState state, ThinkState slow, ThinkState standard, ThinkState quick) {
    if (state == slow) return engine::Random::Range(0.3f, 0.5f);
    if (state == standard) return engine::Random::Range(0.7f, 0.9f);
    if (state == quick) return engine::Random::Range(1.3f, 1.5f);
    return 0.5f;
}

namespace {

// Shared install path of the walks. The parameters come in as a callable because the walk classes
// take different SetMoveParameter arguments.
template <class Walk, class Configure>
void InstallWalk(engine::GameObject* pet, ThinkFinishNotify finishNotify, Configure configure) {
    // Without a manager there is nothing to install on, so the caller is told null, just as for a
    // missing pet.
    AnimalMoveManager* manager = AnimalMoveManager::GetMoveManager(pet);
    if (!manager) {
        if (finishNotify) finishNotify(nullptr);
        return;
    }
    // Both callables are captured by value, so the callback does not depend on this function's
    // locals, whenever the manager runs it.
    manager->ChangeAnimalMove<Walk>([configure, finishNotify](Walk* move) {
        // Configuring comes before notifying, so the receiver gets a walk whose parameters are
        // already set.
        configure(*move);
        if (finishNotify) finishNotify(move);
    });
}

}  // namespace

void AnimalThinkStand::ChangeStandThinkAnimal_MoveMeander(engine::GameObject* pet, ThinkState state, int continueCnt,
                                                          float param0, ThinkFinishNotify finishNotify) {
    using S = ThinkState;
    // The speed is drawn here, once per dispatch, and the lambda carries the finished number.
    float speed = WalkSpeed(state, S::MoveMeander_Slow, S::MoveMeander_Standard, S::MoveMeander_Quick);
    InstallWalk<AnimalMoveTargetPosition_Meander>(pet, std::move(finishNotify), [=](auto& walk) {
        walk.SetMoveParameter(continueCnt, param0, speed, false);
    });
}

// Uses the same walk class as the meander; apart from the states that choose the speed, the last
// argument of SetMoveParameter is the only difference, true here and false there.
void AnimalThinkStand::ChangeStandThinkAnimal_MoveSearch(engine::GameObject* pet, ThinkState state, int continueCnt,
                                                         float param0, ThinkFinishNotify finishNotify) {
    using S = ThinkState;
    float speed = WalkSpeed(state, S::MoveSearch_Slow, S::MoveSearch_Standard, S::MoveSearch_Quick);
    InstallWalk<AnimalMoveTargetPosition_Meander>(pet, std::move(finishNotify), [=](auto& walk) {
        walk.SetMoveParameter(continueCnt, param0, speed, true);
    });
}

// The straight walk has its own class, whose SetMoveParameter takes no flag.
void AnimalThinkStand::ChangeStandThinkAnimal_MoveStraight(engine::GameObject* pet, ThinkState state, int continueCnt,
                                                           float param0, ThinkFinishNotify finishNotify) {
    using S = ThinkState;
    float speed = WalkSpeed(state, S::MoveStraight_Slow, S::MoveStraight_Standard, S::MoveStraight_Quick);
    InstallWalk<AnimalMoveTargetPosition_Straight>(pet, std::move(finishNotify), [=](auto& walk) {
        walk.SetMoveParameter(continueCnt, param0, speed);
    });
}

void AnimalThinkStand::ChangeStandThinkAnimal(engine::GameObject* pet, ThinkState state, int continueCnt, float param0,
                                              ThinkFinishNotify finishNotify) {
    // This check comes before the marking and installing below, which work on the pet.
    if (NoPet(pet, finishNotify)) return;
    // Wraps the four-argument template overload in an object, because a function template cannot
    // itself be passed as an argument. The helpers then choose M at the call.
    auto install = []<class M>(engine::GameObject* p, int c, float p0, ThinkFinishNotify f) {
        ChangeStandThinkAnimal<M>(p, c, p0, std::move(f));
    };
    using Stand = AnimalThinkStance_Stand;
    using Excite = AnimalThinkStance_StandExcite;
    using S = ThinkState;
    auto f = std::move(finishNotify);
    // There is no default case, so a new stand state needs its own entry here; without one the
    // function would end with no move installed and the callback not called.
    switch (state) {
        case S::MoveMeander_Slow:
        case S::MoveMeander_Standard:
        case S::MoveMeander_Quick:
            // The walks do not go through MarkAndInstall, as they need their own parameters, so
            // the mark is set by hand, again before the install.
            MarkSameStance<Stand>(pet);
            return ChangeStandThinkAnimal_MoveMeander(pet, state, continueCnt, param0, std::move(f));
        case S::MoveStraight_Slow:
        case S::MoveStraight_Standard:
        case S::MoveStraight_Quick:
            MarkSameStance<Stand>(pet);
            return ChangeStandThinkAnimal_MoveStraight(pet, state, continueCnt, param0, std::move(f));
        case S::MoveSearch_Slow:
        case S::MoveSearch_Standard:
        case S::MoveSearch_Quick:
            MarkSameStance<Stand>(pet);
            return ChangeStandThinkAnimal_MoveSearch(pet, state, continueCnt, param0, std::move(f));
        case S::Stand_SmellGround: return MarkAndInstall<AnimalStand_SmellGround, Stand>(pet, continueCnt, param0, f, install);
        case S::Stand_Stretch: return MarkAndInstall<AnimalStand_Stretch, Stand>(pet, continueCnt, param0, f, install);
        case S::Stand_Shake: return MarkAndInstall<AnimalStand_Shake, Stand>(pet, continueCnt, param0, f, install);
        case S::Stand_Stamp: return MarkAndInstall<AnimalStand_Stamp, Stand>(pet, continueCnt, param0, f, install);
        case S::Stand_Sneeze: return MarkAndInstall<AnimalStand_Sneeze, Stand>(pet, continueCnt, param0, f, install);
        case S::Stand_Touch: return MarkAndInstall<AnimalStand_Touch, Stand>(pet, continueCnt, param0, f, install);
        case S::Stand_SpinLeft: return MarkAndInstall<AnimalStand_SpinLeft, Stand>(pet, continueCnt, param0, f, install);
        case S::Stand_SpinRight: return MarkAndInstall<AnimalStand_SpinRight, Stand>(pet, continueCnt, param0, f, install);
        case S::Stand_TiltHead: return MarkAndInstall<AnimalStand_TiltHead, Stand>(pet, continueCnt, param0, f, install);
        case S::Stand_VoiceTilt: return MarkAndInstall<AnimalStand_VoiceTilt, Stand>(pet, continueCnt, param0, f, install);
        case S::Stand_VoiceDown: return MarkAndInstall<AnimalStand_VoiceDown, Stand>(pet, continueCnt, param0, f, install);
        // The anger actions probe the excited stance instead of the plain one. A pet whose current
        // move is not of that stance is left unmarked and passes through the standing idle first.
        case S::Anger_Threat: return MarkAndInstall<AnimalAnger_Threat, Excite>(pet, continueCnt, param0, f, install);
        case S::Anger_Shout: return MarkAndInstall<AnimalAnger_Shout, Excite>(pet, continueCnt, param0, f, install);
        // An excited pet stays excited when asked to idle; otherwise it gets the plain stand.
        case S::Stand_Idle: return InstallIdle<Excite, Stand>(pet, continueCnt, param0, f, install);
    }
}

// ---- sit ----------------------------------------------------------------------------------

bool AnimalThinkSit::IsChange(ThinkState state, Animal species) {
    // Three states are reserved for the cat: Sitside_Grooming gives true for a cat and false for
    // another species, while Sit_Scratch gives true for both. Callers have to ask before
    // dispatching, because ChangeSitThinkAnimal installs whatever state it is given.
    switch (state) {
        case ThinkState::Sit_Lickbody:
        case ThinkState::Sitside_Scratch:
        case ThinkState::Sitside_Grooming: return IsCat(species);
        default: return true;
    }
}

void AnimalThinkSit::ChangeSitThinkAnimal(engine::GameObject* pet, ThinkState state, int continueCnt, float param0,
                                          ThinkFinishNotify finishNotify) {
    if (NoPet(pet, finishNotify)) return;
    auto install = []<class M>(engine::GameObject* p, int c, float p0, ThinkFinishNotify f) {
        ChangeSitThinkAnimal<M>(p, c, p0, std::move(f));
    };
    using Front = AnimalThinkStance_Sit;
    using Side = AnimalThinkStance_Sitside;
    using S = ThinkState;
    // Just a short name for the parameter; the helpers take the callback by value, so passing f
    // copies it.
    auto& f = finishNotify;
    switch (state) {
        // Sitting has two forms, front and side. A pet in Sitside_Grooming, if that move derives
        // from the side stance, idles on in the side sit; from a front sit or another stance it
        // gets the front one.
        case S::Sit_Idle: return InstallIdle<Side, Front>(pet, continueCnt, param0, f, install);
        case S::Sit_Beg: return MarkAndInstall<AnimalSit_Beg, Front>(pet, continueCnt, param0, f, install);
        case S::Sit_Paw: return MarkAndInstall<AnimalSit_Paw, Front>(pet, continueCnt, param0, f, install);
        case S::Sit_PawOther: return MarkAndInstall<AnimalSit_PawOther, Front>(pet, continueCnt, param0, f, install);
        case S::Sit_Lickbody: return MarkAndInstall<AnimalSit_Lickbody, Front>(pet, continueCnt, param0, f, install);
        case S::Sit_LickHand: return MarkAndInstall<AnimalSit_LickHand, Front>(pet, continueCnt, param0, f, install);
        case S::Sit_Scratch: return MarkAndInstall<AnimalSit_Scratch, Front>(pet, continueCnt, param0, f, install);
        case S::Sit_Shout: return MarkAndInstall<AnimalSit_Shout, Front>(pet, continueCnt, param0, f, install);
        case S::Sit_Yawn: return MarkAndInstall<AnimalSit_Yawn, Front>(pet, continueCnt, param0, f, install);
        // The side actions probe the side stance, so a pet in a front sit that is not also a side
        // stance is not marked and goes by way of the standing idle.
        case S::Sitside_Scratch: return MarkAndInstall<AnimalSitside_Scratch, Side>(pet, continueCnt, param0, f, install);
        case S::Sitside_Grooming: return MarkAndInstall<AnimalSitside_Grooming, Side>(pet, continueCnt, param0, f, install);
    }
}

// ---- lie ----------------------------------------------------------------------------------

bool AnimalThinkLie::IsChange(ThinkState state, Animal species) {
    // Only the two licking states are held back for the cat; the faced-up ones and the idle are
    // open to other species too.
    switch (state) {
        case ThinkState::Lieside_Lickbody:
        case ThinkState::Lieside_Lickhand: return IsCat(species);
        default: return true;
    }
}

void AnimalThinkLie::ChangeLieThinkAnimal(engine::GameObject* pet, ThinkState state, int continueCnt, float param0,
                                          ThinkFinishNotify finishNotify) {
    if (NoPet(pet, finishNotify)) return;
    auto install = []<class M>(engine::GameObject* p, int c, float p0, ThinkFinishNotify f) {
        // Despite its name, this template also installs the plain lying stance, through Lie_Idle
        // below.
        ChangeLiesideThinkAnimal<M>(p, c, p0, std::move(f));
    };
    using Side = AnimalThinkStance_Lieside;
    using Down = AnimalThinkStance_Lie;
    using S = ThinkState;
    auto& f = finishNotify;
    switch (state) {
        // The four Lieside actions share the side stance as their probe, so going from one to
        // another can skip the standing idle.
        case S::Lieside_Lickbody: return MarkAndInstall<AnimalLieSide_Lickbody, Side>(pet, continueCnt, param0, f, install);
        case S::Lieside_Lickhand: return MarkAndInstall<AnimalLieSide_Lickhand, Side>(pet, continueCnt, param0, f, install);
        case S::Lieside_FacedUp: return MarkAndInstall<AnimalLieSide_FacedUp, Side>(pet, continueCnt, param0, f, install);
        case S::Lieside_FacedUpStretch:
            return MarkAndInstall<AnimalLieSide_FacedUpStretch, Side>(pet, continueCnt, param0, f, install);
        // A pet lying on its side keeps that form; any other gets the plain lying stance.
        case S::Lie_Idle: return InstallIdle<Side, Down>(pet, continueCnt, param0, f, install);
    }
}

// ---- sleep --------------------------------------------------------------------------------

void AnimalThinkSleep::ChangeSleepThinkAnimal(engine::GameObject* pet, ThinkState state, int continueCnt, float param0,
                                              ThinkFinishNotify finishNotify) {
    if (NoPet(pet, finishNotify)) return;
    // No mark is set in this dispatch and no idle variant is chosen: the state alone decides the
    // move. As in the other switches, a state without a case would end silently, with no callback.
    switch (state) {
        case ThinkState::Sleep_Side:
            return ChangeSleepThinkAnimal<AnimalSleep_Side>(pet, continueCnt, param0, std::move(finishNotify));
        case ThinkState::Sleep_Facedup:
            return ChangeSleepThinkAnimal<AnimalSleep_Facedup>(pet, continueCnt, param0, std::move(finishNotify));
    }
}

}  // namespace Morvane
