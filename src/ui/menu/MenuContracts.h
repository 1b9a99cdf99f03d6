#pragma once
// The parts of other screens the item menus drive, in the form the menus need them: the shop's
// purchase-amount window (Payment) and preview panel (ShopPreview), and the pet status card
// (PetInfo). The shop and room screens build on these components.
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

namespace Morvane {

// The purchase-amount window: the amount starts at 1 and stays within minimum .. maximum minus
// the count held; `_priceOver` is set while the total price exceeds the money or tickets held.
class Payment : public engine::Behaviour {
public:
    engine::Ref<engine::Image> DispImage;
    engine::Ref<engine::Text> _amountText;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Image> _currencyIcon;
    std::vector<std::shared_ptr<engine::Sprite>> _currencySprites;  // money, then one per ticket type
    engine::Ref<engine::Button> _decideButton;
    engine::Ref<engine::Button> _backButton;

    int BuyAmount = 1;
    bool _priceOver = false;
    bool _isMin = false;  // the amount is at its lower limit
    bool _isMax = false;  // the amount is at its upper limit

    void SetHaveItem(int haveCount, int haveMoney);
    void SetPayment(int price, const std::string& description, PaymantType payType, TicketType ticketType, int minAmount,
                    int maxAmount);
    void SetupControlButton(std::function<void()> decideAction, std::function<void()> backAction);

    int HaveCount() const { return _haveCount; }
    int HaveMoney() const { return _haveMoney; }

private:
    void Show();

    int _haveCount = 0, _haveMoney = 0;
    int _price = 0, _minAmount = 1, _maxAmount = 1;
    std::string _description;
    PaymantType _payType = PaymantType::Point;
    TicketType _ticketType = TicketType::House;
};

// The shop's item preview panel; the menu replaces its back button's handlers.
class ShopPreview : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _backButton;
};

// A pet's status card.
class PetInfo : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _infoOn;
    engine::Ref<engine::GameObject> _infoOff;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _statusText;  // mood, fullness, thirst, cleanliness

    int _petId = -1;
    int _prevPetId = -1;
    float _expRatio = 0.0f;

    // Shows the record; null clears the card's pet id.
    void SetAnimalStatus(const AnimalDataAccessor* animal_data);
};

}  // namespace Morvane
