/*
 * Turns requests for pet actions into animator triggers, and blends neck, jaw, face, tail and leg
 * parameters on top of the playing clip. An action sets its trigger and a routine waits until the
 * layer rests in an expected state, then calls back; the newest trigger name is shared, so a later
 * action releases an earlier wait. The Do methods collect requests between frames, and four
 * endless routines started in Start average them, move the parameters towards them in limited
 * steps and clear the counts. Update sets the play speed registered for the current base-layer
 * state.
 */
#include "pet/body/animation/AnimalAnimationCommon.h"

#include <algorithm>
#include <cmath>

#include "core/AngleLimitter.h"
#include "core/ObjectSort.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Time.h"

namespace Morvane {

namespace {

int Hash(const std::string& name) { return engine::Animator::StringToHash(name); }

std::vector<int> Hashes(const std::vector<std::string>& names) {
    std::vector<int> out;
    for (const std::string& n : names) out.push_back(Hash(n));
    return out;
}

}  // namespace

// ---- lifecycle -----------------------------------------------------------------------------

void AnimalAnimationCommon::Awake() { _myAnimator = GetComponent<engine::Animator>(); }

void AnimalAnimationCommon::Start() {
    _myAnimator = GetComponent<engine::Animator>();
    // The handles are kept so that OnEnable can take the same four routines up again.
    _controlList.clear();
    _controlList.push_back(StartRoutine(NeckControl()));
    _controlList.push_back(StartRoutine(JawControl()));
    _controlList.push_back(StartRoutine(FeelingControl()));
    _controlList.push_back(StartRoutine(LegControl()));
}

void AnimalAnimationCommon::OnEnable() {
    // Continues just the controls that are parked. Before Start has run the list is empty and
    // nothing happens.
    for (engine::RoutineHandle& control : _controlList)
        if (control.IsParked()) StartRoutine(control);
}

void AnimalAnimationCommon::Update() { ApplyPlaySpeed(); }

// Reads x alone, so it describes the whole model only when the scale is the same on all axes.
float AnimalAnimationCommon::ModelScale() const { return transform()->lossyScale().x; }

void AnimalAnimationCommon::SetFloat(const char* name, float value) {
    if (engine::Animator* a = _myAnimator.get()) a->SetFloat(name, value);
}

// Needs a live animator, which the callers check first. During a transition the current state is
// still the one being left, so callers also rule out a transition before they trust the answer.
bool AnimalAnimationCommon::InAnyState(int layer, const std::vector<int>& stateHashes) const {
    int current = _myAnimator->GetCurrentAnimatorStateInfo(layer).shortNameHash;
    return std::find(stateHashes.begin(), stateHashes.end(), current) != stateHashes.end();
}

// ---- the trigger routine and the waits ----------------------------------------------------------

void AnimalAnimationCommon::Trigger(const char* layer, std::string trigger, std::vector<std::string> states,
                                    Action finishNotify) {
    engine::Log::Info(gameObject()->name() + " AnimationTrigger : " + trigger);
    // Reserved before the routine starts. An older routine with another trigger sees the change at
    // its next check outside a transition and gives up its wait.
    _reservedTrigger = trigger;
    // An index of -1 lets the routine skip the wait and go straight to the callback.
    int layerIndex = _myAnimator ? _myAnimator->GetLayerIndex(layer) : -1;
    if (_myAnimator && layerIndex < 0) engine::Log::Warning("AnimalAnimationCommon: no layer " + std::string(layer));
    StartRoutine(TriggerRoutine(layerIndex, std::move(trigger), Hashes(states), std::move(finishNotify)));
}

// Sets the trigger and waits until the layer rests in one of the states. finishNotify also runs
// when another trigger took over, the layer is missing or the animator is gone, so it means that
// the wait is over and not that the state was reached.
engine::Routine AnimalAnimationCommon::TriggerRoutine(int layer, std::string trigger, std::vector<int> states,
                                                      Action finishNotify) {
    if (engine::Animator* a = _myAnimator.get(); a && layer >= 0) {
        a->SetTrigger(trigger);
        // Gives the animator a frame to react. Shake, for example, waits for Idle, where the pet
        // may already be; checked at once, the action would count as finished before it began.
        co_await engine::NextFrame();
        while ((a = _myAnimator.get())) {
            // Nothing is decided during a transition, because the state being left could be
            // mistaken for the one awaited.
            if (!a->IsInTransition(layer)) {
                if (InAnyState(layer, states) || _reservedTrigger != trigger) break;
                // Asking again lets a path go on through several states that each consume the same
                // trigger.
                if (!a->GetTrigger(trigger)) a->SetTrigger(trigger);  // consumed on the way: ask again
            }
            co_await engine::NextFrame();
        }
        // A trigger still set would stay pending and could start the action again later.
        if (a) a->ResetTrigger(trigger);
    }
    // Clears the name only if no newer trigger has replaced it. This comes before the callback,
    // because a callback that asks for the same trigger again would otherwise lose its
    // reservation.
    if (_reservedTrigger == trigger) _reservedTrigger.clear();
    if (finishNotify) finishNotify();
}

// Reports twice: finishNotify on arrival in the state, awayNotify once the pet has left it. If
// another trigger took over and the state was never reached, WaitAway ends as soon as the layer
// rests elsewhere, so awayNotify still comes.
void AnimalAnimationCommon::AwayTrigger(std::string trigger, std::string state, Action finishNotify, Action awayNotify) {
    Trigger(std::move(trigger), {state}, [this, state, finishNotify, awayNotify] {
        if (finishNotify) finishNotify();
        if (awayNotify) WaitAway(state, awayNotify);
    });
}

void AnimalAnimationCommon::WaitAway(const std::string& state, Action finishNotify) {
    WaitAway(std::vector<std::string>{state}, std::move(finishNotify));
}

void AnimalAnimationCommon::WaitAway(std::vector<std::string> states, Action finishNotify) {
    StartRoutine(WaitAwayRoutine(Hashes(states), false, std::move(finishNotify)));
}

void AnimalAnimationCommon::WaitIdle(Action finishNotify) {
    // Sets no trigger; it just watches for the pet to come to rest in Idle by other means.
    StartRoutine(WaitAwayRoutine({Hash("Idle")}, true, std::move(finishNotify)));
}

// untilIn: wait until the base layer rests in one of the states; otherwise until it is out of them.
engine::Routine AnimalAnimationCommon::WaitAwayRoutine(std::vector<int> states, bool untilIn, Action finishNotify) {
    while (engine::Animator* a = _myAnimator.get()) {
        int layer = a->GetLayerIndex(kBaseLayer);
        // Comparing with untilIn serves both waits. Waiting to leave Turn, the check is true ==
        // false while Turn plays and false == false once Idle is reached, which ends the loop. A
        // missing base layer ends it too.
        if (layer < 0 || (!a->IsInTransition(layer) && InAnyState(layer, states) == untilIn)) break;
        co_await engine::NextFrame();
    }
    if (finishNotify) finishNotify();
}

// ---- actions ----------------------------------------------------------------------------------

void AnimalAnimationCommon::OnIdle(Action f) { Trigger("ToIdle", {"Idle"}, std::move(f)); }
void AnimalAnimationCommon::OnIdleExcite(Action f) { Trigger("ToIdleExcite", {"IdleExcite_Idle"}, std::move(f)); }
// f runs when the turn begins to play, away when it is over.
void AnimalAnimationCommon::OnTurn(Action f, Action away) { AwayTrigger("Turn", "Turn", std::move(f), std::move(away)); }
void AnimalAnimationCommon::OnHind(Action f) { Trigger("ToStanding", {"Standing"}, std::move(f)); }
void AnimalAnimationCommon::OnSit(Action f) { Trigger("ToSit", {"Blend_Sit"}, std::move(f)); }
void AnimalAnimationCommon::OnSitSide(Action f) { Trigger("ToSitSide", {"SitSide_Idle"}, std::move(f)); }

// Type 2 is DownC and type 1 is DownB; any other value falls back to DownA.
void AnimalAnimationCommon::OnLie(int type, Action f) {
    if (type == 2) return Trigger("ToDownC", {"Blend_DownC"}, std::move(f));
    if (type != 1) return Trigger("ToDownA", {"DownA"}, std::move(f));
    // DownB is reached by way of DownA, so the second trigger is sent from the callback of the
    // first, and f is passed on to run after the second.
    Trigger("ToDownA", {"DownA"}, [this, f] { Trigger("ToDownB", {"DownB"}, f); });
}

void AnimalAnimationCommon::OnLieSide(Action f) { Trigger("ToDownSideA", {"DownSideA_Idle"}, std::move(f)); }
void AnimalAnimationCommon::OnSleep(Action f) { Trigger("ToSleep", {"Blend_Sleep"}, std::move(f)); }
void AnimalAnimationCommon::OnFacedup(Action f) { Trigger("ToLieFacedUp", {"LieFacedUp"}, std::move(f)); }

// A stretch played from lying on the back; the caller goes on once it is over.
void AnimalAnimationCommon::OnFacedUpStretch(Action f) {
    // f is passed as the away callback, so that it runs after the stretch and not at its start. An
    // empty f becomes an action that does nothing, because AwayTrigger would skip the second wait
    // without one.
    AwayTrigger("ToLieFacedUpStretch", "LieFacedUp_Stretch", nullptr, f ? std::move(f) : Action([] {}));
}

void AnimalAnimationCommon::OnShout(bool jawOnly, float angle, Action f) {
    // The jaw-only shout sets its trigger directly and reserves nothing, so a move in progress
    // keeps its wait. The angle is not used and f runs at once, without waiting for the shout.
    if (jawOnly) {
        engine::Log::Info(gameObject()->name() + " AnimationTrigger : AddShout");
        if (engine::Animator* a = _myAnimator.get()) a->SetTrigger("AddShout");
        if (f) f();
        return;
    }
    // Parameters are set before the trigger, here and in the actions below, so that the new state
    // finds them in place.
    SetFloat("TurnDirection", angle);
    // A shout can end in several postures, and whichever of these states comes to rest first ends
    // the wait.
    Trigger("Shout", {"Idle", "Blend_Sit", "IdleExcite_Shout", "IdleExcite_Shout2", "Blend_DownC"}, std::move(f));
}

void AnimalAnimationCommon::OnThreat(Action f) { Trigger("Threat", {"IdleExcite_Idle"}, std::move(f)); }
void AnimalAnimationCommon::OnAppeal(Action f) { Trigger("Appeal", {"Standing"}, std::move(f)); }
void AnimalAnimationCommon::OnLickWall(Action f) { Trigger("ToLickWall", {"Standing_LickWall"}, std::move(f)); }
// The awaited state is Idle, so f runs when the pet rests again and not when the shake begins.
// Stretch, TouchObj and Surprised work the same way.
void AnimalAnimationCommon::OnShake(Action f) { Trigger("Shake", {"Idle"}, std::move(f)); }
void AnimalAnimationCommon::OnScratch(Action f) { Trigger("Scratch", {"Blend_Sit", "SitSide_Idle"}, std::move(f)); }

void AnimalAnimationCommon::OnLickbody(Action f) {
    // One trigger serves two postures, and the state reached depends on whether the pet sits or
    // lies on its side.
    Trigger("ToLickBody", {"Sit_LickBody_Idle", "DownSideA_LickBody_Idle"}, std::move(f));
}

void AnimalAnimationCommon::OnGrooming(Action f) { Trigger("Grooming", {"SitSide_Idle"}, std::move(f)); }

void AnimalAnimationCommon::OnLickHand(Action f) {
    Trigger("ToLickHand", {"Sit_LickHand_Idle", "DownSideA_LickHand_Idle", "DownA_LickHand_Idle"}, std::move(f));
}

void AnimalAnimationCommon::OnStretch(Action f) { Trigger("Stretch", {"Idle"}, std::move(f)); }
// WalkRunStart counts as an end too, so a pet that walks off does not leave the caller waiting.
void AnimalAnimationCommon::OnTiltHead(Action f) { Trigger("TiltHead", {"Idle", "WalkRunStart"}, std::move(f)); }
void AnimalAnimationCommon::OnSneeze(Action f) { Trigger("Sneeze", {"Idle", "WalkRunStart"}, std::move(f)); }
void AnimalAnimationCommon::OnHowl(Action f) { Trigger("ToHowl", {"Idle_Howl_Idle", "Sit_Howl_Idle"}, std::move(f)); }
void AnimalAnimationCommon::OnStamp(Action f) { Trigger("ToStamp", {"Idle_Stamp_Idle"}, std::move(f)); }
void AnimalAnimationCommon::OnTouch(Action f) { Trigger("TouchObj", {"Idle"}, std::move(f)); }
void AnimalAnimationCommon::OnYawn(Action f) { Trigger("Yawn", {"Blend_Sit", "DownA"}, std::move(f)); }
void AnimalAnimationCommon::OnSmell(Action f) { Trigger("ToSmell", {"Smell"}, std::move(f)); }

void AnimalAnimationCommon::OnEat(bool excite, Action f) {
    // Trigger and state share one stem: with excite the trigger is "ToEatExcite" and the state
    // "EatExcite".
    std::string state = excite ? "EatExcite" : "Eat";
    Trigger("To" + state, {state}, std::move(f));
}

void AnimalAnimationCommon::OnDrink(Action f) { Trigger("ToDrink", {"Drink"}, std::move(f)); }
void AnimalAnimationCommon::OnDig(Action f) { Trigger("ToDig", {"Dig"}, std::move(f)); }

void AnimalAnimationCommon::OnPee(bool right, bool female, Action f) {
    // female is tested first, so right has no effect for a female.
    std::string state = female ? "PeeFemale" : right ? "PeeRight" : "PeeLeft";
    Trigger("To" + state, {state}, std::move(f));
}

void AnimalAnimationCommon::OnJump(bool high, float highValue, Action f, Action away) {
    // A low jump writes 0 and ignores highValue, which also clears the height left by an earlier
    // high jump.
    SetFloat("JumpHeight", high ? highValue : 0.0f);
    std::string name = high ? "JumpHigh" : "JumpLow";
    AwayTrigger(name, name, std::move(f), std::move(away));
}

void AnimalAnimationCommon::OnPickup(Action f, Action away) {
    AwayTrigger("PickUp", "Idle_PickUp", std::move(f), std::move(away));
}

void AnimalAnimationCommon::OnSpin(bool reverse, Action f) {
    // LeftRight is shared with the cat window jump and the rub, so each of them writes its own
    // side before its trigger.
    SetFloat("LeftRight", reverse ? -1.0f : 1.0f);
    Trigger("ToSpin", {"Idle_Spin"}, std::move(f));
}

void AnimalAnimationCommon::OnPaw(Action f) { Trigger("Paw", {"Sit_Paw"}, std::move(f)); }
void AnimalAnimationCommon::OnPawOther(Action f) { Trigger("PawOther", {"Sit_PawOther"}, std::move(f)); }
void AnimalAnimationCommon::OnSitBeg(Action f) { Trigger("ToBeg", {"Sit_Beg_Idle"}, std::move(f)); }

void AnimalAnimationCommon::OnJumpUp(Action f) {
    // SizeOfBody is shared by the jump, smell and slide actions. Each one writes it anew, as the
    // last value may come from OnSmellObject with a scale of the caller's choice.
    SetFloat("SizeOfBody", ModelScale());
    Trigger("JumpUp", {"JumpUp"}, std::move(f));
}

void AnimalAnimationCommon::OnJumpDown(Action f) {
    SetFloat("SizeOfBody", ModelScale());
    Trigger("JumpDown", {"JumpDown"}, std::move(f));
}

void AnimalAnimationCommon::OnJumpHurdle(Action f, Action away) {
    SetFloat("SizeOfBody", ModelScale());
    AwayTrigger("JumpHurdle", "JumpHurdle", std::move(f), std::move(away));
}

void AnimalAnimationCommon::OnSmellObject(Action f) { OnSmellObject(ModelScale(), std::move(f)); }

void AnimalAnimationCommon::OnSmellObject(float scale, Action f) {
    SetFloat("SizeOfBody", scale);
    Trigger("Smell", {"Idle"}, std::move(f));
}

void AnimalAnimationCommon::OnSurprised(Action f) { Trigger("Surprised", {"Idle"}, std::move(f)); }
void AnimalAnimationCommon::OnSitPlay(Action f) { Trigger("ToSitPlay", {"SitPlay"}, std::move(f)); }
void AnimalAnimationCommon::OnAttack(Action f) { Trigger("Attack", {"SitPlayAttack", "SitPlayAttack2"}, std::move(f)); }

void AnimalAnimationCommon::OnCatTowerUp(Action f, Action away) {
    AwayTrigger("CatJumpUp1", "Cat_CatTower_JumpUp1", std::move(f), std::move(away));
}

void AnimalAnimationCommon::OnCatTowerDown(int step, Action f, Action away) {
    // The step number is part of both names: step 2 sends "CatJumpDown2" and waits for
    // "Cat_CatTower_JumpDown2". The animator must have both for the step that is passed.
    std::string n = std::to_string(step);
    AwayTrigger("CatJumpDown" + n, "Cat_CatTower_JumpDown" + n, std::move(f), std::move(away));
}

void AnimalAnimationCommon::OnCatScratcher(Action f) { Trigger("ToStandingScratch", {"StandingScratch_Idle"}, std::move(f)); }

void AnimalAnimationCommon::OnCatWindowUp(bool right, Action f, Action away) {
    // The float argument selects the overload below, which also accepts values between the two
    // sides.
    OnCatWindowUp(right ? 1.0f : -1.0f, std::move(f), std::move(away));
}

void AnimalAnimationCommon::OnCatWindowUp(float leftRight, Action f, Action away) {
    SetFloat("LeftRight", leftRight);
    AwayTrigger("CatWindowJumpUp", "Cat_CatWindow_JumpUp", std::move(f), std::move(away));
}

void AnimalAnimationCommon::OnCatWindowDown(Action f, Action away) {
    AwayTrigger("CatWindowJumpDown", "Cat_CatWindow_JumpDown", std::move(f), std::move(away));
}

void AnimalAnimationCommon::OnRubAgainst(bool right, Action f) {
    SetFloat("LeftRight", right ? 1.0f : -1.0f);
    Trigger("Rub", {"Idle", "WalkRunStart"}, std::move(f));
}

void AnimalAnimationCommon::OnSliderPositive(bool slide, Action f) {
    SetFloat("SizeOfBody", ModelScale());
    // With slide the wait lasts until the pet is back in Idle; without it the wait ends in
    // Slide_Idle.
    Trigger("Slide", {slide ? "Idle" : "Slide_Idle"}, std::move(f));
}

void AnimalAnimationCommon::OnSliderNegative(Action f) {
    SetFloat("SizeOfBody", ModelScale());
    Trigger("SlideFail", {"Idle"}, std::move(f));
}

void AnimalAnimationCommon::OnLookCardboard(bool inner, Action f) {
    // Trigger and state have the same name here, without the "To" of other actions.
    std::string name = inner ? "Cardboard_LookInto" : "Cardboard_LookAround";
    Trigger(name, {name}, std::move(f));
}

void AnimalAnimationCommon::OnJumpCardboard(Action f) { Trigger("Cardboard_Jump", {"Idle"}, std::move(f)); }

void AnimalAnimationCommon::AddTired(bool OnOff) {
    // Set directly, with no reservation and no wait, so it can be switched during any other
    // action.
    if (engine::Animator* a = _myAnimator.get()) a->SetTrigger(OnOff ? "TiredOn" : "TiredOff");
}

// Uses the trigger name of OnSleep but watches the eye layer. The reserved name is one for all
// layers, so this call also releases a base-layer wait for a different trigger.
void AnimalAnimationCommon::OnEyeClose(Action f) { Trigger(kEyeLayer, "ToSleep", {"EyeClose"}, std::move(f)); }

// ---- play speeds ------------------------------------------------------------------------------

void AnimalAnimationCommon::RegisterAnimationSpeed(const std::string& name, float speed) {
    // Keeps one entry per name. Registering a name again changes its speed, and revives an entry
    // that was marked for removal.
    for (PlaySpeed& p : _animationPlaySpeed)
        if (p.name == name) {
            p.speed = speed;
            return;
        }
    _animationPlaySpeed.push_back({name, Hash(name), speed});
}

void AnimalAnimationCommon::UnregisterAnimationSpeed(const std::string& name) {
    // Zero marks the entry as expired. ApplyPlaySpeed erases it when its state is next met, and
    // until then it has no effect on the speed.
    for (PlaySpeed& p : _animationPlaySpeed)
        if (p.name == name) p.speed = 0.0f;
}

// A next-state entry wins; a current-state entry is taken unless a later next-state one wins.
void AnimalAnimationCommon::ApplyPlaySpeed() {
    engine::Animator* a = _myAnimator.get();
    if (!a) return;
    int layer = a->GetLayerIndex(kBaseLayer);
    if (layer < 0) return;
    int current = a->GetCurrentAnimatorStateInfo(layer).shortNameHash;
    bool inTransition = a->IsInTransition(layer);
    // The 0 is a filler: isNext below also requires a transition, so it is never taken for a real
    // state hash.
    int next = inTransition ? a->GetNextAnimatorStateInfo(layer).shortNameHash : 0;
    // Without a matching entry the animator goes back to normal speed.
    float speed = 1.0f;
    int expired = -1;
    for (int i = 0; i < static_cast<int>(_animationPlaySpeed.size()); ++i) {
        const PlaySpeed& p = _animationPlaySpeed[i];
        bool isNext = inTransition && p.hash == next;
        if (!isNext && p.hash != current) continue;
        // With Walk at 1.5 and Run at 2, a transition from Walk to Run ends with 2 in either list
        // order: Run overwrites Walk's value, or comes first and ends the loop.
        if (p.speed > 0.0f) speed = p.speed;
        else if (expired < 0) expired = i;
        if (isNext) break;
    }
    a->speed(speed);
    // Erased after the loop so that the indices stay valid during it; one entry at most goes per
    // call.
    if (expired >= 0) _animationPlaySpeed.erase(_animationPlaySpeed.begin() + expired);
}

float AnimalAnimationCommon::ChangeValueStep(float value, float target, float step) {
    // A step of zero or less holds the value. Otherwise the result stops exactly at the target:
    // 0.9 towards 1 by 0.2 gives 1. LegControl relies on this when it compares with 0.
    if (step <= 0.0f) return value;
    if (value < target) return std::min(value + step, target);
    return std::max(value - step, target);
}

// ---- controls ---------------------------------------------------------------------------------

void AnimalAnimationCommon::Average(int& count, float& value, float request) {
    // Running mean of the requests since the control last ran: 1, 0 and 0.2 give 1, then 0.5, then
    // (0.5 * 2 + 0.2) / 3 = 0.4. The first request overwrites the value left from before.
    value = count == 0 ? request : (value * count + request) / (count + 1);
    ++count;
}

void AnimalAnimationCommon::DoNeck(glm::vec3 direction) {
    // The same running mean for a vector; NeckControl uses x as horizontal and y as vertical, and
    // ignores z.
    _neckValue = _controlNeck == 0 ? direction : (_neckValue * float(_controlNeck) + direction) / float(_controlNeck + 1);
    ++_controlNeck;
}

void AnimalAnimationCommon::DoJaw(float jaw) { Average(_controlJaw, _jawValue, jaw); }
void AnimalAnimationCommon::DoFace(float face) { Average(_controlFace, _faceValue, face); }
void AnimalAnimationCommon::DoTail(float tail) { Average(_controlTail, _tailValue, tail); }

// Only raises flags; each control acts on its own flag and clears it the next time it runs.
void AnimalAnimationCommon::ResetControl() { _resetNeck = _resetJaw = _resetFeeling = _resetLegs = true; }

bool AnimalAnimationCommon::IsNeckMove() const {
    engine::Animator* a = _myAnimator.get();
    if (!a) return false;
    int layer = a->GetLayerIndex(kNeckLayer);
    // The neck pose shows only through its layer, so a weight above zero counts as moving even
    // while the head holds still.
    return layer >= 0 && a->GetLayerWeight(layer) > 0.0f;
}

bool AnimalAnimationCommon::IsJawMove() const {
    engine::Animator* a = _myAnimator.get();
    return a && a->GetFloat("JawCtrl") > 0.0f;
}

// Follows the averaged look requests with a step that grows from zero, so the head starts gently.
// The outer loop starts over from the animator's own values whenever the animator has been lost
// and is there again.
engine::Routine AnimalAnimationCommon::NeckControl() {
    const int horId = Hash("NeckHorizontal"), verId = Hash("NeckVertical");
    while (true) {
        while (!_myAnimator) co_await engine::NextFrame();
        engine::Animator* a = _myAnimator.get();
        int layer = a->GetLayerIndex(kNeckLayer);
        // The vertical parameter has the opposite sign in the animator. It is negated here and
        // again when written, so the code between works in the sign of the requests.
        float hor = a->GetFloat(horId), ver = -a->GetFloat(verId);
        float weight = layer >= 0 ? a->GetLayerWeight(layer) : 0.0f;
        glm::vec2 request(0.0f), last(0.0f), step(0.0f);
        float idle = 0.0f;
        while ((a = _myAnimator.get())) {
            float dt = engine::Time::deltaTime();
            const AnimationCommonStepSettingNeck& s = NeckStepSetting;
            if (_resetNeck) {
                // A reset jumps to the centre and drops the layer weight at once, without easing.
                hor = ver = weight = 0.0f;
                _resetNeck = false;
            }
            if (_controlNeck == 0) {
                idle += dt;
                // For half a second without requests the head stays put, so short gaps do not make
                // it swing back. After that, angles and weight return to zero.
                if (idle > 0.5f) {
                    request = glm::vec2(0.0f);
                    hor = ChangeValueStep(hor, 0.0f, step.x);
                    ver = ChangeValueStep(ver, 0.0f, step.y);
                    weight = ChangeValueStep(weight, 0.0f, s.WeightStep * dt);
                } else {
                    step = glm::vec2(0.0f);  // the head holds where it is
                }
            } else {
                request = glm::vec2(_neckValue.x, _neckValue.y);
                for (int axis = 0; axis < 2; ++axis) {
                    // True when the request moves back towards the centre by more than Reverse.
                    // With last 0.8 and Reverse 0.1, a request of 0.6 counts and one of 0.75 does
                    // not.
                    bool pulledBack = (last[axis] > 0.0f && last[axis] > request[axis] + s.Reverse) ||
                                      (last[axis] < 0.0f && last[axis] < request[axis] - s.Reverse);
                    // After a gap or a pull back the axis starts again from a zero step, so the
                    // head does not change direction at the speed it had gained.
                    if (idle > 0.0f || pulledBack) step[axis] = 0.0f;
                }
                idle = 0.0f;
                hor = ChangeValueStep(hor, request.x, step.x);
                ver = ChangeValueStep(ver, request.y, step.y);
                // The weight follows WeightMax, which the neck attachment sets to 0 to fade the
                // layer out while the angles go on following the target.
                weight = ChangeValueStep(weight, s.WeightMax, s.WeightStep * dt);
            }
            if (layer >= 0) a->SetLayerWeight(layer, weight);
            a->SetFloat(horId, hor);
            a->SetFloat(verId, -ver);
            // The step is a distance per frame and grows with time: Step 1 at 0.02 seconds adds
            // 0.01 each frame, up to StepMax.
            step = glm::min(step + glm::vec2(s.Step * dt * 0.5f), glm::vec2(s.StepMax));
            last = request;
            // Cleared after use, so the next run sees only requests made since this one.
            _controlNeck = 0;
            co_await engine::NextFrame();
        }
    }
}

engine::Routine AnimalAnimationCommon::JawControl() {
    const int jawId = Hash("JawCtrl");
    while (true) {
        while (!_myAnimator) co_await engine::NextFrame();
        float jaw = _myAnimator->GetFloat(jawId), request = 0.0f, idle = 0.0f;
        while (engine::Animator* a = _myAnimator.get()) {
            float dt = engine::Time::deltaTime();
            if (_resetJaw) {
                jaw = request = 0.0f;
                _resetJaw = false;
            }
            if (_controlJaw == 0) {
                idle += dt;
                // Up to half a second after the last request the jaw goes on towards it, and only
                // then starts to close.
                if (idle > 0.5f) request = 0.0f;
            } else {
                request = _jawValue;
                idle = 0.0f;
            }
            // Constant speed of 1.5 per second, so a full opening from 0 to 1 takes about 0.67
            // seconds.
            jaw = ChangeValueStep(jaw, request, dt * 1.5f);
            a->SetFloat(jawId, jaw);
            _controlJaw = 0;
            co_await engine::NextFrame();
        }
    }
}

// Face and tail are requested separately but share one idle time and one growing step.
engine::Routine AnimalAnimationCommon::FeelingControl() {
    const int faceId = Hash("FaceGoodFeeling"), tailId = Hash("TailGoodFeeling");
    while (true) {
        while (!_myAnimator) co_await engine::NextFrame();
        float face = _myAnimator->GetFloat(faceId), tail = _myAnimator->GetFloat(tailId);
        float faceRequest = 0.0f, tailRequest = 0.0f, idle = 0.0f, step = 0.0f;
        while (engine::Animator* a = _myAnimator.get()) {
            float dt = engine::Time::deltaTime();
            if (_resetFeeling) {
                // Only the requests are dropped; face and tail then ease back to zero, unlike the
                // neck and jaw, which jump.
                faceRequest = tailRequest = 0.0f;
                _resetFeeling = false;
            }
            // Idle time counts only when neither is requested, so steady face requests also keep
            // the last tail request alive.
            if (_controlFace == 0 && _controlTail == 0) {
                idle += dt;
                if (idle > 0.5f) faceRequest = tailRequest = 0.0f;
            } else {
                if (_controlFace) faceRequest = _faceValue;
                if (_controlTail) tailRequest = _tailValue;
                idle = 0.0f;
            }
            face = ChangeValueStep(face, faceRequest, step);
            tail = ChangeValueStep(tail, tailRequest, step);
            bool moving = face != 0.0f || tail != 0.0f || faceRequest != 0.0f || tailRequest != 0.0f;
            // The step falls back to zero only when both values and both requests are zero, so the
            // next feeling starts gently.
            step = moving ? std::min(step + FeelingStepSetting.Step * dt, FeelingStepSetting.StepMax) : 0.0f;
            a->SetFloat(faceId, face);
            a->SetFloat(tailId, tail);
            _controlFace = _controlTail = 0;
            co_await engine::NextFrame();
        }
    }
}

// Raises one leg at a time. When the wanted leg changes, every leg is lowered first, and the new
// one becomes active only when all four are at zero.
engine::Routine AnimalAnimationCommon::LegControl() {
    const int ids[4] = {Hash("LegUpLF"), Hash("LegUpLB"), Hash("LegUpRF"), Hash("LegUpRB")};  // LegUpType 1..4
    while (true) {
        while (!_myAnimator) co_await engine::NextFrame();
        float legs[4];
        for (int i = 0; i < 4; ++i) legs[i] = _myAnimator->GetFloat(ids[i]);
        LegUpType active = LegUpType::LEGUP_NONE;
        float step = 0.0f;
        while (engine::Animator* a = _myAnimator.get()) {
            if (_resetLegs) {
                std::fill(legs, legs + 4, 0.0f);
                active = LegUpType::LEGUP_NONE;
                _resetLegs = false;
            }
            bool lowering = active != _legupType;  // the old leg goes down before the new one rises
            for (int i = 0; i < 4; ++i) {
                // While lowering, every target is 0. Otherwise the active type, 1 to 4, selects
                // leg index 0 to 3.
                float target = !lowering && static_cast<int>(active) == i + 1 ? 1.0f : 0.0f;
                legs[i] = ChangeValueStep(legs[i], target, step);
            }
            // In a change from LegUpLF to LegUpRB this first holds when the left front leg is
            // down. Then the step restarts, RB becomes active, and its leg begins to rise in the
            // next frame.
            if (std::all_of(legs, legs + 4, [](float v) { return v == 0.0f; })) {
                step = 0.0f;
                active = _legupType;
            }
            // Not reset when lowering starts, so a leg goes down at the speed already gained.
            step = std::min(step + LegupStepSetting.Step * engine::Time::deltaTime(), LegupStepSetting.StepMax);
            for (int i = 0; i < 4; ++i) a->SetFloat(ids[i], legs[i]);
            co_await engine::NextFrame();
        }
    }
}

// ---- neck direction for a point ---------------------------------------------------------------

glm::vec2 AnimalAnimationCommon::GetNeckParameter(glm::vec3 attention) {
    // Each bone is searched by name once and then kept; a reference that has become empty is
    // searched again.
    auto find = [this](engine::Ref<engine::Transform>& bone, const char* name) {
        if (!bone) bone = TransformSearch::SearchTransformFromNameInChildren(transform(), name);
    };
    find(_headTransform, "Head");
    find(_spine3Transform, "Spine3");
    find(_spine4Transform, "Spine4");
    engine::Transform* head = _headTransform.get();
    // Without a head bone the pet's own position and axes serve as the base.
    engine::Transform* base = head ? head : transform();
    // The identity is kept when a spine bone is missing, and the direction is then measured along
    // the world axes.
    glm::quat spineFrame(1.0f, 0.0f, 0.0f, 0.0f);
    if (_spine3Transform && _spine4Transform)
        spineFrame = glm::inverse(engine::LookRotation(_spine4Transform->position() - _spine3Transform->position()));
    glm::vec3 toTarget = attention - base->position();
    // Turns the direction into the frame of the upper spine, so the result is relative to where
    // the neck points. A target exactly at the base has no direction and counts as straight ahead.
    glm::vec3 local = spineFrame * (glm::length(toTarget) > 0.0f ? glm::normalize(toTarget) : glm::vec3(0, 0, 1));
    // The ranges below need signed angles: a small turn the other way must be -10 and not 350.
    glm::vec3 euler = AngleLimitter::Limit180(engine::EulerAngles(engine::LookRotation(local)));
    float p = euler.x + 5.0f;
    // The neutral pitch is -5 degrees, and the range is wider on the negative side. An x of -30
    // gives p = -25 and -0.5; an x of 10 gives p = 15 and the full 1.
    float vertical = p < 0.0f ? -std::min(p / -50.0f, 1.0f) : std::min(p / 15.0f, 1.0f);
    float y = euler.y;
    // Full turn at 65 degrees to either side: -32.5 gives -0.5, and anything beyond 65 stays at 1.
    float horizontal = y < 0.0f ? -std::min(y / -65.0f, 1.0f) : std::min(y / 65.0f, 1.0f);
    if (head) {
        glm::vec3 left = transform()->InverseTransformDirection(-head->right());
        glm::vec3 up = transform()->InverseTransformDirection(head->up());
        // Both axes must point the opposite way in the pet's own space. The head's directions are
        // then reversed, so both results change sign.
        if (left.x > 0.0f && up.y < 0.0f) {  // a mirrored head
            horizontal = -horizontal;
            vertical = -vertical;
        }
    }
    return {horizontal, vertical};
}

}  // namespace Morvane
