#pragma once
// AnimatorController: the immutable description of an animator, read from a controller asset
// (JSON). It holds the parameters with their defaults and the layers, each with its states,
// clips, clip events, root-motion velocities and transitions. Runtime state lives elsewhere
// (AnimatorStateMachine); one controller is shared by every animator that plays it.
// The one rule: every index stored here (parameter, state) was checked when the asset was read,
// so the runtime never has to validate them again.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
inline constexpr int kAnimatorParameterTypeCount = 4;

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// One timed event of a clip; `time` is in seconds from the clip's start.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string objectReferenceParameter;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;     // seconds
    float threshold = 0.0f;  // position on the blend parameter (blend states only)
    std::vector<AnimationEvent> events;  // sorted by time
};

// A value that is either constant or a piecewise-linear function of one float parameter,
// clamped to its first and last point.
struct ParameterCurve {
    float constant = 0.0f;
    int parameter = -1;  // index into the controller's parameters, -1 = constant
    std::vector<float> xs;
    std::vector<float> ys;

    bool IsZero() const { return parameter < 0 && constant == 0.0f; }
    float Evaluate(float parameterValue) const;
};

// Root-motion velocities of a state at model scale 1 and play speed 1: linear in metres per
// second in the object's own frame (x right, y up, z forward), angular as yaw in degrees per
// second (positive turns right, clockwise seen from above).
struct RootMotionSpec {
    ParameterCurve linear[3];
    ParameterCurve angularYaw;

    bool IsZero() const {
        return linear[0].IsZero() && linear[1].IsZero() && linear[2].IsZero() && angularYaw.IsZero();
    }
};

struct AnimatorStateData {
    std::string name;
    int fullPathHash = 0;   // hash of "<layer name>.<state name>"
    int shortNameHash = 0;  // hash of the state name
    float length = 1.0f;    // seconds (blend states: the clips' weighted length at run time)
    bool loop = false;
    float speed = 1.0f;
    int speedParameter = -1;  // float parameter multiplying `speed`, -1 = none
    int blendParameter = -1;  // float parameter mixing the clips, -1 = plain state
    std::vector<AnimationClip> clips;  // blend states: sorted by threshold
    RootMotionSpec rootMotion;
    std::vector<std::string> behaviours;  // state-machine behaviour type names
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int from = -1;  // state index, -1 = any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of the source state
    float duration = 0.0f;  // seconds
    float offset = 0.0f;    // normalised start time of the destination
    bool consumesTrigger = true;
};

enum class AnimatorLayerBlending { Override, Additive };

struct AnimatorLayerData {
    std::string name;
    float defaultWeight = 1.0f;
    AnimatorLayerBlending blending = AnimatorLayerBlending::Override;
    int defaultState = 0;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    std::vector<std::vector<AnimatorTransition>> stateTransitions;  // per source state

    int FindState(std::string_view stateName) const;
};

class AnimatorController {
public:
    // Reads a controller from its JSON form; logs and returns null when it is malformed.
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& json,
                                                              std::string_view assetName);
    static std::shared_ptr<const AnimatorController> Parse(std::string_view text,
                                                           std::string_view assetName);

    // Name-to-id hashing shared by parameters and states (32-bit FNV-1a).
    static int StringToHash(std::string_view text);

    const std::string& Name() const { return _name; }
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorLayerData>& Layers() const { return _layers; }

    int FindParameter(std::string_view parameterName) const;  // -1 when absent
    int FindParameterByHash(int nameHash) const;
    int FindLayer(std::string_view layerName) const;

private:
    friend class AnimatorControllerReader;
    void IndexParameters();

    std::string _name;
    std::vector<AnimatorParameter> _parameters;
    std::vector<std::pair<int, int>> _byHash;  // (name hash, parameter index), sorted
    std::vector<AnimatorLayerData> _layers;
};

}  // namespace engine
