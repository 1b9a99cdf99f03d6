#pragma once
// KennelController: the kennel's controller, added by the kennel switches to the object
// "KennelController". It takes its SceneArg (the colours newly drawn for the player) once when it
// starts, owns KennelFSM and ticks it every frame. The machine reveals each drawn colour, shows
// the candidate cats, lets the player ask for other ones, stroke one and adopt it (name, room or,
// on the first play, the birthday), then switches to the home room. The rule: the scene-ready
// signal is raised once per visit, whichever path reaches it first; a first kennel entered from
// the title begins only after the title logo has finished.
#include <memory>
#include <vector>

#include "content/AnimalEnums.h"
#include "scene/SceneController.h"

namespace Morvane {

class KennelFSM;

struct KennelGachaItem {
    Animal animal = Animal::Cat;
    int typeInAnimal = 0;
    int color = 0;  // a colour category of the breed's colour table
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

    KennelController();
    ~KennelController() override;
    KennelFSM* Fsm() const { return _fsm.get(); }

protected:
    void Prepare(std::function<void()> done) override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<KennelFSM> _fsm;
};

}  // namespace Morvane
