#pragma once
// Everything the developer builds add to the game's own registration: the debug tools, the test
// scenes and their components, the pet debuggers, the debug menu's screens. The boot and the
// content checks call it after RegisterGameTypes().
namespace Morvane {

void RegisterDeveloperTypes();

}  // namespace Morvane
