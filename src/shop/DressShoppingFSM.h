#pragma once
// DressShoppingFSM: the clothes shop's machine. It sells the six clothes parts' items through
// the clothes menu (ClothShopController) and previews them on the room's pet itself: from the
// menu's start the pets stand idle at the world origin under the shop's control, the pet is
// shown alone on the preview layer, the colour under the cursor is tried on it (only the latest
// try-on applies), and a bought item the player wants to wear now is written into the pet's own
// accessory array. The preview camera orbits the pet by swipe and zooms by pinch (within the
// launcher's CameraDistanceLimit). Terminate gives the pets back: try-ons removed, mind
// restarted, every pet off the preview layer.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "dressup/DressChanger.h"
#include "engine/GameObject.h"
#include "engine/render/ComputeShader.h"
#include "save/ItemSaveData.h"
#include "shop/ClothShopController.h"
#include "shop/ShoppingBaseFSM.h"

namespace Morvane {

class AnimalController;
class ChaseAnimal;
class DressShopping;
class PinchInOut;
class SwipeInput;

class DressShoppingFSM : public ShoppingBaseFSM<AccesorySaveData, ClothShopController> {
public:
    using Part = ClothShopController::Part;
    static constexpr const char* UI_BUNDLE_NAME = "ui_shop_clothes";
    static constexpr const char* UI_ASSET_NAME = "UIShopClothes";
    static constexpr const char* CHASER_NAME = "AnimalChaser";
    static inline const glm::vec2 CAMERA_DISTANCE_LIMIT{-1.5f, -0.8f};

    DressShoppingFSM(std::vector<engine::GameObject*> animals, std::vector<int> animalIds,
                     std::vector<std::array<int32_t, 6>*> accesoryIdsList, WaitingBehaviour* parent,
                     engine::Camera* srcCamera, std::function<void()> onFinished,
                     std::shared_ptr<DogOverrideDisplay> overrideDisplay);
    ~DressShoppingFSM() override;

    Part SelectType() const { return _selectType; }
    SwipeInput* Swipe() const { return _swipe.get(); }
    void Swipe(SwipeInput* swipe);
    PinchInOut* Pinch() const { return _pinch.get(); }
    void Pinch(PinchInOut* pinch);
    DressShopping* Parent() const { return _shopParent.get(); }
    void Parent(DressShopping* parent);
    void RotVal(float value) { _rotVal = value; }

    void SetChaseTarget();
    void Terminate() override;
    // Each pet that is chosen (the dressed one, or every one with all) while its chosen state
    // differs from disp goes to layer 0, the others to the preview layer.
    void DispSelectedAnimal(bool disp, bool all);
    void LoadAppendData(MultiLoader& multiLoader) override;
    void OnStartedController(ClothShopController* controller) override;
    void OnChangedGroupId();
    void OnChangedTargetId(int prev_id, int target_id, bool is_new) override;
    void LoadCloth(int id);
    // The accessory slot of the current part.
    AccesoryPosition GetCurrentPosition() const;
    void OnEquip(int id);
    void OnChangedParent(int index);
    void SetAccessoryData(AccesorySaveData& data);
    std::span<const AccesorySaveData> GetAccessoryDataList();
    void ExecShop() override;

    // The preview is the live pet: no item model.
    bool GetResouceNames(int id, std::string& asset_name, std::string& camera_name, std::string& position_name) override;
    void GetPaymentTypePrice(int id, PaymantType& type, int& price) override;

    DressChanger::Loader* DressLoader() const { return _dressLoader.get(); }
    DogOverrideDisplay* Display() const { return _dogOverDisplay.get(); }
    int LastTargetId() const { return _lastTargetId; }

protected:
    int PurchaseCategory() const override { return static_cast<int>(_selectType); }

private:
    engine::GameObject* DressedAnimal() const;
    AnimalController* DressedController() const;
    AnimalDataAccessorPtr DressedRecord() const;
    std::function<void()> PutOnPreviewLayer();

    std::unique_ptr<DressChanger::Loader> _dressLoader;
    engine::ComputeShaderPtr _cs;
    Part _selectType = Part::Dress;
    engine::Ref<ChaseAnimal> _animalChaser;
    std::shared_ptr<DogOverrideDisplay> _dogOverDisplay;
    std::vector<engine::Ref<engine::GameObject>> _animals;
    std::vector<int> _animalIds;
    std::vector<std::array<int32_t, 6>*> _accesoryIdsList;
    std::vector<engine::Ref<AnimalController>> _animalControllers;
    int _animalIndex = 0;
    engine::Ref<SwipeInput> _swipe;
    engine::Ref<PinchInOut> _pinch;
    engine::Ref<DressShopping> _shopParent;
    int _lastTargetId = -1;
    float _rotVal = 50.0f;
};

}  // namespace Morvane
