/*
 * Turns anchors, pivot, position and size delta into a rectangle, and solves the reverse for a
 * wanted edge or size. In a 200 x 100 parent, anchors 0..1 with sizeDelta -20 and a centred pivot
 * give 180 x 80 at (10, 10).
 */
#include "engine/ui/Rect.h"

namespace engine {

Rect RectLayout::Place(const Rect& parent) const {
    glm::vec2 aMin = parent.min() + parent.size() * anchorMin;
    glm::vec2 aMax = parent.min() + parent.size() * anchorMax;
    glm::vec2 size = (aMax - aMin) + sizeDelta;
    glm::vec2 pivotPoint = aMin + (aMax - aMin) * pivot + anchoredPosition;
    glm::vec2 mn = pivotPoint - size * pivot;
    return {mn.x, mn.y, size.x, size.y};
}

void RectLayout::SetOffsetMin(glm::vec2 value) {
    glm::vec2 offset = value - offsetMin();
    sizeDelta -= offset;
    // Moving by the share beyond the pivot cancels the size change at the upper-right corner, so
    // offsetMax stays put.
    anchoredPosition += offset * (glm::vec2(1.0f) - pivot);
}

void RectLayout::SetOffsetMax(glm::vec2 value) {
    glm::vec2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += offset * pivot;
}

glm::vec2 RectLayout::SizeIn(const Rect& parent) const {
    return parent.size() * (anchorMax - anchorMin) + sizeDelta;
}

void RectLayout::SetSizeWithCurrentAnchors(int axis, float size, const Rect& parent) {
    if (axis != 0 && axis != 1) return;
    float anchorsSpan = parent.size()[axis] * (anchorMax[axis] - anchorMin[axis]);
    sizeDelta[axis] = size - anchorsSpan;
}

}  // namespace engine
