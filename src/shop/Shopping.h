#pragma once
// FoodShopping, ToyShopping, InteriorShopping and DressShopping (its own header): the four shops'
// components, added by the room to its object "Shopping". Each makes its shop's machine when it
// starts (ShopLauncher), and the machine calls OnFinished once when the shop closes.
#include "shop/DressShopping.h"
#include "shop/ShopLauncher.h"
#include "shop/ShoppingFSMs.h"

namespace Morvane {

class FoodShopping : public ShopLauncher<FoodShoppingFSM> {
public:
    float _rotSpeedTest = ShopOverrideDisplay::ROT_SPEED_DEFAULT;

    // The editor's tuning hook: the preview's turning speed.
    void OnValidate() {
        if (_fsm) _fsm->RotSpeed(_rotSpeedTest);
    }
};

class ToyShopping : public ShopLauncher<ToyShoppingFSM> {};

class InteriorShopping : public ShopLauncher<InteriorShoppingFSM> {};

}  // namespace Morvane
