// The older food-shop window on the page-based sub-menu: two category pages of food icons (food 2
// shown on both), the foods' data, the purchase window from a template.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"
#include "shop/ShopWindowController.h"
#include "ui/menu/MenuTypes.h"

using namespace Morvane;

namespace {

// Each row is wrapped in its own const shared copy. The id goes into the description, so Food(2,
// 250, ...) reads back as "food 2" in the purchase test.
IconData::Row<FoodParam> Food(int id, int price, PaymantType pay) {
    FoodParam row;
    row.id = id;
    row.price = price;
    row.payType = pay;
    row.description = "food " + std::to_string(id);
    return std::make_shared<const Master::InclusionData<FoodParam>>(row);
}

// Builds the window in code with three views of the same foods: the data rows, the icons on the
// pages, and `icons`, which keeps them by page and slot. Food 2 is therefore both icons[0][1] and
// icons[1][0], and the tests use that pair to check that a change reaches every icon of a food.
class ShopWindow : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUITypes();
        RegisterMenuTypes();
        engine::GameObject* object = engine::GameObject::Create("FoodShop");
        object->AddComponent<engine::RectTransform>();
        shop = object->AddComponent<ShopWindowController>();
        // Page 0: foods 1, 2, 3; page 1: foods 2, 4.
        const std::vector<std::vector<int>> pages{{1, 2, 3}, {2, 4}};
        for (size_t p = 0; p < pages.size(); ++p) {
            engine::GameObject* page = engine::GameObject::Create("Page" + std::to_string(p), object);
            shop->_iconRectParent.emplace_back(page->AddComponent<engine::RectTransform>());
            for (int id : pages[p]) {
                engine::GameObject* slot = engine::GameObject::Create("Slot", page);
                slot->AddComponent<engine::RectTransform>();
                auto* icon = engine::GameObject::Create("Icon", slot)->AddComponent<IconManage>();
                icon->IconId(id);
                // The icon's count starts equal to its data row's, 20 for food 2, and the NEW
                // marks agree as well. Change one side here and the other must follow.
                icon->Amount(id * 10);
                icon->New(id == 2 || id == 3);
                icons[p].push_back(icon);
            }
        }
        engine::GameObject::Create("Footer", object);
        // The rows stand in id order, so _iconDataList[1] is food 2. The third constructor
        // argument is the NEW mark; foods 1 and 4 go without it.
        shop->_iconDataList = {IconData(Food(1, 100, PaymantType::Point), 10), IconData(Food(2, 250, PaymantType::Ticket), 20, true),
                               IconData(Food(3, 80, PaymantType::Point), 30, true), IconData(Food(4, 60, PaymantType::Point), 40)};
        shop->PetMax(1);
        for (auto* t : {&money, &ticket1, &ticket2, &ticket3, &amount})
            *t = engine::GameObject::Create("Text", object)->AddComponent<engine::Text>();
        shop->MoneyText = money;
        shop->Ticket01Text = ticket1;
        shop->Ticket02Text = ticket2;
        shop->Ticket03Text = ticket3;
        shop->_dispAmount = amount;
        // The first frame runs only now, with pages, data and texts all in place.
        engine::Engine::Tick();
    }
    // Writes the position without any range check, so a test can also point past the last icon.
    void Cursor(int category, int button) {
        shop->_categorySelect = category;
        shop->_buttonSelect = button;
    }
    // The purchase test sets only this slot, never the cursor, and expects food 2 from both
    // SetPayment and CompBuy.
    void Choose(int id) { shop->IdMemory()[0] = id; }
    // Reads the data row, not an icon. An unknown id gives -1, which no food here holds as a
    // count.
    int Owned(int id) const {
        for (const IconData& d : shop->_iconDataList)
            if (d.ID == id) return d.Amount;
        return -1;
    }

    ShopWindowController* shop = nullptr;
    std::vector<IconManage*> icons[2];
    engine::Text *money = nullptr, *ticket1 = nullptr, *ticket2 = nullptr, *ticket3 = nullptr, *amount = nullptr;
};

}  // namespace

TEST_F(ShopWindow, TheDisplayShowsTheMoneyTheTicketsAndTheCountUnderTheCursorWhileOpen) {
    shop->Money(1234);
    // Writes 6, 7, 8, 9 and 10 to the indices -1 to 3. Only 7, 8 and 9 may land, and the joined
    // text "789" below also shows that none slipped into a neighbour.
    for (int i = -1; i <= 3; ++i) shop->SetTicketCount(i, 7 + i);
    EXPECT_EQ(shop->GetTicketCount(0), 7);
    EXPECT_EQ(shop->GetTicketCount(2), 9);
    EXPECT_EQ(shop->GetTicketCount(3), 0) << "an index outside the three reads 0";
    EXPECT_EQ(shop->GetTicketCount(-1), 0);
    Cursor(1, 1);
    shop->ShopUpdata();
    EXPECT_EQ(amount->text(), "x0") << "the window is closed";
    EXPECT_EQ(money->text(), "1234");
    EXPECT_EQ(ticket1->text() + ticket2->text() + ticket3->text(), "789");
    shop->_windowNow = true;
    shop->ShopUpdata();
    EXPECT_EQ(amount->text(), "x40") << "food 4, the second icon of the second category";
    // The second category has two icons, so button 5 points past its end.
    Cursor(1, 5);
    shop->ShopUpdata();
    EXPECT_EQ(amount->text(), "x0") << "no icon at the cursor";
}

TEST_F(ShopWindow, APurchaseOpensAtOneWithTheChosenFoodsRowAndABuyCountsInOnEveryIconOfIt) {
    // The template gives a position but no scale, so the scale of one checked below has to hold
    // without being set here.
    shop->_paymentTemplate = std::make_shared<engine::TemplateAsset>(
        "payment", nlohmann::json{{"name", "UIPayment"}, {"transform", {{"position", {0, -120, 0}}}}, {"components", {{{"type", "Payment"}}}}});
    shop->CreatePayment();
    Payment* payment = shop->GetPayment();
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(payment->transform()->parent(), shop->transform());
    EXPECT_EQ(payment->transform()->GetSiblingIndex(), ShopWindowController::kPaymentSibling);
    EXPECT_EQ(payment->transform()->localPosition(), glm::vec3(0, -120, 0));
    EXPECT_EQ(payment->transform()->localScale(), glm::vec3(1.0f));

    Choose(2);
    // Both counts start at a stale 5, so the 1 read back can only come from SetPayment.
    payment->BuyAmount = 5;
    shop->Amount(5);
    shop->SetPayment();
    EXPECT_EQ(shop->Amount(), 1);
    EXPECT_EQ(payment->BuyAmount, 1) << "every purchase starts at 1";
    EXPECT_EQ(payment->Price, 250);
    EXPECT_EQ(payment->Description, "food 2");
    EXPECT_EQ(payment->PayType, PaymantType::Ticket);
    EXPECT_EQ(shop->PayType(), PaymantType::Ticket);
    EXPECT_EQ(shop->HaveAmount(), 20);

    std::vector<std::pair<int, int>> asked;
    // Captured by reference, so the same callback can refuse first and accept later.
    bool accept = false;
    shop->OnPurchase([&](int id, int count) {
        asked.emplace_back(id, count);
        return accept;
    });
    // Set after SetPayment, which would put the count back to 1.
    shop->Amount(3);
    shop->CompBuy();
    EXPECT_EQ(Owned(2), 20) << "a refused purchase changes no count";
    accept = true;
    shop->CompBuy();
    // The refused try was asked too, with the same food and count, but only the accepted one adds:
    // 20 + 3 = 23.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 3}, {2, 3}}));
    EXPECT_EQ(Owned(2), 23);
    EXPECT_EQ(icons[0][1]->Amount(), 23);
    EXPECT_EQ(icons[1][0]->Amount(), 23) << "food 2 in the other category too";
    EXPECT_EQ(icons[0][0]->Amount(), 10);
    EXPECT_EQ(Owned(1), 10);

    shop->OnPurchase(nullptr);
    shop->CompBuy();
    EXPECT_EQ(Owned(2), 23) << "without a purchase callback nothing is bought";
}

TEST_F(ShopWindow, TheNewMarkOfASeenFoodGoesFromItsDataAndEveryIconShowingIt) {
    // Food 1 has no mark, so this call must leave its neighbour's alone.
    Cursor(0, 0);
    shop->HideNewMark();
    EXPECT_TRUE(icons[0][1]->New()) << "food 1 under the cursor had no mark: nothing changes";
    Cursor(0, 1);
    shop->HideNewMark();
    EXPECT_FALSE(icons[0][1]->New());
    EXPECT_FALSE(icons[1][0]->New());
    EXPECT_FALSE(shop->_iconDataList[1].New);
    EXPECT_TRUE(icons[0][2]->New()) << "food 3 keeps its mark";
    EXPECT_TRUE(shop->_iconDataList[2].New);
}
