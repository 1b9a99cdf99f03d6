#pragma once
// The food, toy and interior shops' machines over ShoppingBaseFSM: which player list and master
// rows they read, their UI, ticket kind, close event, preview assets and prices. Each clears its
// own shop's notice mark on the room menu when it is made.
//
// The toy shop's menu hands over positions in its list; the machine turns them into the master id
// and toy type of that entry (an id outside the list is refused), reads and stores the list of
// that type, and gives the first copy of a toy the master row's durability.
#include <functional>
#include <string>

#include "shop/ShopMenus.h"
#include "shop/ShoppingBaseFSM.h"

namespace Morvane {

class FoodShoppingFSM : public ShoppingBaseFSM<FoodSaveData, FoodShopController> {
public:
    FoodShoppingFSM(WaitingBehaviour* parent, engine::Camera* srcCamera, std::function<void()> onFinished);

    void RotSpeed(float speed);
    bool GetResouceNames(int id, std::string& asset_name, std::string& camera_name, std::string& position_name) override;
    void GetPaymentTypePrice(int id, PaymantType& type, int& price) override;
};

class ToyShoppingFSM : public ShoppingBaseFSM<ToySaveData, ToyShopController> {
public:
    using ToyType = ToyShopController::ToyType;
    static inline const glm::vec3 FEATHER_ROT_OFFSET{0.0f, 0.0f, -0.135f};
    static inline const glm::vec3 OTHERS_ROT_OFFSET{0.0f, 0.0f, 0.0f};

    ToyShoppingFSM(WaitingBehaviour* parent, engine::Camera* srcCamera, std::function<void()> onFinished);

    ToyType SelectType() const { return _selectType; }
    void OnStartedController(ToyShopController* controller) override;
    void OnChangedParent(int index);
    // The menu's entry with that list id; null outside the list.
    const ToyShopIconParam* GetIconParam(int listId) const;
    void OnChangedTargetId(int prev_id, int target_id, bool is_new) override;
    bool OnPurchase(int item_id, int count) override;
    bool GetResouceNames(int id, std::string& asset_name, std::string& camera_name, std::string& position_name) override;
    void GetPaymentTypePrice(int id, PaymantType& type, int& price) override;
    void SetToyData(ToySaveData& data);
    void SetPurchasedToyData(ToySaveData& data, int count);
    std::span<const ToySaveData> GetToyDataList() const;
    void OnPurchased() override;

protected:
    int PurchaseCategory() const override { return static_cast<int>(_selectType); }

private:
    void SelectType(ToyType type);

    ToyType _selectType = ToyType::Throw;
};

class InteriorShoppingFSM : public ShoppingBaseFSM<InteriorSaveData, InteriorShopController> {
public:
    InteriorShoppingFSM(WaitingBehaviour* parent, engine::Camera* srcCamera, std::function<void()> onFinished);

    // The design without a trailing "_v", then without a trailing "Dog" or "Cat".
    static std::string ShortDesign(const std::string& design);
    bool GetResouceNames(int id, std::string& asset_name, std::string& camera_name, std::string& position_name) override;
    void GetPaymentTypePrice(int id, PaymantType& type, int& price) override;
};

}  // namespace Morvane
