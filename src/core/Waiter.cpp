/*
 * Builds a host object for each frame wait, so that callers need no behaviour to run it on.
 */
#include "core/Waiter.h"

#include "engine/GameObject.h"

namespace Morvane {

void Waiter::Wait(Callback callback) { Wait(WAIT_FRAME, std::move(callback)); }

void Waiter::Wait(int frames, Callback callback) {
    Waiter* waiter = engine::GameObject::Create("wait")->AddComponent<Waiter>();
    waiter->WaitForFrame(frames, std::move(callback));
}

}  // namespace Morvane
