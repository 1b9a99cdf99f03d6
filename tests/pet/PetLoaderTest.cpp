// The breed tables and name rules, the fourteen pet models of the content set, and the two pet
// loaders with their coat textures, tint and dress-up hand-off.
#include <gtest/gtest.h>

#include "content/param/AnimalColorSetting.h"
#include "core/SceneBehaviours.h"
#include "dressup/DressChanger.h"
#include "engine/render/Renderer.h"
#include "pet/body/AnimalController.h"
#include "pet/body/AnimalUtils.h"
#include "pet/PetFixture.h"
#include "support/TestEnvironment.h"

using namespace Morvane;
using pettest::PackedPets;

namespace {

// Returns the first material, on the first skinned renderer found below the pet, whose name
// contains the given part. Both the renderer and the result are dereferenced without a check, here
// and in the tests, so a pet passed in needs a skinned mesh and the part must occur in one of its
// material names.
engine::MaterialPtr MaterialNamed(engine::GameObject* pet, const std::string& part) {
    auto* skin = pet->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    for (const auto& m : skin->materials())
        if (m->name().find(part) != std::string::npos) return m;
    return nullptr;
}

}  // namespace

TEST(PetNames, BreedTablesAndNameRules) {
    // Both species share one run of type indices: dogs take 0 to 5 and cats start at 6, so cat
    // breed 1 becomes 6 + 1 = 7. The next two lines pin the border between them.
    EXPECT_EQ(AnimalUtils::GetAnimalTypeIndex(Animal::Cat, 1), 7);
    EXPECT_EQ(AnimalUtils::GetAnimalType(5), Animal::Dog);
    EXPECT_EQ(AnimalUtils::GetAnimalType(6), Animal::Cat);
    // The fold wears the common cat clothes but its own dresses; every cat collides as the calico.
    EXPECT_EQ(AnimalUtils::GetClothName(Animal::Cat, 1), "catmike");
    EXPECT_EQ(AnimalUtils::GetDressName(Animal::Cat, 1), "scottishfold");
    for (int type = 0; type < 8; ++type) EXPECT_EQ(AnimalUtils::GetCollisionAssetName(Animal::Cat, type), "catmike_col");
    EXPECT_EQ(AnimalUtils::GetCollisionAssetName(Animal::Dog, 3), "labrador_col");
    EXPECT_EQ(AnimalUtils::GetAnimalTypeName(Animal::Cat, 5), "RussianBlue");

    EXPECT_EQ(AnimalUtils::GetAnimalTemplateName(Animal::Cat, 0, AnimalTail::Long), "Cat_Mike");
    // A package path is the species folder plus the asset name in lower case. Models and coat
    // textures follow the same rule.
    EXPECT_EQ(AnimalUtils::GetPackageName(Animal::Cat, "Cat_Mike"), "cat/cat_mike");
    EXPECT_EQ(AnimalUtils::GetPackageName(Animal::Dog, "Dog_Toypoodle_Short"), "dog/dog_toypoodle_short");
    // The coat number is padded to four digits, so 3 gives 0003 and 512 further down gives 0512.
    // Unlike the model name, the texture name carries no "Cat_" prefix.
    EXPECT_EQ(AnimalUtils::GetAnimalDiffuseTexName(Animal::Cat, 0, 3, AnimalTail::Long), "Mike_Dif0003");
    EXPECT_EQ(AnimalUtils::GetPackageName(Animal::Cat, "Mike_Dif0003"), "cat/mike_dif0003");
    EXPECT_EQ(AnimalUtils::GetAnimalDiffuseTexName(Animal::Cat, 5, 512, AnimalTail::Long), "RussianBlue_Dif0512");
}

TEST_F(PackedPets, ShortTailsUseTheBreedsShortTextureListOnly) {
    GameParam::LoadBuiltInParams();
    // The short-tail names below depend on the loaded colour settings, so the test stops here when
    // the row is missing. Index 6 is cat breed 0 in the shared numbering.
    ASSERT_TRUE(AnimalColorSetting::Get(6));
    // Calico colour 1 has a short-tail texture, colour 3 not: the long-tail name but the short model.
    EXPECT_EQ(AnimalUtils::GetAnimalDiffuseTexName(Animal::Cat, 0, 1, AnimalTail::Short), "Mike_Dif0001_s");
    EXPECT_EQ(AnimalUtils::GetAnimalDiffuseTexName(Animal::Cat, 0, 3, AnimalTail::Short), "Mike_Dif0003");
    EXPECT_EQ(AnimalUtils::GetAnimalTemplateName(Animal::Cat, 0, AnimalTail::Short), "Cat_Mike_Short");
}

TEST_F(PackedPets, EveryBreedModelLoadsWithItsViewBonesAndMaterials) {
    for (int index = 0; index < AnimalUtils::ANIMAL_TYPE_COUNT; ++index) {
        Animal animal = AnimalUtils::GetAnimalType(index);
        for (AnimalTail tail : {AnimalTail::Long, AnimalTail::Short}) {
            // Turns the shared index back into a breed number within its species: index 7 becomes
            // cat breed 1, while a dog's index is already its breed.
            int type = animal == Animal::Cat ? index - 6 : index;
            // Adds the model name to each failure of this pass, as the checks themselves don't say
            // which breed or tail they ran on.
            SCOPED_TRACE(AnimalUtils::GetAnimalTemplateName(animal, type, tail));
            engine::GameObject* pet = LoadPet(animal, type, tail);
            ASSERT_TRUE(pet);
            auto* view = pet->GetComponent<AnimalController>();
            ASSERT_TRUE(view);
            ASSERT_TRUE(view->IsReady());
            EXPECT_TRUE(view->baseMaterial() && view->furMaterial() && view->eyeMaterial());
            EXPECT_EQ(view->baseDitherMaterial()->shaderName(), AnimalController::DITHER_SHADER);
            EXPECT_TRUE(view->_backAccesoryNode && view->_neckAccesoryNode && view->_glassAccesoryNode && view->_headAccesoryNode);
            EXPECT_EQ(view->_glassAccesoryNode->GetChild(0)->gameObject()->name(), "NoseAccesory");
            for (const char* bone : {"Head", "Spine3", "Spine4", "RightHand", "LeftHand", "RightFoot", "LeftFoot"})
                EXPECT_TRUE(pet->transform()->FindDeep(bone)) << bone;
            // Index 7 is the Scottish fold, whose ear bone goes by another name than in the other
            // breeds.
            EXPECT_TRUE(pet->transform()->FindDeep(index == 7 ? "LeftLopEar" : "LeftEar"));
            EXPECT_TRUE(pet->GetComponent<engine::Animator>());
            auto* skin = view->skinMesh();
            EXPECT_GT(skin->bones.size(), 20u);
            EXPECT_TRUE(skin->rootBone);
            // Works both ways: a long-tailed model must have a third tail bone and a short-tailed
            // one must not.
            EXPECT_EQ(pet->transform()->FindDeep("Tail3") != nullptr, tail == AnimalTail::Long);
            // Destroyed immediately, so the pet is gone before the next pass loads its model.
            engine::Object::DestroyImmediate(pet);
        }
    }
}

TEST_F(PackedPets, LoaderGivesACatItsCoatAndKeepsTheModelsOwnWithoutAColour) {
    GameParam::LoadBuiltInParams();
    AnimalUtils::Loader loader;
    bool loaded = false;
    // The order of this list matters later: the position of a request is the index that
    // Instantiate and AnimalColorChange take. A colour of -1 asks for no coat texture.
    loader.LoadAnimalsAsync({{Animal::Cat, 0, 3, AnimalTail::Long}, {Animal::Cat, 1, -1, AnimalTail::Short}},
                            [&] { loaded = true; });
    // The completion must not run inside the call itself, only in a later frame.
    EXPECT_FALSE(loaded);
    ASSERT_TRUE(FramesUntil([&] { return loaded; }));

    engine::GameObject* mike = loader.Instantiate(0);
    ASSERT_TRUE(mike);
    EXPECT_EQ(mike->name(), "Cat_Mike(Clone)");
    EXPECT_TRUE(mike->GetComponent<PausebleBehaviour>());
    for (const char* part : {"Base", "Fur"}) {
        auto coat = MaterialNamed(mike, part)->GetTextureObject(AnimalUtils::MAIN_TEX_ID);
        ASSERT_TRUE(coat) << part;
        EXPECT_EQ(coat->name(), "Mike_Dif0003");
    }
    // The coat belongs on the body materials only; the eyes must not receive it.
    EXPECT_FALSE(MaterialNamed(mike, "Eye")->GetTextureObject(AnimalUtils::MAIN_TEX_ID));

    engine::GameObject* fold = loader.Instantiate(1);
    ASSERT_TRUE(fold);
    EXPECT_EQ(fold->name(), "Cat_Scottishfold_Short(Clone)");
    // A coat put on by the loader is read with GetTextureObject, while the model's own texture is
    // read here by name with GetTexture.
    EXPECT_EQ(MaterialNamed(fold, "Base")->GetTexture(AnimalUtils::MAIN_TEX_ID), "Scottishfold_Dif0000");

    // A later colour change puts a loaded coat on an existing pet; out-of-range requests do nothing.
    loader.AnimalColorChange(fold, 0);
    // The 0 is a position in the load list, not a colour number, and the breed isn't compared: the
    // fold now wears the coat that was loaded for the calico.
    EXPECT_EQ(MaterialNamed(fold, "Base")->GetTextureObject(AnimalUtils::MAIN_TEX_ID)->name(), "Mike_Dif0003");
    loader.AnimalColorChange(fold, 1);  // no texture was loaded for entry 1
    loader.AnimalColorChange(fold, 5);
    // Neither call may clear or replace the coat: entry 1 exists but has no texture, and 5 lies
    // past the two entries.
    EXPECT_EQ(MaterialNamed(fold, "Base")->GetTextureObject(AnimalUtils::MAIN_TEX_ID)->name(), "Mike_Dif0003");
    EXPECT_FALSE(loader.Instantiate(2));
}

TEST_F(PackedPets, InstantiateAsyncLoadsOnePetOnItsOwn) {
    AnimalUtils::Loader loader;
    engine::GameObject* pet = nullptr;
    // Kept apart from the pointer, so a callback that delivers null ends the wait and fails at the
    // check of the pet instead of looking like a timeout.
    bool called = false;
    loader.InstantiateAsync({Animal::Cat, 3, 302, AnimalTail::Long}, [&](engine::GameObject* p) {
        pet = p;
        called = true;
    });
    ASSERT_TRUE(FramesUntil([&] { return called; }));
    ASSERT_TRUE(pet);
    EXPECT_EQ(MaterialNamed(pet, "Fur")->GetTextureObject(AnimalUtils::MAIN_TEX_ID)->name(), "Bengal_Dif0302");
    // Differs from the pets of LoadAnimalsAsync and Instantiate, which do carry this component.
    EXPECT_FALSE(pet->GetComponent<PausebleBehaviour>());
}

TEST_F(PackedPets, DressedLoaderDressesEachPetWithTheBlendShaderAndSlotOrder) {
    DressChanger::RegisterServices();  // the real blend-shader load
    struct Dressing {
        engine::ComputeShaderPtr shader;
        AnimalController* controller;
        std::array<int, 6> ids;
    };
    std::vector<Dressing> dressed;
    // Set after RegisterServices, so this recording factory is the one in use during the load. It
    // refers to the local vector and is therefore valid only while this test runs.
    AnimalDressServices::makeClothLoader = [&dressed](engine::ComputeShaderPtr cs) -> AnimalDressServices::ClothLoader {
        return [&dressed, cs](AnimalController* c, Animal, int, std::array<int, 6> ids, std::function<void()> done) {
            dressed.push_back({cs, c, ids});
            // Reports completion at once, so no clothes are loaded and only the arguments are
            // recorded.
            done();
        };
    };
    AnimalUtils::DressedLoader loader;
    std::vector<engine::GameObject*> pets;
    bool called = false;
    AnimalUtils::DressedLoader::Param mike{Animal::Cat, 0, 12};
    // Six different numbers, so each id found in the array later tells which field it came from;
    // body 5, for instance, must land in the first slot.
    mike.dress = 1, mike.skirt = 2, mike.head = 3, mike.neck = 4, mike.body = 5, mike.glass = 6;
    loader.Load({mike, {Animal::Cat, 6, -1}}, [&](std::vector<engine::GameObject*> list) {
        pets = list;
        called = true;
    });
    ASSERT_TRUE(FramesUntil([&] { return called; }));
    ASSERT_EQ(pets.size(), 2u);
    EXPECT_EQ(pets[0]->name(), "Cat_Mike(Clone)");
    EXPECT_EQ(pets[1]->name(), "Cat_BritishShorthair(Clone)");
    EXPECT_EQ(MaterialNamed(pets[0], "Base")->GetTextureObject(AnimalUtils::MAIN_TEX_ID)->name(), "Mike_Dif0012");
    // The pet without clothes is handed to the cloth loader too, with -1 in each slot.
    ASSERT_EQ(dressed.size(), 2u);
    ASSERT_TRUE(dressed[0].shader);
    EXPECT_EQ(dressed[0].shader->name(), "BlendTextureComputeShader");
    EXPECT_EQ(dressed[0].controller, pets[0]->GetComponent<AnimalController>());
    EXPECT_EQ(dressed[0].ids, (std::array<int, 6>{5, 4, 6, 3, 2, 1}));  // Back, Neck, Glass, Head, Skirt, Dress
    EXPECT_EQ(dressed[1].ids, (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
}

TEST_F(PackedPets, DogTintComesFromTheAlbedoRowsAndCatsStayWhite) {
    // The two rows overlap from 15 to 19. Colour 15 must give 102 / 255 = 0.4, so the earlier row
    // wins; 25 fits only the second row and gives 51 / 255 = 0.2; 31 is past both and stays white.
    StoreTable("DogAlbedoColorParam", Json::array({{{"type", 1}, {"id_under", 10}, {"id_upper", 19}, {"color", 102}},
                                                   {{"type", 1}, {"id_under", 15}, {"id_upper", 30}, {"color", 51}}}));
    engine::GameObject* dog = LoadPet(Animal::Dog, 1);
    ASSERT_TRUE(dog);
    struct Case {
        Animal animal;
        int type, color;
        float brightness;
    };
    for (const Case& c : {Case{Animal::Dog, 1, 15, 102 / 255.0f}, Case{Animal::Dog, 1, 25, 51 / 255.0f},
                          Case{Animal::Dog, 1, 31, 1.0f}, Case{Animal::Dog, 2, 15, 1.0f}, Case{Animal::Cat, 1, 15, 1.0f}}) {
        // The same dog is tinted again in each case, so a colour without a row must write white
        // over the earlier tint. The cat case also runs on the dog model: the species argument
        // decides, not the model.
        AnimalUtils::setupAlbedocolor(dog, c.animal, c.type, c.color);
        for (const char* part : {"Base", "Fur"})
            EXPECT_EQ(MaterialNamed(dog, part)->GetColor(AnimalUtils::ALBEDO_PROPERTY), glm::vec4(glm::vec3(c.brightness), 0.0f))
                << c.color << " " << part;
        EXPECT_FALSE(MaterialNamed(dog, "Eye")->HasProperty(AnimalUtils::ALBEDO_PROPERTY));
    }
    // The reset gives the same white as a colour without a row: full brightness with alpha 0.
    AnimalUtils::resetAlbedocolor(dog);
    EXPECT_EQ(MaterialNamed(dog, "Base")->GetColor(AnimalUtils::ALBEDO_PROPERTY), glm::vec4(1, 1, 1, 0));
}

TEST_F(PackedPets, TheLoaderTintsInNoonScenes) {
    StoreTable("DogAlbedoColorParam", Json::array({{{"type", 0}, {"id_under", 0}, {"id_upper", 9}, {"color", 51}}}));
    // The hook is made to answer true before the load starts; nothing in this test calls
    // setupAlbedocolor, so the tint seen below comes from the loader itself.
    AnimalUtils::isAnimalMaterial = [] { return true; };
    AnimalUtils::Loader loader;
    bool loaded = false;
    loader.LoadAnimalsAsync({{Animal::Dog, 0, 4, AnimalTail::Long}}, [&] { loaded = true; });
    ASSERT_TRUE(FramesUntil([&] { return loaded; }));
    engine::GameObject* shiba = loader.Instantiate(0);
    ASSERT_TRUE(shiba);
    // Colour 4 lies in the row's range of 0 to 9, which gives 51 / 255 = 0.2 in each colour
    // channel.
    EXPECT_EQ(MaterialNamed(shiba, "Base")->GetColor(AnimalUtils::ALBEDO_PROPERTY), glm::vec4(glm::vec3(51 / 255.0f), 0.0f));
    // No coat package for a dog colour: the model keeps its own texture.
    EXPECT_EQ(MaterialNamed(shiba, "Base")->GetTexture(AnimalUtils::MAIN_TEX_ID), "Shiba_Dif0000");
}

TEST(PetTexts, BreedSexTailAndCharacterTexts) {
    testsupport::LoadEnglishTexts({{"AnimalNameBengal", "Bengal"}, {"KennelAnimalDetailType", "Breed: "},
                                   {"SelectSexAnyware", "Either"}, {"ShortTailType", "Short tail"},
                                   {"CharacterTextFormat", "{0} {1} ({2})"}, {"CharacterTextDetailMild1", "A rather calm"},
                                   {"CharacterTextFemale", "girl"}, {"KennelAnimalDetailCharacter", "Character: "}});
    // Made of two texts, the label "Breed: " and the breed's own name, so the space between them
    // has to be part of the label.
    EXPECT_EQ(AnimalUtils::GetInfoAnimalTypeText(Animal::Cat, 3), "Breed: Bengal");
    EXPECT_EQ(AnimalUtils::GetSexText(2), "Either");
    EXPECT_EQ(AnimalUtils::GetTailText(AnimalTail::Short), "Short tail");
    // No personality row with id 9: its part stays empty.
    EXPECT_EQ(AnimalUtils::GetInfoCharacterText(Sex::Female, AnimalCharacterDetail::Mild1, 9),
              "Character: A rather calm girl ()");
}
