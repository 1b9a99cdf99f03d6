#pragma once
// The parts of other screens the item menus drive, in the form the menus need them: the shop's
// purchase-amount window (Payment) and preview panel (ShopPreview), and the pet status card
// (PetInfo, in its own header). The shop and room screens build on these components.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/GameTypes.h"
#include "core/analytics/AnalyticsUserData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "save/AnimalDataAccessor.h"
#include "ui/menu/PetInfo.h"

namespace Morvane {

// The purchase-amount window: the amount stays within `AmountMin` .. `AmountMax` minus the count
// held (the upper bound wins), `PriceOver` is set while the total is more than the money or tickets
// held, and a change that hits a bound plays the not-selectable sound.
class Payment : public engine::Behaviour {
public:
    static inline const std::string PAYMENT_WINDOWNAME = "Payment_WindowName";

    int BuyAmount = 1;
    engine::Ref<engine::Text> _textAmount;
    int HaveAmount = 0;
    int HaveMoney = 0;
    int AmountMax = 99;
    int AmountMin = 1;
    int Price = 0;
    engine::Ref<engine::Text> _textPrice;
    std::string Description;
    engine::Ref<engine::Text> _textDescription;
    engine::Ref<engine::Text> _buyButtonText;
    engine::Ref<engine::Image> _moneyIcon;
    std::vector<std::shared_ptr<engine::Sprite>> _iconSprite;  // the point coin, then 1 + TicketType
    PaymantType PayType = PaymantType::Point;
    bool _payLimitMax = false;
    bool _payLimitMin = false;
    bool PrevFrameLimit = false;
    bool _priceOver = false;
    glm::vec4 _colorAmount{1.0f};
    glm::vec4 _colorPrice{1.0f};
    engine::Ref<engine::Text> _windowName;
    engine::Ref<engine::Image> DispImage;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _decideButton;
    engine::Ref<engine::Button> _numberUpButton;
    engine::Ref<engine::Button> _numberDownButton;

    bool PriceOver() const { return _priceOver; }

    void SetHaveItem(int haveAmount, int haveMoney);
    void SetPayment(int price, const std::string& description, PaymantType payType, TicketType ticketType, int minAmount,
                    int maxAmount);
    void AddAmount(int add);
    void ChangeTextColor();
    void SetupControlButton(std::function<void()> decideAction, std::function<void()> backAction);
    void SetupNumberChangeButton();

    void Start() override;

private:
    void ShowAmountAndPrice();
};

// The player's points and three ticket counts.
class MoneyWindow : public engine::Behaviour {
public:
    engine::Ref<engine::Text> MoneyText;
    engine::Ref<engine::Text> Ticket01Text;
    engine::Ref<engine::Text> Ticket02Text;
    engine::Ref<engine::Text> Ticket03Text;

    void Money(int value);
    void SetTicketCount(int index, int value);
    // Shows the player record's points and tickets.
    void UpdateParams();
};

// A number shown beside a coin (ticket < 0) or that kind's ticket is read with what it counts:
// the text is named as the money display names its own ("Money", "Ticket01" ..).
void CaptionMoney(engine::Text* number, int ticket);
inline void CaptionMoney(engine::Text* number, PaymantType pay, TicketType ticket) {
    CaptionMoney(number, pay == PaymantType::Ticket ? static_cast<int>(ticket) : -1);
}

// The shop's item preview panel; the menu replaces its back button's handlers.
class ShopPreview : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _backButton;
};

}  // namespace Morvane
