/*
 * Picks the targets of a pet's walk round the room from its current position and four static box
 * values, so a resize counts for every walk from its next draw on. Between calls the caller keeps
 * the turning direction in `reverse`.
 */
#include "pet/mind/AnimalThinkStand.h"

#include <cmath>

#include "engine/Random.h"

namespace Morvane {

void AnimalThinkStand::SetRoomEdgeSize(float side, float depth) {
    _forwSize = depth * 0.2f;
    _sideSize = side * 0.2f;
    _forwMax = depth - 0.2f;
    _sideMax = side - 0.2f;
}

void AnimalThinkStand::ResetRoomEdgeSize() {
    _forwSize = 0.6f;
    _sideSize = 0.4f;
    _forwMax = 2.8f;
    _sideMax = 1.8f;
}

glm::vec3 AnimalThinkStand::GetRoomEdgePosition(const glm::vec3& currnetPos, bool& reverse, bool first) {
    // The integer Range leaves out its top, so this draws -1 or 0.
    if (first) reverse = engine::Random::Range(-1, 1) == -1;
    float rf = engine::Random::Range(-_forwSize, _forwSize);
    float rs = engine::Random::Range(-_sideSize, _sideSize);

    const float x = currnetPos.x, z = currnetPos.z;
    const float sx = x < 0.0f ? -1.0f : 1.0f, sz = z < 0.0f ? -1.0f : 1.0f;
    const float sideLane = _sideMax - _sideSize, endLane = _forwMax - _forwSize;
    // In the default box side targets lie at |x| 1.0 to 1.8 and this limit is 0.9, so a pet that
    // stops up to 0.1 short of its target still counts as at the side.
    const bool atSide = std::abs(x) > _sideMax - (2.0f * _sideSize + 0.1f);
    const bool atEnd = std::abs(z) > _forwMax - (2.0f * _forwSize + 0.1f);

    if (atSide && atEnd) {
        // The corner cycle (-,+) -> (+,+) -> (+,-) -> (-,-), or the other way with reverse: one
        // coordinate's sign flips, the one that makes the turn go round the room.
        float ox = sx, oz = sz;
        bool flipX = (sx == sz) == reverse;
        if (flipX) ox = -sx;
        else oz = -sz;
        return {ox * sideLane + rs, 0.0f, oz * endLane + rf};
    }
    if (atSide) {
        bool towardsPlusZ = (x < 0.0f) != reverse;
        return {sx * sideLane + rs, 0.0f, towardsPlusZ ? rf + endLane : rf - endLane};
    }
    if (atEnd) {
        bool towardsPlusX = (z >= 0.0f) != reverse;
        return {towardsPlusX ? rs + sideLane : rs - sideLane, 0.0f, sz * endLane + rf};
    }
    // Away from the edges the nearer limit wins and the other coordinate is kept, so the pet walks
    // straight across: at (0.5, 0.5) in the default box, 1.3 < 2.3 picks the side.
    if (_sideMax - std::abs(x) < _forwMax - std::abs(z)) return {sx * sideLane + rs, 0.0f, z};
    return {x, 0.0f, sz * endLane + rf};
}

}  // namespace Morvane
