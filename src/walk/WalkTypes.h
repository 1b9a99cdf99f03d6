#pragma once
// Registers the walk's component types with the component registry (the walk scene and its
// templates place them by name).
namespace Morvane {

void RegisterWalkTypes();

}  // namespace Morvane
