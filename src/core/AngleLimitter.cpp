#include "core/AngleLimitter.h"

#include <cmath>

#include "engine/Log.h"

namespace Morvane {

float AngleLimitter::Limit180(float angle) {
    FN_FAIL_COND_V(!std::isfinite(angle), 0.0f, "AngleLimitter.Limit180: angle is not finite");
    // fmod is exact, so this matches stepping by 360 however far out the angle starts.
    angle = std::fmod(angle, 360.0f);
    while (angle < -180.0f || angle >= 180.0f) {
        if (angle < 0.0f) angle += 360.0f;
        else if (angle > 0.0f) angle -= 360.0f;
    }
    return angle;
}

glm::vec3 AngleLimitter::Limit180(glm::vec3 a) { return {Limit180(a.x), Limit180(a.y), Limit180(a.z)}; }

}  // namespace Morvane
