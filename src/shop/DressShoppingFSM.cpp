/*
 * Lets the player try clothes on the room's own pet and puts a chosen one on for good. The menu
 * drives it through callbacks: choosing a part sets _selectType, which decides the item table and
 * the accessory slot; choosing a design resets the preview; moving to a colour loads that item
 * onto the pet. Pets, controllers, ids and accessory arrays are parallel lists read through
 * _animalIndex. The cloth loader exists only after the blend shader has arrived, and Terminate
 * hands the pets back to the room.
 */
#include "shop/DressShoppingFSM.h"

#include <algorithm>

#include "content/master/Master.h"
#include "dressup/ClothesParts.h"
#include "pet/body/AnimalController.h"
#include "pet/body/motion/ChaseAnimal.h"
#include "pet/mind/AnimalThinkBase.h"
#include "save/UserData.h"
#include "shop/DressShopping.h"
#include "ui/PinchInOut.h"
#include "ui/SwipeInput.h"

namespace Morvane {

// The base is constructed before the members, so it gets a copy of overrideDisplay and the member
// then takes the pointer by move.
DressShoppingFSM::DressShoppingFSM(std::vector<engine::GameObject*> animals, std::vector<int> animalIds,
                                   std::vector<std::array<int32_t, 6>*> accesoryIdsList, WaitingBehaviour* parent,
                                   engine::Camera* srcCamera, std::function<void()> onFinished,
                                   std::shared_ptr<DogOverrideDisplay> overrideDisplay)
    : ShoppingBaseFSM(parent, srcCamera, nullptr, nullptr, TicketType::Dress, UI_BUNDLE_NAME, UI_ASSET_NAME,
                      std::move(onFinished), EventNotifier::Type::UI_OnOutClothShopUI, overrideDisplay),
      _dogOverDisplay(std::move(overrideDisplay)),
      _animalIds(std::move(animalIds)),
      _accesoryIdsList(std::move(accesoryIdsList)) {
    // Both callbacks look at _selectType when they run, so one pair serves whichever part is open.
    GetDataList([this] { return GetAccessoryDataList(); });
    SetData([this](AccesorySaveData& data) { SetAccessoryData(data); });
    // With a parent of another type the cast gives null, and ExecShop falls back to the constant
    // distance limit.
    Parent(dynamic_cast<DressShopping*>(parent));
    _animalIndex = 0;
    for (engine::GameObject* animal : animals) _animals.emplace_back(animal);
    auto* chaser = engine::GameObject::Create(CHASER_NAME)->AddComponent<ChaseAnimal>();
    _animalChaser = engine::Ref<ChaseAnimal>(chaser);
    // Needs _animals and _animalIndex filled in, since the target is found through both.
    SetChaseTarget();
    if (_dogOverDisplay) _dogOverDisplay->Chaser(chaser->transform());
    // A missing pet still adds a null entry, which keeps the indices in step with _animals.
    for (const auto& animal : _animals)
        _animalControllers.emplace_back(animal ? animal->GetComponentInChildren<AnimalController>(true) : nullptr);
    UserData::GetUserData().ClearEventFlag(Bits(EventFlags::MenuInfoDressShop));
}

DressShoppingFSM::~DressShoppingFSM() = default;

void DressShoppingFSM::Swipe(SwipeInput* swipe) { _swipe = engine::Ref<SwipeInput>(swipe); }
void DressShoppingFSM::Pinch(PinchInOut* pinch) { _pinch = engine::Ref<PinchInOut>(pinch); }
void DressShoppingFSM::Parent(DressShopping* parent) { _shopParent = engine::Ref<DressShopping>(parent); }

engine::GameObject* DressShoppingFSM::DressedAnimal() const {
    return _animalIndex >= 0 && _animalIndex < static_cast<int>(_animals.size()) ? _animals[_animalIndex].get() : nullptr;
}

AnimalController* DressShoppingFSM::DressedController() const {
    return _animalIndex >= 0 && _animalIndex < static_cast<int>(_animalControllers.size())
               ? _animalControllers[_animalIndex].get()
               : nullptr;
}

AnimalDataAccessorPtr DressShoppingFSM::DressedRecord() const {
    // The record is looked up by id on each call, and is null when the index is out of range.
    return _animalIndex >= 0 && _animalIndex < static_cast<int>(_animalIds.size()) ? UserData::GetAnimalData(_animalIds[_animalIndex])
                                                                                   : nullptr;
}

void DressShoppingFSM::SetChaseTarget() {
    engine::GameObject* pet = DressedAnimal();
    if (_animalChaser) _animalChaser->Target(pet ? pet->transform() : nullptr);
}

// ---- the part's records and prices

std::span<const AccesorySaveData> DressShoppingFSM::GetAccessoryDataList() {
    // An unknown part gives an empty list, and SetAccessoryData likewise stores nothing for it.
    const ClothesPart* part = ClothesPart::Of(static_cast<int>(_selectType));
    return part ? part->list() : std::span<const AccesorySaveData>{};
}

void DressShoppingFSM::SetAccessoryData(AccesorySaveData& data) {
    if (const ClothesPart* part = ClothesPart::Of(static_cast<int>(_selectType))) part->store(data);
}

// Part numbers follow the menu's buttons; the slot returned here indexes a pet's six-entry
// accessory array, so the two must not be mixed.
AccesoryPosition DressShoppingFSM::GetCurrentPosition() const { return DressChangeFSM::SlotOfPart(static_cast<int>(_selectType)); }

bool DressShoppingFSM::GetResouceNames(int, std::string& asset_name, std::string& camera_name, std::string& position_name) {
    asset_name.clear();
    camera_name.clear();
    position_name.clear();
    return false;
}

void DressShoppingFSM::GetPaymentTypePrice(int id, PaymantType& type, int& price) {
    // These defaults stand when the part or the id has no row, so an unknown item reads as not
    // buyable, at price -1.
    type = PaymantType::NonBuyable;
    price = -1;
    const ClothesPart* part = ClothesPart::Of(static_cast<int>(_selectType));
    const Master::IMasterAccesoryParam* row = part ? part->row(id) : nullptr;
    if (!row) return;
    type = row->GetPayType();
    price = row->GetPrice();
}

// ---- loading and the menu's start

void DressShoppingFSM::LoadAppendData(MultiLoader& multiLoader) {
    multiLoader.LoadAnywhere(
        [life = Life(), this](std::function<void()> done) {
            DressChanger::LoadBlendShader([life, this, done](engine::ComputeShaderPtr cs) {
                // The shader can arrive after this object is gone, so members are touched only
                // while the life token holds; done is called either way so that the load is
                // reported as finished.
                if (!life.expired()) {
                    _cs = std::move(cs);
                    _dressLoader = std::make_unique<DressChanger::Loader>(_cs, true);
                }
                done();
            });
        },
        nullptr);
}

void DressShoppingFSM::OnStartedController(ClothShopController* controller) {
    // The lambdas hold a bare this, hence the WhileAlive wrapper around each callback given to the
    // menu.
    controller->OnChangedGroupId(WhileAlive([this] { OnChangedGroupId(); }));
    controller->OnChangedTargetId(WhileAlive([this](int prev, int id, bool is_new) { OnChangedTargetId(prev, id, is_new); }));
    controller->OnChangedParent(WhileAlive([this](int index) { OnChangedParent(index); }));
    controller->OnEquip(WhileAlive([this](int id) { OnEquip(id); }));
    engine::GameObject* input = controller->_cameraInputObj.get();
    // Without a swipe input ExecShop does nothing; without a pinch input it still turns the view.
    Swipe(input ? input->GetComponent<SwipeInput>() : nullptr);
    Pinch(input ? input->GetComponent<PinchInOut>() : nullptr);
    for (const auto& ref : _animals) {
        engine::GameObject* pet = ref.get();
        if (pet) DressChanger::HoldPetStill(pet);
    }
}

// ---- the preview on the pet

void DressShoppingFSM::DispSelectedAnimal(bool disp, bool all) {
    // With (true, false) the dressed pet goes to the preview layer and the others to layer 0; with
    // (false, true) each pet counts as chosen, differs from disp and goes to layer 0.
    for (int i = 0; i < static_cast<int>(_animals.size()); ++i) {
        engine::GameObject* pet = _animals[static_cast<size_t>(i)].get();
        if (!pet) continue;
        const bool chosen = i == _animalIndex || all;
        if (chosen != disp)
            OverrideDisplay::ChangeLayer(pet, 0, false);
        else
            OverrideDisplay::ChangeLayer(pet, false);
    }
}

void DressShoppingFSM::OnChangedParent(int index) {
    _selectType = static_cast<Part>(index);
    DispSelectedAnimal(false, true);
}

void DressShoppingFSM::OnChangedGroupId() {
    // The pet is shown before any colour is loaded, then stripped of the last design's try-on;
    // pending loads are dropped so that a late one does not land on the new design.
    DispSelectedAnimal(true, false);
    if (AnimalController* pet = DressedController()) pet->ClearTmpObject(_cs);
    if (_dogOverDisplay) _dogOverDisplay->Disp3DObject(0, {}, {}, {});
    _lastTargetId = -1;
    if (_dressLoader) _dressLoader->DropPending();
}

void DressShoppingFSM::OnChangedTargetId(int, int target_id, bool is_new) {
    if (is_new) ClearNewFlag(target_id);
    LoadCloth(target_id);
    _lastTargetId = target_id;
}

std::function<void()> DressShoppingFSM::PutOnPreviewLayer() {
    // Captures the pet and not this, so the callback stays valid without the state machine and
    // checks that the pet still exists. Running after the load, it also covers objects added to
    // the pet by then.
    engine::Ref<engine::GameObject> pet(DressedAnimal());
    return [pet] {
        if (pet) OverrideDisplay::ChangeLayer(pet.get(), false);
    };
}

void DressShoppingFSM::LoadCloth(int id) {
    AnimalController* pet = DressedController();
    const AnimalDataAccessorPtr record = DressedRecord();
    if (!_dressLoader || !pet || !record) return;
    _dressLoader->LoadClothData(pet, *record, GetCurrentPosition(), id, true, PutOnPreviewLayer());
}

void DressShoppingFSM::OnEquip(int id) {
    const AccesoryPosition slot = GetCurrentPosition();
    AnimalController* pet = DressedController();
    const AnimalDataAccessorPtr record = DressedRecord();
    std::array<int32_t, 6>* worn = _animalIndex < static_cast<int>(_accesoryIdsList.size()) ? _accesoryIdsList[_animalIndex] : nullptr;
    // Checked before the first change, so a missing pet, record, array or loader leaves the worn
    // items as they were.
    if (!pet || !record || !worn || !_dressLoader) return;
    // -1 marks an empty slot; an occupied one is cleared before the new item is loaded.
    if ((*worn)[static_cast<size_t>(slot)] != -1) {
        pet->Buf2Tmp(slot, _cs);
        DressChangeUtil::ClearAccesory(_accesoryIdsList, _animalIndex, slot);
    }
    // The counter is off for the first load alone. It must be on again afterwards, because
    // LoadCloth shares this loader and does not set it.
    _dressLoader->UseCounter(false);
    _dressLoader->LoadClothData(pet, *record, slot, id, false, nullptr);
    _dressLoader->UseCounter(true);
    _dressLoader->LoadClothData(pet, *record, slot, id, true, PutOnPreviewLayer());
    // The array belongs to the pet's record, so this write is what keeps the item on after the
    // shop closes.
    DressChangeUtil::ChangeAccesory(_accesoryIdsList, _animalIndex, slot, id);
}

// ---- the preview camera

void DressShoppingFSM::ExecShop() {
    if (!_swipe || !_dogOverDisplay) return;
    const glm::vec2 limit = _shopParent ? _shopParent->CameraDistanceLimit : CAMERA_DISTANCE_LIMIT;
    const float pinch = _pinch ? _pinch->Delta() : 0.0f;
    if (engine::Camera* camera = _dogOverDisplay->BgCamera()) {
        glm::vec3 p = camera->transform()->localPosition();
        // The limit's x must not exceed its y. With a range of -3 to -1, a z of -1.2 and a pinch
        // of 0.5 give -0.7, which is held at -1.
        p.z = std::clamp(p.z + pinch, limit.x, limit.y);
        camera->transform()->localPosition(p);
    }
    const bool pinching = _pinch && _pinch->IsInputing();
    // Fingers that pinch also move sideways, so turning stops meanwhile. Otherwise a swipe of 0.1
    // at a _rotVal of 50 turns the view by 5.
    const float yaw = pinching ? 0.0f : _swipe->Delta().x * _rotVal;
    _dogOverDisplay->AddCameraRot({0.0f, yaw, 0.0f});
}

// ---- the end

void DressShoppingFSM::Terminate() {
    ShoppingBaseFSM::Terminate();
    if (_dressLoader) _dressLoader->Terminate();
    for (const auto& ref : _animals) {
        auto* think = ref ? ref->GetComponent<AnimalThinkBase>() : nullptr;
        if (!think) continue;
        // Gives the pet back to its own thinking, undoing the hold placed on it when the menu
        // started.
        think->_isCalled(false);
        think->IsControlled(false);
        // Off and on again: the ordered action is dropped and the current think restarts.
        think->enabled(false);
        think->enabled(true);
    }
    // Takes off what was merely tried on, before the pets return to layer 0.
    for (const auto& controller : _animalControllers)
        if (controller) controller->ClearTmpObject(_cs);
    DispSelectedAnimal(false, true);
    // The chaser lives on an object of its own, created in the constructor, so it has to be
    // destroyed explicitly.
    if (_animalChaser) engine::Object::Destroy(_animalChaser->gameObject());
    _animalChaser = {};
}

}  // namespace Morvane
