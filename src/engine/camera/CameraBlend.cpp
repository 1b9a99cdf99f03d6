/*
 * Turns elapsed time into an eased weight and mixes two camera states by it.
 */
#include "engine/camera/CameraBlend.h"

#include <algorithm>

namespace engine {

float CameraBlend::SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Starts and ends with zero slope; t = 0.25 gives 0.0625 x 2.5 = 0.156.
    return t * t * (3.0f - 2.0f * t);
}

float CameraBlend::Weight(const CameraBlendDefinition& def, float elapsed) {
    // Also keeps a zero time out of the division below.
    if (def.style == CameraBlendStyle::Cut || def.time <= 0.0f) return 1.0f;
    return SmoothStep(elapsed / def.time);
}

CameraState CameraBlend::Blend(const CameraState& from, const CameraState& to, float w) {
    // The ends are returned untouched, free of rounding from slerp and normalize.
    if (w <= 0.0f) return from;
    if (w >= 1.0f) return to;
    CameraState out;
    out.position = glm::mix(from.position, to.position, w);
    out.rotation = glm::normalize(glm::slerp(from.rotation, to.rotation, w));
    out.fieldOfView = from.fieldOfView + (to.fieldOfView - from.fieldOfView) * w;
    return out;
}

}  // namespace engine
