#pragma once
// SceneController: what the controllers of the switchable scenes share. The scene switch adds
// one (by its registered name) to a new object of that name once the scene has loaded. When it
// starts it takes the one-shot scene argument (each controller knows its own argument type),
// and when its scene is ready it raises Scene_OnFinishedLoading, which opens the curtain. The
// rule: a controller entered from the title begins only once Scene_OnFinishedTitleLogo has been
// raised; the wait ends silently if the controller is destroyed first.
#include <functional>

#include "core/WaitingBehaviour.h"

namespace Morvane {

class SceneController : public WaitingBehaviour {
public:
    // The scene is ready: Scene_OnFinishedLoading has been raised.
    bool IsReady() const { return _ready; }
    // The controller has begun its own flow (after the title logo when entered from the title).
    bool HasBegun() const { return _begun; }

protected:
    // Raises Scene_OnFinishedLoading, then begins at once or after the title logo.
    void ReadyThenBegin(bool fromTitle);
    virtual void Begin() {}

private:
    bool _ready = false;
    bool _begun = false;
};

}  // namespace Morvane
