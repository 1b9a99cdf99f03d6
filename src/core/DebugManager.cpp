#include "core/DebugManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/DebugLogManager.h"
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

void DebugManager::RegisterType() {
    engine::ComponentRegistry::Register<DebugManager>("DebugManager");
    // The on-screen log sits below the menu: the menu hands it the registration of its entry.
    DebugLogManager::RegisterType();
    DebugLogManager::MenuRegistration = [](DebugLogManager& log) {
        if (DebugManager* menu = Instance()) {
            engine::Ref<DebugLogManager> self(&log);
            menu->addDebugEvent(debugAction([self] { if (self) self->changeShow(); }, debugType::openLog));
        }
    };
}

}  // namespace Morvane
