#include "walk/WalkwayController.h"

#include "engine/ComponentRegistry.h"

namespace Morvane {

void WalkwayController::Register() { engine::ComponentRegistry::Register<WalkwayController>(kName); }

}  // namespace Morvane
