// The ordered actions of AnimalThinkBase: one named action played on the pet while the mind's own
// life is paused (isCalled), cleared when the action's move reports its end.
#include <memory>

#include "engine/Log.h"
#include "pet/mind/AnimalThinkBase.h"
#include "pet/mind/AnimalThinkDispatch.h"
#include "pet/mind/actions/AnimalLieSleepActions.h"
#include "pet/mind/actions/AnimalSitStandActions.h"

namespace Morvane {

// Plays one named action on the pet ahead of whatever the mind would choose itself. An order sets
// isCalled, replaces any order still running and starts DoAction, which has SetOrderedAction pick
// the routine for the action and then awaits it. That routine, an OrderedAction for one move
// class, installs the move, waits for its end and clears isCalled, after which the mind's thinks
// carry on from the stance it left. With _isLoop set, DoAction repeats the same action until the
// flag is cleared or a new order stops it.
void AnimalThinkBase::MakeAnimalTo(EActions action) {
    isCalled = true;
    StopRoutine(_orderRoutine);
    _orderedReaction = engine::Routine();
    if (isActiveAndEnabled()) _orderRoutine = StartRoutine(DoAction(action));
}

// Asks SetOrderedAction for the routine anew on each round, because a finished coroutine cannot be
// run a second time. _isLoop is read after the action has ended, so clearing it lets the current
// round play out and then stops.
engine::Routine AnimalThinkBase::DoAction(EActions action) {
    do {
        if (!SetOrderedAction(action)) {
            // A value without a name is logged as its number, so an action out of range can still
            // be told from the log.
            std::string name = EActionsName(action);
            engine::Log::Info("Miss action " + (name.empty() ? std::to_string(static_cast<int>(action)) : name));
            // Nothing will clear the order: let the mind's own life go on instead of freezing the pet.
            isCalled = false;
            co_return;
        }
        co_await std::move(_orderedReaction);
        // Puts the member back to a plain empty routine after the move, so no used handle stays
        // behind.
        _orderedReaction = engine::Routine();
        // OrderedAction has just cleared the flag; it is raised again so that the mind's own
        // thinks stay paused between two rounds.
        if (_isLoop) isCalled = true;
    } while (_isLoop);
}

// Goes straight to InstallThinkMove with a fixed class, count 1 and parameter 1.0, so neither the
// tables nor the IsChange test of the species takes part, unlike in OnStanceAction.
template <class MoveClass>
engine::Routine AnimalThinkBase::OrderedAction(StanceType stance) {
    // Recorded for the time after the order: LotteryNextStance draws from the table of this stance
    // when the peripheral think goes on.
    _currentStance = stance;
    auto wait = std::make_shared<MoveWait>();
    InstallThinkMove<MoveClass>(gameObject(), 1, 1.0f, PassBack(wait));
    // Must not be pausable. isCalled is raised by this very order, so a pausable wait would end at
    // once and the order would be over before its move was.
    co_await WaitThinkFinish(wait, false);
    isCalled = false;
}

// Stores the routine in _orderedReaction for DoAction to await and tells whether there was one. A
// new action needs a case here, otherwise it falls to the default, which empties the member and
// returns false, and DoAction then drops the order.
bool AnimalThinkBase::SetOrderedAction(EActions action) {
    using A = EActions;
    switch (action) {
        case A::Stand_Idle: _orderedReaction = Stand_Stand(); break;
        case A::Stand_Shake: _orderedReaction = Stand_Shake(); break;
        case A::Stand_Shout: _orderedReaction = Stand_Shout(); break;
        case A::Stand_SmellGround: _orderedReaction = Stand_SmellGround(); break;
        case A::Stand_Sneeze: _orderedReaction = Stand_Sneeze(); break;
        case A::Stand_SpinLeft: _orderedReaction = Stand_SpinLeft(); break;
        case A::Stand_SpinRight: _orderedReaction = Stand_SpinRight(); break;
        case A::Stand_Stamping: _orderedReaction = Stand_Stamp(); break;
        case A::Stand_Stretch: _orderedReaction = Stand_Stretch(); break;
        case A::Stand_TiltHead: _orderedReaction = Stand_TiltHead(); break;
        case A::Sit_Idle: _orderedReaction = Sit_Idle(); break;
        case A::Sit_Beg: _orderedReaction = Sit_Beg(); break;
        case A::Sit_Paw: _orderedReaction = Sit_Paw(); break;
        case A::Sit_PawOther: _orderedReaction = Sit_PawOther(); break;
        case A::Sit_LickBody: _orderedReaction = Sit_Lickbody(); break;
        case A::Sit_LickHand: _orderedReaction = Sit_LickHand(); break;
        case A::Sit_Scratch: _orderedReaction = Sit_Scratch(); break;
        case A::Sit_Shout: _orderedReaction = Sit_Shout(); break;
        case A::Sit_Yawn: _orderedReaction = Sit_Yawn(); break;
        case A::SitSide_Idle: _orderedReaction = SitSide_Idle(); break;
        case A::SitSide_Grooming: _orderedReaction = SitSide_Grooming(); break;
        case A::SitSide_Scratch: _orderedReaction = SitSide_Scratch(); break;
        case A::Lie_Idle: _orderedReaction = Lie_Idle(); break;
        case A::Lie_FacedUp: _orderedReaction = Lie_FacedUp(); break;
        case A::Lie_FacedUpStretch: _orderedReaction = Lie_FacedUpStretch(); break;
        case A::Lie_LickBody: _orderedReaction = Lieside_Lickbody(); break;
        case A::Lie_LickHand: _orderedReaction = Lieside_Lickhand(); break;
        case A::DownC: _orderedReaction = DownC_Idle(); break;
        case A::DownC_Shout: _orderedReaction = DownC_Shout(); break;
        case A::Sleep_Side: _orderedReaction = Sleep_Side(); break;
        case A::Sleep_FacedUp: _orderedReaction = Sleep_Facedup(); break;
        case A::Stand_Touch: _orderedReaction = Stand_Touch(); break;
        case A::Stand_VoiceTilt: _orderedReaction = Anger_VoiceTilt(); break;
        case A::Stand_VoiceDown: _orderedReaction = Anger_VoiceDown(); break;
        case A::Stand_Threat: _orderedReaction = Stand_Threat(); break;
        default: _orderedReaction = engine::Routine(); return false;  // Stand_ExciteIdle, None, Size, out of range
    }
    return true;
}

using S = AnimalThinkBase::StanceType;
// These functions bind each action to its move class and to the stance the mind is left in. The
// stance has to suit the move, as the next draw starts from it. They return the routine of
// OrderedAction without being coroutines themselves.
engine::Routine AnimalThinkBase::Stand_Stand() { return OrderedAction<AnimalThinkStance_Stand>(S::Stand); }
engine::Routine AnimalThinkBase::Stand_Shake() { return OrderedAction<AnimalStand_Shake>(S::Stand); }
engine::Routine AnimalThinkBase::Stand_Shout() { return OrderedAction<AnimalAnger_Shout>(S::Stand); }
engine::Routine AnimalThinkBase::Stand_SmellGround() { return OrderedAction<AnimalStand_SmellGround>(S::Stand); }
engine::Routine AnimalThinkBase::Stand_Sneeze() { return OrderedAction<AnimalStand_Sneeze>(S::Stand); }
engine::Routine AnimalThinkBase::Stand_SpinLeft() { return OrderedAction<AnimalStand_SpinLeft>(S::Stand); }
engine::Routine AnimalThinkBase::Stand_SpinRight() { return OrderedAction<AnimalStand_SpinRight>(S::Stand); }
engine::Routine AnimalThinkBase::Stand_Stamp() { return OrderedAction<AnimalStand_Stamp>(S::Stand); }
engine::Routine AnimalThinkBase::Stand_Stretch() { return OrderedAction<AnimalStand_Stretch>(S::Stand); }
engine::Routine AnimalThinkBase::Stand_TiltHead() { return OrderedAction<AnimalStand_TiltHead>(S::Stand); }
engine::Routine AnimalThinkBase::Sit_Idle() { return OrderedAction<AnimalThinkStance_Sit>(S::Sit); }
engine::Routine AnimalThinkBase::Sit_Beg() { return OrderedAction<AnimalSit_Beg>(S::Sit); }
engine::Routine AnimalThinkBase::Sit_Paw() { return OrderedAction<AnimalSit_Paw>(S::Sit); }
engine::Routine AnimalThinkBase::Sit_PawOther() { return OrderedAction<AnimalSit_PawOther>(S::Sit); }
engine::Routine AnimalThinkBase::Sit_Lickbody() { return OrderedAction<AnimalSit_Lickbody>(S::Sit); }
engine::Routine AnimalThinkBase::Sit_LickHand() { return OrderedAction<AnimalSit_LickHand>(S::Sit); }
engine::Routine AnimalThinkBase::Sit_Scratch() { return OrderedAction<AnimalSit_Scratch>(S::Sit); }
engine::Routine AnimalThinkBase::Sit_Shout() { return OrderedAction<AnimalSit_Shout>(S::Sit); }
engine::Routine AnimalThinkBase::Sit_Yawn() { return OrderedAction<AnimalSit_Yawn>(S::Sit); }
// The SitSide actions have no stance of their own and count as Sit, so the sitting table decides
// what follows them.
engine::Routine AnimalThinkBase::SitSide_Idle() { return OrderedAction<AnimalSitside_Idle>(S::Sit); }
engine::Routine AnimalThinkBase::SitSide_Grooming() { return OrderedAction<AnimalSitside_Grooming>(S::Sit); }
engine::Routine AnimalThinkBase::SitSide_Scratch() { return OrderedAction<AnimalSitside_Scratch>(S::Sit); }
engine::Routine AnimalThinkBase::Lie_Idle() { return OrderedAction<AnimalThinkStance_Lie>(S::Lie); }
engine::Routine AnimalThinkBase::Lie_FacedUp() { return OrderedAction<AnimalLieSide_FacedUp>(S::Lie); }
engine::Routine AnimalThinkBase::Lie_FacedUpStretch() { return OrderedAction<AnimalLieSide_FacedUpStretch>(S::Lie); }
engine::Routine AnimalThinkBase::Lieside_Lickbody() { return OrderedAction<AnimalLieSide_Lickbody>(S::Lie); }
engine::Routine AnimalThinkBase::Lieside_Lickhand() { return OrderedAction<AnimalLieSide_Lickhand>(S::Lie); }
// The DownC actions are likewise counted as Lie.
engine::Routine AnimalThinkBase::DownC_Idle() { return OrderedAction<AnimalThinkStance_DownC_Idle>(S::Lie); }
engine::Routine AnimalThinkBase::DownC_Shout() { return OrderedAction<AnimalThinkStance_DownC_Shout>(S::Lie); }
engine::Routine AnimalThinkBase::Sleep_Side() { return OrderedAction<AnimalSleep_Side>(S::Sleep); }
engine::Routine AnimalThinkBase::Sleep_Facedup() { return OrderedAction<AnimalSleep_Facedup>(S::Sleep); }
engine::Routine AnimalThinkBase::Stand_Touch() { return OrderedAction<AnimalStand_Touch>(S::Stand); }
// Like Stand_Threat and Stand_Shout, these set the Stand stance and leave the mood as it is; the
// very bad mood think depends on the pet's data alone.
engine::Routine AnimalThinkBase::Anger_VoiceTilt() { return OrderedAction<AnimalStand_VoiceTilt>(S::Stand); }
engine::Routine AnimalThinkBase::Anger_VoiceDown() { return OrderedAction<AnimalStand_VoiceDown>(S::Stand); }
engine::Routine AnimalThinkBase::Stand_Threat() { return OrderedAction<AnimalAnger_Threat>(S::Stand); }

}  // namespace Morvane
