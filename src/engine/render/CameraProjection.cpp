/*
 * Converts between world, viewport and screen space, with the viewport as the common step. The
 * screen methods only scale by the pixel size, while the two viewport point methods do the
 * perspective arithmetic and undo each other. Rays come from two unprojected points.
 */
#include "engine/render/CameraProjection.h"

#include <cmath>

namespace engine {

glm::vec3 CameraProjection::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec3 local = glm::inverse(rotation) * (world - position);
    float halfH = std::tan(glm::radians(fieldOfView) * 0.5f);
    float halfW = halfH * Aspect();
    // A point on the camera plane has no projection; keep it finite.
    float z = std::abs(local.z) < 1e-12f ? 1e-12f : local.z;
    // The raw local.z is returned, so a negative value marks a point behind the camera. At 60
    // degrees halfH is about 0.577, so local y 5.77 at z 10 gives 1, the top edge.
    return {0.5f + local.x / (z * halfW) * 0.5f, 0.5f + local.y / (z * halfH) * 0.5f, local.z};
}

glm::vec3 CameraProjection::ViewportToWorldPoint(const glm::vec3& v) const {
    float halfH = std::tan(glm::radians(fieldOfView) * 0.5f);
    float halfW = halfH * Aspect();
    glm::vec3 local((v.x - 0.5f) * 2.0f * halfW * v.z, (v.y - 0.5f) * 2.0f * halfH * v.z, v.z);
    return position + rotation * local;
}

glm::vec3 CameraProjection::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * pixelWidth, v.y * pixelHeight, v.z};
}

glm::vec3 CameraProjection::ScreenToWorldPoint(const glm::vec3& s) const {
    return ViewportToWorldPoint({s.x / pixelWidth, s.y / pixelHeight, s.z});
}

Ray CameraProjection::ViewportPointToRay(const glm::vec3& v) const {
    // Depth 0 would collapse every viewport point onto the camera position, so the ray starts at
    // the near plane; v.z is ignored.
    glm::vec3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    glm::vec3 farPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane + 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray CameraProjection::ScreenPointToRay(const glm::vec3& s) const {
    return ViewportPointToRay({s.x / pixelWidth, s.y / pixelHeight, 0.0f});
}

}  // namespace engine
