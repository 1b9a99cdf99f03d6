/*
 * Keeps each renderer's two material lists in step and works out the geometry it shows. The shared
 * list holds what was assigned; the instance list is filled from it on the first call of
 * materials() and then kept, with _instanced telling whether it counts. bounds() asks the virtual
 * LocalVertices for points in local space and moves them to the world, and a skinned renderer
 * answers by baking its pose first.
 */
#include "engine/render/Renderer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

// Dropping the copies makes the next call of materials() clone from the new list.
void Renderer::sharedMaterials(std::vector<MaterialPtr> list) {
    _shared = std::move(list);
    _instances.clear();
    _instanced = false;
}

void Renderer::sharedMaterial(MaterialPtr m) {
    if (_shared.empty()) _shared.resize(1);
    _shared[0] = std::move(m);
    // Once copies exist, slot 0 takes the given material itself, not a clone; the other slots keep
    // their copies.
    if (_instanced && !_instances.empty()) _instances[0] = _shared[0];
}

const std::vector<MaterialPtr>& Renderer::materials() {
    if (!_instanced) {
        _instances.clear();
        for (const MaterialPtr& m : _shared) {
            if (!m) {
                // An empty slot stays in the list, so an index means the same material in both
                // lists.
                _instances.push_back(nullptr);
                continue;
            }
            MaterialPtr copy = m->Clone();
            copy->name(m->name() + " (Instance)");
            _instances.push_back(copy);
        }
        _instanced = true;
    }
    return _instances;
}

// The given materials count as this renderer's own from now on: _instanced is set, so materials()
// returns them without cloning.
void Renderer::materials(std::vector<MaterialPtr> list) {
    _shared = list;
    _instances = std::move(list);
    _instanced = true;
}

MaterialPtr Renderer::material() {
    const auto& list = materials();
    return list.empty() ? nullptr : list[0];
}

void Renderer::material(MaterialPtr m) {
    // This has to run before slot 0 is written: it fills the other slots with copies and sets
    // _instanced. Otherwise a later materials() would rebuild the list and replace m with a clone.
    materials();
    if (_instances.empty()) _instances.resize(1);
    if (_shared.empty()) _shared.resize(1);
    _instances[0] = m;
    _shared[0] = std::move(m);
}

// `out` must not be sharedMesh itself, because it is cleared before the source is read.
bool SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    FN_FAIL_COND_V(!sharedMesh, false, "BakeMesh: no mesh");
    const Mesh& m = *sharedMesh;
    out.Clear();
    out.name = m.name;
    out.triangles = m.triangles;
    if (m.boneWeights.empty()) {
        out.vertices = m.vertices;
        return true;
    }
    FN_FAIL_COND_V(m.boneWeights.size() != m.vertices.size() || m.bindposes.size() != bones.size(), false,
                   "BakeMesh: the mesh does not match the renderer's bones");
    std::vector<glm::mat4> skin(bones.size(), glm::mat4(1.0f));
    // The product works from right to left: the bind pose takes a vertex from mesh space to the
    // bone's space, then the bone's matrix takes it to the world.
    for (size_t b = 0; b < bones.size(); ++b)
        if (Transform* t = bones[b].get()) skin[b] = t->localToWorldMatrix() * m.bindposes[b];
    glm::mat4 toLocal = gameObject() ? transform()->worldToLocalMatrix() : glm::mat4(1.0f);
    out.vertices.resize(m.vertices.size());
    for (size_t v = 0; v < m.vertices.size(); ++v) {
        glm::vec4 p(m.vertices[v], 1.0f);
        glm::vec4 sum(0.0f);
        float total = 0.0f;
        const BoneWeight& w = m.boneWeights[v];
        for (int i = 0; i < 4; ++i) {
            if (w.weight[i] <= 0.0f || w.boneIndex[i] >= static_cast<int>(skin.size())) continue;
            sum += (skin[w.boneIndex[i]] * p) * w.weight[i];
            total += w.weight[i];
        }
        // Dividing by the weight actually used keeps a full average. With weights 0.5 and 0.25 the
        // sum is divided by 0.75; undivided, the point would be pulled towards the world origin.
        glm::vec4 world = total > 0.0f ? sum / total : p;
        out.vertices[v] = glm::vec3(toLocal * glm::vec4(glm::vec3(world), 1.0f));
    }
    return true;
}

Bounds Renderer::bounds() const {
    const glm::mat4 toWorld = transform()->localToWorldMatrix();
    const std::vector<glm::vec3> vertices = LocalVertices();
    if (vertices.empty()) return Bounds(transform()->position(), glm::vec3(0.0f));
    // The box starts at the first vertex, not at the origin, so it does not stretch to a place the
    // mesh never touches.
    Bounds box(glm::vec3(toWorld * glm::vec4(vertices[0], 1.0f)), glm::vec3(0.0f));
    for (const glm::vec3& v : vertices) box.Encapsulate(glm::vec3(toWorld * glm::vec4(v, 1.0f)));
    return box;
}

std::vector<glm::vec3> MeshRenderer::LocalVertices() const {
    const MeshFilter* filter = gameObject()->GetComponent<MeshFilter>();
    return filter && filter->sharedMesh ? filter->sharedMesh->vertices : std::vector<glm::vec3>{};
}

std::vector<glm::vec3> SkinnedMeshRenderer::LocalVertices() const {
    Mesh baked;
    return sharedMesh && BakeMesh(baked) ? baked.vertices : std::vector<glm::vec3>{};
}

}  // namespace engine
