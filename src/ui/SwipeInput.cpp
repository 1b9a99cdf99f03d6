/*
 * Records pointer events as start and current positions, then derives the per-frame delta from
 * them in Update.
 */
#include "ui/SwipeInput.h"

#include "engine/ui/RectTransform.h"

namespace Morvane {

glm::vec2 SwipeInput::Normalised(glm::vec2 p) const {
    glm::vec2 size = _rect.size();
    if (size.x == 0.0f || size.y == 0.0f) return glm::vec2(0.0f);  // a collapsed rectangle has no inside
    // With size 200 x 100 and the pivot at (100, 50), the point (150, 50) becomes (0.5, 0).
    return (p - _pivot) * 2.0f / size;
}

void SwipeInput::Start() {
    // Read once; if the rectangle moves or resizes later, SetRect has to be called again.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) SetRect(rt->WorldRect(), rt->PivotPosition());
}

void SwipeInput::OnPointerDown(PointerEventData& e) {
    _isHolding = true;
    _start = _current = Normalised(e.position);
    _realStart = _realCurrent = e.position;
    if (OnTapDown) OnTapDown(e);
}

void SwipeInput::OnDrag(PointerEventData& e) {
    _current = Normalised(e.position);
    _realCurrent = e.position;
    if (OnSwipe) OnSwipe(e);
}

void SwipeInput::OnPointerUp(PointerEventData& e) {
    _isHolding = false;
    // Runs before the positions are cleared, so the callback can still read the whole swipe,
    // though IsHolding() is already false.
    if (OnTapUp) OnTapUp(e);
    _start = _current = _prevPos = _realStart = _realCurrent = glm::vec2(0.0f);
}

void SwipeInput::Update() {
    glm::vec2 v = _current - _start;
    // If the drag vector goes from 0.2 to 0.5 between two updates, the delta is 0.3; a resting
    // finger gives 0.
    _delta = v - _prevPos;
    _prevPos = v;
}

void SwipeInput::OnDisable() {
    _start = _current = _delta = _prevPos = _realStart = _realCurrent = glm::vec2(0.0f);
    _isHolding = false;
}

}  // namespace Morvane
