/*
 * Binds a pet model's renderer, materials and bones once in Start, then changes its look by
 * writing shader values, swapping materials and switching accessory objects on or off. Worn and
 * try-on state lie side by side in arrays indexed by slot, and a change to a slot's fur mask only
 * marks the combined mask dirty until CreateFurMaskTexture rebuilds it. Fades advance in Update
 * and ear scales are rewritten in LateUpdate. Sounds start from clip events that arrive by name;
 * footsteps also cast a ray to find the surface under the foot. TerrainSurface answers that
 * question for terrain, where the object's name says nothing about the ground texture.
 */
#include "pet/body/AnimalController.h"

#include <algorithm>
#include <cmath>

#include "content/AssetBundleLoader.h"
#include "core/AppUtils.h"
#include "core/EventNotifier.h"
#include "core/ObjectSort.h"
#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/AnimationEventRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "pet/body/PetEffects.h"
#include "pet/body/AnimalUtils.h"
#include "save/UserData.h"

namespace Morvane {
namespace {

int Slot(AccesoryPosition pos) { return static_cast<int>(pos); }

void SetObjectActive(const AnimalController::ObjectRef& object, bool active) {
    if (object) object->SetActive(active);
}

// Clears the reference at once, so the slot reads as empty straight after the call. Calling it on
// an empty slot does nothing.
void DestroyObject(AnimalController::ObjectRef& object) {
    if (object) engine::Object::Destroy(object.get());
    object = AnimalController::ObjectRef();
}

// A combined mask made by the blend is this controller's own render texture.
void ReleaseIfBlended(const engine::TexturePtr& tex) {
    // Textures of any other type, and null, fail the cast and are left alone, so a mask used
    // directly as an ordinary texture is not released here.
    if (auto rt = std::dynamic_pointer_cast<engine::RenderTexture>(tex)) rt->Release();
}

// The try-on mask replaces the worn one of its slot; the two are not blended with each other.
const engine::TexturePtr& Effective(const engine::TexturePtr& tmp, const engine::TexturePtr& worn) {
    return tmp ? tmp : worn;
}

}  // namespace

// ---- start ---------------------------------------------------------------------------------------

void AnimalController::Start() {
    _skinMesh = engine::Ref<engine::SkinnedMeshRenderer>(gameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true));
    _animator = engine::Ref<engine::Animator>(gameObject()->GetComponentInChildren<engine::Animator>(true));
    FindMaterials();
    // Indexed by Slot(pos), so the order must follow the numeric values of AccesoryPosition. The
    // last two slots have no node: their items must be attached as skins, because PlaceOnNode
    // finds nowhere to put them.
    _accesoryNodes = {_backAccesoryNode, _neckAccesoryNode, _glassAccesoryNode, _headAccesoryNode, {}, {}};

    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->outputAudioMixerGroup = Audio::Mixer().animal;
    source->spatialBlend = 1.0f;
    _audioSource = engine::Ref<engine::AudioSource>(source);

    engine::Transform* root = transform();
    // Each bone is stored at the index of its name, which PlayFootStep relies on. A name the model
    // lacks leaves an empty entry there and that foot stays silent.
    for (size_t i = 0; i < FOOT_STEP_NAMES.size(); ++i)
        _footStep[i] = engine::Ref<engine::Transform>(TransformSearch::SearchTransformFromNameInChildren(root, FOOT_STEP_NAMES[i]));
    // Only ear bones that exist are kept, so a model may have just some of the four.
    for (const char* ear : EAR_NODES)
        if (auto* bone = TransformSearch::SearchTransformFromNameInChildren(root, ear)) _ears.emplace_back(bone);
    _ready = true;
    // A clean value set before Start found no materials to write to and was only stored; this
    // applies it. It must therefore come after FindMaterials.
    ApplyCleanValue();
    _footRayMask = engine::LayerMask::GetMask({"Default"});
    // A layer asked for before Start waits in _objLayer, where -1 means that none was asked for.
    if (_objLayer >= 0) {
        ApplyLayer(_objLayer);
        _objLayer = -1;
    }
}

// Records each material with its index in the renderer's list, since ApplyAlpha later writes back
// by index. If several materials match one kind, the last one wins. Without a mesh the pointers
// stay null, which the other methods check for.
void AnimalController::FindMaterials() {
    if (!_skinMesh) return;
    const auto& materials = _skinMesh->materials();
    for (int i = 0; i < static_cast<int>(materials.size()); ++i) {
        const auto& m = materials[i];
        if (!m) continue;
        if (AnimalUtils::IsBaseMaterialName(m->name())) {
            _baseMaterial = m;
            _baseMatIndex = i;
            // The dithered copy is made here once, so a fade only has to swap materials. It exists
            // whenever _baseMaterial does, and ApplyAlpha uses it without a check of its own.
            _baseDitherMaterial = m->Clone();
            _baseDitherMaterial->shaderName(DITHER_SHADER);
        } else if (AnimalUtils::IsFurMaterialName(m->name())) {
            _furMaterial = m;
            _furMatIndex = i;
        } else if (AnimalUtils::IsEyeMaterialName(m->name())) {
            _eyeMaterial = m;
            _eyeMatIndex = i;
            // Keeps the eye's original alpha as the base for fades. Scaling the current alpha
            // instead would compound from frame to frame.
            _eyeSpeAlpha = m->color().a;
        }
    }
}

// ---- per frame -----------------------------------------------------------------------------------

void AnimalController::Update() {
    // Does no material work once the fade has arrived. The alpha is computed before the ratio
    // advances, so when the ratio reaches 1 one more frame runs and lands on the target.
    if (_crntAlpha == _targetAlpha) return;
    _crntAlpha = _srcAlpha + (_targetAlpha - _srcAlpha) * _lerpRatio;
    _lerpRatio = std::min(_lerpRatio + engine::Time::deltaTime() / _changeSec, 1.0f);
    ApplyAlpha(_crntAlpha);
}

// Repeated each frame after Update, so the ear scale set here replaces whatever was written to
// those bones earlier in the frame.
void AnimalController::LateUpdate() { ApplyEars(); }

void AnimalController::OnDestroy() {
    // The collar listener is bound to this object and may still be waiting for a scene to load.
    EventNotifier::RemoveListener(EventNotifier::Type::Scene_OnLoaded, this);
    ReleaseIfBlended(_furMask);
}

// ---- appearance ----------------------------------------------------------------------------------

void AnimalController::SetEnabled(bool enabled) {
    if (!_ready) return;
    if (_skinMesh) _skinMesh->enabled(enabled);
    if (_animator) _animator->enabled(enabled);
    // Covers worn and try-on items alike. It switches renderers rather than objects, so which
    // items are active stays as the accessory methods left it.
    for (const Slots* set : {&_accesories, &_tmpAccesories})
        for (const auto& item : *set)
            if (item)
                for (auto* renderer : item->GetComponentsInChildren<engine::Renderer>(true)) renderer->enabled(enabled);
}

void AnimalController::SetObjectLayer(int layer) {
    if (!_ready) {
        _objLayer = layer;
        return;
    }
    ApplyLayer(layer);
}

void AnimalController::ApplyLayer(int layer) {
    if (_skinMesh) _skinMesh->gameObject()->layer(layer);
    for (const Slots* set : {&_accesories, &_tmpAccesories})
        for (const auto& item : *set)
            if (item)
                for (auto* renderer : item->GetComponentsInChildren<engine::Renderer>(true)) renderer->gameObject()->layer(layer);
}

void AnimalController::SetCleanValue(float clean_value) {
    _cleanValue = clean_value;
    ApplyCleanValue();
}

void AnimalController::ApplyCleanValue() {
    // The first 15% of lost cleanliness doesn't show, and the rest is scaled to a maximum of 0.5.
    // A clean value of 1 or 0.85 gives 0, 0.425 gives 0.25 and 0 gives 0.5.
    float dirty = std::max(0.0f, 1.0f - _cleanValue - 0.15f) * 0.5f / 0.85f;
    if (_baseMaterial) _baseMaterial->SetFloat(AnimalUtils::DIRTY_ID, dirty);
    if (_furMaterial) _furMaterial->SetFloat(AnimalUtils::DIRTY_ID, dirty);
}

// While the flag is set, which is the default, SetAlpha has no effect. Setting it also ends a
// running fade at full opacity; clearing it changes nothing until the next SetAlpha.
void AnimalController::SetIgnoreAlphaSetting(bool ignore) {
    _ignoreAlphaSetting = ignore;
    if (!ignore) return;
    _crntAlpha = _targetAlpha = 1.0f;
    ApplyAlpha(1.0f);
}

void AnimalController::SetAlpha(float alpha) {
    if (_ignoreAlphaSetting) return;
    _targetAlpha = alpha;
    // Picks a start value and ratio so that a fade to 0 or 1 continues from the current alpha.
    // From 0.3 to 1 the source is 0 and the ratio 0.3, giving 0.3 again; from 0.7 to 0 the source
    // is 1 and the ratio 0.3, giving 0.7. A half-finished fade thus takes only the remaining share
    // of _changeSec.
    _lerpRatio = 1.0f - std::abs(alpha - _crntAlpha);
    _srcAlpha = _crntAlpha < alpha ? 0.0f : 1.0f;
}

// Edits a copy of the renderer's material list and assigns it back as a whole. The body switches
// to its dithered copy below full alpha, while fur and eyes keep their material and change only
// its alpha.
void AnimalController::ApplyAlpha(float alpha) {
    if (!_skinMesh) return;
    std::vector<engine::MaterialPtr> list = _skinMesh->materials();
    auto put = [&list](int index, const engine::MaterialPtr& m) {
        if (m && index >= 0 && index < static_cast<int>(list.size())) list[index] = m;
    };
    if (_baseMaterial) {
        if (alpha < 1.0f) _baseDitherMaterial->SetFloat("_Dither", 2.0f * alpha);
        put(_baseMatIndex, alpha < 1.0f ? _baseDitherMaterial : _baseMaterial);
    }
    if (_furMaterial) {
        // Squared, so fur thins out faster than the rest: at alpha 0.5 the fur gets 0.25, while
        // the body's dither value is 1.0.
        _furMaterial->SetFloat("_Alpha", alpha * alpha);
        put(_furMatIndex, _furMaterial);
    }
    if (_eyeMaterial) {
        glm::vec4 c = _eyeMaterial->color();
        c.a = _eyeSpeAlpha * alpha;
        _eyeMaterial->color(c);
        put(_eyeMatIndex, _eyeMaterial);
    }
    _skinMesh->materials(list);
    // Worn items don't fade. They vanish as soon as alpha drops below 1 and return only at full
    // alpha, provided accessories are displayed at all.
    ShowObjects(_accesories, alpha >= 1.0f && _allAccessoriesDisp);
}

void AnimalController::ShowObjects(const Slots& slots, bool show) {
    for (const auto& item : slots) SetObjectActive(item, show);
}

// Switches the worn objects and takes their masks off the materials together, since a mask without
// its item would leave fur or body missing. The masks stay in _furMask and _bodyMask, from which
// they are put back.
void AnimalController::SetAllAcceosriesDisp(bool sw) {
    _allAccessoriesDisp = sw;
    ShowObjects(_accesories, sw);
    if (sw) {
        if (_furMaterial) _furMaterial->SetTexture(AnimalUtils::FUR_MASK_ID, _furMask);
        if (_baseMaterial) _baseMaterial->SetTexture(AnimalUtils::MASK_ID, _bodyMask);
    } else {
        if (_furMaterial) _furMaterial->SetTexture(AnimalUtils::FUR_MASK_ID, engine::TexturePtr());
        if (_baseMaterial) _baseMaterial->SetTexture(AnimalUtils::MASK_ID, engine::TexturePtr());
    }
    ApplyEars();
}

void AnimalController::HideEar(bool hide, bool is_tmp) {
    (is_tmp ? _hideEarTmp : _hideEar) = hide;
    ApplyEars();
}

void AnimalController::ApplyEars() {
    // With a try-on item in the head slot its flag alone decides, even if the worn head item hides
    // the ears. With accessories switched off the ears show in either case.
    bool hidden = _tmpAccesories[Slot(AccesoryPosition::Head)] ? _hideEarTmp : _hideEar;
    float scale = hidden && _allAccessoriesDisp ? 0.0f : 1.0f;
    for (const auto& ear : _ears)
        if (ear) ear->localScale(glm::vec3(scale));
}

// ---- accessories ---------------------------------------------------------------------------------

engine::GameObject* AnimalController::Accesory(AccesoryPosition pos, bool is_tmp) const {
    return (is_tmp ? _tmpAccesories : _accesories)[Slot(pos)].get();
}

// Puts an item into a slot, or empties the slot when obj is null. The masks of a new item are not
// set here, so the caller passes them through SetBodyMask and SetFurMask and then has the fur mask
// rebuilt; the removal path clears them itself.
void AnimalController::AttachAccesory(AccesoryPosition pos, engine::GameObject* obj, bool is_skin, bool is_tmp,
                                      const engine::ComputeShaderPtr& compute_shader) {
    const int slot = Slot(pos);
    if (obj)
        for (auto* renderer : obj->GetComponentsInChildren<engine::Renderer>(true)) renderer->receiveShadows = false;
    if (obj) {
        ObjectRef& held = Set(is_tmp)[slot];
        // Attaching the object the slot already holds must not destroy it.
        if (held.get() != obj) DestroyObject(held);
        held = ObjectRef(obj);
        if (is_tmp) SetObjectActive(_accesories[slot], false);
        if (is_skin) {
            RebindSkin(obj);
            obj->transform()->SetParent(transform(), true);
        } else {
            PlaceOnNode(pos, obj);
        }
    } else {
        DestroyObject(Set(is_tmp)[slot]);
    }
    // Wearing or taking off an item ends the try-on of that slot. The object passed in must
    // therefore not be the one held as the try-on item.
    if (!is_tmp) DestroyObject(_tmpAccesories[slot]);
    if (obj) return;
    if (pos == AccesoryPosition::Dress) (is_tmp ? _tmpBodyMask : _bodyMask) = nullptr;
    SetFurMask(pos, nullptr, is_tmp);
    // Without a compute shader the combined mask is only marked dirty and stays as it is until a
    // later CreateFurMaskTexture call.
    if (compute_shader) CreateFurMaskTexture(compute_shader, -1);
}

// Points the item's bones at the pet's bones of the same name, so the pet's animation moves the
// item too. Bones without a namesake on the pet keep their own transform.
void AnimalController::RebindSkin(engine::GameObject* item) {
    auto* skin = item->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (!skin || !_skinMesh) return;
    for (auto& bone : skin->bones) {
        if (!bone) continue;
        engine::Transform* body = TransformSearch::SearchTransformFromNameInChildren(transform(), bone->gameObject()->name());
        if (body) bone = engine::Ref<engine::Transform>(body);
    }
    skin->rootBone = _skinMesh->rootBone;
}

void AnimalController::PlaceOnNode(AccesoryPosition pos, engine::GameObject* item) {
    engine::Transform* node = _accesoryNodes[Slot(pos)].get();
    // The item stays in its slot without a parent on the body, and is still destroyed with the
    // slot.
    if (!node) {
        engine::Log::Warning("AnimalController: no node for accessory slot " + std::to_string(Slot(pos)));
        return;
    }
    // Nose glasses go on the glass node's first child if that is a nose node, other glasses on the
    // node itself. Both names must match, so a model without the nose node uses the common one.
    if (pos == AccesoryPosition::Glass && node->childCount() > 0) {
        engine::Transform* first = node->GetChild(0);
        if (first->gameObject()->name().find("NoseAccesory") != std::string::npos &&
            item->name().find("glasses_nose") != std::string::npos)
            node = first;
    }
    item->transform()->SetParent(node, false);
}

// Unlike fur masks, body masks are not combined: the texture goes on the material at once and the
// latest call shows, whichever set it belongs to. ClearTmpObject relies on this to bring the worn
// mask back.
void AnimalController::SetBodyMask(const engine::TexturePtr& tex, bool is_tmp) {
    (is_tmp ? _tmpBodyMask : _bodyMask) = tex;
    if (_baseMaterial) _baseMaterial->SetTexture(AnimalUtils::MASK_ID, tex);
}

void AnimalController::SetFurMask(AccesoryPosition pos, const engine::TexturePtr& tex, bool is_tmp) {
    engine::TexturePtr& held = MaskSet(is_tmp)[Slot(pos)];
    // An unchanged mask doesn't mark the set dirty, which saves a rebuild.
    if (held == tex) return;
    held = tex;
    _isDirtyMask = true;
}

// Collects one mask per slot and blends only if there are two or more; a single mask is used
// directly and none clears the fur mask. With worn masks in slots 1 and 3 and a try-on mask in
// slot 3, slot 1's worn and slot 3's try-on masks are blended. A slot number in ingroePos leaves
// that slot out entirely, and -1 leaves out none.
void AnimalController::CreateFurMaskTexture(const engine::ComputeShaderPtr& compute_shader, int ingroePos) {
    if (!_isDirtyMask) return;
    _isDirtyMask = false;
    std::vector<engine::TexturePtr> masks;
    for (int i = 0; i < SLOT_COUNT; ++i) {
        if (i == ingroePos) continue;
        if (const auto& mask = Effective(_tmpFurMasks[i], _furMasks[i])) masks.push_back(mask);
    }
    if (masks.empty()) SetFurMask(engine::TexturePtr());
    else if (masks.size() == 1) SetFurMask(masks.front());
    else SetFurMask(BlendFurMask::CreateBlendedFurMask(masks, compute_shader));
}

void AnimalController::SetFurMask(const engine::TexturePtr& tex) {
    // The previous blend is released before it is replaced, but not when the same texture is set
    // again, as it is still in use.
    if (_furMask != tex) ReleaseIfBlended(_furMask);
    _furMask = tex;
    if (_furMaterial) _furMaterial->SetTexture(AnimalUtils::FUR_MASK_ID, tex);
}

// Moves the worn item of a slot, with its masks and ear flag, into the try-on set and leaves the
// worn side empty. With A worn and B tried on, B is destroyed, A becomes the try-on item and
// nothing is worn. An empty worn slot likewise empties the try-on slot.
void AnimalController::Buf2Tmp(AccesoryPosition pos, const engine::ComputeShaderPtr& compute_shader) {
    const int slot = Slot(pos);
    // If both sets hold the same object, destroying it here would lose the item about to be moved.
    if (_tmpAccesories[slot] != _accesories[slot]) DestroyObject(_tmpAccesories[slot]);
    _tmpAccesories[slot] = _accesories[slot];
    SetObjectActive(_tmpAccesories[slot], true);
    _accesories[slot] = ObjectRef();
    _tmpFurMasks[slot] = _furMasks[slot];
    _furMasks[slot] = nullptr;
    // The masks were moved without SetFurMask, so the flag has to be set by hand or the rebuild
    // would return early.
    _isDirtyMask = true;
    CreateFurMaskTexture(compute_shader, -1);
    if (pos == AccesoryPosition::Head) {
        _hideEarTmp = _hideEar;
        _hideEar = false;
        ApplyEars();
    }
    if (pos == AccesoryPosition::Dress) {
        _tmpBodyMask = _bodyMask;
        _bodyMask = nullptr;
    }
}

// Rebuilds with no slot left out, which brings back the masks that HideTmpObject excluded.
void AnimalController::ShowTmpObject(const engine::ComputeShaderPtr& compute_shader) {
    ShowObjects(_tmpAccesories, true);
    _isDirtyMask = true;
    CreateFurMaskTexture(compute_shader, -1);
}

// Shows the pet without any item in the given slot. Try-on objects are only deactivated, so
// ShowTmpObject can show them again, but the ear flag and a dress's try-on mask are dropped and
// must be set anew.
void AnimalController::HideTmpObject(AccesoryPosition position, const engine::ComputeShaderPtr& compute_shader) {
    SetObjectActive(_accesories[Slot(position)], false);
    ShowObjects(_tmpAccesories, false);
    _isDirtyMask = true;
    CreateFurMaskTexture(compute_shader, Slot(position));
    _hideEarTmp = false;
    ApplyEars();
    if (position == AccesoryPosition::Dress) _tmpBodyMask = nullptr;
}

void AnimalController::ClearTmpObject(const engine::ComputeShaderPtr& compute_shader) {
    ShowObjects(_accesories, true);
    // The try-on slots must be empty before ApplyEars runs, because a remaining head item would
    // make it read the try-on flag instead of the worn one.
    for (auto& item : _tmpAccesories) DestroyObject(item);
    for (auto& mask : _tmpFurMasks) mask = nullptr;
    _isDirtyMask = true;
    CreateFurMaskTexture(compute_shader, -1);
    _hideEarTmp = false;
    ApplyEars();
    _tmpBodyMask = nullptr;
    // The try-on mask was written straight to the material, so the worn dress mask, or null, has
    // to be written back.
    SetBodyMask(_bodyMask, false);
}

void AnimalController::PutBasicCollar() {
    EventNotifier::AddListener(EventNotifier::Type::Scene_OnLoaded,
                               EventNotifier::WeakDelegate::Bind(this, &AnimalController::OnSceneLoadedForCollar));
}

void AnimalController::OnSceneLoadedForCollar(const std::any&) {
    // Removes itself on the first call, so one PutBasicCollar reacts to one scene load.
    EventNotifier::RemoveListener(EventNotifier::Type::Scene_OnLoaded, this);
    _setBasicCollar = true;
    engine::Ref<AnimalController> self(this);
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(BASIC_COLLAR, BASIC_COLLAR, [self](auto collar) {
        // The load may finish after this controller is gone, so the reference is tested before
        // use.
        if (!self || !collar) return;
        self->AttachAccesory(AccesoryPosition::Neck, engine::Instantiate(collar), false, false, nullptr);
    });
}

void AnimalController::RemoveBasicCollar() {
    // Without this check the call would take off a neck item that has nothing to do with the basic
    // collar.
    if (!_setBasicCollar) return;
    AttachAccesory(AccesoryPosition::Neck, nullptr, false, false, nullptr);
    _setBasicCollar = false;
}

// ---- stencils ------------------------------------------------------------------------------------

void AnimalController::SetStencilsParameter(const CStencilsShaderParameters& baseParam,
                                            const CStencilsShaderParameters& furParam) {
    auto place = [](const engine::MaterialPtr& m, const CStencilsShaderParameters& p) {
        if (!m) return;
        m->SetFloat("_scale", p.m_Scale);
        m->SetFloat("_rotator", p.m_Rotator);
        m->SetFloat("_transform_x", p.m_TransformX);
        m->SetFloat("_transform_y", p.m_TransformY);
    };
    if (_baseMaterial) {
        // Takes only the alpha from the parameters and keeps the colour. SetStencilsColor writes
        // all four channels, so it has to run before this if the alpha given here is to last.
        glm::vec4 c = _baseMaterial->GetColor("_Color0");
        c.a = baseParam.m_Alpha;
        _baseMaterial->SetColor("_Color0", c);
    }
    place(_baseMaterial, baseParam);
    place(_furMaterial, furParam);
    engine::Log::Info("Base " + baseParam.ToString() + "\nFur " + furParam.ToString());
}

// Changes the position only; scale and rotation keep the values last set by SetStencilsParameter.
void AnimalController::SetStencilsPart(float xPosition, float yPosition) {
    for (const auto* m : {&_baseMaterial, &_furMaterial}) {
        if (!*m) continue;
        (*m)->SetFloat("_transform_x", xPosition);
        (*m)->SetFloat("_transform_y", yPosition);
    }
}

void AnimalController::SetStencilsShape(const engine::TexturePtr& baseTexture, const engine::TexturePtr& furTexture) {
    if (_baseMaterial) _baseMaterial->SetTexture("_Custompatten", baseTexture);
    if (_furMaterial) _furMaterial->SetTexture("_custompatten", furTexture);
}

void AnimalController::SetStencilsColor(const glm::vec4& baseColor) {
    if (_baseMaterial) _baseMaterial->SetColor("_Color0", baseColor);
}

// Hides the stencil through a scale of 0. SetStencilsPart doesn't touch the scale, so showing the
// stencil again takes a SetStencilsParameter call.
void AnimalController::HideTexture() {
    if (_baseMaterial) _baseMaterial->SetFloat("_scale", 0.0f);
    if (_furMaterial) _furMaterial->SetFloat("_scale", 0.0f);
}

// ---- sound ---------------------------------------------------------------------------------------

void AnimalController::SetVoiceParam(int id, Animal animal, int voice_index) {
    _id = id;
    _animal = animal;
    _voiceIndex = voice_index;
}

void AnimalController::VoiceFromState(const std::string& type) {
    if (type == "Shout" || type == "Excite_Shout") {
        auto record = UserData::GetAnimalData(_id);
        // The mood is read at the moment of the shout; a pet without a record shouts in the normal
        // mood.
        Audio::PlayAnimalShout(_animal, _voiceIndex, record ? record->Data().mood : AnimalMood::Normal, _audioSource.get());
        return;
    }
    // Plays the first, third, fifth and so on of the sleep events. The counter is tested after the
    // type, so other voices don't advance it.
    if (type == "Sleep" && sleepVoiceCount++ % SLEEP_VOICE_PER_CNT != 0) return;
    Audio::PlayAnimalVoice(_animal, _voiceIndex, type, _audioSource.get());
}

void AnimalController::MotionSEFromState(const std::string& type) {
    if (type == "Eat") Audio::PlayAnimalEatMotionSE(_foodDryWet, _audioSource.get());
    else Audio::PlayAnimalMotionSE(type, _audioSource.get());
}

void AnimalController::InteriorSEFromState(const std::string& type) {
    Audio::PlayAnimalInteriorMotionSE(type, _audioSource.get());
}

void AnimalController::FootStepFromState(const std::string& position) { PlayFootStep(position, false); }
void AnimalController::RunStepFromState(const std::string& position) { PlayFootStep(position, true); }

AnimalController::FootStepMaterial AnimalController::SurfaceMaterial(const std::string& surface) {
    // The order decides names with several words: "wood_floor" sounds as Floor and "grass_floor"
    // as Grass.
    static const std::pair<const char*, FootStepMaterial> order[] = {
        {"soil", FootStepMaterial::Soil},   {"grass", FootStepMaterial::Grass},    {"carpet", FootStepMaterial::Carpet},
        {"floor", FootStepMaterial::Floor}, {"load", FootStepMaterial::Concrete}, {"wood", FootStepMaterial::Wood}};
    for (const auto& [word, material] : order)
        if (surface.find(word) != std::string::npos) return material;
    return FootStepMaterial::None;
}

std::string AnimalController::SurfaceName(const engine::RaycastHit& hit) const {
    if (!hit.collider) return "";
    if (auto* ground = dynamic_cast<engine::TerrainCollider*>(hit.collider)) {
        auto* terrain = ground->gameObject()->GetComponent<engine::Terrain>();
        // Terrain is sampled at the pet's own position, not at the foot's hit point, so all four
        // feet get the same surface there.
        return terrain ? TerrainSurface::GetMainTextureName(transform()->position(), *terrain) : "";
    }
    return hit.collider->gameObject()->name();
}

void AnimalController::PlayFootStep(const std::string& position, bool run) {
    auto it = std::find(FOOT_STEP_NAMES.begin(), FOOT_STEP_NAMES.end(), position);
    if (it == FOOT_STEP_NAMES.end()) return;
    const auto& bone = _footStep[it - FOOT_STEP_NAMES.begin()];
    if (!bone) return;
    engine::RaycastHit hit;
    // The ray starts 0.5 above the bone and is 1.0 long, so it still finds ground that the foot
    // has sunk into and reaches 0.5 below the bone. A foot higher than that makes no sound.
    if (!engine::Physics::Raycast(bone->position() + glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), hit, 1.0f,
                                  _footRayMask))
        return;
    const auto& se = Audio::AnimalSE();
    const ClipList* clips = nullptr;
    switch (SurfaceMaterial(SurfaceName(hit))) {
        case FootStepMaterial::Carpet: clips = run ? &se.runCarpet : &se.walkCarpet; break;
        case FootStepMaterial::Floor: clips = run ? &se.runFloor : &se.walkFloor; break;
        case FootStepMaterial::Soil: clips = run ? &se.runSoil : &se.walkSoil; break;
        case FootStepMaterial::Grass: clips = run ? &se.runGrass : &se.walkGrass; break;
        case FootStepMaterial::Concrete: clips = run ? &se.runConcrete : &se.walkConcrete; break;
        case FootStepMaterial::Wood: clips = run ? &se.runWood : &se.walkWood; break;
        case FootStepMaterial::None: return;
    }
    if (clips->empty() || !_audioSource) return;
    if (auto clip = AppUtils::RandomValue(*clips)) _audioSource->PlayOneShot(clip);
}

// ---- terrain surface -----------------------------------------------------------------------------

std::vector<float> TerrainSurface::GetTextureMix(const glm::vec3& world_pos, const glm::vec3& terrain_pos,
                                                 const engine::TerrainData& terrain_data) {
    if (terrain_data.size.x <= 0.0f || terrain_data.size.z <= 0.0f) return {};
    int x = static_cast<int>((world_pos.x - terrain_pos.x) / terrain_data.size.x * terrain_data.alphamapWidth());
    int z = static_cast<int>((world_pos.z - terrain_pos.z) / terrain_data.size.z * terrain_data.alphamapHeight());
    return terrain_data.GetAlphamaps(x, z, 1, 1);
}

// Weights of 0.2, 0.5 and 0.3 give layer 1. An empty mix skips the loop and gives 0, the same as a
// terrain whose first layer dominates.
int TerrainSurface::GetMainTexture(const glm::vec3& world_pos, const glm::vec3& terrain_pos,
                                   const engine::TerrainData& terrain_data) {
    std::vector<float> mix = GetTextureMix(world_pos, terrain_pos, terrain_data);
    int best = 0;
    for (int i = 1; i < static_cast<int>(mix.size()); ++i)
        if (mix[i] > mix[best]) best = i;
    return best;
}

std::string TerrainSurface::GetMainTextureName(const glm::vec3& world_pos, const engine::Terrain& terrain) {
    if (!terrain.terrainData) return "";
    const auto& data = *terrain.terrainData;
    int index = GetMainTexture(world_pos, terrain.GetPosition(), data);
    return index < static_cast<int>(data.terrainLayers.size()) ? data.terrainLayers[index] : "";
}

// ---- registration --------------------------------------------------------------------------------

void AnimalController::RegisterTypes() {
    // The strings are the names by which template fields and clip events reach these members, so
    // renaming a member must leave its string unchanged unless the data changes too.
    engine::ComponentRegistry::Register<AnimalController>("AnimalController")
        .Field("_backAccesoryNode", &AnimalController::_backAccesoryNode)
        .Field("_neckAccesoryNode", &AnimalController::_neckAccesoryNode)
        .Field("_glassAccesoryNode", &AnimalController::_glassAccesoryNode)
        .Field("_headAccesoryNode", &AnimalController::_headAccesoryNode)
        .Field("_changeSec", &AnimalController::_changeSec);
    using engine::AnimationEventRegistry;
    AnimationEventRegistry::Register<AnimalController>("AnimalController", "VoiceFromState", &AnimalController::VoiceFromState);
    AnimationEventRegistry::Register<AnimalController>("AnimalController", "MotionSEFromState", &AnimalController::MotionSEFromState);
    AnimationEventRegistry::Register<AnimalController>("AnimalController", "InteriorSEFromState",
                                                       &AnimalController::InteriorSEFromState);
    AnimationEventRegistry::Register<AnimalController>("AnimalController", "FootStepFromState", &AnimalController::FootStepFromState);
    AnimationEventRegistry::Register<AnimalController>("AnimalController", "RunStepFromState", &AnimalController::RunStepFromState);
    AnimationEventRegistry::Register<AnimalController>("AnimalController", "Voice", &AnimalController::Voice);
    AnimationEventRegistry::Register<AnimalController>("AnimalController", "MotionSE", &AnimalController::MotionSE);
    AnimationEventRegistry::Register<AnimalController>("AnimalController", "InteriorSE", &AnimalController::InteriorSE);
    AnimationEventRegistry::Register<AnimalController>("AnimalController", "FootStep", &AnimalController::FootStep);
    AnimationEventRegistry::Register<AnimalController>("AnimalController", "RunStep", &AnimalController::RunStep);
}

}  // namespace Morvane
