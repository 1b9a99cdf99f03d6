/*
 * Maps type names to factories in one process-wide table, from which Create builds a fresh
 * instance per call. Registering a name again replaces its factory.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include <map>

#include "engine/Log.h"

namespace engine {

namespace {
// Built on first use, so registration can run during static initialisation. The transparent
// comparator lets Create search by string_view without building a string.
std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void StateMachineBehaviourRegistry::Register(const std::string& typeName, Factory factory) {
    Factories()[typeName] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(std::string_view typeName) {
    auto it = Factories().find(typeName);
    if (it == Factories().end()) {
        Log::Warning("State machine behaviour '" + std::string(typeName) + "' is not registered");
        return nullptr;
    }
    return it->second();
}

void StateMachineBehaviourRegistry::Reset() { Factories().clear(); }

}  // namespace engine
