#pragma once
// The controllers the scene switches create by name, registered with the component registry
// (and "ARSceneScript", which the AR scene's data names).
namespace Morvane {

void RegisterSceneControllers();

}  // namespace Morvane
