#include "core/DebugManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace Morvane {

DebugManager* DebugManager::Instance() {
    if (!instance) instance = engine::Object::FindObjectOfType<DebugManager>();
    return instance.get();
}

void DebugManager::addDebugEvent(debugAction entry) { _debugActions.push_back(std::move(entry)); }

void DebugManager::Fire(debugType type) {
    // Handlers may register more or destroy the menu: run a copy of the ones due now.
    std::vector<std::function<void()>> due;
    for (const debugAction& a : _debugActions)
        if (a.type() == type && a.action()) due.push_back(a.action());
    for (const auto& action : due) action();
}

void DebugManager::RegisterType() { engine::ComponentRegistry::Register<DebugManager>("DebugManager"); }

}  // namespace Morvane
