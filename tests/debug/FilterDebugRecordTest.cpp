#include <gtest/gtest.h>

#include <vector>

#include "BuiltContent.h"


#include "content/AssetBundleLoader.h"
#include "debug/DebugPetTypes.h"
#include "debug/FilterDebugScript.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "pet/body/AnimalController.h"
#include "pet/body/AnimalUtils.h"
#include "save/SaveFileFormat.h"
#include "save/UserData.h"
#include "save/UserSaveData.h"
#include "scene/SceneManagement.h"
#include "startup/GameRegistration.h"
#include "support/Frames.h"

using namespace Morvane;

namespace {

// The built content and a player whose room holds one pet of that kind, breed 1 and colour 1.
AnimalDataAccessorPtr PlayerWithPet(const char* name, Animal animal) {
    debugtest::UseBuiltContent();
    UserData::Init();
    AnimalDataAccessorPtr live = UserData::AddAnimalData(-1);
    if (!live) return nullptr;
    live->Data().SetDefault();
    live->Data().SetPersonalData(name, animal, 1, 1, Sex::Female, AnimalCharacter{}, AnimalCharacterDetail{},
                                 AnimalTail::Long, 0, 0);
    return live;
}

// The player's pet records as the next save writes them.
std::vector<AnimalDataAccessorPtr> SavedPets() {
    UserSaveData saved;
    const Bytes bytes = UserData::GetUserData().GetBytes();
    EXPECT_TRUE(saved.SetBytes(SAVE_DATA_VERSION, bytes, static_cast<int>(bytes.size()), 0));
    return saved.animalDatas;
}

}  // namespace

// The scene's pet replacement writes the new breed and colour into the pet's record, which the
// next save keeps (the tail stays as recorded); the scene's own copy, which its try-ons and the
// AR mind use, takes them too.
TEST(FilterDebugScene, AReplacedPetsBreedAndColourGoIntoItsRecord) {
    AnimalDataAccessorPtr live = PlayerWithPet("Mike", Animal::Cat);
    ASSERT_NE(live, nullptr);
    engine::GameObject* old = engine::GameObject::Create("OldPet");
    AnimalUtils::_inRoomAnimals = {old};

    auto* scene = engine::GameObject::Create("FilterDebug")->AddComponent<FilterDebugScript>();
    scene->animalColorCursor = 2;
    scene->animalTailType = AnimalTail::Short;
    ASSERT_TRUE(debugtest::TickUntil([scene] { return !scene->lockButton && !scene->lockDress; }));
    scene->changeAnimal();
    engine::GameObject* replaced = AnimalUtils::_inRoomAnimals[0].get();
    scene->changeAnimal();  // a second press while the first is loading does nothing
    ASSERT_TRUE(debugtest::TickUntil([scene] { return !scene->lockButton; }));
    ASSERT_TRUE(AnimalUtils::_inRoomAnimals[0]);
    EXPECT_EQ(replaced, nullptr) << "the old pet went at once";
    EXPECT_NE(AnimalUtils::_inRoomAnimals[0]->name(), "OldPet");
    int pets = 0;
    engine::GameObject::ForEachObject([&pets](engine::GameObject* o) {
        pets += o->GetComponent<AnimalController>() ? 1 : 0;
        return true;
    }, true);
    EXPECT_EQ(pets, 1) << "two quick presses replace the pet once";

    EXPECT_EQ(live->Data().color, 2);
    EXPECT_EQ(live->Data().typeInAnimal, 0);
    EXPECT_EQ(live->Data().tailType, AnimalTail::Long);
    AnimalDataAccessorPtr scratch = FilterDebugScript::ScratchRecord(0);
    ASSERT_NE(scratch, nullptr);
    EXPECT_NE(scratch, live);
    EXPECT_EQ(scratch->Data().color, 2);
    EXPECT_EQ(scratch->Data().typeInAnimal, 0);
    // What the next save writes of the player: the pet as replaced.
    const auto saved = SavedPets();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]->Data().typeInAnimal, 0);
    EXPECT_EQ(saved[0]->Data().color, 2);
    AnimalUtils::_inRoomAnimals.clear();
}

// The scene's test background shows its first picture, the background button steps through the
// pictures and round to the first; the main camera carries the screenshot tool.
TEST(FilterDebugScene, TheBackgroundButtonStepsTheTestBackgroundsPictures) {
    debugtest::UseBuiltContent();
    UserData::Init();
    bool opened = false;
    AssetBundleLoader::LoadSceneAsync("FilterDebug", [&opened](const std::string&) { opened = true; }, false, "");
    ASSERT_TRUE(debugtest::TickUntil([&opened] { return opened && engine::SceneManager::GetActiveScene().name() == "FilterDebug"; }));
    auto* scene = engine::Object::FindObjectOfType<FilterDebugScript>(false);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(debugtest::TickUntil([scene] { return scene->nowRoom == 0 && !scene->lockButton; }));
    ASSERT_TRUE(scene->arBackScript);
    ASSERT_TRUE(scene->screenShot);
    EXPECT_EQ(scene->screenShot->gameObject(), engine::Camera::main()->gameObject());
    engine::Image* picture = scene->arBackScript->backGraundImage.get();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(scene->roomChangeUI.backgroundButton);
    EXPECT_TRUE(scene->roomChangeUI.backgroundButton->gameObject()->activeInHierarchy());
    ASSERT_TRUE(debugtest::TickUntil([picture] { return picture->sprite != nullptr; }, 5)) << "shown with the background";
    const char* shown[] = {"ar_back_0", "ar_back_1", "ar_back_2", "ar_back_0"};
    for (int press = 0; press < 4; ++press) {
        if (press) scene->roomChangeUI.backgroundButton->onClick.Invoke();
        ASSERT_TRUE(picture->sprite) << press;
        EXPECT_EQ(picture->sprite->name(), shown[press]) << "after " << press << " presses";
    }
}

// With a disc competition waiting the pet in the room is a dog, and the scene still loads a cat:
// the dog's record keeps its own breed and colour (a cat's breed index and colour are no dog's and
// would be saved broken), the scene says why, and only its copy, the cat it shows, takes the look.
TEST(FilterDebugScene, ADogsRecordKeepsItsBreedAndColourWhenTheSceneShowsACatInItsPlace) {
    FilterDebugScript::DropScratchRecords();
    AnimalDataAccessorPtr live = PlayerWithPet("Pochi", Animal::Dog);
    ASSERT_NE(live, nullptr);
    AnimalUtils::_inRoomAnimals = {engine::GameObject::Create("DiscDog")};
    SceneManagement::SetSceneArg(SceneManagement::DiscGameScenArg{});

    engine::LogCapture log;
    auto* scene = engine::GameObject::Create("FilterDebug")->AddComponent<FilterDebugScript>();
    scene->animalColorCursor = 2;  // a Mike of colour 2, where the dog's record holds breed and colour 1
    ASSERT_TRUE(debugtest::TickUntil([scene] { return !scene->lockButton && !scene->lockDress; }));
    scene->changeAnimal();
    ASSERT_TRUE(debugtest::TickUntil([scene] { return !scene->lockButton; }));
    ASSERT_TRUE(AnimalUtils::_inRoomAnimals[0]);
    EXPECT_NE(AnimalUtils::_inRoomAnimals[0]->name(), "DiscDog");

    EXPECT_EQ(live->Data().animal, Animal::Dog);
    EXPECT_EQ(live->Data().typeInAnimal, 1);
    EXPECT_EQ(live->Data().color, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is no cat"));
    AnimalDataAccessorPtr scratch = FilterDebugScript::ScratchRecord(0);
    ASSERT_NE(scratch, nullptr);
    EXPECT_EQ(scratch->Data().animal, Animal::Cat);
    EXPECT_EQ(scratch->Data().typeInAnimal, 0);
    EXPECT_EQ(scratch->Data().color, 2);
    const auto saved = SavedPets();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]->Data().animal, Animal::Dog);
    EXPECT_EQ(saved[0]->Data().typeInAnimal, 1);
    EXPECT_EQ(saved[0]->Data().color, 1);
    SceneManagement::GetSceneArg();
    AnimalUtils::_inRoomAnimals.clear();
    FilterDebugScript::DropScratchRecords();
}
