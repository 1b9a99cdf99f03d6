#pragma once
// The state machine every shop runs on: Loading (the shop's UI and the money display), Tutorial
// (the first-visit shop message, once across all shops), Shop. It wires the menu through
// IShopController, shows the item under the cursor in the 3D preview, clears an item's new mark
// when the cursor reaches it, and carries out purchases against the player record.
//
// The purchase rule (OnPurchaseImpl): a negative count or price, a pay type other than points or
// tickets, too little money, an item without a record, or an amount that would take the owned
// count past its cap is refused and changes nothing; money equal to the total is enough. Only
// after the item has been added is the money taken.
//
// The handlers live in the untemplated ShoppingFSMBase, so every shop shares one state table;
// ShoppingBaseFSM<T, U> adds the item records T and the menu U.
#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/GameTypes.h"
#include "content/MultiLoader.h"
#include "core/EventNotifier.h"
#include "core/FSM.h"
#include "core/ObjectManage.h"
#include "core/WaitingBehaviour.h"
#include "core/analytics/AnalyticsUtility.h"
#include "save/ItemSaveData.h"
#include "shop/IShopController.h"
#include "shop/ShopOverrideDisplay.h"
#include "ui/menu/MenuContracts.h"

namespace Morvane {

enum class ShopState { Loading = 0, Tutorial = 1, Shop = 2 };

template <>
struct FSMStates<ShopState> {
    static constexpr std::array Members{FSM_STATE(ShopState, Loading), FSM_STATE(ShopState, Tutorial),
                                        FSM_STATE(ShopState, Shop)};
};

class ShoppingFSMBase : public FSM<ShopState> {
public:
    using State = ShopState;
    static constexpr const char* MONEY_BUNDLE_NAME = "ui_money_all";
    static constexpr const char* MONEY_ASSET_NAME = "UI_money_all";
    static constexpr const char* RENDER_IMAGE_NAME = "AnimalRenderImage";

    virtual ~ShoppingFSMBase();
    static std::vector<FSMHandler<ShoppingFSMBase>> FSMHandlers();

    // State handlers.
    virtual void InitLoading();
    void ExecLoading() {}
    void InitTutorial();
    void ExecTutorial() {}
    virtual void ExecShop() {}

    virtual void Terminate();
    virtual void LoadAppendData(MultiLoader& multiLoader) { (void)multiLoader; }
    virtual void OnPurchased() {}

    void OnClosedUI(const std::any& arg);
    void OnReturnParents();
    bool OnPurchaseImpl(int item_id, int count, PaymantType payType, int price, const std::function<bool()>& addItem);

    ShopOverrideDisplay* GetShopOverrideDisplay() const { return _overrideDisplay.get(); }
    MoneyWindow* GetMoneyWindow() const { return _moneyWindow.get(); }
    void OnLoadedResources(std::function<void()> callback) { _onLoadedResources = std::move(callback); }
    State CurrentState() const { return static_cast<State>(StateInt()); }
    bool IsTerminated() const { return _life == nullptr; }

protected:
    ShoppingFSMBase(WaitingBehaviour* parent, engine::Camera* srcCamera, TicketType ticketType, std::string uiBundleName,
                    std::string uiAssetName, std::function<void()> onFinished, EventNotifier::Type closeEvent,
                    std::shared_ptr<ShopOverrideDisplay> overrideDisplay);

    // The menu side, supplied by ShoppingBaseFSM<T, U>.
    virtual IShopController* ShopController() const = 0;
    virtual void TakeController(engine::GameObject* ui) = 0;
    virtual void BindStartedController() = 0;
    // The shop kind's purchase event; the clothes and toy shops add their selected category.
    virtual void SendPurchaseEvent(int item_id, int count) = 0;

    std::weak_ptr<int> Life() const { return _life; }
    // A callable that does nothing once the machine has been terminated or destroyed.
    template <class F>
    auto WhileAlive(F f) {
        return [life = std::weak_ptr<int>(_life), f = std::move(f)](auto&&... args) {
            if (!life.expired()) f(std::forward<decltype(args)>(args)...);
        };
    }

    TicketType _ticketType;
    std::string _uiBundleName;
    std::string _uiAssetName;
    EventNotifier::Type _closeEvent;
    engine::Ref<MoneyWindow> _moneyWindow;
    std::function<void()> _onFinished;
    ObjectManage _objMng;
    std::shared_ptr<ShopOverrideDisplay> _overrideDisplay;
    std::function<void()> _onLoadedResources;

    // The loading join's end: builds the UI and the money display and picks the next state.
    void OnLoaded(const std::shared_ptr<engine::TemplateAsset>& ui, const std::shared_ptr<engine::TemplateAsset>& money);

private:
    void OnStartFinish();

    std::shared_ptr<int> _life = std::make_shared<int>(0);  // reset by Terminate
    EventNotifier::WeakDelegate _closeListener;
};

template <class T, class U>
class ShoppingBaseFSM : public ShoppingFSMBase {
    static_assert(std::is_base_of_v<IIdData, T> && std::is_base_of_v<IShopData, T>,
                  "a shop sells records with an id and a capped count");
    static_assert(std::is_base_of_v<IShopController, U>, "a shop's menu implements IShopController");

public:
    using DelegateGetDataList = std::function<std::span<const T>()>;
    using DelegateActionRef = std::function<void(T& data)>;
    using DelegateActionRefInt = std::function<void(T& data, int count)>;

    ShoppingBaseFSM(WaitingBehaviour* parent, engine::Camera* srcCamera, DelegateGetDataList getDataList,
                    DelegateActionRef setData, TicketType ticketType, std::string uiBundleName, std::string uiAssetName,
                    std::function<void()> onFinished, EventNotifier::Type closeEvent,
                    std::shared_ptr<ShopOverrideDisplay> overrideDisplay = nullptr)
        : ShoppingFSMBase(parent, srcCamera, ticketType, std::move(uiBundleName), std::move(uiAssetName),
                          std::move(onFinished), closeEvent, std::move(overrideDisplay)),
          _getDataList(std::move(getDataList)),
          _setData(std::move(setData)) {}

    U* Controller() const { return _controller.get(); }
    void GetDataList(DelegateGetDataList f) { _getDataList = std::move(f); }
    void SetData(DelegateActionRef f) { _setData = std::move(f); }
    void SetPurchasedData(DelegateActionRefInt f) { _setPurchasedData = std::move(f); }

    // The preview's object, camera and position assets of an item; false when it has none.
    virtual bool GetResouceNames(int id, std::string& asset_name, std::string& camera_name,
                                 std::string& position_name) = 0;
    virtual void OnStartedController(U* controller) { (void)controller; }
    virtual void GetPaymentTypePrice(int id, PaymantType& type, int& price) = 0;

    virtual void OnChangedTargetId(int prev_id, int target_id, bool is_new) {
        (void)prev_id;
        std::string asset, camera, position;
        if (GetResouceNames(target_id, asset, camera, position))
            _overrideDisplay->Disp3DObject(target_id, asset, camera, position);
        else
            _overrideDisplay->HideObject();
        if (is_new) ClearNewFlag(target_id);
    }

    virtual bool OnPurchase(int item_id, int count) {
        PaymantType type = PaymantType::NonBuyable;
        int price = -1;
        GetPaymentTypePrice(item_id, type, price);
        return OnPurchaseImpl(item_id, count, type, price, [this, item_id, count] { return AddItem(item_id, count); });
    }

    void ClearNewFlag(int target_id) {
        const T* found = Find(target_id);
        if (!found || !_setData) return;
        T copy = *found;
        copy.FlagOff(ItemFlags::IsNew);
        _setData(copy);
    }

    // Refused (false) when the item has no record or the amount would pass the owned cap.
    bool AddItem(int item_id, int count) {
        const T* found = Find(item_id);
        if (!found) return false;
        if (static_cast<long long>(found->GetCount()) + count > found->CountCap()) return false;
        T copy = *found;
        copy.AddCount(count);
        if (_setPurchasedData)
            _setPurchasedData(copy, count);
        else if (_setData)
            _setData(copy);
        return true;
    }

protected:
    IShopController* ShopController() const override { return _controller.get(); }
    void TakeController(engine::GameObject* ui) override { _controller = engine::Ref<U>(ui ? ui->GetComponent<U>() : nullptr); }
    void BindStartedController() override {
        if (!_controller) return;
        _controller->OnChangedTargetId(WhileAlive([this](int prev, int target, bool is_new) { OnChangedTargetId(prev, target, is_new); }));
        _controller->OnReturnParents(WhileAlive([this] { OnReturnParents(); }));
        _controller->OnPurchase([life = Life(), this](int id, int count) {
            return !life.expired() && OnPurchase(id, count);
        });
        OnStartedController(_controller.get());
    }
    void SendPurchaseEvent(int item_id, int count) override {
        if constexpr (std::is_same_v<T, FoodSaveData>)
            AnalyticsUtility::EventFoodShopBuy(item_id, count);
        else if constexpr (std::is_same_v<T, AccesorySaveData>)
            AnalyticsUtility::EventClothShopBuy(PurchaseCategory(), item_id, count);
        else if constexpr (std::is_same_v<T, ToySaveData>)
            AnalyticsUtility::EventToyShopBuy(PurchaseCategory(), item_id, count);
        else if constexpr (std::is_same_v<T, InteriorSaveData>)
            AnalyticsUtility::EventInteriorShopBuy(item_id, count);
    }
    // The clothes part or toy type selected, for the clothes and toy shops' purchase event.
    virtual int PurchaseCategory() const { return 0; }

    engine::Ref<U> _controller;
    DelegateGetDataList _getDataList;
    DelegateActionRef _setData;
    DelegateActionRefInt _setPurchasedData;

private:
    const T* Find(int id) const {
        if (!_getDataList) return nullptr;
        for (const T& item : _getDataList())
            if (item.GetId() == id) return &item;
        return nullptr;
    }
};

}  // namespace Morvane
