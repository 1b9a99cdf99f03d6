#pragma once
// A triangle mesh: vertices, triangle indices, and for skinned meshes the bone weights (up to
// four bones per vertex) and bind poses. Mesh colliders read its triangles; skinned renderers
// bake their current pose into one.
// The rule: triangle indices come in threes and each must name a vertex (Validate checks).
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct BoneWeight {
    std::array<int, 4> boneIndex{0, 0, 0, 0};
    std::array<float, 4> weight{0.0f, 0.0f, 0.0f, 0.0f};
};

class Mesh {
public:
    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    std::vector<BoneWeight> boneWeights;   // one per vertex, or empty
    std::vector<glm::mat4> bindposes;      // one per bone: mesh space -> bone space at bind time

    bool Validate() const;
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    void Clear();
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
