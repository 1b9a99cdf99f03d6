/*
 * Runs the states of an AnimatorController: stores parameter values, plays one state or a
 * cross-fade per layer, and reports to an observer. Setters and Play only change data and queue
 * notices; Update then takes the layers in order, delivers the notices, advances time, fires clip
 * events and takes transitions. An observer call may change the controller, jump to another state
 * or destroy the machine, so each one is followed by Check, which compares the layer's serial and
 * the machine's generation with a Guard taken earlier. Code after an observer call must not touch
 * members until Check returns Continue.
 */
#include "engine/animation/AnimatorStateMachine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"

namespace engine {

namespace {

// A frame step may cover many loops of a short state; events are reported for at most this many.
constexpr int kMaxLoopsPerStep = 1024;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

// Matches either the short or the full name, so a state Idle in a layer Base answers to both
// "Idle" and "Base.Idle". An info whose fullPathHash is 0 matches nothing.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    int hash = AnimatorController::StringToHash(name);
    return fullPathHash != 0 && (hash == fullPathHash || hash == shortNameHash);
}

AnimatorStateMachine::AnimatorStateMachine() : AnimatorStateMachine(nullptr) {}

AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

// Replaces the controller and starts every layer in its default state. Parameter values, weights,
// running transitions and undelivered notices of the previous one are lost.
void AnimatorStateMachine::SetController(std::shared_ptr<const AnimatorController> controller) {
    // An update that is running when an observer callback gets here sees the new generation in
    // Check and stops, instead of using references into the layers replaced below.
    ++_generation;
    // A shared empty controller takes the place of null, so _controller can always be
    // dereferenced. It has no layers, which is what HasController tests.
    static const auto kNone = std::make_shared<const AnimatorController>();
    _controller = controller ? std::move(controller) : kNone;
    // The values must be sized to the new controller before ResetParameters, which indexes them by
    // parameter.
    _values.assign(_controller->Parameters().size(), Value{});
    ResetParameters();
    _layers.assign(_controller->Layers().size(), Layer{});
    for (size_t i = 0; i < _layers.size(); ++i) {
        const AnimatorLayerData& data = _controller->Layers()[i];
        // The first layer always starts at full weight, whatever the asset says.
        _layers[i].weight = i == 0 ? 1.0f : data.defaultWeight;
        _layers[i].current.state = data.defaultState;
        // The entry into the default state is only queued here; the observer hears of it in the
        // next Update.
        _layers[i].notices.push_back({true, _layers[i].current});
    }
}

bool AnimatorStateMachine::HasController() const { return !_controller->Layers().empty(); }

// ---- parameters

int AnimatorStateMachine::Param(std::string_view name, AnimatorParameterType type, const char* what) const {
    int index = _controller->FindParameter(name);
    if (index < 0) {
        Log::Warning("Animator " + _controller->Name() + ": parameter '" + std::string(name) + "' does not exist (" + what + ")");
        return -1;
    }
    return CheckType(index, type, what);
}

int AnimatorStateMachine::ParamById(int id, AnimatorParameterType type, const char* what) const {
    int index = _controller->FindParameterByHash(id);
    if (index < 0) {
        Log::Warning("Animator " + _controller->Name() + ": parameter id " + std::to_string(id) + " does not exist (" + what + ")");
        return -1;
    }
    return CheckType(index, type, what);
}

// A trigger also passes where a bool is asked for, so SetBool and GetBool work on triggers. The
// reverse fails: SetTrigger on a bool logs a warning and changes nothing.
int AnimatorStateMachine::CheckType(int index, AnimatorParameterType type, const char* what) const {
    const AnimatorParameter& p = _controller->Parameters()[index];
    bool fits = p.type == type ||
                (type == AnimatorParameterType::Bool && p.type == AnimatorParameterType::Trigger);
    if (!fits) {
        Log::Warning("Animator " + _controller->Name() + ": parameter '" + p.name + "' is a " + TypeName(p.type) + " (" + what + ")");
        return -1;
    }
    return index;
}

// Raises a flag that stays set across updates until a transition consumes it or it is cleared
// explicitly. Setting it twice before that still counts once.
void AnimatorStateMachine::SetTrigger(std::string_view name) {
    int i = Param(name, AnimatorParameterType::Trigger, "SetTrigger");
    if (i >= 0) _values[i].b = true;
}
void AnimatorStateMachine::SetTrigger(int id) {
    int i = ParamById(id, AnimatorParameterType::Trigger, "SetTrigger");
    if (i >= 0) _values[i].b = true;
}
void AnimatorStateMachine::ResetTrigger(std::string_view name) {
    int i = Param(name, AnimatorParameterType::Trigger, "ResetTrigger");
    if (i >= 0) _values[i].b = false;
}
void AnimatorStateMachine::ResetTrigger(int id) {
    int i = ParamById(id, AnimatorParameterType::Trigger, "ResetTrigger");
    if (i >= 0) _values[i].b = false;
}
// Reading does not consume the trigger. An unknown name or a wrong type logs a warning and reads
// as false, and the other getters likewise fall back to false or zero.
bool AnimatorStateMachine::GetTrigger(std::string_view name) const {
    int i = Param(name, AnimatorParameterType::Trigger, "GetTrigger");
    return i >= 0 && _values[i].b;
}
bool AnimatorStateMachine::GetTrigger(int id) const {
    int i = ParamById(id, AnimatorParameterType::Trigger, "GetTrigger");
    return i >= 0 && _values[i].b;
}
void AnimatorStateMachine::SetBool(std::string_view name, bool value) {
    int i = Param(name, AnimatorParameterType::Bool, "SetBool");
    if (i >= 0) _values[i].b = value;
}
void AnimatorStateMachine::SetBool(int id, bool value) {
    int i = ParamById(id, AnimatorParameterType::Bool, "SetBool");
    if (i >= 0) _values[i].b = value;
}
bool AnimatorStateMachine::GetBool(std::string_view name) const {
    int i = Param(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && _values[i].b;
}
bool AnimatorStateMachine::GetBool(int id) const {
    int i = ParamById(id, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && _values[i].b;
}
void AnimatorStateMachine::SetFloat(std::string_view name, float value) {
    int i = Param(name, AnimatorParameterType::Float, "SetFloat");
    if (i >= 0) _values[i].f = value;
}
void AnimatorStateMachine::SetFloat(int id, float value) {
    int i = ParamById(id, AnimatorParameterType::Float, "SetFloat");
    if (i >= 0) _values[i].f = value;
}
float AnimatorStateMachine::GetFloat(std::string_view name) const {
    int i = Param(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? _values[i].f : 0.0f;
}
float AnimatorStateMachine::GetFloat(int id) const {
    int i = ParamById(id, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? _values[i].f : 0.0f;
}
void AnimatorStateMachine::SetInteger(std::string_view name, int value) {
    int i = Param(name, AnimatorParameterType::Int, "SetInteger");
    if (i >= 0) _values[i].i = value;
}
void AnimatorStateMachine::SetInteger(int id, int value) {
    int i = ParamById(id, AnimatorParameterType::Int, "SetInteger");
    if (i >= 0) _values[i].i = value;
}
int AnimatorStateMachine::GetInteger(std::string_view name) const {
    int i = Param(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? _values[i].i : 0;
}
int AnimatorStateMachine::GetInteger(int id) const {
    int i = ParamById(id, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? _values[i].i : 0;
}

// Writes all three slots of each value, whatever its type. Triggers come out cleared, because only
// bools take their default into the flag.
void AnimatorStateMachine::ResetParameters() {
    const auto& params = _controller->Parameters();
    for (size_t i = 0; i < params.size(); ++i) {
        _values[i].f = params[i].defaultFloat;
        _values[i].i = params[i].defaultInt;
        _values[i].b = params[i].type == AnimatorParameterType::Bool && params[i].defaultBool;
    }
}

// ---- states

bool AnimatorStateMachine::FindStateByHash(int hash, int layer, int& outLayer, int& outState) const {
    const auto& layers = _controller->Layers();
    for (int l = 0; l < static_cast<int>(layers.size()); ++l) {
        // A negative layer searches all of them, and the first match in layer order, then state
        // order, wins.
        if (layer >= 0 && l != layer) continue;
        for (int s = 0; s < static_cast<int>(layers[l].states.size()); ++s) {
            const AnimatorStateData& state = layers[l].states[s];
            if (state.shortNameHash == hash || state.fullPathHash == hash) {
                outLayer = l;
                outState = s;
                return true;
            }
        }
    }
    return false;
}

// The state is looked up by short or full name. On an unknown state or a too large layer nothing
// changes and false is returned.
bool AnimatorStateMachine::Play(std::string_view stateName, int layer, float normalizedTime) {
    int l = 0, s = 0;
    FN_FAIL_COND_V(layer >= LayerCount(), false, "Animator.Play: layer index out of range");
    if (!FindStateByHash(AnimatorController::StringToHash(stateName), layer, l, s)) {
        Log::Warning("Animator " + _controller->Name() + ": state '" + std::string(stateName) + "' could not be found");
        return false;
    }
    return Jump(l, s, normalizedTime, 0.0f);
}

bool AnimatorStateMachine::Play(int stateNameHash, int layer, float normalizedTime) {
    int l = 0, s = 0;
    FN_FAIL_COND_V(layer >= LayerCount(), false, "Animator.Play: layer index out of range");
    if (!FindStateByHash(stateNameHash, layer, l, s)) {
        Log::Warning("Animator " + _controller->Name() + ": state hash " + std::to_string(stateNameHash) + " could not be found");
        return false;
    }
    return Jump(l, s, normalizedTime, 0.0f);
}

bool AnimatorStateMachine::CrossFade(std::string_view stateName, float durationSeconds, int layer, float normalizedTime) {
    int l = 0, s = 0;
    FN_FAIL_COND_V(layer >= LayerCount(), false, "Animator.CrossFade: layer index out of range");
    if (!FindStateByHash(AnimatorController::StringToHash(stateName), layer, l, s)) {
        Log::Warning("Animator " + _controller->Name() + ": state '" + std::string(stateName) + "' could not be found");
        return false;
    }
    return Jump(l, s, normalizedTime, durationSeconds);
}

// Shared end of Play and CrossFade. Only data and the notice queue change here. If Play(C)
// interrupts a fade from A to B, the queue gains exit B, exit A, enter C. A jump into the state
// already playing also exits and enters it.
bool AnimatorStateMachine::Jump(int layer, int state, float normalizedTime, float duration) {
    Layer& L = _layers[layer];
    // Tells an update of this layer that is in progress, through Check, that its view of the
    // current and next state is out of date.
    ++L.serial;
    if (L.next.state >= 0) L.notices.push_back({false, L.next});
    L.next = Play_{};
    if (duration > 0.0f) {
        // A cross-fade leaves the current state playing, so only the entry is queued. The exit
        // follows when UpdateLayer completes the fade.
        L.next = Play_{state, std::max(0.0f, normalizedTime), true};
        L.transitionElapsed = 0.0f;
        L.transitionDuration = duration;
        L.notices.push_back({true, L.next});
        return true;
    }
    // The exit notice must copy the current play before it is overwritten, so the observer gets
    // the time at which the old state was left.
    L.notices.push_back({false, L.current});
    L.current = Play_{state, std::max(0.0f, normalizedTime), true};
    L.notices.push_back({true, L.current});
    return true;
}

// ---- layers and state queries

float AnimatorStateMachine::GetLayerWeight(int layer) const {
    FN_FAIL_COND_V(layer < 0 || layer >= LayerCount(), 0.0f, "Animator: layer index out of range");
    return _layers[layer].weight;
}

// The weight is stored as given, without clamping. Update does not read it, so a layer at weight 0
// still advances, fires clip events and takes transitions.
void AnimatorStateMachine::SetLayerWeight(int layer, float weight) {
    FN_FAIL_COND(layer < 0 || layer >= LayerCount(), "Animator: layer index out of range");
    _layers[layer].weight = weight;
}

// Fills out with one weight per clip; at most two are non-zero and they add up to 1. With
// thresholds 0, 2, 6 and a parameter of 3, t is 0.25 and the weights are 0, 0.75, 0.25. At least
// one clip must exist, which the reader guarantees.
void AnimatorStateMachine::BlendWeights(const AnimatorStateData& s, std::vector<float>& out) const {
    out.assign(s.clips.size(), 0.0f);
    if (s.blendParameter < 0 || s.clips.size() == 1) {
        out[0] = 1.0f;
        return;
    }
    float x = ParamValue(s.blendParameter);
    if (x <= s.clips.front().threshold) {
        out.front() = 1.0f;
        return;
    }
    if (x >= s.clips.back().threshold) {
        out.back() = 1.0f;
        return;
    }
    for (size_t i = 0; i + 1 < s.clips.size(); ++i) {
        float lo = s.clips[i].threshold, hi = s.clips[i + 1].threshold;
        // The half-open test gives a value on a threshold to the span that starts there, and skips
        // spans of zero width between clips with equal thresholds.
        if (x >= lo && x < hi) {
            float t = hi > lo ? (x - lo) / (hi - lo) : 0.0f;
            out[i] = 1.0f - t;
            out[i + 1] = t;
            return;
        }
    }
}

float AnimatorStateMachine::StateLength(const AnimatorStateData& s) const {
    if (s.blendParameter < 0) return s.length;
    // _weights is a scratch buffer shared by the const queries, so its content only holds until
    // the next call that computes weights.
    BlendWeights(s, _weights);
    float length = 0.0f;
    for (size_t i = 0; i < s.clips.size(); ++i) length += _weights[i] * s.clips[i].length;
    return length > 0.0f ? length : s.length;
}

float AnimatorStateMachine::StateSpeed(const AnimatorStateData& s) const {
    return s.speed * (s.speedParameter >= 0 ? ParamValue(s.speedParameter) : 1.0f);
}

// Describes a play as of now, with length and multiplier taken from the current parameter values.
// A play without a state, such as next outside a transition, gives a default info.
AnimatorStateInfo AnimatorStateMachine::Info(int layer, const Play_& play) const {
    AnimatorStateInfo info;
    if (play.state < 0) return info;
    const AnimatorStateData& s = State(layer, play.state);
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    info.normalizedTime = play.time;
    info.length = StateLength(s);
    info.loop = s.loop;
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameter >= 0 ? ParamValue(s.speedParameter) : 1.0f;
    return info;
}

AnimatorStateInfo AnimatorStateMachine::GetCurrentAnimatorStateInfo(int layer) const {
    FN_FAIL_COND_V(layer < 0 || layer >= LayerCount(), AnimatorStateInfo{}, "Animator: layer index out of range");
    return Info(layer, _layers[layer].current);
}

AnimatorStateInfo AnimatorStateMachine::GetNextAnimatorStateInfo(int layer) const {
    FN_FAIL_COND_V(layer < 0 || layer >= LayerCount(), AnimatorStateInfo{}, "Animator: layer index out of range");
    return Info(layer, _layers[layer].next);
}

bool AnimatorStateMachine::IsInTransition(int layer) const {
    FN_FAIL_COND_V(layer < 0 || layer >= LayerCount(), false, "Animator: layer index out of range");
    return _layers[layer].next.state >= 0;
}

int AnimatorStateMachine::CurrentStateIndex(int layer) const {
    FN_FAIL_COND_V(layer < 0 || layer >= LayerCount(), -1, "Animator: layer index out of range");
    return _layers[layer].current.state;
}

int AnimatorStateMachine::NextStateIndex(int layer) const {
    FN_FAIL_COND_V(layer < 0 || layer >= LayerCount(), -1, "Animator: layer index out of range");
    return _layers[layer].next.state;
}

// Lists only clips that contribute. The entries point into the controller's own clips, so they
// must not be kept beyond its lifetime.
std::vector<AnimatorClipInfo> AnimatorStateMachine::ClipInfos(const AnimatorStateData& s) const {
    std::vector<AnimatorClipInfo> infos;
    BlendWeights(s, _weights);
    for (size_t i = 0; i < s.clips.size(); ++i)
        if (_weights[i] > 0.0f) infos.push_back({&s.clips[i], _weights[i]});
    return infos;
}

std::vector<AnimatorClipInfo> AnimatorStateMachine::GetCurrentAnimatorClipInfo(int layer) const {
    FN_FAIL_COND_V(layer < 0 || layer >= LayerCount(), {}, "Animator: layer index out of range");
    return ClipInfos(State(layer, _layers[layer].current.state));
}

std::vector<AnimatorClipInfo> AnimatorStateMachine::GetNextAnimatorClipInfo(int layer) const {
    FN_FAIL_COND_V(layer < 0 || layer >= LayerCount(), {}, "Animator: layer index out of range");
    if (_layers[layer].next.state < 0) return {};
    return ClipInfos(State(layer, _layers[layer].next.state));
}

// ---- update

bool AnimatorStateMachine::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = _values[c.parameter];
        AnimatorParameterType type = _controller->Parameters()[c.parameter].type;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = v.b; break;
            case AnimatorConditionMode::IfNot: holds = !v.b; break;
            case AnimatorConditionMode::Greater:
                holds = type == AnimatorParameterType::Int ? v.i > c.threshold : v.f > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = type == AnimatorParameterType::Int ? v.i < c.threshold : v.f < c.threshold;
                break;
            case AnimatorConditionMode::Equals: holds = static_cast<float>(v.i) == c.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = static_cast<float>(v.i) != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

bool AnimatorStateMachine::ExitTimeReached(const AnimatorTransition& t, const AnimatorStateData& s,
                                           float prev, float now, bool fresh) const {
    if (!t.hasExitTime) return true;
    // Play time is not wrapped at each loop, so an exit time of 2.5 on a looping state means after
    // two and a half plays. In this branch the test stays true once passed, and conditions met
    // later can still fire the transition.
    if (!s.loop || t.exitTime >= 1.0f) return now >= t.exitTime;
    // A looping state offers an exit time below 1 once per loop, when it is crossed.
    float k = std::floor(now - t.exitTime);
    // mark is the latest crossing point not after now. With exit time 0.75, a step from 1.6 to 1.8
    // gives k = 1 and mark = 1.75, which was crossed. The following step to 2.0 gives 1.75 again,
    // now behind prev, so it does not fire twice.
    float mark = k + t.exitTime;
    // A negative mark means the first loop has not reached the exit time yet. A fresh play also
    // accepts a mark exactly at its start, which no earlier step could have covered.
    return mark >= 0.0f && (mark > prev || (fresh && mark >= prev)) && mark <= now;
}

// Any-state transitions go before the state's own, each in asset order, and the first that holds
// wins. Nothing is changed here; triggers are consumed by TakeTransition.
const AnimatorTransition* AnimatorStateMachine::PickTransition(int layer, float prev, float now, bool fresh) const {
    const AnimatorLayerData& data = _controller->Layers()[layer];
    const Layer& L = _layers[layer];
    const AnimatorStateData& s = data.states[L.current.state];
    for (const AnimatorTransition& t : data.anyStateTransitions)
        if (t.to != L.current.state && ExitTimeReached(t, s, prev, now, fresh) && ConditionsHold(t)) return &t;
    for (const AnimatorTransition& t : data.stateTransitions[L.current.state])
        if (ExitTimeReached(t, s, prev, now, fresh) && ConditionsHold(t)) return &t;
    return nullptr;
}

// Clears just the triggers among the conditions; bools keep their value. With consumesTrigger off,
// the trigger stays set and can fire further transitions.
void AnimatorStateMachine::ConsumeTriggers(const AnimatorTransition& t) {
    if (!t.consumesTrigger) return;
    for (const AnimatorCondition& c : t.conditions)
        if (_controller->Parameters()[c.parameter].type == AnimatorParameterType::Trigger) _values[c.parameter].b = false;
}

const AnimatorTransition* AnimatorStateMachine::TakeTransition(int layer, float prev, float now, bool fresh) {
    // The pick must come before any consuming, because the loop below may clear a trigger that the
    // picked transition also depends on.
    const AnimatorTransition* taken = PickTransition(layer, prev, now, fresh);
    // An any-state transition into the state already playing is not taken, but its request is
    // met: its triggers are consumed so they cannot replay the state once it has moved on.
    const AnimatorLayerData& data = _controller->Layers()[layer];
    int current = _layers[layer].current.state;
    const AnimatorStateData& s = data.states[current];
    for (const AnimatorTransition& t : data.anyStateTransitions)
        if (t.to == current && ExitTimeReached(t, s, prev, now, fresh) && ConditionsHold(t)) ConsumeTriggers(t);
    if (taken) ConsumeTriggers(*taken);
    return taken;
}

// Moves one play forward, adds its share of root motion and fires the clip events passed on the
// way. Time is normalised: dt 0.1 at state speed 2 and length 0.5 adds 0.4, so 0.8 becomes 1.2. It
// keeps growing past 1, and negative speeds run it back no further than 0.
AnimatorStateMachine::Flow AnimatorStateMachine::Advance(int layer, Play_& play, float dt, float motionWeight,
                                                         RootMotionDelta* motion, AnimatorStateMachineObserver* observer,
                                                         float& prevOut) {
    const AnimatorStateData& s = State(layer, play.state);
    float playSeconds = dt * _speed * StateSpeed(s);
    float length = StateLength(s);
    float prev = play.time;
    float now = std::max(0.0f, prev + playSeconds / length);
    bool fresh = play.fresh;
    // Handed back so the caller can test exit times over the same step from prev to now.
    prevOut = prev;
    // Stored before any event is fired, so observers that query the state see the new time, and
    // nothing has to be written to play after a callback.
    play.time = now;
    play.fresh = false;

    // Running backwards or standing still yields no root motion. During a cross-fade motionWeight
    // splits the motion between the two states.
    if (motion && motionWeight > 0.0f && !s.rootMotion.IsZero() && now > prev) {
        float inside = 1.0f;  // a one-shot state stops moving once it has played to its end
        // The part of the step that lies before the end: from 0.9 to 1.1 it is 0.1 / 0.2 = 0.5, so
        // half of the step's motion counts.
        if (!s.loop) inside = (std::min(now, 1.0f) - std::min(prev, 1.0f)) / (now - prev);
        float seconds = playSeconds * inside * motionWeight;
        for (int axis = 0; axis < 3; ++axis) {
            const ParameterCurve& c = s.rootMotion.linear[axis];
            motion->translation[axis] += c.Evaluate(ParamValue(c.parameter)) * seconds;
        }
        const ParameterCurve& a = s.rootMotion.angularYaw;
        motion->yawDegrees += a.Evaluate(ParamValue(a.parameter)) * seconds;
    }

    // A fresh play is examined even when time stood still, so events at its exact start position
    // are not missed.
    if (!observer || !(now > prev || fresh)) return Flow::Continue;
    struct DueEvent {
        float at;
        const AnimationEvent* event;
        float loop = 0.0f;  // the loop it belongs to: one loop's end comes before the next's start
    };
    // Events are gathered first and fired afterwards. A callback may query the machine, which
    // overwrites _weights, or change what plays, and either would upset the loops below.
    std::vector<DueEvent> due;  // stays unallocated in the many frames without an event
    BlendWeights(s, _weights);
    for (size_t c = 0; c < s.clips.size(); ++c) {
        // In a blend state, clips without weight at this moment stay silent.
        if (_weights[c] <= 0.0f) continue;
        const AnimationClip& clip = s.clips[c];
        for (const AnimationEvent& e : clip.events) {
            float at = e.time / clip.length;  // normalised position in one play
            if (!s.loop) {
                // The range excludes prev and includes now, so consecutive steps never report the
                // same event twice. The exception for a fresh play covers an event right at the
                // start.
                if ((at > prev || (fresh && at >= prev)) && at <= now) due.push_back({at, &e});
                continue;
            }
            // An event at the clip's end fires as each loop ends (1, 2, ...), never on entry.
            at = std::min(at, 1.0f);
            // The first loop whose occurrence is not before prev. For an event at 0.25 and prev
            // 1.1 it is loop 1, so 1.25. With prev exactly 1.25 that occurrence was reported by
            // the step before, and the next line moves on to loop 2.
            float first = std::ceil(prev - at);
            if (first + at == prev && !fresh) first += 1.0f;
            int loops = 0;
            // Starting no lower than loop 0 keeps end events silent on entry: at = 1 and prev = 0
            // give first = -1, which would place the event at time 0.
            for (float k = std::max(first, 0.0f); k + at <= now; k += 1.0f) {
                // The count is per event. Past the limit its remaining loops are dropped with a
                // warning, which bounds the work of a huge step.
                if (++loops > kMaxLoopsPerStep) {
                    Log::Warning("Animator " + _controller->Name() + ": too many loops in one step; events skipped");
                    break;
                }
                due.push_back({k + at, &e, k});
            }
        }
    }
    // Orders events from different clips and loops by time. At position 1.0 an end event of loop 0
    // precedes a start event of loop 1, although both have the same time.
    std::stable_sort(due.begin(), due.end(), [](const DueEvent& a, const DueEvent& b) {
        return a.at != b.at ? a.at < b.at : a.loop < b.loop;
    });
    Guard guard = MakeGuard(layer);
    // Copied so the loop no longer depends on play, which a callback may have changed.
    int state = play.state;
    for (const DueEvent& d : due) {
        // A callback that jumps or swaps the controller ends the loop, and the later events of
        // this step are not fired for a state that was left.
        Flow flow = Check(guard, observer->ClipEvent(layer, state, *d.event));
        if (flow != Flow::Continue) return flow;
    }
    return Flow::Continue;
}

AnimatorStateMachine::Guard AnimatorStateMachine::MakeGuard(int layer) const {
    return Guard{layer, _layers[layer].serial, _generation};
}

// Called right after an observer call; reads no member unless the observer said it is alive.
AnimatorStateMachine::Flow AnimatorStateMachine::Check(const Guard& g, bool alive) const {
    // The generation is compared before the layer is indexed, since a new controller may have
    // fewer layers than the guard's index.
    if (!alive || _generation != g.generation) return Flow::Stop;
    return _layers[g.layer].serial != g.serial ? Flow::Jumped : Flow::Continue;
}

// One step of a layer: queued notices, then time and events, then the end of a fade or a new
// transition, and last the updated calls. Jumped ends only this layer's step, while Stop also ends
// the machine's whole update.
AnimatorStateMachine::Flow AnimatorStateMachine::UpdateLayer(int layer, float dt, RootMotionDelta* motion,
                                                             AnimatorStateMachineObserver* observer) {
    // One guard serves the whole step, because transitions taken here do not raise the serial;
    // only Jump does.
    Guard guard = MakeGuard(layer);
    Layer& L = _layers[layer];
    Flow flow = Flow::Continue;

    std::vector<Notice> notices;
    // Swapping empties the queue before the first callback. A Play made from a callback queues
    // into the member for the next update and cannot disturb this loop. Without an observer the
    // notices are simply discarded.
    notices.swap(L.notices);
    if (observer) {
        for (const Notice& n : notices) {
            AnimatorStateInfo info = Info(layer, n.play);
            bool alive = n.enter ? observer->StateEntered(layer, n.play.state, info)
                                 : observer->StateExited(layer, n.play.state, info);
            if ((flow = Check(guard, alive)) != Flow::Continue) return flow;
        }
    }

    bool inTransition = L.next.state >= 0;
    float weightNext = 0.0f;
    if (inTransition) {
        // The fade runs on the animator's speed without the states' own speeds. The absolute value
        // lets it progress during reverse play, and at speed 0 it stands still.
        L.transitionElapsed += dt * std::fabs(_speed);
        // The duration is above 0 whenever next is set, since zero-length changes bypass it. After
        // 0.1 of 0.4 seconds the next state has weight 0.25 and the current one 0.75.
        weightNext = std::min(1.0f, L.transitionElapsed / L.transitionDuration);
    }
    float prev = 0.0f, prevNext = 0.0f;
    // Read before Advance clears the flag, because the exit-time tests in TakeTransition need to
    // know whether this was the state's first step.
    bool fresh = L.current.fresh;
    if ((flow = Advance(layer, L.current, dt, 1.0f - weightNext, motion, observer, prev)) != Flow::Continue) return flow;
    if (inTransition &&
        (flow = Advance(layer, L.next, dt, weightNext, motion, observer, prevNext)) != Flow::Continue)
        return flow;

    // No transition is looked for while a fade runs, including the step that completes it, so
    // triggers set meanwhile wait for a later update.
    if (inTransition) {
        if (L.transitionElapsed >= L.transitionDuration) {
            // The layer is switched before StateExited is called, so queries from the callback
            // already see the new state. The copy supplies the old state's final time. No entry is
            // reported here, as that happened when the fade began.
            Play_ left = L.current;
            L.current = L.next;
            L.next = Play_{};
            if (observer && (flow = Check(guard, observer->StateExited(layer, left.state, Info(layer, left)))) != Flow::Continue)
                return flow;
        }
    } else if (const AnimatorTransition* t = TakeTransition(layer, prev, L.current.time, fresh)) {
        // The target starts at the transition's offset, marked fresh so that an event exactly
        // there still fires on its first step.
        Play_ target{t->to, t->offset, true};
        if (t->duration > 0.0f) {
            L.next = target;
            L.transitionElapsed = 0.0f;
            L.transitionDuration = t->duration;
        } else {
            Play_ left = L.current;
            L.current = target;
            if (observer && (flow = Check(guard, observer->StateExited(layer, left.state, Info(layer, left)))) != Flow::Continue)
                return flow;
        }
        // Reached by both kinds of transition. A fade reports only this entry for now, while an
        // immediate switch has reported the exit just before.
        if (observer && (flow = Check(guard, observer->StateEntered(layer, target.state, Info(layer, target)))) != Flow::Continue)
            return flow;
    }

    if (!observer) return Flow::Continue;
    // The current state is reported before the next one. A state entered in this step gets its
    // updated call too, with its time still at the transition's offset.
    if ((flow = Check(guard, observer->StateUpdated(layer, L.current.state, Info(layer, L.current)))) != Flow::Continue)
        return flow;
    if (L.next.state < 0) return Flow::Continue;
    return Check(guard, observer->StateUpdated(layer, L.next.state, Info(layer, L.next)));
}

// Steps the layers in index order and returns the motion gathered on the way. Only layer 0
// contributes root motion, while the others still run their events and transitions. On Stop, the
// motion collected so far is returned with stopped set, so the caller knows not to use the machine
// again.
RootMotionDelta AnimatorStateMachine::Update(float dt, AnimatorStateMachineObserver* observer) {
    RootMotionDelta motion;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (UpdateLayer(layer, dt, layer == 0 ? &motion : nullptr, observer) == Flow::Stop) {
            motion.stopped = true;  // this machine may be gone: touch nothing more
            return motion;
        }
    }
    return motion;
}

}  // namespace engine
