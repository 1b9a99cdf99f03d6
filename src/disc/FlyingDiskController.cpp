#include "disc/FlyingDiskController.h"

#include "engine/ComponentRegistry.h"

namespace Morvane {

void FlyingDiskController::Register() { engine::ComponentRegistry::Register<FlyingDiskController>(kName); }
void FlyingDiskGameController::Register() { engine::ComponentRegistry::Register<FlyingDiskGameController>(kName); }

}  // namespace Morvane
