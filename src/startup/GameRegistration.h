#pragma once
// The game's component types that scenes and templates name: the UI kit's, the start-up chain's,
// the title's and the scene controllers'. Called once at start-up (tests call it too).
namespace Morvane {

void RegisterGameTypes();

}  // namespace Morvane
