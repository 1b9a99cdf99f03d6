#pragma once
// KennelController (so far): the kennel's controller, added by the kennel switches to the object
// "KennelController". It takes its SceneArg (the colours newly drawn for the player) once when it
// starts and reports the kennel ready; adoption builds on it. The rule: a first kennel entered
// from the title begins only after the title logo has finished.
#include <vector>

#include "content/AnimalEnums.h"
#include "scene/SceneController.h"

namespace Morvane {

struct KennelGachaItem {
    Animal animal = Animal::Cat;
    int typeInAnimal = 0;
    int color = 0;
};
struct KennelSceneArg {
    bool _fromTitle = false;
    std::vector<KennelGachaItem> _gachaItems;
};

class KennelController : public SceneControllerWithArg<KennelSceneArg> {
public:
    static constexpr const char* kName = "KennelController";
    using GachaItem = KennelGachaItem;
    using SceneArg = KennelSceneArg;
    static void Register();
};

class KennelFSM {
public:
    // The kennel music of the sound settings as background music.
    static void PlayBGM();
};

}  // namespace Morvane
