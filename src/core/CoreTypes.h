#pragma once
// The framework's components that scene and template data place on objects: the device
// services, the sound settings, the waits, the frame-rate meter, the debug menu and the small
// scene behaviours.
namespace Morvane {

void RegisterCoreTypes();

}  // namespace Morvane
