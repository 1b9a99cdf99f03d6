/*
 * Gathers the type registrations of the progression and option screens into one call.
 */
#include "progress/ProgressTypes.h"

#include "progress/Achievement.h"
#include "progress/LoginBonus.h"
#include "progress/Option.h"
#include "progress/ResolutionSettings.h"
#include "progress/ScreenSettings.h"
#include "progress/tutorial/Tutorial.h"
#include "progress/tutorial/TutorialMessage.h"

namespace Morvane {

void RegisterProgressTypes() {
    // This call also installs the function that applies resolution steps for the system save data,
    // so it has an effect beyond registering a type.
    ResolutionSettings::RegisterType();
    ScreenSettingsController::RegisterType();
    OptionController::RegisterType();
    UIOptionExtra::RegisterType();
    AppVersionSetter::RegisterType();
    Tutorial::RegisterTypes();
    UITutorialMessage::RegisterType();
    LoginBonus::RegisterTypes();
    Achievement::RegisterTypes();
}

}  // namespace Morvane
