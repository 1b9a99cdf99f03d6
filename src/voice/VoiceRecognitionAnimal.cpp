/*
 * Performs commands through one endless routine. OnMatch leaves a command in _targetAction;
 * OnUpdateActionAnimal picks it up, ends whatever the previous command left running, brings the
 * pet into the stance, plays the action and starts its follow-up. The follow-up is a routine of
 * its own, so the command routine is already waiting again and can interrupt it. The table of
 * actions decides stance, animation and follow-up, and each animation step waits for the driver's
 * completion callback in PlayAndWait.
 */
#include "voice/VoiceRecognitionAnimal.h"

#include <algorithm>
#include <memory>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"

namespace Morvane {

namespace {

using Stance = VoiceRecognitionAnimal::PoseStance;
using Follow = VoiceRecognitionAnimal::FollowUp;
using Done = std::function<void()>;
using Call = std::function<void(AnimalAnimationCommon&, Done)>;

// One action's entry. `call` starts the animation and has to pass its Done on to the driver,
// because PlayAndWait waits until that Done has run.
struct ActionRow {
    Stance stance;
    Follow follow;
    Call call;
};

Call Plain(void (AnimalAnimationCommon::*method)(Done)) {
    return [method](AnimalAnimationCommon& d, Done done) { (d.*method)(std::move(done)); };
}

Call Shout(bool jawOnly) {
    return [jawOnly](AnimalAnimationCommon& d, Done done) { d.OnShout(jawOnly, 0.0f, std::move(done)); };
}

Call Lie(int type) {
    return [type](AnimalAnimationCommon& d, Done done) { d.OnLie(type, std::move(done)); };
}

Call Spin(bool reverse) {
    return [reverse](AnimalAnimationCommon& d, Done done) { d.OnSpin(reverse, std::move(done)); };
}

// Tilts the head and shouts with the jaw in the same frame; the first completion ends the wait.
Call VoiceTilt() {
    return [](AnimalAnimationCommon& d, Done done) {
        auto once = std::make_shared<Done>(std::move(done));
        // Both animations get a copy of `first`, and the copies share one Done through the
        // pointer. It is emptied before it runs, so the later completion finds nothing to call.
        auto first = [once] {
            if (*once) std::exchange(*once, nullptr)();
        };
        d.OnTiltHead(first);
        d.OnShout(true, 0.0f, first);
    };
}

using A = AnimalAnimationCommon;

// Actions 0 to 34 in order.
const std::vector<ActionRow>& ActionTable() {
    // The row's position is the action's numeric value, so a row inserted or moved shifts every
    // action after it. The stance column decides the pose, not the action's name: Stand_VoiceDown
    // is played lying down. The table is built on first use and never changes, so row pointers
    // stay valid while a routine waits.
    static const std::vector<ActionRow> table = {
        {Stance::Stand, Follow::None, Plain(&A::OnIdle)},          // Stand_Idle
        {Stance::Stand, Follow::None, Plain(&A::OnShake)},         // Stand_Shake
        {Stance::Stand, Follow::None, Shout(false)},               // Stand_Shout
        {Stance::Stand, Follow::Loop, Plain(&A::OnSmell)},         // Stand_SmellGround
        {Stance::Stand, Follow::None, Plain(&A::OnSneeze)},        // Stand_Sneeze
        {Stance::Stand, Follow::Loop, Spin(true)},                 // Stand_SpinLeft
        {Stance::Stand, Follow::Loop, Spin(false)},                // Stand_SpinRight
        {Stance::Stand, Follow::Loop, Plain(&A::OnStamp)},         // Stand_Stamping
        {Stance::Stand, Follow::None, Plain(&A::OnStretch)},       // Stand_Stretch
        {Stance::Stand, Follow::None, Plain(&A::OnTiltHead)},      // Stand_TiltHead
        {Stance::Sit, Follow::None, Plain(&A::OnSit)},             // Sit_Idle
        {Stance::Sit, Follow::Loop, Plain(&A::OnSitBeg)},          // Sit_Beg
        {Stance::Sit, Follow::Loop, Plain(&A::OnPaw)},             // Sit_Paw
        {Stance::Sit, Follow::Loop, Plain(&A::OnPawOther)},        // Sit_PawOther
        {Stance::Sit, Follow::Loop, Plain(&A::OnLickbody)},        // Sit_LickBody
        {Stance::Sit, Follow::Loop, Plain(&A::OnLickHand)},        // Sit_LickHand
        {Stance::Sit, Follow::None, Plain(&A::OnScratch)},         // Sit_Scratch
        {Stance::Sit, Follow::None, Shout(false)},                 // Sit_Shout
        {Stance::Sit, Follow::None, Plain(&A::OnYawn)},            // Sit_Yawn
        {Stance::Sitside, Follow::None, Plain(&A::OnSitSide)},     // SitSide_Idle
        {Stance::Sitside, Follow::None, Plain(&A::OnGrooming)},    // SitSide_Grooming
        {Stance::Sitside, Follow::None, Plain(&A::OnScratch)},     // SitSide_Scratch
        {Stance::Down, Follow::None, Lie(0)},                      // Lie_Idle
        {Stance::Facedup, Follow::None, Plain(&A::OnFacedup)},     // Lie_FacedUp
        {Stance::Facedup, Follow::Wiggle, Plain(&A::OnFacedup)},   // Lie_FacedUpStretch
        {Stance::Down, Follow::Loop, Plain(&A::OnLickbody)},       // Lie_LickBody
        {Stance::Down, Follow::Loop, Plain(&A::OnLickHand)},       // Lie_LickHand
        {Stance::DownC, Follow::None, Lie(2)},                     // DownC
        {Stance::DownC, Follow::None, Shout(false)},               // DownC_Shout
        {Stance::Sleep, Follow::None, Plain(&A::OnSleep)},         // Sleep_Side
        {Stance::Facedup, Follow::None, Plain(&A::OnFacedup)},     // Sleep_FacedUp
        {Stance::Stand, Follow::None, Plain(&A::OnTouch)},         // Stand_Touch
        {Stance::Stand, Follow::None, VoiceTilt()},                // Stand_VoiceTilt
        {Stance::Down, Follow::None, Shout(true)},                 // Stand_VoiceDown
        {Stance::Excite, Follow::Loop, Plain(&A::OnThreat)},       // Stand_Threat
    };
    return table;
}

const ActionRow* RowOf(EActions action) {
    const int i = static_cast<int>(action);
    const auto& table = ActionTable();
    // The sign is tested before the cast to size_t, which would turn a negative value into a huge
    // index. With 35 rows, 34 is the last value that finds one; 35 gives null.
    return i >= 0 && i < static_cast<int>(table.size()) ? &table[static_cast<size_t>(i)] : nullptr;
}

// The pose that OnControlPoseStance plays before an action and that OnLoopFinish returns to. A new
// stance needs a case here, or it falls through to the standing idle.
Call BasePoseCall(Stance stance) {
    switch (stance) {
        case Stance::Stand: return Plain(&A::OnIdle);
        case Stance::Excite: return Plain(&A::OnIdleExcite);
        case Stance::Sit: return Plain(&A::OnSit);
        case Stance::Sitside: return Plain(&A::OnSitSide);
        case Stance::Down: return Lie(0);
        case Stance::DownC: return Lie(2);
        case Stance::Sleep: return Plain(&A::OnSleep);
        case Stance::Facedup: return Plain(&A::OnFacedup);
    }
    return Plain(&A::OnIdle);
}

bool PassesThroughStand(Stance stance) { return stance == Stance::Excite || stance == Stance::Sitside; }

// A wiggle speed in [1.5, 2] with the given sign (0: a random one).
float WiggleSpeed(int sign) {
    // The speed is drawn as a positive size first and signed afterwards, so a draw of 1.7 with
    // sign -1 gives -1.7.
    float speed = engine::Random::Range(VoiceRecognitionAnimal::kWiggleSpeedMin, VoiceRecognitionAnimal::kWiggleSpeedMax);
    if (sign == 0) sign = engine::Random::Range(-1.0f, 1.0f) < 0.0f ? -1 : 1;
    return speed * static_cast<float>(sign);
}

}  // namespace

VoiceRecognitionAnimal::PoseStance VoiceRecognitionAnimal::StanceOf(EActions action) {
    const ActionRow* row = RowOf(action);
    return row ? row->stance : PoseStance::Stand;
}

VoiceRecognitionAnimal::FollowUp VoiceRecognitionAnimal::FollowUpOf(EActions action) {
    const ActionRow* row = RowOf(action);
    return row ? row->follow : FollowUp::None;
}

void VoiceRecognitionAnimal::OnStart() {}

// Both halves are guarded on their own, so a repeated call neither registers a second listener nor
// starts a second command routine beside the first.
void VoiceRecognitionAnimal::SetVoiceRecognitionAnimal() {
    if (!_listening) {
        EventNotifier::AddListener(EventNotifier::Type::Voice_OnActionMatch,
                                   EventNotifier::WeakDelegate::Bind(this, &VoiceRecognitionAnimal::OnMatch));
        _listening = true;
    }
    if (!_cycle.IsRunning()) _cycle = StartRoutine(OnUpdateActionAnimal());
}

void VoiceRecognitionAnimal::OnMatch(const std::any& arg) {
    // The pointer form of any_cast gives null for an argument of another type instead of throwing.
    // A target that is still set means a command is being carried out, and the new one is dropped
    // here.
    const EActions* action = std::any_cast<EActions>(&arg);
    if (!action || _targetAction != EActions::None) return;
    _targetAction = *action;
}

void VoiceRecognitionAnimal::StopListening() {
    if (!_listening) return;
    // Names the same object and method as the registration in SetVoiceRecognitionAnimal; the two
    // have to change together.
    EventNotifier::RemoveListener(EventNotifier::Type::Voice_OnActionMatch,
                                  EventNotifier::WeakDelegate::Bind(this, &VoiceRecognitionAnimal::OnMatch));
    _listening = false;
}

// Covers a pet move destroyed without OnStopAndLeave; after a normal leave the flag is already
// down and this does nothing.
void VoiceRecognitionAnimal::OnDestroy() { StopListening(); }

// Without a driver this ends before `call` runs, which is why the callers' lambdas can use
// _animalAnimation without a test of their own.
engine::Routine VoiceRecognitionAnimal::PlayAndWait(std::function<void(std::function<void()>)> call) {
    AnimalAnimationCommon* driver = _animalAnimation.get();
    if (!driver || !call) co_return;
    // The flag is shared because the driver may still hold the callback after this routine has
    // been stopped; a plain local would be gone by then. A call that completes at once has set it
    // before the wait begins.
    auto done = std::make_shared<bool>(false);
    call([done] { *done = true; });
    auto reached = [done] { return *done; };
    co_await engine::WaitUntil(reached);
}

engine::Routine VoiceRecognitionAnimal::PlayBasePose(PoseStance stance) {
    auto play = [this, call = BasePoseCall(stance)](Done done) { call(*_animalAnimation.get(), std::move(done)); };
    co_await PlayAndWait(play);
}

engine::Routine VoiceRecognitionAnimal::OnUpdateActionAnimal() {
    for (;;) {
        // Clearing the target is what lets OnMatch accept again. It happens only after the
        // previous pose and action have completed, but while a follow-up may still be running.
        _targetAction = EActions::None;
        while (_targetAction == EActions::None) co_await engine::NextFrame();
        const EActions action = _targetAction;
        // The follow-up is stopped before its finish step runs; the other way round, the wiggle
        // could write its values again after they were reset.
        if (_additionUpdate.IsRunning() || _additionUpdate.IsParked()) StopRoutine(_additionUpdate);
        _additionUpdate = engine::RoutineHandle();
        if (auto finish = std::exchange(_additionFinish, nullptr)) finish();
        _pendingFollowUp = FollowUp::None;
        co_await OnControlPoseStance(action);
        co_await OnCallAction(action);
        // Taking the value out also resets it, so a follow-up starts once for each action. It is
        // not awaited: the loop goes straight back to waiting for a command.
        switch (std::exchange(_pendingFollowUp, FollowUp::None)) {
            case FollowUp::Loop: _additionUpdate = StartRoutine(OnLoopAction(kLoopSeconds)); break;
            case FollowUp::Wiggle: _additionUpdate = StartRoutine(OnSleepBodyAction()); break;
            case FollowUp::None: break;
        }
    }
}

engine::Routine VoiceRecognitionAnimal::OnControlPoseStance(EActions action) {
    const PoseStance next = StanceOf(action);
    // The flag is still set when a command cut a loop short. The old stance's base pose is then
    // played first, before _currentStance changes.
    if (_isLoopingAction) co_await OnLoopFinish();
    // From Sit_Paw to Stand_Threat, for example, the pet plays sit, standing idle, excited idle
    // and then the threat. Side-sitting to side-sitting skips the standing idle, as the stance
    // stays the same.
    if (_currentStance != next && (PassesThroughStand(_currentStance) || PassesThroughStand(next))) {
        _currentStance = next;
        co_await PlayBasePose(PoseStance::Stand);
    }
    _currentStance = next;
    co_await PlayBasePose(next);
}

engine::Routine VoiceRecognitionAnimal::OnCallAction(EActions action) {
    // A missing row leaves _pendingFollowUp at None, so the pet stays in the standing pose that
    // StanceOf gave it.
    const ActionRow* row = RowOf(action);
    if (!row) {
        engine::Log::Info("VoiceRecognitionAnimal: no action for " + std::to_string(static_cast<int>(action)));
        co_return;
    }
    engine::Log::Info("VoiceRecognitionAnimal: performs " + EActionsName(action));
    auto play = [this, call = row->call](Done done) { call(*_animalAnimation.get(), std::move(done)); };
    co_await PlayAndWait(play);
    // Set only after the action has completed; OnUpdateActionAnimal reads it as soon as this
    // routine returns.
    _pendingFollowUp = row->follow;
}

// Starts no animation until the time is up: at 0.02 s a frame, 5 seconds take about 250 passes. A
// stop midway leaves _isLoopingAction set, which tells OnControlPoseStance to settle the pet.
engine::Routine VoiceRecognitionAnimal::OnLoopAction(float time) {
    _isLoopingAction = true;
    while (time > 0.0f) {
        time -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    co_await OnLoopFinish();
}

engine::Routine VoiceRecognitionAnimal::OnLoopFinish() {
    co_await PlayBasePose(_currentStance);
    // Cleared only after the pose has completed, so a command that interrupts the settling makes
    // OnControlPoseStance play it again.
    _isLoopingAction = false;
}

engine::Routine VoiceRecognitionAnimal::OnSleepBodyAction() {
    engine::Animator* animator = _myAnimator.get();
    // Starts from the animator's present values so that the body does not jump.
    float values[2] = {animator ? animator->GetFloat("TouchBodyLR") : 0.0f,
                       animator ? animator->GetFloat("TouchBodyFB") : 0.0f};
    float speeds[2] = {WiggleSpeed(0), WiggleSpeed(0)};
    engine::Ref<engine::Animator> ref = animator;
    // The loop below has no end of its own, so the reset is left for whoever stops the routine:
    // the next command or OnStopAndLeave.
    _additionFinish = [ref] {
        if (engine::Animator* a = ref.get()) {
            a->SetFloat("TouchBodyLR", 0.0f);
            a->SetFloat("TouchBodyFB", 0.0f);
        }
    };
    for (;;) {
        for (int axis = 0; axis < 2; ++axis) {
            // Each axis swings on its own. From 0.85 at speed 2, a frame of 0.1 s gives 1.05: past
            // 0.9, so it is held at 1 and gets a new speed between -2 and -1.5.
            values[axis] += speeds[axis] * engine::Time::deltaTime();
            if (values[axis] < -kWiggleTurn) {
                values[axis] = std::max(values[axis], -1.0f);
                speeds[axis] = WiggleSpeed(1);
            } else if (values[axis] > kWiggleTurn) {
                values[axis] = std::min(values[axis], 1.0f);
                speeds[axis] = WiggleSpeed(-1);
            }
        }
        if (engine::Animator* a = ref.get()) {
            a->SetFloat("TouchBodyLR", values[0]);
            a->SetFloat("TouchBodyFB", values[1]);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine VoiceRecognitionAnimal::OnStopAndLeave() {
    // No further command runs on a pet that is being handed on.
    StopRoutine(_cycle);
    // The follow-up goes before the idle pose starts, so neither a wiggle nor a settling loop
    // plays against it.
    StopRoutine(_additionUpdate);
    if (auto finish = std::exchange(_additionFinish, nullptr)) finish();
    if (_animalAnimation) co_await PlayAndWait([this](Done done) { _animalAnimation->OnIdle(std::move(done)); });
    // A command announced during the idle can still reach OnMatch, but the stopped cycle no longer
    // reads it. Listening ends before the notification lets the next move take over.
    StopListening();
    if (_leaveNotify) _leaveNotify();
}

}  // namespace Morvane
