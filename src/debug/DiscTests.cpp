/*
 * Runs the disc game and its opening from test scenes. FlyingDiskTest and FlyingDiskGameTest take
 * the save guard, prepare pet records, load extra scenes and then play round after round, the end
 * callback of one round starting the next. DiscGameOpeningTest chains two scene loads, loads the
 * dogs and plays the opening once, while LoadDiscGameDogs lines up the dogs of the master table.
 * Loaders and managers answer through callbacks, so these hold a Ref to what may be gone by then
 * and test it first.
 */
#include "debug/DiscTests.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "content/master/Master.h"
#include "debug/AdditionScenes.h"
#include "disc/DiscGameOpening.h"
#include "disc/FlyingDiskController.h"
#include "disc/FlyingDiskManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Camera.h"
#include "save/SaveData.h"
#include "save/UserData.h"

namespace Morvane {

namespace {

// The dressed-loader entries of the rows, in order (rows that are missing are left out).
std::vector<AnimalUtils::DressedLoader::Param> LoaderEntries(const std::vector<const DiscGameDogsParam*>& rows) {
    // Leaving rows out closes the gaps: A, null, B gives two entries. A caller that works with
    // slots has to map the loaded objects back itself.
    std::vector<AnimalUtils::DressedLoader::Param> entries;
    for (const DiscGameDogsParam* row : rows)
        if (row) entries.push_back(FlyingDiskGameController::EnemyLoaderParam(*row));
    return entries;
}

// Loads the entries with `loader` and waits until it hands the objects back.
engine::Routine LoadDogs(AnimalUtils::DressedLoader& loader, std::vector<AnimalUtils::DressedLoader::Param> entries,
                         std::vector<engine::Ref<engine::GameObject>>& out) {
    // Shared with the callback, so that a late answer still writes to live memory if this routine
    // has been dropped.
    auto arrived = std::make_shared<std::vector<engine::Ref<engine::GameObject>>>();
    // A flag of its own is needed because an empty list is a valid answer and would look like
    // none.
    auto done = std::make_shared<bool>(false);
    loader.Load(entries, [arrived, done](std::vector<engine::GameObject*> objects) {
        for (engine::GameObject* object : objects) arrived->emplace_back(object);
        *done = true;
    });
    engine::WaitUntil loaded([done] { return *done; });
    co_await loaded;
    // Both loader and out are references, so the caller must keep them alive until the routine
    // ends; CreateEnemyDogs does so by awaiting it.
    out = *arrived;
}

// An instance of `tree` with its component M; an instance without one is destroyed again (and
// nothing is made without a template).
template <class M>
M* InstantiateWith(const std::shared_ptr<engine::TemplateAsset>& tree) {
    engine::GameObject* instance = tree ? engine::Instantiate(tree) : nullptr;
    M* component = instance ? instance->GetComponent<M>() : nullptr;
    if (instance && !component) engine::Object::Destroy(instance);
    return component;
}

}  // namespace

// ---- FlyingDiskTest ---------------------------------------------------------------------------

void FlyingDiskTest::Start() {
    // Taken before the records are fetched and changed; OnDestroy gives it back.
    _saveGuard.Lock();
    _records = TestSceneSaveGuard::CopyInRoomRecords();
    // The shorter list decides: three records and two levels change only the first two records.
    const size_t count = std::min(_records.size(), DiskLevels.size());
    for (size_t i = 0; i < count; ++i) {
        if (!_records[i]) continue;
        auto& data = _records[i]->Data();
        data.animal = Animal::Dog;
        // The breed is optional. Past the end of AnimalsTypes a record keeps its breed number,
        // although its animal has been set to Dog.
        if (i < AnimalsTypes.size()) data.typeInAnimal = static_cast<int>(AnimalsTypes[i]);
        data.discLv = DiskLevels[i];
    }
    StartRoutine(StartFlyingDiskTest());
}

void FlyingDiskTest::OnDestroy() { _saveGuard.Unlock(); }

engine::Routine FlyingDiskTest::StartFlyingDiskTest() {
    FlyingDiskController::LoadCameraCollider();
    engine::Routine extra = LoadAdditionScene();
    co_await extra;
    // The first round starts only after the added scenes have loaded.
    StartRoutine(UpdateFlyingDisk());
}

engine::Routine FlyingDiskTest::LoadAdditionScene() {
    engine::Routine load = LoadAdditionScenes(AdditionScenes);
    co_await load;
    // Looked up after the load, so that a main camera brought in by an added scene is found too.
    if (engine::Camera* main = engine::Camera::main()) main->nearClipPlane = 0.01f;
}

engine::Routine FlyingDiskTest::UpdateFlyingDisk() {
    // Waiting a frame first keeps the retry below from restarting itself again and again within
    // one frame.
    co_await engine::NextFrame();
    FlyingDiskManager* manager = InstantiateWith<FlyingDiskManager>(FlyingDiskObject);
    if (!manager) {
        StartRoutine(UpdateFlyingDisk());  // again next frame
        co_return;
    }
    _flyingDiskManager = manager;
    // Counts only rounds that got a manager, not the retries.
    ++_playsStarted;
    manager->SetResetLocationMode(IsResetLocationMode);
    engine::Ref<FlyingDiskTest> self(this);
    engine::Ref<engine::GameObject> made(manager->gameObject());
    // This callback closes the loop: it destroys the finished round's instance, then starts the
    // routine that makes the next one. If the test component is gone, the instance is still
    // destroyed but no new round follows.
    manager->StartFlyingDisk(false, [self, made](FlyingDiskManager*) {
        if (made) engine::Object::Destroy(made.get());
        if (self) self->StartRoutine(self->UpdateFlyingDisk());
    });
    // Every pet gets the record of the in-room pet of its index, the last one's past the end.
    std::vector<CatchToyAnimalData> data;
    for (size_t i = 0; i < TargetAnimals.size(); ++i) {
        // With two records, pets 0, 1 and 2 get records 0, 1 and 1. The empty case comes first
        // because size() - 1 would wrap around there.
        AnimalDataAccessorPtr record = _records.empty() ? nullptr : _records[std::min(i, _records.size() - 1)];
        data.emplace_back(TargetAnimals[i].get(), record);
    }
    manager->AddFlyingDiskAnimal(data);
}

void FlyingDiskTest::RegisterType() {
    using T = FlyingDiskTest;
    engine::ComponentRegistry::Register<T>("FlyingDiskTest")
        .Field("AdditionScenes", &T::AdditionScenes)
        .Field("FlyingDiskObject", &T::FlyingDiskObject)
        .Field("TargetAnimals", &T::TargetAnimals)
        .Field("AnimalsTypes", &T::AnimalsTypes)
        .Field("DiskLevels", &T::DiskLevels)
        .Field("IsResetLocationMode", &T::IsResetLocationMode)
        .Field("_isPlayTutorial", &T::_isPlayTutorial);
}

// ---- FlyingDiskGameTest -----------------------------------------------------------------------

void FlyingDiskGameTest::Start() {
    _saveGuard.Lock();
    _records = TestSceneSaveGuard::CopyInRoomRecords();
    // The first record is the player's: UpdateFlyingDiskGame pairs the same one with MyAnimal.
    if (!_records.empty() && _records.front()) _records.front()->Data().discLv = MyDiskLevel;
    StartRoutine(StartFlyingDiskGameTest());
}

void FlyingDiskGameTest::OnDestroy() { _saveGuard.Unlock(); }

engine::Routine FlyingDiskGameTest::StartFlyingDiskGameTest() {
    FlyingDiskController::LoadCameraCollider();
    engine::Routine extra = LoadAdditionScene();
    co_await extra;
    // The rivals are drawn and loaded once, before the first game, so each later round meets the
    // same dogs with the same disc levels.
    engine::Routine rivals = CreateEnemyDogs();
    co_await rivals;
    StartRoutine(UpdateFlyingDiskGame());
}

engine::Routine FlyingDiskGameTest::LoadAdditionScene() { return LoadAdditionScenes(AdditionScenes); }

engine::Routine FlyingDiskGameTest::CreateEnemyDogs() {
    FlyingDiskGameManager::LotteryEnemyDogs(GameClass, _enemyParams[0], _enemyParams[1]);
    std::vector<const DiscGameDogsParam*> rows;
    // A slot without a row is passed on as null, which LoaderEntries drops.
    for (const auto& row : _enemyParams) rows.push_back(row ? &row->_ : nullptr);
    std::vector<engine::Ref<engine::GameObject>> dogs;
    engine::Routine load = LoadDogs(_loader, LoaderEntries(rows), dogs);
    co_await load;
    size_t next = 0;
    // The dogs come back without gaps, so they are dealt only to slots that had a row: if slot 0
    // had none, dogs[0] goes to slot 1.
    for (size_t slot = 0; slot < _enemyAnimals.size(); ++slot)
        if (_enemyParams[slot] && next < dogs.size()) _enemyAnimals[slot] = dogs[next++];
    // Slot 0 draws from the weak range and slot 1 from the strong one; without a row for the class
    // both levels stay as they were.
    if (const DiscGameParam* row = FlyingDiskGameManager::ClassRow(GameClass)) {
        _enemyDiskLevels[0] = FlyingDiskGameController::DrawDiscLevel(row->weakMin, row->weakMax);
        _enemyDiskLevels[1] = FlyingDiskGameController::DrawDiscLevel(row->strongMin, row->strongMax);
    }
}

engine::Routine FlyingDiskGameTest::UpdateFlyingDiskGame() {
    co_await engine::NextFrame();
    FlyingDiskGameManager* manager = InstantiateWith<FlyingDiskGameManager>(FlyingDiskGameTemplate);
    if (!manager) {
        StartRoutine(UpdateFlyingDiskGame());  // again next frame
        co_return;
    }
    _flyingDiskGameManager = manager;
    ++_gamesStarted;
    CatchToyAnimalData player(MyAnimal.get(), _records.empty() ? nullptr : _records.front());
    // Rivals have no pet record, hence the null; their disc levels reach the manager through
    // SetEnemyParameter.
    std::vector<CatchToyAnimalData> rivals;
    for (const auto& dog : _enemyAnimals)
        if (dog) rivals.emplace_back(dog.get(), nullptr);
    manager->SetFlyingDiskAnimal(player, rivals);
    for (int k = 0; k < ENEMY_COUNT; ++k)
        manager->SetEnemyParameter(k, _enemyParams[static_cast<size_t>(k)], _enemyDiskLevels[static_cast<size_t>(k)]);
    engine::Ref<FlyingDiskGameTest> self(this);
    engine::Ref<engine::GameObject> made(manager->gameObject());
    // Called last, once the dogs and the parameters of each rival slot are set. As in
    // FlyingDiskTest, the end callback removes this instance and starts the next game.
    manager->StartFlyingDiskGame(GameClass, [self, made] {
        if (made) engine::Object::Destroy(made.get());
        if (self) self->StartRoutine(self->UpdateFlyingDiskGame());
    });
}

void FlyingDiskGameTest::RegisterType() {
    using T = FlyingDiskGameTest;
    engine::ComponentRegistry::Register<T>("FlyingDiskGameTest")
        .Field("AdditionScenes", &T::AdditionScenes)
        .Field("FlyingDiskGameTemplate", &T::FlyingDiskGameTemplate)
        .Field("MyAnimal", &T::MyAnimal)
        .Field("GameClass", &T::GameClass)
        .Field("MyDiskLevel", &T::MyDiskLevel)
        .Field("_isPlayTutorial", &T::_isPlayTutorial);
}

// ---- DiscGameOpeningTest ----------------------------------------------------------------------

void DiscGameOpeningTest::Start() {
    // A second Init would empty the voice table the game has loaded.
    if (!SaveData::IsInitialized()) SaveData::Init();
    // The Single load below replaces the current scene; without this call the object would go with
    // it and the chain would stop before the stage arrives.
    engine::Object::DontDestroyOnLoad(gameObject());
    engine::SceneManager::LoadSceneAsync(STAGE_SCENE, engine::LoadSceneMode::Single);
    Subscribe(&DiscGameOpeningTest::OnStageSceneLoaded);
}

void DiscGameOpeningTest::OnDestroy() { Unsubscribe(); }

// Holds one handler at a time, since _sceneLoadedHandler stores a single number. Each step
// therefore unsubscribes before it subscribes the next one.
void DiscGameOpeningTest::Subscribe(void (DiscGameOpeningTest::*handler)()) {
    engine::Ref<DiscGameOpeningTest> self(this);
    _sceneLoadedHandler = engine::SceneManager::AddSceneLoaded([self, handler](engine::Scene, engine::LoadSceneMode) {
        if (self) ((*self).*handler)();
    });
}

void DiscGameOpeningTest::Unsubscribe() {
    if (_sceneLoadedHandler) engine::SceneManager::RemoveSceneLoaded(_sceneLoadedHandler);
    // Zero means no handler, so OnDestroy can call this again after a step has already
    // unsubscribed.
    _sceneLoadedHandler = 0;
}

void DiscGameOpeningTest::OnStageSceneLoaded() {
    // Must come before the next load, whose loaded event would otherwise run this step a second
    // time.
    Unsubscribe();
    engine::Camera* main = engine::Camera::main();
    // Remembered so that the stage camera can be switched off during the opening and on again
    // afterwards.
    _srcMain = engine::Ref<engine::GameObject>(main ? main->gameObject() : nullptr);
    // Additive keeps the stage loaded under the opening, which is later unloaded on its own.
    engine::SceneManager::LoadSceneAsync(FlyingDiskGameManager::OPENING_SCENE, engine::LoadSceneMode::Additive);
    Subscribe(&DiscGameOpeningTest::OnSceneLoaded);
}

void DiscGameOpeningTest::OnSceneLoaded() {
    Unsubscribe();
    if (_srcMain) _srcMain->SetActive(false);
    engine::GameObject* tagged = engine::GameObject::FindWithTag(FlyingDiskGameManager::OPENING_TAG);
    engine::Ref<DiscGameOpening> opening(tagged ? tagged->GetComponent<DiscGameOpening>() : nullptr);
    if (!opening) {
        engine::Log::Warning("DiscGameOpeningTest: no opening in " + std::string(FlyingDiskGameManager::OPENING_SCENE));
        return;
    }
    opening->Prepare();
    AnimalDataAccessorPtr record = UserData::GetAnimalData(PET_ID);

    // Shared because the load callback fills in the dogs after this function may have returned.
    auto entries = std::make_shared<std::vector<DiscGameOpening::Param>>();
    std::vector<const DiscGameDogsParam*> rows;
    for (int id : Master::DiscGameDogs::GetIds()) {
        // Tested before a row is added, so there are at most DOG_CNT rows; ids without a row do
        // not count towards it.
        if (static_cast<int>(rows.size()) == DiscGameOpening::DOG_CNT) break;
        const auto row = Master::DiscGameDogs::GetParam(id);
        if (!row) continue;
        // Rows and entries grow together, so index i means the same rival in both. The callback
        // relies on this when it assigns the loaded dogs by index.
        rows.push_back(&row->_);
        DiscGameOpening::Param entry;
        entry.name = row->_.name;
        entry.owner = row->_.owner;
        entry.sex = row->_.sex;
        entry.personal = row->_.personal;
        entries->push_back(entry);
    }
    engine::Ref<DiscGameOpeningTest> self(this);
    _loader.Load(LoaderEntries(rows), [self, opening, entries, record](std::vector<engine::GameObject*> dogs) {
        if (!self || !opening) return;
        // Bounded by both lists: if fewer dogs arrive, the remaining entries keep an empty dog.
        for (size_t i = 0; i < entries->size() && i < dogs.size(); ++i) (*entries)[i].dog = engine::Ref<engine::GameObject>(dogs[i]);
        // The last place: the body of the last rival loaded, the name and nature of the pet.
        if (!entries->empty() && record) {
            DiscGameOpening::Param own;
            own.dog = engine::Ref<engine::GameObject>(dogs.empty() ? nullptr : dogs.back());
            own.name = record->Data().name;
            own.sex = record->Data().sex;
            own.personal = record->Data().personal;
            own.owner = SaveData::PlayerName();
            // Replaces the last rival instead of adding a place, so the count stays within
            // DOG_CNT: of four entries, three remain rivals. Without a pet record the last rival
            // keeps its place.
            entries->back() = own;
        }
        opening->Play(self->_discClass, *entries, [self] {
            if (!self) return;
            // Done before _srcMain returns, while the main camera is still the opening's; in the
            // other order this could switch off the stage camera.
            if (engine::Camera* current = engine::Camera::main()) current->gameObject()->SetActive(false);
            if (self->_srcMain) self->_srcMain->SetActive(true);
            engine::SceneManager::UnloadSceneAsync(FlyingDiskGameManager::OPENING_SCENE);
            self->_finished = true;
        });
    });
}

void DiscGameOpeningTest::RegisterType() {
    engine::ComponentRegistry::Register<DiscGameOpeningTest>("DiscGameOpeningTest").Field("_discClass", &DiscGameOpeningTest::_discClass);
}

// ---- LoadDiscGameDogs -------------------------------------------------------------------------

void LoadDiscGameDogs::Start() {
    std::vector<const DiscGameDogsParam*> rows;
    // Unlike the opening, this takes every id that has a row, with no upper limit.
    for (int id : Master::DiscGameDogs::GetIds())
        if (const auto row = Master::DiscGameDogs::GetParam(id)) rows.push_back(&row->_);
    engine::Ref<LoadDiscGameDogs> self(this);
    _loader.Load(LoaderEntries(rows), [self](std::vector<engine::GameObject*> dogs) {
        if (!self) return;
        for (size_t k = 0; k < dogs.size(); ++k) {
            // A missing dog is stored as well, so the index in _dogs matches the place in the row.
            self->_dogs.emplace_back(dogs[k]);
            // Dogs stand one unit apart along x: the third, k = 2, is placed at (2, 0, 0).
            if (dogs[k]) dogs[k]->transform()->position(glm::vec3(static_cast<float>(k), 0.0f, 0.0f));
        }
    });
}

void LoadDiscGameDogs::RegisterType() { engine::ComponentRegistry::Register<LoadDiscGameDogs>("LoadDiscGameDogs"); }

// Called by RegisterDeveloperScenes each time it runs, also when the scene source is already in
// place.
void RegisterDiscTestTypes() {
    FlyingDiskTest::RegisterType();
    FlyingDiskGameTest::RegisterType();
    DiscGameOpeningTest::RegisterType();
    LoadDiscGameDogs::RegisterType();
}

}  // namespace Morvane
