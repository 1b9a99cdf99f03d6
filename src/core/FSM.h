#pragma once
// The state machine every screen and multi-step flow derives from. A machine over the state
// enumeration T binds its handlers by name: "Init"/"Exec"/"Fin" + the state's name, plus the
// optional "InitCommon", "ExecCommon" and "FinCommon". C++ has no reflection, so two explicit
// tables stand in for it:
//   - FSMStates<T>: the members of T in declaration order with their names (one per enumeration);
//   - Machine::FSMHandlers(): the machine class's public handlers by name (FSM_HANDLER keeps the
//     name and the member in step). List only public handlers; inherited ones may be listed too,
//     and a virtual one runs its most derived override.
// The per-state table of T is built once, by the first machine constructed over T, and reused by
// every later one; the common handlers are looked up on every construction.
//
// The one rule that matters: a state change is only ever requested (NextStateInt) and is carried
// out at the start of the next Update, so handlers never run inside one another and there is at
// most one change per tick.
#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/TypeName.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Morvane {

// One member of a state enumeration: its value and its name exactly as declared.
template <class T>
struct FSMStateName {
    T value;
    std::string_view name;
};

// Specialise for every state enumeration:
//   template <> struct FSMStates<TitleState> {
//       static constexpr std::array Members{FSM_STATE(TitleState, Loading), ...};
//   };
template <class T>
struct FSMStates;

#define FSM_STATE(Enum, Name) ::Morvane::FSMStateName<Enum>{Enum::Name, #Name}

// One named handler of a machine class (a public member without parameters and result).
template <class Machine>
struct FSMHandler {
    std::string_view name;
    void (Machine::*method)();
};

#define FSM_HANDLER(Class, Method) ::Morvane::FSMHandler<Class>{#Method, &Class::Method}

// The handlers of one state, each empty where the machine has none.
class FSMDelegates {
public:
    using InitDelegate = std::function<void()>;
    using ExecDelegate = std::function<void()>;
    using FinDelegate = std::function<void()>;

    InitDelegate Init;
    ExecDelegate Exec;
    FinDelegate Fin;
};

template <class T>
class FSM {
public:
    using InitCommonDelegate = std::function<void()>;
    using ExecCommonDelegate = std::function<void()>;
    using FinCommonDelegate = std::function<void()>;

    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    int StateInt() const { return _stateInt; }
    int NextStateInt() const { return _nextStateInt; }
    float StateTime() const { return _stateTime; }
    int StateCount() const { return static_cast<int>(_delegatesArray.size()); }

    // Records a request; the next Update carries it out. A number outside the enumeration is
    // refused with an error log and the earlier request stands.
    void NextStateInt(int next) {
        FN_FAIL_COND(next < 0 || next >= StateCount(),
                     "set next state : " + std::to_string(_nextStateInt) + " -> " +
                         std::to_string(next) + " refused: no such state in " +
                         ShortTypeName<T>());
        engine::Log::Info("set next state : " + std::to_string(_nextStateInt) + " -> " +
                          std::to_string(next));
        _nextStateInt = next;
    }

    // The tick, once per frame from the owner's Update: adds the frame's scaled time.
    void Update() { Update(engine::Time::deltaTime()); }

    // The tick with an explicit frame time in seconds.
    void Update(float deltaTime) {
        _stateTime += deltaTime;
        if (_stateInt != _nextStateInt) {
            if (_delegates != nullptr) {
                Call(_finCommon);
                Call(_delegates->Fin);
            }
            _stateInt = _nextStateInt;  // read again: a Fin handler may have changed it
            _delegates = &_delegatesArray[static_cast<size_t>(_stateInt)];
            _stateTime = 0.0f;
            Call(_initCommon);
            Call(_delegates->Init);
        }
        Call(_execCommon);
        if (_delegates != nullptr) Call(_delegates->Exec);
    }

    // True once a machine over T has built the per-state binding table.
    static bool HasBindingTable() { return MethodInfoArray().has_value(); }

protected:
    // Called from the derived class's constructor as FSM(this).
    template <class Machine>
    explicit FSM(Machine* self) {
        static_assert(std::is_base_of_v<FSM, Machine>, "a machine derives from FSM<T>");
        (void)self;
        const auto handlers = Machine::FSMHandlers();
        if (!MethodInfoArray()) MethodInfoArray() = BuildTable<Machine>(handlers);
        const std::vector<Method>& table = *MethodInfoArray();
        const size_t count = table.size() / 3;
        if (count == 0)
            throw std::invalid_argument("Non Exist Fsm Method @ " + ShortTypeName<Machine>());
        _delegatesArray.resize(count);
        for (size_t s = 0; s < count; ++s) {
            Bind(_delegatesArray[s].Init, table[s * 3 + 0]);
            Bind(_delegatesArray[s].Exec, table[s * 3 + 1]);
            Bind(_delegatesArray[s].Fin, table[s * 3 + 2]);
        }
        Bind(_initCommon, Find<Machine>(handlers, "InitCommon"));
        Bind(_execCommon, Find<Machine>(handlers, "ExecCommon"));
        Bind(_finCommon, Find<Machine>(handlers, "FinCommon"));
    }

    ~FSM() = default;

private:
    using Method = void (FSM::*)();

    static std::optional<std::vector<Method>>& MethodInfoArray() {
        static std::optional<std::vector<Method>> table;
        return table;
    }

    template <class Machine, class Handlers>
    static Method Find(const Handlers& handlers, std::string_view name) {
        for (const FSMHandler<Machine>& h : handlers)
            if (h.name == name) return static_cast<Method>(h.method);
        return nullptr;
    }

    template <class Machine, class Handlers>
    static std::vector<Method> BuildTable(const Handlers& handlers) {
        if constexpr (!std::is_enum_v<T>) {
            throw std::invalid_argument("T must be Enum");
        } else {
            const auto& members = FSMStates<T>::Members;
            std::vector<Method> table;
            int expected = 0;
            for (const FSMStateName<T>& m : members) {
                if (static_cast<int>(m.value) != expected++)
                    throw std::invalid_argument("Enum " + ShortTypeName<T>() +
                                                " is Not a serial number.");
            }
            static constexpr std::array<std::string_view, 3> kinds{"Init", "Exec", "Fin"};
            for (const FSMStateName<T>& m : members) {
                for (std::string_view kind : kinds) {
                    std::string name(kind);
                    name += m.name;
                    table.push_back(Find<Machine>(handlers, name));
                }
            }
            return table;
        }
    }

    void Bind(std::function<void()>& slot, Method method) {
        if (method != nullptr) slot = [this, method] { (this->*method)(); };
    }

    static void Call(const std::function<void()>& handler) {
        if (handler) handler();
    }

    int _stateInt = -1;
    int _nextStateInt = 0;
    float _stateTime = 0.0f;
    std::vector<FSMDelegates> _delegatesArray;
    FSMDelegates* _delegates = nullptr;
    InitCommonDelegate _initCommon;
    ExecCommonDelegate _execCommon;
    FinCommonDelegate _finCommon;
};

}  // namespace Morvane
