#pragma once
// WalkwayController: the walk scene's controller, added by the walk switch to the object
// "WalkwayController". It brings the chosen pet into the scene (the room's pet object when it
// still lives, otherwise a new one loaded from the pet's record and placed at the origin), loads
// the walk manager's template and starts the walk, starts the walk music, and when the walk ends
// hides the pet, switches back to the room and saves at once. A walk that cannot start (no pet to
// walk, a manager template that does not load or has no manager) returns to the room. The
// controller counts as ready once the walk has put the loading curtain out.
#include <memory>

#include "engine/GameObject.h"
#include "pet/body/AnimalUtils.h"
#include "scene/SceneController.h"
#include "scene/SceneManagement.h"

namespace Morvane {

class WalkwayController : public SceneControllerWithArg<SceneManagement::WalkWaySceneArg> {
public:
    static constexpr const char* kName = "WalkwayController";
    static void Register();

    void StartWalkway(int roomIndex);
    void QuitWalkwayController();
    engine::GameObject* Animal() const { return _animal.get(); }

    engine::Ref<engine::GameObject> _animal;

protected:
    void Prepare(std::function<void()> done) override;

private:
    std::shared_ptr<AnimalUtils::Loader> _loader;
};

}  // namespace Morvane
