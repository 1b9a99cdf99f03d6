#pragma once
// The numbers behind the paged swipe list and the fixed grids: step length between items, the
// item nearest a normalised position (an exact half goes to the even neighbour), the fade of an
// item by its distance from the view, and the grid's content size and cell positions.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/Rect.h"

namespace Morvane {

class SwipeMath {
public:
    static float StepLength(int count);
    static int IndexAt(float normalizedPosition, int count);
    static float Alpha(float normalizedPosition, int count, int item);
    static float SmoothStep01(float t);  // smooth step from 0 to 1, t clamped to [0, 1]

    // Content size of a grid with `segment.x` cells per column (growing right) or `segment.y`
    // cells per row (growing down); the other axis is kept. Both 0: unchanged.
    static glm::vec2 AutoContentSize(glm::vec2 size, glm::ivec2 segment, const engine::Rect& item, int count);
    // Anchored position of grid cell `index`.
    static glm::vec2 CellPosition(int index, glm::ivec2 segment, const engine::Rect& item);
};

}  // namespace Morvane
