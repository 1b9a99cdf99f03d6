#pragma once
// RectTransform: the transform of a UI object, a rectangle placed in its parent's rectangle by
// anchors, pivot, anchored position and size delta (see RectLayout). Canvas units are screen
// pixels, x right, y up, origin lower-left. The rule: the rectangle of a root canvas's object is
// the whole screen; every other rectangle follows from its parent's on each read, so it is
// always current after any change above it.
#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform : public Transform {
public:
    glm::vec2 anchorMin() const { return _layout.anchorMin; }
    void anchorMin(glm::vec2 v) { _layout.anchorMin = v; }
    glm::vec2 anchorMax() const { return _layout.anchorMax; }
    void anchorMax(glm::vec2 v) { _layout.anchorMax = v; }
    glm::vec2 pivot() const { return _layout.pivot; }
    void pivot(glm::vec2 v) { _layout.pivot = v; }
    glm::vec2 anchoredPosition() const { return _layout.anchoredPosition; }
    void anchoredPosition(glm::vec2 v) { _layout.anchoredPosition = v; }
    glm::vec2 sizeDelta() const { return _layout.sizeDelta; }
    void sizeDelta(glm::vec2 v) { _layout.sizeDelta = v; }
    glm::vec2 offsetMin() const { return _layout.offsetMin(); }
    void offsetMin(glm::vec2 v) { _layout.SetOffsetMin(v); }
    glm::vec2 offsetMax() const { return _layout.offsetMax(); }
    void offsetMax(glm::vec2 v) { _layout.SetOffsetMax(v); }
    RectLayout& layout() { return _layout; }
    const RectLayout& layout() const { return _layout; }

    // Stretch to the parent's whole rectangle (anchors 0..1, no offsets).
    void Stretch();
    // Anchored at the parent's centre with this size, centred on the point `position`.
    void Place(glm::vec2 position, glm::vec2 size);

    // The rectangle in its own space: lower-left corner at -pivot x size.
    Rect rect() const;
    // The rectangle in canvas (screen) units.
    Rect WorldRect() const;
    // Lower-left, upper-left, upper-right, lower-right, z = 0.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // The pivot's position in canvas units.
    glm::vec2 PivotPosition() const;
    // Sets sizeDelta so the placed size along `axis` (0 = x, 1 = y) becomes `size`.
    void SetSizeWithCurrentAnchors(int axis, float size);

private:
    Rect ParentRect() const;
    RectLayout _layout;
};

}  // namespace engine
