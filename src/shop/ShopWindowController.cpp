/*
 * Holds money, tickets and amounts as plain numbers and writes them to the labels only when
 * ShopUpdata runs, so a setter alone changes nothing on screen. CreatePayment comes before
 * SetPayment, which fills the payment window from the chosen food; CompBuy then passes the
 * remembered id and current amount to the purchase callback.
 */
#include "shop/ShopWindowController.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/animation/Animator.h"

namespace Morvane {

void ShopWindowController::SetTicketCount(int index, int value) {
    if (index >= 0 && index < kTickets) _tickets[index] = value;
}

int ShopWindowController::GetTicketCount(int index) const { return index >= 0 && index < kTickets ? _tickets[index] : 0; }

// Entries without food data are skipped, and no match gives null. The result points into
// _iconDataList, so it should not be kept across changes to that list.
IconData* ShopWindowController::ChosenData() {
    const int id = RememberedId();
    for (IconData& data : _iconDataList)
        if (data.foodParam && data.foodParam->_.id == id) return &data;
    return nullptr;
}

void ShopWindowController::ShopUpdata() {
    IconManage* icon = _windowNow ? CursorIcon() : nullptr;
    if (_dispAmount) _dispAmount->text("x" + std::to_string(icon ? icon->Amount() : 0));
    if (MoneyText) MoneyText->text(std::to_string(_money));
    // The order must match _tickets, because label i shows count i.
    const std::array<engine::Text*, kTickets> texts{Ticket01Text.get(), Ticket02Text.get(), Ticket03Text.get()};
    for (int i = 0; i < kTickets; ++i)
        if (texts[i]) texts[i]->text(std::to_string(_tickets[i]));
}

void ShopWindowController::CreatePayment() {
    engine::GameObject* window = engine::Instantiate(_paymentTemplate, gameObject());
    if (!window) return;
    window->transform()->SetSiblingIndex(kPaymentSibling);
    window->transform()->localScale(glm::vec3(1.0f));
    _paymentObj = window;
    _payment = window->GetComponent<Payment>();
    if (auto* anim = _paymentButton ? _paymentButton->GetComponent<engine::Animator>() : nullptr) anim->SetTrigger("Highlighted");
}

void ShopWindowController::SetPayment() {
    // The amount returns to 1 even when no food is chosen; price, pay type and owned count then
    // keep their earlier values.
    _amount = 1;
    if (_payment) _payment->BuyAmount = 1;
    IconData* data = ChosenData();
    if (!data) return;
    const FoodParam& row = data->foodParam->_;
    if (_payment) {
        _payment->Price = row.price;
        _payment->Description = row.description;
        _payment->PayType = row.payType;
    }
    // A snapshot for HaveAmount; MemoryBought does not update it.
    _haveAmount = data->Amount;
    _payType = row.payType;
}

void ShopWindowController::CompBuy() {
    // Without a callback nothing is bought or counted.
    if (_onPurchase && _onPurchase(RememberedId(), _amount)) MemoryBought(_amount);
}

void ShopWindowController::MemoryBought(int amount) {
    const int id = RememberedId();
    // Data and icons are both raised: with 2 owned and 3 bought, each shows 5.
    if (IconData* data = ChosenData()) data->Amount += amount;
    ForEachPageIcon([&](IconManage& icon) {
        if (icon.IconId() == id) icon.Amount(icon.Amount() + amount);
    });
}

void ShopWindowController::HideNewMark() {
    IconManage* seen = CursorIcon();
    if (!seen || !seen->New()) return;
    const int id = seen->IconId();
    seen->New(false);
    // The mark is cleared in the data as well as on the icons, so the two agree.
    for (IconData& data : _iconDataList)
        if (data.ID == id) data.New = false;
    ForEachPageIcon([&](IconManage& icon) {
        if (icon.IconId() == id) icon.New(false);
    });
}

void ShopWindowController::RegisterType() {
    using S = ShopWindowController;
    engine::ComponentRegistry::Register<S>("ShopWindowController")
        .Extends<SubMenuController>()
        .Field("UIBackGround", &S::UIBackGround)
        .Field("MoneyText", &S::MoneyText)
        .Field("Ticket01Text", &S::Ticket01Text)
        .Field("Ticket02Text", &S::Ticket02Text)
        .Field("Ticket03Text", &S::Ticket03Text)
        .Field("_dispAmount", &S::_dispAmount)
        .Field("_paymentTemplate", &S::_paymentTemplate)
        .Field("_paymentButton", &S::_paymentButton);
}

}  // namespace Morvane
