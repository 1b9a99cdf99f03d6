#pragma once
// Registers the led pet's component types of the walk (steering, camera, lead, ropes) by name,
// so walk templates can carry them with their tuning fields.

namespace Morvane {

void RegisterWalkPetTypes();

}  // namespace Morvane
