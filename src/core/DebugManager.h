#pragma once
// DebugManager: the hidden debug menu's manager on an object of the scene. Other components
// register their menu entries' actions with it (`addDebugEvent`), each under the entry type it
// serves; choosing an entry runs every action registered under its type, in registration order.
// The rule: it exists only where scene data places it; callers find it through Instance() and
// register nothing when there is none.
#include <functional>
#include <vector>

#include "engine/Component.h"

namespace Morvane {

// The menu's entries.
enum class debugType { toDebugScene = 0, toFilterDebug = 1, openLog = 2, openFPS = 3, toDeleteUI = 4, toMaterialColorUI = 5 };
constexpr int kDebugTypeCount = 6;
static_assert(static_cast<int>(debugType::toMaterialColorUI) + 1 == kDebugTypeCount);

// One registered entry handler; fixed when created.
class debugAction {
public:
    debugAction(std::function<void()> action, debugType type) : _type(type), _action(std::move(action)) {}
    debugType type() const { return _type; }
    const std::function<void()>& action() const { return _action; }

private:
    debugType _type;
    std::function<void()> _action;
};

class DebugManager : public engine::Behaviour {
public:
    // The menu of the loaded scenes (searched when none is kept or the kept one was destroyed),
    // or null.
    static DebugManager* Instance();

    // Appends the handler; several handlers may share a type.
    void addDebugEvent(debugAction entry);
    const std::vector<debugAction>& debugActions() const { return _debugActions; }
    // The entry `type` was chosen: every handler of that type runs, in registration order.
    void Fire(debugType type);

    // Registers the component by name for scene data.
    static void RegisterType();

private:
    std::vector<debugAction> _debugActions;
    static inline engine::Ref<DebugManager> instance;
};

}  // namespace Morvane
