#pragma once
// WaitingBehaviour: the base of every behaviour that waits before it goes on (scene
// controllers, dialogs, curtains, menus). Each wait starts one step routine on this behaviour
// and returns at once; its callback runs when the wait is over. The rule: a wait belongs to
// this behaviour, so destroying (or disabling) it ends the wait silently, without the callback.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"

namespace Morvane {

class WaitingBehaviour : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // The layer's current state has played to its end or has been left; never in this frame.
    void WaitForAnim(engine::Animator* animator, int layerIndex, Callback callback);
    // The layer's current state has that name (at once when it already has).
    void WaitForDesignatedAnim(engine::Animator* animator, int layerIndex, const std::string& stateName,
                               Callback callback);
    // The layer's current state is a looping state; never in this frame.
    void WaitForInFoopAnim(engine::Animator* animator, int layerIndex, Callback callback);
    // After `frames` frames (0 or less: before this call returns).
    void WaitForFrame(int frames, Callback callback);
    // When the scene has been loaded additively.
    void LoadAdditiveSceneAsync(const std::string& sceneName, Callback callback);

    // A routine, not started, that waits `seconds` of scaled time and then calls `action`; the
    // caller starts it on a behaviour of its own.
    static engine::Routine WaitForTimeAction(float seconds, Callback action);

protected:
    WaitingBehaviour() = default;
};

}  // namespace Morvane
