#include "content/MultiLoader.h"

namespace Morvane {

MultiLoader::MultiLoader() : _state(std::make_shared<State>()) {}

void MultiLoader::LoadAnywhere(std::function<void(std::function<void()>)> call_func, std::function<void()> on_loaded) {
    Queue([call_func, on_loaded](std::function<void()> done) {
        call_func([on_loaded, done] {
            if (on_loaded) on_loaded();
            done();
        });
    });
}

void MultiLoader::Start() {
    auto state = _state;
    if (state->_loadActionList.empty()) {
        if (state->_onLoaded) state->_onLoaded();
        return;
    }
    state->_loadedCount = 0;
    // The join lets go of its steps once they run: a step whose load never reports (the game
    // ends first) would otherwise keep the join, and the join the step, alive for good.
    auto steps = std::move(state->_loadActionList);
    state->_loadActionList.clear();
    state->_stepCount = static_cast<int>(steps.size());
    for (const auto& step : steps) step([state] { NotifyLoaded(state); });
}

void MultiLoader::NotifyLoaded(const std::shared_ptr<State>& state) {
    ++state->_loadedCount;
    if (state->_loadedCount == state->_stepCount && state->_onLoaded) state->_onLoaded();
}

}  // namespace Morvane
