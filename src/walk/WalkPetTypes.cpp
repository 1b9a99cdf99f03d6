/*
 * Gathers the led pet's registration calls into one function, which RegisterWalkTypes calls
 * between the route and HUD types.
 */
#include "walk/WalkPetTypes.h"

#include "walk/RopeSimple.h"
#include "walk/WalkwayAnimalController.h"
#include "walk/WalkwayCamera.h"
#include "walk/WalkwayRopeLead.h"

namespace Morvane {

void RegisterWalkPetTypes() {
    WalkwayAnimalController::RegisterType();
    WalkwayCamera::RegisterType();
    WalkwayRopeLead::RegisterType();
    RopeSimple::RegisterTypes();
}

}  // namespace Morvane
