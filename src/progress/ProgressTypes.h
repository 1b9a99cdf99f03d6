#pragma once
// Registers the component types of progression and options that templates and scenes name.

namespace Morvane {

void RegisterProgressTypes();

}  // namespace Morvane
