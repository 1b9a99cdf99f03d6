/*
 * Places a screen marker over a world point each time it is given one, and drops its image when
 * the point is too far off the camera's forward direction. SetVisible gates the work:
 * UpdatePosition returns early while the marker is hidden, so a caller shows the marker first and
 * then feeds it positions.
 */
#include "walk/WalkAttentionPoint.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/render/Camera.h"

namespace Morvane {

void WalkAttentionPoint::SetVisible(bool visible) {
    if (visible == _isVisible) return;
    _isVisible = visible;
    if (_animator) _animator->SetBool(ANIM_FLAG_IN, visible);
}

void WalkAttentionPoint::UpdatePosition(const glm::vec3& world) {
    if (!_isVisible) return;
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const engine::Transform& eye = *camera->transform();
    const glm::vec3 towards = world - eye.position();
    const float length = glm::length(towards);
    // A point exactly at the eye has no direction, so it counts as straight ahead instead of
    // dividing by zero; the clamp below keeps rounding from handing acos a value outside [-1, 1].
    const float cosine = length > 0.0f ? glm::dot(eye.forward(), towards / length) : 1.0f;
    const bool inView = std::acos(std::fmin(1.0f, std::fmax(-1.0f, cosine))) * 180.0f / 3.14159265f < 100.0f;
    if (_image) _image->enabled(inView);
    if (!inView || !_rootTransform || !_transform) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    const glm::vec2 local = glm::vec2(screen.x, screen.y) - _rootTransform->PivotPosition();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(_transform.get())) rect->anchoredPosition(local);
    else _transform->localPosition(glm::vec3(local, 0.0f));
}

void WalkAttentionPoint::RegisterType() {
    engine::ComponentRegistry::Register<WalkAttentionPoint>("WalkAttentionPoint")
        .Field("_animator", &WalkAttentionPoint::_animator)
        .Field("_rootTransform", &WalkAttentionPoint::_rootTransform)
        .Field("_image", &WalkAttentionPoint::_image);
}

}  // namespace Morvane
