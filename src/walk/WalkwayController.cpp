/*
 * Runs the scene's start as a chain of asynchronous steps: Prepare finds or loads the pet,
 * StartWalkway loads the manager and hands the pet over, and the manager's end callback leads to
 * QuitWalkwayController, where a failed start also ends. Each callback holds an engine::Ref to the
 * controller and tests it before use, because the controller can be destroyed while a load is
 * pending.
 */
#include "walk/WalkwayController.h"

#include "content/AssetBundleLoader.h"
#include "core/EventNotifier.h"
#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Camera.h"
#include "pet/body/AnimalController.h"
#include "save/UserData.h"
#include "walk/WalkwayManager.h"

namespace Morvane {
namespace {

void ShowPet(engine::GameObject* pet, bool shown) {
    if (auto* controller = pet ? pet->GetComponent<AnimalController>() : nullptr) controller->SetEnabled(shown);
}

// Turns a position in the room's list into a pet record: with the ids {7, 9}, index 1 asks for pet
// 9. A negative index or one past the end gives null.
AnimalDataAccessorPtr RecordAt(int roomIndex) {
    const std::vector<int> ids = UserData::GetInRoomAnimalIds();
    if (roomIndex < 0 || roomIndex >= static_cast<int>(ids.size())) return nullptr;
    return UserData::GetAnimalData(ids[static_cast<size_t>(roomIndex)]);
}

}  // namespace

void WalkwayController::Register() { engine::ComponentRegistry::Register<WalkwayController>(kName); }

void WalkwayController::Prepare(std::function<void()> done) {
    if (engine::Camera* camera = engine::Camera::main()) camera->nearClipPlane = 0.01f;
    // The walk raises the curtain's end itself once it is set up; the controller is ready then.
    engine::Ref<WalkwayController> self(this);
    // Registered before either path starts the walk, so the event can't come first.
    EventNotifier::AddOneListener(EventNotifier::Type::Scene_OnFinishedLoading, [self](const std::any&) {
        if (self) self->MarkReady();
    });
    const int roomIndex = Arg().targetAnimalRoomIndex;
    const auto& pets = AnimalUtils::_inRoomAnimals;
    // The range is tested before the element is read, and the entry itself may be empty; either
    // failure leads to loading from the record.
    if (roomIndex >= 0 && roomIndex < static_cast<int>(pets.size()) && pets[static_cast<size_t>(roomIndex)]) {
        _animal = pets[static_cast<size_t>(roomIndex)];
        ShowPet(_animal.get(), true);
        StartWalkway(roomIndex);
        return;
    }
    AnimalDataAccessorPtr record = RecordAt(roomIndex);
    if (!record) {
        engine::Log::Error("walk: no pet at room index " + std::to_string(roomIndex) + "; back to the room");
        QuitWalkwayController();
        return;
    }
    _loader = std::make_shared<AnimalUtils::Loader>();
    const auto& data = record->Data();
    _loader->LoadAnimalsAsync({{data.animal, data.typeInAnimal, data.color}}, [self, roomIndex] {
        if (!self) return;
        // One pet is requested above, so it is number 0 in the loader.
        engine::GameObject* pet = self->_loader->Instantiate(0);
        if (pet != nullptr) {
            pet->transform()->position(glm::vec3(0.0f));
            pet->transform()->rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        // A failed instantiation leaves _animal empty; StartWalkway then creates no manager and
        // goes back to the room.
        self->_animal = engine::Ref<engine::GameObject>(pet);
        self->StartWalkway(roomIndex);
    });
}

void WalkwayController::StartWalkway(int roomIndex) {
    engine::Ref<WalkwayController> self(this);
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(
        "walkway_manager", "WalkwayManager", [self, roomIndex](std::shared_ptr<engine::TemplateAsset> tree) {
            if (!self) return;
            engine::GameObject* object = tree && self->_animal ? engine::Instantiate(tree) : nullptr;
            if (auto* manager = object ? object->GetComponent<WalkwayManager>() : nullptr) {
                engine::Ref<WalkwayController> quit = self;
                manager->StartWalkway(self->_animal.get(), RecordAt(roomIndex), "", -1, -1, [quit] {
                    if (quit) quit->QuitWalkwayController();
                });
            } else {
                engine::Log::Error("walk: the walk manager did not load; back to the room");
                self->QuitWalkwayController();
            }
            Audio::PlayBGM(Audio::BGM().walk, true);
        });
}

// _animal can still be empty here, when no pet was found; ShowPet accepts null.
void WalkwayController::QuitWalkwayController() {
    ShowPet(_animal.get(), false);
    SceneManagement::LoadRoomScene(std::any{});
    UserData::DoAutoSave();
}

}  // namespace Morvane
