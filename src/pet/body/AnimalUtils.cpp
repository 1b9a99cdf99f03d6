/*
 * Turns a pet's breed, coat colour and tail into asset names and display texts, and uses those
 * names to load, build, colour and dress pet objects. The breed tables run in parallel, so one
 * index from GetAnimalTypeIndex selects the same breed in each. Both loaders gather their loads in
 * a MultiLoader, let each result fill the slot of its request, and create pets only once the join
 * is done; DressedLoader then runs a second join for the clothes. The coat tint depends on
 * _inRoomAnimals and the isAnimalMaterial hook, static state that Reset clears.
 */
#include "pet/body/AnimalUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "content/master/Master.h"
#include "content/param/AnimalColorSetting.h"
#include "content/param/GameParam.h"
#include "content/text/TextData.h"
#include "core/SceneBehaviours.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Camera.h"
#include "pet/body/AnimalController.h"
#include "save/UserData.h"

namespace Morvane {

// The order here is the breed index: six dogs at 0 to 5, then eight cats at 6 to 13. The other
// breed tables must keep the same order, so a new breed needs an entry at the same place in each
// of them.
const AnimalUtils::BreedTable AnimalUtils::ANIMAL_TEMPLATE_NAMES = {
    "Dog_Shiba", "Dog_Chihuahua", "Dog_Toypoodle", "Dog_Labrador", "Dog_Bulldog", "Dog_Shepherd",
    "Cat_Mike", "Cat_Scottishfold", "Cat_Americanshorthair", "Cat_Bengal", "Cat_Abyssinian",
    "Cat_RussianBlue", "Cat_BritishShorthair", "Cat_ExoticShorthair"};
// Prefix of the coat texture names; GetAnimalDiffuseTexName appends "Dif" and the colour number.
const AnimalUtils::BreedTable AnimalUtils::PRES = {
    "Shiba_", "Chihuahua_", "Toypoodle_", "Labrador_", "Bulldog_", "Shepherd_", "Mike_", "Scottishfold_",
    "Americanshorthair_", "Bengal_", "Abyssinian_", "RussianBlue_", "BritishShorthair_", "ExoticShorthair_"};
const AnimalUtils::BreedTable AnimalUtils::ANIMAL_TYPE_NAMES = {
    "Shiba", "Chihuahua", "Toypoodle", "Labrador", "Bulldog", "Shepherd", "Mike", "Scottishfold",
    "Americanshorthair", "Bengal", "Abyssinian", "RussianBlue", "BritishShorthair", "ExoticShorthair"};
// Several breeds may share one entry: Mike, Scottishfold and Americanshorthair all use "catmike"
// here.
const AnimalUtils::BreedTable AnimalUtils::CLOTH_NAMES = {
    "shiba", "chihuahua", "toypoodle", "labrador", "bulldog", "shepherd", "catmike", "catmike",
    "catmike", "bengal", "abyssinian", "russianblue", "britishshorthair", "exoticshorthair"};
// Differs from CLOTH_NAMES only for Scottishfold, which has its own entry here, so the two tables
// cannot replace each other.
const AnimalUtils::BreedTable AnimalUtils::DRESS_NAMES = {
    "shiba", "chihuahua", "toypoodle", "labrador", "bulldog", "shepherd", "catmike", "scottishfold",
    "catmike", "bengal", "abyssinian", "russianblue", "britishshorthair", "exoticshorthair"};
// Each dog breed has its own collision asset, while all eight cats share "catmike_col".
const AnimalUtils::BreedTable AnimalUtils::COLLISION_ASSET_NAMES = {
    "shiba_col", "chihuahua_col", "toypoodle_col", "labrador_col", "bulldog_col", "shepherd_col",
    "catmike_col", "catmike_col", "catmike_col", "catmike_col", "catmike_col", "catmike_col",
    "catmike_col", "catmike_col"};
// Text ids, written out because they cannot be built from ANIMAL_TYPE_NAMES: "Bulldog" pairs with
// "AnimalNameFrenchBulldog" and "Shepherd" with "AnimalNameGermanShepherd".
const AnimalUtils::BreedTable AnimalUtils::AnimalNameTextId = {
    "AnimalNameShiba", "AnimalNameChihuahua", "AnimalNameToyPoodle", "AnimalNameLabradorRetriever",
    "AnimalNameFrenchBulldog", "AnimalNameGermanShepherd", "AnimalNameMike", "AnimalNameScottishFold",
    "AnimalNameAmericanShorthair", "AnimalNameBengal", "AnimalNameAbyssinian", "AnimalNameRussianBlue",
    "AnimalNameBritishShorthair", "AnimalNameExoticShorthair"};

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A breed table's entry; "" for an index outside the 14 breeds.
std::string Entry(const AnimalUtils::BreedTable& table, int index) {
    return index >= 0 && index < AnimalUtils::ANIMAL_TYPE_COUNT ? table[index] : "";
}

// Any value other than Cat gives "Dog".
const char* AnimalMemberName(Animal animal) { return animal == Animal::Cat ? "Cat" : "Dog"; }

// Indexed by the numeric value of AnimalCharacterDetail and used as the suffix of a text id, so
// the order must follow that enum. CreateAnimalCharacterText checks against a literal 9, which has
// to change together with this list.
constexpr const char* kCharacterDetailNames[] = {"Fine0", "Fine1", "Fine2", "Mild0", "Mild1",
                                                 "Mild2", "Honest0", "Honest1", "Honest2"};

// Calls apply for each material below the pet that has ALBEDO_PROPERTY and passes over the others.
// A null pet is accepted and does nothing, which lets resetAlbedocolor pass its reference on
// unchecked.
template <class F>
void ForEachAlbedoMaterial(engine::GameObject* animal, F&& apply) {
    if (!animal) return;
    for (auto* renderer : animal->GetComponentsInChildren<engine::Renderer>(true))
        for (const auto& material : renderer->materials())
            if (material && material->HasProperty(AnimalUtils::ALBEDO_PROPERTY)) apply(*material);
}

// The first in-room pet object and its record; false when either is missing.
bool FirstInRoomAnimal(engine::GameObject*& object, AnimalDataAccessorPtr& record) {
    // The object comes from _inRoomAnimals and the record from the saved in-room ids. They
    // describe the same pet only while both lists start with the same one. The object may already
    // be set when the result is false, so callers must go by the return value.
    if (AnimalUtils::_inRoomAnimals.empty() || !AnimalUtils::_inRoomAnimals[0]) return false;
    object = AnimalUtils::_inRoomAnimals[0].get();
    std::vector<int> ids = UserData::GetInRoomAnimalIds();
    record = ids.empty() ? nullptr : UserData::GetAnimalData(ids[0]);
    return record != nullptr;
}

// Without a hook installed the answer is false, and the loaders then leave the tint alone.
bool AnimalMaterialScene() { return AnimalUtils::isAnimalMaterial && AnimalUtils::isAnimalMaterial(); }

engine::SkinnedMeshRenderer* SkinMesh(engine::GameObject* animal) {
    return animal ? animal->GetComponentInChildren<engine::SkinnedMeshRenderer>(true) : nullptr;
}

// Gives null for an index out of range as well as for a slot that was never filled, so callers
// need one test for both cases.
template <class T>
std::shared_ptr<T> At(const std::vector<std::shared_ptr<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : nullptr;
}

}  // namespace

// ---- names ---------------------------------------------------------------------------------------

std::string AnimalUtils::GetAnimalTypeName(Animal animal, int type_in_animal) {
    return Entry(ANIMAL_TYPE_NAMES, GetAnimalTypeIndex(animal, type_in_animal));
}
std::string AnimalUtils::GetClothName(Animal animal, int type_in_animal) {
    return Entry(CLOTH_NAMES, GetAnimalTypeIndex(animal, type_in_animal));
}
std::string AnimalUtils::GetDressName(Animal animal, int type_in_animal) {
    return Entry(DRESS_NAMES, GetAnimalTypeIndex(animal, type_in_animal));
}
std::string AnimalUtils::GetCollisionAssetName(Animal animal, int type_in_animal) {
    return Entry(COLLISION_ASSET_NAMES, GetAnimalTypeIndex(animal, type_in_animal));
}

// Only the package path is lowercased: Cat and "Cat_Mike" give "cat/cat_mike", while the loaders
// still ask for the asset inside it as "Cat_Mike".
std::string AnimalUtils::GetPackageName(Animal animal, const std::string& asset_name) {
    return Lower(AnimalMemberName(animal)) + "/" + Lower(asset_name);
}

std::string AnimalUtils::GetAnimalTemplateName(Animal animal, int type_in_animal, AnimalTail tail) {
    std::string name = Entry(ANIMAL_TEMPLATE_NAMES, GetAnimalTypeIndex(animal, type_in_animal));
    return tail == AnimalTail::Short ? name + SHORT_SUFFIX : name;
}

// Breed index 0 with colour 3 gives "Shiba_Dif0003". A short tail adds "_s" only when the breed's
// colour setting lists that colour; otherwise the short-tailed pet uses the same texture as the
// long-tailed one.
std::string AnimalUtils::GetAnimalDiffuseTexName(Animal animal, int type_in_animal, int color, AnimalTail tail) {
    int index = GetAnimalTypeIndex(animal, type_in_animal);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", color);
    std::string name = Entry(PRES, index) + "Dif" + digits;
    if (tail == AnimalTail::Short && IsAnimalHaveShortTailTexture(index, color)) name += "_s";
    return name;
}

// A breed without a colour setting counts as having no short-tail textures, so the plain name is
// used.
bool AnimalUtils::IsAnimalHaveShortTailTexture(int animal_index, int color) {
    auto setting = AnimalColorSetting::Get(animal_index);
    if (!setting) return false;
    const auto& list = setting->_shortTexList;
    return std::find(list.begin(), list.end(), color) != list.end();
}

// These three tests are case-sensitive substring matches, so material names in the pet assets must
// contain "Base", "Fur" or "Eye" in exactly that spelling.
bool AnimalUtils::IsBaseMaterialName(const std::string& name) { return name.find("Base") != std::string::npos; }
bool AnimalUtils::IsFurMaterialName(const std::string& name) { return name.find("Fur") != std::string::npos; }
bool AnimalUtils::IsEyeMaterialName(const std::string& name) { return name.find("Eye") != std::string::npos; }

// Replaces the main texture on body and fur materials alike so that both show the same coat; a
// material with neither "Base" nor "Fur" in its name keeps its own. The breed arguments have no
// influence on the result.
void AnimalUtils::SetAnimalColorTexture(Animal, int, engine::SkinnedMeshRenderer* skin_mesh, const engine::TexturePtr& tex) {
    if (!skin_mesh) return;
    for (const auto& material : skin_mesh->materials())
        if (material && (IsBaseMaterialName(material->name()) || IsFurMaterialName(material->name())))
            material->SetTexture(MAIN_TEX_ID, tex);
}

// ---- texts ---------------------------------------------------------------------------------------

std::string AnimalUtils::GetTypeText(Animal animal, int type) {
    return TextData::GetText(Entry(AnimalNameTextId, GetAnimalTypeIndex(animal, type)));
}
std::string AnimalUtils::GetInfoAnimalTypeText(Animal animal, int type) {
    return TextData::GetText("KennelAnimalDetailType") + GetTypeText(animal, type);
}
std::string AnimalUtils::GetSexText(int sex) {
    // The sex is a plain int here, so it is checked against the table; an unknown value gives an
    // empty text.
    return sex >= 0 && sex < static_cast<int>(SelectSexTextId.size()) ? TextData::GetText(SelectSexTextId[sex]) : "";
}
std::string AnimalUtils::GetInfoSexText(int sex) { return TextData::GetText("KennelAnimalDetailSex") + GetSexText(sex); }
std::string AnimalUtils::GetTailText(AnimalTail tail) {
    // Every tail value other than Short reads entry 0.
    return TextData::GetText(SelectTailTextId[tail == AnimalTail::Short ? 1 : 0]);
}

// Fills "CharacterTextFormat" with three texts in a fixed order: detail, sex, personality. Detail
// 4 is "Mild1" and so reads "CharacterTextDetailMild1". The format text has to expect its
// arguments in this order.
std::string AnimalUtils::CreateAnimalCharacterText(Sex sex, AnimalCharacterDetail character_detail, int personal_id) {
    int detail = static_cast<int>(character_detail);
    std::string detailName = detail >= 0 && detail < 9 ? kCharacterDetailNames[detail] : "";
    std::string sexName = sex == Sex::Female ? "Female" : "Male";
    return TextData::Fill(TextData::GetText("CharacterTextFormat"),
                              {TextData::GetText("CharacterTextDetail" + detailName),
                               TextData::GetText("CharacterText" + sexName), PersonalText(personal_id)});
}
std::string AnimalUtils::GetInfoCharacterText(Sex sex, AnimalCharacterDetail character_detail, int personal_id) {
    return TextData::GetText("KennelAnimalDetailCharacter") + CreateAnimalCharacterText(sex, character_detail, personal_id);
}
// A personality id without a master row gives an empty text, so the sentence is still built.
std::string AnimalUtils::PersonalText(int personal) {
    auto row = Master::AnimalPersonality::GetParam(personal);
    return row ? row->_.text : "";
}

// The object is the one carrying the main camera, or null while there is no main camera.
engine::GameObject* AnimalUtils::GetFreeActionAppealObject() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->gameObject() : nullptr;
}

// ---- dog coat tint -------------------------------------------------------------------------------

float AnimalUtils::GetAlbedoBrightness(Animal type, int animalType, int colorType) {
    // The tint applies to dogs only. The first row that matches the breed and whose colour range,
    // both ends included, holds the colour decides, so row order matters where ranges overlap. A
    // row colour of 204 gives 204 / 255 = 0.8; cats, a missing table and unmatched colours give
    // 1.0, the same value resetAlbedocolor writes.
    auto table = GameParam::DogAlbedoColorParam();
    if (type != Animal::Dog || !table) return 1.0f;
    for (const auto& row : table->Params())
        if (static_cast<int>(row.type) == animalType && row.id_under <= colorType && colorType <= row.id_upper)
            return row.color / 255.0f;
    return 1.0f;
}

// Writes one grey level to red, green and blue, so the coat gets darker or lighter without a shift
// in hue. Alpha is 0 here and in resetAlbedocolor, which keeps the two interchangeable.
void AnimalUtils::setupAlbedocolor(engine::GameObject* animal, Animal type, int animalType, int colorType) {
    float b = GetAlbedoBrightness(type, animalType, colorType);
    ForEachAlbedoMaterial(animal, [b](engine::Material& m) { m.SetColor(ALBEDO_PROPERTY, {b, b, b, 0.0f}); });
}

// Takes breed and colour from the saved record of the first pet in the room, and changes nothing
// if the object or the record is missing.
void AnimalUtils::setupAlbedocolor() {
    engine::GameObject* animal = nullptr;
    AnimalDataAccessorPtr record;
    if (!FirstInRoomAnimal(animal, record)) return;
    const AnimalSaveData& data = record->Data();
    setupAlbedocolor(animal, data.animal, data.typeInAnimal, data.color);
}

void AnimalUtils::resetAlbedocolor(engine::GameObject* animal) {
    ForEachAlbedoMaterial(animal, [](engine::Material& m) { m.SetColor(ALBEDO_PROPERTY, {1.0f, 1.0f, 1.0f, 0.0f}); });
}

// Needs only the object and not the saved record, so the tint can be taken off even when
// setupAlbedocolor would find no record.
void AnimalUtils::resetAlbedocolor() {
    if (_inRoomAnimals.empty()) return;
    resetAlbedocolor(_inRoomAnimals[0].get());
}

// Drops the static pet references and the scene hook, along with the hooks in AnimalDressServices.
// Until the hook is installed again, new pets get no automatic tint.
void AnimalUtils::Reset() {
    _inRoomAnimals.clear();
    isAnimalMaterial = nullptr;
    AnimalDressServices::Reset();
}

// ---- Loader --------------------------------------------------------------------------------------

MultiLoader AnimalUtils::Loader::PrepareLoadAnimalsAsync(const std::vector<Param>& param_ary, std::function<void()> on_loaded) {
    // Instantiate and AnimalColorChange look up breed and colour here by the same index as the
    // loaded assets, so this list and the two arrays below must be replaced together.
    _params = param_ary;
    // Fresh arrays: a join still running for an earlier request keeps filling its own.
    _animalTemplates = std::make_shared<std::vector<std::shared_ptr<engine::TemplateAsset>>>(param_ary.size());
    _colorTexes = std::make_shared<std::vector<engine::TexturePtr>>(param_ary.size());
    MultiLoader join;
    join.OnLoaded(std::move(on_loaded));
    for (size_t i = 0; i < param_ary.size(); ++i) {
        const Param& p = param_ary[i];
        std::string name = GetAnimalTemplateName(p.animal, p.animalType, p.tailType);
        // The callback holds the array by shared pointer and writes to slot i, so results may
        // arrive in any order and still match their request.
        join.CacheLoad<engine::TemplateAsset>(_templateLoader, GetPackageName(p.animal, name), name,
                                              [list = _animalTemplates, i](auto asset) { (*list)[i] = asset; });
        // A negative colour means no coat texture is requested. The slot stays null and the pet
        // keeps the texture its template came with.
        if (p.color < 0) continue;
        std::string tex = GetAnimalDiffuseTexName(p.animal, p.animalType, p.color, p.tailType);
        join.CacheLoad<engine::Texture>(_texLoader, GetPackageName(p.animal, tex), tex,
                                        [list = _colorTexes, i](auto asset) { (*list)[i] = asset; });
    }
    // The join is returned without being started; the caller has to call Start, as
    // LoadAnimalsAsync does, and may add further loads before that.
    return join;
}

void AnimalUtils::Loader::LoadAnimalsAsync(const std::vector<Param>& param_ary, std::function<void()> on_loaded) {
    PrepareLoadAnimalsAsync(param_ary, std::move(on_loaded)).Start();
}

// Valid once the request's loads have finished; the index is the position in the list given to
// PrepareLoadAnimalsAsync. A slot without a template reports an error and returns null, while a
// missing coat texture is tolerated. Each call creates another pet from the same loaded template.
engine::GameObject* AnimalUtils::Loader::Instantiate(int index) {
    auto tree = At(*_animalTemplates, index);
    FN_FAIL_COND_V(!tree, nullptr, "AnimalUtils.Loader: no pet template loaded at " + std::to_string(index));
    engine::GameObject* animal = engine::Instantiate(tree);
    if (!animal) return nullptr;
    const Param& p = _params[index];
    if (auto tex = At(*_colorTexes, index)) SetAnimalColorTexture(p.animal, p.animalType, SkinMesh(animal), tex);
    animal->AddComponent<PausebleBehaviour>();
    // The tint is applied at creation only if the hook says so at this moment; a later scene
    // change needs setupAlbedocolor or resetAlbedocolor.
    if (AnimalMaterialScene()) setupAlbedocolor(animal, p.animal, p.animalType, p.color);
    return animal;
}

// Loads and creates one pet on its own, without touching _params or the slot arrays, so it can run
// beside an indexed request and AnimalColorChange cannot refer to its result. Unlike Instantiate,
// it adds no PausebleBehaviour and applies no tint.
void AnimalUtils::Loader::InstantiateAsync(const Param& param, std::function<void(engine::GameObject*)> on_instantiated) {
    // Shared holders, because the load callbacks and the final callback run after this function's
    // locals are gone.
    auto tree = std::make_shared<std::shared_ptr<engine::TemplateAsset>>();
    auto tex = std::make_shared<engine::TexturePtr>();
    MultiLoader join;
    std::string name = GetAnimalTemplateName(param.animal, param.animalType, param.tailType);
    join.CacheLoad<engine::TemplateAsset>(_templateLoader, GetPackageName(param.animal, name), name,
                                          [tree](auto asset) { *tree = asset; });
    if (param.color >= 0) {
        std::string texName = GetAnimalDiffuseTexName(param.animal, param.animalType, param.color, param.tailType);
        join.CacheLoad<engine::Texture>(_texLoader, GetPackageName(param.animal, texName), texName,
                                        [tex](auto asset) { *tex = asset; });
    }
    join.OnLoaded([param, tree, tex, on_instantiated] {
        engine::GameObject* animal = *tree ? engine::Instantiate(*tree) : nullptr;
        if (animal && *tex) SetAnimalColorTexture(param.animal, param.animalType, SkinMesh(animal), *tex);
        // Called with null when the template did not load, so the receiver must check its
        // argument.
        if (on_instantiated) on_instantiated(animal);
    });
    join.Start();
}

// The index picks an entry of the last prepared request and is not a colour number. To offer
// several coats, a caller prepares one entry per colour and switches among them here. Without a
// loaded texture the pet keeps its present coat.
void AnimalUtils::Loader::AnimalColorChange(engine::GameObject* animal, int index) {
    if (index < 0 || !animal) return;
    auto tex = At(*_colorTexes, index);
    if (!tex || index >= static_cast<int>(_params.size())) return;
    SetAnimalColorTexture(_params[index].animal, _params[index].animalType, SkinMesh(animal), tex);
}

// Takes the overall breed index (0 to 13), not the type within dogs or cats. Both tail variants
// are requested under the same package and asset names that GetAnimalTemplateName leads to, and
// the results are ignored because the point is to have _templateLoader fetch them early.
void AnimalUtils::Loader::CacheAnimalTemplate(int animal_index) {
    std::string name = Entry(ANIMAL_TEMPLATE_NAMES, animal_index);
    if (name.empty()) return;
    Animal animal = GetAnimalType(animal_index);
    for (const std::string& asset : {name, name + SHORT_SUFFIX})
        _templateLoader.Load(GetPackageName(animal, asset), asset, [](std::shared_ptr<engine::TemplateAsset>) {});
}

// ---- DressedLoader -------------------------------------------------------------------------------

void AnimalUtils::DressedLoader::Load(const std::vector<Param>& param_list, Instantiated on_instantiated) {
    // First of two stages: templates, coat textures and the blend shader are loaded in one join,
    // and DressLoad runs when all of it is done. The slots follow param_list, and the long-tailed
    // template and texture are used for every pet.
    _animalTemplates = std::make_shared<std::vector<std::shared_ptr<engine::TemplateAsset>>>(param_list.size());
    _colorTexes = std::make_shared<std::vector<engine::TexturePtr>>(param_list.size());
    MultiLoader join;
    for (size_t i = 0; i < param_list.size(); ++i) {
        const Param& p = param_list[i];
        std::string name = GetAnimalTemplateName(p.animal, p.animalType, AnimalTail::Long);
        join.CacheLoad<engine::TemplateAsset>(_templateLoader, GetPackageName(p.animal, name), name,
                                              [list = _animalTemplates, i](auto asset) { (*list)[i] = asset; });
        if (p.color < 0) continue;
        std::string tex = GetAnimalDiffuseTexName(p.animal, p.animalType, p.color, AnimalTail::Long);
        join.CacheLoad<engine::Texture>(_texLoader, GetPackageName(p.animal, tex), tex,
                                        [list = _colorTexes, i](auto asset) { (*list)[i] = asset; });
    }
    // Holds the shader pointer between the two stages; it stays null when no shader hook is
    // installed.
    auto shader = std::make_shared<engine::ComputeShaderPtr>();
    join.LoadAnywhere(
        [shader](std::function<void()> done) {
            // The step must report done on this path too, otherwise the join would wait for it
            // forever.
            if (!AnimalDressServices::loadBlendShader) return done();
            AnimalDressServices::loadBlendShader([shader, done](engine::ComputeShaderPtr cs) {
                *shader = std::move(cs);
                done();
            });
        },
        nullptr);
    // The loader lives as long as the feature that made it, which outlives its loads.
    join.OnLoaded([this, shader, param_list, on_instantiated] { DressLoad(*shader, param_list, on_instantiated); });
    join.Start();
}

// Second stage: creates and colours all pets at once, then dresses them in a join of its own. The
// callback waits for the clothes, so the receiver gets the pets after dressing has finished.
void AnimalUtils::DressedLoader::DressLoad(const engine::ComputeShaderPtr& cs, const std::vector<Param>& param_list,
                                           Instantiated on_instantiated) {
    // Without a cloth factory this stays empty, and the pets are still created and delivered, just
    // undressed.
    AnimalDressServices::ClothLoader clothes =
        AnimalDressServices::makeClothLoader ? AnimalDressServices::makeClothLoader(cs) : nullptr;
    auto animals = std::make_shared<std::vector<engine::Ref<engine::GameObject>>>();
    MultiLoader join;
    for (size_t i = 0; i < param_list.size(); ++i) {
        const Param& p = param_list[i];
        auto tree = At(*_animalTemplates, static_cast<int>(i));
        engine::GameObject* animal = tree ? engine::Instantiate(tree) : nullptr;
        if (!tree) engine::Log::Error("AnimalUtils.DressedLoader: no pet template loaded at " + std::to_string(i));
        // Added even when null, so that the result keeps the length and order of param_list and
        // the receiver can match pets to requests by index.
        animals->emplace_back(animal);
        if (!animal) continue;
        if (auto tex = At(*_colorTexes, static_cast<int>(i))) SetAnimalColorTexture(p.animal, p.animalType, SkinMesh(animal), tex);
        if (AnimalMaterialScene()) setupAlbedocolor(animal, p.animal, p.animalType, p.color);
        auto* controller = animal->GetComponentInChildren<AnimalController>(true);
        // A pet without an AnimalController is skipped for dressing only; it is already in the
        // result.
        if (!clothes || !controller) continue;
        // Dressing may start later, so the step keeps a reference it can test instead of a raw
        // pointer. If the controller is gone by then, the step just reports done and the other
        // pets are not held up.
        engine::Ref<AnimalController> target(controller);
        join.LoadAnywhere(
            [clothes, target, p](std::function<void()> done) {
                if (!target) return done();
                clothes(target.get(), p.animal, p.animalType, p.AccesoryIds(), done);
            },
            nullptr);
    }
    join.OnLoaded([animals, on_instantiated] {
        std::vector<engine::GameObject*> objects;
        // Plain pointers are taken only now, when dressing is over. Entries can be null, so the
        // receiver has to check each one.
        for (const auto& a : *animals) objects.push_back(a.get());
        if (on_instantiated) on_instantiated(objects);
    });
    join.Start();
}

}  // namespace Morvane
