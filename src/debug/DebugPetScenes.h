#pragma once
// The pet and voice tools' developer scenes: scenes of built-in content packages that the debug
// menu and a developer's `open-scene NAME` load by name straight through the engine's scene
// loader. Registering one makes the engine know the name; loading it opens the package's
// dependencies for the build (so references into them resolve), reads the scene from its package
// and builds it; the packages are let go again (the built objects keep their assets).
#include <string>

namespace Morvane::DebugPetScenes {

void Register(const std::string& scene, const std::string& package);

}  // namespace Morvane::DebugPetScenes
