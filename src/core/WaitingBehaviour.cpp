/*
 * Turns waits into coroutines that run on the calling behaviour. The waiting methods build a
 * condition, a frame count or a load operation, hand it to a local routine by value and drop the
 * returned handle; the routine then polls or awaits and calls back at the end. An empty callback
 * is allowed and skipped.
 */
#include "core/WaitingBehaviour.h"

#include "core/WaitForFinishAnim.h"
#include "engine/DebugLogManager.h"
#include "engine/AsyncOperation.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace Morvane {

namespace {

// Evaluates the condition at once, then once per frame; the callback only when it ended
// normally (not because its animator went away).
template <typename Condition>
engine::Routine WaitOn(Condition condition, WaitingBehaviour::Callback callback) {
    while (condition.keepWaiting()) co_await engine::NextFrame();
    if (!condition.animatorLost() && callback) callback();
}

// A count of 0 or less skips the loop, so the callback runs without a suspension; a count of 3
// suspends three times.
engine::Routine Frames(int frames, WaitingBehaviour::Callback callback) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    if (callback) callback();
}

// The name is taken by value because the caller's string may be gone when the end of the load is
// logged.
engine::Routine AdditiveLoad(std::string sceneName, std::shared_ptr<engine::AsyncOperation> op,
                             WaitingBehaviour::Callback callback) {
    DebugLogManager::startLoadSceneLog(sceneName);
    co_await engine::WaitOperation(op);
    DebugLogManager::endLoadSceneLog(sceneName);
    if (callback) callback();
}

}  // namespace

void WaitingBehaviour::WaitForAnim(engine::Animator* animator, int layerIndex, Callback callback) {
    (void)StartRoutine(WaitOn(WaitForFinishAnim(animator, layerIndex), std::move(callback)));
}

// The Morvane:: prefix picks the condition class; unqualified, the name would find this method.
void WaitingBehaviour::WaitForDesignatedAnim(engine::Animator* animator, int layerIndex, const std::string& stateName,
                                             Callback callback) {
    (void)StartRoutine(WaitOn(Morvane::WaitForDesignatedAnim(animator, layerIndex, stateName), std::move(callback)));
}

void WaitingBehaviour::WaitForInFoopAnim(engine::Animator* animator, int layerIndex, Callback callback) {
    (void)StartRoutine(WaitOn(WaitForInLoopAnim(animator, layerIndex), std::move(callback)));
}

void WaitingBehaviour::WaitForFrame(int frames, Callback callback) {
    (void)StartRoutine(Frames(frames, std::move(callback)));
}

void WaitingBehaviour::LoadAdditiveSceneAsync(const std::string& sceneName, Callback callback) {
    auto op = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    // Checked before op is moved into the routine, which awaits it.
    FN_FAIL_COND(!op, "LoadAdditiveSceneAsync: scene \"" + sceneName + "\" cannot be loaded");
    (void)StartRoutine(AdditiveLoad(sceneName, std::move(op), std::move(callback)));
}

engine::Routine WaitingBehaviour::WaitForTimeAction(float seconds, Callback action) {
    co_await engine::WaitSeconds(seconds);
    if (action) action();
}

}  // namespace Morvane
