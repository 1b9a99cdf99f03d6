// The shop state machine over a test menu: the purchase rule and the caps, the first-visit
// tutorial across shops, the cursor's preview and new-mark handling, and closing.
#include <gtest/gtest.h>

#include <map>

#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "save/UserData.h"
#include "shop/ShoppingBaseFSM.h"
#include "support/ShippedContent.h"
#include "ui/UICommon.h"
#include "ui/UITouchEffectManager.h"
#include "ui/menu/MenuTypes.h"

using namespace Morvane;
using engine::AudioPlayLog;

namespace {

// Records what the machine tells it; reports its start on its first frame like the real menus.
class TestShopMenu : public engine::Behaviour, public IShopController {
public:
    // The machine hands these over while the menu is set up, and the tests call them to act as the
    // player would. Calling an empty std::function throws, so the tests assert purchase and
    // changedTarget before using them.
    std::function<void(int, int, bool)> changedTarget;
    std::function<void()> returnParents, started, startFinish;
    std::function<bool(int, int)> purchase;
    TicketType ticketType = TicketType::House;
    // Each call is appended instead of overwriting the last value, so a refused purchase shows up
    // as an empty list and a repeated update as an extra entry.
    std::vector<int> moneyShown;
    std::vector<std::pair<int, int>> ticketsShown;
    std::vector<bool> tutorial;

    void OnChangedTargetId(std::function<void(int, int, bool)> f) override { changedTarget = std::move(f); }
    void OnReturnParents(std::function<void()> f) override { returnParents = std::move(f); }
    void OnChangedParent(std::function<void(int)>) override {}
    void OnPurchase(std::function<bool(int, int)> f) override { purchase = std::move(f); }
    void UseTicketType(TicketType type) override { ticketType = type; }
    void Money(int value) override { moneyShown.push_back(value); }
    void SetTicketCount(int index, int value) override { ticketsShown.emplace_back(index, value); }
    void OnStarted(std::function<void()> f) override { started = std::move(f); }
    void OnStartFinish(std::function<void()> f) override { startFinish = std::move(f); }
    void Tutorial(bool value) override { tutorial.push_back(value); }

protected:
    // Runs on the first engine tick after the menu is created, which is why Open ticks the engine
    // between its two updates. The check covers a menu that was given no handler.
    void Start() override {
        if (started) started();
    }
};

nlohmann::json Text(const std::string& name) { return {{"name", name}, {"components", {{{"type", "Text"}}}}}; }

// A food shop whose items are paid as `prices` gives; items 1..9 have a preview.
class TestFoodShop : public ShoppingBaseFSM<FoodSaveData, TestShopMenu> {
public:
    // An id missing from this map counts as not buyable with a price of -1, so a test only lists
    // what it wants to sell.
    std::map<int, std::pair<PaymantType, int>> prices;
    int purchased = 0;

    using ShoppingBaseFSM::ShoppingBaseFSM;

    // The shop's templates are built here instead of loaded: the join's end is the same.
    void InitLoading() override {
        // The UIAdaptiveScreen child is what the money window ends up under, as the closing test
        // checks, and the RawImage is there for the preview, which the cursor test expects to
        // find.
        auto ui = std::make_shared<engine::TemplateAsset>(
            "Shop", nlohmann::json{{"name", "Shop"},
                                   {"components", {{{"type", "TestShopMenu"}}}},
                                   {"children",
                                    {{{"name", "Screen"},
                                      {"components", {{{"type", "UIAdaptiveScreen"}}}},
                                      {"children", {{{"name", "AnimalRenderImage"}, {"components", {{{"type", "RawImage"}}}}}}}}}}});
        // Each $ref names one of the Text children below, so the names on both sides must match.
        // Ticket03Text is the label the purchase test reads for Pet tickets.
        auto money = std::make_shared<engine::TemplateAsset>(
            "Money", nlohmann::json{{"name", "Money"},
                                    {"components",
                                     {{{"type", "MoneyWindow"},
                                       {"fields",
                                        {{"MoneyText", {{"$ref", "M"}}},
                                         {"Ticket01Text", {{"$ref", "T1"}}},
                                         {"Ticket02Text", {{"$ref", "T2"}}},
                                         {"Ticket03Text", {{"$ref", "T3"}}}}}}}},
                                    {"children", {Text("M"), Text("T1"), Text("T2"), Text("T3")}}});
        // Called directly, so the interface is already built when the first Update returns.
        OnLoaded(ui, money);
    }
    bool GetResouceNames(int id, std::string& asset, std::string& camera, std::string& position) override {
        // Ids outside the range return false and leave the three strings untouched. Food 12 in the
        // cursor test relies on this to have a record but no preview.
        if (id < 1 || id > 9) return false;
        asset = "obj_" + std::to_string(id);
        camera = "cam_" + std::to_string(id);
        position = "pos_" + std::to_string(id);
        return true;
    }
    void GetPaymentTypePrice(int id, PaymantType& type, int& price) override {
        auto it = prices.find(id);
        type = it == prices.end() ? PaymantType::NonBuyable : it->second.first;
        price = it == prices.end() ? -1 : it->second.second;
    }
    void OnPurchased() override { ++purchased; }
};

class ShopFSM : public ::testing::Test {
protected:
    std::shared_ptr<AudioSettingSO> audio;
    // The shop gets this list by reference through a getter, so it sees later changes. Tests fill
    // it before Open.
    std::vector<FoodSaveData> foods;
    int finished = 0;
    int saves = 0;

    void SetUp() override {
        // The types must be registered before a template naming them is instantiated, since
        // components are created from their type strings.
        UICommon::RegisterTypes();
        RegisterMenuTypes();
        engine::ComponentRegistry::Register<TestShopMenu>("TestShopMenu");
        audio = testsupport::SystemSounds({"usePoint", "useTickt"});
        Audio::Init();
        engine::Engine::Tick();
        // The result is dropped on purpose: reading the log empties it, so sounds from the setup
        // don't show up in a test's expectations.
        Played();
    }

    // Leaves the shop in Tutorial or Shop, depending on the first-shop flag, so a test must set or
    // clear that flag before calling this. The callbacks capture the fixture, and the caller owns
    // the shop and terminates it when done.
    std::unique_ptr<TestFoodShop> Open() {
        auto shop = std::make_unique<TestFoodShop>(
            nullptr, nullptr, [this]() -> const std::vector<FoodSaveData>& { return foods; },
            [this](FoodSaveData& d) {
                // Copies the record back by id, as the real save would. The counter goes up even
                // when no id matches, so an unchanged count proves that the shop made no save call
                // at all.
                for (auto& f : foods)
                    if (f.id == d.id) f = d;
                ++saves;
            },
            TicketType::Pet, "ui_food_shop", "UI_food_shop", [this] { ++finished; }, EventNotifier::Type::UI_OnOutFoodShopUI);
        shop->Update();           // Loading: the UI is built
        engine::Engine::Tick();   // the menu starts
        shop->Update();           // Tutorial or Shop
        return shop;
    }
    static std::vector<std::string> Played() { return testsupport::PlayedSounds(); }
    static UserSaveData& User() { return UserData::GetUserData().Data(); }
    static void SkipTutorial() { UserData::GetUserData().AddEventFlag(static_cast<int32_t>(EventFlags::TutorialFirstShop)); }
};

TEST_F(ShopFSM, PurchasesFollowTheRuleTableAndARefusalChangesNothing) {
    SkipTutorial();
    struct Case {
        const char* what;
        PaymantType pay;
        int price, count, points, petTickets, owned;
        bool hasRecord, bought;
    };
    // The total is price times count: 100 * 2 = 200 is covered by 200 points but not by 199, and 3
    // * 2 = 6 tickets by 6 but not by 5. The cap rows start at 98 owned, so 98 + 1 = 99 passes and
    // 98 + 2 = 100 is refused. A price or count of -1 would give a negative total that every
    // balance covers, so these need a refusal of their own.
    const Case cases[] = {
        {"exact points", PaymantType::Point, 100, 2, 200, 9, 3, true, true},
        {"one point short", PaymantType::Point, 100, 2, 199, 9, 3, true, false},
        {"exact tickets of the shop's kind", PaymantType::Ticket, 3, 2, 0, 6, 3, true, true},
        {"one ticket short", PaymantType::Ticket, 3, 2, 1000, 5, 3, true, false},
        {"not buyable", PaymantType::NonBuyable, 10, 1, 1000, 9, 3, true, false},
        {"not for sale", PaymantType::Point, -1, 1, 1000, 9, 3, true, false},
        {"negative count", PaymantType::Point, 10, -1, 1000, 9, 3, true, false},
        {"no record", PaymantType::Point, 10, 1, 1000, 9, 3, false, false},
        {"up to the cap", PaymantType::Point, 10, 1, 1000, 9, 98, true, true},
        {"past the cap", PaymantType::Point, 10, 2, 1000, 9, 98, true, false},
        {"nothing", PaymantType::Point, 10, 0, 1000, 9, 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        foods = {FoodSaveData(1, 0, 2), FoodSaveData(2, 0, 2)};
        // Record 7 goes last so that foods.back() finds it below. Without it back() would be food
        // 2, hence the hasRecord check there.
        if (c.hasRecord) foods.push_back(FoodSaveData(7, c.owned, 2));
        User().point = c.points;
        // Pet tickets are the third entry. The other two hold different numbers, so paying from
        // the wrong kind changes the compared list.
        User().tickets = {11, 12, c.petTickets};
        auto shop = Open();
        ASSERT_EQ(shop->CurrentState(), ShopState::Shop);
        TestShopMenu& menu = *shop->Controller();
        ASSERT_TRUE(menu.purchase);
        shop->prices[7] = {c.pay, c.price};
        // Opening the shop may already have shown the balances, so the logs are emptied to leave
        // only what the purchase itself causes.
        menu.moneyShown.clear();
        menu.ticketsShown.clear();
        Played();

        EXPECT_EQ(menu.purchase(7, c.count), c.bought);
        // Zero on a refusal, so the same balance checks serve both outcomes.
        const int total = c.bought ? c.price * c.count : 0;
        const bool byTicket = c.pay == PaymantType::Ticket;
        EXPECT_EQ(User().point, c.points - (byTicket ? 0 : total));
        EXPECT_EQ(User().tickets, (std::vector<int32_t>{11, 12, c.petTickets - (byTicket ? total : 0)}));
        if (c.hasRecord) {
            EXPECT_EQ(foods.back().count, c.owned + (c.bought ? c.count : 0));
        }
        // Buying nothing still counts as a purchase: the count-0 row expects one notification, the
        // money display and the sound, with the balance left at 1000.
        EXPECT_EQ(shop->purchased, c.bought ? 1 : 0);
        if (!c.bought) {
            EXPECT_TRUE(menu.moneyShown.empty() && menu.ticketsShown.empty());
            EXPECT_EQ(Played(), std::vector<std::string>{});
        } else if (byTicket) {
            EXPECT_TRUE(menu.moneyShown.empty());
            // Index 2 is the Pet slot and 0 is what remains after 6 - 3 * 2. The values are fixed,
            // so a new successful ticket row that leaves tickets over needs them derived from the
            // case.
            EXPECT_EQ(menu.ticketsShown, (std::vector<std::pair<int, int>>{{2, 0}}));
            EXPECT_EQ(Played(), std::vector<std::string>{"useTickt"});
            EXPECT_EQ(shop->GetMoneyWindow()->Ticket03Text->text(), "0");
        } else {
            EXPECT_EQ(menu.moneyShown, std::vector<int>{User().point});
            EXPECT_TRUE(menu.ticketsShown.empty());
            EXPECT_EQ(Played(), std::vector<std::string>{"usePoint"});
            EXPECT_EQ(shop->GetMoneyWindow()->MoneyText->text(), std::to_string(User().point));
            EXPECT_TRUE(UserData::IsReservedAutoSave());
        }
        // The tick lets the destroyed interface really go before the next row opens its own shop.
        shop->Terminate();
        engine::Engine::Tick();
    }
}

TEST_F(ShopFSM, TheFirstShopMessagePlaysOnceAcrossShops) {
    // The flag lives in shared user data, where an earlier test may have set it, so it is cleared
    // before opening.
    UserData::GetUserData().ClearEventFlag(static_cast<int32_t>(EventFlags::TutorialFirstShop));
    auto first = Open();
    EXPECT_EQ(first->CurrentState(), ShopState::Tutorial);
    TestShopMenu& menu = *first->Controller();
    EXPECT_EQ(menu.tutorial, std::vector<bool>{true});
    EXPECT_EQ(menu.ticketType, TicketType::Pet);
    ASSERT_TRUE(menu.purchase) << "the menu is served while the message shows";
    // The sequence ends during the engine tick, but the machine changes state only in its own
    // Update, so both are needed, in this order.
    engine::Engine::Tick();  // the message sequence ends
    first->Update();
    EXPECT_EQ(first->CurrentState(), ShopState::Shop);
    EXPECT_EQ(menu.tutorial, (std::vector<bool>{true, false}));
    EXPECT_TRUE(UserData::GetUserData().IsOnEventFlag(static_cast<int32_t>(EventFlags::TutorialFirstShop)));
    first->Terminate();

    auto second = Open();
    EXPECT_EQ(second->CurrentState(), ShopState::Shop);
    // A lone false shows that the second shop went straight to Shop without ever turning the
    // message on.
    EXPECT_EQ(second->Controller()->tutorial, std::vector<bool>{false});
    second->Terminate();
}

TEST_F(ShopFSM, LeavingDuringTheMessageStillSetsTheFlagAndTouchesNothingElse) {
    UserData::GetUserData().ClearEventFlag(static_cast<int32_t>(EventFlags::TutorialFirstShop));
    auto shop = Open();
    ASSERT_EQ(shop->CurrentState(), ShopState::Tutorial);
    shop->Terminate();
    // The machine is deleted before the message ends, so the ticks below would expose a callback
    // that still reaches into it.
    shop.reset();
    engine::Engine::Tick();  // the message ends after the shop is gone
    engine::Engine::Tick();
    EXPECT_TRUE(UserData::GetUserData().IsOnEventFlag(static_cast<int32_t>(EventFlags::TutorialFirstShop)));
}

TEST_F(ShopFSM, TheCursorShowsThePreviewAndClearsTheNewMarkAtOnce) {
    SkipTutorial();
    // Both flags start set, so the test can tell clearing the new mark from wiping the whole flag
    // value.
    const int32_t newBuyable = 1 | 2;
    foods = {FoodSaveData(3, 0, newBuyable), FoodSaveData(12, 0, newBuyable)};
    auto shop = Open();
    TestShopMenu& menu = *shop->Controller();
    ASSERT_TRUE(menu.changedTarget);
    ShopOverrideDisplay& preview = *shop->GetShopOverrideDisplay();
    EXPECT_NE(preview.RawImage(), nullptr);

    // The arguments are the id being left, the id reached and whether the menu shows it as new; -1
    // means there was no earlier target.
    menu.changedTarget(-1, 3, true);
    EXPECT_EQ(preview.TargetId(), 3);
    EXPECT_FALSE(foods[0].IsNew());
    EXPECT_TRUE(foods[0].IsBuyable());
    EXPECT_EQ(saves, 1);
    // Record 12 is still marked new, but the menu passes false, so nothing is cleared or saved:
    // the passed value decides.
    menu.changedTarget(3, 12, false);  // no preview, not new
    EXPECT_EQ(preview.TargetId(), -1);
    EXPECT_TRUE(foods[1].IsNew());
    EXPECT_EQ(saves, 1);
    menu.changedTarget(12, 40, true);  // no record: nothing stored
    EXPECT_EQ(saves, 1);
    shop->Terminate();
}

TEST_F(ShopFSM, ClosingRemovesTheShopAndALaterCloseReachesNothing) {
    SkipTutorial();
    auto shop = Open();
    // A Ref turns false once its object is destroyed, so it can be tested after closing, when a
    // raw pointer would dangle.
    engine::Ref<engine::GameObject> ui(shop->Controller()->gameObject());
    engine::Ref<engine::GameObject> money(shop->GetMoneyWindow()->gameObject());
    EXPECT_TRUE(money->transform()->parent()->gameObject()->GetComponent<UIAdaptiveScreen>());
    shop->Controller()->startFinish();
    // This is the event type Open gave the shop. Together with startFinish it must produce exactly
    // one finish call.
    EventNotifier::Notify(EventNotifier::Type::UI_OnOutFoodShopUI);
    EXPECT_EQ(finished, 1);
    shop->Terminate();
    engine::Engine::Tick();
    EXPECT_FALSE(ui);
    EXPECT_FALSE(money);
    // The same event again, now after Terminate: the count staying at 1 shows that the shop no
    // longer listens.
    EventNotifier::Notify(EventNotifier::Type::UI_OnOutFoodShopUI);
    EXPECT_EQ(finished, 1);
}

}  // namespace
