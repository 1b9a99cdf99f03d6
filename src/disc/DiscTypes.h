#pragma once
// The component types of disc play that content names.

namespace Morvane {

void RegisterDiscTypes();

}  // namespace Morvane
