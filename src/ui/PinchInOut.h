#pragma once
// Two-finger pinch tracker. A pinch starts in the frame the second touch begins (the distance of
// the first two touches then is the reference), follows distance / reference while both touches
// move or rest, and ends in the first frame with fewer than two touches.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"

namespace Morvane {

class PinchInOut : public engine::Behaviour {
public:
    std::function<void()> OnStart, OnEnd;

    bool IsInputing() const { return _isInputing; }
    float GetScale() const { return _scale; }
    float Delta() const { return _delta; }

    // The per-frame step, over this frame's touches in touch order.
    void Step(const std::vector<engine::Touch>& touches);
    void Update() override { Step(engine::Input::Touches()); }

private:
    bool _isInputing = false;
    float _scale = 1.0f;
    float _delta = 0.0f;
    float _startDist = -1.0f;
    float _prevScale = 1.0f;
};

}  // namespace Morvane
