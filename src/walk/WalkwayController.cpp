#include "walk/WalkwayController.h"

#include "engine/ComponentRegistry.h"

namespace Morvane {

void WalkwayController::Register() { engine::ComponentRegistry::Register<WalkwayController>(kName); }

void WalkwayController::Start() {
    _arg = SceneManagement::TakeSceneArg<SceneManagement::WalkWaySceneArg>();
    ReadyThenBegin(false);
}

}  // namespace Morvane
