/*
 * Moves a content rectangle behind a view by changing its anchored position. Drags, inertia and
 * normalized positions all end in SetContentPosition, which clamps the move and raises
 * onValueChanged only if the content really moved. LateUpdate measures the speed during a drag and
 * lets the content glide on afterwards.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

Rect ScrollRect::ViewRect() const {
    if (viewport) return viewport->WorldRect();
    auto* rt = dynamic_cast<RectTransform*>(transform());
    return rt ? rt->WorldRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    if (!content) return {};
    Rect c = content->WorldRect();
    Rect v = ViewRect();
    glm::vec2 mn = c.min(), mx = c.max();
    glm::vec2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view is treated as filling it, with the spare room shared out
        // by the pivot. Content 100 high in a view of 300 with pivot y 1 grows 200 downwards, so
        // it rests at the top.
        float excess = v.size()[axis] - c.size()[axis];
        if (excess > 0) {
            mn[axis] -= excess * pivot[axis];
            mx[axis] += excess * (1.0f - pivot[axis]);
        }
    }
    return Rect::MinMax(mn, mx);
}

float ScrollRect::NormalizedPosition(int axis) const {
    Rect c = ContentBounds(), v = ViewRect();
    float hidden = c.size()[axis] - v.size()[axis];
    if (hidden <= 0.0f) return v.min()[axis] > c.min()[axis] ? 1.0f : 0.0f;
    // 0 shows the lower or left end, 1 the upper or right. With content 500, view 200 and the
    // content starting 150 below the view, this is 150 / 300 = 0.5.
    return (v.min()[axis] - c.min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content) return;
    Rect c = ContentBounds(), v = ViewRect();
    float hidden = c.size()[axis] - v.size()[axis];
    float wantedMin = v.min()[axis] - value * hidden;
    float delta = wantedMin - c.min()[axis];
    if (delta == 0.0f) return;
    glm::vec2 p = content->anchoredPosition();
    p[axis] += delta;
    // Not by pointer, so code can scroll an axis that is closed to dragging.
    SetContentPosition(p, false);
}

void ScrollRect::normalizedPosition(glm::vec2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

// Returns the correction to add after moving by `delta` so that no gap opens at an edge. The
// bounds are at least as large as the view, so one edge per axis needs checking at a time.
glm::vec2 ScrollRect::ClampOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    Rect c = ContentBounds(), v = ViewRect();
    glm::vec2 mn = c.min() + delta, mx = c.max() + delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (mn[axis] > v.min()[axis]) offset[axis] = v.min()[axis] - mn[axis];
        else if (mx[axis] < v.max()[axis]) offset[axis] = v.max()[axis] - mx[axis];
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position, bool byPointer) {
    if (!content) return;
    glm::vec2 old = content->anchoredPosition();
    if (byPointer && !horizontal) position.x = old.x;
    if (byPointer && !vertical) position.y = old.y;
    glm::vec2 offset = ClampOffset(position - old);
    position += offset;
    if (position == old) return;
    content->anchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content) return;
    _dragging = true;
    _pointerStart = e.pressPosition;  // the content follows the finger from where it went down
    _contentStart = content->anchoredPosition();
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !content) return;
    // Computed from the drag's start rather than step by step, so after overshooting an edge the
    // content moves again only once the finger has come back.
    SetContentPosition(_contentStart + (e.position - _pointerStart), true);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = glm::vec2(0.0f);
    _hasPrev = false;
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    glm::vec2 pos = content->anchoredPosition();
    if (_dragging) {
        if (_hasPrev && dt > 0) {
            glm::vec2 frameVelocity = (pos - _prevPosition) / dt;
            // Smooths the speed over several frames: a dt of 0.02 takes in 20% of the difference.
            // The cap at 1 prevents overshoot on long frames.
            float k = std::min(1.0f, dt * 10.0f);
            _velocity = _velocity + (frameVelocity - _velocity) * k;
        }
    } else if (_velocity != glm::vec2(0.0f)) {
        if (!inertia) {
            _velocity = glm::vec2(0.0f);
        } else {
            glm::vec2 before = pos;
            // The power of dt makes the slowdown per second the same at any frame rate; speeds
            // below 1 unit per second are then cut to 0 so the glide ends.
            _velocity *= std::pow(decelerationRate, dt);
            for (int axis = 0; axis < 2; ++axis)
                if (std::fabs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
            SetContentPosition(pos + _velocity * dt, true);
            glm::vec2 moved = content->anchoredPosition() - before;
            // Moving less than half the expected distance means the clamp or a closed axis held
            // the content back.
            for (int axis = 0; axis < 2; ++axis)  // stopped by the edge
                if (std::fabs(moved[axis]) < std::fabs(_velocity[axis] * dt) * 0.5f) _velocity[axis] = 0.0f;
        }
    }
    // Read again because the glide may have moved the content; the next frame's drag speed is
    // measured from here.
    _prevPosition = content->anchoredPosition();
    _hasPrev = true;
}

}  // namespace engine
