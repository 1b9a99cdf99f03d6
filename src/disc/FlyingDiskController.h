#pragma once
// FlyingDiskController and FlyingDiskGameController (so far): the controllers of disc practice
// and of the disc competition, added by the two disc switches to objects of the same names. The
// competition takes its argument once when it starts (room index 0 and BEGINNER when there is
// none); both report their scene ready. Disc play builds on them.
#include "scene/SceneController.h"
#include "scene/SceneManagement.h"

namespace Morvane {

class FlyingDiskController : public SceneController {
public:
    static constexpr const char* kName = "FlyingDiskController";
    static void Register();

protected:
    void Start() override { ReadyThenBegin(false); }
};

class FlyingDiskGameController : public SceneControllerWithArg<SceneManagement::DiscGameScenArg> {
public:
    static constexpr const char* kName = "FlyingDiskGameController";
    static void Register();
};

}  // namespace Morvane
