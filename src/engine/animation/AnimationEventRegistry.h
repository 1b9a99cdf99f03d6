#pragma once
// AnimationEventRegistry: where clip events go. A clip event names a function; the registry
// holds, per function name, the component types that receive it and how to call them with the
// event's one argument (none, int, float, string or the whole event). An animator dispatches
// each event to every live component of its own object whose type registered that function.
// The rule: registration is explicit (each subsystem registers its receivers at start-up, tests
// too); an event nobody receives is logged once per function name. Game code that routes events
// itself (by a receiver named in the event) looks a receiver up with Find.
//
//   AnimationEventRegistry::Register<AnimalController>("AnimalController", "VoiceFromState",
//                                                      &AnimalController::VoiceFromState);
#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"

namespace engine {

class Component;
class GameObject;

class AnimationEventRegistry {
public:
    // Calls the receiver when `component` is of the registered type; false otherwise.
    using Receiver = std::function<bool(Component& component, const AnimationEvent& event)>;
    // Which of the event's arguments the receiving method takes.
    enum class Argument { None, Int, Float, String, Event };

    static void Register(const std::string& typeName, const std::string& functionName, Receiver receiver,
                         Argument argument = Argument::Event);

    template <typename T>
    static void Register(const std::string& typeName, const std::string& functionName, void (T::*method)()) {
        Register(typeName, functionName, Bind<T>([method](T& t, const AnimationEvent&) { (t.*method)(); }),
                 Argument::None);
    }
    template <typename T>
    static void Register(const std::string& typeName, const std::string& functionName, void (T::*method)(int)) {
        Register(typeName, functionName, Bind<T>([method](T& t, const AnimationEvent& e) { (t.*method)(e.intParameter); }),
                 Argument::Int);
    }
    template <typename T>
    static void Register(const std::string& typeName, const std::string& functionName, void (T::*method)(float)) {
        Register(typeName, functionName,
                 Bind<T>([method](T& t, const AnimationEvent& e) { (t.*method)(e.floatParameter); }),
                 Argument::Float);
    }
    template <typename T>
    static void Register(const std::string& typeName, const std::string& functionName,
                         void (T::*method)(const std::string&)) {
        Register(typeName, functionName,
                 Bind<T>([method](T& t, const AnimationEvent& e) { (t.*method)(e.stringParameter); }),
                 Argument::String);
    }
    template <typename T>
    static void Register(const std::string& typeName, const std::string& functionName,
                         void (T::*method)(const AnimationEvent&)) {
        Register(typeName, functionName, Bind<T>([method](T& t, const AnimationEvent& e) { (t.*method)(e); }));
    }

    struct Found {
        const Receiver* receiver = nullptr;  // null when the type did not register the function
        Argument argument = Argument::None;
    };
    // The receiver registered by `typeName` for `functionName`; valid until the next Register or
    // Reset.
    static Found Find(std::string_view typeName, std::string_view functionName);

    // Delivers the event to the receiving components of `object`; returns how many received it.
    static int Dispatch(GameObject& object, const AnimationEvent& event);

    static void Reset();  // forget every registration and every logged miss

private:
    template <typename T, typename F>
    static Receiver Bind(F call) {
        return [call](Component& c, const AnimationEvent& e) {
            T* t = dynamic_cast<T*>(&c);
            if (!t) return false;
            call(*t, e);
            return true;
        };
    }
};

}  // namespace engine
