#pragma once
// Registers the room's furnishing components for scene and template data (the interior locator,
// the pattern target) and gives the pets' minds the catnip answers of the active room.
namespace Morvane {

void RegisterRoomFurnishingTypes();

}  // namespace Morvane
