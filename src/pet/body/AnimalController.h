#pragma once
// AnimalController: how a pet looks and sounds. It finds the model's body ("Base"), fur ("Fur")
// and eye ("Eye") materials, keeps the six accessory slots with a worn and a try-on object each,
// combines the fur masks of the worn and tried-on items into the fur shader's mask, applies the
// dress's body mask, hides the ears under head items, shows dirt from the pet's cleanliness,
// fades the pet out and in, sets the charm-point stencil values, and plays the pet's voice,
// motion, furniture and footstep sounds on its own 3D audio source when clip events arrive.
// The rules: a try-on item shows over the worn one of its slot (its mask too) until the try-on
// set is cleared; calls before the model is ready are kept (layer) or ignored (enabling).
#include <any>
#include <array>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/AnimalTypes.h"
#include "core/WaitingBehaviour.h"
#include "save/CStencilsShaderParameters.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Terrain.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/Renderer.h"
#include "content/AnimalEnums.h"

namespace Morvane {

class AnimalController : public WaitingBehaviour {
public:
    enum class FootStepPosition { RightHand = 0, LeftHand = 1, RightFoot = 2, LeftFoot = 3, Count = 4 };
    enum class FootStepMaterial { None = 0, Carpet = 1, Floor = 2, Soil = 3, Grass = 4, Concrete = 5, Wood = 6 };

    static constexpr int SLOT_COUNT = 6;
    static constexpr int SLEEP_VOICE_PER_CNT = 2;
    static constexpr std::array<const char*, 4> EAR_NODES = {"LeftEar", "RightEar", "LeftLopEar", "RightLopEar"};
    static constexpr std::array<const char*, 4> FOOT_STEP_NAMES = {"RightHand", "LeftHand", "RightFoot", "LeftFoot"};
    static constexpr const char* DITHER_SHADER = "Animal/DogBodyDither";
    static constexpr const char* BASIC_COLLAR = "acc_neck_basic";

    using ObjectRef = engine::Ref<engine::GameObject>;
    using Slots = std::array<ObjectRef, SLOT_COUNT>;
    using MaskSlots = std::array<engine::TexturePtr, SLOT_COUNT>;

    // ---- appearance ----
    void SetEnabled(bool enabled);
    void SetObjectLayer(int layer);
    void SetCleanValue(float clean_value);
    void SetAlpha(float alpha);
    void SetIgnoreAlphaSetting(bool ignore);
    void SetAllAcceosriesDisp(bool sw);
    void HideEar(bool hide, bool is_tmp);

    // ---- accessories ----
    void AttachAccesory(AccesoryPosition pos, engine::GameObject* obj, bool is_skin, bool is_tmp,
                        const engine::ComputeShaderPtr& compute_shader);
    void SetBodyMask(const engine::TexturePtr& tex, bool is_tmp);
    void SetFurMask(AccesoryPosition pos, const engine::TexturePtr& tex, bool is_tmp);
    void CreateFurMaskTexture(const engine::ComputeShaderPtr& compute_shader, int ingroePos);
    void SetFurMask(const engine::TexturePtr& tex);
    void Buf2Tmp(AccesoryPosition pos, const engine::ComputeShaderPtr& compute_shader);
    void ShowTmpObject(const engine::ComputeShaderPtr& compute_shader);
    void HideTmpObject(AccesoryPosition position, const engine::ComputeShaderPtr& compute_shader);
    void ClearTmpObject(const engine::ComputeShaderPtr& compute_shader);
    void PutBasicCollar();
    void RemoveBasicCollar();

    // ---- stencils ----
    void SetStencilsParameter(const CStencilsShaderParameters& baseParam, const CStencilsShaderParameters& furParam);
    void SetStencilsPart(float xPosition, float yPosition);
    void SetStencilsShape(const engine::TexturePtr& baseTexture, const engine::TexturePtr& furTexture);
    void SetStencilsColor(const glm::vec4& baseColor);
    void HideTexture();

    // ---- sound ----
    void SetVoiceParam(int id, Animal animal, int voice_index);
    void FoodDryWet(Morvane::FoodDryWet value) { _foodDryWet = value; }
    // Clip-event receivers.
    void VoiceFromState(const std::string& type);
    void MotionSEFromState(const std::string& type);
    void InteriorSEFromState(const std::string& type);
    void FootStepFromState(const std::string& position);
    void RunStepFromState(const std::string& position);
    // The same events delivered without "FromState": absorbed.
    void Voice(const std::string&) {}
    void MotionSE(const std::string&) {}
    void InteriorSE(const std::string&) {}
    void FootStep(const std::string&) {}
    void RunStep(const std::string&) {}

    // The material a surface name sounds as (first match of "soil", "grass", "carpet", "floor",
    // "load", "wood"; case-sensitive).
    static FootStepMaterial SurfaceMaterial(const std::string& surface);

    bool IsArrangingInterior() const { return _isArrangingInterior; }
    void IsArrangingInterior(bool value) { _isArrangingInterior = value; }

    // ---- state, for the features that read it ----
    bool IsReady() const { return _ready; }
    engine::SkinnedMeshRenderer* skinMesh() const { return _skinMesh.get(); }
    const engine::MaterialPtr& baseMaterial() const { return _baseMaterial; }
    const engine::MaterialPtr& furMaterial() const { return _furMaterial; }
    const engine::MaterialPtr& eyeMaterial() const { return _eyeMaterial; }
    const engine::MaterialPtr& baseDitherMaterial() const { return _baseDitherMaterial; }
    const engine::TexturePtr& furMask() const { return _furMask; }
    engine::GameObject* Accesory(AccesoryPosition pos, bool is_tmp) const;
    float cleanValue() const { return _cleanValue; }
    float currentAlpha() const { return _crntAlpha; }
    engine::AudioSource* audioSource() const { return _audioSource.get(); }

    static void RegisterTypes();

    // Set in the model template.
    engine::Ref<engine::Transform> _backAccesoryNode, _neckAccesoryNode, _glassAccesoryNode, _headAccesoryNode;
    bool _voiceTest = false;  // development hooks, without effect here
    AnimalMood _shoutTestMood = AnimalMood::Normal;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Slots& Set(bool is_tmp) { return is_tmp ? _tmpAccesories : _accesories; }
    MaskSlots& MaskSet(bool is_tmp) { return is_tmp ? _tmpFurMasks : _furMasks; }
    void FindMaterials();
    void ApplyCleanValue();
    void ApplyAlpha(float alpha);
    void ApplyEars();
    void ApplyLayer(int layer);
    void ShowObjects(const Slots& slots, bool show);
    void RebindSkin(engine::GameObject* item);
    void PlaceOnNode(AccesoryPosition pos, engine::GameObject* item);
    void OnSceneLoadedForCollar(const std::any&);
    void PlayFootStep(const std::string& position, bool run);
    std::string SurfaceName(const struct engine::RaycastHit& hit) const;

    engine::Ref<engine::SkinnedMeshRenderer> _skinMesh;
    engine::Ref<engine::Animator> _animator;
    engine::MaterialPtr _baseMaterial, _furMaterial, _eyeMaterial, _baseDitherMaterial;
    int _baseMatIndex = -1, _furMatIndex = -1, _eyeMatIndex = -1;
    float _eyeSpeAlpha = 1.0f;
    bool _ready = false;

    std::array<engine::Ref<engine::Transform>, SLOT_COUNT> _accesoryNodes;
    Slots _accesories, _tmpAccesories;
    MaskSlots _furMasks, _tmpFurMasks;
    engine::TexturePtr _furMask;
    bool _isDirtyMask = false;
    engine::TexturePtr _bodyMask, _tmpBodyMask;
    bool _hideEar = false, _hideEarTmp = false;
    bool _allAccessoriesDisp = true;
    bool _setBasicCollar = false;
    float _cleanValue = 1.0f;

    bool _ignoreAlphaSetting = true;
    float _crntAlpha = 1.0f, _targetAlpha = 1.0f, _srcAlpha = 1.0f, _lerpRatio = 1.0f;
    float _changeSec = 0.1f;
    int _objLayer = -1;

    engine::Ref<engine::AudioSource> _audioSource;
    int _id = -1;
    Animal _animal = Animal::Cat;
    int _voiceIndex = 0;
    int sleepVoiceCount = 0;
    Morvane::FoodDryWet _foodDryWet = Morvane::FoodDryWet::Dry;
    std::array<engine::Ref<engine::Transform>, 4> _footStep;
    std::vector<engine::Ref<engine::Transform>> _ears;
    int _footRayMask = 0;
    bool _isArrangingInterior = false;
};

// The texture layers of a terrain at a world position (a one-cell read of its alpha maps).
class TerrainSurface {
public:
    static std::vector<float> GetTextureMix(const glm::vec3& world_pos, const glm::vec3& terrain_pos,
                                            const engine::TerrainData& terrain_data);
    // The layer of the largest weight (the first on ties; 0 when all are 0).
    static int GetMainTexture(const glm::vec3& world_pos, const glm::vec3& terrain_pos,
                              const engine::TerrainData& terrain_data);
    // That layer's texture name; "" when the index is beyond the terrain's layers.
    static std::string GetMainTextureName(const glm::vec3& world_pos, const engine::Terrain& terrain);
};

}  // namespace Morvane
