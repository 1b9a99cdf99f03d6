#pragma once
// The extra scenes of a test scene: loaded one after another next to the scenes already open
// (a name already open is skipped without a frame spent on it; an empty name is skipped), then
// every enabled camera but the main camera has its object deactivated, those the extra scenes
// brought included. The rule: each load waits at least one frame, reads the load's state
// before each wait, and goes on in the frame after the one that read it done.
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace Morvane {

engine::Routine LoadAdditionScenes(std::vector<std::string> scenes);
// Deactivates the objects of every enabled camera except the main camera's.
void SwitchOffSideCameras();

}  // namespace Morvane
