/*
 * Advances the living animators from one engine step they all share, and applies the resulting
 * root motion to their transforms. Constructors and destructors keep the shared list current, and
 * UpdateAll passes the frame time to Advance, which runs the state machine. The state and clip
 * hooks lead to outside code that may destroy the animator or change its controller, so they watch
 * for both and return false once the animator is gone.
 */
#include "engine/animation/Animator.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/AnimationEventRegistry.h"

namespace engine {

namespace {

struct Slot {
    std::vector<Animator*> animators;  // creation order
    int stepId = 0;
};

Slot& TheSlot() {
    static Slot slot;
    return slot;
}

}  // namespace

Animator::Animator() {
    Slot& slot = TheSlot();
    slot.animators.push_back(this);
    // The first animator adds the step and later ones find it still registered, so one frame never
    // updates the list twice.
    if (!Engine::HasStep(slot.stepId)) slot.stepId = Engine::AddStep(FrameSlot::Animation, [] { UpdateAll(); });
}

Animator::~Animator() { std::erase(TheSlot().animators, this); }

void Animator::Reset() {
    Slot& slot = TheSlot();
    slot.stepId = 0;  // Engine::Reset has dropped the step
    // Animators that outlive the reset need a new step now; otherwise they would stand still until
    // another one is constructed.
    if (!slot.animators.empty()) slot.stepId = Engine::AddStep(FrameSlot::Animation, [] { UpdateAll(); });
}

void Animator::UpdateAll() {
    // Callbacks may create or destroy animators, so the walk is over weak handles.
    std::vector<Ref<Animator>> snapshot(TheSlot().animators.begin(), TheSlot().animators.end());
    float dt = Time::deltaTime();
    // An animator created during this walk is not in the snapshot and gets its first Advance from
    // a later UpdateAll.
    for (const Ref<Animator>& animator : snapshot)
        if (animator) animator->Advance(dt);
}

void Animator::runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    // Counted even when the same controller is assigned again, because the behaviours are rebuilt
    // then too and a running Notify must notice.
    ++_assignments;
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
    // Lasts until the next controller assignment, which clears the whole list.
    _behaviours.push_back({layer, state, std::move(behaviour)});
    return true;
}

RootMotionDelta Animator::Advance(float dt) {
    if (!gameObject() || !isActiveAndEnabled() || !HasController()) return {};
    Ref<Animator> self(this);
    RootMotionDelta motion = AnimatorStateMachine::Update(dt, this);
    // self is tested first: after a callback has destroyed this animator, _applyRootMotion must
    // not be read.
    if (!self || motion.stopped || !_applyRootMotion || (motion.translation == glm::vec3(0.0f) && motion.yawDegrees == 0.0f))
        return motion;
    // Half the turn before the step and half after it, so a curve is followed closely.
    Transform* t = transform();
    float scale = t->lossyScale().x;
    glm::quat halfTurn = glm::angleAxis(glm::radians(motion.yawDegrees * 0.5f), glm::vec3(0.0f, 1.0f, 0.0f));
    glm::quat turned = halfTurn * t->rotation();
    // With a yaw of 90 degrees, the step is taken along the heading turned by 45, and the second
    // half turn brings the rotation to the full 90. A forward step of 1 at scale 2 moves the
    // object 2 units.
    t->SetPositionAndRotation(t->position() + turned * (motion.translation * scale), halfTurn * turned);
    return motion;
}

// Behaviours may be added while a callback runs, so they are walked by index; one that destroys
// this animator or gives it another controller ends the walk.
template <typename Call>
bool Animator::Notify(int layer, int state, Call call) {
    Ref<Animator> self(this);
    unsigned assignment = _assignments;
    for (size_t i = 0; i < _behaviours.size(); ++i) {
        if (_behaviours[i].layer != layer || _behaviours[i].state != state) continue;
        call(*_behaviours[i].behaviour);
        if (!self) return false;
        // The list was rebuilt, so i no longer refers to the same behaviours; true, since the
        // animator itself still exists.
        if (_assignments != assignment) return true;  // another controller: its update stops
    }
    return true;
}

bool Animator::StateEntered(int layer, int state, const AnimatorStateInfo& info) {
    return Notify(layer, state, [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, info, layer); });
}

bool Animator::StateUpdated(int layer, int state, const AnimatorStateInfo& info) {
    return Notify(layer, state, [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, info, layer); });
}

bool Animator::StateExited(int layer, int state, const AnimatorStateInfo& info) {
    return Notify(layer, state, [&](StateMachineBehaviour& b) { b.OnStateExit(*this, info, layer); });
}

// Layer and state are ignored: receivers are found by function name among the object's components.
bool Animator::ClipEvent(int, int, const AnimationEvent& event) {
    Ref<Animator> self(this);
    AnimationEventRegistry::Dispatch(*gameObject(), event);
    return static_cast<bool>(self);
}

}  // namespace engine
