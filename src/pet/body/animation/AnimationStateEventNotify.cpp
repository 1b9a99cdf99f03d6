/*
 * Prepares lists of timed clip events when an animator state is first entered, then on each state
 * update fires the ones whose time has just been passed. Entry must come first, since updates do
 * nothing until the lists are built. Each update turns the state's normalized time into seconds
 * and compares it with the time kept from the previous update, so an event fires when playback
 * crosses it.
 */
#include "pet/body/animation/AnimationStateEventNotify.h"

#include <cmath>

#include "engine/animation/Animator.h"

namespace Morvane {

void AnimationStateEventNotify::RegisterType() {
    engine::StateMachineBehaviourRegistry::Register<AnimationStateEventNotify>(kTypeName);
}

std::vector<AnimationStateEventNotify::EventParams> AnimationStateEventNotify::AddAnimationClipEvent(
    engine::GameObject& pet, const engine::AnimationClip& clip) {
    using Argument = engine::AnimationEventRegistry::Argument;
    std::vector<EventParams> out;
    for (const engine::AnimationEvent& event : clip.events) {
        if (event.objectReferenceParameter.empty()) continue;
        engine::Component* target = pet.GetComponent(event.objectReferenceParameter);
        if (!target) continue;
        auto found = engine::AnimationEventRegistry::Find(event.objectReferenceParameter, event.functionName + "FromState");
        if (!found.receiver) continue;
        EventParams p;
        // The argument type comes from the registered receiver, not from the event, which carries
        // all three values anyway.
        switch (found.argument) {
            case Argument::Int: p._argType = EventParams::ArgType::Int; break;
            case Argument::Float: p._argType = EventParams::ArgType::Float; break;
            case Argument::String: p._argType = EventParams::ArgType::String; break;
            default: continue;  // only a method of one int, float or string argument receives
        }
        p._time = event.time;
        p._target = target;
        p._argInt = event.intParameter;
        p._argFloat = event.floatParameter;
        p._argString = event.stringParameter;
        p._method = *found.receiver;
        out.push_back(std::move(p));
    }
    return out;
}

void AnimationStateEventNotify::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                             int layerIndex) {
    // The lists are built once and stay bound to this pet's components; without a game object
    // nothing is marked, so a later entry tries again.
    if (_built || !animator.gameObject()) return;
    _built = true;
    // Clip params set beforehand skip this lookup and are used as they are.
    if (!_clipParamsSet) {
        _clipParamsSet = true;
        const auto& controller = animator.runtimeAnimatorController();
        if (!controller || layerIndex < 0 || layerIndex >= static_cast<int>(controller->Layers().size())) return;
        for (const engine::AnimatorStateData& state : controller->Layers()[layerIndex].states)
            if (state.shortNameHash == stateInfo.shortNameHash)
                for (const engine::AnimationClip& clip : state.clips) _clipParams.push_back({"", &clip});
    }
    for (const AnimationStateClipParam& param : _clipParams) {
        NotifyParam notify;
        notify._filter = param.filter;
        if (param.clip) notify._eventParams = AddAnimationClipEvent(*animator.gameObject(), *param.clip);
        _notifyParams.push_back(std::move(notify));
    }
}

void AnimationStateEventNotify::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                              int layerIndex) {
    if (!_built) return;
    const engine::AnimationClip* dominant = nullptr;
    float best = 0.0f;
    // The strict comparison from 0 ignores clips of zero weight and lets the first of equals win.
    for (const engine::AnimatorClipInfo& info : animator.GetCurrentAnimatorClipInfo(layerIndex))
        if (info.weight > best) {
            best = info.weight;
            dominant = info.clip;
        }
    std::string_view name = dominant ? std::string_view(dominant->name) : std::string_view();
    float length = name == "JumpHigh0000" ? dominant->length : stateInfo.length;
    // Only the fraction of the current loop counts: length 2 s at normalized time 3.25 gives t =
    // 0.5 s.
    float t = length * (stateInfo.normalizedTime - std::floor(stateInfo.normalizedTime));
    // Restarting at -1 rather than 0 lets an event at time 0 pass the strict comparison below.
    if (_prevTime > t) _prevTime = -1.0f;  // the loop wrapped
    for (const NotifyParam& notify : _notifyParams) {
        if (notify._eventParams.empty()) continue;
        // With no dominant clip the name is empty, so filtered lists are skipped while unfiltered
        // ones still run.
        if (!notify._filter.empty() && !name.starts_with(notify._filter)) continue;
        for (const EventParams& e : notify._eventParams) {
            // Open at the start, closed at the end: going from 0.40 to 0.45, an event at 0.45
            // fires now and not again next frame.
            if (!(_prevTime < e._time && e._time <= t)) continue;
            if (e._argString == "Shout" && name == "Add_JawShout0000") continue;
            Fire(e);
        }
    }
    _prevTime = t;
}

void AnimationStateEventNotify::Fire(const EventParams& e) {
    // The component was resolved at first entry, so it is checked again at each firing.
    engine::Component* target = e._target.get();
    if (!target || e._argType == EventParams::ArgType::None) return;
    engine::AnimationEvent event;
    event.time = e._time;
    event.intParameter = e._argInt;
    event.floatParameter = e._argFloat;
    event.stringParameter = e._argString;
    e._method(*target, event);
}

}  // namespace Morvane
