#include "care/CareTypes.h"

#include "care/EatFoodContainer.h"
#include "care/TouchCommunication.h"
#include "care/touch/TouchCommunicationAttachment.h"
#include "care/touch/TouchCommunicationCamera.h"
#include "care/touch/TouchCommunicationEffects.h"
#include "care/touch/TouchCommunicationHumor.h"
#include "care/touch/TouchCommunicationReaction.h"
#include "care/touch/TouchCommunicationSound.h"
#include "care/touch/TouchPetController.h"

namespace Morvane {

void RegisterCareTypes() {
    TouchCommunication::RegisterType();
    TouchCommunicationHumor::RegisterTypes();
    TouchCommunicationReaction::RegisterTypes();
    RegisterTouchCommunicationAnimationTypes();
    RegisterTouchCommunicationEffectTypes();
    TouchCommunicationSound::RegisterType();
    TouchCommunicationCamera::RegisterType();
    TouchPetController::RegisterType();
    EatFoodContainer::RegisterType();
    WaterRefillContainer::RegisterType();
}

}  // namespace Morvane
