#pragma once
// Renderers as observable state: enabled flag, materials by index and shadow/probe switches.
// `sharedMaterials()` are the assets as assigned; `materials()` gives this renderer its own
// copies ("<name> (Instance)") on first use and keeps them, so changes stay on this renderer.
// A skinned renderer also has bones, a root bone and a mesh, and can bake its current pose.
// The rule: nothing is drawn; an assigned list replaces both the shared and the instance lists.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/assets/Material.h"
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

private:
    std::vector<MaterialPtr> _shared;
    std::vector<MaterialPtr> _instances;
    bool _instanced = false;
};

class MeshRenderer : public Renderer {};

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
};

}  // namespace engine
