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

#include "engine/Component.h"
#include "engine/animation/AnimatorStateMachine.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

class Animator : public Behaviour, private AnimatorStateMachine, private AnimatorStateMachineObserver {
public:
    Animator();
    ~Animator() override;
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

    // Advances this animator by dt: behaviours and clip events are called, and with root motion
    // applied the transform moves. Returns the root motion at model scale 1. Does nothing while
    // the animator is not active and enabled. The animation slot calls it once per frame.
    RootMotionDelta Advance(float dt);

    // The animation slot: every active and enabled animator, in creation order, by Time::deltaTime.
    static void UpdateAll();
    // Plugs the animation slot into the frame loop again after Engine::Reset (tests).
    static void Reset();

private:
    struct Attached {
        int layer;
        int state;
        std::unique_ptr<StateMachineBehaviour> behaviour;
    };

    bool StateEntered(int layer, int state, const AnimatorStateInfo& info) override;
    bool StateUpdated(int layer, int state, const AnimatorStateInfo& info) override;
    bool StateExited(int layer, int state, const AnimatorStateInfo& info) override;
    bool ClipEvent(int layer, int state, const AnimationEvent& event) override;
    template <typename Call>
    bool Notify(int layer, int state, Call call);

    std::shared_ptr<const AnimatorController> _asset;
    std::vector<Attached> _behaviours;
    bool _applyRootMotion = true;
    unsigned _assignments = 0;  // controller assignments, to notice one made from a callback
};

}  // namespace engine
