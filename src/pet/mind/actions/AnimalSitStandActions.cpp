/*
 * Supplies the acting part that the sit and stand stances await between their entry pose and their
 * report. Most members hand one driver call to RepeatPlay, which waits for its completion in each
 * repetition. The held ones go through HeldAction and share `_isAction` with the leave decision,
 * while the voice ones bypass the animation driver and call the view component's event receiver.
 * Several functions here are not coroutines themselves: they build a routine and return it for the
 * stance to run.
 */
#include "pet/mind/actions/AnimalSitStandActions.h"

#include <glm/vec3.hpp>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/animation/AnimationEventRegistry.h"

namespace Morvane {

namespace {

using Action = AnimalAnimationCommon::Action;

void Sit(AnimalAnimationCommon& d, Action done) { d.OnSit(std::move(done)); }
void Idle(AnimalAnimationCommon& d, Action done) { d.OnIdle(std::move(done)); }

// The pet's view component takes the voice as it takes a clip's voice event ("VoiceFromState");
// a pet without one has no receiver and stays silent.
std::function<void()> VoiceOf(engine::GameObject& pet, const char* voice) {
    // The lookup happens once, and the returned call keeps its own copies of receiver and event.
    // The component reference is tested again at each call, because the call is used over many
    // frames.
    engine::Component* controller = pet.GetComponent("AnimalController");
    auto found = engine::AnimationEventRegistry::Find("AnimalController", "VoiceFromState");
    if (!controller || !found.receiver) return [] {};
    engine::Ref<engine::Component> target(controller);
    engine::AnimationEventRegistry::Receiver receiver = *found.receiver;
    engine::AnimationEvent event;
    event.functionName = "VoiceFromState";
    event.stringParameter = voice;
    return [target, receiver, event] {
        if (target) receiver(*target, event);
    };
}

}  // namespace

// ---- front sit

engine::Routine AnimalSit_Beg::OnSitActionInternal() { return RepeatPlay(&AnimalAnimationCommon::OnSitBeg); }
engine::Routine AnimalSit_Paw::OnSitActionInternal() { return RepeatPlay(&AnimalAnimationCommon::OnPaw); }
engine::Routine AnimalSit_PawOther::OnSitActionInternal() { return RepeatPlay(&AnimalAnimationCommon::OnPawOther); }
engine::Routine AnimalSit_LickHand::OnSitActionInternal() { return RepeatPlay(&AnimalAnimationCommon::OnLickHand); }
engine::Routine AnimalSit_Scratch::OnSitActionInternal() { return RepeatPlay(&AnimalAnimationCommon::OnScratch); }
engine::Routine AnimalSit_Yawn::OnSitActionInternal() { return RepeatPlay(&AnimalAnimationCommon::OnYawn); }

engine::Routine AnimalSit_Shout::OnSitActionInternal() {
    // OnShout takes more arguments than the callback, so it needs a lambda where other members
    // pass a plain member pointer.
    return RepeatPlay([](AnimalAnimationCommon& d, Action done) { d.OnShout(false, 10.0f, std::move(done)); });
}

engine::Routine AnimalSit_Lickbody::OnSitActionInternal() {
    return Repeat([this] { return HeldAction(_isAction, &AnimalAnimationCommon::OnLickbody, 2.0f, 3.0f, Sit); });
}

// The inherited leave would go straight to the standing idle; this one first returns to the sit
// when the licking pose is on, and skips the idle when the stance is kept.
engine::Routine AnimalSit_Lickbody::OnStopAndLeave() { return LeaveFromAction(_isAction, Sit); }

// ---- side sit

engine::Routine AnimalSitside_Idle::OnSitActionInternal() { return RepeatPlay(&AnimalAnimationCommon::OnSitSide); }
engine::Routine AnimalSitside_Scratch::OnSitActionInternal() { return RepeatPlay(&AnimalAnimationCommon::OnScratch); }
engine::Routine AnimalSitside_Grooming::OnSitActionInternal() { return RepeatPlay(&AnimalAnimationCommon::OnGrooming); }

// ---- stand

engine::Routine AnimalStand_SmellGround::OnStandActionInternal() {
    // No leave of its own is needed: the inherited one plays the same idle that ends this hold.
    return Repeat([this] { return HeldAction(_isAction, &AnimalAnimationCommon::OnSmell, 2.0f, 3.0f, Idle); });
}

engine::Routine AnimalStand_Stamp::OnStandActionInternal() {
    return Repeat([this] { return HeldAction(_isAction, &AnimalAnimationCommon::OnStamp, 1.0f, 1.5f, Idle); });
}

engine::Routine AnimalStand_Stretch::OnStandActionInternal() { return RepeatPlay(&AnimalAnimationCommon::OnStretch); }
engine::Routine AnimalStand_Sneeze::OnStandActionInternal() { return RepeatPlay(&AnimalAnimationCommon::OnSneeze); }
engine::Routine AnimalStand_TiltHead::OnStandActionInternal() { return RepeatPlay(&AnimalAnimationCommon::OnTiltHead); }

engine::Routine AnimalStand_SpinLeft::OnStandActionInternal() {
    return RepeatPlay([](AnimalAnimationCommon& d, Action done) { d.OnSpin(false, std::move(done)); });
}

engine::Routine AnimalStand_SpinRight::OnStandActionInternal() {
    return RepeatPlay([](AnimalAnimationCommon& d, Action done) { d.OnSpin(true, std::move(done)); });
}

engine::Routine AnimalStand_Shake::OnStandActionInternal() {
    // One repetition is two shakes, so a count of 2 gives four. The routine reaches `this` through
    // the lambda, which must therefore outlive it; Repeat keeps the lambda in its own frame.
    return Repeat([this]() -> engine::Routine {
        co_await Play(&AnimalAnimationCommon::OnShake);
        co_await engine::WaitSeconds(engine::Random::Range(0.0f, 0.05f));
        co_await Play(&AnimalAnimationCommon::OnShake);
    });
}

engine::Routine AnimalStand_Touch::OnStandActionInternal() {
    // The neck routine runs beside the repetitions, and the handle keeps a second one from being
    // started.
    if (!_neckRoutine) _neckRoutine = StartRoutine(OnNeckGround());
    return Repeat([this]() -> engine::Routine {
        // Here the flag only pauses the neck routine during a nudge; this class does not consult
        // it when asked to leave.
        _isAction = true;
        co_await Play(&AnimalAnimationCommon::OnTouch);
        _isAction = false;
    });
}

engine::Routine AnimalStand_Touch::OnNeckGround() {
    while (true) {
        // The neck call is renewed each frame. Unlike Play, this loop does not wait for a driver,
        // so it has to test for one.
        if (!_isAction && _animalAnimation) _animalAnimation->DoNeck(glm::vec3(0.0f, 1.0f, 0.0f));
        co_await engine::NextFrame();
    }
}

engine::Routine AnimalStand_VoiceTilt::OnStandActionInternal() {
    // The voice call is prepared once, when the lambda is made, and reused for each repetition.
    // The empty routine has nothing to wait for, so the pause in Repeat alone spaces the calls.
    return Repeat([voice = VoiceOf(*gameObject(), "TiltHead")] {
        voice();
        return engine::Routine();
    });
}

engine::Routine AnimalStand_VoiceDown::OnStandActionInternal() {
    return Repeat([voice = VoiceOf(*gameObject(), "DownB")] {
        voice();
        return engine::Routine();
    });
}

// ---- excited stand

engine::Routine AnimalAnger_Threat::OnStandActionInternal() { return RepeatPlay(&AnimalAnimationCommon::OnThreat); }

engine::Routine AnimalAnger_Shout::OnStandActionInternal() {
    return Repeat([this]() -> engine::Routine {
        // The integer range leaves out its upper end, so this draws 1 or 2. The gap follows the
        // last shout too, before the excited idle.
        for (int combo = engine::Random::Range(1, 3); combo > 0; --combo) {
            co_await Play([](AnimalAnimationCommon& d, Action done) { d.OnShout(false, 0.0f, std::move(done)); });
            co_await engine::WaitSeconds(engine::Random::Range(0.1f, 0.15f));
            co_await engine::NextFrame();
        }
        co_await Play(&AnimalAnimationCommon::OnIdleExcite);
    });
}

}  // namespace Morvane
