#pragma once
// Axis-aligned rectangles of the UI canvas and the anchor maths that places a child rectangle
// inside its parent's. Canvas units, x to the right, y up, origin at the canvas's lower-left.
// The rule that matters: a rectangle is its anchors' box in the parent plus `sizeDelta`, with its
// pivot placed at the anchors' pivot point plus `anchoredPosition` (offsets follow from these).
#include <glm/vec2.hpp>

namespace engine {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Inclusive of the lower and left edges, exclusive of the upper and right ones, so two
    // rectangles side by side never both contain a point.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const Rect&) const = default;

    static Rect MinMax(glm::vec2 mn, glm::vec2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
};

struct RectLayout {
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f}, sizeDelta{100.0f};

    // The rectangle in the parent's space.
    Rect Place(const Rect& parent) const;

    glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);

    // The rectangle's own size once placed in `parent` (anchors' box + sizeDelta).
    glm::vec2 SizeIn(const Rect& parent) const;
    // Sets sizeDelta so the placed size along one axis (0 = x, 1 = y) becomes `size`.
    void SetSizeWithCurrentAnchors(int axis, float size, const Rect& parent);
};

}  // namespace engine
