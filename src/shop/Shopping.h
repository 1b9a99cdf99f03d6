#pragma once
// FoodShopping, ToyShopping, InteriorShopping (so far) and DressShopping (its own header): the
// four shops' components, added by the room to its object "Shopping". Each opens its shop when it
// starts and calls OnFinished once when the shop closes; the shops' machines run on
// ShoppingBaseFSM under a ShopLauncher, and until a shop's machine and menu come, the shop is a
// panel that the player closes.
#include "shop/DressShopping.h"
#include "ui/FeaturePanel.h"

namespace Morvane {

class FoodShopping : public FeatureScreen<FoodShopping> {
public:
    static constexpr const char* kName = "FoodShopping";
};

class ToyShopping : public FeatureScreen<ToyShopping> {
public:
    static constexpr const char* kName = "ToyShopping";
};

class InteriorShopping : public FeatureScreen<InteriorShopping> {
public:
    static constexpr const char* kName = "InteriorShopping";
};

}  // namespace Morvane
