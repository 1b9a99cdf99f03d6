#pragma once
// Perspective projection of a camera pose onto the screen, in the engine's conventions: the
// camera looks along its local +Z with +Y up, screen pixels start at the bottom-left corner,
// viewport coordinates run 0..1 across the camera's screen, and the z of a screen or viewport
// point is the distance in front of the camera along its forward axis.
// The rule: ScreenToWorldPoint(WorldToScreenPoint(p)) == p for every point in front.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Geometry.h"

namespace engine {

struct CameraProjection {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float pixelWidth = 1080.0f;
    float pixelHeight = 1920.0f;

    float Aspect() const { return pixelHeight > 0.0f ? pixelWidth / pixelHeight : 1.0f; }
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;
};

}  // namespace engine
