/*
 * Registers the component types of disc play in one call; the two scene controllers,
 * FlyingDiskController and FlyingDiskGameController, are not among them and have a Register of
 * their own.
 */
#include "disc/DiscTypes.h"

#include "disc/CatchToyHUD_FlyingDisk.h"
#include "disc/CatchToyPlayer_FlyingDisk.h"
#include "disc/DiscGameOpening.h"
#include "disc/DiscMenu.h"
#include "disc/DiscMenuController.h"
#include "disc/FlyingDiskGameManager.h"
#include "disc/FlyingDiskManager.h"
#include "disc/RewardWindow.h"

namespace Morvane {

void RegisterDiscTypes() {
    FlyingDiskManager::RegisterType();
    CatchToyPlayer_FlyingDisk::RegisterType();
    CatchToyPlayer_FlyingDiskAuto::RegisterType();
    CatchToyHUD_FlyingDisk::RegisterType();
    DiscMenuController::RegisterType();
    DiscMenu::RegisterType();
    FlyingDiskGameManager::RegisterType();
    CatchToyHUD_FlyingDiskGame::RegisterType();
    DiscGameOpening::RegisterType();
    RewardWindow::RegisterType();
}

}  // namespace Morvane
