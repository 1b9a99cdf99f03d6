/*
 * Enters the walk's components in the component registry through one entry point,
 * RegisterWalkTypes. Classes with a registration function of their own are called in turn, while
 * the HUD, its effects and the spot light are written out in RegisterHUDTypes.
 */
#include "walk/WalkTypes.h"

#include "engine/ComponentRegistry.h"
#include "walk/WalkAttentionPoint.h"
#include "walk/WalkController.h"
#include "walk/WalkPetTypes.h"
#include "walk/WalkwayHUD.h"
#include "walk/WalkwayManager.h"
#include "walk/WalkwayPointManager.h"
#include "walk/WalkwayRouteManager.h"

namespace Morvane {
namespace {

void RegisterHUDTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<WalkwayHUD>("WalkwayHUD").Field("WalkwayHUDObject", &WalkwayHUD::WalkwayHUDObject);
    ComponentRegistry::Register<WalkwayEffects>("WalkwayEffects")
        .Field("IncreaseGratification", &WalkwayEffects::IncreaseGratification)
        .Field("DigSmoke", &WalkwayEffects::DigSmoke)
        .Field("DirtyDemerit", &WalkwayEffects::DirtyDemerit);
    // Registered by name alone, with no fields to set from a template.
    ComponentRegistry::Register<WalkwayEffectControl>("WalkwayEffectControl");
    ComponentRegistry::Register<WalkwaySpotLight>("WalkwaySpotLight")
        .Field("_spotLight", &WalkwaySpotLight::_spotLight)
        .Field("_height", &WalkwaySpotLight::_height)
        .Field("_distance", &WalkwaySpotLight::_distance);
}

}  // namespace

// A new walk component has to be reached from here, directly or through one of these calls; a type
// that is not registered cannot be placed by name.
void RegisterWalkTypes() {
    WalkwayRouteManager::RegisterTypes();
    RegisterWalkPetTypes();
    RegisterHUDTypes();
    WalkController::RegisterTypes();
    WalkAttentionPoint::RegisterType();
    WalkwayManager::RegisterType();
    WalkwayPointManager::RegisterTypes();
}

}  // namespace Morvane
