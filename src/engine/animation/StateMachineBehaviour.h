#pragma once
// StateMachineBehaviour: code attached to an animator state, told when the state is entered,
// on every animator update while it plays, and when it is left. Controller assets name the
// behaviour types of each state; StateMachineBehaviourRegistry creates one instance per state
// per animator from those names (the game registers its types by name at start-up; the engine
// knows none of them). The rule: callbacks arrive in the animator's update of the frame, never
// from inside Play or SetTrigger.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorStateMachine.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    // `layerIndex`'s clip infos are `animator.GetCurrentAnimatorClipInfo(layerIndex)`.
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
};

class StateMachineBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    static void Register(const std::string& typeName, Factory factory);
    template <typename T>
    static void Register(const std::string& typeName) {
        Register(typeName, [] { return std::make_unique<T>(); });
    }
    // Null (and a warning) for a name nobody registered.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view typeName);
    static void Reset();  // forget every registration (tests)
};

}  // namespace engine
