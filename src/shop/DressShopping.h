#pragma once
// DressShopping (so far): the clothes shop's component, added by the room to its object
// "Shopping". It opens the shop when it starts and calls OnFinished once when the shop closes;
// until its menu and machine come, the shop is a panel that the player closes. It also reports
// its preview loaded (OnLoadedResources) before it shows, and edits the pets' worn accessories in
// place (the records' own arrays).
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "ui/FeaturePanel.h"

namespace Morvane {

class DressShopping : public FeatureScreen<DressShopping> {
public:
    static constexpr const char* kName = "DressShopping";

    std::vector<engine::GameObject*> _animals;
    std::vector<int> _animalIds;
    std::vector<std::array<int32_t, 6>*> _accesoryIdsList;
};

}  // namespace Morvane
