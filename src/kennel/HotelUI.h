#pragma once
// HotelUI and FosterParentUI (so far): the pet hotel's and the foster-parent screens' components
// on the templates "ui_hotel"/"UIHotel" and "ui_fosterparent"/"UIFosterParent". Moving pets
// between the rooms and the hotel comes with the hotel; until then each screen is a panel that
// the player closes back to the room. The rule: finishAction runs once, when the screen closes.
#include <functional>

#include "ui/FeaturePanel.h"

namespace Morvane {

class HotelUI : public FeaturePanel {
public:
    static constexpr const char* kName = "HotelUI";
    void openHotel(std::function<void()> finishAction);
    static void RegisterType();
};

class FosterParentUI : public FeaturePanel {
public:
    static constexpr const char* kName = "FosterParentUI";
    void openFosterParent(std::function<void()> finishAction);
    static void RegisterType();
};

void RegisterHotelTypes();

}  // namespace Morvane
