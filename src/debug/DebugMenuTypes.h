#pragma once
// The component types of the debug menu's screens and of the developer tools beside them (the
// debug command screen, the first debug screen, the save transfer sample scene, the capture and
// post-processing tools), registered with the other developer types (RegisterDeveloperTypes);
// the scenes themselves open by name through the developer scene source.
namespace Morvane {

void RegisterDebugMenuTypes();

}  // namespace Morvane
