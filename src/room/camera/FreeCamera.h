#pragma once
// The swipe-driven camera (added to the main camera object): one mode at a time turns it,
// moves it over the floor in its level frame, or lifts it; position and pitch stay in bounds.
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace Morvane {

class SwipeInput;

class FreeCamera : public engine::Behaviour {
public:
    enum class CtrlMode { Rotate = 0, TrackMove = 1, VerticalMove = 2 };

    float _rotSpeed = 100.0f;
    float _movSpeed = 2.0f;
    float _upSpeed = 2.0f;
    glm::vec3 _moveMin{-2.5f, 0.05f, -3.8f};
    glm::vec3 _moveMax{4.0f, 1.5f, 5.0f};
    float _rotXMin = -70.0f, _rotXMax = 70.0f;

    // One frame of movement from the drag tracker's delta.
    void Exec(const SwipeInput& swipe, CtrlMode mode);
    void Exec(glm::vec2 dragDelta, CtrlMode mode, float deltaTime);
};

}  // namespace Morvane
