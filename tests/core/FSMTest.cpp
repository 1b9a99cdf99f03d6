/*
 * Checks FSM, a base class that runs Init, Exec and Fin handlers found by state name, along with
 * Common ones that run for every state. A machine derives from FSM over an enumeration, passes
 * itself to the constructor and lists its handlers in FSMHandlers, while FSMStates lists the
 * enumeration's members. NextStateInt just records a request; the next Update carries it out,
 * running Fin for the state left, Init for the state entered, and then Exec. Handlers write their
 * names to a trace that the cases compare.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/FSM.h"
#include "engine/Log.h"

using namespace Morvane;

namespace {

enum class Steps { Zero, One, Two, Three, Four };
// Leaves out 2, so its values do not form an unbroken run from zero.
enum class Gapped { First = 0, Second = 1, Fourth = 3 };
enum class Nothing {};
// One member shares the enumeration's own name, and its handler is still just ExecShop.
enum class Shop { Loading, Shop };

}  // namespace

namespace Morvane {
// The specialisations have to stand before the machine classes, because a specialisation must be
// declared before the first use that would instantiate the template.
template <>
struct FSMStates<Steps> {
    static constexpr std::array Members{FSM_STATE(Steps, Zero), FSM_STATE(Steps, One),
                                        FSM_STATE(Steps, Two), FSM_STATE(Steps, Three),
                                        FSM_STATE(Steps, Four)};
};
template <>
struct FSMStates<Gapped> {
    static constexpr std::array Members{FSM_STATE(Gapped, First), FSM_STATE(Gapped, Second),
                                        FSM_STATE(Gapped, Fourth)};
};
template <>
struct FSMStates<Nothing> {
    // The element type is spelled out because std::array cannot deduce it from an empty list.
    static constexpr std::array<FSMStateName<Nothing>, 0> Members{};
};
template <>
struct FSMStates<Shop> {
    static constexpr std::array Members{FSM_STATE(Shop, Loading), FSM_STATE(Shop, Shop)};
};
}  // namespace Morvane

namespace {

// Zero and One have every handler, Two only Exec, Three none, Four Init and Exec.
class StepMachine : public FSM<Steps> {
public:
    // The base is constructed before trace and the hooks below, so no handler may run during
    // construction; the first one runs in Update.
    StepMachine() : FSM(this) {}

    std::vector<std::string> trace;
    // Hooks that let a case request a state from inside Fin or Init, in the middle of a change.
    // They do nothing when unset.
    std::function<void()> onFinZero;
    std::function<void()> onInitOne;
    // StateTime as seen inside ExecZero, which shows the value a handler gets and not just the one
    // left after Update.
    std::vector<float> execTimes;

    void InitCommon() { trace.push_back("InitCommon"); }
    void ExecCommon() { trace.push_back("ExecCommon"); }
    void FinCommon() { trace.push_back("FinCommon"); }
    void InitZero() { trace.push_back("InitZero"); }
    void ExecZero() {
        trace.push_back("ExecZero");
        execTimes.push_back(StateTime());
    }
    void FinZero() {
        trace.push_back("FinZero");
        if (onFinZero) onFinZero();
    }
    void InitOne() {
        trace.push_back("InitOne");
        if (onInitOne) onInitOne();
    }
    void ExecOne() { trace.push_back("ExecOne"); }
    void FinOne() { trace.push_back("FinOne"); }
    void ExecTwo() { trace.push_back("ExecTwo"); }
    void InitFour() { trace.push_back("InitFour"); }
    void ExecFour() { trace.push_back("ExecFour"); }

    // Handlers that a state lacks, such as InitTwo, are simply not listed.
    static std::vector<FSMHandler<StepMachine>> FSMHandlers() {
        return {FSM_HANDLER(StepMachine, InitCommon), FSM_HANDLER(StepMachine, ExecCommon),
                FSM_HANDLER(StepMachine, FinCommon),  FSM_HANDLER(StepMachine, InitZero),
                FSM_HANDLER(StepMachine, ExecZero),   FSM_HANDLER(StepMachine, FinZero),
                FSM_HANDLER(StepMachine, InitOne),    FSM_HANDLER(StepMachine, ExecOne),
                FSM_HANDLER(StepMachine, FinOne),     FSM_HANDLER(StepMachine, ExecTwo),
                FSM_HANDLER(StepMachine, InitFour),   FSM_HANDLER(StepMachine, ExecFour)};
    }

    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(trace);
        return out;
    }
};

class GappedMachine : public FSM<Gapped> {
public:
    GappedMachine() : FSM(this) {}
    static std::vector<FSMHandler<GappedMachine>> FSMHandlers() { return {}; }
};

class EmptyMachine : public FSM<Nothing> {
public:
    EmptyMachine() : FSM(this) {}
    static std::vector<FSMHandler<EmptyMachine>> FSMHandlers() { return {}; }
};

// int has no FSMStates entry here, yet the class must compile, since the refusal is tested as an
// exception at run time.
class IntMachine : public FSM<int> {
public:
    IntMachine() : FSM(this) {}
    static std::vector<FSMHandler<IntMachine>> FSMHandlers() { return {}; }
};

// A generic base provides handlers; the concrete machine overrides one of them.
class ShopBase : public FSM<Shop> {
public:
    std::vector<std::string> trace;
    void InitLoading() { trace.push_back("base InitLoading"); }
    // Requests the next state by number. The request is made during Exec, so Shop is entered on
    // the following Update.
    void ExecLoading() { NextStateInt(static_cast<int>(Shop::Shop)); }
    virtual void ExecShop() { trace.push_back("base ExecShop"); }
    virtual ~ShopBase() = default;

protected:
    // Takes the concrete type as a template parameter, so that FSM gets FoodShop and its
    // FSMHandlers; ShopBase has no such list of its own.
    template <class M>
    explicit ShopBase(M* self) : FSM(self) {}
};

class FoodShop : public ShopBase {
public:
    FoodShop() : ShopBase(this) {}
    void ExecShop() override { trace.push_back("food ExecShop"); }
    static std::vector<FSMHandler<FoodShop>> FSMHandlers() {
        // InitLoading and ExecLoading are inherited, and can be named through FoodShop as if they
        // were its own.
        return {FSM_HANDLER(FoodShop, InitLoading), FSM_HANDLER(FoodShop, ExecLoading),
                FSM_HANDLER(FoodShop, ExecShop)};
    }
};

using Trace = std::vector<std::string>;

}  // namespace

TEST(FSM, ConstructionErrorsCarryTheirMessages) {
    try {
        GappedMachine m;
        FAIL() << "a gapped enumeration must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Enum Gapped is Not a serial number.");
    }
    // The table belongs to the enumeration's FSM type and not to one machine, so a failed
    // construction must leave none behind for later ones.
    EXPECT_FALSE(FSM<Gapped>::HasBindingTable());
    // Still refused on the next attempt: no half-built table is kept.
    EXPECT_THROW(GappedMachine{}, std::invalid_argument);

    try {
        EmptyMachine m;
        FAIL() << "an enumeration without members must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Non Exist Fsm Method @ EmptyMachine");
    }
    try {
        IntMachine m;
        FAIL() << "a non-enumeration must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "T must be Enum");
    }
}

TEST(FSM, FirstTickEntersStateZeroWithoutFin) {
    StepMachine m;
    // -1 means no state has been entered yet, while state 0 is already requested.
    EXPECT_EQ(m.StateInt(), -1);
    EXPECT_EQ(m.NextStateInt(), 0);
    EXPECT_EQ(m.StateCount(), 5);
    m.Update(0.25f);
    EXPECT_EQ(m.StateInt(), 0);
    EXPECT_EQ(m.Take(), (Trace{"InitCommon", "InitZero", "ExecCommon", "ExecZero"}));
    // Time in a state starts at 0 in the frame that enters it; the 0.25 passed to that Update is
    // not counted.
    EXPECT_EQ(m.execTimes, (std::vector<float>{0.0f}));
    m.Update(0.25f);
    m.Update(0.5f);
    EXPECT_EQ(m.Take(), (Trace{"ExecCommon", "ExecZero", "ExecCommon", "ExecZero"}));
    // The two later updates add 0.25 and 0.5.
    EXPECT_FLOAT_EQ(m.StateTime(), 0.75f);
}

TEST(FSM, RequestBeforeFirstTickSkipsStateZero) {
    StepMachine m;
    // Replaces the initial request for state 0. With no state to leave, FinCommon does not run
    // either.
    m.NextStateInt(3);
    m.Update(0.1f);
    EXPECT_EQ(m.StateInt(), 3);
    EXPECT_EQ(m.Take(), (Trace{"InitCommon", "ExecCommon"}));  // Three has no handlers
}

TEST(FSM, LastRequestOfAFrameWinsAndEveryRequestIsLogged) {
    StepMachine m;
    m.Update(0.1f);
    // Throws away the calls from entering state 0, so the later comparison starts clean.
    m.Take();
    engine::LogCapture log;
    m.NextStateInt(2);
    m.NextStateInt(4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "set next state : 0 -> 2"));
    // The left number is the request being replaced, not the current state, which is still 0 at
    // this point.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "set next state : 2 -> 4"));
    m.Update(0.1f);
    EXPECT_EQ(m.StateInt(), 4);
    // State 2 was requested but never entered, so ExecTwo is absent.
    EXPECT_EQ(m.Take(),
              (Trace{"FinCommon", "FinZero", "InitCommon", "InitFour", "ExecCommon", "ExecFour"}));
    EXPECT_FLOAT_EQ(m.StateTime(), 0.0f);
}

TEST(FSM, RequestingTheCurrentStateChangesNothing) {
    StepMachine m;
    m.Update(0.1f);
    m.Take();
    engine::LogCapture log;
    m.NextStateInt(0);
    EXPECT_EQ(log.Count("set next state : 0 -> 0"), 1);
    m.Update(0.1f);
    EXPECT_EQ(m.Take(), (Trace{"ExecCommon", "ExecZero"}));
    // The state is not entered again, so its time runs on from the frame before instead of
    // restarting at 0.
    EXPECT_FLOAT_EQ(m.StateTime(), 0.1f);
}

TEST(FSM, AtMostOneChangePerTick) {
    StepMachine m;
    // Makes a request while state 1 is being entered. ExecOne still runs in that same Update, and
    // the change to 2 waits for the next one.
    m.onInitOne = [&] { m.NextStateInt(2); };
    m.NextStateInt(1);
    m.Update(0.1f);
    EXPECT_EQ(m.StateInt(), 1);
    EXPECT_EQ(m.Take(), (Trace{"InitCommon", "InitOne", "ExecCommon", "ExecOne"}));
    m.Update(0.1f);
    EXPECT_EQ(m.StateInt(), 2);
    EXPECT_EQ(m.Take(), (Trace{"FinCommon", "FinOne", "InitCommon", "ExecCommon", "ExecTwo"}));
}

TEST(FSM, TargetIsReadAgainAfterFin) {
    // Each case starts in state 0, requests one state, and has FinZero replace that request with
    // another.
    struct Case {
        int requested;
        int changedInFin;
        int entered;
        Trace trace;
    };
    const std::vector<Case> cases = {
        // Fin redirects the change to another state.
        {1, 4, 4, {"FinCommon", "FinZero", "InitCommon", "InitFour", "ExecCommon", "ExecFour"}},
        // Fin sets the request back to the state being left: it is re-entered.
        {1, 0, 0, {"FinCommon", "FinZero", "InitCommon", "InitZero", "ExecCommon", "ExecZero"}},
    };
    for (const Case& c : cases) {
        StepMachine m;
        m.Update(0.1f);
        m.Take();
        // That a change takes place is settled before Fin runs; Fin can alter just the
        // destination. Asking for 0 there therefore does not cancel the change but runs InitZero
        // again.
        m.onFinZero = [&m, c] { m.NextStateInt(c.changedInFin); };
        m.NextStateInt(c.requested);
        m.Update(0.1f);
        EXPECT_EQ(m.StateInt(), c.entered);
        EXPECT_EQ(m.Take(), c.trace);
    }
}

TEST(FSM, StatesWithoutHandlersAreEnteredAndLeftSilently) {
    StepMachine m;
    m.NextStateInt(3);
    m.Update(0.1f);
    m.Update(0.1f);
    m.NextStateInt(2);
    m.Update(0.1f);
    // Common handlers run for every state, even for Three, which has none of its own.
    EXPECT_EQ(m.Take(), (Trace{"InitCommon", "ExecCommon", "ExecCommon", "FinCommon",
                               "InitCommon", "ExecCommon", "ExecTwo"}));
}

TEST(FSM, OutOfRangeRequestIsRefusedAndTheEarlierOneStands) {
    StepMachine m;
    m.NextStateInt(1);
    // Valid numbers are 0 to 4, so -1 and 5 sit just outside either end.
    for (int bad : {-1, 5, 1000}) {
        // A new capture per round, so each bad value has to produce its own message.
        engine::LogCapture log;
        m.NextStateInt(bad);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused"));
        EXPECT_EQ(m.NextStateInt(), 1);
    }
    m.Update(0.1f);
    EXPECT_EQ(m.StateInt(), 1);
}

TEST(FSM, SecondMachineReusesTheTableButBindsItsOwnHandlers) {
    StepMachine first;
    EXPECT_TRUE(FSM<Steps>::HasBindingTable());
    StepMachine second;
    // The machines are sent to different states, so a request or a handler binding shared between
    // them would show up in the traces.
    second.NextStateInt(1);
    first.Update(0.1f);
    second.Update(0.1f);
    EXPECT_EQ(first.Take(), (Trace{"InitCommon", "InitZero", "ExecCommon", "ExecZero"}));
    EXPECT_EQ(second.Take(), (Trace{"InitCommon", "InitOne", "ExecCommon", "ExecOne"}));
}

TEST(FSM, InheritedHandlersRunTheMostDerivedOverride) {
    FoodShop shop;
    // Enters Loading, whose Exec asks for Shop; the second Update enters Shop and runs its Exec
    // once.
    shop.Update(0.1f);
    shop.Update(0.1f);
    EXPECT_EQ(shop.StateInt(), static_cast<int>(Shop::Shop));
    EXPECT_EQ(shop.trace, (Trace{"base InitLoading", "food ExecShop"}));
}

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

class MachineOwner : public engine::Behaviour {
public:
    StepMachine machine;

protected:
    // The machine has no frame callback of its own, so it advances just when its owner calls
    // Update. Without an argument it uses the frame's scaled time.
    void Update() override { machine.Update(); }
};

}  // namespace

TEST(FSM, OwnerTicksTheMachineWithTheFramesScaledTime) {
    auto* go = engine::GameObject::Create("owner");
    auto* owner = go->AddComponent<MachineOwner>();
    engine::Time::timeScale(0.5f);
    engine::Engine::Tick(0.2f);  // Start, then the first Update: state 0 entered
    EXPECT_EQ(owner->machine.StateInt(), 0);
    EXPECT_FLOAT_EQ(owner->machine.StateTime(), 0.0f);
    engine::Engine::Tick(0.2f);
    engine::Engine::Tick(0.2f);
    // Each frame counts 0.2 * 0.5 = 0.1 s. The two frames after the entering one give 0.2, where
    // unscaled time would give 0.4.
    EXPECT_FLOAT_EQ(owner->machine.StateTime(), 0.2f);
    // The time scale is global and would slow the cases that run later. The checks above are
    // EXPECT and not ASSERT, so a failed one does not skip this line.
    engine::Time::timeScale(1.0f);
}
