/*
 * Checks the static EventNotifier, which keeps two kinds of listener for each event type:
 * persistent ones bound to a weakly held target, and one-shot functions that are dropped once
 * called. Cases register listeners, call Notify and compare the names written to g_trace, which
 * Take reads and empties. This pins the call order, what a removal matches, when dead entries are
 * pruned, and what happens when handlers change the lists during a notification.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventNotifier.h"

using namespace Morvane;
using Type = EventNotifier::Type;
using Delegate = EventNotifier::WeakDelegate;
using Trace = std::vector<std::string>;

namespace {

// Shared by every handler in the trace-based cases, so persistent and one-shot calls land in one
// sequence and their relative order can be compared.
Trace g_trace;

struct Listener {
    explicit Listener(std::string n) : name(std::move(n)) {}
    virtual ~Listener() = default;
    std::string name;
    std::function<void()> during;  // runs inside OnEvent, after recording
    void OnEvent(const std::any&) {
        g_trace.push_back(name);
        if (during) during();
    }
    // A second handler on the same object, which lets a case tell removal of one handler from
    // removal of the whole object.
    void OnOther(const std::any&) { g_trace.push_back(name + ".other"); }
};

std::shared_ptr<Listener> Make(const std::string& name) { return std::make_shared<Listener>(name); }

// Builds a fresh delegate on each call. Removal through On(a) therefore works because delegates
// with the same target and method compare equal, not because the same instance is handed back.
Delegate On(const std::shared_ptr<Listener>& l) { return Delegate::Bind(l, &Listener::OnEvent); }

EventNotifier::Action OneShot(const std::string& name) {
    return [name](const std::any&) { g_trace.push_back(name); };
}

Trace Take() {
    Trace out;
    // Swapping leaves g_trace empty, so the next Take returns just the calls made after this one.
    out.swap(g_trace);
    return out;
}

class EventNotifierTest : public ::testing::Test {
protected:
    // Empties the trace but not the notifier's lists. Persistent entries left over from an earlier
    // case are dead by then, because their targets were local to it.
    void SetUp() override { g_trace.clear(); }
};

}  // namespace

// These sampled numbers stop the build when a member is inserted or removed ahead of one of them.
// For example, a new member before UI_OnOutInteriorUI would move it from 29 to 30.
static_assert(static_cast<int>(Type::UI_OnOutPetSetCommandWindow) == 5);
static_assert(static_cast<int>(Type::UI_OnOutInteriorUI) == 29);
static_assert(static_cast<int>(Type::GAME_Pause) == 69);
static_assert(static_cast<int>(Type::GAME_FinishAutoSave) == 80);

TEST_F(EventNotifierTest, PersistentNewestFirstThenOneShotOldestFirst) {
    auto a = Make("A"), b = Make("B"), c = Make("C");
    for (auto& l : {a, b, c}) EventNotifier::AddListener(Type::UI_OnOutDialog, On(l));
    EventNotifier::AddOneListener(Type::UI_OnOutDialog, OneShot("X"));
    EventNotifier::AddOneListener(Type::UI_OnOutDialog, OneShot("Y"));
    EventNotifier::Notify(Type::UI_OnOutDialog);
    EXPECT_EQ(Take(), (Trace{"C", "B", "A", "X", "Y"}));
    // One-shot listeners are gone; persistent ones stay.
    EventNotifier::Notify(Type::UI_OnOutDialog);
    EXPECT_EQ(Take(), (Trace{"C", "B", "A"}));
    EXPECT_EQ(EventNotifier::OneShotCount(Type::UI_OnOutDialog), 0u);
}

TEST_F(EventNotifierTest, TheArgumentReachesEveryListener) {
    auto seen = std::make_shared<std::vector<bool>>();
    struct Asker {
        std::shared_ptr<std::vector<bool>> seen;
        // any_cast needs the exact type and throws std::bad_any_cast otherwise, so the
        // notification must pass a bool and not, say, an int.
        void OnAnswer(const std::any& arg) { seen->push_back(std::any_cast<bool>(arg)); }
    };
    auto asker = std::make_shared<Asker>(Asker{seen});
    EventNotifier::AddListener(Type::UI_OnOutYesNoDialog, Delegate::Bind(asker, &Asker::OnAnswer));
    // Stores the negated value, so the result {true, false} shows both that each listener got the
    // argument and that the persistent one ran first.
    EventNotifier::AddOneListener(Type::UI_OnOutYesNoDialog,
                                  [seen](const std::any& arg) { seen->push_back(!std::any_cast<bool>(arg)); });
    EventNotifier::Notify(Type::UI_OnOutYesNoDialog, true);
    EXPECT_EQ(*seen, (std::vector<bool>{true, false}));
}

TEST_F(EventNotifierTest, OneShotRegisteredDuringItsCallWaitsForTheNextNotification) {
    // Held in a std::function captured by reference, because a lambda cannot name itself in order
    // to register itself again.
    std::function<void(const std::any&)> again = [&](const std::any&) {
        g_trace.push_back("again");
        EventNotifier::AddOneListener(Type::UI_StartWipe, again);
    };
    EventNotifier::AddOneListener(Type::UI_StartWipe, again);
    // If the new registration joined the walk in progress, each call would add another and the
    // walk would never end.
    EventNotifier::Notify(Type::UI_StartWipe);
    EXPECT_EQ(Take(), (Trace{"again"}));
    EventNotifier::Notify(Type::UI_StartWipe);
    EXPECT_EQ(Take(), (Trace{"again"}));
    // Each notification uses up one entry and its call adds one, so the count stays at 1.
    EXPECT_EQ(EventNotifier::OneShotCount(Type::UI_StartWipe), 1u);
}

TEST_F(EventNotifierTest, DuplicatesAreCalledTwiceAndRemovedTogether) {
    auto a = Make("A");
    EventNotifier::AddListener(Type::Animal_OnReload, On(a));
    EventNotifier::AddListener(Type::Animal_OnReload, On(a));
    EventNotifier::AddListener(Type::Animal_OnReload, Delegate::Bind(a, &Listener::OnOther));
    EventNotifier::Notify(Type::Animal_OnReload);
    EXPECT_EQ(Take(), (Trace{"A.other", "A", "A"}));
    // One removal takes out both equal entries. OnOther stays, as it is a different method on the
    // same target.
    EventNotifier::RemoveListener(Type::Animal_OnReload, On(a));
    EventNotifier::Notify(Type::Animal_OnReload);
    EXPECT_EQ(Take(), (Trace{"A.other"}));
}

TEST_F(EventNotifierTest, RemovingAnObjectTakesAllItsHandlersOfThatTypeOnly) {
    auto a = Make("A"), b = Make("B");
    EventNotifier::AddListener(Type::UI_OnOutOptionUI, On(a));
    EventNotifier::AddListener(Type::UI_OnOutOptionUI, Delegate::Bind(a, &Listener::OnOther));
    EventNotifier::AddListener(Type::UI_OnOutOptionUI, On(b));
    EventNotifier::AddListener(Type::UI_OnOutMealUI, On(a));
    // Passing the object's address matches on the target alone, whichever method is bound, but
    // within this one type: A still hears UI_OnOutMealUI below.
    EventNotifier::RemoveListener(Type::UI_OnOutOptionUI, a.get());
    EventNotifier::Notify(Type::UI_OnOutOptionUI);
    EventNotifier::Notify(Type::UI_OnOutMealUI);
    EXPECT_EQ(Take(), (Trace{"B", "A"}));
}

TEST_F(EventNotifierTest, ReleasedTargetsAreNeverCalledAndArePruned) {
    auto a = Make("A"), b = Make("B");
    std::weak_ptr<Listener> watch = a;
    EventNotifier::AddListener(Type::Scene_StartLoading, On(a));
    EventNotifier::AddListener(Type::Scene_StartLoading, On(b));
    EventNotifier::AddListener(Type::Scene_OnFinishedLoading, On(a));
    a.reset();
    EXPECT_TRUE(watch.expired()) << "the bus must not keep a target alive";
    EventNotifier::Notify(Type::Scene_StartLoading);
    EXPECT_EQ(Take(), (Trace{"B"}));
    EXPECT_EQ(EventNotifier::PersistentCount(Type::Scene_StartLoading), 1u);
    // A removal of anything prunes the dead entries of its type too.
    EXPECT_EQ(EventNotifier::PersistentCount(Type::Scene_OnFinishedLoading), 1u);
    // B never listened to this type, so the count can drop from 1 to 0 through pruning alone.
    EventNotifier::RemoveListener(Type::Scene_OnFinishedLoading, b.get());
    EXPECT_EQ(EventNotifier::PersistentCount(Type::Scene_OnFinishedLoading), 0u);
}

TEST_F(EventNotifierTest, ListenerWithoutTargetIsDeadFromTheStart) {
    EventNotifier::AddListener(Type::UI_HideInformation, Delegate::Free(OneShot("free")));
    // Adding does not look at the target; the entry is counted until a notification finds it dead
    // and drops it.
    EXPECT_EQ(EventNotifier::PersistentCount(Type::UI_HideInformation), 1u);
    EventNotifier::Notify(Type::UI_HideInformation);
    EXPECT_EQ(Take(), Trace{});
    EXPECT_EQ(EventNotifier::PersistentCount(Type::UI_HideInformation), 0u);
}

TEST_F(EventNotifierTest, ChangesDuringTheWalk) {
    // A removes itself: B and C (older) are still called once each.
    {
        auto a = Make("A"), b = Make("B"), c = Make("C");
        EventNotifier::AddListener(Type::UI_OnOutDialog, On(c));
        EventNotifier::AddListener(Type::UI_OnOutDialog, On(b));
        EventNotifier::AddListener(Type::UI_OnOutDialog, On(a));
        // Captures the raw pointer, because a shared_ptr stored in A's own member would form a
        // cycle and A would never be released.
        a->during = [a = a.get()] { EventNotifier::RemoveListener(Type::UI_OnOutDialog, a); };
        EventNotifier::Notify(Type::UI_OnOutDialog);
        EXPECT_EQ(Take(), (Trace{"A", "B", "C"}));
        // The blocks share one event type, so each must leave it empty for the next.
        EventNotifier::Reset();
    }
    // A removes the older B: B is not called by this notification.
    {
        auto a = Make("A"), b = Make("B"), c = Make("C");
        EventNotifier::AddListener(Type::UI_OnOutDialog, On(c));
        EventNotifier::AddListener(Type::UI_OnOutDialog, On(b));
        EventNotifier::AddListener(Type::UI_OnOutDialog, On(a));
        // B is still alive when its turn would come, so its absence from the trace is due to the
        // removal and not to a dead target.
        a->during = [b] { EventNotifier::RemoveListener(Type::UI_OnOutDialog, On(b)); };
        EventNotifier::Notify(Type::UI_OnOutDialog);
        EXPECT_EQ(Take(), (Trace{"A", "C"}));
        EventNotifier::Reset();
    }
    // A adds D: D is called from the next notification on.
    {
        auto a = Make("A"), d = Make("D");
        EventNotifier::AddListener(Type::UI_OnOutDialog, On(a));
        bool added = false;
        // The flag keeps A from adding another D at every later notification.
        a->during = [&] {
            if (!added) EventNotifier::AddListener(Type::UI_OnOutDialog, On(d));
            added = true;
        };
        EventNotifier::Notify(Type::UI_OnOutDialog);
        EXPECT_EQ(Take(), (Trace{"A"}));
        EventNotifier::Notify(Type::UI_OnOutDialog);
        // D is the newer entry, so it comes before A.
        EXPECT_EQ(Take(), (Trace{"D", "A"}));
    }
}

TEST_F(EventNotifierTest, BoundCallableIsRemovedByItsOwnCopyOnly) {
    auto owner = std::make_shared<int>(0);
    // Callables in a std::function cannot be compared, so two delegates with the same owner stay
    // distinct and a copy of the registered delegate is what identifies it for removal.
    Delegate kept = Delegate::Bind(std::weak_ptr<int>(owner), OneShot("kept"));
    Delegate other = Delegate::Bind(std::weak_ptr<int>(owner), OneShot("other"));
    EventNotifier::AddListener(Type::UI_OnOutCountDown, kept);
    EventNotifier::AddListener(Type::UI_OnOutCountDown, other);
    EventNotifier::RemoveListener(Type::UI_OnOutCountDown, kept);
    EventNotifier::Notify(Type::UI_OnOutCountDown);
    EXPECT_EQ(Take(), (Trace{"other"}));
    // The callable captures nothing from owner; its life is tied to owner purely through the weak
    // pointer.
    owner.reset();
    EventNotifier::Notify(Type::UI_OnOutCountDown);
    EXPECT_EQ(Take(), Trace{});
}

TEST_F(EventNotifierTest, TypesWithoutListenersAreHarmless) {
    auto a = Make("A");
    EventNotifier::Notify(Type::UI_DispResultDialog, std::string("nobody"));
    EventNotifier::RemoveListener(Type::UI_DispResultDialog, On(a));
    EventNotifier::RemoveListener(Type::UI_DispResultDialog, a.get());
    EXPECT_EQ(EventNotifier::PersistentCount(Type::UI_DispResultDialog), 0u);
    EXPECT_EQ(Take(), Trace{});
}

TEST_F(EventNotifierTest, ResetForgetsEveryListener) {
    auto a = Make("A");
    EventNotifier::AddListener(Type::GAME_StartAutoSave, On(a));
    EventNotifier::AddOneListener(Type::GAME_StartAutoSave, OneShot("X"));
    EventNotifier::Reset();
    // A is still alive here, so the silence comes from Reset and not from a dead target.
    EventNotifier::Notify(Type::GAME_StartAutoSave);
    EXPECT_EQ(Take(), Trace{});
}

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

class Menu : public engine::Behaviour {
public:
    int heard = 0;
    void OnClosed(const std::any&) { ++heard; }
};

}  // namespace

TEST_F(EventNotifierTest, ComponentTargetsReadDeadOnceDestroyed) {
    auto* go = engine::GameObject::Create("menu");
    auto* menu = go->AddComponent<Menu>();
    auto* other = engine::GameObject::Create("other")->AddComponent<Menu>();
    // Component targets are given in three forms: a plain pointer with a method, a Ref with a
    // method, and a plain pointer with a lambda.
    EventNotifier::AddListener(Type::UI_OnOutMealUI, Delegate::Bind(menu, &Menu::OnClosed));
    EventNotifier::AddListener(Type::UI_OnOutMealUI, Delegate::Bind(engine::Ref<Menu>(other), &Menu::OnClosed));
    int lambdaCalls = 0;
    EventNotifier::AddListener(Type::UI_OnOutMealUI,
                               Delegate::Bind(menu, [&](const std::any&) { ++lambdaCalls; }));
    EventNotifier::Notify(Type::UI_OnOutMealUI);
    EXPECT_EQ(menu->heard, 1);
    EXPECT_EQ(lambdaCalls, 1);
    // From here on menu dangles, so the checks below read just lambdaCalls and other.
    engine::Object::DestroyImmediate(go);
    EventNotifier::Notify(Type::UI_OnOutMealUI);
    EXPECT_EQ(lambdaCalls, 1);
    EXPECT_EQ(other->heard, 2);
    // Both entries bound to the destroyed menu were pruned, which takes the count from 3 to 1.
    EXPECT_EQ(EventNotifier::PersistentCount(Type::UI_OnOutMealUI), 1u);
    EventNotifier::RemoveListener(Type::UI_OnOutMealUI, other);
    EXPECT_EQ(EventNotifier::PersistentCount(Type::UI_OnOutMealUI), 0u);
}
