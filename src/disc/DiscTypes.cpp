#include "disc/DiscTypes.h"

#include "disc/CatchToyHUD_FlyingDisk.h"
#include "disc/CatchToyPlayer_FlyingDisk.h"
#include "disc/DiscMenuController.h"
#include "disc/FlyingDiskManager.h"

namespace Morvane {

void RegisterDiscTypes() {
    FlyingDiskManager::RegisterType();
    CatchToyPlayer_FlyingDisk::RegisterType();
    CatchToyPlayer_FlyingDiskAuto::RegisterType();
    CatchToyHUD_FlyingDisk::RegisterType();
    DiscMenuController::RegisterType();
}

}  // namespace Morvane
