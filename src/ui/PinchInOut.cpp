/*
 * Turns the touch list of each frame into a scale and its change since the last step. `_startDist`
 * doubles as the state: -1 means no pinch, 0 or more means one has started and still owes an
 * OnEnd.
 */
#include "ui/PinchInOut.h"

#include <glm/geometric.hpp>

namespace Morvane {

void PinchInOut::Step(const std::vector<engine::Touch>& touches) {
    using engine::TouchPhase;
    if (touches.size() >= 2) {
        const auto& t0 = touches[0];
        const auto& t1 = touches[1];
        float dist = glm::distance(t0.position, t1.position);
        auto steady = [](TouchPhase p) { return p == TouchPhase::Moved || p == TouchPhase::Stationary; };
        if (t1.phase == TouchPhase::Began) {
            _startDist = dist;
            _isInputing = true;
            if (OnStart) OnStart();
        } else if (steady(t0.phase) && steady(t1.phase) && _startDist > 0.0f) {
            // A reference distance of 0 (two fingers on one point) cannot scale; wait for the next start.
            float scale = dist / _startDist;
            // With a start distance of 100, a distance of 150 gives scale 1.5 and delta 0.5; 180
            // next gives 1.8 and 0.3.
            _delta = scale - _prevScale;
            _scale = scale;
            _prevScale = scale;
        }
        return;
    }
    // Includes 0, so a pinch begun with both fingers on one point still ends.
    if (_startDist >= 0.0f) {
        _isInputing = false;
        _scale = 1.0f;
        _delta = 0.0f;
        _startDist = -1.0f;
        _prevScale = 1.0f;
        if (OnEnd) OnEnd();
    }
}

}  // namespace Morvane
