/*
 * Runs the four groups of developer registrations in turn, so that one call brings in all of them.
 */
#include "debug/DeveloperTypes.h"

#include "debug/DebugMenuTypes.h"
#include "debug/DebugPetTypes.h"
#include "debug/DebugToolTypes.h"
#include "debug/DeveloperScenes.h"

namespace Morvane {

void RegisterDeveloperTypes() {
    RegisterDebugToolTypes();
    RegisterDeveloperScenes();
    RegisterDebugPetTypes();
    RegisterDebugMenuTypes();
}

}  // namespace Morvane
