/*
 * Registers the core components with the engine's registry under string names, along with the
 * fields that data may fill. Some types do this in their own static function; the others are
 * described here by member pointers. The strings are separate from the C++ identifiers, so
 * renaming a class or member does not change the name that data uses.
 */
#include "core/CoreTypes.h"

#include "core/CAdService.h"
#include "core/CreateAddMoney.h"
#include "core/DebugManager.h"
#include "core/PermissionUtility.h"
#include "core/PushNotificationManager.h"
#include "core/SceneBehaviours.h"
#include "core/WaitBehaviour.h"
#include "core/fpsViewer.h"
#include "core/sound/SetMixer.h"
#include "core/sound/SoundSettingAssets.h"
#include "engine/ComponentRegistry.h"

namespace Morvane {

void RegisterCoreTypes() {
    using engine::ComponentRegistry;
    SetMixer::RegisterType();
    SoundSettingAssets::RegisterType();
    fpsViewer::RegisterType();
    DebugManager::RegisterType();
    WaitBehaviour::Register();
    // No fields are listed: the placement ids are constants and the pending callbacks are static.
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
    // `_parent`, `_prevTime` and `_offsetIndex` are left out because Start and DispAddPoint set
    // them at run time.
    ComponentRegistry::Register<CreateAddMoney>("CreateAddMoney")
        .Field("_addPointTemplate", &CreateAddMoney::_addPointTemplate)
        .Field("_resetTime", &CreateAddMoney::_resetTime)
        .Field("_offsetY", &CreateAddMoney::_offsetY)
        .Field("_offsetDispMax", &CreateAddMoney::_offsetDispMax);
    // The label template carries this component, and DispAddPoint looks it up on the new label.
    // The order of `_ticketSprite` matters, since SetPoint indexes it by ticket kind.
    ComponentRegistry::Register<PopAddMoney>("PopAddMoney")
        .Field("_iconImage", &PopAddMoney::_iconImage)
        .Field("_addPoint", &PopAddMoney::_addPoint)
        .Field("_ticketSprite", &PopAddMoney::_ticketSprite);
}

}  // namespace Morvane
