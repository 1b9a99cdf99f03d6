/*
 * Binds the names used in JSON data to engine components and says how each value reaches its
 * member. RegisterRenderTypes makes one registration per type and chains its fields onto the
 * returned builder. Plain members are bound by pointer; values that need converting, or that must
 * pass through a setter, get a small function that receives the JSON. The helpers above it cover
 * what several types share: material lists, probe settings and meshes written inline.
 */
#include "engine/render/RenderTypes.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcess.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// sharedMaterials is overloaded as getter and setter, so its bare name would be ambiguous as an
// argument. This wrapper and the one below give AssetListField one plain function for each
// direction. Going through the setter also drops the renderer's instance copies, which would
// otherwise still show the old list.
template <class R>
void SetMaterials(R& renderer, std::vector<MaterialPtr> list) {
    renderer.sharedMaterials(std::move(list));
}
// Returns a copy, so editing the result leaves the renderer alone until the list is handed back
// through SetMaterials.
template <class R>
std::vector<MaterialPtr> SharedMaterials(const R& renderer) {
    return renderer.sharedMaterials();
}

// Compares with the exact text "Off"; any other string, "off" included, turns blending on. A value
// that is not a string makes get throw.
ProbeUsage ProbeUsageOf(const nlohmann::json& j) {
    return j.get<std::string>() == "Off" ? ProbeUsage::Off : ProbeUsage::BlendProbes;
}

// Adds the two probe fields and hands the builder back, so a registration can start here and go on
// with its own fields. It is a template because each renderer type has its own builder type.
template <class R>
ComponentTypeBuilder<R> ProbeFields(ComponentTypeBuilder<R> builder) {
    return builder.Field("lightProbeUsage", [](R& r, const nlohmann::json& j) { r.lightProbeUsage = ProbeUsageOf(j); })
        .Field("reflectionProbeUsage", [](R& r, const nlohmann::json& j) { r.reflectionProbeUsage = ProbeUsageOf(j); });
}

// A mesh written inline: {"vertices": [[x, y, z]...], "triangles": [i...], "boneWeights":
// [{"boneIndex": [4], "weight": [4]}...], "bindposes": [[16 numbers, column by column]...]}.
MeshPtr MeshFromJson(const nlohmann::json& j) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = j.value("name", std::string());
    // at() throws when a vertex has fewer than three numbers; numbers after the third are ignored.
    for (const auto& v : j.value("vertices", nlohmann::json::array()))
        mesh->vertices.emplace_back(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>());
    mesh->triangles = j.value("triangles", std::vector<int>());
    for (const auto& w : j.value("boneWeights", nlohmann::json::array())) {
        BoneWeight weight;
        // An absent key keeps the value a new BoneWeight starts with, so an entry may give just
        // one of the two arrays.
        weight.boneIndex = w.value("boneIndex", weight.boneIndex);
        weight.weight = w.value("weight", weight.weight);
        mesh->boneWeights.push_back(weight);
    }
    for (const auto& m : j.value("bindposes", nlohmann::json::array())) {
        glm::mat4 pose(1.0f);
        // glm indexes a matrix as [column][row], which matches the column by column input. Number
        // 13, for example, lands in pose[3][1], the y part of the translation. Fewer than 16
        // numbers make at() throw.
        for (int i = 0; i < 16; ++i) pose[i / 4][i % 4] = m.at(i).get<float>();
        mesh->bindposes.push_back(pose);
    }
    // A mesh that fails the check is logged but still returned, so callers get a non-null mesh
    // either way.
    if (!mesh->Validate()) Log::Error("mesh " + mesh->name + ": its triangles or bone weights do not fit its vertices");
    return mesh;
}

}  // namespace

// The strings are what the data refers to. Renaming a C++ member only means updating its pointer
// here, while changing a string also means changing the data that uses it.
void RegisterRenderTypes() {
    ComponentRegistry::Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor);
    ComponentRegistry::Register<Light>("Light")
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("color", &Light::color);
    ProbeFields(ComponentRegistry::Register<MeshRenderer>("MeshRenderer"))
        .Field("receiveShadows", [](MeshRenderer& r, const nlohmann::json& j) { r.receiveShadows = j.get<bool>(); })
        .AssetListField<Material>("materials", SetMaterials<MeshRenderer>, SharedMaterials<MeshRenderer>);
    // The mesh is built anew for each field that is read, so two objects with the same JSON do not
    // share one.
    ComponentRegistry::Register<MeshFilter>("MeshFilter")
        .Field("mesh", [](MeshFilter& f, const nlohmann::json& j) { f.sharedMesh = MeshFromJson(j); });
    // For a mesh with bone weights, "bones" must have as many entries as the mesh has bind poses,
    // in the same order, because BakeMesh pairs them by index.
    ProbeFields(ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer"))
        .Field("receiveShadows", [](SkinnedMeshRenderer& r, const nlohmann::json& j) { r.receiveShadows = j.get<bool>(); })
        .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen)
        .AssetListField<Material>("materials", SetMaterials<SkinnedMeshRenderer>, SharedMaterials<SkinnedMeshRenderer>)
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone)
        .Field("mesh", [](SkinnedMeshRenderer& r, const nlohmann::json& j) { r.sharedMesh = MeshFromJson(j); });
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake);
    // priority is set through a method on both camera types, so it needs a function here;
    // fieldOfView is a plain member.
    ComponentRegistry::Register<VirtualCamera>("VirtualCamera")
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("priority", [](VirtualCamera& c, const nlohmann::json& j) { c.priority(j.get<int>()); });
    ComponentRegistry::Register<BlendListCamera>("BlendListCamera")
        .Field("priority", [](BlendListCamera& c, const nlohmann::json& j) { c.priority(j.get<int>()); });
    ComponentRegistry::Register<CameraBrain>("CameraBrain");
    ComponentRegistry::Register<AudioSource>("AudioSource")
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("spatialBlend", &AudioSource::spatialBlend);
    ComponentRegistry::Register<AudioListener>("AudioListener");
    ComponentRegistry::Register<PostProcessVolume>("PostProcessVolume")
        .Field("isGlobal", &PostProcessVolume::isGlobal)
        .Field("priority", &PostProcessVolume::priority)
        .Field("weight", &PostProcessVolume::weight);
}

}  // namespace engine
