#pragma once
// ShopWindowController: the older food-shop window on the page-based sub-menu. It shows the
// player's points and tickets and the count owned of the food under the cursor, opens the
// purchase-amount window for the chosen food, buys through OnPurchase and then counts the bought
// amount in on the food's data and on every icon showing it, and clears the new mark of a food
// once seen. Nothing in the game creates it; the current shops do not use it.
// The rules: the chosen food is the sub-menu's first remembered id; a purchase the callback
// refuses changes no count; an index outside the three tickets is ignored and reads 0.
#include <array>
#include <functional>
#include <memory>

#include "content/AnimalEnums.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/menu/MenuContracts.h"
#include "ui/menu/SubMenuController.h"

namespace Morvane {

class ShopWindowController : public SubMenuController {
public:
    static constexpr int kTickets = 3;
    static constexpr int kPaymentSibling = 2;

    // ---- template data
    engine::Ref<engine::GameObject> UIBackGround;
    engine::Ref<engine::Text> MoneyText;
    engine::Ref<engine::Text> Ticket01Text, Ticket02Text, Ticket03Text;
    engine::Ref<engine::Text> _dispAmount;
    std::shared_ptr<engine::TemplateAsset> _paymentTemplate;
    engine::Ref<engine::Button> _paymentButton;

    int Money() const { return _money; }
    void Money(int value) { _money = value; }
    void SetTicketCount(int index, int value);
    int GetTicketCount(int index) const;
    void UseTicketType(TicketType type) { _useTicketType = type; }
    int Amount() const { return _amount; }
    void Amount(int value) { _amount = value; }
    using PurchaseCallback = std::function<bool(int id, int count)>;
    const PurchaseCallback& OnPurchase() const { return _onPurchase; }
    void OnPurchase(PurchaseCallback callback) { _onPurchase = std::move(callback); }

    // The owned count under the cursor ("x0" with the window closed), the points and the tickets.
    void ShopUpdata();
    // The purchase-amount window from its template, third among this object's children.
    void CreatePayment();
    // Opens a purchase of the chosen food at amount 1.
    void SetPayment();
    // Buys the chosen food's amount through OnPurchase; counts it in when the purchase went through.
    void CompBuy();
    void MemoryBought(int amount);
    void HideNewMark();

    Payment* GetPayment() const { return _payment.get(); }
    PaymantType PayType() const { return _payType; }
    int HaveAmount() const { return _haveAmount; }

    static void RegisterType();

private:
    IconData* ChosenData();

    int _money = 0;
    std::array<int, kTickets> _tickets{};
    TicketType _useTicketType = TicketType::House;
    PaymantType _payType = PaymantType::Point;
    engine::Ref<engine::GameObject> _paymentObj;
    engine::Ref<Payment> _payment;
    int _amount = 0;
    int _haveAmount = 0;
    PurchaseCallback _onPurchase;
};

}  // namespace Morvane
