#include "ui/menu/MenuContracts.h"

#include <algorithm>

namespace Morvane {

void Payment::SetHaveItem(int haveCount, int haveMoney) {
    _haveCount = haveCount;
    _haveMoney = haveMoney;
}

void Payment::SetPayment(int price, const std::string& description, PaymantType payType, TicketType ticketType,
                         int minAmount, int maxAmount) {
    _price = price;
    _description = description;
    _payType = payType;
    _ticketType = ticketType;
    _minAmount = minAmount;
    _maxAmount = maxAmount;
    BuyAmount = 1;
    if (_haveCount != _maxAmount) {
        // Never more than the room left, never below 0 when nothing is left.
        const int upper = std::max(_maxAmount - _haveCount, 0);
        BuyAmount = std::min(std::max(BuyAmount, _minAmount), upper);
        _isMin = BuyAmount <= _minAmount;
        _isMax = BuyAmount >= upper;
    }
    _priceOver = static_cast<long long>(_haveMoney) < static_cast<long long>(BuyAmount) * _price;
    Show();
}

void Payment::Show() {
    if (_amountText) _amountText->text("x" + std::to_string(BuyAmount));
    if (_priceText) {
        _priceText->text(std::to_string(static_cast<long long>(_price) * BuyAmount));
        _priceText->color = _priceOver ? glm::vec4(1, 0, 0, 1) : glm::vec4(1, 1, 1, 1);
    }
    if (_descriptionText) _descriptionText->text(_description);
    const size_t icon = _payType == PaymantType::Ticket ? static_cast<size_t>(_ticketType) + 1 : 0;
    if (_currencyIcon && icon < _currencySprites.size()) _currencyIcon->sprite = _currencySprites[icon];
}

void Payment::SetupControlButton(std::function<void()> decideAction, std::function<void()> backAction) {
    auto bind = [](engine::Button* button, std::function<void()> action) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([action] {
            if (action) action();
        });
    };
    bind(_decideButton.get(), std::move(decideAction));
    bind(_backButton.get(), std::move(backAction));
}

void PetInfo::SetAnimalStatus(const AnimalDataAccessor* animal_data) {
    if (!animal_data) {
        _petId = _prevPetId = -1;
        return;
    }
    const AnimalSaveData& d = animal_data->Data();
    _petId = _prevPetId = d.id;
    if (_levelText) {
        _levelText->text("Lv" + std::to_string(d.lv));
        _levelText->enabled(true);
    }
    if (_nameText) _nameText->text(d.name);
    if (_statusText)
        _statusText->text(std::to_string(static_cast<int>(d.mood)) + " " + std::to_string(animal_data->FullLv()) + " " +
                          std::to_string(animal_data->InvertThirstyLv()) + " " + std::to_string(animal_data->CleanLv()));
    _expRatio = animal_data->ExpRatio();
}

}  // namespace Morvane
