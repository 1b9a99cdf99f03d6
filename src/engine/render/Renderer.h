#pragma once
// Renderers as observable state: enabled flag, materials by index and shadow/probe switches.
// `sharedMaterials()` are the assets as assigned; `materials()` gives this renderer its own
// copies ("<name> (Instance)") on first use and keeps them, so changes stay on this renderer.
// A skinned renderer also has bones, a root bone and a mesh, and can bake its current pose.
// `bounds()` is the world box of what it shows: its mesh's vertices (a mesh renderer's comes from
// the object's MeshFilter, a skinned one's in its current pose); without a mesh, an empty box at
// the object's position.
// The rule: nothing is drawn; an assigned list replaces both the shared and the instance lists.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/assets/Material.h"
#include "engine/physics/Geometry.h"
#include "engine/render/Mesh.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
enum class ProbeUsage { Off, BlendProbes };

using MaterialPtr = std::shared_ptr<Material>;

class Renderer : public Behaviour {
public:
    const std::vector<MaterialPtr>& sharedMaterials() const { return _shared; }
    void sharedMaterials(std::vector<MaterialPtr> list);
    MaterialPtr sharedMaterial() const { return _shared.empty() ? nullptr : _shared[0]; }
    void sharedMaterial(MaterialPtr m);
    // This renderer's own copies (made on first use).
    const std::vector<MaterialPtr>& materials();
    void materials(std::vector<MaterialPtr> list);
    MaterialPtr material();
    void material(MaterialPtr m);
    bool HasInstanceMaterials() const { return _instanced; }

    bool receiveShadows = true;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    ProbeUsage lightProbeUsage = ProbeUsage::BlendProbes;
    ProbeUsage reflectionProbeUsage = ProbeUsage::BlendProbes;
    bool isVisible() const { return isActiveAndEnabled(); }
    Bounds bounds() const;

protected:
    // The vertices shown, in the object's local space; empty without a mesh.
    virtual std::vector<glm::vec3> LocalVertices() const { return {}; }

private:
    std::vector<MaterialPtr> _shared;
    std::vector<MaterialPtr> _instances;
    bool _instanced = false;
};

class MeshRenderer : public Renderer {
protected:
    std::vector<glm::vec3> LocalVertices() const override;
};

class MeshFilter : public Component {
public:
    MeshPtr sharedMesh;
    MeshPtr mesh() const { return sharedMesh; }
};

class SkinnedMeshRenderer : public Renderer {
public:
    MeshPtr sharedMesh;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;

    // The mesh in its current pose, in this renderer's local space: each vertex moved by its
    // weighted bones (bone world matrix x bind pose). Without bone weights the vertices are
    // copied. False (and logged) when the mesh does not match its bones.
    bool BakeMesh(Mesh& out) const;

protected:
    std::vector<glm::vec3> LocalVertices() const override;
};

}  // namespace engine
