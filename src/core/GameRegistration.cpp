/*
 * Makes the game's component types known to the engine: most modules register their own, while
 * LongTapButton is registered here directly, as an extension of engine::Button.
 */
#include "core/GameRegistration.h"

#include "core/InitController.h"
#include "core/SceneControllers.h"
#include "core/title/TitleController.h"
#include "core/title/TitleLogoController.h"
#include "engine/ComponentRegistry.h"
#include "ui/LongTapButton.h"
#include "ui/UICommon.h"

namespace Morvane {

void RegisterGameTypes() {
    UICommon::RegisterTypes();
    engine::ComponentRegistry::Register<LongTapButton>("LongTapButton").Extends<engine::Button>();
    InitController::Register();
    TitleController::Register();
    TitleLogoController::Register();
    RegisterSceneControllers();
}

}  // namespace Morvane
