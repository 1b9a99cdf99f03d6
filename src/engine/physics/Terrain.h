#pragma once
// Terrain as the walk code reads it: a flat ground of `size` (x width, z length) starting at
// its object's position, painted with texture layers whose weights (alpha maps) are kept per
// cell of an alpha-map grid. The terrain collider is that ground as a surface facing up.
// The rule: alpha maps are indexed [y][x][layer], y along the terrain's length (z).
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class TerrainData {
public:
    glm::vec3 size{100.0f, 0.0f, 100.0f};
    std::vector<std::string> terrainLayers;  // texture layer names

    int alphamapWidth() const { return _width; }
    int alphamapHeight() const { return _height; }
    int alphamapLayers() const { return static_cast<int>(terrainLayers.size()); }
    // Resizes the grid (all weight on layer 0).
    void SetAlphamapResolution(int width, int height);
    // The weights of a w x h block at (x, y), [y][x][layer] flattened; cells outside are skipped
    // (null-sized result and a logged error when the block is out of the grid).
    std::vector<float> GetAlphamaps(int x, int y, int width, int height) const;
    bool SetAlphamaps(int x, int y, int width, int height, const std::vector<float>& weights);

private:
    int _width = 0, _height = 0;
    std::vector<float> _weights;
};

using TerrainDataPtr = std::shared_ptr<TerrainData>;

class Terrain : public Behaviour {
public:
    TerrainDataPtr terrainData;
    glm::vec3 GetPosition() const;
};

class TerrainCollider : public Collider {
public:
    TerrainDataPtr terrainData;
    geometry::Shape WorldShape() const override;
};

}  // namespace engine
