#pragma once
// FoodShopping, ToyShopping, InteriorShopping and DressShopping (so far): the four shops'
// components, added by the room to its object "Shopping". Each opens its shop when it starts and
// calls OnFinished once when the shop closes; the shops' menus and purchases run on
// ShoppingBaseFSM and come with the shops, and until then each shop is a panel that the player
// closes. DressShopping also reports its preview loaded (OnLoadedResources) before it shows, and
// edits the pets' worn accessories in place (the records' own arrays).
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/GameObject.h"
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

class DressShopping : public FeatureScreen<DressShopping> {
public:
    static constexpr const char* kName = "DressShopping";

    std::vector<engine::GameObject*> _animals;
    std::vector<int> _animalIds;
    std::vector<std::array<int32_t, 6>*> _accesoryIdsList;
};

}  // namespace Morvane
