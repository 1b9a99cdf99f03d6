#pragma once
// Animator: the component that plays an AnimatorController on its object. Each frame the
// animation slot (after Update and step routines, before LateUpdate) advances every enabled
// animator in creation order: state-machine behaviours and clip events are called from there,
// and with root motion applied the object's transform moves by the states' velocities, scaled
// by the animator's speed and the object's scale. Clip events go to the components of the same
// object through AnimationEventRegistry (function name -> handlers per component type).
// The rule: nothing is called back from inside SetTrigger or Play; only the frame's slot calls.
#include <memory>
#include <vector>

#include "engine/animation/AnimatorStateMachine.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

class Animator : private AnimatorStateMachine, private AnimatorStateMachineObserver {
public:
    Animator();
    ~Animator() override = default;
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    void runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return _asset; }

    using AnimatorStateMachine::SetTrigger;
    using AnimatorStateMachine::ResetTrigger;
    using AnimatorStateMachine::GetTrigger;
    using AnimatorStateMachine::SetBool;
    using AnimatorStateMachine::GetBool;
    using AnimatorStateMachine::SetFloat;
    using AnimatorStateMachine::GetFloat;
    using AnimatorStateMachine::SetInteger;
    using AnimatorStateMachine::GetInteger;
    using AnimatorStateMachine::ResetParameters;
    using AnimatorStateMachine::Play;
    using AnimatorStateMachine::CrossFade;
    using AnimatorStateMachine::LayerCount;
    using AnimatorStateMachine::GetLayerIndex;
    using AnimatorStateMachine::GetLayerWeight;
    using AnimatorStateMachine::SetLayerWeight;
    using AnimatorStateMachine::GetCurrentAnimatorStateInfo;
    using AnimatorStateMachine::GetNextAnimatorStateInfo;
    using AnimatorStateMachine::IsInTransition;
    using AnimatorStateMachine::GetCurrentAnimatorClipInfo;
    using AnimatorStateMachine::GetNextAnimatorClipInfo;
    using AnimatorStateMachine::speed;
    using AnimatorStateMachine::HasController;
    const std::vector<AnimatorParameter>& parameters() const { return Controller().Parameters(); }
    static int StringToHash(std::string_view name) { return AnimatorController::StringToHash(name); }

    bool applyRootMotion() const { return _applyRootMotion; }
    void applyRootMotion(bool value) { _applyRootMotion = value; }

    // The behaviours of the states, created from the controller's type names.
    template <typename T>
    T* GetBehaviour() const {
        for (const auto& b : _behaviours)
            if (auto* t = dynamic_cast<T*>(b.behaviour.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& b : _behaviours)
            if (auto* t = dynamic_cast<T*>(b.behaviour.get())) out.push_back(t);
        return out;
    }
    // Attaches a behaviour to a state from code (tests, tools); false when the state is unknown.
    bool AddStateBehaviour(int layer, std::string_view stateName, std::unique_ptr<StateMachineBehaviour> behaviour);

    bool enabled() const { return _enabled; }
    void enabled(bool value) { _enabled = value; }

    // Advances this animator by dt and returns its root motion at model scale 1 (the animation
    // slot calls it for every enabled animator). Does nothing while disabled.
    RootMotionDelta Advance(float dt);

private:
    struct Attached {
        int layer;
        int state;
        std::unique_ptr<StateMachineBehaviour> behaviour;
    };

    void StateEntered(int layer, int state, const AnimatorStateInfo& info) override;
    void StateUpdated(int layer, int state, const AnimatorStateInfo& info) override;
    void StateExited(int layer, int state, const AnimatorStateInfo& info) override;
    void ClipEvent(int layer, int state, const AnimationEvent& event) override;

    std::shared_ptr<const AnimatorController> _asset;
    std::vector<Attached> _behaviours;
    bool _applyRootMotion = true;
    bool _enabled = true;
};

}  // namespace engine
