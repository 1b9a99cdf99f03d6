/*
 * Registers the component types of the pet and voice tools, then their scenes by name together
 * with the package each is read from. The three tool scenes have a package each, while the rooms
 * share debug_rooms, and empty entries in the room list are skipped.
 */
#include "debug/DebugPetTypes.h"

#include <string>

#include "debug/AnimalMaterialColorUI.h"
#include "debug/AnimalViewer.h"
#include "debug/DebugPetScenes.h"
#include "debug/FilterDebugScript.h"
#include "debug/VoiceDebuggers.h"

namespace Morvane {

void RegisterDebugPetTypes() {
    CVoiceDebugger::RegisterType();
    VoiceRecognitionTest::RegisterType();
    DebugVoiceRecognitionObjects::RegisterType();
    AnimalMaterialColorUI::RegisterType();
    FilterDebugScript::RegisterType();
    FilterDebugActionScript::RegisterType();
    AnimalViewer::RegisterType();
    AnimalVoiceTest::RegisterType();
    AnimalViewerKeys::RegisterType();
    DebugPetScenes::Register("VoiceRecognitionTest", "scene_voicerecognitiontest");
    DebugPetScenes::Register("FilterDebug", "scene_filterdebug");
    DebugPetScenes::Register("AnimalViewer", "scene_animalviewer");
    // The rooms of the filter debug scene's list and of the pet viewer.
    for (const char* room : FilterDebugScript::roomList)
        if (*room) DebugPetScenes::Register(room, "debug_rooms");
    // Layouts count from 1, so the names run room01D, room02D and so on up to ROOM_CNT.
    for (int layout = 1; layout <= AnimalViewer::ROOM_CNT; ++layout)
        DebugPetScenes::Register("room0" + std::to_string(layout) + "D", "debug_rooms");
}

}  // namespace Morvane
