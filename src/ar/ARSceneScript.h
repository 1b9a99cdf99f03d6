#pragma once
// ARSceneScript (so far): the start-up behaviour the scene "ARScene" carries in its data (the AR
// switch creates no controller). It reports the scene ready once it starts; the AR screens build
// on it.
#include "scene/SceneController.h"

namespace Morvane {

class ARSceneScript : public SceneController {
public:
    static constexpr const char* kName = "ARSceneScript";
    static void Register();

protected:
    void Start() override { ReadyThenBegin(false); }
};

}  // namespace Morvane
