/*
 * Polls an animator layer for three kinds of wait. Each condition holds a reference that tests
 * false once its animator is gone, and checks it before touching the animator. The loss is
 * latched, so a caller can tell it from a normal end.
 */
#include "core/WaitForFinishAnim.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace Morvane {

namespace {
// Warns on the first loss seen by a condition; later polls stay silent because lost is already
// set.
bool Lost(const engine::Ref<engine::Animator>& anim, bool& lost) {
    if (anim) return false;
    if (!lost) engine::Log::Warning("Animator wait: the animator is gone; the wait ends without its callback");
    lost = true;
    return true;
}
}  // namespace

WaitForFinishAnim::WaitForFinishAnim(engine::Animator* anim, int layerIndex)
    : _startTime(engine::Time::time()), _anim(anim), _layerIndex(layerIndex) {}

void WaitForFinishAnim::Init() {
    if (Lost(_anim, _lost)) return;
    _lastStateHash = _anim->GetCurrentAnimatorStateInfo(_layerIndex).fullPathHash;
    _init = true;
}

bool WaitForFinishAnim::keepWaiting() {
    if (Lost(_anim, _lost)) return false;
    if (engine::Time::time() == _startTime) return true;  // never in the frame of creation
    engine::AnimatorStateInfo info = _anim->GetCurrentAnimatorStateInfo(_layerIndex);
    // Without an earlier Init, the state found on the first poll after the creation frame becomes
    // the one to wait out.
    if (!_init) {
        _lastStateHash = info.fullPathHash;
        _init = true;
    }
    // A state already at its end finishes the wait here, even on the poll that recorded it.
    if (info.normalizedTime >= 1.0f) return false;
    return info.fullPathHash == _lastStateHash;
}

WaitForDesignatedAnim::WaitForDesignatedAnim(engine::Animator* anim, int layerIndex, std::string name)
    : _anim(anim), _layerIndex(layerIndex), _name(std::move(name)) {}

bool WaitForDesignatedAnim::keepWaiting() {
    if (Lost(_anim, _lost)) return false;
    return !_anim->GetCurrentAnimatorStateInfo(_layerIndex).IsName(_name);
}

WaitForInLoopAnim::WaitForInLoopAnim(engine::Animator* anim, int layerIndex)
    : _startTime(engine::Time::time()), _anim(anim), _layerIndex(layerIndex) {}

bool WaitForInLoopAnim::keepWaiting() {
    if (Lost(_anim, _lost)) return false;
    if (engine::Time::time() == _startTime) return true;
    return !_anim->GetCurrentAnimatorStateInfo(_layerIndex).loop;
}

}  // namespace Morvane
