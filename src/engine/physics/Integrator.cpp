/*
 * Moves the position with the velocity from the start of the step, then updates that velocity;
 * negative drag counts as none.
 */
#include "engine/physics/Integrator.h"

#include <algorithm>

namespace engine {

void IntegrateMotion(BodyMotion& m, const glm::vec3& a, float drag, float dt) {
    if (dt <= 0.0f) return;
    m.position += m.velocity * dt + a * (0.5f * dt * dt);
    m.velocity += a * dt;
    m.velocity /= 1.0f + std::max(drag, 0.0f) * dt;
}

}  // namespace engine
