/*
 * Runs the dress-up mode: it loads the clothes menu and the blend shader, then turns the menu's
 * callbacks into changes on the current pet. DressChanger forwards its start, update and
 * destruction to a DressChangeFSM, which holds the state. Cursor moves load an item for trying on,
 * while decisions load it for wearing and write the pet's id array. Both paths read _animalIndex
 * and _accessoryPos, so switching the pet or the part redirects the calls that follow. The menu
 * and load callbacks hold a weak pointer to the machine and skip their work on it once it is gone.
 */
#include "dressup/DressChanger.h"

#include <memory>

#include <glm/glm.hpp>

#include "content/AssetBundleLoader.h"
#include "content/MultiLoader.h"
#include "core/EventNotifier.h"
#include "core/ObjectSort.h"
#include "core/sound/Audio.h"
#include "dressup/ClothesController.h"
#include "dressup/ClothesParts.h"
#include "engine/ComponentRegistry.h"
#include "engine/MathUtil.h"
#include "engine/assets/ObjectTree.h"
#include "pet/camera/OffsetRotationCamera.h"
#include "pet/body/AnimalController.h"
#include "pet/body/AnimalUtils.h"
#include "pet/mind/AnimalThinkBase.h"
#include "save/UserData.h"

namespace Morvane {

void DressChanger::LoadBlendShader(std::function<void(engine::ComputeShaderPtr)> on_loaded) {
    AssetBundleLoader::LoadAssetAsync<engine::ComputeShader>(BLEND_SHADER_PACKAGE, BLEND_SHADER, std::move(on_loaded));
}

// ---- DressChanger

DressChanger::DressChanger() : _fsm(std::make_unique<DressChangeFSM>(this)) {}
DressChanger::~DressChanger() = default;

void DressChanger::Start() { _fsm->Init(_startIndex); }
void DressChanger::Update() { _fsm->Update(); }
void DressChanger::OnDestroy() { _fsm->Terminate(); }

// Takes the pet out of its own control: the think is restarted first, then marked as controlled,
// and only then ordered to stand idle. A pet without an AnimalThinkBase is still moved to the
// origin.
void DressChanger::HoldPetStill(engine::GameObject* pet) {
    AnimalThinkBase::StopThink(pet);
    AnimalThinkBase::RestartThink(pet);
    if (auto* think = pet->GetComponent<AnimalThinkBase>()) {
        think->_isCalled(false);
        think->IsControlled(true);
        think->MakeAnimalTo(EActions::Stand_Idle);
    }
    pet->transform()->position({0.0f, 0.0f, 0.0f});
}

void DressChanger::RegisterType() { engine::ComponentRegistry::Register<DressChanger>(kName); }

// ---- DressChangeUtil

namespace {
// Gives null for an index outside the list, and an entry may itself be null, so callers need just
// one null test.
std::array<int32_t, 6>* IdsOf(const std::vector<std::array<int32_t, 6>*>& list, int animal_index) {
    return animal_index >= 0 && animal_index < static_cast<int>(list.size()) ? list[animal_index] : nullptr;
}
}  // namespace

// The list holds pointers, so the id is written straight into the caller's own array. That array
// is indexed by AccesoryPosition, not by the menu's part number. A bad pet index or slot returns
// before the sound and the achievement count.
void DressChangeUtil::ChangeAccesory(const std::vector<std::array<int32_t, 6>*>& accessory_ids_list, int animal_index,
                                     AccesoryPosition pos, int accesory_id) {
    std::array<int32_t, 6>* ids = IdsOf(accessory_ids_list, animal_index);
    const int slot = static_cast<int>(pos);
    if (!ids || slot < 0 || slot >= 6) return;
    (*ids)[slot] = accesory_id;
    const bool clothes = pos == AccesoryPosition::Skirt || pos == AccesoryPosition::Dress;
    Audio::PlaySE(clothes ? Audio::GameSE().dress : Audio::GameSE().accessory);
    UserData::AddAchievementCount(AchievementType::DressChange, 1);
}

// Marks the slot empty with -1. Unlike ChangeAccesory it plays no sound and adds nothing to the
// achievement count.
void DressChangeUtil::ClearAccesory(const std::vector<std::array<int32_t, 6>*>& accessory_ids_list, int animal_index,
                                    AccesoryPosition pos) {
    std::array<int32_t, 6>* ids = IdsOf(accessory_ids_list, animal_index);
    const int slot = static_cast<int>(pos);
    if (ids && slot >= 0 && slot < 6) (*ids)[slot] = -1;
}

// ---- DressChangeFSM

AccesoryPosition DressChangeFSM::SlotOfPart(int part) {
    // A part number outside the table falls back to the dress slot, so the result can be used
    // without a check.
    const ClothesPart* found = ClothesPart::Of(part);
    return found ? found->slot : AccesoryPosition::Dress;
}

DressChangeFSM::DressChangeFSM(DressChanger* parent) : FSM(this), _parent(parent) {}
DressChangeFSM::~DressChangeFSM() = default;

// Copies the lists and callbacks from the parent, so they must be set before DressChanger::Start
// runs; replacing one on the parent later has no effect here. The id lists are pointers, though,
// so choices still reach the caller's arrays.
void DressChangeFSM::Init(int start_index) {
    if (DressChanger* parent = _parent.get()) {
        _animalDataList = parent->_animalDataList;
        for (engine::GameObject* animal : parent->_animals) _animals.emplace_back(animal);
        _accesoryIdsList = parent->_accesoryIdsList;
        OnLoadedResources = parent->OnLoadedResources;
        OnFinished = parent->OnFinished;
    }
    _animalIndex = start_index;
    _camera = engine::Ref<engine::Camera>(engine::Camera::main());
    _accessoryPos = AccesoryPosition::Dress;
    _animalControllers.clear();
    // A missing pet or controller still adds an entry, which keeps this list index for index with
    // _animals, as _animalIndex is used for both.
    for (const auto& animal : _animals)
        _animalControllers.emplace_back(animal ? animal->GetComponentInChildren<AnimalController>(true) : nullptr);
    std::weak_ptr<DressChangeFSM*> weak = _self;
    EventNotifier::AddOneListener(EventNotifier::Type::UI_OnOutClothesUI, [weak](const std::any&) {
        auto self = weak.lock();
        if (self && *self && (*self)->OnFinished) (*self)->OnFinished();
    });
}

void DressChangeFSM::InitLoading() {
    // The menu is made once both the template and the loader exist, so none of its callbacks
    // (the first is the cursor report of its own start-up) can find the mode without a loader.
    auto ui = std::make_shared<std::shared_ptr<engine::TemplateAsset>>();
    // Both loads finish later, when the machine may already be destroyed. The callbacks therefore
    // lock this pointer instead of capturing this.
    std::weak_ptr<DressChangeFSM*> weak = _self;
    MultiLoader join;
    join.Load<engine::TemplateAsset>(UI_PACKAGE, UI_TEMPLATE, [ui](auto tree) { *ui = std::move(tree); });
    join.LoadAnywhere([weak](std::function<void()> done) {
        DressChanger::LoadBlendShader([weak, done](engine::ComputeShaderPtr cs) {
            if (auto self = weak.lock(); self && *self) {
                (*self)->_cs = std::move(cs);
                (*self)->_dressLoader = std::make_unique<DressChanger::Loader>((*self)->_cs, true);
            }
            // Called outside the check above, so the join hears of this load even when the mode
            // has gone in the meantime.
            done();
        });
    }, nullptr);
    // The template arrives in one callback and is read in another, so it travels in the shared
    // holder ui, which both lambdas keep alive.
    join.OnLoaded([weak, ui] {
        if (auto self = weak.lock(); self && *self) (*self)->OnLoaded(*ui);
    });
    join.Start();
}

void DressChangeFSM::OnLoaded(const std::shared_ptr<engine::TemplateAsset>& ui) {
    DressChanger* parent = _parent.get();
    engine::GameObject* menu = ui && parent ? engine::Instantiate(ui, parent->gameObject()) : nullptr;
    ClothesController* controller = menu ? menu->GetComponentInChildren<ClothesController>(true) : nullptr;
    if (!controller) {
        // Without its menu the mode has nothing to show: it ends at once.
        engine::Log::Error(std::string("DressChangeFSM: no clothes menu in ") + UI_PACKAGE + "/" + UI_TEMPLATE);
        if (OnFinished) OnFinished();
        return;
    }
    // The menu wants its pets, chosen items and callbacks before its own start-up, so all of them
    // are set here, directly after it is instantiated.
    _controller = engine::Ref<ClothesController>(controller);
    controller->PetMax(static_cast<int>(_accesoryIdsList.size()));
    for (size_t i = 0; i < _accesoryIdsList.size(); ++i)
        if (_accesoryIdsList[i]) controller->SetItem(static_cast<int>(i), *_accesoryIdsList[i]);
    controller->SetPetTarget(_animalIndex);
    std::weak_ptr<DressChangeFSM*> weak = _self;
    // Wraps a member function as a menu callback that does nothing once the machine is gone. The
    // argument pack lets one helper serve callbacks with no parameters, such as OnChangedGroupId,
    // as well as OnChangedTargetId with three.
    auto bind = [weak](auto method) {
        return [weak, method](auto... args) {
            if (auto self = weak.lock(); self && *self) ((*self)->*method)(args...);
        };
    };
    controller->OnPressedSwitchButton(bind(&DressChangeFSM::OnPressedSwitchButton));
    controller->OnChangedParent(bind(&DressChangeFSM::OnChangedParent));
    controller->OnChangedGroupId(bind(&DressChangeFSM::OnChangedGroupId));
    controller->OnChangedTargetId(bind(&DressChangeFSM::OnChangedTargetId));
    controller->OnChangeSelectTarget(bind(&DressChangeFSM::OnChangeSelectTarget));
    controller->OnSelectRemove = bind(&DressChangeFSM::OnSelectRemove);
    if (OnLoadedResources) OnLoadedResources();
    NextStateInt(static_cast<int>(States::Select));
}

// This and the next two methods look up the same _animalIndex in separate lists, each checked
// against its own length. An index outside the list gives null, which callers must test.
engine::GameObject* DressChangeFSM::CurrentAnimal() const {
    return _animalIndex >= 0 && _animalIndex < static_cast<int>(_animals.size()) ? _animals[_animalIndex].get() : nullptr;
}

AnimalDataAccessorPtr DressChangeFSM::CurrentRecord() const {
    return _animalIndex >= 0 && _animalIndex < static_cast<int>(_animalDataList.size()) ? _animalDataList[_animalIndex] : nullptr;
}

AnimalController* DressChangeFSM::CurrentController() const {
    return _animalIndex >= 0 && _animalIndex < static_cast<int>(_animalControllers.size())
               ? _animalControllers[_animalIndex].get()
               : nullptr;
}

// Sets up the camera and the pet for the current _animalIndex. It also runs on every pet switch,
// so the rig of the previous pet is terminated before a new one is created.
void DressChangeFSM::InitSelect() {
    if (_rotationCamera) _rotationCamera->Terminate();
    ClothesController* menu = _controller.get();
    auto* rig = engine::GameObject::Create("OffsetRotationCamera")->AddComponent<OffsetRotationCamera>();
    rig->Init(menu ? menu->_cameraInput.get() : nullptr);
    _rotationCamera = engine::Ref<OffsetRotationCamera>(rig);
    const AnimalDataAccessorPtr record = CurrentRecord();
    if (menu) {
        if (record) rig->SetParameter(menu->_cameraParameter, *record);
        rig->ResetCamera(false);
        menu->RotationCamera = _rotationCamera;
        menu->SetPetTarget(_animalIndex);
    }
    engine::GameObject* pet = CurrentAnimal();
    if (!pet) return;
    if (engine::Camera* camera = _camera.get()) {
        engine::Transform* nose = TransformSearch::SearchTransformFromNameInChildren(pet->transform(), "Nose");
        // The view direction is the diagonal between the pet's front and its right side. With
        // forward (0, 0, 1) and right (1, 0, 0), d is about (0.71, 0, 0.71); the camera stands
        // CAMERA_DISTANCE along it from the nose, or from the pet's position if there is no nose,
        // and looks back along -d.
        const glm::vec3 d = glm::normalize(pet->transform()->forward() + pet->transform()->right());
        const glm::vec3 from = (nose ? nose->position() : pet->transform()->position()) + CAMERA_DISTANCE * d;
        camera->transform()->SetPositionAndRotation(from, engine::LookRotation(-d));
    }
    rig->SetTarget(pet);
    DressChanger::HoldPetStill(pet);
}

// Sets the pet back to the origin on each run, so that movement since the last one does not add up
// and carry it away from the place HoldPetStill gave it.
void DressChangeFSM::ExecSelect() {
    if (engine::GameObject* pet = CurrentAnimal()) pet->transform()->position({0.0f, 0.0f, 0.0f});
}

// Undoes HoldPetStill for the current pet: the control flag is cleared before the think is
// restarted, so that it restarts uncontrolled.
void DressChangeFSM::Terminate() {
    if (_rotationCamera) _rotationCamera->Terminate();
    engine::GameObject* pet = CurrentAnimal();
    if (auto* think = pet ? pet->GetComponent<AnimalThinkBase>() : nullptr) {
        think->_isCalled(false);
        think->IsControlled(false);
        // Off and on again: the ordered action is dropped and the current think restarts.
        think->enabled(false);
        think->enabled(true);
    }
}

// ---- the menu's callbacks

void DressChangeFSM::OnPressedSwitchButton() {
    // Must come before the index moves, because CurrentController follows _animalIndex and the
    // item being tried on belongs to the pet that is being left.
    if (AnimalController* pet = CurrentController()) pet->ClearTmpObject(_cs);
    const int count = static_cast<int>(_accesoryIdsList.size());
    // Steps to the next pet and wraps round: with three pets, index 2 goes to (2 + 1) % 3 = 0. The
    // test for an empty list avoids a division by zero.
    _animalIndex = count > 0 ? (_animalIndex + 1) % count : 0;
    if (_controller) _controller->SetPetTarget(_animalIndex);
    if (_dressLoader) _dressLoader->DropPending();
    InitSelect();
}

// The slot set here is the one that later try-ons, decisions and removals act on, since the menu's
// item callbacks carry an id but no part.
void DressChangeFSM::OnChangedParent(int part) { _accessoryPos = SlotOfPart(part); }

// Ends the try-on when the group changes. Pending loads are dropped first, so that a late one does
// not bring back an item after the temporary object has been cleared.
void DressChangeFSM::OnChangedGroupId() {
    if (_dressLoader) _dressLoader->DropPending();
    if (AnimalController* pet = CurrentController()) pet->ClearTmpObject(_cs);
    DressChanger::IsRemoveSelect(false);
}

// Tries on the item under the cursor; the pet's id array stays untouched until
// OnChangeSelectTarget.
void DressChangeFSM::OnChangedTargetId(int /*prev_id*/, int next_id, bool /*is_new*/) {
    AnimalController* pet = CurrentController();
    // The cursor comes from the remove entry, where OnSelectRemove hid the temporary object, so it
    // is shown again before the next item is loaded.
    if (DressChanger::IsRemoveSelect()) {
        DressChanger::IsRemoveSelect(false);
        if (pet) pet->ShowTmpObject(_cs);
    }
    const AnimalDataAccessorPtr record = CurrentRecord();
    if (_dressLoader && pet && record) _dressLoader->LoadClothData(pet, *record, _accessoryPos, next_id, true, nullptr);
}

// Makes a decision final: a selected item is loaded as worn and its id recorded, a deselected one
// is taken off and its slot set to -1. Without a pet controller neither the pet nor the ids
// change.
void DressChangeFSM::OnChangeSelectTarget(int id, bool selected) {
    AnimalController* pet = CurrentController();
    if (!pet) return;
    if (!selected) {
        pet->Buf2Tmp(_accessoryPos, _cs);
        DressChangeUtil::ClearAccesory(_accesoryIdsList, _animalIndex, _accessoryPos);
        return;
    }
    const AnimalDataAccessorPtr record = CurrentRecord();
    // Worn loads are issued with the counter check off: the menu's return to its group layer
    // drops pending loads at once, and the decided item must still be put on.
    if (_dressLoader && record) {
        _dressLoader->UseCounter(false);
        _dressLoader->LoadClothData(pet, *record, _accessoryPos, id, false, nullptr);
        // Switched back on straight after the call, so that later try-on loads can again be
        // dropped by DropPending.
        _dressLoader->UseCounter(true);
    }
    DressChangeUtil::ChangeAccesory(_accesoryIdsList, _animalIndex, _accessoryPos, id);
}

// The flag outlasts this call: the next cursor move onto an item reads it to show the object
// again, and a group change clears it.
void DressChangeFSM::OnSelectRemove() {
    DressChanger::IsRemoveSelect(true);
    if (AnimalController* pet = CurrentController()) pet->HideTmpObject(_accessoryPos, _cs);
}

// ---- the pet loaders' services

void DressChanger::RegisterServices() {
    AnimalDressServices::loadBlendShader = &DressChanger::LoadBlendShader;
    // Each function returned here shares ownership of its own Loader, so the loader lives as long
    // as a copy of that function does and is not shared with the menu's _dressLoader.
    AnimalDressServices::makeClothLoader = [](engine::ComputeShaderPtr cs) -> AnimalDressServices::ClothLoader {
        auto loader = std::make_shared<Loader>(std::move(cs), false);
        return [loader](AnimalController* controller, Animal animal, int type, std::array<int, 6> ids, std::function<void()> done) {
            loader->LoadClothData(controller, animal, type, ids, std::move(done));
        };
    };
}

void RegisterDressUpTypes() {
    DressChanger::RegisterType();
    ClothesController::RegisterTypes();
    DressChanger::RegisterServices();
}

}  // namespace Morvane
