#pragma once
// Registers the toy-play component types for templates: the play controller, thrower, hand,
// camera, effects, HUD, throw menu and its icon, the thrown toys, and the feather play's controller, rod, camera, HUD, effects, menu and icon.
namespace Morvane {

void RegisterToyTypes();

}  // namespace Morvane
