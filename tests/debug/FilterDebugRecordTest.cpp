#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/AssetBundleLoader.h"
#include "debug/DebugPetTypes.h"
#include "debug/FilterDebugScript.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "pet/body/AnimalController.h"
#include "pet/body/AnimalUtils.h"
#include "save/UserData.h"
#include "startup/GameRegistration.h"

using namespace Morvane;

namespace {

template <class F>
bool TickUntil(F done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        engine::Engine::Tick(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace

// The scene's pet replacement takes the new breed and colour into its own copy of the record:
// the live record, which every later save writes, keeps the pet as it was.
TEST(FilterDebugScene, AReplacedPetLeavesTheLiveRecordAsItWas) {
    engine::Paths::Reset();  // the build's streaming assets
    RegisterGameTypes();
    RegisterDebugPetTypes();
    AssetBundleLoader::Init();
    ASSERT_TRUE(TickUntil([] { return AssetBundleLoader::IsLoadedManifest(); }));
    UserData::Init();
    AnimalDataAccessorPtr live = UserData::AddAnimalData(-1);
    ASSERT_NE(live, nullptr);
    live->Data().SetDefault();
    live->Data().SetPersonalData("Mike", Animal::Cat, 0, 1, Sex::Female, AnimalCharacter{}, AnimalCharacterDetail{},
                                 AnimalTail::Long, 0, 0);
    engine::GameObject* old = engine::GameObject::Create("OldPet");
    AnimalUtils::_inRoomAnimals = {old};

    auto* scene = engine::GameObject::Create("FilterDebug")->AddComponent<FilterDebugScript>();
    scene->animalColorCursor = 2;
    scene->animalTailType = AnimalTail::Short;
    ASSERT_TRUE(TickUntil([scene] { return !scene->lockButton && !scene->lockDress; }));
    scene->changeAnimal();
    engine::GameObject* replaced = AnimalUtils::_inRoomAnimals[0].get();
    scene->changeAnimal();  // a second press while the first is loading does nothing
    ASSERT_TRUE(TickUntil([scene] { return !scene->lockButton; }));
    ASSERT_TRUE(AnimalUtils::_inRoomAnimals[0]);
    EXPECT_EQ(replaced, nullptr) << "the old pet went at once";
    EXPECT_NE(AnimalUtils::_inRoomAnimals[0]->name(), "OldPet");
    int pets = 0;
    engine::GameObject::ForEachObject([&pets](engine::GameObject* o) {
        pets += o->GetComponent<AnimalController>() ? 1 : 0;
        return true;
    }, true);
    EXPECT_EQ(pets, 1) << "two quick presses replace the pet once";

    EXPECT_EQ(live->Data().color, 1);
    EXPECT_EQ(live->Data().typeInAnimal, 0);
    EXPECT_EQ(live->Data().tailType, AnimalTail::Long);
    AnimalDataAccessorPtr scratch = FilterDebugScript::ScratchRecord(0);
    ASSERT_NE(scratch, nullptr);
    EXPECT_NE(scratch, live);
    EXPECT_EQ(scratch->Data().color, 2);
    EXPECT_EQ(scratch->Data().typeInAnimal, 0);
    EXPECT_EQ(UserData::GetAnimalData(live->Id())->Data().color, 1);
    AnimalUtils::_inRoomAnimals.clear();
}
