#pragma once
// The UI rectangle of an object: its anchors, pivot, anchored position and size relative to the
// parent's rectangle (see RectLayout). The root of a canvas fills the screen in canvas units.
// The rule that matters: a rectangle is always computed from its parents on demand, so moving a
// parent moves every child without bookkeeping.
#include <array>

#include "engine/GameObject.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    const RectLayout& layout() const { return _layout; }
    RectLayout& layout() { return _layout; }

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

    // The rectangle relative to its own pivot (x, y = lower-left corner from the pivot).
    Rect rect() const;
    // The rectangle in canvas units, and in screen pixels.
    Rect CanvasRect() const;
    Rect ScreenRect() const;
    // The pivot's screen position.
    glm::vec2 position() const;
    // Lower-left, upper-left, upper-right, lower-right, in screen pixels.
    std::array<glm::vec2, 4> GetWorldCorners() const;

    void SetSizeWithCurrentAnchors(int axis, float size);

    // The nearest canvas at or above this object (null when none).
    Canvas* GetCanvas() const;

    // The rectangle of the parent (the canvas area for a root canvas).
    Rect ParentRect() const;

private:
    RectLayout _layout;
};

}  // namespace engine
