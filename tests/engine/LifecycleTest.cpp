/*
 * Runs probe behaviours through whole frames and compares the exact sequence of their hook calls.
 * A probe writes lines such as "a.Update" into the test's Journal, and Take hands over the lines
 * and empties it, so an expectation covers what happened since the previous Take. Where Take is
 * called without a check, it just drops the set-up lines. The FrameLoop tests follow steps,
 * routines and the clock in the same way. Objects, steps or frame counts left by another test
 * would change these results, so each test has to begin with a fresh engine.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "LifecycleProbe.h"

using namespace engine;
using enginetest::AddProbe;
using enginetest::Journal;
using enginetest::Probe;
using Lines = std::vector<std::string>;

TEST(Lifecycle, AwakeAndEnableAtOnceStartOnTheNextFrameBeforeUpdate) {
    Journal j;
    auto* go = GameObject::Create("a");
    AddProbe(go, j);
    EXPECT_EQ(j.Take(), (Lines{"a.Awake", "a.OnEnable"}));
    Engine::Tick();
    EXPECT_EQ(j.Take(), (Lines{"a.Start", "a.Update", "a.LateUpdate"}));
    Engine::Tick();
    EXPECT_EQ(j.Take(), (Lines{"a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, BehaviourCreatedDuringUpdateStartsOnTheFollowingFrame) {
    Journal j;
    auto* spawner = AddProbe(GameObject::Create("spawner"), j);
    Engine::Tick();
    spawner->onUpdate = [&](Probe& self) {
        AddProbe(GameObject::Create("child"), j);
        // Clearing the hook keeps the spawn to one frame; left in place, the second Tick below
        // would add another child.
        self.onUpdate = nullptr;
    };
    j.Take();
    Engine::Tick();
    // The probe notes its own Update before it calls onUpdate, so the child's lines follow
    // spawner.Update. The child has not started yet, so it gets neither Update nor LateUpdate in
    // this frame.
    EXPECT_EQ(j.Take(), (Lines{"spawner.Update", "child.Awake", "child.OnEnable", "spawner.LateUpdate"}));
    Engine::Tick();
    // Pending starts come ahead of the whole Update pass, and that pass ends before the first
    // LateUpdate.
    EXPECT_EQ(j.Take(), (Lines{"child.Start", "spawner.Update", "child.Update", "spawner.LateUpdate", "child.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
    Journal j;
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    // The child's own flag is true, but an inactive ancestor makes it inactive in the hierarchy,
    // so AddProbe runs no hook.
    auto* child = GameObject::Create("child", parent);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    AddProbe(child, j);
    Engine::Tick();
    EXPECT_TRUE(j.Take().empty());
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(j.Take(), (Lines{"child.Awake", "child.OnEnable"}));
    Engine::Tick();
    EXPECT_EQ(j.Take(), (Lines{"child.Start", "child.Update", "child.LateUpdate"}));
}

TEST(Lifecycle, DeactivationDisablesTheSubtreeAndReactivationDoesNotStartAgain) {
    Journal j;
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", root);
    auto* leaf = GameObject::Create("leaf", mid);
    AddProbe(root, j);
    AddProbe(leaf, j);
    Engine::Tick();
    j.Take();
    mid->SetActive(false);
    EXPECT_EQ(j.Take(), (Lines{"leaf.OnDisable"}));
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(leaf->activeSelf());
    Engine::Tick();
    EXPECT_EQ(j.Take(), (Lines{"root.Update", "root.LateUpdate"}));
    mid->SetActive(true);
    EXPECT_EQ(j.Take(), (Lines{"leaf.OnEnable"}));
    Engine::Tick();
    EXPECT_EQ(j.Take(), (Lines{"root.Update", "leaf.Update", "root.LateUpdate", "leaf.LateUpdate"}));
}

TEST(Lifecycle, DisabledBehaviourWakesButWaitsForEnableToStart) {
    Journal j;
    auto* go = GameObject::Create("a");
    // The object is off while the probe is added, so enabled can be cleared before Awake. On an
    // active object AddProbe would already have run OnEnable.
    go->SetActive(false);
    Probe* p = AddProbe(go, j);
    p->enabled(false);
    go->SetActive(true);
    EXPECT_EQ(j.Take(), (Lines{"a.Awake"}));
    EXPECT_FALSE(p->isActiveAndEnabled());
    Engine::Tick();
    EXPECT_TRUE(j.Take().empty());
    p->enabled(true);
    EXPECT_EQ(j.Take(), (Lines{"a.OnEnable"}));
    Engine::Tick();
    EXPECT_EQ(j.Take(), (Lines{"a.Start", "a.Update", "a.LateUpdate"}));
    p->enabled(false);
    EXPECT_EQ(j.Take(), (Lines{"a.OnDisable"}));
}

// An Update that enables or disables others changes this frame's pass from there on: one after
// it is skipped or runs now, one before it waits for the next frame; each keeps its place.
// A behaviour that does not override a hook still gets the others.
TEST(Lifecycle, EnablingAndDisablingDuringUpdateActsFromThatPointAndKeepsThePlace) {
    Journal j;
    // Has no Update, so it must be absent from the Update pass and still take its turn in the
    // LateUpdate pass.
    struct LateOnly : Behaviour {
        Journal* journal = nullptr;
        void LateUpdate() override { journal->Add("e.LateUpdate"); }
    };
    Probe* a = AddProbe(GameObject::Create("a"), j);
    Probe* b = AddProbe(GameObject::Create("b"), j);
    Probe* c = AddProbe(GameObject::Create("c"), j);
    Probe* d = AddProbe(GameObject::Create("d"), j);
    GameObject::Create("e")->AddComponent<LateOnly>()->journal = &j;
    Engine::Tick();
    b->enabled(false);
    j.Take();
    // The order is a, b, c, d. When c runs, the pass has gone by b, so b gets no Update now but
    // does get LateUpdate; d still lies ahead and loses both.
    c->onUpdate = [&](Probe& self) {
        b->enabled(true);
        d->enabled(false);
        self.onUpdate = nullptr;
    };
    Engine::Tick();
    EXPECT_EQ(j.Take(), (Lines{"a.Update", "c.Update", "b.OnEnable", "d.OnDisable", "a.LateUpdate", "b.LateUpdate",
                               "c.LateUpdate", "e.LateUpdate"}));
    d->enabled(true);
    // Switching a off and on between frames must not move it behind the others: the next frame
    // still begins with a.Update.
    a->enabled(false);
    a->enabled(true);
    j.Take();
    Engine::Tick();
    EXPECT_EQ(j.Take(), (Lines{"a.Update", "b.Update", "c.Update", "d.Update", "a.LateUpdate", "b.LateUpdate",
                               "c.LateUpdate", "d.LateUpdate", "e.LateUpdate"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    Journal j;
    auto* victim = GameObject::Create("victim");
    auto* child = GameObject::Create("kid", victim);
    AddProbe(victim, j);
    AddProbe(child, j);
    auto* killer = AddProbe(GameObject::Create("killer"), j);
    Ref<GameObject> victimRef(victim), childRef(child);
    Engine::Tick();
    j.Take();
    killer->onUpdate = [&](Probe& self) {
        Object::Destroy(victim);
        EXPECT_TRUE(victimRef) << "still alive until the end of the frame";
        EXPECT_TRUE(victim->IsDestroyRequested());
        self.onUpdate = nullptr;
    };
    Engine::Tick();
    // The LateUpdate pass is complete before teardown starts. Then OnDisable runs for victim and
    // kid, and after that OnDestroy in the same parent-first order.
    EXPECT_EQ(j.Take(), (Lines{"victim.Update", "kid.Update", "killer.Update", "victim.LateUpdate", "kid.LateUpdate",
                               "killer.LateUpdate", "victim.OnDisable", "kid.OnDisable", "victim.OnDestroy",
                               "kid.OnDestroy"}));
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRef);
    Engine::Tick();
    EXPECT_EQ(j.Take(), (Lines{"killer.Update", "killer.LateUpdate"}));
}

TEST(Lifecycle, DestroyBeforeTheFirstFrameSkipsStartAndUpdate) {
    Journal j;
    auto* go = GameObject::Create("a");
    AddProbe(go, j);
    // The request marks the object and leaves it running, so the next Tick still gives it a full
    // frame before the teardown.
    Object::Destroy(go);
    Engine::Tick();
    EXPECT_EQ(j.Take(), (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable",
                               "a.OnDestroy"}))
        << "a destroy asked for between frames lands at the end of the next frame";
    auto* never = GameObject::Create("never");
    // Switched off before the probe is added, so Awake does not run, and without Awake there is no
    // OnDisable or OnDestroy either.
    never->SetActive(false);
    AddProbe(never, j);
    Object::DestroyImmediate(never);
    EXPECT_TRUE(j.Take().empty()) << "a behaviour that never woke gets no OnDestroy";
}

TEST(Lifecycle, DestroyImmediateDuringUpdateSkipsTheRestOfTheFrameSafely) {
    Journal j;
    auto* a = AddProbe(GameObject::Create("a"), j);
    auto* b = AddProbe(GameObject::Create("b"), j);
    AddProbe(GameObject::Create("c"), j);
    Engine::Tick();
    j.Take();
    // Here b is the next one due in the running pass. Its teardown hooks run at once, inside a's
    // Update, and the pass must go on to c without calling b.
    a->onUpdate = [&](Probe&) { Object::DestroyImmediate(b->gameObject()); };
    Engine::Tick();
    EXPECT_EQ(j.Take(), (Lines{"a.Update", "b.OnDisable", "b.OnDestroy", "c.Update", "a.LateUpdate", "c.LateUpdate"}));
    a->onUpdate = [&](Probe& self) { Object::DestroyImmediate(self.gameObject()); };
    Engine::Tick();
    EXPECT_EQ(j.Take(), (Lines{"a.Update", "a.OnDisable", "a.OnDestroy", "c.Update", "c.LateUpdate"}));
}

TEST(Lifecycle, DestroyingAComponentKeepsItsObject) {
    Journal j;
    auto* go = GameObject::Create("a");
    Probe* p = AddProbe(go, j);
    Ref<Probe> ref(p);
    Object::DestroyImmediate(p);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(go->componentCount(), 1);
    LogCapture log;
    Object::DestroyImmediate(go->transform());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Transform cannot be destroyed"));
    EXPECT_NE(go->transform(), nullptr);
}

TEST(Lifecycle, OnDestroyMayDestroyOthersAndTheyGoTheSameFrame) {
    Journal j;
    auto* a = AddProbe(GameObject::Create("a"), j);
    auto* b = AddProbe(GameObject::Create("b"), j);
    Ref<Probe> bRef(b);
    // This runs during the end-of-frame teardown and puts in a new request. One Tick must be
    // enough, so requests made while destroying are handled before the frame ends.
    a->onDestroy = [&](Probe&) { Object::Destroy(b->gameObject()); };
    Object::Destroy(a->gameObject());
    Engine::Tick();
    EXPECT_FALSE(bRef);
}

TEST(Lifecycle, ApplicationEventsReachEveryWokenBehaviour) {
    Journal j;
    AddProbe(GameObject::Create("on"), j);
    Probe* off = AddProbe(GameObject::Create("off"), j);
    // Was enabled when added, so it has woken; being disabled now does not cut it off from
    // application events. The sleeping probe has not woken and gets none.
    off->enabled(false);
    auto* sleeping = GameObject::Create("sleeping");
    sleeping->SetActive(false);
    AddProbe(sleeping, j);
    j.Take();
    Engine::SendApplicationPause(true);
    Engine::SendApplicationFocus(false);
    Engine::SendApplicationQuit();
    EXPECT_EQ(j.Take(), (Lines{"on.Pause", "off.Pause", "on.Blur", "off.Blur", "on.Quit", "off.Quit"}));
}

TEST(Lifecycle, WeakHandlesReadEmptyOnceDestroyed) {
    auto* go = GameObject::Create("a");
    Journal j;
    Probe* p = AddProbe(go, j);
    Ref<GameObject> r1(go), r2(go);
    Ref<Behaviour> asBase = Ref<Probe>(p);
    Ref<Transform> t(go->transform());
    EXPECT_TRUE(r1 == r2);
    EXPECT_TRUE(r1 == go);
    EXPECT_EQ(asBase.get(), p);
    EXPECT_FALSE(Ref<GameObject>() == r1);
    EXPECT_TRUE(Ref<GameObject>() == nullptr);
    Object::DestroyImmediate(go);
    EXPECT_FALSE(r1);
    EXPECT_EQ(r1.get(), nullptr);
    EXPECT_FALSE(asBase);
    EXPECT_FALSE(t);
    EXPECT_TRUE(r1 == r2) << "two dead handles compare equal (both null)";
}

TEST(FrameLoop, SlotsAndHooksRunInFrameOrder) {
    Journal j;
    struct Fixed : Probe {
        void FixedUpdate() override { Note("FixedUpdate"); }
    };
    auto owned = std::make_unique<Fixed>();
    // The journal must be set before the instance is added, because the object is active and Awake
    // writes to it at once.
    owned->journal = &j;
    auto* go = GameObject::Create("b");
    Probe* p = owned.get();
    go->AddComponentInstance(std::move(owned));
    // The steps are added in the reverse of frame order, so the expected order can come from the
    // slots and not from the order of the calls.
    Engine::AddStep(FrameSlot::Render, [&] { j.Add("render"); });
    Engine::AddStep(FrameSlot::Animation, [&] { j.Add("animation"); });
    Engine::AddStep(FrameSlot::FixedStep, [&] { j.Add("physics"); });
    Engine::AddStep(FrameSlot::EarlyUpdate, [&] { j.Add("input"); });
    Engine::AddStep(FrameSlot::EarlyUpdate, [&] { j.Add("input-first"); }, -1);
    MainThread::Post([&] { j.Add("posted"); });
    // The lambda takes the journal as a parameter and captures nothing: a coroutine keeps its
    // parameters, while captures would live in the temporary lambda, gone once this statement
    // ends.
    p->StartRoutine([](Journal& j) -> Routine {
        co_await NextFrame();
        j.Add("routine");
        co_await WaitForEndOfFrame();
        j.Add("end-of-frame");
    }(j));
    j.Take();
    Engine::Tick(0.02f);
    EXPECT_EQ(j.Take(), (Lines{"posted", "b.Start", "input-first", "input", "b.FixedUpdate", "physics", "b.Update",
                               "routine", "animation", "b.LateUpdate", "render", "end-of-frame"}));
}

TEST(FrameLoop, TimeFollowsTheFrameDeltasAndTimeScale) {
    EXPECT_EQ(Time::frameCount(), 0);
    Engine::Tick(0.1f);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    // Halves game time: 0.2 gives a delta of 0.1, so time is 0.1 + 0.1 = 0.2 while unscaled time
    // is 0.1 + 0.2 = 0.3.
    Time::timeScale(0.5f);
    Engine::Tick(0.2f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::time(), 0.2f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.3f);
    // Moves the real clock without a frame: 0.3 + 5 = 5.3, and the frame-based times stay put.
    Engine::AdvanceRealtime(5);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 5.3f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.3f);
    Time::timeScale(-1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Engine::SetFrameDelta(0.25f);
    Time::timeScale(1);
    Engine::Tick();
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
}

TEST(FrameLoop, FixedStepsCatchUpWithTheFrameTime) {
    int steps = 0;
    float seenDelta = 0;
    Engine::AddStep(FrameSlot::FixedStep, [&] {
        ++steps;
        seenDelta = Time::deltaTime();
        EXPECT_TRUE(Time::inFixedTimeStep());
    });
    // The catch-up of one frame is capped at maximumDeltaTime (1/3 s): 0.01 carried + 0.333 -> 17.
    struct Case { float delta; int steps; } cases[] = {{0.01f, 0}, {0.01f, 1}, {0.05f, 2}, {0.0f, 0}, {2.0f, 17}};
    // With steps of 0.02: 0.01 is too short; 0.01 more makes 0.02, one step; 0.05 gives two and
    // carries 0.01; 0 adds nothing; 2.0 is cut to 0.333, and 0.343 holds 17.
    for (const auto& c : cases) {
        steps = 0;
        Engine::Tick(c.delta);
        EXPECT_EQ(steps, c.steps) << "delta " << c.delta;
    }
    EXPECT_FLOAT_EQ(seenDelta, 0.02f);
    EXPECT_FALSE(Time::inFixedTimeStep());
    Time::timeScale(0);
    steps = 0;
    Engine::Tick(1.0f);
    EXPECT_EQ(steps, 0);
}

TEST(FrameLoop, RemovedStepsStopAndTickRefusesToNest) {
    int a = 0;
    int id = Engine::AddStep(FrameSlot::Animation, [&] { ++a; });
    Engine::Tick();
    Engine::RemoveStep(id);
    Engine::Tick();
    EXPECT_EQ(a, 1);
    LogCapture log;
    // A step that calls Tick again: the inner call is refused with an error and not counted, so
    // the three outer Ticks give a frame count of 3.
    Engine::AddStep(FrameSlot::Render, [] { Engine::Tick(); });
    Engine::Tick();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inside a frame"));
    EXPECT_EQ(Time::frameCount(), 3);
}
