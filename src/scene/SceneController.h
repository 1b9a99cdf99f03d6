#pragma once
// SceneController: what the controllers of the switchable scenes share. The scene switch adds
// one (by its registered name) to a new object of that name once the scene has loaded. When it
// starts it takes the one-shot scene argument (each controller knows its own argument type),
// prepares what its scene builds, and when its scene is ready it raises Scene_OnFinishedLoading, which opens the curtain. The
// rule: a controller entered from the title begins only once Scene_OnFinishedTitleLogo has been
// raised; the wait ends silently if the controller is destroyed first.
#include <functional>

#include "core/WaitingBehaviour.h"
#include "scene/SceneManagement.h"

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
    // What the scene builds before it is ready; `done` when it is in place (at once by default).
    virtual void Prepare(std::function<void()> done) { done(); }
    virtual void Begin() {}
    // Ready and begun without raising Scene_OnFinishedLoading, for a scene whose own flow raises it.
    void MarkReady() {
        _ready = true;
        _begun = true;
    }

private:
    bool _ready = false;
    bool _begun = false;
};

// A controller whose switch carries an argument of type A: taken once when it starts (A's
// defaults when the slot is empty or holds another type); an A with `_fromTitle` set makes the
// controller wait for the title logo.
template <class A>
class SceneControllerWithArg : public SceneController {
public:
    const A& Arg() const { return _arg; }

protected:
    void Start() override {
        _arg = SceneManagement::TakeSceneArg<A>();
        bool fromTitle = false;
        if constexpr (requires { _arg._fromTitle; }) fromTitle = _arg._fromTitle;
        engine::Ref<SceneControllerWithArg> self(this);
        Prepare([self, fromTitle] {
            if (self) self->ReadyThenBegin(fromTitle);
        });
    }

private:
    A _arg;
};

}  // namespace Morvane
