/*
 * Converts between Euler degrees, quaternions and direction vectors, using rotation matrices on
 * the way back. EulerAngles undoes the y * x * z product that Euler builds, so the two must change
 * together.
 */
#include "engine/MathUtil.h"

#include <cmath>

namespace engine {

float WrapDegrees360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // Adding 360 to a tiny negative remainder can round to 360 itself, so values this close to a
    // full turn snap to 0: -0.00005 gives 0, not 359.99995.
    if (r >= 360.0f || std::fabs(r) < 1e-5f || std::fabs(r - 360.0f) < 1e-4f) r = 0.0f;
    return r;
}

glm::quat Euler(const glm::vec3& d) {
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 EulerAngles(const glm::quat& q) {
    // R = Ry * Rx * Rz; glm matrices are column-major: m[column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    float x, y, z;
    if (std::fabs(sx) < 0.99999f) {
        x = std::asin(glm::clamp(sx, -1.0f, 1.0f));
        // asin keeps x within -90..90, so its cosine is positive here and cancels out of both
        // atan2 calls. A pitch of 100 therefore reads back as the equal rotation (80, 180, 180).
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: roll folds into yaw.
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {WrapDegrees360(glm::degrees(x)), WrapDegrees360(glm::degrees(y)), WrapDegrees360(glm::degrees(z))};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    float len = glm::length(forward);
    if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
    glm::vec3 f = forward / len;
    glm::vec3 u = up;
    glm::vec3 r = glm::cross(u, f);
    if (glm::length(r) < 1e-6f) {
        // forward is parallel to up: any right axis perpendicular to it will do.
        u = std::fabs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, f.y > 0 ? -1.0f : 1.0f);
        // With forward and up both +y, u is -z and this gives +x as the right axis.
        r = glm::cross(u, f);
    }
    r = glm::normalize(r);
    glm::vec3 u2 = glm::cross(f, r);
    glm::mat3 m(r, u2, f);
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace engine
