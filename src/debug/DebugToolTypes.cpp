/*
 * Calls the registration of each developer tool component, one line per type. The list is written
 * by hand and nothing here discovers types, so a component left out of it is not registered by
 * this function.
 */
#include "debug/DebugToolTypes.h"

#include "debug/AutoRenderIcons.h"
#include "debug/CatchObjectDataCollection.h"
#include "debug/ClipAnimation.h"
#include "debug/FreeThinkAnimalTest.h"
#include "debug/ModelSizeNormalize.h"
#include "debug/ProtoPetController.h"
#include "debug/ProtoSceneScripts.h"
#include "debug/ToyHoldCheck.h"

namespace Morvane {

void RegisterDebugToolTypes() {
    ModelSizeNormalize::RegisterType();
    AutoRenderIcons::RegisterType();
    FreeThinkAnimalTest::RegisterType();
    CatchObjectDataCollection::RegisterType();
    ToyHoldCheck::RegisterType();
    ProtoCharacterController::RegisterType();
    ProtoCameraController::RegisterType();
    ProtoTextureChanger::RegisterType();
    MouseDrag::RegisterType();
    Rotate::RegisterType();
    ClipAnimation::RegisterType();
    UITest::RegisterType();
}

}  // namespace Morvane
