/*
 * Turns a JSON asset into an AnimatorController and answers name and hash lookups on it. Parse
 * makes a JSON value from text, FromJson hands it to AnimatorControllerReader, and the reader
 * fills the private vectors directly. Order matters: parameters are read before layers, and a
 * layer's states before its transitions, because names are resolved to indices at once. Any
 * failure is an exception that ends the whole read, so callers get either a complete controller or
 * null. ParameterCurve::Evaluate is the piece used at run time, for root-motion velocities.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace engine {

// Interpolates linearly between the two points around x and holds the end values outside them.
// With xs 0, 2, 6 and ys 0, 1, 3, x = 3 gives lo = 1, hi = 2, t = 0.25 and a result of 1.5.
float ParameterCurve::Evaluate(float x) const {
    if (parameter < 0 || xs.empty()) return constant;
    if (x <= xs.front()) return ys.front();
    if (x >= xs.back()) return ys.back();
    // The two clamps above leave x strictly between the first and last point, so upper_bound lands
    // on an index from 1 to size - 1 and hi - 1 cannot underflow.
    auto it = std::upper_bound(xs.begin(), xs.end(), x);
    size_t hi = static_cast<size_t>(it - xs.begin());
    size_t lo = hi - 1;
    float span = xs[hi] - xs[lo];
    float t = span > 0.0f ? (x - xs[lo]) / span : 0.0f;
    return ys[lo] + (ys[hi] - ys[lo]) * t;
}

// Linear search by exact name. The reader uses the -1 both to detect duplicate states and to
// reject unknown ones.
int AnimatorLayerData::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The unsigned arithmetic wraps modulo 2^32 by design, and the final cast means ids may be
// negative, so a negative id is not an error value.
int AnimatorController::StringToHash(std::string_view text) {
    uint32_t h = 2166136261u;
    // Iterating as unsigned char keeps bytes above 127 from being sign-extended, which would
    // change the hash of non-ASCII names on platforms with signed char.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Tries the hash index first and confirms the name, since a different name can have the same hash.
// A miss falls through to a linear scan, so looking up an unknown name costs a pass over all
// parameters.
int AnimatorController::FindParameter(std::string_view parameterName) const {
    int index = FindParameterByHash(StringToHash(parameterName));
    if (index >= 0 && _parameters[index].name == parameterName) return index;
    for (size_t i = 0; i < _parameters.size(); ++i)  // two names sharing a hash
        if (_parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameterByHash(int nameHash) const {
    // Indices start at 0, so (hash, 0) sorts no later than any entry with that hash, and
    // lower_bound finds the lowest matching index.
    auto it = std::lower_bound(_byHash.begin(), _byHash.end(), std::make_pair(nameHash, 0));
    return it != _byHash.end() && it->first == nameHash ? it->second : -1;
}

// Rebuilds the whole sorted index from _parameters. It must run after every change to that vector,
// or the binary search in FindParameterByHash misses entries.
void AnimatorController::IndexParameters() {
    _byHash.clear();
    for (size_t i = 0; i < _parameters.size(); ++i) _byHash.emplace_back(_parameters[i].nameHash, static_cast<int>(i));
    std::sort(_byHash.begin(), _byHash.end());
}

int AnimatorController::FindLayer(std::string_view layerName) const {
    for (size_t i = 0; i < _layers.size(); ++i)
        if (_layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

// Reads the JSON form; every problem throws FormatError, which FromJson turns into a log line.
class AnimatorControllerReader {
public:
    struct FormatError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit AnimatorControllerReader(AnimatorController& out) : _out(out) {}

    // Optional keys go through contains or value, while required ones use at, which throws when
    // the key is missing. Both kinds of exception end up in FromJson's handler.
    void Read(const nlohmann::json& j) {
        if (!j.is_object()) Fail("the controller is not a JSON object");
        if (j.contains("name")) _out._name = j.at("name").get<std::string>();
        // Parameters come first because the layers' curves, speeds, blends and conditions store
        // parameter indices, looked up by name while each layer is read.
        for (const auto& p : j.value("parameters", nlohmann::json::array())) ReadParameter(p);
        const auto& layers = j.at("layers");
        if (!layers.is_array() || layers.empty()) Fail("a controller needs at least one layer");
        for (const auto& l : layers) ReadLayer(l);
    }

private:
    [[noreturn]] static void Fail(const std::string& what) { throw FormatError(what); }

    // Numbers are checked against the range of their C++ type before they are narrowed.
    static float ToFloat(const nlohmann::json& j) {
        if (!j.is_number()) Fail("a number was expected");
        double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) Fail("number out of range");
        return static_cast<float>(d);
    }
    static float Float(const nlohmann::json& j, const char* key, float fallback) {
        return j.contains(key) ? ToFloat(j.at(key)) : fallback;
    }
    // Accepts only JSON integers, so 2.0 is refused. A missing key yields the fallback without any
    // check.
    static int Int(const nlohmann::json& j, const char* key, int fallback) {
        if (!j.contains(key)) return fallback;
        const auto& v = j.at(key);
        if (!v.is_number_integer()) Fail(std::string("\"") + key + "\" must be an integer");
        // The library keeps non-negative integers in an unsigned form. Those are compared as
        // uint64_t, because a value above the int64_t range would turn negative if read as signed
        // and slip past the upper limit.
        if (v.is_number_unsigned() ? v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
                                   : (v.get<int64_t>() < std::numeric_limits<int>::min() ||
                                      v.get<int64_t>() > std::numeric_limits<int>::max()))
            Fail("number out of range");
        return static_cast<int>(v.get<int64_t>());
    }

    int Parameter(const std::string& name) const {
        int index = _out.FindParameter(name);  // indexed as each parameter is read
        if (index < 0) Fail("unknown parameter \"" + name + "\"");
        return index;
    }

    // Speed multipliers, blend positions and curves read the float slot of a parameter's value, so
    // naming an int or bool here is rejected at load time.
    int FloatParameter(const std::string& name) const {
        int index = Parameter(name);
        if (_out._parameters[index].type != AnimatorParameterType::Float)
            Fail("parameter \"" + name + "\" is not a float");
        return index;
    }

    void ReadParameter(const nlohmann::json& j) {
        AnimatorParameter p;
        p.name = j.at("name").get<std::string>();
        if (_out.FindParameter(p.name) >= 0) Fail("parameter \"" + p.name + "\" is declared twice");
        p.nameHash = AnimatorController::StringToHash(p.name);
        // Ids are how callers address parameters without the name, so two names with one hash
        // would make an id ambiguous. The asset is refused instead.
        if (_out.FindParameterByHash(p.nameHash) >= 0) Fail("parameter \"" + p.name + "\" shares its id with another");
        std::string type = j.at("type").get<std::string>();
        if (type == "float") {
            p.type = AnimatorParameterType::Float;
            p.defaultFloat = Float(j, "default", 0.0f);
        } else if (type == "int") {
            p.type = AnimatorParameterType::Int;
            p.defaultInt = Int(j, "default", 0);
        } else if (type == "bool") {
            p.type = AnimatorParameterType::Bool;
            p.defaultBool = j.value("default", false);
        } else if (type == "trigger") {
            // A trigger takes no default; it starts unset.
            p.type = AnimatorParameterType::Trigger;
        } else {
            Fail("parameter \"" + p.name + "\" has unknown type \"" + type + "\"");
        }
        _out._parameters.push_back(std::move(p));
        // Reindexing after each parameter lets the duplicate and shared-id checks above see all
        // earlier ones when the next is read.
        _out.IndexParameters();
    }

    // A plain number becomes a constant curve. Otherwise an object is expected, with a float
    // parameter and a list of [x, y] points.
    ParameterCurve ReadCurve(const nlohmann::json& j) const {
        ParameterCurve c;
        if (j.is_number()) {
            c.constant = ToFloat(j);
            return c;
        }
        c.parameter = FloatParameter(j.at("parameter").get<std::string>());
        for (const auto& point : j.at("points")) {
            float x = ToFloat(point.at(0));
            // Strictly rising x keeps the points sorted for the binary search in Evaluate and each
            // span above zero for its division.
            if (!c.xs.empty() && x <= c.xs.back()) Fail("curve points must rise strictly in x");
            c.xs.push_back(x);
            c.ys.push_back(ToFloat(point.at(1)));
        }
        if (c.xs.empty()) Fail("a curve needs at least one point");
        return c;
    }

    // Axes and yaw that are left out stay at constant zero, so a state without motion passes
    // IsZero and the runtime can skip the work.
    RootMotionSpec ReadRootMotion(const nlohmann::json& j) const {
        RootMotionSpec r;
        if (j.contains("linear")) {
            const auto& lin = j.at("linear");
            if (!lin.is_array() || lin.size() != 3) Fail("root-motion linear velocity needs 3 values");
            for (int axis = 0; axis < 3; ++axis) r.linear[axis] = ReadCurve(lin.at(axis));
        }
        if (j.contains("angular")) r.angularYaw = ReadCurve(j.at("angular"));
        return r;
    }

    static AnimationEvent ReadEvent(const nlohmann::json& j, float clipLength) {
        AnimationEvent e;
        e.time = ToFloat(j.at("time"));
        // Both ends are allowed: for a 2 second clip, 0 and 2 are valid times. This keeps the
        // normalised position, time divided by length, between 0 and 1.
        if (e.time < 0.0f || e.time > clipLength) Fail("clip event time outside its clip");
        e.functionName = j.at("function").get<std::string>();
        e.objectReferenceParameter = j.value("object", std::string());
        e.intParameter = Int(j, "int", 0);
        e.floatParameter = Float(j, "float", 0.0f);
        e.stringParameter = j.value("string", std::string());
        return e;
    }

    static AnimationClip ReadClip(const nlohmann::json& j, float stateLength) {
        AnimationClip c;
        c.name = j.at("name").get<std::string>();
        // A clip without its own length takes the state's, which is 1 second when the state gives
        // none either. The length must be positive because the runtime divides event times by it.
        c.length = Float(j, "length", stateLength);
        if (!(c.length > 0.0f)) Fail("clip \"" + c.name + "\" needs a positive length");
        c.threshold = Float(j, "threshold", 0.0f);
        for (const auto& e : j.value("events", nlohmann::json::array()))
            c.events.push_back(ReadEvent(e, c.length));
        // The stable sort keeps events with equal times in the order the asset lists them.
        std::stable_sort(c.events.begin(), c.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        return c;
    }

    AnimatorStateData ReadState(const nlohmann::json& j, const std::string& layerName) const {
        AnimatorStateData s;
        s.name = j.at("name").get<std::string>();
        s.fullPathHash = AnimatorController::StringToHash(layerName + "." + s.name);
        s.shortNameHash = AnimatorController::StringToHash(s.name);
        s.loop = j.value("loop", false);
        s.speed = Float(j, "speed", 1.0f);
        if (j.contains("speedParameter")) s.speedParameter = FloatParameter(j.at("speedParameter").get<std::string>());
        if (j.contains("blendParameter")) s.blendParameter = FloatParameter(j.at("blendParameter").get<std::string>());
        // Remembered separately because s.length is filled with 1 when the key is missing, after
        // which the value alone no longer tells whether the asset gave one.
        bool hasLength = j.contains("length");
        s.length = Float(j, "length", 1.0f);
        for (const auto& c : j.value("clips", nlohmann::json::array())) s.clips.push_back(ReadClip(c, s.length));
        // Every state ends up with at least one clip, here one named after the state and without
        // events. The runtime's blend weights write to the first clip without checking for an
        // empty list.
        if (s.clips.empty()) {
            AnimationClip c;
            c.name = s.name;
            c.length = s.length;
            s.clips.push_back(c);
        } else if (!hasLength) {
            // Without an explicit length the state takes that of its first listed clip: a lone 0.8
            // second clip makes the state 0.8 seconds long. This happens before the threshold sort
            // below, so first means asset order.
            s.length = s.clips.front().length;
        }
        if (!(s.length > 0.0f)) Fail("state \"" + s.name + "\" needs a positive length");
        // Blend weights are found by walking neighbouring thresholds, which needs ascending order.
        // Plain states keep the listed order, where the first clip is the one that plays.
        if (s.blendParameter >= 0)
            std::stable_sort(s.clips.begin(), s.clips.end(),
                             [](const AnimationClip& a, const AnimationClip& b) { return a.threshold < b.threshold; });
        if (j.contains("rootMotion")) s.rootMotion = ReadRootMotion(j.at("rootMotion"));
        for (const auto& b : j.value("behaviours", nlohmann::json::array()))
            s.behaviours.push_back(b.get<std::string>());
        return s;
    }

    // Resolves the parameter and checks that the comparison makes sense for its type, so the
    // runtime can read the matching value slot without testing the combination again.
    AnimatorCondition ReadCondition(const nlohmann::json& j) const {
        AnimatorCondition c;
        c.parameter = Parameter(j.at("parameter").get<std::string>());
        AnimatorParameterType type = _out._parameters[c.parameter].type;
        std::string mode = j.value("mode", std::string("if"));
        c.threshold = Float(j, "value", 0.0f);
        static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
            {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
            {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
            {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};
        bool known = false;
        for (const auto& [text, value] : kModes)
            if (mode == text) c.mode = value, known = true;
        if (!known) Fail("unknown condition mode \"" + mode + "\"");
        // Triggers allow only "if", bools also "ifNot", floats only "greater" and "less", and ints
        // all four comparisons. Floats get no equality test.
        bool fits = false;
        switch (type) {
            case AnimatorParameterType::Trigger: fits = c.mode == AnimatorConditionMode::If; break;
            case AnimatorParameterType::Bool:
                fits = c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
                break;
            case AnimatorParameterType::Float:
                fits = c.mode == AnimatorConditionMode::Greater || c.mode == AnimatorConditionMode::Less;
                break;
            case AnimatorParameterType::Int:
                fits = c.mode != AnimatorConditionMode::If && c.mode != AnimatorConditionMode::IfNot;
                break;
        }
        if (!fits) Fail("condition mode \"" + mode + "\" does not fit parameter \"" + _out._parameters[c.parameter].name + "\"");
        return c;
    }

    AnimatorTransition ReadTransition(const nlohmann::json& j, const AnimatorLayerData& layer) const {
        AnimatorTransition t;
        auto state = [&](const std::string& name) {
            int index = layer.FindState(name);
            if (index < 0) Fail("transition names unknown state \"" + name + "\"");
            return index;
        };
        std::string from = j.at("from").get<std::string>();
        // The word "any" is reserved as a source and gives -1, so a state with that name cannot be
        // named as the source of a transition, only as a target.
        t.from = from == "any" ? -1 : state(from);
        t.to = state(j.at("to").get<std::string>());
        for (const auto& c : j.value("conditions", nlohmann::json::array())) t.conditions.push_back(ReadCondition(c));
        // The presence of the key decides, not its value: an exitTime of 0 still makes an
        // exit-time transition.
        t.hasExitTime = j.contains("exitTime");
        t.exitTime = Float(j, "exitTime", 1.0f);
        // A negative duration becomes 0, which the runtime treats as an immediate switch with no
        // cross-fade.
        t.duration = std::max(0.0f, Float(j, "duration", 0.0f));
        t.offset = Float(j, "offset", 0.0f);
        t.consumesTrigger = j.value("consumesTrigger", true);
        // With neither conditions nor an exit time the transition would hold on every update and
        // leave its source at once.
        if (!t.hasExitTime && t.conditions.empty())
            Fail("a transition needs conditions or an exit time");
        return t;
    }

    void ReadLayer(const nlohmann::json& j) {
        AnimatorLayerData layer;
        layer.name = j.at("name").get<std::string>();
        if (_out.FindLayer(layer.name) >= 0) Fail("layer \"" + layer.name + "\" is declared twice");
        layer.defaultWeight = Float(j, "weight", 1.0f);
        std::string blending = j.value("blending", std::string("override"));
        if (blending == "additive") layer.blending = AnimatorLayerBlending::Additive;
        else if (blending != "override") Fail("unknown layer blending \"" + blending + "\"");
        // All states are read before any transition, so a transition may name a state listed
        // later. Names are unique within one layer, but two layers may reuse a name.
        for (const auto& s : j.at("states")) {
            AnimatorStateData state = ReadState(s, layer.name);
            if (layer.FindState(state.name) >= 0) Fail("state \"" + state.name + "\" is declared twice");
            layer.states.push_back(std::move(state));
        }
        if (layer.states.empty()) Fail("layer \"" + layer.name + "\" has no state");
        // Without this key defaultState stays 0, the first listed state, which exists because an
        // empty state list was refused just above.
        if (j.contains("defaultState")) {
            layer.defaultState = layer.FindState(j.at("defaultState").get<std::string>());
            if (layer.defaultState < 0) Fail("layer \"" + layer.name + "\" names an unknown default state");
        }
        // One list per state, empty or not, so the runtime can index by the current state without
        // a bounds check.
        layer.stateTransitions.resize(layer.states.size());
        for (const auto& t : j.value("transitions", nlohmann::json::array())) {
            AnimatorTransition transition = ReadTransition(t, layer);
            if (transition.from < 0) layer.anyStateTransitions.push_back(std::move(transition));
            else layer.stateTransitions[transition.from].push_back(std::move(transition));
        }
        _out._layers.push_back(std::move(layer));
    }

    AnimatorController& _out;
};

// The asset name serves as the controller's name unless the JSON has its own. One handler covers
// the reader's own errors and the JSON library's exceptions, and a half-filled controller is
// dropped with the local pointer.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& json,
                                                                       std::string_view assetName) {
    auto controller = std::make_shared<AnimatorController>();
    controller->_name = std::string(assetName);
    try {
        AnimatorControllerReader(*controller).Read(json);
    } catch (const std::exception& e) {
        Log::Error("Animator controller \"" + std::string(assetName) + "\": " + e.what());
        return nullptr;
    }
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text,
                                                                    std::string_view assetName) {
    // The last argument turns off exceptions, so bad syntax comes back as a discarded value, which
    // the next check turns into null.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    FN_FAIL_COND_V(json.is_discarded(), nullptr,
                   "Animator controller \"" + std::string(assetName) + "\": not valid JSON");
    return FromJson(json, assetName);
}

}  // namespace engine
