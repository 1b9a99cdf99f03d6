#pragma once

namespace Morvane {

// The room's component types that scene and template data place: the fixed room cameras, the
// camera's contact volume and its pet targets, the pet status card carousel, the capture
// controls and the capture camera's own types.
void RegisterRoomTypes();

}  // namespace Morvane
