#include "ui/SwipeMath.h"

#include <algorithm>
#include <cmath>

namespace Morvane {

float SwipeMath::StepLength(int count) { return count >= 2 ? 1.0f / static_cast<float>(count - 1) : 0.0f; }

int SwipeMath::IndexAt(float pos, int count) {
    if (count <= 0) return 0;
    // rint rounds an exact half to the even neighbour under the default rounding mode.
    int index = static_cast<int>(std::rint(pos * static_cast<float>(count - 1)));
    return std::clamp(index, 0, count - 1);
}

float SwipeMath::SmoothStep01(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float SwipeMath::Alpha(float pos, int count, int item) {
    // The distance counted in steps: a neighbour one step away comes out exactly 1 (hidden), where
    // the rounding of pos - item x step could leave it a trace of alpha.
    const float steps = std::fabs(pos * static_cast<float>(count - 1) - static_cast<float>(item));
    return SmoothStep01(1.0f - steps);
}

namespace {
// Number of steps past the first cell, as the grids count them: a full last column counts one
// less (except with one cell per column). Never below 0.
int Steps(int count, int perLine) {
    int steps = count / perLine;
    if (count % perLine == 0 && perLine != 1) --steps;
    return std::max(steps, 0);
}
}  // namespace

glm::vec2 SwipeMath::AutoContentSize(glm::vec2 size, glm::ivec2 segment, const engine::Rect& r, int count) {
    if (segment.x != 0) size.x = std::fabs(r.x) * 2.0f + std::fabs(r.width) * static_cast<float>(Steps(count, segment.x));
    else if (segment.y != 0) size.y = std::fabs(r.y) * 2.0f + std::fabs(r.height) * static_cast<float>(Steps(count, segment.y));
    return size;
}

glm::vec2 SwipeMath::CellPosition(int i, glm::ivec2 segment, const engine::Rect& r) {
    glm::ivec2 cell{0, 0};  // (column, row)
    if (segment.x != 0) cell = {i / segment.x, i % segment.x};
    else if (segment.y != 0) cell = {i % segment.y, i / segment.y};
    return {r.width * static_cast<float>(cell.x) + r.x, r.height * static_cast<float>(cell.y) + r.y};
}

}  // namespace Morvane
