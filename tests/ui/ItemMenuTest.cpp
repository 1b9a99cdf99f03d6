// The item menus over the packed content: the real food rows, the real text table and the
// menu templates of "ui_item_menu" / "ui_cursor_group", driven through the event system.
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
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UIScript.h"
#include "support/ShippedContent.h"
#include "ui/UICommon.h"
#include "ui/menu/LayeredMenuWindow.h"
#include "ui/menu/MenuCommon.h"
#include "ui/menu/MenuTypes.h"
#include "ui/menu/SubMenuController.h"
#include "support/Frames.h"
#include "support/TestEnvironment.h"

using namespace Morvane;
using engine::AudioPlayLog;

namespace {

// The food menu of the tests: one icon per food row, tab 0 the dry foods, tab 1 the wet ones.
struct FoodTestParam : MenuIconParam {
    // Compared as an integer with the tab index in Build's filter, so the enum's order is also the
    // tab order: Dry must be 0 and Wet 1.
    FoodDryWet dryWet = FoodDryWet::Dry;
};

// A concrete menu over the shared MenuCommon logic. It counts finishes and records decisions, so a
// test can check that a button or key reached the menu.
class TestFoodMenu : public MenuCommon<FoodTestParam> {
public:
    int finished = 0;
    // The window's selected id after each successful decide. Deciding the selected item again also
    // succeeds but clears the selection, so that entry is -1.
    std::vector<int> decided;

    // Counts are matched by position in GetIds order, not by food id, and rows past the end of the
    // list get 1. Build({5}) gives the first row 5 and the rest 1. Prefabs, tab sprites and
    // main-menu buttons have to be set before this call, since it ends in Init.
    void Build(const std::vector<int>& counts) {
        int i = 0;
        for (int id : Master::Food::GetIds()) {
            const FoodParam& row = Master::Food::GetParam(id)->_;
            auto p = std::make_shared<FoodTestParam>();
            p->id = row.id;
            p->count = i < static_cast<int>(counts.size()) ? counts[i] : 1;
            p->sortPrio = row.sortPrio;
            p->name = row.name;
            p->description = row.description;
            p->price = row.price;
            p->paytype = row.payType;
            p->dryWet = row.dryWet;
            _iconParamList.push_back(p);
            ++i;
        }
        // The filter decides which items a tab lists: an item belongs to the tab whose index
        // equals its dryWet value, so each food appears on one tab only.
        Init("SubmenuWindow_DoNotDispItem", {}, [](const FoodTestParam& p, int tab) { return static_cast<int>(p.dryWet) == tab; });
    }
    // The meal menu's way of binding the window: a tap moves, a tap on the cursor icon decides.
    void BindWindow() {
        // The callbacks below keep this raw pointer and the menu's this, so they must not run
        // after the window or the menu has been destroyed.
        auto* w = _menuWindow.get();
        w->SetupIconButton([w](int i) { w->ExecMove(i, false); }, [this] { Decide(); }, nullptr);
        w->SetupControlButton([this] { Decide(); }, [this] { FinishMode(); }, nullptr);
        // Bound through the base class, but FinishMode is virtual, so the back key still reaches
        // the override here and raises finished.
        AndroidBackKey::AndroidBackKeyEvent += AndroidBackKey::Handler::Bind<MenuCommonBase>(this, &MenuCommonBase::FinishMode);
    }
    void Decide() {
        // The id is read after ExecDecide because that call is what changes the selection. A
        // refused decide records nothing.
        if (_menuWindow->ExecDecide()) decided.push_back(_menuWindow->GetSelectId());
    }
    void FinishMode() override { ++finished; }
    // As the shops do: a decide picks the item to buy and uses none of it.
    bool shop = false;
    void OnChangeSelect(int id, bool selected) override {
        // Outside shop mode the base version also moves the count: selecting takes one from the
        // item and deselecting gives it back. In shop mode only the flag changes, so the held
        // count stays as it is until a purchase raises it.
        if (!shop) return MenuCommon::OnChangeSelect(id, selected);
        for (auto& p : _iconParamList)
            if (p->id == id) p->selected = selected;
    }
};

// The names under which SetUp provides system sounds. The tests compare them literally with the
// played log, so the spelling counts: "declementShopCount" has to stay as the purchase window asks
// for it.
std::vector<std::string> SystemSoundNames() {
    return {"decide",       "cancel",      "next",          "back",
            "select",       "nonSelectable", "changeCategory", "switchAnimal",
            "selectInChild", "inclementShopCount", "declementShopCount"};
}

// Brings up content, texts, sounds, UI types and the event system before each test, and offers
// helpers to load templates, build a menu and read the sounds played. Popup dialogs are caught as
// events instead of being shown, so a test can compare their texts.
class ItemMenu : public ::testing::Test {
protected:
    // Held by the fixture so that the sound settings last as long as the test that plays from
    // them.
    std::shared_ptr<AudioSettingSO> audio;
    // Lifetime token for the dialog listener. The listener captures this, and the weak binding
    // lets it lapse when the fixture and its token go.
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    std::vector<std::string> dialogs;

    void SetUp() override {
        // The asset location has to be set before the loader starts, and the manifest has to be in
        // before the food table, texts and sounds are set up from the content.
        testsupport::UseBuiltStreamingAssets();
        AssetBundleLoader::Init();
        // Loading moves on as frames run, so the wait ticks the engine itself. The wait is
        // bounded, and the assertion after it stops the test if the manifest never arrives.
        testsupport::FramesUntil([&] { return AssetBundleLoader::IsLoadedManifest(); }, 2000, [] { engine::Engine::Tick(); });
        ASSERT_TRUE(AssetBundleLoader::IsLoadedManifest());
        Master::Food::Init(Language::en, "food", nullptr, false);
        ASSERT_TRUE(testsupport::UseShippedTexts());
        // Provides the sounds before Audio::Init runs.
        audio = testsupport::SystemSounds(SystemSoundNames());
        Audio::Init();
        // Both registrations come before a test instantiates a menu template, whose objects are
        // expected to carry components such as MenuWindow, Payment and PetInfo.
        UICommon::RegisterTypes();
        RegisterMenuTypes();
        UICommon::CreateEventSystem();
        EventNotifier::AddListener(EventNotifier::Type::UI_DispPopUpDialog,
                                   EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [this](const std::any& a) {
                                       // The event carries its text as a std::any. A payload of
                                       // another type makes the cast throw, which fails the test
                                       // instead of recording a wrong dialog.
                                       dialogs.push_back(std::any_cast<std::string>(a));
                                   }));
        engine::Engine::Tick();
    }

    // Through the asynchronous load, which opens the template's dependencies with it.
    static std::shared_ptr<engine::TemplateAsset> Template(const std::string& package, const std::string& name) {
        std::shared_ptr<engine::TemplateAsset> t;
        bool done = false;
        // The callback writes into this function's locals by reference, so the function waits for
        // done before it returns. A separate flag is needed because a finished load may still
        // deliver a null asset.
        AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(package, name, [&](std::shared_ptr<engine::TemplateAsset> a) {
            t = std::move(a);
            done = true;
        });
        EXPECT_TRUE(testsupport::FramesUntil([&] { return done; }, 2000, [] { engine::Engine::Tick(); })) << "a load that never ends";
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    static std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
        return AssetBundleLoader::LoadAsset<engine::Sprite>("ui_item_menu", name);
    }

    // A menu on its own canvas, with two tabs and two main-menu buttons under one group animator.
    TestFoodMenu* MakeMenu(const std::vector<int>& counts = {}) {
        // Prefabs, sprites and main-menu buttons are filled in first and Build comes last, since
        // it hands them to Init. On return the window exists and lists the items of the starting
        // tab.
        engine::Canvas* canvas = engine::UIBuilder::CreateCanvas("Menu", 0);
        auto* menu = canvas->gameObject()->AddComponent<TestFoodMenu>();
        menu->_menuWindowPrefab = Template("ui_item_menu", "UIMenuWindow");
        menu->_iconPrefab = Template("ui_item_menu", "UIMenuIcon");
        menu->_cursorPrefab = Template("ui_cursor_group", "UI_cursor_group");
        // One sprite per tab. Two sprites match the two indexes that Build's filter can accept; a
        // third tab would stay empty.
        menu->_tabSprites = {Sprite("ui_submenu_tab_00"), Sprite("ui_submenu_tab_01")};
        engine::GameObject* group = engine::GameObject::Create("MainMenu", canvas->gameObject());
        group->AddComponent<engine::Animator>()->runtimeAnimatorController(
            AssetBundleLoader::LoadAsset<engine::AnimatorControllerAsset>("ui_animator", "ui_fade")->controller());
        for (const char* name : {"Food", "Water"})
            menu->_mainMenuButtons.emplace_back(engine::UIBuilder::CreateButton(name, group, name, {0, 800}, {200, 100})->gameObject());
        menu->Build(counts);
        return menu;
    }

    // The sounds asked for since the last call (they play at the sound player's next frame).
    static std::vector<std::string> Played() { return testsupport::PlayedSounds(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick();
    }
};

// ---- grid geometry

TEST_F(ItemMenu, GridCellsContentHeightAndTheRemoveButtonInCellZero) {
    TestFoodMenu* menu = MakeMenu();
    MenuWindow& w = *menu->_menuWindow;
    // x and y place the first cell, while width and height are the steps to the next column and
    // row. The steps and offsets may be negative, which is why the content height below takes
    // absolute values.
    const engine::Rect cell = w._itemRect;
    ASSERT_NE(cell.height, 0.0f);
    // Nine items fill two rows of four and start a third, so the test covers full rows as well as
    // a partial one. The food table must hold at least nine rows.
    std::vector<MenuIconParamPtr> nine(menu->_iconParamList.begin(), menu->_iconParamList.begin() + 9);
    struct Case { bool remove; int firstCell; int cells; };
    for (Case c : {Case{false, 0, 9}, Case{true, 1, 10}}) {
        // A selected item in the list is what brings up the remove button. It takes cell 0 and
        // pushes the items along by one.
        nine[0]->selected = c.remove;
        w.ChangeParamList(nine, true);
        auto& icons = w._menuScrollRect->IconParamList();
        // The list can be longer than nine, because icons made for an earlier, longer list are
        // kept.
        ASSERT_GE(icons.size(), 9u);
        for (int i = 0; i < 9; ++i) {
            // With the remove button shown, item 3 lands in cell 4: column 4 % 4 = 0 of row 4 / 4
            // = 1, the start of the second row.
            const int k = i + c.firstCell;
            EXPECT_EQ(icons[i]->transform()->anchoredPosition(),
                      glm::vec2(cell.width * (k % 4) + cell.x, cell.height * (k / 4) + cell.y)) << "item " << i << " remove " << c.remove;
            // Anchored to the top left corner of the content, so the position does not shift when
            // the content height changes.
            EXPECT_EQ(icons[i]->transform()->anchorMin(), glm::vec2(0, 1));
        }
        const float height = w._menuScrollRect->ScrollView()->content->sizeDelta().y;
        // The first row is covered by the two margins and each further row adds one step. Nine and
        // ten cells both need three rows, (9 + 3) / 4 = 3 and (10 + 3) / 4 = 3, so two steps are
        // added.
        EXPECT_FLOAT_EQ(height, 2 * std::fabs(cell.y) + std::fabs(cell.height) * ((c.cells + 3) / 4 - 1)) << c.remove;
        auto* remove = w._menuScrollRect->_removeButton.get();
        EXPECT_EQ(remove->gameObject()->activeSelf(), c.remove);
        if (c.remove) {
            EXPECT_EQ(dynamic_cast<engine::RectTransform*>(remove->transform())->anchoredPosition(), glm::vec2(cell.x, cell.y));
        }
    }
    // Sorted by sortPrio; a shorter list deactivates icons, a longer one reuses them.
    auto& icons = w._menuScrollRect->IconParamList();
    // A copy of the icon pointers. Comparing it after the list has shrunk and grown shows that the
    // same icons came back and none were created anew.
    std::vector<IMenuIcon*> made = icons;
    // Given out of order on purpose, so the sorted result has to come from the window.
    std::vector<MenuIconParamPtr> three = {nine[4], nine[0], nine[2]};
    w.ChangeParamList(three, false);
    EXPECT_TRUE(std::is_sorted(w._iconParamList.begin(), w._iconParamList.end(),
                               [](const auto& a, const auto& b) { return a->sortPrio < b->sortPrio; }));
    EXPECT_FALSE(icons[5]->transform()->gameObject()->activeSelf());
    w.ChangeParamList(nine, false);
    EXPECT_EQ(icons, made);
    EXPECT_TRUE(icons[5]->transform()->gameObject()->activeSelf());
}

// ---- decide rules

TEST_F(ItemMenu, DecideRulesOfOneAndTwoLayerWindows) {
    TestFoodMenu* menu = MakeMenu();
    MenuWindow& w = *menu->_menuWindow;
    // The ids are taken once, since the cases below change counts and flags but never the order of
    // the list.
    const int idA = w._iconParamList[0]->id, idB = w._iconParamList[1]->id;
    struct Case {
        const char* what;
        int layerCount, layer;
        bool usedPayment;
        int selectedBefore;  // index of the item selected before, -1 none
        int cursor;          // cursor index
        int cursorCount;
        bool result;
        int selectAfter;  // index, -1 none
        int layerReport;  // -2 = none
        const char* sound;
    };
    // The order of the rules shows in the rows. Count 0 is refused and leaves an earlier selection
    // alone, unless UsedPayment is set, because a shop sells items the player does not hold yet.
    // With two layers, layer 0 only reports layer 1, while layer 1 selects and reports layer 0.
    const Case cases[] = {
        {"select", 0, 0, false, -1, 0, 3, true, 0, -2, "decide"},
        {"re-decide deselects", 0, 0, false, 0, 0, 3, true, -1, -2, "back"},
        {"another replaces", 0, 0, false, 0, 1, 3, true, 1, -2, "decide"},
        {"count 0 refused", 0, 0, false, -1, 1, 0, false, -1, -2, ""},
        {"count 0 with one selected refused", 0, 0, false, 0, 1, 0, false, 0, -2, ""},
        {"count 0 in shop mode", 0, 0, true, -1, 1, 0, true, 1, -2, ""},
        {"upper layer opens the next", 2, 0, false, -1, 0, 3, true, -1, 1, "next"},
        {"last layer selects and goes up", 2, 1, false, -1, 0, 3, true, 0, 0, "decide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w._layerCount = c.layerCount;
        w._layer = c.layer;
        w.UsedPayment = c.usedPayment;
        // -2 is no layer the cases can report, so it shows that the callback was never called.
        int reported = -2;
        w.OnChangeLayer = [&](int l) { reported = l; };
        for (auto& p : menu->_iconParamList) {
            p->count = 3;
            p->selected = false;
        }
        // The selection is forced directly, without a decide, so that no earlier sound or layer
        // report mixes into the case.
        w._selectId = c.selectedBefore < 0 ? -1 : w._iconParamList[c.selectedBefore]->id;
        w._iconParamList[c.cursor]->count = c.cursorCount;
        w._selectIndex = c.cursor;
        w.PressAButton = false;
        // Reading the log empties it, so this call drops older sounds and the next one returns
        // only those of the decide.
        Played();
        EXPECT_EQ(w.ExecDecide(), c.result);
        EXPECT_EQ(w._selectId, c.selectAfter < 0 ? -1 : (c.selectAfter == 0 ? idA : idB));
        EXPECT_EQ(reported, c.layerReport);
        std::vector<std::string> sounds = Played();
        EXPECT_EQ(sounds, std::string(c.sound).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sound});
    }
    // Cancel goes back a layer and answers true; on layer 0 it answers false.
    int reported = -2;
    w.OnChangeLayer = [&](int l) { reported = l; };
    w._layer = 1;
    // The window does not change _layer here; it reports the layer to go to, 1 - 1 = 0, and the
    // test sets the field itself for the next check.
    EXPECT_TRUE(w.ExecCancle());
    EXPECT_EQ(reported, 0);
    w._layer = 0;
    EXPECT_FALSE(w.ExecCancle());
    EXPECT_TRUE(w.PressBButton);
}

TEST_F(ItemMenu, SelectingUsesOneDeselectingGivesItBackAndTheNewMarkGoesWhenTheCursorLeaves) {
    TestFoodMenu* menu = MakeMenu({2, 5, 1});
    MenuWindow& w = *menu->_menuWindow;
    FoodTestParam& first = *menu->_iconParamList[0];
    // The first item starts with 2: selecting leaves 1 and sets the flag, deselecting returns to
    // 2. An id that matches no item must leave this count alone.
    menu->OnChangeSelect(first.id, true);
    EXPECT_EQ(first.count, 1);
    EXPECT_TRUE(first.selected);
    menu->OnChangeSelect(first.id, false);
    EXPECT_EQ(first.count, 2);
    EXPECT_FALSE(first.selected);
    menu->OnChangeSelect(-1, true);  // no such item
    EXPECT_EQ(first.count, 2);

    // Puts the cursor on a known item before the marks are set and before the callback is
    // registered, so seen starts with the move from 0 to 1.
    w.ChangeCursorTargetIcon(0, false, false);
    for (auto& p : menu->_iconParamList) p->isNew = true;
    const int a = w._iconParamList[0]->id, b = w._iconParamList[1]->id;
    std::vector<std::tuple<int, int, bool>> seen;
    menu->OnChangedTargetId([&](int prev, int target, bool is_new) { seen.emplace_back(prev, target, is_new); });
    // The report carries the item left, the item reached and whether the reached item is still
    // new. The mark goes from the item being left, so item 1 keeps its own until the cursor moves
    // again.
    w.ChangeCursorTargetIcon(1, false, false);
    EXPECT_FALSE(w._iconParamList[0]->isNew);  // the cursor has left it
    EXPECT_TRUE(w._iconParamList[1]->isNew);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.back(), std::make_tuple(a, b, true));
    // An index outside the list keeps the cursor and reports the same item as before and after.
    w.ChangeCursorTargetIcon(-5, false, false);
    EXPECT_EQ(w._selectIndex, 1);
    // The report still says new although the mark is gone afterwards: the rejected move counts as
    // leaving item 1, and the flag is reported as it was before the mark was cleared.
    EXPECT_EQ(seen.back(), std::make_tuple(b, b, true));
    EXPECT_FALSE(w._iconParamList[1]->isNew);
}

// ---- pet cards

TEST_F(ItemMenu, PetCardsWrapAndPadWithDogs) {
    TestFoodMenu* menu = MakeMenu();
    menu->_petinfoPrefab = Template("ui_item_menu", "UIPetInfo");
    menu->PetMax(3);
    menu->PetType = {Animal::Cat, Animal::Cat, Animal::Cat};
    struct Case { int from, move, to; };
    // With three cards the index wraps at both ends: 0 - 1 gives 2 and 2 + 1 gives 0. The other
    // two cases are plain steps.
    for (Case c : {Case{0, -1, 2}, Case{2, 1, 0}, Case{1, 1, 2}, Case{1, -1, 0}}) {
        menu->_petIndex = c.from;
        menu->SwitchPetInfo(c.move);
        EXPECT_EQ(menu->_petIndex, c.to) << c.from << " " << c.move;
    }
    EXPECT_EQ(Played().back(), "switchAnimal");
    // Set back to 0 so that the index stays valid when only one card is left.
    menu->_petIndex = 0;
    menu->PetMax(1);
    EXPECT_EQ(menu->_petinfo.size(), 1u);
    // Growing from 1 to 3 keeps the first entry and makes the others afresh: the first type stays
    // Cat, the dropped ones return as Dog, and all three data pointers are null because no record
    // was assigned.
    menu->PetMax(3);
    ASSERT_EQ(menu->_petinfo.size(), 3u);
    EXPECT_TRUE(menu->_petinfo[2]);
    EXPECT_EQ(menu->_animalData, std::vector<std::shared_ptr<AnimalDataAccessor>>(3));
    EXPECT_EQ(menu->PetType, (std::vector<Animal>{Animal::Cat, Animal::Dog, Animal::Dog}));
    // A card shows a record; a null record clears its pet id.
    AnimalDataAccessor pet(7);
    pet.Data().name = "Tama";
    menu->PetStatusFillIn(1, &pet);
    auto* info = menu->_petinfo[1]->GetComponent<PetInfo>();
    EXPECT_EQ(info->_petId, 7);
    EXPECT_EQ(info->_textName->text(), "Tama");
    // Passing null is the way to empty a card. It must reset the id to -1, or the card would still
    // stand for pet 7.
    menu->PetStatusFillIn(1, nullptr);
    EXPECT_EQ(info->_petId, -1);
    menu->PetStatusFillIn(5, &pet);  // no such card: nothing
    EXPECT_EQ(menu->GetTicketCount(3), 0);
    // Adding under 3 and then under the lower 1 checks that the entries stay apart: 1 holds only
    // its own 5.
    menu->AddTicketCount(3, 5);
    menu->AddTicketCount(1, 5);
    EXPECT_EQ(menu->GetTicketCount(1), 5);
}

// ---- the shop flow

class ShopRig : public ItemMenu {
protected:
    TestFoodMenu* menu = nullptr;
    // Every purchase asked for, as item id and amount. Refused ones are recorded too, because the
    // entry is made before the answer is given.
    std::vector<std::pair<int, int>> bought;
    // The answer the purchase callback gives. False stands for a purchase the game turned down,
    // and the purchase window then stays open.
    bool accept = true;

    // Builds a menu and attaches the purchase and preview windows to it. The parts, money and
    // callback are in place before ShopInit, and two frames run before the test acts.
    void OpenShop(const std::vector<int>& counts) {
        menu = MakeMenu(counts);
        menu->shop = true;
        menu->CreatePrefab(menu->_paymentObj, Template("ui_item_menu", "UIPayment"), nullptr);
        menu->_payment = engine::Ref<Payment>(menu->_paymentObj->GetComponent<Payment>());
        engine::Ref<engine::GameObject> preview;
        menu->CreatePrefab(preview, Template("ui_item_menu", "UIShopPreview"), nullptr);
        menu->_shopPreview = engine::Ref<ShopPreview>(preview->GetComponent<ShopPreview>());
        // Lets an item with count 0 be decided, which a plain menu refuses; without it a player
        // could not buy a first piece.
        menu->_menuWindow->UsedPayment = true;
        menu->Money(100000);
        menu->OnPurchase([this](int id, int amount) {
            bought.emplace_back(id, amount);
            return accept;
        });
        menu->ShopInit();
        Frames(2);
    }
    bool Handler(void (MenuCommonBase::*h)()) const {
        // Looks the handler up by binding the same object and method again. The object is cast to
        // MenuCommonBase so that the pair is formed from the base pointer the handlers belong to.
        return AndroidBackKey::AndroidBackKeyEvent.Contains(AndroidBackKey::Handler::Bind(static_cast<MenuCommonBase*>(menu), h));
    }
    // The one handler the back key runs: 'W'indow, 'G' purchase, 'P'review, '-' none.
    char BackKey() const {
        // More than one handler would let a single key press close two parts at once. Zero is
        // allowed, as after the window has closed.
        EXPECT_LE(AndroidBackKey::AndroidBackKeyEvent.Count(), 1);
        if (Handler(&MenuCommonBase::OnShopWindowBackButton)) return 'W';
        if (Handler(&MenuCommonBase::OnShopPaymentBackButton)) return 'G';
        if (Handler(&MenuCommonBase::OnShopPreviewBackButton)) return 'P';
        return '-';
    }
    // Clicks the window's button instead of calling ExecDecide, so the shop's own handling runs
    // and can open the purchase or the dialog.
    void Decide() { menu->_menuWindow->_decideButton->onClick.Invoke(); }
};

TEST_F(ShopRig, PurchaseOpensBelowTheLimitAndShowsTheAmountDialogAtNinetyNine) {
    struct Case { int held; bool opens; };
    // The limit is 99 pieces held. At 98 one more still fits, at 99 none does, and 120 checks that
    // a count already past the limit is refused as well.
    for (Case c : {Case{0, true}, Case{98, true}, Case{99, false}, Case{120, false}}) {
        SCOPED_TRACE(c.held);
        dialogs.clear();
        OpenShop({c.held});
        Played();
        Decide();
        EXPECT_EQ(menu->_state, c.opens ? MenuCommonBase::State::Game : MenuCommonBase::State::Window);
        EXPECT_EQ(dialogs, c.opens ? std::vector<std::string>{} : std::vector<std::string>{TextData::GetText("Shop_Dialog_AmountMax")});
        EXPECT_EQ(Played(), std::vector<std::string>{"next"});  // after the dialog too
        EXPECT_EQ(menu->_menuWindow->GetSelectId(), -1);       // the next decide opens the purchase again
        if (c.opens) {
            EXPECT_EQ(menu->_payment->BuyAmount, 1);
        }
        // The menu sits on its canvas object, so this removes the window and its buttons too. The
        // frame after it lets the removal finish before the next round opens a new shop.
        engine::Object::Destroy(menu->gameObject());
        Frames(1);
    }
    // A missing text would make the expected dialog empty and could hide a dialog without words,
    // so the text itself is checked as well.
    EXPECT_FALSE(TextData::GetText("Shop_Dialog_AmountMax").empty());
}

TEST_F(ShopRig, TheBackKeyAlwaysBelongsToTheOpenPart) {
    OpenShop({3, 3, 3});
    struct Step {
        const char* what;
        std::function<void()> act;
        MenuCommonBase::State state;
        char backKey;
    };
    using S = MenuCommonBase::State;
    auto& w = *menu->_menuWindow;
    FoodTestParam& first = *menu->_iconParamList[0];
    // The steps run in order on one menu and each starts from the state the last one left, so they
    // cannot be reordered. Whenever a part opens or closes, the key's handler has to change with
    // the state; a refused buy changes neither.
    const Step steps[] = {
        {"start", [] {}, S::Window, 'W'},
        {"decide", [&] { Decide(); }, S::Game, 'G'},
        {"buy refused", [&] { accept = false; menu->_payment->_decideButton->onClick.Invoke(); }, S::Game, 'G'},
        {"back key", [&] { AndroidBackKey::AndroidBackKeyEvent.Invoke(); }, S::Window, 'W'},
        {"decide again", [&] { Decide(); }, S::Game, 'G'},
        {"buy 3", [&] { accept = true; menu->_payment->BuyAmount = 3; menu->_payment->_decideButton->onClick.Invoke(); }, S::Window, 'W'},
        {"decide at 99", [&] { first.count = 99; w._selectIndex = 0; Decide(); }, S::Window, 'W'},
        {"preview", [&] { w._preview->onClick.Invoke(); }, S::Preview, 'P'},
        {"back key in the preview", [&] { AndroidBackKey::AndroidBackKeyEvent.Invoke(); }, S::Window, 'W'},
        {"window back", [&] { w._backButton->onClick.Invoke(); }, S::Window, '-'},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(menu->_state, s.state);
        EXPECT_EQ(BackKey(), s.backKey);
    }
    // Only the last step ends the menu. The earlier back presses closed the purchase and the
    // preview and returned to the window.
    EXPECT_EQ(menu->finished, 1);
    // The refused attempt is in the list as well, so the accepted buy of 3 is the second entry.
    ASSERT_EQ(bought.size(), 2u);
    EXPECT_EQ(bought[1], std::make_pair(first.id, 3));
    EXPECT_EQ(first.count, 99);  // set by the step; the buy of 3 before it raised 3 to 6
}

TEST_F(ShopRig, ABuyAddsTheAmountAndClosesSilently) {
    OpenShop({3});
    Decide();
    FoodTestParam& item = *menu->_iconParamList[0];
    menu->_payment->BuyAmount = 3;
    // Drops the "next" from opening the purchase, so the check below sees only what the buy itself
    // played.
    Played();
    menu->_payment->_decideButton->onClick.Invoke();
    EXPECT_EQ(item.count, 6);
    EXPECT_EQ(menu->_state, MenuCommonBase::State::Window);
    EXPECT_EQ(Played(), std::vector<std::string>{});  // no "back"
    EXPECT_FLOAT_EQ(menu->_menuWindow->_particleObj->transform()->localScale().x, 1.5f);
    // Over the player's means: refused with "nonSelectable", the purchase window stays.
    menu->Money(0);
    // Having no money does not stop the purchase from opening. The price is checked inside it,
    // already for the starting amount of 1.
    Decide();
    EXPECT_TRUE(menu->_payment->_priceOver);
    menu->_payment->_decideButton->onClick.Invoke();
    EXPECT_EQ(menu->_state, MenuCommonBase::State::Game);
    EXPECT_EQ(Played().back(), "nonSelectable");
}

// ---- the purchase-amount window

TEST_F(ShopRig, PlusAndMinusStayInsideTheRangeLeftByTheCountHeld) {
    OpenShop({10});
    Decide();
    Payment& pay = *menu->_payment;
    // The table below takes raw pointers from both buttons, so a template without them has to stop
    // the test here.
    ASSERT_TRUE(pay._numberUpButton && pay._numberDownButton);
    Played();
    auto press = [&](engine::Button* b, int times) {
        for (int i = 0; i < times; ++i) b->onClick.Invoke();
    };
    struct Step { const char* what; engine::Button* button; int times; int amount; std::string lastSound; bool limit; };
    // Holding 10 leaves room for 99 - 10 = 89. From 1, 88 presses reach 89, and the next is
    // refused. The limit flag is set by a press that could not change the amount, not by reaching
    // the bound, so it is still false at 89.
    const Step steps[] = {
        {"minus at 1", pay._numberDownButton.get(), 1, 1, "nonSelectable", true},
        {"plus", pay._numberUpButton.get(), 1, 2, "inclementShopCount", false},
        {"minus", pay._numberDownButton.get(), 1, 1, "declementShopCount", false},
        {"up to 99 - 10", pay._numberUpButton.get(), 88, 89, "inclementShopCount", false},
        {"plus at the bound", pay._numberUpButton.get(), 1, 89, "nonSelectable", true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        press(s.button, s.times);
        EXPECT_EQ(pay.BuyAmount, s.amount);
        EXPECT_EQ(pay._textAmount->text(), "x" + std::to_string(s.amount));
        EXPECT_EQ(pay.PrevFrameLimit, s.limit);
        // Only the last sound is compared, since a step can press the button many times.
        EXPECT_EQ(Played().back(), s.lastSound);
    }
    // The next purchase starts at 1 again.
    AndroidBackKey::AndroidBackKeyEvent.Invoke();
    Decide();
    EXPECT_EQ(pay.BuyAmount, 1);
    // With the amount back at 1 the total equals the price of one piece, so an amount left over
    // from the steps above would show here.
    EXPECT_EQ(pay._textPrice->text(), std::to_string(pay.Price));
}

TEST_F(ShopRig, ATotalOverTheMoneyHeldTurnsRedAndTheBuyIsRefused) {
    OpenShop({0});
    Decide();
    Payment& pay = *menu->_payment;
    // Saved before the total turns red, to check later that the template's own colour returns.
    const glm::vec4 normal = pay._colorPrice;
    pay.SetHaveItem(0, 500);
    // At 200 a piece against 500 held, two pieces cost 400 and fit, while three cost 600 and are
    // over.
    pay.SetPayment(200, "d", PaymantType::Point, TicketType::House, 1, 99);
    struct Case { int amount; const char* total; bool over; };
    for (Case c : {Case{1, "200", false}, Case{2, "400", false}, Case{3, "600", true}}) {
        SCOPED_TRACE(c.amount);
        // AddAmount takes a difference, not a target: the cases add 0, 1 and 1 to reach 1, 2 and
        // 3.
        pay.AddAmount(c.amount - pay.BuyAmount);
        EXPECT_EQ(pay._textPrice->text(), c.total);
        EXPECT_EQ(pay.PriceOver(), c.over);
        EXPECT_EQ(pay._textPrice->color, c.over ? glm::vec4(1, 0, 0, 1) : normal);
        // Only the price turns red; the amount keeps its colour even when the total is too high.
        EXPECT_EQ(pay._textAmount->color, pay._colorAmount);
    }
    Played();
    pay._decideButton->onClick.Invoke();
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(Played(), std::vector<std::string>{"nonSelectable"});
    // Back to two pieces, 400 of 500, so the red has to go again without reopening the window.
    pay.AddAmount(-1);
    EXPECT_EQ(pay._textPrice->color, normal);
}

TEST_F(ShopRig, TheCoinOrTheTicketOfTheShopsKindIsShown) {
    OpenShop({0});
    Payment& pay = *menu->_payment;
    // The cases index entries 0 to 3, so a shorter sprite list must stop the test first.
    ASSERT_EQ(pay._iconSprite.size(), 4u);
    struct Case { PaymantType pay; TicketType ticket; size_t entry; };
    // Paying with points shows entry 0 whatever the ticket kind: the first case passes Pet, which
    // gives entry 3 when paying with tickets.
    for (Case c : {Case{PaymantType::Point, TicketType::Pet, 0}, Case{PaymantType::Ticket, TicketType::House, 1},
                   Case{PaymantType::Ticket, TicketType::Dress, 2}, Case{PaymantType::Ticket, TicketType::Pet, 3}}) {
        pay.SetPayment(5, "", c.pay, c.ticket, 1, 99);
        EXPECT_EQ(pay._moneyIcon->sprite, pay._iconSprite[c.entry]) << c.entry;
    }
    EXPECT_EQ(pay._windowName->text(), TextData::GetText("Payment_WindowName"));
    EXPECT_EQ(pay._buyButtonText->text(), TextData::GetText("Buy_Button"));
}

// ---- through the UI

TEST_F(ItemMenu, ATestMenuOverTheFoodRowsTakesPressesOnTheHeadlessScreen) {
    // Rows past the end of this list would get 1, so it has to reach the rows whose "x2" is looked
    // for on the screen below.
    TestFoodMenu* menu = MakeMenu({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    menu->BindWindow();
    MenuWindow& w = *menu->_menuWindow;
    menu->ChangeFade(AnimationUtil::FadeAnimStates::FadeIn);
    w.ChangeCursorTargetIcon(0, false, false);
    engine::UIDriver driver;
    // Gives the fade-in frames to play before the screen is read and pressed.
    driver.Frames(30);
    const std::string screen = engine::UIScreen::Render();
    // Tab 0: the dry foods, two of each.
    int dry = 0;
    for (const auto& p : menu->_iconParamList) dry += p->dryWet == FoodDryWet::Dry;
    // The second icon is pressed below, so the first tab needs at least two foods.
    ASSERT_GT(dry, 1);
    EXPECT_EQ(w.IconsCount(), dry);
    // An icon is read by the name of the item it shows, then its count.
    ASSERT_FALSE(w._iconParamList[0]->name.empty());
    EXPECT_NE(screen.find("button [" + w._iconParamList[0]->name + ", x2]  Menu/UIMenuWindow(Clone)/Window/ScrollView/Viewport/Content/Icon_0"),
              std::string::npos)
        << screen;
    EXPECT_TRUE(engine::UIScreen::HasText(w._iconParamList[0]->description));
    EXPECT_NE(screen.find("[" + TextData::GetText("Window_Decide") + "]"), std::string::npos) << screen;

    // A press on the second icon moves the cursor there; a second press decides it.
    const std::string content = "Menu/UIMenuWindow(Clone)/Window/ScrollView/Viewport/Content/";
    // The assertion leaves only this lambda when a press fails; the test goes on and the checks
    // after it report the missing effect.
    auto press = [&](int i) {
        ASSERT_TRUE(driver.Press(content + "Icon_" + std::to_string(i)));
        driver.Frames(2);
    };
    Played();
    press(1);
    EXPECT_EQ(w._selectIndex, 1);
    EXPECT_TRUE(engine::UIScreen::HasText(w._iconParamList[1]->description));
    EXPECT_EQ(Played(), std::vector<std::string>{"selectInChild"});
    // The cursor is already on this icon, so the same press now counts as a decide. This menu is
    // not in shop mode, so selecting uses one and the count goes from 2 to 1.
    press(1);
    EXPECT_EQ(w.GetSelectId(), w._iconParamList[1]->id);
    EXPECT_EQ(w._iconParamList[1]->count, 1);
    EXPECT_EQ(Played(), std::vector<std::string>{"decide"});
    EXPECT_NE(engine::UIScreen::Render().find("button [" + w._iconParamList[1]->name + ", x1]"), std::string::npos);
    // The decide button on the selected item deselects it.
    ASSERT_TRUE(driver.Press("Menu/UIMenuWindow(Clone)/Window/Decide"));
    driver.Frames(2);
    EXPECT_EQ(w.GetSelectId(), -1);
    EXPECT_EQ(w._iconParamList[1]->count, 2);
    EXPECT_EQ(Played(), std::vector<std::string>{"back"});

    // The second tab shows the wet foods.
    ASSERT_TRUE(driver.Press("Menu/UIMenuWindow(Clone)/Window/Tabs/Tab_1"));
    driver.Frames(2);
    EXPECT_EQ(w.SelectTabIndex(), 1);
    // Each food is either dry or wet, so the second tab lists whatever the first one left out.
    EXPECT_EQ(w.IconsCount(), static_cast<int>(menu->_iconParamList.size()) - dry);
    // The window holds base-class params. The cast is valid because Build puts nothing but
    // FoodTestParam objects in the list.
    for (const auto& p : w._iconParamList) EXPECT_EQ(static_cast<FoodTestParam&>(*p).dryWet, FoodDryWet::Wet);
    // The icons made for the dry foods show wet ones now, and are read by their names.
    EXPECT_TRUE(engine::UIScreen::HasText("[" + w._iconParamList[0]->name + ", x2]")) << engine::UIScreen::Render();
    EXPECT_EQ(Played(), std::vector<std::string>{"changeCategory"});

    // Back: the window's back button and the device's back key end the menu.
    ASSERT_TRUE(driver.Press("Menu/UIMenuWindow(Clone)/Window/Back"));
    driver.Frames(2);
    // FinishMode only counts here and does not unbind the back key, so the device key can end the
    // menu a second time.
    EXPECT_EQ(menu->finished, 1);
    driver.Back();
    driver.Frames(2);
    EXPECT_EQ(menu->finished, 2);
}

// ---- layered windows

TEST_F(ItemMenu, LayersFadeTheirWindowsAndReportTheActiveLayer) {
    // Loaded once and instantiated three times, so the windows differ only in the layer they are
    // given.
    auto tree = Template("ui_item_menu", "UIMenuWindow");
    std::vector<int> reported;
    LayeredMenuWindow layered([&](int l) { reported.push_back(l); });
    std::vector<MenuWindowBase*> windows;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* o = engine::ObjectTree::Instantiate(*tree);
        windows.push_back(o->GetComponent<MenuWindow>());
        layered.AddSubWindow(windows.back());
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(windows[i]->_layer, i);
        // Windows added earlier must learn of later ones: the first was added when it was alone,
        // yet its count has to be 3 at the end.
        EXPECT_EQ(windows[i]->_layerCount, 3);
    }
    EXPECT_EQ(layered.GetActiveWindow(), windows[0]);
    // This callback was installed when the window was added. Calling it does what a decide on
    // layer 0 would: layer 1 becomes active and the change is passed on to reported.
    windows[0]->OnChangeLayer(1);
    EXPECT_EQ(layered.GetActiveLayer(), 1);
    EXPECT_EQ(reported, std::vector<int>{1});
    // The animators take up their new states as frames run, so the state names are read only after
    // that.
    Frames(2);
    EXPECT_TRUE(windows[1]->_windowObj->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("FadeIn"));
    EXPECT_TRUE(windows[0]->_windowObj->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("FadeOut"));
}

// ---- the sub-menu controller

TEST(SubMenu, PagesScrollByEightIconsAndPetsStartWithoutAChoice) {
    engine::GameObject* o = engine::GameObject::Create("SubMenu");
    auto* c = o->AddComponent<SubMenuController>();
    c->PetMax(3);
    EXPECT_EQ(c->IdMemory(), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(c->_petType, (std::vector<Animal>{Animal::Dog, Animal::Dog, Animal::Dog}));
    // IdMemory gives access to the stored list itself, so this write stays. Shrinking to one pet
    // must keep the first pet's choice.
    c->IdMemory()[0] = 4;
    c->PetMax(1);
    EXPECT_EQ(c->IdMemory(), std::vector<int>{4});
    engine::GameObject* page = engine::GameObject::Create("Page", o);
    c->_iconRectParent.emplace_back(page->AddComponent<engine::RectTransform>());
    c->_windowNow = true;
    struct Case { int button; float y; };
    // Each page holds eight buttons and is 360 high: y = button / 8 * 360, so 7 stays at 0, 8
    // gives 360 and 16 gives 720. No selection, -1, shows the first page.
    for (Case k : {Case{0, 0}, Case{7, 0}, Case{8, 360}, Case{15, 360}, Case{16, 720}, Case{-1, 0}}) {
        c->_buttonSelect = k.button;
        c->WindowUpdate();
        EXPECT_FLOAT_EQ(page->transform()->localPosition().y, k.y) << k.button;
    }
}

TEST(SubMenu, TheClosingEventOfEachModeIsRaisedOnceWhenTheFadeOutEnds) {
    using M = SubMenuController::MenuMode;
    using T = EventNotifier::Type;
    const std::pair<M, T> table[] = {{M::Meal, T::UI_OnOutMealUI},         {M::Throw, T::UI_OnOutThrowUI},
                                     {M::Disc, T::UI_OnOutDiscUI},         {M::FoodShop, T::UI_OnOutFoodShopUI},
                                     {M::Interior, T::UI_OnOutInteriorUI}, {M::MakeOver, T::UI_OnOutMakeOverUI},
                                     {M::Renovation, T::UI_OnOutRenovationUI}, {M::Clothes, T::UI_OnOutClothesUI}};
    // This test has no fixture, so it opens the content itself, for the fade controller only.
    testsupport::UseBuiltStreamingAssets();
    AssetBundleLoader::Init();
    testsupport::FramesUntil([&] { return AssetBundleLoader::IsLoadedManifest(); }, 2000, [] { engine::Engine::Tick(); });
    auto fade = AssetBundleLoader::LoadAsset<engine::AnimatorControllerAsset>("ui_animator", "ui_fade");
    ASSERT_NE(fade, nullptr);
    auto owner = std::make_shared<int>(0);
    for (auto [mode, event] : table) {
        std::vector<T> raised;
        // Listens for the events of all the modes in the table, so an event raised for the wrong
        // mode shows up as well. The event is copied into the lambda, while raised is captured by
        // reference and belongs to this round only.
        for (auto [_, e] : table)
            EventNotifier::AddListener(e, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [&raised, e = e](const std::any&) {
                                           raised.push_back(e);
                                       }));
        engine::GameObject* o = engine::GameObject::Create("SubMenu");
        auto* c = o->AddComponent<SubMenuController>();
        c->_mode = mode;
        engine::GameObject* group = engine::GameObject::Create("Group", o);
        auto* anim = group->AddComponent<engine::Animator>();
        anim->runtimeAnimatorController(fade->controller());
        c->_fade.emplace_back(anim);
        int closing = 0;
        c->OnStartClose = [&] { ++closing; };
        c->HideAllWindow();
        // Runs on well after the fade-out has ended, with WindowUpdate called each frame, so an
        // event raised again on later frames would show up as a second entry.
        for (int i = 0; i < 60; ++i) {
            engine::Engine::Tick();
            c->WindowUpdate();
        }
        EXPECT_EQ(closing, 1);
        EXPECT_EQ(raised, std::vector<T>{event}) << static_cast<int>(mode);
        // Needed before the round ends, because the listeners refer to this round's raised list,
        // which is about to go out of scope.
        owner = std::make_shared<int>(0);  // drops this round's listeners
        engine::Object::Destroy(o);
    }
}

}  // namespace
