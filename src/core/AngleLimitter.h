#pragma once
// Wraps angles in degrees into [-180, 180).
#include <glm/vec3.hpp>

namespace Morvane {

class AngleLimitter {
public:
    // Non-finite angles cannot be wrapped: they log an error and give 0.
    static float Limit180(float angle);
    static glm::vec3 Limit180(glm::vec3 angle);
};

}  // namespace Morvane
