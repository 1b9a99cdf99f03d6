#pragma once
// The disc test scenes' components: the disc feature exercised outside the game's own flow, in
// scenes of their own that take no scene argument and never return to the home room.
// - FlyingDiskTest: free disc play with the scene's pets, a new play a frame after each one ends.
// - FlyingDiskGameTest: the timed competition of one class against two rivals drawn once per
//   scene, a new competition a frame after each one ends (always the same rivals and levels).
// - DiscGameOpeningTest: the competition's opening alone, over the stage scene "discdockStage",
//   with the first three rivals of the master table and the pet with id 1 in the third place.
// - LoadDiscGameDogs: every rival of the master table dressed, in a row along x, 1 m apart.
// The first two write their disc levels and breeds into copies of the in-room pets' records and
// keep saving locked while they live (TestSceneSaveGuard): nothing they try reaches the files.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/AnimalEnums.h"
#include "debug/TestSceneSaveGuard.h"
#include "disc/FlyingDiskGameManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/assets/DataAssets.h"
#include "pet/body/AnimalUtils.h"
#include "save/AnimalDataAccessor.h"

namespace Morvane {

class FlyingDiskManager;

class FlyingDiskTest : public engine::Behaviour {
public:
    std::vector<std::string> AdditionScenes{""};
    std::shared_ptr<engine::TemplateAsset> FlyingDiskObject;
    std::vector<engine::Ref<engine::GameObject>> TargetAnimals = std::vector<engine::Ref<engine::GameObject>>(2);
    std::vector<DogType> AnimalsTypes{DogType::Shiba, DogType::Shiba};
    std::vector<int> DiskLevels{0, 0};
    bool IsResetLocationMode = false;
    bool _isPlayTutorial = false;  // read by nothing

    engine::Ref<FlyingDiskManager> _flyingDiskManager;

    engine::Routine StartFlyingDiskTest();
    engine::Routine LoadAdditionScene();
    engine::Routine UpdateFlyingDisk();

    // The records the free plays are handed: copies of the in-room pets' records.
    const std::vector<AnimalDataAccessorPtr>& Records() const { return _records; }
    int PlaysStarted() const { return _playsStarted; }

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<AnimalDataAccessorPtr> _records;
    TestSceneSaveGuard _saveGuard;
    int _playsStarted = 0;
};

class FlyingDiskGameTest : public engine::Behaviour {
public:
    using FlyingDiskClass = FlyingDiskClassSettings::FlyingDiskClass;
    static constexpr int ENEMY_COUNT = FlyingDiskGameManager::ENEMY_COUNT;

    std::vector<std::string> AdditionScenes{""};
    std::shared_ptr<engine::TemplateAsset> FlyingDiskGameTemplate;
    engine::Ref<engine::GameObject> MyAnimal;
    FlyingDiskClass GameClass = FlyingDiskClass::BEGINNER;
    int MyDiskLevel = 0;
    bool _isPlayTutorial = false;  // read by nothing

    // Filled once per scene by CreateEnemyDogs: the first drawn rival, then the second.
    std::array<FlyingDiskGameManager::EnemyParam, ENEMY_COUNT> _enemyParams;
    std::array<engine::Ref<engine::GameObject>, ENEMY_COUNT> _enemyAnimals;
    std::array<int, ENEMY_COUNT> _enemyDiskLevels{};
    engine::Ref<FlyingDiskGameManager> _flyingDiskGameManager;

    engine::Routine StartFlyingDiskGameTest();
    engine::Routine LoadAdditionScene();
    engine::Routine CreateEnemyDogs();
    engine::Routine UpdateFlyingDiskGame();

    const std::vector<AnimalDataAccessorPtr>& Records() const { return _records; }
    int GamesStarted() const { return _gamesStarted; }

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<AnimalDataAccessorPtr> _records;
    TestSceneSaveGuard _saveGuard;
    AnimalUtils::DressedLoader _loader;
    int _gamesStarted = 0;
};

class DiscGameOpeningTest : public engine::Behaviour {
public:
    static constexpr const char* STAGE_SCENE = "discdockStage";
    static constexpr int PET_ID = 1;  // the record whose pet takes the third place

    FlyingDiskClassSettings::FlyingDiskClass _discClass = FlyingDiskClassSettings::FlyingDiskClass::BEGINNER;
    engine::Ref<engine::GameObject> _srcMain;  // the main camera's object when the opening scene was added

    void OnStageSceneLoaded();
    void OnSceneLoaded();
    bool Finished() const { return _finished; }

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe(void (DiscGameOpeningTest::*handler)());
    void Unsubscribe();

    int _sceneLoadedHandler = 0;
    AnimalUtils::DressedLoader _loader;
    bool _finished = false;
};

class LoadDiscGameDogs : public engine::Behaviour {
public:
    // The loaded rivals, in master-table order (empty until they arrive).
    const std::vector<engine::Ref<engine::GameObject>>& Dogs() const { return _dogs; }

    static void RegisterType();

protected:
    void Start() override;

private:
    AnimalUtils::DressedLoader _loader;
    std::vector<engine::Ref<engine::GameObject>> _dogs;
};

// Registers the four components for scene data.
void RegisterDiscTestTypes();

}  // namespace Morvane
