#pragma once
// What a virtual-camera rig hands the real camera: a pose and a field of view, and the blend
// between two of them. An ease-in-out blend follows the smooth-step 3t^2 - 2t^3 of the elapsed
// fraction; a cut jumps at once.
// The rule: Blend(a, b, 0) == a and Blend(a, b, 1) == b exactly, whatever the curve.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct CameraState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;
};

enum class CameraBlendStyle { Cut, EaseInOut };

struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 0.5f;  // seconds
};

class CameraBlend {
public:
    static float SmoothStep(float t);  // clamped to [0, 1]
    // Blend weight of the target after `elapsed` seconds of a blend.
    static float Weight(const CameraBlendDefinition& def, float elapsed);
    static CameraState Blend(const CameraState& from, const CameraState& to, float weight);
};

}  // namespace engine
