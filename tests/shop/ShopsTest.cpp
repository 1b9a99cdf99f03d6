// The food, toy and interior shops over the packed content (their menus' templates, the master
// rows, the text table): the machines' notice marks, preview names, prices and toy records, and
// the menus' lists, tabs, limits, NEW marks and closing, opened through their components.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/AssetBundleLoader.h"
#include "content/master/Master.h"
#include "content/param/ParamSO.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "core/sound/Audio.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "save/UserData.h"
#include "shop/Shopping.h"
#include "startup/GameRegistration.h"
#include "support/PackageFixture.h"
#include "support/ShippedContent.h"
#include "support/TestEnvironment.h"
#include "ui/UICommon.h"
#include "support/Frames.h"

using namespace Morvane;
using engine::AudioPlayLog;

namespace {

// Cast once here so the flags fit the brace-initialised save records and can be joined with |.
constexpr int32_t kReleased = static_cast<int32_t>(ItemFlags::IsBuyable);
constexpr int32_t kNew = static_cast<int32_t>(ItemFlags::IsNew);

using testsupport::FramesUntil;

class Shops : public ::testing::Test {
protected:
    std::shared_ptr<AudioSettingSO> audio;
    // Listeners that capture the fixture or a test's locals are bound to a weak pointer to this
    // token, which expires with the fixture.
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    std::vector<std::string> dialogs;
    int finished = 0;

    void SetUp() override {
        // The order matters: the loader and its manifest come first, because the texts further
        // down are loaded through it. A failed ASSERT ends SetUp, and the test body is then not
        // run.
        ASSERT_TRUE(testsupport::UsePackedContent());
        ASSERT_TRUE(testsupport::PutServerPackagesOnTheDevice());  // the toy and interior shops are downloaded
        Master::Food::Init(Language::en, "food", nullptr, false);
        Master::ThrowToy::Init(Language::en, "throw_toy", nullptr, false);
        Master::Feather::Init(Language::en, "feather", nullptr, false);
        Master::Disc::Init(Language::en, "disc", nullptr, false);
        Master::Interior::Init(Language::en, "interior", nullptr, false);
        Master::Achievement::Init(Language::en, "achievement", nullptr, false);
        ASSERT_TRUE(testsupport::UseShippedTexts());
        // These names come back from Played(), so a test can compare against "select" or
        // "nonSelectable" directly. The member keeps the settings alive after SetUp.
        audio = testsupport::SystemSounds({"next", "back", "select", "nonSelectable", "cancel", "usePoint", "useTickt"});
        Audio::Init();
        UICommon::CreateEventSystem();
        EventNotifier::AddListener(EventNotifier::Type::UI_DispPopUpDialog,
                                   EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [this](const std::any& a) {
                                       dialogs.push_back(std::any_cast<std::string>(a));
                                   }));
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->tag("MainCamera");
        cam->AddComponent<engine::Camera>();
        // A fresh save has to exist before User() is used to set the flag and the points.
        UserData::Init();
        User().AddEventFlag(Bits(EventFlags::TutorialFirstShop));  // the first-visit message was seen
        User().Data().point = 10000;
    }

    static UserDataAccessor& User() { return UserData::GetUserData(); }
    static int BoughtToys() { return User().Data().achievementCounters[static_cast<size_t>(AchievementType::BuyToy)]; }

    // A shop opened as the room opens it, once its menu shows its list.
    template <class Launcher>
    Launcher* Open() {
        auto* shop = engine::GameObject::Create("Shopping")->AddComponent<Launcher>();
        // Counts endings for the closing test, which expects exactly one.
        shop->OnFinished = [this] { ++finished; };
        // The machine and its controller may not exist yet in the first frames, hence the null
        // checks before each state is read. ASSERT cannot be used in a function that returns a
        // value, so a time-out is only recorded and the shop is still returned.
        EXPECT_TRUE(FramesUntil([shop] {
            auto* fsm = shop->GetFsm();
            return fsm && fsm->CurrentState() == ShopState::Shop && fsm->Controller() &&
                   fsm->Controller()->CurrentState() == MenuCommonBase::State::Window;
        }));
        engine::Engine::Tick();
        return shop;
    }
    template <class Launcher>
    static auto* Menu(Launcher* shop) {
        // The deduced type is the shop's own controller, so a test can reach FoodShopController
        // members without a cast.
        return shop->GetFsm()->Controller();
    }
    // The ids the window shows, in its order.
    static std::vector<int> Shown(MenuCommonBase* menu) {
        // Taken from the window's list, which follows the chosen tab, and not from the menu's own
        // _iconParamList.
        std::vector<int> ids;
        for (const auto& p : menu->_menuWindow->_iconParamList) ids.push_back(p->id);
        return ids;
    }
    // Reading also empties the log, so a test calls this and drops the result to forget the sounds
    // made so far.
    static std::vector<std::string> Played() { return testsupport::PlayedSounds(); }
    // Goes through the button's own event, so whatever the menu hooked to it runs as it does for a
    // tap.
    static void Decide(MenuCommonBase* menu) { menu->_menuWindow->_decideButton->onClick.Invoke(); }
    static void Buy(MenuCommonBase* menu) { menu->_payment->_decideButton->onClick.Invoke(); }
};

// ---- the machines

TEST_F(Shops, EachShopClearsOnlyItsOwnNoticeMarkWhenItIsMade) {
    // The dress shop's mark is included although no case clears it, so it has to survive all
    // three.
    const int32_t all = Bits(EventFlags::MenuInfoFoodShop) | Bits(EventFlags::MenuInfoToyShop) |
                        Bits(EventFlags::MenuInfoInteriorShop) | Bits(EventFlags::MenuInfoDressShop);
    struct Case {
        const char* shop;
        std::function<void()> make;
        EventFlags cleared;
    };
    // Each machine is built with null arguments and ended at once; no menu has to open for the
    // mark to go.
    const Case cases[] = {
        {"food", [] { FoodShoppingFSM(nullptr, nullptr, {}).Terminate(); }, EventFlags::MenuInfoFoodShop},
        {"toys", [] { ToyShoppingFSM(nullptr, nullptr, {}).Terminate(); }, EventFlags::MenuInfoToyShop},
        {"interiors", [] { InteriorShoppingFSM(nullptr, nullptr, {}).Terminate(); }, EventFlags::MenuInfoInteriorShop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shop);
        // Puts back the mark the previous case cleared.
        User().AddEventFlag(all);
        c.make();
        // The mask leaves out other flags, such as the tutorial flag set in SetUp.
        EXPECT_EQ(User().Data().eventFlags & all, all & ~Bits(c.cleared));
    }
}

TEST_F(Shops, PreviewNamesFollowTheRowOfTheShopAndItsToyType) {
    FoodShoppingFSM food(nullptr, nullptr, {});
    ToyShoppingFSM toys(nullptr, nullptr, {});
    InteriorShoppingFSM interiors(nullptr, nullptr, {});
    using T = ToyShoppingFSM::ToyType;
    struct Case {
        const char* what;
        std::function<bool(std::string&, std::string&, std::string&)> names;
        std::vector<std::string> expected;  // empty: no preview
    };
    // The three toy types share one machine, whose selected type is state. The type is therefore
    // set inside the returned function, just before the lookup, and not while the table is built,
    // where the last entry would win.
    auto toy = [&toys](T type, int id) {
        return [&toys, type, id](std::string& a, std::string& c, std::string& p) {
            toys.OnChangedParent(static_cast<int>(type));
            return toys.GetResouceNames(id, a, c, p);
        };
    };
    const Case cases[] = {
        {"dry food", [&](auto& a, auto& c, auto& p) { return food.GetResouceNames(1, a, c, p); },
         {"st_dry_fish_cat_01", "food_dry_camera", "food_dry_position"}},
        {"wet food", [&](auto& a, auto& c, auto& p) { return food.GetResouceNames(2, a, c, p); },
         {"st_wet_fish_cat_01", "food_wet_camera", "food_wet_position"}},
        {"no such food", [&](auto& a, auto& c, auto& p) { return food.GetResouceNames(999, a, c, p); }, {}},
        {"negative id", [&](auto& a, auto& c, auto& p) { return food.GetResouceNames(-1, a, c, p); }, {}},
        {"ball", toy(T::Throw, 2), {"toy_thr_lv1_soundball", "toy_ball_camera", "toy_ball_position"}},
        {"bone", toy(T::Throw, 3), {"toy_thr_lv1_simplebone", "toy_bone_camera", "toy_bone_position"}},
        {"feather", toy(T::Feather, 2), {"toy_ria_lv1_sound", "toy_ria_camera", "toy_ria_position"}},
        {"disc", toy(T::Disc, 2), {"toy_disc_lv1_002", "toy_disc_camera", "toy_disc_position"}},
        {"no such feather", toy(T::Feather, 99), {}},
        {"interior", [&](auto& a, auto& c, auto& p) { return interiors.GetResouceNames(2, a, c, p); },
         {"st_in_bed02", "interior_bed_camera", "interior_bed_position"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The outputs start filled, so a lookup that finds nothing must empty them as well as
        // return false.
        std::string a = "old", cam = "old", pos = "old";
        EXPECT_EQ(c.names(a, cam, pos), !c.expected.empty());
        const std::vector<std::string> none{"", "", ""};
        EXPECT_EQ((std::vector<std::string>{a, cam, pos}), c.expected.empty() ? none : c.expected);
    }
    // The design loses a trailing "_v" first, then a trailing animal.
    EXPECT_EQ(InteriorShoppingFSM::ShortDesign("towerCat_v"), "tower");
    // The "_v" is not at the end when it is looked for, so only "Cat" goes. It is not looked for
    // again, which leaves "tower_v".
    EXPECT_EQ(InteriorShoppingFSM::ShortDesign("tower_vCat"), "tower_v");
    EXPECT_EQ(InteriorShoppingFSM::ShortDesign("bedDog"), "bed");
    EXPECT_EQ(InteriorShoppingFSM::ShortDesign("bed"), "bed");
    // Ended only after the loop, because the functions in the table hold references to these
    // machines.
    for (auto* m : std::initializer_list<ShoppingFSMBase*>{&food, &toys, &interiors}) m->Terminate();
}

TEST_F(Shops, PricesComeFromTheRowAndAMissingRowCannotBeBought) {
    FoodShoppingFSM food(nullptr, nullptr, {});
    InteriorShoppingFSM interiors(nullptr, nullptr, {});
    PaymantType type = PaymantType::Point;
    int price = 0;
    food.GetPaymentTypePrice(2, type, price);
    EXPECT_EQ(type, PaymantType::Point);
    EXPECT_EQ(price, 120);
    interiors.GetPaymentTypePrice(13, type, price);
    EXPECT_EQ(price, 400);
    // The price still holds 400 from the row before, so the -1 has to be written by the failed
    // lookup itself.
    interiors.GetPaymentTypePrice(999, type, price);
    EXPECT_EQ(type, PaymantType::NonBuyable);
    EXPECT_EQ(price, -1);
    food.Terminate();
    interiors.Terminate();
}

TEST_F(Shops, ToysAreBoughtByListPositionIntoTheListOfTheirTypeWithTheFirstCopysDurability) {
    // Throw toy 2 and feather 2 share their master id; the menu tells them apart by position.
    UserData::SetThrowToyData({2, 0, 0, kReleased});
    // The fields run id, count, durability, flags: three copies, worn to 5.
    UserData::SetFeatherData({2, 3, 5, kReleased});  // owned, worn to 5
    auto* shop = Open<ToyShopping>();
    ToyShoppingFSM* fsm = shop->GetFsm();
    const auto& list = Menu(shop)->IconParamList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->masterID, 2);
    EXPECT_EQ(list[0]->toytype, ToyShopIconParam::ToyType::Throw);
    // `id` is the position in the list, while masterID is the row's id. Both entries have masterID
    // 2, so only the position separates them.
    EXPECT_EQ(list[1]->id, 1);
    EXPECT_EQ(list[1]->toytype, ToyShopIconParam::ToyType::Feather);

    const int before = BoughtToys();
    // The arguments are list position and number of copies. The throw toy goes from 0 to 2 copies
    // here and to 3 below, and its durability is set to 12 by the first purchase only.
    EXPECT_TRUE(fsm->OnPurchase(0, 2));  // the first copies: the row's durability (12)
    EXPECT_TRUE(fsm->OnPurchase(1, 1));  // one more feather: its durability stays
    EXPECT_TRUE(fsm->OnPurchase(0, 1));
    // The list holds positions 0 and 1. This refused call must change no count, no points and not
    // the selected type checked below.
    EXPECT_FALSE(fsm->OnPurchase(2, 1)) << "no such list position";
    auto countAndDurability = [](const ToySaveData& t) { return std::make_pair(t.count, t.durable); };
    EXPECT_EQ(countAndDurability(UserData::GetThrowToyDataList()[0]), std::make_pair(3, 12));
    EXPECT_EQ(countAndDurability(UserData::GetFeatherDataList()[0]), std::make_pair(4, 5));
    EXPECT_EQ(fsm->SelectType(), ToyShoppingFSM::ToyType::Throw);
    // Four copies were bought in three accepted purchases, and the counter goes up by 3.
    EXPECT_EQ(BoughtToys(), before + 3) << "one per purchase";
    // Three throw toys at 150 and one feather at 200 cost 650, which leaves 9350.
    EXPECT_EQ(User().Data().point, 10000 - 3 * 150 - 200);
    // The feather turns about its own point in the preview.
    fsm->OnChangedTargetId(0, 1, false);
    // The type follows the entry at position 1, although the last purchase had selected Throw.
    EXPECT_EQ(fsm->SelectType(), ToyShoppingFSM::ToyType::Feather);
    engine::Object::Destroy(shop->gameObject());
}

// ---- the menus

TEST_F(Shops, MenusListOnlyBuyableRecordsUnderTheirTabRules) {
    // Food: a cat meal not released, a dog meal; the menu opens on the cat's button.
    for (const FoodSaveData& f : {FoodSaveData{1, 0, kReleased}, FoodSaveData{2, 5, 0}, FoodSaveData{3, 0, kReleased},
                                  FoodSaveData{5, 0, kReleased}, FoodSaveData{101, 0, kReleased}})
        UserData::SetFoodData(f);
    // The records are saved before the shop opens. Food 2 is held five times but lacks the buyable
    // flag, so it stays off the list: owning an item does not put it on sale.
    auto* food = Open<FoodShopping>();
    FoodShopController* menu = Menu(food);
    EXPECT_EQ(Shown(menu), (std::vector<int>{1, 3, 5}));
    menu->OnChangeTab(3);  // fish
    EXPECT_EQ(Shown(menu), (std::vector<int>{1}));
    menu->OnChangeTab(2);  // beef
    EXPECT_EQ(Shown(menu), (std::vector<int>{5}));
    // Forgets the sounds of opening and of the tab changes, so that only the button's own is
    // compared.
    Played();
    menu->_mainMenuButtons[0]->GetComponent<engine::Button>()->onClick.Invoke();  // the dog's foods
    EXPECT_EQ(Shown(menu), (std::vector<int>{101}));
    EXPECT_EQ(Played(), std::vector<std::string>{"select"});
    engine::Object::Destroy(food->gameObject());

    // Interiors: tab 1 rest, 2 exercise, 3 toys, 4 small.
    for (int id : {2, 5, 13, 18}) UserData::SetInteriorData({id, 0, kReleased});
    auto* interiors = Open<InteriorShopping>();
    InteriorShopController* shelf = Menu(interiors);
    // The row index is the tab number. Tab 0 shows everything, and each item appears under exactly
    // one other tab.
    const std::vector<std::vector<int>> tabs = {{2, 5, 13, 18}, {2}, {5}, {13}, {18}};
    for (int tab = 0; tab < 5; ++tab) {
        shelf->OnChangeTab(tab);
        EXPECT_EQ(Shown(shelf), tabs[static_cast<size_t>(tab)]) << "tab " << tab;
    }
    engine::Object::Destroy(interiors->gameObject());
}

TEST_F(Shops, TheAmountWindowOpensBelowTheItemsLimitAndTheSoldOutMarkShowsAtIt) {
    struct Case {
        const char* what;
        int foodCount;       // food 1 held, or -1
        int interiorId;      // else this interior, held interiorCount times
        int interiorCount;
        bool opens;
        int amountLeft;  // the amount window's upper bound
    };
    // The cases sit on both sides of each limit: 99 for food, 1 for a small interior, 4 for a bed.
    // With 98 foods held the window opens and offers 99 - 98 = 1 more; with 99 it stays shut.
    const Case cases[] = {
        {"food, 98 held", 98, 0, 0, true, 1},
        {"food, 99 held", 99, 0, 0, false, 0},
        {"small interior, none", -1, 18, 0, true, 1},
        {"small interior, one", -1, 18, 1, false, 0},
        {"bed, three", -1, 2, 3, true, 1},
        {"bed, four", -1, 2, 4, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counts, points and flags of the previous case would carry over, so each case starts from
        // a new save with the same flag and points as SetUp.
        UserData::Init();
        User().AddEventFlag(Bits(EventFlags::TutorialFirstShop));
        User().Data().point = 10000;
        dialogs.clear();
        // The base type lets both kinds of shop share the checks after the branch.
        MenuCommonBase* menu = nullptr;
        engine::GameObject* host = nullptr;
        if (c.foodCount >= 0) {
            UserData::SetFoodData({1, c.foodCount, kReleased});
            auto* shop = Open<FoodShopping>();
            menu = Menu(shop);
            host = shop->gameObject();
        } else {
            UserData::SetInteriorData({c.interiorId, c.interiorCount, kReleased});
            auto* shop = Open<InteriorShopping>();
            menu = Menu(shop);
            host = shop->gameObject();
            auto* icon = menu->_menuWindow->GetComponentInChildren<InteriorShopIcon>();
            ASSERT_NE(icon, nullptr);
            // The icon's mark and the refusal to open follow the same limit, so one expectation
            // serves both.
            const bool soldOut = !c.opens;
            // The parent object is checked, not the text itself. The price's parent and the
            // sold-out text's parent swap: exactly one of them is active.
            EXPECT_EQ(icon->_soldOutText->transform()->parent()->gameObject()->activeSelf(), soldOut);
            EXPECT_EQ(icon->_price->transform()->parent()->gameObject()->activeSelf(), !soldOut);
            EXPECT_EQ(icon->_soldOutText->text(), TextData::GetText("Shop_SoldOut"));
        }
        Decide(menu);
        EXPECT_EQ(menu->_state, c.opens ? MenuCommonBase::State::Game : MenuCommonBase::State::Window);
        // At the limit the player gets one message; when the window opens there must be none.
        EXPECT_EQ(dialogs, c.opens ? std::vector<std::string>{} : std::vector<std::string>{TextData::GetText("Shop_Dialog_AmountMax")});
        if (c.opens) {
            // The bound is read as a difference, because AmountMax counts the copies already held:
            // for the bed 4 - 3 = 1.
            EXPECT_EQ(menu->_payment->AmountMax - menu->_payment->HaveAmount, c.amountLeft);
        }
        engine::Object::Destroy(host);
        // Runs a frame between destroying this shop and opening the next one.
        engine::Engine::Tick();
    }
}

TEST_F(Shops, ASelectedIdThatIsNotListedIsRefused) {
    UserData::SetFoodData({1, 0, kReleased});
    auto* shop = Open<FoodShopping>();
    FoodShopController* menu = Menu(shop);
    Played();
    menu->_menuWindow->SetSelectId(77);  // no such item
    // Asks for the amount window directly, with the selection forced to an id the list does not
    // hold.
    menu->SwitchPayment(true, false);
    EXPECT_EQ(menu->_state, MenuCommonBase::State::Window);
    // Only the refusal sound plays. Unlike an item at its limit, an unknown id brings up no
    // message.
    EXPECT_EQ(Played(), std::vector<std::string>{"nonSelectable"});
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(menu->_payment->Price, 0) << "no other item was priced";
    engine::Object::Destroy(shop->gameObject());
}

TEST_F(Shops, TheNewMarkGoesWhenTheCursorLeavesAndTheSavedFlagWhenItArrives) {
    UserData::SetFoodData({1, 0, kReleased | kNew});
    UserData::SetFoodData({3, 0, kReleased | kNew});
    auto* shop = Open<FoodShopping>();
    FoodShopController* menu = Menu(shop);
    // Looks in the menu's own list, whose entries carry the mark the icons show. The saved flag is
    // separate and is read from UserData.
    auto param = [menu](int id) {
        for (const auto& p : menu->_iconParamList)
            if (p->id == id) return p;
        return std::shared_ptr<FoodShopIconParam>();
    };
    // The cursor starts on meal 1.
    EXPECT_FALSE(UserData::GetFoodDataList()[0].IsNew());
    EXPECT_TRUE(UserData::GetFoodDataList()[1].IsNew());
    EXPECT_TRUE(param(1)->isNew);
    // One step leads from meal 1 to meal 3, as only these two are listed. Meal 1 then loses its
    // mark on screen, and meal 3 loses its saved flag but keeps its mark.
    menu->_menuWindow->ExecMove(1, false);
    EXPECT_FALSE(param(1)->isNew);
    EXPECT_TRUE(param(3)->isNew);
    EXPECT_FALSE(UserData::GetFoodDataList()[1].IsNew());
    EXPECT_EQ(menu->PrevId(), 3);
    engine::Object::Destroy(shop->gameObject());
}

TEST_F(Shops, ABuyAddsToTheIconAndLeavingRaisesTheCloseEventOnce) {
    UserData::SetInteriorData({13, 0, kReleased});
    // Exactly the price of interior 13, so a purchase that goes through leaves 0 points.
    User().Data().point = 400;
    int closes = 0;
    EventNotifier::AddListener(EventNotifier::Type::UI_OnOutInteriorShopUI,
                               EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [&closes](const std::any&) { ++closes; }));
    auto* shop = Open<InteriorShopping>();
    InteriorShopController* menu = Menu(shop);
    // Two presses are needed: the first opens the amount window, the second pays and returns to
    // the list.
    Decide(menu);
    Buy(menu);
    // The icon's count and the saved count are separate values, and the purchase has to raise
    // both.
    EXPECT_EQ(menu->_iconParamList[0]->count, 1);
    EXPECT_EQ(UserData::GetInteriorDataList()[0].count, 1);
    EXPECT_EQ(User().Data().point, 0);
    EXPECT_EQ(menu->_state, MenuCommonBase::State::Window);
    AndroidBackKey::AndroidBackKeyEvent.Invoke();
    AndroidBackKey::AndroidBackKeyEvent.Invoke();  // already closing
    ASSERT_TRUE(FramesUntil([&] { return closes > 0; }));
    // The condition never holds, so this just runs 30 more frames, in which a second close event
    // would show up. The false result is expected and dropped.
    FramesUntil([] { return false; }, 30);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(finished, 1);
    engine::Object::Destroy(shop->gameObject());
}

}  // namespace
