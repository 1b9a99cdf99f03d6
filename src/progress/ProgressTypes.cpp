#include "progress/ProgressTypes.h"

#include "progress/ResolutionSettings.h"
#include "progress/ScreenSettings.h"

namespace Morvane {

void RegisterProgressTypes() {
    ResolutionSettings::RegisterType();
    ScreenSettingsController::RegisterType();
}

}  // namespace Morvane
