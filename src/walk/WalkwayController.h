#pragma once
// WalkwayController (so far): the walk's controller, added by the walk switch to the object
// "WalkwayController". It takes its argument once when it starts (room index 0 when there is
// none) and reports the walk ready; the walk builds on it.
#include "scene/SceneController.h"
#include "scene/SceneManagement.h"

namespace Morvane {

class WalkwayController : public SceneControllerWithArg<SceneManagement::WalkWaySceneArg> {
public:
    static constexpr const char* kName = "WalkwayController";
    static void Register();
};

}  // namespace Morvane
