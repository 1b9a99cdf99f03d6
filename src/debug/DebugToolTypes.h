#pragma once
// The developer tools' component types (motion measurement, the prototype pet controller and its
// small scene scripts, the free-think test, the icon renderer), for the developer scenes that
// carry them. Registered with the game's types at boot.

namespace Morvane {

void RegisterDebugToolTypes();

}  // namespace Morvane
