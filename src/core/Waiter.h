#pragma once
// Waiter: a frame delay that needs no behaviour of the caller's. Wait() creates an object named
// "wait" in the current scene with a Waiter on it and starts the frame wait there. The rule: the
// waiter never destroys its object; it goes with its scene, and a scene unloaded before the
// count has run out cancels the callback.
#include <functional>

#include "core/WaitingBehaviour.h"

namespace Morvane {

class Waiter : public WaitingBehaviour {
public:
    static constexpr int WAIT_FRAME = 10;

    static void Wait(Callback callback);
    static void Wait(int frames, Callback callback);
};

}  // namespace Morvane
