#include "disc/FlyingDiskController.h"

#include "content/AssetBundleLoader.h"
#include "core/sound/Audio.h"
#include "disc/CatchToyHUD_FlyingDisk.h"
#include "disc/FlyingDiskManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Camera.h"
#include "pet/body/AnimalController.h"
#include "pet/camera/CameraCollider.h"
#include "save/UserData.h"
#include "toys/CatchToyDisc.h"

namespace Morvane {

void FlyingDiskController::Start() {
    engine::Camera* camera = engine::Camera::main();
    if (camera) camera->nearClipPlane = 0.01f;
    engine::Ref<FlyingDiskController> self(this);
    MultiLoader loader;
    loader.Load<engine::TemplateAsset>(CAMERA_COLLIDER_PACKAGE, CAMERA_COLLIDER_ASSET, [](std::shared_ptr<engine::TemplateAsset> tree) {
        if (!tree) return;
        engine::GameObject* object = engine::Instantiate(tree);
        auto* collider = object ? object->GetComponent<CameraCollider>() : nullptr;
        if (collider && engine::Camera::main()) collider->Parent(engine::Camera::main()->transform());
    });
    loader.OnLoaded([self] {
        if (self) self->ReadyDisk();
    });
    loader.Start();
}

void FlyingDiskController::ReadyDisk() {
    _ids = UserData::GetInRoomAnimalIds();
    _animals.assign(_ids.size(), nullptr);
    std::vector<AnimalUtils::Loader::Param> params;
    std::vector<size_t> missing;
    for (size_t i = 0; i < _ids.size(); ++i) {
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
        if (!manager) return self->QuitFlyingDiskController();
        self->_manager = engine::Ref<FlyingDiskManager>(manager);
        manager->StartFlyingDisk(false, [self](FlyingDiskManager*) {
            if (self) self->QuitFlyingDiskController();
        });
        std::vector<CatchToyAnimalData> data;
        for (size_t i = 0; i < self->_ids.size(); ++i)
            data.emplace_back(self->_animals[i].get(), UserData::GetAnimalData(self->_ids[i]));
        manager->AddFlyingDiskAnimal(data, [self] {
            if (!self) return;
            for (const auto& pet : self->_animals) {
                auto* move = FlyingDiskManager::DiscMove(pet.get());
                if (!move) continue;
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
    for (const auto& pet : _animals)
        if (auto* view = pet ? pet->GetComponent<AnimalController>() : nullptr) view->SetEnabled(false);
    SceneManagement::LoadRoomScene(std::any());
    UserData::DoAutoSave();
}

void FlyingDiskController::Register() { engine::ComponentRegistry::Register<FlyingDiskController>(kName); }
void FlyingDiskGameController::Register() { engine::ComponentRegistry::Register<FlyingDiskGameController>(kName); }

}  // namespace Morvane
