#include "care/CareTypes.h"

#include "care/EatFoodContainer.h"
#include "care/TouchCommunication.h"
#include "care/touch/TouchCommunicationAttachment.h"
#include "care/touch/TouchCommunicationHumor.h"
#include "care/touch/TouchCommunicationReaction.h"

namespace Morvane {

void RegisterCareTypes() {
    TouchCommunication::RegisterType();
    TouchCommunicationHumor::RegisterTypes();
    TouchCommunicationReaction::RegisterTypes();
    RegisterTouchCommunicationAnimationTypes();
    EatFoodContainer::RegisterType();
    WaterRefillContainer::RegisterType();
}

}  // namespace Morvane
