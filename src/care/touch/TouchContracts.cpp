/*
 * Registers the touch camera and the touch pet controller with the component registry by name,
 * without listing any fields.
 */
#include "care/touch/TouchCommunicationCamera.h"
#include "care/touch/TouchPetController.h"
#include "engine/ComponentRegistry.h"

namespace Morvane {

void TouchCommunicationCamera::RegisterType() {
    engine::ComponentRegistry::Register<TouchCommunicationCamera>("TouchCommunicationCamera");
}

void TouchPetController::RegisterType() { engine::ComponentRegistry::Register<TouchPetController>("TouchPetController"); }

}  // namespace Morvane
