#include "kennel/KennelController.h"

#include "scene/SceneManagement.h"
#include "core/sound/Audio.h"
#include "core/sound/BGMSettingSO.h"
#include "engine/ComponentRegistry.h"

namespace Morvane {

void KennelController::Register() { engine::ComponentRegistry::Register<KennelController>(kName); }

void KennelFSM::PlayBGM() { Audio::PlayBGM(Audio::BGM().kennel, true); }

}  // namespace Morvane
