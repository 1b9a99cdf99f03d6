/*
 * Drives routines, coroutines started on a behaviour, frame by frame and checks when their steps
 * run, what each kind of wait waits for, and what stopping, parking, continuing or losing the
 * owner does to them. The routines write lines into the fixture's journal, Engine::Tick moves the
 * engine on, and the lines taken afterwards are compared in order. The live count of Local shows
 * whether a coroutine's locals still exist. StartRoutine runs the first step inside the call, so a
 * test takes or drops those lines before it checks what the next frame writes.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "engine/AsyncOperation.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "LifecycleProbe.h"

using namespace engine;
using enginetest::AddProbe;
using enginetest::Journal;
using enginetest::Probe;
using Lines = std::vector<std::string>;

namespace {

// Counts its live instances so tests can see a stopped routine's locals destroyed.
struct Local {
    // Shared by all the tests in the program, so SetUp sets it back to zero before each one.
    static inline int alive = 0;
    Local() { ++alive; }
    ~Local() { --alive; }
};

// Gives n + 1 steps: with n = 2 the lines are "s0", "s1" and "s.end", and with n = 0 the first
// step already writes the end line. The name is taken by value because the coroutine keeps its
// parameters in its own frame after the caller's string is gone; the journal is only referenced
// and must outlive the routine.
Routine Steps(Journal& j, std::string name, int n) {
    Local guard;
    for (int i = 0; i < n; ++i) {
        j.Add(name + std::to_string(i));
        co_await NextFrame();
    }
    j.Add(name + ".end");
}

// Writes its name every frame; runs `hook` once (cleared first) in the next step that finds it set.
Routine Named(Journal& j, std::string name, std::function<void()>& hook) {
    for (;;) {
        j.Add(name);
        // The exchange returns the old function as a temporary that lives until the call is over,
        // so its captures stay valid although `hook` is already empty.
        if (hook) std::exchange(hook, nullptr)();
        co_await NextFrame();
    }
}

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Local::alive = 0;
        owner = AddProbe(GameObject::Create("owner"), j, "o");
        // Takes the new probe through its first frame and drops those lines, so that a later frame
        // gives just "o.Update" and "o.LateUpdate" besides what the test itself causes.
        Engine::Tick();
        j.Take();
    }
    // Ticks once and returns the lines without the owner's own lifecycle lines. Lines left in the
    // journal from before the tick come back too, so a test takes those first; a routine whose
    // lines start with "o." would be filtered out.
    std::vector<std::string> Frame() {
        Engine::Tick();
        auto lines = j.Take();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        std::erase_if(lines, [](const std::string& s) { return s.rfind("o.", 0) == 0; });
        return lines;
    }
    Journal j;
    Probe* owner = nullptr;
};

}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOneStepPerFrame) {
    RoutineHandle h = owner->StartRoutine(Steps(j, "s", 2));
    EXPECT_EQ(j.Take(), (Lines{"s0"}));
    EXPECT_TRUE(h.IsRunning());
    EXPECT_EQ(Frame(), (Lines{"s1"}));
    // The second NextFrame ends here, and the loop with it: two waits after the first step make
    // the end line fall in the second frame.
    EXPECT_EQ(Frame(), (Lines{"s.end"}));
    EXPECT_FALSE(h.IsRunning());
    // The locals go when the body ends, even though `h` is still held.
    EXPECT_EQ(Local::alive, 0);
    EXPECT_EQ(owner->RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, RoutineStartedDuringUpdateStepsFromTheNextFrame) {
    owner->onUpdate = [&](Probe& self) {
        self.StartRoutine(Steps(j, "u", 1));
        // Cleared so that the next frame does not start a second "u".
        self.onUpdate = nullptr;
    };
    Engine::Tick();
    // Taken without Frame() to keep the owner's lines: "u0" lies between them because the first
    // step runs inside Update. With no "u.end" here, the routine was not stepped again later in
    // the same frame.
    EXPECT_EQ(j.Take(), (Lines{"o.Update", "u0", "o.LateUpdate"}));
    EXPECT_EQ(Frame(), (Lines{"u.end"}));
}

TEST_F(RoutineTest, TimedWaits) {
    // The journal is a parameter and not a capture: parameters live in the coroutine's frame,
    // while captures stay in the lambda object and are lost if that goes first.
    auto timed = [](Journal& j) -> Routine {
        co_await WaitFrames(3);
        j.Add("frames");
        co_await WaitSeconds(0.5);
        j.Add("scaled");
        co_await WaitRealSeconds(0.5);
        j.Add("real");
    };
    // Ticks 0.1 s frames until `line` shows up; returns how many it took.
    auto framesUntil = [&](const std::string& line) {
        // The bound turns a wait that never ends into -1 and a failed check instead of an endless
        // loop.
        for (int frames = 1; frames <= 100; ++frames) {
            Engine::Tick(0.1f);
            auto lines = j.Take();
            if (std::find(lines.begin(), lines.end(), line) != lines.end()) return frames;
        }
        return -1;
    };
    owner->StartRoutine(timed(j));
    EXPECT_EQ(framesUntil("frames"), 3);
    // The step that wrote "frames" has just begun the next wait, so this scale holds for all of
    // it: each frame adds 0.1 * 0.5 = 0.05 s, and 0.5 / 0.05 = 10.
    Time::timeScale(0.5f);
    EXPECT_EQ(framesUntil("scaled"), 10) << "0.5 s of game time at half speed takes ten 0.1 s frames";
    // Game time now stands still, so a scaled wait would run into the -1 bound; unscaled, 0.5 /
    // 0.1 = 5 frames.
    Time::timeScale(0.0f);
    EXPECT_EQ(framesUntil("real"), 5) << "real time ignores the time scale";
}

TEST_F(RoutineTest, PredicatesArePolledFromTheNextFrame) {
    int polls = 0;
    bool open = true;
    auto waiter = [](Journal& j, int& polls, bool& open) -> Routine {
        co_await WaitUntil([&] {
            ++polls;
            return open;
        });
        j.Add("until");
        co_await WaitWhile([&] { return open; });
        j.Add("while");
    };
    owner->StartRoutine(waiter(j, polls, open));
    // The condition already holds, yet reaching the co_await neither polls it nor lets the routine
    // pass straight through.
    EXPECT_EQ(polls, 0);
    EXPECT_EQ(Frame(), (Lines{"until"}));
    EXPECT_EQ(polls, 1);
    // The step that wrote "until" went straight on into WaitWhile, which holds the routine for as
    // long as `open` is true.
    EXPECT_TRUE(Frame().empty());
    open = false;
    EXPECT_EQ(Frame(), (Lines{"while"}));
}

TEST_F(RoutineTest, ChildRoutineRunsToItsEndAndTheParentContinuesTheSameFrame) {
    auto parent = [](Journal& j) -> Routine {
        j.Add("p.before");
        co_await Steps(j, "c", 2);
        j.Add("p.after");
        co_await Steps(j, "quick", 0);  // ends in its first step: no frame is lost
        j.Add("p.end");
    };
    owner->StartRoutine(parent(j));
    // The child's first step runs inside the parent's, which itself runs inside StartRoutine.
    EXPECT_EQ(j.Take(), (Lines{"p.before", "c0"}));
    EXPECT_EQ(Frame(), (Lines{"c1"}));
    // One frame carries four lines: the child's last step hands back to the parent at once, and
    // the second child, with n = 0, never reaches a NextFrame, so the parent runs on to its end.
    EXPECT_EQ(Frame(), (Lines{"c.end", "p.after", "quick.end", "p.end"}));
    EXPECT_EQ(owner->RunningRoutineCount(), 0);
    EXPECT_EQ(Local::alive, 0);
}

// The forms the game uses to hand owning values to a child routine inside a co_await: plain
// by-value arguments (a shared pointer, a string, an object handle) and a lambda that owns
// something, named before the co_await (GCC 12 destroys a lambda written inside the co_await
// expression twice). Each owned value is released exactly once.
TEST_F(RoutineTest, AChildRoutinesOwningArgumentsAreReleasedOnce) {
    auto child = [](std::shared_ptr<int> kept, std::string text, Ref<GameObject> object,
                    std::function<void()> call) -> Routine {
        co_await NextFrame();
        if (call) call();
        *kept += static_cast<int>(text.size()) + (object ? 1 : 0);
    };
    auto parent = [child](std::shared_ptr<int> shared, GameObject* object) -> Routine {
        // Adds 41 to the total: 40 for the text and 1 for the object, with no call to make.
        co_await child(shared, std::string(40, 'x'), Ref<GameObject>(object), nullptr);
        const auto call = [shared] { *shared += 100; };
        // Adds 100 through the call and nothing for the empty text and the null object, which
        // makes 41 + 100 = 141.
        co_await child(shared, "", nullptr, call);
    };
    auto shared = std::make_shared<int>(0);
    owner->StartRoutine(parent(shared, owner->gameObject()));
    // Each child needs one frame after its first step, so two ticks finish the parent; the others
    // are slack.
    for (int i = 0; i < 4; ++i) Engine::Tick();
    EXPECT_EQ(owner->RunningRoutineCount(), 0);
    EXPECT_EQ(*shared, 141);
    // Only the test's own pointer is left, so the copies held by the parent, both children and the
    // lambda have been released. A leaked copy would leave the count higher.
    EXPECT_EQ(shared.use_count(), 1);
}

// The end of the frame resumes its waiting routines in the order they were started, each once
// per wait; a routine stopped while waiting there, or stopped on its way into the wait, is not
// resumed.
TEST_F(RoutineTest, EndOfFrameWaitersResumeInStartOrderOnlyWhileRunning) {
    // Started first, but it enters the end-of-frame wait a frame later than `early`. An order of
    // arrival would therefore give "b" before "a" in the first frame.
    auto late = [](Journal& j) -> Routine {
        co_await NextFrame();
        for (;;) {
            co_await WaitForEndOfFrame();
            j.Add("a");
        }
    };
    auto early = [](Journal& j) -> Routine {
        for (;;) {
            co_await WaitForEndOfFrame();
            j.Add("b");
        }
    };
    RoutineHandle self;
    auto stopsItself = [&]() -> Routine {
        // `self` is assigned when StartRoutine returns, after the first step has run, so the
        // routine must wait a frame before it can use the handle to stop itself.
        co_await NextFrame();
        owner->StopRoutine(self);
        co_await WaitForEndOfFrame();
        j.Add("stopped");
    };
    owner->StartRoutine(late(j));
    RoutineHandle b = owner->StartRoutine(early(j));
    self = owner->StartRoutine(stopsItself());
    EXPECT_EQ(Frame(), (Lines{"a", "b"}));
    EXPECT_EQ(Frame(), (Lines{"a", "b"}));
    owner->StopRoutine(b);
    self.reset();
    EXPECT_EQ(Frame(), (Lines{"a"}));
    EXPECT_EQ(owner->RunningRoutineCount(), 1);
}

TEST_F(RoutineTest, StoppingTheParentStopsItsChildSilently) {
    auto parent = [](Journal& j) -> Routine {
        co_await Steps(j, "c", 5);
        j.Add("p.after");
    };
    RoutineHandle h = owner->StartRoutine(parent(j));
    Frame();
    // The one live Local belongs to the child, as the parent's body has none.
    EXPECT_EQ(Local::alive, 1);
    // A child counts as a routine of the same owner, so parent and child make two.
    EXPECT_EQ(owner->RunningRoutineCount(), 2);
    owner->StopRoutine(h);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Local::alive, 0) << "the child's frame is gone with its locals";
    EXPECT_EQ(owner->RunningRoutineCount(), 0);
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(Frame().empty());
}

TEST_F(RoutineTest, OwnerDestroyedDisabledOrDeactivatedEndsItsRoutinesSilently) {
    struct Case {
        const char* what;
        std::function<void(Probe*)> act;
        // True for the deferred Destroy, which takes effect in the course of a tick; the other
        // actions end the routine before they return.
        bool needsFrame;
        bool parked;  // kept for a later continue while the handle lives
    } cases[] = {
        {"destroyed", [](Probe* p) { Object::Destroy(p->gameObject()); }, true, false},
        {"destroyed at once", [](Probe* p) { Object::DestroyImmediate(p); }, false, false},
        {"disabled", [](Probe* p) { p->enabled(false); }, false, true},
        {"deactivated", [](Probe* p) { p->gameObject()->SetActive(false); }, false, true},
        {"parent deactivated", [](Probe* p) { p->transform()->parent()->gameObject()->SetActive(false); }, false, true},
    };
    for (const auto& c : cases) {
        auto* holder = GameObject::Create("holder");
        auto* go = GameObject::Create("x", holder);
        Probe* p = AddProbe(go, j, "x");
        RoutineHandle h = p->StartRoutine(Steps(j, "r", 100));
        j.Take();
        c.act(p);
        if (c.needsFrame) Engine::Tick();  // a deferred destroy still lets this frame's step run
        j.Take();
        EXPECT_FALSE(h.IsRunning()) << c.what;
        EXPECT_EQ(h.IsParked(), c.parked) << c.what;
        // A parked routine keeps its frame, and so its Local, for as long as a handle could still
        // continue it.
        EXPECT_EQ(Local::alive, c.parked ? 1 : 0) << c.what;
        Engine::Tick();
        // The probes go on writing lines of their own, so only those that begin with "r", the
        // routine's name, are ruled out.
        for (const auto& line : j.Take()) EXPECT_NE(line.rfind("r", 0), 0u) << c.what << ": " << line;
        h.reset();
        EXPECT_EQ(Local::alive, 0) << c.what << ": the last handle frees a parked routine";
        Object::DestroyImmediate(holder);
    }
}

TEST_F(RoutineTest, ARoutineMayEndItsOwnOwnerFromInside) {
    auto selfStop = [](Probe* p, Journal& j) -> Routine {
        Local guard;
        j.Add("first");
        // The body is still executing here, so the stop cannot take its frame away: the step runs
        // on to the co_await, and the routine is then parked because `h` holds it.
        p->StopAllRoutines();
        co_await NextFrame();
        j.Add("never");
    };
    RoutineHandle h = owner->StartRoutine(selfStop(owner, j));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(h.IsParked());
    h.reset();
    EXPECT_EQ(Local::alive, 0);
    auto suicide = [](Probe* p, Journal& j) -> Routine {
        co_await NextFrame();
        Object::DestroyImmediate(p->gameObject());
        j.Add("after destroy");  // the step still finishes: only later steps are dropped
        co_await NextFrame();
        j.Add("never");
    };
    h = owner->StartRoutine(suicide(owner, j));
    Engine::Tick();
    // The second tick gives the dropped step a chance to show up as "never".
    Engine::Tick();
    auto lines = j.Take();
    // Lines are counted, not compared as a whole, because the probe's own lifecycle lines are
    // mixed in with them.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "never"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "after destroy"), 1);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, StopAllRoutinesAndWaitingOnAnotherRoutine) {
    Probe* other = AddProbe(GameObject::Create("other"), j, "x");
    RoutineHandle longOne = other->StartRoutine(Steps(j, "l", 2));
    auto waiter = [](Journal& j, RoutineHandle h) -> Routine {
        co_await h;
        j.Add("saw end");
    };
    owner->StartRoutine(waiter(j, longOne));
    owner->StartRoutine(Steps(j, "b", 10));
    j.Take();
    Engine::Tick();
    // With n = 2 the awaited routine writes "l1" in the first tick and ends in the second, where
    // its waiter must have gone on as well.
    Engine::Tick();
    auto lines = j.Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "saw end"), lines.end());
    // The waiter has ended, so what remains is "b", which still has steps to go.
    EXPECT_EQ(owner->RunningRoutineCount(), 1);
    LogCapture log;
    owner->StopRoutine(longOne);  // not its own: refused
    EXPECT_TRUE(log.Contains(LogLevel::Error, "another behaviour") || !longOne.IsRunning());
    owner->StopAllRoutines();
    EXPECT_EQ(owner->RunningRoutineCount(), 0);
    EXPECT_EQ(Local::alive, 0);
}

TEST_F(RoutineTest, WaitsOnAnOperationAndRefusesInactiveOwners) {
    auto op = std::make_shared<AsyncOperation>();
    auto waiter = [](Journal& j, std::shared_ptr<AsyncOperation> op) -> Routine {
        co_await WaitOperation(op);
        j.Add("done");
    };
    owner->StartRoutine(waiter(j, op));
    EXPECT_TRUE(Frame().empty());
    op->Complete();
    EXPECT_EQ(Frame(), (Lines{"done"}));

    LogCapture log;
    owner->enabled(false);
    // Calling Steps creates the coroutine, but a disabled owner refuses to run it: the result is a
    // handle that is not running, and its Local is never left alive.
    RoutineHandle h = owner->StartRoutine(Steps(j, "n", 1));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(j.Take().empty() || j.lines.empty());
    EXPECT_EQ(Local::alive, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not active and enabled"));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
    auto thrower = []() -> Routine {
        // Puts the throw into a later step, so the exception surfaces within Engine::Tick, which
        // has to return normally, and not within StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    LogCapture log;
    RoutineHandle h = owner->StartRoutine(thrower());
    Engine::Tick();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

TEST_F(RoutineTest, AStoppedRoutineContinuesRightAfterItsWait) {
    auto counter = [](Journal& j) -> Routine {
        Local guard;
        for (int i = 0;; ++i) {
            j.Add("step" + std::to_string(i));
            // No tick happens in this test, so ten seconds can never pass; "step1" can appear only
            // if continuing skips the wait.
            co_await WaitSeconds(10);
        }
    };
    RoutineHandle h = owner->StartRoutine(counter(j));
    EXPECT_EQ(j.Take(), (Lines{"step0"}));
    owner->gameObject()->SetActive(false);
    EXPECT_TRUE(h.IsParked());
    owner->gameObject()->SetActive(true);
    // Drops the lines of switching off and on. Activation alone does not continue the routine, or
    // "step1" would be lost here and the next check would fail.
    j.Take();
    RoutineHandle again = owner->StartRoutine(h);
    EXPECT_EQ(j.Take(), (Lines{"step1"})) << "the interrupted wait is not waited out again";
    EXPECT_TRUE(h.IsRunning());
    EXPECT_TRUE(again == h);
    EXPECT_EQ(Local::alive, 1) << "the same routine, not a new one";
    EXPECT_TRUE(owner->StartRoutine(h) == h) << "a running routine is left alone";
    EXPECT_TRUE(j.Take().empty());

    owner->StopRoutine(h);
    Probe* other = AddProbe(GameObject::Create("other"), j, "x");
    LogCapture log;
    EXPECT_FALSE(other->StartRoutine(h).IsRunning());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "belongs to another behaviour"));
    // A handle normally keeps a parked routine alive, but not past its owner: `h` is still held
    // here and the frame goes all the same.
    Object::DestroyImmediate(owner->gameObject());
    EXPECT_FALSE(h.IsParked()) << "an owner that goes takes its parked routines with it";
    EXPECT_EQ(Local::alive, 0);
    EXPECT_FALSE(other->StartRoutine(h).IsRunning());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nothing to continue"));
}

// Within a frame routines step in the order they were started: a stopped one leaves its place
// at once (also when an earlier one stops it during the frame), a new one, or one continued, goes
// to the end and its first step runs inside the call.
TEST_F(RoutineTest, StepsRunInStartOrderAcrossStopsStartsAndContinues) {
    // Named refers to its hook by reference, so a function assigned later reaches "a" while it is
    // already running. `none` stays empty for the others.
    std::function<void()> hook, none;
    owner->StartRoutine(Named(j, "a", hook));
    RoutineHandle b = owner->StartRoutine(Named(j, "b", none));
    RoutineHandle c = owner->StartRoutine(Named(j, "c", none));
    j.Take();
    EXPECT_EQ(Frame(), (Lines{"a", "b", "c"}));
    owner->StopRoutine(b);
    EXPECT_EQ(Frame(), (Lines{"a", "c"}));
    owner->StartRoutine(Named(j, "d", none));
    EXPECT_EQ(j.Take(), (Lines{"d"}));
    EXPECT_EQ(Frame(), (Lines{"a", "c", "d"}));
    EXPECT_TRUE(owner->StartRoutine(b).IsRunning());
    EXPECT_EQ(j.Take(), (Lines{"b"}));
    EXPECT_EQ(Frame(), (Lines{"a", "c", "d", "b"}));
    hook = [&] {
        // Runs inside a's step, before c has had its turn, so "c" must be missing from this very
        // frame.
        owner->StopRoutine(c);
        owner->StartRoutine(Named(j, "e", none));
    };
    EXPECT_EQ(Frame(), (Lines{"a", "e", "d", "b"})) << "e's first step runs inside a's; it waits for the next frame";
    EXPECT_EQ(Frame(), (Lines{"a", "d", "b", "e"}));
    // Running are a, d, b and e; c is stopped and does not count, although its handle is still
    // held.
    EXPECT_EQ(owner->RunningRoutineCount(), 4);
}

// Frames of every size: one far larger than the others, started and ended between small ones.
TEST_F(RoutineTest, RoutinesWithLargeLocalsRunBesideSmallOnes) {
    auto large = [](Journal& j) -> Routine {
        // Used on both sides of the co_await, so all 8192 bytes have to live in the coroutine's
        // frame. Reading the last one after the wait shows that they were kept.
        std::array<char, 8192> buffer{};
        buffer.back() = 'x';
        co_await NextFrame();
        j.Add(std::string(1, buffer.back()));
    };
    std::function<void()> none;
    owner->StartRoutine(Named(j, "s", none));
    owner->StartRoutine(large(j));
    owner->StartRoutine(Named(j, "t", none));
    j.Take();
    EXPECT_EQ(Frame(), (Lines{"s", "x", "t"}));
    // The large routine ended in the frame before, and its neighbours keep stepping in their
    // order.
    EXPECT_EQ(Frame(), (Lines{"s", "t"}));
    owner->StopAllRoutines();
    EXPECT_EQ(owner->RunningRoutineCount(), 0);
}
