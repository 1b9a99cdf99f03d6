/*
 * Runs the purchase-amount window and the money display. A caller gives the held count and money
 * through SetHaveItem first and then calls SetPayment, because SetPayment goes through
 * AddAmount(0), which reads both to clamp the amount and to decide whether the total is
 * affordable. After that the up and down buttons feed AddAmount with 1 or -1, and each call
 * redraws amount, total and price colour. MoneyWindow holds no numbers of its own: it copies them
 * from the player record when told to.
 */
#include "ui/menu/MenuContracts.h"

#include <algorithm>

#include "content/text/TextData.h"
#include "core/sound/PlayerNotice.h"
#include "core/sound/Audio.h"
#include "engine/ui/UIScreen.h"
#include "save/UserData.h"

namespace Morvane {

namespace {

// Replaces the button's listeners instead of adding to them, so binding twice still runs one
// action per click. An empty action leaves a button that does nothing.
void BindOnly(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([action = std::move(action)] {
        if (action) action();
    });
}

void ShowNumber(engine::Text* text, long long value) {
    if (text) text->text(std::to_string(value));
}

const glm::vec4 kPriceOverColor{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void Payment::Start() {
    ShowAmountAndPrice();
    ShowNumber(_textPrice.get(), Price);
    if (_textDescription) _textDescription->text(Description);
    if (_textAmount) _colorAmount = _textAmount->color;
    // This is the colour ChangeTextColor goes back to once the total is affordable again.
    if (_textPrice) _colorPrice = _textPrice->color;
    if (_windowName) _windowName->text(TextData::GetText(PAYMENT_WINDOWNAME));
    if (_buyButtonText) _buyButtonText->text(TextData::GetText("Buy_Button"));
    SetupNumberChangeButton();
}

void Payment::SetHaveItem(int haveAmount, int haveMoney) {
    HaveAmount = haveAmount;
    HaveMoney = haveMoney;
}

void Payment::SetPayment(int price, const std::string& description, PaymantType payType, TicketType ticketType,
                         int minAmount, int maxAmount) {
    AmountMin = minAmount;
    Price = price;
    Description = description;
    PayType = payType;
    BuyAmount = 1;
    AmountMax = maxAmount;
    AddAmount(0);
    if (_textDescription) _textDescription->text(description);
    // Points use icon 0 and tickets start at 1, so a ticket type of value 2 takes icon 3. An index
    // past the list leaves the icon as it is.
    const size_t icon = payType == PaymantType::Ticket ? static_cast<size_t>(ticketType) + 1 : 0;
    CaptionMoney(_textPrice.get(), payType, ticketType);
    if (_moneyIcon && icon < _iconSprite.size() && _moneyIcon->sprite != _iconSprite[icon])
        _moneyIcon->sprite = _iconSprite[icon];
}

void Payment::AddAmount(int add) {
    _payLimitMax = _payLimitMin = _priceOver = false;
    int amount = BuyAmount + add;
    // Nothing left to buy gives 0, never a negative amount.
    const int upper = std::max(AmountMax - HaveAmount, 0);
    if (amount > upper) {
        amount = upper;
        _payLimitMax = PrevFrameLimit = true;
    } else if (amount < AmountMin) {
        amount = AmountMin;
        _payLimitMin = PrevFrameLimit = true;
    } else {
        PrevFrameLimit = false;
    }
    BuyAmount = amount;
    // Widened before multiplying: 99 pieces at 30,000,000 make 2,970,000,000, which a 32-bit int
    // can't hold. Having exactly the total counts as affordable.
    _priceOver = static_cast<long long>(HaveMoney) < static_cast<long long>(amount) * Price;
    ShowAmountAndPrice();
    ChangeTextColor();
    // Zero is the silent refresh SetPayment uses; only a real change gives a sound or a refusal.
    if (add == 0) return;
    const auto& se = Audio::SystemSE();
    if (_payLimitMax || _payLimitMin)
        PlayerNotice::Refuse(_payLimitMax ? "the most you can hold" : "the least you can buy");
    else
        Audio::PlaySE(add > 0 ? se.inclementShopCount : se.declementShopCount);
}

void Payment::ShowAmountAndPrice() {
    if (_textAmount) _textAmount->text("x" + std::to_string(BuyAmount));
    ShowNumber(_textPrice.get(), static_cast<long long>(Price) * BuyAmount);
}

void Payment::ChangeTextColor() {
    if (!_textPrice) return;
    const glm::vec4 wanted = _priceOver ? kPriceOverColor : _colorPrice;
    if (_textPrice->color != wanted) _textPrice->color = wanted;
}

void Payment::SetupControlButton(std::function<void()> decideAction, std::function<void()> backAction) {
    BindOnly(_decideButton.get(), std::move(decideAction));
    BindOnly(_backButton.get(), std::move(backAction));
}

void Payment::SetupNumberChangeButton() {
    // The handlers hold a Ref and test it on each click instead of capturing a bare this.
    engine::Ref<Payment> self(this);
    BindOnly(_numberUpButton.get(), [self] {
        if (self) self->AddAmount(1);
    });
    BindOnly(_numberDownButton.get(), [self] {
        if (self) self->AddAmount(-1);
    });
}

void CaptionMoney(engine::Text* number, int ticket) {
    if (number) engine::UIScreen::NameControl(*number->gameObject(), ticket < 0 ? "Money" : "Ticket0" + std::to_string(ticket + 1));
}

void MoneyWindow::Money(int value) { ShowNumber(MoneyText.get(), value); }

void MoneyWindow::SetTicketCount(int index, int value) {
    engine::Text* texts[] = {Ticket01Text.get(), Ticket02Text.get(), Ticket03Text.get()};
    // Other indices are ignored, so UpdateParams can pass on the whole ticket list whatever its
    // length.
    if (index >= 0 && index < 3) ShowNumber(texts[index], value);
}

void MoneyWindow::UpdateParams() {
    const UserSaveData& user = UserData::GetUserData().Data();
    Money(user.point);
    for (int i = 0; i < static_cast<int>(user.tickets.size()); ++i) SetTicketCount(i, user.tickets[i]);
}

}  // namespace Morvane
