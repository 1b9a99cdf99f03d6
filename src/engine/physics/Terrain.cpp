/*
 * Keeps the layer weights in one flat array and builds the ground's collision surface. Each
 * alpha-map method reads the number of weights per cell afresh from terrainLayers, so fill in the
 * layers before SetAlphamapResolution sizes the array. The collider uses the terrain's size and
 * position, not its weights.
 */
#include "engine/physics/Terrain.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

void TerrainData::SetAlphamapResolution(int width, int height) {
    _width = std::max(width, 0);
    _height = std::max(height, 0);
    size_t layers = std::max<size_t>(terrainLayers.size(), 1);
    _weights.assign(static_cast<size_t>(_width) * _height * layers, 0.0f);
    // Each cell starts as 1, 0, 0 and so on; an empty layer list still gets one weight per cell.
    for (size_t cell = 0; cell < static_cast<size_t>(_width) * _height; ++cell) _weights[cell * layers] = 1.0f;
}

std::vector<float> TerrainData::GetAlphamaps(int x, int y, int w, int h) const {
    FN_FAIL_COND_V(x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > _width || y + h > _height, {},
                   "TerrainData.GetAlphamaps: block outside the alpha map");
    size_t layers = std::max<size_t>(terrainLayers.size(), 1);
    std::vector<float> out;
    out.reserve(static_cast<size_t>(w) * h * layers);
    // In a grid 4 wide with 2 layers, row 1, column 2, layer 1 is at index (1 * 4 + 2) * 2 + 1 =
    // 13.
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            for (size_t l = 0; l < layers; ++l)
                out.push_back(_weights[(static_cast<size_t>(row) * _width + col) * layers + l]);
    return out;
}

bool TerrainData::SetAlphamaps(int x, int y, int w, int h, const std::vector<float>& weights) {
    size_t layers = std::max<size_t>(terrainLayers.size(), 1);
    // The whole block is checked before the first write, so a rejected call leaves the weights
    // unchanged.
    FN_FAIL_COND_V(x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > _width || y + h > _height ||
                       weights.size() != static_cast<size_t>(w) * h * layers,
                   false, "TerrainData.SetAlphamaps: block outside the alpha map or of the wrong size");
    size_t i = 0;
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            for (size_t l = 0; l < layers; ++l)
                _weights[(static_cast<size_t>(row) * _width + col) * layers + l] = weights[i++];
    return true;
}

glm::vec3 Terrain::GetPosition() const { return gameObject() ? transform()->position() : glm::vec3(0.0f); }

geometry::Shape TerrainCollider::WorldShape() const {
    geometry::TriangleMesh out;
    if (!terrainData) return out;
    glm::vec3 o = gameObject() ? transform()->position() : glm::vec3(0.0f);
    // Rotation, scale and size.y play no part: the ground stays level and axis-aligned.
    glm::vec3 a = o, b = o + glm::vec3(0, 0, terrainData->size.z), c = o + glm::vec3(terrainData->size.x, 0, terrainData->size.z),
              d = o + glm::vec3(terrainData->size.x, 0, 0);
    // Facing up: cross(b - a, c - a) points to +y.
    out.triangles = {{a, b, c}, {a, c, d}};
    return out;
}

}  // namespace engine
