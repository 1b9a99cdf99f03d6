#include "care/CareTypes.h"

#include "care/EatFoodContainer.h"
#include "care/TouchCommunication.h"

namespace Morvane {

void RegisterCareTypes() {
    TouchCommunication::RegisterType();
    EatFoodContainer::RegisterType();
    WaterRefillContainer::RegisterType();
}

}  // namespace Morvane
