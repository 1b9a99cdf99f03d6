/*
 * Runs the two disc scenes as chains of asynchronous steps: the camera collider, the dogs, the
 * manager's template, the play, and last the way back to the room with an autosave. A callback may
 * arrive after its controller is gone, so the steps capture a Ref and test it before going on.
 * Practice keeps its ids and pet objects under the same index. The competition keeps an opponent's
 * row, level and dog under the same slot, and its manager must have them all before the match
 * starts.
 */
#include "disc/FlyingDiskController.h"

#include "content/AssetBundleLoader.h"
#include "core/sound/Audio.h"
#include "disc/CatchToyHUD_FlyingDisk.h"
#include "disc/FlyingDiskManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Camera.h"
#include "pet/body/AnimalController.h"
#include "pet/camera/CameraCollider.h"
#include "save/UserData.h"
#include "toys/CatchToyDisc.h"

namespace Morvane {

namespace {

// The disc scenes' camera set-up: a near clip plane of 0.01 and the camera collider under the
// main camera; `loaded` once the collider's load has ended.
void PrepareCamera(std::function<void()> loaded) {
    if (engine::Camera* camera = engine::Camera::main()) camera->nearClipPlane = 0.01f;
    FlyingDiskController::LoadCameraCollider(std::move(loaded));
}

}  // namespace

void FlyingDiskController::LoadCameraCollider(std::function<void()> loaded) {
    MultiLoader loader;
    loader.Load<engine::TemplateAsset>(CAMERA_COLLIDER_PACKAGE, CAMERA_COLLIDER_ASSET, [](std::shared_ptr<engine::TemplateAsset> tree) {
        if (!tree) return;
        engine::GameObject* object = engine::Instantiate(tree);
        auto* collider = object ? object->GetComponent<CameraCollider>() : nullptr;
        if (collider && engine::Camera::main()) collider->Parent(engine::Camera::main()->transform());
    });
    // Set on the loader as a whole, not on the collider's own callback, so a template that fails
    // to arrive costs the scene its collider but does not hold up the next step.
    if (loaded) loader.OnLoaded(std::move(loaded));
    loader.Start();
}

void FlyingDiskController::Start() {
    engine::Ref<FlyingDiskController> self(this);
    PrepareCamera([self] {
        if (self) self->ReadyDisk();
    });
}

void FlyingDiskController::ReadyDisk() {
    _ids = UserData::GetInRoomAnimalIds();
    // One null slot for each id, so that _animals[i] stays the pet of _ids[i] whichever way it is
    // obtained, and also when it is not obtained at all.
    _animals.assign(_ids.size(), nullptr);
    std::vector<AnimalUtils::Loader::Param> params;
    std::vector<size_t> missing;
    for (size_t i = 0; i < _ids.size(); ++i) {
        // The kept objects are matched by index, not by id, so _inRoomAnimals has to be in the
        // order of GetInRoomAnimalIds.
        if (i < AnimalUtils::_inRoomAnimals.size() && AnimalUtils::_inRoomAnimals[i]) {
            _animals[i] = AnimalUtils::_inRoomAnimals[i];
            if (auto* view = _animals[i]->GetComponent<AnimalController>()) view->SetEnabled(true);
            continue;
        }
        AnimalDataAccessorPtr record = UserData::GetAnimalData(_ids[i]);
        if (!record) continue;
        AnimalUtils::Loader::Param p;
        p.animal = record->Data().animal;
        p.animalType = record->Data().typeInAnimal;
        p.color = record->Data().color;
        params.push_back(p);
        // Grows in step with params, so that load result k belongs to slot missing[k]. With three
        // pets of which only the first was kept, missing is {1, 2}: result 0 goes to slot 1 and
        // result 1 to slot 2. A pet without a record enters neither list and its slot stays null.
        missing.push_back(i);
    }
    if (missing.empty()) return StartFlyingDisk();
    engine::Ref<FlyingDiskController> self(this);
    _loader.LoadAnimalsAsync(params, [self, missing] {
        if (!self) return;
        for (size_t k = 0; k < missing.size(); ++k)
            self->_animals[missing[k]] = engine::Ref<engine::GameObject>(self->_loader.Instantiate(static_cast<int>(k)));
        self->StartFlyingDisk();
    });
}

void FlyingDiskController::StartFlyingDisk() {
    engine::Ref<FlyingDiskController> self(this);
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(MANAGER_PACKAGE, MANAGER_ASSET, [self](std::shared_ptr<engine::TemplateAsset> tree) {
        if (!self) return;
        engine::GameObject* object = tree ? engine::Instantiate(tree) : nullptr;
        FlyingDiskManager* manager = object ? object->GetComponent<FlyingDiskManager>() : nullptr;
        Audio::PlayBGM(Audio::BGM().disc, true);
        // Without a manager nothing would ever report the end of play, so the scene goes back to
        // the room at once.
        if (!manager) return self->QuitFlyingDiskController();
        self->_manager = engine::Ref<FlyingDiskManager>(manager);
        manager->StartFlyingDisk(false, [self](FlyingDiskManager*) {
            if (self) self->QuitFlyingDiskController();
        });
        std::vector<CatchToyAnimalData> data;
        for (size_t i = 0; i < self->_ids.size(); ++i)
            data.emplace_back(self->_animals[i].get(), UserData::GetAnimalData(self->_ids[i]));
        // The miss handlers are set in the callback, once the manager has taken the dogs in; a pet
        // for which DiscMove gives nothing is passed over.
        manager->AddFlyingDiskAnimal(data, [self] {
            if (!self) return;
            for (const auto& pet : self->_animals) {
                auto* move = FlyingDiskManager::DiscMove(pet.get());
                if (!move) continue;
                // The handler sits on the pet, which may be the room's own object and live longer
                // than this scene. It therefore holds a Ref to the manager and tests it at the
                // time of the miss.
                engine::Ref<FlyingDiskManager> m = self->_manager;
                move->OnFailedCatch = [m] {
                    if (m && m->ToyHUD()) m->ToyHUD()->SetCatchedDistance(0.0f, CatchObjectToy::RESULTTYPE::FAILED, true);
                    Audio::PlaySE(Audio::GameSE().snd_se_1050);
                };
            }
        });
    });
}

void FlyingDiskController::QuitFlyingDiskController() {
    // Undoes the SetEnabled(true) given to the kept pets in ReadyDisk; slots that never got a pet
    // are skipped.
    for (const auto& pet : _animals)
        if (auto* view = pet ? pet->GetComponent<AnimalController>() : nullptr) view->SetEnabled(false);
    SceneManagement::LoadRoomScene(std::any());
    UserData::DoAutoSave();
}

// ---- the competition

void FlyingDiskGameController::Start() {
    _arg = SceneManagement::TakeSceneArg<SceneManagement::DiscGameScenArg>();
    MarkReady();  // the match's opening opens the curtain
    engine::Ref<FlyingDiskGameController> self(this);
    PrepareCamera([self] {
        if (self) self->ReadyDiskGame();
    });
}

// Range leaves out its upper bound, hence max + 1. For 2 to 4 it draws from Range(2, 5), that is
// 2, 3 or 4, and returns 1, 2 or 3.
int FlyingDiskGameController::DrawDiscLevel(int min, int max) { return engine::Random::Range(min, max + 1) - 1; }

AnimalUtils::DressedLoader::Param FlyingDiskGameController::EnemyLoaderParam(const DiscGameDogsParam& row) {
    AnimalUtils::DressedLoader::Param p;
    p.animal = Animal::Dog;
    p.animalType = static_cast<int>(row.dogType);
    p.color = row.color;
    p.dress = row.dress;
    p.skirt = row.skirt;
    p.head = row.head;
    p.neck = row.neck;
    p.body = row.body;
    p.glass = row.glass;
    return p;
}

void FlyingDiskGameController::ReadyDiskGame() {
    const int roomIndex = _arg.targetAnimalRoomIndex;
    const std::vector<int> ids = UserData::GetInRoomAnimalIds();
    std::vector<AnimalUtils::DressedLoader::Param> entries;
    const auto& kept = AnimalUtils::_inRoomAnimals;
    // The index is checked against the kept objects here and against the ids below, as the two
    // lists can differ in length. If neither branch applies, _animal stays null and the match is
    // set up without a player's dog.
    if (!kept.empty() && roomIndex >= 0 && roomIndex < static_cast<int>(kept.size()) && kept[static_cast<size_t>(roomIndex)]) {
        _animal = kept[static_cast<size_t>(roomIndex)];
        if (auto* view = _animal->GetComponent<AnimalController>()) view->SetEnabled(true);
    } else if (roomIndex >= 0 && roomIndex < static_cast<int>(ids.size())) {
        if (AnimalDataAccessorPtr record = UserData::GetAnimalData(ids[static_cast<size_t>(roomIndex)])) {
            const auto& d = record->Data();
            auto slot = [&d](AccesoryPosition p) { return d.accesories[static_cast<size_t>(p)]; };
            AnimalUtils::DressedLoader::Param p;
            p.animal = d.animal;
            p.animalType = d.typeInAnimal;
            p.color = d.color;
            p.dress = slot(AccesoryPosition::Dress);
            p.skirt = slot(AccesoryPosition::Skirt);
            p.head = slot(AccesoryPosition::Head);
            p.neck = slot(AccesoryPosition::Neck);
            // The record's Back accessory fills the loader's body field; the other five fields
            // take the accessory of their own name.
            p.body = slot(AccesoryPosition::Back);
            p.glass = slot(AccesoryPosition::Glass);
            entries.push_back(p);
        }
    }
    const bool reused = static_cast<bool>(_animal);
    // Has to be read before the opponents are appended: at this point an entry can only be the
    // player's dog.
    const bool loadsPet = !entries.empty();

    FlyingDiskGameManager::LotteryEnemyDogs(_arg.flyingDiscClass, _enemyParams[0], _enemyParams[1]);
    // The order of entries is fixed here: the player's dog if it must be loaded, then the weak and
    // the strong opponent, leaving out a slot for which none was drawn.
    for (const auto& row : _enemyParams)
        if (row) entries.push_back(EnemyLoaderParam(row->_));
    // Without a row for the class both levels keep their initial 0.
    if (const DiscGameParam* row = FlyingDiskGameManager::ClassRow(_arg.flyingDiscClass)) {
        _enemyLevels[0] = DrawDiscLevel(row->weakMin, row->weakMax);
        _enemyLevels[1] = DrawDiscLevel(row->strongMin, row->strongMax);
    }

    engine::Ref<FlyingDiskGameController> self(this);
    _loader.Load(entries, [self, reused, loadsPet](std::vector<engine::GameObject*> objects) {
        if (!self) return;
        // Walks the results in the order of entries. With a loaded pet and two opponents, objects
        // 0, 1 and 2 go to the pet, slot 0 and slot 1; with a kept pet, object 0 already belongs
        // to slot 0. A slot without a row takes no object, since none was asked for.
        size_t next = 0;
        if (!reused && loadsPet && next < objects.size()) self->_animal = engine::Ref<engine::GameObject>(objects[next++]);
        for (size_t slot = 0; slot < self->_enemyAnimals.size(); ++slot) {
            if (!self->_enemyParams[slot]) continue;
            if (next < objects.size()) self->_enemyAnimals[slot] = engine::Ref<engine::GameObject>(objects[next++]);
        }
        self->StartFlyingDiskGame(self->_arg.targetAnimalRoomIndex, self->_arg.flyingDiscClass);
    });
}

void FlyingDiskGameController::StartFlyingDiskGame(int roomIndex, FlyingDiskClass gameClass) {
    engine::Ref<FlyingDiskGameController> self(this);
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(
        MANAGER_PACKAGE, MANAGER_ASSET, [self, roomIndex, gameClass](std::shared_ptr<engine::TemplateAsset> tree) {
            if (!self) return;
            engine::GameObject* object = tree ? engine::Instantiate(tree) : nullptr;
            FlyingDiskGameManager* manager = object ? object->GetComponent<FlyingDiskGameManager>() : nullptr;
            // The class's own music starts only after the countdown, in the manager's match
            // routine.
            Audio::StopBGM();
            if (!manager) return self->QuitFlyingDiskGameController();
            self->_manager = engine::Ref<FlyingDiskGameManager>(manager);
            const std::vector<int> ids = UserData::GetInRoomAnimalIds();
            AnimalDataAccessorPtr record =
                roomIndex >= 0 && roomIndex < static_cast<int>(ids.size()) ? UserData::GetAnimalData(ids[static_cast<size_t>(roomIndex)])
                                                                          : nullptr;
            CatchToyAnimalData player(self->_animal.get(), record);
            std::vector<CatchToyAnimalData> dogs;
            for (const auto& dog : self->_enemyAnimals)
                if (dog) dogs.emplace_back(dog.get(), nullptr);
            // Rows, levels and dogs are handed over before the start, because the opening and the
            // name labels read what these calls store. A null row is passed on as well and clears
            // its slot.
            for (int slot = 0; slot < FlyingDiskGameManager::ENEMY_COUNT; ++slot)
                manager->SetEnemyParameter(slot, self->_enemyParams[static_cast<size_t>(slot)],
                                           self->_enemyLevels[static_cast<size_t>(slot)]);
            manager->SetFlyingDiskAnimal(player, dogs);
            manager->StartFlyingDiskGame(gameClass, [self] {
                if (self) self->QuitFlyingDiskGameController();
            });
        });
}

void FlyingDiskGameController::QuitFlyingDiskGameController() {
    if (auto* view = _animal ? _animal->GetComponent<AnimalController>() : nullptr) view->SetEnabled(false);
    SceneManagement::LoadRoomScene(std::any());
    UserData::DoAutoSave();
}

void FlyingDiskController::Register() { engine::ComponentRegistry::Register<FlyingDiskController>(kName); }
void FlyingDiskGameController::Register() { engine::ComponentRegistry::Register<FlyingDiskGameController>(kName); }

}  // namespace Morvane
