#include "pet/body/PetBodyTypes.h"

#include "engine/ComponentRegistry.h"
#include "pet/body/animation/AnimalAnimationCommon.h"
#include "pet/body/animation/AnimationStateEventNotify.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/body/motion/ChaseAnimal.h"

namespace Morvane {

void RegisterPetBodyTypes() {
    using engine::ComponentRegistry;
    AnimationStateEventNotify::RegisterType();
    ComponentRegistry::Register<AnimalMoveManager>("AnimalMoveManager");
    ComponentRegistry::Register<AnimalAnimationCommon>("AnimalAnimationCommon");
    ComponentRegistry::Register<ChaseAnimal>("ChaseAnimal");
    ComponentRegistry::Register<ExchangeMotion>("ExchangeMotion")
        .Field("BaseObject", &ExchangeMotion::BaseObject)
        .Field("BaseFolderName", &ExchangeMotion::BaseFolderName);
}

}  // namespace Morvane
