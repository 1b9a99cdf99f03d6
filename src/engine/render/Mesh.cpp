/*
 * Checks that a mesh's indices fit its arrays, and empties those arrays while keeping the name.
 */
#include "engine/render/Mesh.h"

namespace engine {

bool Mesh::Validate() const {
    if (triangles.size() % 3 != 0) return false;
    for (int i : triangles)
        if (i < 0 || i >= static_cast<int>(vertices.size())) return false;
    if (!boneWeights.empty() && boneWeights.size() != vertices.size()) return false;
    // Without bind poses only a negative bone index fails. With two, index 2 fails even at weight
    // 0, since the weights are not looked at.
    for (const BoneWeight& w : boneWeights)
        for (int b : w.boneIndex)
            if (b < 0 || (b >= static_cast<int>(bindposes.size()) && !bindposes.empty())) return false;
    return true;
}

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    boneWeights.clear();
    bindposes.clear();
}

}  // namespace engine
