/*
 * Plays the effects over a pet and blends accessory fur masks on the GPU. The plays by id first
 * find the pet's object in the current scene, then place the effect by its "Head" bone; a pet or
 * bone that is not found ends the play quietly. Experience effects are placed once, while the
 * level-up effect gets an attachment that moves it along with the pet.
 */
#include "pet/body/PetEffects.h"

#include <algorithm>

#include "core/ObjectSort.h"
#include "engine/Log.h"
#include "engine/assets/ObjectTree.h"
#include "pet/body/AnimalUtils.h"
#include "save/UserData.h"

namespace Morvane {
namespace {

engine::Transform* HeadBone(engine::GameObject* animal) {
    return animal ? TransformSearch::SearchTransformFromNameInChildren(animal->transform(), "Head") : nullptr;
}

// Spawns all copies at the same point; a count of zero or less spawns none.
void Spawn(const std::shared_ptr<engine::TemplateAsset>& effect, int count, const glm::vec3& position) {
    if (!effect) return;
    for (int i = 0; i < count; ++i)
        if (auto* object = engine::Instantiate(effect)) object->transform()->position(position);
}

}  // namespace

engine::GameObject* AnimalEffect::GetAnimalObject(int id) {
    const auto& animals = AnimalUtils::_inRoomAnimals;
    if (animals.empty()) return nullptr;
    std::vector<int> ids = UserData::GetInRoomAnimalIds();
    // Ids and objects are paired by index, so the loop stops at the shorter list.
    for (size_t i = 0; i < ids.size() && i < animals.size(); ++i)
        if (ids[i] == id) return animals[i].get();
    return nullptr;
}

void AnimalEffect::PlayExpEffect(int id, int exp) { PlayExpEffect(GetAnimalObject(id), exp); }

void AnimalEffect::PlayExpEffect(engine::GameObject* animal, int exp) {
    engine::Transform* head = HeadBone(animal);
    if (!head) return;
    glm::vec3 pet = animal->transform()->position();
    // Adding the pet's position again below gives a point 0.1 above the head bone.
    glm::vec3 offset = head->position() - pet + glm::vec3(0.0f, 0.1f, 0.0f);
    // One large effect stands for ten points: 23 gives 3 small and 2 large.
    int small = exp % 10, large = exp / 10;
    Spawn(ExpS, small, pet + offset);
    Spawn(ExpL, large, pet + offset);
    engine::Log::Info("S:" + std::to_string(small) + "  L:" + std::to_string(large));
}

void AnimalEffect::PlayLvupEffect(int id) { PlayLvupEffect(GetAnimalObject(id)); }

void AnimalEffect::PlayLvupEffect(engine::GameObject* animal) {
    engine::Transform* head = HeadBone(animal);
    if (!head || !LvUp) return;
    engine::GameObject* effect = engine::Instantiate(LvUp);
    if (!effect) return;
    if (auto* attachment = effect->GetComponentInChildren<AnimalEffectAttachment>(true)) {
        attachment->Target(animal->transform());
        // The offset is measured once, so the effect follows the pet's position but not later
        // movements of its head.
        attachment->Offset(head->position() - animal->transform()->position());
    }
}

void AnimalEffectAttachment::LateUpdate() {
    // When the target is gone the effect stays at its last position.
    if (_target) transform()->position(_target->position() + _offset);
}

void LevelUpEffect::Awake() {
    _instance = engine::Ref<LevelUpEffect>(this);
    _animator = engine::Ref<engine::Animator>(gameObject()->GetComponent<engine::Animator>());
}

void LevelUpEffect::StartEffect() {
    if (_animator) _animator->SetTrigger("In");
}

// ---- fur-mask blend ------------------------------------------------------------------------------

engine::RenderTexturePtr BlendFurMask::CreateBlendedFurMask(const std::vector<engine::TexturePtr>& mask_texes,
                                                            const engine::ComputeShaderPtr& compute_shader) {
    if (mask_texes.size() < 2) return nullptr;
    FN_FAIL_COND_V(!compute_shader, nullptr, "BlendFurMask: no blend shader");
    int width = 0, height = 0;
    for (const auto& mask : mask_texes) {
        if (!mask) continue;
        // Width and height are maximised separately: 512x256 and 256x512 give a 512x512 result.
        width = std::max(width, mask->width());
        height = std::max(height, mask->height());
    }
    const auto white = engine::Texture::whiteTexture();

    // Pass 1 takes the first four masks; each later pass the previous result and three more.
    engine::RenderTexturePtr result;
    // Six masks take two passes: four masks first, then the result, the last two and one white.
    // Null masks use up no slot.
    size_t next = 0;
    while (next < mask_texes.size()) {
        std::vector<engine::TexturePtr> inputs;
        if (result) inputs.push_back(result);
        while (inputs.size() < MAX_BLEND_COUNT && next < mask_texes.size())
            if (const auto& mask = mask_texes[next++]) inputs.push_back(mask);
        while (inputs.size() < MAX_BLEND_COUNT) inputs.push_back(white);

        auto output = std::make_shared<engine::RenderTexture>(width, height, 0);
        // The kernel writes straight into this texture, so random write is switched on before
        // Create.
        output->enableRandomWrite = true;
        output->Create();
        compute_shader->SetTexture(0, "tex", output);
        for (size_t i = 0; i < inputs.size(); ++i) {
            inputs[i]->wrapMode(engine::TextureWrapMode::Clamp);
            compute_shader->SetTexture(0, "tex" + std::to_string(i), inputs[i]);
        }
        // Counts thread groups, not pixels: a width of 512 gives 64 groups of 8.
        compute_shader->DispatchKernel(0, width / SHADER_THREAD_COUNT, height / SHADER_THREAD_COUNT, 1);
        // Released after the dispatch because that pass still reads it; the last result stays
        // alive and goes to the caller.
        if (result) result->Release();  // an intermediate pass's texture is used up
        result = output;
    }
    return result;
}

}  // namespace Morvane
