#pragma once
// AnimatorStateMachine: the running state of one animator over a shared AnimatorController:
// parameter values, and per layer the current state, the state being faded to and the
// transition's progress. Update(dt) advances every layer in index order; per layer it first
// reports the enter/exit notices left by Play/CrossFade, then advances the playing states and
// reports their clip events in time order, finishes a transition whose duration has elapsed,
// otherwise starts at most one new transition (any-state transitions first), and last reports
// the update of each playing state. The rule that matters: a layer changes state at most once
// per Update, and a transition that takes a trigger clears it unless told not to (so does an
// any-state transition whose destination is already playing: the request is met).
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    float normalizedTime = 0.0f;  // integer part = completed loops
    float length = 0.0f;          // seconds
    bool loop = false;
    float speed = 1.0f;
    float speedMultiplier = 1.0f;

    // True for the state's own name or its "<layer>.<state>" path.
    bool IsName(std::string_view name) const;
};

struct AnimatorClipInfo {
    const AnimationClip* clip = nullptr;
    float weight = 0.0f;

    std::string_view ClipName() const { return clip ? std::string_view(clip->name) : std::string_view(); }
    float ClipLength() const { return clip ? clip->length : 0.0f; }
};

// Receives what an Update produces; every call may change the machine (parameters, Play,
// another controller). Each returns false when the machine itself was destroyed meanwhile, so
// the Update ends without touching it.
class AnimatorStateMachineObserver {
public:
    virtual ~AnimatorStateMachineObserver() = default;
    virtual bool StateEntered(int /*layer*/, int /*state*/, const AnimatorStateInfo& /*info*/) { return true; }
    virtual bool StateUpdated(int /*layer*/, int /*state*/, const AnimatorStateInfo& /*info*/) { return true; }
    virtual bool StateExited(int /*layer*/, int /*state*/, const AnimatorStateInfo& /*info*/) { return true; }
    virtual bool ClipEvent(int /*layer*/, int /*state*/, const AnimationEvent& /*event*/) { return true; }
};

// Root motion of one Update at model scale 1, in the object's own frame.
struct RootMotionDelta {
    glm::vec3 translation{0.0f};
    float yawDegrees = 0.0f;
    bool stopped = false;  // an observer ended the update early (destroyed or re-set the machine)
};

class AnimatorStateMachine {
public:
    AnimatorStateMachine();  // plays nothing until SetController
    explicit AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller);

    // Starts over on `controller` (null = none): defaults, default states, no transition.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    bool HasController() const;
    const AnimatorController& Controller() const { return *_controller; }

    // ---- parameters (unknown names or wrong types log a warning and change nothing)
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool GetTrigger(std::string_view name) const;
    bool GetTrigger(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    // Every parameter back to its default; every trigger cleared.
    void ResetParameters();

    // ---- states
    // Jumps at once; layer -1 = the first layer holding the state. The enter/exit notices are
    // reported at the start of the layer's next Update.
    bool Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    bool Play(int stateNameHash, int layer = -1, float normalizedTime = 0.0f);
    // Starts a transition of `durationSeconds` to the state at once (no duration = Play).
    bool CrossFade(std::string_view stateName, float durationSeconds, int layer = -1, float normalizedTime = 0.0f);

    // ---- layers
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    int GetLayerIndex(std::string_view layerName) const { return _controller->FindLayer(layerName); }
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;  // zeros when not in transition
    bool IsInTransition(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;
    int CurrentStateIndex(int layer) const;
    int NextStateIndex(int layer) const;  // -1 when not in transition

    float speed() const { return _speed; }
    void speed(float value) { _speed = value; }

    // Advances every layer by `dt` seconds (before animator speed) and returns the base layer's
    // root motion.
    RootMotionDelta Update(float dt, AnimatorStateMachineObserver* observer);

private:
    struct Play_ {
        int state = -1;
        float time = 0.0f;  // normalised
        bool fresh = true;  // not advanced yet: events at its start time still due
    };
    struct Notice {
        bool enter;
        Play_ play;
    };
    struct Layer {
        Play_ current;
        Play_ next;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
        float weight = 1.0f;
        std::vector<Notice> notices;
        unsigned serial = 0;  // bumped by Play/CrossFade so an Update notices outside jumps
    };
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    int Param(std::string_view name, AnimatorParameterType type, const char* what) const;
    int ParamById(int id, AnimatorParameterType type, const char* what) const;
    int CheckType(int index, AnimatorParameterType type, const char* what) const;
    bool FindStateByHash(int hash, int layer, int& outLayer, int& outState) const;
    bool Jump(int layer, int state, float normalizedTime, float duration);

    const AnimatorStateData& State(int layer, int state) const {
        return _controller->Layers()[layer].states[state];
    }
    float ParamValue(int index) const { return index < 0 ? 0.0f : _values[index].f; }
    float StateLength(const AnimatorStateData& s) const;
    float StateSpeed(const AnimatorStateData& s) const;
    void BlendWeights(const AnimatorStateData& s, std::vector<float>& out) const;
    AnimatorStateInfo Info(int layer, const Play_& play) const;
    std::vector<AnimatorClipInfo> ClipInfos(const AnimatorStateData& s) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, const AnimatorStateData& s, float prev, float now, bool fresh) const;

    // How an update goes on after an observer call: as planned, without the rest of this layer
    // (the layer was jumped), or not at all (the machine was destroyed or given a controller).
    enum class Flow { Continue, Jumped, Stop };
    struct Guard {
        int layer;
        unsigned serial;
        unsigned generation;
    };
    Guard MakeGuard(int layer) const;
    Flow Check(const Guard& guard, bool observerAlive) const;

    // Advances one playing state and reports its clip events; adds its root motion, weighted,
    // into `motion`.
    Flow Advance(int layer, Play_& play, float dt, float motionWeight, RootMotionDelta* motion,
                 AnimatorStateMachineObserver* observer, float& prevOut);
    Flow UpdateLayer(int layer, float dt, RootMotionDelta* motion, AnimatorStateMachineObserver* observer);
    const AnimatorTransition* PickTransition(int layer, float prev, float now, bool fresh) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    // Picks the transition to start (or none) and consumes the triggers it takes, together with
    // those of any-state transitions into the state already playing (their request is met).
    const AnimatorTransition* TakeTransition(int layer, float prev, float now, bool fresh);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Value> _values;
    std::vector<Layer> _layers;
    float _speed = 1.0f;
    unsigned _generation = 0;  // bumped by SetController
    mutable std::vector<float> _weights;  // scratch for blend weights
};

}  // namespace engine
