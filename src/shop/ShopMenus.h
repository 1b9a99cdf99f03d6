#pragma once
// The food, toy and interior shops' menus: the kit's item menu (MenuCommon) in its shop form,
// answering the shop machine's IShopController. Each lists the buyable records of the player's
// lists (in stored order) with their owned count, NEW mark, price and means of payment; a decide
// opens the purchase-amount window (refused with "Shop_Dialog_AmountMax" at the item's limit),
// every cursor move and purchase goes to the machine, and leaving raises the shop's close event
// once its fade-out has begun.
//
// The rules that differ per shop:
//  - food: tabs all / chicken / beef / fish / mix, always only the foods of the animal of the
//    main-menu button (the menu opens on button 1, the cat);
//  - toys: tabs all / thrown / feather / disc (never filled); the ids handed to the machine are
//    positions in the menu's list, which the machine turns into master ids (IconParamList);
//  - interiors: tabs all / rest / exercise / toys / small, never the dogs' pieces; a small piece is
//    sold out once owned, any other at four.
// The NEW mark goes off when the cursor leaves an item (the machine clears the saved flag when the
// cursor arrives).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/AnimalEnums.h"
#include "content/master/ItemParams.h"
#include "content/master/RoomParams.h"
#include "core/EventNotifier.h"
#include "shop/IShopController.h"
#include "ui/menu/MenuCommon.h"

namespace Morvane {

// The shop form shared by the three menus: the contract's setters, the start, the cursor rule and
// the closing. Self supplies BuildList, the tab texts and filter, and the close event.
template <class P>
class ShopMenu : public MenuCommon<P>, public IShopController {
public:
    using State = MenuCommonBase::State;

    void OnChangedTargetId(std::function<void(int, int, bool)> f) override { MenuCommonBase::OnChangedTargetId(std::move(f)); }
    void OnReturnParents(std::function<void()> f) override { MenuCommonBase::OnReturnParents(std::move(f)); }
    void OnChangedParent(std::function<void(int)> f) override { MenuCommonBase::OnChangedParent(std::move(f)); }
    void OnPurchase(std::function<bool(int, int)> f) override { MenuCommonBase::OnPurchase(std::move(f)); }
    void UseTicketType(TicketType type) override { MenuCommonBase::UseTicketType(type); }
    void Money(int value) override { MenuCommonBase::Money(value); }
    void SetTicketCount(int index, int value) override { MenuCommonBase::SetTicketCount(index, value); }
    void Tutorial(bool value) override { MenuCommonBase::Tutorial(value); }
    void OnStarted(std::function<void()> f) override { _onStarted = std::move(f); }
    void OnStartFinish(std::function<void()> f) override { _onFinished = std::move(f); }

    State CurrentState() const { return this->_state; }
    int PrevId() const { return _prevId; }

    // Counts do not change on a decide; only the main-menu button stays highlighted.
    void OnChangeSelect(int id, bool selected) override {
        (void)id;
        (void)selected;
        this->ChangeAnimMainMenuButton(this->_mainMenuIndex);
    }
    // The window's previous id is not used: the menu's own last target is.
    void OnChangedTargetIdBase(int prev_id, int target_id, bool is_new) override {
        (void)prev_id;
        this->OnChangedTargetIdBaseNew(_prevId, target_id, is_new);
        _prevId = target_id;
    }
    void FinishMode() override {
        this->ChangeState(State::Finish);
        PlayMenuSE("cancel");
        this->StartRoutine(this->FinishModeCoroutine());
    }

protected:
    virtual void BuildList() = 0;
    virtual const std::vector<std::string>& TabTexts() const = 0;
    virtual bool TabFilter(const P& item, int tab) const = 0;
    virtual EventNotifier::Type CloseEvent() const = 0;
    // After the amount window and the fades: the shop's own opening (ShopInit by default).
    virtual void OpenWindow() { this->ShopInit(); }

    void Start() override {
        BuildList();
        this->Init("SubmenuWindow_DoNotDispItem", TabTexts(), [this](const P& item, int tab) { return TabFilter(item, tab); });
        using Fade = AnimationUtil::FadeAnimStates;
        this->ChangeFadeWindow(Fade::Init);
        if (this->_mainMenuButtonsParent) {
            AnimationUtil::ChangeFadeAnim(this->_mainMenuButtonsParent.get(), Fade::Init);
            AnimationUtil::ChangeFadeAnim(this->_mainMenuButtonsParent.get(), Fade::FadeIn);
        }
        if (!this->_mainMenuButtons.empty())
            AnimationUtil::ChangeButtonAnim(this->_mainMenuButtons[0].get(), AnimationUtil::ButtonAnimStates::Normal);
        this->CreatePrefab(this->_paymentObj, this->_paymentPrefab, nullptr);
        this->_payment = engine::Ref<Payment>(this->_paymentObj ? this->_paymentObj->template GetComponent<Payment>() : nullptr);
        if (this->_paymentObj) AnimationUtil::ChangeFadeAnim(this->_paymentObj.get(), Fade::Init);
        for (const auto& o : this->_fadeAnim) {
            auto* anim = o ? o->template GetComponent<engine::Animator>() : nullptr;
            if (anim && anim->GetCurrentAnimatorStateInfo(0).IsName("ui_menu_group_idle"))
                AnimationUtil::ChangeFadeAnim(o.get(), Fade::Init);
            if (o) AnimationUtil::ChangeFadeAnim(o.get(), Fade::FadeIn);
        }
        if (this->_menuWindow) {
            this->_menuWindow->UsedPayment = true;
            this->_menuWindow->DecideClip("");
        }
        if (_onStarted) _onStarted();
        OpenWindow();
    }

    engine::Routine FinishModeCoroutine() override {
        using Fade = AnimationUtil::FadeAnimStates;
        if (_onFinished) _onFinished();
        this->ChangeFade(Fade::FadeOut);
        for (const auto& o : this->_fadeAnim)
            if (o) AnimationUtil::ChangeFadeAnim(o.get(), Fade::FadeOut);
        engine::Ref<engine::Animator> group = this->_mainMenuButtonsParent;
        while (group && group->GetCurrentAnimatorStateInfo(0).IsName("ui_menu_group_idle")) co_await engine::NextFrame();
        EventNotifier::Notify(CloseEvent());
        engine::Log::Info("ModeFinish");
    }

    // The common fields of one icon parameter from a record and its master row.
    template <class Record, class Row>
    void Fill(P& p, const Record& record, const Row& row, const std::string& spriteName) const {
        p.count = record.count;
        p.isNew = record.IsNew();
        p.price = row.price;
        p.paytype = row.payType;
        p.sortPrio = row.sortPrio;
        p.name = row.name;
        p.description = row.description;
        p.sprite = this->GetSprite(spriteName);
    }

    std::function<void()> _onStarted;
    std::function<void()> _onFinished;
    int _prevId = -1;
};

// ---- food

struct FoodShopIconParam : MenuIconParam {
    FoodMaterialType material = FoodMaterialType::Chicken;
    Animal target = Animal::Cat;
};

class FoodShopController : public ShopMenu<FoodShopIconParam> {
public:
    using FoodShopIconParam = Morvane::FoodShopIconParam;
    static const std::vector<std::string> TAB_TEXT_ID_LIST;
    static constexpr int FIRST_MAIN_MENU_INDEX = 1;  // the cat's foods


protected:
    void BuildList() override;
    const std::vector<std::string>& TabTexts() const override { return TAB_TEXT_ID_LIST; }
    bool TabFilter(const FoodShopIconParam& item, int tab) const override;
    EventNotifier::Type CloseEvent() const override { return EventNotifier::Type::UI_OnOutFoodShopUI; }
    void OpenWindow() override;
};

// ---- toys

struct ToyShopIconParam : MenuIconParam {
    enum class ToyType { Throw = 0, Feather = 1, Disc = 2 };
    int masterID = 0;
    ToyFeature toyfeature = ToyFeature::Simple;
    DiscType disctype = DiscType::Short;
    Animal target = Animal::Dog;
    ToyType toytype = ToyType::Throw;
};

class ToyShopController : public ShopMenu<ToyShopIconParam> {
public:
    using ToyShopIconParam = Morvane::ToyShopIconParam;
    using ToyType = ToyShopIconParam::ToyType;
    static const std::vector<std::string> TAB_TEXT_ID_LIST;

    std::function<void(int)> OnChangeTabAction;

    // The whole list in list-id order: entry [id] is the item the menu calls id.
    const IconList& IconParamList() const { return _iconParamList; }
    void OnChangeTab(int index) override;
    // Lays the active main-menu buttons out in one row, 200 apart and centred.
    void ReArrangement();


protected:
    void BuildList() override;
    const std::vector<std::string>& TabTexts() const override { return TAB_TEXT_ID_LIST; }
    bool TabFilter(const ToyShopIconParam& item, int tab) const override;
    EventNotifier::Type CloseEvent() const override { return EventNotifier::Type::UI_OnOutToyShopUI; }
    void OpenWindow() override;
};

// ---- interiors

struct InteriorShopIconParam : MenuIconParam {
    InteriorType type = InteriorType::Exercise;
    Animal targetAnimal = Animal::Cat;
    int max = 4;
};

class InteriorShopController : public ShopMenu<InteriorShopIconParam> {
public:
    using InteriorShopIconParam = Morvane::InteriorShopIconParam;
    static const std::vector<std::string> TAB_TEXT_ID_LIST;
    static constexpr int SMALL_MAX = 1;
    static constexpr int OTHER_MAX = 4;


protected:
    void BuildList() override;
    const std::vector<std::string>& TabTexts() const override { return TAB_TEXT_ID_LIST; }
    bool TabFilter(const InteriorShopIconParam& item, int tab) const override;
    EventNotifier::Type CloseEvent() const override { return EventNotifier::Type::UI_OnOutInteriorShopUI; }
    int PaymentMax(const MenuIconParam& item) const override;
};

// ---- icons

// A shop's grid icon: picture, NEW mark, price with its coin or ticket, owned count ("x3").
class ShopIcon : public engine::Behaviour, public IMenuIcon {
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::GameObject> _check;
    engine::Ref<engine::Image> _payType;
    std::shared_ptr<engine::Sprite> _pointSprite;
    std::vector<std::shared_ptr<engine::Sprite>> _ticketSprite;  // by TicketType
    engine::Ref<engine::Text> _price;
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Animator> _animator;

    engine::RectTransform* transform() override;
    engine::Animator* GetAnimator() override { return _animator.get(); }
    void SetParam(const MenuIconParam& param, bool remove_check) override;

protected:
    virtual TicketType IconTicketType() const { return TicketType::Pet; }
};

class FoodShopIcon : public ShopIcon {};
class ToyShopIcon : public ShopIcon {};

class InteriorShopIcon : public ShopIcon {
public:
    static constexpr const char* SOLD_OUT_TEXT_ID = "Shop_SoldOut";
    engine::Ref<engine::Text> _soldOutText;

    void SetParam(const MenuIconParam& param, bool remove_check) override;

protected:
    void Awake() override;
    TicketType IconTicketType() const override { return TicketType::House; }
};

// Registers the three menus and their icons by name.
void RegisterShopMenuTypes();

}  // namespace Morvane
