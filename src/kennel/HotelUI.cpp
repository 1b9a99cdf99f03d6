#include "kennel/HotelUI.h"

#include "engine/ComponentRegistry.h"

namespace Morvane {

void HotelUI::openHotel(std::function<void()> finishAction) { Open(kName, kName, std::move(finishAction)); }

void HotelUI::RegisterType() { engine::ComponentRegistry::Register<HotelUI>(kName); }

void FosterParentUI::openFosterParent(std::function<void()> finishAction) { Open(kName, kName, std::move(finishAction)); }

void FosterParentUI::RegisterType() { engine::ComponentRegistry::Register<FosterParentUI>(kName); }

void RegisterHotelTypes() {
    HotelUI::RegisterType();
    FosterParentUI::RegisterType();
}

}  // namespace Morvane
