#include "ar/ARSceneScript.h"

#include "engine/ComponentRegistry.h"

namespace Morvane {

void ARSceneScript::Register() { engine::ComponentRegistry::Register<ARSceneScript>(kName); }

}  // namespace Morvane
