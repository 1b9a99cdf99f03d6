/*
 * Holds completion callbacks until Complete, then runs them in the order added.
 */
#include "engine/AsyncOperation.h"

namespace engine {

void AsyncOperation::AddCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (_done) {
        callback(*this);
        return;
    }
    _completed.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (_done) return;
    _done = true;
    // _done is already set, so a callback added during this loop runs at once and never changes
    // the list being walked.
    auto callbacks = std::move(_completed);
    _completed.clear();
    for (auto& cb : callbacks) cb(*this);
}

}  // namespace engine
