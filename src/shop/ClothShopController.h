#pragma once
// The clothes shop's menu: the template "UIShopClothes" of package "ui_shop_clothes", whose root
// carries ClothShopController. Six part buttons (dress, skirt, head, glasses, neck, body) over a
// two-layer window: the design layer shows one entry per design of the part's buyable items,
// split into tabs by item type; deciding a design opens the colour layer with that design's
// colours. The colour under the cursor is reported (the shop tries it on the pet); deciding a
// colour opens the purchase-amount window (every item is unique: an owned one is refused with
// "Shop_Dialog_AmountMax"); after a purchase the menu asks whether the pet should wear it now.
//
// NEW marks: a colour loses its mark when the cursor leaves it (or leaves the colour layer from
// it); a design keeps its mark until the cursor has reached the last new colour in it.
// Exactly one back-key handler is registered at a time, that of the current state; none while
// the wear-it question is open.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/WaitingBehaviour.h"
#include "engine/GameObject.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shop/IShopController.h"
#include "ui/menu/LayeredMenuWindow.h"
#include "ui/menu/MenuContracts.h"
#include "ui/menu/MenuWindowBase.h"

namespace Morvane {

class ClothShopController : public WaitingBehaviour, public IShopController {
public:
    enum class Part { Dress = 0, Skirt = 1, Head = 2, Glass = 3, Neck = 4, Body = 5 };
    enum class Layer { SelectGroup = 0, SelectColor = 1, Count = 2 };
    enum class State { Parent = 0, Window = 1, SubWindow = 2, Preview = 3, Game = 4, Dialog = 5, Finish = 6 };
    static constexpr int PART_COUNT = 6;
    static constexpr const char* IDLE_STATE = "ui_menu_group_idle";
    static constexpr const char* COLOR_TITLE = "Clothes_SecondCategory00";
    static constexpr const char* DECIDE_TEXT = "MenuWindow_Decide_ShopClothes";
    static constexpr const char* EMPTY_TEXT = "SubmenuWindow_DoNotDispItem";
    static constexpr const char* ASK_EQUIP_TEXT = "ClothesShop_AskEquip";
    static constexpr const char* AMOUNT_MAX_TEXT = "Shop_Dialog_AmountMax";
    static constexpr const char* SOLD_OUT_TEXT = "Shop_SoldOut";

    struct ClothIconParamBase : MenuIconParam {
        bool used = false;  // always false in the shop
        bool colorLayer = false;
    };
    struct ClothIconParam : ClothIconParamBase {
        std::string group;
    };
    struct ClothGroupIconParam : ClothIconParamBase {
        Part part = Part::Dress;
        int typeIndex = 0;
        std::string group;
    };
    using ColorList = std::vector<std::shared_ptr<ClothIconParam>>;
    using GroupList = std::vector<std::shared_ptr<ClothGroupIconParam>>;

    // ---- set in the template
    std::shared_ptr<engine::TemplateAsset> _menuWindowTemplate;     // the design layer (a MenuWindow)
    std::shared_ptr<engine::TemplateAsset> _subMenuWindowTemplate;  // the colour layer
    std::shared_ptr<engine::TemplateAsset> _cursorTemplate;
    std::shared_ptr<engine::TemplateAsset> _iconTemplate;  // one ClothShopIcon
    std::shared_ptr<engine::TemplateAsset> _paymentTemplate;
    std::vector<engine::Ref<engine::GameObject>> _mainMenuButtons;
    std::vector<engine::Ref<engine::GameObject>> _fadeAnim;
    engine::Ref<ShopPreview> _shopPreview;
    engine::Ref<engine::RectTransform> _renderImageLayout;
    float _renderImageMoveSpeed = 2.0f;
    std::vector<std::shared_ptr<engine::Sprite>> _multiSprites;  // every item and design icon image
    std::vector<std::shared_ptr<engine::Sprite>> _dressTabSprites, _skirtTabSprites, _headTabSprites, _glassTabSprites,
        _neckTabSprites, _bodyTabSprites;
    engine::Ref<engine::GameObject> _cameraInputObj;  // carries the SwipeInput and PinchInOut the shop reads
    std::vector<glm::vec3> _cameraPosition;           // the preview camera's position per breed index

    // ---- IShopController
    void OnChangedTargetId(std::function<void(int, int, bool)> f) override { _onChangedTargetId = std::move(f); }
    void OnReturnParents(std::function<void()> f) override { _onReturnParents = std::move(f); }
    void OnChangedParent(std::function<void(int)> f) override { _onChangedParent = std::move(f); }
    void OnPurchase(std::function<bool(int, int)> f) override { _onPurchase = std::move(f); }
    void UseTicketType(TicketType type) override { _useTicketType = type; }
    void Money(int value) override { _money = value; }
    void SetTicketCount(int index, int value) override;
    void OnStarted(std::function<void()> f) override { _onStarted = std::move(f); }
    void OnStartFinish(std::function<void()> f) override { _onFinished = std::move(f); }
    void Tutorial(bool value) override { _tutorial = value; }

    void OnChangedGroupId(std::function<void()> f) { _onChangedGroupId = std::move(f); }
    void OnEquip(std::function<void(int)> f) { _onEquip = std::move(f); }
    int SelectId() const { return _selectId; }
    int Money() const { return _money; }
    State CurrentState() const { return _state; }
    int GetTicketCount(int index) const;
    void AddTicketCount(int index, int value);

    // ---- the menu's steps (the buttons and windows call these; each acts only in its own state)
    void OnChangeTab(int index);
    void OnChangeSelect(int id, bool selected);
    void OnChangeLayer(int layer);
    void OnChangedTargetGroupBase(int prev_id, int target_id, bool is_new);
    void OnChangedTargetIdBase(int prev_id, int target_id, bool is_new);
    void OnChangeAmount(int id) { (void)id; }
    void OnMainMenuButton(int part);
    void OnDecideGroup();
    void OnDecideColor();
    void OnBackColor();
    void SwitchPayment(bool active, bool mute);
    void OnBuy();
    void OnPaymentBack();
    void OnPreviewButton();
    void OnPreviewBackButton();
    void OnCloseButton();

    // ---- read by the shop and the tests
    int layer() const { return static_cast<int>(_layer); }
    int mainMenuIndex() const { return static_cast<int>(_mainMenuIndex); }
    const std::string& selectedGroup() const { return _selectedGroup; }
    MenuWindow* tabWindow() const { return _tabWindow.get(); }
    MenuWindowBase* subWindow() const { return _subWindow.get(); }
    Payment* payment() const { return _payment.get(); }
    const ColorList& ColorsOf(Part part) const { return _colorLists[static_cast<size_t>(part)]; }
    const GroupList& groupIcons() const { return _groupIconParamList; }

    static void RegisterTypes();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BuildLists();
    void BuildWindows();
    void BindButtons();
    const std::vector<std::shared_ptr<engine::Sprite>>& TabSprites(Part part) const;
    std::shared_ptr<engine::Sprite> GetIconSprite(const std::string& name) const;
    ClothIconParam* FindColor(int id);
    ClothGroupIconParam* FindGroup(Part part, const std::string& group);
    void ShowPart(Part part);
    void AskEquip(int id);
    void SetBackKey(void (ClothShopController::*handler)());
    void StartRenderImageMove(bool to_preview);
    engine::Routine FinishModeCoroutine();

    std::function<void()> _onChangedGroupId;
    std::function<void(int, int, bool)> _onChangedTargetId;
    std::function<void()> _onReturnParents;
    std::function<bool(int, int)> _onPurchase;
    std::function<void(int)> _onEquip;
    std::function<void(int)> _onChangedParent;
    std::function<void()> _onStarted;
    std::function<void()> _onFinished;
    bool _tutorial = false;

    std::unique_ptr<LayeredMenuWindow> _layeredWindow;
    engine::Ref<MenuWindow> _tabWindow;
    engine::Ref<engine::GameObject> _menuWindowObj;
    engine::Ref<MenuWindowBase> _subWindow;
    engine::Ref<engine::GameObject> _cursorObj;
    engine::Ref<engine::GameObject> _paymentObj;
    engine::Ref<Payment> _payment;
    engine::Ref<engine::GameObject> _buttonsParent;

    std::array<ColorList, PART_COUNT> _colorLists;
    GroupList _groupIconParamList;
    std::array<std::vector<std::string>, PART_COUNT> _windowTitlesList;
    std::map<std::string, std::shared_ptr<engine::Sprite>> _cacheSprites;

    State _state = State::Parent;
    Layer _layer = Layer::SelectGroup;
    Part _mainMenuIndex = Part::Dress;
    int _tabIndex = 0;
    std::string _selectedGroup;
    int _prevTargetId = MenuWindowBase::NON_SELECTED_ID;
    std::array<int, PART_COUNT> _selectedIds{-1, -1, -1, -1, -1, -1};
    int _selectId = MenuWindowBase::NON_SELECTED_ID;
    int _money = 0;
    std::array<int, 3> _tickets{};
    TicketType _useTicketType = TicketType::Dress;
    glm::vec2 _renderImageHome{0.0f};
    engine::RoutineHandle _renderImageMove;
};

// One icon of the clothes shop: the picture, the NEW mark, the price with its coin or dress
// ticket, or "Shop_SoldOut" once owned; a design shows neither price nor sold-out text.
class ClothShopIcon : public engine::Behaviour, public IMenuIcon {
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::GameObject> _check;  // the NEW mark
    engine::Ref<engine::Image> _payType;
    std::shared_ptr<engine::Sprite> _pointSprite;
    std::vector<std::shared_ptr<engine::Sprite>> _ticketSprite;  // by TicketType
    engine::Ref<engine::GameObject> _priceObj;
    engine::Ref<engine::Text> _price;
    engine::Ref<engine::Text> _soldOutText;
    engine::Ref<engine::Animator> _animator;

    engine::RectTransform* transform() override;
    engine::Animator* GetAnimator() override { return _animator.get(); }
    void SetParam(const MenuIconParam& param, bool remove_check) override;

protected:
    void Awake() override;
};

}  // namespace Morvane
