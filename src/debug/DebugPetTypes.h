#pragma once

namespace Morvane {

// Registers the component types of the pet and voice developer tools and offers their scenes
// ("VoiceRecognitionTest", "FilterDebug", "AnimalViewer" and their rooms) by name.
void RegisterDebugPetTypes();

}  // namespace Morvane
