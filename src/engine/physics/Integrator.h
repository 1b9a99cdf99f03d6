#pragma once
// One step of a rigid body's motion: constant acceleration integrated exactly over the step
// (position gains v dt + a dt^2 / 2), then linear drag as v / (1 + drag dt), which never
// reverses the motion however large the drag or the step.
// The rule: with no drag the path is the ballistic parabola at every step.
#include <glm/glm.hpp>

namespace engine {

struct BodyMotion {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
};

void IntegrateMotion(BodyMotion& motion, const glm::vec3& acceleration, float drag, float dt);

}  // namespace engine
