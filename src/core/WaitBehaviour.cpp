/*
 * Runs a scene timer as a routine on the behaviour itself, and ends in the same Finish step with
 * or without a wait.
 */
#include "core/WaitBehaviour.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace Morvane {

namespace {
// Both parameters are by value: the routine's frame keeps its own copy of the callback after Start
// has returned.
engine::Routine WaitThen(double seconds, std::function<void()> then) {
    co_await engine::WaitSeconds(seconds);
    then();
}
}  // namespace

void WaitBehaviour::Register() {
    engine::ComponentRegistry::Register<WaitBehaviour>("WaitBehaviour")
        .Field("WaitSec", [](WaitBehaviour& w, const nlohmann::json& j) { w.WaitSec(j.get<float>()); },
               [](const WaitBehaviour& w) { return nlohmann::json(w.WaitSec()); });
}

void WaitBehaviour::Start() {
    if (_waitSec > 0.0f) (void)StartRoutine(WaitThen(_waitSec, [this] { Finish(); }));
    else Finish();
}

void WaitBehaviour::Finish() {
    // Must be taken before the callback runs, since afterwards this may already be gone.
    engine::Ref<WaitBehaviour> self(this);
    if (_onWaited) _onWaited();
    if (self) engine::Object::Destroy(gameObject());  // the callback may have destroyed it already
}

}  // namespace Morvane
