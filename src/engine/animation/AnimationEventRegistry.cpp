/*
 * Routes a clip event to the components of one object that can take it, through a process-wide
 * table keyed by function name. Register fills the table, Find looks up one receiver without
 * calling it, and Dispatch offers the event to the object's live components, where each receiver's
 * return value tells whether it took the event. No lock guards the table, so calls must not
 * overlap across threads.
 */
#include "engine/animation/AnimationEventRegistry.h"

#include <map>
#include <set>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

namespace {

struct Entry {
    std::string typeName;
    AnimationEventRegistry::Receiver receiver;
    AnimationEventRegistry::Argument argument;
};

struct Registry {
    std::map<std::string, std::vector<Entry>, std::less<>> byFunction;
    std::set<std::string, std::less<>> missesLogged;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void AnimationEventRegistry::Register(const std::string& typeName, const std::string& functionName, Receiver receiver,
                                      Argument argument) {
    // Dispatch calls receivers without a check, and calling an empty std::function throws.
    FN_FAIL_COND(!receiver, "AnimationEventRegistry: empty receiver for " + functionName);
    auto& entries = TheRegistry().byFunction[functionName];
    for (Entry& e : entries)
        if (e.typeName == typeName) {
            e.receiver = std::move(receiver);  // registering again replaces
            e.argument = argument;
            return;
        }
    entries.push_back({typeName, std::move(receiver), argument});
}

AnimationEventRegistry::Found AnimationEventRegistry::Find(std::string_view typeName, std::string_view functionName) {
    Registry& r = TheRegistry();
    auto it = r.byFunction.find(functionName);
    if (it == r.byFunction.end()) return {};
    // The returned pointer aims into this vector, which a later push_back may reallocate.
    for (const Entry& e : it->second)
        if (e.typeName == typeName) return {&e.receiver, e.argument};
    return {};
}

int AnimationEventRegistry::Dispatch(GameObject& object, const AnimationEvent& event) {
    Registry& r = TheRegistry();
    int received = 0;
    auto it = r.byFunction.find(event.functionName);
    if (it != r.byFunction.end()) {
        // Receivers may add or destroy components, so the object's components are walked by index
        // and the entries are copied first.
        std::vector<Entry> entries = it->second;
        Ref<GameObject> owner(&object);
        for (int i = 0; owner && i < object.componentCount(); ++i) {
            Component* c = object.GetComponentAt(i);
            if (!c || !c->IsAlive()) continue;
            Ref<Component> alive(c);
            for (const Entry& e : entries) {
                if (!alive) break;
                // Counts deliveries, not components: one component accepted by two entries, say
                // for its class and a base class, adds 2.
                if (e.receiver(*c, event)) ++received;
            }
        }
    }
    // insert().second is true only for a name not yet in the set; the name goes in only when
    // nobody received the event.
    if (received == 0 && r.missesLogged.insert(event.functionName).second)
        Log::Warning("AnimationEvent '" + event.functionName + "' on object '" + object.name() + "' has no receiver");
    return received;
}

void AnimationEventRegistry::Reset() {
    TheRegistry().byFunction.clear();
    TheRegistry().missesLogged.clear();
}

}  // namespace engine
