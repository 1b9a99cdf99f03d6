#include "engine/animation/Animator.h"

#include "engine/Log.h"

namespace engine {

Animator::Animator() = default;

void Animator::runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    _asset = controller;
    _behaviours.clear();
    SetController(std::move(controller));
    if (!_asset) return;
    const auto& layers = _asset->Layers();
    for (int l = 0; l < static_cast<int>(layers.size()); ++l) {
        for (int s = 0; s < static_cast<int>(layers[l].states.size()); ++s) {
            for (const std::string& type : layers[l].states[s].behaviours) {
                if (auto b = StateMachineBehaviourRegistry::Create(type)) _behaviours.push_back({l, s, std::move(b)});
            }
        }
    }
}

bool Animator::AddStateBehaviour(int layer, std::string_view stateName, std::unique_ptr<StateMachineBehaviour> behaviour) {
    FN_FAIL_COND_V(!behaviour, false, "Animator.AddStateBehaviour: no behaviour");
    FN_FAIL_COND_V(layer < 0 || layer >= LayerCount(), false, "Animator.AddStateBehaviour: layer index out of range");
    int state = Controller().Layers()[layer].FindState(stateName);
    FN_FAIL_COND_V(state < 0, false, "Animator.AddStateBehaviour: unknown state " + std::string(stateName));
    _behaviours.push_back({layer, state, std::move(behaviour)});
    return true;
}

RootMotionDelta Animator::Advance(float dt) {
    if (!_enabled || !HasController()) return {};
    return Update(dt, this);
}

// Behaviours may be added while a callback runs, so they are walked by index.
void Animator::StateEntered(int layer, int state, const AnimatorStateInfo& info) {
    for (size_t i = 0; i < _behaviours.size(); ++i)
        if (_behaviours[i].layer == layer && _behaviours[i].state == state)
            _behaviours[i].behaviour->OnStateEnter(*this, info, layer);
}

void Animator::StateUpdated(int layer, int state, const AnimatorStateInfo& info) {
    for (size_t i = 0; i < _behaviours.size(); ++i)
        if (_behaviours[i].layer == layer && _behaviours[i].state == state)
            _behaviours[i].behaviour->OnStateUpdate(*this, info, layer);
}

void Animator::StateExited(int layer, int state, const AnimatorStateInfo& info) {
    for (size_t i = 0; i < _behaviours.size(); ++i)
        if (_behaviours[i].layer == layer && _behaviours[i].state == state)
            _behaviours[i].behaviour->OnStateExit(*this, info, layer);
}

void Animator::ClipEvent(int, int, const AnimationEvent&) {}

}  // namespace engine
