#pragma once
// The generic item menu every item-picking screen derives from (meal, toys, interiors, the three
// shops that sell for in-game money): one icon-grid window (MenuWindow) with its cursor, a row
// of main-menu (category) buttons above it, optional pet status cards and, for the shops, the
// purchase-amount window (Payment) and the preview panel (ShopPreview).
//
// How a derived menu uses it:
//  - fill `_iconParamList` (one T per item, T derived from MenuIconParam), then call Init with
//    the empty-text key, the tab title keys and the tab filter; the window's first tab builds
//    the first list. Shops then make the purchase window (CreatePrefab into `_paymentObj`, its
//    Payment into `_payment`), set the window's UsedPayment and call ShopInit.
//  - replace the virtual operations it needs (the "extension points" below); FinishMode does
//    nothing here, so every derived menu ends itself there (state, sound, closing routine).
//
// The shop flow keeps the back key's handler in step with the state: the window's handler while
// the window has the focus, the purchase window's while it is open, the preview's while the
// preview shows. Every handler ignores calls outside its own state.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/text/TextData.h"
#include "core/AnimationUtil.h"
#include "core/WaitingBehaviour.h"
#include "core/analytics/AnalyticsUserData.h"
#include "engine/Routine.h"
#include "engine/assets/ObjectTree.h"
#include "content/AnimalEnums.h"
#include "ui/menu/MenuContracts.h"
#include "ui/menu/MenuWindowBase.h"

namespace Morvane {

// Moves the rectangle's anchored position to `target`: t grows by the frame time x speed, the
// position follows smoothstep(0, 1, t) from where it was, and at t >= 1 it is the target.
engine::Routine SlideAnchoredPosition(engine::Ref<engine::RectTransform> image, glm::vec2 target, float speed);

// Everything of the generic menu that does not depend on its parameter type.
class MenuCommonBase : public WaitingBehaviour {
public:
    enum class State { CountDown = 0, Parent = 1, Window = 2, Fade = 3, Game = 4, Finish = 5, Result = 6, Preview = 7 };
    static constexpr int kTicketKinds = 3;
    static constexpr int kMaxHeld = 99;  // an item held this often cannot be bought

    // Scene data.
    std::shared_ptr<engine::TemplateAsset> _cursorPrefab;
    engine::Ref<engine::GameObject> _cursorObj;
    std::shared_ptr<engine::TemplateAsset> _menuWindowPrefab;
    engine::Ref<MenuWindow> _menuWindow;
    std::shared_ptr<engine::TemplateAsset> _iconPrefab;
    std::vector<std::shared_ptr<engine::Sprite>> _tabSprites;
    std::vector<std::shared_ptr<engine::Sprite>> _iconSprites;
    std::vector<engine::Ref<engine::GameObject>> _mainMenuButtons;
    std::shared_ptr<engine::TemplateAsset> _petinfoPrefab;
    engine::Ref<engine::GameObject> _petInfoParent;
    engine::Ref<engine::RectTransform> _renderImageLayout;
    float _renderImageMoveSpeed = 2.0f;
    std::shared_ptr<engine::TemplateAsset> _paymentPrefab;
    engine::Ref<ShopPreview> _shopPreview;
    glm::vec2 _renderImageTargetPos{0.0f, 0.0f};

    std::function<void(int, int, bool)> _onChangedTargetId;
    std::function<void()> _onReturnParents;
    std::function<bool(int, int)> _onPurchase;
    std::function<void(int)> _onChangedParent;
    bool _tutorial = false;
    std::vector<std::string> _tabTexts;
    std::string _emptyText;
    State _state = State::Parent;
    State _prevState = State::CountDown;
    int _mainMenuIndex = 0;
    engine::Ref<engine::Animator> _mainMenuButtonsParent;
    engine::Ref<engine::Animator> _menuWindowAnim;
    std::vector<engine::Ref<engine::GameObject>> _fadeAnim;
    engine::Ref<engine::GameObject> _petInfoTemp;
    std::vector<engine::Ref<engine::GameObject>> _petinfo;
    std::vector<std::shared_ptr<AnimalDataAccessor>> _animalData;
    int _petIndex = 0;
    int _petMax = 0;
    std::vector<Animal> PetType;
    int _selectId = 0;
    engine::Ref<engine::GameObject> _paymentObj;
    engine::Ref<Payment> _payment;
    int _money = 0;
    std::array<int, kTicketKinds> _tickets{};
    TicketType _useTicketType = TicketType::House;
    std::vector<std::string> VIEW_BUTTON_TEXTLIST;
    engine::RoutineHandle _renderImageMoveAnimCoroutine;

    // Properties.
    void OnChangedTargetId(std::function<void(int, int, bool)> f) { _onChangedTargetId = std::move(f); }
    void OnReturnParents(std::function<void()> f) { _onReturnParents = std::move(f); }
    void OnPurchase(std::function<bool(int, int)> f) { _onPurchase = std::move(f); }
    void OnChangedParent(std::function<void(int)> f) { _onChangedParent = std::move(f); }
    void Tutorial(bool value) { _tutorial = value; }
    void Money(int value) { _money = value; }
    int Money() const { return _money; }
    void UseTicketType(TicketType type) { _useTicketType = type; }
    int PetMax() const { return _petMax; }
    void PetMax(int n);
    int SelectId() const { return _selectId; }

    void SetTicketCount(int index, int value);
    int GetTicketCount(int index) const;
    void AddTicketCount(int index, int value);

    // ---- Extension points: the derived menus replace these.
    virtual void OnChangeTab(int index) = 0;
    virtual void OnChangeSelect(int id, bool selected) = 0;
    virtual void OnChangedTargetIdBase(int prev_id, int target_id, bool is_new) = 0;
    virtual void ChangeAnimMainMenuButton(int select_index);
    virtual void ChangeFade(AnimationUtil::FadeAnimStates state);
    virtual void ChangeFadeWindow(AnimationUtil::FadeAnimStates state);
    virtual engine::Routine FinishModeCoroutine();
    virtual void SwitchPetInfo(int move_val);
    virtual void PetStatusFillIn(int pet_num, const AnimalDataAccessor* animal_data);
    virtual void FinishMode() {}
    virtual void SwitchPayment(bool active, bool muteSE);
    // The most of an item the player may hold: the purchase-amount window's upper bound, and an
    // item held this often is refused ("Shop_Dialog_AmountMax").
    virtual int PaymentMax(const MenuIconParam& item) const {
        (void)item;
        return kMaxHeld;
    }

    // The shop flow's start on that main-menu button; the food shop's form leaves the preview
    // image where it is (placeRenderImage false).
    void ShopInit(int mainMenuIndex = 0, bool placeRenderImage = true);
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& name) const;
    void MoveMainMenu(int move_val);
    void SetMainMenu(int next_index);
    void ChangeState(State state) {
        _prevState = _state;
        _state = state;
    }
    // An instance of `tree` under `parent` (the menu's own object when none) into `ref_obj`.
    void CreatePrefab(engine::Ref<engine::GameObject>& ref_obj, const std::shared_ptr<engine::TemplateAsset>& tree,
                      engine::GameObject* parent);
    void SelectPetInfo(int pet_index);
    void DispAmount();
    void SetupShopMainMenuButton();
    void SetupShopWindowButton();
    // Wires the item window to this menu, every call guarded by the menu still living: a tapped
    // icon moves the cursor while the window has the focus, the icons' and the decide button's
    // decide run `decide`, the back button runs `back`. With `select_remove`, the window has a
    // remove button: deciding it puts the cursor on the icon it gave up, selecting it runs
    // `select_remove`.
    void SetupWindowButtons(std::function<void()> decide, std::function<void()> back,
                            std::function<void()> select_remove = nullptr);
    void SetupShopPaymentButton();
    void SetupShopPreviewButton();
    void OnShopWindowBackButton();
    void OnShopPaymentBackButton();
    void OnShopPreviewBackButton();
    engine::Routine RenderImageMoveAnim(bool isPreview);

protected:
    // The first item with that id: of the whole list / of GetCurrentIconParamList.
    virtual MenuIconParam* FirstItem(int id) = 0;
    virtual MenuIconParam* FirstCurrentItem(int id) = 0;
    // Steps 2-9 of Init, after the tab filter is stored.
    void InitWindow(const std::string& empty_text_id, const std::vector<std::string>& tab_text_id_list);
    void RefreshPrevious(int prev_id, int target_id, bool always);
    void SetShopBackKey(void (MenuCommonBase::*handler)());
    // The back key's one handler is the open part's: the window's, the purchase window's or the
    // preview's (none in other states). Run after each step of the shop flow, so a shop that
    // replaces SwitchPayment keeps it too.
    void SyncShopBackKey();
    void StartRenderImageMove(bool isPreview);
    void OnDestroy() override;

private:
    void ShopDecide();
    void ShopBuy();
    void OnShopPreviewButton();
    engine::GameObject* Card(int index) const;
};

template <class T>
class MenuCommon : public MenuCommonBase {
    static_assert(std::is_base_of_v<MenuIconParam, T>, "MenuCommon needs a parameter type derived from MenuIconParam");

public:
    using IconList = std::vector<std::shared_ptr<T>>;
    IconList _iconParamList;
    std::function<bool(const T&, int)> _tabFilterFunc;

    void Init(const std::string& empty_text_id, const std::vector<std::string>& tab_text_id_list,
              std::function<bool(const T&, int)> tab_filter_func) {
        _tabFilterFunc = std::move(tab_filter_func);
        InitWindow(empty_text_id, tab_text_id_list);
    }

    // The items that pass the tab's filter, in list order, become the window's list.
    void OnChangeTab(int index) override {
        if (!_menuWindow) return;
        std::vector<MenuIconParamPtr> shown;
        for (const auto& item : _iconParamList)
            if (!_tabFilterFunc || _tabFilterFunc(*item, index)) shown.push_back(item);
        if (shown.empty()) _menuWindow->_emptyDescriptText.clear();
        _menuWindow->ChangeParamList(shown, false);
    }

    // Selecting uses one of the item, deselecting gives it back.
    void OnChangeSelect(int id, bool selected) override {
        ChangeAnimMainMenuButton(_mainMenuIndex);
        MenuIconParam* item = FirstItem(id);
        if (!item) return;
        item->count += selected ? -1 : 1;
        item->selected = selected;
    }

    void OnChangedTargetIdBase(int prev_id, int target_id, bool is_new) override { CursorChanged(prev_id, target_id, is_new, false); }
    // The shops' form: the previous item's icon is refreshed also when the cursor stays on it.
    void OnChangedTargetIdBaseNew(int prev_id, int target_id, bool is_new) { CursorChanged(prev_id, target_id, is_new, true); }

    virtual IconList& GetCurrentIconParamList() { return _iconParamList; }

protected:
    MenuIconParam* FirstItem(int id) override { return First(_iconParamList, id); }
    MenuIconParam* FirstCurrentItem(int id) override { return First(GetCurrentIconParamList(), id); }

private:
    static MenuIconParam* First(const IconList& list, int id) {
        for (const auto& item : list)
            if (item->id == id) return item.get();
        return nullptr;
    }
    void CursorChanged(int prev_id, int target_id, bool is_new, bool shopForm) {
        DispAmount();
        if (_onChangedTargetId) _onChangedTargetId(prev_id, target_id, is_new);
        for (const auto& item : GetCurrentIconParamList())
            if (item->id == prev_id) item->isNew = false;
        RefreshPrevious(prev_id, target_id, shopForm);
    }
};

}  // namespace Morvane
