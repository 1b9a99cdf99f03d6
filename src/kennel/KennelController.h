#pragma once
// KennelController (so far): the kennel's controller, added by the kennel switches to the object
// "KennelController". It takes its SceneArg (the colours newly drawn for the player) once when it
// starts and reports the kennel ready; adoption builds on it. The rule: a first kennel entered
// from the title begins only after the title logo has finished.
#include <vector>

#include "save/AnimalEnums.h"
#include "core/SceneController.h"

namespace Morvane {

class KennelController : public SceneController {
public:
    static constexpr const char* kName = "KennelController";
    struct GachaItem {
        Animal animal = Animal::Cat;
        int typeInAnimal = 0;
        int color = 0;
    };
    struct SceneArg {
        bool _fromTitle = false;
        std::vector<GachaItem> _gachaItems;
    };

    const SceneArg& Arg() const { return _arg; }
    static void Register();

protected:
    void Start() override;

private:
    SceneArg _arg;
};

class KennelFSM {
public:
    // The kennel music of the sound settings as background music.
    static void PlayBGM();
};

}  // namespace Morvane
