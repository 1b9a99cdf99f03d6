/*
 * Computes rectangles by walking up the parents to the root canvas, which supplies the screen
 * size; nothing is cached. Screen-space readers build on WorldRect.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Stretch() {
    _layout.anchorMin = glm::vec2(0.0f);
    _layout.anchorMax = glm::vec2(1.0f);
    _layout.anchoredPosition = glm::vec2(0.0f);
    _layout.sizeDelta = glm::vec2(0.0f);
}

void RectTransform::Place(glm::vec2 position, glm::vec2 size) {
    // The pivot is left as it is, and it is the pivot that lands at `position` from the parent's
    // centre.
    _layout.anchorMin = _layout.anchorMax = glm::vec2(0.5f);
    _layout.anchoredPosition = position;
    _layout.sizeDelta = size;
}

Rect RectTransform::ParentRect() const {
    if (auto* canvas = gameObject()->GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (auto* p = dynamic_cast<RectTransform*>(parent())) return p->WorldRect();
    // Without a rectangle above, the anchors collapse to the origin and only the position and
    // sizeDelta count.
    return {};
}

Rect RectTransform::WorldRect() const {
    // A root canvas ignores its own layout values; a nested canvas is placed like any other child.
    if (auto* canvas = gameObject()->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) return ParentRect();
    return _layout.Place(ParentRect());
}

Rect RectTransform::rect() const {
    Rect w = WorldRect();
    // Puts the pivot at the origin: size 200 x 50 with pivot (0.5, 1) starts at (-100, -50).
    glm::vec2 mn = -_layout.pivot * w.size();
    return {mn.x, mn.y, w.width, w.height};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    Rect r = WorldRect();
    return {glm::vec3(r.x, r.y, 0.0f), glm::vec3(r.x, r.y + r.height, 0.0f),
            glm::vec3(r.x + r.width, r.y + r.height, 0.0f), glm::vec3(r.x + r.width, r.y, 0.0f)};
}

glm::vec2 RectTransform::PivotPosition() const {
    Rect r = WorldRect();
    return r.min() + r.size() * _layout.pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    _layout.SetSizeWithCurrentAnchors(axis, size, ParentRect());
}

}  // namespace engine
