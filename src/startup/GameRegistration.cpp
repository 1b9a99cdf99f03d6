#include "startup/GameRegistration.h"

#include "content/AssetBundleInitializer.h"
#include "core/CAdService.h"
#include "core/DebugManager.h"
#include "core/PermissionUtility.h"
#include "core/PushNotificationManager.h"
#include "core/SceneBehaviours.h"
#include "core/WaitBehaviour.h"
#include "core/fpsViewer.h"
#include "core/sound/SetMixer.h"
#include "core/sound/SoundSettingAssets.h"
#include "download/AssetBundleDLController.h"
#include "engine/ComponentRegistry.h"
#include "pet/body/PetBodyTypes.h"
#include "save/SaveNode.h"
#include "startup/InitController.h"
#include "startup/SceneControllers.h"
#include "startup/title/TitleController.h"
#include "startup/title/TitleLogoController.h"
#include "ui/LongTapButton.h"
#include "ui/UICommon.h"

namespace Morvane {
namespace {

// The app's services and small behaviours that scene and template data place on objects.
void RegisterServiceTypes() {
    using engine::ComponentRegistry;
    AssetBundleInitializer::RegisterType();
    AssetBundleDLController::RegisterTypes();
    SetMixer::RegisterType();
    SoundSettingAssets::RegisterType();
    fpsViewer::RegisterType();
    DebugManager::RegisterType();
    WaitBehaviour::Register();
    RegisterSaveComponents();
    ComponentRegistry::Register<CAdService>("CAdService");
    ComponentRegistry::Register<PermissionUtility>("PermissionUtility");
    using PushNotification::PushNotificationManager;
    ComponentRegistry::Register<PushNotificationManager>("PushNotificationManager")
        .Field("m_IntervalHour", &PushNotificationManager::m_IntervalHour)
        .Field("m_IntervalMin", &PushNotificationManager::m_IntervalMin)
        .Field("m_IntervalSec", &PushNotificationManager::m_IntervalSec);
    ComponentRegistry::Register<OverrideSettings>("OverrideSettings")
        .Field("_shadowMaskMode", &OverrideSettings::_shadowMaskMode)
        .Field("_shadowDistance", &OverrideSettings::_shadowDistance);
    ComponentRegistry::Register<MaterialDestroyer>("MaterialDestroyer").Field("_mat", &MaterialDestroyer::_mat);
    ComponentRegistry::Register<PausebleBehaviour>("PausebleBehaviour");
}

}  // namespace

void RegisterGameTypes() {
    UICommon::RegisterTypes();
    engine::ComponentRegistry::Register<LongTapButton>("LongTapButton").Extends<engine::Button>();
    RegisterServiceTypes();
    RegisterPetBodyTypes();
    InitController::Register();
    TitleController::Register();
    TitleLogoController::Register();
    RegisterSceneControllers();
}

}  // namespace Morvane
