/*
 * Turns one frame's drag into a clamped change of position and rotation on the object's own
 * transform. The mode zeroes the motion it does not select, but both clamps run in every mode.
 */
#include "room/camera/FreeCamera.h"

#include <algorithm>

#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/SwipeInput.h"

namespace Morvane {

void FreeCamera::Exec(const SwipeInput& swipe, CtrlMode mode) {
    Exec(swipe.Delta(), mode, engine::Time::deltaTime());
}

void FreeCamera::Exec(glm::vec2 d, CtrlMode mode, float dt) {
    engine::Transform* t = transform();
    const float up = mode == CtrlMode::VerticalMove ? d.y * 20.0f : 0.0f;
    const glm::vec3 track = mode == CtrlMode::TrackMove ? glm::vec3(d.x, 0.0f, d.y) * 40.0f : glm::vec3(0.0f);

    glm::vec3 level = t->forward();
    level.y = 0.0f;
    // Looking straight up or down leaves no level direction to normalize, so the identity frame is
    // used.
    const glm::quat frame = glm::length(level) > 1e-6f ? engine::LookRotation(glm::normalize(level)) : glm::quat(1, 0, 0, 0);
    const glm::vec3 move = frame * (track * _movSpeed * dt + glm::vec3(0.0f, up, 0.0f) * _upSpeed * dt);
    t->position(glm::clamp(t->position() + move, _moveMin, _moveMax));

    const glm::vec3 turn = mode == CtrlMode::Rotate ? glm::vec3(-d.y, d.x, 0.0f) * 30.0f * _rotSpeed * dt : glm::vec3(0.0f);
    glm::vec3 angles = t->eulerAngles() + turn;
    // Pitch is made signed before the clamp: with the default bounds 350 becomes -10 and stays,
    // where a plain 350 would be cut to 70.
    if (angles.x > 180.0f) angles.x -= 360.0f;
    angles.x = std::clamp(angles.x, _rotXMin, _rotXMax);
    t->eulerAngles(angles);
}

}  // namespace Morvane
