/*
 * Keeps the pending animator waits and runs their callbacks from Update, apart from a named-state
 * wait that is already met when requested.
 */
#include "ui/FadeWaits.h"

namespace Morvane {

void FadeWaits::WaitForDesignatedAnim(const std::string& stateName, std::function<void()> done) {
    if (_view.IsInState(stateName)) {  // the first check runs inside the call
        done();
        return;
    }
    _waits.push_back({stateName, std::move(done)});
}

void FadeWaits::WaitForAnim(std::function<void()> done) { _waits.push_back({"", std::move(done)}); }

bool FadeWaits::Finished(Wait& w) const {
    if (!w.stateName.empty()) return _view.IsInState(w.stateName);
    if (w.firstFrame) {
        w.firstFrame = false;
        return false;
    }
    if (!w.init) {
        w.lastHash = _view.CurrentStateHash();
        w.init = true;
    }
    if (_view.NormalizedTime() >= 1.0f) return true;
    return _view.CurrentStateHash() != w.lastHash;
}

void FadeWaits::Update() {
    // The list is moved out first so that a callback can start new waits without disturbing this
    // loop; those are appended behind the ones still pending.
    auto waits = std::move(_waits);
    _waits.clear();
    std::vector<Wait> pending;
    for (auto& w : waits) {
        if (Finished(w)) w.done();
        else pending.push_back(std::move(w));
    }
    for (auto& w : _waits) pending.push_back(std::move(w));
    _waits = std::move(pending);
}

}  // namespace Morvane
