#pragma once
// Rotation helpers with the game's conventions: Euler angles in degrees, applied z, then x, then
// y (so q = yaw * pitch * roll), read back in [0, 360); +z is forward, +y up, +x right.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

glm::quat Euler(const glm::vec3& degrees);
glm::vec3 EulerAngles(const glm::quat& q);
// Rotation that turns +z to `forward` with +y as close to `up` as possible; identity for a
// zero forward.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
// Degrees wrapped into [0, 360).
float WrapDegrees360(float degrees);

}  // namespace engine
