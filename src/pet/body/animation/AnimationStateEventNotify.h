#pragma once
// AnimationStateEventNotify: a behaviour on animator states that fires the events authored in the
// state's clips at their playback time and delivers each to a named receiver on the pet: the
// component whose registered type name is the event's object-reference name, through its method
// named function name + "FromState" with one int, float or string argument (receivers register
// with engine::AnimationEventRegistry). Example: function "Voice", string "Sleep", object
// "AnimalController" calls AnimalController::VoiceFromState("Sleep").
// The rule: receivers are resolved once, at the state's first entry; events whose receiver,
// method or argument does not fit are dropped then, so each frame only scans the prepared lists.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/animation/AnimationEventRegistry.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace Morvane {

struct AnimationStateClipParam {
    std::string filter;  // empty, or a prefix the dominant clip's name must start with
    const engine::AnimationClip* clip = nullptr;
};

class AnimationStateEventNotify : public engine::StateMachineBehaviour {
public:
    struct EventParams {
        enum class ArgType { None = 0, Int = 1, Float = 2, String = 3 };
        float _time = 0.0f;  // seconds into the clip
        engine::Ref<engine::Component> _target;
        int _argInt = 0;
        float _argFloat = 0.0f;
        std::string _argString;
        engine::AnimationEventRegistry::Receiver _method;
        ArgType _argType = ArgType::None;
    };
    struct NotifyParam {
        std::string _filter;
        std::vector<EventParams> _eventParams;
    };

    static constexpr const char* kTypeName = "AnimationStateEventNotify";
    static void RegisterType();

    // Set in the controller asset: by default the clips of the state the behaviour is placed on,
    // each without a filter. Tests may set their own before the first entry.
    std::vector<AnimationStateClipParam> _clipParams;
    bool _clipParamsSet = false;

    // The deliverable events of a clip for the pet (empty when none could be resolved).
    static std::vector<EventParams> AddAnimationClipEvent(engine::GameObject& pet, const engine::AnimationClip& clip);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    const std::vector<NotifyParam>& NotifyParams() const { return _notifyParams; }

private:
    static void Fire(const EventParams& e);

    std::vector<NotifyParam> _notifyParams;
    bool _built = false;
    float _prevTime = -1.0f;
};

}  // namespace Morvane
