#pragma once
// AnimalUtils: everything looked up per breed (model templates, coat texture prefixes, clothes
// and collision model families, breed name texts), the rules that turn a breed, a coat colour and
// a tail length into package and asset names, the two pet loaders, the dog coat tint, the display
// texts of a pet and the pet objects of the current scene.
// Breed index = animal x 6 + breed within the species: dogs 0..5, cats 6..13. The package of an
// asset is the lower-case animal name, "/", the lower-case asset name ("cat/cat_mike").
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/CacheLoader.h"
#include "content/MultiLoader.h"
#include "engine/GameObject.h"
#include "engine/assets/DataAssets.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "content/AnimalEnums.h"

namespace Morvane {

class AnimalController;

class AnimalUtils {
public:
    static constexpr int ANIMAL_TYPE_COUNT = 14;
    using BreedTable = std::array<const char*, ANIMAL_TYPE_COUNT>;

    static const BreedTable ANIMAL_TEMPLATE_NAMES;
    static const BreedTable PRES;
    static const BreedTable ANIMAL_TYPE_NAMES;
    static const BreedTable CLOTH_NAMES;
    static const BreedTable DRESS_NAMES;
    static const BreedTable COLLISION_ASSET_NAMES;
    static const BreedTable AnimalNameTextId;
    static constexpr std::array<const char*, 3> SelectSexTextId = {"SexMale", "SexFemale", "SelectSexAnyware"};
    static constexpr std::array<const char*, 2> SelectTailTextId = {"LongTailType", "ShortTailType"};

    // Shader properties of the pet materials (shared with the pet view).
    static constexpr const char* MAIN_TEX_ID = "_MainTex";
    static constexpr const char* DIRTY_ID = "_Dirty";
    static constexpr const char* FUR_MASK_ID = "_FurMaskMap";
    static constexpr const char* MASK_ID = "_MaskMap";
    static constexpr const char* ALBEDO_PROPERTY = "_Albedocolor";
    static constexpr const char* SHORT_SUFFIX = "_Short";

    // The pet objects of the current scene, index-parallel to UserData::GetInRoomAnimalIds().
    static inline std::vector<engine::Ref<engine::GameObject>> _inRoomAnimals;
    // Whether scenes show pets in the noon tint (the scene switcher answers; none: never).
    static inline std::function<bool()> isAnimalMaterial;

    static int GetAnimalTypeIndex(Animal animal, int type_in_animal) {
        return static_cast<int>(animal) * 6 + type_in_animal;
    }
    static int GetAnimalTypeIndex(int animal, int type_in_animal) { return animal * 6 + type_in_animal; }
    static Animal GetAnimalType(int index) { return index > 5 ? Animal::Cat : Animal::Dog; }

    static std::string GetAnimalTypeName(Animal animal, int type_in_animal);
    static std::string GetClothName(Animal animal, int type_in_animal);
    static std::string GetDressName(Animal animal, int type_in_animal);
    static std::string GetCollisionAssetName(Animal animal, int type_in_animal);

    // "cat" + "/" + the lower-case asset name.
    static std::string GetPackageName(Animal animal, const std::string& asset_name);
    static std::string GetAnimalTemplateName(Animal animal, int type_in_animal, AnimalTail tail);
    // "{PRES}Dif{color:d4}", + "_s" for a short tail the breed has a texture of.
    static std::string GetAnimalDiffuseTexName(Animal animal, int type_in_animal, int color, AnimalTail tail);
    static bool IsAnimalHaveShortTailTexture(int animal_index, int color);

    static bool IsBaseMaterialName(const std::string& name);
    static bool IsFurMaterialName(const std::string& name);
    static bool IsEyeMaterialName(const std::string& name);
    // "_MainTex" of every body ("Base") and fur ("Fur") material of the renderer.
    static void SetAnimalColorTexture(Animal animal, int animal_type, engine::SkinnedMeshRenderer* skin_mesh,
                                      const engine::TexturePtr& tex);

    // Texts of the text table.
    static std::string GetTypeText(Animal animal, int type);
    static std::string GetInfoAnimalTypeText(Animal animal, int type);
    static std::string GetSexText(int sex);  // 0 male, 1 female, 2 either
    static std::string GetInfoSexText(int sex);
    static std::string GetTailText(AnimalTail tail);
    static std::string CreateAnimalCharacterText(Sex sex, AnimalCharacterDetail character_detail, int personal_id);
    static std::string GetInfoCharacterText(Sex sex, AnimalCharacterDetail character_detail, int personal_id);
    static std::string PersonalText(int personal);

    // What a pet turns to when it appeals for attention: the main camera's object.
    static engine::GameObject* GetFreeActionAppealObject();

    // The dog coat tint "_Albedocolor" (b, b, b, 0): b from the dog albedo rows, 1 for cats.
    static void setupAlbedocolor();
    static void setupAlbedocolor(engine::GameObject* animal, Animal type, int animalType, int colorType);
    static void resetAlbedocolor();
    static void resetAlbedocolor(engine::GameObject* animal);
    static float GetAlbedoBrightness(Animal type, int animalType, int colorType);

    static void Reset();

    class Loader;
    class DressedLoader;
};

// Bare pets in their coat colour. One per scene feature; its caches keep what it loaded.
class AnimalUtils::Loader {
public:
    struct Param {
        Animal animal = Animal::Cat;
        int animalType = 0;
        int color = -1;  // coat colour id; negative keeps the model's own texture
        AnimalTail tailType = AnimalTail::Long;
    };

    // The join of every template and texture, not yet started; on_loaded once all have arrived.
    MultiLoader PrepareLoadAnimalsAsync(const std::vector<Param>& param_ary, std::function<void()> on_loaded);
    void LoadAnimalsAsync(const std::vector<Param>& param_ary, std::function<void()> on_loaded);
    // A new pet object from loaded entry `index` (null when its template did not load).
    engine::GameObject* Instantiate(int index);
    void InstantiateAsync(const Param& param, std::function<void(engine::GameObject*)> on_instantiated);
    void AnimalColorChange(engine::GameObject* animal, int index);
    void CacheAnimalTemplate(int animal_index);

    const std::vector<Param>& params() const { return _params; }

private:
    CacheLoader<engine::TemplateAsset> _templateLoader;
    CacheLoader<engine::Texture> _texLoader;
    std::vector<Param> _params;
    std::shared_ptr<std::vector<std::shared_ptr<engine::TemplateAsset>>> _animalTemplates =
        std::make_shared<std::vector<std::shared_ptr<engine::TemplateAsset>>>();
    std::shared_ptr<std::vector<engine::TexturePtr>> _colorTexes = std::make_shared<std::vector<engine::TexturePtr>>();
};

// Pets with their clothes and accessories (always the long-tail model).
class AnimalUtils::DressedLoader {
public:
    struct Param {
        Animal animal = Animal::Cat;
        int animalType = 0;
        int color = -1;
        int dress = -1, skirt = -1, head = -1, neck = -1, body = -1, glass = -1;  // -1: none; body = Back
        // The item ids ordered by AccesoryPosition (Back, Neck, Glass, Head, Skirt, Dress).
        std::array<int, 6> AccesoryIds() const { return {body, neck, glass, head, skirt, dress}; }
    };
    using Instantiated = std::function<void(std::vector<engine::GameObject*>)>;

    void Load(const std::vector<Param>& param_list, Instantiated on_instantiated);
    // The instantiate-and-dress half of Load, for templates already loaded.
    void DressLoad(const engine::ComputeShaderPtr& cs, const std::vector<Param>& param_list, Instantiated on_instantiated);

private:
    CacheLoader<engine::TemplateAsset> _templateLoader;
    CacheLoader<engine::Texture> _texLoader;
    std::shared_ptr<std::vector<std::shared_ptr<engine::TemplateAsset>>> _animalTemplates =
        std::make_shared<std::vector<std::shared_ptr<engine::TemplateAsset>>>();
    std::shared_ptr<std::vector<engine::TexturePtr>> _colorTexes = std::make_shared<std::vector<engine::TexturePtr>>();
};

// What the pet loaders use of dress-up (the fur-mask blend shader and the accessory loader).
// Dress-up installs them when it registers; without them pets load undressed.
struct AnimalDressServices {
    using ShaderCallback = std::function<void(engine::ComputeShaderPtr)>;
    // Loads the items (ids by AccesoryPosition, -1 none) onto the pet's worn set, then calls back.
    using ClothLoader =
        std::function<void(AnimalController*, Animal, int type_in_animal, std::array<int, 6>, std::function<void()>)>;
    static inline std::function<void(ShaderCallback)> loadBlendShader;
    static inline std::function<ClothLoader(engine::ComputeShaderPtr)> makeClothLoader;
    static void Reset() {
        loadBlendShader = nullptr;
        makeClothLoader = nullptr;
    }
};

}  // namespace Morvane
