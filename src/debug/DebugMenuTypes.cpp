/*
 * Passes control to the registration function of each debug menu type in turn; a new type of this
 * group needs its own call here.
 */
#include "debug/DebugMenuTypes.h"

#include "debug/CaptureTools.h"
#include "debug/DebugCommand.h"
#include "debug/EffectFilterScript.h"
#include "debug/FirstDebugScript.h"
#include "debug/SaveDataMigrationSampleScene.h"

namespace Morvane {

void RegisterDebugMenuTypes() {
    RegisterDebugCommandTypes();
    FirstDebugScript::Register();
    SaveDataMigrationSampleScene::Register();
    CameraScreenShot::Register();
    ARBackScript::Register();
    EffectFilterScript::Register();
}

}  // namespace Morvane
