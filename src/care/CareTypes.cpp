/*
 * Enters the touch, meal and water components in the component registry, so that content can refer
 * to them by name. It holds no state: one function calls the register function of each part in
 * turn, and a new care component needs its own call here.
 */
#include "care/CareTypes.h"

#include "care/TouchCommunication.h"
#include "care/meal/EatFoodContainer.h"
#include "care/meal/EatFoodHUD.h"
#include "care/meal/FoodDishes.h"
#include "care/meal/MealController.h"
#include "care/meal/WaterRefill.h"
#include "care/touch/TouchCommunicationAttachment.h"
#include "care/touch/TouchCommunicationCamera.h"
#include "care/touch/TouchCommunicationCreateHumorTable.h"
#include "care/touch/TouchCommunicationEffects.h"
#include "care/touch/TouchCommunicationHumor.h"
#include "care/touch/TouchCommunicationReaction.h"
#include "care/touch/TouchCommunicationSound.h"
#include "care/touch/TouchPetController.h"

namespace Morvane {

void RegisterCareTypes() {
    // Besides its own type, this call registers the collider updater, collision, picking and hands
    // parts and installs the kennel's touch hooks, so those have no call here.
    TouchCommunication::RegisterType();
    TouchCommunicationHumor::RegisterTypes();
    TouchCommunicationCreateHumorTable::RegisterType();
    TouchCommunicationReaction::RegisterTypes();
    RegisterTouchCommunicationAnimationTypes();
    RegisterTouchCommunicationEffectTypes();
    TouchCommunicationSound::RegisterType();
    TouchCommunicationCamera::RegisterType();
    TouchPetController::RegisterType();
    EatFoodContainer::RegisterType();
    WaterRefillContainer::RegisterType();
    RegisterFoodDishTypes();
    MealController::RegisterType();
    EatFoodCamera::RegisterType();
    EatFoodHUD::RegisterType();
    WaterUIController::RegisterType();
}

}  // namespace Morvane
